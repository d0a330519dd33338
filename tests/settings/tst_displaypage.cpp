// The display page: how each emulator shows a stored machine (page, segment, tiles, texts) without
// storing anything, what each click and press stores into the game shown, the screen options, the
// reset through the one question, and the frame-skip dialog.

#include <algorithm>
#include <array>
#include <memory>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Translations.h"
#include "data/GamesListWriter.h"
#include "emulator/ConfFixtures.h"
#include "emulator/MenuState.h"
#include "mainwindow/PageHostWidget.h"
#include "settings/display/DisplayPage.h"
#include "settings/display/FrameskipDialog.h"
#include "ui/MachineTile.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/SegmentedWidget.h"
#include "ui/TileStrip.h"

using conftest::emulatorNamed;

namespace {

// The slot the page shows in these tests, inside the 20 games of setUpGame().
constexpr qint64 kGame = 15;
// A second slot with values of its own. The tests compare it afterwards to catch a store that
// lands in the wrong game.
constexpr qint64 kOther = 16;

// Logs the name of a control that isn't found and returns null, so a renamed control can be told
// from a wrong value in the test output.
template<class T> T *child(QWidget &page, const QString &name)
{
    T *found = page.findChild<T *>(name);
    if (!found)
        qWarning() << "no control" << name;
    return found;
}

ui::SegmentedWidget *segments(QWidget &page, const char *name)
{
    return child<ui::SegmentedWidget>(page, QLatin1String(name));
}

// The key of the marked tile; empty when none is.
QString markedTile(QWidget &page)
{
    // Every tile the strip shows: as many as the page has room for.
    for (int i = 0;; ++i) {
        // Stops at the first number with no tile, so the tiles have to be numbered from 0 without
        // gaps.
        auto *tile = page.findChild<ui::MachineTile *>(QStringLiteral("CanvasMachine%1").arg(i));
        if (!tile)
            return {};
        // Hidden tiles are passed over, because a mark on one of them would not be seen on the
        // page.
        if (tile->isVisible() && tile->isMarkedForTesting())
            return tile->key();
    }
}

// The index is a place in the strip, not a family. Once the strip is scrolled, the same index
// stands for another family.
void clickTile(QWidget &page, int index)
{
    QTest::mouseClick(child<ui::MachineTile>(page, QStringLiteral("CanvasMachine%1").arg(index)),
                      Qt::LeftButton);
}

// Clicks the segment's own widget with the mouse, so the press takes the path of a user's click
// and a disabled segment is left alone.
void press(QWidget &page, const char *control, int segment)
{
    QTest::mouseClick(segments(page, control)->segment(segment), Qt::LeftButton);
}

} // namespace

class TestDisplayPage : public QObject
{
    Q_OBJECT

