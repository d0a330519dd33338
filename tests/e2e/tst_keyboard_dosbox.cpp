// The keyboard page to the real DOSBox: games set on the page to "Auto", "No layout" and "DOSBox
// internal" with "Germany (Standard)" and code page 850 (chosen in the code-page sheet), with the
// symbol keys on or off and one with a key-mapper folder named with a blank and a "ü", are run as
// a double click runs them, side by side. DOSBox 0.74-3 takes each written value: its own
// "config -writeconf" gives it back, nothing is complained about, and for gr "keyb" reports the
// code page loaded for the layout.

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "common/FactsFixtures.h"
#include "common/FileDialogs.h"
#include "common/MovedPlaces.h"
#include "common/RealDosbox.h"
#include "common/RecordingSink.h"
#include "common/RunWaits.h"
#include "common/TestMain.h"
#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppSupportFolders.h"
#include "core/NumericVersion.h"
#include "data/ArraySizing.h"
#include "data/Defaults.h"
#include "e2e/LibraryFixture.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/RunGame.h"
#include "mainwindow/PageHostWidget.h"
#include "platform/ModifierKeys.h"
#include "settings/keyboard/CodePageSheet.h"
#include "settings/keyboard/KeyMapperSheet.h"
#include "settings/keyboard/KeyboardLayouts.h"
#include "settings/keyboard/KeyboardOptionsSheet.h"
#include "ui/GamePage.h"
#include "ui/SegmentedWidget.h"

using namespace mvtest;

namespace {

struct Case
{
    QString title;
    int segment;
    QString layoutRow; // chosen in the list; empty for none
    QString codePage; // chosen in the code-page sheet; empty for none
    QString written; // keyboardlayout= in the configuration and as DOSBox reports it
    QString keybReports; // part of what "keyb" says in the game; empty: not looked at
    bool symbolKeys; // set in the other-keyboard-options sheet
    QString mapperFolder; // chosen in the key-mapper sheet, below the home folder; empty: none
};

const QList<Case> &cases()
{
    static const QList<Case> all = {
        {QStringLiteral("Auto Layout"),
         0,
         {},
         {},
         QStringLiteral("auto"),
         {},
         false,
         QStringLiteral("Key maps ü")},
        {QStringLiteral("No Layout"), 1, {}, {}, QStringLiteral("none"), {}, true, {}},
        // With a code page the layout comes with the keyb line alone: 0.74-3 crashes as it quits
        // when keyb replaces a layout its setting loaded.
        {QStringLiteral("German Layout"),
         2,
         QStringLiteral("Germany (Standard)"),
         QStringLiteral("850"),
         QStringLiteral("none"),
         QStringLiteral("Codepage 850 has been loaded for layout gr"),
         true,
         {}},
    };
    return all;
}

QString gameFolder(int index)
{
    return homePath() + QStringLiteral("/Games/KBD") + QString::number(index);
}

} // namespace

class TestKeyboardDosbox : public QObject
{
    Q_OBJECT

    std::unique_ptr<RecordingSink> m_sink;

    void makeGame(qint64 slot, int index, const Case &c)
    {
        data::applyStandardSettings(slot);
        GameSlot &g = slotAt(slot);
        g.GameTitle = c.title;
        g.ProfilShortname = QStringLiteral("KbdGame") + QString::number(index);
        // Set up otherwise before the page changes it.
        g.KbdLayoutlistindex = c.segment == 2 ? 1 : 2;
        g.kbdlayout = QStringLiteral("USA (Standard)");
        g.DrivesMntType[1] = 1;
        g.MntFldrOrFileAsDriveC = 0;
        g.Mntnumber = 0;
        g.ImgBoot = QStringLiteral("n");
        g.GameExefile = QStringLiteral("GAME.BAT");
        const QString folder = gameFolder(index);
        const QString relative = QStringLiteral("Games/KBD") + QString::number(index);
        QVERIFY(writeFile(folder + QStringLiteral("/GAME.BAT"),
                          library::gameProgram("keyb>> MARKER.TXT\r\n"
                                               "config -get \"dos keyboardlayout\"> KL.TXT\r\n"
                                               "config -get \"sdl usescancodes\"> SC.TXT\r\n"
                                               "config -get \"sdl mapperfile\"> MF.TXT\r\n")));
        g.PathToGameFldr = QStringLiteral("~/") + relative + QLatin1Char('/');
        g.Drivepathes[1] = QStringLiteral("~/") + relative;
        g.MntMinPath = g.Drivepathes[1];
    }

