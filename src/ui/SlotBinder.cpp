#include "ui/SlotBinder.h"

#include <algorithm>
#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include "core/App.h"
#include "core/AppEvents.h"
#include "ui/CleanedLine.h"
#include "ui/FieldText.h"

namespace ui {

namespace {

QString itemValue(const QComboBox *choice, int index)
{
    const QVariant data = choice->itemData(index);
    return data.isValid() ? data.toString() : choice->itemText(index);
}

} // namespace

SlotBinder::SlotBinder(QObject *parent)
    : QObject(parent)
{
}

template<class T> void SlotBinder::store(const SlotField<T> &field, const T &value)
{
    if (!hasSlot(m_slot) || field.of(slotAt(m_slot)) == value)
        return;
    editSlot(m_slot, [&field, &value](GameSlot &g) { field.of(g) = value; });
}

void SlotBinder::bind(QCheckBox *box, const SlotField<bool> &field)
{
    m_fills.push_back([box, field](const GameSlot &g) {
        const QSignalBlocker quiet(box);
        box->setChecked(field.of(g));
    });
    connect(box, &QCheckBox::clicked, this, [this, field](bool checked) { store(field, checked); });
}

void SlotBinder::bind(QComboBox *choice, const SlotField<SlotText> &field)
{
    m_fills.push_back([choice, field](const GameSlot &g) {
        const QSignalBlocker quiet(choice);
        int found = -1;
        for (int i = 0; i < choice->count() && found < 0; ++i) {
            if (itemValue(choice, i) == field.of(g))
                found = i;
        }
        choice->setCurrentIndex(found);
    });
    connect(choice, &QComboBox::activated, this, [this, choice, field](int index) {
        if (index >= 0)
            store(field, SlotText(itemValue(choice, index)));
    });
}

void SlotBinder::bind(QSpinBox *box, const SlotField<qint64> &field)
{
    // The value last shown or stored: leaving the box without a change stores nothing, even when
    // it shows an adapted value that differs from the stored one.
    auto shown = std::make_shared<int>(box->value());
    m_fills.push_back([this, box, field, shown](const GameSlot &g) {
        const QSignalBlocker quiet(box);
        box->setValue(int(std::clamp<qint64>(field.of(g), box->minimum(), box->maximum())));
        // The box's own field keeps its steps to undo for the game they were taken in alone.
        if (auto *typed = box->findChild<QLineEdit *>()) {
            const QSignalBlocker still(typed);
            showInField(typed, typed->text(), m_slot);
        }
        *shown = box->value();
    });
    const auto take = [this, box, field, shown] {
        if (box->value() == *shown)
            return;
        *shown = box->value();
        store(field, qint64(*shown));
    };
    // The value changes from code too (a new range); only the user's own typing and stepping,
    // which need the box to have the focus, and the end of an edit count.
    connect(box, &QSpinBox::valueChanged, this, [box, take] {
        if (box->hasFocus())
            take();
    });
    connect(box, &QSpinBox::editingFinished, this, take);
}

void SlotBinder::bind(QLineEdit *edit, const SlotField<SlotText> &field)
{
    m_fills.push_back([this, edit, field](const GameSlot &g) {
        const QSignalBlocker quiet(edit);
        showInField(edit, field.of(g).toString(), m_slot);
    });
    // A pasted line break is stored as a blank: the field shows the line that is stored.
    connect(edit, &QLineEdit::textEdited, this,
            [this, edit, field] { store(field, SlotText(ui::keepOnOneLine(edit))); });
}

void SlotBinder::show(qint64 slot, const GameSlot &shown)
{
    m_slot = slot;
    for (const auto &fill : m_fills)
        fill(shown);
}

} // namespace ui
