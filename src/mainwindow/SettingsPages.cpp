// The pages of the main window's toolbar and the dialogs each of them asks for. Each page's own
// issue adds its case here.

#include "mainwindow/PageHostWidget.h"

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "mainwindow/drives/FloppyCdDrivePage.h"
#include "platform/SerialDevices.h"
#include "settings/cpu/CpuPage.h"
#include "settings/input/InputDevicesPage.h"
#include "settings/input/MouseSensitivitySheet.h"
#include "settings/network/NetworkPage.h"
#include "settings/network/SerialPortDialog.h"
#include "settings/sound/SoundDevicesPage.h"

namespace mainwindow {

namespace {

// The input-devices page opens the mouse-sensitivity sheet over the window on the game it shows;
// OK stores the three values of that game.
settings::InputDevicesPage *inputDevicesPage(QWidget *window)
{
    auto *page = new settings::InputDevicesPage;
    QObject::connect(page, &settings::InputDevicesPage::mouseSensitivityRequested, page,
                     [page, window](qint64 slot) {
                         if (!hasSlot(slot))
                             return;
                         auto *sheet = new settings::MouseSensitivitySheet(
                             slotAt(slot), core::currentEmulatorFacts(), window);
                         sheet->setAttribute(Qt::WA_DeleteOnClose);
                         QObject::connect(sheet, &settings::MouseSensitivitySheet::chosen, page,
                                          [slot](const settings::MouseSensitivityChoice &value) {
                                              editSlot(slot, [&value](GameSlot &g) {
                                                  settings::storeMouseSensitivity(g, value);
                                              });
                                          });
                         QObject::connect(sheet, &QDialog::finished, page,
                                          [page] { page->setSensitivitySheetOpen(false); });
                         page->setSensitivitySheetOpen(true);
                         sheet->open();
                     });
    return page;
}

// The network page opens the serial-port dialog over the window on the game and port it shows; OK
// stores that port of that game.
settings::NetworkPage *networkPage(QWidget *window)
{
    auto *page = new settings::NetworkPage;
    QObject::connect(page, &settings::NetworkPage::serialOptionsRequested, page,
                     [page, window](qint64 slot, qint64 port) {
                         if (!hasSlot(slot))
                             return;
                         auto *dialog = new settings::SerialPortDialog(
                             slotAt(slot), port, core::currentEmulatorFacts(),
                             &platform::hostSerialDevices, window);
                         dialog->setAttribute(Qt::WA_DeleteOnClose);
                         QObject::connect(dialog, &settings::SerialPortDialog::chosen, page,
                                          [slot, port](const settings::SerialPortChoice &value) {
                                              editSlot(slot, [&](GameSlot &g) {
                                                  settings::storeSerialPort(g, port, value);
                                              });
                                          });
                         dialog->open();
                     });
    return page;
}

} // namespace

ui::GamePage *createShellPage(ShellPage page, QWidget *window)
{
    switch (page) {
    case ShellPage::Floppy:
        return new FloppyCdDrivePage(FloppyCdDrivePage::Kind::Floppy);
    case ShellPage::CdRom:
        return new FloppyCdDrivePage(FloppyCdDrivePage::Kind::CdRom);
    case ShellPage::Cpu:
        return new settings::CpuPage;
    case ShellPage::Sound:
        return new settings::SoundDevicesPage;
    case ShellPage::InputDevices:
        return inputDevicesPage(window);
    case ShellPage::Network:
        return networkPage(window);
    // The game info page is the games list's partner and is put in place with it.
    case ShellPage::GameInfo:
    case ShellPage::HardDisk:
    case ShellPage::Display:
    case ShellPage::Keyboard:
    case ShellPage::Mixer:
    case ShellPage::Midi:
    case ShellPage::Memory:
        break;
    }
    return nullptr;
}

} // namespace mainwindow
