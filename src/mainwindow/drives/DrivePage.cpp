#include "mainwindow/drives/DrivePage.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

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

QWidget *DrivePage::letterSegment(const QString &name, const QStringList &letters, int drive0,
                                  std::span<QToolButton *> buttons)
{
    auto *segment = new QWidget(this);
    segment->setObjectName(name);
    auto *row = new QHBoxLayout(segment);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (int i = 0; i < int(letters.size()); ++i) {
        auto *letter = new QToolButton(segment);
        letter->setObjectName(name + QString::number(i));
        letter->setCheckable(true);
        letter->setAutoExclusive(true);
        letter->setText(letters[i]);
        connect(letter, &QToolButton::clicked, this, [this, drive0, i] { showDrive(drive0 + i); });
        buttons[at(i)] = letter;
        row->addWidget(letter);
    }
    row->addStretch();
    return segment;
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
