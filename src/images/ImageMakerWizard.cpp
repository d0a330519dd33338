#include "images/ImageMakerWizard.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <cerrno>

#include "core/App.h"
#include "core/ButtonTexts.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "emulator/AuxiliaryRuns.h"
#include "emulator/CommandLine.h"
#include "emulator/EmulatorSettingsHome.h"
#include "emulator/RunExecutable.h"
#include "emulator/RunReach.h"
#include "emulator/RunSandbox.h"
#include "images/ImageTexts.h"
#include "platform/PathForms.h"
#include "platform/SpecialFolders.h"
#include "settings/memory/MemTexts.h"
#include "ui/DialogKeys.h"
#include "ui/FileChoosers.h"
#include "ui/KeyboardTexts.h"
#include "ui/ShownNumber.h"
#include "ui/WhyOffLine.h"
#include "ui/WindowFit.h"
#include "ui/WindowPlacement.h"
#include "ui/WrappingCheckBox.h"

namespace images {

namespace {

// A page whose Next (or OK) the wizard's rules enable.
class RulePage : public QWizardPage
{
public:
    RulePage(std::function<bool()> complete, QWidget *parent)
        : QWizardPage(parent)
        , m_complete(std::move(complete))
    {
    }
    bool isComplete() const override { return m_complete(); }
    void recheck() { Q_EMIT completeChanged(); }

private:
    std::function<bool()> m_complete;
};

QLabel *wrappingLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

// The emulator runs of the wizard, kept by the application so that they outlive the wizard.
emulator::AuxiliaryRun *applicationRun()
{
    static QPointer<emulator::AuxiliaryRun> run;
    if (!run)
        run = new emulator::AuxiliaryRun(QCoreApplication::instance());
    return run;
}

// Once the run of `process` has ended and what it wrote is in the user's folder: the image the
// emulator's IMGMAKE made, and the batch file beside it when asked for, as beside the program's
// own; the wizard is gone by then. An image that is not there or not of the size the line would
// give is told, as IMGMAKE itself tells nothing where it fails on a long path, and gets no batch
// file.
void checkImageAfterRun(QProcess *process, const ImageRequest &request,
                        const WizardEmulator &emulator)
{
    const std::optional<BlankImageLayout> target = emulatorImageLayoutOf(request, emulator);
    if (!process || !target)
        return;
    // After the run's own end, which puts the image in its place: under another name where a
    // file took its name meanwhile (DOSBox-X waits at its prompt once IMGMAKE is done). That file
    // is not the run's, and neither is a batch file of the name that came meanwhile.
    QObject::connect(
        process, &QProcess::finished, process,
        [process, target = *target, folder = request.folder, asked = request.NameOfTheFile,
         batch = request.AddBatfile, maker = emulator.name, limit = imgMakePathLimit(emulator)] {
            QString name = asked;
            bool put = false;
            for (const emulator::PutFile &file : emulator::outputsPutOf(*process)) {
                if (file.written == imageFileName(asked)
                    && emulator::realRunPath(file.place) == emulator::realRunPath(folder)) {
                    name = file.given;
                    put = true;
                }
            }
            // A run that writes into folders of its own makes no image in the folder but the one
            // its end put there: a file of the name that came there otherwise is not the run's.
            const bool ofTheRun = put || !emulator::writesIntoItsOwnOutputs(*process);
            const QString path = imagePathFor(folder, name);
            const QFileInfo image(path);
            if (!ofTheRun || !image.isFile() || image.size() != imageBytes(target)) {
                // What the run wrote could not be put into the folder: it is kept in the run's
                // home for the next try, as the delivery's own words say, not "made no image".
                const QStringList told = emulator::outputsToldOf(*process);
                if (!told.isEmpty() && emulator::runOutputsWaitInside(folder)) {
                    core::showWarning(told.join(QLatin1Char('\n')));
                    return;
                }
                core::showWarning(
                    core::replacePlaceholder(
                        core::replacePlaceholder(emulatorMadeNoImageText(), u"#Emulator", maker),
                        u"#Path", QDir::toNativeSeparators(path)),
                    core::replacePlaceholder(emulatorMadeNoImageReasonText(), u"#Limit",
                                             QString::number(limit)));
                return;
            }
            if (!batch)
                return;
            // Free before the run, or the run was not started. Where the run's outputs were put
            // in their places, the batch file came with the image, from the same layout.
            if (const QString batchPath = batchPathFor(folder, name); isNameTaken(batchPath)) {
                if (batchFileMountsItsImage(target, folder, name))
                    return;
                core::showWarning(core::replacePlaceholder(
                    core::replacePlaceholder(batchWriteFailedText(), u"#Path",
                                             QDir::toNativeSeparators(batchPath)),
                    u"#Reason", qt_error_string(EEXIST)));
                return;
            }
            if (const QString failure = writeBatchFile(target, folder, name); !failure.isEmpty())
                core::showWarning(failure);
        });
}

QString withColon(const QString &text)
{
    return text + QLatin1Char(':');
}

} // namespace

ImageMakerWizard::ImageMakerWizard(const EmulatorFacts &facts, QWidget *parent,
                                   emulator::AuxiliaryRun *run)
    : QWizard(parent)
    , m_emulator(wizardEmulator(facts))
    , m_run(run ? run : applicationRun())
{
    setObjectName(QStringLiteral("ImgMakeGuiWndw"));
    // A smaller resolution or a monitor unplugged under it brings it back whole onto a screen.
    ui::keepWithinScreenRoom(this);
    // Its least size is bounded by the screen's, which a new resolution changes.
    ui::refitForScreenRoom(this, this, [this] { fitPages(); });
    setWizardStyle(QWizard::ClassicStyle);
    setOptions(QWizard::NoBackButtonOnStartPage);
    button(QWizard::FinishButton)->setObjectName(QStringLiteral("ImgMakeOkBtn0"));
    button(QWizard::CancelButton)->setObjectName(QStringLiteral("ImgMakeOkBtn1"));
    button(QWizard::BackButton)->setObjectName(QStringLiteral("NextBtn0"));
    button(QWizard::NextButton)->setObjectName(QStringLiteral("NextBtn1"));
    for (const WizardButton which :
         {QWizard::HelpButton, QWizard::CommitButton, QWizard::CustomButton1,
          QWizard::CustomButton2, QWizard::CustomButton3})
        button(which)->setObjectName(QStringLiteral("UnusedWizardButton%1").arg(int(which)));

    // The folder lasts while the program runs; everything else starts afresh at every opening.
    if (App.PathtoimgMakeimage.isEmpty())
        App.PathtoimgMakeimage = App.PathToimages;
    m_request.folder = platform::fullHostPath(App.PathtoimgMakeimage);

    buildTypePage();
    buildFloppyPage();
    buildHardDiskPage();
    buildPresetPage();
    buildCustomPage();
    buildSizePage();
    buildGeometryPage();
    buildFileSystemPage();
    buildDestinationPage();
    setStartId(0);

    connect(this, &QWizard::currentIdChanged, this, [this](int id) {
        // Page 8 goes back to the page that led there, which the history holds as well.
        const QList<int> history = visitedIds();
        if (id == 8 && history.size() >= 2)
            m_request.PrefPage8 = history[history.size() - 2];
        if (id == 2)
            m_hardDiskKinds[std::size_t(m_request.HdType == 1)]->setChecked(true);
        fitPages();
    });

    // QWizard's own frames and rulers are parts of the window, not controls of it.
    for (QWidget *part : findChildren<QWidget *>())
        if (part->objectName().isEmpty())
            part->setObjectName(QStringLiteral("qt_wizard_")
                                + QLatin1String(part->metaObject()->className()));

    retranslate();
    showRequest();
    // Told over the wizard once it shows.
    QTimer::singleShot(0, this, &ImageMakerWizard::warnVadiBlank);
}

QWizardPage *ImageMakerWizard::addWizardPage(int id)
{
    auto *page = new RulePage(
        [this, id] {
            const WizardButtons b = wizardButtons(id, m_request);
            return id == 0 ? true : id == 8 ? b.ok : b.forward;
        },
        this);
    page->setObjectName(QStringLiteral("PagePanel1Page%1").arg(id));
    m_pages[std::size_t(id)] = page;
    auto *layout = new QVBoxLayout(page);
    m_titles[std::size_t(id)] = new QLabel(page);
    m_titles[std::size_t(id)]->setObjectName(QStringLiteral("ImgMakeTitleLabel%1").arg(id));
    m_titles[std::size_t(id)]->setWordWrap(true);
    QFont bold = m_titles[std::size_t(id)]->font();
    bold.setBold(true);
    m_titles[std::size_t(id)]->setFont(bold);
    layout->addWidget(m_titles[std::size_t(id)]);
    setPage(id, page);
    return page;
}

void ImageMakerWizard::buildTypePage()
{
    QWizardPage *page = addWizardPage(0);
    auto *layout = static_cast<QVBoxLayout *>(page->layout());
    m_typeGroup = new QGroupBox(page);
    m_typeGroup->setObjectName(QStringLiteral("GroupBox1"));
    auto *group = new QVBoxLayout(m_typeGroup);
    for (std::size_t i = 0; i < m_types.size(); ++i) {
        m_types[i] = new QRadioButton(m_typeGroup);
        m_types[i]->setObjectName(QStringLiteral("TypeCb%1").arg(i));
        group->addWidget(m_types[i]);
        connect(m_types[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !m_showing) {
                m_request.TypeToCreate = i == 0 ? QStringLiteral("hd") : QStringLiteral("fd");
                requestChanged();
            }
        });
    }
    m_labels[1] = wrappingLabel(m_typeGroup, QStringLiteral("ImgMakeLabel1"));
    group->addWidget(m_labels[1]);
    layout->addWidget(m_typeGroup);
    m_options[1] = new QCheckBox(page);
    m_options[1]->setObjectName(QStringLiteral("ImgMakeCb1"));
    m_labels[0] = wrappingLabel(page, QStringLiteral("ImgMakeLabel0"));
    layout->addWidget(m_options[1]);
    layout->addWidget(m_labels[0]);
    layout->addStretch();
    // Only an emulator with IMGMAKE has a help screen to show, and the Vadi build takes no command
    // line to show it with.
    const bool help = m_emulator.hasImgMake() && m_emulator.build != core::BuildTag::Vadi;
    m_options[1]->setVisible(help);
    m_labels[0]->setVisible(help);
    connect(m_options[1], &QCheckBox::toggled, this, [this](bool on) {
        if (m_showing)
            return;
        m_request.helpOnly = on;
        m_typeGroup->setEnabled(!on);
        // Page 0 ends the wizard while the help box is ticked: OK instead of the forward arrow.
        m_pages[0]->setFinalPage(on);
        requestChanged();
    });
}

