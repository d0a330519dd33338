// Windows on a real X server while a message or a question stands over them: the box shows its
// texts at once, what shows of the window behind it is painted, and the part the box leaves when
// it moves away is painted again, all while the box waits for its answer. The offscreen platform
// keeps every window's pixels whatever the program does; an X server without a compositor keeps
// none, so a window shows only what the program paints after the server asks. The test starts an
// X server of its own (Xvfb, without a window manager) and runs on the xcb platform; where Xvfb is
// not installed it skips. What is on the screen is read back from the server itself. The
// restored list's message is also shown under a real window manager (twm, started by the test
// where it is installed), which frames and titles it: its title and its own pixels are read from
// the server.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>
#include <utility>

#include "common/FactsFixtures.h"
#include "common/ListWithACopy.h"
#include "common/ProgramMessageBoxes.h"
#include "common/TestMain.h"
#include "common/XDesktop.h"
#include "core/App.h"
#include "core/Messages.h"
#include "data/ArraySizing.h"
#include "data/GamesListWriter.h"
#include "preferences/PreferencesWindow.h"
#include "settings/autoexec/AutoexecEditorDialog.h"
#include "windows/GamesListCopiesWindow.h"

namespace {

using mvtest::noXServer;
using mvtest::WindowManager;
#ifdef MV_HAVE_XCB
using mvtest::framedByWindowManager;
using mvtest::serverImageOf;
using mvtest::serverTitle;
#endif

// The share of the points of `part` (in the window's own coordinates) where the screen shows
// something else than the window paints: 0 for a window painted whole, 1 for a black box.
double unpaintedShare(QWidget *window, const QRegion &part)
{
    const QImage painted = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = window->mapToGlobal(QPoint(0, 0));
    const QImage shown = window->screen()
                             ->grabWindow(0, at.x(), at.y(), window->width(), window->height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    if (shown.size() != painted.size())
        return 1.0;
    qint64 points = 0;
    qint64 differing = 0;
    for (const QRect &rect : part &QRegion(window->rect())) {
        for (int y = rect.top(); y <= rect.bottom(); y += 2) {
            for (int x = rect.left(); x <= rect.right(); x += 2) {
                ++points;
                if (shown.pixel(x, y) != painted.pixel(x, y))
                    ++differing;
            }
        }
    }
    return points ? double(differing) / double(points) : 1.0;
}

// A text cursor blinks and a busy wheel turns: a few points may change between two reads.
constexpr double kPainted = 0.02;

struct Seen
{
    bool boxOpened = false;
    bool overBehind = false; // the box stood over part of the window behind
    double box = 1.0;
    double behindBeside = 1.0; // the window behind, where the box does not cover it
    double behindAfterMove = 1.0; // the window behind, whole, once the box has moved off it
};

// Watches for the program's message and question boxes while it lives. At the first one over
// `behind` it waits (as long as a person would) for the screen to show both painted, moves the
// box off the window and waits for the window to be painted whole again; every box it closes
// with its default button.
class BoxWatch : public QObject
{
public:
    BoxWatch(QWidget *behind, Seen *seen)
        : m_behind(behind)
        , m_seen(seen)
    {
        connect(&m_timer, &QTimer::timeout, this, &BoxWatch::look);
        m_timer.start(20);
    }

private:
    void look()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || m_busy)
            return;
        m_busy = true;
        if (!std::exchange(m_seen->boxOpened, true))
            measure(box);
        if (QAbstractButton *button = box->defaultButton())
            button->click();
        else
            box->done(0);
        m_busy = false;
    }

