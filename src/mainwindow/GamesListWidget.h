#pragma once

// The left column of the main window: the left bar of lists, the genre list of the list shown,
// the games list with its tools, and in the games list's place the Application Support
// description or the drop area's explanation. Every row of the games list carries its slot; the
// selection, a double click and every tool read the slot from there.

#include <functional>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QStringList>
#include <QWidget>

#include "core/SlotText.h"
#include "data/GameIdentity.h"
#include "ui/TextWidths.h"

class QBoxLayout;
class QLabel;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QTableView;
class QTextEdit;
class QToolButton;
class QTreeWidget;

namespace ui {
class TextSizeControl;
} // namespace ui

namespace mainwindow {

class GamesFilter;
class GamesListModel;
class GameInfoPage;
class AppSupportPage;
class DropAreaPage;
class PageHostWidget;

class GamesListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit GamesListWidget(QWidget *parent = nullptr);

    // Whether the "i" button is of use: not while the page it shows is shown. The button is
    // enabled only then, however the list's tools are set again (another list, another
    // language).
    void setInfoButtonOfUse(bool ofUse);

    // Switches to `list` (a ListNumber): left-bar row, genre list, games list and tools; selects
    // the first game. Runs once however the switch started.
    void showList(qint64 list);
    // Filters the games list again, keeping the selected game where it is still listed, else the
    // row that took its place.
    void refill();
    // Shows genre `genre` (-1 all genres) in the genre list and filters by it.
    void showGenre(qint64 genre);
    // A game was just added in `slot`: an empty title is filled in, its row added and selected.
    void showNewGame(qint64 slot);
    // Makes the row of `slot` current; false when the list does not show it.
    bool selectSlot(qint64 slot);
    // Runs the game in `slot`.
    void runSlot(qint64 slot);
    // Shows the lists at `points` and puts the text-size control there.
    void setTextSize(qint64 points);
    ui::TextSizeControl *textSizeControl() const { return m_textSize; }
    // Where the screen cannot hold the window's columns side by side, the left bar and the genre
    // list make do with `room` px, as far as they can: the rows of the left bar wrap between
    // their words as the genres do, and narrower than their longest word every row shortens,
    // its tool tip reading it whole, down to a few characters. QWIDGETSIZE_MAX: as wide as they
    // ask for.
    void setListsRoom(int room);
    // Where the screen cannot hold the columns even then, the games list's titles make do with
    // `room` px less than the twenty characters they keep in any window, down to ten, each
    // shortened title reading whole in its tool tip. 0: the whole least width.
    void giveUpTitleRoom(int room);
    // The width the left bar and the genre list need now.
    int listsWidth() const;
    // The least width at which every row of the two lists shows whole, wrapped between its
    // words: narrower, the rows are cut.
    int listsWrappedWidth() const;
    // Whether the data folder's description shows in the games list's place.
    bool descriptionShown() const;
    // Where the window's columns leave `spare` px on the screen, the description's least width
    // grows by as much of it as its longest word and lines of a paragraph's length need;
    // narrower, long words break inside themselves. 0: it keeps its few characters a line.
    void widenDescription(int spare);
    // How much narrower the description is than its longest word needs (0 where it is not
    // shown).
    int descriptionShortOfWords() const;
    // Whether the Toolbox copy sheet can be opened; until then its button is disabled.
    void setToolboxCopyAvailable(bool available);

    // The adding and removal of games. Until they are installed the add and remove tools stay
    // disabled.
    void setEntryActions(std::function<void()> addGame, std::function<void(qint64)> removeGame);

    void retranslate();

    GamesListModel *model() const { return m_model; }

