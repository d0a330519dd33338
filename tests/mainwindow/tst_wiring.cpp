// The started program reaches every window its menus, shortcuts and buttons promise: each case
// starts the real main window on a small library and acts as the user does (a menu item, a
// shortcut, a button), then checks what the user would see.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "common/Controls.h"
#include "common/FileDialogs.h"
#include "common/MenuItems.h"
#include "common/ProgramFixture.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/AppEvents.h"
#include "core/DocumentOpener.h"
#include "documents/DocumentActions.h"
#include "documents/DocumentQuestions.h"
#include "emulator/EmulatorRun.h"
#include "images/DriveSizeRules.h"
#include "mainwindow/PageHostWidget.h"
#include "menus/MainMenuBar.h"
#include "menus/MenuActions.h"
#include "mounting/DriveTexts.h"
#include "platform/FileManager.h"
#include "platform/ModifierKeys.h"
#include "platform/PathForms.h"
#include "platform/SpecialFolders.h"
#include "preferences/PreferencesWindow.h"
#include "settings/keyboard/KeyMapperSheet.h"
#include "settings/keyboard/KeyboardOptionsSheet.h"
#include "settings/sound/SoundDevicesPage.h"
#include "settings/sound/SoundIrqDmaDialog.h"

using namespace mvtest;
using mainwindow::ShellPage;

namespace {

// Slots are used directly as indexes into App.Games, hence the casts to std::size_t below. The two
// games sit in neighbouring slots, while entry 0 serves in these cases as the plain run's and the
// base drive C's settings.
constexpr qint64 kKeen = core::kFirstUserGameSlot;
constexpr qint64 kOther = core::kFirstUserGameSlot + 1;

// With sheets stacked this gives the topmost one: after the key mapper's reset is asked for, it is
// the reset sheet, and once that closes it is the key mapper again. It is null when no sheet is
// open.
QWidget *modal()
{
    return QApplication::activeModalWidget();
}

// The null case becomes an empty name, so a QCOMPARE on a sheet that did not open fails with a
// readable text and does not dereference null.
QString modalName()
{
    QWidget *open = modal();
    return open ? open->objectName() : QString();
}

// The program started on the two-game list, shown and active: game 14 keeps a readme in its
// drive C folder, game 15 none.
struct Started
{
    // A failed QVERIFY here only returns from the constructor; the object still exists and the
    // case goes on. The last line sets ok for that reason, and a case has to check it before it
    // uses the window.
    Started()
    {
        QVERIFY(program.startWithTwoGames());
        QVERIFY(folder.isValid());
        // Only the outer folder holds a readme. Game 15's drive C is the empty subfolder "other"
        // of the same temporary folder, so a lookup that mixed up the two games would show at
        // once.
        putFile(folder.filePath(QStringLiteral("README.TXT")), "Keen's own readme\n");
        QDir().mkpath(folder.filePath(QStringLiteral("other")));
        // Index 1 of the per-drive lists is drive C. The paths are written straight into the slots
        // before the window is shown.
        App.Games[std::size_t(kKeen)].Drivepathes[1] = folder.path();
        App.Games[std::size_t(kOther)].Drivepathes[1] = folder.filePath(QStringLiteral("other"));
        // Without a game folder, nothing but the empty drive folder is left where game 15 could
        // have a readme.
        App.Games[std::size_t(kOther)].PathToGameFldr.clear();
        window().show();
        // Shortcuts go to the active window, so the constructor waits until the window really is
        // active and fails early where the platform does not grant it.
        QApplication::setActiveWindow(&window());
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        ok = true;
    }
    ~Started()
    {
        // The destructor's body runs before the members go, so the sheets are closed while the
        // main window still exists.
        closeOpenSheets();
        // The handlers that cases install write to local lists captured by reference. Empty
        // handlers take them out, so that the next case does not call into a list that is gone.
        platform::setOpenHandlerForTesting({});
        platform::setRevealHandlerForTesting({});
    }

    MainWindow &window() { return *program.window; }
    menus::MainMenuBar *bar() { return qobject_cast<menus::MainMenuBar *>(window().menuBar()); }
    // Finds the action by its key text, going through the object named MenuActions under the
    // window. The action can be read and triggered with its menu closed, but state that is worked
    // out when the menu opens needs openMenu first.
    QAction *item(const char *key)
    {
        return window()
            .findChild<menus::MenuActions *>(QStringLiteral("MenuActions"))
            ->action(mvtest::menuItemNamed(QString::fromLatin1(key)));
    }
    // Opens the top menu as the user does, so that its items take their state, and closes it.
    void openMenu(menus::TopMenu top)
    {
        // popup returns at once, where exec would wait for the user. It announces that the menu is
        // about to show, which is the moment for items to take their state, and the event round
        // lets work queued by that finish before the menu is hidden.
        QMenu *menu = bar()->menu(top);
        menu->popup(window().mapToGlobal(QPoint(10, 10)));
        QApplication::processEvents();
        menu->hide();
    }
    // The QVERIFY leaves this helper only: a failed selection is recorded as a failure, yet the
    // calling case runs on.
    void select(qint64 slot) { QVERIFY(window().parts().games->selectSlot(slot)); }
    template<class T> T *page(ShellPage shell)
    {
        // The page is shown before it is fetched, as a page may be made only when it is needed.
        // The cast gives null if the page is of another type than T; with T as QWidget a page of
        // whatever kind comes back.
        window().showToolbarPage(shell);
        return qobject_cast<T *>(window().pageHost()->page(shell));
    }
    // Keys typed into the sheet open, else into the main window, made active first.
    void keys(const QKeySequence &sequence)
    {
        // A modal sheet blocks input to the window behind it, so while one is open the keys must
        // go to the sheet. That is how Ctrl+Alt+B reaches the sheet's own reset and not the
        // page's.
        QWidget *to = modal() ? modal() : &window();
        QApplication::setActiveWindow(to);
        QVERIFY(QTest::qWaitForWindowActive(to));
        QTest::keySequence(to, sequence);
        QApplication::processEvents();
    }

