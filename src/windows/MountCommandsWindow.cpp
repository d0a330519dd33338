#include "windows/MountCommandsWindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/App.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "core/TextSizes.h"
#include "mounting/DriveTexts.h"
#include "ui/ControlFit.h"
#include "ui/DosTextFont.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/TextSizeControl.h"
#include "ui/WindowFit.h"
#include "windows/ViewerContent.h"
#include "windows/ViewerTexts.h"

namespace windows {

MountCommandsWindow::MountCommandsWindow(qint64 slot, QWidget *parent)
    : QDialog(parent)
    , m_slot(slot)
{
    setObjectName(QStringLiteral("ShowMntWndw"));
    auto *grid = new QGridLayout(this);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("StaticTitleText"));
    // The game's title and the problems' folders may look like markup; they show as written.
    m_title->setTextFormat(Qt::PlainText);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->setWordWrap(true);
    m_subtitle = new QLabel(this);
    m_subtitle->setObjectName(QStringLiteral("StaticText1"));
    m_subtitle->setWordWrap(true);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("MntField"));
    m_text->setReadOnly(true);
    // The lines are to be copied: one that names a folder deep in a user's home is longer than
    // a DOS screen, and wraps at the area's edge (a path anywhere) rather than running on behind
    // a sideways bar. Copied, each line stays one.
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    ui::showShortTextWhole(m_text);
    ui::showDosColumns(m_text);
    ui::keepTextsWhole(this);
    m_text->setTabChangesFocus(true);
    m_problems = new QLabel(this);
    m_problems->setObjectName(QStringLiteral("MntProblemsLabel"));
    m_problems->setTextFormat(Qt::PlainText);
    m_problems->setWordWrap(true);
    m_problems->setVisible(false);
    m_pause = new QCheckBox(this);
    m_pause->setObjectName(QStringLiteral("ShowMntCheckbox"));
    m_textSize = new ui::TextSizeControl(this);
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("PushButton1"));
    m_close->setDefault(true);

    grid->addWidget(m_title, 0, 0, 1, 3);
    grid->addWidget(m_subtitle, 1, 0, 1, 3);
    grid->addWidget(m_text, 2, 0, 1, 3);
    grid->addWidget(m_problems, 3, 0, 1, 3);
    // The setting has a row of its own: beside the text size and Close its long caption would
    // make the window wider than a small screen at a large font.
    grid->addWidget(m_pause, 4, 0, 1, 3, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(m_textSize, 5, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(m_close, 5, 2, Qt::AlignRight | Qt::AlignBottom);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);

    // The preference is stored at once; the text shown stays what it was.
    connect(m_pause, &QCheckBox::clicked, this,
            [](bool checked) { App.AddPauseAfterMountVar = checked; });
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_textSize, &ui::TextSizeControl::sizeChosen, this,
            &MountCommandsWindow::chooseTextSize);

    applyTextSize();
    const MountCommands commands = mountCommandsText(m_slot);
    m_text->setPlainText(commands.text);
    if (!commands.problems.isEmpty()) {
        m_problems->setText(commands.problems.join(u'\n'));
        m_problems->setVisible(true);
    }
    m_pause->setChecked(App.AddPauseAfterMountVar);
    retranslate();
}

void MountCommandsWindow::retranslate()
{
    setWindowTitle(QCoreApplication::translate("ShowMntWndw", "Mount Commands"));
    // A viewer is read by what it shows, as its window is titled.
    m_text->setAccessibleName(windowTitle());
    m_title->setText(core::replacePlaceholder(ShowMntTitleText(), u"#GameTitle",
                                              hasSlot(m_slot) ? slotAt(m_slot).GameTitle.toString()
                                                              : QString()));
    m_subtitle->setText(ShowMntSubText());
    m_pause->setText(mounting::AddPauseAfterMountText());
    m_close->setText(core::FileCloseText());
}

void MountCommandsWindow::applyTextSize()
{
    const qint64 points = core::storedTextSize(App.ShTSize[2]);
    App.ShTSize[2] = points;
    m_textSize->setSize(points);
    m_text->setFont(ui::dosTextFont(points));
    ui::resizeWithinScreen(
        this, {std::max(mountCommandsWindowWidth(points), sizeHint().width()), height()});
}

void MountCommandsWindow::chooseTextSize(qint64 points)
{
    App.ShTSize[2] = points;
    applyTextSize();
}

void MountCommandsWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

MountCommandsWindow *openMountCommandsWindow(QWidget *parent, qint64 slot)
{
    auto *window = new MountCommandsWindow(slot, parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
    return window;
}

void showMountCommands(QWidget *parent, qint64 slot, bool askForDebugLines)
{
    if (!askForDebugLines) {
        openMountCommandsWindow(parent, slot);
        return;
    }
    auto *sheet = new ui::ResetSettingsSheet(startup::ResetQuestion::MountDisplay, {}, parent);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(sheet, &ui::ResetSettingsSheet::answered, parent,
                     [parent, slot](const startup::ResetSheetAnswer &answer) {
                         if (!answer.confirmed)
                             return;
                         App.ShowMntDebugVar = answer.boxTicked;
                         // The sheet is still closing; the window opens over the parent after it.
                         QMetaObject::invokeMethod(
                             parent, [parent, slot] { openMountCommandsWindow(parent, slot); },
                             Qt::QueuedConnection);
                     });
    sheet->open();
}

} // namespace windows
