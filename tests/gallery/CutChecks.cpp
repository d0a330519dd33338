#include "gallery/CutChecks.h"

#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionHeaderV2>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTextItem>
#include <QTextLayout>
#include <QTreeView>

#include "gallery/Gallery.h"
#include "ui/ListHeaders.h"
#include "ui/ListToolTips.h"

namespace gallery {

namespace {

constexpr QChar kEllipsis(0x2026);

// A caption as it is drawn: its access key's mark gone, a doubled "&" one.
QString drawnCaption(QString text)
{
    text.replace(QLatin1String("&&"), QString(QChar(0x1)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0x1), QLatin1Char('&'));
    if (const qsizetype tab = text.indexOf(QLatin1Char('\t')); tab >= 0)
        text.truncate(tab);
    return text;
}

// The quoted names of `text`: from each opening mark to its closing one. An ASCII quote opens
// after a blank or at the start and closes before a blank, a mark or the end, so that the
// apostrophe of "King's Quest" inside a name is none.
std::vector<std::pair<qsizetype, qsizetype>> quotedSpans(const QString &text)
{
    static const QString opening = QStringLiteral("\u201E\u201C\u2018\u00AB\u00BB'\"");
    static const QString closing = QStringLiteral("\u201C\u201D\u2019\u00BB\u00AB'\"");
    std::vector<std::pair<qsizetype, qsizetype>> spans;
    for (qsizetype open = 0; open < text.size(); ++open) {
        const qsizetype kind = opening.indexOf(text.at(open));
        if (kind < 0)
            continue;
        const bool ascii = text.at(open).unicode() < 0x80;
        if (ascii && open > 0 && !text.at(open - 1).isSpace() && text.at(open - 1) != u'(')
            continue;
        // The last closing mark of its kind: a name may hold a mark of its own.
        qsizetype close = -1;
        for (qsizetype at = open + 1; at < text.size(); ++at) {
            if (text.at(at) != closing.at(kind))
                continue;
            const bool ends
                = at + 1 == text.size() || text.at(at + 1).isSpace() || text.at(at + 1).isPunct();
            if (!ascii || ends)
                close = at;
        }
        if (close > open + 1) {
            spans.emplace_back(open + 1, close);
            open = close;
        }
    }
    return spans;
}

// What is wrong with `shown`, a shortening of `whole`: words cut that stand outside its quoted
// name, where it has one.
QString cutProblem(const QString &whole, const QString &shown)
{
    const Cut cut = cutOf(whole, shown);
    if (cut.at < 0 || cut.removed.isEmpty())
        return {};
    const auto spans = quotedSpans(whole);
    if (spans.empty())
        return {};
    for (const auto &[start, end] : spans) {
        if (cut.at >= start && cut.at + cut.removed.size() <= end)
            return {};
    }
    return QStringLiteral("\"%1\" is cut to \"%2\": the cut takes \"%3\", not only the quoted "
                          "name")
        .arg(whole, shown, cut.removed);
}

// The width the main window could give a control of its pages: what its games column has beyond
// its least width. A page short of its width takes that much, as the window shares them: the
// column's titles give way with their tool tips, where the page would hide what its controls say.
int spareOfMainWindow(const QMainWindow *window)
{
    const auto *splitter = window->findChild<const QSplitter *>();
    if (!splitter || splitter->count() < 2)
        return 0;
    const QWidget *games = splitter->widget(0);
    return qMax(0, games->width() - qMax(games->minimumWidth(), games->minimumSizeHint().width()));
}

// The pixels the handles and spacing between a window's columns take.
constexpr int kBetweenColumns = 12;

// The width the panes beside `view` in its splitters could give it: each down to its least width
// and the quarter of the screen a pane keeps.
int roomFromNeighbours(const QAbstractItemView *view)
{
    const QScreen *screen = view->screen();
    const int share = screen ? screen->availableGeometry().width() / 4 : 0;
    int room = 0;
    for (const QWidget *inside = view; inside && !inside->isWindow();
         inside = inside->parentWidget()) {
        const auto *splitter = qobject_cast<const QSplitter *>(inside->parentWidget());
        if (!splitter)
            continue;
        for (int index = 0; index < splitter->count(); ++index) {
            const QWidget *pane = splitter->widget(index);
            if (pane == inside || pane->isHidden())
                continue;
            const int keeps
                = qMax(share, qMax(pane->minimumSizeHint().width(), pane->minimumWidth()));
            room += qMax(0, pane->width() - keeps);
        }
    }
    return room;
}

bool wraps(const QAbstractItemView *view)
{
    const auto *tree = qobject_cast<const QTreeView *>(view);
    return tree && tree->wordWrap();
}

// A device that keeps the texts drawn on it and their widths, and nothing else.
class TextsDrawn : public QPaintDevice
{
public:
    struct Text
    {
        QString text;
        qreal width = 0;
    };
    QList<Text> texts;

    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 4000;
        case PdmWidthMM:
        case PdmHeightMM:
            return 1000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 1 << 24;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(TextsDrawn *device)
            : m_device(device)
        {
        }
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override { }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
        // QPaintEngine's own two call each other: a style that fills with a pattern (the
        // Windows style's header sections) reached them and never came back.
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
        void drawPolygon(const QPoint *, int, PolygonDrawMode) override { }
        void drawTextItem(const QPointF &, const QTextItem &item) override
        {
            m_device->texts.append({item.text(), item.width()});
        }
        Type type() const override { return User; }

