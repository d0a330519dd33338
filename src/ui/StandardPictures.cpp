#include "ui/StandardPictures.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace ui {

namespace {

// Every picture is drawn in the plain colours of the thing it shows, with a dark edge that reads
// on a light window and on a dark one alike.
const QColor kEdge(0x4a, 0x4a, 0x4a);

QLinearGradient downwards(qreal top, qreal bottom, const QColor &upper, const QColor &lower)
{
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, upper);
    gradient.setColorAt(1, lower);
    return gradient;
}

// A monitor on its stand.
void drawComputer(QPainter &painter)
{
    painter.setPen(QPen(kEdge, 1));
    painter.setBrush(QColor(0xb4, 0xb4, 0xb4));
    painter.drawRect(QRectF(13.5, 22.5, 5, 4));
    painter.setBrush(downwards(26, 29, QColor(0xd6, 0xd6, 0xd6), QColor(0xa8, 0xa8, 0xa8)));
    painter.drawRoundedRect(QRectF(8.5, 26.5, 15, 2.5), 1, 1);
    painter.setBrush(downwards(4, 23, QColor(0xe8, 0xe8, 0xe8), QColor(0xbc, 0xbc, 0xbc)));
    painter.drawRoundedRect(QRectF(2.5, 4.5, 27, 19), 2, 2);
    painter.setPen(QPen(QColor(0x22, 0x2c, 0x38), 1));
    painter.setBrush(downwards(7, 20, QColor(0x3c, 0x6e, 0xa8), QColor(0x1e, 0x3a, 0x5c)));
    painter.drawRect(QRectF(5.5, 7.5, 21, 13));
    // The glass's sheen.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 46));
    const QPointF sheen[] = {{6, 8}, {19, 8}, {6, 17}};
    painter.drawPolygon(sheen, 3);
}

// A 3.5-inch diskette: its shutter at the top, its label below.
void drawFloppy(QPainter &painter)
{
    painter.setPen(QPen(QColor(0x1c, 0x24, 0x2e), 1));
    painter.setBrush(downwards(3, 29, QColor(0x4a, 0x5c, 0x72), QColor(0x30, 0x3e, 0x50)));
    const QPointF body[] = {{3.5, 3.5}, {25.5, 3.5}, {28.5, 6.5}, {28.5, 28.5}, {3.5, 28.5}};
    painter.drawPolygon(body, 5);
    painter.setPen(QPen(QColor(0x5c, 0x5c, 0x5c), 1));
    painter.setBrush(downwards(3, 13, QColor(0xee, 0xee, 0xee), QColor(0xa6, 0xa6, 0xa6)));
    painter.drawRect(QRectF(9.5, 3.5, 13, 9));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x38, 0x44, 0x52));
    painter.drawRect(QRectF(17, 5, 3, 6));
    painter.setBrush(QColor(0xf6, 0xf6, 0xf2));
    painter.drawRect(QRectF(7, 16, 18, 11));
    painter.setPen(QPen(QColor(0x9a, 0xa8, 0xb8), 1));
    painter.drawLine(QPointF(9, 19.5), QPointF(23, 19.5));
    painter.drawLine(QPointF(9, 22.5), QPointF(23, 22.5));
}

// A drive's case seen from above and in front, its light on.
void drawHardDisk(QPainter &painter)
{
    painter.setPen(QPen(kEdge, 1));
    painter.setBrush(downwards(8, 15, QColor(0xf0, 0xf0, 0xf0), QColor(0xd0, 0xd0, 0xd0)));
    const QPointF top[] = {{7.5, 8.5}, {24.5, 8.5}, {29.5, 15.5}, {2.5, 15.5}};
    painter.drawPolygon(top, 4);
    painter.setBrush(downwards(15, 25, QColor(0xbc, 0xbc, 0xbc), QColor(0x8c, 0x8c, 0x8c)));
    painter.drawRoundedRect(QRectF(2.5, 15.5, 27, 9), 1.5, 1.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x5a, 0x5a, 0x5a));
    painter.drawRoundedRect(QRectF(6, 19, 13, 2), 1, 1);
    painter.setBrush(QColor(0x3c, 0xc8, 0x4a));
    painter.drawEllipse(QPointF(24.5, 20), 1.8, 1.8);
}

