/*
 * Puts a yes-or-no question about raising or lowering the maximum cycle count and changes nothing
 * itself. The direction given at construction selects the texts; the answer is the dialog's result
 * code, which CyclesDialog receives through finished and acts on when it is Accepted.
 */
#include "settings/cpu/CyclesMaximumDialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/MorvalinthTexts.h"
#include "settings/cpu/CpuTexts.h"
#include "ui/MeasuredLabel.h"
#include "ui/SheetIcon.h"
#include "ui/WindowFit.h"

namespace settings {

CyclesMaximumDialog::CyclesMaximumDialog(bool raise, QWidget *parent)
    : QDialog(parent)
    , m_raise(raise)
    , m_question(new ui::MeasuredLabel(this))
    , m_description(new ui::MeasuredLabel(this))
{
    setObjectName(QStringLiteral("CpuCyclesMaxvalueWndw"));
    // Its wrapped texts stay whole however small it is made.
    ui::keepTextsWhole(this);
    m_question->setObjectName(QStringLiteral("Label1"));
    m_description->setObjectName(QStringLiteral("Label2"));
    QFont bold = m_question->font();
    bold.setBold(true);
    m_question->setFont(bold);
    m_question->setWordWrap(true);
    m_description->setWordWrap(true);
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    box->setObjectName(QStringLiteral("DialogButtons"));
    // Both buttons belong to the box; the pointers are kept so that they can be named here and
    // Cancel can be retranslated later.
    m_ok = box->button(QDialogButtonBox::Ok);
    m_cancel = box->button(QDialogButtonBox::Cancel);
    m_ok->setObjectName(QStringLiteral("MaxValueBtn0"));
    m_cancel->setObjectName(QStringLiteral("MaxValueBtn1"));
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("MaxValueContent"));
    // The casts give the braced list a single element type, without which the loop would not
    // compile. The parts were created as children of the dialog and move to the content widget,
    // which is laid out beside the icon as one piece.
    for (QWidget *part : {static_cast<QWidget *>(m_question), static_cast<QWidget *>(m_description),
                          static_cast<QWidget *>(box)})
        part->setParent(content);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_question);
    layout->addWidget(m_description);
    // Takes up spare height, so the buttons stay at the bottom when the window grows.
    layout->addStretch(1);
    layout->addWidget(box);
    ui::layOutBesideSheetIcon(this, content, core::MessageSign::Question);
    // Has to be set before the dialog is shown, because Qt does not apply a new modality to a
    // visible window.
    setWindowModality(Qt::WindowModal);
    retranslate();
}

void CyclesMaximumDialog::retranslate()
{
    setWindowTitle(PrefsCpuCycleValueWndwTitle());
    // m_raise does not change after construction, so a language change while the question is open
    // keeps its direction.
    m_question->setText(m_raise ? PrefsCpuCycleValuePlusTitleText()
                                : PrefsCpuCycleValueDownTitleText());
    m_description->setText(m_raise ? PrefsCpuCycleValuePlusDescrText()
                                   : PrefsCpuCycleValueDownDescrText());
    m_cancel->setText(core::CancelText());
}

void CyclesMaximumDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

} // namespace settings
