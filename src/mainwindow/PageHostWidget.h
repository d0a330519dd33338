#pragma once

// The right side of the main window: one page at a time out of the toolbar's pages, the
// Application Support description and the drop area's explanation. The page shown always shows
// the current game: a game change refills it at once; a hidden page is filled when it is shown.

#include <array>
#include <functional>
#include <optional>

#include <QStackedWidget>

#include "mainwindow/ShellPageTable.h"
#include "ui/GamePage.h"

namespace mainwindow {

class PageHostWidget : public QStackedWidget
{
    Q_OBJECT

public:
    explicit PageHostWidget(QWidget *parent = nullptr);

    // Puts `widget` in the place of `page` (the host owns it), replacing the page set before. A
    // page is shown only once it is set.
    void setPage(ShellPage page, ui::GamePage *widget);
    // The page is made by `make` when it is first asked for (page()), or by makeNextPage. Its
    // place among the pages is taken now; until it is made it counts for none of the host's
    // sizes.
    void setPageMaker(ShellPage page, std::function<ui::GamePage *()> make);
    // nullptr until the page is set; a page still to be made is made now.
    ui::GamePage *page(ShellPage page);
    // Calls `use` with `page` once it is there, without making it: at once where it is made,
    // or as soon as it is (for as long as `context` lives).
    void whenMade(ShellPage page, const QObject *context, std::function<void(ui::GamePage *)> use);
    // Makes the next page still to be made, in the toolbar's order; false when none was left.
    bool makeNextPage();
    bool everyPageMade() const;
    // A page that shows no game (the Application Support description, the drop area).
    void addOtherPage(QWidget *widget);

    // Shows `page` filled with `slot` (-1: no game). The caller records the state the menus read.
    void showPage(ShellPage page, qint64 slot);
    // Shows a page that is not one of the toolbar's.
    void showOtherPage(QWidget *widget);
    // The toolbar page on screen, if one is.
    std::optional<ShellPage> shownPage() const;
    // The toolbar page on screen; nullptr while another page is.
    ui::GamePage *currentPage() const;
    // The drive the drive page on screen edits (0 A: to 5 F:); 1 (C:) while another page is.
    int editedDrive() const;

    // The current game changed (or its values, or the emulator): the page shown is filled again,
    // every other one when it is next shown.
    void showSlot(qint64 slot);
    qint64 slot() const { return m_slot; }

    // As wide as the widest page, and as high as the highest one needs at that width.
    QSize sizeHint() const override;
    // As wide as the widest page needs, or as the least width given to setLeastWidth.
    QSize minimumSizeHint() const override;
    // The height in which every page shows whole, without a scroll bar, where the host is
    // `width` wide.
    int heightShowingEveryPage(int width) const;
    // The height of the window the host stands in at which every page shows whole where the host
    // is `width` wide: the window's parts around the host keep the height they have now.
    int windowHeightShowingEveryPage(int width) const;

    // Where the screen cannot hold the pages beside the games list, they make do with `width`
    // (QWIDGETSIZE_MAX: the width they need): a wider page scrolls sideways in its area, and a
    // page that does not scroll needs its width only while it is shown.
    void setLeastWidth(int width);
    int leastWidth() const { return m_leastWidth; }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // `page` was just filled with the game in `slot` and is on screen.
    void pageShown(mainwindow::ShellPage page, qint64 slot);
    // A page given a maker was just made and stands in its place.
    void pageMade(mainwindow::ShellPage page, ui::GamePage *widget);
    // A drive page, shown or hidden, showed its drive afresh.
    void drivePageFilled();

private:
    void fill(ShellPage page);
    void preparePage(ui::GamePage *widget, bool shown);
    QWidget *newHolder(ShellPage page);
    // Whether the keyboard is in the page on screen.
    bool keyboardOnShownPage() const;
    // Puts `shown` on screen, with the keyboard in it where the page before had it
    // (`keyboardHere`).
    void showWithTheKeyboard(QWidget *shown, bool keyboardHere);
    QSize leastSize() const;
    // The pages' sizes are asked for dozens of times while the window is laid out, and each
    // answer lays out wrapped texts. Each page's own answers hold until something that may
    // change them happens to that page (it is shown, hidden or filled, one of its controls is
    // laid out afresh, the font, style or language changes); the host's answer, made of them,
    // holds until something happens to the host or a page, and no longer than the event being
    // handled.
    void watchForHintChanges(QWidget *widget);
    void forgetHintsOfPageHolding(const QObject *inside) const;
    void forgetHints() const;
    void keepHintsForThisEvent() const;

    std::array<ui::GamePage *, ShellPageCount> m_pages {};
    // Each page sits in a scroll area, so that a page wider or taller than the window leaves
    // room for the games list and can still be reached whole.
    std::array<QWidget *, ShellPageCount> m_holders {};
    std::array<std::function<ui::GamePage *()>, ShellPageCount> m_makers {};
    qint64 m_slot = -1;
    int m_leastWidth = QWIDGETSIZE_MAX;
    mutable std::optional<QSize> m_hint;
    mutable std::optional<QSize> m_leastHint;
    mutable bool m_forgetQueued = false;
};

// The page the main window shows for `page`; nullptr for the game info page, which is put in
// place with the games list. Dialogs a page asks for are opened over `window`.
ui::GamePage *createShellPage(ShellPage page, QWidget *window);

} // namespace mainwindow
