#pragma once

// The icon a game shows in the games list: one of the ".ico" files of its folder. Opening lists
// them and stores nothing; OK stores the chosen file and how many there are.

#include <QStringList>

#include "gamefiles/GameIconFiles.h"
#include "mainwindow/GameIcons.h"
#include "ui/ValueDialog.h"

class QLabel;
class QTreeWidget;

namespace ui {
class TextSizeControl;
}

namespace gamefiles {

class GameIconDialog : public ui::ValueDialog<GameIconChoice>
{
    Q_OBJECT

public:
    // `folder` is the full path the `files` were listed from.
    GameIconDialog(const QString &folder, const QStringList &files, QWidget *parent = nullptr);

    // Opens the dialog over `over` for the game in `slot`; OK stores its icon there.
    static GameIconDialog *openFor(QWidget *over, qint64 slot);

    // Decodes the pictures of the rows in view; the others wait until they are scrolled to.
    void decodeVisibleIcons();

    void retranslate();

Q_SIGNALS:
    void chosen(const gamefiles::GameIconChoice &value);

protected:
    void showValue(const GameIconChoice &value) override;
    void readValue(GameIconChoice &value) const override;
    void emitChosen(const GameIconChoice &value) override { Q_EMIT chosen(value); }
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyTextSize(qint64 points);
    // The list as wide as its longest file name and its pictures' column need at its text size
    // and with its captions.
    void fitListToNames();

    QString m_folder;
    QLabel *m_prompt;
    QTreeWidget *m_list;
    // The icons the list leaves out since their names are not UTF-8, and the line telling them.
    QStringList m_notListed;
    QLabel *m_notListedLine;
    ui::TextSizeControl *m_textSize;
    mainwindow::IconCache m_icons;
};

} // namespace gamefiles

Q_DECLARE_METATYPE(gamefiles::GameIconChoice)
