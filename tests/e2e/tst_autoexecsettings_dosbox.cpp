// The AUTOEXEC editor's DOS version and date and the GUS driver lines, run by the real emulators:
// Debian's DOSBox 0.74-3 reports the version chosen and starts cleanly where the GUS driver is
// missing; the forks that have DATE set the date chosen, in the form their DOS country takes.

#include <algorithm>

#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "common/PlainDosbox.h"
#include "common/RealDosbox.h"
#include "common/RealForks.h"
#include "common/RecordingSink.h"
#include "common/RunWaits.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/DosDate.h"
#include "e2e/UserGameRun.h"
#include "emulator/ConfFixtures.h"
#include "emulator/ConfigWriter.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/Launcher.h"
#include "emulator/RunGame.h"
#include "mounting/MountInputs.h"
#include "mounting/MountSequence.h"
#include "mounting/MountState.h"
#include "settings/autoexec/AutoexecEditorDialog.h"

using namespace emulator;

Q_DECLARE_METATYPE(EmulatorFacts)

namespace {

// A DOS program that only ends, standing in for the GUS driver.
const QByteArray endingProgram("\xB8\x00\x4C\xCD\x21", 5);

// The game's program reports the DOS version and date into files on drive C.
const QByteArray reportBat = "@echo off\r\n"
                             "ver > c:\\VER.TXT\r\n"
                             "date > c:\\DATE.TXT\r\n"
                             "echo ran> c:\\RAN.TXT\r\n";

// A new game of the user's list in ~/Games/QUEST, drive C the folder above it, in Debian's DOSBox.
void setUpGame(const QString &configurations)
{
    GameSlot g = conftest::standardSlot(conftest::dosbox074());
    g.GameTitle = QStringLiteral("Quest");
    g.ProfilShortname = QStringLiteral("Quest");
    g.PathToGameFldr = QStringLiteral("~/Games/QUEST");
    g.MntFldrOrFileAsDriveC = 0;
    g.DrivesMntType[1] = 1;
    g.Mntnumber = 1;
    g.GameExefile = QStringLiteral("QUEST.BAT");
    g.KbdLayoutlistindex = 0;
    g.gus = false;
    // A game added today has never had a version or a date set.
    g.DosVerCustom = false;
    g.DosVerMajor.clear();
    g.DosVerMinor.clear();
    g.DosVerBug.clear();
    g.DbDateWhichToUse = 0;
    g.DbDateYear = g.DbDateMonth = g.DbDateDay = 0;
    mvtest::setUpUserGameRun(g, configurations);
}

QString gameFolder()
{
    return QDir::home().filePath(QStringLiteral("Games"));
}

// A fork from the folder of real forks beside the source tree; empty when it is not there.
QString fork(const QString &relative)
{
    const QString path = QDir(mvtest::sharedEmulatorsFolder()).filePath(relative);
    return QFileInfo(path).isExecutable() ? path : QString();
}

// Runs `program` headless on the configuration `conf` in a fresh HOME; its output.
// The desktop's locale variables for a run: LANG `lang` (empty: the tests' own) and, when
// given, LC_ALL `lcAll`, with no LANG at all unless `lang` gives one.
void putDesktopLocale(QProcessEnvironment &env, const QString &lang, const QString &lcAll)
{
    if (!lcAll.isEmpty()) {
        env.insert(QStringLiteral("LC_ALL"), lcAll);
        env.remove(QStringLiteral("LANG"));
    }
    if (!lang.isEmpty())
        env.insert(QStringLiteral("LANG"), lang);
}

QString runFork(const QString &program, const QStringList &arguments, const QString &dir,
                const QString &lang = QString(), const QString &lcAll = QString())
{
    QTemporaryDir home;
    QProcessEnvironment env = mvtest::headlessEnvironment(home.path());
    putDesktopLocale(env, lang, lcAll);
    env.remove(QStringLiteral("DISPLAY"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(dir);
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return QStringLiteral("<did not start>");
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    return QString::fromLocal8Bit(process.readAll());
}

#define VERIFY_GOOD_END(run)                                                                       \
    do {                                                                                           \
        QVERIFY(run);                                                                              \
        QVERIFY2(mvtest::waitForEnd(run, 20000), qPrintable(run->output()));                       \
        QVERIFY2(run->endedWell(), qPrintable(run->output()));                                     \
        QVERIFY2(mvtest::dosboxComplaints(run->output()).isEmpty(), qPrintable(run->output()));    \
    } while (false)

} // namespace

class TestAutoexecSettingsDosbox : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<mvtest::RecordingSink> m_sink;

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
    }
    void init()
    {
        resetAppForTesting();
        emulator::forgetAllEmulatorProcessesForTesting();
        Runs::instance().clear();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_sink.reset();
        m_sink = std::make_unique<mvtest::RecordingSink>();
        QVERIFY(QDir(gameFolder()).removeRecursively());
        QVERIFY(QDir().mkpath(gameFolder() + QStringLiteral("/QUEST")));
        QVERIFY(mvtest::writeFile(gameFolder() + QStringLiteral("/QUEST/QUEST.BAT"), reportBat));
    }
    void cleanup()
    {
        mvtest::quitRunningEmulators();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Runs::instance().clear();
    }

