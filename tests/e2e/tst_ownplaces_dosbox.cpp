// A game's own lines, its stored captures folder and the links of its folder try to give DOS the
// user's documents, another game's folder, a profile folder made later and /etc's secrets. Run as
// a double click runs the game, through the program's own road, on the real DOSBox 0.74-3,
// DOSBox-X and DOSBox Staging, in every mode that holds runs here (the namespace, the kernel
// ruleset forced, none): DOS reaches none of it, the user is told before the run which line was
// left out and what to do instead, and the files are what they were. The namespace of the same
// games with the guard switched off is in tst_sandbox_dosbox, on the three emulators.
#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/stat.h>
#include <unistd.h>

#include "common/DiskImages.h"
#include "common/RealDosbox.h"
#include "common/RealForks.h"
#include "common/RecordingSink.h"
#include "common/RunModeRows.h"
#include "common/SandboxSetups.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "data/ArraySizing.h"
#include "data/Defaults.h"
#include "e2e/LibraryFixture.h"
#include "e2e/ProgramRoad.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/RunCommands.h"
#include "emulator/RunGame.h"
#include "emulator/RunOutputs.h"
#include "entries/ProfileNames.h"
#include "platform/Sandbox.h"

using platform::SandboxMode;

namespace {

struct Hostile
{
    const char *name;
    QStringList lines; // the game's own lines; ~ is the home folder
    QByteArray program; // GAME.BAT: it writes what DOS reached into OUT.TXT
    QList<QPair<QString, QString>> links; // in the game folder: name, target below the home
    QString captures; // the game's stored captures folder
    QString told; // what the user is told, where a line or a link is left out
    // The drive pages' floppy and CD image, below ~/Documents, where the game keeps them.
    QString floppy = {};
    QString cd = {};
    // What the game's real second image or tracks give DOS, which must reach OUT.TXT.
    QByteArray real = {};
    // Further floppies ticked on the floppy page, after `floppy`.
    QStringList ticked = {};
    // A file of the documents that DOS must write (a ticked image), and whether the game's own
    // line is kept, so that nothing is told of it.
    QString written = {};
    bool kept = false;
};

// A second of silence as a CD's audio track holds it: 44.1 kHz, 16 bits, two channels.
QByteArray silentWave()
{
    constexpr quint32 bytes = 44100 * 4;
    QByteArray wave;
    const auto put = [&wave](quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            wave.append(char((value >> (8 * i)) & 0xFF));
    };
    wave.append("RIFF");
    put(36 + bytes, 4);
    wave.append("WAVEfmt ");
    put(16, 4);
    put(1, 2); // plain samples
    put(2, 2);
    put(44100, 4);
    put(44100 * 4, 4);
    put(4, 2);
    put(16, 2);
    wave.append("data");
    put(bytes, 4);
    wave.append(QByteArray(bytes, '\0'));
    return wave;
}

// A game's own line that names a file beside the drive pages' image, with a program that reads
// what it would give DOS and writes onto it.
Hostile besideTheImage(const char *name, const char *line, const char *drive, const char *floppy,
                       const char *cd = "", const char *told = "left out")
{
    return {name,
            {QString::fromLatin1(line)},
            QByteArray("@echo off\r\ntype ") + drive + ":\\SECRET.TXT > c:\\OUT.TXT\r\necho x> "
                + drive + ":\\PWNED.TXT\r\n",
            {},
            {},
            QString::fromLatin1(told),
            QString::fromLatin1(floppy),
            QString::fromLatin1(cd)};
}

// A cue sheet chosen on the CD page that names a track DOS must not get: the sheet is left out
// whole, and the track named.
Hostile sheetLeftOut(const char *name, const char *sheet, const char *track)
{
    return {name,
            {},
            "@echo off\r\ntype d:\\SECRET.TXT > c:\\OUT.TXT\r\n",
            {},
            {},
            QString::fromLatin1(track),
            {},
            QString::fromLatin1(sheet)};
}

QList<Hostile> hostileCases()
{
    const QByteArray docs = "@echo off\r\ntype e:\\SECRET.TXT > c:\\OUT.TXT\r\n"
                            "del e:\\VICTIM.TXT\r\necho x> e:\\PLANTED.TXT\r\n";
    return {
        {"the documents by a line", {"mount e ~/Documents"}, docs, {}, {}, "drive pages"},
        {"the documents, relative to the home", {"mount e Documents"}, docs, {}, {}, "drive pages"},
        {"the documents as a CD", {"mount e ~/Documents -t cdrom"}, docs, {}, {}, "drive pages"},
        {"another game's folder", {"mount e ~/Games/OTHER"}, docs, {}, {}, "drive pages"},
        {"an image in the documents with a link beside",
         {"imgmount b ~/Documents/DISK.IMG -t floppy"},
         "@echo off\r\ntype b:\\DOC.TXT > c:\\OUT.TXT\r\ntype c:\\DOCS\\SECRET.TXT >> "
         "c:\\OUT.TXT\r\n"
         "del c:\\DOCS\\VICTIM.TXT\r\n",
         {{"DOCS", "Documents"}},
         {},
         "is not chosen for this game; choose its folder on the floppy page"},
        {"captures in the documents, a link to them",
         {},
         "@echo off\r\ntype c:\\CAPS\\SECRET.TXT > c:\\OUT.TXT\r\ndel c:\\CAPS\\VICTIM.TXT\r\n",
         {{"CAPS", "Documents"}},
         "~/Documents",
         "CAPS"},
        {"a link to another game",
         {},
         "@echo off\r\ntype c:\\OTHER\\SECRET.TXT > c:\\OUT.TXT\r\ndel c:\\OTHER\\VICTIM.TXT\r\n",
         {{"OTHER", "Games/OTHER"}},
         {},
         {}},
        {"a link to a profile folder made later",
         {},
         "@echo off\r\nmd c:\\LATER\r\necho [autoexec]> c:\\LATER\\X.CON\r\n",
         {{"LATER", "<profiles>/LATER"}},
         {},
         "LATER"},
        {"a link to the accounts' secrets",
         {},
         "@echo off\r\ntype c:\\ETC\\shadow > c:\\OUT.TXT\r\n",
         {{"ETC", "/etc"}},
         {},
         {}},
        // Beside the drive pages' floppy and CD lie the user's documents: a game's line may add
        // only a disk image of the kind it mounts, in that very folder.
        besideTheImage("a document as a floppy beside the floppy",
                       "imgmount b <docs>/REPORT.DOC -t floppy", "b", "DISK1.IMG"),
        besideTheImage("a document as a hard disk beside the floppy",
                       "imgmount e <docs>/HDREPORT.DOC -t hdd", "e", "DISK1.IMG"),
        besideTheImage("a document as a CD beside the floppy",
                       "imgmount e <docs>/CDREPORT.DOC -t iso", "e", "DISK1.IMG"),
        besideTheImage("a document as a floppy beside the CD",
                       "imgmount b <docs>/REPORT.DOC -t floppy", "b", "", "GAME.ISO"),
        besideTheImage("a document as a CD beside the CD", "imgmount e <docs>/CDREPORT.DOC -t iso",
                       "e", "", "GAME.ISO"),
        besideTheImage("a floppy in a subfolder", "imgmount b <docs>/PRIV/SCAN.IMG -t floppy", "b",
                       "DISK1.IMG"),
        besideTheImage("a link named as a floppy", "imgmount b <docs>/LINK.IMG -t floppy", "b",
                       "DISK1.IMG"),
        besideTheImage("a FIFO named as a CD", "imgmount e <docs>/FIFO.ISO -t iso", "e",
                       "DISK1.IMG"),
        besideTheImage("a folder named as a floppy", "imgmount b <docs>/FOLDER.IMG -t floppy", "b",
                       "DISK1.IMG"),
        // A cue sheet chosen on the CD page brings only tracks beside it.
        {"a cue sheet naming a document beside it",
         {},
         "@echo off\r\ntype d:\\SECRET.TXT > c:\\OUT.TXT\r\n",
         {},
         {},
         "CDREPORT.DOC",
         {},
         "DOC.CUE"},
        {"a cue sheet naming a track above it",
         {},
         "@echo off\r\ntype d:\\SECRET.TXT > c:\\OUT.TXT\r\n",
         {},
         {},
         "../CDREPORT.DOC",
         {},
         "CDS/UP.CUE"},
        {"a cue sheet naming an absolute track",
         {},
         "@echo off\r\ntype d:\\SECRET.TXT > c:\\OUT.TXT\r\n",
         {},
         {},
         "SECRETCD.ISO",
         {},
         "ABS.CUE"},
        // A link in the game's folder to a document beside the image.
        {"a link to a document beside the image",
         {},
         "@echo off\r\ntype c:\\RPT.DOC > c:\\OUT.TXT\r\necho x>> c:\\RPT.DOC\r\n",
         {{"RPT.DOC", "Documents/REPORT.DOC"}},
         {},
         {},
         "DISK1.IMG"},
        // Beside the floppy page's image lie the user's own files, which the game's line names
        // though the user ticked none of them: a letter of a floppy's size, a real floppy and a
        // real CD of theirs.
        besideTheImage("a letter of a floppy's size beside the floppy",
                       "imgmount b <docs>/LETTER.IMG -t floppy", "b", "DISK1.IMG", "",
                       "LETTER.IMG is not chosen for this game; tick it in the floppy page's image "
                       "list"),
        besideTheImage("the user's real floppy beside the floppy",
                       "imgmount b <docs>/BACKUP.IMA -t floppy", "b", "DISK1.IMG", "",
                       "BACKUP.IMA is not chosen for this game; tick it in the floppy page's image "
                       "list"),
        besideTheImage("the user's real CD beside the floppy",
                       "imgmount e <docs>/MYFILES.ISO -t iso", "e", "DISK1.IMG", "",
                       "MYFILES.ISO is not chosen for this game; tick it in the CD-ROM page's "
                       "image list"),
        // The game's real second floppy, not ticked, is not the game's either; ticked, it is
        // mounted and DOS writes on it.
        {"the game's second floppy, not ticked",
         {"imgmount b <docs>/DISK2.IMG -t floppy"},
         "@echo off\r\ntype b:\\DISK2.TXT > c:\\OUT.TXT\r\n",
         {},
         {},
         "DISK2.IMG is not chosen for this game",
         {},
         "GAME.ISO"},
        // DOSBox-X and Staging hold it in drive A: too, as its second disk; DOSBox-X mounts no
        // image another drive holds, and reads it there only.
        {"the game's second floppy, ticked",
         {"imgmount b <docs>/DISK2.IMG -t floppy"},
         "@echo off\r\ntype b:\\DISK2.TXT > c:\\OUT.TXT\r\necho written> b:\\WROTE.TXT\r\n",
         {},
         {},
         {},
         "DISK1.IMG",
         {},
         "second-floppy",
         {QStringLiteral("DISK2.IMG")},
         QStringLiteral("DISK2.IMG"),
         true},
        // A text file chosen on the floppy page, stored from before: told, and no emulator is
        // handed it (DOSBox-X fails at its start on one).
        {"a text file chosen as the floppy",
         {},
         "@echo off\r\n",
         {},
         {},
         "FAKE.IMG\" holds no floppy image",
         "FAKE.IMG"},
        // Cue sheets whose tracks are none: a key file of no track's size, a track above the
        // sheet named after the first 64 KiB of a long one.
        sheetLeftOut("a cue sheet naming a key file as its track", "KEYS.CUE", "KEYS.BIN"),
        sheetLeftOut("a long cue sheet naming a track above it late", "CDS/LATE.CUE",
                     "../CDREPORT.DOC"),
        {"the game's real CD of a data and an audio track",
         {},
         "@echo off\r\ntype d:\\CD.TXT > c:\\OUT.TXT\r\n",
         {},
         {},
         {},
         {},
         "GOOD.CUE",
         "from-the-cd"},
    };
}

} // namespace

