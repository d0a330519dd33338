#include "entries/AddGamesWizard.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStyle>
#include <QVBoxLayout>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/ButtonTexts.h"
#include "core/GameSlot.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/TextCleanup.h"
#include "entries/AddGameTexts.h"
#include "entries/EntryActions.h"
#include "entries/NewGameCommit.h"
#include "entries/ProgramEntry.h"
#include "gamefiles/FileIdDiz.h"
#include "mounting/DriveCommands.h"
#include "mounting/DriveFolderChoice.h"
#include "mounting/DrivePageValues.h"
#include "mounting/DriveTexts.h"
#include "mounting/MountPaths.h"
#include "mounting/MountState.h"
#include "platform/SpecialFolders.h"
#include "ui/Captions.h"
#include "ui/CleanedLine.h"
#include "ui/FileChoosers.h"
#include "ui/KeyboardTexts.h"
#include "ui/PathField.h"
#include "ui/Pictures.h"
#include "ui/WhyOffLine.h"
#include "ui/WindowEnd.h"
#include "ui/WindowFit.h"
#include "ui/WindowParts.h"
#include "ui/WindowPlacement.h"

namespace entries {

namespace {

// Every page asks the wizard: it alone knows the answers and the flow.
class AddGamePage : public QWizardPage
{
public:
    AddGamePage(int index, AddGamesWizard *wizard)
        : m_index(index)
        , m_wizard(wizard)
    {
        setObjectName(QStringLiteral("PagePanel1Page%1").arg(index));
    }
    bool isComplete() const override { return m_wizard->pageComplete(m_index); }
    int nextId() const override { return m_wizard->pageAfter(m_index); }
    bool validatePage() override { return m_wizard->leavePage(m_index); }
    void changed() { emit completeChanged(); }

private:
    int m_index;
    AddGamesWizard *m_wizard;
};

QLabel *makeLabel(const QString &name, QWidget *parent, bool small = false)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    if (small) {
        QFont font = label->font();
        font.setPointSizeF(font.pointSizeF() * 0.85);
        label->setFont(font);
    }
    return label;
}

QLabel *makeCanvas(const QString &name, QStyle::StandardPixmap picture, QWidget *parent)
{
    auto *canvas = new QLabel(parent);
    canvas->setObjectName(name);
    ui::showIcon(canvas, ui::standardIcon(parent->style(), picture), QSize(32, 32));
    canvas->setFixedSize(32, 32);
    return canvas;
}

QLineEdit *makePathField(const QString &name, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setReadOnly(true);
    field->setMinimumWidth(300);
    ui::showPathEnd(field);
    // Browse… fills it while the keyboard stays on the button: a reader hears its new path there.
    ui::markAsHeardBeside(field);
    return field;
}

QPushButton *makeButton(const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QRadioButton *makeRadio(const QString &name, QButtonGroup *group, int id, QWidget *parent)
{
    auto *radio = new QRadioButton(parent);
    radio->setObjectName(name);
    group->addButton(radio, id);
    return radio;
}

// One row of a page: a picture, a path field and its browse button, indented under its choice.
void addPathRow(QGridLayout *grid, int row, QLabel *canvas, QLineEdit *field, QPushButton *button)
{
    grid->addWidget(canvas, row, 1);
    grid->addWidget(field, row, 2);
    if (button)
        grid->addWidget(button, row, 3);
}

QGridLayout *makeGrid(QVBoxLayout *page)
{
    auto *grid = new QGridLayout;
    grid->setColumnMinimumWidth(0, 12);
    grid->setColumnStretch(2, 1);
    page->addLayout(grid);
    return grid;
}

// The two rows of a drive given by its folder or by an image: each a choice over its picture,
// path field and Browse… button. The image's picture is that of the drive's medium; the parts are
// named by the number of their page, the buttons by the number of the drive's.
struct FolderOrImageRows
{
    std::array<QRadioButton *, 2> radios {};
    std::array<QLabel *, 2> canvases {};
    std::array<QLineEdit *, 2> fields {};
    QPushButton *browseFolder = nullptr;
    QPushButton *browseImage = nullptr;
};

FolderOrImageRows addFolderOrImageRows(QWizardPage *page, QGridLayout *grid, QButtonGroup *kind,
                                       int pageNumber, int buttonNumber,
                                       QStyle::StandardPixmap imagePicture)
{
    FolderOrImageRows rows;
    const QStyle::StandardPixmap pictures[2] = {QStyle::SP_DirIcon, imagePicture};
    const QString number = QString::number(pageNumber);
    for (int m = 0; m < 2; ++m) {
        rows.radios[m]
            = makeRadio(QStringLiteral("PgPnl%1Radio%2").arg(number).arg(m), kind, m, page);
        grid->addWidget(rows.radios[m], 2 * m, 0, 1, 4);
        rows.canvases[m]
            = makeCanvas(QStringLiteral("Canvas%1%2").arg(number).arg(m), pictures[m], page);
        rows.fields[m] = makePathField(QStringLiteral("TextField%1%2").arg(number).arg(m), page);
    }
    rows.browseFolder = makeButton(QStringLiteral("BrowseFldrButton%1").arg(buttonNumber), page);
    rows.browseImage = makeButton(QStringLiteral("BrowseImgButton%1").arg(buttonNumber), page);
    addPathRow(grid, 1, rows.canvases[0], rows.fields[0], rows.browseFolder);
    addPathRow(grid, 3, rows.canvases[1], rows.fields[1], rows.browseImage);
    return rows;
}

// A path as the fields show it: the full path, so that the user sees which folder it is.
QString shownPath(const QString &stored)
{
    return platform::fullHostPath(stored);
}

QString imagePath(const QString &folder, const QString &name)
{
    return folder.isEmpty() ? QString() : shownPath(folder + name);
}

// Choosing a radio button by the keyboard counts as a click: the choice follows the checked
// button, however it was checked.
void onChosen(QButtonGroup *group, AddGamesWizard *wizard, void (AddGamesWizard::*choose)(int))
{
    QObject::connect(group, &QButtonGroup::idToggled, wizard, [wizard, choose](int id, bool on) {
        if (on)
            (wizard->*choose)(id);
    });
}

} // namespace

AddGamesWizard::~AddGamesWizard()
{
    ui::stopChildSignals(this);
}

void AddGamesWizard::done(int result)
{
    if (result != Accepted)
        m_typing.fill(false);
    QWizard::done(result);
}

AddGamesWizard::AddGamesWizard(qint64 slot, QWidget *parent)
    : QWizard(parent)
    , m_slot(slot)
{
    setObjectName(QStringLiteral("AddGamesWndw"));
    // A smaller resolution or a monitor unplugged under it brings it back whole onto a screen.
    ui::keepWithinScreenRoom(this);
    setWizardStyle(QWizard::ClassicStyle);
    setOption(QWizard::NoBackButtonOnStartPage, false);
    setOption(QWizard::HaveHelpButton, false);
    button(QWizard::BackButton)->setObjectName(QStringLiteral("AddGmsSwitchBtn0"));
    button(QWizard::NextButton)->setObjectName(QStringLiteral("AddGmsSwitchBtn1"));
    button(QWizard::FinishButton)->setObjectName(QStringLiteral("AddGmsOkBtn0"));
    button(QWizard::CancelButton)->setObjectName(QStringLiteral("AddGmsOkBtn1"));
    // A click on Cancel leaves the focus where it is: taking it would check a typed path, and a
    // refusal shown then would swallow the click.
    button(QWizard::CancelButton)->setFocusPolicy(Qt::TabFocus);
    button(QWizard::CommitButton)->setObjectName(QStringLiteral("AddGmsCommitBtn"));
    // Its least size is bounded by the screen's, which a new resolution changes.
    ui::refitForScreenRoom(this, this, [this] { keepPageWhole(); });

    // The folder OK takes for drive C: starts as the base drive C, as the pages show it.
    if (hasSlot(core::kStandardProfileSlot))
        m_answers.folder[HardDiskKind]
            = slotAt(core::kStandardProfileSlot).Drivepathes[1].toString();
    // A dropped program opens on page 2's program choice with the title its opening gave.
    if (hasSlot(slot) && !slotAt(slot).GameExefile.isEmpty()) {
        const GameSlot &game = slotAt(slot);
        m_answers.driveCFromProgram = true;
        m_answers.programFolder = game.PathToGameFldr.isEmpty() ? game.Drivepathes[1].toString()
                                                                : game.PathToGameFldr.toString();
        m_answers.programName = game.GameExefile.toString();
    }

    buildPages();
    // A folder, an image and the program can be typed as well as chosen with Browse…; what is
    // typed is checked as the field is left, and again on Next.
    typePath(m_field1[0], typedFolder(FloppyKind));
    typePath(m_field2[0], typedFolder(HardDiskKind));
    typePath(m_field3[0], typedFolder(CdRomKind));
    typePath(m_field4[0], typedFolder(HardDiskKind));
    typePath(m_field1[1], typedImage(FloppyKind));
    typePath(m_field3[1], typedImage(CdRomKind));
    typePath(m_field5, typedImage(HardDiskKind));
    typePath(m_field2[1], kTypedProgram);
    nameFrames();
    retranslate();
    if (hasSlot(slot))
        m_title->setText(core::toSingleLine(slotAt(slot).GameTitle.toString()));
    showAnswers();
    if (!m_answers.programName.isEmpty())
        checkFileIdDiz();
    connect(this, &QWizard::currentIdChanged, this, [this](int page) {
        if (page == 6)
            checkFileIdDiz();
        nameFrames();
        if (isVisible())
            fitPages();
        refreshButtons();
        focusCheckedChoice();
    });
}

QString AddGamesWizard::title() const
{
    return m_title->text();
}

bool AddGamesWizard::pageComplete(int page) const
{
    FlowContext context;
    if (hasSlot(core::kStandardProfileSlot))
        context.baseDriveC = slotAt(core::kStandardProfileSlot).Drivepathes[1].toString();
    context.titled = isUsableTitle(title());
    if (page == 6)
        return okEnabled(page, context);
    return nextEnabled(page, m_answers, context);
}

int AddGamesWizard::pageAfter(int page) const
{
    return nextPage(page, m_answers);
}

void AddGamesWizard::buildPages()
{
    for (int index = 0; index < kAddGamePages; ++index)
        setPage(index, makePage(index));
    setStartId(0);
}

QWizardPage *AddGamesWizard::makePage(int index)
{
    auto *page = new AddGamePage(index, this);
    auto *layout = new QVBoxLayout(page);
    m_heading[index] = makeLabel(QStringLiteral("AddGameStaticText0"), page);
    QFont bold = m_heading[index]->font();
    bold.setBold(true);
    m_heading[index]->setFont(bold);
    layout->addWidget(m_heading[index]);

    switch (index) {
    case 0:
        buildSourcePage(page, layout);
        break;
    case 1:
        buildFloppyPage(page, layout);
        break;
    case 2:
        buildHardDiskPage(page, layout);
        break;
    case 3:
        buildCdRomPage(page, layout);
        break;
    case 4:
        buildDriveCPage(page, layout);
        break;
    case 5:
        buildHardDiskImagePage(page, layout);
        break;
    case 6:
        buildTitlePage(page, layout);
        break;
    default:
        break;
    }
    layout->addStretch(1);
    return page;
}

// Page 0: where the game comes from.
void AddGamesWizard::buildSourcePage(QWizardPage *page, QVBoxLayout *layout)
{
    m_source = new QButtonGroup(page);
    for (int m = 0; m < 4; ++m) {
        m_sourceRadio[m] = makeRadio(QStringLiteral("PgPnl0Radio%1").arg(m), m_source, m, page);
        layout->addWidget(m_sourceRadio[m]);
    }
    m_label0 = makeLabel(QStringLiteral("Label0"), page, true);
    layout->addWidget(m_label0);
    m_sourceRadio[int(m_answers.source)]->setChecked(true);
    onChosen(m_source, this, &AddGamesWizard::chooseSource);
}

// Page 1: the floppy disks, a folder or an image.
void AddGamesWizard::buildFloppyPage(QWizardPage *page, QVBoxLayout *layout)
{
    m_label1[0] = makeLabel(QStringLiteral("Label10"), page);
    layout->addWidget(m_label1[0]);
    m_floppyKind = new QButtonGroup(page);
    QGridLayout *grid = makeGrid(layout);
    const FolderOrImageRows rows
        = addFolderOrImageRows(page, grid, m_floppyKind, 1, 0, QStyle::SP_DriveFDIcon);
    m_floppyRadio = rows.radios;
    m_canvas1 = rows.canvases;
    m_field1 = rows.fields;
    m_browseFolder[0] = rows.browseFolder;
    m_browseImage[0] = rows.browseImage;
    m_label1[1] = makeLabel(QStringLiteral("Label11"), page, true);
    layout->addWidget(m_label1[1]);
    m_floppyRadio[0]->setChecked(true);
    onChosen(m_floppyKind, this, &AddGamesWizard::chooseFloppyKind);
    connect(m_browseFolder[0], &QPushButton::clicked, this, [this] { browseFolder(FloppyKind); });
    connect(m_browseImage[0], &QPushButton::clicked, this, [this] { browseImage(FloppyKind); });
}

// Page 2: drive C: of a hard-disk game, by its folder or by a DOS program in it.
void AddGamesWizard::buildHardDiskPage(QWizardPage *page, QVBoxLayout *layout)
{
    m_label2[0] = makeLabel(QStringLiteral("Label20"), page);
    layout->addWidget(m_label2[0]);
    m_driveCKind = new QButtonGroup(page);
    QGridLayout *grid = makeGrid(layout);
    m_driveCRadio[0] = makeRadio(QStringLiteral("PgPnl2Radio0"), m_driveCKind, 0, page);
    m_driveCRadio[1] = makeRadio(QStringLiteral("PgPnl2Radio1"), m_driveCKind, 1, page);
    m_canvas2[0] = makeCanvas(QStringLiteral("Canvas20"), QStyle::SP_DirIcon, page);
    m_canvas2[1] = makeCanvas(QStringLiteral("Canvas21"), QStyle::SP_FileIcon, page);
    m_field2[0] = makePathField(QStringLiteral("TextField20"), page);
    m_field2[1] = makePathField(QStringLiteral("TextField21"), page);
    m_browseFolder[1] = makeButton(QStringLiteral("BrowseFldrButton1"), page);
    m_browseApp = makeButton(QStringLiteral("BrowseAppBtn"), page);
    m_label2[3] = makeLabel(QStringLiteral("Label23"), page, true);
    m_label2[2] = makeLabel(QStringLiteral("Label22"), page, true);
    grid->addWidget(m_driveCRadio[0], 0, 0, 1, 4);
    addPathRow(grid, 1, m_canvas2[0], m_field2[0], m_browseFolder[1]);
    grid->addWidget(m_label2[3], 2, 1, 1, 3);
    grid->addWidget(m_driveCRadio[1], 3, 0, 1, 4);
    addPathRow(grid, 4, m_canvas2[1], m_field2[1], m_browseApp);
    grid->addWidget(m_label2[2], 5, 1, 1, 3);
    m_driveCRadio[m_answers.driveCFromProgram ? 1 : 0]->setChecked(true);
    onChosen(m_driveCKind, this, &AddGamesWizard::chooseDriveCKind);
    connect(m_browseFolder[1], &QPushButton::clicked, this, [this] { browseFolder(HardDiskKind); });
    connect(m_browseApp, &QPushButton::clicked, this, &AddGamesWizard::browseProgram);
}

// Page 3: the CD-ROM, a folder or an image, and its drive letter.
void AddGamesWizard::buildCdRomPage(QWizardPage *page, QVBoxLayout *layout)
{
    m_label3[0] = makeLabel(QStringLiteral("Label30"), page);
    layout->addWidget(m_label3[0]);
    m_cdKind = new QButtonGroup(page);
    QGridLayout *grid = makeGrid(layout);
    const FolderOrImageRows rows
        = addFolderOrImageRows(page, grid, m_cdKind, 3, 3, QStyle::SP_DriveCDIcon);
    m_cdRadio = rows.radios;
    m_canvas3 = rows.canvases;
    m_field3 = rows.fields;
    m_browseFolder[3] = rows.browseFolder;
    m_browseImage[3] = rows.browseImage;
    m_label3[1] = makeLabel(QStringLiteral("Label31"), page, true);
    layout->addWidget(m_label3[1]);
    auto *letterRow = new QHBoxLayout;
    m_label3[2] = makeLabel(QStringLiteral("Label32"), page);
    m_label3[2]->setWordWrap(false);
    m_cdLetter = new QComboBox(page);
    m_cdLetter->setObjectName(QStringLiteral("PgPnl3Popup"));
    m_cdLetter->addItems({QStringLiteral("D:"), QStringLiteral("E:"), QStringLiteral("F:")});
    letterRow->addWidget(m_label3[2]);
    letterRow->addWidget(m_cdLetter);
    letterRow->addStretch(1);
    layout->addLayout(letterRow);
    m_cdRadio[0]->setChecked(true);
    onChosen(m_cdKind, this, &AddGamesWizard::chooseCdKind);
    connect(m_cdLetter, &QComboBox::currentIndexChanged, this, [this](int row) {
        if (row >= 0)
            m_answers.cdRow = row;
    });
    connect(m_browseFolder[3], &QPushButton::clicked, this, [this] { browseFolder(CdRomKind); });
    connect(m_browseImage[3], &QPushButton::clicked, this, [this] { browseImage(CdRomKind); });
}

// Page 4: drive C: of a floppy or CD-ROM game.
void AddGamesWizard::buildDriveCPage(QWizardPage *page, QVBoxLayout *layout)
{
    m_label4[0] = makeLabel(QStringLiteral("Label40"), page);
    layout->addWidget(m_label4[0]);
    m_driveC = new QButtonGroup(page);
    QGridLayout *grid = makeGrid(layout);
    for (int m = 0; m < 4; ++m)
        m_driveCChoice[m] = makeRadio(QStringLiteral("PgPnl4Radio%1").arg(m), m_driveC, m, page);
    m_canvas4[0] = makeCanvas(QStringLiteral("Canvas40"), QStyle::SP_DirIcon, page);
    m_canvas4[1] = makeCanvas(QStringLiteral("Canvas41"), QStyle::SP_DriveHDIcon, page);
    m_field4[0] = makePathField(QStringLiteral("TextField40"), page);
    m_field4[1] = makePathField(QStringLiteral("TextField41"), page);
    m_browseFolder[2] = makeButton(QStringLiteral("BrowseFldrButton2"), page);
    m_browseImage[1] = makeButton(QStringLiteral("BrowseImgButton1"), page);
    m_label4[1] = makeLabel(QStringLiteral("Label41"), page, true);
    m_label4[2] = makeLabel(QStringLiteral("Label42"), page);
    grid->addWidget(m_driveCChoice[0], 0, 0, 1, 4);
    addPathRow(grid, 1, m_canvas4[0], m_field4[0], m_browseFolder[2]);
    grid->addWidget(m_driveCChoice[1], 2, 0, 1, 4);
    grid->addWidget(m_label4[1], 3, 1, 1, 3);
    grid->addWidget(m_driveCChoice[2], 4, 0, 1, 4);
    addPathRow(grid, 5, m_canvas4[1], m_field4[1], m_browseImage[1]);
    grid->addWidget(m_driveCChoice[3], 6, 0, 1, 4);
    layout->addWidget(m_label4[2]);
    // The image as drive C: of a floppy or CD-ROM game was never offered; it stays hidden.
    for (QWidget *hidden : std::initializer_list<QWidget *> {m_driveCChoice[2], m_canvas4[1],
                                                             m_field4[1], m_browseImage[1]})
        hidden->setVisible(false);
    m_driveCChoice[int(m_answers.driveC)]->setChecked(true);
    onChosen(m_driveC, this, &AddGamesWizard::chooseDriveC);
    connect(m_browseFolder[2], &QPushButton::clicked, this, [this] { browseFolder(HardDiskKind); });
    connect(m_browseImage[1], &QPushButton::clicked, this, [this] { browseImage(HardDiskKind); });
}

// Page 5: the hard-disk image, and whether the game boots from it.
void AddGamesWizard::buildHardDiskImagePage(QWizardPage *page, QVBoxLayout *layout)
{
    m_label5[0] = makeLabel(QStringLiteral("Label50"), page);
    layout->addWidget(m_label5[0]);
    m_label5[1] = makeLabel(QStringLiteral("Label51"), page);
    layout->addWidget(m_label5[1]);
    QGridLayout *grid = makeGrid(layout);
    m_canvas5 = makeCanvas(QStringLiteral("Canvas5"), QStyle::SP_DriveHDIcon, page);
    m_field5 = makePathField(QStringLiteral("TextField5"), page);
    m_browseImage[2] = makeButton(QStringLiteral("BrowseImgButton2"), page);
    addPathRow(grid, 0, m_canvas5, m_field5, m_browseImage[2]);
    m_boot = new QCheckBox(page);
    m_boot->setObjectName(QStringLiteral("PgPnl5ChBox"));
    layout->addWidget(m_boot);
    connect(m_boot, &QCheckBox::toggled, this, [this](bool on) { m_answers.boot = on; });
    connect(m_browseImage[2], &QPushButton::clicked, this, [this] { browseImage(HardDiskKind); });
}

// Page 6: the title, and whether to read the game's description.
void AddGamesWizard::buildTitlePage(QWizardPage *page, QVBoxLayout *layout)
{
    auto *row = new QHBoxLayout;
    m_label6 = makeLabel(QStringLiteral("Label60"), page);
    m_title = new QLineEdit(page);
    m_title->setObjectName(QStringLiteral("TextField6"));
    m_title->setMinimumWidth(220);
    // Named by its caption from the start, before the page is first shown.
    m_label6->setBuddy(m_title);
    row->addWidget(m_label6, 1);
    row->addWidget(m_title, 1);
    layout->addLayout(row);
    m_description = new QCheckBox(page);
    m_description->setObjectName(QStringLiteral("PgPnl6ChBox0"));
    m_description->setEnabled(false);
    layout->addWidget(m_description);
    connect(m_title, &QLineEdit::textChanged, this, &AddGamesWizard::titleEdited);
    connect(m_description, &QCheckBox::toggled, this,
            [this](bool on) { m_answers.importDescription = on; });
}

void AddGamesWizard::retranslate()
{
    // Titled as the item that opens it; the sentence heads every page.
    setWindowTitle(core::titleOfOpenedWindow(core::AddGameShortText()));
    setButtonText(QWizard::BackButton, core::BackButtonText());
    setButtonText(QWizard::NextButton, core::NextButtonText());
    setButtonText(QWizard::FinishButton, core::FinishButtonText());
    setButtonText(QWizard::CancelButton, core::CancelText());
    for (QLabel *heading : m_heading)
        heading->setText(AddGameTitle());
    m_sourceRadio[0]->setText(AddGmsComesOnFloppyText());
    m_sourceRadio[1]->setText(AddGmsComesOnHddText());
    m_sourceRadio[2]->setText(AddGmsComesOnCdText());
    m_sourceRadio[3]->setText(AddGmsComesOnHddimageText());
    m_label0->setText(AddGmsComesOnDescrText());
    m_label1[0]->setText(AddGmsFldrorimageDescrText0());
    // The floppy page tells what holds for several floppy disks; the CD-ROM note is the CD page's.
    m_label1[1]->setText(mounting::DriveA_MultifloppyText());
    m_floppyRadio[0]->setText(mounting::DriveAselFolderText());
    m_floppyRadio[1]->setText(DriveAselimgText());
    // A path field is named by what it holds: the choice above it names the choice.
    m_field1[0]->setAccessibleName(ui::FolderPathText());
    m_field1[1]->setAccessibleName(ui::ImagePathText());
    m_field2[0]->setAccessibleName(ui::FolderPathText());
    m_field2[1]->setAccessibleName(ui::ProgramPathText());
    m_field3[0]->setAccessibleName(ui::FolderPathText());
    m_field3[1]->setAccessibleName(ui::ImagePathText());
    m_field4[0]->setAccessibleName(ui::FolderPathText());
    m_field4[1]->setAccessibleName(ui::ImagePathText());
    m_label2[0]->setText(AddGmsPnl2TitleText());
    m_label2[2]->setText(AddGmsPathtoC2subtext1() + QLatin1Char('\n') + AddGmsPathtoC2subtext2());
    m_label2[3]->setText(AddGmsPathtoC1subtext());
    m_driveCRadio[0]->setText(mounting::DriveCselFolderText());
    m_driveCRadio[1]->setText(AddGmsPnl2Radio1Text());
    QString cdQuestion = AddGmsFldrorimageDescrText();
    cdQuestion.replace(QLatin1String("#TypeFloppyText"), mounting::TypeCdromText());
    m_label3[0]->setText(cdQuestion);
    m_label3[1]->setText(AddGmsFldrorimageSubtext());
    m_label3[2]->setText(AddGmsPnl3CdDriveLtrText());
    m_cdRadio[0]->setText(mounting::DriveCDselFolderText());
    m_cdRadio[1]->setText(DriveCDselimgText());
    m_label4[0]->setText(AddGmsFldrCTitleText());
    m_label4[1]->setText(AddGmsPnl4BasedriveCsubtext());
    m_label4[2]->setText(AddGmsFldrCsubtext());
    m_driveCChoice[0]->setText(mounting::DriveCselFolderText());
    m_driveCChoice[2]->setText(DriveCselimgText());
    m_driveCChoice[3]->setText(mounting::DriveCNoText());
    m_label5[0]->setText(AddGms5TitleText());
    m_label5[1]->setText(DriveCselimgText());
    m_boot->setText(mounting::ImgBootText());
    m_label6->setText(AddGmsPnl6TitleText());
    m_description->setText(AddFileidDizText());
    for (QPushButton *browse : m_browseFolder)
        browse->setText(core::BrowseText());
    for (QPushButton *browse : m_browseImage)
        browse->setText(core::BrowseText());
    m_browseApp->setText(core::BrowseText());
    showAnswers();
}

// QWizard's own frames around the pages, some made as it shows, are named too, so that every
// visible part has a name; those of a dialog open over it are the dialog's.
void AddGamesWizard::nameFrames()
{
    for (QWidget *part : ui::partsOfWindow<QWidget>(this)) {
        if (part->objectName().isEmpty())
            part->setObjectName(QStringLiteral("AddGamesWndwFrame%1").arg(m_framesNamed++));
    }
}

void AddGamesWizard::showEvent(QShowEvent *event)
{
    QWizard::showEvent(event);
    nameFrames();
    fitPages();
    ui::centreAgainAsItShows(this);
    focusCheckedChoice();
}

// A page opens with the focus on its first control; where that is a choice of a row, the focus
// goes to the choice that is checked, as Tab into the row does.
void AddGamesWizard::focusCheckedChoice()
{
    QWidget *shown = currentPage();
    auto *radio = shown ? qobject_cast<QRadioButton *>(focusWidget()) : nullptr;
    if (!radio || !shown->isAncestorOf(radio) || radio->isChecked() || !radio->group())
        return;
    if (QAbstractButton *checked = radio->group()->checkedButton(); checked && checked->isEnabled())
        checked->setFocus(Qt::TabFocusReason);
}

// QWizard opens at least 500x360 and sizes its page area a little short of what a page needs
// at large fonts and in wordy languages. The window is as large as the page it shows needs: as
// wide as the widest page asks for, so that the buttons stay where they are from page to page,
// and as tall as the page shown needs at that width (wrapped labels take the height they need
// there), so that no page is squeezed and none sits in empty room.
void AddGamesWizard::fitPages()
{
    QWidget *shown = currentPage();
    if (!shown)
        return;
    if (layout())
        layout()->activate();
    int width = 0;
    for (const int id : pageIds()) {
        const QWizardPage *each = page(id);
        width = qMax(width, qMax(each->sizeHint().width(), each->minimumSizeHint().width()));
    }
    int height = shown->minimumSizeHint().height();
    if (shown->layout() && shown->layout()->hasHeightForWidth())
        height = qMax(height, shown->layout()->totalHeightForWidth(width));
    const QSize wanted = size() + QSize(width, height) - shown->size();
    // A maximised or full-screen wizard keeps the size the window system gave it: Qt would take
    // it out of that state.
    if (wanted != size() && !ui::sizedByWindowSystem(this))
        resize(wanted);
    keepPageWhole();
}

// QWizard's least size is its pages' least size, which counts a wrapped label one line high:
// made smaller, the wizard would cut the page's texts under its buttons. Its least height is the
// one the page shown needs at the width it has, as far as the screen allows, set anew at every
// width, on every page and after QWizard has set its own.
void AddGamesWizard::keepPageWhole()
{
    QWidget *shown = currentPage();
    if (!shown || !shown->layout())
        return;
    // A page not laid out in the wizard yet (a hidden wizard keeps the page's last size) tells
    // nothing of the room around it.
    if (shown->height() > height() || shown->width() > width())
        return;
    int needed = shown->minimumSizeHint().height();
    if (shown->layout()->hasHeightForWidth())
        needed = qMax(needed, shown->layout()->totalHeightForWidth(shown->width()));
    const int least = qMin(height() - shown->height() + needed, ui::roomOnItsScreen(this).height());
    if (least != minimumHeight())
        setMinimumHeight(least);
    // Nor narrower than the page: QWizard does not hold to its page's least width in every style
    // (in Qt's Windows style the wizard could be made narrower than its choices' captions, and its
    // wrapped texts were measured too short).
    const int leastWidth = width() - shown->width() + shown->minimumSizeHint().width();
    if (minimumWidth() < leastWidth)
        setMinimumWidth(qMin(leastWidth, ui::roomOnItsScreen(this).width()));
    if (height() < least && !ui::sizedByWindowSystem(this))
        resize(width(), least);
}

void AddGamesWizard::resizeEvent(QResizeEvent *event)
{
    // QWizard lays its page out at the new size as it takes it.
    QWizard::resizeEvent(event);
    if (event->size().width() != event->oldSize().width() && !ui::holdsAStaleSize(this))
        keepPageWhole();
}

void AddGamesWizard::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWizard::changeEvent(event);
}

