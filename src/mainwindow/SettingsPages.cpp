// The pages of the main window's toolbar and the dialogs each of them asks for. Each page's own
// issue adds its case here.

#include "mainwindow/PageHostWidget.h"

#include "mainwindow/drives/FloppyCdDrivePage.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Adaptation.h"
#include "settings/cpu/CpuPage.h"
#include "settings/memory/MemoryPage.h"
#include "settings/memory/MemsizeSheet.h"
#include "settings/sound/SoundDevicesPage.h"

namespace mainwindow {

namespace {

// The sheet edits a copy of the size; OK stores it at the game it opened on, when the user chose
// one.
void openMemsizeSheet(qint64 slot, QWidget *window)
{
    if (!hasSlot(slot))
        return;
    auto *sheet = new settings::MemsizeSheet(slotAt(slot).GameTitle, slotAt(slot).Memsize,
                                             core::currentEmulatorFacts(), window);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(sheet, &settings::MemsizeSheet::chosen, sheet,
                     [slot](const settings::MemsizeChoice &choice) {
                         if (choice.edited)
                             editSlot(slot, [size = choice.size](GameSlot &g) { g.Memsize = size; });
                     });
    sheet->open();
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
    case ShellPage::Memory: {
        auto *memory = new settings::MemoryPage;
        QObject::connect(memory, &settings::MemoryPage::memsizeRequested, memory,
                         [window](qint64 slot) { openMemsizeSheet(slot, window); });
        return memory;
    }
    case ShellPage::Sound:
        return new settings::SoundDevicesPage;
    // The game info page is the games list's partner and is put in place with it.
    case ShellPage::GameInfo:
    case ShellPage::HardDisk:
    case ShellPage::Display:
    case ShellPage::Keyboard:
    case ShellPage::InputDevices:
    case ShellPage::Mixer:
    case ShellPage::Midi:
    case ShellPage::Network:
        break;
    }
    return nullptr;
}

} // namespace mainwindow
