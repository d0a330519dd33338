/*
 * Asks how a folder or disk image is to be mounted and keeps the answer in m_working while the
 * dialog is open. Most handlers change m_working and call showState, which sets the widgets from
 * it. The four geometry texts are the exception: they live in their line edits, and readValue
 * joins them to the rest. checkGeometry, run at the end of showState and after each edit of a
 * field, decides whether OK can be pressed. The lists are filled once, from the request and the
 * disk, when the dialog is built.
 */
#include "documents/MountDocumentDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/App.h"
#include "core/DesktopOpening.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "documents/DocumentRouting.h"
#include "gamefiles/GameFolderFiles.h"
#include "images/DriveSizeRules.h"
#include "mounting/DriveTexts.h"
#include "mounting/MountTexts.h"
#include "settings/display/DisplayTexts.h"
#include "settings/display/MachineChoices.h"
#include "startup/ResetQuestionTexts.h"
#include "ui/Captions.h"
#include "ui/ControlFit.h"
#include "ui/DialogKeys.h"
#include "ui/KeyboardTexts.h"
#include "ui/MachineTile.h"
#include "ui/MachineTileRow.h"
#include "ui/NameRows.h"
#include "ui/Pictures.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/SegmentedWidget.h"
#include "ui/TextSizeControl.h"
#include "ui/ToolTipText.h"