void AddGamesWizard::chooseSource(int id)
{
    m_answers.source = GameSource(qBound(0, id, 3));
    refreshButtons();
}

void AddGamesWizard::chooseFloppyKind(int id)
{
    m_answers.floppyFromImage = id == 1;
    showAnswers();
}

void AddGamesWizard::chooseDriveCKind(int id)
{
    m_answers.driveCFromProgram = id == 1;
    showAnswers();
}

void AddGamesWizard::chooseCdKind(int id)
{
    m_answers.cdFromImage = id == 1;
    showAnswers();
}

void AddGamesWizard::chooseDriveC(int id)
{
    m_answers.driveC = DriveCChoice(qBound(0, id, 3));
    showAnswers();
}

void AddGamesWizard::browseFolder(WizardDrive kind)
{
    const QString title = kind == FloppyKind ? mounting::DriveAselFolderText()
        : kind == HardDiskKind               ? mounting::DriveCselFolderText()
                                             : mounting::DriveCDselFolderTitle();
    const QString current = m_answers.folder[kind];
    const QString startFolder
        = current.isEmpty() ? platform::documentsFolder() : mounting::fullHostPath(current);
    const mounting::FolderChoice choice
        = mounting::takeChosenDriveFolder(ui::askForFolder(this, title, startFolder));
    if (!choice.taken)
        return;
    m_answers.folder[kind] = choice.storedPath;
    m_typing[typedFolder(kind)] = false;
    nameUntitledGame(QFileInfo(choice.fullPath).fileName());
    showAnswers();
    checkFileIdDiz();
}

