#pragma once

// The display every test draws on, whatever the desktop session's settings: see pinDisplay.

#include <QApplication>
#include <QGuiApplication>
#include <QProxyStyle>
#include <QScreen>
#include <QString>
#include <QtGlobal>

namespace mvtest {

// A desktop session may scale Qt's windows, fix its fonts' resolution or choose its style and
// theme for every program it starts (a HiDPI laptop's QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS,
// a forced QT_FONT_DPI, a QT_STYLE_OVERRIDE): the tests draw at scale 1 and 96 dpi in the style
// and theme Qt gives a program on a machine without a desktop theme, whatever the session says.
// A test drawn at a display scale names it in MV_TEST_SCALE_FACTOR, one drawn in another of Qt's
// styles names it in MV_TEST_STYLE. Set before the application.
inline void pinDisplay()
{
    for (const char *variable :
         {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
          "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_USE_PHYSICAL_DPI",
          "QT_FONT_DPI", "QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME"})
        qunsetenv(variable);
    if (const QByteArray scale = qgetenv("MV_TEST_SCALE_FACTOR"); !scale.isEmpty())
        qputenv("QT_SCALE_FACTOR", scale);
    if (const QByteArray style = qgetenv("MV_TEST_STYLE"); !style.isEmpty())
        qputenv("QT_STYLE_OVERRIDE", style);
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

// What stands between the test and the style MV_TEST_STYLE names, once the application is made:
// empty when the application draws in it, under the program's own style too.
inline QString styleMissing()
{
    const QString asked = qEnvironmentVariable("MV_TEST_STYLE");
    const QStyle *style = QApplication::style();
    if (const auto *proxy = qobject_cast<const QProxyStyle *>(style))
        style = proxy->baseStyle();
    if (asked.isEmpty() || (style && style->name().compare(asked, Qt::CaseInsensitive) == 0))
        return {};
    return QStringLiteral("the test asks for the %1 style, the application draws in %2")
        .arg(asked, style ? style->name() : QStringLiteral("none"));
}

} // namespace mvtest
