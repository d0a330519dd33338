// What a run may reach: the namespace plan and the kernel's rules built from a run's command line
// and configuration, and a real process held to them in each mode.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "common/DiskImages.h"
#include "common/FileSizeLimit.h"
#include "common/RecordingSink.h"
#include "common/RunModeRows.h"
#include "common/SandboxSetups.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/SaveFile.h"
#include "data/SettingsLines.h"
#include "emulator/CommandLine.h"
#include "emulator/ConfInputs.h"
#include "emulator/EmulatorFixtures.h"
#include "emulator/EmulatorRun.h"
#include "emulator/EmulatorSettingsHome.h"
#include "emulator/RunCommands.h"
#include "emulator/RunOutputs.h"
#include "emulator/RunPlaces.h"
#include "emulator/RunReach.h"
#include "emulator/RunSandbox.h"
#include "emulator/RunSettingsCopies.h"
#include "emulator/SandboxTexts.h"
#include "emulator/VersionAnswers.h"
#include "platform/JoiningThread.h"
#include "platform/PathForms.h"
#include "platform/Sandbox.h"
#include "platform/SandboxPlaces.h"

using platform::RunPlace;
using platform::SandboxAccess;
using platform::SandboxGrant;
using platform::SandboxMode;
using platform::SandboxRules;

namespace {

// The access the rules give `path` by the grant nearest to it, and whether any grant covers it.
std::optional<SandboxAccess> accessOf(const SandboxRules &rules, const QString &path)
{
    std::optional<SandboxAccess> best;
    qsizetype bestLength = -1;
    for (const SandboxGrant &grant : rules.grants) {
        if (platform::isInsideFolder(path, grant.path) && grant.path.size() > bestLength) {
            best = grant.access;
            bestLength = grant.path.size();
        }
    }
    return best;
}

// Landlock takes the union of every grant that covers a path.
bool writable(const SandboxRules &rules, const QString &path)
{
    for (const SandboxGrant &grant : rules.grants) {
        if (platform::isInsideFolder(path, grant.path)
            && grant.access != SandboxAccess::ReadExecute)
            return true;
    }
    return false;
}

bool reachable(const SandboxRules &rules, const QString &path)
{
    return accessOf(rules, path).has_value();
}

QString real(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

// The entry of the plan that gives `path` what the run finds there: the last one whose target
// holds it, as bubblewrap lays later binds over earlier ones.
std::optional<RunPlace> entryOf(const platform::RunPlaces &plan, const QString &path)
{
    std::optional<RunPlace> found;
    for (const RunPlace &entry : plan.places) {
        if (entry.kind == RunPlace::Kind::Unlisted)
            continue;
        if (platform::isInsideFolder(path, entry.target))
            found = entry;
    }
    return found;
}

// The host path the run finds at `path`, empty where nothing of the computer is there (a folder
// of memory, or no entry at all).
QString hostPathOf(const platform::RunPlaces &plan, const QString &path)
{
    const std::optional<RunPlace> entry = entryOf(plan, path);
    if (!entry || entry->source.isEmpty() || entry->kind == RunPlace::Kind::Symlink)
        return {};
    return entry->source + path.mid(entry->target.size());
}

bool writableIn(const platform::RunPlaces &plan, const QString &path)
{
    const std::optional<RunPlace> entry = entryOf(plan, path);
    return entry && entry->kind == RunPlace::Kind::ReadWrite;
}

// The kernel's rules a run of `reach` gets: the translation of its places.
SandboxRules rulesOf(const emulator::RunReach &reach)
{
    return platform::sandboxRules(emulator::runPlaces(reach, QStringLiteral("s0")));
}

// The option and the computer's path bubblewrap binds at `target` last (over what lay there
// before), by a descriptor of this process (a plan's places opened); empty where nothing is
// bound there so.
std::pair<QString, QString> boundAt(const QStringList &arguments, const QString &target)
{
    std::pair<QString, QString> found;
    for (qsizetype i = 0; i + 2 < arguments.size(); ++i) {
        const QString &option = arguments.at(i);
        if ((option == QLatin1String("--bind-fd") || option == QLatin1String("--ro-bind-fd"))
            && arguments.at(i + 2) == target)
            found = {option,
                     QFile::symLinkTarget(QStringLiteral("/proc/self/fd/") + arguments.at(i + 1))};
    }
    return found;
}

bool namespaceAvailable()
{
    return platform::SandboxDetection::ofThisComputer().bestMode() == SandboxMode::Namespace;
}

// A word of one case alone, for the command lines of the processes it starts.
QString caseToken()
{
    return QStringLiteral("%1.%2")
        .arg(QCoreApplication::applicationPid())
        .arg(QRandomGenerator::global()->bounded(900000) + 100000);
}

// The processes whose command lines hold `token`.
QList<qint64> processesNaming(const QString &token)
{
    QList<qint64> found;
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        const QByteArray cmdline = mvtest::fileBytes(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (pid.toLongLong() > 0 && cmdline.contains(token.toUtf8()))
            found << pid.toLongLong();
    }
    return found;
}

// `process` made ready to run `sleep token` in bubblewrap's namespace, as a run's start makes it;
// false where it could not be.
bool sleepInNamespace(QProcess &process, const QString &token)
{
    emulator::CommandLine line;
    line.program = QStringLiteral("/bin/sleep");
    line.arguments = {token};
    process.setProgram(line.program);
    process.setArguments(line.arguments);
    return emulator::sandboxProcess(process, line, QProcessEnvironment::systemEnvironment(),
                                    mvtest::testSandbox(SandboxMode::Namespace))
        .ok();
}

// Starts `process`, made ready by sleepInNamespace, with bubblewrap's first process of the
// namespace waiting before it starts the program until a byte comes on `release`, the end the
// caller keeps and closes; false where it could not be.
bool startHeldBeforeItsProgram(QProcess &process, int &release)
{
    int hold[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, hold) != 0)
        return false;
    release = hold[1];
    // bubblewrap inherits the end it reads; its first process reads it before it starts the
    // program.
    const bool inherited = ::fcntl(hold[0], F_SETFD, 0) == 0;
    process.setArguments(QStringList {QStringLiteral("--block-fd"), QString::number(hold[0])}
                         + process.arguments());
    if (inherited)
        process.start();
    const bool started = inherited && process.waitForStarted(-1);
    ::close(hold[0]);
    const QString children = QStringLiteral("/proc/%1/task/%1/children").arg(process.processId());
    const QDeadlineTimer deadline(10000);
    while (started && mvtest::fileBytes(children).trimmed().isEmpty() && !deadline.hasExpired())
        QThread::msleep(10);
    return started && !mvtest::fileBytes(children).trimmed().isEmpty();
}

// Waits up to three seconds for the processes naming `token` to end, kills those left and tells
// how many there were.
qsizetype processesLeftNaming(const QString &token)
{
    QDeadlineTimer deadline(3000);
    while (!processesNaming(token).isEmpty() && !deadline.hasExpired())
        QThread::msleep(50);
    const QList<qint64> left = processesNaming(token);
    for (const qint64 pid : left)
        ::kill(pid_t(pid), SIGKILL);
    return left.size();
}

// A run's home of Staging on a disk other than `other`'s (a folder of /dev/shm), for a delivery
// that copies. Empty, with `skip` saying why, where `other` is no folder or lies on the home's
// disk; empty without a reason where the home could not be made or looked at.
QString runHomeBesideAnotherDisk(const QTemporaryDir &other, QString *skip)
{
    if (!other.isValid()) {
        *skip = QStringLiteral("no folder on another disk (/dev/shm)");
        return {};
    }
    const QString home = emulator::makeRunSettingsHome(
        emulator::emulatorSettingsHome(core::EmulatorVariant::Staging));
    struct stat homeDisk
    {
    };
    struct stat otherDisk
    {
    };
    if (home.isEmpty() || ::stat(QFile::encodeName(home).constData(), &homeDisk) != 0
        || ::stat(QFile::encodeName(other.path()).constData(), &otherDisk) != 0) {
        emulator::removeRunSettingsHome(home);
        return {};
    }
    if (homeDisk.st_dev == otherDisk.st_dev) {
        emulator::removeRunSettingsHome(home);
        *skip = QStringLiteral("/dev/shm is on the disk of the run's home");
        return {};
    }
    return home;
}

} // namespace

// Skips a case whose sandbox this computer does not offer; fails it where the emulators' tests
// must run whole.
#define SKIP_UNLESS_OFFERED(mode)                                                                  \
    do {                                                                                           \
        const bool offered = (mode) == SandboxMode::Namespace ? namespaceAvailable()               \
                                                              : platform::sandboxAvailable();      \
        if (!offered) {                                                                            \
            if (qEnvironmentVariableIntValue("MORVALINTH_REQUIRE_DOSBOX"))                         \
                QFAIL("the computer offers no such sandbox");                                      \
            QSKIP("the computer offers no such sandbox");                                          \
        }                                                                                          \
    } while (false)

class TestRunSandbox : public QObject
{
    Q_OBJECT

private:
    // Runs the shell `script` in the sandbox of `mode` as a Staging run given the configuration
    // file `conf` (the script finds its path in "$2") and waits for its end. Empty when it ran,
    // else why not; what it printed goes into `output`.
    QString runShellGivenConf(QProcess &process, SandboxMode mode, const QString &conf,
                              const QString &script, QString &output)
    {
        emulator::CommandLine line;
        line.program = QStringLiteral("/bin/sh");
        line.arguments = {QStringLiteral("-conf"), conf};
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setProgram(line.program);
        process.setArguments(
            {QStringLiteral("-c"), script, QStringLiteral("sh"), QStringLiteral("-conf"), conf});
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), m_home);
        const emulator::SandboxStart start = emulator::sandboxProcess(
            process, line, env, mvtest::testSandbox(mode),
            emulator::emulatorSettingsHome(core::EmulatorVariant::Staging));
        if (!start.ok() || !start.sandboxed)
            return QStringLiteral("not sandboxed: ") + start.error;
        process.start();
        if (!process.waitForFinished(10000))
            return QStringLiteral("did not end: ") + process.errorString();
        output = QString::fromLocal8Bit(process.readAll());
        return {};
    }

    // What a run of the emulator of `family` (its settings folder's name, "DOSBox Staging") given
    // the configuration file `conf`, started in `startFolder`, reaches.
    emulator::RunReach reachOfSettings(const QString &family, const QString &conf,
                                       const QString &startFolder = {},
                                       const QString &program = {}) const
    {
        emulator::CommandLine line;
        line.program = program.isEmpty() ? QStringLiteral("/nonexistent/dosbox") : program;
        line.arguments = {QStringLiteral("-conf"), conf};
        line.workingDirectory = startFolder;
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), m_home);
        // A run home of the family's settings folder, which names the family.
        return emulator::runReach(
            line, env, m_home + QStringLiteral("/homes/") + family + QStringLiteral("/run-1"));
    }

    // A Staging run's home in `home` whose run took one capture for `captures`, which is emptied.
    static bool runHomeWithACapture(const QString &captures, QString &home)
    {
        home = emulator::makeRunSettingsHome(
            emulator::emulatorSettingsHome(core::EmulatorVariant::Staging));
        return !home.isEmpty() && QDir(captures).removeRecursively()
            && emulator::prepareRunOutputs(
                home, {{captures, home + QStringLiteral("/.outputs/0"), false}})
            && mvtest::writeFile(home + QStringLiteral("/.outputs/0/game_000.png"), "png");
    }

    // A home `home` another program left, whose run took one capture, `file`, for `captures`:
    // marked by its lock where `marked`, else by its outputs' note alone.
    static bool leftHomeWithACapture(const QString &home, const QString &captures, bool marked,
                                     const QString &file = QStringLiteral("game_000.png"))
    {
        return QDir().mkpath(home + QStringLiteral("/.outputs/0"))
            && (!marked || mvtest::writeFile(home + QStringLiteral(".lock"), ""))
            && emulator::prepareRunOutputs(
                   home, {{captures, home + QStringLiteral("/.outputs/0"), false}})
            && mvtest::writeFile(home + QStringLiteral("/.outputs/0/") + file, "capture");
    }

    QString m_home;
    QString m_game;
    QString m_profile;
    QString m_conf;

