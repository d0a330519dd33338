#pragma once

// The code page a game's keyboard layout loads with: whether one is used and which. It offers the
// code pages of the layout's group that the emulator loads with that layout; a stored code page it
// cannot load is shown as unavailable and kept until the user chooses another.

#include <optional>

#include "core/EmulatorFacts.h"
#include "ui/ValueDialog.h"

struct GameSlot;
class QCheckBox;
class QComboBox;
class QLabel;

namespace settings {

struct CodePageChoice
{
    bool use = false;
    // The code page number as text, as the lists keep it ("850"); empty for none.
    QString codePage;
    // Its first place among the group's code pages (the slot's KbdCodpage).
    qint64 row = 0;

    bool operator==(const CodePageChoice &) const = default;
};

// The choice a game holds.
CodePageChoice storedCodePageChoice(const GameSlot &game);
// Stores `choice` in `game`, with the group the sheet offered its code pages for.
void storeCodePageChoice(GameSlot &game, const CodePageChoice &choice, std::optional<qint64> group);

class CodePageSheet : public ui::ValueDialog<CodePageChoice>
{
    Q_OBJECT

public:
    CodePageSheet(const GameSlot &game, const EmulatorFacts &facts, QWidget *parent = nullptr);

    // Opens the sheet over `over` on the game in `slot`; OK stores the choice and the group.
    static CodePageSheet *openFor(QWidget *over, qint64 slot, const EmulatorFacts &facts);

    // The layout group whose code pages are offered; none for a layout without one.
    std::optional<qint64> group() const { return m_group; }
    void retranslate();

Q_SIGNALS:
    void chosen(const settings::CodePageChoice &value);

protected:
    void showValue(const CodePageChoice &value) override;
    void readValue(CodePageChoice &value) const override;
    void emitChosen(const CodePageChoice &value) override { Q_EMIT chosen(value); }

private:
    EmulatorFacts m_facts;
    std::optional<qint64> m_group;
    QString m_stored;
    bool m_storedUnavailable = false;
    QCheckBox *m_use;
    QComboBox *m_pages;
    QLabel *m_note;
    QLabel *m_unavailable;
};

} // namespace settings
