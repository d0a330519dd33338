#pragma once

// The question about an opened DOS batch file: read it, execute it once, or add it as a game,
// chosen on three exclusive toolbar buttons. OK hands back 1 (read), 2 (execute) or 3 (add);
// Cancel, Esc and the close button change nothing (the caller takes that as 0).

#include "ui/ValueDialog.h"

class QAction;
class QLabel;
class QToolBar;

namespace documents {

class BatchFileDialog : public ui::ValueDialog<int>
{
    Q_OBJECT

public:
    // `name` the batch file's name; `addOffered` false leaves the Add button disabled; `dropped`
    // whether the file was dropped on the window (else it was opened with the program).
    BatchFileDialog(const QString &name, bool addOffered, bool dropped = false,
                    QWidget *parent = nullptr);

    void retranslate();

Q_SIGNALS:
    void chosen(int value);

protected:
    void showValue(const int &value) override;
    void readValue(int &value) const override;
    void emitChosen(const int &value) override { Q_EMIT chosen(value); }
    void changeEvent(QEvent *event) override;

private:
    QString m_name;
    bool m_dropped;
    QLabel *m_message;
    QToolBar *m_toolbar;
    QAction *m_read;
    QAction *m_execute;
    QAction *m_add;
};

} // namespace documents
