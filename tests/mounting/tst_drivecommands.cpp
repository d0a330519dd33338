// The drive routines of the drive pages: mount point, adding an image and a drive's image list.

#include <QtTest>

#include "common/RecordingSink.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/GameSlot.h"
#include "mounting/DriveCommands.h"
#include "mounting/DriveFolderChoice.h"
#include "mounting/MountState.h"

using namespace mounting;
using mounting::MountState;

namespace {

// A file of `size` bytes; from 512 bytes on its first sector ends with a boot sector's mark, so
// that it is a disk image by its bytes too.
bool makeFile(const QString &path, qint64 size)
{
    // Nothing closes the file by hand: the QFile goes out of scope on each return, which flushes
    // and closes it, so the caller finds the finished file on disk.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // Below 512 bytes there is no whole first sector to mark. notes.pages, with its 10 bytes,
    // therefore holds no mark and gets its length from resize() alone.
    if (size >= 512) {
        QByteArray first(512, '\0');
        first[510] = char(0x55);
        first[511] = char(0xAA);
        if (f.write(first) != first.size())
            return false;
    }
    // Growing the file after the write keeps the marked sector at its start. floppy.img gets 512
    // written bytes and is then stretched to 1474560.
    return f.resize(size);
}

} // namespace

// The tests share one folder tree below m_root, which is removed with the object. initTestCase()
// fills it once. QtTest calls init() before each test function and again before each data row.
class TestDriveCommands : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    // Stands in for the user's home, which the routines write as "~". It is handed to them as an
    // argument, so expected paths can be built from it.
    QString m_home;

