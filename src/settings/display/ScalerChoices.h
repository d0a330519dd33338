#pragma once

// What the scaler dialog offers and stores: four magnifications (original size, 2x, 3x and the
// larger ones), each a page with one list of scaler names for the chosen emulator. DOSBox-X
// builds get their own lists with the hardware scalers and the larger page; 0.65 gets shorter
// lists. A stored name the emulator cannot take is shown as what the configuration file gets and
// stays stored until the user chooses.

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

#include "core/EmulatorFacts.h"

namespace settings {

// The eight lists of the dialog (their object names are in scalerListName()).
enum class ScalerList { Original, Plain2x, DosboxX2x, Old2x, Plain3x, DosboxX3x, Old3x, Larger };

inline constexpr int kScalerPages = 4; // 0 original size, 1 for 2x, 2 for 3x, 3 larger

// "Listbox0Dbx", "Listbox1", "Listbox1Dbx", "Listbox165", "Listbox2", "Listbox2Dbx",
// "Listbox265", "Listbox3Dbx".
QString scalerListName(ScalerList list);
QStringList scalerRows(ScalerList list);
QList<ScalerList> scalerListsOnPage(int page);

// The DOSBox-X builds (the lists with the hardware scalers and the larger page): the same ones
// for which the configuration file keeps those names.
bool dosboxXScalers(const EmulatorFacts &facts);
// The list the emulator is offered on a page. The original-size page has a list ("none",
// "hardware_none") for DOSBox-X only, the larger page is DOSBox-X's alone; 0.65 gets its shorter
// lists on the 2x and 3x pages whatever the build.
std::optional<ScalerList> offeredScalerList(const EmulatorFacts &facts, int page);

// The names 0.65 lacks become "normal2x"; the others stay.
QString scalerForOldVersions(const QString &name);
// The name the dialog shows for a stored one: an empty name as "none", the names only
// DOSBox-X knows as "normal2x" for the other emulators, and for versions before 0.70 the names
// 0.65 lacks as "normal2x".
QString shownScaler(const QString &stored, const EmulatorFacts &facts);

// The page a name is shown on: 0 for "none" and "hardware_none", 1 for "supereagle" and the 2x
// names, 2 for the 3x names, 3 for the 4x and 5x names; none for a name without a magnification.
std::optional<int> scalerPageOf(const QString &name);
// The row of a name in a list, -1 when the list does not hold it.
int scalerRowIn(ScalerList list, const QString &name);
// The first name of a page: "none", "normal2x", "normal3x", "normal4x".
QString pageDefaultScaler(int page);

// Versions 0.65 and 0.70 do not take " forced".
bool forceScalerOffered(const EmulatorFacts &facts);

} // namespace settings
