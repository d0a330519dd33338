#pragma once

// Emulators as the version checks describe them, for the tests of what depends on the emulator.

#include "core/EmulatorFacts.h"

namespace mvtest {

// The version text is the numeric version's; the build year is a plain one unless given.
inline EmulatorFacts emulatorFacts(const QString &variant, qint64 vv, const QString &tag = {},
                                   const QString &year = QStringLiteral("2019"))
{
    EmulatorFacts facts;
    facts.variant = variant;
    facts.vv = vv;
    facts.version = QString::number(vv);
    facts.buildTag = tag;
    facts.creationDate = year;
    return facts;
}

} // namespace mvtest
