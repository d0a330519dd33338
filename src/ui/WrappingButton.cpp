/*
 * Lays a word-wrapping label over a push button that gets no text of its own here, and takes the
 * button's size from the layout holding that label. setCaption changes the label and calls
 * updateGeometry so that the parent layout measures the button again.
 */
#include "ui/WrappingButton.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ui {

WrappingButton::WrappingButton(QWidget *parent)
    : QPushButton(parent)
    , m_caption(new QLabel(this))
{
    m_caption->setObjectName(QStringLiteral("WrappingButtonCaption"));
    m_caption->setWordWrap(true);
    m_caption->setAlignment(Qt::AlignCenter);
    // Clicks go to the button under it.
    m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 5, 10, 5);
    layout->addWidget(m_caption);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void WrappingButton::setCaption(const QString &caption)
{
    m_caption->setText(caption);
    // The text stands in the child label, so the button itself needs this name for a screen
    // reader.
    setAccessibleName(caption);
    updateGeometry();
}

QString WrappingButton::caption() const
{
    return m_caption->text();
}

QSize WrappingButton::sizeHint() const
{
    return layout()->sizeHint();
}

QSize WrappingButton::minimumSizeHint() const
{
    return layout()->minimumSize();
}

int WrappingButton::heightForWidth(int width) const
{
    return layout()->hasHeightForWidth() ? layout()->heightForWidth(width) : sizeHint().height();
}

} // namespace ui
