#pragma once

// A pair of small arrows, one above the other, that step a value kept elsewhere: the owner
// decides what up and down mean. Each arrow takes the focus by Tab and steps with Space.

#include <QWidget>

class QToolButton;

namespace ui {

class UpDownArrows : public QWidget
{
    Q_OBJECT

public:
    // The pair is named `name`; its arrows `name` followed by "Up" and "Down".
    explicit UpDownArrows(const QString &name, QWidget *parent = nullptr);

Q_SIGNALS:
    void up();
    void down();
    // The same as one number: +1 for the upper arrow, -1 for the lower one.
    void stepped(int step);

private:
    QToolButton *m_up;
    QToolButton *m_down;
};

} // namespace ui
