#include "gallery/KeyboardChecks.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

#include "ui/AccessibleNames.h"

namespace gallery {

namespace {

QString nameOf(const QWidget *control)
{
    const QString name = control->objectName();
    return name.isEmpty()
        ? QStringLiteral("<%1>").arg(QLatin1String(control->metaObject()->className()))
        : name;
}

bool isInteractive(const QWidget *widget)
{
    if (qobject_cast<const QScrollBar *>(widget))
        return false;
    return qobject_cast<const QAbstractButton *>(widget)
        || qobject_cast<const QAbstractSlider *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
        || qobject_cast<const QAbstractItemView *>(widget)
        || qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QTextEdit *>(widget)
        || qobject_cast<const QTabBar *>(widget);
}

// The buttons the arrow keys move among, as the row of `button` has them.
QList<QAbstractButton *> arrowRow(QAbstractButton *button)
{
    if (QButtonGroup *group = button->group())
        return group->buttons();
    QList<QAbstractButton *> row;
    if (QWidget *parent = button->parentWidget()) {
        const bool radio = qobject_cast<QRadioButton *>(button) && button->autoExclusive();
        for (QAbstractButton *other :
             parent->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly)) {
            if (radio ? qobject_cast<QRadioButton *>(other) && other->autoExclusive()
                      : other->metaObject() == button->metaObject())
                row << other;
        }
    }
    return row;
}

bool reachedBy(const QWidget *control, const QSet<const QWidget *> &reached, const QWidget *window)
{
    if (reached.contains(control))
        return true;
    if (const QWidget *proxy = control->focusProxy(); proxy && reached.contains(proxy))
        return true;
    // A part of a control that takes the focus for it.
    for (const QWidget *up = control->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (reached.contains(up))
            return true;
    }
    if (auto *button = qobject_cast<const QAbstractButton *>(control)) {
        if (!button->shortcut().isEmpty())
            return true;
        // The arrow keys move along a row of choices once the focus is in it; a button group
        // leaves Tab to its checked button.
        if (button->focusPolicy() != Qt::NoFocus) {
            for (const QAbstractButton *other : arrowRow(const_cast<QAbstractButton *>(button))) {
                if (reached.contains(other))
                    return true;
            }
        }
    }
    return false;
}

QImage looks(QWidget *widget)
{
    return widget->grab().toImage();
}

// The space a control takes on the screen.
QRect placeOf(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// A window of its own that shows a text (not a page shown alone, which has no title, and not a
// progress, which goes on by itself).
bool isTextOnlyWindow(const QWidget *window)
{
    return window->isWindow() && !window->windowTitle().isEmpty()
        && !qobject_cast<const QDialog *>(window) && !qobject_cast<const QMainWindow *>(window)
        && !qobject_cast<const QMenu *>(window) && !window->findChild<QProgressBar *>();
}

} // namespace

QList<QWidget *> interactiveControls(QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->isWindow() || !widget->isVisibleTo(window) || !isInteractive(widget)
            || ui::isPartOfAnotherControl(widget, window))
            continue;
        // A toolbar's button that opens its hidden items shows only when they are hidden.
        if (widget->objectName() == QLatin1String("qt_toolbar_ext_button"))
            continue;
        controls << widget;
    }
    return controls;
}

