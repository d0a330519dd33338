#include "mainwindow/PageHostWidget.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QBoxLayout>
#include <QChildEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/Adaptation.h"
#include "core/App.h"
#include "mainwindow/drives/DrivePage.h"
#include "mainwindow/drives/DrivePageRules.h"
#include "mainwindow/drives/FloppyCdDrivePage.h"
#include "ui/AccessibleNames.h"
#include "ui/GamePage.h"

namespace mainwindow {

namespace {

// The most of a margin beside a page in the page area, and above and below it.
constexpr int kPageMargin = 10;
constexpr int kPageEndMargin = 6;
// The most of the space between a page's rows.
constexpr int kPageRowSpacing = 4;

// Asks for the whole page as its size, so that the window opens wide enough for it where the
// screen allows; below that the page scrolls. Its answers are kept until the host tells it that
// something that may change them happened to the page.
class PageScrollArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override
    {
        if (!m_hint)
            m_hint = wholePageSize();
        return *m_hint;
    }

    // Never narrower than the page where the screen has the room: a page that scrolls sideways
    // hides its controls' ends.
    QSize minimumSizeHint() const override
    {
        if (!m_leastHint)
            m_leastHint = leastSize();
        return *m_leastHint;
    }

    // The height the page needs at `width`.
    int pageHeightForWidth(int width) const
    {
        if (!m_pageHeight || m_pageHeight->first != width) {
            const QWidget *page = widget();
            m_pageHeight.emplace(width, page ? page->heightForWidth(width) : -1);
        }
        return m_pageHeight->second;
    }

    void forgetHints() const
    {
        m_hint.reset();
        m_leastHint.reset();
        m_pageHeight.reset();
    }

