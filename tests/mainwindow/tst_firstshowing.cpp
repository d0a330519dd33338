// The main window's first showing: the pages it does not need are made after it has been drawn.
// Whatever the start, the picture the user first sees, the window's sizes and the order of Tab
// are those of a window that made every page at once.

#include <memory>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QTranslator>

#include "common/OffscreenScreen.h"
#include "common/ProgramFixture.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/TextSizes.h"
#include "core/Translations.h"
#include "data/GamesListReadAhead.h"
#include "mainwindow/PageHostWidget.h"
#include "platform/SpecialFolders.h"
#include "ui/LaidOutBeforeDrawn.h"

using mvtest::ProgramFixture;

namespace {

// What the window showed when it was first drawn, and what it is once every page is made.
struct Showing
{
    QImage picture;
    QSize size;
    QSize least;
    // Whether every page was made when the window was first drawn.
    bool everyPageMade = false;
    QSize sizeAfter;
    QSize leastAfter;
    QStringList tabOrder;
};

// Takes the window's picture once its first drawing has gone out, before the work queued while
// it was drawn, and its sizes at that moment.
class FirstDrawing : public QObject
{
public:
    FirstDrawing() { qApp->installEventFilter(this); }
    ~FirstDrawing() override { qApp->removeEventFilter(this); }

    Showing seen;
    bool taken = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_window) {
            if (auto *window = qobject_cast<MainWindow *>(watched); window && window->isVisible()) {
                m_window = window;
                QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
            }
        }
        return false;
    }

    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User || !m_window)
            return QObject::event(event);
        seen.picture = m_window->grab().toImage();
        seen.size = m_window->size();
        seen.least = m_window->minimumSizeHint();
        seen.everyPageMade = m_window->pageHost()->everyPageMade();
        taken = true;
        return true;
    }

private:
    MainWindow *m_window = nullptr;
};

// Each control Tab reaches, in the order it reaches them, by where it stands in the window.
QStringList tabOrder(QWidget *window)
{
    QStringList order;
    for (QWidget *each = window->nextInFocusChain(); each != window;
         each = each->nextInFocusChain()) {
        if (each->focusPolicy() == Qt::NoFocus)
            continue;
        QStringList path;
        for (const QWidget *part = each; part && part != window; part = part->parentWidget())
            path.prepend(QString::fromLatin1(part->metaObject()->className()) + u'#'
                         + part->objectName());
        order << path.join(u'/');
    }
    return order;
}

enum class Start { First, StoredSize, LargestText };

// Prepares the data folder for `start` from an empty one, with the games of the two-game list.
bool prepare(Start start)
{
    QDir(platform::applicationSupportFolder()).removeRecursively();
    if (start == Start::First)
        return true;
    ProgramFixture program;
    if (!program.startWithTwoGames())
        return false;
    if (start == Start::StoredSize)
        program.window->resize(1010, 640);
    if (start == Start::LargestText)
        program.window->applyListTextSize(core::kTextSizes.back());
    QCoreApplication::processEvents();
    return program.quitByCloseButton();
}

// How far the games list's reading ahead has come while the window, hidden, is drawn part by
// part before its first showing: as it comes, at its end already (a quiet computer and a short
// list), or still under way for every part (a slow computer, a big list).
enum class Reading { AsItComes, Ended, UnderWay };

// Lets the reading ahead held for the test go once the window has drawn its menu bar, the last
// of its parts that it draws while the list is read.
class LetReadingGoAfterDrawing : public QObject
{
public:
    explicit LetReadingGoAfterDrawing(MainWindow *window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    ~LetReadingGoAfterDrawing() override
    {
        qApp->removeEventFilter(this);
        data::holdGamesListReadAheadForTesting(false);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_window->isVisible()
            && watched == m_window->menuWidget())
            data::holdGamesListReadAheadForTesting(false);
        return false;
    }

private:
    MainWindow *m_window;
};

// As ProgramFixture::start, with the reading ahead where `reading` says as the window is drawn.
MainWindow::StartOutcome startReading(ProgramFixture &program, Reading reading)
{
    if (reading == Reading::AsItComes)
        return program.start();
    startup::installProgramHooks();
    data::holdGamesListReadAheadForTesting(reading == Reading::UnderWay);
    program.window = std::make_unique<MainWindow>();
    const LetReadingGoAfterDrawing letGo(program.window.get());
    // Waited for without serving events, which the start would otherwise meet in another order.
    for (int look = 0; reading == Reading::Ended && look < 2000; ++look) {
        if (!data::gamesListReadAheadUnderWay())
            break;
        QThread::msleep(5);
    }
    return program.window->startProgram();
}

