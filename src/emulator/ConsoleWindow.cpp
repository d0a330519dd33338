#include "emulator/ConsoleWindow.h"

#include <algorithm>
#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/TextCuts.h"
#include "emulator/EmulatorCheckTexts.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "ui/ControlFit.h"
#include "ui/DialogKeys.h"
#include "ui/DosTextFont.h"
#include "ui/TextSizeControl.h"
#include "ui/WindowFit.h"
#include "ui/WindowPlacement.h"

namespace emulator {

// ---------------------------------------------------------------------------------------------

ProgressWheelWidget::ProgressWheelWidget(QWidget *parent)
    : QWidget(parent)
    , m_turn(new QTimer(this))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_turn->setInterval(100);
    connect(m_turn, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % 12;
        update();
    });
}

QSize ProgressWheelWidget::sizeHint() const
{
    return {16, 16};
}

QSize ProgressWheelWidget::minimumSizeHint() const
{
    return sizeHint();
}

void ProgressWheelWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    const qreal radius = qMin(width(), height()) / 2.0;
    QColor color = palette().color(QPalette::WindowText);
    for (int i = 0; i < 12; ++i) {
        color.setAlphaF(0.15 + 0.85 * ((i + 12 - m_step) % 12) / 11.0);
        painter.setPen(QPen(color, qMax<qreal>(1.5, radius / 5), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0, -radius * 0.45), QPointF(0, -radius * 0.9));
        painter.rotate(30);
    }
}

void ProgressWheelWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_turn->start();
}

void ProgressWheelWidget::hideEvent(QHideEvent *event)
{
    m_turn->stop();
    QWidget::hideEvent(event);
}

// ---------------------------------------------------------------------------------------------

ConsoleWindowOwner::ConsoleWindowOwner(QObject *parent)
    : QObject(parent)
{
    connect(&AppEvents::instance(), &AppEvents::consoleCloseRequested, this,
            &ConsoleWindowOwner::closeWindow);
    // An open console follows every new run by itself (its buttons act on that run); a run
    // started with the console chosen opens one.
    connect(&Runs::instance(), &Runs::runStarted, this, [this](EmulatorRun *run) {
        if (App.AddTerminalLayer[1])
            openWindow()->showRun(run);
    });
}

ConsoleWindowOwner::~ConsoleWindowOwner()
{
    delete m_window;
}

ConsoleWindow *ConsoleWindowOwner::openWindow()
{
    // There is one console: one opened from the Window menu is the one a run shows in.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *console = qobject_cast<ConsoleWindow *>(top);
        if (!m_window && console && console->isVisible())
            m_window = console;
    }
    if (!m_window) {
        m_window = new ConsoleWindow;
        m_window->show();
    }
    return m_window;
}

void ConsoleWindowOwner::closeWindow()
{
    if (App.ConsoleWndwisOpen && m_window)
        m_window->close();
}

// ---------------------------------------------------------------------------------------------

