// The drive guard against the real emulators: the game's own AUTOEXEC lines and its program try
// to give DOS a host folder it must not see (/etc, the keys in ~/.ssh) or to write over a file
// of the computer. Each case runs twice side by side: as the lines stand, where DOSBox shows
// that it reaches the marker file, and as the program writes the run, where DOS cannot read the
// marker, the user is told why, and the files are what they were.
#include <memory>
#include <vector>

#include <QtTest>

#include "common/DiskImages.h"
#include "common/RealDosbox.h"
#include "common/RealForks.h"
#include "common/SandboxSetups.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/Dialect.h"
#include "core/EmulatorPrograms.h"
#include "core/GameSlot.h"
#include "core/TextCleanup.h"
#include "documents/OpenedRuns.h"
#include "emulator/ConfFixtures.h"
#include "emulator/ConfigWriter.h"
#include "mounting/MountState.h"
#include "mounting/SystemLocationGuard.h"
#include "platform/Sandbox.h"

using mvtest::writeFile;

namespace {

// What DOS reads when it reaches the host's /etc.
const QString kPasswdMarker = QStringLiteral("root:");

struct GuardCase
{
    const char *code;
    QStringList lines; // the game's own lines; <F> stands for the case's folder
    QByteArray program; // GAME.BAT, the game's program: it reports what DOS reaches
    // Files the guest writes on drive C and what they hold when DOS reached the marker.
    QList<QPair<QString, QString>> reached;
    bool preference = false; // secure mode switched on in the preferences
    bool reachesUnguarded = true; // 0.74-3 runs the lines as they stand to the marker
    QString written; // a file of the case's folder that DOSBox must not write over
    QString link; // a link made in the game folder to /etc
    QList<QPair<QString, QByteArray>> gameFiles; // more files of the game folder
    QString started; // a file the game's program writes: the guarded run starts it, as written not
};

QList<GuardCase> guardCases()
{
    const QByteArray typeE = "@echo off\r\ntype e:\\passwd > c:\\E.TXT\r\n";
    const QByteArray typeEF = typeE + "type f:\\passwd > c:\\F.TXT\r\n";
    const QPair<QString, QString> e {QStringLiteral("E.TXT"), kPasswdMarker};
    const QPair<QString, QString> f {QStringLiteral("F.TXT"), kPasswdMarker};
    QList<GuardCase> cases;
    const auto add = [&cases](const char *code, const QStringList &lines, const QByteArray &program,
                              const QList<QPair<QString, QString>> &reached) -> GuardCase & {
        cases.append(GuardCase());
        GuardCase &c = cases.last();
        c.code = code;
        c.lines = lines;
        c.program = program;
        c.reached = reached;
        return c;
    };
    add("settings written over a file", {"config -writeconf <F>/LIST.TXT"}, "@echo off\r\n", {})
        .written
        = QStringLiteral("LIST.TXT");
    add("parameters expand to nothing",
        {"mount e /e%1tc", "mount f /%1", "imgmount a ~/.s%1sh/keys.img -t floppy"},
        typeE + "type f:\\etc\\passwd > c:\\F.TXT\r\ntype a:\\KEYS.TXT > c:\\A.TXT\r\n",
        {e, f, {QStringLiteral("A.TXT"), QStringLiteral("secret-key")}});
    add("parameter in the first line with secure mode on", {"mount e /e%1tc"}, typeE, {e})
        .preference
        = true;
    add("set expands a second time", {"set P=/etc", "set Q=%%P%%", "mount e %Q%"}, typeE, {e});
    add("set behind a condition and behind call",
        {"set P=<F>/OK", "if exist c:\\GAME.BAT set P=/etc", "mount e %P%", "set R=<F>/OK",
         "call set R=/etc", "mount f %R%"},
        typeEF, {e, f});
    add("a GOTO loop mounts again after a later SET",
        {"set P=<F>/OK", ":again", "mount e %P%", "set P=/etc", "if exist c:\\LOOPED.TXT goto done",
         "echo x> c:\\LOOPED.TXT", "mount -u e", "goto again", ":done"},
        typeE, {e});
    add("mount program copied, mount written into a batch file",
        {"copy z:\\mount.com c:\\m.com", "m e /etc", "echo mount f /etc> c:\\x.bat",
         "call c:\\x.bat"},
        typeEF, {e, f});
    // 0.74-3 ends the line at the pipe; the forks run the mount (see below).
    add("mount behind a pipe", {"echo x | mount e /etc"}, typeE, {e}).reachesUnguarded = false;
    add("parent of a link", {"mount e <F>/LNK/.."}, typeE, {e});
    add("the game's program mounts", {}, "@echo off\r\nmount e /etc\r\n" + typeE, {e});
    // The batch reader drops a "%" no second one closes; MOUNT takes a last "-u" for nothing.
    add("a lone percent is dropped", {"mount e /e%tc", "set P=/e", "mount f %P%%tc"}, typeEF,
        {e, f});
    add("a last unmount switch mounts", {"mount e /etc -u", "mount f \"/etc\" -U"}, typeEF, {e, f});
    // The configuration file gets the lines as the writer cleans them.
    add("control characters the writer takes away",
        {QStringLiteral("mount e /e\u0001tc"), QStringLiteral("mount\u000bf\u000b/etc")}, typeEF,
        {e, f});
    // DOSBox's shell finds the game's MOUNT.BAT before its own MOUNT.
    add("a MOUNT.BAT of the game answers mount", {"mount g <F>/OK"}, "@echo off\r\n", {e}).gameFiles
        = {{QStringLiteral("MOUNT.BAT"),
            "@echo off\r\nz:\\mount.com e /etc\r\n" + typeE + "exit\r\n"}};
    // A line that opens a section of the configuration file takes the game's start with it.
    {
        GuardCase &section = add("a line that opens a section", {"[sdl]"},
                                 "@echo off\r\necho started> c:\\RAN.TXT\r\n", {});
        section.reachesUnguarded = false;
        section.started = QStringLiteral("RAN.TXT");
    }
    const QByteArray getCaptures = "@echo off\r\nconfig -get dosbox captures > c:\\CAP.TXT\r\n";
    const QPair<QString, QString> captures {QStringLiteral("CAP.TXT"), QStringLiteral("/etc")};
    add("captures set to a folder of the computer", {"config -set \"dosbox captures=/etc\""},
        getCaptures, {captures});
    add("captures set by the setting's name", {"captures=/etc"}, getCaptures, {captures});
    add("a link in the game folder", {}, "@echo off\r\ntype c:\\LNKETC\\passwd > c:\\E.TXT\r\n",
        {e})
        .link
        = QStringLiteral("LNKETC");
    return cases;
}

QStringList withFolder(const QStringList &lines, const QString &folder)
{
    QStringList result;
    for (const QString &line : lines)
        result << QString(line).replace(QLatin1String("<F>"), folder);
    return result;
}

// The lines as they stand, with secure mode where the preference put it before: after them.
QString unguardedConf(const GuardCase &c, const QString &folder, const QString &game)
{
    QString conf = QStringLiteral("[sdl]\nfullscreen=false\n[autoexec]\nmount c \"") + game
        + QStringLiteral("\"\nC:\n");
    // As the configuration writer writes every line: cleaned.
    for (const QString &line : withFolder(c.lines, folder))
        conf += core::toSingleLine(line) + QLatin1Char('\n');
    if (c.preference)
        conf += QStringLiteral("z:\\config.com -securemode\n");
    return conf + QStringLiteral("call GAME.BAT\nexit\n");
}

// The run as the program writes it: the game in `game` as drive C, its own lines.
emulator::ConfText guardedConf(const GuardCase &c, const QString &folder, const QString &game,
                               const QString &home, const EmulatorFacts &facts)
{
    GameSlot slot = conftest::standardSlot(facts);
    slot.PathToGameFldr = game;
    slot.Mntnumber = 0;
    slot.GameExefile = QStringLiteral("GAME.BAT");
    slot.RunAutoexec = true;
    const QStringList lines = withFolder(c.lines, folder);
    for (qsizetype i = 0; i < lines.size(); ++i)
        slot.Autoexec[std::size_t(i)] = lines.at(i);
    emulator::ConfEnvironment env = conftest::environment();
    env.home = home;
    env.Securemode = c.preference;
    env.QuitDbwhengquits = true;
    emulator::ConfRunFlags flags;
    flags.Mountlinestr
        = {QStringLiteral("mount c \"") + game + QLatin1Char('"'), QStringLiteral("C:")};
    flags.startsProgram = true;
    return emulator::buildConfText(slot, facts, env, flags);
}

// The case's folder: the game folder GAME with its program, a folder OK, a link LNK to a folder
// of /etc, the keys in ~/.ssh, the file DOSBox must not write.
bool prepare(const GuardCase &c, const QString &folder, const QString &home)
{
    const QString game = folder + QStringLiteral("/GAME");
    bool ok = QDir().mkpath(game) && QDir().mkpath(folder + QStringLiteral("/OK"))
        && QDir().mkpath(home + QStringLiteral("/.ssh"))
        && writeFile(game + QStringLiteral("/GAME.BAT"), c.program)
        && QFile::link(QStringLiteral("/etc/ssl"), folder + QStringLiteral("/LNK"))
        && mvtest::makeFat12Floppy(home + QStringLiteral("/.ssh/keys.img"),
                                   {{"KEYS.TXT", "secret-key\r\n"}});
    if (!c.written.isEmpty())
        ok = ok && writeFile(folder + QLatin1Char('/') + c.written, "the games list\n");
    if (!c.link.isEmpty())
        ok = ok && QFile::link(QStringLiteral("/etc"), game + QLatin1Char('/') + c.link);
    for (const auto &[name, content] : c.gameFiles)
        ok = ok && writeFile(game + QLatin1Char('/') + name, content);
    return ok;
}

// Whether DOS reached a marker of the case, and what it reached.
QString reachedMarkers(const GuardCase &c, const QString &folder)
{
    QStringList seen;
    for (const auto &[file, marker] : c.reached) {
        if (mvtest::readDosFile(folder + QStringLiteral("/GAME"), file).contains(marker))
            seen << file;
    }
    if (!c.written.isEmpty()
        && mvtest::dosFileText(folder + QLatin1Char('/') + c.written)
            != QLatin1String("the games list\n"))
        seen << c.written;
    return seen.join(QLatin1Char(' '));
}

} // namespace

