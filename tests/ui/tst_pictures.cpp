// The program's own pictures: each reads whole, with the pixels of its file, also where it was read
// ahead on a thread, and reading them all (the program's icon among them) loads none of the image
// plugins installed, which the start would otherwise load while it reads the games list.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

#include "common/TestMain.h"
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
};

MV_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
