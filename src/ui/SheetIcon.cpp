#include "ui/SheetIcon.h"

#include <QApplication>
#include <QLabel>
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

} // namespace ui
