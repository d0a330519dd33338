// The wheel over the controls that take it as a value (sliders, dials, number, date and time
// fields, drop-downs, rows of tabs), turned as the platform hands it to a window: in an area that
// can scroll its way, a control the user did not choose lets it scroll the area, and gets no focus
// from it; a chosen control, and any control where nothing scrolls that way, takes it as Qt gives
// it. The windows and their controls are made after the program began to watch the wheel, as every
// window of the program is.

#include <functional>
#include <memory>

#include <QBoxLayout>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDial>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "common/TestMain.h"
#include "common/Wheel.h"
#include "ui/WheelOverControls.h"

using namespace mvtest;

namespace {

// A control of each kind, in the middle of its range, so that the wheel moves it either way.
QWidget *makeControl(const QString &kind, QWidget *parent)
{
    QWidget *control = nullptr;
    if (kind == QLatin1String("slider") || kind == QLatin1String("vertical slider")) {
        auto *slider
            = new QSlider(kind == QLatin1String("slider") ? Qt::Horizontal : Qt::Vertical, parent);
        slider->setRange(0, 100);
        slider->setValue(50);
        control = slider;
    } else if (kind == QLatin1String("dial")) {
        auto *dial = new QDial(parent);
        dial->setRange(0, 100);
        dial->setValue(50);
        control = dial;
    } else if (kind == QLatin1String("spin box")) {
        auto *spin = new QSpinBox(parent);
        spin->setRange(0, 100);
        spin->setValue(50);
        control = spin;
    } else if (kind == QLatin1String("decimal spin box")) {
        auto *spin = new QDoubleSpinBox(parent);
        spin->setRange(0, 100);
        spin->setValue(50);
        control = spin;
    } else if (kind == QLatin1String("date and time")) {
        control = new QDateTimeEdit(QDateTime(QDate(1994, 6, 15), QTime(12, 30)), parent);
    } else if (kind == QLatin1String("drop-down") || kind == QLatin1String("editable drop-down")) {
        auto *combo = new QComboBox(parent);
        combo->setEditable(kind == QLatin1String("editable drop-down"));
        combo->addItems({QStringLiteral("Sound Blaster 16"), QStringLiteral("Sound Blaster Pro"),
                         QStringLiteral("Gravis Ultrasound"), QStringLiteral("Tandy"),
                         QStringLiteral("None")});
        combo->setCurrentIndex(2);
        control = combo;
    } else if (kind == QLatin1String("tabs")) {
        auto *tabs = new QTabBar(parent);
        for (const char *caption : {"General", "Joystick", "Mouse"})
            tabs->addTab(QString::fromLatin1(caption));
        tabs->setCurrentIndex(1);
        control = tabs;
    } else if (kind == QLatin1String("tabs of pages")) {
        auto *pages = new QTabWidget(parent);
        for (const char *caption : {"General", "Joystick", "Mouse"})
            pages->addTab(new QWidget, QString::fromLatin1(caption));
        pages->setCurrentIndex(1);
        // Small enough that its row of tabs shows with the page scrolled to its middle.
        pages->setFixedSize(320, 90);
        control = pages;
    }
    return control;
}

// The part of `control` the wheel is turned over: a page of tabs' own row of tabs.
QWidget *wheelPartOf(QWidget *control)
{
    if (auto *pages = qobject_cast<QTabWidget *>(control))
        return pages->tabBar();
    return control;
}

QVariant valueOf(QWidget *control)
{
    if (auto *slider = qobject_cast<QAbstractSlider *>(control))
        return slider->value();
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(control))
        return spin->text();
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return combo->currentIndex();
    if (auto *tabs = qobject_cast<QTabBar *>(control))
        return tabs->currentIndex();
    if (auto *pages = qobject_cast<QTabWidget *>(control))
        return pages->currentIndex();
    return {};
}

// Qt reads a sideways turn as a value on sliders, dials and tabs only; fields and drop-downs read
// up and down alone.
bool readsSidewaysTurns(const QString &kind)
{
    return kind.contains(QLatin1String("slider")) || kind == QLatin1String("dial")
        || kind.startsWith(QLatin1String("tabs"));
}

// A window with a field that holds the keyboard and, under it, an area showing a page with the
// control in its middle: room around it on every side, so that the area scrolls either way
// where it is smaller than the page.
struct WheelWindow
{
    explicit WheelWindow(const QString &kind, QSize areaSize)
    {
        window.setObjectName(QStringLiteral("WheelWindow"));
        auto *column = new QVBoxLayout(&window);
        field = new QLineEdit(&window);
        field->setObjectName(QStringLiteral("Field"));
        column->addWidget(field);
        area = new QScrollArea(&window);
        area->setObjectName(QStringLiteral("Area"));
        area->setFixedSize(areaSize);
        area->setWidgetResizable(true);
        column->addWidget(area);
        page = new QWidget;
        page->setObjectName(QStringLiteral("Page"));
        page->setMinimumSize(900, 1200);
        auto *rows = new QVBoxLayout(page);
        rows->addStretch();
        auto *row = new QHBoxLayout;
        row->addStretch();
        control = makeControl(kind, page);
        control->setObjectName(QStringLiteral("Control"));
        row->addWidget(control);
        row->addStretch();
        rows->addLayout(row);
        rows->addStretch();
        area->setWidget(page);
    }

