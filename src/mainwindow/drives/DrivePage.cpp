/*
 * Builds the widgets that the concrete drive pages are put together from, and stores the edits
 * those pages have in common. The click handlers look up the shown slot and, but for the letter
 * buttons, `m_drive` at the moment of the click, so one set of widgets serves whichever drive the
 * page shows. Edits reach the game through `editSlot()`, with the drive number copied beforehand.
 * The subclass supplies `showDrive()` and `fill()`, lays out the returned rows and sets the two
 * sheets, which stay empty functions until then.
 */
#include "mainwindow/drives/DrivePage.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/DesktopOpening.h"
#include "core/Messages.h"
#include "mainwindow/drives/DrivePageRules.h"
#include "mounting/DriveFolderChoice.h"
#include "mounting/MountPaths.h"
#include "platform/FileManager.h"
#include "platform/SpecialFolders.h"
#include "startup/ResetQuestionTexts.h"
#include "ui/CleanedLine.h"
#include "ui/ControlFit.h"
#include "ui/EjectButton.h"
#include "ui/FileChoosers.h"
#include "ui/KeyboardTexts.h"
#include "ui/MeasuredLabel.h"
#include "ui/SegmentedWidget.h"
#include "ui/WhyOffLine.h"

namespace mainwindow {

namespace {

// The cast checks nothing: -1 would become a huge index, so `i` must already be in range.
std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

} // namespace

// Only the number is kept here. The subclass does the first `fill()` itself, because a base
// constructor cannot reach an override.
DrivePage::DrivePage(int drive, QWidget *parent)
    : GamePage(parent)
    , m_drive(drive)
{
}

// The caller creates the four `texts` labels beforehand. The eject and browse buttons come back
// unconnected, for the caller to wire through the returned struct. With `firstButton` 4, the
// folder row gets EjectCanvasFldr4 and the overlay row EjectCanvasFldr5, while the field names
// count from 0.
DrivePage::FolderRows DrivePage::buildFolderRows(QWidget *page, QGridLayout *grid,
                                                 const QString &area, int firstButton,
                                                 const std::array<QLabel *, 4> &texts)
{
    FolderRows rows;
    rows.title = new ui::MeasuredLabel(page);
    rows.title->setObjectName(QStringLiteral("TitleLabel") + area + QStringLiteral("Fldr"));
    rows.title->setWordWrap(true);
    // A changed copy of the label's own font keeps its family and size; only the weight differs.
    QFont bold = rows.title->font();
    bold.setBold(true);
    rows.title->setFont(bold);
    for (int row = 0; row < 2; ++row) {
        auto *field = new QLineEdit(page);
        field->setObjectName(QStringLiteral("DriveField%1Fldr%2").arg(area).arg(row));
        field->setReadOnly(true);
        // Browse… fills it while the keyboard stays on the button: a reader hears the path there.
        ui::markAsHeardBeside(field);
        // The drive's folder stands under the title of the rows, a heading, and the note above
        // it is no caption: it is named by what it holds.
        if (row == 0)
            field->setAccessibleName(ui::FolderPathText());
        auto *eject = new ui::EjectButton(page);
        eject->setObjectName(QStringLiteral("EjectCanvasFldr%1").arg(firstButton + row));
        auto *browse = new QPushButton(page);
        browse->setObjectName(QStringLiteral("DriveBrowseFldrBtn%1").arg(firstButton + row));
        rows.fields[at(row)] = field;
        rows.ejects[at(row)] = eject;
        rows.browses[at(row)] = browse;
    }
    rows.label = new QLineEdit(page);
    rows.label->setObjectName(QStringLiteral("Drv") + area + QStringLiteral("Label"));
    // Named by their captions from the start, on whichever choice of the page they appear.
    texts[1]->setBuddy(rows.label);
    texts[2]->setBuddy(rows.fields[1]);
    // The pointer is copied out because `rows` is a local that is returned by value; a handler
    // holding a reference to it would outlive it.
    QLineEdit *label = rows.label;
    // `textEdited` comes only from the user's typing. With `textChanged`, each `setText()` while
    // the page is being filled would be written back to the game.
    connect(label, &QLineEdit::textEdited, this, [this, label] { editLabel(label); });

    grid->addWidget(rows.title, 0, 0, 1, 3);
    grid->addWidget(texts[0], 1, 0, 1, 3);
    grid->addWidget(rows.fields[0], 2, 0);
    grid->addWidget(rows.ejects[0], 2, 1);
    grid->addWidget(rows.browses[0], 2, 2);
    grid->addLayout(labelRow(texts[1], rows.label, grid), 3, 0, 1, 3);
    grid->addWidget(texts[2], 4, 0, 1, 3);
    grid->addWidget(rows.fields[1], 5, 0);
    grid->addWidget(rows.ejects[1], 5, 1);
    grid->addWidget(rows.browses[1], 5, 2);
    grid->addWidget(texts[3], 6, 0, 1, 3);
    return rows;
}

QHBoxLayout *DrivePage::labelRow(QLabel *caption, QLineEdit *label, QGridLayout *grid)
{
    // Every drive page's label row alike: the caption in a column of its own, the field after
    // the gap that parts the grid's columns (a row nested in a grid would else close it up).
    caption->setWordWrap(true);
    ui::keepParagraphReadable(caption);
    // It wraps only where the row has not the room for it on one line: the field, wider than a
    // drive's label needs, gives up its spare width first.
    if (auto *measured = dynamic_cast<ui::MeasuredLabel *>(caption))
        measured->askForOneLine();
    auto *row = new QHBoxLayout;
    // A negative spacing means the grid leaves the gap to the style, so the row then keeps its own
    // default.
    if (const int gap = grid->horizontalSpacing(); gap >= 0)
        row->setSpacing(gap);
    row->addWidget(caption);
    // The stretch of 1 gives spare width to the field and leaves the caption at its natural width.
    row->addWidget(label, 1);
    return row;
}

// `buttons` needs room for at least as many entries as `letters`, as they are written without a
// check. With `drive0` 3 and three letters, the button at index 1 shows drive 4.
QWidget *DrivePage::letterSegment(const QString &name, const QStringList &letters, int drive0,
                                  std::span<QAbstractButton *> buttons)
{
    auto *segment = new QWidget(this);
    segment->setObjectName(name);
    auto *row = new QHBoxLayout(segment);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (int i = 0; i < int(letters.size()); ++i) {
        auto *letter = new ui::SegmentButton(letters[i], segment);
        letter->setObjectName(name + QString::number(i));
        // Auto-exclusive buttons exclude each other among the children of one parent. The segment
        // widget is that parent, so a second segment on the page keeps its own checked letter.
        letter->setAutoExclusive(true);
        // `clicked` is not sent when code checks a button, so marking the current letter does not
        // start another `showDrive()`.
        connect(letter, &QPushButton::clicked, this, [this, drive0, i] { showDrive(drive0 + i); });
        buttons[at(i)] = letter;
        row->addWidget(letter);
    }
    row->addStretch();
    return segment;
}

// The edit writes the kind alone and leaves the drive's folder and image fields as they are.
// `fill()` has to come after it, since the rows shown depend on the stored kind.
void DrivePage::chooseKind(int kind)
{
    const int d = m_drive;
    editSlot(shownSlot(), [d, kind](GameSlot &g) { g.DrivesMntType[at(d)] = kind; });
    fill();
}

void DrivePage::editLabel(QLineEdit *field)
{
    // Writing the cleaned text back into the field must not count as a new edit, so its signals
    // are blocked. The blocker ends with this lambda, before anything is stored.
    const QString label = [field] {
        const QSignalBlocker quiet(field);
        return ui::keepCleaned(field, typedLabel);
    }();
    const qint64 slot = shownSlot();
    const int d = m_drive;
    // `hasSlot()` is asked before `slotAt()` reads the game. An equal label ends here, so typing a
    // character that the cleaning removes does not touch the game.
    if (!hasSlot(slot) || slotAt(slot).Drivelabels[at(d)] == label)
        return;
    // `label` is held by reference, so the edit has to run before `editSlot()` returns. No
    // `fill()` follows, as the field already shows the text.
    editSlot(slot, [d, &label](GameSlot &g) { g.Drivelabels[at(d)] = label; });
}

// `ImgBoot` is one text for the whole game, so storing drive 2 as "2" replaces any earlier boot
// drive. The "n" is not a number, and `bootDrive()` reads it back as -1. The caller refreshes the
// page.
void DrivePage::storeBoot(bool boot)
{
    const int d = m_drive;
    editSlot(shownSlot(), [d, boot](GameSlot &g) {
        g.ImgBoot = boot ? QString::number(d) : QStringLiteral("n");
        if (boot)
            g.UseSizeParamsFldr[at(d)] = false;
    });
}

// The answer is the index of the chosen button: 0 is Eject, and anything else counts as a no.
bool DrivePage::confirmEject() const
{
    return core::askUser(startup::ResetSettingsEjectTitle(), startup::ResetSettingsEjectText(),
                         {QCoreApplication::translate("DrivePage", "Eject"),
                          QCoreApplication::translate("DrivePage", "Cancel")},
                         0, 1)
        == 0;
}

QHBoxLayout *DrivePage::imageSheetRow(QWidget *parent, int firstNumber, const QGridLayout *grid,
                                      std::array<QPushButton *, 2> &buttons)
{
    auto *row = new QHBoxLayout;
    // A row nested in a grid whose two spacings differ takes neither, and closes up its buttons.
    const int gap = grid->horizontalSpacing();
    row->setSpacing(gap >= 0 ? gap
                             : parent->style()->layoutSpacing(
                                 QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal));
    for (int which = 0; which < 2; ++which) {
        auto *button = new QPushButton(parent);
        button->setObjectName(QStringLiteral("DrvImgBtn%1").arg(firstNumber + which));
        connect(button, &QPushButton::clicked, this, [this, which] {
            // The sheet is looked up on the click, so one installed after the buttons were made is
            // still found. Calling an empty `std::function` would throw, hence the test.
            const DriveSheet &sheet = which == 0 ? m_sizeSheet : m_fileSystemSheet;
            if (sheet)
                sheet(shownSlot(), m_drive);
        });
        buttons[at(which)] = button;
        row->addWidget(button);
    }
    row->addStretch();
    return row;
}

QPushButton *DrivePage::imageFolderButton(QWidget *parent, const QString &name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    connect(button, &QPushButton::clicked, this, [this] {
        // The path is taken from the game at the click, so the button follows later changes of
        // game, drive or folder.
        if (hasSlot(shownSlot()))
            core::showInFileManager(
                mounting::fullHostPath(slotAt(shownSlot()).ImgMntPathname[at(m_drive)].toString()));
    });
    return button;
}

// The stretch takes the spare width, so the widget is not pulled across the page. The row has no
// parent until the caller adds it to a layout.
QHBoxLayout *DrivePage::leftAligned(QWidget *widget)
{
    auto *row = new QHBoxLayout;
    row->addWidget(widget);
    row->addStretch();
    return row;
}

// Nothing is stored here; the caller acts on the `FolderChoice` it gets back.
mounting::FolderChoice DrivePage::askFolder(const QString &title, const QString &startFolder)
{
    return mounting::takeChosenDriveFolder(ui::askForFolder(this, title, startFolder));
}

// Emptiness is tested on the full path, not on the stored text, so a stored text that resolves to
// nothing also leads to the documents folder.
QString DrivePage::storedOrDocuments(const QString &storedFolder)
{
    const QString folder = mounting::fullHostPath(storedFolder);
    return folder.isEmpty() ? platform::documentsFolder() : folder;
}

} // namespace mainwindow
