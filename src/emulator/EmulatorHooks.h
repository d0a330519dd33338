#pragma once

// What the emulator checks ask of the rest of the program: menus and panels that follow the chosen
// emulator, repairs of the games' settings, and the few sheets they show. The windows and modules
// that own these install their functions here; an entry left empty does nothing, so the checks run
// alone in tests and before the windows exist.

#include <functional>

#include <QString>

namespace emulator {

struct Hooks
{
    // KbdModul.SetKbdMethod: keyboard and network controls of the main window follow App.vv.
    std::function<void()> setKbdMethod;
    // FixesModul.SetMouseSensMethod: mouse sensitivities of every game within the emulator's range.
    std::function<void()> setMouseSensMethod;
    // The main window's display pane shows the machines of the emulator found (scroll bar, then
    // the screen controls). Only asked once the start-up is over.
    std::function<void()> refreshDisplayPane;
    // The title of the menu bar's DOSBox menu ("Boxer", "DBGL", "Vadi").
    std::function<void(const QString &title)> setDosboxMenuTitle;
    // App.SetWndwSize: the menu titles fitted to the screen width.
    std::function<void()> setWndwSize;
    // The text of the menu item that runs plain DOSBox.
    std::function<void(const QString &text)> setRunDosboxItemText;
    // App.SetFreeSizeDefault: the default free size of folder drives by version.
    std::function<void()> setFreeSizeDefault;
    // Shows the small message sheet for the token in App.ErrMsgVar, modal over the main window.
    // Without it the message is shown through core/Messages.h.
    std::function<void()> showSmallMessageSheet;
    // App.CloseConsoleWndwMethod: closes the console window when it is open.
    std::function<void()> closeConsoleWindow;
    // The text of the Window menu's first item.
    std::function<void(const QString &text)> setWindowMenuFirstItemText;
    // App.SavePrefsPreMethod: saves the program preferences and the standard profile.
    std::function<void()> savePreferences;
    // App.WriteConfchr: writes the configuration of App.CurrentSelGame (for the Vadi build, its own
    // file with the job in App.VadiCmd).
    std::function<void()> writeConfchr;
    // App.RemoveUsernameMethod: stored paths inside the home folder into their "~/" form.
    std::function<void()> removeUsername;
    // MountModul.GoingToRunGame: mount lines are being built for a run.
    std::function<void(bool)> setGoingToRunGame;
    // App.SetKbdShortname: App.KbdShortname from the keyboard layout of App.CurrentSelGame.
    std::function<void()> setKbdShortname;
};

// The hooks in use. Tests replace them and call resetHooks() afterwards.
Hooks &hooks();
void resetHooks();

// Calls `hook` when it is set.
template<typename Hook, typename... Args> void callHook(const Hook &hook, Args &&...args)
{
    if (hook)
        hook(std::forward<Args>(args)...);
}

} // namespace emulator
