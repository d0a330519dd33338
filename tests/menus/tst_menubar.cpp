// The menu bar on the offscreen platform: the ten menus with their items, texts, shortcuts, order,
// separators and roles; each item reaches what it is for (the windows it opens, the runs, lists,
// pages and files); the About and indication windows.

#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>
#include <QUrl>

#include <memory>

#include "common/MenuItems.h"
#include "common/ProgramFixture.h"
#include "common/RunWaits.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/AppEvents.h"
#include "core/MorvalinthTexts.h"
#include "core/Translations.h"
#include "data/GamesListReader.h"
#include "emulator/ConsoleWindow.h"
#include "emulator/EmulatorRun.h"
#include "entries/GameEntries.h"
#include "mainwindow/GamesFilter.h"
#include "mainwindow/GamesListWidget.h"
#include "mainwindow/PageHostWidget.h"
#include "menus/AboutWindow.h"
#include "menus/IndicationWindow.h"
#include "menus/InstallMenuBar.h"
#include "menus/MainMenuBar.h"
#include "menus/MenuActions.h"
#include "mounting/DriveTexts.h"
#include "platform/FileManager.h"
#include "platform/HostSystem.h"
#include "platform/ModifierKeys.h"
#include "platform/PathForms.h"
#include "startup/ShutdownSequence.h"
#include "startup/StartupFiles.h"
#include "toolbox/ToolboxEntries.h"
#include "ui/CaptionMarks.h"
#include "ui/DefaultsTarget.h"
#include "ui/GamePage.h"
#include "ui/Mnemonics.h"
#include "ui/Pictures.h"
#include "ui/TextSizeControl.h"
#include "windows/ShortcutsWindow.h"
#include "windows/TextFileWindow.h"

using namespace mvtest;
using mainwindow::ShellPage;

namespace {

QString gamesList()
{
    return data::gamesListFolder() + QLatin1Char('/')
        + QString::fromUtf16(data::kGamesListFileName);
}

// The program with the two user's games of the fixture, both titled alike, and the fake emulator
// as plain DOSBox.
// A caption as the menu shows it: without the "&" of its access key, which the menus give.
QString shownCaption(QString text)
{
    text.replace(QLatin1String("&&"), QChar(0x1));
    text.remove(QLatin1Char('&'));
    return text.replace(QChar(0x1), QLatin1Char('&'));
}

void startWithTwoGames(ProgramFixture &program)
{
    QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
    QVERIFY(program.quitByCloseButton());
    putFile(gamesList(),
            fileBytes(QStringLiteral(MV_SOURCE_DIR "/tests/data/data/"
                                                   "gameslist-two-games.MvGamesX64")));
    QCOMPARE(program.restart(), MainWindow::StartOutcome::Started);
    QVERIFY(App.NumberOfGames >= core::kFirstUserGameSlot + 1);
    App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
    App.PathToDosbox = QStringLiteral(MV_FAKE_EMULATOR);
    App.EnableDOSMenus = true;
    App.ShowRunMenuVar = true;
}

// The menu items and their rules, as the main window holds them.
menus::MenuActions *menuActions(QWidget &window)
{
    return window.findChild<menus::MenuActions *>(QStringLiteral("MenuActions"));
}

// The About window on screen, if one is.
menus::AboutWindow *shownAboutWindow(MainWindow &window)
{
    for (auto *about : window.findChildren<menus::AboutWindow *>(QStringLiteral("AboutWindow"))) {
        if (about->isVisible())
            return about;
    }
    return nullptr;
}

QAction *item(MainWindow &window, const QString &key)
{
    menus::MenuActions *actions = menuActions(window);
    return actions ? actions->action(mvtest::menuItemNamed(key)) : nullptr;
}

// Opens the menu holding `key` (so the rules run as for the user) and chooses the item.
bool choose(MainWindow &window, const QString &key)
{
    QAction *action = item(window, key);
    if (!action)
        return false;
    menuActions(window)->refresh();
    if (!action->isEnabled() || !action->isVisible())
        return false;
    action->trigger();
    return true;
}

// A game added as a copy of the game in `slot` under another title, as the wizard adds one; its
// slot, or -1.
qint64 addGameLike(qint64 slot, const QString &title)
{
    const qint64 added = entries::reserveNewGameSlot();
    if (added < 0)
        return -1;
    const GameSlot copied = slotAt(slot);
    editSlot(added, [&copied, &title](GameSlot &g) {
        g = copied;
        g.GameTitle = title;
    });
    entries::acceptNewGame(added);
    return added;
}

QJsonObject readRecord(const QString &path)
{
    return QJsonDocument::fromJson(fileBytes(path)).object();
}

// A page and a sheet that can put their values back, recording what was asked.
class RecordingTarget : public ui::DefaultsTarget
{
public:
    bool offersDefaults(bool) const override { return offers; }
    QString defaultsItemTitle(bool alt) const override
    {
        return alt ? QStringLiteral("Alt title") : QStringLiteral("Title");
    }
    QString defaultsQuestion(bool alt) const override
    {
        return asks ? (alt ? QStringLiteral("Reset all?") : QStringLiteral("Reset?")) : QString();
    }
    void resetToDefaults(bool alt) override { resets << alt; }
    bool offers = true;
    bool asks = true;
    QList<bool> resets;
};

class RecordingPage : public ui::GamePage, public RecordingTarget
{
public:
    void retranslate() override { }
};

class RecordingSheet : public QDialog, public RecordingTarget
{
};

struct ItemRow
{
    const char *key;
    const char *text;
    const char *shortcut;
};

// Every item as the bar builds it: English text and shortcut (Ctrl for the Command key, Alt for
// Option).
const ItemRow kItems[] = {
    {"AnotherGameMenu", "Run non-listed game…", "Ctrl+O"},
    {"RecentMenuitem0", "Empty", ""},
    {"RecentMenuitem5", "Ohne Titel", ""},
    {"RunMenu", "Run this game now", "Ctrl+R"},
    {"OpenDbInFndrMenuitem", "Show #CurrentDosbName in the file manager", ""},
    {"FileRestoreGmsListMenuitem0", "Save games list copy…", "Ctrl+S"},
    {"FileRestoreGmsListMenuitem1", "Restore games list…", "Ctrl+Alt+O"},
    {"FileSpecDrvCMenuitem", "Specify base 'drive C:' path…", ""},
    {"SetCapturesMenuitem", "Set captures folder…", ""},
#ifdef Q_OS_MACOS
    {"FileCopyFilesMenuitem", "Copy Toolbox files to Application Support…", ""},
#else
    {"FileCopyFilesMenuitem", "Copy Toolbox files to the data folder…", ""},
#endif
    {"ActivateMainWndwMenu", "Maximize Morvalinth", "Ctrl+M"},
    {"EditUndo", "&Undo", "Ctrl+Z"},
    {"EditCut", "Cu&t", "Ctrl+X"},
    {"EditCopy", "&Copy", "Ctrl+C"},
    {"EditPaste", "&Paste", "Ctrl+V"},
    {"EditClear", "&Delete", ""},
    {"EditSelectAll", "&Select all", "Ctrl+A"},
    {"EditSetDefMenuitem", "Set values to default", "Ctrl+Alt+B"},
    {"EditAutoeMenu", "Edit AUTOEXEC.BAT…", "Ctrl+E"},
    {"PreferencesMenu", "Preferences…", ""},
    {"GameslistMenu0", "Games included", "Ctrl+T"},
    {"GameslistMenu1", "User's games", "Ctrl+G"},
    {"GameslistMenu2", "Morvalinth Toolbox", ""},
#ifdef Q_OS_MACOS
    {"GameslistMenu3", "Application Support", ""},
#else
    {"GameslistMenu3", "Data folder", ""},
#endif
    {"GameslistMenu4", "Drag && drop area", ""},
    {"FileResetWndwSizeMenuitem", "Reset window size…", ""},
    {"GenreListedMenuitem0", "All genres", "Ctrl+Alt+A"},
    {"GenreListedMenuitem2", "Application", "Ctrl+1"},
    {"GenreListedMenuitem8", "Action/Adventure", "Ctrl+7"},
    {"GenreListedMenuitem9", "First Person Shooter (FPS)", ""},
    {"GenreListedMenuitem12", "Emulation Application", ""},
    {"GenreListedMenuitem13", "Strategy (turn-based) ", "Ctrl+0"},
    {"GenreListedMenuitem14", "Strategy (board)", "Ctrl+Shift+Alt+0"},
    {"GenreListedMenuitem15", "Strategy (real-time)", "Ctrl+Alt+0"},
    {"GenreListedMenuitem16", "Tool Application", ""},
    {"GameInfoMenu", "Game info…", "Ctrl+I"},
    {"GameIcoMenuitem", "Icon file to be displayed…", ""},
    {"GamesParametersMenu", "&Edit game parameters…", "Ctrl+Alt+E"},
    {"GmsReadmeMenu0", "Open #File", ""},
    {"GmsReadmeMenu1", "Open #File with the text editor", ""},
    {"AddGamesMenu0", "Add game entry…", "Ctrl++"},
    {"AddGamesMenu1", "Remove #GameTitle…", "Ctrl+-"},
    {"DrivesSubMenuitem0", "Floppy settings", ""},
    {"DrivesSubMenuitem1", "HDD settings", ""},
    {"DrivesSubMenuitem2", "CD-ROM settings", ""},
    {"DrivesSubMenuitem4", "Toolbox drive settings…", ""},
    {"FldrDiskSizeMenu0", "Set -size parameters…", ""},
    {"FldrDiskSizeMenu1", "Set -freesize parameter…", ""},
    {"GraphicsMenuitem0", "Graphics settings", ""},
    {"GraphicsMenuitem1", "Set scaler type…", ""},
    {"GraphicsMenuitem2", "Amount of frames to skip…", ""},
    {"GraphicsMenuitem3", "Render options", ""},
    {"GraphicsVgaMenuitem0", "Video memory options", ""},
    {"GraphicsVgaMenuitem3", "Set glide options…", ""},
    {"FileRunDosboxMenu", "Run plain DOSBox…", "Ctrl+B"},
    {"RunDosbHelpMenu", "Run DOSBox Help…", ""},
    {"DosbMountMenu0", "Count CD/DVD drives…", "Ctrl+Alt+C"},
    {"DosbMountMenu1", "List mount commands", "Ctrl+L"},
    {"DosbMountMenu2", "View configuration file", "Ctrl+Alt+V"},
    {"DosbMountMenu3", "Test mount commands", "Ctrl+Alt+T"},
    {"DosbMountMenu4", "Run DB-INFO.BAT", "Ctrl+D"},
    {"DosbImgMakeGuiMenuitem", "Run #CurrentDosbName IMGMAKE GUI…", ""},
    {"WndwMainMenuitem0", "mv main wndw", ""},
    {"WndwMainMenuitem2", "Show DOSBox keyboard shortcuts", ""},
    {"WndwMenuitem0", "No DOSB. window", ""},
    {"WndwMenuitem1", "Preferences…", ""},
    {"WndwMenuitem2", "Reset settings", ""},
    {"MvHelpMenuitem0", "Morvalinth help", platform::kHelpShortcut},
    {"MvToolbMenuitem0", "About Toolbox included…", ""},
    {"HelpSVGAPtchMenu", "SVGA patch readme…", ""},
    {"AboutMenuitem0", "About Morvalinth…", ""},
    {"AboutMenuitem1", "About DOSBox\u2026", ""},
    {"CountMenu", "Count serial ports…", ""},
    {"FileQuit", "Quit", "Ctrl+Q"},
};

} // namespace