    private:
        TextsDrawn *m_device;
    };
    mutable Engine m_engine {this};
};

} // namespace

QString describe(const QWidget *control)
{
    const QString name = control->objectName();
    return name.isEmpty() ? QStringLiteral("<%1>").arg(control->metaObject()->className()) : name;
}

int roomToGrow(const QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return 0;
    return qMax(0, screen->availableGeometry().width() - window->frameGeometry().width());
}

Cut cutOf(const QString &whole, const QString &shown)
{
    if (!shown.contains(kEllipsis) || whole == shown)
        return {};
    qsizetype prefix = 0;
    while (prefix < whole.size() && prefix < shown.size() && whole.at(prefix) == shown.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < whole.size() - prefix && suffix < shown.size() - prefix
           && whole.at(whole.size() - 1 - suffix) == shown.at(shown.size() - 1 - suffix))
        ++suffix;
    // Only the ellipsis stands where the whole has more.
    if (shown.mid(prefix, shown.size() - prefix - suffix).trimmed() != QString(kEllipsis))
        return {};
    return {prefix, whole.mid(prefix, whole.size() - prefix - suffix)};
}

QStringList cutOutsideNameProblems(QWidget *window)
{
    QStringList problems;
    QList<QMenu *> menus = window->findChildren<QMenu *>();
    if (auto *menu = qobject_cast<QMenu *>(window))
        menus.prepend(menu);
    for (const QMenu *menu : menus) {
        for (const QAction *action : menu->actions()) {
            if (!action->isVisible() || action->isSeparator() || action->toolTip().isEmpty())
                continue;
            const QString fault = cutProblem(action->toolTip(), drawnCaption(action->text()));
            if (!fault.isEmpty())
                problems << QStringLiteral("%1: its item %2").arg(describe(menu), fault);
        }
    }
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->toolTip().isEmpty())
            continue;
        const QString fault = cutProblem(label->toolTip(), label->text());
        if (!fault.isEmpty())
            problems << describe(label) + QStringLiteral(": its text ") + fault;
    }
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->isVisible() || button->toolTip().isEmpty())
            continue;
        const QString fault = cutProblem(button->toolTip(), drawnCaption(button->text()));
        if (!fault.isEmpty())
            problems << describe(button) + QStringLiteral(": its caption ") + fault;
    }
    return problems;
}

