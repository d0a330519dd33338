// The started program as a screen reader on Linux hears it: read through the accessibility bus of
// a desktop of the test's own, as Qt's bridge passes it to AT-SPI, with the keys a user presses.
// Run in English, and in German (MV_READER_LANGUAGE=de) from the catalogue the program ships.

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWizard>

#include "common/ProgramFixture.h"
#include "common/ScreenReader.h"
#include "common/TestMain.h"
#include "core/MorvalinthTexts.h"
#include "core/Translations.h"
#include "mainwindow/PageHostWidget.h"
#include "mainwindow/ShellPageTable.h"
#include "mounting/DriveTexts.h"
#include "preferences/PreferencesTexts.h"
#include "preferences/PreferencesWindow.h"
#include "ui/AccessibleNames.h"
#include "ui/FocusFrameStyle.h"
#include "ui/KeyboardTexts.h"
#include "ui/MountKindTiles.h"
#include "windows/ContentViewerDialog.h"

using namespace mvtest;
using mainwindow::ShellPage;

namespace {

constexpr qint64 kGame = core::kFirstUserGameSlot;

QWidget *focused()
{
    return QApplication::focusWidget();
}

// A key pressed and let go where the keyboard is.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focus = focused();
    QVERIFY(focus);
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(focus, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(focus, &up);
    QApplication::processEvents();
}

// Preferences open over the main window, closed again as this ends.
class OpenPreferences
{
public:
    explicit OpenPreferences(QWidget *main)
        : m_window(preferences::openPreferencesWindow(main))
    {
        // With no window manager, the X server may keep the keyboard in the main window.
        if (m_window)
            QApplication::setActiveWindow(m_window);
    }
    ~OpenPreferences()
    {
        if (m_window)
            m_window->reject();
    }
    OpenPreferences(const OpenPreferences &) = delete;
    OpenPreferences &operator=(const OpenPreferences &) = delete;