void AddGamesWizard::typePath(QLineEdit *field, std::size_t typed)
{
    field->setReadOnly(false);
    connect(field, &QLineEdit::textEdited, this, [this, typed](const QString &text) {
        // What was taken before the editing comes back when the typed path is refused.
        if (!m_typing[typed]) {
            m_typing[typed] = true;
            m_beforeTyping = m_answers;
        }
        m_typedText[typed] = text.trimmed();
        showTyped(typed);
        refreshButtons();
    });
    // Return, and the focus leaving the field (Tab, a click elsewhere), take what is typed.
    connect(field, &QLineEdit::editingFinished, this, [this, typed] { takeTyped(typed); });
}

// Until it is checked a typed path stands in the answers as it is, so that Next can be pressed.
void AddGamesWizard::showTyped(std::size_t typed)
{
    const QString &text = m_typedText[typed];
    const qsizetype cut = text.lastIndexOf(QLatin1Char('/')) + 1;
    const QString folder = text.left(cut);
    const QString name = text.mid(cut);
    if (typed < kTypedImages) {
        m_answers.folder[typed] = text;
    } else if (typed < kTypedProgram) {
        m_answers.imageFolder[typed - kTypedImages] = folder;
        m_answers.imageName[typed - kTypedImages] = name;
    } else {
        m_answers.programFolder = folder;
        m_answers.programName = name;
    }
}

