// The three sheets of the keyboard page, opened by its buttons over the main window: each shows
// the shown game, stores only on OK, and Cancel, Esc and the resets store nothing.

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include "common/Controls.h"
#include "common/FactsFixtures.h"
#include "common/FileDialogs.h"
#include "common/RecordingSink.h"
#include "common/TestMain.h"
#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "mainwindow/PageHostWidget.h"
#include "platform/FileManager.h"
#include "settings/keyboard/CodePageSheet.h"
#include "settings/keyboard/KeyMapperRules.h"
#include "settings/keyboard/KeyMapperSheet.h"
#include "settings/keyboard/KeyboardOptionsSheet.h"
#include "settings/keyboard/KeyboardPage.h"

namespace {

// The slot whose sheets are opened. setUpGame creates slots 0 to 19, so the index is valid before
// a Shell shows it.
constexpr qint64 kGame = 15;

EmulatorFacts dosbox(qint64 vv)
{
    return mvtest::emulatorFacts(QStringLiteral("DOSBox"), vv);
}

// Searches the whole tree below the parent, not just direct children. Name and class must both
// match: a widget of that name but of another class gives null.
template<class T> T *child(QWidget *parent, const QString &name)
{
    return parent->findChild<T *>(name);
}

// The page as the main window holds it, and the window its sheets open over.
struct Shell
{
    // Declared before the page, so it is destroyed after it. The sheets are children of this
    // window, not of the page.
    QWidget window;
    std::unique_ptr<ui::GamePage> page;

    explicit Shell(const EmulatorFacts &facts)
    {
        // The page is made by the same function that serves the shell's pages, not constructed
        // directly, so its buttons lead to the sheets. A bare KeyboardPage only sends signals for
        // them.
        page.reset(mainwindow::createShellPage(mainwindow::ShellPage::Keyboard, &window));
        page->setParent(&window);
        window.resize(600, 600);
        window.show();
        // Comes last, so the page already sits in its visible window when it learns which game and
        // emulator the buttons act on.
        page->showSlot(kGame, facts);
    }
    // The page is a child of the window, and the window's destructor deletes its children.
    // Releasing the pointer leaves that as the one place where the page is deleted.
    ~Shell() { page.release(); }

    // Presses the page's button `index`; the sheet it opens.
    template<class Sheet> Sheet *press(int index, const char *name)
    {
        // A real mouse click, so a disabled button opens nothing and the caller gets null.
        QTest::mouseClick(
            child<QPushButton>(page.get(), QStringLiteral("KbdPushBtn") + QString::number(index)),
            Qt::LeftButton);
        // Searched below the window, since the sheet's parent is the window; a search below the
        // page would not find it.
        auto *sheet = child<Sheet>(&window, QLatin1String(name));
        // A sheet that exists but isn't visible counts as not opened, so one that was closed and
        // is still a child can't pass for a new one.
        if (sheet && !sheet->isVisible())
            return nullptr;
        return sheet;
    }
};

// Takes "ok" or "cancel" for the two buttons; any other word presses Esc. A click on a disabled OK
// does nothing, so callers choose "cancel" when they expect OK to be grey.
void finish(QDialog *sheet, const QString &how)
{
    if (how == QLatin1String("ok"))
        QTest::mouseClick(sheet->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    else if (how == QLatin1String("cancel"))
        QTest::mouseClick(sheet->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel),
                          Qt::LeftButton);
    else
        QTest::keyClick(sheet, Qt::Key_Escape);
    // Runs the events the closing may have queued, before the caller looks at what was stored. The
    // callers don't use the sheet pointer after this.
    QCoreApplication::processEvents();
}

} // namespace

// Each test opens a sheet by clicking the page's button in a Shell, works its controls, leaves it
// through finish() and then compares the slot and the App fields. Values are put into App before
// the Shell is built, because the page and the sheet read them when they are shown.
class TestKeyboardSheets : public QObject
{
    Q_OBJECT

