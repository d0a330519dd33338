// The program's own pictures: each reads whole, with the pixels of its file, also where it was read
// ahead on a thread, and reading them all (the program's icon among them) loads none of the image
// plugins installed, which the start would otherwise load while it reads the games list. The
// standard pictures of the windows fill the size each window shows them at, with no icon theme.

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include "common/TestMain.h"
#include "entries/AddGamesWizard.h"
#include "images/DriveSizeDialog.h"
#include "images/FreeSizeDialog.h"
#include "menus/IndicationWindow.h"
#include "preferences/BaseDriveCPage.h"
#include "settings/autoexec/AutoexecEditorDialog.h"
#include "ui/FocusFrameStyle.h"
#include "ui/MessageDialog.h"
#include "ui/MountKindTiles.h"
#include "ui/Pictures.h"
#include "ui/SheetIcon.h"

namespace {

// The image plugins this process has loaded, as its memory map names their files.
QStringList loadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList found;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype at = line.indexOf("/imageformats/");
        const QString plugin = at >= 0 ? QString::fromLocal8Bit(line.mid(at)) : QString();
        if (!plugin.isEmpty() && !found.contains(plugin))
            found << plugin;
    }
    return found;
}

QStringList pictureNames()
{
    QStringList names;
    for (const QString &file :
         QDir(QStringLiteral(":/pictures")).entryList({QStringLiteral("*.png")}))
        names << file.chopped(4);
    return names;
}

// The pictures the program draws itself, by number, at the size they are shown at.
constexpr const char *kDrawnPictures[] = {"favourites filter", "icons filter", "date page"};

std::pair<QIcon, QSize> drawnPicture(int picture)
{
    if (picture < 2)
        return {ui::filterToolFace(picture == 0, QPalette()), QSize(26, 22)};
    settings::AutoexecEditorDialog dialog;
    const auto *date = dialog.findChild<QAction *>(QStringLiteral("AeTbDate"));
    return {date ? date->icon() : QIcon(), QSize(32, 32)};
}

// A window with a standard picture, the picture as the window shows it, and the size it shows
// it at.
struct ShownPicture
{
    std::unique_ptr<QWidget> window;
    QPixmap shown;
    QSize asked;
};

ShownPicture labelPicture(std::unique_ptr<QWidget> window, const char *label, int side)
{
    const auto *canvas = window->findChild<QLabel *>(QLatin1String(label));
    return {std::move(window), canvas ? canvas->pixmap() : QPixmap(), QSize(side, side)};
}

// An action's picture as its tool button shows it, at the button's size and scale.
ShownPicture buttonPicture(std::unique_ptr<QWidget> window, const char *button)
{
    const auto *tool = window->findChild<QToolButton *>(QLatin1String(button));
    if (!tool)
        return {std::move(window), {}, {}};
    const QSize asked = tool->iconSize();
    const QPixmap shown = tool->icon().pixmap(asked, tool->devicePixelRatio());
    return {std::move(window), shown, asked};
}

ShownPicture autoexecPage(const char *button)
{
    return buttonPicture(std::make_unique<settings::AutoexecEditorDialog>(), button);
}

ShownPicture freeSizeWindow(int drive)
{
    return labelPicture(std::make_unique<images::FreeSizeDialog>(
                            drive, 74, QStringLiteral("Commander Keen"), QDir::homePath(),
                            images::FreeSizeValues {true, QStringLiteral("720")}),
                        "Canvas1", 48);
}

ShownPicture driveSizeWindow(int drive)
{
    const images::SizeSet set = images::SizeSet::Image;
    return labelPicture(
        std::make_unique<images::DriveSizeDialog>(
            drive, set, QStringLiteral("Commander Keen"),
            images::resetSizeValues(drive, set, images::DriveSizeValues {true, {}})),
        "Canvas1", 48);
}

ShownPicture wizardPicture(const char *canvas)
{
    return labelPicture(std::make_unique<entries::AddGamesWizard>(-1), canvas, 32);
}

ShownPicture sheetSign(core::MessageSign sign)
{
    auto sheet = std::make_unique<QWidget>();
    ui::createSheetIcon(sheet.get(), sign);
    return labelPicture(std::move(sheet), "Canvas1", 64);
}

// The sign of one of the program's message boxes, as Qt's box shows it at the size its style
// gives message signs.
ShownPicture messageBoxSign(std::unique_ptr<QMessageBox> box)
{
    const int side = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box.get());
    return labelPicture(std::move(box), "qt_msgboxex_icon_label", side);
}