bool AddGamesWizard::takeTyped(std::size_t typed)
{
    // Once per editing: the message of a refused path takes the focus and ends the editing again.
    if (!m_typing[typed])
        return true;
    m_typing[typed] = false;
    const QString text = m_typedText[typed];
    // An emptied field leaves the page waiting for a path.
    if (text.isEmpty())
        return true;
    bool taken = false;
    if (typed < kTypedImages)
        taken = takeTypedFolder(WizardDrive(typed), text);
    else if (typed < kTypedProgram)
        taken = takeTypedImage(WizardDrive(typed - kTypedImages), text);
    else
        taken = fillSlotFromTypedProgram(m_slot, text) == ProgramOutcome::Taken && takeProgram();
    if (!taken) {
        m_answers = m_beforeTyping;
        showAnswers();
    }
    return taken;
}

bool AddGamesWizard::takeTypedFolder(WizardDrive kind, const QString &text)
{
    const mounting::FolderCheck check = mounting::checkTypedDriveFolder(text);
    if (!check.choice.taken) {
        core::showWarning(check.refusal);
        return false;
    }
    m_answers.folder[kind] = check.choice.storedPath;
    nameUntitledGame(QFileInfo(check.choice.fullPath).fileName());
    showAnswers();
    checkFileIdDiz();
    return true;
}