namespace documents {

namespace {

// One opener is shared by all dialogs and lives as long as the program. It is returned by
// reference so that setRamDiskDialog can assign it; until then it is empty, and showState keeps
// the RAM disk button hidden.
std::function<void(QWidget *)> &ramDiskDialog()
{
    static std::function<void(QWidget *)> open;
    return open;
}

// Sizes from 18 points up take the 32-pixel pictures; 12 and 16 take the 16-pixel ones.
bool isLargeList(qint64 points)
{
    return points >= 18;
}

// Brings a stored or chosen size back to one of the six known ones: 24 stays 24, while 14 or 0
// becomes 12.
qint64 validListSize(qint64 points)
{
    static const QList<qint64> sizes {12, 16, 18, 24, 30, 36};
    return sizes.contains(points) ? points : 12;
}

} // namespace

// An open dialog takes notice at its next showState, where the button's visibility is worked out
// anew.
void MountDocumentDialog::setRamDiskDialog(std::function<void(QWidget *)> open)
{
    ramDiskDialog() = std::move(open);
}

MountDocumentDialog::MountDocumentDialog(const MountRequest &request, const MountChoice &initial,
                                         qint64 vv, const QString &baseDriveCName, QWidget *parent)
    : ui::ValueDialog<MountChoice>(parent)
    , m_request(request)
    , m_vv(vv)
    , m_baseDriveCName(baseDriveCName)
    , m_tilesNote(new QLabel(this))
    , m_graphicsLabel(new QLabel(this))
    , m_modes3(new ui::SegmentedWidget(QStringLiteral("SegmentedButton1"), 3, this))
    , m_modes2(new ui::SegmentedWidget(QStringLiteral("SegmentedButton2"), 2, this))
    , m_pages(new QStackedWidget(this))
    , m_mountOnlyText(new QLabel(this))
    , m_listText(new QLabel(this))
    , m_listing(new QListWidget(this))
    , m_programs(new QListWidget(this))
    , m_notListedLine(new QLabel(this))
    , m_imageText(new QLabel(this))
    , m_useSize(new QCheckBox(this))
    , m_boot(new QCheckBox(this))
    , m_kindLabel(new QLabel(this))
    , m_kind(new QComboBox(this))
    , m_kindAfter(new QLabel(this))
    , m_textSize(new ui::TextSizeControl(this))
    , m_driveC(new QCheckBox(this))
    , m_toolbox(new QCheckBox(this))
    , m_ramDisk(new QPushButton(this))
    , m_reset(new QPushButton(this))
{
    setObjectName(QStringLiteral("MntFldrAskExeWndw"));
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("AskExeBtn0"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("AskExeBtn1"));

    QHBoxLayout *tiles = ui::makeMachineTileRow(this, vv, m_tiles, m_tilesNote,
                                                [this](int tile) { chooseMachine(tile); });
    m_graphicsLabel->setObjectName(QStringLiteral("MntFldrStaticText0"));
    QFont bold = m_graphicsLabel->font();
    bold.setBold(true);
    m_graphicsLabel->setFont(bold);
    m_graphicsLabel->setWordWrap(true);

    buildPages();

    m_textSize->setObjectName(QStringLiteral("TextSizeControl"));
    m_driveC->setObjectName(QStringLiteral("CheckBoxImgMnt1"));
    m_toolbox->setObjectName(QStringLiteral("CheckBoxImgMnt2"));
    m_ramDisk->setObjectName(QStringLiteral("RamdiskBtn"));
    m_reset->setObjectName(QStringLiteral("ResetBtn"));
    // A push button in a dialog is an auto-default one unless told otherwise, and Return would
    // press it when it has the focus. Return is to stay with OK.
    m_ramDisk->setAutoDefault(false);
    m_reset->setAutoDefault(false);

    auto *lower = new QHBoxLayout;
    lower->addWidget(m_ramDisk);
    lower->addWidget(m_reset);
    lower->addStretch(1);

    QVBoxLayout *content = contentLayout();
    content->addLayout(tiles);
    content->addWidget(m_tilesNote);
    content->addWidget(m_graphicsLabel);
    content->addWidget(m_modes3);
    content->addWidget(m_modes2);
    content->addWidget(m_pages, 1);
    m_notListedLine->setObjectName(QStringLiteral("MntFldrNotListed"));
    m_notListedLine->setWordWrap(true);
    // The names come from the disk and may look like markup; they show as written.
    m_notListedLine->setTextFormat(Qt::PlainText);
    m_notListedLine->hide();
    content->addWidget(m_notListedLine);
    content->addWidget(m_textSize, 0, Qt::AlignLeft);
    content->addWidget(m_driveC);
    content->addWidget(m_toolbox);
    content->addLayout(lower);

    connectControls();

    ui::addDefaultsShortcut(this, this);
    // The order from here on matters: applyListSize puts pictures only on rows that exist already,
    // and the value comes last because showing it selects a row of the filled program list.
    fillLists();
    // The stored size goes through validListSize first, so the size control and the lists start
    // from the same known value.
    m_listSize = validListSize(App.ShTSize[1]);
    m_textSize->setSize(m_listSize);
    applyListSize(m_listSize);
    retranslate();
    setValue(initial);
}

// The four pages under the mode's segments: the mount alone, the folder's listing, the programs
// to start, and a disk image's geometry, boot and kind.
void MountDocumentDialog::buildPages()
{
    m_pages->setObjectName(QStringLiteral("PagePanel1"));
    m_mountOnlyText->setObjectName(QStringLiteral("MntFldrStaticText6"));
    m_listText->setObjectName(QStringLiteral("MntFldrStaticText5"));
    m_imageText->setObjectName(QStringLiteral("MntFldrStaticText1"));
    for (QLabel *label : {m_mountOnlyText, m_listText, m_imageText})
        label->setWordWrap(true);
    m_listing->setObjectName(QStringLiteral("MntFldrListbox"));
    m_programs->setObjectName(QStringLiteral("Listbox1"));
    // The lists follow the text size chosen below them.
    for (QListWidget *list : {m_listing, m_programs})
        ui::keepRowsInSight(list);

    auto *page0 = new QWidget(m_pages);
    page0->setObjectName(QStringLiteral("PagePanel1Page0"));
    (new QVBoxLayout(page0))->addWidget(m_mountOnlyText, 0, Qt::AlignTop);
    auto *page1 = new QWidget(m_pages);
    page1->setObjectName(QStringLiteral("PagePanel1Page1"));
    auto *listLayout = new QVBoxLayout(page1);
    listLayout->addWidget(m_listText);
    listLayout->addWidget(m_listing, 1);
    auto *page2 = new QWidget(m_pages);
    page2->setObjectName(QStringLiteral("PagePanel1Page2"));
    (new QVBoxLayout(page2))->addWidget(m_programs);
    auto *page3 = new QWidget(m_pages);
    page3->setObjectName(QStringLiteral("PagePanel1Page3"));
    buildImagePage(page3);
    // A page's place in the stack is the number mountPage returns: the three modes at 0 to 2, the
    // image page at 3. Adding them in another order would show the wrong page.
    for (QWidget *page : {page0, page1, page2, page3})
        m_pages->addWidget(page);
}

// The grid has the explanation in row 0, the geometry in row 1, boot in row 2 and the kind in row
// 3. The texts are set later, by retranslate.
void MountDocumentDialog::buildImagePage(QWidget *page)
{
    auto *imageLayout = new QGridLayout(page);
    imageLayout->addWidget(m_imageText, 0, 0, 1, 3);
    m_useSize->setObjectName(QStringLiteral("CheckBoxImgMnt0"));
    auto *sizes = new QHBoxLayout;
    // The fields are made in the order bytes per sector, sectors, heads, cylinders. showValue,
    // readValue, resetGeometry and badGeometryField all count on these indexes.
    for (std::size_t i = 0; i < m_sizeFields.size(); ++i) {
        m_sizeFields[i] = new QLineEdit(this);
        m_sizeFields[i]->setObjectName(QStringLiteral("SizeEditfield") + QString::number(i));
        // Sizes and counts read right-aligned, as in every field of a number.
        m_sizeFields[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Five characters are enough for 65535, the largest number badGeometryField accepts.
        m_sizeFields[i]->setMaxLength(5);
        const QFontMetrics metrics(m_sizeFields[i]->font());
        // Room for six digits and a little more, so that five digits are not cut off.
        m_sizeFields[i]->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("000000")) + 12);
        sizes->addWidget(m_sizeFields[i]);
        // textEdited comes only from the user's own editing, so the setText below does not call
        // this again. Typing a letter into "63" to make "6a3" puts "63" back, and checkGeometry
        // then sees the cleaned text.
        connect(m_sizeFields[i], &QLineEdit::textEdited, this, [this, i](const QString &text) {
            const QString clean = geometryFieldText(text);
            if (clean != text)
                m_sizeFields[i]->setText(clean);
            checkGeometry();
        });
        if (i < m_commas.size()) {
            m_commas[i] = new QLabel(QStringLiteral(","), this);
            m_commas[i]->setObjectName(QStringLiteral("SizeStatictext") + QString::number(i));
            sizes->addWidget(m_commas[i]);
        }
    }
    sizes->addStretch(1);
    imageLayout->addWidget(m_useSize, 1, 0);
    imageLayout->addLayout(sizes, 1, 1, 1, 2);
    m_boot->setObjectName(QStringLiteral("ImgMntCheckbox"));
    imageLayout->addWidget(m_boot, 2, 0, 1, 3);
    m_kindLabel->setObjectName(QStringLiteral("MntFldrStaticText3"));
    m_kindLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_kind->setObjectName(QStringLiteral("PopupMenu1"));
    // Three empty entries hold the places, because setItemText in retranslate changes only entries
    // that exist. Their indexes are the image kinds: 0 floppy, 1 hard disk, 2 CD-ROM.
    m_kind->addItems({QString(), QString(), QString()});
    m_kindAfter->setObjectName(QStringLiteral("MntFldrStaticText4"));
    imageLayout->addWidget(m_kindLabel, 3, 0);
    imageLayout->addWidget(m_kind, 3, 1);
    imageLayout->addWidget(m_kindAfter, 3, 2);
    imageLayout->setColumnStretch(2, 1);
    // The empty row below takes the spare height, which keeps the controls together at the top.
    imageLayout->setRowStretch(4, 1);
}

