/*
 * Runs the page that sets up floppy drive A: or the CD-ROM drives D: to F: of a game, one class
 * serving both through its kind and the current drive number. The widgets are built once, and
 * fill() then brings them in line with the game's settings, taking what to show from the pure
 * functions in DrivePageRules. It works on a copy adapted to the emulator, while user actions are
 * written to the game itself through editSlot. A handler whose change affects other controls calls
 * fill() again, except that ticking an image refreshes just the rows that depend on it. Code that
 * fills controls blocks signals where a refill could be taken for user input.
 */
#include "mainwindow/drives/FloppyCdDrivePage.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "core/TextCleanup.h"
#include "data/Defaults.h"
#include "emulator/RunExecutable.h"
#include "gamefiles/GameFolderFiles.h"
#include "gamefiles/GameInfoTexts.h"
#include "mainwindow/drives/DrivePageRules.h"
#include "mounting/DriveCommands.h"
#include "mounting/DriveFolderChoice.h"
#include "mounting/DriveTexts.h"
#include "mounting/ImageContent.h"
#include "mounting/ImageLists.h"
#include "mounting/ImageScan.h"
#include "mounting/MountPaths.h"
#include "platform/PathForms.h"
#include "platform/SpecialFolders.h"
#include "ui/CurrentPageSize.h"
#include "ui/EjectButton.h"
#include "ui/FieldText.h"
#include "ui/KeyboardTexts.h"
#include "ui/MeasuredLabel.h"
#include "ui/MountKindTiles.h"
#include "ui/NameRows.h"
#include "ui/ScrollingNote.h"
#include "ui/WhyOffLine.h"

namespace mainwindow {

namespace {

// The lines of the cue sheets' tracks shown before they scroll.
constexpr int kCueTrackLines = 4;

// Array index from a drive or row number. A negative number would turn into a huge index, so
// expressions like at(d - 3) may be evaluated for CD-ROM drives 3 to 5 only, never for drive 0.
std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

// Says why the grey CD letters are grey, naming only those letters: D: is grey only under a hard
// disk D:, a later letter only while the CD drive before it mounts no disk image. The chosen
// letter is never called not free, whatever the stored drives say.
QString cdLettersWhy(const std::array<bool, 3> &choices, int chosenDrive)
{
    QStringList lines;
    // The first letter has a reason of its own, a hard disk in its place, so it gets a separate
    // sentence and is not collected with the later letters.
    if (!choices[0] && chosenDrive != 3)
        lines << mounting::CdLetterHardDiskText();
    QStringList waiting;
    // Index c stands for drive c + 3 and letter 'D' + c. With choices {true, false, false} and
    // drive 3 chosen, both later letters are collected and the text names "E:, F:". With drive 4
    // chosen it names "F:" alone.
    for (int c = 1; c < 3; ++c) {
        if (!choices[at(c)] && chosenDrive != c + 3)
            waiting << QStringLiteral("%1:").arg(QChar(u'D' + c));
    }
    if (!waiting.isEmpty())
        lines << core::replacePlaceholder(mounting::CdLetterNoImageText(), u"#DrvLtrs",
                                          waiting.join(QStringLiteral(", ")));
    // Both sentences can apply at once and are then joined by a space. With no grey letter to
    // explain the result is empty, which showCdLetters takes as the sign to hide the line.
    return lines.join(QLatin1Char(' '));
}

// A track as the page lists it: its name as the sheet writes it, with why a run refuses it.
QString trackText(const mounting::CueTrack &track)
{
    // Named as the program shows names: the sheet is the game's text, not the program's.
    const QString written = core::shownName(track.written);
    // There is no default branch: only a track without a fault leaves the switch and is listed by
    // its bare name. A new kind of fault needs its own case here, or its tracks would be listed as
    // if a run accepted them.
    switch (track.fault) {
    case mounting::TrackFault::None:
        break;
    case mounting::TrackFault::NotBeside:
        return QCoreApplication::translate("FloppyCdDrivePage",
                                           "%1 (refused: not in the sheet's own folder)")
            .arg(written);
    case mounting::TrackFault::NotPlainFile:
        return QCoreApplication::translate("FloppyCdDrivePage",
                                           "%1 (refused: missing or no plain file)")
            .arg(written);
    case mounting::TrackFault::WrongName:
        return QCoreApplication::translate("FloppyCdDrivePage", "%1 (refused: no CD track's name)")
            .arg(written);
    case mounting::TrackFault::NameNotUtf8:
        return QCoreApplication::translate("FloppyCdDrivePage",
                                           "%1 (refused: its name is not UTF-8)")
            .arg(written);
    case mounting::TrackFault::WrongBytes:
        return QCoreApplication::translate("FloppyCdDrivePage",
                                           "%1 (refused: holds no track of its kind)")
            .arg(written);
    }
    return written;
}

} // namespace

// The base class starts with drive 0 for the floppy page and 3 for the CD-ROM page. The folder
// page has to be built before the image page, because the image title borrows the font of
// m_folderTitle, which buildFolderPage sets. Texts and values come last, since retranslate() and
// fill() reach into the widgets of both pages without checking that they exist.
FloppyCdDrivePage::FloppyCdDrivePage(Kind kind, QWidget *parent)
    : DrivePage(kind == Kind::Floppy ? 0 : 3, parent)
    , m_kind(kind)
{
    setObjectName(kind == Kind::Floppy ? QStringLiteral("DrvFloppy") : QStringLiteral("DrvCDROM"));
    auto *column = new QVBoxLayout(this);
    buildDriveRow(column);

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("FloppyPgPnl"));
    column->addWidget(m_pages, 1);
    buildFolderPage();
    buildImagePage(m_folderTitle->font());
    ui::sizeToCurrentPage(m_pages);

