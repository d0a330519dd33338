// The readers of files in places the program did not make (a game's folder, an unpacked archive,
// a CD copy), fed what such a place may hold under a file's name: a FIFO, whose open waits for a
// writer, a link to a device that never ends, a folder, a link that leads nowhere or round in a
// circle, a huge sparse file. None may hold the window, and none takes such a thing for a file.
#include <QtTest>

#include <functional>
#include <future>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/SandboxSetups.h"
#include "common/TestMain.h"
#include "core/FileCopy.h"
#include "gamefiles/FileIdDiz.h"
#include "mainwindow/GameIcons.h"
#include "mounting/ImageContent.h"
#include "mounting/ImageScan.h"
#include "mounting/SystemLocationGuard.h"
#include "windows/ViewerContent.h"

namespace {

enum class Odd { Fifo, LinkToFifo, LinkToZero, LinkToRandom, Folder, Missing, LinkCircle, Sparse };

// What a reader made of the thing: true when it took it for a file it could use.
using Reader = std::function<bool(const QString &path, const QString &scratch)>;

struct NamedReader
{
    const char *name;
    const char *fileName; // what the odd thing is called in its folder
    Reader read;
};

const std::vector<NamedReader> &readers()
{
    static const std::vector<NamedReader> all = {
        {"cue sheet", "GAME.CUE",
         [](const QString &path, const QString &) {
             return !mounting::readCueSheet(path).files.isEmpty();
         }},
        {"cue sheet's file names", "GAME.CUE",
         [](const QString &path, const QString &) {
             return !mounting::cueSheetFileNames(path).isEmpty();
         }},
        {"CD volume", "GAME.ISO",
         [](const QString &path, const QString &) { return mounting::holdsCdVolume(path); }},
        {"CD image", "GAME.ISO",
         [](const QString &path, const QString &) {
             return mounting::imageFault(path, mounting::ImageMedium::Cd)
                 == mounting::ImageFault::None;
         }},
        {"floppy image", "DISK1.IMA",
         [](const QString &path, const QString &) {
             return mounting::imageFault(path, mounting::ImageMedium::Floppy)
                 == mounting::ImageFault::None;
         }},
        {"CD images of a folder", "GAME.CUE",
         [](const QString &path, const QString &) {
             QStringList noCd;
             return !mounting::allImageFilesInFolder(QFileInfo(path).absolutePath(), 3, &noCd)
                         .isEmpty();
         }},
        {"CD images of a folder, no sheet", "GAME.ISO",
         [](const QString &path, const QString &) {
             QStringList noCd;
             return !mounting::allImageFilesInFolder(QFileInfo(path).absolutePath(), 3, &noCd)
                         .isEmpty();
         }},
        {"floppy images of a folder", "DISK1.IMA",
         [](const QString &path, const QString &) {
             return !mounting::allImageFilesInFolder(QFileInfo(path).absolutePath(), 0).isEmpty();
         }},
        {"description", "FILE_ID.DIZ",
         [](const QString &path, const QString &) {
             const QStringList lines = gamefiles::readFileIdDiz(path);
             return std::any_of(lines.begin(), lines.end(),
                                [](const QString &l) { return !l.trimmed().isEmpty(); });
         }},
        {"text viewer", "README.TXT",
         [](const QString &path, const QString &) {
             const windows::ViewedText viewed
                 = windows::readTextForViewing(path, windows::TextFallback::CodePage437);
             return viewed.readOk && viewed.text.contains(QLatin1String("text"));
         }},
        {"icon", "GAME.ICO",
         [](const QString &path, const QString &) {
             mainwindow::IconCache icons;
             return !icons.picture(path).isNull();
         }},
        {"copy", "GAME.DAT",
         [](const QString &path, const QString &scratch) {
             return core::copyFileSafely(path, scratch + QStringLiteral("/copy"), 1 << 20).ok();
         }},
    };
    return all;
}

// Lets a reader waiting at the open of the FIFO go on: a FIFO opened for reading and writing
// never waits, and a writer that comes and goes leaves the reader at its end.
void releaseFifo(const QString &fifo)
{
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK);
    if (fd >= 0)
        ::close(fd);
}

} // namespace

class TestOddFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nothingHoldsTheReader_data()
    {
        QTest::addColumn<int>("reader");
        QTest::addColumn<Odd>("odd");
        const std::pair<Odd, const char *> kinds[] = {
            {Odd::Fifo, "a FIFO"},
            {Odd::LinkToFifo, "a link to a FIFO"},
            {Odd::LinkToZero, "a link to /dev/zero"},
            {Odd::LinkToRandom, "a link to /dev/urandom"},
            {Odd::Folder, "a folder"},
            {Odd::Missing, "a link to nothing"},
            {Odd::LinkCircle, "links round in a circle"},
            {Odd::Sparse, "an 8 GB sparse file"},
        };
        for (int r = 0; r < int(readers().size()); ++r) {
            for (const auto &[odd, kind] : kinds)
                QTest::addRow("%s, %s", readers().at(std::size_t(r)).name, kind) << r << odd;
        }
    }

    void nothingHoldsTheReader()
    {
        QFETCH(int, reader);
        QFETCH(Odd, odd);
        const NamedReader &named = readers().at(std::size_t(reader));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.filePath(QStringLiteral("game"));
        const QString scratch = dir.filePath(QStringLiteral("scratch"));
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(scratch));
        const QString path = folder + QLatin1Char('/') + QLatin1String(named.fileName);
        const QString fifo = dir.filePath(QStringLiteral("fifo"));
        const QByteArray p = QFile::encodeName(path);
        switch (odd) {
        case Odd::Fifo:
            QVERIFY(::mkfifo(p.constData(), 0644) == 0);
            break;
        case Odd::LinkToFifo:
            QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0644) == 0);
            QVERIFY(QFile::link(fifo, path));
            break;
        case Odd::LinkToZero:
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
            break;
        case Odd::LinkToRandom:
            QVERIFY(QFile::link(QStringLiteral("/dev/urandom"), path));
            break;
        case Odd::Folder:
            QVERIFY(QDir().mkpath(path));
            break;
        case Odd::Missing:
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone")), path));
            break;
        case Odd::LinkCircle:
            QVERIFY(QFile::link(path, folder + QStringLiteral("/OTHER")));
            QVERIFY(QFile::link(folder + QStringLiteral("/OTHER"), path));
            break;
        case Odd::Sparse: {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(8) << 30));
            break;
        }
        }

        std::promise<bool> promise;
        std::future<bool> result = promise.get_future();
        std::thread worker([&] { promise.set_value(named.read(path, scratch)); });
        const bool ended = result.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
        if (!ended) {
            releaseFifo(odd == Odd::LinkToFifo ? fifo : path);
            result.wait_for(std::chrono::seconds(20));
        }
        worker.join();
        QVERIFY2(ended, "the reader waited at the FIFO");
        // A sparse file is a file; what it holds is for the reader to judge.
        if (odd != Odd::Sparse)
            QVERIFY(!result.get());
    }

    // The guard walks a game folder to judge its links; links in a circle and a link to the
    // folder's parent do not take it round for ever. The circle leads nowhere; the parent is
    // no system folder.
    void theGuardsWalkEnds()
    {
        mvtest::holdRunsIn(platform::SandboxMode::None);
        const auto sandboxBack = qScopeGuard([] { mvtest::holdRunsIn(std::nullopt); });
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString game = dir.filePath(QStringLiteral("games/quest"));
        QVERIFY(QDir().mkpath(game + QStringLiteral("/DATA")));
        QVERIFY(QFile::link(game + QStringLiteral("/B"), game + QStringLiteral("/A")));
        QVERIFY(QFile::link(game + QStringLiteral("/A"), game + QStringLiteral("/B")));
        QVERIFY(QFile::link(QStringLiteral(".."), game + QStringLiteral("/DATA/UP")));
        QVERIFY(QFile::link(game, game + QStringLiteral("/DATA/SELF")));
        std::promise<QString> promise;
        std::future<QString> result = promise.get_future();
        std::thread worker([&] {
            promise.set_value(
                mounting::refusedMountLine(QStringLiteral("mount c \"") + game + QLatin1Char('"')));
        });
        const bool ended = result.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
        if (!ended)
            worker.detach();
        else
            worker.join();
        QVERIFY2(ended, "the guard went round the links");
        QCOMPARE(result.get(), QString());
    }
};

MV_TEST_MAIN(TestOddFiles)
#include "tst_oddfiles.moc"
