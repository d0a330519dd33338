#pragma once

// Ending the edit of a list's row as a user does.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QListWidget>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWindow>

namespace mvtest {

// A click with the left button at `at`, the middle of `widget` where none is given.
inline void clickOn(QWidget *widget, QPoint at = {})
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
}

// A click with the left button at `at` (the middle of `widget` where none is given) as the window
// system hands it over: while it is pressed the program sees the button held, as it does not for
// the click QTest gives a widget itself.
inline void clickThroughWindow(QWidget *widget, QPoint at = {})
{
    QWidget *window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(window, at.isNull() ? widget->rect().center() : at));
}

// The texts of the rows of `list`, in their order.
inline QStringList rowTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// The shown editor of a row of `list`, if one is open.
inline QWidget *openRowEditor(const QListWidget *list)
{
    for (QWidget *editor : list->viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (editor->isVisible())
            return editor;
    }
    return nullptr;
}

// Ends the edit in `editor`, of a row of `list`, by `ending`: a key ("Return", "Enter" on the
// keypad, "Tab", "Backtab", "Escape") or a click on the list's second row ("row"). False for any
// other ending, which belongs to the window the list is in.
inline bool endRowEdit(QWidget *editor, QListWidget *list, const QString &ending)
{
    if (ending == QLatin1String("Return"))
        QTest::keyClick(editor, Qt::Key_Return);
    else if (ending == QLatin1String("Enter"))
        QTest::keyClick(editor, Qt::Key_Enter, Qt::KeypadModifier);
    else if (ending == QLatin1String("Tab"))
        QTest::keyClick(editor, Qt::Key_Tab);
    else if (ending == QLatin1String("Backtab"))
        QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier);
    else if (ending == QLatin1String("Escape"))
        QTest::keyClick(editor, Qt::Key_Escape);
    else if (ending == QLatin1String("row"))
        clickOn(list->viewport(), list->visualItemRect(list->item(1)).center());
    else
        return false;
    return true;
}

// The rows of a table of a row left empty, in the columns "start" ("add": + pressed; "empty" or
// "blanks": the row "one" edited so), "ending" (how the edit ends), "shown" and "current" (the
// rows after the ending, the window still open, and the current one) and "stored" (the lines the
// window's OK keeps), for a list of the rows "one", "two", "three".
inline void rowsLeftEmptyTable()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("stored");
    const auto row = [](const char *name, const char *start, const char *ending,
                        const QStringList &shown, const char *current, const QStringList &stored) {
        QTest::newRow(name) << QString::fromLatin1(start) << QString::fromLatin1(ending) << shown
                            << QString::fromLatin1(current) << stored;
    };
    const QStringList all {"one", "two", "three"};
    const QStringList later {"two", "three"};
    const QStringList blanks {"  ", "two", "three"};
    row("added, then Esc", "add", "Escape", all, "three", all);
    row("added, then Return", "add", "Return", all, "three", all);
    row("added, then Tab", "add", "Tab", all, "three", all);
    row("added, then a click on another row", "add", "row", all, "two", all);
    row("added, then -", "add", "remove", all, "three", all);
    row("added, then + and Esc", "add", "add", all, "three", all);
    row("added, then OK", "add", "ok", {}, "", all);
    row("added, then Cancel", "add", "cancel", {}, "", all);
    row("emptied, then Return", "empty", "Return", later, "two", later);
    row("emptied, then Esc", "empty", "Escape", all, "one", all);
    // "two" stands below the row that goes: the click still chooses it.
    row("emptied, then a click on another row", "empty", "row", later, "two", later);
    row("emptied, then -", "empty", "remove", later, "two", later);
    row("emptied, then OK", "empty", "ok", {}, "", later);
    row("blanks, then Return", "blanks", "Return", blanks, "  ", blanks);
}

// The buttons of the window a list of rows stands in.
struct RowButtons
{
    QAbstractButton *add = nullptr;
    QAbstractButton *remove = nullptr;
    QAbstractButton *ok = nullptr;
    QAbstractButton *cancel = nullptr;
};

// Drives a row of `list`, in the active window `window`, as the current row of rowsLeftEmptyTable
// says: starts the row, ends its edit, and, with the window still open, checks the rows shown and
// the current one and closes the window by OK.
inline void leaveARowEmpty(QWidget *window, QListWidget *list, const RowButtons &buttons)
{
    QFETCH(QString, start);
    QFETCH(QString, ending);
    QFETCH(QStringList, shown);
    QFETCH(QString, current);
    const QPointer<QWidget> guard(window);
    list->setFocus(Qt::TabFocusReason);
    if (start == QLatin1String("add")) {
        clickThroughWindow(buttons.add);
    } else {
        list->setCurrentRow(0);
        QTest::keyClick(list, Qt::Key_F2);
    }
    QTRY_VERIFY(openRowEditor(list) && openRowEditor(list)->hasFocus());
    QWidget *editor = openRowEditor(list);
    if (start != QLatin1String("add")) {
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Delete);
        if (start == QLatin1String("blanks"))
            QTest::keyClicks(editor, QStringLiteral("  "));
    }
    if (ending == QLatin1String("Escape"))
        QTest::keyClick(editor, Qt::Key_Escape);
    else if (ending == QLatin1String("Return"))
        QTest::keyClick(editor, Qt::Key_Return);
    else if (ending == QLatin1String("Tab"))
        QTest::keyClick(editor, Qt::Key_Tab);
    else if (ending == QLatin1String("row"))
        clickThroughWindow(
            list->viewport(),
            list->visualItemRect(list->findItems("two", Qt::MatchExactly)[0]).center());
    else if (ending == QLatin1String("remove"))
        clickThroughWindow(buttons.remove);
    else if (ending == QLatin1String("add")) {
        // A second row added, and left too.
        clickThroughWindow(buttons.add);
        QTRY_VERIFY(openRowEditor(list) && openRowEditor(list)->hasFocus());
        QTest::keyClick(openRowEditor(list), Qt::Key_Escape);
    } else if (ending == QLatin1String("ok"))
        clickThroughWindow(buttons.ok);
    else
        clickThroughWindow(buttons.cancel);
    QCoreApplication::processEvents();
    if (!guard.isNull() && guard->isVisible()) {
        QCOMPARE(rowTexts(list), shown);
        QVERIFY(list->currentItem());
        QCOMPARE(list->currentItem()->text(), current);
        QVERIFY(buttons.add->isEnabled());
        clickThroughWindow(buttons.ok);
    }
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
}

} // namespace mvtest
