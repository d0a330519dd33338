#pragma once

// The view of the profile folders in the Application Support folder: a heading, the folders, the
// files of the chosen folder, a filter for deactivated folders and three buttons: delete the
// marked folder (only while it holds nothing but hidden files), delete the marked file, show the
// folder in the file manager. Deleting and opening a file ask first; a double click on a
// configuration file shows it as it stands.

#include <array>

#include <QWidget>

class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace mainwindow {

class AppSupportPage : public QWidget
{
    Q_OBJECT

public:
    explicit AppSupportPage(QWidget *parent = nullptr);
    void retranslate();

    // The pane is chosen: the filter is cleared and both lists are filled anew.
    void enterPane();
    // Fills the folder list under the current filter and selects its first row (which fills the
    // file list).
    void fillFolders();
    // Fills the file list of the marked folder and sets the buttons.
    void fillFiles();
    // The lists' text size (points): fonts and the size of the row pictures. Stores nothing.
    void applyTextSize(qint64 points);

    QString markedFolder() const;
    QString markedFile() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void deleteMarkedFolder();
    void deleteMarkedFile();
    void revealMarkedFolder();
    void openFile(QListWidgetItem *item);
    void toggleFilter();
    QString configurations() const;

    QLabel *m_heading = nullptr;
    std::array<QListWidget *, 2> m_lists {};
    QCheckBox *m_deactivatedOnly = nullptr;
    std::array<QPushButton *, 3> m_buttons {};
    QLabel *m_folderNotEmpty = nullptr; // why the folder cannot be deleted
    bool m_markedOnly = false; // the list shows only the folders of deactivated profiles
    qint64 m_textSize = 12;
};

} // namespace mainwindow
