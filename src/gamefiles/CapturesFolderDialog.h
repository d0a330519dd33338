#pragma once

// Where DOSBox saves the captures of one game: the game's profile folder (the default) or a folder
// of the user's own choosing. OK stores the choice; opening and Cancel store nothing.

#include "gamefiles/CapturesChoice.h"
#include "ui/ValueDialog.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {
class EjectButton;
}

namespace gamefiles {

class CapturesFolderDialog : public ui::ValueDialog<CapturesValue>
{
    Q_OBJECT

public:
    explicit CapturesFolderDialog(qint64 slot, QWidget *parent = nullptr);

    // Opens the dialog over `over` for the game in `slot`; OK stores its captures folder.
    static CapturesFolderDialog *openFor(QWidget *over, qint64 slot);

    // The buttons' work, reachable from tests.
    void browse();
    void eject();
    void revealFolder();

    void retranslate();

Q_SIGNALS:
    void chosen(const gamefiles::CapturesValue &value);

protected:
    void showValue(const CapturesValue &value) override;
    void readValue(CapturesValue &value) const override;
    void emitChosen(const CapturesValue &value) override { Q_EMIT chosen(value); }
    void changeEvent(QEvent *event) override;

private:
    void updateState();

    qint64 m_slot;
    QString m_gameTitle;
    QString m_defaultFolder;
    QGroupBox *m_group;
    QLabel *m_subtext;
    QButtonGroup *m_choice;
    QRadioButton *m_default;
    QRadioButton *m_own;
    QLineEdit *m_ownFolder;
    QPushButton *m_browse;
    ui::EjectButton *m_eject;
    QPushButton *m_reveal;
};

} // namespace gamefiles

Q_DECLARE_METATYPE(gamefiles::CapturesValue)
