// The end of the program: what it asks, what it ends and what it writes, and what it leaves alone.

#include <QProcess>
#include <QtTest>

#include "common/FakeEmulator.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/AppSupportFolders.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "data/ArraySizing.h"
#include "data/Defaults.h"
#include "data/GamesListReader.h"
#include "data/GamesListWriter.h"
#include "data/PreferencesFile.h"
#include "data/StandardSettingsFile.h"
#include "emulator/EmulatorProcesses.h"
#include "entries/GameEntries.h"
#include "entries/ProfileNames.h"
#include "platform/Sandbox.h"
#include "platform/SpecialFolders.h"
#include "startup/ShutdownSequence.h"
#include "startup/StartupFiles.h"

using mvtest::fileBytes;
using mvtest::putFile;
using startup::QuitRequest;

namespace {

// Records what the user was told and asked. An answer of -1 presses Esc (the question's cancel
// answer); with no answers left the default button is taken.
class Answering : public core::MessageSink
{
public:
    Answering() { m_previous = core::installMessageSink(this); }
    ~Answering() override { core::installMessageSink(m_previous); }

    void show(const QString &text, const QString &detail) override
    {
        messages << text + QLatin1Char('\n') + detail;
    }
    int ask(const QString &text, const QString &detail, const QStringList &buttonList,
            int defaultIndex, int cancelIndex) override
    {
        questions << text + QLatin1Char('\n') + detail;
        buttons << buttonList;
        defaults << defaultIndex;
        if (answers.isEmpty())
            return defaultIndex;
        const int answer = answers.takeFirst();
        return answer < 0 ? cancelIndex : answer;
    }

    QStringList messages;
    QStringList questions;
    QList<QStringList> buttons;
    QList<int> defaults;
    QList<int> answers;

private:
    core::MessageSink *m_previous = nullptr;
};

QString gamesList()
{
    return data::gamesListFolder() + u'/' + QString::fromUtf16(data::kGamesListFileName);
}

QString gamesListCopy()
{
    return data::gamesListFolder() + QStringLiteral("/User's Games8 Copy.MvGamesX64");
}

QByteArray fixture(const char *name)
{
    return fileBytes(QStringLiteral(MV_SOURCE_DIR "/tests/data/data/") + QLatin1String(name));
}

// The program as it runs after a start: folders, slots, the standard profile, and the user's list
// with two games read from disk (or none). A restart keeps the files of the run before.
void started(bool withList, bool restart = false)
{
    resetAppForTesting();
    startup::resetQuitHooks();
    emulator::forgetAllEmulatorProcessesForTesting();
    if (!restart)
        QDir(platform::applicationSupportFolder()).removeRecursively();
    QVERIFY(core::prepareDataFolders());
    QVERIFY(data::sizeGameSlots());
    data::applyStandardSettings(0);
    if (withList) {
        putFile(gamesList(), fixture("gameslist-two-games.MvGamesX64"));
        startup::readUserGamesList();
        QVERIFY(App.GamesHasBeenSaved);
        QVERIFY(App.NumberOfGames > 0);
    }
}

std::unique_ptr<QProcess> startEmulator(bool ignoreTerm)
{
    auto process = mvtest::startFakeEmulator(60000, ignoreTerm);
    if (process->state() != QProcess::Running)
        return {};
    emulator::trackEmulatorProcess(process.get());
    return process;
}

void stop(QProcess *process)
{
    if (process && process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(5000);
    }
}

bool nothingWritten()
{
    return !QFileInfo::exists(data::prefs80Path()) && !QFileInfo::exists(data::dosbPrefs80Path());
}

// The titles of the recent games a start finds with the preferences and the games list given.
QStringList recentGamesAtTheNextStart(const QByteArray &prefs, const QByteArray &list)
{
    started(false, true);
    putFile(data::prefs80Path(), prefs);
    putFile(gamesList(), list);
    if (data::readPreferences().status != data::SettingsFileStatus::Done)
        return {QStringLiteral("<preferences not read>")};
    startup::readUserGamesList();
    QStringList named;
    for (const qint64 place : App.Remember) {
        if (place != 0)
            named << (hasSlot(place) ? slotAt(place).GameTitle.toString() : QString());
    }
    return named;
}

// Whether `named` are games that were run, in the order of `run`, each once.
bool ofTheRun(const QStringList &named, const QStringList &run)
{
    qsizetype next = 0;
    for (const QString &title : named) {
        const qsizetype at = run.indexOf(title, next);
        if (at < 0)
            return false;
        next = at + 1;
    }
    return true;
}

// The user's list with three games on the disk, read as at a start; the second is removed after
// the first and the third were run. The titles of those two, the most recent first.
QStringList secondOfThreeGamesRemoved()
{
    started(true);
    const qint64 first = core::kFirstUserGameSlot;
    App.NumberOfGames = first + 2;
    if (!data::growForNumberOfGames())
        return {};
    slotAt(first + 2) = slotAt(first + 1);
    editSlot(first + 2, [](GameSlot &g) {
        g.GameTitle = QStringLiteral("Third");
        g.ProfilShortname = QStringLiteral("THIRD");
    });
    if (!startup::runQuitSequence().gamesListWritten)
        return {};
    started(false, true);
    startup::readUserGamesList();
    if (slotAt(first + 2).GameTitle.toString() != QStringLiteral("Third"))
        return {};
    const QStringList run {slotAt(first + 2).GameTitle.toString(),
                           slotAt(first).GameTitle.toString()};
    App.Remember = {first + 2, first, 0, 0, 0, 0};
    if (!entries::removeGame(first + 1, QStringLiteral(" removed")))
        return {};
    return run;
}

} // namespace

