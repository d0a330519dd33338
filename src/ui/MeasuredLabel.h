#pragma once

#include <array>

#include <QLabel>
#include <QMargins>

#include "ui/TextWidths.h"

namespace ui {

// A label that keeps the heights its text takes at the last widths it was asked for. While a
// window is laid out, each layout around a wrapped label asks for its height at a width twice
// (for the least height and for the one it wants), every layout around that one asks again, and
// a stack asks for each of its pages; a QLabel lays its whole text out for every answer. What
// the height follows from is compared at each question: a label whose text, font, wrapping or
// margins changed is measured afresh.
//
// It shows its text as written: the program writes no markup, and a name of the user's in a text
// ("<b>Games</b>", "A<br>B", "&lt;") is no markup either, which Qt would read as such.
class MeasuredLabel : public QLabel
{
public:
    explicit MeasuredLabel(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    explicit MeasuredLabel(const QString &text, QWidget *parent = nullptr,
                           Qt::WindowFlags flags = {});

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

    // A wrapping label asks for the width that holds its text on one line: a caption beside its
    // field stands whole where the row has the room, and wraps only where it has not.
    void askForOneLine();

protected:
    void changeEvent(QEvent *event) override;

private:
    // What a label's height at a width follows from.
    struct Shape
    {
        QString text;
        QFont font;
        FontMeasures measures {};
        bool wraps = false;
        Qt::TextFormat format = Qt::AutoText;
        Qt::Alignment alignment;
        int margin = 0;
        int indent = 0;
        int frame = 0;
        int leastWidth = 0;
        QMargins contents;

        bool operator==(const Shape &other) const = default;
    };
    struct Height
    {
        int width = -1;
        int height = -1;
    };
    static constexpr std::size_t kHeightsKept = 4;

    Shape shapeNow() const;
    void forgetHeights() const;

    bool m_oneLine = false;
    mutable Shape m_shape;
    mutable std::array<Height, kHeightsKept> m_heights {};
    mutable std::size_t m_nextKept = 0;
};

} // namespace ui
