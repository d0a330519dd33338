// A CD chosen on the CD page by its cue sheet, whose FILE line names the track in another letter
// case than the file beside it has. Run as a double click runs the game, through the program's
// own road, on the real DOSBox 0.74-3, DOSBox-X and DOSBox Staging: where the emulator opens the
// track, the run gets the CD and DOS reads it; where it would not, the sheet is left out and the
// user is told of the track before the run, as of a track that is not there. The CD page shows the
// sheet's track and the folder's other CDs as that run finds them, not as the emulator the
// preferences name would.
#include <QLabel>
#include <QListWidget>
#include <QtTest>

#include <array>

#include "common/DiskImages.h"
#include "common/RealDosbox.h"
#include "common/RealForks.h"
#include "common/RecordingSink.h"
#include "common/SandboxSetups.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/Adaptation.h"
#include "core/App.h"
#include "core/TextCleanup.h"
#include "data/ArraySizing.h"
#include "data/Defaults.h"
#include "e2e/LibraryFixture.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/RunGame.h"
#include "mainwindow/drives/FloppyCdDrivePage.h"
#include "ui/NameRows.h"

namespace {

struct TrackName
{
    const char *name;
    QString written; // as the sheet's FILE line writes it
    QString file; // the track's file beside the sheet
    // Whether the emulator opens it, each found by running it: DOSBox 0.74-3, DOSBox-X, Staging.
    std::array<bool, 3> opened;
};

QList<TrackName> trackNames()
{
    const QString spur = QStringLiteral("sp\u00FCr.iso");
    return {
        {"the very name", spur, spur, {true, true, true}},
        {"capitals for small letters",
         QStringLiteral("GAME.ISO"),
         QStringLiteral("game.iso"),
         {false, false, true}},
        {"a non-ASCII capital", QStringLiteral("SP\u00DCR.ISO"), spur, {false, false, false}},
    };
}

// Whether `emulator`, run by itself on a bare configuration, opens the cue sheet `sheet` as a CD:
// DOS reads the CD's file into OUT.TXT of the folder `game`, its drive C. The input is closed,
// the output goes nowhere, and a run that does not end is ended.
bool emulatorOpens(const QString &emulator, int which, const QString &sheet, const QString &game)
{
    QFile::remove(game + QStringLiteral("/OUT.TXT"));
    const QString conf = game + QStringLiteral("/../bare.conf");
    const QByteArray text = "[autoexec]\nmount c \"" + QFile::encodeName(game)
        + "\"\nc:\nimgmount d \"" + QFile::encodeName(sheet)
        + "\" -t iso\ntype d:\\CD.TXT > c:\\OUT.TXT\nexit\n";
    if (!mvtest::writeFile(conf, text))
        return false;
    QTemporaryDir home;
    QProcess process;
    process.setProcessEnvironment(mvtest::forkEnvironment(home.path()));
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setWorkingDirectory(home.path());
    QStringList arguments;
    if (which == 0)
        arguments = {QStringLiteral("-conf"), conf, QStringLiteral("-exit")};
    else
        arguments = mvtest::forkArguments(
            which == 1 ? mvtest::Fork::DosboxX : mvtest::Fork::Staging, conf, 30000);
    process.start(emulator, arguments);
    if (!process.waitForStarted(10000))
        return false;
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    return mvtest::readDosFile(game, QStringLiteral("OUT.TXT")).contains("from-the-cd");
}

} // namespace

class TestCueTracks : public QObject
{
    Q_OBJECT

    QString m_home;
    QString m_game;
    std::unique_ptr<mvtest::RecordingSink> m_sink;

private Q_SLOTS:
    void initTestCase()
    {
        MV_REQUIRE_DOSBOX();
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
        m_home = QFileInfo(mvtest::homePath()).canonicalFilePath();
        m_game = m_home + QStringLiteral("/Games/CUE");
        m_sink = std::make_unique<mvtest::RecordingSink>();
    }

    void cleanupTestCase()
    {
        emulator::Runs::instance().clear();
        m_sink.reset();
    }