// Every place a window shows a standard picture at a size of its own, by name.
const std::pair<const char *, ShownPicture (*)()> kStandardPictures[] = {
    {"AUTOEXEC editor, lines page", [] { return autoexecPage("AeTbAutoButton"); }},
    {"AUTOEXEC editor, path page", [] { return autoexecPage("AeTbPathButton"); }},
    {"AUTOEXEC editor, DOS version page", [] { return autoexecPage("AeTbDosvButton"); }},
    {"base drive C: page",
     [] {
         return labelPicture(std::make_unique<preferences::BaseDriveCPage>(), "PrefsDbCanvas", 32);
     }},
    {"free size of drive A:", [] { return freeSizeWindow(0); }},
    {"free size of drive C:", [] { return freeSizeWindow(1); }},
    {"size of drive A:", [] { return driveSizeWindow(0); }},
    {"size of drive C:", [] { return driveSizeWindow(1); }},
    {"size of drive D:", [] { return driveSizeWindow(3); }},
    {"add games, floppy folder", [] { return wizardPicture("Canvas10"); }},
    {"add games, floppy image", [] { return wizardPicture("Canvas11"); }},
    {"add games, drive C: folder", [] { return wizardPicture("Canvas20"); }},
    {"add games, program", [] { return wizardPicture("Canvas21"); }},
    {"add games, CD-ROM folder", [] { return wizardPicture("Canvas30"); }},
    {"add games, CD-ROM image", [] { return wizardPicture("Canvas31"); }},
    {"add games, base drive C:", [] { return wizardPicture("Canvas40"); }},
    {"add games, drive C: image", [] { return wizardPicture("Canvas41"); }},
    {"add games, hard disk image", [] { return wizardPicture("Canvas5"); }},
    {"warning sheet", [] { return sheetSign(core::MessageSign::Warning); }},
    {"question sheet", [] { return sheetSign(core::MessageSign::Question); }},
    {"message sheet", [] { return sheetSign(core::MessageSign::Information); }},
    {"warning message box",
     [] { return messageBoxSign(ui::makeMessageBox(nullptr, QStringLiteral("Gone."), {}, true)); }},
    {"message box",
     [] {
         return messageBoxSign(ui::makeMessageBox(nullptr, QStringLiteral("Done."), {}, false));
     }},
    {"question box",
     [] {
         return messageBoxSign(ui::makeQuestionBox(nullptr, QStringLiteral("Go on?"), {},
                                                   {QStringLiteral("Go on")}, 0, -1, false));
     }},
    {"indication window",
     [] { return labelPicture(std::make_unique<menus::IndicationWindow>(), "SignLabel", 32); }},
    {"folder tile",
     [] {
         auto tiles = std::make_unique<ui::MountKindTiles>(
             std::array {QStringLiteral("None"), QStringLiteral("Folder"),
                         QStringLiteral("Images")},
             QStringLiteral("TbFloppy32"), QStringLiteral("imageicon64"));
         return buttonPicture(std::move(tiles), "Folder");
     }},
};

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The desktop's icon theme may give the standard pictures; the ones Qt's own style carries are
    // checked here, as on a desktop without one.
    void initTestCase()
    {
        QIcon::setThemeSearchPaths({});
        QIcon::setFallbackSearchPaths({});
        QIcon::setThemeName(QString());
        // In the program's style, whose standard pictures Qt's own message boxes show.
        ui::useFocusFrameStyle();
    }

    // Read ahead as the program starts, while the first are asked for already; the test below
    // compares every one with its file.
    void readAheadWithoutImagePlugins()
    {
        if (!QFile::exists(QStringLiteral("/proc/self/maps")))
            QSKIP("this system shows no memory map of a process");
        // A drawing a picture does not have (the program's icon has no larger ones) is none:
        // asked for, it tells the user's terminal nothing at every start.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        const QStringList before = loadedImagePlugins();
        const QStringList names = pictureNames();
        {
            const ui::PicturesReadAhead ahead;
            for (const QString &name : names.first(names.size() / 2))
                QVERIFY2(!ui::picture(name, 1.0).isNull(), qPrintable(name));
        }
        for (const QString &name : names.sliced(names.size() / 2))
            QVERIFY2(!ui::picture(name, 1.0).isNull(), qPrintable(name));
        QVERIFY(!ui::programIcon().isNull());
        QCOMPARE(loadedImagePlugins(), before);
    }

    void readWithoutImagePlugins()
    {
        if (!QFile::exists(QStringLiteral("/proc/self/maps")))
            QSKIP("this system shows no memory map of a process");
        const QStringList names = pictureNames();
        QVERIFY(names.size() > 10);
        const QStringList before = loadedImagePlugins();
        for (const QString &name : names)
            QVERIFY2(!ui::picture(name, 1.0).isNull(), qPrintable(name));
        QVERIFY(!ui::programIcon().isNull());
        QCOMPARE(loadedImagePlugins(), before);
    }

    // As the plain way of reading a file reads them. After the test above: that way offers each
    // file to the plugins too.
    void havePixelsOfTheirFiles()
    {
        for (const QString &name : pictureNames()) {
            const QImage file
                = QPixmap(QStringLiteral(":/pictures/") + name + QStringLiteral(".png")).toImage();
            QVERIFY2(!file.isNull(), qPrintable(name));
            const QImage read = ui::picture(name, 1.0).toImage();
            QCOMPARE(read.size(), file.size());
            QCOMPARE(read.format(), file.format());
            QVERIFY2(read == file, qPrintable(name));
        }
    }

    // Each picture comes with its drawing at twice its size, which a scaled screen takes at a
    // pixel ratio of 2 (ui/tst_pictures_scaled): the small one would show enlarged and soft. The
    // program's icon has a drawing for every size instead.
    void ownPicturesTakeTheScreensPixels()
    {
        const bool scaled = qApp->devicePixelRatio() > 1.0;
        int checked = 0;
        for (const QString &name : pictureNames()) {
            if (name.endsWith(QLatin1String("@2x")) || name.startsWith(QLatin1String("mvAppIcon")))
                continue;
            const QImage small(QStringLiteral(":/pictures/") + name + QStringLiteral(".png"));
            const QImage large(QStringLiteral(":/pictures/") + name + QStringLiteral("@2x.png"));
            QVERIFY2(!large.isNull(), qPrintable(name + QStringLiteral(" has no larger drawing")));
            QCOMPARE(large.size(), small.size() * 2);
            const QPixmap &shown = ui::picture(name, qApp->devicePixelRatio());
            QCOMPARE(shown.devicePixelRatio(), scaled ? 2.0 : 1.0);
            QCOMPARE(shown.deviceIndependentSize().toSize(), small.size());
            QVERIFY2(shown.toImage().convertToFormat(QImage::Format_ARGB32)
                         == (scaled ? large : small).convertToFormat(QImage::Format_ARGB32),
                     qPrintable(name));
            ++checked;
        }
        QVERIFY(checked > 50);
    }

    // A picture as an icon at its own size, on whichever screen it is drawn: the small drawing at
    // 100 %, above it the larger one brought down to the screen's pixels, never the small one
    // enlarged; disabled, the picture's own disabled drawing.
    void pictureIconsTakeTheDrawingOfTheirScreen_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("disabled");
        for (const qreal ratio : {1.0, 1.25, 2.0}) {
            QTest::addRow("normal at %g", ratio) << ratio << false;
            QTest::addRow("disabled at %g", ratio) << ratio << true;
        }
    }
    void pictureIconsTakeTheDrawingOfTheirScreen()
    {
        QFETCH(qreal, ratio);
        QFETCH(bool, disabled);
        const QIcon icon
            = ui::pictureIcon(QStringLiteral("sbGb8Pict"), QStringLiteral("sbGb8PictDisabled"));
        const QString name
            = disabled ? QStringLiteral("sbGb8PictDisabled") : QStringLiteral("sbGb8Pict");
        const QPixmap file(QStringLiteral(":/pictures/") + name
                           + (ratio > 1.0 ? QStringLiteral("@2x") : QString())
                           + QStringLiteral(".png"));
        const QSize pixels = (QSizeF(32, 32) * ratio).toSize();
        const QImage expected = (file.size() == pixels ? file
                                                       : file.scaled(pixels, Qt::KeepAspectRatio,
                                                                     Qt::SmoothTransformation))
                                    .toImage()
                                    .convertToFormat(QImage::Format_ARGB32);
        const QPixmap shown
            = icon.pixmap(QSize(32, 32), ratio, disabled ? QIcon::Disabled : QIcon::Normal);
        QCOMPARE(shown.devicePixelRatio(), ratio);
        QVERIFY(shown.toImage().convertToFormat(QImage::Format_ARGB32) == expected);
    }

    // The tile of no device, its picture crossed out, on a screen at 100, 150 or 200 %: beside
    // the cross it is the picture's own drawing for that screen's pixels, not the one for twice
    // the pixels brought down, nor the small one enlarged.
    void crossedPicturesTakeTheDrawingOfTheirScreen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("ratio");
        // The drives' and the sound card's.
        for (const char *name : {"TbFloppy32", "TbCDROM32", "TbHdd864Dark", "sb16pict4"}) {
            for (const qreal ratio : {1.0, 1.5, 2.0})
                QTest::addRow("%s at %g", name, ratio) << QString::fromLatin1(name) << ratio;
        }
    }
    void crossedPicturesTakeTheDrawingOfTheirScreen()
    {
        QFETCH(QString, name);
        QFETCH(qreal, ratio);
        const QSize side(32, 32);
        const QPixmap crossed = ui::crossedPicture(name, side).pixmap(side, ratio);
        QCOMPARE(crossed.devicePixelRatio(), ratio);
        const QImage shown = crossed.toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage own
            = ui::picture(name, ratio).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), own.size());
        // Beside the cross (with room for its smoothed edge), in logical pixels.
        const qreal s = side.width();
        const auto fromCross = [s](QPointF at) {
            const auto fromLine = [at](QPointF from, QPointF to) {
                const QPointF along = to - from;
                const qreal t = std::clamp(QPointF::dotProduct(at - from, along)
                                               / QPointF::dotProduct(along, along),
                                           0.0, 1.0);
                const QPointF off = at - (from + t * along);
                return std::hypot(off.x(), off.y());
            };
            return std::min(fromLine(QPointF(0.15, 0.15) * s, QPointF(0.85, 0.85) * s),
                            fromLine(QPointF(0.85, 0.15) * s, QPointF(0.15, 0.85) * s));
        };
        int drawn = 0;
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (fromCross(QPointF(x + 0.5, y + 0.5) / ratio) < s / 18 + 2)
                    continue;
                drawn += qAlpha(own.pixel(x, y)) > 0;
                differing += shown.pixel(x, y) != own.pixel(x, y);
            }
        }
        QVERIFY(drawn > 0);
        QCOMPARE(differing, 0);
    }

    // On a screen scaled to 125, 150 or 200 %, a picture the program draws is drawn in the
    // screen's own pixels, filling the size it is shown at: one drawn once for 100 % would be
    // enlarged there, and blurred. Disabled, it looks so at every scale.
    void drawnPicturesTakeTheScreensPixels_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<qreal>("ratio");
        for (int picture = 0; picture < int(std::size(kDrawnPictures)); ++picture) {
            for (const qreal ratio : {1.0, 1.25, 1.5, 2.0})
                QTest::addRow("%s at %g", kDrawnPictures[picture], ratio) << picture << ratio;
        }
    }
    void drawnPicturesTakeTheScreensPixels()
    {
        QFETCH(int, picture);
        QFETCH(qreal, ratio);
        const auto [icon, shown] = drawnPicture(picture);
        QVERIFY(!icon.isNull());
        const QSize pixels = (QSizeF(shown) * ratio).toSize();
        // The disabled one looks disabled, drawn so or greyed by the style as any icon is.
        QVERIFY(icon.pixmap(shown, ratio, QIcon::Normal).toImage()
                != icon.pixmap(shown, ratio, QIcon::Disabled).toImage());
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            const QPixmap drawn = icon.pixmap(shown, ratio, mode);
            QCOMPARE(drawn.devicePixelRatio(), ratio);
            // As wide or as high as it is shown, in the screen's pixels; never larger.
            QVERIFY2(drawn.width() <= pixels.width() && drawn.height() <= pixels.height(),
                     qPrintable(QStringLiteral("%1x%2").arg(drawn.width()).arg(drawn.height())));
            QVERIFY2(drawn.width() >= pixels.width() - 1 || drawn.height() >= pixels.height() - 1,
                     qPrintable(QStringLiteral("%1x%2 for %3x%4")
                                    .arg(drawn.width())
                                    .arg(drawn.height())
                                    .arg(pixels.width())
                                    .arg(pixels.height())));
        }
    }

    // Each standard picture of a window is as large as the window shows it, in the screen's
    // pixels: Qt's own style has its computer and drives at 16 px only and its message signs at
    // 32, which stood small beside their neighbours or blurred on a screen scaled to 200 %
    // (ui/tst_pictures_scaled).
    void standardPicturesFillTheirPlace_data()
    {
        QTest::addColumn<int>("place");
        for (int place = 0; place < int(std::size(kStandardPictures)); ++place)
            QTest::addRow("%s", kStandardPictures[place].first) << place;
    }
    void standardPicturesFillTheirPlace()
    {
        QFETCH(int, place);
        const ShownPicture picture = kStandardPictures[place].second();
        QVERIFY(!picture.shown.isNull());
        QVERIFY(!picture.asked.isEmpty());
        const qreal ratio = picture.window->devicePixelRatio();
        QCOMPARE(picture.shown.devicePixelRatio(), ratio);
        QCOMPARE(picture.shown.size(), (QSizeF(picture.asked) * ratio).toSize());
        // Drawn as wide or as high as that, not a small picture amid a larger square.
        const QImage pixels = picture.shown.toImage();
        QRect drawn;
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                if (qAlpha(pixels.pixel(x, y)) > 0)
                    drawn |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY2(drawn.width() >= pixels.width() * 3 / 4
                     || drawn.height() >= pixels.height() * 3 / 4,
                 qPrintable(QStringLiteral("%1x%2 of %3x%4")
                                .arg(drawn.width())
                                .arg(drawn.height())
                                .arg(pixels.width())
                                .arg(pixels.height())));
    }
};

MV_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