Showing startAndLook(Start start, bool everyPageAtOnce, Reading reading = Reading::AsItComes)
{
    Showing showing;
    if (!prepare(start))
        return showing;
    MainWindow::setEveryPageMadeAtOnceForTesting(everyPageAtOnce);
    const auto atOnceAgain
        = qScopeGuard([] { MainWindow::setEveryPageMadeAtOnceForTesting(false); });
    FirstDrawing drawing;
    ProgramFixture program;
    if (startReading(program, reading) != MainWindow::StartOutcome::Started
        || !QTest::qWaitFor([&drawing] { return drawing.taken; }))
        return showing;
    showing = drawing.seen;
    MainWindow *window = program.window.get();
    if (!QTest::qWaitFor([window] { return window->pageHost()->everyPageMade(); }))
        return {};
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    showing.sizeAfter = window->size();
    showing.leastAfter = window->minimumSizeHint();
    showing.tabOrder = tabOrder(window);
    program.quitByCloseButton();
    return showing;
}

} // namespace

Q_DECLARE_METATYPE(Start)

class TestFirstShowing : public QObject
{
    Q_OBJECT

private slots:
    // As the program does for every window.
    void initTestCase() { ui::layOutBeforeEachFirstDrawing(); }

    void cleanup() { QDir(platform::applicationSupportFolder()).removeRecursively(); }

    void laterPagesChangeNothingOfTheFirstShowing_data() { addStarts(); }
    void laterPagesChangeNothingOfTheFirstShowing()
    {
        QFETCH(Start, start);
        QFETCH(QString, language);
        QFETCH(QSize, screen);
        const Looks looks(language, screen);
        QVERIFY(looks.translated());
        const Showing atOnce = startAndLook(start, true);
        QVERIFY(!atOnce.picture.isNull());
        QVERIFY(atOnce.everyPageMade);
        const Showing later = startAndLook(start, false);
        QVERIFY(!later.picture.isNull());
        // The window was drawn before the later pages were made.
        QVERIFY(!later.everyPageMade);
        compareShowings(later, atOnce);
    }

    // Drawn while the list is still read, the hidden window is made on the window system, which
    // may tell it a frame before it shows: the window takes the same sizes and looks the same.
    void listReadWhileDrawnChangesNothingOfTheFirstShowing_data() { addStarts(); }
    void listReadWhileDrawnChangesNothingOfTheFirstShowing()
    {
        QFETCH(Start, start);
        QFETCH(QString, language);
        QFETCH(QSize, screen);
        const Looks looks(language, screen);
        QVERIFY(looks.translated());
        const Showing ended = startAndLook(start, false, Reading::Ended);
        QVERIFY(!ended.picture.isNull());
        const Showing underWay = startAndLook(start, false, Reading::UnderWay);
        QVERIFY(!underWay.picture.isNull());
        compareShowings(underWay, ended);
    }

private:
    // The screen's resolution and the language of a row, for as long as it lives.
    class Looks
    {
    public:
        Looks(const QString &language, QSize screen)
            : m_resolution(QGuiApplication::primaryScreen())
        {
            m_resolution.change(QRect(QPoint(0, 0), screen));
            if (!language.isEmpty())
                m_german.reset(core::installTranslation(
                    QLocale(language), {QFileInfo(QStringLiteral(MV_PROGRAM)).absolutePath()}));
            m_translated = language.isEmpty() || m_german;
        }
        bool translated() const { return m_translated; }

    private:
        mvtest::ScreenGeometryOver m_resolution;
        std::unique_ptr<QTranslator> m_german;
        bool m_translated = false;
    };

    static void compareShowings(const Showing &seen, const Showing &expected)
    {
        QCOMPARE(seen.size, expected.size);
        QCOMPARE(seen.least, expected.least);
        QVERIFY2(seen.picture == expected.picture, "the first pictures differ");
        QCOMPARE(seen.leastAfter, expected.leastAfter);
        QCOMPARE(seen.sizeAfter, expected.sizeAfter);
        QCOMPARE(seen.tabOrder, expected.tabOrder);
    }

    static void addStarts()
    {
        QTest::addColumn<Start>("start");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("screen");
        const QSize laptop(1366, 768);
        const QSize small(1024, 600);
        QTest::newRow("first start") << Start::First << QString() << laptop;
        QTest::newRow("stored size") << Start::StoredSize << QString() << laptop;
        QTest::newRow("largest text") << Start::LargestText << QString() << laptop;
        QTest::newRow("German") << Start::StoredSize << QStringLiteral("de") << laptop;
        QTest::newRow("German, first start") << Start::First << QStringLiteral("de") << laptop;
        QTest::newRow("German, largest text")
            << Start::LargestText << QStringLiteral("de") << laptop;
        QTest::newRow("largest text, 1024x600") << Start::LargestText << QString() << small;
        QTest::newRow("German, largest text, 1024x600")
            << Start::LargestText << QStringLiteral("de") << small;
        QTest::newRow("1024x600") << Start::First << QString() << small;
    }
};

int main(int argc, char **argv)
{
    TestFirstShowing test;
    return mvtest::runTest(&test, argc, argv);
}

#include "tst_firstshowing.moc"
