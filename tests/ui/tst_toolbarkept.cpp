// A main window's tool bar drawn from the picture the program's style keeps of it: each drawing
// looks as the platform's style draws the bar itself, the first and the ones after it, in every
// place among the bars, in an active window and an inactive one, in other colours and on a
// scaled screen, wherever the bar stands in what is painted.

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QStyleOptionToolBar>
#include <QTest>
#include <QToolBar>

#include "common/ProgramStyle.h"
#include "common/TestMain.h"
#include "common/TestPalette.h"
#include "ui/FocusFrameStyle.h"

namespace {

// The bar drawn by `style` at (7, 5) of a picture grounded in a colour of its own, at `ratio`.
QImage drawnBy(const QStyle *style, const QStyleOptionToolBar &bar, const QWidget *widget,
               qreal ratio)
{
    const QSize size = bar.rect.size() + QSize(14, 10);
    QImage picture(size * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(QColor(30, 160, 90));
    QPainter painter(&picture);
    QStyleOptionToolBar placed = bar;
    placed.rect.moveTopLeft(QPoint(7, 5));
    style->drawControl(QStyle::CE_ToolBar, &placed, &painter, widget);
    return picture;
}

// A top bar of `toolBar`'s window, alone on its line, in the window's state `active`.
QStyleOptionToolBar topBar(const QToolBar *toolBar, QStyleOptionToolBar::ToolBarPosition line,
                           const QPalette &palette, bool active)
{
    QStyleOptionToolBar bar;
    bar.initFrom(toolBar);
    bar.rect = QRect(0, 0, 420, 46);
    bar.toolBarArea = Qt::TopToolBarArea;
    bar.positionOfLine = line;
    bar.positionWithinLine = QStyleOptionToolBar::OnlyOne;
    bar.state = QStyle::State_Enabled | QStyle::State_Horizontal;
    bar.state.setFlag(QStyle::State_Active, active);
    bar.palette = palette;
    bar.palette.setCurrentColorGroup(active ? QPalette::Active : QPalette::Inactive);
    return bar;
}

// A main window's tool bar under the program's style over Fusion, while it lives.
struct MainWindowBar
{
    const mvtest::ProgramStyleOver style {QStringLiteral("Fusion")};
    const ui::FocusFrameStyle *program
        = dynamic_cast<const ui::FocusFrameStyle *>(QApplication::style());
    QMainWindow window;
    QToolBar *toolBar = new QToolBar(&window);

    MainWindowBar() { window.addToolBar(Qt::TopToolBarArea, toolBar); }
};

} // namespace

class TestToolBarKept : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aKeptBarLooksAsTheStyleDrawsIt_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("only bar") << int(QStyleOptionToolBar::OnlyOne) << true << false << 1.0;
        QTest::newRow("first of two lines")
            << int(QStyleOptionToolBar::Beginning) << true << false << 1.0;
        QTest::newRow("last of two lines") << int(QStyleOptionToolBar::End) << true << false << 1.0;
        QTest::newRow("inactive window")
            << int(QStyleOptionToolBar::OnlyOne) << false << false << 1.0;
        QTest::newRow("dark colours") << int(QStyleOptionToolBar::OnlyOne) << true << true << 1.0;
        QTest::newRow("scaled 150 %") << int(QStyleOptionToolBar::OnlyOne) << true << false << 1.5;
        QTest::newRow("scaled 200 %, dark")
            << int(QStyleOptionToolBar::End) << false << true << 2.0;
    }

    void aKeptBarLooksAsTheStyleDrawsIt()
    {
        QFETCH(int, line);
        QFETCH(bool, active);
        QFETCH(bool, dark);
        QFETCH(qreal, ratio);
        const MainWindowBar shown;
        const ui::FocusFrameStyle *program = shown.program;
        QVERIFY(program);
        const QToolBar *toolBar = shown.toolBar;
        QStyleOptionToolBar bar
            = topBar(toolBar, QStyleOptionToolBar::ToolBarPosition(line),
                     dark ? mvtest::darkDesktopPalette() : program->standardPalette(), active);

        const QImage own = drawnBy(program->baseStyle(), bar, toolBar, ratio);
        // The first drawing keeps the picture; the second is drawn from it.
        QCOMPARE(drawnBy(program, bar, toolBar, ratio), own);
        QCOMPARE(drawnBy(program, bar, toolBar, ratio), own);
        // Another width is another picture.
        bar.rect.setWidth(300);
        QCOMPARE(drawnBy(program, bar, toolBar, ratio),
                 drawnBy(program->baseStyle(), bar, toolBar, ratio));
    }

    // Colours of an inactive window of their own: the bar of an active window and that of an
    // inactive one are two pictures.
    void anInactiveWindowsColoursAreItsOwn()
    {
        const MainWindowBar shown;
        const ui::FocusFrameStyle *program = shown.program;
        QVERIFY(program);
        const QToolBar *toolBar = shown.toolBar;
        QPalette colours = program->standardPalette();
        colours.setColor(QPalette::Inactive, QPalette::Window, QColor(200, 180, 120));
        for (const bool active : {true, false}) {
            const QStyleOptionToolBar bar
                = topBar(toolBar, QStyleOptionToolBar::OnlyOne, colours, active);
            QCOMPARE(drawnBy(program, bar, toolBar, 1.0),
                     drawnBy(program->baseStyle(), bar, toolBar, 1.0));
        }
    }

    // The kept pictures follow a change of colours: the bar drawn before in the light colours
    // is drawn in the dark ones once the window takes them.
    void aBarFollowsTheWindowsColours()
    {
        const mvtest::ProgramStyleOver style(QStringLiteral("Fusion"));
        QMainWindow window;
        window.resize(500, 300);
        auto *toolBar = new QToolBar(&window);
        toolBar->addAction(QStringLiteral("Game info"));
        window.addToolBar(Qt::TopToolBarArea, toolBar);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage light = toolBar->grab().toImage();
        window.setPalette(mvtest::darkDesktopPalette());
        QCoreApplication::processEvents();
        const QImage dark = toolBar->grab().toImage();
        QVERIFY(light != dark);
        const QColor ground = dark.pixelColor(dark.width() / 2, dark.height() / 2);
        QVERIFY2(ground.lightness() < 128, qPrintable(ground.name()));
    }
};

MV_TEST_MAIN(TestToolBarKept)
#include "tst_toolbarkept.moc"
