// What the drive guard tells of a line it leaves out names the files and links of the game's
// folder as the program shows names: a right-to-left override in a name would turn the rest of
// the sentence around, and the name would pass for another.
#include <functional>

#include <QtTest>

#include "common/TestMain.h"
#include "mounting/GuardTexts.h"

using namespace mounting;

using TextOf = std::function<QString(const QString &name)>;
Q_DECLARE_METATYPE(TextOf)

class TestGuardTexts : public QObject
{
    Q_OBJECT

private slots:
    void namesAsShown_data()
    {
        QTest::addColumn<TextOf>("textOf");
        const QString line = QStringLiteral("imgmount a game.img -t floppy");
        QTest::newRow("link out of the game") << TextOf([line](const QString &name) {
            return linkOutsideGameText(line, QStringLiteral("/g/") + name, QStringLiteral("/etc"));
        });
        QTest::newRow("no image by its name") << TextOf([line](const QString &name) {
            return notAnImageText(line, QStringLiteral("/g/") + name, ImageFault::WrongName, {},
                                  ImageMedium::Floppy);
        });
        QTest::newRow("track of a cue sheet") << TextOf([line](const QString &name) {
            return notAnImageText(line, QStringLiteral("/g/CD.CUE"), ImageFault::BadTrack,
                                  CueTrack {name, {}, TrackFault::WrongName}, ImageMedium::Cd);
        });
        QTest::newRow("chosen image left out") << TextOf([](const QString &name) {
            return chosenImageLeftOutText(QStringLiteral("A:"), QStringLiteral("/g/") + name,
                                          ImageFault::NotPlainFile, {}, ImageMedium::Floppy);
        });
        QTest::newRow("image not chosen") << TextOf([line](const QString &name) {
            return notChosenText(line, QStringLiteral("/g/") + name, ImageMedium::HardDisk, false);
        });
        QTest::newRow("image not chosen, beside a chosen one")
            << TextOf([line](const QString &name) {
                   return notChosenText(line, QStringLiteral("/g/") + name, ImageMedium::Cd, true);
               });
        QTest::newRow("folder missing") << TextOf([](const QString &name) {
            return missingFolderText(QStringLiteral("C:"), QStringLiteral("/g/") + name);
        });
        QTest::newRow("image missing") << TextOf([](const QString &name) {
            return missingImageText(QStringLiteral("C:"), QStringLiteral("/g/") + name);
        });
    }
    void namesAsShown()
    {
        QFETCH(TextOf, textOf);
        const QString text = textOf(QString::fromUtf16(u"disk\u202Egmi.iso"));
        QVERIFY2(text.contains(QString::fromUtf16(u"disk<U+202E>gmi.iso")), qPrintable(text));
        QVERIFY2(!text.contains(QChar(0x202E)), qPrintable(text));
        // A name without such characters is named as it is.
        QVERIFY(textOf(QStringLiteral("DISK.IMG")).contains(QStringLiteral("DISK.IMG")));
    }
};

MV_TEST_MAIN(TestGuardTexts)
#include "tst_guardtexts.moc"
