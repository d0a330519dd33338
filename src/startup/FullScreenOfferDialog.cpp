#include "startup/FullScreenOfferDialog.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ButtonTexts.h"
#include "core/MorvalinthTexts.h"
#include "startup/Fixes.h"
#include "startup/FixesTexts.h"
#include "ui/SheetIcon.h"
#include "ui/WindowFit.h"

namespace startup {

FullScreenOfferDialog::FullScreenOfferDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AskFullScreenWndw"));
    // Its wrapped texts stay whole however small it is made.
    ui::keepTextsWhole(this);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("StaticText1"));
    m_text->setWordWrap(true);
    m_remember = new QComboBox(this);
    m_remember->setObjectName(QStringLiteral("PopupMenu1"));
    m_remember->addItems({QString(), QString()});
    m_remember->setCurrentIndex(fullScreenOfferRow());
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("ImgMntWayBtn0"));
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("ImgMntWayBtn1"));
    m_ok->setDefault(true);

    QHBoxLayout *buttons = ui::sheetButtonRow(m_cancel, m_ok);
    buttons->insertWidget(0, m_remember, 1);
    auto *content = new QVBoxLayout;
    content->addWidget(m_text);
    content->addStretch();
    content->addLayout(buttons);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 14, 20, 20);
    layout->setSpacing(12);
    layout->addWidget(ui::createSheetIcon(this, core::MessageSign::Question), 0, Qt::AlignTop);
    layout->addLayout(content, 1);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(m_ok, m_cancel);
    setTabOrder(m_cancel, m_remember);
    retranslate();
}

void FullScreenOfferDialog::accept()
{
    // The games switched off are marked for saving and shown afresh through AppEvents.
    applyFullScreenOffer(true, m_remember->currentIndex());
    QDialog::accept();
}

void FullScreenOfferDialog::retranslate()
{
    setWindowTitle(Fix_Lion_Titletext());
    m_text->setText(Fix_Lion_Text());
    m_remember->setItemText(0, Fix_Lion_Remembertext1());
    m_remember->setItemText(1, Fix_Lion_Remembertext2());
    // Its rows are sentences of what comes next time; no caption stands by it.
    m_remember->setAccessibleName(FullScreenOfferChoiceText());
    m_ok->setText(core::OkButtonText());
    m_cancel->setText(core::CancelText());
}

void FullScreenOfferDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

} // namespace startup
