#include "ui/MirroredSplitter.h"

#include <QAccessibleWidget>
#include <QChildEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

namespace {

// A handle that stays under the pointer that drags it in a mirrored splitter. Qt reads the
// pointer as the handle's new left edge and mirrors that as if it were the handle's right edge:
// the handle lands its own width left of the pointer. Told of the pointer that much further
// right, it lands under it.
// Qt's handle takes no keys, so without a mouse the split could not be moved at all: this one is
// a stop of Tab, shown in the highlight while it has the focus, and the arrow keys move it a
// line's height the way they point, Home and End as far as the parts let it go, as a drag does.
class MirroredHandle : public QSplitterHandle
{
public:
    MirroredHandle(Qt::Orientation orientation, QSplitter *parent)
        : QSplitterHandle(orientation, parent)
    {
        setFocusPolicy(Qt::TabFocus);
    }

    // The size of the part before the handle (the first part, whichever side it stands on), and
    // the least and most it can be given.
    int partBefore() const
    {
        const QList<int> sizes = splitter()->sizes();
        const int index = splitter()->indexOf(const_cast<MirroredHandle *>(this));
        return index > 0 ? sizes.value(index - 1) : 0;
    }
    int leastPartBefore() const { return partBefore() + grownBy(towardsStart()); }
    int mostPartBefore() const { return partBefore() + grownBy(towardsEnd()); }

    // Moves the handle so that the part before it is `size`, as near as the parts let it.
    void givePartBefore(int size) { moveTo(positionFor(size - partBefore())); }

protected:
    void mouseMoveEvent(QMouseEvent *event) override
    {
        // Without an opaque resize a move only shows where the handle is to go, which Qt shows
        // under the pointer; the release then moves it.
        if (mirrored() && opaqueResize()) {
            QMouseEvent moved = shifted(event);
            QSplitterHandle::mouseMoveEvent(&moved);
        } else {
            QSplitterHandle::mouseMoveEvent(event);
        }
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (mirrored()) {
            QMouseEvent released = shifted(event);
            QSplitterHandle::mouseReleaseEvent(&released);
        } else {
            QSplitterHandle::mouseReleaseEvent(event);
        }
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            QSplitterHandle::keyPressEvent(event);
            return;
        }
        const bool horizontal = orientation() == Qt::Horizontal;
        const int step = fontMetrics().height();
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            if ((event->key() == Qt::Key_Left) != horizontal)
                break;
            moveTo(position() - step);
            return;
        case Qt::Key_Right:
        case Qt::Key_Down:
            if ((event->key() == Qt::Key_Right) != horizontal)
                break;
            moveTo(position() + step);
            return;
        case Qt::Key_Home:
            givePartBefore(leastPartBefore());
            return;
        case Qt::Key_End:
            givePartBefore(mostPartBefore());
            return;
        default:
            break;
        }
        QSplitterHandle::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent *event) override
    {
        QSplitterHandle::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Active, QPalette::Highlight));
    }
    void focusInEvent(QFocusEvent *event) override
    {
        QSplitterHandle::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        QSplitterHandle::focusOutEvent(event);
        update();
    }

private:
    bool mirrored() const { return orientation() == Qt::Horizontal && isRightToLeft(); }
    QMouseEvent shifted(const QMouseEvent *event) const
    {
        const QPointF by(sizeHint().width() + contentsMargins().left(), 0);
        return QMouseEvent(event->type(), event->position() + by, event->scenePosition() + by,
                           event->globalPosition() + by, event->button(), event->buttons(),
                           event->modifiers(), event->pointingDevice());
    }

    // Where the handle stands as Qt's moveSplitter() takes it, from the splitter's left (or
    // top) edge: its left edge, which in a mirrored splitter Qt reads as its right edge.
    int position() const
    {
        if (orientation() == Qt::Vertical)
            return y();
        return mirrored() ? x() + width() : x();
    }
    void moveTo(int at)
    {
        const int legal = closestLegalPosition(at);
        if (legal != position())
            moveSplitter(legal);
    }
    // How much the part before the handle grows (or shrinks, below 0) with the handle moved
    // from where it stands to the legal place nearest `at`.
    int grownBy(int at) const
    {
        const int moved = const_cast<MirroredHandle *>(this)->closestLegalPosition(at) - position();
        return mirrored() ? -moved : moved;
    }
    // Positions past either end of the splitter, towards the part before and the part after.
    int towardsStart() const { return mirrored() ? 1 << 24 : -(1 << 24); }
    int towardsEnd() const { return -towardsStart(); }
    int positionFor(int growth) const { return position() + (mirrored() ? -growth : growth); }
};

