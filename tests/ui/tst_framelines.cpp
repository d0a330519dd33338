// The frames the program draws itself, on screens scaled as laptops' are: each frame as thick on
// all four sides and as far from each edge, with nothing of what lies behind it showing between
// the frame and the edge it belongs to, and the dotted focus frame of a button centred in it. Each
// is drawn at a place that falls between the screen's pixels, as a tile in a row or a window on a
// desktop does.

#include <cstdlib>
#include <functional>
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include "common/ProgramStyle.h"
#include "common/TestMain.h"
#include "common/TestPalette.h"
#include "menus/AboutWindow.h"
#include "ui/FocusFrameStyle.h"
#include "ui/MachineTile.h"

namespace {

// A widget shown in a window, and the rectangle of it (in its own coordinates) along whose edges
// the program draws a frame.
struct Framed
{
    std::unique_ptr<QWidget> window;
    QWidget *widget = nullptr;
    QRect area;
    // How deep into the area, in logical pixels, the frame and what the program draws along it
    // reach before the area's content may start.
    int depth = 0;
    // Whether the area's bottom is the frame's: a band at the top of a window has its own
    // outline there, over what follows it.
    bool bottom = true;
    // The pixels by which a side may be thicker than another: a list's frame meets its content,
    // which lies where Qt rounds it on the screen's pixels.
    int slack = 0;
};

using Build = std::function<Framed()>;

// A window of no layout, its widgets placed at odd logical pixels.
std::unique_ptr<QWidget> plainWindow(QSize size)
{
    auto window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("Window"));
    window->resize(size);
    return window;
}

void showActive(QWidget *window, QWidget *focus)
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    if (!focus)
        return;
    // A focus frame shows when the focus came by the keyboard.
    focus->setFocus(Qt::TabFocusReason);
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    QVERIFY(focus->hasFocus());
}

Framed machineTile(bool marked)
{
    Framed framed;
    framed.window = plainWindow({120, 90});
    auto *tile = new ui::MachineTile(QStringLiteral("Tile"), framed.window.get());
    tile->setKey(QStringLiteral("VGA"), {});
    tile->setMarked(marked);
    tile->setGeometry(3, 5, 61, tile->sizeHint().height());
    showActive(framed.window.get(), tile);
    framed.widget = tile;
    framed.area = tile->rect();
    // Its edge, a pixel of its fill and its focus frame.
    framed.depth = 5;
    return framed;
}

Framed focusedList()
{
    Framed framed;
    framed.window = plainWindow({160, 120});
    auto *list = new QListWidget(framed.window.get());
    list->setObjectName(QStringLiteral("List"));
    list->setGeometry(3, 5, 101, 81);
    showActive(framed.window.get(), list);
    framed.widget = list;
    framed.area = list->rect();
    framed.depth = 2;
    framed.slack = 1;
    return framed;
}

Framed darkCheckBox()
{
    Framed framed;
    framed.window = plainWindow({160, 60});
    framed.window->setPalette(mvtest::darkDesktopPalette());
    auto *box = new QCheckBox(QStringLiteral("Aspect correction"), framed.window.get());
    box->setObjectName(QStringLiteral("Box"));
    box->move(3, 5);
    box->adjustSize();
    // Without the focus, which the style frames in the highlight.
    showActive(framed.window.get(), nullptr);
    QStyleOptionButton option;
    option.initFrom(box);
    framed.widget = box;
    framed.area = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    // Inside the outline the style shades the box from top to bottom.
    framed.depth = 1;
    return framed;
}

Framed aboutBand()
{
    Framed framed;
    framed.window = std::make_unique<menus::AboutWindow>(menus::AboutWindow::Page::Program);
    // As wide as a desktop may make it, at an odd width.
    framed.window->resize(framed.window->sizeHint() + QSize(1, 0));
    if (framed.window->width() % 2 == 0)
        framed.window->resize(framed.window->size() + QSize(1, 0));
    showActive(framed.window.get(), nullptr);
    framed.widget = framed.window.get();
    // The top of the band, above its picture and its line.
    framed.area = QRect(0, 0, framed.window->width(), 12);
    framed.depth = 2;
    framed.bottom = false;
    return framed;
}

