#include "mainwindow/drives/HardDiskDrivePage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/DesktopOpening.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "core/TextCleanup.h"
#include "data/Defaults.h"
#include "gamefiles/GameFolderFiles.h"
#include "gamefiles/GameInfoTexts.h"
#include "gamefiles/InstallGameFiles.h"
#include "gamefiles/ReadmeOpening.h"
#include "mainwindow/drives/DrivePageRules.h"
#include "mounting/DriveCommands.h"
#include "mounting/DriveFolderChoice.h"
#include "mounting/DriveTexts.h"
#include "mounting/MountPaths.h"
#include "mounting/MountState.h"
#include "mounting/MountTexts.h"
#include "platform/SpecialFolders.h"
#include "platform/TextCompare.h"
#include "toolbox/ToolboxEntries.h"
#include "ui/Captions.h"
#include "ui/ControlFit.h"
#include "ui/CurrentPageSize.h"
#include "ui/EjectButton.h"
#include "ui/FieldText.h"
#include "ui/FileChoosers.h"
#include "ui/KeyboardTexts.h"
#include "ui/LookedAgainLine.h"
#include "ui/MeasuredLabel.h"
#include "ui/MountKindTiles.h"
#include "ui/NameRows.h"
#include "ui/PathField.h"
#include "ui/Pictures.h"
#include "ui/SeparatorLine.h"
#include "ui/ToolTipText.h"
#include "ui/WhyOffLine.h"

