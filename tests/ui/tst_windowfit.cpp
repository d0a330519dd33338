// A window that keeps its texts whole grows for a control that needs more room, never past the
// screen it is on, and gives the room back when the control needs less, down to the size it had;
// a dialog that keeps its texts whole never grows past its screen either.

#include <memory>

#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/OffscreenScreen.h"
#include "common/ScreenBoundControls.h"
#include "common/TestMain.h"
#include "common/WindowReports.h"
#include "ui/ControlFit.h"
#include "ui/DosTextFont.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/ScrollingNote.h"
#include "ui/ValueDialog.h"
#include "ui/WindowFit.h"

namespace {

// A value dialog of no value, for what every value dialog does as it shows.
class PlainValueDialog : public ui::ValueDialogBase
{
public:
    using ui::ValueDialogBase::ValueDialogBase;

protected:
    void takeControls() override { }
};

// `control` at a text size of `points`.
void setPoints(QWidget *control, int points)
{
    QFont font = control->font();
    font.setPointSize(points);
    control->setFont(font);
}

// `count` short lines, each `word` and its number.
QStringList numberedLines(const QString &word, int count)
{
    QStringList lines;
    for (int line = 1; line <= count; ++line)
        lines << QStringLiteral("%1 %2").arg(word).arg(line);
    return lines;
}

} // namespace

class TestWindowFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void growsOnItsScreenAndShrinksBack_data()
    {
        QTest::addColumn<QSize>("needed");
        QTest::addColumn<bool>("userResizes");
        QTest::newRow("wider than the window") << QSize(500, 0) << false;
        QTest::newRow("wider than the screen") << QSize(5000, 0) << false;
        QTest::newRow("resized by the user while grown") << QSize(500, 0) << true;
        // Qt itself grows a window to a larger least height as it is set, before the window
        // is resized for it.
        QTest::newRow("taller than the window") << QSize(0, 400) << false;
        QTest::newRow("taller than the screen") << QSize(0, 5000) << false;
        QTest::newRow("wider and taller") << QSize(500, 400) << false;
    }
    void growsOnItsScreenAndShrinksBack()
    {
        QFETCH(QSize, needed);
        QFETCH(bool, userResizes);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *wide = new QLabel(QStringLiteral("A list at a larger text size"), &window);
        layout->addWidget(wide);
        // A least size of its own, as the main window has: Qt's layout leaves the window's size
        // to it.
        window.setMinimumSize(100, 100);
        ui::keepTextsWholeOnItsScreen(&window);
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.size(), QSize(300, 200));
        QVERIFY(!ui::sizeBeforeGrowing(&window).isValid());

        wide->setMinimumSize(needed);
        QCoreApplication::processEvents();
        const QSize room = window.screen()->availableSize()
            - (window.frameGeometry().size() - window.geometry().size());
        const QMargins margins = layout->contentsMargins();
        QCOMPARE(window.width(),
                 needed.width() > 0
                     ? qMin(needed.width() + margins.left() + margins.right(), room.width())
                     : 300);
        // Past the screen's height, the frames below keep it on the screen.
        if (needed.height() + margins.top() + margins.bottom() <= room.height())
            QCOMPARE(window.height(),
                     needed.height() > 0 ? needed.height() + margins.top() + margins.bottom()
                                         : 200);
        QVERIFY(window.frameGeometry().width() <= window.screen()->availableSize().width());
        QVERIFY(window.frameGeometry().height() <= window.screen()->availableSize().height());
        QCOMPARE(ui::sizeBeforeGrowing(&window), QSize(300, 200));

        if (userResizes) {
            window.resize(window.width() + 40, 260);
            QCoreApplication::processEvents();
            QVERIFY(!ui::sizeBeforeGrowing(&window).isValid());
        }
        const QSize given = window.size();
        wide->setMinimumSize(10, 10);
        QCoreApplication::processEvents();
        // Back to the size it had before it grew; a size the user gave it since stays.
        QCOMPARE(window.size(), userResizes ? given : QSize(300, 200));
        QVERIFY(!ui::sizeBeforeGrowing(&window).isValid());
    }

    // A dialog whose control needs more room than its screen has stays on the screen, its edges
    // and buttons in reach, whether it opens so or its control grows while it is shown.
    void neverPastItsScreen_data()
    {
        QTest::addColumn<bool>("grows");
        QTest::newRow("opens too wide") << false;
        QTest::newRow("grows too wide") << true;
    }
    void neverPastItsScreen()
    {
        QFETCH(bool, grows);
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        auto *wide = new QLabel(QStringLiteral("A word of a wordy language"), &dialog);
        layout->addWidget(wide);
        ui::keepTextsWhole(&dialog);
        if (!grows)
            wide->setMinimumWidth(5000);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        if (grows) {
            wide->setMinimumWidth(5000);
            QCoreApplication::processEvents();
        }
        const QSize room = dialog.screen()->availableSize();
        QVERIFY2(dialog.frameGeometry().width() <= room.width(),
                 qPrintable(QString::number(dialog.frameGeometry().width())));
        QVERIFY(dialog.frameGeometry().height() <= room.height());
    }

    // A viewer opened on a short text and then given a long one (read anew, or a log that grows)
    // still shows a DOS screen's 80 columns beside the scroll bar the long text brings.
    void dosColumnsBesideTheScrollBarToCome()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *text = new QPlainTextEdit(&window);
        text->setReadOnly(true);
        text->setLineWrapMode(QPlainTextEdit::NoWrap);
        text->setFont(ui::dosTextFont(10));
        text->setPlainText(QStringLiteral("A short file\nof two lines"));
        layout->addWidget(text);
        ui::showDosColumns(text);
        window.resize(200, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(window.width() > 200);
        QStringList lines;
        for (int line = 0; line < 200; ++line)
            lines << QStringLiteral("Line %1").arg(line);
        text->setPlainText(lines.join(QLatin1Char('\n')));
        QCoreApplication::processEvents();
        QVERIFY(text->verticalScrollBar()->isVisible());
        const qreal advance = QFontMetricsF(text->font()).horizontalAdvance(QLatin1Char('M'));
        const qreal columns
            = (text->viewport()->width() - 2 * text->document()->documentMargin()) / advance;
        QVERIFY2(columns >= 80, qPrintable(QString::number(columns)));
    }

    // A text of a few lines shows them all, none scrolled, at every text size: each line is as
    // tall as the area lays it out, which a font's rounded line spacing falls a pixel short of
    // in many fonts and sizes.
    void shortTextShowsWhole_data()
    {
        QTest::addColumn<int>("points");
        for (const int points : {10, 14, 16, 24, 36})
            QTest::addRow("%d pt", points) << points;
    }
    void shortTextShowsWhole()
    {
        QFETCH(int, points);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *text = new QPlainTextEdit(&window);
        setPoints(text, points);
        text->setPlainText(numberedLines(QStringLiteral("Line"), 8).join(QLatin1Char('\n')));
        layout->addWidget(text);
        ui::showShortTextWhole(text);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        QCOMPARE(text->verticalScrollBar()->maximum(), 0);
    }

    // Paragraphs that wrap at the area's width count every line they wrap into, as the window
    // shows and whatever text sizes the area had before: the least size the window tells is the
    // one it keeps when made that small, and there its text shows whole.
    void wrappedShortTextShowsWhole_data()
    {
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("as it shows") << QList<int> {};
        QTest::newRow("after a large size") << QList<int> {36, 10};
        QTest::newRow("after two") << QList<int> {36, 24, 10};
    }
    void wrappedShortTextShowsWhole()
    {
        QFETCH(QList<int>, sizes);
        const QString path = QStringLiteral("/home/ann/Documents/DOS Games/Sierra On-Line/"
                                            "Adventures/Quest for Glory/Hero's Quest");
        QStringList paragraphs;
        for (int i = 0; i < 3; ++i)
            paragraphs << QStringLiteral("mount %1 \"%2\"").arg(QChar(u'c' + i)).arg(path);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *text = new QPlainTextEdit(&window);
        setPoints(text, 10);
        text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        text->setPlainText(paragraphs.join(QLatin1Char('\n')));
        layout->addWidget(text);
        ui::showShortTextWhole(text);
        constexpr int kWidth = 420;
        window.resize(kWidth, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        for (const int points : sizes) {
            setPoints(text, points);
            window.resize(kWidth * points / 10, 600);
            QCoreApplication::processEvents();
            window.resize(kWidth, 600);
            QCoreApplication::processEvents();
        }
        const int least = window.minimumSizeHint().height();
        window.resize(kWidth, least);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(text->document()->begin().layout()->lineCount() > 1);
        QCOMPARE(window.height(), least);
        QCOMPARE(text->verticalScrollBar()->maximum(), 0);
    }

    // A note that scrolls beyond its lines shows those lines whole, the last one not cut at its
    // foot, at every text size.
    void scrollingNoteShowsItsLinesWhole_data() { shortTextShowsWhole_data(); }
    void scrollingNoteShowsItsLinesWhole()
    {
        QFETCH(int, points);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *note = new ui::ScrollingNote(4, &window);
        setPoints(note, points);
        const QStringList lines = numberedLines(QStringLiteral("Track"), 10);
        note->setText(lines.join(QLatin1Char('\n')));
        layout->addWidget(note);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        QVERIFY(note->verticalScrollBar()->maximum() > 0);
        // Four lines as a label of the note's font lays them out.
        QLabel four;
        four.setFont(note->label()->font());
        four.setWordWrap(true);
        four.setText(lines.mid(0, 4).join(QLatin1Char('\n')));
        const int needed = four.heightForWidth(note->label()->width());
        QVERIFY2(note->viewport()->height() >= needed,
                 qPrintable(QStringLiteral("%1 px shown, four lines need %2")
                                .arg(note->viewport()->height())
                                .arg(needed)));
    }

    // A size given before the window has its frame (the screen's whole work area) is brought
    // back onto the screen as the window shows with its frame.
    void comesOntoItsScreenWithItsFrame()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(QStringLiteral("The games list"), &window));
        window.setMinimumSize(100, 100);
        ui::keepTextsWholeOnItsScreen(&window);
        const QSize room = window.screen()->availableSize();
        ui::resizeWithinScreen(&window, room * 2);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        QVERIFY2(window.frameGeometry().width() <= room.width()
                     && window.frameGeometry().height() <= room.height(),
                 qPrintable(QStringLiteral("%1x%2 with its frame")
                                .arg(window.frameGeometry().width())
                                .arg(window.frameGeometry().height())));
        // A size the user gives it afterwards is the user's.
        window.resize(room + QSize(40, 0));
        QCoreApplication::processEvents();
        QCOMPARE(window.width(), room.width() + 40);
    }

    // A dialog fitted to its texts as it shows stands centred over its window at the size it
    // shows with, not where Qt's centring at its earlier size put it; one its caller placed
    // stays where it was put.
    void dialogFittedAsItShowsStandsCentred_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("placed");
        QTest::newRow("a dialog keeping its texts whole") << "texts" << false;
        QTest::newRow("the same, placed by its caller") << "texts" << true;
        QTest::newRow("a value dialog") << "value" << false;
        QTest::newRow("a reset question") << "reset" << false;
    }
    void dialogFittedAsItShowsStandsCentred()
    {
        QFETCH(QString, kind);
        QFETCH(bool, placed);
        QWidget window;
        // Well inside the screen, so that the dialog need not be moved onto it.
        const QRect room = window.screen()->availableGeometry();
        window.setGeometry(room.adjusted(60, 60, -60, -60));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A paragraph that wraps: the dialog is fitted to its height as it shows.
        const QString paragraph = QStringLiteral("A sentence that runs on and on. ").repeated(12);
        QDialog *dialog = nullptr;
        if (kind == QLatin1String("reset")) {
            startup::ResetQuestionInputs inputs;
            inputs.gameTitle = paragraph;
            dialog = new ui::ResetSettingsSheet(startup::ResetQuestion::AutoexecLines, inputs,
                                                &window);
        } else {
            dialog = kind == QLatin1String("value") ? new PlainValueDialog(&window)
                                                    : new QDialog(&window);
            auto *label = new QLabel(paragraph);
            label->setWordWrap(true);
            auto *layout = dialog->layout() ? qobject_cast<QBoxLayout *>(dialog->layout())
                                            : new QVBoxLayout(dialog);
            QVERIFY(layout);
            layout->insertWidget(0, label);
            if (kind == QLatin1String("texts"))
                ui::keepTextsWhole(dialog);
        }
        const QPoint put = room.topLeft() + QPoint(90, 70);
        if (placed)
            dialog->move(put);
        dialog->open();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCoreApplication::processEvents();
        if (placed) {
            QCOMPARE(dialog->pos(), put);
        } else {
            const QPoint apart = dialog->geometry().center() - window.geometry().center();
            QVERIFY2(qAbs(apart.x()) <= 1 && qAbs(apart.y()) <= 1,
                     qPrintable(QStringLiteral("%1,%2 %3x%4 over %5,%6 %7x%8")
                                    .arg(dialog->x())
                                    .arg(dialog->y())
                                    .arg(dialog->width())
                                    .arg(dialog->height())
                                    .arg(window.x())
                                    .arg(window.y())
                                    .arg(window.width())
                                    .arg(window.height())));
        }
        dialog->reject();
        delete dialog;
    }

    // A window told by the window system of a size it no longer has, below its least size (the one
    // it was made with, from a window manager slow to carry out its requests), asks for nothing
    // until the report of the size it has follows. Fitted to its texts at the stale width,
    // it would have asked for that width and the height its texts need there, and an X window
    // manager carries out that request after the one before it.
    void staleSizeReportAsksNothing_data()
    {
        QTest::addColumn<bool>("onItsScreen");
        QTest::newRow("a dialog keeping its texts whole") << false;
        QTest::newRow("a window on its screen") << true;
    }
    void staleSizeReportAsksNothing()
    {
        QFETCH(bool, onItsScreen);
        QWidget window;
        const QRect room = window.screen()->availableGeometry();
        window.setGeometry(room.adjusted(60, 60, -60, -60));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *dialog = new QDialog(&window);
        auto *label = new QLabel(QStringLiteral("A sentence that runs on and on. ").repeated(12));
        label->setWordWrap(true);
        auto *layout = new QVBoxLayout(dialog);
        layout->addWidget(label);
        layout->addWidget(new QLabel(QStringLiteral("A caption of some width")));
        if (onItsScreen) {
            dialog->setMinimumSize(150, 80);
            ui::keepTextsWholeOnItsScreen(dialog);
        } else {
            ui::keepTextsWhole(dialog);
        }
        // Wide enough to hold the paragraph on a few lines: it needs many more at the dialog's
        // least width.
        dialog->resize(520, 10);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCoreApplication::processEvents();
        const QSize before = ui::sizeBeforeGrowing(dialog);
        QVERIFY(dialog->width() > dialog->minimumWidth());
        // Nor is it fitted when its layout asks for it in the meantime.
        const QString answer = mvtest::answerToAStaleSize(
            dialog, [label] { label->setText(label->text() + QStringLiteral("And on.")); });
        QVERIFY2(answer.isEmpty(), qPrintable(answer));
        QCOMPARE(ui::sizeBeforeGrowing(dialog), before);
        delete dialog;
    }

    // A tool bar wider than its screen keeps every item in sight: the widest captions are
    // shortened (the tool tip and a screen reader still read them whole), and come back whole
    // with a new text that fits.
    void toolBarShortensItsWidestCaptions()
    {
        QMainWindow window;
        auto *bar = new QToolBar(&window);
        bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        const QString longCaption = QStringLiteral("Settings of the sound card and its mixer");
        QList<QAction *> actions;
        for (int i = 0; i < 8; ++i)
            actions << bar->addAction(i < 6 ? longCaption : QStringLiteral("Memory"));
        window.addToolBar(bar);
        window.setCentralWidget(new QWidget(&window));
        ui::keepToolBarWhole(bar);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int room = window.screen()->availableSize().width();
        const auto more = [bar] {
            return bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
        };
        QTRY_VERIFY(!more()->isVisible());
        QVERIFY2(bar->width() <= room, qPrintable(QString::number(bar->width())));
        QVERIFY(actions.at(0)->iconText().endsWith(QChar(0x2026)));
        QCOMPARE(actions.at(0)->toolTip(), longCaption);
        QCOMPARE(bar->widgetForAction(actions.at(0))->accessibleName(), longCaption);
        QCOMPARE(actions.at(7)->iconText(), QStringLiteral("Memory"));
        // A new language with short captions.
        for (QAction *action : std::as_const(actions))
            action->setText(QStringLiteral("Sound"));
        QTRY_COMPARE(actions.at(0)->iconText(), QStringLiteral("Sound"));
        QVERIFY(bar->widgetForAction(actions.at(0))->accessibleName().isEmpty());
        QVERIFY(!more()->isVisible());
    }

    // The screen's resolution changes under a window whose control is as large as the screen
    // allowed (a text area's or a log's lines, a list's rows, a paragraph's width): on the
    // smaller screen the control gives up what the screen has not got, so that the window's
    // controls still fit on it; back on the larger one it takes it again.
    void controlsFollowTheScreensRoom_data()
    {
        QTest::addColumn<QString>("control");
        for (const QString &control : mvtest::screenBoundControls())
            QTest::newRow(qPrintable(control)) << control;
    }
    void controlsFollowTheScreensRoom()
    {
        QFETCH(QString, control);
        QWidget *grown = nullptr;
        const std::unique_ptr<QDialog> window(mvtest::screenBoundDialog(control, grown));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCoreApplication::processEvents();
        mvtest::ScreenGeometryOver screen(window->screen());
        const QRect usual = screen.usual();
        const QSize large = grown->minimumSize();
        const QRect smaller(0, 0, usual.width() / 2, usual.height() / 2);
        screen.change(smaller);
        QCoreApplication::processEvents();
        QVERIFY(mvtest::fitsItsScreen(window.get()));
        screen.restore();
        QCoreApplication::processEvents();
        QCOMPARE(grown->minimumSize(), large);
    }

    // The screen's resolution changes under the window: the captions take the new room, whole
    // on a larger screen, shortened again on a smaller one, every item in sight.
    void toolBarFollowsItsScreensResolution()
    {
        QMainWindow window;
        auto *bar = new QToolBar(&window);
        bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        const QString longCaption = QStringLiteral("Settings of the sound card and its mixer");
        for (int i = 0; i < 6; ++i)
            bar->addAction(longCaption);
        window.addToolBar(bar);
        window.setCentralWidget(new QWidget(&window));
        ui::keepToolBarWhole(bar);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect usualRoom = window.screen()->availableGeometry();
        mvtest::ScreenGeometryOver screen(window.screen());
        QAction *first = bar->actions().constFirst();
        QVERIFY(first->iconText().endsWith(QChar(0x2026)));
        const QRect larger(0, 0, 6000, 1440);
        screen.change(larger);
        QCOMPARE(first->iconText(), longCaption);
        screen.restore();
        QVERIFY(first->iconText().endsWith(QChar(0x2026)));
        // The window may stay wider, as the user left it; it can be made narrow enough again.
        QVERIFY2(window.minimumSizeHint().width() <= usualRoom.width(),
                 qPrintable(QString::number(window.minimumSizeHint().width())));
    }
};

MV_TEST_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
