#pragma once

// What the program knows about the emulator in use: everything that decides which settings it is
// offered and how its configuration is written. Adaptations, panels and the configuration writer
// take these facts as a value, so they can be computed and tested without touching the global
// state.

#include <QString>

#include "core/BuildTag.h"
#include "core/EmulatorVariant.h"

struct AppState;

struct EmulatorFacts
{
    core::EmulatorVariant variant = core::EmulatorVariant::None; // App.CurrentDOSbName
    qint64 vv = 0; // numeric version (App.vv)
    QString version; // detected version text, e.g. "74" (App.dosboxversion[1])
    core::BuildTag buildTag = core::BuildTag::None; // App.DosbMbStr
    QString creationDate; // four-digit build year as text (App.dbCreationdate)

    // The build year, 0 when unknown. The text is a year ("2022") or a date that begins with one
    // ("2014-1-25", "2013-05-02 12:00:00"); an older stored text may end with the year instead.
    int buildYear() const
    {
        const QString text = creationDate.trimmed();
        bool ok = false;
        int year = text.left(4).toInt(&ok);
        if (ok && text.size() >= 4 && year > 0)
            return year;
        year = text.right(4).toInt(&ok);
        return ok ? year : 0;
    }

    // The facts of the emulator chosen now.
    static EmulatorFacts fromApp();
    // The facts of the emulator chosen in `app`.
    static EmulatorFacts of(const AppState &app);
};

namespace core {

// Whether the emulator in use is the Vadi build, which reads only its own configuration file and
// takes no arguments.
bool vadiInUse();

} // namespace core