    void setUpGame(const QString &machine)
    {
        // The reset comes first and the saved flag last: what is assigned in between is the
        // starting state, and a later store can be seen by the flag turning false.
        resetAppForTesting();
        App.Games.resize(30);
        App.NumberOfGames = 20;
        // Titles slots 1 to 20 and leaves slot 0 without one. The title of the slot under test is
        // replaced just below.
        for (qint64 slot = 1; slot <= 20; ++slot)
            App.Games[std::size_t(slot)].GameTitle = QStringLiteral("Game %1").arg(slot);
        GameSlot &g = App.Games[kGame];
        g.GameTitle = QStringLiteral("Sky Roads");
        g.machinetype = machine;
        // Not a default by chance: the reset test expects this 3 to be left alone.
        g.frameskip = 3;
        App.Games[kOther].machinetype = QStringLiteral("tandy");
        App.GamesHasBeenSaved = true;
    }

private Q_SLOTS:
    // The rows pair an emulator with a stored machine, including machines that emulator doesn't
    // have. Page 0 is the Hercules note, 1 a plain sentence, 2 the VGA or CGA segments, 3 the VESA
    // list, 4 PC-98 and 5 PCjr.
    void showsWithoutStoring_data()
    {
        QTest::addColumn<QString>("emulator");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("control"); // the sub-type control shown, or the label
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("enabled"); // enabled segments of that control
        // The strip's last scroll position at the page's size: seven families all stand on tiles
        // as wide as their own names, nine scroll.
        QTest::addColumn<int>("scrollMaximum");
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("text"); // of MachineLabel0 on the plain page
        const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        row("0.74 svga_s3") << "0.74"
                            << "svga_s3" << 2 << "SegCtrlMachineVGA" << 1 << 5 << 0 << "VGA"
                            << "";
        // The stored "vga" is shown on the first segment, the same one as vgaonly, and must stay
        // "vga" in the slot.
        row("0.74 vga as VGA only") << "0.74"
                                    << "vga" << 2 << "SegCtrlMachineVGA" << 0 << 5 << 0 << "VGA"
                                    << "";
        // On 0.70 one segment of five is enabled, and it is selected whichever VGA machine is
        // stored; the next row shows that with an ET4000.
        row("0.70 vgaonly") << "0.70"
                            << "vgaonly" << 2 << "SegCtrlMachineVGA" << 0 << 1 << 0 << "VGA"
                            << "";
        row("0.70 svga_et4000") << "0.70"
                                << "svga_et4000" << 2 << "SegCtrlMachineVGA" << 0 << 1 << 0 << "VGA"
                                << "";
        // The note about changing the monochrome colours appears for 0.74. Here and for 0.73 the
        // plain sentence stands in its place.
        row("0.70 hercules") << "0.70"
                             << "hercules" << 1 << "" << -1 << 0 << 0 << "Hercules"
                             << "'Hercules' does not offer further settings.";
        row("0.73 hercules") << "0.73"
                             << "hercules" << 1 << "" << -1 << 0 << 0 << "Hercules"
                             << "'Hercules' does not offer further settings.";
        row("0.74 hercules") << "0.74"
                             << "hercules" << 0 << "" << -1 << 0 << 0 << "Hercules"
                             << "";
        // 0.74 has no CGA sub-types, so cga_mono is shown as its family on the plain page, with
        // the CGA tile marked.
        row("0.74 cga_mono") << "0.74"
                             << "cga_mono" << 1 << "" << -1 << 0 << 0 << "CGA"
                             << "'CGA' does not offer further settings.";
        // A machine this emulator lacks is shown as VGA with segment 1, S3, selected. The same
        // goes for the amstrad and the empty machine in the next rows.
        row("0.74 pc9821") << "0.74"
                           << "pc9821" << 2 << "SegCtrlMachineVGA" << 1 << 5 << 0 << "VGA"
                           << "";
        row("0.74 amstrad") << "0.74"
                            << "amstrad" << 2 << "SegCtrlMachineVGA" << 1 << 5 << 0 << "VGA"
                            << "";
        row("0.74 unknown") << "0.74"
                            << "" << 2 << "SegCtrlMachineVGA" << 1 << 5 << 0 << "VGA"
                            << "";
        row("0.74 vesa_oldvbe") << "0.74"
                                << "vesa_oldvbe" << 3 << "VesaPopupMenu" << 1 << 0 << 0 << "VESA"
                                << "";
        row("0.74 tandy") << "0.74"
                          << "tandy" << 1 << "" << -1 << 0 << 0 << "Tandy"
                          << "'Tandy' does not offer further settings.";
        // With sub-types offered, CGA gets the segments, all five enabled. Nine families no longer
        // fit the strip, hence a last scroll position of 2 where seven families give 0.
        row("DBox-X cga_rgb") << "DBox-X"
                              << "cga_rgb" << 2 << "SegCtrlMachineCGA" << 2 << 5 << 2 << "CGA"
                              << "";
        // The PC-98 page comes in two forms: here a line of text stands where the DbxExec2023 row
        // has a list of models.
        row("DBox-X pc9821") << "DBox-X"
                             << "pc9821" << 4 << "PC98SubLabel" << -1 << 0 << 2 << "PC-98"
                             << "";
        row("DbxExec2023 pc9821") << "DbxExec2023"
                                  << "pc9821" << 4 << "PC98PopupMenu" << 2 << 0 << 2 << "PC-98"
                                  << "";
        // The PCjr sub-types depend on the emulator's year: three segments here, while the 2021
        // row shows the same stored machine on the plain page.
        row("DbxExec2023 pcjr_composite")
            << "DbxExec2023"
            << "pcjr_composite" << 5 << "SegCtrlMachinePCjr" << 1 << 3 << 2 << "PCjr"
            << "";
        row("DbxExec2021 pcjr_composite") << "DbxExec2021"
                                          << "pcjr_composite" << 1 << "" << -1 << 0 << 2 << "PCjr"
                                          << "'PCjr' does not offer further settings.";
        row("DbxExec2023 amstrad") << "DbxExec2023"
                                   << "amstrad" << 1 << "" << -1 << 0 << 2 << "Amstrad"
                                   << "'Amstrad' does not offer further settings.";
        // Composite isn't offered, so the selection falls back to segment 0 with two segments
        // enabled, and cga_composite stays stored.
        row("Vadi cga_composite") << "Vadi"
                                  << "cga_composite" << 2 << "SegCtrlMachineCGA" << 0 << 2 << 0
                                  << "CGA"
                                  << "";
        // Mono is one of the two CGA segments this emulator has, so segment 1 is selected and no
        // fallback takes place.
        row("Staging cga_mono") << "Staging"
                                << "cga_mono" << 2 << "SegCtrlMachineCGA" << 1 << 2 << 0 << "CGA"
                                << "";
        row("Staging pc9801") << "Staging"
                              << "pc9801" << 2 << "SegCtrlMachineVGA" << 1 << 5 << 0 << "VGA"
                              << "";
    }
    // Shows the page once, compares all that it displays, then checks that the games list, the
    // slot, the change signal and both flags are as they were before.
    void showsWithoutStoring()
    {
        QFETCH(QString, emulator);
        QFETCH(QString, stored);
        QFETCH(int, page);
        QFETCH(QString, control);
        QFETCH(int, selected);
        QFETCH(int, enabled);
        QFETCH(int, scrollMaximum);
        QFETCH(QString, marked);
        QFETCH(QString, text);
        setUpGame(stored);
        App.DasProgrammStartet = true;
        // The whole list as it would be written, taken before the page exists. Comparing it at the
        // end covers every game and field that gets written, not just the machine.
        const QByteArray before = data::composeGamesList();
        // Connected before the page is made, so a change announced while it is built or shown is
        // counted too.
        QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);

        settings::DisplayPage displayPage;
        displayPage.showSlot(kGame, emulatorNamed(emulator));
        displayPage.show();

