/*
 * Asks whether one game mounts the Toolbox drive, with a check box and a separate caption that can
 * wrap. The flag enters through setValue and is read back from the box by readValue. Without a
 * Toolbox copy the box, caption and note are disabled and a line giving the reason appears, while
 * the box still shows the stored flag. Clicks on the caption arrive through the event filter,
 * which passes them on to the box.
 */
#include "toolbox/ToolboxDriveDialog.h"
#include "core/ProgramMessages.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/MorvalinthTexts.h"
#include "core/TextCleanup.h"
#include "mounting/DriveTexts.h"
#include "ui/WhyOffLine.h"

namespace toolbox {

// `copyPresent` is taken once, so a copy that appears while the dialog is open does not enable the
// box. `driveLetter` is only shown in the note and cannot be changed here.
ToolboxDriveDialog::ToolboxDriveDialog(bool mounted, const QString &driveLetter, bool copyPresent,
                                       QWidget *parent)
    : ui::ValueDialog<bool>(parent)
    , m_letter(driveLetter)
    , m_box(new QCheckBox(this))
    , m_caption(new QLabel(this))
    , m_note(new QLabel(this))
{
    setObjectName(QStringLiteral("DrivesMntToolboxWndw"));
    m_box->setObjectName(QStringLiteral("GamesMntToolbox"));
    m_caption->setObjectName(QStringLiteral("GamesMntToolboxCaption"));
    m_note->setObjectName(QStringLiteral("Label1"));
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("DrvsMntBtn0"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("DrvsMntBtn1"));

    QFont italic = m_note->font();
    italic.setItalic(true);
    // One point smaller than the inherited font, but never below 6: 13 gives 12 and 6.5 gives 6. A
    // font sized in pixels reports -1 and also gives 6.
    italic.setPointSizeF(qMax(6.0, italic.pointSizeF() - 1));
    m_note->setFont(italic);
    m_note->setContentsMargins(21, 0, 0, 0);
    m_note->setWordWrap(true);
    m_caption->setWordWrap(true);
    // The caption's first line stands beside the box, however many lines it wraps to.
    m_caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_caption->installEventFilter(this);
    m_box->setEnabled(copyPresent);
    m_caption->setEnabled(copyPresent);
    m_note->setEnabled(copyPresent);
    // Made even when a copy is present, and before retranslate, which sets its text without a null
    // test.
    m_why = ui::whyOffLine(QStringLiteral("MountToolbNoCopyText"), this);
    m_why->setVisible(!copyPresent);

    auto *row = new QHBoxLayout;
    row->addWidget(m_box, 0, Qt::AlignTop);
    row->addWidget(m_caption, 1);
    contentLayout()->addLayout(row);
    contentLayout()->addWidget(m_note);
    contentLayout()->addWidget(m_why);
    setMinimumWidth(387);

    retranslate();
    setValue(mounted);
}

void ToolboxDriveDialog::showValue(const bool &value)
{
    m_box->setChecked(value);
}

// A disabled check box keeps its state, so OK without a copy hands back the flag the dialog was
// opened with.
void ToolboxDriveDialog::readValue(bool &value) const
{
    value = m_box->isChecked();
}

void ToolboxDriveDialog::retranslate()
{
    setWindowTitle(core::titleOfOpenedWindow(mounting::SetToolbDriveMenuitemText()));
    m_caption->setText(mounting::MountToolboxText());
    // The box has no text of its own, so a screen reader needs the caption's words as its name.
    m_box->setAccessibleName(mounting::MountToolboxText());
    // The letter is put into the freshly fetched text each time, which is why m_letter is kept.
    m_note->setText(
        core::replacePlaceholder(mounting::MountToolbSubtext(), u"#MntToolbAsDrv", m_letter));
    m_why->setText(mounting::MountToolbNoCopyText());
    buttons()->button(QDialogButtonBox::Cancel)->setText(core::CancelText());
}

bool ToolboxDriveDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The event type is tested before the cast, which is valid only for mouse events. The
    // isEnabled test keeps a click on the caption from changing a box that is off.
    if (watched == m_caption && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && m_box->isEnabled()) {
        m_box->toggle();
        // The click is used up here; everything else goes on to the base class.
        return true;
    }
    return ui::ValueDialog<bool>::eventFilter(watched, event);
}

void ToolboxDriveDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    ui::ValueDialog<bool>::changeEvent(event);
}

} // namespace toolbox
