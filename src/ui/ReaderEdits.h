#pragma once

// What a screen reader, voice control or a switch sets in a field or a number field over the
// accessibility bus counts as the user's own edit. Qt's interfaces put the text or the value in
// from code (QLineEdit::setText, QSpinBox::setValue): no textEdited, no validator, and a field
// without the keyboard never ends its edit, so the windows that store what the user types (on
// textEdited, or on editingFinished and a change made with the keyboard in the field) would show
// what the reader set and store nothing of it. Here a reader's text is typed over the text it
// replaces, through the field's validator and length, and a field or number field that does not
// have the keyboard ends its edit at once, as leaving it does: the edit is complete.
//
// A slider's or a number field's Increase and Decrease are a step of it, as Up and Down give.
// Qt's bridge gives every control with a value an Increase and a Decrease that change the value
// by its smallest step, else by a tenth of its range. Qt's interface of a number field tells no
// step, so that was many steps at once; and a slider whose positions show numbers further apart
// than its first two ("32 MB" after "16 MB") did not move at all.

#include <QStringList>

class QAccessibleInterface;
class QObject;

namespace ui {

// The interface of `object` when it is a line edit or a number field: Qt's own, but that the
// text and value a reader sets are edited as typed. Nullptr for any other object, and while Qt's
// own is asked for. For the program's factory.
QAccessibleInterface *fieldEditedAsTyped(QObject *object);

// `names`, the actions of a control with a value, with its step up and down after them.
QStringList withValueSteps(QStringList names);
// +1 for the step up (Increase), -1 for the step down (Decrease), 0 for any other action.
int valueStepOf(const QString &action);
// The keys of a step (Up, Down) as the user's keyboard names them; none for another action.
QStringList valueStepKeys(const QString &action);

} // namespace ui