void ImageMakerWizard::buildFloppyPage()
{
    QWizardPage *page = addWizardPage(1);
    auto *layout = static_cast<QVBoxLayout *>(page->layout());
    auto *row = new QHBoxLayout;
    m_labels[2] = new QLabel(page);
    m_labels[2]->setObjectName(QStringLiteral("ImgMakeLabel2"));
    m_floppySizes = new QComboBox(page);
    m_floppySizes->setObjectName(QStringLiteral("FloppysizePopupmenu"));
    for (const int kb : floppySizesKb())
        m_floppySizes->addItem(QString::number(kb));
    m_labels[3] = new QLabel(page);
    m_labels[3]->setObjectName(QStringLiteral("ImgMakeLabel3"));
    row->addWidget(m_labels[2]);
    row->addWidget(m_floppySizes);
    row->addWidget(m_labels[3]);
    row->addStretch();
    layout->addLayout(row);
    m_noFs[0] = new QCheckBox(page);
    m_labels[4] = wrappingLabel(page, QStringLiteral("ImgMakeLabel4"));
    layout->addWidget(m_noFs[0]);
    layout->addWidget(m_labels[4]);
    layout->addStretch();
    connect(m_floppySizes, &QComboBox::currentIndexChanged, this, [this](int row) {
        if (!m_showing) {
            m_request.fd_size = row;
            requestChanged();
        }
    });
}

