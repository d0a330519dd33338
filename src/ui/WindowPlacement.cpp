#include "ui/WindowPlacement.h"

#include <algorithm>

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace ui {

QMargins frameOf(const QWidget *window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), qMax(kTitleBarHeight, inner.top() - outer.top()),
            outer.right() - inner.right(), outer.bottom() - inner.bottom()};
}

bool windowSystemTellsPlaces()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QRect placedGeometry(const QRect &parentFrame, QSize size, const QMargins &frame,
                     const QRect &workArea, QSize minimum)
{
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    size = size.boundedTo(QSize(workArea.width() - frameWidth, workArea.height() - frameHeight))
               .expandedTo(minimum);
    QRect outer(QPoint(0, 0), size.grownBy(frame));
    // Centred as far right and down of the middle as it is on every screen: QRect rounds a
    // middle towards zero, which left of or above the primary screen's corner is a pixel further
    // right or down, and a window centred on its own frame there crept at every opening.
    const QPoint positive(1 << 20, 1 << 20);
    outer.moveCenter(parentFrame.translated(positive).center());
    outer.translate(-positive);
    // The title bar first: a window taller than the work area hangs from its top.
    outer.moveLeft(
        std::max(workArea.left(), std::min(outer.left(), workArea.right() + 1 - outer.width())));
    outer.moveTop(
        std::max(workArea.top(), std::min(outer.top(), workArea.bottom() + 1 - outer.height())));
    return outer.marginsRemoved(frame);
}

QRect besideGeometry(const QRect &anchorFrame, QSize size, const QMargins &frame,
                     const QRect &workArea)
{
    const QSize outer = size.grownBy(frame);
    QRect wanted(QPoint(anchorFrame.right() + 1, anchorFrame.top()), outer);
    if (wanted.right() > workArea.right()) {
        if (anchorFrame.left() - outer.width() >= workArea.left())
            wanted.moveRight(anchorFrame.left() - 1);
        else
            wanted.moveRight(workArea.right());
    }
    return placedGeometry(wanted, size, frame, workArea);
}

void placeBeside(QWidget *window, const QWidget *anchor, bool beside)
{
    const bool anchorShown = anchor && anchor->isVisible();
    QScreen *screen = anchorShown && beside ? anchor->screen() : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The window system tells a frame only once a window is shown: the anchor's stands in.
    const QMargins frame = frameOf(anchorShown ? anchor : window);
    const QRect workArea = screen->availableGeometry();
    const QSize size = window->size().expandedTo(window->minimumSize());
    const QRect outer = window->geometry().marginsAdded(frame);
    const QRect placed = beside && anchorShown
        ? besideGeometry(anchor->geometry().marginsAdded(frameOf(anchor)), size, frame, workArea)
        : placedGeometry(outer, size, frame, workArea, window->minimumSize());
    // Marked first: a shown window stores its size as it is resized.
    noteCutToScreen(window, size, placed.size());
    window->setGeometry(placed);
}

namespace {

class PlacedBesideAsItShows : public QObject
{
public:
    PlacedBesideAsItShows(QWidget *window, const QWidget *anchor)
        : QObject(window)
        , m_window(window)
        , m_anchor(anchor)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Show) {
            m_window->removeEventFilter(this);
            // After what the window's showing queued before this.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (m_anchor)
                        placeBeside(m_window, m_anchor, true);
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_window;
    QPointer<const QWidget> m_anchor;
};

} // namespace

void placeBesideAsItShows(QWidget *window, const QWidget *anchor)
{
    placeBeside(window, anchor, true);
    new PlacedBesideAsItShows(window, anchor);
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
    const QMargins frame = frameOf(parentShown ? parent : window);
    window->ensurePolished();
    const QSize size = window->testAttribute(Qt::WA_Resized)
        ? window->size()
        : window->sizeHint()
              .expandedTo(window->minimumSizeHint())
              .expandedTo(window->minimumSize());
    const QRect parentFrame
        = parentShown ? parent->geometry().marginsAdded(frameOf(parent)) : workArea;
    window->setGeometry(placedGeometry(parentFrame, size, frame, workArea, window->minimumSize()));
}

namespace {
// Marks a dialog centreAgainAsItShows centred, which its next showing centres again, as Qt
// does; one its caller placed stays where it was put.
constexpr const char *kCentredOverParent = "mvCentredOverParent";
// Where it put the dialog last (the geometry's corner, which the window manager's frame leaves).
constexpr const char *kCentredAt = "mvCentredAt";
} // namespace

void centreAgainAsItShows(QWidget *dialog)
{
    if (!qobject_cast<QDialog *>(dialog) || !dialog->isWindow() || !dialog->parentWidget()
        || (dialog->testAttribute(Qt::WA_Moved) && !dialog->property(kCentredOverParent).toBool()))
        return;
    // Placed, not left to the window manager's own rule: told no position, one window manager
    // puts a dialog where it would put its frame, another at the screen's corner.
    placeOverParent(dialog);
    dialog->setProperty(kCentredOverParent, true);
    dialog->setProperty(kCentredAt, dialog->geometry().topLeft());
}

bool centreAgainAfterGrowing(QWidget *dialog)
{
    if (!dialog->isWindow() || !dialog->property(kCentredOverParent).toBool()
        || dialog->property(kCentredAt).toPoint() != dialog->geometry().topLeft())
        return false;
    placeOverParent(dialog);
    dialog->setProperty(kCentredAt, dialog->geometry().topLeft());
    return true;
}

void showUnminimised(QWidget *window)
{
    // Qt keeps the state a minimised window had beside its minimising; showNormal would leave
    // a maximised window at its normal size.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
}

QRect normalGeometryOf(const QWidget *window)
{
    // Qt tells a window's own geometry while it is neither maximised nor full screen.
    const QRect normal = window->normalGeometry();
    return normal.isValid() ? normal : window->geometry();
}

namespace {
// The size the program last cut a window to, to have it stand on its screen.
constexpr const char *kCutToScreen = "mvCutToScreen";
} // namespace

void noteCutToScreen(QWidget *window, QSize asked, QSize given)
{
    // Only a cut is noted: fitted again at the size it was cut to, the window keeps the mark.
    if (given != asked && asked.expandedTo(given) == asked)
        window->setProperty(kCutToScreen, given);
}

void storeSize(const QWidget *window, QSize own, qint64 &width, qint64 &height)
{
    const QSize stored(int(std::clamp<qint64>(width, 0, QWIDGETSIZE_MAX)),
                       int(std::clamp<qint64>(height, 0, QWIDGETSIZE_MAX)));
    const QVariant cut = window->property(kCutToScreen);
    if (cut.isValid() && own == cut.toSize() && own != stored && stored.expandedTo(own) == stored)
        return;
    width = own.width();
    height = own.height();
}

} // namespace ui
