// Items handed to the program, run by the real DOSBox 0.74-3: a folder named on the command line
// with "Mount and run DOS app", a batch file dropped and executed, programs of long names opened
// or chosen in the mount dialog, the argument lists of an
// opened floppy image and a read-only folder (with a test mount and copies appended), and the
// machine of each tile of the mount dialog as DOSBox writes it back. Each run is judged by what
// the guest wrote and by DOSBox's own output.

#include <QPointer>
#include <QTest>

#include "common/DiskImages.h"
#include "common/PlainDosbox.h"
#include "common/RealDosbox.h"
#include "common/RealForks.h"
#include "common/RecordingSink.h"
#include "common/RunWaits.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/Dialect.h"
#include "core/DocumentOpener.h"
#include "core/EmulatorFacts.h"
#include "core/EmulatorPrograms.h"
#include "core/NumericVersion.h"
#include "data/Defaults.h"
#include "documents/DocumentQuestions.h"
#include "documents/DocumentRouting.h"
#include "documents/MountChoices.h"
#include "documents/OpenedRuns.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/FoundEmulatorFacts.h"
#include "emulator/PlainRun.h"
#include "emulator/RunCommands.h"
#include "emulator/VersionQuery.h"
#include "mounting/MountState.h"
#include "settings/display/MachineChoices.h"

using namespace documents;
using mvtest::waitForEnd;
using mvtest::writeFile;

namespace {

constexpr int kDosboxRunMs = 30000;

QString readDosFile(const QString &folder, const QString &name)
{
    for (const QString &entry : QDir(folder).entryList(QDir::Files)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return mvtest::dosFileText(QDir(folder).filePath(entry));
    }
    return {};
}

// A batch program that leaves its marker in the folder it runs in and ends DOSBox.
const QByteArray markBat = "@echo off\r\necho marked> MARKER.TXT\r\nexit\r\n";

// A .COM program that writes "marked" into MARKER.TXT of the folder it runs in and returns to
// DOS: create the file, write six bytes, close it, end.
const QByteArray markCom("\xB4\x3C\x31\xC9\xBA\x1E\x01\xCD\x21\x89\xC3\xB4\x40\xB9\x06\x00"
                         "\xBA\x29\x01\xCD\x21\xB4\x3E\xCD\x21\xB8\x00\x4C\xCD\x21"
                         "MARKER.TXT\0marked",
                         47);

// A program of a similar long name beside it, whose short name is near the wanted one's: started
// instead, it leaves its own word.
const QByteArray wrongBat = "@echo off\r\necho wrong> MARKER.TXT\r\nexit\r\n";

} // namespace