private Q_SLOTS:
    void initTestCase()
    {
        m_home = m_root.filePath(QStringLiteral("home/anna"));
        QVERIFY(QDir().mkpath(m_home + QStringLiteral("/DOS/GAMES/MYGAME")));
        QVERIFY(QDir().mkpath(m_home + QStringLiteral("/Old Games/MYGAME")));
        QVERIFY(QDir().mkpath(m_home + QStringLiteral("/Images")));
        // 1474560 bytes are 2880 sectors of 512. The next size, 2949121, is one byte more than
        // twice that (2949120). The rows of addImage_data() rely on the first being too small for
        // a hard disk and the second too big for a floppy.
        QVERIFY(makeFile(m_home + QStringLiteral("/Images/floppy.img"), 1474560));
        QVERIFY(makeFile(m_home + QStringLiteral("/Images/big.IMG"), 2949121));
        QVERIFY(makeFile(m_home + QStringLiteral("/Images/cd.iso"), 4096));
        QVERIFY(makeFile(m_home + QStringLiteral("/Images/notes.pages"), 10));
        {
            // The text has 11 bytes, so 300000 copies make 3300000, more than big.IMG, which drive
            // 2 takes. Size is thus not what makes this file too small there; bytes 510 and 511
            // are a space and an "A" instead of the mark. The inner block closes the file, so its
            // data is written out before a test reads it.
            QFile letter(m_home + QStringLiteral("/Images/letter.img"));
            QVERIFY(letter.open(QIODevice::WriteOnly)
                    && letter.write(QByteArray("Dear Anna, ").repeated(300000)) == 3300000);
        }
    }

    void init() { resetAppForTesting(); }

    void mountPoint_data()
    {
        // The level says how many folder names move from the end of the first mount point into the
        // second. The names run from the innermost folder outwards: level 1 fills "MYGAME" and
        // "GAMES" and empties the other two.
        QTest::addColumn<qint64>("level");
        QTest::addColumn<QString>("mntpnt1");
        QTest::addColumn<QString>("mntpnt2");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("0") << qint64(0) << "~/DOS/GAMES/MYGAME"
                           << "" << QStringList {"MYGAME", "", "", ""};
        QTest::newRow("1") << qint64(1) << "~/DOS/GAMES"
                           << "MYGAME" << QStringList {"MYGAME", "GAMES", "", ""};
        // The second part ends with a slash at this level, but not at level 1.
        QTest::newRow("2") << qint64(2) << "~/DOS"
                           << "GAMES/MYGAME/" << QStringList {"MYGAME", "GAMES", "DOS", ""};
        // The folder has three names below "~", so moving three would leave no folder there. The
        // values set beforehand are expected to stay.
        QTest::newRow("3 leaves the values") << qint64(3) << "w1"
                                             << "w2" << QStringList {"w", "w", "w", "w"};
    }

    void mountPoint()
    {
        QFETCH(qint64, level);
        QFETCH(QString, mntpnt1);
        QFETCH(QString, mntpnt2);
        QFETCH(QStringList, names);
        DrivePageValues values;
        // The "w" values tell a cleared field from an untouched one: level 0 must empty the second
        // mount point, level 3 must not touch it.
        values.PrefsMntpnt1 = QStringLiteral("w1");
        values.PrefsMntpnt2 = QStringLiteral("w2");
        values.PrefsMntpath = {"w", "w", "w", "w"};
        values.PrefsMntNmbr = level;
        GameSlot entry;
        entry.PathToGameFldr = QStringLiteral("~/DOS/GAMES/MYGAME");
        entry.Mntnumber = level;
        entry.Mntpnt1 = QStringLiteral("w1");
        entry.Mntpnt2 = QStringLiteral("w2");
        entry.Mntpath = toSlotTexts(values.PrefsMntpath);
        // The result belongs in the page's values. The copy shows at the end that the slot was
        // left as it was.
        const GameSlot before = entry;
        pageMountPoint(values, entry, m_home);
        QCOMPARE(values.PrefsMntpnt1, mntpnt1);
        QCOMPARE(values.PrefsMntpnt2, mntpnt2);
        QCOMPARE(QStringList(values.PrefsMntpath.begin(), values.PrefsMntpath.end()), names);
        QVERIFY(entry == before);
    }

    void addImage_data()
    {
        // Drive 0 is tested as a floppy, 1 and 2 as hard disks, 3 and 4 as CD drives. A refused
        // file brings one message, a cancelled dialog none.
        QTest::addColumn<int>("drive");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("messages");
        QTest::newRow("floppy image") << 0 << "floppy.img" << true << 0;
        QTest::newRow("too big for a floppy") << 0 << "big.IMG" << false << 1;
        QTest::newRow("too small for a hard disk") << 1 << "floppy.img" << false << 1;
        QTest::newRow("hard disk image") << 2 << "big.IMG" << true << 0;
        QTest::newRow("a letter named as a hard disk") << 2 << "letter.img" << false << 1;
        QTest::newRow("CD image") << 4 << "cd.iso" << true << 0;
        QTest::newRow("document") << 3 << "notes.pages" << false << 1;
        // With an empty name, filePath() yields the Images folder itself, so the choice is a
        // folder that exists.
        QTest::newRow("folder") << 0 << "" << false << 1;
        QTest::newRow("cancelled") << 0 << "<none>" << false << 0;
    }

    void addImage()
    {
        QFETCH(int, drive);
        QFETCH(QString, file);
        QFETCH(bool, taken);
        QFETCH(int, messages);
        // The sink is not passed to any routine, so it has to exist before the image is taken for
        // its messages to be counted.
        mvtest::RecordingSink sink;
        const QString chosen = file == QLatin1String("<none>")
            ? QString()
            : QDir(m_home + QStringLiteral("/Images")).filePath(file);
        DrivePageValues values;
        MountState state;
        // No path was chosen before, so the dialog starts in the folder given as the fourth
        // argument, with "~" replaced by m_home.
        const OpenFileRequest asked
            = diskImageRequest(values, drive, false, QStringLiteral("~/Images"), m_home);
        QCOMPARE(asked.startFolder, m_home + QStringLiteral("/Images"));
        QCOMPARE(asked.nameFilters.size(), 1);
        QCOMPARE(takeChosenDiskImage(values, state, drive, chosen, 0, m_home), taken);
        QCOMPARE(sink.messages.size(), messages);
        const auto d = static_cast<std::size_t>(drive);
        if (taken) {
            // The folder is stored with "~" and a closing slash, the file name apart from it:
            // "~/Images/" and "floppy.img" together give the image.
            QCOMPARE(values.PrefsMntPathname[d], QStringLiteral("~/Images/"));
            // value(0) returns an empty string if nothing was stored, so a missing name fails the
            // comparison instead of stopping the run.
            QCOMPARE(state.PrefsMntFilename.value(0), file);
            QCOMPARE(values.PrefsImgMntType,
                     drive >= 3 ? QStringLiteral("cdr") : QStringLiteral("file"));
            QCOMPARE(state.PrefsImgMntCount, qint64(1));
            // This path stays absolute and keeps its file name, since the next request derives its
            // start folder from it.
            QCOMPARE(values.LastSelectedPath, chosen);
        } else {
            QCOMPARE(values.PrefsMntPathname[d], QString());
            QCOMPARE(state.PrefsImgMntCount, qint64(0));
        }
    }

    void addImageStartsWhereTheLastEnded()
    {
        const QString chosen = m_home + QStringLiteral("/Images/cd.iso");
        DrivePageValues values;
        // The last path wins over "~/Images". No x.iso exists; its folder is what counts.
        values.LastSelectedPath = m_home + QStringLiteral("/DOS/x.iso");
        MountState state;
        const OpenFileRequest asked
            = diskImageRequest(values, 3, true, QStringLiteral("~/Images"), m_home);
        QCOMPARE(asked.startFolder, m_home + QStringLiteral("/DOS"));
        QVERIFY(asked.nameFilters.isEmpty());
        QVERIFY(takeChosenDiskImage(values, state, 3, chosen, 0, m_home));
        // The next choice starts in the folder of the image just taken.
        QCOMPARE(diskImageRequest(values, 3, true, QString(), m_home).startFolder,
                 m_home + QStringLiteral("/Images"));
        // A path too long for the drive is refused.
        mvtest::RecordingSink sink;
        // The limit of 10 refuses the path that was just taken with 0. The sink was made after
        // that first call, so it counts this refusal alone.
        QVERIFY(!takeChosenDiskImage(values, state, 3, chosen, 10, m_home));
        QCOMPARE(sink.messages.size(), 1);
    }

    // The folder the user chose: a folder gone since the dialog offered it is not worth a message,
    // a folder DOSBox cannot mount is refused with one.
    void chosenFolder_data()
    {
        // The chosen path is relative to m_home. An empty stored path means the choice must not be
        // taken.
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("messages");
        QTest::newRow("taken") << "DOS/GAMES/MYGAME"
                               << "~/DOS/GAMES/MYGAME" << 0;
        QTest::newRow("cancelled") << "<none>"
                                   << "" << 0;
        QTest::newRow("gone meanwhile") << "DOS/GONE"
                                        << "" << 0;
        QTest::newRow("document package") << "Letter.pages"
                                          << "" << 1;
        // Every run refuses to mount a path holding a break, the Unicode separators among them.
        QTest::newRow("line break") << "say\nhi"
                                    << "" << 1;
        QTest::newRow("line separator") << QStringLiteral("say\u2028hi") << "" << 1;
        QTest::newRow("paragraph separator") << QStringLiteral("say\u2029hi") << "" << 1;
    }
    void chosenFolder()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, stored);
        QFETCH(int, messages);
        // The refused folders must really exist. Otherwise they would pass for folders gone
        // meanwhile, which bring no message, and the expected count of 1 would fail.
        QVERIFY(QDir().mkpath(m_home + QStringLiteral("/Letter.pages")));
        QVERIFY(QDir().mkpath(m_home + QStringLiteral("/say \"hi\"")));
        for (const char16_t breaks : {u'\n', char16_t(0x2028), char16_t(0x2029)})
            QVERIFY(QDir().mkpath(m_home + QStringLiteral("/say") + QChar(breaks) + "hi"));
        mvtest::RecordingSink sink;
        const QString path
            = chosen == QLatin1String("<none>") ? QString() : m_home + QLatin1Char('/') + chosen;
        const FolderChoice choice = takeChosenDriveFolder(path, m_home);
        QCOMPARE(choice.taken, !stored.isEmpty());
        QCOMPARE(choice.storedPath, stored);
        QCOMPARE(sink.messages.size(), messages);
    }

    void imageList()
    {
        DrivePageValues values;
        values.PrefsMntPathname[0] = QStringLiteral("~/Images/");
        GameSlot entry;
        QList<ImageRow> rows;
        // Row 1 is unticked, which leaves seven ticked images for six places: d0 and d2 to d6 are
        // stored, d7 is dropped, and the count is 6.
        for (int i = 0; i < 8; ++i)
            rows << ImageRow {i != 1, QStringLiteral("d%1.img").arg(i)};
        storeTickedImages(values, entry, 0, rows);
        QCOMPARE(entry.ImgMntPathname[0], QStringLiteral("~/Images/"));
        QCOMPARE(entry.DrivesMntType[0], qint64(2));
        QCOMPARE(entry.ImgMntType[0], QStringLiteral("file"));
        QCOMPARE(QStringList(entry.ImgMntFloppy.begin(), entry.ImgMntFloppy.end()),
                 (QStringList {"d0.img", "d2.img", "d3.img", "d4.img", "d5.img", "d6.img"}));
        QCOMPARE(entry.ImgMntCount[0], qint64(6));

        // Drive 4 is the second CD drive, hence index 1. The new list replaces the old one, and
        // b.iso moves up to the first place because a.iso is not ticked.
        entry.ImgMntCD[1] = {"old.iso", "", "", "", "", ""};
        storeTickedImages(values, entry, 4, {ImageRow {false, "a.iso"}, ImageRow {true, "b.iso"}});
        QCOMPARE(entry.ImgMntCD[1][0], QStringLiteral("b.iso"));
        QCOMPARE(entry.ImgMntCD[1][1], QString());
        QCOMPARE(entry.ImgMntCount[4], qint64(1));

        // Drive 2 is the second hard disk, again index 1. An empty list leaves its image in place,
        // and the count of 1 stands for that image.
        entry.ImgMntHdd[1] = QStringLiteral("d.img");
        storeTickedImages(values, entry, 2, {});
        QCOMPARE(entry.ImgMntCount[2], qint64(1));
        QCOMPARE(entry.ImgMntHdd[1], QStringLiteral("d.img"));
    }
};

// The class is declared in a .cpp file, so the moc output has to be included after it, or the
// meta-object code for Q_OBJECT would be missing at link time.
MV_TEST_MAIN(TestDriveCommands)
#include "tst_drivecommands.moc"
