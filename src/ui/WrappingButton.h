#pragma once

// A push button whose caption wraps onto more lines when the button is narrower than the text,
// for long captions in narrow columns (a larger font or a longer translation never cuts them).

#include <QPushButton>

class QLabel;

namespace ui {

class WrappingButton : public QPushButton
{
    Q_OBJECT

public:
    explicit WrappingButton(QWidget *parent = nullptr);

    void setCaption(const QString &caption);
    QString caption() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

private:
    QLabel *m_caption;
};

} // namespace ui
