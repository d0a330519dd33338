#include "images/FreeSizeDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStyle>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "images/ImageFileSystemDialog.h"
#include "images/ImageTexts.h"
#include "mounting/DriveTexts.h"
#include "platform/PathForms.h"
#include "settings/memory/MemTexts.h"
#include "ui/Captions.h"
#include "ui/ControlFit.h"
#include "ui/KeyboardTexts.h"
#include "ui/Pictures.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/ToolTipText.h"
#include "ui/WhyOffLine.h"

namespace images {

namespace {

// A list of one row, as high as the row.
class OneRowList : public QListWidget
{
public:
    using QListWidget::QListWidget;
    QSize minimumSizeHint() const override
    {
        const int row = qMax(sizeHintForRow(0), fontMetrics().height());
        return {fontMetrics().averageCharWidth() * 12, row + 2 * frameWidth()};
    }
    QSize sizeHint() const override { return minimumSizeHint(); }
};

} // namespace

FreeSizeDialog::FreeSizeDialog(int drive, qint64 vv, const QString &gameTitle,
                               const QString &folder, const FreeSizeValues &stored, QWidget *parent)
    : ui::ValueDialog<FreeSizeValues>(parent)
    , m_drive(qBound(0, drive, 2))
    , m_vv(vv)
    , m_gameTitle(gameTitle)
    , m_folder(folder)
    , m_driveName(new QLabel(this))
    , m_folderRow(new OneRowList(this))
    , m_icon(new QLabel(this))
    , m_use(new QCheckBox(this))
    , m_amount(new QLineEdit(this))
    , m_unit(new QLabel(this))
    , m_subtext(new QLabel(this))
    , m_hint(new QLabel(this))
    , m_notOffered(ui::whyOffLine(QStringLiteral("FreeSizeNotOffered"), this))
    , m_reset(new QPushButton(this))
{
    setObjectName(QStringLiteral("FreeSizeWndw"));
    // A window-modal sheet blocks the menu bar: it takes the menu's reset shortcut itself.
    ui::addDefaultsShortcut(this, this);
    m_driveName->setObjectName(QStringLiteral("ImgMntStatictext0"));
    m_folderRow->setObjectName(QStringLiteral("ListBox1"));
    m_folderRow->setAccessibleName(ui::FolderText());
    m_icon->setObjectName(QStringLiteral("Canvas1"));
    ui::showIcon(
        m_icon,
        ui::standardIcon(style(), m_drive == 0 ? QStyle::SP_DriveFDIcon : QStyle::SP_DriveHDIcon),
        QSize(48, 48));
    m_use->setObjectName(QStringLiteral("ImgMntCheckbox"));
    m_amount->setObjectName(QStringLiteral("SizeEditfield"));
    // Sizes and counts read right-aligned, as in every field of a number.
    m_amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Only digits can be typed, so that the field never shows an amount other than the one
    // stored; a number above 65535 or none at all keeps OK back with the hint below.
    m_amount->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,5}")), m_amount));
    // Room for the longest amount the field takes, so that a value never shows only its end.
    m_amount->setMinimumWidth(ui::fieldWidthFor(m_amount, QString(10, QLatin1Char('0'))));
    m_unit->setObjectName(QStringLiteral("ImgMntStatictext1"));
    m_subtext->setObjectName(QStringLiteral("ImgMntSubtext1"));
    m_hint->setObjectName(QStringLiteral("FreeSizeHint"));
    m_reset->setObjectName(QStringLiteral("ResetFreesizeBtn"));
    m_reset->setAutoDefault(false);
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ImgMntBtn0"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("ImgMntBtn1"));
    buttons()->addButton(m_reset, QDialogButtonBox::ResetRole);
    QFont italic = m_subtext->font();
    italic.setItalic(true);
    m_subtext->setFont(italic);
    m_subtext->setWordWrap(true);
    m_hint->setWordWrap(true);

    // One row: the folder the drive mounts, whole in its tool tip.
    // In the home folder it reads "~/…", as in the other windows.
    const QString shown = QDir::toNativeSeparators(platform::shortenHome(folder));
    auto *row
        = new QListWidgetItem(ui::standardIcon(style(), QStyle::SP_DirIcon), shown, m_folderRow);
    row->setToolTip(ui::toolTipAsWritten(shown));
    m_folderRow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_folderRow->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_folderRow->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_folderRow->setTextElideMode(Qt::ElideMiddle);

    auto *separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("SizeSeparator"));
    separator->setFrameShape(QFrame::HLine);

    auto *grid = new QGridLayout;
    grid->addWidget(m_driveName, 0, 0);
    grid->addWidget(m_folderRow, 0, 1, 1, 4);
    // The drive's picture stands under its name, in line with the row of the size.
    grid->addWidget(m_icon, 2, 0, 1, 1, Qt::AlignCenter);
    grid->addWidget(separator, 1, 1, 1, 4);
    grid->addWidget(m_use, 2, 1);
    grid->addWidget(m_amount, 2, 2);
    grid->addWidget(m_unit, 2, 3);
    grid->setColumnStretch(4, 1);
    contentLayout()->addLayout(grid);
    // Below the grid: wrapped texts get their height there.
    contentLayout()->addWidget(m_subtext);
    contentLayout()->addWidget(m_hint);
    contentLayout()->addWidget(m_notOffered);

    connect(m_use, &QCheckBox::toggled, this, &FreeSizeDialog::check);
    connect(m_amount, &QLineEdit::textChanged, this, &FreeSizeDialog::check);
    connect(m_reset, &QPushButton::clicked, this, &FreeSizeDialog::resetValues);

    retranslate();
    setValue(stored);
}

