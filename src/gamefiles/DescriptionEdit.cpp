/*
 * Turns a game's fixed array of description lines into a list of editable rows and back, passing
 * each line through core::toSingleLine in both directions.
 */
#include "gamefiles/DescriptionEdit.h"

#include "core/GameSlot.h"
#include "core/TextCleanup.h"

namespace gamefiles {

QStringList descriptionRows(const GameSlot &game)
{
    QStringList rows;
    for (const SlotText &line : game.GameDescription) {
        if (!line.isEmpty())
            rows << core::toSingleLine(line.toString());
    }
    return rows;
}

void storeDescriptionRows(GameSlot &game, const QStringList &rows)
{
    game.GameDescription.fill(QString());
    const qsizetype count = std::min<qsizetype>(rows.size(), kMaxDescriptionRows);
    for (qsizetype i = 0; i < count; ++i)
        game.GameDescription[std::size_t(i)] = core::toSingleLine(rows.at(i));
    // Three rows give 2; one row and no rows both give 0.
    game.GameDescrCount = count > 0 ? count - 1 : 0;
}

} // namespace gamefiles
