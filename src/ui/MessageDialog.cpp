#include "ui/MessageDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "mainwindow/ShellRules.h"
#include "ui/WindowFit.h"
#include "ui/WindowPlacement.h"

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

// Every box is titled with the program's name: a window manager draws the title bar of a window
// without one blank, and a list of windows shows nothing to tell it by.
void titleBox(QMessageBox *box)
{
    box->setWindowTitle(QString::fromLatin1(mainwindow::kShortWindowTitle));
}

// A box's texts hold names and output the program did not write (a game's title, a folder, what
// DOSBox said): read as markup where they look like it, "<b>Games</b>" would show bold, "A<br>B"
// in two, "&lt;" as "<", and a link would open on a click. The program writes no markup into a
// box, so both texts show as they are. The detail's label is made as the detail is set.
void setPlainTexts(QMessageBox *box, const QString &text, const QString &detail)
{
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setInformativeText(detail);
    if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        label->setTextFormat(Qt::PlainText);
}

// A box's sign, which a reader would not hear: Qt's bridge gives the label that draws it no name,
// so the user heard an alert without hearing whether it warns, tells or asks.
void setSign(QMessageBox *box, QMessageBox::Icon sign)
{
    box->setIcon(sign);
    auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
    if (!label)
        return;
    switch (sign) {
    case QMessageBox::Warning:
        label->setAccessibleName(QCoreApplication::translate("MessageDialog", "Warning"));
        break;
    case QMessageBox::Question:
        label->setAccessibleName(QCoreApplication::translate("MessageDialog", "Question"));
        break;
    default:
        label->setAccessibleName(QCoreApplication::translate("MessageDialog", "Information"));
        break;
    }
}

struct MessagesOwner
{
    QPointer<const QObject> handedBy;
    std::function<QWidget *()> window;

    QWidget *operator()() const { return handedBy && window ? window() : nullptr; }
};

MessagesOwner &messagesOwner()
{
    static MessagesOwner owner;
    return owner;
}

// Whether `modal`, shown, keeps the user from `window`: it holds the whole program, or the
// window it stands over and those that one stands over.
bool heldBy(const QWidget *window, const QWidget *modal)
{
    if (!window || !modal || !modal->isVisible())
        return false;
    // The modal window itself, or one that stands over it.
    for (const QWidget *over = window; over; over = over->parentWidget()) {
        if (over == modal)
            return false;
    }
    if (modal->windowModality() == Qt::ApplicationModal)
        return true;
    for (const QWidget *under = modal->parentWidget(); under; under = under->parentWidget()) {
        if (under->window() == window)
            return true;
    }
    return false;
}

// The window a box stands over: the active one; where none is active (a box before it closed,
// and without a window manager nothing gives the activation back), the one the box before it
// stood over, while it shows; else the modal window that waits, else the one the main window
// hands. Without one the box would belong to no window of the user's: the window manager could
// leave it behind the main window and give it a place in the task bar of its own.
// A modal window that holds that window takes the box: a notice told as the modal window opens
// comes before the window system has made it the active one (on a busy machine well before),
// and would stand over the window the user cannot reach.
QWidget *owningWindow()
{
    static QPointer<QWidget> last;
    QWidget *owner = QApplication::activeWindow();
    if (!owner && last && last->isVisible())
        owner = last;
    if (QWidget *modal = QApplication::activeModalWidget(); !owner || heldBy(owner, modal))
        owner = modal;
    if (!owner)
        owner = messagesOwner()();
    last = owner;
    bringIntoSight(owner);
    return owner;
}

// Shows `made` until it closes and gives the object name of the button that closed it, empty
// when none did. A box belongs to the window it stands over and goes with it: a window that
// closes on its own while the box waits (the console as its run ends) takes the box along,
// unanswered.
QString answerOf(std::unique_ptr<QMessageBox> made)
{
    PointerWhileShown pointer;
    const QPointer<QMessageBox> box(made.release());
    box->exec();
    if (!box)
        return {};
    const QAbstractButton *chosen = box->clickedButton();
    const QString name = chosen ? chosen->objectName() : QString();
    delete box.data();
    return name;
}

} // namespace

