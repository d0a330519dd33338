#pragma once

// A tile of a row of choices drawn as a checkable push button: its picture above its caption, the
// caption on up to two lines, so that a row of tiles takes no more width than its longest words.
// The chosen tile is drawn in the highlight colour.

#include <QPushButton>

namespace ui {

class TileButton : public QPushButton
{
    Q_OBJECT

public:
    explicit TileButton(const QString &text = {}, QWidget *parent = nullptr);

    // A strip that scrolls keeps each caption on one line, so that it shows no fewer tiles than
    // it has room for.
    void setSingleLineCaption(bool single);
    bool singleLineCaptionForTesting() const { return m_singleLine; }
    // The font the caption is drawn in: a one-line caption of a tile narrower than it asks for
    // is drawn a little smaller, so that a strip short of room shows every tile.
    QFont captionFont() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int captionLines() const { return m_singleLine ? 1 : 2; }

    bool m_singleLine = false;
};

} // namespace ui
