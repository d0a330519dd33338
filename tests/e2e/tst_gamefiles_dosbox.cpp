// Start parameters and a captures folder set through their dialogs, as a user sets them, reach the
// real DOSBox: the game's batch program reports the parameters it was started with, and DOSBox
// writes back, on the host, the captures folder it was given.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include "common/FileDialogs.h"
#include "common/MovedPlaces.h"
#include "common/PlainDosbox.h"
#include "common/RealDosbox.h"
#include "common/RecordingSink.h"
#include "common/RunModeRows.h"
#include "common/SandboxSetups.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "e2e/UserGameRun.h"
#include "emulator/ConfFixtures.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/RunGame.h"
#include "entries/CapturesFolder.h"
#include "gamefiles/CapturesFolderDialog.h"
#include "gamefiles/GameParamsDialog.h"
#include "mounting/MountInputs.h"
#include "mounting/MountState.h"

using namespace emulator;

namespace {

// The game reports its parameters one per line, so that a blank inside one shows.
const QByteArray questBat = "@echo off\r\n"
                            "echo [%1]> c:\\PARAMS.TXT\r\n"
                            "echo [%2]>> c:\\PARAMS.TXT\r\n"
                            "echo [%3]>> c:\\PARAMS.TXT\r\n"
                            "echo [%4]>> c:\\PARAMS.TXT\r\n"
                            "echo [%5]>> c:\\PARAMS.TXT\r\n"
                            "echo [%6]>> c:\\PARAMS.TXT\r\n"
                            "echo [%7]>> c:\\PARAMS.TXT\r\n"
                            "echo [%8]>> c:\\PARAMS.TXT\r\n"
                            "echo [%9]>> c:\\PARAMS.TXT\r\n";

void setUpApp(const QString &configurations, const QString &written)
{
    GameSlot s = conftest::standardSlot(conftest::dosbox074());
    s.GameTitle = QStringLiteral("Quest");
    s.ProfilShortname = QStringLiteral("Quest");
    s.PathToGameFldr = QStringLiteral("~/Games/QUEST");
    s.MntFldrOrFileAsDriveC = 0;
    s.DrivesMntType[1] = 1;
    s.Mntnumber = 1;
    s.GameExefile = QStringLiteral("QUEST.BAT");
    s.RunAutoexec = true;
    // The captures folder in effect, as DOS reads it into `written` in the game folder.
    s.Autoexec[0] = QStringLiteral("config -get \"dosbox captures\"> ") + written;
    s.gus = false;
    mvtest::setUpUserGameRun(s, configurations);
}

bool waitForEnd(EmulatorRun *run, int ms = 30000)
{
    if (!run)
        return false;
    if (run->hasEnded())
        return true;
    QSignalSpy spy(run, &EmulatorRun::ended);
    return spy.wait(ms) || run->hasEnded();
}

} // namespace

class TestGameFilesDosbox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
    }

    // The game's start parameters and the captures folder chosen for it (a blank and "ü" in its
    // name, or a blank at its end, which DOSBox takes off the end of a setting) as DOS reads them,
    // the run held in either mode or in none.
    void parametersAndCapturesReachDosbox_data()
    {
        mvtest::addRunModeColumn();
        QTest::addColumn<QString>("folder"); // in the home folder
        mvtest::forEveryRunMode([](const mvtest::RunModeRow &row) {
            row.add("a blank and a letter outside ASCII") << QStringLiteral("My Caps ü");
            row.add("a blank at the end") << QStringLiteral("Caps ");
        });
    }

    void parametersAndCapturesReachDosbox()
    {
        QFETCH(platform::SandboxMode, mode);
        QFETCH(QString, folder);
        MV_REQUIRE_DOSBOX();
        MV_REQUIRE_RUN_MODE(mode);
        mvtest::holdRunsIn(mode);
        const auto bestMode = qScopeGuard([] { mvtest::holdRunsIn(std::nullopt); });
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        mvtest::RecordingSink sink;
        emulator::forgetAllEmulatorProcessesForTesting();
        Runs::instance().clear();
        const QString games = QDir::home().filePath(QStringLiteral("Games"));
        QVERIFY(QDir().mkpath(games + QStringLiteral("/QUEST")));
        QVERIFY(mvtest::writeFile(games + QStringLiteral("/QUEST/QUEST.BAT"), questBat));
        setUpApp(dir.filePath(QStringLiteral("Configurations")), QStringLiteral("CAPTURES.TXT"));

        QWidget window;
        // Six parameters: one switched off, one with a blank, "100%", one pasted with a break.
        auto *params = gamefiles::GameParamsDialog::openFor(&window, 14);
        const QStringList texts {"/first", "off", "two words", "100%", "", "/last"};
        for (int p = 0; p < 6; ++p) {
            params->findChild<QCheckBox *>(QStringLiteral("GpChkBox%1").arg(p))->setChecked(p != 1);
            params->findChild<QLineEdit *>(QStringLiteral("GpTxtField%1").arg(p))
                ->setText(texts.at(p));
        }
        auto *pasted = params->findChild<QLineEdit *>(QStringLiteral("GpTxtField4"));
        pasted->insert(QStringLiteral("pas\r\nted"));
        emit pasted->textEdited(pasted->text());
        params->findChild<QPushButton *>(QStringLiteral("GameParamBtn0"))->click();

        const QString captures = QDir::home().filePath(folder);
        QVERIFY(QDir().mkpath(captures));
        mvtest::FileDialogAnswers dialogs;
        dialogs.answer(captures);
        auto *capturesDialog = gamefiles::CapturesFolderDialog::openFor(&window, 14);
        capturesDialog->findChild<QRadioButton *>(QStringLiteral("CapturesRadioBtn1"))->click();
        capturesDialog->findChild<QPushButton *>(QStringLiteral("PushButton1"))->click();
        capturesDialog->findChild<QPushButton *>(QStringLiteral("CapturesBtn0"))->click();
        QCOMPARE(App.Games[14].capturesfldr, QStringLiteral("~/") + folder);

        QPointer<EmulatorRun> run
            = runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
        QVERIFY2(run, qPrintable(sink.messages.join('\n')));
        QVERIFY2(waitForEnd(run, 20000), qPrintable(run->output()));
        QVERIFY2(run->endedWell(), qPrintable(run->output()));
        QVERIFY2(mvtest::dosboxComplaints(run->output()).isEmpty(), qPrintable(run->output()));

        const QString reported = mvtest::fileText(games + QStringLiteral("/PARAMS.TXT"));
        QCOMPARE(reported.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts),
                 (QStringList {"[/first]", "[two]", "[words]", "[100%]", "[pas]", "[ted]",
                               "[/last]", "[]", "[]"}));
        const QString written
            = QString::fromUtf8(mvtest::fileBytes(games + QStringLiteral("/QUEST/CAPTURES.TXT")));
        QVERIFY2(mvtest::isRunsPlaceOf(QDir::cleanPath(written.trimmed()), captures),
                 qPrintable(written));

        for (EmulatorRun *running : Runs::instance().running()) {
            running->quit(500);
            waitForEnd(running, 5000);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Runs::instance().clear();
    }
};

MV_TEST_MAIN(TestGameFilesDosbox)
#include "tst_gamefiles_dosbox.moc"
