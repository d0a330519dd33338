#include "ui/SliderValue.h"

#include <QAbstractSlider>
#include <QFontMetrics>
#include <QLabel>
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
