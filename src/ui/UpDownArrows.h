#pragma once

// A pair of small arrows that step a value up or down, beside a slider or a number. They take no
// keyboard focus; the arrows are named after the pair with "Up" and "Down" added.

#include <QWidget>

class QToolButton;

namespace ui {

class UpDownArrows : public QWidget
{
    Q_OBJECT

public:
    explicit UpDownArrows(const QString &objectName, QWidget *parent = nullptr);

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
