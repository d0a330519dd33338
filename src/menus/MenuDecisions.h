#pragma once

// What the menu commands decide before they act: the genre of a Genre item, the game of a recent
// entry, the folder to show, and the sentences of the About window's emulator page.

#include <array>
#include <optional>

#include <QString>

#include "core/BuildTag.h"
#include "core/EmulatorVariant.h"

struct AppState;

namespace menus {

// The genre an item of the Genre menu filters by: -1 for "All genres" (index 0), index - 2 for the
// fifteen genres (2 to 16); nothing for any other index.
std::optional<qint64> genreOfItem(int index);

// The slot a recent entry runs: a game of the list that is there and has a title; nothing for an
// empty place, a removed game, a slot beyond the games or the standard profile.
std::optional<qint64> recentSlotToRun(const AppState &app, int index);

// The drive the Drives menu's size items open their sheets on: A: (0) on the floppy page, the
// drive being edited (`editedDrive`) on the hard disk and CD-ROM pages, C: (1) on any other page.
// `page` is App.CurrentToolbarStr.
int sizeSheetDrive(const QString &page, qint64 editedDrive);

// The folder the Drives menu's folder item shows for the list shown (App.CurrentSelList) and the
// selected `slot`; `appSupportProfile` is the profile folder selected in the Application Support
// view. Empty when there is nothing to show.
QString folderToReveal(const AppState &app, qint64 slot, const QString &appSupportProfile);

// The About window's emulator sentence, from the facts the version checks stored.
struct EmulatorAboutFacts
{
    QString copyright; // App.CopyrString
    QString version; // App.dosboxversion[1], without the leading "0."
    core::BuildTag buildTag = core::BuildTag::None; // App.DosbMbStr
    core::EmulatorVariant variant = core::EmulatorVariant::None; // App.CurrentDOSbName
    qint64 latestVersion = 0; // App.DosbVersionLatest
    QString dbLvVersion; // App.DbLvVersion
    QString dbglVersion; // App.DbglVersion[1]
    QString boxerVersion; // App.BoxerVersion[1]
    QString creationDate; // the emulator's creation date, "yyyy-MM-dd HH:mm:ss"
};
EmulatorAboutFacts emulatorAboutFactsFromApp(const AppState &app);

// What "About DOSBox" shows for the chosen emulator (App.vv brought up to date first): the About
// window's emulator page, or only a message. An old DOSBox (0.65, 0.70, 0.71) gets its version as
// a message, since the page's sentences do not fit it; a variant whose path is not set gets its
// name and "Version not recognized for certain.", since its version was never read.
struct EmulatorAboutShown
{
    bool window = false;
    QString message; // when no window
};
EmulatorAboutShown emulatorAboutShown(const AppState &app);
QString emulatorAboutSentence(const EmulatorAboutFacts &facts);

// Boxer's version code written out: 85 -> 0.85, 140 -> 1.4.0, 132 -> 1.3.2, 100 -> 1.0.
QString boxerVersionWritten(const QString &code);

// The text sizes of the text windows (App.ShTSize) that were never set take 12 points.
void fillUnsetTextSizes(std::array<qint64, 4> &sizes);

// The picture of the emulator page: "dosbox", "boxer", "dosbox-x", "staging" or empty.
QString emulatorIconName(const QString &copyright, core::EmulatorVariant variant);

} // namespace menus
