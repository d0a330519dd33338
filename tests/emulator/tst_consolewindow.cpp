// The console window on the offscreen platform: its place and text size from the preferences, the
// text-size controls, the bring-to-front button, and the output and end of the runs it follows.

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "common/ProgramMessageBoxes.h"
#include "common/RecordingSink.h"
#include "common/RunWaits.h"
#include "common/TestMain.h"
#include "common/WindowReports.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "emulator/ConsoleWindow.h"
#include "emulator/EmulatorCheckTexts.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/Launcher.h"
#include "platform/Sandbox.h"

using namespace emulator;

using mvtest::waitForEnd;

namespace {

// The memory the test program holds now, from the system's own count.
qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = status.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * 4096 : 0;
}

CommandLine fakeLine()
{
    CommandLine line;
    line.program = QStringLiteral(MV_FAKE_EMULATOR);
    return line;
}

} // namespace

class TestConsoleWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<mvtest::RecordingSink> m_sink;
    std::unique_ptr<ConsoleWindowOwner> m_console;

    ConsoleWindow *open() { return m_console->openWindow(); }
    ConsoleWindow *shown() const { return m_console->window(); }

    void closeWindow()
    {
        if (ConsoleWindow *w = shown()) {
            w->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    template<class Control> static Control *control(QWidget *window, const char *name)
    {
        auto *found = window->findChild<Control *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    static QPlainTextEdit *output(QWidget *w) { return control<QPlainTextEdit>(w, "EditField1"); }
    static QPushButton *toFrontButton(QWidget *w)
    {
        return control<QPushButton>(w, "DbToFrontBtn");
    }
    static QSlider *slider(QWidget *w) { return control<QSlider>(w, "Slider1"); }
    static QCheckBox *checkBox(QWidget *w) { return control<QCheckBox>(w, "CheckBox1"); }
    static QWidget *wheel(QWidget *w) { return control<QWidget>(w, "ProgressWheel1"); }

    // A run of the stand-in, once its process is there, that the program can reach only by a
    // signal: nullptr where it did not start.
    static EmulatorRun *startRunOnlyASignalEnds()
    {
        EmulatorRun *run = startRun(fakeLine(), 0);
        if (!run
            || !QTest::qWaitFor([run] { return run->process() && run->process()->processId() > 0; },
                                5000))
            return nullptr;
        platform::setQuitRequest(*run->process(), platform::QuitRequest::CloseWindows);
        return run;
    }

private Q_SLOTS:
    void initTestCase()
    {
        qunsetenv("MV_FAKE_RECORD");
        m_console = std::make_unique<ConsoleWindowOwner>();
    }

    void cleanupTestCase() { m_console.reset(); }

    void init()
    {
        resetAppForTesting();
        emulator::forgetAllEmulatorProcessesForTesting();
        Runs::instance().clear();
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        App.WndwPosH[2] = 120;
        App.WndwPosV[2] = 80;
        // Tall enough for the ten lines of the log at the standard text size.
        App.WndwWidth[2] = 600;
        App.WndwHeight[2] = 380;
        App.ShTSize[2] = 12;
        // The old sink goes first: it puts back the one it replaced when it is destroyed.
        m_sink.reset();
        m_sink = std::make_unique<mvtest::RecordingSink>();
        qunsetenv("MV_FAKE_EXIT");
        qunsetenv("MV_FAKE_OUTPUT");
        qunsetenv("MV_FAKE_SLEEP_MS");
    }

    void cleanup()
    {
        closeWindow();
        for (EmulatorRun *run : Runs::instance().running()) {
            run->quit(100);
            waitForEnd(run, 5000);
        }
        Runs::instance().clear();
        m_sink.reset();
    }

    void opensAtItsStoredPlace()
    {
        ConsoleWindow *w = open();
        QVERIFY(w->isVisible());
        QCOMPARE(open(), w);
        QVERIFY(App.ConsoleWndwisOpen);
        QCOMPARE(w->windowTitle(), emulator::ConsoleTitle() + " (Morvalinth)");
        // At its place and height, as wide as the log's 80 columns need where the stored width
        // is less: it is mapped at that width, not widened once it shows.
        QCOMPARE(w->geometry().topLeft(), QPoint(120, 80));
        QCOMPARE(w->height(), 380);
        QVERIFY(w->width() > 600);
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(output(w)->isReadOnly());
        QVERIFY(output(w)->toPlainText().isEmpty());
        // Until the first tick the emulator is still being brought to the front.
        QVERIFY(!toFrontButton(w)->isEnabled());
        QVERIFY(wheel(w)->isVisible());
        QCOMPARE(toFrontButton(w)->text(), emulator::BringDbToFrontText());
        QCOMPARE(checkBox(w)->text(), emulator::PrefsCloseConsoleWndwText());
    }

    // A console never placed opens beside the main window, on the side with room; a stored place
    // the screen does not show whole is moved inside it. Never at the screen's corner.
    void opensBesideTheMainWindow_data()
    {
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<QRect>("mainWindow");
        QTest::addColumn<QString>("side");
        QTest::newRow("room on the right") << QPoint() << QRect(20, 60, 150, 300) << "right";
        QTest::newRow("room on the left") << QPoint() << QRect(1100, 60, 150, 300) << "left";
        QTest::newRow("no room beside") << QPoint() << QRect(300, 60, 700, 300) << "over";
        QTest::newRow("stored above the screen")
            << QPoint(-200, -60) << QRect(20, 60, 150, 300) << "inside";
    }
    void opensBesideTheMainWindow()
    {
        QFETCH(QPoint, stored);
        QFETCH(QRect, mainWindow);
        QFETCH(QString, side);
        App.WndwPosH[2] = stored.x();
        App.WndwPosV[2] = stored.y();
        App.WndwWidth[2] = 560;
        QWidget main;
        main.setObjectName(QStringLiteral("Window2"));
        main.setGeometry(mainWindow);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        ConsoleWindow *w = open();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QRect frame = w->frameGeometry();
        const QRect mainFrame = main.frameGeometry();
        const QRect work = w->screen()->availableGeometry();
        QVERIFY2(work.contains(frame),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height())));
        if (side != QLatin1String("inside"))
            QVERIFY(frame.topLeft() != work.topLeft());
        if (side == QLatin1String("right"))
            QCOMPARE(frame.left(), mainFrame.right() + 1);
        else if (side == QLatin1String("left"))
            QCOMPARE(frame.right(), mainFrame.left() - 1);
        else if (side == QLatin1String("over"))
            QCOMPARE(frame.right(), work.right());
        if (side != QLatin1String("inside"))
            QCOMPARE(frame.top(), mainFrame.top());
    }

    // The size the window system reports of a window it has not yet resized is not the user's:
    // the console keeps the size it stores.
    void staleSizeReportIsNotStored()
    {
        ConsoleWindow *w = open();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();
        const QSize stored(int(App.WndwWidth[2]), int(App.WndwHeight[2]));
        QCOMPARE(w->size(), stored);
        mvtest::reportSize(w, mvtest::kMadeWithSize);
        QCOMPARE(QSize(int(App.WndwWidth[2]), int(App.WndwHeight[2])), stored);
        const QSize given = stored + QSize(40, 20);
        mvtest::reportSize(w, given);
        QCOMPARE(QSize(int(App.WndwWidth[2]), int(App.WndwHeight[2])), given);
    }

    void resetGeometryGetsTheLeastWidth()
    {
        App.WndwPosH[2] = 100;
        App.WndwPosV[2] = 100;
        App.WndwWidth[2] = 300;
        App.WndwHeight[2] = 380;
        ConsoleWindow *w = open();
        QCOMPARE(w->geometry().topLeft(), QPoint(100, 100));
        QCOMPARE(w->height(), 380);
        // At least the least width, as wide as the log's columns need: the width it opens at.
        QVERIFY(w->width() >= 560);
        QCOMPARE(App.WndwWidth[2], qint64(w->width()));
    }

    void storedTextSize_data()
    {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("position");
        QTest::newRow("30") << qint64(30) << 30 << 4;
        QTest::newRow("36") << qint64(36) << 36 << 5;
        QTest::newRow("12") << qint64(12) << 12 << 0;
        QTest::newRow("0 becomes 12") << qint64(0) << 12 << 0;
        QTest::newRow("14 becomes 12") << qint64(14) << 12 << 0;
        QTest::newRow("1 becomes 12") << qint64(1) << 12 << 0;
    }

    void storedTextSize()
    {
        QFETCH(qint64, stored);
        QFETCH(int, points);
        QFETCH(int, position);
        App.ShTSize[2] = stored;
        ConsoleWindow *w = open();
        QCOMPARE(App.ShTSize[2], qint64(points));
        QCOMPARE(slider(w)->value(), position);
        QCOMPARE(output(w)->font().pointSize(), points);
    }

    void sizePictures_data()
    {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<QList<int>>("presses"); // 0 small, 1 large
        QTest::addColumn<qint64>("points");
        QTest::addColumn<int>("position");
        QTest::newRow("two steps larger from 16")
            << qint64(16) << QList<int> {1, 1} << qint64(24) << 3;
        QTest::newRow("none larger than 36") << qint64(36) << QList<int> {1} << qint64(36) << 5;
        QTest::newRow("none smaller than 12") << qint64(12) << QList<int> {0} << qint64(12) << 0;
        QTest::newRow("smaller from 30") << qint64(30) << QList<int> {0} << qint64(24) << 3;
    }

    void sizePictures()
    {
        QFETCH(qint64, start);
        QFETCH(QList<int>, presses);
        QFETCH(qint64, points);
        QFETCH(int, position);
        App.ShTSize[2] = start;
        ConsoleWindow *w = open();
        for (int index : presses)
            QTest::mouseClick(control<QWidget>(w, index == 0 ? "SizeCanvas0" : "SizeCanvas1"),
                              Qt::LeftButton);
        QCOMPARE(App.ShTSize[2], points);
        QCOMPARE(slider(w)->value(), position);
        QCOMPARE(output(w)->font().pointSize(), int(points));
    }

    void sliderSetsTheSize()
    {
        App.ShTSize[2] = 16;
        ConsoleWindow *w = open();
        QCOMPARE(slider(w)->value(), 1);
        slider(w)->setValue(3);
        QCOMPARE(App.ShTSize[2], qint64(24));
        QCOMPARE(output(w)->font().pointSize(), 24);
        // The keyboard moves it one step.
        slider(w)->setFocus();
        QTest::keyClick(slider(w), Qt::Key_Right);
        QCOMPARE(App.ShTSize[2], qint64(30));
    }

    void tickShowsWhetherTheEmulatorIsStillBroughtToFront()
    {
        ConsoleWindow *w = open();
        App.activateVar = 2;
        w->checkEmulator();
        QVERIFY(!toFrontButton(w)->isEnabled());
        QVERIFY(wheel(w)->isVisible());
        App.activateVar = 0;
        w->checkEmulator();
        // No emulator runs: there is nothing to bring to the front.
        QVERIFY(!toFrontButton(w)->isEnabled());
        QVERIFY(!wheel(w)->isVisible());
        QCOMPARE(control<QTimer>(w, "Timer1")->interval(), 1000);
        QVERIFY(control<QTimer>(w, "Timer1")->isActive());
    }

    void checkBoxIsTheSetting()
    {
        App.CloseConsoleWndw = true;
        ConsoleWindow *w = open();
        QVERIFY(checkBox(w)->isChecked());
        QTest::mouseClick(checkBox(w), Qt::LeftButton, {}, QPoint(5, checkBox(w)->height() / 2));
        QVERIFY(!App.CloseConsoleWndw);
        closeWindow();
        QVERIFY(!checkBox(open())->isChecked());
    }

    void closingStoresThePlace()
    {
        App.AddTerminalLayer = {true, true};
        ConsoleWindow *w = open();
        w->setGeometry(40, 50, 700, 400);
        QSignalSpy destroyed(w, &QObject::destroyed);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(destroyed.size(), 1);
        QVERIFY(!App.ConsoleWndwisOpen);
        QVERIFY(!App.AddTerminalLayer[1]);
        QCOMPARE(App.WndwPosH[2], qint64(40));
        QCOMPARE(App.WndwPosV[2], qint64(50));
        QCOMPARE(App.WndwWidth[2], qint64(700));
        QCOMPARE(App.WndwHeight[2], qint64(400));
        QVERIFY(!shown());
    }

    // A frame stored on a larger screen, or at a smaller display scale (a laptop docked at 100 %,
    // then at 200 % on its own panel): the console comes up cut to this screen, and keeps the
    // stored size for the screen it came from until the user gives it another.
    void sizeFromALargerScreenIsKept()
    {
        const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize stored = work.size() + QSize(300, 200);
        App.WndwWidth[2] = stored.width();
        App.WndwHeight[2] = stored.height();
        ConsoleWindow *w = open();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();
        QTRY_VERIFY(work.contains(w->frameGeometry()));
        closeWindow();
        QCOMPARE(QSize(int(App.WndwWidth[2]), int(App.WndwHeight[2])), stored);

        // Made smaller by hand on this screen, it keeps that.
        w = open();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();
        const QSize own = w->size() - QSize(60, 40);
        w->resize(own);
        QCoreApplication::processEvents();
        closeWindow();
        QCOMPARE(QSize(int(App.WndwWidth[2]), int(App.WndwHeight[2])), own);
    }

    // Closed maximised or full screen, it keeps the frame it had before: the next opening
    // brings it at that size, not at the screen's, and not maximised.
    void closedMaximisedKeepsItsOwnFrame_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("maximised") << int(Qt::WindowMaximized);
        QTest::newRow("full screen") << int(Qt::WindowFullScreen);
    }
    void closedMaximisedKeepsItsOwnFrame()
    {
        QFETCH(int, state);
        ConsoleWindow *w = open();
        w->setGeometry(40, 50, 700, 400);
        QCoreApplication::processEvents();
        // As wide as the DOS lines need, where the screen has the room.
        const QRect own = w->geometry();
        w->setWindowState(Qt::WindowState(state));
        QTRY_VERIFY(w->windowState() & Qt::WindowState(state));
        QTRY_VERIFY(w->height() > own.height());
        closeWindow();
        QCOMPARE(QRect(int(App.WndwPosH[2]), int(App.WndwPosV[2]), int(App.WndwWidth[2]),
                       int(App.WndwHeight[2])),
                 own);

        // The frames reset (View > Reset window size) while it stands so: the window system is
        // told it stands so no more.
        w = open();
        w->setWindowState(Qt::WindowState(state));
        QTRY_VERIFY(w->windowState() & Qt::WindowState(state));
        emit AppEvents::instance().windowFramesReset();
        QVERIFY(!(w->windowHandle()->windowStates() & Qt::WindowState(state)));
    }

    void resizingStoresTheSize()
    {
        ConsoleWindow *w = open();
        QCoreApplication::processEvents();
        const QRect text = output(w)->geometry();
        const QRect button = toFrontButton(w)->geometry();
        const QRect check = checkBox(w)->geometry();
        const auto pictureInWindow = [w] {
            QWidget *picture = control<QWidget>(w, "SizeCanvas0");
            return QRect(picture->mapTo(w, QPoint(0, 0)), picture->size());
        };
        const QRect picture = pictureInWindow();
        // It opens as wide as a DOS screen's lines need; it is then made larger by hand.
        const QSize larger = w->size() + QSize(200, 180);
        w->resize(larger);
        QCoreApplication::processEvents();
        QCOMPARE(App.WndwWidth[2], qint64(larger.width()));
        QCOMPARE(App.WndwHeight[2], qint64(larger.height()));
        // The controls follow the window's edges: the text grows both ways, the button and the
        // setting widen and stay at the bottom, the text-size control stays in the corner.
        QCOMPARE(output(w)->geometry(), text.adjusted(0, 0, 200, 180));
        QCOMPARE(toFrontButton(w)->geometry(), button.adjusted(0, 180, 200, 180));
        QCOMPARE(checkBox(w)->geometry(), check.adjusted(0, 180, 200, 180));
        QCOMPARE(pictureInWindow(), picture.translated(0, 180));
    }

    void followsARunAndKeepsItsEnd_data()
    {
        QTest::addColumn<QByteArray>("exitStatus");
        QTest::addColumn<bool>("closeWhenQuits");
        QTest::addColumn<bool>("staysOpen");
        QTest::newRow("ended well, kept open") << QByteArray("0") << false << true;
        QTest::newRow("ended well, closes as asked") << QByteArray("0") << true << false;
        QTest::newRow("an error stays readable") << QByteArray("2") << true << true;
    }

    void followsARunAndKeepsItsEnd()
    {
        QFETCH(QByteArray, exitStatus);
        QFETCH(bool, closeWhenQuits);
        QFETCH(bool, staysOpen);
        App.AddTerminalLayer[0] = true;
        App.CloseConsoleWndw = closeWhenQuits;
        qputenv("MV_FAKE_OUTPUT", "DOSBox version 0.74-3\nSHELL: hello");
        qputenv("MV_FAKE_EXIT", exitStatus);
        EmulatorRun *run = startRun(fakeLine(), 0);
        QVERIFY(run);
        QPointer<ConsoleWindow> w = shown();
        QVERIFY(w);
        QCOMPARE(w->shownRun(), run);
        QVERIFY(waitForEnd(run));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(bool(w), staysOpen);
        if (staysOpen) {
            const QString text = output(w)->toPlainText();
            QVERIFY2(text.contains("SHELL: hello"), qPrintable(text));
            QVERIFY2(text.contains("exit status " + QString::fromLatin1(exitStatus)),
                     qPrintable(text));
        }
    }

    // The end of an emulator's output a message shows begins with a whole character: not with
    // the second half of a pair nor with a mark whose letter was cut off.
    void endOfOutputBeginsWithAWholeCharacter_data()
    {
        QTest::addColumn<QString>("character");
        QTest::newRow("emoji") << QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::newRow("letter and mark") << QStringLiteral("e\u0301");
        QTest::newRow("letter and two marks") << QStringLiteral("a\u0323\u0301");
    }
    void endOfOutputBeginsWithAWholeCharacter()
    {
        QFETCH(QString, character);
        // The message keeps the last 3000 units: the cut falls just after the character's first
        // unit.
        const QString tail(3000 - character.size() + 1, u'y');
        const QString end = emulator::endOfOutput(QString(4000, u'x') + character + tail);
        QCOMPARE(end, QStringLiteral("\u2026") + tail);
        // Where the terminal's escape sequences of the last lines are most of what is read, the
        // first cut, before they are taken out, is the one the message keeps.
        const QString escapes = QStringLiteral("\x1b[0m").repeated(2998) + QStringLiteral("end");
        const QString blanks(12000 - escapes.size() - character.size() + 1, u' ');
        QCOMPARE(emulator::endOfOutput(QString(4000, u'x') + character + blanks + escapes),
                 QStringLiteral("end"));
    }

    // DOSBox 0.74 ends with status 0 when it cannot start ("Exit to error: Can't init SDL ..."):
    // the user is told, with DOSBox's line, and the console stays open to read it.
    void ownErrorAtStatusZeroIsTold()
    {
        App.AddTerminalLayer[0] = true;
        App.CloseConsoleWndw = true;
        qputenv("MV_FAKE_OUTPUT",
                "DOSBox version 0.74-3\n---\nExit to error: Can't init SDL No "
                "available video device\n");
        qputenv("MV_FAKE_EXIT", "0");
        EmulatorRun *run = startRun(fakeLine(), 0);
        QVERIFY(run);
        QPointer<ConsoleWindow> w = shown();
        QVERIFY(waitForEnd(run));
        QVERIFY(!run->endedWell());
        QCOMPARE(run->ownErrorLine(),
                 QStringLiteral("Exit to error: Can't init SDL No available video device"));
        QCOMPARE(m_sink->messages.size(), 1);
        QVERIFY2(m_sink->messages.first().contains(QLatin1String("Can't init SDL")),
                 qPrintable(m_sink->messages.first()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w);
        m_sink->messages.clear();
    }

    // An emulator caught in a loop prints without end (DOSBox-X asking for a working folder with
    // nothing on its input: over a hundred megabytes a second). The program keeps the end of
    // it, the console shows that end and keeps answering, and nothing piles up while the run is
    // ended.
    void endlessOutputKeepsOnlyItsEnd()
    {
        const QString yes = QStandardPaths::findExecutable(QStringLiteral("yes"));
        if (yes.isEmpty())
            QSKIP("no yes program on this machine");
        App.AddTerminalLayer[0] = true;
        CommandLine line;
        line.program = yes;
        line.arguments << QStringLiteral("You have not selected a valid path. Do you want to run "
                                         "with the current path as the working directory? y/n: ");
        const qint64 before = residentBytes();
        EmulatorRun *run = startRun(line, 0);
        QVERIFY(run);
        QPointer<ConsoleWindow> w = shown();
        QVERIFY(w);
        // A timer of the window's own thread keeps its pace: the text is not redrawn for every
        // piece that comes.
        int ticks = 0;
        QTimer clock;
        connect(&clock, &QTimer::timeout, this, [&ticks] { ++ticks; });
        clock.start(50);
        QElapsedTimer elapsed;
        elapsed.start();
        qint64 largest = 0;
        while (elapsed.elapsed() < 4000) {
            QTest::qWait(100);
            largest = std::max(largest, residentBytes() - before);
        }
        clock.stop();
        QVERIFY2(run->outputEnd() > 8 * EmulatorRun::kMaxOutput,
                 qPrintable(QString::number(run->outputEnd())));
        QVERIFY(run->output().size() <= 2 * EmulatorRun::kMaxOutput);
        QVERIFY(run->output().endsWith(QLatin1Char('\n'))
                || run->output().contains(QLatin1String("y/n")));
        QVERIFY2(ticks >= 20, qPrintable(QString::number(ticks)));
        const QString shownText = output(w)->toPlainText();
        QVERIFY(shownText.size() <= EmulatorRun::kMaxOutput / 4);
        QVERIFY(shownText.contains(QLatin1String("You have not selected a valid path")));
        QVERIFY2(largest < 256 * 1024 * 1024, qPrintable(QString::number(largest)));

        // Ended by the user: the wait for its end holds none of what it prints meanwhile.
        run->quit(2000);
        QVERIFY(waitForEnd(run, 10000));
        QVERIFY(run->output().size() <= 2 * EmulatorRun::kMaxOutput);
        QVERIFY2(residentBytes() - before < 256 * 1024 * 1024,
                 qPrintable(QString::number(residentBytes() - before)));
    }

    // An emulator that hangs at start (here one that also ignores the polite request to quit)
    // shows no window to close: the console's "End DOSBox" ends it, and the program no longer
    // counts it as running.
    void endButtonEndsAHangingRun_data()
    {
        QTest::addColumn<QByteArray>("ignoreTerm");
        QTest::newRow("quits when asked") << QByteArray("0");
        QTest::newRow("hangs: only a kill ends it") << QByteArray("1");
    }
    void endButtonEndsAHangingRun()
    {
        QFETCH(QByteArray, ignoreTerm);
        App.AddTerminalLayer[0] = true;
        qputenv("MV_FAKE_SLEEP_MS", "600000");
        qputenv("MV_FAKE_IGNORE_TERM", ignoreTerm);
        // The stand-in tells its start once it ignores the polite request or not, as told.
        const QTemporaryDir scratch;
        const QString started = scratch.filePath(QStringLiteral("started.log"));
        qputenv("MV_FAKE_LOG", QFile::encodeName(started));
        EmulatorRun *run = startRun(fakeLine(), 0);
        qunsetenv("MV_FAKE_IGNORE_TERM");
        qunsetenv("MV_FAKE_LOG");
        QVERIFY(run);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(started), 10000);
        QPointer<ConsoleWindow> w = shown();
        QVERIFY(w);
        auto *end = control<QPushButton>(w, "DbQuitBtn");
        QVERIFY(end->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(end->isEnabled(), 5000);
        QVERIFY(App.DbCurrentlyRunsVar);
        App.activateVar = 0;
        w->checkEmulator();
        QVERIFY(toFrontButton(w)->isEnabled());
        QTest::mouseClick(end, Qt::LeftButton);
        QVERIFY(waitForEnd(run, 10000));
        // Ended as the user asked, in whatever sandbox: nothing to tell.
        QVERIFY2(m_sink->messages.isEmpty(), qPrintable(m_sink->messages.join(u'\n')));
        QTRY_VERIFY_WITH_TIMEOUT(!App.DbCurrentlyRunsVar, 5000);
        QVERIFY(Runs::instance().running().isEmpty());
        // Once the run has ended, the window no longer offers to bring it to the front.
        if (w) {
            QTRY_VERIFY_WITH_TIMEOUT(!end->isEnabled(), 5000);
            QVERIFY(!toFrontButton(w)->isEnabled());
        }
    }

    // The wait wheel comes and goes within the room it keeps: when the wait ends the controls
    // stay where they stand, rather than the log, the buttons and the rows below jumping down.
    void theControlsStayAsTheWaitWheelGoes()
    {
        ConsoleWindow *w = open();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        App.activateVar = 1;
        w->checkEmulator();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY(wheel(w)->isVisible());
        const QList<QWidget *> controls {output(w), toFrontButton(w), checkBox(w), slider(w)};
        QList<QRect> waiting;
        for (const QWidget *control : controls)
            waiting.append(QRect(control->mapTo(w, QPoint(0, 0)), control->size()));
        App.activateVar = 0;
        w->checkEmulator();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY(!wheel(w)->isVisible());
        for (qsizetype i = 0; i < controls.size(); ++i)
            QCOMPARE(QRect(controls[i]->mapTo(w, QPoint(0, 0)), controls[i]->size()), waiting[i]);
    }

    // The buttons follow a run from its start, not from the next tick of the window's check a
    // second later: as soon as the emulator runs, "End DOSBox" can end it, and with nothing
    // waiting to be brought to the front the wait wheel has stopped.
    void buttonsFollowTheRunFromItsStart()
    {
        App.AddTerminalLayer[0] = true;
        qputenv("MV_FAKE_SLEEP_MS", "600000");
        EmulatorRun *run = startRun(fakeLine(), 0);
        QVERIFY(run);
        QPointer<ConsoleWindow> w = shown();
        QVERIFY(w);
        App.activateVar = 0;
        if (run->state() != EmulatorRun::State::Running) {
            QSignalSpy started(run, &EmulatorRun::started);
            QVERIFY(started.wait(10000));
        }
        QVERIFY(control<QPushButton>(w, "DbQuitBtn")->isEnabled());
        QVERIFY(!wheel(w)->isVisibleTo(w));
    }

    // One that only a signal can reach loses the game's last writes: "End DOSBox" says so first,
    // and ends it only when the user goes on.
    void endButtonWarnsWhereOnlyASignalReachesTheRun()
    {
        App.AddTerminalLayer[0] = true;
        qputenv("MV_FAKE_SLEEP_MS", "600000");
        EmulatorRun *run = startRunOnlyASignalEnds();
        QVERIFY(run);
        QPointer<ConsoleWindow> w = shown();
        QVERIFY(w);
        auto *end = control<QPushButton>(w, "DbQuitBtn");
        QTRY_VERIFY_WITH_TIMEOUT(end->isEnabled(), 5000);
        m_sink->answers = {0, 1};
        QTest::mouseClick(end, Qt::LeftButton);
        QCOMPARE(m_sink->lossQuestions, QStringList {quitMayLoseWritesText()});
        QVERIFY(run->isRunning());
        QTest::mouseClick(end, Qt::LeftButton);
        QVERIFY(waitForEnd(run, 10000));
        QCOMPARE(m_sink->lossQuestions.size(), 2);
        QVERIFY(!run->endedWell());
    }

    // The question "End DOSBox" asks stands over the console. A run that ends on its own while
    // the question waits closes the console as asked, and the question with it: the program goes
    // on, and the question ends nothing.
    void runEndingUnderTheEndQuestion()
    {
        App.AddTerminalLayer[0] = true;
        App.CloseConsoleWndw = true;
        qputenv("MV_FAKE_OUTPUT", "DOSBox version 0.74-3");
        qputenv("MV_FAKE_SLEEP_MS", "3000");
        EmulatorRun *run = startRunOnlyASignalEnds();
        QVERIFY(run);
        QPointer<ConsoleWindow> w = shown();
        QVERIFY(w);
        w->checkEmulator();
        auto *end = control<QPushButton>(w, "DbQuitBtn");
        QVERIFY(end->isEnabled());
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));

        const mvtest::ProgramMessageBoxes boxes;
        bool askedOverTheConsole = false;
        QPointer<QMessageBox> question;
        QElapsedTimer asked;
        QTimer watch;
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, this, [&] {
            if (!asked.isValid()) {
                question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (!question)
                    return;
                asked.start();
                askedOverTheConsole = w && question->parentWidget() == w;
            }
            // A question that outlives its window is answered at last, so that the test ends.
            if (question && asked.elapsed() > 10000) {
                if (auto *stay = question->findChild<QPushButton *>("QuestionButton0"))
                    stay->click();
            }
        });
        watch.start();
        QTest::mouseClick(end, Qt::LeftButton);
        watch.stop();
        QVERIFY(askedOverTheConsole);
        QVERIFY(!question);
        QVERIFY(!w);
        QVERIFY(waitForEnd(run));
        QVERIFY(run->endedWell());
    }

    void noConsoleWhenNotWanted()
    {
        App.AddTerminalLayer[0] = false;
        EmulatorRun *run = startRun(fakeLine(), 0);
        QVERIFY(run);
        QVERIFY(!shown());
        QVERIFY(waitForEnd(run));
        QVERIFY(!shown());
    }

    void closedByTheUserItStaysClosedForTheRun()
    {
        App.AddTerminalLayer[0] = true;
        qputenv("MV_FAKE_SLEEP_MS", "800");
        qputenv("MV_FAKE_OUTPUT", "first words");
        EmulatorRun *run = startRun(fakeLine(), 0);
        QVERIFY(shown());
        closeWindow();
        QVERIFY(!App.AddTerminalLayer[1]);
        QVERIFY(waitForEnd(run));
        QVERIFY(!shown());

        // The next run opens it again.
        qunsetenv("MV_FAKE_SLEEP_MS");
        EmulatorRun *next = startRun(fakeLine(), 0);
        QVERIFY(shown());
        QVERIFY(waitForEnd(next));
    }

    void theNextRunReplacesTheText()
    {
        App.AddTerminalLayer[0] = true;
        qputenv("MV_FAKE_OUTPUT", "from the first run");
        EmulatorRun *first = startRun(fakeLine(), 0);
        QVERIFY(waitForEnd(first));
        ConsoleWindow *w = shown();
        QVERIFY(w);
        QVERIFY(output(w)->toPlainText().contains("from the first run"));
        qputenv("MV_FAKE_OUTPUT", "from the second run");
        EmulatorRun *second = startRun(fakeLine(), 0);
        QCOMPARE(shown(), w);
        QVERIFY(waitForEnd(second));
        QVERIFY(!output(w)->toPlainText().contains("from the first run"));
        QVERIFY(output(w)->toPlainText().contains("from the second run"));
    }

    // A console left open from an earlier run, opened for that run or from the Window menu, shows
    // the next run, also one started without the console chosen: its text, not the earlier run's
    // text and end, and its End DOSBox ends that run. There is still one console.
    void anOpenConsoleShowsTheNextRun_data()
    {
        QTest::addColumn<bool>("fromTheMenu");
        QTest::addColumn<bool>("consoleChosen");
        QTest::newRow("opened for the earlier run") << false << false;
        QTest::newRow("opened from the Window menu") << true << false;
        QTest::newRow("opened from the Window menu, console chosen") << true << true;
    }

    void anOpenConsoleShowsTheNextRun()
    {
        QFETCH(bool, fromTheMenu);
        QFETCH(bool, consoleChosen);
        App.AddTerminalLayer[0] = !fromTheMenu;
        qputenv("MV_FAKE_OUTPUT", "from the first run");
        EmulatorRun *first = startRun(fakeLine(), 0);
        QVERIFY(waitForEnd(first));
        QPointer<ConsoleWindow> w = shown();
        if (fromTheMenu) {
            QVERIFY(!w);
            // As the Window menu opens it: a console of its own, showing the current run.
            w = new ConsoleWindow;
            w->showRun(first);
            w->show();
        }
        QVERIFY(w);
        // The first run goes once the second has taken its place: its last line is kept here.
        const QString firstEnd = first->endText();
        QVERIFY(output(w)->toPlainText().contains(firstEnd));

        App.AddTerminalLayer[0] = consoleChosen;
        qputenv("MV_FAKE_OUTPUT", "from the second run");
        qputenv("MV_FAKE_SLEEP_MS", "30000");
        EmulatorRun *second = startRun(fakeLine(), 0);
        QVERIFY(second);
        QCOMPARE(w->shownRun(), second);
        int consoles = 0;
        for (const QWidget *top : QApplication::topLevelWidgets())
            consoles += qobject_cast<const ConsoleWindow *>(top) && top->isVisible() ? 1 : 0;
        QCOMPARE(consoles, 1);
        QTRY_VERIFY(output(w)->toPlainText().contains("from the second run"));
        const QString text = output(w)->toPlainText();
        QVERIFY2(!text.contains("from the first run"), qPrintable(text));
        QVERIFY2(!text.contains(firstEnd), qPrintable(text));

        w->checkEmulator();
        auto *end = control<QPushButton>(w, "DbQuitBtn");
        QVERIFY(end->isEnabled());
        end->click();
        QVERIFY(waitForEnd(second));
        QTRY_VERIFY(output(w)->toPlainText().contains(second->endText()));
        if (fromTheMenu && !shown()) {
            w->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    void quittingTheEmulatorClosesTheWindow()
    {
        App.AddTerminalLayer[0] = true;
        qputenv("MV_FAKE_SLEEP_MS", "30000");
        EmulatorRun *run = startRun(fakeLine(), 0);
        QVERIFY(run && shown());
        quitEmulators();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!shown());
        QVERIFY(!App.ConsoleWndwisOpen);
        QVERIFY(waitForEnd(run));
        QVERIFY(m_sink->messages.isEmpty());
    }

    void missingEmulatorOpensNoConsole()
    {
        App.AddTerminalLayer[0] = true;
        CommandLine line;
        line.program = QStringLiteral("/nonexistent/dosbox");
        line.error = emulator::CantFindDosbText();
        QVERIFY(!startRun(line, 0));
        QVERIFY(!shown());
        QCOMPARE(m_sink->messages.size(), 1);
    }
};

MV_TEST_MAIN(TestConsoleWindow)
#include "tst_consolewindow.moc"
