#pragma once

// A row of segments of which at most one is selected, like a segmented control: the user presses
// one and the row announces it; code selects one, or none, without announcing anything.

#include <QPushButton>
#include <QWidget>

class QButtonGroup;

namespace ui {

// One segment of a row that chooses one value: as wide as its caption, and drawn while chosen as
// a chosen tile is, filled in the palette's highlight with the highlighted text colour. Every row
// of buttons of the program that chooses one value is made of these, in a SegmentedWidget or in a
// button group of its own.
class SegmentButton : public QPushButton
{
    Q_OBJECT

public:
    explicit SegmentButton(const QString &text = {}, QWidget *parent = nullptr);
    explicit SegmentButton(QWidget *parent)
        : SegmentButton(QString(), parent)
    {
    }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
};

class SegmentedWidget : public QWidget
{
    Q_OBJECT

public:
    // `name` is the row object name; segment i is named `name` followed by "Segment" and i.
    SegmentedWidget(const QString &name, int count, QWidget *parent = nullptr);

    int count() const;
    void setText(int index, const QString &text);
    void setSegmentEnabled(int index, bool enabled);
    QPushButton *segment(int index) const;
    // The selected segment, -1 for none.
    int selected() const;
    // Selects `index`, or none for an index outside the row.
    void select(int index);

Q_SIGNALS:
    // The user pressed a segment (also the selected one).
    void pressed(int index);

private:
    QButtonGroup *m_group;
    QList<QPushButton *> m_segments;
};

} // namespace ui
