// The program's message and question boxes as the user answers them: each button of a question
// gives its own index whatever its role, Escape gives the cancel index, and a message waits for
// its OK, with the warning sign when it warns. Names and output the program did not write read in
// its boxes as they were written, not as markup.

#include <QAccessible>
#include <QDialog>
#include <QLabel>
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

// What a box's label reads as, to the eye and to a screen reader alike: Qt reads a text that looks
// like markup as markup, and tells a reader what that markup shows.
QString labelReads(const QMessageBox &box, const char *labelName)
{
    auto *label = box.findChild<QLabel *>(QLatin1String(labelName));
    if (!label)
        return QStringLiteral("(no label)");
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(label);
    return reader ? reader->text(QAccessible::Name) : QStringLiteral("(no reader)");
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

    // A game's title, a folder's name or DOSBox's output that looks like markup, in the text and
    // in the detail of a message and of a question.
    void outsideTextReadsAsWritten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("bold tags") << QStringLiteral("<b>Games</b>");
        QTest::newRow("line break") << QStringLiteral("A<br>B");
        QTest::newRow("written entities") << QStringLiteral("&lt;tag&gt;");
        QTest::newRow("picture") << QStringLiteral("<img src=\"/tmp/x.png\">Doom");
        QTest::newRow("link") << QStringLiteral("<a href=\"https://example.org\">Keen</a>");
        QTest::newRow("ampersand") << QStringLiteral("Tom & Jerry");
        QTest::newRow("per cent") << QStringLiteral("50% & more");
    }

    void outsideTextReadsAsWritten()
    {
        QFETCH(QString, name);
        const QString text = QStringLiteral("\"%1\" could not be started.").arg(name);
        const QString detail = name + QStringLiteral(" > C:\\GAMES");
        const std::unique_ptr<QMessageBox> message
            = ui::makeMessageBox(nullptr, text, detail, false);
        QCOMPARE(labelReads(*message, "qt_msgbox_label"), text);
        QCOMPARE(labelReads(*message, "qt_msgbox_informativelabel"), detail);
        const std::unique_ptr<QMessageBox> question = ui::makeQuestionBox(
            nullptr, text, detail, {QStringLiteral("Retry"), QStringLiteral("Cancel")}, 0, 1);
        QCOMPARE(labelReads(*question, "qt_msgbox_label"), text);
        QCOMPARE(labelReads(*question, "qt_msgbox_informativelabel"), detail);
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

    // A box told as a modal window opens (a notice of what that window found) stands over that
    // window, though the window system has not made it the active one yet: until then the
    // window it holds is still the active one, and on a busy machine the activation comes late.
    // A window the modal one does not hold keeps its boxes.
    void boxStandsOverTheModalWindowJustOpened_data()
    {
        QTest::addColumn<QString>("active");
        QTest::addColumn<QString>("over");
        QTest::newRow("the window it holds")
            << QStringLiteral("Window2") << QStringLiteral("ModalWindow");
        QTest::newRow("a window of its own")
            << QStringLiteral("ConsoleWindow") << QStringLiteral("ConsoleWindow");
    }
    void boxStandsOverTheModalWindowJustOpened()
    {
        QFETCH(QString, active);
        QWidget main;
        main.setObjectName(QStringLiteral("Window2"));
        QWidget console;
        console.setObjectName(QStringLiteral("ConsoleWindow"));
        for (QWidget *window : {&main, &console}) {
            window->resize(400, 300);
            window->show();
        }
        QWidget *activated = active == main.objectName() ? &main : &console;
        activated->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(activated));
        QDialog modal(&main);
        modal.setObjectName(QStringLiteral("ModalWindow"));
        modal.setWindowModality(Qt::WindowModal);
        modal.open();
        ui::MessageDialog sink;
        QString over;
        QTimer::singleShot(0, [&over] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                over = box->parentWidget() ? box->parentWidget()->objectName() : QString();
                box->findChild<QPushButton *>(QStringLiteral("MessageButton0"))->click();
            }
        });
        sink.show(QStringLiteral("Found."), {});
        QTEST(over, "over");
        modal.reject();
    }
};

MV_TEST_MAIN(TestMessageDialog)
#include "tst_messagedialog.moc"
