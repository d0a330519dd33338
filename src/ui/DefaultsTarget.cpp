#include "ui/DefaultsTarget.h"

#include <QAction>
#include <QApplication>
#include <QStackedWidget>

#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "platform/ModifierKeys.h"

namespace ui {

DefaultsTarget *defaultsTargetFor(QWidget *pageArea)
{
    const bool alt = platform::optionKeyHeld();
    if (auto *sheet = dynamic_cast<DefaultsTarget *>(QApplication::activeModalWidget())) {
        if (sheet->offersDefaults(alt))
            return sheet;
    }
    if (!pageArea)
        return nullptr;
    // The page on screen: the current widget of the stacks on the way down.
    QWidget *shown = pageArea;
    while (auto *stack = qobject_cast<QStackedWidget *>(shown)) {
        if (!stack->currentWidget())
            break;
        shown = stack->currentWidget();
    }
    if (auto *target = dynamic_cast<DefaultsTarget *>(shown); target && shown->isVisible()
                                                              && target->offersDefaults(alt))
        return target;
    for (QStackedWidget *stack : pageArea->findChildren<QStackedWidget *>()) {
        QWidget *page = stack->currentWidget();
        if (auto *target = dynamic_cast<DefaultsTarget *>(page);
            target && page->isVisible() && target->offersDefaults(alt))
            return target;
    }
    return nullptr;
}

bool runDefaults(DefaultsTarget *target, bool alt)
{
    if (!target || !target->offersDefaults(alt))
        return false;
    const QString question = target->defaultsQuestion(alt);
    if (!question.isEmpty()) {
        const int answer = core::askUser(question, QString(),
                                         {QApplication::translate("SmallMsgWndw", "OK"),
                                          core::CancelText()},
                                         0, 1);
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