    retranslate();
    fill();
}

// Builds the top row with the letters and the mount-kind tiles, and under it the line that
// explains grey letters. The letter segment is created on the floppy page too and merely hidden
// there, so showCdLetters can set the letter buttons without asking for the kind of page.
void FloppyCdDrivePage::buildDriveRow(QVBoxLayout *column)
{
    const bool floppy = m_kind == Kind::Floppy;
    m_tiles = new ui::MountKindTiles(
        {QStringLiteral("DrvFloppyNoneCanvas"), QStringLiteral("DrvFloppyFldrCanvas"),
         QStringLiteral("DrvFloppyImgCanvas")},
        floppy ? QStringLiteral("TbFloppy32") : QStringLiteral("TbCDROM32"),
        floppy ? QStringLiteral("floppyicon64") : QStringLiteral("cdricon64"), this);
    m_tiles->setObjectName(QStringLiteral("DrvFloppyTiles"));
    connect(m_tiles, &ui::MountKindTiles::kindChosen, this, &FloppyCdDrivePage::chooseKind);

    // The drive letters stand left of the kind of drive they get, as on the hard-disk page.
    m_cdSegment = letterSegment(QStringLiteral("DrvLtrCDSegment"),
                                {QStringLiteral("D:"), QStringLiteral("E:"), QStringLiteral("F:")},
                                3, m_cdLetters);
    m_cdSegment->setVisible(m_kind == Kind::CdRom);
    auto *driveRow = new QHBoxLayout;
    driveRow->addWidget(m_cdSegment, 0, Qt::AlignTop);
    driveRow->addWidget(m_tiles, 1);
    column->addLayout(driveRow);
    m_lettersWhy = ui::whyOffLine(QStringLiteral("DrvLtrCDWhyLabel"), this);
    m_lettersWhy->hide();
    column->addWidget(m_lettersWhy);
}

// Builds the page for a mounted folder, which also serves a drive that mounts nothing. Floppy and
// CD-ROM controls are all created here whatever the kind, and the fill methods show the ones that
// apply to the current drive.
void FloppyCdDrivePage::buildFolderPage()
{
    auto *folderPage = new ui::StackPanel(m_pages);
    folderPage->setObjectName(QStringLiteral("FloppyPgPnlFolder"));
    auto *grid = new QGridLayout(folderPage);
    // Labels 0 to 3 are handed to buildFolderRows as the notes and captions of its rows, and label
    // 4 is the "-usecd" caption placed further down. Word wrap is for the two explanations, 0 and
    // 3, while the others are short captions.
    for (int i = 0; i < 5; ++i) {
        auto *text = new ui::MeasuredLabel(folderPage);
        text->setObjectName(QStringLiteral("DriveLabelFloppyFldr%1").arg(i));
        text->setWordWrap(i == 0 || i == 3);
        m_folderTexts[at(i)] = text;
    }
    const FolderRows folderRows
        = buildFolderRows(folderPage, grid, QStringLiteral("Floppy"), 0,
                          {m_folderTexts[0], m_folderTexts[1], m_folderTexts[2], m_folderTexts[3]});
    m_folderTitle = folderRows.title;
    m_folderFields = folderRows.fields;
    m_folderEjects = folderRows.ejects;
    m_folderBrowses = folderRows.browses;
    m_label = folderRows.label;
    // Row 0 is the drive's folder and row 1 the overlay folder of A:. The row is captured by
    // value, as the loop variable is gone by the time a button is clicked.
    for (int row = 0; row < 2; ++row) {
        connect(m_folderBrowses[at(row)], &QPushButton::clicked, this,
                [this, row] { browseFolder(row); });
        connect(m_folderEjects[at(row)], &QToolButton::clicked, this,
                [this, row] { ejectFolder(row); });
    }

    auto *cdRow = new QHBoxLayout;
    m_lowLevel = new QCheckBox(folderPage);
    m_lowLevel->setObjectName(QStringLiteral("LowLevelCheckbox"));
    // The clicked signal comes from the user's action and not from setChecked(), so filling the
    // page does not write back to the game. The drive is read at the moment of the click, because
    // one set of controls serves D:, E: and F: in turn.
    connect(m_lowLevel, &QCheckBox::clicked, this, [this](bool on) {
        const qint64 slot = shownSlot();
        const auto c = at(m_drive - 3);
        editSlot(slot, [c, on](GameSlot &g) { g.cdlowlevel[c] = on; });
        // The "-usecd" number is used only with low-level access.
        fill();
    });
    cdRow->addWidget(m_lowLevel);
    cdRow->addStretch();
    cdRow->addWidget(m_folderTexts[4]);
    m_usecd = new QComboBox(folderPage);
    m_usecd->setObjectName(QStringLiteral("DrvFldrCDPopup"));
    // The "-usecd" beside it is the switch it sets, no caption a reader understands.
    m_usecd->setAccessibleName(ui::CdDriveNumberText());
    connect(m_usecd, &QComboBox::activated, this, [this](int index) {
        // The number is taken from the item's data and not from its position, as the two can
        // differ: a stored 5 is listed as a fourth row, so index 3 carries the number 5.
        const qint64 number = m_usecd->itemData(index).toLongLong();
        const auto c = at(m_drive - 3);
        editSlot(shownSlot(), [c, number](GameSlot &g) { g.UsecdNmbr[c] = number; });
    });
    cdRow->addWidget(m_usecd);
    m_countCd = new QPushButton(folderPage);
    m_countCd->setObjectName(QStringLiteral("FldrCDBtn"));
    connect(m_countCd, &QPushButton::clicked, this, [this] {
        // The sheet is empty until setSheets provides one, and calling an empty function object
        // would throw.
        if (m_countCdSheet)
            m_countCdSheet(shownSlot(), m_drive);
    });
    cdRow->addWidget(m_countCd);
    grid->addLayout(cdRow, 7, 0, 1, 3);

    m_emptyDescription = new ui::MeasuredLabel(folderPage);
    m_emptyDescription->setObjectName(QStringLiteral("DrvFloppyDescrLabel"));
    m_emptyDescription->setWordWrap(true);
    grid->addWidget(m_emptyDescription, 8, 0, 1, 3);
    m_emptyDrive = new QCheckBox(folderPage);
    m_emptyDrive->setObjectName(QStringLiteral("DrvFloppyCb"));
    connect(m_emptyDrive, &QCheckBox::clicked, this, [this](bool on) {
        // One box stands for two stored values: the single flag of A: or the flag of the CD-ROM
        // drive shown, with drive 4 going to element 1. The branch also keeps d - 3 from being
        // used as an index for drive 0.
        const int d = m_drive;
        editSlot(shownSlot(), [d, on](GameSlot &g) {
            if (d == 0)
                g.MntEmptyFloppyVar = on;
            else
                g.MntEmptyCDVar[at(d - 3)] = on;
        });
    });
    grid->addWidget(m_emptyDrive, 9, 0, 1, 3);
    grid->setRowStretch(10, 1);
    grid->setColumnStretch(0, 1);
    m_pages->addWidget(folderPage);
}

