#pragma once

// The three tiles of a drive page that choose how a drive is mounted: not at all, a folder, disk
// images. The tile of the stored kind is drawn in the palette's highlight. Setting the kind from
// code draws it only; a click emits kindChosen.

#include <array>

#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QIcon;
class QPixmap;
class QToolButton;

namespace ui {

// The picture `name` (see picture()) at `side` with a dark red cross over it: the tile of no
// such device, drawn from the picture's own drawing for the screen it is shown on.
QIcon crossedPicture(const QString &name, QSize side);

class MountKindTiles : public QWidget
{
    Q_OBJECT

public:
    // `names` are the object names of the tiles none, folder, images; `drive` (a picture name)
    // stands crossed out on the tile of no drive, `images` on the tile of disk images.
    MountKindTiles(const std::array<QString, 3> &names, const QString &drive, const QString &images,
                   QWidget *parent = nullptr);

    // Draws `kind` (0 to 2) as chosen; any other value chooses no tile.
    void showKind(qint64 kind);
    void setTileTexts(const std::array<QString, 3> &texts);
    QToolButton *tile(int kind) const { return m_tiles.at(static_cast<std::size_t>(kind)); }

signals:
    void kindChosen(int kind);

private:
    std::array<QToolButton *, 3> m_tiles {};
    QButtonGroup *m_group;
};

} // namespace ui
