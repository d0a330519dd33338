#pragma once

#include <array>
#include <memory>
#include <vector>

#include <QLabel>
#include <QMargins>
#include <QTextLayout>

#include "ui/TextWidths.h"

namespace ui {

// A label that keeps the heights its text takes at the last widths it was asked for. While a
// window is laid out, each layout around a wrapped label asks for its height at a width twice
// (for the least height and for the one it wants), every layout around that one asks again, and
// a stack asks for each of its pages; a QLabel lays its whole text out for every answer, and
// shapes its glyphs afresh each time. This one shapes its text once and lays the lines out again
// from those glyphs at each new width, with QLabel's own sums: its heights are a QLabel's to the
// pixel. What the height follows from is compared at each question: a label whose text, font,
// wrapping or margins changed is measured afresh. Its hints are QLabel's, which keeps them
// through changes of the label's limits until it lays its text out anew.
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
        QSize least;
        int mostWidth = 0;
        QMargins contents;
        bool laidOutHere = false;

        bool operator==(const Shape &other) const = default;
    };
    struct Height
    {
        int width = -1;
        int height = -1;
    };
    // What the lines of the text take at one width of a line.
    struct Lines
    {
        qreal lineWidth = 0;
        bool expandTabs = false;
        qreal width = 0;
        qreal height = 0;
    };
    static constexpr std::size_t kHeightsKept = 4;
    static constexpr std::size_t kLinesKept = 12;
    static constexpr int kLayoutsOfOneShaping = 1000;

    Shape shapeNow() const;
    // Brings what is kept in line with what the sizes follow from now.
    void followShape() const;
    void forgetHeights() const;
    // Whether this label lays its text out itself: plain text, no picture, no text to select or
    // focus and no shortcut of a buddy in it. Any other label is measured by QLabel.
    bool laysOutItself() const;
    // QLabel's size of the label at `width`.
    QSize sizeForWidth(int width) const;
    // The rectangle the text takes in a box `width` wide, as QFontMetrics::boundingRect gives it
    // for the label's flags.
    QRect textRect(int width, int flags) const;
    // What the lines take at `lineWidth`, laid out from the glyphs the label shaped once.
    Lines linesAt(qreal lineWidth, bool expandTabs) const;

    bool m_oneLine = false;
    mutable Shape m_shape;
    mutable std::array<Height, kHeightsKept> m_heights {};
    mutable std::size_t m_nextKept = 0;
    mutable std::vector<Lines> m_lines;
    mutable std::unique_ptr<QTextLayout> m_layout;
    mutable bool m_layoutExpandsTabs = false;
    mutable int m_layoutsOfOneShaping = 0;
};

} // namespace ui
