// The rows of the program's lists are drawn with one layout of their texts fewer than the style
// draws them with: they must look exactly as the style draws them, shortened where the style
// shortens them, selected, focused, disabled, with an icon or a check box.

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>

#include "common/TestMain.h"
#include "ui/CutOffToolTipDelegate.h"
#include "ui/FocusFrameStyle.h"
#include "ui/RowOnOneLine.h"

namespace {

QPixmap tinyIcon()
{
    QPixmap icon(12, 12);
    icon.fill(Qt::darkRed);
    return icon;
}

// A table of one column and one row of `text`, `width` px wide, drawn by `delegate`.
QImage drawnRow(QStyledItemDelegate *delegate, const QString &text, int width, bool selected,
                bool enabled, Qt::Alignment alignment, Qt::TextElideMode elide, bool decorated,
                bool checkable, bool wraps)
{
    QStandardItemModel model(1, 1);
    auto *item = new QStandardItem(text);
    item->setTextAlignment(alignment);
    if (decorated)
        item->setIcon(QIcon(tinyIcon()));
    if (checkable) {
        item->setCheckable(true);
        item->setCheckState(Qt::Checked);
    }
    model.setItem(0, 0, item);
    QTableView view;
    view.setItemDelegate(delegate);
    delegate->setParent(&view);
    view.setModel(&model);
    view.setTextElideMode(elide);
    view.setWordWrap(wraps);
    view.horizontalHeader()->hide();
    view.verticalHeader()->hide();
    view.setColumnWidth(0, width);
    view.resize(width + 40, 60);
    view.setEnabled(enabled);
    view.show();
    QApplication::setActiveWindow(&view);
    view.setFocus();
    if (!QTest::qWaitForWindowActive(&view))
        return {};
    if (selected)
        view.setCurrentIndex(model.index(0, 0));
    return view.viewport()->grab().toImage();
}

QStyleOptionViewItem optionFor(const QString &text, int width)
{
    QStyleOptionViewItem item;
    item.palette = QApplication::palette();
    item.rect = QRect(0, 0, width, 24);
    item.text = text;
    item.font = QApplication::font();
    item.fontMetrics = QFontMetrics(item.font);
    item.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    item.textElideMode = Qt::ElideRight;
    item.features = QStyleOptionViewItem::HasDisplay;
    item.state = QStyle::State_Enabled;
    return item;
}

} // namespace

class TestRowOnOneLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ui::useFocusFrameStyle(); }

    void rowsLookAsTheStyleDrawsThem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("elide");
        QTest::addColumn<bool>("decorated");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("wraps");
        const QString title = QStringLiteral("Starlight Courier 4: The Hidden Oracle");
        const int left = Qt::AlignLeft | Qt::AlignVCenter;
        QTest::newRow("a title that fits") << title << 400 << false << true << left
                                           << int(Qt::ElideRight) << false << false << false;
        QTest::newRow("selected and focused") << title << 400 << true << true << left
                                              << int(Qt::ElideRight) << false << false << false;
        QTest::newRow("shortened at its end") << title << 120 << false << true << left
                                              << int(Qt::ElideRight) << false << false << false;
        QTest::newRow("shortened in its middle, selected")
            << title << 120 << true << true << left << int(Qt::ElideMiddle) << false << false
            << false;
        QTest::newRow("not shortened") << title << 120 << false << true << left
                                       << int(Qt::ElideNone) << false << false << false;
        QTest::newRow("disabled") << title << 400 << true << false << left << int(Qt::ElideRight)
                                  << false << false << false;
        QTest::newRow("to the right, with an icon")
            << title << 400 << false << true << int(Qt::AlignRight | Qt::AlignVCenter)
            << int(Qt::ElideRight) << true << false << false;
        QTest::newRow("centred at the top, with a check box")
            << title << 400 << true << true << int(Qt::AlignHCenter | Qt::AlignTop)
            << int(Qt::ElideRight) << false << true << false;
        QTest::newRow("wrapped where it must, fits")
            << title << 400 << true << true << left << int(Qt::ElideRight) << false << false
            << true;
        QTest::newRow("two lines") << QStringLiteral("Part one\nPart two") << 400 << false << true
                                   << left << int(Qt::ElideRight) << false << false << false;
        QTest::newRow("letters of other scripts")
            << QStringLiteral("Ça, ß, Ωμέγα and Жук") << 400 << false << true << left
            << int(Qt::ElideRight) << false << false << false;
    }
    void rowsLookAsTheStyleDrawsThem()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(bool, selected);
        QFETCH(bool, enabled);
        QFETCH(int, alignment);
        QFETCH(int, elide);
        QFETCH(bool, decorated);
        QFETCH(bool, checkable);
        QFETCH(bool, wraps);
        const auto draw = [&](QStyledItemDelegate *delegate) {
            return drawnRow(delegate, text, width, selected, enabled, Qt::Alignment(alignment),
                            Qt::TextElideMode(elide), decorated, checkable, wraps);
        };
        const QImage ours = draw(new ui::CutOffToolTipDelegate);
        const QImage styles = draw(new QStyledItemDelegate);
        QVERIFY(!ours.isNull());
        QCOMPARE(ours, styles);
    }

    // The style's area for a row's text, asked for without the text where the text takes all
    // the room of a row with neither an icon nor a check box, is the one it gives the row with
    // its text: for short and long texts, texts of two lines, in rows that wrap or not, aligned
    // and laid out every way, with the selection under the icon or not.
    void textAreaIsTheStylesWhateverTheText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("decorated");
        QTest::newRow("a short text") << QStringLiteral("Doom") << false;
        QTest::newRow("a text longer than its row")
            << QStringLiteral("Starlight Courier 4: The Hidden Oracle of the Seven Moons") << false;
        QTest::newRow("two lines") << QStringLiteral("Part one\nPart two") << false;
        QTest::newRow("blanks only") << QStringLiteral("   ") << false;
        QTest::newRow("with an icon, asked with its text") << QStringLiteral("Doom") << true;
    }
    void textAreaIsTheStylesWhateverTheText()
    {
        QFETCH(QString, text);
        QFETCH(bool, decorated);
        const QStyle *style = QApplication::style();
        for (const Qt::Alignment alignment :
             {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignTop,
              Qt::AlignHCenter | Qt::AlignBottom}) {
            for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
                for (const bool wraps : {false, true}) {
                    for (const bool underIcon : {false, true}) {
                        for (const auto position :
                             {QStyleOptionViewItem::Left, QStyleOptionViewItem::Right,
                              QStyleOptionViewItem::Top, QStyleOptionViewItem::Bottom}) {
                            QStyleOptionViewItem item = optionFor(text, 150);
                            item.displayAlignment = alignment;
                            item.direction = direction;
                            item.decorationPosition = position;
                            item.state |= QStyle::State_HasFocus | QStyle::State_Selected;
                            item.showDecorationSelected = underIcon;
                            if (wraps)
                                item.features |= QStyleOptionViewItem::WrapText;
                            if (decorated) {
                                item.features |= QStyleOptionViewItem::HasDecoration;
                                item.icon = QIcon(tinyIcon());
                                item.decorationSize = QSize(12, 12);
                            }
                            QCOMPARE(
                                ui::rowTextArea(style, item, nullptr),
                                style->subElementRect(QStyle::SE_ItemViewItemText, &item, nullptr));
                        }
                    }
                }
            }
        }
    }

    // The rows above are drawn here, not by the style behind it: a text that fits or is shortened
    // takes the quick way; one of two lines is left to the style.
    void oneLineRowsAreDrawnHere()
    {
        QImage picture(400, 24, QImage::Format_RGB32);
        QPainter painter(&picture);
        const QString title = QStringLiteral("Starlight Courier 4: The Hidden Oracle");
        QVERIFY(ui::drawRowOnOneLine(&painter, optionFor(title, 400)));
        QVERIFY(ui::drawRowOnOneLine(&painter, optionFor(title, 80)));
        QVERIFY(!ui::drawRowOnOneLine(&painter, optionFor(QStringLiteral("One\nTwo"), 400)));
        QVERIFY(!ui::drawRowOnOneLine(&painter, optionFor(QString(), 400)));
    }
};

MV_TEST_MAIN(TestRowOnOneLine)
#include "tst_rowononeline.moc"
