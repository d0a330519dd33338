// A game added to the list runs from its own profile folder in Debian's DOSBox 0.74-3, also when
// its title gives the folder letters and marks a shell or DOSBox might trip over: the configuration
// is written there, "captures=" names the folder, and DOSBox takes that path as it was written.

#include <QSignalSpy>
#include <QtTest>

#include "common/PlainDosbox.h"
#include "common/RealDosbox.h"
#include "common/RecordingSink.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "emulator/ConfFixtures.h"
#include "emulator/ConfigWriter.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/Launcher.h"
#include "emulator/RunGame.h"
#include "entries/GameEntries.h"
#include "entries/ProfileNames.h"
#include "mounting/MountInputs.h"
#include "mounting/MountState.h"

using namespace emulator;

namespace {

// "section.key" (lower case) to value, outside [autoexec].
QString confValue(const QString &text, const QString &wanted)
{
    QString section;
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            section = line.mid(1, line.indexOf(QLatin1Char(']')) - 1).toLower();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && section + u'.' + line.left(eq).trimmed().toLower() == wanted)
            return line.mid(eq + 1).trimmed();
    }
    return {};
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

class TestProfileDosbox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
    }

    // The title's letters in either form (a list from a Mac keeps them decomposed) give the one
    // composed name a name typed on Linux has, for the folder and its file alike.
    void addedGameRunsFromItsProfileFolder_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("composed title") << QStringLiteral("Über 100% & (Rätsel)");
        QTest::newRow("decomposed title")
            << QStringLiteral("Über 100% & (Rätsel)").normalized(QString::NormalizationForm_D);
    }
    void addedGameRunsFromItsProfileFolder()
    {
        MV_REQUIRE_DOSBOX();
        QFETCH(QString, title);
        mvtest::RecordingSink sink;
        resetAppForTesting();
        emulator::forgetAllEmulatorProcessesForTesting();

        const QString games = QDir::home().filePath(QStringLiteral("Games"));
        QVERIFY(QDir().mkpath(games + QStringLiteral("/RIDDLE")));
        QFile bat(games + QStringLiteral("/RIDDLE/RIDDLE.BAT"));
        QVERIFY(bat.open(QIODevice::WriteOnly));
        bat.write("@echo off\r\necho ran> c:\\RAN.TXT\r\n");
        bat.close();

        const GameSlot standard = conftest::standardSlot(conftest::dosbox074());
        App.Games.resize(14);
        App.Games[0] = standard;
        App.NumberOfGames = 13;
        mvtest::useRealDosbox074();
        // Inside the home folder, so that the captures folder is stored in its "~/" form.
        App.PathToConfigurations = QDir::home().filePath(QStringLiteral("Data/Configurations"));
        // Each case names its game anew.
        QVERIFY(QDir(App.PathToConfigurations).removeRecursively());
        QVERIFY(QDir().mkpath(App.PathToConfigurations));
        App.MountToolboxasdrive = QStringLiteral("T:");
        App.QuitDbwhengquits = true;
        App.CurrentSelList = core::LeftBarList::UsersGames;

        // Added as the wizard adds it: a reserved slot filled with the standard settings.
        const qint64 slot = entries::reserveNewGameSlot();
        QCOMPARE(slot, 14);
        GameSlot game = standard;
        game.GameTitle = title;
        game.PathToGameFldr = QStringLiteral("~/Games/RIDDLE");
        game.GameExefile = QStringLiteral("RIDDLE.BAT");
        game.MntFldrOrFileAsDriveC = 0;
        game.DrivesMntType[1] = 1;
        game.Mntnumber = 0;
        game.gus = false;
        slotAt(slot) = game;
        entries::acceptNewGame(slot);
        const QString shortName = slotAt(slot).ProfilShortname.toString();
        QCOMPARE(shortName, QStringLiteral("Über100%&(Rätsel)"));
        // The title keeps the form it has.
        QCOMPARE(slotAt(slot).GameTitle.toString(), title);
        const QString profile = App.PathToConfigurations + u'/' + shortName;
        QVERIFY(QFileInfo(profile).isDir());
        QVERIFY(slotAt(slot).capturesfldr.startsWith(QLatin1String("~/Data/Configurations/")));

        App.CurrentSelGame = slot;
        QPointer<EmulatorRun> run
            = runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
        QVERIFY2(run, qPrintable(sink.messages.join('\n')));
        const QString confPath = profile + u'/' + shortName + QStringLiteral(".conf");
        QCOMPARE(run->commandLine().arguments, (QStringList {"-conf", confPath}));
        QVERIFY2(waitForEnd(run, 20000), qPrintable(run->output()));
        QVERIFY2(run->endedWell(), qPrintable(run->output()));
        QVERIFY2(mvtest::dosboxComplaints(run->output()).isEmpty(), qPrintable(run->output()));
        QVERIFY(QFileInfo::exists(games + QStringLiteral("/RIDDLE/RAN.TXT")));

        const QString conf = mvtest::fileText(confPath);
        QCOMPARE(confValue(conf, QStringLiteral("dosbox.captures")), profile);

        // DOSBox reports the captures path it took, byte for byte.
        QString keys = conf;
        const QString autoexec = QStringLiteral("\n[autoexec]\n");
        keys.truncate(keys.indexOf(autoexec) + autoexec.size());
        const QString keysPath = profile + QStringLiteral("/keys.conf");
        QVERIFY(writeConfFile(keysPath, keys).ok());
        // The report goes to a plain path: DOS commands take no "%" or "&" of their own.
        const QString reportPath = QDir::home().filePath(QStringLiteral("reported.conf"));
        const mvtest::DosboxRun check
            = mvtest::runDosbox({QStringLiteral("-conf"), keysPath, QStringLiteral("-c"),
                                 QStringLiteral("config -writeconf ") + reportPath,
                                 QStringLiteral("-c"), QStringLiteral("exit")},
                                profile);
        QVERIFY2(check.started && check.finished, qPrintable(check.output));
        QVERIFY2(mvtest::dosboxComplaints(check.output).isEmpty(), qPrintable(check.output));
        QCOMPARE(confValue(mvtest::fileText(reportPath), QStringLiteral("dosbox.captures")),
                 profile);
    }
};

MV_TEST_MAIN(TestProfileDosbox)
#include "tst_profile_dosbox.moc"
