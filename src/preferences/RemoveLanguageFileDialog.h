#pragma once

// The question before the language file leaves the preferences' working copy. It changes nothing
// itself: its answer comes back typed, and the page that asked empties its field on Remove. The
// removal reaches the program settings only through the preferences window's OK.

#include <QDialog>

class QLabel;
class QPushButton;

namespace preferences {

enum class LanguageFileAnswer { Keep, Remove };

class RemoveLanguageFileDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RemoveLanguageFileDialog(QWidget *parent = nullptr);

    // Keep until OK is pressed; Cancel and Esc keep.
    LanguageFileAnswer answer() const { return m_answer; }
    void retranslate();

    void accept() override;
    void reject() override;

Q_SIGNALS:
    // Sent once as the dialog closes, whichever way.
    void answered(preferences::LanguageFileAnswer answer);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    LanguageFileAnswer m_answer = LanguageFileAnswer::Keep;
    QLabel *m_question;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

} // namespace preferences
