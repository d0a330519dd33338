/*
 * Both readers take the characters of a number from the start of the text and ignore the rest;
 * leading blanks are not skipped, so " 74" gives 0.
 */
#include "core/VersionNumbers.h"

namespace core {

qint64 leadingInteger(const QString &text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && text.at(i) == QLatin1Char('-')) {
        negative = true;
        ++i;
    }
    qint64 value = 0;
    bool any = false;
    // Stop growing before overflow: a version or year never needs more than a few digits.
    for (; i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128; ++i) {
        any = true;
        // A value below 2^56 stays under 2^60 after one more digit, far from overflow; later
        // digits are passed over without being added.
        if (value < (Q_INT64_C(1) << 56))
            value = value * 10 + (text.at(i).unicode() - '0');
    }
    if (!any)
        return 0;
    return negative ? -value : value;
}

double leadingReal(const QString &text)
{
    qsizetype end = 0;
    if (end < text.size() && (text.at(end) == QLatin1Char('-') || text.at(end) == QLatin1Char('+')))
        ++end;
    bool digits = false;
    // isDigit() also accepts the digits of other scripts, so the bound of 128 keeps to ASCII.
    while (end < text.size() && text.at(end).unicode() < 128 && text.at(end).isDigit()) {
        ++end;
        digits = true;
    }
    if (end < text.size() && text.at(end) == QLatin1Char('.')) {
        ++end;
        while (end < text.size() && text.at(end).unicode() < 128 && text.at(end).isDigit()) {
            ++end;
            digits = true;
        }
    }
    // A sign or point without digits, such as "-" or ".", is no number.
    if (!digits)
        return 0.0;
    bool ok = false;
    const double value = text.left(end).toDouble(&ok);
    return ok ? value : 0.0;
}

} // namespace core
