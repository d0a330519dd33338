#include "ui/ToolTipText.h"

#include <QTextDocument>
#include <QVariant>
#include <QWidget>

namespace ui {

namespace {

// The description given for a tool tip given as markup, taken back with it.
constexpr char kDescribedByToolTip[] = "mvDescribedByToolTip";

} // namespace

QString toolTipAsWritten(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    // Its lines as they were and none wrapped, as Qt shows a tool tip of plain text.
    QString escaped = text.toHtmlEscaped();
    escaped.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return QStringLiteral("<p style=\"white-space:pre\">") + escaped + QStringLiteral("</p>");
}

void setToolTipAsWritten(QWidget *widget, const QString &text)
{
    const QString tip = toolTipAsWritten(text);
    const bool given = widget->property(kDescribedByToolTip).toBool();
    // Nothing given again: Qt tells a reader of every description set, the same one too.
    if (widget->toolTip() == tip && given == (tip != text)
        && (!given || widget->accessibleDescription() == text))
        return;
    if (tip != text) {
        widget->setAccessibleDescription(text);
        widget->setProperty(kDescribedByToolTip, true);
    } else if (given) {
        // A plain tool tip is read as the description again.
        widget->setAccessibleDescription(QString());
        widget->setProperty(kDescribedByToolTip, QVariant());
    }
    widget->setToolTip(tip);
}

} // namespace ui