QStringList cutWithRoomProblems(QWidget *window)
{
    QStringList problems;
    const auto *main = qobject_cast<const QMainWindow *>(window);
    const int room = main ? spareOfMainWindow(main) : roomToGrow(window);
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (room <= 1 || !label->isVisible() || label->toolTip().isEmpty()
            || cutOf(label->toolTip(), label->text()).at < 0)
            continue;
        const QFontMetrics metrics = label->fontMetrics();
        const int needed = metrics.horizontalAdvance(label->toolTip()) + 2 * label->margin();
        const int has = label->contentsRect().width();
        if (needed - has > room)
            continue;
        problems << describe(label)
                + QStringLiteral(": its text \"%1\" is shortened to %2 px of the %3 px it needs, "
                                 "though its window has %4 px to spare")
                      .arg(label->toolTip())
                      .arg(has)
                      .arg(needed)
                      .arg(room);
    }
    for (const QComboBox *box : window->findChildren<QComboBox *>()) {
        if (!box->isVisible() || box->isEditable() || box->currentText().isEmpty())
            continue;
        QStyleOptionComboBox option;
        option.initFrom(box);
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, box);
        int needed = box->fontMetrics().horizontalAdvance(box->currentText());
        if (!box->itemIcon(box->currentIndex()).isNull())
            needed += box->iconSize().width() + 4;
        const int lacks = needed - field.width();
        if (lacks <= 0)
            continue;
        if (room > 1 && lacks <= room) {
            problems << describe(box)
                    + QStringLiteral(": its chosen \"%1\" is shortened to %2 px of the %3 px it "
                                     "needs, though its window has %4 px to spare")
                          .arg(box->currentText())
                          .arg(field.width())
                          .arg(needed)
                          .arg(room);
            continue;
        }
        // Beside other controls of its row, while the row is wide enough for the box alone.
        const QWidget *parent = box->parentWidget();
        const auto *row = qobject_cast<const QBoxLayout *>(
            parent ? layoutHolding(parent->layout(), box) : nullptr);
        if (!row
            || (row->direction() != QBoxLayout::LeftToRight
                && row->direction() != QBoxLayout::RightToLeft))
            continue;
        bool shared = false;
        for (int i = 0; i < row->count(); ++i) {
            QLayoutItem *item = row->itemAt(i);
            const QWidget *other = item->widget();
            if ((other && other != box && other->isVisible())
                || (!other && item->layout() && !item->geometry().isEmpty()))
                shared = true;
        }
        if (shared && box->width() + lacks <= row->geometry().width())
            problems << describe(box)
                    + QStringLiteral(": its chosen \"%1\" is shortened to %2 px of the %3 px it "
                                     "needs beside the other controls of its row, which is %4 px "
                                     "wide")
                          .arg(box->currentText())
                          .arg(field.width())
                          .arg(needed)
                          .arg(row->geometry().width());
    }
    return problems;
}

