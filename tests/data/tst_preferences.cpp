/*
 * Checks how the preferences file is written, read, checked and protected, and how the previous
 * format is taken over. Most tests follow one path: fillPrefs sets App and the repair state,
 * writePreferences stores them, the test may alter the lines on disk, resetAll clears the memory,
 * and readPreferences has to bring the values back or report what is wrong. prefsSnapshot makes
 * two states comparable. App, the repair state and the folder on disk are shared, so init resets
 * all three before each test. After a resetAll inside a test, the data folders and the game slots
 * have to be prepared again before anything is read.
 */
#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/stat.h>

#include "common/RecordingSink.h"
#include "common/SettingsFixtures.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppSupportFolders.h"
#include "data/ArraySizing.h"
#include "data/PreferencesFile.h"
#include "data/StandardOverlayFile.h"
#include "data/StandardSettingsFile.h"
#include "startup/Fixes.h"

using data::SettingsFileStatus;

using mvtest::fileBytes;
using mvtest::putFile;

namespace {

// A fresh program state: App and the repair module's values kept in the preferences file.
void resetAll()
{
    // Two places hold values of the file: FixNumberofGames and fix_lion_ask live in the repair
    // state, the others in App. If only one were reset, leftovers in the other could make a failed
    // read look like a good one.
    resetAppForTesting();
    data::resetRepairStateForTesting();
}

} // namespace

namespace {

// Puts the line end after every line, the last one included, so two lines give two ends and an
// empty list gives no bytes. The previous format's test passes CR instead of LF.
QByteArray joinLines(const QStringList &lines, const char *end = "\n")
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + end;
    return bytes;
}

// Every value the preferences file keeps, set to a value of its own that is not a start value.
void fillPrefs()
{
    // Slot 0 holds the standard settings, some of which are kept in the preferences file. The
    // slots must have been sized before this call, and the reference holds only as long as
    // App.Games is not resized.
    GameSlot &standard = App.Games[0];
    data::repairState().FixNumberofGames = 57;
    App.dbCreationdate = QStringLiteral("2019");
    App.PathToToolbox[1] = QStringLiteral("~/Toolbox in use");
    App.Configfilename = QStringLiteral("Mine.conf");
    App.kbdStandard = QStringLiteral("Belgium");
    standard.capturesfldr = QStringLiteral("~/Captures");
    standard.PathToMapper = QStringLiteral("~/mapper.map");
    App.PathToimages = QStringLiteral("/media/images");
    App.BaseDrivecName = QStringLiteral("DOS Games");
    App.LastPrefsTbVar = {3, 4};
    // The last entry is -1, which names no slot, so the round trip also covers a negative number.
    App.Remember = {14, 15, 16, 17, 18, -1};
    App.mvminimize = true;
    App.DosbVersionLatest = 75;
    App.AddTerminalLayer[0] = true;
    App.CloseConsoleWndw = true;
    App.DosbHelpAllVar = true;
    App.ListFavsOnly = true;
    App.ListIcosOnly = true;
    App.AddPauseAfterMountVar = true;
    App.ShowKbdShortcuts = true;
    App.Wndw2Width = 1024;
    App.Wndw2Heigth = 700;
    // Each window and each measure gets its own number, for instance positions 10, 11, 12 and 20,
    // 21, 22. Two lines swapped by the writer or the reader would otherwise go unseen.
    for (int w = 0; w < 3; ++w) {
        App.WndwPosH[w] = 10 + w;
        App.WndwPosV[w] = 20 + w;
        App.WndwHeight[w] = 300 + w;
        App.WndwWidth[w] = 400 + w;
    }
    App.ShTSize = {11, 12, 13, 14};
    App.PathToDosbox = QStringLiteral("/usr/bin/dosbox");
    App.Dosboxisanapp = true;
    App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
    App.PathToBoxer = QStringLiteral("/Applications/Boxer.app");
    App.Boxerappstring = QStringLiteral("/Contents/MacOS/Boxer");
    App.PathToDbgl = QStringLiteral("/opt/dbgl");
    App.PathToVadi = QStringLiteral("/opt/vadi");
    App.VadiVersion = QStringLiteral("2014-1-25");
    App.PathToDbLv = QStringLiteral("/opt/dblv");
    App.PathToDbx = QStringLiteral("/usr/bin/dosbox-x");
    App.PathToStaging = QStringLiteral("/usr/bin/dosbox-staging");
    App.PathToLang = QStringLiteral("~/lang/de.lng");
    App.UseLanguageFile = true;
    App.QuitDbwhengquits = true;
    App.Rungwauto = true;
    App.RunDelay = 7;
    standard.MountToolboxDoit = true;
    App.MountToolboxasdrive = QStringLiteral("Y:");
    App.Securemode = true;
    App.IncludeCinPlainDOSbox = true;
    data::repairState().fix_lion_ask = true;
    App.ShowMntDebugVar = true;
    App.DontAskTolbrekDate = true;
    App.TolbrekDate = QStringLiteral("2023");
}

