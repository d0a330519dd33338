#include "gamefiles/GameParamsDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/ButtonTexts.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/TextCleanup.h"
#include "emulator/RunCommands.h"
#include "gamefiles/GameInfoTexts.h"
#include "ui/CleanedLine.h"
#include "ui/ControlFit.h"
#include "ui/KeyboardTexts.h"
#include "windows/RunWindowTexts.h"

namespace gamefiles {

GameParamsDialog::GameParamsDialog(QWidget *parent)
    : ui::ValueDialog<GameParams>(parent)
    , m_help(new QLabel(this))
{
    setObjectName(QStringLiteral("GameParamsWndw"));
    // Its wrapped texts stay whole however small it is made: every value dialog keeps them so.
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("GameParamBtn0"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("GameParamBtn1"));
    m_help->setObjectName(QStringLiteral("GameParameterLabel1"));
    m_help->setWordWrap(true);
    m_help->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Squeezed to a narrow column, the four paragraphs of help would wrap taller than a laptop's
    // screen at a large text size, cut under the buttons: they keep a column they fit in.
    ui::keepParagraphReadable(m_help, 40);

    auto *row = new QHBoxLayout;
    auto *grid = new QGridLayout;
    for (int p = 0; p < 6; ++p) {
        m_switches[p] = new QCheckBox(this);
        m_switches[p]->setObjectName(QStringLiteral("GpChkBox%1").arg(p));
        m_switches[p]->setAccessibleName(ui::ParameterText().arg(p + 1));
        m_texts[p] = new QLineEdit(this);
        m_texts[p]->setObjectName(QStringLiteral("GpTxtField%1").arg(p));
        m_texts[p]->setAccessibleName(ui::ParameterText().arg(p + 1));
        m_texts[p]->setMinimumWidth(m_texts[p]->fontMetrics().horizontalAdvance(QLatin1Char('M'))
                                    * 8);
        // A pasted line break would become a second DOS command: every text stays one line.
        connect(m_texts[p], &QLineEdit::textEdited, this,
                [edit = m_texts[p]] { ui::keepOnOneLine(edit); });
        grid->addWidget(m_switches[p], p, 0);
        grid->addWidget(m_texts[p], p, 1);
    }
    row->addLayout(grid);
    row->addWidget(m_help, 1);
    contentLayout()->addLayout(row);

    // The keyboard goes through the rows, switch and text, before OK and Cancel, and the dialog
    // opens on the first switch: Space ticks it and typing stays in the dialog, where on OK Space
    // would close it and the next keys would go to the games list.
    QWidget *previous = nullptr;
    for (std::size_t p = 0; p < 6; ++p) {
        if (previous)
            setTabOrder(previous, m_switches[p]);
        setTabOrder(m_switches[p], m_texts[p]);
        previous = m_texts[p];
    }
    QPushButton *ok = buttons()->button(QDialogButtonBox::Ok);
    setTabOrder(previous, ok);
    setTabOrder(ok, buttons()->button(QDialogButtonBox::Cancel));
    m_switches[0]->setFocus();
    retranslate();
}

GameParamsDialog *GameParamsDialog::openFor(QWidget *over, qint64 slot)
{
    if (!hasSlot(slot))
        return nullptr;
    const GameSlot &game = slotAt(slot);
    GameParams stored;
    for (std::size_t p = 0; p < 6; ++p) {
        stored.use[p] = game.GameParamsUse[p];
        stored.text[p] = game.GameParamsText[p].toString();
    }
    auto *dialog = new GameParamsDialog(over);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setValue(stored);
    connect(dialog, &GameParamsDialog::chosen, dialog, [slot, stored](const GameParams &chosen) {
        if (chosen == stored || !hasSlot(slot))
            return;
        editSlot(slot, [&chosen](GameSlot &g) {
            for (std::size_t p = 0; p < 6; ++p) {
                g.GameParamsUse[p] = chosen.use[p];
                g.GameParamsText[p] = chosen.text[p];
            }
        });
        // A pasted text can make them more than DOS hands a program: said here, as every run
        // says it, so that the user can shorten them now.
        const GameSlot &edited = slotAt(slot);
        const QString program = edited.GameExefile.toString().trimmed();
        const QString parameters = emulator::startParameters(edited);
        const QString cut = emulator::cutParametersText(program, parameters);
        if (!cut.isEmpty())
            core::showWarning(cut);
        // A pasted blank DOS cannot read is said here too, as every run says it.
        const QString hidden = emulator::hiddenParametersText(program, parameters);
        if (!hidden.isEmpty())
            core::showWarning(hidden);
    });
    dialog->open();
    return dialog;
}

void GameParamsDialog::showValue(const GameParams &value)
{
    for (std::size_t p = 0; p < 6; ++p) {
        m_switches[p]->setChecked(value.use[p]);
        m_texts[p]->setText(core::toSingleLine(value.text[p]));
    }
}

void GameParamsDialog::readValue(GameParams &value) const
{
    for (std::size_t p = 0; p < 6; ++p) {
        value.use[p] = m_switches[p]->isChecked();
        // Blanks around a parameter are kept as typed; only control characters go.
        value.text[p] = core::toSingleLine(m_texts[p]->text());
    }
}

void GameParamsDialog::retranslate()
{
    setWindowTitle(windows::RunGameParamsWindowTitle());
    m_help->setText(GameParamSubText1() + QStringLiteral("\n\n") + windows::GameParamSubtext2()
                    + QStringLiteral("\n\n") + windows::GameParamSubtext3() + QStringLiteral("\n\n")
                    + GameParamSubText4());
    buttons()->button(QDialogButtonBox::Ok)->setText(core::OkButtonText());
    buttons()->button(QDialogButtonBox::Cancel)->setText(core::CancelText());
}

void GameParamsDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    ui::ValueDialog<GameParams>::changeEvent(event);
}

} // namespace gamefiles
