// The wheel over the game's pages of the started program, turned as the platform hands it to the
// window: in a window small enough that the page scrolls, a user scrolling the page whose pointer
// comes to rest over a slider, a drop-down or a row of tabs goes on scrolling the page and changes
// nothing of the game; the control the user chose (clicked, or reached by Tab) takes the wheel,
// and so does every control of a page that does not scroll.

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTest>

#include "common/ProgramFixture.h"
#include "common/TestMain.h"
#include "common/Wheel.h"
#include "mainwindow/GamesListWidget.h"
#include "mainwindow/ShellPageTable.h"
#include "ui/EveryWindow.h"

using namespace mvtest;
using mainwindow::ShellPage;

namespace {

constexpr qint64 kGame = core::kFirstUserGameSlot;

bool takesTheWheelAsValue(const QWidget *widget)
{
    return (qobject_cast<const QAbstractSlider *>(widget)
            && !qobject_cast<const QScrollBar *>(widget))
        || qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QTabBar *>(widget);
}

QVariant valueOf(const QWidget *control)
{
    if (const auto *slider = qobject_cast<const QAbstractSlider *>(control))
        return slider->value();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(control))
        return spin->text();
    if (const auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->currentIndex();
    if (const auto *tabs = qobject_cast<const QTabBar *>(control))
        return tabs->currentIndex();
    return {};
}

QString nameOf(const QWidget *control)
{
    return control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                           : control->objectName();
}

} // namespace

class TestPageWheel : public QObject
{
    Q_OBJECT

    ProgramFixture m_program;
    QFont m_font;

    MainWindow &window() { return *m_program.window; }
    QWidget *gamesList() { return window().findChild<QWidget *>(QStringLiteral("GametitleLb")); }

    // The game's page `page` in a window as small as it goes, the program's texts as large as a
    // user with a large system font reads them, where the page scrolls up and down; or in the
    // usual size in a window as large as the screen, where it does not. The focus in the games
    // list. Nullptr where the page does not come so.
    QScrollArea *showPage(ShellPage page, bool scrolls)
    {
        QFont font = m_font;
        if (scrolls)
            font.setPointSizeF(m_font.pointSizeF() * 2);
        if (QApplication::font() != font)
            QApplication::setFont(font);
        window().showNormal();
        QApplication::setActiveWindow(&window());
        if (!QTest::qWaitForWindowActive(&window()))
            return nullptr;
        window().parts().games->showList(1);
        if (!window().parts().games->selectSlot(kGame))
            return nullptr;
        window().showToolbarPage(page);
        auto *area = window().findChild<QScrollArea *>(
            QLatin1String(mainwindow::shellPageEntry(page).item) + QLatin1String("Area"));
        if (!area)
            return nullptr;
        if (scrolls)
            window().resize(window().minimumSizeHint());
        else
            window().resize(window().screen()->availableSize());
        const bool sized = QTest::qWaitFor([area, scrolls] {
            const QScrollBar *bar = area->verticalScrollBar();
            return (bar->maximum() > bar->minimum()) == scrolls;
        });
        if (!sized)
            return nullptr;
        gamesList()->setFocus(Qt::TabFocusReason);
        return gamesList()->hasFocus() ? area : nullptr;
    }

    // `control` scrolled to the middle of the area, where the area lets it.
    static bool inSight(QScrollArea *area, QWidget *control)
    {
        const int room = area->viewport()->height() - control->height();
        area->ensureWidgetVisible(control, 0, qMax(0, room / 2));
        return area->viewport()->rect().contains(
            control->mapTo(area->viewport(), control->rect().center()));
    }

private slots:
    void initTestCase()
    {
        // As main() does.
        ui::installWhatEveryWindowShares();
        m_font = QApplication::font();
        QVERIFY(m_program.startWithTwoGames());
    }
    void cleanupTestCase()
    {
        m_program.window.reset();
        QApplication::setFont(m_font);
    }

    // Every slider, field, drop-down and row of tabs of every page, the page scrolling and the
    // keyboard in the games list: a notch of the wheel over it scrolls the page on and leaves the
    // control and the game as they were.
    void wheelScrollsThePagePastEveryControl_data()
    {
        QTest::addColumn<int>("page");
        for (const mainwindow::ShellPageEntry &entry : mainwindow::shellPages())
            QTest::addRow("%s", entry.item) << int(entry.page);
    }
    void wheelScrollsThePagePastEveryControl()
    {
        QFETCH(int, page);
        QScrollArea *area = showPage(ShellPage(page), true);
        if (!area)
            QSKIP("the page shows whole all the same");
        QScrollBar *bar = area->verticalScrollBar();
        int met = 0;
        for (QWidget *control : area->widget()->findChildren<QWidget *>()) {
            if (!takesTheWheelAsValue(control) || !control->isVisibleTo(&window())
                || !control->isEnabled() || !inSight(area, control))
                continue;
            ++met;
            const QString name = nameOf(control);
            const auto before = App.Games;
            const QVariant value = valueOf(control);
            const int position = bar->value();
            const bool down = position < bar->maximum();
            turnWheelOver(control, down ? notchDown() : notchUp());
            QVERIFY2(valueOf(control) == value, qPrintable(name));
            QVERIFY2(App.Games == before, qPrintable(name));
            QVERIFY2(
                down ? bar->value() > position : bar->value() < position,
                qPrintable(QStringLiteral("%1: the page stayed at %2").arg(name).arg(position)));
            QVERIFY2(gamesList()->hasFocus(), qPrintable(name));
        }
        if (met == 0)
            QSKIP("no control of the page takes the wheel");
    }

