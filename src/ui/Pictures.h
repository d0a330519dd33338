#pragma once

// The program's small pictures (resources/pictures), each loaded by its name the first time it is
// asked for and kept for the rest of the run. Each has a drawing at twice its size beside it
// ("name@2x"), which a scaled screen takes. Screens of a desktop may be scaled differently: each
// picture takes the drawing of the screen it is drawn on, never one for the highest scale of all.

#include <functional>

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStyle>

#include "platform/JoiningThread.h"

class QLabel;

namespace ui {

// The picture `name` for a screen of device pixel ratio `ratio`: the drawing itself at 100 %,
// above it the one of twice its size, brought down to the screen's pixels where the screen is
// scaled less than 200 % (its device pixel ratio says which). An empty picture for a name the
// program does not carry.
const QPixmap &picture(const QString &name, qreal ratio);

// The picture `name` as an icon that takes, wherever it is drawn, the drawing of the screen's
// pixels: the small one where it fits, else the larger one, brought down to the size asked for;
// never enlarged. `disabled` names the picture of the disabled icon, else the style greys it.
QIcon pictureIcon(const QString &name, const QString &disabled = {});
// The same of several pictures of one thing at several sizes, the first taken where two fit
// alike.
QIcon pictureIcon(const QStringList &names);

// Shows `icon` in `label` at `size`, drawn for the screen the label stands on, and again each
// time its window goes to another screen: a picture drawn once for the highest scale of all the
// screens would be brought down coarsely on the others. A null icon leaves the label to its
// caller.
void showIcon(QLabel *label, const QIcon &icon, QSize size);
// The same of the picture `name` at its own size; an empty name leaves the label to its caller.
void showPicture(QLabel *label, const QString &name);

// Reads every picture on a thread of its own, the program's icon first, for the pictures to take
// instead of reading it itself: begun as soon as the application is made, the start finds its
// pictures read. Made once the application is, and gone before it: a picture's reader asks for
// the application's plugin folders, which its making sets anew and its end clears. A picture
// asked for before its reading ends is read where it is asked for. The reading ends before the
// object goes.
class PicturesReadAhead
{
public:
    PicturesReadAhead();

private:
    platform::JoiningThread m_reading;
};

// The standard picture `which`, the one way the program takes one: the desktop's icon theme's or,
// without it, one the program draws, for the pictures the style carries too small (the computer,
// the drives, the message signs); else `style`'s own, made the first time it is asked for and
// kept while the style lives: making it reads every size of the picture anew.
QIcon standardIcon(const QStyle *style, QStyle::StandardPixmap which);

// The program's own icon, drawn at every size the desktop asks for (16 to 256 px): the window
// icon of every window, the picture of the confirmation sheets and of the About window.
QIcon programIcon();

// The face of a filter tool of the games list, drawn in the ink of the buttons' captions (a
// disabled one as light as a disabled caption): a crown for favourites, else a window with a
// picture for icons.
QIcon filterToolFace(bool crown, const QPalette &palette);

// A picture the program draws itself, as `draw` paints it in a square or rectangle of `design`
// logical pixels. It is drawn anew at every size it is shown at, in the device pixels of the
// screen it is shown on: sharp on a scaled screen too, where a picture drawn once in logical
// pixels would be enlarged and blurred. `draw` is asked for the normal picture, and for the
// disabled one where `drawsDisabled`; the style makes the other modes of the normal one, as it
// does for any icon.
using PictureDrawing = std::function<void(QPainter &painter, QIcon::Mode mode)>;
QIcon drawnIcon(QSize design, PictureDrawing draw, bool drawsDisabled = false);

// Whether the palette is a dark one (light text on a dark window).
bool darkAppearance(const QPalette &palette);

} // namespace ui
