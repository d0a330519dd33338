#include "startup/FullScreenOfferDialog.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QVBoxLayout>

#include "core/ButtonTexts.h"
#include "core/MorvalinthTexts.h"
#include "startup/Fixes.h"
#include "startup/FixesTexts.h"
#include "ui/SheetIcon.h"
#include "ui/ToolTipText.h"
#include "ui/WindowFit.h"

namespace startup {

// Characters of its sentence the drop-down shows at the least: on a screen too small for the
// whole sentence it gives up the rest, which its tip shows whole.
constexpr int kLeastShownCharacters = 30;

// A drop-down of sentences, as wide as the longest as far as its screen has room; narrower, the
// chosen one is shortened and its tip shows it whole.
class SentenceChoice : public QComboBox
{
public:
    explicit SentenceChoice(QWidget *parent)
        : QComboBox(parent)
    {
        connect(this, &QComboBox::currentIndexChanged, this, &SentenceChoice::tellWhole);
        ui::refitForScreenRoom(window(), this, [this] { fit(); });
    }

    // What it needs at the least: the longest sentence's first characters.
    QSize minimumSizeHint() const override
    {
        QSize least = QComboBox::minimumSizeHint();
        const int longest = longestSentence();
        least.setWidth(
            widthFor(qMin(longest, kLeastShownCharacters * fontMetrics().averageCharWidth())));
        return least;
    }

    // As wide as the longest sentence, as far as the window can give it on its screen.
    void fit()
    {
        ui::setLeastWidthWithinScreen(this, widthFor(longestSentence()));
        tellWhole();
    }

    // The closed box's tip shows the chosen sentence where it is shortened.
    void tellWhole() { setToolTip(shortened() ? ui::toolTipAsWritten(currentText()) : QString()); }

protected:
    // After the box has measured itself afresh for its new font, and again once the controls
    // beside it have theirs.
    bool event(QEvent *event) override
    {
        const bool handled = QComboBox::event(event);
        if (event->type() == QEvent::Show || event->type() == QEvent::FontChange) {
            fit();
            QMetaObject::invokeMethod(this, &SentenceChoice::fit, Qt::QueuedConnection);
        }
        return handled;
    }

    void resizeEvent(QResizeEvent *event) override
    {
        QComboBox::resizeEvent(event);
        tellWhole();
    }

    // A shortened sentence ends in an ellipsis, as a cut row does.
    void paintEvent(QPaintEvent *event) override
    {
        if (!shortened()) {
            QComboBox::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, this);
        option.currentText
            = fontMetrics().elidedText(option.currentText, Qt::ElideRight, field.width());
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }

private:
    // The box's width around a text `text` px wide, as its style draws it.
    int widthFor(int text) const
    {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        return style()
            ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(text, fontMetrics().height()),
                               this)
            .width();
    }

    int longestSentence() const
    {
        int longest = 0;
        for (int i = 0; i < count(); ++i)
            longest = qMax(longest, fontMetrics().boundingRect(itemText(i)).width());
        return longest;
    }

    bool shortened() const { return width() < widthFor(longestSentence()); }
};

FullScreenOfferDialog::FullScreenOfferDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AskFullScreenWndw"));
    // Its wrapped texts stay whole however small it is made.
    ui::keepTextsWhole(this);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("StaticText1"));
    m_text->setWordWrap(true);
    m_remember = new SentenceChoice(this);
    m_remember->setObjectName(QStringLiteral("PopupMenu1"));
    m_remember->addItems({QString(), QString()});
    m_remember->setCurrentIndex(fullScreenOfferRow());
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("ImgMntWayBtn0"));
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("ImgMntWayBtn1"));
    m_ok->setDefault(true);

    // The choice stands on a row of its own over the buttons: beside them it would give up its
    // sentence's end to them wherever the sentence is long (German, a large font).
    auto *content = new QVBoxLayout;
    content->addWidget(m_text);
    content->addStretch();
    content->addWidget(m_remember);
    content->addLayout(ui::sheetButtonRow(m_cancel, m_ok));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 14, 20, 20);
    layout->setSpacing(12);
    layout->addWidget(ui::createSheetIcon(this, core::MessageSign::Question), 0, Qt::AlignTop);
    layout->addLayout(content, 1);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(m_ok, m_cancel);
    setTabOrder(m_cancel, m_remember);
    retranslate();
}

void FullScreenOfferDialog::accept()
{
    // The games switched off are marked for saving and shown afresh through AppEvents.
    applyFullScreenOffer(true, m_remember->currentIndex());
    QDialog::accept();
}

void FullScreenOfferDialog::retranslate()
{
    setWindowTitle(Fix_Lion_Titletext());
    m_text->setText(Fix_Lion_Text());
    m_remember->setItemText(0, Fix_Lion_Remembertext1());
    m_remember->setItemText(1, Fix_Lion_Remembertext2());
    for (int i = 0; i < m_remember->count(); ++i)
        m_remember->setItemData(i, ui::toolTipAsWritten(m_remember->itemText(i)), Qt::ToolTipRole);
    m_remember->fit();
    // Its rows are sentences of what comes next time; no caption stands by it. A reader tells
    // it by its description, which would be the tip, the chosen sentence, where the box is too
    // narrow for it (a small screen, a large text): it says what the box is for at every width.
    m_remember->setAccessibleName(FullScreenOfferChoiceText());
    m_remember->setAccessibleDescription(FullScreenOfferChoiceText());
    m_ok->setText(core::OkButtonText());
    m_cancel->setText(core::CancelText());
}

void FullScreenOfferDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

} // namespace startup
