#include "ui/WindowFit.h"

#include <algorithm>
#include <vector>

#include <QAction>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QToolBar>
#include <QVariant>
#include <QWidget>

#include "ui/WindowPlacement.h"

namespace ui {

QSize roomOnItsScreen(const QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    const QMargins frame = frameOf(window);
    return screen->availableSize()
        - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

namespace {

// The border a window manager draws is not known before the window is first shown: room is left
// for the widest most draw.
constexpr int kUnknownBorders = 8;

} // namespace

QSize roomOnItsScreenBeforeItsFrame(const QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    return screen->availableSize() - QSize(0, kTitleBarHeight);
}

QSize roomOnItsScreenWithAnyBorders(const QWidget *window)
{
    const bool told = window->isVisible() && window->frameGeometry() != window->geometry();
    if (told)
        return roomOnItsScreen(window);
    return roomOnItsScreenBeforeItsFrame(window) - QSize(kUnknownBorders, kUnknownBorders);
}

bool sizedByWindowSystem(const QWidget *window)
{
    return window->isWindow()
        && (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

void leaveWindowSystemSizing(QWidget *window)
{
    if (sizedByWindowSystem(window))
        window->setWindowState(window->windowState()
                               & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
}

bool holdsAStaleSize(const QWidget *window)
{
    return window->isWindow() && window->isVisible()
        && (window->width() < window->minimumWidth() || window->height() < window->minimumHeight());
}

void bringOntoItsScreen(QWidget *window, QSize size)
{
    const QScreen *screen = window->screen();
    if (!screen || !window->isWindow() || sizedByWindowSystem(window))
        return;
    const QRect room = screen->availableGeometry();
    QRect inner = window->geometry();
    if (size.isValid())
        inner.setSize(size);
    const QRect outer = inner.marginsAdded(frameOf(window));
    QPoint to = outer.topLeft();
    to.setX(qMax(room.left(), qMin(to.x(), room.right() + 1 - outer.width())));
    to.setY(qMax(room.top(), qMin(to.y(), room.bottom() + 1 - outer.height())));
    // A window's position is that of the frame the window system knows.
    if (to != outer.topLeft())
        window->move(window->pos() + (to - outer.topLeft()));
}

namespace {

class TextsWhole : public QObject
{
public:
    TextsWhole(QWidget *window, bool onItsScreen)
        : QObject(window)
        , m_window(window)
        , m_onItsScreen(onItsScreen)
        , m_own(window->minimumSize())
    {
        window->setProperty(kTextsWholeProperty, QVariant::fromValue<QObject *>(this));
        window->installEventFilter(this);
        if (window->isWindow())
            keepWithinScreenRoom(window);
    }

    static constexpr const char *kTextsWholeProperty = "mvTextsWhole";

    // The size the window had before it grew for its controls, while it is grown; else invalid.
    QSize sizeBeforeGrowing() const
    {
        if (!m_before.isValid() || m_window->size() == m_before)
            return {};
        return m_before;
    }

    // Grows the window to `height` for what it shows, as far as its screen allows, or gives back
    // what it grew beyond it, down to the size it had before.
    void growFor(int height)
    {
        if (!m_window->isVisible() || m_fitting)
            return;
        m_wanted = height;
        const int target = qMin(height, roomOnItsScreen(m_window).height());
        int shown = m_window->height();
        if (target > shown)
            shown = target;
        else if (m_before.isValid() && shown > m_before.height())
            shown = qMax(qMax(target, m_before.height()), m_window->minimumHeight());
        if (shown == m_window->height())
            return;
        m_fitting = true;
        resizeTo(QSize(m_window->width(), shown));
        m_fitting = false;
        if (m_before.isValid() && m_window->size() == m_before)
            m_before = QSize();
        // Grown where it stands, its foot comes back onto the screen.
        bringOntoItsScreen(m_window);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A hidden window is fitted as it is shown: fitted at every layout request before that,
        // it would only ask its controls for their sizes again and again.
        const bool fitsNow = event->type() == QEvent::Show || event->type() == QEvent::Resize
            || (event->type() == QEvent::LayoutRequest && m_window->isVisible());
        // Until the window system tells the size the window has, there is nothing to fit.
        if (watched == m_window && event->type() != QEvent::Show && holdsAStaleSize(m_window))
            return QObject::eventFilter(watched, event);
        if (watched == m_window && !m_fitting && fitsNow) {
            bool grew = false;
            if (event->type() == QEvent::Resize) {
                const auto &resize = *static_cast<QResizeEvent *>(event);
                if (m_onItsScreen)
                    noteResize(resize);
                grew = resize.oldSize().isValid()
                    && (resize.size().width() > resize.oldSize().width()
                        || resize.size().height() > resize.oldSize().height());
            }
            const QSize before = m_window->size();
            fit(m_onItsScreen && event->type() == QEvent::Show);
            if (event->type() == QEvent::Show)
                centreAgainAsItShows(m_window);
            // Grown where it stands, or shown where it was put, the window comes back onto its
            // screen with its frame; one the desktop places is placed there by the desktop.
            if (m_window->isWindow()
                && ((m_window->isVisible() && (grew || m_window->size() != before))
                    || (event->type() == QEvent::Show && m_window->testAttribute(Qt::WA_Moved))))
                bringOntoItsScreen(m_window);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Qt's own layout grows a window to the least size of its controls; any other size the
    // window is given (the user dragging its edge, a stored size) is the one to come back to
    // from now on.
    void noteResize(const QResizeEvent &resize)
    {
        if (resize.size() == m_grownTo)
            return;
        const QLayout *layout = m_window->layout();
        const QSize least = layout ? layout->totalMinimumSize() : QSize();
        const bool grownForControls = (resize.size().width() > resize.oldSize().width()
                                       && resize.size().width() == least.width())
            || (resize.size().height() > resize.oldSize().height()
                && resize.size().height() == least.height());
        if (!grownForControls) {
            m_before = QSize();
            m_wanted = 0;
            return;
        }
        if (!m_before.isValid() && resize.oldSize().isValid())
            m_before = resize.oldSize();
        m_grownTo = resize.size();
    }

    // Qt grew the window from `before` for its controls by itself: given back as they shrink, as
    // what it grows to here is.
    void noteGrownByQt(QSize before)
    {
        if (!m_onItsScreen || m_window->size() == before)
            return;
        if (!m_before.isValid())
            m_before = before;
        m_grownTo = m_window->size();
    }

    void resizeTo(QSize size)
    {
        if (size == m_window->size() || sizedByWindowSystem(m_window))
            return;
        if (!m_before.isValid())
            m_before = m_window->size();
        m_grownTo = size;
        m_window->resize(size);
    }

    // `showing`: the window comes onto its screen, where a size given before it had its frame,
    // or stored on a larger screen, is brought back onto the screen.
    void fit(bool showing)
    {
        QLayout *layout = m_window->layout();
        if (!m_window->isWindow() || !layout)
            return;
        m_fitting = true;
        // Qt's own layout may have grown the window for its controls as it is activated.
        const QSize before = m_window->size();
        layout->activate();
        noteGrownByQt(before);
        const QSize room = roomOnItsScreen(m_window);
        // A minimum the window sets itself later is its own too, kept under ours; the one Qt's
        // layout sets, its controls' least size, is not.
        // Qt's layout sets the window's minimum to its controls' least size, which may stand past
        // the screen where it is bounded here: a minimum past the screen is never the window's own.
        // A layout of fixed size sets the window's minimum to its size hint of the moment, every
        // time it is activated: that is never the window's own either, and taken for it, a hint
        // of the largest text size would hold the window wide ever after.
        const QSize current = m_window->minimumSize();
        if (layout->sizeConstraint() != QLayout::SetFixedSize
            && current != (m_set.isValid() ? m_set : m_own) && current != layout->totalMinimumSize()
            && current.width() <= room.width() && current.height() <= room.height())
            m_own = current;
        // Qt leaves a window whose texts wrap, or one that set a minimum size of its own, smaller
        // than its controls may grow: it keeps the width of its widest control, such as a list
        // widened for a larger text size. The minimum follows the controls back as they shrink
        // again, so that a smaller text size gives the room back.
        // Never past the screen the window is on: what does not fit there scrolls or is cut
        // inside the window, whose edges stay on the screen.
        const int least = layout->totalMinimumSize().width();
        const int width = qMin(qMax(m_own.width(), least), qMax(m_own.width(), room.width()));
        // Grown for its controls, the window gives the room back as they shrink, down to the
        // size it had before.
        int shownWidth = m_window->width();
        if (width > shownWidth)
            shownWidth = width;
        else if (m_onItsScreen && m_before.isValid() && shownWidth > m_before.width())
            shownWidth = qMax(width, m_before.width());
        // Back onto its screen: as it shows, and when Qt's own layout grew it past the screen
        // for its controls. A size the user gave it later stays.
        if (showing || shownWidth <= qMax(least, m_own.width()))
            shownWidth = qMin(shownWidth, qMax(width, room.width()));
        // A smaller least width first: the one set before would hold the window wide.
        if (width < m_window->minimumWidth())
            m_window->setMinimumWidth(width);
        resizeTo(QSize(shownWidth, m_window->height()));
        int needed = layout->hasHeightForWidth() ? layout->totalHeightForWidth(m_window->width())
                                                 : layout->totalMinimumSize().height();
        // The texts of a dialog that wrap into more lines than its screen has room for at the
        // dialog's width take the width the screen has to spare, until they fit its height.
        if (qobject_cast<QDialog *>(m_window) && layout->hasHeightForWidth()
            && needed > room.height()) {
            const int step = qMax(1, 4 * m_window->fontMetrics().averageCharWidth());
            int wider = m_window->width();
            while (wider < room.width() && layout->totalHeightForWidth(wider) > room.height())
                wider = qMin(room.width(), wider + step);
            // Only where they take fewer lines there: some layouts grow taller as they widen.
            if (wider > m_window->width() && layout->totalHeightForWidth(wider) < needed) {
                resizeTo(QSize(wider, m_window->height()));
                needed = layout->totalHeightForWidth(m_window->width());
            }
        }
        const QSize minimum(
            width, qMin(qMax(m_own.height(), needed), qMax(m_own.height(), room.height())));
        // Qt grows a window smaller than the least size it is given to that size at once: that
        // is growing for its controls too, given back as they shrink.
        if (minimum != m_window->minimumSize()) {
            const QSize unraised = m_window->size();
            m_window->setMinimumSize(minimum);
            noteGrownByQt(unraised);
        }
        m_set = m_window->minimumSize();
        int shownHeight = m_window->height();
        if (minimum.height() > shownHeight)
            shownHeight = minimum.height();
        else if (m_onItsScreen && m_before.isValid() && shownHeight > m_before.height())
            shownHeight = qMax(qMax(minimum.height(), m_before.height()),
                               qMin(m_wanted, qMax(minimum.height(), room.height())));
        if (showing || shownHeight <= qMax(needed, m_own.height()))
            shownHeight = qMin(shownHeight, qMax(minimum.height(), room.height()));
        resizeTo(QSize(m_window->width(), shownHeight));
        if (m_before.isValid() && m_window->size() == m_before)
            m_before = QSize();
        m_fitting = false;
    }

    QWidget *m_window;
    // The window gives back what it grew.
    bool m_onItsScreen;
    bool m_fitting = false;
    // The minimum the window set itself, and the one set here last.
    QSize m_own;
    QSize m_set;
    // The size the window had before it was first grown here, and the size it was given last.
    QSize m_before;
    QSize m_grownTo;
    // The height the window was grown to for what it shows (growForWhatItShows), while it is.
    int m_wanted = 0;
};

} // namespace

void growForWhatItShows(QWidget *window, int height)
{
    if (QObject *fit = window->property(TextsWhole::kTextsWholeProperty).value<QObject *>())
        static_cast<TextsWhole *>(fit)->growFor(height);
}

QSize sizeBeforeGrowing(const QWidget *window)
{
    if (const QObject *fit = window->property(TextsWhole::kTextsWholeProperty).value<QObject *>())
        return static_cast<const TextsWhole *>(fit)->sizeBeforeGrowing();
    return {};
}

namespace {

// Listens to the work area of the screen a window is on, and to the next one's when it moves.
class ScreenRoomFollower : public QObject
{
public:
    ScreenRoomFollower(QWidget *window, QObject *owner, std::function<void()> changed,
                       std::function<void()> moved = {})
        : QObject(owner)
        , m_window(window)
        , m_changed(std::move(changed))
        , m_moved(std::move(moved))
    {
        window->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window
            && (event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal)
            && follow() && m_moved && event->type() == QEvent::ScreenChangeInternal)
            m_moved();
        return QObject::eventFilter(watched, event);
    }

private:
    // Whether the screen is another than the one followed so far.
    bool follow()
    {
        QScreen *screen = m_window ? m_window->screen() : nullptr;
        if (screen == m_screen)
            return false;
        if (m_screen)
            disconnect(m_screen, &QScreen::availableGeometryChanged, this, nullptr);
        m_screen = screen;
        if (screen)
            connect(screen, &QScreen::availableGeometryChanged, this, [this] { m_changed(); });
        return true;
    }

    QPointer<QWidget> m_window;
    QPointer<QScreen> m_screen;
    std::function<void()> m_changed;
    // Called after a move onto another screen, where given.
    std::function<void()> m_moved;
};

} // namespace

void followScreenRoom(QWidget *window, QObject *owner, std::function<void()> changed)
{
    new ScreenRoomFollower(window, owner, std::move(changed));
}

void followScreenRoomAndMoves(QWidget *control, QObject *owner, std::function<void()> changed)
{
    std::function<void()> moved = changed;
    new ScreenRoomFollower(control, owner, std::move(changed), std::move(moved));
}

void refitForScreenRoom(QWidget *window, QObject *owner, std::function<void()> refit)
{
    // Moved onto another screen, its controls take that screen's room as they take a new
    // resolution's; the window is not brought within it then, as the user may be dragging it
    // across.
    std::function<void()> moved = refit;
    auto changed = [window, refit = std::move(refit)] {
        refit();
        // Queued: the controls' own fits that follow (a list's rows laid out again, the area
        // that scrolls the pages) come first.
        QMetaObject::invokeMethod(
            window,
            [window] {
                if (!window->isWindow() || !window->isVisible() || sizedByWindowSystem(window))
                    return;
                // The controls' new least sizes count for the window only once its layout
                // measures them again.
                if (QLayout *layout = window->layout()) {
                    layout->invalidate();
                    layout->activate();
                }
                comeWithinScreen(window);
            },
            Qt::QueuedConnection);
    };
    new ScreenRoomFollower(window, owner, std::move(changed), std::move(moved));
}

void comeWithinScreen(QWidget *window)
{
    resizeWithinScreen(window, window->size());
    bringOntoItsScreen(window, window->size());
}

void keepWithinScreenRoom(QWidget *window)
{
    // A monitor unplugged: Qt gives its windows to the primary screen where they stood, on no
    // screen now, out of the user's reach where the window manager does not bring them back.
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, window, [window] {
        QMetaObject::invokeMethod(
            window,
            [window] {
                if (!window->isWindow() || !window->isVisible() || sizedByWindowSystem(window))
                    return;
                const QRect frame = window->geometry().marginsAdded(frameOf(window));
                const QList<QScreen *> screens = QGuiApplication::screens();
                if (std::none_of(screens.cbegin(), screens.cend(), [&frame](const QScreen *screen) {
                        return screen->availableGeometry().intersects(frame);
                    }))
                    comeWithinScreen(window);
            },
            Qt::QueuedConnection);
    });
    followScreenRoom(window, window, [window] {
        // Queued: after the fits of its controls to the new room.
        QMetaObject::invokeMethod(
            window,
            [window] {
                const QScreen *screen = window->screen();
                if (!screen || !window->isWindow() || !window->isVisible()
                    || sizedByWindowSystem(window))
                    return;
                // One that still stands whole there keeps its frame.
                if (!screen->availableGeometry().contains(
                        window->geometry().marginsAdded(frameOf(window))))
                    comeWithinScreen(window);
            },
            Qt::QueuedConnection);
    });
}

namespace {

class ToolBarWhole : public QObject
{
public:
    explicit ToolBarWhole(QToolBar *bar)
        : QObject(bar)
        , m_bar(bar)
    {
        bar->installEventFilter(this);
        if (QWidget *window = bar->window(); window != bar)
            window->installEventFilter(this);
        // A new resolution gives the captions another room.
        followScreenRoom(bar->window(), this, [this] { fit(); });
        fit();
    }

    void fit()
    {
        const QWidget *window = m_bar->window();
        const int room = roomOnItsScreenWithAnyBorders(window).width();
        // Each item as wide as with its caption whole; where the screen is narrower than that,
        // the widest captions are shortened with an ellipsis (the tool tip and a screen reader
        // still read them whole) before an item is hidden. Broken onto two lines they would make
        // the bar taller and take the pages' height.
        struct Item
        {
            QAction *action;
            QString caption;
            QString shown;
            int width;
        };
        std::vector<Item> items;
        int whole = m_bar->sizeHint().width();
        for (QAction *action : m_bar->actions()) {
            QWidget *widget = m_bar->widgetForAction(action);
            if (!widget || !action->isVisible())
                continue;
            // A caption changed since it was fitted shows whole again.
            const QVariant from = action->property(kFittedFrom);
            if (from.isValid() && from.toString() != action->text()) {
                action->setProperty(kFittedFrom, QVariant());
                action->setIconText(QString());
                widget->setAccessibleName(QString());
            }
            const QVariant kept = action->property(kWholeCaption);
            const QString caption = action->property(kFittedFrom).isValid() && kept.isValid()
                ? kept.toString()
                : action->iconText();
            const int width = widget->sizeHint().width() - textRoom(widget, action->iconText())
                + textRoom(widget, caption);
            whole += width - widget->sizeHint().width();
            items.push_back({action, caption, caption, width});
        }
        std::vector<Item *> shortened;
        shortened.reserve(items.size());
        for (Item &item : items)
            shortened.push_back(&item);
        while (whole > room && !shortened.empty()) {
            // The widest goes down to the next widest, or as far as the bar needs.
            std::sort(shortened.begin(), shortened.end(), [](const Item *left, const Item *right) {
                return left->width > right->width;
            });
            Item *widest = shortened.front();
            const int next = shortened.size() > 1 ? shortened.at(1)->width : 0;
            const int less = qMax(1, qMin(whole - room, widest->width - next));
            const QWidget *widget = m_bar->widgetForAction(widest->action);
            const int text
                = widget->fontMetrics().size(Qt::TextShowMnemonic, widest->shown).width();
            const QString shorter = widget->fontMetrics().elidedText(
                widest->caption, Qt::ElideRight, text - less, Qt::TextShowMnemonic);
            const int width = widget->sizeHint().width()
                - textRoom(widget, widest->action->iconText()) + textRoom(widget, shorter);
            // A caption shorter than a few letters would tell nothing.
            if (shorter.size() < 4 || width >= widest->width) {
                shortened.erase(shortened.begin());
                continue;
            }
            widest->shown = shorter;
            whole -= widest->width - width;
            widest->width = width;
        }
        for (const Item &item : items) {
            if (item.shown == item.action->iconText())
                continue;
            const bool fitted = item.shown != item.caption;
            item.action->setProperty(kFittedFrom,
                                     fitted ? QVariant(item.action->text()) : QVariant());
            item.action->setProperty(kWholeCaption, fitted ? QVariant(item.caption) : QVariant());
            item.action->setIconText(fitted ? item.shown : QString());
            // A screen reader reads the caption whole.
            m_bar->widgetForAction(item.action)
                ->setAccessibleName(fitted ? item.caption : QString());
        }
        const int least = qMax(0, qMin(whole, room));
        if (m_bar->minimumWidth() != least)
            m_bar->setMinimumWidth(least);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        // A caption, a picture or the font of an item changes the bar's width; the window shown
        // or moved to another screen has another room.
        case QEvent::LayoutRequest:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::LanguageChange:
        case QEvent::Show:
        case QEvent::ScreenChangeInternal:
            if (watched == m_bar || event->type() == QEvent::Show
                || event->type() == QEvent::ScreenChangeInternal)
                fit();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The text of an action whose caption was fitted, and its caption whole.
    static constexpr const char *kFittedFrom = "mvCaptionFittedFrom";
    static constexpr const char *kWholeCaption = "mvWholeCaption";

    // The width a caption takes of its item, under a picture at least as wide.
    int textRoom(const QWidget *item, const QString &caption) const
    {
        const int text = item->fontMetrics().size(Qt::TextShowMnemonic, caption).width();
        return qMax(text, m_bar->iconSize().width());
    }

    QToolBar *m_bar;
};

} // namespace

void keepToolBarWhole(QToolBar *bar)
{
    new ToolBarWhole(bar);
}

void measureAfresh(QWidget *control)
{
    const QWidget *window = control->window();
    for (QWidget *holder = control->parentWidget(); holder && holder != window;
         holder = holder->parentWidget())
        holder->updateGeometry();
    const std::function<void(QLayout *)> invalidate = [&invalidate](QLayout *layout) {
        layout->invalidate();
        for (int i = 0; i < layout->count(); ++i) {
            if (QLayout *inner = layout->itemAt(i)->layout())
                invalidate(inner);
        }
    };
    for (QWidget *holder = control->parentWidget(); holder; holder = holder->parentWidget()) {
        if (holder->layout())
            invalidate(holder->layout());
        if (holder == window)
            break;
    }
}

void setLeastWidthWithinScreen(QWidget *control, int width, int fewest)
{
    QWidget *window = control->window();
    if (window == control || !window->layout() || !window->screen()) {
        control->setMinimumWidth(width);
        return;
    }
    // How much wider the window is for the control's width: a control narrower than another
    // in its column widens nothing, and gives nothing back.
    const int least = qMax(fewest, control->minimumSizeHint().width());
    control->setMinimumWidth(qMin(least, width));
    measureAfresh(control);
    const int without = window->layout()->totalMinimumSize().width();
    control->setMinimumWidth(width);
    measureAfresh(control);
    const int with = window->layout()->totalMinimumSize().width();
    const int room = roomOnItsScreenWithAnyBorders(window).width();
    const int back = qMin(with - room, with - without);
    if (back > 0)
        control->setMinimumWidth(qMax(least, width - back));
}

void setLeastHeightWithinScreen(QWidget *control, int height, int fewest)
{
    QWidget *window = control->window();
    const int least = qMin(height, qMax(fewest, control->minimumSizeHint().height()));
    if (window == control || !window->layout() || !window->screen()) {
        control->setMinimumHeight(height);
        return;
    }
    // What the rest of the window needs beside the control, its wrapped texts at the window's
    // width: the window's height less the one it counts for the control.
    control->setMinimumHeight(least);
    measureAfresh(control);
    const QLayout *layout = window->layout();
    const int width = qMax(window->width(), layout->totalMinimumSize().width());
    const int needed = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                   : layout->totalMinimumSize().height();
    const int counted = layout->hasHeightForWidth()
        ? qMax(control->sizeHint().height(), least)
        : qMax(control->minimumSizeHint().height(), least);
    const int room = roomOnItsScreenWithAnyBorders(window).height();
    control->setMinimumHeight(qBound(least, room - (needed - counted), height));
    measureAfresh(control);
}

void resizeWithinScreen(QWidget *window, QSize size)
{
    // Qt takes a maximised or full-screen window given a size out of that state: it stays as
    // the window system sized it, at the size it comes back to.
    if (sizedByWindowSystem(window))
        return;
    size = size.expandedTo(window->minimumSizeHint()).expandedTo(window->minimumSize());
    const QSize given = size.boundedTo(roomOnItsScreen(window).expandedTo(window->minimumSize()));
    // Marked first: a shown window stores its size as it is resized.
    noteCutToScreen(window, size, given);
    window->resize(given);
}

void keepTextsWhole(QWidget *window)
{
    new TextsWhole(window, false);
}

void keepTextsWholeOnItsScreen(QWidget *window)
{
    new TextsWhole(window, true);
}

} // namespace ui
