#pragma once

// The walkers of a window's choices that the sweeps share: the controls of a page or window that
// offer choices, how many each offers, and each choice made as a user makes it (a drop-down row
// activated, a box clicked, a slider keyed to an end, a window a button opens worked and OK'd).

#include <functional>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTimer>

namespace mvtest {

inline QString nameOf(const QWidget *control)
{
    return control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                           : control->objectName();
}

// The controls of `page` that offer choices, shown and enabled, in the page's own order.
// With `opening` also the push buttons that may open a window of choices.
inline QList<QWidget *> choiceControls(QWidget *page, bool opening = false)
{
    QList<QWidget *> found;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(page->window()) || !w->isEnabled())
            continue;
        if (qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w)
            || qobject_cast<QListWidget *>(w)
            || (qobject_cast<QAbstractSlider *>(w) && !qobject_cast<QScrollBar *>(w)))
            found << w;
        else if (auto *button = qobject_cast<QAbstractButton *>(w); button && button->isCheckable())
            found << w;
        else if (auto *push = qobject_cast<QPushButton *>(w);
                 push && opening && !qobject_cast<QDialogButtonBox *>(push->parentWidget()))
            found << w;
    }
    return found;
}

// The window of choices `press` opened and shows now; none where it opened none. A window that
// would wait for an answer before the press returns (a file chooser, a question) is closed
// unanswered; so are runs of the emulator and, unless `texts`, windows of texts to edit.
inline QDialog *dialogOpenedBy(const std::function<void()> &press, bool texts = false)
{
    QWidgetList before;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible())
            before << top;
    }
    QTimer guard;
    guard.setInterval(500);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget *waiting = QApplication::activeModalWidget())
            waiting->close();
    });
    guard.start();
    press();
    guard.stop();
    QApplication::processEvents();
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QDialog *>(top);
        if (dialog && dialog->isVisible() && !before.contains(top)) {
            // Runs of the emulator and texts to edit are not choices.
            const QString kind = QString::fromLatin1(dialog->metaObject()->className());
            if (kind.contains(QLatin1String("Run"))
                || (!texts && kind.contains(QLatin1String("Autoexec")))
                || qobject_cast<QFileDialog *>(dialog) || qobject_cast<QMessageBox *>(dialog)) {
                dialog->reject();
                return nullptr;
            }
            return dialog;
        }
    }
    return nullptr;
}

// The same for a press of `button`.
inline QDialog *dialogOpenedBy(QAbstractButton *button, bool texts = false)
{
    return dialogOpenedBy([button] { button->click(); }, texts);
}

// Every window the sweep opened but `kept`, closed unanswered.
inline void closeOpenedDialogs(const QWidget *kept)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QDialog *>(top);
            dialog && dialog != kept && dialog->isVisible())
            dialog->reject();
    }
    QApplication::processEvents();
}

// The OK of a window of choices.
inline void accept(QDialog *dialog)
{
    QPushButton *ok = nullptr;
    if (auto *box = dialog->findChild<QDialogButtonBox *>())
        ok = box->button(QDialogButtonBox::Ok);
    if (!ok) {
        for (QPushButton *push : dialog->findChildren<QPushButton *>()) {
            if (push->isDefault() && push->isVisible())
                ok = push;
        }
    }
    if (ok && ok->isEnabled())
        ok->click();
    QApplication::processEvents();
}

inline int choiceCount(QWidget *control);

// The choices of the window `button` opens, as (control of the window, its choice).
inline QList<std::pair<int, int>> dialogChoices(QPushButton *button)
{
    QList<std::pair<int, int>> all;
    QDialog *dialog = dialogOpenedBy(button);
    if (!dialog)
        return all;
    const QList<QWidget *> controls = choiceControls(dialog);
    for (int c = 0; c < controls.size(); ++c) {
        for (int k = 0; k < choiceCount(controls[c]); ++k)
            all.append({c, k});
    }
    dialog->reject();
    QApplication::processEvents();
    return all;
}

inline int choiceCount(QWidget *control)
{
    if (auto *push = qobject_cast<QPushButton *>(control); push && !push->isCheckable())
        return int(dialogChoices(push).size());
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return combo->count();
    if (auto *list = qobject_cast<QListWidget *>(control))
        return list->count();
    if (qobject_cast<QAbstractSlider *>(control) || qobject_cast<QAbstractSpinBox *>(control))
        return 2;
    return 1;
}

inline void keyInto(QWidget *widget, Qt::Key key)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &up);
}

// Makes the choice `k` of `control` as a user does; what was chosen, in words, or empty where
// there is nothing to choose (the row is the one shown, a disabled row).
inline QString choose(QWidget *control, int k)
{
    if (auto *push = qobject_cast<QPushButton *>(control); push && !push->isCheckable()) {
        const QList<std::pair<int, int>> all = dialogChoices(push);
        QDialog *dialog = k < all.size() ? dialogOpenedBy(push) : nullptr;
        if (!dialog)
            return {};
        const QList<QWidget *> controls = choiceControls(dialog);
        const auto [c, kk] = all[k];
        if (c >= controls.size()) {
            dialog->reject();
            return {};
        }
        const QString what = choose(controls[c], kk);
        QApplication::processEvents();
        const QString name = dialog->objectName() + u' ' + nameOf(controls[c]);
        accept(dialog);
        return what.isEmpty() ? QString() : name + u' ' + what;
    }
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        const auto *model = qobject_cast<const QStandardItemModel *>(combo->model());
        if (k == combo->currentIndex() || (model && model->item(k) && !model->item(k)->isEnabled()))
            return {};
        combo->setCurrentIndex(k);
        Q_EMIT combo->activated(k);
        return QStringLiteral("row %1 \"%2\"").arg(k).arg(combo->itemText(k));
    }
    if (auto *list = qobject_cast<QListWidget *>(control)) {
        if (k == list->currentRow() || !(list->item(k)->flags() & Qt::ItemIsEnabled))
            return {};
        list->setCurrentRow(k);
        return QStringLiteral("row %1 \"%2\"").arg(k).arg(list->item(k)->text());
    }
    if (auto *slider = qobject_cast<QAbstractSlider *>(control)) {
        keyInto(slider, k == 0 ? Qt::Key_Home : Qt::Key_End);
        return QStringLiteral("%1 %2").arg(k == 0 ? "lowest" : "highest").arg(slider->value());
    }
    if (auto *spin = qobject_cast<QSpinBox *>(control)) {
        spin->setValue(k == 0 ? spin->minimum() : spin->maximum());
        Q_EMIT spin->editingFinished();
        return QStringLiteral("%1 %2").arg(k == 0 ? "lowest" : "highest").arg(spin->value());
    }
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        if (button->isChecked() && button->autoExclusive())
            return {};
        button->click();
        return QStringLiteral("\"%1\" %2").arg(button->text(), button->isChecked() ? "on" : "off");
    }
    return {};
}

} // namespace mvtest
