#include "ui/WrappedRows.h"

#include <algorithm>
#include <limits>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListView>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTreeView>
#include <QtMath>

#include "ui/CurrentRowInView.h"
#include "ui/RowOnOneLine.h"
#include "ui/TextWidths.h"

namespace ui {

namespace {

constexpr char kMarksWrappedRows[] = "mvMarksWrappedRows";

// The lines of `text` wrapped between its words in `room` px, the lines after the first indented
// by `indent` px, so that a row that wraps reads as one entry beside the rows under it. In a
// mirrored row (a window in a language written from right to left) the lines start at the right
// and are indented from there; the text reads in its own direction.
std::vector<QTextLine> hangingLines(QTextLayout &layout, int room, int indent,
                                    Qt::LayoutDirection direction = Qt::LeftToRight)
{
    const bool mirrored = direction == Qt::RightToLeft;
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WordWrap);
    wrap.setTextDirection(layout.text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    wrap.setAlignment(Qt::AlignAbsolute | (mirrored ? Qt::AlignRight : Qt::AlignLeft));
    layout.setTextOption(wrap);
    std::vector<QTextLine> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        const int shift = lines.empty() ? 0 : indent;
        line.setLineWidth(qMax(1, room - shift));
        line.setPosition(QPointF(mirrored ? 0 : shift, qreal(lines.size()) * line.height()));
        lines.push_back(line);
    }
    layout.endLayout();
    return lines;
}

// The editor of a row that wraps: its text wraps at the row's width as the row's does, so that
// the whole row reads while it is edited, never a scrolled piece of it. A row is one line: Return
// ends the edit, Tab leaves it, and the editor grows by the lines its text takes as it is typed.
class WrappedRowEditor : public QPlainTextEdit
{
public:
    explicit WrappedRowEditor(QWidget *parent)
        : QPlainTextEdit(parent)
    {
        setObjectName(QStringLiteral("WrappedRowEditor"));
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        setTabChangesFocus(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        document()->setDocumentMargin(0);
        // As the one-line editors of lists: no frame, so that its lines stand where the row's do.
        setFrameShape(QFrame::NoFrame);
        connect(this, &QPlainTextEdit::textChanged, this, &WrappedRowEditor::fitItsLines);
    }

    // The row's rect it covers at the least; taller where its text has more lines.
    void setRowRect(const QRect &row)
    {
        m_row = row;
        fitItsLines();
    }

    void fitItsLines()
    {
        if (m_row.isEmpty())
            return;
        // Measured here: the editor lays its text out only once it has shown at its width.
        const int room = m_row.width() - kCursorRoom;
        QTextLayout layout(toPlainText(), font());
        QTextOption wrap;
        wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(wrap);
        // Each line as tall as the editor lays it out: with its leading, rounded up to whole
        // pixels, which a font's rounded line spacing may fall a pixel short of.
        qreal linesHeight = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(qMax(1, room));
            linesHeight += line.height();
        }
        layout.endLayout();
        // The editor scrolls unless it has a pixel or two beyond its last line; the list's edge
        // may cut that blank.
        const int needed = qMax(qCeil(linesHeight), fontMetrics().lineSpacing()) + kCursorRoom;
        int height = qMax(m_row.height(), needed);
        if (const QWidget *viewport = parentWidget())
            height = qMin(height,
                          qMax(m_row.height() + kCursorRoom, viewport->height() - m_row.top()));
        setGeometry(m_row.x(), m_row.y(), m_row.width(), height);
    }

protected:
    void insertFromMimeData(const QMimeData *source) override
    {
        // A pasted text of several lines joins them: the row stays one line.
        QString text = source->text();
        text.replace(QLatin1String("\r\n"), QLatin1String(" "));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
        insertPlainText(text);
    }

private:
    // What the editor keeps beside and under its lines for the cursor.
    static constexpr int kCursorRoom = 4;
    QRect m_row;
};

// Asks for the height a row needs wrapped at the width of its column, and draws a row that
// wraps with its further lines indented.
class WrappedRowsDelegate : public QStyledItemDelegate
{
public:
    WrappedRowsDelegate(QAbstractItemView *list, bool hanging)
        : QStyledItemDelegate(list)
        , m_list(list)
        , m_hanging(hanging)
    {
        list->setProperty(kMarksWrappedRows, true);
        list->installEventFilter(this);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        OneLine *kept = nullptr;
        const QSize line = oneLineSize(option, index, &kept);
        if (!wraps())
            return line;
        const QString text = index.data(Qt::DisplayRole).toString();
        // The text's widths are kept with its row's size where the row shows this text: the
        // list asks again and again while it is laid out.
        if (kept && kept->text != text)
            kept = nullptr;
        const auto widthOf
            = [&](int OneLine::*width, int (*measure)(const QFont &, const QString &)) {
                  if (!kept)
                      return measure(option.font, text);
                  if (kept->*width < 0)
                      kept->*width = measure(option.font, text);
                  return kept->*width;
              };
        const int width = widthOf(&OneLine::width, &textWidth);
        const int around = qMax(0, line.width() - width);
        const int room = textRoom(index, around);
        // The row stays on one line only where its text shows whole there, not where the text
        // is the room's width once rounded.
        if (widthOf(&OneLine::wholeWidth, &wholeTextWidth) <= room)
            return line;
        QTextLayout layout(text, option.font);
        const auto lines = hangingLines(layout, room, indentOf(text, option.font, room));
        if (lines.empty())
            return line;
        // The lines past the first take the height paint() draws them in: each a laid-out
        // line's, which the font's rounded line spacing may fall a pixel short of.
        const QTextLine &last = lines.at(std::min(lines.size(), m_linesMeasured) - 1);
        const qreal further = last.position().y() + last.height() - lines.front().height();
        return {room + around, line.height() + qCeil(further)};
    }

