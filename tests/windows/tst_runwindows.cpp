// The run windows offscreen, driven by object name: the run window of a program outside the
// games list (programs taken and refused through the browse seam, tiles by version, the frame
// skip, the RAM-disk button, OK running the fake emulator, Cancel changing nothing), DOSBox's help
// window, the keyboard-shortcuts window and the RAM-disk dialog.

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

#include "common/FileDialogs.h"
#include "common/RecordingSink.h"
#include "common/RunWaits.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/MorvalinthTexts.h"
#include "data/Defaults.h"
#include "emulator/AuxiliaryRuns.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/Launcher.h"
#include "mounting/DriveTexts.h"
#include "mounting/MountState.h"
#include "platform/RamDiskVolumes.h"
#include "ui/MachineTile.h"
#include "ui/WindowFit.h"
#include "ui/WindowPlacement.h"
#include "windows/RamDiskDialog.h"
#include "windows/RunDosbHelpWindow.h"
#include "windows/RunGameWindow.h"
#include "windows/RunWindowTexts.h"
#include "windows/ShortcutsWindow.h"

using namespace windows;

namespace {

// Reads the argument list back from the JSON that the fake emulator leaves behind. Bytes that do
// not parse, or an object without an "args" array, give an empty list rather than an error, so a
// caller notices them only through its own comparisons.
QStringList recordedArguments(const QString &path)
{
    QStringList args;
    const QJsonObject object = QJsonDocument::fromJson(mvtest::fileBytes(path)).object();
    for (const QJsonValue &v : object.value(QStringLiteral("args")).toArray())
        args << v.toString();
    return args;
}

// Searches the whole tree below parent, not just direct children, and matches class and object
// name together: a control of the right name but another class also gives null. The callers use
// the result at once, so the warning names the absent control before anything goes wrong.
template<class T> T *child(QWidget *parent, const QString &name)
{
    T *found = parent->findChild<T *>(name);
    if (!found)
        qWarning("no child %s", qPrintable(name));
    return found;
}

// Works for QPushButton only; tiles, tool buttons and size fields are clicked directly. The click
// is delivered before this returns, so a caller can look at the result on its next line. A
// disabled button swallows the click.
void click(QWidget *parent, const QString &name)
{
    QTest::mouseClick(child<QPushButton>(parent, name), Qt::LeftButton);
}

} // namespace

