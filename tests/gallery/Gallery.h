#pragma once

// The gallery: every window, page, dialog and sheet of the program, each built by a factory in a
// representative state from small fixtures. tests/ui/tst_gallery checks that each one fits its
// texts at two font sizes and with longer translations; scripts/screenshots saves them as pictures.
//
// Adding a window is one line in the table of entries() (GalleryEntries.cpp) and, where the window
// needs more than its constructor, a factory beside it.

#include <functional>
#include <memory>
#include <vector>

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTranslator>

class QLayout;
class QWidget;

namespace gallery {

struct Entry
{
    // The window's object name, which names its pictures too.
    QString name;
    // Builds it, not yet shown, in the state it is to be seen in.
    std::function<std::unique_ptr<QWidget>()> build;
};

const std::vector<Entry> &entries();

// The font sizes every entry is checked and pictured at.
inline constexpr int kFontSizes[] = {10, 14};

// The gallery is drawn on a screen users have: a laptop's 1366x768 unless MV_GALLERY_SCREEN
// names another ("1920x1080"). Given to the offscreen platform before the application is made.
inline constexpr QSize kLaptopScreen {1366, 768};
QSize screenSize();
// Makes the offscreen platform's screen that size; the configuration file lives in `folder`.
bool useGalleryScreen(const QString &folder);

// The desktop the gallery draws on: a panel along the top of every screen, which the screen's
// work area leaves out, and a title bar over every window. Given to the screens once the
// application is made.
inline constexpr int kPanelHeight = 32;
inline constexpr int kTitleBarHeight = 30;
void giveScreensAPanel();
// A window's frame as such a desktop draws it: what the platform tells, with a title bar of at
// least kTitleBarHeight over a window that has one.
QRect desktopFrame(const QWidget *window);
// The gallery is drawn in English unless MV_GALLERY_LANGUAGE names a language ("de"): then in
// the program's own catalogue of it, built beside the program, with Qt's catalogue of it beside,
// as the program loads them on a system of that language. False when it names a language the
// program has no catalogue of. Called once the application is made.
bool useGalleryLanguage();
// The home folder the gallery draws in is as deep as a user's, with a long user name, inside the
// temporary home it is given (HOME): paths shown in the windows are as long as a user's, not as
// short as a temporary folder's. Called once, before any entry is built.
void useUsersHome();
// Where the gallery's games lie: a folder several levels below that home.
QString gamesFolder();
// Whether the gallery is drawn in a translation of the program's (MV_GALLERY_LANGUAGE is set).
bool galleryTranslated();
// Whether the windows are drawn with the longer texts too (LongTextTranslator): in English, unless
// MV_GALLERY_TEXTS is "own", which keeps to the program's own texts. A translation has its own
// length.
bool longTextsDrawn();
// The gallery is drawn in the system's palette unless MV_GALLERY_PALETTE is "dark": then in a
// dark desktop's (mvtest::darkDesktopPalette), as the program is shown on such a desktop. Called
// once the application is made.
void useGalleryPalette();
// The gallery is laid out left to right unless MV_GALLERY_DIRECTION is "rtl": then mirrored, as
// Qt's catalogue of a language written from right to left (Hebrew, Arabic, Persian) lays out the
// program on such a desktop while its own texts stay English. Called once the application is
// made, before any window.
void useGalleryDirection();

// A translation that makes every text 40% longer, the growth of a wordy language.
class LongTextTranslator : public QTranslator
{
public:
    // The longest word the growth of a sentence adds, as long as a long compound word.
    static constexpr int kLongestAddedWord = 20;

    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override;
    static QString lengthen(const QString &text);
};

// Sets the application font to `points`, for widgets built from now on.
void setFontSize(int points);

// Builds the entry and shows it offscreen, laid out at its own size. The caller owns the result.
// A page of the main window too tall for the screen is shown in a page area, as the program has
// it (inPageAreaWhereTooTall).
std::unique_ptr<QWidget> buildShown(const Entry &entry);
// The entry as the window system first gets it and as it stands once the events its showing
// posted are done: the window's picture on its first drawing and after a wait, both read from
// what went to the screen. A window whose first frame is not its settled one jumps as it opens.
struct FirstFrames
{
    QImage first;
    QImage settled;
};
FirstFrames firstAndSettledFrames(const Entry &entry);

// `window`, or where it is a page of the main window taller than its screen's work area, a
// scroll area as tall as the screen allows that holds it, shown.
std::unique_ptr<QWidget> inPageAreaWhereTooTall(std::unique_ptr<QWidget> window);

// What is wrong with a shown window's layout, one line each: a visible control without an object
// name, one smaller than it needs, lying outside its parent or over a sibling; a label or a
// button that cannot show its whole text, a caption taller or wider than its button, tile or tool
// button; list rows, column headers and drop-down items cut short with no "…" or no tool tip to
// read them; a list's chosen row out of its sight; a field's long text scrolled so that its start
// is hidden, and a path field that hides the name of the folder it ends in; a caption shortened in
// the words around the quoted name it holds, and a label shortened while its window has room for
// it whole; the chosen button of a row that chooses one of many not in the highlight colour; the
// games list narrower than twenty characters of a title; menu items past the menu's edge; a row
// half grey (its caption, value or the heading over it enabled while every control of it is
// disabled); a disabled list showing a row as chosen, and a list with the focus framing a row as
// current that is not chosen; a text viewer narrower than 80 columns of its font or a name
// shortened while the window could grow on its screen; a log showing fewer than ten lines, a list
// fewer than three rows.
QStringList layoutProblems(QWidget *window);

// The layout that holds `widget` directly, searched from `layout` down.
QLayout *layoutHolding(QLayout *layout, const QWidget *widget);

// The size View > Reset window size gives the main window, and the font size it is made for.
inline constexpr QSize kResetWindowSize {860, 480};
inline constexpr int kResetSizeFont = 10;

// Whether the longer texts are installed.
bool longTextsShown();

// A page that scrolls in an area asking for more height while the window could grow on its screen
// by what the page lacks; a note kept to a few lines scrolls by its design.
QStringList pageScrollsWithRoomProblems(QWidget *window);

// Everything a user would find wrong with a shown window: its layout problems, a page that
// scrolls while the window could grow to show it whole (pageScrollsWithRoomProblems); for the main
// window at the standard font with its own texts, View > Reset window size not giving the size it
// names, and at that size a page that needs a scroll bar or is cut by its area's edge, a strip of
// tiles that scrolls while it has room, and the layout problems; the layout problems again with
// every list and text area at its largest text size; after that and back to the smallest size, a
// window that cannot be made as small as before, a chosen row out of sight, and the reset size
// again; at the standard font, a title that is a sentence or too long (sentenceTitleProblems, also
// of the windows its buttons open) and a caption that opens a window with no "…"; for a dialog
// Return pressing another button than its OK. `stage`, when given, is called
// with "reset" and "largest" as the window shows in those states. Leaves the window fit only to
// be destroyed.
using Stage = std::function<void(const QString &stage)>;
QStringList windowProblems(QWidget *window, const Stage &stage = {});

} // namespace gallery
