#include "ui/MenuItemKeys.h"

#include "ui/QtInterfacePassage.h"

#include <QAccessible>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QVariant>

namespace ui {

namespace {

// The whole caption of an item its menu shows shortened.
constexpr char kWholeCaption[] = "mvMenuItemWholeCaption";

// Qt's interface of a menu item, with its keys in the words its menu shows them in, named by its
// whole caption.
class ItemWithShownKeys : public QtActionsPassage
{
public:
    ItemWithShownKeys(QAction *action, QAccessibleInterface *qt)
        : QtActionsPassage(action, qt)
        , m_action(action)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Accelerator && m_action && !m_action->shortcut().isEmpty())
            return m_action->shortcut().toString(QKeySequence::NativeText);
        if (t == QAccessible::Name && m_action) {
            if (const QString whole = m_action->property(kWholeCaption).toString();
                !whole.isEmpty())
                return whole;
        }
        return QtInterfacePassage::text(t);
    }

    QStringList keyBindingsForAction(const QString &name) const override
    {
        QStringList keys = qtActions()->keyBindingsForAction(name);
        if (m_action && !keys.isEmpty())
            keys.first() = m_action->shortcut().toString(QKeySequence::NativeText);
        return keys;
    }

private:
    QPointer<QAction> m_action;
};

// Qt's interface of a menu or a menu bar, whose items are the ones above. Qt makes an item's
// interface the first time it is asked for and keeps it: the one it made first is put behind
// the program's, which the accessibility cache gives from then on, to Qt's menu as well.
class MenuWithShownKeys : public QtInterfacePassage
{
public:
    using QtInterfacePassage::QtInterfacePassage;

    QAccessibleInterface *child(int index) const override
    {
        return withShownKeys(QtInterfacePassage::child(index));
    }
    QAccessibleInterface *focusChild() const override
    {
        return withShownKeys(QtInterfacePassage::focusChild());
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        return withShownKeys(QtInterfacePassage::childAt(x, y));
    }

private:
    static QAccessibleInterface *withShownKeys(QAccessibleInterface *item)
    {
        auto *action = item ? qobject_cast<QAction *>(item->object()) : nullptr;
        if (!action || dynamic_cast<ItemWithShownKeys *>(item))
            return item;
        auto *shown = new ItemWithShownKeys(action, item);
        QAccessible::registerAccessibleInterface(shown);
        return shown;
    }
};

} // namespace

void readMenuItemAs(QAction *action, const QString &whole)
{
    if (action->property(kWholeCaption).toString() == whole)
        return;
    action->setProperty(kWholeCaption, whole.isEmpty() ? QVariant() : QVariant(whole));
}

QAccessibleInterface *menuWithShownKeys(QObject *object)
{
    if ((!qobject_cast<QMenu *>(object) && !qobject_cast<QMenuBar *>(object))
        || askingQtFor(object))
        return nullptr;
    QAccessibleInterface *qt = qtInterfaceOf(object);
    return qt ? new MenuWithShownKeys(object, qt) : nullptr;
}

} // namespace ui