    void trackAsTheEmulatorOpensIt_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("emulator");
        const auto emulators = mvtest::realEmulators();
        const QList<TrackName> rows = trackNames();
        for (int i = 0; i < rows.size(); ++i) {
            for (int e = 0; e < emulators.size(); ++e)
                QTest::addRow("%s, %s", rows.at(i).name, emulators.at(e).first)
                    << i << e << emulators.at(e).second;
        }
    }

    void trackAsTheEmulatorOpensIt()
    {
        QFETCH(int, index);
        QFETCH(int, which);
        QFETCH(QString, emulator);
        if (emulator.isEmpty() || !QFileInfo(emulator).isExecutable()) {
            if (qEnvironmentVariableIntValue("MORVALINTH_REQUIRE_DOSBOX"))
                QFAIL("the emulator is not there");
            QSKIP("the emulator is not there");
        }
        const TrackName row = trackNames().at(index);
        const QString cds = m_home + QStringLiteral("/Documents/CDS") + QString::number(index)
            + u'-' + QString::number(which);
        QVERIFY(QDir(cds).removeRecursively() && QDir().mkpath(cds));
        QVERIFY(QDir(m_game).removeRecursively() && QDir().mkpath(m_game));
        QVERIFY(mvtest::makeIso9660(cds + u'/' + row.file, {{"CD.TXT", "from-the-cd\r\n"}}));
        QVERIFY(mvtest::writeFile(cds + QStringLiteral("/GAME.CUE"),
                                  "FILE \"" + row.written.toUtf8()
                                      + "\" BINARY\r\n  TRACK 01 MODE1/2048\r\n"
                                        "    INDEX 01 00:00:00\r\n"));
        QVERIFY(mvtest::writeFile(m_game + QStringLiteral("/GAME.BAT"),
                                  "@echo off\r\necho ran> c:\\RAN.TXT\r\n"
                                  "type d:\\CD.TXT > c:\\OUT.TXT\r\n"));

        QVERIFY(mvtest::startFreshWithDosbox074());
        // A fork at the plain emulator's path: the run takes its dialect from its version answer.
        App.PathToDosbox = emulator;
        App.QuitDbwhengquits = true;
        const qint64 slot
            = mvtest::addFolderGame(QStringLiteral("Cue"), m_game, QStringLiteral("CUE"));
        QVERIFY(slot > 0);
        GameSlot &g = slotAt(slot);
        g.DrivesMntType[3] = 2;
        g.ImgMntType[3] = QStringLiteral("file");
        g.ImgMntPathname[3] = cds;
        g.ImgMntCD[0][0] = QStringLiteral("GAME.CUE");
        App.CurrentSelGame = slot;
        App.csg = slot;
        App.CurrentSelList = core::LeftBarList::UsersGames;
        const bool opened = row.opened.at(std::size_t(which));
        {
            // The CD page judges the sheet as the run will: its track is there where this
            // emulator opens it, and the file the sheet does not reach is a CD of its own.
            mainwindow::FloppyCdDrivePage page(mainwindow::FloppyCdDrivePage::Kind::CdRom);
            page.show();
            page.showSlot(slot, core::currentEmulatorFacts());
            auto *tracks = page.findChild<QLabel *>(QStringLiteral("DrvImgCueTracksLabel"));
            auto *list = page.findChild<QListWidget *>(QStringLiteral("DrvImgLb"));
            QVERIFY(tracks && list);
            const QString track = core::shownName(row.written);
            QCOMPARE(tracks->text(),
                     QStringLiteral("Tracks of GAME.CUE: ")
                         + (opened
                                ? track
                                : track + QStringLiteral(" (refused: missing or no plain file)")));
            QStringList rows;
            for (int i = 0; i < list->count(); ++i)
                rows << ui::nameOfItem(list->item(i));
            const QStringList alone = {QStringLiteral("GAME.CUE")};
            const QStringList beside = {QStringLiteral("GAME.CUE"), row.file};
            QCOMPARE(rows, opened ? alone : beside);
        }
        m_sink->messages.clear();

        QString output;
        if (emulator::EmulatorRun *run = emulator::runGame(
                emulator::RunRequest::game(App.CurrentSelGame, App.CurrentSelList))) {
            QSignalSpy ended(run, &emulator::EmulatorRun::ended);
            QVERIFY(run->hasEnded() || ended.wait(60000));
            output = run->output();
        }
        const QString told = m_sink->messages.join(u'\n');
        const QString seen = told + u'\n' + output;
        QVERIFY2(mvtest::readDosFile(m_game, QStringLiteral("RAN.TXT")).contains("ran"),
                 qPrintable(seen));
        // Where the emulator opens the track, DOS read the CD and nothing was told of it.
        QVERIFY2(mvtest::readDosFile(m_game, QStringLiteral("OUT.TXT")).contains("from-the-cd")
                     == opened,
                 qPrintable(seen));
        QVERIFY2(told.contains(row.written) != opened, qPrintable(seen));
        // And the emulator by itself does with the sheet what the table says.
        QCOMPARE(emulatorOpens(emulator, which, cds + QStringLiteral("/GAME.CUE"), m_game), opened);
    }
};

MV_TEST_MAIN(TestCueTracks)
#include "tst_cuetracks_dosbox.moc"
