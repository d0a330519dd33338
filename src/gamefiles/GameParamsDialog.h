#pragma once

// The start parameters of one entry's DOS program: six rows of a switch and a text. The parameters
// switched on are added to the command that starts the program.

#include <array>

#include "ui/ValueDialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace gamefiles {

struct GameParams
{
    std::array<bool, 6> use {};
    std::array<QString, 6> text {};

    friend bool operator==(const GameParams &, const GameParams &) = default;
};

class GameParamsDialog : public ui::ValueDialog<GameParams>
{
    Q_OBJECT

public:
    explicit GameParamsDialog(QWidget *parent = nullptr);

    // Opens the dialog over `over` for the entry in `slot` (any slot: a game, a Toolbox program,
    // the standard profile); OK stores the six rows there. The Games menu and the Toolbox-entry
    // sheet both open it here.
    static GameParamsDialog *openFor(QWidget *over, qint64 slot);

    void retranslate();

Q_SIGNALS:
    void chosen(const gamefiles::GameParams &value);

protected:
    void showValue(const GameParams &value) override;
    void readValue(GameParams &value) const override;
    void emitChosen(const GameParams &value) override { Q_EMIT chosen(value); }
    void changeEvent(QEvent *event) override;

private:
    QLabel *m_help;
    std::array<QCheckBox *, 6> m_switches {};
    std::array<QLineEdit *, 6> m_texts {};
};

} // namespace gamefiles

Q_DECLARE_METATYPE(gamefiles::GameParams)