// The check boxes and the kind box are joined by clicked and activated, which Qt sends for the
// user's actions only. showState can therefore set these widgets without running the handlers
// again. The program list differs: its currentItemChanged also comes when showValue selects a row.
void MountDocumentDialog::connectControls()
{
    // The segments stand in the order of MountMode in both widgets, so the pressed index is the
    // mode itself.
    connect(m_modes3, &ui::SegmentedWidget::pressed, this, &MountDocumentDialog::chooseMode);
    connect(m_modes2, &ui::SegmentedWidget::pressed, this, &MountDocumentDialog::chooseMode);
    connect(m_kind, &QComboBox::activated, this, &MountDocumentDialog::chooseKind);
    connect(m_useSize, &QCheckBox::clicked, this, [this](bool on) {
        m_working.geometry.use = on;
        showState();
    });
    connect(m_boot, &QCheckBox::clicked, this, [this](bool on) {
        m_working.boot = on;
        // Booting hands the machine to the disk: no other drives beside it.
        if (on) {
            // The same rules as in applyMountRules, applied at once so that the ticks vanish as
            // the user looks on. Taking the boot tick away again does not bring them back.
            m_working.includeDriveC = false;
            m_working.toolbox = false;
            if (m_working.kind == FloppyImage)
                m_working.geometry.use = false;
        }
        showState();
    });
    // No other control depends on these two ticks, so showState is not needed after them.
    connect(m_driveC, &QCheckBox::clicked, this, [this](bool on) { m_working.includeDriveC = on; });
    connect(m_toolbox, &QCheckBox::clicked, this, [this](bool on) { m_working.toolbox = on; });
    connect(m_programs, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        // There is no current item when the selection is cleared; the program chosen last is then
        // kept.
        if (item)
            m_working.program = ui::nameOfItem(item);
    });
    connect(m_programs, &QListWidget::itemDoubleClicked, this,
            &MountDocumentDialog::takeProgramDoubleClick);
    connect(m_listing, &QListWidget::itemDoubleClicked, this,
            &MountDocumentDialog::takeListingDoubleClick);
    // A folder's row opens in the file manager by Return too, as by a double click; on the other
    // rows Return stays the dialog's OK.
    ui::openRowsOnReturn(m_listing,
                         [](const QModelIndex &row) { return row.data(Qt::UserRole).toBool(); });
    connect(m_textSize, &ui::TextSizeControl::sizeChosen, this,
            &MountDocumentDialog::applyListSize);
    connect(m_reset, &QPushButton::clicked, this, [this] {
        // The fields are reset from the sheet's callback, not by the press of the button itself.
        ui::ResetSettingsSheet::ask(startup::ResetQuestion::SizeParameters, {}, this, this,
                                    [this](const startup::ResetSheetAnswer &) { resetGeometry(); });
    });
    connect(m_ramDisk, &QPushButton::clicked, this, [this] {
        // Calling an empty std::function throws, hence the test before the call.
        if (ramDiskDialog())
            ramDiskDialog()(this);
    });
}

