#pragma once

// The widths of texts in a font, kept: while a window is laid out, the same rows, words and
// captions are measured many times over, and each measurement shapes the text afresh.

#include <array>
#include <optional>
#include <vector>

#include <QByteArrayView>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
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

// The most a text can measure in one font, far cheaper to know than its width: the advance of each
// of its characters, what each pair of neighbours adds or takes (kerning, a ligature of two), and
// what a run of three letters or signs adds beyond its pairs (a ligature of three), each measured
// once in the font. Where the font changes a text by its pairs and by ligatures of up to three
// characters alone, as the text fonts of the Latin script do, the bound is never below the
// text's width. Only texts of printable ASCII and of the precomposed Latin characters from the
// no-break space to U+017F are bounded; any other text is for measuring.
class TextWidthBound
{
public:
    explicit TextWidthBound(const QFont &font);
    // The bound of the text of these UTF-8 bytes, in fractions of a pixel; none when the text
    // holds a character the bound does not take.
    std::optional<qreal> of(QByteArrayView utf8);

private:
    qreal advance(char16_t c);
    qreal pair(char16_t left, char16_t right);
    qreal beyondPairs(char16_t first, char16_t second, char16_t third);

    QFontMetricsF m_metrics;
    // By character, printable ASCII first: below 0 until measured.
    std::array<qreal, 95 + (0x17F - 0xA0 + 1)> m_advances {};
    std::vector<qreal> m_pairs; // of two ASCII characters, by left and right: NaN until measured
    QHash<quint32, qreal> m_otherPairs;
    QHash<quint64, qreal> m_threes;
};

} // namespace ui
