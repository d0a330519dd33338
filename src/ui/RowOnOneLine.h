#pragma once

// The rows of the program's lists, drawn as the style draws them. The style lays a row's text out
// twice: once to find out whether the text must be shortened, and once more to draw it. A row
// whose text takes one line, whole or shortened, is drawn here with one layout fewer.

class QPainter;
class QRect;
class QStyle;
class QStyleOptionViewItem;
class QWidget;

namespace ui {

// Draws the row `item` (its options filled for its index) as the style draws it, where its text
// takes one line at the row's width, whole or shortened by the style's rule. A row that the style
// would break onto more lines, or draw otherwise, is not drawn: the answer is false, and the row
// is the style's to draw.
bool drawRowOnOneLine(QPainter *painter, const QStyleOptionViewItem &item);

// The area the style gives the text of the row `item`, as it lays the row out. The style measures
// the text for it, which takes as long as laying it out. Yet where the text takes all the room of
// a row with neither an icon nor a check box, as in the program's lists under the style they are
// drawn with on Linux, the area is the same whatever the text: it is then asked for the row
// without its text and focus, as the style draws it under the text.
QRect rowTextArea(const QStyle *style, const QStyleOptionViewItem &item, const QWidget *widget);

} // namespace ui
