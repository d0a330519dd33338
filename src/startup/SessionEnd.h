#pragma once

// The session manager's end of the session: once it has asked the program to save, the session
// may end, and its "die" reaches the program as the application's quit event. This filter,
// installed on the application, runs `ends` then, before the windows are closed for it, where a
// question would wait for nobody.

#include <functional>

#include <QObject>

namespace startup {

class SessionEnd : public QObject
{
public:
    SessionEnd(QObject *parent, std::function<void()> ends);

    void sessionAskedToSave() { m_asked = true; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_ends;
    bool m_asked = false;
};

} // namespace startup
