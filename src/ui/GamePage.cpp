#include "ui/GamePage.h"

#include <QEvent>

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"

namespace ui {

GamePage::GamePage(QWidget *parent)
    : QWidget(parent)
    , m_binder(new SlotBinder(this))
{
    connect(&AppEvents::instance(), &AppEvents::emulatorChanged, this, [this] {
        if (hasSlot(shownSlot()))
            showSlot(shownSlot(), core::currentEmulatorFacts());
    });
}

void GamePage::followChangesOfShownGame(std::function<void()> refresh)
{
    connect(&AppEvents::instance(), &AppEvents::slotChanged, this,
            [this, refresh = std::move(refresh)](qint64 slot) {
                if (slot == shownSlot())
                    refresh();
            });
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
