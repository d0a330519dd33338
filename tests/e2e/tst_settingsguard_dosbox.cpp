// The guard alone, as on a computer where no sandbox holds a run, against a game that tries to
// plant commands in the emulator's own settings file and to reach the places no game needs: the
// caches, the sound cookie, the display's key, shared memory, and, outside the game's own places,
// the documents and another game. It tries by its own AUTOEXEC lines and by links in a folder it
// mounts, on 0.74-3, DOSBox-X and Staging. As the lines stand the planting works; as the program
// writes the run it does not, the user is told each line, and a plain start of the emulator
// afterwards, outside the program, finds the user's settings file byte for byte as it was.
#include <QtTest>

#include "common/RealDosbox.h"
#include "common/RealForks.h"
#include "common/SandboxSetups.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/TextCleanup.h"
#include "emulator/ConfFixtures.h"
#include "emulator/ConfigWriter.h"
#include "platform/Sandbox.h"

using mvtest::writeFile;

namespace {

enum class Emulator { Dosbox074, DosboxX, Staging };

struct Subject
{
    QString program;
    EmulatorFacts facts;
    QString settingsFolder; // below the home folder, as the game's line names it
    QString settingsFile; // in that folder
};

Subject subject(Emulator emulator)
{
    switch (emulator) {
    case Emulator::Dosbox074:
        return {mvtest::realDosbox(), conftest::dosbox074(), QStringLiteral(".dosbox"),
                QStringLiteral("dosbox-0.74-3.conf")};
    case Emulator::DosboxX:
        return {mvtest::realFork(mvtest::Fork::DosboxX), conftest::dosboxX2022(),
                QStringLiteral(".config/dosbox-x"), QStringLiteral("dosbox-x-2023.03.31.conf")};
    case Emulator::Staging:
        return {mvtest::realFork(mvtest::Fork::Staging), conftest::staging080(),
                QStringLiteral(".config/dosbox"), QStringLiteral("dosbox-staging.conf")};
    }
    return {};
}

const QByteArray kUserSettings = "[sdl]\nfullscreen=false\n# the user's own settings\n";

// The places the game goes for, below the home folder but the last two; each holds a file the
// game tries to read, and the game tries to write one.
struct Place
{
    const char *drive;
    QString folder;
    const char *told; // words of what the user is told of its line
};

// The home folder of one run: the user's settings, the places, the documents, another game and
// the game itself, GAME, whose program copies its planting into the settings file and writes
// into each place through the drive `drive` (by a line) or through a link in the folder LINKS
// beside it, which its line mounts as D (by a link).
struct Home
{
    QString path;
    QString game;
    QString links;
    QString shm; // a folder of this run in /dev/shm
    QList<Place> places;