bool AddGamesWizard::takeTypedImage(WizardDrive kind, const QString &text)
{
    const int drive = imageDrive(kind);
    mounting::DrivePageValues values;
    mounting::MountState state;
    const qint64 longest = App.MaxPathLength > 0 ? App.MaxPathLength : kMaxProgramPathLength;
    if (!mounting::takeTypedDiskImage(values, state, drive, text, longest))
        return false;
    takeImage(kind, values.PrefsMntPathname[std::size_t(drive)], state.PrefsMntFilename.value(0));
    return true;
}

bool AddGamesWizard::leavePage(int page)
{
    const NewGameAnswers &a = m_answers;
    switch (page) {
    case 1:
        return takeTyped(a.floppyFromImage ? typedImage(FloppyKind) : typedFolder(FloppyKind));
    case 2:
        return takeTyped(a.driveCFromProgram ? kTypedProgram : typedFolder(HardDiskKind));
    case 3:
        return takeTyped(a.cdFromImage ? typedImage(CdRomKind) : typedFolder(CdRomKind));
    case 4:
        return a.driveC != DriveCChoice::Folder || takeTyped(typedFolder(HardDiskKind));
    case 5:
        return takeTyped(typedImage(HardDiskKind));
    default:
        return true;
    }
}

int AddGamesWizard::imageDrive(WizardDrive kind) const
{
    return kind == FloppyKind ? 0 : kind == HardDiskKind ? 1 : m_answers.cdDrive();
}

