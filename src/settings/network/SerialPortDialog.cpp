#include "settings/network/SerialPortDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/Adaptation.h"
#include "core/GameSlot.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "data/Defaults.h"
#include "settings/network/NetworkTexts.h"
#include "settings/network/SerialChoices.h"
#include "settings/sound/SoundTexts.h"
#include "ui/Captions.h"
#include "ui/ControlFit.h"
#include "ui/DefaultsTarget.h"
#include "ui/KeyboardTexts.h"
#include "ui/MeasuredLabel.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/ToolTipText.h"
#include "ui/UpDownArrows.h"

namespace settings {

namespace {

template<class W> W *named(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

constexpr int kDirectSerialPage = 0;
constexpr int kNullModemPage = 1;
// The modes of serialModeLabel the two pages set up.
constexpr int kDirectSerialMode = 2;
constexpr int kNullModemMode = 4;
constexpr int kServerField = 2;

QLineEdit *numberField(QWidget *parent, const QString &name)
{
    auto *field = named(new QLineEdit(parent), name);
    // Numbers stand right-aligned, as in every number field of the program.
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(u'0') * 10);
    // Room for a port number or delay of five digits, however the row around it is squeezed.
    field->setMinimumWidth(ui::fieldWidthFor(field, QStringLiteral("00000")));
    return field;
}

} // namespace

SerialPortDialog::SerialPortDialog(const GameSlot &stored, qint64 port, const EmulatorFacts &facts,
                                   std::function<QStringList()> lister, QWidget *parent)
    : ui::ValueDialog<SerialPortChoice>(parent)
    , m_port(editedPort(port))
    , m_gameTitle(stored.GameTitle)
    , m_mode(shownSerialMode(stored.Netserial[std::size_t(m_port)].toString(), facts))
    , m_facts(facts)
    , m_lister(std::move(lister))
    , m_heading(named(new ui::MeasuredLabel(this), QStringLiteral("Networktitle")))
    , m_pages(named(new QStackedWidget(this), QStringLiteral("PagePanel1")))
{
    setObjectName(QStringLiteral("Networksettings3"));
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    m_heading->setTextFormat(Qt::PlainText);
    m_heading->setWordWrap(true);
    auto *directSerial = named(new QWidget, QStringLiteral("PagePanel1DirectSerial"));
    auto *nullModem = named(new QWidget, QStringLiteral("PagePanel1Nullmodem"));
    buildDirectSerialPage(directSerial);
    buildNullModemPage(nullModem);
    m_pages->addWidget(directSerial);
    m_pages->addWidget(nullModem);
    contentLayout()->addWidget(m_heading);
    contentLayout()->addWidget(m_pages, 1);
    m_pages->setCurrentIndex(serialModeOf(m_mode) == kNullModemMode ? kNullModemPage
                                                                    : kDirectSerialPage);
    // Each page has its own pair of buttons in name.
    const bool nullModemShown = pageShown() == kNullModemPage;
    buttons()
        ->button(QDialogButtonBox::Ok)
        ->setObjectName(nullModemShown ? QStringLiteral("NmBtn1") : QStringLiteral("DsBtn1"));
    buttons()
        ->button(QDialogButtonBox::Cancel)
        ->setObjectName(nullModemShown ? QStringLiteral("NmBtn0") : QStringLiteral("DsBtn0"));
    QPushButton *wide = nullModemShown ? m_nmReset : m_recheck;
    buttons()->addButton(wide, QDialogButtonBox::ResetRole);
    (nullModemShown ? m_recheck : m_nmReset)->hide();

    retranslate();
    SerialPortChoice value = serialPortOf(stored, m_port);
    value.mode = m_mode;
    setValue(value);
    // The Edit menu counts the devices again, or puts the null-modem values back, after asking.
    ui::offerDefaults(this,
                      {[this](bool) { return resetMenuTitle(); },
                       [this](bool) {
                           startup::ResetQuestionInputs inputs;
                           inputs.gameTitle = m_gameTitle;
                           return startup::resetQuestionText(
                               pageShown() == kNullModemPage ? startup::ResetQuestion::Nullmodem
                                                             : startup::ResetQuestion::DirectSerial,
                               inputs);
                       },
                       [this](bool) { resetPage(); }});
}

void SerialPortDialog::buildDirectSerialPage(QWidget *page)
{
    for (std::size_t i = 0; i < m_dsTexts.size(); ++i)
        m_dsTexts[i] = named(new ui::MeasuredLabel(page), QStringLiteral("DsText%1").arg(i));
    m_dsTexts[1]->setWordWrap(true);
    m_devices = named(new QListWidget(page), QStringLiteral("ListBox1"));
    m_devices->setSelectionMode(QAbstractItemView::SingleSelection);
    m_devices->setMinimumHeight(m_devices->fontMetrics().height() * 6);
    m_dsDelayBox = named(new QCheckBox(page), QStringLiteral("DsCheckbox"));
    m_dsArrows = new ui::UpDownArrows(QStringLiteral("DsUpDownArrows1"), page);
    m_dsDelay = numberField(page, QStringLiteral("DsEditfield"));
    m_recheck = named(new QPushButton(this), QStringLiteral("PushButton1"));
    m_recheck->setAutoDefault(false);
    m_listHeading = named(new ui::MeasuredLabel(page), QStringLiteral("ListBox1Heading"));

    auto *layout = new QGridLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_dsTexts[0], 0, 0, 1, 2);
    layout->addWidget(m_listHeading, 1, 0);
    layout->addWidget(m_devices, 2, 0);
    auto *delayRow = new QHBoxLayout;
    delayRow->addWidget(m_dsDelayBox);
    delayRow->addWidget(m_dsArrows);
    delayRow->addWidget(m_dsDelay);
    layout->addLayout(delayRow, 2, 1, Qt::AlignTop);
    layout->addWidget(m_dsTexts[1], 3, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(2, 1);

    connect(m_dsDelayBox, &QCheckBox::toggled, this, &SerialPortDialog::updateEnabled);
    connect(m_dsDelay, &QLineEdit::textEdited, this,
            [this] { numberEdited(m_dsDelay, kHighestDelay); });
    connect(m_dsArrows, &ui::UpDownArrows::up, this, [this] { step(m_dsDelay, kHighestDelay, 1); });
    connect(m_dsArrows, &ui::UpDownArrows::down, this,
            [this] { step(m_dsDelay, kHighestDelay, -1); });
    connect(m_recheck, &QPushButton::clicked, this,
            [this] { ask(startup::ResetQuestion::DirectSerial, [this] { recountDevices(); }); });
}

void SerialPortDialog::buildNullModemPage(QWidget *page)
{
    for (std::size_t i = 0; i < m_nmTexts.size(); ++i)
        m_nmTexts[i] = named(new ui::MeasuredLabel(page), QStringLiteral("NmText%1").arg(i));
    QFont small = m_nmTexts[1]->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_nmTexts[1]->setFont(small);
    m_nmTexts[1]->setWordWrap(true);
    for (std::size_t i = 1; i < m_nmBoxes.size(); ++i)
        m_nmBoxes[i] = named(new QCheckBox(page), QStringLiteral("NmCheckbox%1").arg(i));
    for (std::size_t i = 1; i < m_nmFields.size(); ++i) {
        m_nmFields[i] = i == kServerField
            ? named(new QLineEdit(page), QStringLiteral("NmEditfield%1").arg(i))
            : numberField(page, QStringLiteral("NmEditfield%1").arg(i));
    }
    m_nmArrows[1] = new ui::UpDownArrows(QStringLiteral("NmPortUpDownArrows"), page);
    m_nmArrows[3] = new ui::UpDownArrows(QStringLiteral("NmOptionsUpDownArrows3"), page);
    m_nmArrows[4] = new ui::UpDownArrows(QStringLiteral("NmOptionsUpDownArrows4"), page);
    for (std::size_t i = 0; i < m_groups.size(); ++i)
        m_groups[i] = named(new QGroupBox(page), QStringLiteral("NmGroupbox%1").arg(i));
    for (std::size_t i = 0; i < m_roles.size(); ++i)
        m_roles[i] = named(new QRadioButton(m_groups[0]), QStringLiteral("NmRadio%1").arg(i));
    m_nmReset = named(new QPushButton(this), QStringLiteral("NullModemBtn"));
    m_nmReset->setAutoDefault(false);

    auto *portRow = new QHBoxLayout;
    portRow->addWidget(m_nmTexts[0]);
    portRow->addStretch(1);
    portRow->addWidget(m_nmBoxes[1]);
    portRow->addWidget(m_nmArrows[1]);
    portRow->addWidget(m_nmFields[1]);

    auto *me = new QGridLayout(m_groups[0]);
    me->addWidget(m_roles[0], 0, 0);
    me->addWidget(m_nmFields[kServerField], 0, 1);
    me->addWidget(m_roles[1], 1, 0);
    me->addWidget(m_nmTexts[1], 1, 1);
    me->setColumnStretch(1, 1);

    const auto delay = [this](std::size_t i) {
        auto *row = new QHBoxLayout;
        row->addWidget(m_nmBoxes[i]);
        row->addWidget(m_nmArrows[i]);
        row->addWidget(m_nmFields[i]);
        row->addStretch(1);
        return row;
    };
    auto *options = new QGridLayout(m_groups[1]);
    options->addWidget(m_nmBoxes[6], 0, 0);
    options->addLayout(delay(3), 0, 1);
    options->addLayout(delay(4), 0, 2);
    options->addWidget(m_nmBoxes[2], 1, 0);
    options->addWidget(m_nmBoxes[5], 1, 1);
    options->addWidget(m_nmBoxes[7], 1, 2);

    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(portRow);
    layout->addWidget(m_groups[0]);
    layout->addWidget(m_groups[1]);
    layout->addStretch(1);

    for (std::size_t i = 1; i < m_nmBoxes.size(); ++i)
        connect(m_nmBoxes[i], &QCheckBox::toggled, this, &SerialPortDialog::updateEnabled);
    for (QRadioButton *role : m_roles)
        connect(role, &QRadioButton::toggled, this, &SerialPortDialog::updateEnabled);
    const std::pair<std::size_t, qint64> numbers[]
        = {{1, kHighestPort}, {3, kHighestDelay}, {4, kHighestDelay}};
    for (const auto &[i, highest] : numbers) {
        QLineEdit *field = m_nmFields[i];
        const qint64 top = highest;
        connect(field, &QLineEdit::textEdited, this,
                [this, field, top] { numberEdited(field, top); });
        connect(m_nmArrows[i], &ui::UpDownArrows::up, this,
                [this, field, top] { step(field, top, 1); });
        connect(m_nmArrows[i], &ui::UpDownArrows::down, this,
                [this, field, top] { step(field, top, -1); });
    }
    connect(m_nmFields[kServerField], &QLineEdit::textEdited, this, [this](const QString &text) {
        QLineEdit *field = m_nmFields[kServerField];
        if (const std::optional<QString> server = typedServerName(text)) {
            if (*server != text)
                field->setText(*server);
            m_accepted[field] = *server;
        } else {
            field->setText(m_accepted.value(field));
        }
    });
    connect(m_nmReset, &QPushButton::clicked, this,
            [this] { ask(startup::ResetQuestion::Nullmodem, [this] { resetNullModem(); }); });
}

int SerialPortDialog::pageShown() const
{
    return m_pages->currentIndex();
}

QString SerialPortDialog::resetToken() const
{
    return pageShown() == kNullModemPage ? QStringLiteral("Nullmodem")
                                         : QStringLiteral("Directserial");
}

QString SerialPortDialog::resetMenuTitle() const
{
    return pageShown() == kNullModemPage ? core::SetValuesToDefaultText()
                                         : RecheckDirectserialText();
}

void SerialPortDialog::resetPage()
{
    if (pageShown() == kNullModemPage)
        resetNullModem();
    else
        recountDevices();
}

void SerialPortDialog::retranslate()
{
    const QString heading = pageShown() == kNullModemPage ? GameNullmTitle() : GameDsTitle();
    // The number fields after their check boxes, named by what they hold.
    m_nmFields[1]->setAccessibleName(ui::PortNumberText());
    // The server's field stands after the choice to connect to one, which names itself.
    m_nmFields[kServerField]->setAccessibleName(ui::ServerAddressText());
    m_nmFields[3]->setAccessibleName(ui::RxDelayTimeText());
    m_nmFields[4]->setAccessibleName(ui::TxDelayTimeText());
    m_dsDelay->setAccessibleName(ui::RxDelayTimeText());
    m_heading->setText(core::replacePlaceholder(heading, u"#GameTitle", m_gameTitle));
    setWindowTitle(ui::windowTitleAsWritten(core::replacePlaceholder(
        pageShown() == kNullModemPage ? GameNullmWindowTitle() : GameDsWindowTitle(), u"#GameTitle",
        m_gameTitle)));
    // Both pages name the port and what is on it alike: the device by its tile's caption.
    const QString portHeading = QCoreApplication::translate("SerialPortDialog", "Serial%1: %2");
    m_dsTexts[0]->setText(portHeading.arg(m_port).arg(serialModeCaption(kDirectSerialMode)));
    m_dsTexts[1]->setText(DsCommentText1() + QLatin1Char('\n') + DsCommentText2());
    m_listHeading->setText(SelSerConnectionText());
    m_dsDelayBox->setText(RXDelayText());
    m_recheck->setText(RecheckDirectserialText());
    m_nmTexts[0]->setText(portHeading.arg(m_port).arg(serialModeCaption(kNullModemMode)));
    m_nmTexts[1]->setText(ConnectSubtext());
    m_nmBoxes[1]->setText(PortText());
    m_nmBoxes[2]->setText(InhSocketText());
    m_nmBoxes[3]->setText(RXDelayText());
    m_nmBoxes[4]->setText(TXDelayText());
    m_nmBoxes[5]->setText(TransparentText());
    m_nmBoxes[6]->setText(UseDtrText());
    m_nmBoxes[7]->setText(TelnetText());
    m_groups[0]->setTitle(MeText());
    m_groups[1]->setTitle(OptionsText());
    m_roles[0]->setText(NmActasClientText());
    m_roles[1]->setText(NmActasServerText());
    m_nmReset->setText(core::SetValuesToDefaultText() + QChar(0x2026));
    buttons()->button(QDialogButtonBox::Cancel)->setText(core::CancelText());
}

void SerialPortDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    ui::ValueDialog<SerialPortChoice>::changeEvent(event);
}

