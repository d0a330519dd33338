#pragma once

// A pair of small arrows, side by side, beside a value: each press of the upper one asks for one
// step up, of the lower one for one step down. They take no keyboard focus; the value beside them
// does. The arrows are named after the pair, followed by "Up" and "Down".

#include <QWidget>

class QToolButton;

namespace ui {

class UpDownArrows : public QWidget
{
    Q_OBJECT

public:
    explicit UpDownArrows(const QString &name, QWidget *parent = nullptr);

    QToolButton *upArrow() const { return m_up; }
    QToolButton *downArrow() const { return m_down; }

Q_SIGNALS:
    void up();
    void down();

private:
    QToolButton *m_up;
    QToolButton *m_down;
};

} // namespace ui
