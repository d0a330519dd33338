#pragma once

// Where an item handed to the program goes: a DOS program or batch file to its question, a disk
// image or folder to its mount, a configuration or language file to be shown as text, one of the
// program's own list files to a fresh reading of the fixed list it stands for. Decided by the
// item's reported type and its name, in one table, without touching anything.

#include <QFileInfo>
#include <QString>

namespace documents {

enum class DocumentRoute {
    Nothing, // vanished, unreadable, or of no type the program takes: ignored without a word
    Refused, // an office-suite document or an application: `message` says so
    ProgramQuestion, // ".exe" or ".com": run once or add
    BatchQuestion, // ".bat": read, execute or add
    TextQuestion, // a DOSBox configuration or language file: shown as text after a question
    Image, // a floppy, hard-disk or CD-ROM image: `imageKind`
    Folder, // a folder or a volume
    ReadGamesList, // the user's games list is read again from its fixed file
    ReadToolboxPrograms, // the Toolbox programs list
    ReadIncludedGames, // the included-games list
    ReadBothToolboxLists, // the Toolbox programs and then the included games
};

// The kinds of image the runs know, as the mount dialog's kind row counts them.
enum ImageKind { FloppyImage = 0, HardDiskImage = 1, CdImage = 2 };

struct RouteDecision
{
    DocumentRoute route = DocumentRoute::Nothing;
    int imageKind = FloppyImage;
    QString message;
};

RouteDecision routeDocument(const QFileInfo &item);

// The kind of an image file: images with the endings that are tested by size (".img", ".dmg",
// ".vhd", ".jrc", ".vfd", any letter case) are floppies up to 2,949,120 bytes and hard disks above;
// others keep the kind their type gives.
int imageKindOf(const QString &fileName, qint64 bytes, int typeKind);

} // namespace documents