// Builds the page for disk images: the folder row, the list with its notes, the sheet buttons and
// the boot box. The passed font comes from the folder page's title, so that both titles look
// alike.
void FloppyCdDrivePage::buildImagePage(const QFont &bold)
{
    auto *imagePage = new ui::StackPanel(m_pages);
    imagePage->setObjectName(QStringLiteral("FloppyPgPnlImages"));
    auto *images = new QGridLayout(imagePage);
    m_imageTitle = new ui::MeasuredLabel(imagePage);
    m_imageTitle->setObjectName(QStringLiteral("TitleLabelimgText"));
    m_imageTitle->setWordWrap(true);
    m_imageTitle->setFont(bold);
    images->addWidget(m_imageTitle, 0, 0, 1, 3);
    for (int i = 0; i < 2; ++i) {
        auto *text = new ui::MeasuredLabel(imagePage);
        text->setObjectName(QStringLiteral("DriveLabelFloppyImgText%1").arg(i));
        text->setWordWrap(true);
        m_imageTexts[at(i)] = text;
    }
    images->addWidget(m_imageTexts[0], 1, 0, 1, 3);
    m_imageFolder = new QLineEdit(imagePage);
    m_imageFolder->setObjectName(QStringLiteral("DriveFieldFloppyImgText"));
    // The path changes through browsing and ejecting only, because each of those also has to drop
    // the ticked images that belonged to the old folder.
    m_imageFolder->setReadOnly(true);
    images->addWidget(m_imageFolder, 2, 0);
    m_imageEject = new ui::EjectButton(imagePage);
    m_imageEject->setObjectName(QStringLiteral("EjectCanvasImgFloppy"));
    connect(m_imageEject, &QToolButton::clicked, this, &FloppyCdDrivePage::ejectImages);
    images->addWidget(m_imageEject, 2, 1);
    m_imageBrowse = new QPushButton(imagePage);
    m_imageBrowse->setObjectName(QStringLiteral("DriveBrowseImgBtn"));
    connect(m_imageBrowse, &QPushButton::clicked, this, &FloppyCdDrivePage::browseImageFolder);
    images->addWidget(m_imageBrowse, 2, 2);
    m_images = new QListWidget(imagePage);
    m_images->setObjectName(QStringLiteral("DrvImgLb"));
    m_images->setAccessibleName(ui::DiskImagesText());
    // Unlike clicked, itemChanged is also sent when code changes an item. Whoever fills or
    // corrects the list must therefore block its signals, or tickImage would store half-filled
    // lists.
    connect(m_images, &QListWidget::itemChanged, this, &FloppyCdDrivePage::tickImage);
    images->addWidget(m_images, 3, 0, 1, 3);
    // Several ticked sheets of many tracks each would make the page taller than a screen.
    m_cueTracks = new ui::ScrollingNote(kCueTrackLines, imagePage);
    m_cueTracks->setObjectName(QStringLiteral("DrvImgCueTracks"));
    m_cueTracks->label()->setObjectName(QStringLiteral("DrvImgCueTracksLabel"));
    // It comes as the user ticks a sheet in the list, where the keyboard stays.
    ui::markAsHeardBeside(m_cueTracks->label());
    m_cueTracks->hide();
    images->addWidget(m_cueTracks, 4, 0, 1, 3);
    m_notListed = new QLabel(imagePage);
    m_notListed->setObjectName(QStringLiteral("DrvImgNotListed"));
    m_notListed->setWordWrap(true);
    // The names come from the disk and may look like markup; they show as written.
    m_notListed->setTextFormat(Qt::PlainText);
    m_notListed->hide();
    ui::markAsHeardBeside(m_notListed);
    images->addWidget(m_notListed, 5, 0, 1, 3);
    images->addWidget(m_imageTexts[1], 6, 0, 1, 3);
    // Fills m_imageButtons: element 0 opens the size sheet and element 1 the file-system sheet.
    // The code that sets their texts and enables them relies on that order.
    images->addLayout(imageSheetRow(imagePage, 0, images, m_imageButtons), 7, 0, 1, 3);
    m_boot = new QCheckBox(imagePage);
    m_boot->setObjectName(QStringLiteral("ImgMntCheckboxFloppy"));
    connect(m_boot, &QCheckBox::clicked, this, [this](bool boot) {
        storeBoot(boot);
        // A boot image takes no -size geometry.
        fill();
    });
    images->addWidget(m_boot, 8, 0, 1, 3);
    m_reveal = imageFolderButton(imagePage, QStringLiteral("DrvImgActionBtn1"));
    images->addLayout(leftAligned(m_reveal), 9, 0, 1, 3);
    images->setColumnStretch(0, 1);
    m_pages->addWidget(imagePage);
}