void ImageMakerWizard::buildHardDiskPage()
{
    QWizardPage *page = addWizardPage(2);
    auto *layout = static_cast<QVBoxLayout *>(page->layout());
    m_labels[5] = wrappingLabel(page, QStringLiteral("ImgMakeLabel5"));
    layout->addWidget(m_labels[5]);
    for (std::size_t i = 0; i < m_hardDiskKinds.size(); ++i) {
        m_hardDiskKinds[i] = new QRadioButton(page);
        m_hardDiskKinds[i]->setObjectName(QStringLiteral("Hdd_Cb%1").arg(i));
        layout->addWidget(m_hardDiskKinds[i]);
        connect(m_hardDiskKinds[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !m_showing) {
                m_request.HdType = qint64(i);
                requestChanged();
            }
        });
    }
    layout->addStretch();
}

void ImageMakerWizard::buildPresetPage()
{
    QWizardPage *page = addWizardPage(3);
    auto *layout = static_cast<QVBoxLayout *>(page->layout());
    auto *row = new QHBoxLayout;
    m_labels[6] = new QLabel(page);
    m_labels[6]->setObjectName(QStringLiteral("ImgMakeLabel6"));
    row->addWidget(m_labels[6]);
    m_presetsOther = new QComboBox(page);
    m_presetsOther->setObjectName(QStringLiteral("HddSizePopupmenuOther"));
    for (const HardDiskPreset &preset : presetTable(1))
        m_presetsOther->addItem(preset.rowText);
    row->addWidget(m_presetsOther);
    const std::array<int, 4> tables {2, 0, 3, 4};
    for (std::size_t i = 0; i < m_presetsDbx.size(); ++i) {
        m_presetsDbx[i] = new QComboBox(page);
        m_presetsDbx[i]->setObjectName(QStringLiteral("HddSizePopupmenuDbx%1").arg(i));
        for (const HardDiskPreset &preset : presetTable(tables[i]))
            m_presetsDbx[i]->addItem(preset.rowText);
        // The unit popup: its two rows are named in retranslate().
        if (i == 1)
            m_presetsDbx[i]->addItems({QStringLiteral("MB"), QStringLiteral("GB")});
        row->addWidget(m_presetsDbx[i]);
        connect(m_presetsDbx[i], &QComboBox::currentIndexChanged, this, [this, i](int index) {
            if (m_showing)
                return;
            if (i == 1) {
                m_request.HdDbxSize = index == 1 ? QStringLiteral("GB") : QStringLiteral("MB");
                m_request.HdSizeAmountDbx = 0;
            } else {
                m_request.HdSizeAmountDbx = index;
            }
            requestChanged();
        });
    }
    m_labels[7] = new QLabel(page);
    m_labels[7]->setObjectName(QStringLiteral("ImgMakeLabel7"));
    row->addWidget(m_labels[7]);
    row->addStretch();
    layout->addLayout(row);
    m_noFs[1] = new QCheckBox(page);
    m_labels[8] = wrappingLabel(page, QStringLiteral("ImgMakeLabel8"));
    layout->addWidget(m_noFs[1]);
    layout->addWidget(m_labels[8]);
    layout->addStretch();
    connect(m_presetsOther, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_showing) {
            m_request.HdSizeAmountOther = index;
            requestChanged();
        }
    });
}

