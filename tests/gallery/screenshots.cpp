// Saves a picture of every gallery entry at each font size, with and without the longer texts (and
// of the main window at its reset size and of windows with lists at their largest text size), and
// an index.html that shows them side by side with what the check found.
//
// Usage: screenshots [FOLDER]   (default: screenshots in the working folder)

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>

#include "common/TestDisplay.h"
#include "common/TestFonts.h"
#include "common/TestLocale.h"
#include "common/TestTemporaryRoot.h"
#include "common/WholeRemoval.h"
#include "core/App.h"
#include "gallery/Gallery.h"
#include "ui/EveryWindow.h"

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The factories touch the program's state only; a temporary home keeps even that away from
    // the user's folders. It lies where ui/tst_gallery's does, so that the paths the windows show
    // are as long as there.
    QTemporaryDir home(mvtest::temporaryHomeTemplate());
    if (!home.isValid())
        return 1;
    const auto homeGone = qScopeGuard([&home] { mvtest::removeWhole(home.path()); });
    qputenv("HOME", home.path().toLocal8Bit());
    // Drawn on a screen users have (MV_GALLERY_SCREEN, else a laptop's), as ui/tst_gallery checks.
    gallery::useGalleryScreen(home.path());
    // In the fonts the check sees (MV_TEST_FONTS).
    if (!mvtest::pinFonts(home.path()))
        return 1;
    mvtest::pinLocale();
    mvtest::pinDisplay();
    gallery::useUsersHome();
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (const QString missing = mvtest::pinnedFontMissing(); !missing.isEmpty()) {
        qCritical("%s", qPrintable(missing));
        return 1;
    }
    gallery::giveScreensAPanel();
    // In the palette the check sees (MV_GALLERY_PALETTE).
    gallery::useGalleryPalette();
    // In the direction the check sees (MV_GALLERY_DIRECTION).
    gallery::useGalleryDirection();
    // As the program does.
    ui::installWhatEveryWindowShares();
    // In the style the check sees (MV_TEST_STYLE), under the program's own.
    if (const QString missing = mvtest::styleMissing(); !missing.isEmpty()) {
        qCritical("%s", qPrintable(missing));
        return 1;
    }
    // In the language MV_GALLERY_LANGUAGE names, as ui/tst_gallery checks it.
    if (!gallery::useGalleryLanguage()) {
        qCritical("no catalogue of the program for %s", qgetenv("MV_GALLERY_LANGUAGE").constData());
        return 1;
    }

    const QStringList arguments = QCoreApplication::arguments();
    const QDir folder(arguments.size() > 1 ? arguments.at(1) : QStringLiteral("screenshots"));
    if (!QDir().mkpath(folder.path())) {
        qCritical("cannot create %s", qPrintable(folder.path()));
        return 1;
    }

    QString html;
    QTextStream page(&html);
    page << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Morvalinth windows"
            "</title>\n<style>body{font-family:sans-serif} td{vertical-align:top;padding:8px} "
            "img{border:1px solid #aaa} .fault{color:#b00}</style></head><body>\n"
            "<h1>Morvalinth windows</h1>\n<table>\n<tr><th></th>";
    for (int points : gallery::kFontSizes)
        page << "<th>" << points << " pt</th><th>" << points << " pt, texts 40% longer</th>";
    page << "</tr>\n";

    int faults = 0;
    // A second argument keeps the entries whose names start with it.
    const QString only = arguments.size() > 2 ? arguments.at(2) : QString();
    for (const gallery::Entry &entry : gallery::entries()) {
        if (!entry.name.startsWith(only))
            continue;
        page << "<tr><th>" << entry.name.toHtmlEscaped() << "</th>";
        for (int points : gallery::kFontSizes) {
            for (bool longer : {false, true}) {
                if (longer && !gallery::longTextsDrawn()) {
                    page << "<td></td>";
                    continue;
                }
                resetAppForTesting();
                gallery::LongTextTranslator translator;
                if (longer)
                    QCoreApplication::installTranslator(&translator);
                gallery::setFontSize(points);
                const QString file = QStringLiteral("%1-%2pt%3.png")
                                         .arg(entry.name)
                                         .arg(points)
                                         .arg(longer ? QStringLiteral("-long") : QString());
                std::unique_ptr<QWidget> window = gallery::buildShown(entry);
                if (!window->grab().save(folder.filePath(file))) {
                    qCritical("cannot write %s", qPrintable(folder.filePath(file)));
                    return 1;
                }
                QStringList stages;
                const QStringList problems
                    = gallery::windowProblems(window.get(), [&](const QString &stage) {
                          const QString picture = QString(file).replace(
                              QLatin1String(".png"),
                              QLatin1Char('-') + stage + QLatin1String(".png"));
                          if (window->grab().save(folder.filePath(picture)))
                              stages << picture;
                      });
                window.reset();
                if (longer)
                    QCoreApplication::removeTranslator(&translator);
                faults += int(problems.size());
                page << "<td><img src=\"" << file.toHtmlEscaped() << "\" alt=\""
                     << file.toHtmlEscaped() << "\">";
                for (const QString &picture : stages)
                    page << "<br><img src=\"" << picture.toHtmlEscaped() << "\" alt=\""
                         << picture.toHtmlEscaped() << "\">";
                for (const QString &problem : problems)
                    page << "<div class=\"fault\">" << problem.toHtmlEscaped() << "</div>";
                page << "</td>";
            }
        }
        page << "</tr>\n";
    }
    page << "</table>\n</body></html>\n";
    page.flush();

    QSaveFile index(folder.filePath(QStringLiteral("index.html")));
    if (!index.open(QIODevice::WriteOnly) || index.write(html.toUtf8()) < 0 || !index.commit()) {
        qCritical("cannot write %s", qPrintable(index.fileName()));
        return 1;
    }
    QTextStream(stdout) << "Pictures of " << gallery::entries().size() << " windows in "
                        << QDir(folder).absolutePath() << " (" << faults << " layout faults)\n";
    return 0;
}
