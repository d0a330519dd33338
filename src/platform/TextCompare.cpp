#include "platform/TextCompare.h"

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

int compareText(QStringView a, QStringView b)
{
    if (!mayTakeAnotherForm(a) && !mayTakeAnotherForm(b))
        return a.compare(b, Qt::CaseInsensitive);
    return composedForm(a).compare(composedForm(b), Qt::CaseInsensitive);
}

bool startsWithText(QStringView text, QStringView prefix)
{
    if (!mayTakeAnotherForm(text) && !mayTakeAnotherForm(prefix))
        return text.startsWith(prefix, Qt::CaseInsensitive);
    return composedForm(text).startsWith(composedForm(prefix), Qt::CaseInsensitive);
}

} // namespace platform