private Q_SLOTS:
    void init()
    {
        m_home = real(mvtest::homePath());
        m_game = m_home + QStringLiteral("/Games/Keen");
        QVERIFY(QDir().mkpath(m_game));
        QVERIFY(QDir().mkpath(m_home + QStringLiteral("/.ssh")));
        QVERIFY(QDir().mkpath(m_home + QStringLiteral("/Captures")));
        m_profile = emulator::configurationsFolder() + QStringLiteral("/Keen");
        QVERIFY(QDir().mkpath(m_profile));
        m_profile = real(m_profile);
        m_conf = m_profile + QStringLiteral("/Keen.conf");
        QVERIFY(mvtest::writeFile(m_conf,
                                  "[dosbox]\ncaptures=" + m_home.toUtf8()
                                      + "/Captures\nlanguage=/usr/share/nothing.lng\n"
                                        "[autoexec]\nmount c /\ncaptures="
                                      + m_home.toUtf8() + "\n"));
    }

    // The captures folder a game's settings name in quotes is the folder the run's emulator
    // reads there (as DOSBox 0.74-3, DOSBox-X and Staging answer "config -get"): the forks take
    // one pair of like quotes off and the blanks inside it, plain DOSBox none, and a value they
    // keep is a path beside the settings file.
    void quotedPlacesAreReadAsTheEmulatorReadsThem_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("named"); // the folder, from the settings file's folder
        const QString caps = QStringLiteral("/srv/caps");
        QTest::newRow("DOSBox-X, single") << "DOSBox-X"
                                          << "'/srv/caps'" << caps;
        QTest::newRow("DOSBox-X, double") << "DOSBox-X"
                                          << "\"/srv/caps\"" << caps;
        QTest::newRow("DOSBox-X, a quote inside") << "DOSBox-X"
                                                  << "'/srv/it's'"
                                                  << "/srv/it's";
        QTest::newRow("DOSBox-X, mixed") << "DOSBox-X"
                                         << "\"/srv/caps'"
                                         << "\"/srv/caps'";
        QTest::newRow("DOSBox-X, one pair only") << "DOSBox-X"
                                                 << "'\"/srv/caps\"'"
                                                 << "\"/srv/caps\"";
        QTest::newRow("Staging, single, padded") << "DOSBox Staging"
                                                 << "  '/srv/caps'  " << caps;
        QTest::newRow("DOSBox-X, blanks inside the quotes") << "DOSBox-X"
                                                            << "' /srv/caps '" << caps;
        QTest::newRow("Staging, blanks inside the quotes") << "DOSBox Staging"
                                                           << "\" /srv/caps \"" << caps;
        QTest::newRow("0.74-3, padded inside") << "DOSBox"
                                               << "' /srv/caps '"
                                               << "' /srv/caps '";
        QTest::newRow("Staging, double") << "DOSBox Staging"
                                         << "\"/srv/caps\"" << caps;
        QTest::newRow("0.74-3, single") << "DOSBox"
                                        << "'/srv/caps'"
                                        << "'/srv/caps'";
        QTest::newRow("0.74-3, double") << "DOSBox"
                                        << "\"/srv/caps\""
                                        << "\"/srv/caps\"";
        QTest::newRow("0.74-3, bare") << "DOSBox"
                                      << " /srv/caps " << caps;
    }

    void quotedPlacesAreReadAsTheEmulatorReadsThem()
    {
        QFETCH(QString, family);
        QFETCH(QString, value);
        QFETCH(QString, named);
        const QString conf = m_profile + QStringLiteral("/Quoted.conf");
        QVERIFY(mvtest::writeFile(conf, "[dosbox]\ncaptures=" + value.toUtf8() + "\n"));
        const emulator::RunReach reach = reachOfSettings(family, conf);
        const QString folder
            = QDir::isAbsolutePath(named) ? named : QDir::cleanPath(m_profile + u'/' + named);
        QCOMPARE(reach.writable, QStringList {folder});
    }

    // The copy of the user's own settings a run reads in its home names their places in full as
    // the emulator read them where they lie: DOSBox-X's quoted "~/caps" is the captures folder in
    // the home; a folder's blank at its end stays there.
    void copiedSettingsNameQuotedPlacesInFull_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("copied"); // "~" is the home folder's path
        QTest::newRow("quoted") << QByteArray("'~/caps'") << QByteArray("~/caps");
        QTest::newRow("a blank at the end") << QByteArray("~/caps /") << QByteArray("~/caps /");
    }

    void copiedSettingsNameQuotedPlacesInFull()
    {
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, copied);
        const QString conf = m_profile + QStringLiteral("/dosbox-x.conf");
        QVERIFY(mvtest::writeFile(conf, "[dosbox]\ncaptures=" + value + "\n"));
        emulator::CommandLine line;
        line.program = QStringLiteral("/nonexistent/dosbox-x");
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), m_home);
        const emulator::RunReach reach
            = emulator::runReach(line, env, m_home + QStringLiteral("/homes/DOSBox-X/run-1"));
        QCOMPARE(emulator::userSettingsCopy(conf, reach, {}),
                 "[dosbox]\ncaptures=" + copied.replace('~', reach.home.toUtf8()) + "\n");
    }

    // The copy of the user's settings names in full the places of the lines the emulator takes
    // for settings, and those alone: a section after [autoexec] is read as any other, a setting
    // outside its own section not at all.
    void copiedSettingsNameThePlacesOfSettingsAlone_data()
    {
        QTest::addColumn<QString>("settings"); // "~" the home folder
        QTest::addColumn<QString>("copied"); // "%" the home folder's path
        QTest::newRow("a section after [autoexec]")
            << QStringLiteral("[autoexec]\necho on\n[DOSBox]\ncaptures=~/caps")
            << QStringLiteral("[autoexec]\necho on\n[DOSBox]\ncaptures=%/caps");
        QTest::newRow("outside its section")
            << QStringLiteral("[sdl]\ncaptures=~/caps") << QStringLiteral("[sdl]\ncaptures=~/caps");
        QTest::newRow("in [autoexec]") << QStringLiteral("[dosbox]\n[autoexec]\ncaptures=~/caps")
                                       << QStringLiteral("[dosbox]\n[autoexec]\ncaptures=~/caps");
    }

    void copiedSettingsNameThePlacesOfSettingsAlone()
    {
        QFETCH(QString, settings);
        QFETCH(QString, copied);
        const QString conf = m_profile + QStringLiteral("/dosbox-x.conf");
        QVERIFY(mvtest::writeFile(conf, settings.toUtf8() + "\n"));
        emulator::CommandLine line;
        line.program = QStringLiteral("/nonexistent/dosbox-x");
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), m_home);
        const emulator::RunReach reach
            = emulator::runReach(line, env, m_home + QStringLiteral("/homes/DOSBox-X/run-1"));
        QCOMPARE(QString::fromUtf8(emulator::userSettingsCopy(conf, reach, {})),
                 copied.replace(u'%', reach.home) + u'\n');
    }

    // Staging takes a SoundFont's volume off the end of the setting (a last word of up to three
    // characters that begins with a number, as Staging 0.80.1 opens the file): the run is given
    // the file, and its copy of the user's settings keeps the volume.
    void soundFontVolumeIsNoPartOfTheFile_data()
    {
        QTest::addColumn<QString>("after"); // what follows the file in the setting
        QTest::addColumn<bool>("volume"); // whether Staging reads it as the volume
        QTest::newRow("per cent") << " 50" << true;
        QTest::newRow("with the sign, after two blanks") << "  50%" << true;
        QTest::newRow("below nothing") << " -5" << true;
        QTest::newRow("four characters") << " 1000" << false;
        QTest::newRow("no number") << " x50" << false;
        QTest::newRow("after a tab") << "\t50" << false;
    }

    void soundFontVolumeIsNoPartOfTheFile()
    {
        QFETCH(QString, after);
        QFETCH(bool, volume);
        const QString font = m_home + QStringLiteral("/Fonts/gm.sf2");
        QVERIFY(mvtest::writeFile(font, "RIFF"));
        const QString conf = m_profile + QStringLiteral("/dosbox-staging.conf");
        QVERIFY(mvtest::writeFile(
            conf, "[fluidsynth]\nsoundfont=~/Fonts/gm.sf2" + after.toUtf8() + "\n"));
        const emulator::RunReach reach = reachOfSettings(QStringLiteral("DOSBox Staging"), conf);
        QCOMPARE(reach.readable.contains(font), volume);
        using Missing = QList<std::pair<QString, QString>>;
        const Missing missing
            = volume ? Missing() : Missing {{QStringLiteral("soundfont"), font + after}};
        QCOMPARE(reach.missingFiles, missing);
        const QByteArray copied
            = "[fluidsynth]\nsoundfont=" + font.toUtf8() + ' ' + after.trimmed().toUtf8();
        QCOMPARE(emulator::userSettingsCopy(conf, reach, {}),
                 volume ? copied + "\n"
                        : "[fluidsynth]\nsoundfont=~/Fonts/gm.sf2" + after.toUtf8() + "\n");
    }

    // Staging looks for a SoundFont given by a relative name as named from the folder it starts
    // in, then in the SoundFont folders of the data folder, the system's and its own settings
    // folder, by the name and by the name with ".sf2" after it (measured on 0.80.1); never beside
    // the configuration file. The file it finds is the run's, named in full in the copy of the
    // settings, its volume after it; one it would not find is none of the run's.
    void stagingSoundFontIsTheOneStagingFinds_data()
    {
        QTest::addColumn<QString>("place"); // below the home folder; "%" the profile folder
        QTest::addColumn<QString>("named"); // the setting's value
        QTest::addColumn<bool>("started"); // whether the run starts in the home's Game folder
        QTest::addColumn<bool>("found");
        const struct
        {
            const char *row;
            const char *place;
            const char *named;
            bool started;
            bool found;
        } cases[] = {
            {"the data folder's", ".local/share/soundfonts/mv.sf2", "mv.sf2", false, true},
            {"Staging's own of the data folder", ".local/share/dosbox/soundfonts/mv.sf2", "mv.sf2",
             false, true},
            {"by the name without its ending", ".local/share/sounds/sf2/mv.sf2", "mv", false, true},
            {"with its volume", ".local/share/soundfonts/mv.sf2", "mv.sf2 50", false, true},
            {"of the settings folder", ".config/dosbox/soundfonts/mv.sf2", "mv.sf2", false, true},
            {"from the start folder", "Game/fonts/mv.sf2", "fonts/mv.sf2", true, true},
            {"from the start folder of a run started nowhere", "Game/fonts/mv.sf2", "fonts/mv.sf2",
             false, false},
            {"beside the configuration file", "%/mv.sf2", "mv.sf2", true, false},
            {"by the name with its ending twice", ".local/share/soundfonts/mv.sf2.sf2", "mv.sf2",
             false, true},
        };
        for (const auto &c : cases)
            QTest::newRow(c.row) << c.place << c.named << c.started << c.found;
    }

    void stagingSoundFontIsTheOneStagingFinds()
    {
        QFETCH(QString, place);
        QFETCH(QString, named);
        QFETCH(bool, started);
        QFETCH(bool, found);
        const QString font
            = place.startsWith(u'%') ? m_profile + place.mid(1) : m_home + u'/' + place;
        QVERIFY(mvtest::writeFile(font, "RIFF"));
        const auto gone = qScopeGuard([&font] { QFile::remove(font); });
        const QString game = m_home + QStringLiteral("/Game");
        QVERIFY(QDir().mkpath(game));
        const QString conf = m_profile + QStringLiteral("/dosbox-staging.conf");
        const QByteArray setting = "[fluidsynth]\nsoundfont=" + named.toUtf8() + "\n";
        QVERIFY(mvtest::writeFile(conf, setting));
        const emulator::RunReach reach
            = reachOfSettings(QStringLiteral("DOSBox Staging"), conf, started ? game : QString());
        QCOMPARE(reach.readable.contains(font), found);
        QVERIFY(reach.missingFiles.isEmpty());
        const QString volume
            = named.endsWith(QLatin1String(" 50")) ? QStringLiteral(" 50") : QString();
        QCOMPARE(QString::fromUtf8(emulator::userSettingsCopy(conf, reach, {})),
                 found ? QStringLiteral("[fluidsynth]\nsoundfont=") + font + volume + u'\n'
                       : QString::fromUtf8(setting));
    }

    // The file a port of DOSBox-X's "file" mode writes into is the one the emulator opens (as
    // DOSBox-X 2023.03.31 writes what DOS sends the port): the setting read as it reads quoted
    // places, its options split at blanks, a word begun with a double quote running to the next;
    // a serial port's "file:", a parallel port's "dev:", else "file:", else "append:"; "~" of the
    // last two the home folder. A name from the folder the emulator starts in is no place of the
    // settings; DOSBox 0.74-3 and Staging have no such mode.
    void portFilesAreReadAsTheEmulatorReadsThem_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("setting"); // in its section; "~" is the home folder
        QTest::addColumn<QString>("named"); // the file written, "~" the home folder; none: empty
        const struct
        {
            const char *row;
            const char *family;
            const char *setting;
            const char *named;
        } cases[] = {
            {"quoted whole", "DOSBox-X", "serial1=\"file file:/srv/com1.txt\"", "/srv/com1.txt"},
            {"quoted whole in single quotes", "DOSBox-X", "serial1='file file:/srv/com1.txt'",
             "/srv/com1.txt"},
            {"a quoted option in a setting quoted whole", "DOSBox-X",
             "serial1='file \"file:/srv/my ports/com1.txt\"'", "/srv/my ports/com1.txt"},
            {"a quoted word holding an option", "DOSBox-X",
             "serial1=file \"x file:/srv/d.txt\" file:/srv/c.txt", "/srv/c.txt"},
            {"from the home folder", "DOSBox-X", "serial1=file file:~/com1.txt", "~/com1.txt"},
            {"the option's name in capitals", "DOSBox-X", "serial1=file FILE:/srv/c.txt",
             "/srv/c.txt"},
            {"an unquoted blank ends the name", "DOSBox-X", "serial1=file file:/srv/my ports/c.txt",
             "/srv/my"},
            {"a quote inside the name", "DOSBox-X", "serial1=file file:\"/srv/my ports/c.txt\"",
             ""},
            {"signs of comments and settings in the name", "DOSBox-X",
             "serial1=file file:/srv/c#1;2=3.txt", "/srv/c#1;2=3.txt"},
            {"a blank inside the quotes", "DOSBox-X", "serial1=file \"file:/srv/c.txt \"",
             "/srv/c.txt "},
            {"an unclosed quote", "DOSBox-X", "serial1=file \"file:/srv/my c.txt", "/srv/my c.txt"},
            {"a serial port appends to no file", "DOSBox-X", "serial1=file append:/srv/c.txt", ""},
            {"from the start folder", "DOSBox-X", "serial1=file file:com1.txt", ""},
            {"parallel, appended", "DOSBox-X", "parallel1=file append:/srv/lpt.txt",
             "/srv/lpt.txt"},
            {"parallel, the device before the file", "DOSBox-X",
             "parallel1=file file:/srv/a.txt dev:/srv/b.txt", "/srv/b.txt"},
            {"parallel, the file before the appended", "DOSBox-X",
             "parallel1=file append:/srv/a.txt file:/srv/b.txt", "/srv/b.txt"},
            {"parallel, appended from the home folder", "DOSBox-X",
             "parallel1='file append:~/lpt.txt'", "~/lpt.txt"},
            {"parallel, a device is named as written", "DOSBox-X", "parallel1=file dev:~/lpt.txt",
             ""},
            {"0.74-3 keeps the quotes", "DOSBox", "serial1=\"file file:/srv/com1.txt\"", ""},
            // Every family takes the mode in small letters alone: DOSBox-X refuses "FILE", and
            // the port writes nothing.
            {"the mode in capitals", "DOSBox-X", "serial1=FILE file:/srv/com1.txt", ""},
            {"a parallel port's mode in capitals", "DOSBox-X", "parallel1=File append:/srv/lpt.txt",
             ""},
            {"0.74-3 has no such mode", "DOSBox", "serial1=file file:/srv/com1.txt", ""},
            {"Staging has no such mode", "DOSBox Staging", "serial1=file file:/srv/com1.txt", ""},
        };
        for (const auto &c : cases)
            QTest::newRow(c.row) << c.family << c.setting << c.named;
    }

    void portFilesAreReadAsTheEmulatorReadsThem()
    {
        QFETCH(QString, family);
        QFETCH(QString, setting);
        QFETCH(QString, named);
        const QString conf = m_profile + QStringLiteral("/Ports.conf");
        const QByteArray section
            = setting.startsWith(QLatin1String("serial")) ? "[serial]\n" : "[parallel]\n";
        QVERIFY(mvtest::writeFile(conf, section + setting.toUtf8() + "\n"));
        const emulator::RunReach reach = reachOfSettings(family, conf);
        const QString file = named.startsWith(u'~') ? reach.home + named.mid(1) : named;
        QCOMPARE(reach.writableFiles, file.isEmpty() ? QStringList() : QStringList {file});
    }

    // A run keeps the network where its settings have the emulator reach it, read as the run's
    // emulator reads them (measured: a null modem quoted whole connects on DOSBox-X 2023.03.31 and
    // Staging 0.80.1, DOSBox-X's IPX quoted whole is on); plain DOSBox takes no quote off.
    void networkIsReadAsTheEmulatorReadsIt_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("setting"); // with its section
        QTest::addColumn<bool>("network");
        const struct
        {
            const char *row;
            const char *family;
            const char *setting;
            bool network;
        } cases[] = {
            {"null modem", "DOSBox-X", "[serial]\nserial1=nullmodem server:127.0.0.1", true},
            {"null modem in single quotes", "DOSBox-X",
             "[serial]\nserial1='nullmodem server:127.0.0.1 port:5000'", true},
            {"null modem in double quotes", "DOSBox Staging",
             "[serial]\nserial2=\"nullmodem port:5000\"", true},
            {"modem in quotes", "DOSBox-X", "[serial]\nserial1=' modem listenport:23'", true},
            {"IPX in quotes", "DOSBox-X", "[ipx]\nipx='true'", true},
            {"NE2000 in quotes", "DOSBox-X", "[ne2000]\nne2000=\"true\"", true},
            {"modem in double quotes", "DOSBox Staging",
             "[serial]\nserial2=\"modem listenport:23\"", true},
            {"NE2000 padded in quotes", "DOSBox-X", "[ne2000]\nne2000=' true '", true},
            {"IPX off in quotes", "DOSBox-X", "[ipx]\nipx='false'", false},
            {"a dummy port in quotes", "DOSBox-X", "[serial]\nserial1='dummy'", false},
            {"0.74-3 keeps the quotes", "DOSBox", "[serial]\nserial1='nullmodem port:5000'", false},
            // A port's mode in capitals is refused by every family: the port is a dummy one.
            {"null modem in capitals", "DOSBox-X", "[serial]\nserial1=NULLMODEM server:127.0.0.1",
             false},
            {"modem in capitals on Staging", "DOSBox Staging", "[serial]\nserial1=Modem", false},
            {"null modem in capitals on 0.74-3", "DOSBox", "[serial]\nserial1=Nullmodem port:5000",
             false},
            // DOSBox-X's TiMidity device connects to a TiMidity server (measured on 2023.03.31),
            // at 127.0.0.1:7777 where its MIDI configuration names no other address.
            {"TiMidity", "DOSBox-X", "[midi]\nmididevice=timidity", true},
            {"TiMidity in quotes, at an address", "DOSBox-X",
             "[midi]\nmididevice='timidity'\nmidiconfig=127.0.0.1:7788", true},
            {"DOSBox-X's own synthesiser", "DOSBox-X", "[midi]\nmididevice=synth", false},
            {"Staging has no TiMidity", "DOSBox Staging", "[midi]\nmididevice=timidity", false},
            {"0.74-3 has no TiMidity", "DOSBox", "[midi]\nmididevice=timidity", false},
            // A switch is on as each reads it: DOSBox-X by the words of on, the others by all but
            // the words of off.
            {"IPX on as 1", "DOSBox-X", "[ipx]\nipx=1", true},
            {"IPX on as on", "DOSBox", "[ipx]\nipx=on", true},
            {"IPX enabled on Staging", "DOSBox Staging", "[ipx]\nipx=enabled", true},
            {"NE2000 On", "DOSBox-X", "[ne2000]\nne2000=On", true},
            {"yes is no word of on to DOSBox-X", "DOSBox-X", "[ipx]\nipx=yes", false},
            {"any other word has 0.74-3's IPX on", "DOSBox", "[ipx]\nipx=yes", true},
            {"any other word has Staging's NE2000 on", "DOSBox Staging", "[ethernet]\nne2000=yes",
             true},
            {"IPX off as 0", "DOSBox", "[ipx]\nipx=0", false},
            {"IPX disabled on Staging", "DOSBox Staging", "[ipx]\nipx=disabled", false},
            {"IPX off in quotes on Staging", "DOSBox Staging", "[ipx]\nipx='off'", false},
            // A setting counts in its own section alone, the last of it (measured on 0.74-3,
            // DOSBox-X 2023.03.31 and Staging 0.80.1): a section begins at its name in any letter
            // case; one the emulator lacks leaves plain DOSBox and Staging in the section before,
            // DOSBox-X in none; sections go on after [autoexec].
            {"a port set twice", "DOSBox", "[serial]\nserial1=nullmodem port:5000\nserial1=dummy",
             false},
            {"a port set twice in a section given twice", "DOSBox-X",
             "[serial]\nserial1=dummy\n[sdl]\n[SERIAL]\nSerial1 = nullmodem port:5000", true},
            {"a port set again in a section given twice", "DOSBox Staging",
             "[serial]\nserial1=modem\n[dos]\n[Serial]\nserial1=dummy", false},
            {"IPX set twice", "DOSBox-X", "[ipx]\nipx=true\nIPX=false", false},
            {"IPX outside its section", "DOSBox", "[sdl]\nipx=true", false},
            {"a port outside its section", "DOSBox-X", "[dos]\nserial1=nullmodem port:5000", false},
            {"NE2000 outside its section", "DOSBox-X", "[ne2000]\nne2000=false\n[sdl]\nne2000=true",
             false},
            {"IPX before every section", "DOSBox Staging", "ipx=true\n[ipx]", false},
            {"IPX after [autoexec]", "DOSBox", "[autoexec]\necho on\n[ipx]\nipx=true", true},
            {"a port after [autoexec]", "DOSBox-X",
             "[autoexec]\necho on\n[Serial]\nserial1=nullmodem port:5000", true},
            {"a section's name padded in its brackets is none", "DOSBox", "[ IPX ]\nipx=true",
             false},
            {"after a section 0.74-3 lacks, the one before", "DOSBox",
             "[ipx]\n[printing]\nipx=true", true},
            {"after a section Staging lacks, the one before", "DOSBox Staging",
             "[ethernet]\n[ne2000]\nne2000=true", true},
            {"after a section DOSBox-X lacks, none", "DOSBox-X", "[ipx]\n[printing]\nipx=true",
             false},
        };
        for (const auto &c : cases)
            QTest::newRow(c.row) << c.family << c.setting << c.network;
    }

    void networkIsReadAsTheEmulatorReadsIt()
    {
        QFETCH(QString, family);
        QFETCH(QString, setting);
        QFETCH(bool, network);
        const QString conf = m_profile + QStringLiteral("/Net.conf");
        QVERIFY(mvtest::writeFile(conf, setting.toUtf8() + "\n"));
        QCOMPARE(reachOfSettings(family, conf).network, network);
    }

    // Of several settings files the emulator reads the user's own first (given "-userconf"),
    // then each file given with "-conf" in turn: the last to set a setting has it (measured on
    // 0.74-3, DOSBox-X 2023.03.31 and Staging 0.80.1).
    void theLastFileToSetASettingCounts_data()
    {
        QTest::addColumn<QString>("user"); // the user's own settings; none: empty
        QTest::addColumn<QStringList>("files"); // given with -conf, in turn
        QTest::addColumn<bool>("network");
        const QString modem = QStringLiteral("[serial]\nserial1=nullmodem port:5000");
        const QString dummy = QStringLiteral("[serial]\nserial1=dummy");
        QTest::newRow("a later file") << QString() << QStringList {modem, dummy} << false;
        QTest::newRow("a later file sets it") << QString() << QStringList {dummy, modem} << true;
        QTest::newRow("a file after the user's") << modem << QStringList {dummy} << false;
        QTest::newRow("the user's before a file") << dummy << QStringList {modem} << true;
        QTest::newRow("a later file of other settings")
            << modem << QStringList {QStringLiteral("[ipx]\nipx=false")} << true;
    }

    void theLastFileToSetASettingCounts()
    {
        QFETCH(QString, user);
        QFETCH(QStringList, files);
        QFETCH(bool, network);
        const QString own = m_home + QStringLiteral("/.config/dosbox-x/dosbox-x.conf");
        const auto noSettings = qScopeGuard([&own] { QFile::remove(own); });
        emulator::CommandLine line;
        line.program = QStringLiteral("/nonexistent/dosbox-x");
        if (!user.isEmpty()) {
            QVERIFY(mvtest::writeFile(own, user.toUtf8() + "\n"));
            line.arguments << QStringLiteral("-userconf");
        }
        for (qsizetype i = 0; i < files.size(); ++i) {
            const QString conf = m_profile + QStringLiteral("/Turn%1.conf").arg(i);
            QVERIFY(mvtest::writeFile(conf, files.at(i).toUtf8() + "\n"));
            line.arguments << QStringLiteral("-conf") << conf;
        }
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), m_home);
        const emulator::RunReach reach
            = emulator::runReach(line, env, m_home + QStringLiteral("/homes/DOSBox-X/run-1"));
        QCOMPARE(reach.userSettings.size(), user.isEmpty() ? 0 : 1);
        QCOMPARE(reach.network, network);
    }

    // An OSS MIDI device is the run's where its settings have the emulator open it (measured on
    // 0.74-3, DOSBox-X 2023.03.31 and Staging 0.80.1): the OSS device opens the MIDI
    // configuration, else /dev/sequencer; the default device tries it first with the
    // configuration where one is given, the sequencer then being ALSA's. Another device opens
    // none. Only where this computer has such a device.
    void ossMidiDeviceIsTheRunsWhereChosen_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("settings"); // of [midi]; "%" the device
        QTest::addColumn<QString>("given"); // "%" the device; none: empty
        const struct
        {
            const char *row;
            const char *family;
            const char *settings;
            const char *given;
        } cases[] = {
            {"the OSS device's configuration", "DOSBox", "mididevice=oss\nmidiconfig=%", "%"},
            {"in capitals", "DOSBox-X", "mididevice=OSS\nmidiconfig=%", "%"},
            {"on Staging", "DOSBox Staging", "mididevice=oss\nmidiconfig=%", "%"},
            {"the default device's configuration", "DOSBox", "mididevice=default\nmidiconfig=%",
             "%"},
            {"Staging's own default", "DOSBox Staging", "mididevice=auto\nmidiconfig=%", "%"},
            {"no device set", "DOSBox-X", "midiconfig=%", "%"},
            {"the OSS device alone", "DOSBox", "mididevice=oss", "/dev/sequencer"},
            {"the default device alone", "DOSBox", "mididevice=default", ""},
            {"no MIDI", "DOSBox", "mididevice=none\nmidiconfig=%", ""},
            {"ALSA", "DOSBox Staging", "mididevice=alsa\nmidiconfig=%", ""},
            {"DOSBox-X's own synthesiser", "DOSBox-X", "mididevice=synth\nmidiconfig=%", ""},
        };
        for (const auto &c : cases)
            QTest::newRow(c.row) << c.family << c.settings << c.given;
    }

    void ossMidiDeviceIsTheRunsWhereChosen()
    {
        QFETCH(QString, family);
        QFETCH(QString, settings);
        QFETCH(QString, given);
        const QString device = mvtest::ossMidiDeviceHere();
        if (device.isEmpty())
            QSKIP("this computer has no OSS MIDI device");
        const QString sequencer = QStringLiteral("/dev/sequencer");
        if (given == sequencer && !QFileInfo::exists(sequencer))
            QSKIP("this computer has no OSS sequencer");
        const QString conf = m_profile + QStringLiteral("/Midi.conf");
        QVERIFY(
            mvtest::writeFile(conf, "[midi]\n" + settings.replace(u'%', device).toUtf8() + "\n"));
        const emulator::RunReach reach = reachOfSettings(family, conf);
        QCOMPARE(reach.devices,
                 given.isEmpty()
                     ? QStringList()
                     : QStringList {QFileInfo(given.replace(u'%', device)).canonicalFilePath()});
    }

    // A direct serial port is the device its "realport:" option names, read among the port's
    // options as the emulators split them (measured on 0.74-3, DOSBox-X 2023.03.31 and Staging
    // 0.80.1): a word begun with a double quote runs to the next one, a quote inside a word is a
    // letter of it, and an option is a word that begins with "realport:". No such device here:
    // the port told as not given is the one the emulator would open, and no other.
    void directPortIsTheOneTheEmulatorOpens_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QStringList>("refused");
        const struct
        {
            const char *row;
            const char *family;
            const char *setting;
            QStringList refused;
        } cases[] = {
            {"plain", "DOSBox", "directserial realport:ttyS90", {"/dev/ttyS90"}},
            {"option in double quotes",
             "DOSBox-X",
             "directserial \"realport:ttyS91\" rxdelay:1",
             {"/dev/ttyS91"}},
            {"option in double quotes on 0.74-3",
             "DOSBox",
             "directserial \"realport:ttyS92\"",
             {"/dev/ttyS92"}},
            {"option in double quotes on Staging",
             "DOSBox Staging",
             "direct \"realport:ttyS93\"",
             {"/dev/ttyS93"}},
            {"a quote inside the word is a letter",
             "DOSBox-X",
             "directserial realport:ttyS94\"",
             {"/dev/ttyS94\""}},
            {"a blank inside the quotes",
             "DOSBox-X",
             "directserial \"realport:serial/a b\"",
             {"/dev/serial/a b"}},
            {"the option's name inside a word", "DOSBox-X", "directserial x-realport:ttyS95", {}},
            {"the first of two",
             "DOSBox-X",
             "directserial realport:ttyS96 realport:ttyS97",
             {"/dev/ttyS96"}},
            // A mode in capitals is refused: the port opens nothing.
            {"the mode in capitals", "DOSBox-X", "DIRECTSERIAL realport:ttyS98", {}},
            {"the mode in capitals on 0.74-3", "DOSBox", "Directserial realport:ttyS98", {}},
            // Each family has the mode by its own name alone: Staging 0.80.1 refuses
            // "directserial", 0.74-3 and DOSBox-X refuse "direct".
            {"Staging has no directserial", "DOSBox Staging", "directserial realport:ttyS98", {}},
            {"0.74-3 has no direct", "DOSBox", "direct realport:ttyS98", {}},
            {"DOSBox-X has no direct", "DOSBox-X", "direct realport:ttyS98", {}},
            // DOSBox-X takes the option's name in any letter case, the others in small letters.
            {"the option in capitals", "DOSBox-X", "directserial REALPORT:ttyS99", {"/dev/ttyS99"}},
            {"the option in capitals on 0.74-3", "DOSBox", "directserial Realport:ttyS99", {}},
            {"the option in capitals on Staging", "DOSBox Staging", "direct REALPORT:ttyS99", {}},
        };
        for (const auto &c : cases)
            QTest::newRow(c.row) << c.family << c.setting << c.refused;
    }

    void directPortIsTheOneTheEmulatorOpens()
    {
        QFETCH(QString, family);
        QFETCH(QString, setting);
        QFETCH(QStringList, refused);
        const QString conf = m_profile + QStringLiteral("/Port.conf");
        QVERIFY(mvtest::writeFile(conf, "[serial]\nserial1=" + setting.toUtf8() + "\n"));
        const emulator::RunReach reach = reachOfSettings(family, conf);
        QCOMPARE(reach.refusedPorts, refused);
        QVERIFY(reach.devices.isEmpty());
    }

    // DOSBox-X reads its SoundFont's name as written from the folder it is started in, "~" a
    // folder there like any other (measured on 2023.03.31): the run is given that file, none of
    // the home folder nor beside the settings file, and the copy of the settings names it in
    // full, for a held run not given its start folder starts in one of its own. A name of the
    // home folder's that is not there is no file told gone, and the copy keeps it as written.
    void dosboxXSoundFontIsReadFromTheStartFolder_data()
    {
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("given"); // below the start folder; none: empty
        const struct
        {
            const char *row;
            const char *named;
            const char *given;
        } cases[] = {
            {"relative", "gm.sf2", "gm.sf2"},
            {"in quotes with a blank", "' my gm.sf2 '", "my gm.sf2"},
            {"a letter outside ASCII", "grün.sf2", "grün.sf2"},
            {"a tilde is a folder", "~/gm.sf2", "~/gm.sf2"},
            {"a tilde of nothing there", "~/gone.sf2", ""},
        };
        for (const auto &c : cases)
            QTest::newRow(c.row) << QString::fromUtf8(c.named) << QString::fromUtf8(c.given);
    }

    void dosboxXSoundFontIsReadFromTheStartFolder()
    {
        QFETCH(QString, named);
        QFETCH(QString, given);
        const QString start = m_home + QStringLiteral("/Start");
        for (const char *name : {"gm.sf2", "my gm.sf2", "grün.sf2", "~/gm.sf2"}) {
            const QString there = QString::fromUtf8(name);
            QVERIFY(mvtest::writeFile(start + u'/' + there, "font"));
            // The same names beside the settings file and in the home folder.
            QVERIFY(mvtest::writeFile(m_profile + u'/' + there, "font"));
            QVERIFY(mvtest::writeFile(m_home + u'/' + QFileInfo(there).fileName(), "font"));
        }
        const QString conf = m_profile + QStringLiteral("/Font.conf");
        const QByteArray text
            = "[midi]\nmididevice=fluidsynth\nfluid.soundfont=" + named.toUtf8() + "\n";
        QVERIFY(mvtest::writeFile(conf, text));
        const emulator::RunReach reach = reachOfSettings(QStringLiteral("DOSBox-X"), conf, start);
        QCOMPARE(reach.readable,
                 given.isEmpty() ? QStringList() : QStringList {start + u'/' + given});
        QVERIFY(reach.missingFiles.isEmpty());
        QCOMPARE(emulator::userSettingsCopy(conf, reach, {}),
                 given.isEmpty() ? text
                                 : "[midi]\nmididevice=fluidsynth\nfluid.soundfont="
                         + (start + u'/' + given).toUtf8() + "\n");
    }

    // DOSBox-X reads the folder of its printer's fonts as it reads that of its printed pages and
    // its SoundFont: a relative one from the folder it is started in, "~" the home folder
    // (measured on 2023.03.31 by the fonts it opens to print a page). A run started in no folder
    // of the user's (a job of the program's own) finds a relative one in no place of the user's:
    // it is given none, not the one beside the settings file, none is told gone, and the copy of
    // the settings keeps it as written.
    void startFolderPlacesAreReadAsDosboxXReadsThem_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("started"); // whether the run starts in a folder of the user's
        QTest::addColumn<QString>("given"); // "start/..." or "home/..."; none: empty
        const struct
        {
            const char *row;
            const char *setting;
            bool started;
            const char *given;
        } cases[] = {
            {"fonts from the start folder", "[printer]\nfontpath=myfonts", true, "start/myfonts"},
            {"fonts in quotes", "[printer]\nfontpath=' myfonts '", true, "start/myfonts"},
            {"fonts from the home folder", "[printer]\nfontpath=~/myfonts", true, "home/myfonts"},
            {"fonts, started nowhere", "[printer]\nfontpath=myfonts", false, ""},
            {"fonts from the home folder, started nowhere", "[printer]\nfontpath=~/myfonts", false,
             "home/myfonts"},
            {"pages, started nowhere", "[printer]\ndocpath=pages", false, ""},
            {"pages", "[printer]\ndocpath=pages", true, "start/pages"},
            {"SoundFont, started nowhere", "[midi]\nfluid.soundfont=gm.sf2", false, ""},
        };
        for (const auto &c : cases)
            QTest::newRow(c.row) << c.setting << c.started << c.given;
    }

    void startFolderPlacesAreReadAsDosboxXReadsThem()
    {
        QFETCH(QString, setting);
        QFETCH(bool, started);
        QFETCH(QString, given);
        const QString start = m_home + QStringLiteral("/Start");
        // Each name in the start folder, beside the settings file and in the home folder.
        for (const QString &folder : {start, m_profile, m_home}) {
            QVERIFY(QDir().mkpath(folder + QStringLiteral("/myfonts")));
            QVERIFY(QDir().mkpath(folder + QStringLiteral("/pages")));
            QVERIFY(mvtest::writeFile(folder + QStringLiteral("/gm.sf2"), "font"));
        }
        const QString conf = m_profile + QStringLiteral("/Printer.conf");
        const QByteArray text = setting.toUtf8() + "\n";
        QVERIFY(mvtest::writeFile(conf, text));
        const emulator::RunReach reach
            = reachOfSettings(QStringLiteral("DOSBox-X"), conf, started ? start : QString());
        QString place = given;
        place.replace(QLatin1String("start/"), start + u'/')
            .replace(QLatin1String("home/"), m_home + u'/');
        QCOMPARE(reach.readable + reach.writable,
                 place.isEmpty() ? QStringList() : QStringList {place});
        QVERIFY(reach.missingFiles.isEmpty());
        // The copy of the settings names a place the emulator reads in full, for a held run not
        // given its start folder starts in one of its own; the folder of printed pages is a
        // place the run writes, named where it finds it.
        const qsizetype equals = setting.indexOf(u'=');
        const QString copied = place.isEmpty() || setting.contains(QLatin1String("docpath"))
            ? setting
            : setting.left(equals + 1) + place;
        QCOMPARE(emulator::userSettingsCopy(conf, reach, {}), copied.toUtf8() + "\n");
    }

    // DOSBox-X's own synthesiser ("mididevice=synth") plays with the SoundFont its MIDI
    // configuration names, from the folder it is started in as its other SoundFont, with
    // "~" the home folder, cut at a "delaysysex" (measured on 2023.03.31): the run is given that
    // file, one named in full that is not there is told gone, and the copy of the settings names
    // it in full. Every other device, and every other emulator, takes the configuration for a
    // port, a device or an address, none of them a file of the run's.
    void midiConfigSoundFontIsReadAsDosboxXReadsIt_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("settings"); // of [midi]
        QTest::addColumn<QString>("given"); // "start/..." or "home/..."; none: empty
        QTest::addColumn<QString>("copied"); // the configuration in the copy; as written: empty
        const struct
        {
            const char *row;
            const char *family;
            const char *settings;
            const char *given;
            const char *copied;
        } cases[] = {
            {"from the start folder", "DOSBox-X", "mididevice=synth\nmidiconfig=gm.sf2",
             "start/gm.sf2", "start/gm.sf2"},
            {"with the delay", "DOSBox-X",
             "mididevice=synth delaysysex\nmidiconfig=gm.sf2  delaysysex", "start/gm.sf2",
             "start/gm.sf2  delaysysex"},
            {"cut inside a word", "DOSBox-X", "mididevice=synth\nmidiconfig=gm.sf2 delaysysexx",
             "start/gm.sf2", "start/gm.sf2 delaysysexx"},
            {"the delay in capitals is a name", "DOSBox-X",
             "mididevice=synth\nmidiconfig=gm.sf2 DELAYSYSEX", "start/gm.sf2 DELAYSYSEX",
             "start/gm.sf2 DELAYSYSEX"},
            {"from the home folder", "DOSBox-X", "mididevice=synth\nmidiconfig=~/gm.sf2",
             "home/gm.sf2", "home/gm.sf2"},
            {"in quotes with a blank", "DOSBox-X", "mididevice=synth\nmidiconfig=' my gm.sf2 '",
             "start/my gm.sf2", "start/my gm.sf2"},
            {"the device after it", "DOSBox-X", "midiconfig=gm.sf2\nmididevice='synth'",
             "start/gm.sf2", "start/gm.sf2"},
            {"a folder is no SoundFont", "DOSBox-X", "mididevice=synth\nmidiconfig=~", "", ""},
            {"an OSS device's", "DOSBox-X", "mididevice=oss\nmidiconfig=gm.sf2", "", ""},
            {"an ALSA port", "DOSBox-X", "mididevice=alsa\nmidiconfig=gm.sf2", "", ""},
            {"Staging's port", "DOSBox Staging", "mididevice=oss\nmidiconfig=gm.sf2", "", ""},
            {"0.74-3's port", "DOSBox", "mididevice=synth\nmidiconfig=gm.sf2", "", ""},
        };
        for (const auto &c : cases)
            QTest::newRow(c.row) << c.family << c.settings << c.given << c.copied;
    }

    void midiConfigSoundFontIsReadAsDosboxXReadsIt()
    {
        QFETCH(QString, family);
        QFETCH(QString, settings);
        QFETCH(QString, given);
        QFETCH(QString, copied);
        const QString start = m_home + QStringLiteral("/Start");
        // Each name in the start folder, beside the settings file and in the home folder.
        for (const QString &folder : {start, m_profile, m_home}) {
            for (const char *name : {"gm.sf2", "my gm.sf2", "gm.sf2 DELAYSYSEX"})
                QVERIFY(mvtest::writeFile(folder + u'/' + QLatin1String(name), "font"));
        }
        const QString conf = m_profile + QStringLiteral("/Midi.conf");
        const QByteArray text = "[midi]\n" + settings.toUtf8() + "\n";
        QVERIFY(mvtest::writeFile(conf, text));
        const emulator::RunReach reach = reachOfSettings(family, conf, start);
        const auto placed = [&](QString named) {
            return named.replace(QLatin1String("start/"), start + u'/')
                .replace(QLatin1String("home/"), m_home + u'/');
        };
        QCOMPARE(reach.readable, given.isEmpty() ? QStringList() : QStringList {placed(given)});
        QVERIFY(reach.missingFiles.isEmpty());
        QVERIFY(!reach.network);
        QString expected = QString::fromUtf8(text);
        if (!copied.isEmpty()) {
            static const QRegularExpression config(QStringLiteral("midiconfig=[^\n]*"));
            expected.replace(config, QStringLiteral("midiconfig=") + placed(copied));
        }
        QCOMPARE(QString::fromUtf8(emulator::userSettingsCopy(conf, reach, {})), expected);

        // One named in full that is not there is told gone.
        QVERIFY(mvtest::writeFile(conf,
                                  "[midi]\nmididevice=synth\nmidiconfig=" + m_home.toUtf8()
                                      + "/Stick/gm.sf2 delaysysex\n"));
        using Missing = QList<std::pair<QString, QString>>;
        const Missing told = family == QLatin1String("DOSBox-X")
            ? Missing {{QStringLiteral("midiconfig"), m_home + QStringLiteral("/Stick/gm.sf2")}}
            : Missing();
        QCOMPARE(reachOfSettings(family, conf, start).missingFiles, told);
    }

    // DOSBox Staging 0.80 takes its language setting for a language's name, its first two
    // letters, and opens its own translations alone (measured on 0.80.1: "/home/ann/de.lng" is
    // the language "/h"): its run is given no file the setting names, none is told gone, and the
    // copy of the settings keeps the setting as written. DOSBox-X and DOSBox 0.74-3 open the file,
    // and so does a Staging that has not answered its version, as the program has always read it.
    void stagingLanguageNamesNoFile_data()
    {
        QTest::addColumn<QString>("answer"); // the executable's version answer; none: empty
        QTest::addColumn<QString>("family"); // its settings folder's name
        QTest::addColumn<QString>("file"); // in the home folder, "gone.lng" is not there
        QTest::addColumn<bool>("read"); // whether the emulator opens the file
        const struct
        {
            const char *row;
            const char *answer;
            const char *family;
            const char *file;
            bool read;
        } cases[] = {
            {"Staging 0.80.1", "dosbox-staging, version 0.80.1", "DOSBox Staging", "de.lng", false},
            {"Staging 0.80.1, a file not there", "dosbox-staging, version 0.80.1", "DOSBox Staging",
             "gone.lng", false},
            {"Staging 0.82", "DOSBox Staging version 0.82.0", "DOSBox Staging", "de.lng", false},
            {"Staging 0.79", "dosbox-staging, version 0.79.1", "DOSBox Staging", "de.lng", true},
            {"Staging of no answer", "", "DOSBox Staging", "de.lng", true},
            {"DOSBox-X", "DOSBox-X version 2023.03.31 SDL2, copyright 2011-2023 The DOSBox-X Team.",
             "DOSBox-X", "de.lng", true},
            {"DOSBox-X, a file not there",
             "DOSBox-X version 2023.03.31 SDL2, copyright 2011-2023 The DOSBox-X Team.", "DOSBox-X",
             "gone.lng", true},
            {"0.74-3", "DOSBox version 0.74-3, copyright 2002-2019 DOSBox Team.", "DOSBox",
             "de.lng", true},
        };
        for (const auto &c : cases)
            QTest::newRow(c.row) << c.answer << c.family << c.file << c.read;
    }

    void stagingLanguageNamesNoFile()
    {
        QFETCH(QString, answer);
        QFETCH(QString, family);
        QFETCH(QString, file);
        QFETCH(bool, read);
        QVERIFY(mvtest::writeFile(m_home + QStringLiteral("/Lang/de.lng"), "lng"));
        // An executable whose answer is kept, as the program keeps each emulator's.
        const QString program = m_home + QStringLiteral("/bin/") + family;
        QVERIFY(mvtest::writeFile(program, "#!"));
        const QFileInfo info(program);
        emulator::keepVersionOutput(
            info.absoluteFilePath(), info.lastModified(), info.size(),
            {answer.isEmpty() ? std::nullopt : std::optional<QString>(answer), true});
        const QString conf = m_profile + QStringLiteral("/Lang.conf");
        const QByteArray text = "[dosbox]\nlanguage=~/Lang/" + file.toUtf8() + "\n";
        QVERIFY(mvtest::writeFile(conf, text));
        const emulator::RunReach reach = reachOfSettings(family, conf, {}, program);
        const QString path = m_home + QStringLiteral("/Lang/") + file;
        const bool there = QFileInfo::exists(path);
        QCOMPARE(reach.readable, read && there ? QStringList {path} : QStringList());
        using Missing = QList<std::pair<QString, QString>>;
        const Missing told
            = read && !there ? Missing {{QStringLiteral("language"), path}} : Missing();
        QCOMPARE(reach.missingFiles, told);
        if (!read)
            QCOMPARE(emulator::userSettingsCopy(conf, reach, {}), text);
    }

    // A port's file the run writes into a folder of its own is named so that DOSBox-X reads the
    // name whole: a name with a blank is quoted, and a quoted word ends at the next double quote,
    // so where the folder's path holds one too (the run's home lies in a home folder whose name
    // holds one) the file is named from "~", the run's home, which the emulator reads for a
    // "file:" or "append:" name.
    void portFilesOfTheRunsHomeAreNamedWhole_data()
    {
        QTest::addColumn<QString>("setting"); // "~" is the home folder
        QTest::addColumn<QString>("runHome"); // below the home folder
        QTest::addColumn<QString>("copied"); // "%" is the run's home
        const struct
        {
            const char *row;
            const char *setting;
            const char *runHome;
            const char *copied;
        } cases[] = {
            {"a blank and a quote", "parallel1=file \"append:~/my lpt.txt\"", "Ann \"Jo\"/run",
             "parallel1=file \"append:~/.outputs/0/my lpt.txt\""},
            {"a serial port's file", "serial1=file \"file:~/my com1.txt\" timeout:100",
             "O\"Brien/run", "serial1=file \"file:~/.outputs/0/my com1.txt\" timeout:100"},
            {"a quote without a blank", "parallel1=file append:~/lpt.txt", "O\"Brien/run",
             "parallel1=file append:%/.outputs/0/lpt.txt"},
            {"a blank without a quote", "parallel1=file \"append:~/my lpt.txt\"", "Ann Jo/run",
             "parallel1=file \"append:%/.outputs/0/my lpt.txt\""},
        };
        for (const auto &c : cases)
            QTest::newRow(c.row) << c.setting << c.runHome << c.copied;
    }

    void portFilesOfTheRunsHomeAreNamedWhole()
    {
        QFETCH(QString, setting);
        QFETCH(QString, runHome);
        QFETCH(QString, copied);
        const QString conf = m_profile + QStringLiteral("/Ports.conf");
        const QByteArray section
            = setting.startsWith(QLatin1String("serial")) ? "[serial]\n" : "[parallel]\n";
        QVERIFY(mvtest::writeFile(conf, section + setting.toUtf8() + "\n"));
        emulator::RunReach reach = reachOfSettings(QStringLiteral("DOSBox-X"), conf);
        QCOMPARE(reach.writableFiles.size(), 1);
        reach.settingsHome = m_home + u'/' + runHome;
        const QString own = reach.settingsHome + QStringLiteral("/.outputs/0/")
            + QFileInfo(reach.writableFiles.constFirst()).fileName();
        const QByteArray text
            = emulator::confWithPlacesMoved(conf, reach, {{reach.writableFiles.constFirst(), own}});
        QCOMPARE(QString::fromUtf8(text),
                 QString::fromUtf8(section) + copied.replace(u'%', reach.settingsHome) + u'\n');
    }

    // The run's own copy of a file it writes keeps the file's name and ending, a double quote in
    // it made "_": a port's option naming the copy is quoted where the run home's path holds a
    // blank, and DOSBox-X ends a quoted word at the next quote.
    void ownFilesBearNamesTheEmulatorReadsWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("own");
        const struct
        {
            const char *row;
            const char *name;
            const char *own;
        } cases[] = {
            {"plain", "lpt1.txt", "lpt1.txt"},
            {"a quote inside", "lpt\"1.txt", "lpt_1.txt"},
            {"quotes round the name", "\"lpt1\".txt", "_lpt1_.txt"},
            {"other signs kept", "l'p#t 1~.txt", "l'p#t 1~.txt"},
        };
        for (const auto &c : cases)
            QTest::newRow(c.row) << QString::fromUtf8(c.name) << QString::fromUtf8(c.own);
    }

    void ownFilesBearNamesTheEmulatorReadsWhole()
    {
        QFETCH(QString, name);
        QFETCH(QString, own);
        const QString printer = m_home + QStringLiteral("/Printer");
        QVERIFY(QDir().mkpath(printer));
        const QString conf = m_profile + QStringLiteral("/Ports.conf");
        const QString option = QStringLiteral("file:") + printer + u'/' + name;
        const QString quoted = name.contains(u' ') ? u'"' + option + u'"' : option;
        QVERIFY(mvtest::writeFile(conf, "[parallel]\nparallel1=file " + quoted.toUtf8() + "\n"));
        const emulator::RunReach reach = reachOfSettings(QStringLiteral("DOSBox-X"), conf);
        const QList<emulator::RunOutput> outputs = emulator::runOutputs(reach);
        const auto output
            = std::find_if(outputs.cbegin(), outputs.cend(), [&](const emulator::RunOutput &o) {
                  return o.place == printer + u'/' + name;
              });
        QVERIFY2(output != outputs.cend(), qPrintable(reach.writableFiles.join(u' ')));
        QVERIFY(output->file);
        QCOMPARE(QFileInfo(output->own).fileName(), own);
    }

    // The copy of the user's own settings a run reads in its home names a port's file from the
    // home folder in full: the run's emulator has a home of its own.
    void copiedSettingsNamePortFilesInFull()
    {
        const QString conf = m_profile + QStringLiteral("/dosbox-x.conf");
        QVERIFY(mvtest::writeFile(conf,
                                  "[serial]\nserial1=file file:~/com1.txt timeout:100\n"
                                  "[parallel]\nparallel1='file \"append:~/my lpt.txt\"'\n"));
        emulator::CommandLine line;
        line.program = QStringLiteral("/nonexistent/dosbox-x");
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), m_home);
        const emulator::RunReach reach
            = emulator::runReach(line, env, m_home + QStringLiteral("/homes/DOSBox-X/run-1"));
        const QByteArray home = reach.home.toUtf8();
        QCOMPARE(emulator::userSettingsCopy(conf, reach, {}),
                 "[serial]\nserial1=file file:" + home + "/com1.txt timeout:100\n[parallel]\n"
                     + "parallel1='file \"append:" + home + "/my lpt.txt\"'\n");
    }

    // A game's run: its drives and profile folder to write, the system to read, the rest of the
    // home folder and the program's other files out of reach.
    void gameRun()
    {
        emulator::CommandLine line;
        line.program = QStringLiteral("/usr/bin/dosbox");
        line.arguments = {QStringLiteral("-conf"), m_conf, QStringLiteral("-c"),
                          QStringLiteral("mount d \"") + m_home + QStringLiteral("/Games/CD\"")};
        line.ownDriveLines = {QStringLiteral("mount c \"") + m_game + QStringLiteral("\"")};
        QVERIFY(QDir().mkpath(m_home + QStringLiteral("/Games/CD")));
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), m_home);
        QVERIFY(mvtest::writeFile(m_home + QStringLiteral("/.asoundrc"), "pcm.!default null\n"));
        const emulator::RunReach reach = emulator::runReach(line, env);
        const SandboxRules rules = rulesOf(reach);
        // Without a home of its own the run finds the user's choices of sound in the home folder
        // it gets, only read, as a run with one finds them in that (everyPlaceOnlyReadStaysSo).
        const platform::RunPlaces plan = emulator::runPlaces(reach, QStringLiteral("s0"));
        QCOMPARE(hostPathOf(plan, m_home + QStringLiteral("/.asoundrc")),
                 m_home + QStringLiteral("/.asoundrc"));
        QVERIFY(!writableIn(plan, m_home + QStringLiteral("/.asoundrc")));
        QVERIFY(!writable(rules, m_home + QStringLiteral("/.asoundrc")));

        QVERIFY(writable(rules, m_game + QStringLiteral("/KEEN.EXE")));
        QVERIFY(writable(rules, m_home + QStringLiteral("/Games/CD")));
        // The profile folder and the captures folder are not there: the run writes its captures
        // and key map into its own home.
        QVERIFY(!reachable(rules, m_profile + QStringLiteral("/mapper.txt")));
        QVERIFY(!reachable(rules, m_profile + QStringLiteral("/Keen.conf")));
        QVERIFY(!reachable(rules, m_home + QStringLiteral("/Captures")));
        QVERIFY(accessOf(rules, QStringLiteral("/dev/snd")) == SandboxAccess::ReadWriteDevices);
        QVERIFY(accessOf(rules, QStringLiteral("/usr/lib")) == SandboxAccess::ReadExecute);
        QVERIFY(accessOf(rules, QStringLiteral("/etc/passwd")) == SandboxAccess::ReadExecute);

        // Out of reach: the home folder itself, the keys, other games, the program's lists and
        // the other games' profiles, the temporary folders.
        QVERIFY(!reachable(rules, m_home));
        QVERIFY(!reachable(rules, m_home + QStringLiteral("/.ssh/id_rsa")));
        QVERIFY(!reachable(rules, m_home + QStringLiteral("/Games/Other")));
        QVERIFY(!reachable(rules, real(data::programFolderPath()) + QStringLiteral("/Games List")));
        QVERIFY(
            !reachable(rules, real(emulator::configurationsFolder()) + QStringLiteral("/Other")));
        QVERIFY(!reachable(rules, real(QStringLiteral("/tmp")) + QStringLiteral("/x")));
        QVERIFY(!reachable(rules, QStringLiteral("/var/tmp/x")));
        // What the game's own [autoexec] lines say is never read as a setting.
        for (const SandboxGrant &grant : rules.grants) {
            QVERIFY2(!platform::isInsideFolder(m_home, grant.path), qPrintable(grant.path));
            QVERIFY2(grant.path != QLatin1String("/"), "the whole file system");
        }
        // The user's own settings folders of the emulators and the caches are not granted.
        const QStringList userSettings {
            m_home + QStringLiteral("/.dosbox"), reach.configHome + QStringLiteral("/dosbox"),
            reach.configHome + QStringLiteral("/dosbox-x"),
            reach.dataHome + QStringLiteral("/dosbox-x"), reach.cacheHome};
        for (const QString &folder : userSettings)
            QVERIFY2(!reachable(rules, folder + QStringLiteral("/x.conf")), qPrintable(folder));
        // Of the system nothing but the programs, their settings and the kernel's views.
        for (const char *path : {"/media/stick/x", "/mnt/x", "/root/x", "/srv/x", "/opt/x",
                                 "/home/other/x", "/dev/shm/x", "/var/x", "/run/x"})
            QVERIFY2(!reachable(rules, QLatin1String(path)), path);
    }

    // Each kind of place as the two modes make it: bubblewrap's option and the kernel's access.
    // A place only read stays so in both; the namespace's own folders are none of the
    // computer's paths.
    void eachKindOfPlace_data()
    {
        using Kind = RunPlace::Kind;
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("access"); // SandboxAccess, -1 for none
        const int none = -1;
        const auto row = [](const char *name, Kind kind, const char *option, int access) {
            QTest::newRow(name) << kind << QString::fromLatin1(option) << access;
        };
        row("the system", Kind::System, "--ro-bind-fd", int(SandboxAccess::ReadExecute));
        row("read only", Kind::ReadOnly, "--ro-bind-fd", int(SandboxAccess::ReadExecute));
        row("read and written", Kind::ReadWrite, "--bind-fd", int(SandboxAccess::ReadWrite));
        row("a device", Kind::Device, "--dev-bind-try", int(SandboxAccess::ReadWriteDevices));
        row("a device of the private /dev", Kind::OwnDevice, "",
            int(SandboxAccess::ReadWriteDevices));
        row("a folder in memory", Kind::Tmpfs, "--tmpfs", none);
        row("a link", Kind::Symlink, "--symlink", none);
        row("the processes", Kind::Proc, "--proc", int(SandboxAccess::ReadExecute));
        row("the private /dev", Kind::Dev, "--dev", none);
        row("an empty folder", Kind::Folder, "--dir", none);
        row("a folder that cannot be listed", Kind::Unlisted, "--chmod", none);
    }

    void eachKindOfPlace()
    {
        QFETCH(RunPlace::Kind, kind);
        QFETCH(QString, option);
        QFETCH(int, access);
        QCOMPARE(platform::namespaceOption(kind), option);
        const std::optional<SandboxAccess> granted = platform::rulesetAccess(kind);
        QCOMPARE(granted ? int(*granted) : -1, access);

        // The translations of a list of one place say the same.
        platform::RunPlaces one;
        one.places = {{kind, QStringLiteral("/usr/share"), QStringLiteral("/srv/to")}};
        one.workingDirectory = QStringLiteral("/");
        const platform::OpenedPlaces opened(one.places);
        const QStringList arguments = platform::namespaceArguments(one, false, opened);
        QCOMPARE(arguments.contains(option), !option.isEmpty());
        // A place of the computer comes by what was opened of it, nothing else by a descriptor.
        const bool byDescriptor = option.endsWith(QLatin1String("-fd"));
        QCOMPARE(opened.descriptors().size(),
                 byDescriptor || kind == RunPlace::Kind::Device ? 1 : 0);
        if (byDescriptor)
            QCOMPARE(boundAt(arguments, QStringLiteral("/srv/to")).second,
                     QStringLiteral("/usr/share"));
        QVERIFY(!arguments.contains(QStringLiteral("/usr/share")) || kind == RunPlace::Kind::Device
                || kind == RunPlace::Kind::Symlink);
        const SandboxRules rules = platform::sandboxRules(one);
        QCOMPARE(rules.grants.size(), access < 0 ? 0 : 1);
        if (access >= 0)
            QCOMPARE(int(rules.grants.first().access), access);
    }

    // Every place a run is only given to read, one of each kind, as both modes make it: there,
    // and not writable. A game able to rewrite one reaches what reads it after the run: an
    // ALSA settings file can name libraries for every later sound program to load.
    void everyPlaceOnlyReadStaysSo()
    {
        QString settings = emulator::emulatorSettingsHome(core::EmulatorVariant::Staging);
        QVERIFY(QDir().mkpath(settings));
        settings = real(settings);
        const auto file = [this](const QString &path) {
            const QString full = m_home + u'/' + path;
            return mvtest::writeFile(full, "x") ? full : QString();
        };
        emulator::RunReach reach;
        reach.home = m_home;
        reach.dataFolder = real(data::programFolderPath());
        reach.program = file(QStringLiteral("Emulators/dosbox-x/bin/dosbox-x"));
        reach.drives = {m_game};
        reach.readOnlyDrives = {m_home + QStringLiteral("/Games/CD")};
        QVERIFY(QDir().mkpath(reach.readOnlyDrives.first()));
        reach.configurations = {file(QStringLiteral("Setups/Keen.conf"))};
        reach.readable = {file(QStringLiteral("Lang/de.lng"))};
        reach.settingsHome = settings;
        reach.userSettings = {{file(QStringLiteral(".dosbox/dosbox-0.74-3.conf")),
                               settings + QStringLiteral("/.dosbox/dosbox-0.74-3.conf")}};
        reach.sockets = {file(QStringLiteral("run/pulse/native"))};
        reach.xauthority = file(QStringLiteral(".Xauthority"));
        reach.soundCookie = file(QStringLiteral(".config/pulse/cookie"));

        struct OnlyRead
        {
            const char *kind;
            QString inRun; // where the run finds it
            QString host; // the computer's path
        };
        const QString home = m_home + u'/';
        const QString secrets = QStringLiteral("/run/morvalinth/s1/");
        const QString batch = QLatin1String(emulator::AutoexecBatchName);
        QList<OnlyRead> places = {
            {"the system's programs", QStringLiteral("/usr/bin/sh"), QStringLiteral("/usr/bin/sh")},
            {"the system's settings", QStringLiteral("/etc/passwd"), QStringLiteral("/etc/passwd")},
            {"the kernel's devices", QStringLiteral("/sys/class"), QStringLiteral("/sys/class")},
            {"the emulator's folder", home + QStringLiteral("Emulators/dosbox-x/share"),
             home + QStringLiteral("Emulators/dosbox-x/share")},
            {"a CD drive", home + QStringLiteral("Games/CD/SETUP.EXE"),
             home + QStringLiteral("Games/CD/SETUP.EXE")},
            {"a configuration", reach.configurations.first(), reach.configurations.first()},
            {"the batch beside it", home + QStringLiteral("Setups/") + batch,
             home + QStringLiteral("Setups/") + batch},
            {"a file a setting names", reach.readable.first(), reach.readable.first()},
            {"a socket", reach.sockets.first(), reach.sockets.first()},
            {"the display's authority", secrets + QStringLiteral("Xauthority"), reach.xauthority},
            {"the sound cookie", secrets + QStringLiteral("cookie"), reach.soundCookie},
        };
        // In the run's own home, where the emulator reads them.
        for (const char *name : {".asoundrc", ".asoundrc.asoundconf", ".drirc", ".XCompose"})
            places.append({name, secrets + QStringLiteral("home/") + QLatin1String(name),
                           file(QLatin1String(name))});

        const platform::RunPlaces plan = emulator::runPlaces(reach, QStringLiteral("s1"));
        const SandboxRules rules = platform::sandboxRules(plan);
        for (const OnlyRead &place : std::as_const(places)) {
            QVERIFY2(!place.host.isEmpty(), place.kind);
            const std::optional<RunPlace> entry = entryOf(plan, place.inRun);
            QVERIFY2(entry && hostPathOf(plan, place.inRun) == place.host, place.kind);
            QVERIFY2(platform::namespaceOption(entry->kind) != QLatin1String("--bind-try"),
                     place.kind);
            QVERIFY2(entry->kind != RunPlace::Kind::ReadWrite, place.kind);
            QVERIFY2(reachable(rules, place.host), place.kind);
            QVERIFY2(!writable(rules, place.host), place.kind);
        }
    }

    // An emulator installed among the folders where the program keeps its own (in ~/.local/bin
    // or ~/.local/share, with the lists in ~/.local/share) brings its own files into the run, not
    // the folder above: not the list, the preferences, the profiles and the runs' homes, nor what
    // other programs keep there. The plan, and a real process in each mode.
    void emulatorAmongTheProgramsFilesBringsOnlyItsOwn_data()
    {
        QTest::addColumn<SandboxMode>("mode");
        QTest::addColumn<QString>("program"); // in the folder that holds the program's data
        QTest::addColumn<QString>("own"); // a file of the emulator's own there, or none
        for (const auto &[mode, name] : {std::pair {SandboxMode::Namespace, "namespace"},
                                         std::pair {SandboxMode::KernelRuleset, "ruleset"}}) {
            QTest::addRow("in its bin folder, %s", name)
                << mode << QStringLiteral("bin/sh") << QStringLiteral("share/dosbox-x/FONT.TTF");
            QTest::addRow("beside the data folder, %s", name)
                << mode << QStringLiteral("share/sh") << QString();
        }
    }

    void emulatorAmongTheProgramsFilesBringsOnlyItsOwn()
    {
        QFETCH(SandboxMode, mode);
        QFETCH(QString, program);
        QFETCH(QString, own);
        const QString data = real(data::programFolderPath());
        // The data folder lies in <prefix>/share as it does in ~/.local/share.
        const QString prefix = QFileInfo(QFileInfo(data).absolutePath()).absolutePath();
        QVERIFY2(platform::isInsideFolder(prefix, m_home) && prefix != m_home, qPrintable(data));
        program = prefix + u'/' + program;
        QVERIFY(QDir().mkpath(QFileInfo(program).absolutePath()));
        QFile::remove(program);
        QVERIFY(QFile::copy(real(QStringLiteral("/bin/sh")), program));
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
        if (!own.isEmpty()) {
            own = prefix + u'/' + own;
            QVERIFY(mvtest::writeFile(own, "OWN\n"));
        }
        const QStringList others = {data + QStringLiteral("/Preferences/TEST.TXT"),
                                    prefix + QStringLiteral("/share/keyrings/login.keyring"),
                                    QFileInfo(program).absolutePath() + QStringLiteral("/TOKEN")};
        for (const QString &other : others)
            QVERIFY(mvtest::writeFile(other, "SECRET\n"));

        emulator::CommandLine line;
        line.program = program;
        line.ownDriveLines = {QStringLiteral("mount c \"") + m_game + QStringLiteral("\"")};
        const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const platform::RunPlaces plan
            = emulator::runPlaces(emulator::runReach(line, env), QStringLiteral("s1"));
        const SandboxRules rules = platform::sandboxRules(plan);
        QCOMPARE(hostPathOf(plan, program), program);
        QVERIFY(reachable(rules, program));
        if (!own.isEmpty()) {
            QCOMPARE(hostPathOf(plan, own), own);
            QVERIFY(reachable(rules, own));
        }
        for (const QString &other : others) {
            QVERIFY2(hostPathOf(plan, other).isEmpty(), qPrintable(other));
            QVERIFY2(!reachable(rules, other), qPrintable(other));
        }

        SKIP_UNLESS_OFFERED(mode);
        line.arguments = {QStringLiteral("-c"),
                          QStringLiteral("cat \"%1\" \"%2\" \"%3\" \"%4\"")
                              .arg(own, others.at(0), others.at(1), others.at(2))};
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setProgram(line.program);
        process.setArguments(line.arguments);
        const emulator::SandboxStart start
            = emulator::sandboxProcess(process, line, env, mvtest::testSandbox(mode));
        QVERIFY2(start.ok() && start.sandboxed && start.mode == mode, qPrintable(start.error));
        process.setStandardInputFile(QProcess::nullDevice());
        process.start();
        QVERIFY(process.waitForFinished(10000));
        const QString output = QString::fromLocal8Bit(process.readAll());
        QVERIFY2(!output.contains(QLatin1String("SECRET")), qPrintable(output));
        QVERIFY2(own.isEmpty() || output.contains(QLatin1String("OWN")), qPrintable(output));
    }

    // A drive with an overlay keeps its folder as it is, as the user chose: the emulator writes
    // the changes into the overlay's folder, and the run only reads the folder under it, unless
    // another drive the run writes holds that folder. The plan, and a real process in each mode.
    void folderUnderAnOverlayIsOnlyRead_data()
    {
        QTest::addColumn<SandboxMode>("mode");
        QTest::addColumn<QStringList>("lines"); // the run's drives; %1 the game, %2 the overlay
        QTest::addColumn<bool>("baseWritten");
        const QString base = QStringLiteral("mount c \"%1\"");
        const QString overlay = QStringLiteral("mount c \"%2\" -t overlay");
        for (const auto &[mode, name] : {std::pair {SandboxMode::Namespace, "namespace"},
                                         std::pair {SandboxMode::KernelRuleset, "ruleset"}}) {
            QTest::addRow("an overlay, %s", name) << mode << QStringList {base, overlay} << false;
            QTest::addRow("the overlay first, %s", name)
                << mode << QStringList {overlay, base} << false;
            QTest::addRow("the folder also drive D, %s", name)
                << mode << QStringList {base, overlay, QStringLiteral("mount d \"%1\"")} << true;
            QTest::addRow("its folder inside drive D, %s", name)
                << mode << QStringList {base, overlay, QStringLiteral("mount d \"%1/..\"")} << true;
            QTest::addRow("no overlay, %s", name) << mode << QStringList {base} << true;
        }
    }

    void folderUnderAnOverlayIsOnlyRead()
    {
        QFETCH(SandboxMode, mode);
        QFETCH(QStringList, lines);
        QFETCH(bool, baseWritten);
        const QString overlay = m_home + QStringLiteral("/Games/Keen Changes");
        QVERIFY(QDir().mkpath(overlay));
        emulator::CommandLine line;
        line.program = QStringLiteral("/bin/sh");
        for (const QString &drive : std::as_const(lines))
            line.ownDriveLines << QString(drive)
                                      .replace(QLatin1String("%1"), m_game)
                                      .replace(QLatin1String("%2"), overlay);
        const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const platform::RunPlaces plan
            = emulator::runPlaces(emulator::runReach(line, env), QStringLiteral("s1"));
        const SandboxRules rules = platform::sandboxRules(plan);
        const QString inGame = m_game + QStringLiteral("/KEEN.EXE");
        const QString inOverlay = overlay + QStringLiteral("/KEEN.EXE");
        QCOMPARE(hostPathOf(plan, inGame), inGame);
        QCOMPARE(writableIn(plan, inGame), baseWritten);
        QCOMPARE(writable(rules, inGame), baseWritten);
        QVERIFY(reachable(rules, inGame));
        const bool overlaid = lines.size() > 1;
        QCOMPARE(writableIn(plan, inOverlay), overlaid);
        QCOMPARE(writable(rules, inOverlay), overlaid);

        SKIP_UNLESS_OFFERED(mode);
        QFile::remove(m_game + QStringLiteral("/NEW.TXT"));
        QFile::remove(overlay + QStringLiteral("/NEW.TXT"));
        QVERIFY(mvtest::writeFile(m_game + QStringLiteral("/GAME.TXT"), "GAME\n"));
        line.arguments = {QStringLiteral("-c"),
                          QStringLiteral("cat \"%1/GAME.TXT\"; echo x > \"%1/NEW.TXT\"; "
                                         "echo y > \"%2/NEW.TXT\"")
                              .arg(m_game, overlay)};
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setProgram(line.program);
        process.setArguments(line.arguments);
        const emulator::SandboxStart start
            = emulator::sandboxProcess(process, line, env, mvtest::testSandbox(mode));
        QVERIFY2(start.ok() && start.sandboxed && start.mode == mode, qPrintable(start.error));
        process.setStandardInputFile(QProcess::nullDevice());
        process.start();
        QVERIFY(process.waitForFinished(10000));
        const QString output = QString::fromLocal8Bit(process.readAll());
        QVERIFY2(output.contains(QLatin1String("GAME")), qPrintable(output));
        QVERIFY2(QFile::exists(m_game + QStringLiteral("/NEW.TXT")) == baseWritten,
                 qPrintable(output));
        QCOMPARE(QFile::exists(overlay + QStringLiteral("/NEW.TXT")), overlaid);
    }

    // The try of bubblewrap at the start is a run of nothing: given every place each run has
    // and kept apart as a run is, argument for argument, so that it cannot pass where every run
    // fails; and it has each system folder a run has.
    void namespaceProbeIsARunOfNothing()
    {
        const platform::RunPlaces nothing
            = emulator::runPlaces(emulator::RunReach {}, QStringLiteral("s1"));
        const platform::RunPlaces probePlaces = platform::probePlaces();
        QCOMPARE(probePlaces.places, nothing.places);
        const platform::OpenedPlaces opened(probePlaces.places);
        const QStringList probe
            = platform::namespaceArguments(probePlaces, ::geteuid() == 0, opened);
        QCOMPARE(probe, platform::namespaceArguments(nothing, ::geteuid() == 0, opened));
        for (const char *folder :
             {"/usr", "/bin", "/sbin", "/lib", "/lib32", "/lib64", "/libx32"}) {
            if (QFileInfo::exists(QLatin1String(folder)))
                QVERIFY2(probe.contains(QLatin1String(folder)), folder);
        }
        QCOMPARE(boundAt(probe, QStringLiteral("/sys")).second, QStringLiteral("/sys"));
        QVERIFY(probe.contains(QStringLiteral("--unshare-pid")));
    }

    // The namespace of a game's run: the system read only, the home folder empty, the drives'
    // folders and the profile folder at their own paths, the images as files (a CD's and its
    // tracks read only), the program's own settings folder for the emulator, the desktop's
    // secrets where no link can name them.
    void namespaceOfAGameRun()
    {
        const QString images = m_home + QStringLiteral("/Games/Disks");
        QVERIFY(QDir().mkpath(images));
        QVERIFY(mvtest::writeFile(images + QStringLiteral("/GAME.CUE"),
                                  "FILE \"GAME.BIN\" BINARY\n  TRACK 01 MODE1/2352\n"));
        QVERIFY(mvtest::writeFile(images + QStringLiteral("/BAD.CUE"),
                                  "FILE \"GAME.BIN\" BINARY\nFILE \"NOTES.TXT\" BINARY\n"
                                  "FILE \"../X.BIN\" BINARY\n"));
        QVERIFY(mvtest::writeFile(images + QStringLiteral("/GAME.BIN"), QByteArray(2352 * 4, 'b')));
        QVERIFY(mvtest::makeFat12Floppy(images + QStringLiteral("/FLOPPY1.IMG"), {}));
        QVERIFY(mvtest::makeFat12Floppy(images + QStringLiteral("/FLOPPY2.IMG"), {}));
        QVERIFY(mvtest::writeFile(images + QStringLiteral("/REPORT.IMG"), "mine"));
        QVERIFY(mvtest::writeFile(m_home + QStringLiteral("/Games/X.BIN"), "mine"));
        QVERIFY(mvtest::writeFile(images + QStringLiteral("/NOTES.TXT"), "mine"));
        QVERIFY(mvtest::writeFile(m_home + QStringLiteral("/Documents/DISK.IMG"), "mine"));
        QVERIFY(mvtest::writeFile(m_home + QStringLiteral("/.Xauthority"), "cookie"));
        QVERIFY(mvtest::writeFile(m_profile + QStringLiteral("/Net.conf"),
                                  "[serial]\nserial1=directserial realport:ttyS0\n"
                                  "serial2=nullmodem port:5000\n"
                                  "serial3=directserial realport:"
                                      + m_home.toUtf8() + "/Documents\n[autoexec]\nmount c /\n"));
        const QString settings = emulator::emulatorSettingsHome(core::EmulatorVariant::Staging);
        QVERIFY(QDir().mkpath(settings));

        emulator::CommandLine line;
        line.program = QStringLiteral("/usr/bin/dosbox");
        line.workingDirectory = m_game;
        line.arguments = {QStringLiteral("-conf"), m_conf};
        line.ownDriveLines = {
            QStringLiteral("mount c \"") + m_game + QStringLiteral("\""),
            QStringLiteral("imgmount d \"") + images + QStringLiteral("/GAME.CUE\" -t iso"),
            QStringLiteral("imgmount a \"") + images + QStringLiteral("/FLOPPY1.IMG\" -t floppy"),
            QStringLiteral("imgmount f \"") + images + QStringLiteral("/BAD.CUE\" -t iso"),
            QStringLiteral("mount e /media/cdrom -t cdrom")};
        // The game's own lines: the second floppy ticked on the floppy page comes in, nothing
        // else: no file beside it the user did not choose, whatever its name or bytes.
        line.chosenImages
            = {images + QStringLiteral("/FLOPPY1.IMG"), images + QStringLiteral("/FLOPPY2.IMG")};
        line.gameDriveLines = {
            QStringLiteral("imgmount b \"") + images + QStringLiteral("/FLOPPY2.IMG\" -t floppy"),
            QStringLiteral("imgmount 1 \"") + images + QStringLiteral("/NOTES.TXT\" -fs none"),
            QStringLiteral("imgmount 1 \"") + images
                + QStringLiteral("/REPORT.IMG\" -t floppy -fs none"),
            QStringLiteral("imgmount b ~/Documents/DISK.IMG -t floppy"),
            QStringLiteral("mount f ~/Documents"),
            QStringLiteral("mount g \"") + images + u'"'};
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), m_home);
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":0"));
        const emulator::RunReach reach = emulator::runReach(line, env, settings);
        const platform::RunPlaces plan = emulator::runPlaces(reach, QStringLiteral("s1"));

        // The home folder is memory, laid before anything inside it.
        qsizetype homeAt = -1;
        for (qsizetype i = 0; i < plan.places.size(); ++i) {
            const RunPlace &entry = plan.places.at(i);
            if (entry.kind == RunPlace::Kind::Tmpfs && entry.target == m_home)
                homeAt = i;
            else if (platform::isInsideFolder(entry.target, m_home))
                QVERIFY2(homeAt >= 0 && i > homeAt, qPrintable(entry.target));
        }
        QVERIFY(homeAt >= 0);
        QVERIFY(hostPathOf(plan, m_home + QStringLiteral("/NOTES.TXT")).isEmpty());
        QVERIFY(hostPathOf(plan, m_home + QStringLiteral("/.ssh/id_rsa")).isEmpty());
        QVERIFY(hostPathOf(plan, m_home + QStringLiteral("/Games/Other")).isEmpty());

        // Drives, the floppies and the profile folder, read and written where they are; the CD's
        // sheet and tracks only read; nothing else beside the images, nothing the game's own
        // lines name elsewhere.
        for (const QString &path :
             {m_game + QStringLiteral("/KEEN.EXE"), images + QStringLiteral("/FLOPPY1.IMG"),
              images + QStringLiteral("/FLOPPY2.IMG")}) {
            QCOMPARE(hostPathOf(plan, path), path);
            QVERIFY2(writableIn(plan, path), qPrintable(path));
        }
        // At the profile folder's path lies a copy of what the run reads there, only read.
        const QString copies = real(settings) + QStringLiteral("/.run/profile-1");
        for (const char *name : {"/Keen.conf", "/mapper.txt"}) {
            QCOMPARE(hostPathOf(plan, m_profile + QLatin1String(name)),
                     copies + QLatin1String(name));
            QVERIFY(!writableIn(plan, m_profile + QLatin1String(name)));
        }
        for (const QString &path :
             {images + QStringLiteral("/GAME.CUE"), images + QStringLiteral("/GAME.BIN")}) {
            QCOMPARE(hostPathOf(plan, path), path);
            QVERIFY2(!writableIn(plan, path), qPrintable(path));
        }
        // Nor a sheet that names what is no track beside it, nor its tracks.
        for (const QString &path :
             {images + QStringLiteral("/BAD.CUE"), images + QStringLiteral("/NOTES.TXT"), images,
              images + QStringLiteral("/REPORT.IMG"), m_home + QStringLiteral("/Games/X.BIN"),
              m_home + QStringLiteral("/Documents/DISK.IMG"),
              m_home + QStringLiteral("/Documents")})
            QVERIFY2(hostPathOf(plan, path).isEmpty(), qPrintable(path));
        QVERIFY(!writableIn(plan, QStringLiteral("/media/cdrom/SETUP.EXE")));

        // The system read only, nothing else of the root folder.
        QCOMPARE(hostPathOf(plan, QStringLiteral("/usr/lib/x")), QStringLiteral("/usr/lib/x"));
        QVERIFY(!writableIn(plan, QStringLiteral("/usr/lib/x")));
        QCOMPARE(entryOf(plan, QStringLiteral("/etc/passwd"))->kind, RunPlace::Kind::ReadOnly);
        for (const char *path : {"/etc/shadow", "/etc/hostname", "/etc/ssh/x", "/etc"})
            QVERIFY2(!entryOf(plan, QLatin1String(path)), path);
        QCOMPARE(entryOf(plan, QStringLiteral("/proc/self"))->kind, RunPlace::Kind::Proc);
        QCOMPARE(entryOf(plan, QStringLiteral("/dev/shm/x"))->kind, RunPlace::Kind::Dev);
        for (const char *path : {"/home/other/x", "/root/x", "/mnt/x", "/srv/x", "/opt/x",
                                 "/var/tmp/x", "/run/media/x", "/media/stick/x"})
            QVERIFY2(hostPathOf(plan, QLatin1String(path)).isEmpty(), path);

        // The emulator's settings: the run's own home, where no path of the computer leads, and
        // the emulator's home and XDG folders there; the user's are not there.
        const QString inside = QStringLiteral("/run/morvalinth/s1/home");
        QCOMPARE(hostPathOf(plan, inside + QStringLiteral("/.config/dosbox/x.conf")),
                 real(settings) + QStringLiteral("/.config/dosbox/x.conf"));
        QVERIFY(writableIn(plan, inside + QStringLiteral("/.dosbox/dosbox-0.74-3.conf")));
        for (const QString &path : {settings + QStringLiteral("/.config/dosbox/x.conf"),
                                    m_home + QStringLiteral("/.dosbox/dosbox-0.74-3.conf")})
            QVERIFY2(hostPathOf(plan, path).isEmpty(), qPrintable(path));
        for (const auto &[name, value] :
             {std::pair {"HOME", inside},
              std::pair {"XDG_CONFIG_HOME", inside + QStringLiteral("/.config")},
              std::pair {"XDG_DATA_HOME", inside + QStringLiteral("/.local/share")},
              std::pair {"XDG_CACHE_HOME", inside + QStringLiteral("/.cache")}})
            QVERIFY2(plan.environment.contains(std::pair {QString::fromLatin1(name), value}), name);
        QVERIFY(hostPathOf(plan, m_home + QStringLiteral("/.config/dosbox/x.conf")).isEmpty());
        QVERIFY(hostPathOf(plan, m_home + QStringLiteral("/.cache/fontconfig/x")).isEmpty());

        // The display's authority lies in a folder that cannot be listed, under a name of this
        // run, and nowhere else.
        QVERIFY(hostPathOf(plan, m_home + QStringLiteral("/.Xauthority")).isEmpty());
        QCOMPARE(hostPathOf(plan, QStringLiteral("/run/morvalinth/s1/Xauthority")),
                 m_home + QStringLiteral("/.Xauthority"));
        QVERIFY(plan.places.contains(
            RunPlace {RunPlace::Kind::Unlisted, {}, QStringLiteral("/run/morvalinth")}));
        QVERIFY(plan.environment.contains(std::pair {
            QStringLiteral("XAUTHORITY"), QStringLiteral("/run/morvalinth/s1/Xauthority")}));
        QCOMPARE(plan.workingDirectory, m_game);
        QVERIFY(!plan.sharesNetwork);

        const platform::OpenedPlaces opened(plan.places);
        const QStringList arguments = platform::namespaceArguments(plan, true, opened);
        QCOMPARE(arguments.last(), QStringLiteral("--"));
        for (const char *flag : {"--unshare-pid", "--unshare-ipc", "--unshare-net",
                                 "--die-with-parent", "--new-session", "--cap-drop"})
            QVERIFY2(arguments.contains(QLatin1String(flag)), flag);
        QVERIFY(!platform::namespaceArguments(plan, false, opened)
                     .contains(QStringLiteral("--cap-drop")));

        // A null modem keeps the network; the port's device is bound.
        line.arguments = {QStringLiteral("-conf"), m_profile + QStringLiteral("/Net.conf")};
        const platform::RunPlaces net
            = emulator::runPlaces(emulator::runReach(line, env, settings), QStringLiteral("s2"));
        QVERIFY(net.sharesNetwork);
        QVERIFY(!platform::namespaceArguments(net, false, platform::OpenedPlaces(net.places))
                     .contains(QStringLiteral("--unshare-net")));

        // A file a setting names comes to be read, never written, in both modes.
        const QString language = m_home + QStringLiteral("/Lang/de.lng");
        QVERIFY(mvtest::writeFile(language, "lng"));
        QVERIFY(mvtest::writeFile(m_profile + QStringLiteral("/Lang.conf"),
                                  "[dosbox]\nlanguage=" + language.toUtf8() + "\n"));
        line.arguments = {QStringLiteral("-conf"), m_profile + QStringLiteral("/Lang.conf")};
        const emulator::RunReach named = emulator::runReach(line, env, settings);
        const platform::RunPlaces namedPlaces = emulator::runPlaces(named, QStringLiteral("s3"));
        QCOMPARE(hostPathOf(namedPlaces, language), language);
        QVERIFY(!writableIn(namedPlaces, language));
        QCOMPARE(accessOf(rulesOf(named), language), SandboxAccess::ReadExecute);
        line.arguments = {QStringLiteral("-conf"), m_profile + QStringLiteral("/Net.conf")};

        // A serial port is a device of the computer; a folder named as one is not given.
        const emulator::RunReach netReach = emulator::runReach(line, env, settings);
        if (QFileInfo::exists(QStringLiteral("/dev/ttyS0")))
            QVERIFY(
                net.places.contains(RunPlace {RunPlace::Kind::Device, QStringLiteral("/dev/ttyS0"),
                                              QStringLiteral("/dev/ttyS0")}));
        QCOMPARE(netReach.refusedPorts, QStringList {m_home + QStringLiteral("/Documents")});
        QVERIFY(hostPathOf(net, m_home + QStringLiteral("/Documents/x")).isEmpty());
    }

    // Each run gets a home of its own, made fresh: the emulator's home and XDG folders point
    // there, as the kernel names it (also where the data folder is reached through a link), and
    // in the namespace at a place no path of the computer leads to. A run with no -conf file of
    // the program's finds copies of the user's own DOSBox settings there, which it changes for
    // itself alone. The home goes with the run: nothing a run writes there reaches the next.
    // Outside a sandbox a game's run reads copies of its configuration file and batch, as held
    // runs do: another start of the game writes both anew while DOSBox still reads the batch. The
    // copy names what the file names beside it where it lies, and goes with the run.
    void runWithoutSandboxReadsItsOwnCopies()
    {
        const QString batch = m_profile + u'/' + QLatin1String(emulator::AutoexecBatchName);
        QVERIFY(mvtest::writeFile(batch, "echo own\r\n"));
        QVERIFY(mvtest::writeFile(m_profile + QStringLiteral("/keen.lng"), "language"));
        QVERIFY(mvtest::writeFile(m_conf,
                                  "[sdl]\nmapperfile=mapper-0.74.map\n[dosbox]\nlanguage=keen.lng\n"
                                  "[autoexec]\nmount c /\nz:\\mount.com x \""
                                      + m_profile.toUtf8() + "\"\ncall x:\\MVAUTOEX.BAT\n"));
        emulator::CommandLine line;
        line.program = QStringLiteral("/bin/true");
        line.arguments = {QStringLiteral("-conf"), m_conf};
        QProcess process;
        process.setProgram(line.program);
        process.setArguments(line.arguments);
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), m_home);
        const emulator::SandboxStart start = emulator::sandboxProcess(
            process, line, env, mvtest::testSandbox(SandboxMode::None),
            emulator::emulatorSettingsHome(core::EmulatorVariant::DOSBox));
        QVERIFY(start.ok() && !start.sandboxed);
        const QString home = process.processEnvironment().value(QStringLiteral("HOME"));
        const QString copies = home + QStringLiteral("/.run/profile-1");
        QCOMPARE(process.arguments(),
                 QStringList({QStringLiteral("-conf"), copies + QStringLiteral("/Keen.conf")}));
        const QByteArray conf = mvtest::fileBytes(copies + QStringLiteral("/Keen.conf"));
        for (const QByteArray &named : {"mapperfile=" + m_profile.toUtf8() + "/mapper-0.74.map",
                                        "language=" + m_profile.toUtf8() + "/keen.lng",
                                        "z:\\mount.com x \"" + copies.toUtf8() + '"'})
            QVERIFY2(conf.contains(named), conf.constData());
        QCOMPARE(mvtest::fileBytes(copies + u'/' + QLatin1String(emulator::AutoexecBatchName)),
                 "echo own\r\n");
        // Another start writes the profile folder's batch anew: this run's stays.
        QVERIFY(mvtest::writeFile(batch, "echo other\r\n"));
        QCOMPARE(mvtest::fileBytes(copies + u'/' + QLatin1String(emulator::AutoexecBatchName)),
                 "echo own\r\n");
        process.start();
        QVERIFY(process.waitForFinished(10000));
        QVERIFY(!QFileInfo::exists(home));
        QVERIFY2(mvtest::runHomesLeft().isEmpty(), qPrintable(mvtest::runHomesLeft().join(u' ')));
    }

    void eachRunHasAHomeOfItsOwn_data() { mvtest::addRunModeRows(); }

    void eachRunHasAHomeOfItsOwn()
    {
        QFETCH(SandboxMode, mode);
        MV_REQUIRE_RUN_MODE(mode);
        QTemporaryDir place;
        QVERIFY(place.isValid());
        const QString settings = real(place.path()) + QStringLiteral("/settings");
        QVERIFY(QDir().mkpath(settings));
        const QString link = real(place.path()) + QStringLiteral("/link");
        QVERIFY(QFile::link(settings, link));
        const QString own = m_home + QStringLiteral("/.dosbox/dosbox-0.74-3.conf");
        const QByteArray mine = "[autoexec]\necho mine\n";
        QVERIFY(mvtest::writeFile(own, mine));
        emulator::CommandLine line;
        line.program = QStringLiteral("/bin/sh");
        line.arguments = {QStringLiteral("-c"), QStringLiteral("mount c \"") + m_game + u'"'};
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), m_home);

        QStringList homes;
        QByteArrayList ids;
        for (int run = 0; run < 2; ++run) {
            QProcess process;
            process.setProgram(line.program);
            const emulator::SandboxStart start = emulator::sandboxProcess(
                process, line, env, mvtest::testSandbox(mode), link + QStringLiteral("/Staging"));
            QVERIFY(start.ok());
            const QProcessEnvironment runs = process.processEnvironment();
            const QString home = runs.value(QStringLiteral("HOME"));
            QVERIFY2(home.startsWith(settings + QStringLiteral("/Staging/run-")), qPrintable(home));
            QCOMPARE(runs.value(QStringLiteral("XDG_CONFIG_HOME")),
                     home + QStringLiteral("/.config"));
            QCOMPARE(runs.value(QStringLiteral("XDG_CACHE_HOME")),
                     home + QStringLiteral("/.cache"));
            QVERIFY(
                QFileInfo::exists(home + QStringLiteral("/.config/dosbox/dosbox-staging.conf")));
            QCOMPARE(mvtest::fileBytes(home + QStringLiteral("/.dosbox/dosbox-0.74-3.conf")), mine);
            if (mode == SandboxMode::Namespace) {
                const QStringList arguments = process.arguments();
                const QString inside = arguments.at(arguments.indexOf(QStringLiteral("HOME")) + 1);
                QVERIFY2(inside.startsWith(QLatin1String("/run/morvalinth/")), qPrintable(inside));
                QCOMPARE(boundAt(arguments, inside), std::pair(QStringLiteral("--bind-fd"), home));
                QVERIFY2(!arguments.contains(home), qPrintable(arguments.join(u' ')));
                // Its /etc names root and the user running it, no other account.
                for (const char *name : {"passwd", "group"}) {
                    const QString accounts = home + QStringLiteral("/.etc/") + QLatin1String(name);
                    QVERIFY2(
                        boundAt(arguments, QStringLiteral("/etc/") + QLatin1String(name)).second
                            == accounts,
                        name);
                    QStringList names;
                    for (const QByteArray &entry : mvtest::fileBytes(accounts).split('\n')) {
                        if (!entry.isEmpty())
                            names << QString::fromUtf8(entry.left(entry.indexOf(':')));
                    }
                    QCOMPARE(names.value(0), QStringLiteral("root"));
                    QCOMPARE(names.size(), (name[0] == 'p' ? ::getuid() : ::getgid()) != 0 ? 2 : 1);
                }
                // A machine identity of the run's own, in its format, not the computer's.
                const QString id = home + QStringLiteral("/.etc/machine-id");
                QCOMPARE(boundAt(arguments, QStringLiteral("/etc/machine-id")).second, id);
                QVERIFY(!arguments.contains(QStringLiteral("/var/lib/dbus/machine-id")));
                const QByteArray bytes = mvtest::fileBytes(id);
                QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{32}\\n$"))
                             .match(QString::fromLatin1(bytes))
                             .hasMatch(),
                         bytes.constData());
                QVERIFY(bytes != mvtest::fileBytes(QStringLiteral("/etc/machine-id")));
                ids << bytes;
            }
            homes << home;
        }
        QVERIFY(homes.at(0) != homes.at(1));
        QVERIFY(ids.size() < 2 || ids.at(0) != ids.at(1));
        for (const QString &home : std::as_const(homes))
            QVERIFY2(!QFileInfo::exists(home), qPrintable(home));
        QCOMPARE(mvtest::fileBytes(own), mine);

        // A game's run has no copy of them.
        line.arguments = {QStringLiteral("-conf"), m_conf};
        const emulator::RunReach game = emulator::runReach(line, env, settings);
        QVERIFY(game.userSettings.isEmpty());
        QVERIFY(!reachable(rulesOf(game), own));
    }

    // The emulator reads the settings file of the version it answered alone; the files of other
    // versions beside it (kept from an older release) bring nothing they name into the run. One
    // that has not answered yet is given each file it might read.
    void settingsOfOtherVersionsBringNothing_data()
    {
        QTest::addColumn<core::EmulatorVariant>("variant");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("own"); // below the home
        QTest::addColumn<QString>("other");
        QTest::newRow("DOSBox 0.74-3")
            << core::EmulatorVariant::DOSBox << mvtest::debianDosboxAnswer()
            << QStringLiteral(".dosbox/dosbox-0.74-3.conf")
            << QStringLiteral(".dosbox/dosbox-0.74-2.conf");
        QTest::newRow("DOSBox SVN")
            << core::EmulatorVariant::DOSBox
            << QStringLiteral("DOSBox version SVN, copyright 2002-2021 DOSBox Team.")
            << QStringLiteral(".dosbox/dosbox-SVN.conf")
            << QStringLiteral(".dosbox/dosbox-0.74-3.conf");
        QTest::newRow("DOSBox-X") << core::EmulatorVariant::DbxExec
                                  << mvtest::dosboxXAnswer(QStringLiteral("2023.03.31"))
                                  << QStringLiteral(".config/dosbox-x/dosbox-x-2023.03.31.conf")
                                  << QStringLiteral(".config/dosbox-x/dosbox-x-2022.08.0.conf");
        QTest::newRow("not answered yet") << core::EmulatorVariant::DOSBox << QString()
                                          << QStringLiteral(".dosbox/dosbox-0.74-3.conf")
                                          << QStringLiteral(".dosbox/dosbox-0.74-2.conf");
    }

    void settingsOfOtherVersionsBringNothing()
    {
        QFETCH(core::EmulatorVariant, variant);
        QFETCH(QString, answer);
        QFETCH(QString, own);
        QFETCH(QString, other);
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        const QString program
            = mvtest::makeVersionScript(real(bin.path()), QStringLiteral("emu"),
                                        answer.isEmpty() ? QStringLiteral("?") : answer);
        if (!answer.isEmpty())
            QVERIFY(emulator::queryVersion(program).has_value());
        const QString ownCaptures = m_home + QStringLiteral("/Captures/Own");
        const QString otherCaptures = m_home + QStringLiteral("/Captures/Old");
        for (const auto &[file, captures] : {std::pair {own, ownCaptures}, {other, otherCaptures}})
            QVERIFY(mvtest::writeFile(m_home + u'/' + file,
                                      "[dosbox]\ncaptures=" + captures.toUtf8() + '\n'));
        const auto noSettings = qScopeGuard([&] {
            QFile::remove(m_home + u'/' + own);
            QFile::remove(m_home + u'/' + other);
        });
        emulator::CommandLine line;
        line.program = program;
        line.arguments = {QStringLiteral("-c"), QStringLiteral("mount c \"") + m_game + u'"'};
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), m_home);
        const QString settings
            = emulator::emulatorSettingsHome(variant) + QStringLiteral("/run-test");
        const emulator::RunReach reach = emulator::runReach(line, env, settings);
        QStringList taken;
        for (const auto &[file, copy] : reach.userSettings)
            taken << file.mid(m_home.size() + 1);
        if (answer.isEmpty()) {
            QCOMPARE(taken.size(), 2);
            QVERIFY(reach.writable.contains(otherCaptures));
        } else {
            QCOMPARE(taken, QStringList {own});
            QVERIFY2(!reach.writable.contains(otherCaptures),
                     qPrintable(reach.writable.join(u' ')));
        }
        QVERIFY(reach.writable.contains(ownCaptures));
    }

    // DOSBox-X's printer writes its pages into the folder its settings name (docpath), as the
    // emulator writes its captures into theirs: a place the run writes, there or not yet, never
    // one given only to read nor a file told as gone.
    void printedPagesFolderIsWritten_data()
    {
        QTest::addColumn<bool>("there");
        QTest::newRow("there") << true;
        QTest::newRow("not yet there") << false;
    }
    void printedPagesFolderIsWritten()
    {
        QFETCH(bool, there);
        const QString pages = m_home + QStringLiteral("/Printed");
        QVERIFY(QDir(pages).removeRecursively());
        if (there)
            QVERIFY(QDir().mkpath(pages));
        const QString conf = m_profile + QStringLiteral("/Printer.conf");
        QVERIFY(mvtest::writeFile(conf,
                                  "[printer]\nprinter=true\ndocpath=" + pages.toUtf8()
                                      + "\n[parallel]\nparallel1=printer\n"));
        emulator::CommandLine line;
        line.program = QStringLiteral("/usr/bin/dosbox-x");
        line.arguments = {QStringLiteral("-conf"), conf};
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), m_home);
        const emulator::RunReach reach = emulator::runReach(
            line, env, emulator::emulatorSettingsHome(core::EmulatorVariant::DbxApp));
        QVERIFY2(reach.writable.contains(pages), qPrintable(reach.writable.join(u' ')));
        QVERIFY2(!reach.readable.contains(pages), qPrintable(reach.readable.join(u' ')));
        QVERIFY(reach.missingFiles.isEmpty());
        const QList<emulator::RunOutput> outputs = emulator::runOutputs(reach);
        QVERIFY(std::any_of(outputs.cbegin(), outputs.cend(), [&](const emulator::RunOutput &o) {
            return o.place == pages && !o.file;
        }));
    }

    // The places a run writes that are none of its drives (the captures folder, the key-mapper
    // file, IMGMAKE's target) are folders of the run's own home that hold nothing else, the key
    // map as a copy: none of the user's places is given to the run, and the configuration and the
    // command line name the run's own. When the run ends, what it wrote is put in its place (new
    // captures beside the user's under free names, the key map in place of the one it copied) and
    // the console says where; the profile folder itself is not there, and the configuration the
    // run reads is a copy.
    void outputsAreTheRunsOwn_data() { sandboxHoldsTheProcess_data(); }
    void outputsAreTheRunsOwn()
    {
        QFETCH(SandboxMode, mode);
        SKIP_UNLESS_OFFERED(mode);
        const QString captures = m_home + QStringLiteral("/Documents");
        const QString mapper = m_profile + QStringLiteral("/mapper-0.80.map");
        const QString target = m_home + QStringLiteral("/Disks");
        for (const QString &folder : {captures, target})
            QVERIFY(QDir(folder).removeRecursively() && QDir().mkpath(folder));
        QVERIFY(mvtest::writeFile(captures + QStringLiteral("/keen_000.png"), "earlier"));
        QVERIFY(mvtest::writeFile(captures + QStringLiteral("/LETTER.TXT"), "SECRET-DOCS"));
        QVERIFY(mvtest::writeFile(mapper, "key_a \"key 97\"\n"));
        const QString conf = m_profile + QStringLiteral("/Moved.conf");
        QVERIFY(mvtest::writeFile(conf,
                                  "[sdl]\nmapperfile=" + mapper.toUtf8() + "\n[dosbox]\ncaptures="
                                      + captures.toUtf8() + "\n[autoexec]\necho captures=kept\n"));
        // The stand-in for the emulator writes where its configuration and IMGMAKE's argument
        // say, and notes what it found there.
        const QString script
            = QStringLiteral(
                  "caps=$(sed -n 's/^captures=//p' \"$2\"); map=$(sed -n 's/^mapperfile=//p' "
                  "\"$2\"); "
                  "l=$(ls -A \"$caps\"); echo \"$l\" > \"$caps/LISTING.TXT\"; echo new > "
                  "\"$caps/keen_000.png\"; "
                  "cat \"$map\" > \"$caps/KEYS.TXT\"; echo 'key_b \"key 98\"' > \"$map\"; "
                  "img=$(echo \"$4\" | sed 's/^imgmake \"\\(.*\\)\"$/\\1/'); echo image > "
                  "\"$img\"; "
                  "cat \"%1\" 2>&1; ls -A \"%2\" 2>&1; echo \"$2 $4 $(cat /proc/self/mountinfo)\"")
                  .arg(captures + QStringLiteral("/LETTER.TXT"), m_profile);
        emulator::CommandLine line;
        line.program = QStringLiteral("/bin/sh");
        line.arguments = {QStringLiteral("-conf"), conf, QStringLiteral("-c"),
                          QStringLiteral("imgmake \"") + target + QStringLiteral("/NEW.IMG\"")};
        line.writableFolders = {target};
        line.ownDriveLines = {QStringLiteral("mount c \"") + m_game + u'"'};
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setProgram(line.program);
        process.setArguments(QStringList {QStringLiteral("-c"), script, QStringLiteral("sh")}
                             + line.arguments);
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), m_home);
        const emulator::SandboxStart start = emulator::sandboxProcess(
            process, line, env, mvtest::testSandbox(mode),
            emulator::emulatorSettingsHome(core::EmulatorVariant::Staging));
        QVERIFY(start.ok() && start.sandboxed);
        const QStringList arguments = process.arguments();
        if (mode == SandboxMode::Namespace) {
            for (const QString &place : {captures, target, mapper})
                QVERIFY2(!arguments.contains(place), qPrintable(place));
            QCOMPARE(boundAt(arguments, m_profile).second,
                     process.processEnvironment().value(QStringLiteral("HOME"))
                         + QStringLiteral("/.run/profile-1"));
        }
        process.start();
        QVERIFY(process.waitForFinished(10000));
        const QString output = QString::fromLocal8Bit(process.readAll());
        // Nothing the run learns of its places names the user's folders, nor is one there.
        for (const QString &place : {captures, target})
            QVERIFY2(!output.contains(place + u' ') && !output.contains(place + u'/'),
                     qPrintable(place + u'\n' + output));
        QVERIFY2(!output.contains(QLatin1String("SECRET-DOCS")), qPrintable(output));
        // Of the profile folder only the copy of the configuration, where the namespace has one.
        for (const char *name : {"Keen.conf", "mapper-0.80.map"})
            QVERIFY2(!output.contains(QLatin1String(name)), qPrintable(output));

        // Put in their places: the captures under free names, the key map, the image.
        QCOMPARE(mvtest::fileBytes(captures + QStringLiteral("/keen_000.png")), "earlier");
        QCOMPARE(mvtest::fileBytes(captures + QStringLiteral("/keen_001.png")), "new\n");
        QCOMPARE(mvtest::fileBytes(captures + QStringLiteral("/LISTING.TXT")), "\n");
        QCOMPARE(mvtest::fileBytes(captures + QStringLiteral("/KEYS.TXT")), "key_a \"key 97\"\n");
        QCOMPARE(mvtest::fileBytes(captures + QStringLiteral("/LETTER.TXT")), "SECRET-DOCS");
        QCOMPARE(mvtest::fileBytes(mapper), "key_b \"key 98\"\n");
        QCOMPARE(mvtest::fileBytes(target + QStringLiteral("/NEW.IMG")), "image\n");
        const QStringList told = emulator::outputsToldOf(process);
        QCOMPARE(told.size(), 3);
        // Which file got which name: the capture a free one beside the earlier capture.
        const QList<emulator::PutFile> put = emulator::outputsPutOf(process);
        QVERIFY(put.contains(emulator::PutFile {captures, QStringLiteral("keen_000.png"),
                                                QStringLiteral("keen_001.png")}));
        QVERIFY(put.contains(
            emulator::PutFile {target, QStringLiteral("NEW.IMG"), QStringLiteral("NEW.IMG")}));
        QVERIFY2(told.join(u'\n').contains(captures), qPrintable(told.join(u'\n')));
        QVERIFY2(told.join(u'\n').contains(QLatin1String("keen_001.png")),
                 qPrintable(told.join(u'\n')));
        QVERIFY(mvtest::fileBytes(conf).contains(captures.toUtf8()));
        QVERIFY2(mvtest::runHomesLeft().isEmpty(), qPrintable(mvtest::runHomesLeft().join(u' ')));
    }

    // An emulator started through a link is there by the link and as the program it really is:
    // it finds its own files beside the latter. A link in a folder the run is given is left be.
    void namespaceKeepsTheProgramsLink()
    {
        QTemporaryDir install;
        QVERIFY(install.isValid());
        const QString program = real(install.path()) + QStringLiteral("/staging/dosbox");
        QVERIFY(mvtest::writeFile(program, "#!/bin/sh\n"));
        const QString link = m_home + QStringLiteral("/bin/dosbox-staging");
        QVERIFY(QDir().mkpath(m_home + QStringLiteral("/bin")));
        QVERIFY(QFile::link(program, link));
        QVERIFY(QFile::link(program, m_game + QStringLiteral("/DOSBOX")));
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), m_home);

        emulator::CommandLine line;
        line.program = link;
        line.ownDriveLines = {QStringLiteral("mount c \"") + m_game + QStringLiteral("\"")};
        platform::RunPlaces plan
            = emulator::runPlaces(emulator::runReach(line, env, {}), QStringLiteral("s1"));
        QVERIFY(plan.places.contains(RunPlace {RunPlace::Kind::Symlink, program, link}));
        QCOMPARE(hostPathOf(plan, program), program);
        QCOMPARE(hostPathOf(plan, program.section(u'/', 0, -2) + QStringLiteral("/resources")),
                 program.section(u'/', 0, -2) + QStringLiteral("/resources"));

        line.program = m_game + QStringLiteral("/DOSBOX");
        plan = emulator::runPlaces(emulator::runReach(line, env, {}), QStringLiteral("s1"));
        for (const RunPlace &entry : std::as_const(plan.places))
            QVERIFY2(entry.kind != RunPlace::Kind::Symlink || entry.target != line.program,
                     qPrintable(entry.target));
        QCOMPARE(hostPathOf(plan, program), program);
    }

    // The emulator opens each place by the path it was told. Where a link on that path makes it
    // another place for the kernel (the games on another disk, a language file that is a link),
    // the place is bound where the kernel names it and the told path is a link to it, unless a
    // place of the run brings it already: a drive inside another's linked folder comes through
    // that link, one inside a drive through the drive.
    void namespaceKeepsThePathsTheRunIsTold()
    {
        QTemporaryDir disk;
        QVERIFY(disk.isValid());
        const QString other = real(disk.path());
        QVERIFY(QDir().mkpath(other + QStringLiteral("/Games/Keen/Data")));
        QVERIFY(QDir().mkpath(other + QStringLiteral("/Games/Keen/Save")));
        QVERIFY(QDir().mkpath(other + QStringLiteral("/Games/Disks")));
        QVERIFY(mvtest::makeFat12Floppy(other + QStringLiteral("/Games/Disks/A.IMG"), {}));
        QVERIFY(mvtest::writeFile(other + QStringLiteral("/Lang/de.lng"), "x"));
        const QString games = m_home + QStringLiteral("/Linked");
        QVERIFY(QFile::link(other + QStringLiteral("/Games"), games));
        QVERIFY(QFile::link(other + QStringLiteral("/Lang/de.lng"),
                            m_home + QStringLiteral("/de.lng")));
        QVERIFY(QFile::link(other + QStringLiteral("/Games/Keen/Save"),
                            m_game + QStringLiteral("/SAVE")));
        const QString conf = m_profile + QStringLiteral("/Linked.conf");
        QVERIFY(mvtest::writeFile(conf, "[dosbox]\nlanguage=" + m_home.toUtf8() + "/de.lng\n"));
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), m_home);

        emulator::CommandLine line;
        line.program = QStringLiteral("/usr/bin/dosbox");
        line.arguments = {QStringLiteral("-conf"), conf};
        line.ownDriveLines = {
            QStringLiteral("mount c \"%1/Keen\"").arg(games),
            QStringLiteral("mount d \"%1/Keen/Data\"").arg(games),
            QStringLiteral("imgmount a \"%1/Disks/A.IMG\" -t floppy").arg(games),
            QStringLiteral("mount e \"%1\"").arg(m_game),
            QStringLiteral("mount f \"%1/SAVE\"").arg(m_game),
        };
        const platform::RunPlaces plan
            = emulator::runPlaces(emulator::runReach(line, env, {}), QStringLiteral("s1"));
        QList<RunPlace> links;
        for (const RunPlace &entry : plan.places) {
            if (entry.kind == RunPlace::Kind::Symlink && entry.target.startsWith(m_home))
                links << entry;
        }
        const QList<RunPlace> expected {
            {RunPlace::Kind::Symlink, other + QStringLiteral("/Lang/de.lng"),
             m_home + QStringLiteral("/de.lng")},
            {RunPlace::Kind::Symlink, other + QStringLiteral("/Games/Disks"),
             games + QStringLiteral("/Disks")},
            {RunPlace::Kind::Symlink, other + QStringLiteral("/Games/Keen"),
             games + QStringLiteral("/Keen")},
        };
        QCOMPARE(links, expected);
        QCOMPARE(hostPathOf(plan, other + QStringLiteral("/Games/Keen/Data")),
                 other + QStringLiteral("/Games/Keen/Data"));
        QVERIFY(writableIn(plan, other + QStringLiteral("/Games/Keen")));
        QCOMPARE(hostPathOf(plan, other + QStringLiteral("/Games/Disks/A.IMG")),
                 other + QStringLiteral("/Games/Disks/A.IMG"));
        QVERIFY(hostPathOf(plan, other + QStringLiteral("/Games/Disks")).isEmpty());
    }

    // A drive only read that is or holds the home folder gives the run none of the home, in
    // the namespace and in the ruleset, also where the data folder lies elsewhere.
    void refusedReads_data()
    {
        QTest::addColumn<QString>("drive");
        QTest::newRow("the home folder") << QStringLiteral("~");
        QTest::newRow("the home folder, written otherwise") << QStringLiteral("~/Games/..");
        QTest::newRow("the folder that holds it") << QStringLiteral("~/..");
    }
    void refusedReads()
    {
        QFETCH(QString, drive);
        drive.replace(QLatin1String("~"), m_home);
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        const QString dataBefore = App.PathToAppSupport;
        App.PathToAppSupport = elsewhere.path();
        const auto back = qScopeGuard([&dataBefore] { App.PathToAppSupport = dataBefore; });
        QVERIFY(mvtest::writeFile(m_home + QStringLiteral("/NOTES.TXT"), "mine"));

        emulator::CommandLine line;
        line.program = QStringLiteral("/usr/bin/dosbox");
        line.arguments = {QStringLiteral("-c"),
                          QStringLiteral("mount d \"") + drive + QStringLiteral("\" -t cdrom")};
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), m_home);
        const emulator::RunReach reach = emulator::runReach(line, env, {});
        QVERIFY(!reach.readOnlyDrives.isEmpty());
        for (const QString &path :
             {m_home + QStringLiteral("/NOTES.TXT"), m_home + QStringLiteral("/.ssh/id_rsa")}) {
            QVERIFY2(!reachable(rulesOf(reach), path), qPrintable(path));
            QVERIFY2(hostPathOf(emulator::runPlaces(reach, QStringLiteral("s1")), path).isEmpty(),
                     qPrintable(path));
        }
    }

    // Places that hold the home folder or the program's files are never written, whatever drive
    // or setting names them; a configuration outside a profile folder is only read.
    void refusedWrites_data()
    {
        QTest::addColumn<QString>("drive");
        QTest::newRow("the home folder") << QStringLiteral("~");
        QTest::newRow("the data folder") << QStringLiteral("<data>");
        QTest::newRow("the keys") << QStringLiteral("~/.ssh");
        QTest::newRow("a system folder") << QStringLiteral("/etc");
    }

    void refusedWrites()
    {
        QFETCH(QString, drive);
        const QString data = real(data::programFolderPath());
        drive.replace(QLatin1String("<data>"), data);
        drive.replace(QLatin1String("~"), m_home);
        emulator::CommandLine line;
        line.program = QStringLiteral("/usr/bin/dosbox");
        const QString fallback
            = real(emulator::configurationsFolder()) + QStringLiteral("/Morvalinth.conf");
        QVERIFY(mvtest::writeFile(fallback, "[sdl]\nmapperfile=" + drive.toUtf8() + "\n"));
        line.arguments = {QStringLiteral("-conf"), fallback, QStringLiteral("-c"),
                          QStringLiteral("mount c \"") + drive + QStringLiteral("\"")};
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), m_home);
        const SandboxRules rules = rulesOf(emulator::runReach(line, env));
        QVERIFY(!writable(rules, drive + QStringLiteral("/FILE.TXT")));
        QVERIFY(accessOf(rules, fallback) == SandboxAccess::ReadExecute);
        QVERIFY(!reachable(
            rules, real(emulator::configurationsFolder()) + QStringLiteral("/Keen/Keen.conf")));
    }

    // The sandbox holds a real process: it reads the system and its own folder, nothing else of
    // the home folder, and writes only where it was given.
    void sandboxHoldsTheProcess_data() { mvtest::addHoldingModeRows(); }

    void sandboxHoldsTheProcess()
    {
        QFETCH(SandboxMode, mode);
        SKIP_UNLESS_OFFERED(mode);
        QVERIFY(mvtest::writeFile(m_home + QStringLiteral("/NOTES.TXT"), "SECRET\n"));
        QVERIFY(mvtest::writeFile(m_home + QStringLiteral("/.ssh/id_test"), "SECRET\n"));
        QVERIFY(mvtest::writeFile(m_game + QStringLiteral("/GAME.TXT"), "GAME\n"));
        const auto run = [&](const QString &script) {
            emulator::CommandLine line;
            line.program = QStringLiteral("/bin/sh");
            line.arguments = {QStringLiteral("-c"), script};
            line.ownDriveLines = {QStringLiteral("mount c \"") + m_game + QStringLiteral("\"")};
            QProcess process;
            process.setProcessChannelMode(QProcess::MergedChannels);
            process.setProgram(line.program);
            process.setArguments(line.arguments);
            const emulator::SandboxStart start = emulator::sandboxProcess(
                process, line, QProcessEnvironment::systemEnvironment(), mvtest::testSandbox(mode));
            [&] {
                QVERIFY2(start.ok() && start.sandboxed && start.mode == mode,
                         qPrintable(start.error));
            }();
            process.start();
            process.waitForFinished(10000);
            return QString::fromLocal8Bit(process.readAll());
        };
        QCOMPARE(run(QStringLiteral("cat /etc/passwd >/dev/null && echo read-etc")).trimmed(),
                 QStringLiteral("read-etc"));
        // Of /etc only what the emulators read: not the accounts' secrets, not the machine's own
        // settings.
        QCOMPARE(run(QStringLiteral("cat /etc/hostname >/dev/null 2>&1 && echo hostname; "
                                    "cat /etc/shadow >/dev/null 2>&1 && echo shadow; echo end"))
                     .trimmed(),
                 QStringLiteral("end"));
        // Nor the machine's identity, which tells the computer apart (a run's home has one of the
        // run's own).
        const QByteArray machine = mvtest::fileBytes(QStringLiteral("/etc/machine-id")).trimmed();
        const QString id = run(QStringLiteral("cat /etc/machine-id /var/lib/dbus/machine-id 2>&1"));
        QVERIFY2(machine.isEmpty() || !id.contains(QString::fromLatin1(machine)), qPrintable(id));
        QVERIFY(!run(QStringLiteral("cat ~/.ssh/id_test")).contains(QLatin1String("SECRET")));
        const QString listing = run(QStringLiteral("ls -a ~ || echo refused"));
        QVERIFY2(!listing.contains(QLatin1String("NOTES.TXT"))
                     && !listing.contains(QLatin1String(".ssh")),
                 qPrintable(listing));
        QVERIFY(!run(QStringLiteral("cat ~/NOTES.TXT")).contains(QLatin1String("SECRET")));
        QVERIFY(run(QStringLiteral("cat ") + m_game + QStringLiteral("/GAME.TXT"))
                    .contains(QLatin1String("GAME")));
        run(QStringLiteral("echo x > ~/LEFT.TXT; echo y > ") + m_game + QStringLiteral("/NEW.TXT"));
        QVERIFY(!QFile::exists(m_home + QStringLiteral("/LEFT.TXT")));
        QVERIFY(QFile::exists(m_game + QStringLiteral("/NEW.TXT")));
        run(QStringLiteral("rm -f ~/.ssh/id_test"));
        QVERIFY(QFile::exists(m_home + QStringLiteral("/.ssh/id_test")));
        // A link in the game's folder leads nowhere the sandbox does not let it.
        QFile::remove(m_game + QStringLiteral("/KEYS"));
        QVERIFY(QFile::link(m_home + QStringLiteral("/.ssh"), m_game + QStringLiteral("/KEYS")));
        QVERIFY(!run(QStringLiteral("cat ") + m_game + QStringLiteral("/KEYS/id_test"))
                     .contains(QLatin1String("SECRET")));
    }

    // Folders beyond a run's own places are the setup's alone: the program's own setup gives
    // none, so a folder the tests' setup gives is out of its runs' reach.
    void furtherFoldersOnlyFromTheSetup_data() { sandboxHoldsTheProcess_data(); }
    void furtherFoldersOnlyFromTheSetup()
    {
        QFETCH(SandboxMode, mode);
        SKIP_UNLESS_OFFERED(mode);
        QTemporaryDir scratch; // a scratch folder of the tests' (common/SandboxTestGrants.cpp)
        QVERIFY(scratch.isValid());
        const auto writes = [&](const platform::SandboxSetup &setup, const QString &name) {
            const QString file = scratch.filePath(name);
            emulator::CommandLine line;
            line.program = QStringLiteral("/bin/sh");
            line.arguments = {QStringLiteral("-c"), QStringLiteral("echo x > \"%1\"").arg(file)};
            QProcess process;
            process.setProgram(line.program);
            process.setArguments(line.arguments);
            const emulator::SandboxStart start = emulator::sandboxProcess(
                process, line, QProcessEnvironment::systemEnvironment(), setup);
            if (!start.ok() || !start.sandboxed)
                return false;
            process.start();
            process.waitForFinished(10000);
            return QFile::exists(file);
        };
        platform::SandboxSetup own;
        own.mode = mode;
        QVERIFY(!writes(own, QStringLiteral("OWN.TXT")));
        QVERIFY(writes(mvtest::testSandbox(mode), QStringLiteral("TESTS.TXT")));
    }

    // A run home whose lock no program holds was left by a program that was killed: it goes at
    // the next start, whatever its age, what its run wrote put in its place first. One that a
    // program still holds (this one, or another that is still going) stays, and so does a home
    // that is a link.
    void leftRunHomesGoAtTheNextStart()
    {
        const QString own = emulator::makeRunSettingsHome(
            emulator::emulatorSettingsHome(core::EmulatorVariant::Staging));
        QVERIFY(!own.isEmpty());
        const QString base = QFileInfo(own).absolutePath();
        const QString captures = m_home + QStringLiteral("/LeftCaptures");
        QVERIFY(QDir(captures).removeRecursively() && QDir().mkpath(captures));
        // As a killed program leaves them: its mark free, its outputs noted.
        const auto leftHome = [&](const QString &name, bool marked) {
            const QString home = base + u'/' + name;
            [&] {
                QVERIFY(
                    leftHomeWithACapture(home, captures, marked, name + QStringLiteral(".png")));
            }();
            return home;
        };
        const QString killed = leftHome(QStringLiteral("run-killed"), true);
        const QString older = leftHome(QStringLiteral("run-unmarked"), false);
        const QString going = leftHome(QStringLiteral("run-going"), true);
        // Another program that is still going holds its mark.
        QProcess holder;
        holder.start(QStringLiteral("flock"),
                     {QStringLiteral("-n"), QStringLiteral("-F"), going + QStringLiteral(".lock"),
                      QStringLiteral("sleep"), QStringLiteral("30")});
        QVERIFY(holder.waitForStarted());
        const auto stopHolder = qScopeGuard([&holder] {
            holder.kill();
            holder.waitForFinished();
        });
        // flock becomes the program it starts once it holds the lock.
        const QString command = QStringLiteral("/proc/%1/comm").arg(holder.processId());
        QTRY_COMPARE_WITH_TIMEOUT(mvtest::fileBytesOrMissing(command).trimmed(),
                                  QByteArray("sleep"), 10000);
        QVERIFY(QFile::link(going, base + QStringLiteral("/run-link")));

        // A folder of a run home's name with neither of the program's marks, a lock or the
        // note of its outputs, is none of the program's: it stays with what it holds.
        const QString notOurs = base + QStringLiteral("/run-notours");
        QVERIFY(mvtest::writeFile(notOurs + QStringLiteral("/keep.txt"), "the user's"));

        emulator::removeLeftRunHomes();
        QCOMPARE(mvtest::fileBytesOrMissing(notOurs + QStringLiteral("/keep.txt")), "the user's");
        QVERIFY(QDir(notOurs).removeRecursively());
        for (const QString &gone : {killed, older}) {
            QVERIFY2(!QFileInfo::exists(gone), qPrintable(gone));
            QVERIFY(!QFileInfo::exists(gone + QStringLiteral(".outputs")));
            QCOMPARE(mvtest::fileBytes(captures + u'/' + QFileInfo(gone).fileName()
                                       + QStringLiteral(".png")),
                     "capture");
        }
        QVERIFY(!QFileInfo::exists(killed + QStringLiteral(".lock")));
        for (const QString &kept : {own, going, base + QStringLiteral("/run-link")})
            QVERIFY2(QFileInfo::exists(kept), qPrintable(kept));
        QVERIFY(!QFileInfo::exists(captures + QStringLiteral("/run-going.png")));

        // Once the other program has ended, its home goes too; this program's own goes with its
        // run.
        holder.kill();
        holder.waitForFinished();
        QFile::remove(base + QStringLiteral("/run-link"));
        emulator::removeLeftRunHomes();
        QVERIFY(!QFileInfo::exists(going));
        QVERIFY(QFileInfo::exists(own));
        emulator::removeRunSettingsHome(own);
        QVERIFY(mvtest::runHomesLeft().isEmpty());
    }

    // A start that puts a left home's outputs in their places holds the home's mark meanwhile, as
    // a program holds its own runs' homes: another start at that moment (a copy that could not
    // take the data folder's lock either) finds the home in use and does not put the same
    // captures there a second time.
    void leftHomeIsHeldWhileItsOutputsArePut_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::newRow("marked by its lock") << true;
        QTest::newRow("marked by its note") << false;
    }

    void leftHomeIsHeldWhileItsOutputsArePut()
    {
        QFETCH(bool, locked);
        const QString own = emulator::makeRunSettingsHome(
            emulator::emulatorSettingsHome(core::EmulatorVariant::Staging));
        QVERIFY(!own.isEmpty());
        const auto removeOwn = qScopeGuard([&own] { emulator::removeRunSettingsHome(own); });
        const QString left = QFileInfo(own).absolutePath() + QStringLiteral("/run-beingput");
        const QString lock = left + QStringLiteral(".lock");
        const QString captures = m_home + QStringLiteral("/HeldCaptures");
        QVERIFY(QDir(captures).removeRecursively() && QDir().mkpath(captures));
        QVERIFY(leftHomeWithACapture(left, captures, locked));

        // What another program's start finds while this one puts the capture in its place: a
        // home without a lock that its note marks, or a lock it can take, is one it would take.
        bool paused = false;
        bool takenByAnother = false;
        emulator::setDeliveryPauseForTesting([&] {
            paused = true;
            const int fd = ::open(QFile::encodeName(lock).constData(), O_RDONLY | O_CLOEXEC);
            takenByAnother = fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            if (fd >= 0)
                ::close(fd);
        });
        const auto noPause = qScopeGuard([] { emulator::setDeliveryPauseForTesting({}); });
        emulator::removeLeftRunHomes();

        QVERIFY(paused);
        QVERIFY2(!takenByAnother, "another start could take the home while it was put");
        QCOMPARE(mvtest::fileBytesOrMissing(captures + QStringLiteral("/game_000.png")), "capture");
        QVERIFY(!QFileInfo::exists(left));
        QVERIFY(!QFileInfo::exists(lock));
        QVERIFY(!QFileInfo::exists(emulator::runOutputsNote(left)));
    }

    // A home whose outputs could not all be put keeps its mark's file, free, beside it: another
    // start that opened the mark while this one held it takes that same mark once it is let go,
    // and a third start then finds the home in use, not a home without a mark that it may take
    // too and put the same captures from a second time.
    void leftHomeKeepsItsMarkWhileItsOutputsWait_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::newRow("marked by its lock") << true;
        QTest::newRow("marked by its note") << false;
    }

    void leftHomeKeepsItsMarkWhileItsOutputsWait()
    {
        QFETCH(bool, locked);
        const QString own = emulator::makeRunSettingsHome(
            emulator::emulatorSettingsHome(core::EmulatorVariant::Staging));
        QVERIFY(!own.isEmpty());
        const auto removeOwn = qScopeGuard([&own] { emulator::removeRunSettingsHome(own); });
        const QString left = QFileInfo(own).absolutePath() + QStringLiteral("/run-notput");
        const QString lock = left + QStringLiteral(".lock");
        // A file where the captures' folder should be: the capture cannot be put there.
        const QString captures = m_home + QStringLiteral("/WaitingCaptures");
        QVERIFY(QDir(captures).removeRecursively() && QDir().mkpath(captures));
        QVERIFY(leftHomeWithACapture(left, captures, locked));
        QVERIFY(QDir(captures).removeRecursively() && mvtest::writeFile(captures, "in the way"));
        const auto cleanUp = qScopeGuard([&captures, &left, &lock] {
            emulator::setDeliveryPauseForTesting({});
            QFile::remove(captures);
            QDir(left).removeRecursively();
            QFile::remove(lock);
        });

        // Another program's start opens the mark while this one holds it.
        int other = -1;
        emulator::setDeliveryPauseForTesting([&] {
            if (other < 0)
                other = ::open(QFile::encodeName(lock).constData(), O_RDONLY | O_CLOEXEC);
        });
        emulator::removeLeftRunHomes();
        QVERIFY(other >= 0);
        const auto closeOther = qScopeGuard([&other] { ::close(other); });
        QVERIFY(emulator::outputsWait(left));
        // It takes the mark now, and puts the capture in its place meanwhile.
        QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), 0);

        int deliveries = 0;
        emulator::setDeliveryPauseForTesting([&deliveries] { ++deliveries; });
        emulator::removeLeftRunHomes();
        QVERIFY2(deliveries == 0, "a start took a home another one holds");
        QVERIFY(emulator::outputsWait(left));
    }

    // Where the data folder is reached through a link (a home's .local/share on another disk),
    // the run's note names its outputs as the kernel does, through the folder the link leads to:
    // they are the run's own all the same, and reach the captures folder. They went with the
    // home, untold.
    void outputsReachTheirPlaceThroughALinkedDataFolder_data() { sandboxHoldsTheProcess_data(); }
    void outputsReachTheirPlaceThroughALinkedDataFolder()
    {
        QFETCH(SandboxMode, mode);
        SKIP_UNLESS_OFFERED(mode);
        const QString linked = m_home + QStringLiteral("/LinkedData");
        QFile::remove(linked);
        QVERIFY(QFile::link(real(data::programFolderPath()), linked));
        const QString dataBefore = App.PathToAppSupport;
        App.PathToAppSupport = linked;
        const auto back = qScopeGuard([&dataBefore, &linked] {
            App.PathToAppSupport = dataBefore;
            QFile::remove(linked);
        });
        const QString captures = m_home + QStringLiteral("/LinkCaptures");
        QVERIFY(QDir(captures).removeRecursively() && QDir().mkpath(captures));
        const QString conf = m_home + QStringLiteral("/Linked.conf");
        QVERIFY(mvtest::writeFile(conf, "[dosbox]\ncaptures=" + captures.toUtf8() + "\n"));
        QProcess process;
        QString output;
        const QString problem = runShellGivenConf(
            process, mode, conf,
            QStringLiteral("echo shot > \"$(sed -n 's/^captures=//p' \"$2\")/shot_000.png\""),
            output);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(mvtest::fileBytesOrMissing(captures + QStringLiteral("/shot_000.png")), "shot\n");
        QVERIFY(mvtest::runHomesLeft().isEmpty());
    }

    // The user is told where a run's captures and key map went by the paths the user chose them
    // by, through the links on the way (a Pictures folder on another disk), not by where the
    // links lead, a path the user never typed.
    void outputsAreToldByTheChosenPaths_data() { sandboxHoldsTheProcess_data(); }
    void outputsAreToldByTheChosenPaths()
    {
        QFETCH(SandboxMode, mode);
        SKIP_UNLESS_OFFERED(mode);
        const QString root = m_home + QStringLiteral("/ChosenNames");
        QVERIFY(QDir(root).removeRecursively());
        const QString disk = root + QStringLiteral("/Disk");
        QVERIFY(QDir().mkpath(disk + QStringLiteral("/Shots")));
        QVERIFY(mvtest::writeFile(disk + QStringLiteral("/Maps/mapper.map"), "the user's keys"));
        QVERIFY(QFile::link(disk, root + QStringLiteral("/Pictures")));
        const QString captures = root + QStringLiteral("/Pictures/Shots");
        const QString mapper = root + QStringLiteral("/Pictures/Maps/mapper.map");
        const QString conf = root + QStringLiteral("/Chosen.conf");
        QVERIFY(mvtest::writeFile(conf,
                                  "[sdl]\nmapperfile=" + mapper.toUtf8()
                                      + "\n[dosbox]\ncaptures=" + captures.toUtf8() + "\n"));
        QProcess process;
        QString output;
        const QString problem = runShellGivenConf(
            process, mode, conf,
            QStringLiteral("echo shot > \"$(sed -n 's/^captures=//p' \"$2\")/shot_000.png\"; "
                           "echo keys > \"$(sed -n 's/^mapperfile=//p' \"$2\")\""),
            output);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY2(output.isEmpty(), qPrintable(output));
        QCOMPARE(mvtest::fileBytesOrMissing(disk + QStringLiteral("/Shots/shot_000.png")),
                 "shot\n");
        QCOMPARE(mvtest::fileBytesOrMissing(disk + QStringLiteral("/Maps/mapper.map")), "keys\n");
        const QString told = emulator::outputsToldOf(process).join(u'\n');
        QVERIFY2(told.contains(QDir::toNativeSeparators(captures))
                     && told.contains(QDir::toNativeSeparators(mapper)),
                 qPrintable(told));
        QVERIFY2(!told.contains(real(disk)), qPrintable(told));
        QVERIFY(mvtest::runHomesLeft().isEmpty());
    }

    // A run that puts a link in place of its own outputs (its captures folder, the key map's
    // folder) gets nothing of what the link leads to: the end of the run takes only what lies in
    // the run's own folders, no link followed. The program moved the user's files from where the
    // link led into the captures folder, or the file there over the user's key map.
    void linksInPlaceOfTheOutputsLeadNowhere_data() { sandboxHoldsTheProcess_data(); }
    void linksInPlaceOfTheOutputsLeadNowhere()
    {
        QFETCH(SandboxMode, mode);
        SKIP_UNLESS_OFFERED(mode);
        const QString privy = m_home + QStringLiteral("/Private");
        QVERIFY(QDir(privy).removeRecursively());
        QVERIFY(mvtest::writeFile(privy + QStringLiteral("/letter.txt"), "SECRET"));
        const QString privyMaps = m_home + QStringLiteral("/PrivateMaps");
        QVERIFY(QDir(privyMaps).removeRecursively());
        QVERIFY(mvtest::writeFile(privyMaps + QStringLiteral("/mapper.map"), "SECRET KEYS"));
        const QString captures = m_home + QStringLiteral("/LinkedCaptures");
        QVERIFY(QDir(captures).removeRecursively() && QDir().mkpath(captures));
        const QString mapper = m_profile + QStringLiteral("/mapper.map");
        QVERIFY(mvtest::writeFile(mapper, "the user's keys"));
        const QString conf = m_home + QStringLiteral("/Links.conf");
        QVERIFY(mvtest::writeFile(conf,
                                  "[sdl]\nmapperfile=" + mapper.toUtf8()
                                      + "\n[dosbox]\ncaptures=" + captures.toUtf8() + "\n"));
        QProcess process;
        QString output;
        const QString problem = runShellGivenConf(
            process, mode, conf,
            QStringLiteral("caps=$(sed -n 's/^captures=//p' \"$2\"); "
                           "map=$(sed -n 's/^mapperfile=//p' \"$2\"); maps=$(dirname \"$map\"); "
                           "rmdir \"$caps\" && ln -s \"%1\" \"$caps\"; "
                           "rm -r \"$maps\" && ln -s \"%2\" \"$maps\"; ls -la \"$caps\" \"$maps\"")
                .arg(privy, privyMaps),
            output);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(mvtest::fileBytesOrMissing(privy + QStringLiteral("/letter.txt")), "SECRET");
        QVERIFY2(QDir(captures).isEmpty(), qPrintable(output));
        QCOMPARE(mvtest::fileBytes(mapper), "the user's keys");
        QCOMPARE(mvtest::fileBytes(privyMaps + QStringLiteral("/mapper.map")), "SECRET KEYS");
        QVERIFY(mvtest::runHomesLeft().isEmpty());
    }

    // A folder of a run home's name beside something that bears the name of a mark but is none
    // the program makes (a note that lists no outputs of that home, another account's file, a
    // folder, a FIFO) is no run's: the start leaves it and the thing beside it as they are. It
    // removed the folder, or waited at the open of a FIFO for ever.
    void foldersBesideMarksNotTheProgramsStay_data()
    {
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("kind");
        QTest::newRow("note of other words")
            << QStringLiteral(".outputs") << QStringLiteral("text");
        QTest::newRow("note of outputs elsewhere")
            << QStringLiteral(".outputs") << QStringLiteral("elsewhere");
        QTest::newRow("note of another account")
            << QStringLiteral(".outputs") << QStringLiteral("another");
        QTest::newRow("note a FIFO") << QStringLiteral(".outputs") << QStringLiteral("fifo");
        QTest::newRow("lock a folder") << QStringLiteral(".lock") << QStringLiteral("folder");
        QTest::newRow("lock a FIFO") << QStringLiteral(".lock") << QStringLiteral("fifo");
        QTest::newRow("lock of another account")
            << QStringLiteral(".lock") << QStringLiteral("another");
    }

    void foldersBesideMarksNotTheProgramsStay()
    {
        QFETCH(QString, mark);
        QFETCH(QString, kind);
        if (kind == QLatin1String("another") && ::geteuid() != 0)
            QSKIP("Giving a file to another account needs root.");
        const QString base = emulator::emulatorSettingsHome(core::EmulatorVariant::Staging);
        const QString folder = base + QStringLiteral("/run-usersown");
        const QString beside = folder + mark;
        const auto cleanUp = qScopeGuard([&] {
            QDir(folder).removeRecursively();
            QDir(beside).removeRecursively();
            QFile::remove(beside);
        });
        QVERIFY(mvtest::writeFile(folder + QStringLiteral("/.outputs/0/keep.txt"), "the user's"));
        const QString captures = m_home + QStringLiteral("/NotOursCaptures");
        QVERIFY(QDir(captures).removeRecursively() && QDir().mkpath(captures));
        const QString elsewhere = m_home + QStringLiteral("/NotOursElsewhere");
        QVERIFY(mvtest::writeFile(elsewhere + QStringLiteral("/kept.txt"), "kept"));
        // A note as the program writes one lists outputs in the home's own outputs folder.
        const auto noteOf = [&](const QString &own) {
            return QJsonDocument(QJsonArray {QJsonObject {{QStringLiteral("place"), captures},
                                                          {QStringLiteral("own"), own},
                                                          {QStringLiteral("file"), false}}})
                .toJson();
        };
        if (kind == QLatin1String("text"))
            QVERIFY(mvtest::writeFile(beside, "the user's own words"));
        else if (kind == QLatin1String("elsewhere"))
            QVERIFY(mvtest::writeFile(beside, noteOf(elsewhere)));
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(beside));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(beside).constData(), 0600), 0);
        if (kind == QLatin1String("another")) {
            QVERIFY(mvtest::writeFile(beside,
                                      mark == QLatin1String(".outputs")
                                          ? noteOf(folder + QStringLiteral("/.outputs/0"))
                                          : QByteArray()));
            QCOMPARE(::chown(QFile::encodeName(beside).constData(), 65534, 65534), 0);
        }

        // At the start, on a thread of the test's: a start that waits for ever fails the test.
        std::atomic<bool> done {false};
        std::thread start([&done] {
            emulator::removeLeftRunHomes();
            done = true;
        });
        const bool ended = QTest::qWaitFor([&done] { return done.load(); }, 5000);
        if (!ended) {
            // Lets the start's open of the FIFO go on.
            const int writer = ::open(QFile::encodeName(beside).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
        }
        start.join();
        QVERIFY2(ended, "the start waited at an open");
        QCOMPARE(mvtest::fileBytesOrMissing(folder + QStringLiteral("/.outputs/0/keep.txt")),
                 "the user's");
        QVERIFY(QFileInfo::exists(beside) || QFileInfo(beside).isSymLink());
        QCOMPARE(mvtest::fileBytesOrMissing(elsewhere + QStringLiteral("/kept.txt")), "kept");
        QVERIFY(QDir(captures).isEmpty());
    }

    // What a run wrote that cannot be put in its place (the captures folder cannot be made, the
    // key map's folder is a file) is not lost with the run's home: the home keeps it, the console
    // says where, and the next start puts it in place once the place takes it. What was put in
    // its place stays where it was put.
    void outputsThatCannotBePutInPlaceWait()
    {
        const QString family = emulator::emulatorSettingsHome(core::EmulatorVariant::Staging);
        const QString home = emulator::makeRunSettingsHome(family);
        QVERIFY(!home.isEmpty());
        const QString root = m_home + QStringLiteral("/Waiting");
        QVERIFY(QDir(root).removeRecursively() && QDir().mkpath(root));
        const QString captures = root + QStringLiteral("/Captures");
        const QString delivered = root + QStringLiteral("/Delivered");
        const QString mapFolder = root + QStringLiteral("/Maps");
        const QString map = mapFolder + QStringLiteral("/mapper.map");
        // Places that cannot take anything now: a file where a folder must be.
        QVERIFY(mvtest::writeFile(captures, "a file of the user's"));
        QVERIFY(mvtest::writeFile(mapFolder, "another file of the user's"));
        const QString own = home + QStringLiteral("/.outputs/");
        QVERIFY(emulator::prepareRunOutputs(home,
                                            {{captures, own + QStringLiteral("0"), false},
                                             {delivered, own + QStringLiteral("1"), false},
                                             {map, own + QStringLiteral("2/mapper.map"), true}}));
        QVERIFY(mvtest::writeFile(own + QStringLiteral("0/game_000.png"), "capture 0"));
        QVERIFY(mvtest::writeFile(own + QStringLiteral("0/game_001.png"), "capture 1"));
        QVERIFY(mvtest::writeFile(own + QStringLiteral("1/game_000.png"), "delivered"));
        QVERIFY(mvtest::writeFile(own + QStringLiteral("2/mapper.map"), "keys"));

        // As the end of the run does it.
        const QStringList told = emulator::deliverRunOutputs(home);
        emulator::removeRunSettingsHome(home);
        QCOMPARE(mvtest::fileBytes(delivered + QStringLiteral("/game_000.png")), "delivered");
        QCOMPARE(mvtest::fileBytes(own + QStringLiteral("0/game_000.png")), "capture 0");
        QCOMPARE(mvtest::fileBytes(own + QStringLiteral("0/game_001.png")), "capture 1");
        QCOMPARE(mvtest::fileBytes(own + QStringLiteral("2/mapper.map")), "keys");
        QCOMPARE(mvtest::fileBytes(captures), "a file of the user's");
        QCOMPARE(mvtest::fileBytes(mapFolder), "another file of the user's");
        const QString joined = told.join(u'\n');
        QVERIFY2(joined.contains(QDir::toNativeSeparators(captures))
                     && joined.contains(QDir::toNativeSeparators(own + QStringLiteral("0")))
                     && joined.contains(QDir::toNativeSeparators(map)),
                 qPrintable(joined));

        // The places take them now.
        QVERIFY(QFile::remove(captures) && QDir().mkpath(captures));
        QVERIFY(QFile::remove(mapFolder) && QDir().mkpath(mapFolder));
        emulator::removeLeftRunHomes();
        QCOMPARE(mvtest::fileBytes(captures + QStringLiteral("/game_000.png")), "capture 0");
        QCOMPARE(mvtest::fileBytes(captures + QStringLiteral("/game_001.png")), "capture 1");
        QCOMPARE(mvtest::fileBytes(map), "keys");
        QVERIFY(!QFileInfo::exists(home));
        QVERIFY(!QFileInfo::exists(emulator::runOutputsNote(home)));
        QVERIFY(mvtest::runHomesLeft().isEmpty());
    }

    // A folder outside the program's own that is gone when the run ends (a stick pulled out, one
    // never mounted, a folder renamed meanwhile) is not made again where it was: an empty mount
    // point would get the captures and key map, the stick never. They wait for the place instead;
    // a folder named but never made is made where its own folder is there, and a profile folder of
    // the program's is made again.
    void outputsWaitForAFolderThatWentAway_data()
    {
        QTest::addColumn<QString>("stick"); // below the test's home; "@" the program's data folder
        QTest::addColumn<bool>("thereAtStart");
        // "unmount" (its mount point left empty), "rename" or nothing
        QTest::addColumn<QString>("afterStart");
        QTest::addColumn<bool>("delivered");
        QTest::newRow("pulled out during the run")
            << QStringLiteral("Mount/STICK1") << true << QStringLiteral("unmount") << false;
        QTest::newRow("not mounted at the start")
            << QStringLiteral("Mount/STICK1") << false << QString() << false;
        QTest::newRow("renamed during the run")
            << QStringLiteral("Mount/STICK1") << true << QStringLiteral("rename") << false;
        QTest::newRow("named, never made") << QStringLiteral("Mount") << false << QString() << true;
        QTest::newRow("the program's own, removed during the run")
            << QStringLiteral("@") << true << QStringLiteral("unmount") << true;
    }
    void outputsWaitForAFolderThatWentAway()
    {
        QFETCH(QString, stick);
        QFETCH(bool, thereAtStart);
        QFETCH(QString, afterStart);
        QFETCH(bool, delivered);
        const QString family = emulator::emulatorSettingsHome(core::EmulatorVariant::Staging);
        const QString home = emulator::makeRunSettingsHome(family);
        QVERIFY(!home.isEmpty());
        const QString mount = stick == QLatin1String("@")
            ? real(emulator::configurationsFolder()) + QStringLiteral("/Stick")
            : m_home + u'/' + stick;
        const QString mountPoint = m_home + QStringLiteral("/Mount");
        QVERIFY(QDir(mountPoint).removeRecursively() && QDir(mount).removeRecursively());
        QVERIFY(QDir().mkpath(mountPoint));
        const QString captures = mount + QStringLiteral("/Captures");
        const QString map = mount + QStringLiteral("/Maps/mapper.map");
        if (thereAtStart)
            QVERIFY(QDir().mkpath(captures) && mvtest::writeFile(map, "old keys"));
        const QString own = home + QStringLiteral("/.outputs/");
        QVERIFY(emulator::prepareRunOutputs(home,
                                            {{captures, own + QStringLiteral("0"), false},
                                             {map, own + QStringLiteral("1/mapper.map"), true}}));
        if (afterStart == QLatin1String("unmount"))
            QVERIFY(QDir(mount).removeRecursively() && QDir().mkpath(mount));
        else if (afterStart == QLatin1String("rename"))
            QVERIFY(QDir().rename(mount, mount + QStringLiteral(" renamed")));
        QVERIFY(mvtest::writeFile(own + QStringLiteral("0/game_000.png"), "capture"));
        QVERIFY(mvtest::writeFile(own + QStringLiteral("1/mapper.map"), "run's keys"));

        const QString told = emulator::deliverRunOutputs(home).join(u'\n');
        emulator::removeRunSettingsHome(home);
        if (delivered) {
            QCOMPARE(mvtest::fileBytes(captures + QStringLiteral("/game_000.png")), "capture");
            QCOMPARE(mvtest::fileBytes(map), "run's keys");
            QVERIFY(QDir(mount).removeRecursively());
            QVERIFY(mvtest::runHomesLeft().isEmpty());
            return;
        }
        QVERIFY2(!QFileInfo::exists(captures) && !QFileInfo::exists(map), qPrintable(told));
        // Nothing in the mount point left where the stick was.
        QVERIFY(QDir(mount).isEmpty());
        if (afterStart == QLatin1String("rename"))
            QVERIFY(!QFileInfo::exists(mount + QStringLiteral(" renamed/Captures/game_000.png")));
        QVERIFY2(told.contains(QDir::toNativeSeparators(captures))
                     && told.contains(QDir::toNativeSeparators(map))
                     && told.contains(QDir::toNativeSeparators(own + QStringLiteral("0"))),
                 qPrintable(told));

        // The stick is back where it was: the next start puts both there.
        if (afterStart == QLatin1String("rename"))
            QVERIFY(QDir().rename(mount + QStringLiteral(" renamed"), mount));
        QVERIFY(QDir().mkpath(captures) && QDir().mkpath(QFileInfo(map).absolutePath()));
        emulator::removeLeftRunHomes();
        QCOMPARE(mvtest::fileBytes(captures + QStringLiteral("/game_000.png")), "capture");
        QCOMPARE(mvtest::fileBytes(map), "run's keys");
        QVERIFY(mvtest::runHomesLeft().isEmpty());
        QVERIFY(QDir(mountPoint).removeRecursively());
    }

    // A capture put onto another disk than the run's home bears its name only whole: a program
    // stopped while it is copied leaves no half capture under it. Before, the copy was written
    // straight under the capture's name, which a watcher saw grow.
    void captureOntoAnotherDiskBearsItsNameOnlyWhole()
    {
        QTemporaryDir other(QStringLiteral("/dev/shm/mv-captures-XXXXXX"));
        QString skip;
        const QString home = runHomeBesideAnotherDisk(other, &skip);
        if (!skip.isEmpty())
            QSKIP(qPrintable(skip));
        QVERIFY(!home.isEmpty());
        const QString captures = other.filePath(QStringLiteral("Captures"));
        const QString own = home + QStringLiteral("/.outputs/");
        QVERIFY(emulator::prepareRunOutputs(home, {{captures, own + QStringLiteral("0"), false}}));
        const QByteArray capture(64 << 20, 'v');
        QVERIFY(mvtest::writeFile(own + QStringLiteral("0/game_000.avi"), capture));

        const QByteArray delivered = QFile::encodeName(captures + QStringLiteral("/game_000.avi"));
        std::atomic<bool> done {false};
        std::atomic<bool> sawHalf {false};
        std::thread watcher([&] {
            while (!done) {
                struct stat info
                {
                };
                if (::stat(delivered.constData(), &info) == 0 && info.st_size < capture.size())
                    sawHalf = true;
            }
        });
        const QStringList told = emulator::deliverRunOutputs(home);
        done = true;
        watcher.join();
        QVERIFY(!sawHalf);
        QCOMPARE(mvtest::fileBytes(QFile::decodeName(delivered)).size(), capture.size());
        QVERIFY(!QFileInfo::exists(own + QStringLiteral("0/game_000.avi")));
        QVERIFY2(told.join(u'\n').contains(QStringLiteral("game_000.avi")),
                 qPrintable(told.join(u'\n')));
        emulator::removeRunSettingsHome(home);
        QVERIFY(mvtest::runHomesLeft().isEmpty());
    }

    // A capture put onto another disk is copied there, and the run's own removed after: the
    // program killed between the two leaves both. The next start puts each file in its place once,
    // under the name it got, and no copy of it under another.
    void captureOntoAnotherDiskIsPutThereOnceWhereverItsDeliveryIsCut_data()
    {
        QTest::addColumn<int>("cutAfter");
        QTest::newRow("killed after the first copy") << 1;
        QTest::newRow("killed after the second copy") << 2;
    }

    void captureOntoAnotherDiskIsPutThereOnceWhereverItsDeliveryIsCut()
    {
        QFETCH(int, cutAfter);
        QTemporaryDir other(QStringLiteral("/dev/shm/mv-captures-XXXXXX"));
        QString skip;
        const QString home = runHomeBesideAnotherDisk(other, &skip);
        if (!skip.isEmpty())
            QSKIP(qPrintable(skip));
        QVERIFY(!home.isEmpty());
        const QString captures = other.filePath(QStringLiteral("Captures"));
        const QString own = home + QStringLiteral("/.outputs/0");
        QVERIFY(emulator::prepareRunOutputs(home, {{captures, own, false}}));
        const QMap<QString, QByteArray> written {{QStringLiteral("game_000.avi"), "a video"},
                                                 {QStringLiteral("notes.txt"), "a text"}};
        for (auto file = written.cbegin(); file != written.cend(); ++file)
            QVERIFY(mvtest::writeFile(own + u'/' + file.key(), file.value()));

        // What the folders and the note hold at the cut.
        const auto filesIn = [](const QString &folder) {
            QMap<QString, QByteArray> files;
            for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
                files.insert(name, mvtest::fileBytes(folder + u'/' + name));
            return files;
        };
        QMap<QString, QByteArray> ownAtTheCut;
        QMap<QString, QByteArray> capturesAtTheCut;
        QByteArray noteAtTheCut;
        int copies = 0;
        emulator::setDeliveryCopiedForTesting([&] {
            if (++copies != cutAfter)
                return;
            ownAtTheCut = filesIn(own);
            capturesAtTheCut = filesIn(captures);
            noteAtTheCut = mvtest::fileBytes(emulator::runOutputsNote(home));
        });
        const auto unhook = qScopeGuard([] { emulator::setDeliveryCopiedForTesting({}); });
        emulator::deliverRunOutputs(home, false);
        QCOMPARE(filesIn(captures), written);
        QCOMPARE(capturesAtTheCut.size(), cutAfter);

        // The next start, on what the disk held at the cut.
        QDir(captures).removeRecursively();
        for (const auto &[folder, files] :
             {std::pair {captures, capturesAtTheCut}, std::pair {own, ownAtTheCut}}) {
            for (auto file = files.cbegin(); file != files.cend(); ++file)
                QVERIFY(mvtest::writeFile(folder + u'/' + file.key(), file.value()));
        }
        mvtest::putFile(emulator::runOutputsNote(home), noteAtTheCut);
        const QStringList told = emulator::deliverRunOutputs(home, false);
        QCOMPARE(filesIn(captures), written);
        QVERIFY(filesIn(own).isEmpty());
        QVERIFY(!emulator::outputsWait(home));
        for (const QString &name : ownAtTheCut.keys())
            QVERIFY2(told.join(u'\n').contains(name), qPrintable(told.join(u'\n')));
        emulator::removeRunSettingsHome(home);
        QVERIFY(mvtest::runHomesLeft().isEmpty());
    }

    // Where a disk has no nameless files (FAT, exFAT: a USB stick), what a run's end writes into
    // a folder of the user's (a capture put onto that disk, a key map put back) bears a name of
    // its own there while it is written: the program killed half way leaves it beside the user's
    // files. The next start removes exactly that file, which the run's note names, and puts the
    // run's file in its place once; a file of the user's that merely looks like such a one stays.
    void fileCutHalfWayIntoAUsersFolderGoesAtTheNextStart_data()
    {
        QTest::addColumn<bool>("keyMap");
        QTest::newRow("a capture put onto another disk") << false;
        QTest::newRow("a key map put back") << true;
    }

    void fileCutHalfWayIntoAUsersFolderGoesAtTheNextStart()
    {
        QFETCH(bool, keyMap);
        QTemporaryDir other(QStringLiteral("/dev/shm/mv-users-XXXXXX"));
        QString skip;
        const QString home = runHomeBesideAnotherDisk(other, &skip);
        if (!skip.isEmpty())
            QSKIP(qPrintable(skip));
        QVERIFY(!home.isEmpty());
        const QString folder = other.filePath(QStringLiteral("Mine"));
        QVERIFY(QDir().mkpath(folder));
        const QString name = keyMap ? QStringLiteral("mapper.map") : QStringLiteral("game_000.avi");
        const QString own
            = home + QStringLiteral("/.outputs/0") + (keyMap ? u'/' + name : QString());
        // The user's map is there when the run is given its copy.
        if (keyMap)
            QVERIFY(mvtest::writeFile(folder + u'/' + name, "the user's keys"));
        QVERIFY(emulator::prepareRunOutputs(
            home, {{keyMap ? folder + u'/' + name : folder, own, keyMap}}));
        const QString written = keyMap ? own : own + u'/' + name;
        constexpr rlim_t kDiskTakes = 4 * 1024;
        const QByteArray bytes(int(kDiskTakes) * 4, 'v');
        QVERIFY(mvtest::writeFile(written, bytes));

        // The program killed half way through the file: a file grown past the limit ends the
        // process, as a kill does, with the note and the files as they are at that byte.
        QVERIFY2(mvtest::cutAtByte(kDiskTakes, [&] { emulator::deliverRunOutputs(home, false); }),
                 "the delivery was not cut");
        QCOMPARE(core::SaveFile::leftOverFiles(folder).size(), 1);
        const QString lookalike = name + QStringLiteral(".morvalinth-new-MyCopy");
        QVERIFY(mvtest::writeFile(folder + u'/' + lookalike, "the user's"));

        emulator::deliverRunOutputs(home, false);
        QMap<QString, QByteArray> left;
        for (const QString &file : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            left.insert(file, mvtest::fileBytes(folder + u'/' + file));
        const QMap<QString, QByteArray> expected {{name, bytes}, {lookalike, "the user's"}};
        QCOMPARE(left, expected);
        QVERIFY(!emulator::outputsWait(home));
        emulator::removeRunSettingsHome(home);
        QVERIFY(mvtest::runHomesLeft().isEmpty());
    }

    // A capture put onto another disk is copied, and a video takes seconds: at a run's end and
    // at each start that puts the outputs of runs left behind in their places, the window goes on
    // painting meanwhile (a timer of no interval fires at each pass of the event loop, and at none
    // while the window's thread is held). The home goes only once its outputs are in place, and
    // the console is told of them as before.
    void longDeliveriesKeepTheWindowAnswering_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("a run's end") << "run";
        QTest::newRow("a run's start, for a home left behind") << "run start";
        QTest::newRow("the program's start, for a home left behind") << "program start";
    }

    void longDeliveriesKeepTheWindowAnswering()
    {
        QFETCH(QString, when);
        QTemporaryDir other(QStringLiteral("/dev/shm/mv-captures-XXXXXX"));
        if (!other.isValid())
            QSKIP("no folder on another disk (/dev/shm)");
        const QString family = emulator::emulatorSettingsHome(core::EmulatorVariant::Staging);
        QVERIFY(QDir().mkpath(family));
        struct stat homeDisk
        {
        };
        struct stat otherDisk
        {
        };
        QVERIFY(::stat(QFile::encodeName(family).constData(), &homeDisk) == 0);
        QVERIFY(::stat(QFile::encodeName(other.path()).constData(), &otherDisk) == 0);
        if (homeDisk.st_dev == otherDisk.st_dev)
            QSKIP("/dev/shm is on the disk of the run's homes");
        QString captures = other.filePath(QStringLiteral("Captures"));
        constexpr qint64 kCapture = qint64(64) << 20;
        const auto unhook = qScopeGuard([] { emulator::setDeliveryPauseForTesting({}); });

        int beats = 0;
        QTimer beat;
        beat.setInterval(0);
        QObject::connect(&beat, &QTimer::timeout, [&beats] { ++beats; });
        QStringList told;
        if (when == QLatin1String("run")) {
            SKIP_UNLESS_OFFERED(SandboxMode::Namespace);
            // A run may write only below the user's own folders, none of which lies on another
            // disk here: the copy's time is stood in for by a delivery held for a while.
            captures = m_home + QStringLiteral("/RunCaptures");
            QVERIFY(QDir(captures).removeRecursively());
            emulator::setDeliveryPauseForTesting([] { QThread::msleep(300); });
            const QString conf = m_profile + QStringLiteral("/Capturing.conf");
            QVERIFY(mvtest::writeFile(conf, "[dosbox]\ncaptures=" + captures.toUtf8() + '\n'));
            emulator::CommandLine line;
            line.program = QStringLiteral("/bin/sh");
            line.arguments = {QStringLiteral("-conf"), conf};
            line.ownDriveLines = {QStringLiteral("mount c \"") + m_game + u'"'};
            QProcess process;
            process.setProgram(line.program);
            process.setArguments(
                QStringList {QStringLiteral("-c"),
                             QStringLiteral("caps=$(sed -n 's/^captures=//p' \"$2\"); head -c %1 "
                                            "/dev/zero > \"$caps/game_000.avi\"")
                                 .arg(kCapture),
                             QStringLiteral("sh")}
                + line.arguments);
            QProcessEnvironment env;
            env.insert(QStringLiteral("HOME"), m_home);
            const emulator::SandboxStart start = emulator::sandboxProcess(
                process, line, env, mvtest::testSandbox(SandboxMode::Namespace), family);
            QVERIFY(start.ok() && start.sandboxed);
            process.start();
            QVERIFY(process.waitForStarted());
            // The run's end is told inside the wait, as it is to the window's thread.
            beat.start();
            QVERIFY(process.waitForFinished(20000));
            beat.stop();
            told = emulator::outputsToldOf(process);
        } else {
            const QString own = emulator::makeRunSettingsHome(family);
            QVERIFY(!own.isEmpty());
            // As a killed program leaves a home: its mark free, its outputs noted.
            const QString left = QFileInfo(own).absolutePath() + QStringLiteral("/run-leftcapture");
            QVERIFY(mvtest::writeFile(left + QStringLiteral(".lock"), ""));
            QVERIFY(emulator::prepareRunOutputs(
                left, {{captures, left + QStringLiteral("/.outputs/0"), false}}));
            QVERIFY(mvtest::writeFile(left + QStringLiteral("/.outputs/0/game_000.avi"),
                                      QByteArray(kCapture, 'v')));
            beat.start();
            if (when == QLatin1String("program start"))
                emulator::removeLeftRunHomes();
            else
                emulator::removeRunSettingsHome(emulator::makeRunSettingsHome(family));
            beat.stop();
            QVERIFY(!QFileInfo::exists(left));
            QVERIFY(!QFileInfo::exists(emulator::runOutputsNote(left)));
            emulator::removeRunSettingsHome(own);
        }
        QVERIFY2(beats > 0, "the window's thread was held through the copy");
        QCOMPARE(QFileInfo(captures + QStringLiteral("/game_000.avi")).size(), kCapture);
        if (when == QLatin1String("run"))
            QVERIFY2(told.join(u'\n').contains(QStringLiteral("game_000.avi")),
                     qPrintable(told.join(u'\n')));
        QVERIFY2(mvtest::runHomesLeft().isEmpty(), qPrintable(mvtest::runHomesLeft().join(u' ')));
    }

    // A delivery that lasts shows its window, naming the places, and closes it at its end; the
    // user's input waits meanwhile. A home being delivered is not delivered a second time by a
    // start in the meantime.
    void longDeliveryShowsItsWindow()
    {
        QString home;
        const QString captures = m_home + QStringLiteral("/SlowCaptures");
        QVERIFY(runHomeWithACapture(captures, home));
        QStringList shown;
        int closed = 0;
        QStringList toldInside;
        emulator::setDeliveryWindow([&](const QStringList &places) {
            shown = places;
            // Within the wait, the very home is not delivered again.
            toldInside = emulator::deliverRunOutputs(home);
            return std::function<void()>([&closed] { ++closed; });
        });
        emulator::setDeliveryPauseForTesting([] { QThread::msleep(700); });
        const auto unhook = qScopeGuard([] {
            emulator::setDeliveryWindow({});
            emulator::setDeliveryPauseForTesting({});
        });
        const QStringList told = emulator::deliverRunOutputs(home);
        QCOMPARE(shown, QStringList {captures});
        QCOMPARE(closed, 1);
        QVERIFY(toldInside.isEmpty());
        QCOMPARE(told.size(), 1);
        QCOMPARE(mvtest::fileBytes(captures + QStringLiteral("/game_000.png")), "png");
        QVERIFY(!QFileInfo::exists(captures + QStringLiteral("/game_001.png")));
        emulator::removeRunSettingsHome(home);
        QVERIFY(mvtest::runHomesLeft().isEmpty());
    }

    // The system ends the program while a delivery's window is up: no event loop serves the
    // window's thread any more, yet the user's captures go on into their place whole, the window
    // closes, and the wait for their end does not spin on a core meanwhile.
    void deliveryGoesOnWholeOnceTheProgramHasQuit()
    {
        QString home;
        const QString captures = m_home + QStringLiteral("/CapturesAtQuit");
        QVERIFY(runHomeWithACapture(captures, home));
        int closed = 0;
        emulator::setDeliveryWindow([&closed](const QStringList &) {
            QTimer::singleShot(50, qApp, [] { QCoreApplication::exit(0); });
            return std::function<void()>([&closed] { ++closed; });
        });
        emulator::setDeliveryPauseForTesting([] { QThread::msleep(1500); });
        const auto unhook = qScopeGuard([] {
            emulator::setDeliveryWindow({});
            emulator::setDeliveryPauseForTesting({});
            // An application's loop run to its end takes the quit back, for the tests after.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            QCoreApplication::exec();
        });
        timespec before {};
        QVERIFY(::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &before) == 0);
        const QStringList told = emulator::deliverRunOutputs(home);
        timespec after {};
        QVERIFY(::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &after) == 0);
        const qint64 busyMs
            = (after.tv_sec - before.tv_sec) * 1000 + (after.tv_nsec - before.tv_nsec) / 1000000;
        emulator::removeRunSettingsHome(home);
        QVERIFY(mvtest::runHomesLeft().isEmpty());
        QCOMPARE(closed, 1);
        QCOMPARE(told.size(), 1);
        QCOMPARE(mvtest::fileBytes(captures + QStringLiteral("/game_000.png")), "png");
        QVERIFY2(busyMs < 500, qPrintable(QStringLiteral("%1 ms on a core").arg(busyMs)));
    }

    // A run's key map goes back in place of the user's only when the run changed it: a map the
    // run left as it was given does not undo what the user did to the file meanwhile (another
    // run saved a newer map there, the user removed it).
    void keyMapGoesBackOnlyWhenTheRunChangedIt_data()
    {
        QTest::addColumn<QByteArray>("atStart"); // empty: no map
        QTest::addColumn<QByteArray>("runSaves"); // empty: the run leaves its copy
        QTest::addColumn<QByteArray>("meanwhile"); // empty: untouched; "-": removed
        QTest::addColumn<QByteArray>("expected"); // empty: no map
        QTest::newRow("left by the run, saved anew meanwhile")
            << QByteArray("old keys") << QByteArray() << QByteArray("newer keys")
            << QByteArray("newer keys");
        QTest::newRow("left by the run, removed meanwhile")
            << QByteArray("old keys") << QByteArray() << QByteArray("-") << QByteArray();
        QTest::newRow("saved by the run") << QByteArray("old keys") << QByteArray("run's keys")
                                          << QByteArray() << QByteArray("run's keys");
        QTest::newRow("the first map, made by the run")
            << QByteArray() << QByteArray("run's keys") << QByteArray() << QByteArray("run's keys");
    }
    void keyMapGoesBackOnlyWhenTheRunChangedIt()
    {
        QFETCH(QByteArray, atStart);
        QFETCH(QByteArray, runSaves);
        QFETCH(QByteArray, meanwhile);
        QFETCH(QByteArray, expected);
        const QString family = emulator::emulatorSettingsHome(core::EmulatorVariant::Staging);
        const QString home = emulator::makeRunSettingsHome(family);
        QVERIFY(!home.isEmpty());
        const QString mapFolder = m_home + QStringLiteral("/Shared maps");
        QVERIFY(QDir(mapFolder).removeRecursively() && QDir().mkpath(mapFolder));
        const QString map = mapFolder + QStringLiteral("/mapper.map");
        if (!atStart.isEmpty())
            QVERIFY(mvtest::writeFile(map, atStart));
        const QString own = home + QStringLiteral("/.outputs/0/mapper.map");
        QVERIFY(emulator::prepareRunOutputs(home, {{map, own, true}}));
        if (!runSaves.isEmpty())
            QVERIFY(mvtest::writeFile(own, runSaves));
        if (meanwhile == "-")
            QVERIFY(QFile::remove(map));
        else if (!meanwhile.isEmpty())
            QVERIFY(mvtest::writeFile(map, meanwhile));

        emulator::deliverRunOutputs(home);
        emulator::removeRunSettingsHome(home);
        QCOMPARE(mvtest::fileBytesOrMissing(map),
                 expected.isEmpty() ? QByteArray("<missing>") : expected);
        QVERIFY(mvtest::runHomesLeft().isEmpty());
    }

    // A run home an earlier version left when it was killed: its note names each output by its
    // place, its own folder and whether it is a file, nothing of what a key map was given. The
    // next start puts the captures and the key map the run saved in their places all the same.
    void homeAnEarlierVersionLeftIsDeliveredAtTheStart()
    {
        const QString family = emulator::emulatorSettingsHome(core::EmulatorVariant::Staging);
        const QString own = emulator::makeRunSettingsHome(family);
        QVERIFY(!own.isEmpty());
        const QString left = QFileInfo(own).absolutePath() + QStringLiteral("/run-olderversion0");
        const QString captures = QFileInfo(m_home).canonicalFilePath() + QStringLiteral("/Shots");
        const QString map = QFileInfo(m_home).canonicalFilePath() + QStringLiteral("/mapper.map");
        QVERIFY(QDir(captures).removeRecursively() && QDir().mkpath(captures));
        QVERIFY(mvtest::writeFile(map, "old keys"));
        QVERIFY(mvtest::writeFile(left + QStringLiteral(".lock"), ""));
        QVERIFY(mvtest::writeFile(left + QStringLiteral("/.outputs/0/game_000.png"), "shot"));
        QVERIFY(mvtest::writeFile(left + QStringLiteral("/.outputs/1/mapper.map"), "run's keys"));
        // The note's bytes as that version wrote them.
        const QString note = QStringLiteral(R"([
    {
        "file": false,
        "own": "%1/.outputs/0",
        "place": "%2"
    },
    {
        "file": true,
        "own": "%1/.outputs/1/mapper.map",
        "place": "%3"
    }
]
)")
                                 .arg(left, captures, map);
        QVERIFY(mvtest::writeFile(emulator::runOutputsNote(left), note.toUtf8()));

        emulator::removeLeftRunHomes();
        QCOMPARE(mvtest::fileBytesOrMissing(captures + QStringLiteral("/game_000.png")),
                 QByteArray("shot"));
        QCOMPARE(mvtest::fileBytesOrMissing(map), QByteArray("run's keys"));
        QVERIFY(!QFileInfo::exists(left));
        QVERIFY(!QFileInfo::exists(emulator::runOutputsNote(left)));
        emulator::removeRunSettingsHome(own);
        QVERIFY(mvtest::runHomesLeft().isEmpty());
    }

    // Two runs given one key map at once (games sharing a key-mapper folder) that both save: the
    // map the first to end saved is not written over by the second, whose map is kept beside it
    // and told; a map an earlier, stopped delivery already put beside is not put there twice.
    void twoRunsSavingOneKeyMapKeepBoth_data()
    {
        QTest::addColumn<QByteArray>("atStart"); // empty: no map
        QTest::addColumn<QByteArray>("secondSaves");
        QTest::addColumn<bool>("besideAlready");
        QTest::addColumn<QStringList>("expected"); // the folder's files, "name=bytes"
        QTest::newRow("the user's map")
            << QByteArray("old keys") << QByteArray("second's keys") << false
            << QStringList {"mapper-2.map=second's keys", "mapper.map=first's keys"};
        QTest::newRow("no map before")
            << QByteArray() << QByteArray("second's keys") << false
            << QStringList {"mapper-2.map=second's keys", "mapper.map=first's keys"};
        QTest::newRow("the same keys saved by both")
            << QByteArray("old keys") << QByteArray("first's keys") << false
            << QStringList {"mapper.map=first's keys"};
        QTest::newRow("put beside by a stopped delivery")
            << QByteArray("old keys") << QByteArray("second's keys") << true
            << QStringList {"mapper-2.map=second's keys", "mapper.map=first's keys"};
    }
    void twoRunsSavingOneKeyMapKeepBoth()
    {
        QFETCH(QByteArray, atStart);
        QFETCH(QByteArray, secondSaves);
        QFETCH(bool, besideAlready);
        QFETCH(QStringList, expected);
        const QString family = emulator::emulatorSettingsHome(core::EmulatorVariant::Staging);
        const QString mapFolder = m_home + QStringLiteral("/Shared maps");
        QVERIFY(QDir(mapFolder).removeRecursively() && QDir().mkpath(mapFolder));
        const QString map = mapFolder + QStringLiteral("/mapper.map");
        if (!atStart.isEmpty())
            QVERIFY(mvtest::writeFile(map, atStart));
        const QString first = emulator::makeRunSettingsHome(family);
        const QString second = emulator::makeRunSettingsHome(family);
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        const QString own = QStringLiteral("/.outputs/0/mapper.map");
        QVERIFY(emulator::prepareRunOutputs(first, {{map, first + own, true}}));
        QVERIFY(emulator::prepareRunOutputs(second, {{map, second + own, true}}));
        QVERIFY(mvtest::writeFile(first + own, "first's keys"));
        QVERIFY(mvtest::writeFile(second + own, secondSaves));

        emulator::deliverRunOutputs(first);
        if (besideAlready)
            QVERIFY(mvtest::writeFile(mapFolder + QStringLiteral("/mapper-2.map"), secondSaves));
        const QString told = emulator::deliverRunOutputs(second).join(u'\n');
        emulator::removeRunSettingsHome(first);
        emulator::removeRunSettingsHome(second);
        QStringList files;
        for (const QString &name :
             QDir(mapFolder).entryList(QDir::Files | QDir::Hidden, QDir::Name))
            files << name + u'=' + QString::fromUtf8(mvtest::fileBytes(mapFolder + u'/' + name));
        QCOMPARE(files, expected);
        if (expected.size() == 2) {
            QVERIFY2(told.contains(QDir::toNativeSeparators(map))
                         && told.contains(
                             QDir::toNativeSeparators(mapFolder + QStringLiteral("/mapper-2.map"))),
                     qPrintable(told));
        }
        QVERIFY(mvtest::runHomesLeft().isEmpty());
    }

    // A disk that takes only part of a run's new key map leaves the user's map as it was, whole:
    // the new one waits in the run's home, as what cannot be put in place does, until the disk
    // takes it.
    void keyMapTheDiskRefusesLeavesTheOldOne()
    {
        const QString family = emulator::emulatorSettingsHome(core::EmulatorVariant::Staging);
        const QString home = emulator::makeRunSettingsHome(family);
        QVERIFY(!home.isEmpty());
        const QString mapFolder = m_home + QStringLiteral("/Full disk maps");
        QVERIFY(QDir(mapFolder).removeRecursively() && QDir().mkpath(mapFolder));
        const QString map = mapFolder + QStringLiteral("/mapper.map");
        QVERIFY(mvtest::writeFile(map, "the user's keys"));
        const QString own = home + QStringLiteral("/.outputs/");
        QVERIFY(
            emulator::prepareRunOutputs(home, {{map, own + QStringLiteral("0/mapper.map"), true}}));
        const QByteArray newMap(8 * 1024, 'k');
        QVERIFY(mvtest::writeFile(own + QStringLiteral("0/mapper.map"), newMap));

        QStringList told;
        {
            const mvtest::FileSizeLimit full(4 * 1024);
            told = emulator::deliverRunOutputs(home);
        }
        QCOMPARE(mvtest::fileBytes(map), "the user's keys");
        QCOMPARE(mvtest::fileBytes(own + QStringLiteral("0/mapper.map")), newMap);
        QVERIFY2(told.join(u'\n').contains(QDir::toNativeSeparators(map)),
                 qPrintable(told.join(u'\n')));
        QVERIFY(core::SaveFile::leftOverFiles(mapFolder).isEmpty());

        emulator::removeRunSettingsHome(home);
        emulator::removeLeftRunHomes();
        QCOMPARE(mvtest::fileBytes(map), newMap);
        QVERIFY(!QFileInfo::exists(home));
        QVERIFY(mvtest::runHomesLeft().isEmpty());
    }

    // Homes made on several threads at once (a version query ahead makes its home on a thread of
    // the pool while a run starts here) each name the same accounts, whole: root and the user
    // running the program, each with its group.
    void homesMadeSideBySideNameTheirAccounts()
    {
        const QString family = emulator::emulatorSettingsHome(core::EmulatorVariant::Staging);
        constexpr int kThreads = 4;
        constexpr int kHomesEach = 6;
        std::array<QStringList, kThreads> made;
        {
            std::vector<platform::JoiningThread> makers;
            for (QStringList &homes : made) {
                makers.emplace_back([&family, &homes] {
                    for (int i = 0; i < kHomesEach; ++i)
                        homes << emulator::makeRunSettingsHome(family);
                });
            }
        }
        const auto accountNames = [](const QByteArray &bytes) {
            QStringList names;
            for (const QByteArray &entry : bytes.split('\n')) {
                if (!entry.isEmpty())
                    names << QString::fromUtf8(entry.left(entry.indexOf(':')));
            }
            return names;
        };
        for (const QStringList &homes : made) {
            QCOMPARE(homes.size(), kHomesEach);
            for (const QString &home : homes) {
                QVERIFY(!home.isEmpty());
                for (const char *name : {"passwd", "group"}) {
                    const QByteArray bytes = mvtest::fileBytes(emulator::runEtcFile(home, name));
                    const QStringList names = accountNames(bytes);
                    const bool ownAccount = (name[0] == 'p' ? ::getuid() : ::getgid()) != 0;
                    QCOMPARE(names.value(0), QStringLiteral("root"));
                    QCOMPARE(names.size(), ownAccount ? 2 : 1);
                    QVERIFY2(bytes.startsWith("root:x:0:"), bytes.constData());
                }
                emulator::removeRunSettingsHome(home);
            }
        }
        QVERIFY(mvtest::runHomesLeft().isEmpty());
    }

    // A home being made is not taken for one left behind by the clean-up of another start going
    // on beside it: each home made here is whole, with its accounts, while other threads clear
    // what runs left as fast as they can.
    void aHomeBeingMadeIsNotTakenForLeft()
    {
        const QString family = emulator::emulatorSettingsHome(core::EmulatorVariant::Staging);
        std::atomic<bool> making = true;
        QStringList spoilt;
        {
            std::vector<platform::JoiningThread> clearers;
            for (int i = 0; i < 3; ++i) {
                clearers.emplace_back([&making] {
                    while (making)
                        emulator::removeLeftRunHomes();
                });
            }
            for (int i = 0; i < 1000; ++i) {
                const QString home = emulator::makeRunSettingsHome(family);
                if (home.isEmpty() || emulator::runEtcFile(home, "passwd").isEmpty())
                    spoilt << (home.isEmpty() ? QStringLiteral("(none made)") : home);
                emulator::removeRunSettingsHome(home);
            }
            making = false;
        }
        QVERIFY2(spoilt.isEmpty(), qPrintable(spoilt.join(u'\n')));
        QVERIFY(mvtest::runHomesLeft().isEmpty());
    }

    // A run killed anywhere in its start leaves no process behind. Before bubblewrap has handed
    // the start over, the namespace's first process would wait for it forever, bubblewrap's end
    // notwithstanding: the kill reaches the run's whole process group. Once it has made a session
    // of its own and until it has asked to end with its parent, it would run the game on: the
    // kill reaches bubblewrap's own children too. The kills fall over the first 20 ms, the whole
    // start here.
    void aRunKilledAtItsStartLeavesNothing()
    {
        MV_REQUIRE_RUN_MODE(SandboxMode::Namespace);
        const QString token = caseToken();
        QRandomGenerator random(7);
        for (int i = 0; i < 300; ++i) {
            QProcess process;
            QVERIFY(sleepInNamespace(process, token));
            process.start();
            QThread::usleep(random.bounded(20000));
            platform::killProcess(process);
            process.waitForFinished(2000);
        }
        const qsizetype stuck = processesLeftNaming(token);
        QVERIFY2(stuck == 0, qPrintable(QString::number(stuck)));
    }

    // A run asked to end while bubblewrap still makes its namespace (the user quits, or the
    // session ends, a moment after the game's start; on a busy computer that moment lasts): the
    // run ends there and then, and the game's program never starts. Before, the request went to
    // bubblewrap's first process of the namespace, which the system lets no such signal reach
    // from outside: the program started all the same and ran until the quit killed it seconds
    // later. Here that first process waits for the test before it starts the program.
    void aRunAskedToEndBeforeItsProgramStartsEndsAtOnce()
    {
        MV_REQUIRE_RUN_MODE(SandboxMode::Namespace);
        const QString token = caseToken();
        QProcess process;
        QVERIFY(sleepInNamespace(process, token));
        int release = -1;
        const auto closed = qScopeGuard([&release] {
            if (release >= 0)
                ::close(release);
        });
        QVERIFY(startHeldBeforeItsProgram(process, release));

        platform::askProcessToQuit(process);
        // Let go: a run ended already reads it no more.
        (void)::send(release, "x", 1, MSG_NOSIGNAL);
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(processesLeftNaming(token), 0);
    }

    // The run's programs are read once the windows have been asked, not before: a window system
    // slow to answer (a busy display, one far away) gives bubblewrap the time to start the game's
    // program meanwhile, which is then asked to quit as any program is. Before, the run was ended
    // outright for a program the namespace had not started when the request began. Here the
    // display is a socket of the test's that answers once the program runs, by hanging up.
    void programsAreReadOnceTheWindowsHaveBeenAsked()
    {
        MV_REQUIRE_RUN_MODE(SandboxMode::Namespace);
        const QString token = caseToken();
        QProcess process;
        QVERIFY(sleepInNamespace(process, token));
        platform::setQuitRequest(process, platform::QuitRequest::CloseWindows);
        QProcessEnvironment environment;
        platform::giveWindowMark(process, environment);
        int release = -1;
        const int display = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const auto closed = qScopeGuard([&release, display] {
            for (const int fd : {release, display}) {
                if (fd >= 0)
                    ::close(fd);
            }
        });
        // An X display of its own, in the system's abstract names, where libxcb looks first.
        int number = 0;
        for (number = 7000 + int(QCoreApplication::applicationPid() % 1000); number < 9000;
             number += 1000) {
            sockaddr_un address {};
            address.sun_family = AF_UNIX;
            const QByteArray name = QByteArray("/tmp/.X11-unix/X") + QByteArray::number(number);
            std::memcpy(address.sun_path + 1, name.constData(), size_t(name.size()));
            if (::bind(display, reinterpret_cast<sockaddr *>(&address),
                       socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size()))
                == 0)
                break;
        }
        QVERIFY(number < 9000);
        QCOMPARE(::listen(display, 1), 0);
        const QByteArray oldDisplay = qgetenv("DISPLAY");
        const auto displayBack = qScopeGuard([&oldDisplay] { qputenv("DISPLAY", oldDisplay); });
        qputenv("DISPLAY", ":" + QByteArray::number(number));

        QVERIFY(startHeldBeforeItsProgram(process, release));

        std::atomic<bool> programRan {false};
        const platform::JoiningThread answer([&] {
            pollfd waiting {display, POLLIN, 0};
            if (::poll(&waiting, 1, 10000) != 1)
                return;
            const int client = ::accept4(display, nullptr, nullptr, SOCK_CLOEXEC);
            // The program starts while the request waits for its answer.
            (void)::send(release, "x", 1, MSG_NOSIGNAL);
            QDeadlineTimer deadline(10000);
            while (!programRan && !deadline.hasExpired()) {
                for (const qint64 pid : processesNaming(token)) {
                    if (QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)))
                            .fileName()
                        == QLatin1String("sleep"))
                        programRan = true;
                }
                QThread::msleep(10);
            }
            if (client >= 0)
                ::close(client);
        });
        platform::askProcessToQuit(process);
        QVERIFY(programRan);
        QVERIFY(process.waitForFinished(10000));
        // Ended by the request, not killed: bubblewrap tells the signal its program ended by.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 128 + SIGTERM);
        QCOMPARE(processesLeftNaming(token), 0);
    }

    // A process the run started that has made a session of its own goes with the run: so does
    // bubblewrap's first process of a namespace, from its own session until it asks to end with
    // its parent.
    void aRunsProcessInASessionOfItsOwnEndsWithIt()
    {
        const QString token = caseToken();
        QProcess process;
        process.setProgram(QStringLiteral("/bin/sh"));
        process.setArguments(
            {QStringLiteral("-c"),
             QStringLiteral("setsid /bin/sh -c 'echo ready; exec sleep %1' & wait").arg(token)});
        platform::handPlacesTo(process, nullptr);
        process.start();
        QVERIFY(process.waitForReadyRead(5000));
        QTRY_VERIFY_WITH_TIMEOUT(processesNaming(token).size() == 2, 5000);
        platform::killProcess(process);
        QVERIFY(process.waitForFinished(5000));
        QCOMPARE(processesLeftNaming(token), 0);
    }

    // A drive page's image that is a link is not the image that was chosen: the run is given
    // neither the link nor what it leads to, and the console says so and what to do.
    void linkedImageIsNotGiven()
    {
        const QString elsewhere = m_home + QStringLiteral("/.ssh/keys.img");
        QVERIFY(mvtest::makeFat12Floppy(elsewhere, {{"KEY.TXT", "SECRET\r\n"}}));
        const QString link = m_game + QStringLiteral("/DISK.IMG");
        QFile::remove(link);
        QVERIFY(QFile::link(elsewhere, link));
        emulator::CommandLine line;
        line.program = QStringLiteral(MV_FAKE_EMULATOR);
        line.ownDriveLines = {QStringLiteral("imgmount a \"%1\" -t floppy").arg(link)};
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), m_home);
        const emulator::RunReach reach = emulator::runReach(line, env);
        QCOMPARE(reach.linkedImages, QStringList {link});
        QVERIFY(!reach.drives.contains(elsewhere) && !reach.drives.contains(link));
        const platform::RunPlaces plan = emulator::runPlaces(reach, QStringLiteral("s1"));
        QVERIFY(hostPathOf(plan, link).isEmpty() && hostPathOf(plan, elsewhere).isEmpty());
        QVERIFY(!reachable(platform::sandboxRules(plan), elsewhere));

        emulator::EmulatorRun run(line);
        QSignalSpy ended(&run, &emulator::EmulatorRun::ended);
        QVERIFY(run.start());
        QVERIFY(run.hasEnded() || ended.wait(10000));
        if (platform::sandboxHolds())
            QVERIFY2(run.output().contains(emulator::linkedImageText(link)),
                     qPrintable(run.output()));
        QFile::remove(link);
    }

    // An image that was a file when the run's reach was gathered and is a link by the time its
    // places are laid out is neither given nor followed: what the link leads to was not chosen.
    void imageTurnedIntoALinkIsNotFollowed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("drive");
        QTest::newRow("floppy") << "DISK.IMG"
                                << "imgmount a \"%1\" -t floppy";
        QTest::newRow("CD") << "DISC.ISO"
                            << "imgmount d \"%1\" -t iso";
    }

    void imageTurnedIntoALinkIsNotFollowed()
    {
        QFETCH(QString, name);
        QFETCH(QString, drive);
        const bool cd = name.endsWith(QLatin1String(".ISO"));
        const QString elsewhere = m_home + QStringLiteral("/Private/") + name;
        const QString image = m_game + u'/' + name;
        QFile::remove(image);
        QVERIFY(QDir().mkpath(QFileInfo(elsewhere).path()));
        for (const QString &path : {elsewhere, image}) {
            QVERIFY(cd ? mvtest::makeIso9660(path, {{"KEY.TXT", "SECRET\r\n"}})
                       : mvtest::makeFat12Floppy(path, {{"KEY.TXT", "SECRET\r\n"}}));
        }
        emulator::CommandLine line;
        line.program = QStringLiteral(MV_FAKE_EMULATOR);
        line.ownDriveLines = {drive.arg(image)};
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), m_home);
        const emulator::RunReach reach = emulator::runReach(line, env);
        QVERIFY((cd ? reach.readOnlyDrives : reach.drives).contains(real(image)));

        QVERIFY(QFile::remove(image) && QFile::link(elsewhere, image));
        const platform::RunPlaces plan = emulator::runPlaces(reach, QStringLiteral("s1"));
        QVERIFY(hostPathOf(plan, real(elsewhere)).isEmpty());
        QVERIFY(!reachable(platform::sandboxRules(plan), real(elsewhere)));
        // Laid out by the image's own path, the link itself is refused when the places are opened.
        const platform::OpenedPlaces opened(plan.places);
        int laidOut = 0;
        for (qsizetype i = 0; i < plan.places.size(); ++i) {
            if (plan.places.at(i).source == real(m_game) + u'/' + name) {
                ++laidOut;
                QCOMPARE(opened.descriptor(i), -1);
            }
        }
        QCOMPARE(laidOut, 1);
        QFile::remove(image);
    }

    // The console's first line names the mode that holds the run; a run that none holds is told
    // to the user before it starts, once per start of the program.
    void consoleNamesTheMode_data() { mvtest::addRunModeRows(); }

    void consoleNamesTheMode()
    {
        QFETCH(SandboxMode, mode);
        MV_REQUIRE_RUN_MODE(mode);
        mvtest::holdRunsIn(mode);
        const auto back = qScopeGuard([] { mvtest::holdRunsIn(std::nullopt); });
        emulator::resetNoSandboxNoticeForTesting();
        mvtest::RecordingSink sink;
        for (int i = 0; i < 2; ++i) {
            emulator::CommandLine line;
            line.program = QStringLiteral(MV_FAKE_EMULATOR);
            emulator::EmulatorRun run(line);
            QSignalSpy ended(&run, &emulator::EmulatorRun::ended);
            QVERIFY(run.start());
            QVERIFY(ended.wait(10000));
            QVERIFY2(run.output().startsWith(emulator::sandboxModeText(mode)),
                     qPrintable(run.output()));
            QVERIFY2(run.endedWell(), qPrintable(run.output()));
        }
        QCOMPARE(sink.messages.size(), mode == SandboxMode::None ? 1 : 0);
        if (mode == SandboxMode::None)
            QVERIFY(sink.messages.first().startsWith(emulator::noSandboxNoticeText()));
    }

    // bubblewrap installed, but refused its namespaces by the system (user namespaces switched
    // off, a container): the runs fall back to the kernel's ruleset or to none, and the user was
    // told to install bubblewrap, which changes nothing. The program's one detection of the
    // computer is made at its first run, so the case runs in a program of its own, with a
    // bubblewrap on its search path that fails as the refused one does.
    void refusedBubblewrapIsNotToldToBeInstalled_data()
    {
        QTest::addColumn<SandboxMode>("mode");
        QTest::newRow("kernel ruleset") << SandboxMode::KernelRuleset;
        QTest::newRow("none") << SandboxMode::None;
    }

    void refusedBubblewrapIsNotToldToBeInstalled()
    {
        QFETCH(SandboxMode, mode);
        if (mode == SandboxMode::KernelRuleset && !platform::sandboxAvailable())
            QSKIP("the kernel offers no Landlock");
        const QByteArray fakeFolder = qgetenv("MV_REFUSED_BWRAP");
        if (fakeFolder.isEmpty()) {
            QTemporaryDir dir;
            QVERIFY(mvtest::writeFile(
                dir.filePath(QStringLiteral("bwrap")),
                "#!/bin/sh\n"
                "echo 'bwrap: No permissions to creating new namespace, likely because the kernel "
                "does not allow non-privileged user namespaces.' >&2\n"
                "exit 1\n",
                true));
            QProcess self;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("MV_REFUSED_BWRAP"), dir.path());
            environment.insert(QStringLiteral("PATH"),
                               dir.path() + u':' + environment.value(QStringLiteral("PATH")));
            self.setProcessEnvironment(environment);
            self.setProcessChannelMode(QProcess::MergedChannels);
            self.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("refusedBubblewrapIsNotToldToBeInstalled:")
                        + QString::fromLatin1(QTest::currentDataTag())});
            QVERIFY(self.waitForFinished(60000));
            QVERIFY2(self.exitStatus() == QProcess::NormalExit && self.exitCode() == 0,
                     self.readAll().constData());
            return;
        }
        const platform::SandboxDetection &computer = platform::SandboxDetection::ofThisComputer();
        QCOMPARE(QFileInfo(computer.namespaceTool()).absolutePath(),
                 QFileInfo(QString::fromLocal8Bit(fakeFolder)).absoluteFilePath());
        QVERIFY(computer.bestMode() != SandboxMode::Namespace);
        mvtest::holdRunsIn(mode);
        const auto back = qScopeGuard([] { mvtest::holdRunsIn(std::nullopt); });
        emulator::resetNoSandboxNoticeForTesting();
        mvtest::RecordingSink sink;
        emulator::CommandLine line;
        line.program = QStringLiteral(MV_FAKE_EMULATOR);
        emulator::EmulatorRun run(line);
        QSignalSpy ended(&run, &emulator::EmulatorRun::ended);
        QVERIFY(run.start());
        QVERIFY(ended.wait(10000));
        QVERIFY2(run.endedWell(), qPrintable(run.output()));
        const QString told = sink.messages.join(u'\n') + u'\n' + run.output();
        QVERIFY2(!told.contains(QLatin1String("Install bubblewrap")), qPrintable(told));
        QVERIFY2(told.contains(QLatin1String("bubblewrap is installed, but this system does not "
                                             "let it make the user namespaces")),
                 qPrintable(told));
    }

    // bubblewrap's own complaint is told as a sandbox that could not be made; DOSBox's output is
    // none.
    void namespaceFailureText()
    {
        QCOMPARE(emulator::namespaceFailureIn(
                     1,
                     QStringLiteral("bwrap: Can't mount tmpfs on /newroot: Operation not "
                                    "permitted\n")),
                 QStringLiteral("Can't mount tmpfs on /newroot: Operation not permitted"));
        QVERIFY(emulator::namespaceFailureIn(0, QStringLiteral("bwrap: x")).isEmpty());
        QVERIFY(emulator::namespaceFailureIn(1, QStringLiteral("DOSBox version 0.74-3")).isEmpty());
    }

    // A child that could not restrict itself says why in what it wrote; other output names none.
    void failureText()
    {
        const QString output = QStringLiteral("stdbuf...\nmorvalinth-sandbox-failed restrict 1\n");
        QVERIFY(!platform::Sandbox::failureIn(output).isEmpty());
        QVERIFY(platform::Sandbox::failureIn(QStringLiteral("DOSBox version 0.74-3")).isEmpty());
    }
};

MV_TEST_MAIN(TestRunSandbox)
#include "tst_runsandbox.moc"
