#pragma once

// A strip of tiles over its scroll bar, as the display, mixer and network pages show their
// choices: as many tiles stand side by side as the strip's width has room for, each showing one
// of the page's items; the scroll bar moves them through the rest and shows only while some item
// is out of sight. Tiles that may be narrower than they ask for (their least size) narrow when
// that brings every item into sight. The strip is as wide as the row it stands in lets it, and
// asks for no more than its least number of tiles, so that it never widens its page.
//
// The page owns what a tile shows: it fills tile i with the item the scroll position puts there,
// whenever the scroll bar moves or the number of tiles shown changes (shownChanged).

#include <QList>
#include <QWidget>

class QScrollBar;

namespace ui {

class TileStrip : public QWidget
{
    Q_OBJECT

public:
    // `barName` is the object name of the scroll bar.
    explicit TileStrip(const QString &objectName, const QString &barName,
                       QWidget *parent = nullptr);

    // Adds the next tile; the strip shows its tiles from the first on, from the end a line of
    // its window starts at (the right in a mirrored window).
    void addTile(QWidget *tile);
    QWidget *tile(int index) const { return m_tiles.value(index); }
    // The number of items the page has now (at most the number of tiles), and whether the tiles
    // widen to share the strip's width (else they keep their own width, from the start).
    void setItemCount(int items);
    // The fewest tiles shown however narrow the strip is, and the tiles it asks room for.
    void setLeastTiles(int least, int wanted = 0);
    void setTilesFill(bool fill);
    // The page fills every tile with the item itemOfTile() gives, shown or not, so that every
    // item's caption is on one of the first tiles: all items then show where their tiles' own
    // widths fit (or their least), each tile widened by a share of what is left, rather than
    // every tile as wide as the widest.
    void setOwnTileWidths(bool own);
    // The item tile `tile` holds at scroll position `position`: the shown tiles the items from
    // the position on, the others the items out of sight in their order; -1 past the items.
    int itemOfTile(int tile, int position) const;

    int itemCountForTesting() const { return m_items; }
    // The tiles shown at the strip's width.
    int shownTiles() const { return m_shown; }
    QScrollBar *scrollBar() const { return m_bar; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

Q_SIGNALS:
    // The number of tiles shown changed: the page sets the scroll bar's range and fills them.
    void shownChanged(int tiles);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int tileWidth() const;
    int leastTileWidth() const;
    int tileHeight() const;
    int fittingTiles(int width) const;
    int ownWidths(bool least) const;
    void layOut();

    QList<QWidget *> m_tiles;
    QScrollBar *m_bar;
    int m_items = 0;
    int m_least = 1;
    int m_wanted = 1;
    int m_shown = 0;
    bool m_fill = false;
    bool m_ownWidths = false;
};

} // namespace ui
