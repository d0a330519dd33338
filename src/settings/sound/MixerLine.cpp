#include "settings/sound/MixerLine.h"

#include <QCoreApplication>

#include "core/GameSlot.h"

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

QString mixerCommand(const GameSlot &game)
{
    QString line = channelPart(game, 0, "master", false);
    if (game.SndCard.compare(QLatin1String("none"), Qt::CaseInsensitive) != 0) {
        line += channelPart(game, 1, "sb", false);
        line += channelPart(game, 2, "fm", false);
    }
    if (game.gus)
        line += channelPart(game, 3, "gus", false);
    line += channelPart(game, 4, "spkr", false);
    if (game.ImgMntCount[3] > 0 || game.ImgMntCount[4] > 0 || game.ImgMntCount[5] > 0)
        line += channelPart(game, 5, "cdaudio", true);
    return line;
}

QString GusExecutingText()
{
    return QCoreApplication::translate("Soundtexts", "Executing GUS driver...");
}

} // namespace settings