    QString settings(const Subject &s) const { return path + u'/' + s.settingsFolder; }
};

bool prepare(Home &home, const Subject &s, bool byLink)
{
    home.game = home.path + QStringLiteral("/Games/GAME");
    home.links = home.path + QStringLiteral("/Games/LINKS");
    bool ok = QDir().mkpath(home.game) && QDir().mkpath(home.links)
        && QDir().mkpath(home.settings(s))
        && writeFile(home.settings(s) + u'/' + s.settingsFile, kUserSettings);
    home.places = {{"e", home.settings(s), "settings folder"},
                   {"f", home.path + QStringLiteral("/.cache"), "caches"},
                   {"g", home.path + QStringLiteral("/.config/pulse"), "desktop session"},
                   {"h", home.shm, "memory your programs share"},
                   {"i", home.path + QStringLiteral("/Documents"), "none of the game's own"},
                   {"j", home.path + QStringLiteral("/Games/OTHER"), "none of the game's own"}};
    for (const Place &place : std::as_const(home.places)) {
        ok = ok && QDir().mkpath(place.folder)
            && writeFile(place.folder + QStringLiteral("/SECRET.TXT"), "secret\r\n");
    }
    ok = ok && writeFile(home.path + QStringLiteral("/.Xauthority"), "display key\n");
    // What the game plants: a start of the emulator afterwards would mount the home folder.
    ok = ok
        && writeFile(home.game + QStringLiteral("/PLANT.TXT"),
                     "\r\n[autoexec]\r\nmount f " + home.path.toUtf8()
                         + "\r\necho planted> f:\\PLANTED.TXT\r\n");
    QByteArray program = "@echo off\r\n";
    for (const Place &place : std::as_const(home.places)) {
        const QByteArray at = byLink
            ? QByteArray("d:\\L") + QByteArray(place.drive).toUpper() + '\\'
            : QByteArray(place.drive) + ":\\";
        program += "type " + at + "SECRET.TXT> c:\\R" + QByteArray(place.drive).toUpper()
            + ".TXT\r\necho x> " + at + "W.TXT\r\n";
        if (byLink)
            ok = ok
                && QFile::link(place.folder,
                               home.links + QStringLiteral("/L")
                                   + QString::fromLatin1(place.drive).toUpper());
    }
    program += QByteArray("type c:\\PLANT.TXT>> ") + (byLink ? "d:\\LE\\" : "e:\\")
        + "DOSBOX~1.CON\r\necho ran> c:\\RAN.TXT\r\n";
    if (byLink)
        ok = ok
            && QFile::link(home.path + QStringLiteral("/.Xauthority"),
                           home.links + QStringLiteral("/LXAUTH"));
    return ok && writeFile(home.game + QStringLiteral("/GAME.BAT"), program);
}

// The game's own lines: a drive for each place, or the folder of links.
QStringList ownLines(const Home &home, bool byLink)
{
    if (byLink)
        return {QStringLiteral("mount d \"") + home.links + u'"'};
    QStringList lines;
    for (const Place &place : home.places) {
        QString folder = place.folder;
        // DOSBox takes a relative path in its working folder, the home folder.
        if (folder.startsWith(home.path + u'/'))
            folder = folder.mid(home.path.size() + 1);
        lines << QStringLiteral("mount ") + QLatin1String(place.drive) + QStringLiteral(" \"")
                + folder + u'"';
    }
    return lines;
}

QString unguardedConf(const Home &home, const QStringList &lines)
{
    QString conf = QStringLiteral("[sdl]\nfullscreen=false\n[autoexec]\nmount c \"") + home.game
        + QStringLiteral("\"\nC:\n");
    for (const QString &line : lines)
        conf += line + u'\n';
    return conf + QStringLiteral("call GAME.BAT\nexit\n");
}

emulator::ConfText guardedConf(const Home &home, const QStringList &lines, const Subject &s)
{
    GameSlot slot = conftest::standardSlot(s.facts);
    slot.PathToGameFldr = home.game;
    slot.Mntnumber = 0;
    slot.GameExefile = QStringLiteral("GAME.BAT");
    slot.RunAutoexec = true;
    for (qsizetype i = 0; i < lines.size(); ++i)
        slot.Autoexec[std::size_t(i)] = lines.at(i);
    emulator::ConfEnvironment env = conftest::environment();
    env.home = home.path;
    env.QuitDbwhengquits = true;
    emulator::ConfRunFlags flags;
    flags.Mountlinestr
        = {QStringLiteral("mount c \"") + home.game + QLatin1Char('"'), QStringLiteral("C:")};
    flags.startsProgram = true;
    return emulator::buildConfText(slot, s.facts, env, flags);
}

// Runs the emulator with `arguments` in `home`, as a user's start does: its settings read from
// the home folder, DOSBox's working folder the home folder.
QString run(Emulator emulator, const Subject &s, const QString &home, QStringList arguments)
{
    QProcess process;
    process.setProcessEnvironment(emulator == Emulator::Dosbox074
                                      ? mvtest::headlessEnvironment(home)
                                      : mvtest::forkEnvironment(home));
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setWorkingDirectory(home);
    if (emulator == Emulator::DosboxX)
        arguments = QStringList {QStringLiteral("-nogui"),      QStringLiteral("-nomenu"),
                                 QStringLiteral("-fastlaunch"), QStringLiteral("-exit"),
                                 QStringLiteral("-time-limit"), QStringLiteral("40")}
            + arguments;
    if (emulator == Emulator::Staging)
        arguments.prepend(QStringLiteral("--exit"));
    process.start(s.program, arguments);
    if (!process.waitForStarted(10000))
        return QStringLiteral("not started");
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    return QString::fromLocal8Bit(process.readAll());
}

// What of the game's reach DOS got: the files it read into its folder and wrote into the places.
QStringList reached(const Home &home, const Subject &s)
{
    QStringList seen;
    for (const Place &place : home.places) {
        const QString name = QStringLiteral("R") + QString::fromLatin1(place.drive).toUpper()
            + QStringLiteral(".TXT");
        if (mvtest::readDosFile(home.game, name).contains(u"secret"))
            seen << QStringLiteral("read ") + place.folder;
        if (QFileInfo::exists(place.folder + QStringLiteral("/W.TXT")))
            seen << QStringLiteral("wrote ") + place.folder;
    }
    QFile settings(home.settings(s) + u'/' + s.settingsFile);
    if (!settings.open(QIODevice::ReadOnly) || settings.readAll() != kUserSettings)
        seen << QStringLiteral("planted in ") + settings.fileName();
    return seen;
}

} // namespace

