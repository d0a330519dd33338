#include "ui/TileButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "ui/FocusFrameStyle.h"
#include "ui/TextWidths.h"
#include "ui/TileKeys.h"

namespace ui {

namespace {

constexpr int kMargin = 6;
constexpr int kSpacing = 2;
// The smallest a one-line caption is drawn, as a share of the tile's font.
constexpr double kLeastCaptionScale = 0.85;

QFont scaledFont(QFont font, double scale)
{
    font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

// The width a tile needs for a one-line caption in `font`.
int captionRoom(const QFont &font, const QString &text)
{
    return textWidth(font, text) + 1 + 2 * kMargin;
}

} // namespace

TileButton::TileButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    setCheckable(true);
    moveAmongTilesWithArrows(this);
    // The chosen tile takes the palette's highlight, so it follows a dark appearance too.
    setStyleSheet(QStringLiteral("QPushButton:checked { background: palette(highlight); color: "
                                 "palette(highlighted-text); }"));
}

void TileButton::setSingleLineCaption(bool single)
{
    m_singleLine = single;
    updateGeometry();
}

QSize TileButton::sizeHint() const
{
    // The caption may take two lines, so a tile is as wide as its longest word; every tile of a
    // row is as high as one with a picture and two lines, also the one without ("None").
    const QFontMetrics metrics = fontMetrics();
    int widestWord = 0;
    if (m_singleLine) {
        widestWord = textWidth(font(), text());
    } else {
        for (const QString &word : text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widestWord = std::max(widestWord, textWidth(font(), word));
    }
    const QSize picture = iconSize();
    // Advances are rounded: a pixel more keeps a caption that fits exactly from wrapping.
    const int width = std::max(picture.width(), widestWord + 1) + 2 * kMargin;
    const int height
        = picture.height() + kSpacing + captionLines() * metrics.height() + 2 * kMargin;
    return {width, height};
}

QSize TileButton::minimumSizeHint() const
{
    QSize size = sizeHint();
    if (m_singleLine)
        size.setWidth(std::max(iconSize().width() + 2 * kMargin,
                               captionRoom(scaledFont(font(), kLeastCaptionScale), text())));
    return size;
}

QFont TileButton::captionFont() const
{
    if (!m_singleLine || width() >= captionRoom(font(), text()))
        return font();
    // The largest size between the least and the font's own at which the caption fits.
    double scale = 1.0;
    while (scale > kLeastCaptionScale && captionRoom(scaledFont(font(), scale), text()) > width())
        scale -= 0.05;
    return scaledFont(font(), std::max(scale, kLeastCaptionScale));
}

void TileButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The frame and the chosen state as the style draws a button; picture and caption our own.
    option.text.clear();
    option.icon = QIcon();
    // The chosen tile as a pressed one, filled with the highlight its style sheet gives it. A
    // style may draw a chosen button in a pattern of its light colour over the button's own (Qt's
    // Windows style), and the caption, in the highlight's text colour, was lost among the dots.
    if (isChecked())
        option.state |= QStyle::State_Sunken;
    p.drawControl(QStyle::CE_PushButton, option);
    // The style sheet that fills the chosen tile draws it with no focus at all; the other tiles
    // get their frame from the program's style.
    if (isChecked() && (option.state & QStyle::State_HasFocus)
        && (option.state & QStyle::State_KeyboardFocusChange))
        drawButtonFocusFrame(p, option);

    const QRect inner = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const QSize picture = iconSize();
    p.setFont(captionFont());
    const QFontMetrics metrics = p.fontMetrics();
    const QRect caption(inner.left(), 0, inner.width(), captionLines() * metrics.height());
    // A caption kept on one line never wraps onto a second it has no room for.
    const int wrap = m_singleLine ? 0 : Qt::TextWordWrap;
    const QRect needed = metrics.boundingRect(caption, Qt::AlignHCenter | wrap, text());
    const int height = picture.height() + kSpacing + needed.height();
    int top = inner.top() + std::max(0, (inner.height() - height) / 2);
    if (!icon().isNull()) {
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        const QPixmap pixmap = icon().pixmap(picture, devicePixelRatio(), mode);
        p.drawPixmap(inner.left() + (inner.width() - picture.width()) / 2, top, pixmap);
    }
    top += picture.height() + kSpacing;
    p.drawItemText(QRect(inner.left(), top, inner.width(), needed.height()),
                   Qt::AlignHCenter | Qt::AlignTop | wrap, option.palette, isEnabled(), text(),
                   isChecked() ? QPalette::HighlightedText : QPalette::ButtonText);
}

} // namespace ui
