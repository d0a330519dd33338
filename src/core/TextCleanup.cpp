#include "core/TextCleanup.h"

#include <algorithm>

#include <QStringList>

namespace core {

QString collapseSlashes(const QString &path)
{
    // Most paths have nothing to collapse; they are handed back shared, as they are.
    if (!path.contains(u"//"))
        return path;
    QString cleaned;
    cleaned.reserve(path.size());
    for (const QChar c : path) {
        if (c == QLatin1Char('/') && cleaned.endsWith(QLatin1Char('/')))
            continue;
        cleaned.append(c);
    }
    return cleaned;
}

QString removeDoubledVolumes(const QString &path, bool volumeRelative)
{
    if (!volumeRelative)
        return path;
    const QString prefix = QStringLiteral("/Volumes/Volumes");
    if (!path.startsWith(prefix, Qt::CaseInsensitive))
        return path;
    if (path.size() > prefix.size() && path.at(prefix.size()) != QLatin1Char('/'))
        return path;
    return QStringLiteral("/Volumes") + path.mid(prefix.size());
}

QString removeSlashBeforeTilde(const QString &path)
{
    if (path.startsWith(QLatin1String("/~/")))
        return path.mid(1);
    if (path == QLatin1String("/~"))
        return QStringLiteral("~/");
    return path;
}

namespace {

// Characters that end a line or space out a text: they stand between words, so they give a blank.
bool breaksLine(char16_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool isControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

} // namespace

bool hasControlCharacter(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return isControl(c.unicode()); });
}

QString codePointName(char32_t c)
{
    return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

QString toSingleLine(const QString &text)
{
    if (!hasControlCharacter(text))
        return text;
    QString cleaned;
    cleaned.reserve(text.size());
    bool blankDue = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (breaksLine(u)) {
            // A break at the very start or end (a pasted line with its line end) leaves nothing.
            blankDue = !cleaned.isEmpty();
        } else if (!isControl(u)) {
            if (blankDue)
                cleaned.append(u' ');
            blankDue = false;
            cleaned.append(c);
        }
    }
    return cleaned;
}

namespace {

// The characters a shown name writes out: none of them draws anything, and each can make the
// letters shown differ from the letters there (an override shows "txt.exe" as "exe.txt").
bool hiddenInName(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x180E || c == 0x200B
        || c == 0x200E || c == 0x200F || (c >= 0x2028 && c <= 0x202E)
        || (c >= 0x2060 && c <= 0x2064) || (c >= 0x2066 && c <= 0x206F) || c == 0xFEFF
        || (c >= 0xE0000 && c <= 0xE007F);
}

} // namespace

QString shownName(const QString &name)
{
    // Most names hold no such character, nor anything beyond U+FFFF, and come back shared.
    if (std::none_of(name.cbegin(), name.cend(),
                     [](QChar c) { return c.isSurrogate() || hiddenInName(c.unicode()); }))
        return name;
    QString shown;
    shown.reserve(name.size() + 16);
    FlagTags flag;
    for (const uint u : name.toUcs4()) {
        const char32_t c = u;
        if (flag.ofAFlag(c) || !hiddenInName(c))
            shown += QString::fromUcs4(&c, 1);
        else if (c < 0x20)
            shown += QChar(char16_t(0x2400 + c));
        else if (c == 0x7F)
            shown += QChar(char16_t(0x2421));
        else
            shown += codePointName(c).prepend(u'<').append(u'>');
    }
    return shown;
}

QString withoutAnsiSequences(const QString &text)
{
    constexpr char16_t kEscape = 0x1B;
    if (!text.contains(QChar(kEscape)))
        return text;
    QString cleaned;
    cleaned.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c != kEscape || i + 1 >= text.size() || text.at(i + 1) != u'[') {
            cleaned += text.at(i);
            continue;
        }
        // Parameters (digits, ";", "?" ...), then intermediates, then the final letter.
        qsizetype end = i + 2;
        while (end < text.size() && text.at(end).unicode() >= 0x30
               && text.at(end).unicode() <= 0x3F)
            ++end;
        const QStringView parameters = QStringView(text).sliced(i + 2, end - i - 2);
        while (end < text.size() && text.at(end).unicode() >= 0x20
               && text.at(end).unicode() <= 0x2F)
            ++end;
        if (end >= text.size() || text.at(end).unicode() < 0x40 || text.at(end).unicode() > 0x7E) {
            // Not a whole sequence: the ESC stays, for whatever cleans control characters.
            cleaned += text.at(i);
            continue;
        }
        if (text.at(end) == u'C') {
            bool ok = false;
            const int count = parameters.isEmpty() ? 1 : parameters.toInt(&ok);
            // A forward move past any screen's width is no gap of a drawing.
            if ((parameters.isEmpty() || ok) && count > 0 && count <= 255)
                cleaned += QString(count, u' ');
        }
        i = end;
    }
    return cleaned;
}

