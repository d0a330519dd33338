#include <QtTest>

#include <QCryptographicHash>
#include <QDirIterator>

#include "common/GamesList7Fixtures.h"
#include "common/RecordingSink.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppSupportFolders.h"
#include "core/GameSlot.h"
#include "data/ArraySizing.h"
#include "data/GamesListCommit.h"
#include "data/GamesListCopies.h"
#include "data/GamesListReader.h"
#include "data/GamesListWriter.h"
#include "data/PreferencesFile.h"
#include "emulator/RunCommands.h"
#include "entries/GameEntries.h"
#include "entries/ProfileNames.h"
#include "windows/GamesListCopyActions.h"

using core::GamesListFormat;
using Status = windows::RestoreResult::Status;
Q_DECLARE_METATYPE(Status)
Q_DECLARE_METATYPE(GamesListFormat)

namespace {

const QString kCopy8 = QStringLiteral("User's Games8 Copy.MvGamesX64");
const QString kCopy7 = QStringLiteral("User's Games Copy.mv_games_x64");

QString inFolder(const QString &name)
{
    return data::gamesListFolder() + u'/' + name;
}

void setGames(const QStringList &titles)
{
    resetAppForTesting();
    data::sizeGameSlots();
    App.NumberOfGames = core::kFirstUserGameSlot - 1 + titles.size();
    for (qsizetype i = 0; i < titles.size(); ++i)
        slotAt(core::kFirstUserGameSlot + i).GameTitle = titles.at(i);
    // The built-in entries carry something of their own, to see that a restore leaves them.
    for (qint64 s = 1; s < core::kFirstUserGameSlot; ++s)
        slotAt(s).GameTitle = QStringLiteral("Built-in %1").arg(s);
}

QStringList titlesInMemory()
{
    QStringList titles;
    for (qint64 s = core::kFirstUserGameSlot; s <= App.NumberOfGames; ++s) {
        if (!slotAt(s).GameHasBeenDeleted)
            titles << slotAt(s).GameTitle.toString();
    }
    return titles;
}

// Every file of the Games List folder by name, with the hash of its bytes.
QMap<QString, QByteArray> folderHashes()
{
    QMap<QString, QByteArray> hashes;
    QDirIterator it(data::gamesListFolder(),
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        hashes.insert(info.fileName(),
                      info.isFile() ? QCryptographicHash::hash(mvtest::fileBytes(path),
                                                               QCryptographicHash::Sha256)
                                    : QByteArray("<folder or link>"));
    }
    return hashes;
}

void saveList(const QStringList &titles)
{
    setGames(titles);
    QVERIFY(data::saveGamesList().saved());
}

} // namespace

