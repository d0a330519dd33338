#include "ui/SliderValue.h"

#include <QAbstractSlider>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QString>

namespace ui {

namespace {

constexpr char kSliderValue[] = "mvSliderValue";

// The texts of a slider's positions, kept by the slider.
class PositionTexts : public QObject
{
public:
    PositionTexts(QAbstractSlider *slider, SliderValueText text)
        : QObject(slider)
        , text(std::move(text))
    {
    }
    SliderValueText text;
};

bool isDecimalDigit(QChar c)
{
    return c.category() == QChar::Number_DecimalDigit;
}

// The number `text` shows in the forms of the locale the program's numbers are shown in (its
// digits, which need not be ASCII ones, its group separator and decimal point), read from the
// first digit on; none where it is not written so.
std::optional<double> numberInShownForms(const QString &text)
{
    const QLocale shown;
    const QString group = shown.groupSeparator();
    const QString point = shown.decimalPoint();
    const QStringView view(text);
    qsizetype start = 0;
    while (start < view.size() && !isDecimalDigit(view.at(start)))
        ++start;
    if (start == view.size())
        return std::nullopt;
    // The digits and the marks between them; a mark after the last digit ends a sentence.
    qsizetype end = start;
    qsizetype lastDigit = start;
    while (end < view.size()) {
        if (isDecimalDigit(view.at(end))) {
            lastDigit = end++;
        } else if (!group.isEmpty() && view.mid(end).startsWith(group)) {
            end += group.size();
        } else if (!point.isEmpty() && view.mid(end).startsWith(point)) {
            end += point.size();
        } else {
            break;
        }
    }
    bool ok = false;
    const double value = shown.toDouble(view.mid(start, lastDigit + 1 - start), &ok);
    if (!ok)
        return std::nullopt;
    const QStringView before = view.left(start);
    const bool negative = before.endsWith(u'-') || before.endsWith(QChar(0x2212))
        || (!shown.negativeSign().isEmpty() && before.endsWith(shown.negativeSign()));
    return negative ? -value : value;
}

} // namespace

void showAsSliderValue(QLabel *value, const QString &widest)
{
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance(widest));
    value->setProperty(kSliderValue, true);
}

bool isSliderValue(const QLabel *label)
{
    return label->property(kSliderValue).toBool();
}

void readSliderPositionsAs(QAbstractSlider *slider, SliderValueText text)
{
    delete slider->findChild<PositionTexts *>(QString(), Qt::FindDirectChildrenOnly);
    new PositionTexts(slider, std::move(text));
}

QString sliderPositionText(const QAbstractSlider *slider, int position)
{
    const auto *texts = slider->findChild<PositionTexts *>(QString(), Qt::FindDirectChildrenOnly);
    return texts && texts->text ? texts->text(position) : QString();
}

std::optional<double> numberShownIn(const QString &text)
{
    if (const std::optional<double> shown = numberInShownForms(text))
        return shown;
    // Digits in groups of three after a separator are one number ("3,000", "3.000", "3 000");
    // another separator before digits is the decimal point ("1.5", "1,5").
    static const QRegularExpression number(
        QStringLiteral("(-?\\d+)((?:[,.\\x{00a0}\\x{202f} ]\\d{3}(?!\\d))*)(?:[.,](\\d+))?"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    QString digits = match.captured(1) + match.captured(2);
    digits.remove(QRegularExpression(QStringLiteral("[^-\\d]")));
    if (!match.captured(3).isEmpty())
        digits += QLatin1Char('.') + match.captured(3);
    bool ok = false;
    const double value = digits.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace ui
