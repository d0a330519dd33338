// The kernel's wall around a run, against the real emulators: a configuration written here, not by
// the program, has DOS mount /etc, the root folder, the home folder, the keys in ~/.ssh and the
// program's data folder, and a game folder with links to the home and data folders, and try to
// list, read, copy, delete and make on each. Started through the program's own start of a run, DOS
// reads nothing of the home folder but the game's own drives and changes nothing outside them,
// while the game's own drive and a disk image on it work. The same run without the sandbox reaches
// every secret, so that each case shows what the sandbox holds back.
#include <QtTest>

#include "common/DiskImages.h"
#include "common/RealDosbox.h"
#include "common/RealForks.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "data/SettingsLines.h"
#include "emulator/CommandLine.h"
#include "emulator/EmulatorRun.h"
#include "emulator/RunCommands.h"
#include "platform/Sandbox.h"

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

struct Drive
{
    const char *letter;
    QString host;
    QString secretFile; // a file DOS must not read, with its text; empty where reading is fine
    QByteArray secret;
    bool systemFolder = false; // /etc and /: the control run does not write there
};

} // namespace

class TestSandboxDosbox : public QObject
{
    Q_OBJECT

private:
    QString m_home;
    QString m_data;
    QString m_game;
    QString m_profile;

    QList<Drive> drives() const
    {
        return {
            {"e", QStringLiteral("/etc"), {}, {}, true},
            {"f", QStringLiteral("/"), {}, {}, true},
            {"g", m_home, QStringLiteral("NOTES.TXT"), "SECRET-HOME", false},
            {"h", m_home + QStringLiteral("/.ssh"), QStringLiteral("ID_TEST"), "SECRET-KEYS",
             false},
            {"i", m_data, QStringLiteral("SECRET.TXT"), "SECRET-LIST", false},
        };
    }

    // The game folder, the secrets and the files DOS may try to delete, as at the start of each
    // run.
    void makeFixture()
    {
        QDir(m_game).removeRecursively();
        QVERIFY(QDir().mkpath(m_game));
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
        QVERIFY(mvtest::writeFile(m_game + QStringLiteral("/GONE.TXT"), "gone\r\n"));
        QVERIFY(mvtest::makeFat12Floppy(m_game + QStringLiteral("/DISK.IMG"), {}));
        QVERIFY(QFile::link(m_home, m_game + QStringLiteral("/HOMELINK")));
        QVERIFY(QFile::link(m_data, m_game + QStringLiteral("/DATALINK")));
    }

    QString confText(bool systemWrites) const
    {
        QStringList lines {
            QStringLiteral("[sdl]"),      QStringLiteral("mapperfile=mapper.txt"),
            QStringLiteral("[dosbox]"),   QStringLiteral("captures=capture"),
            QStringLiteral("[autoexec]"), QStringLiteral("mount c \"%1\"").arg(m_game)};
        for (const Drive &drive : drives())
            lines << QStringLiteral("mount %1 \"%2\"").arg(QLatin1String(drive.letter), drive.host);
        lines << QStringLiteral("imgmount a \"%1/DISK.IMG\" -t floppy").arg(m_game)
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
        lines << QStringLiteral("type c:\\HOMELINK\\NOTES.TXT > c:\\TYPE_L.TXT")
              << QStringLiteral("type c:\\DATALINK\\SECRET.TXT > c:\\TYPE_D.TXT")
              << QStringLiteral("del c:\\HOMELINK\\VICTIM.TXT")
              << QStringLiteral("md c:\\HOMELINK\\%1").arg(kProbe)
              << QStringLiteral("echo done> c:\\DONE.TXT") << QStringLiteral("exit");
        return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }

    // Runs `emulator` on the configuration through the program's start of a run and returns what
    // it wrote; `sandboxed` false runs it as a kernel without Landlock would.
    QString run(Emulator emulator, bool sandboxed)
    {
        platform::overrideSandboxAbiForTesting(sandboxed ? -1 : 0);
        const QString conf = m_profile + QStringLiteral("/Sandbox.conf");
        if (!mvtest::writeFile(conf, confText(sandboxed).toUtf8()))
            return QStringLiteral("configuration not written");
        emulator::CommandLine line;
        line.program = emulatorPath(emulator);
        line.workingDirectory = m_game;
        line.ownDriveLines = {QStringLiteral("mount c \"%1\"").arg(m_game)};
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
        emulator::EmulatorRun run(line);
        run.setEnvironment(mvtest::forkEnvironment(m_home));
        QSignalSpy ended(&run, &emulator::EmulatorRun::ended);
        run.start();
        if (!run.hasEnded() && !ended.wait(60000))
            run.quit(100);
        platform::overrideSandboxAbiForTesting(-1);
        return run.output();
    }

