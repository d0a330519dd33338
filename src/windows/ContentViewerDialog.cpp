/*
 * Shows one text file read-only, in a window whose title, caption and path the opener supplies.
 * The three openers at the end differ in how they word the title and choose the fallback encoding;
 * openViewer then builds the dialog, and its constructor reads the file before the window is
 * shown. The text size lives in App.ShTSize[2], shared beyond this window, and applyTextSize
 * brings the setting, the size control and the font into step.
 */
#include "windows/ContentViewerDialog.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/App.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "core/TextCleanup.h"
#include "core/TextSizes.h"
#include "mainwindow/ConfigFileForViewing.h"
#include "ui/Captions.h"
#include "ui/ControlFit.h"
#include "ui/DosTextFont.h"
#include "ui/TextSizeControl.h"
#include "ui/WindowFit.h"
#include "windows/ViewerTexts.h"

namespace windows {

namespace {

// open() returns at once, and the dialog deletes itself when closed, so a caller must not keep the
// returned pointer beyond that.
ContentViewerDialog *openViewer(QWidget *parent, const ViewerContent &content)
{
    auto *dialog = new ContentViewerDialog(content, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

// A slot that is not there gives an empty title instead of being looked up.
QString gameTitleOf(qint64 slot)
{
    return hasSlot(slot) ? slotAt(slot).GameTitle.toString() : QString();
}

} // namespace

ContentViewerDialog::ContentViewerDialog(const ViewerContent &content, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ShowConfContentWndwModal"));
    setWindowTitle(ui::windowTitleAsWritten(content.title));
    auto *outer = new QVBoxLayout(this);
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("ConfContentContainer1"));
    outer->addWidget(m_panel);
    auto *grid = new QGridLayout(m_panel);
    grid->setContentsMargins(0, 0, 0, 0);
    m_caption = new QLabel(content.caption, m_panel);
    m_caption->setObjectName(QStringLiteral("ShowConfText"));
    m_caption->setWordWrap(true);
    m_text = new QPlainTextEdit(m_panel);
    m_text->setObjectName(QStringLiteral("MntField"));
    // A viewer is read by what it shows, as its window is titled.
    m_text->setAccessibleName(content.title);
    m_text->setReadOnly(true);
    // Long lines scroll sideways, since wrapping them would break text set out in columns.
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    ui::showShortTextWhole(m_text);
    ui::showDosColumns(m_text);
    ui::keepTextsWhole(this);
    m_text->setTabChangesFocus(true);
    m_textSize = new ui::TextSizeControl(m_panel);
    m_close = new QPushButton(m_panel);
    m_close->setObjectName(QStringLiteral("PushButton1"));
    m_close->setDefault(true);
    grid->addWidget(m_caption, 0, 0, 1, 2);
    grid->addWidget(m_text, 1, 0, 1, 2);
    grid->addWidget(m_textSize, 2, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(m_close, 2, 1, Qt::AlignRight | Qt::AlignBottom);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 1);

    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_textSize, &ui::TextSizeControl::sizeChosen, this, [this](qint64 points) {
        // Stored before the call, because applyTextSize takes the size from the setting and not
        // from an argument.
        App.ShTSize[2] = points;
        applyTextSize();
    });

    // Has to come before the resize: it passes the stored size through storedTextSize, and the
    // width below is computed from the result. For the height, a size hint of 300 asks for 365,
    // and one of 400 asks for 400.
    applyTextSize();
    // The width follows the text size at opening only; a later size changes the text alone.
    ui::resizeWithinScreen(this,
                           {std::max(contentViewerWidth(App.ShTSize[2]), sizeHint().width()),
                            std::max(365, sizeHint().height())});
    const ViewedText viewed = readTextForViewing(content.path, content.fallback);
    // A file that cannot be read shows why in place of its text.
    m_text->setPlainText(viewed.readOk ? viewerText(viewed) : viewed.problem);
    retranslate();
}

void ContentViewerDialog::retranslate()
{
    m_close->setText(core::FileCloseText());
}

void ContentViewerDialog::applyTextSize()
{
    const qint64 points = core::storedTextSize(App.ShTSize[2]);
    // Written back so that the setting holds the size in use, even where storedTextSize changed
    // it.
    App.ShTSize[2] = points;
    m_textSize->setSize(points);
    m_text->setFont(ui::dosTextFont(points));
}

void ContentViewerDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

ContentViewerDialog *openConfigurationViewer(QWidget *parent, qint64 slot)
{
    // The file must be written before the viewer is made, as the constructor reads it. An empty
    // path means there is nothing to show, and callers get null.
    const QString path = mainwindow::writeConfigurationForViewing(slot);
    if (path.isEmpty())
        return nullptr;
    return openViewer(
        parent,
        {core::replacePlaceholder(ShowConfTitleText(), u"#GameTitle", gameTitleOf(slot)),
         ShowConfSubtext(), path, TextFallback::Latin1});
}

ContentViewerDialog *openProfileFileViewer(QWidget *parent, const QString &path)
{
    return openViewer(parent,
                      {textFileWindowTitle(path), ShowConfSubtext(), path, fallbackForFile(path)});
}

ContentViewerDialog *openReadmeViewer(QWidget *parent, const QString &path, qint64 slot)
{
    // Each half has its own placeholder replaced before they are joined, so a file name that
    // happens to contain "#GameTitle" is left alone. The name goes in without its folders:
    // "/games/x/README.TXT" gives "README.TXT" to shownName.
    const QString title = core::replacePlaceholder(ShowReadmefileTitletext1(), u"#PopupText",
                                                   core::shownName(QFileInfo(path).fileName()))
        + core::replacePlaceholder(ShowReadmefileTitletext2(), u"#GameTitle", gameTitleOf(slot));
    return openViewer(parent, {title, ShowReadmeGamesubtext(), path, fallbackForFile(path)});
}

} // namespace windows
