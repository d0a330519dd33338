#include "ui/MessageDialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {

// A message waits for the user: no wait cursor over it, and the one before comes back after.
class PointerWhileShown
{
public:
    PointerWhileShown()
    {
        if (QApplication::overrideCursor()) {
            QApplication::setOverrideCursor(Qt::ArrowCursor);
            m_set = true;
        }
    }
    ~PointerWhileShown()
    {
        if (m_set)
            QApplication::restoreOverrideCursor();
    }
    PointerWhileShown(const PointerWhileShown &) = delete;
    PointerWhileShown &operator=(const PointerWhileShown &) = delete;

private:
    bool m_set = false;
};

} // namespace

void MessageDialog::show(const QString &text, const QString &detail)
{
    QMessageBox box(QApplication::activeWindow());
    box.setIcon(QMessageBox::Information);
    box.setText(text);
    box.setInformativeText(detail);
    PointerWhileShown pointer;
    box.exec();
}

int MessageDialog::ask(const QString &text, const QString &detail, const QStringList &buttons,
                       int defaultIndex, int cancelIndex)
{
    QMessageBox box(QApplication::activeWindow());
    box.setIcon(QMessageBox::Question);
    box.setText(text);
    box.setInformativeText(detail);
    QList<QPushButton *> pushButtons;
    for (int i = 0; i < buttons.size(); ++i) {
        const auto role = i == cancelIndex ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
        pushButtons << box.addButton(buttons.at(i), role);
    }
    if (defaultIndex >= 0 && defaultIndex < pushButtons.size())
        box.setDefaultButton(pushButtons.at(defaultIndex));
    if (cancelIndex >= 0 && cancelIndex < pushButtons.size())
        box.setEscapeButton(pushButtons.at(cancelIndex));
    PointerWhileShown pointer;
    box.exec();
    const int chosen = pushButtons.indexOf(qobject_cast<QPushButton *>(box.clickedButton()));
    return chosen < 0 ? cancelIndex : chosen;
}

} // namespace ui
