#pragma once

// "Set values to default" of the Edit menu: the page shown or the sheet open offers it. A page or
// sheet that can put its values back implements DefaultsTarget; the menu asks the sheet first,
// then the page, by identity rather than by a localised name.

#include <QString>

class QAction;
class QWidget;

namespace ui {

class DefaultsTarget
{
public:
    virtual ~DefaultsTarget() = default;
    // Whether the reset is offered now (`alt`: the Alt key is held).
    virtual bool offersDefaults(bool alt) const = 0;
    // The menu item's title; empty keeps "Set values to default".
    virtual QString defaultsItemTitle(bool alt) const = 0;
    // The question asked before the reset; empty resets without asking.
    virtual QString defaultsQuestion(bool alt) const = 0;
    // Puts the values back: a page through editSlot, a sheet in its working values.
    virtual void resetToDefaults(bool alt) = 0;
};

// The target of the reset: the open modal sheet when it offers it, else `shownPage` (the page on
// screen) when it does. nullptr when neither.
DefaultsTarget *defaultsTargetFor(QWidget *shownPage);

// Runs the reset of `target`: its question (OK or Cancel) and, on OK, the reset. Returns whether
// the values were reset.
bool runDefaults(DefaultsTarget *target, bool alt);

// A window-modal sheet blocks the menu bar on Linux: a sheet offering the reset takes the menu's
// shortcut (Ctrl+Alt+B) itself through this action.
QAction *addDefaultsShortcut(QWidget *sheet, DefaultsTarget *target);

} // namespace ui
