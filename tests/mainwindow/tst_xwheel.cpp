// The wheel of a real mouse over the started program's window, on an X server of the test's own:
// the pointer moved onto a control of a page that scrolls and the wheel's buttons pressed
// (XTest), read by the program on the xcb platform as a user's mouse is. A notch over a slider
// or a drop-down the user did not choose scrolls the page on and changes nothing of the game.

#include <memory>

#include <QComboBox>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>

#include "common/ProgramFixture.h"
#include "common/TestMain.h"
#include "common/XDesktop.h"
#include "mainwindow/GamesListWidget.h"
#include "mainwindow/ShellPageTable.h"
#include "ui/EveryWindow.h"

#ifdef MV_HAVE_XTEST
#include <xcb/xtest.h>
#endif

using namespace mvtest;
using mainwindow::ShellPage;

namespace {

// The X buttons a mouse's wheel presses for a notch up and a notch down.
constexpr quint8 kWheelUp = 4;
constexpr quint8 kWheelDown = 5;

#ifdef MV_HAVE_XTEST
// The pointer to `at` on the screen, then the wheel's button pressed and let go.
void fakeWheel(QPoint at, quint8 button)
{
    xcb_connection_t *connection = xConnection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_test_fake_input(connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, qint16(at.x()),
                        qint16(at.y()), 0);
    xcb_test_fake_input(connection, XCB_BUTTON_PRESS, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection, XCB_BUTTON_RELEASE, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                        0);
    xcb_flush(connection);
}
#else
void fakeWheel(QPoint, quint8) { }
#endif

QVariant valueOf(const QWidget *control)
{
    if (const auto *slider = qobject_cast<const QAbstractSlider *>(control))
        return slider->value();
    if (const auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->currentIndex();
    return {};
}

} // namespace

class TestXWheel : public QObject
{
    Q_OBJECT

    ProgramFixture m_program;

private slots:
    void initTestCase()
    {
        if (!noXServer().isEmpty())
            QSKIP(qPrintable(noXServer()));
#ifndef MV_HAVE_XTEST
        QSKIP("built without XTest (Debian: apt-get install libxcb-xtest0-dev)");
#endif
        // As main() does.
        ui::installWhatEveryWindowShares();
        // The texts of a large system font, so that the pages scroll in the window.
        QFont font = QApplication::font();
        font.setPointSizeF(font.pointSizeF() * 2);
        QApplication::setFont(font);
        QVERIFY(m_program.startWithTwoGames());
    }
    void cleanupTestCase()
    {
        m_program.window.reset();
    }

    void mouseWheelScrollsThePagePastAControl_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("control");
        QTest::newRow("memory slider") << int(ShellPage::Memory) << QStringLiteral("MemSlider");
        QTest::newRow("mixer slider") << int(ShellPage::Mixer) << QStringLiteral("MixerSlider0");
        QTest::newRow("joystick drop-down")
            << int(ShellPage::InputDevices) << QStringLiteral("JoystickPopupmenu");
    }
    void mouseWheelScrollsThePagePastAControl()
    {
        QFETCH(int, page);
        QFETCH(QString, control);
        MainWindow &window = *m_program.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // No window manager gives it the focus: it takes it itself.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.parts().games->showList(1);
        QVERIFY(window.parts().games->selectSlot(core::kFirstUserGameSlot));
        window.showToolbarPage(ShellPage(page));
        window.resize(window.minimumSize());
        auto *area = window.findChild<QScrollArea *>(
            QLatin1String(mainwindow::shellPageEntry(ShellPage(page)).item)
            + QLatin1String("Area"));
        QVERIFY(area);
        QScrollBar *bar = area->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > bar->minimum());
        QWidget *target = nullptr;
        for (QWidget *found : area->widget()->findChildren<QWidget *>(control)) {
            if (found->isVisibleTo(&window))
                target = found;
        }
        QVERIFY(target);
        area->ensureWidgetVisible(target, 0,
                                  qMax(0, (area->viewport()->height() - target->height()) / 2));
        auto *games = window.findChild<QWidget *>(QStringLiteral("GametitleLb"));
        QVERIFY(games);
        games->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(games->hasFocus());
        const auto before = App.Games;
        const QVariant value = valueOf(target);
        const int position = bar->value();
        const bool down = position < bar->maximum();

        fakeWheel(target->mapToGlobal(target->rect().center()), down ? kWheelDown : kWheelUp);

        QTRY_VERIFY2(bar->value() != position || valueOf(target) != value,
                     "the program never saw the wheel");
        // Nor does the control under the pointer take the wheel a moment later.
        QTest::qWait(100);
        QCOMPARE(valueOf(target), value);
        QVERIFY(App.Games == before);
        QVERIFY2(down ? bar->value() > position : bar->value() < position,
                 qPrintable(QString::number(bar->value())));
        QVERIFY(games->hasFocus());
    }
};

int main(int argc, char **argv)
{
    const std::unique_ptr<QProcess> server = mvtest::startXServer();
    TestXWheel test;
    return mvtest::runTest(&test, argc, argv);
}

#include "tst_xwheel.moc"
