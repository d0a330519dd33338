#include "toolbox/ToolboxDocumentWindow.h"

#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "core/App.h"
#include "platform/PathForms.h"
#include "ui/DialogKeys.h"
#include "ui/DosTextFont.h"

namespace toolbox {

ToolboxDocumentWindow::ToolboxDocumentWindow(ToolboxDocument document, const QString &copyFolder,
                                             QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_document(document)
    , m_label(new QLabel(this))
    , m_text(new QPlainTextEdit(this))
{
    setObjectName(documentSource(document).objectName);
    m_label->setObjectName(QStringLiteral("StaticText1"));
    m_text->setObjectName(QStringLiteral("EditField1"));
    m_label->setWordWrap(true);
    QFont small = m_label->font();
    small.setPointSizeF(qMax(6.0, small.pointSizeF() - 1));
    m_label->setFont(small);
    m_text->setReadOnly(true);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setFont(ui::dosTextFont(m_text->font().pointSize()));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 14, 20, 20);
    layout->addWidget(m_label);
    layout->addWidget(m_text, 1);
    ui::closeOnEscape(this);
    setMinimumSize(400, 300);
    setMaximumSize(640, document == ToolboxDocument::SvgaPatchReadme ? 480 : 600);
    // Wide enough for the longest word of a wordy translation of the label.
    resize(520, 320);

    retranslate();
    reload(copyFolder);
}

void ToolboxDocumentWindow::reload(const QString &copyFolder)
{
    m_text->setPlainText(documentText(m_document, copyFolder).text);
}

void ToolboxDocumentWindow::retranslate()
{
    const DocumentSource &source = documentSource(m_document);
    setWindowTitle(source.title());
    m_label->setText(source.label());
}

void ToolboxDocumentWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

ToolboxDocumentWindow *showToolboxDocument(ToolboxDocument document, QWidget *parent)
{
    static QPointer<ToolboxDocumentWindow> windows[3];
    QPointer<ToolboxDocumentWindow> &window = windows[static_cast<int>(document)];
    const QString copy = platform::fullHostPath(App.PathToToolbox[1]);
    if (!window) {
        window = new ToolboxDocumentWindow(document, copy, parent);
        window->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        window->reload(copy);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace toolbox
