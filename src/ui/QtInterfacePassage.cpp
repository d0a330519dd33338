#include "ui/QtInterfacePassage.h"

#include "ui/CaptionMarks.h"

#include <QWidget>

#include <utility>

namespace ui {

namespace {

// The object whose interface is being asked of Qt.
const QObject *askingQt = nullptr;

} // namespace

QtInterfacePassage::QtInterfacePassage(QObject *object, QAccessibleInterface *qt)
    : m_object(object)
    , m_qt(qt)
{
}

bool QtInterfacePassage::isValid() const
{
    return m_object && m_qt->isValid();
}

QObject *QtInterfacePassage::object() const
{
    return m_object;
}

QWindow *QtInterfacePassage::window() const
{
    return m_qt->window();
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
QtInterfacePassage::relations(QAccessible::Relation match) const
{
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> found = m_qt->relations(match);
    naming::addCaptionRelations(m_object, match, found);
    return found;
}

QAccessibleInterface *QtInterfacePassage::focusChild() const
{
    return m_qt->focusChild();
}

QAccessibleInterface *QtInterfacePassage::childAt(int x, int y) const
{
    return m_qt->childAt(x, y);
}

QAccessibleInterface *QtInterfacePassage::parent() const
{
    return m_qt->parent();
}

QAccessibleInterface *QtInterfacePassage::child(int index) const
{
    return m_qt->child(index);
}

int QtInterfacePassage::childCount() const
{
    return m_qt->childCount();
}

int QtInterfacePassage::indexOfChild(const QAccessibleInterface *child) const
{
    return m_qt->indexOfChild(child);
}

QString QtInterfacePassage::text(QAccessible::Text t) const
{
    QString text = m_qt->text(t);
    // Qt reads a widget with no description of its own by its tool tip, which often says its
    // name again (a toolbar's button, a tile, a field named as its tip): a reader would say the
    // same words twice.
    if (t == QAccessible::Description && !text.isEmpty()) {
        const auto *widget = qobject_cast<const QWidget *>(object());
        if (widget && widget->accessibleDescription().isEmpty()
            && text.simplified().compare(this->text(QAccessible::Name).simplified(),
                                         Qt::CaseInsensitive)
                == 0)
            text.clear();
    }
    return text;
}

void QtInterfacePassage::setText(QAccessible::Text t, const QString &text)
{
    m_qt->setText(t, text);
}

QRect QtInterfacePassage::rect() const
{
    return m_qt->rect();
}

QAccessible::Role QtInterfacePassage::role() const
{
    return m_qt->role();
}

QAccessible::State QtInterfacePassage::state() const
{
    return m_qt->state();
}

QColor QtInterfacePassage::foregroundColor() const
{
    return m_qt->foregroundColor();
}

QColor QtInterfacePassage::backgroundColor() const
{
    return m_qt->backgroundColor();
}

void *QtInterfacePassage::interface_cast(QAccessible::InterfaceType type)
{
    return m_qt->interface_cast(type);
}

void *QtActionsPassage::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return qtActions() ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    return QtInterfacePassage::interface_cast(type);
}

QStringList QtActionsPassage::actionNames() const
{
    return qtActions()->actionNames();
}

QString QtActionsPassage::localizedActionName(const QString &name) const
{
    return qtActions()->localizedActionName(name);
}

QString QtActionsPassage::localizedActionDescription(const QString &name) const
{
    return qtActions()->localizedActionDescription(name);
}

QStringList QtActionsPassage::keyBindingsForAction(const QString &name) const
{
    return qtActions()->keyBindingsForAction(name);
}

void QtActionsPassage::doAction(const QString &name)
{
    qtActions()->doAction(name);
}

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

bool askingQtFor(const QObject *object)
{
    return askingQt == object;
}

} // namespace ui