void AddGamesWizard::takeImage(WizardDrive kind, const QString &folder, const QString &name)
{
    m_typing[typedImage(kind)] = false;
    m_answers.imageFolder[kind] = folder;
    m_answers.imageName[kind] = name;
    nameUntitledGame(name);
    showAnswers();
}

void AddGamesWizard::browseImage(WizardDrive kind)
{
    const int drive = imageDrive(kind);
    mounting::DrivePageValues values;
    mounting::MountState state;
    const QString current = m_answers.imageFolder[kind];
    if (!current.isEmpty())
        values.LastSelectedPath = mounting::fullHostPath(current + m_answers.imageName[kind]);
    const qint64 longest = App.MaxPathLength > 0 ? App.MaxPathLength : kMaxProgramPathLength;
    const mounting::OpenFileRequest request
        = mounting::diskImageRequest(values, drive, false, App.PathToimages);
    const QString chosen
        = ui::askForFile(this, request.title, request.startFolder, request.nameFilters);
    if (!mounting::takeChosenDiskImage(values, state, drive, chosen, longest))
        return;
    takeImage(kind, values.PrefsMntPathname[std::size_t(drive)], state.PrefsMntFilename.value(0));
}

void AddGamesWizard::browseProgram()
{
    const ProgramRequest request = programRequest(m_slot);
    const QString chosen = ui::askForFile(this, request.title, request.startFolder);
    if (fillSlotFromProgram(m_slot, chosen) == ProgramOutcome::Taken)
        takeProgram();
}

