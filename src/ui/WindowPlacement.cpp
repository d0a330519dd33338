#include "ui/WindowPlacement.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ui {

QRect placedGeometry(const QRect &parentFrame, QSize size, const QMargins &frame,
                     const QRect &workArea, QSize minimum)
{
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    size = size.boundedTo(QSize(workArea.width() - frameWidth, workArea.height() - frameHeight))
               .expandedTo(minimum);
    QRect outer(QPoint(0, 0), size.grownBy(frame));
    outer.moveCenter(parentFrame.center());
    // The title bar first: a window taller than the work area hangs from its top.
    outer.moveLeft(
        std::max(workArea.left(), std::min(outer.left(), workArea.right() + 1 - outer.width())));
    outer.moveTop(
        std::max(workArea.top(), std::min(outer.top(), workArea.bottom() + 1 - outer.height())));
    return outer.marginsRemoved(frame);
}

void placeOverParent(QWidget *window)
{
    QWidget *parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    const bool parentShown = parent && parent->isVisible();
    QScreen *screen = parentShown ? parent->screen() : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect workArea = screen->availableGeometry();
    QMargins frame;
    if (parentShown) {
        const QRect outer = parent->frameGeometry();
        const QRect inner = parent->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }
    window->ensurePolished();
    const QSize size = window->testAttribute(Qt::WA_Resized)
        ? window->size()
        : window->sizeHint()
              .expandedTo(window->minimumSizeHint())
              .expandedTo(window->minimumSize());
    const QRect parentFrame = parentShown ? parent->frameGeometry() : workArea;
    window->setGeometry(placedGeometry(parentFrame, size, frame, workArea, window->minimumSize()));
}

} // namespace ui
