// The main road through the main window, in the whole program offscreen: a games list of several
// games, two of them of one title, and preferences that name a stand-in as DOSBox (it answers the
// version query as DOSBox 0.74-3 does, and records how it was started). The program lists the
// games in slot order; a double click on each of the two equal titles runs that game's own slot;
// the real DOSBox runs one of them to its marker without a complaint. The user types a publisher
// and ticks a favourite, quits, and the list on disk is what the writer makes of the library with
// those two changes; a restart shows the same rows and values.

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

#include "common/ProgramFixture.h"
#include "common/RealDosbox.h"
#include "common/RunWaits.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppSupportFolders.h"
#include "core/NumericVersion.h"
#include "data/ArraySizing.h"
#include "data/Defaults.h"
#include "data/GamesListWriter.h"
#include "data/PreferencesFile.h"
#include "e2e/LibraryFixture.h"
#include "e2e/ProgramRoad.h"
#include "emulator/EmulatorFixtures.h"
#include "emulator/EmulatorRun.h"
#include "entries/ProfileNames.h"
#include "mainwindow/GamesFilter.h"
#include "mainwindow/GamesListModel.h"
#include "mainwindow/GamesListWidget.h"
#include "mainwindow/MainWindow.h"
#include "mounting/MountPoint.h"
#include "toolbox/ToolboxEntries.h"

using namespace mvtest;
using namespace mvtest::library;
using emulator::EmulatorRun;

namespace {

constexpr int kDosboxRunMs = 30000;

// One game of the library: its title, profile, folder below the home folder and publisher.
struct FixtureGame
{
    const char *title;
    const char *profile;
    const char *folder;
    const char *publisher;
};

// Two "Commander Keen" with folders and publishers of their own, between others.
const FixtureGame kGames[] = {
    {"Commander Keen", "Keen", "Games/KEEN1", "Apogee"},
    {"Alley Cat", "AlleyCat", "Games/ALLEYCAT", "IBM"},
    {"Commander Keen", "Keen2", "Games/KEEN2", "Id Software"},
    {"Zork", "Zork", "Games/ZORK", "Infocom"},
};
constexpr qint64 kGameCount = std::size(kGames);
constexpr qint64 kFirstKeen = core::kFirstUserGameSlot;
constexpr qint64 kSecondKeen = core::kFirstUserGameSlot + 2;

// The user's two changes, made to the second "Commander Keen".
const QString kTypedPublisher = QStringLiteral("Apogee Software");

// DOSBox 0.74-3 as the chosen emulator, whose version the standard settings follow.
void chooseDosbox074()
{
    App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
    App.dosboxversion[1] = QStringLiteral("74");
    App.DosbVersionLatest = 74;
    core::updateNumericVersion();
}

// The library in App as the program would keep it: the standard settings, the games above, and
// with `edited` the user's two changes.
void makeLibrary(bool edited)
{
    App.NumberOfGames = core::kFirstUserGameSlot - 1 + kGameCount;
    QVERIFY(data::growForNumberOfGames());
    for (qint64 i = 0; i < kGameCount; ++i) {
        const qint64 slot = core::kFirstUserGameSlot + i;
        const FixtureGame &f = kGames[i];
        data::applyStandardSettings(slot);
        GameSlot &g = slotAt(slot);
        g.GameTitle = QString::fromUtf8(f.title);
        g.ProfilShortname = QString::fromUtf8(f.profile);
        g.GamePublisher = QString::fromUtf8(f.publisher);
        g.GameYear = QString::number(1990 + i);
        g.GameGenre = 3;
        g.KbdLayoutlistindex = 0;
        g.DrivesMntType[1] = 1;
        g.MntFldrOrFileAsDriveC = 0;
        g.Mntnumber = 0;
        g.ImgBoot = QStringLiteral("n");
        g.GameExefile = QStringLiteral("GAME.BAT");
        g.PathToGameFldr = QStringLiteral("~/") + QString::fromUtf8(f.folder) + QLatin1Char('/');
        g.Drivepathes[1] = QStringLiteral("~/") + QString::fromUtf8(f.folder);
        g.MntMinPath = g.Drivepathes[1];
        // As the drive page keeps a folder chosen for drive C: with its mount point.
        mounting::updateMountPoint(g);
        // As every start leaves them (an empty shader or scaler is made "none" at start-up).
        if (g.GLShader.isEmpty())
            g.GLShader = QStringLiteral("none");
        if (g.Scalertype.isEmpty())
            g.Scalertype = QStringLiteral("none");
        // As every list read leaves them: the cycles slider ends at 3 at the least, an empty
        // RAM-disk letter is "R".
        g.MaxCpuCycles = std::max({g.MaxCpuCycles, qint64(3), g.cpucycling});
        if (g.MountRamdiskAsDrive.isEmpty())
            g.MountRamdiskAsDrive = QStringLiteral("R");
    }
    if (edited) {
        slotAt(kSecondKeen).GamePublisher = kTypedPublisher;
        slotAt(kSecondKeen).isfavorite = true;
    }
}

// What every row of the games list shows: slot, title, and the slot's publisher and favourite.
QStringList shownRows(mainwindow::GamesListWidget *games)
{
    QStringList rows;
    mainwindow::GamesFilter *filter = games->filter();
    for (int row = 0; row < filter->rowCount(); ++row) {
        const qint64 slot = filter->slotOfRow(row);
        rows << QStringLiteral("%1|%2|%3|%4")
                    .arg(slot)
                    .arg(filter->index(row, mainwindow::GamesListModel::TitleColumn)
                             .data()
                             .toString(),
                         slotAt(slot).GamePublisher.toString())
                    .arg(slotAt(slot).isfavorite);
    }
    return rows;
}

} // namespace

