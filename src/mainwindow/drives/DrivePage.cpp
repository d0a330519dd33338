#include "mainwindow/drives/DrivePage.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Messages.h"
#include "mainwindow/drives/DrivePageRules.h"
#include "mounting/DriveFolderChoice.h"
#include "mounting/MountPaths.h"
#include "platform/SpecialFolders.h"
#include "startup/ResetQuestionTexts.h"

namespace mainwindow {

namespace {

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

QString pageText(const char *text)
{
    return QCoreApplication::translate("DrivePage", text);
}

} // namespace

DrivePage::DrivePage(int drive, QWidget *parent)
    : GamePage(parent)
    , m_drive(drive)
{
}

void DrivePage::chooseKind(int kind)
{
    const int d = m_drive;
    editSlot(shownSlot(), [d, kind](GameSlot &g) { g.DrivesMntType[at(d)] = kind; });
    fill();
}

void DrivePage::editLabel(QLineEdit *field, const QString &text)
{
    const QString label = typedLabel(text);
    if (label != text) {
        const QSignalBlocker quiet(field);
        field->setText(label);
        field->setCursorPosition(int(label.size()));
    }
    const qint64 slot = shownSlot();
    const int d = m_drive;
    if (!hasSlot(slot) || slotAt(slot).Drivelabels[at(d)] == label)
        return;
    editSlot(slot, [d, &label](GameSlot &g) { g.Drivelabels[at(d)] = label; });
}

void DrivePage::storeBoot(bool boot)
{
    const int d = m_drive;
    editSlot(shownSlot(), [d, boot](GameSlot &g) {
        g.ImgBoot = boot ? QString::number(d) : QStringLiteral("n");
        if (boot)
            g.UseSizeParamsFldr[at(d)] = false;
    });
}

bool DrivePage::confirmEject() const
{
    return core::askUser(startup::ResetSettingsEjectTitle(), startup::ResetSettingsEjectText(),
                         {pageText("Eject"), pageText("Cancel")}, 0, 1)
        == 0;
}

QPushButton *DrivePage::imageSheetButton(QWidget *parent, int which, const QString &name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    connect(button, &QPushButton::clicked, this, [this, which] {
        const DriveSheet &sheet = which == 0 ? m_sizeSheet : m_fileSystemSheet;
        if (sheet)
            sheet(shownSlot(), m_drive);
    });
    return button;
}

mounting::FolderChoice DrivePage::askFolder(const QString &title, const QString &startFolder)
{
    mounting::FolderRequest request;
    request.title = title;
    request.startFolder = startFolder;
    return mounting::chooseDriveFolder(request);
}

QString DrivePage::storedOrDocuments(const QString &storedFolder)
{
    const QString folder = mounting::fullHostPath(storedFolder);
    return folder.isEmpty() ? platform::documentsFolder() : folder;
}

} // namespace mainwindow