class TestGamesListCopies : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QDir(data::gamesListFolder()).removeRecursively();
        QDir().mkpath(data::gamesListFolder());
        resetAppForTesting();
        data::sizeGameSlots();
    }

    // "Games" shows games: format 8's count and format 7's last slot less the 13 built-in
    // entries; names that are folders or hold no count are passed over.
    void listsTheListsAndTheirCopies()
    {
        mvtest::RecordingSink sink;
        saveList({"A", "B", "C"});
        setGames({"A"});
        QCOMPARE(windows::saveGamesListCopy(), windows::CopySaveStatus::Saved);
        QDir().mkpath(inFolder(QStringLiteral("Kopie von User's Games8.MvGamesX64")));
        mvtest::putFile(inFolder(QStringLiteral("User's Games8.MvGamesX64 Kopie")), "garbage");
        mvtest::putFile(
            inFolder(QStringLiteral("User's Games.mv_games_x64")),
            mvtest::list7(
                6, {mvtest::record7(6, {"Old", true}), mvtest::record7(6, {"Older", true})}));
        mvtest::putFile(inFolder(kCopy7), mvtest::list7(6, {mvtest::record7(6, {"Old", true})}));

        const auto current = windows::listFileRow(GamesListFormat::Current);
        QVERIFY(current);
        QCOMPARE(current->games, 3);
        const auto previous = windows::listFileRow(GamesListFormat::Previous);
        QVERIFY(previous);
        QCOMPARE(previous->games, 2);
        QCOMPARE(windows::copyRows(GamesListFormat::Current),
                 QList<windows::ListFileRow>({{kCopy8, 1}}));
        QCOMPARE(windows::copyRows(GamesListFormat::Previous),
                 QList<windows::ListFileRow>({{kCopy7, 1}}));
    }

    // A second save replaces the first copy whole; the list itself is not touched.
    void savingReplacesTheCopy()
    {
        saveList({"A", "B"});
        const QByteArray list
            = mvtest::fileBytes(windows::gamesListFilePath(GamesListFormat::Current));
        QVERIFY(!windows::gamesListCopyExists());
        QCOMPARE(windows::saveGamesListCopy(), windows::CopySaveStatus::Saved);
        QVERIFY(windows::gamesListCopyExists());
        setGames({"A", "B", "C", "D"});
        App.Gamesfilename = QString::fromUtf16(data::kGamesListFileName);
        QCOMPARE(windows::saveGamesListCopy(), windows::CopySaveStatus::Saved);
        QCOMPARE(App.Gamesfilename, QString::fromUtf16(data::kGamesListFileName));
        QCOMPARE(windows::copyRows(GamesListFormat::Current),
                 QList<windows::ListFileRow>({{kCopy8, 4}}));
        QCOMPARE(mvtest::fileBytes(windows::gamesListFilePath(GamesListFormat::Current)), list);
        resetAppForTesting();
        data::sizeGameSlots();
        QCOMPARE(windows::saveGamesListCopy(), windows::CopySaveStatus::NothingToSave);
    }

    // The copy's file name is stored, not shown: a translation that changes every text finds
    // the copy saved before it and saves under the same name.
    void copyNameIsNeverTranslated()
    {
        saveList({"A", "B"});
        QCOMPARE(windows::saveGamesListCopy(), windows::CopySaveStatus::Saved);
        class EveryTextOther : public QTranslator
        {
        public:
            bool isEmpty() const override { return false; }
            QString translate(const char *, const char *sourceText, const char *,
                              int) const override
            {
                return QStringLiteral("Other ") + QString::fromUtf8(sourceText);
            }
        } translator;
        QCoreApplication::installTranslator(&translator);
        QCOMPARE(data::gamesListCopyFileName(), kCopy8);
        QVERIFY(windows::gamesListCopyExists());
        QCOMPARE(windows::copyRows(GamesListFormat::Current),
                 QList<windows::ListFileRow>({{kCopy8, 2}}));
        QCoreApplication::removeTranslator(&translator);
    }

    void restoresFromACopy_data()
    {
        QTest::addColumn<GamesListFormat>("format");
        // The copy kept elsewhere and linked into the folder, as a dotfile manager keeps it.
        QTest::addColumn<bool>("linked");
        QTest::addRow("current format") << GamesListFormat::Current << false;
        QTest::addRow("format 7") << GamesListFormat::Previous << false;
        QTest::addRow("current format, a link to the copy") << GamesListFormat::Current << true;
        QTest::addRow("format 7, a link to the copy") << GamesListFormat::Previous << true;
    }
    // The copy's games replace the user's; the built-in slots stay, the list replaced is kept
    // aside, and the list written reads back as the copy.
    void restoresFromACopy()
    {
        QFETCH(GamesListFormat, format);
        QFETCH(bool, linked);
        mvtest::RecordingSink sink;
        QString copyName;
        if (format == GamesListFormat::Current) {
            saveList({"Copied 1", "Copied 2"});
            QCOMPARE(windows::saveGamesListCopy(), windows::CopySaveStatus::Saved);
            copyName = kCopy8;
        } else {
            copyName = kCopy7;
            mvtest::putFile(inFolder(copyName),
                            mvtest::list7(6,
                                          {mvtest::record7(6, {"Copied 1", true}),
                                           mvtest::record7(6, {"Copied 2", true})}));
        }
        QTemporaryDir elsewhere;
        if (linked) {
            const QString kept = elsewhere.filePath(copyName);
            QVERIFY(QFile::rename(inFolder(copyName), kept));
            QVERIFY(QFile::link(kept, inFolder(copyName)));
        }
        saveList({"Current"});
        const QByteArray replaced
            = mvtest::fileBytes(windows::gamesListFilePath(GamesListFormat::Current));
        const QByteArray copyBytes = mvtest::fileBytes(inFolder(copyName));
        const GameSlot toolbox = slotAt(1);
        const GameSlot included = slotAt(6);

        qint64 revisionSeen = -1;
        const windows::RestoreResult result = windows::restoreGamesListFromCopy(
            format, copyName, [&revisionSeen](qint64 revision) { revisionSeen = revision; });
        QCOMPARE(result.status, Status::Restored);
        QCOMPARE(revisionSeen, format == GamesListFormat::Current ? data::kGamesListRevision : 6);
        QCOMPARE(result.games, 2);
        QCOMPARE(titlesInMemory(), QStringList({"Copied 1", "Copied 2"}));
        QCOMPARE(slotAt(1), toolbox);
        QCOMPARE(slotAt(6), included);
        QVERIFY(!slotAt(1).GameHasBeenDeleted);
        QVERIFY(!slotAt(0).GameHasBeenDeleted);
        QCOMPARE(mvtest::fileBytes(result.keptAs), replaced);
        // Kept under a name that says why: the list replaced was not damaged.
        QCOMPARE(result.keptAs,
                 windows::gamesListFilePath(GamesListFormat::Current) + ".before-restore");
        QCOMPARE(mvtest::fileBytes(inFolder(copyName)), copyBytes);
        QCOMPARE(QFileInfo(inFolder(copyName)).isSymLink(), linked);
        QVERIFY(App.GamesHasBeenSaved);

        resetAppForTesting();
        data::sizeGameSlots();
        QVERIFY(data::commitGamesList(data::readGamesList()).ok());
        QCOMPARE(titlesInMemory(), QStringList({"Copied 1", "Copied 2"}));
    }

    // A game removed before a restore leaves its profile folder to the copy: a copy that holds
    // the game gets it whole, one that does not has it cleaned up as the removal asked. Either
    // way the folder is none the restore asks about.
    void removedGamesFolderGoesAsTheRestoredCopySays_data()
    {
        QTest::addColumn<bool>("inTheCopy");
        QTest::newRow("the copy holds the game") << true;
        QTest::newRow("the copy does not") << false;
    }

    void removedGamesFolderGoesAsTheRestoredCopySays()
    {
        QFETCH(bool, inTheCopy);
        const auto games = [](const QStringList &titles) {
            setGames(titles);
            for (qsizetype i = 0; i < titles.size(); ++i)
                slotAt(core::kFirstUserGameSlot + i).ProfilShortname = titles.at(i).toUpper();
            QVERIFY(data::saveGamesList().saved());
        };
        games(inTheCopy ? QStringList {"Keen", "Doom"} : QStringList {"Doom"});
        QCOMPARE(windows::saveGamesListCopy(), windows::CopySaveStatus::Saved);
        games({"Keen", "Doom"});
        const QString folder = entries::profileFolderPath(QStringLiteral("KEEN"));
        mvtest::putFile(folder + QStringLiteral("/KEEN.conf"), "settings");
        mvtest::putFile(folder + QStringLiteral("/shot0001.png"), "picture");
        QVERIFY(entries::removeGame(core::kFirstUserGameSlot, QStringLiteral(" (deactivated)")));

        const windows::RestoreResult result
            = windows::restoreGamesListFromCopy(GamesListFormat::Current, kCopy8);
        QCOMPARE(result.status, Status::Restored);
        QVERIFY2(result.unknownProfileFolders.isEmpty(),
                 qPrintable(result.unknownProfileFolders.join(u',')));
        if (inTheCopy) {
            QCOMPARE(titlesInMemory(), QStringList({"Keen", "Doom"}));
            QCOMPARE(mvtest::fileBytes(folder + QStringLiteral("/KEEN.conf")),
                     QByteArray("settings"));
        } else {
            QVERIFY(!QFileInfo::exists(folder));
            QCOMPARE(mvtest::fileBytes(folder + QStringLiteral(" (deactivated)/shot0001.png")),
                     QByteArray("picture"));
        }
    }

    // Every restore keeps the list it replaces under a name of its own: one after a thousand
    // restores writes over none of the lists kept before, nor over a name the user gave a file
    // of the folder.
    void restoresKeepEveryListReplaced()
    {
        mvtest::RecordingSink sink;
        saveList({"Copied"});
        QCOMPARE(windows::saveGamesListCopy(), windows::CopySaveStatus::Saved);
        saveList({"Current"});
        const QString list = windows::gamesListFilePath(GamesListFormat::Current);
        const QString keptBefore = list + QStringLiteral(".before-restore");
        QStringList names {keptBefore};
        for (int n = 2; n <= 999; ++n)
            names << keptBefore + QStringLiteral("-%1").arg(n);
        for (const QString &name : std::as_const(names))
            mvtest::putFile(name, "kept before: " + name.toUtf8());
        const QByteArray replaced = mvtest::fileBytes(list);

        const windows::RestoreResult result
            = windows::restoreGamesListFromCopy(GamesListFormat::Current, kCopy8);
        QCOMPARE(result.status, Status::Restored);
        QCOMPARE(result.keptAs, keptBefore + QStringLiteral("-1000"));
        QCOMPARE(mvtest::fileBytes(result.keptAs), replaced);
        for (const QString &name : std::as_const(names))
            QCOMPARE(mvtest::fileBytes(name), "kept before: " + name.toUtf8());
        QCOMPARE(titlesInMemory(), QStringList({"Copied"}));
    }

    void failedRestoresChangeNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // empty: see `kind`
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Status>("status");
        const QByteArray empty = "2\n13\n";
        QTest::addRow("missing") << kCopy8 << QByteArray() << "none" << Status::NotListed;
        QTest::addRow("a folder") << kCopy8 << QByteArray() << "folder" << Status::NotListed;
        QTest::addRow("a link") << kCopy8 << QByteArray() << "link" << Status::NotListed;
        QTest::addRow("not a copy name")
            << QStringLiteral("other.txt") << empty << "file" << Status::NotListed;
        QTest::addRow("outside the folder") << QStringLiteral("../User's Games8 Copy.MvGamesX64")
                                            << empty << "none" << Status::NotListed;
        QTest::addRow("garbage") << kCopy8 << QByteArray("\x01\x02garbage\n") << "file"
                                 << Status::NotRead;
        QTest::addRow("newer") << kCopy8 << QByteArray("99\n20\n") << "file" << Status::NotRead;
        QTest::addRow("truncated")
            << kCopy8 << QByteArray("2\n16\nGAME\n") << "file" << Status::NotRead;
        QTest::addRow("no games") << kCopy8 << empty << "file" << Status::NoGames;
    }
    void failedRestoresChangeNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, kind);
        QFETCH(Status, status);
        mvtest::RecordingSink sink;
        saveList({"Mine 1", "Mine 2"});
        App.GamesHasBeenSaved = false; // changes not yet written stay pending
        if (kind == u"file")
            mvtest::putFile(inFolder(name), content);
        else if (kind == u"folder")
            QDir().mkpath(inFolder(name));
        else if (kind == u"link")
            QFile::link(windows::gamesListFilePath(GamesListFormat::Current), inFolder(name));
        const auto hashes = folderHashes();
        const AppState before = App;

        const windows::RestoreResult result
            = windows::restoreGamesListFromCopy(GamesListFormat::Current, name);
        QCOMPARE(result.status, status);
        QVERIFY(!windows::restoreFailureText(result, name).isEmpty());
        QCOMPARE(folderHashes(), hashes);
        QCOMPARE(App.NumberOfGames, before.NumberOfGames);
        QCOMPARE(App.Games, before.Games);
        QCOMPARE(App.GamesHasBeenSaved, false);
        QCOMPARE(App.DontSaveGames, before.DontSaveGames);
        QCOMPARE(App.Gamesfilename, before.Gamesfilename);
    }

    // A copy taken whose save then fails gives the list in memory back as it was, and the list on
    // the disk stays the only one: the copy kept aside for the restore goes.
    void failedSaveGivesTheListBack()
    {
        mvtest::RecordingSink sink;
        saveList({"Copied 1", "Copied 2", "Copied 3"});
        QCOMPARE(windows::saveGamesListCopy(), windows::CopySaveStatus::Saved);
        saveList({"Mine 1"});
        App.GamesHasBeenSaved = false;
        App.CDioctl = !App.CDioctl;
        const auto hashes = folderHashes();
        const AppState before = App;

        // A value no reader could take back keeps the list from being written.
        const windows::RestoreResult result
            = windows::restoreGamesListFromCopy(GamesListFormat::Current, kCopy8, [](qint64) {
                  slotAt(core::kFirstUserGameSlot).GameTitle
                      = QString(data::kLongestFileLine + 1, u'x');
              });
        QCOMPARE(result.status, Status::NotSaved);
        QVERIFY(result.keptAs.isEmpty());
        QCOMPARE(folderHashes(), hashes);
        QCOMPARE(titlesInMemory(), QStringList({"Mine 1"}));
        QCOMPARE(App.NumberOfGames, before.NumberOfGames);
        QCOMPARE(App.MaxNumberOfGames, before.MaxNumberOfGames);
        QCOMPARE(App.Games, before.Games);
        QCOMPARE(App.CDioctl, before.CDioctl);
        QCOMPARE(App.DontSaveGames, before.DontSaveGames);
        QCOMPARE(App.Gamesfilename, before.Gamesfilename);
        QCOMPARE(App.GamesHasBeenSaved, false);
    }

    // After a restore, a profile folder that a game of the restored list keeps a place in (its
    // captures, a drive's images or overlay, its icon) is known, and never offered for removal.
    void foldersGamesKeepAPlaceInAreKnown()
    {
        setGames({"Quest"});
        GameSlot &game = slotAt(core::kFirstUserGameSlot);
        game.ProfilShortname = QStringLiteral("Quest");
        const QString c = emulator::configurationsFolder();
        QDir(c).removeRecursively();
        for (const char *name : {"Quest", "Shots", "Discs", "Changes", "Icons", "Stray"})
            QVERIFY(QDir().mkpath(c + u'/' + QLatin1String(name)));
        game.capturesfldr = c + QStringLiteral("/Shots");
        game.ImgMntPathname[3] = c + QStringLiteral("/Discs");
        game.DrivesOverlay[1] = c + QStringLiteral("/Changes/C");
        game.Gameicofile = c + QStringLiteral("/Icons/quest.png");
        QCOMPARE(windows::profileFoldersOfNoGame(), QStringList {"Stray"});
    }

    void deletesOnlyListedRegularCopies_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("deleted");
        QTest::addRow("a copy") << kCopy8 << "file" << true;
        QTest::addRow("a folder") << kCopy8 << "folder" << false;
        // A link goes, as a dotfile manager's copy; what it leads to stays.
        QTest::addRow("a link") << kCopy8 << "link" << true;
        QTest::addRow("a link to the list") << kCopy8 << "link to the list" << true;
        QTest::addRow("the list itself")
            << QString::fromUtf16(data::kGamesListFileName) << "list" << false;
        QTest::addRow("outside") << QStringLiteral("../outside.txt") << "none" << false;
    }
    void deletesOnlyListedRegularCopies()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, deleted);
        saveList({"A"});
        const QString outside
            = QFileInfo(data::gamesListFolder()).absolutePath() + QStringLiteral("/outside.txt");
        mvtest::putFile(outside, "keep");
        if (kind == u"file")
            mvtest::putFile(inFolder(name), "2\n14\n");
        else if (kind == u"folder")
            QDir().mkpath(inFolder(name));
        else if (kind == u"link")
            QFile::link(outside, inFolder(name));
        else if (kind == u"link to the list")
            QFile::link(windows::gamesListFilePath(GamesListFormat::Current), inFolder(name));
        const windows::CopyDeleteResult result
            = windows::deleteGamesListCopy(GamesListFormat::Current, name);
        QCOMPARE(result.deleted, deleted);
        QCOMPARE(result.problem.isEmpty(), deleted);
        if (kind != u"none")
            QCOMPARE(QFileInfo::exists(inFolder(name)) || QFileInfo(inFolder(name)).isSymLink(),
                     !deleted);
        QCOMPARE(mvtest::fileBytes(outside), QByteArray("keep"));
        QVERIFY(QFileInfo::exists(windows::gamesListFilePath(GamesListFormat::Current)));
    }

    // Pending changes are saved first only while the list may be written.
    void pendingChangesAreSavedOnlyWhenAllowed()
    {
        saveList({"A"});
        const QByteArray list
            = mvtest::fileBytes(windows::gamesListFilePath(GamesListFormat::Current));
        slotAt(14).GameTitle = QStringLiteral("Changed");
        App.GamesHasBeenSaved = false;
        App.DontSaveGames = true;
        QVERIFY(!windows::savePendingChanges());
        QCOMPARE(mvtest::fileBytes(windows::gamesListFilePath(GamesListFormat::Current)), list);
        App.DontSaveGames = false;
        const windows::ListFileStamp stamp = windows::stampOfGamesList();
        QVERIFY(windows::savePendingChanges());
        QVERIFY(mvtest::fileBytes(windows::gamesListFilePath(GamesListFormat::Current)) != list);
        QVERIFY(!(windows::stampOfGamesList() == stamp));
    }

    // The recent games are stored by their places in the list on the disk, and a copy restored
    // holds its games at other places. The program killed any time after the restore, or after
    // a restore whose list could not be written, starts again with each recent place naming the
    // game that was run there.
    void recentGamesFollowTheRestoredCopyToTheDisk_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::newRow("restored") << true;
        QTest::newRow("list not written") << false;
    }
    void recentGamesFollowTheRestoredCopyToTheDisk()
    {
        QFETCH(bool, saved);
        mvtest::RecordingSink sink;
        QVERIFY(core::prepareDataFolders());
        saveList({"C", "B", "A"});
        QCOMPARE(windows::saveGamesListCopy(), windows::CopySaveStatus::Saved);
        saveList({"A", "B", "C"});
        const qint64 first = core::kFirstUserGameSlot;
        App.Remember = {first + 2, 0, 0, 0, 0, 0};
        QCOMPARE(data::writePreferences().status, data::SettingsFileStatus::Done);

        const windows::RestoreResult result
            = windows::restoreGamesListFromCopy(GamesListFormat::Current, kCopy8, [saved](qint64) {
                  // A value no reader could take back keeps the list from being written.
                  if (!saved)
                      slotAt(core::kFirstUserGameSlot + 1).GameTitle
                          = QString(data::kLongestFileLine + 1, u'x');
              });
        QCOMPARE(result.status, saved ? Status::Restored : Status::NotSaved);
        QCOMPARE(App.Remember, (std::array<qint64, 6> {saved ? first : first + 2, 0, 0, 0, 0, 0}));

        // Killed here: the next start reads what is on the disk.
        resetAppForTesting();
        QVERIFY(data::sizeGameSlots());
        QCOMPARE(data::readPreferences().status, data::SettingsFileStatus::Done);
        data::GamesListRead read = data::readGamesList();
        QVERIFY(read.ok());
        data::takeGamesLibrary(std::move(read.library));
        QStringList named;
        for (const qint64 place : App.Remember) {
            if (place != 0)
                named << slotAt(place).GameTitle.toString();
        }
        QCOMPARE(named, QStringList({"C"}));
    }
};

MV_TEST_MAIN(TestGamesListCopies)
#include "tst_gameslistcopies.moc"
