#pragma once

// The DOS keyboard layout code of a game's layout: what DOSBox's "keyb" command and its [dos]
// setting "keyboardlayout" take. A game keeps its layout as a display name of the keyboard panel
// (in the running language); lists of older versions may hold one of a few layout codes instead.

#include <QString>

#include "core/KeyboardLayoutNames.h"

namespace settings {

// The name, in the running language, of the layout whose text key is `key` ("KeybUSstdName");
// empty for a key of no layout.
QString keyboardLayoutName(const char *key);
// Whether `text` names the layout whose text key is `key` (any letter case): its name in the
// running language, the name the lists store for it or an older stored name. A stored name and
// a shown one find the same layout whatever language the program runs in.
bool namesKeyboardLayout(const char *key, const QString &text);

// The code for the layout `layout` (display name or old code, compared without regard to letter
// case) under the emulator version `vv`; "us" for any text that names no layout.
QString keyboardLayoutCodeFor(const QString &layout, qint64 vv);

// The code of the layout whose text key is `key` under the emulator version `vv` ("yu" for
// "KeybCroaName", "hr" for "KeybHRName"); empty for a key of no layout.
QString keyboardLayoutCodeOfKey(const char *key, qint64 vv);

// The list files keep a layout under a fixed English name, whatever the language the program runs
// in; a few of those names differ from the English display names ("Kanada (Dual-layer)",
// "Russian Federation (Standard)", "Bosnia & Herzegowina", "Serbia & Montenegro").

// The stored names of every layout and the names they are shown by, in the running language.
core::KeyboardLayoutNames layoutNamesInUse();
// The name a layout kept as `layout` (a stored name, an older one, a code or a name shown) is
// shown by in the running language; anything else as it is. A layout a list lacks is named in a
// sentence by it.
QString keyboardLayoutShownName(const QString &layout);
// After the lists have been read: the stored names of slots 0 to App.NumberOfGames become the
// names App.KeyboardLayoutNames shows them by.
void convertStoredLayoutNames();

} // namespace settings
