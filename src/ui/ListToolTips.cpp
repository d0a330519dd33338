#include "ui/ListToolTips.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFont>
#include <QListWidget>
#include <QStyle>

#include "ui/CurrentRowInView.h"
#include "ui/TextWidths.h"
#include "ui/ToolTipText.h"
#include "ui/WrappedRows.h"

namespace ui {

namespace {

// The widths of a list's rows in the font they were measured in: a list is resized many times
// while a window is laid out, and its rows are measured again only once a text or the font
// changed.
struct RowWidths
{
    QFont font;
    // A font that compares equal may still measure otherwise, once the fonts behind it changed.
    FontMeasures measures {};
    QStringList texts;
    QList<int> widths;
    // The widest word of any row; -1 while not measured.
    int longestWord = -1;
};

class CutRowToolTips : public QObject
{
public:
    explicit CutRowToolTips(QListWidget *list)
        : QObject(list)
        , m_list(list)
        , m_viewport(list->viewport())
    {
        list->installEventFilter(this);
        // The viewport has its new width only once it is resized itself, after the list.
        m_viewport->installEventFilter(this);
        list->setProperty(kProperty, QVariant::fromValue<QObject *>(this));
    }

    static constexpr const char *kProperty = "mvCutRowToolTips";

    RowWidths widths;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The viewport is known from the start: while the list is destroyed, its viewport still
        // has events, and the list is no scroll area any more to be asked for it.
        if ((watched == m_viewport && event->type() == QEvent::Resize)
            || (watched == m_list && event->type() == QEvent::FontChange))
            updateCutRowToolTips(m_list);
        return QObject::eventFilter(watched, event);
    }

private:
    QListWidget *m_list;
    QWidget *m_viewport;
};

// The widths the rows of `list` take now, measured again where `known` (nullptr: none kept) holds
// other texts or another font.
const RowWidths &rowWidths(const QListWidget *list, RowWidths *known, RowWidths &fresh)
{
    const FontMeasures measures = measuresOf(list->font());
    QStringList texts;
    texts.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    RowWidths &widths = known ? *known : fresh;
    const bool same = known && known->font == list->font() && known->measures == measures
        && known->texts == texts;
    if (!same) {
        widths.font = list->font();
        widths.measures = measures;
        widths.widths.clear();
        widths.widths.reserve(texts.size());
        for (const QString &text : texts)
            widths.widths << textWidth(widths.font, text);
        widths.texts = std::move(texts);
        widths.longestWord = -1;
    }
    if (list->wordWrap() && widths.longestWord < 0) {
        widths.longestWord = 0;
        for (const QString &text : widths.texts) {
            for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                widths.longestWord = qMax(widths.longestWord, textWidth(widths.font, word));
        }
    }
    return widths;
}

} // namespace

void updateCutRowToolTips(QListWidget *list)
{
    auto *kept = static_cast<CutRowToolTips *>(
        list->property(CutRowToolTips::kProperty).value<QObject *>());
    RowWidths fresh;
    const RowWidths &rows = rowWidths(list, kept ? &kept->widths : nullptr, fresh);
    if (list->wordWrap()) {
        // Rows wrap between words: the list is at least as wide as its longest word.
        list->setMinimumWidth(
            rows.longestWord + 2 * list->frameWidth() + 16
            + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list));
    }
    const int width = list->viewport()->width() - 2 * list->frameWidth() - 8;
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        const QString toolTip
            = rows.widths[i] > width ? toolTipAsWritten(rows.texts[i]) : QString();
        if (item->toolTip() != toolTip)
            item->setToolTip(toolTip);
    }
}

void keepCutRowToolTips(QListWidget *list, RowWrap wrap)
{
    // A row longer than the list wraps onto more lines, so that rows that begin alike ("Romania
    // (Standard)", "Romania (Qwerty)") stay apart at a large text size; the tool tip still
    // shows a row that is cut all the same.
    // Its further lines indented, a wrapped row reads as one, not as a row of its own; the lines
    // of a text wrap as a paragraph.
    if (wrap == RowWrap::Indented)
        ui::indentWrappedRows(list);
    else
        ui::wrapRowsAsText(list);
    list->setTextElideMode(Qt::ElideNone);
    keepCurrentRowInView(list);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setResizeMode(QListView::Adjust);
    list->setUniformItemSizes(false);
    new CutRowToolTips(list);
    updateCutRowToolTips(list);
}

namespace {
// Kept on the view itself, so that whoever looks at a list can tell its elided rows are meant.
constexpr char kRowsElideWithToolTips[] = "mvRowsElideWithToolTips";
} // namespace

void letRowsElideWithToolTips(QAbstractItemView *view)
{
    view->setTextElideMode(Qt::ElideRight);
    view->setProperty(kRowsElideWithToolTips, true);
}

bool rowsElideWithToolTips(const QAbstractItemView *view)
{
    return view->property(kRowsElideWithToolTips).toBool();
}

} // namespace ui
