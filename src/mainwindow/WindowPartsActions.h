#pragma once

// The parts of the main window and how they hang together: the left column and the pages made and
// put in their places, a selected game shown on the page on screen, the games column and the pages
// sharing the width of the window's screen, and the lists' text size.

#include <QtGlobal>

class QSplitter;
class QWidget;

namespace mainwindow {

class AppSupportPage;
class DropAreaPage;
class GameInfoPage;
class GamesListWidget;
class PageHostWidget;

// What installMainWindowParts() built.
struct MainWindowParts
{
    GamesListWidget *games = nullptr;
    GameInfoPage *info = nullptr;
    AppSupportPage *appSupport = nullptr;
    DropAreaPage *dropArea = nullptr;
};

// Puts the left column in the place of the splitter's first widget (which is deleted) and the game
// info, Application Support and drop area pages into `pages`, and ties them together: a selected
// game is shown on the page on screen, a list of games shows the game info page.
MainWindowParts installMainWindowParts(QSplitter *splitter, PageHostWidget *pages);

// The lists' text size `points` chosen: the games list and every list and the data folder's text
// of the window `host` take it (not those of another window it holds).
void applyListTextSize(QWidget *host, GamesListWidget *games, qint64 points);
// Every list under `part` in the window `host` takes the text size `points`, its column headers
// the size of `host`'s text: as applyListTextSize gives them, for a part made after it. A
// drop-down's list keeps its control's size.
void giveListsTheTextSize(QWidget *part, const QWidget *host, qint64 points);

} // namespace mainwindow
