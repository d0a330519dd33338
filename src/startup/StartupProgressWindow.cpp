#include "startup/StartupProgressWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>

#include "startup/StartupTexts.h"
#include "ui/WindowFit.h"

namespace startup {

namespace {
// The last step; the bar is full there.
constexpr int kLastStep = 141;
// Paintings closer together than this are not seen as steps, and each one costs the start time.
constexpr qint64 kPaintEveryMs = 50;
} // namespace

StartupProgressWindow::StartupProgressWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("MvStartWndw"));
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("ProgressBar1"));
    m_bar->setRange(0, kLastStep);
    m_bar->setTextVisible(false);
    m_bar->setFocusPolicy(Qt::NoFocus);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(12);
    layout->addWidget(m_bar);
    layout->addWidget(m_label);
    layout->addStretch();
    // As wide as a long step text; a step text longer still wraps and the window grows.
    setMinimumWidth(600);
    ui::keepTextsWhole(this);
    retranslate();
    // Sized before the window exists: a platform that cannot change a shown window's size limits
    // (the offscreen one) would otherwise warn on the console at every start.
    adjustSize();
}

void StartupProgressWindow::showPainted()
{
    show();
    QElapsedTimer waited;
    waited.start();
    const QWindow *shown = windowHandle();
    while (shown && !shown->isExposed() && waited.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!shown->isExposed())
            QThread::msleep(5);
    }
    m_paced = true;
    paintNow();
}

void StartupProgressWindow::fillCounter(qint64 position)
{
    m_position = std::clamp<qint64>(position, 0, kLastStep);
    // Shown by the busy start, the window keeps showing what it painted last until a step comes
    // 50 ms or more after that painting: what it holds is always what is on the screen.
    if (m_paced && m_sincePainted.elapsed() < kPaintEveryMs)
        return;
    showStep();
}

void StartupProgressWindow::showStep()
{
    const int filledBefore = filledWidth();
    const QString textBefore = m_label->text();
    // A bar whose filled part grows paints itself at once; here the window decides when.
    m_bar->setUpdatesEnabled(false);
    m_bar->setValue(static_cast<int>(m_position));
    m_bar->setUpdatesEnabled(true);
    m_label->setText(MvStartVorgangStr()[static_cast<std::size_t>(m_position)]);
    // The start runs on this thread between the refreshes; without painting now the window
    // would stay blank until the start is over. A step that looks as the one before is not
    // painted: each painting holds the start up.
    if (isVisible() && (filledWidth() != filledBefore || m_label->text() != textBefore))
        paintNow();
}

int StartupProgressWindow::filledWidth() const
{
    return static_cast<int>(qint64(m_bar->contentsRect().width()) * m_bar->value() / kLastStep);
}

void StartupProgressWindow::paintNow()
{
    repaint();
    m_sincePainted.start();
}

void StartupProgressWindow::retranslate()
{
    setWindowTitle(MvStartVorgangTitleText());
    showStep();
}

void StartupProgressWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace startup
