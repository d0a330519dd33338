#include "ui/ReaderEdits.h"

#include "ui/QtInterfacePassage.h"

#include <algorithm>

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QLineEdit>
#include <QPointer>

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

// Qt's interface of a number field, with a value set as the user's and its text typed. (Qt's
// types into the field's text through an interface of its own, which the factory does not give.)
class SteppedNumberField : public QtInterfacePassage,
                           public QAccessibleValueInterface,
                           public QAccessibleEditableTextInterface
{
public:
    SteppedNumberField(QAbstractSpinBox *box, QAccessibleInterface *qt)
        : QtInterfacePassage(box, qt)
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
        return QtInterfacePassage::interface_cast(type);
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
    QVariant minimumStepSize() const override { return qtValue()->minimumStepSize(); }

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