void SerialPortDialog::showValue(const SerialPortChoice &value)
{
    const DirectSerialChoice &ds = value.directSerial;
    fillDeviceList(ds.device);
    m_dsDelayBox->setChecked(ds.useRxDelay);
    m_dsDelay->setText(QString::number(ds.rxDelay));
    m_accepted[m_dsDelay] = m_dsDelay->text();

    const NullModemChoice &nm = value.nullModem;
    m_nmBoxes[1]->setChecked(nm.usePort);
    m_nmBoxes[2]->setChecked(nm.inhSocket);
    m_nmBoxes[3]->setChecked(nm.useRxDelay);
    m_nmBoxes[4]->setChecked(nm.useTxDelay);
    m_nmBoxes[5]->setChecked(nm.transparent);
    m_nmBoxes[6]->setChecked(nm.useDtr);
    m_nmBoxes[7]->setChecked(nm.telnet);
    m_nmFields[1]->setText(QString::number(nm.port));
    m_nmFields[kServerField]->setText(typedServerName(nm.server).value_or(QString()));
    m_nmFields[3]->setText(QString::number(nm.rxDelay));
    m_nmFields[4]->setText(QString::number(nm.txDelay));
    for (std::size_t i = 1; i < m_nmFields.size(); ++i)
        m_accepted[m_nmFields[i]] = m_nmFields[i]->text();
    m_roles[nm.useServer ? 0 : 1]->setChecked(true);
    updateEnabled();
}

