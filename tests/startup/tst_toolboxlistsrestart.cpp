// The lists of the built-in entries through real starts and quits: the first start writes both,
// a changed setting of an included game is saved at quit and back after a restart, a list that
// did not change is not written again, and a list that could not be read survives start and quit.

#include <QtTest>

#include "common/RecordingSink.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "common/ToolboxList7Fixtures.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "data/ArraySizing.h"
#include "data/RepairState.h"
#include "emulator/EmulatorFixtures.h"
#include "mounting/MountState.h"
#include "platform/SpecialFolders.h"
#include "startup/ShutdownSequence.h"
#include "startup/StartupSequence.h"
#include "toolbox/ToolboxLists.h"
#include "toolbox/ToolboxListsV7.h"

using mvtest::fileBytes;
using toolbox::ToolboxList;

namespace {

void forgetEverything()
{
    resetAppForTesting();
    data::resetRepairStateForTesting();
    emulator::clearVersionQueryCacheForTesting();
    startup::resetStartupHooks();
    startup::resetQuitHooks();
}

void start()
{
    forgetEverything();
    startup::installProgramHooks();
    QVERIFY(startup::runStartupSequence().foldersReady);
}

void quit()
{
    const startup::QuitOutcome outcome = startup::runQuitSequence(startup::QuitRequest::BySystem);
    QVERIFY(outcome.quit);
    QVERIFY(outcome.failures.isEmpty());
}

const QDateTime kLongAgo = QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);

void makeOld(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(kLongAgo, QFileDevice::FileModificationTime));
}

QDateTime modified(const QString &path)
{
    return QFileInfo(path).fileTime(QFileDevice::FileModificationTime).toUTC();
}

} // namespace

class TestToolboxListsRestart : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<mvtest::EmulatorWorld> m_world;