Framed focusedButton()
{
    Framed framed;
    framed.window = plainWindow({160, 60});
    auto *button = new QPushButton(QStringLiteral("Browse"), framed.window.get());
    button->setObjectName(QStringLiteral("Button"));
    button->setGeometry(3, 5, 101, 31);
    showActive(framed.window.get(), button);
    framed.widget = button;
    framed.area = button->rect();
    // The style's edge, and the dotted frame a few pixels inside it.
    framed.depth = 8;
    return framed;
}

// The window as a screen of `ratio` shows it, and where the framed area lies on it.
QImage rendered(const Framed &framed, qreal ratio, QRect &area)
{
    QWidget *window = framed.window.get();
    QImage image((QSizeF(window->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    window->render(&image);
    const QRectF logical(framed.widget->mapTo(window, framed.area.topLeft()), framed.area.size());
    const QRectF mapped(logical.topLeft() * ratio, logical.size() * ratio);
    area = QRect(QPoint(qRound(mapped.left()), qRound(mapped.top())),
                 QPoint(qRound(mapped.right()) - 1, qRound(mapped.bottom()) - 1));
    return image;
}

// The colours from the edge inwards, each with the number of pixels it lasts.
struct Run
{
    QRgb colour = 0;
    int length = 0;
};

QList<Run> runs(const QImage &image, QPoint from, QPoint step, int count)
{
    QList<Run> found;
    for (int i = 0; i < count; ++i) {
        const QRgb pixel = image.pixel(from + step * i);
        if (found.isEmpty() || found.last().colour != pixel)
            found.append({pixel, 0});
        ++found.last().length;
    }
    return found;
}

QString told(const QList<Run> &side)
{
    QStringList parts;
    for (const Run &run : side)
        parts << QStringLiteral("%1x%2")
                     .arg(run.colour & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                     .arg(run.length);
    return parts.join(QLatin1Char(' '));
}

// Whether two sides show the same colours in the same order, none more than `slack` pixels longer
// than on the other.
bool alike(const QList<Run> &one, const QList<Run> &other, int slack)
{
    if (one.size() != other.size())
        return false;
    for (qsizetype i = 0; i < one.size(); ++i) {
        if (one[i].colour != other[i].colour || std::abs(one[i].length - other[i].length) > slack)
            return false;
    }
    return true;
}

} // namespace

Q_DECLARE_METATYPE(Build)

class TestFrameLines : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ui::useFocusFrameStyle(); }

    void framesAreEvenOnEverySide_data()
    {
        QTest::addColumn<Build>("build");
        QTest::addColumn<qreal>("ratio");
        const std::pair<const char *, Build> kinds[] = {
            {"a machine tile with the focus", [] { return machineTile(false); }},
            {"the chosen machine tile with the focus", [] { return machineTile(true); }},
            {"a list with the focus", focusedList},
            {"a check box on a dark desktop", darkCheckBox},
            {"the band of the About window", aboutBand},
        };
        for (const auto &[kind, build] : kinds) {
            for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0})
                QTest::addRow("%s at %d %%", kind, qRound(ratio * 100)) << build << ratio;
        }
    }

    void framesAreEvenOnEverySide()
    {
        QFETCH(Build, build);
        QFETCH(qreal, ratio);
        const Framed framed = build();
        QVERIFY(framed.widget);
        QRect area;
        const QImage image = rendered(framed, ratio, area);
        const int left = area.left();
        const int top = area.top();
        const int right = area.right();
        const int bottom = area.bottom();
        const int depth = qRound(framed.depth * ratio);
        const int middleX = (left + right) / 2;
        const int middleY = (top + bottom) / 2;
        QList<std::pair<const char *, QList<Run>>> sides = {
            {"left", runs(image, {left, middleY}, {1, 0}, depth)},
            {"right", runs(image, {right, middleY}, {-1, 0}, depth)},
            {"top", runs(image, {middleX, top}, {0, 1}, depth)},
        };
        if (framed.bottom)
            sides.append({"bottom", runs(image, {middleX, bottom}, {0, -1}, depth)});
        for (const auto &[side, found] : std::as_const(sides)) {
            QVERIFY2(
                alike(found, sides.first().second, framed.slack),
                qPrintable(QStringLiteral("from the left edge inwards %1, from the %2 %3")
                               .arg(told(sides.first().second), QLatin1String(side), told(found))));
        }
    }

    // A field to read shows where the focus stands, in the styles Qt has on Linux (a user may
    // choose the Windows style): it has no caret, and when empty, or scrolled back to its start
    // as Tab leaves it, no selection to show the focus either.
    void aFieldToReadShowsItsFocus_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("text");
        for (const char *style : {"Fusion", "Windows"}) {
            QTest::addRow("%s", style)
                << QString::fromLatin1(style) << QStringLiteral("/usr/bin/dosbox");
            QTest::addRow("%s, empty", style) << QString::fromLatin1(style) << QString();
        }
    }

    void aFieldToReadShowsItsFocus()
    {
        QFETCH(QString, style);
        QFETCH(QString, text);
        const mvtest::ProgramStyleOver styled(style);
        std::unique_ptr<QWidget> window = plainWindow({200, 90});
        auto *field = new QLineEdit(text, window.get());
        field->setObjectName(QStringLiteral("Field"));
        field->setReadOnly(true);
        field->setGeometry(3, 5, 151, field->sizeHint().height());
        auto *next = new QPushButton(QStringLiteral("Browse"), window.get());
        next->setObjectName(QStringLiteral("Button"));
        next->setGeometry(3, 50, 101, 31);
        showActive(window.get(), field);
        field->deselect();
        const QImage focused = field->grab().toImage();
        next->setFocus(Qt::TabFocusReason);
        QVERIFY(!field->hasFocus());
        QVERIFY2(field->grab().toImage() != focused,
                 "the field looks the same with the focus as without");
    }

    // The dotted frame of a push button with the focus stands as far inside it on every side.
    void dottedFocusFrameIsCentred_data()
    {
        QTest::addColumn<qreal>("ratio");
        for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0})
            QTest::addRow("at %d %%", qRound(ratio * 100)) << ratio;
    }

    void dottedFocusFrameIsCentred()
    {
        QFETCH(qreal, ratio);
        const Framed framed = focusedButton();
        QVERIFY(framed.widget);
        QRect area;
        const QImage image = rendered(framed, ratio, area);
        const QRgb ink = framed.widget->palette().color(QPalette::ButtonText).rgb();
        // The nearest dot to the edge anywhere along the middle half of the side: a single line
        // across it may pass between two dots.
        const int depth = qRound(framed.depth * ratio);
        const auto nearest = [&](QPoint edge, QPoint along, QPoint inwards, int length) {
            int found = depth;
            for (int k = length / 4; k < length * 3 / 4; ++k) {
                for (int i = 0; i < found; ++i) {
                    if (image.pixel(edge + along * k + inwards * i) == ink)
                        found = i;
                }
            }
            return found;
        };
        const int fromLeft = nearest(area.topLeft(), {0, 1}, {1, 0}, area.height());
        QVERIFY2(fromLeft < depth, "the button shows no dotted frame");
        QCOMPARE(nearest(area.topRight(), {0, 1}, {-1, 0}, area.height()), fromLeft);
        QCOMPARE(nearest(area.topLeft(), {1, 0}, {0, 1}, area.width()), fromLeft);
        QCOMPARE(nearest(area.bottomLeft(), {1, 0}, {0, -1}, area.width()), fromLeft);
    }
};

MV_TEST_MAIN(TestFrameLines)
#include "tst_framelines.moc"
