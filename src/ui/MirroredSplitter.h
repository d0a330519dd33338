#pragma once

// A splitter whose widgets stand in a mirrored window exactly where the left-to-right one puts
// them, mirrored: Qt 6.4 places each widget of a mirrored horizontal splitter one pixel towards
// the right, so that the first runs one pixel past the splitter's right edge and each after it
// covers a pixel of the handle at its right, and leaves a pixel at the left edge bare. Its
// handles it places right, but a handle dragged in a mirrored splitter lands its own width away
// from the pointer. Its handles take the keys, and a reader moves them by their value.

#include <QSplitter>

class QAccessibleInterface;

namespace ui {

// The accessible interface of `object` when it is a handle of a MirroredSplitter: a separator
// whose value is the size of the part before it, set to move it. Nullptr for any other object.
// For the program's accessibility factory.
QAccessibleInterface *handleMovedByItsValue(QObject *object);

class MirroredSplitter : public QSplitter
{
    Q_OBJECT

public:
    explicit MirroredSplitter(Qt::Orientation orientation, QWidget *parent = nullptr);

protected:
    QSplitterHandle *createHandle() override;
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void childEvent(QChildEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Puts each widget at the mirror image of the place the splitter gave it, as its handles
    // stand. A left-to-right or vertical splitter it leaves as Qt lays it out.
    void placeWidgetsMirrored();

    bool m_placing = false;
};

} // namespace ui