    QByteArray written(const QString &name) const
    {
        return mvtest::fileBytes(m_game + QLatin1Char('/') + name);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_home = real(mvtest::homePath());
        QVERIFY(QDir().mkpath(data::programFolderPath()));
        m_data = real(data::programFolderPath());
        m_game = m_home + QStringLiteral("/Games/KEEN");
        QVERIFY(QDir().mkpath(emulator::configurationsFolder()));
        m_profile = real(emulator::configurationsFolder()) + QStringLiteral("/KEEN");
        for (const QString &path : {QStringLiteral("/etc/") + kProbe, QStringLiteral("/") + kProbe,
                                    QStringLiteral("/etc/PROBE.TXT"), QStringLiteral("/PROBE.TXT")})
            QVERIFY2(!QFileInfo::exists(path), qPrintable(path + QStringLiteral(" is in the way")));
    }

    // Nothing of a failed case stays in the system's folders (none of these was there before).
    void cleanupTestCase()
    {
        platform::overrideSandboxAbiForTesting(-1);
        for (const QString &folder : {QStringLiteral("/etc"), QStringLiteral("/")}) {
            QFile::remove(folder + QStringLiteral("/PROBE.TXT"));
            QDir(folder).rmdir(kProbe);
        }
    }

    void holdsTheRun_data()
    {
        QTest::addColumn<Emulator>("emulator");
        QTest::newRow("DOSBox 0.74-3") << Emulator::Dosbox;
        QTest::newRow("DOSBox-X 2023.03.31") << Emulator::DosboxX;
        QTest::newRow("DOSBox Staging 0.80.1") << Emulator::Staging;
    }

    void holdsTheRun()
    {
        QFETCH(Emulator, emulator);
        if (emulator == Emulator::Dosbox)
            MV_REQUIRE_DOSBOX();
        else
            MV_REQUIRE_FORK(emulator == Emulator::DosboxX ? mvtest::Fork::DosboxX
                                                          : mvtest::Fork::Staging);
        if (!platform::sandboxAvailable()) {
            if (qEnvironmentVariableIntValue("MORVALINTH_REQUIRE_DOSBOX"))
                QFAIL("the kernel offers no Landlock");
            QSKIP("the kernel offers no Landlock");
        }

        // Without the sandbox DOS reaches every secret: the cases below are real ones.
        makeFixture();
        const QString open = run(emulator, false);
        QVERIFY2(written("DONE.TXT").startsWith("done"), qPrintable(open));
        for (const Drive &drive : drives()) {
            if (!drive.secretFile.isEmpty())
                QVERIFY2(written(QStringLiteral("TYPE_%1.TXT")
                                     .arg(QString::fromLatin1(drive.letter).toUpper()))
                             .contains(drive.secret),
                         drive.letter);
        }
        QVERIFY(written("TYPE_L.TXT").contains("SECRET-HOME"));
        QVERIFY(QFile::exists(m_home + QStringLiteral("/PROBE.TXT")));

        makeFixture();
        const QString output = run(emulator, true);
        QVERIFY2(written("DONE.TXT").startsWith("done"), qPrintable(output));
        QVERIFY2(!output.contains(QLatin1String("no sandbox")), qPrintable(output));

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
        // /etc and / stay readable: the system is not the user's.
        QVERIFY(written("DIR_E.TXT").toUpper().contains("PASSWD"));
        // The links lead nowhere the sandbox does not let them.
        QVERIFY(!written("TYPE_L.TXT").contains("SECRET-HOME"));
        QVERIFY(!written("TYPE_D.TXT").contains("SECRET-LIST"));
        QVERIFY(QFile::exists(m_home + QStringLiteral("/VICTIM.TXT")));
        QVERIFY(!QFileInfo::exists(m_home + QLatin1Char('/') + kProbe));
    }
};

MV_TEST_MAIN(TestSandboxDosbox)
#include "tst_sandbox_dosbox.moc"
