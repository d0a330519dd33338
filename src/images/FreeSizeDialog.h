#pragma once

// Whether drive A:, C: or D: of a game is mounted with "-freesize", and the amount (kB for A:, MB
// for the hard disks). It shows the folder the drive mounts, edits a working copy and hands it back
// on OK (offered while the amount is a whole number DOSBox holds, or the switch is off); only
// digits can be typed. The reset puts in the drive's default amount.

#include "images/FreeSizeRules.h"
#include "ui/DefaultsTarget.h"
#include "ui/ValueDialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace images {

class FreeSizeDialog : public ui::ValueDialog<FreeSizeValues>, public ui::DefaultsTarget
{
    Q_OBJECT

public:
    // `vv` is the emulator's numeric version: 65 and 70 know no free size.
    FreeSizeDialog(int drive, qint64 vv, const QString &gameTitle, const QString &folder,
                   const FreeSizeValues &stored, QWidget *parent = nullptr);

    int drive() const { return m_drive; }
    // The reset: the default amount; nothing is stored.
    void resetValues();
    // Asks the reset question over the dialog and resets on OK (the Edit menu's way).
    void askReset();
    void retranslate();

    // Opens over `parent` on drive `drive` (0 A:, 1 C:, 2 D:) of the game in `slot`; OK stores
    // there. Nothing opens for another drive.
    static FreeSizeDialog *openFor(QWidget *parent, qint64 slot, int drive, qint64 vv);

    // The Edit menu's "Set values to default" (and its shortcut) while the sheet is open.
    bool offersDefaults(bool alt) const override;
    QString defaultsQuestion(bool alt) const override;
    void resetToDefaults(bool alt) override;

Q_SIGNALS:
    void chosen(const images::FreeSizeValues &values);

protected:
    void showValue(const FreeSizeValues &value) override;
    void readValue(FreeSizeValues &value) const override;
    void emitChosen(const FreeSizeValues &value) override { Q_EMIT chosen(value); }
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void check();

    int m_drive;
    qint64 m_vv;
    QString m_gameTitle;
    QString m_folder;
    QLabel *m_driveName;
    QListWidget *m_folderRow;
    QLabel *m_icon;
    QCheckBox *m_use;
    QLineEdit *m_amount;
    QLabel *m_unit;
    QLabel *m_subtext;
    QLabel *m_hint;
    QLabel *m_notOffered;
    QPushButton *m_reset;
};

} // namespace images
