#include "ui/PathField.h"

#include <QEvent>
#include <QLineEdit>

namespace ui {

namespace {

// Back at the start whenever the user leaves the field or code sets a new path into it.
class PathStart : public QObject
{
public:
    explicit PathStart(QLineEdit *field)
        : QObject(field)
        , m_field(field)
    {
        field->installEventFilter(this);
        // Setting a text moves the cursor to its end, also where the text stays the same and
        // no change of the text is announced.
        connect(field, &QLineEdit::cursorPositionChanged, this, [this] {
            if (!m_field->hasFocus() && m_field->cursorPosition() != 0)
                m_field->setCursorPosition(0);
        });
        field->setCursorPosition(0);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_field && event->type() == QEvent::FocusOut)
            m_field->setCursorPosition(0);
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit *m_field;
};

} // namespace

void showPathStart(QLineEdit *field)
{
    new PathStart(field);
}

} // namespace ui
