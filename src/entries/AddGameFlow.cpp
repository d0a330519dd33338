/*
 * Decides the wizard's page order and its buttons from the answers alone, without keeping any
 * state. The source picks a route, nextPage finds the step after the current page, and nextEnabled
 * builds on it before it looks at the page's own answers.
 */
#include "entries/AddGameFlow.h"

#include <algorithm>

#include <QList>

namespace entries {

QList<int> routePages(GameSource source)
{
    switch (source) {
    case GameSource::Floppy:
        return {0, 1, 4, 6};
    case GameSource::HardDisk:
        return {0, 2, 6};
    case GameSource::CdRom:
        return {0, 3, 4, 6};
    case GameSource::HardDiskImage:
        return {0, 5, 6};
    }
    return {0};
}

int nextPage(int page, const NewGameAnswers &answers)
{
    const QList<int> route = routePages(answers.source);
    const qsizetype at = route.indexOf(page);
    // Covers the last page and a page that is not on the route: from hard disk, page 2 leads to 6,
    // but page 4 gives -1.
    if (at < 0 || at + 1 >= route.size())
        return -1;
    return route.at(at + 1);
}

bool nextEnabled(int page, const NewGameAnswers &a, const FlowContext &context)
{
    if (nextPage(page, a) < 0)
        return false;
    switch (page) {
    case 0:
        return true;
    case 1:
        // Only the chosen kind counts; a folder picked before switching to an image does not
        // enable Next.
        return !(a.floppyFromImage ? a.imageFolder[FloppyKind] : a.folder[FloppyKind]).isEmpty();
    case 2:
        return a.driveCFromProgram ? !a.programName.isEmpty() : !a.folder[HardDiskKind].isEmpty();
    case 3:
        return !(a.cdFromImage ? a.imageFolder[CdRomKind] : a.folder[CdRomKind]).isEmpty();
    case 4:
        switch (a.driveC) {
        case DriveCChoice::Folder:
            return !a.folder[HardDiskKind].isEmpty();
        case DriveCChoice::BaseDriveC:
            // The base folder comes from the context, not from the answers.
            return !context.baseDriveC.isEmpty();
        case DriveCChoice::Image:
            return !a.imageFolder[HardDiskKind].isEmpty();
        case DriveCChoice::None:
            return true;
        }
        return false;
    case 5:
        return !a.imageFolder[HardDiskKind].isEmpty();
    default:
        return false;
    }
}

bool okEnabled(int page, const FlowContext &context)
{
    return page == 6 && context.titled;
}

bool isUsableTitle(const QString &title)
{
    // By whole characters: the tags beyond U+FFFF show nothing too.
    const QList<uint> points = title.toUcs4();
    // One visible character is enough: "  A" passes, while blanks alone or an empty title do not.
    return std::any_of(points.cbegin(), points.cend(), [](uint c) {
        const QChar::Category category = QChar::category(char32_t(c));
        return !QChar::isSpace(char32_t(c)) && category != QChar::Other_Control
            && category != QChar::Other_Format;
    });
}

} // namespace entries