    // The height of the row `row` of the list with only its first `lines` lines, as the list
    // would lay it out: the list measures its rows with options only it can give.
    int rowHeightInLines(int row, int lines)
    {
        const QScopedValueRollback measured(m_linesMeasured, std::size_t(qMax(1, lines)));
        return m_list->sizeHintForRow(row);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QString text = item.text;
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        // A row of one line, or a word too long for any line, is drawn as the style draws it.
        // Where the text fits, it has the same room on one line. The room is asked as
        // drawRowOnOneLine asks for it: the style keeps what it measured for the row it was last
        // asked about.
        if (wholeTextWidth(item.font, text)
                <= rowTextArea(style, item, widget).width() - 2 * textMargin(widget)
            || !wraps()) {
            if (!drawRowOnOneLine(painter, item))
                QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem plain = item;
        plain.features &= ~QStyleOptionViewItem::WrapText;
        const QRect textRect = rowTextArea(style, plain, widget);
        const int room = textRect.width() - 2 * textMargin(widget);
        if (wholeTextWidth(item.font, text) <= room || room <= 0) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QTextLayout layout(text, item.font);
        const auto lines
            = hangingLines(layout, room, indentOf(text, item.font, room), item.direction);
        item.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled)
            ? QPalette::Disabled
            : (item.state & QStyle::State_Active) ? QPalette::Active
                                                  : QPalette::Inactive;
        painter->save();
        painter->setPen(item.palette.color(
            group,
            (item.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
        const qreal height
            = lines.empty() ? 0 : lines.back().position().y() + lines.back().height();
        const QPointF origin(textRect.left() + textMargin(widget),
                             textRect.top() + (textRect.height() - height) / 2);
        for (const QTextLine &line : lines)
            line.draw(painter, origin);
        painter->restore();
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        if (!wraps())
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto *editor = new WrappedRowEditor(parent);
        editor->setFont(option.font);
        return editor;
    }

    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override
    {
        auto *wrapped = dynamic_cast<WrappedRowEditor *>(editor);
        if (!wrapped) {
            QStyledItemDelegate::updateEditorGeometry(editor, option, index);
            return;
        }
        wrapped->setRowRect(option.rect);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Another style measures the rows otherwise. The list is no editor: its keys stay its
        // own.
        if (watched == m_list) {
            if (event->type() == QEvent::StyleChange)
                m_lineSizes.clear();
            return false;
        }
        // Qt leaves Return to a text editor of many lines; a row's ends the edit with it.
        if (auto *editor = dynamic_cast<WrappedRowEditor *>(watched);
            editor && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }

private:
    // What the style measures a row on one line by.
    struct OneLine
    {
        const QStyle *style;
        const QWidget *widget;
        QFont font;
        QStyleOptionViewItem::ViewItemFeatures features;
        QSize decorationSize;
        QStyleOptionViewItem::Position decorationPosition;
        QSize size;
        // The row's text, and its widths in the font once they have been asked for.
        QString text;
        int width = -1;
        int wholeWidth = -1;
    };

    // The row's size on one line, as the style gives it: the style wraps a list's text by itself
    // where it may. Kept for the row's text and what the style measures it by: a list asks for
    // the sizes of its rows over and over while it is laid out, and the style lays out the text
    // each time.
    QSize oneLineSize(const QStyleOptionViewItem &option, const QModelIndex &index,
                      OneLine **keptLine = nullptr) const
    {
        if (const QVariant asked = index.data(Qt::SizeHintRole); asked.isValid())
            return asked.toSize();
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        item.features &= ~QStyleOptionViewItem::WrapText;
        const QWidget *widget = option.widget;
        const QStyle *style = widget ? widget->style() : QApplication::style();
        std::vector<OneLine> &kept = m_lineSizes[item.text];
        for (OneLine &line : kept) {
            if (line.style == style && line.widget == widget && line.features == item.features
                && line.decorationSize == item.decorationSize
                && line.decorationPosition == item.decorationPosition && line.font == item.font) {
                if (keptLine)
                    *keptLine = &line;
                return line.size;
            }
        }
        const QSize size = style->sizeFromContents(QStyle::CT_ItemViewItem, &item, QSize(), widget);
        if (m_lineSizes.size() > kLineSizesKept)
            m_lineSizes.clear();
        std::vector<OneLine> &keptNow = m_lineSizes[item.text];
        keptNow.push_back({style, widget, item.font, item.features, item.decorationSize,
                           item.decorationPosition, size, item.text});
        if (keptLine)
            *keptLine = &keptNow.back();
        return size;
    }

    // A list of many rows of many texts starts again rather than grow without end.
    static constexpr qsizetype kLineSizesKept = 4096;

    // A list that stops wrapping (short of room) shortens its rows as the style does.
    bool wraps() const
    {
        if (const auto *tree = qobject_cast<const QTreeView *>(m_list))
            return tree->wordWrap();
        if (const auto *list = qobject_cast<const QListView *>(m_list))
            return list->wordWrap();
        return true;
    }

    static int textMargin(const QWidget *widget)
    {
        const QStyle *style = widget ? widget->style() : QApplication::style();
        return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    }

    // The room a row's text has: the width the list shows of its column, less what the style
    // puts around the text.
    int textRoom(const QModelIndex &index, int around) const
    {
        int width = m_list->viewport()->width();
        if (const auto *tree = qobject_cast<const QTreeView *>(m_list)) {
            if (const int column = tree->header()->sectionSize(index.column()); column > 0)
                width = qMin(width, column);
        } else if (const auto *list = qobject_cast<const QListView *>(m_list)) {
            // A list keeps its rows' spacing around them.
            width -= 2 * list->spacing();
        }
        return qMax(1, width - around);
    }

    // Two characters, as far as the longest word still fits an indented line.
    static int indentFor(const QString &text, const QFont &font, int room)
    {
        int longest = 0;
        for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            longest = qMax(longest, wholeTextWidth(font, word));
        return qBound(0, room - longest, 2 * QFontMetrics(font).averageCharWidth());
    }

    // Rows of a list are indented where they wrap; the lines of a text wrap as a paragraph does.
    int indentOf(const QString &text, const QFont &font, int room) const
    {
        return m_hanging ? indentFor(text, font, room) : 0;
    }

    QAbstractItemView *m_list;
    bool m_hanging;
    // The lines of a row that sizeHint() counts: all of them, but while rowHeightInLines()
    // asks.
    std::size_t m_linesMeasured = std::numeric_limits<std::size_t>::max();
    mutable QHash<QString, std::vector<OneLine>> m_lineSizes;
};

// Lays the rows out again when the list's width changes: their heights follow it.
class RowsFollowWidth : public QObject
{
public:
    explicit RowsFollowWidth(QTreeView *list)
        : QObject(list)
        , m_list(list)
        , m_viewport(list->viewport())
        , m_headerViewport(list->header()->viewport())
    {
        m_viewport->installEventFilter(this);
        m_headerViewport->installEventFilter(this);
        // The column takes its new width after the viewport; the rows follow the column, which
        // has its new width once the header has told of it.
        connect(list->header(), &QHeaderView::sectionResized, this, &RowsFollowWidth::relayOut,
                Qt::QueuedConnection);
    }

    void relayOut()
    {
        if (m_busy)
            return;
        m_busy = true;
        m_list->doItemsLayout();
        // Rows that grew keep the chosen one in sight.
        if (m_list->currentIndex().isValid())
            scrollWholeIntoView(m_list, m_list->currentIndex());
        m_busy = false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The viewport is known from the start: while the list is destroyed its viewport still
        // has events, and the list is no tree any more to be asked for it.
        if (watched == m_viewport && event->type() == QEvent::Resize) {
            const auto *resize = static_cast<QResizeEvent *>(event);
            if (resize->size().width() != resize->oldSize().width())
                relayOut();
        }
        if (watched == m_headerViewport && event->type() == QEvent::Resize) {
            const auto *resize = static_cast<QResizeEvent *>(event);
            if (resize->size().width() != resize->oldSize().width()) {
                stretchColumnsNow(m_list->header());
                relayOut();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTreeView *m_list;
    QWidget *m_viewport;
    QWidget *m_headerViewport;
    bool m_busy = false;
};

} // namespace

void stretchColumnsNow(QHeaderView *header)
{
    // The header's own slot, which its timer calls.
    QMetaObject::invokeMethod(header, "resizeSections", Qt::DirectConnection);
}

void wrapRowsBetweenWords(QTreeView *list)
{
    list->setWordWrap(true);
    list->setUniformRowHeights(false);
    // Scrolled a row at a time, a list of rows of several heights counts the rows that fit
    // from its last ones: a wrapped row chosen near its top would not be scrolled into sight.
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setItemDelegate(new WrappedRowsDelegate(list, true));
    new RowsFollowWidth(list);
}

void indentWrappedRows(QListView *list)
{
    list->setWordWrap(true);
    list->setItemDelegate(new WrappedRowsDelegate(list, true));
}

void wrapRowsAsText(QListView *list)
{
    list->setWordWrap(true);
    list->setItemDelegate(new WrappedRowsDelegate(list, false));
}

int rowHeightInLines(const QAbstractItemView *list, int row, int lines)
{
    auto *wrapped = dynamic_cast<WrappedRowsDelegate *>(list->itemDelegate());
    return wrapped ? wrapped->rowHeightInLines(row, lines) : -1;
}

bool marksWrappedRowsForTesting(const QAbstractItemView *view)
{
    return view->property(kMarksWrappedRows).toBool();
}

int longestWordOfRows(const QTreeView *list)
{
    const QAbstractItemModel *model = list->model();
    if (!model)
        return 0;
    int longest = 0;
    for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
        longest
            = qMax(longest,
                   widestUnbreakablePiece(
                       list->font(), model->index(row, 0, list->rootIndex()).data().toString()));
    }
    return longest;
}

} // namespace ui
