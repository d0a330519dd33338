#pragma once

// A page of the preferences window: it shows a working copy of the program settings and writes
// the user's choices back into it. Nothing reaches App until the window applies the copy on OK.

#include <QWidget>

#include "preferences/PreferencesValues.h"

class QLabel;
class QToolButton;

namespace preferences {

class PreferencesPage : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual void load(const PreferencesValues &values) = 0;
    virtual void apply(PreferencesValues &values) const = 0;
    virtual void retranslate() = 0;
    // OK was pressed: what is typed into a field and not yet taken is taken now, checked as it
    // is when the field is left. False when the page refused it (and said why): the window stays.
    virtual bool takeTypedText() { return true; }
    // The window goes without OK (Cancel, Esc, the close button, the program's quit): what is
    // typed and not yet taken is dropped unchecked, so that the field's leaving finds nothing to
    // refuse.
    virtual void forgetTypedText() { }
    // An emulator run of this program is going (or has ended): a page that chooses the emulator
    // keeps the user from changing it meanwhile.
    virtual void setEmulatorRunning(bool running) { Q_UNUSED(running); }
    // The emulator shown on the paths page has the version number `vv` (0 when none is known):
    // a page whose options depend on the version follows it.
    virtual void showEmulatorVersion(qint64 vv) { Q_UNUSED(vv); }
    // The page stands `excess` pixels taller than the window's screen allows (none: it fits): a
    // page with a list gives up the list's rows down to the few it keeps in sight.
    virtual void giveUpHeight(int excess) { Q_UNUSED(excess); }

protected:
    void changeEvent(QEvent *event) override;

    // Shared pieces of the pages: an italic explanation, and the eject button beside a path.
    static QLabel *subtext(const QString &name, QWidget *parent);
    static QToolButton *ejectButton(const QString &name, QWidget *parent);
    // Asks whether to empty a path field; true when the user confirms.
    bool confirmEject(bool folder) const;
};

} // namespace preferences
