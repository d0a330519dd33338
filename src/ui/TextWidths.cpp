#include "ui/TextWidths.h"

#include <cmath>
#include <limits>
#include <vector>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QTextLayout>
#include <QTextOption>
#include <QVarLengthArray>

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
// The characters bounded are printable ASCII, and from the no-break space to the last letter of
// the Latin Extended-A block (U+017F), each one precomposed character.
constexpr char16_t kSoftHyphen = 0xAD; // shown only where a line breaks

std::size_t indexOf(char16_t c)
{
    return c <= '~' ? std::size_t(c - ' ') : std::size_t(kPrintable + (c - 0xA0));
}

// The characters of `utf8`, as long as each is one the bound takes.
bool decodeBounded(QByteArrayView utf8, QVarLengthArray<char16_t, 64> &characters)
{
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const auto lead = uchar(utf8[i]);
        if (lead >= ' ' && lead <= '~') {
            characters.push_back(lead);
            continue;
        }
        // Two bytes: 0xC2 to 0xC5 and a continuation byte make U+0080 to U+017F.
        if (lead < 0xC2 || lead > 0xC5 || i + 1 >= utf8.size())
            return false;
        const auto next = uchar(utf8[i + 1]);
        if ((next & 0xC0) != 0x80)
            return false;
        const auto c = char16_t((lead & 0x1F) << 6 | (next & 0x3F));
        if (c < 0xA0 || c == kSoftHyphen)
            return false;
        characters.push_back(c);
        ++i;
    }
    return true;
}

// A character that a run of three may join into one glyph with its neighbours: not a space or a
// digit, which text fonts shape by their pairs alone.
bool mayJoinInThrees(char16_t c)
{
    return c != ' ' && c != 0xA0 && (c < '0' || c > '9');
}

} // namespace

TextWidthBound::TextWidthBound(const QFont &font)
    : m_metrics(font)
    , m_pairs(std::size_t(kPrintable) * kPrintable, std::numeric_limits<qreal>::quiet_NaN())
{
    m_advances.fill(-1);
}

qreal TextWidthBound::advance(char16_t c)
{
    qreal &kept = m_advances[indexOf(c)];
    if (kept < 0)
        kept = m_metrics.horizontalAdvance(QChar(c));
    return kept;
}

qreal TextWidthBound::pair(char16_t left, char16_t right)
{
    const auto measured = [&] {
        const QChar both[] = {QChar(left), QChar(right)};
        return m_metrics.horizontalAdvance(QString(both, 2)) - advance(left) - advance(right);
    };
    if (left <= '~' && right <= '~') {
        qreal &kept = m_pairs[indexOf(left) * kPrintable + indexOf(right)];
        if (std::isnan(kept))
            kept = measured();
        return kept;
    }
    const quint32 key = quint32(left) << 16 | right;
    const auto found = m_otherPairs.constFind(key);
    if (found != m_otherPairs.cend())
        return *found;
    return *m_otherPairs.insert(key, measured());
}

qreal TextWidthBound::beyondPairs(char16_t first, char16_t second, char16_t third)
{
    const quint64 key = quint64(first) << 32 | quint64(second) << 16 | third;
    const auto found = m_threes.constFind(key);
    if (found != m_threes.cend())
        return *found;
    const QChar three[] = {QChar(first), QChar(second), QChar(third)};
    const qreal byPairs = advance(first) + advance(second) + advance(third) + pair(first, second)
        + pair(second, third);
    const qreal beyond = qMax(qreal(0), m_metrics.horizontalAdvance(QString(three, 3)) - byPairs);
    return *m_threes.insert(key, beyond);
}

std::optional<qreal> TextWidthBound::of(QByteArrayView utf8)
{
    QVarLengthArray<char16_t, 64> text;
    if (!decodeBounded(utf8, text))
        return std::nullopt;
    qreal bound = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        bound += advance(text[i]);
        if (i >= 1)
            bound += pair(text[i - 1], text[i]);
        if (i >= 2 && mayJoinInThrees(text[i - 2]) && mayJoinInThrees(text[i - 1])
            && mayJoinInThrees(text[i]))
            bound += beyondPairs(text[i - 2], text[i - 1], text[i]);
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
