#pragma once

// The preferences have no unsaved mark: many windows keep a text size, a frame or a choice in
// them. After whatever the user does with the program, the save compares their files' bytes and
// writes only what differs. This filter, installed on the application, tells each such action:
// a click or key let go, a turn of the wheel, a window closed or resized.

#include <functional>

#include <QObject>

namespace ui {

class UserActionWatch : public QObject
{
public:
    UserActionWatch(QObject *parent, std::function<void()> noted);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_noted;
};

} // namespace ui
