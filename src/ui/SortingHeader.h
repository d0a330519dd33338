#pragma once

// A list's column header that sorts by the keyboard as by the mouse. Qt's header takes no focus,
// so a user without a mouse, or a reader that acts rather than clicks at a place, could not sort
// a list at all. This one is a stop of Tab: Left and Right (and Home and End) go from column to
// column, the current one framed, and Space or Return sorts by it as a click on it does, again
// the other way. A reader hears the current column's header as it comes (ui/FocusClaims.h), and
// its Press action sorts as a click does.

#include <QHeaderView>

namespace ui {

class SortingHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit SortingHeader(Qt::Orientation orientation, QWidget *parent = nullptr);

    // The logical index of the column the keys act on: the one sorted by, else the one the list's
    // current cell stands in, else the first shown.
    int currentSection() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    // Makes `section` current, shown framed and told to a reader.
    void makeCurrent(int section);

    int m_current = -1;
};

// Whether a click on a section of `header` sorts its list by it.
bool sortsByAClick(const QHeaderView *header);

// Sorts the list of `header` by its logical `section` as a click on it does: by that column in
// the header's first order, or the other way where the list is sorted by it already.
void sortAsAClickDoes(QHeaderView *header, int section);

} // namespace ui
