#pragma once

// The window a long version query shows (emulator/VersionQuery): an emulator that is slow to
// answer "-version", or never answers, holds up what asked it (a choice in the preferences, a
// search, a run's start). It names the program and lets the user stop waiting, which ends the
// query as its time limit would. It keeps the input of the program's other windows while it is up.

#include <QDialog>

#include <atomic>
#include <memory>

class QPushButton;

namespace ui {

class VersionQueryWindow : public QDialog
{
    Q_OBJECT

public:
    VersionQueryWindow(const QString &executable, std::shared_ptr<std::atomic<bool>> stop,
                       QWidget *parent = nullptr);

    void done(int result) override;

private:
    std::shared_ptr<std::atomic<bool>> m_stop;
    QPushButton *m_stopButton = nullptr;
};

// Has the version queries of the window's thread show this window once they last a moment.
void installVersionQueryWindow();

} // namespace ui
