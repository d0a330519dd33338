#include "menus/MenuRules.h"

#include <QCoreApplication>

#include "core/App.h"
#include "core/Dialect.h"
#include "core/EmulatorFacts.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "core/TextCleanup.h"
#include "core/TextCuts.h"
#include "menus/MenuTexts.h"
#include "mounting/DriveTexts.h"
#include "platform/TextCompare.h"

using core::EmulatorVariant;

namespace menus {

namespace {

constexpr int kNoIndex = -1;

QString titleOf(const AppState &app, qint64 slot)
{
    if (slot < 0 || slot >= static_cast<qint64>(app.Games.size()))
        return {};
    return app.Games[static_cast<std::size_t>(slot)].GameTitle.toString();
}

const GameSlot *slotOf(const AppState &app, qint64 slot)
{
    if (slot < 0 || slot >= static_cast<qint64>(app.Games.size()))
        return nullptr;
    return &app.Games[static_cast<std::size_t>(slot)];
}

QString singleLine(QString text)
{
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    return text;
}

Caption makeCaption(const QString &raw, int maxLength, bool keepAccessKey,
                    const QString &rawName = {})
{
    QString text = singleLine(raw);
    const QString name = singleLine(rawName);
    const qsizetype nameAt = name.isEmpty() ? -1 : text.lastIndexOf(name);
    // The access key: the first "&" before a letter or digit, wherever it stands ("G&raphics");
    // every other "&" shows as itself.
    qsizetype key = -1;
    if (keepAccessKey) {
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text.at(i) == QLatin1Char('&') && text.at(i + 1).isLetterOrNumber()) {
                key = i;
                text.remove(i, 1);
                break;
            }
        }
    }
    Caption caption;
    QString shownName = nameAt >= 0 ? name : QString();
    if (maxLength > 1 && text.size() > maxLength) {
        caption.toolTip = singleLine(raw);
        // The name gives the characters the caption has too many, keeping a few of its own.
        const qsizetype keep = name.size() - (text.size() - maxLength) - 1;
        if (nameAt >= 0 && keep >= 4) {
            shownName = core::leftWholeCharacters(name, keep) + QChar(0x2026);
            text.replace(nameAt, name.size(), shownName);
        } else {
            text = core::leftWholeCharacters(text, maxLength - 1) + QChar(0x2026);
            shownName.clear();
        }
    }
    if (!shownName.isEmpty())
        caption.name = core::escapeAccessKeys(shownName);
    if (key >= 0 && key < text.size())
        caption.text = core::escapeAccessKeys(text.left(key)) + QLatin1Char('&')
            + core::escapeAccessKeys(text.mid(key));
    else
        caption.text = core::escapeAccessKeys(text);
    return caption;
}

// Boxer releases above 99 run games with their own settings only.
bool boxerAbove99(const AppState &app)
{
    return app.CurrentDOSbName == EmulatorVariant::Boxer && app.BoxerVersion[1].toLongLong() > 99;
}

// A recent entry that names a game that is there: any other is hidden and never run.
bool recentSlotUsable(const AppState &app, qint64 slot)
{
    if (slot <= 0 || slot > app.NumberOfGames)
        return false;
    const GameSlot *game = slotOf(app, slot);
    return game && !game->GameHasBeenDeleted && !game->GameTitle.isEmpty();
}

class States
{
public:
    ItemState &at(MenuItem item, int index = kNoIndex)
    {
        return m_states[MenuItemId {item, index}];
    }
    void enable(MenuItem item, int index, bool on) { at(item, index).enabled = on; }
    void enable(MenuItem item, bool on) { at(item).enabled = on; }
    // Shown and enabled when `on`, hidden and disabled when not: an item that is out of the
    // menu cannot be reached by its shortcut either.
    void showAndEnable(MenuItem item, int index, bool on)
    {
        ItemState &s = at(item, index);
        s.enabled = on;
        s.visible = on;
    }
    void showAndEnable(MenuItem item, bool on) { showAndEnable(item, kNoIndex, on); }
    // Shown in any case, enabled when `enabled`.
    void showEnabledWhen(MenuItem item, int index, bool enabled)
    {
        ItemState &s = at(item, index);
        s.enabled = enabled;
        s.visible = true;
    }
    void text(MenuItem item, int index, const Caption &caption)
    {
        ItemState &s = at(item, index);
        s.text = caption.text;
        s.toolTip = caption.toolTip;
        s.name = caption.name;
    }
    void text(MenuItem item, const Caption &caption) { text(item, kNoIndex, caption); }
    MenuStates take() { return std::move(m_states); }

private:
    MenuStates m_states;
};