namespace mainwindow {

namespace {

// The line under an overlay row explains overlays; where the emulator has none it says so
// instead, and stays readable while the row is grey.
void showOverlayNote(QLabel *note, bool allowed)
{
    ui::markAsWhyOff(note);
    note->setText(allowed ? mounting::DrivePathtoOverlaySubtext()
                          : mounting::DriveOverlayNotOfferedText());
    note->setEnabled(true);
}

// The space between the rows of the drive's panels and groups.
constexpr int kRowSpacing = 4;

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

template<class W> W *named(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

QLabel *wrappedLabel(QWidget *parent, const QString &name)
{
    auto *label = named(new ui::MeasuredLabel(parent), name);
    label->setWordWrap(true);
    return label;
}

QLabel *noteLabel(QWidget *parent, const QString &name)
{
    QLabel *label = wrappedLabel(parent, name);
    QFont font = label->font();
    font.setItalic(true);
    label->setFont(font);
    return label;
}

QLineEdit *readOnlyField(QWidget *parent, const QString &name)
{
    auto *field = named(new QLineEdit(parent), name);
    field->setReadOnly(true);
    // A path too long for the field shows its end, the folder it is about.
    ui::showPathEnd(field);
    // Browse… fills it while the keyboard stays on the button: a reader hears its new path there.
    ui::markAsHeardBeside(field);
    return field;
}

// The folder the program and readme lists of a user's game are read from: its drive C folder,
// or its game folder while drive C has none.
QString driveCFolder(const GameSlot &game)
{
    const QString folder = mounting::fullHostPath(game.Drivepathes[1].toString());
    return folder.isEmpty() ? mounting::fullHostPath(game.PathToGameFldr.toString()) : folder;
}

QString withTitle(const QString &text, const QString &title)
{
    return core::replacePlaceholder(text, u"#GameTitle", title);
}

// Shows `choice` (0 or 1) in a pair of radio buttons; any other value shows neither chosen.
void showChoice(const std::array<QRadioButton *, 2> &buttons, int choice)
{
    for (int i = 0; i < 2; ++i) {
        QRadioButton *button = buttons[at(i)];
        const QSignalBlocker quiet(button);
        button->setAutoExclusive(false);
        button->setChecked(choice == i);
        button->setAutoExclusive(true);
    }
}

// Makes `popup` at least as wide as its longest row needs, so that the layout cannot squeeze a
// name beside long captions. A name wider than three DOS names is cut rather than widen the page
// without end.
void keepNamesWhole(QComboBox *popup)
{
    const QFontMetrics metrics = popup->fontMetrics();
    int widest = 0;
    for (int row = 0; row < popup->count(); ++row)
        widest = qMax(widest, metrics.horizontalAdvance(popup->itemText(row)));
    widest = qMin(widest, metrics.horizontalAdvance(QStringLiteral("WWWWWWWW.WWW")) * 3);
    QStyleOptionComboBox option;
    option.initFrom(popup);
    const QSize needed = popup->style()->sizeFromContents(QStyle::CT_ComboBox, &option,
                                                          QSize(widest, metrics.height()), popup);
    popup->setMinimumWidth(needed.width());
}

} // namespace

HardDiskDrivePage::HardDiskDrivePage(QWidget *parent)
    : DrivePage(1, parent)
{
    setObjectName(QStringLiteral("DrvHdd"));
    auto *column = new QVBoxLayout(this);
    column->addLayout(buildDriveRow());
    // Drive C of a user's game holds the most rows; the main window scrolls the page where the
    // screen is too small for them.
    m_pages = named(new QStackedWidget(this), QStringLiteral("HddPgPnl"));
    // Said over the rows, where the eye goes from the tiles, in the heading and line the floppy
    // and CD-ROM pages give a drive that mounts nothing.
    m_noneTitle = wrappedLabel(this, QStringLiteral("TitleLabelHddNone"));
    m_notMounted = ui::whyOffLine(QStringLiteral("DrvNotMountedLabel"), this);
    column->addWidget(m_noneTitle);
    column->addWidget(m_notMounted);
    column->addWidget(m_pages, 1);
    // Keeps that line at the top while the rows are hidden.
    column->addStretch(0);

    // The inner pages in the order of their index; the focus goes through their controls in the
    // order they are made.
    buildFolderPage();
    buildImagePage();
    buildListsPage();
    buildUsersPage();
    ui::sizeToCurrentPage(m_pages);
    tightenPanels();
    m_noneTitle->setFont(m_folderTitle->font());

    retranslate();
}

QHBoxLayout *HardDiskDrivePage::buildDriveRow()
{
    // The drive letter stands beside the kind of drive it gets, which leaves the drive's rows
    // their height in a main window of its reset size.
    auto *driveRow = new QHBoxLayout;
    driveRow->addWidget(letterSegment(QStringLiteral("DrvLtrHDDSegment"),
                                      {QStringLiteral("C:"), QStringLiteral("D:")}, 1, m_letters),
                        0, Qt::AlignTop);

    m_tiles = new ui::MountKindTiles(
        {QStringLiteral("DrvHddNoneCanvas"), QStringLiteral("DrvHddFldrCanvas"),
         QStringLiteral("DrvHddImgCanvas")},
        QStringLiteral("TbHdd864Dark"), QStringLiteral("imageicon64"), this);
    m_tiles->setObjectName(QStringLiteral("DrvHddTiles"));
    connect(m_tiles, &ui::MountKindTiles::kindChosen, this, &HardDiskDrivePage::chooseKind);
    driveRow->addWidget(m_tiles, 1);
    return driveRow;
}

// Inner page 0: the folder of hard disk D:.
void HardDiskDrivePage::buildFolderPage()
{
    auto *folderPage = named(new ui::StackPanel(m_pages), QStringLiteral("HddPgPnlFolder"));
    auto *grid = new QGridLayout(folderPage);
    for (int i = 0; i < 4; ++i)
        m_folderTexts[at(i)] = i == 3
            ? noteLabel(folderPage, QStringLiteral("DriveLabelHddFldr3"))
            : wrappedLabel(folderPage, QStringLiteral("DriveLabelHddFldr%1").arg(i));
    const FolderRows folderRows
        = buildFolderRows(folderPage, grid, QStringLiteral("Hdd"), 2, m_folderTexts);
    m_folderTitle = folderRows.title;
    m_folderFields = folderRows.fields;
    m_folderEjects = folderRows.ejects;
    m_folderBrowses = folderRows.browses;
    m_folderLabel = folderRows.label;
    connect(m_folderBrowses[0], &QPushButton::clicked, this, &HardDiskDrivePage::browseDriveFolder);
    connect(m_folderBrowses[1], &QPushButton::clicked, this, &HardDiskDrivePage::browseOverlay);
    connect(m_folderEjects[0], &QToolButton::clicked, this, &HardDiskDrivePage::ejectDriveFolder);
    connect(m_folderEjects[1], &QToolButton::clicked, this, &HardDiskDrivePage::ejectOverlay);
    grid->setRowStretch(7, 1);
    grid->setColumnStretch(0, 1);
    m_pages->addWidget(folderPage);
}

// Inner page 1: the disk image of C: or D:.
void HardDiskDrivePage::buildImagePage()
{
    auto *imagePage = named(new ui::StackPanel(m_pages), QStringLiteral("HddPgPnlImage"));
    auto *images = new QGridLayout(imagePage);
    m_imageTitle = wrappedLabel(imagePage, QStringLiteral("TitleLabelHddimg"));
    m_imageTitle->setFont(m_folderTitle->font());
    images->addWidget(m_imageTitle, 0, 0, 1, 3);
    m_imageCaption = wrappedLabel(imagePage, QStringLiteral("DriveLabelHddimg0"));
    images->addWidget(m_imageCaption, 1, 0, 1, 3);
    m_imageField = readOnlyField(imagePage, QStringLiteral("DriveFieldHddimg"));
    images->addWidget(m_imageField, 2, 0);
    m_imageEject = named(new ui::EjectButton(imagePage), QStringLiteral("EjectCanvasImgHdd"));
    connect(m_imageEject, &QToolButton::clicked, this, &HardDiskDrivePage::ejectImage);
    images->addWidget(m_imageEject, 2, 1);
    m_imageBrowse = named(new QPushButton(imagePage), QStringLiteral("BrowseHddImgBtn"));
    connect(m_imageBrowse, &QPushButton::clicked, this, &HardDiskDrivePage::browseImage);
    images->addWidget(m_imageBrowse, 2, 2);
    m_boot = named(new QCheckBox(imagePage), QStringLiteral("ImgMntCheckboxHdd"));
    connect(m_boot, &QCheckBox::clicked, this, &HardDiskDrivePage::setBoot);
    images->addWidget(m_boot, 3, 0, 1, 3);
    images->addLayout(imageSheetRow(imagePage, 2, images, m_imageSheets), 4, 0, 1, 3);
    m_reveal = imageFolderButton(imagePage, QStringLiteral("DrvImgActionBtn3"));
    images->addLayout(leftAligned(m_reveal), 5, 0, 1, 3);
    images->setRowStretch(6, 1);
    images->setColumnStretch(0, 1);
    m_pages->addWidget(imagePage);
}

// Inner page 2: drive C of the Toolbox programs and included games.
void HardDiskDrivePage::buildListsPage()
{
    auto *listsPage = named(new ui::StackPanel(m_pages), QStringLiteral("HddPgPnlListsC"));
    auto *lists = new QGridLayout(listsPage);
    m_listsGroup = named(new QGroupBox(listsPage), QStringLiteral("GrpBoxFldrC"));
    auto *group = new QGridLayout(m_listsGroup);
    m_listsTitle = wrappedLabel(m_listsGroup, QStringLiteral("GrpBoxFldrCTitle"));
    m_listsTitle->setFont(m_folderTitle->font());
    group->addWidget(m_listsTitle, 0, 0, 1, 4);
    auto *listsChoices = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        auto *choice
            = named(new QRadioButton(m_listsGroup), QStringLiteral("ToolbCRadioBtn%1").arg(i));
        listsChoices->addButton(choice, i);
        connect(choice, &QRadioButton::clicked, this, [this, i] { chooseDriveCSource(i); });
        m_listsChoices[at(i)] = choice;
    }
    group->addWidget(m_listsChoices[0], 1, 0, 1, 4);
    group->addWidget(ui::separatorLine(m_listsGroup, QStringLiteral("DrvSeparator")), 2, 0, 1, 4);
    group->addWidget(m_listsChoices[1], 3, 0);
    m_listsFolder = readOnlyField(m_listsGroup, QStringLiteral("DriveFieldCFldr0"));
    group->addWidget(m_listsFolder, 3, 1);
    m_listsFolderEject
        = named(new ui::EjectButton(m_listsGroup), QStringLiteral("EjectCanvasDrvC0"));
    connect(m_listsFolderEject, &QToolButton::clicked, this, &HardDiskDrivePage::ejectDriveFolder);
    group->addWidget(m_listsFolderEject, 3, 2);
    m_listsFolderBrowse
        = named(new QPushButton(m_listsGroup), QStringLiteral("DriveBrowseFldrBtn4"));
    connect(m_listsFolderBrowse, &QPushButton::clicked, this,
            &HardDiskDrivePage::browseDriveFolder);
    group->addWidget(m_listsFolderBrowse, 3, 3);
    m_listsTexts[0] = noteLabel(m_listsGroup, QStringLiteral("DrvLabelHDDFldrC0"));
    group->addWidget(m_listsTexts[0], 4, 1, 1, 3);
    group->setColumnStretch(1, 1);
    lists->addWidget(m_listsGroup, 0, 0, 1, 3);
    m_listsTexts[2] = named(new ui::MeasuredLabel(listsPage), QStringLiteral("DrvLabelHDDFldrC2"));
    m_listsLabel = named(new QLineEdit(listsPage), QStringLiteral("DrvCLabel"));
    connect(m_listsLabel, &QLineEdit::textEdited, this, [this] { editLabel(m_listsLabel); });
    lists->addLayout(labelRow(m_listsTexts[2], m_listsLabel, lists), 1, 0, 1, 3);
    m_listsTexts[1] = wrappedLabel(listsPage, QStringLiteral("DrvLabelHDDFldrC1"));
    lists->addWidget(m_listsTexts[1], 2, 0, 1, 3);
    m_listsOverlay = readOnlyField(listsPage, QStringLiteral("DriveFieldCFldr1"));
    lists->addWidget(m_listsOverlay, 3, 0);
    m_listsOverlayEject = named(new ui::EjectButton(listsPage), QStringLiteral("EjectCanvasDrvC1"));
    connect(m_listsOverlayEject, &QToolButton::clicked, this, &HardDiskDrivePage::ejectOverlay);
    lists->addWidget(m_listsOverlayEject, 3, 1);
    m_listsOverlayBrowse = named(new QPushButton(listsPage), QStringLiteral("DriveBrowseFldrBtn5"));
    connect(m_listsOverlayBrowse, &QPushButton::clicked, this, &HardDiskDrivePage::browseOverlay);
    lists->addWidget(m_listsOverlayBrowse, 3, 2);
    m_listsTexts[3] = noteLabel(listsPage, QStringLiteral("DrvLabelHDDFldrC3"));
    lists->addWidget(m_listsTexts[3], 4, 0, 1, 3);
    // The program and readme rows of drive C move here for a Toolbox program or included game.
    m_listsFiles = new QGridLayout;
    m_listsFiles->setColumnStretch(1, 1);
    lists->addLayout(m_listsFiles, 5, 0, 1, 3);
    lists->setRowStretch(6, 1);
    lists->setColumnStretch(0, 1);
    m_pages->addWidget(listsPage);
}

// Inner page 3: drive C of a user's game.
void HardDiskDrivePage::buildUsersPage()
{
    QWidget *usersPage = named(new ui::StackPanel(m_pages), QStringLiteral("HddPgPnlGameC"));
    auto *users = new QGridLayout(usersPage);
    m_usersGroup = named(new QGroupBox(usersPage), QStringLiteral("GrpBoxFldrExe"));
    auto *box = new QGridLayout(m_usersGroup);
    m_usersTitle = wrappedLabel(m_usersGroup, QStringLiteral("GrpBoxFldrExeTitle"));
    m_usersTitle->setFont(m_folderTitle->font());
    box->addWidget(m_usersTitle, 0, 0, 1, 4);
    auto *usersChoices = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        auto *choice
            = named(new QRadioButton(m_usersGroup), QStringLiteral("DrivesRadio_C%1").arg(i));
        usersChoices->addButton(choice, i);
        connect(choice, &QRadioButton::clicked, this, [this, i] { chooseDriveCSource(i); });
        m_usersChoices[at(i)] = choice;
    }
    for (int i = 0; i < 8; ++i)
        m_usersTexts[at(i)] = (i == 3 || i == 4 || i == 6)
            ? noteLabel(i == 6 ? usersPage : m_usersGroup,
                        QStringLiteral("DrvLabelHddExe%1").arg(i))
            : wrappedLabel(i <= 2 ? m_usersGroup : usersPage,
                           QStringLiteral("DrvLabelHddExe%1").arg(i));
    // The texts of the two program choices stand in the column of the choices.
    ui::keepParagraphReadable(m_usersTexts[0]);
    ui::keepParagraphReadable(m_usersTexts[1]);
    // The program's name stands in the popup itself; the spare caption beside it stays hidden.
    m_usersTexts[2]->hide();
    m_levels = named(new QComboBox(m_usersGroup), QStringLiteral("DriveC_Popup"));
    connect(m_levels, &QComboBox::activated, this, &HardDiskDrivePage::chooseLevel);
    for (int i = 0; i < 2; ++i) {
        auto *refresh
            = named(new QToolButton(m_usersGroup), QStringLiteral("DrvCExeCanvas%1").arg(i));
        refresh->setIcon(ui::standardIcon(style(), QStyle::SP_BrowserReload));
        refresh->setAccessibleName(ui::LookAgainText());
        m_refresh[at(i)] = refresh;
    }
    connect(m_refresh[0], &QToolButton::clicked, this, &HardDiskDrivePage::lookAgainAtLevels);
    connect(m_refresh[1], &QToolButton::clicked, this, &HardDiskDrivePage::lookAgainForFiles);
    m_lookedAgain = named(new ui::LookedAgainLine(m_usersGroup), QStringLiteral("DrvLookedAgain"));
    for (int i = 0; i < 3; ++i)
        m_usersBrowses[at(i)] = named(new QPushButton(i == 2 ? usersPage : m_usersGroup),
                                      QStringLiteral("BrowseFldrDriveC%1").arg(i));
    connect(m_usersBrowses[0], &QPushButton::clicked, this, [this] { browseGameFolder(false); });
    connect(m_usersBrowses[1], &QPushButton::clicked, this, [this] { browseGameFolder(true); });
    connect(m_usersBrowses[2], &QPushButton::clicked, this, &HardDiskDrivePage::browseOverlay);
    m_programs = named(new QComboBox(m_usersGroup), QStringLiteral("GameExePopup"));
    connect(m_programs, &QComboBox::activated, this, &HardDiskDrivePage::chooseProgram);
    m_readmes = named(new QComboBox(m_usersGroup), QStringLiteral("ReadmePopup"));
    m_readmeOpen = named(new QPushButton(m_usersGroup), QStringLiteral("ReadmeBtn"));
    connect(m_readmeOpen, &QPushButton::clicked, this, &HardDiskDrivePage::openReadme);
    for (int i = 0; i < 3; ++i)
        m_usersFields[at(i)] = i == 2
            ? named(new QLineEdit(usersPage), QStringLiteral("DriveFieldExeFldr2"))
            : readOnlyField(i == 0 ? static_cast<QWidget *>(m_usersGroup) : usersPage,
                            QStringLiteral("DriveFieldExeFldr%1").arg(i));
    connect(m_usersFields[2], &QLineEdit::textEdited, this,
            [this] { editLabel(m_usersFields[2]); });
    for (int i = 0; i < 2; ++i) {
        m_usersEjects[at(i)]
            = named(new ui::EjectButton(i == 0 ? static_cast<QWidget *>(m_usersGroup) : usersPage),
                    QStringLiteral("EjectCanvasExe%1").arg(i));
    }
    connect(m_usersEjects[0], &QToolButton::clicked, this, &HardDiskDrivePage::ejectDriveFolder);
    connect(m_usersEjects[1], &QToolButton::clicked, this, &HardDiskDrivePage::ejectOverlay);
    box->addWidget(m_usersChoices[0], 1, 0);
    box->addWidget(m_levels, 1, 1);
    box->addWidget(m_refresh[0], 1, 2);
    box->addWidget(m_usersBrowses[0], 1, 3);
    m_usersFiles = box;
    placeFileRows(true);
    box->addWidget(ui::separatorLine(m_usersGroup, QStringLiteral("Separator1")), 6, 0, 1, 4);
    box->addWidget(m_usersChoices[1], 7, 0);
    box->addWidget(m_usersFields[0], 7, 1);
    box->addWidget(m_usersEjects[0], 7, 2);
    box->addWidget(m_usersBrowses[1], 7, 3);
    box->setColumnStretch(1, 1);
    users->addWidget(m_usersGroup, 0, 0, 1, 3);
    users->addWidget(m_usersTexts[4], 1, 0, 1, 3);
    users->addLayout(labelRow(m_usersTexts[7], m_usersFields[2], users), 2, 0, 1, 3);
    users->addWidget(m_usersTexts[5], 3, 0, 1, 3);
    users->addWidget(m_usersFields[1], 4, 0);
    users->addWidget(m_usersEjects[1], 4, 1);
    users->addWidget(m_usersBrowses[2], 4, 2);
    users->addWidget(m_usersTexts[6], 5, 0, 1, 3);
    users->setRowStretch(6, 1);
    users->setColumnStretch(0, 1);
    m_pages->addWidget(usersPage);
}

