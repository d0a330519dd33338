#pragma once

// A line under settings that cannot be changed here, saying why (the emulator does not read them,
// another setting turns them off). It stays enabled, to be read, while the settings are grey: a
// setting grey with no word why reads as broken.

class QLabel;
class QString;
class QWidget;

namespace ui {

// A new word-wrapping line with `objectName`, marked as saying why.
QLabel *whyOffLine(const QString &objectName, QWidget *parent);

// Marks an existing line as saying why the settings beside it are off.
void markAsWhyOff(QLabel *line);

// Whether `line` was made or marked to say why.
bool saysWhyOff(const QLabel *line);

// Marks a note that comes or changes beside a control as the user changes it (the tracks of a
// cue sheet ticked, the date as DOS reads it), or a read-only field a button fills (the count of
// serial ports): a reader hears it where the keyboard stays, as a line saying why is heard. A
// field is heard by its name and its text. A note whose changes mostly repeat what the control's
// own step says (the date a list steps through) is marked heard only while it says more; the
// description it gave goes back when it is no longer heard.
void markAsHeardBeside(QWidget *note, bool heard = true);

// Whether `note` was ever marked heard beside the keyboard, heard now or not.
bool mayBeHeardBeside(const QWidget *note);

// Whether a reader is told `note` where the keyboard stays: a line saying why, or one so marked.
bool heardBesideTheKeyboard(const QWidget *note);

} // namespace ui
