#include "ui/FileChoosers.h"

#include <QFileDialog>
#include <QPointer>
#include <QWidget>

namespace ui {

namespace {

QString givenBack(const QPointer<QWidget> &asked, const QString &chosen)
{
    if (asked && asked->isVisible())
        asked->activateWindow();
    return chosen;
}

QWidget *windowOf(QWidget *from)
{
    return from ? from->window() : nullptr;
}

} // namespace

QString askForFolder(QWidget *from, const QString &title, const QString &startFolder)
{
    const QPointer<QWidget> asked = windowOf(from);
    return givenBack(asked, QFileDialog::getExistingDirectory(asked, title, startFolder));
}

QString askForFile(QWidget *from, const QString &title, const QString &startFolder,
                   const QStringList &nameFilters)
{
    const QPointer<QWidget> asked = windowOf(from);
    return givenBack(asked,
                     QFileDialog::getOpenFileName(asked, title, startFolder,
                                                  nameFilters.join(QStringLiteral(";;"))));
}

} // namespace ui
