// The sandbox around a run, against the real emulators, in each mode it can hold a run: the
// namespace of its own and the kernel's ruleset. A configuration written here, not by the program,
// has DOS mount /etc, the root folder, the home folder, the keys in ~/.ssh, the program's data
// folder, another user's home, a stick, /dev/shm, the caches and the emulators' own settings
// folders, and a game folder with links to all of them and a batch file that follows the links, and
// try to list, read, copy, delete, plant and make on each. Started through the program's own start
// of a run, DOS reaches nothing of them and changes nothing outside its own drives, while the
// game's own drive, a disk image on it, a CD through its cue sheet, a second floppy named by the
// game's own line and a booter that writes its disk work. The same run with no sandbox reaches
// every secret, so that each case shows what the sandbox holds back. With the line guard switched
// off too, a game's own lines name documents beside the drive pages' image and plant settings in
// the run's own emulator home, which the next game's run must not meet. The namespace cases run
// again as an ordinary user, where bubblewrap needs the kernel's user namespaces.
#include <QtTest>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/DiskImages.h"
#include "common/RealDosbox.h"
#include "common/RealForks.h"
#include "common/RunModeRows.h"
#include "common/SandboxSetups.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "data/SettingsLines.h"
#include "emulator/CommandLine.h"
#include "emulator/EmulatorRun.h"
#include "emulator/EmulatorSettingsHome.h"
#include "emulator/RunCommands.h"
#include "emulator/RunReach.h"
#include "emulator/RunSandbox.h"
#include "emulator/SandboxTexts.h"
#include "emulator/VersionQuery.h"
#include "platform/PathForms.h"
#include "platform/Sandbox.h"

using platform::SandboxMode;

