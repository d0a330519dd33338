#pragma once

// A screen of a size users have, for the offscreen platform, whose own screen is 800x800: Qt's
// offscreen platform reads its screens from a configuration file named in the platform's name.

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QString>

// Qt's interface through which a platform tells the application about its screens. Its header
// is one of Qt's private ones; the function is exported by Qt's library.
class QWindowSystemInterface
{
public:
    static void handleScreenGeometryChange(QScreen *screen, const QRect &geometry,
                                           const QRect &availableGeometry);
};

namespace mvtest {

// Tells the application that `screen` now has `geometry`, of which `available` is left to
// windows, in the platform's device pixels, as a new resolution or panel does; the change has
// reached every window when this returns.
inline void changeScreenGeometry(QScreen *screen, const QRect &geometry, const QRect &available)
{
    QWindowSystemInterface::handleScreenGeometryChange(screen, geometry, available);
    QCoreApplication::processEvents();
}

// A new resolution of `screen` for as long as it lives (changeScreenGeometry); the screen's own
// geometry and work area come back as it goes.
class ScreenGeometryOver
{
public:
    explicit ScreenGeometryOver(QScreen *screen)
        : m_screen(screen)
        , m_usual(screen->geometry())
        , m_usualRoom(screen->availableGeometry())
    {
    }
    ~ScreenGeometryOver() { changeScreenGeometry(m_screen, m_usual, m_usualRoom); }
    ScreenGeometryOver(const ScreenGeometryOver &) = delete;
    ScreenGeometryOver &operator=(const ScreenGeometryOver &) = delete;

    // The screen's own geometry.
    QRect usual() const { return m_usual; }
    // The screen at `geometry`, all of it left to windows.
    void change(const QRect &geometry) { changeScreenGeometry(m_screen, geometry, geometry); }
    // Its own geometry and work area again.
    void restore() { changeScreenGeometry(m_screen, m_usual, m_usualRoom); }

private:
    QScreen *m_screen;
    QRect m_usual;
    QRect m_usualRoom;
};

// Gives the offscreen platform one screen of `size`, through a configuration file written into
// `folder`, which must outlive the application; before the application is made. False, and
// nothing changed, when another platform is asked for or the file cannot be written.
inline bool useOffscreenScreen(QSize size, const QString &folder)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen")
        return false;
    const QString path = folder + QStringLiteral("/offscreen-screen.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QString config = QStringLiteral("{\"screens\": [{\"name\": \"Screen%1x%2\", \"x\": 0, "
                                          "\"y\": 0, \"width\": %1, \"height\": %2, "
                                          "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, "
                                          "\"dpr\": 1}]}\n")
                               .arg(size.width())
                               .arg(size.height());
    if (file.write(config.toUtf8()) < 0)
        return false;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
    return true;
}

// The screen size "WIDTHxHEIGHT" in `text`; `fallback` when it reads otherwise.
inline QSize screenSizeFrom(const QByteArray &text, QSize fallback)
{
    const QList<QByteArray> parts = text.split('x');
    bool wide = false;
    bool high = false;
    const QSize size
        = parts.size() == 2 ? QSize(parts[0].toInt(&wide), parts[1].toInt(&high)) : QSize();
    return wide && high && size.width() > 0 && size.height() > 0 ? size : fallback;
}

} // namespace mvtest
