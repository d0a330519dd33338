#include "settings/network/CountSerialPortsWindow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/MorvalinthTexts.h"
#include "settings/network/NetworkTexts.h"
#include "ui/KeyboardTexts.h"
#include "ui/ListHeaders.h"
#include "ui/LookedAgainLine.h"
#include "ui/MeasuredLabel.h"
#include "ui/ToolTipText.h"
#include "ui/WhyOffLine.h"
#include "ui/WindowFit.h"
#include "ui/WindowPlacement.h"

namespace settings {

CountSerialPortsWindow::CountSerialPortsWindow(std::function<QStringList()> lister, QWidget *parent)
    : QDialog(parent)
    , m_lister(std::move(lister))
    , m_count(new QLineEdit(this))
    , m_description(new ui::MeasuredLabel(this))
    , m_list(new QTreeWidget(this))
    , m_note(new ui::MeasuredLabel(this))
    , m_countedAgain(new ui::LookedAgainLine(this))
    , m_countButton(new QPushButton(this))
    , m_cancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("CountSerWindow"));
    m_count->setObjectName(QStringLiteral("EditField1"));
    m_description->setObjectName(QStringLiteral("StaticText1"));
    m_list->setObjectName(QStringLiteral("ListBox1"));
    m_list->setAccessibleName(ui::SerialPortsText());
    m_note->setObjectName(QStringLiteral("StaticText2"));
    m_countedAgain->setObjectName(QStringLiteral("CountedAgainLine"));
    m_countButton->setObjectName(QStringLiteral("CountButton1"));
    m_cancel->setObjectName(QStringLiteral("CountButton0"));
    m_count->setReadOnly(true);
    // Count fills it while the keyboard stays on the button.
    ui::markAsHeardBeside(m_count);
    m_count->setMaximumWidth(m_count->fontMetrics().horizontalAdvance(u'0') * 8);
    m_list->setColumnCount(2);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->header()->setSectionsMovable(false);
    m_list->header()->setStretchLastSection(true);
    m_note->setWordWrap(true);
    QFont small = m_note->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_note->setFont(small);
    // Cancel is both the default and the cancel button: Return and Esc close the window.
    m_cancel->setDefault(true);
    m_countButton->setAutoDefault(false);

    auto *top = new QHBoxLayout;
    top->addWidget(m_description, 1);
    top->addWidget(m_count);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(m_countButton);
    bottom->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_note);
    // A row of its own, as wide as the window: beside the buttons a narrow window squeezed it.
    layout->addWidget(m_countedAgain);
    layout->addLayout(bottom);
    setTabOrder(m_count, m_list);
    setTabOrder(m_list, m_countButton);
    setTabOrder(m_countButton, m_cancel);

    // The note wraps: the window keeps the height it needs at its width, as every window does.
    ui::keepTextsWhole(this);

    connect(m_countButton, &QPushButton::clicked, this, &CountSerialPortsWindow::countAgain);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    retranslate();
    countNow();
}

void CountSerialPortsWindow::retranslate()
{
    setWindowTitle(CountSerTitle());
    m_description->setText(CountSerDescrText());
    ui::setHeaderCaptions(m_list, {CountPortNmbrText(), CountPortNameText()});
    // The number column shows its caption whole.
    m_list->setColumnWidth(
        0,
        qMax(m_list->fontMetrics().horizontalAdvance(QStringLiteral("Port Number ")) + 20,
             m_list->header()->sectionSizeHint(0)));
    m_note->setText(CountSubText());
    m_countButton->setText(CountText());
    m_cancel->setText(core::CancelText());
    // Said in the language of its moment; the next Count says it again.
    m_countedAgain->hide();
}

void CountSerialPortsWindow::showEvent(QShowEvent *event)
{
    ui::centreAgainAsItShows(this);
    QDialog::showEvent(event);
}

void CountSerialPortsWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void CountSerialPortsWindow::countAgain()
{
    const QString before = m_count->text();
    // A new count is heard by the field's change; the line of the count before goes first.
    m_countedAgain->hide();
    countNow();
    if (m_count->text() != before)
        return;
    m_countedAgain->tell(
        tr("Counted again at %1: still %n serial port(s).", nullptr, m_count->text().toInt()));
}

void CountSerialPortsWindow::countNow()
{
    const QStringList devices = m_lister ? m_lister() : QStringList();
    m_count->setText(QString::number(devices.size()));
    m_list->clear();
    if (devices.isEmpty()) {
        auto *row = new QTreeWidgetItem(m_list, {QStringLiteral(" "), CountNonfoundText()});
        row->setToolTip(1, CountNonfoundText());
        return;
    }
    for (qsizetype i = 0; i < devices.size(); ++i) {
        auto *row = new QTreeWidgetItem(m_list, {QString::number(i), devices.at(i)});
        // A long name is shown whole in its tip.
        row->setToolTip(1, ui::toolTipAsWritten(devices.at(i)));
    }
}

} // namespace settings
