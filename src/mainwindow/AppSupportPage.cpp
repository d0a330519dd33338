#include "mainwindow/AppSupportPage.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "gamefiles/GameInfoTexts.h"

namespace mainwindow {

AppSupportPage::AppSupportPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AppSupportPage"));
    auto *grid = new QGridLayout(this);
    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("MainWndwTitleLabel"));
    m_heading->setWordWrap(true);
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    grid->addWidget(m_heading, 0, 0, 1, 2);
    for (int i = 0; i < 2; ++i) {
        m_lists[i] = new QListWidget(this);
        m_lists[i]->setObjectName(QStringLiteral("AppSpprtListbox%1").arg(i));
        grid->addWidget(m_lists[i], 1, i);
    }
    m_deactivatedOnly = new QCheckBox(this);
    m_deactivatedOnly->setObjectName(QStringLiteral("ApSprtDeactivedChBox"));
    grid->addWidget(m_deactivatedOnly, 2, 0, 1, 2);
    for (int i = 0; i < 3; ++i) {
        m_buttons[i] = new QPushButton(this);
        m_buttons[i]->setObjectName(QStringLiteral("AppSprtBtn%1").arg(i));
        grid->addWidget(m_buttons[i], 3 + i, 0, 1, 2);
    }
    grid->setRowStretch(1, 1);
    retranslate();
}

void AppSupportPage::retranslate()
{
    using namespace gamefiles;
    m_heading->setText(AppSprtTitleText());
    m_deactivatedOnly->setText(core::replacePlaceholder(
        AppSprtListDeactivatedText(), u"#ProfileDeactivatedText", ProfileDeactivatedText()));
    m_buttons[0]->setText(AppSprtDeleteMarkedFldrText());
    m_buttons[1]->setText(AppSprtDeleteMarkedFileText());
    m_buttons[2]->setText(OpenMarkedFldrinFinderText());
}

void AppSupportPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace mainwindow
