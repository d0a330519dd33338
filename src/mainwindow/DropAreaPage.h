#pragma once

// The right side of the main window while the drop area is chosen in the left bar: one large well
// that takes programs, folders, volumes and disk images. The well accepts nothing itself: a drop
// on it reaches the main window, which opens every dropped item, so the well and the rest of the
// window take the same drops.

#include <QWidget>

namespace mainwindow {

// The well: a dashed frame with an arrow pointing into it, growing with the page.
class DropWell : public QWidget
{
    Q_OBJECT

public:
    explicit DropWell(QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class DropAreaPage : public QWidget
{
    Q_OBJECT

public:
    explicit DropAreaPage(QWidget *parent = nullptr);
    DropWell *well() const { return m_well; }

private:
    DropWell *m_well = nullptr;
};

} // namespace mainwindow