    // What the user does on the keyboard page and its code-page sheet.
    void setOnThePage(qint64 slot, const Case &c)
    {
        QWidget window;
        std::unique_ptr<ui::GamePage> page(
            mainwindow::createShellPage(mainwindow::ShellPage::Keyboard, &window));
        page->setParent(&window);
        window.resize(600, 700);
        window.show();
        page->showSlot(slot, core::currentEmulatorFacts());
        auto *modes = page->findChild<ui::SegmentedWidget *>(QStringLiteral("KbdSegmCtrl"));
        QTest::mouseClick(modes->segment(c.segment), Qt::LeftButton);
        if (!c.layoutRow.isEmpty()) {
            auto *list = page->findChild<QListWidget *>(QStringLiteral("KbdLb"));
            const QList<QListWidgetItem *> rows = list->findItems(c.layoutRow, Qt::MatchExactly);
            QVERIFY(!rows.isEmpty());
            list->scrollToItem(rows.first());
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(rows.first()).center());
        }
        if (!c.codePage.isEmpty()) {
            QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("KbdPushBtn0")),
                              Qt::LeftButton);
            auto *sheet = window.findChild<settings::CodePageSheet *>();
            QVERIFY(sheet);
            auto *pages = sheet->findChild<QComboBox *>(QStringLiteral("KbdPopupMenu"));
            pages->setCurrentIndex(pages->findText(c.codePage));
            auto *use = sheet->findChild<QCheckBox *>(QStringLiteral("KbdCb"));
            if (!use->isChecked())
                QTest::mouseClick(use, Qt::LeftButton);
            sheet->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        }
        auto *optionsButton = page->findChild<QPushButton *>(QStringLiteral("KbdPushBtn1"));
        QTest::mouseClick(optionsButton, Qt::LeftButton);
        auto *options = window.findChild<settings::KeyboardOptionsSheet *>();
        QVERIFY(options);
        options->findChild<QCheckBox *>(QStringLiteral("KeybOptionsCheckBox"))
            ->setChecked(c.symbolKeys);
        options->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        if (!c.mapperFolder.isEmpty()) {
            QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("KbdPushBtn2")),
                              Qt::LeftButton);
            auto *mapper = window.findChild<settings::KeyMapperSheet *>();
            QVERIFY(mapper);
            const QString folder = homePath() + QLatin1Char('/') + c.mapperFolder;
            QVERIFY(QDir().mkpath(folder));
            mvtest::FileDialogAnswers dialogs;
            dialogs.answer(folder);
            mapper->findChild<QRadioButton *>(QStringLiteral("KbdMapperRadio1"))->click();
            mapper->findChild<QPushButton *>(QStringLiteral("KeymapperPathBtn"))->click();
            QCOMPARE(dialogs.titles.size(), 1);
            mapper->findChild<QLineEdit *>(QStringLiteral("Keymapperfield1"))
                ->setText(QStringLiteral("keys.map"));
            mapper->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        }
        page.release(); // the window owns it
    }

