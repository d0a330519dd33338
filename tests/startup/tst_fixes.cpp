/*
 * Checks the repairs made to loaded game slots and program settings, and the values derived for
 * the emulator in use, by calling them against a global App that holds a small library. Before
 * each test init() resets that shared state and clears the save flags, so a test sets only the
 * values it examines. Most tests put one value in one slot, run one repair, then compare the
 * value, the returned flag and marked(). Tests of notifications watch AppEvents through signal
 * spies, and tests of messages collect the texts in a RecordingSink. A table of passes is run
 * again over 3100 slots, where slot ranges, signals and save marks are checked together.
 */
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSignalSpy>
#include <QTest>

#include <unistd.h>

#include "common/RecordingSink.h"
#include "common/SlotMembers.h"
#include "common/TestMain.h"
#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Dialect.h"
#include "core/EmulatorFacts.h"
#include "core/StartupProgress.h"
#include "data/SlotRepairs.h"
#include "data/StandardSettingsFile.h"
#include "entries/HomePaths.h"
#include "startup/Fixes.h"
#include "startup/FixesTexts.h"
#include "startup/StartupTexts.h"

using core::storeMapperfileName;

using core::glShaderFor;
using core::mouseSensitivityFor;
using core::pcSpeakerFor;

using namespace startup;

namespace {

// The lists as after a start with seven user games: slots 1 to 20 in use, spare slots up to 50.
constexpr qint64 kUser = 14; // a user's game, stored in the games list
// Also the last slot whose change is worth saving: the tests expect slots 1 to 13 to mark the
// Toolbox lists and 14 to this one to mark the games list. Slot 0, the standard profile, marks
// neither.
constexpr qint64 kLastGame = 20; // App.NumberOfGames
constexpr qint64 kSpare = 40; // above the last game: stored nowhere
// The array needs one element more than this number, because slot 0 is used as well; init()
// therefore sizes it to 51.
constexpr qint64 kMaxSlot = 50; // App.MaxNumberOfGames

// Whether the file holding a changed slot has been marked for saving.
bool marked()
{
    // The two flags have opposite senses: GamesHasBeenSaved is true when nothing is waiting,
    // NowSaveToolbox is true when something is. A test that expects false here relies on init()
    // having set them to true and false. A changed standard profile or spare slot also gives
    // false, so a repair can return true while this stays false.
    return !App.GamesHasBeenSaved || App.NowSaveToolbox;
}

// Builds the facts of an emulator from the texts that the tables hold, with defaults for what a
// test doesn't vary. Variant and build tag go through the program's own parsers, so a row also
// covers the spelling: "SVN" and "svn" must lead to the same mapper file name.
EmulatorFacts emulator(const QString &variant, qint64 vv = 74, const QString &buildTag = {},
                       const QString &year = {}, const QString &version = {})
{
    EmulatorFacts facts;
    facts.variant = core::parseVariant(variant);
    facts.vv = vv;
    facts.buildTag = core::parseBuildTag(buildTag);
    facts.creationDate = year;
    // An empty version is replaced by the number, so vv 74 gives "74". A test that needs facts
    // with no version has to set the field itself after this call, as fullScreenOfferDue() does.
    facts.version = version.isEmpty() ? QString::number(vv) : version;
    return facts;
}

// Members named in the tables as "Name" or "Name[index]".
data::TextPlace text(GameSlot &g, const QString &field)
{
    // What comes back stands for the member itself: the tests assign to it to change the slot and
    // compare it to read the slot. It serves text members; numbers such as mixer levels go through
    // setValueText() and valueText() in mixerAndOpl().
    return mvtest::slotMember(field).text(g);
}

// The reference reaches into App.Games, so the array has to have its size before a slot is used.
// That is why init() and passesOverABigLibrary() resize first and fill the slots afterwards.
GameSlot &at(qint64 slot)
{
    return slotAt(slot);
}

// A pass over the slots of a big library, which checks the slots in ranges at once: the value it
// looks at in a slot that needs no repair, in one that does, and that value repaired.
struct BigLibraryPass
{
    // Becomes the first half of the data row's name, as in "MIDI: one game", so it has to differ
    // from pass to pass for a failure to be traced.
    const char *name;
    // Decides which broken slots passesOverABigLibrary() expects to be repaired. With 3000 games,
    // a broken slot 3001 must be repaired by the mixer pass, which has true here, and must stay
    // broken in the MIDI pass, which has false.
    bool spareSlotsToo; // up to App.MaxNumberOfGames, else App.NumberOfGames
    // Runs on each slot, spare ones included, before anything is broken. It has to fill whatever
    // the called function looks at, since one field left in need of repair would make untouched
    // slots count as changes.
    void (*good)(GameSlot &);
    // Runs after good() and only on the slots a row lists as broken, so it needs to change no more
    // than the field under test.
    void (*bad)(GameSlot &);
    // Reads the slot as one text, so that a single comparison can cover two fields: passes that
    // repair two things join them with a blank, as in "none 2048".
    QString (*value)(const GameSlot &);
    // Compared with the result of value(), so it must have the same form, blank included.
    QString repaired;
    // A plain function pointer, which works because the lambdas in the table capture nothing. The
    // result must tell whether a slot was changed, and a change to a spare slot counts where the
    // pass covers those.
    bool (*run)();
    // The repairs the pass makes one after the other that each change a broken slot.
    int changes = 1;
};

// Has to stay above kBigLibraryPasses: objects in one source file are initialised in the order of
// their definitions, and the table copies this text into its expected values while it is being
// initialised.
const QString kPf = QStringLiteral("~/Library/Application Support/PF/Configurations");

// Gives a slot values that both the mixer repair and the captures repair leave alone. The right
// levels stand at 200, the highest value allowed, so a limit set one too low would show in each
// slot. The short name is there because the cut of a captures folder looks for the folder of that
// name.
void fillMixerAndCaptures(GameSlot &g)
{
    g.MixerLeftCrnt.fill(100);
    g.MixerRightCrnt.fill(200);
    g.OplEmu = QStringLiteral("default");
    g.ProfilShortname = QStringLiteral("Keen");
    g.capturesfldr = QStringLiteral("~/Documents/Shots");
}

// Gives a slot values that the scaler repair and the geometry repair leave alone. Those two look
// for empty texts only, so any text serves, and "1" can't be mistaken for a repaired value such as
// 16 or 2048.
void fillScalerAndGeometry(GameSlot &g)
{
    g.Scalertype = QStringLiteral("normal2x");
    // Drives 0 to 3 are the ones whose geometry is repaired; driveGeometry_data() has a row
    // showing that an empty value on drive 4 is left as it is.
    for (std::size_t d = 0; d <= 3; ++d) {
        for (SlotText *v :
             {&g.ImgBps[d], &g.FldrBps[d], &g.ImgSectors[d], &g.ImgHeads[d], &g.ImgCylinders[d],
              &g.FldrSectors[d], &g.FldrHeads[d], &g.FldrCylinders[d]})
            *v = QStringLiteral("1");
    }
}

// The index of an entry is what passesOverABigLibrary_data() stores in its column, and each entry
// is run with seven sets of broken slots. Where one function makes two repairs, separate entries
// break the first value, the second value and both, so that neither repair can hide behind the
// other. Entries whose repairs both change the slot give 2 as the number of changes.
const BigLibraryPass kBigLibraryPasses[] = {
    {"drive geometry", false,
     [](GameSlot &g) {
         // The scaler is filled too, although this entry is about geometry: the function called
         // repairs both, and an empty scaler would turn each slot into a broken one.
         g.Scalertype = QStringLiteral("normal2x");
         for (std::size_t d = 0; d <= 3; ++d) {
             for (SlotText *v :
                  {&g.ImgBps[d], &g.FldrBps[d], &g.ImgSectors[d], &g.ImgHeads[d],
                   &g.ImgCylinders[d], &g.FldrSectors[d], &g.FldrHeads[d], &g.FldrCylinders[d]})
                 *v = QStringLiteral("1");
         }
     },
     [](GameSlot &g) { g.FldrHeads[2].clear(); },
     [](const GameSlot &g) { return g.FldrHeads[2].toString(); }, QStringLiteral("16"),
     [] { return repairEmptyScalersAndDriveGeometry(); }},
    // The scaler and the geometry pick their slots in one walk and are repaired one after the
    // other.
    {"scaler with geometry", false, fillScalerAndGeometry,
     [](GameSlot &g) { g.Scalertype.clear(); },
     [](const GameSlot &g) { return g.Scalertype.toString(); }, QStringLiteral("none"),
     [] { return repairEmptyScalersAndDriveGeometry(); }},
    {"geometry with scaler", false, fillScalerAndGeometry,
     [](GameSlot &g) { g.FldrHeads[2].clear(); },
     [](const GameSlot &g) { return g.FldrHeads[2].toString(); }, QStringLiteral("16"),
     [] { return repairEmptyScalersAndDriveGeometry(); }},
    {"scaler and geometry", false, fillScalerAndGeometry,
     [](GameSlot &g) {
         // Breaks both values at once. The scaler must become "none" and the sector size of drive
         // 3, a CD-ROM drive, must become 2048 instead of 512. Each repair tells the listeners on
         // its own, hence the 2 at the end of the entry.
         g.Scalertype.clear();
         g.ImgBps[3].clear();
     },
     [](const GameSlot &g) { return g.Scalertype.toString() + u' ' + g.ImgBps[3].toString(); },
     QStringLiteral("none 2048"), [] { return repairEmptyScalersAndDriveGeometry(); }, 2},
    {"MIDI", false, [](GameSlot &g) { g.MidiDevice = QStringLiteral("default"); },
     [](GameSlot &g) { g.MidiDevice = QStringLiteral("Core MIDI"); },
     [](const GameSlot &g) { return g.MidiDevice.toString(); }, QStringLiteral("coremidi"),
     [] { return repairMidiValues(); }},
    {"mixer", true, [](GameSlot &g) { g.MixerRightCrnt[5] = 100; },
     [](GameSlot &g) { g.MixerRightCrnt[5] = 300; },
     [](const GameSlot &g) { return QString::number(g.MixerRightCrnt[5]); }, QStringLiteral("200"),
     [] { return repairOutOfRangeValues(); }},
    // The mixer and the captures folder pick their slots in one walk and are repaired one after
    // the other.
    {"mixer with captures folder", true, fillMixerAndCaptures,
     [](GameSlot &g) { g.OplEmu = QStringLiteral("Old"); },
     [](const GameSlot &g) { return g.OplEmu.toString(); }, QStringLiteral("default"),
     [] { return repairOutOfRangeValuesAndCapturesFolders(); }},
    {"captures folder with mixer", true, fillMixerAndCaptures,
     [](GameSlot &g) { g.capturesfldr = QStringLiteral("~//Documents/Shots"); },
     [](const GameSlot &g) { return g.capturesfldr.toString(); },
     QStringLiteral("~/Documents/Shots"),
     [] { return repairOutOfRangeValuesAndCapturesFolders(); }},
    {"mixer and captures folder", true, fillMixerAndCaptures,
     [](GameSlot &g) {
         // 201 is the smallest level that needs the repair and must come back as 200. The folder
         // below the profile folder must be cut to the profile folder, so the expected text is the
         // level, a blank and the path ending in "/Keen".
         g.MixerLeftCrnt[0] = 201;
         g.capturesfldr = kPf + QStringLiteral("/Keen/Shots");
     },
     [](const GameSlot &g) {
         return QString::number(g.MixerLeftCrnt[0]) + u' ' + g.capturesfldr.toString();
     },
     QStringLiteral("200 ") + kPf + QStringLiteral("/Keen"),
     [] { return repairOutOfRangeValuesAndCapturesFolders(); }, 2},
    {"captures folder cut", true,
     [](GameSlot &g) {
         // Without the short name there would be nothing to cut after: the pass looks for the
         // folder of that name below Configurations.
         g.ProfilShortname = QStringLiteral("Keen");
         g.capturesfldr = QStringLiteral("~/Documents/Shots");
     },
     [](GameSlot &g) { g.capturesfldr = kPf + QStringLiteral("/Keen/Shots"); },
     [](const GameSlot &g) { return g.capturesfldr.toString(); }, kPf + QStringLiteral("/Keen"),
     [] { return repairOutOfRangeValuesAndCapturesFolders(); }},
    {"key-mapper folder", false,
     [](GameSlot &g) { g.capturesfldr = g.PathToMapper = QStringLiteral("~/Shots"); },
     [](GameSlot &g) { g.PathToMapper = QStringLiteral("~/Old"); },
     [](const GameSlot &g) { return g.PathToMapper.toString(); }, QStringLiteral("~/Shots"),
     [] { return repairMapperFoldersOfGames(); }},
    {"older data folder", false,
     [](GameSlot &g) {
         // The short name supplies the last folder of the new path. Captures and key-mapper folder
         // start out equal, because the same call also brings the key-mapper folder in line and
         // would otherwise find work in each slot.
         g.ProfilShortname = QStringLiteral("Keen");
         g.capturesfldr = g.PathToMapper = QStringLiteral("~/Shots");
     },
     [](GameSlot &g) {
         // Only the captures folder is broken, so the key-mapper folder still holds "~/Shots". The
         // older part of the path is replaced by App.PathToConfigurations, which
         // passesOverABigLibrary() sets to a folder inside the home folder, and the short name is
         // added; the result is then stored in its "~/" form.
         g.capturesfldr = QStringLiteral("~/Library/Application Support/Morvalinth/Keen");
     },
     [](const GameSlot &g) { return g.capturesfldr.toString(); },
     QStringLiteral("~/.local/share/mv/Configurations/Keen"),
     // The folder moved to is given in full, then shortened with the key-mapper folder.
     [] { return moveCapturesFoldersToProfiles({}, {}); }, 2},
    // The key-mapper folder follows a captures folder that moved, also where it needed no
    // repair before the move.
    {"older data folder with the key-mapper folder", false,
     [](GameSlot &g) {
         g.ProfilShortname = QStringLiteral("Keen");
         g.capturesfldr = g.PathToMapper = QStringLiteral("~/Shots");
     },
     [](GameSlot &g) {
         // Both folders are moved away together and still agree with each other. A check made
         // before the move would therefore find the key-mapper folder in order, and it would be
         // left behind with the old path.
         g.capturesfldr = g.PathToMapper
             = QStringLiteral("~/Library/Application Support/Morvalinth/Keen");
     },
     [](const GameSlot &g) { return g.capturesfldr.toString() + u' ' + g.PathToMapper.toString(); },
     QStringLiteral("~/.local/share/mv/Configurations/Keen ~/.local/share/mv/Configurations/Keen"),
     [] { return moveCapturesFoldersToProfiles({}, {}); }, 2},
    {"home paths", false, [](GameSlot &g) { g.PathToGameFldr = QStringLiteral("~/g"); },
     [](GameSlot &g) { g.PathToGameFldr = QDir::homePath() + QStringLiteral("/g"); },
     [](const GameSlot &g) { return g.PathToGameFldr.toString(); }, QStringLiteral("~/g"),
     [] { return !entries::shortenHomePaths().isEmpty(); }},
};

// Supplies the description that slot 3 must have. init() stores the same four lines there, so a
// call of repairToolboxEntries() with these texts finds the entry in order unless a test has
// changed it.
ToolboxEntryTexts toolboxTexts()
{
    return {{QStringLiteral("line 1"), QStringLiteral("line 2"), QStringLiteral("line 3"),
             QStringLiteral("line 4")}};
}

} // namespace

