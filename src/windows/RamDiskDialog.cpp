/*
 * Lets the user edit one slot's RAM-disk settings on a copy of the slot's record, so the stored
 * slot stays as it is until OK. The constructor builds the widgets, fills the lists through
 * retranslate and then loads the stored value. m_letter carries the letter between edits, but the
 * row of the letter list decides whether it or a plain "R" counts. On OK, accept reads the
 * controls and goes on to the base class only when ramDiskProblem finds nothing; openFor connects
 * the resulting signal to storeRamDiskValue.
 */
#include "windows/RamDiskDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include "core/App.h"
#include "core/ButtonTexts.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "mounting/DriveTexts.h"
#include "ui/Captions.h"
#include "ui/ControlFit.h"
#include "ui/KeyboardTexts.h"

namespace windows {

RamDiskDialog::RamDiskDialog(qint64 slot, const GameSlot &game, bool ramDiskAvailable,
                             QWidget *parent)
    : ui::ValueDialog<RamDiskValue>(parent)
    , m_slot(slot)
    , m_game(game)
    , m_available(ramDiskAvailable)
    , m_subtitle(new QLabel(this))
    , m_mount(new QCheckBox(this))
    , m_type(new QComboBox(this))
    , m_asLetter(new QLabel(this))
    , m_letterChoice(new QComboBox(this))
    , m_letterField(new QLineEdit(this))
    , m_colon(new QLabel(QStringLiteral(":"), this))
    , m_pages(new QStackedWidget(this))
    , m_hint(new QLabel(this))
    , m_gone(new QLabel(this))
{
    setObjectName(slot == 0 ? QStringLiteral("DrivesRamdiskWndwModal")
                            : QStringLiteral("DrivesRamdiskWndwSheet"));
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("DrvsRamBtn0"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("DrvsRamBtn1"));
    m_subtitle->setObjectName(QStringLiteral("DrvsRamLabel3"));
    // It names the game by its title, which may look like markup; it shows as written.
    m_subtitle->setTextFormat(Qt::PlainText);
    m_subtitle->setWordWrap(true);
    m_mount->setObjectName(QStringLiteral("DrvsRamdCb"));
    m_type->setObjectName(QStringLiteral("RamDiskPopupmenu1"));
    m_asLetter->setObjectName(QStringLiteral("DrvsRamLabel0"));
    m_letterChoice->setObjectName(QStringLiteral("RamDiskPopupmenu0"));
    m_letterField->setObjectName(QStringLiteral("TextField1"));
    m_colon->setObjectName(QStringLiteral("DrvsRamLabel1"));
    m_pages->setObjectName(QStringLiteral("PagePanel1"));
    m_hint->setObjectName(QStringLiteral("DrvsRamLabel2"));
    m_hint->setWordWrap(true);
    m_hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_gone->setObjectName(QStringLiteral("DrvsRamLabel4"));
    m_gone->setWordWrap(true);
    m_gone->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for one wide capital and the frame, whatever the font.
    m_letterField->setMaximumWidth(ui::fieldWidthFor(m_letterField, QStringLiteral("W")));

    auto *row = new QHBoxLayout;
    row->addWidget(m_mount);
    row->addWidget(m_type);
    row->addWidget(m_asLetter);
    row->addWidget(m_letterChoice);
    // The letter and its colon read as one drive name, "B:".
    auto *letter = new QHBoxLayout;
    letter->setSpacing(1);
    letter->addWidget(m_letterField);
    letter->addWidget(m_colon);
    row->addLayout(letter);
    row->addStretch(1);
    m_pages->addWidget(m_hint);
    m_pages->addWidget(m_gone);
    contentLayout()->addWidget(m_subtitle);
    contentLayout()->addLayout(row);
    contentLayout()->addWidget(m_pages, 1);

    connect(m_mount, &QCheckBox::toggled, this, [this] { showLetterControls(); });
    connect(m_type, &QComboBox::currentIndexChanged, this, [this] { showHint(); });
    // Going back to "R" leaves the typed letter in the hidden field, so it can return: with "E" in
    // the field, row 0 makes m_letter "R" and row 1 makes it "E" again.
    connect(m_letterChoice, &QComboBox::currentIndexChanged, this, [this](int row) {
        if (row == 0)
            m_letter = QStringLiteral("R");
        else if (!m_letterField->text().isEmpty())
            m_letter = m_letterField->text();
        showLetterControls();
    });
    // textEdited is sent for the user's typing but not for setText, so takeTypedLetter can correct
    // the field without being called again.
    connect(m_letterField, &QLineEdit::textEdited, this, &RamDiskDialog::takeTypedLetter);

    // The lists are empty until retranslate fills them, so it has to run before a value is set;
    // there would be no row to select.
    retranslate();
    const RamDiskValue stored = storedRamDiskValue(game);
    setValue(stored);
}

void RamDiskDialog::retranslate()
{
    setWindowTitle(ui::windowTitleAsWritten(
        m_slot == 0 ? mounting::RamDiskWindowTitle0()
                    : core::replacePlaceholder(mounting::RamDiskWindowTitle(), u"#GameTitle",
                                               m_game.GameTitle.toString())));
    // The question the title bar names in short leads the explanation.
    m_subtitle->setText(ramDiskTitle(m_slot, m_game.GameTitle.toString()) + QLatin1Char(' ')
                        + mounting::SetRamdriveTitleSubtext());
    m_mount->setText(mounting::DriveMntRamDiskText());
    m_asLetter->setText(mounting::DriveMntRamdiskAsLetterText());
    // The kind stands after the check box that mounts, whose caption is the box's own; the letter
    // field after the letters.
    m_type->setAccessibleName(ui::RamDiskDriveKindText());
    // The word before it ("on") is a word of the sentence, not what it holds.
    m_letterField->setAccessibleName(ui::DriveLetterText());
    // Clearing the lists loses the chosen rows, so they are noted first. On the first call both
    // are -1, which qMax turns into row 0.
    const int type = m_type->currentIndex();
    const int letterRow = m_letterChoice->currentIndex();
    {
        // Refilling a list passes through row 0. Without the blocker the letter list's handler
        // would then set m_letter to "R", and a change of language would lose a typed "E".
        const QSignalBlocker blockType(m_type);
        const QSignalBlocker blockLetter(m_letterChoice);
        m_type->clear();
        m_type->addItems(
            {mounting::TypeFloppyText(), mounting::TypeHardDiskText(), mounting::TypeCdromText()});
        m_letterChoice->clear();
        m_letterChoice->addItems(
            {mounting::DriveMntRamDiskAsRText(), mounting::DriveMntRamDiskOtherText()});
        m_type->setCurrentIndex(qMax(type, 0));
        m_letterChoice->setCurrentIndex(qMax(letterRow, 0));
    }
    m_gone->setText(mounting::DriveMntRamdiskDescrNotavailableText());
    buttons()->button(QDialogButtonBox::Ok)->setText(core::OkButtonText());
    buttons()->button(QDialogButtonBox::Cancel)->setText(core::CancelText());
    showHint();
}

void RamDiskDialog::changeEvent(QEvent *event)
{
    ui::ValueDialog<RamDiskValue>::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void RamDiskDialog::showValue(const RamDiskValue &value)
{
    m_letter = value.letter;
    // A change of row would make the handler copy the field's old text over the m_letter just set,
    // since the field is filled only further down. With the signals blocked, showLetterControls
    // and showHint have to be called by hand at the end.
    const QSignalBlocker blockType(m_type);
    const QSignalBlocker blockLetter(m_letterChoice);
    const QSignalBlocker blockMount(m_mount);
    m_mount->setChecked(value.mount);
    // The rows stand in the order of RamDiskType (floppy, hard disk, CD-ROM), so type and row are
    // the same number here and in readValue; a reordered list would store the wrong kind.
    m_type->setCurrentIndex(int(value.type));
    const bool isR = value.letter.compare(QLatin1String("R"), Qt::CaseInsensitive) == 0;
    m_letterChoice->setCurrentIndex(isR ? 0 : 1);
    m_letterField->setText(value.letter);

    // The stored switch is asked, not the check box: with the RAM disk gone, the box must not
    // vanish the moment the user clears it.
    const bool shown = ramDiskControlsShown(m_available, m_game.MountRamdiskDoIt);
    m_mount->setVisible(shown);
    m_type->setVisible(shown);
    // The page is set before showLetterControls, which reads it to decide what is visible.
    m_pages->setCurrentIndex(ramDiskPage(m_available));
    showLetterControls();
    showHint();
}

void RamDiskDialog::readValue(RamDiskValue &value) const
{
    value.mount = m_mount->isChecked();
    value.type = m_type->currentIndex();
    value.letter = m_letterChoice->currentIndex() == 0 ? QStringLiteral("R") : m_letter;
}

void RamDiskDialog::accept()
{
    RamDiskValue edited = value();
    readValue(edited);
    // The letter matters only while the box is ticked. A cleared field gives an empty letter,
    // which is refused for a mounted RAM disk and passes for one that is not.
    const QString problem = ramDiskProblem(edited, m_game);
    if (!problem.isEmpty()) {
        core::showWarning(problem);
        return;
    }
    ui::ValueDialog<RamDiskValue>::accept();
}

void RamDiskDialog::showLetterControls()
{
    // The letter controls belong to the settings page: gone with the RAM disk, they go too, the
    // letter's list with them; the row still reads as a sentence, the kind of drive its end.
    const bool settings = m_pages->currentIndex() == 0;
    const bool other = m_letterChoice->currentIndex() != 0;
    m_asLetter->setVisible(settings);
    m_letterChoice->setVisible(settings
                               && ramDiskControlsShown(m_available, m_game.MountRamdiskDoIt));
    m_letterField->setVisible(settings && other);
    m_colon->setVisible(settings && other);
    // Visibility follows the page and the letter row, enabling follows the check box alone. The
    // box itself is not in the list below, so the user can tick it again.
    const bool enabled = m_mount->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(m_type), static_cast<QWidget *>(m_asLetter),
                       static_cast<QWidget *>(m_letterChoice),
                       static_cast<QWidget *>(m_letterField), static_cast<QWidget *>(m_colon)})
        w->setEnabled(enabled);
}

