#pragma once

// The DOS keyboard layout code of a game's layout: what DOSBox's "keyb" command and its [dos]
// setting "keyboardlayout" take. A game keeps its layout as a display name of the keyboard panel
// (in the running language); lists of older versions may hold one of a few layout codes instead.

#include <QString>
#include <QStringList>

namespace settings {

// The code for the layout `layout` (display name or old code, compared without regard to letter
// case) under the emulator version `vv`; "us" for any text that names no layout.
QString keyboardLayoutCodeFor(const QString &layout, qint64 vv);

// Every code keyboardLayoutCodeFor can give under the emulator version `vv`, each once.
QStringList keyboardLayoutCodes(qint64 vv);

// App.KbdShortname from the layout of the selected game
// (App.CurrentSelGame), for the emulator chosen now. The run builders and the configuration
// writer call it before they read App.KbdShortname.
void updateKeyboardLayoutCode();

} // namespace settings
