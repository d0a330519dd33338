#pragma once

// What the sound devices page offers and does, decided from the tab shown, the chosen emulator
// and the game: the card tiles and their Pro or Vibra variant, the forms of the PC-speaker choice,
// the OPL segments, the captions and enabling of the buttons under the tabs, the tab's reset
// question and the resets themselves. The page only shows what these functions decide.

#include <array>
#include <optional>

#include <QString>
#include <QStringList>

#include "core/EmulatorFacts.h"
#include "settings/sound/SampleRates.h"

struct GameSlot;

namespace settings {

enum class SoundTab { SoundBlaster, Gus, Tandy, Other, Opl };

// The five card tiles, in the order they stand.
enum class CardTile { Sb16, Sb1, Sb2, GameBlaster, None };
constexpr int kCardTiles = 5;

// The tile that shows `card` as chosen; none for a word outside the tiles.
std::optional<CardTile> tileOfCard(const QString &card);
// The card a click on `tile` chooses: the tile's second variant (Vibra, Pro 1, Pro 2) when `pro`.
QString cardOfTile(CardTile tile, bool pro);
// Whether `card` is the second variant of its tile.
bool isProVariant(const QString &card);
// Whether the tile can be chosen under the emulator (the Game Blaster came with 0.74).
bool tileOffered(CardTile tile, const EmulatorFacts &facts);
// The same on the machine `machine`: DOSBox-X's PC-98 machine has only the Sound Blaster 16 (and
// none), which its run gets for any other card.
bool tileOffered(CardTile tile, const EmulatorFacts &facts, const QString &machine);
// Whether the Pro or Vibra box is offered for `card`: the Pro models always, the Vibra only where
// the emulator takes "sb16vibra".
bool proBoxOffered(const QString &card, const EmulatorFacts &facts);
// The model named in the Pro or Vibra box's caption; empty where there is none.
QString proModelName(const QString &card);

// The PC-speaker choice: a check box ("true"/"false"), or the segments of the newer Staging builds.
bool speakerAsSegments(const EmulatorFacts &facts);
QStringList speakerSegmentWords();
// Segment words of the OPL tab in their order, and whether the emulator takes each.
QStringList oplEmuSegmentWords();
QStringList oplModeSegmentWords();
std::array<bool, 5> oplEmuSegmentsOffered(const EmulatorFacts &facts);
std::array<bool, 5> oplModeSegmentsOffered(const EmulatorFacts &facts);
// The OPL modes: segments OPL2 and OPL3 each stand for a pair, told apart by the boxes DualOpl2
// (box 0, "dualopl2") and OPL3Gold (box 1, "opl3gold").
constexpr int kOplPairSegments[2] = {2, 3};
// The segment that shows `mode`; -1 for a word outside the seven modes.
int oplModeSegment(const QString &mode);
// The box of the pair `mode` belongs to, and whether `mode` is its variant (ticked); -1 outside the
// two pairs.
int oplModeBox(const QString &mode);
bool oplModeTicks(const QString &mode);
// The mode a press of `segment` stores, with the ticks of the two boxes: a ticked box gives its
// pair's variant where the emulator takes it.
QString oplModeOfSegment(int segment, const std::array<bool, 2> &ticks, const EmulatorFacts &facts);
// The mode a click on `box` stores.
QString oplModeOfBox(int box, bool ticked);
// Whether `box` can be clicked: only while its own pair is the mode, and where the emulator takes
// the variant.
bool oplBoxEnabled(int box, const QString &mode, const EmulatorFacts &facts);

// The buttons under the tabs for the tab shown.
struct SoundButtons
{
    // Captions of buttons 1 to 3; none keeps what the button shows.
    std::array<std::optional<QString>, 3> captions;
    std::array<bool, 3> enabled {};
    // Buttons that belong to the tab; the others are hidden.
    std::array<bool, 3> shown {true, true, true};
    // Why a button of the tab is grey, where it is.
    QString whyOff;
    // Button 4, the copy of the Toolbox files.
    bool toolboxCopyShown = false;
    // The reset question's token and the Edit menu's reset item for the tab.
    QString resetToken;
    QString resetMenuTitle;
};
SoundButtons soundButtons(SoundTab tab, const EmulatorFacts &facts, const GameSlot &game,
                          bool toolboxFilesPackaged);

// The rate the sample-rate button of the tab opens; none on the Sound Blaster tab.
std::optional<RateType> rateOfTab(SoundTab tab);
// The card whose base address or IRQ and DMA the tab's buttons open.
enum class SoundCard { SoundBlaster = 0, Gus = 1 };
SoundCard cardOfTab(SoundTab tab);

// The tab's reset, into `game`: only the tab's own values, and the tab's rate when `rateAsWell`
// (GUS and Tandy) set to the emulator's default rate.
void resetSoundTab(SoundTab tab, GameSlot &game, const EmulatorFacts &facts, bool rateAsWell);

// Where the GUS files of the game in `slot` are shown to lie (0 drive C, 1 the Toolbox drive): a
// Toolbox program or an included game takes them from the Toolbox drive whatever is stored, and a
// location outside the two is drive C.
qint64 gusLocationShown(qint64 slot, qint64 stored);
// Whether the user may choose the location: for the user's own games only.
bool gusLocationChoosable(qint64 slot);

// The GUS driver ULTRASND/ULTRAMID.EXE in `driveFolder`, the host folder of the drive it loads
// from, found in any letter case as DOS finds it; empty when it is not there.
QString gusDriverIn(const QString &driveFolder, const QString &home = {});
// The host folder of the drive `game` loads its GUS driver from, at `location`: the folder of its
// drive C, or the Toolbox copy `toolboxFolder`. Empty where that is no folder (a disk image as
// drive C) or not known before the run.
QString gusDriveFolder(const GameSlot &game, qint64 location, const QString &toolboxFolder);
// What the user is told when the GUS driver of a game is not where it is loaded from: the run
// leaves the driver's lines out. `ultradir` is the DOS folder ("T:/ULTRASND").
QString gusDriverMissing(const QString &ultradir);
// The GUS tab's note for `game`: empty unless GUS is on and its driver is known to be missing.
QString gusDriverNote(const GameSlot &game, qint64 location, const QString &toolboxFolder,
                      const QString &toolboxDrive, const QString &home = {});

// The ULTRADIR for the GUS files at `location` (0 drive C, 1 the Toolbox drive `toolboxDrive`,
// "T:" when empty); any other location keeps the `stored` one.
QString ultradirCurrent(qint64 location, const QString &stored, const QString &toolboxDrive);
// Sets the stored ULTRADIR of every game whose GUS files lie on the Toolbox drive to the new
// drive letter; returns the slots changed.
QList<qint64> setUltradirAll(const QString &toolboxDrive);

} // namespace settings
