#pragma once

// Texts of the repairs: the full-screen removal offer and the messages that tell the user about a
// setting the program took away.

#include <QString>

namespace startup {

// The full-screen removal offer: window title, explanation and the two rows of its choice menu.
QString Fix_Lion_Titletext();
QString Fix_Lion_Text();
QString Fix_Lion_Remembertext1();
QString Fix_Lion_Remembertext2();
// What the choice menu decides, read by a screen reader: no caption stands by it.
QString FullScreenOfferChoiceText();

// Shown once after games with the former 'KEYB.EXE' keyboard mode were given another mode.
QString FixKbdMsgText();

// Shown once after disk images were taken off drive C:.
QString RmvimageFromCMsgText();

} // namespace startup
