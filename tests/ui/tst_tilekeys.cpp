// The keys of rows of choices and of the toolbars: the arrow keys move the focus along a row
// of segments or tiles without choosing, Space chooses the one with the focus, a strip of tiles
// scrolls on under the focus at its ends, and a toolbar's buttons take the focus and the arrows.

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/ProgramStyle.h"
#include "common/TestMain.h"
#include "ui/MachineTile.h"
#include "ui/SegmentedWidget.h"
#include "ui/TileButton.h"
#include "ui/TileKeys.h"
#include "ui/TileStrip.h"

class TestTileKeys : public QObject
{
    Q_OBJECT

private slots:
    void segmentsMoveWithArrowsAndChooseWithSpace()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *row = new ui::SegmentedWidget(QStringLiteral("Row"), 3, &window);
        layout->addWidget(row);
        for (int i = 0; i < 3; ++i)
            row->setText(i, QStringLiteral("Choice %1").arg(i));
        row->setSegmentEnabled(1, false);
        row->select(0);
        QSignalSpy pressed(row, &ui::SegmentedWidget::pressed);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        row->segment(0)->setFocus(Qt::TabFocusReason);
        // The disabled segment is passed over; nothing is chosen on the way.
        QTest::keyClick(row->segment(0), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), row->segment(2));
        QCOMPARE(row->selected(), 0);
        QCOMPARE(pressed.size(), 0);
        // At the end of the row the focus stays.
        QTest::keyClick(row->segment(2), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), row->segment(2));
        QTest::keyClick(row->segment(2), Qt::Key_Space);
        QCOMPARE(row->selected(), 2);
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(pressed.at(0).at(0).toInt(), 2);
        QTest::keyClick(row->segment(2), Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), row->segment(0));
    }

    // In a mirrored window (a language written from right to left) the strip starts at the
    // right: Left goes on to the next item, as in Qt's own rows, and Up goes back in either.
    void aStripScrollsOnUnderTheFocus_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<Qt::Key>("onwards");
        QTest::addColumn<Qt::Key>("back");
        QTest::newRow("left to right") << Qt::LeftToRight << Qt::Key_Right << Qt::Key_Left;
        QTest::newRow("mirrored") << Qt::RightToLeft << Qt::Key_Left << Qt::Key_Right;
    }
    void aStripScrollsOnUnderTheFocus()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(Qt::Key, onwards);
        QFETCH(Qt::Key, back);
        QWidget window;
        window.setLayoutDirection(direction);
        auto *strip = new ui::TileStrip(QStringLiteral("Strip"), QStringLiteral("Bar"), &window);
        QList<ui::MachineTile *> tiles;
        for (int i = 0; i < 5; ++i) {
            auto *tile = new ui::MachineTile(QStringLiteral("Tile%1").arg(i));
            tile->setKey(QStringLiteral("T%1").arg(i), {});
            strip->addTile(tile);
            tiles << tile;
        }
        strip->setItemCount(5);
        strip->setLeastTiles(2, 2);
        QScrollBar *bar = strip->scrollBar();
        bar->setRange(0, 3);
        window.resize(tiles[0]->sizeHint().width() * 2, 120);
        strip->resize(tiles[0]->sizeHint().width() * 2, strip->heightForWidth(200));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(strip->shownTiles(), 2);
        // The first tile where a line starts, the scroll bar under the tiles.
        const int start = direction == Qt::LeftToRight ? 0 : strip->width();
        QCOMPARE(qAbs(tiles[0]->geometry().center().x() - start)
                     < qAbs(tiles[1]->geometry().center().x() - start),
                 true);
        QVERIFY(strip->rect().contains(tiles[0]->geometry()));
        QVERIFY(strip->rect().contains(tiles[1]->geometry()));
        QCOMPARE(bar->geometry().left(), qMin(tiles[0]->x(), tiles[1]->x()));
        QSignalSpy clicked(tiles[1], &ui::MachineTile::clicked);
        tiles[0]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tiles[0], onwards);
        QCOMPARE(QApplication::focusWidget(), tiles[1]);
        QCOMPARE(bar->value(), 0);
        QTest::keyClick(tiles[1], onwards);
        QCOMPARE(QApplication::focusWidget(), tiles[1]);
        QCOMPARE(bar->value(), 1);
        QTest::keyClick(tiles[1], back);
        QCOMPARE(QApplication::focusWidget(), tiles[0]);
        QTest::keyClick(tiles[0], Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), tiles[1]);
        QTest::keyClick(tiles[1], Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), tiles[0]);
        QCOMPARE(bar->value(), 1);
        tiles[1]->setFocus(Qt::TabFocusReason);
        QCOMPARE(clicked.size(), 0);
        QTest::keyClick(tiles[1], Qt::Key_Space);
        QCOMPARE(clicked.size(), 1);
        // The tile is a button to a screen reader, named by its key.
        QCOMPARE(tiles[1]->text(), QStringLiteral("T1"));
    }

    void toolbarButtonsTakeTheFocus()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *bar = new QToolBar(&window);
        layout->addWidget(bar);
        QAction *first = bar->addAction(QStringLiteral("One"));
        QAction *second = bar->addAction(QStringLiteral("Two"));
        ui::reachToolbarByKeyboard(bar);
        QSignalSpy triggered(second, &QAction::triggered);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget *one = bar->widgetForAction(first);
        QWidget *two = bar->widgetForAction(second);
        QVERIFY(one->focusPolicy() & Qt::TabFocus);
        one->setFocus(Qt::TabFocusReason);
        QTest::keyClick(one, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), two);
        QTest::keyClick(two, Qt::Key_Space);
        QCOMPARE(triggered.size(), 1);
    }

    void aDisabledTilesCrossLeavesItsCaptionClear()
    {
        for (const int points : {10, 14}) {
            ui::MachineTile tile(QStringLiteral("Tile"));
            QFont font = tile.font();
            font.setPointSize(points);
            tile.setFont(font);
            tile.setKey(QStringLiteral("Larger"), {});
            tile.setEnabled(false);
            tile.resize(tile.sizeHint());
            const QRect caption = tile.captionRect();
            QVERIFY(!tile.crossRect().intersects(caption));
            QVERIFY(tile.rect().contains(tile.crossRect()));
            // No red of the cross is painted where the caption stands.
            const QImage drawn = tile.grab().toImage();
            const qreal ratio = drawn.devicePixelRatio();
            for (int y = caption.top(); y <= caption.bottom(); ++y) {
                for (int x = caption.left(); x <= caption.right(); ++x) {
                    const QColor c = drawn.pixelColor(int(x * ratio), int(y * ratio));
                    QVERIFY2(!(c.red() > 150 && c.green() < 100 && c.blue() < 100),
                             qPrintable(QStringLiteral("red at %1,%2").arg(x).arg(y)));
                }
            }
        }
    }

    // The chosen tile's caption, in the highlight's text colour, stands out of every pixel of the
    // tile's fill, in the styles Qt has on Linux (a user may choose the Windows style).
    void aChosenTilesCaptionStandsOutOfItsFill_data()
    {
        QTest::addColumn<QString>("style");
        for (const char *style : {"Fusion", "Windows"})
            QTest::addRow("%s", style) << QString::fromLatin1(style);
    }
    void aChosenTilesCaptionStandsOutOfItsFill()
    {
        QFETCH(QString, style);
        const mvtest::ProgramStyleOver styled(style);
        ui::TileButton tile(QStringLiteral("4 axes"));
        tile.setIconSize(QSize(32, 32));
        tile.setChecked(true);
        tile.resize(tile.sizeHint());
        const QImage drawn = tile.grab().toImage();
        const QColor ink = tile.palette().color(QPalette::Active, QPalette::HighlightedText);
        // The fill above the caption, where a tile without a picture shows nothing but its fill,
        // inside the frame.
        const QRect fill(8, 8, tile.width() - 16, tile.iconSize().height() - 4);
        for (int y = fill.top(); y <= fill.bottom(); ++y) {
            for (int x = fill.left(); x <= fill.right(); ++x) {
                const QColor c = drawn.pixelColor(x, y);
                QVERIFY2(std::abs(c.lightness() - ink.lightness()) > 60,
                         qPrintable(QStringLiteral("%1 at %2,%3 beside a caption of %4")
                                        .arg(c.name())
                                        .arg(x)
                                        .arg(y)
                                        .arg(ink.name())));
            }
        }
    }

    // On a screen scaled to 125 or 150 %, a logical pixel is not a whole number of the screen's:
    // the tile's frame is still drawn on all four sides, between the fill and the tile's edge,
    // marked or not.
    void aTilesFrameIsWholeAtEveryScale_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("marked");
        for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
            for (const bool marked : {false, true})
                QTest::addRow("%g%s", ratio, marked ? ", marked" : "") << ratio << marked;
        }
    }
    void aTilesFrameIsWholeAtEveryScale()
    {
        QFETCH(qreal, ratio);
        QFETCH(bool, marked);
        ui::MachineTile tile(QStringLiteral("Tile"));
        tile.setKey(QStringLiteral("VGA"), {});
        tile.setMarked(marked);
        // Tiles of every width and place in a window lie at every fraction of the screen's
        // pixels.
        for (int grown = 0; grown < 4; ++grown) {
            tile.resize(tile.sizeHint() + QSize(grown, grown));
            const QPoint place(grown, grown);
            QImage drawn((QSizeF(tile.size() + QSize(grown, grown)) * ratio).toSize() + QSize(1, 1),
                         QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::transparent);
            drawn.setDevicePixelRatio(ratio);
            tile.render(&drawn, place, {}, QWidget::RenderFlags());
            const QColor frame = tile.palette().color(QPalette::WindowText);
            // From each edge inwards along the middle of the tile, the first pixel drawn is the
            // frame's.
            const QPoint middle(drawn.width() / 2, drawn.height() / 2);
            const struct
            {
                const char *side;
                QPoint start;
                QPoint step;
            } sides[] = {{"left", {0, middle.y()}, {1, 0}},
                         {"top", {middle.x(), 0}, {0, 1}},
                         {"right", {drawn.width() - 1, middle.y()}, {-1, 0}},
                         {"bottom", {middle.x(), drawn.height() - 1}, {0, -1}}};
            for (const auto &side : sides) {
                QPoint at = side.start;
                while (drawn.rect().contains(at) && drawn.pixelColor(at).alpha() == 0)
                    at += side.step;
                QVERIFY(drawn.rect().contains(at));
                const QColor first = drawn.pixelColor(at);
                QVERIFY2(std::abs(first.lightness() - frame.lightness()) < 60,
                         qPrintable(QStringLiteral("%1 px wider: on the %2, %3 at %4,%5")
                                        .arg(grown)
                                        .arg(QLatin1String(side.side), first.name())
                                        .arg(at.x())
                                        .arg(at.y())));
            }
        }
    }
};

MV_TEST_MAIN(TestTileKeys)
#include "tst_tilekeys.moc"