ConsoleWindow::ConsoleWindow(QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint)
{
    setObjectName(QStringLiteral("ConsoleWndw"));
    // A window that only shows a text closes on Esc, as a dialog does.
    ui::closeOnEscape(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setMaximumSize(32000, 32000);
    buildControls();
    retranslate();
    restoreStoredState();
    // A smaller resolution under it brings it back whole onto its screen.
    ui::keepWithinScreenRoom(this);
    connect(&AppEvents::instance(), &AppEvents::windowFramesReset, this,
            &ConsoleWindow::applyStoredFrame);
    // The buttons act on the newest run, so a console left open from an earlier one shows the
    // newest run too, not the earlier run's text and end.
    connect(&Runs::instance(), &Runs::runStarted, this, &ConsoleWindow::showRun);
}

void ConsoleWindow::buildControls()
{
    m_output = new QPlainTextEdit(this);
    m_output->setObjectName(QStringLiteral("EditField1"));
    m_output->setReadOnly(true);
    // The lines of a DOS screen fit the window's 80 columns; the program's own lines (the first
    // one names the sandbox) are sentences, which wrap rather than run on behind a sideways bar.
    m_output->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_output->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_output->setFrameShape(QFrame::StyledPanel);
    ui::keepLogLinesInSight(m_output);
    // DOSBox writes the lines of a DOS screen: the window opens wide enough for them, as far as
    // the screen allows, at every text size.
    ui::showDosColumns(m_output);

    m_toFrontButton = new QPushButton(this);
    m_toFrontButton->setObjectName(QStringLiteral("DbToFrontBtn"));
    connect(m_toFrontButton, &QPushButton::clicked, this, [] { activateEmulator(); });
    // An emulator that hangs at start shows no window to close; it is ended from here.
    m_quitButton = new QPushButton(this);
    m_quitButton->setObjectName(QStringLiteral("DbQuitBtn"));
    m_quitButton->setEnabled(false);
    connect(m_quitButton, &QPushButton::clicked, this, [this] {
        // Ending it where only a signal reaches it loses the game's last writes: that is said
        // first, and staying is the answer offered first.
        if (quitMayLoseWrites()
            && core::askBeforeLoss(quitMayLoseWritesText(), {},
                                   {endInItsWindowFirstText(), m_quitButton->text()}, 0, 0)
                != 1)
            return;
        quitAllEmulators();
    });

    m_sizeControl = new ui::TextSizeControl(this);
    connect(m_sizeControl, &ui::TextSizeControl::sizeChosen, this, [this](qint64 points) {
        App.ShTSize[2] = points;
        applyTextSize();
    });

    m_closeWhenQuits = new QCheckBox(this);
    m_closeWhenQuits->setObjectName(QStringLiteral("CheckBox1"));
    connect(m_closeWhenQuits, &QCheckBox::clicked, this, &ConsoleWindow::storeCloseSetting);

    m_waitWheel = new ProgressWheelWidget(this);
    m_waitWheel->setObjectName(QStringLiteral("ProgressWheel1"));
    // The wheel comes and goes with the wait, within the room it keeps: the controls around it
    // stay where they are (as a run started, they jumped when it stopped).
    QSizePolicy wheelPolicy = m_waitWheel->sizePolicy();
    wheelPolicy.setRetainSizeWhenHidden(true);
    m_waitWheel->setSizePolicy(wheelPolicy);

    m_checkTimer = new QTimer(this);
    m_checkTimer->setObjectName(QStringLiteral("Timer1"));
    m_checkTimer->setInterval(1000);
    connect(m_checkTimer, &QTimer::timeout, this, &ConsoleWindow::checkEmulator);
    m_checkTimer->start();

    // The text-size control keeps its label under it; the setting takes the rest of the row, with
    // the wheel under its right end.
    auto *bottom = new QGridLayout;
    bottom->setHorizontalSpacing(2);
    bottom->setVerticalSpacing(2);
    bottom->addWidget(m_sizeControl, 0, 0, 2, 3);
    bottom->setColumnMinimumWidth(3, 12);
    bottom->addWidget(m_closeWhenQuits, 0, 4);
    bottom->addWidget(m_waitWheel, 1, 4, Qt::AlignRight | Qt::AlignBottom);
    bottom->setColumnStretch(4, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 14, 20, 6);
    layout->addWidget(m_output, 1);
    layout->addWidget(m_toFrontButton);
    layout->addWidget(m_quitButton);
    layout->addLayout(bottom);

    setTabOrder(m_output, m_closeWhenQuits);
    setTabOrder(m_closeWhenQuits, m_sizeControl->slider());
    setTabOrder(m_sizeControl->slider(), m_toFrontButton);
    setTabOrder(m_toFrontButton, m_quitButton);
}

void ConsoleWindow::retranslate()
{
    setWindowTitle(ConsoleTitle() + QStringLiteral(" (Morvalinth)"));
    // A viewer is read by what it shows, as its window is titled.
    m_output->setAccessibleName(ConsoleTitle());
    m_toFrontButton->setText(BringDbToFrontText());
    m_quitButton->setText(QCoreApplication::translate("Languages", "End DOSBox"));
    m_closeWhenQuits->setText(PrefsCloseConsoleWndwText());
    updateLeastSize();
}

// The window never gets smaller than its controls need, so a larger font or a longer translation
// cannot cut a caption off.
void ConsoleWindow::updateLeastSize()
{
    layout()->invalidate();
    setMinimumSize(layout()->minimumSize().expandedTo(kLeastSize));
}

bool ConsoleWindow::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // The log keeps fewer of its lines where the screen is small and the controls under it grow
    // (ui::keepLogLinesInSight): the window's least size follows its layout down as well as up.
    if (event->type() == QEvent::LayoutRequest && layout())
        setMinimumSize(layout()->minimumSize().expandedTo(kLeastSize));
    return handled;
}

void ConsoleWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::FontChange)
        updateLeastSize();
}

void ConsoleWindow::applyStoredFrame()
{
    if (App.WndwWidth[2] < kLeastSize.width())
        App.WndwWidth[2] = kLeastSize.width();
    ui::leaveWindowSystemSizing(this);
    // Values a stored preferences file could hold that no window can take.
    const auto bounded
        = [](qint64 value, int low, int high) { return int(std::clamp<qint64>(value, low, high)); };
    setGeometry(bounded(App.WndwPosH[2], -32000, 32000), bounded(App.WndwPosV[2], -32000, 32000),
                bounded(App.WndwWidth[2], kLeastSize.width(), 32000),
                bounded(App.WndwHeight[2], 0, 32000));
    // A frame narrower than the log's DOS columns, given while the console shows: the log's lines
    // would wrap where a console opened now shows them whole.
    if (isVisible())
        ui::showDosColumnsAgain(m_output);
}

void ConsoleWindow::restoreStoredState()
{
    App.ConsoleWndwisOpen = true;
    applyStoredFrame();
    // A console never placed (no position stored) opens beside the main window rather than in
    // the screen's corner, where its title bar would stand above the screen and it would cover
    // the main window's menus; a stored place is kept as far as the screen shows it whole.
    m_placeWhenShown = App.WndwPosH[2] == 0 && App.WndwPosV[2] == 0;
    placeBesideMainWindow();

    App.ShTSize[2] = core::storedTextSize(App.ShTSize[2]);
    m_sizeControl->setSize(App.ShTSize[2]);
    m_output->setFont(ui::dosTextFont(App.ShTSize[2]));
    updateLeastSize();

    m_closeWhenQuits->setChecked(App.CloseConsoleWndw);
    m_toFrontButton->setEnabled(false);
    m_waitWheel->setVisible(true);
    m_opened = true;
    update();
}

void ConsoleWindow::placeBesideMainWindow()
{
    const QWidget *main = nullptr;
    for (const QWidget *top : QApplication::topLevelWidgets()) {
        if (top != this && top->objectName() == QLatin1String("Window2") && top->isVisible())
            main = top;
    }
    ui::placeBeside(this, main, m_placeWhenShown);
}

void ConsoleWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The log widens to its DOS columns as it shows (queued before this): the place beside the
    // main window is taken again at the width the window then has. Opened at a stored place, it
    // keeps it, fitted once more to its screen with the frame the window system has now given
    // it; brought back from minimised, or maximised, it stands as the window system puts it.
    if (m_placeWhenShown || (!event->spontaneous() && !ui::sizedByWindowSystem(this))) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_placeWhenShown || !ui::sizedByWindowSystem(this))
                    placeBesideMainWindow();
                m_placeWhenShown = false;
            },
            Qt::QueuedConnection);
    }
}

void ConsoleWindow::applyTextSize()
{
    m_output->update();
    m_output->setFont(ui::dosTextFont(App.ShTSize[2]));
    m_sizeControl->setSize(App.ShTSize[2]);
    // The window grows with the lines of the log it keeps in sight.
    updateLeastSize();
}