int MountDocumentDialog::page() const
{
    return m_pages->currentIndex();
}

// Runs once while the dialog is built and again at each change of language. It sets texts only and
// leaves m_working and the geometry fields alone, so a change of language loses no input.
void MountDocumentDialog::retranslate()
{
    setWindowTitle(mounting::MntandExecText());
    m_tilesNote->setText(settings::machineTilesNote(settings::machineTiles(m_vv)));
    m_graphicsLabel->setText(settings::RunDOSbSelectGraphicsModeText());
    // In the order of MountMode; the two-part switch takes the first two and so has no segment for
    // running a program.
    const QStringList modes {mounting::JustMntOnlyText(), mounting::MntListDirText(),
                             mounting::MntandExecText()};
    for (int i = 0; i < 3; ++i)
        m_modes3->setText(i, modes.at(i));
    for (int i = 0; i < 2; ++i)
        m_modes2->setText(i, modes.at(i));
    m_mountOnlyText->setText(mounting::MntImgSubtext1());
    m_listText->setText(mounting::MntImgSubtext2());
    m_imageText->setText(mounting::MntImgSubtext3());
    // The lists are named by what they hold: no caption stands over the programs' list, and over
    // the folder's a sentence that tells what the mode does, which is no name.
    m_programs->setAccessibleName(ui::ProgramToRunText());
    m_listing->setAccessibleName(ui::FolderContentText());
    m_useSize->setText(mounting::SizeText());
    // The size fields stand between commas; each is read by what it holds.
    const std::array<QString, 4> sizes = images::sizeFieldCaptions(images::SizeSet::Image);
    for (std::size_t i = 0; i < m_sizeFields.size(); ++i) {
        m_sizeFields[i]->setAccessibleName(sizes[i]);
        m_sizeFields[i]->setToolTip(sizes[i]);
    }
    m_boot->setText(mounting::ImgBootText());
    m_kindLabel->setText(mounting::MntImageasText1());
    m_kindAfter->setText(mounting::MntImageasText2());
    m_kind->setItemText(0, mounting::TypeFloppyText());
    m_kind->setItemText(1, mounting::TypeHardDiskText());
    m_kind->setItemText(2, mounting::TypeCdromText());
    m_driveC->setText(
        ui::captionWith(settings::RunDosbCheckbCNameText(), u"#BaseDrivecName", m_baseDriveCName));
    m_toolbox->setText(settings::RunDbMntToolbText());
    m_ramDisk->setText(mounting::DrvMntRamdiskBtnText());
    // The character is an ellipsis, which tells that a question follows before anything is reset.
    m_reset->setText(core::SetValuesToDefaultText() + QChar(0x2026));
    m_textSize->retranslate();
    // The line about names left out holds translated words as well, so it is built anew here.
    showNotListed();
}

void MountDocumentDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    ui::ValueDialog<MountChoice>::changeEvent(event);
}

// Brings any value into a state the dialog can show before it touches a widget. A choice with mode
// 2 for a folder without programs, for example, comes up in mode 0.
void MountDocumentDialog::showValue(const MountChoice &value)
{
    m_working = applyMountRules(value, m_request.image);
    m_working.mode = allowedMode(m_working.mode, m_request.image, !m_request.programs.isEmpty(),
                                 m_request.windows);
    // A program the folder does not have gives way to the first one. value(0) yields an empty text
    // for an empty list, where first() must not be called.
    if (!m_request.programs.contains(m_working.program))
        m_working.program = m_request.programs.value(0);
    const std::array<QString, 4> texts {m_working.geometry.bytesPerSector,
                                        m_working.geometry.sectors, m_working.geometry.heads,
                                        m_working.geometry.cylinders};
    // The fields are filled before showState, because checkGeometry at its end reads the numbers
    // from them.
    for (std::size_t i = 0; i < m_sizeFields.size(); ++i)
        m_sizeFields[i]->setText(texts[i]);
    const int row = int(m_request.programs.indexOf(m_working.program));
    // With no programs the row is -1, which selects nothing. Otherwise the selection sends
    // currentItemChanged, whose handler writes the name of that row to m_working.
    m_programs->setCurrentRow(row);
    showState();
}

// The geometry texts in m_working are those of the last showValue and are not kept up while the
// user types, so the four fields replace them here. checkGeometry calls this at each edit; it has
// to stay free of side effects.
void MountDocumentDialog::readValue(MountChoice &value) const
{
    value = m_working;
    value.geometry.bytesPerSector = m_sizeFields[0]->text();
    value.geometry.sectors = m_sizeFields[1]->text();
    value.geometry.heads = m_sizeFields[2]->text();
    value.geometry.cylinders = m_sizeFields[3]->text();
    // The rules are applied to the finished value once more, so what is read back keeps them
    // whichever handler ran last.
    value = applyMountRules(value, m_request.image);
}

void MountDocumentDialog::chooseMode(int mode)
{
    // A mode that this request does not allow becomes MountOnly instead of being ignored.
    m_working.mode
        = allowedMode(mode, m_request.image, !m_request.programs.isEmpty(), m_request.windows);
    showState();
}

void MountDocumentDialog::chooseKind(int kind)
{
    // The old kind is needed below to tell whether the change goes to or from a CD-ROM, so it is
    // read before it is overwritten.
    const int before = m_working.kind;
    m_working.kind = std::clamp(kind, 0, 2);
    // The CD-ROM has sectors of its own size; the other fields stay as the user set them.
    if ((before == CdImage) != (m_working.kind == CdImage))
        m_sizeFields[0]->setText(defaultGeometry(m_working.kind).bytesPerSector);
    // The kind box stands on the image page, hence true. A change to CD-ROM drops the boot tick
    // and one to hard disk drops the base drive C; going back to the earlier kind does not restore
    // them.
    m_working = applyMountRules(m_working, true);
    showState();
}

void MountDocumentDialog::chooseMachine(int tile)
{
    // The machine changes nothing but the marks of the tiles, so markTiles is enough and showState
    // is not called.
    m_working.machine = settings::machineForTile(tile, m_working.machine, m_vv);
    markTiles();
}

void MountDocumentDialog::markTiles()
{
    // At most one tile is marked; an index that fits no tile leaves all of them unmarked.
    const int chosen = settings::machineTileOf(m_working.machine);
    for (std::size_t i = 0; i < m_tiles.size(); ++i)
        m_tiles[i]->setMarked(int(i) == chosen);
}

