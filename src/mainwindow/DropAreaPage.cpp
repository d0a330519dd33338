/*
 * Draws a drop target as plain vector shapes and fills a page with it. Each paint works from the
 * widget's current size and palette and keeps nothing for the next, so the picture follows a
 * resize or new colours. The page's layout stretches the well, whose size policy expands both
 * ways.
 */
#include "mainwindow/DropAreaPage.h"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace mainwindow {

DropWell::DropWell(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DragImageWell0"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize DropWell::sizeHint() const
{
    return {443, 408};
}

QSize DropWell::minimumSizeHint() const
{
    return {120, 120};
}

void DropWell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half-way between the text and the window, opaque, so that crossing strokes stay even.
    const QColor text = palette().color(QPalette::WindowText);
    const QColor window = palette().color(QPalette::Window);
    const QColor ink((text.red() + window.red()) / 2, (text.green() + window.green()) / 2,
                     (text.blue() + window.blue()) / 2);
    // The inset keeps the 3-pixel outline, which straddles the frame's edge, clear of the widget's
    // border.
    const QRectF frame = QRectF(rect()).adjusted(8, 8, -8, -8);
    QPen dashed(ink, 3, Qt::DashLine);
    painter.setPen(dashed);
    painter.drawRoundedRect(frame, 18, 18);

    // An arrow into a tray, sized by the smaller side of the well.
    const qreal unit = std::min(frame.width(), frame.height()) / 8.0;
    // At the preferred 443 by 408 the frame is 427 by 392, so a unit is 49: the drawing reaches 98
    // pixels each way from the centre, half the frame's height.
    const QPointF centre = frame.center();
    painter.setPen(
        QPen(ink, std::max<qreal>(2.0, unit / 4.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(centre + QPointF(0, -2 * unit), centre + QPointF(0, unit));
    // One path rather than two lines, so that the round join applies at the tip; with no brush
    // set, the open shape is not filled.
    QPainterPath head;
    head.moveTo(centre + QPointF(-unit, 0));
    head.lineTo(centre + QPointF(0, unit));
    head.lineTo(centre + QPointF(unit, 0));
    painter.drawPath(head);
    QPainterPath tray;
    tray.moveTo(centre + QPointF(-2 * unit, unit));
    tray.lineTo(centre + QPointF(-2 * unit, 2 * unit));
    tray.lineTo(centre + QPointF(2 * unit, 2 * unit));
    tray.lineTo(centre + QPointF(2 * unit, unit));
    painter.drawPath(tray);
}

DropAreaPage::DropAreaPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DropAreaPage"));
    auto *layout = new QVBoxLayout(this);
    // The page owns the well as its Qt parent, so nothing deletes it by hand.
    m_well = new DropWell(this);
    layout->addWidget(m_well);
}

} // namespace mainwindow
