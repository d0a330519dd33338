#pragma once

// Steps of the program's road that the whole-program tests share: a control found and pressed, a
// list chosen in the list column, a game run from its row by a double click, and where its
// configuration file is.

#include <QAbstractButton>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "common/RunWaits.h"
#include "core/App.h"
#include "emulator/EmulatorRun.h"
#include "entries/ProfileNames.h"
#include "mainwindow/GamesFilter.h"
#include "mainwindow/GamesListWidget.h"
#include "mainwindow/MainWindow.h"

namespace mvtest::road {

// The control `name` of type T below `in`; none when `in` is gone or has no such control.
template<typename T = QWidget> T *control(QWidget *in, const QString &name)
{
    return in ? in->findChild<T *>(name) : nullptr;
}

// Presses the button `name` as a user does: it must be there, shown and enabled.
inline void press(QWidget *in, const QString &name)
{
    auto *button = control<QAbstractButton>(in, name);
    QVERIFY2(button && button->isVisible() && button->isEnabled(), qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// The configuration file a run of the game in `slot` reads.
inline QString confPath(qint64 slot)
{
    const QString name = slotAt(slot).ProfilShortname.toString();
    return entries::profileFolderPath(name) + u'/' + name + QStringLiteral(".conf");
}

// Clicks the list `number` of the list column (0 included games, 1 the user's, 4 the one that
// shows the standard profile).
inline void chooseList(MainWindow *window, qint64 number)
{
    auto *lists = window->findChild<QTreeWidget *>(QStringLiteral("ListboxArea"));
    QVERIFY(lists);
    QTreeWidgetItem *item = nullptr;
    for (QTreeWidgetItemIterator it(lists); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toLongLong() == number)
            item = *it;
    }
    QVERIFY(item);
    lists->scrollToItem(item);
    QTest::mouseClick(lists->viewport(), Qt::LeftButton, {}, lists->visualItemRect(item).center());
    QCOMPARE(core::listNumber(App.CurrentSelList), number);
}

// A double click on the row of game `slot`: the run once it has ended, or nullptr with `why`
// (the program's messages, `messages`, when it did not start).
inline QPointer<emulator::EmulatorRun>
runFromItsRow(MainWindow *window, qint64 slot, const QStringList &messages, int ms, QString &why)
{
    auto *list = window->findChild<QTableView *>(QStringLiteral("GametitleLb"));
    const int row = window->parts().games->filter()->rowOfSlot(slot);
    if (!list || row < 0) {
        why = QStringLiteral("no row");
        return nullptr;
    }
    const QModelIndex index = list->model()->index(row, 1);
    list->scrollTo(index);
    const QPoint cell = list->visualRect(index).center();
    QPointer<emulator::EmulatorRun> run;
    QObject listening;
    QObject::connect(&emulator::Runs::instance(), &emulator::Runs::runStarted, &listening,
                     [&run](emulator::EmulatorRun *started) { run = started; });
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell);
    // The run starts once its preparation is done, later on a busy machine.
    (void)QTest::qWaitFor([&run] { return !run.isNull(); }, 20000);
    if (!run) {
        why = QStringLiteral("not started: ") + messages.join(u'|');
        return nullptr;
    }
    if (!waitForEnd(run, ms)) {
        why = QStringLiteral("still running: ") + run->output();
        return nullptr;
    }
    return run;
}

// The same double click: the emulator's output once the run has ended, or a text in angle
// brackets that says why not.
inline QString outputOfRunFromItsRow(MainWindow *window, qint64 slot, const QStringList &messages,
                                     int ms)
{
    QString why;
    const QPointer<emulator::EmulatorRun> run = runFromItsRow(window, slot, messages, ms, why);
    return run ? run->output() : u'<' + why + u'>';
}

} // namespace mvtest::road
