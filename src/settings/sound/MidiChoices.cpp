#include "settings/sound/MidiChoices.h"

#include "core/Dialect.h"
#include "core/GameSlot.h"
#include "platform/HostMidi.h"
#include "platform/TextCompare.h"
#include "settings/sound/SoundTexts.h"

namespace settings {

using platform::sameText;

QStringList midiDeviceTiles(const EmulatorFacts &facts)
{
    QStringList tiles = core::midiDevices(facts);
    tiles.removeIf([](const QString &device) { return sameText(device, u"none"); });
    return tiles;
}

QString shownMidiDevice(const QString &stored, const EmulatorFacts &facts)
{
    for (const QString &device : core::midiDevices(facts)) {
        if (sameText(device, stored))
            return device;
    }
    return midiDeviceWhenSwitchedOn(facts);
}

QString midiDeviceWhenSwitchedOn(const EmulatorFacts &facts)
{
    return platform::standardMidiDevice(core::before073(facts.vv));
}

QStringList mpu401Tiles(const EmulatorFacts &facts)
{
    return core::mpu401Modes(facts);
}

QString shownMpu401(const QString &stored, const EmulatorFacts &facts)
{
    for (const QString &mode : core::mpu401Modes(facts)) {
        if (sameText(mode, stored))
            return mode;
    }
    return QStringLiteral("intelligent");
}

QString mpu401Explanation(const QString &mode)
{
    if (sameText(mode, u"none"))
        return SndMidiNoneText();
    if (sameText(mode, u"uart"))
        return SndMidiUartText();
    if (sameText(mode, u"intelligent"))
        return SndMidiIntelText();
    return {};
}

bool delaysysexOffered(const EmulatorFacts &facts)
{
    return core::readsDelaysysex(facts);
}

void resetMidiSettings(GameSlot &game, const EmulatorFacts &facts)
{
    game.MidiDevice = midiDeviceWhenSwitchedOn(facts);
    game.MidiMpu401 = QStringLiteral("intelligent");
    game.MidiConfig.clear();
}

} // namespace settings
