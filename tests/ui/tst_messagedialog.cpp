// The program's message and question boxes as the user answers them: each button of a question
// gives its own index whatever its role, Escape gives the cancel index, and a message waits for
// its OK, with the warning sign when it warns.

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/TestMain.h"
#include "ui/MessageDialog.h"

namespace {

// Once the box is open: `answer` clicks that button of it, -1 presses Escape.
void answerWhenOpen(const QString &boxName, const QString &buttonName, int answer)
{
    QTimer::singleShot(0, [=] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box || box->objectName() != boxName) {
            QTimer::singleShot(10, [=] { answerWhenOpen(boxName, buttonName, answer); });
            return;
        }
        if (answer < 0) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        auto *button = box->findChild<QPushButton *>(buttonName + QString::number(answer));
        if (button)
            button->click();
    });
}

// The sign of the box the program's sink shows while `show` runs; `buttonName` ends it.
template<typename Show> QMessageBox::Icon signShownBySink(const QString &buttonName, Show show)
{
    ui::MessageDialog sink;
    core::MessageSink *previous = core::installMessageSink(&sink);
    QMessageBox::Icon seen = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&seen, buttonName] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seen = box->icon();
            box->findChild<QPushButton *>(buttonName)->click();
        }
    });
    show();
    core::installMessageSink(previous);
    return seen;
}

} // namespace

class TestMessageDialog : public QObject
{
    Q_OBJECT

private slots:
    void questionGivesTheIndexOfTheButton_data()
    {
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("cancelIndex");
        QTest::addColumn<int>("answer");
        QTest::newRow("first") << 0 << 2 << 0;
        QTest::newRow("second") << 1 << 2 << 1;
        QTest::newRow("cancel button") << 2 << 2 << 2;
        QTest::newRow("cancel in the middle") << 1 << 1 << 1;
        QTest::newRow("after the cancel button") << 2 << 0 << 2;
        QTest::newRow("Escape") << -1 << 1 << 1;
    }

    void questionGivesTheIndexOfTheButton()
    {
        QFETCH(int, pressed);
        QFETCH(int, cancelIndex);
        QFETCH(int, answer);
        ui::MessageDialog sink;
        answerWhenOpen(QStringLiteral("QuestionBox"), QStringLiteral("QuestionButton"), pressed);
        QCOMPARE(sink.ask(QStringLiteral("Run it?"), QStringLiteral("A DOS program."),
                          {QStringLiteral("Run"), QStringLiteral("Add"), QStringLiteral("Cancel")},
                          0, cancelIndex),
                 answer);
    }

    void messageShowsItsTexts()
    {
        const std::unique_ptr<QMessageBox> box
            = ui::makeMessageBox(nullptr, QStringLiteral("Not mounted."), QStringLiteral("/"));
        QCOMPARE(box->text(), QStringLiteral("Not mounted."));
        QCOMPARE(box->informativeText(), QStringLiteral("/"));
        ui::MessageDialog sink;
        answerWhenOpen(QStringLiteral("MessageBox"), QStringLiteral("MessageButton"), 0);
        sink.show(QStringLiteral("Not mounted."), QStringLiteral("/"));
    }

    // A plain message has the information sign, a warning the warning sign; the core's warning
    // reaches the user as such through the sink.
    void warningShowsTheWarningSign()
    {
        QCOMPARE(ui::makeMessageBox(nullptr, QStringLiteral("Mounted."), {})->icon(),
                 QMessageBox::Information);
        QCOMPARE(ui::makeMessageBox(nullptr, QStringLiteral("Do not boot."), {}, true)->icon(),
                 QMessageBox::Warning);
        QCOMPARE(signShownBySink(QStringLiteral("MessageButton0"),
                                 [] { core::showWarning(QStringLiteral("Do not boot.")); }),
                 QMessageBox::Warning);
    }

    // A question has the question sign; one whose answer loses what cannot be had back (a file
    // replaced, changes not saved) the warning sign, through the sink as well.
    void questionBeforeALossShowsTheWarningSign()
    {
        const QStringList buttons {QStringLiteral("Replace"), QStringLiteral("Cancel")};
        QCOMPARE(ui::makeQuestionBox(nullptr, QStringLiteral("Run it?"), {}, buttons, 0, 1)->icon(),
                 QMessageBox::Question);
        QCOMPARE(
            ui::makeQuestionBox(nullptr, QStringLiteral("Replace it?"), {}, buttons, 0, 1, true)
                ->icon(),
            QMessageBox::Warning);
        int answer = -1;
        QCOMPARE(signShownBySink(QStringLiteral("QuestionButton1"),
                                 [&] {
                                     answer = core::askBeforeLoss(QStringLiteral("Replace it?"), {},
                                                                  buttons, 0, 1);
                                 }),
                 QMessageBox::Warning);
        QCOMPARE(answer, 1);
    }
};

MV_TEST_MAIN(TestMessageDialog)
#include "tst_messagedialog.moc"
