#include "ui/TextWidths.h"

#include <algorithm>
#include <cmath>
#include <limits>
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

namespace {

constexpr int kPrintable = 95; // ' ' to '~'

bool printable(char c)
{
    return c >= ' ' && c <= '~';
}

// A character that a run of three may join into one glyph with its neighbours: not a space or a
// digit, which text fonts shape by their pairs alone.
bool mayJoinInThrees(char c)
{
    return c != ' ' && (c < '0' || c > '9');
}

} // namespace

TextWidthBound::TextWidthBound(const QFont &font)
    : m_metrics(font)
    , m_pairs(std::size_t(kPrintable) * kPrintable, std::numeric_limits<qreal>::quiet_NaN())
{
    m_advances.fill(-1);
}

qreal TextWidthBound::advance(char c)
{
    qreal &kept = m_advances[std::size_t(c - ' ')];
    if (kept < 0)
        kept = m_metrics.horizontalAdvance(QLatin1Char(c));
    return kept;
}

qreal TextWidthBound::pair(char left, char right)
{
    qreal &kept = m_pairs[std::size_t(left - ' ') * kPrintable + std::size_t(right - ' ')];
    if (std::isnan(kept)) {
        const char both[] = {left, right};
        kept = m_metrics.horizontalAdvance(QString::fromLatin1(both, 2)) - advance(left)
            - advance(right);
    }
    return kept;
}

qreal TextWidthBound::beyondPairs(char first, char second, char third)
{
    const quint32 key = quint32(uchar(first)) << 16 | quint32(uchar(second)) << 8 | uchar(third);
    const auto found = m_threes.constFind(key);
    if (found != m_threes.cend())
        return *found;
    const char three[] = {first, second, third};
    const qreal byPairs = advance(first) + advance(second) + advance(third) + pair(first, second)
        + pair(second, third);
    const qreal beyond
        = qMax(qreal(0), m_metrics.horizontalAdvance(QString::fromLatin1(three, 3)) - byPairs);
    m_threes.insert(key, beyond);
    return beyond;
}

std::optional<qreal> TextWidthBound::of(QByteArrayView utf8)
{
    if (!std::all_of(utf8.begin(), utf8.end(), printable))
        return std::nullopt;
    qreal bound = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        bound += advance(utf8[i]);
        if (i >= 1)
            bound += pair(utf8[i - 1], utf8[i]);
        if (i >= 2 && mayJoinInThrees(utf8[i - 2]) && mayJoinInThrees(utf8[i - 1])
            && mayJoinInThrees(utf8[i]))
            bound += beyondPairs(utf8[i - 2], utf8[i - 1], utf8[i]);
    }
    return bound;
}

int widestUnbreakablePiece(const QFont &font, const QString &text)
{
    // Laid out at no width, each line holds one piece the text cannot break inside.
    return keptWidth(keptFor(font).pieces, text,
                     [&] { return widestLaidOutLine(font, text, QTextOption::WordWrap, 0); });
}

} // namespace ui
