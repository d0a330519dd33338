#pragma once

// Answers the file and folder dialogs the program opens, as the user does. The tests run
// offscreen, where Qt shows its own dialog window rather than the desktop's: a watch finds it
// while it waits for the user, selects the next answer and accepts it, or cancels it for an empty
// answer (and when no answer is left). What each dialog asked is kept for the test to check.

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace mvtest {

class FileDialogAnswers : public QObject
{
public:
    explicit FileDialogAnswers(QObject *parent = nullptr)
        : QObject(parent)
    {
        m_watch.setInterval(10);
        connect(&m_watch, &QTimer::timeout, this, &FileDialogAnswers::answerOpenDialog);
        m_watch.start();
    }

    // The answer to the next dialog: a full path, or an empty text for Cancel.
    void answer(const QString &path) { m_answers << path; }
    // Lists the test keeps and fills as it goes, when folders and files are answered apart: the
    // folder dialogs take their answers from the front of `folders`, the file dialogs from the
    // front of `files`.
    void answerApart(QStringList *folders, QStringList *files)
    {
        m_folders = folders;
        m_files = files;
    }

    // Each dialog's title, the folder it opened in and its name filters (joined by ";;"), in the
    // order they were asked.
    QStringList titles;
    QStringList startFolders;
    QStringList nameFilters;
    // The titles of the dialogs that did not take their answer.
    QStringList refused;

private:
    void answerOpenDialog()
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QFileDialog *>(top);
            if (!dialog || !dialog->isVisible())
                continue;
            // A dialog still open after its answer did not take it: closed, so no test waits on it.
            if (dialog == m_answered) {
                refused << titles.constLast();
                dialog->reject();
                continue;
            }
            m_answered = dialog;
            titles << dialog->windowTitle();
            startFolders << QDir::cleanPath(dialog->directory().absolutePath());
            nameFilters << dialog->nameFilters().join(QStringLiteral(";;"));
            QStringList *answers = &m_answers;
            if (m_folders && m_files)
                answers = dialog->fileMode() == QFileDialog::Directory ? m_folders : m_files;
            const QString path = answers->isEmpty() ? QString() : answers->takeFirst();
            if (path.isEmpty()) {
                dialog->reject();
                continue;
            }
            // Qt's dialog reads double quotes in its name field as the marks of several names,
            // so a path that holds one is answered as a user does: its folder, then its name.
            const bool quoted = path.contains(u'"');
            const QFileInfo answer(path);
            if (quoted)
                dialog->setDirectory(answer.absolutePath());
            const QString typed = quoted ? answer.fileName() : path;
            dialog->selectFile(typed);
            // Qt's dialog leaves its name field alone while the field has the focus, as it has
            // once the dialog is shown: the answer is typed there, as a user types it.
            if (QDir::cleanPath(dialog->selectedFiles().value(0)) != QDir::cleanPath(path)) {
                if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                    name->setText(typed);
            }
            QAbstractButton *accept = nullptr;
            if (auto *box = dialog->findChild<QDialogButtonBox *>()) {
                for (QAbstractButton *button : box->buttons()) {
                    if (box->buttonRole(button) == QDialogButtonBox::AcceptRole)
                        accept = button;
                }
            }
            if (accept && accept->isEnabled())
                accept->click();
        }
    }

    QTimer m_watch;
    QStringList m_answers;
    QStringList *m_folders = nullptr;
    QStringList *m_files = nullptr;
    QPointer<QFileDialog> m_answered;
};

} // namespace mvtest
