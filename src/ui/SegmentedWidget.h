#pragma once

// A row of segments of which at most one is selected, like a segmented control: the user presses
// one and the row announces it; code selects one, or none, without announcing anything.

#include <QWidget>

class QButtonGroup;
class QPushButton;

namespace ui {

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