// The handle as a reader finds it: a separator between the parts, named where the splitter is
// made, whose value is the size of the part before it; a reader sets it to move the handle.
class HandleWithValue : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit HandleWithValue(MirroredHandle *handle)
        : QAccessibleWidget(handle, QAccessible::Separator)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return handle()->partBefore(); }
    void setCurrentValue(const QVariant &value) override
    {
        handle()->givePartBefore(value.toInt());
    }
    QVariant maximumValue() const override { return handle()->mostPartBefore(); }
    QVariant minimumValue() const override { return handle()->leastPartBefore(); }
    QVariant minimumStepSize() const override { return handle()->fontMetrics().height(); }

private:
    MirroredHandle *handle() const { return static_cast<MirroredHandle *>(widget()); }
};

} // namespace

QAccessibleInterface *handleMovedByItsValue(QObject *object)
{
    auto *handle = dynamic_cast<MirroredHandle *>(object);
    return handle ? new HandleWithValue(handle) : nullptr;
}

MirroredSplitter::MirroredSplitter(Qt::Orientation orientation, QWidget *parent)
    : QSplitter(orientation, parent)
{
}

QSplitterHandle *MirroredSplitter::createHandle()
{
    return new MirroredHandle(orientation(), this);
}

bool MirroredSplitter::event(QEvent *event)
{
    const bool handled = QSplitter::event(event);
    switch (event->type()) {
    // The events on which the splitter lays its widgets out again.
    case QEvent::Show:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::LayoutRequest:
    case QEvent::StyleChange:
        placeWidgetsMirrored();
        break;
    // A new direction the splitter leaves to its next layout, its handles where they stood: it
    // lays itself out in it now, and its widgets are placed with that.
    case QEvent::LayoutDirectionChange:
        refresh();
        break;
    default:
        break;
    }
    return handled;
}

void MirroredSplitter::resizeEvent(QResizeEvent *event)
{
    QSplitter::resizeEvent(event);
    placeWidgetsMirrored();
}

void MirroredSplitter::childEvent(QChildEvent *event)
{
    QSplitter::childEvent(event);
    // The splitter places its widgets and handles from many calls that are not virtual
    // (setSizes, a dragged handle, a widget shown or hidden): each such placing moves or
    // resizes a widget or a handle, and that is where the widgets are put right.
    if (event->added() && event->child()->isWidgetType())
        event->child()->installEventFilter(this);
    else if (event->removed())
        event->child()->removeEventFilter(this);
}

bool MirroredSplitter::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize)
        && watched->parent() == this)
        placeWidgetsMirrored();
    return QSplitter::eventFilter(watched, event);
}

void MirroredSplitter::placeWidgetsMirrored()
{
    if (m_placing || orientation() != Qt::Horizontal || !isRightToLeft())
        return;
    m_placing = true;
    // The splitter's own left-to-right places: each handle, then its widget, one after the
    // other from the left of the contents, a hidden handle taking no room. A widget it is
    // placing now already has its new width in sizes(); the ones after it are placed again
    // when their turn comes.
    const QRect contents = contentsRect();
    const QList<int> widths = sizes();
    int start = contents.x();
    for (int index = 0; index < count(); ++index) {
        if (!handle(index)->isHidden())
            start += handle(index)->sizeHint().width();
        QWidget *part = widget(index);
        const int width = widths.value(index);
        // A collapsed widget stays where the splitter hides it.
        if (!part->isHidden() && width > 0) {
            const QRect mirrored(2 * contents.x() + contents.width() - start - width, contents.y(),
                                 width, contents.height());
            if (part->geometry() != mirrored)
                part->setGeometry(mirrored);
        }
        start += width;
    }
    m_placing = false;
}

} // namespace ui
