#pragma once

// What the CPU type dialog offers for an emulator: one page per family (none for "auto"), and on
// each page the types of that family the emulator takes (core::cpuTypes), so that the dialog, the
// page's note, the adaptation and the configuration writer agree.

#include <array>

#include <QString>
#include <QStringList>

#include "core/EmulatorFacts.h"

namespace settings {

// The types of each page, in the order of its controls.
const QStringList &types386(); // "386", "386_prefetch", "386_slow"
const QStringList &types486(); // "486", "486_prefetch", "486_slow"
const QStringList &
pentiumTypes(); // "pentium", "pentium_mmx", "pentium_slow", "pentium_ii", "pentium_iii"

struct CpuTypeOffer
{
    // The emulator has a CPU type setting; else the dialog shows only a note.
    bool supported = true;
    // The note of the page shown for "auto" (and for an emulator without the setting).
    QString note;
    // The 386 page: all three buttons stand; those not offered are disabled.
    std::array<bool, 3> offered386 {};
    // The 486 page: "486 slow" alone stands as a fixed mark, else a button per offered type.
    bool only486Slow = false;
    std::array<bool, 3> offered486 {};
    // The Pentium page: "Pentium slow" alone stands as a fixed mark, else a list of the offered
    // types.
    bool onlyPentiumSlow = false;
    QStringList pentiumRows;
    // The note that slow types check more, on the pages that offer a slow type.
    std::array<bool, 3> slowNote {}; // 386, 486 and Pentium page
    // The Weitek coprocessor switch (the DOSBox-X applications).
    bool weitek = false;

    bool operator==(const CpuTypeOffer &) const = default;
};
CpuTypeOffer cpuTypeOffer(const EmulatorFacts &facts);

// The page of a type: 0 for "auto" and for a type of no family, 1 the 386, 2 the 486, 3 the
// Pentium page.
int cpuTypePage(const QString &cpuType);
// The caption of a Pentium type in the list: "Pentium", "Pentium MMX", "Pentium Slow",
// "Pentium II", "Pentium III".
QString pentiumRowText(const QString &cpuType);

} // namespace settings
