#pragma once

// The "-size" of one drive of a game: a switch and four numbers, of the folder set or the image
// set as the opener says. It edits a working copy; OK (offered only while the numbers are
// acceptable or the switch is off) hands it back; the reset asks first and then puts DOSBox's own
// geometry into the fields.

#include <array>

#include "images/DriveSizeRules.h"
#include "ui/DefaultsTarget.h"
#include "ui/ValueDialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace images {

class DriveSizeDialog : public ui::ValueDialog<DriveSizeValues>, public ui::DefaultsTarget
{
    Q_OBJECT

public:
    DriveSizeDialog(int drive, SizeSet set, const QString &gameTitle, const DriveSizeValues &stored,
                    QWidget *parent = nullptr);

    int drive() const { return m_drive; }
    // The reset after the user confirmed it; nothing is stored.
    void resetValues();
    // Asks the reset question over the dialog and resets on OK.
    void askReset();
    void retranslate();

    // Opens over `parent` on drive `drive` of the game in `slot`, on the given set; OK stores
    // there.
    static DriveSizeDialog *openFor(QWidget *parent, qint64 slot, int drive, SizeSet set);

    // The Edit menu's "Set values to default" (and its shortcut) while the sheet is open.
    bool offersDefaults(bool alt) const override;
    QString defaultsQuestion(bool alt) const override;
    void resetToDefaults(bool alt) override;

Q_SIGNALS:
    void chosen(const images::DriveSizeValues &values);

protected:
    void showValue(const DriveSizeValues &value) override;
    void readValue(DriveSizeValues &value) const override;
    void emitChosen(const DriveSizeValues &value) override { Q_EMIT chosen(value); }
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    DriveSizeValues working() const;
    void check();

    int m_drive;
    SizeSet m_set;
    QString m_gameTitle;
    QLabel *m_driveName;
    QLabel *m_icon;
    QCheckBox *m_use;
    std::array<QLineEdit *, 4> m_fields {};
    std::array<QLabel *, 3> m_commas {};
    std::array<QLabel *, 4> m_captions {};
    QLabel *m_help;
    QLabel *m_hint;
    QPushButton *m_reset;
};

} // namespace images
