// A second start of the real program with a document hands it to the copy that runs and ends with
// 0; the running copy (here the test, with the program's document road started as the program
// starts it) asks about the program, is answered Run, and the fake emulator records the run.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include "common/RecordingSink.h"
#include "common/RunWaits.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "data/Defaults.h"
#include "documents/DocumentActions.h"
#include "documents/DocumentQuestions.h"
#include "emulator/EmulatorHooks.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "mounting/MountTexts.h"
#include "platform/SpecialFolders.h"
#include "startup/DocumentHandOver.h"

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
        emulator::resetHooks();
        App.PathToAppSupport = home.filePath(QStringLiteral("support"));
        App.PathToConfigurations = App.PathToAppSupport + QStringLiteral("/Configurations");
        QVERIFY(QDir().mkpath(App.PathToConfigurations));
        App.CurrentDOSbName = QStringLiteral("DOSBox");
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
        QVERIFY(receiver->listen(data));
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
        QTRY_VERIFY_WITH_TIMEOUT(
            !QJsonDocument::fromJson(mvtest::fileBytes(record)).object().isEmpty(), 5000);
        const QJsonArray args
            = QJsonDocument::fromJson(mvtest::fileBytes(record)).object().value("args").toArray();
        QVERIFY(args.contains(QStringLiteral("call GAME.EXE")));
        QVERIFY(args.contains("mount c \"" + QFileInfo(program).absolutePath() + "\""));
        QCOMPARE(App.CurrentSelGame, qint64(5));
        for (emulator::EmulatorRun *run : emulator::Runs::instance().running())
            mvtest::waitForEnd(run, 5000);
        documents::setDocumentDialogs({});
        documents::clearDocuments();
    }
};

int main(int argc, char *argv[])
{
    TestDocumentHandOver test;
    return mvtest::runTest(&test, argc, argv);
}

#include "tst_documenthandover.moc"
