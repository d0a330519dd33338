/*
 * Lets the user pick one of the sizes in core::kTextSizes by slider or by two letters, and keeps
 * the chosen points in m_size. The slider holds a position in that table, not points, so its moves
 * are translated on the way out and setSize() translates back. A letter goes through step(), which
 * updates the slider silently and then emits sizeChosen() itself; a slider move emits it from
 * valueChanged. Either way one choice gives one signal.
 */
#include "ui/TextSizeControl.h"

#include <functional>

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>

#include "core/MorvalinthTexts.h"
#include "core/TextSizes.h"
#include "ui/KeyboardTexts.h"
#include "ui/MeasuredLabel.h"
#include "ui/SliderValue.h"

namespace ui {

namespace {

// A small or a large letter that acts as a button.
class SizeLetterWidget : public QWidget
{
public:
    SizeLetterWidget(int index, std::function<void(int)> onPress, QWidget *parent)
        : QWidget(parent)
        , m_index(index)
        , m_onPress(std::move(onPress))
    {
        setObjectName(QStringLiteral("SizeCanvas%1").arg(index));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TranslucentBackground);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    // The letters grow with the window's font, so that they stay beside the slider as the
    // small and the large end of the text size.
    QSize sizeHint() const override
    {
        // At least 15 px high: a font 12 px high gives 17 by 15 for the small letter and 18 by 15
        // for the large one.
        const int side = qMax(15, fontMetrics().height());
        return {side + (m_index == 0 ? 2 : 3), side};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        QFont font = painter.font();
        // Half the height for the small letter and five sixths for the large, less 2 px, but not
        // under 9 and 14. At height 30 that is 13 and 23; at 15 the sums give 5 and 10, so the
        // minimums hold.
        font.setPixelSize(qMax(m_index == 0 ? 9 : 14, height() * (m_index == 0 ? 3 : 5) / 6 - 2));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::WindowText));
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

QString textSizeAt(int position)
{
    // Checked before the cast, since a negative position would become a huge index.
    if (position < 0 || position >= int(core::kTextSizes.size()))
        return {};
    return TextSizePointsText(core::kTextSizes[std::size_t(position)]);
}

TextSizeControl::TextSizeControl(QWidget *parent)
    : QWidget(parent)
    , m_slider(new QSlider(Qt::Horizontal, this))
    , m_label(new ui::MeasuredLabel(this))
{
    setObjectName(QStringLiteral("TextSizeControl"));
    for (int i = 0; i < 2; ++i) {
        m_letters[std::size_t(i)] = new SizeLetterWidget(
            i, [this](int index) { step(index == 0 ? -1 : 1); }, this);
    }
    m_slider->setObjectName(QStringLiteral("Slider1"));
    m_slider->setRange(0, int(core::kTextSizes.size()) - 1);
    m_slider->setSingleStep(1);
    m_slider->setPageStep(1);
    m_slider->setTickPosition(QSlider::NoTicks);
    m_slider->setMinimumWidth(76);
    // A new size only when the thumb is let go, not at every step of a drag.
    m_slider->setTracking(false);
    // Set before valueChanged is connected, so building the control emits no sizeChosen().
    m_slider->setValue(1);
    readSliderPositionsAs(m_slider, textSizeAt);
    connect(m_slider, &QSlider::valueChanged, this, [this](int position) {
        if (position < 0 || position >= int(core::kTextSizes.size()))
            return;
        m_size = core::kTextSizes[std::size_t(position)];
        emit sizeChosen(m_size);
    });

    m_label->setObjectName(QStringLiteral("SizeLabel"));
    m_label->setAlignment(Qt::AlignCenter);
    // The caption names the slider to a screen reader.
    m_label->setBuddy(m_slider);
    QFont small = m_label->font();
    // Two points under the window's font, but at least 6: 9 becomes 7. A font sized in pixels
    // reports -1 points and so gets 6.
    small.setPointSizeF(qMax(6.0, small.pointSizeF() - 2));
    m_label->setFont(small);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(2);
    layout->setVerticalSpacing(2);
    layout->addWidget(m_letters[0], 0, 0, Qt::AlignVCenter);
    layout->addWidget(m_slider, 0, 1);
    layout->addWidget(m_letters[1], 0, 2, Qt::AlignVCenter);
    layout->addWidget(m_label, 1, 0, 1, 3);
    retranslate();
}

void TextSizeControl::setSize(qint64 points)
{
    // Kept even when the table lacks this size, so size() returns it and the next step starts from
    // it, not from the slider's position.
    m_size = points;
    const int position = core::textSizePosition(points);
    if (position >= 0) {
        // Without the blocker, valueChanged would emit sizeChosen() for a size set by the program,
        // and step() would announce each choice twice.
        const QSignalBlocker quiet(m_slider);
        m_slider->setValue(position);
    }
}

void TextSizeControl::step(int direction)
{
    if (!isEnabled())
        return;
    setSize(core::steppedTextSize(m_size, direction));
    emit sizeChosen(m_size);
}

void TextSizeControl::retranslate()
{
    m_label->setText(core::MnWndwFontSizeText());
}

void TextSizeControl::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace ui