// Qt Test calls the private slots one by one. A slot ending in _data fills the table for the slot
// of the same name without that ending, which is then run once for each row. A new test has to be
// declared under "private slots", otherwise it compiles but is never run.
class TestFixes : public QObject
{
    Q_OBJECT

private slots:
    // Called by Qt Test before each test and before each row of a data-driven one, so rows can't
    // influence each other through App.
    void init();

    void markingFollowsTheFileOfTheSlot_data();
    void markingFollowsTheFileOfTheSlot();
    void repairTellsTheListenersOnce();

    void toolboxEntriesRepair_data();
    void toolboxEntriesRepair();
    void toolboxEntriesRepairGivesTheS3EntryItsDescription();
    void silentToolboxEntriesAreHeard();

    void fullScreenOfferDue_data();
    void fullScreenOfferDue();
    void fullScreenOfferAnswer_data();
    void fullScreenOfferAnswer();

    void mapperfileName_data();
    void mapperfileName();
    void mapperFoldersOfTheGames_data();
    void mapperFoldersOfTheGames();
    void mapperFoldersRunTheShortNameStepLast();
    void mapperFoldersOfTheToolbox_data();
    void mapperFoldersOfTheToolbox();

    void driveGeometry_data();
    void driveGeometry();
    void scaler_data();
    void scaler();
    void cdDriveLetters();
    void ramdiskLetter_data();
    void ramdiskLetter();
    void mixerAndOpl_data();
    void mixerAndOpl();

    void capturesFromOlderFolders_data();
    void capturesFromOlderFolders();
    void capturesRepairSavesTheGamesListOnce_data();
    void capturesRepairSavesTheGamesListOnce();
    void capturesCutAfterProfileFolder_data();
    void capturesCutAfterProfileFolder();

    void languageFile_data();
    void languageFile();
    void falseLeftInStandardProfile_data();
    void falseLeftInStandardProfile();
    void programLocation();
    void variantName_data();
    void variantName();

    void cdDrives_data();
    void cdDrives();
    void cdRepairLeavesOtherDrives();
    void imagesOffDriveC_data();
    void imagesOffDriveC();
    void mountNumber_data();
    void mountNumber();

    void machineType_data();
    void machineType();
    void shader_data();
    void shader();
    void shaderFilledAfterLoading();
    void cpuCore_data();
    void cpuCore();

    void midi_data();
    void midi();
    void pcSpeaker_data();
    void pcSpeaker();

    void keyboardMode_data();
    void keyboardMode();
    void keyboardMessageOnceForManyGames();
    void mouseSensitivity_data();
    void mouseSensitivity();

    void adaptationsKeepStoredValues();
    void everyRepairIsDoneInOneRun();
    void passesOverABigLibrary_data();
    void passesOverABigLibrary();
    void startupSteps_data();
    void startupSteps();
    void startupStepTexts();
};

// Builds the library that the constants above describe: slots 1 to 20 titled and audible, slot 3
// complete, the rest as after a reset. Everything here has to be in order already, since a single
// slot in need of repair would make the tests that expect "nothing to do" fail.
void TestFixes::init()
{
    // Three separate global states are reset. The repair state keeps fix_lion_ask, which the
    // full-screen tests change, and the start progress keeps the counter that startupSteps()
    // reads; both would otherwise carry over from one test to the next.
    resetAppForTesting();
    data::resetRepairStateForTesting();
    core::resetStartProgress();
    App.NumberOfGames = kLastGame;
    App.MaxNumberOfGames = kMaxSlot;
    // Must come before the first use of at(), which needs the slots to exist. The extra element is
    // for slot 0.
    App.Games.resize(kMaxSlot + 1);
    for (qint64 s = 1; s <= kLastGame; ++s) {
        // The titles matter: the Toolbox repair passes over an untitled slot when it looks for a
        // leftover developer "14", so tests of that case blank the title themselves.
        at(s).GameTitle = QStringLiteral("Game %1").arg(s);
        // As every game and built-in entry is heard: the repair of silent entries stays out.
        at(s).MixerLeftCrnt.fill(100);
        at(s).MixerRightCrnt.fill(100);
    }
    // Slot 3 is the S3 driver entry, already with its description.
    at(3).GameDescrCount = 4;
    for (std::size_t line = 0; line < 4; ++line)
        at(3).GameDescription[line] = toolboxTexts().s3DriverDescription[line];
    // Both flags now say that nothing is waiting to be saved, which is the state that marked() and
    // the direct comparisons in the tests start from.
    App.GamesHasBeenSaved = true;
    App.NowSaveToolbox = false;
}

// ---- Which file a change marks ----

void TestFixes::markingFollowsTheFileOfTheSlot_data()
{
    // The rows sit on the borders between the files: 13 is the last built-in entry, 14 the first
    // game of the user, 20 the last game in use. No row has both flags set, because a slot belongs
    // to one file at most.
    QTest::addColumn<qint64>("slot");
    QTest::addColumn<bool>("gamesList");
    QTest::addColumn<bool>("toolboxLists");

    QTest::newRow("standard profile: written at every quit") << qint64(0) << false << false;
    QTest::newRow("Toolbox program") << qint64(1) << false << true;
    QTest::newRow("included game") << qint64(13) << false << true;
    QTest::newRow("user's game") << kUser << true << false;
    QTest::newRow("last game") << kLastGame << true << false;
    QTest::newRow("spare slot") << kSpare << false << false;
}

void TestFixes::markingFollowsTheFileOfTheSlot()
{
    QFETCH(qint64, slot);
    QFETCH(bool, gamesList);
    QFETCH(bool, toolboxLists);
    // Both flags are compared, not just the expected one, so marking the wrong file in addition to
    // the right one fails too.
    markSlotUnsaved(slot);
    QCOMPARE(!App.GamesHasBeenSaved, gamesList);
    QCOMPARE(App.NowSaveToolbox, toolboxLists);
}

void TestFixes::repairTellsTheListenersOnce()
{
    // The spies have to exist before the repairs run, since they record only signals sent after
    // they were connected.
    QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);
    QSignalSpy reset(&AppEvents::instance(), &AppEvents::gamesListReset);
    // Each slot of the array is filled, slot 0 and the spare ones included, so that the first call
    // really has nothing to repair.
    for (GameSlot &g : App.Games)
        fillScalerAndGeometry(g);

    // Nothing to repair: nobody is told.
    QVERIFY(!repairEmptyScalersAndDriveGeometry());
    // The sum is zero only when neither signal was sent, so one comparison covers both.
    QCOMPARE(changed.count() + reset.count(), 0);

    // One game repaired: that game changed.
    slotAt(kUser).Scalertype.clear();
    QVERIFY(repairEmptyScalersAndDriveGeometry());
    // A single changed slot is announced by its number, which lets listeners refresh that game
    // alone.
    QCOMPARE(changed.count(), 1);
    // takeFirst() also removes the entry from the spy. The count is then 0 again, and the later
    // check for no further slotChanged signals can compare with 0.
    QCOMPARE(changed.takeFirst().constFirst().value<qint64>(), kUser);
    QCOMPARE(reset.count(), 0);

    // Many games repaired: the list is told once, not game by game.
    for (qint64 s = kUser; s <= kLastGame; ++s)
        slotAt(s).Scalertype.clear();
    QVERIFY(repairEmptyScalersAndDriveGeometry());
    // Seven games, 14 to 20, were broken. They must lead to no slotChanged signal and to one
    // gamesListReset.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(reset.count(), 1);
    QVERIFY(!App.GamesHasBeenSaved);
}

// ---- Toolbox programs and included games ----

void TestFixes::toolboxEntriesRepair_data()
{
    // Rows with equal texts for before and after are as important as the others: they keep the
    // repair from clearing values that only resemble the leftovers. The last column serves both as
    // the expected return value and as the expected save mark.
    QTest::addColumn<qint64>("slot");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("unsaved");

    const QString sb = QStringLiteral("SoundBlaster driver");
    // clang-format off
    QTest::newRow("developer 14") << qint64(6) << "Keen" << "GameDeveloper" << "14" << "" << true;
    // The number is compared as a whole text. "14" is cleared, while "140" and "Team 14" contain
    // it and must stay.
    QTest::newRow("developer 140") << qint64(6) << "Keen" << "GameDeveloper" << "140" << "140" << false;
    QTest::newRow("developer named 14") << qint64(6) << "Keen" << "GameDeveloper" << "Team 14" << "Team 14" << false;
    QTest::newRow("publisher 14, user's game") << kUser << "Doom" << "GamePublisher" << "14" << "" << true;
    // An untitled slot counts as unused here, so even an exact "14" remains and nothing is marked.
    QTest::newRow("untitled slot is skipped") << qint64(19) << "" << "GameDeveloper" << "14" << "14" << false;
    // A label of exactly "0" or "1" is cleared on drives 0 and 3. "01" stays although it has the
    // same number value, so this is a comparison of texts, and drive 4 lies outside the range.
    QTest::newRow("label 0 on drive 3") << kUser << "Doom" << "Drivelabels[3]" << "0" << "" << true;
    QTest::newRow("label 1 on drive 0") << kUser << "Doom" << "Drivelabels[0]" << "1" << "" << true;
    QTest::newRow("label 01") << kUser << "Doom" << "Drivelabels[3]" << "01" << "01" << false;
    QTest::newRow("label 1 on drive 4") << kUser << "Doom" << "Drivelabels[4]" << "1" << "1" << false;
    // "TRUE" and "false" are cleared whatever their letter case, but only as the whole path:
    // "~/true" is a real folder name and stays. Drive 5 is left alone.
    QTest::newRow("path TRUE") << kUser << "Doom" << "Drivepathes[0]" << "TRUE" << "" << true;
    QTest::newRow("path false on drive 2") << kUser << "Doom" << "Drivepathes[2]" << "false" << "" << true;
    QTest::newRow("path true on drive 5") << kUser << "Doom" << "Drivepathes[5]" << "true" << "true" << false;
    QTest::newRow("path ~/true") << kUser << "Doom" << "Drivepathes[1]" << "~/true" << "~/true" << false;
    // The driver entry is recognised by its slot, 4, and not by its title: a translated title must
    // still be repaired, and a user's game that bears the driver's title must not. Only the first
    // parameter is examined, without regard to letter case.
    QTest::newRow("README.COM of the driver") << qint64(4) << sb << "GameParamsText[0]" << "README.COM" << "" << true;
    QTest::newRow("readme.com of the driver") << qint64(4) << sb << "GameParamsText[0]" << "readme.com" << "" << true;
    QTest::newRow("README.COM of the driver, title translated") << qint64(4) << "Soundkartentreiber" << "GameParamsText[0]" << "README.COM" << "" << true;
    QTest::newRow("README.COM of a user's game of the driver's title") << kUser << sb << "GameParamsText[0]" << "README.COM" << "README.COM" << false;
    QTest::newRow("README.COM as parameter 2") << qint64(4) << sb << "GameParamsText[1]" << "README.COM" << "README.COM" << false;
    QTest::newRow("README.COM of another entry") << qint64(5) << "Other" << "GameParamsText[0]" << "README.COM" << "README.COM" << false;
    // This entry has no title, yet its image folder is cleared. Unlike the developer number, the
    // image and geometry leftovers of built-in entries are removed from untitled slots too.
    QTest::newRow("image folder of a Toolbox program") << qint64(1) << "" << "ImgMntPathname[2]" << "/img" << "" << true;
    QTest::newRow("boot image of an included game") << qint64(13) << "Keen" << "ImgBoot" << "0" << "" << true;
    QTest::newRow("image kind on drive 3") << qint64(13) << "Keen" << "ImgMntType[3]" << "file" << "" << true;
    QTest::newRow("image kind on drive 4 stays") << qint64(13) << "Keen" << "ImgMntType[4]" << "file" << "file" << false;
    QTest::newRow("geometry of a Toolbox program") << qint64(5) << "Tool" << "FldrCylinders[1]" << "142" << "" << true;
    // Image settings are cleared only in the built-in slots. For the standard profile and the
    // user's games the same text may be a deliberate choice, so these two rows guard against a
    // range that starts too low or ends too high.
    QTest::newRow("standard profile keeps its images") << qint64(0) << "" << "ImgMntPathname[0]" << "/img" << "/img" << false;
    QTest::newRow("user's game keeps its images") << kUser << "Doom" << "ImgMntPathname[0]" << "/img" << "/img" << false;
    // clang-format on
}

