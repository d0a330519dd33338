/*
 * The list is fixed when the program is built, and its names go from the plain surface to OpenGL.
 */
#include "platform/HostVideo.h"

namespace platform {

QStringList sdl1VideoOutputs()
{
#ifdef Q_OS_MACOS
    return {QStringLiteral("surface"), QStringLiteral("overlay"), QStringLiteral("opengl"),
            QStringLiteral("openglnb")};
#else
    return {QStringLiteral("surface"), QStringLiteral("opengl"), QStringLiteral("openglnb")};
#endif
}

} // namespace platform