void FreeSizeDialog::retranslate()
{
    static const char *const suffixes[] = {" A:", " C:", " D:"};
    setWindowTitle(ui::windowTitleAsWritten(
        core::replacePlaceholder(mounting::SetSizeTitleText(), u"#GameTitle", m_gameTitle)));
    m_driveName->setText(m_drive == 0       ? mounting::DriveAtext()
                             : m_drive == 1 ? mounting::DriveCtext()
                                            : mounting::DriveDtext());
    QString caption = mounting::FreeSizeText();
    if (core::mvlanguage().compare(QStringLiteral("deutsch"), Qt::CaseInsensitive) == 0)
        caption += QLatin1String(suffixes[m_drive]);
    m_use->setText(caption);
    m_unit->setText(m_drive == 0 ? settings::KilobyteTextShort() : settings::MegabyteText());
    // The amount is read with its caption and its unit.
    m_amount->setAccessibleName(
        QStringLiteral("%1 (%2)").arg(QString(caption).remove(QLatin1Char('&')), m_unit->text()));
    m_subtext->setText(mounting::FreeSizeSubtext());
    m_hint->setText(freeSizeInvalidText());
    m_notOffered->setText(freeSizeNotOfferedText());
    m_reset->setText(mounting::ResetFreesizeText());
}

void FreeSizeDialog::changeEvent(QEvent *event)
{
    ui::ValueDialog<FreeSizeValues>::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void FreeSizeDialog::showEvent(QShowEvent *event)
{
    ui::ValueDialog<FreeSizeValues>::showEvent(event);
    fitToTexts(this);
}

void FreeSizeDialog::showValue(const FreeSizeValues &value)
{
    m_use->setChecked(value.use);
    m_amount->setText(value.amount);
    check();
}

void FreeSizeDialog::readValue(FreeSizeValues &value) const
{
    value.use = m_use->isChecked();
    value.amount = m_amount->text();
}

// The amount follows the switch, all but the reset are off for versions without a free size, and
// OK waits for an amount DOSBox takes while the switch is on.
void FreeSizeDialog::check()
{
    const bool offered = freeSizeOffered(m_vv);
    const bool use = m_use->isChecked();
    m_use->setEnabled(offered);
    m_subtext->setEnabled(offered);
    m_amount->setEnabled(offered && use);
    m_unit->setEnabled(offered && use);
    m_notOffered->setVisible(!offered);
    // Where the fields cannot be changed, OK stores the switch and keeps a stored amount it cannot
    // take.
    const bool wrong = offered && use && !freeSizeAcceptable(m_amount->text());
    m_hint->setVisible(wrong);
    fitToTexts(this);
    buttons()->button(QDialogButtonBox::Ok)->setEnabled(!wrong);
}

void FreeSizeDialog::resetValues()
{
    m_amount->setText(defaultFreeSize(m_drive, m_vv));
}

void FreeSizeDialog::askReset()
{
    startup::ResetQuestionInputs inputs;
    inputs.gameTitle = m_gameTitle;
    ui::ResetSettingsSheet::ask(startup::ResetQuestion::FreeSizeParameters, inputs, this, this,
                                [this](const startup::ResetSheetAnswer &) { resetValues(); });
}

FreeSizeDialog *FreeSizeDialog::openFor(QWidget *parent, qint64 slot, int drive, qint64 vv)
{
    if (!hasSlot(slot) || drive < 0 || drive > 2)
        return nullptr;
    const GameSlot &game = slotAt(slot);
    auto *dialog
        = new FreeSizeDialog(drive, vv, game.GameTitle.toString(), freeSizeFolder(game, drive),
                             storedFreeSize(game, drive), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    takeEditMenuReset(dialog, mounting::ResetFreesizeText());
    connect(
        dialog, &FreeSizeDialog::chosen, dialog, [slot, drive, vv](const FreeSizeValues &values) {
            // OK on the values as they were stores nothing: the sizes of the other drives are
            // filled in only with a choice of the user's.
            if (!hasSlot(slot) || values == storedFreeSize(slotAt(slot), drive))
                return;
            GameSlot changed = slotAt(slot);
            storeFreeSize(changed, drive, values, vv);
            if (changed.UseFreesize != slotAt(slot).UseFreesize
                || changed.Freesize != slotAt(slot).Freesize)
                editSlot(slot,
                         [drive, values, vv](GameSlot &g) { storeFreeSize(g, drive, values, vv); });
        });
    dialog->open();
    return dialog;
}

bool FreeSizeDialog::offersDefaults(bool) const
{
    return true;
}

QString FreeSizeDialog::defaultsQuestion(bool) const
{
    // The sheet's own reset question asks: one question.
    return {};
}

void FreeSizeDialog::resetToDefaults(bool)
{
    askReset();
}

} // namespace images
