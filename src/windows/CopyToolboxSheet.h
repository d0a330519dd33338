#pragma once

// The sheet that copies the Toolbox into the program's data folder, where DOSBox can run its
// programs. The copy runs on a worker thread while a wheel turns; files the user has there are
// never replaced. Closing the sheet looks for the Toolbox copy again.

#include <array>

#include <QDialog>

#include "windows/ToolboxCopy.h"

class QLabel;
class QPushButton;
class QThread;

namespace windows {

class CopyToolboxSheet : public QDialog
{
    Q_OBJECT

public:
    explicit CopyToolboxSheet(QWidget *parent = nullptr);
    ~CopyToolboxSheet() override;

    // Starts the copy (what the Copy button does).
    void startCopy();

    // The sheet as it is while a copy runs (wheel turning, buttons waiting) or when it is ready.
    void showBusy(bool busy);

    void retranslate();
    void done(int result) override;

Q_SIGNALS:
    // The sheet closed and the Toolbox copy was looked for: whether it is there now.
    void toolboxChecked(bool present);

protected:
    void changeEvent(QEvent *event) override;

private:
    void finishCopy();

    QLabel *m_title;
    std::array<QLabel *, 2> m_descriptions {};
    QPushButton *m_copy;
    QPushButton *m_close;
    QWidget *m_wheel;
    QThread *m_worker = nullptr;
    ToolboxCopyResult m_result;
};

// Opens the sheet over `parent` (window-modal, deleted when closed).
CopyToolboxSheet *openCopyToolboxSheet(QWidget *parent);

} // namespace windows
