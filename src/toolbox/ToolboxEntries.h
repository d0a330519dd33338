#pragma once

// The thirteen built-in entries: the Toolbox programs in slots 1 to 5 and the included games in
// slots 6 to 13. None of their programs ships with Morvalinth except our information program
// DB-INFO.BAT (slot 2); the user puts the others into the Toolbox folder, where each entry looks
// for its file.

#include <functional>
#include <vector>

#include <QString>
#include <QStringList>

struct GameSlot;

namespace toolbox {

struct EntryIdentity
{
    qint64 slot = 0;
    QString title; // empty: the text of `titleText`
    QString (*titleText)() = nullptr;
    qint64 genre = 0;
    bool setsDeveloper = false;
    QString developer;
    bool setsPublisher = false;
    QString publisher;
    QString year;
    std::vector<QString (*)()> description; // a null entry is an empty line
    QString dosFolder; // the slot's Gamefolder
    QString program; // the slot's GameExefile
    // Where the entry lives in the Toolbox folder: empty for its top level.
    QString hostFolder;
    QString profileName;
    qint64 mountLevel = 0;
};

// The identities, slots 1 to 13 in slot order.
const std::vector<EntryIdentity> &entryIdentities();
const EntryIdentity *entryIdentity(qint64 slot);

// Whether an entry titled `title` runs one program of its own that the user cannot swap: the
// ASCII table, our information program (under either name) and the included game whose program
// is a lone ".com" file. Whole titles, any letter case.
bool hasFixedProgram(const QString &title);

// The programs of an entry's folder that its program popup offers: for an entry titled `title`
// that runs a fixed program, that one file alone (when the folder holds it); for any other entry
// every program of `programs`.
QStringList offeredPrograms(const QStringList &programs, const QString &title);

// The file (or, for an entry without a program, the folder) that must be in the Toolbox folder
// for the entry to run, relative to it: "Airlift/AIRLIFT.EXE", "DB-INFO.BAT", "S3DRVRS".
QString expectedFile(qint64 slot);

// The Toolbox programs (slots 1 to 5): their identities, keyboard layout, Toolbox drive and the
// drive C label; and, when no Toolbox list existed at this start (App.TbExistedBefore false),
// their built-in DOSBox settings. An empty App.MountToolboxasdrive becomes "T:". Returns the
// slots changed.
QList<qint64> setToolboxPrograms();
// The same for the included games (slots 6 to 13), with their per-game adjustments.
QList<qint64> setIncludedGames();

// The built-in DOSBox settings every entry starts from; the values named as such come from the
// standard profile `standard`. `vv` is the emulator version, `toolboxDrive` "T:" or "Y:".
void applyBuiltInSettings(GameSlot &game, const GameSlot &standard, qint64 vv,
                          const QString &toolboxDrive);

// Points the thirteen entries at their folders in the Toolbox copy (App.PathToToolbox[1], looked
// up again first), with their profile names and drive C mount data; then gives slots 1 to 13
// their captures folders below App.PathToConfigurations and drive C from the mount point, and
// runs `repairMappers` (the key-mapper repair of the built-in entries) once. Without a copy the
// entries keep an empty game folder: nothing ever mounts the host's root.
QList<qint64> setToolboxEntryPaths(const std::function<void()> &repairMappers = {});

} // namespace toolbox
