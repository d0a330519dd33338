#include "ui/MirroredSplitter.h"

#include <QChildEvent>
#include <QEvent>
#include <QMouseEvent>

namespace ui {

namespace {

// A handle that stays under the pointer that drags it in a mirrored splitter. Qt reads the
// pointer as the handle's new left edge and mirrors that as if it were the handle's right edge:
// the handle lands its own width left of the pointer. Told of the pointer that much further
// right, it lands under it.
class MirroredHandle : public QSplitterHandle
{
public:
    using QSplitterHandle::QSplitterHandle;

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

private:
    bool mirrored() const { return orientation() == Qt::Horizontal && isRightToLeft(); }
    QMouseEvent shifted(const QMouseEvent *event) const
    {
        const QPointF by(sizeHint().width() + contentsMargins().left(), 0);
        return QMouseEvent(event->type(), event->position() + by, event->scenePosition() + by,
                           event->globalPosition() + by, event->button(), event->buttons(),
                           event->modifiers(), event->pointingDevice());
    }
};

} // namespace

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
