#pragma once

// The Glide and Voodoo options of a game for the emulators that have them: the Glide build of
// DOSBox (on/off, four LFB modes, the I/O port), DOSBox Love (on/off, seven LFB modes, the splash
// screen) and DOSBox-X (on/off, the Voodoo card, the splash screen). Modes and cards a variant does
// not take are shown as its fallback and stay stored until the user chooses.

#include <QString>
#include <QStringList>

#include "core/EmulatorFacts.h"

namespace settings {

// The page sets: none, the Glide build, DOSBox Love, DOSBox-X.
enum class GlidePages { None = -1, GlideBuild = 0, Love = 1, DosboxX = 2 };

// Glide is offered in the user's own games list only.
GlidePages glidePagesFor(const EmulatorFacts &facts, bool usersGamesList);
// "DOSBox Glide Wrapper", "DOSBox Love", "DOSBox-X"; empty for None.
QString glideApplicationName(GlidePages pages);

struct GlideValues
{
    bool enabled = false;
    QString lfb;
    bool splash = false;
    QString port;
    QString card;
    bool operator==(const GlideValues &) const = default;
};

// The seven LFB modes of DOSBox Love, the four of the Glide build, the four Voodoo cards.
QStringList lfbModes();
QStringList glideBuildLfbModes();
QStringList voodooCards();

// The mode shown: the Glide build folds the "_noaux" modes into their base and shows any other
// text as "none"; DOSBox Love shows an unknown mode as "none".
QString shownLfbMode(GlidePages pages, const QString &stored);
// The card shown: an unknown card as "false".
QString shownVoodooCard(const QString &stored);

// The port is 1 to 4 hexadecimal digits.
bool validGlidePort(const QString &port);

// The reset of the page set: the values its emulator starts with; the others stay.
GlideValues resetGlideValues(GlideValues values, GlidePages pages);

} // namespace settings
