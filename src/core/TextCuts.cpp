#include "core/TextCuts.h"

#include <algorithm>

#include <QTextBoundaryFinder>

namespace core {

namespace {

// In a text longer than this, the boundaries are looked for in a stretch of about kNearby units on
// either side of the cut: a character the user sees is far shorter, and a long text (the
// console's output) is not read whole for one cut. Only a character longer than the stretch has
// the whole text read.
constexpr qsizetype kReadWhole = 1024;
constexpr qsizetype kNearby = 64;

// Whether a regional indicator (half of a flag, U+1F1E6 to U+1F1FF) ends at `end`.
bool regionalIndicatorEndsAt(QStringView text, qsizetype end)
{
    return end >= 2 && text.at(end - 2).unicode() == 0xD83C && text.at(end - 1).unicode() >= 0xDDE6
        && text.at(end - 1).unicode() <= 0xDDFF;
}

// Whether the code point at `at` carries on the character before it, whatever comes before: a
// mark, a joiner (U+200C, U+200D), the second half of a pair, an emoji's skin tone or tag. A
// character of emoji joined by U+200D is one only to a finder that sees where its run of joins
// began.
bool carriesOn(QStringView text, qsizetype at)
{
    const QChar unit = text.at(at);
    if (unit.isLowSurrogate())
        return true;
    char32_t c = unit.unicode();
    if (unit.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
        c = QChar::surrogateToUcs4(unit, text.at(at + 1));
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return c == 0x200C || c == 0x200D || (c >= 0x1F3FB && c <= 0x1F3FF)
            || (c >= 0xE0020 && c <= 0xE007F);
    }
}

enum class Way { Before, After };

qsizetype boundaryIn(QStringView text, qsizetype at, Way way)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    finder.setPosition(at);
    if (finder.isAtBoundary())
        return at;
    const qsizetype found
        = way == Way::Before ? finder.toPreviousBoundary() : finder.toNextBoundary();
    return found < 0 ? (way == Way::Before ? 0 : text.size()) : found;
}

qsizetype characterBoundary(QStringView text, qsizetype at, Way way)
{
    at = std::clamp<qsizetype>(at, 0, text.size());
    if (at == 0 || at == text.size())
        return at;
    if (text.size() <= kReadWhole)
        return boundaryIn(text, at, way);
    // The stretch begins neither inside a pair of halves, nor among the marks and joiners that
    // carry on a character begun before it, nor inside a run of regional indicators, which pair
    // into flags counted from the run's start; it ends between two code points.
    qsizetype from = std::max<qsizetype>(0, at - kNearby);
    for (;;) {
        if (from > 0 && carriesOn(text, from))
            --from;
        else if (regionalIndicatorEndsAt(text, from))
            from -= 2;
        else
            break;
    }
    qsizetype to = std::min<qsizetype>(text.size(), at + kNearby);
    if (to < text.size() && text.at(to).isLowSurrogate())
        ++to;
    const qsizetype found = from + boundaryIn(text.sliced(from, to - from), at - from, way);
    // The window's own ends count as boundaries to the finder: a place found there, inside the
    // text, may lie inside a character of many marks, which only the whole text tells.
    if ((found == from && from > 0) || (found == to && to < text.size()))
        return boundaryIn(text, at, way);
    return found;
}

} // namespace

qsizetype characterStartAtOrBefore(QStringView text, qsizetype at)
{
    return characterBoundary(text, at, Way::Before);
}

qsizetype characterStartAtOrAfter(QStringView text, qsizetype at)
{
    return characterBoundary(text, at, Way::After);
}

QString leftWholeCharacters(const QString &text, qsizetype units)
{
    if (text.size() <= units)
        return text;
    return text.left(characterStartAtOrBefore(text, std::max<qsizetype>(0, units)));
}

QString rightWholeCharacters(const QString &text, qsizetype units)
{
    if (text.size() <= units)
        return text;
    return text.mid(characterStartAtOrAfter(text, text.size() - std::max<qsizetype>(0, units)));
}

QString leftWholeCharactersInUtf8(const QString &text, qsizetype bytes)
{
    qsizetype used = 0;
    qsizetype units = 0;
    while (units < text.size()) {
        const char32_t c = text.at(units).unicode();
        const bool pair = QChar::isHighSurrogate(c) && units + 1 < text.size()
            && text.at(units + 1).isLowSurrogate();
        // A half of a pair alone writes as U+FFFD, three bytes.
        const qsizetype size = pair ? 4 : c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
        if (used + size > bytes)
            return text.left(characterStartAtOrBefore(text, units));
        used += size;
        units += pair ? 2 : 1;
    }
    return text;
}

QString characterAt(const QString &text, qsizetype at)
{
    if (at < 0 || at >= text.size())
        return {};
    const qsizetype start = characterStartAtOrBefore(text, at);
    return text.mid(start, characterStartAtOrAfter(text, at + 1) - start);
}

} // namespace core