void HardDiskDrivePage::tightenPanels()
{
    // The panels stand in the page's own margins, their rows as close as the page's.
    for (int i = 0; i < m_pages->count(); ++i) {
        auto *panel = static_cast<QGridLayout *>(m_pages->widget(i)->layout());
        panel->setContentsMargins(0, 0, 0, 0);
        panel->setVerticalSpacing(kRowSpacing);
    }
    for (QGroupBox *group : {m_listsGroup, m_usersGroup}) {
        auto *inGroup = static_cast<QGridLayout *>(group->layout());
        const QMargins margins = inGroup->contentsMargins();
        inGroup->setContentsMargins(margins.left(), kRowSpacing, margins.right(), kRowSpacing);
        inGroup->setVerticalSpacing(kRowSpacing);
    }
}

void HardDiskDrivePage::placeFileRows(bool usersGame)
{
    if (m_filesOnUsersPage == usersGame)
        return;
    m_filesOnUsersPage = usersGame;
    // Rows 2 to 5 of the group of a user's game, in line with its mount-level row; rows 0 to 3 of
    // their own grid under the drive C rows of the other lists.
    QGridLayout *grid = usersGame ? m_usersFiles : m_listsFiles;
    const int top = usersGame ? 2 : 0;
    grid->addWidget(m_usersTexts[0], top, 0);
    grid->addWidget(m_programs, top, 1);
    grid->addWidget(m_refresh[1], top, 2);
    grid->addWidget(m_usersTexts[2], top, 3);
    grid->addWidget(m_usersTexts[1], top + 1, 0);
    grid->addWidget(m_readmes, top + 1, 1);
    grid->addWidget(m_readmeOpen, top + 1, 2, 1, 2);
    grid->addWidget(m_usersTexts[3], top + 2, 0, 1, 4);
    grid->addWidget(m_lookedAgain, top + 3, 0, 1, 4);
    // A widget moved to another page is hidden; all but the spare caption are shown again (the
    // notice is shown or hidden by the fill, the look-again line by a look).
    for (QWidget *w :
         {static_cast<QWidget *>(m_usersTexts[0]), static_cast<QWidget *>(m_programs),
          static_cast<QWidget *>(m_refresh[1]), static_cast<QWidget *>(m_usersTexts[1]),
          static_cast<QWidget *>(m_readmes), static_cast<QWidget *>(m_readmeOpen)})
        w->show();
}

