#pragma once

// Which menu items are enabled and visible, and what they read, as one rule over the program's
// state. The menu bar takes a snapshot of what only the windows know (the row selected, the list
// shown, the open windows and sheet, the Alt key) and applies the result each time a menu is about
// to show. Every item gets every property in every case: there is no "left as the last pass left
// it", so a menu never shows the state of an earlier selection.

#include <QHash>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

#include "menus/MenuItemId.h"

struct AppState;

namespace menus {

// The genres the Genres menu lists: numbers 0 to 14.
inline constexpr int kListedGenres = 15;

struct MenuSnapshot
{
    // The slot of the row selected in the list shown (SlotRole); 0 when none.
    qint64 selectedSlot = 0;
    // Rows of the list shown, and the listed genres they carry (others are not looked for).
    int listRows = 0;
    QSet<qint64> shownGenres;
    bool removeButtonEnabled = false;
    // The readme popup of the game info page: its rows and the selected one.
    int readmeRows = 0;
    QString readmeSelected;
    // The Application Support view: the profile folder selected and the files it holds.
    QString appSupportProfile;
    QStringList appSupportFiles;
    QSize windowSize;
    // The windows of the Window menu that are open, by the number of their item: 0 the main
    // window, 1 preferences, 2 reset settings, 3 the start-up progress.
    std::array<bool, 4> windowsOpen {true, false, false, false};
    bool consoleOpen = false;
    bool shortcutsWindowShown = false;
    // A run of the emulator goes on, started for `runSlot` (0: no listed game).
    bool emulatorRunning = false;
    qint64 runSlot = 0;
    // What a run of no listed game is for (EmulatorRun::name).
    QString runName;
    bool altHeld = false;
    // A sheet is open over the main window; its name ("Keymapper" for the key-mapper sheet).
    bool sheetOpen = false;
    QString sheetName;
    // The focused widget takes text: the standard Edit items act on it.
    bool textFieldFocused = false;
    // The Edit menu's default item has a page or sheet to reset, and the title that page or
    // sheet gives the item (empty: the stored one).
    bool defaultsTargetShown = false;
    QString defaultsTitle;
    // Whether adding a game can open its wizard.
    bool addGameAvailable = false;
};

struct ItemState
{
    bool enabled = true;
    bool visible = true;
    // The caption as the menu takes it ("&" marks the access key, "&&" a plain "&"); empty keeps
    // the built caption.
    QString text;
    // The whole text when the caption was shortened.
    QString toolTip;
    // The user's name in the caption (a title, a file), as the caption writes it: where the
    // caption is too wide, it is shortened there, and the words around it stay.
    QString name;
};

using MenuStates = QHash<MenuItemId, ItemState>;

// The state of every item that the rules decide.
MenuStates menuStates(const AppState &app, const MenuSnapshot &view);

// A text as a menu caption: a leading access key ("&File") stays, every other "&" shows as
// itself; line breaks and tabs become spaces; a text longer than `maxLength` is cut with "…".
struct Caption
{
    QString text;
    QString toolTip;
    // The inserted name as `text` holds it, where the caption has one.
    QString name;
};
Caption captionWithAccessKey(const QString &text, int maxLength = 80);
// A text with an inserted title or file name: every "&" shows as itself. Only a title too long for
// any menu is cut here; the menus fit their items to the room the screen gives them. Given the
// name inserted into `text`, a caption too long is cut inside that name, never in the words
// around it.
Caption plainCaption(const QString &text, int maxLength = 120);
Caption plainCaption(const QString &text, const QString &name, int maxLength = 120);

// The titles of the six menus that have short forms, by the primary screen's width.
struct MenuTitles
{
    QString edit, dosbox, window, view, drives, graphics;
};
// The screen width from which the long titles are given whatever the bar's room.
inline constexpr int kLongMenuTitlesFrom = 1440;
MenuTitles menuTitlesForWidth(int screenWidth);

// Whether the Toolbox entry in `slot` is the Tolbrek information program.
bool isTolbrekEntry(const AppState &app, qint64 slot);

} // namespace menus
