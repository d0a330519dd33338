// What the program's interfaces for tab bars and lists rely on in Qt's accessibility cache: asked
// for a widget, the cache returns the program's interface, the one given last; the two interfaces
// it keeps for the widget go with it; and a long-lived tree asked for its cells again and again
// keeps as many interfaces as it has cells, where Qt alone makes a new one at every ask.

#include <memory>

#include <QAccessible>
#include <QAccessibleObject>
#include <QLineEdit>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/TestMain.h"
#include "ui/AccessibleNames.h"

namespace {

// The least interface, of an object of its own.
class Marker : public QAccessibleObject
{
public:
    using QAccessibleObject::QAccessibleObject;
    QAccessibleInterface *parent() const override { return nullptr; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::NoRole; }
    QAccessible::State state() const override { return {}; }
};

// An interface registered only to mark where the cache's ids stand: the ones Qt gives out after
// it are larger, one by one.
class Mark
{
public:
    Mark()
        : m_id(QAccessible::registerAccessibleInterface(new Marker(&m_object)))
    {
    }
    ~Mark() { QAccessible::deleteAccessibleInterface(m_id); }
    Mark(const Mark &) = delete;
    Mark &operator=(const Mark &) = delete;

    QAccessible::Id id() const { return m_id; }

private:
    QObject m_object;
    QAccessible::Id m_id;
};

// The interfaces the cache keeps with ids between two marks.
int livingBetween(const Mark &first, const Mark &last)
{
    int living = 0;
    for (QAccessible::Id id = first.id() + 1; id < last.id(); ++id)
        living += QAccessible::accessibleInterface(id) ? 1 : 0;
    return living;
}

// A window with a tree of `rows` rows and a field that holds the keyboard.
struct TreeWindow
{
    explicit TreeWindow(int rows)
    {
        auto *layout = new QVBoxLayout(&window);
        tree = new QTreeWidget(&window);
        tree->setColumnCount(2);
        tree->setHeaderLabels({QStringLiteral("Keys"), QStringLiteral("What they do")});
        for (int row = 0; row < rows; ++row)
            new QTreeWidgetItem(tree, {QStringLiteral("F%1").arg(row), QStringLiteral("Row")});
        tree->setCurrentItem(tree->topLevelItem(0));
        field = new QLineEdit(&window);
        layout->addWidget(tree);
        layout->addWidget(field);
    }

    QWidget window;
    QTreeWidget *tree = nullptr;
    QLineEdit *field = nullptr;
};

} // namespace

class TestFocusClaims : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ui::nameControlsByTheirCaptions(); }

    // The cache returns the program's interface for a tab bar, a table and a tree, at every ask:
    // the current tab or cell of a control without the keyboard does not claim the focus, as Qt's
    // own would.
    void theCacheReturnsTheProgramsInterface()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *bar = new QTabBar(&window);
        bar->addTab(QStringLiteral("Joystick"));
        bar->addTab(QStringLiteral("Lever"));
        auto *table = new QTableWidget(2, 1, &window);
        table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Alley Cat")));
        table->setItem(1, 0, new QTableWidgetItem(QStringLiteral("Commander Keen")));
        table->setCurrentCell(0, 0);
        auto *tree = new QTreeWidget(&window);
        new QTreeWidgetItem(tree, {QStringLiteral("F1")});
        tree->setCurrentItem(tree->topLevelItem(0));
        auto *field = new QLineEdit(&window);
        for (QWidget *w : std::initializer_list<QWidget *> {bar, table, tree, field})
            layout->addWidget(w);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (QWidget *control : std::initializer_list<QWidget *> {bar, table, tree}) {
            control->setFocus();
            QVERIFY(control->hasFocus());
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
            QVERIFY(face && face->focusChild());
            QVERIFY(face->focusChild()->state().focused);
            field->setFocus();
            QCOMPARE(QAccessible::queryAccessibleInterface(control), face);
            QCOMPARE(face->focusChild(), nullptr);
            for (int i = 0; i < face->childCount(); ++i) {
                QAccessibleInterface *part = face->child(i);
                QVERIFY2(part && !part->state().focused, qPrintable(part->text(QAccessible::Name)));
                QCOMPARE(part->parent(), face);
            }
        }
    }

    // Both of the widget's interfaces, and every part given for it, go with the widget.
    void bothInterfacesGoWithTheWidget()
    {
        const Mark before;
        {
            TreeWindow shown(3);
            shown.window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(shown.tree);
            QVERIFY(face);
            for (int i = 0; i < face->childCount(); ++i)
                QVERIFY(face->child(i));
            QVERIFY(face->tableInterface()->cellAt(1, 1));
            auto *bar = new QTabBar(&shown.window);
            bar->addTab(QStringLiteral("Joystick"));
            QVERIFY(QAccessible::queryAccessibleInterface(bar)->child(0));
        }
        const Mark after;
        QCOMPARE(livingBetween(before, after), 0);
    }

    // A tree that lives on keeps one interface for each of its cells, however often they are
    // asked for.
    void aLongLivedTreeKeepsItsInterfacesFew()
    {
        constexpr int kRows = 20;
        TreeWindow shown(kRows);
        shown.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        const Mark before;
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(shown.tree);
        QVERIFY(face && face->tableInterface());
        QAccessibleInterface *first = face->tableInterface()->cellAt(3, 1);
        QVERIFY(first);
        for (int ask = 0; ask < 100000; ++ask) {
            const int row = ask % kRows;
            QAccessibleInterface *cell = ask % 2 ? face->tableInterface()->cellAt(row, ask % 2)
                                                 : face->child(ask % face->childCount());
            QVERIFY(cell);
        }
        QCOMPARE(face->tableInterface()->cellAt(3, 1), first);
        QCOMPARE(first->text(QAccessible::Name), QStringLiteral("Row"));
        const Mark after;
        // A part of the program's and Qt's cell for each cell and heading, at most.
        const int cells = face->childCount();
        QVERIFY2(livingBetween(before, after) <= 2 * cells,
                 qPrintable(QString::number(livingBetween(before, after))));
    }
};

MV_TEST_MAIN(TestFocusClaims)
#include "tst_focusclaims.moc"
