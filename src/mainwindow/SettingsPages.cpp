// The pages of the main window's toolbar and the dialogs each of them asks for.

#include "mainwindow/PageHostWidget.h"

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "images/DriveSizeDialog.h"
#include "images/ImageFileSystemDialog.h"
#include "mainwindow/drives/FloppyCdDrivePage.h"
#include "mainwindow/drives/HardDiskDrivePage.h"
#include "platform/SerialDevices.h"
#include "settings/cpu/AdvancedCyclesDialog.h"
#include "settings/cpu/CpuPage.h"
#include "settings/cpu/CpuTypeDialog.h"
#include "settings/cpu/CycleStepsDialog.h"
#include "settings/cpu/CyclesDialog.h"
#include "settings/display/DisplayPage.h"
#include "settings/display/FrameskipDialog.h"
#include "settings/display/RenderOptionsSheet.h"
#include "settings/display/ResolutionDialog.h"
#include "settings/display/ScalerDialog.h"
#include "settings/input/InputDevicesPage.h"
#include "settings/input/MouseSensitivitySheet.h"
#include "settings/keyboard/CodePageSheet.h"
#include "settings/keyboard/KeyMapperSheet.h"
#include "settings/keyboard/KeyboardOptionsSheet.h"
#include "settings/keyboard/KeyboardPage.h"
#include "settings/memory/MemoryPage.h"
#include "settings/memory/MemsizeSheet.h"
#include "settings/network/NetworkPage.h"
#include "settings/network/SerialPortDialog.h"
#include "settings/sound/MidiPage.h"
#include "settings/sound/MixerPage.h"
#include "settings/sound/MixerSettingsDialog.h"
#include "settings/sound/SampleRateDialog.h"
#include "settings/sound/SoundBaseAddressDialog.h"
#include "settings/sound/SoundDevicesPage.h"
#include "settings/sound/SoundIrqDmaDialog.h"
#include "ui/CountCdSheet.h"
#include "ui/ResetSettingsSheet.h"
#include "windows/CopyToolboxSheet.h"