// Sets visibility, ticks and the page from m_working and the request. A handler that changes
// something other controls depend on has to call it afterwards, or they go on showing the old
// state.
void MountDocumentDialog::showState()
{
    const bool image = m_request.image;
    // The same conditions under which allowedMode lets RunProgram through. The two switches take
    // turns, so one of them is shown at any time.
    const bool threeModes = !image && !m_request.programs.isEmpty() && !m_request.windows;
    m_modes3->setVisible(threeModes);
    m_modes2->setVisible(!threeModes);
    m_modes3->select(m_working.mode);
    // The two-part switch has no segment for mode 2 and is given -1 then; it is hidden in that
    // case.
    m_modes2->select(m_working.mode < 2 ? m_working.mode : -1);
    m_pages->setCurrentIndex(mountPage(image, m_working.mode));
    showNotListed();

    m_kind->setCurrentIndex(m_working.kind);
    m_boot->setVisible(image && bootOffered(m_working.kind));
    m_boot->setChecked(m_working.boot);
    m_useSize->setChecked(m_working.geometry.use);
    // A booted floppy takes no geometry; a booted hard disk needs one to be found by the BIOS.
    const bool sizeOffered = !(m_working.boot && m_working.kind == FloppyImage);
    m_useSize->setEnabled(sizeOffered);
    // The numbers can be edited only while their tick is set. Greyed fields keep their texts, so
    // setting the tick again brings the same numbers back.
    for (QLineEdit *field : m_sizeFields)
        field->setEnabled(sizeOffered && m_working.geometry.use);
    // The commas between the numbers are grey with them.
    for (QLabel *comma : m_commas)
        comma->setEnabled(sizeOffered && m_working.geometry.use);

    // An empty name stands for having no base drive C.
    const bool driveC = driveCOffered(image, m_working.kind, !m_baseDriveCName.isEmpty());
    // Without a base drive C there is nothing the option could add: it is not offered.
    m_driveC->setVisible(driveC);
    // A booted disk takes neither the base drive C nor the Toolbox, so both ticks are grey while
    // boot is set; the handler of the boot tick has cleared them already.
    m_driveC->setEnabled(!m_working.boot);
    m_driveC->setChecked(driveC && m_working.includeDriveC);
    // Without a Toolbox copy the run has no Toolbox to mount: the tick is not offered.
    m_toolbox->setVisible(!App.PathToToolbox[1].isEmpty());
    m_toolbox->setEnabled(!m_working.boot);
    m_toolbox->setChecked(m_working.toolbox);
    // Only images have a geometry, so there is nothing for this button to reset on a folder.
    m_reset->setVisible(image);
    m_ramDisk->setVisible(bool(ramDiskDialog()) && App.RamDiskAvailable);
    // The size control belongs to the two lists and is shown only with one of them. An image in
    // mode ListDirectory still shows page 3, which is why that mode also asks for a folder.
    const bool listShown
        = (!image && m_working.mode == ListDirectory) || m_working.mode == RunProgram;
    m_textSize->setVisible(listShown);
    markTiles();
    // Comes last, because the boot tick, the kind and the size tick all decide whether the numbers
    // count.
    checkGeometry();
}

// Bad numbers block OK only while they are used: sectors "0" with the size tick set disables it,
// and taking the tick away enables it again. The value goes through readValue, so a booted floppy,
// whose geometry the rules switch off, never blocks OK.
void MountDocumentDialog::checkGeometry()
{
    MountChoice value;
    readValue(value);
    const bool bad = value.geometry.use && badGeometryField(value.geometry).has_value();
    buttons()->button(QDialogButtonBox::Ok)->setEnabled(!bad);
}

void MountDocumentDialog::showNotListed()
{
    // The listing leaves out every such entry; the other pages, where a program may be chosen or
    // is not, its programs.
    const QStringList &notListed
        = m_working.mode == ListDirectory ? m_notListed : m_programsNotListed;
    m_notListedLine->setText(gamefiles::namesNotListedText(notListed));
    m_notListedLine->setVisible(!m_request.image && !notListed.isEmpty());
}

// Meant to run once: the lists are not cleared first, so a second call would double the rows. The
// listing shows the folder as it was when the dialog was built.
void MountDocumentDialog::fillLists()
{
    for (const QString &program : m_request.programs) {
        QListWidgetItem *item = ui::addNameItem(m_programs, program);
        item->setToolTip(ui::toolTipAsWritten(item->text()));
    }
    // An image's path names a file, so there is no folder to list.
    if (m_request.image)
        return;
    // Both sets of names are read now, since showNotListed picks one of them at each change of
    // mode and should not go to the disk for it.
    m_notListed = folderNamesNotListed(m_request.path, false);
    m_programsNotListed = folderNamesNotListed(m_request.path, true);
    for (const FolderRow &row : folderRows(m_request.path)) {
        QListWidgetItem *item = ui::addNameItem(m_listing, row.name);
        // The folder flag travels with the row: Return, the double click and the choice of picture
        // all read it from here.
        item->setData(Qt::UserRole, row.folder);
        item->setToolTip(ui::toolTipAsWritten(item->text()));
    }
}

