// The examination of a chosen emulator: Debian's dosbox, fake executables on a temporary search
// path, fabricated macOS bundles of every name the program knows, the version lines, things that
// are no emulator, and the keyboard-layout warning. Examining never changes App; what it finds is
// what the program's own check stores on OK.

#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include "common/EventLoopBeats.h"
#include "common/RecordingSink.h"
#include "common/SandboxSetups.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppSupportFolders.h"
#include "core/MorvalinthTexts.h"
#include "data/ArraySizing.h"
#include "data/RepairState.h"
#include "emulator/BoxerCheck.h"
#include "emulator/EmulatorCheckTexts.h"
#include "emulator/EmulatorExamination.h"
#include "emulator/EmulatorFixtures.h"
#include "emulator/VersionQuery.h"
#include "platform/FileDates.h"
#include "platform/ModifierKeys.h"
#include "preferences/EmulatorExamination.h"
#include "preferences/EmulatorPathsPage.h"
#include "preferences/PreferencesTexts.h"
#include "preferences/PreferencesValues.h"
#include "preferences/PreferencesWindow.h"
#include "settings/keyboard/KeyboardLayouts.h"
#include "ui/Pictures.h"
#include "ui/VersionQueryWindow.h"

using emulator::EmulatorExamination;
using emulator::ExaminationNotice;
using mvtest::PlistEntries;

namespace {

// Everything of App an emulator check writes, as one comparable text.
QStringList emulatorState()
{
    // Tests compare this list from before and after a step, and QCOMPARE names the first index
    // that differs, so the order here tells which value changed. A new field that a check writes
    // has to be added, or a change to it goes unnoticed.
    return {core::variantName(App.CurrentDOSbName),
            App.PathToBoxer,
            App.PathToDbgl,
            App.PathToDosbox,
            App.PathToVadi,
            App.PathToDbLv,
            App.PathToDbx,
            App.PathToStaging,
            App.dbCreationdate,
            App.Dosboxisanapp ? QStringLiteral("bundle") : QStringLiteral("file"),
            App.Dosboxisanappstring,
            core::buildTagName(App.DosbMbStr),
            App.dosboxversion[0],
            App.dosboxversion[1],
            App.BoxerVersion[1],
            App.DbglVersion[1],
            App.DbLvVersion,
            App.VadiVersion,
            App.CopyrString,
            App.Boxerappstring,
            App.ErrMsgVar,
            QString::number(App.vv),
            emulator::CvsVersion};
}

using mvtest::heartbeatsDuring;

// A program that answers the version query after `seconds`, as Debian's dosbox does, or that
// never answers when `seconds` is 0.
QString slowDosbox(const QString &folder, int seconds)
{
    const QString path = folder + QStringLiteral("/dosbox");
    // With 2 seconds the script sleeps, then prints the answer with printf. The answer stands in
    // single quotes, so it must not contain one. The other form sleeps for an hour, which is
    // "never" for a test; its exec puts sleep in the shell's place, so ending the process leaves
    // no child behind.
    const QByteArray script = seconds > 0 ? "#!/bin/sh\n/bin/sleep " + QByteArray::number(seconds)
            + "\nprintf '%s\\n' '" + mvtest::debianDosboxAnswer().toUtf8() + "'\n"
                                          : QByteArrayLiteral("#!/bin/sh\nexec /bin/sleep 3600\n");
    mvtest::writeFile(path, script);
    // The file was written without being marked executable, so the owner's right to run it is
    // added here.
    QFile::setPermissions(path,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// Settings of an emulator the examinations must leave alone.
void storeEmulator()
{
    // The paths lie under a folder that is not meant to exist, and the fields hold recognisable
    // values, so a check that overwrites or clears one shows up in emulatorState.
    App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
    App.PathToDosbox = QStringLiteral("/nowhere/dosbox");
    App.PathToBoxer = QStringLiteral("/nowhere/Boxer.app");
    App.PathToDbgl = QStringLiteral("/nowhere/DBGL.app");
    App.PathToVadi = QStringLiteral("/nowhere/dosbox_i386/dosbox");
    App.PathToDbLv = QStringLiteral("/nowhere/DOSBoxLOVE.app");
    App.dbCreationdate = QStringLiteral("2019");
    App.Dosboxisanapp = false;
    App.Dosboxisanappstring = QStringLiteral("/Contents/MacOS/DOSBox");
    App.DosbMbStr = core::BuildTag::MB6;
    App.dosboxversion[1] = QStringLiteral("74");
    App.BoxerVersion[1] = QStringLiteral("131");
    App.DbglVersion[1] = QStringLiteral("95");
    App.DbLvVersion = QStringLiteral("74");
    App.VadiVersion = QStringLiteral("2014-1-25");
    App.CopyrString = QStringLiteral("copyright 2002-2019 DOSBox Team.");
    App.vv = 74;
    // This one is a variable of the emulator code and not a field of App, so it is set separately.
    emulator::CvsVersion = QStringLiteral("2011-02-03 04:05:06");
}

// Gives the item at `path` the date `when` to the second (the date the program reads as made).
void setItemTime(const QString &path, const QDateTime &when)
{
    // utimensat takes the access time first and the modification time second. Both get the same
    // whole second with no nanoseconds, so a comparison to the second is exact. The 0 as its last
    // argument makes it follow a symbolic link.
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = static_cast<time_t>(when.toSecsSinceEpoch());
    times[0].tv_nsec = times[1].tv_nsec = 0;
    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
}

// The entries of a DOSBox bundle of that version.
PlistEntries dosboxBundle(const QString &version)
{
    // The least a plain DOSBox bundle needs here: the executable's name and the version text.
    // Callers pass texts such as "0.74" or "0.74 SVN".
    return PlistEntries {{"CFBundleExecutable", "DOSBox"}, {"CFBundleShortVersionString", version}};
}

// A wrapper bundle: its DOSBox lies in Contents/Resources/Files.
QString makeWrapper(const QString &folder, const QString &name, const QString &version)
{
    // The outer bundle gets no Info.plist here; the version stands in the inner DOSBox.app, so an
    // examination has to look inside to find it.
    const QString bundle = folder + QLatin1Char('/') + name;
    mvtest::makeBundle(bundle + QStringLiteral("/Contents/Resources/Files"),
                       QStringLiteral("DOSBox.app"), dosboxBundle(version),
                       {QStringLiteral("DOSBox")});
    QDir().mkpath(bundle + QStringLiteral("/Contents/MacOS"));
    return bundle;
}

// Counted from one, the "v" is character 23 and "97" fills 24 and 25, from which the DBGL row
// expects "0.97". Changing any wording before the number moves it and breaks that row.
QString dbglInfo()
{
    // The DBGL version stands at characters 24 and 25.
    return QStringLiteral("DBGL for macOS, 2014, v97 (DOSBox 0.74-3)");
}

// A DOSBox bundle of version `opening` as the emulator in force and one of version `chosen` that
// the user picks; returns the path of the latter.
QString dosboxInForceAndChosen(mvtest::EmulatorWorld &world, const QString &opening,
                               const QString &chosen)
{
    // The two bundles share a name and therefore lie in different folders. Call this before the
    // window is made, as the window compares a choice with the emulator in force when it opened.
    App.PathToDosbox
        = mvtest::makeBundle(world.system(), QStringLiteral("DOSBox.app"), dosboxBundle(opening));
    return mvtest::makeBundle(world.user(), QStringLiteral("DOSBox.app"), dosboxBundle(chosen));
}

// The preferences as OK leaves them with the examined emulator `found` chosen.
preferences::PreferencesValues valuesChoosing(const EmulatorExamination &found)
{
    // Starts from the stored preferences so that all others stay as they are. Version and build
    // tag are not copied: the check that runs on applying has to find them itself, which is what
    // the callers test.
    preferences::PreferencesValues values = preferences::loadPreferencesValues();
    values.CurrentDOSbName = found.variant;
    preferences::setEmulatorPath(values, found.variant, found.path);
    values.Dosboxisanapp = found.bundle;
    values.Dosboxisanappstring = found.executable;
    values.dbCreationdate = found.buildYear;
    return values;
}

} // namespace

// Each test starts from the emulator that storeEmulator sets. Many take emulatorState before an
// examination and compare it afterwards, to show that looking at an emulator stores nothing.
class TestEmulatorExamination : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The reset comes first, since the calls below fill in what it clears. A QVERIFY that
        // fails in here makes QtTest skip the test function.
        resetAppForTesting();
        data::resetRepairStateForTesting();
        QVERIFY(core::prepareDataFolders());
        // Gives App.Games its slots, which the GUS test then indexes directly.
        QVERIFY(data::sizeGameSlots());
        App.DosbVersionLatest = 74;
        storeEmulator();
        // Answers are kept between queries. One left from an earlier row must not stand in for the
        // answer of the script made now.
        emulator::clearVersionQueryCacheForTesting();
    }