namespace mainwindow {

namespace {

// The sheet edits a copy of the size; OK stores it at the game it opened on, when the user chose
// one.
void openMemsizeSheet(qint64 slot, QWidget *window)
{
    // The number in the request is checked before slotAt reads the game, so a slot that names no
    // game opens nothing.
    if (!hasSlot(slot))
        return;
    // The sheet gets the title, the size and the emulator facts as they are at this moment. Its
    // edits reach the game only through chosen, below.
    auto *sheet
        = new settings::MemsizeSheet(slotAt(slot).GameTitle.toString(), slotAt(slot).Memsize,
                                     core::currentEmulatorFacts(), window);
    // No scope here owns the sheet, since open() returns while it is still on screen. Qt deletes
    // it when it closes, so no pointer to it may be kept past that.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // The handler keeps the slot number and not a reference to the game: the event loop runs on
    // while the sheet is open, so the game is looked up again by editSlot when the choice arrives.
    QObject::connect(sheet, &settings::MemsizeSheet::chosen, sheet,
                     [slot](const settings::MemsizeChoice &choice) {
                         // A choice without an edit skips editSlot altogether, so the stored
                         // Memsize is not even rewritten with the same value.
                         if (choice.edited)
                             editSlot(slot,
                                      [size = choice.size](GameSlot &g) { g.Memsize = size; });
                     });
    // Returns at once, so nothing after this line could read a result; it comes later through the
    // signal.
    sheet->open();
}

// Opens `dialog` over the window; its chosen value is stored by `store` at the game it opened on,
// through the one write path.
template<class Dialog, class Value>
void openOver(Dialog *dialog, qint64 slot, void (*store)(GameSlot &, const Value &))
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Value is deduced from the store function, which must therefore have exactly the shape
    // void(GameSlot &, const Value &). With &storeSteps, for instance, Value is
    // settings::CycleSteps, and the dialog's chosen signal has to deliver something that converts
    // to it.
    QObject::connect(dialog, &Dialog::chosen, dialog, [slot, store](const Value &value) {
        // The inner function holds a reference to value, which is good only while this handler
        // runs. The edit must therefore be carried out within the editSlot call and must not be
        // put off.
        editSlot(slot, [store, &value](GameSlot &g) { store(g, value); });
    });
    dialog->open();
}

// The two halves are stored independently. With typeEdited true and weitekEdited false, CpuType
// takes the new value and CpuWeitekVar keeps the one the game has now, even if that changed while
// the dialog was open.
void storeCpuType(GameSlot &g, const settings::CpuTypeChoice &choice)
{
    if (choice.typeEdited)
        g.CpuType = choice.type;
    if (choice.weitekEdited)
        g.CpuWeitekVar = choice.weitek;
}

// Called inside editSlot by way of openOver, so the check for an edit has to be made here: without
// it, an untouched dialog would write its values over the game's.
void storeCyclesChoice(GameSlot &g, const settings::CyclesChoice &choice)
{
    if (choice.edited)
        settings::storeCycles(g, choice);
}

// Like the other store functions passed to openOver, this one is handed the game as it stands when
// the choice arrives and leaves it alone when nothing was edited.
void storeAdvanced(GameSlot &g, const settings::AdvancedCycles &cycles)
{
    if (cycles.edited)
        settings::storeAdvancedCycles(g, cycles);
}

void storeSteps(GameSlot &g, const settings::CycleSteps &steps)
{
    // One flag covers both steps, so they are written as a pair: with edited set, up 10 and down
    // 20, cycleup becomes 10 and cycledown 20, even where only one of them differs from before.
    if (steps.edited) {
        g.cycleup = steps.up;
        g.cycledown = steps.down;
    }
}

// The CPU page's dialogs, each over the window on the game the page showed.
void connectCpuDialogs(settings::CpuPage *page, QWidget *window)
{
    // The page is the context of these connections, so they end with it. The window is held as a
    // plain pointer and must stay valid for as long as the page can send a request.
    QObject::connect(page, &settings::CpuPage::cpuTypeOptionsRequested, page,
                     [window](qint64 slot) {
                         if (!hasSlot(slot))
                             return;
                         // This reference serves only to build the dialog in the next statement.
                         // What lives on in the handlers is the slot number.
                         const GameSlot &g = slotAt(slot);
                         openOver(new settings::CpuTypeDialog(g.CpuType.toString(), g.CpuWeitekVar,
                                                              core::currentEmulatorFacts(), window),
                                  slot, &storeCpuType);
                     });
    QObject::connect(page, &settings::CpuPage::customCyclesRequested, page, [window](qint64 slot) {
        if (hasSlot(slot))
            openOver(new settings::CyclesDialog(slotAt(slot), window), slot, &storeCyclesChoice);
    });
    // The emulator facts are read at each request and not when the page is made, so a dialog
    // opened after a change of emulator gets the new facts without reconnecting anything.
    QObject::connect(page, &settings::CpuPage::advancedCyclesRequested, page,
                     [window](qint64 slot) {
                         if (hasSlot(slot))
                             openOver(new settings::AdvancedCyclesDialog(
                                          slotAt(slot), core::currentEmulatorFacts(), window),
                                      slot, &storeAdvanced);
                     });
    QObject::connect(page, &settings::CpuPage::cycleStepsRequested, page, [window](qint64 slot) {
        if (hasSlot(slot))
            openOver(
                new settings::CycleStepsDialog(slotAt(slot), core::currentEmulatorFacts(), window),
                slot, &storeSteps);
    });
}

// The input-devices page opens the mouse-sensitivity sheet over the window on the game it shows;
// OK stores the three values of that game.
settings::InputDevicesPage *inputDevicesPage(QWidget *window)
{
    // Made without a parent: the caller has to put it in a place that takes ownership, as the page
    // host does in setPage.
    auto *page = new settings::InputDevicesPage;
    QObject::connect(page, &settings::InputDevicesPage::mouseSensitivityRequested, page,
                     [page, window](qint64 slot) {
                         if (!hasSlot(slot))
                             return;
                         auto *sheet = new settings::MouseSensitivitySheet(
                             slotAt(slot), core::currentEmulatorFacts(), window);
                         sheet->setAttribute(Qt::WA_DeleteOnClose);
                         // Here the page is the context, not the sheet: the choice is stored only
                         // while the page still exists. The slot is the one the sheet was opened
                         // on, whatever game the page has moved to since.
                         QObject::connect(sheet, &settings::MouseSensitivitySheet::chosen, page,
                                          [slot](const settings::MouseSensitivityChoice &value) {
                                              editSlot(slot, [&value](GameSlot &g) {
                                                  settings::storeMouseSensitivity(g, value);
                                              });
                                          });
                         // QDialog sends finished for OK and for Cancel alike, so the page's mark
                         // is taken back however the sheet is ended. Hooking this to chosen
                         // instead would leave the mark set after a cancel.
                         QObject::connect(sheet, &QDialog::finished, page,
                                          [page] { page->setSensitivitySheetOpen(false); });
                         // Set before the sheet opens and cleared by the finished handler above;
                         // the two calls must stay paired.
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
                         // hostSerialDevices is handed over as a function and not called here,
                         // which leaves it to the dialog when to ask for the devices.
                         auto *dialog = new settings::SerialPortDialog(
                             slotAt(slot), port, core::currentEmulatorFacts(),
                             &platform::hostSerialDevices, window);
                         dialog->setAttribute(Qt::WA_DeleteOnClose);
                         // Both slot and port are kept by value from the request, so a choice made
                         // for port 2 goes to port 2 of that game even if the page shows another
                         // port by then.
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

// The drive pages' image buttons: the -size of the drive's image and its file system.
std::function<void(qint64, int)> imageSizeSheet(QWidget *window)
{
    // The returned function outlives this call, so the window pointer is copied into it. The page
    // passes the slot and drive at each click, which lets one function serve several drives.
    return [window](qint64 slot, int drive) {
        images::DriveSizeDialog::openFor(window, slot, drive, images::SizeSet::Image);
    };
}

std::function<void(qint64, int)> imageFileSystemSheet(QWidget *window)
{
    return [window](qint64 slot, int drive) {
        images::ImageFileSystemDialog::openFor(window, slot, drive);
    };
}

// The display page asks once, in its own wording, before its reset; its buttons open the
// frame-skip, scaler, resolution and render dialogs on the game shown.
ui::GamePage *createDisplayPage(QWidget *window)
{
    auto *page = new settings::DisplayPage;
    // The slot in the signal is not used: the reset goes through the page's own resetToDefaults
    // once the question is answered.
    QObject::connect(page, &settings::DisplayPage::resetRequested, page, [page, window](qint64) {
        // Without a window the page itself stands in as the parent, here and for the four dialogs
        // below.
        auto *sheet = new ui::ResetSettingsSheet(startup::ResetQuestion::OtherSettings, {},
                                                 window ? window : page);
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        // An answer that is not confirmed changes nothing. The page as context keeps a late answer
        // from reaching a page that is gone.
        QObject::connect(sheet, &ui::ResetSettingsSheet::answered, page,
                         [page](const startup::ResetSheetAnswer &answer) {
                             if (answer.confirmed)
                                 page->resetToDefaults();
                         });
        sheet->open();
    });
    QObject::connect(page, &settings::DisplayPage::frameskipRequested, page,
                     [page, window](qint64 slot) {
                         settings::FrameskipDialog::openFor(window ? window : page, slot);
                     });
    // Unlike the frame-skip and resolution dialogs, the scaler and render ones also depend on the
    // emulator, so its facts are fetched at the click.
    QObject::connect(page, &settings::DisplayPage::scalerRequested, page,
                     [page, window](qint64 slot) {
                         settings::ScalerDialog::openFor(window ? window : page, slot,
                                                         core::currentEmulatorFacts());
                     });
    QObject::connect(page, &settings::DisplayPage::screenResolutionRequested, page,
                     [page, window](qint64 slot) {
                         settings::ResolutionDialog::openFor(window ? window : page, slot);
                     });
    QObject::connect(page, &settings::DisplayPage::renderRequested, page,
                     [page, window](qint64 slot) {
                         settings::RenderOptionsSheet::openFor(window ? window : page, slot,
                                                               core::currentEmulatorFacts());
                     });
    return page;
}

} // namespace

// Each call makes a new page and wires its requests before returning it. The page has no parent
// yet, so the caller must take ownership, and must expect nullptr for the game info page.
ui::GamePage *createShellPage(ShellPage page, QWidget *window)
{
    // There is no default label, so a compiler that checks switches over enums can point out a
    // page added to ShellPage but not handled here.
    switch (page) {
    case ShellPage::Floppy:
    case ShellPage::CdRom: {
        // One class serves both drive pages; only the kind passed here tells them apart.
        auto *drives
            = new FloppyCdDrivePage(page == ShellPage::Floppy ? FloppyCdDrivePage::Kind::Floppy
                                                              : FloppyCdDrivePage::Kind::CdRom);
        // The third function ignores the slot and drive it is given, because counting the CD
        // drives concerns no single game. The hard disk page below is given only the first two.
        drives->setSheets(
            imageSizeSheet(window), imageFileSystemSheet(window), [window](qint64, int) {
                auto *sheet = new ui::CountCdSheet(ui::CountCdSheet::Task::CountCd, window);
                sheet->setAttribute(Qt::WA_DeleteOnClose);
                sheet->open();
            });
        return drives;
    }
    case ShellPage::HardDisk: {
        auto *disks = new HardDiskDrivePage;
        disks->setSheets(imageSizeSheet(window), imageFileSystemSheet(window));
        return disks;
    }
    case ShellPage::Cpu: {
        auto *cpu = new settings::CpuPage;
        // Wired before the page is handed out, so no request can be sent while nobody listens.
        connectCpuDialogs(cpu, window);
        return cpu;
    }
    case ShellPage::Memory: {
        auto *memory = new settings::MemoryPage;
        QObject::connect(memory, &settings::MemoryPage::memsizeRequested, memory,
                         [window](qint64 slot) { openMemsizeSheet(slot, window); });
        return memory;
    }
    case ShellPage::Sound: {
        auto *sound = new settings::SoundDevicesPage;
        // The signal names only the card, so the slot and facts are read from the page at the
        // click. Holding the plain page pointer is sound because the page is also the sender: once
        // it is deleted, the handler can no longer run.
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
        // The Toolbox copy is offered while the program's own Toolbox folder is there to copy.
        const auto packaged
            = [sound] { sound->setToolboxFilesPackaged(!App.PathToToolbox[0].isEmpty()); };
        // Run once by hand because toolboxChanged tells only of later changes; without this call
        // the page would not learn the present state. An empty first path gives false, any other
        // text gives true.
        packaged();
        // The AppEvents object is shared and not tied to this page, so the page must be the
        // context: the connection then ends with it, and the handler is not called with a deleted
        // page.
        QObject::connect(&AppEvents::instance(), &AppEvents::toolboxChanged, sound, packaged);
        QObject::connect(sound, &settings::SoundDevicesPage::toolboxCopyRequested, window,
                         [window] { windows::openCopyToolboxSheet(window); });
        return sound;
    }
    case ShellPage::Mixer: {
        auto *mixer = new settings::MixerPage;
        QObject::connect(mixer, &settings::MixerPage::mixerSettingsRequested, window,
                         [mixer, window](qint64 slot) {
                             settings::MixerSettingsDialog::openFor(window, slot, mixer->facts());
                         });
        // The rate dialog is shared between kinds of rate; RateType::Mixer picks the one this page
        // edits.
        QObject::connect(mixer, &settings::MixerPage::mixerRateRequested, window,
                         [mixer, window](qint64 slot) {
                             settings::SampleRateDialog::openFor(
                                 window, slot, settings::RateType::Mixer, mixer->facts());
                         });
        return mixer;
    }
    case ShellPage::Midi: {
        auto *midi = new settings::MidiPage;
        // The request carries no slot: the list belongs to the machine, not to a game. It is the
        // same sheet the CD drive page opens, with another task.
        QObject::connect(midi, &settings::MidiPage::midiListRequested, window, [window] {
            auto *sheet = new ui::CountCdSheet(ui::CountCdSheet::Task::ListMidi, window);
            sheet->setAttribute(Qt::WA_DeleteOnClose);
            sheet->open();
        });
        return midi;
    }
    case ShellPage::InputDevices:
        return inputDevicesPage(window);
    case ShellPage::Network:
        return networkPage(window);
    case ShellPage::Display:
        return createDisplayPage(window);
    case ShellPage::Keyboard: {
        auto *keyboard = new settings::KeyboardPage;
        // The facts come from the page and not from core::currentEmulatorFacts(), so the sheet
        // works from the same ones as the page that asked for it.
        QObject::connect(keyboard, &settings::KeyboardPage::codePageRequested, keyboard,
                         [keyboard, window](qint64 slot) {
                             settings::CodePageSheet::openFor(window, slot, keyboard->facts());
                         });
        QObject::connect(
            keyboard, &settings::KeyboardPage::keyboardOptionsRequested, keyboard,
            [window](qint64 slot) { settings::KeyboardOptionsSheet::openFor(window, slot); });
        // A newly found emulator may take other keyboard values: the page shows them afresh.
        QObject::connect(&AppEvents::instance(), &AppEvents::keyboardControlsRefreshRequested,
                         keyboard, [keyboard] {
                             // A page that shows no game is left alone. Otherwise the same slot is
                             // shown again with facts read afresh, since the ones the page holds
                             // may be those of the emulator before.
                             if (hasSlot(keyboard->shownSlot()))
                                 keyboard->showSlot(keyboard->shownSlot(),
                                                    core::currentEmulatorFacts());
                         });
        QObject::connect(keyboard, &settings::KeyboardPage::keyMapperRequested, keyboard,
                         [keyboard, window](qint64 slot) {
                             settings::KeyMapperSheet::openFor(window, slot, keyboard->facts());
                         });
        return keyboard;
    }
    // The game info page is the games list's partner and is put in place with it.
    case ShellPage::GameInfo:
        // Leaves the switch for the nullptr below, which tells the caller that this page has to be
        // set by other means.
        break;
    }
    // Also reached by a value that matches none of the cases.
    return nullptr;
}

} // namespace mainwindow
