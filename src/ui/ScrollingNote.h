#pragma once

// A note of plain text that can grow long (the tracks of several cue sheets): as tall as its
// text up to a number of lines, and scrolling beyond them, so that the page it stands on keeps
// to its screen at any text size. The text stays selectable and is read whole by a screen reader.

#include <QScrollArea>

class QLabel;

namespace ui {

class ScrollingNote : public QScrollArea
{
    Q_OBJECT

public:
    // `lines` lines of the note's font show before it scrolls.
    explicit ScrollingNote(int lines, QWidget *parent = nullptr);

    // The label that holds the text.
    QLabel *label() const { return m_label; }
    void setText(const QString &text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    int tallest() const;
    int edges() const; // the frame and the margin around the text, across or down

    QLabel *m_label;
    int m_lines;
};

} // namespace ui
