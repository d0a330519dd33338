#include "ui/SheetIcon.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "ui/Pictures.h"

namespace ui {

QLabel *createSheetIcon(QWidget *parent, SheetIcon kind)
{
    auto *icon = new QLabel(parent);
    icon->setObjectName(QStringLiteral("Canvas1"));
    const QIcon picture = kind == SheetIcon::Warning
        ? parent->style()->standardIcon(QStyle::SP_MessageBoxWarning)
        : programIcon();
    icon->setPixmap(picture.pixmap(64, 64));
    icon->setFixedSize(64, 64);
    icon->setFocusPolicy(Qt::NoFocus);
    return icon;
}

QLabel *createSheetHeading(QWidget *parent, const QString &objectName)
{
    auto *heading = new QLabel(parent);
    heading->setObjectName(objectName);
    heading->setWordWrap(true);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    return heading;
}

QHBoxLayout *sheetButtonRow(QPushButton *cancel, QPushButton *ok)
{
    auto *box = new QDialogButtonBox;
    box->setObjectName(QStringLiteral("SheetButtons"));
    // The box shows what it is given; a button the sheet has hidden stays hidden.
    const auto hiddenBySheet = [](const QWidget *button) {
        return button->testAttribute(Qt::WA_WState_ExplicitShowHide) && button->isHidden();
    };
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

void layOutBesideSheetIcon(QWidget *sheet, QWidget *content, SheetIcon kind)
{
    auto *layout = new QHBoxLayout(sheet);
    layout->setContentsMargins(20, 14, 20, 14);
    layout->setSpacing(12);
    layout->addWidget(createSheetIcon(sheet, kind), 0, Qt::AlignTop);
    layout->addWidget(content, 1);
}

} // namespace ui
