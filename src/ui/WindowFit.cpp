#include "ui/WindowFit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolBar>
#include <QTreeView>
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

QSize roomOnItsScreen(const QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    const QMargins frame = frameOf(window);
    return screen->availableSize()
        - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

void bringOntoItsScreen(QWidget *window, QSize size)
{
    const QScreen *screen = window->screen();
    if (!screen || !window->isWindow())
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
    }

    static constexpr const char *kTextsWholeProperty = "mvTextsWhole";

    // The size the window had before it grew for its controls, while it is grown; else invalid.
    QSize sizeBeforeGrowing() const
    {
        if (!m_before.isValid() || m_window->size() == m_before)
            return {};
        return m_before;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A hidden window is fitted as it is shown: fitted at every layout request before that,
        // it would only ask its controls for their sizes again and again.
        const bool fitsNow = event->type() == QEvent::Show || event->type() == QEvent::Resize
            || (event->type() == QEvent::LayoutRequest && m_window->isVisible());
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
            return;
        }
        if (!m_before.isValid() && resize.oldSize().isValid())
            m_before = resize.oldSize();
        m_grownTo = resize.size();
    }

    void resizeTo(QSize size)
    {
        if (size == m_window->size())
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
        if (m_onItsScreen && m_window->size() != before) {
            if (!m_before.isValid())
                m_before = before;
            m_grownTo = m_window->size();
        }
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
        const int needed = layout->hasHeightForWidth()
            ? layout->totalHeightForWidth(m_window->width())
            : layout->totalMinimumSize().height();
        const QSize minimum(
            width, qMin(qMax(m_own.height(), needed), qMax(m_own.height(), room.height())));
        if (minimum != m_window->minimumSize())
            m_window->setMinimumSize(minimum);
        m_set = m_window->minimumSize();
        int shownHeight = m_window->height();
        if (minimum.height() > shownHeight)
            shownHeight = minimum.height();
        else if (m_onItsScreen && m_before.isValid() && shownHeight > m_before.height())
            shownHeight = qMax(minimum.height(), m_before.height());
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
};

} // namespace

QSize sizeBeforeGrowing(const QWidget *window)
{
    if (const QObject *fit = window->property(TextsWhole::kTextsWholeProperty).value<QObject *>())
        return static_cast<const TextsWhole *>(fit)->sizeBeforeGrowing();
    return {};
}

namespace {

class ShortTextWhole : public QObject
{
public:
    ShortTextWhole(QPlainTextEdit *text, int lines)
        : QObject(text)
        , m_text(text)
        , m_lines(lines)
        , m_least(text->minimumHeight())
    {
        text->installEventFilter(this);
        connect(text, &QPlainTextEdit::blockCountChanged, this, &ShortTextWhole::fit);
        // A paragraph takes as many lines as it wraps into, which its text and width decide.
        connect(text->document()->documentLayout(),
                &QAbstractTextDocumentLayout::documentSizeChanged, this, &ShortTextWhole::fit);
        fit();
    }

    // The lines of the text as the area wraps it; a paragraph not laid out yet counts one.
    int shownLines() const
    {
        int lines = 0;
        for (QTextBlock block = m_text->document()->begin(); block.isValid() && lines < m_lines;
             block = block.next())
            lines += qMax(1, block.layout() ? block.layout()->lineCount() : 1);
        return lines;
    }