bool AddGamesWizard::takeProgram()
{
    if (!hasSlot(m_slot))
        return false;
    m_typing[kTypedProgram] = false;
    const GameSlot &game = slotAt(m_slot);
    m_answers.programFolder = game.PathToGameFldr.toString();
    m_answers.programName = game.GameExefile.toString();
    // A folder of many games names none of them: the program does.
    const auto generic = [](const QString &name) {
        return name.compare(QLatin1String("Oldgames"), Qt::CaseInsensitive) == 0
            || name.compare(QLatin1String("DOSGames"), Qt::CaseInsensitive) == 0;
    };
    const QString typed = title();
    if (!isUsableTitle(typed) || generic(typed.trimmed())) {
        const QString named = generic(game.Gamefolder.toString())
            ? QFileInfo(game.GameExefile.toString()).completeBaseName()
            : game.Gamefolder.toString();
        if (!named.isEmpty())
            m_title->setText(named);
    }
    showAnswers();
    checkFileIdDiz();
    return true;
}

void AddGamesWizard::titleEdited()
{
    {
        const QSignalBlocker block(m_title);
        ui::keepOnOneLine(m_title);
    }
    refreshButtons();
}

void AddGamesWizard::nameUntitledGame(const QString &name)
{
    // The title offered is the name as it shows: an override in it would turn around every
    // text the title goes into.
    if (!isUsableTitle(title()) && !name.isEmpty())
        m_title->setText(core::shownName(core::toSingleLine(name)));
}

