#include "ui/TextWidths.h"

#include <cmath>
#include <vector>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QTextLayout>
#include <QTextOption>

namespace ui {

namespace {

struct KeptWidths
{
    QFont font;
    FontMeasures measures;
    QHash<QString, int> widths;
    QHash<QString, int> wholeWidths;
    QHash<QString, int> pieces;
};

// Fonts seldom used stay out of the way of the few a window uses; a font of many texts starts
// again rather than grow without end.
constexpr std::size_t kFontsKept = 8;
constexpr qsizetype kTextsKept = 8192;
// A line this wide holds any text on one line (a text layout counts in 1/64 px, in an int).
constexpr qreal kWiderThanAnyText = 1 << 20;

KeptWidths &keptFor(const QFont &font)
{
    thread_local std::vector<KeptWidths> kept;
    const FontMeasures measures = measuresOf(font);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (kept[i].font == font && kept[i].measures == measures) {
            // The font last asked for is found first.
            if (i != 0)
                std::swap(kept[i], kept[0]);
            return kept[0];
        }
    }
    if (kept.size() == kFontsKept)
        kept.pop_back();
    kept.insert(kept.begin(), KeptWidths {font, measures, {}, {}, {}});
    return kept[0];
}

// The width of `text` kept in `kept`, measured by `measure` the first time it is asked for.
template<typename Measure>
int keptWidth(QHash<QString, int> &kept, const QString &text, Measure measure)
{
    if (const auto found = kept.constFind(text); found != kept.constEnd())
        return *found;
    if (kept.size() >= kTextsKept)
        kept.clear();
    const int width = measure();
    kept.insert(text, width);
    return width;
}

// The widest line of `text` laid out in `font` with `wrap`, each line given `lineWidth`.
int widestLaidOutLine(const QFont &font, const QString &text, QTextOption::WrapMode wrap,
                      qreal lineWidth)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(wrap);
    layout.setTextOption(option);
    int widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        widest = qMax(widest, int(std::ceil(line.naturalTextWidth())));
    }
    layout.endLayout();
    return widest;
}

} // namespace

FontMeasures measuresOf(const QFont &font)
{
    const QFontMetricsF metrics(font);
    return {metrics.height(), metrics.averageCharWidth(), metrics.maxWidth(), metrics.leading()};
}

int textWidth(const QFont &font, const QString &text)
{
    return keptWidth(keptFor(font).widths, text,
                     [&] { return QFontMetrics(font).horizontalAdvance(text); });
}

int wholeTextWidth(const QFont &font, const QString &text)
{
    // Measured as a line lays the text out: the font's advance leaves out what the last glyph
    // reaches past its own, which the line keeps room for.
    return keptWidth(keptFor(font).wholeWidths, text, [&] {
        return widestLaidOutLine(font, text, QTextOption::NoWrap, kWiderThanAnyText);
    });
}

int widestUnbreakablePiece(const QFont &font, const QString &text)
{
    // Laid out at no width, each line holds one piece the text cannot break inside.
    return keptWidth(keptFor(font).pieces, text,
                     [&] { return widestLaidOutLine(font, text, QTextOption::WordWrap, 0); });
}

} // namespace ui
