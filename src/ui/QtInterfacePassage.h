#pragma once

// The program's accessible interfaces that differ from Qt's in a few answers only: each wraps
// Qt's own interface of its object and passes every other question to it.

#include <QAccessible>
#include <QPointer>

namespace ui {

// Passes every question to `qt`, Qt's interface of `object`. Qt's interface lives as long as the
// object: the accessibility cache keeps it beside the wrapper and deletes both with the object.
class QtInterfacePassage : public QAccessibleInterface
{
public:
    QtInterfacePassage(QObject *object, QAccessibleInterface *qt);

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;
    QAccessibleInterface *focusChild() const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QColor foregroundColor() const override;
    QColor backgroundColor() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

protected:
    QAccessibleInterface *qt() const { return m_qt; }

private:
    QPointer<QObject> m_object;
    QAccessibleInterface *m_qt;
};

// A passage whose object's actions the program answers some questions of: every other question
// of them goes to Qt's own actions, where Qt's interface has any.
class QtActionsPassage : public QtInterfacePassage, public QAccessibleActionInterface
{
public:
    using QtInterfacePassage::QtInterfacePassage;

    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    QString localizedActionName(const QString &name) const override;
    QString localizedActionDescription(const QString &name) const override;
    QStringList keyBindingsForAction(const QString &name) const override;
    void doAction(const QString &name) override;

protected:
    QAccessibleActionInterface *qtActions() const { return qt()->actionInterface(); }
};

// Qt's own interface of `object`, asked for while the program's factory stands aside for it.
QAccessibleInterface *qtInterfaceOf(QObject *object);

// Whether Qt's own interface of `object` is being asked for: the program's factory then gives
// none.
bool askingQtFor(const QObject *object);

} // namespace ui
