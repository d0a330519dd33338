#pragma once

// The DATE command of the emulators' shells takes a date only in the form of the DOS country in
// effect, which the keyboard layout sets: "date 3/7/1993" in the United States, "date 7.3.1993" in
// Germany, "date 1993-03-07" in Sweden. Any other form leaves the date as it was without a word.
// The development builds of DOSBox itself take month, day and year with dashes in every country.

#include <QString>

#include "core/EmulatorFacts.h"

namespace core {

// The DATE command that sets `year`, `month`, `day` in a run whose [dos] keyboard layout is
// `layout` ("gr"; empty, "auto" or "none": the United States' form, as the emulators take it on a
// host in the C or an English locale).
QString dosDateCommand(const EmulatorFacts &facts, const QString &layout, int year, int month,
                       int day);

} // namespace core
