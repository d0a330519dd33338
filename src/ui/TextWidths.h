#pragma once

// The widths of texts in a font, kept: while a window is laid out, the same rows, words and
// captions are measured many times over, and each measurement shapes the text afresh.

#include <array>

#include <QFont>
#include <QString>

namespace ui {

// What tells two fonts that compare equal apart once the fonts or the screen behind them changed:
// their measures (height, average and widest character, leading) in fractions of a pixel.
using FontMeasures = std::array<qreal, 4>;
FontMeasures measuresOf(const QFont &font);

// The width `text` takes on one line in `font`, as QFontMetrics::horizontalAdvance gives it. The
// widths of the last fonts used are kept, each thread its own; a font that measures otherwise
// than when its widths were kept (the fonts or the screen behind it changed) measures afresh.
int textWidth(const QFont &font, const QString &text);

// The width a line needs to show `text` whole in `font`, as a line lays it out (in fractions of a
// pixel, rounded up). textWidth may be a pixel short of it: it rounds, and a font's advance leaves
// out what a last glyph reaches past its own. A text in a line that much too narrow is elided or
// broken onto a second line by the style. Kept as textWidth keeps its widths.
int wholeTextWidth(const QFont &font, const QString &text);

// The width of the widest piece of `text` that a line cannot break inside, in `font`: what a
// word-wrapped line of the text needs at the least. Kept as textWidth keeps its widths.
int widestUnbreakablePiece(const QFont &font, const QString &text);

} // namespace ui
