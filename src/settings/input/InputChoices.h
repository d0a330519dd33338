#pragma once

// What the input-devices page and its mouse-sensitivity sheet show and store: the joystick tiles
// and the four-axis choice, the options and the dead zone the emulator reads, the range and the
// steps of the mouse sensitivities, and the defaults of the page's reset.

#include <array>

#include <QString>

#include "core/EmulatorFacts.h"

struct GameSlot;

namespace settings {

// The joystick tiles in the order of their index: auto, 2axis, 4axis, fcs, ch, none. The none tile
// stands leftmost on the page.
inline constexpr int kJoystickTiles = 6;
// The type a tile stands for ("auto", ..., "none"); empty outside 0 to 5.
QString joystickTileType(int tile);
// The tile of a stored type, letter case ignored ("4axis_2" is the 4-axes tile); -1 for none.
int joystickTileOf(const QString &type);
// The row of the four-axis choice a game shows: 1 (second joystick) for "4axis_2", else 0.
int fourAxisRowOf(const QString &type);
// The type a press on `tile` stores; the 4-axes tile stores the joystick the four-axis choice
// shows (row 0 "4axis", row 1 "4axis_2").
QString joystickTypeForPress(int tile, int fourAxisRow);

// The mouse sensitivities: the range the emulator takes, and whether it reads a separate vertical
// value (the rows below 1 come with it).
struct MouseSensitivityRange
{
    qint64 lowest = 1;
    qint64 highest = 1000;
    bool verticalOffered = false;
    bool operator==(const MouseSensitivityRange &) const = default;
};
MouseSensitivityRange mouseSensitivityRange(const EmulatorFacts &facts);
// One step of an arrow (`step` +1 or -1) from `value`, kept within the range.
qint64 steppedSensitivity(qint64 value, int step, const MouseSensitivityRange &range);
// One step of the dead zone's arrows, kept within 0 to 100.
qint64 steppedDeadzone(qint64 value, int step);

// How the page shows a game, from the copy adapted to the emulator (core::adaptedSettings).
struct InputDevicesState
{
    int tile = -1;
    int fourAxisRow = 0;
    bool fourAxisShown = true; // the four-axis choice and its caption
    bool fourAxisEnabled = false; // only while a four-axis type is chosen
    // Autofire, button wrap, swap34, timed, circular input.
    std::array<bool, 5> options {};
    // Circular input and the dead zone are read by the emulator; else they show their values
    // disabled.
    bool deadzoneOffered = false;
    qint64 deadzone = 0;
    bool autolock = false;
    MouseSensitivityRange range;
    qint64 horizontal = 100;
    qint64 vertical = 100;
    bool useVertical = false;
    bool operator==(const InputDevicesState &) const = default;
};
// `cvsVersion` is the creation stamp of a plain DOSBox build (core::readsJoystickDeadzone).
InputDevicesState inputDevicesState(const GameSlot &shown, const EmulatorFacts &facts,
                                    const QString &cvsVersion);

// The heading of the joystick area: "DOSBox" for the standard profile, else the game's title in
// single quotes.
QString joystickTitle(qint64 slot, const QString &gameTitle);

// The page's reset: the joystick defaults (type auto, button wrap and timed on, dead zone 10) and
// the mouse defaults (no lock, both sensitivities 100, no separate vertical value).
void resetJoystickChoices(GameSlot &game);
void resetMouseChoices(GameSlot &game);

// The mouse-sensitivity sheet's working value.
struct MouseSensitivityChoice
{
    qint64 horizontal = 100;
    qint64 vertical = 100;
    bool useVertical = false;
    bool operator==(const MouseSensitivityChoice &) const = default;
};
// The sheet opens on the game's values as the emulator takes them; its reset gives the defaults.
MouseSensitivityChoice shownMouseSensitivity(const GameSlot &stored, const EmulatorFacts &facts);
// What OK stores: all three values, also where the emulator reads no vertical one.
void storeMouseSensitivity(GameSlot &game, const MouseSensitivityChoice &choice);

} // namespace settings
