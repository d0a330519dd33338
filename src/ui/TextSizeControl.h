#pragma once

// The text-size control of the windows with lists: a small letter (one step smaller), a slider of
// the six sizes, a large letter (one step larger) and the caption under them.

#include <array>

#include <QWidget>

class QLabel;
class QSlider;

namespace ui {

// The size a text-size slider sets at `position` ("12 pt"), what a screen reader reads as its
// value; empty past its ends.
QString textSizeAt(int position);

class TextSizeControl : public QWidget
{
    Q_OBJECT

public:
    explicit TextSizeControl(QWidget *parent = nullptr);

    // Shows `points`; a size that is none of the six leaves the slider where it is. Emits nothing.
    void setSize(qint64 points);
    qint64 size() const { return m_size; }

    QSlider *slider() const { return m_slider; }

    void retranslate();

Q_SIGNALS:
    // The user chose a size: a click on a letter (also at the end of the scale, where the size
    // stays) or the slider let go at a new position.
    void sizeChosen(qint64 points);

protected:
    void changeEvent(QEvent *event) override;

private:
    void step(int direction);

    std::array<QWidget *, 2> m_letters {};
    QSlider *m_slider;
    QLabel *m_label;
    qint64 m_size = 16;
};

} // namespace ui
