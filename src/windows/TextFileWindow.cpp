#include "windows/TextFileWindow.h"

#include <algorithm>

#include <QCloseEvent>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/TextSizes.h"
#include "ui/Captions.h"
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
    applyStoredFrame();
    connect(&AppEvents::instance(), &AppEvents::windowFramesReset, this,
            &TextFileWindow::applyStoredFrame);
    applyTextSize();
    retranslate();
}

void TextFileWindow::applyStoredFrame()
{
    // The frame of the last window, as stored; the window system keeps it on a screen. Without
    // one the window is as large as its text (see showFile).
    m_storedFrame = App.WndwWidth[0] > 0 && App.WndwHeight[0] > 0;
    if (!m_storedFrame)
        return;
    ui::leaveWindowSystemSizing(this);
    // Values a stored preferences file could hold that no window can take.
    const auto bounded
        = [](qint64 value, int low, int high) { return int(std::clamp<qint64>(value, low, high)); };
    move(bounded(App.WndwPosH[0], -32000, 32000), bounded(App.WndwPosV[0], -32000, 32000));
    // A size stored on a larger screen than this one: the window comes up whole on this one, its
    // edges within reach (as it shows, it comes back onto the screen where its place lies off
    // it).
    ui::resizeWithinScreen(
        this, QSize(bounded(App.WndwWidth[0], 0, 32000), bounded(App.WndwHeight[0], 0, 32000)));
    // A frame given while the window shows keeps the text's columns, as a window opened now does.
    if (isVisible())
        ui::showDosColumnsAgain(m_text);
}

TextFileWindow *TextFileWindow::instance(QWidget *parent)
{
    // A new window shows with its first text (showFile), at the size and in the place the text
    // gives it: resized once shown, a window manager may still report the size it was mapped
    // with, which the window then keeps.
    if (!current())
        current() = new TextFileWindow(parent);
    else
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
    const QString title = textFileWindowTitle(path);
    setWindowTitle(ui::windowTitleAsWritten(title));
    // A viewer is read by what it shows, as its window is titled.
    m_text->setAccessibleName(title);
    // A text of empty lines shows nothing worth a window.
    const QString text = viewerText(viewed);
    m_text->setPlainText(text.trimmed().isEmpty() ? QString() : text);
    applyTextSize();
    const bool showing = !isVisible();
    // Sized as its showing would size it, before the height its text takes.
    if (showing && !testAttribute(Qt::WA_Resized))
        adjustSize();
    // A short text takes the height of its lines, a long one scrolls in the window's own.
    // A maximised or full-screen viewer keeps the size the window system gave it.
    if (!m_storedFrame && m_text->blockCount() <= kShortTextLines
        && !ui::sizedByWindowSystem(this)) {
        if (layout())
            layout()->activate();
        resize(width(), minimumSizeHint().height());
    }
    if (showing && !isEmpty()) {
        // A window never placed (no frame stored, as for a new user) opens beside the window
        // it belongs to, as the console and the shortcuts window do: told no place, a window
        // manager puts it in the desktop's corner, over the main window's menus. Its size stays
        // the one its text gave it.
        m_placeBeside = !m_storedFrame && parentWidget();
        if (m_placeBeside)
            ui::placeBeside(this, parentWidget()->window(), true);
        show();
        raise();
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

void TextFileWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The text widens to its DOS columns as it shows (queued before this): the place beside
    // the main window is taken again at the width the window then has.
    if (m_placeBeside) {
        m_placeBeside = false;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (parentWidget())
                    ui::placeBeside(this, parentWidget()->window(), true);
            },
            Qt::QueuedConnection);
    } else if (m_storedFrame && !event->spontaneous() && !ui::sizedByWindowSystem(this)) {
        // The stored frame, fitted to the screen before the window system gave the window its
        // frame, is fitted again with it: a frame from a larger screen stands whole on this one.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (ui::sizedByWindowSystem(this))
                    return;
                ui::resizeWithinScreen(this, size());
                ui::bringOntoItsScreen(this);
            },
            Qt::QueuedConnection);
    }
}

void TextFileWindow::closeEvent(QCloseEvent *event)
{
    // A window closed before it ever showed (its file could not be read) has no frame of the
    // user's to keep.
    if (!isVisible()) {
        QWidget::closeEvent(event);
        return;
    }
    // Closed maximised, it keeps the frame it comes back to, its place that of its frame.
    const QRect normal = ui::normalGeometryOf(this);
    const QPoint place = normal.topLeft() - (geometry().topLeft() - pos());
    if (ui::windowSystemTellsPlaces()) {
        App.WndwPosH[0] = place.x();
        App.WndwPosV[0] = place.y();
    }
    ui::storeSize(this, normal.size(), App.WndwWidth[0], App.WndwHeight[0]);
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
