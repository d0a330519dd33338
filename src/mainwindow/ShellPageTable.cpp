/*
 * Maps each toolbar page to its item name, caption, picture and identifier, and records in App
 * which page is shown. The lookups are pure functions of the ShellPage value, apart from the
 * appearance flag that shellPagePicture takes. recordShownPage is the writer here: it combines the
 * identifier, the edited game and the table's flag into the App fields the menus read. A new page
 * needs an enumerator, a raised ShellPageCount, a table row at the same position and a case in
 * each switch.
 */
#include "mainwindow/ShellPageTable.h"

#include "core/App.h"
#include "core/MorvalinthTexts.h"
#include "mounting/DriveTexts.h"
#include "settings/sound/SoundTexts.h"

namespace mainwindow {

namespace {

// Rows must stand in enumerator order, because shellPageEntry uses the enum value as the index:
// ShellPage::Cpu is 5, so its row is the sixth. A missing row would still compile and leave an
// entry with a null item at the end.
constexpr std::array<ShellPageEntry, ShellPageCount> kPages = {{
    {ShellPage::GameInfo, "Tb_Gameinfo", false},
    {ShellPage::Floppy, "TbFloppyItem", false},
    {ShellPage::HardDisk, "TbHdd", false},
    {ShellPage::CdRom, "TbCDROM", false},
    {ShellPage::Display, "Tb_Display", true},
    {ShellPage::Cpu, "TbCPU", true},
    {ShellPage::Keyboard, "TbKbd", false},
    {ShellPage::InputDevices, "TbInpDevs", true},
    {ShellPage::Sound, "Tb_Sndmenu", true},
    {ShellPage::Mixer, "TbMixerMenu", true},
    {ShellPage::Midi, "Tb_Midi_Menu", true},
    {ShellPage::Memory, "TbMemMenu", true},
    {ShellPage::Network, "TbNetwork", true},
}};

} // namespace

const std::array<ShellPageEntry, ShellPageCount> &shellPages()
{
    return kPages;
}

const ShellPageEntry &shellPageEntry(ShellPage page)
{
    // The index is not range checked, so `page` must be one of the enumerators.
    return kPages[static_cast<std::size_t>(page)];
}

QString shellPageCaption(ShellPage page)
{
    switch (page) {
    case ShellPage::GameInfo:
        return core::TabPnlGameinfoText();
    case ShellPage::Floppy:
        return mounting::TypeFloppyTextShort();
    case ShellPage::HardDisk:
        return core::TabPnlDrivesText();
    case ShellPage::CdRom:
        return mounting::TypeCdromTextShort();
    case ShellPage::Display:
        return core::TabPnlDisplayText();
    case ShellPage::Cpu:
        return core::TabPnlCpuText();
    case ShellPage::Keyboard:
        return core::TbKeybText();
    case ShellPage::InputDevices:
        return core::TabPnlinpDevText();
    case ShellPage::Sound:
        return core::TabPnlSndText();
    case ShellPage::Mixer:
        return core::TabPnlMixerText();
    case ShellPage::Midi:
        return core::TabPnlMIDIText();
    case ShellPage::Memory:
        return core::TabPnlMemText();
    case ShellPage::Network:
        return core::TabPnlNetworkText();
    }
    // Reached only by a value that is no enumerator. Having no default label lets the compiler
    // warn when a new page lacks its case.
    return {};
}

QString shellPagePicture(ShellPage page, bool darkAppearance)
{
    switch (page) {
    case ShellPage::GameInfo:
        return QStringLiteral("tb_Main_Info7");
    case ShellPage::Floppy:
        return QStringLiteral("TbFloppy32");
    case ShellPage::HardDisk:
        return QStringLiteral("TbHdd864Dark");
    case ShellPage::CdRom:
        return QStringLiteral("TbCDROM32");
    case ShellPage::Display:
        return QStringLiteral("tbMainGraphics8");
    case ShellPage::Cpu:
        return QStringLiteral("tbMainCpu8");
    case ShellPage::Keyboard:
        return QStringLiteral("TbMainKbd");
    case ShellPage::InputDevices:
        return QStringLiteral("TbMainInpDev8");
    case ShellPage::Sound:
        return QStringLiteral("tb_main_Snd8");
    case ShellPage::Mixer:
        return darkAppearance ? QStringLiteral("TbMixerDark") : QStringLiteral("TbMixerBright");
    case ShellPage::Midi:
        return QStringLiteral("tb_midi4");
    case ShellPage::Memory:
        return QStringLiteral("tbMainMem8");
    case ShellPage::Network:
        // The suffixes run opposite to the mixer's: a dark appearance takes the picture named
        // Bright here, but the one named Dark there.
        return darkAppearance ? QStringLiteral("tbMainNetw8Bright")
                              : QStringLiteral("tbMainNetw8Dark");
    }
    return {};
}

// isPage and driveSizeMenuItems compare App.CurrentToolbarStr with these words, so they must stay
// in step with what recordShownPage stores. They are separate from the item names in the table:
// the sound page is "Snd" here and "Tb_Sndmenu" there.
QString shellPageIdentifier(ShellPage page)
{
    switch (page) {
    case ShellPage::GameInfo:
        return QStringLiteral("Gameinfo");
    case ShellPage::Floppy:
        return QStringLiteral("DrvFloppy");
    case ShellPage::HardDisk:
        return QStringLiteral("DrvHdd");
    case ShellPage::CdRom:
        return QStringLiteral("DrvCDROM");
    case ShellPage::Display:
        return QStringLiteral("Display");
    case ShellPage::Cpu:
        return QStringLiteral("CPU");
    case ShellPage::Keyboard:
        return QStringLiteral("TbKbd");
    case ShellPage::InputDevices:
        return QStringLiteral("TbInpDevs");
    case ShellPage::Sound:
        return QStringLiteral("Snd");
    case ShellPage::Mixer:
        return QStringLiteral("Mixer");
    case ShellPage::Midi:
        return QStringLiteral("MIDI");
    case ShellPage::Memory:
        return QStringLiteral("Memory");
    case ShellPage::Network:
        return QStringLiteral("Network");
    }
    return {};
}

QString identifierAfterShowing(ShellPage page)
{
    // Once the mixer page is recorded, comparing the stored word with
    // shellPageIdentifier(ShellPage::Mixer) no longer matches; for the other pages both functions
    // agree.
    return page == ShellPage::Mixer ? QStringLiteral("MixerMainWndw") : shellPageIdentifier(page);
}

void recordShownPage(ShellPage page)
{
    App.csg = App.CurrentSelGame;
    App.CurrentToolbarStr = identifierAfterShowing(page);
    App.EditSetDefStrText = page == ShellPage::Mixer ? settings::ResetLdnessAmntMenuText()
                                                     : core::SetValuesToDefaultText();
    // The text above is set even where this flag is false, as on the drive pages.
    App.EditSetDefShowVar = shellPageEntry(page).offersSetToDefault;
}

} // namespace mainwindow
