/*
 * Asks one confirmation question in a window-modal dialog, with its words taken from
 * startup::resetSheetWording() for the question and its inputs. Both buttons, Esc and closing lead
 * to done(), which turns the result and the tick into an answer, keeps it and emits answered().
 * showEvent() clears that answer, so one sheet can be opened again. ask() is the short way for a
 * caller that needs to hear only of a confirmation.
 */
#include "ui/ResetSettingsSheet.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/ButtonTexts.h"
#include "core/MorvalinthTexts.h"
#include "ui/MeasuredLabel.h"
#include "ui/SheetIcon.h"
#include "ui/WindowFit.h"
#include "ui/WrappingCheckBox.h"

namespace ui {

ResetSettingsSheet::ResetSettingsSheet(startup::ResetQuestion question,
                                       const startup::ResetQuestionInputs &inputs, QWidget *parent)
    : QDialog(parent)
    , m_question(question)
    , m_inputs(inputs)
{
    setObjectName(QStringLiteral("ResetSettingsWndw"));
    // Its wrapped texts stay whole however small it is made.
    keepTextsWhole(this);
    setWindowModality(Qt::WindowModal);

    auto *container = new QWidget(this);
    container->setObjectName(QStringLiteral("ResetContainer1"));
    // A sheet shows no title bar on every system: the question stands in the sheet as well.
    m_heading = createSheetHeading(container, QStringLiteral("ResetTitleLabel"));
    m_description = new ui::MeasuredLabel(container);
    m_description->setObjectName(QStringLiteral("StaticText1"));
    m_description->setWordWrap(true);
    // Its sentence wraps rather than holding the sheet as wide as it.
    m_box = new WrappingCheckBox(container);
    m_box->setObjectName(QStringLiteral("ResetCheckbox"));
    m_ok = new QPushButton(container);
    m_ok->setObjectName(QStringLiteral("ResetSettingsBtn0"));
    // Enter confirms from the box too, but presses Cancel while Cancel has the focus.
    m_ok->setDefault(true);
    m_cancel = new QPushButton(container);
    m_cancel->setObjectName(QStringLiteral("ResetSettingsBtn1"));

    auto *content = new QVBoxLayout(container);
    content->setContentsMargins(0, 0, 0, 0);
    content->addWidget(m_heading);
    content->addWidget(m_description);
    content->addStretch();
    content->addWidget(m_box);
    content->addLayout(sheetButtonRow(m_cancel, m_ok));
    // The wording is asked for here because m_wording is empty until retranslate() runs below. The
    // sign is taken once; a later change of language leaves it.
    layOutBesideSheetIcon(this, container, startup::resetSheetWording(question, inputs).sign);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    retranslate();
    // Tab goes from the confirming button to Cancel and then to the box, though the box stands
    // above both.
    setTabOrder(m_ok, m_cancel);
    setTabOrder(m_cancel, m_box);
}

void ResetSettingsSheet::retranslate()
{
    m_wording = startup::resetSheetWording(m_question, m_inputs);
    setWindowTitle(m_wording.windowTitle);
    m_heading->setText(m_wording.title);
    m_description->setText(m_wording.text);
    m_box->setVisible(m_wording.boxShown);
    m_box->setCaption(m_wording.boxCaption);
    m_ok->setText(m_wording.confirmCaption);
    m_cancel->setText(core::CancelText());
    m_cancel->setVisible(m_wording.cancelShown);
}

void ResetSettingsSheet::ask(startup::ResetQuestion question,
                             const startup::ResetQuestionInputs &inputs, QWidget *parent,
                             const QObject *context,
                             std::function<void(const startup::ResetSheetAnswer &)> confirmed)
{
    auto *sheet = new ResetSettingsSheet(question, inputs, parent);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // `context` must not be null: Qt would refuse the connection, and the sheet would open with
    // `confirmed` never run. The answer passed on belongs to the sheet, so `confirmed` copies what
    // it wants to keep.
    connect(sheet, &ResetSettingsSheet::answered, context,
            [confirmed = std::move(confirmed)](const startup::ResetSheetAnswer &answer) {
                if (answer.confirmed)
                    confirmed(answer);
            });
    sheet->open();
}

void ResetSettingsSheet::done(int result)
{
    if (!m_answered) {
        // Set before anything else, so that a second done() for the same opening changes no answer
        // and emits nothing.
        m_answered = true;
        m_answer
            = startup::resetSheetAnswer(result == QDialog::Accepted, m_wording, m_box->isChecked());
        // The answer is stored first, so slots on accepted(), rejected() or finished() can already
        // read answer(); answered() follows once the sheet is hidden.
        QDialog::done(result);
        Q_EMIT answered(m_answer);
        return;
    }
    QDialog::done(result);
}

void ResetSettingsSheet::showEvent(QShowEvent *event)
{
    // Every opening asks afresh: an answer or a ticked box of an earlier opening of this sheet
    // must neither be handed back again nor keep the next one from being reported.
    if (!event->spontaneous()) {
        // A spontaneous show, such as a restore from minimized, is the same opening and keeps the
        // user's tick.
        m_answered = false;
        m_answer = {};
        m_box->setChecked(false);
    }
    QDialog::showEvent(event);
}

void ResetSettingsSheet::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

} // namespace ui
