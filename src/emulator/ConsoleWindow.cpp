#include "emulator/ConsoleWindow.h"

#include <algorithm>
#include <functional>

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/MorvalinthTexts.h"
#include "emulator/EmulatorCheckTexts.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"

namespace {

constexpr int kDesignWidth = 560;
constexpr int kDesignHeight = 300;

QPointer<ConsoleWndw> &theWindow()
{
    static QPointer<ConsoleWndw> window;
    return window;
}

// One of the two text-size pictures: a small or a large letter, which act as buttons.
class SizeCanvasWidget : public QWidget
{
public:
    SizeCanvasWidget(int index, std::function<void(int)> onPress, QWidget *parent)
        : QWidget(parent)
        , m_index(index)
        , m_onPress(std::move(onPress))
    {
        setObjectName(QStringLiteral("SizeCanvas%1").arg(index));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        QFont font = painter.font();
        font.setPixelSize(m_index == 0 ? 9 : 14);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("A"));
    }
    void mousePressEvent(QMouseEvent *) override
    {
        if (m_onPress)
            m_onPress(m_index);
    }

private:
    int m_index;
    std::function<void(int)> m_onPress;
};

} // namespace

// ---------------------------------------------------------------------------------------------

ProgressWheelWidget::ProgressWheelWidget(QWidget *parent)
    : QWidget(parent)
    , m_turn(new QTimer(this))
{
    m_turn->setInterval(100);
    connect(m_turn, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % 12;
        update();
    });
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

ConsoleWndw *ConsoleWndw::instance()
{
    if (!theWindow()) {
        auto *window = new ConsoleWndw;
        theWindow() = window;
        window->show();
    }
    return theWindow();
}

ConsoleWndw *ConsoleWndw::openWindow()
{
    return theWindow();
}

void ConsoleWndw::CloseConsoleWndwMethod()
{
    if (App.ConsoleWndwisOpen && theWindow())
        theWindow()->close();
}

void ConsoleWndw::followRuns()
{
    static bool following = false;
    if (following)
        return;
    following = true;
    QObject::connect(&AppEvents::instance(), &AppEvents::consoleCloseRequested,
                     &ConsoleWndw::CloseConsoleWndwMethod);
    QObject::connect(&emulator::Runs::instance(), &emulator::Runs::runStarted,
                     &emulator::Runs::instance(), [](emulator::EmulatorRun *run) {
                         if (App.AddTerminalLayer[1])
                             instance()->showRun(run);
                     });
}