void HardDiskDrivePage::lookAgainAtLevels()
{
    const QStringList before = ui::rowsShown({m_levels});
    fill();
    m_lookedAgain->tell(ui::rowsShown({m_levels}) == before
                            ? QCoreApplication::translate(
                                "HardDiskDrivePage",
                                "Looked at the game folder again at %1: the same folder levels.")
                            : QCoreApplication::translate("HardDiskDrivePage",
                                                          "Looked at the game folder again at %1: "
                                                          "the folder levels have changed."));
}

void HardDiskDrivePage::lookAgainForFiles()
{
    // The notice under the rows tells of files the lists leave out, and of the program missing.
    const auto shown = [this] {
        return ui::rowsShown({m_programs, m_readmes})
            << (m_usersTexts[3]->isVisibleTo(this) ? m_usersTexts[3]->text() : QString());
    };
    const QStringList before = shown();
    fill();
    m_lookedAgain->tell(gamefiles::lookedAgainForFilesText(shown() == before));
}

void HardDiskDrivePage::setClockForTesting(std::function<QTime()> clock)
{
    m_lookedAgain->setClockForTesting(std::move(clock));
}

void HardDiskDrivePage::setSheets(DriveSheet sizeSheet, DriveSheet fileSystemSheet)
{
    m_sizeSheet = std::move(sizeSheet);
    m_fileSystemSheet = std::move(fileSystemSheet);
    fill();
}

