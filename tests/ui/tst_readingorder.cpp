// Tab in reading order: along a row from where its lines start, down a column before the next,
// in a window laid out from left to right and in a mirrored one (a desktop in a language written
// from right to left), where a row is read from the right.

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include "common/TestMain.h"
#include "ui/ReadingOrder.h"

namespace {

// The object names of the controls Tab goes to from `first`, one round.
QStringList tabWalk(QWidget *first)
{
    QStringList walk;
    QWidget *at = first;
    do {
        if (at->focusPolicy() & Qt::TabFocus)
            walk << at->objectName();
        at = at->nextInFocusChain();
    } while (at && at != first);
    return walk;
}

QPushButton *button(const char *name, QWidget *parent)
{
    auto *made = new QPushButton(QString::fromLatin1(name), parent);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

} // namespace

class TestReadingOrder : public QObject
{
    Q_OBJECT

private slots:
    // The controls are made in an order that is not the reading order of either direction:
    // Tab takes them as they are read, whatever order they were made in.
    void tabFollowsTheReadingDirection_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QStringList>("walk");
        // Made: the row's middle, its end, its start; then a grid's columns, the lower first.
        QTest::newRow("left to right")
            << Qt::LeftToRight
            << QStringList {"Start",      "Middle",      "End",        "TopOfFirst",
                            "UnderFirst", "TopOfSecond", "UnderSecond"};
        QTest::newRow("mirrored") << Qt::RightToLeft
                                  << QStringList {"Start",      "Middle",     "End",
                                                  "TopOfFirst", "UnderFirst", "TopOfSecond",
                                                  "UnderSecond"};
    }
    void tabFollowsTheReadingDirection()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QStringList, walk);
        QWidget window;
        window.setLayoutDirection(direction);
        auto *layout = new QVBoxLayout(&window);
        auto *row = new QHBoxLayout;
        QPushButton *middle = button("Middle", &window);
        QPushButton *end = button("End", &window);
        QPushButton *start = button("Start", &window);
        row->addWidget(start);
        row->addWidget(middle);
        row->addWidget(end);
        layout->addLayout(row);
        auto *grid = new QGridLayout;
        QPushButton *underSecond = button("UnderSecond", &window);
        QPushButton *underFirst = button("UnderFirst", &window);
        QPushButton *topOfSecond = button("TopOfSecond", &window);
        QPushButton *topOfFirst = button("TopOfFirst", &window);
        grid->addWidget(topOfFirst, 0, 0);
        grid->addWidget(underFirst, 1, 0);
        grid->addWidget(topOfSecond, 0, 1);
        grid->addWidget(underSecond, 1, 1);
        layout->addLayout(grid);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The row starts where the window's lines start.
        QCOMPARE(start->x() < end->x(), direction == Qt::LeftToRight);
        ui::orderTabsByReading(&window);
        QCOMPARE(tabWalk(start), walk);
    }

    // A list whose columns' header takes the keys is read from its header down into its rows,
    // where it stands among the other controls. It was read as a control holding controls of its
    // own and left out, so Tab went past it.
    void listIsReadFromItsHeader()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        QPushButton *after = button("After", &window);
        auto *list = new QTableView(&window);
        list->setObjectName(QStringLiteral("List"));
        QStandardItemModel rows(2, 2);
        list->setModel(&rows);
        list->horizontalHeader()->setObjectName(QStringLiteral("Header"));
        list->horizontalHeader()->setFocusPolicy(Qt::TabFocus);
        QPushButton *before = button("Before", &window);
        layout->addWidget(before);
        layout->addWidget(list);
        layout->addWidget(after);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ui::orderTabsByReading(&window);
        QCOMPARE(tabWalk(before), (QStringList {"Before", "Header", "List", "After"}));
    }
};

MV_TEST_MAIN(TestReadingOrder)
#include "tst_readingorder.moc"
