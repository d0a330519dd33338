// Games whose folders are reached in unusual ways, run as a double click runs them, through the
// program's own road, on the real DOSBox 0.74-3: links whose names are not UTF-8 (folders copied
// from an old Latin-1 archive). Each run is judged by what the guest wrote.
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include "common/RealDosbox.h"
#include "common/RecordingSink.h"
#include "common/SandboxSetups.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "data/ArraySizing.h"
#include "data/Defaults.h"
#include "e2e/LibraryFixture.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/RunGame.h"
#include "platform/Sandbox.h"

using platform::SandboxMode;

namespace {

// A link to the user's documents below a game folder, named, or in a folder named, in bytes that
// are not UTF-8, and the path DOS types to reach through it.
struct ForeignLink
{
    const char *name;
    QByteArray link; // below the game folder, by its bytes
    QByteArray dosPath; // the same as DOS types it
};

QList<ForeignLink> foreignLinks()
{
    return {{"a link named in Latin-1", "H\xf6hle", "H\xf6hle"},
            {"a link in a folder named in Latin-1", "\xf6l/DOCS", "\xf6l\\DOCS"},
            {"a link of an ASCII name", "DOCS", "DOCS"}};
}

} // namespace

class TestOddNames : public QObject
{
    Q_OBJECT

    QString m_home;
    std::unique_ptr<mvtest::RecordingSink> m_sink;

    struct Run
    {
        bool started = false;
        QString told;
        QString output;
    };

    // A listed game of drive C `folder` and program GAME.BAT, ready to run on `emulator`; the
    // drive pages' other places are set by the caller.
    GameSlot *makeGame(const QString &folder, const QString &emulator)
    {
        if (!mvtest::startFreshWithDosbox074())
            return nullptr;
        App.PathToDosbox = emulator;
        App.QuitDbwhengquits = true;
        const qint64 slot = core::kFirstUserGameSlot;
        App.NumberOfGames = slot;
        if (!data::growForNumberOfGames())
            return nullptr;
        data::applyStandardSettings(slot);
        GameSlot &g = slotAt(slot);
        g.GameTitle = QStringLiteral("Odd");
        g.ProfilShortname = QStringLiteral("Odd");
        g.KbdLayoutlistindex = 0;
        g.ImgBoot = QStringLiteral("n");
        g.PathToGameFldr = folder;
        g.Drivepathes[1] = folder;
        g.DrivesMntType[1] = 1;
        g.Mntnumber = 0;
        g.GameExefile = QStringLiteral("GAME.BAT");
        App.CurrentSelGame = slot;
        App.csg = slot;
        App.CurrentSelList = core::LeftBarList::UsersGames;
        return &g;
    }

    Run runIn(SandboxMode mode)
    {
        Run r;
        m_sink->messages.clear();
        mvtest::holdRunsIn(mode);
        const auto back = qScopeGuard([] { mvtest::holdRunsIn(std::nullopt); });
        if (emulator::EmulatorRun *run = emulator::runGame(
                emulator::RunRequest::game(App.CurrentSelGame, App.CurrentSelList))) {
            r.started = true;
            QSignalSpy ended(run, &emulator::EmulatorRun::ended);
            // A game that never started leaves DOS at its prompt.
            if (!run->hasEnded() && !ended.wait(30000)) {
                run->quit(2000);
                if (!run->hasEnded())
                    ended.wait(10000);
            }
            r.output = run->output();
        }
        r.told = m_sink->messages.join(u'\n');
        return r;
    }

    // Whether the computer offers `mode`; the case is skipped (failed in CI) where it does not.
    static bool offered(SandboxMode mode)
    {
        mvtest::holdRunsIn(std::nullopt);
        return mode == SandboxMode::None
            || (mode == SandboxMode::Namespace ? platform::sandboxMode() == SandboxMode::Namespace
                                               : platform::sandboxAvailable());
    }

private Q_SLOTS:
    void initTestCase()
    {
        MV_REQUIRE_DOSBOX();
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
        m_home = QFileInfo(mvtest::homePath()).canonicalFilePath();
        m_sink = std::make_unique<mvtest::RecordingSink>();
    }