void SerialPortDialog::readValue(SerialPortChoice &value) const
{
    value.mode = m_mode;
    DirectSerialChoice &ds = value.directSerial;
    const int row = m_devices->currentRow();
    if (row >= 0 && row < m_rows.size() && m_devices->currentItem()->isSelected()) {
        ds.device = m_rows.at(row).name;
        ds.row = row;
    }
    ds.useRxDelay = m_dsDelayBox->isChecked();
    ds.rxDelay = typedNumber(m_dsDelay->text(), kHighestDelay).value_or(ds.rxDelay);

    NullModemChoice &nm = value.nullModem;
    nm.usePort = m_nmBoxes[1]->isChecked();
    nm.inhSocket = m_nmBoxes[2]->isChecked();
    nm.useRxDelay = m_nmBoxes[3]->isChecked();
    nm.useTxDelay = m_nmBoxes[4]->isChecked();
    nm.transparent = m_nmBoxes[5]->isChecked();
    nm.useDtr = m_nmBoxes[6]->isChecked();
    nm.telnet = m_nmBoxes[7]->isChecked();
    nm.port = typedNumber(m_nmFields[1]->text(), kHighestPort).value_or(nm.port);
    nm.server = typedServerName(m_nmFields[kServerField]->text()).value_or(nm.server);
    nm.rxDelay = typedNumber(m_nmFields[3]->text(), kHighestDelay).value_or(nm.rxDelay);
    nm.txDelay = typedNumber(m_nmFields[4]->text(), kHighestDelay).value_or(nm.txDelay);
    nm.useServer = m_roles[0]->isChecked();
}

