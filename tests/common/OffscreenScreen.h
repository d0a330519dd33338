#pragma once

// A screen of a size users have, for the offscreen platform, whose own screen is 800x800: Qt's
// offscreen platform reads its screens from a configuration file named in the platform's name.

#include <QByteArray>
#include <QFile>
#include <QSize>
#include <QString>

namespace mvtest {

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