void TestFixes::toolboxEntriesRepair()
{
    QFETCH(qint64, slot);
    QFETCH(QString, title);
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, unsaved);

    at(slot).GameTitle = title;
    // The title is set before the value, and both after init(), so the value under test is the one
    // thing in the library that can need a repair. That is what makes the returned flag
    // meaningful.
    text(at(slot), field) = before;
    QCOMPARE(repairToolboxEntries(toolboxTexts()), unsaved);
    QCOMPARE(text(at(slot), field), after);
    QCOMPARE(marked(), unsaved);

    // The repaired lists are saved once; the next run finds nothing to do.
    App.GamesHasBeenSaved = true;
    App.NowSaveToolbox = false;
    QVERIFY(!repairToolboxEntries(toolboxTexts()));
    QVERIFY(!marked());
}

// Lists written before the built-in entries got mixer levels hold every level at 0: such an
// entry is heard again, as a game of the user's is; an entry with a level of its own, a user's game
// and the standard profile keep theirs.
void TestFixes::silentToolboxEntriesAreHeard()
{
    // One slot of each kind is silenced completely: the standard profile, two built-in entries and
    // a user's game. Only slot 2 may come back changed.
    for (const qint64 slot : {qint64(0), qint64(2), qint64(9), kUser}) {
        at(slot).MixerLeftCrnt.fill(0);
        at(slot).MixerRightCrnt.fill(0);
    }
    // One level above 0 on one side is enough for the entry to count as adjusted by the user. Its
    // other levels must then stay at 0, which the loop checks on the left side.
    at(9).MixerRightCrnt[4] = 30;
    QVERIFY(repairToolboxEntries(toolboxTexts()));
    // Every channel is compared, because a repair that raised only the first few would still leave
    // parts of the entry silent.
    for (std::size_t channel = 0; channel < GameSlot::kMixerChannels; ++channel) {
        QCOMPARE(at(2).MixerLeftCrnt[channel], qint64(100));
        QCOMPARE(at(2).MixerRightCrnt[channel], qint64(100));
        // A level of 100 would not be heard on a muted channel, so the repaired entry has to be
        // unmuted as well.
        QVERIFY(!at(2).MixerMute[channel]);
        QCOMPARE(at(9).MixerLeftCrnt[channel], qint64(0));
        QCOMPARE(at(kUser).MixerLeftCrnt[channel], qint64(0));
        QCOMPARE(at(0).MixerLeftCrnt[channel], qint64(0));
    }
    QVERIFY(App.NowSaveToolbox);
}

void TestFixes::toolboxEntriesRepairGivesTheS3EntryItsDescription()
{
    // Found by its slot: a title in another language is the same entry, and a user's game of
    // the same title is not.
    GameSlot &g = at(3);
    // The title is changed to show that slot 3 alone identifies the entry. The count of 7 is wrong
    // on purpose: it must drop to the four lines that toolboxTexts() supplies.
    g.GameTitle = QStringLiteral("S3-Grafiktreiber");
    g.GameDescrCount = 7;
    at(kUser).GameTitle = QStringLiteral("S3 Graphic drivers");
    at(kUser).GameDescrCount = 1;
    for (auto &line : g.GameDescription)
        line = QStringLiteral("old");
    QVERIFY(repairToolboxEntries(toolboxTexts()));
    QCOMPARE(g.GameDescrCount, qint64(4));
    QCOMPARE(g.GameDescription[0], QStringLiteral("line 1"));
    QCOMPARE(g.GameDescription[3], QStringLiteral("line 4"));
    // The repair writes four lines and sets the count to 4. Lines from index 4 on lie beyond the
    // count and keep their old text, so nothing may rely on them being empty.
    QCOMPARE(g.GameDescription[4], QStringLiteral("old"));
    QCOMPARE(at(kUser).GameDescrCount, qint64(1));
    QVERIFY(App.NowSaveToolbox);
}

// ---- Full-screen removal offer ----

void TestFixes::fullScreenOfferDue_data()
{
    // The version is the number after "0.". Rows with 65, 70 and 74 are due, 63 and 75 are not,
    // which puts the lower limit between 63 and 65 and the upper one at 74. A missing version
    // never leads to the offer.
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("ask");
    QTest::addColumn<bool>("due");

    QTest::newRow("0.74, asked for") << "74" << true << true;
    QTest::newRow("0.65, asked for") << "65" << true << true;
    QTest::newRow("0.70, asked for") << "70" << true << true;
    QTest::newRow("0.74, not asked for") << "74" << false << false;
    QTest::newRow("0.63") << "63" << true << false;
    QTest::newRow("0.75") << "75" << true << false;
    QTest::newRow("no version") << "" << true << false;
}

void TestFixes::fullScreenOfferDue()
{
    QFETCH(QString, version);
    QFETCH(bool, ask);
    QFETCH(bool, due);
    data::repairState().fix_lion_ask = ask;
    EmulatorFacts facts = emulator("DOSBox", 74);
    // Set directly, because emulator() would turn an empty version into "74". The number vv stays
    // at 74 in each row, so the row with version "63" also shows that the offer depends on the
    // text and not on vv.
    facts.version = version;
    // The namespace has to be written out: inside this method the plain name finds the test method
    // itself, which hides the function.
    QCOMPARE(startup::fullScreenOfferDue(facts), due);
    // The row preselected in the offer follows the stored wish alone, whatever the version: 1
    // while the user wants to be asked, 0 otherwise.
    QCOMPARE(fullScreenOfferRow(), ask ? 1 : 0);
}

void TestFixes::fullScreenOfferAnswer_data()
{
    // Row 1 keeps the question for the next start and row 0 ends it. With Cancel the row is
    // ignored: the third line gives 0, yet the wish to be asked and the full-screen settings stay
    // as they were.
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("askAfter");
    QTest::addColumn<bool>("fullscreenAfter");
    QTest::addColumn<bool>("unsaved");

    QTest::newRow("OK, remember me again") << true << 1 << true << false << true;
    QTest::newRow("OK, don't ask again") << true << 0 << false << false << true;
    QTest::newRow("Cancel") << false << 0 << true << true << false;
}

void TestFixes::fullScreenOfferAnswer()
{
    QFETCH(bool, confirmed);
    QFETCH(int, row);
    QFETCH(bool, askAfter);
    QFETCH(bool, fullscreenAfter);
    QFETCH(bool, unsaved);

    data::repairState().fix_lion_ask = true;
    // These four slots stand for the standard profile, a built-in entry, a user's game and the
    // last spare slot. Confirming must turn full screen off in all of them, so the pass has to run
    // to App.MaxNumberOfGames.
    for (const qint64 s : {qint64(0), qint64(3), kUser, kMaxSlot})
        at(s).fullscreen = true;
    QCOMPARE(applyFullScreenOffer(confirmed, row), unsaved);
    QCOMPARE(data::repairState().fix_lion_ask, askAfter);
    for (const qint64 s : {qint64(0), qint64(3), kUser, kMaxSlot})
        QCOMPARE(at(s).fullscreen, fullscreenAfter);
    // Built-in entries and user's games are changed together, so both files have to be marked.
    // After Cancel neither may be.
    QCOMPARE(!App.GamesHasBeenSaved, unsaved);
    QCOMPARE(App.NowSaveToolbox, unsaved);
}

// ---- Key mapper ----

void TestFixes::mapperfileName_data()
{
    // The rows fix the order of the decisions. The Vadi variant comes first and ignores version
    // and tag; then versions 65, 70 and 73 give "mapper.txt", even with an SVN tag; then an SVN
    // tag gives "mapper-SVN.map"; what remains gets "mapper-0.", the number and ".map". The number
    // is not split or padded, so 100 becomes "mapper-0.100.map".
    QTest::addColumn<QString>("variant");
    QTest::addColumn<qint64>("vv");
    QTest::addColumn<QString>("buildTag");
    QTest::addColumn<QString>("name");

    QTest::newRow("Vadi") << "Vadi" << qint64(73) << "SVN"
                          << "mapper-SVN-Vadi.map";
    QTest::newRow("vadi in lower case") << "vadi" << qint64(74) << ""
                                        << "mapper-SVN-Vadi.map";
    QTest::newRow("0.73 SVN") << "DOSBox" << qint64(73) << "SVN"
                              << "mapper.txt";
    QTest::newRow("0.65") << "DOSBox" << qint64(65) << ""
                          << "mapper.txt";
    QTest::newRow("0.70") << "DOSBox" << qint64(70) << ""
                          << "mapper.txt";
    QTest::newRow("0.74 SVN") << "DOSBox" << qint64(74) << "SVN"
                              << "mapper-SVN.map";
    QTest::newRow("0.74 svn") << "DOSBox" << qint64(74) << "svn"
                              << "mapper-SVN.map";
    QTest::newRow("0.74 release") << "DOSBox" << qint64(74) << "MB5"
                                  << "mapper-0.74.map";
    QTest::newRow("0.66") << "DOSBox" << qint64(66) << ""
                          << "mapper-0.66.map";
    QTest::newRow("0.69") << "DOSBox" << qint64(69) << ""
                          << "mapper-0.69.map";
    QTest::newRow("version 100") << "Staging" << qint64(100) << "Staging"
                                 << "mapper-0.100.map";
    QTest::newRow("version 0") << "Dbx" << qint64(0) << ""
                               << "mapper-0.0.map";
}

void TestFixes::mapperfileName()
{
    QFETCH(QString, variant);
    QFETCH(qint64, vv);
    QFETCH(QString, buildTag);
    QFETCH(QString, name);
    // The name is returned and also kept in App, where later code can read it; the two must agree.
    QCOMPARE(storeMapperfileName(emulator(variant, vv, buildTag)), name);
    QCOMPARE(App.MapperfileNameStr, name);
}

void TestFixes::mapperFoldersOfTheGames_data()
{
    // The repair does two things to a slot. It brings the captures folder into its stored form,
    // with "~" for the home folder and single slashes, and then makes the key-mapper folder follow
    // it. A slot counts as changed when either of the two differs afterwards, which is why rows
    // with an unchanged captures folder can still expect true.
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("capturesBefore");
    QTest::addColumn<QString>("mapperBefore");
    QTest::addColumn<QString>("capturesAfter");
    QTest::addColumn<QString>("mapperAfter");
    QTest::addColumn<bool>("unsaved");

    // "$HOME" stands for the home folder of the test.
    const QString keen = QStringLiteral("Library/Application Support/PF/Configurations/Keen");
    // clang-format off
    QTest::newRow("inside the home folder") << "ann" << "$HOME/.local/share/mv/Keen" << "" << "~/.local/share/mv/Keen" << "~/.local/share/mv/Keen" << true;
    // The path up to and including the owner's folder becomes "~". The key-mapper folder "/x" has
    // no say: it is replaced by the captures folder. The following rows show that the owner's name
    // is matched without regard to letter case and that the home folder may lie on another volume.
    QTest::newRow("macOS home") << "anna" << "/Users/anna/" + keen << "/x" << "~/" + keen << "~/" + keen << true;
    QTest::newRow("macOS home, owner in other case") << "anna" << "/Users/Anna/Games" << "" << "~/Games" << "~/Games" << true;
    QTest::newRow("slash before the tilde") << "anna" << "/~/Documents/Shots" << "" << "~/Documents/Shots" << "~/Documents/Shots" << true;
    QTest::newRow("home on another volume") << "anna" << "/Volumes/Work/Users/Anna/Shots" << "" << "~/Shots" << "~/Shots" << true;
    QTest::newRow("another volume") << "anna" << "/Volumes/Work/Shots" << "/Volumes/Work/Other" << "/Volumes/Work/Shots" << "/Volumes/Work/Shots" << true;
    QTest::newRow("already in order") << "anna" << "~/" + keen << "~/" + keen << "~/" + keen << "~/" + keen << false;
    QTest::newRow("empty captures folder") << "anna" << "" << "~/Old" << "" << "" << true;
    // "annabel" begins with the owner's name but is another folder. The name has to end at a slash
    // or at the end of the path, otherwise "/Users/annabel/Games" would become a wrong path in the
    // user's own home folder.
    QTest::newRow("longer owner name") << "anna" << "/Users/annabel/Games" << "/Users/annabel/Games" << "/Users/annabel/Games" << "/Users/annabel/Games" << false;
    QTest::newRow("owner's name in a game") << "anna" << "~/Games/Anna Quest" << "" << "~/Games/Anna Quest" << "~/Games/Anna Quest" << true;
    QTest::newRow("home folder itself") << "anna" << "/Users/anna" << "" << "~/" << "~/" << true;
    // Only the slash in front of the leading tilde is dropped. The second "~" is an ordinary
    // folder name and keeps its place.
    QTest::newRow("tilde folder further in") << "anna" << "/~/Games/~/Saves" << "" << "~/Games/~/Saves" << "~/Games/~/Saves" << true;
    QTest::newRow("three slashes") << "anna" << "/a///b" << "" << "/a/b" << "/a/b" << true;
    // When the path ends in a file called "mapper.txt", in any letter case, the key-mapper folder
    // gets the part before it, with the slash: "~/Shots/". The captures folder itself keeps the
    // name, and "oldmapper.txt" is not cut, since the whole file name has to match.
    QTest::newRow("mapper file named") << "anna" << "~/Shots/mapper.txt" << "" << "~/Shots/mapper.txt" << "~/Shots/" << true;
    QTest::newRow("mapper file of another name") << "anna" << "~/Shots/oldmapper.txt" << "" << "~/Shots/oldmapper.txt" << "~/Shots/oldmapper.txt" << true;
    // Without an owner's name no home folder can be recognised in such a path, so it stays in
    // full. The key-mapper folder is still copied from it, hence the change.
    QTest::newRow("no owner known") << "" << "/Users/anna/Games" << "" << "/Users/anna/Games" << "/Users/anna/Games" << true;
    QTest::newRow("mapper file named in capitals") << "anna" << "~/Shots/MAPPER.TXT" << "~/Shots/MAPPER.TXT" << "~/Shots/MAPPER.TXT" << "~/Shots/" << true;
    QTest::newRow("mapper folder behind") << "anna" << "~/Spiele/Ärger" << "" << "~/Spiele/Ärger" << "~/Spiele/Ärger" << true;
    QTest::newRow("in order, beyond ASCII") << "anna" << "~/Spiele/Ärger" << "~/Spiele/Ärger" << "~/Spiele/Ärger" << "~/Spiele/Ärger" << false;
    // clang-format on
}