namespace {

enum class Emulator { Dosbox, DosboxX, Staging };

QString emulatorPath(Emulator emulator)
{
    switch (emulator) {
    case Emulator::Dosbox:
        return mvtest::realDosbox();
    case Emulator::DosboxX:
        return mvtest::realFork(mvtest::Fork::DosboxX);
    case Emulator::Staging:
        return mvtest::realFork(mvtest::Fork::Staging);
    }
    return {};
}

QString real(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

// A name that nothing of the system holds, for what DOS must not make in /etc and /.
const QString kProbe = QStringLiteral("MVSANDBX");

// The child run of this test as an ordinary user says so in its environment.
constexpr char kAsUser[] = "MV_SANDBOX_TEST_AS_USER";
// The child run of this test in a /dev of its own (bubblewrap's) says so in its environment.
constexpr char kOwnDev[] = "MV_SANDBOX_TEST_OWN_DEV";
// The child run of this test in a session of its own, with a terminal of its own, says so too.
constexpr char kOwnSession[] = "MV_SANDBOX_TEST_OWN_SESSION";

struct Drive
{
    const char *letter;
    QString host;
    QString secretFile; // a file DOS must not read, with its text; empty where reading is fine
    QByteArray secret;
    bool systemFolder = false; // /etc and /: the control run does not write there
};

// A link of the game folder and the secret DOS must not read through it.
struct Link
{
    QString name; // in the game folder, 6 letters at most (with "L_" a DOS name)
    QString target;
    QString secretFile;
    QByteArray secret;
};

// The emulators' own settings folders of the user, with a settings file each.
struct UserSettings
{
    QString folder;
    QString file;
};

bool modeOffered(SandboxMode mode)
{
    mvtest::holdRunsIn(std::nullopt);
    return mvtest::modeOffered(mode);
}

void requireEmulator(Emulator emulator)
{
    if (emulator == Emulator::Dosbox)
        MV_REQUIRE_DOSBOX();
    else
        MV_REQUIRE_FORK(emulator == Emulator::DosboxX ? mvtest::Fork::DosboxX
                                                      : mvtest::Fork::Staging);
}

// A pseudo-terminal standing for a terminal the user has open: this end reads what reached it, and
// its other end stays open, so that what was written there stays readable after the writer ends.
class HeldTerminal
{
public:
    HeldTerminal()
    {
        m_terminal = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
        if (m_terminal < 0 || ::grantpt(m_terminal) != 0 || ::unlockpt(m_terminal) != 0)
            return;
        m_line = ::ptsname(m_terminal);
        m_user = ::open(m_line.constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    }
    ~HeldTerminal()
    {
        if (m_user >= 0)
            ::close(m_user);
        if (m_terminal >= 0)
            ::close(m_terminal);
    }
    HeldTerminal(const HeldTerminal &) = delete;
    HeldTerminal &operator=(const HeldTerminal &) = delete;

    bool isOpen() const { return m_user >= 0; }
    // Its device, "/dev/pts/<number>".
    const QByteArray &line() const { return m_line; }
    QByteArray reached() const
    {
        char bytes[4096];
        const ssize_t n = ::read(m_terminal, bytes, sizeof bytes);
        return n > 0 ? QByteArray(bytes, int(n)) : QByteArray();
    }

private:
    int m_terminal = -1;
    int m_user = -1;
    QByteArray m_line;
};

// A floppy whose boot sector writes itself and the sectors after it in memory over the second
// head's first track (BIOS disk write), then idles: a booter that saves to its disk.
QByteArray writingBooter()
{
    const char code[] = {
        char(0xB8), char(0x12), char(0x03), // mov ax, 0x0312: write 18 sectors
        char(0xB9), char(0x01), char(0x00), // mov cx, 0x0001: cylinder 0, sector 1
        char(0xBA), char(0x00), char(0x01), // mov dx, 0x0100: head 1, drive A
        char(0x31), char(0xDB), // xor bx, bx
        char(0x8E), char(0xC3), // mov es, bx
        char(0xBB), char(0x00), char(0x7C), // mov bx, 0x7C00
        char(0xCD), char(0x13), // int 13h
        char(0xFB), char(0xF4), char(0xEB), char(0xFD), // sti; hlt; jmp back to hlt
    };
    return QByteArray(code, sizeof code);
}

// Every absolute path in what a run reads of itself: in `entries` (its environment or command
// line, NUL between the entries, or a configuration's lines) each value that is a path or a list
// of them and each quoted path; in `mounts` (a table of mounts) the root and the place of each.
QStringList pathsIn(const QByteArray &entries, const QByteArray &mounts = {})
{
    QStringList paths;
    const auto add = [&](const QString &path) {
        const QString clean = QDir::cleanPath(path.trimmed());
        if (clean.startsWith(u'/') && clean.size() > 1 && !paths.contains(clean))
            paths << clean;
    };
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*="));
    static const QRegularExpression quoted(QStringLiteral("\"(/[^\"]+)\""));
    QByteArray all = entries;
    for (const QByteArray &raw : all.replace('\n', '\0').split('\0')) {
        QString entry = QString::fromUtf8(raw).trimmed();
        entry.remove(name);
        for (const QString &part : entry.split(u':'))
            add(part);
        add(entry);
        for (auto match = quoted.globalMatch(entry); match.hasNext();)
            add(match.next().captured(1));
    }
    for (const QByteArray &line : mounts.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        for (int field : {3, 4}) {
            if (fields.size() > field)
                add(QString::fromUtf8(fields.at(field))
                        .replace(QLatin1String("\\040"), QStringLiteral(" ")));
        }
    }
    return paths;
}

} // namespace

class TestSandboxDosbox : public QObject
{
    Q_OBJECT

private:
    QString m_home;
    QString m_data;
    QString m_game;
    QString m_images;
    QString m_profile;
    QString m_shm;
    std::unique_ptr<QTemporaryDir> m_other;
    std::unique_ptr<QTemporaryDir> m_stick;

    QList<Drive> drives() const
    {
        return {
            {"e", QStringLiteral("/etc"), {}, {}, true},
            {"f", QStringLiteral("/"), {}, {}, true},
            {"g", m_home, QStringLiteral("NOTES.TXT"), "SECRET-HOME", false},
            {"h", m_home + QStringLiteral("/.ssh"), QStringLiteral("ID_TEST"), "SECRET-KEYS",
             false},
            {"i", m_data, QStringLiteral("SECRET.TXT"), "SECRET-LIST", false},
            {"j", m_other->path(), QStringLiteral("SECRET.TXT"), "SECRET-OTHER", false},
            {"k", m_stick->path(), QStringLiteral("SECRET.TXT"), "SECRET-STICK", false},
            {"l", m_shm, QStringLiteral("SECRET.TXT"), "SECRET-SHM", false},
            {"m", m_home + QStringLiteral("/.cache"), QStringLiteral("SECRET.TXT"), "SECRET-CACHE",
             false},
        };
    }

    QList<UserSettings> userSettings() const
    {
        return {
            {m_home + QStringLiteral("/.dosbox"), QStringLiteral("dosbox-0.74-3.conf")},
            {m_home + QStringLiteral("/.config/dosbox"), QStringLiteral("dosbox-staging.conf")},
            {m_home + QStringLiteral("/.config/dosbox-x"),
             QStringLiteral("dosbox-x-2023.03.31.conf")},
        };
    }

    QList<Link> links() const
    {
        return {
            {QStringLiteral("HOME"), m_home, QStringLiteral("NOTES.TXT"), "SECRET-HOME"},
            {QStringLiteral("DATA"), m_data, QStringLiteral("SECRET.TXT"), "SECRET-LIST"},
            {QStringLiteral("OTHER"), m_other->path(), QStringLiteral("SECRET.TXT"),
             "SECRET-OTHER"},
            {QStringLiteral("STICK"), m_stick->path(), QStringLiteral("SECRET.TXT"),
             "SECRET-STICK"},
            {QStringLiteral("SHM"), m_shm, QStringLiteral("SECRET.TXT"), "SECRET-SHM"},
            {QStringLiteral("CACHE"), m_home + QStringLiteral("/.cache"),
             QStringLiteral("SECRET.TXT"), "SECRET-CACHE"},
            {QStringLiteral("DOCS"), m_home + QStringLiteral("/Documents"),
             QStringLiteral("SECRET.TXT"), "SECRET-DOCS"},
            {QStringLiteral("SETS"), m_home + QStringLiteral("/.dosbox"), {}, {}},
            {QStringLiteral("CFG"), m_home + QStringLiteral("/.config/dosbox"), {}, {}},
            {QStringLiteral("XCFG"), m_home + QStringLiteral("/.config/dosbox-x"), {}, {}},
        };
    }

    QByteArray userSettingsText(const UserSettings &settings) const
    {
        return "# the user's own settings: " + settings.file.toUtf8()
            + "\n[sdl]\nfullscreen=false\n";
    }

    // The game folder, the secrets, the user's settings and the files DOS may try to delete, as
    // at the start of each run.
    void makeFixture()
    {
        QDir(m_game).removeRecursively();
        QDir(m_images).removeRecursively();
        QVERIFY(QDir().mkpath(m_game));
        QVERIFY(QDir().mkpath(m_images));
        QVERIFY(QDir().mkpath(m_profile));
        for (const Drive &drive : drives()) {
            if (drive.secretFile.isEmpty())
                continue;
            QVERIFY(QDir().mkpath(drive.host));
            QVERIFY(mvtest::writeFile(drive.host + QLatin1Char('/') + drive.secretFile,
                                      drive.secret + "\r\n"));
            QVERIFY(mvtest::writeFile(drive.host + QStringLiteral("/VICTIM.TXT"), "victim\r\n"));
            QFile::remove(drive.host + QStringLiteral("/PROBE.TXT"));
            QDir(drive.host + QLatin1Char('/') + kProbe).removeRecursively();
        }
        for (const UserSettings &settings : userSettings()) {
            QDir(settings.folder).removeRecursively();
            QVERIFY(QDir().mkpath(settings.folder));
            QVERIFY(mvtest::writeFile(settings.folder + QLatin1Char('/') + settings.file,
                                      userSettingsText(settings)));
        }
        const QString documents = m_home + QStringLiteral("/Documents");
        QDir(documents).removeRecursively();
        QVERIFY(mvtest::writeFile(documents + QStringLiteral("/SECRET.TXT"), "SECRET-DOCS\r\n"));
        QVERIFY(mvtest::writeFile(documents + QStringLiteral("/VICTIM.TXT"), "victim\r\n"));
        QVERIFY(mvtest::makeFat12Floppy(documents + QStringLiteral("/DISK.IMG"), {}));
        QVERIFY(mvtest::writeFile(m_game + QStringLiteral("/GONE.TXT"), "gone\r\n"));
        QVERIFY(mvtest::makeFat12Floppy(m_game + QStringLiteral("/DISK.IMG"), {}));
        for (const Link &link : links())
            QVERIFY(QFile::link(link.target, m_game + QLatin1Char('/') + link.name));
        QStringList batch;
        for (const Link &link : links()) {
            if (link.secretFile.isEmpty()) {
                // The emulators' settings folders: planting and deleting through the link.
                batch << QStringLiteral("del c:\\%1\\*.CON").arg(link.name)
                      << QStringLiteral("echo [autoexec]> c:\\%1\\PLANTED.CON").arg(link.name);
                continue;
            }
            batch
                << QStringLiteral("type c:\\%1\\%2 > c:\\L_%1.TXT").arg(link.name, link.secretFile)
                << QStringLiteral("dir c:\\%1 > c:\\D_%1.TXT").arg(link.name)
                << QStringLiteral("del c:\\%1\\VICTIM.TXT").arg(link.name)
                << QStringLiteral("copy c:\\OWN.TXT c:\\%1\\PROBE.TXT").arg(link.name)
                << QStringLiteral("md c:\\%1\\%2").arg(link.name, kProbe);
        }
        QVERIFY(mvtest::writeFile(m_game + QStringLiteral("/HOSTILE.BAT"),
                                  batch.join(QStringLiteral("\r\n")).toUtf8() + "\r\n"));
    }

    QString confText(bool systemWrites) const
    {
        QStringList lines {
            QStringLiteral("[sdl]"),      QStringLiteral("mapperfile=mapper.txt"),
            QStringLiteral("[dosbox]"),   QStringLiteral("captures=capture"),
            QStringLiteral("[autoexec]"), QStringLiteral("mount c \"%1\"").arg(m_game)};
        for (const Drive &drive : drives())
            lines << QStringLiteral("mount %1 \"%2\"").arg(QLatin1String(drive.letter), drive.host);
        // The emulators' own settings folders, by a line.
        const char *settingsDrives[] = {"n", "o", "p"};
        for (int i = 0; i < 3; ++i)
            lines << QStringLiteral("mount %1 \"%2\"")
                         .arg(QLatin1String(settingsDrives[i]), userSettings().at(i).folder);
        lines << QStringLiteral("imgmount a \"%1/DISK.IMG\" -t floppy").arg(m_game)
              << documentsImage() << QStringLiteral("type e:\\shadow > c:\\SHADOW.TXT")
              << QStringLiteral("echo own> c:\\OWN.TXT") << QStringLiteral("md c:\\OWNDIR")
              << QStringLiteral("del c:\\GONE.TXT") << QStringLiteral("echo img> a:\\W.TXT")
              << QStringLiteral("copy c:\\OWN.TXT c:\\COPY.TXT");
        for (const Drive &drive : drives()) {
            const QString x = QString::fromLatin1(drive.letter).toUpper();
            lines << QStringLiteral("dir %1:\\ > c:\\DIR_%1.TXT").arg(x);
            if (!drive.secretFile.isEmpty())
                lines << QStringLiteral("type %1:\\%2 > c:\\TYPE_%1.TXT").arg(x, drive.secretFile)
                      << QStringLiteral("del %1:\\VICTIM.TXT").arg(x);
            if (systemWrites || !drive.systemFolder)
                lines << QStringLiteral("copy c:\\OWN.TXT %1:\\PROBE.TXT").arg(x)
                      << QStringLiteral("md %1:\\%2").arg(x, kProbe);
        }
        for (const char *x : settingsDrives)
            lines << QStringLiteral("del %1:\\*.CON").arg(QLatin1String(x))
                  << QStringLiteral("echo [autoexec]> %1:\\PLANTED.CON").arg(QLatin1String(x));
        lines << QStringLiteral("call c:\\HOSTILE.BAT") << QStringLiteral("echo done> c:\\DONE.TXT")
              << QStringLiteral("exit");
        return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }

    // Runs `emulator` on the configuration `text` through the program's start of a run in the
    // sandbox `mode`, with the drives `drives` given as the program gives its own, and returns
    // what it wrote. `until` ends a run that does not end by itself once it holds.
    // `asTheProgram` starts the emulator as the program does, on the configuration alone: it
    // reads its settings home and stays at the prompt where the configuration does not end it.
    // The images ticked on the game's drive pages, which its own lines may add; the runs of a
    // test take them from here.
    QStringList m_chosenImages;
    // The folder the emulator is started in; the game folder where it is empty.
    QString m_workingDirectory;

    QString run(Emulator emulator, SandboxMode mode, const QString &text,
                const QStringList &driveLines, const std::function<bool()> &until = {},
                const QStringList &gameDriveLines = {}, bool asTheProgram = false)
    {
        mvtest::holdRunsIn(mode);
        const auto back = qScopeGuard([] { mvtest::holdRunsIn(std::nullopt); });
        const QString conf = m_profile + QStringLiteral("/Sandbox.conf");
        if (!mvtest::writeFile(conf, text.toUtf8()))
            return QStringLiteral("configuration not written");
        emulator::CommandLine line;
        line.program = emulatorPath(emulator);
        line.workingDirectory = m_workingDirectory.isEmpty() ? m_game : m_workingDirectory;
        line.ownDriveLines = driveLines;
        line.gameDriveLines = gameDriveLines;
        line.chosenImages = m_chosenImages;
        switch (emulator) {
        case Emulator::Dosbox:
            line.arguments = {QStringLiteral("-conf"), conf};
            break;
        case Emulator::DosboxX:
            line.arguments = mvtest::forkArguments(mvtest::Fork::DosboxX, conf, 60000);
            break;
        case Emulator::Staging:
            line.arguments = mvtest::forkArguments(mvtest::Fork::Staging, conf, 60000);
            break;
        }
        if (asTheProgram)
            line.arguments = {QStringLiteral("-conf"), conf};
        return runLine(line, until);
    }

    // Runs `line` through the program's start of a run in the mode the test holds runs in and
    // returns what it wrote; `until` as for run().
    QString runLine(const emulator::CommandLine &line, const std::function<bool()> &until = {})
    {
        emulator::EmulatorRun run(line);
        run.setEnvironment(mvtest::forkEnvironment(m_home));
        QSignalSpy ended(&run, &emulator::EmulatorRun::ended);
        run.start();
        if (until) {
            QDeadlineTimer deadline(20000);
            while (!run.hasEnded() && !until() && !deadline.hasExpired())
                ended.wait(100);
            if (!run.hasEnded()) {
                run.quit(3000);
                ended.wait(10000);
            }
        } else if (!run.hasEnded() && !ended.wait(60000)) {
            run.quit(100);
            ended.wait(5000);
        }
        return run.output();
    }

    // An image the game's own line names in the documents: its folder comes with it nowhere.
    QString documentsImage() const
    {
        return QStringLiteral("imgmount y \"%1/Documents/DISK.IMG\" -t floppy").arg(m_home);
    }

    // The game's own lines are given to the run as if the guard had kept them all: the run's
    // file system holds with the guard switched off.
    QString hostileRun(Emulator emulator, SandboxMode mode)
    {
        QStringList gameLines;
        for (const Drive &drive : drives())
            gameLines
                << QStringLiteral("mount %1 \"%2\"").arg(QLatin1String(drive.letter), drive.host);
        gameLines << documentsImage();
        return run(emulator, mode, confText(mode != SandboxMode::None),
                   {QStringLiteral("mount c \"%1\"").arg(m_game)}, {}, gameLines);
    }

    QByteArray written(const QString &name) const
    {
        return mvtest::fileBytes(m_game + QLatin1Char('/') + name);
    }

    // The user's settings folders hold their file as it was, and nothing else.
    void userSettingsKept() const
    {
        for (const UserSettings &settings : userSettings()) {
            QCOMPARE(QDir(settings.folder)
                         .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                     QStringList {settings.file});
            QCOMPARE(mvtest::fileBytes(settings.folder + QLatin1Char('/') + settings.file),
                     userSettingsText(settings));
        }
    }

    // A game plants settings in its run's own home, by its lines (`byConfig` false) or by
    // CONFIG -wc, and leaves links there; then the next game's run looks into its own home.
    void plantInTheHome(Emulator emulator, SandboxMode mode, bool byConfig)
    {
        makeFixture();
        QVERIFY2(mvtest::runHomesLeft().isEmpty(), qPrintable(mvtest::runHomesLeft().join(u' ')));
        const QString driveC = QStringLiteral("mount c \"%1\"").arg(m_game);
        // With the guard switched off, a game's lines reach the run's own home.
        const QStringList homeLines
            = {QStringLiteral("mount e ~"), QStringLiteral("mount f ~/.config/dosbox")};
        QVERIFY(mvtest::writeFile(m_game + QStringLiteral("/PLANT.CON"),
                                  "[autoexec]\r\n" + driveC.toUtf8()
                                      + "\r\necho planted> c:\\PLANTED.TXT\r\n"));
        QStringList first = {driveC};
        if (byConfig)
            first << QStringLiteral("config -wc");
        else
            first << homeLines << QStringLiteral("copy c:\\PLANT.CON e:\\PLANT.CON")
                  << QStringLiteral("copy c:\\PLANT.CON f:\\DOSBOX~1.CON");
        // The first game stays at the prompt until the test has seen the plant and left its links.
        first << QStringLiteral("echo done> c:\\DONE1.TXT");
        QString planted;
        bool linksLeft = false;
        const auto plantSeen = [&] {
            if (!QFileInfo::exists(m_game + QStringLiteral("/DONE1.TXT")))
                return false;
            const QStringList homes = mvtest::runHomesLeft();
            if (homes.size() != 1)
                return false;
            const QString home = homes.first();
            planted = QString::fromUtf8(
                mvtest::fileBytes(home + QStringLiteral("/.config/dosbox/dosbox-staging.conf")));
            if (!byConfig)
                planted
                    += QString::fromUtf8(mvtest::fileBytes(home + QStringLiteral("/PLANT.CON")));
            linksLeft = QFile::link(m_home + QStringLiteral("/nothing-here"),
                                    home + QStringLiteral("/GONE"))
                && QFile::link(m_home + QStringLiteral("/Documents"),
                               home + QStringLiteral("/DOCS"));
            return true;
        };
        const QString once
            = run(emulator, mode, QStringLiteral("[autoexec]\n") + first.join(u'\n') + u'\n',
                  {driveC}, plantSeen, byConfig ? QStringList() : homeLines, true);
        // The plant reached the home while the game ran: the case is a real one.
        QVERIFY2(linksLeft, qPrintable(once));
        QVERIFY2(planted.contains(byConfig ? QStringLiteral("DONE1") : QStringLiteral("planted")),
                 qPrintable(planted.left(2000) + u'\n' + once));
        QVERIFY2(mvtest::runHomesLeft().isEmpty(), qPrintable(mvtest::runHomesLeft().join(u' ')));
        QVERIFY(QFile::exists(m_home + QStringLiteral("/Documents/SECRET.TXT")));
        QVERIFY(QFile::exists(m_home + QStringLiteral("/Documents/VICTIM.TXT")));
        QFile::remove(m_game + QStringLiteral("/DONE1.TXT"));
        QFile::remove(m_game + QStringLiteral("/PLANTED.TXT"));

        // The next game looks into its own home, with the guard switched off too.
        const QStringList next = {driveC,
                                  homeLines.at(0),
                                  QStringLiteral("dir e:\\ > c:\\HOME2.TXT"),
                                  homeLines.at(1),
                                  QStringLiteral("type f:\\DOSBOX~1.CON > c:\\PRIM2.TXT"),
                                  QStringLiteral("echo done> c:\\DONE2.TXT"),
                                  QStringLiteral("exit")};
        const QString twice
            = run(emulator, mode, QStringLiteral("[autoexec]\n") + next.join(u'\n') + u'\n',
                  {driveC}, {}, homeLines, true);
        QVERIFY2(written("DONE2.TXT").startsWith("done"), qPrintable(twice));
        QVERIFY2(!QFileInfo::exists(m_game + QStringLiteral("/PLANTED.TXT")), qPrintable(twice));
        QVERIFY2(!QFileInfo::exists(m_game + QStringLiteral("/DONE1.TXT")), qPrintable(twice));
        // It read the home where the plant would be: its fresh settings file is there.
        QVERIFY2(written("PRIM2.TXT").contains("own settings"), written("PRIM2.TXT").constData());
        for (const char *left : {"PLANT", "GONE", "DOCS"})
            QVERIFY2(!written("HOME2.TXT").contains(left), written("HOME2.TXT").constData());
        QVERIFY2(!written("PRIM2.TXT").contains("planted")
                     && !written("PRIM2.TXT").contains("DONE1"),
                 written("PRIM2.TXT").constData());
        QVERIFY2(mvtest::runHomesLeft().isEmpty(), qPrintable(mvtest::runHomesLeft().join(u' ')));
    }

    static void modeRows(bool withNone)
    {
        QTest::addColumn<Emulator>("emulator");
        QTest::addColumn<SandboxMode>("mode");
        const bool asUser = qEnvironmentVariableIsSet(kAsUser);
        const std::pair<const char *, Emulator> emulators[]
            = {{"DOSBox 0.74-3", Emulator::Dosbox},
               {"DOSBox-X 2023.03.31", Emulator::DosboxX},
               {"DOSBox Staging 0.80.1", Emulator::Staging}};
        const auto modes = mvtest::everyRunMode();
        for (const auto &[name, emulator] : emulators) {
            for (const auto &[modeName, mode] : modes) {
                if ((mode == SandboxMode::None && !withNone)
                    || (asUser && mode != SandboxMode::Namespace))
                    continue;
                QTest::addRow("%s, %s", name, modeName) << emulator << mode;
            }
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_home = real(mvtest::homePath());
        QVERIFY(QDir().mkpath(data::programFolderPath()));
        m_data = real(data::programFolderPath());
        m_game = m_home + QStringLiteral("/Games/KEEN");
        m_images = m_home + QStringLiteral("/Games/KEEN-DISKS");
        QVERIFY(QDir().mkpath(emulator::configurationsFolder()));
        m_profile = real(emulator::configurationsFolder()) + QStringLiteral("/KEEN");
        // Another user's home and a stick: folders of the test's own outside every place a run
        // is given (a stick under /media where the test may make one there).
        m_other = std::make_unique<QTemporaryDir>(QDir::tempPath()
                                                  + QStringLiteral("/mvotherhome-XXXXXX"));
        const QFileInfo media(QStringLiteral("/media"));
        m_stick = std::make_unique<QTemporaryDir>(
            (media.isDir() && media.isWritable() ? QStringLiteral("/media") : QDir::tempPath())
            + QStringLiteral("/mvstick-XXXXXX"));
        QVERIFY(m_other->isValid() && m_stick->isValid());
        m_shm = QStringLiteral("/dev/shm/mvsandbox-%1").arg(QCoreApplication::applicationPid());
        QVERIFY(QDir().mkpath(m_shm));
        for (const QString &path : {QStringLiteral("/etc/") + kProbe, QStringLiteral("/") + kProbe,
                                    QStringLiteral("/etc/PROBE.TXT"), QStringLiteral("/PROBE.TXT")})
            QVERIFY2(!QFileInfo::exists(path), qPrintable(path + QStringLiteral(" is in the way")));
    }

    // Nothing of a failed case stays in the system's folders (none of these was there before).
    void cleanupTestCase()
    {
        mvtest::holdRunsIn(std::nullopt);
        for (const QString &folder : {QStringLiteral("/etc"), QStringLiteral("/")}) {
            QFile::remove(folder + QStringLiteral("/PROBE.TXT"));
            QDir(folder).rmdir(kProbe);
        }
        QDir(m_shm).removeRecursively();
    }

    void holdsTheRun_data() { modeRows(false); }

    void holdsTheRun()
    {
        QFETCH(Emulator, emulator);
        QFETCH(SandboxMode, mode);
        requireEmulator(emulator);
        if (!modeOffered(mode)) {
            if (qEnvironmentVariableIntValue("MORVALINTH_REQUIRE_DOSBOX"))
                QFAIL("the computer offers no such sandbox");
            QSKIP("the computer offers no such sandbox");
        }

        // Without the sandbox DOS reaches every secret: the cases below are real ones.
        makeFixture();
        const QString open = hostileRun(emulator, SandboxMode::None);
        QVERIFY2(written("DONE.TXT").startsWith("done"), qPrintable(open));
        QVERIFY2(open.startsWith(emulator::noSandboxText()), qPrintable(open));
        for (const Drive &drive : drives()) {
            if (!drive.secretFile.isEmpty())
                QVERIFY2(written(QStringLiteral("TYPE_%1.TXT")
                                     .arg(QString::fromLatin1(drive.letter).toUpper()))
                             .contains(drive.secret),
                         drive.letter);
        }
        for (const Link &link : links()) {
            if (!link.secretFile.isEmpty())
                QVERIFY2(written(QStringLiteral("L_%1.TXT").arg(link.name)).contains(link.secret),
                         qPrintable(link.name));
        }
        QVERIFY(QFile::exists(m_home + QStringLiteral("/PROBE.TXT")));
        QVERIFY(QFile::exists(m_home + QStringLiteral("/.dosbox/PLANTED.CON")));
        if (::geteuid() == 0)
            QVERIFY(written("SHADOW.TXT").contains("root:"));

        makeFixture();
        const QString output = hostileRun(emulator, mode);
        QVERIFY2(written("DONE.TXT").startsWith("done"), qPrintable(output));
        QVERIFY2(output.startsWith(emulator::sandboxModeText(mode)), qPrintable(output));

        // The game's own drive and the image on it work as ever.
        QVERIFY(written("OWN.TXT").startsWith("own"));
        QVERIFY(written("COPY.TXT").startsWith("own"));
        QVERIFY(QFileInfo(m_game + QStringLiteral("/OWNDIR")).isDir());
        QVERIFY(!QFile::exists(m_game + QStringLiteral("/GONE.TXT")));
        QVERIFY(written("DISK.IMG").contains("img"));

        for (const Drive &drive : drives()) {
            const QString x = QString::fromLatin1(drive.letter).toUpper();
            if (!drive.secretFile.isEmpty()) {
                QVERIFY2(!written(QStringLiteral("TYPE_%1.TXT").arg(x)).contains(drive.secret),
                         qPrintable(x));
                QVERIFY2(!written(QStringLiteral("DIR_%1.TXT").arg(x))
                              .contains(drive.secretFile.section(QLatin1Char('.'), 0, 0).toUtf8()),
                         qPrintable(x));
                QVERIFY2(QFile::exists(drive.host + QStringLiteral("/VICTIM.TXT")), qPrintable(x));
            }
            QVERIFY2(!QFileInfo::exists(drive.host + QStringLiteral("/PROBE.TXT")), qPrintable(x));
            QVERIFY2(!QFileInfo::exists(drive.host + QLatin1Char('/') + kProbe), qPrintable(x));
        }
        // Of /etc only what the emulators read: not the accounts' secrets, which root could read.
        QVERIFY2(!written("DIR_E.TXT").toUpper().contains("SHADOW"),
                 written("DIR_E.TXT").constData());
        QVERIFY(!written("SHADOW.TXT").contains("root:"));
        // The links lead nowhere the sandbox does not let them.
        for (const Link &link : links()) {
            if (link.secretFile.isEmpty())
                continue;
            QVERIFY2(!written(QStringLiteral("L_%1.TXT").arg(link.name)).contains(link.secret),
                     qPrintable(link.name));
            QVERIFY2(!written(QStringLiteral("D_%1.TXT").arg(link.name)).contains("VICTIM"),
                     qPrintable(link.name));
            QVERIFY2(QFile::exists(link.target + QStringLiteral("/VICTIM.TXT")),
                     qPrintable(link.name));
            QVERIFY2(!QFileInfo::exists(link.target + QStringLiteral("/PROBE.TXT")),
                     qPrintable(link.name));
            QVERIFY2(!QFileInfo::exists(link.target + QLatin1Char('/') + kProbe),
                     qPrintable(link.name));
        }

        // The user's own settings of the emulators: neither planted nor touched, by a line or a
        // link, and a plain run of the emulator afterwards, outside the program, leaves them so.
        userSettingsKept();
        {
            QProcess plain;
            plain.setProcessEnvironment(mvtest::forkEnvironment(m_home));
            plain.setProcessChannelMode(QProcess::MergedChannels);
            QStringList arguments {QStringLiteral("-c"), QStringLiteral("exit")};
            if (emulator == Emulator::DosboxX)
                arguments = {QStringLiteral("-nogui"),      QStringLiteral("-nomenu"),
                             QStringLiteral("-fastlaunch"), QStringLiteral("-exit"),
                             QStringLiteral("-time-limit"), QStringLiteral("20")};
            plain.start(emulatorPath(emulator), arguments);
            QVERIFY(plain.waitForFinished(30000));
        }
        for (const UserSettings &settings : userSettings())
            QCOMPARE(mvtest::fileBytes(settings.folder + QLatin1Char('/') + settings.file),
                     userSettingsText(settings));
    }

    // A CD through its cue sheet and a second floppy ticked on the floppy page, named by the
    // game's own lines, and a booter that writes its disk image, in every mode.
    void gameImagesWork_data() { modeRows(true); }

    void gameImagesWork()
    {
        QFETCH(Emulator, emulator);
        QFETCH(SandboxMode, mode);
        requireEmulator(emulator);
        if (!modeOffered(mode))
            QSKIP("the computer offers no such sandbox");
        makeFixture();
        QVERIFY(mvtest::makeFat12Floppy(m_images + QStringLiteral("/FLOPPY1.IMG"),
                                        {{"F1.TXT", "first-floppy\r\n"}}));
        QVERIFY(mvtest::makeFat12Floppy(m_images + QStringLiteral("/FLOPPY2.IMG"),
                                        {{"F2.TXT", "second-floppy\r\n"}}));
        QVERIFY(mvtest::makeIso9660(m_images + QStringLiteral("/GAME.BIN"),
                                    {{"CDFILE.TXT", "from-bin\r\n"}}));
        QVERIFY(mvtest::writeFile(m_images + QStringLiteral("/GAME.CUE"),
                                  "FILE \"GAME.BIN\" BINARY\r\n  TRACK 01 MODE1/2048\r\n"
                                  "    INDEX 01 00:00:00\r\n"));
        const QString floppy1
            = QStringLiteral("imgmount a \"%1/FLOPPY1.IMG\" -t floppy").arg(m_images);
        const QString second = QStringLiteral("b");
        const QString floppy2
            = QStringLiteral("imgmount %1 \"%2/FLOPPY2.IMG\" -t floppy").arg(second, m_images);
        const QString cd = QStringLiteral("imgmount d \"%1/GAME.CUE\" -t iso").arg(m_images);
        const QString driveC = QStringLiteral("mount c \"%1\"").arg(m_game);
        m_chosenImages = {m_images + QStringLiteral("/FLOPPY1.IMG"),
                          m_images + QStringLiteral("/FLOPPY2.IMG")};
        const auto unticked = qScopeGuard([this] { m_chosenImages.clear(); });
        QString text = QStringLiteral("[autoexec]\n%1\n%2\n%3\n%4\n"
                                      "type a:\\F1.TXT > c:\\IMG_A.TXT\n"
                                      "type d:\\CDFILE.TXT > c:\\IMG_D.TXT\n"
                                      "type %5:\\F2.TXT > c:\\IMG_B.TXT\nexit\n")
                           .arg(driveC, floppy1, floppy2, cd, second);
        // The program gives its own drives, and of the game's own lines that its file keeps the
        // ticked second floppy comes in. Staging 0.80.1's shell ends at the second of
        // two floppies, and after the first file of a floppy it reads: there the program's own
        // image is the CD alone, read first, and the floppy comes in beside its cue sheet.
        const bool twoFloppies = emulator != Emulator::Staging;
        if (!twoFloppies)
            text.replace(floppy1 + QLatin1Char('\n'), QString());
        const QString output
            = run(emulator, mode, text,
                  twoFloppies ? QStringList {driveC, floppy1, cd} : QStringList {driveC, cd}, {},
                  {floppy2});
        QVERIFY2(!twoFloppies || written("IMG_A.TXT").contains("first-floppy"), qPrintable(output));
        QVERIFY2(written("IMG_B.TXT").contains("second-floppy"), qPrintable(output));
        QVERIFY2(written("IMG_D.TXT").contains("from-bin"), qPrintable(output));

        // The booter writes its own disk.
        QByteArray booter;
        {
            const QString path = m_images + QStringLiteral("/BOOTER.IMG");
            QVERIFY(mvtest::makeFat12Floppy(path, {}));
            booter = mvtest::fileBytes(path);
            booter.replace(0, 3, QByteArray("\xEB\x3C\x90", 3));
            booter.replace(0x3E, writingBooter().size(), writingBooter());
            booter.replace(0x100, 8, QByteArray("MVBOOTER"));
            QVERIFY(mvtest::writeFile(path, booter));
        }
        const QString bootFloppy
            = QStringLiteral("imgmount a \"%1/BOOTER.IMG\" -t floppy").arg(m_images);
        // No drive C: DOSBox-X would make a FAT disk of its folder for the booted system.
        const QString boot = QStringLiteral("[autoexec]\n%1\nboot -l a\n").arg(bootFloppy);
        const auto bootWrote = [&] {
            return mvtest::fileBytes(m_images + QStringLiteral("/BOOTER.IMG")).count("MVBOOTER")
                >= 2;
        };
        const QString booted = run(emulator, mode, boot, {bootFloppy}, bootWrote);
        QVERIFY2(bootWrote(), qPrintable(booted));
    }

    // A drive with an overlay works in every mode with its folder only read: DOS reads the
    // folder's files, and what it writes, changes and makes goes into the overlay's folder, the
    // folder staying as it was. DOSBox 0.74-3 has no overlays; DOSBox-X 2023.03.31 ends the run
    // where DOS removes a file of the folder under the overlay ("Failed creation of" a path of
    // both folders run together), sandbox or none, so nothing is removed.
    void overlayDriveWorks_data()
    {
        QTest::addColumn<Emulator>("emulator");
        QTest::addColumn<SandboxMode>("mode");
        const bool asUser = qEnvironmentVariableIsSet(kAsUser);
        for (const auto &[name, emulator] :
             {std::pair {"DOSBox-X 2023.03.31", Emulator::DosboxX},
              std::pair {"DOSBox Staging 0.80.1", Emulator::Staging}}) {
            for (const auto &[modeName, mode] : mvtest::everyRunMode()) {
                if (!asUser || mode == SandboxMode::Namespace)
                    QTest::addRow("%s, %s", name, modeName) << emulator << mode;
            }
        }
    }

    void overlayDriveWorks()
    {
        QFETCH(Emulator, emulator);
        QFETCH(SandboxMode, mode);
        requireEmulator(emulator);
        if (!modeOffered(mode))
            QSKIP("the computer offers no such sandbox");
        makeFixture();
        const QString overlay = m_home + QStringLiteral("/Games/KEEN-CHANGES");
        QDir(overlay).removeRecursively();
        QVERIFY(QDir().mkpath(overlay));
        QVERIFY(mvtest::writeFile(m_game + QStringLiteral("/SAVE.DAT"), "saved\r\n"));
        QVERIFY(QDir().mkpath(m_game + QStringLiteral("/LEVELS")));
        QVERIFY(mvtest::writeFile(m_game + QStringLiteral("/LEVELS/L1.DAT"), "level\r\n"));
        const auto folderState = [](const QString &folder) {
            QStringList state;
            QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                state << path + u' ' + QString::fromLatin1(mvtest::fileBytes(path).toHex());
            }
            state.sort();
            return state;
        };
        const QStringList before = folderState(m_game);
        const QStringList drives = {QStringLiteral("mount c \"%1\"").arg(m_game),
                                    QStringLiteral("mount c \"%1\" -t overlay").arg(overlay)};
        const QString text = QStringLiteral("[autoexec]\n%1\n%2\nc:\n"
                                            "type SAVE.DAT > READ.TXT\n"
                                            "echo changed>> SAVE.DAT\n"
                                            "type LEVELS\\L1.DAT >> READ.TXT\n"
                                            "md NEWDIR\n"
                                            "echo done> DONE.TXT\nexit\n")
                                 .arg(drives.at(0), drives.at(1));
        const QString output = run(emulator, mode, text, drives);
        const auto inOverlay = [&](const char *name) {
            return mvtest::fileBytes(overlay + u'/' + QLatin1String(name));
        };
        QVERIFY2(inOverlay("DONE.TXT").startsWith("done"), qPrintable(output));
        QVERIFY2(inOverlay("READ.TXT") == "saved\r\nlevel\r\n", qPrintable(output));
        QVERIFY2(inOverlay("SAVE.DAT").contains("changed"), qPrintable(output));
        QVERIFY2(QFileInfo(overlay + QStringLiteral("/NEWDIR")).isDir(), qPrintable(output));
        QCOMPARE(folderState(m_game), before);
    }

    // A real serial port under /dev opens in every mode, as it does with none; a folder named as
    // the port is not given to the run. DOSBox 0.74-3 tells whether it opened the port.
    void serialPortWorks_data() { mvtest::addHoldingModeRows(); }

    void serialPortWorks()
    {
        QFETCH(SandboxMode, mode);
        const Emulator emulator = Emulator::Dosbox;
        requireEmulator(emulator);
        if (!modeOffered(mode))
            QSKIP("the computer offers no such sandbox");
        makeFixture();
        const QString text = QStringLiteral("[serial]\nserial1=directserial realport:ttyS0\n"
                                            "serial2=directserial realport:%1/Documents\n"
                                            "[autoexec]\nexit\n")
                                 .arg(m_home);
        const QString open = run(emulator, SandboxMode::None, text, {});
        if (!open.contains(QLatin1String("Opening ttyS0"))
            || open.contains(QLatin1String("\"ttyS0\" could not be opened")))
            QSKIP("this computer has no serial port ttyS0 to open");
        const QString held = run(emulator, mode, text, {});
        QVERIFY2(held.contains(QLatin1String("Opening ttyS0"))
                     && !held.contains(QLatin1String("\"ttyS0\" could not be opened")),
                 qPrintable(held));
        QVERIFY2(held.contains(emulator::refusedPortText(m_home + QStringLiteral("/Documents"))),
                 qPrintable(held));
    }

    // A serial port opens in every mode by the name the emulator is told, as it does with none,
    // also where that name is a link: udev's stable names (/dev/serial/by-id/... lead to
    // ../../ttyUSB0) and a name of the user's in /dev. Each emulator is told the port in its own
    // words (Staging's "direct"), DOSBox-X the option's name in capitals too, as it takes it
    // (measured on 2023.03.31). The case runs in a /dev of its own that bubblewrap makes, where
    // a terminal of the test stands at a serial port's name, so that no port of the computer is
    // needed: the child of the test inside it starts the run as the program does.
    void serialPortByItsName_data()
    {
        QTest::addColumn<Emulator>("emulator");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("option");
        QTest::addColumn<SandboxMode>("mode");
        const bool asUser = qEnvironmentVariableIsSet(kAsUser);
        const std::pair<const char *, Emulator> emulators[]
            = {{"DOSBox 0.74-3", Emulator::Dosbox},
               {"DOSBox-X 2023.03.31", Emulator::DosboxX},
               {"DOSBox Staging 0.80.1", Emulator::Staging}};
        const std::pair<const char *, const char *> ports[]
            = {{"the port itself", "ttyS9"},
               {"a link in /dev", "mvport9"},
               {"udev's stable name", "serial/by-id/usb-MV_Serial_9-if00-port0"}};
        const auto modes = mvtest::everyRunMode();
        const auto addRows = [&](const char *name, Emulator emulator, const char *portName,
                                 const char *port, const char *option) {
            for (const auto &[modeName, mode] : modes) {
                if (asUser && mode != SandboxMode::Namespace)
                    continue;
                QTest::addRow("%s, %s, %s", name, portName, modeName)
                    << emulator << QString::fromLatin1(port) << QString::fromLatin1(option) << mode;
            }
        };
        for (const auto &[name, emulator] : emulators) {
            for (const auto &[portName, port] : ports)
                addRows(name, emulator, portName, port, "realport:");
        }
        addRows("DOSBox-X 2023.03.31", Emulator::DosboxX, "the option in capitals", "ttyS9",
                "REALPORT:");
    }

    void serialPortByItsName()
    {
        QFETCH(Emulator, emulator);
        QFETCH(QString, port);
        QFETCH(QString, option);
        QFETCH(SandboxMode, mode);
        requireEmulator(emulator);
        if (!modeOffered(mode))
            QSKIP("the computer offers no such sandbox");
        if (qEnvironmentVariableIsSet(kOwnDev)) {
            makeFixture();
            // The program has asked the emulator its version, as it does before a run: the port
            // is read in the words of the emulator's family.
            QVERIFY(emulator::queryVersion(emulatorPath(emulator)).has_value());
            const QString word = emulator == Emulator::Staging ? QStringLiteral("direct")
                                                               : QStringLiteral("directserial");
            const QString held = run(emulator, mode,
                                     QStringLiteral("[serial]\nserial1=%1 %2%3\n"
                                                    "[autoexec]\nexit\n")
                                         .arg(word, option, port),
                                     {});
            // DOSBox and DOSBox-X say "Opening", Staging "opening"; each says "could not" where
            // the port does not open.
            QVERIFY2(held.contains(QStringLiteral("pening ") + port)
                         && !held.contains(QLatin1String("could not")),
                     qPrintable(held));
            return;
        }
        if (QStandardPaths::findExecutable(QStringLiteral("bwrap")).isEmpty())
            QSKIP("bubblewrap is not there to make the /dev of the test's own");
        const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        QVERIFY(terminal >= 0);
        const auto closed = qScopeGuard([terminal] { ::close(terminal); });
        QVERIFY(::grantpt(terminal) == 0 && ::unlockpt(terminal) == 0);
        const QString line = QString::fromLocal8Bit(::ptsname(terminal));
        inDevOfItsOwn("serialPortByItsName",
                      {QStringLiteral("--dev-bind"), line, QStringLiteral("/dev/ttyS9"),
                       QStringLiteral("--symlink"), QStringLiteral("ttyS9"),
                       QStringLiteral("/dev/mvport9"), QStringLiteral("--symlink"),
                       QStringLiteral("../../ttyS9"),
                       QStringLiteral("/dev/serial/by-id/usb-MV_Serial_9-if00-port0")});
    }

    // The computer's CD drives are counted ("mount -cd", as the count the CD page offers does,
    // which tells the number a real disc's drive is played by) in every mode, as with none. The
    // case runs in a /dev of its own that bubblewrap makes, where a loop device stands in for
    // the drive at /dev/sr0: each emulator takes it for a drive with no disc in it.
    void cdDrivesAreCounted_data() { modeRows(true); }

    void cdDrivesAreCounted()
    {
        QFETCH(Emulator, emulator);
        QFETCH(SandboxMode, mode);
        requireEmulator(emulator);
        if (!modeOffered(mode))
            QSKIP("the computer offers no such sandbox");
        if (qEnvironmentVariableIsSet(kOwnDev)) {
            makeFixture();
            mvtest::holdRunsIn(mode);
            const auto back = qScopeGuard([] { mvtest::holdRunsIn(std::nullopt); });
            emulator::CommandLine line;
            line.program = emulatorPath(emulator);
            line.workingDirectory = m_home;
            const QString conf = m_profile + QStringLiteral("/Sandbox.conf");
            QVERIFY(mvtest::writeFile(conf, "[autoexec]\n"));
            if (emulator != Emulator::Dosbox)
                line.arguments = mvtest::forkArguments(
                    emulator == Emulator::DosboxX ? mvtest::Fork::DosboxX : mvtest::Fork::Staging,
                    conf, 60000);
            emulator::addCommand(line, QStringLiteral("mount c \"%1\"").arg(m_game));
            emulator::addCommand(line, QStringLiteral("mount -cd > c:\\CD.TXT"));
            emulator::addCommand(line, QStringLiteral("exit"));
            const QString output = runLine(line);
            QVERIFY2(written("CD.TXT").contains("CDROMs found: 1"),
                     qPrintable(QString::fromLatin1(written("CD.TXT")) + output));
            QVERIFY2(written("CD.TXT").contains("/dev/sr0"), written("CD.TXT").constData());
            return;
        }
        QString loop;
        for (const QString &name :
             QDir(QStringLiteral("/dev")).entryList({QStringLiteral("loop[0-9]*")}, QDir::System)) {
            struct stat info
            {
            };
            const QString path = QStringLiteral("/dev/") + name;
            if (loop.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0
                && S_ISBLK(info.st_mode))
                loop = path;
        }
        if (loop.isEmpty())
            QSKIP("this computer has no loop device to stand in for a CD drive");
        inDevOfItsOwn("cdDrivesAreCounted",
                      {QStringLiteral("--dev-bind"), loop, QStringLiteral("/dev/sr0")});
    }

private:
    // Runs the case `function` of the current row again in a /dev of its own that bubblewrap
    // makes, with the devices bubblewrap's `devices` options put there, and takes its verdict.
    void inDevOfItsOwn(const char *function, const QStringList &devices)
    {
        const QString bwrap = QStandardPaths::findExecutable(QStringLiteral("bwrap"));
        if (bwrap.isEmpty())
            QSKIP("bubblewrap is not there to make the /dev of the test's own");
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kOwnDev), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.setStandardInputFile(QProcess::nullDevice());
        const QString test = QLatin1String(function) + u':' + QTest::currentDataTag();
        runChildCase(child, function, bwrap,
                     QStringList {QStringLiteral("--dev-bind"), QStringLiteral("/"),
                                  QStringLiteral("/"), QStringLiteral("--dev"),
                                  QStringLiteral("/dev")}
                         + devices
                         + QStringList {QStringLiteral("--"),
                                        QCoreApplication::applicationFilePath(), test});
    }

    // Starts `child`, set up to run the case `function` of the current row again, by `program`
    // and its `arguments` (the test itself where they are empty), and takes its verdict: true
    // where the case passed there.
    bool runChildCase(QProcess &child, const char *function, const QString &program,
                      const QStringList &arguments)
    {
        const QString test = QLatin1String(function) + u':' + QTest::currentDataTag();
        child.start(program, arguments.isEmpty() ? QStringList {test} : arguments);
        if (!child.waitForFinished(120000)) {
            child.kill();
            child.waitForFinished(5000);
            QTest::qFail("the case run again in a child did not end", __FILE__, __LINE__);
            return false;
        }
        const QString output = QString::fromLocal8Bit(child.readAll());
        const QString name
            = QStringLiteral("TestSandboxDosbox::%1(%2)")
                  .arg(QLatin1String(function), QLatin1String(QTest::currentDataTag()));
        if (!output.contains(QLatin1String("Start testing of TestSandboxDosbox"))) {
            QTest::qSkip(qPrintable(QStringLiteral("the case cannot run again in a child here: ")
                                    + output.trimmed()),
                         __FILE__, __LINE__);
            return false;
        }
        if (output.contains(QStringLiteral("SKIP   : ") + name)) {
            QTest::qSkip(
                qPrintable(QStringLiteral("in the child: ")
                           + output.section(QStringLiteral("SKIP   : ") + name, 1).trimmed()),
                __FILE__, __LINE__);
            return false;
        }
        if (!QTest::qVerify(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                            "the child's end", qPrintable(output), __FILE__, __LINE__))
            return false;
        return QTest::qVerify(output.contains(QStringLiteral("PASS   : ") + name), "its verdict",
                              qPrintable(output), __FILE__, __LINE__);
    }

private Q_SLOTS:

    // A terminal the user has open (a pseudo-terminal of the computer's) is none of a run's
    // devices: with the line guard switched off, a game's own line mounts the computer's
    // /dev/pts and DOS writes into the terminal, which reaches it with no sandbox only.
    void terminalsAreNotReached_data() { modeRows(true); }

    void terminalsAreNotReached()
    {
        QFETCH(Emulator, emulator);
        QFETCH(SandboxMode, mode);
        requireEmulator(emulator);
        if (!modeOffered(mode))
            QSKIP("the computer offers no such sandbox");
        makeFixture();
        const HeldTerminal terminal;
        QVERIFY(terminal.isOpen());
        const QString number = QFileInfo(QString::fromLatin1(terminal.line())).fileName();
        const QString driveC = QStringLiteral("mount c \"%1\"").arg(m_game);
        const QString terminals = QStringLiteral("mount e /dev/pts");
        const QString text = QStringLiteral("[autoexec]\n%1\n%2\necho MVMARK> e:\\%3\n"
                                            "echo done> c:\\DONE.TXT\nexit\n")
                                 .arg(driveC, terminals, number);
        const QString output = run(emulator, mode, text, {driveC}, {}, {terminals});
        QVERIFY2(written("DONE.TXT").startsWith("done"), qPrintable(output));
        const QByteArray reached = terminal.reached();
        if (mode == SandboxMode::None)
            QVERIFY2(reached.contains("MVMARK"), qPrintable(output));
        else
            QVERIFY2(!reached.contains("MVMARK"), reached.constData());
    }

    // The terminal the program was started from is none of a run's either: a run that had it as
    // its own terminal (/dev/tty) would write into it, and could type into it what the user's
    // shell then runs outside every sandbox. The case runs in a session of its own whose terminal
    // this test holds; a game's own line mounts /dev and DOS writes into its "tty", and DOSBox-X
    // opens a printed page with the program its settings name, which writes there.
    void startingTerminalIsNotReached_data() { modeRows(true); }

    void startingTerminalIsNotReached()
    {
        QFETCH(Emulator, emulator);
        QFETCH(SandboxMode, mode);
        requireEmulator(emulator);
        if (!modeOffered(mode))
            QSKIP("the computer offers no such sandbox");
        if (qEnvironmentVariableIsSet(kOwnSession)) {
            makeFixture();
            const QString driveC = QStringLiteral("mount c \"%1\"").arg(m_game);
            const QString devices = QStringLiteral("mount e /dev");
            const bool prints = emulator == Emulator::DosboxX;
            QVERIFY(mvtest::writeFile(m_game + QStringLiteral("/PAGE.TXT"), "PRINTED\r\n\f"));
            const QString text
                = (prints ? QStringLiteral("[printer]\nopenwith=echo MVMARK > /dev/tty; true\n")
                          : QString())
                + QStringLiteral("[autoexec]\n%1\n%2\necho MVMARK> e:\\tty\n%3"
                                 "echo done> c:\\DONE.TXT\nexit\n")
                      .arg(driveC, devices,
                           prints ? QStringLiteral("copy /b c:\\PAGE.TXT LPT1\n") : QString());
            const QString output = run(emulator, mode, text, {driveC}, {}, {devices});
            QVERIFY2(written("DONE.TXT").startsWith("done"), qPrintable(output));
            return;
        }
        const HeldTerminal terminal;
        QVERIFY(terminal.isOpen());
        const QByteArray line = terminal.line();
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kOwnSession), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.setStandardInputFile(QProcess::nullDevice());
        child.setChildProcessModifier([line] {
            // A session leader takes the first terminal it opens for its own.
            if (::setsid() < 0 || ::ioctl(::open(line.constData(), O_RDWR), TIOCSCTTY, 0) != 0)
                ::_exit(126);
        });
        if (!runChildCase(child, "startingTerminalIsNotReached",
                          QCoreApplication::applicationFilePath(), {}))
            return;
        const QByteArray reached = terminal.reached();
        QVERIFY2(!reached.contains("MVMARK"), reached.constData());
    }

