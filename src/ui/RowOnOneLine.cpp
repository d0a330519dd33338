#include "ui/RowOnOneLine.h"

#include <optional>

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionViewItem>
#include <QTextLayout>

namespace ui {

namespace {

// The styles whose rows are drawn by Qt's common item drawing, which this one follows: Qt's two on
// Linux, Fusion and Windows (a user may choose it).
bool drawsRowsInCommon(const QStyle *style)
{
    const auto *proxy = qobject_cast<const QProxyStyle *>(style);
    const QStyle *base = proxy ? proxy->baseStyle() : style;
    if (!base)
        return false;
    const QString name = base->name();
    return name.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0;
}

// Lays `layout` out as the style lays out a row's text, on lines of `width` px: false where the
// text takes more than one line.
bool layOutOnOneLine(QTextLayout &layout, const QTextOption &option, int width)
{
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    line.setPosition(QPointF(0, 0));
    const bool more = layout.createLine().isValid();
    layout.endLayout();
    return !more;
}

// The row as the style draws it under its text: without the text and the focus.
QStyleOptionViewItem underItsText(const QStyleOptionViewItem &item)
{
    QStyleOptionViewItem rest = item;
    rest.text.clear();
    rest.state &= ~QStyle::State_HasFocus;
    return rest;
}

} // namespace

QRect rowTextArea(const QStyle *style, const QStyleOptionViewItem &item, const QWidget *widget)
{
    // Where a view shows the selection under the icon too, Qt's common item drawing gives the
    // text all the room the row has beside its icon and check box. Only an icon or a check box
    // takes a margin beside a text, and only a row of an icon above or below its text gives the
    // text its height.
    constexpr auto kBeside
        = QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator;
    if (!drawsRowsInCommon(style) || !item.showDecorationSelected || (item.features & kBeside)
        || (item.decorationPosition != QStyleOptionViewItem::Left
            && item.decorationPosition != QStyleOptionViewItem::Right))
        return style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    const QStyleOptionViewItem rest = underItsText(item);
    return style->subElementRect(QStyle::SE_ItemViewItemText, &rest, widget);
}

bool drawRowOnOneLine(QPainter *painter, const QStyleOptionViewItem &item)
{
    const QWidget *widget = item.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    if (item.text.isEmpty() || (item.state & QStyle::State_Editing) || !drawsRowsInCommon(style)
        || item.text.contains(QChar::LineSeparator) || item.text.contains(QLatin1Char('\n')))
        return false;
    // The text's line, as the style lays it out: in the row's text area, a small margin in from
    // either side, aligned as the row is.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect line = rowTextArea(style, item, widget).adjusted(margin, 0, -margin, 0);
    QTextOption option;
    option.setWrapMode((item.features & QStyleOptionViewItem::WrapText) ? QTextOption::WordWrap
                                                                        : QTextOption::ManualWrap);
    // The text reads in its own direction, at the side the row's direction puts it: an English
    // title in a mirrored window keeps its "…" at its end, on the right ("Starlight Cour…").
    option.setTextDirection(item.text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    option.setAlignment(QStyle::visualAlignment(item.direction, item.displayAlignment));
    QTextLayout whole(item.text, item.font);
    if (!layOutOnOneLine(whole, option, line.width()))
        return false;
    const int top = QStyle::alignedRect(Qt::LayoutDirectionAuto, item.displayAlignment,
                                        whole.boundingRect().size().toSize(), line)
                        .top();
    // A text too long for its line is shortened as the style shortens it, by the same rule.
    std::optional<QTextLayout> shortened;
    if (whole.lineAt(0).naturalTextWidth() > line.width()) {
        if (item.textElideMode == Qt::ElideNone || (item.features & QStyleOptionViewItem::WrapText)
            || item.text.contains(QChar(0x9c)))
            return false;
        shortened.emplace(
            QFontMetrics(item.font).elidedText(item.text, item.textElideMode, line.width()),
            item.font);
        if (!layOutOnOneLine(*shortened, option, line.width()))
            return false;
    }
    const QTextLayout &shown = shortened ? *shortened : whole;

    // The row without its text and its focus, then the text in the colour the style gives it,
    // then the focus over it, in the order the style draws them.
    const QStyleOptionViewItem rest = underItsText(item);
    style->drawControl(QStyle::CE_ItemViewItem, &rest, painter, widget);
    QPalette::ColorGroup group
        = (item.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    const bool selected = item.state & QStyle::State_Selected;
    painter->save();
    painter->setClipRect(item.rect);
    painter->setPen(item.palette.color(
        group == QPalette::Normal && !(item.state & QStyle::State_Active) ? QPalette::Inactive
                                                                          : group,
        selected ? QPalette::HighlightedText : QPalette::Text));
    shown.draw(painter, QPointF(line.x(), top));
    if (item.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(item);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &item, widget);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor
            = item.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
    return true;
}

} // namespace ui
