#pragma once

// Names for a screen reader. A control that has no caption of its own (a list, a slider, a
// drop-down, a field) is named by the caption a sighted user reads it by: the label just left of
// it in its row, or else the label just above it. A label beside its control becomes its buddy,
// so that the name follows the label's text and the label's access key moves to the control.
// Controls that show only a picture are named where they are made.

#include <functional>

#include <QString>

class QAbstractSlider;
class QLabel;
class QObject;
class QWidget;

namespace ui {

// Names the controls of every window as it is shown, and puts its Tab order in reading order
// (ui/ReadingOrder.h), for the whole program: also each page of a wizard as Next brings it. A
// window of its own is a window to a screen reader, whatever widget it is made of.
void nameControlsByTheirCaptions();

// Names the controls of `window` that have no name yet; what the program does for each window.
void nameControlsOf(QWidget *window);

// The value of `slider` is read as the text `label` shows ("63 MB"), not as its position. Set
// before the slider is first shown.
void readSliderValueFrom(QAbstractSlider *slider, QLabel *label);

// Whether `widget` is a part of another control below `window` that takes the focus for it (the
// field of a drop-down or spin box, an editor of a list): it needs no name or Tab stop of its own.
bool isPartOfAnotherControl(const QWidget *widget, const QWidget *window);

// Gives the keyboard to the first control of `part` (a page, a pane) in Tab order, or to the
// chosen choice of its row, as Tab goes into it; to the first control of its window where `part`
// has none. Qt tells a reader where the keyboard went.
void giveKeyboardToFirstControlOf(QWidget *part);

// `window`, which shows beside the user's work without taking the keyboard (a note that arises
// meanwhile), is a notification to a screen reader, which speaks one as it shows: a window that
// neither takes the keyboard nor says what it is is not heard at all. Set before it first shows.
void readAsNotification(QWidget *window);
// Tells a reader that the notification `window`, open already, shows a new text: a reader speaks
// a notification as it shows, not as a text in it changes.
void tellNotificationAgain(QWidget *window);

// The control whose value a reader is told changed while `step` ran (a slider moved, a field's
// text, a label's), besides `besides`; nullptr when none did or no reader listens.
QObject *valueChangedBy(const std::function<void()> &step, const QObject *besides);

// The value of `control` as a reader hears it: the text a slider shows beside it, a field's
// text, a label's.
QString valueAsRead(QObject *control);

} // namespace ui