void SerialPortDialog::accept()
{
    // A direct-serial port without a device would be written as a disabled one.
    if (pageShown() == kDirectSerialPage) {
        const int row = m_devices->currentRow();
        const bool chosen = row >= 0 && m_devices->currentItem()->isSelected();
        if (!chosen) {
            core::showWarning(DsNoDeviceText());
            return;
        }
    }
    ui::ValueDialog<SerialPortChoice>::accept();
}

void SerialPortDialog::fillDeviceList(const QString &chosen)
{
    m_rows = serialDeviceRows(countedSerialDevices(m_lister), chosen);
    m_devices->clear();
    for (const SerialDeviceRow &row : m_rows) {
        auto *item = new QListWidgetItem(
            row.present ? row.name
                        : core::replacePlaceholder(DsAbsentDeviceText(), u"#Device", row.name),
            m_devices);
        item->setToolTip(ui::toolTipAsWritten(row.name));
        if (!row.present) {
            QFont italic = item->font();
            italic.setItalic(true);
            item->setFont(italic);
        }
    }
    const int row = serialDeviceRowOf(m_rows, chosen);
    if (row >= 0)
        m_devices->setCurrentRow(row);
    // A port the emulator cannot bind to a device shows its values but takes no choice.
    m_pages->widget(kDirectSerialPage)->setEnabled(core::offersDirectSerial(m_facts));
}

