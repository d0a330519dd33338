// The program's own pictures: each reads whole, with the pixels of its file, also where it was read
// ahead on a thread, and reading them all (the program's icon among them) loads none of the image
// plugins installed, which the start would otherwise load while it reads the games list.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

#include "common/TestMain.h"
#include "settings/autoexec/AutoexecEditorDialog.h"
#include "ui/Pictures.h"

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

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Read ahead as the program starts, while the first are asked for already; the test below
    // compares every one with its file.
    void readAheadWithoutImagePlugins()
    {
        if (!QFile::exists(QStringLiteral("/proc/self/maps")))
            QSKIP("this system shows no memory map of a process");
        const QStringList before = loadedImagePlugins();
        const QStringList names = pictureNames();
        {
            const ui::PicturesReadAhead ahead;
            for (const QString &name : names.first(names.size() / 2))
                QVERIFY2(!ui::picture(name).isNull(), qPrintable(name));
        }
        for (const QString &name : names.sliced(names.size() / 2))
            QVERIFY2(!ui::picture(name).isNull(), qPrintable(name));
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
            QVERIFY2(!ui::picture(name).isNull(), qPrintable(name));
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
            const QImage read = ui::picture(name).toImage();
            QCOMPARE(read.size(), file.size());
            QCOMPARE(read.format(), file.format());
            QVERIFY2(read == file, qPrintable(name));
        }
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
};

MV_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