// The values of the file as they are held, for comparing one state with another.
QStringList prefsSnapshot()
{
    const GameSlot &standard = App.Games[0];
    QStringList v;
    v << QString::number(data::repairState().FixNumberofGames) << App.dbCreationdate
      << App.PathToToolbox[1] << App.Configfilename << App.kbdStandard
      << standard.capturesfldr.toString() << standard.PathToMapper.toString() << App.PathToimages
      << App.BaseDrivecName;
    for (qint64 x : App.LastPrefsTbVar)
        v << QString::number(x);
    for (qint64 x : App.Remember)
        v << QString::number(x);
    v << QString::number(App.mvminimize) << QString::number(App.DosbVersionLatest)
      << QString::number(App.AddTerminalLayer[0]) << QString::number(App.CloseConsoleWndw)
      << QString::number(App.DosbHelpAllVar) << QString::number(App.ListFavsOnly)
      << QString::number(App.ListIcosOnly) << QString::number(App.AddPauseAfterMountVar)
      << QString::number(App.ShowKbdShortcuts) << QString::number(App.Wndw2Width)
      << QString::number(App.Wndw2Heigth);
    for (int w = 0; w < 3; ++w)
        v << QString::number(App.WndwPosH[w]) << QString::number(App.WndwPosV[w])
          << QString::number(App.WndwHeight[w]) << QString::number(App.WndwWidth[w]);
    for (qint64 x : App.ShTSize)
        v << QString::number(x);
    v << App.PathToDosbox << QString::number(App.Dosboxisanapp)
      << core::variantName(App.CurrentDOSbName) << App.PathToBoxer << App.Boxerappstring
      << App.PathToDbgl << App.PathToVadi << App.VadiVersion << App.PathToDbLv << App.PathToDbx
      << App.PathToStaging << App.PathToLang << QString::number(App.UseLanguageFile)
      << QString::number(App.QuitDbwhengquits) << QString::number(App.Rungwauto)
      << QString::number(App.RunDelay) << QString::number(standard.MountToolboxDoit)
      << App.MountToolboxasdrive << QString::number(App.Securemode)
      << QString::number(App.IncludeCinPlainDOSbox)
      << QString::number(data::repairState().fix_lion_ask) << QString::number(App.ShowMntDebugVar)
      << QString::number(App.DontAskTolbrekDate) << App.TolbrekDate;
    return v;
}

} // namespace