// The description box follows the FILE_ID.DIZ of the drives OK would give the game; a file found
// again keeps the tick the user gave it.
void AddGamesWizard::checkFileIdDiz()
{
    if (!hasSlot(m_slot))
        return;
    GameSlot preview = slotAt(m_slot);
    NewGameAnswers answers = m_answers;
    answers.importDescription = false;
    commitNewGame(preview, answers, currentCommitContext());
    const QString found = gamefiles::findFileIdDiz(preview);
    if (found == m_dizFound && !found.isEmpty())
        return;
    m_dizFound = found;
    m_description->setEnabled(!found.isEmpty());
    m_description->setChecked(!found.isEmpty());
    m_answers.importDescription = !found.isEmpty();
}

void AddGamesWizard::showAnswers()
{
    const NewGameAnswers &a = m_answers;
    m_field1[0]->setText(shownPath(a.folder[FloppyKind]));
    m_field1[1]->setText(imagePath(a.imageFolder[FloppyKind], a.imageName[FloppyKind]));
    m_field2[0]->setText(shownPath(a.folder[HardDiskKind]));
    m_field2[1]->setText(a.programName.isEmpty()
                             ? QString()
                             : shownPath(a.programFolder) + QLatin1Char('/') + a.programName);
    m_field3[0]->setText(shownPath(a.folder[CdRomKind]));
    m_field3[1]->setText(imagePath(a.imageFolder[CdRomKind], a.imageName[CdRomKind]));
    m_field4[0]->setText(shownPath(a.folder[HardDiskKind]));
    m_field4[1]->setText(imagePath(a.imageFolder[HardDiskKind], a.imageName[HardDiskKind]));
    m_field5->setText(m_field4[1]->text());

    const bool floppyImage = a.floppyFromImage;
    for (QWidget *w :
         std::initializer_list<QWidget *> {m_canvas1[0], m_field1[0], m_browseFolder[0]})
        w->setEnabled(!floppyImage);
    for (QWidget *w :
         std::initializer_list<QWidget *> {m_canvas1[1], m_field1[1], m_browseImage[0]})
        w->setEnabled(floppyImage);
    const bool program = a.driveCFromProgram;
    for (QWidget *w :
         std::initializer_list<QWidget *> {m_canvas2[0], m_field2[0], m_browseFolder[1]})
        w->setEnabled(!program);
    for (QWidget *w : std::initializer_list<QWidget *> {m_canvas2[1], m_field2[1], m_browseApp})
        w->setEnabled(program);
    const bool cdImage = a.cdFromImage;
    for (QWidget *w :
         std::initializer_list<QWidget *> {m_canvas3[0], m_field3[0], m_browseFolder[3]})
        w->setEnabled(!cdImage);
    for (QWidget *w :
         std::initializer_list<QWidget *> {m_canvas3[1], m_field3[1], m_browseImage[3]})
        w->setEnabled(cdImage);
    const bool folderC = a.driveC == DriveCChoice::Folder;
    for (QWidget *w :
         std::initializer_list<QWidget *> {m_canvas4[0], m_field4[0], m_browseFolder[2]})
        w->setEnabled(folderC);
    for (QWidget *w :
         std::initializer_list<QWidget *> {m_canvas4[1], m_field4[1], m_browseImage[1]})
        w->setEnabled(a.driveC == DriveCChoice::Image);

    // The base drive C choice is there only when a base drive C is set.
    const QString baseFolder = hasSlot(core::kStandardProfileSlot)
        ? slotAt(core::kStandardProfileSlot).Drivepathes[1].toString()
        : QString();
    const bool hasBase = !baseFolder.isEmpty();
    m_driveCChoice[1]->setEnabled(hasBase || a.driveC == DriveCChoice::BaseDriveC);
    m_label4[1]->setEnabled(hasBase);
    m_driveCChoice[1]->setText(
        hasBase ? ui::captionWith(mounting::RunDosbCheckbCNameText(), u"#BaseDrivecName",
                                  App.BaseDrivecName.isEmpty() ? baseFolder : App.BaseDrivecName)
                : mounting::NoDriveCselectedText());
    refreshButtons();
}

void AddGamesWizard::refreshButtons()
{
    if (auto *page = dynamic_cast<AddGamePage *>(currentPage()))
        page->changed();
}

void AddGamesWizard::accept()
{
    if (!isUsableTitle(title()))
        return;
    NewGameAnswers answers = m_answers;
    answers.title = title();
    applyNewGame(m_slot, answers);
    if (answers.importDescription && hasSlot(m_slot)) {
        GameSlot game = slotAt(m_slot);
        if (gamefiles::importFileIdDiz(game))
            editSlot(m_slot, [&game](GameSlot &g) { g = game; });
    }
    QWizard::accept();
}

void openAddGamesWizard(QWidget *window, qint64 slot, std::function<void(bool ok)> finished)
{
    auto *wizard = new AddGamesWizard(slot, window);
    wizard->setAttribute(Qt::WA_DeleteOnClose);
    wizard->setWindowModality(Qt::WindowModal);
    QObject::connect(wizard, &QDialog::finished, wizard,
                     [finished = std::move(finished)](int result) {
                         if (finished)
                             finished(result == QDialog::Accepted);
                     });
    wizard->open();
}

void installAddGamesWizard()
{
    if (!hasNewGameWizard())
        setNewGameWizard(&openAddGamesWizard);
}

} // namespace entries