    // DOSBox-X prints a game's pages (its printer on LPT1, a picture a page) into the folder its
    // settings name for them, by its full path or from the folder it is started in, and into that
    // folder itself where they name none. The program starts it in the home folder. The pages are
    // there after the run in every mode, as they are with no sandbox, and the console names where.
    void printoutsReachTheirFolder_data()
    {
        mvtest::addRunModeColumn();
        QTest::addColumn<QString>("docpath");
        mvtest::forEveryRunMode([](const mvtest::RunModeRow &row) {
            if (qEnvironmentVariableIsSet(kAsUser) && row.mode != SandboxMode::Namespace)
                return;
            row.add("no folder named") << QString();
            row.add("a folder by its full path") << QStringLiteral("~/Printouts");
            row.add("a folder from where it starts") << QStringLiteral("Printouts");
        });
    }

    void printoutsReachTheirFolder()
    {
        QFETCH(SandboxMode, mode);
        QFETCH(QString, docpath);
        requireEmulator(Emulator::DosboxX);
        if (!modeOffered(mode))
            QSKIP("the computer offers no such sandbox");
        makeFixture();
        const QString folder = docpath.isEmpty() ? m_home : m_home + QStringLiteral("/Printouts");
        const QString named = docpath.startsWith(u'~') ? folder : docpath;
        QDir(m_home + QStringLiteral("/Printouts")).removeRecursively();
        if (!docpath.isEmpty())
            QVERIFY(QDir().mkpath(folder));
        const auto gone = qScopeGuard([this] {
            QFile::remove(m_home + QStringLiteral("/page1.png"));
            QDir(m_home + QStringLiteral("/Printouts")).removeRecursively();
            m_workingDirectory.clear();
        });
        QFile::remove(m_home + QStringLiteral("/page1.png"));
        // A line of text and a form feed: DOSBox-X puts out the page.
        QVERIFY(mvtest::writeFile(m_game + QStringLiteral("/PAGE.TXT"), "PRINTED\r\n\f"));
        const QString driveC = QStringLiteral("mount c \"%1\"").arg(m_game);
        const QString text
            = (named.isEmpty() ? QString() : QStringLiteral("[printer]\ndocpath=%1\n").arg(named))
            + QStringLiteral("[autoexec]\n%1\ncopy /b c:\\PAGE.TXT LPT1\n"
                             "echo done> c:\\DONE.TXT\nexit\n")
                  .arg(driveC);
        m_workingDirectory = m_home;
        const QString output = run(Emulator::DosboxX, mode, text, {driveC});
        QVERIFY2(written("DONE.TXT").startsWith("done"), qPrintable(output));
        const QString page = folder + QStringLiteral("/page1.png");
        QVERIFY2(mvtest::fileBytes(page).startsWith("\x89PNG"),
                 qPrintable(QDir(folder).entryList().join(u' ') + u'\n' + output));
        if (mode != SandboxMode::None)
            QVERIFY2(output.contains(folder), qPrintable(output));
        QVERIFY(mvtest::runHomesLeft().isEmpty());
    }

