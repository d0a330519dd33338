#include "ui/ReaderEdits.h"

#include "ui/QtInterfacePassage.h"

#include <algorithm>

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QDoubleSpinBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>

namespace ui {

namespace {

// An edit over with the reader's change: a field the keyboard is in ends it as the user leaves
// it; one it is not in is left as soon as changed. A number field takes the text it holds first,
// as leaving it does (one that follows no typing takes it only then).
void endEditOutsideTheKeyboard(QWidget *field)
{
    if (!field || field->hasFocus())
        return;
    if (auto *box = qobject_cast<QAbstractSpinBox *>(field)) {
        box->interpretText();
        Q_EMIT box->editingFinished();
    } else if (auto *edit = qobject_cast<QLineEdit *>(field)) {
        Q_EMIT edit->editingFinished();
    }
}

// The field whose edit a change of `edit` is: a number field's own text belongs to it.
QWidget *editedField(QLineEdit *edit)
{
    if (auto *box = qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
        return box;
    return edit;
}

// Types `text` over the characters from `startOffset` to `endOffset` of `edit`: the field's
// validator and length take it or refuse it as they do a key, and the window hears of it as of a
// key (textEdited). Then the edit ends where the keyboard is not in it.
void typeOver(QLineEdit *edit, int startOffset, int endOffset, const QString &text)
{
    QWidget *field = edit ? editedField(edit) : nullptr;
    if (!field || edit->isReadOnly() || !field->isEnabled())
        return;
    if (auto *box = qobject_cast<QAbstractSpinBox *>(field); box && box->isReadOnly())
        return;
    const int size = int(edit->text().size());
    const int start = std::clamp(startOffset, 0, size);
    const int end = std::clamp(endOffset, start, size);
    edit->setCursorPosition(start);
    if (end > start)
        edit->setSelection(start, end - start);
    if (text.isEmpty() && end > start)
        edit->del();
    else if (!text.isEmpty())
        edit->insert(text);
    endEditOutsideTheKeyboard(field);
}

// The text of a reader's edit of a whole field: the value set.
QString wholeText(const QLineEdit *edit)
{
    return edit ? edit->text() : QString();
}

// Qt's interface of a line edit, with its text changed as typing changes it.
class TypedField : public QtInterfacePassage, public QAccessibleEditableTextInterface
{
public:
    TypedField(QLineEdit *edit, QAccessibleInterface *qt)
        : QtInterfacePassage(edit, qt)
        , m_edit(edit)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QtInterfacePassage::interface_cast(type);
    }

    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t != QAccessible::Value || !m_edit) {
            QtInterfacePassage::setText(t, text);
            return;
        }
        replaceText(0, int(wholeText(m_edit).size()), text);
    }

    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        typeOver(m_edit, startOffset, endOffset, text);
    }

private:
    QPointer<QLineEdit> m_edit;
};

// Qt's interface of a number field, with a value set as the user's, its text typed and its steps
// those of its arrows. (Qt's types into the field's text through an interface of its own, which
// the factory does not give.)
class SteppedNumberField : public QtActionsPassage,
                           public QAccessibleValueInterface,
                           public QAccessibleEditableTextInterface
{
public:
    SteppedNumberField(QAbstractSpinBox *box, QAccessibleInterface *qt)
        : QtActionsPassage(box, qt)
        , m_box(box)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return qtValue() ? static_cast<QAccessibleValueInterface *>(this) : nullptr;
        if (type == QAccessible::EditableTextInterface)
            return qt()->editableTextInterface()
                ? static_cast<QAccessibleEditableTextInterface *>(this)
                : nullptr;
        return QtActionsPassage::interface_cast(type);
    }

    QStringList actionNames() const override
    {
        return withValueSteps(QtActionsPassage::actionNames());
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (valueStepOf(name) != 0)
            return valueStepKeys(name);
        return QtActionsPassage::keyBindingsForAction(name);
    }
    void doAction(const QString &name) override
    {
        const int step = valueStepOf(name);
        if (step == 0) {
            QtActionsPassage::doAction(name);
            return;
        }
        if (!m_box || m_box->isReadOnly() || !m_box->isEnabled())
            return;
        m_box->stepBy(step);
        endEditOutsideTheKeyboard(m_box);
    }

    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t != QAccessible::Value) {
            QtInterfacePassage::setText(t, text);
            return;
        }
        replaceText(0, int(wholeText(field()).size()), text);
    }
    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        typeOver(field(), startOffset, endOffset, text);
    }

    QVariant currentValue() const override { return qtValue()->currentValue(); }
    void setCurrentValue(const QVariant &value) override
    {
        if (!m_box || m_box->isReadOnly() || !m_box->isEnabled())
            return;
        qtValue()->setCurrentValue(value);
        endEditOutsideTheKeyboard(m_box);
    }
    QVariant maximumValue() const override { return qtValue()->maximumValue(); }
    QVariant minimumValue() const override { return qtValue()->minimumValue(); }
    // The step of its arrows, which Qt's interface does not tell.
    QVariant minimumStepSize() const override
    {
        if (auto *spin = qobject_cast<QSpinBox *>(m_box))
            return spin->singleStep();
        if (auto *spin = qobject_cast<QDoubleSpinBox *>(m_box))
            return spin->singleStep();
        return qtValue()->minimumStepSize();
    }

private:
    QAccessibleValueInterface *qtValue() const { return qt()->valueInterface(); }
    // The line it is typed in, its own.
    QLineEdit *field() const
    {
        return m_box ? m_box->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly)
                     : nullptr;
    }

    QPointer<QAbstractSpinBox> m_box;
};

} // namespace

QStringList withValueSteps(QStringList names)
{
    for (const QString &step : {QAccessibleActionInterface::increaseAction(),
                                QAccessibleActionInterface::decreaseAction()}) {
        if (!names.contains(step))
            names << step;
    }
    return names;
}

int valueStepOf(const QString &action)
{
    if (action == QAccessibleActionInterface::increaseAction())
        return 1;
    if (action == QAccessibleActionInterface::decreaseAction())
        return -1;
    return 0;
}

QStringList valueStepKeys(const QString &action)
{
    const int step = valueStepOf(action);
    if (step == 0)
        return {};
    return {QKeySequence(step > 0 ? Qt::Key_Up : Qt::Key_Down).toString(QKeySequence::NativeText)};
}

QAccessibleInterface *fieldEditedAsTyped(QObject *object)
{
    if (askingQtFor(object))
        return nullptr;
    if (auto *edit = qobject_cast<QLineEdit *>(object)) {
        QAccessibleInterface *qt = qtInterfaceOf(object);
        return qt ? new TypedField(edit, qt) : nullptr;
    }
    if (auto *box = qobject_cast<QAbstractSpinBox *>(object)) {
        QAccessibleInterface *qt = qtInterfaceOf(object);
        return qt ? new SteppedNumberField(box, qt) : nullptr;
    }
    return nullptr;
}

} // namespace ui
