#include "ui/MountKindTiles.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyle>
#include <QToolButton>

#include "ui/Pictures.h"
#include "ui/TileKeys.h"

namespace ui {

MountKindTiles::MountKindTiles(const std::array<QString, 3> &names, const QString &drive,
                               const QString &images, QWidget *parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (int kind = 0; kind < 3; ++kind) {
        auto *tile = new QToolButton(this);
        tile->setObjectName(names.at(static_cast<std::size_t>(kind)));
        tile->setCheckable(true);
        // Tab reaches the chosen tile, the arrow keys the others.
        tile->setFocusPolicy(Qt::StrongFocus);
        tile->setAutoRaise(false);
        tile->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tile->setIconSize(QSize(32, 32));
        if (kind == 0)
            tile->setIcon(crossedPicture(drive, tile->iconSize()));
        else if (kind == 1)
            tile->setIcon(standardIcon(style(), QStyle::SP_DirIcon));
        else
            tile->setIcon(pictureIcon(images));
        tile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The chosen tile takes the palette's highlight, so it follows a dark appearance too.
        tile->setStyleSheet(QStringLiteral(
            "QToolButton:checked { background: palette(highlight); color: "
            "palette(highlighted-text);"
            " border: 1px solid palette(dark); border-radius: 4px; padding: 4px; }"
            "QToolButton { border: 1px solid palette(mid); border-radius: 4px; padding: 4px; }"
            // The focus: a wider edge, in the highlight or, on the chosen tile, the text colour.
            "QToolButton:focus { border: 2px solid palette(highlight); padding: 3px; }"
            "QToolButton:checked:focus { border: 2px solid palette(text); padding: 3px; }"));
        m_group->addButton(tile, kind);
        moveAmongTilesWithArrows(tile);
        m_tiles[static_cast<std::size_t>(kind)] = tile;
        row->addWidget(tile);
    }
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::idClicked, this, &MountKindTiles::kindChosen);
}

void MountKindTiles::showKind(qint64 kind)
{
    // An exclusive group cannot show no button checked; it is switched off for that moment.
    m_group->setExclusive(false);
    for (int k = 0; k < 3; ++k)
        m_tiles[static_cast<std::size_t>(k)]->setChecked(k == kind);
    m_group->setExclusive(true);
    giveTabToChosen(QList<QToolButton *>(m_tiles.begin(), m_tiles.end()),
                    kind >= 0 && kind < 3 ? int(kind) : -1);
}

QIcon crossedPicture(const QString &name, QSize side)
{
    const QIcon device = pictureIcon(name);
    // Drawn anew for the pixels it takes on each screen, from the picture's own drawing for them:
    // one drawing for 200 % alone would show brought down on a screen at 100 %.
    return drawnIcon(side, [device, side](QPainter &painter, QIcon::Mode) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF whole(QPointF(0, 0), QSizeF(side));
        const QPixmap drawn
            = device.pixmap(painter.deviceTransform().mapRect(whole).size().toSize(), 1.0);
        painter.drawPixmap(whole, drawn, QRectF(drawn.rect()));
        // The device with a dark red cross: no device.
        painter.setPen(
            QPen(QColor(0x99, 0x00, 0x00), side.width() / 9.0, Qt::SolidLine, Qt::RoundCap));
        const QRectF cross = whole.adjusted(side.width() * 0.15, side.height() * 0.15,
                                            -side.width() * 0.15, -side.height() * 0.15);
        painter.drawLine(cross.topLeft(), cross.bottomRight());
        painter.drawLine(cross.topRight(), cross.bottomLeft());
    });
}

void MountKindTiles::setTileTexts(const std::array<QString, 3> &texts)
{
    for (std::size_t k = 0; k < 3; ++k)
        m_tiles[k]->setText(texts[k]);
}

} // namespace ui