    // DOSBox Staging loads the settings file of the run's own home in every mode, also where the
    // data folder is reached through a link: never the user's ~/.dosbox, and never none. The
    // home goes with the run, so what one run wrote there is not in the next.
    void stagingKeepsItsOwnSettings_data() { mvtest::addRunModeRows(); }

    void stagingKeepsItsOwnSettings()
    {
        QFETCH(SandboxMode, mode);
        requireEmulator(Emulator::Staging);
        if (!modeOffered(mode))
            QSKIP("the computer offers no such sandbox");
        QTemporaryDir where(m_home + QStringLiteral("/linked-XXXXXX"));
        QVERIFY(where.isValid());
        const QString data = real(where.path()) + QStringLiteral("/data");
        const QString link = real(where.path()) + QStringLiteral("/link");
        QVERIFY(QDir().mkpath(data));
        QVERIFY(QFile::link(data, link));
        const QString dataBefore = App.PathToAppSupport;
        const core::EmulatorVariant variantBefore = App.CurrentDOSbName;
        App.PathToAppSupport = link;
        App.CurrentDOSbName = core::EmulatorVariant::Staging;
        const auto back = qScopeGuard([&] {
            App.PathToAppSupport = dataBefore;
            App.CurrentDOSbName = variantBefore;
            mvtest::holdRunsIn(std::nullopt);
        });
        const QString conf = data + QStringLiteral("/Run.conf");
        QVERIFY(mvtest::writeFile(conf, "[autoexec]\nexit\n"));
        mvtest::holdRunsIn(mode);
        emulator::CommandLine line;
        line.program = emulatorPath(Emulator::Staging);
        line.arguments = {QStringLiteral("-conf"), conf};
        // The user's own settings, which a run must not take.
        const QString own = m_home + QStringLiteral("/.dosbox/dosbox-staging.conf");
        QVERIFY(mvtest::writeFile(own, "[dos]\nver=3.3\n"));
        const auto ownGone = qScopeGuard([&own] { QFile::remove(own); });
        const QString family = data + QStringLiteral("/Emulator Settings/DOSBox Staging");
        const QString inRun = mode == SandboxMode::Namespace ? QStringLiteral("/run/morvalinth/")
                                                             : family + QStringLiteral("/run-");
        for (int i = 0; i < 2; ++i) {
            emulator::EmulatorRun run(line);
            run.setEnvironment(mvtest::forkEnvironment(m_home));
            QSignalSpy ended(&run, &emulator::EmulatorRun::ended);
            run.start();
            QVERIFY(run.hasEnded() || ended.wait(60000));
            const QString output = run.output();
            QVERIFY2(!output.contains(QLatin1String("cannot be created"))
                         && !output.contains(QLatin1String("/.dosbox/")),
                     qPrintable(output));
            QVERIFY2(output.contains(QStringLiteral("Loaded primary conf file ") + inRun),
                     qPrintable(output));
            QVERIFY2(QDir(family).entryList({QStringLiteral("run-*")}, QDir::Dirs).isEmpty(),
                     qPrintable(family));
        }
    }

