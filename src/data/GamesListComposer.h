#pragma once

// Composes the user's games list as it is written: line 1 the revision, line 2 the count, then one
// record per game that is not deleted (RecordComposer.h). A big list is composed on several
// threads at once and handed to the disk a block at a time while the next blocks are composed
// (BlockWriter.h), so that it is never held twice over.

#include <QByteArray>

class QIODevice;
namespace core {
class SaveFile;
}

namespace data {

// The whole list as it would be written now. Flags slots 1 to App.NumberOfGames with an empty
// title as deleted, as saving does. A game with a line longer than the readers take stops the
// composing there; its slot is put in `refusedSlot` (left alone otherwise).
QByteArray composeGamesList(qint64 *recordsWritten = nullptr, qint64 *refusedSlot = nullptr);
// The same list written to `device` as it is composed, a block at a time, as saving does. False
// when the device did not take every byte or a game was refused.
bool writeGamesListTo(QIODevice &device, qint64 *recordsWritten = nullptr,
                      qint64 *refusedSlot = nullptr);
bool writeGamesListTo(core::SaveFile &file, qint64 *recordsWritten = nullptr,
                      qint64 *refusedSlot = nullptr);

} // namespace data
