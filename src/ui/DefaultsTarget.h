#pragma once

// "Set values to default" of the Edit menu: the page shown or the sheet open offers it. A page or
// sheet that can put its values back implements DefaultsTarget; the menu asks the sheet first,
// then the page, by identity rather than by a localised name.

#include <functional>

#include <QObject>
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
    // The menu item's title; empty keeps "Set values to default", as most targets do.
    virtual QString defaultsItemTitle(bool alt) const
    {
        Q_UNUSED(alt);
        return {};
    }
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

// What a sheet that does not derive from DefaultsTarget gives the Edit menu's reset: the item's
// title and the question (empty: the plain title, no question), and the reset itself. `alt`: the
// Alt key is held.
struct DefaultsOffer
{
    std::function<QString(bool alt)> title;
    std::function<QString(bool alt)> question;
    std::function<void(bool alt)> reset;
};

// The reset of a sheet as a DefaultsTarget of its own, a child of the sheet, which the menu finds
// while the sheet is the open modal window.
class SheetDefaults : public QObject, public DefaultsTarget
{
    Q_OBJECT

public:
    SheetDefaults(QWidget *sheet, DefaultsOffer offer);

    bool offersDefaults(bool alt) const override;
    QString defaultsItemTitle(bool alt) const override;
    QString defaultsQuestion(bool alt) const override;
    void resetToDefaults(bool alt) override;

private:
    DefaultsOffer m_offer;
};

// Lets `sheet` offer the Edit menu's reset, and its shortcut, with `offer`.
void offerDefaults(QWidget *sheet, DefaultsOffer offer);

} // namespace ui