    bool show()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        // The page scrolled to the control, wherever it can scroll.
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum() / 2);
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum() / 2);
        field->setFocus();
        return field->hasFocus();
    }

    QWidget window;
    QLineEdit *field = nullptr;
    QScrollArea *area = nullptr;
    QWidget *page = nullptr;
    QWidget *control = nullptr;
};

// The area sizes of the table: the whole page, or shorter or narrower than it.
QSize areaSize(const QString &scrolls)
{
    if (scrolls == QLatin1String("up and down"))
        return {960, 300};
    if (scrolls == QLatin1String("sideways"))
        return {300, 1260};
    if (scrolls == QLatin1String("both ways"))
        return {300, 300};
    return {960, 1260};
}

QStringList controlKinds()
{
    return {QStringLiteral("slider"),
            QStringLiteral("vertical slider"),
            QStringLiteral("dial"),
            QStringLiteral("spin box"),
            QStringLiteral("decimal spin box"),
            QStringLiteral("date and time"),
            QStringLiteral("drop-down"),
            QStringLiteral("editable drop-down"),
            QStringLiteral("tabs"),
            QStringLiteral("tabs of pages")};
}

} // namespace

class TestWheelOverControls : public QObject
{
    Q_OBJECT

private slots:
    // As main() does it.
    void initTestCase() { ui::letTheWheelScrollPastControls(); }

