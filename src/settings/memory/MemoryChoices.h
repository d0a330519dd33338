#pragma once

// What the memory page and the memory-size sheet show and store: the twelve memory sizes of the
// slider, the steps of the arrows, the EMS rows, and the state of the page for a game as the
// chosen emulator takes it.

#include <array>
#include <optional>

#include <QList>
#include <QString>

#include "core/EmulatorFacts.h"

struct GameSlot;

namespace settings {

// The sizes in MB of the slider's positions: 1, 2, 4, 8, 16, 32, 63, 96, 128, 256, 384, 512.
const QList<qint64> &memsizeSteps();
// The position of a size; -1 for a size that is no step.
int memsizePosition(qint64 size);
// The highest position the emulator is offered (core::largestMemsize: 63 or 512 MB).
int largestMemsizePosition(const EmulatorFacts &facts);
// Where the slider stands for a size the emulator is given: its own position, 63 MB's for a
// size between the steps, never above the emulator's largest position.
int sliderPositionFor(qint64 size, const EmulatorFacts &facts);
// The size an arrow stores from the slider's `position`: one step down (the smallest stays) or
// one step up, stopping at the emulator's largest position. Nothing at either end.
std::optional<qint64> memsizeAfterArrow(int position, bool up, const EmulatorFacts &facts);
// "63 MB": the slider's value.
QString memsizeText(qint64 size);
// The note under the slider that DOSBox-X takes up to 512 MB, for the emulators that do; empty
// for the others.
QString memsizeNote(const EmulatorFacts &facts);

// The loadfix amount in kB after a press of its arrows from the amount shown: 1 to 64120.
qint64 loadfixAfterArrow(qint64 shown, bool up);
// The loadfix amount typed, when it is a whole number from 1 on: more than 64120 kB gives 64120.
std::optional<qint64> typedLoadfix(const QString &text);
inline constexpr qint64 kLargestLoadfix = 64120;

// The EMS popup: rows 0 to 2 and 4 stand for "true", "emsboard", "emm386" and "false"; row 3 is
// a separator and stands for nothing.
inline constexpr int kEmsSeparatorRow = 3;
QString emsWordOfRow(int row);
// The row of an EMS word (letter case does not matter); -1 for another word.
int emsRowOf(const QString &word);

// How the page shows a game, from the copy adapted to the emulator (core::adaptedSettings).
struct MemoryPageState
{
    qint64 size = 63; // as the configuration file gets it
    int sizePosition = 6;
    int largestPosition = 6;
    QString sizeText;
    QString sizeNote;
    bool loadfix = false;
    qint64 loadfixAmount = 64;
    // The emulator takes a word for EMS: the popup stands in the place of the EMS check box.
    bool emsWordForm = false;
    int emsRow = 4;
    std::array<bool, 3> switches {}; // XMS, EMS, UMB

    bool operator==(const MemoryPageState &) const = default;
};
// `cvsVersion` is the build date of a plain DOSBox SVN build (core::emsTakesWord).
MemoryPageState memoryPageState(const GameSlot &shown, const EmulatorFacts &facts,
                                const QString &cvsVersion = {});

// What a press on the EMS check box or a choice in the EMS popup stores: the switch and the word
// keep in step ("false" is off, the other words on; ticking keeps a word other than "false").
void storeEmsSwitch(GameSlot &game, bool on);
void storeEmsRow(GameSlot &game, int row);

// The memory settings' defaults: 63 MB, loadfix off with 64 kB, XMS, EMS and UMB on, and the EMS
// word "true" for the versions that had the switch (0.65, 0.70 to 0.74), else "emsboard".
void resetMemoryChoices(GameSlot &game, const EmulatorFacts &facts);
inline constexpr qint64 kDefaultMemsize = 63;

} // namespace settings
