#pragma once

// The eject button of a drive row: a flat button with the eject symbol that lights up under the
// pointer. Its hover state is its own; it stores nothing itself, the page acts on clicked().

#include <QToolButton>

namespace ui {

class EjectButton : public QToolButton
{
    Q_OBJECT

public:
    explicit EjectButton(QWidget *parent = nullptr);
    bool isHovered() const { return m_hovered; }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool m_hovered = false;
};

} // namespace ui