void TestFixes::mapperFoldersOfTheGames()
{
    QFETCH(QString, owner);
    QFETCH(QString, capturesBefore);
    QFETCH(QString, mapperBefore);
    QFETCH(QString, capturesAfter);
    QFETCH(QString, mapperAfter);
    QFETCH(bool, unsaved);

    // The home folder is known only while the test runs, so the placeholder is filled in here.
    // Only this column uses it; the expected values hold the "~/" form.
    capturesBefore.replace(QLatin1String("$HOME"), QDir::homePath());
    App.Ownername = owner;
    at(kUser).capturesfldr = capturesBefore;
    at(kUser).PathToMapper = mapperBefore;
    QCOMPARE(repairMapperFoldersOfGames(), unsaved);
    QCOMPARE(at(kUser).capturesfldr, capturesAfter);
    QCOMPARE(at(kUser).PathToMapper, mapperAfter);
    QCOMPARE(marked(), unsaved);

    // Repeated at every start, it finds nothing more to do.
    App.GamesHasBeenSaved = true;
    QVERIFY(!repairMapperFoldersOfGames());
}

void TestFixes::mapperFoldersRunTheShortNameStepLast()
{
    // With no games, slot 0 is the only one in use. This lets the test see at the same time that
    // the callback comes late and that slot 14 is out of range.
    App.NumberOfGames = 0;
    at(0).capturesfldr = QStringLiteral("/a//b");
    at(kUser).capturesfldr = QStringLiteral("/c//d");
    QString seen;
    // The callback takes a copy of slot 0's key-mapper folder at the moment it is called. Had it
    // been called before the slots were repaired, the text would not be "/a/b" yet.
    repairMapperFoldersOfGames([&seen] { seen = at(0).PathToMapper.toString(); });
    QCOMPARE(seen, QStringLiteral("/a/b"));
    // Only slot 0 is in use.
    QCOMPARE(at(kUser).capturesfldr, QStringLiteral("/c//d"));
}

void TestFixes::mapperFoldersOfTheToolbox_data()
{
    QTest::addColumn<qint64>("slot");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("capturesAfter");
    QTest::addColumn<bool>("gusAfter");
    QTest::addColumn<qint64>("gusInstalledToAfter");
    QTest::addColumn<bool>("unsaved");

    // A titled built-in entry gets its folder put in order, its gus switch turned off and
    // GusInstalledTo set to 1. An untitled entry and a user's game keep all three values, doubled
    // slash included.
    QTest::newRow("titled Toolbox program") << qint64(3) << "Tool"
                                            << "~/Shots" << false << qint64(1) << true;
    QTest::newRow("untitled included game") << qint64(12) << ""
                                            << "/Users/anna//Shots" << true << qint64(0) << false;
    QTest::newRow("user's game") << kUser << "Doom"
                                 << "/Users/anna//Shots" << true << qint64(0) << false;
}

void TestFixes::mapperFoldersOfTheToolbox()
{
    QFETCH(qint64, slot);
    QFETCH(QString, title);
    QFETCH(QString, capturesAfter);
    QFETCH(bool, gusAfter);
    QFETCH(qint64, gusInstalledToAfter);
    QFETCH(bool, unsaved);

    App.Ownername = QStringLiteral("anna");
    // The other built-in entries are in order already.
    for (qint64 s = 1; s <= 13; ++s) {
        // These two values would be changed in any titled built-in slot. Setting them beforehand
        // leaves the slot under test as the only possible reason for a result of true.
        at(s).GusInstalledTo = 1;
        at(s).gus = false;
    }
    GameSlot &g = at(slot);
    g.GameTitle = title;
    g.capturesfldr = QStringLiteral("/Users/anna//Shots");
    g.gus = true;
    g.GusInstalledTo = 0;
    QCOMPARE(repairMapperFoldersOfToolbox(), unsaved);
    QCOMPARE(g.capturesfldr, capturesAfter);
    // In a repaired slot the key-mapper folder follows the captures folder. In a slot that is
    // passed over it must still be empty, as it was after init().
    QCOMPARE(g.PathToMapper, unsaved ? capturesAfter : QString());
    QCOMPARE(g.gus, gusAfter);
    QCOMPARE(g.GusInstalledTo, gusInstalledToAfter);
    QCOMPARE(App.NowSaveToolbox, unsaved);
    // The repair of built-in entries must not cause the user's games list to be written.
    QVERIFY(App.GamesHasBeenSaved);
}

// ---- Values after loading ----

void TestFixes::driveGeometry_data()
{
    // Index 0 is drive A:, 1 is C:, 3 and 4 are the CD-ROM drives D: and E:. An empty sector size
    // becomes 512, or 2048 on D:, and the other empty values become 63 sectors, 16 heads and 142
    // cylinders. Only a truly empty text counts: "0" and a single blank are kept.
    QTest::addColumn<qint64>("slot");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("unsaved");

    // clang-format off
    QTest::newRow("image bytes per sector, A:") << kUser << "ImgBps[0]" << "" << "512" << true;
    QTest::newRow("folder bytes per sector, C:") << kUser << "FldrBps[1]" << "" << "512" << true;
    QTest::newRow("image bytes per sector, CD-ROM D:") << kUser << "ImgBps[3]" << "" << "2048" << true;
    QTest::newRow("folder bytes per sector, CD-ROM D:") << kUser << "FldrBps[3]" << "" << "2048" << true;
    QTest::newRow("sectors") << kUser << "ImgSectors[2]" << "" << "63" << true;
    QTest::newRow("heads") << kUser << "FldrHeads[0]" << "" << "16" << true;
    QTest::newRow("cylinders") << kUser << "ImgCylinders[1]" << "" << "142" << true;
    QTest::newRow("zero stays") << kUser << "ImgSectors[0]" << "0" << "0" << false;
    QTest::newRow("a blank stays") << kUser << "ImgHeads[0]" << " " << " " << false;
    QTest::newRow("CD-ROM E: is left alone") << kUser << "ImgBps[4]" << "" << "" << false;
    QTest::newRow("spare slot is left alone") << kSpare << "ImgBps[0]" << "" << "" << false;
    // clang-format on
}

void TestFixes::driveGeometry()
{
    QFETCH(qint64, slot);
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, unsaved);

    // Every slot in use holds its scaler and geometry already, except the value under test.
    for (qint64 s = 0; s <= kLastGame; ++s) {
        // The called function repairs empty scalers as well, so each slot needs one here;
        // otherwise the result would be true in each row.
        at(s).Scalertype = QStringLiteral("hq2x");
        for (std::size_t d = 0; d <= 3; ++d) {
            for (const char *name : {"ImgBps", "ImgSectors", "ImgHeads", "ImgCylinders", "FldrBps",
                                     "FldrSectors", "FldrHeads", "FldrCylinders"})
                text(at(s), QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(d)) = "9";
        }
    }
    // Comes after the loop so that it isn't overwritten. The spare slot lies outside the loop and
    // all its geometry is empty, which makes its row a check that the pass stops at the last game.
    text(at(slot), field) = before;
    QCOMPARE(repairEmptyScalersAndDriveGeometry(), unsaved);
    QCOMPARE(text(at(slot), field), after);
    QCOMPARE(marked(), unsaved);
}

void TestFixes::scaler_data()
{
    QTest::addColumn<qint64>("slot");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("unsaved");

    // Only an empty scaler is replaced. A spare slot keeps its empty value, in contrast to the
    // mixer repair, which covers spare slots too.
    QTest::newRow("empty") << kUser << ""
                           << "none" << true;
    QTest::newRow("normal2x") << kUser << "normal2x"
                              << "normal2x" << false;
    QTest::newRow("spare slot") << kSpare << ""
                                << "" << false;
}

void TestFixes::scaler()
{
    QFETCH(qint64, slot);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, unsaved);

    for (qint64 s = 0; s <= kLastGame; ++s) {
        fillScalerAndGeometry(at(s));
        // Replaces the "normal2x" that the helper has just stored. The geometry filled by the
        // helper is what matters here, since the function under test would otherwise repair that
        // too and return true.
        at(s).Scalertype = QStringLiteral("hq2x");
    }
    at(slot).Scalertype = before;
    QCOMPARE(repairEmptyScalersAndDriveGeometry(), unsaved);
    QCOMPARE(at(slot).Scalertype, after);
    QCOMPARE(marked(), unsaved);
}

void TestFixes::cdDriveLetters()
{
    at(kUser).cddrive = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("")};
    at(15).cddrive = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};
    // The three CD-ROM drives of this one slot go back to d, e and f. Slot 15 has other letters
    // and shows that the call is limited to the slot it was given.
    resetCdDriveLetters(kUser);
    QCOMPARE(at(kUser).cddrive[0], QStringLiteral("d"));
    QCOMPARE(at(kUser).cddrive[1], QStringLiteral("e"));
    QCOMPARE(at(kUser).cddrive[2], QStringLiteral("f"));
    QCOMPARE(at(15).cddrive[0], QStringLiteral("x"));
    // The letters are not stored: nothing needs saving.
    QVERIFY(!marked());
    // Slot 55 lies beyond the 51 slots of the array. The call has to return without using such an
    // index; there is no value to compare, so the check is that the test gets past this line.
    resetCdDriveLetters(kMaxSlot + 5);
}

void TestFixes::ramdiskLetter_data()
{
    // A text that starts with a number other than zero is replaced by "R". The number is read from
    // the front: " 5", "0.5" and "3x" count, while "x3" starts with a letter and stays. "0", "00"
    // and an empty text amount to zero and stay as well.
    QTest::addColumn<qint64>("slot");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("unsaved");

    QTest::newRow("number 3") << kUser << "3"
                              << "R" << true;
    QTest::newRow("number 12") << kUser << "12"
                               << "R" << true;
    QTest::newRow("negative number") << kUser << "-1"
                                     << "R" << true;
    QTest::newRow("number after a blank") << kUser << " 5"
                                          << "R" << true;
    QTest::newRow("fraction") << kUser << "0.5"
                              << "R" << true;
    QTest::newRow("number then letters") << kUser << "3x"
                                         << "R" << true;
    QTest::newRow("letters then a number") << kUser << "x3"
                                           << "x3" << false;
    QTest::newRow("S") << kUser << "S"
                       << "S" << false;
    QTest::newRow("R") << kUser << "R"
                       << "R" << false;
    QTest::newRow("zero") << kUser << "0"
                          << "0" << false;
    QTest::newRow("zeros") << kUser << "00"
                           << "00" << false;
    QTest::newRow("empty") << kUser << ""
                           << "" << false;
    // A spare slot is repaired like the others, but since no file holds it, nothing is marked for
    // saving.
    QTest::newRow("spare slot, stored nowhere") << kSpare << "3"
                                                << "R" << false;
}

void TestFixes::ramdiskLetter()
{
    QFETCH(qint64, slot);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, unsaved);

    at(slot).MountRamdiskAsDrive = before;
    // The rows check this repair through the slot's text and the save mark.
    data::repairRamdiskLetters();
    QCOMPARE(at(slot).MountRamdiskAsDrive, after);
    QCOMPARE(marked(), unsaved);
}

