#pragma once

// The program's small pictures (resources/pictures), each loaded by its name the first time it is
// asked for and kept for the rest of the run.

#include <QPixmap>
#include <QString>

namespace ui {

// An empty picture for a name the program does not carry.
const QPixmap &picture(const QString &name);

// Whether the palette is a dark one (light text on a dark window).
bool darkAppearance(const QPalette &palette);

} // namespace ui
