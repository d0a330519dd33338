// How a row that wraps is drawn: a list's row indents its further lines, so that it reads as one
// entry; the lines of a text (a game's description) wrap as a paragraph's, with no indent.

#include <memory>

#include <QImage>
#include <QListWidget>
#include <QTest>

#include "common/TestMain.h"
#include "mainwindow/GameInfoPage.h"
#include "ui/ListToolTips.h"

namespace {

// The left end of the ink in rows `top` to `bottom` of `picture`: the first column darker than
// the ground.
int inkStart(const QImage &picture, int top, int bottom)
{
    const int ground = picture.pixelColor(picture.width() - 1, top).lightness();
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = top; y < bottom; ++y) {
            if (ground - picture.pixelColor(x, y).lightness() > 80)
                return x;
        }
    }
    return -1;
}

} // namespace

class TestWrappedRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void furtherLinesIndentOnlyInLists_data()
    {
        QTest::addColumn<bool>("description");
        QTest::addColumn<bool>("indented");
        QTest::newRow("a list's rows") << false << true;
        QTest::newRow("the game's description on the info page") << true << false;
    }
    void furtherLinesIndentOnlyInLists()
    {
        QFETCH(bool, description);
        QFETCH(bool, indented);
        mainwindow::GameInfoPage page;
        QListWidget own;
        ui::keepCutRowToolTips(&own);
        // The page's own list, taken out of the page to be drawn at a width of its own.
        std::unique_ptr<QListWidget> taken;
        if (description) {
            taken.reset(page.findChild<QListWidget *>(QStringLiteral("GameDescrListbox")));
            QVERIFY(taken);
            taken->setParent(nullptr);
        }
        QListWidget &list = description ? *taken : own;
        list.clear();
        list.addItem(QStringLiteral("Meander through seven worlds"));
        list.setFixedWidth(list.fontMetrics().horizontalAdvance(QStringLiteral("Meander through"))
                           + 40);
        list.setFixedHeight(6 * list.fontMetrics().lineSpacing());
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const QRect row = list.visualItemRect(list.item(0));
        const int line = list.fontMetrics().lineSpacing();
        QVERIFY2(row.height() >= 2 * line, "the row does not wrap");
        const QImage picture = list.viewport()->grab(row).toImage();
        const int first = inkStart(picture, 0, row.height() / 2);
        const int second = inkStart(picture, row.height() / 2, row.height());
        QVERIFY(first >= 0 && second >= 0);
        if (indented)
            QVERIFY2(second > first + 4,
                     qPrintable(QStringLiteral("%1, %2").arg(first).arg(second)));
        else
            QVERIFY2(qAbs(second - first) <= 2,
                     qPrintable(QStringLiteral("%1, %2").arg(first).arg(second)));
    }
};

MV_TEST_MAIN(TestWrappedRows)
#include "tst_wrappedrows.moc"
