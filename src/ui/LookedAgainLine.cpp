#include "ui/LookedAgainLine.h"

#include <QLocale>
#include <QRegularExpression>

#include "ui/WhyOffLine.h"

namespace ui {

LookedAgainLine::LookedAgainLine(QWidget *parent)
    : MeasuredLabel(parent)
{
    setWordWrap(true);
    hide();
    markAsHeardBeside(this);
}

void LookedAgainLine::tell(const QString &text)
{
    // The time to the second, without the time zone's name.
    QString timeFormat = QLocale().timeFormat(QLocale::LongFormat);
    timeFormat.remove(QRegularExpression(QStringLiteral("\\s*\\bt+\\b")));
    setText(text.arg(QLocale().toString(m_clock(), timeFormat.trimmed())));
    show();
}

} // namespace ui
