#include "ui/GamePage.h"

#include <QEvent>

#include "core/Adaptation.h"
#include "core/App.h"

namespace ui {

GamePage::GamePage(QWidget *parent)
    : QWidget(parent)
    , m_binder(new SlotBinder(this))
{
}

void GamePage::showSlot(qint64 slot, const EmulatorFacts &facts)
{
    if (!hasSlot(slot))
        return;
    m_binder->show(slot, core::adaptedSettings(slotAt(slot), facts));
}

void GamePage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace ui
