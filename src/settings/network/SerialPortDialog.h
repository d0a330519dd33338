#pragma once

// The options of one serial port of a game, for a null-modem or a direct-serial port, on working
// values: the null-modem page (role, server, port, delays, four flags) or the direct-serial page
// (the host device and the receive delay). OK hands back the port's mode and both pages' values;
// Cancel, Esc and closing change nothing. The game and the port are those given when it opens.

#include <array>
#include <functional>

#include <QHash>

#include "core/EmulatorFacts.h"
#include "settings/network/SerialChoices.h"
#include "startup/ResetQuestionTexts.h"
#include "ui/ValueDialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace ui {
class UpDownArrows;
}

namespace settings {

class SerialPortDialog : public ui::ValueDialog<SerialPortChoice>
{
    Q_OBJECT

public:
    // `lister` names the host's serial devices (platform::hostSerialDevices); it is asked when
    // the devices were not counted at start and on each re-check.
    SerialPortDialog(const GameSlot &stored, qint64 port, const EmulatorFacts &facts,
                     std::function<QStringList()> lister, QWidget *parent = nullptr);

    qint64 port() const { return m_port; }
    // 0 the direct-serial page, 1 the null-modem page.
    int pageShown() const;
    // The Edit menu's reset while the dialog is open, by the page: the devices are counted again,
    // or the null-modem values go back to their defaults (nothing is stored until OK).
    QString resetToken() const;
    QString resetMenuTitle() const;
    void resetPage();
    void recountDevices();
    void resetNullModem();

    void accept() override;
    void retranslate();

Q_SIGNALS:
    void chosen(const settings::SerialPortChoice &value);

protected:
    void showValue(const SerialPortChoice &value) override;
    void readValue(SerialPortChoice &value) const override;
    void emitChosen(const SerialPortChoice &value) override { Q_EMIT chosen(value); }
    void changeEvent(QEvent *event) override;

private:
    void buildDirectSerialPage(QWidget *page);
    void buildNullModemPage(QWidget *page);
    void fillDeviceList(const QString &chosen);
    void updateEnabled();
    void numberEdited(QLineEdit *field, qint64 highest);
    void step(QLineEdit *field, qint64 highest, int step);
    void ask(startup::ResetQuestion question, const std::function<void()> &confirmed);

    qint64 m_port;
    QString m_gameTitle;
    QString m_mode;
    EmulatorFacts m_facts;
    std::function<QStringList()> m_lister;
    QList<SerialDeviceRow> m_rows;

    QLabel *m_heading;
    QStackedWidget *m_pages;
    // Direct serial
    std::array<QLabel *, 2> m_dsTexts {};
    QLabel *m_listHeading = nullptr;
    QListWidget *m_devices = nullptr;
    QCheckBox *m_dsDelayBox = nullptr;
    ui::UpDownArrows *m_dsArrows = nullptr;
    QLineEdit *m_dsDelay = nullptr;
    QPushButton *m_recheck = nullptr;
    // Null modem, members 1 to 7 as the check boxes are numbered (0 unused)
    std::array<QLabel *, 2> m_nmTexts {};
    std::array<QCheckBox *, 8> m_nmBoxes {};
    std::array<QLineEdit *, 5> m_nmFields {};
    std::array<ui::UpDownArrows *, 5> m_nmArrows {};
    std::array<QGroupBox *, 2> m_groups {};
    std::array<QRadioButton *, 2> m_roles {};
    QPushButton *m_nmReset = nullptr;
    // The last text of each number or server field that was taken.
    QHash<const QLineEdit *, QString> m_accepted;
};

} // namespace settings