QByteArrayView dosTextBytes(QByteArrayView bytes)
{
    const qsizetype end = bytes.indexOf('\x1A');
    return end < 0 ? bytes : bytes.first(end);
}

QString escapeAccessKeys(const QString &value)
{
    QString escaped = value;
    return escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString titleOfOpenedWindow(const QString &caption)
{
    QString title;
    title.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        title += caption.at(i);
    }
    return withoutClosingEllipsis(title);
}

QString withoutClosingEllipsis(const QString &caption)
{
    QString text = caption.trimmed();
    if (text.endsWith(QChar(0x2026)))
        text.chop(1);
    else if (text.endsWith(QLatin1String("...")))
        text.chop(3);
    return text.trimmed();
}

namespace {

// The ASCII forms of the characters whose decomposition gives none.
QString asciiFormOf(char32_t c)
{
    switch (c) {
    case 0x2018:
    case 0x2019:
    case 0x201A:
    case 0x201B:
    case 0x2032:
    case 0x00B4:
    case 0x0060:
        return QStringLiteral("'");
    case 0x201C:
    case 0x201D:
    case 0x201E:
    case 0x201F:
    case 0x2033:
    case 0x00AB:
    case 0x00BB:
        return QStringLiteral("\"");
    case 0x2039:
        return QStringLiteral("<");
    case 0x203A:
        return QStringLiteral(">");
    case 0x2010:
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014:
    case 0x2015:
    case 0x2212:
        return QStringLiteral("-");
    case 0x2026:
        return QStringLiteral("...");
    case 0x2022:
    case 0x00B7:
        return QStringLiteral("*");
    case 0x00A0:
    case 0x2002:
    case 0x2003:
    case 0x2009:
    case 0x200A:
    case 0x202F:
    case 0x3000:
        return QStringLiteral(" ");
    case 0x200B:
    case 0x200C:
    case 0x200D:
    case 0xFEFF:
    case 0x00AD:
        return QString();
    case 0x00DF:
        return QStringLiteral("ss");
    case 0x00C6:
        return QStringLiteral("AE");
    case 0x00E6:
        return QStringLiteral("ae");
    case 0x0152:
        return QStringLiteral("OE");
    case 0x0153:
        return QStringLiteral("oe");
    case 0x00D8:
        return QStringLiteral("O");
    case 0x00F8:
        return QStringLiteral("o");
    case 0x0141:
        return QStringLiteral("L");
    case 0x0142:
        return QStringLiteral("l");
    case 0x00D0:
    case 0x0110:
        return QStringLiteral("D");
    case 0x00F0:
    case 0x0111:
        return QStringLiteral("d");
    case 0x00A9:
        return QStringLiteral("(c)");
    case 0x00AE:
        return QStringLiteral("(R)");
    case 0x2122:
        return QStringLiteral("(TM)");
    default:
        return QStringLiteral("?");
    }
}

} // namespace

QString toDosAscii(const QString &text)
{
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii)
        return text;
    QString plain;
    plain.reserve(text.size());
    // A letter decomposed as a Mac writes it ("A" and the combining diaeresis) is the one letter:
    // its accent goes as a composed letter's does, and is no "?" of its own.
    for (const char32_t c : text.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (c < 0x80) {
            plain += QChar(char16_t(c));
            continue;
        }
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
            || category == QChar::Mark_Enclosing)
            continue;
        // An accented letter keeps its base letter.
        const QString decomposed
            = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
        if (!decomposed.isEmpty() && decomposed.at(0).unicode() < 0x80
            && decomposed.at(0).unicode() >= 0x20) {
            for (const QChar d : decomposed) {
                if (d.unicode() < 0x80)
                    plain += d;
            }
            continue;
        }
        plain += asciiFormOf(c);
    }
    return plain;
}

} // namespace core
