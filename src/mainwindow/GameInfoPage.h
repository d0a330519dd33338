#pragma once

// The page of the current game's descriptive data: title, favourite, genre, publisher, developer,
// year and description, with the buttons that open the game info dialog. Publisher, developer,
// year and the favourite are stored on the user's own typing or click; showing a game stores
// nothing.

#include <array>
#include <functional>

#include "ui/GamePage.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace mainwindow {

class GameInfoPage : public ui::GamePage
{
    Q_OBJECT

public:
    explicit GameInfoPage(QWidget *parent = nullptr);

    void showSlot(qint64 slot, const EmulatorFacts &facts) override;
    // No game: every field empty, nothing to edit.
    void showNoGame() override;
    // The user's games may be edited here; the included games and the Toolbox programs not.
    void setEditable(bool editable);
    void retranslate() override;

    // Opens the game info dialog on a page (0 genre, 1 description, 2 title) for `slot`. While
    // none is set the edit buttons are disabled.
    using DialogOpener = std::function<void(qint64 slot, int page)>;
    void setDialogOpener(DialogOpener opener);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void storeTyped(int field);
    // The Edit buttons of the title and the genre beside their fields, or under them.
    void placeEditButtons(bool under);
    // The width the page needs with the buttons beside their fields.
    int widthWithButtonsBeside() const;
    // Puts the buttons under their fields where the part of the page in sight is narrower.
    void fitEditButtonsToShownWidth();
    // Shows the game's values; for the game shown already only those that changed.
    void fillFrom(const GameSlot &game, bool anotherGame);

    std::array<QLabel *, 5> m_labels {};
    std::array<QLineEdit *, 5> m_fields {};
    QCheckBox *m_favourite = nullptr;
    QListWidget *m_description = nullptr;
    std::array<QPushButton *, 4> m_editButtons {};
    DialogOpener m_opener;
    bool m_editable = true;
    bool m_gameShown = false;
    QGridLayout *m_grid = nullptr;
    bool m_editButtonsUnder = false;
};

} // namespace mainwindow
