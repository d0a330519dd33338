#pragma once

// The sheet through which the user saves a copy of the games list beside it, restores the list
// from a copy, deletes copies and finds the list files in the file manager (where the user's own
// backup tool keeps older versions of them). Page 0 is the games list of the previous format with
// its copies, page 1 the current list with its copies, page 2 the backups. The mode is chosen by
// the opener and stays.

#include <array>

#include <QDialog>

#include "windows/GamesListCopyActions.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QVBoxLayout;

namespace ui {
class SegmentedWidget;
class TextSizeControl;
} // namespace ui

namespace windows {

class GamesListCopiesWindow : public QDialog
{
    Q_OBJECT

public:
    enum class Mode { Save, Restore };

    // Saves pending changes of the list first (when it may be written), then lists the files.
    explicit GamesListCopiesWindow(Mode mode, QWidget *parent = nullptr);

    Mode mode() const { return m_mode; }
    // The page shown: 0 the previous format, 1 the current list, 2 the backups.
    int page() const;
    void showPage(int page);

    // Fills the four lists from the Games List folder.
    void fillLists();

    void retranslate();
    void done(int result) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildHeading(QVBoxLayout *layout);
    void buildListPages();
    void buildBackupsPage();
    QHBoxLayout *buildButtonRow();
    void connectControls();
    // The pages take the height they need, or what the screen leaves them beside the rest.
    void fitPagesToScreen();
    void act();
    void saveCopy();
    void restoreCopy();
    // After a restore: the profile folders the restored list does not know, kept or removed as
    // the user answers.
    void askAboutUnknownProfileFolders(const QStringList &folders);
    void deleteCopy(int page);
    void showListFile(core::GamesListFormat format);
    void updateButtons();
    void applyTextSize();
    QTreeWidget *copiesList(int page) const;

    Mode m_mode;
    ui::SegmentedWidget *m_segments;
    QLabel *m_noPreviousCopy = nullptr; // why the version-7 segment is grey
    std::array<QLabel *, 3> m_labels {}; // SaveGmsLabel 0, 1 and 3
    QStackedWidget *m_pages;
    // Holds the pages, and scrolls them where the screen is too short for them.
    QWidget *m_pagesArea = nullptr;
    std::array<QTreeWidget *, 4> m_lists {}; // Listbox1 0 and 1, Listbox2 0 and 1
    std::array<QPushButton *, 2> m_delete {};
    std::array<ui::TextSizeControl *, 2> m_textSizes {};
    QPushButton *m_showCurrent;
    QPushButton *m_showPrevious;
    QWidget *m_wheel;
    std::array<QPushButton *, 2> m_buttons {}; // SaveGmsBtn 0 (close) and 1 (save or restore)
    ListFileStamp m_stamp;
};

// Opens the window over `parent` (window-modal, deleted when closed).
GamesListCopiesWindow *openGamesListCopiesWindow(QWidget *parent, GamesListCopiesWindow::Mode mode);

} // namespace windows
