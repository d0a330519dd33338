#pragma once

// The display every test draws on, whatever the desktop session's settings: see pinDisplay.

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QtGlobal>

namespace mvtest {

// A desktop session may scale Qt's windows, fix its fonts' resolution or choose its style and
// theme for every program it starts (a HiDPI laptop's QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS,
// a forced QT_FONT_DPI, a QT_STYLE_OVERRIDE): the tests draw at scale 1 and 96 dpi in the style
// and theme Qt gives a program on a machine without a desktop theme, whatever the session says.
// A test drawn at a display scale names it in MV_TEST_SCALE_FACTOR. Set before the application.
inline void pinDisplay()
{
    for (const char *variable :
         {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
          "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_USE_PHYSICAL_DPI",
          "QT_FONT_DPI", "QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME"})
        qunsetenv(variable);
    if (const QByteArray scale = qgetenv("MV_TEST_SCALE_FACTOR"); !scale.isEmpty())
        qputenv("QT_SCALE_FACTOR", scale);
}

// What stands between the test and the display scale it names, once the application is made:
// empty when its screen has it.
inline QString displayScaleMissing()
{
    const QByteArray asked = qgetenv("MV_TEST_SCALE_FACTOR");
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (asked.isEmpty() || !screen || qFuzzyCompare(screen->devicePixelRatio(), asked.toDouble()))
        return {};
    return QStringLiteral("the test asks for a display scale of %1, its screen has %2")
        .arg(QString::fromLatin1(asked))
        .arg(screen->devicePixelRatio());
}

} // namespace mvtest
