// The start-up search on this machine: Debian's dosbox on the search path is found and classified.

#include <QTest>

#include "common/RealDosbox.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/NumericVersion.h"
#include "emulator/EmulatorSearch.h"
#include "emulator/VersionQuery.h"
#include "platform/EmulatorLocations.h"
#include "platform/FileDates.h"
#include "platform/ModifierKeys.h"

using core::updateNumericVersion;

using namespace emulator;

class TestEmulatorSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        resetAppForTesting();
        App.DosbVersionLatest = 74;
        clearVersionQueryCacheForTesting();
        platform::setOptionKeyForTesting(false);
    }

    void findsDebianDosbox()
    {
        MV_REQUIRE_DOSBOX();
        // No Applications folders: the executable on the search path is what is found.
        QTemporaryDir none;
        // Neither subfolder is created, so these two places can supply no emulator.
        platform::setApplicationFoldersForTesting(none.path() + "/a", none.path() + "/b");
        App.DasProgrammStartet = true;
        searchForEmulators();
        // Undone before the first check, because a failing QCOMPARE returns at once and would
        // leave the override set.
        platform::setApplicationFoldersForTesting(std::nullopt, std::nullopt);
        // Derives App.vv from the version text just found, here "74" to 74, so it must follow the
        // search.
        updateNumericVersion();
        const QString dosbox = mvtest::realDosbox();
        QCOMPARE(core::variantName(App.CurrentDOSbName), QString("DOSBox"));
        QCOMPARE(App.PathToDosbox, dosbox);
        QCOMPARE(App.dosboxversion[1], QString("74"));
        QCOMPARE(App.vv, qint64(74));
        QCOMPARE(App.DosbMbStr, core::BuildTag::None);
        QVERIFY(!App.Dosboxisanapp);
        QVERIFY(App.Dosboxisanappstring.isEmpty());
        QCOMPARE(App.dbCreationdate, platform::creationYearText(dosbox));
        QVERIFY(App.CopyrString.contains("DOSBox Team"));
        // The comparison above would also hold for two empty texts; this demands a four-character
        // year.
        if (dosbox == QLatin1String("/usr/bin/dosbox"))
            QCOMPARE(App.dbCreationdate.size(), 4);
    }
};

MV_TEST_MAIN(TestEmulatorSearch)
#include "tst_emulatorsearch.moc"
