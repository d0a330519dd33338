// The program's windows that keep their place, on Qt's Wayland platform in a Weston session of the
// test's own. Wayland tells no program where its windows stand: Qt reports each at the screen's
// corner (its frame above and left of it, where Qt draws the title bar itself). Closed there, the
// help's text window, the shortcuts window and the console stored that corner as their place, and
// opened there the next time, under X too, with the title bar above the screen. Their stored place
// is kept now, and their size stored as before.
#include <QtTest>

#include "common/TestMain.h"
#include "common/WestonSession.h"
#include "core/App.h"
#include "emulator/ConsoleWindow.h"
#include "ui/WindowPlacement.h"
#include "windows/ShortcutsWindow.h"
#include "windows/TextFileWindow.h"

namespace {

// Why the test runs on no Wayland session; empty when it does.
QString &noSession()
{
    static QString why;
    return why;
}

} // namespace

class TestWaylandPlaces : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (!noSession().isEmpty())
            QSKIP(qPrintable(noSession()));
        QVERIFY(!ui::windowSystemTellsPlaces());
    }

    void storedPlaceIsKept_data()
    {
        QTest::addColumn<int>("window");
        QTest::newRow("text file window") << 0;
        QTest::newRow("shortcuts window") << 1;
        QTest::newRow("console") << 2;
    }

    void storedPlaceIsKept()
    {
        QFETCH(int, window);
        resetAppForTesting();
        const QPoint stored(200, 120);
        App.WndwPosH[window] = stored.x();
        App.WndwPosV[window] = stored.y();
        App.WndwWidth[window] = 600;
        App.WndwHeight[window] = 400;
        std::unique_ptr<QWidget> shown;
        emulator::ConsoleWindowOwner console;
        QWidget *w = nullptr;
        if (window == 0) {
            shown = std::make_unique<windows::TextFileWindow>();
            w = shown.get();
        } else if (window == 1) {
            shown = std::make_unique<windows::ShortcutsWindow>();
            w = shown.get();
        } else {
            w = console.openWindow();
        }
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Wayland's own word on it: the window stands at the corner as far as Qt can tell.
        QCOMPARE(w->geometry().topLeft(), QPoint(0, 0));
        w->close();
        QCOMPARE(QPoint(int(App.WndwPosH[window]), int(App.WndwPosV[window])), stored);
        QCOMPARE(App.WndwWidth[window], qint64(w->width()));
        QCOMPARE(App.WndwHeight[window], qint64(w->height()));
    }
};

// The Wayland session comes before the application, which connects to it as it is made.
int main(int argc, char **argv)
{
    static mvtest::WestonSession session;
    noSession() = mvtest::enterWaylandSession(session);
    // Qt's own title bar, as GNOME's Wayland session gets it.
    if (noSession().isEmpty())
        qunsetenv("QT_WAYLAND_DISABLE_WINDOWDECORATION");
    TestWaylandPlaces test;
    return mvtest::runTest(&test, argc, argv);
}

#include "tst_waylandplaces.moc"
