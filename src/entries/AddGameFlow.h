#pragma once

// The add-game wizard's answers and its page flow: which page Next and Back lead to, and when Next
// and OK may be pressed. The pages: 0 where the game comes from, 1 drive A: (folder or image),
// 2 drive C: (folder or DOS program), 3 the CD-ROM drive (folder or image, and its letter),
// 4 whether the game gets a drive C:, 5 the hard-disk image, 6 the title.

#include <array>

#include <QString>

namespace entries {

// Where the game comes from: the choice of page 0, in the order of its buttons.
enum class GameSource { Floppy = 0, HardDisk = 1, CdRom = 2, HardDiskImage = 3 };

// What drive C: of a game from floppy or CD-ROM is: the choice of page 4, in the order of its
// buttons (the image choice stays hidden, as it always was).
enum class DriveCChoice { Folder = 0, BaseDriveC = 1, Image = 2, None = 3 };

// The wizard's drive kinds: the per-drive answers below are indexed by them.
enum WizardDrive : std::size_t { FloppyKind = 0, HardDiskKind = 1, CdRomKind = 2 };

inline constexpr int kAddGamePages = 7;

// Everything the user answered, page by page. Every wizard starts with these values.
struct NewGameAnswers
{
    GameSource source = GameSource::HardDisk; // page 0
    bool floppyFromImage = false; // page 1: folder (shown chosen at opening) or image
    bool driveCFromProgram = false; // page 2: folder or a DOS program
    bool cdFromImage = false; // page 3: folder or image
    int cdRow = 0; // page 3: 0 D:, 1 E:, 2 F:
    DriveCChoice driveC = DriveCChoice::None; // page 4
    bool boot = false; // page 5: boot from the hard-disk image
    bool importDescription = false; // page 6: read FILE_ID.DIZ
    QString title; // page 6, as typed (one line)

    // Per wizard drive kind: the folder, and the image as its folder (ending in "/") and name.
    std::array<QString, 3> folder;
    std::array<QString, 3> imageFolder;
    std::array<QString, 3> imageName;
    // Page 2's program choice: the chosen program's folder (drive C:) and file name.
    QString programFolder;
    QString programName;

    // The CD-ROM drive's number (3 to 5) for the chosen letter.
    int cdDrive() const { return 3 + qBound(0, cdRow, 2); }
};

// What else the flow looks at: the base drive C folder (empty when none is set) and whether the
// title holds a visible character.
struct FlowContext
{
    QString baseDriveC;
    bool titled = false;
};

// The page Next shows from `page` (-1: none, the last page).
int nextPage(int page, const NewGameAnswers &answers);
// Whether Next may be pressed on `page`: the page holds what its choice needs.
bool nextEnabled(int page, const NewGameAnswers &answers, const FlowContext &context);
// Whether OK may be pressed on `page`: only on the title page, with a title.
bool okEnabled(int page, const FlowContext &context);

// The pages the route of `source` walks through, in order.
QList<int> routePages(GameSource source);

// Whether a typed title may name a game: it holds a character that is neither blank, nor a control,
// nor one that shows nothing (a format character such as a tag or a joiner).
bool isUsableTitle(const QString &title);

} // namespace entries
