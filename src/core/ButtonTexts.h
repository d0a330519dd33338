#pragma once

// The captions of the buttons every dialog and wizard of the program shares.

#include <QString>

namespace core {

QString OkButtonText(); // "OK"
// The wizards' steps, with their access keys.
QString BackButtonText(); // "< &Back"
QString NextButtonText(); // "&Next >"

} // namespace core
