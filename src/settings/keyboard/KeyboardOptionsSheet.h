#pragma once

// The other keyboard options of a game: whether the emulator uses the keyboard's scan codes
// ("Enable symbol keys"). Works on a copy; OK hands it back.

#include "ui/ValueDialog.h"

class QCheckBox;
class QLabel;

namespace settings {

// While `sheet` is open the Edit menu's "Set values to default" item is offered (`offered`) or
// not, with its plain title; when it closes, the item is as it was before.
void offerEditMenuReset(QDialog *sheet, bool offered);

class KeyboardOptionsSheet : public ui::ValueDialog<bool>
{
    Q_OBJECT

public:
    explicit KeyboardOptionsSheet(bool useScanCodes, QWidget *parent = nullptr);

    // Opens the sheet over `over` on the game in `slot`; OK stores its value.
    static KeyboardOptionsSheet *openFor(QWidget *over, qint64 slot);

    // The Edit menu's "Set values to default": the box is ticked again; nothing is stored.
    void resetToDefaults();
    void retranslate();

Q_SIGNALS:
    void chosen(bool useScanCodes);

protected:
    void showValue(const bool &value) override;
    void readValue(bool &value) const override;
    void emitChosen(const bool &value) override { Q_EMIT chosen(value); }

private:
    QCheckBox *m_box;
    QLabel *m_note;
};

} // namespace settings
