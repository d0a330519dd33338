#pragma once

// A pair of small arrows, one above the other, that step a value kept elsewhere: the owner
// decides what up and down mean. Each arrow takes the focus by Tab and steps with Space. A reader
// on an arrow hears the value it stepped to: while it keeps the focus, the arrow is described by
// that value (a change of its description, which a reader speaks of the control it is on).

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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void step(QToolButton *arrow, int step);

    QToolButton *m_up;
    QToolButton *m_down;
    // Each arrow's description before a step described it by the value it stepped to.
    QString m_description[2];
    bool m_describedByValue[2] {};
};

} // namespace ui
