#include "images/DriveSizeDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/ProgramMessages.h"
#include "images/ImageFileSystemDialog.h"
#include "images/ImageTexts.h"
#include "mounting/DriveTexts.h"
#include "ui/Captions.h"
#include "ui/Pictures.h"
#include "ui/ResetSettingsSheet.h"

namespace images {

namespace {

QStyle::StandardPixmap driveIcon(int drive)
{
    return drive == 0 ? QStyle::SP_DriveFDIcon
        : drive <= 2  ? QStyle::SP_DriveHDIcon
                      : QStyle::SP_DriveCDIcon;
}

} // namespace

DriveSizeDialog::DriveSizeDialog(int drive, SizeSet set, const QString &gameTitle,
                                 const DriveSizeValues &stored, QWidget *parent)
    : ui::ValueDialog<DriveSizeValues>(parent)
    , m_drive(drive)
    , m_set(set)
    , m_gameTitle(gameTitle)
    , m_driveName(new QLabel(this))
    , m_icon(new QLabel(this))
    , m_use(new QCheckBox(this))
    , m_help(new QLabel(this))
    , m_hint(new QLabel(this))
    , m_reset(new QPushButton(this))
{
    setObjectName(QStringLiteral("SetSizeWndwBig"));
    // A window-modal sheet blocks the menu bar: it takes the menu's reset shortcut itself.
    ui::addDefaultsShortcut(this, this);
    m_driveName->setObjectName(QStringLiteral("ImgMntStatictext0"));
    m_icon->setObjectName(QStringLiteral("Canvas1"));
    ui::showIcon(m_icon, ui::standardIcon(style(), driveIcon(drive)), QSize(48, 48));
    m_use->setObjectName(QStringLiteral("ImgMntCheckbox"));
    m_help->setObjectName(QStringLiteral("ImgMntSubtext0"));
    m_hint->setObjectName(QStringLiteral("SizeHint"));
    m_reset->setObjectName(QStringLiteral("ResetFreesizeBtn"));
    m_reset->setAutoDefault(false);
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ImgMntBtn0"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("ImgMntBtn1"));
    buttons()->addButton(m_reset, QDialogButtonBox::ResetRole);
    QFont italic = m_help->font();
    italic.setItalic(true);
    m_help->setFont(italic);
    m_help->setWordWrap(true);
    m_hint->setWordWrap(true);

    // The box that turns the size on heads the four fields it enables: in one row with the
    // drive's name and the fields it would make the sheet wider than a laptop's screen at a
    // larger text size or in a wordier language.
    auto *grid = new QGridLayout;
    grid->addWidget(m_driveName, 0, 0);
    grid->addWidget(m_use, 0, 1, 1, 7);
    // The drive's picture stands under its name, beside the fields.
    grid->addWidget(m_icon, 1, 0, 2, 1, Qt::AlignTop | Qt::AlignHCenter);
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i] = new QLineEdit(this);
        m_fields[i]->setObjectName(QStringLiteral("SizeEditfield") + QString::number(i));
        // Sizes and counts read right-aligned, as in every field of a number.
        m_fields[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_fields[i]->setMaxLength(9);
        m_captions[i] = new QLabel(this);
        m_captions[i]->setObjectName(QStringLiteral("SizeCaption") + QString::number(i));
        m_captions[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // A caption of three words reads on one line; wrapped under its field it read a word a
        // line. Its column is as wide as the caption.
        grid->addWidget(m_fields[i], 1, 1 + 2 * int(i));
        grid->addWidget(m_captions[i], 2, 1 + 2 * int(i));
        if (i < m_commas.size()) {
            m_commas[i] = new QLabel(QStringLiteral(","), this);
            m_commas[i]->setObjectName(QStringLiteral("SizeStatictext") + QString::number(i));
            grid->addWidget(m_commas[i], 1, 2 + 2 * int(i));
        }
        connect(m_fields[i], &QLineEdit::textChanged, this, &DriveSizeDialog::check);
    }
    grid->setColumnStretch(7, 1);
    contentLayout()->addLayout(grid);
    // Below the grid: wrapped texts get their height there.
    contentLayout()->addWidget(m_help);
    contentLayout()->addWidget(m_hint);

    connect(m_use, &QCheckBox::toggled, this, &DriveSizeDialog::check);
    connect(m_reset, &QPushButton::clicked, this, &DriveSizeDialog::askReset);

    retranslate();
    setValue(stored);
}

void DriveSizeDialog::retranslate()
{
    setWindowTitle(ui::windowTitleAsWritten(
        core::replacePlaceholder(mounting::SetSizeTitleText(), u"#GameTitle", m_gameTitle)));
    m_driveName->setText(sizeDriveName(m_drive));
    m_use->setText(mounting::SizeText());
    const std::array<QString, 4> captions = sizeFieldCaptions(m_set);
    const std::array<FieldRange, 4> ranges = sizeFieldRanges(m_set);
    for (std::size_t i = 0; i < m_captions.size(); ++i) {
        m_captions[i]->setText(captions[i]);
        // The caption stands under its field, the comma before it: the field is named by it.
        m_fields[i]->setAccessibleName(captions[i]);
        m_fields[i]->setToolTip(
            QStringLiteral("%1 (%2–%3)").arg(captions[i]).arg(ranges[i].low).arg(ranges[i].high));
    }
    m_help->setText(sizeHelpText(m_set));
    m_hint->setText(sizeFieldInvalidText());
    m_reset->setText(mounting::ResetSizeText() + QStringLiteral("…"));
}

void DriveSizeDialog::changeEvent(QEvent *event)
{
    ui::ValueDialog<DriveSizeValues>::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void DriveSizeDialog::showEvent(QShowEvent *event)
{
    ui::ValueDialog<DriveSizeValues>::showEvent(event);
    fitToTexts(this);
}

void DriveSizeDialog::showValue(const DriveSizeValues &value)
{
    m_use->setChecked(value.use);
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i]->setText(value.fields[i]);
    check();
}

void DriveSizeDialog::readValue(DriveSizeValues &value) const
{
    value = working();
}

DriveSizeValues DriveSizeDialog::working() const
{
    DriveSizeValues values;
    values.use = m_use->isChecked();
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        values.fields[i] = m_fields[i]->text();
    return values;
}

// The fields follow the switch; OK waits for acceptable numbers, and the field at fault is named.
void DriveSizeDialog::check()
{
    const DriveSizeValues values = working();
    for (QLineEdit *field : m_fields)
        field->setEnabled(values.use);
    for (QLabel *comma : m_commas)
        comma->setEnabled(values.use);
    const int wrong = values.use ? invalidSizeField(values, m_set) : -1;
    for (std::size_t i = 0; i < m_captions.size(); ++i) {
        QFont font = m_captions[i]->font();
        font.setBold(int(i) == wrong);
        m_captions[i]->setFont(font);
    }
    m_hint->setVisible(wrong >= 0);
    fitToTexts(this);
    buttons()->button(QDialogButtonBox::Ok)->setEnabled(sizeValuesAcceptable(values, m_set));
}

void DriveSizeDialog::resetValues()
{
    const DriveSizeValues values = resetSizeValues(m_drive, m_set, working());
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i]->setText(values.fields[i]);
    check();
}

