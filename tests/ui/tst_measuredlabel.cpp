// A label that keeps the heights it was measured at answers as a label that measures every time:
// at widths asked again and again, at more widths than it keeps, and after each change of what its
// height follows from, asked again at the widths it kept heights for. A label of plain text lays
// its lines out itself, from the glyphs it shaped once: its sizes and heights are a QLabel's at
// every width, in every alignment, with margins, indents, frames and limits, for texts of several
// lines, tabs, blanks at their ends and right-to-left script.

#include <algorithm>
#include <functional>
#include <random>

#include <QLineEdit>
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

// What a label answers, and at which widths.
struct Answers
{
    QSize hint;
    QSize least;
    QList<int> heights;

    bool operator==(const Answers &other) const = default;
};

char *toString(const Answers &answers)
{
    QByteArray text = "hint " + QByteArray::number(answers.hint.width()) + 'x'
        + QByteArray::number(answers.hint.height()) + ", least "
        + QByteArray::number(answers.least.width()) + 'x'
        + QByteArray::number(answers.least.height()) + ", heights";
    for (const int height : answers.heights)
        text += ' ' + QByteArray::number(height);
    return qstrdup(text.constData());
}

// Widths from none to beyond a screen, every few pixels, asked in an order of their own; and the
// hints asked for before, in between and after.
QList<int> everyWidth()
{
    QList<int> widths;
    for (int width = 0; width <= 900; width += 3)
        widths.push_back(width);
    widths.push_back(QWIDGETSIZE_MAX);
    std::mt19937 order(7);
    std::shuffle(widths.begin(), widths.end(), order);
    return widths;
}

Answers answersOf(const QLabel &label, const QList<int> &widths)
{
    Answers answers;
    answers.hint = label.sizeHint();
    for (qsizetype i = 0; i < widths.size(); ++i) {
        answers.heights.push_back(label.heightForWidth(widths[i]));
        if (i == widths.size() / 2)
            answers.least = label.minimumSizeHint();
    }
    if (label.sizeHint() != answers.hint || label.minimumSizeHint() != answers.least)
        answers.hint = {-2, -2};
    return answers;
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

    void laysOutItsTextAsALabel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Change>("change");
        const QString lines = QStringLiteral("Set Loadfix, if the game expects a fixed amount\nof "
                                             "memory below 64 KB.\r\nLoadfix value:");
        const QString tabs = QStringLiteral("Drive C:\tthe game's folder\t\tread only   ");
        const QString rightToLeft = QStringLiteral("\u05d1\u05d7\u05e8 \u05d0\u05ea "
                                                   "\u05db\u05e8\u05d8\u05d9\u05e1 "
                                                   "\u05d4\u05e7\u05d5\u05dc Sound Blaster");
        const QString word = QStringLiteral("Soundkartenemulationseinstellungen");
        const QList<std::pair<const char *, QString>> texts
            = {{"sentence", kText},     {"lines", lines},
               {"tabs", tabs},          {"right to left", rightToLeft},
               {"one long word", word}, {"short", QStringLiteral("Grey")}};
        const QList<std::pair<const char *, Change>> changes = {
            {"as made", [](QLabel *) {}},
            {"unwrapped", [](QLabel *label) { label->setWordWrap(false); }},
            {"right", [](QLabel *label) { label->setAlignment(Qt::AlignRight | Qt::AlignTop); }},
            {"centred", [](QLabel *label) { label->setAlignment(Qt::AlignCenter); }},
            {"bottom, unwrapped",
             [](QLabel *label) {
                 label->setWordWrap(false);
                 label->setAlignment(Qt::AlignBottom | Qt::AlignRight);
             }},
            {"leading", [](QLabel *label) { label->setAlignment(Qt::AlignLeading); }},
            {"margin and indent",
             [](QLabel *label) {
                 label->setMargin(5);
                 label->setIndent(12);
             }},
            {"frame, no indent",
             [](QLabel *label) {
                 label->setFrameStyle(QFrame::Box | QFrame::Plain);
                 label->setLineWidth(3);
             }},
            {"contents margins and limits",
             [](QLabel *label) {
                 label->setContentsMargins(7, 2, 11, 4);
                 label->setMinimumSize(90, 30);
                 label->setMaximumWidth(420);
             }},
            {"larger bold font",
             [](QLabel *label) {
                 QFont font = label->font();
                 font.setPointSize(font.pointSize() + 6);
                 font.setBold(true);
                 label->setFont(font);
             }},
            {"shortcut of a buddy",
             [](QLabel *label) {
                 label->setText(QStringLiteral("&Loadfix value, when the game asks for it:"));
                 label->setBuddy(new QLineEdit(label->parentWidget()));
             }},
            {"selectable",
             [](QLabel *label) { label->setTextInteractionFlags(Qt::TextSelectableByMouse); }},
            {"emptied", [](QLabel *label) { label->setText(QString()); }},
        };
        for (const auto &[textName, text] : texts) {
            for (const auto &[changeName, change] : changes)
                QTest::addRow("%s, %s", textName, changeName) << text << change;
        }
    }

    void laysOutItsTextAsALabel()
    {
        QFETCH(QString, text);
        QFETCH(Change, change);
        QWidget window;
        ui::MeasuredLabel kept(&window);
        QLabel fresh(&window);
        for (QLabel *label : {static_cast<QLabel *>(&kept), &fresh}) {
            label->setText(text);
            label->setWordWrap(true);
            change(label);
        }
        const QList<int> widths = everyWidth();
        QCOMPARE(answersOf(kept, widths), answersOf(fresh, widths));
        // As a QLabel, it keeps its hints through new limits of its size, and its heights follow.
        for (QLabel *label : {static_cast<QLabel *>(&kept), &fresh}) {
            label->setMinimumWidth(250);
            label->setMaximumWidth(500);
        }
        QCOMPARE(answersOf(kept, widths), answersOf(fresh, widths));
    }

    // A label asked at more widths than one layout of its text serves lays it out anew and
    // answers as before.
    void answersAsALabelAtWidthBeyondCount()
    {
        QWidget window;
        ui::MeasuredLabel kept(&window);
        QLabel fresh(&window);
        setUp(&kept);
        setUp(&fresh);
        for (int width = 0; width <= 1500; ++width)
            QCOMPARE(kept.heightForWidth(width), fresh.heightForWidth(width));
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