// The page works without these sheets, and the buttons that need one stay disabled until it is
// set. The refill at the end is what enables them, so assigning the members alone would not be
// enough.
void FloppyCdDrivePage::setSheets(DriveSheet sizeSheet, DriveSheet fileSystemSheet,
                                  DriveSheet countCdSheet)
{
    m_sizeSheet = std::move(sizeSheet);
    m_fileSystemSheet = std::move(fileSystemSheet);
    m_countCdSheet = std::move(countCdSheet);
    fill();
}

// The facts have to be stored before fill(), which uses them both to adapt the settings and to
// choose the rows. On the CD-ROM page the drive is chosen anew with each call: 4 while hard disk
// D: is in use, otherwise 3. A letter picked earlier is therefore not kept. Without a slot the
// drive stays as it was, since slotAt needs a valid slot.
void FloppyCdDrivePage::showSlot(qint64 slot, const EmulatorFacts &facts)
{
    GamePage::showSlot(slot, facts);
    m_facts = facts;
    if (m_kind == Kind::CdRom && hasSlot(slot))
        m_drive = firstCdDrive(slotAt(slot));
    fill();
}

// Other numbers are ignored and not clamped, which keeps m_drive - 3 within 0 to 2 for the CD-ROM
// arrays. Whether the game may use the letter is not checked here, so a drive can be shown whose
// own letter is grey.
void FloppyCdDrivePage::showDrive(int drive)
{
    if (m_kind != Kind::CdRom || drive < 3 || drive > 5)
        return;
    m_drive = drive;
    fill();
}

// Sets the texts that stay the same for every drive and game. Titles and notes that depend on the
// drive, its mount type or the game's name are set by the fill methods, so fill() has to follow
// for them to change language as well.
void FloppyCdDrivePage::retranslate()
{
    m_tiles->setTileTexts({QCoreApplication::translate("FloppyCdDrivePage", "None"),
                           QCoreApplication::translate("FloppyCdDrivePage", "Folder"),
                           mounting::TbDriveImgText()});
    for (auto *browse : m_folderBrowses)
        browse->setText(QCoreApplication::translate("FloppyCdDrivePage", "Browse…"));
    m_imageBrowse->setText(QCoreApplication::translate("FloppyCdDrivePage", "Browse…"));
    // The note takes the focus so that the keys scroll it: a reader names it by what it lists.
    m_cueTracks->setAccessibleName(ui::CueSheetTracksText());
    m_folderTexts[2]->setText(mounting::DrivePathtoOverlayText());
    m_folderTexts[4]->setText(QStringLiteral("-usecd"));
    // The caption leads on to the "-usecd" number beside it.
    m_lowLevel->setText(mounting::DriveLowLevelText() + QLatin1Char(','));
    m_countCd->setText(mounting::DriveLowLevelBtntext());
    m_countCd->setToolTip(mounting::CountCDTooltipText());
    m_emptyDrive->setText(mounting::MntEmptyFloppyText());
    m_emptyDescription->setText(mounting::MntEmptyFloppyDescrText());
    m_imageTexts[1]->setText(mounting::DriveA_MultifloppyText());
    m_imageButtons[0]->setText(mounting::SetSizeText());
    m_imageButtons[1]->setText(mounting::FileSystemText() + QStringLiteral("…"));
    m_boot->setText(mounting::ImgBootText());
    m_reveal->setText(gamefiles::OpenFldrinFinderText());
    fill();
}