    // Takes the page, fitted to the area from the area's first size on. Until the host first lays
    // the area out it has no size of its own: fitting the page to it would only lay every caption
    // out at that width, about a hundred pixels, for nothing.
    void takePage(QWidget *page)
    {
        setWidget(page);
        if (testAttribute(Qt::WA_Resized))
            setWidgetResizable(true);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        // The page is fitted from now on, at the size the area has now.
        if (!widgetResizable())
            setWidgetResizable(true);
        else
            QScrollArea::resizeEvent(event);
        keepMarginWhereCut();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool handled = QScrollArea::eventFilter(watched, event);
        if (watched == widget()
            && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
            keepMarginWhereCut();
        return handled;
    }

private:
    QSize wholePageSize() const
    {
        const QWidget *page = widget();
        // A place kept for a page still to be made asks for nothing.
        if (!page)
            return {0, 0};
        const int frame = 2 * frameWidth();
        QSize hint = page->sizeHint().expandedTo(page->minimumSizeHint());
        // Wrapped texts may need more height at that width than the hint says.
        if (page->hasHeightForWidth())
            hint.setHeight(qMax(hint.height(), page->heightForWidth(hint.width())));
        return hint + QSize(frame, frame);
    }

    QSize leastSize() const
    {
        if (!widget())
            return {0, 0};
        QSize least = QScrollArea::minimumSizeHint();
        if (const QWidget *page = widget())
            least.setWidth(qMax(least.width(),
                                page->minimumSizeHint().width() + 2 * frameWidth()
                                    + verticalScrollBar()->sizeHint().width()));
        if (const auto *host = qobject_cast<const PageHostWidget *>(parentWidget()))
            least.setWidth(qMin(least.width(), host->leastWidth()));
        return least;
    }

    // A page wider than its area is cut at the area's edge, one taller than it at the area's
    // foot: the area keeps a margin of a page there, so that the cut text does not run into the
    // window's edge. Whether the page is cut follows from the page and the area alone, never
    // from the margin, which would otherwise come and go with the scroll bar it makes.
    void keepMarginWhereCut()
    {
        const QWidget *page = widget();
        if (!page)
            return;
        const int bar
            = verticalScrollBar()->isVisibleTo(this) ? verticalScrollBar()->sizeHint().width() : 0;
        const bool cut = page->minimumSizeHint().width() > width() - 2 * frameWidth() - bar;
        // The cut edge is the page's end: at the right, or at the left in a mirrored area,
        // which shows a page from its right.
        const int end = cut ? kPageMargin : 0;
        const int left = isRightToLeft() ? end : 0;
        const int right = isRightToLeft() ? 0 : end;
        // Taller at the area's whole width, the page is taller still beside a scroll bar.
        const int wholeWidth = qMax(width() - 2 * frameWidth(), page->minimumSizeHint().width());
        const int pageHeight = page->hasHeightForWidth() ? page->heightForWidth(wholeWidth) : -1;
        const bool tall
            = qMax(pageHeight, page->minimumSizeHint().height()) > height() - 2 * frameWidth();
        const int bottom = tall ? kPageEndMargin : 0;
        if (viewportMargins() == QMargins(left, 0, right, bottom))
            return;
        setViewportMargins(left, 0, right, bottom);
        // The page is fitted to the viewport the margin leaves at once (setting the area
        // resizable again fits it). Otherwise a hidden page would be fitted only while its
        // held-back resize is delivered as it is shown, and that second resize would never reach
        // its layout: the page's controls would keep the width they had beside the old margin.
        setWidgetResizable(widgetResizable());
    }

    mutable std::optional<QSize> m_hint;
    mutable std::optional<QSize> m_leastHint;
    mutable std::optional<std::pair<int, int>> m_pageHeight;
};

// A page made after the window around its holder stands at the end of the window's order of Tab:
// its controls follow what comes before the holder instead, as if the page had been made with
// it. A control that hands its focus to one inside it (a spin box's field) moves with it.
void followHolderInTabOrder(const QWidget *holder, QWidget *page)
{
    QWidget *window = page->window();
    QWidget *before = holder->previousInFocusChain();
    while (before != window && before->focusPolicy() == Qt::NoFocus)
        before = before->previousInFocusChain();
    if (before == window)
        return;
    const auto insideAnother = [page](const QWidget *control) {
        for (const QWidget *outer = control->parentWidget(); outer && outer != page;
             outer = outer->parentWidget()) {
            if (const QWidget *proxy = outer->focusProxy();
                proxy && (proxy == control || proxy->isAncestorOf(control)))
                return true;
        }
        return false;
    };
    QList<QWidget *> controls;
    for (QWidget *each = window->nextInFocusChain(); each != window;
         each = each->nextInFocusChain()) {
        if (page->isAncestorOf(each) && each->focusPolicy() != Qt::NoFocus && !insideAnother(each))
            controls << each;
    }
    for (QWidget *control : std::as_const(controls)) {
        QWidget::setTabOrder(before, control);
        before = control;
    }
}

const PageScrollArea *areaOf(const QWidget *holder)
{
    return static_cast<const PageScrollArea *>(holder);
}

// What may change the size every page needs.
bool changesEveryPage(QEvent::Type type)
{
    switch (type) {
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
    case QEvent::StyleChange:
    case QEvent::LanguageChange:
        return true;
    default:
        return false;
    }
}

// What may change the size a page or the host needs.
bool changesHints(QEvent::Type type)
{
    switch (type) {
    case QEvent::LayoutRequest:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
    case QEvent::StyleChange:
    case QEvent::LanguageChange:
    case QEvent::Polish:
    case QEvent::ContentsRectChange:
        return true;
    default:
        return false;
    }
}

} // namespace

PageHostWidget::PageHostWidget(QWidget *parent)
    : QStackedWidget(parent)
{
    setObjectName(QStringLiteral("RightPane"));
    // Held to a least width, a page that does not scroll needs its own width while it is shown.
    connect(this, &QStackedWidget::currentChanged, this, [this] {
        forgetHints();
        if (m_leastWidth != QWIDGETSIZE_MAX)
            updateGeometry();
    });
}

void PageHostWidget::setPage(ShellPage page, ui::GamePage *widget)
{
    Q_ASSERT(widget);
    const auto index = static_cast<std::size_t>(page);
    QWidget *oldHolder = m_holders[index];
    m_makers[index] = {};
    // A page made after the window goes into the place kept for it, which is never shown
    // empty: showPage makes the page first.
    if (oldHolder && !m_pages[index]) {
        preparePage(widget, false);
        static_cast<PageScrollArea *>(oldHolder)->takePage(widget);
        watchForHintChanges(widget);
        widget->ensurePolished();
        followHolderInTabOrder(oldHolder, widget);
        forgetHints();
        m_pages[index] = widget;
        emit pageMade(page, widget);
        return;
    }
    const bool wasShown = oldHolder && currentWidget() == oldHolder;
    preparePage(widget, wasShown);
    QWidget *holder = newHolder(page);
    static_cast<PageScrollArea *>(holder)->takePage(widget);
    watchForHintChanges(holder);
    watchForHintChanges(widget);
    forgetHints();
    m_pages[index] = widget;
    m_holders[index] = holder;
    addWidget(holder);
    if (oldHolder) {
        removeWidget(oldHolder);
        oldHolder->deleteLater();
    }
    if (wasShown)
        showPage(page, m_slot);
}

void PageHostWidget::setPageMaker(ShellPage page, std::function<ui::GamePage *()> make)
{
    const auto index = static_cast<std::size_t>(page);
    Q_ASSERT(!m_holders[index]);
    m_makers[index] = std::move(make);
    QWidget *holder = newHolder(page);
    watchForHintChanges(holder);
    m_holders[index] = holder;
    addWidget(holder);
}

void PageHostWidget::preparePage(ui::GamePage *widget, bool shown)
{
    if (auto *drives = qobject_cast<DrivePage *>(widget))
        connect(drives, &DrivePage::driveShown, this, &PageHostWidget::drivePageFilled);
    // Every page but the one shown is disabled (see showPage), from the moment it comes in: a
    // page that the host does not show at once is disabled while nobody watches its controls yet,
    // instead of when the window is first shown.
    if (!shown && count() > 0)
        widget->setEnabled(false);
    // In the page area a long caption wraps instead of widening the page past the window: at
    // the window's first size every page shows whole, without scrolling sideways. The caption
    // of a field reads on one line beside it: broken, it would read as two.
    for (QLabel *label : widget->findChildren<QLabel *>()) {
        if (label->pixmap().isNull() && !label->buddy())
            label->setWordWrap(true);
    }
    // The window's reset size leaves the pages little room beside the lists: a page keeps
    // narrow margins in the page area, as the window around it has its own.
    if (QLayout *layout = widget->layout()) {
        const QMargins margins = layout->contentsMargins();
        layout->setContentsMargins(
            qMin(margins.left(), kPageMargin), qMin(margins.top(), kPageEndMargin),
            qMin(margins.right(), kPageMargin), qMin(margins.bottom(), kPageEndMargin));
        // Rows stand a little closer than in a dialog.
        if (auto *grid = qobject_cast<QGridLayout *>(layout))
            grid->setVerticalSpacing(qMin(grid->verticalSpacing(), kPageRowSpacing));
        else if (auto *column = qobject_cast<QVBoxLayout *>(layout))
            column->setSpacing(qMin(column->spacing(), kPageRowSpacing));
    }
}

QWidget *PageHostWidget::newHolder(ShellPage page)
{
    auto *holder = new PageScrollArea;
    holder->setObjectName(QStringLiteral("%1Area").arg(shellPageEntry(page).item));
    holder->setFrameShape(QFrame::NoFrame);
    // The page's controls take the focus; the area around them is no stop of Tab.
    holder->setFocusPolicy(Qt::NoFocus);
    return holder;
}

ui::GamePage *PageHostWidget::page(ShellPage page)
{
    const auto index = static_cast<std::size_t>(page);
    if (!m_pages[index] && m_makers[index]) {
        // The maker is let go first: a page that asks for itself while it is made is not made
        // twice.
        const std::function<ui::GamePage *()> make = std::exchange(m_makers[index], {});
        if (ui::GamePage *made = make())
            setPage(page, made);
    }
    return m_pages[index];
}

void PageHostWidget::whenMade(ShellPage page, const QObject *context,
                              std::function<void(ui::GamePage *)> use)
{
    if (ui::GamePage *made = m_pages[static_cast<std::size_t>(page)]) {
        use(made);
        return;
    }
    connect(this, &PageHostWidget::pageMade, context,
            [page, use = std::move(use)](ShellPage madeNow, ui::GamePage *made) {
                if (madeNow == page)
                    use(made);
            });
}

bool PageHostWidget::makeNextPage()
{
    for (const ShellPageEntry &entry : shellPages()) {
        if (m_makers[static_cast<std::size_t>(entry.page)]) {
            this->page(entry.page);
            return true;
        }
    }
    return false;
}

bool PageHostWidget::everyPageMade() const
{
    return std::none_of(m_makers.begin(), m_makers.end(),
                        [](const std::function<ui::GamePage *()> &make) { return bool(make); });
}

void PageHostWidget::addOtherPage(QWidget *widget)
{
    watchForHintChanges(widget);
    forgetHints();
    addWidget(widget);
}

void PageHostWidget::showPage(ShellPage page, qint64 slot)
{
    m_slot = slot;
    ui::GamePage *widget = this->page(page);
    Q_ASSERT(widget);
    if (!widget)
        return;
    const bool keyboardHere = keyboardOnShownPage();
    // Every page but the shown one is hidden and disabled, so that no hidden page takes a key.
    for (ui::GamePage *other : m_pages) {
        if (other)
            other->setEnabled(other == widget);
    }
    fill(page);
    showWithTheKeyboard(m_holders[static_cast<std::size_t>(page)], keyboardHere);
    emit pageShown(page, slot);
}

void PageHostWidget::showOtherPage(QWidget *widget)
{
    const bool keyboardHere = keyboardOnShownPage();
    for (ui::GamePage *other : m_pages) {
        if (other)
            other->setEnabled(false);
    }
    showWithTheKeyboard(widget, keyboardHere);
}

bool PageHostWidget::keyboardOnShownPage() const
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && currentWidget() && currentWidget()->isAncestorOf(focus);
}