void HardDiskDrivePage::showSlot(qint64 slot, const EmulatorFacts &facts)
{
    GamePage::showSlot(slot, facts);
    m_facts = facts;
    // Hard disk D: cannot be shown while the game's CD-ROM drive D: takes the letter.
    if (hasSlot(slot) && !hardDiskDChoice(slotAt(slot)))
        m_drive = 1;
    fill();
}

void HardDiskDrivePage::showDrive(int drive)
{
    if (drive != 1 && drive != 2)
        return;
    const qint64 slot = shownSlot();
    if (drive == 2 && hasSlot(slot) && !hardDiskDChoice(slotAt(slot)))
        drive = 1;
    m_drive = drive;
    fill();
}

void HardDiskDrivePage::retranslate()
{
    m_noneTitle->setText(mounting::DriveNoTitleText());
    m_notMounted->setText(mounting::DriveNoSubtext1().trimmed());
    m_tiles->setTileTexts({QCoreApplication::translate("HardDiskDrivePage", "None"),
                           QCoreApplication::translate("HardDiskDrivePage", "Folder"),
                           mounting::TbDriveImgText()});
    for (QPushButton *browse :
         {m_folderBrowses[0], m_folderBrowses[1], m_imageBrowse, m_listsFolderBrowse,
          m_listsOverlayBrowse, m_usersBrowses[0], m_usersBrowses[1], m_usersBrowses[2]})
        browse->setText(core::BrowseText());
    m_folderTexts[2]->setText(mounting::DrivePathtoOverlayText());
    m_folderTexts[3]->setText(mounting::DrivePathtoOverlaySubtext());
    m_boot->setText(mounting::ImgBootText());
    m_imageSheets[0]->setText(mounting::SetSizeText());
    m_imageSheets[1]->setText(mounting::FileSystemText() + QStringLiteral("…"));
    m_reveal->setText(gamefiles::OpenFldrinFinderText());
    m_listsChoices[1]->setText(mounting::DriveCsubtext2());
    // "Or:" says nothing alone: the choice is named by what it chooses, its field by what it
    // holds.
    for (QRadioButton *other : {m_listsChoices[1], m_usersChoices[1]})
        other->setAccessibleName(ui::OtherFolderAsDriveCText());
    for (QLineEdit *folder : {m_listsFolder, m_usersFields[0]})
        folder->setAccessibleName(ui::FolderPathText());
    m_levels->setAccessibleName(ui::FolderLevelText());
    m_listsTexts[0]->setText(mounting::DriveCsubtext());
    m_listsTexts[1]->setText(mounting::DrivePathtoOverlayText());
    m_listsTexts[2]->setText(mounting::Labeldrivectext());
    m_listsTexts[3]->setText(mounting::DrivePathtoOverlaySubtext());
    m_usersChoices[0]->setText(mounting::DriveCsubtext());
    m_usersChoices[1]->setText(mounting::DriveCsubtext2());
    m_usersTexts[0]->setText(gamefiles::GameExeFileText());
    m_usersTexts[1]->setText(gamefiles::ReadmefilesText());
    m_usersTexts[4]->setText(mounting::DriveCNoGameSubtext());
    m_usersTexts[5]->setText(mounting::DrivePathtoOverlayText());
    m_usersTexts[6]->setText(mounting::DrivePathtoOverlaySubtext());
    m_usersTexts[7]->setText(mounting::Labeldrivectext());
    m_readmeOpen->setText(gamefiles::ReadmeBtnText() + QChar(0x2026));
    const QString refresh
        = QCoreApplication::translate("HardDiskDrivePage", "Look in the folder again");
    for (QToolButton *button : m_refresh)
        button->setToolTip(refresh);
    fill();
}

void HardDiskDrivePage::fill()
{
    // The line tells of the look that filled the page, in the language of its moment: a fill for
    // anything else (another game, drive or folder, a choice made) takes it away.
    m_lookedAgain->hide();
    const qint64 slot = shownSlot();
    const bool shown = hasSlot(slot);
    setEnabled(shown);
    const GameSlot game = shown ? core::adaptedSettings(slotAt(slot), m_facts) : GameSlot {};
    const int d = m_drive;
    const qint64 type = game.DrivesMntType[at(d)];
    const GameList list = listOfSlot(slot);
    const QString title = shown ? game.GameTitle.toString() : QString();

    const bool dOffered = !shown || hardDiskDChoice(game);
    m_letters[0]->setChecked(d == 1);
    m_letters[1]->setEnabled(dOffered);
    m_letters[1]->setChecked(d == 2);

    m_tiles->showKind(type);
    m_tiles->tile(2)->setVisible(hardDiskImageTileOffered(d, list));
    m_pages->setCurrentIndex(hardDiskInnerPage(d, type, list));
    // With nothing mounted the rows of a folder or an image have nothing to set: a line says so
    // in their place.
    m_pages->setEnabled(hardDiskPageEnabled(type));
    m_pages->setVisible(m_pages->isEnabled());
    m_noneTitle->setVisible(!m_pages->isEnabled());
    m_notMounted->setVisible(!m_pages->isEnabled());

    if (shown)
        emit driveShown();

    fillFolderPage(game, title);
    fillImagePage(game, title);
    fillListsDriveC(game);
    fillUsersDriveC(game);
    placeFileRows(list == GameList::UsersGames);
    fillFileRows(game, list != GameList::UsersGames);
}

void HardDiskDrivePage::fillFolderPage(const GameSlot &game, const QString &title)
{
    const int d = m_drive;
    const auto di = at(d);
    m_folderTitle->setText(
        core::replacePlaceholder(withTitle(mounting::DriveFldrOtherTitleText(), title), u"#DrvLtr",
                                 d == 1 ? QStringLiteral("C:") : QStringLiteral("D:")));
    m_folderTexts[0]->setText(d == 1 ? mounting::DriveCsubtext() : mounting::Drivedsubtext());
    m_folderTexts[1]->setText(d == 1 ? mounting::Labeldrivectext() : mounting::Labeldrivedtext());
    ui::showInField(m_folderFields[0], game.Drivepathes[di].toString(), shownSlot(), m_drive);
    ui::showInField(m_folderFields[1], game.DrivesOverlay[di].toString(), shownSlot(), m_drive);
    {
        const QSignalBlocker quiet(m_folderLabel);
        ui::showInField(m_folderLabel, game.Drivelabels[di].toString(), shownSlot(), m_drive);
    }
    m_folderEjects[0]->setEnabled(!game.Drivepathes[di].isEmpty());
    const bool overlay = mounting::overlayAllowed(m_facts);
    for (QWidget *w :
         {static_cast<QWidget *>(m_folderTexts[2]), static_cast<QWidget *>(m_folderTexts[3]),
          static_cast<QWidget *>(m_folderFields[1]), static_cast<QWidget *>(m_folderBrowses[1])})
        w->setEnabled(overlay);
    showOverlayNote(m_folderTexts[3], overlay);
    m_folderEjects[1]->setEnabled(overlay && !game.DrivesOverlay[di].isEmpty());
}