class TestDocumentsDosbox : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<mvtest::RecordingSink> m_sink;

    void verifyGoodEnd(emulator::EmulatorRun *run)
    {
        QVERIFY(run);
        QVERIFY2(waitForEnd(run, kDosboxRunMs), qPrintable(run->output()));
        QVERIFY2(mvtest::dosboxComplaints(run->output()).isEmpty(), qPrintable(run->output()));
        QVERIFY2(m_sink->messages.isEmpty(), qPrintable(m_sink->messages.join('\n')));
    }

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
    }

    void init()
    {
        MV_REQUIRE_DOSBOX();
        resetAppForTesting();
        emulator::forgetAllEmulatorProcessesForTesting();
        emulator::Runs::instance().clear();
        clearDocuments();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QVERIFY(mvtest::useRealDosboxWithDataFolder(m_dir->filePath(QStringLiteral("support")),
                                                    QStringLiteral("Configurations")));
        App.CurrentSelList = core::LeftBarList::UsersGames;
        App.Games.resize(30);
        App.MaxNumberOfGames = 29;
        App.NumberOfGames = 20;
        data::applyStandardSettings(0);
        App.Games[0].KbdLayoutlistindex = 0;
        App.CurrentSelGame = 20;
        m_sink = std::make_unique<mvtest::RecordingSink>();
    }

    void cleanup()
    {
        for (emulator::EmulatorRun *run : emulator::Runs::instance().running()) {
            run->quit(500);
            waitForEnd(run, 5000);
        }
        emulator::Runs::instance().clear();
        setDocumentDialogs({});
        clearDocuments();
        m_sink.reset();
    }

    void folderFromTheCommandLineRunsItsProgram()
    {
        const QString folder = m_dir->filePath(QStringLiteral("Mark it"));
        QVERIFY(writeFile(folder + QStringLiteral("/MARK.BAT"), markBat));
        DocumentDialogs dialogs;
        dialogs.askMount = [](const MountRequest &request, const MountChoice &initial,
                              std::function<void(std::optional<MountChoice>)> done) {
            MountChoice choice = initial;
            choice.mode = RunProgram;
            choice.program = request.programs.value(0);
            done(choice);
        };
        setDocumentDialogs(dialogs);
        openDocuments({folder});
        verifyGoodEnd(emulator::Runs::instance().current());
        QCOMPARE(readDosFile(folder, QStringLiteral("MARKER.TXT")).trimmed(),
                 QStringLiteral("marked"));
        QCOMPARE(App.CurrentSelGame, qint64(20));
    }

    // An opened folder's program runs in secure mode in the form of the emulator at the path,
    // also where another one stands there than the program examined (a DOSBox-X build put where
    // the plain DOSBox was while the program stayed open): the program's mount of /etc is refused.
    void secureModeOfTheEmulatorAtThePath_data()
    {
        QTest::addColumn<bool>("dosboxX");
        QTest::newRow("0.74-3 where it was examined") << false;
        QTest::newRow("DOSBox-X where 0.74-3 was examined") << true;
    }

    void secureModeOfTheEmulatorAtThePath()
    {
        QFETCH(bool, dosboxX);
        if (dosboxX) {
            MV_REQUIRE_FORK(mvtest::Fork::DosboxX);
            App.PathToDosbox = mvtest::realFork(mvtest::Fork::DosboxX);
        }
        emulator::clearVersionQueryCacheForTesting();
        const EmulatorFacts found
            = emulator::factsOfEmulatorAt(App.PathToDosbox, EmulatorFacts::fromApp());
        QCOMPARE(core::familyOf(found) == core::EmulatorFamily::DOSBoxX, dosboxX);
        const QString mount
            = core::systemProgramPath(found, QStringLiteral("z"), QStringLiteral("mount"));
        const QString folder = m_dir->filePath(QStringLiteral("Secure"));
        QVERIFY(writeFile(folder + QStringLiteral("/TRY.BAT"),
                          "@echo off\r\n" + mount.toLatin1()
                              + " e /etc\r\ntype e:\\passwd > c:\\E.TXT\r\n"
                                "echo ran> c:\\RAN.TXT\r\nexit\r\n"));
        DocumentDialogs dialogs;
        dialogs.askMount = [](const MountRequest &request, const MountChoice &initial,
                              std::function<void(std::optional<MountChoice>)> done) {
            MountChoice choice = initial;
            choice.mode = RunProgram;
            choice.program = request.programs.value(0);
            done(choice);
        };
        setDocumentDialogs(dialogs);
        openDocuments({folder});
        emulator::EmulatorRun *run = emulator::Runs::instance().current();
        QVERIFY(run);
        QVERIFY2(waitForEnd(run, kDosboxRunMs), qPrintable(run->output()));
        const QString output = run->output();
        QVERIFY2(readDosFile(folder, QStringLiteral("RAN.TXT")).contains(u"ran"),
                 qPrintable(output));
        QVERIFY2(!readDosFile(folder, QStringLiteral("E.TXT")).contains(u"root:"),
                 qPrintable(output));
        const QStringList complaints
            = mvtest::forkComplaints(output) + mvtest::dosboxComplaints(output);
        QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join(u'\n')));
    }

    // A folder opened as a Windows installation gets the S3 card where the emulator at the path
    // has one, also where the start-up examined a DOSBox before 0.73 there, which has none: the
    // run's DOSBox 0.74-3 got "vgaonly", a card Windows 3.x shows in 16 colours only.
    void windowsMachineOfTheEmulatorAtThePath_data()
    {
        QTest::addColumn<QString>("examined");
        QTest::newRow("0.72 examined, 0.74-3 at the path") << "72";
        QTest::newRow("0.74-3 examined where it is") << "74";
    }

    void windowsMachineOfTheEmulatorAtThePath()
    {
        QFETCH(QString, examined);
        App.dosboxversion = {QStringLiteral("0.") + examined, examined};
        core::updateNumericVersion();
        QCOMPARE(App.vv, examined.toLongLong());
        emulator::clearVersionQueryCacheForTesting();
        const QString folder = m_dir->filePath(QStringLiteral("WINDOWS"));
        QVERIFY(writeFile(folder + QStringLiteral("/WIN.COM"), "\xc3"));
        MountChoice choice;
        choice.mode = MountOnly;
        emulator::EmulatorRun *run = runOpenedFolder(folder, true, choice);
        QVERIFY2(run, qPrintable(m_sink->messages.join(u'\n')));
        const QStringList arguments = run->commandLine().arguments;
        const qsizetype at = arguments.indexOf(QStringLiteral("-machine"));
        QVERIFY2(at >= 0 && at + 1 < arguments.size(), qPrintable(arguments.join(u' ')));
        QCOMPARE(arguments.at(at + 1), QStringLiteral("svga_s3"));
    }

    void droppedBatchFileExecuted()
    {
        const QString folder = m_dir->filePath(QStringLiteral("It's $HOME für Mark"));
        QVERIFY(writeFile(folder + QStringLiteral("/MARK.BAT"), markBat));
        DocumentDialogs dialogs;
        dialogs.askBatch = [](const QString &, bool, bool, std::function<void(int)> done) {
            done(BatchExecute);
        };
        setDocumentDialogs(dialogs);
        const GameSlot standard = App.Games[0];
        // As a drop hands it on: through the program's document opener.
        QVERIFY(openDocument(folder + QStringLiteral("/MARK.BAT")));
        verifyGoodEnd(emulator::Runs::instance().current());
        QCOMPARE(readDosFile(folder, QStringLiteral("MARKER.TXT")).trimmed(),
                 QStringLiteral("marked"));
        QVERIFY(App.Games[0] == standard);
    }

    // A program whose name DOS cannot type (blanks, more than eight letters) starts by the short
    // name DOSBox gives it, opened as a file (the run-or-add question's "Run", the batch
    // question's "Execute") or chosen in the mount dialog of its folder.
    void longNamedProgramsStart_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("neighbour");
        QTest::addColumn<bool>("fromMountDialog");
        const QList<std::pair<const char *, const char *>> names {
            {"Run Me Now.bat", "Run Me Nowhere.bat"},
            {"startthegame.bat", "starttheother.bat"},
            {"My Long Game.com", "My Long Gamer.bat"},
        };
        for (const auto &[program, neighbour] : names) {
            QTest::addRow("%s opened", program) << program << neighbour << false;
            QTest::addRow("%s in the mount dialog", program) << program << neighbour << true;
        }
    }

    void longNamedProgramsStart()
    {
        QFETCH(QString, program);
        QFETCH(QString, neighbour);
        QFETCH(bool, fromMountDialog);
        const QString folder = m_dir->filePath(QStringLiteral("Spiele für Mark $HOME"));
        const bool com = program.endsWith(QLatin1String(".com"));
        QVERIFY(writeFile(folder + u'/' + neighbour, wrongBat));
        QVERIFY(writeFile(folder + u'/' + program, com ? markCom : markBat));
        DocumentDialogs dialogs;
        dialogs.askBatch = [](const QString &, bool, bool, std::function<void(int)> done) {
            done(BatchExecute);
        };
        dialogs.askMount = [program](const MountRequest &request, const MountChoice &initial,
                                     std::function<void(std::optional<MountChoice>)> done) {
            MountChoice choice = initial;
            choice.mode = RunProgram;
            QVERIFY(request.programs.contains(program));
            choice.program = program;
            done(choice);
        };
        setDocumentDialogs(dialogs);
        // "Run" in the run-or-add question of a .COM program.
        if (com && !fromMountDialog)
            m_sink->answers = {0};
        QVERIFY(openDocument(fromMountDialog ? folder : folder + u'/' + program));
        QPointer<emulator::EmulatorRun> run = emulator::Runs::instance().current();
        QVERIFY2(run, qPrintable(m_sink->messages.join('\n')));
        // The batch programs end DOSBox; the .COM program returns to the prompt.
        QTRY_VERIFY2_WITH_TIMEOUT(!readDosFile(folder, QStringLiteral("MARKER.TXT")).isEmpty()
                                      || run->hasEnded(),
                                  qPrintable(run->output()), kDosboxRunMs);
        if (!run->hasEnded())
            run->quit(500);
        QVERIFY(waitForEnd(run, kDosboxRunMs));
        QVERIFY2(mvtest::dosboxComplaints(run->output()).isEmpty(), qPrintable(run->output()));
        QVERIFY2(m_sink->messages.isEmpty(), qPrintable(m_sink->messages.join('\n')));
        QCOMPARE(readDosFile(folder, QStringLiteral("MARKER.TXT")).trimmed(),
                 QStringLiteral("marked"));
    }

    void floppyImageAndReadOnlyFolder()
    {
        const QString image = m_dir->filePath(QStringLiteral("Disk $ 'one' ü.ima"));
        QVERIFY(mvtest::makeFat12Floppy(image, {{"FILE.TXT", "from the floppy\r\n"}}));
        const QString cd = m_dir->filePath(QStringLiteral("CD copy"));
        QVERIFY(writeFile(cd + QStringLiteral("/FILE.TXT"), "from the folder\r\n"));
        const QString out = m_dir->filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(out));

        MountChoice choice;
        choice.kind = FloppyImage;
        QString problem;
        QStringList dos = imageRunCommands(image, choice, openedRunCdLetter(), &problem);
        // The folder as one that cannot be written to: a CD-ROM drive.
        dos << folderRunCommands(cd, false, false, MountChoice {}, openedRunCdLetter(), &problem);
        QVERIFY(problem.isEmpty());
        QCOMPARE(dos.size(), 4);
        emulator::CommandLine line = emulator::plainDosboxCommandLine();
        emulator::addCommands(line, dos);
        emulator::addCommands(line,
                              {"mount e \"" + out + "\"", "copy a:\\FILE.TXT e:\\FROMA.TXT",
                               "copy d:\\FILE.TXT e:\\FROMD.TXT", "exit"});
        const mvtest::DosboxRun run = mvtest::runDosbox(line.arguments);
        QVERIFY2(run.finished, qPrintable(run.output));
        QVERIFY2(mvtest::dosboxComplaints(run.output).isEmpty(), qPrintable(run.output));
        QCOMPARE(readDosFile(out, QStringLiteral("FROMA.TXT")).trimmed(),
                 QStringLiteral("from the floppy"));
        QCOMPARE(readDosFile(out, QStringLiteral("FROMD.TXT")).trimmed(),
                 QStringLiteral("from the folder"));
    }

    void machineTilesComeBack()
    {
        const EmulatorFacts facts = EmulatorFacts::fromApp();
        for (const settings::MachineTileEntry &tile : settings::machineTiles(74)) {
            const QString &label = tile.value;
            const QString machine = emulator::machineArgument(label, facts);
            const QString conf = m_dir->filePath(label + QStringLiteral(".conf"));
            const mvtest::DosboxRun run = mvtest::runDosbox(
                {"-machine", machine, "-c", "config -writeconf " + conf, "-c", "exit"});
            QVERIFY2(run.finished, qPrintable(run.output));
            QVERIFY2(mvtest::dosboxComplaints(run.output).isEmpty(), qPrintable(run.output));
            const QString text = mvtest::fileText(conf);
            QVERIFY2(text.contains(QStringLiteral("\nmachine=") + machine + QLatin1Char('\n')),
                     qPrintable(label + ": " + text.section("machine=", 1, 1).left(20)));
        }
    }
};

int main(int argc, char *argv[])
{
    TestDocumentsDosbox test;
    return mvtest::runTest(&test, argc, argv);
}

#include "tst_documents_dosbox.moc"
