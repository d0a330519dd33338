#pragma once

// Ending the edit of a list's row as a user does.

#include <QListWidget>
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

} // namespace mvtest
