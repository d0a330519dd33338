/*
 * Lets the user choose how an image drive is handed over, working on the combo boxes alone until
 * OK. openFor() reads the stored choice, fills the dialog and writes back through the chosen
 * signal, but only if the slot still exists and the choice differs. Each change of the file system
 * runs showDriveNumber(), which shows or hides the drive-number controls and then refits the
 * height. Two helpers, usable by other dialogs as well, lend the Edit menu item a reset text and
 * fit a dialog's height to wrapped texts.
 */
#include "images/ImageFileSystemDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "images/ImageTexts.h"
#include "mounting/DriveTexts.h"

namespace images {

void takeEditMenuReset(QDialog *dialog, const QString &text)
{
    const QString oldText = App.EditSetDefStrText;
    const bool oldShown = App.EditSetDefShowVar;
    App.EditSetDefStrText = text;
    App.EditSetDefShowVar = true;
    // The old text and state are captured by value, since this function has returned long before
    // the dialog finishes. An empty old text is replaced by the standard wording, so the menu item
    // is not left blank.
    QObject::connect(dialog, &QDialog::finished, dialog, [=] {
        App.EditSetDefStrText = oldText.isEmpty() ? core::SetValuesToDefaultText() : oldText;
        App.EditSetDefShowVar = oldShown;
    });
}

// Does nothing while the dialog is hidden, so showEvent() has to call it again. It only ever
// enlarges the window: at a height of 300 with 340 needed it grows to 340; if 280 is needed later,
// the minimum drops but the window stays at 340.
void fitToTexts(QWidget *dialog)
{
    QLayout *layout = dialog->layout();
    if (!layout || !dialog->isVisible())
        return;
    // Texts or visibility may just have changed; the layout is brought up to date before it is
    // measured.
    layout->activate();
    if (!layout->hasHeightForWidth())
        return;
    const int needed = layout->totalHeightForWidth(dialog->width());
    dialog->setMinimumHeight(needed);
    if (dialog->height() < needed)
        dialog->resize(dialog->width(), needed);
}

ImageFileSystemDialog::ImageFileSystemDialog(int drive, const FileSystemChoice &stored,
                                             QWidget *parent)
    : ui::ValueDialog<FileSystemChoice>(parent)
    , m_drive(drive)
    , m_fileSystemLabel(new QLabel(this))
    , m_fileSystem(new QComboBox(this))
    , m_driveNumberLabel(new QLabel(this))
    , m_driveNumber(new QComboBox(this))
    , m_explanation(new QLabel(this))
    , m_sessionNote(new QLabel(this))
    , m_reset(new QPushButton(this))
{
    setObjectName(QStringLiteral("ImgMntFileSystemWndw"));
    // A window-modal sheet blocks the menu bar: it takes the menu's reset shortcut itself.
    ui::addDefaultsShortcut(this, this);
    m_fileSystemLabel->setObjectName(QStringLiteral("ImgMntFsLabel0"));
    m_fileSystem->setObjectName(QStringLiteral("ImgMntPopup0"));
    m_driveNumberLabel->setObjectName(QStringLiteral("ImgMntFsLabel1"));
    m_driveNumber->setObjectName(QStringLiteral("ImgMntPopup1"));
    m_explanation->setObjectName(QStringLiteral("ImgMntFsLabel3"));
    m_sessionNote->setObjectName(QStringLiteral("ImgMntFsLabel2"));
    m_reset->setObjectName(QStringLiteral("ResetBtn"));
    // Otherwise Return would press the reset while it has the focus, instead of OK.
    m_reset->setAutoDefault(false);
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ImgMntFsBtn0"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("ImgMntFsBtn1"));
    buttons()->addButton(m_reset, QDialogButtonBox::ResetRole);
    m_fileSystemLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_driveNumberLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel *note : {m_explanation, m_sessionNote}) {
        note->setWordWrap(true);
        QFont italic = note->font();
        italic.setItalic(true);
        note->setFont(italic);
    }
    // A CD-ROM drive is never mounted by number.
    m_driveNumber->setEnabled(!isCdDrive(drive));
    m_driveNumberLabel->setEnabled(!isCdDrive(drive));

    auto *grid = new QGridLayout;
    grid->addWidget(m_fileSystemLabel, 0, 0);
    grid->addWidget(m_fileSystem, 0, 1);
    grid->addWidget(m_driveNumberLabel, 0, 2);
    grid->addWidget(m_driveNumber, 0, 3);
    grid->setColumnStretch(3, 1);
    contentLayout()->addLayout(grid);
    // Below the grid: wrapped texts get their height there.
    contentLayout()->addWidget(m_explanation);
    contentLayout()->addWidget(m_sessionNote);

