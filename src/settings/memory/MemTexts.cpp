/*
 * Supplies the wording of the memory page and its size sheet, translated anew at each call under
 * the one context "MemTexts". QCoreApplication::translate() gives back the English text when no
 * translation is loaded for it. Editing an English text here therefore also cuts it off from its
 * existing translations.
 */
#include "settings/memory/MemTexts.h"

#include <QCoreApplication>

namespace settings {

// clang-format off
QString MemAllocatedText() { return QCoreApplication::translate("MemTexts", "Memory size in MB:", "MemAllocatedText"); }
QString MemSizeWindowTitle() { return QCoreApplication::translate("MemTexts", "Memory size", "MemSizeWindowTitle"); }
// memsizeText() puts this after the number and a space, so it holds the bare unit.
QString MegabyteText() { return QCoreApplication::translate("MemTexts", "MB", "MegabyteText"); }
QString EnableXMSText() { return QCoreApplication::translate("MemTexts", "Enable XMS", "EnableXMSText"); }
QString EnableEMSText() { return QCoreApplication::translate("MemTexts", "Enable EMS", "EnableEMSText"); }
QString MemSubtext() { return QCoreApplication::translate("MemTexts", "As usual with DOS, you have to try out whether to tick the settings below or not:", "MemSubtext"); }
// Shown in the EMS popup only. The word stored in the game comes from emsWordOfRow(), so
// translating this leaves the configuration unchanged.
QString MemEmsTrueText() { return QCoreApplication::translate("MemTexts", "True", "MemEmsTrueText"); }
QString MemEmsFalseText() { return QCoreApplication::translate("MemTexts", "False", "MemEmsFalseText"); }
QString LoadfixSubText() { return QCoreApplication::translate("MemTexts", "Set Loadfix, if the game expects a fixed amount of memory.", "LoadfixSubText"); }
QString LoadfixText() { return QCoreApplication::translate("MemTexts", "Loadfix:", "LoadfixText"); }
QString KilobyteTextLong() { return QCoreApplication::translate("MemTexts", "Kilobyte (kB)", "KilobyteTextLong"); }
QString KilobyteTextShort() { return QCoreApplication::translate("MemTexts", "kB", "KilobyteTextShort"); }
// MemoryPage::refresh() replaces "#GameTitle" with the game's title; a translation may move the
// mark but not alter it.
QString MemAllocatedTitleText() { return QCoreApplication::translate("MemTexts", "Memory amount allocated to '#GameTitle':", "MemAllocatedTitleText"); }
QString LoadfixTitleText() { return QCoreApplication::translate("MemTexts", "Loadfix value:", "LoadfixTitleText"); }
QString MemExtendedSettingsText() { return QCoreApplication::translate("MemTexts", "Extended Memory settings:", "MemExtendedSettingsText"); }
QString MemEmsSubtext() { return QCoreApplication::translate("MemTexts", "Also known as 'Expanded Memory System'.", "MemEmsSubtext"); }
QString MemXmsSubtext() { return QCoreApplication::translate("MemTexts", "Also known as 'Extended Memory System'.", "MemXmsSubtext"); }
QString MemUmbSubtext() { return QCoreApplication::translate("MemTexts", "Also known as 'Upper Memory Blocks'.", "MemUmbSubtext"); }
QString EnableUMBText() { return QCoreApplication::translate("MemTexts", "Enable UMB", "EnableUMBText"); }
QString MemGigabyteText() { return QCoreApplication::translate("MemTexts", "GB", "MemGigabyteText"); }
QString MemEmsboardText() { return QCoreApplication::translate("MemTexts", "Emsboard", "MemEmsboardText"); }
QString MemEmm386Text() { return QCoreApplication::translate("MemTexts", "Emm386", "MemEmm386Text"); }
// memsizeNote() picks this only where the emulator's largest size is above 63 MB.
QString MemDbxText() { return QCoreApplication::translate("MemTexts", "(DOSBox-X supports up to 512 MB)", "MemDbxText"); }
// Caption of the button that takes the slider row's place while the Option key is held.
QString ChooseMemsizeText() { return QCoreApplication::translate("MemTexts", "Choose the Memsize in MB…", "ChooseMemsizeText"); }
// clang-format on

} // namespace settings
