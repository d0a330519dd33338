#pragma once

// A small sheet with a bold heading, a message and one or two buttons: the running-emulator and
// window-size questions and the Vadi and Boxer notices. Its content comes from the core's table
// (core::smallSheetFor); the pressed button comes back through answered().

#include <QDialog>

#include "core/ProgramMessages.h"

class QLabel;
class QPushButton;

namespace ui {

class SmallMessageSheet : public QDialog
{
    Q_OBJECT

public:
    explicit SmallMessageSheet(const core::SmallSheetContent &content, QWidget *parent = nullptr);

    // The sheet for a token of App.ErrMsgVar; nullptr for a token the table does not know.
    static SmallMessageSheet *forToken(const QString &token, QWidget *parent);

    void done(int result) override;

Q_SIGNALS:
    // Once, when the sheet ends: 1 for the confirming button, 0 for Cancel (also Esc and closing).
    void answered(int pressedIndex);

private:
    core::SmallSheetContent m_content;
    int m_pressed = -1;
    QLabel *m_heading = nullptr;
    QLabel *m_text = nullptr;
    QPushButton *m_confirm = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace ui
