#include "ui/FocusFrameStyle.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QItemDelegate>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QStyleOption>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>
#include <QStyleOptionToolBar>
#include <QTransform>

#include "ui/FrameLines.h"
#include "ui/Pictures.h"
#include "ui/StandardPictures.h"

namespace ui {

namespace {

// A header's caption as it fits its section, shortened with the header's "…" where it does not.
// The header hands its way of shortening on to the style in an option that drawing the section
// copies into a plain one for its caption, losing it: the caption was drawn whole, centred and
// cut on both sides ("ame titleGam").
QStyleOptionHeader fittedHeaderCaption(const QStyleOptionHeader &header, QFont font,
                                       const QWidget *widget, const QStyle *style)
{
    QStyleOptionHeader fitted = header;
    const auto *view = qobject_cast<const QHeaderView *>(widget);
    if (!view || view->textElideMode() == Qt::ElideNone || header.text.isEmpty())
        return fitted;
    int room = header.rect.width();
    if (!header.icon.isNull())
        room -= style->pixelMetric(QStyle::PM_SmallIconSize, &header, widget) + 2;
    // A chosen column's caption is drawn in bold.
    if (header.state & QStyle::State_On)
        font.setBold(true);
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(header.text) > room)
        fitted.text = metrics.elidedText(header.text, view->textElideMode(), room);
    return fitted;
}

// Whether `caption` is a step along a row of buttons: an arrow before or after its words.
bool pointsAlongTheRow(const QString &caption)
{
    const QString words = caption.trimmed();
    return words.startsWith(QLatin1Char('<')) || words.endsWith(QLatin1Char('>'));
}

// `text` held to the left-to-right reading by embedding marks, which draw nothing: for what the
// style draws without asking drawItemText (a menu's items), in a mirrored window.
QString readFromTheLeft(const QString &text)
{
    return QChar(0x202A) + text + QChar(0x202C);
}

// A menu item's caption and its shortcut, each read in its own text's direction.
QString menuItemReadInItsDirection(const QString &text)
{
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    const QString caption = text.left(tab);
    QString shown = caption.isRightToLeft() || pointsAlongTheRow(caption)
        ? caption
        : readFromTheLeft(caption);
    if (tab >= 0) {
        const QString shortcut = text.mid(tab + 1);
        shown += QLatin1Char('\t')
            + (shortcut.isRightToLeft() ? shortcut : readFromTheLeft(shortcut));
    }
    return shown;
}

// The rows of a drop-down list that the style shows as a list, as Qt's own delegate of them draws
// them, each read in its own text's direction at the side the window's direction puts it: in a
// mirrored window Qt read an English row from the right ("axes 4", "…Set values to default").
class DropDownRowDelegate : public QItemDelegate
{
public:
    explicit DropDownRowDelegate(QComboBox *combo)
        : QItemDelegate(combo)
        , m_combo(combo)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        if (!isSeparator(index)) {
            QItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOption line;
        line.rect = option.rect;
        if (const auto *view = qobject_cast<const QAbstractItemView *>(option.widget))
            line.rect.setWidth(view->viewport()->width());
        m_combo->style()->drawPrimitive(QStyle::PE_IndicatorToolBarSeparator, &line, painter,
                                        m_combo);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!isSeparator(index))
            return QItemDelegate::sizeHint(option, index);
        const int frame
            = m_combo->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_combo);
        return {frame, frame};
    }

protected:
    void drawDisplay(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect,
                     const QString &text) const override
    {
        if (option.direction != Qt::RightToLeft || text.isRightToLeft()) {
            QItemDelegate::drawDisplay(painter, option, rect, text);
            return;
        }
        QStyleOptionViewItem read = option;
        read.displayAlignment = QStyle::visualAlignment(Qt::RightToLeft, option.displayAlignment);
        read.direction = Qt::LeftToRight;
        QItemDelegate::drawDisplay(painter, read, rect, text);
    }

private:
    static bool isSeparator(const QModelIndex &index)
    {
        return index.data(Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
    }

    QComboBox *m_combo;
};