// Brings the whole page in line with the current slot and drive, and may be called at any time
// after the constructor has built the widgets. Without a valid slot it shows a default GameSlot on
// a disabled page, so the methods it calls need no check of their own.
void FloppyCdDrivePage::fill()
{
    const qint64 slot = shownSlot();
    const bool shown = hasSlot(slot);
    setEnabled(shown);
    // A copy adapted to the emulator, for display only. Changes must go through editSlot to the
    // stored game, or the adapted values would replace what the user set.
    const GameSlot game = shown ? core::adaptedSettings(slotAt(slot), m_facts) : GameSlot {};
    const int d = m_drive;
    const auto di = at(d);
    const bool cd = d >= 3;
    const qint64 type = game.DrivesMntType[di];
    const FloppyCdPageState state = floppyCdPageState(d, type, m_facts);
    const GameList list = listOfSlot(slot);
    const QString title = shown ? game.GameTitle.toString() : QString();

    // Sent at each refill with a valid slot, not just when the drive changes, so a receiver has to
    // cope with repeated signals for the same drive.
    if (shown)
        emit driveShown();

    showMountKinds(type, list);
    showCdLetters(game, shown, d);
    fillFolderPage(game, d, state, type, title);
    fillCdOptions(game, d, state);
    fillEmptyDrive(game, d, state);
    fillImagePage(game, d, state, title);

    // The box is shown for A: only, but showBootRow runs for CD-ROM drives as well because it also
    // decides whether the size button is enabled.
    m_boot->setVisible(!cd);
    showBootRow(game);
}

// The tiles of the drive's mount kinds, `type` chosen; disk images only for the user's games.
void FloppyCdDrivePage::showMountKinds(qint64 type, GameList list)
{
    m_tiles->showKind(type);
    // Tile 2 is the disk image. It is hidden for the Toolbox and the included games, and for the
    // same reason the tooltip below mentions images for the user's own games only.
    m_tiles->tile(2)->setVisible(imageTileOffered(list));
    QString noneTip
        = mounting::DriveNoTitleText() + QStringLiteral("\n\n") + mounting::DriveNoSubtext1();
    if (list == GameList::UsersGames)
        noneTip += QLatin1Char('\n')
            + core::replacePlaceholder(mounting::DriveNoSubtext2(), u"#TbDriveImgText",
                                       mounting::TbDriveImgText());
    m_tiles->tile(0)->setToolTip(noneTip);
}

// The CD-ROM letters the game may take, drive `d` ticked, and why the others are grey.
void FloppyCdDrivePage::showCdLetters(const GameSlot &game, bool shown, int d)
{
    // With no slot there are no drives to judge by, so all letters count as free. That leaves no
    // reason to show, and fill() has already disabled the page.
    const auto choices = shown ? cdDriveChoices(game) : std::array<bool, 3> {true, true, true};
    for (int c = 0; c < 3; ++c) {
        m_cdLetters[at(c)]->setEnabled(choices[at(c)]);
        m_cdLetters[at(c)]->setChecked(d == c + 3);
    }
    m_lettersWhy->setText(cdLettersWhy(choices, d));
    // Asks isHidden() and not isVisible(), which would be false as long as the window itself is
    // not on screen and so would lose the line on a refill before that. On the floppy page the
    // segment is hidden explicitly, which keeps the line away whatever text was worked out.
    m_lettersWhy->setVisible(!m_cdSegment->isHidden() && !m_lettersWhy->text().isEmpty());
}

// The page of a folder as the drive: its title and notes, the folder, overlay and label rows.
void FloppyCdDrivePage::fillFolderPage(const GameSlot &game, int d, const FloppyCdPageState &state,
                                       qint64 type, const QString &title)
{
    const auto di = at(d);
    const bool cd = d >= 3;
    // Switches the stack for both inner pages, so fillImagePage only sets contents. Both pages are
    // filled each time, whichever one is in front.
    m_pages->setCurrentIndex(state.innerPage);
    // A drive that mounts nothing is not titled as mounting a folder.
    m_folderTitle->setText(
        type == 0 ? mounting::DriveNoTitleText()
            : cd
            ? core::replacePlaceholder(mounting::DriveFldrCdTitleText(), u"#GameTitle", title)
            : core::replacePlaceholder(
                core::replacePlaceholder(mounting::DriveFldrOtherTitleText(), u"#GameTitle", title),
                u"#DrvLtr", QStringLiteral("A:")));
    m_folderTexts[0]->setText(
        type == 0 ? mounting::DriveNoSubtext1().trimmed()
                  : (cd ? mounting::DriveFldrCdSubtext1() : mounting::DriveAsubtext()));
    m_folderTexts[0]->setVisible(state.firstLine);
    m_folderTexts[1]->setText(cd ? mounting::labelcddrivetext() : mounting::Labeldriveatext());
    m_folderTexts[3]->setText(cd ? mounting::DriveFldrCdSubtext2()
                                 : mounting::DrivePathtoOverlaySubtext());

    ui::showInField(m_folderFields[0], game.Drivepathes[di].toString(), shownSlot(), m_drive);
    // Only A: has an overlay, stored in element 0. For a CD-ROM drive the field is emptied, so
    // that the overlay of A: does not linger in it and the eject button of that row ends up
    // disabled.
    ui::showInField(m_folderFields[1], cd ? QString() : game.DrivesOverlay[0].toString(),
                    shownSlot(), m_drive);
    {
        // Setting the text by code also sends a change signal, which a listener could not tell
        // from typing. The blocker keeps a refill from being stored as an edit.
        const QSignalBlocker quiet(m_label);
        ui::showInField(m_label, game.Drivelabels[di].toString(), shownSlot(), m_drive);
    }
    for (QWidget *w :
         {static_cast<QWidget *>(m_folderTexts[1]), static_cast<QWidget *>(m_label),
          static_cast<QWidget *>(m_folderFields[0]), static_cast<QWidget *>(m_folderEjects[0]),
          static_cast<QWidget *>(m_folderBrowses[0])})
        w->setVisible(state.folderRow);
    for (QWidget *w :
         {static_cast<QWidget *>(m_folderTexts[2]), static_cast<QWidget *>(m_folderFields[1]),
          static_cast<QWidget *>(m_folderEjects[1]), static_cast<QWidget *>(m_folderBrowses[1])})
        w->setVisible(state.overlayRow);
    // The overlay explanation on A:, the CD note on a CD-ROM drive.
    m_folderTexts[3]->setVisible(state.overlayRow || state.cdOptions);
    // Reads the fields themselves, so it has to come after they were filled above. There is
    // nothing to eject from an empty row.
    for (int row = 0; row < 2; ++row)
        m_folderEjects[at(row)]->setEnabled(!m_folderFields[at(row)]->text().isEmpty());
}

