// A label that keeps the heights it was measured at answers as a label that measures every time:
// at widths asked again and again, at more widths than it keeps, and after each change of what its
// height follows from, asked again at the widths it kept heights for.

#include <functional>

#include <QStyleFactory>
#include <QTest>

#include "common/TestMain.h"
#include "ui/MeasuredLabel.h"

namespace {

using Change = std::function<void(QLabel *)>;

const QString kText = QStringLiteral(
    "Choices in grey are not offered by this emulator version; the others take effect when the "
    "game starts next.");

// Widths from a narrow column to a wide page, some asked twice in a row, more than a label keeps.
const QList<int> kWidths = {40, 120, 120, 257, 310, 324, 257, 560, 40, 598, 324, 120};

void setUp(QLabel *label)
{
    label->setText(kText);
    label->setWordWrap(true);
}

// What each label answers at every width, in turn.
QList<int> heightsOf(const QLabel &label)
{
    QList<int> heights;
    for (const int width : kWidths)
        heights.push_back(label.heightForWidth(width));
    return heights;
}

} // namespace

Q_DECLARE_METATYPE(Change)

class TestMeasuredLabel : public QObject
{
    Q_OBJECT

private slots:
    void answersAsALabelMeasuringAfresh_data()
    {
        QTest::addColumn<Change>("change");
        QTest::newRow("nothing") << Change([](QLabel *) {});
        QTest::newRow("longer text")
            << Change([](QLabel *label) { label->setText(kText + QLatin1Char(' ') + kText); });
        QTest::newRow("shorter text")
            << Change([](QLabel *label) { label->setText(QStringLiteral("Grey")); });
        QTest::newRow("rich text") << Change([](QLabel *label) {
            label->setTextFormat(Qt::RichText);
            label->setText(QStringLiteral("<b>Choices</b> in grey<br>are not offered."));
        });
        QTest::newRow("larger font") << Change([](QLabel *label) {
            QFont font = label->font();
            font.setPointSize(font.pointSize() + 8);
            label->setFont(font);
        });
        QTest::newRow("bold font") << Change([](QLabel *label) {
            QFont font = label->font();
            font.setBold(true);
            label->setFont(font);
        });
        QTest::newRow("unwrapped") << Change([](QLabel *label) { label->setWordWrap(false); });
        QTest::newRow("margin") << Change([](QLabel *label) { label->setMargin(14); });
        QTest::newRow("indent") << Change([](QLabel *label) { label->setIndent(60); });
        QTest::newRow("contents margins")
            << Change([](QLabel *label) { label->setContentsMargins(30, 5, 30, 5); });
        QTest::newRow("frame") << Change([](QLabel *label) {
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
            label->setLineWidth(9);
        });
        QTest::newRow("least width") << Change([](QLabel *label) { label->setMinimumWidth(300); });
        QTest::newRow("style") << Change([](QLabel *label) {
            label->setStyle(QStyleFactory::create(QStringLiteral("Windows")));
        });
    }

    void answersAsALabelMeasuringAfresh()
    {
        QFETCH(Change, change);
        QWidget window;
        ui::MeasuredLabel kept(&window);
        QLabel fresh(&window);
        setUp(&kept);
        setUp(&fresh);
        QCOMPARE(heightsOf(kept), heightsOf(fresh));
        // Asked again at the same widths once its height follows from something else.
        change(&kept);
        change(&fresh);
        const QList<int> heights = heightsOf(fresh);
        QCOMPARE(heightsOf(kept), heights);
        QCOMPARE(heightsOf(kept), heights);
    }
};

MV_TEST_MAIN(TestMeasuredLabel)
#include "tst_measuredlabel.moc"