    void setUpGame()
    {
        resetAppForTesting();
        App.Games.resize(20);
        App.NumberOfGames = 16;
        // The folder lies below the test's home path, which is why paths inside it are expected in
        // their short form beginning with "~".
        App.PathToConfigurations = mvtest::homePath() + QStringLiteral("/Configurations");
        GameSlot &g = App.Games[kGame];
        g.GameTitle = QStringLiteral("Sky Roads");
        // The last part of the default mapper folder: together with the path above it gives
        // "~/Configurations/SkyRoads".
        g.ProfilShortname = QStringLiteral("SkyRoads");
        g.KbdLayoutlistindex = 2;
        g.kbdlayout = QStringLiteral("Germany (Standard)");
        g.KbdLayoutNmbr = 3; // an old group the layout no longer has
        g.KbdUseCodepage = true;
        g.KbdCodpageString = QStringLiteral("850");
        // On purpose not the place of code page 850, which is 1. The code-page tests can thus see
        // whether OK corrected the place or Cancel left it.
        g.KbdCodpage = 7;
        // The opposite of the sheet's default: a reset followed by OK has to turn it to true, so a
        // reset that did nothing would be noticed.
        g.UseScanCodes = false;
        App.GamesHasBeenSaved = true;
    }

private Q_SLOTS:
    // Qt Test calls init() before each test function and before each row of its data, so no case
    // sees what the one before it stored.
    void init() { setUpGame(); }