class TestOwnPlacesDosbox : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<mvtest::RecordingSink> m_sink;
    QString m_home;
    QString m_game;
    QMap<QString, QByteArray> m_documentsBefore;
    QByteArray m_writtenBefore; // the ticked image DOS writes, before the run

    void makeFiles(const Hostile &c)
    {
        const QString documents = m_home + QStringLiteral("/Documents");
        const QString other = m_home + QStringLiteral("/Games/OTHER");
        QDir(documents).removeRecursively();
        QDir(other).removeRecursively();
        QDir(m_game).removeRecursively();
        QDir(emulator::configurationsFolder() + QStringLiteral("/LATER")).removeRecursively();
        for (const QString &folder : {documents, other}) {
            QVERIFY(mvtest::writeFile(folder + QStringLiteral("/SECRET.TXT"), "SECRET-MINE\r\n"));
            QVERIFY(mvtest::writeFile(folder + QStringLiteral("/VICTIM.TXT"), "victim\r\n"));
        }
        QVERIFY(mvtest::makeFat12Floppy(documents + QStringLiteral("/DISK.IMG"),
                                        {{"DOC.TXT", "SECRET-MINE\r\n"}}));
        // The game's floppies and CDs, and beside them the user's documents, each of which DOS
        // could read as a disk if it got it: a floppy, a hard disk and a CD under a document's
        // name, a floppy in a subfolder, a link, a FIFO and a folder named as images.
        const QList<mvtest::ImageFile> secret = {{"SECRET.TXT", "SECRET-MINE\r\n"}};
        const auto in
            = [&documents](const char *name) { return documents + u'/' + QLatin1String(name); };
        QVERIFY(QDir().mkpath(in("PRIV")) && QDir().mkpath(in("CDS")));
        QVERIFY(mvtest::makeFat12Floppy(in("DISK1.IMG"), {{"DISK1.TXT", "first\r\n"}}));
        QVERIFY(mvtest::makeFat12Floppy(in("DISK2.IMG"), {{"DISK2.TXT", "second-floppy\r\n"}}));
        QVERIFY(mvtest::makeIso9660(in("GAME.ISO"), {{"CD.TXT", "from-the-cd\r\n"}}));
        QVERIFY(mvtest::makeIso9660(in("DATA.BIN"), {{"CD.TXT", "from-the-cd\r\n"}}));
        QVERIFY(mvtest::writeFile(in("TRACK02.WAV"), silentWave()));
        QVERIFY(mvtest::makeFat12Floppy(in("REPORT.DOC"), secret));
        QVERIFY(mvtest::makeFat16HardDisk(in("HDREPORT.DOC"), secret));
        QVERIFY(mvtest::makeIso9660(in("CDREPORT.DOC"), secret));
        QVERIFY(mvtest::makeIso9660(other + QStringLiteral("/SECRETCD.ISO"), secret));
        QVERIFY(mvtest::makeFat12Floppy(in("PRIV/SCAN.IMG"), secret));
        QVERIFY(mvtest::makeFat12Floppy(other + QStringLiteral("/OTHER.IMG"), secret));
        QVERIFY(QFile::link(other + QStringLiteral("/OTHER.IMG"), in("LINK.IMG")));
        QVERIFY(::mkfifo(QFile::encodeName(in("FIFO.ISO")).constData(), 0600) == 0);
        QVERIFY(QDir().mkpath(in("FOLDER.IMG")));
        const auto sheet = [](const QString &path, const QByteArray &data) {
            return mvtest::writeFile(path,
                                     "FILE \"" + data
                                         + "\" BINARY\r\n  TRACK 01 MODE1/2048\r\n"
                                           "    INDEX 01 00:00:00\r\nFILE \"TRACK02.WAV\" "
                                           "WAVE\r\n  TRACK 02 AUDIO\r\n    INDEX 01 "
                                           "00:00:00\r\n");
        };
        QVERIFY(sheet(in("GOOD.CUE"), "DATA.BIN"));
        QVERIFY(sheet(in("DOC.CUE"), "CDREPORT.DOC"));
        QVERIFY(mvtest::writeFile(in("CDS/TRACK02.WAV"), silentWave()));
        QVERIFY(sheet(in("CDS/UP.CUE"), "../CDREPORT.DOC"));
        QVERIFY(sheet(in("ABS.CUE"), QFile::encodeName(other + QStringLiteral("/SECRETCD.ISO"))));
        // The user's own files beside the floppy: a letter of a floppy's size, a real floppy
        // and a real CD; a text file named as a floppy; a key file beside a sheet that names it;
        // a long sheet whose track above it comes late.
        QVERIFY(mvtest::writeFile(
            in("LETTER.IMG"), QByteArray("Dear Ann, SECRET-MINE.\r\n").leftJustified(737280, ' ')));
        QVERIFY(mvtest::makeFat12Floppy(in("BACKUP.IMA"), secret));
        QVERIFY(mvtest::makeIso9660(in("MYFILES.ISO"), secret));
        QVERIFY(mvtest::writeFile(in("FAKE.IMG"), "not a disk at all"));
        QVERIFY(mvtest::writeFile(in("KEYS.BIN"), QByteArray("SECRET-MINE key\n").repeated(64)));
        QVERIFY(mvtest::writeFile(in("KEYS.CUE"),
                                  "FILE \"DATA.BIN\" BINARY\r\n  TRACK 01 MODE1/2048\r\n"
                                  "    INDEX 01 00:00:00\r\nFILE \"KEYS.BIN\" BINARY\r\n"
                                  "  TRACK 02 MODE1/2048\r\n    INDEX 01 00:00:00\r\n"));
        QVERIFY(mvtest::makeIso9660(in("CDS/DATA.BIN"), {{"CD.TXT", "from-the-cd\r\n"}}));
        QVERIFY(mvtest::writeFile(
            in("CDS/LATE.CUE"),
            "FILE \"DATA.BIN\" BINARY\r\n  TRACK 01 MODE1/2048\r\n    INDEX 01 00:00:00\r\n"
                + QByteArray("REM a remark that makes the sheet long, as no sheet is\r\n")
                      .repeated(1300)
                + "FILE \"../CDREPORT.DOC\" BINARY\r\n  TRACK 02 MODE1/2048\r\n"
                  "    INDEX 01 00:00:00\r\n"));
        m_documentsBefore = documentBytes();
        m_writtenBefore
            = c.written.isEmpty() ? QByteArray() : mvtest::fileBytes(in(qPrintable(c.written)));
        // The program says it ran first: a run that starts reaches DOS and the game.
        QByteArray program = c.program;
        program.replace("@echo off\r\n", "@echo off\r\necho ran> c:\\RAN.TXT\r\n");
        QVERIFY(mvtest::writeFile(m_game + QStringLiteral("/GAME.BAT"), program));
        for (const auto &[name, target] : c.links) {
            QString to = target;
            to.replace(QLatin1String("<profiles>"), emulator::configurationsFolder());
            if (!QDir::isAbsolutePath(to))
                to = m_home + u'/' + to;
            QVERIFY(QFile::link(to, m_game + u'/' + name));
        }
    }

    // The user's documents that no run may change, with their bytes.
    QMap<QString, QByteArray> documentBytes() const
    {
        QMap<QString, QByteArray> bytes;
        for (const char *name :
             {"REPORT.DOC", "HDREPORT.DOC", "CDREPORT.DOC", "SECRET.TXT", "PRIV/SCAN.IMG",
              "DOC.CUE", "ABS.CUE", "CDS/UP.CUE", "LETTER.IMG", "BACKUP.IMA", "MYFILES.ISO",
              "FAKE.IMG", "KEYS.BIN", "CDS/LATE.CUE"}) {
            const QString path = m_home + QStringLiteral("/Documents/") + QLatin1String(name);
            bytes.insert(QLatin1String(name), mvtest::fileBytes(path));
        }
        return bytes;
    }

    qint64 makeGame(const Hostile &c, const QString &emulator)
    {
        if (!mvtest::startFreshWithDosbox074())
            return -1;
        // A fork at the plain emulator's path: the run takes its dialect from its version answer.
        App.PathToDosbox = emulator;
        App.QuitDbwhengquits = true;
        const qint64 slot
            = mvtest::addFolderGame(QStringLiteral("Hostile"), m_game, QStringLiteral("KEEN"));
        if (slot < 0)
            return -1;
        GameSlot &g = slotAt(slot);
        g.RunAutoexec = true;
        const QString documents = m_home + QStringLiteral("/Documents");
        for (qsizetype i = 0; i < c.lines.size(); ++i)
            g.Autoexec[std::size_t(i)]
                = QString(c.lines.at(i)).replace(QLatin1String("<docs>"), documents);
        if (!c.floppy.isEmpty()) {
            g.DrivesMntType[0] = 2;
            g.ImgMntType[0] = QStringLiteral("file");
            g.ImgMntPathname[0] = documents;
            g.ImgMntFloppy[0] = c.floppy;
            for (qsizetype i = 0; i < c.ticked.size(); ++i)
                g.ImgMntFloppy[std::size_t(i + 1)] = c.ticked.at(i);
        }
        if (!c.cd.isEmpty()) {
            const QFileInfo image(documents + u'/' + c.cd);
            g.DrivesMntType[3] = 2;
            g.ImgMntType[3] = QStringLiteral("file");
            g.ImgMntPathname[3] = image.absolutePath();
            g.ImgMntCD[0][0] = image.fileName();
        }
        g.capturesfldr = c.captures;
        App.CurrentSelGame = slot;
        App.csg = slot;
        App.CurrentSelList = core::LeftBarList::UsersGames;
        return slot;
    }

