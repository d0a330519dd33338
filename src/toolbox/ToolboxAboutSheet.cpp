/*
 * Shows the Toolbox description and lets the user choose the drive letter, which showValue and
 * readValue carry between the combo box and the value of ui::ValueDialog. The text size takes
 * another path: the size control's signal reaches applyTextSize, which writes App.ShTSize[2] at
 * once, so Cancel does not take it back. A language change runs retranslate, which renews the
 * texts and leaves the chosen letter alone.
 */
#include "toolbox/ToolboxAboutSheet.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "core/App.h"
#include "core/MorvalinthTexts.h"
#include "core/TextSizes.h"
#include "preferences/PreferencesTexts.h"
#include "toolbox/ToolboxAbout.h"
#include "toolbox/ToolboxTexts.h"
#include "ui/ControlFit.h"
#include "ui/DosTextFont.h"
#include "ui/TextSizeControl.h"

namespace toolbox {

ToolboxAboutSheet::ToolboxAboutSheet(const QString &storedLetter, QWidget *parent)
    : ui::ValueDialog<QString>(parent)
    , m_title(new QLabel(this))
    , m_text(new QPlainTextEdit(this))
    , m_size(new ui::TextSizeControl(this))
    , m_before(new QLabel(this))
    , m_letter(new QComboBox(this))
    , m_after(new QLabel(this))
{
    setObjectName(QStringLiteral("AboutToolboxWndw"));
    m_title->setObjectName(QStringLiteral("StaticTitleText"));
    m_text->setObjectName(QStringLiteral("EditField1"));
    m_before->setObjectName(QStringLiteral("StaticText2"));
    m_letter->setObjectName(QStringLiteral("ToolbPopupMenu"));
    m_after->setObjectName(QStringLiteral("StaticText1"));
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("PushButton1"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("PushButton2"));

    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->setWordWrap(true);
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setMinimumHeight(200);
    // The text of the Toolbox's programs, in the DOS font they speak: as wide as a DOS screen,
    // as far as the screen allows, at every text size.
    ui::showDosColumns(m_text);
    // showValue selects by index, so "T:" must stay at 0 and "Y:" at 1.
    m_letter->addItems({QStringLiteral("T:"), QStringLiteral("Y:")});
    m_letter->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_letter->setMinimumContentsLength(3);
    m_before->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_before->setWordWrap(true);

    auto *letterRow = new QHBoxLayout;
    letterRow->addWidget(m_size);
    letterRow->addStretch(1);
    letterRow->addWidget(m_before, 1);
    letterRow->addWidget(m_letter);
    letterRow->addWidget(m_after);
    contentLayout()->addWidget(m_title);
    // The stretch gives the description the spare height as the sheet grows from 450 to at most
    // 600.
    contentLayout()->addWidget(m_text, 1);
    contentLayout()->addLayout(letterRow);
    setMinimumSize(650, 450);
    setMaximumHeight(600);

    connect(m_size, &ui::TextSizeControl::sizeChosen, this, &ToolboxAboutSheet::applyTextSize);

    retranslate();
    App.ShTSize[2] = core::storedTextSize(App.ShTSize[2]);
    applyTextSize(App.ShTSize[2]);
    // The letter is reduced to "T:" or "Y:" first, because showValue compares exactly and would
    // take a stored "y:" for "T:".
    setValue(aboutDriveLetter(storedLetter));
}

// Serves both the constructor and the size control. The number goes through storedTextSize once,
// and the control and the font then read the stored result instead of `points`, so all three agree
// even where the size was adjusted.
void ToolboxAboutSheet::applyTextSize(qint64 points)
{
    App.ShTSize[2] = core::storedTextSize(points);
    m_size->setSize(App.ShTSize[2]);
    m_text->setFont(ui::dosTextFont(App.ShTSize[2]));
    // Lines wrap at the widget's width, so a new size moves the text under the old scroll
    // position; the view starts again at the top.
    m_text->verticalScrollBar()->setValue(0);
}

void ToolboxAboutSheet::showValue(const QString &value)
{
    m_letter->setCurrentIndex(value == QLatin1String("Y:") ? 1 : 0);
}

// The combo box is not editable, so the value handed back is one of its two items.
void ToolboxAboutSheet::readValue(QString &value) const
{
    value = m_letter->currentText();
}

// Called by the constructor and again on each language change. It composes the description afresh,
// so the found and not found marks are also brought up to date.
void ToolboxAboutSheet::retranslate()
{
    setWindowTitle(ToolboxAboutWindowTitle());
    // A viewer is read by what it shows, as its window is titled.
    m_text->setAccessibleName(ToolboxAboutWindowTitle());
    m_title->setText(ToolboxTitleText());
    m_text->setPlainText(aboutText());
    m_text->verticalScrollBar()->setValue(0);
    m_before->setText(preferences::MountToolbToDrive1Text());
    // The words after the letter, where a language has them.
    m_after->setText(preferences::MountToolbToDrive2Text());
    // The letter stands in the middle of its sentence: it is read by the sentence's start.
    m_letter->setAccessibleName(
        QString(preferences::MountToolbToDrive1Text()).remove(QLatin1Char('&')).simplified());
    // Must follow the setText above, whose result it tests. Words of spaces alone count as none,
    // and a hidden label takes no room in the row.
    m_after->setVisible(!m_after->text().trimmed().isEmpty());
    buttons()->button(QDialogButtonBox::Cancel)->setText(core::CancelText());
}

// The base class gets the event in every case, after the sheet's own texts are renewed.
void ToolboxAboutSheet::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    ui::ValueDialog<QString>::changeEvent(event);
}

} // namespace toolbox