// A compact disc, its hole open.
void drawCompactDisc(QPainter &painter)
{
    const QPointF centre(16, 16);
    QPainterPath disc;
    disc.addEllipse(centre, 13.5, 13.5);
    disc.addEllipse(centre, 2.5, 2.5);
    QConicalGradient shine(centre, 60);
    shine.setColorAt(0.0, QColor(0xe6, 0xe6, 0xec));
    shine.setColorAt(0.12, QColor(0xc6, 0xd6, 0xf0));
    shine.setColorAt(0.25, QColor(0xf8, 0xf8, 0xf8));
    shine.setColorAt(0.45, QColor(0xc4, 0xc4, 0xcc));
    shine.setColorAt(0.62, QColor(0xf0, 0xde, 0xf0));
    shine.setColorAt(0.75, QColor(0xf8, 0xf8, 0xf8));
    shine.setColorAt(0.88, QColor(0xc8, 0xe6, 0xd8));
    shine.setColorAt(1.0, QColor(0xe6, 0xe6, 0xec));
    painter.setPen(QPen(QColor(0x6a, 0x6a, 0x72), 1));
    painter.setBrush(shine);
    painter.drawPath(disc);
    QPainterPath hub;
    hub.addEllipse(centre, 5.5, 5.5);
    hub.addEllipse(centre, 2.5, 2.5);
    painter.setPen(QPen(QColor(0x8a, 0x8a, 0x92), 0.8));
    painter.setBrush(QColor(255, 255, 255, 150));
    painter.drawPath(hub);
}

// The warning: an exclamation mark on a yellow triangle.
void drawWarning(QPainter &painter)
{
    painter.setPen(QPen(QColor(0x6e, 0x52, 0x00), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(downwards(3, 29, QColor(0xfc, 0xdc, 0x4c), QColor(0xf0, 0xb4, 0x10)));
    const QPointF triangle[] = {{16, 3}, {30, 28.5}, {2, 28.5}};
    painter.drawPolygon(triangle, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x26, 0x22, 0x1c));
    painter.drawRoundedRect(QRectF(14.4, 10.5, 3.2, 10.5), 1.6, 1.6);
    painter.drawEllipse(QPointF(16, 24.5), 1.8, 1.8);
}

// A white mark on a blue disc: the question mark, or the "i" of a message.
void drawSignDisc(QPainter &painter)
{
    painter.setPen(QPen(QColor(0x15, 0x4a, 0x8a), 1));
    painter.setBrush(downwards(2, 30, QColor(0x5a, 0x9c, 0xea), QColor(0x1c, 0x62, 0xb8)));
    painter.drawEllipse(QPointF(16, 16), 13.5, 13.5);
}

void drawQuestion(QPainter &painter)
{
    drawSignDisc(painter);
    // The question mark as a stroke: the same in every font.
    QPainterPath mark;
    mark.moveTo(11.5, 12.5);
    mark.cubicTo(11.5, 6.5, 20.5, 6.5, 20.5, 12);
    mark.cubicTo(20.5, 15.5, 16, 15.5, 16, 19.5);
    painter.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(mark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(16, 24), 2, 2);
}

void drawInformation(QPainter &painter)
{
    drawSignDisc(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(16, 9.5), 2.2, 2.2);
    painter.drawRoundedRect(QRectF(14.2, 13.5, 3.6, 11.5), 1, 1);
}

struct Drawing
{
    QStyle::StandardPixmap which;
    const char *themeName;
    void (*draw)(QPainter &);
};

// The pictures the style carries too small at the sizes the program shows them, and the CD-ROM
// drive of the same set, so that the drives of a window look alike.
constexpr Drawing kDrawings[] = {
    {QStyle::SP_ComputerIcon, "computer", drawComputer},
    {QStyle::SP_DriveFDIcon, "media-floppy", drawFloppy},
    {QStyle::SP_DriveHDIcon, "drive-harddisk", drawHardDisk},
    {QStyle::SP_DriveCDIcon, "media-optical", drawCompactDisc},
    {QStyle::SP_MessageBoxWarning, "dialog-warning", drawWarning},
    {QStyle::SP_MessageBoxQuestion, "dialog-question", drawQuestion},
    {QStyle::SP_MessageBoxInformation, "dialog-information", drawInformation},
};

} // namespace

std::optional<OwnStandardPicture> ownStandardPicture(QStyle::StandardPixmap which)
{
    for (const Drawing &drawing : kDrawings) {
        if (drawing.which == which)
            return OwnStandardPicture {QString::fromLatin1(drawing.themeName), drawing.draw};
    }
    return std::nullopt;
}

} // namespace ui
