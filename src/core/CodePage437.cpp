#include "core/CodePage437.h"

#include <algorithm>
#include <array>

#include <QTextBoundaryFinder>

namespace core {

namespace {

// The characters 0x80 to 0xFF; the lower half is ASCII.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// The glyphs of the control bytes 0x00 to 0x1F; 0x7F is the house.
constexpr std::array<char16_t, 32> kControlGlyphs = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};
constexpr char16_t kDeleteGlyph = 0x2302;

// Whether the control byte may stand inside a line: not NUL, and none of the bytes that end a
// line or the file.
bool keptInLine(unsigned char byte)
{
    return byte != 0x00 && byte != 0x0A && byte != 0x0D && byte != 0x1A;
}

// The control byte whose glyph `unit` is, or -1.
int controlByteOf(char16_t unit)
{
    if (unit == kDeleteGlyph)
        return 0x7F;
    if (unit < 0x80)
        return -1;
    const auto *found = std::find(kControlGlyphs.cbegin() + 1, kControlGlyphs.cend(), unit);
    if (found == kControlGlyphs.cend())
        return -1;
    const auto byte = static_cast<unsigned char>(found - kControlGlyphs.cbegin());
    return keptInLine(byte) ? byte : -1;
}

// The byte of the code page that shows `unit`, or -1.
int byteOf(char16_t unit)
{
    if (unit < 0x80)
        return unit;
    const auto *found = std::find(kUpperHalf.cbegin(), kUpperHalf.cend(), unit);
    return found == kUpperHalf.cend() ? -1 : 0x80 + int(found - kUpperHalf.cbegin());
}

// `text` in code page 437, a character the user sees at a time: `unitByte` gives the byte of a
// character of one unit, or -1 for one the code page does not hold. A letter followed by its
// marks (as a Mac writes "é") is the code page's letter where its composed form is one; whatever
// else the code page lacks (an emoji of two halves, a letter with a mark it has no letter for) is
// one question mark, as DOS shows one character in its place.
template<typename UnitByte> QByteArray byCharacter(QStringView text, UnitByte unitByte)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    const auto put = [&bytes](int byte) { bytes += byte < 0 ? '?' : char(byte); };
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) {
            return !c.isSurrogate() && c.category() != QChar::Mark_NonSpacing
                && c.category() != QChar::Mark_SpacingCombining
                && c.category() != QChar::Mark_Enclosing && c.unicode() != 0x200D;
        })) {
        for (const QChar c : text)
            put(unitByte(c.unicode()));
        return bytes;
    }
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype next = characters.toNextBoundary();
        if (next <= at)
            next = text.size();
        const QStringView character = text.sliced(at, next - at);
        const QString composed = character.size() == 1
            ? QString()
            : character.toString().normalized(QString::NormalizationForm_C);
        if (character.size() == 1)
            put(unitByte(character.front().unicode()));
        else if (composed.size() == 1)
            put(unitByte(composed.front().unicode()));
        else if (std::all_of(character.cbegin(), character.cend(),
                             [](QChar c) { return c.unicode() < 0x80; }))
            // A line end of two bytes ("\r\n") is one character to the finder.
            for (const QChar c : character)
                put(unitByte(c.unicode()));
        else
            put(-1);
        at = next;
    }
    return bytes;
}

} // namespace

QString fromCodePage437Line(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0x00)
            continue;
        if (byte < 0x20)
            text += QChar(kControlGlyphs[byte]);
        else if (byte == 0x7F)
            text += QChar(kDeleteGlyph);
        else
            text += byte < 0x80 ? QChar(byte) : QChar(kUpperHalf[byte - 0x80]);
    }
    return text;
}

QByteArray toCodePage437Line(QStringView text)
{
    return byCharacter(text, [](char16_t unit) {
        if (const int byte = controlByteOf(unit); byte >= 0)
            return byte;
        return unit < 0x20 || unit == 0x7F ? -1 : byteOf(unit);
    });
}

QString withControlGlyphs(const QString &text)
{
    const auto drawn
        = [](char16_t c) { return (c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D) || c == 0x7F; };
    if (std::none_of(text.cbegin(), text.cend(), [&drawn](QChar c) { return drawn(c.unicode()); }))
        return text;
    QString shown = text;
    for (QChar &c : shown) {
        const char16_t u = c.unicode();
        if (!drawn(u))
            continue;
        c = u == 0x7F ? QChar(kDeleteGlyph) : u == 0 ? QChar(u' ') : QChar(kControlGlyphs[u]);
    }
    return shown;
}

QString sameWordsAsDos(const QString &line)
{
    QString text = line;
    for (QChar &c : text) {
        const int byte = controlByteOf(c.unicode());
        if (byte == 0x09 || byte == 0x0B || byte == 0x0C)
            c = QLatin1Char(' ');
    }
    return text;
}

QString withControlCharacters(const QString &line)
{
    QString text = sameWordsAsDos(line);
    for (QChar &c : text) {
        if (const int byte = controlByteOf(c.unicode()); byte >= 0)
            c = QChar(char16_t(byte));
    }
    return text;
}

QString fromCodePage437(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = byte < 0x80 ? QChar(byte) : QChar(kUpperHalf[byte - 0x80]);
    }
    return text;
}

} // namespace core
