#pragma once

// The DATE command of the emulators' shells takes a date only in the form of the DOS country in
// effect, which the keyboard layout sets: "date 3/7/1993" in the United States, "date 7.3.1993" in
// Germany, "date 1993-03-07" in Sweden. Any other form leaves the date as it was without a word.
// The development builds of DOSBox itself take month, day and year with dashes in every country.
// DOSBox Staging's automatic layout is the one of the language its messages take, which is the
// host's unless a language is set: on a German desktop its dates are "7.3.1993".

#include <QString>

#include "core/EmulatorFacts.h"

namespace core {

// The DATE command that sets `year`, `month`, `day` in a run whose [dos] keyboard layout is
// `layout` ("gr"; empty, "auto" or "none": the United States' form, as the emulators take it on a
// host in the C or an English locale).
QString dosDateCommand(const EmulatorFacts &facts, const QString &layout, int year, int month,
                       int day);

// The DATE command for a run whose [dos] keyboard layout is "auto" and whose messages are in
// `language` ("de": the language setting the run is given, else the host's, hostLanguage).
// Only Staging chooses its layout by the language; the others keep the United States' form.
QString dosDateCommandForAutomaticLayout(const EmulatorFacts &facts, const QString &language,
                                         int year, int month, int day);

// The language DOSBox Staging takes from its environment when no language is set: the first two
// letters of LANG in lower case ("de" for "de_DE.UTF-8"; "c." for "C.UTF-8"). Staging 0.80.1
// reads LANG alone: with LC_ALL=de_DE.UTF-8 and no LANG its messages, its layout and its dates
// stay the United States' ones.
QString hostLanguage(const QString &lang);

} // namespace core
