#include "ui/PathField.h"

#include <QEvent>
#include <QLineEdit>

namespace ui {

namespace {

// Back at the end whenever the user leaves the field or code sets a new path into it.
class PathEnd : public QObject
{
public:
    explicit PathEnd(QLineEdit *field)
        : QObject(field)
        , m_field(field)
    {
        field->installEventFilter(this);
        // Code that moves the cursor (a selection, a text set and then its start shown) moves
        // it back.
        connect(field, &QLineEdit::cursorPositionChanged, this, [this] { showEnd(); });
        showEnd();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_field && event->type() == QEvent::FocusOut)
            showEnd();
        return QObject::eventFilter(watched, event);
    }

private:
    void showEnd()
    {
        const int end = int(m_field->text().size());
        if (!m_field->hasFocus() && m_field->cursorPosition() != end)
            m_field->setCursorPosition(end);
    }

    QLineEdit *m_field;
};

} // namespace

void showPathEnd(QLineEdit *field)
{
    new PathEnd(field);
}

} // namespace ui
