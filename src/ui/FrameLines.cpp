#include "ui/FrameLines.h"

#include <algorithm>

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QTransform>

namespace ui {

namespace {

// `rect` in whole device pixels, each edge rounded; an empty rectangle where it cannot be mapped.
QRect onDevicePixels(const QTransform &toDevice, const QRectF &rect)
{
    if (toDevice.isRotating())
        return {};
    const QRectF mapped = toDevice.mapRect(rect);
    return QRect(QPoint(qRound(mapped.left()), qRound(mapped.top())),
                 QPoint(qRound(mapped.right()) - 1, qRound(mapped.bottom()) - 1));
}

// Fills the device pixels of `outer` outside `inner` (which lies within it), through the
// painter's own coordinates.
void fillBetween(QPainter &painter, const QRect &outer, const QRect &inner, const QColor &color)
{
    bool invertible = false;
    const QTransform toLogical = painter.deviceTransform().inverted(&invertible);
    if (!invertible || outer.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRect strips[] = {
        QRect(QPoint(outer.left(), outer.top()), QPoint(outer.right(), inner.top() - 1)),
        QRect(QPoint(outer.left(), inner.bottom() + 1), QPoint(outer.right(), outer.bottom())),
        QRect(QPoint(outer.left(), inner.top()), QPoint(inner.left() - 1, inner.bottom())),
        QRect(QPoint(inner.right() + 1, inner.top()), QPoint(outer.right(), inner.bottom())),
    };
    for (const QRect &strip : strips) {
        if (!strip.isEmpty())
            painter.fillRect(toLogical.mapRect(QRectF(strip)), color);
    }
    painter.restore();
}

} // namespace

void drawFrame(QPainter &painter, const QRect &rect, const QColor &color, int width, int inset)
{
    if (rect.isEmpty() || width <= 0 || inset < 0)
        return;
    // The rectangle's edges rounded to the device's pixels, as Qt rounds a widget's own edges,
    // and every line as thick and as far inside them.
    const QTransform toDevice = painter.deviceTransform();
    const qreal ratio = std::abs(toDevice.m11());
    const int in = qRound(inset * ratio);
    const QRect outer = onDevicePixels(toDevice, QRectF(rect)).adjusted(in, in, -in, -in);
    const int line = std::max(1, qRound(width * ratio));
    QRect inner = outer.adjusted(line, line, -line, -line);
    if (inner.width() <= 0 || inner.height() <= 0)
        inner = QRect(outer.center(), QSize(0, 0));
    fillBetween(painter, outer, inner, color);
}

void fillAround(QPainter &painter, const QRect &outer, const QRect &inner, const QColor &color)
{
    const QTransform toDevice = painter.deviceTransform();
    fillBetween(painter, onDevicePixels(toDevice, QRectF(outer)),
                onDevicePixels(toDevice, QRectF(inner)), color);
}

} // namespace ui
