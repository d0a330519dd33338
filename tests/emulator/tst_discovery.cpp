// The search for installed emulators: fabricated bundles in temporary Applications folders and
// fabricated executables on a temporary search path.

#include <QScopeGuard>
#include <QTest>

#include "ConfFixtures.h"
#include "EmulatorFixtures.h"
#include "common/RecordingSink.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/EmulatorFacts.h"
#include "core/NumericVersion.h"
#include "emulator/BoxerCheck.h"
#include "emulator/DbglCheck.h"
#include "emulator/EmulatorSearch.h"
#include "emulator/PlainDosboxCheck.h"
#include "platform/PoolTasks.h"

using core::updateNumericVersion;

using namespace emulator;

// The _data functions below store an EmulatorFacts in a QVariant through addColumn, and QFETCH
// takes it out again, so Qt's meta-type system has to know the type. The macro belongs at global
// scope, outside the namespaces, and ahead of the first use.
Q_DECLARE_METATYPE(EmulatorFacts)

namespace {

// The plist names DOSBox as the bundle's executable, and dosboxBundle() passes the same name as
// the file to create. Change both together, or the plist names a program the bundle does not have.
const mvtest::PlistEntries dosbox074
    = {{"CFBundleExecutable", "DOSBox"}, {"CFBundleShortVersionString", "0.74"}};

// The year given here comes back as App.dbCreationdate after a search, so two bundles with
// different years can be told apart by it. Tests compare against canonicalFilePath() of the
// returned path, because a bundle's path is stored in canonical form.
QString dosboxBundle(const QString &folder, const QString &name = "DOSBox.app", int year = 2015)
{
    return mvtest::makeBundle(folder, name, dosbox074, {"DOSBox"}, year);
}

// The version sits inside the free text of CFBundleGetInfoString, next to other numbers such as
// DOSBox's own 0.74, and no CFBundleShortVersionString is given.
QString dbglBundle(const QString &folder)
{
    return mvtest::makeBundle(folder, "DBGL.app",
                              {{"CFBundleExecutable", "DBGL"},
                               {"CFBundleGetInfoString", "DBGL 0.81, Copyright 2081 DOSBox 0.74"}});
}

} // namespace

