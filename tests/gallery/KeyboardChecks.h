#pragma once

// What a user who works by keyboard alone, or with a screen reader, finds wrong with a shown
// window of the gallery. Each check is its own function, so that a planted fault proves it.

#include <QList>
#include <QStringList>

class QWidget;

namespace gallery {

// The controls a user works with in `window`: buttons, sliders, fields, drop-downs, lists and
// text areas that are shown, in no particular order.
QList<QWidget *> interactiveControls(QWidget *window);

// The controls the focus stands on as Tab is pressed from the window's first control on, in that
// order, until the focus comes round again (or stays where it is).
QList<QWidget *> tabWalk(QWidget *window);

// An enabled control that neither Tab nor the arrow keys of its row reach and that has no key.
QStringList unreachableControls(QWidget *window, const QList<QWidget *> &walk);
// A control without a name for a screen reader (its caption, its label's text or a name of its
// own), or a drawn control without a role.
QStringList unnamedControls(QWidget *window);
// A name a screen reader reads wrongly: the control's value (a drop-down's current item, a
// field's text, a slider's position), the title of the group box it stands in, a symbol ("+",
// "⏏", ","), a paragraph (a note or a question taken for a caption), or the very name, with the
// same description and role, of another control of the window.
QStringList namingProblems(QWidget *window);
// A tile or segment of a row of choices that does not tell a screen reader whether it is the
// chosen one, a window a screen reader takes for a filler, and a window that opens with the focus
// on a choice of a row while another of the row is chosen.
QStringList choiceStateProblems(QWidget *window);
// A control Tab reached that looks the same with the focus as without.
QStringList focusNotDrawn(QWidget *window);
// Tab going backwards in reading order, across containers as on the screen: to a control to the
// left in the same row, or up to one that is not in a column to the right.
QStringList tabOrderProblems(const QList<QWidget *> &walk);
// A window that only shows a text and that Esc does not close. It is closed after the check.
QStringList escapeProblems(QWidget *window);

// Two shown controls of the window that answer the same Alt and letter: the key reaches one of
// them alone, and not the same one each time.
QStringList accessKeyClashes(QWidget *window);

// All of them, the Esc check last.
QStringList keyboardProblems(QWidget *window);

} // namespace gallery