void RamDiskDialog::showHint()
{
    const QString hint = ramDiskHint(m_type->currentIndex(), m_game);
    if (!hint.isEmpty())
        m_hint->setText(hint);
}

void RamDiskDialog::takeTypedLetter(const QString &text)
{
    // Typing "e" behind "R" hands over "Re" and leaves "E" in the field; typing "7" hands over
    // "R7" and puts "R" back. A cleared field stays empty.
    m_letter = typedLetter(m_letter, text);
    if (m_letterField->text() != m_letter)
        m_letterField->setText(m_letter);
}

RamDiskDialog *RamDiskDialog::openFor(QWidget *over, qint64 slot)
{
    if (slot < 0 || slot >= qint64(App.Games.size()))
        return nullptr;
    auto *dialog
        = new RamDiskDialog(slot, App.Games[std::size_t(slot)], App.RamDiskAvailable, over);
    // The dialog deletes itself when closed, so the returned pointer is valid only until then and
    // the caller must not delete it afterwards.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // `slot` is captured by value, so a selection that changes while the dialog is open does not
    // redirect the choice. storeRamDiskValue tests the range again, as the list of games may have
    // shrunk by then.
    QObject::connect(dialog, &RamDiskDialog::chosen, dialog,
                     [slot](const RamDiskValue &value) { storeRamDiskValue(slot, value); });
    // open() returns at once, while the dialog is still showing; the choice arrives later through
    // the signal.
    dialog->open();
    return dialog;
}

} // namespace windows
