#include "ui/ButtonActions.h"

#include <utility>

#include <QAbstractButton>
#include <QAccessible>
#include <QPointer>

namespace ui {

namespace {

// The object whose interface is being asked of Qt: the program's factory gives none for it.
const QObject *askingQt = nullptr;

// Qt's interface of a button, with its actions as the button's keys give them. Qt's interface
// lives as long as the button: the accessibility cache keeps it beside this one.
class PressedButton : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    PressedButton(QAbstractButton *button, QAccessibleInterface *qt)
        : m_button(button)
        , m_qt(qt)
    {
    }

    bool isValid() const override { return m_button && m_qt->isValid(); }
    QObject *object() const override { return m_button; }
    QWindow *window() const override { return m_qt->window(); }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        return m_qt->relations(match);
    }
    QAccessibleInterface *focusChild() const override { return m_qt->focusChild(); }
    QAccessibleInterface *childAt(int x, int y) const override { return m_qt->childAt(x, y); }
    QAccessibleInterface *parent() const override { return m_qt->parent(); }
    QAccessibleInterface *child(int index) const override { return m_qt->child(index); }
    int childCount() const override { return m_qt->childCount(); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return m_qt->indexOfChild(child);
    }
    QString text(QAccessible::Text t) const override { return m_qt->text(t); }
    void setText(QAccessible::Text t, const QString &text) override { m_qt->setText(t, text); }
    QRect rect() const override { return m_qt->rect(); }
    QAccessible::Role role() const override { return m_qt->role(); }
    QAccessible::State state() const override { return m_qt->state(); }
    QColor foregroundColor() const override { return m_qt->foregroundColor(); }
    QColor backgroundColor() const override { return m_qt->backgroundColor(); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return qtActions() ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
        return m_qt->interface_cast(type);
    }

    QStringList actionNames() const override { return qtActions()->actionNames(); }
    QString localizedActionName(const QString &name) const override
    {
        return qtActions()->localizedActionName(name);
    }
    QString localizedActionDescription(const QString &name) const override
    {
        return qtActions()->localizedActionDescription(name);
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        return qtActions()->keyBindingsForAction(name);
    }
    void doAction(const QString &name) override
    {
        // A click checks it through the button's own rule (a tool button through its action and
        // the action's group), and tells the window it was chosen.
        if (name == toggleAction() && m_button->isCheckable()) {
            if (m_button->isEnabled())
                m_button->click();
            return;
        }
        qtActions()->doAction(name);
    }

private:
    QAccessibleActionInterface *qtActions() const { return m_qt->actionInterface(); }

    QPointer<QAbstractButton> m_button;
    QAccessibleInterface *m_qt;
};

// Qt's own interface of `object`, asked for while the program's factory stands aside for it.
QAccessibleInterface *qtInterfaceOf(QObject *object)
{
    // Qt's cache then holds both interfaces for the object, as it does for a widget asked for
    // while it is made, and finds the one given last: the program's. (A Qt built with its
    // assertions on stops at that.)
    const QObject *before = std::exchange(askingQt, object);
    QAccessibleInterface *qt = QAccessible::queryAccessibleInterface(object);
    askingQt = before;
    return qt;
}

} // namespace

QAccessibleInterface *buttonPressedByItsActions(QObject *object)
{
    auto *button = qobject_cast<QAbstractButton *>(object);
    if (!button || askingQt == object)
        return nullptr;
    QAccessibleInterface *qt = qtInterfaceOf(object);
    return qt && qt->actionInterface() ? new PressedButton(button, qt) : nullptr;
}

} // namespace ui