    // Whether it is open and has the keyboard.
    bool ready() const
    {
        return m_window
            && QTest::qWaitFor([this] { return QApplication::activeWindow() == m_window; });
    }
    preferences::PreferencesWindow *operator->() const { return m_window; }

private:
    QPointer<preferences::PreferencesWindow> m_window;
};

QString saidAll(const QList<ReadEvent> &events)
{
    QStringList lines;
    for (const ReadEvent &event : events)
        lines << event.said();
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class ScreenReaderTest : public QObject
{
    Q_OBJECT

public:
    explicit ScreenReaderTest(const AccessibilityBus &bus)
        : m_bus(bus)
    {
    }

private:
    const AccessibilityBus &m_bus;
    ProgramFixture m_program;
    std::unique_ptr<ScreenReader> m_reader;

    MainWindow &window() { return *m_program.window; }
    ScreenReader &reader() { return *m_reader; }

    ReadObject read(QWidget *widget) { return reader().read(widget); }

    // Checks that of the main window only `control` claims the focus, with the one part of it
    // (its tab or cell) named `current` if one is given, and gives that part.
    void claimsOnlyWithItsPart(QWidget *control, const QString &current = QString(),
                               ReadObject *part = nullptr)
    {
        const ReadObject own = read(control);
        QVERIFY2(own.has("focused"), qPrintable(own.said()));
        QList<ReadObject> parts;
        QStringList others;
        for (const ReadObject &object : reader().focused(&window())) {
            if (object.id == own.id)
                continue;
            if (object.path.size() == own.path.size() + 1
                && std::equal(own.path.begin(), own.path.end(), object.path.begin()))
                parts << object;
            else
                others << object.said();
        }
        QVERIFY2(others.isEmpty(), qPrintable(others.join(u'\n')));
        if (current.isEmpty()) {
            QCOMPARE(parts.size(), 0);
            return;
        }
        QCOMPARE(parts.size(), 1);
        QCOMPARE(parts.first().name, current);
        if (part)
            *part = parts.first();
    }

    // The main window shown with the keyboard in it, `page` on show.
    void start(ShellPage page)
    {
        window().show();
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        window().parts().games->showList(1);
        QVERIFY(window().parts().games->selectSlot(kGame));
        window().showToolbarPage(page);
        QApplication::processEvents();
        reader().takeEvents();
    }

private slots:
    void initTestCase()
    {
        MV_REQUIRE_ACCESSIBILITY_BUS(m_bus);
        if (const QString language = qEnvironmentVariable("MV_READER_LANGUAGE");
            !language.isEmpty()) {
            QVERIFY(core::installTranslation(
                QLocale(language), {QFileInfo(QStringLiteral(MV_PROGRAM)).absolutePath()}));
        }
        // As main() does.
        ui::nameControlsByTheirCaptions();
        ui::useFocusFrameStyle();
        QVERIFY(m_program.startWithTwoGames());
        m_reader = std::make_unique<ScreenReader>();
        QVERIFY(reader().ready());
    }
    void cleanupTestCase()
    {
        m_reader.reset();
        m_program.window.reset();
    }

    // A closed drop-down says its value as its name, its caption through the label it is labelled
    // by (here a sentence the check box above it must not stand in for), and a value chosen with
    // the arrow keys as a change of its name.
    void dropDownSaysItsValueAndItsCaption()
    {
        start(ShellPage::GameInfo);
        OpenPreferences prefs(&window());
        QVERIFY(prefs.ready());
        auto *tile
            = prefs->findChild<QToolButton *>(QStringLiteral("PrefsToolitemMvSettingsButton"));
        QVERIFY(tile);
        tile->click();
        auto *letter = prefs->findChild<QComboBox *>(QStringLiteral("PrefsPopupMenu1"));
        QVERIFY(letter && letter->isVisible());
        const ReadObject drop = read(letter);
        QCOMPARE(drop.role, QStringLiteral("combo box"));
        QCOMPARE(drop.name, letter->currentText());
        QCOMPARE(drop.relations.value(QStringLiteral("labelled-by")),
                 QStringList {preferences::MountToolbToDrive1Text().trimmed()});
        QVERIFY2(!drop.description.contains(preferences::PrefsMinimizeText())
                     && !drop.name.contains(preferences::PrefsMinimizeText()),
                 qPrintable(drop.said()));

        // The run delay beside it, changed by the arrow keys (Toolbox letters in use are not
        // offered).
        auto *delay = prefs->findChild<QComboBox *>(QStringLiteral("PrefsPopupMenu2"));
        QVERIFY(delay && delay->count() > 1);
        QCOMPARE(read(delay).relations.value(QStringLiteral("labelled-by")),
                 QStringList {preferences::PrefsDelay1Text()});
        delay->setFocus(Qt::TabFocusReason);
        QCOMPARE(focused(), delay);
        reader().takeEvents();
        const QString before = delay->currentText();
        press(delay->currentIndex() + 1 < delay->count() ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY(delay->currentText() != before);
        const QList<ReadEvent> events = reader().takeEvents();
        const bool told = std::any_of(events.cbegin(), events.cend(), [&](const ReadEvent &e) {
            return e.type == QLatin1String("object:property-change:accessible-name")
                && e.name == delay->currentText();
        });
        QVERIFY2(told, qPrintable(saidAll(events)));
        QCOMPARE(read(delay).name, delay->currentText());
    }

    // A slider says the value it shows ("16 MB"), not its position, and tells a change of it; its
    // value and range are in megabytes.
    void sliderSaysTheValueItShows()
    {
        start(ShellPage::Memory);
        auto *slider = window().findChild<QSlider *>(QStringLiteral("MemSlider"));
        QVERIFY(slider && slider->isVisible());
        auto *shown = window().findChild<QLabel *>(QStringLiteral("MemSubLabel0"));
        QVERIFY(shown);
        slider->setFocus(Qt::TabFocusReason);
        const ReadObject before = read(slider);
        QCOMPARE(before.role, QStringLiteral("slider"));
        QVERIFY2(before.description.contains(shown->text()), qPrintable(before.said()));
        reader().takeEvents();
        press(slider->value() < slider->maximum() ? Qt::Key_Right : Qt::Key_Left);
        const QList<ReadEvent> events = reader().takeEvents();
        const bool told = std::any_of(events.cbegin(), events.cend(), [&](const ReadEvent &e) {
            return e.type == QLatin1String("object:property-change:accessible-description")
                && e.description.contains(shown->text());
        });
        QVERIFY2(told, qPrintable(saidAll(events) + QLatin1Char('\n') + shown->text()));
        // Its value is the size in megabytes, and one set by the reader moves it to that size.
        const ReadObject after = read(slider);
        QVERIFY(after.value && after.minimum && after.maximum);
        QCOMPARE(*after.value, shown->text().section(QLatin1Char(' '), 0, 0).toDouble());
        QCOMPARE(*after.minimum, 1.0);
        QVERIFY(*after.maximum > *after.value);
    }

    // Moving in the area list tells a reader of its own rows only, not of the rows the genre
    // list and the games list come to stand on; only the list with the keyboard claims it.
    void focusTellsOnlyWhereTheKeyboardIs()
    {
        start(ShellPage::GameInfo);
        auto *area = window().findChild<QAbstractItemView *>(QStringLiteral("ListboxArea"));
        QVERIFY(area);
        area->setFocus(Qt::TabFocusReason);
        reader().takeEvents();
        for (int i = 0; i < 2; ++i) {
            press(Qt::Key_Down);
            const QList<ReadEvent> focus = ScreenReader::focusEvents(reader().takeEvents());
            QVERIFY(!focus.isEmpty());
            for (const ReadEvent &event : focus)
                QVERIFY2(event.role == QLatin1String("table cell")
                             && event.name == area->currentIndex().data().toString(),
                         qPrintable(saidAll(focus)));
        }
        QStringList claims;
        for (const ReadObject &object : reader().focused(&window())) {
            if (object.id != ScreenReader::busPathOf(area)
                && object.name != area->currentIndex().data().toString())
                claims << object.said();
        }
        QVERIFY2(claims.isEmpty(), qPrintable(claims.join(u'\n')));
    }

    // Only the control with the keyboard claims the focus, with the one tab or cell it stands on:
    // in the area list, in the games list Tab leads to, on a tab bar and on the button Tab leads
    // to from it. The current rows of the other lists and the current tab of a bar without the
    // keyboard claim nothing. The focus event is sent for the tab or cell that claims it, which is
    // the same object through the table, and a cell's action selects its row.
    void onlyTheControlWithTheKeyboardClaimsFocus()
    {
        start(ShellPage::GameInfo);
        auto *area = window().findChild<QAbstractItemView *>(QStringLiteral("ListboxArea"));
        auto *genres = window().findChild<QAbstractItemView *>(QStringLiteral("GenreListbox"));
        auto *games = window().findChild<QAbstractItemView *>(QStringLiteral("GametitleLb"));
        QVERIFY(area && genres && games);
        // Every list stands on a row a reader could be told of.
        if (!genres->currentIndex().isValid())
            genres->setCurrentIndex(genres->model()->index(0, 0));
        QVERIFY(genres->currentIndex().isValid() && games->currentIndex().isValid());
        area->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Down);
        claimsOnlyWithItsPart(area, area->currentIndex().data().toString());
        if (QTest::currentTestFailed())
            return;
        for (int i = 0; i < 6 && focused() != games; ++i)
            press(Qt::Key_Tab);
        QCOMPARE(focused(), games);
        QVERIFY(area->currentIndex().isValid());
        reader().takeEvents();
        press(games->currentIndex().row() > 0 ? Qt::Key_Up : Qt::Key_Down);
        const QList<ReadEvent> toCell = ScreenReader::focusEvents(reader().takeEvents());
        const QModelIndex current = games->currentIndex();
        ReadObject claimed;
        claimsOnlyWithItsPart(games, current.data().toString(), &claimed);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(!toCell.isEmpty() && toCell.last().id == claimed.id, qPrintable(saidAll(toCell)));
        const ReadObject cell = reader().cellAt(games, current.row(), current.column());
        QCOMPARE(cell.id, claimed.id);
        QVERIFY2(cell.has("focused") && cell.has("selected"), qPrintable(cell.states.join(u',')));
        const int other = current.row() > 0 ? 0 : 1;
        QVERIFY(games->model()->rowCount() > other);
        const ReadObject otherCell = reader().cellAt(games, other, current.column());
        QCOMPARE(otherCell.name, current.siblingAtRow(other).data().toString());
        QVERIFY(!otherCell.has("focused") && !otherCell.has("selected"));
        QVERIFY(reader().act(otherCell, QStringLiteral("Toggle")));
        QTRY_VERIFY(games->selectionModel()->isRowSelected(other, QModelIndex()));

        start(ShellPage::InputDevices);
        auto *tabs = window().findChild<QTabWidget *>(QStringLiteral("TabPanel1"));
        QVERIFY(tabs && tabs->isVisible());
        QTabBar *bar = tabs->tabBar();
        bar->setFocus(Qt::TabFocusReason);
        reader().takeEvents();
        press(bar->currentIndex() + 1 < bar->count() ? Qt::Key_Right : Qt::Key_Left);
        const QList<ReadEvent> toTab = ScreenReader::focusEvents(reader().takeEvents());
        ReadObject tab;
        claimsOnlyWithItsPart(bar, bar->tabText(bar->currentIndex()).remove(QLatin1Char('&')),
                              &tab);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(!toTab.isEmpty() && toTab.last().id == tab.id, qPrintable(saidAll(toTab)));
        press(Qt::Key_Tab);
        QVERIFY(focused() != bar && !qobject_cast<QAbstractItemView *>(focused()));
        claimsOnlyWithItsPart(focused());
    }

    // The menu key opens the games list's menu on its first item, which a reader says.
    void gamesMenuOpensOnItsFirstItem()
    {
        start(ShellPage::GameInfo);
        QWidget *games = window().findChild<QWidget *>(QStringLiteral("GametitleLb"));
        QVERIFY(games);
        games->setFocus(Qt::TabFocusReason);
        reader().takeEvents();
        press(Qt::Key_Menu);
        QPointer<QMenu> menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        const auto closed = qScopeGuard([menu] {
            if (menu)
                menu->close();
        });
        QVERIFY(menu->activeAction());
        const QList<ReadEvent> focus = ScreenReader::focusEvents(reader().takeEvents());
        QVERIFY2(!focus.isEmpty(), "no focus event");
        QCOMPARE(focus.last().role, QStringLiteral("menu item"));
        QCOMPARE(focus.last().name, menu->activeAction()->text().remove(QLatin1Char('&')));
    }

    // Back to the wizard's first page hides the button that had the keyboard: the keyboard goes
    // to a control of the page, and the reader is told where.
    void backInTheWizardLeavesTheKeyboardOnAControl()
    {
        start(ShellPage::GameInfo);
        auto *add = window().findChild<QAbstractButton *>(QStringLiteral("AddGmsBtn"));
        QVERIFY(add);
        add->click();
        QPointer<QWizard> wizard;
        QTRY_VERIFY((wizard = qobject_cast<QWizard *>(QApplication::activeModalWidget())));
        const auto closed = qScopeGuard([wizard] {
            if (wizard)
                wizard->reject();
        });
        wizard->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(wizard));
        const int first = wizard->currentId();
        wizard->button(QWizard::NextButton)->click();
        QVERIFY(wizard->currentId() != first);
        // With no window manager, the X server may hand the keyboard back to the main window.
        QApplication::setActiveWindow(wizard);
        QTRY_COMPARE(QApplication::activeWindow(), wizard.data());
        QAbstractButton *back = wizard->button(QWizard::BackButton);
        back->setFocus(Qt::TabFocusReason);
        QCOMPARE(focused(), back);
        reader().takeEvents();
        press(Qt::Key_Space);
        QCOMPARE(wizard->currentId(), first);
        QTRY_VERIFY(focused() && focused()->isVisible() && focused()->isEnabled());
        QCOMPARE(focused()->window(), wizard.data());
        const QList<ReadEvent> focus = ScreenReader::focusEvents(reader().takeEvents());
        QVERIFY2(!focus.isEmpty(), "no focus event");
        QCOMPARE(focus.last().id, ScreenReader::busPathOf(focused()));
    }

    // A page tile's Toggle action, as switch and voice control call it, shows its page as a
    // click does.
    void tileToggledOverTheBusShowsItsPage()
    {
        start(ShellPage::GameInfo);
        OpenPreferences prefs(&window());
        QVERIFY(prefs.ready());
        auto *pages = prefs->findChild<QStackedWidget *>(QStringLiteral("PagePanel1"));
        auto *tile = prefs->findChild<QToolButton *>(QStringLiteral("PrefsToolitemKbdButton"));
        QVERIFY(pages && tile && tile->isEnabled() && !tile->isChecked());
        const ReadObject read = reader().read(tile);
        QVERIFY2(read.actions.contains(QStringLiteral("Toggle")),
                 qPrintable(read.actions.join(u',')));
        QVERIFY(reader().act(read, QStringLiteral("Toggle")));
        QTRY_VERIFY(tile->isChecked());
        QCOMPARE(pages->currentIndex(), 3);
        QVERIFY(prefs->findChild<QWidget *>(QStringLiteral("RestKbdLayoutBtn"))->isVisible());
    }

    // A field that comes on screen after a choice is named from the start: on the floppy page,
    // None and then Folder brings the drive's label field, read by its caption (and renamed with
    // it), and the folder's path, read by what it holds, not by the tile above it.
    void fieldShownAfterAChoiceIsNamed()
    {
        start(ShellPage::Floppy);
        QWidget *page = window().findChild<QWidget *>(QStringLiteral("DrvFloppy"));
        QVERIFY(page && page->isVisible());
        auto *tiles = page->findChild<ui::MountKindTiles *>();
        QVERIFY(tiles);
        tiles->tile(0)->click();
        tiles->tile(1)->click();
        QApplication::processEvents();
        auto *label = page->findChild<QLineEdit *>(QStringLiteral("DrvFloppyLabel"));
        auto *folder = page->findChild<QLineEdit *>(QStringLiteral("DriveFieldFloppyFldr0"));
        QVERIFY(label && label->isVisible() && folder && folder->isVisible());
        QCOMPARE(read(label).name, mounting::Labeldriveatext());
        // Its caption set anew renames it.
        auto *caption = page->findChild<QLabel *>(QStringLiteral("DriveLabelFloppyFldr1"));
        QVERIFY(caption);
        reader().takeEvents();
        caption->setText(QStringLiteral("Volume label:"));
        const QList<ReadEvent> events = reader().takeEvents();
        const bool told = std::any_of(events.cbegin(), events.cend(), [&](const ReadEvent &e) {
            return e.type == QLatin1String("object:property-change:accessible-name")
                && e.id == ScreenReader::busPathOf(label) && e.name == caption->text();
        });
        QVERIFY2(told, qPrintable(saidAll(events)));
        caption->setText(mounting::Labeldriveatext());
        const ReadObject path = read(folder);
        QCOMPARE(path.name, ui::FolderPathText());
        QVERIFY(path.name != tiles->tile(1)->text());
    }

    // The key mapper's custom folder is a choice of its own caption, and its field is read as
    // the path it holds: not by the default folder's path, the choice above it.
    void keyMapperCustomFolderIsNamed()
    {
        start(ShellPage::Keyboard);
        auto *open = window().findChild<QAbstractButton *>(QStringLiteral("KbdPushBtn2"));
        QVERIFY(open && open->isVisible());
        open->click();
        QPointer<QDialog> sheet;
        QTRY_VERIFY((sheet = window().findChild<QDialog *>(QStringLiteral("KeymapperWndw"))));
        const auto closed = qScopeGuard([sheet] {
            if (sheet)
                sheet->reject();
        });
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        auto *byDefault = sheet->findChild<QRadioButton *>(QStringLiteral("KbdMapperRadio0"));
        auto *custom = sheet->findChild<QRadioButton *>(QStringLiteral("KbdMapperRadio1"));
        auto *field = sheet->findChild<QLineEdit *>(QStringLiteral("Keymapperfield0"));
        QVERIFY(byDefault && custom && field);
        custom->click();
        QApplication::processEvents();
        QCOMPARE(read(custom).name, core::CustomFolderText());
        const ReadObject path = read(field);
        QCOMPARE(path.name, ui::FolderPathText());
        QVERIFY2(!path.name.contains(byDefault->text())
                     && !path.description.contains(byDefault->text()),
                 qPrintable(path.said()));
    }

    // A page that Next brings has its fields named by what they hold: not by its heading, nor
    // by the choice above each.
    void wizardPageAfterNextIsNamed()
    {
        start(ShellPage::GameInfo);
        window().findChild<QAbstractButton *>(QStringLiteral("AddGmsBtn"))->click();
        QPointer<QWizard> wizard;
        QTRY_VERIFY((wizard = qobject_cast<QWizard *>(QApplication::activeModalWidget())));
        const auto closed = qScopeGuard([wizard] {
            if (wizard)
                wizard->reject();
        });
        QVERIFY(QTest::qWaitForWindowExposed(wizard));
        wizard->findChild<QAbstractButton *>(QStringLiteral("PgPnl0Radio0"))->click();
        wizard->button(QWizard::NextButton)->click();
        QTRY_COMPARE(wizard->currentId(), 1);
        const QStringList heard
            = {read(wizard->findChild<QLineEdit *>(QStringLiteral("TextField10"))).name,
               read(wizard->findChild<QLineEdit *>(QStringLiteral("TextField11"))).name};
        QCOMPARE(heard, (QStringList {ui::FolderPathText(), ui::ImagePathText()}));
    }

    // Nothing is renamed while nothing changes: not by the window's one-second tick, not the
    // eject buttons of a drive page as a tile is chosen.
    void nothingRenamedWithoutAChange()
    {
        start(ShellPage::Floppy);
        QWidget *page = window().findChild<QWidget *>(QStringLiteral("DrvFloppy"));
        QVERIFY(page);
        auto *tiles = page->findChild<ui::MountKindTiles *>();
        QVERIFY(tiles);
        tiles->tile(1)->click();
        // The first tick names the remove button after the chosen game.
        QTest::qWait(1200);
        reader().takeEvents();
        QTest::qWait(2500);
        tiles->tile(2)->click();
        tiles->tile(1)->click();
        QStringList renamed;
        for (const ReadEvent &event : reader().takeEvents()) {
            if (event.type.startsWith(QLatin1String("object:property-change:accessible-name"))
                || event.type.startsWith(
                    QLatin1String("object:property-change:accessible-description")))
                renamed << event.said();
        }
        QVERIFY2(renamed.isEmpty(), qPrintable(renamed.join(u'\n')));
    }

    // A text viewer is read by what it shows, not as a nameless text before its whole text.
    void textViewerIsNamedByWhatItShows()
    {
        start(ShellPage::GameInfo);
        QTemporaryDir dir;
        QFile readme(dir.filePath(QStringLiteral("README.TXT")));
        QVERIFY(readme.open(QIODevice::WriteOnly));
        readme.write("Press F1 for help.\r\n");
        readme.close();
        windows::ContentViewerDialog viewer(
            {QStringLiteral("README.TXT"), QString(), readme.fileName()}, &window());
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        auto *text = viewer.findChild<QPlainTextEdit *>(QStringLiteral("MntField"));
        QVERIFY(text);
        const ReadObject read = reader().read(text);
        QCOMPARE(read.name, QStringLiteral("README.TXT"));
        QVERIFY2(read.text.contains(QStringLiteral("Press F1")), qPrintable(read.text));
    }

    // On the keyboard page Tab goes as the button row reads: "Set all games…" at its left end,
    // then OK and Cancel; the reader is told each in turn.
    void keyboardPageTabsAsItReads()
    {
        start(ShellPage::GameInfo);
        OpenPreferences prefs(&window());
        QVERIFY(prefs.ready());
        auto *tile = prefs->findChild<QToolButton *>(QStringLiteral("PrefsToolitemKbdButton"));
        QVERIFY(tile && tile->isEnabled());
        tile->click();
        auto *setAll = prefs->findChild<QWidget *>(QStringLiteral("RestKbdLayoutBtn"));
        QVERIFY(setAll && setAll->isVisible());
        // From the last control of the page on.
        QWidget *page
            = prefs->findChild<QStackedWidget *>(QStringLiteral("PagePanel1"))->currentWidget();
        QWidget *last = nullptr;
        for (QWidget *w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain()) {
            if (page->isAncestorOf(w) && w->isVisible() && w->isEnabled()
                && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
                last = w;
        }
        QVERIFY(last);
        last->setFocus(Qt::TabFocusReason);
        reader().takeEvents();
        QStringList walked;
        QStringList told;
        for (int i = 0; i < 3; ++i) {
            press(Qt::Key_Tab);
            walked << focused()->objectName();
            const QList<ReadEvent> focus = ScreenReader::focusEvents(reader().takeEvents());
            told << (focus.isEmpty() ? QString() : focus.last().id);
            QCOMPARE(told.last(), ScreenReader::busPathOf(focused()));
        }
        QCOMPARE(walked,
                 (QStringList {QStringLiteral("RestKbdLayoutBtn"), QStringLiteral("OKButton0"),
                               QStringLiteral("OKButton1")}));
    }

    // A machine tile the scrolled strip gives another family tells the reader its new name and
    // description, and one that keeps its family tells nothing.
    void scrolledMachineTileTellsWhatItShows()
    {
        start(ShellPage::Display);
        // As narrow as the window goes, its strip holds fewer tiles than the emulator offers.
        window().resize(window().minimumSize().width(), window().height());
        auto *scroll = window().findChild<QScrollBar *>(QStringLiteral("GraphicsScrollBar"));
        QVERIFY(scroll);
        QTRY_VERIFY(scroll->maximum() > 0);
        reader().takeEvents();
        scroll->setValue(scroll->value() == 0 ? scroll->maximum() : 0);
        const QStringList families
            = {"Hercules", "Tandy", "PCjr", "CGA", "EGA", "VGA", "VESA", "Amstrad", "PC-98"};
        QStringList described;
        for (const ReadEvent &event : reader().takeEvents()) {
            if (event.type.startsWith(
                    QLatin1String("object:property-change:accessible-description"))
                && families.contains(event.name))
                described << event.name + QLatin1Char('/') + event.description;
        }
        QVERIFY2(!described.isEmpty(), "no tile told its new description");
        for (const QString &told : std::as_const(described)) {
            const QStringList parts = told.split(QLatin1Char('/'));
            QCOMPARE(parts.value(1), parts.value(0));
        }
    }

    // A joystick tile is described by what it chooses, not by the stored word of its tool tip.
    void joystickTileDescribedByWhatItChooses()
    {
        start(ShellPage::InputDevices);
        auto *tile = window().findChild<QAbstractButton *>(QStringLiteral("CanvasJoystick1"));
        QVERIFY(tile && tile->isVisible());
        const ReadObject read = reader().read(tile);
        QCOMPARE(read.name, tile->text());
        QCOMPARE(read.description, ui::JoystickTypeText());
    }

    // Each tile of the main window's tool bar shows its page by its Toggle, as the Preferences
    // tiles do, and the Toggle of the tile already checked keeps its page, as Space on it does.
    // Last: the pages it shows stay made for the rest of the run.
    void mainWindowTileToggledShowsItsPage()
    {
        start(ShellPage::GameInfo);
        int tried = 0;
        for (const mainwindow::ShellPageEntry &entry : mainwindow::shellPages()) {
            const char *name = entry.item;
            const ShellPage page = entry.page;
            auto *tile = window().findChild<QToolButton *>(QLatin1String(name));
            QVERIFY2(tile, name);
            if (!tile->isVisible() || !tile->isEnabled() || tile->isChecked())
                continue;
            ++tried;
            QVERIFY(reader().act(reader().read(tile), QStringLiteral("Toggle")));
            QTRY_VERIFY2(tile->isChecked(), name);
            QCOMPARE(window().pageHost()->shownPage(), std::optional<ShellPage>(page));
            QVERIFY(reader().act(reader().read(tile), QStringLiteral("Toggle")));
            QApplication::processEvents();
            QVERIFY2(tile->isChecked(), name);
            QCOMPARE(window().pageHost()->shownPage(), std::optional<ShellPage>(page));
        }
        QVERIFY(tried >= 5);
    }
};

int main(int argc, char **argv)
{
    AccessibilityBus bus;
    ScreenReaderTest test(bus);
    return mvtest::runTest(&test, argc, argv);
}

#include "tst_screenreader.moc"
