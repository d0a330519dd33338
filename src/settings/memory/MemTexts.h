#pragma once

// Texts of the memory page and the memory-size sheet, with the size units other windows show
// too. Translations are keyed by the module "MemTexts" and the constant's name, as for the
// program's shared texts (core/MorvalinthTexts.h).

#include <QString>

namespace settings {
QString MemAllocatedText();
QString MemSizeWindowTitle();
QString MegabyteText();
QString EnableXMSText();
QString EnableEMSText();
QString MemSubtext();
QString MemEmsTrueText();
QString MemEmsFalseText();
QString LoadfixSubText();
QString LoadfixText();
QString KilobyteTextLong();
QString KilobyteTextShort();
QString MemAllocatedTitleText();
QString LoadfixTitleText();
QString MemExtendedSettingsText();
QString MemEmsSubtext();
QString MemXmsSubtext();
QString MemUmbSubtext();
QString EnableUMBText();
QString MemGigabyteText();
QString MemEmsboardText();
QString MemEmm386Text();
QString MemDbxText();
QString ChooseMemsizeText();
} // namespace settings