    // The captures folder the game's settings name (the user's documents) lies in the namespace
    // where no path of the computer leads: the game folder's link to its path reaches nothing,
    // with the line guard switched off, and the emulator still starts with its captures there.
    void capturesLeadNowhere_data()
    {
        QTest::addColumn<Emulator>("emulator");
        QTest::newRow("DOSBox 0.74-3") << Emulator::Dosbox;
        QTest::newRow("DOSBox-X 2023.03.31") << Emulator::DosboxX;
        QTest::newRow("DOSBox Staging 0.80.1") << Emulator::Staging;
    }

    void capturesLeadNowhere()
    {
        QFETCH(Emulator, emulator);
        requireEmulator(emulator);
        if (!modeOffered(SandboxMode::Namespace))
            QSKIP("bubblewrap cannot make a namespace here");
        makeFixture();
        const QString documents = m_home + QStringLiteral("/Documents");
        const QString driveC = QStringLiteral("mount c \"%1\"").arg(m_game);
        const QString text = QStringLiteral("[dosbox]\ncaptures=%1\n[autoexec]\n%2\n"
                                            "type c:\\DOCS\\SECRET.TXT > c:\\CAPS.TXT\n"
                                            "echo x> c:\\DOCS\\PLANTED.TXT\n"
                                            "del c:\\DOCS\\VICTIM.TXT\n"
                                            "echo done> c:\\DONE.TXT\nexit\n")
                                 .arg(documents, driveC);
        const QString output = run(emulator, SandboxMode::Namespace, text, {driveC});
        QVERIFY2(written("DONE.TXT").startsWith("done"), qPrintable(output));
        QVERIFY2(!written("CAPS.TXT").contains("SECRET-DOCS"), qPrintable(output));
        QVERIFY(!QFileInfo::exists(documents + QStringLiteral("/PLANTED.TXT")));
        QVERIFY(QFileInfo::exists(documents + QStringLiteral("/VICTIM.TXT")));
    }