// A CD-ROM's access: low-level, the number of its disc and the count of the drives.
void FloppyCdDrivePage::fillCdOptions(const GameSlot &game, int d, const FloppyCdPageState &state)
{
    const bool cd = d >= 3;
    for (QWidget *w : {static_cast<QWidget *>(m_lowLevel), static_cast<QWidget *>(m_folderTexts[4]),
                       static_cast<QWidget *>(m_usecd), static_cast<QWidget *>(m_countCd)})
        w->setVisible(state.cdOptions);
    // The number and the help to find it count only with low-level access.
    const bool lowLevel = cd && game.cdlowlevel[at(d - 3)];
    m_folderTexts[4]->setEnabled(lowLevel);
    m_usecd->setEnabled(lowLevel);
    m_countCd->setEnabled(lowLevel && bool(m_countCdSheet));
    // Skipped for A:, where d - 3 would be negative. The controls then keep their old values,
    // which does no harm as they are hidden.
    if (cd) {
        const auto c = at(d - 3);
        const QSignalBlocker quietBox(m_lowLevel);
        m_lowLevel->setChecked(game.cdlowlevel[c]);
        // Clearing and refilling the popup moves its current row several times, and none of these
        // steps is a choice by the user.
        const QSignalBlocker quietPopup(m_usecd);
        m_usecd->clear();
        for (qint64 n = 0; n < 3; ++n)
            m_usecd->addItem(QString::number(n), n);
        // A stored number outside 0 to 2 is shown as it is and kept until the user picks one.
        const qint64 stored = game.UsecdNmbr[c];
        if (stored < 0 || stored > 2)
            m_usecd->addItem(QString::number(stored), stored);
        // Looks the row up by its number. A stored 2 is found at index 2 and a stored 7 at index
        // 3, the row added just before; without that extra row the search would give -1 and the
        // popup would look empty.
        m_usecd->setCurrentIndex(m_usecd->findData(stored));
    }
}

// The choice of a drive left empty.
void FloppyCdDrivePage::fillEmptyDrive(const GameSlot &game, int d, const FloppyCdPageState &state)
{
    const bool cd = d >= 3;
    m_emptyDrive->setVisible(state.emptyOption);
    m_emptyDrive->setEnabled(state.emptyOption);
    m_emptyDescription->setVisible(state.emptyDescription);
    {
        // Covers both kinds of drive with one box. The conditional reads the CD-ROM array only for
        // drives 3 to 5, so the index d - 3 is valid whenever it is used.
        const QSignalBlocker quiet(m_emptyDrive);
        m_emptyDrive->setChecked(cd ? game.MntEmptyCDVar[at(d - 3)] : game.MntEmptyFloppyVar);
    }
}

// The page of disk images: its title and notes, the image folder and its images.
void FloppyCdDrivePage::fillImagePage(const GameSlot &game, int d, const FloppyCdPageState &state,
                                      const QString &title)
{
    const auto di = at(d);
    const bool cd = d >= 3;
    m_imageTitle->setText(core::replacePlaceholder(
        cd ? mounting::ImgMntTitleCdText() : mounting::ImgMntTitleFddText(), u"#GameTitle", title));
    // German puts the floppy's type word into its plural ("Abbilder für Disketten").
    QString driveType = cd ? mounting::TypeCdromText() : mounting::TypeFloppyText();
    if (!cd && core::textLanguage() == core::TextLanguage::German)
        driveType += u'n';
    m_imageTexts[0]->setText(
        core::replacePlaceholder(mounting::DrivePathtoimgText(), u"#Drvtype", driveType));
    m_imageTexts[1]->setVisible(state.multiFloppyNote);
    ui::showInField(m_imageFolder, game.ImgMntPathname[di].toString(), shownSlot(), m_drive);
    // Eject and the button that opens the folder follow the stored path and not the ticks: a
    // folder without any ticked image can still be ejected or opened.
    m_imageEject->setEnabled(!game.ImgMntPathname[di].isEmpty());
    m_reveal->setEnabled(!game.ImgMntPathname[di].isEmpty());
    m_imageButtons[1]->setEnabled(bool(m_fileSystemSheet));
    fillImageList(game);
}

