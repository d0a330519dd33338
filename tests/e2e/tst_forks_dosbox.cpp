// The configurations the program writes for DOSBox-X and DOSBox Staging, read by the real forks of
// the versions the dialect table knows (DOSBox-X 2023.03.31 and Staging 0.80.1, beside the source
// tree in ../shared/emulators): the golden files, and a game added through the program's road and
// run on each fork by a double click after the fork was chosen in the preferences window. Every
// run is free of the fork's complaints, and every key written is one the fork has, by the settings
// list the fork itself writes out ("config -wc").

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "common/ProgramFixture.h"
#include "common/RealForks.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/Adaptation.h"
#include "core/App.h"
#include "e2e/LibraryFixture.h"
#include "e2e/ProgramRoad.h"
#include "emulator/EmulatorRun.h"
#include "entries/AddGamesWizard.h"
#include "entries/ProfileNames.h"
#include "entries/ProgramEntry.h"
#include "mainwindow/MainWindow.h"
#include "platform/EmulatorLocations.h"
#include "platform/ModifierKeys.h"
#include "preferences/PreferencesWindow.h"

using namespace mvtest;
using namespace mvtest::library;
using emulator::EmulatorRun;

Q_DECLARE_METATYPE(mvtest::Fork)

namespace {

QString inHome(const QString &relative)
{
    return homePath() + QLatin1Char('/') + relative;
}

// What the fork says of `conf` and which of its keys it lacks: the configuration is run once more
// with the fork's settings written out first in [autoexec]. Empty when the fork takes it all.
QStringList forkFindings(Fork fork, const QString &conf)
{
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("settings.conf"));
    const QString path = dir.filePath(QStringLiteral("run.conf"));
    if (!writeFile(path, withSettingsDump(conf, fork, settings).toUtf8()))
        return {QStringLiteral("cannot write ") + path};
    const ForkRun run = runFork(fork, path, dir.path());
    if (!run.finished)
        return {QStringLiteral("the run did not end:\n") + run.output};
    const QString reported = fileText(settings);
    if (reported.isEmpty())
        return {QStringLiteral("no settings written out:\n") + run.output};
    QStringList found = forkComplaints(run.output);
    for (const QString &key : keysTheForkLacks(conf, reported, run.output))
        found << QStringLiteral("not a key of the fork: ") + key;
    return found;
}

} // namespace

class ForksTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_bin;
    QByteArray m_path;
    std::unique_ptr<ProgramFixture> m_program;
    QStringList m_programs;
    qint64 m_slot = -1;

    MainWindow *window() const { return m_program->window.get(); }
    template<typename T = QWidget> T *control(QWidget *in, const QString &name) const
    {
        return mvtest::road::control<T>(in, name);
    }
    void press(QWidget *in, const QString &name) { mvtest::road::press(in, name); }
    QString confPath() const { return mvtest::road::confPath(m_slot); }

    // The fork chosen from the preferences window's list of installed emulators, OK.
    void chooseInPreferences(Fork fork)
    {
        preferences::PreferencesWindow *prefs
            = preferences::openPreferencesWindow(window(), preferences::Page::EmulatorPaths);
        QVERIFY(prefs);
        QVERIFY(QTest::qWaitForWindowExposed(prefs));
        QWidget *page = control(prefs, QStringLiteral("EmulatorPathsPage"));
        QVERIFY(page && page->isVisible());
        auto *popup = control<QComboBox>(page, QStringLiteral("PrefsEmulatorPopup"));
        QVERIFY(popup && popup->isVisible() && popup->isEnabled());
        const QString wanted = QFileInfo(realFork(fork)).canonicalFilePath();
        int row = -1;
        QStringList offered;
        for (int i = 0; i < popup->count(); ++i) {
            const QString path = popup->itemData(i).toString();
            offered << path;
            if (QFileInfo(path).canonicalFilePath() == wanted)
                row = i;
        }
        QVERIFY2(row >= 0, qPrintable(offered.join(u'\n')));
        popup->setCurrentIndex(row);
        Q_EMIT popup->activated(row);
        QPointer<preferences::PreferencesWindow> open(prefs);
        press(prefs, QStringLiteral("OKButton0"));
        QTRY_VERIFY(!open || !open->isVisible());
    }

