#include "ui/SheetIcon.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace ui {

QLabel *createSheetIcon(QWidget *parent)
{
    auto *icon = new QLabel(parent);
    icon->setObjectName(QStringLiteral("Canvas1"));
    QIcon picture = QApplication::windowIcon();
    // Without an icon of its own the program shows the system's information sign.
    if (picture.isNull())
        picture = parent->style()->standardIcon(QStyle::SP_MessageBoxInformation);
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
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    return buttons;
}

void layOutBesideSheetIcon(QWidget *sheet, QWidget *content)
{
    auto *layout = new QHBoxLayout(sheet);
    layout->setContentsMargins(20, 14, 20, 14);
    layout->setSpacing(12);
    layout->addWidget(createSheetIcon(sheet), 0, Qt::AlignTop);
    layout->addWidget(content, 1);
}

} // namespace ui
