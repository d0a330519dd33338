#pragma once

// The font of DOS texts (readme and language files, the mount commands, the emulator's output):
// one in which every letter and every box-drawing character has the same advance, so that
// columns and boxes line up as DOS drew them.

#include <QFont>
#include <QString>

namespace ui {

// The DOS text font at `points` (a size outside 1-400 leaves the font's own size).
QFont dosTextFont(qint64 points);

// The family it is drawn in: the first installed of the families the program knows to draw DOS
// text evenly (DejaVu Sans Mono, which the program's setup installs, first) whose letters and
// box-drawing characters measure one advance here; else the system's fixed-pitch font.
QString dosTextFamily();

// Whether `font` draws every character of `sample` with one advance, as measured, not as the
// font says of itself: some fonts flagged fixed pitch are not, some others are.
bool drawsWithOneAdvance(const QFont &font, const QString &sample);

// Letters, digits and the box-drawing and block characters of DOS text.
QString dosLettersAndBoxes();

} // namespace ui
