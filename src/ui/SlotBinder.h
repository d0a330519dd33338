#pragma once

// Ties controls to stored members of a game. Showing a game fills every tied control from the copy
// it is given (the adapted copy: what the chosen emulator takes) and never writes; only the user's
// own action on a control (a click, a choice, an edit) stores its value, through editSlot() and
// into the one member the control is tied to.

#include <array>
#include <functional>
#include <vector>

#include <QObject>

#include "core/GameSlot.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace ui {

// One stored member of a game: a plain member or one element of an array member.
template<class T> class SlotField
{
public:
    SlotField(T GameSlot::*member)
        : m_access([member](GameSlot &g) -> T & { return g.*member; })
    {
    }
    template<std::size_t N>
    SlotField(std::array<T, N> GameSlot::*member, std::size_t index)
        : m_access([member, index](GameSlot &g) -> T & { return (g.*member).at(index); })
    {
    }

    T &of(GameSlot &g) const { return m_access(g); }
    const T &of(const GameSlot &g) const { return m_access(const_cast<GameSlot &>(g)); }

private:
    std::function<T &(GameSlot &)> m_access;
};

class SlotBinder : public QObject
{
    Q_OBJECT

public:
    explicit SlotBinder(QObject *parent = nullptr);

    // A check box stores whether it is ticked when the user clicks it.
    void bind(QCheckBox *box, const SlotField<bool> &field);
    // A choice of texts stores the chosen item's data (Qt::UserRole), or its text where it has
    // none. A stored value that no item holds shows no item chosen.
    void bind(QComboBox *choice, const SlotField<SlotText> &field);
    // A number stores what the user typed or stepped to; shown within the box's range.
    void bind(QSpinBox *box, const SlotField<qint64> &field);
    // A line of text stores every edit, kept to one line and shown as it is stored.
    void bind(QLineEdit *edit, const SlotField<SlotText> &field);

    // Fills every tied control from `shown` and takes `slot` as the game later edits go to.
    void show(qint64 slot, const GameSlot &shown);
    // The game edits go to; -1 before the first show() and after forget().
    qint64 slot() const { return m_slot; }
    // No game is shown: edits of the tied controls go nowhere until the next show().
    void forget() { m_slot = -1; }

private:
    // Stores `value` in the member unless it holds it already.
    template<class T> void store(const SlotField<T> &field, const T &value);

    qint64 m_slot = -1;
    std::vector<std::function<void(const GameSlot &)>> m_fills;
};

} // namespace ui