QStringList cutRowsWithRoomProblems(QWidget *window)
{
    QStringList problems;
    for (const QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        if (!view->isVisible() || !view->model() || !ui::rowsElideWithToolTips(view)
            || view->objectName() == QLatin1String("GametitleLb"))
            continue;
        // The splitter's handles and the spacing between the columns take a few pixels of
        // what a pane gives.
        const int room = roomFromNeighbours(view) - kBetweenColumns;
        if (room <= 1)
            continue;
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.font = view->font();
        option.fontMetrics = view->fontMetrics();
        option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(16, 16);
        const QAbstractItemModel *model = view->model();
        for (int row = 0; row < qMin(model->rowCount(view->rootIndex()), 200); ++row) {
            const QModelIndex index = model->index(row, 0, view->rootIndex());
            const QString text = index.data(Qt::DisplayRole).toString();
            const QRect rect = view->visualRect(index);
            if (text.isEmpty() || rect.isEmpty())
                continue;
            QStyleOptionViewItem item = option;
            item.rect = rect;
            const int needed = view->itemDelegateForIndex(index)->sizeHint(item, index).width();
            const int width = qMin(rect.width(), view->viewport()->width() - rect.left());
            // What the row lacks: its widest word where it wraps, else its whole text.
            int lacks = needed - width;
            if (wraps(view)) {
                int word = 0;
                for (const QString &part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    word = qMax(word, item.fontMetrics.horizontalAdvance(part));
                lacks = word + (needed - item.fontMetrics.horizontalAdvance(text)) - width;
            }
            if (lacks <= 1 || lacks > room)
                continue;
            problems << describe(view)
                    + QStringLiteral(": row %1 \"%2\" is cut at %3 px, %4 px short, though the "
                                     "window could give the list %5 px")
                          .arg(row)
                          .arg(text)
                          .arg(width)
                          .arg(lacks)
                          .arg(room);
        }
    }
    return problems;
}

int sectionNeeds(QHeaderView *header, int logical)
{
    // A header tells the size of a section's caption only to its subclasses.
    struct HeaderAccess : QHeaderView
    {
        using QHeaderView::sectionSizeFromContents;
    };
    return (header->*(&HeaderAccess::sectionSizeFromContents))(logical).width();
}

namespace {

// What the sections of `header` could give a caption of theirs: the width each is wider than its
// own caption needs, and the blank the view shows beside the last one. A view that scrolls
// sideways has none to give.
int spareHeaderRoom(const QAbstractItemView *view, QHeaderView *header)
{
    if (view->horizontalScrollBar()->isVisible())
        return 0;
    int spare = qMax(0, header->viewport()->width() - header->length());
    for (int logical = 0; logical < header->count(); ++logical) {
        if (!header->isSectionHidden(logical))
            spare += qMax(0, header->sectionSize(logical) - sectionNeeds(header, logical));
    }
    return spare;
}

} // namespace

QStringList headerDrawnCutProblems(QWidget *window)
{
    QStringList problems;
    for (const QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        QHeaderView *header = ui::columnsHeaderOf(view);
        if (!view->isVisible() || !header || !header->isVisible() || !header->model())
            continue;
        const int spare = spareHeaderRoom(view, header);
        for (int logical = 0; logical < header->count(); ++logical) {
            const int size = header->sectionSize(logical);
            if (header->isSectionHidden(logical) || size <= 0)
                continue;
            const QString text
                = header->model()->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString();
            if (text.trimmed().size() <= 1)
                continue;
            // The section as the header draws it: chosen where its column holds the current row.
            QStyleOptionHeaderV2 option;
            option.initFrom(header);
            option.rect = QRect(0, 0, size, header->height());
            option.section = logical;
            option.text = text;
            option.textAlignment = header->defaultAlignment();
            option.orientation = Qt::Horizontal;
            option.textElideMode = header->textElideMode();
            if (header->highlightSections() && view->selectionModel()
                && view->selectionModel()->currentIndex().column() == logical
                && view->selectionModel()->hasSelection())
                option.state |= QStyle::State_On;
            const QRect label
                = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
            TextsDrawn drawn;
            {
                QPainter painter(&drawn);
                painter.setFont(header->font());
                header->style()->drawControl(QStyle::CE_Header, &option, &painter, header);
            }
            for (const TextsDrawn::Text &caption : std::as_const(drawn.texts)) {
                if (caption.text.contains(kEllipsis) && !text.contains(kEllipsis)) {
                    // Shortened: a fault only where the other sections, or the blank beside
                    // them, could give what it lacks.
                    const int lacks = qMax(
                        1, header->fontMetrics().horizontalAdvance(text.trimmed()) - label.width());
                    const int others = spare - qMax(0, size - sectionNeeds(header, logical));
                    if (lacks <= others)
                        problems << describe(view)
                                + QStringLiteral(": its header \"%1\" is shortened to \"%2\" "
                                                 "in its %3 px, %4 px short, while the other "
                                                 "columns have %5 px to spare")
                                      .arg(text.trimmed(), caption.text)
                                      .arg(label.width())
                                      .arg(lacks)
                                      .arg(others);
                    continue;
                }
                if (caption.width <= label.width() + 1)
                    continue;
                problems << describe(view)
                        + QStringLiteral(": its header \"%1\" is drawn %2 px wide in its %3 px, "
                                         "cut without \u2026")
                              .arg(caption.text)
                              .arg(qRound(caption.width))
                              .arg(label.width());
            }
        }
    }
    return problems;
}

QStringList cellsCutWithRoomProblems(QWidget *window)
{
    QStringList problems;
    for (const QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        QHeaderView *header = ui::columnsHeaderOf(view);
        // A list that gives way to its neighbours cuts its rows by design, with tool tips
        // (cutRowsWithRoomProblems holds them to the room its neighbours could give).
        if (!view->isVisible() || !header || !view->model() || wraps(view) || header->count() < 2
            || ui::rowsElideWithToolTips(view))
            continue;
        const QAbstractItemModel *model = view->model();
        const int rows = qMin(model->rowCount(view->rootIndex()), 200);
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.font = view->font();
        option.fontMetrics = view->fontMetrics();
        option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(16, 16);
        // What each cell needs, and each column: its widest cell or its caption.
        QList<QList<int>> needs(header->count());
        QList<int> columnNeeds(header->count(), 0);
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            if (header->isVisible())
                columnNeeds[column] = sectionNeeds(header, column);
            for (int row = 0; row < rows; ++row) {
                const QModelIndex index = model->index(row, column, view->rootIndex());
                QStyleOptionViewItem item = option;
                item.rect = view->visualRect(index);
                const int needed = view->itemDelegateForIndex(index)->sizeHint(item, index).width();
                needs[column] << needed;
                columnNeeds[column] = qMax(columnNeeds[column], needed);
            }
        }
        const int blank = view->horizontalScrollBar()->isVisible()
            ? 0
            : qMax(0, header->viewport()->width() - header->length());
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            int spare = blank;
            for (int other = 0; other < header->count(); ++other) {
                if (other != column && !header->isSectionHidden(other))
                    spare += qMax(0, header->sectionSize(other) - columnNeeds[other]);
            }
            for (int row = 0; row < needs[column].size(); ++row) {
                const QModelIndex index = model->index(row, column, view->rootIndex());
                const QString text = index.data(Qt::DisplayRole).toString();
                const QRect rect = view->visualRect(index);
                if (text.isEmpty() || rect.isEmpty())
                    continue;
                const int lacks = needs[column].at(row) - rect.width();
                if (lacks <= 1 || lacks > spare)
                    continue;
                problems << describe(view)
                        + QStringLiteral(": row %1 \"%2\" of column %3 is cut at %4 px, %5 px "
                                         "short, while the other columns have %6 px to spare")
                              .arg(row)
                              .arg(text)
                              .arg(column)
                              .arg(rect.width())
                              .arg(lacks)
                              .arg(spare);
            }
        }
    }
    return problems;
}

