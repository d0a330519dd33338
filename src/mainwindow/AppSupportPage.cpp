/*
 * Shows the profile folders beside the files of the marked folder, and lets the user delete, open
 * or reveal what is marked. The lists stay empty until enterPane resets the filter and calls
 * fillFolders, which leads on to fillFiles; that one also settles the buttons, so a change to
 * either list has to end there. Items are known by name, and their paths are worked out from the
 * configurations folder when needed. Deleting, and opening a file that is not a configuration,
 * wait for the confirm dialog, whose signal hands back the names it was opened with.
 */
#include "mainwindow/AppSupportPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include "core/App.h"
#include "core/DesktopOpening.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "core/TextSizes.h"
#include "gamefiles/GameInfoTexts.h"
#include "ui/DialogKeys.h"
#include "ui/KeyboardTexts.h"
#include "ui/MeasuredLabel.h"
#include "ui/Pictures.h"
#include "ui/ToolTipText.h"
#include "ui/WhyOffLine.h"
#include "windows/AppSupportConfirmDialog.h"
#include "windows/ContentViewerDialog.h"
#include "windows/ProfileFolders.h"

namespace mainwindow {

namespace {

// The folder flag is tested before the name, so a folder named like a configuration file still
// gets the folder icon.
QIcon iconFor(const QString &name, bool folder)
{
    QStyle *style = QApplication::style();
    if (folder)
        return ui::standardIcon(style, QStyle::SP_DirIcon);
    switch (windows::profileFileKind(name)) {
    case windows::ProfileFileKind::Configuration:
        return ui::standardIcon(style, QStyle::SP_FileDialogDetailedView);
    case windows::ProfileFileKind::KeyMapper:
        return ui::standardIcon(style, QStyle::SP_FileDialogInfoView);
    case windows::ProfileFileKind::Other:
        break;
    }
    return ui::standardIcon(style, QStyle::SP_FileIcon);
}

// With no current item the name is empty, which the callers take as nothing marked.
QString nameOf(const QListWidgetItem *item)
{
    return item ? item->data(Qt::UserRole).toString() : QString();
}

// The list owns its items, and clear() deletes those of the previous fill, so no item pointer may
// be kept across a call. Marking a row is left to the caller.
void fillList(QListWidget *list, const QStringList &names, bool folders)
{
    list->clear();
    for (const QString &name : names) {
        auto *item = new QListWidgetItem(iconFor(name, folders), name, list);
        item->setData(Qt::UserRole, name);
        // A name wider than the list is read in full from its tooltip.
        item->setToolTip(ui::toolTipAsWritten(name));
    }
}

} // namespace

AppSupportPage::AppSupportPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AppSupportPage"));
    auto *grid = new QGridLayout(this);
    m_heading = new ui::MeasuredLabel(this);
    m_heading->setObjectName(QStringLiteral("MainWndwTitleLabel"));
    m_heading->setWordWrap(true);
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    grid->addWidget(m_heading, 0, 0, 1, 2);
    // Index 0 is the folder list and index 1 the file list throughout the class.
    for (int i = 0; i < 2; ++i) {
        m_lists[i] = new QListWidget(this);
        m_lists[i]->setObjectName(QStringLiteral("AppSpprtListbox%1").arg(i));
        m_lists[i]->setAccessibleName(i == 0 ? ui::ProfileFoldersText() : ui::ProfileFilesText());
        m_lists[i]->setSelectionMode(QAbstractItemView::SingleSelection);
        m_lists[i]->setTextElideMode(Qt::ElideRight);
        grid->addWidget(m_lists[i], 1, i);
    }
    m_deactivatedOnly = new QCheckBox(this);
    m_deactivatedOnly->setObjectName(QStringLiteral("ApSprtDeactivedChBox"));
    m_deactivatedOnly->setEnabled(false);
    grid->addWidget(m_deactivatedOnly, 2, 0, 1, 2);
    // The buttons land in grid rows 3, 5 and 6. Row 4 is left free for the line that explains why
    // the first button is off.
    for (int i = 0; i < 3; ++i) {
        m_buttons[i] = new QPushButton(this);
        m_buttons[i]->setObjectName(QStringLiteral("AppSprtBtn%1").arg(i));
        m_buttons[i]->setEnabled(false);
        grid->addWidget(m_buttons[i], i == 0 ? 3 : 4 + i, 0, 1, 2);
    }
    // Under the delete button: why a folder with files cannot be deleted.
    m_folderNotEmpty = ui::whyOffLine(QStringLiteral("AppSprtFolderNotEmptyLabel"), this);
    m_folderNotEmpty->hide();
    grid->addWidget(m_folderNotEmpty, 4, 0, 1, 2);
    grid->setRowStretch(1, 1);