private Q_SLOTS:
    void init()
    {
        m_world = std::make_unique<mvtest::EmulatorWorld>();
        mvtest::makeVersionScript(m_world->bin(), QStringLiteral("dosbox"),
                                  mvtest::debianDosboxAnswer());
        QDir(platform::applicationSupportFolder()).removeRecursively();
    }

    void cleanup()
    {
        m_world.reset();
        forgetEverything();
    }

    void changedSettingSurvivesRestart()
    {
        const QString programs = toolbox::toolboxListPath(ToolboxList::Programs);
        const QString included = toolbox::toolboxListPath(ToolboxList::IncludedGames);
        start();
        QVERIFY(QFileInfo::exists(programs));
        QVERIFY(QFileInfo::exists(included));
        const QString title = slotAt(7).GameTitle.toString();
        QVERIFY(!title.isEmpty());
        quit();

        start();
        QVERIFY(App.TbExistedBefore);
        QCOMPARE(slotAt(7).GameTitle, title);
        // Read whole and unchanged: nothing to save.
        QVERIFY(!App.NowSaveToolbox);
        QVERIFY(editSlot(7, [](GameSlot &g) { g.Memsize = 31; }));
        makeOld(programs);
        quit();
        QCOMPARE(fileBytes(included).count("\n31\n"), 1);

        start();
        QCOMPARE(slotAt(7).Memsize, 31);
        makeOld(included);
        quit();
        QCOMPARE(modified(included), kLongAgo);
        // Nothing changed in the programs list since the first start: it was never written again.
        QCOMPARE(modified(programs), kLongAgo);
    }

    void refusedListSurvives_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("newer") << QByteArray("9\n5\nsomething\n");
        QTest::newRow("cut short") << QByteArray("2\n5\nTitle\n~/Captures\nTrue\n");
    }
    void refusedListSurvives()
    {
        QFETCH(QByteArray, bytes);
        const QString programs = toolbox::toolboxListPath(ToolboxList::Programs);
        mvtest::putFile(programs, bytes);
        mvtest::RecordingSink sink;
        start();
        QVERIFY(!slotAt(1).GameTitle.isEmpty());
        QVERIFY(slotAt(1).MountToolboxDoit);
        quit();
        QCOMPARE(fileBytes(programs), bytes);
        QCOMPARE(sink.messages.filter(QDir::toNativeSeparators(programs)).size(), 1);
        QVERIFY(QFileInfo::exists(toolbox::toolboxListPath(ToolboxList::IncludedGames)));
    }

    // A home with only the lists of the previous format: the first start takes their entries over
    // and writes the current lists, the older files stay as they are, and the next start reads
    // the same entries from the current lists.
    void previousFormatUpgraded()
    {
        const QString programs7 = toolbox::toolboxList7Path(ToolboxList::Programs);
        const QString included7 = toolbox::toolboxList7Path(ToolboxList::IncludedGames);
        const QByteArray programsBytes = mvtest::toolboxList7(3, 1, mvtest::toolboxEntries7(5));
        const QByteArray includedBytes = mvtest::toolboxList7(6, 6, mvtest::toolboxEntries7(8));
        mvtest::putFile(programs7, programsBytes);
        mvtest::putFile(included7, includedBytes);
        mvtest::RecordingSink sink;
        start();
        QVERIFY(sink.messages.isEmpty());
        QVERIFY(QFileInfo::exists(toolbox::toolboxListPath(ToolboxList::Programs)));
        QVERIFY(QFileInfo::exists(toolbox::toolboxListPath(ToolboxList::IncludedGames)));
        // Revision 3 of the programs list takes the built-in identities; the settings stay.
        QCOMPARE(slotAt(2).GameExefile, QStringLiteral("DB-INFO.BAT"));
        QCOMPARE(slotAt(2).Scalertype, QStringLiteral("hq2x"));
        QCOMPARE(slotAt(1).MixerLeftCrnt[0], 200);
        QCOMPARE(slotAt(9).GameTitle, QStringLiteral("Old entry 9"));
        QCOMPARE(slotAt(9).Drivepathes[3], QStringLiteral("/HD/CDs/Disc9"));
        QCOMPARE(slotAt(13).DosVerBug, QStringLiteral("13"));
        QCOMPARE(slotAt(8).PCSpeakerStr, QStringLiteral("impulse"));
        // The repairs of the route reached the list's own slots.
        QCOMPARE(slotAt(13).CpuCore, QStringLiteral("normal"));
        QCOMPARE(slotAt(5).CpuCore, QStringLiteral("normal"));
        QVERIFY(slotAt(12).MidiConfig.isEmpty());
        QCOMPARE(App.MountToolboxasdrive, QStringLiteral("Y:"));
        std::vector<GameSlot> upgraded(App.Games.begin() + 1, App.Games.begin() + 14);
        quit();
        QCOMPARE(fileBytes(programs7), programsBytes);
        QCOMPARE(fileBytes(included7), includedBytes);

        start();
        // Read whole from the current lists: nothing to save.
        QVERIFY(!App.NowSaveToolbox);
        for (qint64 s = 1; s <= 13; ++s) {
            const GameSlot &before = upgraded[std::size_t(s - 1)];
            QCOMPARE(slotAt(s).GameTitle, before.GameTitle);
            QCOMPARE(slotAt(s).Scalertype, before.Scalertype);
            QCOMPARE(slotAt(s).Drivepathes, before.Drivepathes);
            QCOMPARE(slotAt(s).Autoexec, before.Autoexec);
            QCOMPARE(slotAt(s).MixerLeftCrnt, before.MixerLeftCrnt);
            QCOMPARE(slotAt(s).NicMacAdr, before.NicMacAdr);
        }
        quit();
        QCOMPARE(fileBytes(programs7), programsBytes);
        QCOMPARE(fileBytes(included7), includedBytes);
    }

    // A list that cannot be written at quit is one of the quit's failures, named with its file.
    void quitReportsFailure()
    {
        start();
        QVERIFY(QDir(toolbox::internalGamesFolder()).removeRecursively());
        mvtest::putFile(toolbox::internalGamesFolder(), "not a folder");
        QVERIFY(editSlot(2, [](GameSlot &g) { g.Memsize = 15; }));
        mvtest::RecordingSink sink;
        const startup::QuitOutcome outcome
            = startup::runQuitSequence(startup::QuitRequest::BySystem);
        QStringList failed;
        for (const startup::SaveFailure &failure : outcome.failures)
            failed << failure.filePath;
        QVERIFY2(failed.contains(toolbox::toolboxListPath(ToolboxList::Programs)),
                 qPrintable(failed.join(u'\n')));
        QVERIFY(failed.contains(toolbox::toolboxListPath(ToolboxList::IncludedGames)));
        QVERIFY(App.NowSaveToolbox);
        QFile::remove(toolbox::internalGamesFolder());
    }
};

MV_TEST_MAIN(TestToolboxListsRestart)
#include "tst_toolboxlistsrestart.moc"