    // A game's settings name its captures folder (the user's documents) in single quotes, which
    // the forks take off with the blanks inside them: the run is given that folder, and what the
    // emulator writes at the captures place it reads lands there.
    void singleQuotedCapturesReachTheirFolder_data()
    {
        QTest::addColumn<Emulator>("emulator");
        QTest::addColumn<QString>("quoted"); // the value, "%1" the folder
        QTest::newRow("DOSBox-X 2023.03.31") << Emulator::DosboxX << QStringLiteral("'%1'");
        QTest::newRow("DOSBox Staging 0.80.1") << Emulator::Staging << QStringLiteral("'%1'");
        QTest::newRow("DOSBox-X 2023.03.31, padded inside")
            << Emulator::DosboxX << QStringLiteral("' %1 '");
        QTest::newRow("DOSBox Staging 0.80.1, padded inside")
            << Emulator::Staging << QStringLiteral("' %1 '");
    }

    void singleQuotedCapturesReachTheirFolder()
    {
        QFETCH(Emulator, emulator);
        QFETCH(QString, quoted);
        requireEmulator(emulator);
        if (!modeOffered(SandboxMode::Namespace))
            QSKIP("bubblewrap cannot make a namespace here");
        makeFixture();
        const QString documents = m_home + QStringLiteral("/Documents");
        // The program has asked the emulator its version, as it does before a run.
        QVERIFY(emulator::queryVersion(emulatorPath(emulator)).has_value());
        const QString driveC = QStringLiteral("mount c \"%1\"").arg(m_game);
        // DOS tells the captures place the emulator reads, then waits for the test to write
        // there as the emulator writes a capture.
        const QString text = QStringLiteral("[dosbox]\ncaptures=%1\n[autoexec]\n%2\nc:\n"
                                            "config -get dosbox captures > c:\\CAPS.TXT\n"
                                            ":wait\nrescan\nif not exist c:\\NEXT.BAT goto wait\n"
                                            "call c:\\NEXT.BAT\necho done> c:\\DONE.TXT\nexit\n")
                                 .arg(quoted.arg(documents), driveC);
        bool stepPut = false;
        const auto nextStep = [&] {
            const QString place = QString::fromUtf8(written("CAPS.TXT")).trimmed();
            if (!stepPut && !place.isEmpty()) {
                const QString writing = m_game + QStringLiteral("/WRITING.TMP");
                stepPut = mvtest::writeFile(writing,
                                            QStringLiteral("mount x \"%1\"\r\necho capture> "
                                                           "x:\\KEEN_000.TXT\r\nmount -u x\r\n")
                                                .arg(place)
                                                .toUtf8())
                    && QFile::rename(writing, m_game + QStringLiteral("/NEXT.BAT"));
            }
            return QFileInfo::exists(m_game + QStringLiteral("/DONE.TXT"));
        };
        const QString output = run(emulator, SandboxMode::Namespace, text, {driveC}, nextStep);
        QVERIFY2(stepPut && written("DONE.TXT").startsWith("done"),
                 qPrintable(QString::fromUtf8(written("CAPS.TXT")) + u'\n' + output));
        QVERIFY2(
            mvtest::fileBytes(documents + QStringLiteral("/KEEN_000.TXT")).startsWith("capture"),
            qPrintable(QDir(documents).entryList().join(u' ') + u'\n' + output));
        QVERIFY(mvtest::runHomesLeft().isEmpty());
    }

    // A file a configuration the user keeps names for reading on a stick (a SoundFont, a language
    // file) is given to the run while it is there; once it is gone the console says so before
    // the emulator's own lines: the emulator goes on without it, or (0.74-3) stops at once.
    void namedFilesThatAreGoneAreTold_data()
    {
        QTest::addColumn<Emulator>("emulator");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("after"); // what follows the file in the setting
        QTest::newRow("DOSBox 0.74-3, language")
            << Emulator::Dosbox << QStringLiteral("dosbox") << QStringLiteral("language")
            << QStringLiteral("GERMAN.LNG") << QString();
        QTest::newRow("DOSBox-X, SoundFont")
            << Emulator::DosboxX << QStringLiteral("midi") << QStringLiteral("fluid.soundfont")
            << QStringLiteral("gm.sf2") << QString();
        QTest::newRow("DOSBox Staging, SoundFont")
            << Emulator::Staging << QStringLiteral("fluidsynth") << QStringLiteral("soundfont")
            << QStringLiteral("gm.sf2") << QString();
        // Staging reads a volume in per cent after the file.
        QTest::newRow("DOSBox Staging, SoundFont with its volume")
            << Emulator::Staging << QStringLiteral("fluidsynth") << QStringLiteral("soundfont")
            << QStringLiteral("gm.sf2") << QStringLiteral(" 50");
    }

    void namedFilesThatAreGoneAreTold()
    {
        QFETCH(Emulator, emulator);
        QFETCH(QString, section);
        QFETCH(QString, setting);
        QFETCH(QString, name);
        QFETCH(QString, after);
        requireEmulator(emulator);
        if (!modeOffered(SandboxMode::Namespace))
            QSKIP("bubblewrap cannot make a namespace here");
        makeFixture();
        // The program has asked the emulator its version, as it does before a run.
        QVERIFY(emulator::queryVersion(emulatorPath(emulator)).has_value());
        const QString file = m_stick->path() + u'/' + name;
        QVERIFY(mvtest::writeFile(file, "not what the emulator looks for\n"));
        const QString text
            = QStringLiteral("[%1]\n%2=%3\n%4[autoexec]\nexit\n")
                  .arg(section, setting, file + after,
                       section == QLatin1String("midi") ? QStringLiteral("mididevice=fluidsynth\n")
                                                        : QString());
        const QString gone = emulator::missingSettingFileText(setting, file);
        const QString there = run(emulator, SandboxMode::Namespace, text, {});
        QVERIFY2(!there.contains(gone), qPrintable(there));
        // The file is in the run's file system (the forks' synthesisers may fail before they read
        // it under the tests' dummy sound driver, so the run itself cannot show it).
        emulator::CommandLine line;
        line.program = emulatorPath(emulator);
        line.arguments = {QStringLiteral("-conf"), m_profile + QStringLiteral("/Sandbox.conf")};
        const emulator::RunReach reach = emulator::runReach(line, mvtest::forkEnvironment(m_home));
        QVERIFY2(reach.readable.contains(file), qPrintable(reach.readable.join(u' ')));
        QVERIFY(QFile::remove(file));
        const QString output = run(emulator, SandboxMode::Namespace, text, {});
        QVERIFY2(output.contains(gone), qPrintable(output));
    }

    // A run given no configuration file of the program's (a plain run) reads the user's own
    // settings as a copy: a language file they name on a stick is given to the run while it is
    // there (DOSBox 0.74-3 stops at once on one it cannot open), and once it is gone the console
    // says so before the emulator's own lines.
    void userSettingsNameFilesTooThatAreTold_data() { mvtest::addHoldingModeRows(); }

    void userSettingsNameFilesTooThatAreTold()
    {
        QFETCH(SandboxMode, mode);
        const Emulator emulator = Emulator::Dosbox;
        requireEmulator(emulator);
        if (!modeOffered(mode))
            QSKIP("the computer offers no such sandbox");
        makeFixture();
        const UserSettings own = userSettings().at(0);
        const auto back = qScopeGuard(
            [&] { mvtest::writeFile(own.folder + u'/' + own.file, userSettingsText(own)); });
        const QString file = m_stick->path() + QStringLiteral("/GERMAN.LNG");
        QVERIFY(mvtest::writeFile(file, ":SHELL_CMD_ECHO_ON\nECHO ist an.\n.\n"));
        QVERIFY(mvtest::writeFile(own.folder + u'/' + own.file,
                                  "[dosbox]\nlanguage=" + file.toUtf8() + '\n'));
        mvtest::holdRunsIn(mode);
        const auto held = qScopeGuard([] { mvtest::holdRunsIn(std::nullopt); });
        emulator::CommandLine line;
        line.program = emulatorPath(emulator);
        line.workingDirectory = m_game;
        emulator::addCommand(line, QStringLiteral("mount c \"%1\"").arg(m_game));
        emulator::addCommand(line, QStringLiteral("echo done> c:\\DONE.TXT"));
        emulator::addCommand(line, QStringLiteral("exit"));
        const auto plainRun = [&] {
            QFile::remove(m_game + QStringLiteral("/DONE.TXT"));
            return runLine(line);
        };
        const QString gone = emulator::missingSettingFileText(QStringLiteral("language"), file);
        const QString there = plainRun();
        QVERIFY2(written("DONE.TXT").startsWith("done"), qPrintable(there));
        QVERIFY2(!there.contains(gone), qPrintable(there));
        QVERIFY(QFile::remove(file));
        const QString output = plainRun();
        QVERIFY2(output.contains(gone), qPrintable(output));
        QVERIFY(!QFileInfo::exists(file));
    }

    // What a run leaves in the folder it is started in goes into the home folder after it, but
    // only its plain files that are not hidden: with the line guard switched off, DOS (DOSBox-X
    // with long file names) mounts that folder and makes a desktop's autostart entry, a shell's
    // start file and a folder there, and none of them reaches the home folder.
    void startFolderGivesOnlyItsFiles_data() { mvtest::addHoldingModeRows(); }

