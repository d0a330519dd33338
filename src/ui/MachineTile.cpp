#include "ui/MachineTile.h"

#include <QAccessible>
#include <QPainter>
#include <QSignalBlocker>

#include "ui/FrameLines.h"
#include "ui/Pictures.h"
#include "ui/TileKeys.h"

namespace ui {

namespace {
constexpr int kWidth = 92;
constexpr int kHeight = 64;
constexpr int kPictureWidth = 32;
constexpr int kCaptionPoints = 12;
// Room on either side of a caption in a tile fitted to its captions.
constexpr int kCaptionMargin = 8;
constexpr int kCrossPen = 4;

QFont captionFont(const QWidget *tile)
{
    QFont font = tile->font();
    font.setPointSize(kCaptionPoints);
    return font;
}
} // namespace

MachineTile::MachineTile(const QString &objectName, QWidget *parent)
    : QAbstractButton(parent)
    , m_width(kWidth)
{
    setObjectName(objectName);
    setFocusPolicy(Qt::StrongFocus);
    // A screen reader tells the chosen tile by its checked state; the page alone decides it
    // (setMarked), so a click does not toggle it.
    setCheckable(true);
    moveAmongTilesWithArrows(this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void MachineTile::setKey(const QString &key, const QString &picture, const QString &disabledPicture)
{
    // A scrolled strip gives its tiles other keys: a reader is told the tile's new name (its
    // caption) and description (its tool tip), which Qt 6.4 tells it of neither, but not of the
    // same ones again.
    const bool newKey = key != toolTip();
    if (newKey) {
        setToolTip(key);
        // The least width follows the caption.
        updateGeometry();
    }
    setText(key);
    m_picture = picture;
    m_disabledPicture = disabledPicture.isEmpty() ? picture : disabledPicture;
    update();
    if (newKey) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
        QAccessibleEvent described(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
}

void MachineTile::setMarked(bool marked)
{
    m_marked = marked;
    {
        const QSignalBlocker quiet(this);
        setChecked(marked);
    }
    update();
}

void MachineTile::nextCheckState() { }

int MachineTile::captionWidth(const QString &caption) const
{
    const QFontMetrics metrics(captionFont(this));
    return std::max(kPictureWidth, metrics.horizontalAdvance(caption)) + 2 * kCaptionMargin;
}

void MachineTile::fitCaptions(const QStringList &captions)
{
    int width = captionWidth({});
    for (const QString &caption : captions)
        width = std::max(width, captionWidth(caption));
    m_width = width;
    updateGeometry();
}

int MachineTile::captionPointSize() const
{
    QFont font = captionFont(this);
    while (QFontMetrics(font).horizontalAdvance(toolTip()) > width() - 4 && font.pointSize() > 6)
        font.setPointSize(font.pointSize() - 1);
    return font.pointSize();
}

QPointF MachineTile::captionOrigin() const
{
    QFont font = captionFont(this);
    font.setPointSize(captionPointSize());
    const int advance = QFontMetrics(font).horizontalAdvance(toolTip());
    return {std::min(width() / 2.0 - 16, (width() - advance) / 2.0), height() - 12.0};
}

QRect MachineTile::captionRect() const
{
    QFont font = captionFont(this);
    font.setPointSize(captionPointSize());
    const QFontMetrics metrics(font);
    const QPointF origin = captionOrigin();
    return QRect(int(origin.x()), int(origin.y()) - metrics.ascent(),
                 metrics.horizontalAdvance(toolTip()), metrics.height());
}

QRect MachineTile::crossRect() const
{
    // A square over the picture, ending a little above the caption's top.
    const int bottom = captionRect().top() - 2;
    const int side = std::max(8, bottom - 2);
    return QRect((width() - side) / 2, bottom - side, side, side);
}

QSize MachineTile::sizeHint() const
{
    return {m_width, kHeight};
}

QSize MachineTile::minimumSizeHint() const
{
    // Its own caption whole, however wide the captions it was fitted to.
    return {std::min(m_width, captionWidth(toolTip())), kHeight};
}

void MachineTile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const bool dark = darkAppearance(palette());
    const int w = width();
    QColor fill = dark ? QColor(0x33, 0x33, 0x33) : QColor(0xCC, 0xCC, 0xCC);
    if (m_marked)
        fill = palette().color(QPalette::Active, QPalette::Highlight);
    // The edge on the screen's pixels, as thick on every side wherever the tile lies on a screen
    // scaled to 125 % or 150 %.
    p.fillRect(rect(), fill);
    ui::drawFrame(p, rect(), dark ? Qt::white : Qt::black);

    const QPointF at(w / 2.0 - 16, 6);
    const bool disabled = !isEnabled();
    if (!m_picture.isEmpty())
        p.drawPixmap(at,
                     ui::picture(disabled ? m_disabledPicture : m_picture, devicePixelRatioF()));
    if (disabled) {
        // The cross stays above the caption, which still names what cannot be chosen.
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(dark ? QColor(0xFF, 0x99, 0x66) : QColor(0xCC, 0x00, 0x00), kCrossPen,
                      Qt::SolidLine, Qt::RoundCap));
        const QRectF cross
            = QRectF(crossRect())
                  .adjusted(kCrossPen / 2.0, kCrossPen / 2.0, -kCrossPen / 2.0, -kCrossPen / 2.0);
        p.drawLine(cross.topLeft(), cross.bottomRight());
        p.drawLine(cross.topRight(), cross.bottomLeft());
        p.restore();
    }
    // The caption starts under the picture; a longer one is made smaller and centred.
    QFont font = captionFont(this);
    font.setPointSize(captionPointSize());
    p.setFont(font);
    // The marked tile's caption in the colour the palette pairs with its highlight, as every
    // other chosen tile, segment and row of the program draws it.
    if (m_marked)
        p.setPen(palette().color(QPalette::Active, QPalette::HighlightedText));
    else
        p.setPen(dark ? Qt::white : Qt::black);
    // In the caption's own direction, also in a mirrored window.
    p.setLayoutDirection(toolTip().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    p.drawText(captionOrigin(), toolTip());
    // The focus is a frame inside the border, in a colour that stands out of the tile's fill.
    if (hasFocus()) {
        const QColor ink = m_marked ? palette().color(QPalette::Active, QPalette::HighlightedText)
                                    : palette().color(QPalette::Active, QPalette::Highlight);
        ui::drawFrame(p, rect(), ink, 2, 2);
    }
}

} // namespace ui
