/*
 * Builds the translated explanation for a plain DOSBox run that would have no X display.
 */
#include <QCoreApplication>

#include "emulator/RunDisplay.h"

namespace emulator {

QString noXDisplayText()
{
    // Looked up at each call, so the text follows the translators installed at that moment.
    return QCoreApplication::translate(
        "RunDisplay",
        "Plain DOSBox shows its window only on an X display, and this Wayland session has none "
        "(Xwayland is not running: DISPLAY is not set). Without one DOSBox would run where you "
        "cannot see it. Turn Xwayland on for the session, or choose DOSBox Staging or DOSBox-X, "
        "which open their windows on Wayland itself.",
        "NoXDisplayText");
}

} // namespace emulator
