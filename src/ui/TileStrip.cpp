#include "ui/TileStrip.h"

#include <algorithm>

#include <QScrollBar>
#include <QStyle>

namespace ui {

TileStrip::TileStrip(const QString &objectName, const QString &barName, QWidget *parent)
    : QWidget(parent)
    , m_bar(new QScrollBar(Qt::Horizontal, this))
{
    setObjectName(objectName);
    m_bar->setObjectName(barName);
    m_bar->hide();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TileStrip::addTile(QWidget *tile)
{
    tile->setParent(this);
    m_tiles << tile;
    layOut();
}

void TileStrip::setItemCount(int items)
{
    items = std::clamp(items, 0, int(m_tiles.size()));
    // The room asked for follows the items, even where the tiles shown stay as many.
    if (items != m_items) {
        m_items = items;
        updateGeometry();
    }
    layOut();
}

void TileStrip::setLeastTiles(int least, int wanted)
{
    m_least = std::max(1, least);
    m_wanted = std::max(m_least, wanted);
    updateGeometry();
    layOut();
}

void TileStrip::setTilesFill(bool fill)
{
    m_fill = fill;
    layOut();
}

void TileStrip::setOwnTileWidths(bool own)
{
    m_ownWidths = own;
    layOut();
}

int TileStrip::itemOfTile(int tile, int position) const
{
    const int shown = std::clamp(m_shown, 0, m_items);
    position = std::clamp(position, 0, m_items - shown);
    if (tile < 0 || tile >= m_items)
        return -1;
    if (tile < shown)
        return position + tile;
    const int outOfSight = tile - shown;
    return outOfSight < position ? outOfSight : outOfSight + shown;
}

int TileStrip::ownWidths(bool least) const
{
    int width = 0;
    for (int i = 0; i < m_items; ++i) {
        const QWidget *tile = m_tiles.at(i);
        width += least ? tile->minimumSizeHint().width() : tile->sizeHint().width();
    }
    return width;
}

int TileStrip::tileWidth() const
{
    int width = 1;
    for (const QWidget *tile : m_tiles)
        width = std::max(width, tile->sizeHint().width());
    return width;
}

int TileStrip::leastTileWidth() const
{
    int width = 1;
    for (const QWidget *tile : m_tiles)
        width = std::max(width, tile->minimumSizeHint().width());
    return std::min(width, tileWidth());
}

int TileStrip::tileHeight() const
{
    int height = 0;
    for (const QWidget *tile : m_tiles)
        height = std::max({height, tile->sizeHint().height(), tile->minimumSizeHint().height()});
    return height;
}

int TileStrip::fittingTiles(int width) const
{
    int fit = width / tileWidth();
    // Tiles narrower than they ask for, down to the least they can be, rather than one hidden.
    if (fit < m_items
        && (width >= m_items * leastTileWidth() || (m_ownWidths && width >= ownWidths(true))))
        fit = m_items;
    return std::clamp(fit, std::min(m_least, m_items), m_items);
}

QSize TileStrip::sizeHint() const
{
    const int tiles = std::min(m_wanted, m_items);
    const int width = std::max(1, tiles) * tileWidth();
    // As high as it needs at the width it has (with its scroll bar where that hides tiles): a
    // layout that does not ask for the height at a width gives it that height.
    return {width, heightForWidth(testAttribute(Qt::WA_Resized) ? this->width() : width)};
}

QSize TileStrip::minimumSizeHint() const
{
    // The scroll bar's height comes with the width that needs it (heightForWidth).
    const int tiles = std::min(m_least, m_items);
    return {std::max(1, tiles) * tileWidth(), tileHeight()};
}

int TileStrip::heightForWidth(int width) const
{
    const bool scrolls = fittingTiles(width) < m_items;
    return tileHeight() + (scrolls ? m_bar->sizeHint().height() : 0);
}

void TileStrip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void TileStrip::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        layOut();
}

void TileStrip::layOut()
{
    // A strip not yet given its place shows the tiles it asks room for.
    const int shown
        = testAttribute(Qt::WA_Resized) ? fittingTiles(width()) : std::min(m_wanted, m_items);
    // Tiles that do not all fit at their own width narrow to share the strip.
    const int each = shown * tileWidth() > width() && shown > 0 && testAttribute(Qt::WA_Resized)
        ? std::max(leastTileWidth(), width() / shown)
        : tileWidth();
    // Every item shown, but not every tile as wide as the widest: each keeps its own width.
    const bool ownShares = m_ownWidths && testAttribute(Qt::WA_Resized) && shown == m_items
        && shown > 0 && shown * tileWidth() > width();
    const int height = tileHeight();
    int x = 0;
    for (int i = 0; i < int(m_tiles.size()); ++i) {
        QWidget *tile = m_tiles.at(i);
        if (i >= shown) {
            tile->hide();
            continue;
        }
        // Tiles that share the width take what is left over from the first on.
        int tileWidth = each;
        if (m_fill && shown > 0)
            tileWidth = width() / shown + (i < width() % shown ? 1 : 0);
        if (ownShares) {
            // From the tiles' own widths where they fit, else from their least.
            const bool least = ownWidths(false) > width();
            const int spare = std::max(0, width() - ownWidths(least));
            const int own = least ? tile->minimumSizeHint().width() : tile->sizeHint().width();
            tileWidth = own + spare / shown + (i < spare % shown ? 1 : 0);
        }
        // From the end a line starts at: a mirrored window reads its first item at the right,
        // where its scroll bar starts too.
        tile->setGeometry(
            QStyle::visualRect(layoutDirection(), rect(), QRect(x, 0, tileWidth, height)));
        tile->show();
        x += tileWidth;
    }
    const bool scrolls = shown < m_items;
    m_bar->setGeometry(
        QStyle::visualRect(layoutDirection(), rect(),
                           QRect(0, height, m_fill ? width() : x, m_bar->sizeHint().height())));
    m_bar->setVisible(scrolls);
    if (shown != m_shown) {
        m_shown = shown;
        // Tab takes the tiles in a row wherever the window's order put the first: a tile that
        // was hidden while the order was made would else stay behind the window's last control.
        for (int i = 1; i < int(m_tiles.size()); ++i)
            QWidget::setTabOrder(m_tiles.at(i - 1), m_tiles.at(i));
        updateGeometry();
        Q_EMIT shownChanged(shown);
    }
}

} // namespace ui
