#include "ui/ValueDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/DialogKeys.h"
#include "ui/WindowEnd.h"
#include "ui/WindowFit.h"
#include "ui/WindowPlacement.h"

namespace ui {

ValueDialogBase::ValueDialogBase(QWidget *parent)
    : QDialog(parent)
    , m_content(new QVBoxLayout)
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    // The buttons carry names of their own; a dialog whose buttons are known by other names
    // renames them.
    m_buttons->setObjectName(QStringLiteral("DialogButtons"));
    m_buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKButton"));
    m_buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelButton"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_content, 1);
    layout->addWidget(m_buttons);
    setWindowModality(Qt::WindowModal);
    keepTextsWhole(this);
}

ValueDialogBase::~ValueDialogBase()
{
    // The derived dialog's members are gone by now; QDialog hides the dialog after this.
    stopChildSignals(this);
}

void ValueDialogBase::showEvent(QShowEvent *event)
{
    // Buttons added by the dialog after construction are covered too.
    QPushButton *ok = m_buttons->button(QDialogButtonBox::Ok);
    leaveReturnToDefault(this, {ok});
    if (ok)
        ok->setDefault(true);
    centreAgainAsItShows(this);
    QDialog::showEvent(event);
}

void ValueDialogBase::accept()
{
    takeControls();
    QDialog::accept();
}

} // namespace ui
