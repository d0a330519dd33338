/*
 * Builds a window-modal question or notice from a content record and reports its answer once. Both
 * buttons go through accept() or reject() into done(), where Esc and closing the window arrive
 * too, so that one place turns a result into the 1 or 0 of answered().
 */
#include "ui/SmallMessageSheet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/MeasuredLabel.h"
#include "ui/SheetIcon.h"
#include "ui/WindowFit.h"

namespace ui {

SmallMessageSheet::SmallMessageSheet(const core::SmallSheetContent &content, QWidget *parent)
    : QDialog(parent)
    , m_content(content)
{
    setObjectName(QStringLiteral("SmallMsgWndw"));
    // Its wrapped texts stay whole however small it is made.
    keepTextsWhole(this);
    setWindowModality(Qt::WindowModal);
    setWindowTitle(content.title);

    m_heading = createSheetHeading(this, QStringLiteral("Label1"));
    m_heading->setText(content.heading);
    m_text = new ui::MeasuredLabel(content.text, this);
    m_text->setObjectName(QStringLiteral("Label2"));
    m_text->setWordWrap(true);
    m_confirm = new QPushButton(content.confirmCaption, this);
    m_confirm->setObjectName(QStringLiteral("SmallMsgBtn1"));
    m_confirm->setDefault(true);
    m_cancel = new QPushButton(content.cancelCaption, this);
    m_cancel->setObjectName(QStringLiteral("SmallMsgBtn0"));
    // The button is built and connected even when hidden, and Esc on a one-button sheet still
    // answers 0.
    m_cancel->setVisible(content.showCancel);

    auto *texts = new QVBoxLayout;
    texts->addWidget(m_heading);
    texts->addWidget(m_text);
    texts->addStretch();
    texts->addLayout(sheetButtonRow(m_cancel, m_confirm));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 14, 20, 20);
    layout->setSpacing(12);
    layout->addWidget(createSheetIcon(this, content.sign), 0, Qt::AlignTop);
    layout->addLayout(texts, 1);

    connect(m_confirm, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

SmallMessageSheet *SmallMessageSheet::forToken(const QString &token, QWidget *parent)
{
    const auto content = core::smallSheetFor(token);
    return content ? new SmallMessageSheet(*content, parent) : nullptr;
}

void SmallMessageSheet::done(int result)
{
    // m_pressed is -1 until the first call, so a repeated done() neither changes the answer nor
    // emits it again.
    const bool first = m_pressed < 0;
    if (first)
        m_pressed = result == QDialog::Accepted ? 1 : 0;
    QDialog::done(result);
    // Told after the base has hidden the sheet, so a slot runs with it already gone from the
    // screen.
    if (first)
        Q_EMIT answered(m_pressed);
}

} // namespace ui