void HardDiskDrivePage::fillImagePage(const GameSlot &game, const QString &title)
{
    const int d = m_drive;
    m_imageTitle->setText(withTitle(mounting::ImgMntTitleHddText(), title));
    m_imageCaption->setText(d == 1 ? mounting::DriveCtext() : mounting::DriveDtext());
    const HardDiskImageState state = hardDiskImageState(game, d);
    ui::showInField(m_imageField, state.field, shownSlot(), m_drive);
    m_imageEject->setEnabled(state.eject);
    {
        const QSignalBlocker quiet(m_boot);
        m_boot->setChecked(state.bootChecked);
    }
    m_boot->setEnabled(state.bootEnabled);
    m_imageSheets[0]->setEnabled(bool(m_sizeSheet));
    m_imageSheets[1]->setEnabled(bool(m_fileSystemSheet) && state.fileSystemButton);
    m_reveal->setEnabled(!game.ImgMntPathname[at(d)].isEmpty());
}

void HardDiskDrivePage::fillListsDriveC(const GameSlot &game)
{
    const ListsDriveCState state = listsDriveCState(game, App.BaseDrivecName, m_facts);
    m_listsTitle->setText(withTitle(mounting::DriveFldrCTitleText(), game.GameTitle.toString()));
    m_listsChoices[0]->setText(state.baseOffered
                                   ? ui::captionWith(mounting::RunDosbCheckbCNameText(),
                                                     u"#BaseDrivecName", App.BaseDrivecName)
                                   : mounting::NoDriveCselectedText());
    m_listsChoices[0]->setEnabled(state.baseOffered);
    showChoice(m_listsChoices, state.choice);
    ui::showInField(m_listsFolder, game.Drivepathes[1].toString(), shownSlot(), m_drive);
    m_listsFolder->setEnabled(state.ownFolderField);
    m_listsFolderEject->setEnabled(state.ownFolderEject);
    m_listsFolderBrowse->setEnabled(state.ownFolderBrowse);
    {
        const QSignalBlocker quiet(m_listsLabel);
        ui::showInField(m_listsLabel, game.Drivelabels[1].toString(), shownSlot(), m_drive);
    }
    ui::showInField(m_listsOverlay, game.DrivesOverlay[1].toString(), shownSlot(), m_drive);
    for (QWidget *w :
         {static_cast<QWidget *>(m_listsTexts[1]), static_cast<QWidget *>(m_listsTexts[3]),
          static_cast<QWidget *>(m_listsOverlay), static_cast<QWidget *>(m_listsOverlayBrowse)})
        w->setEnabled(state.overlayRow);
    showOverlayNote(m_listsTexts[3], state.overlayRow);
    m_listsOverlayEject->setEnabled(state.overlayEject);
}

void HardDiskDrivePage::fillUsersDriveC(const GameSlot &game)
{
    const UsersDriveCState state = usersDriveCState(game, m_facts);
    m_usersTitle->setText(withTitle(mounting::DriveFldrCTitleText(), game.GameTitle.toString()));
    showChoice(m_usersChoices, state.choice);
    m_usersChoices[1]->setEnabled(state.ownFolderOffered);
    m_usersTexts[4]->setEnabled(state.ownFolderOffered);

    {
        const QSignalBlocker quiet(m_levels);
        QStringList rows
            = hasSlot(shownSlot()) ? driveCLevelRows(game, App.BaseDrivecName) : QStringList {};
        const qsizetype offered = rows.size();
        // A stored level the folder no longer offers is shown as it is and kept until the user
        // picks one.
        const qint64 level = game.Mntnumber;
        if (level < 0 || level >= offered)
            rows << QString::number(level);
        const bool kept = ui::holdsRowsOf(m_levels, rows);
        if (!kept)
            m_levels->clear();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const qint64 data = i < offered ? qint64(i) : level;
            if (kept)
                m_levels->setItemData(int(i), data);
            else
                m_levels->addItem(rows[i], data);
        }
        m_levels->setCurrentIndex(m_levels->findData(level));
    }
    m_levels->setEnabled(state.levelRow);
    m_refresh[0]->setEnabled(state.levelRow);
    m_usersBrowses[0]->setEnabled(state.levelRow);

    m_usersBrowses[1]->setEnabled(state.ownFolderBrowse);
    m_usersFields[0]->setEnabled(state.ownFolderField);
    ui::showInField(m_usersFields[0],
                    state.ownFolderField ? game.Drivepathes[1].toString() : QString(), shownSlot(),
                    m_drive);
    m_usersEjects[0]->setEnabled(state.ownFolderEject);
    {
        const QSignalBlocker quiet(m_usersFields[2]);
        ui::showInField(m_usersFields[2], game.Drivelabels[1].toString(), shownSlot(), m_drive);
    }
    ui::showInField(m_usersFields[1], game.DrivesOverlay[1].toString(), shownSlot(), m_drive);
    for (QWidget *w :
         {static_cast<QWidget *>(m_usersTexts[5]), static_cast<QWidget *>(m_usersTexts[6]),
          static_cast<QWidget *>(m_usersFields[1]), static_cast<QWidget *>(m_usersBrowses[2])})
        w->setEnabled(state.overlayRow);
    showOverlayNote(m_usersTexts[6], state.overlayRow);
    m_usersEjects[1]->setEnabled(state.overlayEject);
}

