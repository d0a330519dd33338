#include "ui/ControlFit.h"

#include <cmath>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTreeView>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <QtMath>

#include "ui/WindowFit.h"
#include "ui/WindowPlacement.h"
#include "ui/WrappedRows.h"

namespace ui {

namespace {

constexpr char kLogProperty[] = "morvalinthLog";

class ShortTextWhole : public QObject
{
public:
    ShortTextWhole(QPlainTextEdit *text, int lines)
        : QObject(text)
        , m_text(text)
        , m_viewport(text->viewport())
        , m_lines(lines)
        , m_least(text->minimumHeight())
    {
        text->installEventFilter(this);
        // The area lays its paragraphs out anew at a new width only after it has been told of
        // it, and those out of view not at all; the lines are counted at the width it has.
        text->viewport()->installEventFilter(this);
        connect(text, &QPlainTextEdit::blockCountChanged, this, &ShortTextWhole::fit);
        // A paragraph takes as many lines as it wraps into, which its text and width decide.
        connect(text->document()->documentLayout(),
                &QAbstractTextDocumentLayout::documentSizeChanged, this, &ShortTextWhole::fit);
        // As tall as the screen allows: a new resolution or screen gives it another room.
        followScreenRoomAndMoves(text, this, [this] { fit(); });
        fit();
    }

    // The lines of the text as the area wraps it at its width, up to `m_lines`. Before the
    // area is first laid out its width is none it will show with: each paragraph counts one.
    int shownLines() const
    {
        const QTextDocument *document = m_text->document();
        const bool laidOut
            = m_text->testAttribute(Qt::WA_WState_Visible) || m_text->testAttribute(Qt::WA_Resized);
        const qreal width = m_text->viewport()->width() - 2 * document->documentMargin();
        const QTextOption option = document->defaultTextOption();
        int lines = 0;
        for (QTextBlock block = document->begin(); block.isValid() && lines < m_lines;
             block = block.next()) {
            if (!laidOut || option.wrapMode() == QTextOption::NoWrap || width <= 0) {
                ++lines;
                continue;
            }
            QTextLayout layout(block.text(), document->defaultFont());
            layout.setTextOption(option);
            layout.beginLayout();
            int wrapped = 0;
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                ++wrapped;
            }
            layout.endLayout();
            lines += qMax(1, wrapped);
        }
        return lines;
    }