// Kept apart from the image page's other contents so that tickImage can refresh the boot box and
// the size button without rebuilding the list. The size button needs two things: a drive whose
// images are not booted, and a size sheet that has been set.
void FloppyCdDrivePage::showBootRow(const GameSlot &game)
{
    const FloppyCdBootState boot = floppyCdBootState(game, m_drive);
    m_boot->setEnabled(boot.enabled);
    {
        const QSignalBlocker quiet(m_boot);
        m_boot->setChecked(boot.checked);
    }
    m_imageButtons[0]->setEnabled(boot.sizeButton && bool(m_sizeSheet));
}

// Rebuilds the list from the folder's present contents, so files added or removed since the last
// fill show up. Names and ticks are parallel lists, with ticks[i] belonging to names[i]. The
// blocker has to last until the rows are complete, because each setCheckState would otherwise run
// tickImage on a partly filled list.
void FloppyCdDrivePage::fillImageList(const GameSlot &shown)
{
    const QSignalBlocker quiet(m_images);
    m_images->clear();
    const QStringList names = pageImageNames(shown.ImgMntPathname[at(m_drive)].toString(), m_drive);
    const QList<bool> ticks = tickedRows(shown, m_drive, names);
    for (qsizetype i = 0; i < names.size(); ++i) {
        auto *item = ui::addNameItem(m_images, names[i]);
        // The flags leave out editing: a row stands for a file on the disk, and a changed name
        // would be stored as an image that does not exist.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(ticks[i] ? Qt::Checked : Qt::Unchecked);
    }
    // Images whose names are not UTF-8 are not offered (nothing read from them names them
    // again), and not passed over in silence either.
    const QStringList notListed = mounting::imageNamesNotListed(
        mounting::fullHostPath(shown.ImgMntPathname[at(m_drive)].toString()), m_drive);
    m_notListed->setText(gamefiles::namesNotListedText(notListed));
    m_notListed->setVisible(!notListed.isEmpty());
    // Comes after the rows are ticked, because the track note is worked out from the check marks
    // in the list and not from the stored names.
    showCueTracks();
}

// A cue sheet brings DOS more files than its own: the user sees which, and why a run refuses
// one (and with it the sheet), before the run leaves the sheet out.
void FloppyCdDrivePage::showCueTracks()
{
    QStringList lines;
    const qint64 slot = shownSlot();
    // A floppy drive or a missing slot adds no lines, so the end of the method empties and hides
    // the note left by an earlier drive.
    if (m_drive >= 3 && hasSlot(slot)) {
        const QString folder
            = mounting::fullHostPath(slotAt(slot).ImgMntPathname[at(m_drive)].toString());
        for (int i = 0; i < m_images->count(); ++i) {
            const QListWidgetItem *row = m_images->item(i);
            // The path is built from the name kept with the item, while the messages use the row's
            // text as displayed. The two need not be equal, so the displayed text must not be used
            // to open the file.
            const QString name = ui::nameOfItem(row);
            if (row->checkState() != Qt::Checked
                || !name.endsWith(QLatin1String(".cue"), Qt::CaseInsensitive))
                continue;
            const QString sheet = QDir(folder).filePath(name);
            // The size is checked before the tracks are asked for, so that a sheet that is too
            // large gets its own message and is not reported as naming no track.
            if (mounting::readCueSheet(sheet).tooLarge) {
                lines << QCoreApplication::translate("FloppyCdDrivePage",
                                                     "%1 is larger than any cue sheet (more than "
                                                     "1 MiB): a run leaves it out.")
                             .arg(row->text());
                continue;
            }
            const QList<mounting::CueTrack> tracks
                = mounting::cueSheetTrackFiles(sheet, emulator::cueTrackNamesOfRun());
            if (tracks.isEmpty()) {
                lines << QCoreApplication::translate("FloppyCdDrivePage",
                                                     "The cue sheet %1 names no track.")
                             .arg(row->text());
                continue;
            }
            QStringList named;
            for (const mounting::CueTrack &track : tracks)
                named << trackText(track);
            // Both values are passed to one arg() call, which replaces them in a single pass. With
            // two chained calls a sheet named "a%2.cue" would have its own "%2" replaced by the
            // track list.
            lines << QCoreApplication::translate("FloppyCdDrivePage", "Tracks of %1: %2")
                         .arg(row->text(), named.join(QStringLiteral(", ")));
        }
    }
    m_cueTracks->setText(lines.join(u'\n'));
    m_cueTracks->setVisible(!lines.isEmpty());
}

// Row 0 asks for the drive's folder and row 1 for the overlay of A:. Slot and drive are noted
// before the question, so the answer goes to the drive it was asked for even if the page has moved
// on meanwhile. A cancelled choice changes nothing.
void FloppyCdDrivePage::browseFolder(int row)
{
    const qint64 slot = shownSlot();
    if (!hasSlot(slot))
        return;
    const int d = m_drive;
    const QString current = row == 0 ? slotAt(slot).Drivepathes[at(d)].toString()
                                     : slotAt(slot).DrivesOverlay[0].toString();
    const QString title = row == 1
        ? mounting::DriveSelOverlayText()
        : (d == 0 ? mounting::DriveAselFolderText() : mounting::DriveCDselFolderTitle());
    const mounting::FolderChoice choice = askFolder(title, mounting::fullHostPath(current));
    if (!choice.taken)
        return;
    // The drive keeps its label: a folder of A: or a CD-ROM drive brings none of its own. A
    // drive mounted from a folder gets the free-size defaults where it has none.
    const EmulatorFacts facts = m_facts;
    // The function borrows the choice and the facts by reference, so it must run before this
    // method returns and must not be kept for later.
    editSlot(slot, [slot, d, row, &choice, &facts](GameSlot &g) {
        if (row == 0)
            g.Drivepathes[at(d)] = choice.storedPath;
        else
            g.DrivesOverlay[0] = choice.storedPath;
        data::fillMissingFreeSizes(slot, facts);
    });
    fill();
}

