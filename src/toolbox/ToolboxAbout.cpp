/*
 * Composes the Toolbox description and the texts of three driver documents as plain strings,
 * without touching a widget. The description is put together anew at each call from App.Games, the
 * entry table and the mounting state, so a caller holding the string must call again to see a
 * change. For a document, documentText takes its row from documentSource, looks for the row's file
 * names in the given folder, and returns either the decoded bytes or a note in their place.
 */
#include "toolbox/ToolboxAbout.h"

#include <QFile>

#include "core/App.h"
#include "core/CodePage437.h"
#include "core/GameSlot.h"
#include "core/MorvalinthTexts.h"
#include "mounting/ToolboxDrive.h"
#include "platform/RegularFile.h"
#include "toolbox/ToolboxEntries.h"
#include "toolbox/ToolboxTexts.h"

namespace toolbox {

namespace {

// The cut and the removal of carriage returns work on bytes, before decoding: "A\r\nB\x1AC" has
// its mark at index 4, is cut to "A\r\nB" and becomes "A\nB".
QString fromDosText(const QByteArray &bytes)
{
    // DOS ends a text file at its end-of-file mark, and its lines in carriage return and line feed.
    const qsizetype end = bytes.indexOf('\x1A');
    QByteArray text = end < 0 ? bytes : bytes.left(end);
    text.replace('\r', QByteArray());
    return core::fromCodePage437(text);
}

// The source table stores pointers to functions returning QString, and these three wrappers have
// that type. A title is fetched when the pointer is called, so the table, built once, fixes no
// language.
QString sbLicenseTitle()
{
    return core::HelpSbLicenseText();
}
QString sbReadmeTitle()
{
    return core::HelpSbReadmeText();
}
QString svgaTitle()
{
    return core::HelpSVGAPatchText();
}

} // namespace

QString aboutText()
{
    QStringList lines = {ToolbDescr1Text(),   QString(),           QStringLiteral("DB-INFO.BAT"),
                         ToolbDescr2Text(),   QString(),           ToolbDescr3Text(),
                         ToolbDescr4Text(),   QString(),           ToolbDescr7Text(),
                         ToolbDescr8Text1(),  ToolbDescr8Text2(),  ToolbDescr9Text(),
                         QString(),           ToolbDescr10Text(),  ToolbDescr11Text(),
                         QString(),           ToolbDescr12Text(),  ToolbDescr13Text1(),
                         ToolbDescr13Text2(), ToolbDescr13Text3(), QString(),
                         ToolboxTitleText()};
    for (const EntryIdentity &e : entryIdentities()) {
        // The slot's own title wins if the slot exists and its title is not empty, then the
        // entry's translated title, then its fixed one. The size test comes first because it
        // guards the indexing.
        const QString title = e.slot < qint64(App.Games.size())
                && !App.Games[std::size_t(e.slot)].GameTitle.isEmpty()
            ? App.Games[std::size_t(e.slot)].GameTitle.toString()
            : (e.titleText ? e.titleText() : e.title);
        // Only Available counts as found; any other state reads as not found.
        const bool found
            = mounting::toolboxEntryState(e.slot).state == mounting::ToolboxEntryState::Available;
        lines << title + QStringLiteral(": ") + expectedFile(e.slot) + QStringLiteral(" (")
                + (found ? EntryFoundText() : EntryNotFoundText()) + QLatin1Char(')');
    }
    return lines.join(QLatin1Char('\n'));
}

// The result is in upper case, so callers can compare it exactly: "y:" gives "Y:", while "Y"
// without its colon gives "T:".
QString aboutDriveLetter(const QString &stored)
{
    return stored.compare(QLatin1String("Y:"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Y:")
                                                                         : QStringLiteral("T:");
}

const DocumentSource &documentSource(ToolboxDocument document)
{
    // The enum value is the index, so the rows must stand in the order of ToolboxDocument, and a
    // new enumerator needs its row at the same place. The array is static, which keeps the
    // returned reference valid.
    static const DocumentSource sources[] = {
        {QStringLiteral("SndBlasterLicenseWindow"),
         QStringLiteral("SB16INST"),
         {QStringLiteral("LICENSE.TXT"), QStringLiteral("LICENCE.TXT")},
         &sbLicenseTitle,
         &HelpSbLcSubtext},
        {QStringLiteral("SndBlasterReadmeWindow"),
         QStringLiteral("SB16INST"),
         {QStringLiteral("README.TXT")},
         &sbReadmeTitle,
         &HelpSbRmSubtext},
        {QStringLiteral("SVGAPatchReadmeWindow"),
         QStringLiteral("SVGAPTCH"),
         {QStringLiteral("README.TXT"), QStringLiteral("SVGAPTCH.TXT")},
         &svgaTitle,
         &HelpSVGASubtext},
    };
    return sources[static_cast<int>(document)];
}

DocumentText documentText(ToolboxDocument document, const QString &copyFolder)
{
    const DocumentSource &source = documentSource(document);
    DocumentText result;
    QString path;
    if (!copyFolder.isEmpty()) {
        for (const QString &name : source.fileNames) {
            // The first name that is there wins, so LICENSE.TXT goes before LICENCE.TXT.
            path = mounting::findInFolder(copyFolder, source.folder + QLatin1Char('/') + name);
            if (!path.isEmpty())
                break;
        }
    }
    // A plain file only: a FIFO of the document's name would hold the window at its open.
    QFile file;
    if (path.isEmpty() || !platform::openRegularFile(file, path)) {
        result.text = DocumentMissingText()
                          .replace(QLatin1String("#File"), source.fileNames.first())
                          .replace(QLatin1String("#Folder"), source.folder);
        return result;
    }
    // Set before the NUL test: a file that is not text still counts as found, although its text is
    // a note.
    result.found = true;
    const QByteArray bytes = file.read(MaxDocumentBytes);
    // Asked after the read: a file of exactly 262144 bytes is whole, one of 262145 is cut.
    const bool cut = !file.atEnd();
    if (bytes.contains('\0')) {
        result.text = DocumentNotTextText().replace(QLatin1String("#File"), path);
        return result;
    }
    result.text = fromDosText(bytes);
    if (cut)
        result.text += QStringLiteral("\n\n") + DocumentCutText();
    return result;
}

} // namespace toolbox
