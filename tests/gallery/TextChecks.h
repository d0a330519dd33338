#pragma once

// What the texts of a shown window say and how its DOS texts are drawn, beside the layout check
// of Gallery.h: the words of another system and the spellings the program writes one other way,
// and text areas of DOS text whose letters and box-drawing characters differ in width.

#include <QString>
#include <QStringList>

class QFont;
class QWidget;

namespace gallery {

// One text a user reads in a window and where it stands.
struct ShownText
{
    QString where; // the object path of the control, or of the menu item
    QString text;
    // A caption the user acts on or reads as a heading: a button, a menu item, a window or group
    // title; these begin with a capital letter.
    bool caption = false;
    // The text of a file or of the emulator, shown as it is (a readme, the mount commands): it
    // keeps its own blanks.
    bool fileText = false;
    // The text of a field or text area, which the user or a file may have written.
    bool entered = false;
};

// Every text a user reads in a shown window: labels, buttons, window and group titles, tab and
// header captions, menu items (each menu as it is about to show), tool tips, the items of lists
// and drop-down boxes, field texts and the text of text areas.
QList<ShownText> shownTexts(QWidget *window);

// The words of another system and the spellings the program writes one other way in `texts`,
// and texts a cut left half a character in (half of an emoji, a mark without its letter), one
// line each.
QStringList wordProblems(const QList<ShownText> &texts);

// The texts of a window that send the user to click a control by its name ("click 'OK'",
// "klicken Sie auf „OK“") where no control of that window shows the name, one line each.
QStringList clickedNameProblems(const QList<ShownText> &texts);

// The characters DOS text is made of: letters and digits of code page 437, its punctuation and
// its box-drawing and block characters.
QString dosTextSample();

// The characters of `sample` that `font` draws at another advance than its first one; empty when
// every one has the same advance (the font's fixed-pitch flag is not asked: some fonts that are
// not flagged have it, some flagged ones do not).
QString unevenAdvances(const QFont &font, const QString &sample = dosTextSample());

// Text areas of DOS text (every read-only plain text area: readme and language files, the mount
// commands, the emulator's output) whose font draws letters and box-drawing characters at more
// than one advance, at its own size or any of the text sizes the user may choose.
QStringList dosTextProblems(QWidget *window);

} // namespace gallery