// Whether what `painter` draws falls on whole pixels of its device, a logical pixel on each: a
// picture kept of a drawing is then drawn again as it was. On a scaled screen a style's lines of
// a logical pixel fall across the device's pixels, part of them outside the drawing's rectangle.
bool drawnOnWholePixels(const QPainter &painter)
{
    const QTransform &transform = painter.deviceTransform();
    return painter.device() && painter.device()->devicePixelRatioF() == 1.0
        && transform.type() <= QTransform::TxTranslate && transform.dx() == qRound(transform.dx())
        && transform.dy() == qRound(transform.dy());
}

} // namespace

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption *option,
                                  QPainter *painter, const QWidget *widget) const
{
    if (element == CE_HeaderLabel) {
        if (const auto *header = qstyleoption_cast<const QStyleOptionHeader *>(option)) {
            const QStyleOptionHeader fitted
                = fittedHeaderCaption(*header, painter->font(), widget, this);
            QProxyStyle::drawControl(element, &fitted, painter, widget);
            return;
        }
    }
    // As drawItemText reads a caption: a menu of a mirrored window showed "…Game info" and a
    // shortcut "++Ctrl".
    if (element == CE_MenuItem && option->direction == Qt::RightToLeft) {
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
            item && !item->text.isEmpty()) {
            QStyleOptionMenuItem read = *item;
            read.text = menuItemReadInItsDirection(item->text);
            QProxyStyle::drawControl(element, &read, painter, widget);
            return;
        }
    }
    // Qt puts a push button's caption beside its icon by aligning it at the icon's end of the
    // room left to it, an alignment already mirrored for the window, which the painter of a
    // mirrored window mirrors again: "Run in windowed mode" stood at the button's far end, away
    // from its icon. A painter left to right takes the alignment as it is given.
    if (element == CE_PushButtonLabel && option->direction == Qt::RightToLeft) {
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option); button
            && !button->icon.isNull() && !button->text.isEmpty() && !button->text.isRightToLeft()) {
            painter->save();
            painter->setLayoutDirection(Qt::LeftToRight);
            QProxyStyle::drawControl(element, option, painter, widget);
            painter->restore();
            return;
        }
    }
    if (element == CE_ToolBar) {
        if (const auto *bar = qstyleoption_cast<const QStyleOptionToolBar *>(option); bar && widget
            && qobject_cast<const QMainWindow *>(widget->parentWidget())
            && drawnOnWholePixels(*painter)) {
            drawToolBarKept(*bar, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    if (!(option->state & State_HasFocus) || !(option->state & State_KeyboardFocusChange))
        return;
    // A list or a text to read frames itself in the highlight, as a field does.
    if (element == CE_ShapedFrame && qobject_cast<const QAbstractScrollArea *>(widget)) {
        // A logical pixel wide, where the list's content starts behind the style's frame: up to
        // it on every side, on a scaled screen too.
        fillAround(*painter, option->rect, option->rect.adjusted(1, 1, -1, -1),
                   option->palette.color(QPalette::Active, QPalette::Highlight));
        return;
    }
    // A box or round button whose caption is a label beside it, or none, shows the focus only on
    // the box itself: some styles draw no more there than a dotted square a pixel outside it,
    // too small to find. It gets a frame in the highlight around it, as a field has.
    if (element == CE_CheckBox || element == CE_RadioButton) {
        const auto *box = qstyleoption_cast<const QStyleOptionButton *>(option);
        if (!box || !box->text.isEmpty())
            return;
        const QRect indicator = subElementRect(element == CE_CheckBox ? SE_CheckBoxIndicator
                                                                      : SE_RadioButtonIndicator,
                                               option, widget);
        drawFrame(*painter, indicator.adjusted(-2, -2, 2, 2) & option->rect,
                  option->palette.color(QPalette::Active, QPalette::Highlight));
        return;
    }
    if (element != CE_PushButton)
        return;
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (!button || (button->features & QStyleOptionButton::Flat))
        return;
    drawButtonFocusFrame(*painter, *button);
}

void drawButtonFocusFrame(QPainter &painter, const QStyleOptionButton &button)
{
    // A dotted line in the button's text colour, a few pixels inside its edge: it reads on the
    // default button's tint and on a chosen segment's highlight alike.
    const bool chosen = button.state & QStyle::State_On;
    painter.save();
    QPen pen(button.palette.color(chosen ? QPalette::HighlightedText : QPalette::ButtonText));
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Through the middle of the fifth pixel in from each edge. A line on whole logical
    // coordinates runs along the pixels' edges: a screen at 100 % draws it on the pixels right
    // of and below them, a scaled screen across them, nearer the button's left and top edges
    // than its right and bottom ones.
    painter.drawRect(QRectF(button.rect).adjusted(4.5, 4.5, -4.5, -4.5));
    painter.restore();
}

bool FocusFrameStyle::fieldsShowTheirFocus() const
{
    const QStyle *base = baseStyle();
    if (m_fieldsProbed == base)
        return m_fieldsShowFocus;
    // A field drawn with the focus and without it, in the style's own colours.
    QStyleOptionFrame field;
    field.rect = QRect(0, 0, 48, 24);
    field.palette = base->standardPalette();
    field.lineWidth = base->pixelMetric(PM_DefaultFrameWidth, &field);
    field.state = State_Enabled | State_Active | State_Sunken;
    const auto drawn = [&](State focus) {
        QImage image(field.rect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QStyleOptionFrame shown = field;
        shown.state |= focus;
        base->drawPrimitive(PE_PanelLineEdit, &shown, &painter);
        return image;
    };
    m_fieldsShowFocus = drawn(State_HasFocus | State_KeyboardFocusChange) != drawn(State_None);
    m_fieldsProbed = base;
    return m_fieldsShowFocus;
}

bool FocusFrameStyle::toolBarAlikeInactive(const QStyleOptionToolBar &bar,
                                           const QWidget *widget) const
{
    const QStyle *base = baseStyle();
    if (m_toolBarsProbed != base) {
        m_toolBarsAlike.clear();
        m_toolBarsProbed = base;
    }
    const qint64 colours = bar.palette.cacheKey();
    if (const auto known = m_toolBarsAlike.constFind(colours); known != m_toolBarsAlike.cend())
        return *known;
    // A small bar of the same kind, drawn in the window's two states.
    const auto drawn = [&](bool active) {
        QStyleOptionToolBar probe = bar;
        probe.rect = QRect(0, 0, 48, 24);
        probe.state.setFlag(State_Active, active);
        probe.palette.setCurrentColorGroup(active ? QPalette::Active : QPalette::Inactive);
        QImage image(probe.rect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        base->drawControl(CE_ToolBar, &probe, &painter, widget);
        return image;
    };
    const bool alike = drawn(true) == drawn(false);
    m_toolBarsAlike.insert(colours, alike);
    return alike;
}

void FocusFrameStyle::drawToolBarKept(const QStyleOptionToolBar &bar, QPainter *painter,
                                      const QWidget *widget) const
{
    // The bar looks the same at each painting: its size, its place among the bars, its colours
    // and its state decide it. The window's being active is left out where the style draws it
    // alike without: a window is drawn first while it is not active yet.
    State state = bar.state;
    if (toolBarAlikeInactive(bar, widget))
        state &= ~State_Active;
    const QString key = QStringLiteral("mv-toolbar-%1x%2-%3-%4-%5-%6-%7-%8")
                            .arg(bar.rect.width())
                            .arg(bar.rect.height())
                            .arg(bar.palette.cacheKey())
                            .arg(int(state))
                            .arg(int(bar.toolBarArea))
                            .arg(int(bar.positionOfLine) << 8 | int(bar.positionWithinLine))
                            .arg(int(bar.features) << 16 | bar.lineWidth << 8 | bar.midLineWidth)
                            .arg(int(bar.direction));
    QPixmap kept;
    if (!QPixmapCache::find(key, &kept)) {
        kept = QPixmap(bar.rect.size());
        kept.fill(Qt::transparent);
        QPainter drawing(&kept);
        QStyleOptionToolBar atOrigin = bar;
        atOrigin.rect.moveTopLeft(QPoint(0, 0));
        QProxyStyle::drawControl(CE_ToolBar, &atOrigin, &drawing, widget);
        drawing.end();
        QPixmapCache::insert(key, kept);
    }
    painter->drawPixmap(bar.rect.topLeft(), kept);
}

void FocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                    QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // A field whose style draws it alike with the focus and without (Qt's Windows style) shows
    // the focus in a frame of the highlight, as a list does: a field to read, and an empty one,
    // had no caret or selection to show it either.
    if (element == PE_PanelLineEdit && (option->state & State_HasFocus)
        && (option->state & State_KeyboardFocusChange)) {
        const auto *field = qstyleoption_cast<const QStyleOptionFrame *>(option);
        if (field && field->lineWidth > 0 && !fieldsShowTheirFocus())
            fillAround(*painter, option->rect, option->rect.adjusted(1, 1, -1, -1),
                       option->palette.color(QPalette::Active, QPalette::Highlight));
        return;
    }
    if (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton)
        return;
    const QPalette &palette = option->palette;
    if (palette.color(QPalette::Base).lightness() >= 96)
        return;
    // A disabled box is drawn as its disabled caption is. A dark palette gives the disabled
    // texts a dim grey already: made fainter still, the box all but vanished beside its caption.
    const bool enabled = option->state & State_Enabled;
    QColor ink = enabled ? palette.color(QPalette::Text)
                         : palette.color(QPalette::Disabled, QPalette::Text);
    if (enabled)
        ink.setAlpha(170);
    if (element == PE_IndicatorCheckBox) {
        // Opaque, mixed with the box's inside: on a scaled screen the style's own edge under it
        // is thicker on some sides than on others, and would show through unevenly.
        const QColor inside = palette.color(QPalette::Base);
        const qreal share = ink.alphaF();
        ink = QColor::fromRgbF(ink.redF() * share + inside.redF() * (1 - share),
                               ink.greenF() * share + inside.greenF() * (1 - share),
                               ink.blueF() * share + inside.blueF() * (1 - share));
        drawFrame(*painter, option->rect, ink);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(ink, 1));
    painter->setBrush(Qt::NoBrush);
    const QRect box = option->rect.adjusted(0, 0, -1, -1);
    painter->drawEllipse(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
    painter->restore();
}

QIcon FocusFrameStyle::standardIcon(StandardPixmap which, const QStyleOption *option,
                                    const QWidget *widget) const
{
    // The pictures the program draws itself where the platform's style has them at one small
    // size only; every other one is the platform's.
    if (ownStandardPicture(which))
        return ui::standardIcon(this, which);
    return QProxyStyle::standardIcon(which, option, widget);
}

void FocusFrameStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    // A label aligns its text by the text's own direction, the other controls by the window's:
    // in a mirrored window an English label stood at the left among controls standing at the
    // right, and a page scrolled to its start (its right) cut every label's beginning off.
    auto *label = qobject_cast<QLabel *>(widget);
    if (label && label->isRightToLeft() && !(label->alignment() & Qt::AlignAbsolute))
        label->setAlignment(QStyle::visualAlignment(Qt::RightToLeft, label->alignment()));
    // A drop-down list that the style shows as a list, not as a menu, gets Qt's rows in their
    // texts' direction. Qt's own delegate of them is the combo box's, which leaves it alone.
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        const QPointer<QAbstractItemDelegate> rows = combo->itemDelegate();
        if (rows && qstrcmp(rows->metaObject()->className(), "QComboBoxDelegate") == 0) {
            combo->setItemDelegate(new DropDownRowDelegate(combo));
            // The combo box lets go of its own without deleting it.
            if (rows)
                rows->deleteLater();
        }
    }
}

void FocusFrameStyle::drawItemText(QPainter *painter, const QRect &rect, int flags,
                                   const QPalette &palette, bool enabled, const QString &text,
                                   QPalette::ColorRole textRole) const
{
    // Qt reads every caption of a mirrored window from the right, whatever its language: an
    // English one there shows "…Set values to default" and "axes 4". A label reads its text by
    // the text's own direction; so do the other captions. The place stays the window's. A caption
    // that points along the row ("< Back", "Next >") is read as Qt reads it, its arrow mirrored
    // with the row it points along.
    if (painter->layoutDirection() == Qt::RightToLeft && !text.isRightToLeft()
        && !pointsAlongTheRow(text)
        && !(flags & (Qt::TextForceLeftToRight | Qt::TextForceRightToLeft)))
        flags = int(QStyle::visualAlignment(Qt::RightToLeft, Qt::Alignment(flags)))
            | Qt::TextForceLeftToRight;
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
}

void useFocusFrameStyle()
{
    if (!dynamic_cast<FocusFrameStyle *>(QApplication::style()))
        QApplication::setStyle(new FocusFrameStyle);
}

} // namespace ui
