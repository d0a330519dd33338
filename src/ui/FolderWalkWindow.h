#pragma once

// The window a long walk through a drive's folder shows (mounting/LinkWalk): the folder, how many
// of its entries were read, and a button that stops the walk and with it what waits for it (a
// run's start). It keeps the input of the program's other windows while it is up.

#include <QDialog>

#include <memory>

#include "mounting/LinkWalk.h"

class QLabel;
class QPushButton;
class QTimer;

namespace ui {

class FolderWalkWindow : public QDialog
{
    Q_OBJECT

public:
    FolderWalkWindow(const QString &folder, std::shared_ptr<mounting::WalkProgress> progress,
                     QWidget *parent = nullptr);

    void done(int result) override;

private:
    void showCount();

    std::shared_ptr<mounting::WalkProgress> m_progress;
    QLabel *m_count = nullptr;
    QPushButton *m_stop = nullptr;
};

// Has the walks of the window's thread show this window once they last a moment.
void installFolderWalkWindow();

} // namespace ui