private Q_SLOTS:
    void initTestCase()
    {
        MV_REQUIRE_DOSBOX();
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
        platform::setOptionKeyForTesting(false);
        // The old sink goes first: it puts back the one it replaced when it is destroyed.
        m_sink.reset();
        m_sink = std::make_unique<RecordingSink>();
    }

    void cleanupTestCase()
    {
        mvtest::quitRunningEmulators();
        emulator::Runs::instance().clear();
        m_sink.reset();
        platform::setOptionKeyForTesting(std::nullopt);
    }

    void pageSettingsReachDosbox()
    {
        resetAppForTesting();
        QVERIFY(core::prepareDataFolders());
        QVERIFY(data::sizeGameSlots());
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        App.PathToDosbox = realDosbox();
        App.dosboxversion[1] = QStringLiteral("74");
        App.DosbVersionLatest = 74;
        core::updateNumericVersion();
        data::applyStandardSettings(0);
        App.QuitDbwhengquits = true;
        App.CurrentSelList = core::LeftBarList::UsersGames;
        App.NumberOfGames = core::kFirstUserGameSlot + cases().size() - 1;
        QVERIFY(data::growForNumberOfGames());

        // A run object goes once its run has ended: what it leaves is kept as it ends.
        struct Result
        {
            bool ended = false;
            QString output;
        };
        QList<Result> results(cases().size());
        for (int i = 0; i < cases().size(); ++i) {
            const qint64 slot = core::kFirstUserGameSlot + i;
            makeGame(slot, i, cases()[i]);
            setOnThePage(slot, cases()[i]);
            QVERIFY(!QTest::currentTestFailed());
            App.CurrentSelGame = slot;
            App.csg = slot;
            emulator::EmulatorRun *run = emulator::runGame(
                emulator::RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
            QVERIFY2(run, qPrintable(cases()[i].title + m_sink->messages.join('\n')));
            connect(run, &emulator::EmulatorRun::ended, this, [&results, i, run] {
                results[i].ended = true;
                results[i].output = run->output();
            });
            if (run->hasEnded())
                results[i] = {true, run->output()};
        }
        const GameSlot &german = slotAt(core::kFirstUserGameSlot + 2);
        QCOMPARE(german.kbdlayout, QStringLiteral("Germany (Standard)"));
        QCOMPARE(german.KbdLayoutNmbr, qint64(15));
        QCOMPARE(german.KbdCodpageString, QStringLiteral("850"));
        QVERIFY(german.KbdUseCodepage);
        QCOMPARE(slotAt(core::kFirstUserGameSlot).kbdlayout, QStringLiteral("USA (Standard)"));
        QCOMPARE(slotAt(core::kFirstUserGameSlot).PathToMapper, QStringLiteral("~/Key maps ü"));
        QVERIFY(!slotAt(core::kFirstUserGameSlot).UseScanCodes);
        QCOMPARE(App.MapperfileNameStr, QStringLiteral("keys.map"));

        const auto allEnded = [&results] {
            return std::all_of(results.cbegin(), results.cend(),
                               [](const Result &r) { return r.ended; });
        };
        QTRY_VERIFY_WITH_TIMEOUT(allEnded(), 60000);
        for (int i = 0; i < results.size(); ++i) {
            const Case &c = cases()[i];
            const QStringList complaints = dosboxComplaints(results[i].output);
            QVERIFY2(complaints.isEmpty(),
                     qPrintable(c.title + ": " + complaints.join(QLatin1Char(10))));
            // The settings in effect as the game's program reads them (secure mode, on before it
            // starts, keeps "config -writeconf" from writing a file).
            const auto setting = [i](const char *file) {
                // DOS writes the bytes it was given: a UTF-8 path stays UTF-8.
                return QString::fromUtf8(library::readDosFile(gameFolder(i) + QLatin1Char('/')
                                                              + QLatin1String(file))
                                             .toLatin1())
                    .trimmed();
            };
            const QString reported = QStringLiteral("\nkeyboardlayout=") + setting("KL.TXT")
                + QStringLiteral("\nusescancodes=") + setting("SC.TXT")
                + QStringLiteral("\nmapperfile=") + setting("MF.TXT") + u'\n';
            QVERIFY2(reported.contains(QStringLiteral("\nkeyboardlayout=") + c.written + '\n'),
                     qPrintable(c.title + ": " + reported));
            const QString marker
                = library::readDosFile(gameFolder(i) + QStringLiteral("/MARKER.TXT"));
            QVERIFY2(marker.contains(QStringLiteral("RAN")), qPrintable(c.title));
            QVERIFY2(reported.contains(QStringLiteral("\nusescancodes=")
                                       + (c.symbolKeys ? "true" : "false") + '\n'),
                     qPrintable(c.title));
            if (!c.mapperFolder.isEmpty())
                QVERIFY2(mvtest::isRunsPlaceOf(setting("MF.TXT"),
                                               homePath() + QLatin1Char('/') + c.mapperFolder,
                                               QStringLiteral("/keys.map")),
                         qPrintable(c.title + ": " + reported));
            if (!c.keybReports.isEmpty())
                QVERIFY2(marker.contains(c.keybReports), qPrintable(c.title + ": " + marker));
        }
    }

    // Every code page the code-page sheet offers under 0.74 for a layout of the full list loads
    // with that layout on 0.74-3, as the written "keyb" line asks. One run per layout code with
    // all its code pages, eight runs side by side.
    void everyOfferedCodePageLoads()
    {
        QMap<QString, QList<qint64>> pagesOfCode;
        const EmulatorFacts facts = mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74);
        const QStringList names = settings::keyboardLayoutNames(74);
        const QList<settings::KeyboardLayoutRow> rows = settings::keyboardLayoutRows(74);
        for (qsizetype r = 0; r < names.size(); ++r) {
            const QString &name = names[r];
            // Each row with its own group, as a click on it stores.
            const qint64 group = settings::keyboardLayoutGroupOfKey(rows[r].key).value();
            const QString code = settings::keyboardLayoutCodeInList(name, 74, group);
            const settings::CodePageOffer offer = settings::codePageOffer(group, code, {}, facts);
            QVERIFY2(!offer.offered.isEmpty(), qPrintable(name));
            for (const qint64 page : offer.offered) {
                if (!pagesOfCode[code].contains(page))
                    pagesOfCode[code] << page;
            }
        }
        // 61 codes: of the two English "Croatia" rows one gives hr, the other the Yugoslav code yu
        // that Bosnia's and Slovenia's rows give too.
        QCOMPARE(pagesOfCode.size(), 61);
        QCOMPARE(pagesOfCode.value(QStringLiteral("gr")),
                 (QList<qint64> {858, 850, 437, 852, 853}));
        QCOMPARE(pagesOfCode.value(QStringLiteral("sf")), (QList<qint64> {858, 850, 437}));

        std::vector<std::unique_ptr<mvtest::SideBySideRun>> runs;
        const QString root = homePath() + QStringLiteral("/CodePages");
        for (auto it = pagesOfCode.cbegin(); it != pagesOfCode.cend(); ++it) {
            auto run = std::make_unique<mvtest::SideBySideRun>();
            run->code = it.key();
            run->folder = root + QLatin1Char('/') + it.key();
            QVERIFY(QDir().mkpath(run->folder));
            QString conf = QStringLiteral("[dos]\nkeyboardlayout=") + it.key()
                + QStringLiteral("\n[autoexec]\nmount c \"") + run->folder
                + QStringLiteral("\"\nc:\n");
            for (const qint64 page : it.value())
                conf += QStringLiteral("keyb %1 %2>> KEYB.TXT\n").arg(it.key()).arg(page);
            conf += QStringLiteral("exit\n");
            const QString path = run->folder + QStringLiteral("/run.conf");
            QVERIFY(writeFile(path, conf.toUtf8()));
            run->prepare({QStringLiteral("-conf"), path});
            runs.push_back(std::move(run));
        }
        mvtest::runSideBySide(runs);
        if (QTest::currentTestFailed())
            return;
        for (const auto &run : runs) {
            const QString said = library::readDosFile(run->folder + QStringLiteral("/KEYB.TXT"));
            for (const qint64 page : pagesOfCode.value(run->code)) {
                // keyb says it one way when the code page changes, the other when it stays.
                const QString changed = QStringLiteral("Codepage %1 has been loaded for layout %2")
                                            .arg(page)
                                            .arg(run->code);
                const QString kept = QStringLiteral("Keyboard layout %2 loaded for codepage %1")
                                         .arg(page)
                                         .arg(run->code);
                QVERIFY2(said.contains(changed, Qt::CaseInsensitive)
                             || said.contains(kept, Qt::CaseInsensitive),
                         qPrintable(run->code + QStringLiteral(" ") + QString::number(page)
                                    + QStringLiteral(": ") + said));
            }
        }
    }
};

MV_TEST_MAIN(TestKeyboardDosbox)
#include "tst_keyboard_dosbox.moc"