void ConsoleWindow::storeCloseSetting()
{
    App.CloseConsoleWndw = m_closeWhenQuits->isChecked();
}

void ConsoleWindow::checkEmulator()
{
    updateRunningEmulatorState();
    const bool waiting = App.activateVar != 0;
    // With no emulator running there is nothing to bring to the front.
    m_toFrontButton->setEnabled(!waiting && App.DbCurrentlyRunsVar);
    m_quitButton->setEnabled(App.DbCurrentlyRunsVar);
    m_waitWheel->setVisible(waiting);
    // The setting is the preferences' too, which may have changed it since.
    m_closeWhenQuits->setChecked(App.CloseConsoleWndw);
}

void ConsoleWindow::showRun(EmulatorRun *run)
{
    if (run && run == m_run)
        return;
    if (m_run)
        m_run->disconnect(this);
    m_run = run;
    m_shownEnd = 0;
    m_output->clear();
    if (!run)
        return;
    connect(run, &EmulatorRun::outputChanged, this, &ConsoleWindow::refreshSoon);
    connect(run, &EmulatorRun::ended, this, &ConsoleWindow::runEnded);
    // The buttons follow the run from its start, not from the next tick of the check a second
    // later: "End DOSBox" stood grey and the wait wheel turned while the emulator was running.
    connect(run, &EmulatorRun::started, this, &ConsoleWindow::checkEmulator);
    refreshOutput();
    if (run->hasEnded())
        runEnded();
}

void ConsoleWindow::refreshSoon()
{
    // An emulator that prints without end would otherwise have the text redrawn for every piece
    // and keep the window from answering.
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QTimer::singleShot(100, this, &ConsoleWindow::refreshOutput);
}

void ConsoleWindow::refreshOutput()
{
    m_refreshPending = false;
    if (!m_run)
        return;
    const qint64 end = m_run->outputEnd();
    if (end == m_shownEnd)
        return;
    const QString output = m_run->output();
    const qint64 kept = end - output.size();
    QScrollBar *bar = m_output->verticalScrollBar();
    const bool atEnd = bar->value() == bar->maximum();
    // The window shows the last quarter of a megabyte at most: new text goes below what is
    // shown while both fit, else the end is shown anew.
    constexpr qint64 kShown = EmulatorRun::kMaxOutput / 4;
    if (m_shownEnd > 0 && m_shownEnd >= kept && m_shownEnd < end
        && m_output->document()->characterCount() + (end - m_shownEnd) <= kShown) {
        QTextCursor cursor(m_output->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(output.mid(m_shownEnd - kept));
    } else {
        m_output->setPlainText(core::rightWholeCharacters(output, kShown));
    }
    m_shownEnd = end;
    if (atEnd)
        bar->setValue(bar->maximum());
}

void ConsoleWindow::runEnded()
{
    refreshOutput();
    checkEmulator();
    if (m_run && App.CloseConsoleWndw && m_run->endedWell())
        close();
}

void ConsoleWindow::closeEvent(QCloseEvent *event)
{
    App.AddTerminalLayer[1] = false;
    App.ConsoleWndwisOpen = false;
    // Closed maximised, it keeps the frame it comes back to.
    const QRect frame = ui::normalGeometryOf(this);
    if (ui::windowSystemTellsPlaces()) {
        App.WndwPosH[2] = frame.x();
        App.WndwPosV[2] = frame.y();
    }
    ui::storeSize(this, frame.size(), App.WndwWidth[2], App.WndwHeight[2]);
    if (m_run)
        m_run->disconnect(this);
    event->accept();
}

void ConsoleWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_opened && !ui::holdsAStaleSize(this) && !ui::sizedByWindowSystem(this))
        ui::storeSize(this, size(), App.WndwWidth[2], App.WndwHeight[2]);
}

} // namespace emulator