// Starts from the general images folder, or from the documents folder while none is set, and not
// from the folder the drive uses now. The drive's old images are dropped only after a new folder
// has been taken.
void FloppyCdDrivePage::browseImageFolder()
{
    const qint64 slot = shownSlot();
    if (!hasSlot(slot))
        return;
    const int d = m_drive;
    const mounting::FolderChoice choice
        = askFolder(d == 0 ? mounting::DriveAselFolderText() : mounting::DriveCDselFolderTitle(),
                    App.PathToimages.isEmpty() ? platform::documentsFolder()
                                               : mounting::fullHostPath(App.PathToimages));
    if (!choice.taken)
        return;
    editSlot(slot, [d, &choice](GameSlot &g) {
        mounting::removeImages(g, d);
        g.ImgMntPathname[at(d)] = choice.storedPath;
        g.ImgMntType[at(d)] = QStringLiteral("file");
        // The new folder starts without a ticked image, so this drive can no longer be the one to
        // boot. The comparison leaves another drive's choice alone: with A: booting, a new folder
        // for drive 3 does not touch it.
        if (bootDrive(g.ImgBoot.toString()) == d)
            g.ImgBoot = QStringLiteral("n");
    });
    fill();
}

// The slot is tested before the question, so nobody is asked about a drive that is not there. The
// drive's mount type stays as it is: after an eject the page still shows the folder rows, ready
// for another folder.
void FloppyCdDrivePage::ejectFolder(int row)
{
    const qint64 slot = shownSlot();
    if (!hasSlot(slot) || !confirmEject())
        return;
    const int d = m_drive;
    editSlot(slot, [d, row](GameSlot &g) {
        if (row == 1) {
            // Ejecting the overlay ends here, so the folder of A:, its label and its free size are
            // kept.
            g.DrivesOverlay[0].clear();
            return;
        }
        // The label belonged to the folder; an empty A: is a 1.44 MB floppy again.
        g.Drivepathes[at(d)].clear();
        g.Drivelabels[at(d)].clear();
        if (d == 0)
            g.Freesize[0] = QStringLiteral("1440");
    });
    fill();
}

// Besides forgetting the images, this sets the mount type to 0, unlike ejecting a folder. The
// refill therefore leaves the image page and shows the folder page with nothing mounted.
void FloppyCdDrivePage::ejectImages()
{
    const qint64 slot = shownSlot();
    if (!hasSlot(slot) || !confirmEject())
        return;
    const int d = m_drive;
    editSlot(slot, [d](GameSlot &g) {
        mounting::removeImages(g, d);
        g.DrivesMntType[at(d)] = 0;
        if (bootDrive(g.ImgBoot.toString()) == d)
            g.ImgBoot = QStringLiteral("n");
    });
    fill();
}

// Stores the ticks of the whole list, not just the row that changed, since the drive's images are
// kept as one ordered set. The rows are gathered in list order with their file names.
void FloppyCdDrivePage::tickImage(QListWidgetItem *item)
{
    const qint64 slot = shownSlot();
    if (!hasSlot(slot))
        return;
    QList<mounting::ImageRow> rows;
    int ticked = 0;
    for (int i = 0; i < m_images->count(); ++i) {
        const QListWidgetItem *row = m_images->item(i);
        rows.append({row->checkState() == Qt::Checked, ui::nameOfItem(row)});
        ticked += row->checkState() == Qt::Checked ? 1 : 0;
    }
    // With six images ticked, a seventh brings the count to 7. The new tick is taken back and the
    // method returns before storing, so the six stored names stay as they were. The blocker is
    // needed because unticking the row would otherwise call this method again from within itself.
    if (ticked > mounting::kImagesPerDrive) {
        {
            const QSignalBlocker quiet(m_images);
            item->setCheckState(Qt::Unchecked);
        }
        core::showWarning(
            QCoreApplication::translate("FloppyCdDrivePage", "A drive takes at most six images."));
        return;
    }
    const int d = m_drive;
    mounting::DrivePageValues values;
    // The folder goes along with the rows, as storeTickedImages gets the names alone from the list
    // and takes the drive's path from these values.
    values.PrefsMntPathname[at(d)] = slotAt(slot).ImgMntPathname[at(d)].toString();
    editSlot(slot, [&values, d, &rows](GameSlot &g) {
        mounting::storeTickedImages(values, g, d, rows);
        // Without a ticked image the drive cannot be booted from.
        if (g.ImgMntCount[at(d)] == 0 && bootDrive(g.ImgBoot.toString()) == d)
            g.ImgBoot = QStringLiteral("n");
    });
    // Refreshes only what depends on the ticks. A full fill() would clear the list and delete the
    // very item whose change is still being reported. The slot is read again here, because the
    // edit above has just changed its image count and perhaps its boot drive.
    showBootRow(core::adaptedSettings(slotAt(slot), m_facts));
    showCueTracks();
}

} // namespace mainwindow
