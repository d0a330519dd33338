// The preferences window: each page loads from App, edits only the working copy, OK applies it,
// Cancel, Esc and the close button apply nothing, and what OK applied survives a restart through
// the real preferences files.

#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSlider>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "common/FileDialogs.h"
#include "common/OffscreenScreen.h"
#include "common/OneTranslation.h"
#include "common/RecordingSink.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppSupportFolders.h"
#include "core/ButtonTexts.h"
#include "core/MorvalinthTexts.h"
#include "data/ArraySizing.h"
#include "data/PreferencesFile.h"
#include "data/RepairState.h"
#include "data/StandardSettingsFile.h"
#include "emulator/CommandLine.h"
#include "emulator/EmulatorCheckTexts.h"
#include "emulator/EmulatorRun.h"
#include "emulator/VersionQuery.h"
#include "platform/SpecialFolders.h"
#include "platform/StoredPaths.h"
#include "preferences/BaseDriveCPage.h"
#include "preferences/EmulatorExamination.h"
#include "preferences/EmulatorOptionsPage.h"
#include "preferences/EmulatorPathsPage.h"
#include "preferences/PreferencesTexts.h"
#include "preferences/PreferencesWindow.h"
#include "preferences/RemoveLanguageFileDialog.h"
#include "ui/WindowFit.h"

using namespace preferences;

namespace {

// Puts App back to its start state for a test. Sizing comes after the reset because storeSettings
// writes to Games[0] straight afterwards, and that slot has to exist by then. It resets what is in
// memory and leaves the files in the home folder alone; survivesRestart relies on this and calls
// it a second time as the restart.
void launch()
{
    resetAppForTesting();
    data::resetRepairStateForTesting();
    QVERIFY(core::prepareDataFolders());
    QVERIFY(data::sizeGameSlots());
}

// Settings that differ from the defaults wherever they can.
void storeSettings()
{
    // The current variant decides which path the emulator field shows: with Staging it is
    // PathToStaging, so PathToDosbox below stands for a path of an emulator that is not in use and
    // must come through untouched.
    App.CurrentDOSbName = core::EmulatorVariant::Staging;
    App.PathToStaging = QStringLiteral("/nowhere/dosbox-staging");
    App.PathToDosbox = QStringLiteral("/nowhere/dosbox");
    App.UseLanguageFile = true;
    App.PathToLang = QStringLiteral("/nowhere/de.lng");
    App.QuitDbwhengquits = true;
    // Off here while CloseConsoleWndw below is on: that pair gives a check box that is checked and
    // disabled at once, which pagesLoadFromApp looks for.
    App.AddTerminalLayer[0] = false;
    App.CloseConsoleWndw = true;
    App.Securemode = false;
    App.mvminimize = true;
    // Y: and a delay of 2 are both values the window accepts, so they load as they are;
    // normalisesStoredValues covers those it replaces.
    App.MountToolboxasdrive = QStringLiteral("Y:");
    App.RunDelay = 2;
    App.PathToimages = QStringLiteral("/nowhere/images");
    // Index 1 of slot 0 is the base drive C. Its folder and its overlay are the two fields of
    // BaseDriveCPage, which chooseFolder addresses as 0 and 1.
    App.Games[0].Drivepathes[1] = QStringLiteral("/nowhere/c");
    App.Games[0].DrivesOverlay[1] = QStringLiteral("/nowhere/overlay");
}

// Finds a control in two steps, first the page and then the name within it, because object names
// repeat between pages: PrefsEditfield0 is the emulator's path on EmulatorPathsPage and the drive
// C folder on BaseDriveCPage. A search from the window could return either. The result is null
// when the page, the name or the type T does not match, and most callers use it without a check,
// so a renamed control ends the run at that call.
template<class T> T *child(QWidget *window, const char *page, const char *name)
{
    auto *pageWidget = window->findChild<QWidget *>(QLatin1String(page));
    return pageWidget ? pageWidget->findChild<T *>(QLatin1String(name)) : nullptr;
}

// A fake emulator script that answers `-version` as `answer`.
QString fakeEmulator(const QString &folder, const QString &name, const QString &answer)
{
    // Opening for writing empties a file already there, so a second call with the same folder and
    // name replaces the earlier script.
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // The script prints the same line whatever arguments it gets. The answer stands between single
    // quotes in the shell, so it must not contain a single quote itself.
    file.write("#!/bin/sh\necho '" + answer.toUtf8() + "'\n");
    // Closing writes out what QFile still buffers; the script has to be complete on disk before
    // anything runs it.
    file.close();
    // A newly written file has no execute permission, and without it the system would not start
    // the script.
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return path;
}

// The Preferences window opened on its keyboard page at the lists' text size `textSize` and
// shown, with its screen's resolution the test may change; `pages` is null where it did not
// show. The screen comes back to its own resolution, then the window closes, as this goes.
struct KeyboardPageShown
{
    // The text size goes into App before the window opens, since the page takes it from there
    // while loading. Callers must check `pages` before going on: if the window is not exposed in
    // time, the constructor returns early and both `pages` and `screen` stay null.
    explicit KeyboardPageShown(qint64 textSize)
    {
        App.ShTSize[1] = textSize;
        window = openPreferencesWindow(nullptr, Page::Keyboard);
        if (!QTest::qWaitForWindowExposed(window))
            return;
        // Lets the events posted by showing the window run, so that the sizes a test measures next
        // are those of a finished layout.
        QCoreApplication::processEvents();
        pages = window->findChild<QStackedWidget *>();
        screen = std::make_unique<mvtest::ScreenGeometryOver>(window->screen());
    }
    // Works after the early return too, as resetting an empty unique_ptr does nothing. The screen
    // is restored first, while the window it was taken from still exists; the wait then gives the
    // event loop a turn to finish what closing the window posted before the next test opens its
    // own.
    ~KeyboardPageShown()
    {
        screen.reset();
        window->reject();
        QTest::qWait(0);
    }
    // The destructor closes the window, so two objects holding the same window would close it
    // twice.
    KeyboardPageShown(const KeyboardPageShown &) = delete;
    KeyboardPageShown &operator=(const KeyboardPageShown &) = delete;

    // A plain pointer: this struct closes the window through reject() and does not delete it.
    PreferencesWindow *window = nullptr;
    QStackedWidget *pages = nullptr;
    std::unique_ptr<mvtest::ScreenGeometryOver> screen;
};

} // namespace

