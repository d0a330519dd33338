#pragma once

// What the Toolbox About sheet and the document windows show, composed here so that it can be
// tested without a window.

#include <QString>
#include <QStringList>

namespace toolbox {

// The description: the sections of the Toolbox, then one line per built-in entry with its title,
// the file it expects in the Toolbox folder and whether that file is there.
QString aboutText();

// The drive letter the sheet opens with: "T:" or "Y:" as stored (any case), "T:" for anything
// else. The stored value changes only on OK.
QString aboutDriveLetter(const QString &stored);

// The documents of the drivers the Toolbox can hold. None ships with Morvalinth; a window shows
// the one in the user's Toolbox copy.
enum class ToolboxDocument { SoundBlasterLicense, SoundBlasterReadme, SvgaPatchReadme };

struct DocumentSource
{
    QString objectName; // of its window
    QString folder; // in the Toolbox folder
    QStringList fileNames; // looked for in this order, any letter case
    QString (*title)();
    QString (*label)();
};
const DocumentSource &documentSource(ToolboxDocument document);

// Beyond this many bytes a document is shown cut, with a note.
inline constexpr qint64 MaxDocumentBytes = 256 * 1024;

struct DocumentText
{
    bool found = false;
    QString text; // the document as DOS text, or the note of where it belongs
};
// The document from the Toolbox copy in `copyFolder`: read as DOS text (code page 437 for bytes
// above 127), cut after MaxDocumentBytes with a note; a file that is not text (NUL bytes) is named
// instead of shown. Not found: a note naming the folder and file it belongs in.
DocumentText documentText(ToolboxDocument document, const QString &copyFolder);

} // namespace toolbox