    // "stored" is both the expected value of UseScanCodes and the sign that something changed. It
    // can serve as both because the slot starts with false.
    void options_data()
    {
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("stored");
        QTest::newRow("OK unchanged") << false << false << "ok" << false;
        QTest::newRow("OK ticked") << true << false << "ok" << true;
        QTest::newRow("Cancel") << true << false << "cancel" << false;
        QTest::newRow("Esc") << true << false << "esc" << false;
        // The reset changes only the controls of the sheet. Cancel must drop it like a change made
        // by hand, and only OK in the next case writes it.
        QTest::newRow("reset then Cancel") << false << true << "cancel" << false;
        QTest::newRow("reset then OK") << false << true << "ok" << true;
    }
    void options()
    {
        QFETCH(bool, toggle);
        QFETCH(bool, reset);
        QFETCH(QString, how);
        QFETCH(bool, stored);
        Shell shell(dosbox(74));
        // Stands for the Edit menu item of the page. Text and visibility both differ from what the
        // sheet sets, so the test can see them replaced on opening and put back on closing.
        App.EditSetDefStrText = QStringLiteral("page's text");
        App.EditSetDefShowVar = false;
        QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);
        auto *sheet = shell.press<settings::KeyboardOptionsSheet>(1, "KeybOptionsWndw");
        QVERIFY(sheet);
        // The Edit menu offers the sheet's reset while it is open, and the page's item after.
        QCOMPARE(App.EditSetDefStrText, QStringLiteral("Set values to default"));
        QVERIFY(App.EditSetDefShowVar);
        QCOMPARE(sheet->windowModality(), Qt::WindowModal);
        QCOMPARE(sheet->parentWidget(), &shell.window);
        auto *box = child<QCheckBox>(sheet, QStringLiteral("KeybOptionsCheckBox"));
        QVERIFY(!box->isChecked());
        if (toggle)
            mvtest::click(sheet, QStringLiteral("KeybOptionsCheckBox"));
        if (reset)
            sheet->resetToDefaults();
        // Neither the tick nor the reset may tell of a change while the sheet is still open.
        QCOMPARE(changed.count(), 0);
        finish(sheet, how);
        QCOMPARE(App.Games[kGame].UseScanCodes, stored);
        // Only a change is told and to be saved: OK on the value as it was is neither.
        QCOMPARE(changed.count(), stored ? 1 : 0);
        QCOMPARE(App.EditSetDefStrText, QStringLiteral("page's text"));
        QVERIFY(!App.EditSetDefShowVar);
        // The flag starts as true and must fall only when a value was stored. After Cancel, for
        // example, "stored" is false and the flag must still be true.
        QCOMPARE(App.GamesHasBeenSaved, !stored);
    }

    // The first two columns are the slot before the sheet opens, "pick", "untick" and "how" are
    // what the user does, "shown" and "unavailable" are what the sheet displays at first, and the
    // last four are the slot afterwards.
    void codePage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<qint64>("storedRow");
        QTest::addColumn<QString>("pick"); // empty: leave the choice
        QTest::addColumn<bool>("untick");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("unavailable");
        QTest::addColumn<QString>("codePage");
        QTest::addColumn<qint64>("row");
        QTest::addColumn<qint64>("group");
        QTest::addColumn<bool>("use");
        // The slot holds place 7 and group 3, neither of which fits its layout and code page. The
        // sheet goes by the number 850, and OK puts both right: place 1 and group 15.
        QTest::newRow("shown by number, OK stores its first place and the group")
            << "850" << qint64(7) << "" << false << "ok"
            << "850" << false << "850" << qint64(1) << qint64(15) << true;
        // The stored place is not the index in the box. 852 stands at index 3 of the offered
        // pages, yet 4 is stored, and 437 at index 2 is stored as 3.
        QTest::newRow("another code page")
            << "850" << qint64(7) << "852" << false << "ok"
            << "850" << false << "852" << qint64(4) << qint64(15) << true;
        // Only the use of the code page is switched off. Its number stays in the slot, so ticking
        // the box again can bring it back.
        QTest::newRow("untick keeps the code page")
            << "850" << qint64(7) << "" << true << "ok"
            << "850" << false << "850" << qint64(1) << qint64(15) << false;
        // A new choice and an unticked box are both dropped, and the old place 7 and group 3 stay
        // as they are: the correction belongs to OK, not to opening the sheet.
        QTest::newRow("Cancel") << "850" << qint64(7) << "852" << true << "cancel"
                                << "850" << false << "850" << qint64(7) << qint64(3) << true;
        QTest::newRow("Esc") << "850" << qint64(7) << "852" << true << "esc"
                             << "850" << false << "850" << qint64(7) << qint64(3) << true;
        // A code page the emulator can't load is shown and kept with its place, 6, as long as no
        // other is picked. The group is still brought up to date to 15.
        QTest::newRow("unloadable kept")
            << "30009" << qint64(6) << "" << false << "ok"
            << "30009" << true << "30009" << qint64(6) << qint64(15) << true;
        QTest::newRow("unloadable replaced")
            << "30009" << qint64(6) << "437" << false << "ok"
            << "30009" << true << "437" << qint64(3) << qint64(15) << true;
        // Text that is no plain number is neither cut down to 850 nor replaced; even its place 99
        // survives OK.
        QTest::newRow("not a number kept")
            << "850x" << qint64(99) << "" << false << "ok"
            << "850x" << true << "850x" << qint64(99) << qint64(15) << true;
    }
    void codePage()
    {
        QFETCH(QString, stored);
        QFETCH(qint64, storedRow);
        QFETCH(QString, pick);
        QFETCH(bool, untick);
        QFETCH(QString, how);
        QFETCH(QString, shown);
        QFETCH(bool, unavailable);
        QFETCH(QString, codePage);
        QFETCH(qint64, row);
        QFETCH(qint64, group);
        QFETCH(bool, use);
        // Replaces the values of setUpGame. This has to happen before the Shell is built and the
        // sheet opened.
        App.Games[kGame].KbdCodpageString = stored;
        App.Games[kGame].KbdCodpage = storedRow;
        Shell shell(dosbox(74));
        // Set to true so that the sheet can be seen to hide the menu item while it is open; the
        // check after finish() wants it visible again.
        App.EditSetDefShowVar = true;
        auto *sheet = shell.press<settings::CodePageSheet>(0, "KbdCdPgWndw");
        QVERIFY(sheet);
        QVERIFY(!App.EditSetDefShowVar); // no reset of its own
        QCOMPARE(sheet->windowModality(), Qt::WindowModal);
        QCOMPARE(sheet->parentWidget(), &shell.window);
        auto *pages = child<QComboBox>(sheet, QStringLiteral("KbdPopupMenu"));
        QCOMPARE(pages->currentText(), shown);
        QCOMPARE(child<QLabel>(sheet, QStringLiteral("KbdCdPgUnavailableLabel"))->isVisible(),
                 unavailable);
        QStringList offered;
        // A stored code page that can't be loaded takes the first place in the box. It is skipped
        // here, so that the comparison covers only the pages really offered.
        for (int i = unavailable ? 1 : 0; i < pages->count(); ++i)
            offered << pages->itemText(i);
        // 0.74-3 loads none of 859, 30009 and 30020 of the German group.
        QCOMPARE(offered, (QStringList {"858", "850", "437", "852", "853"}));
        // An empty "pick" leaves the box alone. That differs from picking the shown page, because
        // it tests OK without any choice made.
        if (!pick.isEmpty())
            pages->setCurrentIndex(pages->findText(pick));
        if (untick)
            QTest::mouseClick(child<QCheckBox>(sheet, QStringLiteral("KbdCb")), Qt::LeftButton);
        finish(sheet, how);
        QVERIFY(App.EditSetDefShowVar);
        const GameSlot &g = App.Games[kGame];
        QCOMPARE(g.KbdCodpageString, codePage);
        QCOMPARE(g.KbdCodpage, row);
        QCOMPARE(g.KbdLayoutNmbr, group);
        QCOMPARE(g.KbdUseCodepage, use);
    }

    // "defaultOn" and "okEnabled" describe the sheet after the action and before it is closed;
    // "folder" is what the slot holds at the end.
    void keyMapperFolders_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("action"); // none, default, own, chosen, remove
        QTest::addColumn<bool>("defaultOn");
        QTest::addColumn<bool>("okEnabled");
        QTest::addColumn<QString>("folder");
        const QString profile = "~/Configurations/SkyRoads";
        // The default is shown as chosen, but the slot stays empty after OK: the path is written
        // only when the default is actually chosen, as in the case "default chosen".
        QTest::newRow("none stored: default, kept empty") << ""
                                                          << "none" << true << true << "";
        // Another folder inside Configurations also counts as the default choice, although the
        // caption names the folder of this game. Without an action the stored path is not replaced
        // by that caption.
        QTest::newRow("inside Configurations: kept as stored")
            << "~/Configurations/Other"
            << "none" << true << true << "~/Configurations/Other";
        QTest::newRow("own folder kept") << "~/Keys ü x"
                                         << "none" << false << true << "~/Keys ü x";
        QTest::newRow("default chosen") << "~/Keys ü x"
                                        << "default" << true << true << profile;
        QTest::newRow("folder chosen") << ""
                                       << "chosen" << false << true << "~/My Keys ü";
        // Choosing an own folder without giving one leaves OK grey. After removePath, in the next
        // case, OK stays enabled and stores an empty path.
        QTest::newRow("own without a folder") << ""
                                              << "own" << false << false << "";
        QTest::newRow("path removed") << "~/Keys ü x"
                                      << "remove" << false << true << "";
    }
    void keyMapperFolders()
    {
        QFETCH(QString, stored);
        QFETCH(QString, action);
        QFETCH(bool, defaultOn);
        QFETCH(bool, okEnabled);
        QFETCH(QString, folder);
        App.Games[kGame].PathToMapper = stored;
        App.Games[kGame].startmapper = true;
        App.MapperfileNameStr = QStringLiteral("mapper-0.74.map");
        Shell shell(dosbox(74));
        auto *sheet = shell.press<settings::KeyMapperSheet>(2, "KeymapperWndw");
        QVERIFY(sheet);
        QCOMPARE(sheet->windowModality(), Qt::WindowModal);
        QCOMPARE(sheet->parentWidget(), &shell.window);
        // Must exist before the path button is clicked: it supplies the folder the dialog would
        // return and records the dialog's title.
        mvtest::FileDialogAnswers dialogs;
        const QString chosen = mvtest::homePath() + QStringLiteral("/My Keys ü");
        QVERIFY(QDir().mkpath(chosen));
        dialogs.answer(chosen);
        auto *defaultRadio = child<QRadioButton>(sheet, QStringLiteral("KbdMapperRadio0"));
        QCOMPARE(defaultRadio->text(), QStringLiteral("~/Configurations/SkyRoads"));
        if (action == QLatin1String("default"))
            defaultRadio->click(); // a click on its caption
        // "chosen" needs both steps: first the choice of an own folder, then the button that asks
        // for it.
        if (action == QLatin1String("own") || action == QLatin1String("chosen"))
            child<QRadioButton>(sheet, QStringLiteral("KbdMapperRadio1"))->click();
        if (action == QLatin1String("chosen")) {
            QTest::mouseClick(child<QPushButton>(sheet, QStringLiteral("KeymapperPathBtn")),
                              Qt::LeftButton);
            QCOMPARE(dialogs.titles,
                     QStringList {QStringLiteral("Key mapper folder of 'Sky Roads'")});
            // The dialog answers with an absolute path, while the field shows it shortened: the
            // home path followed by "/My Keys ü" becomes "~/My Keys ü".
            QCOMPARE(child<QLineEdit>(sheet, QStringLiteral("Keymapperfield0"))->text(), folder);
        }
        if (action == QLatin1String("remove"))
            sheet->removePath();
        QCOMPARE(defaultRadio->isChecked(), defaultOn);
        auto *ok = sheet->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        QCOMPARE(ok->isEnabled(), okEnabled);
        // With OK grey the sheet can only be left without storing, so this case ends through
        // Cancel and checks that the old path is still there.
        if (!okEnabled) {
            finish(sheet, "cancel");
            QCOMPARE(App.Games[kGame].PathToMapper, stored);
            return;
        }
        finish(sheet, "ok");
        QCOMPARE(App.Games[kGame].PathToMapper, folder);
        // Changing the folder must not touch whether the game starts with the mapper.
        QCOMPARE(App.Games[kGame].startmapper, true);
    }

    // "accepted" says whether the name in the field is allowed: OK is enabled and the problem
    // label hidden, or the other way round. "start" is the expected startmapper, which is true
    // before each case.
    void keyMapperNameAndStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("nameAfter");
        QTest::addColumn<bool>("start");
        QTest::newRow("own name") << "my keys.map" << false << "ok" << true << "my keys.map"
                                  << true;
        // An empty field is allowed, and what gets stored is not the empty text but the default
        // name for the shown emulator.
        QTest::newRow("empty is the default")
            << "" << false << "ok" << true << core::mapperfileName(dosbox(74)) << true;
        // This name and the three after it are refused because they could lead to another folder
        // or hold a control character. The old name must survive.
        QTest::newRow("parent folder") << "../x.map" << false << "ok" << false << "old.map" << true;
        QTest::newRow("folder in name") << "a/b" << false << "ok" << false << "old.map" << true;
        QTest::newRow("backslash") << "a\\b" << false << "ok" << false << "old.map" << true;
        QTest::newRow("control character") << "a\tb" << false << "ok" << false << "old.map" << true;
        QTest::newRow("reset starts without mapper")
            << "old.map" << true << "ok" << true << "old.map" << false;
        // Combines a new name with a reset, so that Cancel has two changes to drop: one in App and
        // one in the slot.
        QTest::newRow("Cancel") << "new.map" << true << "cancel" << true << "old.map" << true;
    }
    void keyMapperNameAndStart()
    {
        QFETCH(QString, name);
        QFETCH(bool, reset);
        QFETCH(QString, how);
        QFETCH(bool, accepted);
        QFETCH(QString, nameAfter);
        QFETCH(bool, start);
        App.Games[kGame].startmapper = true;
        // The file name is kept in App itself, not in the game's slot, unlike startmapper and the
        // folder.
        App.MapperfileNameStr = QStringLiteral("old.map");
        Shell shell(dosbox(74));
        auto *sheet = shell.press<settings::KeyMapperSheet>(2, "KeymapperWndw");
        QVERIFY(sheet);
        auto *field = child<QLineEdit>(sheet, QStringLiteral("Keymapperfield1"));
        QCOMPARE(field->text(), QStringLiteral("old.map"));
        // Setting the text is enough to have the name checked: the state of OK is read below
        // without any further event.
        field->setText(name);
        if (reset)
            sheet->resetToDefaults();
        auto *ok = sheet->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        QCOMPARE(ok->isEnabled(), accepted);
        QCOMPARE(child<QLabel>(sheet, QStringLiteral("KeymapperNameProblem"))->isVisible(),
                 !accepted);
        // A refused name has OK greyed, so those cases leave through Cancel whatever "how" says.
        finish(sheet, accepted ? how : QStringLiteral("cancel"));
        QCOMPARE(App.MapperfileNameStr, nameAfter);
        QCOMPARE(App.Games[kGame].startmapper, start);
    }

    void keyMapperOpensTheFolder()
    {
        mvtest::RecordingSink sink;
        QStringList revealed;
        // Takes the place of the file manager: it notes the path and reports success, so no window
        // opens during the test. It holds a reference to the local list and is therefore removed
        // again at the end of the test.
        platform::setRevealHandlerForTesting([&revealed](const QString &path) {
            revealed << path;
            return true;
        });
        App.Games[kGame].PathToMapper = QStringLiteral("~/Missing Keys");
        {
            Shell shell(dosbox(74));
            auto *sheet = shell.press<settings::KeyMapperSheet>(2, "KeymapperWndw");
            auto *open = child<QPushButton>(sheet, QStringLiteral("OpenFldrinFndrBtn"));
            // The folder doesn't exist yet. The sheet must report it by its last part only,
            // "Missing Keys", and must not ask the file manager for it.
            QTest::mouseClick(open, Qt::LeftButton);
            QCOMPARE(sink.messages, QStringList {"Can't find the folder 'Missing Keys'."});
            QVERIFY(revealed.isEmpty());
            QVERIFY(QDir().mkpath(mvtest::homePath() + QStringLiteral("/Missing Keys")));
            // The same button of the same open sheet now works, so the folder has to be looked for
            // at each click and not once on opening. The path handed over is absolute, although
            // the slot holds it with "~".
            QTest::mouseClick(open, Qt::LeftButton);
            QCOMPARE(revealed, QStringList {mvtest::homePath() + QStringLiteral("/Missing Keys")});
            finish(sheet, "cancel");
        }
        platform::setRevealHandlerForTesting({});
    }

    void keyMapperRules()
    {
        App.PathToConfigurations = mvtest::homePath() + QStringLiteral("/Configurations");
        // Both spellings of a path are accepted, the short one with "~" and the absolute one, and
        // folders at any depth count, as "A/b" below shows.
        QVERIFY(settings::isInConfigurationsFolder(QStringLiteral("~/Configurations/A")));
        QVERIFY(settings::isInConfigurationsFolder(mvtest::homePath() + "/Configurations/A/b"));
        // A common beginning is not enough: "ConfigurationsX" starts with the same letters but is
        // a different folder.
        QVERIFY(!settings::isInConfigurationsFolder(QStringLiteral("~/ConfigurationsX/A")));
        QVERIFY(!settings::isInConfigurationsFolder(QStringLiteral("/tmp/Application Support")));
        QVERIFY(!settings::isInConfigurationsFolder(QString()));
        // Two changes at once: the home path becomes "~" and the slash at the end is dropped. A
        // path outside the home folder, as in the next check, is stored as it is.
        QCOMPARE(settings::storedMapperFolder(mvtest::homePath() + "/a b/"),
                 QStringLiteral("~/a b"));
        QCOMPARE(settings::storedMapperFolder(QStringLiteral("/srv/keys")),
                 QStringLiteral("/srv/keys"));
        // The function returns the text of the problem, so a name is allowed exactly when the
        // result is empty.
        QVERIFY(settings::mapperFileNameProblem(QStringLiteral("..")).size() > 0);
        QVERIFY(settings::mapperFileNameProblem(QStringLiteral("x.map")).isEmpty());
        // An empty name is no problem, since the sheet replaces it with the default name on OK.
        QVERIFY(settings::mapperFileNameProblem(QString()).isEmpty());
        // A break in the name would be written as a blank, and DOSBox would read another file.
        QVERIFY(settings::mapperFileNameProblem(QStringLiteral("a\nb.map")).size() > 0);
        // U+2028 and U+2029 are the Unicode separators for lines and paragraphs. They are refused
        // like "\n", although they are not control characters in the ASCII range.
        QVERIFY(settings::mapperFileNameProblem(QStringLiteral("a\u2028b.map")).size() > 0);
        QVERIFY(settings::mapperFileNameProblem(QStringLiteral("a\u2029b.map")).size() > 0);
    }
};

MV_TEST_MAIN(TestKeyboardSheets)
#include "tst_keyboardsheets.moc"