void PageHostWidget::showWithTheKeyboard(QWidget *shown, bool keyboardHere)
{
    setCurrentWidget(shown);
    // The page that goes, disabled, drops the keyboard it had, and the stack finds it nowhere
    // to hand on: it would be in no control at all, and a reader left on a control no longer
    // shown. It goes into the page that comes, as Tab would take it there.
    const QWidget *focus = QApplication::focusWidget();
    if (keyboardHere && shown->isVisible() && !(focus && shown->isAncestorOf(focus)))
        ui::giveKeyboardToFirstControlOf(shown);
}

std::optional<ShellPage> PageHostWidget::shownPage() const
{
    for (const ShellPageEntry &entry : shellPages()) {
        if (currentWidget() == m_holders[static_cast<std::size_t>(entry.page)])
            return entry.page;
    }
    return std::nullopt;
}

QSize PageHostWidget::sizeHint() const
{
    if (m_hint)
        return *m_hint;
    QSize hint = QStackedWidget::sizeHint();
    for (std::size_t index = 0; index < m_pages.size(); ++index) {
        if (m_pages[index] && m_pages[index]->hasHeightForWidth())
            hint.setHeight(
                qMax(hint.height(), areaOf(m_holders[index])->pageHeightForWidth(hint.width())));
    }
    m_hint = hint;
    keepHintsForThisEvent();
    return hint;
}