    // A new game: "Reported DOS version:" chosen as the editor shows it (5.0) is stored, and
    // DOSBox 0.74-3, which takes VER SET, reports it.
    void chosenVersionReported()
    {
        MV_REQUIRE_DOSBOX();
        setUpGame(m_dir->filePath(QStringLiteral("Configurations")));
        settings::AutoexecEditorDialog *editor
            = settings::AutoexecEditorDialog::openFor(nullptr, 14, EmulatorFacts::fromApp());
        editor->findChild<QRadioButton *>(QStringLiteral("DosVerRadio1"))->click();
        // The date page is not offered: 0.74-3 has no DATE.
        editor->findChild<QPushButton *>(QStringLiteral("AutoButton0"))->click();
        const GameSlot &g = App.Games[14];
        QCOMPARE(g.DosVerMajor.toString() + g.DosVerMinor.toString() + g.DosVerBug.toString(),
                 QStringLiteral("500"));

        QPointer<EmulatorRun> run
            = runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
        QVERIFY2(run, qPrintable(m_sink->messages.join('\n')));
        VERIFY_GOOD_END(run);
        const QString version = mvtest::dosFileText(gameFolder() + QStringLiteral("/VER.TXT"));
        QVERIFY2(version.contains(QStringLiteral("Reported DOS version 5.00")),
                 qPrintable(version));
    }

    // GUS on with its driver nowhere: the run starts cleanly, without a stop at a message or a
    // drive that does not exist, and the user is told; with the driver in drive C's ULTRASND
    // folder it is loaded and the game still starts.
    void gusDriverOnlyWhereItIs_data()
    {
        QTest::addColumn<qint64>("location");
        QTest::addColumn<bool>("driverOnC");
        QTest::newRow("Toolbox folder, no Toolbox copy") << qint64(1) << false;
        QTest::newRow("drive C without the driver") << qint64(0) << false;
        QTest::newRow("drive C with the driver") << qint64(0) << true;
    }
    void gusDriverOnlyWhereItIs()
    {
        MV_REQUIRE_DOSBOX();
        QFETCH(qint64, location);
        QFETCH(bool, driverOnC);
        setUpGame(m_dir->filePath(QStringLiteral("Configurations")));
        App.Games[14].gus = true;
        App.Games[14].GusInstalledTo = location;
        if (driverOnC) {
            QVERIFY(QDir().mkpath(gameFolder() + QStringLiteral("/ULTRASND")));
            QVERIFY(mvtest::writeFile(gameFolder() + QStringLiteral("/ULTRASND/ULTRAMID.EXE"),
                                      endingProgram));
        }
        QPointer<EmulatorRun> run
            = runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
        QVERIFY2(run, qPrintable(m_sink->messages.join('\n')));
        VERIFY_GOOD_END(run);
        const QString conf = mvtest::dosFileText(
            m_dir->filePath(QStringLiteral("Configurations/Quest/Quest.conf")));
        QVERIFY2(mvtest::dosFileText(gameFolder() + QStringLiteral("/RAN.TXT"))
                     .contains(QStringLiteral("ran")),
                 qPrintable(conf.mid(conf.indexOf(QStringLiteral("[autoexec]")))
                            + m_sink->messages.join('\n')));
        QCOMPARE(conf.contains(QStringLiteral("ultramid.exe")), driverOnC);
        QCOMPARE(m_sink->messages.join('\n').contains(QStringLiteral("ULTRAMID.EXE")), !driverOnC);
        // Nothing the program writes of its own into the file is outside ASCII.
        const QByteArray bytes = conf.toUtf8();
        QVERIFY(std::none_of(bytes.begin(), bytes.end(), [](char b) { return uchar(b) > 127; }));
    }

