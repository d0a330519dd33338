#pragma once

// The fonts a test sees. What a test measures of a text (a caption's width, a list's rows, a
// page's height) depends on the font the desktop gives the program, and a Debian machine gives
// whatever its fontconfig prefers among the fonts installed: DejaVu Sans on a bare one, Noto Sans
// where fonts-noto-core is there (a Plasma desktop brings it). So every test sees the fonts
// scripts/setup installs and no others, through a fontconfig configuration of its own, which the
// processes it starts inherit.
//
// MV_TEST_FONTS chooses the desktop's font: "dejavu" (the default) or "noto", the taller one,
// with which the gallery is checked too.

#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QString>

namespace mvtest {

struct PinnedFonts
{
    // Where fontconfig finds the font files.
    QString folder;
    // The family of the program's text.
    QString family;
};

inline PinnedFonts pinnedFonts()
{
    const QByteArray chosen = qgetenv("MV_TEST_FONTS");
    if (chosen == "noto")
        return {QStringLiteral("/usr/share/fonts/truetype/noto"), QStringLiteral("Noto Sans")};
    return {QStringLiteral("/usr/share/fonts/truetype/dejavu"), QStringLiteral("DejaVu Sans")};
}

// Writes the configuration into `folder`, which must outlive every process of the test, and
// names it to fontconfig; before the application is made. The machine's own rules for drawing
// fonts (conf.d) still hold; its preferences among families come after ours. The DOS texts' font,
// DejaVu Sans Mono, is there whatever the desktop's font.
inline bool pinFonts(const QString &folder)
{
    const PinnedFonts fonts = pinnedFonts();
    QString families;
    // Qt asks for "Sans Serif" where no desktop names a font; fontconfig's rules make it
    // sans-serif only after they put their own preferences first.
    for (const char *generic : {"Sans Serif", "sans-serif"}) {
        families += QStringLiteral("  <alias binding=\"same\"><family>%1</family>"
                                   "<prefer><family>%2</family></prefer></alias>\n")
                        .arg(QLatin1String(generic), fonts.family);
    }
    families += QStringLiteral("  <alias binding=\"same\"><family>monospace</family>"
                               "<prefer><family>DejaVu Sans Mono</family></prefer></alias>\n");
    QString folders = QStringLiteral("  <dir>/usr/share/fonts/truetype/dejavu</dir>\n");
    if (!fonts.folder.endsWith(QLatin1String("/dejavu")))
        folders += QStringLiteral("  <dir>%1</dir>\n").arg(fonts.folder);
    const QString config
        = QStringLiteral("<?xml version=\"1.0\"?>\n"
                         "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                         "<fontconfig>\n%1%2"
                         "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n"
                         "  <cachedir>/var/cache/fontconfig</cachedir>\n"
                         "  <cachedir>%3/fontconfig-cache</cachedir>\n"
                         "</fontconfig>\n")
              .arg(folders, families, folder);
    const QString path = folder + QStringLiteral("/fonts.conf");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(config.toUtf8()) < 0)
        return false;
    file.close();
    qputenv("FONTCONFIG_FILE", path.toLocal8Bit());
    return true;
}

// Why the application's font is not the one pinned (its package is missing, say); empty when it
// is. Once the application is made.
inline QString pinnedFontMissing()
{
    const QString wanted = pinnedFonts().family;
    const QString got = QFontInfo(QFont()).family();
    if (got == wanted)
        return {};
    return QStringLiteral("the tests' font %1 is not installed, %2 stands in for it "
                          "(scripts/setup installs it)")
        .arg(wanted, got);
}

} // namespace mvtest