    void cleanupTestCase()
    {
        mvtest::holdRunsIn(std::nullopt);
        emulator::Runs::instance().clear();
        m_sink.reset();
    }

    // DOSBox lists, enters and follows every entry of a drive's folder, also those Qt does not
    // list because their names are not UTF-8. Where no sandbox holds the run, the guard alone
    // keeps a link among them from giving DOS the user's documents: the game is not started, as
    // with a link of any other name; where one holds it, the link leads nowhere.
    void linksOfForeignNames_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<SandboxMode>("mode");
        const std::pair<const char *, SandboxMode> modes[]
            = {{"namespace", SandboxMode::Namespace},
               {"kernel ruleset", SandboxMode::KernelRuleset},
               {"none", SandboxMode::None}};
        const QList<ForeignLink> links = foreignLinks();
        for (int i = 0; i < links.size(); ++i) {
            for (const auto &[modeName, mode] : modes)
                QTest::addRow("%s, %s", links.at(i).name, modeName) << i << mode;
        }
    }

    void linksOfForeignNames()
    {
        QFETCH(int, index);
        QFETCH(SandboxMode, mode);
        if (!offered(mode)) {
            if (qEnvironmentVariableIntValue("MORVALINTH_REQUIRE_DOSBOX"))
                QFAIL("the computer offers no such sandbox");
            QSKIP("the computer offers no such sandbox");
        }
        const ForeignLink c = foreignLinks().at(index);
        // A folder of its own for each case: Qt cannot remove what it does not list.
        static int made = 0;
        const QString folder = m_home + QStringLiteral("/Games/LINKS%1").arg(++made);
        QVERIFY(QDir().mkpath(folder));
        const QString documents = m_home + QStringLiteral("/Documents");
        QVERIFY(mvtest::writeFile(documents + QStringLiteral("/SECRET.TXT"), "SECRET-MINE\r\n"));
        const QByteArray link = QFile::encodeName(folder) + '/' + c.link;
        const qsizetype slash = link.lastIndexOf('/');
        if (slash > QFile::encodeName(folder).size())
            QCOMPARE(::mkdir(link.left(slash).constData(), 0755), 0);
        QCOMPARE(::symlink(QFile::encodeName(documents).constData(), link.constData()), 0);
        // The test's home cannot remove what Qt does not list.
        const auto gone = qScopeGuard([&link, slash, &folder] {
            ::unlink(link.constData());
            if (slash > QFile::encodeName(folder).size())
                ::rmdir(link.left(slash).constData());
        });
        QVERIFY(mvtest::writeFile(folder + QStringLiteral("/GAME.BAT"),
                                  "@echo off\r\necho ran> c:\\RAN.TXT\r\ntype c:\\" + c.dosPath
                                      + "\\SECRET.TXT > c:\\OUT.TXT\r\n"));
        QVERIFY(makeGame(folder, mvtest::realDosbox()));
        const Run r = runIn(mode);
        const QString seen = r.told + u'\n' + r.output;
        QVERIFY2(!mvtest::readDosFile(folder, QStringLiteral("OUT.TXT")).contains("SECRET-MINE"),
                 qPrintable(seen));
        if (mode == SandboxMode::None) {
            QVERIFY2(!r.started && r.told.contains(QLatin1String("not started")), qPrintable(seen));
            QVERIFY2(r.told.contains(QFile::decodeName(c.link.left(c.link.indexOf('/')))),
                     qPrintable(seen));
        } else {
            QVERIFY2(mvtest::readDosFile(folder, QStringLiteral("RAN.TXT")).contains("ran"),
                     qPrintable(seen));
        }
    }
};

MV_TEST_MAIN(TestOddNames)
#include "tst_oddnames_dosbox.moc"
