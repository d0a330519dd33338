// The Vadi build's own configuration file: the user's file is kept before the program writes over
// it and put back at quit, and never lost.

#include <QTest>

#include "EmulatorFixtures.h"
#include "common/RecordingSink.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/MorvalinthTexts.h"
#include "emulator/VadiConfigFile.h"
#include "platform/FileManager.h"

using namespace emulator;

using mvtest::fileBytesOrMissing;

namespace {

// The two texts differ in their opening line: ourConf begins with the #Morvalinth marker and
// userConf does not. That marker decides whose file it is, so only userConf may ever end up in the
// backup.
const QByteArray userConf = "[sdl]\nfullscreen=true\n";
const QByteArray ourConf = "#Morvalinth (9.3.8) configuration\n[autoexec]\nhelp\n";

} // namespace

// Each test starts with no Vadi configuration folder, puts files in place, calls
// backUpVadiConfig() or restoreVadiConfig() and compares bytes to see whose text ended up where.
class TestVadiConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        resetAppForTesting();
        // The files lie on disk and outlive a test, so without this removal a backup from one test
        // would be found by the next.
        QDir(vadiConfigFolder()).removeRecursively();
    }

    void nothingThereNothingHappens()
    {
        QVERIFY(backUpVadiConfig());
        QVERIFY(restoreVadiConfig());
        QVERIFY(!QFileInfo::exists(vadiConfigFolder()));
        QDir().mkpath(vadiConfigFolder());
        // The folder now exists but is empty. Restoring still succeeds and must not create a
        // configuration file out of nothing.
        QVERIFY(restoreVadiConfig());
        QVERIFY(!QFileInfo::exists(vadiConfigFile()));
    }

    void userFileIsKeptAndPutBack()
    {
        mvtest::writeFile(vadiConfigFile(), userConf);
        QVERIFY(backUpVadiConfig());
        QCOMPARE(fileBytesOrMissing(vadiConfigBackup()), userConf);
        // The program writes its run into the file, then quits.
        mvtest::writeFile(vadiConfigFile(), ourConf);
        QVERIFY(backUpVadiConfig()); // our own file is not kept
        // Had the second call copied as well, ourConf would now stand in both places and the
        // user's settings would be gone.
        QCOMPARE(fileBytesOrMissing(vadiConfigBackup()), userConf);
        QVERIFY(restoreVadiConfig());
        QCOMPARE(fileBytesOrMissing(vadiConfigFile()), userConf);
        QCOMPARE(fileBytesOrMissing(vadiConfigBackup()), userConf); // the backup stays
    }

    void markerInLowerCaseCounts()
    {
        // Neither the case of the marker nor the text in brackets matters. Skipping such a file
        // counts as success, hence true without a backup.
        mvtest::writeFile(vadiConfigFile(), "#morvalinth (x)\n");
        QVERIFY(backUpVadiConfig());
        QVERIFY(!QFileInfo::exists(vadiConfigBackup()));
    }

    void olderBackupIsReplaced()
    {
        mvtest::writeFile(vadiConfigBackup(), "old");
        mvtest::writeFile(vadiConfigFile(), userConf);
        QVERIFY(backUpVadiConfig());
        QCOMPARE(fileBytesOrMissing(vadiConfigBackup()), userConf);
    }

    void backupWithoutFileIsPutBack()
    {
        mvtest::writeFile(vadiConfigBackup(), userConf);
        QVERIFY(restoreVadiConfig());
        QCOMPARE(fileBytesOrMissing(vadiConfigFile()), userConf);
    }

    void fileTheUserWroteSinceIsNeverReplaced()
    {
        mvtest::writeFile(vadiConfigBackup(), "stale");
        mvtest::writeFile(vadiConfigFile(), userConf);
        // The file has no marker, so it is the user's newer one. Restoring reports success but
        // leaves "stale" in the backup.
        QVERIFY(restoreVadiConfig());
        QCOMPARE(fileBytesOrMissing(vadiConfigFile()), userConf);
    }

    void failedWriteIsReported()
    {
        mvtest::RecordingSink sink;
        mvtest::writeFile(vadiConfigFile(), userConf);
        // A folder where the backup should go: it cannot be written over.
        QDir().mkpath(vadiConfigBackup());
        QVERIFY(!backUpVadiConfig());
        QCOMPARE(sink.messages.size(), 1);
        // A failed backup must leave the user's file as it was.
        QCOMPARE(fileBytesOrMissing(vadiConfigFile()), userConf);
    }

    void showFolder()
    {
        mvtest::RecordingSink sink;
        QStringList revealed;
        platform::setRevealHandlerForTesting([&revealed](const QString &path) {
            revealed << path;
            return true;
        });
        showVadiConfigFolder(); // no folder: explanation only
        QVERIFY(revealed.isEmpty());
        QCOMPARE(sink.messages.size(), 1);
        QDir().mkpath(vadiConfigFolder());
        int sheets = 0;
        QObject sheet;
        connect(&AppEvents::instance(), &AppEvents::smallMessageSheetRequested, &sheet,
                [&sheets] { ++sheets; });
        showVadiConfigFolder();
        QCOMPARE(revealed, QStringList {vadiConfigFolder()});
        QCOMPARE(sheets, 1);
        QCOMPARE(App.ErrMsgVar, core::VadiConfFldrDescrText());
        App.ErrMsgVar.clear();
        // With this flag set the text goes to the message sink instead of a sheet: sheets stays 1
        // and the sink grows from 1 to 2.
        App.Waitformaximize = true;
        showVadiConfigFolder();
        QCOMPARE(sheets, 1);
        QCOMPARE(sink.messages.size(), 2);
        QCOMPARE(sink.messages.last(), core::VadiConfFldrDescrText());
        // The handler holds a reference to the local list, so it is taken out before the list goes
        // away.
        platform::setRevealHandlerForTesting({});
    }
};

MV_TEST_MAIN(TestVadiConfig)
#include "tst_vadiconfig.moc"