// The slots share no state of their own: each builds its own EmulatorWorld, runs a search or
// check, and reads the outcome from the global App or from the returned answer. Settings outside
// App, such as the time limit, the working folder and environment variables, have to be put back
// by the test that changes them.
class TestDiscovery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this before each test function and again before each data row, so a path found
    // by one row cannot serve as the stored path of the next.
    void init()
    {
        resetAppForTesting();
        // Set after the reset so that the reset cannot undo it. The number is the part of version
        // 0.74 behind the dot, the same form in which App.vv holds a version.
        App.DosbVersionLatest = 74;
    }

    // One bundle directly in the system folder fills four fields: the path, the year, the variant,
    // and the executable's path inside the bundle. The last begins with a slash, so appending it
    // to PathToDosbox gives the full path of the program.
    void bundleInTheApplicationsFolder()
    {
        mvtest::EmulatorWorld world;
        const QString bundle = dosboxBundle(world.system(), "DOSBox.app", 2013);
        findDosbox();
        QCOMPARE(App.PathToDosbox, QFileInfo(bundle).canonicalFilePath());
        QCOMPARE(App.dbCreationdate, QString("2013"));
        QCOMPARE(core::variantName(App.CurrentDOSbName), QString("DOSBox"));
        QCOMPARE(App.Dosboxisanappstring, QString("/Contents/MacOS/DOSBox"));
    }

    // Both bundles have the same name, plist and year, so the path is the one thing that shows
    // which was taken.
    void topLevelComesBeforeSubfolders()
    {
        mvtest::EmulatorWorld world;
        const QString top = dosboxBundle(world.system());
        dosboxBundle(world.system() + "/DOSBox Old");
        findDosbox();
        QCOMPARE(App.PathToDosbox, QFileInfo(top).canonicalFilePath());
    }

    // A folder qualifies when its name begins with "dosbox" in whatever case. "My DOSBox" has the
    // word too late, and "DOS" is shorter than the prefix itself. An empty expected value means
    // that nothing may be found.
    void lastQualifyingSubfolderWins_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two DOSBox folders") << QStringList {"DOSBox 1", "dosbox 2"} << "dosbox 2";
        QTest::newRow("lower-case prefix qualifies") << QStringList {"dosbox-x"} << "dosbox-x";
        QTest::newRow("prefix not at the start") << QStringList {"My DOSBox"} << "";
        QTest::newRow("short name") << QStringList {"DOS"} << "";
    }
    // Each listed folder gets an identical DOSBox.app, and the expected folder name is turned back
    // into the full bundle path for the comparison. With "DOSBox 1" and "dosbox 2" both
    // qualifying, the search must end on the second.
    void lastQualifyingSubfolderWins()
    {
        QFETCH(QStringList, folders);
        QFETCH(QString, expected);
        mvtest::EmulatorWorld world;
        for (const QString &folder : folders)
            dosboxBundle(world.system() + "/" + folder);
        findDosbox();
        if (expected.isEmpty())
            QVERIFY(App.PathToDosbox.isEmpty());
        else
            QCOMPARE(
                App.PathToDosbox,
                QFileInfo(world.system() + "/" + expected + "/DOSBox.app").canonicalFilePath());
    }

    // The bundle is in place before both searches and the owner's name is all that changes between
    // them. While it is empty the user's Applications folder is left out; once it is set, the same
    // bundle is found.
    void userApplicationsOnlyWithAnOwner()
    {
        mvtest::EmulatorWorld world;
        const QString bundle = dosboxBundle(world.user() + "/DOSBox");
        findDosbox();
        QVERIFY(App.PathToDosbox.isEmpty());
        App.Ownername = "ann";
        findDosbox();
        QCOMPARE(App.PathToDosbox, QFileInfo(bundle).canonicalFilePath());
    }

    // A stored path that still leads to a bundle wins over the Applications folder: the year must
    // be 2011 from the stored one, not 2015 from the system folder.
    void storedPath()
    {
        mvtest::EmulatorWorld world;
        const QString elsewhere = dosboxBundle(world.root() + "/mine", "DOSBox.app", 2011);
        dosboxBundle(world.system(), "DOSBox.app", 2015);
        // The trailing slash is deliberate input: the stored value must come back in canonical
        // form, without it.
        App.PathToDosbox = elsewhere + "/";
        findDosbox();
        QCOMPARE(App.PathToDosbox, QFileInfo(elsewhere).canonicalFilePath());
        QCOMPARE(App.dbCreationdate, QString("2011"));

        // A stored bundle that is gone is not replaced by the search; the check forgets it.
        App.PathToDosbox = world.root() + "/gone/DOSBox.app";
        // A year that no fabricated bundle has. Finding it unchanged afterwards shows that
        // forgetting the path leaves the date alone, and that the 2015 bundle in the system folder
        // was not read instead.
        App.dbCreationdate = "1999";
        findDosbox();
        QVERIFY(App.PathToDosbox.isEmpty());
        QCOMPARE(App.dbCreationdate, QString("1999"));
    }

    // The bundle's name alone is not enough. "DOSBox MB5.app" in a folder called "Emulators" is
    // passed over, while the same name in "DOSBox Builds" is found, since that folder begins with
    // the prefix.
    void mb5OnlyInsideDosboxFolders()
    {
        mvtest::EmulatorWorld world;
        dosboxBundle(world.system() + "/Emulators", "DOSBox MB5.app");
        findDosboxMB5();
        QVERIFY(App.PathToDosbox.isEmpty());
        const QString found = mvtest::makeBundle(
            world.system() + "/DOSBox Builds", "DOSBox MB5.app",
            {{"CFBundleExecutable", "DOSBox"}, {"CFBundleShortVersionString", "0.73 MB5"}},
            {"DOSBox"});
        findDosboxMB5();
        QCOMPARE(App.PathToDosbox, QFileInfo(found).canonicalFilePath());
        // The plist's "0.73 MB5" is split: the suffix becomes the build tag, and dosboxversion[1]
        // keeps "73", the part between the dot and the suffix.
        QCOMPARE(App.DosbMbStr, core::BuildTag::MB5);
        QCOMPARE(App.dosboxversion[1], QString("73"));
    }

    // With both bundle names in the same folder, "DOSBox Staging.app" must be the one that stays.
    // The years 2021 and 2022 show that the date belongs to the same bundle as the path.
    void stagingBundlesBothNames()
    {
        mvtest::EmulatorWorld world;
        const mvtest::PlistEntries staging
            = {{"CFBundleExecutable", "dosbox"}, {"CFBundleShortVersionString", "0.78.1"}};
        mvtest::makeBundle(world.system(), "dosbox-staging.app", staging, {}, 2021);
        const QString second
            = mvtest::makeBundle(world.system(), "DOSBox Staging.app", staging, {}, 2022);
        findStaging();
        QCOMPARE(App.PathToStaging, QFileInfo(second).canonicalFilePath());
        QCOMPARE(App.dbCreationdate, QString("2022"));
        QCOMPARE(core::variantName(App.CurrentDOSbName), QString("Staging"));
        // Everything behind the first dot is kept, so "0.78.1" gives "78.1" and not just "78".
        QCOMPARE(App.dosboxversion[1], QString("78.1"));
    }

    // Unlike the prefix rule for DOSBox folders, the word may stand anywhere in the folder's name,
    // here in the middle and in capitals.
    void stagingSubfolderContainsTheWord()
    {
        mvtest::EmulatorWorld world;
        const QString bundle = mvtest::makeBundle(
            world.system() + "/my STAGING builds", "dosbox-staging.app",
            {{"CFBundleExecutable", "dosbox"}, {"CFBundleShortVersionString", "0.80.0"}});
        findStaging();
        QCOMPARE(App.PathToStaging, QFileInfo(bundle).canonicalFilePath());
    }

    void dosboxXExecutablePreference()
    {
        // Every place of the SDL 1 build comes before every place of the SDL 2 build.
        mvtest::EmulatorWorld world;
        // The SDL 1 program lies in the user's Applications folder, which is searched once there
        // is an owner. Without this line the SDL 2 program in the system folder would be the sole
        // candidate and the test would say nothing about preference.
        App.Ownername = "ann";
        const QString sdl1 = mvtest::makeVersionScript(world.user() + "/DOSBox-X", "dosbox-x-sdl1",
                                                       mvtest::dosboxXAnswer("0.83.20"), 2021);
        mvtest::makeVersionScript(world.system(), "dosbox-x-sdl2", mvtest::dosboxXAnswer(), 2022);
        findDosboxXExecutable();
        // The path of a plain executable is compared as it was created, without
        // canonicalFilePath().
        QCOMPARE(App.PathToDbx, sdl1);
        QCOMPARE(core::variantName(App.CurrentDOSbName), QString("DbxExec"));
        QCOMPARE(App.dosboxversion[1], QString("83.20"));
        // A bare executable has no path inside a bundle, so this field must be empty; the variant
        // DbxExec and the empty string go together, as DbxApp and "/Contents/MacOS/dosbox-x" do in
        // the next test.
        QVERIFY(App.Dosboxisanappstring.isEmpty());
    }

    // Both kinds of DOSBox-X keep their path in App.PathToDbx. After the bundle search has filled
    // it, the search for an executable meets a stored path that exists but is a bundle, and must
    // leave the variant and the inner path as they were.
    void storedDosboxXBundleIsNotTakenAsExecutable()
    {
        mvtest::EmulatorWorld world;
        const QString bundle = mvtest::makeBundle(
            world.system(), "dosbox-x.app",
            {{"CFBundleExecutable", "dosbox-x"}, {"CFBundleShortVersionString", "2022.08.0"}}, {},
            2023);
        findDosboxXBundle();
        QCOMPARE(core::variantName(App.CurrentDOSbName), QString("DbxApp"));
        QCOMPARE(App.PathToDbx, QFileInfo(bundle).canonicalFilePath());
        findDosboxXExecutable();
        QCOMPARE(core::variantName(App.CurrentDOSbName), QString("DbxApp"));
        QCOMPARE(App.Dosboxisanappstring, QString("/Contents/MacOS/dosbox-x"));
    }

    // The version column holds what stands behind the first dot, and vv the whole number in front
    // of the next dot: the answer "0.81.1" gives "81.1" and 81. An empty variant marks a program
    // that must not be accepted.
    void executablesOnTheSearchPath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<qint64>("vv");
        QTest::newRow("dosbox") << "dosbox" << mvtest::debianDosboxAnswer() << "DOSBox"
                                << "74"
                                << "" << qint64(74);
        QTest::newRow("dosbox-x") << "dosbox-x" << mvtest::dosboxXAnswer() << "DbxExec"
                                  << "84.2"
                                  << "DBox-X" << qint64(84);
        QTest::newRow("dosbox-staging") << "dosbox-staging" << mvtest::stagingAnswer() << "Staging"
                                        << "80.1"
                                        << "Staging" << qint64(80);
        // The answer decides, not the file name: a program called "dosbox" that introduces itself
        // as Staging is taken as Staging.
        QTest::newRow("dosbox that is Staging")
            << "dosbox" << mvtest::stagingAnswer("0.81.1") << "Staging"
            << "81.1"
            << "Staging" << qint64(81);
        // A test release is a real Staging: the number before its suffix is its version.
        QTest::newRow("Staging release candidate")
            << "dosbox-staging" << mvtest::stagingAnswer("0.83.0-RC1") << "Staging"
            << "83.0"
            << "Staging" << qint64(83);
        // A fitting file name with an unknown answer finds nothing, and the version fields then
        // read "0" and 0.
        QTest::newRow("dosbox that is something else") << "dosbox"
                                                       << "frobnicate 2.0"
                                                       << ""
                                                       << "0"
                                                       << "" << qint64(0);
    }
    void executablesOnTheSearchPath()
    {
        QFETCH(QString, name);
        QFETCH(QString, answer);
        QFETCH(QString, variant);
        QFETCH(QString, version);
        QFETCH(QString, tag);
        QFETCH(qint64, vv);
        mvtest::EmulatorWorld world;
        mvtest::RecordingSink sink;
        const QString exe = mvtest::makeVersionScript(world.bin(), name, answer, 2022);
        searchForEmulators();
        // The search fills the version text, and this call derives App.vv from it, so it has to
        // run before vv is compared.
        updateNumericVersion();
        QCOMPARE(core::variantName(App.CurrentDOSbName), variant);
        QCOMPARE(App.dosboxversion[1], version);
        QCOMPARE(App.DosbMbStr, core::parseBuildTag(tag));
        QCOMPARE(App.vv, vv);
        // No message may reach the user on the way, not even for the program whose answer is not
        // recognised.
        QVERIFY(sink.messages.isEmpty());
        // The remaining checks concern the path, year and menus of a found emulator, which the
        // unrecognised program does not have.
        if (variant.isEmpty())
            return;
        QCOMPARE(App.dbCreationdate, QString("2022"));
        // Each variant keeps its path in a field of its own. For the "dosbox" that answers as
        // Staging this picks PathToStaging, so a path stored under the file's name instead of its
        // variant would fail here.
        const QString path = variant == "DOSBox" ? App.PathToDosbox
            : variant == "DbxExec"               ? App.PathToDbx
                                                 : App.PathToStaging;
        QCOMPARE(path, exe);
        QVERIFY(App.EnableDOSMenus);
    }

    // A stored program's name alone stays the name of the PATH's program through the search and
    // the checks, wherever the program was started from: the current folder's file of that name
    // is never taken, nor asked. The old search stored the current folder's file in its place.
    void storedProgramNameStaysThePaths_data()
    {
        // The current folder holds a "dosbox" in both rows; the flag decides whether the search
        // path has one as well.
        QTest::addColumn<bool>("onPath");
        QTest::newRow("on PATH, and in the current folder") << true;
        QTest::newRow("only in the current folder") << false;
    }

    void storedProgramNameStaysThePaths()
    {
        QFETCH(bool, onPath);
        mvtest::EmulatorWorld world;
        mvtest::RecordingSink sink;
        if (onPath)
            mvtest::makeVersionScript(world.bin(), "dosbox", mvtest::debianDosboxAnswer(), 2019);
        const QString current = world.root() + "/games";
        // Version and year differ from the program on the search path, 0.73 and 2009 against 0.74
        // and 2019, so the checks below can tell which of the two was asked.
        mvtest::makeVersionScript(current, "dosbox", "DOSBox version 0.73, copyright", 2009);
        const QString ownFolder = QDir::currentPath();
        // A failing QVERIFY returns from the function at once, so the old folder is restored by a
        // guard. It is declared after the world and therefore runs first: the process has left the
        // temporary folder before the world is destroyed.
        const auto back = qScopeGuard([&ownFolder] { QDir::setCurrent(ownFolder); });
        QVERIFY(QDir::setCurrent(current));
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        // The stored value is a bare name without a folder, which a file lookup would resolve
        // against the current folder and a program start against PATH.
        App.PathToDosbox = "dosbox";
        searchForEmulators();
        updateNumericVersion();
        QVERIFY2(!App.PathToDosbox.startsWith(current), qPrintable(App.PathToDosbox));
        // With nothing on the search path the version must read "0" and the date stay empty. A
        // "73" or "2009" would mean that the current folder's file was used.
        QCOMPARE(App.dosboxversion[1], onPath ? QString("74") : QString("0"));
        QCOMPARE(App.dbCreationdate, onPath ? QString("2019") : QString());
    }

    // The emulators the configuration writer's golden files are written for are the ones these
    // checks find, so that a golden file cannot rest on facts no installed emulator gives.
    void goldenEmulatorsAreWhatTheChecksFind_data()
    {
        // The first column is a key that selects what the test installs; the second holds the
        // facts the golden files are written for. A new row needs a matching branch in the test
        // function.
        QTest::addColumn<QString>("installed");
        QTest::addColumn<EmulatorFacts>("expected");
        QTest::newRow("DOSBox SVN 2021") << "svn" << conftest::dosboxSvn2021();
        QTest::newRow("DOSBox-X 2022.08.0") << "dosbox-x" << conftest::dosboxX2022();
        QTest::newRow("Staging 0.79.1") << "staging-79" << conftest::staging079();
        QTest::newRow("Staging 0.80.1") << "staging-80" << conftest::staging080();
        QTest::newRow("DOSBox Glide") << "glide" << conftest::dosboxGlide();
    }
    void goldenEmulatorsAreWhatTheChecksFind()
    {
        QFETCH(QString, installed);
        QFETCH(EmulatorFacts, expected);
        mvtest::EmulatorWorld world;
        mvtest::RecordingSink sink;
        if (installed == "svn") {
            // The word SVN appears both in the bundle's name and behind the version, and the facts
            // found from them must match those of the 2021 build, year included.
            mvtest::makeBundle(
                world.system(), "DOSBoxSVN.app",
                {{"CFBundleExecutable", "DOSBox"}, {"CFBundleShortVersionString", "0.74 SVN"}},
                {"DOSBox"}, 2021);
        } else if (installed == "dosbox-x") {
            mvtest::makeVersionScript(world.bin(), "dosbox-x", mvtest::dosboxXAnswer("2022.08.0"),
                                      2022);
        } else if (installed == "staging-79") {
            mvtest::makeVersionScript(world.bin(), "dosbox-staging",
                                      mvtest::stagingAnswer("0.79.1"), 2022);
        } else if (installed == "staging-80") {
            mvtest::makeVersionScript(world.bin(), "dosbox-staging",
                                      mvtest::stagingAnswer("0.80.1"), 2023);
        }
        if (installed == "glide") {
            // The Glide wrapper is chosen by the user in the preferences, not searched for.
            App.PathToDosbox = mvtest::makeBundle(
                world.system(), "DOSBox Glide Wrapper.app",
                {{"CFBundleExecutable", "glide.sh"}, {"CFBundleShortVersionString", "0.74 Glide"}},
                {"DOSBox"}, 2012);
            App.dbCreationdate = "2012";
            checkPlainDosboxVersion();
        } else {
            searchForEmulators();
        }
        // Needed in both branches, and before the facts are taken from App: the numeric version is
        // among the values compared.
        updateNumericVersion();
        const EmulatorFacts found = EmulatorFacts::fromApp();
        // Comparing the names rather than the enumerators makes a failure print both variants in
        // readable form.
        QCOMPARE(core::variantName(found.variant), core::variantName(expected.variant));
        QCOMPARE(found.version, expected.version);
        QCOMPARE(found.vv, expected.vv);
        QCOMPARE(found.buildTag, expected.buildTag);
        QCOMPARE(found.buildYear(), expected.buildYear());
        QVERIFY2(sink.messages.isEmpty(), qPrintable(sink.messages.join('\n')));
    }

    // The script loops on shell built-ins, so it neither ends nor prints. With a limit of 300 ms
    // the search must give it up and report no emulator at all.
    void versionQueryHasATimeLimit()
    {
        mvtest::EmulatorWorld world;
        const QString path = world.bin() + "/dosbox";
        // A program that never answers (and never ends by itself).
        mvtest::writeFile(path, "#!/bin/sh\nwhile :; do :; done\n");
        // The written file needs the owner's execute permission, or it could not be started and
        // the test would pass without reaching the time limit.
        QFile::setPermissions(
            path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Without the time limit the search would never return.
        setVersionQueryTimeoutForTesting(300);
        searchForEmulators();
        // Reset before the first check, because a failing QVERIFY leaves the function and the
        // short limit would carry over into later tests.
        setVersionQueryTimeoutForTesting(0);
        QVERIFY((App.CurrentDOSbName == core::EmulatorVariant::None));
        QVERIFY(App.PathToDosbox.isEmpty());
    }

    // An emulator that takes seconds to answer, as one does on a busy machine, is still known by
    // its answer.
    void versionQueryWaitsForASlowAnswer()
    {
        // No limit is set for testing here, so this covers the ordinary one: it has to be longer
        // than the three seconds the script sleeps.
        mvtest::EmulatorWorld world;
        const QString path = world.bin() + "/dosbox";
        mvtest::writeFile(
            path,
            "#!/bin/sh\n/bin/sleep 3\n"
            "printf '%s\\n' 'DOSBox version 0.74-3, copyright 2002-2019 DOSBox Team.'\n");
        QFile::setPermissions(
            path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const std::optional<VersionAnswer> answer = queryVersion(path);
        QVERIFY(answer);
        // The version runs up to the comma and keeps its suffix, so "0.74-3" is not cut down to
        // "0.74".
        QCOMPARE(answer->version, QString("0.74-3"));
    }

    // A program the time limit ended is taken for one that did not answer by the looks that
    // follow, which wait for it no more, until a fresh look asks it again: it may only have been
    // slow on a busy machine, and its answer then counts.
    void answerMissedInTimeIsAskedAgainByAFreshLook()
    {
        mvtest::EmulatorWorld world;
        const QString path = world.bin() + "/dosbox";
        // Until the variable is set, the script turns into a 30-second sleep. Because of exec the
        // sleep replaces the shell instead of running as its child, so ending the process leaves
        // no sleeper behind. The absolute path is needed as the search path holds just the
        // fabricated programs.
        mvtest::writeFile(
            path,
            "#!/bin/sh\n[ -n \"$MV_STANDIN_AWAKE\" ] || exec /bin/sleep 30\n"
            "printf '%s\\n' 'DOSBox version 0.74-3, copyright 2002-2019 DOSBox Team.'\n");
        QFile::setPermissions(
            path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        setVersionQueryTimeoutForTesting(300);
        // The guard puts back both the limit and the variable, also when one of the checks below
        // returns early.
        const auto restore = qScopeGuard([] {
            setVersionQueryTimeoutForTesting(0);
            qunsetenv("MV_STANDIN_AWAKE");
        });
        QVERIFY(!queryVersion(path));
        qputenv("MV_STANDIN_AWAKE", "1");
        // The script would answer at once by now, so the missing answer can come from nothing but
        // the remembered timeout.
        QVERIFY(!queryVersion(path));
        // Drops the remembered timeout. The next query starts the program again, and this time the
        // answer arrives well within 300 ms.
        askAgainWhereNoAnswerCameInTime();
        const std::optional<VersionAnswer> answer = queryVersion(path);
        QVERIFY(answer);
        QCOMPARE(answer->version, QString("0.74-3"));
    }

    // Asking an emulator for its version writes nothing into the user's home, even where the
    // emulator writes its settings file as it starts (DOSBox Staging), nor into the folder the
    // program runs in.
    void versionQueryLeavesTheHomeAlone()
    {
        mvtest::EmulatorWorld world;
        const QString path = world.bin() + "/dosbox-staging";
        // Shell built-ins only: the search path holds nothing but the fabricated programs.
        mvtest::writeFile(path,
                          "#!/bin/sh\n"
                          "echo '[sdl]' > \"$HOME/dosbox-staging.conf\"\n"
                          "echo '[sdl]' > \"${XDG_CONFIG_HOME:-$HOME}/dosbox-staging.conf\"\n"
                          "echo '[sdl]' > stdout-settings.conf\n"
                          "printf '%s\\n' 'dosbox-staging, version 0.80.1'\n");
        QFile::setPermissions(
            path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The listing is taken before the query, hidden entries included, so that whatever already
        // lies in the home does not count and a new dot file would still be noticed.
        const QStringList before
            = QDir::home().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const std::optional<VersionAnswer> answer = queryVersion(path);
        QVERIFY(answer);
        QCOMPARE(answer->version, QString("0.80.1"));
        QVERIFY(!QFileInfo::exists(QDir::home().filePath("dosbox-staging.conf")));
        QCOMPARE(QDir::home().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 before);
        // The script writes this file by a relative name, so it lands in whatever folder the
        // program runs in; that must not be the test's current one.
        QVERIFY(!QFileInfo::exists(QDir::current().filePath("stdout-settings.conf")));
    }

    // Neither script ends by itself. One answers once and then falls silent, the other repeats its
    // line without pause. What was printed before the limit must count in both cases, and endless
    // output must not keep the query from returning.
    void versionAnswerOfAProgramThatGoesOn()
    {
        mvtest::EmulatorWorld world;
        const QString waits = world.bin() + "/dosbox";
        mvtest::writeFile(
            waits,
            "#!/bin/sh\nprintf '%s\\n' 'DOSBox version 0.74-3, copyright 2002-2019 DOSBox Team.'\n"
            "while :; do :; done\n");
        const QString chatty = world.bin() + "/dosbox-x";
        mvtest::writeFile(
            chatty, "#!/bin/sh\nwhile :; do printf '%s\\n' 'DOSBox-X version 0.83.7 SDL1'; done\n");
        for (const QString &path : {waits, chatty})
            QFile::setPermissions(
                path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        setVersionQueryTimeoutForTesting(500);
        // Both queries run under the short limit, which is taken back before the first check can
        // leave the function.
        const std::optional<VersionAnswer> first = queryVersion(waits);
        const std::optional<VersionAnswer> second = queryVersion(chatty);
        setVersionQueryTimeoutForTesting(0);
        QVERIFY(first);
        QCOMPARE(first->version, QString("0.74-3"));
        QVERIFY(second);
        QCOMPARE(second->version, QString("0.83.7"));
        // The word behind the version is kept apart from it, so callers can tell the SDL 1 build
        // from the SDL 2 build.
        QCOMPARE(second->sdl, QString("SDL1"));
    }

    // The start asks the chosen emulator ahead, while it reads the games: the check after the
    // reading takes that answer instead of starting the emulator again, unless the file changed
    // in between.
    void versionAskedAheadIsTakenOnce()
    {
        mvtest::EmulatorWorld world;
        const QString path = world.bin() + "/dosbox";
        const QString runs = world.bin() + "/../runs.txt";
        // Every start of the script adds a line to runs.txt before it answers, so the number of
        // lines is the number of times the emulator was started.
        const auto writeScript = [&](const char *version) {
            mvtest::writeFile(path,
                              QByteArray("#!/bin/sh\necho run >> '") + runs.toUtf8()
                                  + "'\nprintf '%s\\n' 'DOSBox version " + version
                                  + ", copyright 2002-2019 DOSBox Team.'\n");
            QFile::setPermissions(
                path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        };
        // Before the first start there is no file, and the count is then 0 rather than an error.
        const auto timesRun = [&runs] {
            QFile file(runs);
            return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : 0;
        };
        writeScript("0.74-3");
        askVersionAhead(path);
        // Asking twice must not start the program twice; the count of 1 further down covers this
        // call too.
        askVersionAhead(path);
        // An answer already there is taken as it is: the check serves none of the window's
        // events meanwhile, as it does while it waits for one.
        QVERIFY(platform::poolOfWaits().waitForDone(10000));
        // A probe for a running event loop: the queued call is delivered when events are
        // processed. If it has not run after queryVersion(), the query did not wait in an event
        // loop. The processEvents() call afterwards shows that the probe would have fired.
        bool served = false;
        QObject receiver;
        QMetaObject::invokeMethod(
            &receiver, [&served] { served = true; }, Qt::QueuedConnection);
        std::optional<VersionAnswer> answer = queryVersion(path);
        QVERIFY(!served);
        QCoreApplication::processEvents();
        QVERIFY(served);
        QVERIFY(answer);
        QCOMPARE(answer->version, QString("0.74-3"));
        QCOMPARE(timesRun(), 1);
        // A further query for the unchanged file is answered without a new start as well.
        QCOMPARE(queryVersion(path)->version, QString("0.74-3"));
        QCOMPARE(timesRun(), 1);

        // Replaced after it was asked: the answer of the old file does not count.
        clearVersionQueryCacheForTesting();
        askVersionAhead(path);
        // The old script must have started before it is replaced. Otherwise the request made ahead
        // could run the new script and there would be no outdated answer to reject.
        QTRY_COMPARE(timesRun(), 2);
        // The new version is one character longer, so the file differs in size as well as in
        // content, even if both were written within the same tick of the clock.
        writeScript("0.74-10");
        answer = queryVersion(path);
        QVERIFY(answer);
        QCOMPARE(answer->version, QString("0.74-10"));
        // One start for the first part, one for the request ahead, and one more because the
        // replaced file had to be asked again.
        QCOMPARE(timesRun(), 3);
    }

    // Each row lists what is installed and what the whole search must settle on. An empty path end
    // means that PathToDosbox must stay empty, as for DOSBoxLOVE and Staging. The prefix "bad:"
    // asks for a bundle the check has to reject. With DBGL present the variant becomes DBGL while
    // the DOSBox path is kept.
    void chain_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("dosboxPathEnd");
        QTest::newRow("DOSBox only") << QStringList {"DOSBox.app"} << "DOSBox"
                                     << "/DOSBox.app";
        QTest::newRow("DOSBox and DBGL") << QStringList {"DOSBox.app", "DBGL.app"} << "DBGL"
                                         << "/DOSBox.app";
        QTest::newRow("only MB6") << QStringList {"DOSBox MB6.app"} << "DOSBox"
                                  << "/DOSBox MB6.app";
        QTest::newRow("rejected DOSBox, then MB5")
            << QStringList {"bad:DOSBox.app", "DOSBox MB5.app"} << "DOSBox"
            << "/DOSBox MB5.app";
        QTest::newRow("only DOSBoxLOVE") << QStringList {"DOSBoxLOVE.app"} << "DbLv"
                                         << "";
        QTest::newRow("DOSBox and Staging")
            << QStringList {"DOSBox.app", "DOSBox Staging.app"} << "DOSBox"
            << "/DOSBox.app";
        QTest::newRow("only Staging") << QStringList {"DOSBox Staging.app"} << "Staging"
                                      << "";
        QTest::newRow("wrapper") << QStringList {"DOSBoxWrapper.app"} << "DOSBoxWrapper"
                                 << "/DOSBoxWrapper.app";
        QTest::newRow("nothing") << QStringList {} << ""
                                 << "";
    }
    void chain()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, variant);
        QFETCH(QString, dosboxPathEnd);
        mvtest::EmulatorWorld world;
        mvtest::RecordingSink sink;
        for (QString name : installed) {
            const bool bad = name.startsWith("bad:");
            name.remove("bad:");
            if (name == "DBGL.app") {
                dbglBundle(world.system());
            } else if (name == "DOSBoxLOVE.app") {
                mvtest::makeBundle(
                    world.system(), name,
                    {{"CFBundleExecutable", "DOSBoxLOVE"}, {"CFBundleShortVersionString", "0.74"}});
            } else if (name == "DOSBox Staging.app") {
                mvtest::makeBundle(
                    world.system(), name,
                    {{"CFBundleExecutable", "dosbox"}, {"CFBundleShortVersionString", "0.80.1"}});
            } else if (name == "DOSBoxWrapper.app") {
                // The actual DOSBox.app lies deep inside the wrapper, yet the expected path ends
                // at the wrapper itself.
                mvtest::makeBundle(
                    world.system() + "/" + name + "/Contents/Resources/Files", "DOSBox.app",
                    {{"CFBundleExecutable", "DOSBox"}, {"CFBundleShortVersionString", "0.74 SVN"}});
            } else {
                // A bad bundle names "Other" as its executable although the file inside is still
                // called DOSBox, so what it is rejected for is the plist entry.
                mvtest::makeBundle(world.system(), name,
                                   {{"CFBundleExecutable", bad ? "Other" : "DOSBox"},
                                    {"CFBundleShortVersionString", "0.74"}},
                                   {"DOSBox"});
            }
        }
        QStringList steps;
        // The context object of the connections below. AppEvents outlives this function, and the
        // connections end with the listener, which is destroyed before the list they write to.
        QObject listener;
        connect(&AppEvents::instance(), &AppEvents::keyboardControlsRefreshRequested, &listener,
                [&steps] { steps << "kbd"; });
        // The mouse step of the start's progress (the bar at 120, or 131 on its second pass).
        connect(&AppEvents::instance(), &AppEvents::startupProgressChanged, &listener,
                [&steps](qint64 at) {
                    if (at == 120 || at == 131)
                        steps << "mouse";
                });
        connect(&AppEvents::instance(), &AppEvents::displayPaneRefreshRequested, &listener,
                [&steps] { steps << "pane"; });
        // The first pass runs as part of start-up and must report the keyboard and mouse steps in
        // this order, without the display pane.
        App.DasProgrammStartet = true;
        searchForEmulators();
        QCOMPARE(core::variantName(App.CurrentDOSbName), variant);
        if (dosboxPathEnd.isEmpty())
            QVERIFY(App.PathToDosbox.isEmpty());
        else
            QVERIFY2(App.PathToDosbox.endsWith(dosboxPathEnd), qPrintable(App.PathToDosbox));
        // The closing steps run whatever was found; the display pane waits for the end of start-up.
        QCOMPARE(steps, (QStringList {"kbd", "mouse"}));
        QCOMPARE(App.EnableDOSMenus, !variant.isEmpty());

        // The second pass keeps what the first one found and differs in the start-up flag: the
        // pane is refreshed now, and the mouse step of the progress bar is gone.
        steps.clear();
        App.DasProgrammStartet = false;
        searchForEmulators();
        // After the start the progress stays where it is.
        QCOMPARE(steps, (QStringList {"kbd", "pane"}));
    }

    // Finding DOSBoxLOVE does not end the chain. DOSBox-X becomes the current variant, and the
    // path of DOSBoxLOVE stays stored beside it.
    void chainWithDosboxLoveStillLooksForDosboxX()
    {
        mvtest::EmulatorWorld world;
        mvtest::makeBundle(
            world.system(), "DOSBoxLOVE.app",
            {{"CFBundleExecutable", "DOSBoxLOVE"}, {"CFBundleShortVersionString", "0.74"}});
        mvtest::makeBundle(
            world.system(), "dosbox-x.app",
            {{"CFBundleExecutable", "dosbox-x"}, {"CFBundleShortVersionString", "2022.08.0"}});
        searchForEmulators();
        QCOMPARE(core::variantName(App.CurrentDOSbName), QString("DbxApp"));
        QVERIFY(!App.PathToDbLv.isEmpty());
    }

    // A search that finds no DBGL must not clear the variant an earlier step has set; one that
    // finds it replaces DOSBox by DBGL.
    void dbglSearchKeepsTheVariantWithoutDbgl()
    {
        mvtest::EmulatorWorld world;
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        findDbgl();
        QCOMPARE(core::variantName(App.CurrentDOSbName), QString("DOSBox"));
        // Created first but last by name. It must win over "DBGL 1", so the order of the names
        // counts and not the order of creation.
        const QString later = dbglBundle(world.system() + "/dbgl 2");
        dbglBundle(world.system() + "/DBGL 1");
        findDbgl();
        QCOMPARE(core::variantName(App.CurrentDOSbName), QString("DBGL"));
        QCOMPARE(App.PathToDbgl, QFileInfo(later).canonicalFilePath());
    }
};

MV_TEST_MAIN(TestDiscovery)
#include "tst_discovery.moc"