    // A control of each kind the pages have, chosen or not, on a page that scrolls or not, under
    // a mouse's notch down and up or a touchpad's stroke down.
    void wheelOverAControlOfAPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("scrolls");
        QTest::addColumn<bool>("touchpad");
        const struct
        {
            ShellPage page;
            const char *control;
        } controls[] = {
            {ShellPage::Memory, "MemSlider"},
            {ShellPage::Mixer, "MixerSlider0"},
            {ShellPage::InputDevices, "MouseSlider0"},
            {ShellPage::InputDevices, "JoystickPopupmenu"},
            {ShellPage::CdRom, "DrvFldrCDPopup"},
            {ShellPage::InputDevices, "qt_tabwidget_tabbar"},
            {ShellPage::Sound, "qt_tabwidget_tabbar"},
        };
        for (const auto &row : controls) {
            for (const bool focused : {false, true}) {
                for (const bool scrolls : {true, false}) {
                    for (const bool touchpad : {false, true}) {
                        QTest::addRow(
                            "%s %s, %s, page %s, %s", mainwindow::shellPageEntry(row.page).item,
                            row.control, focused ? "focused" : "not focused",
                            scrolls ? "scrolls" : "whole", touchpad ? "touchpad" : "mouse")
                            << int(row.page) << QString::fromLatin1(row.control) << focused
                            << scrolls << touchpad;
                    }
                }
            }
        }
    }
    void wheelOverAControlOfAPage()
    {
        QFETCH(int, page);
        QFETCH(QString, control);
        QFETCH(bool, focused);
        QFETCH(bool, scrolls);
        QFETCH(bool, touchpad);
        QScrollArea *area = showPage(ShellPage(page), scrolls);
        QVERIFY(area);
        QWidget *target = nullptr;
        for (QWidget *found : area->widget()->findChildren<QWidget *>(control)) {
            if (found->isVisibleTo(&window()))
                target = found;
        }
        QVERIFY(target);
        QVERIFY(inSight(area, target));
        if (focused) {
            target->setFocus(Qt::TabFocusReason);
            QVERIFY(target->hasFocus());
        }
        QScrollBar *bar = area->verticalScrollBar();
        const auto before = App.Games;
        const QVariant value = valueOf(target);
        const int position = bar->value();
        // The page's way first where it can go on down, the other way then: the control moves
        // on one of them wherever it stands in its range.
        const bool down = !scrolls || position < bar->maximum();
        bool changed = false;
        bool moved = false;
        bool storedChange = false;
        const auto turned = [&] {
            changed |= valueOf(target) != value;
            moved |= bar->value() != position;
            storedChange |= App.Games != before;
        };
        if (touchpad) {
            const WheelTurn part = stroke(Qt::ScrollUpdate);
            const WheelTurn way = {down ? part.angle : -part.angle,
                                   down ? part.pixels : -part.pixels, Qt::ScrollUpdate};
            QWidget *top = &window();
            const QPoint at = target->mapTo(top, target->rect().center());
            turnWheelAt(top, at, stroke(Qt::ScrollBegin));
            turnWheelAt(top, at, way);
            turned();
            turnWheelAt(top, at, way);
            turned();
            turnWheelAt(top, at, stroke(Qt::ScrollEnd));
        } else {
            turnWheelOver(target, down ? notchDown() : notchUp());
            turned();
            // The pointer on the control again, wherever the page went.
            QVERIFY(inSight(area, target));
            turnWheelOver(target, down ? notchUp() : notchDown());
            turned();
        }

        if (scrolls && !focused) {
            QVERIFY2(!changed, qPrintable(valueOf(target).toString()));
            QVERIFY(!storedChange);
            QVERIFY(moved);
            QVERIFY(gamesList()->hasFocus());
            return;
        }
        // Qt's own: the control takes the wheel (a row of tabs takes a mouse's, and leaves a
        // touchpad's strokes to the page, where Qt scrolls the tabs that do not fit instead).
        if (touchpad && qobject_cast<QTabBar *>(target))
            return;
        QVERIFY2(changed, qPrintable(valueOf(target).toString()));
    }
};

MV_TEST_MAIN(TestPageWheel)
#include "tst_pagewheel.moc"
