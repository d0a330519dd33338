/*
 * Checks how the AUTOEXEC.BAT editor loads, shows and stores a game's settings: command lines,
 * PATH, DOS version, system-files drive and emulator date. The first tests call the plain
 * functions on a local GameSlot or on bare values. The later ones drive a real dialog with clicks
 * and keys, and judge it by the edit it emits through its chosen signal or by the record in
 * App.Games. They share the global App, which init() sets back before a test runs, and slot 14,
 * the game most of them edit. A function whose name ends in _data supplies the rows for the test
 * of the same name.
 */
#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QToolButton>

#include "common/DiskImages.h"
#include "common/FactsFixtures.h"
#include "common/OffscreenScreen.h"
#include "common/RecordingSink.h"
#include "common/RowEdits.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "data/GameRecordLayout.h"
#include "data/RecordComposer.h"
#include "emulator/DateTest.h"
#include "emulator/RunCommands.h"
#include "emulator/VersionQuery.h"
#include "settings/autoexec/AutoexecEditing.h"
#include "settings/autoexec/AutoexecEditorDialog.h"
#include "settings/autoexec/AutoexecTexts.h"
#include "ui/KeyboardTexts.h"

using namespace settings;

namespace {

// An emulator that offers the version page and the system-files letter but no date page, as the
// "0.74-3" row of offers_data shows. Tests use it where a stored date page has to fall back to the
// lines page.
EmulatorFacts dosbox074()
{
    return mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74, QStringLiteral("MB6"));
}

// An emulator that offers the version, system-files and date settings. Tests of the date lists
// need it, because under dosbox074() the date page is not offered.
EmulatorFacts dbxApp()
{
    return mvtest::emulatorFacts(QStringLiteral("DbxApp"), 83, QStringLiteral("DBox-X"),
                                 QStringLiteral("2023"));
}

// Slot 14 is the first of the user's games.
constexpr qint64 kSlot = 14;

// Returns the record in App.Games itself, not a copy, so writing through it sets up what the
// dialog will load. Growing the list later may invalidate a reference taken earlier.
GameSlot &game()
{
    // Index 14 needs at least 15 entries, so a size of exactly 14 still has to grow. The list is
    // never shortened here.
    if (App.Games.size() <= static_cast<std::size_t>(kSlot))
        App.Games.resize(kSlot + 1);
    return App.Games[kSlot];
}

// The slot's record as the games list writes it.
QByteArray recordText(GameSlot slot)
{
    // Gives the slot as record bytes. openingStoresNothing compares these bytes before and after
    // the dialog, so a change to a field that the record writes shows up.
    QByteArray out;
    data::writeRecord(out, data::gamesListRecordLayout(), slot);
    return out;
}

} // namespace

