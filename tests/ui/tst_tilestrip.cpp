// The strip of tiles the display, mixer and network pages show their choices on: which item each
// tile holds as it scrolls (the tiles out of sight the items out of sight), and tiles each as wide
// as its own caption where tiles all as wide as the widest would hide some.

#include <QScrollBar>
#include <QTest>

#include "common/TestMain.h"
#include "ui/MachineTile.h"
#include "ui/TileStrip.h"

namespace {

// A strip of the display page's kind: a tile for each caption, all fitted to the widest.
ui::TileStrip *machineStrip(QWidget *window, const QStringList &captions)
{
    auto *strip = new ui::TileStrip(QStringLiteral("Strip"), QStringLiteral("Bar"), window);
    for (int i = 0; i < captions.size(); ++i) {
        auto *tile = new ui::MachineTile(QStringLiteral("Tile%1").arg(i));
        tile->setKey(captions.at(i), {});
        tile->fitCaptions(captions);
        strip->addTile(tile);
    }
    strip->setItemCount(int(captions.size()));
    return strip;
}

} // namespace

class TestTileStrip : public QObject
{
    Q_OBJECT

private slots:
    void tilesOutOfSightHoldTheItemsOutOfSight_data()
    {
        QTest::addColumn<int>("tiles");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("position");
        QTest::addColumn<QList<int>>("held");
        QTest::newRow("every item shown") << 5 << 5 << 5 << 0 << QList<int> {0, 1, 2, 3, 4};
        QTest::newRow("scrolled to the start") << 6 << 6 << 4 << 0 << QList<int> {0, 1, 2, 3, 4, 5};
        QTest::newRow("a step on") << 6 << 6 << 4 << 1 << QList<int> {1, 2, 3, 4, 0, 5};
        QTest::newRow("at the end") << 6 << 6 << 4 << 2 << QList<int> {2, 3, 4, 5, 0, 1};
        QTest::newRow("past the end, as at the end")
            << 6 << 6 << 4 << 5 << QList<int> {2, 3, 4, 5, 0, 1};
        QTest::newRow("fewer items than tiles")
            << 6 << 4 << 3 << 1 << QList<int> {1, 2, 3, 0, -1, -1};
    }
    void tilesOutOfSightHoldTheItemsOutOfSight()
    {
        QFETCH(int, tiles);
        QFETCH(int, items);
        QFETCH(int, shown);
        QFETCH(int, position);
        QFETCH(QList<int>, held);
        QWidget window;
        QStringList captions;
        for (int i = 0; i < tiles; ++i)
            captions << QStringLiteral("T%1").arg(i);
        ui::TileStrip *strip = machineStrip(&window, captions);
        strip->setItemCount(items);
        // Too narrow for any tile: it shows its least.
        strip->setLeastTiles(shown, shown);
        strip->resize(1, strip->height());
        QCOMPARE(strip->shownTiles(), shown);
        QList<int> got;
        for (int tile = 0; tile < tiles; ++tile)
            got << strip->itemOfTile(tile, position);
        QCOMPARE(got, held);
    }

    // The nine families of DOSBox-X on the display page: where nine tiles as wide as "Hercules"
    // do not fit but each as wide as its own name does, all show, side by side across the strip,
    // each its own caption whole; short of that, as many as fit at the widest scroll. Tiles all
    // as wide as the widest hide some.
    void tilesTakeTheirOwnWidthsRatherThanHideOne_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<bool>("own");
        QTest::addColumn<bool>("all");
        QTest::newRow("room for every tile at the widest") << "widest" << true << true;
        QTest::newRow("room for every tile at its own width") << "own" << true << true;
        QTest::newRow("room for every tile at its own width, tiles all at the widest")
            << "own" << false << false;
        QTest::newRow("short of every tile's own width") << "short" << true << false;
    }
    void tilesTakeTheirOwnWidthsRatherThanHideOne()
    {
        QFETCH(QString, width);
        QFETCH(bool, own);
        QFETCH(bool, all);
        QWidget window;
        const QStringList families
            = {"Hercules", "Tandy", "PCjr", "CGA", "EGA", "VGA", "VESA", "Amstrad", "PC-98"};
        const int count = int(families.size());
        ui::TileStrip *strip = machineStrip(&window, families);
        strip->setLeastTiles(5, count);
        strip->setOwnTileWidths(own);
        const int widest = strip->tile(0)->sizeHint().width();
        int least = 0;
        for (int i = 0; i < count; ++i) {
            QCOMPARE(strip->tile(i)->sizeHint().width(), widest);
            least += strip->tile(i)->minimumSizeHint().width();
        }
        // Never narrower than its least tiles at the widest, as a page's layout holds it.
        const int room = width == QLatin1String("widest") ? count * widest
            : width == QLatin1String("own")               ? least + 10
                                                          : least - 1;
        QVERIFY2(room < count * widest || width == QLatin1String("widest"),
                 qPrintable(QString::number(least)));
        QVERIFY(room >= strip->minimumSizeHint().width());
        window.resize(room, 200);
        strip->resize(room, strip->heightForWidth(room));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int shown = all ? count : room / widest;
        QVERIFY(shown < count || all);
        QCOMPARE(strip->shownTiles(), shown);
        QCOMPARE(strip->scrollBar()->isVisible(), !all);
        int x = 0;
        for (int i = 0; i < shown; ++i) {
            const QWidget *tile = strip->tile(i);
            QVERIFY(tile->isVisible());
            QCOMPARE(tile->x(), x);
            QVERIFY2(tile->width() >= tile->minimumSizeHint().width(), qPrintable(families.at(i)));
            x += tile->width();
        }
        QVERIFY(x <= room);
        if (all && width == QLatin1String("own"))
            QCOMPARE(x, room);
    }
};

MV_TEST_MAIN(TestTileStrip)
#include "tst_tilestrip.moc"