ConsoleWndw::ConsoleWndw(QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint)
{
    setObjectName(QStringLiteral("ConsoleWndw"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(kDesignWidth, kDesignHeight);
    setMaximumSize(32000, 32000);
    buildControls();
    Event_Open();
}

void ConsoleWndw::buildControls()
{
    EditField1 = new QPlainTextEdit(this);
    EditField1->setObjectName(QStringLiteral("EditField1"));
    EditField1->setReadOnly(true);
    EditField1->setLineWrapMode(QPlainTextEdit::NoWrap);
    EditField1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EditField1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EditField1->setFrameShape(QFrame::StyledPanel);

    DbToFrontBtn = new QPushButton(emulator::BringDbToFrontText(), this);
    DbToFrontBtn->setObjectName(QStringLiteral("DbToFrontBtn"));
    connect(DbToFrontBtn, &QPushButton::clicked, this, &ConsoleWndw::DbToFrontBtn_Action);

    for (int i = 0; i < 2; ++i) {
        SizeCanvas[std::size_t(i)] = new SizeCanvasWidget(
            i, [this](int index) { SizeCanvas_MouseDown(index); }, this);
    }

    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setRange(0, 5);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(1);
    Slider1->setTickPosition(QSlider::NoTicks);
    // A new size only when the thumb is let go, not at every step of a drag.
    Slider1->setTracking(false);
    Slider1->setValue(1);
    connect(Slider1, &QSlider::valueChanged, this, &ConsoleWndw::Slider1_ValueChanged);

    SizeLabel = new QLabel(MorvalinthTexts::MnWndwFontSizeText(), this);
    SizeLabel->setObjectName(QStringLiteral("SizeLabel"));
    SizeLabel->setAlignment(Qt::AlignCenter);
    QFont small = SizeLabel->font();
    small.setPointSizeF(qMax(6.0, small.pointSizeF() - 2));
    SizeLabel->setFont(small);

    CheckBox1 = new QCheckBox(emulator::PrefsCloseConsoleWndwText(), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    connect(CheckBox1, &QCheckBox::clicked, this, &ConsoleWndw::CheckBox1_Action);

    ProgressWheel1 = new ProgressWheelWidget(this);
    ProgressWheel1->setObjectName(QStringLiteral("ProgressWheel1"));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &ConsoleWndw::Timer1_Action);
    Timer1->start();

    setTabOrder(EditField1, CheckBox1);
    setTabOrder(CheckBox1, Slider1);
    setTabOrder(Slider1, DbToFrontBtn);
}

void ConsoleWndw::Event_Open()
{
    setWindowTitle(emulator::ConsoleTitle() + QStringLiteral(" (Morvalinth)"));
    App.ConsoleWndwisOpen = true;
    if (App.WndwWidth[2] < kDesignWidth)
        App.WndwWidth[2] = kDesignWidth;
    // Values a stored preferences file could hold that no window can take.
    const auto bounded
        = [](qint64 value, int low, int high) { return int(std::clamp<qint64>(value, low, high)); };
    setGeometry(bounded(App.WndwPosH[2], -32000, 32000), bounded(App.WndwPosV[2], -32000, 32000),
                bounded(App.WndwWidth[2], kDesignWidth, 32000),
                bounded(App.WndwHeight[2], 0, 32000));

    const int position = positionOfSize(App.ShTSize[2]);
    if (position >= 0) {
        Slider1->setValue(position);
    } else {
        App.ShTSize[2] = kTextSizes[0];
        Slider1->setValue(0);
    }
    QFont font = EditField1->font();
    font.setPointSize(int(App.ShTSize[2]));
    EditField1->setFont(font);

    CheckBox1->setChecked(App.CloseConsoleWndw);
    DbToFrontBtn->setEnabled(false);
    ProgressWheel1->setVisible(true);
    m_opened = true;
    update();
}

int ConsoleWndw::positionOfSize(qint64 points)
{
    for (std::size_t i = 0; i < kTextSizes.size(); ++i) {
        if (kTextSizes[i] == points)
            return int(i);
    }
    return -1;
}

void ConsoleWndw::SetLbFontSizeMethod()
{
    EditField1->update();
    QFont font = EditField1->font();
    if (App.ShTSize[2] > 0 && App.ShTSize[2] <= 400)
        font.setPointSize(int(App.ShTSize[2]));
    EditField1->setFont(font);
    const int position = positionOfSize(App.ShTSize[2]);
    if (position >= 0)
        Slider1->setValue(position);
}

void ConsoleWndw::Slider1_ValueChanged(int position)
{
    if (position < 0 || position >= int(kTextSizes.size()))
        return;
    App.ShTSize[2] = kTextSizes[std::size_t(position)];
    SetLbFontSizeMethod();
}

void ConsoleWndw::SizeCanvas_MouseDown(int index)
{
    const int position = positionOfSize(App.ShTSize[2]);
    if (position >= 0) {
        if (index == 0 && position > 0)
            App.ShTSize[2] = kTextSizes[std::size_t(position - 1)];
        else if (index == 1 && position + 1 < int(kTextSizes.size()))
            App.ShTSize[2] = kTextSizes[std::size_t(position + 1)];
    }
    SetLbFontSizeMethod();
}

void ConsoleWndw::CheckBox1_Action()
{
    App.CloseConsoleWndw = CheckBox1->isChecked();
}

void ConsoleWndw::Timer1_Action()
{
    emulator::CheckWhDbisRunningMethod();
    const bool waiting = App.activateVar != 0;
    DbToFrontBtn->setEnabled(!waiting);
    ProgressWheel1->setVisible(waiting);
}

void ConsoleWndw::DbToFrontBtn_Action()
{
    emulator::ActivateDOSBox();
}

void ConsoleWndw::showRun(emulator::EmulatorRun *run)
{
    if (m_run)
        m_run->disconnect(this);
    m_run = run;
    m_shownLength = 0;
    EditField1->clear();
    if (!run)
        return;
    connect(run, &emulator::EmulatorRun::outputChanged, this, &ConsoleWndw::refreshOutput);
    connect(run, &emulator::EmulatorRun::ended, this, &ConsoleWndw::runEnded);
    refreshOutput();
    if (run->hasEnded())
        runEnded();
}

void ConsoleWndw::refreshOutput()
{
    if (!m_run)
        return;
    const QString output = m_run->output();
    if (output.size() == m_shownLength)
        return;
    QScrollBar *bar = EditField1->verticalScrollBar();
    const bool atEnd = bar->value() == bar->maximum();
    if (output.size() > m_shownLength && m_shownLength > 0
        && output.size() < emulator::EmulatorRun::kMaxOutput) {
        QTextCursor cursor(EditField1->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(output.mid(m_shownLength));
    } else {
        EditField1->setPlainText(output);
    }
    m_shownLength = output.size();
    if (atEnd)
        bar->setValue(bar->maximum());
}

void ConsoleWndw::runEnded()
{
    refreshOutput();
    if (m_run && App.CloseConsoleWndw && m_run->endedWell())
        close();
}

void ConsoleWndw::closeEvent(QCloseEvent *event)
{
    App.AddTerminalLayer[1] = false;
    App.ConsoleWndwisOpen = false;
    App.WndwPosH[2] = geometry().x();
    App.WndwPosV[2] = geometry().y();
    App.WndwWidth[2] = geometry().width();
    App.WndwHeight[2] = geometry().height();
    if (m_run)
        m_run->disconnect(this);
    event->accept();
}

void ConsoleWndw::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    EditField1->setGeometry(20, 14, w - 40, h - 98);
    DbToFrontBtn->setGeometry(20, h - 72, w - 40, 22);
    SizeCanvas[0]->setGeometry(20, h - 38, 17, 15);
    Slider1->setGeometry(40, h - 38, 76, 15);
    SizeCanvas[1]->setGeometry(118, h - 38, 18, 15);
    SizeLabel->setGeometry(20, h - 18, 112, 13);
    CheckBox1->setGeometry(148, h - 38, w - 168, 20);
    ProgressWheel1->setGeometry(w - 36, h - 16, 16, 16);
    if (m_opened) {
        App.WndwWidth[2] = w;
        App.WndwHeight[2] = h;
    }
}
