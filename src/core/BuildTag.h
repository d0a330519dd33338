#pragma once

// Which build of an emulator the version checks found, beyond its variant: a series of plain DOSBox
// builds, a build with a device of its own, or a fork read as plain DOSBox. It decides keys and
// menu items where the variant and the version number alone do not. The program works with the
// value; the names are what the version checks and the texts speak of ("MB6", "SVN", ...).

#include <initializer_list>

#include <QString>
#include <QStringView>

namespace core {

enum class BuildTag {
    None, // no build the program tells apart
    MB5, // the MB5 series of DOSBox builds (0.73)
    MB6, // the MB6 series (0.74)
    SVN, // a build of DOSBox's development tree
    Sdl2, // a build of the development tree on SDL 2
    Ne2k, // DOSBox 0.74 with the NE2000 network card
    Glide, // the Glide wrapper build, which has a [glide] section
    DosboxX, // DOSBox-X read as a plain DOSBox
    Vadi, // the Vadi build
    Staging, // DOSBox Staging
    Count // not a tag: the number of them (the name table is checked against it)
};

// The tag a name stands for, without regard to letter case; None for an empty or unknown name.
BuildTag parseBuildTag(QStringView name);
// The name of the tag ("MB6", "sdl2", "DBox-X", ...); empty for None.
QString buildTagName(BuildTag tag);

inline bool isAnyOf(BuildTag tag, std::initializer_list<BuildTag> tags)
{
    for (BuildTag t : tags) {
        if (t == tag)
            return true;
    }
    return false;
}

} // namespace core