    // Row -1 means that no row is current; there is no folder to list then, and fillFolders calls
    // fillFiles itself.
    connect(m_lists[0], &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            fillFiles();
    });
    connect(m_lists[1], &QListWidget::itemDoubleClicked, this, &AppSupportPage::openFile);
    ui::openRowsOnReturn(m_lists[1]);
    // The clicked signal comes from the user's action and not from setChecked(), so enterPane and
    // toggleFilter can set the box without starting toggleFilter again.
    connect(m_deactivatedOnly, &QCheckBox::clicked, this, &AppSupportPage::toggleFilter);
    connect(m_buttons[0], &QPushButton::clicked, this, &AppSupportPage::deleteMarkedFolder);
    connect(m_buttons[1], &QPushButton::clicked, this, &AppSupportPage::deleteMarkedFile);
    connect(m_buttons[2], &QPushButton::clicked, this, &AppSupportPage::revealMarkedFolder);
    applyTextSize(core::storedTextSize(App.ShTSize[0]));
    // The labels, the box and the buttons were created without text and get it here, by the same
    // route as on a later language change.
    retranslate();
}

void AppSupportPage::retranslate()
{
    using namespace gamefiles;
    m_heading->setText(AppSprtTitleText());
    // The mark is quoted without the blank that puts it after a folder's name.
    m_deactivatedOnly->setText(core::replacePlaceholder(AppSprtListDeactivatedText(),
                                                        u"#ProfileDeactivatedText",
                                                        ProfileDeactivatedText().trimmed()));
    m_buttons[0]->setText(AppSprtDeleteMarkedFldrText());
    m_folderNotEmpty->setText(AppSprtFolderNotEmptyText());
    m_buttons[1]->setText(AppSprtDeleteMarkedFileText());
    m_buttons[2]->setText(OpenMarkedFldrinFinderText());
}

// Read from App at each call, so a changed setting counts from the next listing or path on.
QString AppSupportPage::configurations() const
{
    return QDir::fromNativeSeparators(App.PathToConfigurations);
}

QString AppSupportPage::markedFolder() const
{
    return nameOf(m_lists[0]->currentItem());
}

QString AppSupportPage::markedFile() const
{
    return nameOf(m_lists[1]->currentItem());
}

// m_markedOnly decides what is listed and the box merely mirrors it, so both are reset together
// before the lists are filled.
void AppSupportPage::enterPane()
{
    m_markedOnly = false;
    m_deactivatedOnly->setChecked(false);
    fillFolders();
}

void AppSupportPage::fillFolders()
{
    const windows::ProfileFolderList folders
        = windows::listProfileFolders(configurations(), m_markedOnly);
    {
        // Filling the list can move its current row, and each move would run fillFiles on a
        // half-built list. The block ends with these braces, so the setCurrentRow() below is
        // reported as usual.
        const QSignalBlocker quiet(m_lists[0]);
        fillList(m_lists[0], folders.names, true);
    }
    m_deactivatedOnly->setEnabled(folders.anyMarked);
    if (m_lists[0]->count() > 0)
        m_lists[0]->setCurrentRow(0);
    // Needed when no folder is listed, as no row change then clears the old files and switches the
    // buttons off. With folders present it repeats the fill that marking row 0 set off.
    fillFiles();
}

void AppSupportPage::fillFiles()
{
    const QString folder = markedFolder();
    fillList(m_lists[1],
             folder.isEmpty() ? QStringList() : windows::listProfileFiles(configurations(), folder),
             false);
    if (m_lists[1]->count() > 0)
        m_lists[1]->setCurrentRow(0);
    // The two flags settle the buttons. A folder showing two files gives delete folder off with
    // its reason visible, and delete file and reveal on. An empty folder turns delete file off,
    // hides the reason and can have delete folder on.
    const bool folders = m_lists[0]->count() > 0;
    const bool files = m_lists[1]->count() > 0;
    // A folder is offered for deletion only while it shows nothing: it holds hidden files at
    // most, and a file listed among the folders never is one.
    const QString path = windows::profileItemPath(configurations(), folder);
    // isDir() follows links and is false for one whose target is gone; the isSymLink() test keeps
    // such a link deletable.
    m_buttons[0]->setEnabled(folders && !files && !path.isEmpty()
                             && (QFileInfo(path).isDir() || QFileInfo(path).isSymLink()));
    m_folderNotEmpty->setVisible(folders && files);
    m_buttons[1]->setEnabled(folders && files);
    m_buttons[2]->setEnabled(folders);
}