        QCOMPARE(child<QStackedWidget>(displayPage, "PagePanelMachine")->currentIndex(), page);
        auto *scroll = child<QScrollBar>(displayPage, "GraphicsScrollBar");
        QCOMPARE(scroll->maximum(), scrollMaximum);
        // The layout holds the family shown.
        QCOMPARE(markedTile(displayPage), marked);
        // The control's name picks the check: "SegCtrl" at the start means segments, "PopupMenu"
        // at the end a list, any other name a label, and an empty one the pages without a control.
        if (control.startsWith(QLatin1String("SegCtrl"))) {
            ui::SegmentedWidget *shown = segments(displayPage, qPrintable(control));
            QVERIFY(shown->isVisibleTo(&displayPage));
            QCOMPARE(shown->selected(), selected);
            // Counts the enabled segments rather than naming them; the selected one has been
            // compared by index just before.
            int count = 0;
            for (int i = 0; i < shown->count(); ++i)
                count += shown->segment(i)->isEnabled() ? 1 : 0;
            QCOMPARE(count, enabled);
            // Grey CGA segments say why they are grey; all offered, nothing is said.
            const bool why
                = control == QLatin1String("SegCtrlMachineCGA") && enabled < shown->count();
            auto *whyLine = child<QLabel>(displayPage, "CgaSegmentsWhyLabel");
            // The line is wanted when fewer segments are enabled than exist: 2 of 5 for Vadi and
            // Staging, but 5 of 5 for DBox-X, where it stays hidden.
            QCOMPARE(whyLine->isVisibleTo(&displayPage), why);
            if (why)
                QCOMPARE(whyLine->text(),
                         QStringLiteral("This DOSBox version does not offer "
                                        "CGA RGB, Composite or Composite 2."));
        } else if (control.endsWith(QLatin1String("PopupMenu"))) {
            auto *popup = child<QComboBox>(displayPage, control);
            QVERIFY(popup->isVisibleTo(&displayPage));
            QCOMPARE(popup->currentIndex(), selected);
        } else if (!control.isEmpty()) {
            // Reached by the row that names PC98SubLabel. Text and list exclude each other, so the
            // list has to be hidden here.
            QVERIFY(child<QLabel>(displayPage, control)->isVisibleTo(&displayPage));
            QVERIFY(!child<QComboBox>(displayPage, "PC98PopupMenu")->isVisibleTo(&displayPage));
        }
        if (!text.isEmpty())
            QCOMPARE(child<QLabel>(displayPage, "MachineLabel0")->text(), text);
        QCOMPARE(child<QLabel>(displayPage, "MachineTitleLabel")->text(),
                 QStringLiteral("Choose a graphics mode to be used for 'Sky Roads'."));
        // 0.70 has a single VGA machine, so its first segment reads just "VGA". The caption is
        // compared in all rows, also where the VGA page isn't the one shown.
        const bool old = emulator == QLatin1String("0.70");
        QCOMPARE(segments(displayPage, "SegCtrlMachineVGA")->segment(0)->text(),
                 old ? QStringLiteral("VGA") : QStringLiteral("VGA only"));

