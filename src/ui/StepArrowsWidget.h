#pragma once

// A pair of small arrows that step a value up or down by one, beside a slider. They take no
// keyboard focus: the slider beside them has it.

#include <QWidget>

class QToolButton;

namespace ui {

class StepArrowsWidget : public QWidget
{
    Q_OBJECT

public:
    // The arrows are named `name` followed by "Up" and "Down".
    explicit StepArrowsWidget(const QString &name, QWidget *parent = nullptr);

    QToolButton *upArrow() const { return m_up; }
    QToolButton *downArrow() const { return m_down; }

Q_SIGNALS:
    // +1 for the upper arrow, -1 for the lower one.
    void stepped(int step);

private:
    QToolButton *m_up;
    QToolButton *m_down;
};

} // namespace ui