class TestPreferences : public QObject
{
    Q_OBJECT

private:
    // Set by init for each test; missingFolderWritesNothing removes this folder to see what the
    // readers and writers do without it.
    QString m_folder;

private Q_SLOTS:
    void init()
    {
        // The order matters: the reset comes first, then the folders, then the slots, since
        // fillPrefs and the tests write to App.Games[0] and to later slots.
        resetAll();
        QVERIFY(core::prepareDataFolders());
        QVERIFY(data::sizeGameSlots());
        m_folder = data::preferencesFolderPath();
        QDir folder(m_folder);
        // Removing the folder and making it again leaves it empty, so a test cannot read a file
        // written by the one before it.
        folder.removeRecursively();
        QVERIFY(QDir().mkpath(m_folder));
        // The owner needs the execute right as well, because without it a folder's files cannot be
        // opened by name.
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void roundTripEveryValue()
    {
        fillPrefs();
        // Taken before the write, so the comparison after reading would also show a value that the
        // write itself had changed in memory.
        const QStringList before = prefsSnapshot();
        QCOMPARE(data::writePreferences().status, SettingsFileStatus::Done);
        const QByteArray written = fileBytes(data::prefs80Path());
        // The last line is ended too, so the split yields one more, empty element: 69 lines give
        // 70 parts. Joining the parts again restores the file exactly, which other tests build on.
        const QList<QByteArray> lines = written.split('\n');
        QCOMPARE(lines.size(), 70); // 69 lines, each ended
        QCOMPARE(lines.first(), QByteArray("2"));
        // Line numbers count from 1 and list indexes from 0, hence the - 1. These fixed places are
        // the file's format: moving a line breaks files already stored.
        QCOMPARE(lines.at(46 - 1), QByteArray("/usr/bin/dosbox"));
        QCOMPARE(lines.at(63 - 1), QByteArray("Y:"));

        // Without this the values would still be in memory from fillPrefs, and the comparison
        // would pass even if nothing were read.
        resetAll();
        QVERIFY(core::prepareDataFolders());
        QVERIFY(data::sizeGameSlots());
        const data::SettingsFileResult read = data::readPreferences();
        QCOMPARE(read.status, SettingsFileStatus::Done);
        QCOMPARE(read.revision, qint64(2));
        QCOMPARE(prefsSnapshot(), before);
        // The flag may only be up while the reader works; it has to be down again once the call
        // returns.
        QVERIFY(!App.ReadingPrefs);

        // Writing what was just read must give the same bytes, so repeated starts and saves do not
        // make the file drift.
        QCOMPARE(data::writePreferences().status, SettingsFileStatus::Done);
        QCOMPARE(fileBytes(data::prefs80Path()), written);
    }

    // A check reads a settings file as its reader does and keeps nothing of it.
    void checkingKeepsNothing()
    {
        fillPrefs();
        QCOMPARE(data::writePreferences().status, SettingsFileStatus::Done);
        QCOMPARE(data::writeStandardSettings().status, SettingsFileStatus::Done);
        // Memory now differs from the files. A check that stored what it read would show up in the
        // snapshot or the slots.
        resetAll();
        QVERIFY(core::prepareDataFolders());
        QVERIFY(data::sizeGameSlots());
        const QStringList prefs = prefsSnapshot();
        // A full copy of the slots, since the standard settings fill far more of a slot than the
        // snapshot covers.
        const std::vector<GameSlot> games = App.Games;
        // CDioctl belongs to App and is in neither the snapshot nor the slots, so it is compared
        // on its own.
        const bool cdIoctl = App.CDioctl;

        QCOMPARE(data::checkPreferencesFile(data::prefs80Path()).status, SettingsFileStatus::Done);
        QCOMPARE(data::checkStandardSettingsFile(data::dosbPrefs80Path()).status,
                 SettingsFileStatus::Done);
        QCOMPARE(prefsSnapshot(), prefs);
        QVERIFY(App.Games == games);
        QCOMPARE(App.CDioctl, cdIoctl);

        // Cut short, the check finds what the reader finds.
        const QByteArray whole = fileBytes(data::prefs80Path());
        // Half the bytes leave too few of the 69 lines, so both the check and the reader have to
        // answer Truncated.
        putFile(data::prefs80Path(), whole.left(whole.size() / 2));
        const data::SettingsFileResult checked = data::checkPreferencesFile(data::prefs80Path());
        QCOMPARE(checked.status, SettingsFileStatus::Truncated);
        QCOMPARE(prefsSnapshot(), prefs);
        // The reader comes last because, unlike the check, it may change App; before this line the
        // snapshot still has to match.
        QCOMPARE(data::readPreferences().status, checked.status);
    }

    void lineBreaksInValuesStayOnTheirLine()
    {
        // One LF and one CR inside the value. Written as they are, they would split the line and
        // push every later value out of its place.
        App.PathToDosbox = QStringLiteral("/a\nb\rc");
        QCOMPARE(data::writePreferences().status, SettingsFileStatus::Done);
        // Still 69 line feeds, the number an ordinary file has, so the value has not added one.
        QCOMPARE(fileBytes(data::prefs80Path()).count('\n'), 69);
        // Cleared so that the value compared below can only come from the file. Each break has
        // become one blank.
        App.PathToDosbox.clear();
        QCOMPARE(data::readPreferences().status, SettingsFileStatus::Done);
        QCOMPARE(App.PathToDosbox, QStringLiteral("/a b c"));
    }

    // A value whose line the reader would refuse is not written: the file stays as it was and
    // reads whole at the next start, and the user is told.
    // The recent games are stored by the places the saved list holds their games at: it leaves
    // out removed games and slots without a title, so the games after them move up at the next
    // start. The session goes on with its own slots. The slots from 14 are given as letters: G a
    // game, R a game removed, U a slot without a title.
    void recentGamesStoredByTheirPlacesInTheSavedList_data()
    {
        using Places = std::array<qint64, 6>;
        QTest::addColumn<QString>("games");
        QTest::addColumn<bool>("listNotSaved");
        QTest::addColumn<Places>("inSession");
        QTest::addColumn<Places>("stored");
        // Slots 14 to 17 all hold games, so each keeps its number in the saved list.
        QTest::newRow("nothing removed")
            << "GGGG" << false << Places {16, 14, 0, 0, 0, 0} << Places {16, 14, 0, 0, 0, 0};
        // Slot 15 is left out of the list, so 16 becomes 15 and 17 becomes 16, while 14 stays:
        // {17, 16, 14} is stored as {16, 15, 14}.
        QTest::newRow("a game removed before")
            << "GRGG" << false << Places {17, 16, 14, 0, 0, 0} << Places {16, 15, 14, 0, 0, 0};
        // The recent game in slot 15 is itself gone. Its entry is dropped, the others close up and
        // a 0 fills the end: 17 becomes 16, 14 stays, and {15, 17, 14} is stored as {16, 14, 0}.
        QTest::newRow("a recent game removed")
            << "GRGG" << false << Places {15, 17, 14, 0, 0, 0} << Places {16, 14, 0, 0, 0, 0};
        // Slots 14 and 16 have no title, so 15 moves up by one to 14 and 17 by two to 15.
        QTest::newRow("slots without a title before")
            << "UGUG" << false << Places {17, 15, 0, 0, 0, 0} << Places {15, 14, 0, 0, 0, 0};
        // 3 lies below the first game slot, 40 beyond the last one and -1 is no slot, so these
        // pass through unchanged. Only 17 is renumbered, to 16, for the removed game in slot 14.
        QTest::newRow("places of no game kept")
            << "RGGG" << false << Places {3, 17, 40, -1, 0, 0} << Places {3, 16, 40, -1, 0, 0};
        // When the list is not saved, the file on disk keeps its old places, so the numbers must
        // not be moved up either.
        QTest::newRow("list not saved")
            << "GRGG" << true << Places {17, 15, 0, 0, 0, 0} << Places {17, 15, 0, 0, 0, 0};
    }
    void recentGamesStoredByTheirPlacesInTheSavedList()
    {
        using Places = std::array<qint64, 6>;
        QFETCH(QString, games);
        QFETCH(bool, listNotSaved);
        QFETCH(Places, inSession);
        QFETCH(Places, stored);
        // The number of the last slot: four letters give 14 + 4 - 1 = 17.
        App.NumberOfGames = core::kFirstUserGameSlot + games.size() - 1;
        for (qsizetype i = 0; i < games.size(); ++i) {
            GameSlot &game = slotAt(core::kFirstUserGameSlot + i);
            // Starts from an empty slot, so U has no title and no flag is left over from before.
            game = GameSlot {};
            if (games.at(i) != u'U')
                game.GameTitle = QStringLiteral("Game %1").arg(i);
            // A removed game still has its title here, so it is this flag alone that takes it out
            // of the saved places.
            game.GameHasBeenDeleted = games.at(i) == u'R';
        }
        App.DontSaveGames = listNotSaved;
        App.Remember = inSession;
        QCOMPARE(data::writePreferences().status, SettingsFileStatus::Done);
        // The renumbering is for the file only. The session still uses the old slots, so writing
        // must not touch the numbers in memory.
        QCOMPARE(App.Remember, inSession);
        // Emptied first, so that the numbers compared below come from the file.
        App.Remember = {};
        QCOMPARE(data::readPreferences().status, SettingsFileStatus::Done);
        QCOMPARE(App.Remember, stored);
    }

    void fileItsReaderRefusesIsNotWritten()
    {
        mvtest::RecordingSink sink;
        // A good file has to be on disk first, to show that the refused write leaves it in place.
        App.PathToDosbox = QStringLiteral("/kept");
        QCOMPARE(data::writePreferences().status, SettingsFileStatus::Done);
        const QByteArray before = fileBytes(data::prefs80Path());
        // U+2588 takes three bytes in UTF-8, so this one line would be 1,200,000 bytes long, more
        // than the reader accepts.
        App.PathToDosbox = QString(400000, QChar(0x2588));
        QCOMPARE(data::writePreferences().status, SettingsFileStatus::WriteFailed);
        // The user is told once, not once for each attempt or line.
        QCOMPARE(sink.messages.size(), 1);
        QCOMPARE(fileBytes(data::prefs80Path()), before);
        App.PathToDosbox.clear();
        // The file left on disk still reads whole and gives the earlier value back.
        QCOMPARE(data::readPreferences().status, SettingsFileStatus::Done);
        QCOMPARE(App.PathToDosbox, QStringLiteral("/kept"));
    }

    // The variant line keeps the variant by its name: every name the program writes reads back
    // as itself and is written again byte for byte; another letter case reads as the same variant;
    // a name the program does not know reads as no emulator chosen.
    void variantLine_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("writtenAgain");
        // The names are part of the file format: renaming one would make stored files read as no
        // emulator chosen.
        for (const char *name : {"DOSBox", "DOSBoxWrapper", "AppleScriptWrapper", "Boxer", "DBGL",
                                 "Vadi", "DbLv", "Dbx", "DbxApp", "DbxExec", "Staging"})
            QTest::newRow(name) << QByteArray(name) << QByteArray(name);
        // Letter case is ignored on reading, but the next save writes the program's own spelling.
        QTest::newRow("small letters") << QByteArray("dbxexec") << QByteArray("DbxExec");
        QTest::newRow("capitals") << QByteArray("STAGING") << QByteArray("Staging");
        QTest::newRow("none") << QByteArray() << QByteArray();
        // Not a known name, although it begins with one: the whole line has to match. It reads as
        // none and is written back as an empty line.
        QTest::newRow("unknown") << QByteArray("DOSBox-X") << QByteArray();
        // A blank in front is not trimmed, so this is an unknown name too.
        QTest::newRow("padded") << QByteArray(" Vadi") << QByteArray();
    }
    void variantLine()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, writtenAgain);
        const int variantLine = 48 - 1;
        fillPrefs();
        QCOMPARE(data::writePreferences().status, SettingsFileStatus::Done);
        QList<QByteArray> lines = fileBytes(data::prefs80Path()).split('\n');
        QCOMPARE(lines.at(variantLine), QByteArray("DOSBox"));
        // Only this one line is replaced; the others stay as the writer made them.
        lines[variantLine] = stored;
        const QByteArray file = lines.join('\n');
        putFile(data::prefs80Path(), file);

        resetAll();
        QVERIFY(core::prepareDataFolders());
        QVERIFY(data::sizeGameSlots());
        QCOMPARE(data::readPreferences().status, SettingsFileStatus::Done);
        QCOMPARE(core::variantName(App.CurrentDOSbName).toUtf8(), writtenAgain);
        QCOMPARE(App.PathToDosbox, QStringLiteral("/usr/bin/dosbox"));

        QCOMPARE(data::writePreferences().status, SettingsFileStatus::Done);
        // The expected file differs from the first one in this line alone, so the second write
        // must give all the others back byte for byte.
        lines[variantLine] = writtenAgain;
        QCOMPARE(fileBytes(data::prefs80Path()), lines.join('\n'));
    }

    void revisions_data()
    {
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<bool>("readsTolbrek");
        QTest::newRow("2") << "2" << true;
        // Revision 1 lacks the last two of the 69 lines, the Tolbrek values, and 67 lines are a
        // complete file for it. Lower numbers are read in the same way.
        QTest::newRow("1 ends after line 67") << "1" << false;
        QTest::newRow("0 reads like 1") << "0" << false;
        QTest::newRow("-1 reads like 1") << "-1" << false;
    }
    void revisions()
    {
        QFETCH(QString, firstLine);
        QFETCH(bool, readsTolbrek);
        fillPrefs();
        QCOMPARE(data::writePreferences().status, SettingsFileStatus::Done);
        QList<QByteArray> lines = fileBytes(data::prefs80Path()).split('\n');
        // Drops the empty part behind the last line end, so that the removals below hit real
        // lines.
        lines.removeLast();
        lines[0] = firstLine.toUtf8();
        if (!readsTolbrek) {
            lines.removeLast();
            lines.removeLast();
        }
        putFile(data::prefs80Path(), lines.join('\n') + '\n');

        resetAll();
        QVERIFY(core::prepareDataFolders());
        QVERIFY(data::sizeGameSlots());
        const data::SettingsFileResult read = data::readPreferences();
        QCOMPARE(read.status, SettingsFileStatus::Done);
        QCOMPARE(App.PathToStaging, QStringLiteral("/usr/bin/dosbox-staging"));
        QCOMPARE(App.ShowMntDebugVar, true);
        // With an older revision the Tolbrek values stay as the reset left them, false and empty,
        // although the file was written from a state that had them set.
        QCOMPARE(App.DontAskTolbrekDate, readsTolbrek);
        QCOMPARE(App.TolbrekDate, readsTolbrek ? QStringLiteral("2023") : QString());
    }

    void booleanLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("expected");
        QTest::newRow("True") << "True" << true;
        QTest::newRow("true") << "true" << true;
        QTest::newRow("TRUE") << "TRUE" << true;
        QTest::newRow("tRuE") << "tRuE" << true;
        // Only the word true counts, in whatever letter case. Other text, 1 and yes included,
        // reads as false and is not reported as damage.
        QTest::newRow("1") << "1" << false;
        QTest::newRow("yes") << "yes" << false;
        QTest::newRow("empty") << "" << false;
        // A blank in front is not trimmed away, so the line is no longer the word true.
        QTest::newRow("blank before") << " true" << false;
    }
    void booleanLines()
    {
        QFETCH(QString, line);
        QFETCH(bool, expected);
        QCOMPARE(data::writePreferences().status, SettingsFileStatus::Done);
        QList<QByteArray> lines = fileBytes(data::prefs80Path()).split('\n');
        lines[19 - 1] = line.toUtf8(); // the minimise line
        putFile(data::prefs80Path(), lines.join('\n'));
        // Set to the opposite first, so a reader that left the value alone would fail in both
        // cases.
        App.mvminimize = !expected;
        QCOMPARE(data::readPreferences().status, SettingsFileStatus::Done);
        QCOMPARE(App.mvminimize, expected);
    }

    void toolboxDriveLetter_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("T:") << "T:"
                            << "T:";
        // A small letter is accepted and is not turned into a capital.
        QTest::newRow("y: keeps its case") << "y:"
                                           << "y:";
        // Z: is not accepted and gives way to T:, as an empty line does. DOSBox keeps Z: for its
        // own internal drive.
        QTest::newRow("Z:") << "Z:"
                            << "T:";
        QTest::newRow("empty") << ""
                               << "T:";
    }
    void toolboxDriveLetter()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        QCOMPARE(data::writePreferences().status, SettingsFileStatus::Done);
        QList<QByteArray> lines = fileBytes(data::prefs80Path()).split('\n');
        lines[63 - 1] = line.toUtf8();
        putFile(data::prefs80Path(), lines.join('\n'));
        QCOMPARE(data::readPreferences().status, SettingsFileStatus::Done);
        QCOMPARE(App.MountToolboxasdrive, expected);
    }

    void lineEndsOfEverySystem_data()
    {
        QTest::addColumn<QByteArray>("end");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CR LF") << QByteArray("\r\n");
        QTest::newRow("CR") << QByteArray("\r");
    }
    void lineEndsOfEverySystem()
    {
        QFETCH(QByteArray, end);
        fillPrefs();
        const QStringList before = prefsSnapshot();
        QCOMPARE(data::writePreferences().status, SettingsFileStatus::Done);
        QByteArray bytes = fileBytes(data::prefs80Path());
        // Values hold no line breaks of their own once written, so this changes the line ends and
        // nothing else.
        bytes.replace("\n", end);
        putFile(data::prefs80Path(), bytes);
        resetAll();
        QVERIFY(core::prepareDataFolders());
        QVERIFY(data::sizeGameSlots());
        QCOMPARE(data::readPreferences().status, SettingsFileStatus::Done);
        // With CR LF, a reader that split at LF only would leave a CR on each value and fail here.
        QCOMPARE(prefsSnapshot(), before);
    }

    // Damaged or foreign files: what is read is said in the result, nothing is lost, and reading
    // never changes a file.
    void badInput_data()
    {
        QTest::addColumn<QByteArray>("content");
        // The status travels as an int, because the enum is not declared as a meta type here; the
        // test casts it back the same way.
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("changesValues");

        // An empty file counts as one that ends too early, not as one that cannot be understood.
        QTest::newRow("empty file") << QByteArray() << int(SettingsFileStatus::Truncated) << false;
        // 3 is above the known revision 2. The lines after it may mean something else there, so
        // none of them is taken over.
        QTest::newRow("newer revision")
            << QByteArray("3\n99\nx\n") << int(SettingsFileStatus::NewerRevision) << false;
        // The number does not fit into 64 bits. It must not wrap round or be cut to a revision
        // that looks valid, nor pass for a newer one.
        QTest::newRow("huge revision") << QByteArray("99999999999999999999999\n1\n")
                                       << int(SettingsFileStatus::Unreadable) << false;
        QTest::newRow("first line no number")
            << QByteArray("Preferences\n57\n") << int(SettingsFileStatus::Unreadable) << false;
        // The length is given because of the zero byte inside: without it the text would end after
        // four of the six bytes.
        QTest::newRow("binary rubbish") << QByteArray("\x01\x02\xff\xfe\x00\x10", 6)
                                        << int(SettingsFileStatus::Unreadable) << false;
        // Two mebibytes of digits without a line end, so finding the first line must have a limit.
        QTest::newRow("endless first line")
            << QByteArray(2 * 1024 * 1024, '2') << int(SettingsFileStatus::Unreadable) << false;
    }
    void badInput()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, status);
        QFETCH(bool, changesValues);
        mvtest::RecordingSink sink;
        // Memory is filled with known values first, so that any value overwritten by the bad file
        // shows up.
        fillPrefs();
        const QStringList before = prefsSnapshot();
        putFile(data::prefs80Path(), content);
        const data::SettingsFileResult read = data::readPreferences();
        QCOMPARE(int(read.status), status);
        QCOMPARE(prefsSnapshot() != before, changesValues);
        QCOMPARE(fileBytes(data::prefs80Path()), content);
        QVERIFY(!App.ReadingPrefs);
        // Reading reports through its result alone and sends no message to the user.
        QVERIFY(sink.messages.isEmpty());
    }

    void truncatedFileKeepsTheRest()
    {
        fillPrefs();
        QCOMPARE(data::writePreferences().status, SettingsFileStatus::Done);
        QList<QByteArray> lines = fileBytes(data::prefs80Path()).split('\n');
        const QByteArray cut = lines.mid(0, 30).join('\n'); // up to the main window height
        putFile(data::prefs80Path(), cut);
        resetAll();
        QVERIFY(core::prepareDataFolders());
        QVERIFY(data::sizeGameSlots());
        // Values other than the start values and those in the whole file, so that a reset or a
        // stray read of the missing lines would be seen.
        App.PathToDosbox = QStringLiteral("/kept");
        App.RunDelay = 4;
        const data::SettingsFileResult read = data::readPreferences();
        QCOMPARE(read.status, SettingsFileStatus::Truncated);
        // What stood before the cut is still taken over; Truncated does not mean that nothing was
        // read.
        QCOMPARE(App.Wndw2Heigth, qint64(700));
        QCOMPARE(App.PathToDosbox, QStringLiteral("/kept"));
        QCOMPARE(App.RunDelay, qint64(4));
        QCOMPARE(fileBytes(data::prefs80Path()), cut);
    }

    // Every line has its fixed place: a number line without a number keeps its own value, and
    // every later value is still read from where it stands.
    void numberLineWithoutNumberKeepsOnlyItsValue_data()
    {
        QTest::addColumn<QList<int>>("badLines");
        QTest::newRow("window width") << QList<int> {28};
        // Two bad lines far apart show that reading goes on after the first one and that both are
        // recorded.
        QTest::newRow("window width and run delay") << QList<int> {28, 61};
    }
    void numberLineWithoutNumberKeepsOnlyItsValue()
    {
        QFETCH(QList<int>, badLines);
        mvtest::RecordingSink sink;
        fillPrefs();
        QCOMPARE(data::writePreferences().status, SettingsFileStatus::Done);
        QList<QByteArray> lines = fileBytes(data::prefs80Path()).split('\n');
        QCOMPARE(lines.at(28 - 1), QByteArray("1024"));
        QCOMPARE(lines.at(61 - 1), QByteArray("7"));
        // The list counts lines from 1 as the file does, so 28 changes index 27.
        for (int line : badLines)
            lines[line - 1] = "wide";
        putFile(data::prefs80Path(), lines.join('\n'));
        const QByteArray bytes = fileBytes(data::prefs80Path());
        resetAll();
        QVERIFY(core::prepareDataFolders());
        QVERIFY(data::sizeGameSlots());
        // Neither the written 1024 and 7 nor the start values, so it can be told whether a bad
        // line left them alone.
        App.Wndw2Width = 123;
        App.RunDelay = 2;
        const data::SettingsFileResult read = data::readPreferences();
        QCOMPARE(read.status, SettingsFileStatus::Damaged);
        QCOMPARE(read.line, qint64(28));
        QCOMPARE(read.member, QStringLiteral("Wndw2Width"));
        QCOMPARE(read.badNumberLines.size(), badLines.size());
        QCOMPARE(read.badNumberLines.last(), qint64(badLines.last()));
        QVERIFY(read.readOnlyInPart());
        // A value read before the first bad line, which has to arrive as well.
        QCOMPARE(App.ShowKbdShortcuts, true);
        QCOMPARE(App.Wndw2Width, qint64(123));
        // The values after the bad lines are all there.
        QCOMPARE(App.Wndw2Heigth, qint64(700));
        QCOMPARE(App.PathToDosbox, QStringLiteral("/usr/bin/dosbox"));
        QCOMPARE(App.PathToLang, QStringLiteral("~/lang/de.lng"));
        QVERIFY(App.Securemode);
        QCOMPARE(App.RunDelay, qint64(badLines.contains(61) ? 2 : 7));
        QVERIFY(!App.ReadingPrefs);
        QCOMPARE(fileBytes(data::prefs80Path()), bytes);
        // The reader itself tells nothing; the start-up tells the user once.
        QVERIFY(sink.messages.isEmpty());
    }

    // A FIFO of a settings file's name holds no revision: the save puts the file in its place
    // instead of waiting at its open for a writer that never comes.
    void aFifoIsWrittenOver()
    {
        fillPrefs();
        // init has emptied the folder, so the name is free; mkfifo fails if something of that name
        // is there already.
        QVERIFY(::mkfifo(QFile::encodeName(data::prefs80Path()).constData(), 0600) == 0);
        // Must return at once. Opening a FIFO for reading normally blocks until someone opens it
        // for writing, and the test would hang here.
        QCOMPARE(data::revisionOnDisk(data::prefs80Path()), std::nullopt);
        QCOMPARE(data::writePreferences().status, SettingsFileStatus::Done);
        // The FIFO has been replaced by a regular file, not written into, and that file then reads
        // whole.
        QVERIFY(QFileInfo(data::prefs80Path()).isFile());
        QCOMPARE(data::readPreferences().status, SettingsFileStatus::Done);
    }

    void newerRevisionIsNeverWrittenOver()
    {
        const QByteArray newer("3\nsettings of a newer program\n");
        putFile(data::prefs80Path(), newer);
        fillPrefs();
        // The first line says 3, above the known 2. Reading takes nothing over, and writing has to
        // refuse as well, or the first save would destroy the newer program's settings.
        QCOMPARE(data::readPreferences().status, SettingsFileStatus::NewerRevision);
        QCOMPARE(data::writePreferences().status, SettingsFileStatus::NewerRevision);
        QCOMPARE(fileBytes(data::prefs80Path()), newer);
    }

    void missingFolderWritesNothing()
    {
        mvtest::RecordingSink sink;
        // Undoes what init prepared, after the data folders were made, so only the folder of the
        // settings is missing.
        QVERIFY(QDir(m_folder).removeRecursively());
        fillPrefs();
        // The write does not make the folder itself. It answers FolderMissing and, unlike a failed
        // write, tells the user nothing.
        QCOMPARE(data::writePreferences().status, SettingsFileStatus::FolderMissing);
        QVERIFY(!QFileInfo::exists(data::prefs80Path()));
        QCOMPARE(data::readPreferences().status, SettingsFileStatus::FolderMissing);
        QVERIFY(sink.messages.isEmpty());
    }

    void failedWriteIsReported()
    {
        mvtest::RecordingSink sink;
        // A folder in the file's place makes the write fail, even for root.
        fillPrefs();
        // Root may ignore file permissions, but a folder cannot be opened or replaced as if it
        // were a regular file.
        QVERIFY(QDir().mkdir(data::prefs80Path()));
        QCOMPARE(data::writePreferences().status, SettingsFileStatus::WriteFailed);
        QCOMPARE(sink.messages.size(), 1);
        // Only the beginning is compared: the kind of error and the name of the routine it is
        // reported under.
        QVERIFY(sink.messages.first().startsWith(
            QStringLiteral("IOException\nSubprogram: 'app.SavePrefs80'")));
        // The failed write must not have removed what stood at the path.
        QVERIFY(QFileInfo(data::prefs80Path()).isDir());
    }

    void previousFormat_data()
    {
        QTest::addColumn<int>("revision");
        QTest::addColumn<int>("lineCount");
        // Revision 2 has one line more, 73 against 72. The only value below that depends on the
        // revision is the path to Staging.
        QTest::newRow("revision 2") << 2 << 73;
        QTest::newRow("revision 1") << 1 << 72;
    }
    void previousFormat()
    {
        QFETCH(int, revision);
        QFETCH(int, lineCount);
        const QStringList lines = mvtest::prefs70Lines(revision);
        QCOMPARE(lines.size(), lineCount);
        // Joined with CR alone, so the reader of the previous format has to split at that as well.
        putFile(data::prefs70Path(), joinLines(lines, "\r"));
        // Set before reading, to show that values the previous format lacks are left alone and not
        // reset.
        App.DontAskTolbrekDate = true;
        App.TolbrekDate = QStringLiteral("kept");
        const data::SettingsFileResult read = data::readPreviousPreferences();
        QCOMPARE(read.status, SettingsFileStatus::Done);

        const GameSlot &standard = App.Games[0];
        QCOMPARE(data::repairState().FixNumberofGames, qint64(41));
        QCOMPARE(App.dbCreationdate, QStringLiteral("2015"));
        QCOMPARE(App.PathToToolbox[1], QStringLiteral("~/Old Toolbox"));
        QCOMPARE(App.kbdStandard, QStringLiteral("German"));
        QCOMPARE(standard.capturesfldr, QStringLiteral("~/OldCaptures"));
        QCOMPARE(standard.PathToMapper, QStringLiteral("~/old.map"));
        QCOMPARE(App.LastPrefsTbVar, (std::array<qint64, 2> {1, 2}));
        QCOMPARE(App.Remember, (std::array<qint64, 6> {20, 21, 22, 23, 24, 25}));
        QCOMPARE(App.mvminimize, true);
        QCOMPARE(App.DosbVersionLatest, qint64(73));
        QCOMPARE(App.AddTerminalLayer[0], true);
        QCOMPARE(App.CloseConsoleWndw, false);
        QCOMPARE(App.ShowKbdShortcuts, true);
        QCOMPARE(App.Wndw2Width, qint64(900));
        QCOMPARE(App.Wndw2Heigth, qint64(600));
        QCOMPARE(App.WndwPosH[0], qint64(100));
        QCOMPARE(App.WndwHeight[1], qint64(121));
        QCOMPARE(App.WndwWidth[2], qint64(132));
        QCOMPARE(App.ShTSize[3], qint64(12));
        QCOMPARE(App.PathToDosbox, QStringLiteral("/old/dosbox"));
        // The variant is expected to be none after reading this fixture, even though a DOSBox path
        // is set.
        QCOMPARE(core::variantName(App.CurrentDOSbName), QString());
        QCOMPARE(App.PathToDbx, QStringLiteral("/old/dbx"));
        QCOMPARE(App.PathToStaging, revision > 1 ? QStringLiteral("/old/staging") : QString());
        QCOMPARE(App.PathToLang, QStringLiteral("/old/lang.lng"));
        QCOMPARE(App.UseLanguageFile, true);
        QCOMPARE(App.RunDelay, qint64(5));
        QCOMPARE(standard.MountToolboxDoit, true);
        // The small letter comes over unchanged, as in the current format.
        QCOMPARE(App.MountToolboxasdrive, QStringLiteral("y:"));
        QCOMPARE(App.ShowMntDebugVar, false);
        QCOMPARE(data::repairState().fix_lion_ask, true);
        // The previous format has no Tolbrek lines.
        QCOMPARE(App.DontAskTolbrekDate, true);
        QCOMPARE(App.TolbrekDate, QStringLiteral("kept"));
        // Reading never writes the current format.
        QVERIFY(!QFileInfo::exists(data::prefs80Path()));
    }

    void previousFormatNewerRevisionReadsNothing()
    {
        QStringList lines = mvtest::prefs70Lines(2);
        // Only the revision line changes and the rest stays readable, so it is the number alone
        // that stops the reader.
        lines[0] = QStringLiteral("3");
        putFile(data::prefs70Path(), joinLines(lines));
        QCOMPARE(data::readPreviousPreferences().status, SettingsFileStatus::NewerRevision);
        // Still the start values of the reset: one held in App and one in the repair state.
        QCOMPARE(App.PathToDosbox, QString());
        QCOMPARE(data::repairState().FixNumberofGames, qint64(0));
    }

    void saveDuringStartupWaitsUntilItEnds()
    {
        fillPrefs();
        // While this flag is set the program counts as starting. A save then writes no file and
        // only leaves the note PrefsSaveDeferred.
        App.DasProgrammStartet = true;
        data::savePreferences();
        QVERIFY(App.PrefsSaveDeferred);
        QVERIFY(!QFileInfo::exists(data::prefs80Path()));
        QVERIFY(!QFileInfo::exists(data::dosbPrefs80Path()));
        // Asking too early returns false and writes nothing, and the note must survive it, or the
        // save would be lost.
        QVERIFY(!data::runDeferredPreferencesSave());

        App.DasProgrammStartet = false;
        // Returns true only when it really saved. It also clears the note, so the second call
        // below has nothing left to do and returns false.
        QVERIFY(data::runDeferredPreferencesSave());
        QVERIFY(!App.PrefsSaveDeferred);
        // One deferred save covers the standard settings as well as the preferences.
        QVERIFY(QFileInfo::exists(data::prefs80Path()));
        QVERIFY(QFileInfo::exists(data::dosbPrefs80Path()));
        QVERIFY(!data::runDeferredPreferencesSave());
    }

    // Quitting without a change rewrites none of the settings files; a change rewrites its file.
    void unchangedFilesAreNotRewritten()
    {
        fillPrefs();
        // Set before the first save, so the later saves find the overlay value unchanged too.
        App.Games[0].DrivesOverlay[1] = QStringLiteral("/srv/overlay");
        data::savePreferences();
        const QStringList files
            = {data::prefs80Path(), data::dosbPrefs80Path(), data::standardOverlayPath()};
        // A time long past and in whole seconds, so that a rewrite cannot land on it by chance and
        // file systems with coarse time stamps still hold it.
        const QDateTime longAgo(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
        // Makes a new QFileInfo on each call, since an existing one may return a cached time. The
        // UTC form matches longAgo.
        auto modified = [](const QString &path) {
            return QFileInfo(path).fileTime(QFileDevice::FileModificationTime).toUTC();
        };
        for (const QString &path : files) {
            QFile file(path);
            // setFileTime needs an open file. ReadWrite keeps the content, and nothing is written
            // to it before the loop closes it.
            QVERIFY2(file.open(QIODevice::ReadWrite), qPrintable(path));
            QVERIFY(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
        }
        // Nothing has changed since the first save, so all three files must keep the old time.
        data::savePreferences();
        for (const QString &path : files)
            QCOMPARE(modified(path), longAgo);

        // This value stands in the preferences file alone, so only files[0] may get a new time.
        App.PathToDosbox = QStringLiteral("/usr/local/bin/dosbox");
        data::savePreferences();
        QVERIFY(modified(files[0]) != longAgo);
        QCOMPARE(modified(files[1]), longAgo);
        QCOMPARE(modified(files[2]), longAgo);
    }

    void saveSequenceNamesSlotZerosLayout()
    {
        App.Games[0].kbdlayout = QStringLiteral("Belgium");
        // Another slot with another layout, to show that the name is taken from slot 0 and not
        // from some game.
        App.Games[20].kbdlayout = QStringLiteral("Albania (No deadkeys)");
        data::savePreferences();
        // savePreferences itself has to set this name from slot 0; the test does not do it.
        QCOMPARE(App.KeybEnglName, QStringLiteral("Belgium"));
        // The line feeds on both sides make sure the name fills a whole line and is not merely
        // part of a longer one.
        QVERIFY(fileBytes(data::dosbPrefs80Path()).contains("\nBelgium\n"));
    }
};

// Q_OBJECT stands in a source file here, so the moc file has to be included after the class;
// without it the class lacks its meta-object and does not link.
MV_TEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
