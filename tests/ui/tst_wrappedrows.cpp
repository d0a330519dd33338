// How a row that wraps is drawn: a list's row indents its further lines, so that it reads as one
// entry; the lines of a text (a game's description) wrap as a paragraph's, with no indent.

#include <array>
#include <memory>

#include <QFont>
#include <QImage>
#include <QListWidget>
#include <QPixmap>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTextLayout>
#include <QTreeWidget>
#include <QtMath>

#include "common/ProgramStyle.h"
#include "common/TestMain.h"
#include "mainwindow/GameInfoPage.h"
#include "ui/ControlFit.h"
#include "ui/ListToolTips.h"
#include "ui/WrappedRows.h"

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

// `list` at a text size of `points`, its rows wrapped as a list's (indented) or as a text's.
void wrapRowsAt(QListWidget &list, int points, bool indented)
{
    QFont font = list.font();
    font.setPointSize(points);
    list.setFont(font);
    ui::keepCutRowToolTips(&list, indented ? ui::RowWrap::Indented : ui::RowWrap::AsText);
}

} // namespace

class TestWrappedRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void furtherLinesIndentOnlyInLists_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("description");
        QTest::addColumn<bool>("indented");
        for (const char *style : {"Fusion", "Windows"}) {
            QTest::addRow("a list's rows, %s", style)
                << QString::fromLatin1(style) << false << true;
            QTest::addRow("the game's description on the info page, %s", style)
                << QString::fromLatin1(style) << true << false;
        }
    }
    // In a window mirrored for a language written from right to left the rows are mirrored:
    // each line starts at the right, the further lines indented from there. In Qt's styles on
    // Linux, Fusion and Windows, which a user may choose.
    void furtherLinesIndentOnlyInLists()
    {
        QFETCH(QString, style);
        const mvtest::ProgramStyleOver styled(style);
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
        std::array<int, 2> leftToRight {};
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            list.setLayoutDirection(direction);
            QApplication::processEvents();
            const QRect row = list.visualItemRect(list.item(0));
            const int line = list.fontMetrics().lineSpacing();
            QVERIFY2(row.height() >= 2 * line, "the row does not wrap");
            // Read from the side its lines start at, inside the frame the style draws around
            // the focused list's current row: the Windows style dots it as dark as the text.
            QImage picture = list.viewport()->grab(row.adjusted(1, 1, -1, -1)).toImage();
            if (direction == Qt::RightToLeft)
                picture = picture.mirrored(true, false);
            const int first = inkStart(picture, 0, picture.height() / 2);
            const int second = inkStart(picture, picture.height() / 2, picture.height());
            const QString where
                = QStringLiteral("%1: %2, %3")
                      .arg(direction == Qt::LeftToRight ? QStringLiteral("left to right")
                                                        : QStringLiteral("mirrored"))
                      .arg(first)
                      .arg(second);
            QVERIFY2(first >= 0 && second >= 0, qPrintable(where));
            if (indented)
                QVERIFY2(second > first + 4, qPrintable(where));
            else
                QVERIFY2(qAbs(second - first) <= 2, qPrintable(where));
            if (direction == Qt::LeftToRight) {
                leftToRight = {first, second};
            } else {
                QVERIFY2(qAbs(first - leftToRight[0]) <= 2 && qAbs(second - leftToRight[1]) <= 2,
                         qPrintable(QStringLiteral("%1, where left to right: %2, %3")
                                        .arg(where)
                                        .arg(leftToRight[0])
                                        .arg(leftToRight[1])));
            }
        }
    }

    // A row that wraps is as tall as the lines it draws, each as a text layout lays it out:
    // counted by the font's rounded line spacing, which falls a pixel short of a laid-out line
    // in many fonts and sizes, a row of six lines lost the foot of its last.
    void wrappedRowHoldsItsLines_data()
    {
        QTest::addColumn<bool>("indented");
        QTest::addColumn<int>("points");
        for (const int points : {10, 16, 36}) {
            QTest::addRow("a list's rows at %d pt", points) << true << points;
            QTest::addRow("a text's lines at %d pt", points) << false << points;
        }
    }
    void wrappedRowHoldsItsLines()
    {
        QFETCH(bool, indented);
        QFETCH(int, points);
        QListWidget list;
        wrapRowsAt(list, points, indented);
        // One word a line: the list is narrower than two words and wider than one.
        const QString word = QStringLiteral("Keen");
        list.addItem(QStringList(6, word).join(u' '));
        list.setFixedSize(list.fontMetrics().horizontalAdvance(word + u' ' + word),
                          20 * list.fontMetrics().lineSpacing());
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QTextLayout layout(word, list.font());
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const int lineHeight = qCeil(line.height());
        const QRect row = list.visualItemRect(list.item(0));
        QVERIFY2(row.height() < 7 * lineHeight, "the row does not take a line per word");
        QVERIFY2(
            row.height() >= 6 * lineHeight,
            qPrintable(
                QStringLiteral("%1 px for 6 lines of %2 px").arg(row.height()).arg(lineHeight)));
    }

    // A list that keeps its first rows in sight asks for the height it lays them out in: each
    // wrapped row with its lines, one of more lines than it keeps with those and a little of the
    // next. Counted by the font's line spacing and a margin, each row took a few pixels more, and
    // a window that kept a list's three rows grew past a laptop's screen at a large text size. The
    // rows the list is filled with after it shows are counted too.
    void rowsInSightTakeTheirLaidOutHeight_data()
    {
        QTest::addColumn<bool>("indented");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("points");
        for (const int points : {10, 16, 36}) {
            for (const int lines : {1, 2}) {
                QTest::addRow("a list's rows, %d lines kept, at %d pt", lines, points)
                    << true << lines << points;
                QTest::addRow("a text's lines, %d lines kept, at %d pt", lines, points)
                    << false << lines << points;
            }
        }
    }
    void rowsInSightTakeTheirLaidOutHeight()
    {
        QFETCH(bool, indented);
        QFETCH(int, lines);
        QFETCH(int, points);
        QListWidget list;
        wrapRowsAt(list, points, indented);
        ui::keepRowsInSight(&list, 3, lines);
        // The bar stays, so that the rows are counted as they come, not as it shows.
        list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // One word a line: the list is narrower than two words and wider than one.
        const QString word = QStringLiteral("Keen");
        list.setFixedWidth(list.fontMetrics().horizontalAdvance(word + u' ' + word)
                           + list.verticalScrollBar()->sizeHint().width());
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // Two lines, one, six (cut after those kept), and one out of sight.
        list.addItems(
            {QStringList(2, word).join(u' '), word, QStringList(6, word).join(u' '), word});
        QCoreApplication::processEvents();
        list.resize(list.width(), list.minimumHeight());
        QCoreApplication::processEvents();
        const QRect twoLines = list.visualItemRect(list.item(0));
        const QRect oneLine = list.visualItemRect(list.item(1));
        QVERIFY2(twoLines.height() > oneLine.height(), "the first row does not wrap");
        const int kept = (lines == 1 ? oneLine.height() : twoLines.height()) + 8;
        int rows = 0;
        for (int row = 0; row < 3; ++row)
            rows += qMin(list.visualItemRect(list.item(row)).height(), kept);
        QCOMPARE(list.viewport()->height(), rows);
    }

    // A list that gave up rows for a short screen and got them back keeps all its rows in sight
    // again, and is held to them by the gallery's check too.
    void rowsGivenBackAreHeldAgain()
    {
        QListWidget list;
        list.addItems({QStringLiteral("Keen"), QStringLiteral("Doom"), QStringLiteral("Dune"),
                       QStringLiteral("Loom")});
        ui::keepRowsInSight(&list);
        const int whole = list.minimumHeight();
        QCOMPARE(ui::fewestRowsInSightForTesting(&list), 3);
        ui::giveUpRowsHeight(&list, 1000, 2);
        QVERIFY(list.minimumHeight() < whole);
        QCOMPARE(ui::fewestRowsInSightForTesting(&list), 2);
        ui::giveUpRowsHeight(&list, 0, 2);
        QCOMPARE(list.minimumHeight(), whole);
        QCOMPARE(ui::fewestRowsInSightForTesting(&list), 3);
    }

    // A row cut by the list's width shows its text as its tool tip, and only while it is cut:
    // as the list is narrowed and widened again, as its font grows and as a row is renamed. The
    // list stays as wide as its longest word in its font.
    void cutRowsCarryTheirTextAsToolTip()
    {
        QListWidget list;
        ui::keepCutRowToolTips(&list);
        const QString shortRow = QStringLiteral("Keen in Space");
        const QString longRow = QStringLiteral("Commander Keen in Goodbye, Galaxy!");
        list.addItems({shortRow, longRow});
        ui::updateCutRowToolTips(&list);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const auto toolTips = [&list] {
            return QStringList {list.item(0)->toolTip(), list.item(1)->toolTip()};
        };
        const QFontMetrics metrics(list.font());
        const int wide = 3 * metrics.horizontalAdvance(longRow);
        const int narrow = metrics.horizontalAdvance(longRow) / 2 + 40;
        const QList<QPair<int, QStringList>> widths {{wide, {QString(), QString()}},
                                                     {narrow, {QString(), longRow}},
                                                     {wide, {QString(), QString()}},
                                                     {narrow, {QString(), longRow}}};
        for (const auto &[width, expected] : widths) {
            list.resize(width, 200);
            QCOMPARE(toolTips(), expected);
        }
        const int leastWidth = list.minimumWidth();
        QVERIFY(leastWidth >= metrics.horizontalAdvance(QStringLiteral("Commander")));

        // At many times the size the short row no longer fits either, and the longest word asks
        // for more room.
        QFont larger = list.font();
        larger.setPointSizeF(larger.pointSizeF() * 6);
        list.setFont(larger);
        QCOMPARE(toolTips(), (QStringList {shortRow, longRow}));
        QVERIFY(list.minimumWidth() > leastWidth);
        list.setFont(QFont());
        QCOMPARE(list.minimumWidth(), leastWidth);
        // The list kept the width the larger font gave it.
        list.resize(narrow, 200);
        QCOMPARE(toolTips(), (QStringList {QString(), longRow}));

        // A renamed row is measured anew once the list is told.
        list.item(1)->setText(shortRow);
        ui::updateCutRowToolTips(&list);
        QCOMPARE(toolTips(), (QStringList {QString(), QString()}));
        list.item(0)->setText(longRow);
        ui::updateCutRowToolTips(&list);
        QCOMPARE(toolTips(), (QStringList {longRow, QString()}));
    }

    // The size a row asks for is the one a list built afresh gives it: after the row's text, its
    // picture, the list's font or the list's style changed.
    void rowsAskForWhatTheyShow()
    {
        const auto filled = [](QTreeWidget &list, const QString &text, const QIcon &icon) {
            list.clear();
            auto *row = new QTreeWidgetItem(&list, {text});
            row->setIcon(0, icon);
            new QTreeWidgetItem(&list, {QStringLiteral("Games included")});
        };
        const auto asks = [](const QAbstractItemView &list) {
            return QList<int> {list.sizeHintForColumn(0), list.sizeHintForRow(0),
                               list.sizeHintForRow(1)};
        };
        QTreeWidget list;
        list.setHeaderHidden(true);
        ui::wrapRowsBetweenWords(&list);
        list.resize(900, 300);
        QString text = QStringLiteral("User's games");
        QIcon icon;
        // A style that keeps more room around a row's text.
        class RoomierStyle : public QProxyStyle
        {
        public:
            RoomierStyle()
                : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
            {
            }
            int pixelMetric(PixelMetric metric, const QStyleOption *option,
                            const QWidget *widget) const override
            {
                return metric == PM_FocusFrameHMargin
                    ? 3 * QProxyStyle::pixelMetric(metric, option, widget) + 9
                    : QProxyStyle::pixelMetric(metric, option, widget);
            }
        };
        auto otherStyle = std::make_unique<RoomierStyle>();
        const auto change = [&](int step) {
            switch (step) {
            case 1:
                text = QStringLiteral("Morvalinth Toolbox");
                break;
            case 2: {
                QPixmap picture(40, 40);
                picture.fill(Qt::darkGreen);
                icon = QIcon(picture);
                list.setIconSize(QSize(40, 40));
                break;
            }
            case 3: {
                QFont larger = list.font();
                larger.setPointSize(larger.pointSize() * 3);
                list.setFont(larger);
                break;
            }
            case 4:
                list.setStyle(otherStyle.get());
                break;
            }
        };
        for (int step = 0; step <= 4; ++step) {
            change(step);
            filled(list, text, icon);
            QTreeWidget fresh;
            fresh.setHeaderHidden(true);
            ui::wrapRowsBetweenWords(&fresh);
            fresh.resize(list.size());
            fresh.setFont(list.font());
            fresh.setIconSize(list.iconSize());
            fresh.setStyle(list.style());
            filled(fresh, text, icon);
            QCOMPARE(asks(list), asks(fresh));
        }
        list.setStyle(nullptr);
    }
};

MV_TEST_MAIN(TestWrappedRows)
#include "tst_wrappedrows.moc"
