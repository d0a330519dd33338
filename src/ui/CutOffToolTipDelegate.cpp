#include "ui/CutOffToolTipDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

#include "ui/CurrentRowInView.h"
#include "ui/RowOnOneLine.h"
#include "ui/ToolTipText.h"

namespace ui {

CutOffToolTipDelegate::CutOffToolTipDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

bool CutOffToolTipDelegate::isCutOff(const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    // The style keeps a small margin on each side of the text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, opt.widget) + 1;
    return opt.fontMetrics.horizontalAdvance(opt.text) > text.width() - 2 * margin;
}

void CutOffToolTipDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    if (!drawRowOnOneLine(painter, item))
        QStyledItemDelegate::paint(painter, option, index);
}

bool CutOffToolTipDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                      const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (!event || !view || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // A row with a tool tip of its own (a note on the row) shows it wherever the text ends.
    const QString own = index.isValid() ? index.data(Qt::ToolTipRole).toString() : QString();
    if (!own.isEmpty())
        QToolTip::showText(event->globalPos(), own, view);
    else if (index.isValid() && isCutOff(option, index))
        QToolTip::showText(event->globalPos(),
                           toolTipAsWritten(index.data(Qt::DisplayRole).toString()), view);
    else
        QToolTip::hideText();
    return true;
}

namespace {

// Keeps a list of short names as wide as its widest row at the list's own text size, so that a
// larger size widens the list instead of cutting every name to its first letters.
class WidestRow : public QObject
{
public:
    explicit WidestRow(QAbstractItemView *list)
        : QObject(list)
        , m_list(list)
    {
        list->installEventFilter(this);
    }

    void fit()
    {
        if (!m_list->model())
            return;
        const int rows = m_list->sizeHintForColumn(0);
        const int bar = m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
        m_list->setMinimumWidth(qMax(m_least, rows + 2 * m_list->frameWidth() + bar + 2));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_list
            && (event->type() == QEvent::FontChange || event->type() == QEvent::Show))
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractItemView *m_list;
    int m_least = m_list->minimumWidth();
};

} // namespace

void showCutOffRowsAsToolTips(QAbstractItemView *list)
{
    list->setItemDelegate(new CutOffToolTipDelegate(list));
    new WidestRow(list);
    keepCurrentRowInView(list);
}

} // namespace ui
