#pragma once

// What each emulator's KEYB command and its keyboard-layout setting load: the layouts each build
// has a file for and the code pages it loads with each, as the real builds answered when every
// layout was tried with every code page of the lists.

#include <QString>

#include "core/EmulatorFacts.h"

namespace core {

// Whether the emulator has a file for the layout of that DOS code at all: DOSBox-X 2023.03.31 has
// no cf501 and ml47 ("Keyboard file cf501 not found"), nor has Staging 0.80.1. True for a code the
// emulator's table does not know.
bool keybHasLayout(const EmulatorFacts &facts, const QString &layout);
// Whether "keyb <layout>" loads the layout without a code page: Staging 0.80.1 loads fo, ml, yu,
// fr120 and tr179 only with one (its [dos] setting "keyboardlayout" loads them alone).
bool keybLoadsLayoutAlone(const EmulatorFacts &facts, const QString &layout);
// Whether "keyboardlayout=<layout>" in [dos] loads that layout. Staging 0.80.1 reads "nl" as the
// language and keeps US with code page 850 ("Loaded codepage 850 for detected language nl"), while
// "keyb nl" loads the Dutch layout; the setting takes no code page beside the layout there.
bool layoutSettingLoadsLayout(const EmulatorFacts &facts, const QString &layout);
// Whether "keyb" may load a layout over the one the [dos] setting loaded. DOSBox 0.74-3 frees the
// replaced layout wrongly and crashes as it quits ("free(): invalid pointer"); a layout that keyb
// alone loads, the setting at "none", it quits from as usual. Plain DOSBox and the builds on it
// share that code: false for them.
bool keybMayReplaceSettingLayout(const EmulatorFacts &facts);
// Whether "keyb <layout> <code page>" loads. The checked release has no file for a few code pages
// ("None or invalid codepage file") and then keeps the layout it had. DOSBox-X 2023.03.31 and
// Staging 0.80.1 load the pairs they were found to load as asked; Staging says "loaded" for some
// others while it loads another code page.
bool keybCodePageLoads(const EmulatorFacts &facts, const QString &layout, const QString &codePage);
// The code page DOSBox-X loads a layout with when none is asked for, by "keyboardlayout=" in
// [dos] or by "keyb <layout>" ("none", "us" and a layout it has no file for: 437), as DOSBox-X
// 2023.03.31 answered; 0 for another emulator and for a layout it was not asked.
qint64 dosboxXLayoutCodePage(const EmulatorFacts &facts, const QString &layout);

} // namespace core
