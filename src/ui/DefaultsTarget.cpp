#include "ui/DefaultsTarget.h"

#include <QAction>
#include <QApplication>

#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "platform/ModifierKeys.h"

namespace ui {

DefaultsTarget *defaultsTargetFor(QWidget *shownPage)
{
    const bool alt = platform::optionKeyHeld();
    if (auto *sheet = dynamic_cast<DefaultsTarget *>(QApplication::activeModalWidget())) {
        if (sheet->offersDefaults(alt))
            return sheet;
    }
    auto *page = dynamic_cast<DefaultsTarget *>(shownPage);
    if (page && shownPage->isVisible() && page->offersDefaults(alt))
        return page;
    return nullptr;
}

bool runDefaults(DefaultsTarget *target, bool alt)
{
    if (!target || !target->offersDefaults(alt))
        return false;
    const QString question = target->defaultsQuestion(alt);
    if (!question.isEmpty()) {
        const int answer = core::askUser(
            question, QString(),
            {QApplication::translate("SmallMsgWndw", "OK"), core::CancelText()}, 0, 1);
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
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(action, &QAction::triggered, sheet,
                     [target] { runDefaults(target, platform::optionKeyHeld()); });
    sheet->addAction(action);
    return action;
}

} // namespace ui