    void measure(QMessageBox *box)
    {
        if (!QTest::qWaitForWindowExposed(box))
            return;
        const QRegion covered(
            QRect(m_behind->mapFromGlobal(box->mapToGlobal(QPoint(0, 0))), box->size()));
        m_seen->overBehind = covered.intersects(m_behind->rect());
        // What the waits saw is judged by the test.
        (void)QTest::qWaitFor(
            [&] {
                m_seen->box = unpaintedShare(box, box->rect());
                m_seen->behindBeside
                    = unpaintedShare(m_behind, QRegion(m_behind->rect()) - covered);
                return m_seen->box < kPainted && m_seen->behindBeside < kPainted;
            },
            5000);
        box->move(m_behind->mapToGlobal(QPoint(m_behind->width() + 20, 0)));
        (void)QTest::qWaitFor(
            [&] {
                m_seen->behindAfterMove = unpaintedShare(m_behind, m_behind->rect());
                return m_seen->behindAfterMove < kPainted;
            },
            5000);
    }

    QWidget *m_behind;
    Seen *m_seen;
    QTimer m_timer;
    bool m_busy = false;
};

enum class Case { RestoredList, LinesLeftOut, QuestionOverPreferences };

} // namespace

Q_DECLARE_METATYPE(Case)

class TestPaintUnderQuestions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        if (!noXServer().isEmpty())
            QSKIP(qPrintable(noXServer()));
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        resetAppForTesting();
    }

    void windowsStayPaintedWhileAsked_data()
    {
        QTest::addColumn<Case>("which");
        QTest::newRow("the restored list's message over the games-list copies")
            << Case::RestoredList;
        QTest::newRow("the AUTOEXEC editor's lines left out") << Case::LinesLeftOut;
        QTest::newRow("a document's question over the preferences")
            << Case::QuestionOverPreferences;
    }

    void windowsStayPaintedWhileAsked()
    {
        QFETCH(Case, which);
        const mvtest::ProgramMessageBoxes messages;
        std::unique_ptr<QWidget> behind;
        std::function<void()> ask;
        switch (which) {
        case Case::RestoredList: {
            mvtest::listWithACopy();
            auto *copies
                = new windows::GamesListCopiesWindow(windows::GamesListCopiesWindow::Mode::Restore);
            copies->showPage(1);
            behind.reset(copies);
            ask = [copies] {
                auto *copy = copies->findChild<QTreeWidget *>(QStringLiteral("Listbox21"));
                if (copy && !copy->currentItem() && copy->topLevelItemCount() > 0)
                    copy->setCurrentItem(copy->topLevelItem(0));
                copies->findChild<QPushButton *>(QStringLiteral("SaveGmsBtn1"))->click();
            };
            break;
        }
        case Case::LinesLeftOut: {
            data::sizeGameSlots();
            GameSlot &game = App.Games[std::size_t(core::kFirstUserGameSlot)];
            game.GameTitle = QStringLiteral("Alpha");
            game.Autoexec[0] = QStringLiteral("mount d /etc");
            auto *editor = new settings::AutoexecEditorDialog;
            editor->showFor(
                core::kFirstUserGameSlot,
                mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74, QStringLiteral("MB6")));
            behind.reset(editor);
            ask = [editor] {
                editor->findChild<QPushButton *>(QStringLiteral("AutoButton0"))->click();
            };
            break;
        }
        case Case::QuestionOverPreferences:
            behind.reset(preferences::openPreferencesWindow(nullptr));
            behind->setAttribute(Qt::WA_DeleteOnClose, false);
            ask = [] {
                core::askUser(
                    QStringLiteral("Do you want to execute this DOS game?"),
                    QStringLiteral("Instead of executing the game you could also add it "
                                   "to the Morvalinth games list."),
                    {QStringLiteral("Run"), QStringLiteral("Add…"), QStringLiteral("Cancel")}, 0,
                    2);
            };
            break;
        }
        behind->move(100, 100);
        behind->show();
        behind->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(behind.get()));
        // The program's boxes stand over the active window.
        QTRY_COMPARE(QApplication::activeWindow(), behind.get());
        QTRY_VERIFY(unpaintedShare(behind.get(), behind->rect()) < kPainted);

        Seen seen;
        {
            const BoxWatch watch(behind.get(), &seen);
            ask();
        }

        QVERIFY2(seen.boxOpened, "no message or question opened");
        QVERIFY2(seen.overBehind, "the box did not stand over the window");
        QVERIFY2(seen.box < kPainted,
                 qPrintable(QStringLiteral("the box: %1 of it not painted").arg(seen.box)));
        QVERIFY2(
            seen.behindBeside < kPainted,
            qPrintable(
                QStringLiteral("the window behind: %1 of it not painted").arg(seen.behindBeside)));
        QVERIFY2(seen.behindAfterMove < kPainted,
                 qPrintable(QStringLiteral("the window behind, once the box moved off it: %1 "
                                           "of it not painted")
                                .arg(seen.behindAfterMove)));
        behind->hide();
    }

    // File > Restore games list… > Restore under a window manager that frames its windows: the
    // message is titled, and the server's pixels show it drawn, at its place on the screen and
    // in its own image, while it waits.
    void restoredMessageUnderAWindowManager()
    {
#ifndef MV_HAVE_XCB
        QSKIP("built without the xcb headers (Debian: apt-get install libxcb1-dev)");
#else
        const WindowManager manager;
        if (!manager.running())
            QSKIP("twm is not installed (Debian: apt-get install twm)");
        const mvtest::ProgramMessageBoxes messages;
        mvtest::listWithACopy();
        windows::GamesListCopiesWindow copies(windows::GamesListCopiesWindow::Mode::Restore);
        copies.showPage(1);
        copies.move(100, 100);
        copies.show();
        QVERIFY(QTest::qWaitForWindowExposed(&copies));
        // The window manager has taken the window into a frame of its own.
        QTRY_VERIFY(framedByWindowManager(&copies));
        copies.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&copies));

        bool seen = false;
        bool framed = false;
        QString title;
        double onScreen = 1.0;
        double ownImage = 1.0;
        QTimer watch;
        connect(&watch, &QTimer::timeout, &watch, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || seen)
                return;
            seen = true;
            if (QTest::qWaitForWindowExposed(box)) {
                // Waited for as long as a person would look at it.
                (void)QTest::qWaitFor(
                    [&] {
                        framed = framedByWindowManager(box);
                        title = serverTitle(box);
                        onScreen = unpaintedShare(box, box->rect());
                        ownImage = mvtest::unpaintedInOwnImage(box);
                        return framed && onScreen < kPainted && ownImage < kPainted;
                    },
                    5000);
            }
            if (QAbstractButton *button = box->defaultButton())
                button->click();
            else
                box->done(0);
        });
        watch.start(20);
        auto *copy = copies.findChild<QTreeWidget *>(QStringLiteral("Listbox21"));
        if (copy && !copy->currentItem() && copy->topLevelItemCount() > 0)
            copy->setCurrentItem(copy->topLevelItem(0));
        copies.findChild<QPushButton *>(QStringLiteral("SaveGmsBtn1"))->click();
        watch.stop();

        QVERIFY2(seen, "the restored list's message did not open");
        QVERIFY2(framed, "the window manager did not frame the message");
        QCOMPARE(title, QStringLiteral("Morvalinth"));
        QVERIFY2(
            onScreen < kPainted,
            qPrintable(
                QStringLiteral("the message on the screen: %1 of it not painted").arg(onScreen)));
        QVERIFY2(
            ownImage < kPainted,
            qPrintable(
                QStringLiteral("the message's own image: %1 of it not painted").arg(ownImage)));
#endif
    }
};

int main(int argc, char **argv)
{
    const std::unique_ptr<QProcess> server = mvtest::startXServer();
    TestPaintUnderQuestions test;
    const int result = mvtest::runTest(&test, argc, argv);
    if (server) {
        server->terminate();
        server->waitForFinished();
    }
    return result;
}

#include "tst_paintunderquestions.moc"