    // The forks with DATE set the custom date of a new game (shown as the 1st of January 1980)
    // in the form of the DOS country the keyboard layout gives.
    void customDateSet_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<EmulatorFacts>("facts");
        QTest::addColumn<QString>("layout"); // "auto": the game leaves it to the emulator
        QTest::addColumn<QString>("host"); // the desktop's LANG; empty: the tests' own
        QTest::addColumn<QString>("translation"); // the language file chosen
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("lcAll"); // the desktop's LC_ALL, with no LANG; empty: none
        const QString x = QStringLiteral("dosbox-x-2023.03.31/dosbox-x");
        const QStringList xOptions
            = {"-nogui", "-nomenu", "-fastlaunch", "-exit", "-time-limit", "60"};
        const QString s = QStringLiteral("dosbox-staging-0.80.1/dosbox");
        const QStringList sOptions = {"--noprimaryconf", "--nolocalconf", "--exit"};
        const EmulatorFacts dbx = conftest::facts("DbxExec", 84, "2023.03.31", "DBox-X", "2023");
        const EmulatorFacts staging = conftest::staging080();
        QTest::newRow("DOSBox-X") << x << xOptions << dbx << ""
                                  << ""
                                  << ""
                                  << "01/01/1980" << QString();
        QTest::newRow("DOSBox-X German") << x << xOptions << dbx << "gr"
                                         << ""
                                         << ""
                                         << "01.01.1980" << QString();
        QTest::newRow("DOSBox-X Swedish") << x << xOptions << dbx << "sv"
                                          << ""
                                          << ""
                                          << "1980-01-01" << QString();
        QTest::newRow("DOSBox-X on a German desktop") << x << xOptions << dbx << "auto"
                                                      << "de_DE.UTF-8"
                                                      << ""
                                                      << "01/01/1980" << QString();
        QTest::newRow("Staging") << s << sOptions << staging << ""
                                 << ""
                                 << ""
                                 << "01/01/1980" << QString();
        QTest::newRow("Staging British") << s << sOptions << staging << "uk"
                                         << ""
                                         << ""
                                         << "01/01/1980" << QString();
        QTest::newRow("Staging Hungarian") << s << sOptions << staging << "hu"
                                           << ""
                                           << ""
                                           << "1980.01.01" << QString();
        // Staging's automatic layout is the one of its messages' language, and so is its
        // country.
        QTest::newRow("Staging on a German desktop") << s << sOptions << staging << "auto"
                                                     << "de_DE.UTF-8"
                                                     << ""
                                                     << "01.01.1980" << QString();
        QTest::newRow("Staging on a Swedish desktop") << s << sOptions << staging << "auto"
                                                      << "sv_SE.UTF-8"
                                                      << ""
                                                      << "1980-01-01" << QString();
        QTest::newRow("Staging on an English desktop") << s << sOptions << staging << "auto"
                                                       << "en_GB.UTF-8"
                                                       << ""
                                                       << "01/01/1980" << QString();
        QTest::newRow("Staging on a Dutch desktop") << s << sOptions << staging << "auto"
                                                    << "nl_NL.UTF-8"
                                                    << ""
                                                    << "01/01/1980" << QString();
        QTest::newRow("Staging in its German") << s << sOptions << staging << "auto"
                                               << ""
                                               << "de.lng"
                                               << "01.01.1980" << QString();
        QTest::newRow("Staging in its English on a German desktop")
            << s << sOptions << staging << "auto"
            << "de_DE.UTF-8"
            << "en.lng"
            << "01/01/1980" << QString();
        QTest::newRow("Staging's own layout off on a German desktop")
            << s << sOptions << staging << ""
            << "de_DE.UTF-8"
            << ""
            << "01/01/1980" << QString();
        // Staging reads LANG alone: LC_ALL without it leaves its messages, its layout and its
        // dates in the United States' form, whatever language LC_ALL names.
        QTest::newRow("Staging on a desktop with LC_ALL alone")
            << s << sOptions << staging << "auto"
            << ""
            << ""
            << "01/01/1980" << QStringLiteral("sv_SE.UTF-8");
        QTest::newRow("Staging on a German desktop with a Swedish LC_ALL")
            << s << sOptions << staging << "auto"
            << "de_DE.UTF-8"
            << ""
            << "01.01.1980" << QStringLiteral("sv_SE.UTF-8");
    }
    void customDateSet()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, options);
        QFETCH(EmulatorFacts, facts);
        QFETCH(QString, layout);
        QFETCH(QString, host);
        QFETCH(QString, translation);
        QFETCH(QString, shown);
        QFETCH(QString, lcAll);
        const QString emulator = fork(program);
        if (emulator.isEmpty()) {
            // In CI the forks must be there; elsewhere the test says where it looked.
            const QString why
                = program + QStringLiteral(" is not in ") + mvtest::sharedEmulatorsFolder();
            if (qEnvironmentVariableIntValue("MORVALINTH_REQUIRE_DOSBOX"))
                QFAIL(qPrintable(why));
            QSKIP(qPrintable(why));
        }
        setUpGame(m_dir->filePath(QStringLiteral("Configurations")));
        App.CurrentDOSbName = facts.variant;
        App.vv = facts.vv;
        App.DosbMbStr = facts.buildTag;
        App.dbCreationdate = facts.creationDate;
        const bool automatic = layout == u"auto";
        App.Games[14].KbdLayoutlistindex = automatic ? 0 : layout.isEmpty() ? 1 : 2;
        App.Games[14].kbdlayout = automatic ? QString() : layout;
        settings::AutoexecEditorDialog *editor
            = settings::AutoexecEditorDialog::openFor(nullptr, 14, facts);
        editor->findChild<QRadioButton *>(QStringLiteral("DosVerDateRadio1"))->click();
        editor->findChild<QPushButton *>(QStringLiteral("AutoButton0"))->click();
        QCOMPARE(App.Games[14].DbDateYear, qint64(1980));

        GameSlot game = App.Games[14];
        ConfEnvironment env = conftest::environment();
        env.home = QDir::homePath();
        env.KbdShortname = automatic ? QString() : layout;
        env.QuitDbwhengquits = true;
        // What the program reads of the environment the run inherits.
        {
            QProcessEnvironment desktop = QProcessEnvironment::systemEnvironment();
            putDesktopLocale(desktop, host, lcAll);
            const QByteArray lang = qgetenv("LANG");
            const bool hadLang = qEnvironmentVariableIsSet("LANG");
            const QByteArray all = qgetenv("LC_ALL");
            const bool hadAll = qEnvironmentVariableIsSet("LC_ALL");
            for (const char *name : {"LANG", "LC_ALL"}) {
                if (desktop.contains(QLatin1String(name)))
                    qputenv(name, desktop.value(QLatin1String(name)).toLocal8Bit());
                else
                    qunsetenv(name);
            }
            env.hostLanguage = ConfEnvironment::fromApp().hostLanguage;
            hadLang ? qputenv("LANG", lang) : qunsetenv("LANG");
            hadAll ? qputenv("LC_ALL", all) : qunsetenv("LC_ALL");
        }
        if (!translation.isEmpty()) {
            env.UseLanguageFile = true;
            env.PathToLang = m_dir->filePath(translation);
            QVERIFY(mvtest::writeFile(env.PathToLang, "MSG_OF_THE_USER\n"));
            env.langexists = true;
        }
        ConfRunFlags flags;
        flags.startsProgram = true;
        flags.Mountlinestr = {QStringLiteral("mount c \"") + gameFolder() + QLatin1Char('"'),
                              QStringLiteral("C:")};
        game.Mntpath = {QStringLiteral("QUEST"), QStringLiteral("Games")};
        game.Mntpnt1 = gameFolder();
        game.PathToGameFldr = gameFolder() + QStringLiteral("/QUEST");
        const ConfText conf = buildConfText(game, facts, env, flags);
        const QString file = m_dir->filePath(QStringLiteral("date.conf"));
        QVERIFY(mvtest::writeFile(file, conf.text.toUtf8()));
        const QString output
            = runFork(emulator, options + QStringList {"-conf", file}, m_dir->path(), host, lcAll);
        const QString date = mvtest::dosFileText(gameFolder() + QStringLiteral("/DATE.TXT"));
        QVERIFY2(date.contains(shown), qPrintable(date + QLatin1Char('\n') + conf.text + output));
    }
};

MV_TEST_MAIN(TestAutoexecSettingsDosbox)
#include "tst_autoexecsettings_dosbox.moc"
