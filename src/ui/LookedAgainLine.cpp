#include "ui/LookedAgainLine.h"

#include <QComboBox>
#include <QLocale>
#include <QRegularExpression>

#include "ui/NameRows.h"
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

QStringList rowsShown(std::initializer_list<const QComboBox *> lists)
{
    QStringList rows;
    for (const QComboBox *list : lists) {
        for (int row = 0; row < list->count(); ++row)
            rows << nameOfRow(list, row) << list->itemText(row);
        // The lists end apart: rows moved from one list to the next are a change.
        rows << QString();
    }
    return rows;
}

} // namespace ui