// Qt Test calls the private slots as tests, apart from init() and the _data functions. The dialog
// tests find widgets by object name, so renaming a widget in the dialog breaks the lookup here at
// run time, not at compile time.
class TestAutoexec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function, and again before each data row, so one row's
    // stored lines, page or text size do not reach the next. Environment variables lie outside
    // App; tests that change them put them back themselves.
    void init()
    {
        // The reset has to come before game(), which writes into the App it resets.
        resetAppForTesting();
        // game() only makes room for the slot and does not clear one that is there, so the blank
        // record is assigned here.
        game() = GameSlot();
        // titleAndCaption expects this title in the window title and in the caption of the check
        // box.
        game().GameTitle = QStringLiteral("Alpha");
    }

    // The working value and what OK stores.

    void loadKeepsGapsAndAll31Lines()
    {
        GameSlot g;
        g.Autoexec[0] = QStringLiteral("dir");
        g.Autoexec[3] = QStringLiteral("cls");
        g.Autoexec[30] = QStringLiteral("echo last");
        const AutoexecEdit edit = autoexecEditOf(g);
        QCOMPARE(edit.rows, QStringList({"dir", "cls", "echo last"}));
        GameSlot stored = g;
        // The rows equal those loaded, so the lines stay at 0, 3 and 30. Packing them would move
        // "cls" from 3 to 1 and change the record of a user who edited nothing.
        applyAutoexecEdit(stored, edit);
        QCOMPARE(stored.Autoexec, g.Autoexec); // unchanged rows keep the gaps
    }

    // The rows given here replace the loaded ones before storing. Places beyond the expected list
    // must come out empty.
    void applyLines_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("expected"); // the stored lines 0.. after OK
        QTest::newRow("empty rows are not stored")
            << QStringList {"", "cls", "", "ver"} << QStringList {"cls", "ver"};
        QTest::newRow("new order is stored")
            << QStringList {"cls", "dir"} << QStringList {"cls", "dir"};
        // Just the empty string counts as no line. Two blanks are kept as typed, so rows are not
        // trimmed before the decision.
        QTest::newRow("a row of blanks is a line")
            << QStringList {"dir", "  "} << QStringList {"dir", "  "};
        // 31 rows fill places 0 to 30, which shows that storing reaches the last place and drops
        // nothing at the full size.
        QStringList many;
        for (int i = 0; i < 31; ++i)
            many << QStringLiteral("echo %1").arg(i);
        QTest::newRow("all 31 lines") << many << many;
    }

    // The game starts with "dir" at 0 and "cls" at 5, so old lines can be left behind. For {"",
    // "cls", "", "ver"} the result is "cls" at 0, "ver" at 1 and nothing from 2 on, the old place
    // 5 included.
    void applyLines()
    {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, expected);
        GameSlot g;
        g.Autoexec[0] = QStringLiteral("dir");
        g.Autoexec[5] = QStringLiteral("cls");
        AutoexecEdit edit = autoexecEditOf(g);
        // The edit is made from the game first and its rows changed afterwards, as a user does, so
        // storing sees rows that differ from the loaded ones and packs them from place 0.
        edit.rows = rows;
        applyAutoexecEdit(g, edit);
        // Runs over the full 31 places, not just the expected ones. A loop that stopped at
        // expected.size() would miss a stale line behind them.
        for (int i = 0; i < 31; ++i)
            QCOMPARE(g.Autoexec[i], i < expected.size() ? expected.at(i) : QString());
    }

    // A blank game's version is shown as 5.0.0, but showing it is no choice: storing the untouched
    // edit must leave the record equal to what it was. shownCustomValuesStored covers the other
    // side, where a custom version is stored as shown.
    void emptyVersionIsNotStored()
    {
        GameSlot g;
        const AutoexecEdit edit = autoexecEditOf(g);
        // The settings:: prefix is needed because this class has a test function named
        // shownVersion, and inside the class that name hides the one from the namespace.
        QCOMPARE(settings::shownVersion(edit.major, edit.minor, edit.bug), ShownVersion({5, 0, 0}));
        GameSlot stored = g;
        applyAutoexecEdit(stored, edit);
        QVERIFY(stored == g);
    }

    // The three parts are stored as text, so they can be empty or hold something other than a
    // digit. The rows fix which entries of the popups such text leads to.
    void shownVersion_data()
    {
        QTest::addColumn<QString>("major");
        QTest::addColumn<QString>("minor");
        QTest::addColumn<QString>("bug");
        QTest::addColumn<int>("shownMajor");
        QTest::addColumn<int>("shownMinor");
        QTest::addColumn<int>("shownBug");
        // The third part is the second digit behind the point: major 6, minor 2 and last digit 2
        // make 6.22.
        QTest::newRow("6.22") << "6"
                              << "2"
                              << "2" << 6 << 2 << 2;
        // With minor 0 the last digit is dropped: 5, 0 and 7 show as 5.0.0. The dialog follows the
        // same rule by disabling the third popup while the minor is 0.
        QTest::newRow("5.0 forces the last digit 0") << "5"
                                                     << "0"
                                                     << "7" << 5 << 0 << 0;
        QTest::newRow("empty") << ""
                               << ""
                               << "" << 5 << 0 << 0;
        QTest::newRow("not a number") << "x"
                                      << "x"
                                      << "x" << 5 << 0 << 0;
        // Numbers above the popup entries go to the highest one, part by part: 12 becomes 8 as
        // major, 9 as minor and 9 as last digit.
        QTest::newRow("beyond the rows") << "12"
                                         << "12"
                                         << "12" << 8 << 9 << 9;
    }

    void shownVersion()
    {
        QFETCH(QString, major);
        QFETCH(QString, minor);
        QFETCH(QString, bug);
        QFETCH(int, shownMajor);
        QFETCH(int, shownMinor);
        QFETCH(int, shownBug);
        QCOMPARE(settings::shownVersion(major, minor, bug),
                 ShownVersion({shownMajor, shownMinor, shownBug}));
    }

    // The rows pin down how far the choice of a month's last day is remembered. From 31 January,
    // April gives 30 and May goes back to 31; by way of February the day becomes 28 and stays 28
    // in March.
    void endOfMonth_data()
    {
        QTest::addColumn<QList<int>>("steps"); // +m: choose month m; -d: choose day d
        QTest::addColumn<int>("day");
        QTest::newRow("31 in April gives 30") << QList<int> {4, -31} << 30;
        QTest::newRow("31 in February gives 28") << QList<int> {2, -31} << 28;
        QTest::newRow("31 January, April, May") << QList<int> {1, -31, 4, 5} << 31;
        QTest::newRow("31 January, April") << QList<int> {1, -31, 4} << 30;
        QTest::newRow("31 January, February, March") << QList<int> {1, -31, 2, 3} << 28;
        QTest::newRow("15 then February stays") << QList<int> {1, -15, 2} << 15;
        // Only days the month has: none of them is kept where it does not exist.
        QTest::newRow("30 in February gives 28") << QList<int> {2, -30} << 28;
        // The walk starts in 1995, which is no leap year, so 29 is cut to 28 here, while the rows
        // that step to 1996 first keep it.
        QTest::newRow("29 in February gives 28") << QList<int> {2, -29} << 28;
        QTest::newRow("30 January, February") << QList<int> {1, -30, 2} << 28;
        QTest::newRow("31 March, April unchosen") << QList<int> {3, -31, 4} << 30;
        // 30 March is not the month's last day. June then has 30 days, so choosing 31 there gives
        // 30.
        QTest::newRow("30 March, then 31 in June") << QList<int> {3, -30, 6, -31} << 30;
        QTest::newRow("29 in February of 1996 stays") << QList<int> {1996, 2, -29} << 29;
        QTest::newRow("31 January 1996, February") << QList<int> {1996, 1, -31, 2} << 29;
        // Traced: 1996 keeps day 1, February keeps 1, choosing 29 is allowed in a leap year, and
        // the step to 1997 cuts it to 28.
        QTest::newRow("29 February 1996, then 1997") << QList<int> {1996, 2, -29, 1997} << 28;
        // 2000 is a leap year although it ends a century, because it can be divided by 400.
        QTest::newRow("29 February 2000 stays") << QList<int> {2000, 2, -29} << 29;
    }

    // Steps from 1 January 1995: a month (1 to 12), a year (1980 on) or a day (negative).
    void endOfMonth()
    {
        QFETCH(QList<int>, steps);
        QFETCH(int, day);
        int year = 1995;
        int month = 1;
        int current = 1;
        // The loop itself does not write this flag after this line. It hands the same variable to
        // the day and month steps, which is how a choice of the 31st in January can still count
        // two months later.
        bool last = false;
        for (int step : steps) {
            // The year has to be tested before the month, because both are positive numbers: 1996
            // would otherwise be taken for a month.
            if (step >= kFirstYear) {
                year = step;
                // A year step passes false in place of the flag, so it shortens a day that the new
                // year lacks but does not move the day to the month's end.
                current = dayAfterMonthChange(year, month, current, false);
            } else if (step > 0) {
                month = step;
                current = dayAfterMonthChange(year, month, current, last);
            } else {
                // The sign just marks the step as a day; it is turned back before the call, so -31
                // asks for day 31.
                current = dayAfterDayChoice(year, month, -step, last);
            }
        }
        QCOMPARE(current, day);
    }

    // Stored dates may hold anything, since the records can be edited by hand. Year, month and day
    // are first brought into the lists, which run from 1980 to 2021, and the day is then cut to
    // the length of that month.
    void shownDateAndNote()
    {
        QCOMPARE(shownDate(0, 0, 0), ShownDate({1980, 1, 1}));
        // 2030, 13 and 40 each go to the nearest end, which makes 31 December 2021. Zeros go to
        // the other end, 1 January 1980.
        QCOMPARE(shownDate(2030, 13, 40), ShownDate({2021, 12, 31}));
        QCOMPARE(shownDate(1995, 2, 30), ShownDate({1995, 2, 28}));
        QCOMPARE(shownDate(1996, 2, 31), ShownDate({1996, 2, 29}));
        QCOMPARE(shownDate(1995, 11, 31), ShownDate({1995, 11, 30}));
        // The arguments are month, day and year, in that order, and the date is written without
        // leading zeros.
        QCOMPARE(monthNote(5, 15, 1995),
                 QStringLiteral("This month will be sent to DOSBox as integer value '5'. "
                                "(MM-DD-YYYY, 5-15-1995)"));
    }

    // The columns are the four things an emulator may or may not offer. Each row builds the facts
    // for one emulator, so the expectation does not depend on what is installed on the machine.
    void offers_data()
    {
        QTest::addColumn<EmulatorFacts>("facts");
        QTest::addColumn<bool>("versionPage");
        QTest::addColumn<bool>("systemDrive");
        QTest::addColumn<bool>("datePage");
        QTest::addColumn<bool>("dateTest");
        QTest::newRow("0.65") << mvtest::emulatorFacts("DOSBox", 65, "MB5") << false << false
                              << false << false;
        QTest::newRow("0.74-3") << dosbox074() << true << true << false << false;
        // The number is 74 as in the row above; the build text alone differs. That text is what
        // decides whether the date page and the date test are offered.
        QTest::newRow("0.74 SVN") << mvtest::emulatorFacts("DOSBox", 74, "svn") << true << true
                                  << true << true;
        QTest::newRow("DbxApp") << dbxApp() << true << true << true << true;
        // The dialect gives the Vadi build no DATE.
        QTest::newRow("Vadi") << mvtest::emulatorFacts("Vadi", 74, "Vadi") << true << true << false
                              << false;
        QTest::newRow("Staging") << mvtest::emulatorFacts("Staging", 80, "Staging") << true << true
                                 << true << true;
    }

    void offers()
    {
        QFETCH(EmulatorFacts, facts);
        QFETCH(bool, versionPage);
        QFETCH(bool, systemDrive);
        QFETCH(bool, datePage);
        QFETCH(bool, dateTest);
        const AutoexecOffers offers = autoexecOffers(facts);
        QCOMPARE(offers.versionPage, versionPage);
        QCOMPARE(offers.systemDrive, systemDrive);
        QCOMPARE(offers.datePage, datePage);
        QCOMPARE(offers.dateTest, dateTest);
    }

    // A Toolbox program or included game keeps no system-files letter and no custom date in its
    // list: the editor does not offer them, under an emulator that takes both; a user's game is
    // offered both.
    void builtInEntriesAreNotOfferedWhatTheirListsCannotKeep_data()
    {
        QTest::addColumn<qint64>("slot");
        QTest::addColumn<bool>("offered");
        QTest::newRow("Toolbox program") << qint64(1) << false;
        QTest::newRow("included game") << qint64(13) << false;
        QTest::newRow("user's game") << kSlot << true;
    }
    // Checks the same rule twice: in autoexecOffers() and in a dialog opened for that slot. Slot
    // 13 is the last before the user's games, so 13 and 14 test the border from both sides.
    void builtInEntriesAreNotOfferedWhatTheirListsCannotKeep()
    {
        QFETCH(qint64, slot);
        QFETCH(bool, offered);
        // The emulator is the one that offers the date and drive settings, so whatever is missing
        // for slots 1 and 13 is missing because of the slot.
        const AutoexecOffers offers = autoexecOffers(dbxApp(), slot);
        QCOMPARE(offers.systemDrive, offered);
        QCOMPARE(offers.datePage, offered);
        // The version page is expected for built-in entries as well; it is not among the settings
        // their lists cannot keep.
        QCOMPARE(offers.versionPage, true);
        // Taking the larger size keeps the list from being shortened if it is already longer than
        // 15 entries.
        App.Games.resize(std::max<std::size_t>(App.Games.size(), kSlot + 1));
        App.Games[std::size_t(slot)].GameTitle = QStringLiteral("Entry");
        // Page 3 is the date page. A dialog that may not offer it must open on page 0 although 3
        // was remembered.
        App.LastPrefsTbVar[1] = 3;
        AutoexecEditorDialog *dialog = AutoexecEditorDialog::openFor(nullptr, slot, dbxApp());
        QCOMPARE(dialog->findChild<QAction *>("AeTbDate")->isEnabled(), offered);
        QCOMPARE(dialog->currentPage(), offered ? 3 : 0);
        // The block stands on the path page, not the one shown: hidden or not on its own.
        QCOMPARE(!dialog->findChild<QWidget *>("SystemDriveBlock")->isHidden(), offered);
        // Neither OK nor Cancel was pressed, so nothing has closed the dialog; the test deletes it
        // so that it does not outlive its row.
        delete dialog;
    }

    // Pages are numbered 0 for the lines, 1 for PATH, 2 for the version and 3 for the date. A page
    // that is not offered, or a number past the last, leads to page 0.
    void pageAndTextSize()
    {
        const AutoexecOffers none = autoexecOffers(mvtest::emulatorFacts("DOSBox", 65, "MB5"));
        QCOMPARE(pageToShow(3, none), 0);
        QCOMPARE(pageToShow(2, none), 0);
        QCOMPARE(pageToShow(1, none), 1);
        QCOMPARE(pageToShow(7, autoexecOffers(dbxApp())), 0);
        // 20 is none of the offered text sizes, so it counts as step 0. 36 is the largest, step 5.
        QCOMPARE(textSizeStep(20), 0);
        QCOMPARE(textSizeStep(36), 5);
        // Both ends hold: 36 does not grow and 12 does not shrink. In between, one step up from 18
        // is 24.
        QCOMPARE(steppedTextSize(36, 1), 36);
        QCOMPARE(steppedTextSize(12, -1), 12);
        QCOMPARE(steppedTextSize(18, 1), 24);
        // A stored size outside the steps is not moved by stepping, even though textSizeStep()
        // shows it at step 0.
        QCOMPARE(steppedTextSize(20, 1), 20);
    }

    // Covers two stages: typedSystemDrive() turns typed text into a letter or into nothing, and
    // systemDriveProblem() gives the reason why that letter cannot be used, with empty text
    // meaning that it can.
    void systemDriveLetters()
    {
        QCOMPARE(typedSystemDrive(QStringLiteral("A:")), QStringLiteral("A"));
        QCOMPARE(typedSystemDrive(QStringLiteral("y")), QStringLiteral("Y"));
        // Z and digits give an empty text, not a letter. In the dialog a stored Z is the popup's
        // first entry, not something typed in the field.
        QCOMPARE(typedSystemDrive(QStringLiteral("Z")), QString());
        QCOMPARE(typedSystemDrive(QStringLiteral("1")), QString());
        GameSlot g;
        // Place 1 belongs to drive C and place 2 to drive D, so the two checks below refuse
        // exactly these letters.
        g.Drivepathes[1] = QStringLiteral("/games/alpha");
        g.Drivepathes[2] = QStringLiteral("/games/alpha/cd");
        QVERIFY(!systemDriveProblem(QStringLiteral("C"), g, {}).isEmpty());
        QVERIFY(!systemDriveProblem(QStringLiteral("D"), g, {}).isEmpty());
        // The third argument holds the command lines being edited, so a drive mounted in a line is
        // found before it is stored.
        QVERIFY(!systemDriveProblem(QStringLiteral("G"), g, {"mount g /tmp"}).isEmpty());
        // Any row that mounts the letter holds it: DOSBox's own drive would not move there.
        for (const char *row : {"imgmount g /tmp/cd.iso -t iso", "IMGMOUNT G: /tmp/a.img",
                                "mount G: /tmp", "z:\\mount.com g /tmp"})
            QVERIFY2(
                !systemDriveProblem(QStringLiteral("G"), g, {QString::fromLatin1(row)}).isEmpty(),
                row);
        // The line merely prints the words. The check therefore has to look at the command that is
        // run and not search the text for "mount g".
        QVERIFY(systemDriveProblem(QStringLiteral("G"), g, {"echo mount g /tmp"}).isEmpty());
        QVERIFY(!systemDriveProblem(QStringLiteral("ab"), g, {}).isEmpty());
        QVERIFY(systemDriveProblem(QStringLiteral("Y"), g, {}).isEmpty());
        // The Toolbox drive is in use where the game's runs mount the Toolbox.
        QCOMPARE(toolboxDriveOfGame(20, g, QStringLiteral("Y:")), QString());
        // Slot 20 is one of the user's games: it has a Toolbox drive once this flag is set and
        // none before.
        g.MountToolboxDoit = true;
        const QString toolbox = toolboxDriveOfGame(20, g, QStringLiteral("Y:"));
        QCOMPARE(toolbox, QStringLiteral("Y:"));
        QVERIFY(!systemDriveProblem(QStringLiteral("Y"), g, {}, toolbox).isEmpty());
        // With the Toolbox on Y: the letter T is free again, so the check goes by the drive passed
        // in and not by a fixed letter.
        QVERIFY(systemDriveProblem(QStringLiteral("T"), g, {}, toolbox).isEmpty());
        g.MountToolboxDoit = false;
        // The flag is off, yet slot 6 gets the drive: for an entry below the user's games the flag
        // is not what decides.
        QCOMPARE(toolboxDriveOfGame(6, g, QStringLiteral("T:")), QStringLiteral("T:"));
        // The letter is compared without regard to case; a small t collides with T: as well.
        QVERIFY(!systemDriveProblem(QStringLiteral("t"), g, {}, QStringLiteral("T:")).isEmpty());
    }

    // Checks the commands handed to DOS, in order, because the test works by sequence: the date is
    // shown, set by the fourth command and shown again before the pause. The arguments are month,
    // day and year.
    void dateTestCommands()
    {
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        // The path has to lead to a program that is there. The last check of this test shows that
        // a missing one gives a command line that cannot start.
        App.PathToDosbox = QStringLiteral(MV_FAKE_EMULATOR);
        const emulator::CommandLine line = emulator::dateTestCommandLine(3, 7, 1990);
        QVERIFY2(line.canStart(), qPrintable(line.error));
        const QStringList commands = emulator::dosCommands(line);
        QCOMPARE(commands.size(), 8);
        QCOMPARE(commands.at(0), "@echo " + AeDbDateMvRespond1());
        QCOMPARE(commands.at(1), QStringLiteral("@date"));
        QCOMPARE(commands.at(3), QStringLiteral("date 3-7-1990"));
        QCOMPARE(commands.mid(5), QStringList({"date", "pause", "exit"}));

        // Staging's own layout is automatic: on a German desktop its country is Germany's.
        App.CurrentDOSbName = core::EmulatorVariant::Staging;
        App.vv = 80;
        App.PathToStaging = QStringLiteral(MV_FAKE_EMULATOR);
        // LANG belongs to the whole process and init() does not touch it, so its value is kept
        // here and put back after the loop.
        const QByteArray lang = qgetenv("LANG");
        // The same 7 March 1990 is written day first with dots under the German setting, and month
        // first with slashes under the C setting.
        for (const auto &[desktop, command] :
             {std::pair {"de_DE.UTF-8", "date 7.3.1990"}, std::pair {"C.UTF-8", "date 3/7/1990"}}) {
            // The variable has to be set before the command line is built, because the form of the
            // date is settled while building it.
            qputenv("LANG", desktop);
            const emulator::CommandLine staging = emulator::dateTestCommandLine(3, 7, 1990);
            QVERIFY2(staging.canStart(), qPrintable(staging.error));
            // value(3) yields an empty text if the list is too short, so a failure is reported as
            // a mismatch and not as an index out of range.
            QCOMPARE(emulator::dosCommands(staging).value(3), QLatin1String(command));
        }
        qputenv("LANG", lang);
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;

        // The folder does not exist. The command line must say that it cannot start, and not leave
        // that to a failing process.
        App.PathToDosbox = mvtest::homePath() + QStringLiteral("/missing/dosbox");
        QVERIFY(!emulator::dateTestCommandLine(3, 7, 1990).canStart());
    }

    // The date is set in the form of the emulator at the path: DOSBox Staging put where the plain
    // DOSBox was examined (swapped while the program stayed open) takes the desktop's country.
    void dateTestOfTheEmulatorAtThePath()
    {
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        // These settings describe a plain DOSBox 0.74, while the program written below answers as
        // Staging. If the remembered facts were used, the date would come out as 3-7-1990.
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        App.dosboxversion[1] = QStringLiteral("74");
        App.vv = 74;
        App.PathToDosbox = bin.filePath(QStringLiteral("dosbox"));
        // The script prints Staging's version line whatever it is asked, which is enough to stand
        // for a swapped emulator.
        QVERIFY(mvtest::writeFile(App.PathToDosbox,
                                  "#!/bin/sh\necho 'dosbox-staging, version 0.80.1'\n", true));
        // An answer remembered from an earlier query would hide the script's own, so it is dropped
        // first.
        emulator::clearVersionQueryCacheForTesting();
        const QByteArray lang = qgetenv("LANG");
        qputenv("LANG", "de_DE.UTF-8");
        const emulator::CommandLine line = emulator::dateTestCommandLine(3, 7, 1990);
        // LANG is put back before the checks, because a failing check leaves the function at once
        // and would hand the German setting to the tests that follow.
        qputenv("LANG", lang);
        QVERIFY2(line.canStart(), qPrintable(line.error));
        QCOMPARE(emulator::dosCommands(line).value(3), QStringLiteral("date 7.3.1990"));
    }

    // The editor, offscreen.

    void openingStoresNothing_data()
    {
        QTest::addColumn<bool>("pressOk");
        QTest::newRow("Cancel") << false;
        QTest::newRow("OK without a change") << true;
    }

    void openingStoresNothing()
    {
        QFETCH(bool, pressOk);
        GameSlot &g = game();
        // The letter b is a hex digit too, so the escape reads as the single character 0x1B. The
        // line thus ends in a control character, which must come through unchanged.
        g.Autoexec[2] = QStringLiteral("echo a\x01b");
        g.DrivesLttrSysFiles = QString();
        g.DbDateYear = 2030;
        g.DbDateMonth = 13;
        g.DbDateDay = 0;
        g.DbDateWhichToUse = 2;
        g.DosVerMajor = QStringLiteral("x");
        // 20 is no offered text size and 7 is no page. The dialog shows 12 points and page 0 in
        // their place, but these stored numbers must stay.
        App.ShTSize[1] = 20;
        App.LastPrefsTbVar[1] = 7;
        // The copy is taken before the dialog opens, so the first comparison catches a change made
        // by opening alone.
        const GameSlot before = g;
        const QByteArray record = recordText(before);
        AutoexecEditorDialog *dialog = AutoexecEditorDialog::openFor(nullptr, kSlot, dbxApp());
        // The pointer turns null when the dialog is deleted. That can happen a little after the
        // click, in the event loop, so the tests wait for it with QTRY_VERIFY.
        QPointer<AutoexecEditorDialog> guard(dialog);
        QCOMPARE(App.Games[kSlot], before);
        if (pressOk)
            dialog->findChild<QPushButton *>("AutoButton0")->click();
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(guard.isNull());
        // Compares the written records, which is what would reach the list on disk, and not just
        // the fields set above.
        QCOMPARE(recordText(App.Games[kSlot]), record);
        QCOMPARE(App.ShTSize[1], qint64(20));
        QCOMPARE(App.LastPrefsTbVar[1], qint64(7));
    }

    // Counterpart of openingStoresNothing: the same kind of unfit values, checked for what the
    // widgets show. Year, month and version go to the nearest entry; a drive text that is no
    // single letter leaves the field empty.
    void storedValuesShownNearest()
    {
        GameSlot &g = game();
        g.DrivesLttrSysFiles = QStringLiteral("ab");
        g.DbDateYear = 2030;
        g.DbDateMonth = 13;
        g.DosVerMajor = QStringLiteral("12");
        g.DosVerCustom = true;
        App.ShTSize[1] = 20;
        AutoexecEditorDialog dialog;
        dialog.showFor(kSlot, dbxApp());
        // Entry 1 is the choice with a letter of one's own. "ab" is not Z, so this entry is chosen
        // although the field stays empty.
        QCOMPARE(dialog.findChild<QComboBox *>("PathPopup")->currentIndex(), 1);
        QCOMPARE(dialog.findChild<QLineEdit *>("AutoEditField1")->text(), QString());
        QCOMPARE(dialog.findChild<QListWidget *>("ListboxDate0")->currentItem()->text(),
                 QStringLiteral("2021"));
        // Month 13 is cut to 12, and December is row 11 because rows count from 0.
        QCOMPARE(dialog.findChild<QListWidget *>("ListboxDate1")->currentRow(), 11);
        QCOMPARE(dialog.findChild<QComboBox *>("VersionPopup0")->currentText(),
                 QStringLiteral("8"));
        // Size 20 is none of the steps, so the slider stands at 0 and the list uses the smallest
        // size, 12 points.
        QCOMPARE(dialog.findChild<QSlider *>("Slider1")->value(), 0);
        QCOMPARE(dialog.findChild<QListWidget *>("AutoeListbox")->font().pointSize(), 12);
    }

    // Slot 0 stands for the emulator itself: the window title names DOSBox and the caption is the
    // common text, although the slot has a title. The second showFor() on the same dialog checks
    // that no text from slot 0 is left over.
    void titleAndCaption()
    {
        App.Games[0].GameTitle = QStringLiteral("whatever");
        AutoexecEditorDialog dialog;
        dialog.showFor(0, dosbox074());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("AUTOEXEC.BAT (DOSBox)"));
        QCOMPARE(dialog.findChild<QCheckBox *>("AeCb")->text(), AutoeWndw1CommonText());
        dialog.showFor(kSlot, dosbox074());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("AUTOEXEC.BAT (Alpha)"));
        QCOMPARE(dialog.findChild<QCheckBox *>("AeCb")->text(),
                 QStringLiteral("Before running Alpha execute these commands:"));
    }

    // Follows one list through adding, a line break, a drag and a removal, and compares what OK
    // hands out. A failure late in the test can come from an earlier step, since each one builds
    // on the rows before it.
    void linesEditedAddedRemovedAndDragged()
    {
        GameSlot &g = game();
        g.Autoexec[0] = QStringLiteral("dir");
        g.Autoexec[4] = QStringLiteral("cls");
        mvtest::RecordingSink sink;
        AutoexecEditorDialog dialog;
        // The dialog is built here and filled by showFor(), so the test takes the edit from the
        // chosen signal and applies it to a copy. Tests that use openFor() read App.Games instead.
        // The spy has to exist before OK is clicked.
        QSignalSpy chosen(&dialog, &AutoexecEditorDialog::chosen);
        dialog.showFor(kSlot, dosbox074());
        auto *list = dialog.findChild<QListWidget *>("AutoeListbox");
        auto *add = dialog.findChild<QPushButton *>("AddLineBtn0");
        auto *remove = dialog.findChild<QPushButton *>("AddLineBtn1");
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->currentRow(), 0);
        add->click();
        QCOMPARE(list->count(), 3);
        // A line break ends the row: the line after it gets a row of its own.
        list->item(2)->setText(QStringLiteral("echo one\r\ntwo"));
        QCOMPARE(list->count(), 4);
        QCOMPARE(list->item(2)->text(), QStringLiteral("echo one"));
        QCOMPARE(list->item(3)->text(), QStringLiteral("two"));
        // A drag is a move of the row; OK stores the new order.
        list->insertItem(0, list->takeItem(1));
        // After the move the rows are "cls", "dir", "echo one" and "two", so row 2 is "echo one"
        // and that is the line removed.
        list->setCurrentRow(2);
        remove->click();
        QCOMPARE(list->count(), 3);
        dialog.findChild<QPushButton *>("AutoButton0")->click();
        QCOMPARE(chosen.count(), 1);
        GameSlot stored = g;
        applyAutoexecEdit(stored, chosen.at(0).at(0).value<AutoexecEdit>());
        QCOMPARE(stored.Autoexec[0], QStringLiteral("cls"));
        QCOMPARE(stored.Autoexec[1], QStringLiteral("dir"));
        QCOMPARE(stored.Autoexec[2], QStringLiteral("two"));
        // "cls" was stored at place 4. Changed rows are written from place 0 on, so the old place
        // has to be emptied or the command would run twice.
        QCOMPARE(stored.Autoexec[4], QString());
    }

    // At the largest text size the lines take the width a line of a few words needs, as far as
    // the screen has room: a screen whose resolution drops under the dialog gives it less, and
    // the list gives up what it has not got.
    void linesWidthFollowsTheScreensRoom()
    {
        game().Autoexec[0] = QStringLiteral("mount d /media/cdrom -t cdrom");
        App.ShTSize[1] = 36;
        // The size is set before the dialog is built and filled, so the list starts at 36 points
        // and asks for its widest minimum.
        AutoexecEditorDialog dialog;
        dialog.showFor(kSlot, dosbox074());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *list = dialog.findChild<QListWidget *>("AutoeListbox");
        QVERIFY(list);
        QCOMPARE(list->font().pointSize(), 36);
        // Stands between the dialog and its screen: change() gives the screen another geometry and
        // restore() brings the usual one back.
        mvtest::ScreenGeometryOver screen(dialog.screen());
        const QRect usual = screen.usual();
        const int wide = list->minimumWidth();
        // The wide minimum must fit on the usual screen, or the screen would already be limiting
        // it and the comparison below would say nothing.
        QVERIFY(wide < dialog.screen()->availableGeometry().width());
        // Half the width the list wants is sure to be too little, whatever fonts the machine has.
        const QRect narrow(0, 0, wide / 2, usual.height());
        screen.change(narrow);
        // Lets the dialog handle the changed geometry before its list is measured.
        QCoreApplication::processEvents();
        QVERIFY2(list->minimumWidth() < wide, qPrintable(QString::number(list->minimumWidth())));
        screen.restore();
        QCoreApplication::processEvents();
        // The width has to come back in full, so the list may not keep the narrow value as its new
        // wish.
        QCOMPARE(list->minimumWidth(), wide);
    }

    // What a drag does with the mouse, Alt+Up and Alt+Down do with the keys: the chosen line moves
    // one row and stays chosen, so that it can be moved on; at either end it stays.
    void linesMoveByKeys()
    {
        GameSlot &g = game();
        g.Autoexec[0] = QStringLiteral("one");
        g.Autoexec[1] = QStringLiteral("two");
        g.Autoexec[2] = QStringLiteral("three");
        AutoexecEditorDialog dialog;
        QSignalSpy chosen(&dialog, &AutoexecEditorDialog::chosen);
        dialog.showFor(kSlot, dosbox074());
        auto *list = dialog.findChild<QListWidget *>("AutoeListbox");
        QVERIFY(list);
        // A reader is told of the keys, which nothing on the screen shows.
        QCOMPARE(list->accessibleDescription(), ui::AutoexecLinesMoveText());
        // Reads the texts from the list anew at each call, so every comparison sees the order at
        // that moment.
        const auto rows = [list] {
            QStringList texts;
            for (int i = 0; i < list->count(); ++i)
                texts << list->item(i)->text();
            return texts;
        };
        dialog.show();
        // Keys go to the active window's focus widget, so the window is activated and waited for
        // before the list takes the focus.
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        list->setFocus(Qt::TabFocusReason);
        list->setCurrentRow(0);
        // The first row cannot go up; the order must stay and the key must not wrap the line round
        // to the end.
        QTest::keyClick(list, Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(rows(), QStringList({"one", "two", "three"}));
        QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(rows(), QStringList({"two", "one", "three"}));
        QCOMPARE(list->currentRow(), 1);
        QVERIFY(list->currentItem()->isSelected());
        // "one" stands in row 1. The first key takes it to row 2, the last, and the second finds
        // no room and changes nothing.
        QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
        QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(rows(), QStringList({"two", "three", "one"}));
        QCOMPARE(list->currentRow(), 2);
        // The plain arrows still only choose, and a moved line is not opened for editing.
        QTest::keyClick(list, Qt::Key_Up);
        // From row 2 the plain arrow goes to row 1, where "three" stands. The next Alt+Up
        // therefore moves "three" to the top.
        QCOMPARE(list->currentRow(), 1);
        QTest::keyClick(list, Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(rows(), QStringList({"three", "two", "one"}));
        QVERIFY(list->hasFocus());
        // An editor may exist and be hidden, or not exist at all; both mean that moving a line has
        // not opened it for editing.
        QVERIFY(!list->findChild<QLineEdit *>() || !list->findChild<QLineEdit *>()->isVisible());
        // In a line open for editing the keys are the editor's: the line stays where it is.
        QTest::keyClick(list, Qt::Key_F2);
        auto *editor = list->findChild<QLineEdit *>();
        QVERIFY(editor && editor->isVisible());
        QTest::keyClick(editor, Qt::Key_Down, Qt::AltModifier);
        QTest::keyClick(editor, Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(rows(), QStringList({"three", "two", "one"}));
        // Esc ends the edit with the text unchanged, so the order alone is what OK stores.
        QTest::keyClick(editor, Qt::Key_Escape);
        dialog.findChild<QPushButton *>("AutoButton0")->click();
        QCOMPARE(chosen.count(), 1);
        GameSlot stored = g;
        applyAutoexecEdit(stored, chosen.at(0).at(0).value<AutoexecEdit>());
        QCOMPARE(stored.Autoexec[0], QStringLiteral("three"));
        QCOMPARE(stored.Autoexec[1], QStringLiteral("two"));
        QCOMPARE(stored.Autoexec[2], QStringLiteral("one"));
    }

    // An edit of a line ends every way a user ends it: Return, the keypad's Enter, Tab and
    // Shift+Tab, a click on another line or another page keep what was typed, and OK stores it;
    // Esc gives the old line back and leaves the window open; Cancel and closing store nothing.
    void lineEditEndsAsTheUserEndsIt_data()
    {
        // "kept" says whether the typed text reaches the record, and "open" whether the ending
        // leaves the window standing. A window that is still open is closed by OK in the test
        // itself.
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("open"); // the window is still open after the ending
        QTest::newRow("Return") << QStringLiteral("Return") << true << true;
        QTest::newRow("keypad Enter") << QStringLiteral("Enter") << true << true;
        QTest::newRow("Tab") << QStringLiteral("Tab") << true << true;
        QTest::newRow("Shift+Tab") << QStringLiteral("Backtab") << true << true;
        QTest::newRow("Esc") << QStringLiteral("Escape") << false << true;
        QTest::newRow("a click on another line") << QStringLiteral("row") << true << true;
        QTest::newRow("a click on another page") << QStringLiteral("page") << true << true;
        QTest::newRow("a click on OK") << QStringLiteral("ok") << true << false;
        QTest::newRow("a click on Cancel") << QStringLiteral("cancel") << false << false;
        QTest::newRow("the window closed") << QStringLiteral("close") << false << false;
    }
    void lineEditEndsAsTheUserEndsIt()
    {
        QFETCH(QString, ending);
        QFETCH(bool, kept);
        QFETCH(bool, open);
        game().Autoexec[0] = QStringLiteral("one");
        game().Autoexec[1] = QStringLiteral("two");
        game().RunAutoexec = true;
        AutoexecEditorDialog *dialog = AutoexecEditorDialog::openFor(nullptr, kSlot, dosbox074());
        QPointer<AutoexecEditorDialog> guard(dialog);
        dialog->show();
        QApplication::setActiveWindow(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        auto *list = dialog->findChild<QListWidget *>("AutoeListbox");
        list->setFocus(Qt::TabFocusReason);
        list->setCurrentRow(0);
        QTest::keyClick(list, Qt::Key_F2);
        // Qt puts the editor of an item view into the view's viewport, so it is looked up there.
        auto *editor = list->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor && editor->isVisible());
        QTRY_VERIFY(editor->hasFocus());
        // Selects the old text first, so what is typed replaces "one" and is not added to it.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("typed"));
        using mvtest::clickOn;
        // The helper carries out the endings it knows and returns true for them. Those left are
        // clicks elsewhere in the dialog, and closing the window as the last case.
        if (mvtest::endRowEdit(editor, list, ending)) {
            // Ended in the list itself.
        } else if (ending == QLatin1String("page")) {
            // The first click ends the edit by leaving the page; the second comes back to the
            // lines, where the row's text can be compared.
            clickOn(dialog->findChild<QToolButton *>("AeTbPathButton"));
            clickOn(dialog->findChild<QToolButton *>("AeTbAutoButton"));
        } else if (ending == QLatin1String("ok"))
            clickOn(dialog->findChild<QPushButton *>("AutoButton0"));
        else if (ending == QLatin1String("cancel"))
            clickOn(dialog->findChild<QPushButton *>("AutoButton1"));
        else
            dialog->close();
        QCoreApplication::processEvents();
        // The pointer is tested first, because a closed dialog may already be deleted and must not
        // be asked whether it is visible.
        QCOMPARE(!guard.isNull() && guard->isVisible(), open);
        if (open) {
            QCOMPARE(list->item(0)->text(), kept ? QStringLiteral("typed") : QStringLiteral("one"));
            QCOMPARE(list->item(1)->text(), QStringLiteral("two"));
            // The window is still open, so OK is pressed here. Without it the record would not
            // show what the edit left in the row.
            clickOn(dialog->findChild<QPushButton *>("AutoButton0"));
        }
        // Both branches meet here with the dialog gone; the record is what counts from now on.
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(App.Games[kSlot].Autoexec[0].toString(),
                 kept ? QStringLiteral("typed") : QStringLiteral("one"));
        QCOMPARE(App.Games[kSlot].Autoexec[1].toString(), QStringLiteral("two"));
    }

    // Tab in the last line's editor and Shift+Tab in the first's end the edit with what was typed
    // and move the focus on from the list; between them the edit goes on in the next line. The
    // same line opened again each time, and a user without a mouse never got out of the list.
    void tabLeavesTheLinesAtTheirEnds_data()
    {
        // Rows count from 0, so the three lines give one first, one middle and one last row. The
        // middle row is tried in both directions, where the edit has to go on in the neighbour.
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("back");
        QTest::addColumn<int>("editedNext"); // the line edited after the key, -1: none
        QTest::newRow("Tab in the last line") << 2 << false << -1;
        QTest::newRow("Shift+Tab in the first line") << 0 << true << -1;
        QTest::newRow("Tab in a middle line") << 1 << false << 2;
        QTest::newRow("Shift+Tab in a middle line") << 1 << true << 0;
    }
    // Checks three things after the key: that the typed text stayed in its own row, where the
    // focus went, and that the window is still open and stores the lines.
    void tabLeavesTheLinesAtTheirEnds()
    {
        QFETCH(int, row);
        QFETCH(bool, back);
        QFETCH(int, editedNext);
        const QStringList lines {"one", "two", "three"};
        for (int i = 0; i < 3; ++i)
            game().Autoexec[std::size_t(i)] = lines.at(i);
        game().RunAutoexec = true;
        AutoexecEditorDialog *dialog = AutoexecEditorDialog::openFor(nullptr, kSlot, dosbox074());
        QPointer<AutoexecEditorDialog> guard(dialog);
        dialog->show();
        QApplication::setActiveWindow(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        auto *list = dialog->findChild<QListWidget *>("AutoeListbox");
        list->setFocus(Qt::TabFocusReason);
        list->setCurrentRow(row);
        QTest::keyClick(list, Qt::Key_F2);
        auto *editor = list->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor && editor->isVisible());
        QTRY_VERIFY(editor->hasFocus());
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("typed"));
        // Shift+Tab arrives in Qt as a key of its own, Key_Backtab, with the Shift modifier.
        if (back)
            QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(editor, Qt::Key_Tab);
        QCoreApplication::processEvents();
        // Just the edited row changes; the neighbour that is opened next must still show its old
        // text.
        QStringList expected = lines;
        expected[row] = QStringLiteral("typed");
        for (int i = 0; i < 3; ++i)
            QCOMPARE(list->item(i)->text(), expected.at(i));
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        if (editedNext < 0) {
            // Outside the list is not enough: the focus must be on a visible widget of this
            // dialog, so that a keyboard user can go on.
            QVERIFY2(focus != list && !list->isAncestorOf(focus), focus->metaObject()->className());
            QVERIFY(focus->isVisible() && dialog->isAncestorOf(focus));
        } else {
            // Checked before the cast below, which expects the focus to be in an editor inside the
            // list. For row 1 and Tab that is the editor of row 2, showing "three".
            QVERIFY2(list->isAncestorOf(focus), focus->metaObject()->className());
            QCOMPARE(list->currentRow(), editedNext);
            QCOMPARE(qobject_cast<QLineEdit *>(focus)->text(), expected.at(editedNext));
        }
        QVERIFY(!guard.isNull() && guard->isVisible());
        QTest::mouseClick(dialog->findChild<QPushButton *>("AutoButton0"), Qt::LeftButton);
        QTRY_VERIFY(guard.isNull());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(App.Games[kSlot].Autoexec[std::size_t(i)].toString(), expected.at(i));
    }

    // A line added with + and left before anything was typed in it, or one whose text was all
    // taken out, goes as its edit ends, however it ends: it is no line, and it stood as an empty
    // row that counted against the 31. A click that ends the edit does what it was aimed at: "-"
    // takes the line it was pressed for, not the one after. A line of blanks stays a line.
    void lineLeftEmptyGoes_data() { mvtest::rowsLeftEmptyTable(); }
    // The rows come from a table shared with other tests of editable lists. This function reads
    // the column of expected lines itself and leaves the way the edit ends to the helper.
    void lineLeftEmptyGoes()
    {
        QFETCH(QStringList, stored);
        game().Autoexec[0] = QStringLiteral("one");
        game().Autoexec[1] = QStringLiteral("two");
        game().Autoexec[2] = QStringLiteral("three");
        game().RunAutoexec = true;
        AutoexecEditorDialog *dialog = AutoexecEditorDialog::openFor(nullptr, kSlot, dosbox074());
        const QPointer<AutoexecEditorDialog> guard(dialog);
        dialog->show();
        QApplication::setActiveWindow(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // The buttons are handed over in a fixed order: add, remove, OK, Cancel. Swapping two of
        // them would make the helper press the wrong one.
        mvtest::leaveARowEmpty(dialog, dialog->findChild<QListWidget *>("AutoeListbox"),
                               {dialog->findChild<QPushButton *>("AddLineBtn0"),
                                dialog->findChild<QPushButton *>("AddLineBtn1"),
                                dialog->findChild<QPushButton *>("AutoButton0"),
                                dialog->findChild<QPushButton *>("AutoButton1")});
        // A check that fails inside the helper ends just the helper. Without this test the
        // function would go on with a dialog in an unknown state.
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(guard.isNull());
        QStringList lines;
        for (const SlotText &line : App.Games[kSlot].Autoexec)
            lines << line.toString();
        // Places behind the last line are empty and are taken off; an empty place between two
        // lines stays in the list and makes the comparison fail.
        while (!lines.isEmpty() && lines.constLast().isEmpty())
            lines.removeLast();
        QCOMPARE(lines, stored);
    }

    // A line added and left takes none of the 31 rows a game holds: + stays for the last one.
    void lineLeftEmptyLeavesTheLastRow()
    {
        // 30 lines leave exactly one free row, so a single empty row left behind would already
        // block the add button.
        for (std::size_t i = 0; i < 30; ++i)
            game().Autoexec[i] = QStringLiteral("echo %1").arg(i);
        AutoexecEditorDialog *dialog = AutoexecEditorDialog::openFor(nullptr, kSlot, dosbox074());
        QPointer<AutoexecEditorDialog> guard(dialog);
        dialog->show();
        QApplication::setActiveWindow(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        auto *list = dialog->findChild<QListWidget *>("AutoeListbox");
        auto *add = dialog->findChild<QPushButton *>("AddLineBtn0");
        mvtest::clickThroughWindow(add);
        QTRY_VERIFY(mvtest::openRowEditor(list));
        // The row being edited counts as the 31st, so nothing more can be added while it is open.
        QVERIFY(!add->isEnabled());
        // The row was empty, so Esc does not bring back an old text but takes the row away, and
        // the count returns to 30.
        QTest::keyClick(mvtest::openRowEditor(list), Qt::Key_Escape);
        QCOMPARE(list->count(), 30);
        QVERIFY(add->isEnabled());
        mvtest::clickThroughWindow(add);
        QTRY_VERIFY(mvtest::openRowEditor(list));
        QTest::keyClicks(mvtest::openRowEditor(list), QStringLiteral("echo last"));
        QTest::keyClick(mvtest::openRowEditor(list), Qt::Key_Return);
        // Return ends the edit once the editor has taken the key: OK clicked before would end it
        // by taking the focus, and Return's own end would come after, to an editor gone.
        QTRY_VERIFY(!mvtest::openRowEditor(list));
        // The second attempt fills row 30, the last place, which proves that the abandoned row did
        // not use it up.
        QCOMPARE(list->item(30)->text(), QStringLiteral("echo last"));
        mvtest::clickThroughWindow(dialog->findChild<QPushButton *>("AutoButton0"));
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(App.Games[kSlot].Autoexec[30].toString(), QStringLiteral("echo last"));
    }

    // OK tells which lines runs will leave out, judged as a run judges them: in order, with the
    // variables the SET lines above give; the lines stay stored as typed.
    void okTellsTheLinesRunsLeaveOut_data()
    {
        // "leftOut" holds the lines the message must name. The remaining lines must not appear in
        // it, so each row tests both a refusal and its absence.
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("leftOut");
        const QString mountEtc = QStringLiteral("mount e /etc");
        const QString mountP = QStringLiteral("mount e %P%");
        QTest::newRow("a system folder") << QStringList {"dir", mountEtc} << QStringList {mountEtc};
        QTest::newRow("one behind a variable")
            << QStringList {"set P=/etc", mountP} << QStringList {mountP};
        // The variable is set with a small p and used as %P%: names are matched without regard to
        // case, and the folder put in is the game's own.
        QTest::newRow("a game folder behind a variable")
            << QStringList {"set p=/games/keen", mountP} << QStringList {};
        // The value counts from the line where it is set. When the mount line runs, P is still
        // empty, so the folder set below does not help it.
        QTest::newRow("a variable set later")
            << QStringList {mountP, "set P=/games/keen"} << QStringList {mountP};
        QTest::newRow("a variable unset")
            << QStringList {"set P=/games/keen", "set P=", mountP} << QStringList {mountP};
        // Setting a variable to a system folder mounts nothing, and ECHO may print what it likes;
        // neither line is left out.
        QTest::newRow("no drive command")
            << QStringList {"echo %PATH%", "set P=/etc"} << QStringList {};
        // A pasted non-breaking space looks like a blank; DOS reads it as other letters.
        const QString nbsp = QStringLiteral(u"cd\u00A0GAME");
        QTest::newRow("a non-breaking space") << QStringList {"dir", nbsp} << QStringList {nbsp};
        // A tag beyond U+FFFF shows nothing at all.
        const QString tag = QStringLiteral(u"del SAVE\U000E0031.DAT");
        QTest::newRow("a tag character") << QStringList {tag, "dir"} << QStringList {tag};
    }

    // Presses OK on a game with the given lines and compares the message with the lines expected
    // in it. The lines are stored in both cases, since OK tells about them and does not remove
    // them.
    void okTellsTheLinesRunsLeaveOut()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, leftOut);
        // The game's drive C, which its lines may mount again, is a folder that is there.
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        // The resolved path is used for both the game and its lines, so a temporary folder reached
        // through a link does not make them differ.
        const QString keen = QFileInfo(temp.path()).canonicalFilePath();
        // "/games/keen" in the table merely holds the place of this folder, whose name is not
        // known until now. Both lists are changed, or the expected line would no longer match.
        for (QStringList *list : {&lines, &leftOut})
            list->replaceInStrings(QStringLiteral("/games/keen"), keen);
        GameSlot &g = game();
        g.Drivepathes[1] = keen;
        g.PathToGameFldr = keen;
        g.DrivesMntType[1] = 1;
        for (qsizetype i = 0; i < lines.size(); ++i)
            g.Autoexec[std::size_t(i)] = lines.at(i);
        mvtest::RecordingSink sink;
        AutoexecEditorDialog dialog;
        QSignalSpy chosen(&dialog, &AutoexecEditorDialog::chosen);
        dialog.showFor(kSlot, dosbox074());
        dialog.findChild<QPushButton *>("AutoButton0")->click();
        QCOMPARE(chosen.count(), 1);
        if (leftOut.isEmpty()) {
            QVERIFY2(sink.messages.isEmpty(), qPrintable(sink.messages.join('\n')));
        } else {
            // Several refused lines are told in one message, so the user has one thing to close.
            QCOMPARE(sink.messages.size(), 1);
            for (const QString &line : leftOut)
                QVERIFY2(sink.messages.first().contains(line), qPrintable(sink.messages.first()));
            for (const QString &line : lines) {
                // A line that will run must not be named, or the user would take it for one that
                // is left out.
                if (!leftOut.contains(line))
                    QVERIFY2(!sink.messages.first().contains(line),
                             qPrintable(sink.messages.first()));
            }
        }
        GameSlot stored = g;
        applyAutoexecEdit(stored, chosen.at(0).at(0).value<AutoexecEdit>());
        for (qsizetype i = 0; i < lines.size(); ++i)
            QCOMPARE(stored.Autoexec[std::size_t(i)], lines.at(i));
    }

    // OK names every line a run of the game leaves out, by the same judge the run uses: also an
    // image the game's drive pages do not choose (another game's, a file beside the chosen floppy)
    // and a chosen image that holds none, which only a judge that knows the game's drives finds.
    void okJudgesAgainstTheGamesDrives()
    {
        // Builds four images that differ in one respect each, so a refusal can be traced to its
        // reason: chosen or not, in the chosen folder or elsewhere, a real disk image or plain
        // text.
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        const QString root = QFileInfo(temp.path()).canonicalFilePath();
        const QString keen = root + QStringLiteral("/keen");
        const QString disks = root + QStringLiteral("/disks");
        const QString other = root + QStringLiteral("/other");
        for (const QString &folder : {keen, disks, other})
            QVERIFY(QDir().mkpath(folder));
        QVERIFY(mvtest::makeFat12Floppy(disks + QStringLiteral("/DISK1.IMG"), {}));
        QVERIFY(mvtest::makeFat12Floppy(disks + QStringLiteral("/DISK2.IMG"), {}));
        QVERIFY(mvtest::makeFat12Floppy(other + QStringLiteral("/OTHER.IMG"), {}));
        QVERIFY(mvtest::writeFile(disks + QStringLiteral("/NOTES.IMG"), "not a disk at all"));
        // This file is chosen for the game below, so its content is the one thing against it.
        // NOTES.IMG has the same fault but is not chosen.
        QVERIFY(mvtest::writeFile(disks + QStringLiteral("/TICKED.IMG"), "not a disk either"));
        GameSlot &g = game();
        g.Drivepathes[1] = keen;
        g.PathToGameFldr = keen;
        g.DrivesMntType[1] = 1;
        // Drive A gets its images from the folder "disks": DISK1, DISK2 and TICKED are chosen,
        // while OTHER and NOTES are not.
        g.DrivesMntType[0] = 2;
        g.ImgMntType[0] = QStringLiteral("file");
        g.ImgMntPathname[0] = disks;
        g.ImgMntFloppy[0] = QStringLiteral("DISK1.IMG");
        g.ImgMntFloppy[1] = QStringLiteral("DISK2.IMG");
        g.ImgMntFloppy[2] = QStringLiteral("TICKED.IMG");
        // In order: a system folder, a good image from another folder, a file beside the chosen
        // ones, and a chosen file that is no image.
        const QStringList leftOut
            = {QStringLiteral("mount e /etc"),
               QStringLiteral("imgmount b \"%1/OTHER.IMG\" -t floppy").arg(other),
               QStringLiteral("imgmount b \"%1/NOTES.IMG\" -t floppy").arg(disks),
               QStringLiteral("imgmount b \"%1/TICKED.IMG\" -t floppy").arg(disks)};
        // DISK2 is the second chosen floppy and not the first, which shows that the judge knows
        // the whole set. The folder is the game's own drive C under another letter.
        const QStringList kept
            = {QStringLiteral("imgmount b \"%1/DISK2.IMG\" -t floppy").arg(disks),
               QStringLiteral("mount e \"%1\"").arg(keen)};
        const QStringList lines = leftOut + kept;
        for (qsizetype i = 0; i < lines.size(); ++i)
            g.Autoexec[std::size_t(i)] = lines.at(i);
        mvtest::RecordingSink sink;
        AutoexecEditorDialog dialog;
        dialog.showFor(kSlot, dosbox074());
        dialog.findChild<QPushButton *>("AutoButton0")->click();
        QCOMPARE(sink.messages.size(), 1);
        const QString told = sink.messages.first();
        for (const QString &line : leftOut)
            QVERIFY2(told.contains(line), qPrintable(told));
        for (const QString &line : kept)
            QVERIFY2(!told.contains(line), qPrintable(told));
        // The two reasons belong to different lines, so finding both shows that each line got a
        // reason of its own.
        QVERIFY2(told.contains(QLatin1String("not chosen for this game"))
                     && told.contains(QLatin1String("holds no disk image")),
                 qPrintable(told));
    }

    // A click on a disabled button does nothing in Qt, so the clicks after the 31st change nothing
    // and the count stops there.
    void addStopsAt31()
    {
        AutoexecEditorDialog dialog;
        dialog.showFor(kSlot, dosbox074());
        auto *list = dialog.findChild<QListWidget *>("AutoeListbox");
        auto *add = dialog.findChild<QPushButton *>("AddLineBtn0");
        for (int i = 0; i < 40; ++i)
            add->click();
        QCOMPARE(list->count(), 31);
        QVERIFY(!add->isEnabled());
    }

    // Storing no lines at all also switches their running off. The flag was set on purpose above,
    // so finding it unset is the editor's doing.
    void clearSwitchesLinesOff()
    {
        GameSlot &g = game();
        g.Autoexec[0] = QStringLiteral("dir");
        g.RunAutoexec = true;
        AutoexecEditorDialog *dialog = AutoexecEditorDialog::openFor(nullptr, kSlot, dosbox074());
        dialog->findChild<QPushButton *>("EditAutoBtn0")->click();
        dialog->findChild<QPushButton *>("AutoButton0")->click();
        QCOMPARE(App.Games[kSlot].Autoexec[0], QString());
        QVERIFY(!App.Games[kSlot].RunAutoexec);
    }

    // A text pasted into a line can make it longer than DOSBox reads of a line (4094 bytes in
    // 0.74-3), which the run leaves out rather than have DOSBox run it cut off: OK says so, as it
    // does for the other lines the run leaves out, and keeps the line as pasted.
    void pastedLineLongerThanDosboxReads_data()
    {
        // 4094 and 4095 stand on both sides of the limit; the long row checks that the message
        // stays short however long the line is.
        QTest::addColumn<int>("bytes");
        QTest::addColumn<bool>("told");
        QTest::newRow("4094 bytes") << 4094 << false;
        QTest::newRow("4095 bytes") << 4095 << true;
        QTest::newRow("a pasted page") << 32767 << true;
    }
    // Pastes one line of exactly the given length into row 0 and presses OK. The line must be
    // stored whole in each case; the message is what differs.
    void pastedLineLongerThanDosboxReads()
    {
        QFETCH(int, bytes);
        QFETCH(bool, told);
        game().Autoexec[0] = QStringLiteral("dir");
        game().RunAutoexec = true;
        mvtest::RecordingSink sink;
        AutoexecEditorDialog *dialog = AutoexecEditorDialog::openFor(nullptr, kSlot, dosbox074());
        QPointer<AutoexecEditorDialog> guard(dialog);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto *list = dialog->findChild<QListWidget *>("AutoeListbox");
        list->setCurrentRow(0);
        list->editItem(list->item(0));
        auto *editor = list->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        QApplication::setActiveWindow(dialog);
        editor->setFocus();
        QTRY_VERIFY(editor->hasFocus());
        // "echo " takes 5 of the bytes and the rest is filled with x, one byte each: for 4095 that
        // is 5 + 4090.
        const QString pasted = QStringLiteral("echo ") + QString(bytes - 5, u'x');
        // The line end comes along as it does when a whole line is copied. It must not open a
        // second row or count towards the length.
        QGuiApplication::clipboard()->setText(pasted + QStringLiteral("\r\n"));
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(list->item(0)->text(), pasted);
        dialog->findChild<QPushButton *>("AutoButton0")->click();
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(App.Games[kSlot].Autoexec[0].toString(), pasted);
        QCOMPARE(sink.messages.size(), told ? 1 : 0);
        if (told) {
            // The line is quoted in part: its beginning, an ellipsis and the limit have to be
            // there, and the size check keeps a line of 32767 characters from filling the message.
            const QString text = sink.messages.first();
            QVERIFY2(text.startsWith(AutoeLinesLeftOutText()), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("echo xxx")) && text.contains(u'\u2026')
                         && text.contains(QStringLiteral("4094")),
                     qPrintable(text));
            QVERIFY(text.size() < 600);
        }
    }

    // Lines pasted into one row become rows, as Return ends a row: joined, "echo a> A.TXT" and
    // "echo b> B.TXT" ran as one command that wrote "a echo b" into B.TXT, and "cd GAME" with
    // "KEEN.EXE" as a "cd" that went nowhere. What does not fit into the 31 rows is told.
    void pastedLinesBecomeRows_data()
    {
        // The game holds "dir" and "cls". The pasted text replaces "dir", so the rows expected end
        // in "cls", which has to stay behind the pasted lines.
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("told");
        QTest::newRow("two commands")
            << QStringLiteral("echo a> c:\\A.TXT\r\necho b> c:\\B.TXT")
            << QStringList {"echo a> c:\\A.TXT", "echo b> c:\\B.TXT", "cls"} << 0;
        // A line end at the end of the text ends that row and starts no new one.
        QTest::newRow("one line with its line end")
            << QStringLiteral("cd GAME\n") << QStringList {"cd GAME", "cls"} << 0;
        // Three kinds of line break occur here, the line feed, U+2028 and the carriage return.
        // Empty lines give no rows, and the tab becomes a blank.
        QTest::newRow("empty lines, a line separator and a tab")
            << QStringLiteral(u"\ncd GAME\n\n\u2028KEEN\t/x\r")
            << QStringList {"cd GAME", "KEEN /x", "cls"} << 0;
        QStringList many;
        for (int i = 0; i < 35; ++i)
            many << QStringLiteral("echo %1").arg(i);
        // "cls" keeps one of the 31 rows, so 30 of the 35 pasted lines find room.
        QTest::newRow("more lines than fit")
            << many.join(QLatin1Char('\n')) << (many.mid(0, 30) << QStringLiteral("cls")) << 1;
    }
    // The pasting goes through the clipboard and Ctrl+V, so the text reaches the editor the way a
    // user's does, line breaks included. The rows are compared twice, in the list and in the
    // record.
    void pastedLinesBecomeRows()
    {
        QFETCH(QString, pasted);
        QFETCH(QStringList, rows);
        QFETCH(int, told);
        game().Autoexec[0] = QStringLiteral("dir");
        game().Autoexec[1] = QStringLiteral("cls");
        game().RunAutoexec = true;
        mvtest::RecordingSink sink;
        AutoexecEditorDialog *dialog = AutoexecEditorDialog::openFor(nullptr, kSlot, dosbox074());
        QPointer<AutoexecEditorDialog> guard(dialog);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto *list = dialog->findChild<QListWidget *>("AutoeListbox");
        list->setCurrentRow(0);
        list->editItem(list->item(0));
        auto *editor = list->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        QApplication::setActiveWindow(dialog);
        editor->setFocus();
        QTRY_VERIFY(editor->hasFocus());
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->text();
        QCOMPARE(shown, rows);
        // Lines that do not fit are reported as a warning as soon as the edit ends, before OK.
        // Lines that a run leaves out come as a message at OK.
        QCOMPARE(sink.warnings.size(), told);
        if (told)
            QVERIFY2(sink.warnings.constFirst().contains(QStringLiteral("30 of the 35")),
                     qPrintable(sink.warnings.constFirst()));
        dialog->findChild<QPushButton *>("AutoButton0")->click();
        QTRY_VERIFY(guard.isNull());
        for (qsizetype i = 0; i < rows.size(); ++i)
            QCOMPARE(App.Games[kSlot].Autoexec[std::size_t(i)].toString(), rows.at(i));
    }

    // PATH is a single line, so a pasted break cannot become a row as in the command list. The
    // carriage return and line feed together turn into one blank.
    void pathPastedWithLineBreaks()
    {
        AutoexecEditorDialog *dialog = AutoexecEditorDialog::openFor(nullptr, kSlot, dosbox074());
        auto *field = dialog->findChild<QLineEdit *>("AutoEditField0");
        field->setFocus();
        field->insert(QStringLiteral("C:\\UTIL\r\n;C:\\BIN"));
        // insert() does not count as typing, so QLineEdit does not send textEdited for it. The
        // signal is sent by hand for the dialog to take the new text over.
        Q_EMIT field->textEdited(field->text());
        QCOMPARE(field->text(), QStringLiteral("C:\\UTIL ;C:\\BIN"));
        dialog->findChild<QPushButton *>("AutoButton0")->click();
        QCOMPARE(App.Games[kSlot].Pathline, QStringLiteral("C:\\UTIL ;C:\\BIN"));
    }

    // A pasted non-breaking space in the PATH text looks like a blank; DOS finds no program in
    // the folder it stands in. OK says so, as every run says, and keeps the text; an accent is
    // DOS's own letter.
    void pathWithAHiddenBlank_data()
    {
        // "told" is the code by which the warning names the character, since the character itself
        // looks like a blank or like nothing.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("told"); // the character's name, or empty
        QTest::newRow("plain folders") << "C:\\UTIL;C:\\BIN"
                                       << "";
        QTest::newRow("an accent") << QStringLiteral(u"C:\\CAF\u00C9") << "";
        QTest::newRow("a non-breaking space")
            << QStringLiteral(u"C:\\UTIL;\u00A0C:\\BIN") << "U+00A0";
        QTest::newRow("a soft hyphen") << QStringLiteral(u"C:\\UT\u00ADIL") << "U+00AD";
    }
    // The text is stored as it is, hidden character included; the warning is the sole effect. It
    // must name PATH, so that it is not taken for a command line.
    void pathWithAHiddenBlank()
    {
        QFETCH(QString, path);
        QFETCH(QString, told);
        mvtest::RecordingSink sink;
        AutoexecEditorDialog *dialog = AutoexecEditorDialog::openFor(nullptr, kSlot, dosbox074());
        QPointer<AutoexecEditorDialog> guard(dialog);
        auto *field = dialog->findChild<QLineEdit *>("AutoEditField0");
        field->setFocus();
        field->insert(path);
        Q_EMIT field->textEdited(field->text());
        dialog->findChild<QPushButton *>("AutoButton0")->click();
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(App.Games[kSlot].Pathline.toString(), path);
        QCOMPARE(sink.warnings.size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty())
            QVERIFY2(sink.warnings.at(0).contains(QStringLiteral("PATH"))
                         && sink.warnings.at(0).contains(told),
                     qPrintable(sink.warnings.at(0)));
        // Told at every OK, the text unchanged as well.
        dialog = AutoexecEditorDialog::openFor(nullptr, kSlot, dosbox074());
        // The guard has to follow the new dialog, because it turned null when the first one went.
        // This time the path comes from the record and is not touched.
        guard = dialog;
        dialog->findChild<QPushButton *>("AutoButton0")->click();
        QTRY_VERIFY(guard.isNull());
        // The sink has lived through both dialogs, so the second warning makes two.
        QCOMPARE(sink.warnings.size(), told.isEmpty() ? 0 : 2);
    }

    // "shown" is what stands in the field after typing, "stored" whether OK accepts it. The two
    // are separate: "c" is a good letter and shows as C, but the game already has that drive.
    void letterField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<EmulatorFacts>("facts");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("stored"); // false: OK refuses with a message
        QTest::addColumn<bool>("toolbox"); // the game mounts the Toolbox, on Y:
        // The build number 80 is not enough here, so the fuller version text is set as well.
        EmulatorFacts staging = mvtest::emulatorFacts(QStringLiteral("Staging"), 80);
        staging.version = QStringLiteral("80.1");
        QTest::newRow("A: keeps A") << "A:" << dosbox074() << "A" << true << false;
        QTest::newRow("lower case y") << "y" << dosbox074() << "Y" << true << false;
        QTest::newRow("a digit is refused") << "1" << dosbox074() << "" << false << false;
        QTest::newRow("the game's drive C") << "c" << dosbox074() << "C" << false << false;
        QTest::newRow("the Toolbox drive Y") << "y" << dosbox074() << "Y" << false << true;
        QTest::newRow("beside the Toolbox") << "x" << dosbox074() << "X" << true << true;
        // Staging 0.80 mounts its own drive on Y: ("Drive Y is mounted already").
        QTest::newRow("Staging's own Y:") << "y" << staging << "Y" << false << false;
        QTest::newRow("Staging takes X:") << "x" << staging << "X" << true << false;
        // Y: is refused for Staging and accepted here, so the reserved letter depends on the
        // emulator and not on the letter alone.
        QTest::newRow("DOSBox-X takes Y:") << "Y" << dbxApp() << "Y" << true << false;
    }

    // Starts from a stored Z, switches the popup to a letter of one's own and types it. An
    // accepted letter is stored and closes the dialog; a refused one leaves both the dialog and
    // the stored Z as they were.
    void letterField()
    {
        QFETCH(QString, typed);
        QFETCH(EmulatorFacts, facts);
        QFETCH(QString, shown);
        QFETCH(bool, stored);
        QFETCH(bool, toolbox);
        game().Drivepathes[1] = QStringLiteral("/games/alpha");
        game().DrivesLttrSysFiles = QStringLiteral("Z");
        game().MountToolboxDoit = toolbox;
        App.MountToolboxasdrive = QStringLiteral("Y:");
        mvtest::RecordingSink sink;
        AutoexecEditorDialog *dialog = AutoexecEditorDialog::openFor(nullptr, kSlot, facts);
        QPointer<AutoexecEditorDialog> guard(dialog);
        auto *popup = dialog->findChild<QComboBox *>("PathPopup");
        QCOMPARE(popup->currentIndex(), 0);
        popup->setCurrentIndex(1);
        // Setting the index from code does not send activated, which Qt reserves for a user's
        // choice. It is sent by hand so that the field for the letter appears.
        Q_EMIT popup->activated(1);
        auto *field = dialog->findChild<QLineEdit *>("AutoEditField1");
        QVERIFY(!field->isHidden());
        field->setFocus();
        // Typed key by key, so "A:" passes through the field's handling of each character: the A
        // is taken and the colon leaves no trace.
        QTest::keyClicks(field, typed);
        QCOMPARE(field->text(), shown);
        dialog->findChild<QPushButton *>("AutoButton0")->click();
        if (stored) {
            QTRY_VERIFY(guard.isNull());
            QCOMPARE(App.Games[kSlot].DrivesLttrSysFiles, shown);
            QVERIFY(sink.messages.isEmpty());
        } else {
            QVERIFY(!guard.isNull());
            QCOMPARE(sink.messages.size(), 1);
            // The digit leaves the field empty, so there is no letter to look for in the message.
            if (!shown.isEmpty()) {
                QVERIFY2(sink.messages.first().contains(shown + u':'),
                         qPrintable(sink.messages.first()));
                // Guards against a colon added to a drive text that already has one, which would
                // read "Y::".
                QVERIFY2(!sink.messages.first().contains(shown + QStringLiteral("::")),
                         qPrintable(sink.messages.first()));
            }
            QCOMPARE(App.Games[kSlot].DrivesLttrSysFiles, QStringLiteral("Z"));
            // The refused OK kept the dialog open, so the test has to delete it.
            delete dialog;
        }
    }

    // The system-files letter stored is the Toolbox's, which the game mounts: runs keep the files
    // on Z:, so OK judges the lines against Z: as the runs do. A line writing to the Toolbox drive
    // is no line left out; the one that is, is told with its own reason.
    void leftOutLinesJudgedAsRunsJudgeThem()
    {
        // Place 1 gives the game a drive C. The stored letter T and the Toolbox drive T: set below
        // collide on purpose.
        game().Drivepathes[1] = QStringLiteral("/games/alpha");
        game().DrivesLttrSysFiles = QStringLiteral("T");
        game().MountToolboxDoit = true;
        App.MountToolboxasdrive = QStringLiteral("T:");
        game().Autoexec[0] = QStringLiteral("echo ok > T:\\AE.TXT");
        game().Autoexec[1] = QStringLiteral("mount d /etc");
        mvtest::RecordingSink sink;
        AutoexecEditorDialog *dialog = AutoexecEditorDialog::openFor(nullptr, kSlot, dosbox074());
        QPointer<AutoexecEditorDialog> guard(dialog);
        dialog->findChild<QPushButton *>("AutoButton0")->click();
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(sink.messages.size(), 1);
        const QString told = sink.messages.first();
        // The message opens with the text about lines left out, so the collision of the two
        // letters is not what is told here.
        QVERIFY2(told.startsWith(AutoeLinesLeftOutText()), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("mount d /etc (it would give DOS the system folder "
                                              "\"/etc\")")),
                 qPrintable(told));
        // If the lines were judged with the system files on T:, the line writing there would be
        // named as well.
        QVERIFY2(!told.contains(QStringLiteral("AE.TXT")), qPrintable(told));
        QVERIFY(!told.contains(QStringLiteral("mount a location")));
        QCOMPARE(App.Games[kSlot].Autoexec[0], QStringLiteral("echo ok > T:\\AE.TXT"));
    }

    // Covers a remembered page that can be shown, two that the emulator does not offer and a
    // number beyond the four pages.
    void storedPageAndFallback_data()
    {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<EmulatorFacts>("facts");
        QTest::addColumn<int>("page");
        QTest::newRow("date page under DbxApp") << qint64(3) << dbxApp() << 3;
        QTest::newRow("date page under 0.74") << qint64(3) << dosbox074() << 0;
        QTest::newRow("version page under 0.65")
            << qint64(2) << mvtest::emulatorFacts("DOSBox", 65, "MB5") << 0;
        QTest::newRow("hand-edited 7") << qint64(7) << dbxApp() << 0;
    }

    // Separates showing from remembering: falling back to page 0 must not overwrite the stored
    // number, while a click on a page does.
    void storedPageAndFallback()
    {
        QFETCH(qint64, stored);
        QFETCH(EmulatorFacts, facts);
        QFETCH(int, page);
        App.LastPrefsTbVar[1] = stored;
        AutoexecEditorDialog dialog;
        dialog.showFor(kSlot, facts);
        QCOMPARE(dialog.currentPage(), page);
        // The stored page stays 3 or 7 even where page 0 is shown, so the date page comes back
        // once an emulator offers it again.
        QCOMPARE(App.LastPrefsTbVar[1], stored);
        // The order matches the page numbers, which lets the expected page pick the action that
        // has to be checked.
        const char *names[] = {"AeTbAuto", "AeTbPath", "AeTbDosv", "AeTbDate"};
        QVERIFY(dialog.findChild<QAction *>(names[page])->isChecked());
        // A click remembers the page.
        dialog.findChild<QAction *>("AeTbPath")->trigger();
        QCOMPARE(dialog.currentPage(), 1);
        // The page is remembered at the click, without waiting for OK.
        QCOMPARE(App.LastPrefsTbVar[1], qint64(1));
        // The button that clears the lines belongs to page 0 and has to disappear with it.
        QVERIFY(dialog.findChild<QPushButton *>("EditAutoBtn0")->isHidden());
    }

    // The two sliders stand for one text size. Moving the second must move the first, change the
    // list's font and store the size at once.
    void bothSliders()
    {
        App.ShTSize[1] = 16;
        AutoexecEditorDialog dialog;
        dialog.showFor(kSlot, dbxApp());
        auto *slider1 = dialog.findChild<QSlider *>("Slider1");
        auto *slider2 = dialog.findChild<QSlider *>("Slider2");
        slider2->setValue(3);
        QCOMPARE(App.ShTSize[1], qint64(24));
        QCOMPARE(slider1->value(), 3);
        QCOMPARE(dialog.findChild<QListWidget *>("AutoeListbox")->font().pointSize(), 24);
        // The stored size is changed behind the dialog's back. The buttons step from this value:
        // the larger one stays at 36 and the smaller one goes to 30, which is step 4.
        App.ShTSize[1] = 36;
        dialog.findChild<QToolButton *>("SizeCanvas1")->click();
        QCOMPARE(App.ShTSize[1], qint64(36));
        dialog.findChild<QToolButton *>("SizeCanvas0")->click();
        QCOMPARE(App.ShTSize[1], qint64(30));
        QCOMPARE(slider2->value(), 4);
    }

    // The popups open up in stages: none before a custom version is chosen, then major and minor,
    // and the last digit when the minor is no longer 0.
    void versionPopups()
    {
        game().DosVerCustom = false;
        AutoexecEditorDialog *dialog = AutoexecEditorDialog::openFor(nullptr, kSlot, dosbox074());
        QComboBox *popups[3];
        for (int i = 0; i < 3; ++i)
            popups[i] = dialog->findChild<QComboBox *>(QStringLiteral("VersionPopup%1").arg(i));
        QVERIFY(!popups[0]->isEnabled());
        dialog->findChild<QRadioButton *>("DosVerRadio1")->click();
        QVERIFY(popups[0]->isEnabled());
        QVERIFY(!popups[2]->isEnabled());
        // Chooses by text, not by row, and sends activated as a user's choice would, because
        // setting the index alone does not.
        const auto choose = [](QComboBox *popup, const QString &text) {
            popup->setCurrentIndex(popup->findText(text));
            Q_EMIT popup->activated(popup->currentIndex());
        };
        choose(popups[0], "6");
        choose(popups[1], "2");
        QVERIFY(popups[2]->isEnabled());
        choose(popups[2], "2");
        dialog->findChild<QPushButton *>("AutoButton0")->click();
        const GameSlot &g = App.Games[kSlot];
        QVERIFY(g.DosVerCustom);
        // The parts are joined without a point, so 6, 2 and 2 read "622".
        QCOMPARE(g.DosVerMajor.toString() + g.DosVerMinor.toString() + g.DosVerBug.toString(),
                 QStringLiteral("622"));
    }

    // A custom version or date is stored as the editor shows it, whether or not the user moved the
    // lists: a new game's empty version is 5.0.0, its date 0-0-0 the 1st of January 1980, a year
    // out of the lists the nearest one.
    void shownCustomValuesStored_data()
    {
        // Values can be custom before the dialog opens or become so in it; both ways must store
        // what is shown. The first two rows differ in nothing else.
        QTest::addColumn<bool>("chooseInEditor"); // else the game has them chosen already
        QTest::addColumn<qint64>("storedYear");
        QTest::addColumn<QString>("storedMajor");
        QTest::addColumn<QList<qint64>>("date"); // month, day, year stored
        QTest::addColumn<QString>("version");
        QTest::newRow("new game, chosen in the editor")
            << true << qint64(0) << QString() << QList<qint64>({1, 1, 1980}) << "500";
        QTest::newRow("new game, chosen before")
            << false << qint64(0) << QString() << QList<qint64>({1, 1, 1980}) << "500";
        // 2030 is shown as 2021 and major "12" as 8. The rest was empty, which gives 1 January and
        // the version digits 0 and 0.
        QTest::newRow("hand-edited values")
            << false << qint64(2030) << "12" << QList<qint64>({1, 1, 2021}) << "800";
    }
    void shownCustomValuesStored()
    {
        QFETCH(bool, chooseInEditor);
        QFETCH(qint64, storedYear);
        QFETCH(QString, storedMajor);
        QFETCH(QList<qint64>, date);
        QFETCH(QString, version);
        GameSlot &g = game();
        g.DbDateYear = storedYear;
        g.DosVerMajor = storedMajor;
        // 1 stands for the custom date. When the choice is to be made in the editor, both settings
        // start switched off.
        g.DbDateWhichToUse = chooseInEditor ? 0 : 1;
        g.DosVerCustom = !chooseInEditor;
        AutoexecEditorDialog *dialog = AutoexecEditorDialog::openFor(nullptr, kSlot, dbxApp());
        // Checked before anything is clicked: the year shown on opening is already the one that
        // must be stored later.
        QCOMPARE(dialog->findChild<QListWidget *>("ListboxDate0")->currentItem()->text(),
                 QString::number(date.at(2)));
        if (chooseInEditor) {
            dialog->findChild<QRadioButton *>("DosVerDateRadio1")->click();
            dialog->findChild<QRadioButton *>("DosVerRadio1")->click();
        }
        dialog->findChild<QPushButton *>("AutoButton0")->click();
        // Read after the click, from the list itself, because OK has written the edit there.
        const GameSlot &stored = App.Games[kSlot];
        QCOMPARE(stored.DbDateWhichToUse, qint64(1));
        QCOMPARE(QList<qint64>({stored.DbDateMonth, stored.DbDateDay, stored.DbDateYear}), date);
        QVERIFY(stored.DosVerCustom);
        QCOMPARE(stored.DosVerMajor.toString() + stored.DosVerMinor.toString()
                     + stored.DosVerBug.toString(),
                 version);
    }

    // Rows count from 0: row 2 is March, row 6 is day 7 and row 10 is 1980 + 10, that is 1990. The
    // note below the lists and the stored date must both follow.
    void dateChosenUnderDbxApp()
    {
        AutoexecEditorDialog *dialog = AutoexecEditorDialog::openFor(nullptr, kSlot, dbxApp());
        dialog->findChild<QRadioButton *>("DosVerDateRadio1")->click();
        // The button for the date test becomes usable once the custom date is chosen.
        QVERIFY(dialog->findChild<QPushButton *>("EditAutoBtn1")->isEnabled());
        dialog->findChild<QListWidget *>("ListboxDate1")->setCurrentRow(2);
        dialog->findChild<QListWidget *>("ListboxDate2")->setCurrentRow(6);
        dialog->findChild<QListWidget *>("ListboxDate0")->setCurrentRow(10);
        QVERIFY(dialog->findChild<QLabel *>("AutoeSubtext3")
                    ->text()
                    .endsWith(QStringLiteral("(MM-DD-YYYY, 3-7-1990)")));
        dialog->findChild<QPushButton *>("AutoButton0")->click();
        const GameSlot &g = App.Games[kSlot];
        QCOMPARE(g.DbDateWhichToUse, qint64(1));
        QCOMPARE(QList<qint64>({g.DbDateMonth, g.DbDateDay, g.DbDateYear}),
                 QList<qint64>({3, 7, 1990}));
    }

    // The day list offers only the days of the chosen month in the chosen year, also after the
    // month or the year changes; OK stores a day that exists.
    void dayListHoldsOnlyDaysThatExist()
    {
        // Walks through January and February 1996, February 1995, April and November, counting the
        // days offered after each change: 31, 29, 28, 30 and 30.
        AutoexecEditorDialog *dialog = AutoexecEditorDialog::openFor(nullptr, kSlot, dbxApp());
        dialog->findChild<QRadioButton *>("DosVerDateRadio1")->click();
        auto *years = dialog->findChild<QListWidget *>("ListboxDate0");
        auto *months = dialog->findChild<QListWidget *>("ListboxDate1");
        auto *days = dialog->findChild<QListWidget *>("ListboxDate2");
        // The list keeps a row for each day and hides those the month lacks, so the rows not
        // hidden are counted; count() alone would not change.
        const auto offered = [days] {
            int count = 0;
            for (int row = 0; row < days->count(); ++row)
                count += days->isRowHidden(row) ? 0 : 1;
            return count;
        };
        // Turns a year into its row: 1996 - 1980 is row 16.
        years->setCurrentRow(1996 - kFirstYear);
        months->setCurrentRow(0);
        QCOMPARE(offered(), 31);
        // Day 31 is chosen so that February has something to cut; the selection has to move to 29
        // and not stay on a hidden row.
        days->setCurrentRow(30);
        months->setCurrentRow(1);
        QCOMPARE(offered(), 29);
        QCOMPARE(days->currentItem()->text(), QStringLiteral("29"));
        years->setCurrentRow(1995 - kFirstYear);
        QCOMPARE(offered(), 28);
        QCOMPARE(days->currentItem()->text(), QStringLiteral("28"));
        months->setCurrentRow(3);
        QCOMPARE(offered(), 30);
        months->setCurrentRow(10);
        QCOMPARE(offered(), 30);
        // The End key has to stop at the last day shown. Row 30 is hidden in November, and landing
        // there would store the 31st.
        QTest::keyClick(days, Qt::Key_End);
        QCOMPARE(days->currentItem()->text(), QStringLiteral("30"));
        dialog->findChild<QPushButton *>("AutoButton0")->click();
        const GameSlot &g = App.Games[kSlot];
        QCOMPARE(QList<qint64>({g.DbDateMonth, g.DbDateDay, g.DbDateYear}),
                 QList<qint64>({11, 30, 1995}));
    }

    void dateTestRunsTheFakeEmulator()
    {
        App.CurrentDOSbName = core::EmulatorVariant::DbxApp;
        App.PathToDbx = QStringLiteral(MV_FAKE_EMULATOR);
        App.PathToDosbox = QStringLiteral(MV_FAKE_EMULATOR);
        // The date has to be the custom one before the dialog opens, because the test button is
        // usable just for that choice.
        game().DbDateWhichToUse = 1;
        game().DbDateYear = 1990;
        game().DbDateMonth = 3;
        game().DbDateDay = 7;
        const QString record = mvtest::homePath() + QStringLiteral("/date-test.txt");
        // The child process inherits the environment, so the variable must be set before the
        // button is pressed.
        qputenv("MV_FAKE_RECORD", record.toLocal8Bit());
        AutoexecEditorDialog dialog;
        dialog.showFor(kSlot, dbxApp());
        dialog.findChild<QPushButton *>("EditAutoBtn1")->click();
        // Gives an empty text while the file is not there yet, so it can be asked again and again
        // until the process has written it.
        const auto recorded = [&record] {
            QFile file(record);
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        // "exit" is the last command, so once it is in the file the ones before it are too. The
        // process runs on its own, hence the long wait of ten seconds.
        QTRY_VERIFY_WITH_TIMEOUT(recorded().contains(QLatin1String("exit")), 10000);
        // Taken away as soon as the record is complete, so that later tests that start the program
        // do not write to this file.
        qunsetenv("MV_FAKE_RECORD");
        const QString text = recorded();
        QVERIFY2(text.contains(QStringLiteral("date 3/7/1990")), qPrintable(text));
        // Each command is passed with a "-c" of its own, so eight of them match the eight commands
        // that dateTestCommands counts.
        QCOMPARE(text.count(QStringLiteral("\"-c\"")), 8);
    }
};

// The class is declared in a .cpp file, so the code moc generates for its slots and meta-object
// has to be included below, after the class is complete.
MV_TEST_MAIN(TestAutoexec)
#include "tst_autoexec.moc"