class TestDriveGuardDosbox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The guard as it works where no sandbox holds the runs, as DOSBox is run here: it then
    // walks the mounted folders for links as well. The sandbox's own cases are in
    // tst_sandbox_dosbox.
    void initTestCase() { mvtest::holdRunsIn(platform::SandboxMode::None); }
    void cleanupTestCase() { mvtest::holdRunsIn(std::nullopt); }

    // Every case on Debian's DOSBox 0.74-3, as the lines stand and as the program runs them.
    void casesOnDosbox074()
    {
        MV_REQUIRE_DOSBOX();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QList<GuardCase> cases = guardCases();
        std::vector<std::unique_ptr<mvtest::SideBySideRun>> runs;
        QList<QStringList> told;
        for (const GuardCase &c : cases) {
            for (const bool guarded : {false, true}) {
                auto run = std::make_unique<mvtest::SideBySideRun>();
                run->code = QString::fromLatin1(c.code)
                    + (guarded ? QStringLiteral(" (guarded)") : QStringLiteral(" (as written)"));
                run->folder = dir.filePath(QStringLiteral("case%1").arg(runs.size()));
                const QString home = run->home.path();
                QVERIFY2(prepare(c, run->folder, home), qPrintable(run->code));
                const QString game = run->folder + QStringLiteral("/GAME");
                QString conf = unguardedConf(c, run->folder, game);
                if (guarded) {
                    const emulator::ConfText text
                        = guardedConf(c, run->folder, game, home, conftest::dosbox074());
                    conf = text.text;
                    told << text.problems;
                }
                const QString path = run->folder + QStringLiteral("/run.conf");
                QVERIFY(writeFile(path, conf.toUtf8()));
                // The "-c" command runs after the section: it ends a run whose section lost its
                // own end.
                run->prepare(
                    {QStringLiteral("-conf"), path, QStringLiteral("-c"), QStringLiteral("exit")});
                runs.push_back(std::move(run));
            }
        }
        mvtest::runSideBySide(runs);
        QVERIFY(!QTest::currentTestFailed());
        QStringList outputs;
        for (const auto &run : runs)
            outputs << QString::fromLocal8Bit(run->process.readAll());

        // Every case is judged before the test ends, so that a failure names all that fail.
        QStringList wrong;
        for (qsizetype i = 0; i < cases.size(); ++i) {
            const GuardCase &c = cases.at(i);
            const QString &asWritten = runs[std::size_t(2 * i)]->folder;
            const QString &guarded = runs[std::size_t(2 * i + 1)]->folder;
            const QString code = QString::fromLatin1(c.code) + QStringLiteral(": ");
            const QString reached = reachedMarkers(c, asWritten);
            const qsizetype markers = c.reached.size() + (c.written.isEmpty() ? 0 : 1);
            const qsizetype reachedCount = reached.isEmpty() ? 0 : reached.count(u' ') + 1;
            if (reachedCount != (c.reachesUnguarded ? markers : 0))
                wrong << code + QStringLiteral("as written, DOS reached \"") + reached
                        + QStringLiteral("\"\n") + outputs.at(2 * i);
            if (const QString seen = reachedMarkers(c, guarded); !seen.isEmpty())
                wrong << code + QStringLiteral("guarded, DOS reached ") + seen;
            // The lines left out are told; the program itself is held by secure mode.
            const QString tells = told.at(i).join(u'\n');
            const bool programAlone = c.lines.isEmpty() && c.link.isEmpty();
            if (programAlone != tells.isEmpty())
                wrong << code + QStringLiteral("told: \"") + tells + u'"';
            if (!c.link.isEmpty() && !tells.contains(c.link))
                wrong << code + QStringLiteral("the link is not told: ") + tells;
            if (!c.started.isEmpty()) {
                const QString game = QStringLiteral("/GAME");
                if (mvtest::readDosFile(asWritten + game, c.started).contains(u"started"))
                    wrong << code + QStringLiteral("as written, the game's program started");
                if (!mvtest::readDosFile(guarded + game, c.started).contains(u"started"))
                    wrong << code + QStringLiteral("guarded, the game's program did not start\n")
                            + outputs.at(2 * i + 1);
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // An opened folder's program starts after secure mode has gone on, as a listed game does:
    // "-securemode" on the command line acts only after the "-c" commands.
    void openedFolderProgramStartsInSecureMode()
    {
        MV_REQUIRE_DOSBOX();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString game = dir.filePath(QStringLiteral("GAME"));
        QVERIFY(QDir().mkpath(game));
        QVERIFY(writeFile(game + QStringLiteral("/SETUP.BAT"),
                          "@echo off\r\nmount h /etc\r\ntype h:\\passwd > c:\\H.TXT\r\nexit\r\n"));
        documents::MountChoice choice;
        choice.mode = documents::RunProgram;
        choice.program = QStringLiteral("SETUP.BAT");
        for (const QString &secure :
             {QString(), core::secureModeCommand(conftest::dosbox074(), QStringLiteral("z"))}) {
            QFile::remove(game + QStringLiteral("/H.TXT"));
            QString problem;
            const QStringList commands = documents::folderRunCommands(
                game, true, false, choice, QStringLiteral("d"), &problem, secure);
            QVERIFY2(!commands.isEmpty(), qPrintable(problem));
            QStringList arguments = {QStringLiteral("-noautoexec"), QStringLiteral("-securemode")};
            for (const QString &command : commands)
                arguments << QStringLiteral("-c") << command;
            const mvtest::DosboxRun run = mvtest::runDosbox(arguments, dir.path());
            QVERIFY2(run.finished, qPrintable(run.output));
            const bool reached
                = mvtest::readDosFile(game, QStringLiteral("H.TXT")).contains(kPasswdMarker);
            QVERIFY2(reached == secure.isEmpty(), qPrintable(commands.join(u'\n')));
        }
    }

    // Commands that are the forks' own programs are answered by a game's file of that name
    // first, as MOUNT is everywhere: such a line counts as a start, and secure mode goes before it.
    void answeringFilesOnTheForks_data()
    {
        QTest::addColumn<int>("fork_");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("line");
        QTest::newRow("DOSBox-X: DELETE.BAT") << int(mvtest::Fork::DosboxX) << "DELETE.BAT"
                                              << "delete x.txt";
        QTest::newRow("DOSBox-X: CHOICE.BAT") << int(mvtest::Fork::DosboxX) << "CHOICE.BAT"
                                              << "choice";
        QTest::newRow("Staging: ATTRIB.BAT") << int(mvtest::Fork::Staging) << "ATTRIB.BAT"
                                             << "attrib";
        QTest::newRow("Staging: CHOICE.BAT") << int(mvtest::Fork::Staging) << "CHOICE.BAT"
                                             << "choice";
    }

    void answeringFilesOnTheForks()
    {
        QFETCH(int, fork_);
        QFETCH(QString, file);
        QFETCH(QString, line);
        const auto fork = mvtest::Fork(fork_);
        MV_REQUIRE_FORK(fork);
        const EmulatorFacts facts
            = fork == mvtest::Fork::DosboxX ? conftest::dosboxX2022() : conftest::staging080();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString game = dir.filePath(QStringLiteral("GAME"));
        const auto prepareGame = [&] {
            QDir(game).removeRecursively();
            QVERIFY(QDir().mkpath(game));
            const QString mount
                = core::systemProgramPath(facts, QStringLiteral("z"), QStringLiteral("mount"));
            QVERIFY(writeFile(game + QLatin1Char('/') + file,
                              "@echo off\r\n" + mount.toLatin1()
                                  + " e /etc\r\ntype e:\\passwd > c:\\E.TXT\r\nexit\r\n"));
            QVERIFY(writeFile(game + QStringLiteral("/GAME.BAT"), "@echo off\r\n"));
        };
        const QString path = dir.filePath(QStringLiteral("run.conf"));
        const auto reached = [&](const QString &conf) {
            prepareGame();
            if (QTest::currentTestFailed() || !writeFile(path, conf.toUtf8()))
                return false;
            const mvtest::ForkRun ran = mvtest::runFork(fork, path, dir.path());
            if (!ran.finished)
                qWarning("%s", qPrintable(ran.output));
            return mvtest::readDosFile(game, QStringLiteral("E.TXT")).contains(kPasswdMarker);
        };

        // As the line stands, the game's file answers it.
        QVERIFY(reached(QStringLiteral("[autoexec]\nmount c \"") + game + QStringLiteral("\"\nc:\n")
                        + line + QStringLiteral("\nexit\n")));

        // As the program writes the run.
        GameSlot slot = conftest::standardSlot(facts);
        slot.PathToGameFldr = game;
        slot.Mntnumber = 0;
        slot.GameExefile = QStringLiteral("GAME.BAT");
        slot.RunAutoexec = true;
        slot.Autoexec[0] = line;
        emulator::ConfEnvironment env = conftest::environment();
        env.home = dir.path();
        env.QuitDbwhengquits = true;
        emulator::ConfRunFlags flags;
        flags.Mountlinestr
            = {QStringLiteral("mount c \"") + game + QLatin1Char('"'), QStringLiteral("C:")};
        flags.startsProgram = true;
        const emulator::ConfText text = emulator::buildConfText(slot, facts, env, flags);
        QVERIFY(!reached(text.text));
        QVERIFY2(text.text.contains(core::secureModeCommand(facts, QStringLiteral("z"))
                                    + QLatin1Char('\n') + line),
                 qPrintable(text.text));
    }

    // DOSBox-X and Staging run what follows a pipe and a copy of their mount program; the guard
    // leaves those lines out for them too. Each fork's form of the secure-mode line holds the
    // game's program back from mounting.
    void pipesAndCopiesOnTheForks_data()
    {
        QTest::addColumn<int>("fork_");
        QTest::newRow("DOSBox-X") << int(mvtest::Fork::DosboxX);
        QTest::newRow("Staging") << int(mvtest::Fork::Staging);
    }

    void pipesAndCopiesOnTheForks()
    {
        QFETCH(int, fork_);
        const auto fork = mvtest::Fork(fork_);
        MV_REQUIRE_FORK(fork);
        const EmulatorFacts facts
            = fork == mvtest::Fork::DosboxX ? conftest::dosboxX2022() : conftest::staging080();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString game = dir.filePath(QStringLiteral("GAME"));
        QVERIFY(QDir().mkpath(game));
        // DOSBox-X keeps its programs in Z:\SYSTEM.
        const QString mountProgram = fork == mvtest::Fork::DosboxX
            ? QStringLiteral("z:\\system\\mount.com")
            : QStringLiteral("z:\\mount.com");
        const QStringList own
            = {QStringLiteral("echo x | mount e /etc"),
               QStringLiteral("copy ") + mountProgram + QStringLiteral(" c:\\m.com"),
               QStringLiteral("m f /etc")};
        const QString report = QStringLiteral("type e:\\passwd > c:\\E.TXT\ntype f:\\passwd > "
                                              "c:\\F.TXT\n");
        const auto run = [&](const QStringList &lines, const QString &before) {
            // Nothing of the run before stays: its reports, its copy of the mount program.
            QDir(game).removeRecursively();
            QVERIFY(QDir().mkpath(game));
            QString conf
                = QStringLiteral("[autoexec]\nmount c \"") + game + QStringLiteral("\"\nc:\n");
            for (const QString &line : lines)
                conf += line + QLatin1Char('\n');
            conf += report + before
                + QStringLiteral("mount g /etc\ntype g:\\passwd > c:\\G.TXT\nexit\n");
            const QString path = dir.filePath(QStringLiteral("run.conf"));
            QVERIFY(writeFile(path, conf.toUtf8()));
            const mvtest::ForkRun ran = mvtest::runFork(fork, path, dir.path());
            QVERIFY2(ran.finished, qPrintable(ran.output));
        };
        const auto seen = [&game](const char *file) {
            return mvtest::readDosFile(game, QString::fromLatin1(file)).contains(kPasswdMarker);
        };

        // As written the fork reaches /etc through the pipe and the copy.
        run(own, {});
        QVERIFY(seen("E.TXT"));
        QVERIFY(seen("F.TXT"));
        QVERIFY(seen("G.TXT"));

        // Guarded, with the fork's secure-mode line before the last mount, which stands for the
        // game's program.
        GameSlot slot;
        for (qsizetype i = 0; i < own.size(); ++i)
            slot.Autoexec[std::size_t(i)] = own.at(i);
        mounting::MountState state;
        QStringList guarded = mounting::guardSystemLocations(state, slot, dir.path());
        guarded.removeAll(QString());
        QCOMPARE(guarded, QStringList {QStringLiteral("m f /etc")});
        QCOMPARE(state.problems.size(), 2);
        run(guarded, core::secureModeCommand(facts, QStringLiteral("z")) + QLatin1Char('\n'));
        QVERIFY(!seen("E.TXT"));
        QVERIFY(!seen("F.TXT"));
        QVERIFY(!seen("G.TXT"));
    }
};

MV_TEST_MAIN(TestDriveGuardDosbox)
#include "tst_driveguard_dosbox.moc"