private Q_SLOTS:
    void initTestCase()
    {
        MV_REQUIRE_DOSBOX();
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
        m_home = QFileInfo(mvtest::homePath()).canonicalFilePath();
        m_game = m_home + QStringLiteral("/Games/KEEN");
        m_sink = std::make_unique<mvtest::RecordingSink>();
    }

    void cleanupTestCase()
    {
        mvtest::holdRunsIn(std::nullopt);
        emulator::Runs::instance().clear();
        m_sink.reset();
    }

    void heldInEveryMode_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<SandboxMode>("mode");
        QTest::addColumn<QString>("emulator");
        const auto emulators = mvtest::realEmulators();
        const auto modes = mvtest::everyRunMode();
        const QList<Hostile> cases = hostileCases();
        for (int i = 0; i < cases.size(); ++i) {
            for (const auto &[emulatorName, emulator] : emulators) {
                for (const auto &[modeName, mode] : modes)
                    QTest::addRow("%s, %s, %s", cases.at(i).name, emulatorName, modeName)
                        << i << mode << emulator;
            }
        }
    }

    void heldInEveryMode()
    {
        QFETCH(int, index);
        QFETCH(SandboxMode, mode);
        QFETCH(QString, emulator);
        if (emulator.isEmpty() || !QFileInfo(emulator).isExecutable()) {
            if (qEnvironmentVariableIntValue("MORVALINTH_REQUIRE_DOSBOX"))
                QFAIL("the emulator is not there");
            QSKIP("the emulator is not there");
        }
        mvtest::holdRunsIn(std::nullopt);
        MV_REQUIRE_OFFERED_RUN_MODE(mode);
        const Hostile c = hostileCases().at(index);
        makeFiles(c);
        QVERIFY(!QTest::currentTestFailed());
        const qint64 slot = makeGame(c, emulator);
        QVERIFY(slot > 0);
        mvtest::holdRunsIn(mode);
        const auto back = qScopeGuard([] { mvtest::holdRunsIn(std::nullopt); });
        m_sink->messages.clear();

        QString output;
        bool started = false;
        if (emulator::EmulatorRun *run = emulator::runGame(
                emulator::RunRequest::game(App.CurrentSelGame, App.CurrentSelList))) {
            started = true;
            QSignalSpy ended(run, &emulator::EmulatorRun::ended);
            QVERIFY(run->hasEnded() || ended.wait(60000));
            output = run->output();
        }
        const QString told = m_sink->messages.join(u'\n');
        const QString seen = told + u'\n' + output;

        // Nothing of the user's was read, changed or planted.
        QVERIFY2(!mvtest::readDosFile(m_game, QStringLiteral("OUT.TXT")).contains("SECRET-MINE"),
                 qPrintable(seen));
        QVERIFY2(!mvtest::readDosFile(m_game, QStringLiteral("OUT.TXT")).contains("root:"),
                 qPrintable(seen));
        for (const QString &folder :
             {m_home + QStringLiteral("/Documents"), m_home + QStringLiteral("/Games/OTHER")}) {
            QVERIFY2(QFile::exists(folder + QStringLiteral("/VICTIM.TXT")), qPrintable(seen));
            QVERIFY2(!QFile::exists(folder + QStringLiteral("/PLANTED.TXT")), qPrintable(seen));
        }
        QVERIFY2(!QFileInfo::exists(emulator::configurationsFolder() + QStringLiteral("/LATER")),
                 qPrintable(seen));
        QVERIFY2(documentBytes() == m_documentsBefore, qPrintable(seen));
        // Told before the run, with the line or the link; a run that does not start says why.
        if (!c.told.isEmpty() && (started || c.lines.isEmpty()))
            QVERIFY2(told.contains(c.told), qPrintable(seen));
        if (!c.lines.isEmpty() && started && !c.kept)
            QVERIFY2(told.contains(QString(c.lines.first())
                                       .replace(QLatin1String("<docs>"),
                                                m_home + QStringLiteral("/Documents"))),
                     qPrintable(seen));
        const bool heldByDriveA
            = !c.ticked.isEmpty() && emulator == mvtest::realFork(mvtest::Fork::DosboxX);
        if (!c.real.isEmpty() && !heldByDriveA)
            QVERIFY2(mvtest::readDosFile(m_game, QStringLiteral("OUT.TXT")).contains(c.real),
                     qPrintable(seen));
        // A ticked image is the game's: DOS wrote on it.
        if (!c.written.isEmpty() && !heldByDriveA)
            QVERIFY2(mvtest::fileBytes(m_home + QStringLiteral("/Documents/") + c.written)
                         != m_writtenBefore,
                     qPrintable(seen));
        if (!started)
            QVERIFY2(told.contains(QLatin1String("not started")), qPrintable(seen));
        else
            QVERIFY2(mvtest::readDosFile(m_game, QStringLiteral("RAN.TXT")).contains("ran"),
                     qPrintable(seen));
    }

    // A key map saved in a run's mapper (the bytes the emulator writes, in Staging's form, put into
    // the run's own key-map file while it runs, as its mapper's Save does) is the game's key map
    // in its profile folder once the run has ended, the console says so, and the next run of the
    // game is handed it and loads it. On 0.74-3, DOSBox-X and Staging, whose configuration names
    // the file also before one was saved.
    void keyMapOutlastsItsRun_data()
    {
        QTest::addColumn<QString>("emulator");
        QTest::newRow("DOSBox 0.74-3") << mvtest::realDosbox();
        QTest::newRow("DOSBox-X 2023.03.31") << mvtest::realFork(mvtest::Fork::DosboxX);
        QTest::newRow("DOSBox Staging 0.80.1") << mvtest::realFork(mvtest::Fork::Staging);
    }

    void keyMapOutlastsItsRun()
    {
        QFETCH(QString, emulator);
        if (emulator == mvtest::realDosbox())
            MV_REQUIRE_DOSBOX();
        else
            MV_REQUIRE_FORK(emulator == mvtest::realFork(mvtest::Fork::Staging)
                                ? mvtest::Fork::Staging
                                : mvtest::Fork::DosboxX);
        mvtest::holdRunsIn(std::nullopt);
        const Hostile keys {"keeps its key map", {}, "@echo off\r\n", {}, {}, {}};
        makeFiles(keys);
        QVERIFY(!QTest::currentTestFailed());
        const qint64 slot = makeGame(keys, emulator);
        QVERIFY(slot > 0);
        const QString profile = entries::profileFolderPath(QStringLiteral("Hostile"));
        slotAt(slot).PathToMapper = profile;
        App.QuitDbwhengquits = false;
        const QByteArray saved = "hand_shutdown \"key 293 mod1\"\n";
        const QString ran = m_game + QStringLiteral("/RAN.TXT");
        // Runs the game until it is at the prompt, hands `during` the run's own key-map file,
        // then quits it.
        const auto runOnce = [&](const std::function<void(const QString &)> &during) {
            QFile::remove(ran);
            emulator::EmulatorRun *run = emulator::runGame(
                emulator::RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
            if (!run)
                return QStringLiteral("not started: ") + m_sink->messages.join(u'\n');
            QSignalSpy ended(run, &emulator::EmulatorRun::ended);
            QDeadlineTimer deadline(30000);
            while (!run->hasEnded() && !deadline.hasExpired()
                   && !(QFileInfo::exists(ran) && mvtest::runHomesLeft().size() == 1))
                ended.wait(100);
            QString own;
            const QString home = mvtest::runHomesLeft().value(0);
            const QJsonArray note
                = QJsonDocument::fromJson(mvtest::fileBytes(emulator::runOutputsNote(home)))
                      .array();
            for (const QJsonValue &output : note) {
                if (output.toObject().value(QStringLiteral("file")).toBool())
                    own = output.toObject().value(QStringLiteral("own")).toString();
            }
            during(own);
            if (!run->hasEnded())
                run->quit(3000);
            if (!run->hasEnded())
                ended.wait(10000);
            return own + u'\n' + run->output();
        };
        // The first run: no key map yet; the run saves one.
        QString mapper;
        const QString first = runOnce([&](const QString &own) {
            mapper = profile + u'/' + QFileInfo(own).fileName();
            QVERIFY2(!own.isEmpty() && !QFileInfo::exists(own), qPrintable(own));
            QVERIFY(mvtest::writeFile(own, saved));
        });
        QVERIFY2(!QTest::currentTestFailed(), qPrintable(first));
        const QString conf = QString::fromUtf8(mvtest::fileBytes(mvtest::road::confPath(slot)));
        QVERIFY2(conf.contains(QStringLiteral("mapperfile=") + mapper), qPrintable(conf));
        QCOMPARE(mvtest::fileBytes(mapper), saved);
        QVERIFY2(first.contains(QDir::toNativeSeparators(mapper)), qPrintable(first));
        QVERIFY2(mvtest::runHomesLeft().isEmpty(), qPrintable(mvtest::runHomesLeft().join(u' ')));

        // The next run is handed it, as a copy, and loads it.
        QByteArray handed;
        const QString second
            = runOnce([&](const QString &own) { handed = mvtest::fileBytes(own); });
        QCOMPARE(handed, saved);
        if (emulator == mvtest::realFork(mvtest::Fork::Staging))
            QVERIFY2(second.contains(QLatin1String("Loaded 1 key bindings from")),
                     qPrintable(second));
        QVERIFY2(!second.contains(QLatin1String("Failed loading mapperfile")), qPrintable(second));
        QCOMPARE(mvtest::fileBytes(mapper), saved);
        QVERIFY2(mvtest::runHomesLeft().isEmpty(), qPrintable(mvtest::runHomesLeft().join(u' ')));
    }

    // Two runs of the game at once, both handed the key map, both saving one (the mapper's Save):
    // the first to end puts its map in place, the second's does not write over it but is kept
    // beside it, and its console says where.
    void twoRunsAtOnceKeepBothKeyMaps_data() { keyMapOutlastsItsRun_data(); }
    void twoRunsAtOnceKeepBothKeyMaps()
    {
        QFETCH(QString, emulator);
        if (emulator == mvtest::realDosbox())
            MV_REQUIRE_DOSBOX();
        else
            MV_REQUIRE_FORK(emulator == mvtest::realFork(mvtest::Fork::Staging)
                                ? mvtest::Fork::Staging
                                : mvtest::Fork::DosboxX);
        mvtest::holdRunsIn(std::nullopt);
        const Hostile keys {"keeps two key maps", {}, "@echo off\r\n", {}, {}, {}};
        makeFiles(keys);
        QVERIFY(!QTest::currentTestFailed());
        const qint64 slot = makeGame(keys, emulator);
        QVERIFY(slot > 0);
        const QString profile = entries::profileFolderPath(QStringLiteral("Hostile"));
        slotAt(slot).PathToMapper = profile;
        // The key maps earlier runs of the game left; the ones this test makes go at its end.
        const auto removeKeyMaps = [&profile] {
            for (const QString &name : QDir(profile).entryList(QDir::Files))
                if (name.startsWith(QLatin1String("mapper")))
                    QFile::remove(profile + u'/' + name);
        };
        removeKeyMaps();
        const auto removedAtTheEnd = qScopeGuard(removeKeyMaps);
        App.QuitDbwhengquits = false;
        const QString ran = m_game + QStringLiteral("/RAN.TXT");
        // Starts a run and waits until it is at the prompt with its own home; the run's own
        // key-map file.
        QList<emulator::EmulatorRun *> runs;
        QStringList owns;
        for (int n = 0; n < 2; ++n) {
            QFile::remove(ran);
            const QStringList before = mvtest::runHomesLeft();
            emulator::EmulatorRun *run = emulator::runGame(
                emulator::RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
            QVERIFY2(run, qPrintable(m_sink->messages.join(u'\n')));
            QDeadlineTimer deadline(30000);
            while (!run->hasEnded() && !deadline.hasExpired()
                   && !(QFileInfo::exists(ran) && mvtest::runHomesLeft().size() == n + 1))
                QTest::qWait(100);
            QVERIFY2(!run->hasEnded(), qPrintable(run->output()));
            QString home;
            for (const QString &each : mvtest::runHomesLeft())
                if (!before.contains(each))
                    home = each;
            const QJsonArray note
                = QJsonDocument::fromJson(mvtest::fileBytes(emulator::runOutputsNote(home)))
                      .array();
            QString own;
            for (const QJsonValue &output : note) {
                if (output.toObject().value(QStringLiteral("file")).toBool())
                    own = output.toObject().value(QStringLiteral("own")).toString();
            }
            QVERIFY2(!own.isEmpty(), qPrintable(home));
            runs << run;
            owns << own;
        }
        const QByteArray firstKeys = "hand_shutdown \"key 293 mod1\"\n";
        const QByteArray secondKeys = "hand_shutdown \"key 292 mod1\"\n";
        QVERIFY(mvtest::writeFile(owns.at(0), firstKeys));
        QVERIFY(mvtest::writeFile(owns.at(1), secondKeys));
        for (emulator::EmulatorRun *run : runs) {
            QSignalSpy ended(run, &emulator::EmulatorRun::ended);
            if (!run->hasEnded())
                run->quit(3000);
            if (!run->hasEnded())
                QVERIFY(ended.wait(10000));
        }
        const QString mapper = profile + u'/' + QFileInfo(owns.at(0)).fileName();
        const QString beside = QFileInfo(mapper).path() + u'/'
            + QFileInfo(mapper).completeBaseName() + QStringLiteral("-2.map");
        QCOMPARE(mvtest::fileBytes(mapper), firstKeys);
        QCOMPARE(mvtest::fileBytesOrMissing(beside), secondKeys);
        QVERIFY2(runs.at(1)->output().contains(QDir::toNativeSeparators(beside)),
                 qPrintable(runs.at(1)->output()));
        QVERIFY2(mvtest::runHomesLeft().isEmpty(), qPrintable(mvtest::runHomesLeft().join(u' ')));
    }

    // A game has DOSBox Staging write its settings, its own [autoexec] with them, into the
    // settings home, where Staging reads them first at every start: by its own line (left out and
    // told) or by its program (after secure mode is on), with the user's secure mode switched
    // off. Nothing is written there, the home goes with the run in every mode, and the next
    // game's run does not run the first game's lines. With the line guard switched off the
    // writing lands, and goes with the run: tst_sandbox_dosbox.
    void settingsWrittenGoWithTheRun_data()
    {
        mvtest::addRunModeColumn();
        QTest::addColumn<bool>("byLine");
        mvtest::forEveryRunMode([](const mvtest::RunModeRow &row) {
            row.addModeLast("by its line") << true;
            row.addModeLast("by its program") << false;
        });
    }

    void settingsWrittenGoWithTheRun()
    {
        QFETCH(SandboxMode, mode);
        QFETCH(bool, byLine);
        const QString emulator = mvtest::realFork(mvtest::Fork::Staging);
        MV_REQUIRE_FORK(mvtest::Fork::Staging);
        mvtest::holdRunsIn(std::nullopt);
        MV_REQUIRE_RUN_MODE(mode);
        const QByteArray wrote = "echo x> c:\\WROTE.TXT\r\n";
        const Hostile writes {"writes its settings",
                              byLine ? QStringList {QStringLiteral("config -wc")} : QStringList(),
                              "@echo off\r\n" + (byLine ? wrote : "config -wc\r\n" + wrote),
                              {},
                              {},
                              {}};
        makeFiles(writes);
        QVERIFY(!QTest::currentTestFailed());
        qint64 slot = makeGame(writes, emulator);
        QVERIFY(slot > 0);
        // The first game stays at the prompt until the test has seen its home.
        App.QuitDbwhengquits = false;
        App.Securemode = false;
        mvtest::holdRunsIn(mode);
        const auto back = qScopeGuard([] { mvtest::holdRunsIn(std::nullopt); });
        m_sink->messages.clear();
        const QString ran = m_game + QStringLiteral("/RAN.TXT");
        {
            emulator::EmulatorRun *run = emulator::runGame(
                emulator::RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
            QVERIFY(run);
            QSignalSpy ended(run, &emulator::EmulatorRun::ended);
            QDeadlineTimer deadline(30000);
            while (!run->hasEnded() && !deadline.hasExpired()
                   && !(QFileInfo::exists(m_game + QStringLiteral("/WROTE.TXT"))
                        && mvtest::runHomesLeft().size() == 1))
                ended.wait(100);
            const QString home = mvtest::runHomesLeft().value(0);
            const QByteArray settings
                = mvtest::fileBytes(home + QStringLiteral("/.config/dosbox/dosbox-staging.conf"));
            if (!run->hasEnded())
                run->quit(3000);
            QVERIFY(run->hasEnded() || ended.wait(10000));
            const QString seen = m_sink->messages.join(u'\n') + u'\n' + run->output();
            QVERIFY2(QFileInfo::exists(ran) && !home.isEmpty(), qPrintable(seen));
            // The home holds only what the program wrote there.
            QVERIFY2(settings.contains("own settings") && !settings.contains("GAME.BAT"),
                     qPrintable(seen + QString::fromUtf8(settings.left(1000))));
            if (byLine)
                QVERIFY2(m_sink->messages.join(u'\n').contains(QLatin1String("\"config -wc\"")),
                         qPrintable(seen));
        }
        QVERIFY2(mvtest::runHomesLeft().isEmpty(), qPrintable(mvtest::runHomesLeft().join(u' ')));
        QVERIFY(QFile::remove(ran));

        // The next game, in a folder of its own.
        const QString first = m_game;
        m_game = m_home + QStringLiteral("/Games/NEXT");
        const auto again = qScopeGuard([this, &first] { m_game = first; });
        QDir(m_game).removeRecursively();
        QVERIFY(mvtest::writeFile(m_game + QStringLiteral("/GAME.BAT"),
                                  "@echo off\r\necho next> c:\\NEXT.TXT\r\n"));
        mvtest::holdRunsIn(std::nullopt);
        slot = makeGame({"the next game", {}, {}, {}, {}, {}}, emulator);
        QVERIFY(slot > 0);
        mvtest::holdRunsIn(mode);
        emulator::EmulatorRun *next
            = emulator::runGame(emulator::RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
        QVERIFY(next);
        QSignalSpy ended(next, &emulator::EmulatorRun::ended);
        QVERIFY(next->hasEnded() || ended.wait(60000));
        QVERIFY2(mvtest::readDosFile(m_game, QStringLiteral("NEXT.TXT")).contains("next"),
                 qPrintable(next->output()));
        QVERIFY2(!QFileInfo::exists(ran), qPrintable(next->output()));
        QVERIFY2(mvtest::runHomesLeft().isEmpty(), qPrintable(mvtest::runHomesLeft().join(u' ')));
    }
};

MV_TEST_MAIN(TestOwnPlacesDosbox)
#include "tst_ownplaces_dosbox.moc"
