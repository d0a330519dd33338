#include "settings/sound/MixerLine.h"

#include <QCoreApplication>

#include "core/Dialect.h"
#include "core/GameSlot.h"
#include "platform/TextCompare.h"

namespace settings {

namespace {

// One channel's part of the command; `last` is the CD audio channel, whose part ends without a
// blank.
QString channelPart(const GameSlot &game, std::size_t channel, const char *name, bool last)
{
    const QString prefix = QStringLiteral("mixer ") + QLatin1String(name) + QLatin1Char(' ');
    const QString end = last ? QString() : QStringLiteral(" ");
    if (game.MixerMute[channel])
        return prefix + QLatin1Char('0') + end;
    const qint64 left = game.MixerLeftCrnt[channel];
    const qint64 right = game.MixerRightCrnt[channel];
    if (game.MixerSimultan[channel])
        return left == 100 ? QString() : prefix + QString::number(left) + end;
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
    QString line = channelPart(game, 0, "master", false);
    if (!sameText(game.SndCard, QStringLiteral("none"))) {
        // The Game Blaster is no Sound Blaster: no emulator gives it a Sound Blaster channel.
        const bool gameBlaster = sameText(game.SndCard, QStringLiteral("gb"));
        if (!gameBlaster)
            line += channelPart(game, 1, "sb", false);
        // The FM part is the CMS chips where the card is a Game Blaster or the mode says so;
        // Staging names the Game Blaster's chips after the card.
        const bool cms = sameText(game.OplMode, QStringLiteral("cms"))
            || (gameBlaster && sameText(game.OplMode, QStringLiteral("auto")));
        const char *cmsName = newNames && gameBlaster ? "gameblaster" : "cms";
        if (!sameText(game.OplMode, QStringLiteral("none")))
            line += channelPart(game, 2, cms ? cmsName : newNames ? "opl" : "fm", false);
    }
    if (game.gus)
        line += channelPart(game, 3, "gus", false);
    if (sameTextAny(game.PCSpeakerStr, {"true", "discrete", "impulse"}))
        line += channelPart(game, 4, newNames ? "pcspeaker" : "spkr", false);
    if (game.ImgMntCount[3] > 0 || game.ImgMntCount[4] > 0 || game.ImgMntCount[5] > 0)
        line += channelPart(game, 5, "cdaudio", true);
    return line;
}

QString GusExecutingText()
{
    return QCoreApplication::translate("Soundtexts", "Executing GUS driver...");
}

} // namespace settings
