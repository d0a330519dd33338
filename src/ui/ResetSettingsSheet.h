#pragma once

// The one confirmation sheet that asks before settings are reset, a drive ejected, a folder or the
// emulator removed, a games-list copy deleted, the Tolbrek program replaced or the mount lines
// shown. The asker names its question; the sheet words it and hands back the answer of this one
// opening through answered(). Opening it changes nothing.

#include <functional>

#include <QDialog>

#include "startup/ResetQuestionTexts.h"

class QLabel;
class QPushButton;

namespace ui {

class WrappingCheckBox;

class ResetSettingsSheet : public QDialog
{
    Q_OBJECT

public:
    explicit ResetSettingsSheet(startup::ResetQuestion question,
                                const startup::ResetQuestionInputs &inputs = {},
                                QWidget *parent = nullptr);

    // Opens the question as a sheet over `parent` that deletes itself when it ends, and runs
    // `confirmed` with the answer only when the user confirms and `context` still exists.
    static void ask(startup::ResetQuestion question, const startup::ResetQuestionInputs &inputs,
                    QWidget *parent, const QObject *context,
                    std::function<void(const startup::ResetSheetAnswer &)> confirmed);

    const startup::ResetSheetWording &wording() const { return m_wording; }
    // The answer once a button (or Esc, or closing) ended the sheet.
    const startup::ResetSheetAnswer &answer() const { return m_answer; }

    void done(int result) override;
    void retranslate();

Q_SIGNALS:
    // Emitted once when the sheet ends, whichever way: OK confirms, everything else does not.
    void answered(const startup::ResetSheetAnswer &answer);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    startup::ResetQuestion m_question;
    startup::ResetQuestionInputs m_inputs;
    startup::ResetSheetWording m_wording;
    startup::ResetSheetAnswer m_answer;
    bool m_answered = false;
    QLabel *m_heading = nullptr;
    QLabel *m_description = nullptr;
    WrappingCheckBox *m_box = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace ui
