#pragma once

// Picking a channel on the mixer page as a user does: the strip of channel cells scrolled so that
// the channel shows, then its cell clicked.

#include <QAbstractButton>
#include <QScrollBar>
#include <QWidget>

#include "settings/sound/MixerChoices.h"

namespace mvtest {

// `channel`: 0 master ... 5 CD audio. The strip moves only when the channel's cell is off it.
inline void pickMixerChannel(QWidget *page, int channel)
{
    auto *strip = page->findChild<QScrollBar *>(QStringLiteral("MixerScrollBar"));
    if (!strip)
        qFatal("no control MixerScrollBar");
    // The strip shows every channel but those its scroll bar reaches.
    const int cells = settings::kMixerChannelCount - (strip->maximum() - strip->minimum());
    int first = strip->value();
    if (channel < first)
        first = channel;
    else if (channel >= first + cells)
        first = channel - cells + 1;
    strip->setValue(first);
    auto *cell
        = page->findChild<QAbstractButton *>(QStringLiteral("CanvasMixer%1").arg(channel - first));
    if (!cell)
        qFatal("no cell for mixer channel %d", channel);
    cell->click();
}

} // namespace mvtest
