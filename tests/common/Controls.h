#pragma once

// Finding and pressing a window's controls by objectName, as the widget tests drive them.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QObject>
#include <QRadioButton>
#include <QString>
#include <QTest>

namespace mvtest {

// The control `name` of type W below `parent`; a missing one ends the test run, named.
template<class W> W *child(QObject *parent, const QString &name)
{
    auto *found = parent->findChild<W *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// Clicks the button `name` as the user does.
inline void click(QObject *parent, const QString &name)
{
    auto *button = child<QAbstractButton>(parent, name);
    // A check box or radio button takes clicks on its mark and caption only, at its left.
    const bool marked = qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button);
    QTest::mouseClick(button, Qt::LeftButton, {},
                      marked ? QPoint(8, button->height() / 2) : button->rect().center());
}

// Ends every open sheet as Esc does, the innermost first; one that ignores Esc is closed.
inline void closeOpenSheets()
{
    for (int i = 0; i < 10 && QApplication::activeModalWidget(); ++i) {
        QWidget *open = QApplication::activeModalWidget();
        QTest::keyClick(open, Qt::Key_Escape);
        QApplication::processEvents();
        if (QApplication::activeModalWidget() == open)
            open->close();
        QApplication::processEvents();
    }
}

} // namespace mvtest
