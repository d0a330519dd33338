#include "platform/TextCompare.h"

#include <QCollator>
#include <QLocale>

namespace platform {

namespace {

// The first character of the combining marks; no character below it has a decomposition that
// composes to anything but itself.
constexpr char16_t kFirstCombining = 0x0300;

} // namespace

bool mayTakeAnotherForm(QAnyStringView text)
{
    return text.visit([](auto view) {
        using View = decltype(view);
        if constexpr (std::is_same_v<View, QLatin1StringView>) {
            return false;
        } else if constexpr (std::is_same_v<View, QUtf8StringView>) {
            // U+0300 and above are written with a lead byte of 0xCC or more.
            return std::any_of(view.begin(), view.end(),
                               [](auto byte) { return quint8(byte) >= 0xCC; });
        } else {
            return std::any_of(view.begin(), view.end(),
                               [](QChar c) { return c.unicode() >= kFirstCombining; });
        }
    });
}

QString composedForm(QStringView text)
{
    if (!mayTakeAnotherForm(text))
        return text.toString();
    return text.toString().normalized(QString::NormalizationForm_C);
}

bool sameTextInAnyForm(QStringView a, QStringView b)
{
    return composedForm(a).compare(composedForm(b), Qt::CaseInsensitive) == 0;
}

namespace {

// The alphabet of `locale`, letter case aside. A system that names no language (the C locale)
// shows the program's texts in English: its names sort as English has them, not by the
// characters' numbers, which the C locale's collation would give.
QCollator collatorOf(const QLocale &locale)
{
    QCollator collator(locale.language() == QLocale::C ? QLocale(QLocale::English) : locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// The collation of the language the program's texts are in (the default locale, which the start
// sets to it). One for each thread, as a collator is not made for being shared; made again when
// the default locale changes.
const QCollator &namesCollator()
{
    struct Cached
    {
        QLocale locale;
        QCollator collator;
    };
    thread_local Cached cached {QLocale(), collatorOf(QLocale())};
    if (const QLocale now; now != cached.locale) {
        cached.locale = now;
        cached.collator = collatorOf(now);
    }
    return cached.collator;
}

int sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

int compareText(QStringView a, QStringView b)
{
    const bool composed = !mayTakeAnotherForm(a) && !mayTakeAnotherForm(b);
    const QString composedA = composed ? QString() : composedForm(a);
    const QString composedB = composed ? QString() : composedForm(b);
    const QStringView first = composed ? a : QStringView(composedA);
    const QStringView second = composed ? b : QStringView(composedB);
    // Equal only where sameText() says so, so that names the program takes for one stay together
    // in the order they had, and names it tells apart are never taken for one.
    const int byCharacters = first.compare(second, Qt::CaseInsensitive);
    if (byCharacters == 0)
        return 0;
    // A person reads the order of the alphabet, not of the characters' numbers: "Äpfel" among
    // the A's rather than after "Zork". Where the alphabet sees no difference ("ß" and "ss"), the
    // characters decide, so that the order stays the same from one sort to the next.
    const int alphabetical = sign(namesCollator().compare(first, second));
    return alphabetical != 0 ? alphabetical : byCharacters;
}

bool startsWithText(QStringView text, QStringView prefix)
{
    if (!mayTakeAnotherForm(text) && !mayTakeAnotherForm(prefix))
        return text.startsWith(prefix, Qt::CaseInsensitive);
    return composedForm(text).startsWith(composedForm(prefix), Qt::CaseInsensitive);
}

qsizetype indexOfFileName(const QStringList &names, QStringView name)
{
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names.at(i) == name)
            return i;
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace platform