void TestFixes::mixerAndOpl_data()
{
    // Levels above 200 are lowered to 200, the limit itself is allowed, and there is no lower
    // limit: -5 stays. The OPL value "old" becomes "default" in any letter case. The spare slot
    // and the standard profile are repaired without a save mark.
    QTest::addColumn<qint64>("slot");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("unsaved");

    // clang-format off
    QTest::newRow("left 250 on CD audio") << kUser << "MixerLeftCrnt[5]" << "250" << "200" << true;
    QTest::newRow("right 201 on master") << kUser << "MixerRightCrnt[0]" << "201" << "200" << true;
    QTest::newRow("200 stays") << kUser << "MixerLeftCrnt[1]" << "200" << "200" << false;
    QTest::newRow("-5 stays") << kUser << "MixerRightCrnt[4]" << "-5" << "-5" << false;
    QTest::newRow("spare slot") << kSpare << "MixerLeftCrnt[5]" << "250" << "200" << false;
    QTest::newRow("OPL old, standard profile") << qint64(0) << "OplEmu" << "old" << "default" << false;
    QTest::newRow("OPL OLD, user's game") << kUser << "OplEmu" << "OLD" << "default" << true;
    QTest::newRow("OPL fast") << kUser << "OplEmu" << "fast" << "fast" << false;
    // clang-format on
}

void TestFixes::mixerAndOpl()
{
    QFETCH(qint64, slot);
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, unsaved);

    // A level in a neighbouring game. It would change if the repaired value were written to more
    // slots than the one at fault.
    at(15).MixerLeftCrnt[5] = 100;
    const mvtest::SlotMember &member = mvtest::slotMember(field);
    // The table mixes numbers and texts, so the member converts from and to text itself. "250" is
    // stored as the number 250 and read back as "200" after the repair.
    member.setValueText(at(slot), before);
    repairOutOfRangeValues();
    QCOMPARE(member.valueText(at(slot)), after);
    QCOMPARE(marked(), unsaved);
    // The other games keep their own volumes.
    QCOMPARE(at(15).MixerLeftCrnt[5], qint64(100));
}

// ---- Captures folders ----

void TestFixes::capturesFromOlderFolders_data()
{
    // A folder belongs to the older product when "Library/Application Support/" and the product's
    // folder name occur in the path, in any letter case and as whole folder names. What follows is
    // dropped, and the result is the Configurations folder, a slash and the short name. With an
    // empty short name the slash remains at the end.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("unsaved");

    // "$CONF" stands for the Configurations folder in the stored "~/" form.
    // clang-format off
    QTest::newRow("older product folder") << "~/Library/Application Support/Morvalinth/Configurations/Keen/Shots" << "Keen" << "$CONF/Keen" << true;
    QTest::newRow("older folder, other case") << "/Users/anna/Library/application support/MORVALINTH/Keen" << "Keen" << "$CONF/Keen" << true;
    QTest::newRow("no short name") << "~/Library/Application Support/Morvalinth/x" << "" << "$CONF/" << true;
    // The folder name only begins like the older one, so the path is not taken for it and stays.
    // The "elsewhere" row does the same for a matching name outside Application Support.
    QTest::newRow("longer folder name") << "~/Library/Application Support/MorvalinthExtra/Keen" << "Keen" << "~/Library/Application Support/MorvalinthExtra/Keen" << false;
    QTest::newRow("current folder") << "$CONF/Keen" << "Keen" << "$CONF/Keen" << false;
    QTest::newRow("elsewhere") << "~/Documents/Morvalinth/Keen" << "Keen" << "~/Documents/Morvalinth/Keen" << false;
    QTest::newRow("empty") << "" << "Keen" << "" << false;
    // The long s folds to "s" as QString compares without letter case.
    QTest::newRow("older folder, long s") << "~/Library/Application ſupport/Morvalinth/Keen" << "Keen" << "$CONF/Keen" << true;
    // clang-format on
}

void TestFixes::capturesFromOlderFolders()
{
    QFETCH(QString, before);
    QFETCH(QString, shortName);
    QFETCH(QString, after);
    QFETCH(bool, unsaved);

    // The setting in App holds the full path, while slots hold the "~/" form. Both are needed
    // here: the repair builds the new folder from the full one and must store the short one.
    const QString configurations = QDir::homePath() + "/.local/share/mv/Configurations";
    const QString stored = QStringLiteral("~/.local/share/mv/Configurations");
    App.PathToConfigurations = configurations;
    App.Ownername = QStringLiteral("anna");
    before.replace(QLatin1String("$CONF"), stored);
    after.replace(QLatin1String("$CONF"), stored);
    at(kUser).capturesfldr = before;
    // Both folders start out equal, so in rows without an older folder there is nothing to bring
    // in line, and the result must be false.
    at(kUser).PathToMapper = before;
    at(kUser).ProfilShortname = shortName;

    // Both steps that a caller can pass are left empty here, and the move has to work without
    // them.
    QCOMPARE(moveCapturesFoldersToProfiles({}, {}), unsaved);
    QCOMPARE(at(kUser).capturesfldr, after);
    QCOMPARE(at(kUser).PathToMapper, after);
    QCOMPARE(marked(), unsaved);
}

void TestFixes::capturesRepairSavesTheGamesListOnce_data()
{
    // The list is saved once, and only when it is marked as changed, when there are games, and
    // when App.DontSaveGames is off. Each of the last three rows fails one of these conditions.
    QTest::addColumn<qint64>("numberOfGames");
    QTest::addColumn<bool>("dontSaveGames");
    QTest::addColumn<bool>("listChanged");
    QTest::addColumn<int>("saves");

    QTest::newRow("games repaired") << kLastGame << false << true << 1;
    QTest::newRow("nothing to repair") << kLastGame << false << false << 0;
    QTest::newRow("newer list refused") << kLastGame << true << true << 0;
    QTest::newRow("no games") << qint64(0) << false << true << 0;
}

void TestFixes::capturesRepairSavesTheGamesListOnce()
{
    QFETCH(qint64, numberOfGames);
    QFETCH(bool, dontSaveGames);
    QFETCH(bool, listChanged);
    QFETCH(int, saves);

    App.NumberOfGames = numberOfGames;
    App.DontSaveGames = dontSaveGames;
    // No folder in this library needs a move, so the flag stands in for a change made by an
    // earlier repair. The save has to be decided by the flag and not just by what this call
    // repaired itself.
    App.GamesHasBeenSaved = !listChanged;
    QStringList order;
    // Both steps write into the same list, which records how often each was called and in which
    // order.
    moveCapturesFoldersToProfiles([&order] { order << "short names"; },
                                  [&order] { order << "save"; });
    QCOMPARE(order.count("save"), saves);
    // The short names have to be ready before anything is saved. This entry must be there even in
    // the rows without a save.
    QCOMPARE(order.first(), QStringLiteral("short names"));
}

void TestFixes::capturesCutAfterProfileFolder_data()
{
    // A path in a profile folder is cut right after the folder that bears the game's short name,
    // and the key-mapper folder then follows. Runs of slashes are reduced in any case. Rows with
    // "m" as the key-mapper folder show when it is left alone: no cut was possible, so it keeps
    // its own value.
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("mapperBefore");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("mapperAfter");
    QTest::addColumn<bool>("unsaved");

    const QString pf = QStringLiteral("~/Library/Application Support/PF/Configurations");
    // "$DATA" stands for the program's data folder (App.PathToAppSupport).
    // clang-format off
    QTest::newRow("trailing slash") << "Keen" << pf + "/Keen/" << "" << pf + "/Keen" << pf + "/Keen" << true;
    QTest::newRow("subfolder") << "Keen" << pf + "/Keen/Shots" << "" << pf + "/Keen" << pf + "/Keen" << true;
    QTest::newRow("doubled slash after the tilde") << "Keen" << "~//Library/Application Support/PF/Configurations/Keen/" << "" << pf + "/Keen" << pf + "/Keen" << true;
    QTest::newRow("doubled slash before the name") << "Keen" << pf + "//Keen/" << "" << pf + "/Keen" << pf + "/Keen" << true;
    QTest::newRow("other letter case") << "Keen" << "~/library/application support/PF/configurations/KEEN/x" << "" << "~/library/application support/PF/configurations/KEEN" << "~/library/application support/PF/configurations/KEEN" << true;
    QTest::newRow("already cut") << "Keen" << pf + "/Keen" << pf + "/Keen" << pf + "/Keen" << pf + "/Keen" << false;
    // The doubled slash is removed, which is a change worth saving, but the path is not in a
    // profile folder. The key-mapper folder therefore stays at "m" even though the captures folder
    // has changed.
    QTest::newRow("outside Application Support") << "Keen" << "~//Documents/DOS Shots" << "m" << "~/Documents/DOS Shots" << "m" << true;
    QTest::newRow("nothing to do") << "Keen" << "~/Documents/DOS Shots" << "m" << "~/Documents/DOS Shots" << "m" << false;
    // The short name must be looked for right behind Configurations. A search from the start of
    // the path would find "Library" there and cut the path to "~/Library".
    QTest::newRow("short name also an earlier folder") << "Library" << pf + "/Keen/Shots" << "m" << pf + "/Keen/Shots" << "m" << false;
    // "Con" is also the beginning of "Configurations". The name has to match a whole folder, so
    // the cut comes after "/Con" and not in the middle of the longer word.
    QTest::newRow("short name inside a folder name") << "Con" << pf + "/Con/Shots" << "m" << pf + "/Con" << pf + "/Con" << true;
    QTest::newRow("no short name") << "" << pf + "/Keen/Shots" << "m" << pf + "/Keen/Shots" << "m" << false;
    // A folder called Configurations is not enough: it has to lie in Application Support or, as
    // the next row shows, in the program's own data folder.
    QTest::newRow("profile folder name elsewhere") << "Keen" << "~/Games/Configurations/Keen/Shots" << "m" << "~/Games/Configurations/Keen/Shots" << "m" << false;
    QTest::newRow("program's data folder") << "Keen" << "$DATA/Configurations/Keen/Shots" << "" << "$DATA/Configurations/Keen" << "$DATA/Configurations/Keen" << true;
    QTest::newRow("empty") << "Keen" << "" << "m" << "" << "m" << false;
    QTest::newRow("long s in the folder name") << "Keen" << "~/Library/Application Support/PF/Configurationſ/Keen/x" << "" << "~/Library/Application Support/PF/Configurationſ/Keen" << "~/Library/Application Support/PF/Configurationſ/Keen" << true;
    // clang-format on
}

void TestFixes::capturesCutAfterProfileFolder()
{
    QFETCH(QString, shortName);
    QFETCH(QString, before);
    QFETCH(QString, mapperBefore);
    QFETCH(QString, after);
    QFETCH(QString, mapperAfter);
    QFETCH(bool, unsaved);

    const QString data = QDir::homePath() + "/.local/share/org.morvalinth.morvalinth";
    App.PathToAppSupport = data;
    // The placeholder is replaced by the same text that App holds, so the match can be made on the
    // full path. The key-mapper value before the repair never contains it and is left out.
    for (QString *value : {&before, &after, &mapperAfter})
        value->replace(QLatin1String("$DATA"), data);
    at(kUser).ProfilShortname = shortName;
    at(kUser).capturesfldr = before;
    at(kUser).PathToMapper = mapperBefore;

    QCOMPARE(repairOutOfRangeValuesAndCapturesFolders(), unsaved);
    QCOMPARE(at(kUser).capturesfldr, after);
    QCOMPARE(at(kUser).PathToMapper, mapperAfter);
    QCOMPARE(marked(), unsaved);
    App.GamesHasBeenSaved = true;
    QVERIFY(!repairOutOfRangeValuesAndCapturesFolders());
}

// ---- Program settings ----

void TestFixes::languageFile_data()
{
    // A file counts as found only when the switch is on and the path leads to a readable plain
    // file. Then the stored path is cleaned of doubled slashes, keeping its "~/" or full form, and
    // the full path is returned. In the other cases the stored path stays exactly as it was and
    // the full path is empty.
    QTest::addColumn<bool>("use");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("kind"); // what lies at the path: "file", "folder", "unreadable", ""
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("storedAfter");
    QTest::addColumn<QString>("full");

    // "$HOME" stands for the home folder of the test.
    // clang-format off
    QTest::newRow("switched off") << false << "~/lang//german.lng" << "file" << false << "~/lang//german.lng" << "";
    QTest::newRow("no path") << true << "" << "" << false << "" << "";
    QTest::newRow("home-relative") << true << "~/lang//german.lng" << "file" << true << "~/lang/german.lng" << "$HOME/lang/german.lng";
    QTest::newRow("full path") << true << "$HOME/lang/german.lng" << "file" << true << "$HOME/lang/german.lng" << "$HOME/lang/german.lng";
    QTest::newRow("missing") << true << "~/lang//german.lng" << "" << false << "~/lang//german.lng" << "";
    QTest::newRow("a folder") << true << "~/lang/german.lng" << "folder" << false << "~/lang/german.lng" << "";
    QTest::newRow("unreadable") << true << "~/lang/german.lng" << "unreadable" << false << "~/lang/german.lng" << "";
    // Files that cannot be read by anyone, the super user included.
    QTest::newRow("link to nothing") << true << "~/lang/german.lng" << "dangling" << false << "~/lang/german.lng" << "";
    // Here german.lng is created as a plain file and the stored path treats it as a folder, so
    // nothing can exist below it, whoever runs the test.
    QTest::newRow("under a plain file") << true << "~/lang/german.lng/de.lng" << "file" << false << "~/lang/german.lng/de.lng" << "";
    // clang-format on
}

