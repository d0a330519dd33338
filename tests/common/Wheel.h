#pragma once

// The wheel as a user turns it: a wheel event handed to the window by the platform, at a point of
// the window, so that Qt finds the widget under the pointer itself, gives the focus that a wheel
// gives, and passes the wheel on up the widgets that leave it, as it does with a mouse's wheel or
// a touchpad's two fingers.

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

namespace mvtest {

// One notch of a mouse's wheel, in eighths of a degree.
constexpr int kWheelNotch = 120;

// A part of a turn: how far (a mouse's notches in `angle`; a touchpad's pixels too) and, for a
// touchpad's stroke, which part of it.
struct WheelTurn
{
    QPoint angle;
    QPoint pixels;
    Qt::ScrollPhase phase = Qt::NoScrollPhase;
};

// One notch down (or up, right, left) of a mouse's wheel.
inline WheelTurn notchDown()
{
    return {QPoint(0, -kWheelNotch), QPoint(), Qt::NoScrollPhase};
}
inline WheelTurn notchUp()
{
    return {QPoint(0, kWheelNotch), QPoint(), Qt::NoScrollPhase};
}
inline WheelTurn notchRight()
{
    return {QPoint(-kWheelNotch, 0), QPoint(), Qt::NoScrollPhase};
}

// A part of a touchpad's stroke down the page, as a touchpad's driver gives it: the first and the
// last touch move nothing.
inline WheelTurn stroke(Qt::ScrollPhase phase)
{
    const bool moves = phase == Qt::ScrollUpdate || phase == Qt::ScrollMomentum;
    return {moves ? QPoint(0, -kWheelNotch) : QPoint(), moves ? QPoint(0, -40) : QPoint(), phase};
}

// The turn handed to `top`'s window at `at` (in `top`'s coordinates), as the platform hands it.
// Whether a widget took it.
inline bool turnWheelAt(QWidget *top, QPoint at, const WheelTurn &turn)
{
    QWindow *window = top->windowHandle();
    if (!window)
        return false;
    const QPointF local(at);
    QWheelEvent wheel(local, top->mapToGlobal(local), turn.pixels, turn.angle, Qt::NoButton,
                      Qt::NoModifier, turn.phase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(window, &wheel);
    return wheel.isAccepted();
}

// The turn with the pointer resting on the middle of `over`.
inline bool turnWheelOver(QWidget *over, const WheelTurn &turn)
{
    QWidget *top = over->window();
    return turnWheelAt(top, over->mapTo(top, over->rect().center()), turn);
}

} // namespace mvtest
