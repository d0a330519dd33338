#pragma once

// The kinds of file and item the program takes by drag and drop, offers in file dialogs, recognises
// when it is handed a document, and claims as its own. A file belongs to a type by its extension,
// whatever the letter case; folders and volumes are types of their own.

#include <optional>

#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

namespace core {

// In declaration order. Where several types share an extension, the first in this order is the one
// a file is reported as.
enum class FileTypeId {
    Configfile,
    Langfile,
    Pcexe,
    Gameslist,
    Text,
    DOSBoxDiskImages,
    DOSBoxCDROMImage,
    DOSBoxFloppyImage,
    mvprefs,
    MacFolder,
    MacDisk,
    Mapperfile,
    ToolbGameslist,
    ToolbAppsList,
    Mv_DosbSettingsText,
    Gameslist_x86,
    Gameslist_x64,
};

} // namespace core

struct FileType
{
    core::FileTypeId id;
    // The display name in the user's language, fetched on every use.
    QString (*nameText)();
    // Lower case, each with its leading dot, no repeats. Empty for folders and volumes.
    QStringList Extensions;
    QString MacType;
    QString MacCreator;
    QString MIMEType;
    // True: another party's type that the program only uses; false: the program's own documents.
    bool Imported = true;
    QString ConformsTo;
    QString UTI;

    QString Name() const { return nameText(); }
};

namespace core {

// Every type in declaration order, built once.
const QList<FileType> &allFileTypes();
const FileType &fileType(FileTypeId id);

const FileType &Configfile();
const FileType &Langfile();
const FileType &Pcexe();
const FileType &Gameslist();
const FileType &Text();
const FileType &DOSBoxDiskImages();
const FileType &DOSBoxCDROMImage();
const FileType &DOSBoxFloppyImage();
const FileType &mvprefs();
const FileType &MacFolder();
const FileType &MacDisk();
const FileType &Mapperfile();
const FileType &ToolbGameslist();
const FileType &ToolbAppsList();
const FileType &Mv_DosbSettingsText();
const FileType &Gameslist_x86();
const FileType &Gameslist_x64();

// An extension as the table keeps it: trimmed, lower case, with its leading dot; empty when nothing
// is left.
QString normalisedExtension(QStringView extension);

// The extension of a file name as used for matching: from its last dot, lower case. A name without
// a dot, ending in one, or starting with its only dot (a hidden file) has none.
QString extensionOf(const QString &fileName);

// Every type an item belongs to, in declaration order. A folder is a MacFolder, the root of a
// mounted volume a MacDisk; a file (or a path that does not exist) goes by its extension.
QList<FileTypeId> matchingFileTypes(const QFileInfo &item);
// The one type the item is reported as: the first of matchingFileTypes().
std::optional<FileTypeId> reportedFileType(const QFileInfo &item);
bool isOfAnyFileType(const QFileInfo &item, const QList<FileTypeId> &ids);
// Whether the item, which is there, can be opened as a document: this account may read it, and it
// is a file or a folder, not a pipe, a device or a socket, whatever its name says.
bool isReadableFileOrFolder(const QFileInfo &item);

// The types the main window and its drop well accept, in the order they are registered.
QList<FileTypeId> mainWindowDropTypes();

// A file-dialog filter for one type: its display name and its extensions.
QString fileTypeNameFilter(FileTypeId id);

} // namespace core
