#include "menus/IndicationWindow.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "core/App.h"
#include "core/MorvalinthTexts.h"
#include "ui/DialogKeys.h"
#include "ui/TextSizeControl.h"
#include "ui/WindowFit.h"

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
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("TextArea1"));
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setTabChangesFocus(true);
    // A message of a few lines shows whole at every text size; the window grows to it.
    ui::showShortTextWhole(m_text);
    m_size = new ui::TextSizeControl(this);
    m_size->setObjectName(QStringLiteral("Slider1"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_size, 0, Qt::AlignLeft);
    connect(m_size, &ui::TextSizeControl::sizeChosen, this, [this](qint64 points) {
        App.ShTSize[2] = points;
        applyTextSize();
    });
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &IndicationWindow::closeWhenEmpty);
    m_timer->start();
    setMinimumWidth(500);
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
    m_text->setPlainText(std::exchange(App.ErrMsgVar, QString()));
}

QString IndicationWindow::text() const
{
    return m_text->toPlainText();
}

void IndicationWindow::applyTextSize()
{
    const qint64 stored = App.ShTSize[2];
    // A size beyond what a text area can show sensibly is shown at the nearest that can.
    const qint64 points = stored <= 0 ? 12 : std::min<qint64>(stored, 72);
    QFont font = m_text->font();
    font.setPointSize(int(points));
    m_text->setFont(font);
    m_size->setSize(stored);
}

void IndicationWindow::closeWhenEmpty()
{
    if (m_text->toPlainText().isEmpty())
        close();
}

void IndicationWindow::retranslate()
{
    setWindowTitle(core::IndicationWndwTitle());
}

void IndicationWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

IndicationWindow *showPendingIndication(QWidget *parent)
{
    if (App.ErrMsgVar.isEmpty())
        return sharedWindow();
    if (!sharedWindow()) {
        sharedWindow() = new IndicationWindow(parent);
        sharedWindow()->show();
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
