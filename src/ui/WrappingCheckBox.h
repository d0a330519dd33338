#pragma once

// A check box whose caption wraps onto more lines when the box is narrower than the text, for long
// captions that would otherwise hold their window as wide as the whole sentence. The caption is
// part of the box: a click on it toggles the box, as Space does, and a screen reader reads the box
// by it.

#include <QCheckBox>

class QLabel;

namespace ui {

class WrappingCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit WrappingCheckBox(QWidget *parent = nullptr);

    void setCaption(const QString &caption);
    QString caption() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    bool hitButton(const QPoint &pos) const override;
    void changeEvent(QEvent *event) override;

private:
    void placeCaption();

    QLabel *m_caption;
};

} // namespace ui