QStringList captionWrappedBesideRoomProblems(QWidget *window)
{
    QStringList problems;
    for (const QLabel *caption : window->findChildren<QLabel *>()) {
        const QWidget *field = caption->buddy();
        if (!caption->isVisible() || !caption->wordWrap() || !field || !field->isVisible()
            || caption->text().contains(QLatin1Char('\n')))
            continue;
        // Only a row of its own, the caption and its field side by side, hands the field's room
        // to the caption; a grid's column holds the fields of other rows too.
        const auto *row = qobject_cast<const QBoxLayout *>(
            layoutHolding(caption->parentWidget()->layout(), caption));
        if (!row || row->indexOf(field) < 0
            || (row->direction() != QBoxLayout::LeftToRight
                && row->direction() != QBoxLayout::RightToLeft))
            continue;
        const QString text = drawnCaption(caption->text());
        const int needed = caption->fontMetrics().horizontalAdvance(text) + 2 * caption->margin()
            + qMax(0, caption->indent());
        const int has = caption->contentsRect().width();
        // What the field has beyond the width it asks for itself.
        const int spare = field->width() - field->sizeHint().width();
        // Squeezed: the row gave the caption no more than the least it takes. A caption given
        // more wraps where its row was laid out to, beside a field whose text may be long.
        const bool squeezed
            = caption->width() <= qMax(caption->minimumWidth(), caption->minimumSizeHint().width());
        if (needed <= has || needed - has > spare || !squeezed)
            continue;
        problems << describe(caption)
                + QStringLiteral(
                      ": its caption \"%1\" is squeezed to %2 px of the %3 px it needs on "
                      "one line, though its field %4 has %5 px beyond the width it asks "
                      "for")
                      .arg(text)
                      .arg(has)
                      .arg(needed)
                      .arg(describe(field))
                      .arg(spare);
    }
    return problems;
}