QSize PageHostWidget::minimumSizeHint() const
{
    if (m_leastHint)
        return *m_leastHint;
    m_leastHint = leastSize();
    keepHintsForThisEvent();
    return *m_leastHint;
}

QSize PageHostWidget::leastSize() const
{
    if (m_leastWidth == QWIDGETSIZE_MAX)
        return QStackedWidget::minimumSizeHint();
    // The pages' areas keep to the least width themselves; another page counts only shown.
    QSize least(0, 0);
    for (int index = 0; index < count(); ++index) {
        const QWidget *page = widget(index);
        QSize own = page->minimumSizeHint().expandedTo(page->minimumSize());
        if (page != currentWidget())
            own.setWidth(qMin(own.width(), m_leastWidth));
        least = least.expandedTo(own);
    }
    return least + QSize(2 * frameWidth(), 2 * frameWidth());
}

int PageHostWidget::heightShowingEveryPage(int width) const
{
    int height = 0;
    for (std::size_t index = 0; index < m_pages.size(); ++index) {
        const ui::GamePage *page = m_pages[index];
        const auto *area = qobject_cast<const QScrollArea *>(m_holders[index]);
        if (!page || !area)
            continue;
        // The page fills its area inside the host's frame and its own; its wrapped texts take
        // their lines at that width.
        const int areaFrame = 2 * area->frameWidth();
        const int pageWidth = width - 2 * frameWidth() - areaFrame;
        int pageHeight = page->minimumSizeHint().expandedTo(page->minimumSize()).height();
        if (page->hasHeightForWidth())
            pageHeight = qMax(pageHeight, areaOf(area)->pageHeightForWidth(pageWidth));
        height = qMax(height, pageHeight + areaFrame);
    }
    return height + 2 * frameWidth();
}

