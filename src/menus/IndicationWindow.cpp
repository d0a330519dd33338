#include "menus/IndicationWindow.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "core/App.h"
#include "core/MorvalinthTexts.h"
#include "ui/AccessibleNames.h"
#include "ui/DialogKeys.h"
#include "ui/MessageDialog.h"
#include "ui/Pictures.h"
#include "ui/WindowFit.h"
#include "ui/WindowPlacement.h"

namespace menus {

namespace {

QPointer<IndicationWindow> &sharedWindow()
{
    static QPointer<IndicationWindow> window;
    return window;
}

} // namespace

IndicationWindow::IndicationWindow(QWidget *parent)
    : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("ErrMsgWindow"));
    // A window that only shows a text closes on Esc, as a dialog does.
    ui::closeOnEscape(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The keyboard stays where the user works: a reader hears the note as it shows.
    ui::readAsNotification(this);
    // It reads as a message: a sign, the text on the window's ground with no frame and no
    // cursor (it can still be selected and copied), and a button that closes it.
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("TextArea1"));
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A message of a few lines shows whole at every text size; the window grows to it.
    ui::keepTextsWhole(this);
    auto *sign = new QLabel(this);
    sign->setObjectName(QStringLiteral("SignLabel"));
    // What comes here warns: an IRQ another device takes, a Toolbox program the emulator cannot
    // run.
    ui::showIcon(sign, ui::standardIcon(style(), QStyle::SP_MessageBoxWarning), QSize(32, 32));
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("CloseButton"));
    m_close->setDefault(true);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    auto *message = new QHBoxLayout;
    message->addWidget(sign, 0, Qt::AlignTop);
    message->addWidget(m_text, 1);
    auto *bottom = new QHBoxLayout;
    // A message has no size control of its own: it reads at the size the console's is set to.
    bottom->addStretch(1);
    bottom->addWidget(m_close, 0, Qt::AlignBottom);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(message, 1);
    layout->addLayout(bottom);
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &IndicationWindow::closeWhenEmpty);
    m_timer->start();
    setMaximumWidth(1024);
    resize(500, 160);
    // The stored size applies from the start.
    applyTextSize();
    retranslate();
}

IndicationWindow *IndicationWindow::openWindow()
{
    return sharedWindow();
}

void IndicationWindow::takePendingMessage()
{
    const QString before = m_text->text();
    m_text->setText(std::exchange(App.ErrMsgVar, QString()));
    // A note in the place of another, in the window open already, is heard as the first was.
    if (isVisible() && !m_text->text().isEmpty() && m_text->text() != before)
        ui::tellNotificationAgain(this);
}

QString IndicationWindow::text() const
{
    return m_text->text();
}

void IndicationWindow::applyTextSize()
{
    const qint64 stored = App.ShTSize[2];
    // A size beyond what a text area can show sensibly is shown at the nearest that can.
    const qint64 points = stored <= 0 ? 12 : std::min<qint64>(stored, 72);
    QFont font = m_text->font();
    font.setPointSize(int(points));
    m_text->setFont(font);
    // Squeezed, the message would read a word or two a line.
    m_text->setMinimumWidth(20 * QFontMetrics(font).averageCharWidth());
}

void IndicationWindow::closeWhenEmpty()
{
    if (m_text->text().isEmpty())
        close();
}

void IndicationWindow::retranslate()
{
    setWindowTitle(core::IndicationWndwTitle());
    m_close->setText(core::FileCloseText());
}

void IndicationWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void IndicationWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Over the window it belongs to, at the size its text gave it as it showed (the window is
    // put on the screen after this): told no place, a window manager puts it where new windows
    // go, in the desktop's corner.
    if (!m_placed) {
        ui::placeOverParent(this);
        m_placed = true;
    }
}

IndicationWindow *showPendingIndication(QWidget *parent)
{
    if (App.ErrMsgVar.isEmpty())
        return sharedWindow();
    // The note stands over its owner: over a minimised one the window manager keeps it hidden, a
    // note already open as well as a new one.
    ui::bringIntoSight(sharedWindow() ? sharedWindow()->parentWidget() : parent);
    // A new window shows with its text, at the size the text gives it.
    if (!sharedWindow()) {
        sharedWindow() = new IndicationWindow(parent);
        sharedWindow()->takePendingMessage();
        sharedWindow()->show();
        return sharedWindow();
    }
    sharedWindow()->takePendingMessage();
    return sharedWindow();
}

void withdrawIndication(const QString &text)
{
    if (sharedWindow() && sharedWindow()->text() == text)
        sharedWindow()->close();
}

} // namespace menus
