/*
 * Writes a game's mixer levels as one command line and explains why a channel's level is missing
 * from it. mixerCommand() checks for each device whether the game has it, then channelPart()
 * writes that channel's part or leaves it out. mixerChannelNote() applies the same device
 * conditions to a single channel, so a condition changed in one function has to change in the
 * other. The first expects a game already adapted to the emulator, while the second takes the
 * stored game and adapts it itself.
 */
#include "settings/sound/MixerLine.h"

#include <QCoreApplication>

#include "core/Adaptation.h"
#include "core/Dialect.h"
#include "core/GameSlot.h"
#include "platform/TextCompare.h"

namespace settings {

namespace {

// One channel's part of the command; `last` is the CD audio channel, whose part ends without a
// blank.
QString channelPart(const GameSlot &game, std::size_t channel, const char *name, bool last)
{
    // With separate sides at 80 and 120, "sb" gives "mixer sb 80:120 "; muted it gives "mixer sb 0
    // ". The parts carry their own blank, so the caller can simply append them.
    const QString prefix = QStringLiteral("mixer ") + QLatin1String(name) + QLatin1Char(' ');
    const QString end = last ? QString() : QStringLiteral(" ");
    // Tested before the volumes, because a muted channel has to be written even when both sides
    // stand at 100.
    if (game.MixerMute[channel])
        return prefix + QLatin1Char('0') + end;
    const qint64 left = game.MixerLeftCrnt[channel];
    const qint64 right = game.MixerRightCrnt[channel];
    // While linked, the left volume speaks for both sides and is written as a single number.
    if (game.MixerSimultan[channel])
        return left == 100 ? QString() : prefix + QString::number(left) + end;
    // Separate sides are left out only when both are 100; 100 and 60 are written in full as
    // 100:60.
    if (left == 100 && right == 100)
        return {};
    return prefix + QString::number(left) + QLatin1Char(':') + QString::number(right) + end;
}

} // namespace

QString mixerCommand(const GameSlot &game, const EmulatorFacts &facts)
{
    using platform::sameText;
    using platform::sameTextAny;
    // Staging 0.80 calls the old names deprecated and names the channels after the devices.
    const bool newNames = core::mixerUsesDeviceNames(facts);
    const QString card = game.SndCard.toString();
    // The master channel depends on no device. With it at 80 and the CD audio muted, and the rest
    // untouched, the line becomes "mixer master 80 mixer cdaudio 0".
    QString line = channelPart(game, 0, "master", false);
    // The Game Blaster is no Sound Blaster: no emulator gives it a Sound Blaster channel.
    if (card.startsWith(QLatin1String("sb"), Qt::CaseInsensitive))
        line += channelPart(game, 1, "sb", false);
    // The FM level is the level of every synthesiser chip the devices bring; Staging names the
    // Game Blaster's chips after the card.
    const core::SynthChips chips = core::synthChips(card, game.OplMode.toString());
    // The two chip tests are independent. When both flags are set, the one FM level is written
    // twice, once under each name.
    if (chips.opl)
        line += channelPart(game, 2, newNames ? "opl" : "fm", false);
    // The device name applies to the card "gb" alone; CMS chips on another card keep the name
    // "cms" even where the new names are used.
    if (chips.cms)
        line += channelPart(
            game, 2, newNames && sameText(card, QStringLiteral("gb")) ? "gameblaster" : "cms",
            false);
    if (game.gus)
        line += channelPart(game, 3, "gus", false);
    if (sameTextAny(game.PCSpeakerStr, {"true", "discrete", "impulse"}))
        line += channelPart(game, 4, newNames ? "pcspeaker" : "spkr", false);
    if (cdAudioHeard(game))
        line += channelPart(game, 5, "cdaudio", true);
    return line;
}

bool cdAudioHeard(const GameSlot &game)
{
    // Only the counts at 3 to 5 are looked at; images counted under a lower index do not bring CD
    // audio.
    return game.ImgMntCount[3] > 0 || game.ImgMntCount[4] > 0 || game.ImgMntCount[5] > 0;
}

QString mixerChannelNote(const GameSlot &stored, const EmulatorFacts &facts, int channel)
{
    using platform::sameText;
    using platform::sameTextAny;
    // The conditions are tested on the adapted copy, since that is what a run gets. The stored
    // game is still needed below to tell a GUS that adaptation removed from one the user left off.
    const GameSlot game = core::adaptedSettings(stored, facts);
    const QString card = game.SndCard.toString();
    switch (channel) {
    case 1:
        // "gb" does not begin with "sb" either, so it has to come before the general test to get
        // its own sentence.
        if (sameText(card, QStringLiteral("gb")))
            return QCoreApplication::translate(
                "Soundtexts",
                "The Game Blaster has no Sound Blaster channel, so the run does not "
                "get this level.");
        if (!card.startsWith(QLatin1String("sb"), Qt::CaseInsensitive))
            return QCoreApplication::translate(
                "Soundtexts", "No Sound Blaster is chosen, so the run does not get this level.");
        return {};
    case 2: {
        const core::SynthChips chips = core::synthChips(card, game.OplMode.toString());
        if (!chips.opl && !chips.cms)
            return QCoreApplication::translate(
                "Soundtexts",
                "The chosen sound devices have no FM or CMS chips, so the run does "
                "not get this level.");
        return {};
    }
    case 3:
        if (game.gus)
            return {};
        // The adapted game has no GUS here. If the stored one has it, the machine is the reason
        // and is named; otherwise the switch is.
        if (stored.gus)
            return QCoreApplication::translate("Soundtexts",
                                               "The emulator has no Gravis UltraSound on the %1 "
                                               "machine, so the run does not get this level.")
                .arg(game.machinetype.toString());
        return QCoreApplication::translate(
            "Soundtexts", "The GUS is switched off, so the run does not get this level.");
    case 4:
        if (sameTextAny(game.PCSpeakerStr, {"true", "discrete", "impulse"}))
            return {};
        return QCoreApplication::translate(
            "Soundtexts", "The PC speaker is switched off, so the run does not get this level.");
    case 5:
        if (cdAudioHeard(game))
            return {};
        return QCoreApplication::translate(
            "Soundtexts", "The game mounts no CD image, so the run does not get this level.");
    // The master level is never held back for want of a device, so channel 0 needs no note.
    default:
        return {};
    }
}

QString GusExecutingText()
{
    return QCoreApplication::translate("Soundtexts", "Executing GUS driver...");
}

} // namespace settings
