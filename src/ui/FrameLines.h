#pragma once

// Frames the program draws itself (a tile's edge, a focus frame, a band's outline) on a screen
// scaled to 125 % or 150 %: a line of one logical pixel drawn there falls between the screen's
// pixels, one edge comes out twice as thick as the other, and a frame drawn as at 100 % (its
// right and bottom lines one pixel inside the rectangle) leaves a line of what lies behind it
// along the rectangle's right and bottom edges.

class QColor;
class QPainter;
class QRect;

namespace ui {

// Fills a frame `width` logical pixels wide, `inset` logical pixels inside `rect` (in the
// painter's logical coordinates), in `color`, its edges on the screen's pixels: all four lines as
// thick and as far inside, at least one pixel thick, and with no inset reaching the pixels where
// `rect` ends on every side.
void drawFrame(QPainter &painter, const QRect &rect, const QColor &color, int width = 1,
               int inset = 0);
// Fills what lies between `outer` and `inner` in `color`, both rounded to the screen's pixels as
// Qt rounds the widgets placed on them: the frame of a list or a field meets the widget that
// shows its content, with no pixel of what lies behind between them, however thick each side
// comes out at the screen's scale.
void fillAround(QPainter &painter, const QRect &outer, const QRect &inner, const QColor &color);

} // namespace ui