    // As wide as the lists beside the games list ask for, with the games list as wide as its
    // longest title (as far as a title reads as a name).
    QSize sizeHint() const override;
    GamesFilter *filter() const { return m_filter; }
    // How many times the titles were measured since the list was made.
    int titleMeasuresForTesting() const { return m_titleMeasures; }
    // How many titles were shaped to be measured since the list was made, and the width of the
    // widest title as the list asks for it.
    int titlesShapedForTesting() const { return m_titlesShaped; }
    int widestTitleForTesting() const { return widestTitle(); }

signals:
    // The game in `slot` became the current game.
    void gameSelected(qint64 slot);
    // The list shown has no game (empty, or a view that shows none).
    void noGameSelected();
    void listShown(qint64 list);
    // The "i" tool: show the current game's information.
    void gameInfoRequested();
    // The user chose a text size for the window's lists.
    void textSizeChosen(qint64 points);
    // The button offering to copy the Toolbox to Application Support was pressed.
    void toolboxCopyRequested();
    // The least width the list asks for changed (its titles, or its scroll bar came or went).
    void leastWidthChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The widget is built in these steps, in this order: the slots of a signal run in the order
    // they were connected, so what follows the titles on the filter's signals comes before the
    // view's own handling of them, and that before what keeps the selection.
    // The left bar and the genre list.
    void buildLists();
    // The games model and its filter; the least width for titles follows the rows they show.
    void buildGamesModel();
    // The games list over the filter, its sorting header and its rows' delegate.
    void buildGamesView();
    // The games list's place, shared with the data folder's description and the drop area's
    // explanation.
    void buildGamesPlace();
    // The tools under the games list.
    void buildTools();
    // The left bar and the genre list are as wide as their longest row where there is room; in
    // a narrow window they give way before the games list and shorten their rows.
    void letListsFollowTheirRows();
    // The text-size control, the Toolbox copy button and the note on rows in italics.
    void buildNotes();
    void layOutColumns();
    // The lists switch the list and genre shown; the pages and a screen reader follow the
    // selected game; a double click runs it.
    void followListsAndSelection();
    // What the tools under the lists do, and how they follow the games and the Toolbox.
    void connectTools();
    // The left bar and the genre list keep the width their longest row needs, 152 at the least.
    void fitListsToRows();
    // The widths the two lists need: their widest row and header whole, the left bar's rows
    // whole on one line, every row wrapped between its words; and what a row needs around its
    // text.
    struct ListsWidths
    {
        int widest = 152;
        int leftBar = 0;
        int wrapped = 0;
        int around = 0;
    };
    ListsWidths listsWidths() const;
    void fillGenreRows();
    void updateTools();
    void drawFilterFaces();
    void updateItalicsNote();
    void selectRow(int row);
    void followSelection();
    void fitRowsToText();
    // The width of the data folder's description with `characters` characters a line of its
    // text size, its frame, margins and scroll bar.
    int descriptionWidth(int characters) const;
    // The width at which the description's longest word shows whole on a line (paths break
    // after their slashes).
    int descriptionWordsWidth() const;
    // The least width of the description: a few characters a line, and its longest word and
    // lines of a paragraph's length as far as its room allows.
    int descriptionLeastWidth() const;
    // The width of the pictures' column at the list's text size.
    int iconColumnWidth() const;
    // The width the longest of the first titles of the list takes in the list's font, as far as
    // the width of a whole title; measured again only once a title or the font has changed,
    // since a layout asks for it many times.
    int widestTitle() const;
    // The least width the list keeps for a title: twenty characters, or the widest title where
    // every title is shorter.
    int leastTitleWidth() const;
    // Fits the list again once its least width for titles has changed with its titles.
    void followLeastTitleWidth();
    bool rowsScroll() const;
    // Keeps the games list as wide as its titles while the lists beside it are short of room.
    void shareRoomWithLists();

    // The columns of the lists and of the games list, told at once when their lists' widths
    // change: a layout inside another keeps its sizes until it is laid out again.
    QBoxLayout *m_leftColumn = nullptr;
    QBoxLayout *m_gamesColumn = nullptr;
    QTreeWidget *m_lists = nullptr;
    QTreeWidget *m_genres = nullptr;
    QStackedWidget *m_place = nullptr;
    QTableView *m_games = nullptr;
    QTextEdit *m_appSupportText = nullptr;
    QLabel *m_dragDropText = nullptr;
    QToolButton *m_add = nullptr;
    QToolButton *m_remove = nullptr;
    QToolButton *m_info = nullptr;
    bool m_infoOfUse = true;
    QToolButton *m_favourites = nullptr;
    QToolButton *m_icons = nullptr;
    QPushButton *m_copyToolbox = nullptr;
    QLabel *m_italicsNote = nullptr;
    ui::TextSizeControl *m_textSize = nullptr;
    bool m_toolboxCopyAvailable = false;
    int m_listsRoom = QWIDGETSIZE_MAX;
    // The px the titles' least width gives up on a screen too narrow for it.
    int m_titleRoomGivenUp = 0;
    // The most the description's least width may be for its longest word and its lines (0: its
    // few characters).
    int m_descriptionRoom = 0;
    GamesListModel *m_model = nullptr;
    GamesFilter *m_filter = nullptr;
    std::function<void()> m_addGame;
    std::function<void(qint64)> m_removeGame;
    qint64 m_list = -1;
    // Whether the favourites button was enabled for the list shown, when last looked at.
    bool m_favouritesOffered = false;
    // The game selected when the list was replaced as a whole (-1: none).
    qint64 m_slotBeforeReset = -1;
    // The game selected last, to be found again when a list read anew puts it in another slot.
    data::GameIdentity m_selectedGame;
    // The title of the game selected, as a screen reader was told it.
    QString m_toldTitle;
    // widestTitle() as last measured (-1: to be measured), and the font and titles it measured.
    mutable int m_widestTitle = -1;
    mutable QFont m_widestTitleFont;
    mutable ui::FontMeasures m_widestTitleMeasures {};
    mutable std::vector<SlotText> m_widestTitleTexts;
    mutable int m_titleMeasures = 0;
    // The width of each title measured in m_widestTitleFont, by the bytes of its stored text (a
    // copy: a text that shares the bytes of a list read whole would keep all of them).
    mutable QHash<QByteArray, int> m_titleWidths;
    // The bounds of titles' widths in m_widestTitleFont.
    mutable std::optional<ui::TextWidthBound> m_titleBound;
    mutable int m_titlesShaped = 0;
    // Whether the list told of changed rows since the titles were last compared.
    mutable bool m_titlesMayDiffer = true;
    // Whether the least width is to follow rows the list changed, once they are all changed.
    bool m_followingRows = false;
    // The least width kept for titles as the list was last fitted.
    int m_leastTitle = -1;
    bool m_leastWithBar = true;
    // Whether the left bar and the genre list are narrower than their rows.
    bool m_listsShort = false;
};

} // namespace mainwindow
