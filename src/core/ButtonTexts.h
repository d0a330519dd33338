#pragma once

// The captions of the buttons every dialog and wizard of the program shares.

#include <QString>

namespace core {

QString OkButtonText(); // "OK"
// The answer of a question whether to remove something, saying what happens.
QString RemoveButtonText(); // "Remove"
// The wizards' steps, with their access keys.
QString BackButtonText(); // "< &Back"
QString NextButtonText(); // "&Next >"
QString FinishButtonText(); // "&Finish", the last step

} // namespace core