class MainRoadTest : public QObject
{
    Q_OBJECT

    QString m_realDosbox;
    std::unique_ptr<EmulatorWorld> m_world;
    QString m_fakeDosbox;
    std::unique_ptr<ProgramFixture> m_program;
    QStringList m_rowsBeforeQuit;

    MainWindow *window() const { return m_program->window.get(); }
    mainwindow::GamesListWidget *games() const { return window()->parts().games; }
    QTableView *list() const
    {
        return window()->findChild<QTableView *>(QStringLiteral("GametitleLb"));
    }

    // A double click on the row of `slot`, as the user makes it; returns the run it started, once
    // it has ended, or nullptr (and the messages in `why`).
    QPointer<EmulatorRun> runByDoubleClick(qint64 slot, QString &why)
    {
        return road::runFromItsRow(window(), slot, m_program->sink.messages, kDosboxRunMs, why);
    }

private slots:
    void initTestCase()
    {
        // Found before the test's own search path hides it.
        m_realDosbox = realDosbox();
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
        m_world = std::make_unique<EmulatorWorld>();

        // The stand-in: the version answer of DOSBox 0.74-3, else the recording fake emulator.
        m_fakeDosbox = m_world->bin() + QStringLiteral("/dosbox");
        QByteArray script = "#!/bin/sh\nif [ \"$1\" = \"-version\" ]; then\n";
        for (const QString &line : debianDosboxAnswer().split(u'\n'))
            script += "printf '%s\\n' '" + line.toUtf8() + "'\n";
        script += "exit 0\nfi\nexec '" MV_FAKE_EMULATOR "' \"$@\"\n";
        QVERIFY(writeFile(m_fakeDosbox, script, true));

        for (const FixtureGame &f : kGames)
            QVERIFY(writeFile(inHome(QString::fromUtf8(f.folder)) + QStringLiteral("/GAME.BAT"),
                              gameProgram("exit\r\n")));

        // The library and preferences written by the program's own writers.
        resetAppForTesting();
        QVERIFY(core::prepareDataFolders());
        QVERIFY(data::sizeGameSlots());
        App.PathToDosbox = m_fakeDosbox;
        App.QuitDbwhengquits = true;
        chooseDosbox074();
        data::applyStandardSettings(0);
        makeLibrary(false);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(data::writeGamesList().saved());
        // A version of the past in the preferences: the start asks the emulator anew.
        App.dosboxversion[1] = QStringLiteral("65");
        core::updateNumericVersion();
        data::savePreferences();

        m_program = std::make_unique<ProgramFixture>();
        QCOMPARE(m_program->start(), MainWindow::StartOutcome::Started);
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        QVERIFY2(m_program->sink.messages.isEmpty(),
                 qPrintable(m_program->sink.messages.join(u'\n')));
    }