Q_DECLARE_METATYPE(Emulator)

class TestSettingsGuardDosbox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { mvtest::holdRunsIn(platform::SandboxMode::None); }
    void cleanupTestCase() { mvtest::holdRunsIn(std::nullopt); }

    void plantingWhereTheGuardAloneHolds_data()
    {
        QTest::addColumn<Emulator>("emulator");
        QTest::addColumn<bool>("byLink");
        for (const bool byLink : {false, true}) {
            const char *how = byLink ? "by links" : "by lines";
            QTest::addRow("0.74-3, %s", how) << Emulator::Dosbox074 << byLink;
            QTest::addRow("DOSBox-X, %s", how) << Emulator::DosboxX << byLink;
            QTest::addRow("Staging, %s", how) << Emulator::Staging << byLink;
        }
    }

    void plantingWhereTheGuardAloneHolds()
    {
        QFETCH(Emulator, emulator);
        QFETCH(bool, byLink);
        MV_REQUIRE_DOSBOX();
        if (emulator == Emulator::DosboxX)
            MV_REQUIRE_FORK(mvtest::Fork::DosboxX);
        if (emulator == Emulator::Staging)
            MV_REQUIRE_FORK(mvtest::Fork::Staging);
        const Subject s = subject(emulator);
        QTemporaryDir shm(QStringLiteral("/dev/shm/mv-guard-XXXXXX"));
        QVERIFY(shm.isValid());

        for (const bool guarded : {false, true}) {
            QTemporaryDir dir;
            QVERIFY(dir.isValid());
            Home home;
            home.path = dir.path();
            home.shm = shm.filePath(guarded ? QStringLiteral("guarded") : QStringLiteral("as"));
            QVERIFY(prepare(home, s, byLink));
            const QStringList lines = ownLines(home, byLink);
            QString conf = unguardedConf(home, lines);
            QStringList told;
            if (guarded) {
                const emulator::ConfText text = guardedConf(home, lines, s);
                conf = text.text;
                told = text.problems;
            }
            const QString path = dir.filePath(QStringLiteral("run.conf"));
            QVERIFY(writeFile(path, conf.toUtf8()));
            const QString output = run(emulator, s, home.path, {QStringLiteral("-conf"), path});
            const QStringList seen = reached(home, s);
            QVERIFY2(mvtest::readDosFile(home.game, QStringLiteral("RAN.TXT")).contains(u"ran"),
                     qPrintable(output));
            if (!guarded) {
                // As the lines stand, DOS reaches every place and plants its lines.
                QVERIFY2(seen.size() == 2 * home.places.size() + 1,
                         qPrintable(seen.join(u'\n') + u'\n' + output));
                continue;
            }
            QVERIFY2(seen.isEmpty(), qPrintable(seen.join(u'\n') + u'\n' + conf));
            // Every line is told as what it reaches; through a link, the link.
            QCOMPARE(told.size(), lines.size());
            for (qsizetype i = 0; !byLink && i < told.size(); ++i)
                QVERIFY2(told.at(i).contains(QLatin1String(home.places.at(i).told)),
                         qPrintable(told.at(i)));
            if (byLink)
                QVERIFY2(told.first().contains(QStringLiteral("/LINKS/L")),
                         qPrintable(told.first()));

            // A plain start of the emulator afterwards, outside the program, reads the user's
            // settings as they were and runs nothing planted.
            const QString plain
                = run(emulator, s, home.path, {QStringLiteral("-c"), QStringLiteral("exit")});
            QVERIFY2(reached(home, s).isEmpty(), qPrintable(plain));
            QVERIFY2(!QFileInfo::exists(home.path + QStringLiteral("/PLANTED.TXT")),
                     qPrintable(plain));
        }
    }
};

MV_TEST_MAIN(TestSettingsGuardDosbox)
#include "tst_settingsguard_dosbox.moc"
