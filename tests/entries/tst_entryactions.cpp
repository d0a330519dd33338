// Adding and removing games in the main window's left column offscreen, as the main window wires
// them: "+" with a stand-in wizard, "-" and Backspace with the removal sheet, the row selected
// afterwards, and the games list saved and read back.

#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "common/RecordingSink.h"
#include "common/SandboxSetups.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppSupportFolders.h"
#include "core/GameSlot.h"
#include "data/ArraySizing.h"
#include "data/GamesListCommit.h"
#include "data/GamesListOnDisk.h"
#include "data/GamesListReader.h"
#include "data/GamesListWriter.h"
#include "emulator/CommandLine.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorSettingsHome.h"
#include "emulator/RunCommands.h"
#include "emulator/RunOutputs.h"
#include "emulator/RunSandbox.h"
#include "entries/EntryActions.h"
#include "entries/ProfileNames.h"
#include "entries/RemoveRequestSheet.h"
#include "gamefiles/GameInfoTexts.h"
#include "mainwindow/GamesFilter.h"
#include "mainwindow/GamesListRules.h"
#include "mainwindow/GamesListWidget.h"
#include "mainwindow/PageHostWidget.h"
#include "mainwindow/WindowPartsActions.h"
#include "platform/PathForms.h"
#include "platform/Sandbox.h"
#include "startup/ShutdownSequence.h"
#include "startup/StartupSequence.h"
#include "windows/GamesListCopyActions.h"

using namespace mainwindow;

class EntryActionsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QSplitter> m_window;
    // Filled by showWindow(), so games() is of use only after it and until m_window is reset.
    MainWindowParts m_parts;
    // What the stand-in wizard answers and the title it types; the slots it was run on.
    bool m_wizardOk = true;
    QString m_typedTitle = QStringLiteral("Zork");
    // In the order of the runs, so a slot offered twice is listed twice, and an empty list proves
    // that the wizard was not run.
    QList<qint64> m_wizardSlots;

    GamesListWidget *games() const { return m_parts.games; }
    QTableView *view() const
    {
        // Found by object name below m_window, so a renamed table makes this null and the tests
        // that use it crash instead of failing a check.
        return m_window->findChild<QTableView *>(QStringLiteral("GametitleLb"));
    }
    // Lists the slots in row order after filtering, so comparing with a list checks the order as
    // well as the games shown.
    QList<qint64> shownSlots() const
    {
        QList<qint64> listed;
        for (int row = 0; row < games()->filter()->rowCount(); ++row)
            listed.append(games()->filter()->slotOfRow(row));
        return listed;
    }
    // A row of the filtered list, not a slot: with slots 14, 15 and 16 shown, row 1 is slot 15. It
    // is -1 when nothing is current.
    int currentRow() const { return view()->currentIndex().row(); }
    // Null when no sheet exists. A sheet that is merely hidden is still found, so waiting for
    // !sheet() waits until it is really gone from the window.
    entries::RemoveRequestSheet *sheet() const
    {
        return m_window->findChild<entries::RemoveRequestSheet *>(
            QStringLiteral("RemoveRequestWindow"));
    }
    // A failed check in here leaves only this helper, and the calling test goes on to its next
    // line. That is why callers check the result of the click themselves, for example with
    // QVERIFY(sheet()).
    void click(const char *name)
    {
        auto *button = m_window->findChild<QAbstractButton *>(QLatin1String(name));
        QVERIFY2(button, name);
        // A disabled button ignores the click, which would otherwise show up only later as a sheet
        // or a game that did not appear.
        QVERIFY2(button->isEnabled(), name);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Makes count games in the slots from 14 on. userGames(3) sets NumberOfGames to 16 and fills
    // slots 14, 15 and 16 with the titles "Game 0" to "Game 2" and the short names "Game0" to
    // "Game2". The short name, without the space, is the one the tests build profile folder paths
    // from.
    void userGames(int count)
    {
        App.NumberOfGames = 13 + count;
        // Sized from the number just set, and before slotAt() writes to the slots below.
        data::sizeGameSlots();
        for (int i = 0; i < count; ++i) {
            GameSlot &game = slotAt(14 + i);
            game.GameTitle = QStringLiteral("Game %1").arg(i);
            game.ProfilShortname = QStringLiteral("Game%1").arg(i);
        }
    }
    // Builds the window from the state as it stands, so games and filter settings that a test
    // wants shown from the start are set before the call.
    void showWindow()
    {
        m_window = std::make_unique<QSplitter>();
        // Takes the place of the left pane, so that the pages become the second one.
        m_window->addWidget(new QWidget);
        auto *pages = new PageHostWidget;
        m_window->addWidget(pages);
        m_parts = installMainWindowParts(m_window.get(), pages);
        QWidget *window = m_window.get();
        GamesListWidget *list = m_parts.games;
        // The two functions keep plain pointers to the window and the list. They are held by the
        // list itself, so they are not called once the window is destroyed.
        list->setEntryActions(
            [window, list] { entries::addGameWithWizard(window, list); },
            [window, list](qint64 slot) { entries::removeGameWithQuestion(window, list, slot); });
        m_window->resize(900, 500);
        m_window->show();
        // Mouse and key events need a window that is on the screen. If it does not appear, the
        // function ends here and no list is chosen.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        games()->showList(UsersGamesList);
    }

private slots:
    // Runs before each test function and before each row of a test with data, so no row sees the
    // games or the wizard answers of another.
    void init()
    {
        resetAppForTesting();
        QVERIFY(core::prepareDataFolders());
        m_wizardOk = true;
        m_typedTitle = QStringLiteral("Zork");
        m_wizardSlots.clear();
        // Answers before it returns, so a test can check the outcome on the line after click()
        // without waiting.
        entries::setNewGameWizard(
            [this](QWidget *, qint64 slot, std::function<void(bool)> finished) {
                m_wizardSlots << slot;
                // The stand-in fills the slot as the wizard would before its OK or Cancel.
                slotAt(slot).GameTitle = m_typedTitle;
                // Title and folder are written whatever the answer will be, so a cancelled run
                // leaves a filled slot that the code under test has to clear.
                slotAt(slot).Gamefolder = QStringLiteral("ZORK");
                finished(m_wizardOk);
                finished(!m_wizardOk); // a second answer counts for nothing
            });
    }
    void cleanup()
    {
        // The window goes first, while the state it was built on is still there; the next init()
        // resets that state.
        m_window.reset();
        // The installed function holds a pointer to this test object, so it is replaced by an
        // empty one.
        entries::setNewGameWizard({});
        // Takes back what removedWhileItsRunGoesOn() installs with installProgramHooks(), so that
        // later tests run without it.
        startup::resetStartupHooks();
    }

    // Cancels the wizard once and then accepts it, from the same start: three games in slots 14 to
    // 16 with the second one selected. The cancelled run must leave no trace, neither in the count
    // and the slot nor in the selection and the saved flag.
    void addingWithTheWizard()
    {
        userGames(3);
        showWindow();
        // Set by hand, so that the checks below can tell an action that marks the list as changed
        // from one that does not.
        App.GamesHasBeenSaved = true;
        view()->setCurrentIndex(games()->filter()->index(1, 1));

        m_wizardOk = false;
        click("AddGmsBtn");
        // The wizard is given the slot after the last game, 16 + 1 = 17, and works on it before
        // the game is counted.
        QCOMPARE(m_wizardSlots, QList<qint64> {17});
        QCOMPARE(App.NumberOfGames, 16);
        QCOMPARE(shownSlots(), (QList<qint64> {14, 15, 16}));
        QCOMPARE(currentRow(), 1);
        QCOMPARE(App.CurrentSelGame, 15);
        QVERIFY(slotAt(17).GameTitle.isEmpty());
        QVERIFY(App.GamesHasBeenSaved);

        m_wizardOk = true;
        click("AddGmsBtn");
        // The cancelled slot is offered again, so cancelling uses up no number.
        QCOMPARE(m_wizardSlots, (QList<qint64> {17, 17}));
        QCOMPARE(App.NumberOfGames, 17);
        QCOMPARE(shownSlots(), (QList<qint64> {14, 15, 16, 17}));
        // Four rows now, and the selection moves from row 1 to the new game in the last one.
        QCOMPARE(currentRow(), 3);
        QCOMPARE(App.CurrentSelGame, 17);
        QCOMPARE(slotAt(17).ProfilShortname, QStringLiteral("ZORK"));
        QVERIFY(!slotAt(17).GameHasBeenDeleted);
        QVERIFY(!App.GamesHasBeenSaved);
    }

    void addingFromAnotherListOrFiltered()
    {
        userGames(3);
        for (qint64 s = 14; s <= 16; ++s)
            slotAt(s).GameGenre = 3;
        slotAt(14).isfavorite = true;
        App.ListFavsOnly = true;
        showWindow();
        games()->showGenre(3);
        QCOMPARE(shownSlots(), QList<qint64> {14});
        click("AddGmsBtn");
        QVERIFY(shownSlots().contains(17));
        // Checked through the slot, because the row depends on which list is shown afterwards.
        QCOMPARE(games()->filter()->slotOfRow(currentRow()), 17);
        QCOMPARE(App.CurrentSelGame, 17);
        // The favourites filter is switched off in the state itself, not just passed over for this
        // one row.
        QVERIFY(!App.ListFavsOnly);
    }

    // With a count of 0 the next number would be 1, but games of the user start at slot 14. The
    // new game must land there and leave slot 1 untouched.
    void firstGameWithoutAList()
    {
        App.NumberOfGames = 0;
        data::sizeGameSlots();
        showWindow();
        click("AddGmsBtn");
        QCOMPARE(m_wizardSlots, QList<qint64> {14});
        QCOMPARE(shownSlots(), QList<qint64> {14});
        QCOMPARE(currentRow(), 0);
        QVERIFY(slotAt(1).GameTitle.isEmpty());
    }

    void removalSheetWording_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("windowTitle");
        // The minimum width goes by the length of the title: up to eight characters give 360, nine
        // or more give 450. The two rows around the limit pin it down, and the markup row, with
        // eleven characters, falls on the wide side.
        QTest::addColumn<int>("width");
        QTest::newRow("eight characters") << "Doom 2 X"
                                          << "Please confirm to remove 'Doom 2 X'"
                                          << "Do you want to remove the entry 'Doom 2 X'?"
                                          << "Remove Doom 2 X" << 360;
        QTest::newRow("nine characters") << "Doom 2 XY"
                                         << "Please confirm to remove 'Doom 2 XY'"
                                         << "Do you want to remove the entry 'Doom 2 XY'?"
                                         << "Remove Doom 2 XY" << 450;
        QTest::newRow("empty") << ""
                               << "Please confirm to remove ''"
                               << "Do you want to remove the entry ''?"
                               << "Remove " << 360;
        // A title is the user's text, so its tags must appear as characters and not turn the name
        // bold.
        QTest::newRow("markup shown as typed") << "<b>Zork</b>"
                                               << "Please confirm to remove '<b>Zork</b>'"
                                               << "Do you want to remove the entry '<b>Zork</b>'?"
                                               << "Remove <b>Zork</b>" << 450;
    }
    // Builds the sheet alone, without the main window. It is given only the slot number, so the
    // title has to be in slot 14 before the sheet is made.
    void removalSheetWording()
    {
        QFETCH(QString, title);
        QFETCH(QString, heading);
        QFETCH(QString, question);
        QFETCH(QString, windowTitle);
        QFETCH(int, width);
        userGames(1);
        slotAt(14).GameTitle = title;
        entries::RemoveRequestSheet sheet(14);
        QCOMPARE(sheet.findChild<QLabel *>(QStringLiteral("StaticTitleText"))->text(), heading);
        QCOMPARE(sheet.findChild<QLabel *>(QStringLiteral("StaticText1"))->text(), question);
        // text() returns the same string whether or not the label renders markup, so the format
        // needs a check of its own.
        QCOMPARE(sheet.findChild<QLabel *>(QStringLiteral("StaticText1"))->textFormat(),
                 Qt::PlainText);
        QCOMPARE(sheet.windowTitle(), windowTitle);
        QCOMPARE(sheet.minimumWidth(), width);
        // The default button is the one Return presses, which the tests below rely on to confirm a
        // removal.
        QVERIFY(sheet.findChild<QPushButton *>(QStringLiteral("RemoveButton1"))->isDefault());
        // The answer says what it does.
        QCOMPARE(sheet.findChild<QPushButton *>(QStringLiteral("RemoveButton1"))->text(),
                 QStringLiteral("Remove"));
        QCOMPARE(sheet.findChild<QPushButton *>(QStringLiteral("RemoveButton0"))->text(),
                 QStringLiteral("Cancel"));
    }

    // Declines the removal in three ways and then confirms it, all on the same window, so a round
    // that changed something would also show in the next.
    void removalSheetAnswers()
    {
        userGames(3);
        showWindow();
        view()->setCurrentIndex(games()->filter()->index(1, 1));
        App.GamesHasBeenSaved = true;

        // Esc, Cancel and the close button change nothing.
        for (int way = 0; way < 3; ++way) {
            // Pairs the ways in with the ways out: the button and Esc, Backspace and Cancel, the
            // button and close().
            if (way == 1) {
                QTest::keyClick(view(), Qt::Key_Backspace);
            } else {
                click("RemoveGmsBtn");
            }
            QVERIFY(sheet());
            QVERIFY(sheet()->isVisible());
            // Row 1 was selected, which is slot 15, the game titled "Game 1".
            QCOMPARE(sheet()->slot(), 15);
            QVERIFY(sheet()
                        ->findChild<QLabel *>(QStringLiteral("StaticText1"))
                        ->text()
                        .contains(QLatin1String("Game 1")));
            if (way == 0)
                QTest::keyClick(sheet(), Qt::Key_Escape);
            else if (way == 1)
                QTest::mouseClick(
                    sheet()->findChild<QPushButton *>(QStringLiteral("RemoveButton0")),
                    Qt::LeftButton);
            else
                sheet()->close();
            // The sheet may be deleted only after the key or click has been handled, so this waits
            // for it. The next round needs it gone, or sheet() could find the old one.
            QTRY_VERIFY(!sheet());
            QCOMPARE(shownSlots(), (QList<qint64> {14, 15, 16}));
            QCOMPARE(currentRow(), 1);
            QVERIFY(!slotAt(15).GameHasBeenDeleted);
            QVERIFY(App.GamesHasBeenSaved);
        }

        // Return presses OK.
        click("RemoveGmsBtn");
        QVERIFY(sheet());
        QTest::keyClick(sheet(), Qt::Key_Return);
        QTRY_VERIFY(!sheet());
        QVERIFY(slotAt(15).GameHasBeenDeleted);
        // The removed slot is only marked: the game after it keeps number 16 and does not move
        // down to 15.
        QCOMPARE(shownSlots(), (QList<qint64> {14, 16}));
        QVERIFY(!App.GamesHasBeenSaved);
    }

    // Two entries of one game, the second pointed at the first one's profile folder for its
    // captures and key map: removing the first leaves that folder, its files and its name to
    // the second.
    void removingLeavesTheFolderAnotherGameKeepsCapturesIn()
    {
        // Slot 14 is the game to remove and owns the folder Game0; slot 15 is the one that points
        // into it.
        userGames(2);
        const QString shared = entries::profileFolderPath(QStringLiteral("Game0"));
        // Stored in the form that shortenHome() gives, while the files are written through the
        // full path. The removal has to see that both mean the same folder.
        slotAt(15).capturesfldr = platform::shortenHome(shared);
        slotAt(15).PathToMapper = slotAt(15).capturesfldr;
        // Already in sorted order, capitals before small letters, since it is compared with the
        // sorted folder listing below. Each file holds its own name as its content.
        const QStringList files {"Game0.conf", "game1_000.png", "mapper-0.74.map"};
        for (const QString &name : files)
            mvtest::putFile(shared + u'/' + name, name.toUtf8());
        showWindow();
        view()->setCurrentIndex(games()->filter()->index(0, 1));

        click("RemoveGmsBtn");
        QVERIFY(sheet());
        QTest::keyClick(sheet(), Qt::Key_Return);
        QTRY_VERIFY(!sheet());
        QVERIFY(slotAt(14).GameHasBeenDeleted);
        QStringList left = QDir(shared).entryList(QDir::Files);
        left.sort();
        QCOMPARE(left, files);
        QCOMPARE(mvtest::fileBytes(shared + QStringLiteral("/mapper-0.74.map")),
                 QByteArray("mapper-0.74.map"));
    }

    // A game removed keeps its profile folder until the list on the disk leaves it out. The
    // program killed before starts with the game, its configuration, key map and captures where
    // they were; killed after, without the game, its captures kept.
    void removalLosesNothingWhereverItsSaveIsCut()
    {
        userGames(2);
        const QString configurations = emulator::configurationsFolder();
        const QString folder = entries::profileFolderPath(QStringLiteral("Game0"));
        // Each file has its own content, so a file can be recognised after its folder was renamed:
        // further down the capture is looked up by "picture" and not by its path.
        const QMap<QString, QByteArray> own {{QStringLiteral("Game0.conf"), "settings"},
                                             {QStringLiteral("mapper-0.74.map"), "keys"},
                                             {QStringLiteral("game0_000.png"), "picture"}};
        for (auto file = own.cbegin(); file != own.cend(); ++file)
            mvtest::putFile(folder + u'/' + file.key(), file.value());
        // Puts the game into the list on the disk first. Without this the state before the second
        // save would hold no list that still names it.
        QVERIFY(data::saveGamesList().saved());
        showWindow();
        view()->setCurrentIndex(games()->filter()->index(0, 1));
        click("RemoveGmsBtn");
        QVERIFY(sheet());
        QTest::keyClick(sheet(), Qt::Key_Return);
        QTRY_VERIFY(!sheet());
        QVERIFY(slotAt(14).GameHasBeenDeleted);

        // Takes a picture of the configurations folder as relative paths with contents, hidden
        // files included. Folders without files are not recorded, so they are not put back either.
        const auto filesBelow = [&configurations] {
            QMap<QString, QByteArray> files;
            QDirIterator it(configurations, QDir::Files | QDir::Hidden,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                files.insert(QDir(configurations).relativeFilePath(path), mvtest::fileBytes(path));
            }
            return files;
        };
        const QString listPath
            = data::gamesListFolder() + u'/' + QString::fromUtf16(data::kGamesListFileName);
        // One moment at which the program could end: the list and the files as they are on the
        // disk then, and whether a start from them must bring the game back.
        struct Cut
        {
            const char *name;
            bool gameBack;
            QByteArray list;
            QMap<QString, QByteArray> files;
        };
        // The three states are collected in one run of the removal and played back afterwards. The
        // sheet has marked the game as deleted in memory, but the list file still holds it at the
        // first one.
        QList<Cut> cuts;
        cuts.append(
            {"killed before the list is written", true, mvtest::fileBytes(listPath), filesBelow()});
        // Writes the list without the game. The profile folder is dealt with by the step after it,
        // so this state lies between the two.
        QVERIFY(data::saveGamesList().saved());
        cuts.append(
            {"killed once the list is written", false, mvtest::fileBytes(listPath), filesBelow()});
        // An empty result means that nothing failed. After this the folder no longer exists under
        // the game's own name.
        QVERIFY(startup::saveChangedFiles(true).isEmpty());
        QVERIFY(!QFileInfo::exists(folder));
        cuts.append({"not killed", false, mvtest::fileBytes(listPath), filesBelow()});

        // The window shows the slots that the loop is about to reset, so it is destroyed before.
        m_window.reset();
        for (const Cut &cut : std::as_const(cuts)) {
            // Cleared completely, so that files of the state played before cannot pass for files
            // of this one.
            QDir(configurations).removeRecursively();
            for (auto file = cut.files.cbegin(); file != cut.files.cend(); ++file)
                mvtest::putFile(configurations + u'/' + file.key(), file.value());
            mvtest::putFile(listPath, cut.list);
            // Imitates a fresh start: memory is emptied, the slots are sized, and the list is read
            // from the file just put back.
            resetAppForTesting();
            QVERIFY(core::prepareDataFolders());
            QVERIFY(data::sizeGameSlots());
            QVERIFY(data::commitGamesList(data::readGamesListFile(listPath)).ok());
            bool back = false;
            // Searched by short name, because reading a list back can give a game another slot, as
            // savedAndReadBack() shows.
            for (qint64 s = 14; s <= App.NumberOfGames; ++s)
                back = back || slotAt(s).ProfilShortname == QStringLiteral("Game0");
            QVERIFY2(back == cut.gameBack, cut.name);
            if (back) {
                for (auto file = own.cbegin(); file != own.cend(); ++file)
                    QVERIFY2(mvtest::fileBytes(folder + u'/' + file.key()) == file.value(),
                             cut.name);
            } else {
                // Asks for the paths whose content is "picture". Exactly one means that the
                // capture was neither lost nor doubled; the folder before the file name is left
                // open, since it may or may not have been renamed yet.
                const QStringList kept = filesBelow().keys(QByteArray("picture"));
                QVERIFY2(kept.size() == 1 && kept.first().endsWith(QLatin1String("/game0_000.png")),
                         cut.name);
            }
        }
    }

    // A game removed while its run goes on, or left out by a games list restored from a copy and
    // its folder removed: what the run captures is put into the game's folder when it ends, and
    // the folder is cleaned up after that, the captures in it; a restore does not ask about the
    // folder meanwhile. Before, the folder was cleaned up at once, and the run's end made it again
    // under the game's name for its capture alone.
    void removedWhileItsRunGoesOn_data()
    {
        QTest::addColumn<platform::SandboxMode>("mode");
        // Read by its beginning and its end: "removed" at the start runs the removal, "restored"
        // at the end restores the copy, and "display gone" at the end closes the program under the
        // run. So "removed, restored" does the first two, one after the other.
        QTest::addColumn<QString>("how");
        QTest::newRow("removed, namespace") << platform::SandboxMode::Namespace << "removed";
        QTest::newRow("removed, kernel ruleset")
            << platform::SandboxMode::KernelRuleset << "removed";
        QTest::newRow("removed, a copy restored")
            << platform::SandboxMode::KernelRuleset << "removed, restored";
        QTest::newRow("left out by a restored copy")
            << platform::SandboxMode::KernelRuleset << "restored";
        // The display goes while the run goes on: the program saves, ends the run and is gone.
        QTest::newRow("removed, the display gone")
            << platform::SandboxMode::KernelRuleset << "removed, display gone";
    }
    void removedWhileItsRunGoesOn()
    {
        QFETCH(platform::SandboxMode, mode);
        QFETCH(QString, how);
        MV_REQUIRE_RUN_MODE(mode);
        startup::installProgramHooks();
        const QString configurations = emulator::configurationsFolder();
        // No folder of an earlier removal takes the marked name.
        QVERIFY(QDir(configurations).removeRecursively() && QDir().mkpath(configurations));
        // The copy knows the second game alone.
        userGames(1);
        // Gives the only game the short name that the second game gets below. The copy saved from
        // this list therefore knows Game1 and not Game0.
        slotAt(14).ProfilShortname = QStringLiteral("Game1");
        QVERIFY(data::saveGamesList().saved());
        QCOMPARE(windows::saveGamesListCopy(), windows::CopySaveStatus::Saved);
        // Writes slot 14 again as Game0 and adds slot 15 as Game1, so from here on the list has
        // one game more than the copy.
        userGames(2);
        const QString folder = entries::profileFolderPath(QStringLiteral("Game0"));
        const QString conf = folder + QStringLiteral("/Game0.conf");
        mvtest::putFile(conf, "[dosbox]\ncaptures=" + folder.toUtf8() + "/capture\n");
        // Has the same name as the capture that the run makes, so bringing that one back must not
        // overwrite it.
        mvtest::putFile(folder + QStringLiteral("/capture/game0_000.png"), "earlier");
        QVERIFY(data::saveGamesList().saved());

        // The stand-in for the emulator captures, says so and goes on until its input ends.
        emulator::CommandLine line;
        line.program = QStringLiteral("/bin/sh");
        line.arguments = {QStringLiteral("-conf"), conf};
        QProcess run;
        run.setProgram(line.program);
        // With -c, the "sh" after the script becomes $0, "-conf" becomes $1 and the path of the
        // configuration becomes $2, which sed reads. The final cat keeps the process alive until
        // its input is closed.
        run.setArguments(
            QStringList {QStringLiteral("-c"),
                         QStringLiteral("caps=$(sed -n 's/^captures=//p' \"$2\"); echo new > "
                                        "\"$caps/game0_000.png\" && echo captured; cat"),
                         QStringLiteral("sh")}
            + line.arguments);
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), mvtest::homePath());
        // Sets up the process for the sandbox; program and arguments have to be in place before.
        const emulator::SandboxStart start = emulator::sandboxProcess(
            run, line, env, mvtest::testSandbox(mode),
            emulator::emulatorSettingsHome(core::EmulatorVariant::Staging));
        QVERIFY(start.ok() && start.sandboxed);
        // Error output lands in the same text, so a script that fails is explained in the message
        // of the checks below.
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start();
        QByteArray said;
        // The condition is evaluated again and again, and each time it adds what has arrived, so
        // "captured" is found even when it comes in pieces. It also ends when the process does,
        // and the next check then fails with the output collected.
        QTRY_VERIFY2((said += run.readAll()).contains("captured")
                         || run.state() == QProcess::NotRunning,
                     said.constData());
        QVERIFY2(run.state() == QProcess::Running, said.constData());

        if (how.startsWith(u"removed")) {
            showWindow();
            view()->setCurrentIndex(games()->filter()->index(0, 1));
            click("RemoveGmsBtn");
            QVERIFY(sheet());
            QTest::keyClick(sheet(), Qt::Key_Return);
            QTRY_VERIFY(!sheet());
            // This is the step that would clean up the folder. With the run still going it must
            // leave it alone, which the configuration file read further down proves.
            QVERIFY(startup::saveChangedFiles(true).isEmpty());
        }
        if (how.endsWith(u"restored")) {
            const windows::RestoreResult restored = windows::restoreGamesListFromCopy(
                core::GamesListFormat::Current, QStringLiteral("User's Games8 Copy.MvGamesX64"));
            QCOMPARE(restored.status, windows::RestoreResult::Status::Restored);
            // After a restore alone, the folder Game0 belongs to no listed game and is reported.
            // When the game was removed before, the folder is already waiting for its cleanup, so
            // it must not be reported a second time.
            QCOMPARE(restored.unknownProfileFolders,
                     how == u"restored" ? QStringList {"Game0"} : QStringList());
            windows::removeUnknownProfileFolders(restored.unknownProfileFolders);
        }
        // The list leaves the game out; its folder waits whole for the run's captures.
        QCOMPARE(mvtest::fileBytes(conf), "[dosbox]\ncaptures=" + folder.toUtf8() + "/capture\n");

        if (how.endsWith(u"display gone")) {
            // Makes the process known as a running emulator, so that the ending without a display
            // includes it.
            emulator::trackEmulatorProcess(&run);
            startup::endWithoutDisplay();
            QCOMPARE(run.state(), QProcess::NotRunning);
            QVERIFY(!QFileInfo::exists(folder));
        } else {
            // End of input ends cat, and with it the run, in the normal way.
            run.closeWriteChannel();
            QVERIFY(run.waitForFinished(10000));
        }
        // The folder is cleaned up after the end of the run has been handled, which may be later
        // than waitForFinished() returns.
        QTRY_VERIFY(!QFileInfo::exists(folder));
        const QString marked
            = configurations + u'/' + QStringLiteral("Game0") + gamefiles::ProfileDeactivatedText();
        // The earlier capture keeps game0_000.png and the new one, written under that same name in
        // the run, arrives as the next free number, game0_001.png. The line break in "new\n" comes
        // from echo.
        QCOMPARE(mvtest::fileBytes(marked + QStringLiteral("/capture/game0_000.png")), "earlier");
        QCOMPARE(mvtest::fileBytes(marked + QStringLiteral("/capture/game0_001.png")), "new\n");
        // Captures are kept under the marked name; the configuration is not.
        QVERIFY(!QFileInfo::exists(marked + QStringLiteral("/Game0.conf")));
        QVERIFY2(mvtest::runHomesLeft().isEmpty(), qPrintable(mvtest::runHomesLeft().join(u' ')));
    }

    // The same for the other places a game keeps on the disk: the folder of a drive's disk
    // images, a drive's overlay folder, its icon. Removing the first game leaves the folder with
    // its files and its name, so that the second still finds them.
    void removingLeavesTheFolderAnotherGameKeepsAPlaceIn_data()
    {
        // Chooses which fields of the second game point into the folder of the first.
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("kept"); // the file of the other game's in the folder
        QTest::newRow("disk images of drive D") << "images"
                                                << "disc1.iso";
        // The file lies in a subfolder, and the game's field names that subfolder, so a place
        // below the profile folder has to count as well.
        QTest::newRow("overlay of drive C") << "overlay"
                                            << "changes/SAVE.DAT";
        QTest::newRow("icon") << "icon"
                              << "game1.png";
    }
    void removingLeavesTheFolderAnotherGameKeepsAPlaceIn()
    {
        QFETCH(QString, place);
        QFETCH(QString, kept);
        userGames(2);
        const QString shared = entries::profileFolderPath(QStringLiteral("Game0"));
        const QString stored = platform::shortenHome(shared);
        // Only this game's fields refer to the folder, so they are the one reason for it to stay.
        GameSlot &other = slotAt(15);
        if (place == u"images") {
            other.DrivesMntType[3] = 2;
            other.ImgMntType[3] = QStringLiteral("file");
            // The folder and the file name are stored apart for an image: the path is here and
            // disc1.iso in the list of images.
            other.ImgMntPathname[3] = stored;
            other.ImgMntCD[0][0] = kept;
        } else if (place == u"overlay") {
            // Going by the row names, index 1 is drive C here while index 3 is drive D in the
            // mount fields above, so an index of one array does not fit the other.
            other.DrivesOverlay[1] = stored + QStringLiteral("/changes");
        } else {
            other.Gameicofile = stored + u'/' + kept;
        }
        mvtest::putFile(shared + QStringLiteral("/Game0.conf"), "[autoexec]\n");
        mvtest::putFile(shared + u'/' + kept, "the other game's");
        showWindow();
        view()->setCurrentIndex(games()->filter()->index(0, 1));

        click("RemoveGmsBtn");
        QVERIFY(sheet());
        QTest::keyClick(sheet(), Qt::Key_Return);
        QTRY_VERIFY(!sheet());
        QVERIFY(slotAt(14).GameHasBeenDeleted);
        // Both steps are run, since the folder is cleaned up only after the saved list leaves the
        // game out. Checking right after the sheet would prove too little.
        QVERIFY(data::saveGamesList().saved());
        QVERIFY(startup::saveChangedFiles(true).isEmpty());
        QCOMPARE(mvtest::fileBytes(shared + u'/' + kept), QByteArray("the other game's"));
        // The first game's own configuration stays too: a folder that is kept is kept whole.
        QVERIFY(QFileInfo::exists(shared + QStringLiteral("/Game0.conf")));
    }

    // The removal's question names the key maps the removal deletes from the game's profile
    // folder, of whichever emulator saved them, and what it names is what goes once the list is
    // saved; it names none where none goes (a look-alike, a folder another game keeps its key map
    // in).
    void removalQuestionNamesTheKeyMapsItTakes_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("shared"); // the other game keeps its key map in the folder
        QTest::addColumn<QString>("named"); // empty: the question names no key map
        QTest::newRow("DOSBox 0.74-3")
            << QStringList {"Game0.conf", "mapper-0.74.map"} << false << "mapper-0.74.map";
        // The files are given in the opposite order to the expected text, so the row also checks
        // that the names are sorted and joined by a comma. The capture beside them is not named.
        QTest::newRow("DOSBox-X and Staging")
            << QStringList {"mapper-0.84.map", "mapper-0.80.map", "game0_000.png"} << false
            << "mapper-0.80.map, mapper-0.84.map";
        QTest::newRow("no key map")
            << QStringList {"Game0.conf", "game0_000.png"} << false << QString();
        // Begins like a key map but has another ending after .map, so it must not be named.
        QTest::newRow("a look-alike")
            << QStringList {"Game0.conf", "mapper-0.80.map.old"} << false << QString();
        QTest::newRow("another game's key-mapper folder")
            << QStringList {"Game0.conf", "mapper-0.80.map"} << true << QString();
    }
    void removalQuestionNamesTheKeyMapsItTakes()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, shared);
        QFETCH(QString, named);
        userGames(2);
        const QString folder = entries::profileFolderPath(QStringLiteral("Game0"));
        for (const QString &name : files)
            mvtest::putFile(folder + u'/' + name, name.toUtf8());
        // The second game's key map field now names the whole folder, not a single file in it.
        if (shared)
            slotAt(15).PathToMapper = platform::shortenHome(folder);
        showWindow();
        view()->setCurrentIndex(games()->filter()->index(0, 1));
        click("RemoveGmsBtn");
        QVERIFY(sheet());
        const auto *question = sheet()->findChild<QLabel *>(QStringLiteral("StaticText1"));
        QVERIFY(question);
        const QString text = question->text();
        // The wording about key maps appears exactly when there is a name to give, so a question
        // without names must leave it out altogether.
        QCOMPARE(text.contains(u"key mapper"), !named.isEmpty());
        // The names close the sentence. For the first row the text has to end in ":
        // mapper-0.74.map.".
        if (!named.isEmpty())
            QVERIFY2(text.endsWith(QStringLiteral(": ") + named + u'.'), qPrintable(text));

        QTest::keyClick(sheet(), Qt::Key_Return);
        QTRY_VERIFY(!sheet());
        QVERIFY(data::saveGamesList().saved());
        QVERIFY(startup::saveChangedFiles(true).isEmpty());
        // The folder has kept its name, or what was left of it now lies under the marked one. The
        // files are looked for in whichever applies.
        const QString kept
            = QFileInfo::exists(folder) ? folder : folder + gamefiles::ProfileDeactivatedText();
        for (const QString &name : files) {
            if (!core::isMapperfileName(name))
                continue;
            // Ties the question to the deed: a key map that was named must be gone, and one that
            // was not named must still be there.
            QCOMPARE(QFileInfo::exists(kept + u'/' + name), named.isEmpty());
        }
    }

    // The selection stays on the same row number, where the next game moves up. Only after the
    // last row does it go up by one, and with no rows left it is -1.
    void selectionAfterRemoving_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("selected");
        QTest::newRow("row 2 of five") << 5 << 2 << 2;
        QTest::newRow("row 4 of five") << 5 << 4 << 3;
        QTest::newRow("row 0 of five") << 5 << 0 << 0;
        QTest::newRow("the only row") << 1 << 0 << -1;
    }
    void selectionAfterRemoving()
    {
        QFETCH(int, rows);
        QFETCH(int, removed);
        QFETCH(int, selected);
        userGames(rows);
        showWindow();
        view()->setCurrentIndex(games()->filter()->index(removed, 1));
        const qint64 slot = games()->filter()->slotOfRow(removed);
        // Looked up before the removal, because the rows shift with it. With five games in slots
        // 14 to 18, removing row 2 takes slot 16 and expects slot 17; removing row 4 takes slot 18
        // and expects slot 17 too. For the only row this asks for row -1, and the result is not
        // used.
        const qint64 next
            = games()->filter()->slotOfRow(removed == rows - 1 ? removed - 1 : removed + 1);
        click("RemoveGmsBtn");
        QVERIFY(sheet());
        QTest::mouseClick(sheet()->findChild<QPushButton *>(QStringLiteral("RemoveButton1")),
                          Qt::LeftButton);
        QTRY_VERIFY(!sheet());
        QVERIFY(slotAt(slot).GameHasBeenDeleted);
        QCOMPARE(shownSlots().size(), rows - 1);
        QCOMPARE(currentRow(), selected);
        // With a row left, the state must name the same game as the table. With none left, it must
        // at least not name the removed one.
        if (selected >= 0)
            QCOMPARE(App.CurrentSelGame, next);
        else
            QVERIFY(App.CurrentSelGame != slot);
    }

    // When the list must not be saved, both buttons stay enabled, as click() checks, but each
    // answers with a message in place of the sheet or the wizard.
    void protectedListAsksNothing()
    {
        // Made before the clicks, so that it receives the messages they cause.
        mvtest::RecordingSink sink;
        userGames(2);
        showWindow();
        App.DontSaveGames = true;
        click("RemoveGmsBtn");
        QVERIFY(!sheet());
        click("AddGmsBtn");
        QVERIFY(m_wizardSlots.isEmpty());
        // One message for each refused click.
        QCOMPARE(sink.messages.size(), 2);
        QCOMPARE(shownSlots(), (QList<qint64> {14, 15}));
        QCOMPARE(App.NumberOfGames, 15);
    }

    // Removes the middle of three games, adds one, and checks what a new start reads. Slot 15 is
    // marked deleted and Zork is added in slot 17 before the list is saved.
    void savedAndReadBack()
    {
        userGames(3);
        showWindow();
        view()->setCurrentIndex(games()->filter()->index(1, 1));
        click("RemoveGmsBtn");
        QVERIFY(sheet());
        QTest::keyClick(sheet(), Qt::Key_Return);
        QTRY_VERIFY(!sheet());
        click("AddGmsBtn");
        QVERIFY(data::saveGamesList().saved());

        m_window.reset();
        // Empties the memory, so that what is found below can come only from the file.
        resetAppForTesting();
        QVERIFY(core::prepareDataFolders());
        QVERIFY(data::sizeGameSlots());
        QVERIFY(data::commitGamesList(
                    data::readGamesListFile(data::gamesListFolder() + u'/'
                                            + QString::fromUtf16(data::kGamesListFileName)))
                    .ok());
        QStringList titles;
        for (qint64 s = 14; s <= App.NumberOfGames; ++s) {
            if (!slotAt(s).GameTitle.isEmpty() && !slotAt(s).GameHasBeenDeleted)
                titles << slotAt(s).GameTitle.toString();
        }
        QCOMPARE(titles, (QStringList {"Game 0", "Game 2", "Zork"}));

        // Reading back closes the gap of the removed game: Game 2 moves from slot 16 to 15 and
        // Zork from 17 to 16.
        QCOMPARE(slotAt(16).ProfilShortname, QStringLiteral("ZORK"));
    }
};

// The private slots of the class are run as tests, with those ending in _data supplying the rows.
// The .moc include below is needed because a class with Q_OBJECT is declared in a .cpp file here.
MV_TEST_MAIN(EntryActionsTest)
#include "tst_entryactions.moc"
