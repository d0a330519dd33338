#include "windows/TextFileWindow.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/App.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/TextSizes.h"
#include "ui/ControlFit.h"
#include "ui/DialogKeys.h"
#include "ui/DosTextFont.h"
#include "ui/TextSizeControl.h"
#include "ui/WindowFit.h"
#include "ui/WindowPlacement.h"
#include "windows/ViewerContent.h"
#include "windows/ViewerTexts.h"

namespace windows {

namespace {

QPointer<TextFileWindow> &current()
{
    static QPointer<TextFileWindow> window;
    return window;
}

} // namespace

TextFileWindow::TextFileWindow(QWidget *parent)
    : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("ShowLngWindow"));
    // A window that only shows a text closes on Esc, as a dialog does.
    ui::closeOnEscape(this);
    setAttribute(Qt::WA_DeleteOnClose);
    auto *grid = new QGridLayout(this);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("EditField1"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    ui::showShortTextWhole(m_text, kShortTextLines);
    ui::showDosColumns(m_text);
    ui::keepTextsWhole(this);
    m_text->setTabChangesFocus(true);
    m_textSize = new ui::TextSizeControl(this);
    // Closed by its button, as the other text viewers are, or by the title bar.
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("ShowLngBtn"));
    m_ok->setDefault(true);
    grid->addWidget(m_text, 0, 0, 1, 2);
    grid->addWidget(m_textSize, 1, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(m_ok, 1, 1, Qt::AlignRight | Qt::AlignBottom);
    grid->setRowStretch(0, 1);
    connect(m_ok, &QPushButton::clicked, this, &QWidget::close);
    connect(m_textSize, &ui::TextSizeControl::sizeChosen, this, [this](qint64 points) {
        App.ShTSize[2] = points;
        applyTextSize();
    });
    // The frame of the last window, as stored; the window system keeps it on a screen. Without
    // one the window is as large as its text (see showFile).
    m_storedFrame = App.WndwWidth[0] > 0 && App.WndwHeight[0] > 0;
    if (m_storedFrame) {
        move(int(App.WndwPosH[0]), int(App.WndwPosV[0]));
        resize(int(App.WndwWidth[0]), int(App.WndwHeight[0]));
    }
    applyTextSize();
    retranslate();
}

TextFileWindow *TextFileWindow::instance(QWidget *parent)
{
    if (!current())
        current() = new TextFileWindow(parent);
    current()->show();
    current()->raise();
    return current();
}

TextFileWindow *TextFileWindow::openWindow()
{
    return current();
}

bool TextFileWindow::showFile(const QString &path)
{
    const ViewedText viewed = readTextForViewing(path, fallbackForFile(path));
    if (!viewed.readOk) {
        m_text->clear();
        core::showWarning(viewed.problem);
        return false;
    }
    setWindowTitle(textFileWindowTitle(path));
    // A viewer is read by what it shows, as its window is titled.
    m_text->setAccessibleName(windowTitle());
    // A text of empty lines shows nothing worth a window.
    const QString text = viewerText(viewed);
    m_text->setPlainText(text.trimmed().isEmpty() ? QString() : text);
    applyTextSize();
    // A short text takes the height of its lines, a long one scrolls in the window's own.
    if (!m_storedFrame && m_text->blockCount() <= kShortTextLines) {
        if (layout())
            layout()->activate();
        resize(width(), minimumSizeHint().height());
    }
    return !isEmpty();
}

bool TextFileWindow::isEmpty() const
{
    return m_text->toPlainText().isEmpty();
}

void TextFileWindow::retranslate()
{
    m_ok->setText(core::FileCloseText());
    if (isEmpty()) {
        setWindowTitle(ShowlngstdText());
        m_text->setAccessibleName(windowTitle());
    }
}

void TextFileWindow::applyTextSize()
{
    const qint64 points = core::storedTextSize(App.ShTSize[2]);
    App.ShTSize[2] = points;
    m_textSize->setSize(points);
    m_text->setFont(ui::dosTextFont(points));
    m_text->moveCursor(QTextCursor::Start);
}

void TextFileWindow::closeEvent(QCloseEvent *event)
{
    if (ui::windowSystemTellsPlaces()) {
        App.WndwPosH[0] = pos().x();
        App.WndwPosV[0] = pos().y();
    }
    App.WndwWidth[0] = width();
    App.WndwHeight[0] = height();
    QWidget::closeEvent(event);
}

void TextFileWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void closeTextFileWindowWhenEmpty()
{
    if (TextFileWindow *window = TextFileWindow::openWindow(); window && window->isEmpty())
        window->close();
}

} // namespace windows
