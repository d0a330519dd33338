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

#include "common/ProgramStyle.h"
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

    // In the styles Qt has on Linux, both of which draw rows by Qt's common item drawing: a user
    // may choose the Windows style.
    void rowsLookAsTheStyleDrawsThem_data()
    {
        QTest::addColumn<QString>("style");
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
        for (const char *style : {"Fusion", "Windows"}) {
            QTest::addRow("a title that fits, %s", style)
                << QString::fromLatin1(style) << title << 400 << false << true << left
                << int(Qt::ElideRight) << false << false << false;
            QTest::addRow("selected and focused, %s", style)
                << QString::fromLatin1(style) << title << 400 << true << true << left
                << int(Qt::ElideRight) << false << false << false;
            QTest::addRow("shortened at its end, %s", style)
                << QString::fromLatin1(style) << title << 120 << false << true << left
                << int(Qt::ElideRight) << false << false << false;
            QTest::addRow("shortened in its middle, selected, %s", style)
                << QString::fromLatin1(style) << title << 120 << true << true << left
                << int(Qt::ElideMiddle) << false << false << false;
            QTest::addRow("not shortened, %s", style)
                << QString::fromLatin1(style) << title << 120 << false << true << left
                << int(Qt::ElideNone) << false << false << false;
            QTest::addRow("disabled, %s", style)
                << QString::fromLatin1(style) << title << 400 << true << false << left
                << int(Qt::ElideRight) << false << false << false;
            QTest::addRow("to the right, with an icon, %s", style)
                << QString::fromLatin1(style) << title << 400 << false << true
                << int(Qt::AlignRight | Qt::AlignVCenter) << int(Qt::ElideRight) << true << false
                << false;
            QTest::addRow("centred at the top, with a check box, %s", style)
                << QString::fromLatin1(style) << title << 400 << true << true
                << int(Qt::AlignHCenter | Qt::AlignTop) << int(Qt::ElideRight) << false << true
                << false;
            QTest::addRow("wrapped where it must, fits, %s", style)
                << QString::fromLatin1(style) << title << 400 << true << true << left
                << int(Qt::ElideRight) << false << false << true;
            QTest::addRow("two lines, %s", style)
                << QString::fromLatin1(style) << QStringLiteral("Part one\nPart two") << 400
                << false << true << left << int(Qt::ElideRight) << false << false << false;
            QTest::addRow("letters of other scripts, %s", style)
                << QString::fromLatin1(style) << QStringLiteral("Ça, ß, Ωμέγα and Жук") << 400
                << false << true << left << int(Qt::ElideRight) << false << false << false;
        }
    }
    void rowsLookAsTheStyleDrawsThem()
    {
        QFETCH(QString, style);
        const mvtest::ProgramStyleOver styled(style);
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