QStringList numberPartedFromUnitProblems(QWidget *window)
{
    QStringList problems;
    static const QRegularExpression lineEndsInNumber(QStringLiteral("\\d\\s*$"));
    static const QRegularExpression lineStartsWithUnit(
        QStringLiteral("^\\s*(?:[kKMGT]i?B|Hz|kHz|ms|px|pt|%)(?![A-Za-z])"));
    // A program named with its version ("DOSBox 0.74", "Windows 3.1") is one name.
    static const QRegularExpression lineEndsInName(
        QStringLiteral("\\b(?:DOSBox|DOSBox-X|Staging|Windows|MS-DOS)\\s*$"));
    static const QRegularExpression lineStartsWithVersion(
        QStringLiteral("^\\s*\\d+\\.(?:\\d+|x)\\b"));
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisible() || !label->wordWrap() || label->text().isEmpty()
            || label->textFormat() == Qt::RichText)
            continue;
        // The lines as the label draws them: its text wrapped at words in its contents less
        // its margins and indent.
        QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                    -label->margin(), -label->margin());
        if (label->indent() > 0)
            room.adjust(label->indent(), 0, 0, 0);
        const QString text = drawnCaption(label->text());
        QTextLayout layout(text, label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        QStringList lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(room.width());
            lines << text.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            if (lines.at(i).contains(lineEndsInNumber)
                && lines.at(i + 1).contains(lineStartsWithUnit))
                problems << describe(label)
                        + QStringLiteral(": its text \"%1\" parts a number from its unit at the "
                                         "end of a line (\"%2\" | \"%3\")")
                              .arg(text, lines.at(i).trimmed(), lines.at(i + 1).trimmed());
            if (lines.at(i).contains(lineEndsInName)
                && lines.at(i + 1).contains(lineStartsWithVersion))
                problems << describe(label)
                        + QStringLiteral(": its text \"%1\" parts a name from its version at the "
                                         "end of a line (\"%2\" | \"%3\")")
                              .arg(text, lines.at(i).trimmed(), lines.at(i + 1).trimmed());
        }
    }
    return problems;
}

QStringList hiddenFolderNameProblems(QWidget *window)
{
    QStringList problems;
    for (QLineEdit *field : window->findChildren<QLineEdit *>()) {
        const QString text = field->displayText();
        if (!field->isVisible() || field->hasFocus() || field->echoMode() != QLineEdit::Normal
            || qobject_cast<QComboBox *>(field->parentWidget())
            || qobject_cast<QAbstractSpinBox *>(field->parentWidget())
            || !(text.startsWith(QLatin1Char('/')) || text.startsWith(QLatin1Char('~'))))
            continue;
        QStyleOptionFrame option;
        option.initFrom(field);
        option.rect = field->rect();
        option.lineWidth = field->hasFrame()
            ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field)
            : 0;
        const QRect contents = field->style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                                   .marginsRemoved(field->textMargins());
        const QFontMetrics metrics = field->fontMetrics();
        // The field draws its text 2 px inside its contents on each side.
        const int room = contents.width() - 4;
        const int needed = metrics.horizontalAdvance(text);
        if (needed <= room)
            continue;
        // A field scrolls to its cursor as it paints: what it shows is what it last painted.
        (void)field->grab();
        struct FieldAccess : QLineEdit
        {
            using QLineEdit::cursorRect;
        };
        // Where the text's start stands, left of the field's contents by what it scrolled.
        const int cursorX = (field->*(&FieldAccess::cursorRect))().left() + 5;
        const int start = cursorX - metrics.horizontalAdvance(text.left(field->cursorPosition()));
        const int shownTo = contents.left() + 2 + room - start;
        QString path = text;
        while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
            path.chop(1);
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        const int nameEnds = metrics.horizontalAdvance(path);
        if (nameEnds <= shownTo + 1)
            continue;
        problems << describe(field)
                + QStringLiteral(": its path \"%1\" shows to %2 px of its %3: the name \"%4\" it "
                                 "ends in is hidden")
                      .arg(text)
                      .arg(shownTo)
                      .arg(needed)
                      .arg(path.mid(slash + 1));
    }
    return problems;
}

} // namespace gallery