QList<QWidget *> tabWalk(QWidget *window)
{
    QList<QWidget *> walk;
    if (qobject_cast<QMenu *>(window))
        return walk;
    window->activateWindow();
    (void)QTest::qWaitForWindowActive(window);
    QWidget *focus = QApplication::focusWidget();
    if (!focus || focus->window() != window) {
        // No control has the focus yet: the first Tab gives it to the first one.
        window->setFocus(Qt::OtherFocusReason);
        focus = window;
    } else {
        // The walk starts where the window put the focus.
        walk << focus;
    }
    const int most = int(window->findChildren<QWidget *>().size()) + 4;
    for (int press = 0; press < most; ++press) {
        QTest::keyClick(focus, Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        if (!now || now->window() != window)
            break;
        if (!walk.isEmpty() && now == walk.last())
            break;
        // Round again: the walk has seen every control Tab goes to.
        if (walk.contains(now) && walk.indexOf(now) == 0)
            break;
        walk << now;
        focus = now;
    }
    // The walk read from the control a reader meets first (the top left one) on, so that going
    // round from the last control to the first is not taken for a step back.
    const auto first = std::min_element(walk.begin(), walk.end(), [](QWidget *a, QWidget *b) {
        const QRect pa = placeOf(a);
        const QRect pb = placeOf(b);
        const bool sameRow = pa.top() < pb.bottom() && pb.top() < pa.bottom();
        return sameRow ? pa.left() < pb.left() : pa.top() < pb.top();
    });
    std::rotate(walk.begin(), first, walk.end());
    return walk;
}

QStringList unreachableControls(QWidget *window, const QList<QWidget *> &walk)
{
    QStringList problems;
    if (qobject_cast<QMenu *>(window))
        return problems;
    const QSet<const QWidget *> reached(walk.cbegin(), walk.cend());
    for (QWidget *control : interactiveControls(window)) {
        if (!control->isEnabled() || reachedBy(control, reached, window))
            continue;
        problems << QStringLiteral("%1: neither Tab nor an arrow key reaches it, and it has no key")
                        .arg(nameOf(control));
    }
    return problems;
}

QStringList unnamedControls(QWidget *window)
{
    QStringList problems;
    if (qobject_cast<QMenu *>(window))
        return problems;
    for (QWidget *control : interactiveControls(window)) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
        if (!face) {
            problems << QStringLiteral("%1: it has no accessible interface").arg(nameOf(control));
            continue;
        }
        // Text areas and fields are named by their text as much as by a caption; a button, a
        // slider, a drop-down and a list need a name of their own.
        if (qobject_cast<QPlainTextEdit *>(control) || qobject_cast<QTextEdit *>(control)
            || qobject_cast<QLineEdit *>(control) || qobject_cast<QAbstractSpinBox *>(control))
            continue;
        if (face->role() == QAccessible::Client)
            problems
                << QStringLiteral("%1: a screen reader knows no role of it").arg(nameOf(control));
        if (face->text(QAccessible::Name).trimmed().isEmpty())
            problems
                << QStringLiteral("%1: a screen reader finds no name for it").arg(nameOf(control));
    }
    return problems;
}

QStringList focusNotDrawn(QWidget *window)
{
    QStringList problems;
    const QList<QWidget *> walk = tabWalk(window);
    if (walk.size() < 2)
        return problems;
    // Each control as Tab gave it the focus, and again once Tab took it on to the next.
    QList<QImage> focused;
    QWidget *previous = nullptr;
    QImage previousFocused;
    window->activateWindow();
    walk.first()->setFocus(Qt::TabFocusReason);
    for (int i = 0; i <= int(walk.size()); ++i) {
        QWidget *now = walk.at(i % walk.size());
        if (i > 0)
            QTest::keyClick(previous, Qt::Key_Tab);
        if (QApplication::focusWidget() != now)
            break;
        QCoreApplication::processEvents();
        if (previous) {
            if (looks(previous) == previousFocused)
                problems << QStringLiteral("%1: it looks the same with the focus as without")
                                .arg(nameOf(previous));
        }
        previousFocused = looks(now);
        previous = now;
    }
    return problems;
}

QStringList tabOrderProblems(const QList<QWidget *> &walk)
{
    QStringList problems;
    for (int i = 1; i < int(walk.size()); ++i) {
        const QWidget *from = walk.at(i - 1);
        const QWidget *to = walk.at(i);
        if (from->parentWidget() != to->parentWidget())
            continue;
        const QRect a = placeOf(from);
        const QRect b = placeOf(to);
        const bool sameRow = b.top() < a.bottom() && a.top() < b.bottom();
        const bool sameColumn = b.left() < a.right() && a.left() < b.right();
        if (sameRow && b.right() <= a.left())
            problems << QStringLiteral("%1: Tab goes from it back left to %2")
                            .arg(nameOf(from), nameOf(to));
        else if (!sameRow && sameColumn && b.bottom() <= a.top())
            problems << QStringLiteral("%1: Tab goes from it back up to %2")
                            .arg(nameOf(from), nameOf(to));
    }
    return problems;
}

QStringList escapeProblems(QWidget *window)
{
    if (!isTextOnlyWindow(window))
        return {};
    window->activateWindow();
    (void)QTest::qWaitForWindowActive(window);
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == window ? focus : window, Qt::Key_Escape);
    QCoreApplication::processEvents();
    if (window->isVisible())
        return {QStringLiteral("%1: Esc does not close it").arg(nameOf(window))};
    return {};
}

QStringList keyboardProblems(QWidget *window)
{
    const QList<QWidget *> walk = tabWalk(window);
    QStringList problems = unreachableControls(window, walk);
    problems << unnamedControls(window);
    problems << tabOrderProblems(walk);
    problems << focusNotDrawn(window);
    problems << escapeProblems(window);
    return problems;
}

} // namespace gallery
