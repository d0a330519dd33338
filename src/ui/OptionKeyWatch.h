#pragma once

// A page that shows other controls while the option key (Alt) is held gets no key event for it
// while another window has the focus; it looks every second instead, but only while it is shown.

#include <functional>

#include <QObject>

class QTimer;
class QWidget;

namespace ui {

class OptionKeyWatch : public QObject
{
public:
    // Runs `look` every second while `page` is shown, and at once as it shows where
    // `lookAtShow`. The watch belongs to `page`.
    OptionKeyWatch(QWidget *page, std::function<void()> look, bool lookAtShow);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTimer *m_timer;
    std::function<void()> m_look;
    bool m_lookAtShow;
};

} // namespace ui