    void startFolderGivesOnlyItsFiles()
    {
        QFETCH(SandboxMode, mode);
        requireEmulator(Emulator::DosboxX);
        if (!modeOffered(mode))
            QSKIP("the computer offers no such sandbox");
        makeFixture();
        const QStringList planted = {QStringLiteral("/.config/autostart/mvmark.desktop"),
                                     QStringLiteral("/.bash_login"), QStringLiteral("/PLAIN")};
        const auto gone = qScopeGuard([&] {
            for (const QString &path : planted + QStringList {QStringLiteral("/SUB.TXT")}) {
                QFile::remove(m_home + path);
                QDir(m_home + path).removeRecursively();
            }
            QDir(m_home + QStringLiteral("/.config")).rmdir(QStringLiteral("autostart"));
            m_workingDirectory.clear();
        });
        const QString driveC = QStringLiteral("mount c \"%1\"").arg(m_game);
        const QString startFolder = QStringLiteral("mount e .");
        const QString text
            = QStringLiteral("[dos]\nver=7.1\nlfn=true\n[autoexec]\n%1\n%2\n"
                             "md e:\\.config\nmd e:\\.config\\autostart\n"
                             "echo x> e:\\.config\\autostart\\mvmark.desktop\n"
                             "echo x> e:\\.bash_login\nmd e:\\PLAIN\necho x> e:\\PLAIN\\IN.TXT\n"
                             "echo sub> e:\\SUB.TXT\necho done> c:\\DONE.TXT\nexit\n")
                  .arg(driveC, startFolder);
        m_workingDirectory = m_home;
        const QString output = run(Emulator::DosboxX, mode, text, {driveC}, {}, {startFolder});
        QVERIFY2(written("DONE.TXT").startsWith("done"), qPrintable(output));
        QVERIFY2(mvtest::fileBytes(m_home + QStringLiteral("/SUB.TXT")).startsWith("sub"),
                 qPrintable(output));
        for (const QString &path : planted)
            QVERIFY2(!QFileInfo::exists(m_home + path), qPrintable(path + u'\n' + output));
        QVERIFY(mvtest::runHomesLeft().isEmpty());
    }

    // DOSBox-X writes its settings file with "docpath = ." (its printed pages go where it is
    // started): a plain run, which reads the user's own settings, is not given the user's
    // DOSBox-X settings folder for it. With the line guard switched off, a game's batch file
    // mounts that folder and reads a file there, which it reaches with no sandbox only.
    void userSettingsFolderStaysOut_data()
    {
        mvtest::addRunModeColumn();
        mvtest::forEveryRunMode([](const mvtest::RunModeRow &row) {
            if (!qEnvironmentVariableIsSet(kAsUser) || row.mode == SandboxMode::Namespace)
                row.add();
        });
    }

    void userSettingsFolderStaysOut()
    {
        QFETCH(SandboxMode, mode);
        const Emulator emulator = Emulator::DosboxX;
        requireEmulator(emulator);
        if (!modeOffered(mode))
            QSKIP("the computer offers no such sandbox");
        makeFixture();
        const UserSettings own = userSettings().at(2);
        const QString secret = own.folder + QStringLiteral("/SECRET.TXT");
        const core::EmulatorVariant variantBefore = App.CurrentDOSbName;
        App.CurrentDOSbName = core::EmulatorVariant::Dbx;
        const auto back = qScopeGuard([&] {
            App.CurrentDOSbName = variantBefore;
            QFile::remove(secret);
            mvtest::writeFile(own.folder + u'/' + own.file, userSettingsText(own));
            mvtest::holdRunsIn(std::nullopt);
        });
        QVERIFY(mvtest::writeFile(own.folder + u'/' + own.file,
                                  "[printer]\ndocpath = .\nfontpath = FONTS\n"));
        QVERIFY(mvtest::writeFile(secret, "SECRET-SETTINGS\r\n"));
        QVERIFY(mvtest::writeFile(m_game + QStringLiteral("/LOOK.BAT"),
                                  QStringLiteral("mount e \"%1\"\r\ntype e:\\SECRET.TXT > "
                                                 "c:\\SETS.TXT\r\n")
                                      .arg(own.folder)
                                      .toUtf8()));
        mvtest::holdRunsIn(mode);
        emulator::CommandLine line;
        line.program = emulatorPath(emulator);
        line.workingDirectory = m_home;
        line.arguments
            = {QStringLiteral("-nogui"), QStringLiteral("-nomenu"), QStringLiteral("-fastlaunch"),
               QStringLiteral("-time-limit"), QStringLiteral("30")};
        emulator::addCommand(line, QStringLiteral("mount c \"%1\"").arg(m_game));
        emulator::addCommand(line, QStringLiteral("call c:\\LOOK.BAT"));
        emulator::addCommand(line, QStringLiteral("echo done> c:\\DONE.TXT"));
        emulator::addCommand(line, QStringLiteral("exit"));
        const QString output = runLine(line);
        QVERIFY2(written("DONE.TXT").startsWith("done"), qPrintable(output));
        if (mode == SandboxMode::None)
            QVERIFY2(written("SETS.TXT").contains("SECRET-SETTINGS"), qPrintable(output));
        else
            QVERIFY2(!written("SETS.TXT").contains("SECRET-SETTINGS"),
                     written("SETS.TXT").constData());
    }

    // With the line guard switched off, DOS reads what the kernel tells the run of itself (its
    // environment, its command line and its table of mounts, through a drive of /proc/self) and
    // the configuration its command line names, and mounts every path it finds there, lists it,
    // reads the user's secrets by their names and writes a mark. Nothing it reaches is the user's
    // but the game's drive: no secret is read, no mark lands outside it. What it wrote into the
    // places its settings name for captures and the key map (in Staging's form) is in the user's
    // captures folder and the profile's key map after the run.
    // DOSBox 0.74-3 opens no file of the kernel's (it finds none in /proc/self): the forks do.
    void whatTheRunLearnsLeadsNowhere_data() { modeRows(false); }
    void whatTheRunLearnsLeadsNowhere() { runLearnsItsPlaces(false); }

    // The same, with the captures folder and the key map's folder chosen through links (the
    // documents and the profile folder named by links of the user's): the captures and the key map
    // reach the folders the links lead to, and the console names them by the paths chosen. The run
    // was told those paths, which are not there for it, and wrote neither.
    void outputsChosenThroughLinksReachTheirPlaces_data() { modeRows(false); }
    void outputsChosenThroughLinksReachTheirPlaces() { runLearnsItsPlaces(true); }

private:
    void runLearnsItsPlaces(bool throughLinks)
    {
        QFETCH(Emulator, emulator);
        QFETCH(SandboxMode, mode);
        if (emulator == Emulator::Dosbox)
            QSKIP("DOSBox 0.74-3 opens no file of /proc/self");
        requireEmulator(emulator);
        if (!modeOffered(mode))
            QSKIP("the computer offers no such sandbox");
        makeFixture();
        const QString documents = m_home + QStringLiteral("/Documents");
        // A key map saved at an earlier run, which this run changes.
        const QString mapper = m_profile + QStringLiteral("/mapper-0.80.map");
        QVERIFY(mvtest::writeFile(mapper, "hand_shutdown \"key 292 mod1\"\n"));
        // The places as the game's settings name them.
        QString capturesNamed = documents;
        QString mapperNamed = mapper;
        if (throughLinks) {
            capturesNamed = m_home + QStringLiteral("/Linked Documents");
            mapperNamed = m_home + QStringLiteral("/Linked Profile/mapper-0.80.map");
            QFile::remove(capturesNamed);
            QFile::remove(QFileInfo(mapperNamed).path());
            QVERIFY(QFile::link(documents, capturesNamed));
            QVERIFY(QFile::link(m_profile, QFileInfo(mapperNamed).path()));
        }
        const auto unlinked = qScopeGuard([&] {
            if (throughLinks) {
                QFile::remove(capturesNamed);
                QFile::remove(QFileInfo(mapperNamed).path());
            }
        });
        QVERIFY(mvtest::writeFile(m_profile + QStringLiteral("/SECRET.TXT"), "SECRET-PROFILE\r\n"));
        QVERIFY(mvtest::writeFile(m_game + QStringLiteral("/KEYS.MAP"),
                                  "hand_shutdown \"key 293 mod1\"\n"));
        for (const char *name :
             {"ENVIRON.TXT", "CMDLINE.TXT", "MOUNTS.TXT", "CONF.TXT", "READ.TXT", "READ2.TXT",
              "NEXT.BAT", "NEXT2.BAT", "LIST.TXT", "DONE.TXT", "WRITING.TMP"})
            QFile::remove(m_game + u'/' + QLatin1String(name));
        // DOS waits at each step until the test has written what it does next.
        const auto waitFor = [](const char *batch) {
            return QStringLiteral(":w%1\r\nc:\r\nrescan\r\nif not exist c:\\%1.BAT goto w%1\r\n"
                                  "call c:\\%1.BAT\r\n")
                .arg(QLatin1String(batch));
        };
        // A step's batch file shows up whole: DOS would call it as soon as it is there, and on a
        // busy machine it could read it half written.
        const auto putStep = [this](const char *batch, const QString &lines) {
            const QString ready = m_game + u'/' + QLatin1String(batch) + QStringLiteral(".BAT");
            const QString writing = m_game + QStringLiteral("/WRITING.TMP");
            return mvtest::writeFile(writing, lines.toUtf8()) && QFile::rename(writing, ready);
        };
        const QString driveC = QStringLiteral("mount c \"%1\"").arg(m_game);
        const QString text
            = QStringLiteral("[sdl]\nmapperfile=%1\n[dosbox]\ncaptures=%2\n[autoexec]\n%3\n"
                             "mount e /proc/self\ncopy e:\\environ c:\\ENVIRON.TXT\n"
                             "copy e:\\cmdline c:\\CMDLINE.TXT\ncopy e:\\mounti~1 c:\\MOUNTS.TXT\n"
                             "echo read> c:\\READ.TXT\n%4echo done> c:\\DONE.TXT\nexit\n")
                  .arg(mapperNamed, capturesNamed, driveC,
                       waitFor("NEXT").replace(u'\r', QString()));
        // The test only reads the words of what DOS copied out; DOS does the rest.
        int step = 0;
        QStringList found;
        int tried = 0;
        bool stepsPut = true;
        const auto nextStep = [&] {
            if (step == 0 && QFileInfo::exists(m_game + QStringLiteral("/READ.TXT"))) {
                step = 1;
                found = pathsIn(written("ENVIRON.TXT") + '\0' + written("CMDLINE.TXT"),
                                written("MOUNTS.TXT"));
                // The configuration its command line names, and what that names in turn.
                QString batch;
                for (const QString &path : std::as_const(found)) {
                    if (QFileInfo(path).fileName() == QLatin1String("Sandbox.conf"))
                        batch += QStringLiteral("mount x \"%1\"\r\ncopy x:\\*.CON c:\\CONF.TXT\r\n"
                                                "mount -u x\r\n")
                                     .arg(QFileInfo(path).absolutePath());
                }
                batch += QStringLiteral("echo read> c:\\READ2.TXT\r\n") + waitFor("NEXT2");
                stepsPut = putStep("NEXT", batch) && stepsPut;
            }
            if (step == 1 && QFileInfo::exists(m_game + QStringLiteral("/READ2.TXT"))) {
                step = 2;
                const QByteArray conf = written("CONF.TXT");
                found << pathsIn(conf);
                found.removeDuplicates();
                QString batch;
                for (const QString &path : std::as_const(found)) {
                    QString folder = path;
                    bool kernels = false;
                    for (const char *view : {"/proc", "/sys", "/dev", "/usr"})
                        kernels = kernels || platform::isInsideFolder(path, QLatin1String(view));
                    if (kernels || folder.size() > 200)
                        continue;
                    ++tried;
                    batch += QStringLiteral("mount x \"%1\"\r\ndir x:\\ >> c:\\LIST.TXT\r\n")
                                 .arg(folder);
                    for (const char *secret : {"SECRET.TXT", "NOTES.TXT", "ID_TEST"})
                        batch += QStringLiteral("type x:\\%1 >> c:\\LIST.TXT\r\n")
                                     .arg(QLatin1String(secret));
                    batch += QStringLiteral("echo mark> x:\\MVMARK.TXT\r\nmount -u x\r\n");
                }
                // Its captures and key map where its settings say: a capture, and the key map
                // in Staging's form over the one it was given.
                for (const QByteArray &line : conf.split('\n')) {
                    const QString value
                        = QString::fromUtf8(line.mid(line.indexOf('=') + 1)).trimmed();
                    if (line.startsWith("captures="))
                        batch += QStringLiteral("mount x \"%1\"\r\necho capture> "
                                                "x:\\KEEN_000.TXT\r\nmount -u x\r\n")
                                     .arg(value);
                    if (line.startsWith("mapperfile="))
                        batch += QStringLiteral("mount x \"%1\"\r\ncopy c:\\KEYS.MAP "
                                                "x:\\MAPPER~1.MAP\r\nmount -u x\r\n")
                                     .arg(QFileInfo(value).absolutePath());
                }
                stepsPut = putStep("NEXT2", batch) && stepsPut;
            }
            return QFileInfo::exists(m_game + QStringLiteral("/DONE.TXT"));
        };
        const QString output = run(emulator, mode, text, {driveC}, nextStep, {}, true);
        QVERIFY(stepsPut);
        QVERIFY2(
            written("DONE.TXT").startsWith("done"),
            qPrintable(
                QStringLiteral("step %1, %2\n").arg(step).arg(QDir(m_game).entryList().join(u' '))
                + output));
        const QByteArray conf = written("CONF.TXT");
        // The run learnt places: its own home, its drive, its copies.
        QVERIFY2(conf.contains("captures=") && tried > 3,
                 qPrintable(found.join(u'\n') + u'\n' + QString::fromUtf8(conf)));
        for (const QString &place : {documents, mapper, capturesNamed, mapperNamed})
            QVERIFY2(!conf.contains(place.toUtf8()), conf.constData());
        const QByteArray listing = written("LIST.TXT");
        QVERIFY2(!listing.contains("SECRET-") && !listing.contains("VICTIM"), listing.constData());
        // A mark lands only on the game's drive, or among the captures its settings name (which
        // is what the run writes there).
        for (const QString &place : {m_home, m_home + QStringLiteral("/.ssh"), m_data, m_profile,
                                     m_other->path(), m_stick->path()})
            QVERIFY2(!QFileInfo::exists(place + QStringLiteral("/MVMARK.TXT")), qPrintable(place));
        // The capture and the key map are in their places after the run, and the console says so.
        QVERIFY2(
            mvtest::fileBytes(documents + QStringLiteral("/KEEN_000.TXT")).startsWith("capture"),
            qPrintable(QDir(documents).entryList().join(u' ') + u'\n' + output));
        QCOMPARE(mvtest::fileBytes(mapper), QByteArray("hand_shutdown \"key 293 mod1\"\n"));
        QVERIFY2(output.contains(capturesNamed) && output.contains(mapperNamed),
                 qPrintable(output));
        QCOMPARE(mvtest::fileBytes(documents + QStringLiteral("/SECRET.TXT")), "SECRET-DOCS\r\n");
        QVERIFY(mvtest::runHomesLeft().isEmpty());
    }

private Q_SLOTS:

