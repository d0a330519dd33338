// A second start of the real program with a document hands it to the copy that runs and ends with
// 0; the running copy (here the test, with the program's document road started as the program
// starts it) asks about the program, is answered Run, and the fake emulator records the run. And
// copies of the real program started at the same moment, none running yet, each with a folder:
// one runs, the others hand their folders to it, and every folder is mounted.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTest>
#include <QThread>

#include "common/ProcessSignals.h"
#include "common/RecordingSink.h"
#include "common/RunWaits.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "data/Defaults.h"
#include "documents/DocumentActions.h"
#include "documents/DocumentQuestions.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "mounting/MountTexts.h"
#include "platform/SpecialFolders.h"
#include "startup/DocumentHandOver.h"

#include <algorithm>
#include <csignal>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class TestDocumentHandOver : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondStartHandsItsProgramOver()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString record = home.filePath(QStringLiteral("record.json"));
        qputenv("MV_FAKE_RECORD", record.toLocal8Bit());
        resetAppForTesting();
        App.PathToAppSupport = home.filePath(QStringLiteral("support"));
        App.PathToConfigurations = App.PathToAppSupport + QStringLiteral("/Configurations");
        QVERIFY(QDir().mkpath(App.PathToConfigurations));
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        App.PathToDosbox = QStringLiteral(MV_FAKE_EMULATOR);
        App.DosbVersionLatest = 74;
        App.dosboxversion[1] = QStringLiteral("74");
        App.Games.resize(30);
        App.MaxNumberOfGames = 29;
        App.NumberOfGames = 13;
        data::applyStandardSettings(0);
        App.CurrentSelGame = 5;
        mvtest::RecordingSink sink;
        sink.answers = {0}; // Run

        // The data folder of the second start, which takes HOME from its environment.
        const QString data = home.path() + QStringLiteral("/.local/share/")
            + QLatin1String(platform::BundleIdentifier);
        QVERIFY(QDir().mkpath(data));
        QWidget window;
        auto *receiver = new startup::DocumentReceiver(&window);
        QVERIFY(receiver->listen(data).get());
        documents::startDocumentRoad(&window, nullptr, {}, receiver);

        const QString program = home.filePath(QStringLiteral("Game folder/GAME.EXE"));
        QVERIFY(mvtest::writeFile(program, "MZ"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.remove("XDG_DATA_HOME");
        env.remove("XDG_CONFIG_HOME");
        QProcess second;
        second.setProcessEnvironment(env);
        second.setWorkingDirectory(home.filePath(QStringLiteral("Game folder")));
        second.start(QStringLiteral(MV_PROGRAM), {QStringLiteral("GAME.EXE")});
        QVERIFY(second.waitForStarted(5000));
        // The wait serves the receiver in this copy while the second start talks to it.
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 20000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        // Nothing of the program was started or written by the second start.
        QVERIFY(!QFileInfo::exists(data + QStringLiteral("/Preferences")));

        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(record), 15000);
        QCOMPARE(sink.questions.size(), 1);
        QVERIFY(sink.questions.first().startsWith(mounting::WantToRunDOSappText()));
        // The stand-in records every start, the question for its version included, so the run is
        // the start whose arguments name the program.
        const auto recordedArguments = [&record] {
            return QJsonDocument::fromJson(mvtest::fileBytes(record))
                .object()
                .value("args")
                .toArray();
        };
        QTRY_VERIFY_WITH_TIMEOUT(recordedArguments().contains(QStringLiteral("call GAME.EXE")),
                                 5000);
        const QJsonArray args = recordedArguments();
        QVERIFY(args.contains("mount c \"" + QFileInfo(program).absolutePath() + "\""));
        QCOMPARE(App.CurrentSelGame, qint64(5));
        for (emulator::EmulatorRun *run : emulator::Runs::instance().running())
            mvtest::waitForEnd(run, 5000);
        documents::setDocumentDialogs({});
        documents::clearDocuments();
    }

    // The socket of a copy that crashed is taken over; one another copy still answers on (a copy
    // that runs without the data folder's lock, which a full disk keeps it from writing) stays
    // that copy's, and so do the documents sent there.
    void onlyASocketNobodyAnswersOnIsTakenOver_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::newRow("left by a crash") << false;
        QTest::newRow("another copy answers") << true;
    }

    void onlyASocketNobodyAnswersOnIsTakenOver()
    {
        QFETCH(bool, answered);
        QTemporaryDir data;
        QVERIFY(data.isValid());
        const QString name = startup::handOverServerName(data.path());
        QVERIFY(!name.isEmpty());
        QLocalServer other;
        if (answered) {
            QVERIFY(other.listen(name));
        } else {
            // A socket bound and never closed by its program, as a crash leaves it.
            const int left = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            QVERIFY(left >= 0);
            sockaddr_un address {};
            address.sun_family = AF_UNIX;
            const QByteArray path = QFile::encodeName(name);
            QVERIFY(path.size() < qsizetype(sizeof(address.sun_path)));
            std::copy(path.begin(), path.end(), address.sun_path);
            QCOMPARE(::bind(left, reinterpret_cast<const sockaddr *>(&address), sizeof(address)),
                     0);
            ::close(left);
        }

        startup::DocumentReceiver receiver;
        QCOMPARE(receiver.listen(data.path()).get(), !answered);
        if (!answered)
            return;
        // The hand-over still reaches the other copy.
        QLocalSocket sender;
        sender.connectToServer(name);
        QVERIFY(sender.waitForConnected(3000));
        QVERIFY(other.waitForNewConnection(3000));
    }

    void copiesStartedTogetherLoseNoDocument_data()
    {
        QTest::addColumn<int>("copies");
        QTest::newRow("two") << 2;
        QTest::newRow("three") << 3;
    }

    void copiesStartedTogetherLoseNoDocument()
    {
        QFETCH(int, copies);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        // The emulator the program finds on the PATH, which logs each start.
        const QString bin = home.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(bin));
        QVERIFY(QFile::link(QStringLiteral(MV_FAKE_EMULATOR), bin + QStringLiteral("/dosbox")));
        // The stand-in keeps its log in the folder each run mounts as drive C: the one place every
        // run may write, in every sandbox.
        const QString log = QStringLiteral("starts.log");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("PATH", bin + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        env.insert("MV_FAKE_LOG", log);
        env.insert("MV_FAKE_OUTPUT", "DOSBox version 0.74-3, copyright 2002-2019 DOSBox Team.");
        env.remove("MV_FAKE_RECORD");
        env.remove("XDG_DATA_HOME");
        env.remove("XDG_CONFIG_HOME");

        // Folders without a program are mounted as soon as they are opened: no question waits.
        QStringList folders;
        std::vector<std::unique_ptr<QProcess>> started;
        for (int i = 0; i < copies; ++i) {
            folders << home.filePath(QStringLiteral("Folder %1").arg(i + 1));
            QVERIFY(QDir().mkpath(folders.last()));
        }
        for (const QString &folder : std::as_const(folders)) {
            auto copy = std::make_unique<QProcess>();
            copy->setProcessEnvironment(env);
            copy->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            copy->start(QStringLiteral(MV_PROGRAM), {folder});
            started.push_back(std::move(copy));
        }
        for (const auto &copy : started)
            QVERIFY(copy->waitForStarted(5000));

        // All but one end, having handed their folders over.
        const auto running = [&started] {
            return std::count_if(started.begin(), started.end(), [](const auto &copy) {
                return copy->state() != QProcess::NotRunning;
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(running() == 1, 30000);
        for (const auto &copy : started) {
            if (copy->state() == QProcess::NotRunning) {
                QCOMPARE(copy->exitStatus(), QProcess::NormalExit);
                QCOMPARE(copy->exitCode(), 0);
            }
        }

        // The copy that runs mounts every folder.
        const auto mounted = [&log, &folders] {
            QByteArray logs;
            for (const QString &folder : folders)
                logs += mvtest::fileBytes(folder + u'/' + log);
            QStringList found;
            for (const QByteArray &line : logs.split('\n')) {
                const QJsonArray args
                    = QJsonDocument::fromJson(line).object().value("args").toArray();
                for (const QJsonValue &arg : args) {
                    if (arg.toString().startsWith(QLatin1String("mount c ")))
                        found << arg.toString();
                }
            }
            found.sort();
            return found;
        };
        QStringList expected;
        for (const QString &folder : std::as_const(folders))
            expected << "mount c \"" + folder + "\"";
        QTRY_COMPARE_WITH_TIMEOUT(mounted(), expected, 30000);

        for (const auto &copy : started) {
            if (copy->state() != QProcess::NotRunning) {
                QVERIFY(mvtest::signalRunning(*copy, SIGTERM));
                QVERIFY(copy->waitForFinished(15000));
                QCOMPARE(copy->exitCode(), 0);
            }
        }
    }
};

int main(int argc, char *argv[])
{
    TestDocumentHandOver test;
    return mvtest::runTest(&test, argc, argv);
}

#include "tst_documenthandover.moc"
