#include "toolbox/ToolboxDocumentWindow.h"

#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/App.h"
#include "core/MorvalinthTexts.h"
#include "platform/PathForms.h"
#include "ui/ControlFit.h"
#include "ui/DialogKeys.h"
#include "ui/DosTextFont.h"
#include "ui/WindowFit.h"
#include "ui/WindowPlacement.h"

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
    // A DOS text keeps its own line breaks: shown as written, 80 columns wide as far as the
    // screen allows, as the program's other viewers show such files.
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(ui::dosTextFont(m_text->font().pointSize()));
    m_text->setTabChangesFocus(true);
    ui::showDosColumns(m_text);
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("PushButton1"));
    m_close->setDefault(true);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 14, 20, 20);
    layout->addWidget(m_label);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_close, 0, Qt::AlignRight);
    ui::closeOnEscape(this);
    // A smaller resolution or a monitor unplugged under it brings it back whole onto a screen.
    ui::keepWithinScreenRoom(this);
    setMinimumSize(400, 300);
    resize(520, 360);

    retranslate();
    reload(copyFolder);
}

void ToolboxDocumentWindow::reload(const QString &copyFolder)
{
    const DocumentText document = documentText(m_document, copyFolder);
    // The document keeps its lines as written; the program's own note where it is missing is a
    // sentence, which wraps.
    m_text->setLineWrapMode(document.found ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    m_text->setPlainText(document.text);
}

void ToolboxDocumentWindow::retranslate()
{
    const DocumentSource &source = documentSource(m_document);
    setWindowTitle(source.title());
    // A viewer is read by what it shows, as its window is titled.
    m_text->setAccessibleName(source.title());
    m_label->setText(source.label());
    m_close->setText(core::FileCloseText());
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
        // Beside the main window, as the program's other windows of their own open: told no
        // place, a window manager puts it in the desktop's corner, or on another monitor than
        // the main window's.
        if (parent)
            ui::placeBesideAsItShows(window, parent->window());
    } else {
        window->reload(copy);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace toolbox
