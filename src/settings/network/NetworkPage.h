#pragma once

// The network page of the current game: the four serial ports, each in one mode chosen from a
// strip of tiles (the serial mouse only where the emulator has one), the modem's listen port, the
// button that opens the serial-port dialog for a null-modem or direct-serial port, and IPX. Shows
// the game as the chosen emulator takes it; a click stores one value.

#include <array>

#include "core/EmulatorFacts.h"
#include "settings/network/SerialChoices.h"
#include "ui/DefaultsTarget.h"
#include "ui/GamePage.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QStackedWidget;

namespace ui {
class SegmentedWidget;
class TileStrip;
class UpDownArrows;
} // namespace ui

namespace settings {

class NetworkPage : public ui::GamePage, public ui::DefaultsTarget
{
    Q_OBJECT

public:
    // The Edit menu's "Set values to default" on this page.
    bool offersDefaults(bool alt) const override;
    QString defaultsItemTitle(bool alt) const override;
    QString defaultsQuestion(bool alt) const override;
    void resetToDefaults(bool alt) override;

    explicit NetworkPage(QWidget *parent = nullptr);

    void showSlot(qint64 slot, const EmulatorFacts &facts) override;
    void retranslate() override;

    // The port edited, 1 to 4; it stays when another game is shown.
    qint64 editedPort() const { return m_port; }
    void choosePort(qint64 port);
    // The Edit menu's reset (after the user confirmed it): a modem port's listen port is cleared, a
    // serial-mouse port the emulator cannot run becomes a dummy one.
    void resetToDefaults();
    // Clears the listen port of the port shown and switches it off.
    void clearListenport();

Q_SIGNALS:
    // The options button asks for the serial-port dialog on the game and port shown.
    void serialOptionsRequested(qint64 slot, qint64 port);

private:
    void buildModeStrip();
    void buildControls();
    void buildPanes();
    void connectControls();
    void refresh();
    void store(const std::function<void(GameSlot &)> &change);
    void pressTile(int tile);
    void listenportEdited(const QString &text);
    void stepListenport(int step);
    void askToClearListenport();

    EmulatorFacts m_facts;
    qint64 m_port = 1;
    QString m_shownMode;
    SerialModeView m_view;
    qint64 m_listenport = 0;
    QString m_acceptedListenText;
    // While the user's own edit of the field is stored, the field keeps the text typed.
    bool m_listenFieldEdited = false;

    ui::SegmentedWidget *m_ports;
    ui::TileStrip *m_strip;
    std::array<QPushButton *, kSerialModes> m_tiles {};
    QScrollBar *m_scroll;
    QLabel *m_title;
    QStackedWidget *m_panes;
    std::array<QLabel *, 4> m_labels {};
    QPushButton *m_editSerial;
    std::array<QCheckBox *, 2> m_boxes {};
    ui::UpDownArrows *m_listenArrows;
    QLineEdit *m_listenField;
    QLabel *m_listenNote;
    QPushButton *m_clearEntry;
};

} // namespace settings