void TestFixes::languageFile()
{
    QFETCH(bool, use);
    QFETCH(QString, stored);
    QFETCH(QString, kind);
    QFETCH(bool, exists);
    QFETCH(QString, storedAfter);
    QFETCH(QString, full);

    // The super user can read a file whatever its permissions are, so a file without read
    // permission would count as found and the row would fail for no good reason.
    if (kind == QLatin1String("unreadable") && geteuid() == 0)
        QSKIP("every file is readable for root");
    const QString home = QDir::homePath();
    for (QString *value : {&stored, &storedAfter, &full})
        value->replace(QLatin1String("$HOME"), home);
    const QString path = home + "/lang/german.lng";
    // Removed at the start as well as at the end: a failed comparison leaves the method at once,
    // and the files of that row would then still be there for the next one.
    QDir(home + "/lang").removeRecursively();
    QDir().mkpath(home + "/lang");
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("dangling")) {
        // The target is never created, so the link exists but leads nowhere.
        QVERIFY(QFile::link(home + "/lang/gone.lng", path));
    } else if (!kind.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("lang\n");
        file.close();
        if (kind == QLatin1String("unreadable"))
            QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
    }

    App.UseLanguageFile = use;
    App.PathToLang = stored;
    const core::LanguageFile result = core::findLanguageFile();
    QCOMPARE(result.langexists, exists);
    QCOMPARE(result.fullPath, full);
    QCOMPARE(App.PathToLang, storedAfter);
    QDir(home + "/lang").removeRecursively();
}

void TestFixes::falseLeftInStandardProfile_data()
{
    // Only the bare word is a leftover, in either letter case. A folder whose name contains it, or
    // a path that ends in it, is real and has to stay.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    QTest::newRow("False") << "False"
                           << "";
    QTest::newRow("false") << "false"
                           << "";
    QTest::newRow("folder named false.dir") << "false.dir"
                                            << "false.dir";
    QTest::newRow("folder named false") << "~/Games/false"
                                        << "~/Games/false";
}

void TestFixes::falseLeftInStandardProfile()
{
    QFETCH(QString, before);
    QFETCH(QString, after);

    // The path is passed by reference and cleared together with the stored ones, so the caller
    // doesn't go on with the word "false" as a folder.
    QString opened = before;
    GameSlot &standard = at(0);
    standard.PathToGameFldr = before;
    standard.GameParamsText[0] = before;
    // The second parameter and the user's game get the same text as controls: the repair covers
    // the game folder and first parameter of the standard profile, and these two must come out
    // unchanged.
    standard.GameParamsText[1] = before;
    at(kUser).PathToGameFldr = before;
    QCOMPARE(clearFalsePaths(opened), after != before);
    QCOMPARE(opened, after);
    QCOMPARE(standard.PathToGameFldr, after);
    QCOMPARE(standard.GameParamsText[0], after);
    QCOMPARE(standard.GameParamsText[1], before);
    QCOMPARE(at(kUser).PathToGameFldr, before);
    // The standard profile is written at every quit; the games list needs no save for it.
    QVERIFY(!marked());
}

void TestFixes::programLocation()
{
    // The function has two results that must agree: the folder it returns and the one it keeps in
    // App for later use.
    QCOMPARE(recordProgramFolder(), QCoreApplication::applicationDirPath());
    QCOMPARE(App.PathToMorvalinth, QCoreApplication::applicationDirPath());
}

void TestFixes::variantName_data()
{
    // An emulator that has a path but no name becomes "DOSBox". Without a path there is no
    // emulator to name, and a name that was given is never replaced.
    QTest::addColumn<QString>("dosboxPath");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    QTest::newRow("path without a name") << "/usr/bin/dosbox"
                                         << ""
                                         << "DOSBox";
    QTest::newRow("no path") << ""
                             << ""
                             << "";
    QTest::newRow("a name given") << "/usr/bin/dosbox"
                                  << "Staging"
                                  << "Staging";
}

void TestFixes::variantName()
{
    QFETCH(QString, dosboxPath);
    QFETCH(QString, before);
    QFETCH(QString, after);

    App.PathToDosbox = dosboxPath;
    // The name is kept as a parsed value, so the test turns the text into one here and back into
    // text for the comparison. An empty text stands for no name in both directions.
    App.CurrentDOSbName = core::parseVariant(before);
    QCOMPARE(repairEmulatorVariant(), before != after);
    QCOMPARE(core::variantName(App.CurrentDOSbName), after);
}

// ---- Drives and disk images ----

void TestFixes::cdDrives_data()
{
    // Image settings and folder settings are judged separately. Without an image path the image
    // kind, count and list are cleared; without a folder path the label, CD number and low-level
    // switch are. The mount kind goes back to 0 only when both paths are empty, so "folder only"
    // keeps its 1.
    QTest::addColumn<int>("drive");
    QTest::addColumn<QString>("imagePath");
    QTest::addColumn<QString>("folderPath");
    QTest::addColumn<qint64>("mountKind");
    QTest::addColumn<bool>("imagesKept");
    QTest::addColumn<bool>("folderOptionsKept");
    QTest::addColumn<qint64>("mountKindAfter");
    QTest::addColumn<bool>("unsaved");

    // clang-format off
    QTest::newRow("neither image nor folder") << 4 << "" << "" << qint64(2) << false << false << qint64(0) << true;
    QTest::newRow("folder only") << 3 << "" << "~/CD" << qint64(1) << false << true << qint64(1) << true;
    QTest::newRow("image only") << 5 << "~/Images" << "" << qint64(2) << true << false << qint64(2) << true;
    QTest::newRow("both") << 3 << "~/Images" << "~/CD" << qint64(2) << true << true << qint64(2) << false;
    // clang-format on
}

void TestFixes::cdDrives()
{
    QFETCH(int, drive);
    QFETCH(QString, imagePath);
    QFETCH(QString, folderPath);
    QFETCH(qint64, mountKind);
    QFETCH(bool, imagesKept);
    QFETCH(bool, folderOptionsKept);
    QFETCH(qint64, mountKindAfter);
    QFETCH(bool, unsaved);

    const std::size_t d = static_cast<std::size_t>(drive);
    // Arrays that exist for CD-ROM drives only start at 0, while the general drive arrays count
    // from A:. Drive 3 is therefore index 0 and drive 5 index 2.
    const std::size_t cd = d - 3;
    // The other CD-ROM drives are in order.
    for (std::size_t other = 3; other < 6; ++other) {
        at(kUser).ImgMntPathname[other] = QStringLiteral("~/Other");
        at(kUser).Drivepathes[other] = QStringLiteral("~/Other");
    }
    GameSlot &g = at(kUser);
    g.ImgMntPathname[d] = imagePath;
    g.Drivepathes[d] = folderPath;
    g.DrivesMntType[d] = mountKind;
    g.ImgMntType[d] = QStringLiteral("file");
    g.ImgMntCount[d] = 2;
    // Two images are stored and the second is compared later, so a repair that emptied only the
    // first entry would be noticed.
    g.ImgMntCD[cd] = {QStringLiteral("a.iso"), QStringLiteral("b.iso")};
    g.Drivelabels[d] = QStringLiteral("GAMECD");
    g.UsecdNmbr[cd] = 1;
    g.cdlowlevel[cd] = true;

    QCOMPARE(repairCdDrives(), unsaved);
    QCOMPARE(g.ImgMntType[d], imagesKept ? QStringLiteral("file") : QString());
    QCOMPARE(g.ImgMntCount[d], imagesKept ? qint64(2) : qint64(0));
    QCOMPARE(g.ImgMntCD[cd][1], imagesKept ? QStringLiteral("b.iso") : QString());
    QCOMPARE(g.Drivelabels[d], folderOptionsKept ? QStringLiteral("GAMECD") : QString());
    QCOMPARE(g.UsecdNmbr[cd], folderOptionsKept ? qint64(1) : qint64(0));
    QCOMPARE(g.cdlowlevel[cd], folderOptionsKept);
    QCOMPARE(g.DrivesMntType[d], mountKindAfter);
    QCOMPARE(marked(), unsaved);
}

void TestFixes::cdRepairLeavesOtherDrives()
{
    // Each CD-ROM drive gets both paths, which leaves the repair nothing to do there. A result of
    // true could then only come from the drives below 3.
    for (qint64 s = 0; s <= kLastGame; ++s) {
        for (std::size_t d = 3; d < 6; ++d) {
            at(s).ImgMntPathname[d] = QStringLiteral("~/Images");
            at(s).Drivepathes[d] = QStringLiteral("~/CD");
        }
    }
    GameSlot &g = at(kUser);
    for (std::size_t d = 0; d < 3; ++d) {
        // Drives 0 to 2 have settings but no paths. On a CD-ROM drive that combination would be
        // cleared, so they show that the pass keeps to drives 3 to 5.
        g.ImgMntType[d] = QStringLiteral("file");
        g.Drivelabels[d] = QStringLiteral("LABEL");
        g.DrivesMntType[d] = 2;
    }
    QVERIFY(!repairCdDrives());
    for (std::size_t d = 0; d < 3; ++d) {
        QCOMPARE(g.ImgMntType[d], QStringLiteral("file"));
        QCOMPARE(g.Drivelabels[d], QStringLiteral("LABEL"));
        QCOMPARE(g.DrivesMntType[d], qint64(2));
    }
}

void TestFixes::imagesOffDriveC_data()
{
    // The returned flag, the save mark and the message don't go together in each case. For the
    // spare slot an image is removed and the user is told, but as no file holds the slot, nothing
    // is marked.
    QTest::addColumn<QList<qint64>>("slotsWithImage");
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<int>("messages");

    QTest::newRow("two games") << QList<qint64> {kUser, 15} << true << 1;
    QTest::newRow("spare slot") << QList<qint64> {kSpare} << false << 1;
    QTest::newRow("none") << QList<qint64> {} << false << 0;
}

void TestFixes::imagesOffDriveC()
{
    QFETCH(QList<qint64>, slotsWithImage);
    QFETCH(bool, unsaved);
    QFETCH(int, messages);

    mvtest::RecordingSink sink;
    for (const qint64 s : slotsWithImage) {
        // Kind 2 on drive 1 is the case to repair. Only the kind goes back to 0; the image path
        // stays stored, so the choice of the user isn't lost.
        at(s).DrivesMntType[1] = 2;
        at(s).ImgMntPathname[1] = QStringLiteral("~/hd.img");
    }
    // Another kind on the same drive, as a control: it has to survive the pass.
    at(16).DrivesMntType[1] = 1;
    QCOMPARE(removeImagesFromDriveC(), !slotsWithImage.isEmpty());
    for (const qint64 s : slotsWithImage) {
        QCOMPARE(at(s).DrivesMntType[1], qint64(0));
        QCOMPARE(at(s).ImgMntPathname[1], QStringLiteral("~/hd.img"));
    }
    QCOMPARE(at(16).DrivesMntType[1], qint64(1));
    QCOMPARE(marked(), unsaved);
    // Two games with an image lead to one message, not to one for each game.
    QCOMPARE(sink.messages.size(), messages);
    if (messages)
        QCOMPARE(sink.messages.first(), RmvimageFromCMsgText());

    // Saved once, the message does not come back at the next start.
    QVERIFY(!removeImagesFromDriveC());
    QCOMPARE(sink.messages.size(), messages);
}

void TestFixes::mountNumber_data()
{
    // The value is limited to 0 to 3: -1 becomes 0 and 7 becomes 3, while the two limits
    // themselves are in range and cause no save.
    QTest::addColumn<qint64>("before");
    QTest::addColumn<qint64>("after");
    QTest::addColumn<bool>("unsaved");

    QTest::newRow("-1") << qint64(-1) << qint64(0) << true;
    QTest::newRow("7") << qint64(7) << qint64(3) << true;
    QTest::newRow("0") << qint64(0) << qint64(0) << false;
    QTest::newRow("3") << qint64(3) << qint64(3) << false;
}

void TestFixes::mountNumber()
{
    QFETCH(qint64, before);
    QFETCH(qint64, after);
    QFETCH(bool, unsaved);

    at(kUser).Mntnumber = before;
    QCOMPARE(limitDriveCParentLevels(), unsaved);
    QCOMPARE(at(kUser).Mntnumber, after);
    QCOMPARE(marked(), unsaved);
}

// ---- Machine, shader, CPU: stored values stay, the written ones suit the emulator ----