// A caption naming the user's title, file or folder in the program's words.
Caption namedCaption(const QString &text, QStringView placeholder, const QString &name)
{
    return plainCaption(core::replacePlaceholder(text, placeholder, name), name);
}

// The rules of the menus, one routine a menu or group of items, over what they all look at: the
// game selected and the state it is shown in. They run in the order menuStates gives them, since
// a later rule narrows what an earlier one set (a page that shows no game, an open sheet).
struct MenuStateRules
{
    MenuStateRules(const AppState &state, const MenuSnapshot &snapshot)
        : app(state)
        , view(snapshot)
        , slot(view.selectedSlot > 0 && slotOf(app, view.selectedSlot) ? view.selectedSlot : 0)
        , title(titleOf(app, slot))
        , minimised(app.Waitformaximize)
        , gamesList(core::showsGames(app.CurrentSelList))
        , listHasRows(view.listRows > 0)
        , tools(app.EnableDOSMenus)
        , boxerOld(boxerAbove99(app))
        , sheet(view.sheetOpen)
        , game(slot != 0 ? slotOf(app, slot) : nullptr)
    {
    }

    void editItems();
    void graphicsSheets();
    void gameInfoItem();
    void windowMenu();
    void helpItems();
    void mainWindowItems();
    void runItems();
    void recentGames();
    void toolboxDocuments();
    void removeItem();
    void entryItems();
    void titlesNamingTheGame();
    void genres();
    void folderToReveal();
    void windowAndDiskSizes();
    void defaultsItem();
    void itemsWaitingForASheet();
    void itemsOfAGameShown();

    const AppState &app;
    const MenuSnapshot &view;
    // The slot of the game selected (0: none), its title, and the state it is shown in.
    const qint64 slot;
    const QString title;
    const bool minimised;
    const bool gamesList;
    const bool listHasRows;
    const bool tools;
    const bool boxerOld;
    const bool sheet;
    const GameSlot *const game;
    States s;
};

// The standard Edit items act on the focused text field.
void MenuStateRules::editItems()
{
    for (MenuItem name : {MenuItem::EditUndo, MenuItem::EditCut, MenuItem::EditCopy,
                          MenuItem::EditPaste, MenuItem::EditClear, MenuItem::EditSelectAll})
        s.enable(name, view.textFieldFocused);
}

// Graphics: the video memory and render items open sheets, so they end in an ellipsis.
void MenuStateRules::graphicsSheets()
{
    s.text(MenuItem::GraphicsVgaMenuitem, 0,
           plainCaption(MachineVmemOptionsText() + QChar(0x2026)));
    s.text(MenuItem::GraphicsMenuitem, 3, plainCaption(GraphicRenderTitleText() + QChar(0x2026)));
    for (int i = 0; i < 4; ++i)
        s.showAndEnable(MenuItem::GraphicsVgaMenuitem, i, app.DisplayVgaMenuVar[std::size_t(i)]);
}

// Game Info: switches the right pane, so it only waits while a sheet is open.
void MenuStateRules::gameInfoItem()
{
    s.text(MenuItem::GameInfoMenu,
           slot != 0 && listHasRows && !title.isEmpty()
               ? plainCaption(core::gameInfoMenuText(title), title)
               : plainCaption(core::TabPnlGameinfoText()));
    s.enable(MenuItem::GameInfoMenu, !sheet);
}

void MenuStateRules::windowMenu()
{
    s.showAndEnable(MenuItem::WndwMainMenuitem, 0, view.windowsOpen[0]);
    s.showAndEnable(MenuItem::WndwMenuitem, 1, view.windowsOpen[1]);
    s.showAndEnable(MenuItem::WndwMenuitem, 2, view.windowsOpen[2]);
    // The start-up progress window is gone before any menu can open.
    s.showAndEnable(MenuItem::WndwMenuitem, 3, false);
    s.showAndEnable(MenuItem::WndwMainMenuitem, 1, view.consoleOpen);
    s.text(MenuItem::WndwMainMenuitem, 2,
           plainCaption(view.shortcutsWindowShown ? ShortCutWndwHideText()
                                                  : ShortCutWndwShowText() + QChar(0x2026)));
    if (view.emulatorRunning) {
        // The game the run was started for, not the one selected since.
        QString name = titleOf(app, view.runSlot);
        if (view.runSlot == 0) {
            // Every route names what it runs; the emulator itself stands for a run that
            // names nothing, never the text of no run at all.
            name = view.runName;
            if (name.isEmpty() && slotOf(app, 0))
                name = app.Games[0].GameExefile.toString().trimmed();
            if (name.isEmpty())
                name = core::shownVariantName(app.CurrentDOSbName);
        }
        s.text(MenuItem::WndwMenuitem, 0, plainCaption(name));
        s.showAndEnable(MenuItem::WndwMenuitem, 0, true);
    } else {
        s.text(MenuItem::WndwMenuitem, 0, captionWithAccessKey(core::NoDOSbMenuText()));
        s.showAndEnable(MenuItem::WndwMenuitem, 0, false);
    }
}

