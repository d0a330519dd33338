#include "settings/memory/MemTexts.h"

#include <QCoreApplication>

namespace settings {

namespace {
QString translate(const char *englishDefault, const char *name)
{
    return QCoreApplication::translate("MemTexts", englishDefault, name);
}
} // namespace

// clang-format off
QString MemAllocatedText() { return translate("Memory size in MB:", "MemAllocatedText"); }
QString MegabyteText() { return translate("MB", "MegabyteText"); }
QString EnableXMSText() { return translate("Enable XMS", "EnableXMSText"); }
QString EnableEMSText() { return translate("Enable EMS", "EnableEMSText"); }
QString MemSubtext() { return translate("As usual with DOS, you have to try out whether to tick the settings below or not:", "MemSubtext"); }
QString MemEmsTrueText() { return translate("True", "MemEmsTrueText"); }
QString MemEmsFalseText() { return translate("False", "MemEmsFalseText"); }
QString LoadfixSubText() { return translate("Set Loadfix, if the game expects a fixed amount of memory.", "LoadfixSubText"); }
QString LoadfixText() { return translate("Loadfix:", "LoadfixText"); }
QString KilobyteTextLong() { return translate("Kilobyte (kB)", "KilobyteTextLong"); }
QString KilobyteTextShort() { return translate("kB", "KilobyteTextShort"); }
QString MemAllocatedTitleText() { return translate("Memory amount allocated to '#GameTitle':", "MemAllocatedTitleText"); }
QString LoadfixTitleText() { return translate("Loadfix value:", "LoadfixTitleText"); }
QString MemExtendedSettingsText() { return translate("Extended Memory settings:", "MemExtendedSettingsText"); }
QString MemEmsSubtext() { return translate("Also known as 'Expanded Memory System'.", "MemEmsSubtext"); }
QString MemXmsSubtext() { return translate("Also known as 'Extended Memory System'.", "MemXmsSubtext"); }
QString MemUmbSubtext() { return translate("Also known as 'Upper Memory Blocks'.", "MemUmbSubtext"); }
QString EnableUMBText() { return translate("Enable UMB", "EnableUMBText"); }
QString MemGigabyteText() { return translate("GB", "MemGigabyteText"); }
QString MemEmsboardText() { return translate("Emsboard", "MemEmsboardText"); }
QString MemEmm386Text() { return translate("Emm386", "MemEmm386Text"); }
QString MemDbxText() { return translate("(DOSBox-X supports up to 512 MB)", "MemDbxText"); }
QString ChooseMemsizeText() { return translate("Choose the Memsize in MB…", "ChooseMemsizeText"); }
// clang-format on

} // namespace settings