    // The preferences applied as they are leave the games' GUS folders as stored, also one the
    // Toolbox letter would give another; a new letter moves those on the Toolbox drive.
    void applyingUnchangedKeepsTheGusFolders()
    {
        mvtest::RecordingSink sink;
        constexpr qint64 slot = core::kFirstUserGameSlot;
        App.NumberOfGames = slot;
        // The Toolbox letter deliberately differs from the "C:" of the GUS folder below, so a
        // needless recomputation on applying would show as "T:/ULTRASND".
        App.MountToolboxasdrive = QStringLiteral("T:");
        App.Games[slot].GusInstalledTo = 1;
        App.Games[slot].Ultradir = QStringLiteral("C:/ULTRASND");
        // A copy of all slots, so the comparison after applying catches a change to any field that
        // the slots' comparison covers, in any game.
        const std::vector<GameSlot> before = App.Games;
        preferences::PreferencesValues values = preferences::loadPreferencesValues();
        preferences::applyPreferencesValues(values);
        QVERIFY(App.Games == before);
        // The same values are applied a second time with just the letter changed. The folder keeps
        // its name and takes the new drive: "C:/ULTRASND" becomes "Y:/ULTRASND".
        values.MountToolboxasdrive = QStringLiteral("Y:");
        preferences::applyPreferencesValues(values);
        QCOMPARE(App.Games[slot].Ultradir, QStringLiteral("Y:/ULTRASND"));
    }

    // The real Debian DOSBox 0.74-3, examined where it is installed.
    void debiansDosbox()
    {
        const QString dosbox = QStringLiteral("/usr/bin/dosbox");
        if (!QFileInfo(dosbox).isExecutable())
            QSKIP("Debian's dosbox is not installed");
        mvtest::RecordingSink sink;
        const QStringList before = emulatorState();
        const EmulatorExamination found = emulator::examineEmulator(dosbox);
        QCOMPARE(core::variantName(found.variant), QStringLiteral("DOSBox"));
        QCOMPARE(found.path, dosbox);
        QCOMPARE(found.bundle, false);
        QCOMPARE(found.executable, QString());
        QCOMPARE(found.buildTag, core::BuildTag::None);
        // The version text leaves out the leading "0.", so 0.74 reads "74"; the line for the user
        // puts it back.
        QCOMPARE(found.versionText(), QStringLiteral("74"));
        QCOMPARE(found.versionLine, QStringLiteral("Version of this DOSBox: 0.74"));
        QVERIFY(found.copyright.contains(QLatin1String("DOSBox Team")));
        // The year comes from the file's own date, as four digits.
        QCOMPARE(found.buildYear, platform::creationYearText(dosbox));
        // Checked as well because the comparison above would also hold if both sides were empty.
        QCOMPARE(found.buildYear.size(), 4);
        QVERIFY(found.notices.isEmpty());
        QCOMPARE(emulatorState(), before);
        QVERIFY(sink.messages.isEmpty());
    }

    // Executables on a temporary search path are what their version answers say, whatever they
    // are called: a bare "dosbox" is never taken for the Vadi build.
    void executablesOnTheSearchPath_data()
    {
        // `version` is the DOSBox version text and `ownVersion` the one DOSBox-X counts by itself;
        // a row expects a value in one of them and leaves the other empty.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("ownVersion");
        QTest::addColumn<QString>("line");
        QTest::newRow("dosbox as Debian's") << "dosbox" << mvtest::debianDosboxAnswer() << "DOSBox"
                                            << "74"
                                            << ""
                                            << "Version of this DOSBox: 0.74";
        QTest::newRow("dosbox-x") << "dosbox-x" << mvtest::dosboxXAnswer() << "DbxExec"
                                  << ""
                                  << "84.2"
                                  << "Version of this DOSBox: 0.84.2 (DOSBox-X)";
        // A release named by its day keeps its full text, while 0.84.2 in the row above loses its
        // "0." and becomes "84.2".
        QTest::newRow("dosbox-x, a later release")
            << "dosbox-x" << mvtest::dosboxXAnswer(QStringLiteral("2024.12.04")) << "DbxExec"
            << ""
            << "2024.12.04"
            << "Version of this DOSBox: 2024.12.04 (DOSBox-X)";
        // Recognised as DOSBox-X when examined, yet not offered on the paths page, because this
        // name is not among those searched for.
        QTest::newRow("dosbox-x-sdl2 by name")
            << "dosbox-x-sdl2" << mvtest::dosboxXAnswer(QStringLiteral("0.83.15")) << "DbxExec"
            << ""
            << "83.15"
            << "Version of this DOSBox: 0.83.15 (DOSBox-X)";
        QTest::newRow("dosbox-staging") << "dosbox-staging" << mvtest::stagingAnswer() << "Staging"
                                        << "80.1"
                                        << ""
                                        << "Version of this DOSBox: Staging, 0.80.1";
        // The answer decides, not the file name: the same name gives DOSBox in the first row and
        // Staging here.
        QTest::newRow("dosbox answering as Staging")
            << "dosbox" << mvtest::stagingAnswer(QStringLiteral("0.82.0")) << "Staging"
            << "82.0"
            << ""
            << "Version of this DOSBox: Staging, 0.82.0";
        // The number is still read as "74.3", but the variant stays empty, so the program counts
        // as no emulator and is not offered although its name is searched.
        QTest::newRow("Staging older than 0.75")
            << "dosbox-staging" << mvtest::stagingAnswer(QStringLiteral("0.74.3")) << ""
            << "74.3"
            << ""
            << "Version not recognized for certain.";
    }
    void executablesOnTheSearchPath()
    {
        QFETCH(QString, name);
        QFETCH(QString, answer);
        QFETCH(QString, variant);
        QFETCH(QString, version);
        QFETCH(QString, ownVersion);
        QFETCH(QString, line);
        mvtest::EmulatorWorld world;
        mvtest::RecordingSink sink;
        mvtest::makeVersionScript(world.bin(), name, answer, 2022);
        const QString path = QStandardPaths::findExecutable(name);
        // Makes sure that the script just made is examined, and not an emulator installed on this
        // computer under the same name.
        QCOMPARE(path, world.bin() + QLatin1Char('/') + name);
        const QStringList before = emulatorState();
        const EmulatorExamination found = emulator::examineEmulator(path);
        QCOMPARE(core::variantName(found.variant), variant);
        QCOMPARE(found.versionText(), version);
        QCOMPARE(found.ownVersionText(), ownVersion);
        QCOMPARE(found.versionLine, line);
        // The file is dated 2022; a DOSBox-X release named by its day is of its own year.
        QCOMPARE(found.buildYear,
                 ownVersion.startsWith(QLatin1String("2024")) ? QStringLiteral("2024")
                                                              : QStringLiteral("2022"));
        // An empty variant and this notice go together: a file is either recognised or reported,
        // never both or neither.
        QCOMPARE(found.has(ExaminationNotice::NotAnEmulator), variant.isEmpty());
        QCOMPARE(emulatorState(), before);
        QVERIFY(sink.messages.isEmpty());

        // The known ones under the searched names are offered on the paths page, each once.
        const bool searched = name == QLatin1String("dosbox") || name == QLatin1String("dosbox-x")
            || name == QLatin1String("dosbox-staging");
        const QList<EmulatorExamination> installed = preferences::installedEmulators();
        // One entry needs both a recognised answer and a searched name. The sdl2 row fails on the
        // name and the old Staging row on the answer, so both expect 0. An emulator of this
        // computer showing up in the list would break the count.
        QCOMPARE(installed.size(), !variant.isEmpty() && searched ? 1 : 0);
        if (!installed.isEmpty())
            QCOMPARE(installed[0].path, path);
    }