// Help, About and the Vadi folder.
void MenuStateRules::helpItems()
{
    s.enable(MenuItem::MvHelpMenuitem, 0, true);
    s.enable(MenuItem::AboutMenuitem, 0, true);
    s.enable(MenuItem::AboutMenuitem, 1, app.CurrentDOSbName != EmulatorVariant::None);
    s.showAndEnable(MenuItem::VadiConfFldrMenuitem, app.CurrentDOSbName == EmulatorVariant::Vadi);
}

// The main window and the Toolbox copy.
void MenuStateRules::mainWindowItems()
{
    s.text(MenuItem::ActivateMainWndwMenu,
           captionWithAccessKey(minimised ? core::FileActivateMainWndwText()
                                          : core::FileMinimizeMainWndwText()));
    s.enable(MenuItem::ActivateMainWndwMenu, true);
    s.enable(MenuItem::FileCopyFilesMenuitem,
             !minimised && !app.PathToToolbox[0].isEmpty() && app.PathToToolbox[1].isEmpty());
}

// Runs and the emulator's tools.
void MenuStateRules::runItems()
{
    s.text(MenuItem::RunMenu,
           app.ShowRunMenuText.isEmpty()
               ? plainCaption(core::RunTheGameDefaultText())
               : plainCaption(app.ShowRunMenuText, titleOf(app, app.CurrentSelGame)));
    recentGames();
    s.enable(MenuItem::FileMenuRunrecentgame, tools);
    if (!tools) {
        for (MenuItem name : {MenuItem::FileRunDosboxMenu, MenuItem::RunDosbHelpMenu,
                              MenuItem::AnotherGameMenu, MenuItem::RunMenu})
            s.enable(name, false);
        s.text(MenuItem::DosbImgMakeGuiMenuitem,
               plainCaption(app.ShowImgMakeText.isEmpty() ? ImgMakeGuiMenuText()
                                                          : app.ShowImgMakeText));
        s.showAndEnable(MenuItem::DosbImgMakeGuiMenuitem, false);
        s.text(MenuItem::OpenDbInFndrMenuitem, plainCaption(core::openDbInFinderText(QString())));
        s.enable(MenuItem::OpenDbInFndrMenuitem, false);
    } else {
        s.enable(MenuItem::FileRunDosboxMenu, !boxerOld);
        s.enable(MenuItem::RunDosbHelpMenu, !boxerOld);
        s.enable(MenuItem::AnotherGameMenu, true);
        s.enable(MenuItem::RunMenu, app.ShowRunMenuVar);
        s.text(MenuItem::DosbImgMakeGuiMenuitem,
               plainCaption(app.ShowImgMakeText.isEmpty() ? ImgMakeGuiMenuText()
                                                          : app.ShowImgMakeText));
        s.showAndEnable(MenuItem::DosbImgMakeGuiMenuitem, app.ShowImgMakeMenuVar);
        s.text(MenuItem::OpenDbInFndrMenuitem,
               plainCaption(app.ShowOpenDbInFndrText.isEmpty()
                                ? core::openDbInFinderText(variantName(app.CurrentDOSbName))
                                : app.ShowOpenDbInFndrText));
        s.enable(MenuItem::OpenDbInFndrMenuitem, app.ShowOpenDbInFndrVar);
    }
}

