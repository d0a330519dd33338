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

int keep(QHash<QString, int> &kept, const QString &text, int width)
{
    if (kept.size() >= kTextsKept)
        kept.clear();
    kept.insert(text, width);
    return width;
}

} // namespace

FontMeasures measuresOf(const QFont &font)
{
    const QFontMetricsF metrics(font);
    return {metrics.height(), metrics.averageCharWidth(), metrics.maxWidth(), metrics.leading()};
}

int textWidth(const QFont &font, const QString &text)
{
    KeptWidths &kept = keptFor(font);
    if (const auto found = kept.widths.constFind(text); found != kept.widths.constEnd())
        return *found;
    return keep(kept.widths, text, QFontMetrics(font).horizontalAdvance(text));
}

int wholeTextWidth(const QFont &font, const QString &text)
{
    KeptWidths &kept = keptFor(font);
    if (const auto found = kept.wholeWidths.constFind(text); found != kept.wholeWidths.constEnd())
        return *found;
    // Measured as a line lays the text out: the font's advance leaves out what the last glyph
    // reaches past its own, which the line keeps room for.
    QTextLayout layout(text, font);
    QTextOption oneLine;
    oneLine.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(oneLine);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return keep(kept.wholeWidths, text,
                line.isValid() ? int(std::ceil(line.naturalTextWidth())) : 0);
}

int widestUnbreakablePiece(const QFont &font, const QString &text)
{
    KeptWidths &kept = keptFor(font);
    if (const auto found = kept.pieces.constFind(text); found != kept.pieces.constEnd())
        return *found;
    // Laid out at no width, each line holds one piece the text cannot break inside.
    QTextLayout layout(text, font);
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrap);
    int widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(0);
        widest = qMax(widest, int(std::ceil(line.naturalTextWidth())));
    }
    layout.endLayout();
    return keep(kept.pieces, text, widest);
}

} // namespace ui
