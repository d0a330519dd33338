/*
 * Finds who can reset its values to default, asks the user where a question is given, and runs the
 * reset. The menu's way starts at defaultsTargetFor; a sheet's own shortcut goes straight to
 * runDefaults with a fixed target. SheetDefaults turns three callbacks into such a target for
 * sheets that are not one themselves.
 */
#include "ui/DefaultsTarget.h"

#include <QAction>
#include <QApplication>

#include "core/ButtonTexts.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "platform/ModifierKeys.h"

namespace ui {

DefaultsTarget *defaultsTargetFor(QWidget *shownPage)
{
    const bool alt = platform::optionKeyHeld();
    QWidget *modal = QApplication::activeModalWidget();
    auto *sheet = dynamic_cast<DefaultsTarget *>(modal);
    // A modal window that is itself a target goes before a SheetDefaults child.
    if (!sheet && modal)
        sheet = modal->findChild<SheetDefaults *>(QString(), Qt::FindDirectChildrenOnly);
    // A sheet that refuses the reset for this state of Alt does not end the search: the page is
    // still asked.
    if (sheet && sheet->offersDefaults(alt))
        return sheet;
    auto *page = dynamic_cast<DefaultsTarget *>(shownPage);
    if (page && shownPage->isVisible() && page->offersDefaults(alt))
        return page;
    return nullptr;
}

bool runDefaults(DefaultsTarget *target, bool alt)
{
    // Asked again here, since the shortcut comes without going through defaultsTargetFor.
    if (!target || !target->offersDefaults(alt))
        return false;
    const QString question = target->defaultsQuestion(alt);
    if (!question.isEmpty()) {
        const int answer
            = core::askUser(question, QString(), {core::OkButtonText(), core::CancelText()}, 0, 1);
        // Index 0 is OK; with another answer the values stay as they are.
        if (answer != 0)
            return false;
    }
    target->resetToDefaults(alt);
    return true;
}

QAction *addDefaultsShortcut(QWidget *sheet, DefaultsTarget *target)
{
    auto *action = new QAction(sheet);
    action->setObjectName(QStringLiteral("EditSetDefShortcut"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_B));
    // The sheet is a window of its own: the keys count wherever the focus is in it.
    action->setShortcutContext(Qt::WindowShortcut);
    // The target is held as a plain pointer, so it must live as long as the sheet can trigger the
    // action.
    QObject::connect(action, &QAction::triggered, sheet,
                     [target] { runDefaults(target, platform::optionKeyHeld()); });
    sheet->addAction(action);
    return action;
}

SheetDefaults::SheetDefaults(QWidget *sheet, DefaultsOffer offer)
    : QObject(sheet)
    , m_offer(std::move(offer))
{
    setObjectName(QStringLiteral("SheetDefaults"));
}

bool SheetDefaults::offersDefaults(bool) const
{
    // The reset callback alone decides; title and question may be left out.
    return bool(m_offer.reset);
}

QString SheetDefaults::defaultsItemTitle(bool alt) const
{
    return m_offer.title ? m_offer.title(alt) : QString();
}

QString SheetDefaults::defaultsQuestion(bool alt) const
{
    return m_offer.question ? m_offer.question(alt) : QString();
}

void SheetDefaults::resetToDefaults(bool alt)
{
    if (m_offer.reset)
        m_offer.reset(alt);
}

void offerDefaults(QWidget *sheet, DefaultsOffer offer)
{
    addDefaultsShortcut(sheet, new SheetDefaults(sheet, std::move(offer)));
}

} // namespace ui
