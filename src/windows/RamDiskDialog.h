#pragma once

// The RAM-disk dialog: whether the RAM disk is mounted as a DOS drive when a slot runs, as which
// kind of drive and under which letter. It opens over the windows that prepare a run outside the
// games list (for slot 0) and from the Drives menu (for the selected game), edits a working copy
// and hands it back on OK; Cancel changes nothing.

#include "core/GameSlot.h"
#include "ui/ValueDialog.h"
#include "windows/RamDiskChoice.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;

namespace windows {

class RamDiskDialog : public ui::ValueDialog<RamDiskValue>
{
    Q_OBJECT

public:
    // `game` is the edited slot's record as stored (for the hints and the letters in use);
    // `ramDiskAvailable` whether a RAM disk is mounted now.
    RamDiskDialog(qint64 slot, const GameSlot &game, bool ramDiskAvailable,
                  QWidget *parent = nullptr);
    // Opens the dialog over the window `over` for `slot`; OK keeps the choice in that slot (the
    // slot is taken when the dialog opens), Cancel nothing.
    static RamDiskDialog *openFor(QWidget *over, qint64 slot);

    qint64 slot() const { return m_slot; }
    void retranslate();

    // OK keeps nothing that cannot be mounted: a letter in use or no letter is refused with a
    // message and the dialog stays open.
    void accept() override;

Q_SIGNALS:
    void chosen(const windows::RamDiskValue &value);

protected:
    void showValue(const RamDiskValue &value) override;
    void readValue(RamDiskValue &value) const override;
    void emitChosen(const RamDiskValue &value) override { Q_EMIT chosen(value); }
    void changeEvent(QEvent *event) override;

private:
    void showLetterControls();
    void showHint();
    void takeTypedLetter(const QString &text);

    qint64 m_slot;
    GameSlot m_game;
    bool m_available;
    QString m_letter;
    QLabel *m_subtitle;
    QCheckBox *m_mount;
    QComboBox *m_type;
    QLabel *m_asLetter;
    QComboBox *m_letterChoice;
    QLineEdit *m_letterField;
    QLabel *m_colon;
    QStackedWidget *m_pages;
    QLabel *m_hint;
    QLabel *m_gone;
};

} // namespace windows
