/*
 * Asks the keyboard anew at each call, unless a test has set the answer.
 */
#include "platform/ModifierKeys.h"

#include <QGuiApplication>

namespace platform {

namespace {
std::optional<bool> g_override;
}

bool optionKeyHeld()
{
    if (g_override)
        return *g_override;
    // Without a GUI application object there is no keyboard to ask, and the key counts as not
    // held.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
}

void setOptionKeyForTesting(std::optional<bool> held)
{
    g_override = held;
}

} // namespace platform
