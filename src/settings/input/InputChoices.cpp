/*
 * Turns a game's stored joystick and mouse settings into the values the page and the sensitivity
 * sheet show, and turns presses, steps and resets back into values to store. Joystick types go
 * through one table of words, with "4axis_2" handled beside it as the second row of the 4axis
 * tile. The mouse range is found by asking the core functions about the emulator, so display and
 * arrow steps share the same limits. Nothing is remembered between calls; the reset and store
 * functions write straight into the game they are given.
 */
#include "settings/input/InputChoices.h"

#include <algorithm>

#include "core/Adaptation.h"
#include "core/Dialect.h"
#include "core/GameSlot.h"
#include "core/ProgramMessages.h"
#include "platform/TextCompare.h"
#include "settings/input/InputDevTexts.h"

namespace settings {

namespace {
// The position of a word is its tile index. "4axis_2" is left out because it shares tile 2 with
// "4axis".
constexpr const char *kTileTypes[kJoystickTiles] = {"auto", "2axis", "4axis", "fcs", "ch", "none"};
} // namespace

QString joystickTileType(int tile)
{
    if (tile < 0 || tile >= kJoystickTiles)
        return {};
    return QLatin1String(kTileTypes[tile]);
}

int joystickTileOf(const QString &type)
{
    // Without this test "4axis_2" would match no table entry and come back as -1, with no tile
    // chosen.
    if (platform::sameText(type, "4axis_2"))
        return 2;
    for (int tile = 0; tile < kJoystickTiles; ++tile) {
        if (platform::sameText(type, kTileTypes[tile]))
            return tile;
    }
    return -1;
}

int fourAxisRowOf(const QString &type)
{
    return platform::sameText(type, "4axis_2") ? 1 : 0;
}

QString joystickTypeForPress(int tile, int fourAxisRow)
{
    if (tile == 2 && fourAxisRow == 1)
        return QStringLiteral("4axis_2");
    return joystickTileType(tile);
}

MouseSensitivityRange mouseSensitivityRange(const EmulatorFacts &facts)
{
    MouseSensitivityRange range;
    // The limits are probed: a value far outside on either side is fitted for the emulator, and
    // what comes back is taken as that end of the range.
    range.lowest = core::mouseSensitivityFor(-1000000, 0, facts).horizontal;
    range.highest = core::mouseSensitivityFor(1000000, 0, facts).horizontal;
    range.verticalOffered = core::readsVerticalSensitivity(facts);
    return range;
}

// With a range of 1 to 1000, a step of +1 from 1000 gives 1001 and is brought back to 1000.
qint64 steppedSensitivity(qint64 value, int step, const MouseSensitivityRange &range)
{
    return std::clamp(value + step, range.lowest, range.highest);
}

qint64 steppedDeadzone(qint64 value, int step)
{
    return std::clamp<qint64>(value + step, 0, 100);
}

InputDevicesState inputDevicesState(const GameSlot &shown, const EmulatorFacts &facts,
                                    const QString &cvsVersion)
{
    InputDevicesState state;
    state.tile = joystickTileOf(shown.Joysticktype.toString());
    state.fourAxisRow = fourAxisRowOf(shown.Joysticktype.toString());
    state.fourAxisShown = core::offersSecondJoystick(facts);
    state.fourAxisEnabled = state.fourAxisShown && state.tile == 2;
    // The page's check boxes and its write-back list use these same five positions, so the three
    // must change together.
    state.options = {shown.Joystickautofire, shown.Joystickbuttonwrap, shown.Joystickswap34,
                     shown.Joysticktimed, shown.JoystickCircularVar};
    state.deadzoneOffered = core::readsJoystickDeadzone(facts, cvsVersion);
    state.deadzone = std::clamp<qint64>(shown.JoystickDeadzoneVar, 0, 100);
    state.autolock = shown.Autolock;
    state.range = mouseSensitivityRange(facts);
    state.horizontal = std::clamp(shown.MouseSensH, state.range.lowest, state.range.highest);
    state.vertical = std::clamp(shown.MouseSensV, state.range.lowest, state.range.highest);
    state.useVertical = shown.UseMouseSensV;
    return state;
}

QString joystickTitle(qint64 slot, const QString &gameTitle)
{
    const QString name = slot == 0 ? QStringLiteral("DOSBox") : core::quotedName(gameTitle);
    return core::replacePlaceholder(JoystickTitleText(), u"#GameTitle", name);
}

void resetJoystickChoices(GameSlot &game)
{
    game.Joysticktype = QStringLiteral("auto");
    game.Joystickautofire = false;
    game.Joystickbuttonwrap = true;
    game.Joystickswap34 = false;
    game.Joysticktimed = true;
    game.JoystickCircularVar = false;
    game.JoystickDeadzoneVar = 10;
}

void resetMouseChoices(GameSlot &game)
{
    game.Autolock = false;
    game.UseMouseSensV = false;
    game.MouseSensH = 100;
    game.MouseSensV = 100;
}

MouseSensitivityChoice shownMouseSensitivity(const GameSlot &stored, const EmulatorFacts &facts)
{
    const core::MouseSensitivity fitted
        = core::mouseSensitivityFor(stored.MouseSensH, stored.MouseSensV, facts);
    MouseSensitivityChoice choice;
    choice.horizontal = fitted.horizontal;
    // A vertical value the emulator does not read is kept as stored, within the sliders' reach.
    const MouseSensitivityRange range = mouseSensitivityRange(facts);
    choice.vertical = range.verticalOffered ? fitted.vertical
                                            : std::clamp<qint64>(stored.MouseSensV, -1000, 1000);
    choice.useVertical = stored.UseMouseSensV;
    return choice;
}

void storeMouseSensitivity(GameSlot &game, const MouseSensitivityChoice &choice)
{
    game.UseMouseSensV = choice.useVertical;
    game.MouseSensH = choice.horizontal;
    game.MouseSensV = choice.vertical;
}

} // namespace settings
