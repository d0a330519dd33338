// A game's own line may add only a disk image of the kind it mounts, in the very folder of an
// image its drive pages mount, and a cue sheet brings only tracks beside it: the files are judged
// by what they are (their name and bytes), not by where they lie. The user's documents beside the
// game's floppy and CD, files in a subfolder, links, FIFOs and folders named like images, and cue
// sheets that name a document, a track above them or an absolute track.
#include <QtTest>

#include <sys/stat.h>

#include "common/DiskImages.h"
#include "common/MountFixtures.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/GameSlot.h"
#include "mounting/ImageContent.h"
#include "mounting/MountState.h"
#include "mounting/SystemLocationGuard.h"

using namespace mounting;

class TestImagesBeside : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_temp;
    QString m_docs; // the user's documents, where the game's floppy and CD lie

    QString at(const QString &name) const { return m_docs + u'/' + name; }

    QStringList drivePages() const
    {
        return {QStringLiteral("mount c \"%1\"").arg(m_temp.path() + QStringLiteral("/game")),
                QStringLiteral("imgmount a \"%1\" -t floppy").arg(at(QStringLiteral("DISK1.IMG"))),
                QStringLiteral("imgmount d \"%1\" -t iso").arg(at(QStringLiteral("GAME.ISO")))};
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_temp.isValid());
        m_docs = QFileInfo(m_temp.path()).canonicalFilePath() + QStringLiteral("/Documents");
        QVERIFY(QDir().mkpath(m_temp.path() + QStringLiteral("/game")));
        QVERIFY(QDir().mkpath(at(QStringLiteral("PRIV"))));
        QVERIFY(mvtest::makeFat12Floppy(at(QStringLiteral("DISK1.IMG")), {}));
        QVERIFY(mvtest::makeFat12Floppy(at(QStringLiteral("DISK2.IMG")), {}));
        QVERIFY(mvtest::makeFat16HardDisk(at(QStringLiteral("HARD.IMG")), {}));
        QVERIFY(mvtest::makeIso9660(at(QStringLiteral("GAME.ISO")), {{"A.TXT", "a"}}));
        QVERIFY(mvtest::makeIso9660(at(QStringLiteral("DATA.BIN")), {{"A.TXT", "a"}}));
        QVERIFY(mvtest::writeFile(at(QStringLiteral("TRACK02.WAV")), QByteArray(4096, '\1')));
        const QByteArray report = "A report of the user's own.\r\n";
        QVERIFY(mvtest::writeFile(at(QStringLiteral("REPORT.DOC")), report));
        // A document whose size is that of a floppy, and one renamed as an image of each kind.
        QVERIFY(mvtest::writeFile(at(QStringLiteral("PHOTO.JPG")), QByteArray(1474560, 'j')));
        QVERIFY(mvtest::writeFile(at(QStringLiteral("REPORT.IMG")), report.repeated(100)));
        QVERIFY(mvtest::writeFile(at(QStringLiteral("REPORT.ISO")), report.repeated(2000)));
        QVERIFY(mvtest::makeFat12Floppy(at(QStringLiteral("PRIV/SCAN.IMG")), {}));
        QVERIFY(QFile::link(at(QStringLiteral("DISK2.IMG")), at(QStringLiteral("LINK.IMG"))));
        QVERIFY(::mkfifo(QFile::encodeName(at(QStringLiteral("FIFO.ISO"))).constData(), 0600) == 0);
        QVERIFY(QDir().mkpath(at(QStringLiteral("FOLDER.IMG"))));
        const QByteArray track2 = "  TRACK 02 AUDIO\r\n    INDEX 01 00:00:00\r\n";
        const auto sheet = [&](const char *name, const QByteArray &second) {
            return mvtest::writeFile(at(QLatin1String(name)),
                                     "FILE \"DATA.BIN\" BINARY\r\n  TRACK 01 MODE1/2048\r\n"
                                     "    INDEX 01 00:00:00\r\nFILE \""
                                         + second + "\" WAVE\r\n" + track2);
        };
        QVERIFY(sheet("GOOD.CUE", "track02.wav"));
        QVERIFY(sheet("DOC.CUE", "REPORT.DOC"));
        QVERIFY(sheet("UP.CUE", "../TRACK02.WAV"));
        QVERIFY(sheet("SUB.CUE", "PRIV/TRACK02.WAV"));
        QVERIFY(sheet("ABS.CUE", QFile::encodeName(at(QStringLiteral("TRACK02.WAV")))));
        QVERIFY(sheet("LINKED.CUE", "LINK.WAV"));
        QVERIFY(QFile::link(at(QStringLiteral("REPORT.DOC")), at(QStringLiteral("LINK.WAV"))));
        QVERIFY(mvtest::writeFile(at(QStringLiteral("EMPTY.CUE")), "REM nothing\r\n"));
    }

    // Each file a game's own line names beside the drive pages' images, in every mode.
    void besideTheImages_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<ImageFault>("fault");
        const auto row = [](const char *name, const char *line, ImageFault fault) {
            QTest::newRow(name) << QString::fromLatin1(line) << fault;
        };
        row("a second floppy", "imgmount b \"%1/DISK2.IMG\" -t floppy", ImageFault::None);
        row("a hard disk", "imgmount 2 \"%1/HARD.IMG\" -t hdd -fs none", ImageFault::None);
        row("a booted floppy", "boot \"%1/DISK2.IMG\"", ImageFault::None);
        row("a CD by its image", "imgmount e \"%1/DATA.BIN\" -t iso", ImageFault::None);
        row("a CD by its cue sheet", "imgmount e \"%1/GOOD.CUE\" -t iso", ImageFault::None);
        row("the document as a floppy", "imgmount 1 \"%1/REPORT.DOC\" -t floppy -fs none",
            ImageFault::WrongName);
        row("the document as a hard disk", "imgmount 2 \"%1/REPORT.DOC\" -t hdd -fs none",
            ImageFault::WrongName);
        row("the document as a CD", "imgmount e \"%1/REPORT.DOC\" -t iso", ImageFault::WrongName);
        row("a photo of a floppy's size", "imgmount b \"%1/PHOTO.JPG\" -t floppy",
            ImageFault::WrongName);
        row("a document named as a floppy", "imgmount 1 \"%1/REPORT.IMG\" -t floppy -fs none",
            ImageFault::WrongBytes);
        row("a document named as a CD", "imgmount e \"%1/REPORT.ISO\" -t iso",
            ImageFault::WrongBytes);
        row("a floppy as a CD", "imgmount e \"%1/DISK2.IMG\" -t iso", ImageFault::WrongBytes);
        row("a link", "imgmount b \"%1/LINK.IMG\" -t floppy", ImageFault::NotPlainFile);
        row("a FIFO", "imgmount e \"%1/FIFO.ISO\" -t iso", ImageFault::NotPlainFile);
        row("a folder", "imgmount b \"%1/FOLDER.IMG\" -t floppy", ImageFault::NotPlainFile);
        row("a cue sheet naming a document", "imgmount e \"%1/DOC.CUE\" -t iso",
            ImageFault::BadTrack);
        row("a cue sheet with no track", "imgmount e \"%1/EMPTY.CUE\" -t iso", ImageFault::NoTrack);
    }

    void besideTheImages()
    {
        QFETCH(QString, line);
        QFETCH(ImageFault, fault);
        line = line.arg(m_docs);
        for (const SandboxHolds holds : {SandboxHolds::No, SandboxHolds::Yes}) {
            QList<AddedImage> added;
            const QList<LeftOutLine> out
                = ownLinesLeftOut({line}, {}, {}, holds, gamePlaces(drivePages()), {}, &added);
            QCOMPARE(out.size(), fault == ImageFault::None ? 0 : 1);
            if (fault != ImageFault::None) {
                QCOMPARE(out.first().reason, LeftOutReason::NotAnImage);
                QCOMPARE(out.first().fault, fault);
                QVERIFY(added.isEmpty());
            } else {
                QCOMPARE(added.size(), 1);
            }
        }
        // The run's whole guard tells either way, before the run.
        mvtest::MountWorld w({});
        w.game.Autoexec[0] = line;
        w.state.lines = drivePages();
        const QStringList kept = guardSystemLocations(w.state, w.game, {}, SandboxHolds::No);
        QCOMPARE(kept.at(0), fault == ImageFault::None ? line : QString());
        const QString told = w.state.problems.join(u'\n');
        const QString name = QFileInfo(line.section(u'"', 1, 1)).fileName();
        QVERIFY2(told.contains(name), qPrintable(told));
        if (fault == ImageFault::None)
            QVERIFY2(told.contains(QLatin1String("adds"))
                         && told.contains(QLatin1String(", beside ")),
                     qPrintable(told));
        else
            QVERIFY2(told.contains(QLatin1String("left out")), qPrintable(told));
    }

    // Only the very folder of an image: below it, or at its side, a file is outside the game.
    void notBelowTheImages()
    {
        const QString line
            = QStringLiteral("imgmount b \"%1/PRIV/SCAN.IMG\" -t floppy").arg(m_docs);
        const QList<LeftOutLine> out
            = ownLinesLeftOut({line}, {}, {}, SandboxHolds::Yes, gamePlaces(drivePages()));
        QCOMPARE(out.size(), 1);
        QCOMPARE(out.first().reason, LeftOutReason::OutsideGamePlaces);
    }

    // A cue sheet's tracks are plain track files beside it, whoever chose the sheet; a drive page's
    // CD whose sheet names anything else is left out and told.
    void cueSheetTracks_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<TrackFault>("fault");
        QTest::addColumn<QString>("track");
        QTest::newRow("tracks beside it") << "GOOD.CUE" << TrackFault::None << "";
        QTest::newRow("a document") << "DOC.CUE" << TrackFault::WrongName << "REPORT.DOC";
        QTest::newRow("a track above") << "UP.CUE" << TrackFault::NotBeside << "../TRACK02.WAV";
        QTest::newRow("a track below") << "SUB.CUE" << TrackFault::NotBeside << "PRIV/TRACK02.WAV";
        QTest::newRow("an absolute track") << "ABS.CUE" << TrackFault::NotBeside << "TRACK02.WAV";
        QTest::newRow("a link") << "LINKED.CUE" << TrackFault::NotPlainFile << "LINK.WAV";
    }

    void cueSheetTracks()
    {
        QFETCH(QString, sheet);
        QFETCH(TrackFault, fault);
        QFETCH(QString, track);
        const QList<CueTrack> tracks = cueSheetTrackFiles(at(sheet));
        QCOMPARE(tracks.size(), 2);
        QCOMPARE(tracks.at(0).path, at(QStringLiteral("DATA.BIN")));
        QCOMPARE(tracks.at(1).fault, fault);
        if (fault == TrackFault::None)
            QCOMPARE(tracks.at(1).path, at(QStringLiteral("TRACK02.WAV")));
        else
            QVERIFY(tracks.at(1).path.isEmpty());

        // The drive pages' own CD.
        mvtest::MountWorld w({});
        w.state.lines = {QStringLiteral("imgmount d \"%1\" -t iso").arg(at(sheet))};
        guardSystemLocations(w.state, w.game, {}, SandboxHolds::Yes);
        QCOMPARE(w.state.lines.isEmpty(), fault != TrackFault::None);
        if (fault != TrackFault::None)
            QVERIFY2(w.state.problems.join(u'\n').contains(track),
                     qPrintable(w.state.problems.join(u'\n')));
    }
};

MV_TEST_MAIN(TestImagesBeside)
#include "tst_imagesbeside.moc"
