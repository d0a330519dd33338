/*
 * Checks what recheckChosenEmulator() makes of the emulator choice stored in App: kept, turned
 * into another variant, or cleared. A test first creates an EmulatorWorld, puts bundles or version
 * scripts into it, writes the variant and its path into the global App, calls the function once
 * and reads App back. Where the search for installed emulators matters, it is not observed
 * directly: the tests count the displayPaneRefreshRequested signals of AppEvents. init() resets
 * App before each test, so nothing a test stores there may be relied on by the next.
 */
#include <QFileInfo>
// The start-up re-validation of the emulator chosen last: kept, searched again, or forgotten.

#include <QTest>

#include "EmulatorFixtures.h"
#include "common/RecordingSink.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/AppSupportFolders.h"
#include "core/MorvalinthTexts.h"
#include "data/PreferencesFile.h"
#include "emulator/VariantRevalidation.h"

using namespace emulator;

namespace {

// The bundle entries of a plain DOSBox. Version 0.74 is the same release as the 74 that init()
// stores as the latest one.
const mvtest::PlistEntries dosbox074
    = {{"CFBundleExecutable", "DOSBox"}, {"CFBundleShortVersionString", "0.74"}};

} // namespace

class TestRevalidation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        resetAppForTesting();
        App.DosbVersionLatest = 74;
    }

    // The "installed" column is a small language: items parted by "; ", each a place word, a blank
    // and a bundle name. "gone DOSBox.app; system DOSBox.app" means that the stored path points to
    // a deleted bundle while another one lies in the system folder.
    void storedVariant_data()
    {
        QTest::addColumn<QString>("stored"); // App.CurrentDOSbName
        QTest::addColumn<QString>("installed"); // what exists, and where the stored path points
        QTest::addColumn<QString>("variant"); // afterwards
        QTest::addColumn<bool>("searched"); // the search for installed emulators ran
        QTest::newRow("DOSBox kept") << "DOSBox"
                                     << "stored DOSBox SVN.app"
                                     << "DOSBox" << false;
        QTest::newRow("DOSBox deleted, another installed") << "DOSBox"
                                                           << "gone DOSBox.app; system DOSBox.app"
                                                           << "DOSBox" << true;
        QTest::newRow("DOSBox deleted, nothing installed") << "DOSBox"
                                                           << "gone DOSBox.app"
                                                           << "" << true;
        // The bundle exists and has the entries of a plain DOSBox, yet the choice is dropped,
        // since its path lacks the word. The next row has the word in the folder name alone, and
        // that is enough.
        QTest::newRow("path without the family word") << "DOSBox"
                                                      << "stored emulator/Other.app"
                                                      << "" << true;
        QTest::newRow("family word in a folder name") << "DOSBox"
                                                      << "stored My DOSBox/Emu.app"
                                                      << "DOSBox" << false;
        QTest::newRow("Dbx becomes DbxApp") << "Dbx"
                                            << "stored dosbox-x.app"
                                            << "DbxApp" << false;
        QTest::newRow("DbxExec gone") << "DbxExec"
                                      << "gone dosbox-x-sdl2"
                                      << "" << true;
        QTest::newRow("Staging kept") << "Staging"
                                      << "stored DOSBox Staging.app"
                                      << "Staging" << false;
        // A system item never becomes the stored path, so here App holds neither a known variant
        // nor a path, and DOSBox can only come from the search.
        QTest::newRow("unknown identifier") << "Frodo"
                                            << "system DOSBox.app"
                                            << "DOSBox" << true;
        QTest::newRow("empty identifier") << ""
                                          << ""
                                          << "" << true;
    }
    void storedVariant()
    {
        QFETCH(QString, stored);
        QFETCH(QString, installed);
        QFETCH(QString, variant);
        QFETCH(bool, searched);
        mvtest::EmulatorWorld world;
        mvtest::RecordingSink sink;
        QString storedPath;
        for (const QString &item : installed.split("; ", Qt::SkipEmptyParts)) {
            // Only the first blank parts the place from the name: "stored My DOSBox/Emu.app" gives
            // "stored" and "My DOSBox/Emu.app".
            const QString where = item.section(' ', 0, 0);
            const QString name = item.section(' ', 1);
            const QString folder = where == "system" ? world.system() : world.root() + "/mine";
            QString path = folder + "/" + name;
            // The order of these branches matters. "dosbox-x-sdl2" also contains "dosbox-x", and
            // "DOSBox Staging.app" would otherwise fall through to the plain DOSBox entries.
            // Nothing is created for the sdl2 name, which the table uses only as a file that is
            // gone.
            if (name.endsWith("sdl2")) {
                path = folder + "/" + name;
            } else if (name.contains("Staging")) {
                path = mvtest::makeBundle(
                    QFileInfo(path).absolutePath(), QFileInfo(path).fileName(),
                    {{"CFBundleExecutable", "dosbox"}, {"CFBundleShortVersionString", "0.80.0"}});
            } else if (name.contains("dosbox-x")) {
                path
                    = mvtest::makeBundle(QFileInfo(path).absolutePath(), QFileInfo(path).fileName(),
                                         {{"CFBundleExecutable", "dosbox-x"},
                                          {"CFBundleShortVersionString", "2022.08.0"}});
            } else {
                // The path is split again because the name may bring a folder of its own: "My
                // DOSBox/Emu.app" must become the bundle Emu.app inside "My DOSBox".
                path = mvtest::makeBundle(QFileInfo(path).absolutePath(),
                                          QFileInfo(path).fileName(), dosbox074, {"DOSBox"});
            }
            if (where == "gone")
                QDir(path).removeRecursively();
            if (where != "system")
                storedPath = path;
        }
        App.CurrentDOSbName = core::parseVariant(stored);
        // The last branch also takes the unknown and the empty identifier, so their path, empty in
        // both rows, goes where a plain DOSBox would have it.
        if (stored.startsWith("Dbx"))
            App.PathToDbx = storedPath;
        else if (stored == "Staging")
            App.PathToStaging = storedPath;
        else
            App.PathToDosbox = storedPath;
        QObject listener;
        int searches = 0;
        connect(&AppEvents::instance(), &AppEvents::displayPaneRefreshRequested, &listener,
                [&searches] { ++searches; });
        QStringList closing;
        connect(&AppEvents::instance(), &AppEvents::keyboardControlsRefreshRequested, &listener,
                [&closing] { closing << "kbd"; });
        recheckChosenEmulator();
        QCOMPARE(core::variantName(App.CurrentDOSbName), variant);
        QCOMPARE(searches > 0, searched);
        // The keyboard controls must be refreshed in every row, whether the choice was kept,
        // replaced or cleared.
        QVERIFY(!closing.isEmpty());
        QCOMPARE(closing.constLast(), QStringLiteral("kbd"));
        if (variant == "Staging")
            QCOMPARE(App.DosbMbStr, core::BuildTag::Staging);
    }

    void emptyIdentifierSearchesTwiceWhenNothingIsFound()
    {
        mvtest::EmulatorWorld world;
        App.PathToDbx = "/kept/dosbox-x";
        App.PathToBoxer = "/x/Boxer.app";
        QObject listener;
        int searches = 0;
        connect(&AppEvents::instance(), &AppEvents::displayPaneRefreshRequested, &listener,
                [&searches] { ++searches; });
        recheckChosenEmulator();
        // With no variant to go by and nothing installed, one search is followed by another. The
        // Boxer path, which names no bundle made here, is cleared on the way.
        QCOMPARE(searches, 2);
        QVERIFY(App.PathToBoxer.isEmpty());
    }

    // The test creates neither bundle. The choice moves to the stored DOSBox path without a
    // search, while the DOSBox-X path, which lacks the family word, is cleared.
    void dbxPathWithoutFamilyWordFallsBackToStoredDosbox()
    {
        mvtest::EmulatorWorld world;
        // The repaired choice is saved at once.
        QVERIFY(core::prepareDataFolders());
        App.Games.resize(20);
        // The file must be absent now, or its presence at the end would not prove that this call
        // saved the choice.
        QVERIFY(!QFileInfo::exists(data::prefs80Path()));
        QObject listener;
        int searches = 0;
        connect(&AppEvents::instance(), &AppEvents::displayPaneRefreshRequested, &listener,
                [&searches] { ++searches; });
        App.CurrentDOSbName = core::EmulatorVariant::DbxApp;
        App.PathToDbx = world.system() + "/X.app";
        App.PathToDosbox = world.system() + "/DOSBox.app";
        recheckChosenEmulator();
        QVERIFY(App.PathToDbx.isEmpty());
        QCOMPARE(core::variantName(App.CurrentDOSbName), QString("DOSBox"));
        QVERIFY(QFileInfo::exists(data::prefs80Path()));
        QCOMPARE(searches, 0);
    }

    void stagingInstalledAsDosboxIsTakenAsStaging()
    {
        // Debian's dosbox was replaced by DOSBox Staging, which installs itself as "dosbox".
        mvtest::EmulatorWorld world;
        mvtest::RecordingSink sink;
        // The name says plain DOSBox, the version answer says Staging, and the answer wins: the
        // path moves to PathToStaging. The version is stored without its leading "0.", so "0.81.0"
        // becomes "81.0".
        const QString dosbox
            = mvtest::makeVersionScript(world.bin(), "dosbox", mvtest::stagingAnswer("0.81.0"));
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        App.PathToDosbox = dosbox;
        App.dosboxversion[1] = "74";
        recheckChosenEmulator();
        QCOMPARE(core::variantName(App.CurrentDOSbName), QString("Staging"));
        QCOMPARE(App.PathToStaging, dosbox);
        QVERIFY(App.PathToDosbox.isEmpty());
        QCOMPARE(App.dosboxversion[1], QString("81.0"));
        QVERIFY(sink.messages.isEmpty());
    }

    void plainDosboxStoredAsStagingIsForgotten()
    {
        mvtest::EmulatorWorld world;
        // The opposite case: the folder is called "staging", but the program answers as a plain
        // DOSBox, so the path does not count as Staging.
        const QString dosbox = mvtest::makeVersionScript(world.root() + "/staging", "dosbox",
                                                         mvtest::debianDosboxAnswer());
        App.CurrentDOSbName = core::EmulatorVariant::Staging;
        App.PathToStaging = dosbox;
        recheckChosenEmulator();
        // The search then finds nothing on the test's search path.
        QVERIFY((App.CurrentDOSbName == core::EmulatorVariant::None));
        QVERIFY(App.PathToStaging.isEmpty());
    }

    void optionKeyKeepsTheStoredChoice()
    {
        mvtest::EmulatorWorld world;
        const QString bundle
            = mvtest::makeBundle(world.system(), "DOSBox.app", dosbox074, {"DOSBox"});
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        App.PathToDosbox = bundle;
        App.dosboxversion[1] = "74";
        platform::setOptionKeyForTesting(true);
        recheckChosenEmulator();
        QCOMPARE(core::variantName(App.CurrentDOSbName), QString("DOSBox"));
        QCOMPARE(App.PathToDosbox, bundle);
    }

    void boxerNotice()
    {
        mvtest::EmulatorWorld world;
        mvtest::RecordingSink sink;
        int sheets = 0;
        QObject sheet;
        connect(&AppEvents::instance(), &AppEvents::smallMessageSheetRequested, &sheet,
                [&sheets] { ++sheets; });
        const QString bundle = mvtest::makeBundle(
            world.system(), "Boxer.app",
            {{"CFBundleName", "Boxer"}, {"CFBundleShortVersionString", "2.0"}});
        App.CurrentDOSbName = core::parseVariant(u"boxer");
        App.PathToBoxer = bundle;
        recheckChosenEmulator();
        QCOMPARE(core::variantName(App.CurrentDOSbName), QString("Boxer"));
        // Version "2.0" is kept as "200". Boxer stays the choice, and the notice arrives once,
        // with its title in ErrMsgVar.
        QCOMPARE(App.BoxerVersion[1], QString("200"));
        QCOMPARE(sheets, 1);
        QCOMPARE(App.ErrMsgVar, core::DbCantExecuteTitleText());
    }
};

MV_TEST_MAIN(TestRevalidation)
#include "tst_revalidation.moc"
