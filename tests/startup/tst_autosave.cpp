// The background saves while a question waits for the user: a message open over the window (the
// run's "Not every line could be given to DOSBox", a dialog's own question) holds no save back,
// so a change made before it reaches the disk as it would anywhere else; only work that changes
// the state in several steps (a list read again, a restore) holds the saves until it ends.

#include <functional>

#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "common/RecordingSink.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/AppSupportFolders.h"
#include "core/Messages.h"
#include "core/SavesHeld.h"
#include "data/ArraySizing.h"
#include "data/GamesListReader.h"
#include "data/PreferencesFile.h"
#include "entries/EntryTexts.h"
#include "entries/GameEntries.h"
#include "entries/ProfileNames.h"
#include "startup/AutoSave.h"
#include "startup/ShutdownSequence.h"
#include "startup/StartupFiles.h"

namespace {

constexpr startup::AutoSaveWaits kWaits {150, 3000, 600};

QByteArray gamesListBytes()
{
    QFile file(data::gamesListFolder() + QStringLiteral("/User's Games8.MvGamesX64"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A message as the user sees it: it waits in an event loop of its own until the user closes it.
// Here it closes once `closeWhen` holds, or after `longest` ms.
class WaitingSink : public core::MessageSink
{
public:
    WaitingSink() { m_previous = core::installMessageSink(this); }
    ~WaitingSink() override { core::installMessageSink(m_previous); }

    void show(const QString &, const QString &) override
    {
        QEventLoop loop;
        QElapsedTimer open;
        open.start();
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if ((closeWhen && closeWhen()) || open.elapsed() > longest)
                loop.quit();
        });
        poll.start(20);
        loop.exec();
        openMs = open.elapsed();
    }
    int ask(const QString &text, const QString &detail, const QStringList &, int defaultIndex,
            int) override
    {
        show(text, detail);
        return defaultIndex;
    }

    std::function<bool()> closeWhen;
    qint64 longest = 5000;
    qint64 openMs = 0;

private:
    core::MessageSink *m_previous = nullptr;
};

// Runs `work` from the event loop, as the program runs everything it does: a message shown in it
// waits in a loop nested in that one.
void fromTheEventLoop(const std::function<void()> &work)
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        work();
        loop.quit();
    });
    loop.exec();
}

} // namespace

