/*
 * Fills the caller's array with six new tiles owned by `owner`, pairing caption, picture and
 * enabled state by index, and returns their row without a parent, for the caller to place.
 */
#include "ui/MachineTileRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>

#include "settings/display/MachineChoices.h"
#include "ui/MachineTile.h"
#include "ui/WhyOffLine.h"

namespace ui {

QHBoxLayout *makeMachineTileRow(QWidget *owner, qint64 vv, std::array<MachineTile *, 6> &tiles,
                                QLabel *note, const std::function<void(int)> &chosen)
{
    // In the order of the machines below: index 0 pairs with hercules4, 5 with vga4.
    static const QStringList pictures
        = {QStringLiteral("hercules4"), QStringLiteral("tandy4"), QStringLiteral("pcjr4"),
           QStringLiteral("cga4"),      QStringLiteral("ega4"),   QStringLiteral("vga4")};
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    const auto machines = settings::machineTiles(vv);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        tiles[i] = new MachineTile(QStringLiteral("CanvasMachine") + QString::number(i), owner);
        // Only tile 4 has a picture for its disabled state; an empty name makes setKey reuse the
        // ordinary one.
        tiles[i]->setKey(machines[i].caption, pictures.at(int(i)),
                         i == 4 ? QStringLiteral("egaDisabled") : QString());
        tiles[i]->setEnabled(machines[i].enabled);
        row->addWidget(tiles[i]);
        // Copies of `chosen` and `i`, since clicks come after this call has returned.
        QObject::connect(tiles[i], &MachineTile::clicked, owner, [chosen, i] { chosen(int(i)); });
    }
    row->addStretch(1);
    note->setObjectName(QStringLiteral("MachineNoteLabel"));
    note->setWordWrap(true);
    markAsWhyOff(note);
    note->setVisible(!settings::machineTilesNote(machines).isEmpty());
    return row;
}

} // namespace ui
