#include "ui/ListToolTips.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QListWidget>
#include <QStyle>

#include "ui/CurrentRowInView.h"
#include "ui/WrappedRows.h"

namespace ui {

namespace {

class CutRowToolTips : public QObject
{
public:
    explicit CutRowToolTips(QListWidget *list)
        : QObject(list)
        , m_list(list)
        , m_viewport(list->viewport())
    {
        list->installEventFilter(this);
        // The viewport has its new width only once it is resized itself, after the list.
        m_viewport->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The viewport is known from the start: while the list is destroyed, its viewport still
        // has events, and the list is no scroll area any more to be asked for it.
        if ((watched == m_viewport && event->type() == QEvent::Resize)
            || (watched == m_list && event->type() == QEvent::FontChange))
            updateCutRowToolTips(m_list);
        return QObject::eventFilter(watched, event);
    }

private:
    QListWidget *m_list;
    QWidget *m_viewport;
};

} // namespace

void updateCutRowToolTips(QListWidget *list)
{
    const QFontMetrics metrics(list->font());
    if (list->wordWrap()) {
        // Rows wrap between words: the list is at least as wide as its longest word.
        int longestWord = 0;
        for (int i = 0; i < list->count(); ++i) {
            const QStringList words
                = list->item(i)->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (const QString &word : words)
                longestWord = qMax(longestWord, metrics.horizontalAdvance(word));
        }
        list->setMinimumWidth(
            longestWord + 2 * list->frameWidth() + 16
            + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list));
    }
    const int width = list->viewport()->width() - 2 * list->frameWidth() - 8;
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        item->setToolTip(metrics.horizontalAdvance(item->text()) > width ? item->text()
                                                                         : QString());
    }
}

void keepCutRowToolTips(QListWidget *list, RowWrap wrap)
{
    // A row longer than the list wraps onto more lines, so that rows that begin alike ("Romania
    // (Standard)", "Romania (Qwerty)") stay apart at a large text size; the tool tip still
    // shows a row that is cut all the same.
    // Its further lines indented, a wrapped row reads as one, not as a row of its own; the lines
    // of a text wrap as a paragraph.
    if (wrap == RowWrap::Indented)
        ui::indentWrappedRows(list);
    else
        ui::wrapRowsAsText(list);
    list->setTextElideMode(Qt::ElideNone);
    keepCurrentRowInView(list);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setResizeMode(QListView::Adjust);
    list->setUniformItemSizes(false);
    new CutRowToolTips(list);
    updateCutRowToolTips(list);
}

namespace {
// Kept on the view itself, so that whoever looks at a list can tell its elided rows are meant.
constexpr char kRowsElideWithToolTips[] = "mvRowsElideWithToolTips";
} // namespace

void letRowsElideWithToolTips(QAbstractItemView *view)
{
    view->setTextElideMode(Qt::ElideRight);
    view->setProperty(kRowsElideWithToolTips, true);
}

bool rowsElideWithToolTips(const QAbstractItemView *view)
{
    return view->property(kRowsElideWithToolTips).toBool();
}

} // namespace ui