    // Every kind of control, with and without the keyboard, in an area that scrolls up and down,
    // sideways, both ways or not at all, a mouse's notch turned down or right over it.
    void wheelScrollsTheAreaPastAControlNotChosen_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<QString>("scrolls");
        QTest::addColumn<bool>("sideways");
        for (const QString &kind : controlKinds()) {
            for (const bool focused : {false, true}) {
                for (const char *scrolls : {"up and down", "sideways", "both ways", "nowhere"}) {
                    for (const bool sideways : {false, true}) {
                        QTest::addRow("%s, %s, area scrolls %s, turned %s", qPrintable(kind),
                                      focused ? "focused" : "not focused", scrolls,
                                      sideways ? "right" : "down")
                            << kind << focused << QString::fromLatin1(scrolls) << sideways;
                    }
                }
            }
        }
    }
    void wheelScrollsTheAreaPastAControlNotChosen()
    {
        QFETCH(QString, kind);
        QFETCH(bool, focused);
        QFETCH(QString, scrolls);
        QFETCH(bool, sideways);
        WheelWindow w(kind, areaSize(scrolls));
        QVERIFY(w.show());
        QWidget *part = wheelPartOf(w.control);
        if (focused) {
            part->setFocus();
            QVERIFY(part->hasFocus());
        }
        QScrollBar *bar = sideways ? w.area->horizontalScrollBar() : w.area->verticalScrollBar();
        const bool areaScrolls = bar->maximum() > bar->minimum();
        QCOMPARE(areaScrolls,
                 scrolls == QLatin1String("both ways")
                     || scrolls == QLatin1String(sideways ? "sideways" : "up and down"));
        QVERIFY(w.area->viewport()->rect().contains(
            part->mapTo(w.area->viewport(), part->rect().center())));
        const QVariant value = valueOf(w.control);
        const int position = bar->value();
        const Qt::FocusPolicy policy = part->focusPolicy();

        turnWheelOver(part, sideways ? notchRight() : notchDown());

        QCOMPARE(part->focusPolicy(), policy);
        if (areaScrolls && !focused) {
            QCOMPARE(valueOf(w.control), value);
            QVERIFY2(bar->value() > position, qPrintable(QString::number(bar->value())));
            // The wheel gave the control no focus on its way past.
            QVERIFY(w.field->hasFocus());
            return;
        }
        // Qt's own: the control takes the turn and the area stays.
        QCOMPARE(bar->value(), position);
        if (!sideways || readsSidewaysTurns(kind))
            QVERIFY2(valueOf(w.control) != value, qPrintable(valueOf(w.control).toString()));
        else
            QCOMPARE(valueOf(w.control), value);
    }

    // A touchpad's stroke goes where its first part went, wherever the pointer comes to rest on
    // the way: the area it began to scroll goes on scrolling over a control, and a chosen control
    // that took it keeps it over the page. Where nothing scrolls the control takes it.
    void touchpadStrokeStaysWhereItBegan_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("beginsOverControl");
        QTest::addColumn<bool>("areaScrolls");
        QTest::addColumn<bool>("controlTakes");
        for (const QString &kind : controlKinds()) {
            QTest::addRow("%s not focused, begun over it", qPrintable(kind))
                << kind << false << true << true << false;
            QTest::addRow("%s not focused, begun beside it", qPrintable(kind))
                << kind << false << false << true << false;
            QTest::addRow("%s focused, begun over it", qPrintable(kind))
                << kind << true << true << true << true;
            QTest::addRow("%s not focused, nothing scrolls", qPrintable(kind))
                << kind << false << true << false << true;
        }
    }
    void touchpadStrokeStaysWhereItBegan()
    {
        QFETCH(QString, kind);
        QFETCH(bool, focused);
        QFETCH(bool, beginsOverControl);
        QFETCH(bool, areaScrolls);
        QFETCH(bool, controlTakes);
        WheelWindow w(kind, areaSize(QLatin1String(areaScrolls ? "up and down" : "nowhere")));
        QVERIFY(w.show());
        QWidget *part = wheelPartOf(w.control);
        if (focused) {
            part->setFocus();
            QVERIFY(part->hasFocus());
        }
        QScrollBar *bar = w.area->verticalScrollBar();
        const QVariant value = valueOf(w.control);
        const int position = bar->value();
        QWidget *top = &w.window;
        const QPoint onControl = part->mapTo(top, part->rect().center());
        // Beside the control, on the bare page.
        const QPoint beside = w.area->viewport()->mapTo(top, QPoint(8, 8));

        // The stroke begins at one place and goes on, the pointer resting, over the other.
        const QPoint first = beginsOverControl ? onControl : beside;
        const QPoint then = beginsOverControl ? beside : onControl;
        turnWheelAt(top, first, stroke(Qt::ScrollBegin));
        turnWheelAt(top, first, stroke(Qt::ScrollUpdate));
        const QVariant afterFirst = valueOf(w.control);
        const int scrolledFirst = bar->value();
        // Where the area scrolled, the control has moved under the pointer: the stroke goes on
        // over where it is now.
        const QPoint next = beginsOverControl ? then : part->mapTo(top, part->rect().center());
        turnWheelAt(top, next, stroke(Qt::ScrollUpdate));
        turnWheelAt(top, next, stroke(Qt::ScrollUpdate));
        turnWheelAt(top, next, stroke(Qt::ScrollEnd));

        // The control takes the stroke as Qt gives it; at the end of its range Qt passes the
        // rest on to the page.
        if (controlTakes) {
            QCOMPARE(scrolledFirst, position);
            QVERIFY2(afterFirst != value, qPrintable(afterFirst.toString()));
            return;
        }
        QCOMPARE(valueOf(w.control), value);
        QVERIFY2(scrolledFirst > position, qPrintable(QString::number(scrolledFirst)));
        QVERIFY2(bar->value() > scrolledFirst, qPrintable(QString::number(bar->value())));
        QVERIFY(w.field->hasFocus());
    }

    // A control added to a page already shown, in a window made after the watch began, lets the
    // wheel pass as the others do; with the keyboard it takes the wheel again.
    void controlAddedLaterLetsTheWheelPass()
    {
        WheelWindow w(QStringLiteral("slider"), areaSize(QStringLiteral("up and down")));
        QVERIFY(w.show());
        auto *later = new QComboBox(w.page);
        later->addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        later->setCurrentIndex(1);
        // Under the slider, in the middle of the page.
        static_cast<QVBoxLayout *>(w.page->layout())->insertWidget(2, later);
        later->show();
        w.area->ensureWidgetVisible(later, 10, 130);
        QTRY_VERIFY(later->isVisible() && w.area->verticalScrollBar()->value() > 0);
        const int position = w.area->verticalScrollBar()->value();
        turnWheelOver(later, notchUp());
        QCOMPARE(later->currentIndex(), 1);
        QVERIFY(w.area->verticalScrollBar()->value() < position);

        later->setFocus();
        QVERIFY(later->hasFocus());
        const int focusedAt = w.area->verticalScrollBar()->value();
        turnWheelOver(later, notchUp());
        QCOMPARE(later->currentIndex(), 0);
        QCOMPARE(w.area->verticalScrollBar()->value(), focusedAt);
    }

    // A focused control at the end of its range lets the wheel on to the page, as Qt has it.
    void focusedSliderAtItsEndLetsThePageScroll()
    {
        WheelWindow w(QStringLiteral("slider"), areaSize(QStringLiteral("up and down")));
        QVERIFY(w.show());
        auto *slider = static_cast<QSlider *>(w.control);
        slider->setValue(slider->minimum());
        slider->setFocus();
        const int position = w.area->verticalScrollBar()->value();
        turnWheelOver(slider, notchDown());
        QCOMPARE(slider->value(), slider->minimum());
        QVERIFY(w.area->verticalScrollBar()->value() > position);
    }
};

MV_TEST_MAIN(TestWheelOverControls)
#include "tst_wheelovercontrols.moc"