        // Showing stored nothing, and the start-up flag is left as it was.
        QCOMPARE(data::composeGamesList(), before);
        QCOMPARE(App.Games[kGame].machinetype, stored);
        QCOMPARE(changed.count(), 0);
        QVERIFY(App.GamesHasBeenSaved);
        QVERIFY(App.DasProgrammStartet);
    }

    // The columns give a scroll position and a place in the strip; together they decide the family
    // clicked. The written value shows which sub-type a family starts with.
    void tilesLayOutAndStore_data()
    {
        QTest::addColumn<QString>("emulator");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("tile");
        QTest::addColumn<QString>("written");
        const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        row("hercules") << "0.74"
                        << "svga_s3" << 0 << 0 << "hercules";
        row("tandy") << "0.74"
                     << "svga_s3" << 0 << 1 << "tandy";
        row("pcjr") << "0.74"
                    << "svga_s3" << 0 << 2 << "pcjr";
        row("cga") << "0.74"
                   << "svga_s3" << 0 << 3 << "cga";
        row("ega") << "0.74"
                   << "svga_s3" << 0 << 4 << "ega";
        // Coming from another family, the VGA tile stores the S3 card, not the plain vgaonly.
        row("vga from ega is S3") << "0.74"
                                  << "ega" << 0 << 5 << "svga_s3";
        // The same tile stores "vga" here, the one VGA machine of this version.
        row("vga on 0.70") << "0.70"
                           << "hercules" << 0 << 5 << "vga";
        row("vesa") << "0.74"
                    << "svga_s3" << 0 << 6 << "vesa_nolfb";
        // Scroll position 1 starts the strip at family 2, so place 3 is family 5, VGA.
        row("vga scrolled") << "DbxExec2023"
                            << "ega" << 1 << 3 << "svga_s3";
        row("vesa scrolled") << "DbxExec2023"
                             << "svga_s3" << 1 << 4 << "vesa_nolfb";
        // Position 2 starts at family 4, and place 3 is then family 7, Amstrad. Place 4 in the
        // next row is family 8, PC-98, the last one.
        row("amstrad") << "DbxExec2023"
                       << "svga_s3" << 2 << 3 << "amstrad";
        row("pc98") << "DbxExec2023"
                    << "svga_s3" << 2 << 4 << "pc98";
        // The family clicked is the one already stored, so cga_mono must not be replaced by the
        // plain cga. The pcjr_composite2 row checks the same for PCjr.
        row("cga DBox-X keeps its sub-type") << "DBox-X"
                                             << "cga_mono" << 0 << 3 << "cga_mono";
        row("pcjr 2023 keeps its sub-type") << "DbxExec2023"
                                            << "pcjr_composite2" << 0 << 2 << "pcjr_composite2";
    }
    // Checks first that the narrow strip shows the right families in the right places, then clicks
    // one and compares what was stored.
    void tilesLayOutAndStore()
    {
        QFETCH(QString, emulator);
        QFETCH(QString, stored);
        QFETCH(int, position);
        QFETCH(int, tile);
        QFETCH(QString, written);
        setUpGame(stored);
        settings::DisplayPage displayPage;
        displayPage.showSlot(kGame, emulatorNamed(emulator));
        displayPage.show();
        // As narrow as the page can be: the seven families of DOSBox each on a tile as wide as
        // its name; the nine of DOSBox-X on five tiles, which scroll through the families two
        // at a time (a wider page shows them all).
        displayPage.resize(displayPage.minimumSizeHint().width(), displayPage.height());
        // Lets the resize and the layout work waiting in the event queue be done. The number of
        // tiles shown is settled after that.
        QCoreApplication::processEvents();
        auto *strip = child<ui::TileStrip>(displayPage, "MachineStrip");
        const int families = strip->itemCountForTesting();
        // Seven families all fit even at the smallest width; nine are cut down to five tiles.
        QCOMPARE(strip->shownTiles(), families == 7 ? 7 : 5);
        auto *scroll = child<QScrollBar>(displayPage, "GraphicsScrollBar");
        scroll->setValue(position);
        const QStringList names
            = {"Hercules", "Tandy", "PCjr", "CGA", "EGA", "VGA", "VESA", "Amstrad", "PC-98"};
        // One scroll step moves two families, held back so that the strip stays full: with nine
        // families and five tiles, position 2 gives min(4, 4) = 4. With seven shown of seven it is
        // 0.
        const int first = std::min(2 * position, families - strip->shownTiles());
        for (int i = 0; i < strip->shownTiles(); ++i) {
            auto *shown
                = child<ui::MachineTile>(displayPage, QStringLiteral("CanvasMachine%1").arg(i));
            // Tooltips carry the family's name, so comparing them in order proves the layout
            // before a click relies on it.
            QCOMPARE(shown->toolTip(), names.at(first + i));
            // Its own name whole, however narrow the page.
            QVERIFY2(shown->width() >= shown->minimumSizeHint().width(),
                     qPrintable(shown->toolTip()));
        }
        clickTile(displayPage, tile);
        QCOMPARE(App.Games[kGame].machinetype, written);
        // The neighbouring game keeps its own machine, so the click stored into the game shown.
        QCOMPARE(App.Games[kOther].machinetype, QStringLiteral("tandy"));
        // After the click some visible tile has to be marked; which one isn't compared here.
        QVERIFY(!markedTile(displayPage).isEmpty());
    }

    // A tile the scrolled strip gives another family is read as that family, by its name and its
    // description alike (what the reader is told of the change is read in tst_screenreader).
    void scrolledTilesReadAsWhatTheyShow()
    {
        // The first part is the set-up of the scrolling rows above: nine families on five tiles at
        // the smallest width.
        setUpGame(QStringLiteral("svga_s3"));
        settings::DisplayPage displayPage;
        displayPage.showSlot(kGame, emulatorNamed(QStringLiteral("DbxExec2023")));
        displayPage.show();
        displayPage.resize(displayPage.minimumSizeHint().width(), displayPage.height());
        QCoreApplication::processEvents();
        // One step moves the strip by two families, so Hercules and Tandy leave it and PCjr comes
        // first.
        child<QScrollBar>(displayPage, "GraphicsScrollBar")->setValue(1);
        const QStringList shown = {"PCjr", "CGA", "EGA", "VGA", "VESA"};
        for (int i = 0; i < 5; ++i) {
            auto *tile
                = child<ui::MachineTile>(displayPage, QStringLiteral("CanvasMachine%1").arg(i));
            // The interface belongs to Qt's accessibility cache, so it is not deleted here.
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(tile);
            QVERIFY(face);
            QCOMPARE(face->text(QAccessible::Name), shown.at(i));
            // Compared apart from the name, because a description left over from the family shown
            // before would still be read out.
            QCOMPARE(face->text(QAccessible::Description), shown.at(i));
        }
    }

    // The arrow keys step one family at a time, also where the strip scrolls by two under the
    // focus (how a screen reader hears the chosen tile is read in tst_screenreader).
    void arrowsStepOneFamily_data()
    {
        // The key is kept as an int, which QTest can store in a column without further
        // registration, and is cast back to Qt::Key in the test.
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("right within the strip") << 0 << "Tandy" << int(Qt::Key_Right) << "PCjr";
        // At position 1 VESA is the last family on five tiles, so the step to Amstrad makes the
        // strip scroll.
        QTest::newRow("right from VESA") << 1 << "VESA" << int(Qt::Key_Right) << "Amstrad";
        QTest::newRow("left from EGA") << 2 << "EGA" << int(Qt::Key_Left) << "CGA";
        // The same to the left: PCjr is the first family at position 1, and Tandy comes into view
        // by scrolling back.
        QTest::newRow("left from PCjr") << 1 << "PCjr" << int(Qt::Key_Left) << "Tandy";
        // The ends don't wrap round: the focus stays on the first family, and in the next row on
        // the last.
        QTest::newRow("left at the first") << 0 << "Hercules" << int(Qt::Key_Left) << "Hercules";
        QTest::newRow("right at the last") << 2 << "PC-98" << int(Qt::Key_Right) << "PC-98";
    }
    void arrowsStepOneFamily()
    {
        QFETCH(int, position);
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        setUpGame(QStringLiteral("svga_s3"));
        settings::DisplayPage displayPage;
        displayPage.showSlot(kGame, emulatorNamed(QStringLiteral("DbxExec2023")));
        displayPage.show();
        // QApplication::focusWidget() returns a widget of the active window, so the test must wait
        // for activation before it moves the focus.
        QVERIFY(QTest::qWaitForWindowActive(&displayPage));
        child<QScrollBar>(displayPage, "GraphicsScrollBar")->setValue(position);
        ui::MachineTile *start = nullptr;
        // As many tiles as the page has room for stand side by side; the hidden ones show none.
        for (int i = 0; i < 9; ++i) {
            auto *tile
                = child<ui::MachineTile>(displayPage, QStringLiteral("CanvasMachine%1").arg(i));
            // Hidden tiles are left out so that the search can't settle on one that couldn't take
            // the focus.
            if (!tile->isVisible())
                continue;
            if (tile->key() == from)
                start = tile;
        }
        // Fails if the starting family isn't in view at this scroll position, before the key is
        // sent to a null widget.
        QVERIFY(start);
        start->setFocus(Qt::TabFocusReason);
        QTest::keyClick(start, Qt::Key(key));
        // Asked anew after the key and not worked out from the old tile: when the strip scrolls, a
        // tile takes on another family, so the key() of the focused one is what counts.
        auto *now = qobject_cast<ui::MachineTile *>(QApplication::focusWidget());
        QVERIFY(now);
        QCOMPARE(now->key(), to);
        // Moving the focus is not a choice; the stored machine stays until a tile is clicked.
        QCOMPARE(App.Games[kGame].machinetype, QStringLiteral("svga_s3"));
    }

    // On 0.70 the EGA tile keeps its place and name but is disabled, and a line of text gives the
    // reason.
    void egaTileOnOldVersions()
    {
        setUpGame(QStringLiteral("hercules"));
        settings::DisplayPage displayPage;
        displayPage.showSlot(kGame, emulatorNamed(QStringLiteral("0.70")));
        displayPage.show();
        auto *ega = child<ui::MachineTile>(displayPage, "CanvasMachine4");
        QCOMPARE(ega->key(), QStringLiteral("EGA"));
        QVERIFY(!ega->isEnabled());
        // The line under the tiles says why.
        QVERIFY(child<QLabel>(displayPage, "MachineNoteLabel")->isVisible());
        QCOMPARE(child<QLabel>(displayPage, "MachineNoteLabel")->text(),
                 QStringLiteral("'EGA' is not supported on this DOSBox version."));
        // A disabled widget doesn't act on mouse clicks, so hercules has to be left in the slot.
        QTest::mouseClick(ega, Qt::LeftButton);
        QCOMPARE(App.Games[kGame].machinetype, QStringLiteral("hercules"));
    }

    // One press on each kind of sub-type control. The index is the segment or the list row, and
    // the written value is the machine name that belongs to it for that emulator.
    void pressesStore_data()
    {
        QTest::addColumn<QString>("emulator");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("written");
        const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        row("VGA only") << "0.74"
                        << "svga_s3"
                        << "SegCtrlMachineVGA" << 0 << "vgaonly";
        row("ET4000") << "0.74"
                      << "svga_s3"
                      << "SegCtrlMachineVGA" << 3 << "svga_et4000";
        row("Paradise") << "0.74"
                        << "vga"
                        << "SegCtrlMachineVGA" << 4 << "svga_paradise";
        // The first segment stores "vga" here, whereas on 0.74 the same segment stores "vgaonly".
        row("plain VGA on 0.70") << "0.70"
                                 << "svga_s3"
                                 << "SegCtrlMachineVGA" << 0 << "vga";
        // The one VGA row for which the first menu flag is expected to be set.
        row("S3 under DbxExec") << "DbxExec2023"
                                << "vgaonly"
                                << "SegCtrlMachineVGA" << 1 << "svga_s3";
        row("CGA composite 2") << "DBox-X"
                               << "cga"
                               << "SegCtrlMachineCGA" << 4 << "cga_composite2";
        row("CGA mono Staging") << "Staging"
                                << "cga"
                                << "SegCtrlMachineCGA" << 1 << "cga_mono";
        row("PCjr composite") << "DbxExec2023"
                              << "pcjr"
                              << "SegCtrlMachinePCjr" << 1 << "pcjr_composite";
        row("VESA row") << "0.74"
                        << "vesa_nolfb"
                        << "VesaPopupMenu" << 1 << "vesa_oldvbe";
        row("PC-98 row") << "DbxExec2023"
                         << "pc98"
                         << "PC98PopupMenu" << 1 << "pc9801";
    }
    // Shows the stored machine, presses one control and compares the slot. For VGA the state
    // handed to the menu is compared as well.
    void pressesStore()
    {
        QFETCH(QString, emulator);
        QFETCH(QString, stored);
        QFETCH(QString, control);
        QFETCH(int, index);
        QFETCH(QString, written);
        setUpGame(stored);
        settings::DisplayPage displayPage;
        displayPage.showSlot(kGame, emulatorNamed(emulator));
        displayPage.show();
        if (control.endsWith(QLatin1String("PopupMenu"))) {
            auto *popup = child<QComboBox>(displayPage, control);
            // setCurrentIndex() doesn't emit activated(), which Qt sends when a user picks a row,
            // so the signal is emitted by hand after the index is set.
            popup->setCurrentIndex(index);
            Q_EMIT popup->activated(index);
        } else {
            press(displayPage, qPrintable(control), index);
        }
        QCOMPARE(App.Games[kGame].machinetype, written);
        // Each row changes the machine, so the list must count as unsaved after the press.
        QVERIFY(!App.GamesHasBeenSaved);
        // A VGA press tells the Graphics menu whether the S3 card's options are offered.
        if (control == QLatin1String("SegCtrlMachineVGA")) {
            // App must hold the same flags that vgaMenuFlags() works out for the new machine, this
            // emulator and the segment pressed.
            QCOMPARE(App.DisplayVgaMenuVar,
                     emulator::vgaMenuFlags(written, emulatorNamed(emulator), index));
            // A fixed expectation beside the computed one, so that an error shared by both sides
            // of the comparison above would still show.
            QCOMPARE(App.DisplayVgaMenuVar[0], emulator == QLatin1String("DbxExec2023"));
        }
    }

    // With the start-up flag set, presses on the page must not reach the slot. The flag is set
    // after the page is shown, so the controls are in their normal state.
    void nothingStoresDuringStartUp()
    {
        setUpGame(QStringLiteral("svga_s3"));
        settings::DisplayPage displayPage;
        displayPage.showSlot(kGame, conftest::dosbox074());
        displayPage.show();
        App.DasProgrammStartet = true;
        // Without the flag, these three presses would store svga_et4000, hercules and full screen.
        press(displayPage, "SegCtrlMachineVGA", 3);
        clickTile(displayPage, 0);
        press(displayPage, "SegCtrlFullScr", 0);
        QCOMPARE(App.Games[kGame].machinetype, QStringLiteral("svga_s3"));
        QVERIFY(!App.Games[kGame].fullscreen);
        QVERIFY(App.GamesHasBeenSaved);
    }

    // Covers the three values for which a control is both read and written: the page must show
    // them as stored, and each control must change its own field.
    void screenOptions()
    {
        setUpGame(QStringLiteral("svga_s3"));
        App.Games[kGame].fullscreen = true;
        App.Games[kGame].aspect = true;
        // Another game is selected in the list: the page stores into the game it shows.
        App.CurrentSelGame = kOther;
        App.csg = kOther;
        settings::DisplayPage displayPage;
        displayPage.showSlot(kGame, conftest::dosbox074());
        displayPage.show();
        // Segment 0 stands for full screen on and segment 1 for off.
        QCOMPARE(segments(displayPage, "SegCtrlFullScr")->selected(), 0);
        auto *doubleBuffer = child<QCheckBox>(displayPage, "GraphicsCb0");
        auto *aspect = child<QCheckBox>(displayPage, "GraphicsCb1");
        QVERIFY(!doubleBuffer->isChecked());
        QVERIFY(aspect->isChecked());

        // Each control is moved away from its stored state: full screen and aspect go off, double
        // buffering goes on. A press that did nothing would therefore be noticed.
        press(displayPage, "SegCtrlFullScr", 1);
        doubleBuffer->click();
        aspect->click();
        const GameSlot &g = App.Games[kGame];
        QVERIFY(!g.fullscreen);
        QVERIFY(g.Fulldouble);
        QVERIFY(!g.aspect);
        const GameSlot &other = App.Games[kOther];
        // All three are still false in the selected game, so no click was stored by selection.
        QVERIFY(!other.fullscreen && !other.Fulldouble && !other.aspect);
    }

    // The page opens none of these dialogs itself; it emits a signal for each button. The spies
    // are connected before the clicks.
    void buttonsAskForTheirDialogs()
    {
        setUpGame(QStringLiteral("svga_s3"));
        settings::DisplayPage displayPage;
        displayPage.showSlot(kGame, conftest::dosbox074());
        QSignalSpy frameskip(&displayPage, &settings::DisplayPage::frameskipRequested);
        QSignalSpy scaler(&displayPage, &settings::DisplayPage::scalerRequested);
        QSignalSpy render(&displayPage, &settings::DisplayPage::renderRequested);
        QSignalSpy resolution(&displayPage, &settings::DisplayPage::screenResolutionRequested);
        displayPage.show();
        QTest::mouseClick(child<QPushButton>(displayPage, "GraphicsBtn0"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(displayPage, "GraphicsBtn1"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(displayPage, "GraphicsBtn2"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(displayPage, "ScreenResOptionsBtn"), Qt::LeftButton);
        // value() returns an empty default for a missing entry, so if no signal came this compares
        // 0 with 15 and fails cleanly. The signal has to carry the slot shown.
        QCOMPARE(frameskip.value(0).value(0).toLongLong(), kGame);
        QCOMPARE(scaler.count(), 1);
        QCOMPARE(render.count(), 1);
        QCOMPARE(resolution.count(), 1);
        QCOMPARE(child<QPushButton>(displayPage, "GraphicsBtn2")->text(),
                 QStringLiteral("Render options\u2026"));
        QCOMPARE(child<QPushButton>(displayPage, "ScreenResOptionsBtn")->text(),
                 QStringLiteral("Set screen resolution\u2026"));
#ifdef Q_OS_MACOS
        // The Option key's picture between the two parts of the line.
        QCOMPARE(child<QLabel>(displayPage, "HerculesLabel0")->text(),
                 QStringLiteral("While DOSBox is running, use Alt-("));
        QCOMPARE(child<QLabel>(displayPage, "HerculesLabel1")->text(),
                 QStringLiteral(")-F11 to cycle through white,"));
        QVERIFY(child<QLabel>(displayPage, "HerculesCanvas")->isVisibleTo(&displayPage));
#else
        // The key is written out, with no picture of a Mac key: the note is one sentence that
        // wraps where its label ends, not after its first colour.
        QCOMPARE(child<QLabel>(displayPage, "HerculesLabel0")->text(),
                 QStringLiteral("While DOSBox is running, use F11 to cycle through white, "
                                "amber, and green monochrome color."));
        // The whole sentence sits in one label, so wrapping has to be on; the picture and the
        // second label stay hidden and the third is empty.
        QVERIFY(child<QLabel>(displayPage, "HerculesLabel0")->wordWrap());
        QVERIFY(!child<QLabel>(displayPage, "HerculesCanvas")->isVisibleTo(&displayPage));
        QVERIFY(!child<QLabel>(displayPage, "HerculesLabel1")->isVisibleTo(&displayPage));
        QVERIFY(child<QLabel>(displayPage, "HerculesLabel2")->text().isEmpty());
#endif
#ifdef Q_OS_MACOS
        QCOMPARE(child<QLabel>(displayPage, "HerculesLabel2")->text(),
                 QStringLiteral("amber, and green monochrome color."));
#endif
        QCOMPARE(child<QLabel>(displayPage, "MachineLabel2")->text(),
                 QStringLiteral("VESA machine mode:"));
        // Uses findChild() directly, since child() would log a missing control as a problem, and
        // here the missing label is what is wanted.
        QVERIFY(!displayPage.findChild<QWidget *>(QStringLiteral("MachineLabel1")));
    }

#ifndef Q_OS_MACOS
    // The Hercules note names the key the emulator shown cycles the colours with, as its own
    // start screen names it: F11 in DOSBox 0.74-3 and Staging 0.80.1, Ctrl+F7 in DOSBox-X; in
    // German too. The note follows the emulator as it changes.
    void herculesNoteNamesTheEmulatorsKey_data()
    {
        // The emulator column is an index into the array in the test function, so the two must
        // keep the same order: 0 for DOSBox, 1 for Staging, 2 for DOSBox-X.
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("emulator");
        QTest::addColumn<QString>("note");
        const QString english = QStringLiteral(
            "While DOSBox is running, use %1 to cycle through white, amber, and green monochrome "
            "color.");
        const QString german = QStringLiteral(
            "W\u00E4hrend DOSBox l\u00E4uft, wechseln Sie mit %1 zwischen wei\u00DFer, "
            "bernsteinfarbener und gr\u00FCner Monochromfarbe.");
        QTest::newRow("DOSBox 0.74") << "en" << 0 << english.arg(QLatin1String("F11"));
        QTest::newRow("Staging 0.80") << "en" << 1 << english.arg(QLatin1String("F11"));
        QTest::newRow("DOSBox-X") << "en" << 2 << english.arg(QLatin1String("Ctrl-F7"));
        QTest::newRow("German, DOSBox 0.74") << "de" << 0 << german.arg(QLatin1String("F11"));
        // The name of the modifier key is translated along with the sentence: Ctrl becomes Strg.
        QTest::newRow("German, DOSBox-X") << "de" << 2 << german.arg(QLatin1String("Strg-F7"));
    }

    void herculesNoteNamesTheEmulatorsKey()
    {
        QFETCH(QString, language);
        QFETCH(int, emulator);
        QFETCH(QString, note);
        // Owns the translator for this one row. A QTranslator removes itself from the application
        // when it is destroyed, so the German rows don't affect the tests that follow; declared
        // before the page, it also outlives it.
        std::unique_ptr<QTranslator> texts;
        if (language != QLatin1String("en")) {
            texts.reset(core::installTranslation(QLocale(language),
                                                 {QStringLiteral(MV_PROGRAM_CATALOGUES)}));
            // Stops the row if the catalogue couldn't be installed; otherwise the English text
            // would fail the comparison for a misleading reason.
            QVERIFY(texts);
        }
        const std::array<EmulatorFacts, 3> emulators
            = {conftest::dosbox074(), conftest::staging080(), conftest::dosboxX2022()};
        setUpGame(QStringLiteral("hercules"));
        settings::DisplayPage displayPage;
        // Shown first with another emulator, then with this one.
        displayPage.showSlot(kGame, emulators.at(std::size_t(emulator == 2 ? 0 : 2)));
        // Redoes the texts while the other emulator is shown, so the key name is set once for the
        // wrong emulator before the right one arrives.
        displayPage.retranslate();
        // The emulator shown before always has the other key: index 2 follows index 0, and 0 and 1
        // follow 2. A note that didn't follow the change would keep the wrong key.
        displayPage.showSlot(kGame, emulators.at(std::size_t(emulator)));
        QCOMPARE(child<QLabel>(displayPage, "HerculesLabel0")->text(), note);
    }
#endif

    // The reset asks once, in the page's wording; OK resets the four values, Cancel nothing.
    void resetAsksOnce_data()
    {
        // The machine after a reset depends on the emulator: svga_s3 for 0.74 and vga for 0.70.
        // The cancelled row expects the stored hercules.
        QTest::addColumn<QString>("emulator");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("machine");
        QTest::newRow("0.74 confirmed") << "0.74" << true << "svga_s3";
        QTest::newRow("0.70 confirmed") << "0.70" << true << "vga";
        QTest::newRow("cancelled") << "0.74" << false << "hercules";
    }
    // Uses the page as the main window makes it, since the question appears in the window around
    // the page and not in the page itself.
    void resetAsksOnce()
    {
        QFETCH(QString, emulator);
        QFETCH(bool, confirm);
        QFETCH(QString, machine);
        setUpGame(QStringLiteral("hercules"));
        GameSlot &g = App.Games[kGame];
        // All three start as true, so after the click each must equal !confirm: false when reset,
        // still true when cancelled.
        g.fullscreen = g.Fulldouble = g.aspect = true;
        // Belongs to another dialog. Together with the frame skip of 3 it shows where the reset
        // has to stop.
        g.Scalertype = QStringLiteral("hq2x");
        QWidget window;
        // The page has a parent and an owner here. It is declared after the window and so
        // destroyed first, which takes it off the parent's list before the window deletes its
        // children.
        std::unique_ptr<ui::GamePage> page(
            mainwindow::createShellPage(mainwindow::ShellPage::Display, &window));
        page->showSlot(kGame, emulatorNamed(emulator));
        page->show();
        QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("ResetGraphicsBtn")),
                          Qt::LeftButton);
        const auto sheets = window.findChildren<ui::ResetSettingsSheet *>();
        // Exactly one sheet: a second would mean that the question is asked twice. A failure
        // returns here, before first() is called on an empty list.
        QCOMPARE(sheets.size(), 1);
        QCOMPARE(sheets.first()->findChild<QLabel *>(QStringLiteral("ResetTitleLabel"))->text(),
                 QStringLiteral("Do you want to reset these settings?"));
        // The first button confirms and the second declines.
        QTest::mouseClick(
            sheets.first()->findChild<QPushButton *>(confirm ? QStringLiteral("ResetSettingsBtn0")
                                                             : QStringLiteral("ResetSettingsBtn1")),
            Qt::LeftButton);
        QCOMPARE(g.machinetype, machine);
        QCOMPARE(g.fullscreen, !confirm);
        QCOMPARE(g.Fulldouble, !confirm);
        QCOMPARE(g.aspect, !confirm);
        QCOMPARE(g.Scalertype, QStringLiteral("hq2x"));
        QCOMPARE(g.frameskip, qint64(3));
    }

    // The range is 0 to 10. The rows hold what the dialog shows and what the slot keeps apart, as
    // a stored value outside the range is replaced by OK alone.
    void frameskipDialog_data()
    {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<QString>("actions"); // u up, d down, r confirmed reset, s slider to 4
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("shown");
        QTest::addColumn<qint64>("written");
        QTest::newRow("up") << qint64(3) << "u" << true << qint64(4) << qint64(4);
        QTest::newRow("up stops at 10") << qint64(10) << "u" << true << qint64(10) << qint64(10);
        QTest::newRow("down stops at 0") << qint64(0) << "d" << true << qint64(0) << qint64(0);
        QTest::newRow("slider") << qint64(7) << "s" << true << qint64(4) << qint64(4);
        // The reset value is 10, not 0: a stored 2 becomes 10 once the question is confirmed.
        QTest::newRow("reset") << qint64(2) << "r" << true << qint64(10) << qint64(10);
        QTest::newRow("too high is shown as 10")
            << qint64(15) << "" << false << qint64(10) << qint64(15);
        // OK writes the value shown, so 15 becomes 10 even though nothing was touched. The row
        // above closes with Cancel and keeps 15.
        QTest::newRow("too high, OK") << qint64(15) << "" << true << qint64(10) << qint64(10);
        // -4 is raised to 0 on opening, and one press up gives 1. Cancel leaves the -4.
        QTest::newRow("negative is shown as 0")
            << qint64(-4) << "u" << false << qint64(1) << qint64(-4);
        // The steps go 3, 4, 5 and then 10 by the reset. Confirming the question changes the
        // dialog's value and not the slot, so Cancel still brings back 3.
        QTest::newRow("cancel") << qint64(3) << "uur" << false << qint64(10) << qint64(3);
    }
    // Plays the actions, checks the label and the slider, checks that the slot is untouched, then
    // closes the dialog and checks the slot again.
    void frameskipDialog()
    {
        QFETCH(qint64, stored);
        QFETCH(QString, actions);
        QFETCH(bool, ok);
        QFETCH(qint64, shown);
        QFETCH(qint64, written);
        setUpGame(QStringLiteral("svga_s3"));
        App.Games[kGame].frameskip = stored;
        // A value that none of the rows write, so a store into the neighbouring game would be
        // seen.
        App.Games[kOther].frameskip = 5;
        QWidget window;
        settings::FrameskipDialog *dialog = settings::FrameskipDialog::openFor(&window, kGame);
        QVERIFY(dialog);
        auto *arrowsUp = dialog->findChild<QToolButton *>(QStringLiteral("UpDownArrows1Up"));
        auto *arrowsDown = dialog->findChild<QToolButton *>(QStringLiteral("UpDownArrows1Down"));
        for (const QChar action : actions) {
            if (action == u'u')
                QTest::mouseClick(arrowsUp, Qt::LeftButton);
            else if (action == u'd')
                QTest::mouseClick(arrowsDown, Qt::LeftButton);
            else if (action == u's')
                dialog->findChild<QSlider *>(QStringLiteral("Slider1"))->setValue(4);
            else if (action == u'r') {
                QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("ResetBtn")),
                                  Qt::LeftButton);
                auto *sheet = dialog->findChild<ui::ResetSettingsSheet *>();
                // The question names the game, unlike the display page's own reset, which speaks
                // of "these settings".
                QCOMPARE(sheet->findChild<QLabel *>(QStringLiteral("ResetTitleLabel"))->text(),
                         QStringLiteral("Do you want to reset the frameskip rate of game entry "
                                        "'Sky Roads'?"));
                QTest::mouseClick(
                    sheet->findChild<QPushButton *>(QStringLiteral("ResetSettingsBtn0")),
                    Qt::LeftButton);
            }
        }
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("FrameskipLabel3"))->text(),
                 QString::number(shown));
        // Label and slider show the same value, so both have to follow the arrows, the slider and
        // the reset.
        QCOMPARE(dialog->findChild<QSlider *>(QStringLiteral("Slider1"))->value(), int(shown));
        // Nothing is stored before OK, not even the cut to 10.
        QCOMPARE(App.Games[kGame].frameskip, stored);
        QTest::mouseClick(dialog->findChild<QPushButton *>(ok ? QStringLiteral("FrameskipBtn0")
                                                              : QStringLiteral("FrameskipBtn1")),
                          Qt::LeftButton);
        QCOMPARE(App.Games[kGame].frameskip, written);
        QCOMPARE(App.Games[kOther].frameskip, qint64(5));
    }

    // Builds the dialog directly from a title and a value, with no game slot involved, to test the
    // second answer to the question.
    void frameskipDialogResetDeclined()
    {
        settings::FrameskipDialog dialog(QStringLiteral("Sky Roads"), 4);
        // The Edit menu's reset item is titled by the open sheet.
        QCOMPARE(dialog.defaultsItemTitle(false),
                 QStringLiteral("Set frameskip to default") + QChar(0x2026));
        // Opens the question without a click on the button, and returns while the sheet is still
        // open, so it can be looked up and answered below.
        dialog.askReset();
        auto *sheet = dialog.findChild<ui::ResetSettingsSheet *>();
        QVERIFY(sheet);
        QTest::mouseClick(sheet->findChild<QPushButton *>(QStringLiteral("ResetSettingsBtn1")),
                          Qt::LeftButton);
        // Declining leaves the 4; a reset would have shown 10.
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("FrameskipLabel3"))->text(),
                 QStringLiteral("4"));
    }
};

// The .moc included after this holds the meta-object of the class above, which is needed because
// that class is defined in a .cpp and not in a header.
MV_TEST_MAIN(TestDisplayPage)
#include "tst_displaypage.moc"
