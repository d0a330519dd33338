#include "ui/ButtonActions.h"

#include "ui/QtInterfacePassage.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QPointer>
#include <QRegularExpression>

namespace ui {

namespace {

// Qt's interface of a button, with its actions as the button's keys give them, named by the
// words of its caption.
class PressedButton : public QtActionsPassage
{
public:
    PressedButton(QAbstractButton *button, QAccessibleInterface *qt)
        : QtActionsPassage(button, qt)
        , m_button(button)
    {
    }

    // A caption's "<" before it or ">" after it is an arrow drawn in letters ("< Zurück",
    // "Weiter >"): a reader would say "kleiner als Zurück". The button is read by its words.
    QString text(QAccessible::Text t) const override
    {
        QString text = QtInterfacePassage::text(t);
        if (t != QAccessible::Name || !m_button || !m_button->accessibleName().isEmpty())
            return text;
        static const QRegularExpression arrows(QStringLiteral("^[<\\s]+|[>\\s]+$"));
        const QString words = QString(text).remove(arrows);
        return words.isEmpty() ? text : words;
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
    QPointer<QAbstractButton> m_button;
};

} // namespace

QAccessibleInterface *buttonPressedByItsActions(QObject *object)
{
    auto *button = qobject_cast<QAbstractButton *>(object);
    if (!button || askingQtFor(object))
        return nullptr;
    QAccessibleInterface *qt = qtInterfaceOf(object);
    return qt && qt->actionInterface() ? new PressedButton(button, qt) : nullptr;
}

} // namespace ui