    void fit()
    {
        const int lines = qMin(shownLines(), m_lines);
        int height = lines * laidOutLineHeight(m_text->font()) + 2 * m_text->frameWidth()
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
            // Measured afresh: the least height set at the last fit, not laid out yet, would
            // count for the rest of the window and grow the area at each fit until the window
            // stood taller than its screen.
            measureAfresh(m_text);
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
        // The area is not asked for its viewport here: its viewport's events come also while
        // the area is being destroyed.
        if (watched == m_viewport && event->type() == QEvent::Resize
            && static_cast<QResizeEvent *>(event)->size().width()
                != static_cast<QResizeEvent *>(event)->oldSize().width())
            fit();
        if (watched == m_text && event->type() == QEvent::FontChange) {
            fit();
            // The text wraps anew at its new size only once the area has taken the font.
            QMetaObject::invokeMethod(this, &ShortTextWhole::fit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPlainTextEdit *m_text;
    const QObject *m_viewport;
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
        setObjectName(QString::fromLatin1(kName));
        text->installEventFilter(this);
    }

    static constexpr const char *kName = "mvDosColumns";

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
        if (width <= window->width() || sizedByWindowSystem(window))
            return;
        window->resize(width, window->height());
        // A dialog centred over its window as it showed is centred again at the width it takes
        // now (the area has its width only once it is laid out, after the dialog was centred):
        // grown to the right alone, it would stand half its growth right of the middle. Any
        // other window grown to the right keeps inside its screen: it moves left as far as
        // needed.
        if (!centreAgainAfterGrowing(window))
            bringOntoItsScreen(window, QSize(width, window->height()));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The area shows with its window; its viewport has its width once it is laid out.
        if (watched == m_text
            && (event->type() == QEvent::Show || event->type() == QEvent::FontChange))
            QMetaObject::invokeMethod(this, &DosColumns::fit, Qt::QueuedConnection);
        // The window widens as its handle shows, once the window is laid out and placed and just
        // before the window system maps it. Widened only after, it came up narrower and jumped,
        // and a window manager's note of the size it was mapped at, arriving after the resize,
        // had its first frame laid out at that size.
        if (watched == m_text && event->type() == QEvent::Show) {
            QWindow *handle = m_text->window()->windowHandle();
            if (handle && handle != m_handle) {
                if (m_handle)
                    m_handle->removeEventFilter(this);
                m_handle = handle;
                handle->installEventFilter(this);
            }
        } else if (watched == m_handle && event->type() == QEvent::Show) {
            fit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPlainTextEdit *m_text;
    int m_columns;
    QPointer<QWindow> m_handle;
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
        if (QWidget *window = log->window(); window != log)
            window->installEventFilter(this);
        followScreenRoomAndMoves(log, this, [this] { fit(); });
        fit();
    }

    void fit()
    {
        int height = m_lines * laidOutLineHeight(m_log->font()) + 2 * m_log->frameWidth()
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
        // The rest of the window takes its room only as its own texts grow (a larger size, a
        // longer language), which the window learns as its layout is asked again.
        if ((watched == m_log && event->type() == QEvent::FontChange)
            || (watched != m_log && event->type() == QEvent::LayoutRequest))
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    QPlainTextEdit *m_log;
    int m_lines;
};

// Where a list keeps the lines of each row it keeps in sight.
constexpr char kRowLinesProperty[] = "morvalinthRowLinesInSight";
constexpr char kFewestRowsProperty[] = "morvalinthFewestRowsInSight";

class RowsInSight : public QObject
{
public:
    RowsInSight(QAbstractItemView *list, int rows, int lines, int fewest)
        : QObject(list)
        , m_list(list)
        , m_viewport(list->viewport())
        , m_rows(rows)
        , m_lines(qMax(1, lines))
        , m_fewest(fewest > 0 ? qMin(fewest, rows) : rows)
        , m_least(list->minimumHeight())
    {
        setObjectName(QString::fromLatin1(kName));
        list->setProperty(kRowLinesProperty, m_lines);
        list->setProperty(kFewestRowsProperty, m_fewest);
        list->installEventFilter(this);
        m_viewport->installEventFilter(this);
        // A row wider than the list brings a bar under the rows.
        connect(list->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
                &RowsInSight::fitLater);
        // Rows that wrap do so at their column's width, which follows the list's.
        if (auto *tree = qobject_cast<QTreeView *>(list)) {
            m_header = tree->header();
            m_headerViewport = m_header->viewport();
            m_headerViewport->installEventFilter(this);
            connect(m_header, &QHeaderView::sectionResized, this, &RowsInSight::fitLater);
        }
        // The rows a short screen cannot show are given up by its room, which a new resolution
        // or screen changes.
        followScreenRoomAndMoves(list, this, [this] { fit(); });
        fit();
    }

    void fit()
    {
        int height = qMax(m_least, heightOfRows(m_rows));
        if (m_givenUp > 0)
            height = qMax(heightOfRows(m_givingUpTo), height - m_givenUp);
        if (m_fewest >= m_rows || !m_list->isVisible()) {
            m_list->setMinimumHeight(height);
            return;
        }
        // Where the window cannot show every row on its screen, the list gives up height down to
        // its fewest rows: past the screen's edge the window's own controls would be cut.
        setLeastHeightWithinScreen(m_list, height, qMax(m_least, heightOfRows(m_fewest)));
    }

    // The height the list takes to show its first `rows` rows, its frame, bar and header around.
    int heightOfRows(int rows)
    {
        // A row counts with the height the list lays it out in; one that the list wraps
        // (ui/WrappedRows.h) with as many of its lines as it takes, up to the lines asked for.
        // Not by the font's line spacing and a margin: rows counted so took a few pixels more
        // than the list gives them, which a window on a small screen has not got to spare.
        const QFont font = m_list->font();
        const QFontMetrics metrics(font);
        const int least = laidOutLineHeight(font);
        // A row the list does not have yet is a line of its text and the few pixels around it.
        const int line = metrics.height() + 8;
        // A row that the style wraps by itself is counted by the font's lines.
        const int most = qMax(line, m_lines * least + 8);
        const QAbstractItemModel *model = followRowsOf(m_list->model());
        int height = 2 * m_list->frameWidth();
        const int count = model ? model->rowCount(m_list->rootIndex()) : 0;
        for (int row = 0; row < rows; ++row) {
            if (row >= count) {
                height += line;
                continue;
            }
            const int whole = m_list->sizeHintForRow(row);
            const int kept = rowHeightInLines(m_list, row, m_lines);
            int shown = kept < 0 ? qMin(whole, most) : whole;
            // A row cut after the lines kept shows a little of the next, which tells that it
            // goes on.
            if (kept >= 0 && kept < whole)
                shown = qMin(whole, kept + kNextLineShown);
            height += qMax(least, shown);
        }
        // A bar under the rows takes its height from them.
        const QScrollBar *bar = m_list->horizontalScrollBar();
        if (m_list->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn
            || (m_list->horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded
                && bar->isVisibleTo(m_list)))
            height += bar->sizeHint().height();
        if (const auto *tree = qobject_cast<const QTreeView *>(m_list);
            tree && !tree->isHeaderHidden())
            height += tree->header()->sizeHint().height();
        return height;
    }

    static constexpr const char *kName = "mvRowsInSight";

    // The list's least height under its rows from now on.
    void setLeast(int height)
    {
        m_least = height;
        fit();
    }

    // Gives up `pixels` of the rows' height, down to `fewest` rows, for a window that fits itself
    // to its screen.
    void giveUp(int pixels, int fewest)
    {
        m_givenUp = qMax(0, pixels);
        m_givingUpTo = qBound(1, fewest, m_rows);
        // Given back, the list is held to its fewest rows again.
        m_list->setProperty(kFewestRowsProperty,
                            m_givenUp > 0 ? qMin(m_fewest, m_givingUpTo) : m_fewest);
        fit();
    }

    // Fits once the list's rows have changed: a list filled, or another row put first, after
    // its text size was applied.
    void fitLater()
    {
        if (m_fitAsked)
            return;
        m_fitAsked = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_fitAsked = false;
                fit();
            },
            Qt::QueuedConnection);
    }

    // `model`, whose rows the list's height follows from now on.
    const QAbstractItemModel *followRowsOf(const QAbstractItemModel *model)
    {
        if (model == m_model)
            return model;
        for (const QMetaObject::Connection &connection : m_rowChanges)
            disconnect(connection);
        m_rowChanges.clear();
        m_model = model;
        if (model) {
            using Model = QAbstractItemModel;
            m_rowChanges = {
                connect(model, &Model::rowsInserted, this, &RowsInSight::fitLater),
                connect(model, &Model::rowsRemoved, this, &RowsInSight::fitLater),
                connect(model, &Model::rowsMoved, this, &RowsInSight::fitLater),
                connect(model, &Model::modelReset, this, &RowsInSight::fitLater),
                connect(model, &Model::layoutChanged, this, &RowsInSight::fitLater),
                connect(model, &Model::dataChanged, this, &RowsInSight::fitLater),
            };
        }
        return model;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // At a new text size the rows wrap anew once the list has its new width, and again at
        // every width the list gets.
        if (watched == m_list && event->type() == QEvent::FontChange) {
            fit();
            QMetaObject::invokeMethod(this, &RowsInSight::fit, Qt::QueuedConnection);
        } else if (watched == m_list && event->type() == QEvent::Show && m_fewest < m_rows) {
            // Only a shown window is measured against its screen.
            fitLater();
        } else if (watched == m_viewport && event->type() == QEvent::Resize) {
            const auto *resize = static_cast<QResizeEvent *>(event);
            if (resize->size().width() != resize->oldSize().width())
                fit();
        } else if (watched == m_headerViewport && event->type() == QEvent::Resize) {
            const auto *resize = static_cast<QResizeEvent *>(event);
            if (resize->size().width() != resize->oldSize().width()) {
                stretchColumnsNow(m_header);
                fit();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractItemView *m_list;
    // The list's viewport, in whose width its rows wrap; known from the start: while the list
    // is destroyed its viewport still has events.
    QWidget *m_viewport;
    // A tree's header, and its viewport, whose width its columns stretch to.
    QHeaderView *m_header = nullptr;
    QWidget *m_headerViewport = nullptr;
    int m_rows;
    int m_lines;
    int m_fewest;
    int m_least;
    int m_givenUp = 0;
    int m_givingUpTo = 0;
    static constexpr int kNextLineShown = 8;
    QPointer<const QAbstractItemModel> m_model;
    std::vector<QMetaObject::Connection> m_rowChanges;
    bool m_fitAsked = false;
};

// The characters a line of a paragraph keeps at the least to read as one.
constexpr int kReadableCharacters = 20;

class ParagraphReadable : public QObject
{
public:
    ParagraphReadable(QLabel *paragraph, int characters)
        : QObject(paragraph)
        , m_paragraph(paragraph)
        , m_characters(characters)
    {
        paragraph->installEventFilter(this);
        // A wide column gives up what its screen has not got, which a new resolution or screen
        // changes.
        followScreenRoomAndMoves(paragraph, this, [this] { fit(); });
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
        const auto columnOf = [this](int characters) {
            return characters * m_paragraph->fontMetrics().averageCharWidth()
                + m_paragraph->contentsMargins().left() + m_paragraph->contentsMargins().right()
                + 2 * (m_paragraph->frameWidth() + m_paragraph->margin())
                + qMax(0, m_paragraph->indent());
        };
        if (m_characters <= kReadableCharacters) {
            m_paragraph->setMinimumWidth(
                qMax(columnOf(m_characters), m_paragraph->minimumSizeHint().width()));
            return;
        }
        const int column = columnOf(m_characters);
        // A wider column gives up what its window has not on its screen, down to a readable one.
        // A label counts the least width it was given in its own least size until it lays its
        // text out anew.
        m_paragraph->setMinimumWidth(0);
        m_paragraph->setWordWrap(true);
        setLeastWidthWithinScreen(m_paragraph, column, columnOf(kReadableCharacters));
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

int laidOutLineHeight(const QFont &font)
{
    QTextLayout layout(QStringLiteral("X"), font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLeadingIncluded(true);
    layout.endLayout();
    return qMax(QFontMetrics(font).lineSpacing(), qCeil(line.height()));
}

void keepParagraphReadable(QLabel *paragraph, int characters)
{
    new ParagraphReadable(paragraph, characters);
}

void showDosColumns(QPlainTextEdit *text, int columns)
{
    new DosColumns(text, columns);
}

void showDosColumnsAgain(QPlainTextEdit *text)
{
    auto *columns = dynamic_cast<DosColumns *>(text->findChild<QObject *>(
        QString::fromLatin1(DosColumns::kName), Qt::FindDirectChildrenOnly));
    if (columns)
        QMetaObject::invokeMethod(columns, &DosColumns::fit, Qt::QueuedConnection);
}

void keepRowsInSight(QAbstractItemView *list, int rows, int lines, int fewest)
{
    new RowsInSight(list, rows, lines, fewest);
}

void setLeastHeightOverRows(QAbstractItemView *list, int height)
{
    auto *rows = dynamic_cast<RowsInSight *>(list->findChild<QObject *>(
        QString::fromLatin1(RowsInSight::kName), Qt::FindDirectChildrenOnly));
    if (rows)
        rows->setLeast(height);
    else
        list->setMinimumHeight(height);
}

void giveUpRowsHeight(QAbstractItemView *list, int pixels, int fewest)
{
    if (auto *rows = dynamic_cast<RowsInSight *>(list->findChild<QObject *>(
            QString::fromLatin1(RowsInSight::kName), Qt::FindDirectChildrenOnly)))
        rows->giveUp(pixels, fewest);
}

int fewestRowsInSightForTesting(const QAbstractItemView *list)
{
    const QVariant rows = list->property(kFewestRowsProperty);
    return rows.isValid() ? rows.toInt() : 0;
}

int rowLinesInSightForTesting(const QAbstractItemView *list)
{
    const QVariant lines = list->property(kRowLinesProperty);
    return lines.isValid() ? lines.toInt() : kWrappedRowLines;
}

void keepLogLinesInSight(QPlainTextEdit *log, int lines)
{
    log->setProperty(kLogProperty, true);
    new LogLines(log, lines);
}

bool isLogForTesting(const QPlainTextEdit *text)
{
    return text->property(kLogProperty).toBool();
}

void showShortTextWhole(QPlainTextEdit *text, int lines)
{
    new ShortTextWhole(text, lines);
}

int fieldWidthFor(const QLineEdit *field, const QString &widest)
{
    // A line edit keeps 2 px between its contents' edges and its text, and the cursor after the
    // last character takes a pixel.
    constexpr int kBesideText = 2;
    constexpr int kCursor = 1;
    const QMargins margins = field->textMargins();
    const QFontMetrics metrics = field->fontMetrics();
    const QSize contents(metrics.horizontalAdvance(widest) + margins.left() + margins.right()
                             + 2 * kBesideText + kCursor,
                         metrics.height());
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->hasFrame()
        ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field)
        : 0;
    const int width
        = field->style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, field).width();
    return qMax(width, field->minimumSizeHint().width());
}

} // namespace ui
