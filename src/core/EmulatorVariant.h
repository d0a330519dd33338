#pragma once

// Which emulator build the program drives. The preferences file keeps it by name ("DOSBox",
// "Dbx", "Staging", ...); the program works with the value and turns it back into the same name
// when it writes the file.

#include <initializer_list>

#include <QString>
#include <QStringView>

namespace core {

enum class EmulatorVariant {
    None, // no emulator chosen (stored as an empty name)
    DOSBox, // plain DOSBox, whatever its build
    DOSBoxWrapper, // a front end carrying DOSBox 0.74 SVN in its bundle
    AppleScriptWrapper, // a front end carrying DOSBox 0.74.1 in its bundle
    Boxer,
    DBGL,
    Vadi, // the Vadi build, which reads only its own configuration file
    DbLv, // DOSBox "Love"
    Dbx, // DOSBox-X as older preferences name it, before the bundle and the executable were told
         // apart
    DbxApp, // a DOSBox-X application bundle
    DbxExec, // a DOSBox-X executable
    Staging, // DOSBox Staging
    Count // not a variant: the number of them (the name table is checked against it)
};

// The variant a stored name stands for, without regard to letter case; None for an empty name and
// for a name the program does not know.
EmulatorVariant parseVariant(QStringView name);
// The name the variant is stored and shown by; empty for None.
QString variantName(EmulatorVariant variant);
// The same name without a copy: the view stays valid as long as the program runs.
QStringView variantNameView(EmulatorVariant variant);
// The name a user knows the emulator by ("DOSBox-X", "DOSBox Staging"); "DOSBox" for None and
// for the wrappers of the plain DOSBox.
QString shownVariantName(EmulatorVariant variant);

inline bool isAnyOf(EmulatorVariant variant, std::initializer_list<EmulatorVariant> variants)
{
    for (EmulatorVariant v : variants) {
        if (v == variant)
            return true;
    }
    return false;
}

// The DOSBox-X variants: the old "Dbx", the application bundle and the executable.
inline bool isDosboxX(EmulatorVariant variant)
{
    return isAnyOf(variant,
                   {EmulatorVariant::Dbx, EmulatorVariant::DbxApp, EmulatorVariant::DbxExec});
}

} // namespace core