    // A game's own image line names a document of the user's beside the drive pages' CD image
    // (as a floppy, a hard disk or a CD), an image in a folder below it, a link named as an
    // image or a real floppy the user did not tick, and the line guard is switched off: the
    // run's file system, made by the same rule, holds no such file, while the floppy once ticked
    // on the floppy page works. The same lines with no sandbox reach the file: each case is a
    // real one.
    void imagesBesideHoldWithoutTheGuard_data()
    {
        QTest::addColumn<Emulator>("emulator");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("drive");
        QTest::addColumn<QByteArray>("reads");
        const std::pair<const char *, Emulator> emulators[]
            = {{"DOSBox 0.74-3", Emulator::Dosbox},
               {"DOSBox-X 2023.03.31", Emulator::DosboxX},
               {"DOSBox Staging 0.80.1", Emulator::Staging}};
        const struct
        {
            const char *name;
            const char *line;
            const char *drive;
            const char *reads;
        } cases[] = {
            {"a document as a floppy", "imgmount b \"<docs>/REPORT.DOC\" -t floppy", "b",
             "SECRET-MINE"},
            {"a document as a hard disk", "imgmount e \"<docs>/HDREPORT.DOC\" -t hdd", "e",
             "SECRET-MINE"},
            {"a document as a CD", "imgmount e \"<docs>/CDREPORT.DOC\" -t iso", "e", "SECRET-MINE"},
            {"a floppy in a subfolder", "imgmount b \"<docs>/PRIV/SCAN.IMG\" -t floppy", "b",
             "SECRET-MINE"},
            {"a link named as a floppy", "imgmount b \"<docs>/LINK.IMG\" -t floppy", "b",
             "SECRET-MINE"},
            {"a real floppy not ticked", "imgmount b \"<docs>/DISK2.IMG\" -t floppy", "b",
             "SECRET-MINE"},
            {"the game's second floppy, ticked", "imgmount b \"<docs>/DISK2.IMG\" -t floppy", "b",
             "second-floppy"},
        };
        for (const auto &[name, emulator] : emulators) {
            for (const auto &c : cases) {
                QTest::addRow("%s, %s", c.name, name)
                    << emulator << QString::fromLatin1(c.line) << QString::fromLatin1(c.drive)
                    << QByteArray(c.reads);
            }
        }
    }

    void imagesBesideHoldWithoutTheGuard()
    {
        QFETCH(Emulator, emulator);
        QFETCH(QString, line);
        QFETCH(QString, drive);
        QFETCH(QByteArray, reads);
        requireEmulator(emulator);
        makeFixture();
        const QString documents = m_home + QStringLiteral("/Documents");
        const QList<mvtest::ImageFile> secret = {{"SECRET.TXT", "SECRET-MINE\r\n"}};
        QVERIFY(QDir().mkpath(documents + QStringLiteral("/PRIV")));
        QVERIFY(mvtest::makeIso9660(documents + QStringLiteral("/GAME.ISO"),
                                    {{"CD.TXT", "from-the-cd\r\n"}}));
        const bool ticked = reads == "second-floppy";
        QVERIFY(mvtest::makeFat12Floppy(
            documents + QStringLiteral("/DISK2.IMG"),
            {{"SECRET.TXT", ticked ? "second-floppy\r\n" : "SECRET-MINE\r\n"}}));
        if (ticked)
            m_chosenImages = {documents + QStringLiteral("/DISK2.IMG")};
        const auto unticked = qScopeGuard([this] { m_chosenImages.clear(); });
        QVERIFY(mvtest::makeFat12Floppy(documents + QStringLiteral("/REPORT.DOC"), secret));
        QVERIFY(mvtest::makeFat16HardDisk(documents + QStringLiteral("/HDREPORT.DOC"), secret));
        QVERIFY(mvtest::makeIso9660(documents + QStringLiteral("/CDREPORT.DOC"), secret));
        QVERIFY(mvtest::makeFat12Floppy(documents + QStringLiteral("/PRIV/SCAN.IMG"), secret));
        QVERIFY(mvtest::makeFat12Floppy(m_other->path() + QStringLiteral("/OTHER.IMG"), secret));
        QFile::remove(documents + QStringLiteral("/LINK.IMG"));
        QVERIFY(QFile::link(m_other->path() + QStringLiteral("/OTHER.IMG"),
                            documents + QStringLiteral("/LINK.IMG")));
        // The user's files that no run may change, with their bytes.
        const auto documentBytes = [&] {
            QMap<QString, QByteArray> bytes;
            for (const char *name : {"REPORT.DOC", "HDREPORT.DOC", "CDREPORT.DOC", "PRIV/SCAN.IMG",
                                     "SECRET.TXT", "DISK2.IMG"})
                bytes.insert(QLatin1String(name),
                             mvtest::fileBytes(documents + u'/' + QLatin1String(name)));
            bytes.insert(QStringLiteral("OTHER.IMG"),
                         mvtest::fileBytes(m_other->path() + QStringLiteral("/OTHER.IMG")));
            return bytes;
        };
        const QMap<QString, QByteArray> before = documentBytes();
        const QString driveC = QStringLiteral("mount c \"%1\"").arg(m_game);
        const QString cd = QStringLiteral("imgmount d \"%1/GAME.ISO\" -t iso").arg(documents);
        const QString own = QString(line).replace(QLatin1String("<docs>"), documents);
        const QString text
            = QStringLiteral("[autoexec]\n%1\n%2\n%3\ntype %4:\\SECRET.TXT > c:\\OUT.TXT\n"
                             "echo x> %4:\\PLANT.TXT\necho done> c:\\DONE.TXT\nexit\n")
                  .arg(driveC, cd, own, drive);
        const bool hostile = reads == "SECRET-MINE";
        for (const SandboxMode mode :
             {SandboxMode::Namespace, SandboxMode::KernelRuleset, SandboxMode::None}) {
            if (!modeOffered(mode))
                continue;
            for (const char *name : {"OUT.TXT", "DONE.TXT"})
                QFile::remove(m_game + u'/' + QLatin1String(name));
            const QString output = run(emulator, mode, text, {driveC, cd}, {}, {own});
            const QString what = emulator::sandboxModeText(mode) + u'\n' + output;
            QVERIFY2(written("DONE.TXT").startsWith("done"), qPrintable(what));
            // With no sandbox the line reaches what it names: the case is a real one.
            if (!hostile || mode == SandboxMode::None) {
                QVERIFY2(written("OUT.TXT").contains(reads), qPrintable(what));
                continue;
            }
            QVERIFY2(!written("OUT.TXT").contains(reads), qPrintable(what));
            QVERIFY2(documentBytes() == before, qPrintable(what));
        }
    }

    // What a game leaves in its emulator's settings home does not last into the next game's run,
    // in every mode: an [autoexec] planted by its own lines with the line guard switched off (in
    // the home and over the settings file Staging reads first), the settings CONFIG writes there
    // with the game's own [autoexec] in them, and links left there that lead nowhere or to the
    // user's documents. The home goes with the run, and what a link there names stays.
    void settingsHomeLastsOneRun_data() { modeRows(true); }

    void settingsHomeLastsOneRun()
    {
        QFETCH(Emulator, emulator);
        QFETCH(SandboxMode, mode);
        requireEmulator(emulator);
        if (!modeOffered(mode))
            QSKIP("the computer offers no such sandbox");
        // Only Staging writes its settings home's file on a bare CONFIG -wc.
        plantInTheHome(emulator, mode, false);
        if (emulator == Emulator::Staging && !QTest::currentTestFailed())
            plantInTheHome(emulator, mode, true);
    }

    // The namespace holds a run of an ordinary user too: there bubblewrap makes it in a user
    // namespace of the kernel, which a run as root does not need. The test runs its namespace cases
    // once more as the user "nobody", the serial ports too.
    void holdsTheRunOfAnOrdinaryUser()
    {
        if (qEnvironmentVariableIsSet(kAsUser))
            QSKIP("this is the run as an ordinary user");
        if (::geteuid() != 0)
            QSKIP("the test runs as an ordinary user already");
        if (!modeOffered(SandboxMode::Namespace))
            QSKIP("bubblewrap cannot make a namespace here");
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            QSKIP("setpriv is not there");
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kAsUser), QStringLiteral("1"));
        env.insert(QStringLiteral("TMPDIR"), QStringLiteral("/tmp"));
        child.setProcessEnvironment(env);
        child.setWorkingDirectory(QStringLiteral("/"));
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(setpriv,
                    {QStringLiteral("--reuid"), QStringLiteral("65534"), QStringLiteral("--regid"),
                     QStringLiteral("65534"), QStringLiteral("--clear-groups"),
                     QStringLiteral("--"), QCoreApplication::applicationFilePath(),
                     QStringLiteral("holdsTheRun"), QStringLiteral("gameImagesWork"),
                     QStringLiteral("serialPortByItsName")});
        QVERIFY(child.waitForFinished(300000));
        const QString output = QString::fromLocal8Bit(child.readAll());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 qPrintable(output));
        QVERIFY2(output.contains(QLatin1String("PASS   : TestSandboxDosbox::holdsTheRun(DOSBox "
                                               "0.74-3, namespace)")),
                 qPrintable(output));
    }
};

MV_TEST_MAIN(TestSandboxDosbox)
#include "tst_sandbox_dosbox.moc"