private slots:
    void initTestCase()
    {
        MV_REQUIRE_DOSBOX();
        QVERIFY(m_bin.isValid());
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
        platform::setOptionKeyForTesting(false);
        platform::setApplicationFoldersForTesting(inHome(QStringLiteral("none/system")),
                                                  inHome(QStringLiteral("none/user")));
        m_path = qgetenv("PATH");
    }

    void cleanupTestCase()
    {
        quitRunningEmulators();
        emulator::Runs::instance().clear();
        if (m_program && window() && !window()->hasQuit())
            m_program->quitByCloseButton();
        m_program.reset();
        qputenv("PATH", m_path);
        platform::setOptionKeyForTesting(std::nullopt);
        platform::setApplicationFoldersForTesting(std::nullopt, std::nullopt);
    }

    // The golden files of the two forks, as written for another machine: only what is bound to
    // that machine is made local (the language file and the serial device are not here, and no
    // run connects anywhere but to this machine).
    void goldensOnTheForks_data()
    {
        QTest::addColumn<Fork>("fork");
        QTest::addColumn<QString>("file");
        QTest::newRow("DOSBox-X") << Fork::DosboxX << "dosbox-x.conf";
        QTest::newRow("Staging 0.80") << Fork::Staging << "staging-80.conf";
    }

    void goldensOnTheForks()
    {
        QFETCH(Fork, fork);
        QFETCH(QString, file);
        MV_REQUIRE_FORK(fork);
        QString conf = fileText(QStringLiteral(MV_SOURCE_DIR "/tests/emulator/data/") + file);
        QVERIFY(!conf.isEmpty());
        conf.remove(QRegularExpression(QStringLiteral("\\nlanguage=[^\\n]*")));
        conf.replace(QRegularExpression(QStringLiteral("server:[^ \\n]+")),
                     QStringLiteral("server:127.0.0.1"));
        conf.replace(QRegularExpression(QStringLiteral("=directserial [^\\n]*")),
                     QStringLiteral("=dummy"));
        QVERIFY(!conf.contains(QLatin1String("192.168.")));
        const QStringList found = forkFindings(fork, conf);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // The program starts with Debian's DOSBox and the forks in its search path; a game is added
    // through "+" and the wizard.
    void gameAddedThroughTheWizard()
    {
        MV_REQUIRE_FORK(Fork::DosboxX);
        MV_REQUIRE_FORK(Fork::Staging);
        QVERIFY(QFile::link(realFork(Fork::DosboxX), m_bin.filePath(QStringLiteral("dosbox-x"))));
        QVERIFY(
            QFile::link(realFork(Fork::Staging), m_bin.filePath(QStringLiteral("dosbox-staging"))));
        qputenv("PATH", QFile::encodeName(m_bin.path()) + ':' + m_path);
        QVERIFY(writeFile(inHome(QStringLiteral("DOS/QUEST/GAME.BAT")), gameProgram("exit\r\n")));

        m_program = std::make_unique<ProgramFixture>();
        QCOMPARE(m_program->start(), MainWindow::StartOutcome::Started);
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        entries::setProgramFileDialog([this](const entries::ProgramRequest &) {
            return m_programs.isEmpty() ? QString() : m_programs.takeFirst();
        });

        road::chooseList(window(), 1);
        press(window(), QStringLiteral("AddGmsBtn"));
        auto *w = window()->findChild<entries::AddGamesWizard *>(QStringLiteral("AddGamesWndw"));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        m_slot = w->slot();
        press(w, QStringLiteral("PgPnl0Radio1"));
        press(w, QStringLiteral("AddGmsSwitchBtn1"));
        QCOMPARE(w->currentId(), 2);
        press(w, QStringLiteral("PgPnl2Radio1"));
        m_programs << inHome(QStringLiteral("DOS/QUEST/GAME.BAT"));
        press(w, QStringLiteral("BrowseAppBtn"));
        press(w, QStringLiteral("AddGmsSwitchBtn1"));
        QCOMPARE(w->currentId(), 6);
        press(w, QStringLiteral("AddGmsOkBtn0"));
        QTRY_VERIFY(!window()->findChild<entries::AddGamesWizard *>());
        QCOMPARE(slotAt(m_slot).GameExefile, QStringLiteral("GAME.BAT"));
    }

    // Each fork chosen in the preferences window runs the game from its row: the game's marker,
    // no complaint of the fork, and every key of the file the program wrote is one the fork has.
    void gameRunsOnEachFork_data()
    {
        QTest::addColumn<Fork>("fork");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("mapperFile");
        // DOSBox-X's number is the one its version check gives; Staging's is checked here.
        QTest::newRow("DOSBox-X") << Fork::DosboxX << "DbxExec" << QString();
        QTest::newRow("Staging") << Fork::Staging << "Staging"
                                 << "mapper-0.80.map";
    }

    void gameRunsOnEachFork()
    {
        QFETCH(Fork, fork);
        QFETCH(QString, variant);
        QFETCH(QString, mapperFile);
        MV_REQUIRE_FORK(fork);
        QVERIFY2(m_program && m_slot > 0, "no game was added");
        chooseInPreferences(fork);
        QCOMPARE(App.CurrentDOSbName, variant);
        // The key-mapper file is named after the fork chosen now, not after Debian's DOSBox.
        if (mapperFile.isEmpty())
            mapperFile = core::mapperfileName(EmulatorFacts::fromApp());
        QCOMPARE(App.MapperfileNameStr, mapperFile);
        QVERIFY(mapperFile != QLatin1String("mapper-0.74.map"));
        QVERIFY(window()->parts().games->selectSlot(m_slot));

        const QString markerPath = inHome(QStringLiteral("DOS/QUEST/MARKER.TXT"));
        QFile::remove(markerPath);
        QString why;
        QPointer<EmulatorRun> run
            = road::runFromItsRow(window(), m_slot, m_program->sink.messages, 60000, why);
        QVERIFY2(run, qPrintable(why));
        QCOMPARE(QFileInfo(run->commandLine().program).canonicalFilePath(),
                 QFileInfo(realFork(fork)).canonicalFilePath());
        const QString output = run->output();
        const QString conf = fileText(confPath());
        QVERIFY2(conf.contains(u'/' + mapperFile), qPrintable(conf));
        const QString marker = readDosFile(markerPath);
        QVERIFY2(marker.contains(QLatin1String("RAN")), qPrintable(marker + u'\n' + output));
        QVERIFY2(forkComplaints(output).isEmpty(), qPrintable(output));
        const QStringList found = forkFindings(fork, conf);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n') + u'\n' + conf));
    }
};

MV_TEST_MAIN(ForksTest)
#include "tst_forks_dosbox.moc"