void SerialPortDialog::recountDevices()
{
    QString chosen;
    if (QListWidgetItem *item = m_devices->currentItem(); item && item->isSelected())
        chosen = m_rows.value(m_devices->currentRow()).name;
    else
        chosen = value().directSerial.device;
    data::listDirectSerialDevices(m_lister ? m_lister() : QStringList());
    fillDeviceList(chosen);
}

void SerialPortDialog::resetNullModem()
{
    SerialPortChoice working = value();
    readValue(working);
    working.nullModem = NullModemChoice {};
    setValue(working);
}

void SerialPortDialog::updateEnabled()
{
    m_dsDelay->setEnabled(m_dsDelayBox->isChecked());
    m_dsArrows->setEnabled(m_dsDelayBox->isChecked());
    for (const std::size_t i : {std::size_t(1), std::size_t(3), std::size_t(4)}) {
        m_nmFields[i]->setEnabled(m_nmBoxes[i]->isChecked());
        m_nmArrows[i]->setEnabled(m_nmBoxes[i]->isChecked());
    }
    const bool client = m_roles[0]->isChecked();
    m_nmFields[kServerField]->setEnabled(client);
    m_nmTexts[1]->setEnabled(client);
}

void SerialPortDialog::numberEdited(QLineEdit *field, qint64 highest)
{
    const QString text = field->text();
    if (!typedNumber(text, highest)) {
        // Not a number of the field's range: the last accepted text comes back.
        field->setText(m_accepted.value(field));
        return;
    }
    const QString cleaned = withoutControlCharacters(text);
    if (cleaned != text)
        field->setText(cleaned);
    m_accepted[field] = cleaned;
}

void SerialPortDialog::step(QLineEdit *field, qint64 highest, int step)
{
    const qint64 value = typedNumber(field->text(), highest).value_or(0);
    field->setText(QString::number(std::clamp(value + step, qint64(0), highest)));
    m_accepted[field] = field->text();
}

void SerialPortDialog::ask(startup::ResetQuestion question, const std::function<void()> &confirmed)
{
    startup::ResetQuestionInputs inputs;
    inputs.gameTitle = m_gameTitle;
    ui::ResetSettingsSheet::ask(question, inputs, this, this,
                                [confirmed](const startup::ResetSheetAnswer &) { confirmed(); });
}

} // namespace settings
