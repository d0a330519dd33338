/*
 * Makes the icon, heading and button row of a sheet and sets its content beside the icon.
 * layOutBesideSheetIcon creates the icon itself, so its caller hands over only the content. The
 * labels belong to the parent they are given, while the button row comes back without one and must
 * be added to a layout.
 */
#include "ui/SheetIcon.h"
#include "ui/ControlFit.h"
#include "ui/MeasuredLabel.h"
#include "ui/Pictures.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace ui {

QLabel *createSheetIcon(QWidget *parent, core::MessageSign sign)
{
    auto *icon = new ui::MeasuredLabel(parent);
    icon->setObjectName(QStringLiteral("Canvas1"));
    // Any sign but Warning and Question gets the information picture.
    const QStyle::StandardPixmap picture = sign == core::MessageSign::Warning
        ? QStyle::SP_MessageBoxWarning
        : sign == core::MessageSign::Question ? QStyle::SP_MessageBoxQuestion
                                              : QStyle::SP_MessageBoxInformation;
    showIcon(icon, standardIcon(parent->style(), picture), QSize(64, 64));
    icon->setFixedSize(64, 64);
    icon->setFocusPolicy(Qt::NoFocus);
    return icon;
}

QLabel *createSheetHeading(QWidget *parent, const QString &objectName)
{
    auto *heading = new ui::MeasuredLabel(parent);
    heading->setObjectName(objectName);
    heading->setWordWrap(true);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    // Beside the sign, in a sheet that may be no wider than its buttons.
    keepParagraphReadable(heading);
    return heading;
}

QHBoxLayout *sheetButtonRow(QPushButton *cancel, QPushButton *ok)
{
    auto *box = new QDialogButtonBox;
    box->setObjectName(QStringLiteral("SheetButtons"));
    // The box shows what it is given; a button the sheet has hidden stays hidden.
    const auto hiddenBySheet = [](const QWidget *button) {
        // isHidden() alone is also true of a button not shown yet; the attribute tells that one
        // from a button hidden by an explicit call.
        return button->testAttribute(Qt::WA_WState_ExplicitShowHide) && button->isHidden();
    };
    // Read before addButton, which takes the button into the box and may show it.
    const bool cancelHidden = hiddenBySheet(cancel);
    const bool okHidden = hiddenBySheet(ok);
    box->addButton(cancel, QDialogButtonBox::RejectRole);
    box->addButton(ok, QDialogButtonBox::AcceptRole);
    if (cancelHidden)
        cancel->hide();
    if (okHidden)
        ok->hide();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(box);
    return buttons;
}

void layOutBesideSheetIcon(QWidget *sheet, QWidget *content, core::MessageSign sign)
{
    // Installs itself on `sheet`, which must not have a layout yet.
    auto *layout = new QHBoxLayout(sheet);
    layout->setContentsMargins(20, 14, 20, 14);
    layout->setSpacing(12);
    layout->addWidget(createSheetIcon(sheet, sign), 0, Qt::AlignTop);
    // The stretch gives the content all spare width.
    layout->addWidget(content, 1);
}

} // namespace ui
