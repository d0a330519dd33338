/*
 * Each text is looked up anew on every call, so a caller such as
 * FullScreenOfferDialog::retranslate() gets the language in force at that moment. The context
 * "FixesModul", the English source and the last argument together form the key of a translation,
 * so changing one of them in the code alone makes the lookup fall back to English.
 */
#include "startup/FixesTexts.h"

#include <QCoreApplication>

namespace startup {

// One line per text keeps the table readable.
// clang-format off
#ifdef Q_OS_MACOS
QString Fix_Lion_Titletext() { return QCoreApplication::translate("FixesModul", "Mac OS X Lion broke the full-screen ability of some SDL-based applications like DOSBox.", "Fix_Lion_Titletext"); }
#else
QString Fix_Lion_Titletext() { return QCoreApplication::translate("FixesModul", "Full-screen problem", "Fix_Lion_Titletext"); }
#endif
QString Fix_Lion_Text() { return QCoreApplication::translate("FixesModul", "Some technical reasons broke the fullscreen-ability of SDL-based applications like DOSBox, so Morvalinth can remove the fullscreen setting of all your games now. Click 'OK' to confirm this offer, or 'Cancel' to leave the setting as is.", "Fix_Lion_Text"); }
// This is row 0 of the choice menu and the next text is row 1; applyFullScreenOffer() is handed
// the row number, so swapping the two would reverse the answer.
QString Fix_Lion_Remembertext1() { return QCoreApplication::translate("FixesModul", "If fullscreen setting is found again, don't ask me again", "Fix_Lion_Remembertext1"); }
QString Fix_Lion_Remembertext2() { return QCoreApplication::translate("FixesModul", "Remember me again", "Fix_Lion_Remembertext2"); }
QString FullScreenOfferChoiceText() { return QCoreApplication::translate("FixesModul", "When a full-screen setting is found again", "FullScreenOfferChoiceText"); }
QString FixKbdMsgText() { return QCoreApplication::translate("FixesModul", "The setting 'KEYB.EXE' has been removed from Morvalinth. Please check your keyboard settings now.", "FixKbdMsgText"); }
QString RmvimageFromCMsgText() { return QCoreApplication::translate("FixesModul", "Sorry, a Disk Image file has been removed from Drive C:, because Morvalinth no longer supports this setting.", "RmvimageFromCMsgText"); }
// clang-format on

} // namespace startup