namespace {

// A row's picture for the list's size, of its two pictures, with the other beside it: a screen
// scaled to 200 % shows a small row's picture from the large one, not the small one enlarged.
QIcon rowPicture(const QString &small, const QString &big, bool large)
{
    return ui::pictureIcon(large ? QStringList {big, small} : QStringList {small, big});
}

} // namespace

// Serves the stored size at the start and each later choice. Fonts and pictures change together:
// 16 points go with 16-pixel pictures, 18 with 32-pixel ones. Rows added afterwards would have no
// picture until the next call.
void MountDocumentDialog::applyListSize(qint64 points)
{
    m_listSize = validListSize(points);
    const bool large = isLargeList(m_listSize);
    const int iconSize = large ? 32 : 16;
    for (QListWidget *list : {m_programs, m_listing}) {
        QFont font = list->font();
        font.setPointSize(int(m_listSize));
        list->setFont(font);
        list->setIconSize(QSize(iconSize, iconSize));
    }
    // Every row of this list is a program, so one pair of pictures does for all of them.
    for (int i = 0; i < m_programs->count(); ++i)
        m_programs->item(i)->setIcon(
            rowPicture(QStringLiteral("PCExe8_16"), QStringLiteral("PCExe8_32"), large));
    for (int i = 0; i < m_listing->count(); ++i) {
        QListWidgetItem *item = m_listing->item(i);
        const bool folder = item->data(Qt::UserRole).toBool();
        // The name comes from nameOfItem, as everywhere a row is turned back into a file name, and
        // not from the text shown. Both picture names are asked for, since rowPicture takes the
        // small and the large one.
        item->setIcon(rowPicture(folderRowPicture(ui::nameOfItem(item), folder, false),
                                 folderRowPicture(ui::nameOfItem(item), folder, true), large));
    }
}

// Starts the program in one step: the row becomes the choice and the dialog closes as with OK.
// Mode and program have to be set before accept.
void MountDocumentDialog::takeProgramDoubleClick(QListWidgetItem *item)
{
    if (!item)
        return;
    m_working.mode = RunProgram;
    m_working.program = ui::nameOfItem(item);
    accept();
}

// A folder opens in the file manager and the dialog stays open. A program is taken and closes the
// dialog, as in the program list. On another file, such as README.TXT, nothing happens.
void MountDocumentDialog::takeListingDoubleClick(QListWidgetItem *item)
{
    if (!item)
        return;
    const QString name = ui::nameOfItem(item);
    if (item->data(Qt::UserRole).toBool()) {
        core::showInFileManager(m_request.path + QLatin1Char('/') + name);
        return;
    }
    // Compared with the request's own list, so a file is started from here only if it was offered
    // as a program as well.
    if (m_request.programs.contains(name)) {
        m_working.mode = RunProgram;
        m_working.program = name;
        accept();
    }
}

// The geometry is all that can be reset here, and only images have one. The answer is the same
// whatever the argument.
bool MountDocumentDialog::offersDefaults(bool) const
{
    return m_request.image;
}

QString MountDocumentDialog::defaultsItemTitle(bool) const
{
    return mounting::ResetSizeText();
}

QString MountDocumentDialog::defaultsQuestion(bool) const
{
    // The same question that the reset button asks, as both lead to resetGeometry.
    return startup::resetQuestionText(startup::ResetQuestion::SizeParameters);
}

void MountDocumentDialog::resetToDefaults(bool)
{
    resetGeometry();
}

// Puts back the numbers for the present kind: 2048, 63, 16 and 142 on a CD-ROM, with 512 first on
// the others. The size tick, boot, kind and mode stay as they are. m_working needs no update,
// since readValue takes the numbers from the fields.
void MountDocumentDialog::resetGeometry()
{
    const ImageGeometry defaults = defaultGeometry(m_working.kind);
    const std::array<QString, 4> texts {defaults.bytesPerSector, defaults.sectors, defaults.heads,
                                        defaults.cylinders};
    for (std::size_t i = 0; i < m_sizeFields.size(); ++i)
        m_sizeFields[i]->setText(texts[i]);
    // setText does not send textEdited, so the check is called by hand; without it OK would stay
    // disabled after a bad number was reset.
    checkGeometry();
}

} // namespace documents