    void cleanupTestCase()
    {
        for (EmulatorRun *run : emulator::Runs::instance().running()) {
            run->quit(500);
            waitForEnd(run, 5000);
        }
        emulator::Runs::instance().clear();
        if (m_program && window())
            m_program->quitByCloseButton();
        m_program.reset();
        m_world.reset();
        qunsetenv("MV_FAKE_RECORD");
    }

    void listsTheGamesInSlotOrder()
    {
        QCOMPARE(core::variantName(App.CurrentDOSbName), QStringLiteral("DOSBox"));
        QCOMPARE(App.PathToDosbox, m_fakeDosbox);
        QCOMPARE(App.dosboxversion[1], QStringLiteral("74"));
        QCOMPARE(App.vv, qint64(74));
        QStringList expected;
        for (qint64 i = 0; i < kGameCount; ++i)
            expected << QStringLiteral("%1|%2|%3|0")
                            .arg(core::kFirstUserGameSlot + i)
                            .arg(QString::fromUtf8(kGames[i].title),
                                 QString::fromUtf8(kGames[i].publisher));
        QCOMPARE(shownRows(games()), expected);
        QCOMPARE(App.CurrentSelGame, kFirstKeen);
    }

    void eachEqualTitleRunsItsOwnSlot_data()
    {
        QTest::addColumn<qint64>("slot");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("otherFolder");
        QTest::newRow("first Commander Keen") << kFirstKeen << "Games/KEEN1"
                                              << "Games/KEEN2";
        QTest::newRow("second Commander Keen") << kSecondKeen << "Games/KEEN2"
                                               << "Games/KEEN1";
    }

    void eachEqualTitleRunsItsOwnSlot()
    {
        QFETCH(qint64, slot);
        QFETCH(QString, folder);
        QFETCH(QString, otherFolder);
        const QString record = m_world->root() + QStringLiteral("/record-%1.json").arg(slot);
        qputenv("MV_FAKE_RECORD", record.toLocal8Bit());
        QString why;
        QPointer<EmulatorRun> run = runByDoubleClick(slot, why);
        qunsetenv("MV_FAKE_RECORD");
        QVERIFY2(run, qPrintable(why));
        QCOMPARE(App.CurrentSelGame, slot);

        const QJsonObject started = QJsonDocument::fromJson(fileBytes(record)).object();
        QCOMPARE(run->commandLine().program, m_fakeDosbox);
        QStringList arguments;
        for (const QJsonValue &argument : started.value(QStringLiteral("args")).toArray())
            arguments << argument.toString();
        const qsizetype conf = arguments.indexOf(QStringLiteral("-conf"));
        QVERIFY2(conf >= 0 && conf + 1 < arguments.size(), qPrintable(arguments.join(u' ')));
        // Held by the kernel's ruleset the run reads a copy in its own home, which went with it:
        // the game's own file in its profile folder is what was copied.
        QString given = arguments.at(conf + 1);
        if (!QFileInfo::exists(given))
            given = entries::profileFolderPath(slotAt(slot).ProfilShortname.toString()) + u'/'
                + QFileInfo(given).fileName();
        const QString configuration = fileText(given);
        const QString autoexec
            = configuration.mid(configuration.indexOf(QLatin1String("[autoexec]")));
        const QString context = arguments.join(u' ') + u'\n' + autoexec;
        // Drive C is this game's folder, and only this one's.
        QVERIFY2(autoexec.contains(QRegularExpression(
                     QStringLiteral("mount c \"?") + QRegularExpression::escape(inHome(folder)),
                     QRegularExpression::CaseInsensitiveOption)),
                 qPrintable(context));
        QVERIFY2(!autoexec.contains(inHome(otherFolder)), qPrintable(context));
        QVERIFY2(autoexec.contains(QLatin1String("GAME.BAT"), Qt::CaseInsensitive),
                 qPrintable(context));
    }

