#include "ui/SortingHeader.h"

#include "ui/FrameLines.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

namespace ui {

namespace {

// The order a first click on `section` sorts in: the one its model asks for, else Qt's own.
Qt::SortOrder firstOrderOf(const QHeaderView *header, int section)
{
    const QVariant asked = header->model()
        ? header->model()->headerData(section, header->orientation(), Qt::InitialSortOrderRole)
        : QVariant();
    if (asked.isValid())
        return Qt::SortOrder(asked.toInt());
    return Qt::AscendingOrder;
}

} // namespace

SortingHeader::SortingHeader(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
{
    setFocusPolicy(Qt::TabFocus);
}

int SortingHeader::currentSection() const
{
    if (m_current >= 0 && m_current < count() && !isSectionHidden(m_current))
        return m_current;
    const int sorted = sortIndicatorSection();
    if (sorted >= 0 && sorted < count() && !isSectionHidden(sorted))
        return sorted;
    // Else the column the list's current cell stands in, where the keyboard comes from.
    if (const auto *list = qobject_cast<const QAbstractItemView *>(parentWidget())) {
        const QModelIndex at = list->currentIndex();
        const int section = orientation() == Qt::Horizontal ? at.column() : at.row();
        if (at.isValid() && section < count() && !isSectionHidden(section))
            return section;
    }
    for (int visual = 0; visual < count(); ++visual) {
        if (const int section = logicalIndex(visual); !isSectionHidden(section))
            return section;
    }
    return -1;
}

void SortingHeader::keyPressEvent(QKeyEvent *event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QHeaderView::keyPressEvent(event);
        return;
    }
    const int current = currentSection();
    if (current < 0) {
        QHeaderView::keyPressEvent(event);
        return;
    }
    // The sections shown, in the order they stand from the start of the line.
    QList<int> shown;
    for (int visual = 0; visual < count(); ++visual) {
        if (const int section = logicalIndex(visual); !isSectionHidden(section))
            shown << section;
    }
    const int at = shown.indexOf(current);
    // Right goes on along the line as it is shown, which in a mirrored window is towards its
    // start.
    const bool horizontal = orientation() == Qt::Horizontal;
    const int forward
        = horizontal ? (isRightToLeft() ? Qt::Key_Left : Qt::Key_Right) : Qt::Key_Down;
    const int back = horizontal ? (isRightToLeft() ? Qt::Key_Right : Qt::Key_Left) : Qt::Key_Up;
    const int key = event->key();
    if (key == forward) {
        makeCurrent(shown.value(std::min(at + 1, int(shown.size()) - 1)));
    } else if (key == back) {
        makeCurrent(shown.value(std::max(at - 1, 0)));
    } else if (key == Qt::Key_Home) {
        makeCurrent(shown.first());
    } else if (key == Qt::Key_End) {
        makeCurrent(shown.last());
    } else if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!sortsByAClick(this)) {
            QHeaderView::keyPressEvent(event);
            return;
        }
        sortAsAClickDoes(this, current);
    } else {
        QHeaderView::keyPressEvent(event);
        return;
    }
    event->accept();
}

void SortingHeader::focusInEvent(QFocusEvent *event)
{
    QHeaderView::focusInEvent(event);
    viewport()->update();
}

void SortingHeader::focusOutEvent(QFocusEvent *event)
{
    QHeaderView::focusOutEvent(event);
    viewport()->update();
}

void SortingHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    // The style's header leaves the painter clipped to nothing.
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    if (!hasFocus() || logicalIndex != currentSection())
        return;
    // Framed in the highlight, as a list with the focus is: the styles' own focus frame is faint
    // or missing on a header.
    ui::drawFrame(*painter, rect, palette().color(QPalette::Active, QPalette::Highlight), 2);
}

void SortingHeader::makeCurrent(int section)
{
    if (section < 0 || section == currentSection())
        return;
    m_current = section;
    viewport()->update();
    // Told as the keyboard's move onto the new column's header (ui/FocusClaims.h).
    if (hasFocus()) {
        QAccessibleEvent moved(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&moved);
    }
}

bool sortsByAClick(const QHeaderView *header)
{
    return header && header->sectionsClickable() && header->isSortIndicatorShown()
        && header->model();
}

void sortAsAClickDoes(QHeaderView *header, int section)
{
    if (!sortsByAClick(header) || section < 0 || section >= header->count())
        return;
    const Qt::SortOrder order = header->sortIndicatorSection() != section
        ? firstOrderOf(header, section)
        : header->sortIndicatorOrder() == Qt::AscendingOrder ? Qt::DescendingOrder
                                                             : Qt::AscendingOrder;
    header->setSortIndicator(section, order);
    Q_EMIT header->sectionClicked(section);
}

} // namespace ui
