#pragma once

// The eject button of a drive row: a flat button with the eject symbol that lights up under the
// pointer (the raised look of an auto-raise button). It stores nothing itself, the page acts on
// clicked().

#include <QToolButton>

namespace ui {

class EjectButton : public QToolButton
{
    Q_OBJECT

public:
    explicit EjectButton(QWidget *parent = nullptr);
};

} // namespace ui
