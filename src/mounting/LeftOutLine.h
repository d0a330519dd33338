#pragma once

// A line of a game's own AUTOEXEC lines that a run leaves out, and why: what the drive guard
// (SystemLocationGuard.h) finds and its texts (GuardTexts.h) tell.

#include <QString>

#include "mounting/ImageContent.h"
#include "mounting/RefusedPlaces.h"

namespace mounting {

// Why a run leaves a line of the game's own AUTOEXEC lines out.
enum class LeftOutReason {
    SystemLocation, // a drive command that gives DOS the refused place `location` (see `place`)
    OutsideGamePlaces, // a drive command that reaches `location`, which is none of the game's
                       // places (through `link` in its folder, where no sandbox holds the run)
    UnknownVariable, // a drive command through a variable none of the lines before it set
    WritesHostFile, // it has DOSBox write a file of the computer (CONFIG -writeconf, IMGMAKE)
    NotPlain, // a drive command, CONFIG or SET where it cannot be judged before the run
    ReachesEmulatorDrive, // names a file of DOSBox's own drive, or one of its drive programs
                          // other than as its plain command
    OpensSection, // "[" first: DOSBox reads it as the start of a section of its configuration
    SetsHostPath, // it sets one of DOSBox's folder or file settings (captures, mapper file, ...)
    NotAnImage, // a file that is no disk image of the kind the line mounts (see `fault`), or a
                // CD image whose cue sheet names a track that is no track (`track`)
    NotChosen, // an image the user did not choose for the game on its drive pages (`location`,
               // of the kind `medium`; `besideChosen` when it lies beside one that was chosen)
};

struct LeftOutLine
{
    qsizetype index = 0;
    LeftOutReason reason = LeftOutReason::SystemLocation;
    QString location;
    QString link; // the link inside the mounted folder that leads to `location`
    PlaceKind place = PlaceKind::System; // what `location` is, for SystemLocation
    // Where `link` leads: `location`, a place in it, or a folder holding it; without a link, the
    // path the line names.
    QString linkTarget;
    ImageFault fault = ImageFault::None; // for NotAnImage
    CueTrack track; // for NotAnImage through a cue sheet's track
    ImageMedium medium = ImageMedium::Disk; // for NotChosen
    bool besideChosen = false; // for NotChosen
};

} // namespace mounting
