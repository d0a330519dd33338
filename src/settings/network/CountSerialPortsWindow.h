#pragma once

// How many serial devices this computer has, each listed with its position and its name as the
// system reports them now, without the limit of eight the serial-port dialog keeps. It reads and
// stores no setting. "Count" counts again, and a count that finds as many as before says so (the
// field and the list would show nothing new); Cancel, Return and Esc close it.

#include <functional>

#include <QDialog>
#include <QStringList>

#include "ui/LookedAgainLine.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace settings {

class CountSerialPortsWindow : public QDialog
{
    Q_OBJECT

public:
    // `lister` names the host's serial devices (platform::hostSerialDevices).
    explicit CountSerialPortsWindow(std::function<QStringList()> lister, QWidget *parent = nullptr);

    // Counts the devices and lists them again from scratch.
    void countNow();
    // Count pressed: counts again and, when as many are found as before, says when it counted.
    void countAgain();
    void retranslate();
    // The clock Count's line takes its time from (ui::LookedAgainLine).
    void setClockForTesting(std::function<QTime()> clock)
    {
        m_countedAgain->setClockForTesting(std::move(clock));
    }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    std::function<QStringList()> m_lister;
    QLineEdit *m_count;
    QLabel *m_description;
    QTreeWidget *m_list;
    QLabel *m_note;
    ui::LookedAgainLine *m_countedAgain;
    QPushButton *m_countButton;
    QPushButton *m_cancel;
};

} // namespace settings
