#include "ui/GamePage.h"

#include <QEvent>

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "ui/WindowEnd.h"
#include "ui/WindowFit.h"

namespace ui {

GamePage::GamePage(QWidget *parent)
    : QWidget(parent)
    , m_binder(new SlotBinder(this))
{
    // Shown on its own (a window of its own), a page keeps its wrapped texts whole too.
    keepTextsWhole(this);
    connect(&AppEvents::instance(), &AppEvents::emulatorChanged, this, [this] {
        if (hasSlot(shownSlot()))
            showSlot(shownSlot(), core::currentEmulatorFacts());
    });
}

GamePage::~GamePage()
{
    // Qt hides a page shown on its own as it destroys it, and a field with the focus then ends
    // its editing: what the page or its binder would make of that reaches a page no longer whole
    // (its own members are gone by now) and would store into the game.
    stopChildSignals(this, m_binder);
}

void GamePage::followChangesOfShownGame(std::function<void()> refresh)
{
    connect(&AppEvents::instance(), &AppEvents::slotChanged, this,
            [this, refresh = std::move(refresh)](qint64 slot) {
                if (slot == shownSlot())
                    refresh();
            });
}

bool GamePage::storeInShownGame(const std::function<void(GameSlot &)> &change)
{
    const qint64 slot = shownSlot();
    if (!hasSlot(slot) || App.DasProgrammStartet)
        return false;
    editSlot(slot, change);
    return true;
}

void GamePage::showSlot(qint64 slot, const EmulatorFacts &facts)
{
    if (!hasSlot(slot)) {
        GamePage::showNoGame();
        return;
    }
    setEnabled(true);
    m_binder->show(slot, core::adaptedSettings(slotAt(slot), facts));
}

void GamePage::showNoGame()
{
    m_binder->forget();
    setEnabled(false);
}

void GamePage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace ui