// The recent games that are there; with none, the submenu says it is empty.
void MenuStateRules::recentGames()
{
    bool anyRecent = false;
    for (std::size_t i = 0; i < app.Remember.size(); ++i)
        anyRecent = anyRecent || recentSlotUsable(app, app.Remember[i]);
    for (int i = 0; i < int(app.Remember.size()); ++i) {
        const qint64 recent = app.Remember[std::size_t(i)];
        if (recentSlotUsable(app, recent)) {
            s.showEnabledWhen(MenuItem::RecentMenuitem, i, tools);
            s.text(MenuItem::RecentMenuitem, i,
                   plainCaption(titleOf(app, recent), titleOf(app, recent)));
        } else if (i == 0 && !anyRecent) {
            // The submenu says it is empty rather than opening on nothing.
            s.text(MenuItem::RecentMenuitem, 0, captionWithAccessKey(core::EmptyText()));
            s.enable(MenuItem::RecentMenuitem, 0, false);
        } else {
            s.showAndEnable(MenuItem::RecentMenuitem, i, false);
        }
    }
}

// Readmes and documents of the Toolbox.
void MenuStateRules::toolboxDocuments()
{
    s.enable(MenuItem::HelpSB16Menu, 0, true);
    s.enable(MenuItem::HelpSB16Menu, 1, true);
    s.enable(MenuItem::HelpSVGAPtchMenu, true);
    s.enable(MenuItem::MvToolbMenuitem, 0, true);
}

// Removing the entry.
void MenuStateRules::removeItem()
{
    if (slot != 0 && view.removeButtonEnabled && !sheet) {
        s.text(MenuItem::AddGamesMenu, 1, plainCaption(core::delEntryText(title), title));
        s.enable(MenuItem::AddGamesMenu, 1, true);
    } else {
        s.text(MenuItem::AddGamesMenu, 1, captionWithAccessKey(core::EditDeleteText()));
        s.enable(MenuItem::AddGamesMenu, 1, false);
    }
}

// The entry's own items and the emulator's tools. Count CD and Test mount commands need an
// emulator that takes our commands; List and View need a game of a games list.
void MenuStateRules::entryItems()
{
    const bool variantTakesCommands = tools && !boxerOld;
    const bool tolbrekUsable = variantTakesCommands && !isTolbrekEntry(app, slot);
    bool entryItems = false;
    bool gameTools = false;
    if (slot != 0 && gamesList && listHasRows) {
        entryItems = !minimised;
        gameTools = true;
    }
    s.enable(MenuItem::EditAutoeMenu, entryItems);
    s.enable(MenuItem::SetCapturesMenuitem, entryItems);
    s.enable(MenuItem::DosbMountMenu, 0, variantTakesCommands && !(minimised && !gamesList));
    s.enable(MenuItem::DosbMountMenu, 1, gameTools && !minimised);
    s.enable(MenuItem::DosbMountMenu, 2, gameTools && !minimised);
    s.enable(MenuItem::DosbMountMenu, 3, gameTools && variantTakesCommands);
    s.enable(MenuItem::DosbMountMenu, 4, gameTools && tolbrekUsable);
}

// Titles naming the game; then the items the list shown and the Alt key decide.
void MenuStateRules::titlesNamingTheGame()
{
    if (gamesList && listHasRows) {
        s.text(MenuItem::WndwMainMenuitem, 0,
               plainCaption(QStringLiteral("Morvalinth (") + title + u')', title));
        s.text(MenuItem::DosbMountMenu, 4, plainCaption(core::dbinfMenuText(title, true), title));
    } else {
        s.text(MenuItem::WndwMainMenuitem, 0, plainCaption(QStringLiteral("Morvalinth")));
        s.text(MenuItem::DosbMountMenu, 4, plainCaption(core::DbinfMenuText()));
    }
    // A configuration file among the files of the profile selected in Application Support.
    if (app.CurrentSelList == core::LeftBarList::AppSupport) {
        for (const QString &file : view.appSupportFiles) {
            if (file.contains(QLatin1String(".conf"), Qt::CaseInsensitive))
                s.enable(MenuItem::DosbMountMenu, 2, true);
        }
    }
    s.enable(MenuItem::DrivesSubMenuitem, 4, gamesList && !app.PathToToolbox[1].isEmpty());
    s.enable(MenuItem::AddGamesMenu, 0,
             view.addGameAvailable && app.NumberOfGames < app.MaxNumberOfGames && !sheet);
    s.showAndEnable(MenuItem::CountMenu, view.altHeld);
}

// Genres: those of the rows of the list shown, 14 included.
void MenuStateRules::genres()
{
    for (int genre = 0; genre < kListedGenres; ++genre)
        s.enable(MenuItem::GenreListedMenuitem, genre + 2,
                 gamesList && view.shownGenres.contains(genre));
    s.enable(MenuItem::GenreListedMenuitem, 0, gamesList);
}

