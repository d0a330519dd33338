// The pages of the main window's toolbar and the dialogs each of them asks for. Each page's own
// issue adds its case here.

#include "mainwindow/PageHostWidget.h"

#include "mainwindow/drives/FloppyCdDrivePage.h"
#include "settings/cpu/CpuPage.h"
#include "settings/display/DisplayPage.h"
#include "settings/display/FrameskipDialog.h"
#include "settings/sound/SoundDevicesPage.h"
#include "ui/ResetSettingsSheet.h"

namespace mainwindow {

namespace {

// The display page asks once, in its own wording, before its reset; its frame-skip button opens
// the frame-skip dialog on the game shown.
ui::GamePage *createDisplayPage(QWidget *window)
{
    auto *page = new settings::DisplayPage;
    QObject::connect(page, &settings::DisplayPage::resetRequested, page, [page, window](qint64) {
        auto *sheet = new ui::ResetSettingsSheet(startup::ResetQuestion::OtherSettings, {},
                                                 window ? window : page);
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(sheet, &ui::ResetSettingsSheet::answered, page,
                         [page](const startup::ResetSheetAnswer &answer) {
                             if (answer.confirmed)
                                 page->resetToDefaults();
                         });
        sheet->open();
    });
    QObject::connect(page, &settings::DisplayPage::frameskipRequested, page,
                     [page, window](qint64 slot) {
                         settings::openFrameskipDialog(slot, window ? window : page);
                     });
    return page;
}

} // namespace

ui::GamePage *createShellPage(ShellPage page, QWidget *window)
{
    Q_UNUSED(window);
    switch (page) {
    case ShellPage::Floppy:
        return new FloppyCdDrivePage(FloppyCdDrivePage::Kind::Floppy);
    case ShellPage::CdRom:
        return new FloppyCdDrivePage(FloppyCdDrivePage::Kind::CdRom);
    case ShellPage::Cpu:
        return new settings::CpuPage;
    case ShellPage::Sound:
        return new settings::SoundDevicesPage;
    case ShellPage::Display:
        return createDisplayPage(window);
    // The game info page is the games list's partner and is put in place with it.
    case ShellPage::GameInfo:
    case ShellPage::HardDisk:
    case ShellPage::Keyboard:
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