void TestFixes::machineType_data()
{
    // The PC-98 and Amstrad names are written only for DOSBox-X, which is recognised by its
    // variant or by its build tag. For other emulators they become "svga_s3", and so does a name
    // that isn't known at all, such as "pc98x". Names the emulator knows, "cga" and "pcjr" here,
    // pass unchanged.
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("buildTag");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("written");

    QTest::newRow("PC-98 on DOSBox") << "DOSBox"
                                     << "MB5"
                                     << "pc98"
                                     << "svga_s3";
    QTest::newRow("PC-98 in capitals") << "DOSBox"
                                       << ""
                                       << "PC98"
                                       << "svga_s3";
    QTest::newRow("pc9801") << "Staging"
                            << "Staging"
                            << "pc9801"
                            << "svga_s3";
    QTest::newRow("pc9821") << "DOSBox"
                            << ""
                            << "pc9821"
                            << "svga_s3";
    QTest::newRow("Amstrad") << "Boxer"
                             << ""
                             << "amstrad"
                             << "svga_s3";
    QTest::newRow("CGA") << "DOSBox"
                         << ""
                         << "cga"
                         << "cga";
    QTest::newRow("PCjr") << "DOSBox"
                          << ""
                          << "pcjr"
                          << "pcjr";
    QTest::newRow("a name the emulator does not know") << "DOSBox"
                                                       << ""
                                                       << "pc98x"
                                                       << "svga_s3";
    QTest::newRow("DOSBox-X before its version is read") << "DbxApp"
                                                         << ""
                                                         << "pc98"
                                                         << "pc98";
    QTest::newRow("DOSBox-X executable") << "DbxExec"
                                         << ""
                                         << "amstrad"
                                         << "amstrad";
    QTest::newRow("DOSBox-X by its build tag") << "DOSBox"
                                               << "DBox-X"
                                               << "pc98"
                                               << "pc98";
}

void TestFixes::machineType()
{
    QFETCH(QString, variant);
    QFETCH(QString, buildTag);
    QFETCH(QString, stored);
    QFETCH(QString, written);
    QCOMPARE(core::offeredMachineType(emulator(variant, 74, buildTag), stored), written);
}

void TestFixes::shader_data()
{
    // A Staging from 2024 gets "crt-auto" in place of older shader names such as "sharp", and 2006
    // or an unknown year is treated the same way. From 2007 to 2023 the rows keep the old names.
    // In the other direction, names beginning with "crt-auto", in any letter case, become "none"
    // on builds that lack them, as does an empty value.
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("written");

    QTest::newRow("Staging 2024") << "Staging"
                                  << "2024"
                                  << "sharp"
                                  << "crt-auto";
    QTest::newRow("Staging 2006") << "Staging"
                                  << "2006"
                                  << "tv3x"
                                  << "crt-auto";
    QTest::newRow("Staging, year unknown") << "Staging"
                                           << ""
                                           << "advmame2x"
                                           << "crt-auto";
    QTest::newRow("Staging 2007") << "Staging"
                                  << "2007"
                                  << "sharp"
                                  << "sharp";
    QTest::newRow("Staging 2023") << "Staging"
                                  << "2023"
                                  << "sharp"
                                  << "sharp";
    QTest::newRow("DOSBox 2024") << "DOSBox"
                                 << "2024"
                                 << "sharp"
                                 << "sharp";
    QTest::newRow("other shader") << "Staging"
                                  << "2024"
                                  << "crt/aperture"
                                  << "crt/aperture";
    QTest::newRow("empty") << "DOSBox"
                           << "2019"
                           << ""
                           << "none";
    // A newer Staging's shader, kept from its render sheet, is no file of the older builds.
    QTest::newRow("crt-auto on Staging 2023") << "Staging"
                                              << "2023"
                                              << "crt-auto"
                                              << "none";
    QTest::newRow("crt-auto-arcade on DOSBox 2024") << "DOSBox"
                                                    << "2024"
                                                    << "CRT-Auto-Arcade"
                                                    << "none";
    QTest::newRow("crt-auto on Staging 2024") << "Staging"
                                              << "2024"
                                              << "crt-auto-machine"
                                              << "crt-auto-machine";
}

void TestFixes::shader()
{
    QFETCH(QString, variant);
    QFETCH(QString, year);
    QFETCH(QString, stored);
    QFETCH(QString, written);
    QCOMPARE(glShaderFor(stored, emulator(variant, 74, {}, year)), written);
}

void TestFixes::shaderFilledAfterLoading()
{
    at(kUser).GLShader = QStringLiteral("sharp");
    // The standard profile had no shader and gets "none"; slot 14 keeps its own, and the spare
    // slot stays empty. The result is true although nothing is marked for saving, so the two must
    // not be treated as the same thing.
    QVERIFY(repairEmptyShaders());
    QCOMPARE(at(0).GLShader, QStringLiteral("none"));
    QCOMPARE(at(kUser).GLShader, QStringLiteral("sharp"));
    QCOMPARE(at(kSpare).GLShader, QString());
    // Shaders are not stored in any file.
    QVERIFY(!marked());
}

void TestFixes::cpuCore_data()
{
    // Only "full" is replaced, by "normal" and in any letter case. The other core names pass
    // through unchanged.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("unsaved");

    QTest::newRow("full") << "full"
                          << "normal" << true;
    QTest::newRow("FULL") << "FULL"
                          << "normal" << true;
    QTest::newRow("dynamic") << "dynamic"
                             << "dynamic" << false;
    QTest::newRow("auto") << "auto"
                          << "auto" << false;
    QTest::newRow("simple") << "simple"
                            << "simple" << false;
}

void TestFixes::cpuCore()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, unsaved);

    at(kUser).CpuCore = before;
    // This repair takes the range of slots from the caller instead of reading it from App, so the
    // test passes the slots in use.
    QCOMPARE(data::repairCpuCore(0, App.NumberOfGames), unsaved);
    QCOMPARE(at(kUser).CpuCore, after);
    QCOMPARE(marked(), unsaved);
}

// ---- Sound and MIDI ----

void TestFixes::midi_data()
{
    // A configuration that is one of four bare words is cleared, while "uart 1" and "128:0" carry
    // more and stay. Device names lose their blank and capitals: "Core MIDI" becomes "coremidi".
    // "none" is a valid device but not a valid configuration, so the same word is treated
    // differently in the two fields.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("unsaved");

    // clang-format off
    QTest::newRow("config coreaudio") << "MidiConfig" << "CoreAudio" << "" << true;
    QTest::newRow("config uart") << "MidiConfig" << "uart" << "" << true;
    QTest::newRow("config intelligent") << "MidiConfig" << "intelligent" << "" << true;
    QTest::newRow("config none") << "MidiConfig" << "none" << "" << true;
    QTest::newRow("config of a device") << "MidiConfig" << "128:0" << "128:0" << false;
    QTest::newRow("config uart with more") << "MidiConfig" << "uart 1" << "uart 1" << false;
    QTest::newRow("device Core MIDI") << "MidiDevice" << "Core MIDI" << "coremidi" << true;
    QTest::newRow("device core audio") << "MidiDevice" << "core audio" << "coreaudio" << true;
    QTest::newRow("device coremidi") << "MidiDevice" << "coremidi" << "coremidi" << false;
    QTest::newRow("device none") << "MidiDevice" << "none" << "none" << false;
    // clang-format on
}

void TestFixes::midi()
{
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, unsaved);

    text(at(kUser), field) = before;
    QCOMPARE(repairMidiValues(), unsaved);
    QCOMPARE(text(at(kUser), field), after);
    QCOMPARE(marked(), unsaved);
}

void TestFixes::pcSpeaker_data()
{
    // Two sets of words are in use. A Staging from 2024 or of unknown year takes words, so "true"
    // becomes "discrete" and "false" becomes "off", and words it knows pass unchanged. Other
    // emulators and Staging 2023 take true or false: "impulse" and "discrete" turn into "true",
    // "off", "none" and an empty value into "false".
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("written");

    QTest::newRow("DOSBox, impulse") << "DOSBox"
                                     << "2019"
                                     << "impulse"
                                     << "true";
    QTest::newRow("DOSBox, discrete") << "DOSBox"
                                      << "2019"
                                      << "discrete"
                                      << "true";
    QTest::newRow("DOSBox, off") << "DOSBox"
                                 << "2019"
                                 << "off"
                                 << "false";
    QTest::newRow("DOSBox, none") << "DOSBox"
                                  << "2019"
                                  << "none"
                                  << "false";
    QTest::newRow("DOSBox, TRUE") << "DOSBox"
                                  << "2019"
                                  << "TRUE"
                                  << "true";
    QTest::newRow("DOSBox, empty") << "DOSBox"
                                   << "2019"
                                   << ""
                                   << "false";
    QTest::newRow("Staging 2024, true") << "Staging"
                                        << "2024"
                                        << "true"
                                        << "discrete";
    QTest::newRow("Staging 2024, false") << "Staging"
                                         << "2024"
                                         << "false"
                                         << "off";
    QTest::newRow("Staging 2024, impulse") << "Staging"
                                           << "2024"
                                           << "impulse"
                                           << "impulse";
    QTest::newRow("Staging 2024, none") << "Staging"
                                        << "2024"
                                        << "none"
                                        << "none";
    QTest::newRow("Staging 2023, discrete") << "Staging"
                                            << "2023"
                                            << "discrete"
                                            << "true";
    QTest::newRow("Staging, year unknown") << "Staging"
                                           << ""
                                           << "true"
                                           << "discrete";
}

void TestFixes::pcSpeaker()
{
    QFETCH(QString, variant);
    QFETCH(QString, year);
    QFETCH(QString, stored);
    QFETCH(QString, written);
    QCOMPARE(pcSpeakerFor(stored, emulator(variant, 74, {}, year)), written);
}

// ---- Keyboard and mouse ----

void TestFixes::keyboardMode_data()
{
    // Only the value 3 is replaced, and by what depends on the version: 0 up to version 72, 1 from
    // 73 on. The rows with 72 and 73 hold the border. A value of 2 stays, and so does a 3 in a
    // spare slot.
    QTest::addColumn<qint64>("vv");
    QTest::addColumn<qint64>("slot");
    QTest::addColumn<qint64>("before");
    QTest::addColumn<qint64>("after");
    QTest::addColumn<bool>("unsaved");

    QTest::newRow("0.72: automatic") << qint64(72) << kUser << qint64(3) << qint64(0) << true;
    QTest::newRow("0.65: automatic") << qint64(65) << kUser << qint64(3) << qint64(0) << true;
    QTest::newRow("0.73: no layout") << qint64(73) << kUser << qint64(3) << qint64(1) << true;
    QTest::newRow("0.74: no layout") << qint64(74) << kUser << qint64(3) << qint64(1) << true;
    QTest::newRow("layout list") << qint64(74) << kUser << qint64(2) << qint64(2) << false;
    QTest::newRow("spare slot") << qint64(74) << kSpare << qint64(3) << qint64(3) << false;
}

void TestFixes::keyboardMode()
{
    QFETCH(qint64, vv);
    QFETCH(qint64, slot);
    QFETCH(qint64, before);
    QFETCH(qint64, after);
    QFETCH(bool, unsaved);

    // Has to exist before the repair runs, so that the message ends up in its list.
    mvtest::RecordingSink sink;
    at(slot).KbdLayoutlistindex = before;
    QCOMPARE(repairKeyboardMode(emulator("DOSBox", vv)), unsaved);
    QCOMPARE(at(slot).KbdLayoutlistindex, after);
    QCOMPARE(marked(), unsaved);
    // The message appears exactly when something was repaired. Comparing the whole list also
    // catches a second or a different message.
    QCOMPARE(sink.messages, unsaved ? QStringList {FixKbdMsgText()} : QStringList {});
}

void TestFixes::keyboardMessageOnceForManyGames()
{
    mvtest::RecordingSink sink;
    // Slots 6 to 15 reach across the border between 13 and 14, so both files have to be marked by
    // the one call. Ten repaired slots still lead to a single message.
    for (qint64 s = 6; s <= 15; ++s)
        at(s).KbdLayoutlistindex = 3;
    QVERIFY(repairKeyboardMode(emulator("DOSBox", 74)));
    QCOMPARE(sink.messages.size(), 1);
    QVERIFY(App.NowSaveToolbox);
    QVERIFY(!App.GamesHasBeenSaved);
    // The slots now hold 1 instead of 3, so the second run finds nothing and the number of
    // messages stays at 1.
    QVERIFY(!repairKeyboardMode(emulator("DOSBox", 74)));
    QCOMPARE(sink.messages.size(), 1);
}

void TestFixes::mouseSensitivity_data()
{
    // Horizontal values never exceed 1000. SVN and sdl2 builds of 2015 and 2018 limit both
    // directions to 1 to 1000; SVN builds of 2020 or of unknown year allow -1000 to 1000. For the
    // rest the horizontal value is kept between 1 and 1000 and the vertical one is not touched, so
    // 1500 and -5 stay there.
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("buildTag");
    QTest::addColumn<QString>("year");
    QTest::addColumn<qint64>("horizontal");
    QTest::addColumn<qint64>("vertical");
    QTest::addColumn<qint64>("writtenHorizontal");
    QTest::addColumn<qint64>("writtenVertical");

    // clang-format off
    QTest::newRow("above 1000, any emulator") << "Boxer" << "" << "2012" << qint64(1500) << qint64(1500) << qint64(1000) << qint64(1500);
    QTest::newRow("SVN 2015, below 1") << "DOSBox" << "SVN" << "2015" << qint64(0) << qint64(-5) << qint64(1) << qint64(1);
    QTest::newRow("sdl2 2018, below 1") << "DOSBox" << "sdl2" << "2018" << qint64(-3) << qint64(0) << qint64(1) << qint64(1);
    QTest::newRow("SVN 2015, vertical above 1000") << "DOSBox" << "SVN" << "2015" << qint64(50) << qint64(1500) << qint64(50) << qint64(1000);
    QTest::newRow("SVN 2020, negative") << "DOSBox" << "SVN" << "2020" << qint64(-5) << qint64(-5) << qint64(-5) << qint64(-5);
    QTest::newRow("SVN 2020, below -1000") << "DOSBox" << "SVN" << "2020" << qint64(-2000) << qint64(-2000) << qint64(-1000) << qint64(-1000);
    QTest::newRow("SVN, year unknown") << "DOSBox" << "svn" << "" << qint64(-5) << qint64(-5) << qint64(-5) << qint64(-5);
    QTest::newRow("Staging") << "Staging" << "Staging" << "2024" << qint64(-5) << qint64(-5) << qint64(1) << qint64(-5);
    QTest::newRow("DOSBox release") << "DOSBox" << "MB5" << "2015" << qint64(-5) << qint64(-5) << qint64(1) << qint64(-5);
    QTest::newRow("inside the range") << "DOSBox" << "" << "2019" << qint64(100) << qint64(50) << qint64(100) << qint64(50);
    // clang-format on
}