void HardDiskDrivePage::fillFileRows(const GameSlot &game, bool builtIn)
{
    // A user's game is looked at in its drive C folder, a Toolbox program or included game in
    // its game folder.
    const QString folder
        = builtIn ? mounting::fullHostPath(game.PathToGameFldr.toString()) : driveCFolder(game);
    const bool folderThere = !folder.isEmpty() && QDir(folder).exists();
    const bool shown = hasSlot(shownSlot());
    QStringList programs = gamefiles::programFiles(folder);
    // A built-in entry that starts one program of its folder lists only that one.
    if (builtIn)
        programs = toolbox::offeredPrograms(programs, game.GameTitle.toString());
    // Each row keeps the folder it was listed from, so that the file opened is the one listed.
    const QString readmeFolder
        = builtIn ? gamefiles::builtInReadmeFolder(folder, game.GameTitle.toString()) : folder;
    // Programs and readmes whose names are not UTF-8 are not in the lists (nothing read from
    // them names them again), and not passed over in silence either: a folder that holds only
    // such a program is not one without programs.
    // An entry that offers its own program alone leaves no other program out.
    const bool ownProgramOnly = builtIn && toolbox::hasFixedProgram(game.GameTitle.toString());
    const QStringList unlistedPrograms = gamefiles::namesNotListed(
        folder, ownProgramOnly ? 0U : unsigned(gamefiles::ListedPrograms));
    const QStringList unlisted
        = unlistedPrograms + gamefiles::namesNotListed(readmeFolder, gamefiles::ListedReadmes);
    const bool noProgram = programs.isEmpty() && unlistedPrograms.isEmpty();
    const auto withUnlisted = [&unlisted](const QString &text) {
        const QString told = gamefiles::namesNotListedText(unlisted);
        return told.isEmpty() ? text : text.isEmpty() ? told : text + u' ' + told;
    };
    {
        const QSignalBlocker quiet(m_programs);
        int index = int(platform::indexOfFileName(programs, game.GameExefile.toString()));
        // A stored program the folder does not hold (now) is shown and stays stored, marked as
        // missing, in a row of its own after the folder's.
        const bool missing = !builtIn && index < 0 && !game.GameExefile.isEmpty();
        QStringList rows = programs;
        if (missing)
            rows << game.GameExefile.toString();
        // Rows of the same names are kept only where each is marked missing as it is to be: a
        // program put back in the folder is one of its rows like any other.
        bool kept = ui::holdsRowsOf(m_programs, rows);
        for (int row = 0; kept && row < m_programs->count(); ++row)
            kept = m_programs->itemData(row, Qt::ToolTipRole).isValid()
                == (missing && row == rows.size() - 1);
        if (!kept) {
            m_programs->clear();
            ui::addNameRows(m_programs, programs);
            if (missing)
                ui::addNameRow(m_programs, game.GameExefile.toString(), {},
                               ui::standardIcon(style(), QStyle::SP_MessageBoxWarning));
        }
        if (missing) {
            index = m_programs->count() - 1;
            m_programs->setItemData(index,
                                    ui::toolTipAsWritten(core::replacePlaceholder(
                                        gamefiles::GameExeFileMissingText(), u"#GameExeFile",
                                        core::shownName(game.GameExefile.toString()))),
                                    Qt::ToolTipRole);
        }
        if (builtIn) {
            // The program can be chosen while the stored one is there.
            m_programs->setCurrentIndex(index);
            m_programs->setEnabled(index >= 0);
            m_refresh[1]->setEnabled(!programs.isEmpty());
            m_usersTexts[3]->setText(
                withUnlisted(noProgram ? gamefiles::GameExeFileNotFoundText() : QString()));
            m_usersTexts[3]->setVisible(shown && (programs.isEmpty() || !unlisted.isEmpty()));
        } else {
            m_programs->setCurrentIndex(index);
            m_programs->setEnabled(m_programs->count() > 0);
            m_refresh[1]->setEnabled(true);
            if (!folderThere && !game.GameExefile.isEmpty())
                m_usersTexts[3]->setText(core::replacePlaceholder(
                    mounting::PathToGameFldrNotMounted1Text(), u"#GameExeFile",
                    core::shownName(game.GameExefile.toString())));
            else if (missing)
                m_usersTexts[3]->setText(withUnlisted(
                    core::replacePlaceholder(gamefiles::GameExeFileMissingText(), u"#GameExeFile",
                                             core::shownName(game.GameExefile.toString()))
                    + (noProgram ? u' ' + gamefiles::GameExeFileNotFoundText() : QString())));
            else
                m_usersTexts[3]->setText(
                    withUnlisted(noProgram ? gamefiles::GameExeFileNotFoundText() : QString()));
            m_usersTexts[3]->setVisible(
                shown
                && (folderThere ? programs.isEmpty() || missing || !unlisted.isEmpty()
                                : !game.GameExefile.isEmpty()));
        }
    }
    keepNamesWhole(m_programs);
    // A caption is grey with the list it names.
    m_usersTexts[0]->setEnabled(m_programs->isEnabledTo(this));
    m_readmes->clear();
    for (const QString &name : gamefiles::readmeFiles(readmeFolder))
        ui::addNameRow(m_readmes, name, readmeFolder);
    m_readmes->setEnabled(m_readmes->count() > 0);
    m_readmeOpen->setEnabled(m_readmes->count() > 0);
    m_usersTexts[1]->setEnabled(m_readmes->count() > 0);
}

void HardDiskDrivePage::browseDriveFolder()
{
    const qint64 slot = shownSlot();
    if (!hasSlot(slot))
        return;
    const int d = m_drive;
    const QString title
        = d == 1 ? mounting::DriveCselFolderText() : mounting::DriveDselFolderText();
    const mounting::FolderChoice choice
        = askFolder(title, storedOrDocuments(slotAt(slot).Drivepathes[at(d)].toString()));
    if (!choice.taken)
        return;
    const EmulatorFacts facts = m_facts;
    editSlot(slot, [slot, d, &choice, &facts](GameSlot &g) {
        g.Drivepathes[at(d)] = choice.storedPath;
        // Drive C of a Toolbox program or included game takes its label from the folder's name;
        // D: keeps the label the user gave it.
        if (d == 1)
            g.Drivelabels[1] = choice.label;
        data::fillMissingFreeSizes(slot, facts);
    });
    fill();
}