    void realDosboxRunsTheGame()
    {
        if (m_realDosbox.isEmpty()) {
            if (qEnvironmentVariableIntValue("MORVALINTH_REQUIRE_DOSBOX"))
                QFAIL("dosbox is not installed");
            QSKIP("dosbox is not installed");
        }
        const QString marker = inHome(QStringLiteral("Games/KEEN2/MARKER.TXT"));
        QFile::remove(marker);
        App.PathToDosbox = m_realDosbox;
        QString why;
        QPointer<EmulatorRun> run = runByDoubleClick(kSecondKeen, why);
        App.PathToDosbox = m_fakeDosbox;
        QVERIFY2(run, qPrintable(why));
        const QString output = run->output();
        QVERIFY2(run->endedWell(), qPrintable(output));
        QVERIFY2(dosboxComplaints(output).isEmpty(), qPrintable(output));
        const QString written = readDosFile(marker);
        QVERIFY2(written.contains(QLatin1String("RAN")), qPrintable(written + u'\n' + output));
        QVERIFY2(written.contains(QLatin1String("C:\\")), qPrintable(written));
        QVERIFY2(written.contains(QStringLiteral("Games/KEEN2"), Qt::CaseInsensitive),
                 qPrintable(written));
    }

    void editsAreWrittenAtQuit()
    {
        QVERIFY(games()->selectSlot(kSecondKeen));
        auto *publisher = window()->findChild<QLineEdit *>(QStringLiteral("GameInfoField1"));
        auto *favourite = window()->findChild<QCheckBox *>(QStringLiteral("GameInfoCb"));
        QVERIFY(publisher && publisher->isVisible() && !publisher->isReadOnly());
        QVERIFY(favourite && favourite->isVisible() && favourite->isEnabled());
        QCOMPARE(publisher->text(), QStringLiteral("Id Software"));
        publisher->setFocus();
        publisher->selectAll();
        QTest::keyClick(publisher, Qt::Key_Backspace);
        QTest::keyClicks(publisher, kTypedPublisher);
        QCOMPARE(slotAt(kSecondKeen).GamePublisher, kTypedPublisher);
        QVERIFY(!favourite->isChecked());
        QTest::mouseClick(favourite, Qt::LeftButton, {}, QPoint(6, favourite->height() / 2));
        QVERIFY(slotAt(kSecondKeen).isfavorite);
        m_rowsBeforeQuit = shownRows(games());
        QVERIFY(m_rowsBeforeQuit.contains(
            QStringLiteral("%1|Commander Keen|%2|1").arg(kSecondKeen).arg(kTypedPublisher)));

        QVERIFY(m_program->quitByCloseButton());
        const QByteArray onDisk = fileBytes(ProgramFixture::gamesListPath());

        // The writer's list of the library with the two changes, from an App that knows nothing
        // of the program's run.
        resetAppForTesting();
        QVERIFY(data::sizeGameSlots());
        chooseDosbox074();
        data::applyStandardSettings(0);
        makeLibrary(true);
        QVERIFY(!QTest::currentTestFailed());
        // The built-in entries are in use at every start; the list's count takes them in.
        toolbox::setToolboxPrograms();
        toolbox::setIncludedGames();
        const QByteArray expected = data::composeGamesList();
        if (onDisk != expected)
            QFAIL(qPrintable(lineDifferences(onDisk, expected, QStringLiteral("on disk"),
                                             QStringLiteral("written"))));
        QCOMPARE(onDisk.size(), expected.size());
    }

    void restartShowsTheSameRows()
    {
        QVERIFY(!m_rowsBeforeQuit.isEmpty());
        QCOMPARE(m_program->restart(), MainWindow::StartOutcome::Started);
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        QCOMPARE(shownRows(games()), m_rowsBeforeQuit);
        QVERIFY(games()->selectSlot(kSecondKeen));
        QCOMPARE(window()->findChild<QLineEdit *>(QStringLiteral("GameInfoField1"))->text(),
                 kTypedPublisher);
        QVERIFY(window()->findChild<QCheckBox *>(QStringLiteral("GameInfoCb"))->isChecked());
    }
};

MV_TEST_MAIN(MainRoadTest)
#include "tst_mainroad.moc"