class TestQuitSequence : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        emulator::forgetAllEmulatorProcessesForTesting();
        startup::resetQuitHooks();
        resetAppForTesting();
    }

    void firstStartWritesSettingsButNoList()
    {
        started(false);
        Answering user;
        const startup::QuitOutcome outcome = startup::runQuitSequence();
        QVERIFY(outcome.quit);
        QVERIFY(outcome.failures.isEmpty());
        QVERIFY(!outcome.askedAboutEmulator);
        QVERIFY(QFileInfo::exists(data::prefs80Path()));
        QVERIFY(QFileInfo::exists(data::dosbPrefs80Path()));
        QVERIFY(!QFileInfo::exists(gamesList()));
        QVERIFY(user.questions.isEmpty());
        QVERIFY2(user.messages.isEmpty(), qPrintable(user.messages.join('\n')));
    }

    void unchangedListIsNotRewritten()
    {
        started(true);
        const QFileInfo before(gamesList());
        const QByteArray bytes = fileBytes(gamesList());
        // A file written again from now on has a later time.
        QTest::qWait(20);
        const startup::QuitOutcome outcome = startup::runQuitSequence();
        QVERIFY(outcome.quit);
        QVERIFY(!outcome.gamesListWritten);
        QCOMPARE(fileBytes(gamesList()), bytes);
        QCOMPARE(QFileInfo(gamesList()).lastModified(), before.lastModified());
        QVERIFY(QFileInfo::exists(data::prefs80Path()));
    }

    // Changed games go into the list itself, once, also while the copies window is open (which
    // makes other saves write a copy).
    void changedListIsWrittenUnderItsOwnName()
    {
        started(true);
        QVERIFY(editSlot(core::kFirstUserGameSlot,
                         [](GameSlot &g) { g.GameTitle = QStringLiteral("Renamed"); }));
        const startup::QuitOutcome outcome = startup::runQuitSequence();
        QVERIFY(outcome.quit);
        QVERIFY(outcome.gamesListWritten);
        QVERIFY(fileBytes(gamesList()).contains("Renamed"));
        const QDir folder(data::gamesListFolder());
        QCOMPARE(folder.entryList(QDir::Files).size(), 1);

        // A second quit (the user stayed after a question) finds nothing more to write.
        const QDateTime written = QFileInfo(gamesList()).lastModified();
        // A file written again from now on has a later time.
        QTest::qWait(20);
        QVERIFY(!startup::runQuitSequence().gamesListWritten);
        QCOMPARE(QFileInfo(gamesList()).lastModified(), written);
    }

    void listKeptFromWritingStaysAsItIs()
    {
        started(false);
        const QByteArray newer("3\n15\n");
        putFile(gamesList(), newer);
        startup::readUserGamesList();
        QVERIFY(App.DontSaveGames);
        App.NumberOfGames = core::kFirstUserGameSlot;
        App.Games[core::kFirstUserGameSlot].GameTitle = QStringLiteral("New");
        App.GamesHasBeenSaved = false;
        const startup::QuitOutcome outcome = startup::runQuitSequence();
        QVERIFY(outcome.quit);
        QVERIFY(!outcome.gamesListWritten);
        QCOMPARE(fileBytes(gamesList()), newer);
        QVERIFY(QFileInfo::exists(data::prefs80Path()));
    }

    // Removing every game writes a list without games; the next start shows none, and does not
    // bring the removed games back from a backup copy.
    void removingEveryGameWritesAnEmptyList()
    {
        started(true);
        putFile(gamesListCopy(), fixture("gameslist-two-games.MvGamesX64"));
        for (qint64 s = core::kFirstUserGameSlot; s <= App.NumberOfGames; ++s)
            editSlot(s, [](GameSlot &g) { g.GameHasBeenDeleted = true; });
        QVERIFY(startup::runQuitSequence().gamesListWritten);

        started(false, true);
        Answering user;
        const startup::GamesListChoice choice = startup::readUserGamesList();
        QCOMPARE(choice.list.status, data::GamesListReadResult::Status::Read);
        QVERIFY(!choice.restoredFromCopy);
        qint64 shown = 0;
        for (qint64 s = core::kFirstUserGameSlot; s <= App.NumberOfGames; ++s)
            shown += App.Games[s].GameHasBeenDeleted ? 0 : 1;
        QCOMPARE(shown, 0);
        QVERIFY2(user.messages.isEmpty(), qPrintable(user.messages.join('\n')));
    }

    void consoleClosesFirstEvenWhenTheUserStays()
    {
        started(false);
        auto emulator = startEmulator(false);
        QVERIFY(emulator);
        QStringList calls;
        const QMetaObject::Connection console
            = QObject::connect(&AppEvents::instance(), &AppEvents::consoleCloseRequested,
                               [&calls] { calls << "console"; });
        Answering user;
        user.answers = {0};
        QVERIFY(!startup::runQuitSequence().quit);
        QCOMPARE(calls, QStringList {"console"});
        QObject::disconnect(console);
        stop(emulator.get());
    }

    // Cancel and Esc keep the emulator running and write nothing; Quit ends it (also one that
    // ignores the polite request) and then writes. An emulator to be asked through a window it
    // does not have can only be ended by the signal: the question says what that loses, and
    // offers to end it in its window instead.
    void runningEmulatorQuestion_data()
    {
        QTest::addColumn<bool>("byWindow");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("quits");
        QTest::newRow("Cancel") << false << 0 << false;
        QTest::newRow("Esc") << false << -1 << false;
        QTest::newRow("Quit") << false << 1 << true;
        QTest::newRow("no window, end it there") << true << 0 << false;
        QTest::newRow("no window, Esc") << true << -1 << false;
        QTest::newRow("no window, Quit") << true << 1 << true;
    }
    void runningEmulatorQuestion()
    {
        QFETCH(bool, byWindow);
        QFETCH(int, answer);
        QFETCH(bool, quits);
        started(true);
        editSlot(core::kFirstUserGameSlot,
                 [](GameSlot &g) { g.GameTitle = QStringLiteral("Changed"); });
        const QByteArray listBefore = fileBytes(gamesList());
        auto emulator = startEmulator(true);
        QVERIFY(emulator);
        if (byWindow)
            platform::setQuitRequest(*emulator, platform::QuitRequest::CloseWindows);
        bool activated = false;
        startup::quitHooks().activateMainWindow = [&activated] { activated = true; };
        App.Waitformaximize = true;
        Answering user;
        user.answers = {answer};

        const startup::QuitOutcome outcome = startup::runQuitSequence(QuitRequest::ByUser);
        QVERIFY(outcome.askedAboutEmulator);
        QVERIFY(activated);
        QCOMPARE(user.questions.size(), 1);
        QVERIFY(user.questions.first().startsWith(core::DosbisCurrentlyRunningTitleText()));
        QVERIFY(user.questions.first().contains(core::DosbisCurrentlyRunningDescrText()));
        QCOMPARE(user.questions.first().contains(emulator::quitMayLoseWritesText()), byWindow);
        QCOMPARE(user.buttons.first(),
                 (QStringList {byWindow ? emulator::endInItsWindowFirstText() : core::CancelText(),
                               core::FileQuitText()}));
        // Staying is what the question offers first where quitting loses the game's writes.
        QCOMPARE(user.defaults.first(), byWindow ? 0 : 1);
        QCOMPARE(outcome.quit, quits);
        if (quits) {
            QVERIFY(outcome.emulatorsEnded);
            QCOMPARE(emulator->state(), QProcess::NotRunning);
            QVERIFY(QFileInfo::exists(data::prefs80Path()));
            QVERIFY(fileBytes(gamesList()).contains("Changed"));
        } else {
            QCOMPARE(emulator->state(), QProcess::Running);
            QVERIFY(nothingWritten());
            QCOMPARE(fileBytes(gamesList()), listBefore);
        }
        stop(emulator.get());
    }

    // The system's request to end and the Vadi build end the emulator without a question.
    void emulatorEndsWithoutQuestion_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<QString>("variant");
        QTest::newRow("system") << int(QuitRequest::BySystem) << QStringLiteral("DOSBox");
        QTest::newRow("Vadi") << int(QuitRequest::ByUser) << QStringLiteral("Vadi");
    }
    void emulatorEndsWithoutQuestion()
    {
        QFETCH(int, request);
        QFETCH(QString, variant);
        started(false);
        App.CurrentDOSbName = core::parseVariant(variant);
        auto emulator = startEmulator(false);
        QVERIFY(emulator);
        Answering user;
        const startup::QuitOutcome outcome = startup::runQuitSequence(QuitRequest(request));
        QVERIFY(outcome.quit);
        QVERIFY(!outcome.askedAboutEmulator);
        QVERIFY(user.questions.isEmpty());
        QVERIFY(outcome.emulatorsEnded);
        QCOMPARE(emulator->state(), QProcess::NotRunning);
        QVERIFY(QFileInfo::exists(data::prefs80Path()));
    }

    // A file that cannot be written is named with its reason in one question; the other files are
    // written all the same, and the user decides. A folder standing where the file belongs stops
    // any writer, also one running with every right.
    void failedSave_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("quits");
        const QString prefs = QStringLiteral("prefs");
        const QString list = QStringLiteral("list");
        QTest::newRow("preferences, quit anyway") << prefs << 0 << true;
        QTest::newRow("preferences, don't quit") << prefs << 1 << false;
        QTest::newRow("preferences, Esc") << prefs << -1 << false;
        QTest::newRow("list, quit anyway") << list << 0 << true;
        QTest::newRow("list, don't quit") << list << 1 << false;
    }
    void failedSave()
    {
        QFETCH(QString, blocked);
        QFETCH(int, answer);
        QFETCH(bool, quits);
        started(true);
        editSlot(core::kFirstUserGameSlot,
                 [](GameSlot &g) { g.GameTitle = QStringLiteral("Changed"); });
        const bool prefsBlocked = blocked == QLatin1String("prefs");
        const QString blockedPath = prefsBlocked ? data::prefs80Path() : gamesList();
        QFile::remove(blockedPath);
        QVERIFY(QDir().mkpath(blockedPath));
        Answering user;
        user.answers = {answer};

        const startup::QuitOutcome outcome = startup::runQuitSequence();
        QCOMPARE(outcome.failures.size(), 1);
        QCOMPARE(outcome.failures.first().filePath, QDir::toNativeSeparators(blockedPath));
        QVERIFY(!outcome.failures.first().reason.isEmpty());
        QCOMPARE(user.questions.size(), 1);
        QVERIFY(user.questions.first().startsWith(startup::notEverythingSavedText()));
        QVERIFY(user.questions.first().contains(QDir::toNativeSeparators(blockedPath)));
        QCOMPARE(user.buttons.first(),
                 (QStringList {startup::quitAnywayText(), startup::dontQuitText()}));
        // The writer's own report went into the question instead of a message of its own.
        QVERIFY2(user.messages.isEmpty(), qPrintable(user.messages.join('\n')));
        QCOMPARE(outcome.quit, quits);
        // Everything else was written.
        QVERIFY(QFileInfo(data::dosbPrefs80Path()).isFile());
        if (prefsBlocked)
            QVERIFY(fileBytes(gamesList()).contains("Changed"));
        else
            QVERIFY(QFileInfo(data::prefs80Path()).isFile());
        // The list that failed stays unsaved, so staying and quitting again tries once more.
        if (!prefsBlocked)
            QVERIFY(!App.GamesHasBeenSaved);
    }

    void systemQuitDoesNotAskAboutFailures()
    {
        started(false);
        QVERIFY(QDir().mkpath(data::prefs80Path()));
        Answering user;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Not everything could be saved"));
        const startup::QuitOutcome outcome = startup::runQuitSequence(QuitRequest::BySystem);
        QVERIFY(outcome.quit);
        QCOMPARE(outcome.failures.size(), 1);
        QVERIFY(user.questions.isEmpty());
        QVERIFY(QFileInfo(data::dosbPrefs80Path()).isFile());
    }

    void toolboxListsAreWrittenBetweenSettingsAndList()
    {
        started(true);
        editSlot(core::kFirstUserGameSlot,
                 [](GameSlot &g) { g.GameTitle = QStringLiteral("Changed"); });
        bool prefsBefore = false;
        bool listBefore = true;
        startup::quitHooks().saveToolboxLists = [&] {
            prefsBefore = QFileInfo::exists(data::dosbPrefs80Path());
            listBefore = fileBytes(gamesList()).contains("Changed");
            return QList<startup::SaveFailure> {
                {QStringLiteral("/toolbox/list"), QStringLiteral("full")}};
        };
        Answering user;
        user.answers = {0};
        const startup::QuitOutcome outcome = startup::runQuitSequence();
        QVERIFY(prefsBefore);
        QVERIFY(!listBefore);
        QCOMPARE(outcome.failures.size(), 1);
        QVERIFY(user.questions.first().contains(QStringLiteral("/toolbox/list: full")));
        QVERIFY(outcome.quit);
    }

    // The recent games are stored by their places in the saved list, which leaves out a game
    // removed. The program killed anywhere in the quit's writes starts again with each recent
    // place naming the game that was run there, or nothing; never the game that moved to it.
    void recentGamesNameTheirGamesWhereverTheQuitIsCut()
    {
        const QStringList run = secondOfThreeGamesRemoved();
        QCOMPARE(run.size(), 2);
        const QByteArray listBefore = fileBytes(gamesList());
        QByteArray prefsAtTheCut;
        startup::quitHooks().saveToolboxLists = [&] {
            prefsAtTheCut = fileBytes(data::prefs80Path());
            return QList<startup::SaveFailure> {};
        };
        QVERIFY(startup::runQuitSequence().gamesListWritten);
        const QByteArray prefsAfter = fileBytes(data::prefs80Path());
        const QByteArray listAfter = fileBytes(gamesList());

        struct Cut
        {
            const char *name;
            QByteArray prefs;
            QByteArray list;
        };
        for (const Cut &cut : {Cut {"killed after the preferences", prefsAtTheCut, listBefore},
                               Cut {"killed after the list", prefsAtTheCut, listAfter},
                               Cut {"not killed", prefsAfter, listAfter}}) {
            const QStringList named = recentGamesAtTheNextStart(cut.prefs, cut.list);
            QVERIFY2(ofTheRun(named, run),
                     qPrintable(QLatin1String(cut.name) + QStringLiteral(": ")
                                + named.join(QStringLiteral(", "))));
            if (qstrcmp(cut.name, "not killed") == 0)
                QCOMPARE(named, run);
        }
    }

    // The quit cleans up a removed game's profile folder once the list without the game is on the
    // disk. A quit whose list cannot be written leaves the folder whole, for the game the next
    // start reads again.
    void removedGamesFolderWaitsForItsListAtTheQuit_data()
    {
        QTest::addColumn<bool>("listWritten");
        QTest::newRow("list written") << true;
        QTest::newRow("list not written") << false;
    }

    void removedGamesFolderWaitsForItsListAtTheQuit()
    {
        QFETCH(bool, listWritten);
        started(true);
        const qint64 first = core::kFirstUserGameSlot;
        const QString shortName = slotAt(first).ProfilShortname.toString();
        QVERIFY(!shortName.isEmpty());
        const QString folder = entries::profileFolderPath(shortName);
        putFile(folder + QStringLiteral("/mapper-0.74.map"), "keys");
        putFile(folder + QStringLiteral("/shot0001.png"), "picture");
        QVERIFY(entries::removeGame(first, QStringLiteral(" removed")));
        // A text no reader could take back keeps the list from being written.
        if (!listWritten) {
            editSlot(first + 1, [](GameSlot &g) {
                g.GameDescription[0] = QString(data::kLongestFileLine + 1, u'x');
            });
        }
        Answering user;
        user.answers = {0}; // quit anyway
        const startup::QuitOutcome outcome = startup::runQuitSequence();
        QVERIFY(outcome.quit);
        QCOMPARE(outcome.gamesListWritten, listWritten);
        if (listWritten) {
            QVERIFY(!QFileInfo::exists(folder));
            QCOMPARE(fileBytes(folder + QStringLiteral(" removed/shot0001.png")),
                     QByteArray("picture"));
        } else {
            QCOMPARE(fileBytes(folder + QStringLiteral("/mapper-0.74.map")), QByteArray("keys"));
            QCOMPARE(fileBytes(folder + QStringLiteral("/shot0001.png")), QByteArray("picture"));
        }
    }

    // The same when the list cannot be written and the user quits anyway: the preferences are
    // written, the list on the disk stays as it was.
    void recentGamesNameTheirGamesBesideAListNotWritten()
    {
        const QStringList run = secondOfThreeGamesRemoved();
        QCOMPARE(run.size(), 2);
        const QByteArray listBefore = fileBytes(gamesList());
        // A text no reader could take back keeps the list from being written.
        editSlot(core::kFirstUserGameSlot, [](GameSlot &g) {
            g.GameDescription[0] = QString(data::kLongestFileLine + 1, u'x');
        });
        Answering user;
        user.answers = {0}; // quit anyway
        const startup::QuitOutcome outcome = startup::runQuitSequence();
        QVERIFY(outcome.quit);
        QVERIFY(!outcome.gamesListWritten);
        QCOMPARE(fileBytes(gamesList()), listBefore);
        const QStringList named
            = recentGamesAtTheNextStart(fileBytes(data::prefs80Path()), listBefore);
        QVERIFY2(ofTheRun(named, run), qPrintable(named.join(QStringLiteral(", "))));
    }
};

MV_TEST_MAIN(TestQuitSequence)
#include "tst_quitsequence.moc"