void HardDiskDrivePage::browseOverlay()
{
    const qint64 slot = shownSlot();
    if (!hasSlot(slot))
        return;
    const int d = m_drive;
    const mounting::FolderChoice choice
        = askFolder(mounting::DriveSelOverlayText(),
                    storedOrDocuments(slotAt(slot).DrivesOverlay[at(d)].toString()));
    if (!choice.taken)
        return;
    editSlot(slot, [d, &choice](GameSlot &g) { g.DrivesOverlay[at(d)] = choice.storedPath; });
    fill();
}

void HardDiskDrivePage::browseGameFolder(bool ownFolder)
{
    const qint64 slot = shownSlot();
    if (!hasSlot(slot))
        return;
    const mounting::FolderChoice choice = askFolder(
        mounting::DriveCselFolderText(), storedOrDocuments(slotAt(slot).Drivepathes[1].toString()));
    if (!choice.taken)
        return;
    const EmulatorFacts facts = m_facts;
    editSlot(slot, [slot, ownFolder, &choice, &facts](GameSlot &g) {
        mounting::storeDriveCFolder(g, choice, !ownFolder, App.BaseDrivecName);
        data::fillMissingFreeSizes(slot, facts);
    });
    fill();
}

void HardDiskDrivePage::ejectDriveFolder()
{
    const qint64 slot = shownSlot();
    if (!hasSlot(slot) || !confirmEject())
        return;
    const int d = m_drive;
    const QString freeSize = data::updateStandardFreeSize(m_facts);
    editSlot(slot, [d, &freeSize](GameSlot &g) {
        // The label belonged to the folder.
        g.Drivepathes[at(d)].clear();
        g.Drivelabels[at(d)].clear();
        g.Freesize[at(d)] = freeSize;
        if (d != 1)
            return;
        // Drive C falls back to the base drive C (or the game folder's mount point) where one
        // is defined; otherwise it stays a folder drive, now without a folder.
        if (!App.BaseDrivecName.isEmpty())
            g.MntFldrOrFileAsDriveC = 0;
        else
            g.DrivesMntType[1] = 1;
        g.UseFreesize[1] = false;
    });
    fill();
}

void HardDiskDrivePage::ejectOverlay()
{
    const qint64 slot = shownSlot();
    if (!hasSlot(slot) || !confirmEject())
        return;
    const int d = m_drive;
    editSlot(slot, [d](GameSlot &g) { g.DrivesOverlay[at(d)].clear(); });
    fill();
}

void HardDiskDrivePage::browseImage()
{
    const qint64 slot = shownSlot();
    if (!hasSlot(slot))
        return;
    const int d = m_drive;
    mounting::DrivePageValues values;
    values.LastSelectedPath = mounting::working().LastSelectedPath;
    mounting::MountState state;
    const mounting::OpenFileRequest request
        = mounting::diskImageRequest(values, d, false, App.PathToimages);
    const QString chosen
        = ui::askForFile(this, request.title, request.startFolder, request.nameFilters);
    const bool taken
        = mounting::takeChosenDiskImage(values, state, d, chosen, mounting::kMaxFolderPathLength);
    mounting::working().LastSelectedPath = values.LastSelectedPath;
    if (!taken)
        return;
    const QString folder = values.PrefsMntPathname[at(d)];
    const QString name = state.PrefsMntFilename.value(0);
    editSlot(slot, [d, &folder, &name](GameSlot &g) {
        g.ImgMntPathname[at(d)] = folder;
        g.ImgMntHdd[at(d - 1)] = name;
        g.ImgMntType[at(d)] = QStringLiteral("file");
        // The games list keeps a hard disk's image only with a count of 1.
        g.ImgMntCount[at(d)] = 1;
    });
    fill();
}

void HardDiskDrivePage::ejectImage()
{
    const qint64 slot = shownSlot();
    if (!hasSlot(slot) || !confirmEject())
        return;
    const int d = m_drive;
    editSlot(slot, [d](GameSlot &g) {
        g.ImgMntPathname[at(d)].clear();
        g.ImgMntType[at(d)].clear();
        g.ImgMntHdd[at(d - 1)].clear();
        g.ImgMntCount[at(d)] = 0;
        if (bootDrive(g.ImgBoot.toString()) == d)
            g.ImgBoot = QStringLiteral("n");
        g.DrivesMntType[at(d)] = 0;
    });
    fill();
}

void HardDiskDrivePage::setBoot(bool boot)
{
    storeBoot(boot);
    // The file-system sheet is offered only for an image that is not booted.
    fill();
}

void HardDiskDrivePage::chooseDriveCSource(int choice)
{
    const qint64 slot = shownSlot();
    if (!hasSlot(slot) || slotAt(slot).MntFldrOrFileAsDriveC == choice) {
        fill();
        return;
    }
    editSlot(slot, [choice](GameSlot &g) { g.MntFldrOrFileAsDriveC = choice; });
    fill();
}

void HardDiskDrivePage::chooseLevel(int row)
{
    const qint64 slot = shownSlot();
    if (!hasSlot(slot) || row < 0)
        return;
    const qint64 level = m_levels->itemData(row).toLongLong();
    if (slotAt(slot).Mntnumber == level)
        return;
    editSlot(slot, [level](GameSlot &g) {
        g.Mntnumber = level;
        mounting::DrivePageValues values;
        mounting::pageMountPoint(values, g);
        // A game folder that cannot be read now works out nothing: the mount point it had stays
        // until the folder is back.
        if (values.PrefsMntpnt1.isEmpty())
            return;
        g.Mntpath = toSlotTexts(values.PrefsMntpath);
        g.Mntpnt1 = values.PrefsMntpnt1;
        g.Mntpnt2 = values.PrefsMntpnt2;
    });
    fill();
}

void HardDiskDrivePage::chooseProgram(int row)
{
    const qint64 slot = shownSlot();
    if (!hasSlot(slot) || row < 0)
        return;
    const QString program = ui::nameOfRow(m_programs, row);
    if (slotAt(slot).GameExefile == program)
        return;
    editSlot(slot, [&program](GameSlot &g) { g.GameExefile = program; });
    fill();
}

void HardDiskDrivePage::openReadme()
{
    const qint64 slot = shownSlot();
    const QString name = ui::nameOfRow(m_readmes, m_readmes->currentIndex());
    if (!hasSlot(slot) || name.isEmpty())
        return;
    gamefiles::openReadmeOver(window(), m_readmes->currentData().toString(), name);
}

} // namespace mainwindow