// Receives the URLs QDesktopServices would open.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QUrl *target = nullptr;
    Q_INVOKABLE void open(const QUrl &url) { *target = url; }
};

class TestMenuBar : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        qputenv("MV_FAKE_RECORD", m_dir->filePath(QStringLiteral("record.json")).toLocal8Bit());
        platform::setOptionKeyForTesting(false);
    }

    void cleanup()
    {
        platform::setOptionKeyForTesting(std::nullopt);
        platform::setRevealHandlerForTesting({});
        for (emulator::EmulatorRun *run : emulator::Runs::instance().running()) {
            run->quit(100);
            waitForEnd(run, 5000);
        }
        emulator::Runs::instance().clear();
    }

    void itemsAsBuilt_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shortcut");
        for (const ItemRow &row : kItems)
            QTest::newRow(row.key) << QString::fromLatin1(row.key) << QString::fromUtf8(row.text)
                                   << QString::fromLatin1(row.shortcut);
    }

    void itemsAsBuilt()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(QString, shortcut);
        menus::MenuActions actions(nullptr);
        QAction *action = actions.action(mvtest::menuItemNamed(key));
        QVERIFY(action);
        QCOMPARE(action->objectName(), key);
        QCOMPARE(action->text(), text);
        // Preferences answers the keys the platform gives them: none where it has none (most
        // Linux desktops), Ctrl+Shift+, on KDE, Command-comma on macOS.
        if (key == QLatin1String("PreferencesMenu"))
            QCOMPARE(action->shortcuts(), QKeySequence::keyBindings(QKeySequence::Preferences));
        else
            QCOMPARE(action->shortcut(), QKeySequence(shortcut, QKeySequence::PortableText));
    }

    // A caption too long for its menu is shortened with "…" and shows whole as the tool tip; it
    // follows its text and the menu's font each time the menus are refreshed.
    void longCaptionsFitTheirMenu()
    {
        menus::MenuActions actions(nullptr);
        menus::MainMenuBar bar(&actions);
        const menus::MenuItemId id = mvtest::menuItemNamed(QStringLiteral("AddGamesMenu1"));
        QAction *action = actions.action(id);
        QVERIFY(action);
        const QString whole
            = QStringLiteral("Remove ") + QString(QStringLiteral("Long Title ")).repeated(12);
        const auto apply = [&](const QString &text) {
            menus::MenuStates states;
            states.insert(id, menus::ItemState {true, true, text, {}, {}});
            actions.applyStates(states);
        };
        apply(whole);
        const QString cut = action->text();
        QVERIFY2(cut.endsWith(QChar(0x2026)) && cut.size() < whole.size(), qPrintable(cut));
        QCOMPARE(action->toolTip(), whole);
        apply(whole);
        QCOMPARE(action->text(), cut);
        apply(QStringLiteral("Remove Keen"));
        // The menu gives its items access keys of their own.
        QCOMPARE(QString(action->text()).remove(u'&'), QStringLiteral("Remove Keen"));
        QCOMPARE(action->toolTip(), QStringLiteral("Remove Keen"));
        apply(whole);
        QCOMPARE(action->text(), cut);
        // Wider spaced letters of its menu leave room for fewer of them.
        QMenu *menu = nullptr;
        for (QObject *owner : action->associatedObjects())
            menu = menu ? menu : qobject_cast<QMenu *>(owner);
        QVERIFY(menu);
        QFont spaced = menu->font();
        spaced.setLetterSpacing(QFont::PercentageSpacing, 200);
        menu->setFont(spaced);
        apply(whole);
        QVERIFY2(action->text().endsWith(QChar(0x2026))
                     && QString(action->text()).remove(u'&').size()
                         < QString(cut).remove(u'&').size(),
                 qPrintable(action->text()));
        QCOMPARE(action->toolTip(), whole);
    }

    // A cut caption's tool tip shows a title that looks like markup as it is written, not bold,
    // broken in two or with "&lt;" turned into "<".
    void longCaptionsShowTitlesAsWritten_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("bold tags") << QStringLiteral("<b>Zork</b>");
        QTest::newRow("line break") << QStringLiteral("A<br>Zork");
        QTest::newRow("written entities") << QStringLiteral("&lt;Zork&gt;");
    }

    void longCaptionsShowTitlesAsWritten()
    {
        QFETCH(QString, title);
        menus::MenuActions actions(nullptr);
        menus::MainMenuBar bar(&actions);
        const menus::MenuItemId id = mvtest::menuItemNamed(QStringLiteral("AddGamesMenu1"));
        QAction *action = actions.action(id);
        QVERIFY(action);
        const QString rest = QString(QStringLiteral(" Long Title")).repeated(12);
        menus::MenuStates states;
        states.insert(id,
                      menus::ItemState {true,
                                        true,
                                        QStringLiteral("Remove ")
                                            + QString(title).replace(u'&', QLatin1String("&&"))
                                            + rest,
                                        {},
                                        {}});
        actions.applyStates(states);
        QVERIFY2(action->text().endsWith(QChar(0x2026)), qPrintable(action->text()));
        QString shown = action->toolTip();
        if (Qt::mightBeRichText(shown)) {
            QTextDocument tip;
            tip.setHtml(shown);
            shown = tip.toPlainText();
        }
        QCOMPARE(shown, QStringLiteral("Remove ") + title + rest);
    }

    void menusInOrder()
    {
        menus::MenuActions actions(nullptr);
        menus::MainMenuBar bar(&actions);
        bar.fitTitles(1600);
        // Each title has an access key of its own; "Genre" takes the first free letter.
        const QStringList titles = {"&File",   "&Edit",     "&View",   "Ge&nre",  "&Games",
                                    "&Drives", "G&raphics", "D&OSBox", "&Window", "&Help"};
        QCOMPARE(bar.topMenus().size(), 10);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(bar.topMenus().at(i)->title(), titles.at(i));

        // The menus keep their stored names as object names.
        const QStringList objectNames
            = {"FileMenu",   "EditMenu",     "ViewMenuitem", "GenreMenuitem", "GamesMenuitem",
               "DrivesMenu", "GraphicsMenu", "DOSBoxMenu",   "WndwMenu",      "HelpMenuItem"};
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(bar.menu(menus::TopMenu(i)), bar.topMenus().at(i));
            QCOMPARE(bar.menu(menus::TopMenu(i))->objectName(), objectNames.at(i));
        }

        const auto names = [&bar](menus::TopMenu menu) {
            QStringList list;
            for (QAction *a : bar.menu(menu)->actions())
                list << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
            return list.join(QLatin1Char(' '));
        };
        QCOMPARE(
            names(menus::TopMenu::File),
            QStringLiteral("AnotherGameMenu FileMenuRunrecentgame - RunMenu OpenDbInFndrMenuitem - "
                           "FileRestoreGmsListMenuitem0 FileRestoreGmsListMenuitem1 - "
                           "FileSpecDrvCMenuitem SetCapturesMenuitem - FileCopyFilesMenuitem - "
                           "ActivateMainWndwMenu FileQuit"));
        QCOMPARE(names(menus::TopMenu::Edit),
                 QStringLiteral("EditUndo - EditCut EditCopy EditPaste EditClear - "
                                "EditSelectAll - EditSetDefMenuitem EditAutoeMenu "
                                "PreferencesMenu"));
        QCOMPARE(names(menus::TopMenu::View),
                 QStringLiteral("GameslistMenu0 GameslistMenu1 GameslistMenu2 "
                                "GameslistMenu3 GameslistMenu4 - "
                                "FileResetWndwSizeMenuitem"));
        QCOMPARE(
            names(menus::TopMenu::Genre).section(QLatin1Char(' '), 0, 3),
            QStringLiteral("GenreListedMenuitem0 - GenreListedMenuitem2 GenreListedMenuitem3"));
        QCOMPARE(bar.menu(menus::TopMenu::Genre)->actions().size(), 17);
        QCOMPARE(names(menus::TopMenu::Games),
                 QStringLiteral("GameInfoMenu GameIcoMenuitem GamesParametersMenu - "
                                "GmsReadmeMenu0 GmsReadmeMenu1 - AddGamesMenu0 "
                                "AddGamesMenu1"));
        QCOMPARE(names(menus::TopMenu::Drives),
                 QStringLiteral("DrivesSubMenuitem0 DrivesSubMenuitem1 DrivesSubMenuitem2 "
                                "- ViewGmsFldrinFndrMenuitem - DrivesSubMenuitem3 "
                                "FldrDiskSizeMenu1 FldrDiskSizeMenu0 DrivesSubMenuitem4"));
        QCOMPARE(names(menus::TopMenu::Graphics),
                 QStringLiteral("GraphicsMenuitem0 GraphicsMenuitem1 GraphicsMenuitem2 "
                                "GraphicsMenuitem3 GraphicsVgaMenuitem0 "
                                "GraphicsVgaMenuitem1 GraphicsVgaMenuitem2 "
                                "GraphicsVgaMenuitem3"));
        QCOMPARE(names(menus::TopMenu::DOSBox),
                 QStringLiteral("FileRunDosboxMenu RunDosbHelpMenu DosbMountMenu0 - "
                                "DosbMountMenu2 DosbMountMenu1 DosbMountMenu3 "
                                "DosbMountMenu4 DosbImgMakeGuiMenuitem - "
                                "VadiConfFldrMenuitem"));
        QCOMPARE(names(menus::TopMenu::Window),
                 QStringLiteral("WndwMainMenuitem0 WndwMainMenuitem1 WndwMainMenuitem2 "
                                "WndwMenuitem0 WndwMenuitem1 WndwMenuitem2 WndwMenuitem3"));
        QCOMPARE(names(menus::TopMenu::Help),
                 QStringLiteral("MvHelpMenuitem0 MvToolbMenuitem0 - HelpSB16Menu0 "
                                "HelpSB16Menu1 HelpSVGAPtchMenu AboutMenuitem0 "
                                "AboutMenuitem1 CountMenu"));
        auto *recent = bar.findChild<QMenu *>(QStringLiteral("FileMenuRunrecentgame"));
        QVERIFY(recent);
        QCOMPARE(recent->actions().size(), 6);
        QCOMPARE(shownCaption(recent->title()), QStringLiteral("Run recently used game"));

        // Roles: Qt moves these to the application menu where there is one.
        QCOMPARE(actions.action({menus::MenuItem::PreferencesMenu})->menuRole(),
                 QAction::PreferencesRole);
        QCOMPARE(actions.action({menus::MenuItem::AboutMenuitem, 0})->menuRole(),
                 QAction::AboutRole);
        QCOMPARE(actions.action({menus::MenuItem::FileQuit})->menuRole(), QAction::QuitRole);
        QCOMPARE(actions.action({menus::MenuItem::RunMenu})->menuRole(), QAction::NoRole);
        // Help also answers F1.
        QVERIFY(actions.action({menus::MenuItem::MvHelpMenuitem, 0})
                    ->shortcuts()
                    .contains(QKeySequence(Qt::Key_F1)));

        // A bar without room for the long titles gets the short ones of its screen's width.
        bar.resize(300, bar.sizeHint().height());
        bar.fitTitles(1280);
        QCOMPARE(bar.menu(menus::TopMenu::DOSBox)->title(), QStringLiteral("D&b"));
        QCOMPARE(bar.menu(menus::TopMenu::Drives)->title(), QStringLiteral("&Driv."));
        bar.setDosboxTitle(QStringLiteral("Boxer"));
        QCOMPARE(bar.menu(menus::TopMenu::DOSBox)->title(), QStringLiteral("&Boxer"));
        bar.fitTitles(1440);
        QCOMPARE(bar.menu(menus::TopMenu::DOSBox)->title(), QStringLiteral("D&OSB."));
        // A laptop's bar of a window as wide as the screen has room for them all.
        bar.resize(1366, bar.sizeHint().height());
        bar.fitTitles(1366);
        QCOMPARE(bar.menu(menus::TopMenu::DOSBox)->title(), QStringLiteral("D&OSBox"));
        QCOMPARE(bar.menu(menus::TopMenu::Drives)->title(), QStringLiteral("&Drives"));
        // Narrowing the window shortens them again.
        bar.show();
        bar.resize(300, bar.height());
        QCOMPARE(bar.menu(menus::TopMenu::Drives)->title(), QStringLiteral("&Driv."));
    }

    // Alt and a letter open every menu, and a letter every item of an open menu: each title and
    // each item has an access key, none twice in one menu, on every screen width and with a
    // game's title in an item.
    void everyTitleAndItemHasItsOwnAccessKey_data()
    {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("language");
        QTest::newRow("wide") << 1600 << false << "en";
        QTest::newRow("laptop") << 1366 << false << "en";
        QTest::newRow("narrow") << 1024 << false << "en";
        // Opened as a user opens them: the menu shows, takes the focus, and the refresh that
        // the focus change brings rewrites the captions of the moment while the menu is open.
        QTest::newRow("laptop, each menu open") << 1366 << true << "en";
        // The German captions, from the catalogue the program ships: its own letters, and the
        // seventeen genres of few letters.
        QTest::newRow("German, wide") << 1600 << false << "de";
        QTest::newRow("German, narrow") << 1024 << false << "de";
        QTest::newRow("German, laptop, each menu open") << 1366 << true << "de";
    }

    void everyTitleAndItemHasItsOwnAccessKey()
    {
        QFETCH(int, screenWidth);
        QFETCH(bool, opened);
        QFETCH(QString, language);
        std::unique_ptr<QTranslator> texts;
        if (language != QLatin1String("en")) {
            texts.reset(core::installTranslation(QLocale(language),
                                                 {QStringLiteral(MV_PROGRAM_CATALOGUES)}));
            QVERIFY(texts);
        }
        resetAppForTesting();
        App.Games.resize(std::size_t(core::kFirstUserGameSlot) + 1);
        App.NumberOfGames = core::kFirstUserGameSlot;
        App.Games.back().GameTitle = SlotText(QStringLiteral("&Rescue & Run"));
        App.Remember = {core::kFirstUserGameSlot, 0, 0, 0, 0, 0};
        App.CurrentSelGame = core::kFirstUserGameSlot;
        menus::MenuActions actions(nullptr);
        menus::MainMenuBar bar(&actions);
        bar.fitTitles(screenWidth);
        const auto keysOf = [](const QList<QAction *> &items, const QString &where) {
            QStringList problems;
            QHash<QChar, QString> seen;
            for (const QAction *item : items) {
                if (!item->isVisible() || item->isSeparator())
                    continue;
                const QChar key = ui::mnemonicOf(item->text());
                if (key.isNull())
                    problems << where
                            + QStringLiteral(": \"%1\" has no access key").arg(item->text());
                else if (seen.contains(key))
                    problems << where
                            + QStringLiteral(": \"%1\" and \"%2\" share %3")
                                  .arg(seen.value(key), item->text(), key);
                else
                    seen.insert(key, item->text());
            }
            return problems;
        };
        QStringList problems = keysOf(bar.actions(), QStringLiteral("the menu bar"));
        QList<QMenu *> menus = bar.topMenus();
        if (opened) {
            bar.show();
            QVERIFY(QTest::qWaitForWindowExposed(&bar));
        }
        QHash<QAction *, QChar> firstKeys;
        for (qsizetype i = 0; i < menus.size(); ++i) {
            QMenu *menu = menus.at(i);
            if (opened) {
                menu->popup(bar.mapToGlobal(QPoint(0, bar.height())));
                QVERIFY(QTest::qWaitForWindowExposed(menu));
                QTest::qWait(20);
                QCoreApplication::processEvents();
            } else {
                emit menu->aboutToShow();
            }
            problems << keysOf(menu->actions(), menu->objectName());
            if (opened) {
                // Opened again, every item has the letter it had.
                for (QAction *item : menu->actions())
                    firstKeys.insert(item, ui::mnemonicOf(item->text()));
                menu->hide();
                actions.refresh();
                menu->popup(bar.mapToGlobal(QPoint(0, bar.height())));
                QVERIFY(QTest::qWaitForWindowExposed(menu));
                QCoreApplication::processEvents();
                for (QAction *item : menu->actions()) {
                    if (item->isVisible() && ui::mnemonicOf(item->text()) != firstKeys.value(item))
                        problems << QStringLiteral("%1: \"%2\" changed its access key")
                                        .arg(menu->objectName(), item->text());
                }
                menu->hide();
            }
            for (QAction *item : menu->actions()) {
                if (item->menu() && item->isVisible())
                    menus << item->menu();
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The items whose windows are built open them over the main window, on the current game.
    void windowItemsOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("window");
        QTest::newRow("run a program") << "AnotherGameMenu"
                                       << "RunGameWindow";
        QTest::newRow("DOSBox help") << "RunDosbHelpMenu"
                                     << "RunDosbHelpWndw";
        QTest::newRow("shortcuts") << "WndwMainMenuitem2"
                                   << "ShortCutWndw";
        QTest::newRow("frame skip") << "GraphicsMenuitem2"
                                    << "FrameskipWndw";
        QTest::newRow("video memory") << "GraphicsVgaMenuitem0"
                                      << "MachineOptionWndw";
        QTest::newRow("VGA options") << "GraphicsVgaMenuitem1"
                                     << "GraphicsVgaDbxWndw";
        QTest::newRow("CGA options") << "GraphicsVgaMenuitem2"
                                     << "MachineOptionWndw";
        QTest::newRow("serial ports") << "CountMenu"
                                      << "CountSerWindow";
        QTest::newRow("scaler") << "GraphicsMenuitem1"
                                << "ScalerWndw3";
        QTest::newRow("render options") << "GraphicsMenuitem3"
                                        << "RenderWndw";
        QTest::newRow("Glide") << "GraphicsVgaMenuitem3"
                               << "GlideWndw";
        QTest::newRow("save a list copy") << "FileRestoreGmsListMenuitem0"
                                          << "SaveGmsCopyWndw";
        QTest::newRow("restore a list copy") << "FileRestoreGmsListMenuitem1"
                                             << "SaveGmsCopyWndw";
        QTest::newRow("copy the Toolbox") << "FileCopyFilesMenuitem"
                                          << "ToolbCopyFilesWndw";
        QTest::newRow("Toolbox drive, user's game") << "DrivesSubMenuitem4"
                                                    << "DrivesMntToolboxWndw";
        QTest::newRow("Toolbox drive, included game") << "DrivesSubMenuitem4"
                                                      << "ToolbGmsWndw";
        QTest::newRow("about the Toolbox") << "MvToolbMenuitem0"
                                           << "AboutToolboxWndw";
        QTest::newRow("Sound Blaster licence") << "HelpSB16Menu0"
                                               << "SndBlasterLicenseWindow";
        QTest::newRow("Sound Blaster readme") << "HelpSB16Menu1"
                                              << "SndBlasterReadmeWindow";
        QTest::newRow("SVGA patch readme") << "HelpSVGAPtchMenu"
                                           << "SVGAPatchReadmeWindow";
        QTest::newRow("drive size") << "FldrDiskSizeMenu0"
                                    << "SetSizeWndwBig";
        QTest::newRow("free size") << "FldrDiskSizeMenu1"
                                   << "FreeSizeWndw";
        QTest::newRow("mount commands") << "DosbMountMenu1"
                                        << "ShowMntWndw";
        QTest::newRow("configuration file") << "DosbMountMenu2"
                                            << "ShowConfContentWndwModal";
        QTest::newRow("image maker") << "DosbImgMakeGuiMenuitem"
                                     << "ImgMakeGuiWndw";
        QTest::newRow("RAM disk") << "DrivesSubMenuitem3"
                                  << "DrivesRamdiskWndwSheet";
        QTest::newRow("base drive C") << "FileSpecDrvCMenuitem"
                                      << "PrefsWindow";
        QTest::newRow("add a game") << "AddGamesMenu0"
                                    << "AddGamesWndw";
    }
    void windowItemsOpenTheirWindows()
    {
        QFETCH(QString, key);
        QFETCH(QString, window);
        ProgramFixture program;
        startWithTwoGames(program);
        const auto opened = [&window] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (top->objectName() == window && top->isVisible())
                    return true;
            }
            return false;
        };
        QVERIFY(!opened());
        menus::MenuActions *actions = menuActions(*program.window);
        QAction *item = actions->action(mvtest::menuItemNamed(key));
        QVERIFY(item);
        // The machine's items and the Alt-held item are offered only then; the Toolbox items
        // with a Toolbox in the program (and, for the drive item, a copy in use), the size items
        // with a mounted drive, the restore item with a copy to restore.
        if (key.startsWith(QLatin1String("GraphicsVgaMenuitem"))) {
            App.CurrentDOSbName = core::EmulatorVariant::DbxApp;
            App.dbCreationdate = QStringLiteral("2023");
            slotAt(App.CurrentSelGame).machinetype
                = key.endsWith(u'2') ? QStringLiteral("cga") : QStringLiteral("svga_s3");
        }
        App.PathToToolbox[0] = QStringLiteral(MV_SOURCE_DIR "/tests/data");
        // The menus look for the copy in the data folder each time they are shown.
        QVERIFY(!App.PathToAppSupport.isEmpty());
        const QString copy = QDir(platform::fullHostPath(App.PathToAppSupport))
                                 .filePath(QStringLiteral("Toolbox"));
        const auto noCopyLeft = qScopeGuard([copy] { QDir(copy).removeRecursively(); });
        if (key == QLatin1String("DrivesSubMenuitem4"))
            QVERIFY(QDir().mkpath(copy));
        App.ShowFldrDiskSizeVar = {true, true};
        App.ShowImgMakeMenuVar = true;
        App.RamDiskAvailable = true;
        // The Toolbox-entry sheet belongs to the entries of the built-in lists.
        if (window == QLatin1String("ToolbGmsWndw")) {
            program.window->parts().games->showList(0);
            QVERIFY(App.CurrentSelGame >= core::kFirstIncludedSlot);
        }
        App.GameslistCopyExists = true;
        platform::setOptionKeyForTesting(true);
        actions->refresh();
        platform::setOptionKeyForTesting(std::nullopt);
        QVERIFY(item->isEnabled());
        item->trigger();
        QTRY_VERIFY(opened());
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->objectName() == window)
                top->close();
        }
        QVERIFY(program.quitByCloseButton());
    }

    // The game-files items open their dialogs over the main window for the selected game; the
    // readme items open the readme chosen on the drive C page, from the folder it was listed in.
    void gameFilesItems()
    {
        ProgramFixture program;
        startWithTwoGames(program);
        MainWindow &window = *program.window;
        const qint64 slot = App.CurrentSelGame;
        QVERIFY(slot >= core::kFirstUserGameSlot);
        slotAt(slot).GameicoCount = 1;
        const std::pair<const char *, const char *> items[]
            = {{"SetCapturesMenuitem", "CapturesPathWndw"},
               {"GamesParametersMenu", "GameParamsWndw"},
               {"GameIcoMenuitem", "IcoWndwModal"}};
        for (const auto &[key, dialogName] : items) {
            QVERIFY2(choose(window, QString::fromLatin1(key)), key);
            auto *dialog = window.findChild<QDialog *>(QString::fromLatin1(dialogName));
            QVERIFY2(dialog && dialog->isVisible(), key);
            dialog->reject();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // The drive C page shows the selected game: its chosen readme is the one opened.
        window.showToolbarPage(ShellPage::HardDisk);
        auto *readmes = window.findChild<QComboBox *>(QStringLiteral("ReadmePopup"));
        QVERIFY(readmes);
        putFile(m_dir->filePath(QStringLiteral("docs/README")), "hello");
        readmes->clear();
        readmes->addItem(QStringLiteral("README"), m_dir->filePath(QStringLiteral("docs")));
        QStringList opened;
        platform::setOpenHandlerForTesting([&opened](const QString &path) {
            opened << path;
            return true;
        });
        // A plain text is read in the program's viewer; the text-editor item hands it over.
        QVERIFY(choose(window, QStringLiteral("GmsReadmeMenu0")));
        auto *viewer = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(viewer);
        QCOMPARE(viewer->objectName(), QStringLiteral("ShowConfContentWndwModal"));
        viewer->reject();
        QVERIFY(opened.isEmpty());
        QVERIFY(choose(window, QStringLiteral("GmsReadmeMenu1")));
        platform::setOpenHandlerForTesting({});
        QCOMPARE(opened, QStringList {m_dir->filePath(QStringLiteral("docs/README"))});
        QVERIFY(program.quitByCloseButton());
    }

    // "Run this game now" and a recent entry run their own slot, also when two games share a
    // title.
    void runsTheirSlot()
    {
        ProgramFixture program;
        startWithTwoGames(program);
        MainWindow &window = *program.window;
        const qint64 first = core::kFirstUserGameSlot;
        const qint64 second = first + 1;
        slotAt(second).GameTitle = slotAt(first).GameTitle;
        const QString record = m_dir->filePath(QStringLiteral("record.json"));
        QVERIFY(window.parts().games->selectSlot(second));
        QVERIFY(choose(window, QStringLiteral("RunMenu")));
        QVERIFY(waitForEnd(emulator::Runs::instance().current()));
        const QString secondArgs
            = QJsonDocument(readRecord(record).value(QStringLiteral("args")).toArray()).toJson();
        QVERIFY2(secondArgs.contains(slotAt(second).ProfilShortname.toString()),
                 qPrintable(secondArgs));

        // The recent list now holds the second game; choosing it from the first game's row runs
        // the second.
        QVERIFY(window.parts().games->selectSlot(first));
        QFile::remove(record);
        App.Remember = {second, 0, 0, 0, 0, 0};
        QVERIFY(choose(window, QStringLiteral("RecentMenuitem0")));
        QVERIFY(waitForEnd(emulator::Runs::instance().current()));
        const QString recentArgs
            = QJsonDocument(readRecord(record).value(QStringLiteral("args")).toArray()).toJson();
        QVERIFY(recentArgs.contains(slotAt(second).ProfilShortname.toString()));
        QVERIFY(slotAt(first).ProfilShortname != slotAt(second).ProfilShortname);

        // A removed game's entry is hidden and never runs.
        slotAt(second).GameHasBeenDeleted = true;
        QVERIFY(!choose(window, QStringLiteral("RecentMenuitem0")));
        QVERIFY(program.quitByCloseButton());
    }

    // The recent games name and run the games that were run, also once their places in the list
    // have moved: a removed game is not saved, so the games after it move up at the next start
    // and when the list is read again.
    void recentGamesFollowTheirGames_data()
    {
        QTest::addColumn<bool>("restart");
        QTest::newRow("next start") << true;
        QTest::newRow("list read again") << false;
    }
    void recentGamesFollowTheirGames()
    {
        QFETCH(bool, restart);
        ProgramFixture program;
        startWithTwoGames(program);
        const qint64 first = core::kFirstUserGameSlot;
        const qint64 second = first + 1;
        const qint64 third = addGameLike(second, QStringLiteral("Gamma"));
        QVERIFY(third > second);
        const QString secondTitle = slotAt(second).GameTitle.toString();
        const QString thirdName = slotAt(third).ProfilShortname.toString();
        const QString record = m_dir->filePath(QStringLiteral("record.json"));
        App.Remember = {};
        for (const qint64 slot : {second, third}) {
            QVERIFY(program.window->parts().games->selectSlot(slot));
            QVERIFY(choose(*program.window, QStringLiteral("RunMenu")));
            QVERIFY(waitForEnd(emulator::Runs::instance().current()));
        }
        QCOMPARE(App.Remember[0], second);
        QCOMPARE(App.Remember[1], third);
        QVERIFY(entries::removeGame(first, QString()));

        if (restart) {
            QVERIFY(program.quitByCloseButton());
            QCOMPARE(program.restart(), MainWindow::StartOutcome::Started);
            App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
            App.PathToDosbox = QStringLiteral(MV_FAKE_EMULATOR);
            App.EnableDOSMenus = true;
            App.ShowRunMenuVar = true;
        } else {
            QVERIFY(startup::readUserGamesListAgain());
        }
        MainWindow &window = *program.window;
        // Both games moved up.
        QCOMPARE(slotAt(first).GameTitle.toString(), secondTitle);
        QVERIFY(third > App.NumberOfGames || slotAt(third).GameTitle != QStringLiteral("Gamma"));
        menuActions(window)->refresh();
        const auto shown = [&window](const char *key) {
            return shownCaption(item(window, QLatin1String(key))->text());
        };
        QCOMPARE(shown("RecentMenuitem0"), secondTitle);
        QCOMPARE(shown("RecentMenuitem1"), QStringLiteral("Gamma"));
        QVERIFY(!item(window, QStringLiteral("RecentMenuitem2"))->isVisible());
        QFile::remove(record);
        QVERIFY(choose(window, QStringLiteral("RecentMenuitem1")));
        QVERIFY(waitForEnd(emulator::Runs::instance().current()));
        const QString args
            = QJsonDocument(readRecord(record).value(QStringLiteral("args")).toArray()).toJson();
        QVERIFY2(args.contains(thirdName), qPrintable(args));
        QVERIFY(program.quitByCloseButton());
    }

    // At the quit the user chose the list another program put on the disk over this session's,
    // in which the game removed since is still listed: the next start names the games of that list.
    void recentGamesOfTheListOnTheDiskChosenAtTheQuit()
    {
        ProgramFixture program;
        startWithTwoGames(program);
        const qint64 first = core::kFirstUserGameSlot;
        const qint64 second = first + 1;
        const qint64 third = addGameLike(second, QStringLiteral("Gamma"));
        QVERIFY(third > second);
        const QString secondTitle = slotAt(second).GameTitle.toString();
        App.Remember = {};
        for (const qint64 slot : {second, third}) {
            QVERIFY(program.window->parts().games->selectSlot(slot));
            QVERIFY(choose(*program.window, QStringLiteral("RunMenu")));
            QVERIFY(waitForEnd(emulator::Runs::instance().current()));
        }
        QVERIFY(startup::saveChangedFiles(true).isEmpty());
        const QByteArray bytes = fileBytes(gamesList());
        QVERIFY(replaceByAnotherFile(gamesList(), bytes));
        QVERIFY(entries::removeGame(first, QString()));
        program.sink.answers = {0}; // read the list on the disk
        QVERIFY(program.quitByCloseButton());
        QCOMPARE(program.sink.lossQuestions.size(), 1);

        QCOMPARE(program.restart(), MainWindow::StartOutcome::Started);
        MainWindow &window = *program.window;
        QCOMPARE(slotAt(second).GameTitle.toString(), secondTitle);
        menuActions(window)->refresh();
        QCOMPARE(shownCaption(item(window, QStringLiteral("RecentMenuitem0"))->text()),
                 secondTitle);
        QCOMPARE(shownCaption(item(window, QStringLiteral("RecentMenuitem1"))->text()),
                 QStringLiteral("Gamma"));
        QVERIFY(program.quitByCloseButton());
    }

    // The Window menu names the game a run is for also once the list was read again while it
    // runs: the game moved up a place, or was removed, and another game stands at its slot.
    void windowMenuNamesTheRunsGameAfterTheListIsReadAgain_data()
    {
        QTest::addColumn<bool>("removed");
        QTest::newRow("moved up") << false;
        QTest::newRow("removed while it runs") << true;
    }
    void windowMenuNamesTheRunsGameAfterTheListIsReadAgain()
    {
        QFETCH(bool, removed);
        ProgramFixture program;
        startWithTwoGames(program);
        MainWindow &window = *program.window;
        const qint64 first = core::kFirstUserGameSlot;
        const qint64 second = first + 1;
        const QString secondTitle = slotAt(second).GameTitle.toString();
        // A game after it, that takes its slot when the games move up.
        QVERIFY(addGameLike(second, QStringLiteral("Gamma")) > second);
        QVERIFY(window.parts().games->selectSlot(second));
        qputenv("MV_FAKE_SLEEP_MS", "60000");
        const auto awake = qScopeGuard([] { qunsetenv("MV_FAKE_SLEEP_MS"); });
        QVERIFY(choose(window, QStringLiteral("RunMenu")));
        emulator::EmulatorRun *run = emulator::Runs::instance().current();
        QVERIFY(run);
        QTRY_VERIFY(run->isRunning());
        QVERIFY(entries::removeGame(removed ? second : first, QString()));
        QVERIFY(startup::readUserGamesListAgain());
        QCOMPARE(slotAt(second).GameTitle.toString(), QStringLiteral("Gamma"));
        menuActions(window)->refresh();
        QAction *emulatorItem = item(window, QStringLiteral("WndwMenuitem0"));
        QVERIFY(emulatorItem->isVisible());
        QCOMPARE(shownCaption(emulatorItem->text()), secondTitle);
        if (!removed) {
            // It follows the game, renamed since, as it did before the list was read.
            QCOMPARE(menuActions(window)->runSlot(), first);
            editSlot(first, [](GameSlot &g) { g.GameTitle = QStringLiteral("Renamed"); });
            menuActions(window)->refresh();
            QCOMPARE(shownCaption(emulatorItem->text()), QStringLiteral("Renamed"));
        }
        run->quit(100);
        QVERIFY(waitForEnd(run));
        QVERIFY(program.quitByCloseButton());
    }

    // The test runs leave the next run a normal one; plain DOSBox runs on slot 0; the Window menu
    // names the game the run was started for and shows its console.
    void emulatorCommands()
    {
        ProgramFixture program;
        startWithTwoGames(program);
        MainWindow &window = *program.window;
        const qint64 first = core::kFirstUserGameSlot;
        QVERIFY(window.parts().games->selectSlot(first));
        // The game's folders are there, so its drives can be mounted.
        for (const SlotText &folder : slotAt(first).Drivepathes) {
            if (!folder.isEmpty())
                QVERIFY(QDir().mkpath(platform::fullHostPath(folder.toString())));
        }
        for (const char *key : {"DosbMountMenu3", "DosbMountMenu4"}) {
            QVERIFY2(choose(window, QLatin1String(key)), key);
            QVERIFY2(emulator::Runs::instance().current(),
                     qPrintable(program.sink.messages.join(u'|')));
            QVERIFY(waitForEnd(emulator::Runs::instance().current()));
        }
        menus::MenuActions *actions = menuActions(window);
        // Plain DOSBox runs without a listed game; the Window menu names the emulator.
        qputenv("MV_FAKE_SLEEP_MS", "3000");
        QVERIFY(choose(window, QStringLiteral("FileRunDosboxMenu")));
        QWidget *runWindow = QApplication::activeModalWidget();
        QVERIFY(runWindow && runWindow->objectName() == QLatin1String("RunDOSbWndw"));
        QTest::mouseClick(runWindow->findChild<QPushButton *>(QStringLiteral("OKButton0")),
                          Qt::LeftButton);
        emulator::EmulatorRun *plain = emulator::Runs::instance().current();
        QVERIFY(plain);
        QTRY_VERIFY(plain->isRunning());
        actions->refresh();
        QCOMPARE(shownCaption(item(window, QStringLiteral("WndwMenuitem0"))->text()),
                 QStringLiteral("DOSBox"));
        QVERIFY(item(window, QStringLiteral("WndwMenuitem0"))->isVisible());
        qunsetenv("MV_FAKE_SLEEP_MS");
        plain->quit(100);
        QVERIFY(waitForEnd(plain));
        QCOMPARE(actions->runSlot(), qint64(0));

        // A run of the first game, the second selected since: the Window menu names the first.
        slotAt(first).GameTitle = QStringLiteral("First & Game");
        slotAt(first + 1).GameTitle = QStringLiteral("Second");
        qputenv("MV_FAKE_SLEEP_MS", "3000");
        QVERIFY(choose(window, QStringLiteral("RunMenu")));
        emulator::EmulatorRun *run = emulator::Runs::instance().current();
        QVERIFY(run);
        QVERIFY(window.parts().games->selectSlot(first + 1));
        QTRY_VERIFY(run->isRunning());
        actions->refresh();
        QAction *emulatorItem = item(window, QStringLiteral("WndwMenuitem0"));
        QVERIFY(emulatorItem->isVisible());
        // The game's "&" shows as itself.
        QCOMPARE(shownCaption(emulatorItem->text()), QStringLiteral("First & Game"));
        QCOMPARE(actions->runSlot(), first);
        emulatorItem->trigger();
        QTRY_VERIFY(QApplication::topLevelWidgets().end()
                    != std::find_if(QApplication::topLevelWidgets().begin(),
                                    QApplication::topLevelWidgets().end(), [](QWidget *w) {
                                        return w->objectName() == QLatin1String("ConsoleWndw")
                                            && w->isVisible();
                                    }));
        qunsetenv("MV_FAKE_SLEEP_MS");
        run->quit(100);
        QVERIFY(waitForEnd(run));

        // Count CD opens its sheet.
        QVERIFY(choose(window, QStringLiteral("DosbMountMenu0")));
        QTRY_VERIFY(window.findChild<QDialog *>(QStringLiteral("CountCDWndw"))
                    || QApplication::activeModalWidget());
        if (QWidget *sheet = QApplication::activeModalWidget())
            sheet->close();
        QVERIFY(program.quitByCloseButton());
    }

    void viewGenreAndPages()
    {
        ProgramFixture program;
        startWithTwoGames(program);
        MainWindow &window = *program.window;
        for (int list : {0, 2, 3, 4, 1}) {
            QVERIFY(choose(window, QStringLiteral("GameslistMenu%1").arg(list)));
            QCOMPARE(core::listNumber(App.CurrentSelList), qint64(list));
        }
        const qint64 genre = slotAt(core::kFirstUserGameSlot).GameGenre;
        QVERIFY(choose(window, QStringLiteral("GenreListedMenuitem%1").arg(genre + 2)));
        QCOMPARE(window.parts().games->filter()->genre(), genre);
        QVERIFY(choose(window, QStringLiteral("GenreListedMenuitem0")));
        QCOMPARE(window.parts().games->filter()->genre(), qint64(-1));

        // The genre items follow the genres of the rows shown, also those of the last rows of a
        // list whose earlier rows repeat genres or carry numbers the menu does not list.
        const GameSlot model = slotAt(core::kFirstUserGameSlot);
        const QList<qint64> genres = {0, 0, 20, -1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 13};
        const qint64 first = core::kFirstUserGameSlot;
        if (qint64(App.Games.size()) < first + genres.size())
            App.Games.resize(std::size_t(first + genres.size()));
        for (qint64 i = 0; i < genres.size(); ++i) {
            App.Games[std::size_t(first + i)] = model;
            App.Games[std::size_t(first + i)].GameGenre = genres[i];
        }
        App.NumberOfGames = first + genres.size() - 1;
        emit AppEvents::instance().gamesListReset();
        menuActions(window)->refresh();
        for (qint64 genre = 0; genre <= 14; ++genre) {
            const QString key = QStringLiteral("GenreListedMenuitem%1").arg(genre + 2);
            QVERIFY2(item(window, key)->isEnabled() == (genre != 14), qPrintable(key));
        }

        const QList<QPair<QString, ShellPage>> pages = {{"DrivesSubMenuitem0", ShellPage::Floppy},
                                                        {"DrivesSubMenuitem1", ShellPage::HardDisk},
                                                        {"DrivesSubMenuitem2", ShellPage::CdRom},
                                                        {"GraphicsMenuitem0", ShellPage::Display},
                                                        {"GameInfoMenu", ShellPage::GameInfo}};
        for (const auto &[key, page] : pages) {
            QVERIFY2(choose(window, key), qPrintable(key));
            QCOMPARE(window.pageHost()->shownPage(), std::optional<ShellPage>(page));
        }

        // The start-up's request to fit the titles also gives unset text sizes their 12 points.
        App.ShTSize[3] = 0;
        emit AppEvents::instance().menuTitlesRefitRequested();
        QCOMPARE(App.ShTSize[3], qint64(12));

        // Minimise and back through the File and Window menus.
        QVERIFY(choose(window, QStringLiteral("ActivateMainWndwMenu")));
        QVERIFY(App.Waitformaximize);
        menuActions(window)->refresh();
        QCOMPARE(shownCaption(item(window, QStringLiteral("ActivateMainWndwMenu"))->text()),
                 QStringLiteral("Maximize Morvalinth"));
        QVERIFY(choose(window, QStringLiteral("WndwMainMenuitem0")));
        QVERIFY(!App.Waitformaximize);
        QVERIFY(program.quitByCloseButton());
    }

    // Changes made under a hold on the refreshes show in the menus once the last hold ends, not
    // before: the genre items follow the genres of the rows shown.
    void refreshesWaitForTheirHold()
    {
        ProgramFixture program;
        startWithTwoGames(program);
        MainWindow &window = *program.window;
        const auto giveGenre = [](qint64 genre) {
            for (qint64 slot = core::kFirstUserGameSlot; slot <= App.NumberOfGames; ++slot)
                App.Games[std::size_t(slot)].GameGenre = genre;
            emit AppEvents::instance().gamesListReset();
        };
        const auto listed = [&window](qint64 genre) {
            return item(window, QStringLiteral("GenreListedMenuitem%1").arg(genre + 2))
                ->isEnabled();
        };
        giveGenre(3);
        QVERIFY(listed(3) && !listed(5));
        {
            const menus::MenuRefreshHold outer(&window);
            {
                const menus::MenuRefreshHold inner(&window);
                giveGenre(5);
                menuActions(window)->refresh();
            }
            QVERIFY(listed(3) && !listed(5));
        }
        QVERIFY(!listed(3) && listed(5));
        // Without a hold a change shows at once.
        giveGenre(3);
        QVERIFY(listed(3) && !listed(5));
        QVERIFY(program.quitByCloseButton());
    }

    // The genre items follow the genres of the rows shown as a game's genre is edited, as the
    // list is filtered by a genre and as a game is added.
    void genreItemsFollowEditsAndFilters()
    {
        ProgramFixture program;
        startWithTwoGames(program);
        MainWindow &window = *program.window;
        const auto listed = [&window](qint64 genre) {
            menuActions(window)->refresh();
            return item(window, QStringLiteral("GenreListedMenuitem%1").arg(genre + 2))
                ->isEnabled();
        };
        const qint64 first = core::kFirstUserGameSlot;
        for (qint64 slot = first; slot <= App.NumberOfGames; ++slot)
            QVERIFY(editSlot(slot, [](GameSlot &g) { g.GameGenre = 3; }));
        QVERIFY(listed(3) && !listed(5));
        QVERIFY(editSlot(first + 1, [](GameSlot &g) { g.GameGenre = 5; }));
        QVERIFY(listed(3) && listed(5));
        window.parts().games->showGenre(5);
        QVERIFY(!listed(3) && listed(5));
        window.parts().games->showGenre(-1);
        QVERIFY(listed(3) && listed(5));
        QVERIFY(editSlot(first + 1, [](GameSlot &g) { g.GameGenre = 3; }));
        QVERIFY(listed(3) && !listed(5));
        // A game added to the list.
        const GameSlot added = slotAt(first);
        if (qint64(App.Games.size()) < App.NumberOfGames + 2)
            App.Games.resize(std::size_t(App.NumberOfGames + 2));
        App.Games[std::size_t(App.NumberOfGames + 1)] = added;
        App.Games[std::size_t(App.NumberOfGames + 1)].GameGenre = 7;
        ++App.NumberOfGames;
        window.parts().games->showNewGame(App.NumberOfGames);
        QVERIFY(listed(3) && listed(7));
        QVERIFY(program.quitByCloseButton());
    }

    void resetWindowSize_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }

    void resetWindowSize()
    {
        QFETCH(bool, ok);
        ProgramFixture program;
        startWithTwoGames(program);
        MainWindow &window = *program.window;
        window.resize(1000, 700);
        QVERIFY(choose(window, QStringLiteral("FileResetWndwSizeMenuitem")));
        QDialog *sheet = nullptr;
        QTRY_VERIFY((sheet = qobject_cast<QDialog *>(QApplication::activeModalWidget())));
        if (ok)
            sheet->accept();
        else
            sheet->reject();
        QApplication::processEvents();
        QCOMPARE(window.size() == QSize(860, 480), ok);
        QVERIFY(program.quitByCloseButton());
    }

    // Reset window size sets back the frames of the file viewer, the shortcuts window and the
    // console: one open as it is chosen takes its frame at once, as the main window does, and
    // closing it keeps the reset, as if it had been opened after it.
    void resetReachesTheOpenWindows()
    {
        ProgramFixture program;
        startWithTwoGames(program);
        MainWindow &window = *program.window;
        const QString text = m_dir->filePath(QStringLiteral("README.TXT"));
        QVERIFY(mvtest::writeFile(text, "Read me.\n"));
        const auto openAll = [&window, &text] {
            QList<QPointer<QWidget>> open;
            windows::TextFileWindow *viewer = windows::TextFileWindow::instance(&window);
            if (!viewer->showFile(text) || !windows::toggleShortcutsWindow(&window))
                return open;
            auto *console = new emulator::ConsoleWindow;
            console->setAttribute(Qt::WA_DeleteOnClose);
            console->show();
            open << viewer << console;
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (qobject_cast<windows::ShortcutsWindow *>(top) && top->isVisible())
                    open << top;
            }
            // Each takes the width its text asks for as it shows.
            QApplication::processEvents();
            return open;
        };
        const auto reset = [&window] {
            window.resize(1000, 700);
            if (!choose(window, QStringLiteral("FileResetWndwSizeMenuitem")))
                return false;
            QDialog *sheet = nullptr;
            if (!QTest::qWaitFor([&sheet] {
                    return (sheet = qobject_cast<QDialog *>(QApplication::activeModalWidget()));
                }))
                return false;
            sheet->accept();
            QApplication::processEvents();
            return true;
        };
        const auto closedFrames = [](const QList<QPointer<QWidget>> &open) {
            for (const QPointer<QWidget> &other : open) {
                if (other)
                    other->close();
            }
            // Closed windows go before others of their kind open.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QList<QRect> all;
            for (std::size_t i = 0; i < App.WndwPosH.size(); ++i)
                all << QRect(int(App.WndwPosH[i]), int(App.WndwPosV[i]), int(App.WndwWidth[i]),
                             int(App.WndwHeight[i]));
            return all;
        };
        // As the windows are after a reset, opened with nothing open at the reset.
        QVERIFY(reset());
        QList<QPointer<QWidget>> open = openAll();
        QCOMPARE(open.size(), 3);
        const QList<QRect> afterReset = closedFrames(open);

        open = openAll();
        QCOMPARE(open.size(), 3);
        for (QWidget *other : std::as_const(open))
            other->setGeometry(QRect(310, 260, 700, 520));
        QVERIFY(reset());
        const QList<QRect> given = closedFrames({});
        const QList<QRect> closed = closedFrames(open);
        // As the reset gave it, or as a window opened after the reset took it (fitted to the
        // screen with the frame the window system now tells, or to its text's columns).
        const auto near = [](const QRect &a, const QRect &b) {
            return std::max({std::abs(a.left() - b.left()), std::abs(a.top() - b.top()),
                             std::abs(a.width() - b.width()), std::abs(a.height() - b.height())})
                <= 8;
        };
        for (qsizetype i = 0; i < closed.size(); ++i) {
            const QRect &frame = closed[i];
            QVERIFY2(near(frame, afterReset[i]) || near(frame, given[i]),
                     qPrintable(QStringLiteral("%1: %2,%3 %4x%5")
                                    .arg(i)
                                    .arg(frame.x())
                                    .arg(frame.y())
                                    .arg(frame.width())
                                    .arg(frame.height())));
        }
        QVERIFY(program.quitByCloseButton());
    }

    // A console or file viewer open at Reset window size takes the reset frame and still shows
    // its text's 80 columns, as the same window opened after the reset does: the reset frame is
    // narrower than they are at a larger text size, and the lines wrapped.
    void openWindowsKeepTheirColumnsAtAReset_data()
    {
        QTest::addColumn<bool>("console");
        QTest::newRow("console") << true;
        QTest::newRow("file viewer") << false;
    }
    void openWindowsKeepTheirColumnsAtAReset()
    {
        QFETCH(bool, console);
        ProgramFixture program;
        startWithTwoGames(program);
        MainWindow &window = *program.window;
        const QString text = m_dir->filePath(QStringLiteral("README.TXT"));
        QVERIFY(mvtest::writeFile(text, QByteArray(79, 'M') + "|\n"));
        App.ShTSize[2] = 11;
        const auto open = [&window, &text, console]() -> QWidget * {
            if (console) {
                auto *shown = new emulator::ConsoleWindow;
                shown->setAttribute(Qt::WA_DeleteOnClose);
                shown->show();
                return shown;
            }
            windows::TextFileWindow *viewer = windows::TextFileWindow::instance(&window);
            return viewer->showFile(text) ? viewer : nullptr;
        };
        const auto reset = [&window] {
            window.resize(1000, 700);
            if (!choose(window, QStringLiteral("FileResetWndwSizeMenuitem")))
                return false;
            QDialog *sheet = nullptr;
            if (!QTest::qWaitFor([&sheet] {
                    return (sheet = qobject_cast<QDialog *>(QApplication::activeModalWidget()));
                }))
                return false;
            sheet->accept();
            QApplication::processEvents();
            return true;
        };
        const auto columnsShown = [](QWidget *shown) {
            auto *area = shown->findChild<QPlainTextEdit *>();
            const qreal advance = QFontMetricsF(area->font()).horizontalAdvance(QLatin1Char('M'));
            return int((area->viewport()->width() - 2 * area->document()->documentMargin())
                       / advance);
        };
        QVERIFY(reset());
        QPointer<QWidget> shown = open();
        QVERIFY(shown);
        QApplication::processEvents();
        const int fresh = columnsShown(shown);

        shown->resize(500, shown->height());
        QVERIFY(reset());
        QApplication::processEvents();
        QVERIFY(shown);
        QVERIFY2(columnsShown(shown) >= fresh,
                 qPrintable(QStringLiteral("%1 columns at %2 px, %3 as opened")
                                .arg(columnsShown(shown))
                                .arg(shown->width())
                                .arg(fresh)));
        shown->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(program.quitByCloseButton());
    }

    void revealFolder()
    {
        ProgramFixture program;
        startWithTwoGames(program);
        MainWindow &window = *program.window;
        QStringList revealed;
        platform::setRevealHandlerForTesting([&revealed](const QString &path) {
            revealed << path;
            return true;
        });
        const qint64 first = core::kFirstUserGameSlot;
        QVERIFY(window.parts().games->selectSlot(first));
        const QString folder = m_dir->filePath(QStringLiteral("Keen"));
        QVERIFY(QDir().mkpath(folder));
        slotAt(first).Drivepathes[1] = folder;
        QVERIFY(choose(window, QStringLiteral("ViewGmsFldrinFndrMenuitem")));
        QCOMPARE(revealed, QStringList {folder});

        slotAt(first).Drivepathes[1] = m_dir->filePath(QStringLiteral("Gone"));
        QVERIFY(choose(window, QStringLiteral("ViewGmsFldrinFndrMenuitem")));
        QCOMPARE(revealed.size(), 1);
        QVERIFY(program.sink.messages.last().contains(QLatin1String("Gone")));
        // A name that hides characters is named as the program shows names, its override
        // written out rather than turning the rest of the message around.
        slotAt(first).Drivepathes[1] = m_dir->filePath(QString::fromUtf16(u"Gone\u202E2"));
        QVERIFY(choose(window, QStringLiteral("ViewGmsFldrinFndrMenuitem")));
        QVERIFY2(program.sink.messages.last().contains(QString::fromUtf16(u"'Gone<U+202E>2'")),
                 qPrintable(program.sink.messages.last()));

        QVERIFY(choose(window, QStringLiteral("OpenDbInFndrMenuitem")) || !App.ShowOpenDbInFndrVar);
        QVERIFY(program.quitByCloseButton());
    }

    void helpPage()
    {
        ProgramFixture program;
        startWithTwoGames(program);
        MainWindow &window = *program.window;
        QUrl opened;
        UrlCatcher catcher;
        catcher.target = &opened;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        QVERIFY(choose(window, QStringLiteral("MvHelpMenuitem0")));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QVERIFY(opened.isLocalFile());
        const QByteArray page = fileBytes(opened.toLocalFile());
        QVERIFY(page.contains("Morvalinth Help"));
        // The menus as the menu bar names them.
        // The run item by both its captions: the selected game's name, and without a game.
        QVERIFY2(page.contains("<b>File</b> &gt; <b>Run 'name of the game'</b>"), page.constData());
        QVERIFY2(page.contains("<b>File</b> &gt; <b>Run this game now</b>"), page.constData());
        QVERIFY2(page.contains("<b>Edit</b> &gt; <b>Set values to default\u2026</b>"),
                 page.constData());
        // The menu bar itself shows the item so, a game selected.
        menuActions(window)->refresh();
        const QString runCaption = item(window, QStringLiteral("RunMenu"))->text().remove(u'&');
        QVERIFY2(runCaption.startsWith(QLatin1String("Run '")), qPrintable(runCaption));
        QVERIFY(page.contains("<b>Edit</b> &gt; <b>Preferences\u2026</b>"));

        // A desktop with nothing to show web pages: the user learns why, and where the page is.
        platform::setOpenHandlerForTesting([](const QString &) { return false; });
        program.sink.messages.clear();
        QVERIFY(choose(window, QStringLiteral("MvHelpMenuitem0")));
        platform::setOpenHandlerForTesting({});
        const QString told = program.sink.messages.join(u'\n');
        QVERIFY2(told.contains(QLatin1String("no program set up to show web pages"))
                     && told.contains(QDir::toNativeSeparators(opened.toLocalFile()))
                     && told.contains(QLatin1String("web browser")),
                 qPrintable(told));
        QVERIFY(program.quitByCloseButton());
    }

    // A text that sends the user to a menu item names it as the menu bar shows it, in English and
    // in German: the whole way ("File > Restore games list…"), or at least the menu that holds it.
    // The planted rows name an item by a menu that does not hold it, and must be found.
    void textsNameTheMenusTheySendTo_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("text");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("wholeWay");
        QTest::addColumn<bool>("itemToo"); // the menu and, elsewhere in the text, the item
        QTest::addColumn<bool>("right");
        for (const QString &language : {QStringLiteral("en"), QStringLiteral("de")}) {
            const QByteArray in = language.toLatin1();
            QTest::addRow("games list protected, %s", in.constData())
                << language << 0 << QStringLiteral("FileRestoreGmsListMenuitem1") << true << false
                << true;
            QTest::addRow("no Toolbox copy to mount, %s", in.constData())
                << language << 1 << QStringLiteral("FileCopyFilesMenuitem") << false << false
                << true;
            QTest::addRow("the SVGA patch's readme, %s", in.constData())
                << language << 3 << QStringLiteral("HelpSVGAPtchMenu") << false << true << true;
            QTest::addRow("planted: the way through the Games menu, %s", in.constData())
                << language << 2 << QStringLiteral("FileRestoreGmsListMenuitem1") << true << false
                << false;
            QTest::addRow("planted: the Games menu alone, %s", in.constData())
                << language << 2 << QStringLiteral("FileCopyFilesMenuitem") << false << false
                << false;
        }
    }

    void textsNameTheMenusTheySendTo()
    {
        QFETCH(QString, language);
        QFETCH(int, text);
        QFETCH(QString, item);
        QFETCH(bool, wholeWay);
        QFETCH(bool, itemToo);
        QFETCH(bool, right);
        std::unique_ptr<QTranslator> texts;
        if (language != QLatin1String("en")) {
            texts.reset(core::installTranslation(QLocale(language),
                                                 {QStringLiteral(MV_PROGRAM_CATALOGUES)}));
            QVERIFY(texts);
        }
        resetAppForTesting();
        menus::MenuActions actions(nullptr);
        menus::MainMenuBar bar(&actions);
        bar.fitTitles(1600);
        const auto plain = [](const QString &caption) { return ui::naming::plainCaption(caption); };
        QString menuTitle;
        QString itemCaption;
        for (QMenu *menu : bar.topMenus()) {
            for (const QAction *action : menu->actions()) {
                if (action->objectName() == item) {
                    menuTitle = plain(menu->title());
                    itemCaption = plain(action->text());
                }
            }
        }
        QVERIFY2(!itemCaption.isEmpty(), qPrintable(item));
        QString planted;
        for (QMenu *menu : bar.topMenus())
            if (menu->objectName() == QLatin1String("GamesMenuitem"))
                planted = plain(menu->title()) + QStringLiteral(" > ") + itemCaption;
        // The Toolbox entry of the SVGA patch, as its description reads.
        QStringList svgaPatch;
        for (const toolbox::EntryIdentity &entry : toolbox::entryIdentities())
            if (entry.title == QLatin1String("SVGAPatch"))
                for (QString (*line)() : entry.description)
                    if (line)
                        svgaPatch << line();
        QVERIFY(!svgaPatch.isEmpty());
        const std::array<QString, 4> shown
            = {entries::listProtectedDetail(), mounting::MountToolbNoCopyText(), planted,
               svgaPatch.join(QLatin1Char(' '))};
        const QString told = shown.at(std::size_t(text));
        const QString way = menuTitle + QStringLiteral(" > ") + itemCaption;
        // The menu alone as a word of its own: "Datei" is no mention of the menu in "Dateien".
        const QRegularExpression menuWord(
            QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(menuTitle)));
        QString itemWords = itemCaption;
        if (itemWords.endsWith(QChar(0x2026)))
            itemWords.chop(1);
        const bool found = wholeWay
            ? told.contains(way)
            : told.contains(menuWord) && (!itemToo || told.contains(itemWords));
        QVERIFY2(
            found == right,
            qPrintable(
                QStringLiteral("\"%1\" should name \"%2\"").arg(told, wholeWay ? way : menuTitle)));
    }

    // The README names menu items as the menu bar shows them in English: "File > "Copy …"",
    // "DOSBox menu > "Run …"", "the DOSBox menu's "Test …"". Each is an item of that menu.
    void readmeNamesRealMenuItems()
    {
        resetAppForTesting();
        menus::MenuActions actions(nullptr);
        menus::MainMenuBar bar(&actions);
        bar.fitTitles(1600);
        QHash<QString, QStringList> itemsOf;
        for (QMenu *menu : bar.topMenus()) {
            emit menu->aboutToShow();
            QStringList &items = itemsOf[ui::naming::plainCaption(menu->title())];
            for (const QAction *action : menu->actions())
                if (!action->isSeparator())
                    items << ui::naming::plainCaption(action->text());
        }
        QFile readme(QStringLiteral(MV_SOURCE_DIR "/README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(readme.readAll()).simplified();
        static const QRegularExpression named(
            QStringLiteral("\\b([A-Z][A-Za-z]+)(?: menu)? > \"([^\"]+)\"|\\bthe ([A-Z][A-Za-z]+) "
                           "menu's \"([^\"]+)\""));
        QStringList problems;
        int found = 0;
        for (const QRegularExpressionMatch &m : named.globalMatch(text)) {
            const QString menu = m.captured(1).isEmpty() ? m.captured(3) : m.captured(1);
            const QString item = m.captured(1).isEmpty() ? m.captured(4) : m.captured(2);
            ++found;
            if (!itemsOf.contains(menu))
                problems << QStringLiteral("no menu \"%1\" (for \"%2\")").arg(menu, item);
            else if (!itemsOf.value(menu).contains(item))
                problems << QStringLiteral("the %1 menu has no item \"%2\"; it has: %3")
                                .arg(menu, item, itemsOf.value(menu).join(QStringLiteral(" | ")));
        }
        QVERIFY(found >= 3);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void setValuesToDefault_data()
    {
        QTest::addColumn<bool>("asks");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("alt");
        QTest::addColumn<QList<bool>>("resets");
        QTest::newRow("question, OK") << true << 0 << false << QList<bool> {false};
        QTest::newRow("question, Cancel") << true << 1 << false << QList<bool> {};
        QTest::newRow("no question") << false << 1 << false << QList<bool> {false};
        QTest::newRow("Alt wording") << true << 0 << true << QList<bool> {true};
    }

    void setValuesToDefault()
    {
        QFETCH(bool, asks);
        QFETCH(int, answer);
        QFETCH(bool, alt);
        QFETCH(QList<bool>, resets);
        ProgramFixture program;
        startWithTwoGames(program);
        MainWindow &window = *program.window;
        auto *page = new RecordingPage;
        page->asks = asks;
        window.pageHost()->setPage(ShellPage::Cpu, page);
        QVERIFY(window.parts().games->selectSlot(core::kFirstUserGameSlot));
        window.showToolbarPage(ShellPage::Cpu);
        App.EditSetDefShowVar = true;
        platform::setOptionKeyForTesting(alt);
        program.sink.answers = {answer};
        QVERIFY(choose(window, QStringLiteral("EditSetDefMenuitem")));
        QCOMPARE(page->resets, resets);
        if (asks)
            QCOMPARE(program.sink.questions.last(),
                     alt ? QStringLiteral("Reset all?") : QStringLiteral("Reset?"));

        // A sheet offering the reset takes the shortcut itself.
        RecordingSheet sheet;
        sheet.asks = false;
        QAction *shortcut = ui::addDefaultsShortcut(&sheet, &sheet);
        QCOMPARE(shortcut->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+B")));
        shortcut->trigger();
        QCOMPARE(sheet.resets, QList<bool> {alt});
        QVERIFY(program.quitByCloseButton());
    }

    // The Edit menu's reset acts on the settings page shown, after the page's question: OK puts
    // the game's values back, Cancel leaves them.
    void setValuesToDefaultOnPages_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("answer");
        const std::tuple<const char *, ShellPage, const char *> pages[]
            = {{"CPU", ShellPage::Cpu, "CpuType"},
               {"MIDI", ShellPage::Midi, "MidiMpu401"},
               {"memory", ShellPage::Memory, "Loadfix"},
               {"display", ShellPage::Display, "fullscreen"}};
        for (const auto &[name, page, field] : pages) {
            QTest::addRow("%s, OK", name) << int(page) << QString::fromLatin1(field) << 0;
            QTest::addRow("%s, Cancel", name) << int(page) << QString::fromLatin1(field) << 1;
        }
    }
    void setValuesToDefaultOnPages()
    {
        QFETCH(int, page);
        QFETCH(QString, field);
        QFETCH(int, answer);
        ProgramFixture program;
        startWithTwoGames(program);
        MainWindow &window = *program.window;
        const qint64 slot = core::kFirstUserGameSlot;
        QVERIFY(window.parts().games->selectSlot(slot));
        QVERIFY(editSlot(slot, [](GameSlot &g) {
            g.CpuType = QStringLiteral("386");
            g.MidiMpu401 = QStringLiteral("uart");
            g.Loadfix = 20;
            g.fullscreen = true;
        }));
        const auto value = [&field] {
            const GameSlot &g = slotAt(slot);
            if (field == QLatin1String("CpuType"))
                return g.CpuType.toString();
            if (field == QLatin1String("MidiMpu401"))
                return g.MidiMpu401.toString();
            if (field == QLatin1String("Loadfix"))
                return QString::number(g.Loadfix);
            return QString::number(g.fullscreen);
        };
        const QString before = value();
        window.showToolbarPage(ShellPage(page));
        App.EditSetDefShowVar = true;
        const qsizetype asked = program.sink.questions.size();
        program.sink.answers = {answer};
        QVERIFY(choose(window, QStringLiteral("EditSetDefMenuitem")));
        // One question, however the page asks on its own button.
        QCOMPARE(program.sink.questions.size(), asked + 1);
        QCOMPARE(value() == before, answer != 0);
        QVERIFY(program.quitByCloseButton());
    }

    // A sheet blocks the menu bar, so it takes the reset's shortcut itself and asks its own
    // question, once, before its working values go back.
    void setValuesToDefaultOnSheets()
    {
        ProgramFixture program;
        startWithTwoGames(program);
        MainWindow &window = *program.window;
        QVERIFY(choose(window, QStringLiteral("GraphicsMenuitem2")));
        QWidget *sheet = nullptr;
        QTRY_VERIFY((sheet = window.findChild<QDialog *>(QStringLiteral("FrameskipWndw"))));
        QCOMPARE(ui::defaultsTargetFor(nullptr),
                 dynamic_cast<ui::DefaultsTarget *>(QApplication::activeModalWidget()));
        auto *shortcut = sheet->findChild<QAction *>(QStringLiteral("EditSetDefShortcut"));
        QVERIFY(shortcut);
        QCOMPARE(shortcut->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+B")));
        shortcut->trigger();
        QTRY_VERIFY(window.findChild<QDialog *>(QStringLiteral("ResetSettingsWndw")));
        for (auto *dialog : window.findChildren<QDialog *>())
            dialog->close();
        QVERIFY(program.quitByCloseButton());
    }

    void editItemsActOnTheFocusedField()
    {
        ProgramFixture program;
        startWithTwoGames(program);
        MainWindow &window = *program.window;
        window.activateWindow();
        auto *field = new QLineEdit(&window);
        field->setText(QStringLiteral("Keen"));
        field->show();
        field->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), field);
        QVERIFY(choose(window, QStringLiteral("EditSelectAll")));
        QCOMPARE(field->selectedText(), QStringLiteral("Keen"));
        QVERIFY(choose(window, QStringLiteral("EditClear")));
        QVERIFY(field->text().isEmpty());
        QVERIFY(choose(window, QStringLiteral("EditUndo")));
        QCOMPARE(field->text(), QStringLiteral("Keen"));
        field->clearFocus();
        delete field;
        QVERIFY(!choose(window, QStringLiteral("EditPaste")));
        QVERIFY(program.quitByCloseButton());
    }

    void windowsOpenedByTheMenus()
    {
        ProgramFixture program;
        startWithTwoGames(program);
        MainWindow &window = *program.window;
        QVERIFY(window.parts().games->selectSlot(core::kFirstUserGameSlot));
        QVERIFY(choose(window, QStringLiteral("EditAutoeMenu")));
        QTRY_VERIFY(window.findChild<QDialog *>(QStringLiteral("EditAutoexeGame")));
        window.findChild<QDialog *>(QStringLiteral("EditAutoexeGame"))->reject();
        QApplication::processEvents();

        QVERIFY(choose(window, QStringLiteral("PreferencesMenu")));
        QDialog *prefs = nullptr;
        QTRY_VERIFY((prefs = window.findChild<QDialog *>(QStringLiteral("PrefsWindow"))));
        // While it is open, a sheet is open: the list items wait; the Window menu shows it.
        menuActions(window)->refresh();
        QVERIFY(item(window, QStringLiteral("WndwMenuitem1"))->isVisible());
        QVERIFY(!item(window, QStringLiteral("GameslistMenu0"))->isEnabled());
        prefs->reject();
        QApplication::processEvents();

        QVERIFY(choose(window, QStringLiteral("AddGamesMenu1")));
        QTRY_VERIFY(QApplication::activeModalWidget());
        QApplication::activeModalWidget()->close();
        QApplication::processEvents();
        QVERIFY(program.quitByCloseButton());
    }

    // The About window shows the program's icon from the drawing made for the screen's pixels:
    // on a screen scaled to 200 % (menus/tst_menubar_scaled) the 128 px one, not the 64 px one
    // doubled.
    void aboutIconTakesTheScreensPixels()
    {
        menus::AboutIconWidget icon(QStringLiteral("program"));
        icon.resize(icon.sizeHint());
        const qreal ratio = icon.devicePixelRatio();
        QImage drawing
            = ui::picture(QStringLiteral("mvAppIcon%1").arg(qRound(icon.width() * ratio)), 1.0)
                  .toImage()
                  .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        drawing.setDevicePixelRatio(ratio);
        QCOMPARE(icon.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 drawing);
    }

    void aboutPages()
    {
        ProgramFixture program;
        startWithTwoGames(program);
        MainWindow &window = *program.window;
        App.mvVersion = QStringLiteral("1.2.3");
        App.CopyrString = QStringLiteral("copyright 2002-2019 DOSBox Team.");
        App.dosboxversion[1] = QStringLiteral("74-3");
        QVERIFY(choose(window, QStringLiteral("AboutMenuitem0")));
        menus::AboutWindow *about = shownAboutWindow(window);
        QVERIFY(about);
        QCOMPARE(about->page(), menus::AboutWindow::Page::Program);
        QCOMPARE(about->windowTitle(), QStringLiteral("About Morvalinth"));
        QCOMPARE(about->findChild<QLabel *>(QStringLiteral("AboutText2"))->text(),
                 QStringLiteral("Version 1.2.3"));
        QVERIFY(choose(window, QStringLiteral("AboutMenuitem1")));
        about = shownAboutWindow(window);
        QVERIFY(about);
        QCOMPARE(about->page(), menus::AboutWindow::Page::Emulator);
        QCOMPARE(about->windowTitle(), QStringLiteral("About DOSBox"));
        QCOMPARE(about->findChild<QLabel *>(QStringLiteral("AboutStaticfield0"))->text(),
                 QStringLiteral("DOSBox version 0.74-3, copyright 2002-2019 DOSBox Team."));
        QCOMPARE(about->findChild<menus::AboutIconWidget *>(QStringLiteral("Canvas2"))->icon(),
                 QStringLiteral("dosbox"));
        // The notice says that DOSBox comes with no warranty and where its license can be read.
        const QString notice
            = about->findChild<QLabel *>(QStringLiteral("AboutStaticfield1"))->text();
        QVERIFY2(notice.contains(QStringLiteral("no warranty"))
                     && notice.contains(QStringLiteral("/usr/share/doc/dosbox/copyright")),
                 qPrintable(notice));
        about->close();
        // About stores nothing.
        QCOMPARE(App.dosboxversion[1], QStringLiteral("74-3"));

        // DOSBox 0.70: its version as a message, no About window.
        App.dosboxversion[1] = QStringLiteral("70");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!shownAboutWindow(window));
        QVERIFY(choose(window, QStringLiteral("AboutMenuitem1")));
        QVERIFY(!program.sink.messages.isEmpty());
        QCOMPARE(program.sink.messages.constLast(), QStringLiteral("DOSBox 0.70"));
        QVERIFY(!shownAboutWindow(window));
        QVERIFY(program.quitByCloseButton());
    }

    void indicationWindow_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<qint64>("storedSize");
        QTest::addColumn<int>("points");
        QTest::newRow("plain note") << "Game Blaster needs DOSBox 0.74." << qint64(24) << 24;
        QTest::newRow("markup stays text") << "<b>bold</b> & <i>x</i>" << qint64(16) << 16;
        QTest::newRow("100 KB") << QString(100 * 1024, QLatin1Char('x')) << qint64(12) << 12;
        QTest::newRow("size 0") << "note" << qint64(0) << 12;
        QTest::newRow("size 14 off the scale") << "note" << qint64(14) << 14;
        QTest::newRow("size 1000") << "note" << qint64(1000) << 72;
    }

    void indicationWindow()
    {
        QFETCH(QString, message);
        QFETCH(qint64, storedSize);
        QFETCH(int, points);
        resetAppForTesting();
        App.ShTSize[2] = storedSize;
        QVERIFY(!menus::showPendingIndication());
        App.ErrMsgVar = message;
        QPointer<menus::IndicationWindow> window = menus::showPendingIndication();
        QVERIFY(window);
        QVERIFY(App.ErrMsgVar.isEmpty());
        QCOMPARE(window->text(), message);
        auto *textArea = window->findChild<QLabel *>(QStringLiteral("TextArea1"));
        QCOMPARE(textArea->font().pointSize(), points);
        // The stored size stays as it was; a message offers no size of its own.
        QCOMPARE(App.ShTSize[2], storedSize);
        QVERIFY(!window->findChild<ui::TextSizeControl *>());

        // A second message replaces the first in the same window.
        App.ErrMsgVar = QStringLiteral("second");
        QCOMPARE(menus::showPendingIndication(), window.data());
        QCOMPARE(window->text(), QStringLiteral("second"));

        // The size the console is set to is followed.
        App.ShTSize[2] = 30;
        window->applyTextSize();
        QCOMPARE(textArea->font().pointSize(), 30);

        // Emptied, it closes at the next tick.
        textArea->clear();
        QTRY_VERIFY_WITH_TIMEOUT(!window, 3000);

        // Its button closes it too.
        App.ErrMsgVar = message;
        window = menus::showPendingIndication();
        QVERIFY(window);
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("CloseButton")),
                          Qt::LeftButton);
        QTRY_VERIFY(!window);
    }

    void notesGoToTheIndicationWindow()
    {
        ProgramFixture program;
        startWithTwoGames(program);
        core::showNote(QStringLiteral("IRQ 4 is taken by a serial port."));
        menus::IndicationWindow *window = menus::IndicationWindow::openWindow();
        QVERIFY(window);
        QCOMPARE(window->text(), QStringLiteral("IRQ 4 is taken by a serial port."));
        // A note warns: the window shows the warning sign.
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("SignLabel"))->pixmap().toImage(),
                 ui::standardIcon(window->style(), QStyle::SP_MessageBoxWarning)
                     .pixmap(32, 32)
                     .toImage());
        QVERIFY(program.sink.messages.isEmpty()
                || !program.sink.messages.last().contains(QLatin1String("IRQ 4")));
        window->close();
        QVERIFY(program.quitByCloseButton());
        program.window.reset();
        // Without the main window notes are messages again.
        core::showNote(QStringLiteral("later"));
        QCOMPARE(program.sink.messages.last(), QStringLiteral("later"));
    }
};

MV_TEST_MAIN(TestMenuBar)
#include "tst_menubar.moc"