// A window over a minimised one stands on a window the task bar holds, and most window managers
// keep it hidden with that window: the windows it stands over come back first. (The main window
// knows itself no longer minimised once it is back.)
void bringIntoSight(QWidget *owner)
{
    for (QWidget *window = owner ? owner->window() : nullptr; window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        if (window->isMinimized()) {
            showUnminimised(window);
            window->raise();
        }
    }
}

void setMessagesOwner(const QObject *handedBy, std::function<QWidget *()> owner)
{
    messagesOwner() = {handedBy, std::move(owner)};
}

std::unique_ptr<QMessageBox> makeMessageBox(QWidget *parent, const QString &text,
                                            const QString &detail, bool warning)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setObjectName(QStringLiteral("MessageBox"));
    titleBox(box.get());
    // A smaller resolution or a monitor unplugged under it brings it back whole onto a screen:
    // out of reach there, it would hold the program's input.
    keepWithinScreenRoom(box.get());
    setSign(box.get(), warning ? QMessageBox::Warning : QMessageBox::Information);
    setPlainTexts(box.get(), text, detail);
    box->setStandardButtons(QMessageBox::Ok);
    box->button(QMessageBox::Ok)->setObjectName(QStringLiteral("MessageButton0"));
    return box;
}

std::unique_ptr<QMessageBox> makeQuestionBox(QWidget *parent, const QString &text,
                                             const QString &detail, const QStringList &buttons,
                                             int defaultIndex, int cancelIndex, bool beforeLoss)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setObjectName(QStringLiteral("QuestionBox"));
    titleBox(box.get());
    // A smaller resolution or a monitor unplugged under it brings it back whole onto a screen:
    // out of reach there, it would hold the program's input.
    keepWithinScreenRoom(box.get());
    setSign(box.get(), beforeLoss ? QMessageBox::Warning : QMessageBox::Question);
    setPlainTexts(box.get(), text, detail);
    QList<QPushButton *> pushButtons;
    for (int i = 0; i < buttons.size(); ++i) {
        const auto role = i == cancelIndex ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
        QPushButton *button = box->addButton(buttons.at(i), role);
        button->setObjectName(QStringLiteral("QuestionButton") + QString::number(i));
        pushButtons << button;
    }
    if (defaultIndex >= 0 && defaultIndex < pushButtons.size())
        box->setDefaultButton(pushButtons.at(defaultIndex));
    if (cancelIndex >= 0 && cancelIndex < pushButtons.size())
        box->setEscapeButton(pushButtons.at(cancelIndex));
    return box;
}

void MessageDialog::show(const QString &text, const QString &detail)
{
    answerOf(makeMessageBox(owningWindow(), text, detail));
}

void MessageDialog::warn(const QString &text, const QString &detail)
{
    answerOf(makeMessageBox(owningWindow(), text, detail, true));
}

int MessageDialog::ask(const QString &text, const QString &detail, const QStringList &buttons,
                       int defaultIndex, int cancelIndex)
{
    return answer(text, detail, buttons, defaultIndex, cancelIndex, false);
}

int MessageDialog::askBeforeLoss(const QString &text, const QString &detail,
                                 const QStringList &buttons, int defaultIndex, int cancelIndex)
{
    return answer(text, detail, buttons, defaultIndex, cancelIndex, true);
}

int MessageDialog::answer(const QString &text, const QString &detail, const QStringList &buttons,
                          int defaultIndex, int cancelIndex, bool beforeLoss)
{
    const QString chosen = answerOf(makeQuestionBox(owningWindow(), text, detail, buttons,
                                                    defaultIndex, cancelIndex, beforeLoss));
    for (int i = 0; !chosen.isEmpty() && i < buttons.size(); ++i) {
        if (chosen == QStringLiteral("QuestionButton") + QString::number(i))
            return i;
    }
    return cancelIndex;
}

} // namespace ui
