#include "toolbox/ToolboxAbout.h"

#include <QFile>

#include "core/App.h"
#include "core/GameSlot.h"
#include "core/MorvalinthTexts.h"
#include "mounting/ToolboxDrive.h"
#include "toolbox/ToolboxEntries.h"
#include "toolbox/ToolboxTexts.h"

namespace toolbox {

namespace {

// Code page 437, the characters 128 to 255.
const char16_t kCp437High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

QString fromDosText(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        if (c == 0x1A) // the DOS end-of-file mark
            break;
        if (c == '\r')
            continue;
        text += c < 128 ? QChar(c) : QChar(kCp437High[c - 128]);
    }
    return text;
}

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
        const QString title = e.slot < qint64(App.Games.size())
                && !App.Games[std::size_t(e.slot)].GameTitle.isEmpty()
            ? App.Games[std::size_t(e.slot)].GameTitle.toString()
            : (e.titleText ? e.titleText() : e.title);
        const bool found
            = mounting::toolboxEntryState(e.slot).state == mounting::ToolboxEntryState::Available;
        lines << title + QStringLiteral(": ") + expectedFile(e.slot) + QStringLiteral(" (")
                + (found ? EntryFoundText() : EntryNotFoundText()) + QLatin1Char(')');
    }
    return lines.join(QLatin1Char('\n'));
}

QString aboutDriveLetter(const QString &stored)
{
    return stored.compare(QLatin1String("Y:"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Y:")
                                                                         : QStringLiteral("T:");
}

const DocumentSource &documentSource(ToolboxDocument document)
{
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
            path = mounting::findInFolder(copyFolder, source.folder + QLatin1Char('/') + name);
            if (!path.isEmpty())
                break;
        }
    }
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        result.text = DocumentMissingText()
                          .replace(QLatin1String("#File"), source.fileNames.first())
                          .replace(QLatin1String("#Folder"), source.folder);
        return result;
    }
    result.found = true;
    const QByteArray bytes = file.read(MaxDocumentBytes);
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