    void fit()
    {
        const int lines = qMin(shownLines(), m_lines);
        const QFontMetrics metrics(m_text->font());
        int height = lines * metrics.lineSpacing() + 2 * m_text->frameWidth()
            + 2 * int(m_text->document()->documentMargin()) + 4;
        // Lines that do not wrap may need the horizontal bar, which takes a line's room.
        if (m_text->lineWrapMode() == QPlainTextEdit::NoWrap
            && m_text->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            height += m_text->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_text);
        // At a large text size the lines are shown as far as the screen allows: the rest of the
        // window stays on it.
        const QWidget *window = m_text->window();
        if (const QScreen *screen = window->screen();
            screen && window != m_text && window->layout()) {
            const QMargins frame = frameOf(window);
            const int frames = frame.top() + frame.bottom();
            // A wrapped caption takes the lines it needs at the window's width.
            QLayout *layout = window->layout();
            const int whole = layout->hasHeightForWidth()
                ? layout->totalHeightForWidth(window->width())
                : layout->totalMinimumSize().height();
            const int others = whole - qMax(m_text->minimumHeight(), m_text->sizeHint().height());
            height = qMin(height, screen->availableGeometry().height() - frames - others);
        }
        m_text->setMinimumHeight(qMax(m_least, height));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_text && event->type() == QEvent::FontChange) {
            fit();
            // The text wraps anew at its new size only once the area has taken the font.
            QMetaObject::invokeMethod(this, &ShortTextWhole::fit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPlainTextEdit *m_text;
    int m_lines;
    int m_least;
};

class DosColumns : public QObject
{
public:
    DosColumns(QPlainTextEdit *text, int columns)
        : QObject(text)
        , m_text(text)
        , m_columns(columns)
    {
        text->installEventFilter(this);
    }

    void fit()
    {
        QWidget *window = m_text->window();
        if (!window->isVisible())
            return;
        const qreal advance = QFontMetricsF(m_text->font()).horizontalAdvance(QLatin1Char('M'));
        int wanted = int(std::ceil(m_columns * advance))
            + 2 * int(m_text->document()->documentMargin()) + 1;
        // The columns stand beside the scroll bar that a longer text, or one laid out later than
        // this, brings: it takes its width from the viewport, not from the window.
        const QScrollBar *bar = m_text->verticalScrollBar();
        if (m_text->verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded && !bar->isVisible())
            wanted += m_text->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar);
        const int missing = wanted - m_text->viewport()->width();
        if (missing <= 0)
            return;
        int width = window->width() + missing;
        width = qMin(width, roomOnItsScreen(window).width());
        if (width <= window->width())
            return;
        window->resize(width, window->height());
        // Grown to the right, the window keeps inside its screen: it moves left as far as needed.
        bringOntoItsScreen(window, QSize(width, window->height()));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The area shows with its window; its viewport has its width once it is laid out.
        if (watched == m_text
            && (event->type() == QEvent::Show || event->type() == QEvent::FontChange))
            QMetaObject::invokeMethod(this, &DosColumns::fit, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    QPlainTextEdit *m_text;
    int m_columns;
};

class LogLines : public QObject
{
public:
    LogLines(QPlainTextEdit *log, int lines)
        : QObject(log)
        , m_log(log)
        , m_lines(lines)
    {
        log->installEventFilter(this);
        fit();
    }

    void fit()
    {
        int height = m_lines * QFontMetrics(m_log->font()).lineSpacing() + 2 * m_log->frameWidth()
            + 2 * int(m_log->document()->documentMargin()) + 2;
        if (m_log->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            height += m_log->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_log);
        // At a large text size the lines are kept as far as the screen allows: the rest of the
        // window, its title bar included, stays on it.
        const QWidget *window = m_log->window();
        if (QLayout *layout = window->layout(); window != m_log && layout && window->screen()) {
            const int whole = layout->hasHeightForWidth()
                ? layout->totalHeightForWidth(window->width())
                : layout->totalMinimumSize().height();
            const int others = whole - qMax(m_log->minimumHeight(), m_log->sizeHint().height());
            height = qMin(height, roomOnItsScreen(window).height() - others);
        }
        m_log->setMinimumHeight(height);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_log && event->type() == QEvent::FontChange)
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    QPlainTextEdit *m_log;
    int m_lines;
};

// Where a list keeps the lines of each row it keeps in sight.
constexpr char kRowLinesProperty[] = "morvalinthRowLinesInSight";

class RowsInSight : public QObject
{
public:
    RowsInSight(QAbstractItemView *list, int rows, int lines)
        : QObject(list)
        , m_list(list)
        , m_viewport(list->viewport())
        , m_rows(rows)
        , m_lines(qMax(1, lines))
        , m_least(list->minimumHeight())
    {
        list->setProperty(kRowLinesProperty, m_lines);
        list->installEventFilter(this);
        m_viewport->installEventFilter(this);
        fit();
    }

    void fit()
    {
        // A row is a line of its text and the few pixels around it; one that wraps counts with
        // as many lines as it takes, up to the lines asked for.
        const QFontMetrics metrics(m_list->font());
        const int line = metrics.height() + 8;
        const int most = qMax(line, m_lines * metrics.lineSpacing() + 8);
        const QAbstractItemModel *model = m_list->model();
        const bool wraps = m_list->property("wordWrap").toBool();
        // The row's text wraps in the viewport, less the pixels around it; a list that draws
        // its rows itself tells their height.
        const int room = qMax(1, m_viewport->width() - 16);
        int height = 2 * m_list->frameWidth();
        const int count = model ? model->rowCount(m_list->rootIndex()) : 0;
        for (int row = 0; row < m_rows; ++row) {
            if (row >= count) {
                height += line;
                continue;
            }
            int shown = qMax(line, m_list->sizeHintForRow(row));
            if (wraps) {
                const QString text
                    = model->index(row, 0, m_list->rootIndex()).data(Qt::DisplayRole).toString();
                const int lines
                    = metrics.boundingRect(QRect(0, 0, room, 1 << 16), Qt::TextWordWrap, text)
                          .height()
                    / qMax(1, metrics.lineSpacing());
                if (lines > 1)
                    shown = qMax(shown, most);
            }
            height += qMin(shown, most);
        }
        if (const auto *tree = qobject_cast<const QTreeView *>(m_list);
            tree && !tree->isHeaderHidden())
            height += tree->header()->sizeHint().height();
        m_list->setMinimumHeight(qMax(m_least, height));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // At a new text size the rows wrap anew once the list has its new width, and again at
        // every width the list gets.
        if (watched == m_list && event->type() == QEvent::FontChange) {
            fit();
            QMetaObject::invokeMethod(this, &RowsInSight::fit, Qt::QueuedConnection);
        } else if (watched == m_viewport && event->type() == QEvent::Resize) {
            const auto *resize = static_cast<QResizeEvent *>(event);
            if (resize->size().width() != resize->oldSize().width())
                fit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractItemView *m_list;
    // The list's viewport, in whose width its rows wrap; known from the start: while the list
    // is destroyed its viewport still has events.
    QWidget *m_viewport;
    int m_rows;
    int m_lines;
    int m_least;
};

class ParagraphReadable : public QObject
{
public:
    ParagraphReadable(QLabel *paragraph, int characters)
        : QObject(paragraph)
        , m_paragraph(paragraph)
        , m_characters(characters)
    {
        paragraph->installEventFilter(this);
        fit();
    }

    // Only a label that wraps can be squeezed; one that does not is as wide as its text, and a
    // word longer than the column widens it.
    void fit()
    {
        // A paragraph hidden on purpose, such as a page of a stack that shows another, keeps no
        // least width: the stack would keep it for the page it shows instead.
        const bool hidden = m_paragraph->testAttribute(Qt::WA_WState_ExplicitShowHide)
            && m_paragraph->testAttribute(Qt::WA_WState_Hidden);
        if (!m_paragraph->wordWrap() || hidden) {
            m_paragraph->setMinimumWidth(0);
            return;
        }
        const int column = m_characters * m_paragraph->fontMetrics().averageCharWidth()
            + m_paragraph->contentsMargins().left() + m_paragraph->contentsMargins().right()
            + 2 * (m_paragraph->frameWidth() + m_paragraph->margin())
            + qMax(0, m_paragraph->indent());
        m_paragraph->setMinimumWidth(qMax(column, m_paragraph->minimumSizeHint().width()));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A page may make its labels wrap after they are built: they are judged as they show.
        if (watched == m_paragraph
            && (event->type() == QEvent::FontChange || event->type() == QEvent::Show
                || event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    QLabel *m_paragraph;
    int m_characters;
};

} // namespace

void keepParagraphReadable(QLabel *paragraph, int characters)
{
    new ParagraphReadable(paragraph, characters);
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
        fit();
    }

    void fit()
    {
        // The border a window manager draws is not known before the window is first shown:
        // the bar leaves room for the widest most draw.
        constexpr int kUnknownBorders = 8;
        const QWidget *window = m_bar->window();
        const int room
            = roomOnItsScreen(window).width() - (window->isVisible() ? 0 : kUnknownBorders);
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

void showDosColumns(QPlainTextEdit *text, int columns)
{
    new DosColumns(text, columns);
}

void keepRowsInSight(QAbstractItemView *list, int rows, int lines)
{
    new RowsInSight(list, rows, lines);
}

int rowLinesInSightForTesting(const QAbstractItemView *list)
{
    const QVariant lines = list->property(kRowLinesProperty);
    return lines.isValid() ? lines.toInt() : kWrappedRowLines;
}

constexpr char kLogProperty[] = "morvalinthLog";

void keepLogLinesInSight(QPlainTextEdit *log, int lines)
{
    log->setProperty(kLogProperty, true);
    new LogLines(log, lines);
}

bool isLogForTesting(const QPlainTextEdit *text)
{
    return text->property(kLogProperty).toBool();
}

void resizeWithinScreen(QWidget *window, QSize size)
{
    size = size.expandedTo(window->minimumSizeHint()).expandedTo(window->minimumSize());
    window->resize(size.boundedTo(roomOnItsScreen(window).expandedTo(window->minimumSize())));
}

void showShortTextWhole(QPlainTextEdit *text, int lines)
{
    new ShortTextWhole(text, lines);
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
