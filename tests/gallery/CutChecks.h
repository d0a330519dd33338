#pragma once

// Texts cut where they need not be, or cut in the wrong place, beside the layout check of
// Gallery.h: a caption or heading whose "…" took words that stand outside the quoted name it
// holds, a heading shortened while its window has the room to show it whole, and a path field
// that hides the name of the last folder of its path.

#include <QString>
#include <QStringList>

class QHeaderView;
class QWidget;

namespace gallery {

// A control as a problem names it: its object name, else its class.
QString describe(const QWidget *control);

// How much wider `window` could get on its screen.
int roomToGrow(const QWidget *window);

// Where `shown`, a shortening of `whole` with "…", cut it: the part of `whole` it left out, at
// the place it stands; empty where `shown` is no shortening of `whole`.
struct Cut
{
    qsizetype at = -1;
    QString removed;
};
Cut cutOf(const QString &whole, const QString &shown);

// Menu items, labels and buttons whose shortened caption (its whole in the tool tip) lost words
// outside the quoted name it holds: only the name gives way.
QStringList cutOutsideNameProblems(QWidget *window);

// Labels shortened with "…" (their whole in the tool tip) while their window could show them
// whole: the main window by taking the width from its games list beyond the list's least width,
// any other window by growing on its screen. And drop-downs whose chosen text is shortened while
// their window could show it so, or while the row they share with other controls is wide enough
// for the box alone: on a row of its own it would show whole.
QStringList cutWithRoomProblems(QWidget *window);

// Rows of a list that gives way to its neighbours (the main window's left bar and genre list)
// cut short, a word of a wrapped row or an unwrapped row wider than the list, while the window
// could show them by taking the width from the pane beside the list in its splitter, down to the
// quarter of the screen that pane keeps (the window itself is as wide as its screen lets it where
// its lists are short of room). The language whose words are longer cuts what the other wraps.
QStringList cutRowsWithRoomProblems(QWidget *window);

// The width the section `logical` of `header` asks for its caption, as the header measures it.
int sectionNeeds(QHeaderView *header, int logical);

// Column headers whose caption is drawn wider than its section without "…": the header shortens
// it only where the style it is drawn with does as the header asks, and a section the style draws
// as chosen takes a bold caption. And captions drawn shortened with "…" while the other sections,
// or the blank beside them, have the room to show them whole.
QStringList headerDrawnCutProblems(QWidget *window);

// Cells of a list of columns cut short while the other columns, wider than their cells and
// captions need, or the blank beside them could give what the cell lacks.
QStringList cellsCutWithRoomProblems(QWidget *window);

// Captions squeezed to their least width beside the field they name, in a row of their own, so
// that they wrap, while the field is wider than it asks to be by what the caption lacks to stand
// on one line.
QStringList captionWrappedBesideRoomProblems(QWidget *window);

// Wrapped labels that end a line with a number and start the next with its unit ("512" | "MB)"),
// or a program's name and start the next with its version ("DOSBox" | "0.74"): the two are read
// as one.
QStringList numberPartedFromUnitProblems(QWidget *window);

// Path fields that show neither the last folder's name of their path nor its end: a user reads a
// path by the folder it ends in.
QStringList hiddenFolderNameProblems(QWidget *window);

} // namespace gallery