int PageHostWidget::windowHeightShowingEveryPage(int width) const
{
    return window()->height() - height() + heightShowingEveryPage(width);
}

void PageHostWidget::setLeastWidth(int width)
{
    if (width == m_leastWidth)
        return;
    m_leastWidth = width;
    forgetHints();
    for (QWidget *holder : m_holders) {
        if (holder) {
            areaOf(holder)->forgetHints();
            holder->updateGeometry();
        }
    }
    updateGeometry();
}

ui::GamePage *PageHostWidget::currentPage() const
{
    const std::optional<ShellPage> shown = shownPage();
    return shown ? m_pages[static_cast<std::size_t>(*shown)] : nullptr;
}

int PageHostWidget::editedDrive() const
{
    // The drive pages edit one drive at a time; every other page concerns drive C.
    const auto *drives = qobject_cast<const DrivePage *>(currentPage());
    return drives ? drives->drive() : 1;
}

void PageHostWidget::showSlot(qint64 slot)
{
    m_slot = slot;
    if (const std::optional<ShellPage> shown = shownPage())
        fill(*shown);
}

bool PageHostWidget::event(QEvent *event)
{
    if (changesHints(event->type()))
        forgetHints();
    if (changesEveryPage(event->type())) {
        for (const QWidget *holder : m_holders) {
            if (holder)
                areaOf(holder)->forgetHints();
        }
    }
    return QStackedWidget::event(event);
}

bool PageHostWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (changesHints(event->type())) {
        forgetHints();
        forgetHintsOfPageHolding(watched);
    }
    if (event->type() == QEvent::ChildAdded) {
        if (auto *added = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child()))
            added->installEventFilter(this);
    }
    return QStackedWidget::eventFilter(watched, event);
}

void PageHostWidget::watchForHintChanges(QWidget *widget)
{
    widget->installEventFilter(this);
    for (QWidget *inside : widget->findChildren<QWidget *>())
        inside->installEventFilter(this);
}

void PageHostWidget::forgetHintsOfPageHolding(const QObject *inside) const
{
    for (const QObject *object = inside; object && object != this; object = object->parent()) {
        for (const QWidget *holder : m_holders) {
            if (holder && holder == object) {
                areaOf(holder)->forgetHints();
                return;
            }
        }
    }
}

void PageHostWidget::forgetHints() const
{
    m_hint.reset();
    m_leastHint.reset();
}

void PageHostWidget::keepHintsForThisEvent() const
{
    if (m_forgetQueued)
        return;
    m_forgetQueued = true;
    auto *self = const_cast<PageHostWidget *>(this);
    QMetaObject::invokeMethod(
        self,
        [self] {
            self->m_forgetQueued = false;
            self->forgetHints();
        },
        Qt::QueuedConnection);
}

void PageHostWidget::fill(ShellPage page)
{
    // The page's texts change: so may the sizes it needs.
    forgetHints();
    if (const QWidget *holder = m_holders[static_cast<std::size_t>(page)])
        areaOf(holder)->forgetHints();
    ui::GamePage *widget = this->page(page);
    if (!widget)
        return;
    if (!hasSlot(m_slot)) {
        widget->showNoGame();
        return;
    }
    widget->showSlot(m_slot, core::currentEmulatorFacts());
    if (page == ShellPage::CdRom) {
        if (auto *drives = qobject_cast<FloppyCdDrivePage *>(widget))
            drives->showDrive(firstCdDrive(slotAt(m_slot)));
    }
}

} // namespace mainwindow