void MenuStateRules::folderToReveal()
{
    Caption folder = plainCaption(ViewMenuShowGmsDrvCinFinderNoneText());
    bool folderUsable = false;
    if (app.CurrentSelList == core::LeftBarList::UsersGames) {
        // A game without a drive C folder has no folder of its own to open.
        if (game && !game->Drivepathes[1].isEmpty()) {
            folderUsable = true;
            folder = namedCaption(ViewMenuShowGmsFldrinFndrText(), u"#GameTitle", title);
        }
    } else if (core::isProgramsOwnList(app.CurrentSelList)) {
        if (game && game->DrivesMntType[1] == 1) {
            folderUsable = true;
            if (game->MntFldrOrFileAsDriveC == 0)
                folder = namedCaption(ViewMenuShowGmsDrvCinFinderExistsText(), u"#Name",
                                      app.BaseDrivecName);
            else if (game->MntFldrOrFileAsDriveC == 1)
                folder = namedCaption(ViewMenuShowGmsDrvCinFinderExistsText(), u"#Name",
                                      game->Gamefolder.toString());
            else
                folder = namedCaption(ViewMenuShowGmsFldrinFndrText(), u"#GameTitle", title);
        }
    } else if (app.CurrentSelList == core::LeftBarList::AppSupport) {
        if (!view.appSupportProfile.isEmpty()) {
            folderUsable = true;
            folder = namedCaption(ViewMenuShowGmsFldrinFndrText(), u"#GameTitle",
                                  view.appSupportProfile);
        }
    } else {
        folder = plainCaption(OpenFldrinFinderText());
    }
    s.text(MenuItem::ViewGmsFldrinFndrMenuitem, folder);
    s.enable(MenuItem::ViewGmsFldrinFndrMenuitem, folderUsable);
}

void MenuStateRules::windowAndDiskSizes()
{
    // Reset window size: offered unless the window is at its initial size already.
    s.enable(MenuItem::FileResetWndwSizeMenuitem, view.windowSize != QSize(860, 480));

    for (int i = 0; i < 2; ++i)
        s.enable(MenuItem::FldrDiskSizeMenu, i, app.ShowFldrDiskSizeVar[std::size_t(i)]);
    s.showAndEnable(MenuItem::DrivesSubMenuitem, 3, app.RamDiskAvailable);
}

// The Edit menu's default item names the page or sheet shown.
void MenuStateRules::defaultsItem()
{
    QString defaultsTitle = view.defaultsTitle;
    if (defaultsTitle.isEmpty())
        defaultsTitle = app.EditSetDefStrText.isEmpty() ? core::SetValuesToDefaultText()
                                                        : app.EditSetDefStrText;
    // The item asks before it resets: its caption says so, whichever page named it.
    if (!defaultsTitle.endsWith(QChar(0x2026)))
        defaultsTitle += QChar(0x2026);
    s.text(MenuItem::EditSetDefMenuitem, plainCaption(defaultsTitle));
    s.enable(MenuItem::EditSetDefMenuitem, app.EditSetDefShowVar && view.defaultsTargetShown);
}

// While a sheet is open the items that would open another sheet or change the list wait.
void MenuStateRules::itemsWaitingForASheet()
{
    const QString readmeName = sheet || view.readmeRows <= 0
        ? QCoreApplication::translate("MenuRules", "Readme", "a game's readme file")
        : view.readmeSelected;
    const Caption readme = namedCaption(ReadmeViewStr(), u"#File", readmeName);
    const Caption readmeEdit = namedCaption(ReadmeWithTextEditStr(), u"#File", readmeName);
    s.text(MenuItem::GmsReadmeMenu, 0, readme);
    s.text(MenuItem::GmsReadmeMenu, 1, readmeEdit);
    s.enable(MenuItem::GmsReadmeMenu, 0, !sheet && view.readmeRows > 0);
    s.enable(MenuItem::GmsReadmeMenu, 1, !sheet && view.readmeRows > 0);
    s.enable(MenuItem::FileSpecDrvCMenuitem, !sheet);
    s.enable(MenuItem::GameIcoMenuitem, !sheet && game && game->GameicoCount > 0);
    s.enable(MenuItem::GamesParametersMenu, !sheet);
    s.enable(MenuItem::FileRestoreGmsListMenuitem, 0, !sheet && app.NumberOfGames > 0);
    s.enable(MenuItem::FileRestoreGmsListMenuitem, 1, !sheet && app.GameslistCopyExists);
    for (int i = 0; i < 5; ++i)
        s.enable(MenuItem::GameslistMenu, i, !sheet);
    if (sheet && platform::sameText(view.sheetName, "Keymapper")) {
        s.text(MenuItem::EditSetDefMenuitem,
               plainCaption(view.altHeld ? RemoveKeymapperText() : core::SetValuesToDefaultText()));
        s.enable(MenuItem::EditSetDefMenuitem, view.defaultsTargetShown);
    }
}