void ImageMakerWizard::buildCustomPage()
{
    QWizardPage *page = addWizardPage(4);
    auto *layout = static_cast<QVBoxLayout *>(page->layout());
    m_labels[9] = wrappingLabel(page, QStringLiteral("ImgMakeLabel9"));
    layout->addWidget(m_labels[9]);
    for (std::size_t i = 0; i < m_customKinds.size(); ++i) {
        m_customKinds[i] = new QRadioButton(page);
        m_customKinds[i]->setObjectName(QStringLiteral("Hdd_Cstm_Cb%1").arg(i));
        layout->addWidget(m_customKinds[i]);
        connect(m_customKinds[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !m_showing) {
                m_request.HdSizeType = qint64(i);
                requestChanged();
            }
        });
    }
    layout->addStretch();
}

void ImageMakerWizard::buildSizePage()
{
    QWizardPage *page = addWizardPage(5);
    auto *layout = static_cast<QVBoxLayout *>(page->layout());
    auto *row = new QHBoxLayout;
    m_labels[10] = new QLabel(page);
    m_labels[10]->setObjectName(QStringLiteral("ImgMakeLabel10"));
    m_customSize = new QLineEdit(page);
    m_customSize->setObjectName(QStringLiteral("TextField2"));
    m_customSize->setMaxLength(9);
    m_customSize->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_labels[11] = new QLabel(page);
    m_labels[11]->setObjectName(QStringLiteral("ImgMakeLabel11"));
    row->addWidget(m_labels[10]);
    row->addWidget(m_customSize);
    row->addWidget(m_labels[11]);
    row->addStretch();
    layout->addLayout(row);
    m_noFs[2] = new QCheckBox(page);
    m_labels[12] = wrappingLabel(page, QStringLiteral("ImgMakeLabel12"));
    layout->addWidget(m_noFs[2]);
    layout->addWidget(m_labels[12]);
    layout->addStretch();
    connect(m_customSize, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!m_showing) {
            m_request.HdSizeCustomvalue = text;
            requestChanged();
        }
    });
}