    // OK with another emulator chosen names the key-mapper file after the emulator chosen now, not
    // after the one before it.
    void mapperFileFollowsTheChosenEmulator_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("mapperFile");
        // The file name takes the first two numbers of the version: 0.80.1 gives "mapper-0.80.map"
        // and 0.84.2 gives "mapper-0.84.map".
        QTest::newRow("Staging") << "dosbox-staging" << mvtest::stagingAnswer()
                                 << "mapper-0.80.map";
        QTest::newRow("DOSBox-X") << "dosbox-x" << mvtest::dosboxXAnswer() << "mapper-0.84.map";
    }
    void mapperFileFollowsTheChosenEmulator()
    {
        QFETCH(QString, name);
        QFETCH(QString, answer);
        QFETCH(QString, mapperFile);
        mvtest::EmulatorWorld world;
        mvtest::RecordingSink sink;
        const QString path = mvtest::makeVersionScript(world.bin(), name, answer, 2022);
        // The emulator before the choice is DOSBox 0.74 with a matching mapper name, so a name
        // made too early, from the old version, would still read "mapper-0.74.map".
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        App.dosboxversion[1] = QStringLiteral("74");
        App.vv = 74;
        App.MapperfileNameStr = QStringLiteral("mapper-0.74.map");
        const EmulatorExamination found = emulator::examineEmulator(path);
        QVERIFY(found.known());
        // This is the path OK takes: the examined emulator goes into the preferences values, and
        // applying them runs the check that sets the variant and version the mapper name is made
        // from.
        preferences::PreferencesValues values = valuesChoosing(found);
        preferences::applyPreferencesValues(values);
        QCOMPARE(core::variantName(App.CurrentDOSbName), core::variantName(found.variant));
        QCOMPARE(App.MapperfileNameStr, mapperFile);
    }

    // Fabricated bundles of every name the program knows, in a temporary Applications folder.
    // What the window examines is what the program's own check stores when OK applies it.
    void bundles_data()
    {
        // `executable` is the path inside the bundle, and `tag` the build tag's text, empty for
        // none. The rows with an empty variant are bundles that must be refused.
        QTest::addColumn<QString>("name");
        QTest::addColumn<PlistEntries>("entries");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("line");
        // Entries shared by the DOSBox rows, which differ in the bundle's name and the version
        // text.
        const auto dosbox = [](const char *version) {
            return PlistEntries {{"CFBundleExecutable", "DOSBox"},
                                 {"CFBundleShortVersionString", version},
                                 {"NSHumanReadableCopyright", "Copyright 2002-2010 DOSBox Team."}};
        };
        QTest::newRow("DOSBox.app") << "DOSBox.app" << dosbox("0.74") << "DOSBox"
                                    << "/Contents/MacOS/DOSBox"
                                    << ""
                                    << "74"
                                    << "Version of this DOSBox: 0.74";
        // The tag comes out of the version text: "0.73 MB5" gives the tag MB5 and the version 73.
        QTest::newRow("DOSBox MB5.app") << "DOSBox MB5.app" << dosbox("0.73 MB5") << "DOSBox"
                                        << "/Contents/MacOS/DOSBox"
                                        << "MB5"
                                        << "73"
                                        << "Version of this DOSBox: MB5 (73)";
        // Here the version text is the tag alone, without a number, and 74 is expected for it. The
        // capitals of the name make no difference.
        QTest::newRow("DOSBOX MB6.APP") << "DOSBOX MB6.APP" << dosbox("MB6") << "DOSBox"
                                        << "/Contents/MacOS/DOSBox"
                                        << "MB6"
                                        << "74"
                                        << "Version of this DOSBox: MB6 (74)";
        // The version text says SVN but the tag is sdl2, which follows the bundle's name; the line
        // for the user still reads SVN.
        QTest::newRow("dosboxsdl2.app") << "dosboxsdl2.app" << dosbox("0.74 SVN") << "DOSBox"
                                        << "/Contents/MacOS/DOSBox"
                                        << "sdl2"
                                        << "75"
                                        << "Version of this DOSBox: SVN";
        // The Info.plist names a script as the executable, while the path expected is the DOSBox
        // program beside it.
        QTest::newRow("DOSBox Glide Wrapper.app")
            << "DOSBox Glide Wrapper.app"
            << PlistEntries {{"CFBundleExecutable", "glide.sh"},
                             {"CFBundleShortVersionString", "0.74 Glide"}}
            << "DOSBox"
            << "/Contents/MacOS/DOSBox"
            << "Glide"
            << "74"
            << "Version of this DOSBox: 0.74";
        // A bundle called DOSBox.app stays the variant DOSBox even when its version number is one
        // of DOSBox-X; just the tag and the line tell of it. The variant DbxApp is expected
        // further down for bundles named dosbox-x.app.
        QTest::newRow("DOSBox-X tagged build") << "DOSBox.app" << dosbox("0.48.2") << "DOSBox"
                                               << "/Contents/MacOS/DOSBox"
                                               << "DBox-X"
                                               << "74"
                                               << "Version of this DOSBox: 0.74 (DOSBox-X)";
        // An uncertain version is no refusal: the variant is still DOSBox and 63 is read; the line
        // alone expresses the doubt.
        QTest::newRow("0.63 is not certain") << "DOSBox.app" << dosbox("0.63") << "DOSBox"
                                             << "/Contents/MacOS/DOSBox"
                                             << ""
                                             << "63"
                                             << "Version not recognized for certain.";
        // For Boxer, `version` is that of the DOSBox it stands for, not its own: 1.4.1 counts as
        // 74 and 0.85 in the next row as 72. Boxer's own version appears in the line.
        QTest::newRow("Boxer 1.4.1")
            << "Boxer.app"
            << PlistEntries {{"CFBundleName", "Boxer"}, {"CFBundleShortVersionString", "1.4.1"}}
            << "Boxer"
            << ""
            << ""
            << "74"
            << "Version of Boxer: 1.4.1";
        QTest::newRow("Boxer 0.85")
            << "BOXER.APP"
            << PlistEntries {{"CFBundleName", "Boxer"}, {"CFBundleShortVersionString", "0.85"}}
            << "Boxer"
            << ""
            << ""
            << "72"
            << "Version of Boxer: 0.85";
        // Just below the 0.85 of the row above: still Boxer, but no longer a version the program
        // is sure of.
        QTest::newRow("Boxer 0.84 is not certain")
            << "Boxer.app"
            << PlistEntries {{"CFBundleName", "Boxer"}, {"CFBundleShortVersionString", "0.84"}}
            << "Boxer"
            << ""
            << ""
            << "74"
            << "Version not recognized for certain.";
        // The version is cut out of the info string by position, see dbglInfo, and the DOSBox
        // version is expected as 74.
        QTest::newRow("DBGL") << "DBGL.app"
                              << PlistEntries {{"CFBundleExecutable", "DBGL"},
                                               {"CFBundleGetInfoString", dbglInfo()}}
                              << "DBGL"
                              << ""
                              << ""
                              << "74"
                              << "Version of DBGL: 0.97 (DOSBox 0.74)";
        // Unlike the DOSBox rows, the executable keeps the lower-case name from the Info.plist.
        QTest::newRow("DOSBoxLOVE") << "DOSBoxLOVE.app"
                                    << PlistEntries {{"CFBundleExecutable", "dosboxlove"},
                                                     {"CFBundleShortVersionString", "0.74"}}
                                    << "DbLv"
                                    << "/Contents/MacOS/dosboxlove"
                                    << ""
                                    << "74"
                                    << "DOSBoxLove: 0.74 (DOSBox 0.74)";
        // A dated version is shown as it stands, while "83.15" in the next row gets a "0." in
        // front. The two blanks after the colon are part of the text compared. The executable is
        // expected as "DosBox" whatever the Info.plist names.
        QTest::newRow("DOSBox-X bundle, dated release")
            << "dosbox-x.app"
            << PlistEntries {{"CFBundleExecutable", "dosbox-x"},
                             {"CFBundleShortVersionString", "2022.08.0"}}
            << "DbxApp"
            << "/Contents/MacOS/DosBox"
            << "DBox-X"
            << "74"
            << "Version of this DOSBox:  2022.08.0 (DOSBox-X)";
        QTest::newRow("DOSBox-X bundle, internal release, any case")
            << "DOSBox-X.APP"
            << PlistEntries {{"CFBundleExecutable", "DOSBox"},
                             {"CFBundleShortVersionString", "83.15"}}
            << "DbxApp"
            << "/Contents/MacOS/DosBox"
            << "DBox-X"
            << "74"
            << "Version of this DOSBox:  0.83.15 (DOSBox-X)";
        // Both spellings of the Staging bundle's name lead to the same variant and tag; the
        // version keeps its third number, 0.80.1 as "80.1".
        QTest::newRow("DOSBox Staging.app")
            << "DOSBox Staging.app"
            << PlistEntries {{"CFBundleExecutable", "dosbox"},
                             {"CFBundleShortVersionString", "0.80.1"}}
            << "Staging"
            << "/Contents/MacOS/dosbox"
            << "Staging"
            << "80.1"
            << "Version of this DOSBox: Staging, 0.80.1";
        QTest::newRow("dosbox-staging.app")
            << "dosbox-staging.app"
            << PlistEntries {{"CFBundleExecutable", "dosbox"},
                             {"CFBundleShortVersionString", "0.78.0"}}
            << "Staging"
            << "/Contents/MacOS/dosbox"
            << "Staging"
            << "78.0"
            << "Version of this DOSBox: Staging, 0.78.0";
        // Names must match whole; something that is no DOSBox is not taken for one.
        QTest::newRow("a name with more") << "DOSBox 0.74.app" << dosbox("0.74") << ""
                                          << ""
                                          << ""
                                          << ""
                                          << "Version not recognized for certain.";
        // The name fits but the executable does not, so the variant is empty. The executable path
        // is filled in all the same and the version reads "0": those fields mean nothing unless
        // the variant is known.
        QTest::newRow("DOSBox.app that is something else")
            << "DOSBox.app"
            << PlistEntries {{"CFBundleExecutable", "Calculator"},
                             {"CFBundleShortVersionString", "0.74"}}
            << ""
            << "/Contents/MacOS/DOSBox"
            << ""
            << "0"
            << "Version not recognized for certain.";
        // The file name alone is not enough: the bundle name in the Info.plist has to be Boxer
        // too.
        QTest::newRow("Boxer.app naming another program")
            << "Boxer.app"
            << PlistEntries {{"CFBundleName", "Other"}, {"CFBundleShortVersionString", "1.3.1"}}
            << ""
            << ""
            << ""
            << ""
            << "Version not recognized for certain.";
        // The info string is the valid one of the DBGL row, so the wrong executable is what makes
        // the difference.
        QTest::newRow("DBGL.app of another program")
            << "DBGL.app"
            << PlistEntries {{"CFBundleExecutable", "DOSBox"},
                             {"CFBundleGetInfoString", dbglInfo()}}
            << ""
            << ""
            << ""
            << ""
            << "Version not recognized for certain.";
    }
    void bundles()
    {
        QFETCH(QString, name);
        QFETCH(PlistEntries, entries);
        QFETCH(QString, variant);
        QFETCH(QString, executable);
        QFETCH(QString, tag);
        QFETCH(QString, version);
        QFETCH(QString, line);
        mvtest::EmulatorWorld world;
        mvtest::RecordingSink sink;
        // The bundle is dated 2020, the year expected below; the stored year is 2019, so one
        // cannot be mistaken for the other.
        const QString bundle = mvtest::makeBundle(world.system(), name, entries, {}, 2020);
        const QStringList before = emulatorState();
        const EmulatorExamination found = emulator::examineEmulator(bundle);
        QCOMPARE(core::variantName(found.variant), variant);
        QCOMPARE(found.path, bundle);
        QCOMPARE(found.executable, executable);
        // A refused bundle carries no tag, whatever its version text or name might suggest.
        QCOMPARE(found.buildTag,
                 variant.isEmpty() ? core::BuildTag::None : core::parseBuildTag(tag));
        QCOMPARE(found.versionText(), version);
        QCOMPARE(found.versionLine, line);
        QCOMPARE(found.buildYear, QStringLiteral("2020"));
        QCOMPARE(found.has(ExaminationNotice::NotAnEmulator), variant.isEmpty());
        QCOMPARE(emulatorState(), before);
        QVERIFY(sink.messages.isEmpty());
        // What follows is offering and applying, which concern recognised emulators alone.
        if (variant.isEmpty())
            return;

        // The bundle is offered among the installed emulators.
        bool offered = false;
        // Looks for this bundle by its path and does not count the list, so other entries in it do
        // no harm.
        for (const EmulatorExamination &installed : preferences::installedEmulators())
            offered = offered || installed.path == bundle;
        QVERIFY(offered);

        // OK runs the program's check of the variant: it takes the same bundle the same way.
        preferences::PreferencesValues values = valuesChoosing(found);
        App.Dosboxisanappstring.clear(); // as a DOSBox-X executable chosen before leaves it
        preferences::applyPreferencesValues(values);
        QCOMPARE(core::variantName(App.CurrentDOSbName), core::variantName(found.variant));
        // Read back through the preferences and not from a field of App, because each variant
        // keeps its path in a field of its own.
        QCOMPARE(preferences::emulatorPath(preferences::loadPreferencesValues(), found.variant),
                 bundle);
        // The stored tag is compared just for rows that have one, and not for DbxApp.
        if (found.buildTag != core::BuildTag::None
            && found.variant != core::EmulatorVariant::DbxApp)
            QCOMPARE(App.DosbMbStr, found.buildTag);
    }

    // Wrappers carry their DOSBox inside; the Vadi build is "dosbox" in its "_i386" folder and
    // is known by its date.
    void wrappersAndVadi()
    {
        mvtest::EmulatorWorld world;
        // Taken once and compared at the very end, so it covers all the examinations of this test
        // together.
        const QStringList before = emulatorState();

        // Inside a wrapper "0.74 SVN" is reported as plain 0.74, and the executable's path is
        // given from the outer bundle inwards.
        const EmulatorExamination wrapper = emulator::examineEmulator(makeWrapper(
            world.system(), QStringLiteral("DOSBoxWrapper.app"), QStringLiteral("0.74 SVN")));
        QCOMPARE(core::variantName(wrapper.variant), QStringLiteral("DOSBoxWrapper"));
        QCOMPARE(wrapper.executable,
                 QStringLiteral("/Contents/Resources/Files/DOSBox.app/Contents/MacOS/DOSBox"));
        QCOMPARE(wrapper.versionLine, QStringLiteral("Version of this DOSBox: 0.74"));

        // The other wrapper name gives the other variant. The version "0.74.1" is written with a
        // hyphen in the line: "0.74-1".
        const EmulatorExamination script = emulator::examineEmulator(
            makeWrapper(world.user(), QStringLiteral("DOSBoxApp.app"), QStringLiteral("0.74.1")));
        QCOMPARE(core::variantName(script.variant), QStringLiteral("AppleScriptWrapper"));
        QCOMPARE(script.versionLine, QStringLiteral("Version of this DOSBox: 0.74-1"));

        // The same name as the first wrapper, but in another folder and with another version text:
        // this one must not be recognised.
        const EmulatorExamination other = emulator::examineEmulator(makeWrapper(
            world.root(), QStringLiteral("DOSBoxWrapper.app"), QStringLiteral("0.74-3")));
        QVERIFY(!other.known());

        QDir().mkpath(world.root() + QStringLiteral("/DOSBox_i386"));
        const QString vadi = world.root() + QStringLiteral("/DOSBox_i386/dosbox");
        // The content is plain text and the file is not marked executable here, so nothing can be
        // asked of it: the folder's name and the date have to be enough.
        mvtest::writeFile(vadi, "binary");
        mvtest::setItemDate(vadi, 2014, 1, 25);
        const EmulatorExamination build = emulator::examineEmulator(vadi);
        QCOMPARE(core::variantName(build.variant), QStringLiteral("Vadi"));
        QCOMPARE(build.versionText(), QStringLiteral("74"));
        // Month and day are written without leading zeros, as 2014-1-25.
        QCOMPARE(build.versionLine,
                 QStringLiteral("Version of this DOSBox: 2014-1-25 (Vadi Café)"));
        QCOMPARE(build.buildYear, QStringLiteral("2014"));

        // The same file with an earlier date is still the Vadi build, but now carries the notice
        // that it is an older one.
        mvtest::setItemDate(vadi, 2013, 5, 2);
        const EmulatorExamination older = emulator::examineEmulator(vadi);
        QCOMPARE(core::variantName(older.variant), QStringLiteral("Vadi"));
        QVERIFY(older.has(ExaminationNotice::OlderVadi));
        QCOMPARE(emulatorState(), before);
    }

    // An SVN build is told apart by its Info.plist's date, to the second.
    void svnBuildDates_data()
    {
        QTest::addColumn<QDateTime>("made");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("line");
        // The date of one particular build, in local time. The rows around it move it by a single
        // second each way.
        const QDateTime known(QDate(2018, 8, 28), QTime(23, 33, 5));
        QTest::newRow("the 0.74-2 build") << known << 2018 << "74-2"
                                          << "Version of this DOSBox: 74-2";
        // One second off on either side already gives "75" and SVN, so the comparison has to be
        // exact; rounding or a range of dates would break these rows.
        QTest::newRow("a second later") << known.addSecs(1) << 2018 << "75"
                                        << "Version of this DOSBox: SVN";
        QTest::newRow("a second earlier") << known.addSecs(-1) << 2018 << "75"
                                          << "Version of this DOSBox: SVN";
        // An early SVN build counts as 74 although its line reads SVN like that of a later one.
        QTest::newRow("2011") << QDateTime(QDate(2011, 3, 1), QTime(9, 0)) << 2011 << "74"
                              << "Version of this DOSBox: SVN";
    }
    void svnBuildDates()
    {
        QFETCH(QDateTime, made);
        QFETCH(int, year);
        QFETCH(QString, version);
        QFETCH(QString, line);
        mvtest::EmulatorWorld world;
        // The same name and version text in all rows, so the date is the one thing that tells the
        // builds apart.
        const QString bundle = mvtest::makeBundle(
            world.system(), QStringLiteral("DOSBoxSVN.app"),
            {{"CFBundleExecutable", "DOSBox"}, {"CFBundleShortVersionString", "0.74 SVN"}});
        // Two dates are set: the Info.plist's, to the second, is the one the build date is read
        // from, and the bundle's own gives the year.
        setItemTime(bundle + QStringLiteral("/Contents/Info.plist"), made);
        mvtest::setItemDate(bundle, year);
        const QStringList before = emulatorState();
        const EmulatorExamination found = emulator::examineEmulator(bundle);
        QCOMPARE(core::variantName(found.variant), QStringLiteral("DOSBox"));
        QCOMPARE(found.buildTag, core::BuildTag::SVN);
        // Compared as text down to the second, in the same form as CvsVersion.
        QCOMPARE(found.buildDate, made.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        QCOMPARE(found.versionText(), version);
        QCOMPARE(found.versionLine, line);
        // The build date is the examination's: the program's stays until OK.
        QCOMPARE(emulator::CvsVersion, QStringLiteral("2011-02-03 04:05:06"));
        QCOMPARE(emulatorState(), before);
    }

    void boxerVersionLines_data()
    {
        // `digits` is Boxer's version with its points removed, so the number of digits matters:
        // "85" is 0.85, while "141" is 1.4.1.
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("line");
        QTest::newRow("85") << "85"
                            << "Version of Boxer: 0.85";
        QTest::newRow("141") << "141"
                             << "Version of Boxer: 1.4.1";
        QTest::newRow("130") << "130"
                             << "Version of Boxer: 1.3.0";
        // A special case: "100" becomes "1.0", whereas "130" and "250" keep their last zero as
        // 1.3.0 and 2.5.0.
        QTest::newRow("100") << "100"
                             << "Version of Boxer: 1.0";
        QTest::newRow("250") << "250"
                             << "Version of Boxer: 2.5.0";
        QTest::newRow("1") << "1"
                           << "Version not recognized for certain.";
        // 250 is still accepted and 300 is not, so the known versions end somewhere between the
        // two.
        QTest::newRow("300") << "300"
                             << "Version not recognized for certain.";
        // With no digits the line is still made, with nothing after "0."; it does not turn into
        // the text for an unrecognised version.
        QTest::newRow("empty") << ""
                               << "Version of Boxer: 0.";
    }
    void boxerVersionLines()
    {
        QFETCH(QString, digits);
        QFETCH(QString, line);
        QCOMPARE(emulator::boxerVersionLine(digits), line);
    }

    // Boxer 1.0 and later runs games with its own settings; from 2.0 on it cannot run the
    // Toolbox's programs: the window says so in the indication window, not in a dialog.
    void boxerNotices()
    {
        mvtest::EmulatorWorld world;
        mvtest::RecordingSink sink;
        QStringList notes;
        // The handler writes into the local `notes`, so it has to be replaced before this function
        // ends, which the last line does.
        core::installNoteHandler({[&notes](const QString &text) { notes << text; }, {}});
        const QString boxer = mvtest::makeBundle(
            world.system(), QStringLiteral("Boxer.app"),
            {{"CFBundleName", "Boxer"}, {"CFBundleShortVersionString", "2.0"}});
        const EmulatorExamination found = emulator::examineEmulator(boxer);
        QVERIFY(found.has(ExaminationNotice::BoxerToolbox));
        QVERIFY(found.has(ExaminationNotice::BoxerOwnSettings));
        QCOMPARE(found.versionLine, QStringLiteral("Version of Boxer: 2.0"));
        // The examination just sets the two notices; telling the user of them is left to the
        // window.
        QVERIFY(notes.isEmpty());

        const QStringList before = emulatorState();
        {
            // The block closes the first window before a second one is opened below.
            preferences::PreferencesWindow window;
            QVERIFY(window.findChild<preferences::EmulatorPathsPage *>()->chooseEmulator(boxer));
            // The comparison with a list of one also shows that the other notice, about Boxer's
            // own settings, is not sent here.
            QCOMPARE(notes, QStringList {emulator::boxerToolboxNotice()});
            QVERIFY(notes[0].startsWith(core::DbCantExecuteTitleText()));
            QVERIFY(sink.messages.isEmpty());
            window.reject();
        }
        QCOMPARE(emulatorState(), before);

        // A 1.4 Boxer in force when the window opens: its own settings are named, no Toolbox note.
        notes.clear();
        // It lies in another folder, because a Boxer.app of version 2.0 is already in the first
        // one.
        const QString boxer14 = mvtest::makeBundle(
            world.user(), QStringLiteral("Boxer.app"),
            {{"CFBundleName", "Boxer"}, {"CFBundleShortVersionString", "1.4"}});
        // Variant and path are set before the window opens, as this part tests what the opening
        // itself reports, without any choice made.
        App.CurrentDOSbName = core::EmulatorVariant::Boxer;
        App.PathToBoxer = boxer14;
        auto *window = preferences::openPreferencesWindow(nullptr);
        // The sink was still empty after the first window, so this one message comes from the
        // opening.
        QCOMPARE(sink.messages.size(), 1);
        QVERIFY(sink.messages[0].startsWith(preferences::BoxerWarnMsgTitle()));
        QVERIFY(notes.isEmpty());
        window->reject();
        core::installNoteHandler({});
    }

    // Things that are no emulator: refused with a notice, nothing read into App. A program that
    // never answers is given up after the time limit.
    void nonEmulators_data()
    {
        // The rows carry just a word for the kind, since the item has to be made inside the
        // temporary world, which exists once the test runs.
        QTest::addColumn<QString>("kind");
        QTest::newRow("text file") << "text";
        QTest::newRow("script never answering") << "silent";
        QTest::newRow("garbage output") << "garbage";
        QTest::newRow("x.app without Info.plist") << "folder";
        QTest::newRow("DOSBox.app without Info.plist") << "bundle";
        QTest::newRow("missing") << "missing";
        QTest::newRow("empty path") << "empty";
    }
    void nonEmulators()
    {
        QFETCH(QString, kind);
        mvtest::EmulatorWorld world;
        mvtest::RecordingSink sink;
        // A short limit keeps the row with the silent script quick; that script would otherwise
        // run without end.
        emulator::setVersionQueryTimeoutForTesting(300);
        // Nothing is created at this path, so it serves the "missing" kind as it stands; the other
        // kinds replace it.
        QString path = world.root() + QStringLiteral("/item");
        if (kind == QLatin1String("text")) {
            path = world.root() + QStringLiteral("/readme.txt");
            // The text reads like a version answer, but it is the content of a file and not the
            // output of a program, so it must not count.
            mvtest::writeFile(path, "DOSBox version 0.74-3\n");
        } else if (kind == QLatin1String("silent")) {
            path = world.root() + QStringLiteral("/dosbox");
            // The loop uses nothing but shell built-ins, so stopping the shell stops everything,
            // with no child left running.
            mvtest::writeFile(path, "#!/bin/sh\nwhile :; do :; done\n");
            QFile::setPermissions(
                path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        } else if (kind == QLatin1String("garbage")) {
            // The file is named dosbox and its output contains "0.74", which together are still
            // not enough to be taken for an emulator.
            path = mvtest::makeVersionScript(world.root(), QStringLiteral("dosbox"),
                                             QStringLiteral("\x01\x02 ?? 0.74 ::"));
        } else if (kind == QLatin1String("folder")) {
            path = world.root() + QStringLiteral("/x.app");
            QDir().mkpath(path + QStringLiteral("/Contents/MacOS"));
        } else if (kind == QLatin1String("bundle")) {
            // Unlike the "folder" kind, this one has a name the program knows; without an
            // Info.plist the name does not help.
            path = world.root() + QStringLiteral("/DOSBox.app");
            QDir().mkpath(path + QStringLiteral("/Contents/MacOS"));
        } else if (kind == QLatin1String("empty")) {
            path.clear();
        }
        const QStringList before = emulatorState();
        const EmulatorExamination found = emulator::examineEmulator(path);
        // Put back before the checks, because a failing QVERIFY leaves the function at once and
        // would carry the short limit into later tests.
        emulator::setVersionQueryTimeoutForTesting(0);
        QVERIFY(!found.known());
        QVERIFY(found.has(ExaminationNotice::NotAnEmulator));
        // The path is returned as it was given even for a refusal, including the empty one.
        QCOMPARE(found.path, path);
        QCOMPARE(emulatorState(), before);
        QVERIFY(sink.messages.isEmpty());
    }

    // Choosing one in the window: it is reported, and neither the emulator nor its build year
    // changes, also after OK.
    void refusedChoiceChangesNothing()
    {
        mvtest::EmulatorWorld world;
        mvtest::RecordingSink sink;
        const QString text = world.root() + QStringLiteral("/readme.txt");
        mvtest::writeFile(text, "hello\n");
        // Dated 2001 while the stored year is 2019, so a year taken from the refused file would
        // show in the last check.
        mvtest::setItemDate(text, 2001);
        preferences::PreferencesWindow window;
        auto *page = window.findChild<preferences::EmulatorPathsPage *>();
        auto *versionLine = page->findChild<QLabel *>(QStringLiteral("PrefsSubtext3"));
        // The stored path does not exist, so the window opens with the line for a missing
        // emulator. It is kept here to show that the refusal leaves it untouched.
        const QString line = versionLine->text();
        QCOMPARE(line,
                 QStringLiteral("The DOSBox application previously selected can't be found."));
        QVERIFY(!page->chooseEmulator(text));
        QCOMPARE(sink.messages, QStringList {preferences::NotAnEmulatorText().arg(text)});
        QCOMPARE(versionLine->text(), line);
        // Accepting is the stricter case: it applies what the window holds, so anything left over
        // from the refused choice would now reach App.
        window.accept();
        QCOMPARE(core::variantName(App.CurrentDOSbName), QStringLiteral("DOSBox"));
        QCOMPARE(App.PathToDosbox, QStringLiteral("/nowhere/dosbox"));
        QCOMPARE(App.dbCreationdate, QStringLiteral("2019"));
    }

    // An emulator that takes seconds to answer its version, found on the search path as the
    // window opens or chosen in it: the window's thread goes on meanwhile, and the answer is read
    // as before.
    void slowAnswerKeepsTheWindowAnswering_data()
    {
        QTest::addColumn<bool>("onSearchPath");
        QTest::newRow("found as the window opens") << true;
        QTest::newRow("chosen in the window") << false;
    }
    void slowAnswerKeepsTheWindowAnswering()
    {
        QFETCH(bool, onSearchPath);
        mvtest::EmulatorWorld world;
        mvtest::RecordingSink sink;
        // The bin folder is on the search path and the root folder is not, so in the first row the
        // opening has to ask the script, and in the second the choice does.
        const QString dosbox = slowDosbox(onSearchPath ? world.bin() : world.root(), 2);
        // Held by pointer because the window is built inside the measured function and has to live
        // on after it.
        std::unique_ptr<preferences::PreferencesWindow> window;
        int beats = heartbeatsDuring(
            [&] { window = std::make_unique<preferences::PreferencesWindow>(); });
        auto *page = window->findChild<preferences::EmulatorPathsPage *>();
        auto *installed = page->findChild<QComboBox *>(QStringLiteral("PrefsEmulatorPopup"));
        // findData gives -1 for a missing entry. An emulator off the search path must not be
        // listed.
        QCOMPARE(installed->findData(dosbox) >= 0, onSearchPath);
        if (!onSearchPath) {
            bool chosen = false;
            // Replaces the count from the opening, so each row judges the moment at which its
            // script was asked.
            beats = heartbeatsDuring([&] { chosen = page->chooseEmulator(dosbox); });
            QVERIFY2(chosen, qPrintable(sink.messages.join(u'\n')));
            QCOMPARE(page->findChild<QLabel *>(QStringLiteral("PrefsSubtext3"))->text(),
                     QStringLiteral("Version of this DOSBox: 0.74"));
        }
        // The script sleeps for 2 seconds; no beat at all in that time would mean that the event
        // loop stood still.
        QVERIFY2(beats > 0, "the window's thread was held while the emulator was asked");
        window->reject();
    }

    // Choosing one that never answers: past a moment a window names it, and its stop ends the
    // wait as the time limit would, with the same refusal. The lack of an answer is kept: the
    // same file chosen again is refused at once, with no window.
    void stoppedWaitRefusesTheChoice()
    {
        mvtest::EmulatorWorld world;
        mvtest::RecordingSink sink;
        const QString dosbox = slowDosbox(world.root(), 0);
        ui::installVersionQueryWindow();
        // The guards also run when a check fails and the function returns early, so neither the
        // window nor the long limit stays behind for other tests.
        const auto uninstall = qScopeGuard([] { emulator::setVersionQueryWindow({}); });
        // Far beyond the test's own limit: only the stop ends the wait.
        emulator::setVersionQueryTimeoutForTesting(3600 * 1000);
        const auto restore = qScopeGuard([] { emulator::setVersionQueryTimeoutForTesting(0); });
        int windows = 0;
        QString shown;
        // chooseEmulator does not return until the wait is over, so the stop has to be pressed by
        // a timer that fires while it waits.
        QTimer look;
        look.setInterval(20);
        connect(&look, &QTimer::timeout, this, [&] {
            // Other modal windows, or none yet, are passed over; the next tick looks again 20 ms
            // later.
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal->objectName() != QLatin1String("VersionQueryWndw"))
                return;
            auto *stop = modal->findChild<QPushButton *>(QStringLiteral("VersionQueryStopBtn"));
            if (!stop || !stop->isEnabled())
                return;
            // Counted with each press of the stop, and the total is compared below to show that
            // later choices open no window.
            ++windows;
            // The text is read before the click, since the click may close the window.
            shown = modal->findChild<QLabel *>(QStringLiteral("VersionQueryLabel"))->text();
            stop->click();
        });
        look.start();
        preferences::PreferencesWindow window;
        auto *page = window.findChild<preferences::EmulatorPathsPage *>();
        const QStringList before = emulatorState();
        QVERIFY(!page->chooseEmulator(dosbox));
        QCOMPARE(windows, 1);
        QVERIFY2(shown.contains(dosbox), qPrintable(shown));
        QCOMPARE(sink.messages, QStringList {preferences::NotAnEmulatorText().arg(dosbox)});
        // Cleared so that the next comparison sees the second refusal alone.
        sink.messages.clear();
        QVERIFY(!page->chooseEmulator(dosbox));
        // The timer is still running, so a second window would have been found and counted.
        QCOMPARE(windows, 1);
        QCOMPARE(sink.messages, QStringList {preferences::NotAnEmulatorText().arg(dosbox)});
        // A fresh look asks again only those the time limit ended, not one the user stopped.
        emulator::askAgainWhereNoAnswerCameInTime();
        QVERIFY(!page->chooseEmulator(dosbox));
        QCOMPARE(windows, 1);
        look.stop();
        window.reject();
        QCOMPARE(emulatorState(), before);
        // Waits for the modal window to be gone, so that it cannot reach into the test that
        // follows.
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    // A program that starts through a link into a folder the sandbox binds nothing of (here its
    // interpreter): bubblewrap cannot start it, and its complaint is no answer of the emulator's.
    // The user is told that the sandbox could not start it, and once it can be started the same
    // file is examined afresh.
    void programTheSandboxCannotStart()
    {
        MV_REQUIRE_RUN_MODE(platform::SandboxMode::Namespace);
        // Runs are held in the sandbox first and without it further down; the guard releases them
        // on every way out of the test.
        mvtest::holdRunsIn(platform::SandboxMode::Namespace);
        const auto restore = qScopeGuard([] { mvtest::holdRunsIn(std::nullopt); });
        // Outside the tests' scratch folders, which every run of a test is given.
        QTemporaryDir outside(QDir::tempPath() + QStringLiteral("/outside-XXXXXX"));
        QVERIFY(outside.isValid());
        const QString shell = outside.filePath(QStringLiteral("sh"));
        QVERIFY(QFile::link(QStringLiteral("/bin/sh"), shell));
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString link = scratch.filePath(QStringLiteral("dosbox-x"));
        // The script would give a proper DOSBox-X answer; what fails inside the sandbox is its
        // interpreter, which is the link in the outside folder.
        QVERIFY(mvtest::writeFile(link,
                                  "#!" + QFile::encodeName(shell) + "\necho '"
                                      + mvtest::dosboxXAnswer().toUtf8() + "'\n",
                                  true));
        mvtest::RecordingSink sink;
        {
            preferences::PreferencesWindow window;
            QVERIFY(!window.findChild<preferences::EmulatorPathsPage *>()->chooseEmulator(link));
        }
        QCOMPARE(sink.messages.size(), 1);
        // Just the first line of the prepared text is compared, and as a beginning, because the
        // message goes on with the complaint itself.
        QVERIFY2(sink.messages.first().startsWith(
                     emulator::SandboxCannotStartText().arg(link).section(u'\n', 0, 0)),
                 qPrintable(sink.messages.first()));
        // The name of the failing call comes from the complaint, which shows that the user gets
        // the actual reason along with the general text.
        QVERIFY2(sink.messages.first().contains(QStringLiteral("execvp")),
                 qPrintable(sink.messages.first()));
        // Not kept as the file's answer: without the sandbox the same file is the emulator.
        mvtest::holdRunsIn(platform::SandboxMode::None);
        // The cache is not cleared in between, so this succeeds only if the failed start was not
        // stored as the file's answer.
        const EmulatorExamination found = emulator::examineEmulator(link);
        QCOMPARE(core::variantName(found.variant), QStringLiteral("DbxExec"));
    }

    // Blanks, quotes, "$" and letters beyond ASCII stay exactly as they are; a line break (the
    // preferences file holds one value a line) is refused.
    void unusualPaths_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("taken");
        // In a shell these characters would end a quotation or be expanded, so a path passed
        // through one unescaped would not reach the file.
        QTest::newRow("blanks, quotes, $, non-ASCII") << "My \"DOS\" 'box' $HOME Spiele ü" << true;
        QTest::newRow("line break") << "two\nlines" << false;
        // A tab is refused like the line break, though it stays within one line.
        QTest::newRow("tab") << "tab\there" << false;
    }
    void unusualPaths()
    {
        QFETCH(QString, folder);
        QFETCH(bool, taken);
        mvtest::RecordingSink sink;
        // The folder lies in the home folder, so an accepted path is expected in the stored form
        // "~/...".
        const QString where = mvtest::homePath() + QLatin1Char('/') + folder;
        QVERIFY(QDir().mkpath(where));
        const QString dosbox = mvtest::makeVersionScript(where, QStringLiteral("dosbox"),
                                                         mvtest::debianDosboxAnswer());
        {
            preferences::PreferencesWindow window;
            QCOMPARE(window.findChild<preferences::EmulatorPathsPage *>()->chooseEmulator(dosbox),
                     taken);
            // A refusal is reported exactly once, and a path that is taken brings no message.
            QCOMPARE(sink.messages.size(), taken ? 0 : 1);
            // OK is pressed in both cases: for a refused path the emulator stored before must
            // survive it.
            window.accept();
        }
        QCOMPARE(core::variantName(App.CurrentDOSbName), QStringLiteral("DOSBox"));
        QCOMPARE(App.PathToDosbox,
                 taken ? QStringLiteral("~/") + folder + QStringLiteral("/dosbox")
                       : QStringLiteral("/nowhere/dosbox"));
        // The folder lies in the home folder and not in a temporary world, so it has to be removed
        // here.
        QDir(where).removeRecursively();
    }

    // An emulator in the home folder is stored as "~/..."; the check OK runs reads it all the same
    // and stores what the window showed.
    void okReadsAnEmulatorInTheHomeFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("variant");
        // The versions 84.2, 80.1 and 73 all differ from the stored 74, so a check that could not
        // read the file and kept the old version would be noticed.
        QTest::addColumn<QString>("version");
        // The examination leaves the version text of DOSBox-X empty and gives 84.2 as its own
        // version; in App the same number is expected in dosboxversion.
        QTest::newRow("DOSBox-X") << "dosbox-x" << mvtest::dosboxXAnswer() << "DbxExec"
                                  << "84.2";
        QTest::newRow("Staging") << "dosbox-staging" << mvtest::stagingAnswer() << "Staging"
                                 << "80.1";
        // The variant stays the one already stored, so path and version alone show that the choice
        // was taken.
        QTest::newRow("DOSBox 0.73") << "dosbox"
                                     << "DOSBox version 0.73, copyright 2002-2009 DOSBox Team."
                                     << "DOSBox"
                                     << "73";
    }
    void okReadsAnEmulatorInTheHomeFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, answer);
        QFETCH(QString, variant);
        QFETCH(QString, version);
        const QString folder = mvtest::homePath() + QStringLiteral("/emulators");
        QVERIFY(QDir().mkpath(folder));
        const QString path = mvtest::makeVersionScript(folder, name, answer);
        {
            preferences::PreferencesWindow window;
            QVERIFY(window.findChild<preferences::EmulatorPathsPage *>()->chooseEmulator(path));
            // OK stores the path in its short form, and the check that follows has to turn it back
            // into a full path to run the program.
            window.accept();
        }
        QCOMPARE(core::variantName(App.CurrentDOSbName), variant);
        // For the first row this is "~/emulators/dosbox-x", though the full path was chosen.
        QCOMPARE(preferences::emulatorPath(preferences::loadPreferencesValues(),
                                           core::parseVariant(variant)),
                 QStringLiteral("~/emulators/") + name);
        QCOMPARE(App.dosboxversion[1], version);
        QDir(folder).removeRecursively();
    }

    void emulatorPictures_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("picture");
        QTest::newRow("DOSBox") << "DOSBox"
                                << ""
                                << "db32";
        // The tag overrides the variant's own picture: DOSBox alone gives db32, with the DOSBox-X
        // tag DbxIcon.
        QTest::newRow("DOSBox tagged DOSBox-X") << "DOSBox"
                                                << "DBox-X"
                                                << "DbxIcon";
        QTest::newRow("Vadi") << "Vadi"
                              << ""
                              << "db32";
        QTest::newRow("wrapper") << "AppleScriptWrapper"
                                 << ""
                                 << "dbWrap32";
        // Written in lower case here, though the variant's name is Boxer elsewhere, so parsing
        // must not depend on case.
        QTest::newRow("Boxer") << "boxer"
                               << ""
                               << "boxer32";
        QTest::newRow("DBGL") << "DBGL"
                              << ""
                              << "dbgl32";
        QTest::newRow("DbxExec") << "DbxExec"
                                 << "DBox-X"
                                 << "DbxIcon";
        QTest::newRow("Staging") << "Staging"
                                 << "Staging"
                                 << "DbStagingIcon";
        // Without a variant the DOSBox picture is used and not an empty name, so there is
        // something to show.
        QTest::newRow("none") << ""
                              << ""
                              << "db32";
    }
    void emulatorPictures()
    {
        QFETCH(QString, variant);
        QFETCH(QString, tag);
        QFETCH(QString, picture);
        QCOMPARE(
            preferences::emulatorPictureFor(core::parseVariant(variant), core::parseBuildTag(tag)),
            picture);
        // Also loads the picture, so a name that matches the table but has no picture behind it
        // fails too.
        QVERIFY(!ui::picture(picture, 1.0).isNull());
    }

    // The picture beside the path follows the emulator chosen.
    void pictureFollowsTheChoice()
    {
        mvtest::EmulatorWorld world;
        mvtest::RecordingSink sink;
        // The script is called dosbox but answers as Staging, so the picture has to follow the
        // answer and not the file name.
        const QString staging = mvtest::makeVersionScript(world.bin(), QStringLiteral("dosbox"),
                                                          mvtest::stagingAnswer());
        preferences::PreferencesWindow window;
        auto *page = window.findChild<preferences::EmulatorPathsPage *>();
        auto *canvas = page->findChild<QLabel *>(QStringLiteral("PrefsDbCanvas"));
        // Both sides are made for the label's own pixel ratio; on a screen with scaling the images
        // would otherwise differ in size.
        QCOMPARE(canvas->pixmap().toImage(),
                 ui::picture(QStringLiteral("db32"), canvas->devicePixelRatioF()).toImage());
        QVERIFY(page->chooseEmulator(staging));
        QCOMPARE(
            canvas->pixmap().toImage(),
            ui::picture(QStringLiteral("DbStagingIcon"), canvas->devicePixelRatioF()).toImage());
    }

    // Alt (the Option key) held makes no difference to what the window examines or chooses.
    void optionKeyNeverEmptiesTheVariant()
    {
        mvtest::EmulatorWorld world;
        mvtest::RecordingSink sink;
        const QString bundle = mvtest::makeBundle(
            world.system(), QStringLiteral("DOSBox.app"),
            {{"CFBundleExecutable", "DOSBox"}, {"CFBundleShortVersionString", "0.74"}});
        const QString dosbox = mvtest::makeVersionScript(world.bin(), QStringLiteral("dosbox"),
                                                         mvtest::debianDosboxAnswer());
        // Stays set for the rest of the test, so it covers the examinations as well as the window
        // opened after them.
        platform::setOptionKeyForTesting(true);
        // One of each kind, as they are read in different ways: the bundle through its Info.plist,
        // the executable through its answer.
        for (const QString &path : {bundle, dosbox}) {
            const QStringList before = emulatorState();
            const EmulatorExamination found = emulator::examineEmulator(path);
            QCOMPARE(core::variantName(found.variant), QStringLiteral("DOSBox"));
            QCOMPARE(found.versionLine, QStringLiteral("Version of this DOSBox: 0.74"));
            QCOMPARE(emulatorState(), before);
        }
        preferences::PreferencesWindow window;
        auto *page = window.findChild<preferences::EmulatorPathsPage *>();
        QVERIFY(page->chooseEmulator(dosbox));
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("PrefsSubtext3"))->text(),
                 QStringLiteral("Version of this DOSBox: 0.74"));
        // The choice above succeeded, so the stored path stays as it was because the window was
        // rejected.
        window.reject();
        QCOMPARE(App.PathToDosbox, QStringLiteral("/nowhere/dosbox"));
    }

    void keyboardLayoutCounts_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("count");
        // The versions are written without their "0.". A suffix does not change the count, as
        // "74-2" has the 69 of "74", but a version outside 70 to 74, an empty one or a mere word
        // gives 0.
        for (const auto &[version, count] : {std::pair {"70", 16},
                                             {"71", 16},
                                             {"72", 47},
                                             {"73", 69},
                                             {"74", 69},
                                             {"74-2", 69},
                                             {"75", 0},
                                             {"65", 0},
                                             {"83.15", 0},
                                             {"0", 0},
                                             {"", 0},
                                             {"SVN", 0}})
            QTest::newRow(version) << QString::fromLatin1(version) << count;
    }
    void keyboardLayoutCounts()
    {
        QFETCH(QString, version);
        QFETCH(int, count);
        QCOMPARE(settings::keyboardLayoutCount(version), count);
    }

    // Choosing an emulator that offers fewer keyboard layouts than the one in force when the
    // window opened warns: 47 after 69 does, 69 after 47 and 0 after 69 do not.
    void keyboardLayoutWarning_data()
    {
        // A warning needs a smaller count that is not 0. From "0.74" to "0.72" it falls from 69 to
        // 47 and warns; to "0.75" it falls to 0, which stands for no known layouts, and does not.
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("warns");
        QTest::newRow("47 after 69") << "0.74"
                                     << "0.72" << true;
        QTest::newRow("69 after 47") << "0.72"
                                     << "0.74" << false;
        QTest::newRow("0 after 69") << "0.74"
                                    << "0.75" << false;
        QTest::newRow("16 after 47") << "0.72"
                                     << "0.70" << true;
        // Two different versions with the same count: the warning depends on the number of layouts
        // and not on the version.
        QTest::newRow("69 after 69") << "0.73"
                                     << "0.74" << false;
        // Coming from an emulator with no layouts there is nothing to lose, so there is no
        // warning.
        QTest::newRow("47 after 0") << "0.65"
                                    << "0.72" << false;
    }
    void keyboardLayoutWarning()
    {
        QFETCH(QString, opening);
        QFETCH(QString, chosen);
        QFETCH(bool, warns);
        mvtest::EmulatorWorld world;
        mvtest::RecordingSink sink;
        const QString other = dosboxInForceAndChosen(world, opening, chosen);
        preferences::PreferencesWindow window;
        QVERIFY(window.findChild<preferences::EmulatorPathsPage *>()->chooseEmulator(other));
        // The text holds a placeholder, which is filled in here as the window does before showing
        // it.
        QString text = preferences::CheckKbdLayoutText();
        text.replace(QStringLiteral("#TbKeybText"), core::TbKeybText());
        const QStringList wanted {preferences::CheckKbdLayoutTitleText() + QStringLiteral("\n\n")
                                  + text};
        // The whole list is compared, so a warning must come once, and no other message may join
        // it.
        QCOMPARE(sink.messages, warns ? wanted : QStringList());
        QVERIFY(!text.contains(QLatin1String("#TbKeybText")));
        window.reject();
    }

    // Secure mode is offered where the runs take it: not for 0.65 and 0.70-0.72. The check box
    // follows the emulator in force at opening, then the one chosen.
    void secureModeFollowsTheEmulator_data()
    {
        // Each row gives the state of the check box twice, because opening the window and choosing
        // in it both have to set it.
        QTest::addColumn<QString>("opening");
        QTest::addColumn<bool>("offeredAtOpening");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("offeredAfter");
        QTest::newRow("0.72, then 0.74") << "0.72" << false << "0.74" << true;
        QTest::newRow("0.74, then 0.70") << "0.74" << true << "0.70" << false;
        // Neither version offers it, so the box has to stay disabled through the change.
        QTest::newRow("0.65, then 0.63-1") << "0.65" << false << "0.63-1" << false;
        QTest::newRow("0.73, then 0.74-3") << "0.73" << true << "0.74-3" << true;
    }
    void secureModeFollowsTheEmulator()
    {
        QFETCH(QString, opening);
        QFETCH(bool, offeredAtOpening);
        QFETCH(QString, chosen);
        QFETCH(bool, offeredAfter);
        mvtest::EmulatorWorld world;
        mvtest::RecordingSink sink;
        const QString other = dosboxInForceAndChosen(world, opening, chosen);
        // Switched on before the window opens, so that a box which is disabled for the emulator
        // can still be seen to keep its tick.
        App.Securemode = true;
        preferences::PreferencesWindow window;
        auto *secure = window.findChild<QCheckBox *>(QStringLiteral("PrefsSecureCheckbox"));
        QCOMPARE(secure->isEnabled(), offeredAtOpening);
        QVERIFY(window.findChild<preferences::EmulatorPathsPage *>()->chooseEmulator(other));
        QCOMPARE(secure->isEnabled(), offeredAfter);
        // The stored choice is kept either way.
        QVERIFY(secure->isChecked());
        window.reject();
        // Rejecting the window leaves the stored choice on, including after an emulator that does
        // not offer it.
        QVERIFY(App.Securemode);
    }
};

MV_TEST_MAIN(TestEmulatorExamination)
#include "tst_emulatorexamination.moc"
