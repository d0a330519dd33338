#pragma once

// The start-up's offer to switch full screen off for every game while an old DOSBox version is in
// use. OK switches it off (and decides by the menu whether the offer comes again); Cancel, Esc and
// closing change nothing.

#include <QDialog>

class QLabel;
class QPushButton;

namespace startup {

class SentenceChoice;

class FullScreenOfferDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FullScreenOfferDialog(QWidget *parent = nullptr);

    void accept() override;
    void retranslate();

protected:
    void changeEvent(QEvent *event) override;

private:
    QLabel *m_text = nullptr;
    SentenceChoice *m_remember = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace startup
