#pragma once

// Ending the edit of a list's row as a user does.

#include <QListWidget>
#include <QString>
#include <QTest>

namespace mvtest {

// A click with the left button at `at`, the middle of `widget` where none is given.
inline void clickOn(QWidget *widget, QPoint at = {})
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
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

} // namespace mvtest
