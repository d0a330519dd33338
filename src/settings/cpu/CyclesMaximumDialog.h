#pragma once

// Asks before the cycles dialog raises or lowers its slider's maximum by 1,000 cycles. The answer
// is the dialog's result: Accepted to go ahead.

#include <QDialog>

class QLabel;
class QPushButton;

namespace settings {

class CyclesMaximumDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CyclesMaximumDialog(bool raise, QWidget *parent = nullptr);

    void retranslate();

protected:
    void changeEvent(QEvent *event) override;

private:
    bool m_raise;
    QLabel *m_question;
    QLabel *m_description;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

} // namespace settings