// A games list that shows no game leaves nothing for these items to edit: the slot still named
// may be a game just removed, or one of another list.
void MenuStateRules::itemsOfAGameShown()
{
    const bool gameShown = !gamesList || (slot != 0 && listHasRows);
    // The Display and drive pages too, as the toolbar's items for them are off: they would show
    // the standard profile in a list of games.
    for (int i = 0; i <= 3; ++i)
        s.enable(MenuItem::GraphicsMenuitem, i, gameShown);
    for (int i = 0; i <= 2; ++i)
        s.enable(MenuItem::DrivesSubMenuitem, i, gameShown);
    // The scaler and frame-skip dialogs as the Display page offers them: an emulator that reads
    // neither (Staging 0.80) would never get what they set.
    const EmulatorFacts facts = EmulatorFacts::of(app);
    ItemState &scaler = s.at(MenuItem::GraphicsMenuitem, 1);
    scaler.enabled = scaler.enabled
        && core::confKey(facts, QStringLiteral("render"), QStringLiteral("scaler")).known;
    ItemState &frameskip = s.at(MenuItem::GraphicsMenuitem, 2);
    frameskip.enabled = frameskip.enabled
        && core::confKey(facts, QStringLiteral("render"), QStringLiteral("frameskip")).known;
    for (int i = 0; i < 4; ++i) {
        ItemState &vga = s.at(MenuItem::GraphicsVgaMenuitem, i);
        vga.enabled = vga.enabled && gameShown;
    }
    for (int i = 0; i < 2; ++i) {
        ItemState &size = s.at(MenuItem::FldrDiskSizeMenu, i);
        size.enabled = size.enabled && gameShown;
    }
    for (int i = 3; i <= 4; ++i) {
        ItemState &drive = s.at(MenuItem::DrivesSubMenuitem, i);
        drive.enabled = drive.enabled && gameShown;
    }
    ItemState &parameters = s.at(MenuItem::GamesParametersMenu);
    parameters.enabled = parameters.enabled && gameShown;
}

} // namespace

Caption captionWithAccessKey(const QString &text, int maxLength)
{
    return makeCaption(text, maxLength, true);
}

Caption plainCaption(const QString &text, int maxLength)
{
    return makeCaption(text, maxLength, false);
}

Caption plainCaption(const QString &text, const QString &name, int maxLength)
{
    return makeCaption(text, maxLength, false, name);
}

bool isTolbrekEntry(const AppState &app, qint64 slot)
{
    if (slot < core::kFirstToolboxSlot || slot > core::kLastToolboxSlot)
        return false;
    return platform::sameTextAny(titleOf(app, slot), {"db-info.bat", "Tolbrek"});
}

MenuTitles menuTitlesForWidth(int screenWidth)
{
    if (screenWidth >= kLongMenuTitlesFrom)
        return {core::EditMenuText(), core::DOSbMenuitemText(),   core::WndwMenuText(),
                ViewText(),           mounting::DrivesMenuText(), mounting::GraphicsMenuText()};
    // "Db" is a fixed title for the narrowest screens, not a translatable text.
    return {core::EditMenuShortText(),
            screenWidth < 1281 ? QStringLiteral("D&b") : core::DOSbMenuitemShortText(),
            core::WndwMenuShortText(),
            ViewTextShort(),
            mounting::DrivesMenuTextShort(),
            mounting::GraphicsMenuTextShort()};
}

MenuStates menuStates(const AppState &app, const MenuSnapshot &view)
{
    MenuStateRules rules(app, view);
    rules.editItems();
    rules.graphicsSheets();
    rules.gameInfoItem();
    rules.windowMenu();
    rules.helpItems();
    rules.mainWindowItems();
    rules.runItems();
    rules.toolboxDocuments();
    rules.removeItem();
    rules.entryItems();
    rules.titlesNamingTheGame();
    rules.genres();
    rules.folderToReveal();
    rules.windowAndDiskSizes();
    rules.defaultsItem();
    rules.itemsWaitingForASheet();
    rules.itemsOfAGameShown();
    return rules.s.take();
}

} // namespace menus
