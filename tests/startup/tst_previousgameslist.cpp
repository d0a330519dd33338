// A library kept in the games list of the previous format (format 7) at start-up: it is read,
// saved at once in the current format without touching the old file, and read back alike at the
// next start; backup copies of that format restore a list that gave no games; image folders
// become image lists when such a list is read.

#include <QTranslator>
#include <QtTest>

#include "common/DiskImages.h"
#include "common/GamesList7Fixtures.h"
#include "common/RecordingSink.h"
#include "common/SlotMembers.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppSupportFolders.h"
#include "data/ArraySizing.h"
#include "data/Defaults.h"
#include "data/GamesListReader.h"
#include "data/GamesListWriter.h"
#include "emulator/EmulatorFixtures.h"
#include "mounting/MountState.h"
#include "platform/SpecialFolders.h"
#include "startup/Fixes.h"
#include "startup/StartupSequence.h"

using ReadStatus = data::GamesListReadResult::Status;

using mvtest::fileBytes;
using mvtest::Game;
using mvtest::list7;
using mvtest::putFile;
using mvtest::record7;

namespace {

QString inListFolder(const QString &name)
{
    return data::gamesListFolder() + u'/' + name;
}

const QString kList7 = QStringLiteral("User's Games.mv_games_x64");
const QString kList8 = QStringLiteral("User's Games8.MvGamesX64");

// Everything the program keeps in memory, forgotten as when it quits.
void forgetEverything()
{
    resetAppForTesting();
    data::resetRepairStateForTesting();
    emulator::clearVersionQueryCacheForTesting();
}

// The members in which two slots differ, for a readable failure.
QString differences(const GameSlot &a, const GameSlot &b)
{
    QStringList names;
    for (const auto &[name, member] : mvtest::detail::slotMembers()) {
        if (member.valueText(a) != member.valueText(b))
            names << name + QStringLiteral(": ") + member.valueText(a) + QStringLiteral(" / ")
                    + member.valueText(b);
    }
    return names.join(u'\n');
}

// The slots after `last` that are in use hold no game: the current format's reader may take one
// slot more than the list holds.
bool noGameAfter(qint64 last)
{
    for (qint64 s = last + 1; s <= App.NumberOfGames; ++s) {
        if (!slotAt(s).GameTitle.isEmpty() && !slotAt(s).GameHasBeenDeleted)
            return false;
    }
    return true;
}

// Answers the language word of the interface, as a German catalogue would.
class GermanTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *, const char *disambiguation,
                      int) const override
    {
        if (qstrcmp(context, "MorvalinthTexts") == 0 && qstrcmp(disambiguation, "mvlanguage") == 0)
            return QStringLiteral("deutsch");
        return {};
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class TestPreviousGamesList : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<mvtest::EmulatorWorld> m_world;

private Q_SLOTS:
    void init()
    {
        m_world = std::make_unique<mvtest::EmulatorWorld>();
        mvtest::makeVersionScript(m_world->bin(), QStringLiteral("dosbox"),
                                  mvtest::debianDosboxAnswer());
        QDir(platform::applicationSupportFolder()).removeRecursively();
        forgetEverything();
        startup::installProgramHooks();
        QVERIFY(QDir().mkpath(data::gamesListFolder()));
    }

    void cleanup()
    {
        m_world.reset();
        forgetEverything();
    }

    // A home holding only a list of the previous format: the start lists its games and writes the
    // current format at once; the old file stays as it was, and the next start reads the new one.
    void startUpgradesTheList()
    {
        const QByteArray bytes
            = list7(6, {record7(6, {"Quest", true}), record7(6, {"Keen", false})});
        putFile(inListFolder(kList7), bytes);

        mvtest::RecordingSink sink;
        const startup::StartupResult first = startup::runStartupSequence();
        QVERIFY(first.foldersReady);
        QCOMPARE(first.games.found, 1);
        QCOMPARE(first.games.list.status, ReadStatus::Read);
        QCOMPARE(App.NumberOfGames, 15);
        QCOMPARE(App.CurrentSelList, core::LeftBarList::UsersGames);
        QCOMPARE(slotAt(14).GameTitle, QStringLiteral("Quest"));
        QCOMPARE(slotAt(15).GameTitle, QStringLiteral("Keen"));
        // The ":" paths of old systems are read as "/" paths.
        QCOMPARE(slotAt(14).Drivepathes[1], QStringLiteral("/HD/Games/Quest"));
        QVERIFY(!App.DontSaveGames);
        QCOMPARE(App.Gamesfilename, kList8);
        QVERIFY(QFileInfo::exists(inListFolder(kList8)));
        QCOMPARE(fileBytes(inListFolder(kList7)), bytes);

        std::vector<GameSlot> read(App.Games.begin() + 14, App.Games.begin() + 16);
        const QByteArray written = fileBytes(inListFolder(kList8));

        forgetEverything();
        startup::installProgramHooks();
        const startup::StartupResult second = startup::runStartupSequence();
        QCOMPARE(second.games.found, 2);
        QCOMPARE(second.games.list.status, ReadStatus::Read);
        QVERIFY(App.NumberOfGames >= 15);
        QVERIFY(noGameAfter(15));
        for (std::size_t i = 0; i < read.size(); ++i) {
            const GameSlot &back = slotAt(14 + qint64(i));
            // The list keeps no shader: an older list's games were given "none", which is what an
            // empty one stands for when the emulator's configuration is written.
            GameSlot expected = read[i];
            QCOMPARE(expected.GLShader, QStringLiteral("none"));
            expected.GLShader = back.GLShader;
            QVERIFY2(back == expected, qPrintable(differences(expected, back)));
        }
        // Read whole: the start writes nothing over it.
        QCOMPARE(fileBytes(inListFolder(kList8)), written);
        QCOMPARE(fileBytes(inListFolder(kList7)), bytes);
    }

    // No game came out of the list, and only a backup copy of the previous format is there: it is
    // read, saved as the list in the current format and reported. The copy's name follows the
    // language of the interface.
    void restoresFromPreviousFormatCopy_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QByteArray>("listBytes");
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("copy");
        const QString english = QStringLiteral("User's Games Copy.mv_games_x64");
        const QString german = QStringLiteral("Kopie von User's Games.mv_games_x64");
        const QByteArray damaged8("2\nfifteen\n");
        const QByteArray damaged7("6\n15\nGame\n");
        QTest::newRow("current list damaged, English copy")
            << kList8 << damaged8 << false << english;
        QTest::newRow("current list damaged, German copy") << kList8 << damaged8 << true << german;
        QTest::newRow("previous list damaged, English copy")
            << kList7 << damaged7 << false << english;
        QTest::newRow("previous list damaged, German copy") << kList7 << damaged7 << true << german;
    }
    void restoresFromPreviousFormatCopy()
    {
        QFETCH(QString, list);
        QFETCH(QByteArray, listBytes);
        QFETCH(bool, german);
        QFETCH(QString, copy);
        GermanTranslator translator;
        if (german)
            QCoreApplication::installTranslator(&translator);
        const auto removeTranslator
            = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });

        putFile(inListFolder(list), listBytes);
        const QByteArray copyBytes
            = list7(3, {record7(3, {"Copied", false}), record7(3, {"Second", true})});
        putFile(inListFolder(copy), copyBytes);

        mvtest::RecordingSink sink;
        QVERIFY(core::prepareDataFolders());
        QVERIFY(data::sizeGameSlots());
        const startup::GamesListChoice choice = startup::readUserGamesList();
        QVERIFY(choice.restoredFromCopy);
        // One message tells of the damage and of the restore.
        QCOMPARE(sink.messages.size(), 1);
        QVERIFY(sink.messages.first().startsWith(startup::gamesListRestoredFromCopyText()));
        QCOMPARE(App.NumberOfGames, 15);
        QCOMPARE(slotAt(14).GameTitle, QStringLiteral("Copied"));
        QCOMPARE(slotAt(15).GameTitle, QStringLiteral("Second"));
        QVERIFY(!App.DontSaveGames);
        QCOMPARE(App.Gamesfilename, kList8);
        // The copy and a list of the previous format are never written; a damaged list of the
        // current format is kept aside before the restored one takes its place.
        QCOMPARE(fileBytes(inListFolder(copy)), copyBytes);
        if (list == kList7)
            QCOMPARE(fileBytes(inListFolder(kList7)), listBytes);
        else
            QCOMPARE(fileBytes(choice.damagedListKeptAs), listBytes);

        forgetEverything();
        QVERIFY(core::prepareDataFolders());
        QVERIFY(data::sizeGameSlots());
        QCOMPARE(startup::readUserGamesList().list.status, ReadStatus::Read);
        QCOMPARE(slotAt(14).GameTitle, QStringLiteral("Copied"));
        QCOMPARE(slotAt(15).GameTitle, QStringLiteral("Second"));
        QVERIFY(noGameAfter(15));
    }

    // A copy of the current format wins over one of the previous format, so that an older library
    // never replaces a newer one.
    void currentFormatCopyComesFirst()
    {
        QVERIFY(core::prepareDataFolders());
        QVERIFY(data::sizeGameSlots());
        for (qint64 s = 14; s <= 15; ++s) {
            data::applyStandardSettings(s);
            App.Games[std::size_t(s)].GameTitle = QStringLiteral("Newer %1").arg(s);
        }
        App.NumberOfGames = 15;
        QVERIFY(data::writeGamesList().saved());
        QVERIFY(QFile::rename(inListFolder(kList8),
                              inListFolder(QStringLiteral("User's Games8 Copy.MvGamesX64"))));
        putFile(inListFolder(kList8), "2\nfifteen\n");
        putFile(inListFolder(QStringLiteral("User's Games Copy.mv_games_x64")),
                list7(6, {record7(6, {"Older", false})}));
        forgetEverything();
        QVERIFY(core::prepareDataFolders());
        QVERIFY(data::sizeGameSlots());

        mvtest::RecordingSink sink;
        const startup::GamesListChoice choice = startup::readUserGamesList();
        QVERIFY(choice.restoredFromCopy);
        QVERIFY(App.NumberOfGames >= 15);
        QCOMPARE(slotAt(14).GameTitle, QStringLiteral("Newer 14"));
        QCOMPARE(slotAt(15).GameTitle, QStringLiteral("Newer 15"));
        QVERIFY(noGameAfter(15));
    }

    // Image folders of the games become image lists when a list of the previous format is read
    // at start-up (older lists kept folders for disk images); not after a restore from a copy.
    void imageFoldersBecomeLists_data()
    {
        QTest::addColumn<int>("revision");
        QTest::addColumn<bool>("fromCopy");
        for (int r = 0; r <= 6; ++r)
            QTest::addRow("revision %d", r) << r << false;
        QTest::newRow("restored from a copy") << 4 << true;
    }
    void imageFoldersBecomeLists()
    {
        QFETCH(int, revision);
        QFETCH(bool, fromCopy);
        const QString images = QDir::homePath() + QStringLiteral("/Images7");
        QDir(images).removeRecursively();
        QVERIFY(QDir().mkpath(images));
        QVERIFY(mvtest::makeIso9660(images + QStringLiteral("/disc1.iso"), {}));
        QVERIFY(mvtest::makeIso9660(images + QStringLiteral("/disc2.iso"), {}));
        putFile(images + QStringLiteral("/readme.txt"), "text");

        const QByteArray bytes
            = list7(revision, {record7(revision, {"Images", false}, "~/Images7")});
        if (fromCopy) {
            putFile(inListFolder(kList8), "2\nfifteen\n");
            putFile(inListFolder(QStringLiteral("User's Games Copy.mv_games_x64")), bytes);
        } else {
            putFile(inListFolder(kList7), bytes);
        }
        QVERIFY(core::prepareDataFolders());
        QVERIFY(data::sizeGameSlots());
        mvtest::RecordingSink sink;
        const startup::GamesListChoice choice = startup::readUserGamesList();
        QCOMPARE(choice.restoredFromCopy, fromCopy);
        QCOMPARE(App.NumberOfGames, 14);
        const GameSlot &g = slotAt(14);
        QCOMPARE(g.ImgMntPathname[3], QStringLiteral("~/Images7"));
        if (fromCopy) {
            QCOMPARE(g.ImgMntType[3], QStringLiteral("fldr"));
            QVERIFY(g.ImgMntCD[0][0].isEmpty());
        } else {
            QCOMPARE(g.ImgMntType[3], QStringLiteral("file"));
            QCOMPARE(g.ImgMntCount[3], 2);
            QCOMPARE(g.ImgMntCD[0][0], QStringLiteral("disc1.iso"));
            QCOMPARE(g.ImgMntCD[0][1], QStringLiteral("disc2.iso"));
            QVERIFY(g.ImgMntCD[0][2].isEmpty());
        }
        QDir(images).removeRecursively();
    }
};

MV_TEST_MAIN(TestPreviousGamesList)
#include "tst_previousgameslist.moc"
