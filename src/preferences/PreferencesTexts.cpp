#include "preferences/PreferencesTexts.h"

#include <QCoreApplication>

namespace preferences {

namespace {
QString translate(const char *englishDefault, const char *name)
{
    return QCoreApplication::translate("PreferencesModul", englishDefault, name);
}
} // namespace

// clang-format off
QString PathToExtDosboxText() { return translate("Path to external DOSBox:", "PathToExtDosboxText"); }
QString ExternalSubText() { return translate("Where the DOSBox application is located.", "ExternalSubText"); }
QString SelDbText() { return translate("Select DOSBox application", "SelDbText"); }
QString PrefsQuitDbNowText() { return translate("Please quit current DOSBox session first in order to select a different DOSBox application.", "PrefsQuitDbNowText"); }
QString PrefsTabPathText() { return translate("Paths", "PrefsTabPathText"); }
QString PrefsTabBaseText() { return translate("Base drive 'C:'", "PrefsTabBaseText"); }
QString BaseimgfldrText() { return translate("Base disk images folder:", "BaseimgfldrText"); }
QString ImgPathSubtext() { return translate("Every time you add a disk image file, the file browser starts here.", "ImgPathSubtext"); }
QString PrefsSelectimagefldrText() { return translate("Select a base images folder", "PrefsSelectimagefldrText"); }
QString DrvcOverlayText() { return translate("Overlay drive:", "DrvcOverlayText"); }
QString DrvcSubtext() { return translate("Where the drive 'C:' folder is located.", "DrvcSubtext"); }
QString SelectDrivecPromptText() { return translate("Select the folder which will be used as drive C: inside the DOSBox…", "SelectDrivecPromptText"); }
QString PathToLongTitle() { return translate("The path is too long.", "PathToLongTitle"); }
QString PathToLongText() { return translate("The path given can't be mounted in DOSBox because it's too long.", "PathToLongText"); }
QString UseLangSubTextPrefs() { return translate("Run DOSBox in localized languages (if DOSBox fails to run, remove it).", "UseLangSubTextPrefs"); }
QString SelLangFileText() { return translate("Select Language File (*.lng):", "SelLangFileText"); }
QString Thisnotalngfile1text() { return translate("This file seems not to be a language file", "Thisnotalngfile1text"); }
QString Thisnotalngfile2text() { return translate("The file name must end with '*.lng' to work properly with DOSBox.", "Thisnotalngfile2text"); }
QString Thisnotalngfile3text() { return translate("Get the right file from the DOSBox homepage, please.", "Thisnotalngfile3text"); }
QString EjectLangFileTitleText() { return translate("Removing the Language file", "EjectLangFileTitleText"); }
QString EjectLangFileDescrText() { return translate("Do you want to remove the Language file from this setting?", "EjectLangFileDescrText"); }
QString QuitDbText() { return translate("When game exits, exit DOSBox as well", "QuitDbText"); }
QString PrefsTerminalLayerText() { return translate("Open Console Window when DOSBox starts", "PrefsTerminalLayerText"); }
QString PrefsTerminalSubtext() { return translate("Replies some DOSBox messages during current session.", "PrefsTerminalSubtext"); }
QString PrefsSecureText() { return translate("Run DOSBox in secure mode", "PrefsSecureText"); }
QString PrefsSecureSubtext1() { return translate("Switches DOSBox to a more secure mode. When activated, the DOSBox internal commands MOUNT, IMGMOUNT and BOOT will not work.", "PrefsSecureSubtext1"); }
QString PrefsSecureSubtext2() { return translate("No administrator password is asked for on this system.", "PrefsSecureSubtext2"); }
QString PrefsMinimizeText() { return translate("When starting DOSBox, minimize Morvalinth window", "PrefsMinimizeText"); }
QString MountToolbToDrive1Text() { return translate("If Morvalinth Toolbox shall be mounted, mount as drive ", "MountToolbToDrive1Text"); }
QString MountToolbToDrive2Text() { return translate("", "MountToolbToDrive2Text"); }
QString PrefsDelay1Text() { return translate("Before activating DOSBox, wait", "PrefsDelay1Text"); }
QString PrefsDelay2Text() { return translate("seconds", "PrefsDelay2Text"); }
#ifdef Q_OS_MACOS
QString PrefsDelaySubtext1() { return translate("If both Morvalinth and DOSBox get the Spinning wait cursor, please force quit DOSBox and increase this amount.", "PrefsDelaySubtext1"); }
#else
QString PrefsDelaySubtext1() { return translate("If Morvalinth and DOSBox stop responding when DOSBox starts, quit DOSBox and increase this amount.", "PrefsDelaySubtext1"); }
#endif
#ifdef Q_OS_MACOS
QString PrefsDelaySubtext2() { return translate("The spinning wait cursor happens due to compiler reasons, if no delay is given.", "PrefsDelaySubtext2"); }
#else
QString PrefsDelaySubtext2() { return translate("", "PrefsDelaySubtext2"); }
#endif
QString PrefsKeybSubtext() { return translate("Every time you add a new game, its keyboard layout will be set to the layout selected here.", "PrefsKeybSubtext"); }
QString PrefsSetAllGmsToKbdText() { return translate("Set all games to this keyboard layout", "PrefsSetAllGmsToKbdText"); }
QString PrefsSetAllGmsQuestionText() { return translate("Set all #Count games to this keyboard layout?", "PrefsSetAllGmsQuestionText"); }
QString PrefsSetAllGmsDetailText() { return translate("The standard profile and the Toolbox programs are set too. Cancel in the preferences window does not undo it.", "PrefsSetAllGmsDetailText"); }
QString PrefsKbdNotListedText() { return translate("The default layout '#Layout' is not offered by this DOSBox version. It is kept until you choose another.", "PrefsKbdNotListedText"); }
QString UseLangText() { return QCoreApplication::translate("Displaytexts", "Include language file", "UseLangText"); }
QString NotAnEmulatorText() { return translate("\"%1\" is no DOSBox emulator this program can run: the emulator was not changed.", "NotAnEmulatorText"); }
QString CheckKbdLayoutTitleText() { return translate("You're running an older version of DOSBox now.", "CheckKbdLayoutTitleText"); }
QString CheckKbdLayoutText() { return translate("To make sure, whether this version of DOSBox also supports the current keyboard layout, please check keyboard layout again, by pressing the button '#TbKeybText'.", "CheckKbdLayoutText"); }
QString BoxerWarnMsgTitle() { return translate("Using Boxer as DOSBox source", "BoxerWarnMsgTitle"); }
QString BoxerWarnMsg1Text() { return translate("This version of Boxer doesn't support external configurations. Please be warned that Boxer 1.0 and newer always use its own settings to run DOS games, but not the settings you've set in Morvalinth. ", "BoxerWarnMsg1Text"); }
QString BoxerWarnMsg2Text() { return translate("To avoid this problem, please use DOSBox itself.", "BoxerWarnMsg2Text"); }
// clang-format on

} // namespace preferences
