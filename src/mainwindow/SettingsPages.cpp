// The pages of the main window's toolbar and the dialogs each of them asks for. Each page's own
// issue adds its case here.

#include "mainwindow/PageHostWidget.h"

#include "mainwindow/drives/FloppyCdDrivePage.h"
#include "settings/cpu/CpuPage.h"
#include "settings/keyboard/CodePageSheet.h"
#include "settings/keyboard/KeyMapperSheet.h"
#include "settings/keyboard/KeyboardOptionsSheet.h"
#include "settings/keyboard/KeyboardPage.h"
#include "settings/sound/SoundDevicesPage.h"

namespace mainwindow {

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
    case ShellPage::Keyboard: {
        auto *keyboard = new settings::KeyboardPage;
        QObject::connect(keyboard, &settings::KeyboardPage::codePageRequested, keyboard,
                         [keyboard, window](qint64 slot) {
                             settings::CodePageSheet::openFor(slot, keyboard->facts(), window);
                         });
        QObject::connect(
            keyboard, &settings::KeyboardPage::keyboardOptionsRequested, keyboard,
            [window](qint64 slot) { settings::KeyboardOptionsSheet::openFor(slot, window); });
        QObject::connect(keyboard, &settings::KeyboardPage::keyMapperRequested, keyboard,
                         [keyboard, window](qint64 slot) {
                             settings::KeyMapperSheet::openFor(slot, keyboard->facts(), window);
                         });
        return keyboard;
    }
    // The game info page is the games list's partner and is put in place with it.
    case ShellPage::GameInfo:
    case ShellPage::HardDisk:
    case ShellPage::Display:
    case ShellPage::InputDevices:
    case ShellPage::Mixer:
    case ShellPage::Midi:
    case ShellPage::Memory:
    case ShellPage::Network:
        break;
    }
    return nullptr;
}

} // namespace mainwindow
