#pragma once

// Emulators as the version checks describe them, for the tests of what depends on the emulator.

#include "core/EmulatorFacts.h"

namespace mvtest {

// The version text is the numeric version's; the build year is a plain one unless given.
inline EmulatorFacts emulatorFacts(const QString &variant, qint64 vv, const QString &tag = {},
                                   const QString &year = QStringLiteral("2019"))
{
    EmulatorFacts facts;
    facts.variant = core::parseVariant(variant);
    facts.vv = vv;
    facts.version = QString::number(vv);
    facts.buildTag = core::parseBuildTag(tag);
    facts.creationDate = year;
    return facts;
}

// The same from plain texts, for the tables of the tests.
inline EmulatorFacts facts(const char *variant, qint64 vv, const char *tag = "",
                           const char *year = "2019")
{
    return emulatorFacts(QLatin1String(variant), vv, QLatin1String(tag), QLatin1String(year));
}

} // namespace mvtest
