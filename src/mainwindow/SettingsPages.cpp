// The pages of the main window's toolbar and the dialogs each of them asks for. Each page's own
// issue adds its case here.

#include "mainwindow/PageHostWidget.h"

#include "mainwindow/drives/FloppyCdDrivePage.h"
#include "mainwindow/drives/HardDiskDrivePage.h"
#include "settings/cpu/CpuPage.h"
#include "settings/sound/MidiPage.h"
#include "settings/sound/MixerPage.h"
#include "settings/sound/MixerSettingsDialog.h"
#include "settings/sound/SampleRateDialog.h"
#include "settings/sound/SoundBaseAddressDialog.h"
#include "settings/sound/SoundDevicesPage.h"
#include "settings/sound/SoundIrqDmaDialog.h"
#include "ui/CountCdSheet.h"

namespace mainwindow {

ui::GamePage *createShellPage(ShellPage page, QWidget *window)
{
    switch (page) {
    case ShellPage::Floppy:
        return new FloppyCdDrivePage(FloppyCdDrivePage::Kind::Floppy);
    case ShellPage::CdRom:
        return new FloppyCdDrivePage(FloppyCdDrivePage::Kind::CdRom);
    case ShellPage::HardDisk:
        return new HardDiskDrivePage;
    case ShellPage::Cpu:
        return new settings::CpuPage;
    case ShellPage::Sound: {
        auto *sound = new settings::SoundDevicesPage;
        QObject::connect(sound, &settings::SoundDevicesPage::baseAddressRequested, window,
                         [sound, window](settings::SoundCard card) {
                             settings::SoundBaseAddressDialog::openFor(window, sound->shownSlot(),
                                                                       card, sound->facts());
                         });
        QObject::connect(sound, &settings::SoundDevicesPage::irqDmaRequested, window,
                         [sound, window](settings::SoundCard card) {
                             settings::SoundIrqDmaDialog::openFor(window, sound->shownSlot(), card,
                                                                  sound->facts());
                         });
        return sound;
    }
    case ShellPage::Mixer: {
        auto *mixer = new settings::MixerPage;
        QObject::connect(mixer, &settings::MixerPage::mixerSettingsRequested, window,
                         [mixer, window](qint64 slot) {
                             settings::MixerSettingsDialog::openFor(window, slot, mixer->facts());
                         });
        QObject::connect(mixer, &settings::MixerPage::mixerRateRequested, window,
                         [mixer, window](qint64 slot) {
                             settings::SampleRateDialog::openFor(
                                 window, slot, settings::RateType::Mixer, mixer->facts());
                         });
        return mixer;
    }
    case ShellPage::Midi: {
        auto *midi = new settings::MidiPage;
        QObject::connect(midi, &settings::MidiPage::midiListRequested, window, [window] {
            auto *sheet = new ui::CountCdSheet(ui::CountCdSheet::Task::ListMidi, window);
            sheet->setAttribute(Qt::WA_DeleteOnClose);
            sheet->open();
        });
        return midi;
    }
    // The game info page is the games list's partner and is put in place with it.
    case ShellPage::GameInfo:
    case ShellPage::Display:
    case ShellPage::Keyboard:
    case ShellPage::InputDevices:
    case ShellPage::Memory:
    case ShellPage::Network:
        break;
    }
    return nullptr;
}

} // namespace mainwindow
