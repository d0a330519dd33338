/*
 * Gives the preferences pages what they share: a language change reaches a page as a call of its
 * retranslate, and the labels, eject buttons and the question before a path is emptied are made
 * here. The eject button's tooltip is set once in the current language, so a page has to set it
 * again in its retranslate.
 */
#include "preferences/PreferencesPage.h"

#include <QEvent>
#include <QLabel>
#include <QToolButton>

#include "core/ButtonTexts.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "startup/ResetQuestionTexts.h"
#include "ui/KeyboardTexts.h"

namespace preferences {

void PreferencesPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

QLabel *PreferencesPage::subtext(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setItalic(true);
    label->setFont(font);
    return label;
}

QToolButton *PreferencesPage::ejectButton(const QString &name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(QStringLiteral("⏏"));
    // The sign is read, and shown on pointing, as the word.
    button->setToolTip(ui::EjectText());
    return button;
}

bool PreferencesPage::confirmEject(bool folder) const
{
    const startup::ResetSheetWording wording = startup::resetSheetWording(
        folder ? startup::ResetQuestion::RemoveFolder : startup::ResetQuestion::RemoveEmulator);
    // The answer is the place of the pressed button in the list: 0 confirms, 1 is Cancel, so only
    // 0 gives true.
    return core::askUser(wording.title, wording.text, {wording.confirmCaption, core::CancelText()},
                         0, 1)
        == 0;
}

} // namespace preferences