    // Members are destroyed in reverse order: the temporary folder is deleted first, then the
    // program fixture with its window.
    ProgramFixture program;
    QTemporaryDir folder;
    bool ok = false;
};

// The search goes through all levels below the given widget, so a page, a sheet or the whole main
// window will do. A null widget gives a null button, which lets callers pass modal() unchecked.
QPushButton *button(QWidget *in, const char *name)
{
    return in ? in->findChild<QPushButton *>(QLatin1String(name)) : nullptr;
}

} // namespace

// Qt Test runs each private slot as a case, except init, cleanup and the slots ending in _data,
// which supply the rows. Since Q_OBJECT stands in a .cpp file, the generated moc code has to be
// included at the end.
class TestWiring : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row, not just once per case, so no row finds settings or files an
    // earlier one left in the application support folder.
    void init() { QDir(platform::applicationSupportFolder()).removeRecursively(); }
    // Runs after each row, also when a failed check left the case early. By then the case's local
    // Started has been destroyed.
    void cleanup()
    {
        closeOpenSheets();
        // The runs belong to one instance shared by the whole process. Left in place, the run
        // started by one row would make the next row's check for no current run fail.
        emulator::Runs::instance().clear();
        emulator::forgetAllEmulatorProcessesForTesting();
    }

    // Ctrl+B asks for the run's choices first; only OK starts the emulator.
    void runPlainDosboxAsksFirst_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void runPlainDosboxAsksFirst()
    {
        QFETCH(bool, ok);
        Started started;
        QVERIFY(started.ok);
        // The variant and the path of the fake emulator are set before the menu is opened, because
        // the items take their state at that moment and the shortcut of a disabled item does
        // nothing.
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        App.PathToDosbox = QStringLiteral(MV_FAKE_EMULATOR);
        started.openMenu(menus::TopMenu::DOSBox);
        started.keys(QKeySequence(QStringLiteral("Ctrl+B")));
        QCOMPARE(modalName(), QStringLiteral("RunDOSbWndw"));
        // Checked while the sheet is still open: a run that started together with the question
        // would pass the final check of the OK row unnoticed.
        QVERIFY(!emulator::Runs::instance().current());
        QTest::mouseClick(button(modal(), ok ? "OKButton0" : "OKButton1"), Qt::LeftButton);
        QTRY_VERIFY(!modal());
        // The row's flag is also the expected result: a current run must exist after OK (true) and
        // must not exist after Cancel (false).
        QCOMPARE(emulator::Runs::instance().current() != nullptr, ok);
    }

    // With no Toolbox copy in the data folder, the run window says there is nothing to mount
    // where the Toolbox is chosen, and a run that was to mount it says it went without.
    void plainRunWithoutToolboxCopySaysSo()
    {
        Started started;
        QVERIFY(started.ok);
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        App.PathToDosbox = QStringLiteral(MV_FAKE_EMULATOR);
        // Entry 0 holds the plain run's choices. The choice is stored before the run window opens,
        // so that the window meets a wish to mount something that is not there.
        App.Games[0].MountToolboxDoit = true;
        // The case depends on there being no copy, so this is made sure of first; with a copy
        // present the checks on the box and the text would not apply.
        QVERIFY(!QFileInfo::exists(App.PathToAppSupport + QStringLiteral("/Toolbox")));
        started.openMenu(menus::TopMenu::DOSBox);
        started.keys(QKeySequence(QStringLiteral("Ctrl+B")));
        QCOMPARE(modalName(), QStringLiteral("RunDOSbWndw"));
        QWidget *runWindow = modal();
        auto *toolbox = runWindow->findChild<QCheckBox *>(QStringLiteral("CheckBox12"));
        auto *why = runWindow->findChild<QLabel *>(QStringLiteral("MountToolbNoCopyText"));
        QVERIFY(toolbox && why);
        // The box shows the stored choice but cannot be changed: checked and disabled at the same
        // time. Unchecking it here would lose the choice on OK, which the last check of the case
        // rules out.
        QVERIFY(toolbox->isChecked());
        QVERIFY(!toolbox->isEnabled());
        QVERIFY(why->isVisible());
        QCOMPARE(why->text(), mounting::MountToolbNoCopyText());
        // The sink keeps all messages since the start. Remembering the count and taking mid(told)
        // leaves only those that came after OK: with 2 messages before, the list is read from
        // index 2.
        const qsizetype told = started.program.sink.messages.size();
        QTest::mouseClick(button(runWindow, "OKButton0"), Qt::LeftButton);
        QTRY_VERIFY(!modal());
        // The missing copy must not stop the run: it starts, and the message comes in addition.
        QVERIFY(emulator::Runs::instance().current());
        const QStringList said = started.program.sink.messages.mid(told);
        QVERIFY2(said.join(u'\n').contains(mounting::MountToolbNoCopyText()),
                 qPrintable(said.join(u'|')));
        // The choice stays as it was stored, for when a copy is there.
        QVERIFY(App.Games[0].MountToolboxDoit);
    }

    // The sound page's reset button and the Edit menu's reset both ask the reset sheet, worded
    // for the tab; only its OK resets the tab.
    void soundResetAsks_data()
    {
        // The two flags are independent: byShortcut picks the way the reset is asked for, confirm
        // the answer given in the sheet.
        QTest::addColumn<bool>("byShortcut");
        QTest::addColumn<bool>("confirm");
        QTest::newRow("button, OK") << false << true;
        QTest::newRow("button, Cancel") << false << false;
        QTest::newRow("Ctrl+Alt+B, OK") << true << true;
    }
    void soundResetAsks()
    {
        QFETCH(bool, byShortcut);
        QFETCH(bool, confirm);
        Started started;
        QVERIFY(started.ok);
        // The GUS tab's reset switches gus on, so starting from false makes the flag show whether
        // the reset took place.
        App.Games[std::size_t(kKeen)].gus = false;
        started.select(kKeen);
        auto *sound = started.page<settings::SoundDevicesPage>(ShellPage::Sound);
        QVERIFY(sound);
        // Tab 1 is the GUS tab; both ways of asking act on the tab that is shown, so it has to be
        // chosen first.
        sound->findChild<QTabWidget *>(QStringLiteral("TabPanelSnd"))->setCurrentIndex(1);
        if (byShortcut) {
            started.openMenu(menus::TopMenu::Edit);
            QVERIFY(started.item("EditSetDefMenuitem")->isEnabled());
            started.keys(QKeySequence(QStringLiteral("Ctrl+Alt+B")));
        } else {
            QTest::mouseClick(button(sound, "SndPushBtn0"), Qt::LeftButton);
        }
        QCOMPARE(modalName(), QStringLiteral("ResetSettingsWndw"));
        // Asking alone must change nothing, so the value is read while the sheet is still waiting
        // for its answer.
        QVERIFY(!App.Games[std::size_t(kKeen)].gus);
        if (confirm)
            QTest::mouseClick(button(modal(), "ResetSettingsBtn0"), Qt::LeftButton);
        // In the Cancel row no button was clicked, and closing the sheet stands for the refusal.
        // In the OK rows this only clears away what may still be open.
        closeOpenSheets();
        QCOMPARE(App.Games[std::size_t(kKeen)].gus, confirm);
    }

    // The Edit menu's reset item is named by the tab or port shown and asks first (read without
    // the access key the open menu gives it).
    void resetItemTitles()
    {
        Started started;
        QVERIFY(started.ok);
        started.select(kKeen);
        auto *sound = started.page<settings::SoundDevicesPage>(ShellPage::Sound);
        sound->findChild<QTabWidget *>(QStringLiteral("TabPanelSnd"))->setCurrentIndex(0);
        started.openMenu(menus::TopMenu::Edit);
        // The title ends in the single character U+2026. Qt's iconText drops three separate full
        // stops along with the access key's ampersand but leaves this character in, so it belongs
        // to the expected text.
        QCOMPARE(started.item("EditSetDefMenuitem")->iconText(),
                 QStringLiteral("Reset Sound Blaster settings\u2026"));
        sound->findChild<QTabWidget *>(QStringLiteral("TabPanelSnd"))->setCurrentIndex(2);
        // The menu is opened anew after each change, so this case checks the title taken on
        // opening; the next case covers the change with the menu closed.
        started.openMenu(menus::TopMenu::Edit);
        QVERIFY(
            started.item("EditSetDefMenuitem")->iconText().startsWith(u"Set values to default"));

        // The port gets an entry before the network page is shown. With something there to clear,
        // the item is named for clearing and is enabled.
        editSlot(kKeen, [](GameSlot &g) { g.Netserial[1] = QStringLiteral("modem"); });
        started.page<QWidget>(ShellPage::Network);
        started.openMenu(menus::TopMenu::Edit);
        QCOMPARE(started.item("EditSetDefMenuitem")->iconText(),
                 QStringLiteral("Clear entry\u2026"));
        QVERIFY(started.item("EditSetDefMenuitem")->isEnabled());
    }

    // The sound page is made after the window is first drawn; from then on its tab names the
    // reset item at once, with the menu closed, as a shortcut or a reader meets it.
    void resetItemFollowsTheSoundTabWithTheMenuClosed()
    {
        Started started;
        QVERIFY(started.ok);
        started.select(kKeen);
        auto *sound = started.page<settings::SoundDevicesPage>(ShellPage::Sound);
        QVERIFY(sound);
        auto *tabs = sound->findChild<QTabWidget *>(QStringLiteral("TabPanelSnd"));
        // Going to tab 2 first makes the later step to tab 0 a real change. QTabWidget signals
        // only when the index changes, so setting 0 on a widget already at 0 would not reach the
        // menu item.
        tabs->setCurrentIndex(2);
        QVERIFY(
            started.item("EditSetDefMenuitem")->iconText().startsWith(u"Set values to default"));
        tabs->setCurrentIndex(0);
        QCOMPARE(started.item("EditSetDefMenuitem")->iconText(),
                 QStringLiteral("Reset Sound Blaster settings\u2026"));
    }

    // The Graphics menu offers the machine options of the selected game's machine at once, for
    // whichever game is selected, and each opens its window.
    void graphicsMachineItems_data()
    {
        QTest::addColumn<QString>("machine");
        // One digit for each of the four items, 1 for visible. The windows list runs parallel to
        // it and has an empty name where the item is hidden: "0011" hides items 0 and 1, and items
        // 2 and 3 open the third and fourth names.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("windows");
        QTest::newRow("S3") << "svga_s3"
                            << "1101"
                            << QStringList(
                                   {"MachineOptionWndw", "GraphicsVgaDbxWndw", "", "GlideWndw"});
        QTest::newRow("CGA") << "cga"
                             << "0011" << QStringList({"", "", "MachineOptionWndw", "GlideWndw"});
    }
    void graphicsMachineItems()
    {
        QFETCH(QString, machine);
        QFETCH(QString, shown);
        QFETCH(QStringList, windows);
        Started started;
        QVERIFY(started.ok);
        App.CurrentDOSbName = core::EmulatorVariant::DbxApp;
        App.dosboxversion[1] = QStringLiteral("2023.03.31");
        App.dbCreationdate = QStringLiteral("2023");
        // The first game gets another machine type than the row's, and the menu is opened for it
        // once before the second game is selected. Items left over from the first game would then
        // fail the comparison.
        App.Games[std::size_t(kKeen)].machinetype = QStringLiteral("ega");
        App.Games[std::size_t(kOther)].machinetype = machine;
        started.select(kKeen);
        started.openMenu(menus::TopMenu::Graphics);
        started.select(kOther);
        started.openMenu(menus::TopMenu::Graphics);
        for (int i = 0; i < 4; ++i) {
            const QByteArray key = "GraphicsVgaMenuitem" + QByteArray::number(i);
            QAction *action = started.item(key.constData());
            // For the cga row, i = 0 reads '0' and expects GraphicsVgaMenuitem0 hidden, so the
            // loop goes on; i = 2 reads '1' and the item must open MachineOptionWndw.
            QCOMPARE(action->isVisible(), shown.at(i) == u'1');
            if (!action->isVisible())
                continue;
            action->trigger();
            QCOMPARE(modalName(), windows.at(i));
            // Each window is closed before the next item is triggered, or modalName would still
            // give the old sheet's name.
            closeOpenSheets();
        }
        // The windows were opened and closed without a choice, so the game's machine type must be
        // the row's still.
        QCOMPARE(App.Games[std::size_t(kOther)].machinetype, machine);
    }

    // Ctrl+Alt+B acts on the open sheet: its values come back, and Cancel keeps the game's.
    void sheetsTakeTheReset_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::newRow("keyboard options") << "KeybOptionsWndw";
        QTest::newRow("GUS IRQ and DMA") << "SndDmaWndw73";
        QTest::newRow("AUTOEXEC editor") << "EditAutoexeGame";
        QTest::newRow("key mapper") << "KeymapperWndw";
        // The first word is the sheet's object name and the second only marks the variant:
        // section(u' ', 0, 0) turns "KeymapperWndw path" into "KeymapperWndw", and endsWith finds
        // the "path".
        QTest::newRow("key mapper, path") << "KeymapperWndw path";
    }
    void sheetsTakeTheReset()
    {
        QFETCH(QString, sheet);
        Started started;
        QVERIFY(started.ok);
        GameSlot &keen = App.Games[std::size_t(kKeen)];
        // The values differ from what the reset brings, so that its effect shows: scan codes off
        // become on, IRQ 7 becomes 5, the one AUTOEXEC line goes, and the key mapper's box is
        // unchecked.
        keen.UseScanCodes = false;
        keen.gusirq1 = 7;
        keen.Autoexec[0] = QStringLiteral("echo hello");
        keen.RunAutoexec = true;
        keen.startmapper = true;
        keen.PathToMapper = started.folder.path();
        // A full copy, taken after the values are set and before a sheet opens. The closing
        // comparison therefore covers the whole slot, not just the fields changed above.
        const GameSlot before = keen;
        started.select(kKeen);
        if (sheet == QLatin1String("KeybOptionsWndw")) {
            settings::KeyboardOptionsSheet::openFor(&started.window(), kKeen);
        } else if (sheet == QLatin1String("SndDmaWndw73")) {
            auto *sound = started.page<settings::SoundDevicesPage>(ShellPage::Sound);
            sound->findChild<QTabWidget *>(QStringLiteral("TabPanelSnd"))->setCurrentIndex(1);
            QTest::mouseClick(button(sound, "SndPushBtn3"), Qt::LeftButton);
        } else if (sheet == QLatin1String("EditAutoexeGame")) {
            started.openMenu(menus::TopMenu::Edit);
            started.keys(QKeySequence(QStringLiteral("Ctrl+E")));
        } else {
            settings::KeyMapperSheet::openFor(&started.window(), kKeen, EmulatorFacts::fromApp());
        }
        QWidget *open = modal();
        QVERIFY(open);
        QCOMPARE(open->objectName(), sheet.section(u' ', 0, 0));
        // The keyboard, IRQ and AUTOEXEC sheets ask through the program's message sink, which
        // records the question; the key mapper opens the reset sheet. The count taken here shows
        // that one question was asked.
        const int asked = started.program.sink.questions.size();
        const bool pathOnly = sheet.endsWith(QLatin1String("path"));
        // With Alt held the key mapper's reset drops the folder alone.
        platform::setOptionKeyForTesting(pathOnly);
        started.keys(QKeySequence(QStringLiteral("Ctrl+Alt+B")));
        // The shortcut contains Alt itself, so the key's state is set for both kinds of row, held
        // for the path row and not held for the others. The override is removed right after the
        // key press, so that it touches nothing else.
        platform::setOptionKeyForTesting(std::nullopt);
        if (sheet.startsWith(QLatin1String("Keymapper"))) {
            QCOMPARE(modalName(), QStringLiteral("ResetSettingsWndw"));
            QTest::mouseClick(button(modal(), "ResetSettingsBtn0"), Qt::LeftButton);
            // The reset sheet must close and give the modal place back to the same key mapper
            // sheet; only then do the checks below read the right widget.
            QTRY_COMPARE(modal(), open);
            // A reset of the folder alone leaves the box checked, a full reset unchecks it, so the
            // expected state equals pathOnly.
            QCOMPARE(open->findChild<QCheckBox *>(QStringLiteral("KeymapperCheckbox"))->isChecked(),
                     pathOnly);
            if (pathOnly) {
                // This row accepts the sheet, and the emptied path reaches the game while
                // startmapper stays on. It returns here because the slot now differs from the copy
                // on purpose.
                QTest::keyClick(open, Qt::Key_Return);
                QTRY_VERIFY(!modal());
                QVERIFY(App.Games[std::size_t(kKeen)].startmapper);
                QVERIFY(App.Games[std::size_t(kKeen)].PathToMapper.isEmpty());
                return;
            }
        } else {
            QCOMPARE(started.program.sink.questions.size(), asked + 1);
        }
        if (sheet == QLatin1String("KeybOptionsWndw"))
            QVERIFY(
                open->findChild<QCheckBox *>(QStringLiteral("KeybOptionsCheckBox"))->isChecked());
        if (sheet == QLatin1String("EditAutoexeGame"))
            QCOMPARE(open->findChild<QListWidget *>(QStringLiteral("AutoeListbox"))->count(), 0);
        // The dialog's own value already shows 5 while the game still holds 7; the final
        // comparison proves that the latter stays so when the sheet is dismissed.
        if (sheet == QLatin1String("SndDmaWndw73"))
            QCOMPARE(qobject_cast<settings::SoundIrqDmaDialog *>(open)->value().irq, 5);
        closeOpenSheets();
        QVERIFY(App.Games[std::size_t(kKeen)] == before);
    }

    // A text readme opens in the program's own viewer, from the drive C page and from the Games
    // menu, at once after the game was selected.
    void readmesInTheViewer_data()
    {
        QTest::addColumn<bool>("fromPage");
        QTest::newRow("Games menu") << false;
        QTest::newRow("drive C page") << true;
    }
    void readmesInTheViewer()
    {
        QFETCH(bool, fromPage);
        Started started;
        QVERIFY(started.ok);
        QStringList desktop;
        // Records each path handed to the desktop and reports that it was not opened. An empty
        // list at the end proves that the viewer was used and no file was sent out to another
        // program.
        platform::setOpenHandlerForTesting([&desktop](const QString &path) {
            desktop << path;
            return false;
        });
        started.select(kKeen);
        if (fromPage) {
            QWidget *page = started.page<QWidget>(ShellPage::HardDisk);
            QTest::mouseClick(button(page, "ReadmeBtn"), Qt::LeftButton);
        } else {
            started.openMenu(menus::TopMenu::Games);
            QAction *open = started.item("GmsReadmeMenu0");
            QVERIFY(open->isEnabled());
            // The item names the file it found, so its text shows that the right game's folder was
            // searched.
            QVERIFY2(open->text().contains(u"README.TXT"), qPrintable(open->text()));
            open->trigger();
        }
        QCOMPARE(modalName(), QStringLiteral("ShowConfContentWndwModal"));
        QVERIFY(modal()->findChild<QPlainTextEdit *>()->toPlainText().contains(u"Keen's own"));
        QVERIFY(desktop.isEmpty());
    }

    // The Games menu follows the selected game, not the game the drive C page showed last.
    void readmeItemFollowsSelection()
    {
        Started started;
        QVERIFY(started.ok);
        started.select(kKeen);
        // The drive C page is shown for game 14 and then left before game 15 is selected. A readme
        // remembered from that page would keep the item enabled, though game 15's folder is empty.
        started.page<QWidget>(ShellPage::HardDisk);
        started.window().showToolbarPage(ShellPage::GameInfo);
        started.select(kOther);
        started.openMenu(menus::TopMenu::Games);
        QVERIFY(!started.item("GmsReadmeMenu0")->isEnabled());
        started.select(kKeen);
        started.openMenu(menus::TopMenu::Games);
        QVERIFY(started.item("GmsReadmeMenu0")->isEnabled());
    }

    // The Drives menu's size items concern the drive the shown drive page edits, also after the
    // main window refreshed its state (here: the list was selected again).
    void sizeItemsFollowTheShownDrive()
    {
        Started started;
        QVERIFY(started.ok);
        GameSlot &keen = App.Games[std::size_t(kKeen)];
        // Index 0 is A:, 1 is C: and 3 is the CD-ROM drive D:; the value 1 stands for a mounted
        // folder and 0 for none.
        keen.DrivesMntType = {0, 1, 0, 1, 0, 0}; // no A:, C: a folder, CD-ROM D: a folder
        // Selecting the other game in between makes the step to game 14 a change of selection,
        // whatever was selected at the start, so the types just written are taken up.
        started.select(kOther);
        started.select(kKeen);
        started.page<QWidget>(ShellPage::HardDisk);
        started.select(kKeen);
        started.openMenu(menus::TopMenu::Drives);
        QVERIFY(started.item("FldrDiskSizeMenu0")->isEnabled());
        QVERIFY(started.item("FldrDiskSizeMenu1")->isEnabled());
        started.page<QWidget>(ShellPage::CdRom);
        started.select(kKeen);
        started.openMenu(menus::TopMenu::Drives);
        QVERIFY(started.item("FldrDiskSizeMenu0")->isEnabled());
        // The two items differ by drive: a folder as drive C enables both, a folder as CD-ROM only
        // the first, and the empty floppy drive further down not even that.
        QVERIFY(!started.item("FldrDiskSizeMenu1")->isEnabled());
        // The item opens its sheet on that drive.
        started.item("FldrDiskSizeMenu0")->trigger();
        QApplication::processEvents();
        QCOMPARE(modalName(), QStringLiteral("SetSizeWndwBig"));
        // The name is compared through index 3, the CD-ROM's place in DrivesMntType, which shows
        // that the sheet was opened for the page's drive and not for C:.
        QCOMPARE(modal()->findChild<QLabel *>(QStringLiteral("ImgMntStatictext0"))->text(),
                 images::sizeDriveName(3));
        closeOpenSheets();
        started.page<QWidget>(ShellPage::Floppy);
        started.select(kKeen);
        started.openMenu(menus::TopMenu::Drives);
        QVERIFY(!started.item("FldrDiskSizeMenu0")->isEnabled());
    }

    // A language file opened on the program shows in the program's text window.
    void languageFileInTextWindow()
    {
        Started started;
        QVERIFY(started.ok);
        QStringList desktop;
        platform::setOpenHandlerForTesting([&desktop](const QString &path) {
            desktop << path;
            return false;
        });
        // As the program's main() does.
        documents::installDocumentDialogs(&started.window(), started.window().parts().games);
        const QString lng = started.folder.filePath(QStringLiteral("german.lng"));
        putFile(lng, ":MSG\nHallo\n.\n");
        documents::openDocument(lng);
        QApplication::processEvents();
        QWidget *shown = nullptr;
        // This window is not a modal sheet, so modal() would not find it. It is searched for among
        // the top-level widgets by name, and a hidden one does not count.
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QLatin1String("ShowLngWindow") && top->isVisible())
                shown = top;
        }
        // If no window came up, the failure text lists the questions asked, as an unexpected
        // question is a likely cause.
        QVERIFY2(shown, qPrintable(started.program.sink.questions.join(u'|')));
        QVERIFY(shown->findChild<QPlainTextEdit *>()->toPlainText().contains(u"Hallo"));
        QCOMPARE(shown->windowTitle(), QStringLiteral("Language file \"german.lng\""));
        QVERIFY(desktop.isEmpty());
        shown->close();
        // The dialogs were installed with this main window and its game list, so they are taken
        // out before Started destroys both.
        documents::setDocumentDialogs({});
    }

    // The preferences' folder dialogs (the base images folder, the base drive C and its overlay)
    // open in Documents, whatever folder the field holds, and refuse a folder whose full path has
    // 114 characters or more, as the user meets them through the Edit menu.
    void preferencesFolderDialogs()
    {
        Started started;
        QVERIFY(started.ok);
        const QString documents
            = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(QDir().mkpath(documents));
        const QString elsewhere = started.folder.filePath(QStringLiteral("images"));
        QVERIFY(QDir().mkpath(elsewhere));
        // Both fields hold an existing folder other than Documents, so a dialog that opened in the
        // field's folder would be told apart by its start folder.
        App.PathToimages = elsewhere;
        App.Games[0].Drivepathes[1] = elsewhere;
        // Folders whose full paths are 113 and 114 characters long.
        const auto folderOf = [&documents](int length) {
            QString path = documents + QStringLiteral("/f");
            path += QString(length - path.size(), QLatin1Char('x'));
            return QDir().mkpath(path) ? path : QString();
        };
        const QString longest = folderOf(113);
        const QString tooLong = folderOf(114);
        QCOMPARE(longest.size(), 113);
        QCOMPARE(tooLong.size(), 114);

        mvtest::FileDialogAnswers dialogs;
        // The answers are used up in this order, one for each dialog: the images folder refused
        // and then taken, then the base drive C and its overlay, both refused.
        dialogs.answer(tooLong);
        dialogs.answer(longest);
        dialogs.answer(tooLong);
        dialogs.answer(tooLong);
        QVERIFY(started.item("PreferencesMenu"));
        started.item("PreferencesMenu")->trigger();
        QTRY_COMPARE(modalName(), QStringLiteral("PrefsWindow"));
        auto *prefs = qobject_cast<preferences::PreferencesWindow *>(modal());
        QVERIFY(prefs);
        prefs->showPage(preferences::Page::EmulatorPaths);
        auto *paths = prefs->findChild<QWidget *>(QStringLiteral("EmulatorPathsPage"));
        auto *imagesField = paths->findChild<QLineEdit *>(QStringLiteral("PrefsEditfield1"));
        const QString shownBefore = imagesField->text();
        const qsizetype told = started.program.sink.messages.size();
        QTest::mouseClick(button(paths, "PrefsButton1"), Qt::LeftButton);
        QTRY_COMPARE(dialogs.titles.size(), 1);
        // A refusal leaves the field as it was and adds exactly one message; the same button then
        // takes the folder that is one character shorter.
        QCOMPARE(imagesField->text(), shownBefore);
        QCOMPARE(started.program.sink.messages.size(), told + 1);
        QTest::mouseClick(button(paths, "PrefsButton1"), Qt::LeftButton);
        QTRY_COMPARE(dialogs.titles.size(), 2);
        QCOMPARE(imagesField->text(), platform::shortenHome(longest));

        prefs->showPage(preferences::Page::BaseDriveC);
        auto *driveC = prefs->findChild<QWidget *>(QStringLiteral("BaseDriveCPage"));
        QTest::mouseClick(button(driveC, "PrefsButton0"), Qt::LeftButton);
        QTRY_COMPARE(dialogs.titles.size(), 3);
        QTest::mouseClick(button(driveC, "PrefsButton1"), Qt::LeftButton);
        QTRY_COMPARE(dialogs.titles.size(), 4);
        // One refusal on the paths page and two here make three; the accepted folder of 113
        // characters added no message.
        QCOMPARE(started.program.sink.messages.size(), told + 3);
        QCOMPARE(dialogs.startFolders, QStringList(4, QDir::cleanPath(documents)));
        QTest::mouseClick(button(prefs, "OKButton0"), Qt::LeftButton);
        QTRY_VERIFY(!modal());
        // The preferences keep paths in a form with the home folder shortened, so the stored path
        // is expanded again before it is compared with the full one.
        QCOMPARE(platform::fullHostPath(App.PathToimages), longest);
        // OK stores the old base drive C folder, since its replacement was refused, though now in
        // the shortened form. The overlay had no folder and still has none.
        QCOMPARE(App.Games[0].Drivepathes[1], platform::shortenHome(elsewhere));
        QVERIFY(App.Games[0].DrivesOverlay[1].isEmpty());
    }

    // The language-file dialog of the preferences lists every file under its own title; a file
    // of another ending is refused with the word why, one ending in ".lng" is taken.
    void languageFileDialogListsEveryFile()
    {
        Started started;
        QVERIFY(started.ok);
        const QString text = started.folder.filePath(QStringLiteral("german.txt"));
        const QString lng = started.folder.filePath(QStringLiteral("german.lng"));
        // Both files have the same contents, so it can only be the ending that decides between
        // refusal and acceptance.
        putFile(text, ":MSG\nHallo\n.\n");
        putFile(lng, ":MSG\nHallo\n.\n");
        mvtest::FileDialogAnswers dialogs;
        dialogs.answer(text);
        dialogs.answer(lng);
        started.item("PreferencesMenu")->trigger();
        QTRY_COMPARE(modalName(), QStringLiteral("PrefsWindow"));
        auto *prefs = qobject_cast<preferences::PreferencesWindow *>(modal());
        QVERIFY(prefs);
        prefs->showPage(preferences::Page::EmulatorOptions);
        auto *options = prefs->findChild<QWidget *>(QStringLiteral("EmulatorOptionsPage"));
        auto *field = options->findChild<QLineEdit *>(QStringLiteral("PrefsEditfield2"));
        auto *use = options->findChild<QCheckBox *>(QStringLiteral("PrefCheckbox0"));
        // Clicked only when unchecked, as a click on a checked box would switch the language file
        // off; the button must be enabled once the box is on.
        if (!use->isChecked())
            QTest::mouseClick(use, Qt::LeftButton);
        QVERIFY(button(options, "LangButton")->isEnabled());
        const qsizetype told = started.program.sink.messages.size();
        QTest::mouseClick(button(options, "LangButton"), Qt::LeftButton);
        QTRY_COMPARE(dialogs.titles.size(), 1);
        // The dialog lets the file be chosen, and the refusal comes afterwards as one message,
        // while the field does not take the name.
        QVERIFY(dialogs.refused.isEmpty());
        QCOMPARE(started.program.sink.messages.size(), told + 1);
        QVERIFY2(started.program.sink.messages.constLast().contains(
                     QLatin1String("This file seems not to be a language file")),
                 qPrintable(started.program.sink.messages.constLast()));
        QVERIFY(!field->text().endsWith(QLatin1String("german.txt")));
        QTest::mouseClick(button(options, "LangButton"), Qt::LeftButton);
        QTRY_COMPARE(dialogs.titles.size(), 2);
        QCOMPARE(field->text(), platform::shortenHome(lng));
        QCOMPARE(dialogs.titles, QStringList(2, QStringLiteral("Select Language File (*.lng)")));
        // A pattern such as "*.lng" would hide files of other endings from the list, so no filter
        // may contain "*.".
        for (const QString &filters : std::as_const(dialogs.nameFilters))
            QVERIFY2(!filters.contains(QLatin1String("*.")), qPrintable(filters));
        QTest::mouseClick(button(prefs, "OKButton1"), Qt::LeftButton);
        QTRY_VERIFY(!modal());
    }

    // The image maker's folder dialog, opened from the DOSBox menu, asks for a folder by its
    // title and opens in the base images folder, else in Documents, never where the last choice
    // went.
    void imageMakerFolderDialog()
    {
        Started started;
        QVERIFY(started.ok);
        const QString documents
            = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(QDir().mkpath(documents));
        const QString images = started.folder.filePath(QStringLiteral("images"));
        const QString chosen = started.folder.filePath(QStringLiteral("chosen"));
        QVERIFY(QDir().mkpath(images) && QDir().mkpath(chosen));
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        App.PathToDosbox = QStringLiteral(MV_FAKE_EMULATOR);
        // Both the base images folder and the image maker's own last folder are emptied, so that
        // the first dialog has only Documents to fall back on.
        App.PathToimages.clear();
        App.PathtoimgMakeimage.clear();
        mvtest::FileDialogAnswers dialogs;
        dialogs.answer(chosen);
        dialogs.answer({});
        // Goes through the wizard once, from the menu item to the closed window, and uses up one
        // dialog answer. A failed check inside leaves the lambda only, not the case.
        const auto browseOnce = [&started] {
            started.openMenu(menus::TopMenu::DOSBox);
            QAction *item = started.item("DosbImgMakeGuiMenuitem");
            QVERIFY(item && item->isEnabled());
            item->trigger();
            QTRY_COMPARE(modalName(), QStringLiteral("ImgMakeGuiWndw"));
            QWidget *wizard = modal();
            wizard->findChild<QRadioButton *>(QStringLiteral("TypeCb1"))->click();
            QTest::mouseClick(button(wizard, "NextBtn1"), Qt::LeftButton);
            QTest::mouseClick(button(wizard, "NextBtn1"), Qt::LeftButton);
            QPushButton *browse = button(wizard, "BrowseBtn");
            // The button exists before its step is reached, so being visible is what shows that
            // the two clicks on Next led to the right step.
            QTRY_VERIFY(browse && browse->isVisible());
            QTest::mouseClick(browse, Qt::LeftButton);
            QTest::mouseClick(button(wizard, "ImgMakeOkBtn1"), Qt::LeftButton);
            QTRY_VERIFY(!modal());
        };
        browseOnce();
        // Set only after the first round, which chose another folder. The second dialog must open
        // in the images folder and not in that last choice, so the start folders are Documents,
        // then images.
        App.PathToimages = images;
        browseOnce();
        QCOMPARE(dialogs.titles, QStringList(2, QStringLiteral("Select a folder")));
        QCOMPARE(dialogs.startFolders, (QStringList {QDir::cleanPath(documents), images}));
    }

    // With the program's Toolbox folder there, the GUS tab offers its copy.
    void gusTabOffersToolboxCopy()
    {
        Started started;
        QVERIFY(started.ok);
        App.PathToToolbox[0] = started.folder.path();
        // Writing the path into App tells nobody, so the change is announced by the signal, as the
        // parts that depend on the Toolbox folder listen for it.
        emit AppEvents::instance().toolboxChanged();
        started.select(kKeen);
        auto *sound = started.page<settings::SoundDevicesPage>(ShellPage::Sound);
        sound->findChild<QTabWidget *>(QStringLiteral("TabPanelSnd"))->setCurrentIndex(1);
        QPushButton *copy = button(sound, "SndPushBtn4");
        // A widget counts as visible only when its page and tab are shown too, hence the switch to
        // tab 1 before this check.
        QVERIFY(copy->isVisible());
        QTest::mouseClick(copy, Qt::LeftButton);
        QCOMPARE(modalName(), QStringLiteral("ToolbCopyFilesWndw"));
    }

    // The start-parameters shortcut works again as soon as the game-info dialog closed.
    void startParametersAfterGameInfo()
    {
        Started started;
        QVERIFY(started.ok);
        started.select(kKeen);
        started.window().showToolbarPage(ShellPage::GameInfo);
        QTest::mouseClick(button(&started.window(), "GmsinfoBtn1"), Qt::LeftButton);
        QCOMPARE(modalName(), QStringLiteral("GameInfoWndw"));
        // Opening the menu while the dialog is up lets the items take the state that holds under a
        // modal window. The case then checks that this state does not stick once the dialog is
        // closed.
        started.openMenu(menus::TopMenu::Games);
        closeOpenSheets();
        QApplication::setActiveWindow(&started.window());
        // The menu is not opened again here: the item has to become enabled by itself, because the
        // shortcut of a disabled action does nothing.
        QTRY_VERIFY(started.item("GamesParametersMenu")->isEnabled());
        started.keys(QKeySequence(QStringLiteral("Ctrl+Alt+E")));
        QCOMPARE(modalName(), QStringLiteral("GameParamsWndw"));
    }

    // What the desktop cannot open is said, with the path.
    void desktopRefusalsAreReported_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("help") << "MvHelpMenuitem0";
        QTest::newRow("game folder") << "ViewGmsFldrinFndrMenuitem";
    }
    void desktopRefusalsAreReported()
    {
        QFETCH(QString, key);
        Started started;
        QVERIFY(started.ok);
        QStringList asked;
        // One handler serves both ways out, opening a file and revealing a folder. It notes the
        // path and returns false, which is the desktop's refusal.
        const auto refuse = [&asked](const QString &path) {
            asked << path;
            return false;
        };
        platform::setOpenHandlerForTesting(refuse);
        platform::setRevealHandlerForTesting(refuse);
        started.select(kKeen);
        // The key's prefix picks the menu: "MvHelpMenuitem0" belongs to Help, the game folder's
        // item to Drives.
        started.openMenu(key.startsWith(u"Mv") ? menus::TopMenu::Help : menus::TopMenu::Drives);
        QAction *action = started.item(key.toLatin1().constData());
        QVERIFY(action->isEnabled());
        action->trigger();
        // One request and one message: the refusal is neither tried again nor reported twice.
        QCOMPARE(asked.size(), 1);
        QCOMPARE(started.program.sink.messages.size(), 1);
        // The message shows the path with the platform's separators, so the recorded path is
        // converted the same way before it is searched for.
        QVERIFY2(started.program.sink.messages.first().contains(QDir::toNativeSeparators(
                     key.startsWith(u"Mv") ? asked.first() : QFileInfo(asked.first()).filePath())),
                 qPrintable(started.program.sink.messages.first()));
    }
};

int main(int argc, char **argv)
{
    // One object runs all the cases, so what a case needs afresh is made in init and Started, not
    // in this class.
    TestWiring test;
    return mvtest::runTest(&test, argc, argv);
}

#include "tst_wiring.moc"
