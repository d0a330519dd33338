#include "ui/UpDownArrows.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionToolButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/AccessibleNames.h"
#include "ui/FrameLines.h"
#include "ui/KeyboardTexts.h"

namespace ui {

namespace {

// An arrow that shows the keyboard's focus as a list or a field of the program does, in a frame
// of the highlight: the style's own mark on so small a button, a tint a shade off its ground,
// could not be told from its idle look.
class Arrow : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QToolButton::paintEvent(event);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        if (!(option.state & QStyle::State_HasFocus)
            || !(option.state & QStyle::State_KeyboardFocusChange))
            return;
        QPainter painter(this);
        fillAround(painter, rect(), rect().adjusted(1, 1, -1, -1),
                   palette().color(QPalette::Active, QPalette::Highlight));
    }
};

QToolButton *arrow(const QString &name, Qt::ArrowType type, QWidget *parent)
{
    auto *button = new Arrow(parent);
    button->setObjectName(name);
    button->setArrowType(type);
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoRaise(true);
    button->setAutoRepeat(true);
    // Two arrows stand in the height of one line, as the arrows of a number box do.
    const int side = button->fontMetrics().height() / 2 + 1;
    button->setIconSize(QSize(side, side / 2 + 1));
    button->setStyleSheet(QStringLiteral("QToolButton { padding: 0px; margin: 0px; }"));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return button;
}
} // namespace

UpDownArrows::UpDownArrows(const QString &name, QWidget *parent)
    : QWidget(parent)
    , m_up(arrow(name + QStringLiteral("Up"), Qt::UpArrow, this))
    , m_down(arrow(name + QStringLiteral("Down"), Qt::DownArrow, this))
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    m_up->setAccessibleName(StepUpText());
    m_down->setAccessibleName(StepDownText());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    connect(m_up, &QToolButton::clicked, this, [this] { step(m_up, 1); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(m_down, -1); });
    m_up->installEventFilter(this);
    m_down->installEventFilter(this);
}

void UpDownArrows::step(QToolButton *arrow, int step)
{
    QPointer<QToolButton> stepping(arrow);
    QObject *changed = valueChangedBy(
        [this, step] {
            if (step > 0)
                emit up();
            else
                emit down();
            emit stepped(step);
        },
        arrow);
    // The arrow with the keyboard is where the reader is: a value changed elsewhere is not
    // spoken there. Each new value becomes its description, with what it already had.
    if (!stepping || !changed || !arrow->hasFocus())
        return;
    const QString value = valueAsRead(changed);
    if (value.isEmpty())
        return;
    const int side = arrow == m_up ? 0 : 1;
    if (!m_describedByValue[side]) {
        m_description[side] = arrow->accessibleDescription();
        m_describedByValue[side] = true;
    }
    const QString &own = m_description[side];
    const QString description
        = own.isEmpty() || own == value ? value : own + QStringLiteral(": ") + value;
    if (arrow->accessibleDescription() != description)
        arrow->setAccessibleDescription(description);
}

bool UpDownArrows::eventFilter(QObject *watched, QEvent *event)
{
    // Once the keyboard leaves it, the value may change by other ways: the arrow is described
    // as before.
    if (event->type() == QEvent::FocusOut && (watched == m_up || watched == m_down)) {
        const int side = watched == m_up ? 0 : 1;
        auto *arrow = static_cast<QToolButton *>(watched);
        if (m_describedByValue[side]) {
            m_describedByValue[side] = false;
            if (arrow->accessibleDescription() != m_description[side])
                arrow->setAccessibleDescription(m_description[side]);
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ui