// Qt Test runs each private slot as a test, except init and the slots ending in _data. A _data
// slot supplies the rows for the test of the same name, and the test runs once per row, fetching
// the columns by their names, so names and types in addColumn and QFETCH must agree.
class TestPreferencesWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and before each row of a test with data, so every row starts from the
    // stored settings and may change App freely without putting anything back.
    void init()
    {
        launch();
        storeSettings();
        // Many tests write their script under the same path with another answer, such as the rows
        // of examinesEmulators. An answer remembered for that path from an earlier row would stand
        // in for the new script's.
        emulator::clearVersionQueryCacheForTesting();
    }

    // The rows pair a stored value with the one the window must show. An unknown letter becomes
    // T:, a known one in lower case is raised (y: to Y:), a delay outside the list becomes 3, and
    // a page number outside the pages becomes 0. Values in range, such as T:, 5 and 2, come
    // through as they are.
    void normalisesStoredValues_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<qint64>("delay");
        QTest::addColumn<qint64>("page");
        QTest::addColumn<QString>("wantedLetter");
        QTest::addColumn<qint64>("wantedDelay");
        QTest::addColumn<qint64>("wantedPage");
        QTest::newRow("empty, 0, 0")
            << "" << qint64(0) << qint64(0) << "T:" << qint64(3) << qint64(0);
        QTest::newRow("X:, 7, 9") << "X:" << qint64(7) << qint64(9) << "T:" << qint64(3)
                                  << qint64(0);
        QTest::newRow("y:, -1, 4")
            << "y:" << qint64(-1) << qint64(4) << "Y:" << qint64(3) << qint64(4);
        QTest::newRow("T:, 5, 2") << "T:" << qint64(5) << qint64(2) << "T:" << qint64(5)
                                  << qint64(2);
        QTest::newRow("Y:, 1, -1")
            << "Y:" << qint64(1) << qint64(-1) << "Y:" << qint64(1) << qint64(0);
    }
    void normalisesStoredValues()
    {
        QFETCH(QString, letter);
        QFETCH(qint64, delay);
        QFETCH(qint64, page);
        QFETCH(QString, wantedLetter);
        QFETCH(qint64, wantedDelay);
        QFETCH(qint64, wantedPage);
        App.MountToolboxasdrive = letter;
        App.RunDelay = delay;
        // A window opened without being told a page takes it from here: 4 opens page 4, while 9
        // and -1 both open page 0.
        App.LastPrefsTbVar[0] = page;
        PreferencesWindow window;
        QCOMPARE(static_cast<qint64>(window.page()), wantedPage);
        auto *letterPopup = child<QComboBox>(&window, "ProgramSettingsPage", "PrefsPopupMenu1");
        auto *delayPopup = child<QComboBox>(&window, "ProgramSettingsPage", "PrefsPopupMenu2");
        QCOMPARE(letterPopup->currentText(), wantedLetter);
        // The delay is compared by the row's data and not by its text, so the wording of the list
        // may change without touching this test.
        QCOMPARE(delayPopup->currentData().toLongLong(), wantedDelay);
        // Opening stores nothing.
        QCOMPARE(App.MountToolboxasdrive, letter);
        QCOMPARE(App.RunDelay, delay);
    }

    // Checks the way from App into the controls, with the values of storeSettings. Since those
    // differ from the defaults where they can, a control that was not loaded shows up as a wrong
    // value.
    void pagesLoadFromApp()
    {
        PreferencesWindow window;
        // The field shows the path of the current variant, Staging, and not PathToDosbox, which is
        // set as well.
        QCOMPARE(child<QLineEdit>(&window, "EmulatorPathsPage", "PrefsEditfield0")->text(),
                 QStringLiteral("/nowhere/dosbox-staging"));
        QCOMPARE(child<QLineEdit>(&window, "EmulatorPathsPage", "PrefsEditfield1")->text(),
                 QStringLiteral("/nowhere/images"));
        QCOMPARE(child<QLineEdit>(&window, "EmulatorOptionsPage", "PrefsEditfield2")->text(),
                 QStringLiteral("/nowhere/de.lng"));
        QVERIFY(child<QCheckBox>(&window, "EmulatorOptionsPage", "PrefCheckbox0")->isChecked());
        QVERIFY(child<QCheckBox>(&window, "EmulatorOptionsPage", "PrefCheckbox1")->isChecked());
        QVERIFY(!child<QCheckBox>(&window, "EmulatorOptionsPage", "PrefCheckbox2")->isChecked());
        auto *closeConsole = child<QCheckBox>(&window, "EmulatorOptionsPage", "PrefCheckbox4");
        QVERIFY(closeConsole->isChecked());
        // Box 4 depends on box 2, which is unchecked here: it still shows the stored true, but
        // cannot be clicked until box 2 is on.
        QVERIFY(!closeConsole->isEnabled());
        QVERIFY(child<QCheckBox>(&window, "ProgramSettingsPage", "PrefCheckbox3")->isChecked());
        QCOMPARE(child<QLineEdit>(&window, "BaseDriveCPage", "PrefsEditfield0")->text(),
                 QStringLiteral("/nowhere/c"));
        QCOMPARE(child<QLineEdit>(&window, "BaseDriveCPage", "PrefsEditfield1")->text(),
                 QStringLiteral("/nowhere/overlay"));
        // A removed emulator is named as such, and its path is kept until the user changes it.
        QCOMPARE(child<QLabel>(&window, "EmulatorPathsPage", "PrefsSubtext3")->text(),
                 emulator::PrevSelDbnotfndText());
        QVERIFY(window.findChild<QAction *>(QStringLiteral("PrefsToolitemKbd"))->isEnabled());
    }

    // Each way of closing without OK leaves App as it was.
    void closingWithoutOkAppliesNothing_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("close button") << 2;
    }
    // Changes controls on three pages, closes the window in the row's way and compares App with a
    // copy taken before. The edits must be real ones for this to prove anything, so each clicked
    // box and the letter list leave their stored value.
    void closingWithoutOkAppliesNothing()
    {
        QFETCH(int, how);
        // Taken before the window is built, so that a change made by merely opening it would be
        // caught as well.
        const PreferencesValues before = loadPreferencesValues();
        const QString dosboxBefore = App.PathToDosbox;
        PreferencesWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        child<QCheckBox>(&window, "EmulatorOptionsPage", "PrefCheckbox1")->click();
        child<QCheckBox>(&window, "EmulatorOptionsPage", "PrefsSecureCheckbox")->click();
        child<QCheckBox>(&window, "ProgramSettingsPage", "PrefCheckbox3")->click();
        auto *letter = child<QComboBox>(&window, "ProgramSettingsPage", "PrefsPopupMenu1");
        // Row 0 is T:, while the stored letter is Y:, so this is a true change.
        letter->setCurrentIndex(0);
        mvtest::RecordingSink sink;
        // The answer is the position of the button in the question: 0 is Remove, 1 is Cancel. It
        // has to be queued before the click, because the question is asked and answered inside the
        // click.
        sink.answers << 0;
        child<QToolButton>(&window, "BaseDriveCPage", "EjectCanvas0")->click();
        // Shows that the working copy did change; without this the comparisons below would pass
        // even if the eject had done nothing.
        QVERIFY(child<QLineEdit>(&window, "BaseDriveCPage", "PrefsEditfield0")->text().isEmpty());
        if (how == 0)
            window.findChild<QPushButton *>(QStringLiteral("OKButton1"))->click();
        else if (how == 1)
            QTest::keyClick(&window, Qt::Key_Escape);
        else
            window.close();
        QVERIFY(!window.isVisible());
        QCOMPARE(loadPreferencesValues(), before);
        // The path of an emulator that is not the current one, compared on its own.
        QCOMPARE(App.PathToDosbox, dosboxBefore);
        QCOMPARE(App.Games[0].Drivepathes[1], QStringLiteral("/nowhere/c"));
    }

    // Each eject of the Preferences removes what its field holds, and asks by that verb: the
    // answer is "Remove", as every removal of the program answers, never "OK".
    void ejectQuestionsAnswerByTheirVerb_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("question");
        QTest::newRow("the emulator") << "EmulatorPathsPage"
                                      << "EjectCanvas0"
                                      << "Remove DOSBox from this entry?";
        QTest::newRow("the images folder") << "EmulatorPathsPage"
                                           << "EjectCanvas1"
                                           << "Remove this folder from the settings?";
        QTest::newRow("a base drive C folder") << "BaseDriveCPage"
                                               << "EjectCanvas1"
                                               << "Remove this folder from the settings?";
    }
    void ejectQuestionsAnswerByTheirVerb()
    {
        QFETCH(QString, page);
        QFETCH(QString, button);
        QFETCH(QString, question);
        PreferencesWindow window;
        mvtest::RecordingSink sink;
        // Answers with the second button, Cancel: this test is about the wording of the question
        // and its buttons, and removes nothing.
        sink.answers << 1;
        auto *eject = window.findChild<QWidget *>(page)->findChild<QToolButton *>(button);
        QVERIFY(eject);
        // click() does nothing on a disabled button, and then no question would be asked. Enabling
        // it here makes the row independent of whether the page offers the removal for the stored
        // value.
        eject->setEnabled(true);
        eject->click();
        // Exactly one question, checked before first() is used below, which needs a list that is
        // not empty.
        QCOMPARE(sink.offered.size(), 1);
        // Compared by its beginning, so that further text after the question does not fail the
        // row.
        QVERIFY2(sink.questions.first().startsWith(question), qPrintable(sink.questions.first()));
        QCOMPARE(sink.offered.first(), QStringList({core::RemoveButtonText(), core::CancelText()}));
    }

    // Moves every control away from its stored value, presses OK and reads App. Each expected
    // value below is therefore the opposite of, or different from, the one in storeSettings, apart
    // from the language file's path, which must stay.
    void okAppliesEveryControl()
    {
        PreferencesWindow window;
        child<QCheckBox>(&window, "EmulatorOptionsPage", "PrefCheckbox0")->click();
        child<QCheckBox>(&window, "EmulatorOptionsPage", "PrefCheckbox1")->click();
        // Has to come before box 4: that one is disabled while this box is unchecked, and click()
        // on a disabled box changes nothing, which would leave CloseConsoleWndw true.
        child<QCheckBox>(&window, "EmulatorOptionsPage", "PrefCheckbox2")->click();
        child<QCheckBox>(&window, "EmulatorOptionsPage", "PrefCheckbox4")->click();
        child<QCheckBox>(&window, "EmulatorOptionsPage", "PrefsSecureCheckbox")->click();
        child<QCheckBox>(&window, "ProgramSettingsPage", "PrefCheckbox3")->click();
        child<QComboBox>(&window, "ProgramSettingsPage", "PrefsPopupMenu1")->setCurrentIndex(0);
        // Row 0 of this list is a delay of 5, as the check below shows; row 4, used in
        // survivesRestart, is a delay of 1.
        child<QComboBox>(&window, "ProgramSettingsPage", "PrefsPopupMenu2")->setCurrentIndex(0);
        mvtest::RecordingSink sink;
        // One answer for each of the two ejects that follow, both for Remove: the images folder
        // first, then the overlay of drive C.
        sink.answers << 0 << 0;
        child<QToolButton>(&window, "EmulatorPathsPage", "EjectCanvas1")->click();
        child<QToolButton>(&window, "BaseDriveCPage", "EjectCanvas1")->click();
        const QString folder = mvtest::homePath() + QStringLiteral("/base c");
        // The folder is created first, so that what chooseFolder gets is a real folder with a
        // space in its name.
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(window.findChild<BaseDriveCPage *>()->chooseFolder(0, folder));
        window.findChild<QPushButton *>(QStringLiteral("OKButton0"))->click();

        QVERIFY(!App.UseLanguageFile);
        QVERIFY(!App.QuitDbwhengquits);
        QVERIFY(App.AddTerminalLayer[0]);
        QVERIFY(!App.CloseConsoleWndw);
        QVERIFY(App.Securemode);
        QVERIFY(!App.mvminimize);
        QCOMPARE(App.MountToolboxasdrive, QStringLiteral("T:"));
        QCOMPARE(App.RunDelay, qint64(5));
        QVERIFY(App.PathToimages.isEmpty());
        // A path inside the home folder is stored with ~ in its place, so "/base c" under the home
        // folder becomes "~/base c". The name of the drive is the last part of that path, "base
        // c".
        QCOMPARE(App.Games[0].Drivepathes[1], QStringLiteral("~/base c"));
        QVERIFY(App.Games[0].DrivesOverlay[1].isEmpty());
        QCOMPARE(App.BaseDrivecName, QStringLiteral("base c"));
        // Switching the language file off clears UseLanguageFile and keeps its path, so it can be
        // switched on again without a new choice.
        QCOMPARE(App.PathToLang, QStringLiteral("/nowhere/de.lng"));
    }

    // Hands each chooser something it must refuse. A refusal returns false, tells one message and
    // leaves the field as it was, so OK afterwards stores the old values again.
    void refusedChoicesChangeNothing()
    {
        PreferencesWindow window;
        mvtest::RecordingSink sink;
        const QString text = mvtest::homePath() + QStringLiteral("/notes.txt");
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("hello\n");
        file.close();
        auto *paths = window.findChild<EmulatorPathsPage *>();
        QVERIFY(!paths->chooseEmulator(text));
        // This one can be run, unlike the text file before it, but its answer names no known
        // emulator.
        QVERIFY(!paths->chooseEmulator(fakeEmulator(mvtest::homePath(), QStringLiteral("garbage"),
                                                    QStringLiteral("no emulator here"))));
        auto *options = window.findChild<EmulatorOptionsPage *>();
        QVERIFY(!options->chooseLanguageFile(text));
        // A folder with the ending of a language file: the ending alone must not be enough.
        QVERIFY(QDir().mkpath(mvtest::homePath() + QStringLiteral("/x.lng")));
        QVERIFY(!options->chooseLanguageFile(mvtest::homePath() + QStringLiteral("/x.lng")));
        auto *driveC = window.findChild<BaseDriveCPage *>();
        QVERIFY(!driveC->chooseFolder(0, QStringLiteral("/tmp/with\"quote")));
        // The long names give paths of 5 + 120 = 125 characters for the folder and, in the next
        // line, 5 + 240 = 245 for the overlay.
        QVERIFY(!driveC->chooseFolder(0, QStringLiteral("/tmp/") + QString(120, QLatin1Char('a'))));
        QVERIFY(!driveC->chooseFolder(1, QStringLiteral("/tmp/") + QString(240, QLatin1Char('a'))));
        // Two refusals from the emulator, two from the language file and three from the folders:
        // one message each, none silent and none told twice.
        QCOMPARE(sink.messages.size(), 7);
        QCOMPARE(child<QLineEdit>(&window, "EmulatorPathsPage", "PrefsEditfield0")->text(),
                 QStringLiteral("/nowhere/dosbox-staging"));
        QCOMPARE(child<QLineEdit>(&window, "EmulatorOptionsPage", "PrefsEditfield2")->text(),
                 QStringLiteral("/nowhere/de.lng"));
        window.findChild<QPushButton *>(QStringLiteral("OKButton0"))->click();
        QCOMPARE(App.PathToLang, QStringLiteral("/nowhere/de.lng"));
        QCOMPARE(App.Games[0].Drivepathes[1], QStringLiteral("/nowhere/c"));
    }

    // The language file is looked for in Documents while none is chosen (or the chosen one's
    // folder is gone), beside the chosen one after, among the files the dialog's own words name
    // in the program's language, every file listed.
    void languageFileDialog()
    {
        // The case of the first click depends on this: the stored file lies in a folder that does
        // not exist. If it did, the dialog would start there and not in Documents.
        QVERIFY(!QFileInfo::exists(QFileInfo(App.PathToLang).absolutePath()));
        const QString documents
            = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // Documents need not exist in a fresh test home, and the dialog's start folder is expected
        // to be that very one.
        QVERIFY(QDir().mkpath(documents));
        QCOMPARE(platform::documentsFolder(), documents);
        PreferencesWindow window;
        window.showPage(Page::EmulatorOptions);
        window.show();
        mvtest::FileDialogAnswers dialogs;
        const QString file = QDir::home().filePath(QStringLiteral("Lang/german.lng"));
        QVERIFY(mvtest::writeFile(file, "lng"));
        dialogs.answer(file);
        // The second dialog is cancelled; it is opened to see in which folder it starts now that a
        // file has been chosen.
        dialogs.answer({});
        auto *browse = child<QPushButton>(&window, "EmulatorOptionsPage", "LangButton");
        browse->click();
        QCOMPARE(child<QLineEdit>(&window, "EmulatorOptionsPage", "PrefsEditfield2")->text(),
                 QStringLiteral("~/Lang/german.lng"));
        browse->click();
        // One entry per opened dialog, in order: Documents for the first click, then ~/Lang, the
        // folder of the file chosen by the first.
        QCOMPARE(dialogs.startFolders,
                 (QStringList {QDir::cleanPath(documents),
                               QDir::home().filePath(QStringLiteral("Lang"))}));
        QCOMPARE(dialogs.titles.value(0), QStringLiteral("Select Language File (*.lng)"));
        // Every file is listed, whatever its ending.
        QVERIFY2(!dialogs.nameFilters.value(0).contains(QLatin1String("*.")),
                 qPrintable(dialogs.nameFilters.value(0)));
    }

    // The eject button asks first; only OK empties the field, and only the window's OK stores it.
    void languageFileRemovalAsks_data()
    {
        // `removed` says what the dialog's answer does to the field, `windowOk` how the window is
        // closed after it. The path in App becomes empty in the first row alone, where both are
        // true; the second row removes it in the field and then drops that with the window's
        // Cancel.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<bool>("windowOk");
        QTest::newRow("OK, then the window's OK") << "ok" << true << true;
        QTest::newRow("OK, then the window's Cancel") << "ok" << true << false;
        QTest::newRow("Cancel") << "cancel" << false << true;
        QTest::newRow("Esc") << "esc" << false << true;
    }

    void languageFileRemovalAsks()
    {
        QFETCH(QString, how);
        QFETCH(bool, removed);
        QFETCH(bool, windowOk);
        PreferencesWindow window;
        window.showPage(Page::EmulatorOptions);
        window.show();
        auto *eject = child<QToolButton>(&window, "EmulatorOptionsPage", "LangEjectCanvas");
        auto *field = child<QLineEdit>(&window, "EmulatorOptionsPage", "PrefsEditfield2");
        QVERIFY(eject->isEnabled());
        // The dialog does not hold up this call: click() returns with the question open, so the
        // test can look at the dialog and answer it from here.
        eject->click();
        auto *dialog = window.findChild<RemoveLanguageFileDialog *>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("RemovingLabel0"))->text(),
                 EjectLangFileDescrText());
        QCOMPARE(dialog->windowTitle(), EjectLangFileTitleText());
        // Without a close button in the title bar, the dialog is left by its two buttons or by
        // Esc, which counts as keeping the file.
        QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
        QList<LanguageFileAnswer> answers;
        connect(dialog, &RemoveLanguageFileDialog::answered, this,
                [&answers](LanguageFileAnswer a) { answers << a; });
        if (how == QLatin1String("ok"))
            dialog->findChild<QPushButton *>(QStringLiteral("PrefsRemoveLangBtn0"))->click();
        else if (how == QLatin1String("cancel"))
            dialog->findChild<QPushButton *>(QStringLiteral("PrefsRemoveLangBtn1"))->click();
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
        // One answer for each way of leaving, so the page acts on it once.
        QCOMPARE(answers.size(), 1);
        QCOMPARE(answers[0], removed ? LanguageFileAnswer::Remove : LanguageFileAnswer::Keep);
        QCOMPARE(field->text(), removed ? QString() : QStringLiteral("/nowhere/de.lng"));
        // With the field empty there is nothing left to remove, so the eject button goes off
        // together with the text.
        QCOMPARE(eject->isEnabled(), !removed);
        // Checked between the dialog's answer and the end of the window: up to here the removal
        // lives in the working copy alone.
        QCOMPARE(App.PathToLang, QStringLiteral("/nowhere/de.lng"));
        if (windowOk)
            window.accept();
        else
            window.reject();
        QCOMPARE(App.PathToLang,
                 removed && windowOk ? QString() : QStringLiteral("/nowhere/de.lng"));
    }

    // An empty variant marks the row whose answer is not recognised. The variant comes from the
    // answer and not from the file name, as every row uses a script called "dosbox", also the ones
    // that answer as DOSBox-X or Staging.
    void examinesEmulators_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("line");
        QTest::newRow("plain") << "DOSBox version 0.74-3, copyright 2002-2019 DOSBox Team."
                               << "DOSBox"
                               << "Version of this DOSBox: 0.74";
        QTest::newRow("DOSBox-X") << "DOSBox-X version 2022.08.0 SDL2, copyright 2011-2022"
                                  << "DbxExec"
                                  << "Version of this DOSBox: 0.84.2 (DOSBox-X)";
        QTest::newRow("dosbox answering as Staging") << "dosbox-staging, version 0.80.1"
                                                     << "Staging"
                                                     << "Version of this DOSBox: Staging, 0.80.1";
        QTest::newRow("garbage") << "hello"
                                 << ""
                                 << "Version not recognized for certain.";
    }
    void examinesEmulators()
    {
        QFETCH(QString, answer);
        QFETCH(QString, variant);
        QFETCH(QString, line);
        const QString path = fakeEmulator(mvtest::homePath(), QStringLiteral("dosbox"), answer);
        // Cleared again once the script is written, so that the examination has to run this very
        // file.
        emulator::clearVersionQueryCacheForTesting();
        const PreferencesValues before = loadPreferencesValues();
        const EmulatorExamination found = examineEmulator(path);
        QCOMPARE(found.known(), !variant.isEmpty());
        QCOMPARE(core::variantName(found.variant), variant);
        QCOMPARE(found.versionLine, line);
        // The examination only reports what it found; storing it is left to the page and to the
        // window's OK.
        QCOMPARE(loadPreferencesValues(), before);
    }

    // The chosen emulator reaches App only through OK.
    void chosenEmulatorAppliesOnOk()
    {
        const QString path = fakeEmulator(mvtest::homePath(), QStringLiteral("dosbox-x"),
                                          QStringLiteral("DOSBox-X version 2022.08.0 SDL2"));
        {
            // The first window takes the emulator and is then rejected; the second, below, does
            // the same and accepts. The inner block ends the first one before the second is built,
            // so that the second loads from App afresh.
            PreferencesWindow window;
            QVERIFY(window.findChild<EmulatorPathsPage *>()->chooseEmulator(path));
            QCOMPARE(child<QLabel>(&window, "EmulatorPathsPage", "PrefsSubtext3")->text(),
                     QStringLiteral("Version of this DOSBox: 0.84.2 (DOSBox-X)"));
            window.reject();
            QCOMPARE(core::variantName(App.CurrentDOSbName), QStringLiteral("Staging"));
            // PathToDbx is not among the stored settings, so it is empty unless a window has
            // applied the choice.
            QVERIFY(App.PathToDbx.isEmpty());
        }
        PreferencesWindow window;
        QVERIFY(window.findChild<EmulatorPathsPage *>()->chooseEmulator(path));
        window.accept();
        QCOMPARE(core::variantName(App.CurrentDOSbName), QStringLiteral("DbxExec"));
        QCOMPARE(App.PathToDbx, QStringLiteral("~/dosbox-x"));
    }

    // The path field takes what is typed, checked as a chosen emulator is: a refused path gives
    // the field its emulator back; the list under it names the emulator chosen, also one that is
    // not among the installed ones.
    void typedEmulatorPathIsChecked()
    {
        const QString path = fakeEmulator(mvtest::homePath(), QStringLiteral("dosbox-x"),
                                          QStringLiteral("DOSBox-X version 2022.08.0 SDL2"));
        const QString text = mvtest::homePath() + QStringLiteral("/notes.txt");
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("hello\n");
        file.close();
        mvtest::RecordingSink sink;
        PreferencesWindow window;
        auto *field = child<QLineEdit>(&window, "EmulatorPathsPage", "PrefsEditfield0");
        auto *popup = child<QComboBox>(&window, "EmulatorPathsPage", "PrefsEmulatorPopup");
        QVERIFY(!field->isReadOnly());
        // Replaces the field's text as a user would type it. The window is not shown in this test,
        // so no focus can leave the field; the signal that ends an edit is therefore sent by hand.
        const auto type = [field](const QString &typed) {
            field->selectAll();
            QTest::keyClicks(field, typed);
            Q_EMIT field->editingFinished();
        };
        type(text);
        QCOMPARE(sink.messages.size(), 1);
        // After the refusal the field holds the path of the emulator in force again, so the signal
        // sent once more below finds nothing new to check.
        QCOMPARE(field->text(), QStringLiteral("/nowhere/dosbox-staging"));
        // The same editing ending again (the focus leaving) asks nothing more.
        Q_EMIT field->editingFinished();
        QCOMPARE(sink.messages.size(), 1);

        type(QStringLiteral("~/dosbox-x"));
        QCOMPARE(sink.messages.size(), 1);
        QCOMPARE(field->text(), QStringLiteral("~/dosbox-x"));
        QCOMPARE(child<QLabel>(&window, "EmulatorPathsPage", "PrefsSubtext3")->text(),
                 QStringLiteral("Version of this DOSBox: 0.84.2 (DOSBox-X)"));
        QVERIFY(popup->isVisible() || !window.isVisible());
        // The field shows the short form with ~, while the list holds the full path as text and as
        // data; both name the same script.
        QCOMPARE(popup->currentText(), path);
        QCOMPARE(popup->currentData().toString(), path);
        // Taken after the typed emulator got its row, so that choosing the same one again has to
        // find that row instead of adding another.
        const int rows = popup->count();
        // Chosen again, it keeps its one row.
        QVERIFY(window.findChild<EmulatorPathsPage *>()->chooseEmulator(path));
        QCOMPARE(popup->count(), rows);
        QCOMPARE(popup->currentText(), path);
        window.accept();
        QCOMPARE(core::variantName(App.CurrentDOSbName), QStringLiteral("DbxExec"));
        QCOMPARE(App.PathToDbx, QStringLiteral("~/dosbox-x"));
    }

    // A typed path with ".." after a link names what the system runs by it: the program beside
    // the folder the link leads to, not one beside the link.
    void typedEmulatorPathBackOutOfALink()
    {
        const QString apps = mvtest::homePath() + QStringLiteral("/Apps");
        QVERIFY(QDir().mkpath(apps + QStringLiteral("/inner")));
        QVERIFY(QDir().mkpath(mvtest::homePath() + QStringLiteral("/Links")));
        const QString path = fakeEmulator(apps, QStringLiteral("dosbox-x"),
                                          QStringLiteral("DOSBox-X version 2022.08.0 SDL2"));
        const QString link = mvtest::homePath() + QStringLiteral("/Links/INNER");
        // Making a link fails where the name is already taken, so one left from before is removed
        // first.
        QFile::remove(link);
        QVERIFY(QFile::link(apps + QStringLiteral("/inner"), link));
        mvtest::RecordingSink sink;
        PreferencesWindow window;
        auto *field = child<QLineEdit>(&window, "EmulatorPathsPage", "PrefsEditfield0");
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("~/Links/INNER/../dosbox-x"));
        Q_EMIT field->editingFinished();
        QVERIFY2(sink.messages.isEmpty(), qPrintable(sink.messages.join(u'\n')));
        window.accept();
        QCOMPARE(App.PathToDbx, QStringLiteral("~/Apps/dosbox-x"));
        // The stored short form must lead back to the script itself when it is made a full path
        // again.
        QCOMPARE(platform::fullEmulatorPath(App.PathToDbx), path);
    }

    // A program's name typed alone names the program of that name on PATH, as a shell finds it,
    // and never a file of that name in the current folder, wherever the program was started from;
    // a relative path, which names no file to the program, is told as refused. The old code
    // refused the name on PATH, asked and took the current folder's, and refused the relative
    // path without a word.
    void typedProgramNameIsFoundOnThePath_data()
    {
        // The expected result follows from the columns: a name without a slash that is on PATH is
        // taken. Rows 1 and 2 are therefore taken and rows 3 and 4 refused, the last although both
        // places hold the program.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("onPath");
        QTest::addColumn<bool>("inCurrentFolder");
        QTest::newRow("name on PATH") << "dosbox-x" << true << false;
        QTest::newRow("name on PATH and in the current folder") << "dosbox-x" << true << true;
        QTest::newRow("name only in the current folder") << "dosbox-x" << false << true;
        QTest::newRow("relative path into the current folder") << "./dosbox-x" << true << true;
    }

    void typedProgramNameIsFoundOnThePath()
    {
        QFETCH(QString, typed);
        QFETCH(bool, onPath);
        QFETCH(bool, inCurrentFolder);
        // Declared before the guard below, so it is destroyed after it: the process has left the
        // folder by the time the folder is deleted.
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString programs = scratch.filePath(QStringLiteral("bin"));
        const QString current = scratch.filePath(QStringLiteral("games"));
        QVERIFY(QDir().mkpath(programs) && QDir().mkpath(current));
        const QString onPathsOwn = onPath
            ? fakeEmulator(programs, QStringLiteral("dosbox-x"), "DOSBox-X version 2022.08.0 SDL2")
            : QString();
        // Another version than the one on PATH, so that taking the wrong script would also differ
        // in its answer and not only in its path.
        if (inCurrentFolder)
            fakeEmulator(current, QStringLiteral("dosbox-x"), "DOSBox-X version 0.83.6 SDL2");
        const QByteArray path = qgetenv("PATH");
        const QString ownFolder = QDir::currentPath();
        // PATH and the current folder belong to the whole process. A failing check returns from
        // the test at once, and the guard still puts both back, so later tests are not run from a
        // folder that is gone.
        const auto restore = qScopeGuard([&] {
            qputenv("PATH", path);
            QDir::setCurrent(ownFolder);
        });
        // Set in front of the old PATH, so this script is found before any dosbox-x installed on
        // the machine, while sh and the other programs remain reachable.
        qputenv("PATH", QFile::encodeName(programs) + ':' + path);
        QVERIFY(QDir::setCurrent(current));
        const bool taken = !typed.contains(u'/') && onPath;
        mvtest::RecordingSink sink;
        // Built after PATH and the current folder are set, so whatever it looks up while opening
        // sees the same surroundings as the typed name.
        PreferencesWindow window;
        auto *field = child<QLineEdit>(&window, "EmulatorPathsPage", "PrefsEditfield0");
        field->selectAll();
        QTest::keyClicks(field, typed);
        Q_EMIT field->editingFinished();
        // A refused name has to be told by one message; a taken one brings none.
        QCOMPARE(sink.messages.size(), taken ? 0 : 1);
        if (taken)
            QCOMPARE(child<QLabel>(&window, "EmulatorPathsPage", "PrefsSubtext3")->text(),
                     QStringLiteral("Version of this DOSBox: 0.84.2 (DOSBox-X)"));
        window.accept();
        // In the refused rows PathToDbx was never set, and the full path of an empty one is
        // expected to be empty too.
        QCOMPARE(platform::fullEmulatorPath(App.PathToDbx), taken ? onPathsOwn : QString());
        if (taken)
            QCOMPARE(emulator::dosboxCommandLine().program, onPathsOwn);
    }

    // A typed path is taken however the typing ends: Return, Tab to the next control, or OK
    // pressed with the focus still in the field. A refused one keeps the window open on OK.
    void typedEmulatorPathIsTakenOnLeaving_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("refused");
        // Makes six rows: each of the three endings once with the emulator and once with a text
        // file, which is refused.
        for (const char *ending : {"Return", "Tab", "OK"}) {
            QTest::addRow("%s", ending) << QString::fromLatin1(ending) << false;
            QTest::addRow("%s, not an emulator", ending) << QString::fromLatin1(ending) << true;
        }
    }
    void typedEmulatorPathIsTakenOnLeaving()
    {
        QFETCH(QString, ending);
        QFETCH(bool, refused);
        fakeEmulator(mvtest::homePath(), QStringLiteral("dosbox-x"),
                     QStringLiteral("DOSBox-X version 2022.08.0 SDL2"));
        mvtest::putFile(mvtest::homePath() + QStringLiteral("/notes.txt"), "hello\n");
        mvtest::RecordingSink sink;
        PreferencesWindow window;
        window.showPage(Page::EmulatorPaths);
        window.show();
        // Keyboard focus needs an active window, not just a visible one. The field must really
        // have the focus, since leaving it is what Return and Tab are tested for.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *field = child<QLineEdit>(&window, "EmulatorPathsPage", "PrefsEditfield0");
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        field->selectAll();
        QTest::keyClicks(field,
                         refused ? QStringLiteral("~/notes.txt") : QStringLiteral("~/dosbox-x"));
        auto *ok = window.findChild<QPushButton *>(QStringLiteral("OKButton0"));
        if (ending == QLatin1String("Return"))
            QTest::keyClick(field, Qt::Key_Return);
        else if (ending == QLatin1String("Tab"))
            QTest::keyClick(field, Qt::Key_Tab);
        else
            ok->click();
        // Tab ends the edit but leaves the window open, so the result can be read from the page
        // first; OK is then pressed to close it as in the other rows.
        if (ending == QLatin1String("Tab")) {
            QVERIFY(!field->hasFocus());
            if (!refused)
                QCOMPARE(child<QLabel>(&window, "EmulatorPathsPage", "PrefsSubtext3")->text(),
                         QStringLiteral("Version of this DOSBox: 0.84.2 (DOSBox-X)"));
            ok->click();
        }
        // One message in each refused row, also with Tab, where leaving the field and the later OK
        // could each have told it.
        QCOMPARE(sink.messages.size(), refused ? 1 : 0);
        if (refused) {
            // Told why; the field shows the emulator in force and the window waits.
            QCOMPARE(field->text(), QStringLiteral("/nowhere/dosbox-staging"));
            // OK with a refused path still in the field leaves the window open to mend it.
            QCOMPARE(window.isVisible(), ending == QLatin1String("OK"));
            // After Return or Tab the field already has its old path back when OK acts, so the
            // window closes and applies that one. With OK itself the refusal happens during the
            // closing and stops it; App must then still be as before.
            if (window.isVisible())
                QCOMPARE(core::variantName(App.CurrentDOSbName), QStringLiteral("Staging"));
            QVERIFY(App.PathToDbx.isEmpty());
            // Closes the window the refused OK left open; for the other two endings it is closed
            // already.
            window.reject();
            return;
        }
        QVERIFY(!window.isVisible());
        QCOMPARE(core::variantName(App.CurrentDOSbName), QStringLiteral("DbxExec"));
        QCOMPARE(App.PathToDbx, QStringLiteral("~/dosbox-x"));
    }

    // The window left another way than OK while a path is being typed: the path is dropped
    // unchecked. A refusal shown on the way would have swallowed the click on Cancel, and at
    // the program's quit it would have held the quit up.
    void typedEmulatorPathGoesWithoutOk_data()
    {
        // "deleted" stands for the program's quit: the window is destroyed without being closed
        // first, with the typed text still in the field.
        QTest::addColumn<QString>("way");
        for (const char *way : {"Cancel clicked", "Esc", "close button", "deleted"})
            QTest::addRow("%s", way) << QString::fromLatin1(way);
    }
    // The window is titled by its menu item without the item's ellipsis, however the language
    // writes the item: no letter of a caption without one is lost.
    void titleIsTheMenuItemsCaption_data()
    {
        // The last row has no ellipsis at all: a title made by cutting off a fixed number of
        // characters would lose letters there, and the row with three dots would differ from the
        // one with the single character.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::newRow("ellipsis") << QStringLiteral("Einstellungen\u2026") << "Einstellungen";
        QTest::newRow("three dots") << "Einstellungen..."
                                    << "Einstellungen";
        QTest::newRow("none") << "Einstellungen"
                              << "Einstellungen";
    }
    void titleIsTheMenuItemsCaption()
    {
        QFETCH(QString, caption);
        QFETCH(QString, title);
        // Has to be alive while the window is built, because the title is made from the translated
        // caption then.
        const mvtest::OneTranslation language("Languages", "Preferences\u2026", caption);
        QCOMPARE(PreferencesWindow().windowTitle(), title);
    }

    // Types a path that would be refused and leaves without OK. No message and an unchanged App
    // show that the text was dropped and not checked.
    void typedEmulatorPathGoesWithoutOk()
    {
        QFETCH(QString, way);
        mvtest::putFile(mvtest::homePath() + QStringLiteral("/notes.txt"), "hello\n");
        const PreferencesValues before = loadPreferencesValues();
        mvtest::RecordingSink sink;
        // On the heap, because one row deletes the window in the middle of the edit; the other
        // rows delete it at the end.
        auto *window = new PreferencesWindow;
        window->showPage(Page::EmulatorPaths);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto *field = child<QLineEdit>(window, "EmulatorPathsPage", "PrefsEditfield0");
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("~/notes.txt"));
        if (way == QLatin1String("Cancel clicked"))
            QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("OKButton1")),
                              Qt::LeftButton);
        else if (way == QLatin1String("Esc"))
            QTest::keyClick(field, Qt::Key_Escape);
        else if (way == QLatin1String("close button"))
            window->close();
        // `field` belongs to the window and is gone after this, as is the window; the checks that
        // follow use neither in this row.
        if (way == QLatin1String("deleted"))
            delete window;
        else
            QVERIFY(!window->isVisible());
        QVERIFY2(sink.messages.isEmpty(), qPrintable(sink.messages.join(u'\n')));
        QCOMPARE(loadPreferencesValues(), before);
        if (way != QLatin1String("deleted"))
            delete window;
    }

    // Picks an installed emulator from the list with nothing chosen before. It needs a real dosbox
    // on PATH and is skipped where there is none.
    void debiansDosboxWithoutTyping()
    {
        const QString dosbox = QStandardPaths::findExecutable(QStringLiteral("dosbox"));
        if (dosbox.isEmpty())
            QSKIP("dosbox is not installed");
        // With no current emulator and no path, the row found below can come only from the search
        // for installed programs.
        App.CurrentDOSbName = core::EmulatorVariant::None;
        App.PathToDosbox.clear();
        PreferencesWindow window;
        auto *popup = child<QComboBox>(&window, "EmulatorPathsPage", "PrefsEmulatorPopup");
        const int row = popup->findData(dosbox);
        QVERIFY(row >= 0);
        popup->setCurrentIndex(row);
        // setCurrentIndex does not send activated, which Qt keeps for a choice made by the user,
        // so it is sent by hand to make the page take the row.
        Q_EMIT popup->activated(row);
        QCOMPARE(child<QLineEdit>(&window, "EmulatorPathsPage", "PrefsEditfield0")->text(), dosbox);
        QCOMPARE(child<QLabel>(&window, "EmulatorPathsPage", "PrefsSubtext3")->text(),
                 QStringLiteral("Version of this DOSBox: 0.74"));
    }

    // The list of installed emulators under the path field names what it holds: it shows the
    // chosen path, and without a caption it reads as a second field for that path.
    void installedEmulatorsListHasACaption()
    {
        const QString path = fakeEmulator(mvtest::homePath(), QStringLiteral("dosbox-x"),
                                          QStringLiteral("DOSBox-X version 2022.08.0 SDL2"));
        App.CurrentDOSbName = core::EmulatorVariant::DbxExec;
        App.PathToDbx = path;
        PreferencesWindow window;
        // The window is shown because visibility and the positions compared below mean something
        // only once the layout has placed the controls.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *popup = child<QComboBox>(&window, "EmulatorPathsPage", "PrefsEmulatorPopup");
        QVERIFY(popup->isVisible());
        auto *caption = window.findChild<QLabel *>(QStringLiteral("PrefsEmulatorPopupCaption"));
        QVERIFY(caption);
        QVERIFY(caption->isVisible());
        QCOMPARE(caption->text(), QStringLiteral("Installed emulators:"));
        // The buddy ties the caption to the list, so that a shortcut in the caption would lead to
        // the list.
        QCOMPARE(caption->buddy(), popup);
        // Beside the list, in the column of the captions above and below it.
        QVERIFY(caption->geometry().bottom() >= popup->geometry().top()
                && caption->geometry().top() <= popup->geometry().bottom());
        QVERIFY(caption->geometry().right() < popup->geometry().left());
    }

    // While a run goes the emulator cannot be changed; when it ends the version line returns.
    // Both orders: a run going when the window opens, and one started while it is open.
    void runningEmulatorLocksTheChoice_data()
    {
        QTest::addColumn<bool>("runBeforeOpening");
        QTest::newRow("running at opening") << true;
        QTest::newRow("started while open") << false;
    }

    // Puts a real process in the emulator's place and follows the page through the lock and back.
    // The page has to follow a run it did not start itself, since here the test sets and starts
    // it.
    void runningEmulatorLocksTheChoice()
    {
        QFETCH(bool, runBeforeOpening);
        const QString path = fakeEmulator(mvtest::homePath(), QStringLiteral("dosbox-x"),
                                          QStringLiteral("DOSBox-X version 2022.08.0 SDL2"));
        App.CurrentDOSbName = core::EmulatorVariant::DbxExec;
        App.PathToDbx = path;
        const QString version = QStringLiteral("Version of this DOSBox: 0.84.2 (DOSBox-X)");
        auto *run = new emulator::EmulatorRun(
            emulator::CommandLine {QStringLiteral("/bin/sleep"), {QStringLiteral("30")}, {}, {}});
        auto startRun = [run] {
            // The run is made the current one before it starts, so whoever follows the current run
            // can see its start as well.
            emulator::Runs::instance().setCurrent(run);
            QVERIFY(run->start());
        };
        if (runBeforeOpening)
            startRun();
        PreferencesWindow window;
        auto *browse = child<QPushButton>(&window, "EmulatorPathsPage", "PrefsButton0");
        auto *popup = child<QComboBox>(&window, "EmulatorPathsPage", "PrefsEmulatorPopup");
        auto *line = child<QLabel>(&window, "EmulatorPathsPage", "PrefsSubtext3");
        auto *field = child<QLineEdit>(&window, "EmulatorPathsPage", "PrefsEditfield0");
        auto *page = window.findChild<EmulatorPathsPage *>();
        // In this order the unlocked state is checked first, which shows that the lock comes from
        // the run and not from the path or the variant.
        if (!runBeforeOpening) {
            QVERIFY(browse->isEnabled());
            QCOMPARE(line->text(), version);
            startRun();
        }
        QVERIFY(!browse->isEnabled());
        QVERIFY(!popup->isEnabled());
        // The path's row shows as one that cannot be changed.
        QVERIFY(!field->isEnabled());
        QCOMPARE(line->text(), PrefsQuitDbNowText());
        // Nor can the emulator be swapped behind the disabled button.
        QVERIFY(!page->chooseEmulator(QStandardPaths::findExecutable(QStringLiteral("sh"))));
        // The drive C page's own Browse is not the emulator's.
        QVERIFY(child<QPushButton>(&window, "BaseDriveCPage", "PrefsButton0")->isEnabled());

        run->quit(100);
        // The process ends in the event loop's time, not inside quit(), so its end is waited for;
        // the controls are expected to be free as soon as it is known.
        QTRY_VERIFY(run->hasEnded());
        QVERIFY(browse->isEnabled());
        QVERIFY(popup->isEnabled());
        QVERIFY(field->isEnabled());
        QCOMPARE(line->text(), version);
        window.reject();
        QCOMPARE(App.PathToDbx, path);
        // Runs is one object for the whole process. The ended run is taken out of it, so the next
        // row or test does not open its window with this run still current.
        emulator::Runs::instance().setCurrent(nullptr);
        emulator::Runs::instance().clear();
    }

    void opensOnThePageAsked()
    {
        // A stored page other than the one asked for: the asked one must win. The stored number
        // stays 2 even after changing pages, since the window is left without OK; survivesRestart
        // shows OK storing it.
        App.LastPrefsTbVar[0] = 2;
        PreferencesWindow *window = openPreferencesWindow(nullptr, Page::BaseDriveC);
        QCOMPARE(window->page(), Page::BaseDriveC);
        QVERIFY(window->findChild<QAction *>(QStringLiteral("PrefsToolitemBaseC"))->isChecked());
        // A second call while the window is open gives back the same window and does not build
        // another.
        QCOMPARE(openPreferencesWindow(nullptr), window);
        window->findChild<QAction *>(QStringLiteral("PrefsToolitemMvSettings"))->trigger();
        QCOMPARE(window->page(), Page::ProgramSettings);
        QCOMPARE(App.LastPrefsTbVar[0], qint64(2));
        window->reject();
        // Gives the event loop a turn after the closing, so that the next test's call cannot meet
        // this window.
        QTest::qWait(0);
    }

    // The window keeps its widest page's width as far as the screen has room: a screen whose
    // resolution drops under it gives it less, and the pages give up what it has not got.
    void pagesFollowTheScreensRoom()
    {
        // The large list text makes the keyboard page wide, so that there is a gap between the
        // width the window wants and the least width the page can do with.
        const KeyboardPageShown shown(36);
        QVERIFY(shown.pages);
        PreferencesWindow *window = shown.window;
        const QRect usual = shown.screen->usual();
        const int wide = window->minimumSizeHint().width();
        const int least = shown.pages->currentWidget()->minimumSizeHint().width();
        // Halfway between the two widths: with 900 wanted and 500 as the least, the screen would
        // become 700. That is too narrow for the window's wish and still enough for the page, so
        // giving up width is both needed and possible.
        const QRect narrow(0, 0, (wide + least) / 2, usual.height());
        shown.screen->change(narrow);
        // The window follows a change of its screen through events, so it gets a moment to handle
        // them before it is measured.
        QTest::qWait(20);
        QVERIFY2(window->minimumSizeHint().width() <= ui::roomOnItsScreen(window).width(),
                 qPrintable(QString::number(window->minimumSizeHint().width())));
        shown.screen->restore();
        QTest::qWait(20);
        // Exactly the old width: the narrow screen must leave no lasting limit behind.
        QCOMPARE(window->minimumSizeHint().width(), wide);
    }

    // A larger list text makes the keyboard page ask for more width than a small screen has;
    // the window takes its layout's size whenever the layout is activated, which may come
    // before the window's own fit to the new size does. It stays within its screen even then.
    void layoutActivatedFirstKeepsTheWindowOnItsScreen()
    {
        const KeyboardPageShown shown(12);
        QVERIFY(shown.pages);
        PreferencesWindow *window = shown.window;
        // As narrow as the page's least width at the smallest text, so that the largest asks
        // for more than the screen has.
        const int wide = window->minimumSizeHint().width();
        shown.screen->change(QRect(0, 0, wide + 8, shown.screen->usual().height()));
        // Waits until the window itself is within the new width, so that the overflow tested next
        // can come only from the larger text.
        QTRY_VERIFY(window->frameGeometry().width() <= wide + 8);
        QSlider *slider = nullptr;
        // Takes the last slider the page has; if it has none, the pointer stays null and the check
        // below ends the test.
        for (QSlider *found : shown.pages->currentWidget()->findChildren<QSlider *>())
            slider = found;
        QVERIFY(slider);
        // The order of these two lines is the test: the larger text changes what the page asks
        // for, and the layout is activated before any event is handled, so the window's own fit
        // has had no turn yet.
        slider->setValue(slider->maximum());
        window->layout()->activate();
        QVERIFY2(window->width() <= ui::roomOnItsScreen(window).width(),
                 qPrintable(QStringLiteral("%1 px on a screen of %2")
                                .arg(window->width())
                                .arg(ui::roomOnItsScreen(window).width())));
        // Two rounds, as handling the first events may post others. The width must hold both right
        // after the activation and once everything has settled.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(window->width() <= ui::roomOnItsScreen(window).width());
    }

    // What OK applied is read back after a restart from the files every close writes.
    void survivesRestart()
    {
        const QString path = fakeEmulator(mvtest::homePath(), QStringLiteral("dosbox-x"),
                                          QStringLiteral("DOSBox-X version 2022.08.0 SDL2"));
        const QString folder = mvtest::homePath() + QStringLiteral("/drive c");
        const QString overlay = mvtest::homePath() + QStringLiteral("/over lay");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QDir().mkpath(overlay));
        // The names carry spaces, a dollar sign and a letter outside ASCII, which the files have
        // to keep exactly for the paths to come back unchanged.
        const QString language = mvtest::homePath() + QStringLiteral("/de $ü.lng");
        QFile file(language);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Differs from the page chosen below, so the 4 read at the end must have been written by
        // OK.
        App.LastPrefsTbVar[0] = 1;
        {
            PreferencesWindow window;
            QVERIFY(window.findChild<EmulatorPathsPage *>()->chooseEmulator(path));
            QVERIFY(window.findChild<EmulatorOptionsPage *>()->chooseLanguageFile(language));
            child<QCheckBox>(&window, "EmulatorOptionsPage", "PrefsSecureCheckbox")->click();
            child<QComboBox>(&window, "ProgramSettingsPage", "PrefsPopupMenu2")->setCurrentIndex(4);
            QVERIFY(window.findChild<BaseDriveCPage *>()->chooseFolder(0, folder));
            QVERIFY(window.findChild<BaseDriveCPage *>()->chooseFolder(1, overlay));
            window.findChild<QAction *>(QStringLiteral("PrefsToolitemBaseC"))->trigger();
            window.accept();
        }
        // App right after OK is the yardstick. It is copied before launch() resets App, so that
        // what is read afterwards can come only from the files.
        const PreferencesValues applied = loadPreferencesValues();
        launch();
        // Two files are read, because the settings applied by OK are spread over both; the test
        // writes neither itself.
        QCOMPARE(data::readPreferences().status, data::SettingsFileStatus::Done);
        QCOMPARE(data::readStandardSettings().status, data::SettingsFileStatus::Done);
        const PreferencesValues read = loadPreferencesValues();
        // The executable of the chosen emulator is not stored: the start-up check finds it again.
        PreferencesValues expected = applied;
        expected.Dosboxisanappstring = read.Dosboxisanappstring;
        QCOMPARE(core::variantName(read.CurrentDOSbName),
                 core::variantName(expected.CurrentDOSbName));
        // Compared field by field, so that a failure names the setting that was lost.
        QCOMPARE(read.PathToBoxer, expected.PathToBoxer);
        QCOMPARE(read.PathToDbgl, expected.PathToDbgl);
        QCOMPARE(read.PathToDosbox, expected.PathToDosbox);
        QCOMPARE(read.PathToVadi, expected.PathToVadi);
        QCOMPARE(read.PathToDbLv, expected.PathToDbLv);
        QCOMPARE(read.PathToDbx, expected.PathToDbx);
        QCOMPARE(read.PathToStaging, expected.PathToStaging);
        QCOMPARE(read.dbCreationdate, expected.dbCreationdate);
        QCOMPARE(read.Dosboxisanapp, expected.Dosboxisanapp);
        QCOMPARE(read.Dosboxisanappstring, expected.Dosboxisanappstring);
        QCOMPARE(read.UseLanguageFile, expected.UseLanguageFile);
        QCOMPARE(read.PathToLang, expected.PathToLang);
        QCOMPARE(read.QuitDbwhengquits, expected.QuitDbwhengquits);
        QCOMPARE(read.AddTerminalLayer, expected.AddTerminalLayer);
        QCOMPARE(read.CloseConsoleWndw, expected.CloseConsoleWndw);
        QCOMPARE(read.Securemode, expected.Securemode);
        QCOMPARE(read.mvminimize, expected.mvminimize);
        QCOMPARE(read.MountToolboxasdrive, expected.MountToolboxasdrive);
        QCOMPARE(read.RunDelay, expected.RunDelay);
        QCOMPARE(read.PathToimages, expected.PathToimages);
        QCOMPARE(read.Drivepathes, expected.Drivepathes);
        QCOMPARE(read.DrivesOverlay, expected.DrivesOverlay);
        QCOMPARE(core::variantName(App.CurrentDOSbName), QStringLiteral("DbxExec"));
        QCOMPARE(App.PathToLang, QStringLiteral("~/de $ü.lng"));
        QVERIFY(App.Securemode);
        QCOMPARE(App.RunDelay, qint64(1));
        QCOMPARE(App.Games[0].Drivepathes[1], QStringLiteral("~/drive c"));
        QCOMPARE(App.Games[0].DrivesOverlay[1], QStringLiteral("~/over lay"));
        // 4 is the drive C page, triggered just before OK. A new window without a page asked for
        // opens there, which closes the circle from the file to the screen.
        QCOMPARE(App.LastPrefsTbVar[0], qint64(4));
        PreferencesWindow window;
        QCOMPARE(window.page(), Page::BaseDriveC);
    }
};

// Supplies the program's main function for this class. The moc file is included after it because
// the class with Q_OBJECT is defined in a source file, and its generated code needs to see that
// definition.
MV_TEST_MAIN(TestPreferencesWindow)
#include "tst_preferenceswindow.moc"