void TestFixes::mouseSensitivity()
{
    QFETCH(QString, variant);
    QFETCH(QString, buildTag);
    QFETCH(QString, year);
    QFETCH(qint64, horizontal);
    QFETCH(qint64, vertical);
    QFETCH(qint64, writtenHorizontal);
    QFETCH(qint64, writtenVertical);
    // Both directions are compared as one value, because the limits of one depend on the same
    // emulator facts as those of the other.
    const core::MouseSensitivity written {writtenHorizontal, writtenVertical};
    QCOMPARE(mouseSensitivityFor(horizontal, vertical, emulator(variant, 74, buildTag, year)),
             written);
}

void TestFixes::adaptationsKeepStoredValues()
{
    App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
    GameSlot &g = at(kUser);
    // For a plain DOSBox the functions tested above would write "svga_s3", 1 and "true" in place
    // of this machine, the horizontal -5 and "impulse". Such results are for writing only; the
    // slot itself must keep what was chosen.
    g.machinetype = QStringLiteral("pc98");
    g.MouseSensH = -5;
    g.MouseSensV = 1500;
    g.PCSpeakerStr = QStringLiteral("impulse");
    keepStoredMachineTypes();
    // Switching to DOSBox-X or Staging later finds the user's choices.
    QCOMPARE(g.machinetype, QStringLiteral("pc98"));
    QCOMPARE(g.MouseSensH, qint64(-5));
    QCOMPARE(g.MouseSensV, qint64(1500));
    QCOMPARE(g.PCSpeakerStr, QStringLiteral("impulse"));
    QVERIFY(!marked());
}

// Each pass repairs every slot that needs it, wherever its range of slots begins or ends, and
// marks those kept in a file as one change.
void TestFixes::passesOverABigLibrary_data()
{
    QTest::addColumn<int>("pass");
    QTest::addColumn<QList<qint64>>("broken");
    // Must match the number of games that passesOverABigLibrary() sets. The spare slots there run
    // to 3099, which is where the 99 below comes from.
    constexpr qint64 last = 3000;
    QList<qint64> everywhere;
    // Takes the slots 0, 7, 14 and so on up to 3094. Of these, 2996 is the last one in use and
    // 3003 the first spare one, so a single row has slots on both sides of the last game.
    for (qint64 s = 0; s <= last + 99; s += 7)
        everywhere << s;
    // The table is walked by index, so a new entry gets its rows without any change here.
    for (int pass = 0; pass < int(std::size(kBigLibraryPasses)); ++pass) {
        const auto row = [pass](const char *what, const QList<qint64> &broken) {
            QTest::addRow("%s: %s", kBigLibraryPasses[pass].name, what) << pass << broken;
        };
        row("none", {});
        row("the standard profile", {0});
        row("one game", {511});
        // Neighbours on both sides of multiples of 512. A slot left out, or repaired twice, where
        // one range of slots meets the next would show here.
        row("either side of range ends", {511, 512, 1023, 1024, 1535, 1536, 2047, 2048});
        row("the last game", {last});
        // The first and the last spare slot. Passes that stop at the last game must leave them
        // broken, the others must reach both ends.
        row("spare slots", {last + 1, last + 99});
        row("every seventh slot", everywhere);
    }
}

void TestFixes::passesOverABigLibrary()
{
    QFETCH(int, pass);
    QFETCH(QList<qint64>, broken);
    const BigLibraryPass &p = kBigLibraryPasses[pass];
    App.NumberOfGames = 3000;
    App.MaxNumberOfGames = 3099;
    // The array from init() has only 51 slots. It has to grow before the loop below uses higher
    // ones.
    App.Games.resize(std::size_t(App.MaxNumberOfGames) + 1);
    // Needed by the entries that move captures folders: they build the new path from this setting.
    App.PathToConfigurations = QDir::homePath() + "/.local/share/mv/Configurations";
    for (qint64 s = 0; s <= App.MaxNumberOfGames; ++s) {
        if (s >= 1 && s <= App.NumberOfGames)
            at(s).GameTitle = QStringLiteral("Game %1").arg(s);
        // All slots are put in order first and the broken ones changed after that, so bad() can
        // rely on the fields that good() has filled.
        p.good(at(s));
    }
    for (const qint64 s : broken)
        p.bad(at(s));
    // Taken after the slots were broken. For a slot that the pass doesn't cover, the expected
    // value is thus the broken one, which proves that it was really left alone.
    QList<QString> before;
    for (const GameSlot &g : App.Games)
        before << p.value(g);
    QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);
    QSignalSpy reset(&AppEvents::instance(), &AppEvents::gamesListReset);

    // The last slot that this pass repairs, the end included.
    const qint64 end = p.spareSlotsToo ? App.MaxNumberOfGames : App.NumberOfGames;
    // Two different expectations follow from the broken slots: those the pass must repair, and
    // those in use, for which signals and save marks are expected. For the slots 3001 and 3099 the
    // mixer pass has two in the first list and none in the second: it returns true, yet tells
    // nobody and marks nothing.
    QList<qint64> repaired;
    QList<qint64> kept;
    for (const qint64 s : broken) {
        if (s <= end)
            repaired << s;
        if (s <= App.NumberOfGames)
            kept << s;
    }
    QCOMPARE(p.run(), !repaired.isEmpty());
    for (qint64 s = 0; s <= App.MaxNumberOfGames; ++s) {
        const QString expected = repaired.contains(s) ? p.repaired : before[s];
        // Carries the slot number in its message, since a plain comparison in a loop over 3100
        // slots would not tell where it failed.
        QVERIFY2(p.value(at(s)) == expected, qPrintable(QStringLiteral("slot %1").arg(s)));
    }
    // One changed slot in use is announced by its number, several by a single reset of the list.
    // Functions that make two repairs in a row do this once for each, so the count is taken from
    // the table.
    QCOMPARE(changed.count(), kept.size() == 1 ? p.changes : 0);
    for (const QList<QVariant> &signal : std::as_const(changed))
        QCOMPARE(signal.constFirst().value<qint64>(), kept.constFirst());
    QCOMPARE(reset.count(), kept.size() > 1 ? p.changes : 0);
    // The standard profile alone marks nothing. The other sets of broken slots that reach into the
    // games contain a slot above 13, so the games list is marked. A row with built-in slots only
    // would have to look at App.NowSaveToolbox instead.
    QCOMPARE(App.GamesHasBeenSaved, kept.isEmpty() || kept == QList<qint64> {0});
}

void TestFixes::everyRepairIsDoneInOneRun()
{
    // Older versions left runs of slashes that took several starts to clean.
    App.Ownername = QStringLiteral("anna");
    // Four slashes in a row are the hard case: replacing each pair by one slash once would still
    // leave two. A single call has to reach the final form, and the home folder has to be
    // recognised in front of the run.
    at(kUser).capturesfldr = QStringLiteral("/Users/anna////Games///Shots");
    repairMapperFoldersOfGames();
    QCOMPARE(at(kUser).capturesfldr, QStringLiteral("~/Games/Shots"));
    QCOMPARE(at(kUser).PathToMapper, QStringLiteral("~/Games/Shots"));
}

void TestFixes::startupSteps_data()
{
    // The number is what the routine must leave in the progress counter. Routines are given by
    // name and looked up in startupSteps(), so a new row also needs an entry in the table there.
    QTest::addColumn<QString>("routine");
    QTest::addColumn<qint64>("step");

    QTest::newRow("repairToolboxEntries") << "repairToolboxEntries" << qint64(106);
    QTest::newRow("repairOutOfRangeValues") << "repairOutOfRangeValues" << qint64(92);
    QTest::newRow("repairOutOfRangeValuesAndCapturesFolders")
        << "repairOutOfRangeValuesAndCapturesFolders" << qint64(109);
    QTest::newRow("clearFalsePaths") << "clearFalsePaths" << qint64(51);
    QTest::newRow("recordProgramFolder") << "recordProgramFolder" << qint64(80);
    QTest::newRow("keepStoredMachineTypes") << "keepStoredMachineTypes" << qint64(110);
    QTest::newRow("repairMidiValues") << "repairMidiValues" << qint64(93);
}

void TestFixes::startupSteps()
{
    QFETCH(QString, routine);
    QFETCH(qint64, step);

    // The lambdas give routines with different parameters and results one common form. A name
    // missing here would yield an empty function, and calling that throws an exception.
    const QHash<QString, std::function<void()>> routines {
        {"repairToolboxEntries", [] { repairToolboxEntries(toolboxTexts()); }},
        {"repairOutOfRangeValues", [] { repairOutOfRangeValues(); }},
        {"repairOutOfRangeValuesAndCapturesFolders",
         [] { repairOutOfRangeValuesAndCapturesFolders(); }},
        {"clearFalsePaths",
         [] {
             // The argument is changed by the call, so it needs a variable of its own, even though
             // its value doesn't matter here.
             QString opened;
             clearFalsePaths(opened);
         }},
        {"recordProgramFolder", [] { recordProgramFolder(); }},
        {"keepStoredMachineTypes", [] { keepStoredMachineTypes(); }},
        {"repairMidiValues", [] { repairMidiValues(); }},
    };
    // While this is true the program is still starting, and the routines report their step. The
    // test first checks that they do, then that they stop doing so.
    App.DasProgrammStartet = true;
    routines.value(routine)();
    QCOMPARE(core::startProgress().MvStartVorgangCounter, step);

    // After start-up the same routines leave the progress alone.
    App.DasProgrammStartet = false;
    // Puts the counter back to 0 after the first call, so that a 0 at the end shows that the
    // second call didn't touch it.
    core::resetStartProgress();
    routines.value(routine)();
    QCOMPARE(core::startProgress().MvStartVorgangCounter, qint64(0));
}

void TestFixes::startupStepTexts()
{
    using namespace startup;
    // Has to come first: the texts are read from the list that this call fills.
    loadStartupStepTexts();
    const auto &texts = MvStartVorgangStr();
    // Index 141 is the last one used below. The size is converted because both sides of the
    // comparison must have the same type.
    QCOMPARE(qint64(texts.size()), qint64(142));
    QCOMPARE(texts[0], QStringLiteral("Special folders check"));
    QCOMPARE(texts[60], QStringLiteral("Set Display default values"));
    QCOMPARE(texts[71], QStringLiteral("Counting and removing too many slashes from paths"));
    QCOMPARE(texts[111], QStringLiteral("Checking DOS keyboard settings"));
    QCOMPARE(texts[124], QStringLiteral("Checking serial ports"));
#ifdef Q_OS_MACOS
    QCOMPARE(texts[141], QStringLiteral("Looking for TOLBREK.EXE in Application Support"));
#else
    QCOMPARE(texts[141], QStringLiteral("Looking for TOLBREK.EXE in the data folder"));
#endif
    // Later runs of a step repeat the text of its first run.
    QCOMPARE(texts[102], QStringLiteral("Checking Mixer maximal value"));
    QCOMPARE(texts[108], QStringLiteral("Checking Mixer maximal value"));
    QCOMPARE(texts[104], QStringLiteral("Set Games List array"));
    QCOMPARE(texts[107], QStringLiteral("Checking MIDI values"));
    QCOMPARE(texts[131], QStringLiteral("Setting Mouse Sensitivity"));
    QCOMPARE(MvStartVorgangTitleText(), QStringLiteral("Morvalinth startup process"));

    int filled = 0;
    for (const QString &text : texts)
        filled += text.isEmpty() ? 0 : 1;
    // 56 of the 142 places hold a text. The count catches a text that was added at, or lost from,
    // a number that isn't compared one by one above.
    QCOMPARE(filled, 56);
    // Numbers that must stay without a text. Each is converted to the index type of the list, and
    // a failure names the number.
    for (const int empty :
         {2, 19, 21, 29, 31, 39, 41, 49, 52, 59, 72, 79, 81, 89, 94, 99, 112, 113, 119, 122, 123})
        QVERIFY2(texts[static_cast<std::size_t>(empty)].isEmpty(),
                 qPrintable(QString::number(empty)));
}

// Supplies the main function that runs the class. The include after it is needed because a class
// with Q_OBJECT is declared in this source file: the code that moc generates for it has to be
// compiled here, after the class is known.
MV_TEST_MAIN(TestFixes)
#include "tst_fixes.moc"
