#pragma once

// The window a long delivery of a run's outputs shows (emulator/RunOutputs): a capture put onto
// another disk is copied, and a video takes seconds. It names the places and shows that the work
// goes on; it has no stop, as a copy stopped halfway would only be done again at the next start.
// It keeps the input of the program's other windows while it is up.

#include <QDialog>

namespace ui {

class RunOutputsWindow : public QDialog
{
    Q_OBJECT

public:
    explicit RunOutputsWindow(const QStringList &places, QWidget *parent = nullptr);

protected:
    void reject() override;
};

// Has the deliveries of the window's thread show this window once they last a moment.
void installRunOutputsWindow();

} // namespace ui
