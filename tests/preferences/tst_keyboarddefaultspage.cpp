// The keyboard page of the preferences window, offscreen and driven by object names: what it
// shows for stored values under old and new emulators, that each control changes only its own
// working value, the enabling per mode, OK and Cancel, the list's text size and tool tips, "Set all
// games to this keyboard layout", and a restart through the real files.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "common/RecordingSink.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppSupportFolders.h"
#include "data/ArraySizing.h"
#include "data/PreferencesFile.h"
#include "data/RepairState.h"
#include "data/StandardSettingsFile.h"
#include "entries/GameEntries.h"
#include "preferences/KeyboardDefaultsPage.h"
#include "preferences/PreferencesWindow.h"
#include "ui/SegmentedWidget.h"

using namespace preferences;

namespace {

void launch()
{
    resetAppForTesting();
    data::resetRepairStateForTesting();
    QVERIFY(core::prepareDataFolders());
    QVERIFY(data::sizeGameSlots());
}

// The emulator in use as the window sees it when it opens.
void useVersion(qint64 vv)
{
    App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
    App.vv = vv;
    App.dosboxversion[1] = QString::number(vv);
}

// The keyboard values of a slot: OK may bring other values of slot 0 up to date.
QString keyboardOf(const GameSlot &g)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
        .arg(g.kbdlayout.toString())
        .arg(g.KbdLayoutlistindex)
        .arg(g.KbdLayoutNmbr)
        .arg(g.KbdNoLayout)
        .arg(g.KbdUseCodepage)
        .arg(g.KbdCodpage)
        .arg(g.KbdCodpageString.toString());
}

// A standard profile with Germany and code page 850, and the same default for new games.
void storeGerman()
{
    App.kbdStandard = QStringLiteral("Germany (Standard)");
    GameSlot &g = App.Games[0];
    g.kbdlayout = QStringLiteral("Germany (Standard)");
    g.KbdLayoutlistindex = 2;
    g.KbdLayoutNmbr = 15;
    g.KbdUseCodepage = true;
    g.KbdCodpage = 1;
    g.KbdCodpageString = QStringLiteral("850");
}

struct OpenPage
{
    std::unique_ptr<PreferencesWindow> window;
    KeyboardDefaultsPage *page = nullptr;
    ui::SegmentedWidget *modes = nullptr;
    QListWidget *list = nullptr;
    QCheckBox *use = nullptr;
    QComboBox *codePages = nullptr;
    QSlider *slider = nullptr;
    QPushButton *setAll = nullptr;

    void open()
    {
        App.LastPrefsTbVar[0] = 3;
        window = std::make_unique<PreferencesWindow>();
        page = window->findChild<KeyboardDefaultsPage *>();
        modes = page->findChild<ui::SegmentedWidget *>(QStringLiteral("KbdSegmCtrl"));
        list = page->findChild<QListWidget *>(QStringLiteral("KbdLb"));
        use = page->findChild<QCheckBox *>(QStringLiteral("KbdCb"));
        codePages = page->findChild<QComboBox *>(QStringLiteral("KbdPopupMenu"));
        slider = page->findChild<QSlider *>(QStringLiteral("Slider1"));
        setAll = window->findChild<QPushButton *>(QStringLiteral("RestKbdLayoutBtn"));
    }
    void show()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void clickRow(const QString &text, int nth = 0)
    {
        const QList<QListWidgetItem *> rows = list->findItems(text, Qt::MatchExactly);
        QVERIFY(rows.size() > nth);
        list->scrollToItem(rows[nth]);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(rows[nth]).center());
    }
    void chooseCodePage(const QString &text)
    {
        const int index = codePages->findText(text);
        QVERIFY(index >= 0);
        codePages->setCurrentIndex(index);
        Q_EMIT codePages->activated(index);
    }
    void ok() { window->findChild<QPushButton *>(QStringLiteral("OKButton0"))->click(); }
    void cancel() { window->findChild<QPushButton *>(QStringLiteral("OKButton1"))->click(); }
};

} // namespace

class TestKeyboardDefaultsPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        launch();
        useVersion(74);
        storeGerman();
    }

    // What the page shows for stored values; opening stores nothing.
    void showsStoredValues_data()
    {
        QTest::addColumn<qint64>("vv");
        QTest::addColumn<qint64>("mode");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("segment"); // -1: none
        QTest::addColumn<bool>("autoOffered");
        QTest::addColumn<QString>("row"); // the default's row; empty: none
        QTest::addColumn<bool>("noted"); // the layout is said to be missing from the list
        QTest::addColumn<bool>("listEnabled");
        QTest::newRow("Auto, 0.74") << qint64(74) << qint64(0) << "Germany (Standard)" << 0 << true
                                    << "Germany (Standard)" << false << false;
        QTest::newRow("Auto, 0.72") << qint64(72) << qint64(0) << "Germany (Standard)" << 1 << false
                                    << "Germany (Standard)" << false << false;
        QTest::newRow("No layout, 0.70") << qint64(70) << qint64(1) << "gr" << 1 << false
                                         << "Germany (Standard)" << false << false;
        QTest::newRow("internal, 0.74") << qint64(74) << qint64(2) << "GR" << 2 << true
                                        << "Germany (Standard)" << false << true;
        QTest::newRow("mode 3, 0.72")
            << qint64(72) << qint64(3) << "Italy" << 1 << false << "Italy" << false << false;
        QTest::newRow("mode 3, 0.74")
            << qint64(74) << qint64(3) << "Italy" << 0 << true << "Italy" << false << false;
        QTest::newRow("mode 5, 0.74")
            << qint64(74) << qint64(5) << "Italy" << -1 << true << "Italy" << false << true;
        QTest::newRow("mode -1, 0.70")
            << qint64(70) << qint64(-1) << "Italy" << -1 << false << "Italy" << false << true;
        QTest::newRow("a longer list's layout, 0.70")
            << qint64(70) << qint64(2) << "Australia" << 2 << false << "" << true << true;
        QTest::newRow("uk is no code")
            << qint64(74) << qint64(2) << "uk" << 2 << true << "" << true << true;
        QTest::newRow("another language's name")
            << qint64(74) << qint64(2) << "Deutschland" << 2 << true << "" << true << true;
        QTest::newRow("empty") << qint64(74) << qint64(2) << "" << 2 << true << "" << false << true;
    }
    void showsStoredValues()
    {
        QFETCH(qint64, vv);
        QFETCH(qint64, mode);
        QFETCH(QString, layout);
        QFETCH(int, segment);
        QFETCH(bool, autoOffered);
        QFETCH(QString, row);
        QFETCH(bool, noted);
        QFETCH(bool, listEnabled);
        useVersion(vv);
        App.kbdStandard = layout;
        App.Games[0].KbdLayoutlistindex = mode;
        const GameSlot before = App.Games[0];
        OpenPage p;
        p.open();
        QCOMPARE(p.modes->selected(), segment);
        QCOMPARE(p.modes->segment(0)->isEnabled(), autoOffered);
        // A disabled list shows no row as chosen, nor one framed as current.
        const QList<QListWidgetItem *> selected = p.list->selectedItems();
        QCOMPARE(selected.isEmpty() ? QString() : selected.first()->text(),
                 listEnabled ? row : QString());
        if (!listEnabled || row.isEmpty())
            QCOMPARE(p.list->currentRow(), -1);
        QCOMPARE(!p.page->findChild<QLabel *>(QStringLiteral("KbdNoteLabel"))->isHidden(), noted);
        QCOMPARE(p.list->isEnabled(), listEnabled);
        QCOMPARE(p.use->isEnabled(), listEnabled);
        QCOMPARE(p.slider->isEnabled(), listEnabled);
        // Opening writes nothing: not the mode, not the version.
        QVERIFY(App.Games[0] == before);
        QCOMPARE(App.kbdStandard, layout);
        QCOMPARE(App.vv, vv);
        // OK without a change keeps every stored value, the unlisted layout too.
        p.ok();
        QCOMPARE(keyboardOf(App.Games[0]), keyboardOf(before));
        QCOMPARE(App.kbdStandard, layout);
    }

    // Each control changes its own working value and nothing else.
    void eachControlChangesItsOwnValue()
    {
        OpenPage p;
        p.open();
        p.show();
        const PreferencesValues start = p.page->values();
        QTest::mouseClick(p.modes->segment(1), Qt::LeftButton);
        PreferencesValues expected = start;
        expected.KbdLayoutlistindex = 1;
        QCOMPARE(p.page->values(), expected);
        QVERIFY(!p.list->isEnabled());
        QVERIFY(!p.codePages->isEnabled());

        QTest::mouseClick(p.modes->segment(2), Qt::LeftButton);
        expected.KbdLayoutlistindex = 2;
        QCOMPARE(p.page->values(), expected);
        QVERIFY(p.list->isEnabled());
        QVERIFY(p.codePages->isEnabled());

        QTest::mouseClick(p.use, Qt::LeftButton);
        expected.KbdUseCodepage = false;
        QCOMPARE(p.page->values(), expected);
        QVERIFY(!p.codePages->isEnabled());
        QTest::mouseClick(p.use, Qt::LeftButton);
        expected.KbdUseCodepage = true;

        p.chooseCodePage(QStringLiteral("437"));
        expected.KbdCodpageString = QStringLiteral("437");
        expected.KbdCodpage = 3;
        QCOMPARE(p.page->values(), expected);

        // Switzerland (French) offers 437 too: it stays, at its place there.
        p.clickRow(QStringLiteral("Switzerland (French)"));
        expected.kbdStandard = QStringLiteral("Switzerland (French)");
        expected.KbdLayoutNmbr = 38;
        expected.KbdCodpage = 2;
        QCOMPARE(p.page->values(), expected);
        QCOMPARE(p.codePages->currentText(), QStringLiteral("437"));
        QCOMPARE(p.window->findChild<QAction *>(QStringLiteral("PrefsToolitemKbd"))->isChecked(),
                 true);
        // Nothing reached App.
        QCOMPARE(App.kbdStandard, QStringLiteral("Germany (Standard)"));
        QCOMPARE(App.Games[0].KbdCodpageString, QStringLiteral("850"));
    }

    // The second English "Croatia" row keeps its own group.
    void eachCroatiaRowKeepsItsGroup()
    {
        useVersion(72);
        OpenPage p;
        p.open();
        p.show();
        p.clickRow(QStringLiteral("Croatia (hr)"));
        QCOMPARE(p.page->values().KbdLayoutNmbr, qint64(16));
        QCOMPARE(p.list->currentItem()->text(), QStringLiteral("Croatia (hr)"));
        p.clickRow(QStringLiteral("Croatia (yu)"));
        QCOMPARE(p.page->values().KbdLayoutNmbr, qint64(9));
        QCOMPARE(p.list->currentItem()->text(), QStringLiteral("Croatia (yu)"));
        // Shown as the language sorts them, the two rows of one name stand together.
        QCOMPARE(
            p.list->row(
                p.list->findItems(QStringLiteral("Croatia (yu)"), Qt::MatchExactly).first()),
            p.list->row(p.list->findItems(QStringLiteral("Croatia (hr)"), Qt::MatchExactly).first())
                + 1);
    }

    // A stored code page the emulator cannot load is shown as such and kept.
    void unavailableCodePageIsKept_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<qint64>("group");
        QTest::newRow("999") << "999" << qint64(15);
        QTest::newRow("row 7 beyond the rows, 859") << "859" << qint64(15);
        QTest::newRow("group 60") << "850" << qint64(60);
        QTest::newRow("group -1") << "850" << qint64(-1);
    }
    void unavailableCodePageIsKept()
    {
        QFETCH(QString, stored);
        QFETCH(qint64, group);
        App.kbdStandard = QStringLiteral("Atlantis");
        App.Games[0].KbdCodpageString = stored;
        App.Games[0].KbdCodpage = 7;
        App.Games[0].KbdLayoutNmbr = group;
        const GameSlot before = App.Games[0];
        OpenPage p;
        p.open();
        QCOMPARE(p.codePages->currentText(), stored);
        QVERIFY(
            !p.page->findChild<QLabel *>(QStringLiteral("KbdCdPgUnavailableLabel"))->isHidden());
        p.ok();
        QCOMPARE(keyboardOf(App.Games[0]), keyboardOf(before));
    }

    void cancelLeavesEverything()
    {
        QCOMPARE(data::writeStandardSettings().status, data::SettingsFileStatus::Done);
        const QByteArray file = mvtest::fileBytes(data::dosbPrefs80Path());
        const GameSlot before = App.Games[0];
        OpenPage p;
        p.open();
        p.show();
        QTest::mouseClick(p.modes->segment(0), Qt::LeftButton);
        p.clickRow(QStringLiteral("Italy"));
        p.chooseCodePage(QStringLiteral("437"));
        p.cancel();
        QCOMPARE(App.kbdStandard, QStringLiteral("Germany (Standard)"));
        QVERIFY(App.Games[0] == before);
        QCOMPARE(mvtest::fileBytes(data::dosbPrefs80Path()), file);
    }

    // OK writes the default, and into slot 0 only what the user changed.
    void okStoresWhatChanged()
    {
        useVersion(72);
        App.Games[0].kbdlayout = QStringLiteral("France");
        App.Games[0].KbdNoLayout = true;
        {
            OpenPage p;
            p.open();
            p.show();
            p.clickRow(QStringLiteral("Italy"));
            p.ok();
        }
        QCOMPARE(App.kbdStandard, QStringLiteral("Italy"));
        QCOMPARE(App.Games[0].kbdlayout, QStringLiteral("Italy"));
        QCOMPARE(App.Games[0].KbdLayoutNmbr, qint64(20));
        // Italy offers 850 too, at place 1.
        QCOMPARE(App.Games[0].KbdCodpageString, QStringLiteral("850"));
        QCOMPARE(App.Games[0].KbdCodpage, qint64(1));
        QCOMPARE(App.Games[0].KbdLayoutlistindex, qint64(2));
        QVERIFY(App.Games[0].KbdNoLayout);
        // Another window on another page: its OK writes no keyboard value.
        App.Games[0].kbdlayout = QStringLiteral("France");
        App.Games[0].KbdLayoutlistindex = 0; // shown as No layout under 0.72
        {
            OpenPage p;
            p.open();
            QCOMPARE(p.modes->selected(), 1);
            p.window->showPage(preferences::Page::ProgramSettings);
            p.ok();
        }
        QCOMPARE(App.Games[0].kbdlayout, QStringLiteral("France"));
        QCOMPARE(App.Games[0].KbdLayoutlistindex, qint64(0));
        {
            OpenPage p;
            p.open();
            p.show();
            QTest::mouseClick(p.modes->segment(1), Qt::LeftButton);
            p.ok();
        }
        QCOMPARE(App.Games[0].KbdLayoutlistindex, qint64(1));
        QCOMPARE(App.Games[0].kbdlayout, QStringLiteral("France"));
        QCOMPARE(App.kbdStandard, QStringLiteral("Italy"));
    }

    // The keyboard item is off under 0.65: a remembered keyboard page opens the first page.
    void noKeyboardPageUnder065()
    {
        useVersion(65);
        OpenPage p;
        p.open();
        QVERIFY(!p.window->findChild<QAction *>(QStringLiteral("PrefsToolitemKbd"))->isEnabled());
        QCOMPARE(p.window->page(), preferences::Page::EmulatorPaths);
        QVERIFY(p.setAll->isHidden());
    }

    void setAllButtonOnTheKeyboardPageOnly()
    {
        OpenPage p;
        p.open();
        p.show();
        QVERIFY(p.setAll->isVisible());
        p.window->findChild<QAction *>(QStringLiteral("PrefsToolitemMvSettings"))->trigger();
        QVERIFY(!p.setAll->isVisible());
        p.window->findChild<QAction *>(QStringLiteral("PrefsToolitemKbd"))->trigger();
        QVERIFY(p.setAll->isVisible());
    }

    // Six steps; the letters and the slider store the size at once; a stored size that is no
    // step shows 12 and stays stored until the user chooses one.
    void textSize_data()
    {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("16") << qint64(16) << 16;
        QTest::newRow("36") << qint64(36) << 36;
        QTest::newRow("0") << qint64(0) << 12;
        QTest::newRow("14") << qint64(14) << 12;
        QTest::newRow("1000") << qint64(1000) << 12;
    }
    void textSize()
    {
        QFETCH(qint64, stored);
        QFETCH(int, shown);
        App.ShTSize[1] = stored;
        App.ShTSize[0] = 18;
        OpenPage p;
        p.open();
        p.show();
        QCOMPARE(p.list->font().pointSize(), shown);
        QCOMPARE(App.ShTSize[1], stored);
        QWidget *bigger = p.page->findChild<QWidget *>(QStringLiteral("SizeCanvas1"));
        QWidget *smaller = p.page->findChild<QWidget *>(QStringLiteral("SizeCanvas0"));
        const QList<int> up = {12, 16, 18, 24, 30, 36, 36};
        int at = int(up.indexOf(shown));
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(bigger, Qt::LeftButton);
            at = std::min<int>(at + 1, 5);
            QCOMPARE(App.ShTSize[1], qint64(up[at]));
            QCOMPARE(p.list->font().pointSize(), up[at]);
            QCOMPARE(p.slider->value(), at);
        }
        QTest::mouseClick(smaller, Qt::LeftButton);
        QCOMPARE(App.ShTSize[1], qint64(up[at - 1]));
        // The other lists' size is another element.
        QCOMPARE(App.ShTSize[0], qint64(18));
        p.cancel();
        QCOMPARE(App.ShTSize[1], qint64(up[at - 1]));
    }

    // A name cut by the list's width shows in full as its tool tip, and only then.
    void toolTipOfACutName()
    {
        App.ShTSize[1] = 36;
        OpenPage p;
        p.open();
        p.show();
        const QString longName = QStringLiteral("Russian Federation (Standard layout)");
        QListWidgetItem *item = p.list->findItems(longName, Qt::MatchExactly).first();
        QCOMPARE(item->toolTip(), longName);
        QListWidgetItem *shortItem
            = p.list->findItems(QStringLiteral("Italy"), Qt::MatchExactly).first();
        QVERIFY(shortItem->toolTip().isEmpty());
        for (int i = 0; i < 5; ++i)
            QTest::mouseClick(p.page->findChild<QWidget *>(QStringLiteral("SizeCanvas0")),
                              Qt::LeftButton);
        p.list->setFixedWidth(900);
        QTRY_VERIFY2(item->toolTip().isEmpty(),
                     qPrintable(QString::number(p.list->viewport()->width()) + " "
                                + QString::number(p.list->font().pointSize())));
    }

    // "Set all games": Cancel changes nothing; OK writes every game at once, the window's
    // Cancel afterwards does not undo it, and the default for new games stays.
    void setAllGames()
    {
        App.NumberOfGames = 16;
        QVERIFY(data::sizeGameSlots());
        slotAt(16).GameHasBeenDeleted = true;
        slotAt(16).kbdlayout = QStringLiteral("France");
        for (const qint64 slot : {1, 14, 15})
            slotAt(slot).kbdlayout = QStringLiteral("USA (Standard)");
        App.GamesHasBeenSaved = true;
        OpenPage p;
        p.open();
        p.show();
        p.clickRow(QStringLiteral("Italy"));
        mvtest::RecordingSink sink;
        sink.answers << 1 << 0;
        p.setAll->click();
        QCOMPARE(sink.questions.size(), 1);
        // The user's games 14 and 15; the removed 16 and the built-in slots are not counted.
        QVERIFY2(sink.questions.first().startsWith(
                     QLatin1String("Set all 2 games to this keyboard layout?")),
                 qPrintable(sink.questions.first()));
        QCOMPARE(slotAt(14).kbdlayout, QStringLiteral("USA (Standard)"));
        QVERIFY(App.GamesHasBeenSaved);
        p.setAll->click();
        QCOMPARE(sink.messages, QStringList {"All games has been set to 'Italy'."});
        for (const qint64 slot : {0, 1, 13, 14, 15}) {
            QCOMPARE(slotAt(slot).kbdlayout, QStringLiteral("Italy"));
            QCOMPARE(slotAt(slot).KbdLayoutNmbr, qint64(20));
            QCOMPARE(slotAt(slot).KbdCodpageString, QStringLiteral("850"));
            QCOMPARE(slotAt(slot).KbdCodpage, qint64(1));
            QCOMPARE(slotAt(slot).KbdLayoutlistindex, qint64(2));
        }
        QCOMPARE(slotAt(16).kbdlayout, QStringLiteral("France"));
        QVERIFY(!App.GamesHasBeenSaved);
        QVERIFY(App.NowSaveToolbox);
        p.cancel();
        QCOMPARE(slotAt(14).kbdlayout, QStringLiteral("Italy"));
        QCOMPARE(App.kbdStandard, QStringLiteral("Germany (Standard)"));
    }

    // What the page set survives quit and restart; a game added afterwards gets the default.
    void survivesRestart()
    {
        {
            OpenPage p;
            p.open();
            p.show();
            p.clickRow(QStringLiteral("Switzerland (German)"));
            p.chooseCodePage(QStringLiteral("437"));
            QTest::mouseClick(p.modes->segment(0), Qt::LeftButton);
            p.ok();
        }
        launch();
        QCOMPARE(data::readPreferences().status, data::SettingsFileStatus::Done);
        QCOMPARE(data::readStandardSettings().status, data::SettingsFileStatus::Done);
        QCOMPARE(App.kbdStandard, QStringLiteral("Switzerland (German)"));
        const GameSlot &standard = App.Games[0];
        QCOMPARE(standard.kbdlayout, QStringLiteral("Switzerland (German)"));
        QCOMPARE(standard.KbdLayoutlistindex, qint64(0));
        QCOMPARE(standard.KbdLayoutNmbr, qint64(39));
        QVERIFY(standard.KbdUseCodepage);
        QCOMPARE(standard.KbdCodpageString, QStringLiteral("437"));
        QCOMPARE(standard.KbdCodpage, qint64(2));

        mvtest::RecordingSink sink;
        const qint64 slot = entries::reserveNewGameSlot();
        QVERIFY(slot >= core::kFirstUserGameSlot);
        slotAt(slot).GameTitle = QStringLiteral("Added later");
        entries::acceptNewGame(slot);
        QCOMPARE(slotAt(slot).kbdlayout, QStringLiteral("Switzerland (German)"));
    }
};

MV_TEST_MAIN(TestKeyboardDefaultsPage)
#include "tst_keyboarddefaultspage.moc"
