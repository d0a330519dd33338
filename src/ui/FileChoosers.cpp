#include "ui/FileChoosers.h"

#include <QFileDialog>
#include <QPointer>
#include <QRegularExpression>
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

// A title bar names its window: a text written as a prompt ("Select a folder:") loses its colon
// there, a drive's name ("drive C:") keeps it.
QString asTitle(const QString &text)
{
    static const QRegularExpression driveName(QStringLiteral("(^|\\s)[A-Z]:$"));
    QString title = text.trimmed();
    if (title.endsWith(u':') && !driveName.match(title).hasMatch())
        title.chop(1);
    return title;
}

} // namespace

QString askForFolder(QWidget *from, const QString &title, const QString &startFolder)
{
    const QPointer<QWidget> asked = windowOf(from);
    return givenBack(asked, QFileDialog::getExistingDirectory(asked, asTitle(title), startFolder));
}

QString askForFile(QWidget *from, const QString &title, const QString &startFolder,
                   const QStringList &nameFilters)
{
    const QPointer<QWidget> asked = windowOf(from);
    return givenBack(asked,
                     QFileDialog::getOpenFileName(asked, asTitle(title), startFolder,
                                                  nameFilters.join(QStringLiteral(";;"))));
}

} // namespace ui