    connect(m_fileSystem, &QComboBox::currentIndexChanged, this, [this] { showDriveNumber(); });
    connect(m_reset, &QPushButton::clicked, this, &ImageFileSystemDialog::resetValues);

    // The rows must exist before setValue() can select one, and retranslate() is what adds them.
    retranslate();
    setValue(stored);
}

void ImageFileSystemDialog::retranslate()
{
    setWindowTitle(mounting::FileSystemTitleText());
    m_fileSystemLabel->setText(mounting::FileSystemText() + QLatin1Char(':'));
    m_driveNumberLabel->setText(mounting::DrvNmbrText());
    m_explanation->setText(core::replacePlaceholder(mounting::NoneFsSubtext(), u"#NoneFsText",
                                                    mounting::NoneFsText()));
    m_sessionNote->setText(driveNumberSessionText());
    m_reset->setText(mounting::ResetFilesystemText());
    // Clearing a combo box loses its selection, so both indexes are read first and put back after
    // refilling. On the first call the boxes are empty and report -1, which becomes row 0.
    const int fs = qMax(0, m_fileSystem->currentIndex());
    const int number = qMax(0, m_driveNumber->currentIndex());
    m_fileSystem->clear();
    m_fileSystem->addItems(fileSystemRows(m_drive));
    m_fileSystem->setCurrentIndex(fs);
    if (!isCdDrive(m_drive)) {
        m_driveNumber->clear();
        m_driveNumber->addItems(driveNumberRows(m_drive));
        m_driveNumber->setCurrentIndex(number);
    }
}

void ImageFileSystemDialog::changeEvent(QEvent *event)
{
    ui::ValueDialog<FileSystemChoice>::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void ImageFileSystemDialog::showEvent(QShowEvent *event)
{
    ui::ValueDialog<FileSystemChoice>::showEvent(event);
    // By now the dialog counts as visible, so the fit that was skipped during construction takes
    // effect.
    fitToTexts(this);
}

void ImageFileSystemDialog::showValue(const FileSystemChoice &value)
{
    m_fileSystem->setCurrentIndex(int(value.fileSystem));
    if (!isCdDrive(m_drive))
        m_driveNumber->setCurrentIndex(int(value.driveNumberRow));
    // Called directly because selecting the row that is already current emits no signal: a stored
    // 0 after retranslate() chose row 0 would leave the number controls showing.
    showDriveNumber();
}

// Any index other than 1, including -1 for no selection, reads as 0. On a CD-ROM drive the
// drive-number row is left as the caller passed it.
void ImageFileSystemDialog::readValue(FileSystemChoice &value) const
{
    value.fileSystem = m_fileSystem->currentIndex() == 1 ? 1 : 0;
    if (!isCdDrive(m_drive))
        value.driveNumberRow = m_driveNumber->currentIndex() == 1 ? 1 : 0;
}

void ImageFileSystemDialog::showDriveNumber()
{
    const bool shown = driveNumberShown(m_drive, m_fileSystem->currentIndex());
    for (QWidget *w : std::initializer_list<QWidget *> {m_driveNumberLabel, m_driveNumber,
                                                        m_explanation, m_sessionNote})
        w->setVisible(shown);
    fitToTexts(this);
}

void ImageFileSystemDialog::resetValues()
{
    // If this changes the row, the signal hides the drive-number controls as well.
    m_fileSystem->setCurrentIndex(0);
    if (!isCdDrive(m_drive))
        m_driveNumber->setCurrentIndex(0);
}

// Returns null when the slot does not exist. The dialog deletes itself on closing, so a caller
// must not use the pointer after that.
ImageFileSystemDialog *ImageFileSystemDialog::openFor(QWidget *parent, qint64 slot, int drive)
{
    if (!hasSlot(slot))
        return nullptr;
    auto *dialog = new ImageFileSystemDialog(drive, storedFileSystem(slotAt(slot), drive), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    takeEditMenuReset(dialog, mounting::ResetFilesystemText());
    connect(dialog, &ImageFileSystemDialog::chosen, dialog,
            [slot, drive](const FileSystemChoice &choice) {
                // The slot is looked up again because the games may have changed while the dialog
                // was open. An unchanged choice starts no edit.
                if (hasSlot(slot) && storedFileSystem(slotAt(slot), drive) != choice)
                    editSlot(slot,
                             [drive, choice](GameSlot &g) { storeFileSystem(g, drive, choice); });
            });
    dialog->open();
    return dialog;
}

bool ImageFileSystemDialog::offersDefaults(bool) const
{
    return true;
}

QString ImageFileSystemDialog::defaultsQuestion(bool) const
{
    // The first rows come back at once: nothing is stored before OK.
    return {};
}

void ImageFileSystemDialog::resetToDefaults(bool)
{
    resetValues();
}

} // namespace images