class TestAutoSave : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        resetAppForTesting();
        QVERIFY(core::prepareDataFolders());
        App.NumberOfGames = 15;
        QVERIFY(data::sizeGameSlots());
        for (qint64 s = 1; s <= App.NumberOfGames; ++s)
            slotAt(s).GameTitle = QStringLiteral("Game ") + QString::number(s);
        App.CurrentSelList = core::LeftBarList::UsersGames;
    }

    void changeBeforeAMessageReachesTheDiskWhileItWaits()
    {
        startup::AutoSave save(kWaits);
        QVERIFY(save.saveNow().isEmpty());
        save.finishWriting();
        QVERIFY(!gamesListBytes().isEmpty());
        editSlot(core::kFirstUserGameSlot,
                 [](GameSlot &g) { g.GameTitle = QStringLiteral("Renamed before the run"); });
        WaitingSink sink;
        sink.closeWhen = [] { return gamesListBytes().contains("Renamed before the run"); };
        fromTheEventLoop(
            [] { core::showMessage(QStringLiteral("Not every line could be given to DOSBox.")); });
        QVERIFY2(gamesListBytes().contains("Renamed before the run"),
                 "the change waited for the message to close");
        // Within the quiet wait and the write, not the message's whole time.
        QVERIFY(sink.openMs < 3000);
    }

    // Another program puts a list where this session's goes (a backup restored), and at the next
    // save the user chooses that list: the program reads it in place of this session's, whether
    // the save is one of a quiet moment or the one of the quit, and this session's list is not
    // written.
    void listChosenOnTheDiskIsRead_data()
    {
        QTest::addColumn<bool>("quietSave");
        QTest::newRow("quiet save") << true;
        QTest::newRow("quit save") << false;
    }
    void listChosenOnTheDiskIsRead()
    {
        QFETCH(bool, quietSave);
        startup::AutoSave save(kWaits);
        QVERIFY(save.saveNow().isEmpty());
        save.finishWriting();
        const QString path = data::gamesListFolder() + QStringLiteral("/User's Games8.MvGamesX64");
        const QByteArray restored = gamesListBytes().replace("Game 14", "Restored game");
        {
            QFile other(path + QStringLiteral(".new"));
            QVERIFY(other.open(QIODevice::WriteOnly) && other.write(restored) == restored.size());
        }
        QVERIFY(QFile::remove(path) && QFile::rename(path + QStringLiteral(".new"), path));
        editSlot(core::kFirstUserGameSlot,
                 [](GameSlot &g) { g.GameTitle = QStringLiteral("This session's"); });

        mvtest::RecordingSink sink;
        sink.answers = {0}; // read the list on the disk
        if (quietSave) {
            save.saveNow();
            save.finishWriting();
        } else {
            startup::saveChangedFiles(true);
        }
        QCOMPARE(sink.lossQuestions.size(), 1);
        QVERIFY(sink.lossQuestions.first().contains(QStringLiteral("changed since Morvalinth")));
        QCOMPARE(slotAt(core::kFirstUserGameSlot).GameTitle, QStringLiteral("Restored game"));
        // Read with the repairs of a start, which may write it again; this session's list never.
        QVERIFY(gamesListBytes().contains("Restored game"));
        QVERIFY(!gamesListBytes().contains("This session's"));
    }

    // A list read again asks on the way (a damaged list): no save runs in the middle of it, and
    // the change waiting is written once it has ended.
    void workThatHoldsTheSavesHoldsThemUntilItEnds()
    {
        startup::AutoSave save(kWaits);
        QVERIFY(save.saveNow().isEmpty());
        save.finishWriting();
        editSlot(core::kFirstUserGameSlot,
                 [](GameSlot &g) { g.GameTitle = QStringLiteral("Changed while held"); });
        {
            const core::SavesHeld held;
            WaitingSink sink;
            sink.longest = 4 * kWaits.quietMilliseconds;
            fromTheEventLoop([] {
                core::showMessage(QStringLiteral("The games list could not be read completely."));
            });
            QVERIFY(!gamesListBytes().contains("Changed while held"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(gamesListBytes().contains("Changed while held"), 5000);
    }

    // A removed game's profile folder goes once the background save has put the list without the
    // game on the disk, not before: a program killed meanwhile starts with the game and its folder
    // whole. A folder that cannot be renamed is told when the user pauses, as a failed save is,
    // in words of its own.
    void removedGamesFolderGoesOnceItsListIsOnTheDisk_data()
    {
        QTest::addColumn<bool>("renameRefused");
        QTest::newRow("cleaned up") << false;
        QTest::newRow("rename refused") << true;
    }

    void removedGamesFolderGoesOnceItsListIsOnTheDisk()
    {
        QFETCH(bool, renameRefused);
        if (renameRefused && ::geteuid() == 0)
            QSKIP("an administrator may rename in a read-only folder");
        mvtest::RecordingSink sink;
        const qint64 first = core::kFirstUserGameSlot;
        App.NumberOfGames = first + 1;
        QVERIFY(data::growForNumberOfGames());
        for (const qint64 s : {first, first + 1}) {
            slotAt(s).GameTitle = QStringLiteral("Game ") + QString::number(s);
            slotAt(s).ProfilShortname = QStringLiteral("Game") + QString::number(s);
        }
        const QString folder = entries::profileFolderPath(slotAt(first).ProfilShortname.toString());
        mvtest::putFile(folder + QStringLiteral("/Game14.conf"), "settings");
        mvtest::putFile(folder + QStringLiteral("/game14_000.png"), "picture");
        startup::AutoSave save(kWaits);
        QVERIFY(save.saveNow().isEmpty());
        save.finishWriting();

        const QString configurations = QFileInfo(folder).absolutePath();
        const QFile::Permissions open = QFile::permissions(configurations);
        if (renameRefused)
            QVERIFY(QFile::setPermissions(configurations, QFile::ReadOwner | QFile::ExeOwner));
        const auto reopen = qScopeGuard([&] { QFile::setPermissions(configurations, open); });
        QVERIFY(entries::removeGame(first, QStringLiteral(" (deactivated)")));
        QVERIFY(save.saveNow().isEmpty());
        const QByteArray whileOnItsWay = mvtest::fileBytes(folder + QStringLiteral("/Game14.conf"));
        save.finishWriting();
        QCOMPARE(whileOnItsWay, QByteArray("settings"));
        QVERIFY(!gamesListBytes().contains("Game 14"));
        if (renameRefused) {
            QTRY_COMPARE(sink.warnings.size(), 1);
            QVERIFY2(sink.warnings.first().startsWith(entries::ProfileCleanupFailedText()),
                     qPrintable(sink.warnings.first()));
            QCOMPARE(mvtest::fileBytes(folder + QStringLiteral("/game14_000.png")),
                     QByteArray("picture"));
        } else {
            QVERIFY(!QFileInfo::exists(folder));
            QCOMPARE(mvtest::fileBytes(folder + QStringLiteral(" (deactivated)/game14_000.png")),
                     QByteArray("picture"));
            QVERIFY(sink.messages.isEmpty());
        }
    }

    // The recent games are stored by their places in the saved list, which leaves out a game
    // removed; the preferences reach the disk before the list, which goes on its own thread. The
    // program killed anywhere in a save starts again with each recent place naming the game that
    // was run there, or nothing; never the game that moved to it.
    void recentGamesNameTheirGamesWhereverASaveIsCut()
    {
        const qint64 first = core::kFirstUserGameSlot;
        App.NumberOfGames = first + 3;
        QVERIFY(data::growForNumberOfGames());
        for (qint64 s = first + 2; s <= App.NumberOfGames; ++s)
            slotAt(s).GameTitle = QStringLiteral("Game ") + QString::number(s);
        startup::AutoSave save(kWaits);
        QVERIFY(save.saveNow().isEmpty());
        save.finishWriting();

        const QStringList run {QStringLiteral("Game 17"), QStringLiteral("Game 14")};
        App.Remember = {first + 3, first, 0, 0, 0, 0};
        QVERIFY(entries::removeGame(first + 1, QStringLiteral(" removed")));
        const QByteArray listBefore = gamesListBytes();
        QVERIFY(save.saveNow().isEmpty());
        const QByteArray prefsAtTheCut = mvtest::fileBytes(data::prefs80Path());
        save.finishWriting();
        const QByteArray prefsAfter = mvtest::fileBytes(data::prefs80Path());
        const QByteArray listAfter = gamesListBytes();
        QVERIFY(listAfter != listBefore);

        struct Cut
        {
            const char *name;
            QByteArray prefs;
            QByteArray list;
        };
        for (const Cut &cut : {Cut {"killed after the preferences", prefsAtTheCut, listBefore},
                               Cut {"killed after the list", prefsAtTheCut, listAfter},
                               Cut {"not killed", prefsAfter, listAfter}}) {
            resetAppForTesting();
            QVERIFY(data::sizeGameSlots());
            mvtest::putFile(data::prefs80Path(), cut.prefs);
            mvtest::putFile(data::gamesListFolder() + QStringLiteral("/User's Games8.MvGamesX64"),
                            cut.list);
            QCOMPARE(data::readPreferences().status, data::SettingsFileStatus::Done);
            startup::readUserGamesList();
            QStringList named;
            for (const qint64 place : App.Remember) {
                if (place != 0)
                    named << (hasSlot(place) ? slotAt(place).GameTitle.toString() : QString());
            }
            // Games that were run, in their order, each once.
            bool ofTheRun = true;
            qsizetype next = 0;
            for (const QString &title : named) {
                const qsizetype at = run.indexOf(title, next);
                ofTheRun = ofTheRun && at >= 0;
                next = at + 1;
            }
            QVERIFY2(ofTheRun,
                     qPrintable(QLatin1String(cut.name) + QStringLiteral(": ")
                                + named.join(QStringLiteral(", "))));
            if (qstrcmp(cut.name, "not killed") == 0)
                QCOMPARE(named, run);
        }
    }
};

MV_TEST_MAIN(TestAutoSave)

#include "tst_autosave.moc"
