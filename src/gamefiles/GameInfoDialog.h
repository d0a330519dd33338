#pragma once

// The game info dialog: one page for the genre, the description or the title of one game. It edits
// a working copy and hands it back on OK; the caller stores what the shown page edits.

#include <QStringList>

#include "ui/ValueDialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace ui {
class TextSizeControl;
}

namespace gamefiles {

struct GameInfoValue
{
    // 0 to 14; any other stored number shows no row and is kept unless the user picks one.
    qint64 genre = -1;
    QStringList description;
    bool descriptionChanged = false;
    QString title;

    friend bool operator==(const GameInfoValue &, const GameInfoValue &) = default;
};

class GameInfoDialog : public ui::ValueDialog<GameInfoValue>
{
    Q_OBJECT

public:
    enum Page { GenrePage = 0, DescriptionPage = 1, TitlePage = 2 };

    // `page` above 2 opens the title page. `fullyEditable` is false for the included games and the
    // Toolbox programs: their title and description lines stay as they are (the import still
    // works). `fileIdDiz` is the FILE_ID.DIZ found for the game, empty for none.
    GameInfoDialog(int page, const QString &gameTitle, bool fullyEditable, const QString &fileIdDiz,
                   QWidget *parent = nullptr);

    // Opens the dialog over `over` for the game in `slot`; OK stores the shown page's value there.
    static GameInfoDialog *openFor(QWidget *over, qint64 slot, int page);

    // Stores what `page` edits from `value` into the game in `slot`.
    static void store(qint64 slot, int page, const GameInfoValue &value);

    int page() const { return m_page; }
    void retranslate();

Q_SIGNALS:
    void chosen(const gamefiles::GameInfoValue &value);

protected:
    void showValue(const GameInfoValue &value) override;
    void readValue(GameInfoValue &value) const override;
    void emitChosen(const GameInfoValue &value) override { Q_EMIT chosen(value); }
    void changeEvent(QEvent *event) override;

private:
    void nameControls();
    void showHeading();
    void buildGenrePage();
    void buildDescriptionPage();
    void buildTitlePage();
    void showChosenPage();
    void fitListsToRows();
    void connectControls();
    void addRow();
    void deleteRow();
    void importFileIdDiz();
    void cleanTitle();
    void updateButtons();
    void applyTextSize(qint64 points);
    void fitTitleField();

    int m_page;
    QString m_gameTitle;
    bool m_fullyEditable;
    QString m_fileIdDiz;
    bool m_descriptionChanged = false;
    QLabel *m_header;
    QLabel *m_prompt;
    QStackedWidget *m_pages;
    QListWidget *m_genres;
    QListWidget *m_description;
    QPushButton *m_add;
    QPushButton *m_delete;
    QPushButton *m_readFile;
    QLabel *m_titleLabel;
    QLineEdit *m_title;
    ui::TextSizeControl *m_textSize;
};

} // namespace gamefiles

Q_DECLARE_METATYPE(gamefiles::GameInfoValue)
