#pragma once

// A tile of a row of choices drawn as a push button: its picture above its caption, so that a row
// of tiles takes no more width than its captions do. It is checkable like the buttons it stands
// for, and a caption it has no room for is cut, with the whole caption as its tooltip.

#include <QPushButton>

namespace ui {

class TileButton : public QPushButton
{
    Q_OBJECT

public:
    explicit TileButton(const QString &text = {}, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ui