// Only the two lists take the size. Icons have two steps: 16 points still gives 16 pixels, 17
// points gives 32.
void AppSupportPage::applyTextSize(qint64 points)
{
    m_textSize = core::storedTextSize(points);
    const int side = m_textSize <= 16 ? 16 : 32;
    for (QListWidget *list : m_lists) {
        QFont font = list->font();
        font.setPointSize(int(m_textSize));
        list->setFont(font);
        list->setIconSize(QSize(side, side));
    }
}

// The flag is flipped first and the box set from it, so the two agree whatever state the click
// left the box in.
void AppSupportPage::toggleFilter()
{
    m_markedOnly = !m_markedOnly;
    m_deactivatedOnly->setChecked(m_markedOnly);
    fillFolders();
}

// open() returns at once and the removal happens later in the lambda. It therefore uses the folder
// name carried by the request, not the row marked at that moment.
void AppSupportPage::deleteMarkedFolder()
{
    const QString folder = markedFolder();
    if (folder.isEmpty())
        return;
    auto *dialog = new windows::AppSupportConfirmDialog(
        {windows::AppSupportRequest::Kind::DeleteFolder, folder, {}}, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &windows::AppSupportConfirmDialog::chosen, this,
            [this](const windows::AppSupportRequest &request) {
                const windows::RemovalResult result
                    = windows::removeProfileFolder(configurations(), request.folder);
                if (!result.removed)
                    core::showWarning(result.problem);
                // Runs after a failed removal too, so the list shows what is on disk; the mark
                // goes back to the first row.
                fillFolders();
            });
    dialog->open();
}

// Both names are read before the dialog opens and travel in the request, so the removal concerns
// the file the user was asked about. The lambda only removes and warns; refilling the list is left
// to the finished signal.
void AppSupportPage::deleteMarkedFile()
{
    const QString folder = markedFolder();
    const QString file = markedFile();
    if (folder.isEmpty() || file.isEmpty())
        return;
    auto *dialog = new windows::AppSupportConfirmDialog(
        {windows::AppSupportRequest::Kind::DeleteFile, folder, file}, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &windows::AppSupportConfirmDialog::chosen, this,
            [this](const windows::AppSupportRequest &request) {
                const windows::RemovalResult result
                    = windows::removeProfileFile(configurations(), request.folder, request.file);
                if (!result.removed)
                    core::showWarning(result.problem);
            });
    // Confirmed or not, the list shows the folder as it now is.
    connect(dialog, &QDialog::finished, this, &AppSupportPage::fillFiles);
    dialog->open();
}

void AppSupportPage::revealMarkedFolder()
{
    const QString folder = markedFolder();
    const QString path = windows::profileItemPath(configurations(), folder);
    // The folder may have vanished since it was listed, or be a link without a target, for which
    // the button is on as well. The warning joins its path by hand because path can be empty here.
    if (path.isEmpty() || !QFileInfo(path).isDir()) {
        core::showWarning(core::replacePlaceholder(
            core::FolderNotFoundText(), u"#FldrName",
            QDir::toNativeSeparators(QDir(configurations()).filePath(folder))));
        return;
    }
    core::showInFileManager(path);
}

// A configuration opens in the program's own viewer without a question, while other files go to a
// desktop application only after the user confirms. An empty path ends the call before either.
void AppSupportPage::openFile(QListWidgetItem *item)
{
    const QString folder = markedFolder();
    const QString file = nameOf(item);
    const QString path = windows::profileItemPath(configurations(), folder, file);
    if (path.isEmpty())
        return;
    if (windows::profileFileKind(file) == windows::ProfileFileKind::Configuration) {
        windows::openProfileFileViewer(window(), path);
        return;
    }
    auto *dialog = new windows::AppSupportConfirmDialog(
        {windows::AppSupportRequest::Kind::OpenFile, folder, file}, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &windows::AppSupportConfirmDialog::chosen, this,
            [this](const windows::AppSupportRequest &request) {
                // The path is worked out again from the names because the file may have changed
                // while the dialog was open; an empty result now brings a warning.
                const QString chosen
                    = windows::profileItemPath(configurations(), request.folder, request.file);
                if (chosen.isEmpty())
                    core::showWarning(core::fileCouldNotBeOpenedMessage(request.file));
                else
                    core::openWithDesktopApplication(chosen);
            });
    dialog->open();
}

// The event goes on to QWidget in every case, so the base class still does its own handling.
void AppSupportPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace mainwindow
