#pragma once

// One picture tile of a row of choices (a machine family, a magnification): a frame filled in the
// palette's highlight while the tile is marked, the picture, and the tile's key as its caption and
// tooltip. A disabled tile draws its disabled picture crossed out and takes no clicks. Setting
// the key or the mark from code only draws; a click, or Space while the tile has the focus,
// emits clicked(). A tile is a button to the keyboard and to a screen reader: it takes the focus,
// the arrow keys move to the tile beside it (a strip of tiles scrolls on at its ends), and its
// key is its accessible name; the marked tile is checked.

#include <QAbstractButton>

namespace ui {

class MachineTile : public QAbstractButton
{
    Q_OBJECT

public:
    explicit MachineTile(const QString &objectName, QWidget *parent = nullptr);

    // The key is the tooltip and the caption. `picture` and `disabledPicture` are picture names
    // (ui::picture); an empty picture draws none.
    void setKey(const QString &key, const QString &picture, const QString &disabledPicture = {});
    QString key() const { return toolTip(); }
    // A marked tile is filled in the highlight and draws its caption in the highlight's text
    // colour; the others draw theirs in the appearance's text colour.
    void setMarked(bool marked);
    bool isMarkedForTesting() const { return m_marked; }

    // Makes the tile as wide as the widest of `captions` needs (at least its picture), so that a
    // row of tiles, whose keys change as it scrolls, keeps one width for every tile. The tile's
    // least width is what its own caption needs, so that a strip short of room for every tile
    // at that one width may give each tile its own (ui::TileStrip::setOwnTileWidths).
    void fitCaptions(const QStringList &captions);
    // The size the caption is drawn at: a caption wider than the tile is made smaller.
    int captionPointSize() const;
    // Where the caption is drawn, and the cross of a disabled tile, which stays clear of it.
    QRect captionRect() const;
    QRect crossRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void nextCheckState() override;

private:
    QPointF captionOrigin() const;
    // The width a tile needs for `caption` at its full size beside the margins (at least the
    // picture's).
    int captionWidth(const QString &caption) const;

    QString m_picture;
    int m_width;
    QString m_disabledPicture;
    bool m_marked = false;
};

} // namespace ui
