#pragma once

// The Toolbox drive sheet of a game: whether its runs mount the Toolbox copy as an extra drive.
// It works on a copy of the game's flag and hands it back on OK only; the caller captures the
// slot when it opens the sheet and writes that slot.

#include "ui/ValueDialog.h"

class QCheckBox;
class QLabel;

namespace toolbox {

class ToolboxDriveDialog : public ui::ValueDialog<bool>
{
    Q_OBJECT

public:
    // `mounted`: the game's stored flag; `driveLetter`: "T:" or "Y:"; without a Toolbox copy
    // (`copyPresent` false) the box and its note are disabled and OK keeps the stored value.
    ToolboxDriveDialog(bool mounted, const QString &driveLetter, bool copyPresent,
                       QWidget *parent = nullptr);

    void retranslate();

Q_SIGNALS:
    void chosen(bool mounted);

protected:
    void showValue(const bool &value) override;
    void readValue(bool &value) const override;
    void emitChosen(const bool &value) override { Q_EMIT chosen(value); }
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_letter;
    QCheckBox *m_box;
    // The box's caption, beside it so that it wraps in a wordy language; a click on it ticks the
    // box as a click on the box's own text would.
    QLabel *m_caption;
    QLabel *m_note;
    QLabel *m_why = nullptr; // why the box is off: no copy of the Toolbox to mount
};

} // namespace toolbox
