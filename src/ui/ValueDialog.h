#pragma once

// The pattern of every dialog and sheet that edits something: it works on a copy (a small struct),
// and hands the result back typed, and only on OK. Esc and the close button are Cancel and change
// nothing. Callers open it with open() (window-modal: a sheet on macOS), capture what it is about
// (the slot, the row) when they open it and connect to the dialog's chosen(value) signal.
//
// A dialog derives from ValueDialog<Value>, builds its controls into contentLayout(), fills them in
// showValue() and reads them back in readValue(); it declares the typed signal itself, since a
// template cannot carry one:
//
//     Q_SIGNALS:
//         void chosen(const Value &value);
//     protected:
//         void emitChosen(const Value &value) override { Q_EMIT chosen(value); }

#include <QDialog>

class QDialogButtonBox;
class QVBoxLayout;

namespace ui {

class ValueDialogBase : public QDialog
{
    Q_OBJECT

public:
    explicit ValueDialogBase(QWidget *parent = nullptr);
    // A field of the dialog that ends its editing as the dialog goes reaches none of its slots.
    ~ValueDialogBase() override;

    // OK stores the controls in the working value and announces it; then the dialog closes.
    void accept() override;

protected:
    // Where the dialog puts its controls, above the OK and Cancel buttons.
    QVBoxLayout *contentLayout() const { return m_content; }
    QDialogButtonBox *buttons() const { return m_buttons; }

    virtual void takeControls() = 0;
    void showEvent(QShowEvent *event) override;

private:
    QVBoxLayout *m_content;
    QDialogButtonBox *m_buttons;
};

template<class Value> class ValueDialog : public ValueDialogBase
{
public:
    using ValueDialogBase::ValueDialogBase;

    // The working value: as set until the user presses OK, then as chosen.
    const Value &value() const { return m_value; }
    // Sets the working value and shows it in the controls.
    void setValue(const Value &value)
    {
        m_value = value;
        showValue(m_value);
    }

protected:
    virtual void showValue(const Value &value) = 0;
    virtual void readValue(Value &value) const = 0;
    virtual void emitChosen(const Value &value) = 0;

private:
    void takeControls() final
    {
        Value edited = m_value;
        readValue(edited);
        m_value = edited;
        emitChosen(m_value);
    }

    Value m_value {};
};

} // namespace ui