void DriveSizeDialog::askReset()
{
    startup::ResetQuestionInputs inputs;
    inputs.gameTitle = m_gameTitle;
    ui::ResetSettingsSheet::ask(startup::ResetQuestion::SizeParameters, inputs, this, this,
                                [this](const startup::ResetSheetAnswer &) { resetValues(); });
}

DriveSizeDialog *DriveSizeDialog::openFor(QWidget *parent, qint64 slot, int drive, SizeSet set)
{
    if (!hasSlot(slot) || drive < 0 || drive >= int(GameSlot::kDrives))
        return nullptr;
    auto *dialog = new DriveSizeDialog(drive, set, slotAt(slot).GameTitle.toString(),
                                       storedSizeValues(slotAt(slot), drive, set), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    takeEditMenuReset(dialog, mounting::ResetSizeText());
    connect(dialog, &DriveSizeDialog::chosen, dialog,
            [slot, drive, set](const DriveSizeValues &values) {
                if (!hasSlot(slot))
                    return;
                GameSlot changed = slotAt(slot);
                storeSizeValues(changed, drive, set, values);
                if (storedSizeValues(changed, drive, set)
                    != storedSizeValues(slotAt(slot), drive, set))
                    editSlot(slot, [drive, set, values](GameSlot &g) {
                        storeSizeValues(g, drive, set, values);
                    });
            });
    dialog->open();
    return dialog;
}

bool DriveSizeDialog::offersDefaults(bool) const
{
    return true;
}

QString DriveSizeDialog::defaultsQuestion(bool) const
{
    // The sheet's own reset question asks: one question.
    return {};
}

void DriveSizeDialog::resetToDefaults(bool)
{
    askReset();
}

} // namespace images