void ImageMakerWizard::buildGeometryPage()
{
    QWizardPage *page = addWizardPage(6);
    auto *layout = static_cast<QVBoxLayout *>(page->layout());
    m_labels[13] = wrappingLabel(page, QStringLiteral("ImgMakeLabel13"));
    layout->addWidget(m_labels[13]);
    auto *grid = new QGridLayout;
    const std::array<int, 3> maxima {1023, m_emulator.headsMaximum, 63};
    for (std::size_t i = 0; i < m_sliders.size(); ++i) {
        m_labels[14 + i] = new QLabel(page);
        m_labels[14 + i]->setObjectName(QStringLiteral("ImgMakeLabel%1").arg(14 + i));
        m_labels[14 + i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_spins[i] = new QSpinBox(page);
        m_spins[i]->setObjectName(QStringLiteral("UpDownArrows1%1").arg(i));
        ui::keepPlainDigits(m_spins[i]);
        m_sliders[i] = new QSlider(Qt::Horizontal, page);
        m_sliders[i]->setObjectName(QStringLiteral("Slider1%1").arg(i));
        m_spins[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_spins[i]->setRange(1, maxima[i]);
        m_sliders[i]->setRange(1, maxima[i]);
        grid->addWidget(m_labels[14 + i], int(i), 0);
        grid->addWidget(m_spins[i], int(i), 1);
        grid->addWidget(m_sliders[i], int(i), 2);
        connect(m_sliders[i], &QSlider::valueChanged, m_spins[i], &QSpinBox::setValue);
        connect(m_spins[i], &QSpinBox::valueChanged, m_sliders[i], &QSlider::setValue);
        connect(m_spins[i], &QSpinBox::valueChanged, this, [this, i](int value) {
            if (m_showing)
                return;
            (i == 0       ? m_request.HdSizeCyl
                 : i == 1 ? m_request.HdSizeHeads
                          : m_request.HdSizeSectors)
                = value;
            requestChanged();
        });
    }
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
    layout->addStretch();
}

void ImageMakerWizard::buildFileSystemPage()
{
    QWizardPage *page = addWizardPage(7);
    auto *layout = static_cast<QVBoxLayout *>(page->layout());
    m_noFs[3] = new QCheckBox(page);
    m_labels[17] = wrappingLabel(page, QStringLiteral("ImgMakeLabel17"));
    layout->addWidget(m_noFs[3]);
    layout->addWidget(m_labels[17]);
    layout->addStretch();
    // The four boxes are one choice shown on four pages.
    for (std::size_t i = 0; i < m_noFs.size(); ++i) {
        m_noFs[i]->setObjectName(QStringLiteral("NoFs_Cb%1").arg(i));
        connect(m_noFs[i], &QCheckBox::toggled, this, [this](bool on) {
            if (!m_showing)
                setNoFs(on);
        });
    }
}

void ImageMakerWizard::buildDestinationPage()
{
    QWizardPage *page = addWizardPage(8);
    auto *layout = static_cast<QVBoxLayout *>(page->layout());
    m_labels[18] = wrappingLabel(page, QStringLiteral("ImgMakeLabel18"));
    layout->addWidget(m_labels[18]);
    m_destination = new QGroupBox(page);
    m_destination->setObjectName(QStringLiteral("GroupBox2"));
    auto *group = new QGridLayout(m_destination);
    m_folder = new QLineEdit(m_destination);
    m_folder->setObjectName(QStringLiteral("TextField1"));
    // Only Browse chooses the folder: a typed one was never taken.
    m_folder->setReadOnly(true);
    // Browse… fills it while the keyboard stays on the button: a reader hears its new path there.
    ui::markAsHeardBeside(m_folder);
    m_browse = new QPushButton(m_destination);
    m_browse->setObjectName(QStringLiteral("BrowseBtn"));
    // Its sentence wraps rather than holding the wizard as wide as it on every page.
    auto *batchFile = new ui::WrappingCheckBox(m_destination);
    m_batchFile = batchFile;
    m_options[0] = batchFile;
    m_options[0]->setObjectName(QStringLiteral("ImgMakeCb0"));
    group->addWidget(m_folder, 0, 0);
    group->addWidget(m_browse, 0, 1);
    group->addWidget(m_options[0], 1, 0, 1, 2);
    layout->addWidget(m_destination);
    m_labels[19] = new QLabel(page);
    m_labels[19]->setObjectName(QStringLiteral("ImgMakeLabel19"));
    layout->addWidget(m_labels[19]);
    auto *row = new QHBoxLayout;
    m_name = new QLineEdit(page);
    m_name->setObjectName(QStringLiteral("TextField3"));
    m_extension = new QLineEdit(QStringLiteral(".img"), page);
    m_extension->setObjectName(QStringLiteral("TextField4"));
    m_extension->setReadOnly(true);
    // The folder field stands alone in its box; the extension after the name it ends.
    m_folder->setAccessibleName(ui::FolderText());
    m_extension->setAccessibleName(ui::ExtensionText());
    m_extension->setMaximumWidth(
        m_extension->fontMetrics().horizontalAdvance(QStringLiteral(".img ")) * 2);
    row->addWidget(m_name, 1);
    row->addWidget(m_extension);
    layout->addLayout(row);
    m_labels[20] = wrappingLabel(page, QStringLiteral("ImgMakeLabel20"));
    layout->addWidget(m_labels[20]);
    layout->addStretch();
    connect(m_browse, &QPushButton::clicked, this, &ImageMakerWizard::browse);
    connect(m_options[0], &QCheckBox::toggled, this, [this](bool on) {
        if (!m_showing)
            m_request.AddBatfile = on;
    });
    connect(m_name, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!m_showing) {
            m_request.NameOfTheFile = text;
            requestChanged();
        }
    });
}

