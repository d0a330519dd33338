#include "ui/AccessibleNames.h"
#include "ui/ReadingOrder.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTreeView>

namespace ui {

namespace {

// The controls that carry no caption of their own.
bool needsCaption(const QWidget *widget)
{
    if (qobject_cast<const QScrollBar *>(widget))
        return false;
    return qobject_cast<const QAbstractSlider *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QAbstractItemView *>(widget)
        || qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
        || qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QTextEdit *>(widget);
}

bool named(QWidget *control)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
    return face && !face->text(QAccessible::Name).trimmed().isEmpty();
}

QRect placeOf(const QWidget *widget, const QWidget *window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// The label a user reads `control` by: the nearest one left of it in its row, else the nearest
// one above it that stands over it.
QLabel *captionOf(const QWidget *control, const QList<QLabel *> &labels, const QWidget *window)
{
    const QRect place = placeOf(control, window);
    QLabel *beside = nullptr;
    QLabel *above = nullptr;
    int besideGap = 0;
    int aboveGap = 0;
    const int line = control->fontMetrics().height();
    for (QLabel *label : labels) {
        const QRect at = placeOf(label, window);
        const bool sameRow = at.top() < place.bottom() && place.top() < at.bottom();
        const bool sameColumn = at.left() < place.right() && place.left() < at.right();
        if (sameRow && at.right() <= place.left()) {
            const int gap = place.left() - at.right();
            if (!beside || gap < besideGap) {
                beside = label;
                besideGap = gap;
            }
        } else if (sameColumn && at.bottom() <= place.top()) {
            const int gap = place.top() - at.bottom();
            if (gap <= 4 * line && (!above || gap < aboveGap)) {
                above = label;
                aboveGap = gap;
            }
        }
    }
    // A caption far to the left belongs to another column.
    if (beside && besideGap <= 4 * line)
        return beside;
    return above;
}

class CaptionNames : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            // A window as it opens, and a page of a stack (a tab, a page of the main window)
            // as it comes on screen: only then do its controls stand where they are read.
            if (widget->isWindow() || qobject_cast<QStackedWidget *>(widget->parentWidget())) {
                nameControlsOf(widget->window());
                orderTabsByReading(widget->window());
            }
        }
        return false;
    }
};

} // namespace

void nameControlsOf(QWidget *window)
{
    QList<QLabel *> labels;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->isVisibleTo(window) && !label->text().trimmed().isEmpty()
            && label->pixmap().isNull())
            labels << label;
    }
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!needsCaption(control) || !control->isVisibleTo(window)
            || isPartOfAnotherControl(control, window) || named(control))
            continue;
        // A list with column headers is read by its first column's caption.
        if (auto *view = qobject_cast<QAbstractItemView *>(control); view && view->model()) {
            const QHeaderView *header = nullptr;
            if (auto *tree = qobject_cast<QTreeView *>(view))
                header = tree->isHeaderHidden() ? nullptr : tree->header();
            else if (auto *table = qobject_cast<QTableView *>(view))
                header
                    = table->horizontalHeader()->isHidden() ? nullptr : table->horizontalHeader();
            const QString first
                = header ? view->model()->headerData(0, Qt::Horizontal).toString() : QString();
            if (!first.isEmpty()) {
                control->setAccessibleName(first);
                continue;
            }
        }
        QLabel *caption = captionOf(control, labels, window);
        if (!caption)
            continue;
        // A caption names each control of its row (a number box and its slider); it is the
        // buddy of the first.
        if (caption->parentWidget() == control->parentWidget() && !caption->buddy()) {
            caption->setBuddy(control);
        } else {
            const QString text = caption->text();
            control->setAccessibleName(Qt::mightBeRichText(text)
                                           ? QTextDocumentFragment::fromHtml(text).toPlainText()
                                           : QString(text).remove(QLatin1Char('&')));
        }
    }
}

void nameControlsByTheirCaptions()
{
    static QPointer<CaptionNames> names;
    if (!names) {
        names = new CaptionNames(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(names);
    }
}

bool isPartOfAnotherControl(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *up = widget->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (qobject_cast<const QComboBox *>(up) || qobject_cast<const QAbstractSpinBox *>(up)
            || qobject_cast<const QAbstractItemView *>(up))
            return true;
    }
    return false;
}

} // namespace ui
