/*
 * Shows three program settings as a check box and two drop-downs and carries them to and from a
 * PreferencesValues. The constructor fills the drop-downs and sets the texts, so load() can look
 * up the entry for each stored value afterwards. Nothing is written as the user changes a control:
 * the values change only when apply() reads the controls back.
 */
#include "preferences/ProgramSettingsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>

#include "preferences/PreferencesTexts.h"

namespace preferences {

ProgramSettingsPage::ProgramSettingsPage(QWidget *parent)
    : PreferencesPage(parent)
{
    setObjectName(QStringLiteral("ProgramSettingsPage"));
    auto label = [this](const QString &name) {
        auto *l = new QLabel(this);
        l->setObjectName(name);
        return l;
    };
    m_minimize = new QCheckBox(this);
    m_minimize->setObjectName(QStringLiteral("PrefCheckbox3"));
    auto *separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("Separator1"));
    separator->setFrameShape(QFrame::HLine);
    m_letterBefore = label(QStringLiteral("PrefsTextfield2"));
    m_letter = new QComboBox(this);
    m_letter->setObjectName(QStringLiteral("PrefsPopupMenu1"));
    for (const char *letter : kToolboxLetters)
        m_letter->addItem(QString::fromLatin1(letter));
    m_letterAfter = label(QStringLiteral("PrefsTextfield4"));
    m_delayBefore = label(QStringLiteral("PrefsTextfield3"));
    m_delay = new QComboBox(this);
    m_delay->setObjectName(QStringLiteral("PrefsPopupMenu2"));
    // Each entry carries its number as item data, which load() searches and apply() reads back, so
    // the text shown is never parsed.
    for (qint64 seconds : kRunDelays)
        m_delay->addItem(QString::number(seconds), seconds);
    m_delayAfter = label(QStringLiteral("PrefsTextfield5"));
    m_delaySubtext = subtext(QStringLiteral("PrefsSubtext5"), this);
    // Each drop-down is read by the sentence it stands in, not by the check box above it.
    m_letterBefore->setBuddy(m_letter);
    m_delayBefore->setBuddy(m_delay);

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_minimize, 0, 0, 1, 3);
    grid->addWidget(separator, 1, 0, 1, 3);
    grid->addWidget(m_letterBefore, 2, 0, Qt::AlignRight);
    grid->addWidget(m_letter, 2, 1);
    grid->addWidget(m_letterAfter, 2, 2);
    grid->addWidget(m_delayBefore, 3, 0, Qt::AlignRight);
    grid->addWidget(m_delay, 3, 1);
    grid->addWidget(m_delayAfter, 3, 2);
    grid->addWidget(m_delaySubtext, 4, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(5, 1);
    retranslate();
}

void ProgramSettingsPage::load(const PreferencesValues &values)
{
    m_minimize->setChecked(values.mvminimize);
    // findText() gives -1 for a text that is not in the list. The drop-down would then show no
    // choice and apply() would store an empty text, so toolboxLetterFor() has to give one of
    // kToolboxLetters.
    m_letter->setCurrentIndex(m_letter->findText(toolboxLetterFor(values.MountToolboxasdrive)));
    // The same holds here for the item data: without a match, apply() would read an invalid
    // variant and store a delay of 0.
    m_delay->setCurrentIndex(m_delay->findData(runDelayFor(values.RunDelay)));
}

void ProgramSettingsPage::apply(PreferencesValues &values) const
{
    values.mvminimize = m_minimize->isChecked();
    values.MountToolboxasdrive = m_letter->currentText();
    values.RunDelay = m_delay->currentData().toLongLong();
}

void ProgramSettingsPage::retranslate()
{
    m_minimize->setText(PrefsMinimizeText());
    m_letterBefore->setText(MountToolbToDrive1Text().trimmed());
    m_letterAfter->setText(MountToolbToDrive2Text());
    m_delayBefore->setText(PrefsDelay1Text());
    m_delayAfter->setText(PrefsDelay2Text());
    // Trimming takes away the joining blank when one of the two texts is empty.
    m_delaySubtext->setText(
        (PrefsDelaySubtext1() + QLatin1Char(' ') + PrefsDelaySubtext2()).trimmed());
}

} // namespace preferences