void ImageMakerWizard::retranslate()
{
    setWindowTitle(QStringLiteral("IMGMAKE GUI"));
    setButtonText(QWizard::BackButton, core::BackButtonText());
    setButtonText(QWizard::NextButton, core::NextButtonText());
    setButtonText(QWizard::FinishButton, core::FinishButtonText());
    setButtonText(QWizard::CancelButton, core::CancelText());
    const QString mb = settings::MegabyteText();
    const QString gb = settings::MemGigabyteText();
    const QString noFsTwice = ImgMakeNoFsSubtext() + QLatin1Char('\n') + ImgMakeBeSureText();
    m_titles[0]->setText(ImgMakeTitleText());
    m_titles[1]->setText(ImgMakeFloppyTitleText());
    m_titles[2]->setText(ImgMakeHddTitleText());
    m_titles[3]->setText(ImgMakeHddPreconfiguredText() + QLatin1Char('.'));
    for (int i = 4; i <= 7; ++i)
        m_titles[std::size_t(i)]->setText(ImgMakeHddCustomMadeText() + QLatin1Char('.'));
    m_titles[8]->setText(ImgMakeWhereToTitleText());
    m_options[1]->setText(ImgMakeShowHelpText());
    m_labels[0]->setText(ImgMakeShowHelpSubtext());
    m_typeGroup->setTitle(ImgMakeTypeTitleText());
    m_types[0]->setText(core::FiletypeHddText());
    m_types[1]->setText(core::FileTypeFloppyText());
    m_labels[1]->setText(ImgMakeTypeSubtext());
    m_labels[2]->setText(ImgMakeSelectSizeText());
    m_labels[3]->setText(settings::KilobyteTextLong());
    m_labels[4]->setText(ImgMakeNoFsSubtext());
    m_labels[5]->setText(core::replacePlaceholder(
        core::replacePlaceholder(ImgMakeHddPreconfigCstmSubText(), u"#ImgMakeHddPreconfiguredText",
                                 ImgMakeHddPreconfiguredText()),
        u"#ImgMakeHddCustomMadeText", ImgMakeHddCustomMadeText()));
    m_hardDiskKinds[0]->setText(ImgMakeHddPreconfiguredText());
    m_hardDiskKinds[1]->setText(ImgMakeHddCustomMadeText());
    m_labels[6]->setText(ImgMakeSelectSizeText());
    m_presetsDbx[1]->setItemText(0, mb);
    m_presetsDbx[1]->setItemText(1, gb);
    // The unit beside the size shares its caption: it is read by what it sets.
    m_presetsDbx[1]->setAccessibleName(ImgMakeSizeUnitText());
    m_labels[8]->setText(noFsTwice);
    m_labels[9]->setText(ImgMakeCustommadePreText());
    m_customKinds[0]->setText(ImgMakeCustomSizeTextShort());
    m_customKinds[1]->setText(ImgMakeCustomCylinderText());
    m_labels[10]->setText(ImgMakeCustomSizeTextLong());
    m_labels[11]->setText(mb);
    m_labels[12]->setText(noFsTwice);
    m_labels[13]->setText(withColon(ImgMakeCustomCylinderText()));
    m_labels[14]->setText(withColon(MntCylinderText()));
    m_labels[15]->setText(withColon(MntHeadsText()));
    m_labels[16]->setText(withColon(MntSectorsText()));
    // The caption of each row names its number box; the slider beside it is named by what it
    // sets.
    m_sliders[0]->setAccessibleName(ui::CylinderCountText());
    m_sliders[1]->setAccessibleName(ui::HeadCountText());
    m_sliders[2]->setAccessibleName(ui::SectorsPerTrackText());
    m_labels[17]->setText(noFsTwice);
    for (QCheckBox *box : m_noFs)
        box->setText(ImgMakeNoFsText());
    m_labels[18]->setText(ImgMakeWhereToSubtext());
    m_browse->setText(core::BrowseText());
    m_batchFile->setCaption(ImgMakeCreateBatfileText());
    m_labels[19]->setText(ImgMakeWhereToNameText());
    requestChanged();
    fitPages();
}

// QWizard keeps the size it started with; the pages' texts need more with larger fonts or longer
// translations. The wizard takes the room the largest page needs at the width it gets, so that it
// keeps its size from page to page, but never more than its screen has: there the pages'
// paragraphs wrap. Qt's own first size, made for paragraphs at their narrowest, would leave every
// page mostly empty.
void ImageMakerWizard::fitPages()
{
    QWizardPage *shown = currentPage();
    if (!shown || !isVisible())
        return;
    // QWizard lays its page out in widgets of its own.
    for (QWidget *part = shown->parentWidget(); part && part != this; part = part->parentWidget()) {
        if (QLayout *own = part->layout())
            own->activate();
    }
    const QSize around = size() - shown->size();
    const QSize room = ui::roomOnItsScreen(this);
    // The pages' paragraphs read best at their own width; they wrap narrower only as far as
    // their longest words allow.
    int leastWidth = 0;
    int wantedWidth = 0;
    for (const QWizardPage *page : m_pages) {
        leastWidth = qMax(leastWidth, page->minimumSizeHint().width());
        wantedWidth = qMax(wantedWidth, page->sizeHint().width());
    }
    leastWidth = qMin(leastWidth + around.width(), room.width());
    const int width = qMin(qMax(this->width(), wantedWidth + around.width()), room.width());
    const int height = pagesHeightAt(width);
    setMinimumSize(leastWidth, height);
    // A height the user gave it stays.
    ui::resizeWithinScreen(this, QSize(width, m_fitted ? qMax(this->height(), height) : height));
    m_fitted = true;
}

int ImageMakerWizard::pagesHeightAt(int width) const
{
    // What the wizard has around its page: its buttons, rulers and margins.
    const QSize around = size() - currentPage()->size();
    int height = 0;
    for (const QWizardPage *page : m_pages) {
        height = qMax(height,
                      page->hasHeightForWidth() ? page->heightForWidth(width - around.width())
                                                : page->minimumSizeHint().height());
    }
    return qMin(height + around.height(), ui::roomOnItsScreen(this).height());
}

void ImageMakerWizard::resizeEvent(QResizeEvent *event)
{
    QWizard::resizeEvent(event);
    // Qt gives a window no least height that follows its width: made narrower, the pages'
    // paragraphs wrap onto more lines, and the wizard grows to keep them whole.
    if (m_fitted && currentPage() && event->size().width() != event->oldSize().width()
        && !ui::holdsAStaleSize(this))
        setMinimumHeight(pagesHeightAt(event->size().width()));
}

void ImageMakerWizard::showEvent(QShowEvent *event)
{
    // Return goes to Next, or to OK on the last page, whatever button has the focus.
    ui::leaveReturnToDefault(this,
                             {qobject_cast<QPushButton *>(button(QWizard::NextButton)),
                              qobject_cast<QPushButton *>(button(QWizard::FinishButton)),
                              qobject_cast<QPushButton *>(button(QWizard::CommitButton))});
    QWizard::showEvent(event);
    fitPages();
    ui::centreAgainAsItShows(this);
}