// Runs each window against the global App state and reads the result from four places: the
// controls, the slots of App.Games, the messages caught by m_sink and the arguments the fake
// emulator recorded. Tests that can start an emulator begin with setUpApp(); the shortcuts tests
// need only resetAppForTesting(). Slot 0 holds the program outside the list and slot 15 the
// selected game, so a write to the wrong one shows. cleanup() ends what a test left running before
// the next one starts.
class TestRunWindows : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Holds the messages the program would show. It is made anew by setUpApp() and dropped in
    // cleanup(), so the counts in a test concern that test alone; tests that skip setUpApp() have
    // none and must not touch it.
    std::unique_ptr<mvtest::RecordingSink> m_sink;
    // One path shared by all tests. The file exists only once an emulator has run since setUpApp()
    // removed it, so its absence is used as proof that nothing was started.
    QString m_record;
    // Answers the file dialogs in place of a user. It lives from initTestCase() to
    // cleanupTestCase(), and each answer is handed over by browse().
    std::unique_ptr<mvtest::FileDialogAnswers> m_dialogs;

    // Brings the global state to a known start for the given version, written as two digits: "74"
    // is 0.74. Call it before setting any field of App, because the reset at the top discards
    // earlier values. A failed QVERIFY in here leaves only this function, with the failure
    // recorded against the running test.
    void setUpApp(const QString &version)
    {
        resetAppForTesting();
        emulator::forgetAllEmulatorProcessesForTesting();
        emulator::Runs::instance().clear();
        // An empty list means a machine with no volumes at all, so a RAM disk on the computer
        // running the tests cannot show up. It differs from std::nullopt, which cleanupTestCase()
        // passes to end the substitution.
        platform::setMountedVolumesForTesting(QList<platform::MountedVolume> {});
        // Without this, a row that starts nothing would find the record of the row before, and a
        // run that failed to write would be judged by old arguments.
        QFile::remove(m_record);
        // The fake emulator is a separate process and learns the path from the environment it
        // inherits, so the variable has to be set before a run starts.
        qputenv("MV_FAKE_RECORD", m_record.toLocal8Bit());
        const QString support = m_dir->filePath(QStringLiteral("support"));
        QVERIFY(QDir().mkpath(support + QStringLiteral("/Configurations")));
        App.PathToAppSupport = support;
        App.PathToConfigurations = support + QStringLiteral("/Configurations");
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        App.PathToDosbox = QStringLiteral(MV_FAKE_EMULATOR);
        App.DosbVersionLatest = 74;
        App.dosboxversion[1] = version;
        App.MountToolboxasdrive = QStringLiteral("T:");
        // Enough slots for the indices the tests use, 0 and 15, with a good many untouched ones
        // around them that ramDiskDialog() compares as well.
        App.Games.resize(30);
        App.NumberOfGames = 20;
        data::applyStandardSettings(0);
        App.Games[0].KbdLayoutlistindex = 1;
        App.Games[15].GameTitle = QStringLiteral("Sky Roads");
        // The selection deliberately differs from slot 0: a window that stored into the selected
        // game instead of slot 0, or moved the selection, would be caught.
        App.CurrentSelGame = 15;
        m_sink = std::make_unique<mvtest::RecordingSink>();
    }

    // A program in the home folder, for the file dialog to choose.
    QString program(const QString &folder, const QString &name)
    {
        // The file lies below the home folder because the windows show and store such paths with a
        // leading "~", which the expected texts rely on.
        const QString path = QDir::homePath() + QLatin1Char('/') + folder + QLatin1Char('/') + name;
        // Every file gets the same batch line, whether it is called .EXE, .COM or .txt, so these
        // tests tell programs apart by their names and not by their content.
        if (!mvtest::writeFile(path, "@echo off\r\n"))
            qWarning("cannot write %s", qPrintable(path));
        return path;
    }

    // Browse, and the file chosen in the dialog it opens.
    void browse(RunGameWindow *window, const QString &path)
    {
        // The answer has to be in place before the click, since the dialog is opened and answered
        // while the click is being handled.
        m_dialogs->answer(path);
        click(window, QStringLiteral("BrowseButton"));
        // This concerns the dialog only. A file the window itself turns down, such as notes.txt,
        // passes here and appears as a message in m_sink instead.
        QVERIFY(m_dialogs->refused.isEmpty());
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // Derived from m_dir, so the folder must be created first.
        m_record = m_dir->filePath(QStringLiteral("record.json"));
        m_dialogs = std::make_unique<mvtest::FileDialogAnswers>();
    }
    void cleanupTestCase()
    {
        m_dialogs.reset();
        platform::setMountedVolumesForTesting(std::nullopt);
    }
    void cleanup()
    {
        // QtTest calls cleanup() after a failed test too, so a run abandoned by an early return
        // ends here. An emulator left alive could still write to the shared record file while the
        // next row reads it.
        for (emulator::EmulatorRun *run : emulator::Runs::instance().running()) {
            run->quit(500);
            mvtest::waitForEnd(run, 5000);
        }
        // deleteLater() takes effect only when an event loop runs, and between tests none does.
        // Delivering the deletions here destroys closed windows while the runs and the message
        // sink still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        emulator::Runs::instance().clear();
        m_sink.reset();
    }

    // ---- the run window ----

    void runWindowRunsTheChosenProgram_data()
    {
        // The stored start is machine "vga" and frame skip 0 for every row. The last column holds
        // two entries when no frame-skip argument is looked for, and four when one is: the test
        // reads the "Frameskip=" text at index 3.
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("called"); // the DOS name the run calls
        QTest::addColumn<int>("tile");
        QTest::addColumn<QString>("arrows"); // u up, d down
        QTest::addColumn<QString>("parameters"); // typed
        QTest::addColumn<QStringList>("machine"); // the machine and frame-skip arguments
        const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        // Three clicks up from the stored 0 give Frameskip=3, and tile 3 gives cga.
        row("batch, cga, skip 3") << "74"
                                  << "RUN.BAT"
                                  << "RUN.BAT" << 3 << "uuu"
                                  << "/a /b"
                                  << QStringList {"-machine", "cga", "-c", "Frameskip=3"};
        // The short name drops the blanks, goes to capitals and keeps six characters before the
        // number: "Play The Game" becomes PLAYTHEGAME, then PLAYTH~1, with .BAT after it.
        row("long name called by its short name") << "74"
                                                  << "Play The Game.bat"
                                                  << "PLAYTH~1.BAT" << 0 << ""
                                                  << "x" << QStringList {"-machine", "hercules"};
        // DOS knows the file by DOSBox's name for it, in capitals. The stored plain VGA is of the
        // VGA tile's family: a click on the chosen tile keeps it.
        row("exe in mixed case, the VGA tile keeps plain VGA")
            << "74"
            << "Game.Exe"
            << "GAME.EXE" << 5 << "ud"
            << "" << QStringList {"-machine", "vgaonly"};
        // The same tile 5 asks for "vga" here but "vgaonly" under 0.74, so the argument depends on
        // the version as well as on the tile.
        row("0.72: vga") << "72"
                         << "GO.COM"
                         << "GO.COM" << 5 << "u"
                         << "-s" << QStringList {"-machine", "vga", "-c", "Frameskip=1"};
    }
    // Follows one program from the browse button to the emulator's command line and back into slot
    // 0. The window only collects choices until OK; the click on OK stores them and starts the
    // run, which is why the slot is checked once before the click and again after the run.
    void runWindowRunsTheChosenProgram()
    {
        QFETCH(QString, version);
        QFETCH(QString, file);
        QFETCH(QString, called);
        QFETCH(int, tile);
        QFETCH(QString, arrows);
        QFETCH(QString, parameters);
        QFETCH(QStringList, machine);
        setUpApp(version);
        // Set after setUpApp(), which would overwrite them. Tile and arrows then start from known
        // values, and "ud" ends at 0 again.
        App.Games[0].machinetype = QStringLiteral("vga");
        App.Games[0].frameskip = 0;
        // The folder name has a blank and a letter outside ASCII, so the mount command must quote
        // the path and the name must survive the way through the process arguments.
        const QString path = program(QStringLiteral("My Game ü"), file);

        QWidget parent;
        RunGameWindow *window = openRunGameWindow(&parent);
        auto *ok = child<QPushButton>(window, QStringLiteral("SaveConfButton1"));
        // With no program stored in slot 0 there is nothing to run, so OK stays disabled until
        // browsing has succeeded.
        QVERIFY(!ok->isEnabled());
        browse(window, path);
        QVERIFY(ok->isEnabled());
        QCOMPARE(child<QLineEdit>(window, QStringLiteral("Rungamefield0"))->text(),
                 QStringLiteral("~/My Game ü/") + file);
        QTest::mouseClick(
            child<ui::MachineTile>(window, QStringLiteral("CanvasMachine%1").arg(tile)),
            Qt::LeftButton);
        auto *up = child<QToolButton>(window, QStringLiteral("UpDownArrows1Up"));
        auto *down = child<QToolButton>(window, QStringLiteral("UpDownArrows1Down"));
        for (const QChar a : arrows)
            QTest::mouseClick(a == u'u' ? up : down, Qt::LeftButton);
        QTest::keyClicks(child<QLineEdit>(window, QStringLiteral("Rungamefield1")), parameters);
        // Choosing stored nothing yet.
        QVERIFY(App.Games[0].GameExefile.isEmpty());
        QCOMPARE(App.Games[0].machinetype, QStringLiteral("vga"));

        QTest::mouseClick(ok, Qt::LeftButton);
        emulator::EmulatorRun *run = emulator::Runs::instance().current();
        QVERIFY2(run, qPrintable(m_sink->messages.join('\n')));
        // The record is read only after the emulator has ended, when it can no longer be half
        // written.
        QVERIFY(mvtest::waitForEnd(run));
        const QStringList args = recordedArguments(m_record);
        const int at = int(args.indexOf(QStringLiteral("-machine")));
        // Greater than 0 and not merely found: the mount command and its "-c" take the first two
        // places, so a valid index can never be 0.
        QVERIFY2(at > 0, qPrintable(args.join(' ')));
        QCOMPARE(args.mid(at, 2), machine.mid(0, 2));
        QCOMPARE(
            args.mid(0, 2),
            (QStringList {"-c", "mount c \"" + QDir::homePath() + QStringLiteral("/My Game ü\"")}));
        // The frame skip is set while DOS is still on the emulator's own drive, where no file of
        // the program's folder can answer it.
        const qsizetype driveC = args.indexOf(QStringLiteral("c:"));
        QVERIFY2(driveC > 0, qPrintable(args.join(' ')));
        if (machine.size() > 2) {
            // Index 3 is the "Frameskip=n" text. Its position is compared with that of "c:", the
            // argument that changes to the mounted drive.
            const qsizetype frameSkip = args.indexOf(machine.at(3));
            QVERIFY2(frameSkip > 0 && frameSkip < driveC, qPrintable(args.join(' ')));
        }
        // The blank belongs to the parameters: without any, the expected command is "call
        // GAME.EXE" with nothing after it; with some it is "call RUN.BAT /a /b".
        const QString call = QStringLiteral("call ") + called
            + (parameters.isEmpty() ? QString() : QLatin1Char(' ') + parameters);
        QCOMPARE(args.last(), call);
        const GameSlot &s = App.Games[0];
        // The slot keeps the name as it is on disk. Game.Exe stays Game.Exe here, although the run
        // called it GAME.EXE.
        QCOMPARE(s.GameExefile, file);
        QCOMPARE(s.PathToGameFldr, QStringLiteral("~/My Game ü"));
        QCOMPARE(s.Gamefolder, QStringLiteral("My Game ü"));
        QCOMPARE(s.GameParamsText[0], parameters);
        // A version's own spelling is used for the command line only. "vgaonly" and "vga" are both
        // stored as "vga", while "cga" and "hercules" are stored as they were passed.
        QCOMPARE(s.machinetype,
                 machine.at(1) == QLatin1String("vga") || machine.at(1) == QLatin1String("vgaonly")
                     ? QStringLiteral("vga")
                     : machine.at(1));
        QCOMPARE(storedNonListedValue(EmulatorFacts::fromApp()).program,
                 QStringLiteral("~/My Game ü/") + file);
        QCOMPARE(App.CurrentSelGame, qint64(15));
    }

    // Two reasons for a refusal: notes.txt has the wrong kind of name ending, while ü.bat has a
    // good ending but a letter DOS cannot type. The first message is a title, an empty line and a
    // text; the second is a text alone.
    void refusedFilesKeepTheEarlierChoice_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("text file")
            << "notes.txt" << core::NoExeFileTitle() + "\n\n" + core::NotaExeFileText();
        QTest::newRow("name DOS cannot type") << "ü.bat" << core::NotaDosNameText();
    }
    // A good file is chosen first, so the refused one has something to destroy. Exactly one
    // message is expected in total, which also shows that taking GOOD.BAT raised none.
    void refusedFilesKeepTheEarlierChoice()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        setUpApp(QStringLiteral("74"));
        QWidget parent;
        RunGameWindow *window = openRunGameWindow(&parent);
        browse(window, program(QStringLiteral("Games"), QStringLiteral("GOOD.BAT")));
        browse(window, program(QStringLiteral("Games"), file));
        QCOMPARE(m_sink->messages, QStringList {message});
        QCOMPARE(child<QLineEdit>(window, QStringLiteral("Rungamefield0"))->text(),
                 QStringLiteral("~/Games/GOOD.BAT"));
        QVERIFY(child<QPushButton>(window, QStringLiteral("SaveConfButton1"))->isEnabled());
        QCOMPARE(window->value().exeFile, QString()); // nothing is taken before OK
        window->accept();
        QCOMPARE(App.Games[0].GameExefile, QStringLiteral("GOOD.BAT"));
    }

    // Covers two translations from stored value to display. The frame skip is limited to 0 to 10,
    // so 15 and 99 show as 10 and -3 as 0. The machine picks a tile of its family: svga_s3 and vga
    // mark tile 5, cga_mono marks tile 3.
    void tilesAndFrameskipByVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<qint64>("frameskip");
        QTest::addColumn<bool>("egaEnabled");
        QTest::addColumn<QString>("sixthKey");
        QTest::addColumn<int>("marked"); // -1 none
        QTest::addColumn<int>("shownFrameskip");
        QTest::newRow("0.74 svga, skip 15") << "74"
                                            << "svga_s3" << qint64(15) << true << "VGA" << 5 << 10;
        QTest::newRow("0.74 vga marks the VGA tile")
            << "74"
            << "vga" << qint64(2) << true << "VGA" << 5 << 2;
        QTest::newRow("0.74 cga_mono marks the CGA tile")
            << "74"
            << "cga_mono" << qint64(2) << true << "VGA" << 3 << 2;
        QTest::newRow("0.73 ega") << "73"
                                  << "ega" << qint64(0) << true << "VGA" << 4 << 0;
        // The EGA tile is disabled before 0.73, so a stored "ega" cannot be marked there and the
        // VGA tile stands in for it.
        QTest::newRow("0.72 ega shown as vga") << "72"
                                               << "ega" << qint64(99) << false << "VGA" << 5 << 10;
        QTest::newRow("0.72 svga_s3 marks the VGA tile")
            << "72"
            << "svga_s3" << qint64(0) << false << "VGA" << 5 << 0;
        QTest::newRow("0.70 cga") << "70"
                                  << "cga" << qint64(1) << false << "VGA" << 3 << 1;
        // No tile index equals -1, so this row requires all six tiles to be unmarked.
        QTest::newRow("pc98 has no tile, skip -3")
            << "74"
            << "pc98" << qint64(-3) << true << "VGA" << -1 << 0;
    }
    void tilesAndFrameskipByVersion()
    {
        QFETCH(QString, version);
        QFETCH(QString, stored);
        QFETCH(qint64, frameskip);
        QFETCH(bool, egaEnabled);
        QFETCH(QString, sixthKey);
        QFETCH(int, marked);
        QFETCH(int, shownFrameskip);
        setUpApp(version);
        App.Games[0].machinetype = stored;
        App.Games[0].frameskip = frameskip;
        // A full copy, not a reference: every field of the slot is compared with it after opening
        // and again after reject(). The stored 99 must therefore remain 99 although the slider
        // shows 10.
        const GameSlot before = App.Games[0];
        QWidget parent;
        RunGameWindow *window = openRunGameWindow(&parent);
        QCOMPARE(child<ui::MachineTile>(window, QStringLiteral("CanvasMachine4"))->isEnabled(),
                 egaEnabled);
        QCOMPARE(child<ui::MachineTile>(window, QStringLiteral("CanvasMachine5"))->key(), sixthKey);
        // A crossed-out EGA tile has its line saying why.
        QCOMPARE(child<QLabel>(window, QStringLiteral("MachineNoteLabel"))->isVisibleTo(window),
                 !egaEnabled);
        // Checks the unmarked tiles as well as the marked one, so two marked tiles would fail.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(child<ui::MachineTile>(window, QStringLiteral("CanvasMachine%1").arg(i))
                         ->isMarkedForTesting(),
                     i == marked);
        QCOMPARE(child<QSlider>(window, QStringLiteral("RunGameWndwSlider"))->value(),
                 shownFrameskip);
        QCOMPARE(child<QLabel>(window, QStringLiteral("RunGameSubLabel2"))->text(),
                 QString::number(shownFrameskip));
        // Showing adapts nothing that is stored.
        QVERIFY(App.Games[0] == before);
        window->reject();
        QVERIFY(App.Games[0] == before);
    }

    // Every control is changed before Cancel, so a window that wrote any of them through to slot 0
    // early would fail the comparison.
    void cancelStoresAndStartsNothing()
    {
        setUpApp(QStringLiteral("74"));
        App.Games[0].machinetype = QStringLiteral("ega");
        // Beyond the slider's 10 on purpose: even writing back the displayed value without a
        // change would alter the slot.
        App.Games[0].frameskip = 12;
        App.Games[0].GameParamsText[0] = QStringLiteral("/old");
        App.Games[0].PathToGameFldr = QStringLiteral("~/Old");
        App.Games[0].GameExefile = QStringLiteral("OLD.BAT");
        const GameSlot before = App.Games[0];
        QWidget parent;
        RunGameWindow *window = openRunGameWindow(&parent);
        QCOMPARE(child<QLineEdit>(window, QStringLiteral("Rungamefield1"))->text(),
                 QStringLiteral("/old"));
        browse(window, program(QStringLiteral("New"), QStringLiteral("NEW.EXE")));
        QTest::mouseClick(child<ui::MachineTile>(window, QStringLiteral("CanvasMachine0")),
                          Qt::LeftButton);
        child<QSlider>(window, QStringLiteral("RunGameWndwSlider"))->setValue(4);
        QTest::keyClicks(child<QLineEdit>(window, QStringLiteral("Rungamefield1")), " /new");
        click(window, QStringLiteral("SaveConfButton0"));
        QVERIFY(App.Games[0] == before);
        QCOMPARE(storedNonListedValue(EmulatorFacts::fromApp()).program,
                 QStringLiteral("~/Old/OLD.BAT"));
        // Nothing started is shown twice: no current run exists, and the record file that
        // setUpApp() removed has not come back.
        QVERIFY(!emulator::Runs::instance().current());
        QVERIFY(!QFile::exists(m_record));
    }

    void parametersStayOnOneLine()
    {
        setUpApp(QStringLiteral("74"));
        App.Games[0].GameParamsText[0] = QStringLiteral("/a\r\n/b");
        QWidget parent;
        RunGameWindow *window = openRunGameWindow(&parent);
        auto *field = child<QLineEdit>(window, QStringLiteral("Rungamefield1"));
        // Each of the two line-break characters becomes one blank, hence two blanks between /a and
        // /b. A line break left in would split the command given to the emulator.
        QCOMPARE(field->text(), QStringLiteral("/a  /b"));
        field->clear();
        // More characters than kParameterLength allows, so the field has to stop taking them at
        // the limit.
        QTest::keyClicks(field, QString(300, u'x'));
        QCOMPARE(field->text().size(), qsizetype(kParameterLength));
        // OK needs a program. The windows opened in the loop below need no browsing, because this
        // one leaves P.BAT stored in slot 0.
        browse(window, program(QStringLiteral("P"), QStringLiteral("P.BAT")));
        window->accept();
        QCOMPARE(App.Games[0].GameParamsText[0], QString(kParameterLength, u'x'));

        // A paste cut at the length keeps whole characters: half an emoji would be stored in
        // the games list as a character that is none.
        for (const QString &last :
             {QString::fromUtf8("\xF0\x9F\x98\x80"), QStringLiteral("e\u0301")}) {
            window = openRunGameWindow(&parent);
            field = child<QLineEdit>(window, QStringLiteral("Rungamefield1"));
            field->clear();
            // One place is left when the last character arrives, and both take two UTF-16 units:
            // the emoji as a surrogate pair, the other as "e" plus a combining accent. A plain cut
            // would leave the first half, so the whole character goes and kParameterLength - 1
            // units remain.
            QGuiApplication::clipboard()->setText(QString(kParameterLength - 1, u'y') + last
                                                  + QStringLiteral(" /more"));
            field->paste();
            QCOMPARE(field->text(), QString(kParameterLength - 1, u'y'));
            window->accept();
            QCOMPARE(App.Games[0].GameParamsText[0], QString(kParameterLength - 1, u'y'));
        }
    }

    void ramDiskButtonByVolume_data()
    {
        QTest::addColumn<bool>("ramDisk");
        QTest::newRow("a RAM disk mounted") << true;
        QTest::newRow("none") << false;
    }
    // Opening the run window looks for a RAM disk and shows the button only when there is one. The
    // button opens the dialog for slot 0, which stores on its own OK, independently of how the run
    // window is closed later.
    void ramDiskButtonByVolume()
    {
        QFETCH(bool, ramDisk);
        setUpApp(QStringLiteral("74"));
        const QString ram = m_dir->filePath(QStringLiteral("ram"));
        QVERIFY(QDir().mkpath(ram));
        if (ramDisk)
            platform::setMountedVolumesForTesting(
                QList<platform::MountedVolume> {{ram, "", "tmpfs", false, true}});
        App.CheckForRamDiskVar = 11; // the re-scan is due
        QWidget parent;
        RunGameWindow *window = openRunGameWindow(&parent);
        auto *button = child<QPushButton>(window, QStringLiteral("RamDiskBtn"));
        // isVisibleTo() reports whether the button would show within its window, so the answer
        // does not depend on the parent widget being on screen.
        QCOMPARE(button->isVisibleTo(window), ramDisk);
        if (!ramDisk)
            return;
        QCOMPARE(App.PathtoRamdisk, ram);
        QTest::mouseClick(button, Qt::LeftButton);
        auto *dialog = window->findChild<RamDiskDialog *>();
        QVERIFY(dialog);
        QCOMPARE(dialog->slot(), qint64(0));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("RAM disk"));
        child<QCheckBox>(dialog, QStringLiteral("DrvsRamdCb"))->setChecked(true);
        dialog->accept();
        QVERIFY(App.Games[0].MountRamdiskDoIt);
        // What the dialog kept stays, whatever the run window does.
        window->reject();
        QVERIFY(App.Games[0].MountRamdiskDoIt);
        // Slot 15 is the selected game. The dialog opened from the run window must work on slot 0
        // and leave that one alone.
        QVERIFY(!App.Games[15].MountRamdiskDoIt);
    }

    // The volume is there when the mount is chosen and gone when OK is clicked, so what was found
    // at opening cannot be relied on at the start of the run. The program still runs, without the
    // RAM disk and with one message saying so.
    void ramDiskGoneBeforeTheRun()
    {
        setUpApp(QStringLiteral("74"));
        const QString ram = m_dir->filePath(QStringLiteral("ram"));
        QVERIFY(QDir().mkpath(ram));
        platform::setMountedVolumesForTesting(
            QList<platform::MountedVolume> {{ram, "", "tmpfs", false, true}});
        App.CheckForRamDiskVar = 11;
        QWidget parent;
        RunGameWindow *window = openRunGameWindow(&parent);
        click(window, QStringLiteral("RamDiskBtn"));
        auto *dialog = window->findChild<RamDiskDialog *>();
        QVERIFY(dialog);
        child<QCheckBox>(dialog, QStringLiteral("DrvsRamdCb"))->setChecked(true);
        dialog->accept();
        browse(window, program(QStringLiteral("Gone"), QStringLiteral("RUN.BAT")));
        // The RAM disk is ejected while the window is open.
        platform::setMountedVolumesForTesting(QList<platform::MountedVolume> {});
        click(window, QStringLiteral("SaveConfButton1"));
        emulator::EmulatorRun *run = emulator::Runs::instance().current();
        QVERIFY(run);
        QVERIFY(mvtest::waitForEnd(run));
        const QStringList args = recordedArguments(m_record);
        // No argument may mention the volume's folder, in whatever form the mount command would
        // have taken.
        QVERIFY2(!args.join(' ').contains(ram), qPrintable(args.join(' ')));
        QCOMPARE(args.last(), QStringLiteral("call RUN.BAT"));
        QCOMPARE(m_sink->messages.size(), 1);
        QVERIFY2(m_sink->messages.first().contains(QStringLiteral("RAM disk was not mounted")),
                 qPrintable(m_sink->messages.first()));
    }

    // ---- DOSBox's help ----

    void helpWindow_data()
    {
        // "stored" is the preference before, "toggle" a click on the box, and "kept" the
        // preference after. A true preference toggled becomes false and gives plain "help"; with
        // Cancel a toggled box leaves the stored false as it was.
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("arguments"); // empty: no run
        QTest::addColumn<bool>("kept");
        QTest::newRow("short help")
            << false << false << true << QStringList {"-c", "help"} << false;
        QTest::newRow("detailed help chosen")
            << false << true << true << QStringList {"-c", "help /all"} << true;
        QTest::newRow("short help chosen")
            << true << true << true << QStringList {"-c", "help"} << false;
        QTest::newRow("cancel keeps the preference")
            << false << true << false << QStringList {} << false;
    }
    void helpWindow()
    {
        QFETCH(bool, stored);
        QFETCH(bool, toggle);
        QFETCH(bool, ok);
        QFETCH(QStringList, arguments);
        QFETCH(bool, kept);
        setUpApp(QStringLiteral("74"));
        App.DosbHelpAllVar = stored;
        // Declared before the parent widget, and so destroyed after it: the window is given a
        // pointer to this run and must not outlive it.
        emulator::AuxiliaryRun run;
        // Connected before the click that starts the run, so its end cannot be missed.
        QSignalSpy finished(&run, &emulator::AuxiliaryRun::finished);
        QWidget parent;
        RunDosbHelpWindow *window = openRunDosbHelpWindow(&parent, &run);
        auto *box = child<QCheckBox>(window, QStringLiteral("RunDosbHelpChBox"));
        QCOMPARE(box->isChecked(), stored);
        if (toggle)
            box->click();
        click(window,
              ok ? QStringLiteral("RunDosbHelpPushBtn0") : QStringLiteral("RunDosbHelpPushBtn1"));
        QCOMPARE(App.DosbHelpAllVar, kept);
        if (arguments.isEmpty()) {
            QVERIFY(!run.isRunning());
            QVERIFY(!QFile::exists(m_record));
            return;
        }
        // The window has closed at once; the help runs beside the program.
        QVERIFY(finished.wait(15000));
        // Compares the whole list, so an additional argument such as a mount would fail. It waits
        // for the finished signal, before which the record may be incomplete.
        QCOMPARE(recordedArguments(m_record), arguments);
    }

    // ---- the keyboard shortcuts ----

    void shortcutsWindow_data()
    {
        // The sizes 12, 16, 24, 30 and 36 are kept as stored; the other values tried, 14 and 0,
        // fall back to 12. "size" is the window wanted for that text size, and "column" the least
        // width of the key column.
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<qint64>("points");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("column");
        QTest::newRow("12") << qint64(12) << qint64(12) << QSize(560, 356) << 95;
        QTest::newRow("16") << qint64(16) << qint64(16) << QSize(650, 450) << 95;
        QTest::newRow("24") << qint64(24) << qint64(24) << QSize(950, 635) << 150;
        QTest::newRow("30 kept") << qint64(30) << qint64(30) << QSize(950, 635) << 180;
        QTest::newRow("36 kept") << qint64(36) << qint64(36) << QSize(950, 635) << 220;
        QTest::newRow("14 is no stage") << qint64(14) << qint64(12) << QSize(560, 356) << 95;
        QTest::newRow("0 is no stage") << qint64(0) << qint64(12) << QSize(560, 356) << 95;
    }
    void shortcutsWindow()
    {
        QFETCH(qint64, stored);
        QFETCH(qint64, points);
        QFETCH(QSize, size);
        QFETCH(int, column);
        resetAppForTesting();
        App.ShTSize[1] = stored;
        // The place is used as far as the window fits. On a work area 800 wide starting at 0, with
        // no frame margins, a window 800 wide moves from x 60 to 0, and one 560 wide stays at 60.
        App.WndwPosH[1] = 60;
        App.WndwPosV[1] = 70;
        // This size matches none of the expected ones, so the check below shows that the opening
        // size comes from the text size and not from the stored frame.
        App.WndwWidth[1] = 1150;
        App.WndwHeight[1] = 685;
        QVERIFY(!shortcutsWindowShown());
        QVERIFY(toggleShortcutsWindow());
        // A QPointer turns null when the window is destroyed, which is how the end of this test
        // sees that closing really deletes it.
        QPointer<ShortcutsWindow> window = windows::shortcutsWindow();
        QVERIFY(window);
        QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(shortcutsWindowShown());
        auto *list = child<QTreeWidget>(window, QStringLiteral("ListBox1"));
        QCOMPARE(list->topLevelItemCount(), kShortcutRows);
        QCOMPARE(list->headerItem()->text(0), ShortCutWLeftText());
        QCOMPARE(list->topLevelItem(4)->text(0), QStringLiteral("Ctrl-Alt-F5"));
        QCOMPARE(list->topLevelItem(15)->text(1), QStringLiteral("Unlock speed (turbo button)."));
        // Opening also corrects the stored value: a stored 14 has become 12 in App, not just in
        // the list's font.
        QCOMPARE(App.ShTSize[1], points);
        QCOMPARE(list->font().pointSize(), int(points));
        // The size of the text size, as far as the screen allows.
        const QRect work = window->screen()->availableGeometry();
        const QMargins margins = ui::frameOf(window);
        const QSize room = work.size()
            - QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
        // The limit of the screen is applied last and so wins over the minimum size. A wanted
        // width of 950 on a work area with room for 800 gives 800.
        QCOMPARE(window->size(), size.expandedTo(window->minimumSizeHint()).boundedTo(room));
        QVERIFY(list->header()->sectionSize(0) >= column);
        // At its stored place, as far as it keeps on its screen with its frame.
        QCOMPARE(window->geometry().topLeft(),
                 QPoint(qMin(60, work.right() + 1 - margins.right() - window->width()),
                        qMin(70, work.bottom() + 1 - margins.bottom() - window->height())));

        // Hidden and shown again: the same window, nothing stored.
        QVERIFY(!toggleShortcutsWindow());
        QVERIFY(!shortcutsWindowShown());
        // Hiding must not write the frame back: the stored 1150 is still there, although the
        // window is narrower.
        QCOMPARE(App.WndwWidth[1], qint64(1150));
        QVERIFY(toggleShortcutsWindow());
        QCOMPARE(windows::shortcutsWindow(), window.data());

        // Closing keeps the real frame, which the next opening takes its place from.
        window->setGeometry(80, 90, 700, 480);
        // Read back instead of repeating the numbers above, because a minimum size or the window
        // system may have changed them.
        const QRect frame = window->geometry();
        window->close();
        // Closing only schedules the deletion. It has to be delivered here, or the pointer would
        // still be set on the next line.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        QVERIFY(!shortcutsWindowShown());
        QCOMPARE(App.WndwPosH[1], qint64(frame.x()));
        QCOMPARE(App.WndwPosV[1], qint64(frame.y()));
        QCOMPARE(App.WndwWidth[1], qint64(frame.width()));
        QCOMPARE(App.WndwHeight[1], qint64(frame.height()));
    }

    // The keys listed are the chosen emulator's own, with a line over the list naming whose
    // they are; choosing another emulator while the window is open lists the new one's keys.
    void shortcutsOfTheChosenEmulator_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("buildTag");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("firstKeys");
        QTest::addColumn<QString>("owner");
        // Texts are read as Latin-1, in which the byte A0 is the no-break space. The literal using
        // it is split in two because a hex escape takes every hex digit that follows, and the 0 of
        // "0.74" would become part of it.
        const auto add = [](const char *name, core::EmulatorVariant variant, const char *tag,
                            int rows, const char *keys, const char *owner) {
            QTest::newRow(name) << int(variant) << QString::fromLatin1(tag) << rows
                                << QString::fromLatin1(keys) << QString::fromLatin1(owner);
        };
        // The version stays on the line of the name it belongs to (a no-break space).
        add("DOSBox 0.74", core::EmulatorVariant::DOSBox, "", kShortcutRows, "Alt-Enter",
            "DOSBox\xA0"
            "0.74");
        add("DOSBox-X", core::EmulatorVariant::DbxExec, "", 14, "F12-F", "DOSBox-X");
        // The build tag decides over the variant: set to DOSBox but tagged DBox-X, the window must
        // show the same list and owner as for DOSBox-X itself.
        add("DOSBox-X built as DOSBox", core::EmulatorVariant::DOSBox, "DBox-X", 14, "F12-F",
            "DOSBox-X");
        add("Staging", core::EmulatorVariant::Staging, "", 14, "Alt-Enter", "DOSBox Staging");
    }

    // The window is opened for 0.74 first and switched afterwards, so the list has to be rebuilt
    // in place. The same checks are then made on a newly opened window, which takes the other
    // route to the same content.
    void shortcutsOfTheChosenEmulator()
    {
        QFETCH(int, variant);
        QFETCH(QString, buildTag);
        QFETCH(int, rows);
        QFETCH(QString, firstKeys);
        QFETCH(QString, owner);
        resetAppForTesting();
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        QVERIFY(toggleShortcutsWindow());
        QPointer<ShortcutsWindow> window = windows::shortcutsWindow();
        auto *list = child<QTreeWidget>(window, QStringLiteral("ListBox1"));
        auto *ownerLine = child<QLabel>(window, QStringLiteral("ShortcutsOwnerText"));
        QCOMPARE(list->topLevelItemCount(), kShortcutRows);

        // Chosen while the window is open, as the preferences' OK tells it.
        App.CurrentDOSbName = core::EmulatorVariant(variant);
        App.DosbMbStr = core::parseBuildTag(buildTag);
        // The signal carries no values, so the variant and the build tag must both be set in App
        // before it is sent.
        Q_EMIT AppEvents::instance().emulatorChanged();
        // Takes the widgets as parameters because it serves two windows. A failed check returns
        // from the lambda only, with the failure already recorded.
        const auto check = [&](QTreeWidget *shown, QLabel *line) {
            QCOMPARE(shown->topLevelItemCount(), rows);
            QCOMPARE(shown->topLevelItem(0)->text(0), firstKeys);
            QVERIFY2(line->text().contains(owner), qPrintable(line->text()));
            QVERIFY(line->isVisible());
            QStringList keys;
            for (int row = 0; row < shown->topLevelItemCount(); ++row)
                keys << shown->topLevelItem(row)->text(0);
            // No key of 0.74 alone in a fork's list: frame skipping and OPL capture are 0.74's.
            if (rows != kShortcutRows) {
                QVERIFY2(!keys.contains(QStringLiteral("Ctrl-Alt-F7")),
                         qPrintable(keys.join(u' ')));
                QVERIFY2(!keys.contains(QStringLiteral("Ctrl-Alt-F5")),
                         qPrintable(keys.join(u' ')));
            }
            // Every key fits its column.
            const QFontMetrics metrics(shown->font());
            // Measured with the list's own font and strictly below the column width, since a key
            // that does not fit would be cut off.
            for (const QString &key : keys)
                QVERIFY(metrics.horizontalAdvance(key) < shown->header()->sectionSize(0));
        };
        check(list, ownerLine);
        // Opened afresh, the same.
        window->close();
        // The closed window has to be gone before the next toggle, so that a new one is built
        // instead of the old one being shown again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(toggleShortcutsWindow());
        window = windows::shortcutsWindow();
        // The earlier list and label were destroyed with the first window, so both are looked up
        // anew.
        check(child<QTreeWidget>(window, QStringLiteral("ListBox1")),
              child<QLabel>(window, QStringLiteral("ShortcutsOwnerText")));
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void shortcutsTextSizeSteps()
    {
        resetAppForTesting();
        App.ShTSize[1] = 24;
        QVERIFY(toggleShortcutsWindow());
        ShortcutsWindow *window = windows::shortcutsWindow();
        auto *large = window->findChild<QWidget *>(QStringLiteral("SizeCanvas1"));
        QVERIFY(large);
        QTest::mouseClick(large, Qt::LeftButton);
        QCOMPARE(App.ShTSize[1], qint64(30));
        QTest::mouseClick(large, Qt::LeftButton);
        // The second click here finds the size already at 36, the largest stage: from 30 the two
        // clicks lead to 36 and stay there. One step down then gives 30.
        QTest::mouseClick(large, Qt::LeftButton);
        QCOMPARE(App.ShTSize[1], qint64(36));
        QTest::mouseClick(window->findChild<QWidget *>(QStringLiteral("SizeCanvas0")),
                          Qt::LeftButton);
        QCOMPARE(App.ShTSize[1], qint64(30));
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // In a narrow window at a large size descriptions wrap; each row's keys stay on its first line.
    void shortcutsKeysAtTheTopOfTheirRow()
    {
        resetAppForTesting();
        App.ShTSize[1] = 36;
        QVERIFY(toggleShortcutsWindow());
        ShortcutsWindow *window = windows::shortcutsWindow();
        auto *list = window->findChild<QTreeWidget *>();
        QVERIFY(list);
        QVERIFY(list->topLevelItemCount() > 0);
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            const QModelIndex keys = list->model()->index(row, 0);
            // The role holds the horizontal and vertical flags in one number, and the mask leaves
            // the vertical part. An item without an alignment gives 0, which differs from AlignTop
            // and fails.
            const auto alignment
                = Qt::Alignment(keys.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignVertical_Mask;
            QCOMPARE(alignment, Qt::AlignTop);
        }
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void shortcutsFrameOffScreenComesBack()
    {
        resetAppForTesting();
        App.ShTSize[1] = 12;
        // Such a frame can remain from a screen that is no longer connected. The test asks only
        // that some part of the window lies on the primary screen, not for an exact place.
        App.WndwPosH[1] = -20000;
        App.WndwPosV[1] = 30000;
        QVERIFY(toggleShortcutsWindow());
        ShortcutsWindow *window = windows::shortcutsWindow();
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(available.intersects(window->geometry()));
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Closed maximised, the window keeps the frame it comes back to; its frame reset while it
    // stands maximised, the window system is told it is maximised no more.
    void shortcutsClosedMaximised()
    {
        resetAppForTesting();
        App.ShTSize[1] = 12;
        App.WndwPosH[1] = 60;
        App.WndwPosV[1] = 70;
        QVERIFY(toggleShortcutsWindow());
        ShortcutsWindow *window = windows::shortcutsWindow();
        // The geometry is read once the window is really up, so it is the settled frame that must
        // come back later.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect own = window->geometry();
        window->showMaximized();
        QTRY_VERIFY(window->isMaximized());
        // Waits until the geometry has changed too. If it still equalled the earlier frame, the
        // comparison after closing would pass whichever of the two was stored.
        QTRY_VERIFY(window->geometry() != own);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(QRect(int(App.WndwPosH[1]), int(App.WndwPosV[1]), int(App.WndwWidth[1]),
                       int(App.WndwHeight[1])),
                 own);

        QVERIFY(toggleShortcutsWindow());
        window = windows::shortcutsWindow();
        window->showMaximized();
        QTRY_VERIFY(window->isMaximized());
        emit AppEvents::instance().windowFramesReset();
        // Asks the QWindow and not the widget, because its states are the ones handed to the
        // window system; the widget's own flag could change without that.
        QVERIFY(!(window->windowHandle()->windowStates() & Qt::WindowMaximized));
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // ---- the RAM-disk dialog ----

    void ramDiskDialog_data()
    {
        // Each row gives the stored values, the input and what the slot holds afterwards. "mount"
        // false means that nothing at all may have been stored, whether through Cancel or a
        // refused letter.
        QTest::addColumn<qint64>("slot");
        QTest::addColumn<QString>("storedLetter");
        QTest::addColumn<qint64>("storedType");
        QTest::addColumn<int>("type"); // -1 leaves the list
        QTest::addColumn<QString>("typed"); // typed into the letter field after choosing "as"
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message"); // a part of it; empty for none
        QTest::addColumn<QString>("letter"); // stored afterwards
        QTest::addColumn<qint64>("typeStored");
        QTest::addColumn<bool>("mount");
        const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        // The field holds one letter and the latest one wins: "d" is replaced by "e", stored in
        // capitals as "E".
        row("slot 0: typed de") << qint64(0) << "" << qint64(0) << 0 << "de" << true << ""
                                << "E" << qint64(0) << true;
        // A digit is no drive letter, so typing 3 leaves the G that stood there.
        row("a game: typed 3 keeps the letter")
            << qint64(15) << "G" << qint64(2) << -1 << "3" << true << ""
            << "G" << qint64(2) << true;
        row("typed r is R") << qint64(0) << "Q" << qint64(1) << 2 << "r" << true << ""
                            << "R" << qint64(2) << true;
        // The letter is refused when OK is clicked, not while typing: a message names C:, the
        // dialog stays open, and the slot keeps R.
        row("c while C: is used") << qint64(15) << "R" << qint64(1) << -1 << "c" << true << "C:"
                                  << "R" << qint64(1) << false;
        row("cleared letter") << qint64(0) << "R" << qint64(1) << -1 << "<clear>" << true
                              << "A to Z"
                              << "R" << qint64(1) << false;
        row("cancel") << qint64(15) << "R" << qint64(1) << 0 << "k" << false << ""
                      << "R" << qint64(1) << false;
        // Nothing is typed or chosen, yet OK stores repaired values: the unusable letter 3 becomes
        // R and the unknown type 7 becomes 1.
        row("stored numeric letter, type 7")
            << qint64(15) << "3" << qint64(7) << -1 << "" << true << ""
            << "R" << qint64(1) << true;
    }
    void ramDiskDialog()
    {
        QFETCH(qint64, slot);
        QFETCH(QString, storedLetter);
        QFETCH(qint64, storedType);
        QFETCH(int, type);
        QFETCH(QString, typed);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        QFETCH(QString, letter);
        QFETCH(qint64, typeStored);
        QFETCH(bool, mount);
        setUpApp(QStringLiteral("74"));
        // Set directly instead of through a scan of the volumes, so the dialog opens on its page
        // of controls without a RAM disk being present.
        App.RamDiskAvailable = true;
        App.PathtoRamdisk = m_dir->path();
        for (const qint64 s : {qint64(0), qint64(15)}) {
            App.Games[std::size_t(s)].MountRamdiskAsDrive = storedLetter;
            App.Games[std::size_t(s)].MountRamdiskAsType = storedType;
        }
        // A copy of every slot, so the loop at the end can show that no other game was touched.
        const std::vector<GameSlot> before = App.Games;
        QWidget parent;
        RamDiskDialog *dialog = RamDiskDialog::openFor(&parent, slot);
        QCOMPARE(dialog->windowTitle(),
                 slot == 0 ? QStringLiteral("RAM disk")
                           : QStringLiteral("RAM disk for 'Sky Roads'"));
        // The question the title names leads the explanation under it.
        QVERIFY(child<QLabel>(dialog, QStringLiteral("DrvsRamLabel3"))
                    ->text()
                    .startsWith(slot == 0 ? mounting::SetRamdriveTitle0()
                                          : QString(mounting::SetRamdriveTitle())
                                                .replace("#GameTitle", "Sky Roads")));
        QCOMPARE(child<QStackedWidget>(dialog, QStringLiteral("PagePanel1"))->currentIndex(), 0);
        // Opening stores nothing, not even the repaired letter.
        QVERIFY(App.Games == before);
        auto *mountBox = child<QCheckBox>(dialog, QStringLiteral("DrvsRamdCb"));
        auto *field = child<QLineEdit>(dialog, QStringLiteral("TextField1"));
        auto *letterList = child<QComboBox>(dialog, QStringLiteral("RamDiskPopupmenu0"));
        // The letter list follows the mount box: disabled while the box is clear, enabled by the
        // click on it. The letter is therefore chosen only after that click.
        QVERIFY(!letterList->isEnabled());
        mountBox->click();
        QVERIFY(letterList->isEnabled());
        if (type >= 0)
            child<QComboBox>(dialog, QStringLiteral("RamDiskPopupmenu1"))->setCurrentIndex(type);
        if (!typed.isEmpty()) {
            letterList->setCurrentIndex(1);
            QVERIFY(field->isVisibleTo(dialog));
            // Selects the present letter so that typing replaces it, and so that a single
            // Backspace empties the field in the "<clear>" row.
            field->selectAll();
            if (typed == QLatin1String("<clear>"))
                QTest::keyClick(field, Qt::Key_Backspace);
            else
                QTest::keyClicks(field, typed);
        }
        click(dialog, ok ? QStringLiteral("DrvsRamBtn0") : QStringLiteral("DrvsRamBtn1"));
        if (message.isEmpty()) {
            QVERIFY2(m_sink->messages.isEmpty(), qPrintable(m_sink->messages.join('\n')));
        } else {
            QCOMPARE(m_sink->messages.size(), 1);
            QVERIFY2(m_sink->messages.first().contains(message),
                     qPrintable(m_sink->messages.first()));
            QVERIFY(dialog->isVisible());
        }
        for (qint64 s = 0; s < qint64(App.Games.size()); ++s) {
            const GameSlot &g = App.Games[std::size_t(s)];
            // On Cancel or refusal this holds for the edited slot as well as for the others; only
            // a successful OK reaches the checks of new values below.
            if (s != slot || !mount) {
                QVERIFY(g == before[std::size_t(s)]);
                continue;
            }
            QCOMPARE(g.MountRamdiskAsDrive, letter);
            QCOMPARE(g.MountRamdiskAsType, typeStored);
            QVERIFY(g.MountRamdiskDoIt);
        }
    }

    // Page 0 holds the hints and page 1 the explanation that no RAM disk is available. On page 1
    // the controls appear only when the slot still asks for the mount, which the last two rows
    // tell apart. An empty hint is not checked.
    void ramDiskDialogHintsAndPages_data()
    {
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("storedMount");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("controls");
        QTest::addColumn<QString>("hint"); // a part of it
        QTest::newRow("floppy") << true << false << 0 << 0 << true
                                << mounting::DriveMntRamdiskDescrFloppyText2();
        QTest::newRow("hard disk")
            << true << false << 1 << 0 << true << mounting::DriveMntRamdiskDescrHddText();
        QTest::newRow("cd-rom") << true << false << 2 << 0 << true << "D:, F:";
        QTest::newRow("no RAM disk") << false << false << 1 << 1 << false << "";
        QTest::newRow("no RAM disk, still asked for") << false << true << 1 << 1 << true << "";
    }
    void ramDiskDialogHintsAndPages()
    {
        QFETCH(bool, available);
        QFETCH(bool, storedMount);
        QFETCH(int, type);
        QFETCH(int, page);
        QFETCH(bool, controls);
        QFETCH(QString, hint);
        setUpApp(QStringLiteral("74"));
        App.RamDiskAvailable = available;
        GameSlot &game = App.Games[15];
        game.MountRamdiskDoIt = storedMount;
        game.MountRamdiskAsDrive = QStringLiteral("R");
        game.MountRamdiskAsType = type;
        // Index 0 is drive A:, so indices 3 and 5 are D: with a folder and F: with an image, the
        // pair the cd-rom hint must name. E: at index 4 has type 0 and must not appear between
        // them.
        game.DrivesMntType = {1, 1, 0, 1, 0, 2};
        game.Drivepathes[0] = QStringLiteral("~/a");
        game.Drivepathes[3] = QStringLiteral("~/cd");
        game.ImgMntPathname[5] = QStringLiteral("~/f.iso");
        QWidget parent;
        RamDiskDialog *dialog = RamDiskDialog::openFor(&parent, 15);
        QCOMPARE(child<QStackedWidget>(dialog, QStringLiteral("PagePanel1"))->currentIndex(), page);
        QCOMPARE(child<QCheckBox>(dialog, QStringLiteral("DrvsRamdCb"))->isVisibleTo(dialog),
                 controls);
        QCOMPARE(child<QComboBox>(dialog, QStringLiteral("RamDiskPopupmenu1"))->isVisibleTo(dialog),
                 controls);
        if (page == 1) {
            QCOMPARE(child<QLabel>(dialog, QStringLiteral("DrvsRamLabel4"))->text(),
                     mounting::DriveMntRamdiskDescrNotavailableText());
            QVERIFY(!child<QLabel>(dialog, QStringLiteral("DrvsRamLabel0"))->isVisibleTo(dialog));
        } else {
            QVERIFY(child<QLabel>(dialog, QStringLiteral("DrvsRamLabel2"))->text().contains(hint));
        }
        dialog->reject();
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so its generated
// meta-object code is included below it, after the full declaration. Without that include the
// program would not link.
MV_TEST_MAIN(TestRunWindows)
#include "tst_runwindows.moc"
