/*
 * Asks a question with two buttons and reports the answer by a signal. Both ways out record the
 * answer first, let QDialog close, and emit answered() last, so a receiver finds the dialog closed
 * and answer() agreeing with the signal.
 */
#include "preferences/RemoveLanguageFileDialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/ButtonTexts.h"
#include "core/MorvalinthTexts.h"
#include "preferences/PreferencesTexts.h"
#include "ui/SheetIcon.h"
#include "ui/WindowFit.h"
#include "ui/WindowPlacement.h"

namespace preferences {

RemoveLanguageFileDialog::RemoveLanguageFileDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PrefsRemoveLangWndw"));
    // Answered by its buttons only: no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // A smaller resolution or a monitor unplugged under it brings it back whole onto a screen.
    ui::keepWithinScreenRoom(this);
    m_question = new QLabel(this);
    m_question->setObjectName(QStringLiteral("RemovingLabel0"));
    m_question->setWordWrap(true);
    m_question->setMinimumWidth(340);
    auto *buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("PrefsRemoveLangButtons"));
    // The role, not the text, decides that this button emits accepted(). The text stays empty
    // until retranslate() at the end of the constructor.
    m_ok = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("PrefsRemoveLangBtn0"));
    m_ok->setDefault(true);
    m_cancel = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    m_cancel->setObjectName(QStringLiteral("PrefsRemoveLangBtn1"));
    connect(buttons, &QDialogButtonBox::accepted, this, &RemoveLanguageFileDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &RemoveLanguageFileDialog::reject);
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("PrefsRemoveLangContent"));
    // The label and the buttons move into one content widget, so that the sheet layout can place
    // them beside the icon as a single piece.
    m_question->setParent(content);
    buttons->setParent(content);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_question);
    column->addWidget(buttons);
    ui::layOutBesideSheetIcon(this, content, core::MessageSign::Question);
    // layout() must exist by now, so this has to follow layOutBesideSheetIcon(). The fixed size
    // makes the dialog follow its texts when a new language makes them longer or shorter.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    retranslate();
}

void RemoveLanguageFileDialog::retranslate()
{
    setWindowTitle(EjectLangFileTitleText());
    m_question->setText(EjectLangFileDescrText());
    m_ok->setText(core::RemoveButtonText());
    m_cancel->setText(core::CancelText());
}

void RemoveLanguageFileDialog::accept()
{
    // Set before QDialog::accept(), which emits accepted() and finished(): a receiver of those may
    // already ask for answer().
    m_answer = LanguageFileAnswer::Remove;
    QDialog::accept();
    Q_EMIT answered(m_answer);
}

void RemoveLanguageFileDialog::reject()
{
    // Esc ends here too, through QDialog's own key handling.
    m_answer = LanguageFileAnswer::Keep;
    QDialog::reject();
    Q_EMIT answered(m_answer);
}

void RemoveLanguageFileDialog::showEvent(QShowEvent *event)
{
    ui::centreAgainAsItShows(this);
    QDialog::showEvent(event);
}

void RemoveLanguageFileDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

} // namespace preferences