void ImageMakerWizard::changeEvent(QEvent *event)
{
    QWizard::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Puts the whole request into the controls, without taking it back from them.
void ImageMakerWizard::showRequest()
{
    m_showing = true;
    const ImageRequest &r = m_request;
    m_options[1]->setChecked(r.helpOnly);
    m_typeGroup->setEnabled(!r.helpOnly);
    m_types[r.TypeToCreate == QLatin1String("fd") ? 1 : 0]->setChecked(true);
    m_floppySizes->setCurrentIndex(int(r.fd_size));
    m_hardDiskKinds[std::size_t(r.HdType == 1)]->setChecked(true);
    m_presetsOther->setCurrentIndex(int(r.HdSizeAmountOther));
    m_customKinds[std::size_t(r.HdSizeType == 1)]->setChecked(true);
    m_customSize->setText(r.HdSizeCustomvalue);
    const std::array<qint64, 3> geometry {r.HdSizeCyl, r.HdSizeHeads, r.HdSizeSectors};
    for (std::size_t i = 0; i < m_spins.size(); ++i)
        m_spins[i]->setValue(int(geometry[i]));
    for (QCheckBox *box : m_noFs)
        box->setChecked(r.NoFS);
    m_options[0]->setChecked(r.AddBatfile);
    // A folder in the home folder is shown as "~/", as the program's other paths are.
    m_folder->setText(QDir::toNativeSeparators(platform::shortenHome(r.folder)));
    m_name->setText(r.NameOfTheFile);
    m_showing = false;
    requestChanged();
}

// What follows from the request: the preset lists of the emulator and unit, the label, the texts
// that name the maker, and the buttons of every page.
void ImageMakerWizard::requestChanged()
{
    if (!m_presetsOther || !m_labels[20])
        return;
    m_showing = true;
    const bool dbx = m_emulator.dosboxX;
    const int table = presetTableOf(m_request, m_emulator);
    m_presetsOther->setVisible(!dbx);
    m_presetsDbx[0]->setVisible(dbx && table == 2);
    m_presetsDbx[1]->setVisible(dbx);
    m_presetsDbx[2]->setVisible(dbx && table == 3);
    m_presetsDbx[3]->setVisible(dbx && table == 4);
    m_presetsDbx[1]->setCurrentIndex(table == 2 ? 0 : 1);
    for (std::size_t i : {std::size_t(0), std::size_t(2), std::size_t(3)}) {
        const bool shown
            = (i == 0 && table == 2) || (i == 2 && table == 3) || (i == 3 && table == 4);
        m_presetsDbx[i]->setCurrentIndex(shown ? int(m_request.HdSizeAmountDbx) : 0);
    }
    // Beside DOSBox-X's unit popup the label names the type alone: the unit is chosen already.
    if (const std::optional<HardDiskPreset> preset = chosenPreset(m_request, m_emulator))
        m_labels[7]->setText(
            dbx ? (preset->typeName.isEmpty() ? QString()
                                              : QStringLiteral("(") + preset->typeName + u')')
                : presetLabel(*preset, settings::MegabyteText(), settings::MemGigabyteText()));
    m_labels[20]->setText(needsEmulatorImgMake(m_request, m_emulator)
                              ? core::replacePlaceholder(ImgMakeNowText(), u"#CurrentDosbName",
                                                         imageMakerName(m_request, m_emulator))
                              : ImgMakeNowSelfText());
    m_showing = false;
    for (QWizardPage *page : m_pages)
        if (page)
            static_cast<RulePage *>(page)->recheck();
}

void ImageMakerWizard::setNoFs(bool noFs)
{
    m_request.NoFS = noFs;
    m_showing = true;
    for (QCheckBox *box : m_noFs)
        box->setChecked(noFs);
    m_showing = false;
    requestChanged();
}

int ImageMakerWizard::nextId() const
{
    const int page = currentId();
    if (page == 8 || (page == 0 && m_request.helpOnly))
        return -1;
    ImageRequest request = m_request;
    return nextWizardPage(page, request);
}

void ImageMakerWizard::browse()
{
    // Always in the base images folder (else Documents), not in the folder chosen last.
    const QString base = platform::fullHostPath(App.PathToimages);
    const QString start = !App.PathToimages.isEmpty() && QFileInfo(base).isDir()
        ? base
        : platform::documentsFolder();
    const QString chosen = ui::askForFolder(this, core::ChooseLocationTitleText(), start);
    if (chosen.isEmpty())
        return;
    m_request.folder = chosen;
    App.PathtoimgMakeimage = chosen;
    m_folder->setText(QDir::toNativeSeparators(platform::shortenHome(chosen)));
    requestChanged();
    warnVadiBlank();
}

// The Vadi build reads no folder with a blank in its path.
void ImageMakerWizard::warnVadiBlank()
{
    if (m_emulator.build == core::BuildTag::Vadi && m_request.folder.contains(u' '))
        core::showWarning(ImgMakeVadiWarnTitleText(), ImgMakeVadiWarnDescrText());
}

void ImageMakerWizard::accept()
{
    const bool done = currentId() == 0 ? runHelp() : makeImage();
    if (done)
        QWizard::accept();
}

bool ImageMakerWizard::runHelp()
{
    if (!m_request.helpOnly)
        return false;
    emulator::CommandLine commandLine = emulator::executableForCurrentVariant();
    commandLine.arguments << imgMakeHelpArguments();
    return m_run->start(commandLine);
}

bool ImageMakerWizard::makeImage()
{
    const QString name = m_request.NameOfTheFile;
    for (const QString &refusal : {nameRefusal(name), folderRefusal(m_request.folder)})
        if (!refusal.isEmpty()) {
            core::showWarning(refusal);
            return false;
        }
    const QString imagePath = imagePathFor(m_request.folder, name);
    const QString batchPath = batchPathFor(m_request.folder, name);
    const bool imageThere = isNameTaken(imagePath);
    const bool batchThere = m_request.AddBatfile && isNameTaken(batchPath);

    if (needsEmulatorImgMake(m_request, m_emulator)) {
        // The emulator's IMGMAKE writes over nothing, and a file it half wrote could not be told
        // from a whole one: another name is asked for instead.
        if (imageThere || batchThere) {
            core::showWarning(core::replacePlaceholder(imageExistsText(), u"#Path",
                                                       imageThere ? imagePath : batchPath));
            return false;
        }
        // IMGMAKE would make no image and say nothing: the user changes the name here instead.
        const qint64 limit = imgMakePathLimit(m_emulator);
        const qsizetype bytes
            = emulator::longestRunPathOf(m_request.folder, imageFileName(name)).toUtf8().size();
        if (limit > 0 && bytes >= limit) {
            core::showWarning(imagePathTooLongText(),
                              core::replacePlaceholder(
                                  core::replacePlaceholder(
                                      core::replacePlaceholder(imagePathTooLongForImgMakeText(),
                                                               u"#Emulator", m_emulator.name),
                                      u"#Bytes", QString::number(bytes)),
                                  u"#Limit", QString::number(limit)));
            m_name->setFocus();
            m_name->selectAll();
            return false;
        }
        emulator::CommandLine commandLine = emulator::executableForCurrentVariant();
        commandLine.arguments << imgMakeArguments(m_request, m_emulator);
        commandLine.writableFolders << m_request.folder;
        // Where the run writes into a place of its own, its image reaches the folder only when
        // its outputs are put in their places, at its end or, the program killed meanwhile, at
        // the next start: the batch file follows it then.
        if (const std::optional<BlankImageLayout> target
            = emulatorImageLayoutOf(m_request, m_emulator);
            target && m_request.AddBatfile)
            commandLine.afterPutIntoFolder = batchFileToFollow(*target, name);
        if (!m_run->start(commandLine))
            return false;
        checkImageAfterRun(m_run->process(), m_request, m_emulator);
        return true;
    }

    const std::optional<BlankImageLayout> target = blankImageLayoutOf(m_request, m_emulator);
    if (!target) {
        core::showWarning(imageSizeInvalidText());
        return false;
    }
    if (const QString refusal = refusalOf(*target); !refusal.isEmpty()) {
        core::showWarning(refusal);
        return false;
    }
    bool replace = false;
    if (imageThere || batchThere) {
        // OK replaces both files when both are there: the question names both.
        const bool both = imageThere && batchThere;
        QString title = core::replacePlaceholder(
            both ? ImgMakeBothExistTitleText() : ImgMakeAlreadyExistsTitleText(), u"#Path",
            QDir::toNativeSeparators(imageThere ? imagePath : batchPath));
        if (both)
            title = core::replacePlaceholder(title, u"#BatchPath",
                                             QDir::toNativeSeparators(batchPath));
        const int answer
            = core::askBeforeLoss(title, both ? ImgMakeBothExistText() : ImgMakeAlreadyExistsText(),
                                  {core::OkButtonText(), core::CancelText()}, 0, 1);
        // Cancel: back to the name, which the user may change.
        if (answer != 0) {
            m_name->setFocus();
            m_name->selectAll();
            return false;
        }
        replace = true;
    }
    const WriteResult result
        = writeBlankImage(*target, m_request.folder, name, m_request.AddBatfile, replace);
    if (!result.written) {
        core::showWarning(result.failure);
        return false;
    }
    // The image is there; a batch file that could not be written beside it is a warning.
    const QString written = core::replacePlaceholder(imageWrittenText(), u"#Path",
                                                     QDir::toNativeSeparators(result.imagePath));
    if (result.failure.isEmpty())
        core::showMessage(written);
    else
        core::showWarning(written, result.failure);
    return true;
}

ImageMakerWizard *ImageMakerWizard::openOver(QWidget *window)
{
    auto *wizard = new ImageMakerWizard(EmulatorFacts::fromApp(), window);
    wizard->setAttribute(Qt::WA_DeleteOnClose);
    wizard->setWindowModality(Qt::WindowModal);
    wizard->open();
    return wizard;
}

} // namespace images
