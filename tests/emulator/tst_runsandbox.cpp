// What a run may reach: the rules built from a run's command line and configuration, and the
// kernel holding a real process to them.
#include <QtTest>

#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "data/SettingsLines.h"
#include "emulator/CommandLine.h"
#include "emulator/EmulatorRun.h"
#include "emulator/RunCommands.h"
#include "emulator/RunSandbox.h"
#include "platform/PathForms.h"
#include "platform/Sandbox.h"

using platform::SandboxAccess;
using platform::SandboxGrant;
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

} // namespace

class TestRunSandbox : public QObject
{
    Q_OBJECT

private:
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
        const emulator::RunReach reach = emulator::runReach(line, env);
        const SandboxRules rules = emulator::sandboxRules(reach);

        QVERIFY(writable(rules, m_game + QStringLiteral("/KEEN.EXE")));
        QVERIFY(writable(rules, m_home + QStringLiteral("/Games/CD")));
        QVERIFY(writable(rules, m_profile + QStringLiteral("/mapper.txt")));
        QVERIFY(writable(rules, m_home + QStringLiteral("/Captures")));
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
        // The emulators' own settings folders are kept where they write them.
        QVERIFY(
            emulator::emulatorSettingsFolders(reach).contains(m_home + QStringLiteral("/.dosbox")));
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
        const SandboxRules rules = emulator::sandboxRules(emulator::runReach(line, env));
        QVERIFY(!writable(rules, drive + QStringLiteral("/FILE.TXT")));
        QVERIFY(accessOf(rules, fallback) == SandboxAccess::ReadExecute);
        QVERIFY(!reachable(
            rules, real(emulator::configurationsFolder()) + QStringLiteral("/Keen/Keen.conf")));
    }

    // The kernel holds a real process: it reads the system and its own folder, nothing else of
    // the home folder, and writes only where it was given.
    void kernelHoldsTheProcess()
    {
        if (!platform::sandboxAvailable()) {
            if (qEnvironmentVariableIntValue("MORVALINTH_REQUIRE_DOSBOX"))
                QFAIL("the kernel offers no Landlock");
            QSKIP("the kernel offers no Landlock");
        }
        QVERIFY(mvtest::writeFile(m_home + QStringLiteral("/.ssh/id_test"), "SECRET\n"));
        QVERIFY(mvtest::writeFile(m_game + QStringLiteral("/GAME.TXT"), "GAME\n"));
        const auto run = [&](const QString &script) {
            emulator::CommandLine line;
            line.program = QStringLiteral("/bin/sh");
            line.arguments = {QStringLiteral("-c"), script};
            line.ownDriveLines = {QStringLiteral("mount c \"") + m_game + QStringLiteral("\"")};
            QProcess process;
            process.setProcessChannelMode(QProcess::MergedChannels);
            const emulator::SandboxStart start
                = emulator::sandboxProcess(process, line, QProcessEnvironment::systemEnvironment());
            [&] { QVERIFY2(start.ok() && start.sandboxed, qPrintable(start.error)); }();
            process.start(line.program, line.arguments);
            process.waitForFinished(10000);
            return QString::fromLocal8Bit(process.readAll());
        };
        QCOMPARE(run(QStringLiteral("cat /etc/hostname >/dev/null && echo read-etc")).trimmed(),
                 QStringLiteral("read-etc"));
        QVERIFY(!run(QStringLiteral("cat ~/.ssh/id_test")).contains(QLatin1String("SECRET")));
        QVERIFY(run(QStringLiteral("ls ~ || echo refused")).contains(QLatin1String("refused")));
        QVERIFY(run(QStringLiteral("cat ") + m_game + QStringLiteral("/GAME.TXT"))
                    .contains(QLatin1String("GAME")));
        run(QStringLiteral("echo x > ~/LEFT.TXT; echo y > ") + m_game + QStringLiteral("/NEW.TXT"));
        QVERIFY(!QFile::exists(m_home + QStringLiteral("/LEFT.TXT")));
        QVERIFY(QFile::exists(m_game + QStringLiteral("/NEW.TXT")));
        run(QStringLiteral("rm -f ~/.ssh/id_test"));
        QVERIFY(QFile::exists(m_home + QStringLiteral("/.ssh/id_test")));
        // A link in the game's folder leads nowhere the sandbox does not let it.
        QVERIFY(QFile::link(m_home + QStringLiteral("/.ssh"), m_game + QStringLiteral("/KEYS")));
        QVERIFY(!run(QStringLiteral("cat ") + m_game + QStringLiteral("/KEYS/id_test"))
                     .contains(QLatin1String("SECRET")));
    }

    // A run the kernel cannot hold says so in its console's first line; one it holds does not.
    void consoleSaysWhenThereIsNoSandbox_data()
    {
        QTest::addColumn<int>("abi");
        QTest::addColumn<bool>("told");
        QTest::newRow("no Landlock") << 0 << true;
        QTest::newRow("the kernel's own") << -1 << false;
    }

    void consoleSaysWhenThereIsNoSandbox()
    {
        QFETCH(int, abi);
        QFETCH(bool, told);
        if (!told && !platform::sandboxAvailable())
            QSKIP("the kernel offers no Landlock");
        platform::overrideSandboxAbiForTesting(abi);
        emulator::CommandLine line;
        line.program = QStringLiteral(MV_FAKE_EMULATOR);
        emulator::EmulatorRun run(line);
        QSignalSpy ended(&run, &emulator::EmulatorRun::ended);
        QVERIFY(run.start());
        QVERIFY(ended.wait(10000));
        platform::overrideSandboxAbiForTesting(-1);
        QCOMPARE(run.output().startsWith(emulator::noSandboxText()), told);
        QVERIFY(run.endedWell());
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
