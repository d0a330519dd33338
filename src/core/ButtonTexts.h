#pragma once

// The captions of the buttons every dialog and wizard of the program shares.

#include <QString>

namespace core {

QString OkButtonText(); // "OK"
// The answer of a question whether to remove something, saying what happens.
QString RemoveButtonText(); // "Remove"
QString DeleteButtonText(); // "Delete", for what cannot be had back
QString EjectButtonText(); // "Eject", a drive
// The wizards' steps, with their access keys.
QString BackButtonText(); // "< &Back"
QString NextButtonText(); // "&Next >"
QString FinishButtonText(); // "&Finish", the last step

} // namespace core
