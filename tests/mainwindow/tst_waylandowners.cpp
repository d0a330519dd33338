// The program's boxes on Qt's Wayland platform, in a Weston session of the test's own: a box the
// program asks while none of its windows is active (Weston's headless output gives no window the
// keyboard) is a child of the main window, which Qt tells the compositor as the box's parent
// (xdg_toplevel.set_parent); without it the compositor has a box of no window's, which it may
// put behind the main window.
#include <QDialog>
#include <QScopeGuard>
#include <QtTest>

#include "common/ProgramFixture.h"
#include "common/ProgramMessageBoxes.h"
#include "common/TestMain.h"
#include "common/WestonSession.h"
#include "core/Messages.h"

namespace {

// Why the test runs on no Wayland session; empty when it does.
QString &noSession()
{
    static QString why;
    return why;
}

} // namespace

class TestWaylandOwners : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (!noSession().isEmpty())
            QSKIP(qPrintable(noSession()));
    }

    void boxesHaveTheMainWindowAsParent_data()
    {
        QTest::addColumn<bool>("question");
        QTest::newRow("warning") << false;
        QTest::newRow("question") << true;
    }
    void boxesHaveTheMainWindowAsParent()
    {
        QFETCH(bool, question);
        mvtest::ProgramFixture program;
        const mvtest::ProgramMessageBoxes messages;
        QVERIFY(program.startWithTwoGames());
        MainWindow *window = program.window.get();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(!QApplication::activeWindow());
        const QWindow *parent = nullptr;
        bool shown = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, &watch, [&] {
            auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!box || !QTest::qWaitForWindowExposed(box))
                return;
            shown = true;
            parent = box->windowHandle()->transientParent();
            box->reject();
        });
        watch.start(50);
        if (question)
            (void)core::askUser(QStringLiteral("Go on?"), {},
                                {QStringLiteral("Go On"), QStringLiteral("Stop")}, 0, 1);
        else
            core::showWarning(QStringLiteral("The run ended with an error."));
        watch.stop();
        QVERIFY(shown);
        QCOMPARE(parent, window->windowHandle());
        QVERIFY(program.quitByCloseButton());
    }
};

// The Wayland session comes before the application, which connects to it as it is made.
int main(int argc, char **argv)
{
    static mvtest::WestonSession session;
    noSession() = mvtest::enterWaylandSession(session);
    TestWaylandOwners test;
    return mvtest::runTest(&test, argc, argv);
}

#include "tst_waylandowners.moc"
