#pragma once

// Access keys (mnemonics) of menu titles and items: every one has its own within its menu, as on
// every Linux desktop. The texts give their own ("&Edit"); a text without one (a game's title, a
// translation that gives none) takes the first free letter, a word's first letter before others.

#include <QList>
#include <QString>

class QAction;

namespace ui {

// The access key of `text` in lower case; a null character for none ("&&" is a plain "&").
QChar mnemonicOf(const QString &text);

// Gives each visible item of `items` without an access key the first one no other item has; where
// every letter of its text is taken, an item whose key was given here changes to another free
// letter of its own, so that it has one too.
void giveMnemonics(const QList<QAction *> &items);

} // namespace ui
