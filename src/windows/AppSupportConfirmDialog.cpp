/*
 * Asks one question in three wrapped lines beside a sign, with the wording, window title and OK
 * button chosen by the kind of the request. The constructor builds the controls and hands the
 * request to the base dialog; showValue then turns a request into texts. A language change goes
 * through retranslate, which shows the held request again, so no text is kept apart from the
 * request it came from.
 */
#include "windows/AppSupportConfirmDialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ButtonTexts.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "gamefiles/GameInfoTexts.h"
#include "ui/SheetIcon.h"
#include "windows/ViewerTexts.h"

namespace windows {

AppSupportConfirmDialog::AppSupportConfirmDialog(const AppSupportRequest &request, QWidget *parent)
    : ui::ValueDialog<AppSupportRequest>(parent)
{
    setObjectName(QStringLiteral("AppSprtAskWndw"));
    auto *grid = new QGridLayout;
    grid->addWidget(ui::createSheetIcon(this, sign(request)), 0, 0, 3, 1, Qt::AlignTop);
    for (int i = 0; i < 3; ++i) {
        m_labels[i] = new QLabel(this);
        m_labels[i]->setObjectName(QStringLiteral("AppSprtLabel%1").arg(i));
        m_labels[i]->setWordWrap(true);
        // Folder and file names are put into these lines, and plain text keeps a name such as
        // "<b>a" from being read as markup.
        m_labels[i]->setTextFormat(Qt::PlainText);
        grid->addWidget(m_labels[i], i, 1);
    }
    QFont bold = m_labels[0]->font();
    bold.setBold(true);
    m_labels[0]->setFont(bold);
    grid->setColumnStretch(1, 1);
    contentLayout()->addLayout(grid);
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("AppSprtBtn0"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("AppSprtBtn1"));
    // The request is stored first because retranslate reads it back through value().
    setValue(request);
    retranslate();
}

core::MessageSign AppSupportConfirmDialog::sign(const AppSupportRequest &request)
{
    // A kind added later gets the warning sign unless it is named here.
    return request.kind == AppSupportRequest::Kind::OpenFile ? core::MessageSign::Question
                                                             : core::MessageSign::Warning;
}

std::array<QString, 3> AppSupportConfirmDialog::wording(const AppSupportRequest &request)
{
    using Kind = AppSupportRequest::Kind;
    // Without a default case the compiler can warn when a kind is added and not handled.
    // DeleteFolder puts the folder into its title; the two file kinds put the file there, through
    // the same placeholder.
    switch (request.kind) {
    case Kind::DeleteFolder:
        return {core::replacePlaceholder(AppSprtDeleteMarkedFldrTitleText(), u"#SelectedRowIndex",
                                         request.folder),
                gamefiles::AppSprtDescrText3(), AppSprtDelSubtext()};
    case Kind::DeleteFile:
        return {core::replacePlaceholder(AppSprtDeleteMarkedFileTitleText(), u"#SelectedRowIndex",
                                         request.file),
                AppSprtDescrText4(),
                core::replacePlaceholder(AppSprtDescrText5(), u"#OpenMarkedFldrinFinderText",
                                         gamefiles::OpenMarkedFldrinFinderText())};
    case Kind::OpenFile:
        return {core::replacePlaceholder(AppSprtLaunchMarkedFileTitleText(), u"#SelectedRowIndex",
                                         request.file),
                AppSprtLaunchMarkedFileText(), AppSprtLaunchMarkedFileSubtext()};
    }
    // Reached with a value outside the enumeration: the three lines are then empty.
    return {};
}

void AppSupportConfirmDialog::showValue(const AppSupportRequest &request)
{
    const std::array<QString, 3> lines = wording(request);
    for (int i = 0; i < 3; ++i)
        m_labels[i]->setText(lines[i]);
    using Kind = AppSupportRequest::Kind;
    const Kind kind = request.kind;
    setWindowTitle(kind == Kind::DeleteFolder     ? AppSprtDeleteFolderWindowTitle()
                       : kind == Kind::DeleteFile ? AppSprtDeleteFileWindowTitle()
                                                  : AppSprtOpenFileWindowTitle());
    // Deleting, which cannot be had back, is answered by what it does.
    buttons()
        ->button(QDialogButtonBox::Ok)
        ->setText(kind == Kind::OpenFile ? core::OkButtonText() : core::DeleteButtonText());
}

void AppSupportConfirmDialog::retranslate()
{
    // Sets the OK text as well, so Cancel is the one button left to do here.
    showValue(value());
    buttons()->button(QDialogButtonBox::Cancel)->setText(core::CancelText());
}

void AppSupportConfirmDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    ui::ValueDialog<AppSupportRequest>::changeEvent(event);
}

} // namespace windows
