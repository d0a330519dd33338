// Every window of the gallery at 10 and 14 pt, with and without texts 40% longer, and again with
// its lists at their largest text size: each visible control has its object name, is at least as
// large as its content needs, lies inside its parent and over no sibling; every text can be read
// whole; a chosen segment shows in the highlight colour; the main window's pages fit its reset
// size; Return presses a dialog's OK. The check itself is tried on planted faults.

#include <array>
#include <cmath>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWizard>

#include "common/TestMain.h"
#include "common/TestPalette.h"
#include "core/App.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/TextSizes.h"
#include "emulator/CommandLine.h"
#include "emulator/RunSandbox.h"
#include "gallery/CutChecks.h"
#include "gallery/Gallery.h"
#include "gallery/KeyboardChecks.h"
#include "gallery/LooksChecks.h"
#include "gallery/TextChecks.h"
#include "mainwindow/GamesListWidget.h"
#include "mainwindow/MainWindow.h"
#include "ui/ControlFit.h"
#include "ui/DialogKeys.h"
#include "ui/DosTextFont.h"
#include "ui/EveryWindow.h"
#include "ui/FrameLines.h"
#include "ui/ListHeaders.h"
#include "ui/ListToolTips.h"
#include "ui/MachineTile.h"
#include "ui/MirroredSplitter.h"
#include "ui/NoRowChosen.h"
#include "ui/ScrollingNote.h"
#include "ui/SegmentedWidget.h"
#include "ui/SheetIcon.h"
#include "ui/SliderValue.h"
#include "ui/SortingHeader.h"
#include "ui/TextSizeControl.h"
#include "ui/TileButton.h"
#include "ui/TileStrip.h"
#include "ui/WhyOffLine.h"
#include "ui/WindowFit.h"
#include "ui/WindowPlacement.h"
#include "ui/WrappedRows.h"

namespace {

// What the checks still find in the program's windows in Noto Sans (MV_TEST_FONTS=noto), not
// mended yet: the start of each problem. They are told, not failed; any other fails.
constexpr std::array<const char *, 0> kNotMendedInNoto = {};

// `problems` less those not mended yet in the fonts of this run, which are told.
QStringList problemsToMend(QStringList problems)
{
    // An unset variable reads as an empty byte array, which differs from "noto", so a run in the
    // usual fonts gets its list back untouched. The comparison is exact: "Noto" or "noto " leaves
    // the filter out as well.
    if (qgetenv("MV_TEST_FONTS") != "noto")
        return problems;
    // removeIf drops each string for which the lambda returns true. The list came in by value, so
    // the caller's copy keeps its entries. With kNotMendedInNoto of size 0 the loop inside makes
    // no pass, nothing is dropped, and a Noto run fails on the same problems as another run. A new
    // entry needs the size in the array's type raised with it.
    problems.removeIf([](const QString &problem) {
        for (const char *known : kNotMendedInNoto) {
            // The match is by contains, so an entry is found wherever it stands in a problem and
            // not just at its start; a short entry such as "Label1" would take unrelated problems
            // along. Entries are read as Latin-1: one holding "…" in UTF-8 would match nothing.
            if (problem.contains(QLatin1String(known))) {
                // Dropping a problem leaves a trace in the test's log, so that a known one can
                // still be seen when the test passes.
                qInfo("not mended yet in Noto Sans: %s", qPrintable(problem));
                return true;
            }
        }
        return false;
    });
    return problems;
}

} // namespace

// Two kinds of test share this class. The "every" tests build the gallery's own windows and expect
// an empty list of problems. The "planted" tests build a small window with one named fault, most
// of them beside a sound twin, and expect a certain piece of text, or nothing, from the same
// checks. Qt Test runs initTestCase once, then for each test its _data function, the test once per
// row, and cleanup after each row. App, the application's font and the installed translators
// outlive a row, which is why they are put back.
class TestGallery : public QObject
{
    Q_OBJECT

private:
    // The application's font as initTestCase found it. The tests change the font through
    // gallery::setFontSize, and cleanup sets this one again, so no row inherits the size of the
    // row before.
    QFont m_font;
    // Installed by shownAt for the rows with longer texts and taken out in cleanup.
    // QCoreApplication does not own an installed translator, so it has to live as long as it is
    // installed; as a member it outlasts each row.
    gallery::LongTextTranslator m_longer;

    // Builds `entry` and shows it at `points`, with the longer texts where asked (until cleanup).
    std::unique_ptr<QWidget> shownAt(const gallery::Entry &entry, int points, bool longer)
    {
        // The order matters. The program's state is reset first, then the translator and the font
        // size are set, and the window is built last, because its widgets take their texts and
        // measure themselves while they are built. A translator installed after that would reach
        // just those windows that retranslate themselves.
        resetAppForTesting();
        if (longer)
            QCoreApplication::installTranslator(&m_longer);
        // Changes the font of the whole application and not of one window. Nothing in this
        // function puts it back: cleanup does, after the row has ended, so the window keeps the
        // size for as long as the test looks at it.
        gallery::setFontSize(points);
        // The window comes back already shown, and the caller owns it. Tests that want to change a
        // window before it is shown use builtEntry instead.
        return gallery::buildShown(entry);
    }

    // The gallery's entry of that name, built in a fresh state; null where there is none.
    static std::unique_ptr<QWidget> builtEntry(const QString &name)
    {
        // The entry is built but not shown, so that a test can narrow a strip or raise a minimum
        // first and then call show() itself. The font size is left as it is, unlike in shownAt.
        resetAppForTesting();
        const auto &entries = gallery::entries();
        // The name has to match exactly, case included: "Window2-Tb_Display" finds its entry,
        // "Window2-tb_display" ends at entries.end().
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&name](const auto &e) { return e.name == name; });
        // Callers check the result with QVERIFY before they use it, so a renamed gallery entry
        // fails the test at that point instead of being reached through a null pointer.
        return entry == entries.end() ? nullptr : entry->build();
    }

    // A row of each entry at each of the gallery's font sizes.
    static void entriesAtEveryFontSize()
    {
        // Serves as the _data function of three tests: by keyboard, focus in sight and texts. The
        // column names and types must agree with their QFETCH lines, since Qt Test looks a column
        // up by its name when the row runs and stops on a mismatch.
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("points");
        const auto &entries = gallery::entries();
        for (int i = 0; i < int(entries.size()); ++i) {
            // A row stores the place of the entry in the list and not the entry, so
            // gallery::entries() must give the same order here and in the test. The tag joins name
            // and size: the entry DrvHddGameC at 10 pt gets "DrvHddGameC 10 pt", which is also
            // what is given on the command line to run that row alone.
            for (int points : gallery::kFontSizes)
                QTest::addRow("%s %d pt", qPrintable(entries[std::size_t(i)].name), points)
                    << i << points;
        }
    }

private Q_SLOTS:
    // Sets up what the whole run shares: language, palette, direction, screen and style. Qt Test
    // runs no other test of the class when a QVERIFY in here fails, so a catalogue or style that
    // cannot be had stops the run instead of giving a list of misleading problems.
    void initTestCase()
    {
        gallery::useUsersHome();
        // The verdict is checked at once, because a run in the wrong language would still build
        // its windows and then judge the texts by the rules of another one.
        QVERIFY2(gallery::useGalleryLanguage(),
                 "the program's catalogue of MV_GALLERY_LANGUAGE is built beside the program");
        gallery::useGalleryPalette();
        gallery::useGalleryDirection();
        // Taken before a test has called gallery::setFontSize. Read later, it would hold the size
        // of some row, and cleanup would set that size for the rest of the run.
        m_font = QApplication::font();
        gallery::giveScreensAPanel();
        // As the program does.
        ui::installWhatEveryWindowShares();
        // The style a user chose (MV_TEST_STYLE for the gallery) stays under the program's own.
        const QString styleMissing = mvtest::styleMissing();
        // The function answers with a text: empty when the style asked for is there, otherwise the
        // reason, which becomes the message of the failure.
        QVERIFY2(styleMissing.isEmpty(), qPrintable(styleMissing));
    }
    // The windows are drawn on the screen MV_GALLERY_SCREEN names, counted in device pixels; at
    // a display scale (MV_TEST_SCALE_FACTOR, which the tests hand to Qt) they see the logical
    // screen it gives, with the desktop's panel as high at every scale: ui/tst_gallery_scaled
    // draws on a 1920x1080 panel at 125 %, 1536x864 logical pixels.
    void galleryScreenIsTheOneAsked()
    {
        // Guards the other tests: sizes, frames and positions are judged against this screen, so
        // its geometry is checked by itself before a window's problem is traced back to it.
        const QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        const QRect whole = screen->geometry();
        // The size asked for is in device pixels while Qt reports logical ones, hence the
        // division. toSize rounds to the nearest whole pixel: 1366x768 at a ratio of 1.25 gives
        // 1092.8x614.4, compared as 1093x614.
        QCOMPARE(whole.size(),
                 (QSizeF(gallery::screenSize()) / screen->devicePixelRatio()).toSize());
        // Just the top edge moves down, by the height of the panel; left, right and bottom stay
        // those of the whole screen. The tests that plant a window under the panel rely on the
        // work area starting below it.
        QCOMPARE(screen->availableGeometry(), whole.adjusted(0, gallery::kPanelHeight, 0, 0));
    }

    // Runs after each row, whether it passed or failed, so a QVERIFY that returned early leaves no
    // longer texts or larger font to the next row. Removing a translator that was not installed
    // does nothing, which spares a flag for the rows without longer texts.
    void cleanup()
    {
        QCoreApplication::removeTranslator(&m_longer);
        QApplication::setFont(m_font);
    }

    // One row for each mix of entry, font size and text length. Two font sizes and both lengths
    // give four rows an entry; where longer texts are not drawn, two.
    void everyWindowFits_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("longer");
        const auto &entries = gallery::entries();
        for (int i = 0; i < int(entries.size()); ++i) {
            for (int points : gallery::kFontSizes) {
                for (bool longer : {false, true}) {
                    // The row is left out and not skipped as it runs, so the log of such a run
                    // does not count it. gallery::longTextsDrawn() decides this for the whole run,
                    // not for one entry.
                    if (longer && !gallery::longTextsDrawn())
                        continue;
                    QTest::addRow("%s %d pt%s", qPrintable(entries[std::size_t(i)].name), points,
                                  longer ? ", long texts" : "")
                        << i << points << longer;
                }
            }
        }
    }

    // The main check of the real windows: build one at the row's size and length, collect its
    // problems, drop those known in Noto Sans and demand that none is left. A planted test below
    // shows for a kind of problem that the same sort of check does find it.
    void everyWindowFits()
    {
        QFETCH(int, entry);
        QFETCH(int, points);
        QFETCH(bool, longer);
        const gallery::Entry &shown = gallery::entries()[std::size_t(entry)];
        std::unique_ptr<QWidget> window = shownAt(shown, points, longer);
        // The problems are strings that stand on their own, so the window can be destroyed in the
        // next step before the verdict is given. The verdict's macro returns from the function on
        // failure, and nothing after it would run.
        const QStringList problems = problemsToMend(gallery::windowProblems(window.get()));
        window.reset();
        // One problem a line: a window with three faults shows the three in a single failure, so
        // they can be mended in one go.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The first frame of every window is the one it settles on, at the standard text size of its
    // lists and at the largest: a layout its showing asked for is done before it is drawn, not
    // just after, where the user would see its parts jump as it opens.
    void everyFirstFrameIsTheSettledOne_data()
    {
        // The third column here is the text size of the lists and not the length of the texts, so
        // the rows are built apart from those of everyWindowFits. The font size of the application
        // and that of the lists are varied independently.
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("largest");
        const auto &entries = gallery::entries();
        for (int i = 0; i < int(entries.size()); ++i) {
            for (int points : gallery::kFontSizes) {
                for (bool largest : {false, true})
                    QTest::addRow("%s %d pt%s", qPrintable(entries[std::size_t(i)].name), points,
                                  largest ? ", largest text" : "")
                        << i << points << largest;
            }
        }
    }

    // The window is not built through shownAt: gallery::firstAndSettledFrames takes the entry
    // itself, as it has to be there when the first frame is drawn. Resetting the state and setting
    // the font are therefore done here by hand, and longer texts are left out.
    void everyFirstFrameIsTheSettledOne()
    {
        QFETCH(int, entry);
        QFETCH(int, points);
        QFETCH(bool, largest);
        resetAppForTesting();
        // Sets each of the text sizes in App to the last one of core::kTextSizes. It has to come
        // after the reset, which would undo it, and before the window is built, so that the lists
        // open at that size instead of being changed to it afterwards.
        if (largest)
            App.ShTSize.fill(core::kTextSizes.back());
        gallery::setFontSize(points);
        // The blink time belongs to the whole application, and cleanup knows nothing of it; hence
        // the old value is kept here for the guard below.
        const int flashTime = QApplication::cursorFlashTime();
        // A blinking text cursor is no jump.
        QApplication::setCursorFlashTime(0);
        // Runs on each way out of the function. The checks below return from the middle of it when
        // they fail, and a plain call at the end would then be passed over, leaving the rows that
        // follow without a blinking cursor.
        const auto flashBack
            = qScopeGuard([flashTime] { QApplication::setCursorFlashTime(flashTime); });
        // Both pictures come from one opening of the window: the first thing it drew and what it
        // looked like once nothing more changed.
        const gallery::FirstFrames frames
            = gallery::firstAndSettledFrames(gallery::entries()[std::size_t(entry)]);
        // A null picture means no paint arrived. Without this the two could be equally empty,
        // agree with each other and let the row pass.
        QVERIFY2(!frames.first.isNull(), "the window was never drawn");
        // Pictures are saved just for a row that differs, and just when a folder was named, so an
        // ordinary run writes nothing to the disk.
        if (frames.first != frames.settled) {
            const QString folder = qEnvironmentVariable("MV_FIRST_FRAMES_FOLDER");
            if (!folder.isEmpty()) {
                // Makes a file name of the row's tag: each run of other characters becomes one
                // underscore, so "DrvHddGameC 10 pt, largest text" is saved as
                // "DrvHddGameC_10_pt_largest_text-first.png", with its partner ending in
                // "-settled.png".
                const QString name
                    = QString::fromLatin1(QTest::currentDataTag())
                          .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")),
                                   QStringLiteral("_"));
                // QImage::save creates no folders, so the one named in the variable must exist.
                // The result of the call is not looked at: a picture that cannot be written does
                // not change the verdict.
                frames.first.save(folder + u'/' + name + QStringLiteral("-first.png"));
                frames.settled.save(folder + u'/' + name + QStringLiteral("-settled.png"));
            }
        }
        // Has to come before the loop, which reads both pictures at the coordinates of the first.
        // With a settled picture that is smaller, pixel() would be asked for points outside it.
        QCOMPARE(frames.first.size(), frames.settled.size());
        // Grows to the smallest rectangle around the differing pixels. It starts as a null
        // rectangle, which a union ignores, so the first differing pixel sets it: pixels at 10,5
        // and 12,9 end as 10,5 with a size of 3x5.
        QRect changed;
        for (int y = 0; y < frames.first.height(); ++y) {
            for (int x = 0; x < frames.first.width(); ++x) {
                if (frames.first.pixel(x, y) != frames.settled.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
            }
        }
        // Null just when no pixel was added, since one pixel already makes a rectangle of 1x1. The
        // rectangle in the message tells which part of the window jumped without a look at the
        // saved pictures.
        QVERIFY2(changed.isNull(),
                 qPrintable(
                     QStringLiteral("the first frame is not the one it settles on, in %1,%2 %3x%4")
                         .arg(changed.x())
                         .arg(changed.y())
                         .arg(changed.width())
                         .arg(changed.height())));
    }

    // Every window by keyboard and with a screen reader, at the standard font and at the largest:
    // Tab and the arrows reach every control, each has a name, the focus shows where it stands and
    // follows the reading order, and Esc closes a window that only shows a text. A larger text
    // wraps and scrolls the layouts, which must leave every name and the Tab order as they were.
    void everyWindowByKeyboard_data() { entriesAtEveryFontSize(); }

    // Runs on the windows with the program's own texts and not with the longer ones, so names and
    // access keys are judged as the user meets them.
    void everyWindowByKeyboard()
    {
        QFETCH(int, entry);
        QFETCH(int, points);
        const gallery::Entry &shown = gallery::entries()[std::size_t(entry)];
        // keyboardProblems walks the window by moving the focus, so it needs a window that is
        // already shown; shownAt hands it over in that state.
        std::unique_ptr<QWidget> window = shownAt(shown, points, false);
        const QStringList problems = problemsToMend(gallery::keyboardProblems(window.get()));
        window.reset();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Where Tab puts the focus the user sees it whole, at every font size: on a small screen or
    // at a large text size the pages scroll, and a control Tab reaches must come into sight.
    void everyFocusInSight_data() { entriesAtEveryFontSize(); }

    // Kept apart from everyWindowByKeyboard because it asks another question: there, whether Tab
    // reaches a control and in which order; here, whether the control can be seen once the focus
    // is on it.
    void everyFocusInSight()
    {
        QFETCH(int, entry);
        QFETCH(int, points);
        const gallery::Entry &shown = gallery::entries()[std::size_t(entry)];
        std::unique_ptr<QWidget> window = shownAt(shown, points, false);
        // The check moves the focus and so may scroll the pages. The window is thrown away
        // afterwards, which keeps that scrolling from reaching another test.
        const QStringList problems = problemsToMend(gallery::focusNotDrawn(window.get()));
        window.reset();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The first column names what is planted; the second holds a piece of the message that must
    // turn up, or nothing when the window must come through without a problem. Most faults stand
    // beside a row in which the same window is sound, so that a check which complained of
    // everything would fail as well as one that found nothing.
    void plantedKeyboardFaultsAreFound_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("found");
        QTest::newRow("nothing wrong") << "none"
                                       << "";
        // The text expected starts with an object name, which is why each planted button carries
        // one: "Second: ..." shows that the check blamed the right button and not merely that it
        // complained.
        QTest::newRow("a button Tab cannot reach") << "no focus"
                                                   << "Second: neither Tab nor an arrow key";
        QTest::newRow("a button with a picture and no name")
            << "unnamed"
            << "Second: a screen reader finds no name";
        QTest::newRow("a button with a picture and a name") << "named"
                                                            << "";
        QTest::newRow("a button that draws no focus") << "focus"
                                                      << "Second: it looks the same with the focus";
        QTest::newRow("a focus frame a shade off the ground")
            << "faint focus"
            << "Second: its focus hardly shows: 0 pixels of it stand out";
        QTest::newRow("a focus frame in the highlight") << "plain focus"
                                                        << "";
        QTest::newRow("a focus frame cut off by what the button stands in")
            << "cut focus"
            << "Second: the edge of Holder cuts off its focus mark";
        QTest::newRow("a focus frame whole in what the button stands in") << "whole focus"
                                                                          << "";
        QTest::newRow("a chosen tile") << "chosen tile"
                                       << "";
        QTest::newRow("Tab from right to left") << "backwards"
                                                << "Third: Tab goes from it back left to Second";
        QTest::newRow("Tab up a column") << "upwards"
                                         << "Third: Tab goes from it back up to Second";
        QTest::newRow("a text window Esc does not close") << "escape"
                                                          << "Planted: Esc does not close it";
        QTest::newRow("a text window Esc closes") << "escape ok"
                                                  << "";
        // The message holds both captions with their ampersands and both object names, so the pair
        // can be told from the text alone.
        QTest::newRow("two buttons of one access key")
            << "same key"
            << "\"&First\" (First) and \"&Fine\" (Second) share the access key Alt+F";
        QTest::newRow("buttons of their own access keys") << "own keys"
                                                          << "";
        QTest::newRow("a list sorted by clicks alone")
            << "mouse sorts"
            << "a click on it sorts the list by it, but Tab never reaches it";
        QTest::newRow("a list sorted by the keys too") << "keys sort"
                                                       << "";
        QTest::newRow("a split moved by a drag alone")
            << "mouse splits"
            << "a drag moves it, but Tab never reaches it";
        QTest::newRow("a split moved by the keys too") << "keys split"
                                                       << "";
        // A page the walk scrolls down to its end is read where it is laid out, under the
        // control over it; a list whose text is set smaller than the window's is named by its
        // caption, which stands out from the list's rows but not from the window's text.
        QTest::newRow("a scrolled page") << "scrolled"
                                         << "";
        QTest::newRow("a caption over a list of smaller text") << "small list"
                                                               << "";
        QTest::newRow("a heading over a list of smaller text")
            << "small list, heading"
            << "List: its name \"Renderer\" is the heading Caption";
    }

    // The window starts as three buttons, First, Second and Third, side by side. The fault picks
    // what Second is, where it stands and what else is added; then the window is shown, the Tab
    // order is bent where asked, and keyboardProblems judges the result. Faults are matched partly
    // by how their names begin or end, so a new name must be checked against those tests too.
    void plantedKeyboardFaultsAreFound()
    {
        QFETCH(QString, fault);
        QFETCH(QString, found);
        // A button that paints itself plainly, showing the focus in a frame of `focusInk` if any.
        class FlatButton : public QPushButton
        {
        public:
            using QPushButton::QPushButton;
            // Invalid until set, which stands for a button that shows nothing when it has the
            // focus.
            QColor focusInk;

        protected:
            // Takes the whole drawing away from the style, its focus mark included. With no valid
            // focusInk the button looks the same with and without the focus, the fault the row
            // "focus" plants; with one, the frame is the sole difference between the two looks.
            void paintEvent(QPaintEvent *) override
            {
                QPainter painter(this);
                painter.fillRect(rect(), palette().button());
                painter.drawText(rect(), Qt::AlignCenter, text());
                if (hasFocus() && focusInk.isValid())
                    ui::drawFrame(painter, rect(), focusInk, 1, 1);
            }
        };
        // Stands on the stack and owns what is created with it as parent, so the buttons and lists
        // below need no deleting and go when the row ends.
        QWidget window;
        window.setObjectName(QStringLiteral("Planted"));
        auto *layout = new QGridLayout(&window);
        auto *first = new QPushButton(QStringLiteral("First"), &window);
        first->setObjectName(QStringLiteral("First"));
        // "focus" gives a FlatButton without ink, the next two faults one with ink. Their names
        // are compared whole, since "cut focus" and "whole focus" end in the same word and need an
        // ordinary button.
        const bool flat = fault == QLatin1String("focus");
        const bool drawsOwnFocus
            = fault == QLatin1String("faint focus") || fault == QLatin1String("plain focus");
        QPushButton *second = nullptr;
        if (flat || drawsOwnFocus) {
            auto *own = new FlatButton(QStringLiteral("Second"), &window);
            // darker(106) divides the colour's brightness by 1.06: a button of brightness 212 gets
            // a frame of about 200, which is there but hardly to be seen. The twin row takes the
            // palette's highlight, which does stand out.
            if (fault == QLatin1String("faint focus"))
                own->focusInk = own->palette().color(QPalette::Button).darker(106);
            else if (drawsOwnFocus)
                own->focusInk = own->palette().color(QPalette::Highlight);
            second = own;
        } else if (fault == QLatin1String("chosen tile")) {
            // Checked before it is shown: a chosen tile is already drawn in the highlight, and its
            // focus must still be told from its choice. The row expects no problem.
            auto *tile = new ui::TileButton(QStringLiteral("Second"), &window);
            tile->setChecked(true);
            second = tile;
        } else {
            second = new QPushButton(QStringLiteral("Second"), &window);
        }
        second->setObjectName(QStringLiteral("Second"));
        // For "upwards" the buttons stand in one column, rows 0 to 2; otherwise in one row,
        // columns 0 to 2. The same bent Tab order then reads as going up in the one and as going
        // left in the other.
        const bool column = fault == QLatin1String("upwards");
        auto *third = new QPushButton(QStringLiteral("Third"), &window);
        third->setObjectName(QStringLiteral("Third"));
        layout->addWidget(first, 0, 0);
        if (fault == QLatin1String("cut focus") || fault == QLatin1String("whole focus")) {
            // Held in a box of its own, half below its edge or whole in it.
            auto *holder = new QWidget(&window);
            holder->setObjectName(QStringLiteral("Holder"));
            // The holder is 40 px high and has no layout, so the button keeps the place it is
            // given. At y 20 its 30 px reach down to 50, 10 px past the holder's edge, and the
            // lower side of the focus mark is cut off; at y 5 they end at 35 and the mark shows
            // whole.
            holder->setFixedSize(100, 40);
            // Before setGeometry, as a position counts from the parent: set first, it would be
            // lost or mean a place in the window.
            second->setParent(holder);
            second->setGeometry(0, fault == QLatin1String("cut focus") ? 20 : 5, 100, 30);
            layout->addWidget(holder, 0, 1);
        } else {
            layout->addWidget(second, column ? 1 : 0, column ? 0 : 1);
        }
        layout->addWidget(third, column ? 2 : 0, column ? 0 : 2);
        // NoFocus keeps the button out of Tab's way although a click still presses it, which is
        // what makes it out of reach for the keyboard.
        if (fault == QLatin1String("no focus")) {
            second->setFocusPolicy(Qt::NoFocus);
        } else if (fault == QLatin1String("unnamed") || fault == QLatin1String("named")) {
            // The text goes because a screen reader reads a button by its caption. The picture
            // alone says nothing; the accessible name of the twin row says it again.
            second->setText(QString());
            second->setIcon(window.style()->standardIcon(QStyle::SP_DirIcon));
            if (fault == QLatin1String("named"))
                second->setAccessibleName(QStringLiteral("Open the folder"));
        } else if (fault == QLatin1String("same key") || fault == QLatin1String("own keys")) {
            // The letter after the ampersand is the access key. "&First" and "&Fine" both claim
            // Alt+F, so the key would move between them instead of pressing one; "&Second" claims
            // Alt+S.
            first->setText(QStringLiteral("&First"));
            second->setText(fault == QLatin1String("same key") ? QStringLiteral("&Fine")
                                                               : QStringLiteral("&Second"));
        } else if (fault.startsWith(QLatin1String("escape"))) {
            // A plain QWidget ignores Esc, unlike a QDialog, so the window stays open unless
            // closeOnEscape is called. The rows differ in that one call.
            window.setWindowTitle(QStringLiteral("A text"));
            if (fault == QLatin1String("escape ok"))
                ui::closeOnEscape(&window);
        } else if (fault.endsWith(QLatin1String(" sorts"))) {
            auto *list = new QTableWidget(2, 2, &window);
            list->setObjectName(QStringLiteral("List"));
            list->setAccessibleName(QStringLiteral("List"));
            if (fault == QLatin1String("keys sort")) {
                // The header is replaced before it is named below, because the name would
                // otherwise go to the header that is thrown away. A header made by hand does not
                // react to clicks until it is told to, while the one a table brings along does;
                // hence setSectionsClickable.
                auto *header = new ui::SortingHeader(Qt::Horizontal, list);
                header->setSectionsClickable(true);
                list->setHorizontalHeader(header);
            }
            list->horizontalHeader()->setObjectName(QStringLiteral("Header"));
            list->setSortingEnabled(true);
            layout->addWidget(list, 3, 0, 1, 3);
        } else if (fault.endsWith(QLatin1String(" splits"))) {
            QSplitter *split = fault == QLatin1String("keys split")
                ? new ui::MirroredSplitter(Qt::Horizontal, &window)
                : new QSplitter(Qt::Horizontal, &window);
            split->setObjectName(QStringLiteral("Split"));
            for (const char *name : {"Left", "Right"}) {
                auto *side = new QPushButton(QString::fromLatin1(name), split);
                side->setObjectName(QString::fromLatin1(name));
                split->addWidget(side);
            }
            // Handle 0 stands before the first widget and stays hidden; the one between Left and
            // Right is handle 1. It gets a name so that the row is judged by whether Tab reaches
            // it and not by a name it lacks.
            split->handle(1)->setAccessibleName(QStringLiteral("Width of the left"));
            layout->addWidget(split, 3, 0, 1, 3);
        } else if (fault == QLatin1String("scrolled")) {
            // Second and Third on a page far taller than its area, under First.
            auto *area = new QScrollArea(&window);
            // The area would otherwise be a stop of its own between First and Second, and the walk
            // should concern the buttons alone.
            area->setFocusPolicy(Qt::NoFocus);
            auto *page = new QWidget;
            auto *rows = new QVBoxLayout(page);
            second->setParent(page);
            third->setParent(page);
            rows->addWidget(second);
            // With 800 px between them and an area 120 px high, Second and Third cannot be in
            // sight together. The walk must scroll to reach Third, and after that Second lies
            // above the area, where its place on the screen would be over First.
            rows->addSpacing(800);
            rows->addWidget(third);
            // Called once the page has its layout and its widgets, since the scroll area takes the
            // size of the page as it is handed over; widgets added later would not widen it.
            area->setWidget(page);
            area->setFixedHeight(120);
            layout->addWidget(area, 1, 0, 1, 3);
        } else if (fault.startsWith(QLatin1String("small list"))) {
            auto *caption = new QLabel(QStringLiteral("Renderer:"), &window);
            caption->setObjectName(QStringLiteral("Caption"));
            // Bold makes the label a heading over the list and no longer its caption. The text and
            // the accessible name are the same in both rows, so the check has to tell them apart
            // by the look.
            if (fault.endsWith(QLatin1String("heading"))) {
                QFont bold = caption->font();
                bold.setBold(true);
                caption->setFont(bold);
            }
            auto *list = new QListWidget(&window);
            list->setObjectName(QStringLiteral("List"));
            list->addItems({QStringLiteral("Texture"), QStringLiteral("OpenGL")});
            // Named as the caption reads without its colon, the way a caption's text becomes a
            // control's name.
            list->setAccessibleName(QStringLiteral("Renderer"));
            QFont small = list->font();
            // At 10 pt the list is set in 7 pt. The caption keeps the window's size, so it is
            // larger than the rows under it although it is no heading.
            small.setPointSizeF(small.pointSizeF() * 0.7);
            list->setFont(small);
            layout->addWidget(caption, 1, 0, 1, 3);
            layout->addWidget(list, 2, 0, 1, 3);
        }
        window.show();
        // Focus and drawing can be judged just for a window that is on the screen; show() alone
        // returns before that.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // After the window took its reading order as it showed.
        if (fault == QLatin1String("backwards") || fault == QLatin1String("upwards")) {
            QWidget::setTabOrder(first, third);
            QWidget::setTabOrder(third, second);
        }
        const QStringList problems = gallery::keyboardProblems(&window);
        const QString all = problems.join(QLatin1Char('\n'));
        // With nothing expected, the list must be empty. With a text expected, it must turn up in
        // one of the problems; others beside it do not fail the row, so the planted window need
        // not be perfect in other ways.
        if (found.isEmpty())
            QVERIFY2(problems.isEmpty(), qPrintable(all));
        else
            QVERIFY2(all.contains(found), qPrintable(all));
    }

    // What a screen reader says of a control, and where Tab goes across containers, each fault
    // planted in a small window shown as the gallery shows its entries.
    void plantedReaderFaultsAreFound_data()
    {
        // Same two columns as in the keyboard test. The control under judgement is called Box in
        // most rows, and the window Planted, which is how the expected texts begin.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("found");
        // Shortens the rows below. The return type has to be written out: deduced, it would be
        // QTestData by value, which cannot be copied, while the streaming after the call has to
        // reach the row that was added.
        const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        row("a drop-down with its caption") << "captioned drop-down"
                                            << "";
        // Its name is its value, as the platform reads a drop-down; without a caption a reader
        // does not hear what it is for.
        row("a drop-down with nothing but its value") << "drop-down"
                                                      << "Box: a screen reader finds no name";
        row("a slider named by its group box") << "group"
                                               << "Box: it is named by the title of its group";
        row("a field with its caption in a group box") << "captioned group"
                                                       << "";
        row("a button named by a symbol") << "symbol"
                                          << "Box: its name \"⏏\" is a symbol";
        // A single letter counts as a symbol, but "A:" two rows further on does not: the colon
        // makes it the name of a drive.
        row("an information button named i") << "letter"
                                             << "Box: its name \"i\" is a symbol";
        row("a drive letter is a name") << "drive letter"
                                        << "";
        // A question is refused for its form although it is short; the sentence in the next row
        // ends in no mark and is refused for its length.
        row("a field named by a question") << "question"
                                           << "Box: its name is a paragraph";
        row("a field named by a long sentence") << "long name"
                                                << "Box: its name is a paragraph";
        row("a list named by a sentence over it") << "sentence"
                                                  << "Box: its name is a paragraph";
        // Ends in a full stop like a sentence, yet it is one short word; the row keeps the rule
        // about sentences from catching it.
        row("a field named by an abbreviation") << "abbreviation"
                                                << "";
        row("a note taken for a caption") << "note"
                                          << "Box: a screen reader finds no name";
        // The same rules in a language of long words: a caption ending in a colon names what
        // follows however long its words; a long note without a colon does not.
        row("a long German caption names its field") << "long caption"
                                                     << "";
        row("a long German note taken for a caption") << "long note"
                                                      << "Box: a screen reader finds no name";
        // A caption names the one control it stands nearest: the field after the drop-down it
        // leads on to is named where it is made.
        row("a caption the row's drop-down leads on from") << "row runs on"
                                                           << "Box: a screen reader finds no name";
        // A name is the control's own: not that of the check box above it or before it in its
        // row, nor the label another control is read by, nor a heading's.
        row("a field named by the check box above it")
            << "neighbour"
            << "Box: its name \"When starting DOSBox, minimize the window\" is the caption of "
               "Above";
        row("a list named by the heading over it") << "heading"
                                                   << "Box: its name \"Glide settings\" is the "
                                                      "heading Heading";
        row("a field named by the box that leads on to it")
            << "leads on"
            << "Box: its name \"TX Delay:\" is the caption of Above";
        row("a slider named by the caption of the number box beside it")
            << "buddy's caption"
            << "Box: its name \"Cylinders:\" is the caption of Arrows";
        row("a text viewer without a name") << "viewer"
                                            << "Box: a screen reader finds no name";
        // Expected on the second of the pair: the control met later is reported as reading like
        // the one before it.
        row("two sliders read alike") << "alike"
                                      << "Right: a screen reader reads it as it reads Box";
        row("segments told apart by their row") << "segments"
                                                << "";
        row("a tile that does not tell it is chosen") << "tile"
                                                      << "Box: a screen reader is not told whether";
        row("a tile that tells it") << "tile ok"
                                    << "";
        row("a window taken for a filler")
            << "filler"
            << "Planted: a screen reader takes the window for a filler";
        row("the focus on a choice not chosen")
            << "radio"
            << "First: the focus stands on it, not on the chosen Second";
        row("Tab back up into another container") << "containers"
                                                  << "Third: Tab goes from it back up to Second";
        row("Tab to the top of the next column") << "columns"
                                                 << "";
        row("a wizard page named only as the first") << "wizard"
                                                     << "Box: a screen reader finds no name";
    }

    // The window is built inside a lambda and shown by gallery::buildShown, the way the gallery
    // shows its own entries. That gives the controls the names the program gives them as a window
    // opens. What must stay wrong in spite of that naming is therefore planted after buildShown
    // returns.
    void plantedReaderFaultsAreFound()
    {
        QFETCH(QString, fault);
        QFETCH(QString, found);
        // A wizard that names the fields of the page it opens on, and of no page Next brings.
        class FirstPageNames : public QWizard
        {
        public:
            using QWizard::QWizard;

        protected:
            // The base class goes first, as it lays the page out. The names are then given to the
            // fields below the page that is current at this moment; a page the user turns to
            // afterwards gets none from here.
            void showEvent(QShowEvent *event) override
            {
                QWizard::showEvent(event);
                for (QLineEdit *field : currentPage()->findChildren<QLineEdit *>())
                    field->setAccessibleName(QStringLiteral("Folder"));
            }
        };
        // Takes the fault by value: the lambda is handed on as part of a gallery entry, and a copy
        // cannot dangle wherever it is run.
        const auto build = [fault]() -> std::unique_ptr<QWidget> {
            if (fault == QLatin1String("wizard")) {
                auto wizard = std::make_unique<FirstPageNames>();
                wizard->setObjectName(QStringLiteral("Planted"));
                for (int i = 0; i < 2; ++i) {
                    auto *page = new QWizardPage;
                    page->setObjectName(QStringLiteral("Page%1").arg(i));
                    auto *layout = new QVBoxLayout(page);
                    auto *field = new QLineEdit(page);
                    field->setObjectName(i == 0 ? QStringLiteral("First") : QStringLiteral("Box"));
                    layout->addWidget(field);
                    wizard->addPage(page);
                }
                // A wizard has no current page until it is started, and next() would then have
                // nowhere to go on from. restart() puts it on its first page, next() on the
                // second, both before it is shown.
                wizard->restart();
                wizard->next();
                return wizard;
            }
            std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
            // A window a screen reader is told is a filler, as Qt tells of a plain widget.
            if (fault == QLatin1String("filler")) {
                // A mark on this one window. The factory below is asked about the widgets of the
                // whole program and has to know which one it is meant for.
                window->setProperty("plantedFiller", true);
                // Qt keeps an installed factory until it is removed, so a static guards against a
                // second one if the branch runs again. The factory stays for the rows that follow
                // and returns null for widgets without the mark, upon which Qt goes on to its own.
                static const bool installed = [] {
                    QAccessible::installFactory([](const QString &, QObject *object) {
                        auto *widget = qobject_cast<QWidget *>(object);
                        // QAccessibleWidget made without a role reports the role Client, what Qt
                        // says of a plain widget and what a screen reader passes over.
                        return widget && widget->property("plantedFiller").toBool()
                            ? static_cast<QAccessibleInterface *>(new QAccessibleWidget(widget))
                            : nullptr;
                    });
                    // The value is of no interest; a static needs an initialiser, and running it
                    // once is the point.
                    return true;
                }();
                Q_UNUSED(installed);
            }
            QWidget *w = window.get();
            w->setObjectName(QStringLiteral("Planted"));
            // Null for the filler, whose one button is put straight into the window. The helper
            // caption and the branches that call layout-> must therefore not be used for that
            // fault.
            auto *layout = fault == QLatin1String("filler") ? nullptr : new QGridLayout(w);
            // Puts a label into column 0 of the given row and names it after that row, "Caption0"
            // for row 0. The label is returned so that a branch can make it bold, rename it or
            // give it a buddy.
            const auto caption = [w, layout](const QString &text, int row) {
                auto *label = new QLabel(text, w);
                label->setObjectName(QStringLiteral("Caption%1").arg(row));
                layout->addWidget(label, row, 0);
                return label;
            };
            // Names the control and passes it on, so that it can be made, named and laid out in
            // one expression. What comes back is a plain QWidget pointer; a branch needing more of
            // its class keeps its own pointer or casts.
            const auto named = [](QWidget *control, const char *name) {
                control->setObjectName(QLatin1String(name));
                return control;
            };
            if (fault.contains(QLatin1String("drop-down"))) {
                auto *box = new QComboBox(w);
                // The first item becomes the value shown. A reader would say "Sound Blaster 16"
                // and leave open what is being chosen, and this is why a value does not pass for a
                // name.
                box->addItems({QStringLiteral("Sound Blaster 16"), QStringLiteral("Gravis")});
                if (fault.startsWith(QLatin1String("captioned")))
                    caption(QStringLiteral("Sound card:"), 0);
                layout->addWidget(named(box, "Box"), 0, 1);
            } else if (fault.contains(QLatin1String("group"))) {
                // Both rows have the same label beside the slider and the same title on the box.
                // In "captioned group" the label names the slider; in "group" that is undone after
                // the window is shown.
                auto *group = new QGroupBox(QStringLiteral("Loudness"), w);
                group->setObjectName(QStringLiteral("Group"));
                auto *inner = new QHBoxLayout(group);
                if (fault.startsWith(QLatin1String("captioned"))) {
                    auto *label = new QLabel(QStringLiteral("Left channel:"), group);
                    label->setObjectName(QStringLiteral("Caption"));
                    inner->addWidget(label);
                }
                // The label gets another object name here, so that the step after buildShown can
                // find it and take the slider away from it.
                if (!fault.startsWith(QLatin1String("captioned"))) {
                    // A caption beside it that the naming passed over.
                    auto *label = new QLabel(QStringLiteral("Left channel:"), group);
                    label->setObjectName(QStringLiteral("Passed"));
                    inner->addWidget(label);
                }
                inner->addWidget(named(new QSlider(Qt::Horizontal, group), "Box"));
                layout->addWidget(group, 0, 0);
            } else if (fault == QLatin1String("symbol") || fault == QLatin1String("letter")
                       || fault == QLatin1String("drive letter")) {
                // A picture drawn as a character, a letter standing for "information", and the
                // name of a drive. The texts have one, one and two characters, so length alone
                // nearly decides, and the last row makes sure it does not decide too much.
                const QString text = fault == QLatin1String("symbol") ? QStringLiteral("⏏")
                    : fault == QLatin1String("letter")                ? QStringLiteral("i")
                                                                      : QStringLiteral("A:");
                layout->addWidget(named(new QPushButton(text, w), "Box"), 0, 0);
            } else if (fault == QLatin1String("question")) {
                // The name is set by hand, so the row judges the name itself and not how it was
                // found.
                QWidget *field = named(new QLineEdit(w), "Box");
                field->setAccessibleName(QStringLiteral("Do you want to browse for the folder?"));
                layout->addWidget(field, 0, 0);
            } else if (fault == QLatin1String("long name")) {
                QWidget *field = named(new QLineEdit(w), "Box");
                // No punctuation at the end, so it cannot be taken for a sentence by its last
                // character; the number of words has to give it away.
                field->setAccessibleName(
                    QStringLiteral("The folder is mounted as drive D as soon as the game starts "
                                   "and all of its files are there"));
                layout->addWidget(field, 0, 0);
            } else if (fault == QLatin1String("sentence")) {
                // No name is set on the list. The sentence over it is the one text near enough to
                // become its name, and the check must refuse what results.
                caption(QStringLiteral("In DOSBox, list the content of the folder."), 0);
                layout->addWidget(named(new QListWidget(w), "Box"), 1, 0);
            } else if (fault == QLatin1String("abbreviation")) {
                caption(QStringLiteral("Max."), 0);
                layout->addWidget(named(new QLineEdit(w), "Box"), 1, 0);
            } else if (fault == QLatin1String("note")) {
                // Two sentences over the field. They are expected not to be taken for a caption in
                // the first place, so the problem is a field without a name and not one with a
                // long one.
                caption(QStringLiteral("This feature will mount the folder as drive D. Choose it "
                                       "below."),
                        0);
                layout->addWidget(named(new QLineEdit(w), "Box"), 1, 0);
            } else if (fault == QLatin1String("long caption")
                       || fault == QLatin1String("long note")) {
                // Both texts are longer than an English caption would be. The colon at the end
                // decides: with it the label names the field and no problem is expected, without
                // it the field stays unnamed.
                caption(fault == QLatin1String("long caption")
                            ? QStringLiteral("Bitte geben Sie jetzt einen Spieltitel für den "
                                             "neuen Spieleintrag ein:")
                            : QStringLiteral("Der Ordner wird in DOSBox als Laufwerk D "
                                             "eingebunden, sobald das Spiel startet und alle "
                                             "Dateien bereitstehen"),
                        0);
                layout->addWidget(named(new QLineEdit(w), "Box"), 1, 0);
            } else if (fault == QLatin1String("row runs on")) {
                // A drop-down wider than the gap a caption may stand from its control.
                caption(QStringLiteral("Laufwerksbuchstabe der Systemdateien:"), 0);
                auto *letters = named(new QComboBox(w), "Letters");
                // The cast is sound because named() was given a QComboBox one line before and
                // returned the same object.
                static_cast<QComboBox *>(letters)->addItems(
                    {QStringLiteral("Z:"), QStringLiteral("Anderer Buchstabe:")});
                // Eight times the height of the font: with a height of 17 px the drop-down takes
                // at least 136. The caption then stands that far from Box, too far to be read as
                // its caption.
                letters->setMinimumWidth(letters->fontMetrics().height() * 8);
                layout->addWidget(letters, 0, 1);
                layout->addWidget(named(new QLineEdit(w), "Box"), 0, 2);
            } else if (fault == QLatin1String("neighbour") || fault == QLatin1String("leads on")) {
                // "neighbour" puts the check box over both columns of row 0 and the field under it
                // in row 1. "leads on" puts both into row 0, side by side. The name taken from the
                // box is wrong in either place.
                const bool above = fault == QLatin1String("neighbour");
                auto *box = new QCheckBox(above ? QStringLiteral("When starting DOSBox, minimize "
                                                                 "the window")
                                                : QStringLiteral("TX Delay:"),
                                          w);
                layout->addWidget(named(box, "Above"), 0, 0, 1, above ? 2 : 1);
                QWidget *field = named(new QLineEdit(w), "Box");
                // The same string as on the check box, so a reader would announce two controls
                // alike although one is a box to tick and the other a field.
                field->setAccessibleName(box->text());
                layout->addWidget(field, above ? 1 : 0, 1);
            } else if (fault == QLatin1String("buddy's caption")) {
                QLabel *label = caption(QStringLiteral("Cylinders:"), 0);
                auto *arrows = named(new QSpinBox(w), "Arrows");
                // The buddy settles whose caption it is: the number box has it. The slider then
                // borrows the same text, colon and all, and that is what the message quotes.
                label->setBuddy(arrows);
                layout->addWidget(arrows, 0, 1);
                auto *slider = named(new QSlider(Qt::Horizontal, w), "Box");
                slider->setAccessibleName(label->text());
                layout->addWidget(slider, 0, 2);
            } else if (fault == QLatin1String("viewer")) {
                auto *viewer = new QPlainTextEdit(QStringLiteral("Press F1 for help."), w);
                // Reading alone does not excuse a viewer from having a name: the focus reaches it
                // for scrolling, and its content is no name.
                viewer->setReadOnly(true);
                layout->addWidget(named(viewer, "Box"), 0, 0);
            } else if (fault == QLatin1String("heading")) {
                QLabel *heading = caption(QStringLiteral("Glide settings"), 0);
                // Renamed from "Caption0", since the expected message ends in "the heading
                // Heading".
                heading->setObjectName(QStringLiteral("Heading"));
                QFont bold = heading->font();
                bold.setBold(true);
                heading->setFont(bold);
                auto *list = new QListWidget(w);
                list->addItems({QStringLiteral("voodoo1"), QStringLiteral("voodoo2")});
                list->setAccessibleName(heading->text());
                layout->addWidget(named(list, "Box"), 1, 0);
            } else if (fault == QLatin1String("alike")) {
                for (const char *side : {"Box", "Right"}) {
                    // Two sliders with one name. The first letter of the object name gives the
                    // column: Box stands at 0, Right at 1.
                    auto *slider = named(new QSlider(Qt::Horizontal, w), side);
                    slider->setAccessibleName(QStringLiteral("Loudness modifier"));
                    layout->addWidget(slider, 0, side[0] == 'B' ? 0 : 1);
                }
            } else if (fault == QLatin1String("segments")) {
                for (int row = 0; row < 2; ++row) {
                    caption(row == 0 ? QStringLiteral("Core:") : QStringLiteral("Cycles:"), row);
                    // The segments of both rows read "Auto" and "Fixed", so two pairs sound alike
                    // by themselves. The captions "Core:" and "Cycles:" tell them apart, and no
                    // problem is expected.
                    auto *segments
                        = new ui::SegmentedWidget(QStringLiteral("Row%1").arg(row), 2, w);
                    segments->setText(0, QStringLiteral("Auto"));
                    segments->setText(1, QStringLiteral("Fixed"));
                    segments->select(0);
                    layout->addWidget(segments, row, 1);
                }
            } else if (fault.startsWith(QLatin1String("tile"))) {
                for (int i = 0; i < 2; ++i) {
                    auto *tile = new ui::MachineTile(
                        i == 0 ? QStringLiteral("Box") : QStringLiteral("Other"), w);
                    tile->setKey(i == 0 ? QStringLiteral("VGA") : QStringLiteral("EGA"), {});
                    // Box is the marked tile, Other the unmarked one; the pair shows a reader has
                    // something to tell between them.
                    tile->setMarked(i == 0);
                    layout->addWidget(tile, 0, i);
                }
                // Takes away the state a reader would announce, while the tile is still marked.
                // The look then says chosen and the reader says nothing of it.
                if (fault == QLatin1String("tile"))
                    w->findChild<ui::MachineTile *>(QStringLiteral("Box"))->setCheckable(false);
            } else if (fault == QLatin1String("filler")) {
                w->setWindowTitle(QStringLiteral("Console"));
                // Made a child of the window and given no place in a layout, as there is none for
                // this fault.
                named(new QPushButton(QStringLiteral("Copy"), w), "Copy");
            } else if (fault == QLatin1String("radio")) {
                for (int i = 0; i < 2; ++i) {
                    auto *radio = new QRadioButton(
                        i == 0 ? QStringLiteral("Floppy") : QStringLiteral("Hard disk"), w);
                    radio->setObjectName(i == 0 ? QStringLiteral("First")
                                                : QStringLiteral("Second"));
                    // The second choice is chosen. The focus is moved to the first one after the
                    // window has opened, because opening may put it on the chosen one.
                    radio->setChecked(i == 1);
                    layout->addWidget(radio, i, 0);
                }
            } else if (fault == QLatin1String("containers") || fault == QLatin1String("columns")) {
                // Three boxes, each with one button: down a column, or two columns side by side.
                const bool columns = fault == QLatin1String("columns");
                const char *names[] = {"First", "Second", "Third"};
                for (int i = 0; i < 3; ++i) {
                    auto *box = new QGroupBox(w);
                    box->setObjectName(QStringLiteral("Box%1").arg(i));
                    auto *inner = new QVBoxLayout(box);
                    inner->addWidget(
                        named(new QPushButton(QLatin1String(names[i]), box), names[i]));
                    if (columns)
                        layout->addWidget(box, i == 2 ? 0 : i, i == 2 ? 1 : 0);
                    else
                        layout->addWidget(box, i, 0);
                }
            }
            return window;
        };
        // The entry is made on the spot from a name and the lambda. From here on the window has
        // been shown, and its controls have been named as it opened.
        std::unique_ptr<QWidget> window = gallery::buildShown({QStringLiteral("Planted"), build});
        // Both changes undo what the opening did. Clearing just the name would leave the label as
        // the slider's buddy, and clearing just the buddy would leave the name already given.
        if (fault == QLatin1String("group")) {
            // As Qt names it without the caption: by the group's title.
            window->findChild<QLabel *>(QStringLiteral("Passed"))->setBuddy(nullptr);
            window->findChild<QWidget *>(QStringLiteral("Box"))->setAccessibleName(QString());
        } else if (fault == QLatin1String("radio")) {
            // The focus put on the choice not chosen after the window opened.
            window->findChild<QWidget *>(QStringLiteral("First"))->setFocus();
        }
        // The order becomes First, Third, Second, although the boxes stand one under the other in
        // the order of their names. It is set here for the same reason: showing the window sets an
        // order.
        if (fault == QLatin1String("containers")) {
            auto *first = window->findChild<QWidget *>(QStringLiteral("First"));
            auto *second = window->findChild<QWidget *>(QStringLiteral("Second"));
            auto *third = window->findChild<QWidget *>(QStringLiteral("Third"));
            QWidget::setTabOrder(first, third);
            QWidget::setTabOrder(third, second);
        }
        const QStringList problems = gallery::keyboardProblems(window.get());
        const QString all = problems.join(QLatin1Char('\n'));
        if (found.isEmpty())
            QVERIFY2(problems.isEmpty(), qPrintable(all));
        else
            QVERIFY2(all.contains(found), qPrintable(all));
    }

    // What every window says, in the program's own texts: no words of another system, one
    // spelling per word; and DOS text drawn with one advance for every character.
    void everyWindowsTexts_data() { entriesAtEveryFontSize(); }

    void everyWindowsTexts()
    {
        QFETCH(int, entry);
        QFETCH(int, points);
        std::unique_ptr<QWidget> window
            = shownAt(gallery::entries()[std::size_t(entry)], points, false);
        // Checked at each font size, because whether the characters share one advance depends on
        // the font as it is drawn at that size. These problems do not pass through problemsToMend.
        QStringList problems = gallery::dosTextProblems(window.get());
        // The words do not change with the font, so they are judged once, in the rows of the first
        // size; the others would repeat the same messages.
        if (points == gallery::kFontSizes[0]) {
            const QList<gallery::ShownText> texts = gallery::shownTexts(window.get());
            // The texts are gathered once and handed to both checks. They hold what is needed
            // without the window, but the window is still alive here since the DOS text was judged
            // on it.
            problems << gallery::wordProblems(texts) << gallery::clickedNameProblems(texts);
        }
        window.reset();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // A text that sends the user to click a control names it as the window shows it (or as the
    // program captions a control of another window); the planted rows name a control that no
    // window has.
    void plantedClickedNamesAreFound_data()
    {
        // The first column is the caption of the one button in the window, the second a text
        // beside it that sends the user to a button, the third whether the check must object.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        // The caption has an ampersand and an ellipsis, the text has neither, and the two must
        // still be taken for the same name.
        QTest::newRow("the button's own name")
            << "&Restore\u2026"
            << "Mark it and click 'Restore' to restore it." << false;
        QTest::newRow("a name no control has")
            << "&Restore\u2026"
            << "Mark it and click the button 'Restore the copy now' to restore it." << true;
        // The first name is there, the second is not. A check that stopped at the first quotation
        // would let this text pass.
        QTest::newRow("the second of two names")
            << "OK"
            << "Click 'OK' to go on, or click 'Stay here' to stay." << true;
        QTest::newRow("German: the button's own name")
            << "&Wiederherstellen\u2026"
            << "Markieren Sie sie und klicken Sie auf \u201EWiederherstellen\u201C." << false;
        // In German the verb can follow the name it belongs to, so the quoted name has to be found
        // on either side of the word for clicking.
        QTest::newRow("German, the verb last: a name no control has")
            << "OK"
            << "Wenn Sie auf \u201EJetzt l\u00F6schen\u201C klicken, ist die Datei fort." << true;
        QTest::newRow("German: the button under another name")
            << "&Wiederherstellen\u2026"
            << "Klicken Sie unten auf die Schaltfl\u00E4che \u201EKopie jetzt behalten\u201C."
            << true;
    }

    // Needs a label and a button and no more: the check works on the texts gathered from the
    // window, so waiting until the window is on the screen is not needed.
    void plantedClickedNamesAreFound()
    {
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(bool, found);
        QWidget window;
        window.setObjectName(QStringLiteral("Planted"));
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(text, &window));
        layout->addWidget(new QPushButton(button, &window));
        window.show();
        const QStringList problems = gallery::clickedNameProblems(gallery::shownTexts(&window));
        // One comparison for both kinds of row: with found true the list must not be empty, with
        // found false it must be. The problems are printed in either case.
        QVERIFY2(problems.isEmpty() != found, qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void plantedTextFaultsAreFound_data()
    {
        // The beginning of the text picks the control that shows it: "button:", "field:" and
        // "dos:" are taken off or replaced in the test, and a text without one of them stands on a
        // label. The second column is a piece of the message, or nothing.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("found");
        // The rules of spelling depend on the language of the run, so the rows do as well: a
        // German run gets the rows on quotation marks and leftover English words, another run
        // those on the English house spelling.
        const bool german = gallery::galleryTranslated();
        QTest::newRow("nothing wrong")
            << (german ? QStringLiteral("Kopieren Sie die Dateien in den Datenordner")
                       : QStringLiteral("Copy the Toolbox files to the data folder"))
            << "";
#ifndef Q_OS_MACOS
        // These rows exist on systems other than macOS alone; there the same words would be right.
        QTest::newRow("a macOS folder") << "Copy Toolbox files to Application Support"
                                        << "names a macOS folder";
        QTest::newRow("macOS") << "because of restrictions of macOS"
                               << "speaks of macOS";
        QTest::newRow("Mac OS X") << "Mac OS X Lion broke full screen"
                                  << "speaks of macOS";
        QTest::newRow("Metal") << "Please do not use renderer Metal"
                               << "Metal renderer";
        QTest::newRow("Option key") << "Use Alt-( \u2325 )-F11"
                                    << "Mac key symbol";
        QTest::newRow("Help key") << "Help Ctrl+?"
                                  << "on Linux it is F1";
        QTest::newRow("iWork") << "Sorry, Morvalinth can't handle iWork files!"
                               << "names a macOS program";
#endif
        // The house spelling of the English texts, and the German quotation marks of the German.
        if (german) {
            QTest::newRow("German quotes") << "die Datei \u201Edosbox.conf\u201C bleibt"
                                           << "";
            QTest::newRow("English closing quote") << "die Datei \u201Edosbox.conf\u201D bleibt"
                                                   << "English closing quotation mark";
            // The opening mark has no partner in the text at all, while the row before has one in
            // the wrong shape. The two faults get different messages.
            QTest::newRow("quotation not closed") << "die Datei \u201Edosbox.conf bleibt"
                                                  << "does not close";
            QTest::newRow("name quoted twice")
                << "Joystick-Typ f\u00FCr \u201E\u201EWing Commander\u201C\u201C:"
                << "quotes a name twice";
            QTest::newRow("straight quotes") << "Einstellungen f\u00FCr 'Wing Commander':"
                                             << "straight quotation marks";
            QTest::newRow("straight double quotes") << "Die Datei \"dosbox.conf\" bleibt."
                                                    << "straight quotation marks";
            // An apostrophe alone does not make a pair of straight quotation marks. The row keeps
            // the rule above from catching a possessive.
            QTest::newRow("apostrophe in a name") << "Kopie von User's Games8.MvGamesX64"
                                                  << "";
            QTest::newRow("stored word shown as it is") << "Priorit\u00E4t: Highest"
                                                        << "English word \"Highest\"";
            // An English caption in a German run is what a text with no translation looks like;
            // one English word of it is enough for the message.
            QTest::newRow("text missing in the catalogue")
                << "button:Reset the settings of the sound card"
                << "English word \"settings\"";
            QTest::newRow("German words, names and tokens")
                << "DOSBox Staging mit Sound Blaster und cycles=auto"
                << "";
            QTest::newRow("English word fused with a number") << "Serial2: Nullmodem"
                                                              << "English word \"Serial\"";
            // Values as they are written into a settings file stay English in a German window. The
            // row before shows where this ends: "Serial2" with a capital is a word on the screen.
            QTest::newRow("German word with a number and a stored value")
                << "Schnittstelle 2: Nullmodem, serial2=nullmodem, 2axis"
                << "";
            // The full stop of the shortened word and the ellipsis meet, "Bearb.…"; the whole word
            // in the next row takes the ellipsis without trouble.
            QTest::newRow("short title and dots") << "button:Bearb.\u2026"
                                                  << "short title";
            QTest::newRow("whole word and dots") << "button:Bearbeiten\u2026"
                                                 << "";
        } else {
            QTest::newRow("frontend") << "A DOSBox frontend"
                                      << "\"front end\"";
            QTest::newRow("Codepage") << "Use Codepage:"
                                      << "\"code page\"";
            QTest::newRow("Ramdisk") << "Set Ramdisk..."
                                     << "\"RAM disk\"";
            QTest::newRow("Keymapper") << "Name of Keymapper file:"
                                       << "\"key mapper\"";
            QTest::newRow("licence") << "The licence of the drivers"
                                     << "\"license\"";
            QTest::newRow("CD ROM") << "CD ROM settings"
                                    << "\"CD-ROM\"";
            QTest::newRow("re-set") << "This will re-set the window resolution."
                                    << "\"reset\"";
            QTest::newRow("harddisk") << "Create a harddisk image"
                                      << "\"hard disk\"";
            QTest::newRow("graphic mode") << "Choose a graphic mode"
                                          << "\"graphics mode\"";
            QTest::newRow("PC-Speaker") << "Enable PC-Speaker emulation"
                                        << "\"PC speaker\"";
            QTest::newRow("drive-letter") << "System Files drive-letter:"
                                          << "\"drive letter\"";
            QTest::newRow("German quotes") << "the file \u201Edosbox.conf\u201C only"
                                           << "German quotation marks";
        }
        QTest::newRow("DirectSerial") << "Edit DirectSerial settings"
                                      << "\"real port\"";
        // What stands in a field is the user's or the configuration's own text and is not held to
        // the house spelling. The same word on a label, one row up, is.
        QTest::newRow("directserial in a field") << "field:serial1=directserial"
                                                 << "";
        QTest::newRow("SoundBlaster") << "SoundBlaster driver"
                                      << "\"Sound Blaster\"";
        QTest::newRow("Uart") << "button:Uart"
                              << "\"UART\"";
        QTest::newRow("three dots") << "button:Edit Autoexec.bat..."
                                    << "three dots";
        QTest::newRow("three dots in a label") << "About to create a floppy disk image..."
                                               << "three dots";
        // The same three dots are refused on a button and a label in the two rows before; a field
        // may hold them.
        QTest::newRow("three dots in a field") << "field:REM Executing GUS driver..."
                                               << "";
        // A text cut at a count of units, not where a character ends.
        QTest::newRow("half an emoji in a label")
            << QStringLiteral("Run \"Quest \U0001F600\"").chopped(2) << "half a character";
        // The emoji takes two UTF-16 units. Cutting one unit off the end leaves ten letters and
        // the first half of a pair, which stands for no character. On the label above, two units
        // go, because the closing quotation mark follows the emoji.
        QTest::newRow("half an emoji in a field")
            << QStringLiteral("field:ABCDEFGHIJ\U0001F600").chopped(1) << "half a character";
        // U+0301 is an accent that sits on the letter before it. Here an ellipsis stands before
        // it, as when a cut fell between a letter and its accent.
        QTest::newRow("a mark after the cut")
            << QStringLiteral("\u2026\u0301 the end") << "a mark without its letter";
        // The counterpart: a whole pair of units, an accent on its "e" and a Hebrew vowel point on
        // its letter. None of them may be reported.
        QTest::newRow("whole emoji, marks and points")
            << QStringLiteral("Quest \U0001F600 Cafe\u0301 \u05E9\u05B8\u05DC") << "";

        QTest::newRow("two blanks") << "Floppy  disk"
                                    << "two blanks";
        QTest::newRow("curly apostrophe") << "Morvalinth\u2019s own folder"
                                          << "curly apostrophe";
        QTest::newRow("button in lower case") << "button:show DOSBox in the file manager"
                                              << "begins in lower case";
        QTest::newRow("label in lower case")
            << (german ? QStringLiteral("#CurrentDosbName l\u00E4uft")
                       : QStringLiteral("#CurrentDosbName is running"))
            << "";
        // The text shown is the same in both rows; the part after "dos:" names the font.
        QTest::newRow("DOS text in a proportional font") << "dos:proportional"
                                                         << "more than one advance";
        QTest::newRow("DOS text in the DOS font") << "dos:dos"
                                                  << "";
    }

    // Puts the text on the control its beginning asks for, shows the window and runs one of two
    // checks: the one for DOS fonts on the viewer, the one for words on the rest.
    void plantedTextFaultsAreFound()
    {
        QFETCH(QString, text);
        QFETCH(QString, found);
        QWidget window;
        window.setObjectName(QStringLiteral("Planted"));
        auto *layout = new QVBoxLayout(&window);
        // Remembers which check has to run, since the window itself no longer shows it after the
        // branches below.
        bool dos = false;
        if (text.startsWith(QLatin1String("dos:"))) {
            dos = true;
            auto *area = new QPlainTextEdit(&window);
            area->setObjectName(QStringLiteral("MntField"));
            area->setReadOnly(true);
            // Box-drawing characters, a blank and letters in one line: in a proportional font
            // their widths differ, in the DOS font they do not.
            area->setPlainText(QStringLiteral("\u2554\u2550\u2557 Quest\n"));
            QFont proportional(QStringLiteral("DejaVu Sans"));
            // The hint makes Qt choose another sans-serif font where DejaVu Sans is not installed,
            // so the row stays a test of a proportional font.
            proportional.setStyleHint(QFont::SansSerif);
            area->setFont(text == QLatin1String("dos:dos") ? ui::dosTextFont(12) : proportional);
            layout->addWidget(area);
        } else if (text.startsWith(QLatin1String("field:"))) {
            // mid(6) drops "field:", and mid(7) below drops "button:"; the lengths must follow the
            // prefixes if these change.
            auto *field = new QLineEdit(text.mid(6), &window);
            field->setObjectName(QStringLiteral("TextField1"));
            layout->addWidget(field);
        } else if (text.startsWith(QLatin1String("button:"))) {
            auto *button = new QPushButton(text.mid(7), &window);
            button->setObjectName(QStringLiteral("Button1"));
            layout->addWidget(button);
        } else {
            auto *label = new QLabel(text, &window);
            label->setObjectName(QStringLiteral("Label1"));
            layout->addWidget(label);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // wordProblems works on the gathered texts, dosTextProblems on the window itself, as it
        // needs the fonts of the controls.
        const QStringList problems = dos ? gallery::dosTextProblems(&window)
                                         : gallery::wordProblems(gallery::shownTexts(&window));
        const QString all = problems.join(QLatin1Char('\n'));
        if (found.isEmpty())
            QVERIFY2(problems.isEmpty(), qPrintable(all));
        else
            QVERIFY2(all.contains(found), qPrintable(all));
    }

    // The font of DOS text is judged by what it draws: a proportional font is found uneven at
    // once, the program's DOS font even over letters and box drawing at every text size.
    void dosFontHasOneAdvance()
    {
        // A sample of letters alone could pass in a font whose box drawing comes from another one.
        // So the sample is held to contain a double line, a wide letter and a full block before it
        // is used as a measure.
        const QString sample = gallery::dosTextSample();
        QVERIFY(sample.contains(QChar(0x2550)) && sample.contains(QLatin1Char('W'))
                && sample.contains(QChar(0x2588)));
        QFont proportional(QStringLiteral("DejaVu Sans"));
        proportional.setStyleHint(QFont::SansSerif);
        // The check must object to a font known to be uneven first; otherwise the empty answers in
        // the loop below would prove nothing.
        QVERIFY(!gallery::unevenAdvances(proportional).isEmpty());
        // From 9 to 36 pt, because widths are rounded differently at different sizes and a font
        // can be even at one and not at another. The message names the family Qt really used,
        // which need not be the one asked for.
        for (const int points : {9, 12, 16, 24, 36})
            QVERIFY2(gallery::unevenAdvances(ui::dosTextFont(points)).isEmpty(),
                     qPrintable(QFontInfo(ui::dosTextFont(points)).family() + QStringLiteral(": ")
                                + gallery::unevenAdvances(ui::dosTextFont(points))));
    }

    // The program popup of drive C shows the program's whole name, however long the captions
    // beside it grow.
    void driveCPopupsShowWholeNames_data()
    {
        // Font sizes with both text lengths, so two sizes give four rows. The entry is fixed in
        // the test and needs no column.
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("longer");
        for (int points : gallery::kFontSizes) {
            for (bool longer : {false, true})
                QTest::addRow("%d pt%s", points, longer ? ", long texts" : "") << points << longer;
        }
    }
    // Measures the place the style leaves for the text of a drop-down and compares it with the
    // width of the program's name. The window's own checks are not used here.
    void driveCPopupsShowWholeNames()
    {
        QFETCH(int, points);
        QFETCH(bool, longer);
        const auto &entries = gallery::entries();
        // Looked up by name and guarded: if the entry is renamed, the test says so and does not
        // build another window.
        const auto entry = std::find_if(entries.begin(), entries.end(), [](const auto &e) {
            return e.name == QLatin1String("DrvHddGameC");
        });
        QVERIFY(entry != entries.end());
        std::unique_ptr<QWidget> window = shownAt(*entry, points, longer);
        auto *programs = window->findChild<QComboBox *>(QStringLiteral("GameExePopup"));
        QVERIFY(programs && programs->isVisible());
        // Measured as a drop-down that is not edited, where the style draws the text itself; an
        // editable one shows it in a line edit.
        programs->setEditable(false);
        QStyleOptionComboBox option;
        option.initFrom(programs);
        // initFrom fills in the rectangle, the palette and the state but nothing particular to a
        // drop-down, so the text is put in by hand.
        option.currentText = programs->currentText();
        // Makes sure the name measured is the one the entry is meant to show; an empty one would
        // fit into each width.
        QCOMPARE(option.currentText, QStringLiteral("KEEN4E.EXE"));
        const QRect field = programs->style()->subControlRect(
            QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, programs);
        // The width in the font the drop-down has at the row's size. A field of 60 px for a name
        // of 72 fails with "60 < 72" as its message.
        const int needed = programs->fontMetrics().horizontalAdvance(option.currentText);
        QVERIFY2(field.width() >= needed,
                 qPrintable(QStringLiteral("%1 < %2").arg(field.width()).arg(needed)));
    }

    void longTextsAreFortyPercentLonger_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        // Forty percent, rounded up: 9 characters need 3.6 more, so 4, and come to 13. One letter
        // gets one more, 8 characters get 4, and an empty text stays empty, as a control without a
        // text must not gain one.
        QTest::newRow("caption") << "Text size" << 13;
        QTest::newRow("one letter") << "A" << 2;
        QTest::newRow("placeholder kept once") << "%1 files" << 12;
        QTest::newRow("empty stays empty") << "" << 0;
    }

    // Checks the lengthening by itself and then through the translation system, the way the
    // windows get it.
    void longTextsAreFortyPercentLonger()
    {
        QFETCH(QString, text);
        QFETCH(int, length);
        const QString longer = gallery::LongTextTranslator::lengthen(text);
        QCOMPARE(longer.size(), length);
        QVERIFY(longer.startsWith(text));
        // A second "%1" in the added part would be filled in by arg() as well and show the value
        // twice; so the number of percent signs may not grow.
        QCOMPARE(longer.count(QLatin1Char('%')), text.count(QLatin1Char('%')));
        gallery::LongTextTranslator translator;
        // A translator of its own, not the member: it is installed and removed within the test,
        // before it goes out of scope. The context "Any" stands for no class, so the answer shows
        // that the translator lengthens whatever it is asked for.
        QCoreApplication::installTranslator(&translator);
        const QString translated = QCoreApplication::translate("Any", "Bring DOSBox to front");
        QCoreApplication::removeTranslator(&translator);
        // The text has 21 characters; 40 percent are 8.4, rounded up to 9, which makes 30.
        QCOMPARE(translated.size(), 30);
    }

    // A paragraph grows by words that wrap, as a translation's do; a text of one word stays one.
    void longTextsGrowByWords_data()
    {
        // The second column is the number of characters of the longest word in the result, which
        // is what a layout cannot break.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("longestWord");
        const QString sentence = QStringLiteral(
            "DOSBox will count your CD/DVD drives now. In case you've connected more than one "
            "drive, put the CD into your preferred drive and click the button to count them.");
        // The longest words of the sentence, "connected" and "preferred", have nine letters. The
        // result's longest word must be exactly as long as the limit for added words: shorter
        // would mean they never reach it, longer that the limit is passed.
        QTest::newRow("paragraph")
            << sentence << int(gallery::LongTextTranslator::kLongestAddedWord);
        const QString path
            = QStringLiteral("/home/player/DOS/Games/Commander-Keen-Episode-4-Goodbye-Galaxy");
        // A path has no blank, so the whole of it is one word and what is added joins it: 62
        // characters need 24.8 more, so 25, and the word comes to 87. The limit for added words
        // does not apply.
        QTest::newRow("one long word")
            << path << int(path.size() + qsizetype(std::ceil(path.size() * 0.4)));
        // "Text size" grows by 4 letters that are set onto its last word, "Text sizeText"; that
        // word then has 8.
        QTest::newRow("short caption") << "Text size" << 8;
    }
    // Checks the total length again beside the longest word, as keeping words short must not cost
    // the text part of its 40 percent.
    void longTextsGrowByWords()
    {
        QFETCH(QString, text);
        QFETCH(int, longestWord);
        const QString longer = gallery::LongTextTranslator::lengthen(text);
        QCOMPARE(longer.size(), text.size() + qsizetype(std::ceil(text.size() * 0.4)));
        QVERIFY(longer.startsWith(text));
        qsizetype longest = 0;
        for (const QString &word : longer.split(QLatin1Char(' ')))
            longest = qMax(longest, word.size());
        QCOMPARE(longest, qsizetype(longestWord));
    }

    // Letters added after an ellipsis would read as a caption cut in its middle ("Add…Ad").
    void longTextsKeepTheirClosing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("longer");
        // The closing counts in the length but is moved to the end: "Add…" has 4 characters, gets
        // 2 more, and they go in front of the ellipsis. "Open..." has 7 and gets 3. A text of
        // nothing but its closing has no letters to repeat and gets an "x" after it.
        QTest::newRow("ellipsis") << QStringLiteral("Add\u2026") << QStringLiteral("AddAd\u2026");
        QTest::newRow("three dots") << "Open..."
                                    << "OpenOpe...";
        QTest::newRow("colon") << "Name:"
                               << "NameNa:";
        QTest::newRow("ellipsis alone") << QStringLiteral("\u2026") << QStringLiteral("\u2026x");
    }
    void longTextsKeepTheirClosing()
    {
        QFETCH(QString, text);
        QFETCH(QString, longer);
        QCOMPARE(gallery::LongTextTranslator::lengthen(text), longer);
    }

    void plantedFaultsAreFound_data()
    {
        // The same two columns as in the other planted tests. These rows are judged by
        // layoutProblems alone, so the expected texts concern places, sizes and colours and not
        // keys or names.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("found");
        QTest::newRow("no object name") << "unnamed"
                                        << "<QPushButton>: has no object name";
        // The text ends at "20x" on purpose: the width is planted and known, while the height
        // follows the font of the run.
        QTest::newRow("text cut off") << "cut"
                                      << "Button2: 20x";
        QTest::newRow("outside its parent") << "outside"
                                            << "outside its parent";
        QTest::newRow("nothing wrong") << "none"
                                       << "";
        QTest::newRow("a page larger than its scroll area") << "scrolls"
                                                            << "";
        QTest::newRow("wrapped text cut at the bottom") << "wrapped"
                                                        << "Label1: its text needs";
        QTest::newRow("check box narrower than its caption") << "check box"
                                                             << "CheckBox1: ";
        QTest::newRow("push button caption on two lines") << "wrapped button"
                                                          << "Button3: its caption takes";
        QTest::newRow("siblings over each other") << "overlap"
                                                  << "Label1 and Loose lie over each other";
        QTest::newRow("list row cut with no tool tip") << "list"
                                                       << "List1: row 1";
        QTest::newRow("list row cut, read in its tool tip") << "list with tool tips"
                                                            << "";
        QTest::newRow("list rows that read the same once cut") << "twins"
                                                               << "both read";
        QTest::newRow("list scrolled sideways") << "sideways"
                                                << "List1: its rows are wider than the list";
        QTest::newRow("drop-down item cut") << "drop-down"
                                            << "Popup1: \"A choice far too long";
        QTest::newRow("short text to read that scrolls") << "short text"
                                                         << "EditField1: its 5 lines of text";
        QTest::newRow("text shortened by hand") << "elided"
                                                << "Label1: its text is shortened";
        QTest::newRow("tile caption taller than its tile")
            << "tile"
            << "Tile1: its caption \"Master Volume\" takes 1 lines of";
        QTest::newRow("tool button caption under its icon cut") << "tool button"
                                                                << "Tool1: its caption";
        QTest::newRow("chosen row out of sight") << "chosen row"
                                                 << "List1: its chosen row 30";
        QTest::newRow("chosen row in sight") << "chosen row ok"
                                             << "";
        QTest::newRow("chosen row squeezed out") << "squeezed row"
                                                 << "List1: its chosen row 0";
        QTest::newRow("header cut with no ellipsis") << "header"
                                                     << "Table1: its header \"A column caption";
        QTest::newRow("header shortened with no tool tip") << "header elided"
                                                           << "is shortened to";
        QTest::newRow("header shortened, read in its tool tip") << "header tool tip"
                                                                << "does not show whole";
        QTest::newRow("path field showing its end") << "path"
                                                    << "";
        // Here it is the fault called "path ok" that expects a finding, while "path" expects none:
        // "ok" says that the cursor was put back to the start, where the end of the path is
        // hidden.
        QTest::newRow("path field showing its start only")
            << "path ok"
            << "Field1: its path \"/home/someone/DOS Games/Starlight Courier 4/KEEN4E.EXE\" "
               "shows to";
        QTest::newRow("short value showing its end only") << "value"
                                                          << "Field1: its value \"12ab\"";
        QTest::newRow("short value whole") << "value ok"
                                           << "";
        QTest::newRow("paragraph squeezed into a narrow column") << "squeezed"
                                                                 << "Label1: its text is squeezed";
        QTest::newRow("short row cut though a tool tip reads it") << "short row"
                                                                  << "List1: row 0 \"KEEN.ICO\"";
        QTest::newRow("short row of a list that gives way, with its tool tip")
            << "short row giving way"
            << "";
        QTest::newRow("short row of a list that gives way, without a tool tip")
            << "short row giving way, no tool tip"
            << "List1: row 0 \"Graphic Adventure Games\" needs";
        QTest::newRow("editable short text whose wrapped lines scroll")
            << "editable text"
            << "lines of text do not show whole";
        QTest::newRow("chosen push button of a group in grey")
            << "group"
            << "the chosen button Group1 is not drawn";
        QTest::newRow("chosen tool button of buttons excluding each other in grey")
            << "exclusive tools"
            << "the chosen button Letter1 is not drawn";
        QTest::newRow("chosen push button of a row in grey") << "row"
                                                             << "the chosen button Row1 is not";
        QTest::newRow("chosen segment in the highlight") << "segments"
                                                         << "";
        QTest::newRow("games list narrower than twenty characters")
            << "games list"
            << "GametitleLb: its widest column shows";
        QTest::newRow("caption enabled beside its disabled slider")
            << "half grey"
            << "Caption1: the text \"Deadzone value:\" is enabled while every control of its "
               "row (Slider1) is disabled";
        QTest::newRow("heading enabled over its disabled row")
            << "grey heading"
            << "Heading1: the heading \"Set the Deadzone value:\" is enabled over rows";
        QTest::newRow("disabled row grey whole, a line under it saying why") << "grey whole"
                                                                             << "";
        QTest::newRow("disabled list showing a chosen row")
            << "disabled list"
            << "List1: the disabled list shows row 1 \"Belgium\" as chosen";
        QTest::newRow("disabled list showing no row") << "disabled list ok"
                                                      << "";
        QTest::newRow("current-row frame on a row not chosen")
            << "unmatched list"
            << "List1: its current-row frame stands on row 0 \"Albania\", which is not chosen";
        QTest::newRow("unmatched list framing no row") << "unmatched list ok"
                                                       << "";
        QTest::newRow("text viewer narrower than a DOS screen")
            << "viewer"
            << "Viewer1: its text shows 40 columns of its font, less than the 80";
        QTest::newRow("text viewer as wide as a DOS screen") << "viewer ok"
                                                             << "";
        QTest::newRow("text viewer as wide as a DOS screen only while its bar is hidden")
            << "viewer short text"
            << "columns of its font beside the scroll bar a longer text brings";
        QTest::newRow("DOS text wrapped narrower than a DOS screen")
            << "viewer wrapped"
            << "Viewer1: its text shows 40 columns of its font, less than the 80";
        QTest::newRow("the program's own sentence cut in a viewer")
            << "viewer sentence"
            << "Viewer1: its line 31 \"This document belongs in";
        QTest::newRow("the program's own sentence wrapped in a viewer") << "viewer sentence ok"
                                                                        << "";
        QTest::newRow("paragraph squeezed to a few words a line") << "paragraph"
                                                                  << "Paragraph1: its text reads";
        QTest::newRow("paragraph in lines of a few dozen characters") << "paragraph ok"
                                                                      << "";
        QTest::newRow("paragraph's word broken inside itself")
            << "broken word"
            << "Paragraph1: its word \"Konfigurationsdatei.\" is broken after";
        QTest::newRow("paragraph's words whole") << "broken word ok"
                                                 << "";
        QTest::newRow("paragraph's path broken inside a name") << "broken path"
                                                               << "";
        QTest::newRow("wrapped label's word cut at its edge")
            << "cut word"
            << "Label2: its word \"Konfigurationsdatei.\" needs";
        QTest::newRow("wrapped label's words whole") << "cut word ok"
                                                     << "";
        QTest::newRow("text viewer without Close")
            << "viewer no close"
            << QStringLiteral("Planted: the window shows the text viewer Viewer1 but has no "
                              "\"%1\" button")
                   .arg(core::CloseWndwShortText());
        QTest::newRow("wrapped row not marked as one")
            << "wrapped row"
            << "List1: row 1 \"Bosnia and Herzegowina\" wraps onto a line of its own";
        QTest::newRow("wrapped row indented") << "wrapped row ok"
                                              << "";
        QTest::newRow("window wider than its screen") << "wider than the screen"
                                                      << "larger than the";
        QTest::newRow("window as tall as the work area without its title bar")
            << "taller than the work area"
            << "with its frame, larger than the";
        QTest::newRow("window grown off the screen's right edge where it stands")
            << "off the right edge"
            << "Planted: its frame at";
        QTest::newRow("window's title bar under the panel") << "under the panel"
                                                            << "Planted: its frame at";
        QTest::newRow("window inside the work area with its frame") << "in the work area"
                                                                    << "";
        QTest::newRow("log showing a few lines") << "log"
                                                 << "Log1: its log shows 3 lines of";
        QTest::newRow("log showing ten lines") << "log ok"
                                               << "";
        QTest::newRow("list showing a row and a half") << "few rows"
                                                       << "List1: it shows";
        QTest::newRow("list showing three rows") << "few rows ok"
                                                 << "";
        QTest::newRow("name shortened in a window that could grow")
            << "name"
            << "List1: row 1 \"keen-episode-four-with-a-long-name.ico\" needs";
        QTest::newRow("name shortened in a field of a window that could grow")
            << "field name"
            << "Field1: its name \"Starlight Courier 4: The Hidden Oracle\" needs";
        QTest::newRow("names whole") << "name ok"
                                     << "";
        QTest::newRow("list scrolling above room in its pane") << "scrolling list"
                                                               << "List1: scrolls";
        QTest::newRow("list as tall as its rows") << "scrolling list ok"
                                                  << "";
        QTest::newRow("text touching the window's edge")
            << "edge"
            << "Label1: its text \"A caption\" lies at";
    }

    // The window begins with a label, a button and a text field. One long chain of branches adds
    // what a fault needs, then come shorter tests that can apply on top, then size and place.
    // After the window is shown, some faults are planted that a layout would have undone.
    // layoutProblems judges the end state. Since several branches go by how a name begins or ends,
    // one fault can pass through more than one of them.
    void plantedFaultsAreFound()
    {
        QFETCH(QString, fault);
        QFETCH(QString, found);
        QWidget window;
        window.setObjectName(QStringLiteral("Planted"));
        auto *layout = new QVBoxLayout(&window);
        auto *label = new QLabel(QStringLiteral("A caption"), &window);
        label->setObjectName(QStringLiteral("Label1"));
        layout->addWidget(label);
        auto *button = new QPushButton(QStringLiteral("A rather long caption"), &window);
        button->setObjectName(QStringLiteral("Button2"));
        layout->addWidget(button);
        // The parts of a control are not controls of their own.
        auto *text = new QPlainTextEdit(&window);
        text->setObjectName(QStringLiteral("EditField1"));
        layout->addWidget(text);
        // Without a name the check has to fall back on the class, which is why the expected text
        // reads "<QPushButton>".
        if (fault == QLatin1String("unnamed"))
            button->setObjectName(QString());
        else if (fault == QLatin1String("cut"))
            button->setFixedWidth(20);
        // Used by several branches wherever a text must be too long: in the lists, the drop-down,
        // the wrapping labels and the paragraphs.
        const QString longText = QStringLiteral("A choice far too long for the narrow list it "
                                                "stands in, so that it is cut");
        if (fault == QLatin1String("wrapped")) {
            label->setWordWrap(true);
            label->setText(longText + longText);
            // The text twice over needs many lines at 120 px, and the label is held to the height
            // of one line and 4 px. Its width is enough for the words, so just the height is at
            // fault.
            label->setFixedSize(120, label->fontMetrics().height() + 4);
        } else if (fault == QLatin1String("check box")) {
            auto *box = new QCheckBox(longText, &window);
            box->setObjectName(QStringLiteral("CheckBox1"));
            // A minimum set by hand takes the place of the least size the box asks for. Without it
            // the layout would not go below that size, and the narrow maximum would not cut the
            // caption as planned.
            box->setMinimumSize(1, 1);
            box->setMaximumWidth(90);
            layout->addWidget(box);
        } else if (fault == QLatin1String("wrapped button")) {
            // A push button whose caption, drawn by a wrapping label inside it, breaks in two;
            // the button is tall enough to show both lines.
            auto *wrapped = new QPushButton(&window);
            wrapped->setObjectName(QStringLiteral("Button3"));
            auto *caption = new QLabel(longText, wrapped);
            caption->setObjectName(QStringLiteral("Caption3"));
            caption->setWordWrap(true);
            auto *inside = new QVBoxLayout(wrapped);
            inside->addWidget(caption);
            // The height the layout needs at 160 px with the caption wrapped, margins included.
            // Both lines show whole, so the finding can be about nothing but the second line.
            wrapped->setMinimumHeight(inside->totalHeightForWidth(160));
            wrapped->setFixedWidth(160);
            layout->addWidget(wrapped);
        } else if (fault == QLatin1String("list") || fault == QLatin1String("list with tool tips")
                   || fault == QLatin1String("twins") || fault == QLatin1String("sideways")) {
            auto *list = new QListWidget(&window);
            list->setObjectName(QStringLiteral("List1"));
            list->addItems({QStringLiteral("Short"), longText});
            // Begins with the same words as the row before and differs at the end, which is the
            // part cut off. Both rows then show the same text, and their tool tips alone tell them
            // apart.
            if (fault == QLatin1String("twins"))
                list->addItem(longText + QStringLiteral(" twice"));
            list->setFixedWidth(100);
            // Without the bar a row too long is cut with an ellipsis; with the bar left to appear
            // as needed, the list scrolls sideways instead.
            if (fault != QLatin1String("sideways"))
                list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            layout->addWidget(list);
            // The fault "list" is the one with no tool tip, so a cut row has nowhere to be read.
            // In the others the tool tip is there and the finding, if one is due, must have
            // another reason.
            if (fault != QLatin1String("list")) {
                for (int row = 0; row < list->count(); ++row)
                    list->item(row)->setToolTip(list->item(row)->text());
            }
        } else if (fault == QLatin1String("drop-down")) {
            auto *box = new QComboBox(&window);
            box->setObjectName(QStringLiteral("Popup1"));
            box->addItems({QStringLiteral("Short"), longText});
            // Under this policy the width follows the minimum length, six characters, and not the
            // longest item; the second item is then far wider than its box.
            box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            box->setMinimumContentsLength(6);
            layout->addWidget(box);
        } else if (fault == QLatin1String("short text")) {
            text->setReadOnly(true);
            text->setPlainText(QStringLiteral("one\ntwo\nthree\nfour\nfive"));
            // Five lines in the height of two. The field is read-only, so nobody types in it, and
            // so short a text should not have to be scrolled.
            text->setFixedHeight(text->fontMetrics().height() * 2);
        } else if (fault == QLatin1String("editable text")) {
            text->setPlainText(longText + QLatin1Char(' ') + longText);
            // An editable field gets the same treatment when its text is short: here lines wrapped
            // at 200 px run past a height of two.
            text->setFixedSize(200, text->fontMetrics().height() * 2);
        } else if (fault.startsWith(QLatin1String("value"))) {
            auto *field = new QLineEdit(QStringLiteral("12ab"), &window);
            field->setObjectName(QStringLiteral("Field1"));
            field->setAlignment(Qt::AlignCenter);
            // Half the width of the text cannot hold it, and the cursor, which stands at the end
            // after the text is set, brings the end into sight. The 30 px extra in the sound row
            // cover the frame and the margins inside the field.
            field->setFixedWidth(fault == QLatin1String("value ok")
                                     ? field->fontMetrics().horizontalAdvance(field->text()) + 30
                                     : field->fontMetrics().horizontalAdvance(field->text()) / 2);
            layout->addWidget(field);
        } else if (fault == QLatin1String("squeezed")) {
            label->setWordWrap(true);
            label->setText(longText);
            label->setFixedWidth(60);
            // The height is what the text needs at 60 px and 10 more, so nothing is cut. The
            // finding must come from the narrow column alone.
            label->setMinimumHeight(label->heightForWidth(60) + 10);
        } else if (fault.startsWith(QLatin1String("short row"))) {
            auto *list = new QListWidget(&window);
            list->setObjectName(QStringLiteral("List1"));
            const bool givesWay = fault.contains(QLatin1String("giving way"));
            // A list that gives way keeps the least size of a list: its row is longer.
            auto *item = new QListWidgetItem(givesWay ? QStringLiteral("Graphic Adventure Games")
                                                      : QStringLiteral("KEEN.ICO"),
                                             list);
            // A tool tip for each variant but the one whose name ends in "no tool tip". For
            // "KEEN.ICO" it does not help: so short a name is expected to show whole.
            if (!fault.endsWith(QLatin1String("no tool tip")))
                item->setToolTip(item->text());
            list->setTextElideMode(Qt::ElideMiddle);
            if (givesWay) {
                // Tells the list that its rows may be shortened. The least size it asks for after
                // that is then set as its minimum, since the width below is taken from
                // minimumWidth(), which stays 0 until one is set.
                ui::letRowsElideWithToolTips(list);
                list->setMinimumSize(list->minimumSizeHint());
            }
            // Half the width of the text, so that the row is cut, but not below a list's least
            // width. For the list that does not give way the minimum is 0 and the half counts.
            list->setFixedWidth(qMax(list->minimumWidth(),
                                     list->fontMetrics().horizontalAdvance(item->text()) / 2));
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            layout->addWidget(list);
        } else if (fault == QLatin1String("elided")) {
            // The ellipsis is part of the label's own text, with no tool tip that holds the whole.
            // The label fits its text, so no measuring of widths would show this fault.
            label->setText(QStringLiteral("A capt") + QChar(0x2026));
        } else if (fault == QLatin1String("tile")) {
            // A tile of a strip keeps its caption on one line; narrower than its smallest
            // caption needs, the caption is cut.
            auto *tile = new ui::TileButton(QStringLiteral("Master Volume"), &window);
            tile->setObjectName(QStringLiteral("Tile1"));
            tile->setSingleLineCaption(true);
            // Taken 12 px off the least width and nothing off the height, so the line is high
            // enough and just too long.
            tile->setFixedSize(tile->minimumSizeHint() - QSize(12, 0));
            layout->addWidget(tile);
        } else if (fault == QLatin1String("tool button")) {
            auto *tool = new QToolButton(&window);
            tool->setObjectName(QStringLiteral("Tool1"));
            tool->setText(QStringLiteral("Mixer"));
            tool->setIcon(window.style()->standardIcon(QStyle::SP_MediaVolume));
            tool->setIconSize(QSize(32, 32));
            tool->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            tool->setMinimumSize(1, 1);
            // An icon of 32 px in a button of 36 leaves 4 px for the caption under it. The minimum
            // of 1x1 above lets the button be made that low.
            tool->setFixedHeight(36);
            layout->addWidget(tool);
        } else if (fault == QLatin1String("squeezed row")) {
            // A list of one line of text given a few pixels shows no row, chosen or not.
            auto *list = new QListWidget(&window);
            list->setObjectName(QStringLiteral("List1"));
            list->addItem(QStringLiteral("Row 0"));
            // Leaves 8 px inside the frame, less than a line of text.
            list->setFixedHeight(8 + 2 * list->frameWidth());
            list->setCurrentRow(0);
            layout->addWidget(list);
        } else if (fault.startsWith(QLatin1String("chosen row"))) {
            auto *list = new QListWidget(&window);
            list->setObjectName(QStringLiteral("List1"));
            for (int row = 0; row < 40; ++row)
                list->addItem(QStringLiteral("Row %1").arg(row));
            // Three rows in sight at twice the text size, thirty above the chosen one.
            list->setFixedHeight(list->sizeHintForRow(0) * 7 + 2 * list->frameWidth());
            // Row 30 is chosen while seven rows fit into the list. The font is doubled once the
            // window is shown, after which about three and a half do.
            list->setCurrentRow(30);
            layout->addWidget(list);
        } else if (fault.startsWith(QLatin1String("header"))) {
            auto *table = new QTableWidget(2, 2, &window);
            table->setObjectName(QStringLiteral("Table1"));
            const QString caption = QStringLiteral("A column caption far too long for it");
            table->setHorizontalHeaderLabels({caption, QStringLiteral("B")});
            // A header does not elide unless told to.
            if (fault != QLatin1String("header"))
                table->horizontalHeader()->setTextElideMode(Qt::ElideRight);
            // The tool tip does not excuse the header: the row with it still expects a finding,
            // just with another wording than the one without.
            if (fault == QLatin1String("header tool tip"))
                table->horizontalHeaderItem(0)->setToolTip(caption);
            // The width stays what is set here; another mode could widen the column to its caption
            // or to the space left.
            table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
            table->setColumnWidth(0, 60);
            table->setColumnWidth(1, 30);
            table->setFixedWidth(140);
            table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            layout->addWidget(table);
        } else if (fault.startsWith(QLatin1String("path"))) {
            auto *field = new QLineEdit(&window);
            field->setObjectName(QStringLiteral("Field1"));
            field->setText(
                QStringLiteral("/home/someone/DOS Games/Starlight Courier 4/KEEN4E.EXE"));
            // Narrower than the path. After setText the cursor stands at the end, so the field
            // shows the file name; setCursorPosition(0) turns to the start and hides it.
            field->setFixedWidth(120);
            if (fault == QLatin1String("path ok"))
                field->setCursorPosition(0);
            layout->addWidget(field);
        } else if (fault == QLatin1String("group") || fault == QLatin1String("exclusive tools")
                   || fault == QLatin1String("row")) {
            // Buttons that choose one of three, drawn in the style's pressed look.
            auto *row = new QHBoxLayout;
            // Created for the three faults alike but filled for "group" alone. The tool buttons
            // exclude one another by autoExclusive, and "row" has neither: three push buttons that
            // can be checked, side by side.
            auto *group = new QButtonGroup(&window);
            const QString name = fault == QLatin1String("group") ? QStringLiteral("Group")
                : fault == QLatin1String("row")                  ? QStringLiteral("Row")
                                                                 : QStringLiteral("Letter");
            for (int i = 0; i < 3; ++i) {
                QAbstractButton *choice = nullptr;
                if (fault == QLatin1String("exclusive tools")) {
                    choice = new QToolButton(&window);
                    choice->setAutoExclusive(true);
                } else {
                    choice = new QPushButton(&window);
                }
                choice->setObjectName(name + QString::number(i));
                choice->setText(QStringLiteral("Choice %1").arg(i));
                choice->setCheckable(true);
                if (fault == QLatin1String("group"))
                    group->addButton(choice, i);
                row->addWidget(choice);
            }
            // Done after the loop, when all three buttons exist, and found by the name made up
            // from the prefix and 1: "Group1", "Row1" or "Letter1", as the expected texts have it.
            window.findChild<QAbstractButton *>(name + QStringLiteral("1"))->setChecked(true);
            layout->addLayout(row);
        } else if (fault == QLatin1String("segments")) {
            auto *row = new ui::SegmentedWidget(QStringLiteral("Choice1"), 3, &window);
            for (int i = 0; i < 3; ++i)
                row->setText(i, QStringLiteral("Choice %1").arg(i));
            // The same choice as in the branch above, shown by the program's own control, which
            // draws the chosen segment in the highlight; no problem is expected.
            row->select(1);
            layout->addWidget(row);
        } else if (fault.startsWith(QLatin1String("viewer"))
                   || fault.startsWith(QLatin1String("log"))) {
            // A file shown as it is, or the output of a run, in the DOS font.
            auto *viewer = new QPlainTextEdit(&window);
            const bool log = fault.startsWith(QLatin1String("log"));
            viewer->setObjectName(log ? QStringLiteral("Log1") : QStringLiteral("Viewer1"));
            viewer->setReadOnly(true);
            // Wrapping is on for two faults: the DOS text that must not be wrapped narrower than
            // its screen, and the program's own sentence, which should be. In the others long
            // lines run on.
            viewer->setLineWrapMode(fault == QLatin1String("viewer wrapped")
                                            || fault == QLatin1String("viewer sentence ok")
                                        ? QPlainTextEdit::WidgetWidth
                                        : QPlainTextEdit::NoWrap);
            viewer->setFont(ui::dosTextFont(9));
            // A viewer gets a Close button so that its lack is found in the one row that plants
            // it. A log is not taken for a viewer and gets none.
            if (!log && fault != QLatin1String("viewer no close")) {
                auto *close = new QPushButton(core::FileCloseText(), &window);
                close->setObjectName(QStringLiteral("CloseButton"));
                layout->addWidget(close);
            }
            QStringList lines;
            // A short file leaves the scroll bar hidden, a longer one shows it.
            const bool shortText = fault == QLatin1String("viewer short text");
            for (int line = 0; line < (shortText ? 3 : 30); ++line)
                lines << QStringLiteral("Line %1 of the text").arg(line);
            if (fault.startsWith(QLatin1String("viewer sentence")))
                lines << QStringLiteral("This document belongs in the Toolbox copy, which does "
                                        "not hold it. Put the file LICENSE.TXT into the folder "
                                        "SB16 of the copy, then open this window again.");
            viewer->setPlainText(lines.join(QLatin1Char('\n')));
            // Measured as a fraction of a pixel: at 80 columns an error of half a pixel each would
            // come to 40 px.
            const qreal advance = QFontMetricsF(viewer->font()).horizontalAdvance(QLatin1Char('M'));
            // What stands around the text on both sides: the frame and the margin of the document,
            // and one pixel for rounding. Without it a width of 80 columns would hold 79.
            const int frames
                = 2 * viewer->frameWidth() + 2 * int(viewer->document()->documentMargin()) + 1;
            const int bar = viewer->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            viewer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            if (log) {
                ui::keepLogLinesInSight(viewer, 1);
                // Three lines or ten, by the distance between lines and not the height of one,
                // since that is how the text is set.
                viewer->setFixedHeight((fault == QLatin1String("log") ? 3 : 10)
                                           * viewer->fontMetrics().lineSpacing()
                                       + frames);
            }
            const bool narrow
                = fault == QLatin1String("viewer") || fault == QLatin1String("viewer wrapped");
            // Rounded up: 80 columns of 7.22 px are 577.6, so 578, and then the frames. The scroll
            // bar's width is added except for the short text. There the 80 columns fit just as
            // long as the bar is hidden, and a longer text would take a few of them away.
            viewer->setFixedWidth(int(std::ceil((narrow ? 40 : 80) * advance)) + frames
                                  + (shortText ? 0 : bar));
            layout->addWidget(viewer);
        } else if (fault.startsWith(QLatin1String("paragraph"))) {
            auto *paragraph = new QTextEdit(&window);
            paragraph->setObjectName(QStringLiteral("Paragraph1"));
            paragraph->setReadOnly(true);
            paragraph->setPlainText(longText + QLatin1Char(' ') + longText);
            const int average = paragraph->fontMetrics().averageCharWidth();
            // Twenty average characters are about three or four words a line, fifty a line that
            // reads well. The height is the same for both.
            paragraph->setFixedSize((fault == QLatin1String("paragraph") ? 20 : 50) * average, 120);
            layout->addWidget(paragraph);
        } else if (fault.startsWith(QLatin1String("broken"))) {
            // A column of fourteen characters is narrower than the long German word; a name in
            // the path is longer than a column of thirty-six.
            auto *paragraph = new QTextEdit(&window);
            paragraph->setObjectName(QStringLiteral("Paragraph1"));
            paragraph->setReadOnly(true);
            // The bar would take its width from the column and change the number of characters
            // that fit.
            paragraph->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            paragraph->setPlainText(
                fault == QLatin1String("broken path")
                    ? QStringLiteral("Sie liegt in ~/.local/share/"
                                     "org.morvalinth.morvalinth.configurations.starlight/.")
                    : QStringLiteral("Morvalinth schreibt eine Konfigurationsdatei."));
            const int average = paragraph->fontMetrics().averageCharWidth();
            // Frame and margins are added so that the text itself gets 14 or 36 average
            // characters. "Konfigurationsdatei." has 20, so it breaks inside itself at 14 and
            // stands whole at 36. The longest folder name in the path has 50 and breaks at 36 too,
            // but for a path that is expected to pass.
            paragraph->setFixedSize((fault == QLatin1String("broken word") ? 14 : 36) * average
                                        + 2 * paragraph->frameWidth()
                                        + 2 * int(paragraph->document()->documentMargin()),
                                    160);
            layout->addWidget(paragraph);
        } else if (fault.startsWith(QLatin1String("cut word"))) {
            auto *paragraph = new QLabel(QStringLiteral("Morvalinth schreibt eine "
                                                        "Konfigurationsdatei."),
                                         &window);
            paragraph->setObjectName(QStringLiteral("Label2"));
            paragraph->setWordWrap(true);
            const int average = paragraph->fontMetrics().averageCharWidth();
            // A label wraps between words and does not break one. At 12 characters the long word
            // therefore runs past the edge and is cut, unlike in the paragraph before, where it
            // goes on in the next line.
            paragraph->setFixedWidth((fault == QLatin1String("cut word") ? 12 : 36) * average);
            // Enough height for the lines at this width, so that height is no second fault.
            paragraph->setMinimumHeight(paragraph->heightForWidth(paragraph->width()));
            layout->addWidget(paragraph);
        } else if (fault.startsWith(QLatin1String("few rows"))) {
            auto *list = new QListWidget(&window);
            list->setObjectName(QStringLiteral("List1"));
            // Rows tall enough that three of them take more than a list's least height.
            QFont font = list->font();
            font.setPointSize(20);
            list->setFont(font);
            for (int row = 0; row < 10; ++row)
                list->addItem(QStringLiteral("Row %1").arg(row));
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // The count is in halves so that it stays in whole numbers: 3/2 rows or 6/2, so for
            // rows of 34 px 51 or 102, and the frame on top.
            list->setFixedHeight(list->sizeHintForRow(0)
                                     * (fault == QLatin1String("few rows") ? 3 : 6) / 2
                                 + 2 * list->frameWidth());
            layout->addWidget(list);
        } else if (fault == QLatin1String("name") || fault == QLatin1String("name ok")) {
            // File names, each with its tool tip, in a list narrower than its longest one.
            auto *list = new QListWidget(&window);
            list->setObjectName(QStringLiteral("List1"));
            QFont font = list->font();
            font.setPointSize(20);
            list->setFont(font);
            for (const char *name : {"KEEN.ICO", "keen-episode-four-with-a-long-name.ico"}) {
                auto *row = new QListWidgetItem(QLatin1String(name), list);
                row->setToolTip(row->text());
            }
            list->setTextElideMode(Qt::ElideMiddle);
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // The width of the longest row, the frame and 4 px to spare. The other variant gets
            // half of it, in a window that has the whole screen to grow on.
            const int needed = list->sizeHintForColumn(0) + 2 * list->frameWidth() + 4;
            list->setFixedSize(fault == QLatin1String("name") ? needed / 2 : needed,
                               list->sizeHintForRow(0) * 3 + 2 * list->frameWidth());
            layout->addWidget(list);
        } else if (fault == QLatin1String("field name")) {
            auto *field
                = new QLineEdit(QStringLiteral("Starlight Courier 4: The Hidden Oracle"), &window);
            field->setObjectName(QStringLiteral("Field1"));
            // Puts the start of the name in sight, so that its end is what is lost.
            field->setCursorPosition(0);
            field->setFixedWidth(field->fontMetrics().horizontalAdvance(field->text()) / 2);
            layout->addWidget(field);
        } else if (fault == QLatin1String("games list")) {
            auto *games = new QTableWidget(3, 2, &window);
            games->setObjectName(QStringLiteral("GametitleLb"));
            games->horizontalHeader()->setStretchLastSection(true);
            // The first column is 30 px wide, and the last one gets what is left of 110 after the
            // row numbers. Neither comes near twenty characters.
            games->setColumnWidth(0, 30);
            games->setFixedWidth(110);
            layout->addWidget(games);
        }
        // Three faults share this setting's row. The slider and its value are disabled in each,
        // the caption in all but "half grey", the heading in "grey whole" alone, so each fault
        // leaves exactly one more part enabled than the next.
        if (fault.startsWith(QLatin1String("half grey"))
            || fault.startsWith(QLatin1String("grey"))) {
            // A setting's row under its heading, with a line under it that says why it is off.
            auto *grid = new QGridLayout;
            auto *heading = new QLabel(QStringLiteral("Set the Deadzone value:"), &window);
            heading->setObjectName(QStringLiteral("Heading1"));
            auto *caption = new QLabel(QStringLiteral("Deadzone value:"), &window);
            caption->setObjectName(QStringLiteral("Caption1"));
            auto *slider = new QSlider(Qt::Horizontal, &window);
            slider->setObjectName(QStringLiteral("Slider1"));
            auto *value = new QLabel(QStringLiteral("10"), &window);
            value->setObjectName(QStringLiteral("Value1"));
            auto *why = ui::whyOffLine(QStringLiteral("Why1"), &window);
            why->setText(QStringLiteral("This version does not read it."));
            // On one line, so that the reason does not itself become a squeezed text.
            why->setWordWrap(false);
            grid->addWidget(heading, 0, 0, 1, 3);
            grid->addWidget(caption, 1, 0);
            grid->addWidget(slider, 1, 1);
            grid->addWidget(value, 1, 2);
            grid->addWidget(why, 2, 0, 1, 3);
            layout->addLayout(grid);
            slider->setEnabled(false);
            value->setEnabled(false);
            if (fault != QLatin1String("half grey"))
                caption->setEnabled(false);
            if (fault == QLatin1String("grey whole"))
                heading->setEnabled(false);
        }
        // The test goes by the ending, so "games list" and "scrolling list" come through here as
        // well as through their own branches and get this list of two rows at the top besides
        // their own.
        if (fault.endsWith(QLatin1String(" list")) || fault.endsWith(QLatin1String(" list ok"))) {
            auto *list = new QListWidget(&window);
            list->setObjectName(QStringLiteral("List1"));
            list->addItems({QStringLiteral("Albania"), QStringLiteral("Belgium")});
            // At the top: no text heads it.
            layout->insertWidget(0, list);
            if (fault.startsWith(QLatin1String("disabled"))) {
                // The row is chosen before the list is disabled; a disabled list that keeps its
                // choice in the highlight looks as if it could still be used.
                list->setCurrentRow(1);
                list->setEnabled(false);
                auto *why = ui::whyOffLine(QStringLiteral("Why1"), &window);
                why->setText(QStringLiteral("Chosen for you."));
                layout->insertWidget(1, why);
            }
            // Last, since it has to take away the row chosen above.
            if (fault.endsWith(QLatin1String(" ok")))
                ui::showNoRowChosen(list);
        }
        if (fault.startsWith(QLatin1String("scrolling list"))) {
            auto *list = new QListWidget(&window);
            list->setObjectName(QStringLiteral("List1"));
            for (int row = 0; row < 8; ++row)
                list->addItem(QStringLiteral("Row %1").arg(row));
            // Eight rows in a list that is three or eight rows high. The stretch and the window's
            // height of 600 leave blank space below, which the short list could have taken.
            const int rows = fault == QLatin1String("scrolling list") ? 3 : 8;
            list->setFixedHeight(rows * list->sizeHintForRow(0) + 2 * list->frameWidth());
            layout->addWidget(list);
            layout->addStretch(1);
            window.setMinimumHeight(600);
        }
        if (fault == QLatin1String("edge"))
            layout->setContentsMargins(0, 0, 0, 0);
        if (fault.startsWith(QLatin1String("wrapped row"))) {
            // A row of a narrow list that must wrap: "Bosnia and" over "Herzegowina".
            auto *list = new QListWidget(&window);
            list->setObjectName(QStringLiteral("List1"));
            list->addItems({QStringLiteral("Belgium"), QStringLiteral("Bosnia and Herzegowina"),
                            QStringLiteral("Brazil")});
            list->setWordWrap(true);
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // Lays the rows out again when the width changes, so that they wrap at the width set
            // below and not at the one the list began with.
            list->setResizeMode(QListView::Adjust);
            if (fault == QLatin1String("wrapped row ok"))
                ui::indentWrappedRows(list);
            // Room for the longest word and 40 px, less than "Bosnia and Herzegowina" needs, so
            // that row takes two lines and the others one. Six lines of height hold the four with
            // room to spare, and no row is out of sight.
            list->setFixedSize(list->fontMetrics().horizontalAdvance(QStringLiteral("Herzegowina"))
                                   + 40,
                               6 * list->fontMetrics().lineSpacing() + 2 * list->frameWidth());
            layout->addWidget(list);
        }
        // 50 px more than the screen offers, set as a minimum so that it cannot be shrunk to fit.
        if (fault == QLatin1String("wider than the screen"))
            window.setMinimumWidth(window.screen()->availableSize().width() + 50);
        // The screen's work area lies under the desktop's panel; a window's frame has a title bar.
        const QRect workArea = window.screen()->availableGeometry();
        // The positions below are reckoned from the work area; without a panel above it "under the
        // panel" would mean off the screen.
        QVERIFY(workArea.top() >= gallery::kPanelHeight);
        // The content fits with 4 px to spare, but a title bar is higher than that, so it is the
        // frame that does not fit.
        if (fault == QLatin1String("taller than the work area"))
            window.setFixedHeight(workArea.height() - 4);
        // 100 px from the right edge: the window is wider than that and runs off the screen.
        if (fault == QLatin1String("off the right edge"))
            window.move(workArea.right() - 100, workArea.top() + 100);
        if (fault == QLatin1String("under the panel"))
            window.move(workArea.left() + 10, workArea.top() - 10);
        // The height of the title bar is added, as the check counts a frame above the window: the
        // frame's top is then 10 px inside the work area. Ten pixels above it, as in the branch
        // before, lie under the panel.
        if (fault == QLatin1String("in the work area"))
            window.move(workArea.left() + 10, workArea.top() + gallery::kTitleBarHeight + 10);
        if (fault == QLatin1String("scrolls")) {
            auto *area = new QScrollArea(&window);
            area->setObjectName(QStringLiteral("PageArea"));
            area->setFixedSize(120, 80);
            auto *page = new QLabel(QStringLiteral("A page wider than its area"));
            page->setObjectName(QStringLiteral("Page"));
            // Far larger than its area of 120x80, which is right for a page that scrolls; the row
            // expects no problem.
            page->setMinimumSize(600, 400);
            area->setWidget(page);
            layout->addWidget(area);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (auto *list = window.findChild<QListWidget *>(QStringLiteral("List1"));
            list && fault.startsWith(QLatin1String("chosen row"))) {
            // Chosen in sight; then the rows grow and only a list that minds it scrolls back.
            QCoreApplication::processEvents();
            QFont larger = list->font();
            larger.setPointSize(larger.pointSize() * 2);
            list->setFont(larger);
            QCoreApplication::processEvents();
            // Stands for the list that minds its chosen row; the other one keeps the place it was
            // scrolled to and the larger rows push row 30 out.
            if (fault == QLatin1String("chosen row ok"))
                list->scrollToItem(list->currentItem());
        }
        if (fault.startsWith(QLatin1String("unmatched"))) {
            // A list that holds no row of the value takes the focus by the keyboard.
            window.activateWindow();
            // A widget has the focus just in an active window, and the check of hasFocus() below
            // would fail without waiting.
            QVERIFY(QTest::qWaitForWindowActive(&window));
            auto *list = window.findChild<QListWidget *>(QStringLiteral("List1"));
            // The reason matters: a list without a current row that gets the focus by the keyboard
            // makes its first row the current one but does not choose it. A frame then stands on
            // "Albania" although the value is not in the list.
            list->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            QVERIFY(list->hasFocus());
        }
        // Planted after the window is shown and outside the layout, which would have kept the two
        // apart. The label is moved 4 px right and 2 down from Label1, so that they overlap almost
        // whole.
        if (fault == QLatin1String("overlap")) {
            auto *loose = new QLabel(QStringLiteral("Loose"), &window);
            loose->setObjectName(QStringLiteral("Loose"));
            loose->setGeometry(label->geometry().translated(4, 2));
            // A child made after its parent was shown stays hidden until it is shown itself.
            loose->show();
        }
        if (fault == QLatin1String("outside")) {
            auto *loose = new QLabel(QStringLiteral("Loose"), &window);
            loose->setObjectName(QStringLiteral("Loose"));
            // Starts 10 px before the right edge and is 80 wide, so 70 px lie outside the window.
            loose->setGeometry(window.width() - 10, 0, 80, 20);
            loose->show();
        }
        const QStringList problems = gallery::layoutProblems(&window);
        const QString all = problems.join(QLatin1Char('\n'));
        // The sound rows demand an empty list, so the label, button and text field the window
        // begins with must be without fault as well.
        if (found.isEmpty())
            QVERIFY2(problems.isEmpty(), qPrintable(all));
        else
            QVERIFY2(all.contains(found), qPrintable(all));
    }

    // Where a text is shortened: inside the quoted name it holds, never in the words around it;
    // and not at all while its window has the room to show it whole.
    void cutsAreFound_data()
    {
        QTest::addColumn<QString>("whole");
        QTest::addColumn<QString>("shown");
        // The place where the text was cut, counted in characters from 0, or -1 where the shown
        // text is no shortening of the whole one.
        QTest::addColumn<qsizetype>("at");
        QTest::addColumn<QString>("removed");
        // "Open 'Tom" has nine characters, so the cut is at 9. The text goes on behind the
        // ellipsis with "' now"; what lies between, " & Jerry", is what was removed.
        QTest::newRow("cut inside")
            << "Open 'Tom & Jerry' now" << QStringLiteral("Open 'Tom\u2026' now") << qsizetype(9)
            << " & Jerry";
        QTest::newRow("cut at the end") << "Run it with 'Tom'" << QStringLiteral("Run it w\u2026")
                                        << qsizetype(8) << "ith 'Tom'";
        QTest::newRow("not a shortening") << "Open it"
                                          << "Close it" << qsizetype(-1) << "";
        QTest::newRow("whole") << "Open it"
                               << "Open it" << qsizetype(-1) << "";
    }
    void cutsAreFound()
    {
        QFETCH(QString, whole);
        QFETCH(QString, shown);
        QFETCH(qsizetype, at);
        QFETCH(QString, removed);
        // The check on cut names builds on this: whether a cut is allowed depends on where it lies
        // and on what it took.
        const gallery::Cut cut = gallery::cutOf(whole, shown);
        QCOMPARE(cut.at, at);
        QCOMPARE(cut.removed, removed);
    }

    // A column caption too wide for its section ends in "…", in the chosen column's bold too; the
    // platform's style alone draws it whole, centred and cut on both sides.
    void headerCutWithoutEllipsisIsFound_data()
    {
        // Two things vary: which style draws the header and whether its column is the chosen one,
        // which is drawn bold and therefore wider.
        QTest::addColumn<bool>("programsStyle");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("found");
        QTest::newRow("platform's style")
            << false << false << "Titles1: its header \"Game titleGame\" is drawn";
        QTest::newRow("platform's style, chosen column")
            << false << true << "Titles1: its header \"Game titleGame\" is drawn";
        QTest::newRow("program's style") << true << false << "";
        QTest::newRow("program's style, chosen column") << true << true << "";
    }
    // The header is judged by what is drawn. Both styles are told to shorten, so the setting alone
    // does not tell them apart.
    void headerCutWithoutEllipsisIsFound()
    {
        QFETCH(bool, programsStyle);
        QFETCH(bool, chosen);
        QFETCH(QString, found);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *list = new QTableWidget(2, 1, &window);
        layout->addWidget(list);
        QTableWidget &titles = *list;
        titles.setObjectName(QStringLiteral("Titles1"));
        // The caption as the longer texts make it: "Game title" has 10 characters and gets 4 more,
        // "Game".
        titles.setHorizontalHeaderLabels({QStringLiteral("Game titleGame")});
        titles.horizontalHeader()->setTextElideMode(Qt::ElideRight);
        titles.horizontalHeader()->setStretchLastSection(true);
        titles.setItem(0, 0, new QTableWidgetItem(QStringLiteral("Starlight Courier")));
        const int caption = titles.horizontalHeader()->fontMetrics().horizontalAdvance(
            QStringLiteral("Game titleGame"));
        // Room for the row numbers and half the caption. The one column stretches over the rest,
        // so the caption cannot fit.
        window.resize(caption / 2 + titles.verticalHeader()->sizeHint().width(), 150);
        std::unique_ptr<QStyle> plain;
        if (!programsStyle) {
            // setStyle leaves the style with the caller, so the pointer above holds it while the
            // header draws with it. The header alone gets it; the rest of the window keeps the
            // program's.
            plain.reset(QStyleFactory::create(QStringLiteral("Fusion")));
            titles.horizontalHeader()->setStyle(plain.get());
        }
        window.show();
        if (chosen)
            titles.setCurrentCell(0, 0);
        QCoreApplication::processEvents();
        const QString all = gallery::headerDrawnCutProblems(&window).join(QLatin1Char('\n'));
        if (found.isEmpty())
            QVERIFY2(all.isEmpty(), qPrintable(all));
        else
            QVERIFY2(all.contains(found), qPrintable(all));
    }

    // A caption shortened with "…" while the column beside it, or the blank beside the columns,
    // could give what it lacks: a tab in it, which the header measures narrower than it draws
    // it, or a column set narrower than its caption. The program's captions read their tabs as
    // spaces; a list with no room to give shortens them rightly.
    void headerShortenedWithRoomIsFound_data()
    {
        // The third column says how wide the first column of the list is made: "hint" as wide as
        // the header asks for, "half" half of it, and "narrow" half of it in a window that has
        // nothing to give.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("programsCaptions");
        QTest::addColumn<QString>("width");
        QTest::addColumn<bool>("found");
        const QString tabbed = QStringLiteral("Serial Port Number\t");
        QTest::newRow("tab, column fits its words") << tabbed << false << "hint" << true;
        // The same caption with the same width as the row before. What differs is who sets it: the
        // program's function, after which the tab no longer makes it wider than measured.
        QTest::newRow("tab, the program's captions") << tabbed << true << "hint" << false;
        QTest::newRow("tab inside, the program's captions")
            << QStringLiteral("Serial Port Number\tCOM") << true << "hint" << false;
        QTest::newRow("column narrower than its caption")
            << QStringLiteral("Serial Port Number") << true << "half" << true;
        QTest::newRow("no room to give")
            << QStringLiteral("Serial Port Number") << true << "narrow" << false;
    }
    // The list has two columns, of which the first is made too narrow or not, and the window
    // decides whether there is space to mend that.
    void headerShortenedWithRoomIsFound()
    {
        QFETCH(QString, caption);
        QFETCH(bool, programsCaptions);
        QFETCH(QString, width);
        QFETCH(bool, found);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *list = new QTreeWidget(&window);
        layout->addWidget(list);
        list->setObjectName(QStringLiteral("Ports1"));
        list->setColumnCount(2);
        list->setRootIsDecorated(false);
        list->header()->setStretchLastSection(true);
        const QStringList captions {caption, QStringLiteral("Port Name")};
        if (programsCaptions)
            ui::setHeaderCaptions(list, captions);
        else {
            list->setHeaderLabels(captions);
            list->header()->setTextElideMode(Qt::ElideRight);
        }
        new QTreeWidgetItem(list, {QStringLiteral("0"), QStringLiteral("ttyS0")});
        // What the header itself thinks the caption needs. For a caption with a tab this is less
        // than what it takes when drawn.
        const int needed = list->header()->sectionSizeHint(0);
        // Four times the need leaves plenty beside the column; three quarters of it is too little
        // even for the caption alone.
        window.resize(width == QLatin1String("narrow") ? needed * 3 / 4 : needed * 4, 200);
        list->setColumnWidth(0, width == QLatin1String("hint") ? needed : needed / 2);
        if (width == QLatin1String("narrow")) {
            // Without the stretch the last column is not widened to fill the window, and with its
            // width equal to the least one it has nothing to hand over. The shortened caption is
            // then the best the list can do.
            list->header()->setStretchLastSection(false);
            list->header()->setMinimumSectionSize(needed);
            list->setColumnWidth(1, needed);
            list->setColumnWidth(0, needed / 2);
        }
        window.show();
        QCoreApplication::processEvents();
        const QString all = gallery::headerDrawnCutProblems(&window).join(QLatin1Char('\n'));
        // The message quotes the caption with no tab in it, also in the row where the tab was
        // there.
        if (found)
            QVERIFY2(all.contains(QStringLiteral("Ports1: its header \"Serial Port Number\" is "
                                                 "shortened")),
                     qPrintable(all));
        else
            QVERIFY2(all.isEmpty(), qPrintable(all));
    }

    // A cell cut short while the column beside it has the room to give; in a list with none to
    // give, it is cut rightly.
    void cellCutWithRoomIsFound_data()
    {
        QTest::addColumn<bool>("room");
        QTest::newRow("room beside") << true;
        QTest::newRow("no room") << false;
    }
    // The first column is made half as wide as its text. With room, the second one stretches over
    // a window three times that text's width; without, it has just what its own content needs.
    void cellCutWithRoomIsFound()
    {
        QFETCH(bool, room);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *list = new QTreeWidget(&window);
        layout->addWidget(list);
        list->setObjectName(QStringLiteral("Ports1"));
        list->setRootIsDecorated(false);
        ui::setHeaderCaptions(list, {QStringLiteral("N"), QStringLiteral("Name")});
        const QString name = QStringLiteral("ttyUSB0 serial adapter");
        new QTreeWidgetItem(list, {name, QStringLiteral("ttyS0")});
        const int needed = list->fontMetrics().horizontalAdvance(name);
        list->header()->setStretchLastSection(room);
        // Lowers the least width of a column, so that neither is held wider than the test sets it.
        list->header()->setMinimumSectionSize(needed / 4);
        window.resize(room ? needed * 3 : needed, 200);
        list->setColumnWidth(0, needed / 2);
        // The larger of what its cell and its header need: a pixel less would cut this column
        // instead.
        if (!room)
            list->setColumnWidth(1,
                                 qMax(list->sizeHintForIndex(list->model()->index(0, 1)).width(),
                                      list->header()->sectionSizeHint(1)));
        window.show();
        QCoreApplication::processEvents();
        const QString all = gallery::cellsCutWithRoomProblems(&window).join(QLatin1Char('\n'));
        if (room)
            QVERIFY2(
                all.contains(QStringLiteral("Ports1: row 0 \"%1\" of column 0 is cut").arg(name)),
                qPrintable(all));
        else
            QVERIFY2(all.isEmpty(), qPrintable(all));
    }

    void captionWrappedBesideRoomIsFound_data()
    {
        // A name for how the row is laid out, and whether the caption must be reported.
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("found");
        QTest::newRow("wrapped beside a wide field") << "wide" << true;
        QTest::newRow("wrapped beside a field at its asked width") << "asked" << false;
        QTest::newRow("on one line beside a wide field") << "one line" << false;
        QTest::newRow("wrapped in a grid beside a wide field") << "grid" << false;
        QTest::newRow("wrapped wider than its least beside a wide field") << "given more" << false;
    }
    // The fault is a caption on two lines beside a field that has more than it asks for. Each
    // sound row takes away one of these conditions.
    void captionWrappedBesideRoomIsFound()
    {
        QFETCH(QString, row);
        QFETCH(bool, found);
        QWidget window;
        window.setObjectName(QStringLiteral("Planted"));
        auto *caption = new QLabel(QStringLiteral("Bezeichnung von Laufwerk C:"), &window);
        caption->setObjectName(QStringLiteral("Caption1"));
        caption->setWordWrap(true);
        auto *field = new QLineEdit(QStringLiteral("KEEN4"), &window);
        field->setObjectName(QStringLiteral("Field1"));
        caption->setBuddy(field);
        const int needed = caption->fontMetrics().horizontalAdvance(caption->text());
        // Squeezed to two lines, but where the row is on one line; or given two lines' width
        // while it takes less.
        if (row == QLatin1String("given more")) {
            // Between a quarter and two thirds of the text's width: the layout may give it more
            // than its least, and does, because of the stretch below. It is wrapped, but nothing
            // squeezes it.
            caption->setMinimumWidth(needed / 4);
            caption->setMaximumWidth(needed * 2 / 3);
        } else {
            caption->setFixedWidth(row == QLatin1String("one line") ? needed + 10 : needed * 2 / 3);
        }
        // In a grid the column's width is shared with other rows, so a caption there cannot simply
        // take from its neighbour; no problem is expected.
        if (row == QLatin1String("grid")) {
            auto *grid = new QGridLayout(&window);
            grid->addWidget(caption, 0, 0);
            grid->addWidget(field, 0, 1);
        } else {
            auto *line = new QHBoxLayout(&window);
            // With stretch 0 the caption stays at its width and the field takes the rest; with 1
            // the two share what is left over.
            line->addWidget(caption, row == QLatin1String("given more") ? 1 : 0);
            line->addWidget(field, 1);
        }
        const int asked = field->sizeHint().width();
        if (row == QLatin1String("asked"))
            field->setFixedWidth(asked);
        // With a caption of 180 px and a field asking for 120 the window is 420 wide. The caption
        // is held at 120, so the field gets nearly 300, far more than it asks for, and could give
        // the 60 the caption lacks.
        window.resize(needed + 2 * asked, 80);
        window.show();
        QCoreApplication::processEvents();
        const QString all
            = gallery::captionWrappedBesideRoomProblems(&window).join(QLatin1Char('\n'));
        if (found)
            QVERIFY2(all.contains(QStringLiteral("Caption1: its caption \"%1\" is squeezed")
                                      .arg(caption->text())),
                     qPrintable(all));
        else
            QVERIFY2(all.isEmpty(), qPrintable(all));
    }

    void numberPartedFromUnitIsFound_data()
    {
        // The row with the blank and the one with the non-breaking space share their first line,
        // so the label has the same width in both, and the difference lies in the character alone.
        QTest::addColumn<QString>("text");
        // The text the label has room for, the first line.
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<bool>("found");
        const QString upToNumber = QStringLiteral("(DOSBox-X supports up to 512");
        QTest::newRow("parted at a blank")
            << QStringLiteral("(DOSBox-X supports up to 512 MB)") << upToNumber << true;
        // The number and its unit cannot be parted here, so the number goes to the second line
        // with it, and the first ends one word earlier.
        QTest::newRow("held by a non-breaking space")
            << QStringLiteral("(DOSBox-X supports up to 512\u00A0MB)") << upToNumber << false;
        const QString upToName = QStringLiteral("Game Blaster lässt sich nur mit DOSBox");
        QTest::newRow("name parted from its version")
            << QStringLiteral("Game Blaster lässt sich nur mit DOSBox 0.74 und neuer emulieren.")
            << upToName << true;
        QTest::newRow("name held to its version")
            << QStringLiteral("Game Blaster lässt sich nur mit DOSBox\u00A00.74 und neuer "
                              "emulieren.")
            << upToName << false;
        // The line ends before the number, which stays with its unit in the next line. A break
        // between a word and a number is no fault by itself.
        QTest::newRow("thousands after a word")
            << QStringLiteral("Disketten fassen bis zu 2.880 kB.")
            << QStringLiteral("Disketten fassen bis zu") << false;
    }
    void numberPartedFromUnitIsFound()
    {
        QFETCH(QString, text);
        QFETCH(QString, firstLine);
        QFETCH(bool, found);
        QWidget window;
        window.setObjectName(QStringLiteral("Planted"));
        auto *layout = new QVBoxLayout(&window);
        auto *note = new QLabel(text, &window);
        note->setObjectName(QStringLiteral("Note1"));
        note->setWordWrap(true);
        // Room for the text up to its number (or name), not for the unit (or version) after it.
        note->setFixedWidth(note->fontMetrics().horizontalAdvance(firstLine) + 6);
        layout->addWidget(note);
        window.show();
        QCoreApplication::processEvents();
        const QString all = gallery::numberPartedFromUnitProblems(&window).join(QLatin1Char('\n'));
        if (found)
            QVERIFY2(all.contains(QStringLiteral("Note1: its text")), qPrintable(all));
        else
            QVERIFY2(all.isEmpty(), qPrintable(all));
    }

    void plantedCutFaultsAreFound_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("found");
        // The title as the user should read it, with one ampersand. In the menu's own text it is
        // doubled, since a single one would mark an access key.
        const QString german = QStringLiteral("DB-INFO.BAT mit den Einstellungen von \u201ETom & "
                                              "Jerry: Die lange Jagd\u201C ausf\u00FChren");
        QTest::newRow("menu item cut past its quoted title")
            << "menu words" << QStringLiteral("Menu1: its item \"%1\" is cut to").arg(german);
        QTest::newRow("menu item cut inside its quoted title") << "menu name"
                                                               << "";
        QTest::newRow("menu item cut inside a title with an apostrophe") << "menu apostrophe"
                                                                         << "";
        QTest::newRow("label cut past its quoted title")
            << "label words"
            << "Heading1: its text \"Please select a CPU core for game 'Starlight Courier 4: "
               "The Hidden Oracle':\" is cut to";
        QTest::newRow("heading shortened while its window could grow")
            << "heading room"
            << "Heading1: its text \"Please select a CPU core for game 'Starlight Courier 4: "
               "The Hidden Oracle':\" is shortened to";
        QTest::newRow("heading shortened in a window as wide as its screen") << "heading no room"
                                                                             << "";
        // In the three rows on the games column the label is the same; what changes is how much of
        // its width the column could give up: 300 px over what it asks for, down to its asked
        // width, or nothing.
        QTest::newRow("heading shortened while the games column has room")
            << "main heading room"
            << "Heading1: its text \"Please select a CPU core for game 'Starlight Courier 4: "
               "The Hidden Oracle':\" is shortened to";
        QTest::newRow("heading shortened while the games column has its asked width")
            << "main heading asked"
            << "Heading1: its text \"Please select a CPU core for game 'Starlight Courier 4: "
               "The Hidden Oracle':\" is shortened to";
        QTest::newRow("heading shortened while the games column is at its least width")
            << "main heading no room"
            << "";
        QTest::newRow("German left bar cut beside a pane that could give way")
            << "main lists de"
            << "Lists1: row 0 \"Werkzeugkasten\" is cut at";
        QTest::newRow("German left bar wrapped beside the pane") << "main lists de wide"
                                                                 << "";
        QTest::newRow("English left bar wrapped in the same width") << "main lists en"
                                                                    << "";
        QTest::newRow("drop-down shortened beside buttons on a row it could have alone")
            << "drop-down beside"
            << "px it needs beside the other controls of its row";
        QTest::newRow("drop-down shortened while its window could grow")
            << "drop-down room"
            << "px it needs, though its window has";
        QTest::newRow("drop-down on a row of its own over the buttons") << "drop-down alone"
                                                                        << "";
        QTest::newRow("drop-down wider than its screen beside buttons") << "drop-down too long"
                                                                        << "";
        QTest::newRow("home path hiding its last folder")
            << "home path"
            << "Field1: its path \"~/Documents/DOS Games/Sierra On-Line/Adventures\" shows to";
        QTest::newRow("home path showing its last folder") << "home path end"
                                                           << "";
    }

    // Builds either a plain window or a main window with a splitter, puts the fault into its
    // content and runs the four checks on cut texts. content is where the branches put their
    // widgets: the window itself or the pages beside the games.
    void plantedCutFaultsAreFound()
    {
        QFETCH(QString, fault);
        QFETCH(QString, found);
        const QString title = QStringLiteral("Starlight Courier 4: The Hidden Oracle");
        const QString heading
            = QStringLiteral("Please select a CPU core for game '%1':").arg(title);
        std::unique_ptr<QWidget> window;
        QWidget *content = nullptr;
        if (fault.startsWith(QLatin1String("main"))) {
            // A games column beside the pages that is wider than it asks for, or as wide.
            auto main = std::make_unique<QMainWindow>();
            auto *splitter = new QSplitter(main.get());
            splitter->setObjectName(QStringLiteral("Splitter1"));
            auto *games = new QListWidget(splitter);
            games->setObjectName(QStringLiteral("Games1"));
            content = new QWidget(splitter);
            content->setObjectName(QStringLiteral("Pages1"));
            main->setCentralWidget(splitter);
            main->resize(1000, 400);
            // The list's least width is a title's; its asked width the longest title's.
            games->setMinimumWidth(40);
            const int asked = games->sizeHint().width();
            // The width the games column is given; the pages get the rest of 1000 px. At 40, its
            // minimum, it has nothing to hand to the pages, and the shortened heading is right.
            const int given = fault == QLatin1String("main heading room") ? asked + 300
                : fault == QLatin1String("main heading asked")            ? asked
                                                                          : 40;
            splitter->setSizes({given, 1000 - given});
            if (fault.startsWith(QLatin1String("main lists"))) {
                // A left bar that gives way, its rows cut or wrapped, beside a wide pane.
                auto *lists = new QTreeWidget;
                lists->setObjectName(QStringLiteral("Lists1"));
                lists->setHeaderHidden(true);
                ui::letRowsElideWithToolTips(lists);
                const bool german = fault != QLatin1String("main lists en");
                lists->setWordWrap(true);
                const QStringList rows = german
                    ? QStringList {QStringLiteral("Werkzeugkasten"),
                                   QStringLiteral("Enthaltene Spiele")}
                    : QStringList {QStringLiteral("Toolbox"), QStringLiteral("Included games")};
                for (const QString &row : rows) {
                    auto *item = new QTreeWidgetItem(lists, {row});
                    // The whole text is in the tool tip, so a cut row can still be read. The
                    // finding is about the pane beside it, which has the room.
                    item->setToolTip(0, item->text(0));
                }
                // Deleting the widget takes it out of the splitter as well, so the new list at
                // place 0 stands directly beside the pages.
                delete games;
                splitter->insertWidget(0, lists);
                // The width is reckoned from the English word. With 40 px more "Toolbox" fits, and
                // "Included games" wraps between its words; "Werkzeugkasten" is one long word that
                // cannot wrap and is cut. Three times the word is enough for the German rows.
                const int word = lists->fontMetrics().horizontalAdvance(QStringLiteral("Toolbox"));
                const int width
                    = fault == QLatin1String("main lists de wide") ? 3 * word : word + 40;
                splitter->setSizes({width, 1000 - width});
            }
            window = std::move(main);
        } else {
            window = std::make_unique<QWidget>();
            content = window.get();
        }
        window->setObjectName(QStringLiteral("Planted"));
        auto *layout = new QVBoxLayout(content);
        if (fault.startsWith(QLatin1String("menu"))) {
            auto *menu = new QMenu(window.get());
            menu->setObjectName(QStringLiteral("Menu1"));
            // What the item would say in full. It goes into the tool tip, and the check compares
            // it with the text on the item.
            const QString whole = fault == QLatin1String("menu apostrophe")
                ? QStringLiteral("Open 'Sid Meier's Civilization' in the file manager")
                : QStringLiteral("DB-INFO.BAT mit den Einstellungen von \u201ETom && Jerry: Die "
                                 "lange Jagd\u201C ausf\u00FChren");
            QString shown;
            // Shortened by hand in three ways: behind the end of the title, which loses
            // "ausführen"; inside the title; and inside a title that holds an apostrophe, which
            // must not be taken for the closing quotation mark.
            if (fault == QLatin1String("menu words"))
                shown = QStringLiteral("DB-INFO.BAT mit den Einstellungen von \u201ETom && "
                                       "Jerry: Die lange Jagd\u2026");
            else if (fault == QLatin1String("menu name"))
                shown = QStringLiteral("DB-INFO.BAT mit den Einstellungen von \u201ETom && "
                                       "Jerry\u2026\u201C ausf\u00FChren");
            else
                shown = QStringLiteral("Open 'Sid Meier\u2026' in the file manager");
            QAction *item = menu->addAction(shown);
            // A tool tip shows its text as it is, so the doubled ampersand is made single.
            item->setToolTip(QString(whole).replace(QLatin1String("&&"), QLatin1String("&")));
            auto *label = new QLabel(QStringLiteral("A caption"), content);
            label->setObjectName(QStringLiteral("Label1"));
            layout->addWidget(label);
        } else if (fault.contains(QLatin1String("heading"))
                   || fault == QLatin1String("label words")) {
            auto *label = new QLabel(content);
            label->setObjectName(QStringLiteral("Heading1"));
            const QFontMetrics metrics = label->fontMetrics();
            if (fault == QLatin1String("label words")) {
                // Cut at half the width wherever that falls, so the closing quotation mark and the
                // colon are lost. The label is wide enough for the whole heading, which leaves the
                // place of the cut as the fault.
                label->setText(metrics.elidedText(heading, Qt::ElideRight,
                                                  metrics.horizontalAdvance(heading) / 2));
                label->setFixedWidth(metrics.horizontalAdvance(heading));
            } else {
                // The title shortened inside its quotes, in a label half the heading's width.
                const int half = metrics.horizontalAdvance(heading) / 2;
                // The title alone is shortened, to a sixth of the heading's width, and then put
                // between its quotes. The words around it stay whole, so the place of the cut is
                // right and the question is whether there was room.
                label->setText(QStringLiteral("Please select a CPU core for game '%1':")
                                   .arg(metrics.elidedText(title, Qt::ElideRight, half / 3)));
                label->setFixedWidth(metrics.horizontalAdvance(label->text()) + 4);
            }
            label->setToolTip(heading);
            layout->addWidget(label);
            if (fault == QLatin1String("heading no room")) {
                // A window 40 px narrower than the work area can hardly grow, and the shortened
                // heading must then be accepted.
                window->setMinimumWidth(window->screen()->availableGeometry().width() - 40);
                window->move(window->screen()->availableGeometry().topLeft());
            }
        } else if (fault.startsWith(QLatin1String("drop-down"))) {
            // A sentence to choose, beside two buttons or over them, in a window as wide as its
            // screen, or over them in one that could grow.
            const int screenWidth = window->screen()->availableGeometry().width();
            auto *box = new QComboBox(content);
            box->setObjectName(QStringLiteral("Choice1"));
            box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            box->setMinimumContentsLength(4);
            QString sentence = QStringLiteral("Ask again next time");
            // One and a half times the screen for the sentence that fits nowhere, two thirds of it
            // for the others: 2880 or 1280 px on a screen 1920 wide.
            const int wanted = (fault == QLatin1String("drop-down too long") ? 3 : 2) * screenWidth
                / (fault == QLatin1String("drop-down too long") ? 2 : 3);
            // Adds words until the width is reached, so the sentence fits the plan in whatever
            // font the run has; it ends at most one addition over.
            while (box->fontMetrics().horizontalAdvance(sentence) < wanted)
                sentence += QStringLiteral(" and again");
            box->addItem(sentence);
            // Alone on its row over the buttons' row, or on theirs.
            auto *buttonRow = new QHBoxLayout;
            if (fault == QLatin1String("drop-down alone")
                || fault == QLatin1String("drop-down room"))
                layout->addWidget(box);
            else
                buttonRow->addWidget(box, 1);
            layout->addLayout(buttonRow);
            for (const QString &name : {QStringLiteral("Cancel1"), QStringLiteral("Ok1")}) {
                auto *button = new QPushButton(QStringLiteral("OK"), content);
                button->setObjectName(name);
                // Two buttons of a fifth each: 768 of 1920 px. Beside them 1152 are left, too few
                // for a sentence of 1280, while a row of its own would hold it.
                button->setFixedWidth(screenWidth / 5);
                buttonRow->addWidget(button);
            }
            if (fault == QLatin1String("drop-down room")) {
                // Half the screen is too narrow for the sentence although it has its row to
                // itself; the window could be twice as wide.
                window->setFixedWidth(screenWidth / 2);
            } else {
                window->setFixedWidth(screenWidth);
                window->move(window->screen()->availableGeometry().topLeft());
            }
        } else {
            auto *field = new QLineEdit(content);
            field->setObjectName(QStringLiteral("Field1"));
            field->setText(QStringLiteral("~/Documents/DOS Games/Sierra On-Line/Adventures"));
            // Too narrow for the path. With the cursor at the start its last folder is out of
            // sight; otherwise the end shows.
            field->setFixedWidth(160);
            if (fault == QLatin1String("home path"))
                field->setCursorPosition(0);
            layout->addWidget(field);
            // The user is not in the field: a window's first control takes the focus.
            field->setFocusPolicy(Qt::NoFocus);
        }
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCoreApplication::processEvents();
        // Each check looks at another side of the same matter: a cut outside the name, a text cut
        // while there is room, a row cut while there is room, and a path whose last folder is
        // hidden. A sound row must pass the four.
        QStringList problems = gallery::cutOutsideNameProblems(window.get());
        problems << gallery::cutWithRoomProblems(window.get());
        problems << gallery::cutRowsWithRoomProblems(window.get());
        problems << gallery::hiddenFolderNameProblems(window.get());
        const QString all = problems.join(QLatin1Char('\n'));
        if (found.isEmpty())
            QVERIFY2(problems.isEmpty(), qPrintable(all));
        else
            QVERIFY2(all.contains(found), qPrintable(all));
    }

    // The program's main window, over every page of the toolbar, an included game and a user's
    // game, gives back what it took for the lists' largest text size when the user brings the
    // slider back: its size, its least size, the share of its width between the games list and
    // the pages, and its Tab order, as they were before; the same after the texts of a wordier
    // language and back. On any screen the gallery is given.
    void mainWindowGivesBackWhatALargerTextTook_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("points");
        // Up to the largest lists' text and back, or into a wordier language and back.
        QTest::addColumn<bool>("language");
        const auto &entries = gallery::entries();
        for (int i = 0; i < int(entries.size()); ++i) {
            const QString &name = entries[std::size_t(i)].name;
            // The main window's entries have this beginning in common, one for each page or game;
            // the other windows have no splitter to compare.
            if (!name.startsWith(QLatin1String("Window2-")))
                continue;
            for (int points : gallery::kFontSizes) {
                QTest::addRow("%s %d pt", qPrintable(name), points) << i << points << false;
                QTest::addRow("%s %d pt, language", qPrintable(name), points)
                    << i << points << true;
            }
        }
    }
    // Writes the window's state down as a text, changes the text size or the language, takes the
    // change back and compares the two texts. A difference shows in the message as it stands, with
    // sizes and Tab order side by side.
    void mainWindowGivesBackWhatALargerTextTook()
    {
        QFETCH(int, entry);
        QFETCH(int, points);
        QFETCH(bool, language);
        std::unique_ptr<QWidget> window
            = shownAt(gallery::entries()[std::size_t(entry)], points, false);
        auto *main = qobject_cast<MainWindow *>(window.get());
        QVERIFY(main);
        // The first slider found has to be the one for the text size; the next check makes sure,
        // as moving another setting's slider would compare something else.
        auto *slider = window->findChild<QSlider *>();
        QVERIFY(slider && gallery::isTextSizeSlider(slider));
        // A change of text size sets off layouts that ask for further ones. Several rounds of
        // events and layouts, then a short wait for timers, bring the window to rest before it is
        // measured.
        const auto settle = [&window] {
            for (int round = 0; round < 8; ++round) {
                QCoreApplication::processEvents();
                window->layout()->activate();
            }
            QTest::qWait(20);
            QCoreApplication::processEvents();
        };
        const auto state = [&window, main] {
            QStringList tabs;
            // Follows the chain of focus from the window round to itself and notes just the
            // controls Tab would stop at: visible, enabled and open to Tab. Hidden pages may
            // change their places without failing the test.
            for (QWidget *w = window->nextInFocusChain(); w && w != window.get();
                 w = w->nextInFocusChain()) {
                if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
                    tabs << w->objectName();
            }
            // The larger of the minimum set by hand and the one the layout asks for, in each
            // direction; a window can be held up by either.
            const QSize least = window->minimumSize().expandedTo(window->minimumSizeHint());
            // Games list and pages in this order. value() gives 0 for a part that is not there, so
            // a splitter with one pane would be compared and not read past its end.
            const QList<int> share = main->splitter()->sizes();
            return QStringLiteral("%1x%2, least %3x%4, games list %5 px and pages %6 px; Tab: %7")
                .arg(window->width())
                .arg(window->height())
                .arg(least.width())
                .arg(least.height())
                .arg(share.value(0))
                .arg(share.value(1))
                .arg(tabs.join(QLatin1Char(' ')));
        };
        settle();
        // One step up and back first: the window grows for its pages only as the text size
        // changes, and opens as tall as it was stored.
        const int start = slider->value();
        slider->setValue(start + 1);
        settle();
        slider->setValue(start);
        settle();
        // Taken after the step up and back, so that the state compared has already been through
        // one change.
        const QString before = state();
        if (language) {
            // A translator of its own: installing it sends the windows a change of language, upon
            // which they set their texts anew. It is removed in the same branch, before it goes
            // out of scope.
            gallery::LongTextTranslator wordier;
            QCoreApplication::installTranslator(&wordier);
            settle();
            QCoreApplication::removeTranslator(&wordier);
        } else {
            // To the far end in one move, so the window grows for the largest rows at once; coming
            // back has to undo it in one move as well.
            slider->setValue(slider->maximum());
            settle();
            slider->setValue(start);
        }
        settle();
        QCOMPARE(state(), before);
    }

    // A main window fits a laptop's screen, whatever it holds.
    void mainWindowFitsALaptop_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("found");
        // A window's content of 800 px is to be refused whatever screen the run has, because the
        // measure is a laptop's and not that of the gallery's screen.
        QTest::newRow("taller than a laptop's screen") << 800 << true;
        QTest::newRow("as tall as a laptop's screen allows") << 500 << false;
    }

    void mainWindowFitsALaptop()
    {
        QFETCH(int, height);
        QFETCH(bool, found);
        QMainWindow window;
        window.setObjectName(QStringLiteral("Planted"));
        auto *central = new QWidget(&window);
        central->setObjectName(QStringLiteral("Central"));
        // The central widget's least height becomes the window's, since a main window cannot be
        // made smaller than its content allows.
        central->setMinimumSize(300, height);
        window.setCentralWidget(central);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString all = gallery::layoutProblems(&window).join(QLatin1Char('\n'));
        // The presence of the message is compared with what the row expects; other problems do not
        // matter here. The height in it is the planted one, so the window adds nothing of its own.
        QCOMPARE(
            all.contains(
                QStringLiteral("Planted: it cannot be made lower than %1 px, taller").arg(height)),
            found);
    }

    // A list that keeps fewer rows on a short screen shows them only in a window as tall as its
    // screen allows: shorter, the rows it gave up are found missing.
    void plantedFewerRowsAreFound_data()
    {
        // The list is the same in both rows and shows two rows of ten; the height of its window
        // alone decides whether that is a fault.
        QTest::addColumn<bool>("asTallAsTheScreen");
        QTest::addColumn<bool>("found");
        QTest::newRow("window shorter than its screen") << false << true;
        QTest::newRow("window as tall as its screen allows") << true << false;
    }

    void plantedFewerRowsAreFound()
    {
        QFETCH(bool, asTallAsTheScreen);
        QFETCH(bool, found);
        QWidget window;
        window.setObjectName(QStringLiteral("Planted"));
        auto *layout = new QVBoxLayout(&window);
        auto *list = new QListWidget(&window);
        list->setObjectName(QStringLiteral("PlantedList"));
        for (int row = 0; row < 10; ++row)
            list->addItem(QStringLiteral("Row %1").arg(row));
        // It keeps two rows at the least; its height is planted: two rows, the third given up.
        ui::keepRowsInSight(list, 3, 1, 2);
        // Takes away the object through which the list keeps its rows in sight, so that it does
        // not change the height planted in the next step. What else the call above left on the
        // list stays.
        delete list->findChild<QObject *>(QStringLiteral("mvRowsInSight"));
        list->setFixedHeight(2 * list->sizeHintForRow(0) + 2 * list->frameWidth());
        layout->addWidget(list);
        layout->addStretch(1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The greatest height the content can have with its frame on the screen: the work area
        // less what the frame adds. Of 1050 px with a title bar of 30 that leaves 1020.
        const int room = window.screen()->availableGeometry().height()
            - (gallery::desktopFrame(&window).height() - window.height());
        window.resize(300, asTallAsTheScreen ? room : room / 2);
        // A window gets its new size in its own time, so this waits until it has it; a check made
        // too early would judge the old height.
        QTRY_COMPARE(window.height(), asTallAsTheScreen ? room : room / 2);
        const QString all = gallery::layoutProblems(&window).join(QLatin1Char('\n'));
        QCOMPARE(all.contains(QStringLiteral("PlantedList: it shows")), found);
    }

    // A page that scrolls while its window could grow on the screen by what it lacks is found;
    // a page taller than the screen allows, and a note kept to a few lines, scroll by right.
    void plantedPageScrollIsFound_data()
    {
        QTest::addColumn<int>("windowHeight"); // 0: as tall as the screen allows
        QTest::addColumn<int>("pageHeight"); // 0: a note of two lines over ten
        QTest::addColumn<bool>("found");
        QTest::newRow("page scrolls with room below") << 300 << 500 << true;
        QTest::newRow("page taller than the screen") << 0 << 1200 << false;
        QTest::newRow("note kept to its lines") << 300 << 0 << false;
    }

    // Makes either a page in a scroll area or a note that scrolls by itself, and expects the first
    // to be reported when the window could have been higher.
    void plantedPageScrollIsFound()
    {
        QFETCH(int, windowHeight);
        QFETCH(int, pageHeight);
        QFETCH(bool, found);
        QMainWindow window;
        window.setObjectName(QStringLiteral("Planted"));
        QScrollArea *area = nullptr;
        if (pageHeight > 0) {
            area = new QScrollArea(&window);
            // Lets the page follow the width of its area, so that just the height can call for a
            // bar.
            area->setWidgetResizable(true);
            auto *page = new QWidget;
            auto *layout = new QVBoxLayout(page);
            auto *tall = new QWidget(page);
            tall->setFixedSize(200, pageHeight);
            layout->addWidget(tall);
            area->setWidget(page);
        } else {
            // Ten lines in a note that shows two. It is a scroll area too, so the steps after this
            // branch treat both alike.
            auto *note = new ui::ScrollingNote(2, &window);
            QStringList lines;
            for (int line = 1; line <= 10; ++line)
                lines << QStringLiteral("Track %1").arg(line);
            note->setText(lines.join(QLatin1Char('\n')));
            area = note;
        }
        area->setObjectName(QStringLiteral("Area"));
        if (pageHeight > 0) {
            window.setCentralWidget(area);
        } else {
            // The note stands on a page with room under it, as on a drive's page.
            auto *central = new QWidget(&window);
            auto *layout = new QVBoxLayout(central);
            layout->addWidget(area);
            layout->addStretch();
            window.setCentralWidget(central);
        }
        const int room = window.screen()->availableGeometry().height();
        // A window 300 px high for a page of 500 lacks room that the screen has. With 0 the window
        // already has the whole height of the work area, and a page of 1200 is higher still.
        window.resize(400, windowHeight > 0 ? windowHeight : room);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        // Both kinds have to scroll, or the row would pass for the wrong reason: a page without a
        // bar gives nothing to report.
        QVERIFY(area->verticalScrollBar()->isVisible());
        const QStringList problems = gallery::pageScrollsWithRoomProblems(&window);
        QVERIFY2(problems.isEmpty() != found, qPrintable(problems.join(QLatin1Char('\n'))));
        // For the planted fault the message is checked as well, so that another finding cannot
        // stand in for it.
        if (found)
            QVERIFY2(problems.join(QLatin1Char('\n'))
                         .contains(QLatin1String("Planted/Area: its page scrolls")),
                     qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // What a row of choices shows: no tile chosen and refused at once, a strip of tiles as wide as
    // its pane lets it with a scroll bar only while something scrolls, every column header whole.
    void plantedChoiceFaultsAreFound_data()
    {
        // The columns are the same as before. Two of the strips differ from the faulty one in the
        // width of their window or pane, not in the strip.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("found");
        QTest::newRow("tile chosen and crossed out")
            << "refused tile"
            << "CanvasMachine4: the tile EGA is drawn chosen and crossed out at once";
        QTest::newRow("tile chosen beside a crossed-out one") << "refused tile ok"
                                                              << "";
        QTest::newRow("tile button chosen and disabled")
            << "refused button"
            << "Tile2: the tile \"Modem\" is drawn chosen and disabled at once";
        QTest::newRow("strip held narrow beside room in its pane")
            << "narrow strip"
            << "Strip1/Bar1: hides tiles behind its scroll bar though its pane has room";
        QTest::newRow("strip as wide as its pane") << "wide strip"
                                                   << "";
        QTest::newRow("strip that scrolls in a full pane") << "full strip"
                                                           << "";
        QTest::newRow("scroll bar where nothing scrolls")
            << "idle bar"
            << "Strip1/Bar1: a scroll bar is shown where nothing scrolls";
        QTest::newRow("header shortened at its column")
            << "short header"
            << "Table1: its header \"Counts\" does not show whole";
        QTest::newRow("header whole") << "whole header"
                                      << "";
    }

    // Builds a row of tiles, a strip, a bar or a table, and runs layoutProblems on it as
    // plantedFaultsAreFound does.
    void plantedChoiceFaultsAreFound()
    {
        QFETCH(QString, fault);
        QFETCH(QString, found);
        QWidget window;
        window.setObjectName(QStringLiteral("Planted"));
        auto *layout = new QVBoxLayout(&window);
        if (fault.startsWith(QLatin1String("refused tile"))) {
            // A row of machine tiles whose EGA tile cannot be chosen.
            auto *row = new QHBoxLayout;
            const QStringList names = {"Hercules", "CGA", "EGA", "VGA"};
            for (int i = 0; i < names.size(); ++i) {
                // The numbers start at 2, so Hercules is CanvasMachine2, EGA, the third,
                // CanvasMachine4 and VGA CanvasMachine5.
                auto *tile
                    = new ui::MachineTile(QStringLiteral("CanvasMachine%1").arg(i + 2), &window);
                tile->setKey(names.at(i), QString());
                tile->setEnabled(i != 2);
                row->addWidget(tile);
            }
            // Marks EGA, which is disabled, for the fault, and VGA beside it for the sound row. In
            // both EGA is crossed out, so that alone is no problem.
            window
                .findChild<ui::MachineTile *>(fault == QLatin1String("refused tile")
                                                  ? QStringLiteral("CanvasMachine4")
                                                  : QStringLiteral("CanvasMachine5"))
                ->setMarked(true);
            layout->addLayout(row);
            // The line why EGA is crossed out, as the pages have it under their tiles.
            QLabel *why = ui::whyOffLine(QStringLiteral("MachineNoteLabel"), &window);
            why->setText(QStringLiteral("EGA is not offered by this emulator."));
            layout->addWidget(why);
        } else if (fault == QLatin1String("refused button")) {
            auto *row = new QHBoxLayout;
            const QStringList names = {"Dummy", "Direct", "Modem"};
            for (int i = 0; i < names.size(); ++i) {
                auto *tile = new ui::TileButton(names.at(i), &window);
                tile->setObjectName(QStringLiteral("Tile%1").arg(i));
                row->addWidget(tile);
            }
            auto *modem = window.findChild<ui::TileButton *>(QStringLiteral("Tile2"));
            // Chosen first and disabled then, as happens when a choice made earlier is no longer
            // on offer.
            modem->setChecked(true);
            modem->setEnabled(false);
            layout->addLayout(row);
        } else if (fault.endsWith(QLatin1String("strip"))) {
            // Eight choices on tiles; the strip shows at least three.
            auto *strip = new ui::TileStrip(QStringLiteral("Strip1"), QStringLiteral("Bar1"));
            for (int i = 0; i < 8; ++i) {
                auto *tile = new ui::TileButton(QStringLiteral("Choice %1").arg(i));
                tile->setObjectName(QStringLiteral("Tile%1").arg(i));
                strip->addTile(tile);
            }
            strip->setLeastTiles(3);
            // The strip tells how many tiles it shows, and whoever uses it sets the bar. With 8
            // tiles of which 5 show, the range is 0 to 3. The connection is made before the count
            // is set, so that no report is missed.
            QObject::connect(strip, &ui::TileStrip::shownChanged, strip, [strip](int tiles) {
                strip->scrollBar()->setRange(0, strip->itemCountForTesting() - tiles);
            });
            strip->setItemCount(8);
            // The width of the first tile is the unit for the widths below. The captions differ in
            // one digit, so the others are about as wide.
            const int tile = strip->tile(0)->sizeHint().width();
            if (fault == QLatin1String("narrow strip")) {
                // Held at its least width in a row that has room for all.
                auto *row = new QHBoxLayout;
                // Three tiles' width in a window of twelve: the stretch beside the strip takes the
                // space the five hidden tiles could use.
                strip->setFixedWidth(3 * tile);
                row->addWidget(strip);
                row->addStretch(1);
                layout->addLayout(row);
                window.setFixedWidth(12 * tile);
            } else {
                layout->addWidget(strip);
                // Twelve tiles' width holds the eight, five do not. In the second case the strip
                // fills its pane, so the bar is right.
                window.setFixedWidth((fault == QLatin1String("wide strip") ? 12 : 5) * tile);
            }
        } else if (fault == QLatin1String("idle bar")) {
            auto *strip = new QWidget(&window);
            strip->setObjectName(QStringLiteral("Strip1"));
            auto *column = new QVBoxLayout(strip);
            auto *tile = new ui::TileButton(QStringLiteral("Dummy"), strip);
            tile->setObjectName(QStringLiteral("Tile0"));
            column->addWidget(tile);
            auto *bar = new QScrollBar(Qt::Horizontal, strip);
            bar->setObjectName(QStringLiteral("Bar1"));
            // A range of 0 to 0 has nowhere to scroll, yet the bar is visible.
            bar->setRange(0, 0);
            bar->setEnabled(false);
            column->addWidget(bar);
            layout->addWidget(strip);
        } else {
            auto *table = new QTableWidget(2, 2, &window);
            table->setObjectName(QStringLiteral("Table1"));
            table->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Counts")});
            table->horizontalHeaderItem(1)->setToolTip(QStringLiteral("Counts"));
            table->horizontalHeader()->setTextElideMode(Qt::ElideRight);
            table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
            const int caption = table->horizontalHeader()->sectionSizeHint(1);
            table->setColumnWidth(0, 80);
            // The header says how wide its caption is, and the column gets that or half. The tool
            // tip set above does not excuse a caption as short as this one.
            table->setColumnWidth(1,
                                  fault == QLatin1String("whole header") ? caption : caption / 2);
            table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // The widths of both columns and 60 px for the row numbers and the frame, so that
            // nothing is cut by the table's own edge.
            table->setFixedWidth(80 + caption + 60);
            layout->addWidget(table);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        const QStringList problems = gallery::layoutProblems(&window);
        const QString all = problems.join(QLatin1Char('\n'));
        if (found.isEmpty())
            QVERIFY2(problems.isEmpty(), qPrintable(all));
        else
            QVERIFY2(all.contains(found), qPrintable(all));
    }

    // What a user does with a window as a whole: presses Return in a dialog, chooses a segment,
    // shrinks the main window to its reset size.
    void plantedWindowFaultsAreFound_data()
    {
        // Unlike in plantedFaultsAreFound the whole of windowProblems is run, with what it tries
        // out: keys, text sizes, the reset size and the smallest size.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("found");
        QTest::newRow("Return presses the focused button")
            << "return"
            << "Return in ResetButton presses ResetButton";
        QTest::newRow("Return presses OK") << "return ok"
                                           << "";
        QTest::newRow("segment not in the highlight") << "segment"
                                                      << "Choice1Segment1 is not drawn";
        QTest::newRow("segment in the highlight") << "segment ok"
                                                  << "";
        QTest::newRow("page wider than the reset size") << "wide page"
                                                        << "PageArea needs a horizontal scroll bar";
        QTest::newRow("page that fits the reset size") << "page ok"
                                                       << "";
        QTest::newRow("page taller than the reset size") << "tall page"
                                                         << "PageArea needs a vertical scroll bar";
        QTest::newRow("page cut by the bottom edge") << "cut page"
                                                     << "PageArea cuts its page at the bottom";
        QTest::newRow("minimum size kept from the largest text size")
            << "kept minimum"
            << "Planted cannot be made smaller than";
        QTest::newRow("minimum size that follows the text size") << "following minimum"
                                                                 << "";
        QTest::newRow("chosen row lost at the largest text size")
            << "lost row"
            << "at the largest text size: Planted/List1: its chosen row 5";
        QTest::newRow("strip that scrolls while the window could give it room")
            << "strip without room asked"
            << "MachineStrip: hides 2 tiles";
        QTest::newRow("strip showing every tile it has room for") << "strip"
                                                                  << "";
        // The mixer's strip a few pixels short of six cells, the games list beside it held wider
        // than its titles need; planted, every cell as wide as the widest.
        QTest::newRow("mixer strip of equal cells short beside a games list with room")
            << "mixer strip held short"
            << "MixerStrip: hides 1 tiles";
        QTest::newRow("mixer strip whole beside the games list") << "mixer strip"
                                                                 << "";
        // At the reset size, planted: strips whose tiles are all as wide as the widest hide
        // tiles that each at its own width would show.
        QTest::newRow("display strip of equal tiles at the reset size")
            << "strip of equal tiles"
            << "GraphicsScrollBar hides tiles behind its scroll bar though the strip has room "
               "for 2 more";
        QTest::newRow("mixer strip of equal cells at the reset size")
            << "mixer strip of equal cells"
            << "MixerScrollBar hides tiles behind its scroll bar though the strip has room for 2 "
               "more";
        QTest::newRow("tool bar with items behind its extension") << "tool bar"
                                                                  << "Bar1: 200 px wide, it puts";
        QTest::newRow("tool bar kept whole") << "tool bar ok"
                                             << "";
        QTest::newRow("main window held wider than its reset size")
            << "reset"
            << "View > Reset window size gives 1000x480, not the 860x480";
        QTest::newRow("wrapped row cut inside a word at the reset size")
            << "words"
            << "at the reset size: Planted/Central/Genres: row 1 \"Action adventure\" is cut "
               "inside the word \"adventure\"";
        QTest::newRow("wrapped rows in whole words at the reset size") << "words ok"
                                                                       << "";
        QTest::newRow("list all cut beside a list with room")
            << "crowded"
            << "LeftBar: every row is cut (the least by";
        QTest::newRow("list whole beside a list with room") << "crowded ok"
                                                            << "";
        QTest::newRow("window as wide as its screen left to the window manager")
            << "placed"
            << "Planted: left to the window manager to place, its frame of";
        QTest::newRow("window as wide as its screen placed on it") << "placed ok"
                                                                   << "";
        QTest::newRow("menu narrower than its item") << "menu"
                                                     << "Menu1: its item LongItem";
        QTest::newRow("path field enabled beside its disabled Browse")
            << "path browse"
            << "Field1: the path field is enabled while BrowseButton1 of its row is disabled";
        QTest::newRow("path field enabled under its disabled caption")
            << "path caption"
            << "Field1: the path field is enabled while Caption1 of its row is disabled";
        QTest::newRow("path field enabled beside its disabled check box")
            << "path check box"
            << "Field1: the path field is enabled while CheckBox1 of its row is disabled";
        QTest::newRow("path field disabled while its choice is offered")
            << "path off"
            << "Field1: the path field is disabled while its row's Caption1, CheckBox1, "
               "BrowseButton1 is offered";
        QTest::newRow("path field and its choice both offered") << "path ok"
                                                                << "";
        QTest::newRow("path field and its choice both disabled") << "path all off"
                                                                 << "";
        QTest::newRow("paragraph cut in a window made as small as it lets itself")
            << "smallest"
            << "made as small as it lets itself at";
        QTest::newRow("paragraph whole in a window that keeps its texts whole") << "smallest ok"
                                                                                << "";
    }

    // Each branch makes a window of the kind its fault needs: a dialog, a main window, a menu or
    // an entry of the gallery. All but the menu are then called Planted, shown and judged by
    // windowProblems. A sound row must therefore pass each of its checks, and so the windows here
    // are more complete than their fault alone would need.
    void plantedWindowFaultsAreFound()
    {
        QFETCH(QString, fault);
        QFETCH(QString, found);
        std::unique_ptr<QWidget> window;
        if (fault.startsWith(QLatin1String("smallest"))) {
            // A sheet whose paragraph wraps: Qt lets it be made lower than the paragraph needs.
            auto dialog = std::make_unique<QDialog>();
            dialog->setObjectName(QStringLiteral("Planted"));
            auto *layout = new QVBoxLayout(dialog.get());
            auto *paragraph = new QLabel(QStringLiteral("To run DOS programs of the Toolbox in "
                                                        "DOSBox, copy them to the data folder "
                                                        "first, then start them from there."),
                                         dialog.get());
            paragraph->setObjectName(QStringLiteral("Paragraph1"));
            // A label that wraps needs more height the narrower it is, and a dialog's least size
            // does not follow that; keepTextsWhole in the sound row makes it do so.
            paragraph->setWordWrap(true);
            layout->addWidget(paragraph);
            auto *close = new QPushButton(QStringLiteral("Close"), dialog.get());
            close->setObjectName(QStringLiteral("CloseButton"));
            layout->addWidget(close);
            if (fault == QLatin1String("smallest ok"))
                ui::keepTextsWhole(dialog.get());
            window = std::move(dialog);
        } else if (fault.startsWith(QLatin1String("return"))) {
            auto dialog = std::make_unique<QDialog>();
            auto *layout = new QVBoxLayout(dialog.get());
            auto *reset = new QPushButton(QStringLiteral("Set values to default"), dialog.get());
            reset->setObjectName(QStringLiteral("ResetButton"));
            // A push button in a dialog is pressed by Return while it has the focus, unless this
            // is switched off; then Return goes to the dialog's default button, OK. The focus is
            // put on it after the window is shown.
            if (fault == QLatin1String("return ok"))
                reset->setAutoDefault(false);
            layout->addWidget(reset);
            auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                                 dialog.get());
            buttons->setObjectName(QStringLiteral("Buttons"));
            // The buttons of the box get names of their own, since the messages speak of controls
            // by their object names.
            buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKButton"));
            buttons->button(QDialogButtonBox::Cancel)
                ->setObjectName(QStringLiteral("CancelButton"));
            layout->addWidget(buttons);
            window = std::move(dialog);
        } else if (fault.startsWith(QLatin1String("segment"))) {
            window = std::make_unique<QWidget>();
            auto *layout = new QVBoxLayout(window.get());
            auto *row = new ui::SegmentedWidget(QStringLiteral("Choice1"), 3, window.get());
            for (int i = 0; i < 3; ++i)
                row->setText(i, QStringLiteral("Choice %1").arg(i));
            row->select(1);
            if (fault == QLatin1String("segment")) {
                // A segment drawn in its own palette instead of the window's.
                QPalette grey = row->palette();
                // The highlight of this one segment becomes the colour of an ordinary button, so
                // it is still chosen but does not look it.
                grey.setColor(QPalette::Highlight, grey.color(QPalette::Button));
                row->segment(1)->setPalette(grey);
            }
            layout->addWidget(row);
        } else if (fault.endsWith(QLatin1String("minimum")) || fault == QLatin1String("lost row")) {
            // A list whose text size is chosen beside it.
            window = std::make_unique<QWidget>();
            auto *layout = new QVBoxLayout(window.get());
            auto *list = new QListWidget(window.get());
            list->setObjectName(QStringLiteral("List1"));
            for (int row = 0; row < 40; ++row)
                list->addItem(QStringLiteral("Row %1").arg(row));
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            layout->addWidget(list);
            auto *size = new ui::TextSizeControl(window.get());
            layout->addWidget(size);
            // Twelve rows at the first size. At the largest one fewer fit, so the chosen row 5 is
            // no longer sure to be in sight.
            list->setFixedHeight(list->sizeHintForRow(0) * 12 + 2 * list->frameWidth());
            list->setCurrentRow(5);
            // The list is the context of the connection: when it goes, the connection goes with
            // it, and the pointer in the lambda cannot outlive it.
            QObject::connect(
                size, &ui::TextSizeControl::sizeChosen, list, [list, fault](qint64 points) {
                    QFont font = list->font();
                    font.setPointSize(int(points));
                    list->setFont(font);
                    // Stops before the list is scrolled to its chosen row and before its width is
                    // touched, so the row is the one thing lost.
                    if (fault == QLatin1String("lost row"))
                        return;
                    // After the new font is set, because the place of the row depends on the
                    // height of the rows above it.
                    list->scrollToItem(list->currentItem());
                    const int width
                        = QFontMetrics(font).horizontalAdvance(QStringLiteral("Row 40")) + 40;
                    // Grown for the largest size and never given back.
                    list->setMinimumWidth(fault == QLatin1String("kept minimum")
                                              ? qMax(list->minimumWidth(), width)
                                              : width);
                });
        } else if (fault.startsWith(QLatin1String("tool bar"))) {
            // A window's bar of eight pages, the window made 200 px wide.
            auto main = std::make_unique<QMainWindow>();
            auto *bar = new QToolBar(main.get());
            bar->setObjectName(QStringLiteral("Bar1"));
            bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            for (int i = 1; i <= 8; ++i) {
                QAction *page = bar->addAction(QStringLiteral("Page %1").arg(i));
                page->setObjectName(QStringLiteral("Page%1").arg(i));
                // An action and the button the bar makes for it are two objects; the button is
                // what the checks meet, so it gets the action's name.
                bar->widgetForAction(page)->setObjectName(page->objectName());
            }
            main->addToolBar(bar);
            auto *central = new QWidget(main.get());
            central->setObjectName(QStringLiteral("Central"));
            main->setCentralWidget(central);
            // Without this the bar lets itself be squeezed and moves what does not fit behind an
            // arrow at its end, as it does at 200 px with eight pages.
            if (fault == QLatin1String("tool bar ok"))
                ui::keepToolBarWhole(bar);
            main->resize(200, 200);
            window = std::move(main);
        } else if (fault.startsWith(QLatin1String("mixer strip"))) {
            // A real window of the program with the fault planted in it, since the strip and the
            // games list beside it have to share one width.
            window = builtEntry(QStringLiteral("Window2-TbMixerMenu"));
            QVERIFY(window);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            auto *strip = window->findChild<ui::TileStrip *>(QStringLiteral("MixerStrip"));
            // The strip has to begin whole; only then is a hidden tile the work of what is planted
            // next.
            QCOMPARE(strip->shownTiles(), strip->itemCountForTesting());
            // Makes the cells as wide as the widest one. Both faults on the mixer need it, the
            // sound row keeps each cell at its own width.
            if (fault != QLatin1String("mixer strip"))
                strip->setOwnTileWidths(false);
            if (fault == QLatin1String("mixer strip held short")) {
                // The window keeps its width; the list takes what six cells as wide as the
                // widest need but a few pixels, the cells narrowed as far as they go.
                window->setFixedWidth(window->width());
                auto *games = window->findChild<mainwindow::GamesListWidget *>();
                int widest = 0;
                // tile() gives null past the last one, which ends the loop. What is sought is the
                // least width of the widest cell, the one the others follow when they are all
                // alike.
                for (int i = 0; strip->tile(i); ++i)
                    widest = qMax(widest, strip->tile(i)->minimumSizeHint().width());
                // Leaves the strip 6 px short of what its cells need. With six cells of 90 px and
                // a strip of 600, the list grows by 600 - 540 + 6 = 66 and the strip is left with
                // 534. The window's width is held above, so it cannot grow instead.
                games->setMinimumWidth(games->width() + strip->width()
                                       - strip->itemCountForTesting() * widest + 6);
                // Waits until the new widths have gone through the layout. One cell hidden, no
                // more, is the state the expected text speaks of.
                QTRY_COMPARE(strip->shownTiles(), strip->itemCountForTesting() - 1);
            }
        } else if (fault.startsWith(QLatin1String("strip"))) {
            // The Display page of the main window at its natural size; planted, its strip of
            // graphics modes asks for the room of five tiles only, each as wide as the widest,
            // or its tiles are all as wide as the widest.
            window = builtEntry(QStringLiteral("Window2-Tb_Display"));
            QVERIFY(window);
            auto *strip = window->findChild<ui::TileStrip *>(QStringLiteral("MachineStrip"));
            // The fault on the room asked for needs equal tiles as well, so it passes through this
            // condition and the next one.
            if (fault == QLatin1String("strip without room asked"))
                strip->setLeastTiles(5, 5);
            if (fault != QLatin1String("strip"))
                strip->setOwnTileWidths(false);
            // The pages as wide as the Display page asks for, as the user can drag the
            // splitter to, the games list taking the rest.
            auto *splitter = window->findChild<QSplitter *>(QStringLiteral("MainSplitter"));
            QVERIFY(splitter);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            const auto *area = window->findChild<QScrollArea *>(QStringLiteral("Tb_DisplayArea"));
            QVERIFY(area);
            // The sum of both panes stays the same, so moving the divider does not change the
            // width of the window.
            const int total = splitter->sizes().at(0) + splitter->sizes().at(1);
            // What the page asks for and the frame of its area on both sides. The sizes can be
            // read here because the window is on the screen already.
            const int asked = area->widget()->sizeHint().width() + 2 * area->frameWidth();
            splitter->setSizes({total - asked, asked});
        } else if (fault == QLatin1String("reset")) {
            window = builtEntry(QStringLiteral("Window2-Tb_Gameinfo"));
            QVERIFY(window);
            // Wider than the reset size of 860, so the window cannot go back to it and stays at
            // 1000, which the expected text quotes.
            window->setMinimumWidth(1000);
        } else if (fault.startsWith(QLatin1String("path"))) {
            // A row of a folder setting: its caption, its check box, the path, its Browse.
            window = std::make_unique<QWidget>();
            auto *grid = new QGridLayout(window.get());
            auto *caption = new QLabel(QStringLiteral("Overlay folder:"), window.get());
            caption->setObjectName(QStringLiteral("Caption1"));
            auto *box = new QCheckBox(QStringLiteral("Use it"), window.get());
            box->setObjectName(QStringLiteral("CheckBox1"));
            box->setChecked(true);
            auto *field = new QLineEdit(QStringLiteral("~/DOS Games/Overlay"), window.get());
            field->setObjectName(QStringLiteral("Field1"));
            // Read-only, as the path is chosen through Browse; it can still be enabled or
            // disabled, and that is what is judged.
            field->setReadOnly(true);
            auto *browse = new QPushButton(core::BrowseText(), window.get());
            browse->setObjectName(QStringLiteral("BrowseButton1"));
            grid->addWidget(caption, 0, 0);
            grid->addWidget(box, 0, 1);
            grid->addWidget(field, 0, 2);
            grid->addWidget(browse, 0, 3);
            grid->setColumnStretch(2, 1);
            // Each fault disables one control of the row and leaves the rest. For "path ok"
            // nothing is disabled, and "path all off" disables the four together, both of which
            // agree with themselves.
            if (fault == QLatin1String("path browse"))
                browse->setEnabled(false);
            else if (fault == QLatin1String("path caption"))
                caption->setEnabled(false);
            else if (fault == QLatin1String("path check box"))
                box->setEnabled(false);
            else if (fault == QLatin1String("path off"))
                field->setEnabled(false);
            else if (fault == QLatin1String("path all off")) {
                // The casts give the list one common type; four pointers to different classes
                // would not make an initialiser list.
                for (QWidget *control :
                     {static_cast<QWidget *>(caption), static_cast<QWidget *>(box),
                      static_cast<QWidget *>(field), static_cast<QWidget *>(browse)})
                    control->setEnabled(false);
                // A row off whole says why.
                auto *why = ui::whyOffLine(QStringLiteral("Why1"), window.get());
                why->setText(QStringLiteral("This version reads no overlay."));
                why->setWordWrap(false);
                grid->addWidget(why, 1, 0, 1, 4);
            }
        } else if (fault.startsWith(QLatin1String("words"))) {
            // A list beside the window's content that wraps its rows between words and may
            // elide with tool tips, made as wide as its longest word but not its text margins.
            auto main = std::make_unique<QMainWindow>();
            auto *central = new QWidget(main.get());
            central->setObjectName(QStringLiteral("Central"));
            auto *layout = new QHBoxLayout(central);
            auto *list = new QTreeWidget(central);
            list->setObjectName(QStringLiteral("Genres"));
            list->setHeaderHidden(true);
            list->setRootIsDecorated(false);
            ui::letRowsElideWithToolTips(list);
            // Rows may be shortened and may wrap between words. A word too long for the width is
            // then still cut inside, and this is what the fault plants.
            ui::wrapRowsBetweenWords(list);
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            for (const char *genre : {"All", "Action adventure", "Puzzle"}) {
                auto *row = new QTreeWidgetItem(list, {QLatin1String(genre)});
                row->setToolTip(0, row->text(0));
            }
            list->setCurrentItem(list->topLevelItem(0));
            const int word = list->fontMetrics().horizontalAdvance(QStringLiteral("adventure"));
            // The longest word, the frame and one pixel. The margins a row keeps around its text
            // are not counted, so "adventure" lacks a few px; the 24 more of the sound row cover
            // them.
            list->setFixedWidth(word + 2 * list->frameWidth() + 1
                                + (fault == QLatin1String("words ok") ? 24 : 0));
            layout->addWidget(list);
            auto *rest = new QWidget(central);
            rest->setObjectName(QStringLiteral("Rest"));
            // Takes the rest of the width, so the list could have been wider at the expense of an
            // empty widget.
            layout->addWidget(rest, 1);
            main->setCentralWidget(central);
            window = std::move(main);
        } else if (fault.startsWith(QLatin1String("crowded"))) {
            // A left bar beside a games list, the bar squeezed unless all is well.
            window = std::make_unique<QWidget>();
            auto *layout = new QHBoxLayout(window.get());
            auto *bar = new QListWidget(window.get());
            bar->setObjectName(QStringLiteral("LeftBar"));
            bar->addItems({QStringLiteral("Included games"), QStringLiteral("All genres"),
                           QStringLiteral("Favourites")});
            ui::letRowsElideWithToolTips(bar);
            for (int row = 0; row < bar->count(); ++row)
                bar->item(row)->setToolTip(bar->item(row)->text());
            // At 60 px none of the three rows fits. The other variant takes the width of the
            // longest row, the frame and 4 px as its minimum.
            if (fault == QLatin1String("crowded"))
                bar->setFixedWidth(60);
            else
                bar->setMinimumWidth(bar->sizeHintForColumn(0) + 2 * bar->frameWidth() + 4);
            bar->setCurrentRow(0);
            layout->addWidget(bar);
            auto *games = new QListWidget(window.get());
            games->setObjectName(QStringLiteral("Games"));
            games->addItems({QStringLiteral("Digger"), QStringLiteral("Alley Cat"),
                             QStringLiteral("Paratrooper")});
            // More than the games' short titles need, so this is the list that has room to give.
            games->setMinimumWidth(400);
            layout->addWidget(games, 1);
        } else if (fault.startsWith(QLatin1String("placed"))) {
            // A main window at the size a larger screen gave it, fitted to this screen's work area.
            auto main = std::make_unique<QMainWindow>();
            auto *central = new QWidget(main.get());
            central->setObjectName(QStringLiteral("Central"));
            auto *games = new QLabel(QStringLiteral("Games"), central);
            games->setObjectName(QStringLiteral("Games"));
            (new QVBoxLayout(central))->addWidget(games);
            main->setCentralWidget(central);
            const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
            // Four px less than the work area each way, with the title bar counted in the height.
            // It fits if it is put at the corner, but a window manager that places it a little
            // further in pushes it off the screen.
            main->resize(room.width() - 4, room.height() - gallery::kTitleBarHeight - 4);
            if (fault == QLatin1String("placed ok"))
                ui::placeOverParent(main.get());
            window = std::move(main);
        } else if (fault == QLatin1String("menu")) {
            auto menu = std::make_unique<QMenu>();
            menu->addAction(QStringLiteral("Short"))->setObjectName(QStringLiteral("ShortItem"));
            menu->addAction(QStringLiteral("An item far longer than the menu is wide"))
                ->setObjectName(QStringLiteral("LongItem"));
            // Narrower than its second item. The menu is a window of its own here, with no menu
            // bar it belongs to.
            menu->setFixedWidth(60);
            menu->setObjectName(QStringLiteral("Menu1"));
            window = std::move(menu);
        } else {
            auto main = std::make_unique<QMainWindow>();
            auto *area = new QScrollArea(main.get());
            area->setObjectName(QStringLiteral("PageArea"));
            area->setWidgetResizable(true);
            auto *page = new QWidget;
            page->setObjectName(QStringLiteral("Page"));
            const bool tall
                = fault == QLatin1String("tall page") || fault == QLatin1String("cut page");
            // Measured against the reset size of 860x480: 700x300 fits, a width of 1000 calls for
            // a horizontal bar, a height of 700 for a vertical one.
            page->setMinimumSize(fault == QLatin1String("wide page") ? 1000 : 700,
                                 tall ? 700 : 300);
            // Without a bar the same high page is cut at the bottom and cannot be scrolled to its
            // end, which is worse than a bar and has a message of its own.
            if (fault == QLatin1String("cut page"))
                area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            area->setWidget(page);
            main->setCentralWidget(area);
            window = std::move(main);
        }
        // The menu keeps the name Menu1, with which its expected text begins.
        if (fault != QLatin1String("menu"))
            window->setObjectName(QStringLiteral("Planted"));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Puts the focus where Return is to be tried. It is done after the window is exposed, as
        // opening a dialog chooses a focus by itself.
        if (auto *reset = window->findChild<QPushButton *>(QStringLiteral("ResetButton")))
            reset->setFocus();
        const QStringList problems = gallery::windowProblems(window.get());
        const QString all = problems.join(QLatin1Char('\n'));
        if (found.isEmpty())
            QVERIFY2(problems.isEmpty(), qPrintable(all));
        else
            QVERIFY2(all.contains(found), qPrintable(all));
    }
    // How a window behaves and what its captions promise: a bar with nothing to scroll, a viewer
    // past its screen's edge, settings all off with no word why, a caption that opens a window or
    // asks first with no "…".
    void plantedLooksFaultsAreFound_data()
    {
        // The names of the sound twins end in " ok" for the most part, and the test goes by that
        // ending. A fault called so by mistake would be built without its fault.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("found");
        QTest::newRow("nothing wrong") << "none"
                                       << "";
        QTest::newRow("bar with nothing to scroll")
            << "idle bar"
            << "Text1: its vertical scroll bar shows with nothing to scroll";
        QTest::newRow("bar shown as needed") << "idle bar ok"
                                             << "";
        QTest::newRow("viewer wider than its screen") << "wide viewer"
                                                      << "Planted: the viewer is";
        QTest::newRow("viewer within its screen") << "wide viewer ok"
                                                  << "";
        QTest::newRow("games list short of its side")
            << "games list blank"
            << "px blank beside it, where its titles could show";
        QTest::newRow("games list filling its side") << "games list blank ok"
                                                     << "";
        QTest::newRow("group disabled whole, no line why")
            << "grey group"
            << "Group1: every setting of it (Box1, Box2) is disabled and no line says why";
        QTest::newRow("group disabled whole, a line under it saying why") << "grey group ok"
                                                                          << "";
        QTest::newRow("setting off beside the unticked box that turns it on") << "grey switch ok"
                                                                              << "";
        QTest::newRow("window disabled whole, its OK enabled")
            << "grey window"
            << "Planted: every setting of it (Box1) is disabled and no line says why";
        QTest::newRow("off button, no line why")
            << "off button"
            << "Button1: \"Settings…\" is disabled and no line says why";
        QTest::newRow("off button, a line saying why") << "off button ok"
                                                       << "";
        QTest::newRow("off button beside the unticked box that turns it on")
            << "off button switch ok"
            << "";
        QTest::newRow("off button beside a choice that turns it on") << "off button choice ok"
                                                                     << "";
        // The window is the one of the row "off button switch ok" but for the connection between
        // the box and the button.
        QTest::newRow("off button beside a box that turns nothing on")
            << "off button unrelated"
            << "Button1: \"Settings…\" is disabled and no line says why";
        QTest::newRow("group off beside a box that turns nothing on")
            << "grey group unrelated"
            << "Group1: every setting of it (Box1, Box2) is disabled and no line says why";
        QTest::newRow("one choice grey among choices that are not, no line why")
            << "off choice"
            << "Choice2: the choice \"E:\" is grey among choices that are not, and no line "
               "says why";
        QTest::newRow("one choice grey, a line saying why") << "off choice ok"
                                                            << "";
        QTest::newRow("one of a button group grey, no line why")
            << "off choice group"
            << "Choice2: the choice \"E:\" is grey among choices that are not, and no line "
               "says why";
        QTest::newRow("a toggle of its own grey beside another toggle") << "off toggle"
                                                                        << "";
        QTest::newRow("question without a sign")
            << "question"
            << "Planted: it asks \"Remove the language file?\" with no sign beside it";
        QTest::newRow("question with its sign") << "question ok"
                                                << "";
        QTest::newRow("one-line editor open on a wrapped row")
            << "editor"
            << "List1: the editor open on the row \"A long line of the description that the \" "
               "scrolls its row's text on one line";
        QTest::newRow("editor wrapping as its row") << "editor ok"
                                                    << "";
        QTest::newRow("question that removes answered by OK")
            << "question by ok"
            << "Planted: it asks \"Remove the language file?\" and answers \"OK\", not what "
               "the button does";
        QTest::newRow("question that only OK answers")
            << "question to show"
            << "Planted: it asks \"Show the line numbers too?\" with \"OK\" its only answer";
        QTest::newRow("disabled picture drawn dark beside grey captions")
            << "dark picture"
            << "Picture1: disabled, its picture is drawn at lightness";
        QTest::newRow("disabled picture drawn in the disabled captions' grey") << "dark picture ok"
                                                                               << "";
        // Judged on a scaled screen only (the gallery's scaled runs): at 100 % every picture has
        // the screen's pixels.
        QTest::newRow("picture made for a screen at 100 %")
            << "unscaled picture"
            << "Picture1: its picture is made at a pixel ratio of 1 for a screen of";
        QTest::newRow("icon made for a screen at 100 %")
            << "unscaled picture icon"
            << "Picture2: its picture is drawn from 24x24 pixels in a place of";
        QTest::newRow("pictures made in the screen's pixels") << "unscaled picture ok"
                                                              << "";
        QTest::newRow("unticked box on a dark ground in the platform's style alone")
            << "dark box"
            << "Box1: unticked, its box differs from the ground by";
        QTest::newRow("unticked box on a dark ground in the program's style") << "dark box ok"
                                                                              << "";
        QTest::newRow("disabled unticked box on a dark ground in the platform's style alone")
            << "dark box disabled"
            << "Box1: unticked, its box differs from the ground by";
        QTest::newRow("disabled unticked box on a dark ground in the program's style")
            << "dark box disabled ok"
            << "";
        QTest::newRow("slider value centred under the slider")
            << "slider value"
            << "Slider1: its value \"12\" stands centred under it";
        QTest::newRow("slider showing no value at its right end")
            << "slider value none"
            << "Slider1: no value stands at its right end";
        QTest::newRow("slider value at its right end, end labels under it") << "slider value ok"
                                                                            << "";
        QTest::newRow("round button with no caption") << "bare choice"
                                                      << "Choice1: a choice with no caption";
        QTest::newRow("round button with its caption") << "bare choice ok"
                                                       << "";
        QTest::newRow("text-size slider without its caption")
            << "text size"
            << "Slider1: a text-size slider with no caption";
        QTest::newRow("text-size slider over its caption") << "text size ok"
                                                           << "";
        QTest::newRow("buttons side by side closer than the style's spacing")
            << "close buttons"
            << "Button1 and Planted/Button2: 2 px apart, closer than the style's";
        QTest::newRow("buttons side by side at the style's spacing") << "close buttons ok"
                                                                     << "";
        QTest::newRow("note centred by its layout among notes at the left")
            << "centred note"
            << "Note2: the note \"Press Alt-F11 to cycle through the colours.\" stands centred";
        QTest::newRow("note centred in its line among notes at the left")
            << "centred note aligned"
            << "Note2: the note \"Press Alt-F11 to cycle through the colours.\" stands centred";
        QTest::newRow("notes all at the left") << "centred note ok"
                                               << "";
        QTest::newRow("note centred under the middle of a row of buttons")
            << "centred note row"
            << "Note2: the note \"Press Alt-F11 to cycle through the colours.\" stands centred";
        QTest::newRow("note centred under the one control it speaks of") << "centred note under ok"
                                                                         << "";
        QTest::newRow("stack's page keeping margins beside a column")
            << "stack column"
            << "Page1/Caption2: it stands 9 px lower than Planted/Caption1 beside it";
        QTest::newRow("stack's page starting where the column beside starts") << "stack column ok"
                                                                              << "";
        QTest::newRow("message box question without a sign")
            << "question box"
            << "Planted: it asks \"Remove the language file?\" with no sign beside it";
        QTest::newRow("off button acting on a row not chosen yet") << "off button row ok"
                                                                   << "";
        QTest::newRow("button opening a window without dots")
            << "opens"
            << "Button1: \"Settings\" opens a window or asks first, with no \"…\"";
        QTest::newRow("button running a window of its own without dots")
            << "runs"
            << "Button1: \"Settings\" opens a window or asks first";
        QTest::newRow("button asking first without dots")
            << "asks"
            << "Button1: \"Set values to default\" opens a window or asks first";
        QTest::newRow("button opening a window with dots") << "opens ok"
                                                           << "";
        QTest::newRow("button that acts at once") << "acts"
                                                  << "";
        QTest::newRow("menu item asking first without dots")
            << "menu asks"
            << "EditMenu/SetDefault: \"Set values to default\" opens a window or asks first";
        QTest::newRow("menu item asking first with dots") << "menu asks ok"
                                                          << "";
        // A title bar names its window in short, never with the sentence or label its heading
        // may be; the names it quotes and a game's title count as one word.
        QTest::newRow("title that asks")
            << "title:Do you want to reset the main window size?"
            << "Planted: its title \"Do you want to reset the main window size?\" ends as a "
               "sentence or a label, with \"?\"";
        QTest::newRow("title that is a label") << "title:Memory size in MB:"
                                               << "ends as a sentence or a label, with \":\"";
        QTest::newRow("title that is a statement") << "title:IRQ and DMA settings."
                                                   << "ends as a sentence or a label, with \".\"";
        QTest::newRow("title too long") << "title:List of MIDI devices connected to your computer"
                                        << "is too long for a title bar (8 words, 47 characters";
        QTest::newRow("German title too long")
            << "title:Einstellungen des Dateisystems bearbeiten, nur f\u00FCr das gew\u00E4hlte "
               "Laufwerk m\u00F6glich"
            << "is too long for a title bar (10 words";
        QTest::newRow("title too long besides the game it names")
            << "title:Do you want to reset the settings of 'Starlight Courier 4' at once now"
            << "is too long for a title bar (12 words";
        // Three captions of different length in tiles of the same width: fitted one by one they
        // are drawn at different sizes, fitted together at one.
        QTest::newRow("tiles of one row, captions at three sizes") << "tiles"
                                                                   << "is drawn at";
        QTest::newRow("tiles of one row fitted to their captions") << "tiles ok"
                                                                   << "";
        QTest::newRow("chosen tile with its caption dark on the highlight")
            << "tiles chosen dark"
            << "Tile1: chosen, its caption \"2-fach\" is drawn in #000000 on the highlight";
        QTest::newRow("chosen tile with its caption in the highlight's text colour")
            << "tiles chosen ok"
            << "";
        QTest::newRow("question a button asks that removes, answered by OK")
            << "asks by ok"
            << "opened by Planted/Button1: the question \"Remove the language file?\": it asks "
               "\"Remove the language file?\" and answers \"OK\", not what the button does";
        QTest::newRow("question a button asks, answered by its verb") << "asks by verb"
                                                                      << "";
        QTest::newRow("sheet a button opens that removes, answered by OK")
            << "opens by ok"
            << "opened by Planted/Button1: Asked: it asks \"Remove the language file?\" and "
               "answers \"OK\"";
        QTest::newRow("window opened with a sentence for its title")
            << "opens titled"
            << "Opened: its title \"Select a CPU type to be emulated:\" ends as a sentence";
        // Titles that must pass: short ones, one with an ellipsis, one ending in the colon of a
        // drive and long ones that name a game. They are read as UTF-8 because of the ellipsis and
        // the German quotation marks, and the same text serves as the tag of the row.
        for (const char *title :
             {"Count CD/DVD drives", "Attempt to open file\u2026", "Select a folder as Drive A:",
              "Advanced CPU settings for 'Wing Commander II: Vengeance of the Kilrathi'",
              "Remove Starlight Courier 4: The Hidden Oracle",
              "Einstellungen des Werkzeugkasten-Laufwerks",
              "Erweiterte CPU-Einstellungen f\u00FCr \u201EWing Commander II: Vengeance of the "
              "Kilrathi\u201C"})
            QTest::addRow("title \"%s\"", title)
                << QStringLiteral("title:") + QString::fromUtf8(title) << "";
    }

    // Pressing every button runs no game: the one way an emulator starts refuses while the
    // buttons are pressed, and only then.
    void pressingEveryButtonStartsNoEmulator()
    {
        // Set by hand, since no window of the gallery is built here; cleanup puts the font back.
        gallery::setFontSize(gallery::kFontSizes[0]);
        QDialog window;
        window.setObjectName(QStringLiteral("Planted"));
        auto *layout = new QVBoxLayout(&window);
        auto *run = new QPushButton(QStringLiteral("Run game"), &window);
        run->setObjectName(QStringLiteral("RunButton"));
        layout->addWidget(run);
        bool started = false;
        QProcess process;
        // The button starts a process the way the program starts an emulator. Whether the start
        // was let through is kept in a variable of the test, which the lambda reaches by
        // reference; it lives until the end of the function.
        connect(run, &QPushButton::clicked, &window, [&] {
            emulator::CommandLine line;
            // A program that ends at once and does nothing, for the one start that is let through
            // at the end.
            line.program = QStringLiteral("/bin/true");
            const emulator::SandboxStart start = emulator::sandboxProcess(
                process, line, QProcessEnvironment::systemEnvironment(), platform::runsSandbox());
            started = start.ok();
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // This check presses the buttons to see which of them open a window. An empty answer means
        // that this one was pressed without opening something that would have called for an
        // ellipsis.
        QVERIFY(gallery::missingEllipsisProblems(&window).isEmpty());
        QVERIFY(!started);
        // Shows that the button was really pressed and the start was tried and refused once.
        // Without it the test would also pass if the check pressed nothing.
        QCOMPARE(emulator::refusedEmulatorStartsForTesting(), 1);
        // Pressed again after the check is over: now the start has to go through, so the refusal
        // did not outlast it.
        run->click();
        QVERIFY(started);
    }

    // The frame is chosen first: a message box, a main window with a menu or a plain dialog.
    // inside is the widget that takes the layout and the controls; then one branch adds the fault,
    // some small additions follow, and windowProblems judges the window as it is shown.
    void plantedLooksFaultsAreFound()
    {
        QFETCH(QString, fault);
        QFETCH(QString, found);
        // Captions are judged at the program's standard font.
        gallery::setFontSize(gallery::kFontSizes[0]);
        std::unique_ptr<QWidget> window;
        QWidget *inside = nullptr;
        if (fault == QLatin1String("question box")) {
            auto box = std::make_unique<QMessageBox>(
                QMessageBox::NoIcon, QStringLiteral("Morvalinth"),
                QStringLiteral("Remove the language file?"), QMessageBox::Ok | QMessageBox::Cancel);
            window = std::move(box);
            // A message box lays out its own text and buttons, so the common steps get a widget
            // beside them to work on. It is hidden further down.
            inside = new QWidget(window.get());
        } else if (fault.startsWith(QLatin1String("menu"))) {
            auto main = std::make_unique<QMainWindow>();
            main->menuBar()->setObjectName(QStringLiteral("MenuBar1"));
            auto *menu = main->menuBar()->addMenu(QStringLiteral("Edit"));
            menu->setObjectName(QStringLiteral("EditMenu"));
            QAction *item = menu->addAction(fault.endsWith(QLatin1String(" ok"))
                                                ? QStringLiteral("Set values to default\u2026")
                                                : QStringLiteral("Set values to default"));
            item->setObjectName(QStringLiteral("SetDefault"));
            // Asks before it does anything, which is what the ellipsis on a caption promises. Both
            // menu rows do the same; just the caption differs.
            connect(item, &QAction::triggered, [] {
                core::askUser(QStringLiteral("Set every value to its default?"), {},
                              {QStringLiteral("Set"), QStringLiteral("Cancel")}, 0, 1);
            });
            inside = new QWidget(main.get());
            inside->setObjectName(QStringLiteral("Inside"));
            main->setCentralWidget(inside);
            window = std::move(main);
        } else {
            window = std::make_unique<QDialog>();
            inside = window.get();
        }
        window->setObjectName(QStringLiteral("Planted"));
        auto *layout = new QVBoxLayout(inside);
        // "question box" also begins with "question " and so passes through the branch further
        // down that builds a sheet with a sign and buttons. In a hidden widget none of that shows,
        // and the box is judged by its own text, icon and buttons.
        if (fault == QLatin1String("question box"))
            inside->hide();
        auto *label = new QLabel(QStringLiteral("A caption"), inside);
        label->setObjectName(QStringLiteral("Label1"));
        layout->addWidget(label);
        if (fault.startsWith(QLatin1String("idle bar"))) {
            auto *text = new QPlainTextEdit(QStringLiteral("one\ntwo"), inside);
            text->setObjectName(QStringLiteral("Text1"));
            text->setReadOnly(true);
            // Two lines need no scrolling; a bar that is always on shows all the same, and one
            // shown as needed does not.
            text->setVerticalScrollBarPolicy(fault.endsWith(QLatin1String(" ok"))
                                                 ? Qt::ScrollBarAsNeeded
                                                 : Qt::ScrollBarAlwaysOn);
            layout->addWidget(text);
        } else if (fault.startsWith(QLatin1String("games list blank"))) {
            // The lists and the games list side by side, the games list held narrower than its
            // side leaves it.
            auto *side = new QWidget(inside);
            side->setObjectName(QStringLiteral("GamesListWidget"));
            // Of 600 px the lists take 200. The games list would get about 400 and is held to 100,
            // which leaves some 300 blank beside it.
            side->setFixedWidth(600);
            auto *columns = new QHBoxLayout(side);
            columns->setContentsMargins(0, 0, 0, 0);
            auto *lists = new QTreeWidget(side);
            lists->setObjectName(QStringLiteral("ListboxArea"));
            lists->setFixedWidth(200);
            columns->addWidget(lists);
            auto *games = new QTableView(side);
            games->setObjectName(QStringLiteral("GametitleLb"));
            if (!fault.endsWith(QLatin1String(" ok")))
                games->setMaximumWidth(100);
            // In its own column, as the main window holds it.
            auto *column = new QVBoxLayout;
            column->addWidget(games);
            columns->addLayout(column, 1);
            layout->addWidget(side);
        } else if (fault.startsWith(QLatin1String("wide viewer"))) {
            auto *text = new QPlainTextEdit(QStringLiteral("C:\\>mount c /home"), inside);
            text->setObjectName(QStringLiteral("Text1"));
            text->setReadOnly(true);
            text->setLineWrapMode(QPlainTextEdit::NoWrap);
            text->setFont(ui::dosTextFont(9));
            layout->addWidget(text);
            auto *close = new QPushButton(core::FileCloseText(), inside);
            close->setObjectName(QStringLiteral("CloseButton"));
            layout->addWidget(close);
            const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
            // 200 px wider than the work area, or 100 narrower. The height is small in both, so
            // the width alone is judged.
            window->resize(fault.endsWith(QLatin1String(" ok")) ? room.width() - 100
                                                                : room.width() + 200,
                           200);
        } else if (fault.startsWith(QLatin1String("grey"))) {
            // Where the disabled settings go: the dialog itself, or the group made below. The
            // later steps compare holder with inside to tell the two cases apart.
            QWidget *holder = inside;
            if (fault.startsWith(QLatin1String("grey group"))) {
                // A setting outside the group that can be used, so that the group is what is off
                // and not the whole window.
                auto *other = new QComboBox(inside);
                other->addItem(QStringLiteral("Another setting"));
                other->setObjectName(QStringLiteral("Other1"));
                layout->addWidget(other);
                auto *group = new QGroupBox(QStringLiteral("Lever"), inside);
                group->setObjectName(QStringLiteral("Group1"));
                new QVBoxLayout(group);
                layout->addWidget(group);
                holder = group;
            }
            if (fault == QLatin1String("grey group unrelated")) {
                // Enabled and unticked like the switch in "grey switch ok", but it stands outside
                // the group and turns nothing on, so it gives no reason.
                auto *box = new QCheckBox(QStringLiteral("Show tool tips"), inside);
                box->setObjectName(QStringLiteral("Unrelated1"));
                layout->addWidget(box);
            }
            // One setting in the window or two in a group, each disabled; the expected texts list
            // them as Box1 or as Box1 and Box2.
            for (int i = 1; i <= (holder == inside ? 1 : 2); ++i) {
                auto *box = new QCheckBox(QStringLiteral("Setting %1").arg(i), holder);
                box->setObjectName(QStringLiteral("Box%1").arg(i));
                box->setEnabled(false);
                holder->layout()->addWidget(box);
            }
            if (fault == QLatin1String("grey switch ok")) {
                // An unticked box beside the disabled setting explains it without words: ticking
                // it would turn the setting on.
                auto *box = new QCheckBox(QStringLiteral("Use the lever"), holder);
                box->setObjectName(QStringLiteral("Switch1"));
                holder->layout()->addWidget(box);
            } else if (fault.endsWith(QLatin1String(" ok"))) {
                auto *why = ui::whyOffLine(QStringLiteral("Why1"), inside);
                why->setText(QStringLiteral("This version has no lever."));
                why->setWordWrap(false);
                layout->addWidget(why);
            }
            // The OK button stays enabled, as it does in a real dialog. It is no setting, so the
            // window still counts as off whole.
            if (holder == inside) {
                auto *ok = new QPushButton(QStringLiteral("OK"), inside);
                ok->setObjectName(QStringLiteral("OkButton"));
                layout->addWidget(ok);
                // The caption stands for the setting it heads.
                label->setEnabled(false);
            }
        } else if (fault.startsWith(QLatin1String("off button"))) {
            auto *button = new QPushButton(QStringLiteral("Settings\u2026"), inside);
            button->setObjectName(QStringLiteral("Button1"));
            button->setEnabled(false);
            layout->addWidget(button);
            if (fault == QLatin1String("off button ok")) {
                auto *why = ui::whyOffLine(QStringLiteral("Why1"), inside);
                why->setText(QStringLiteral("This version has no such settings."));
                why->setWordWrap(false);
                layout->addWidget(why);
            } else if (fault == QLatin1String("off button switch ok")
                       || fault == QLatin1String("off button unrelated")) {
                auto *box = new QCheckBox(QStringLiteral("Use the settings"), inside);
                box->setObjectName(QStringLiteral("Switch1"));
                layout->addWidget(box);
                // The sole difference between the row with the switch and the one with the
                // unrelated box. The box is unticked and the button disabled in both, so the check
                // cannot tell them apart by the look and has to see whether ticking the box
                // enables the button.
                if (fault.endsWith(QLatin1String(" ok")))
                    connect(box, &QCheckBox::toggled, button, &QWidget::setEnabled);
            } else if (fault == QLatin1String("off button choice ok")) {
                auto *plain = new QRadioButton(QStringLiteral("Plain"), inside);
                plain->setObjectName(QStringLiteral("Choice1"));
                plain->setChecked(true);
                auto *own = new QRadioButton(QStringLiteral("Own settings"), inside);
                own->setObjectName(QStringLiteral("Choice2"));
                layout->addWidget(plain);
                layout->addWidget(own);
                // The choice not made turns the button on. The plain one is chosen at first, which
                // is why the button is off.
                connect(own, &QRadioButton::toggled, button, &QWidget::setEnabled);
            } else if (fault == QLatin1String("off button row ok")) {
                auto *list = new QListWidget(inside);
                list->setObjectName(QStringLiteral("List1"));
                list->addItems({QStringLiteral("One"), QStringLiteral("Two")});
                // No row is chosen, and that is the reason the button beside the list is off; no
                // line has to say so.
                ui::showNoRowChosen(list);
                layout->addWidget(list);
            }
        } else if (fault == QLatin1String("off choice group")
                   || fault == QLatin1String("off toggle")) {
            // Tool buttons that choose one of many only when a button group makes them so.
            auto *row = new QWidget(inside);
            row->setObjectName(QStringLiteral("Letters1"));
            auto *letters = new QHBoxLayout(row);
            // With the group the three buttons are choices of one kind, and one grey among them
            // needs a reason. Without it each is a switch by itself, and its being grey says
            // nothing about the others.
            auto *group
                = fault == QLatin1String("off choice group") ? new QButtonGroup(row) : nullptr;
            for (int i = 1; i <= 3; ++i) {
                auto *choice = new QToolButton(row);
                // Counts on from C: the three are "D:", "E:" and "F:". The second is the disabled
                // one, the "E:" of the expected text, and the first is chosen.
                choice->setText(QStringLiteral("%1:").arg(QChar(u'C' + i)));
                choice->setObjectName(QStringLiteral("Choice%1").arg(i));
                choice->setCheckable(true);
                if (group)
                    group->addButton(choice);
                choice->setChecked(i == 1);
                choice->setEnabled(i != 2);
                letters->addWidget(choice);
            }
            layout->addWidget(row);
        } else if (fault.startsWith(QLatin1String("off choice"))) {
            auto *row = new QWidget(inside);
            row->setObjectName(QStringLiteral("Letters1"));
            auto *letters = new QHBoxLayout(row);
            for (int i = 1; i <= 3; ++i) {
                // Radio buttons of one parent exclude one another, so these need no group; the row
                // widget keeps them apart from others in the window.
                auto *choice = new QRadioButton(QStringLiteral("%1:").arg(QChar(u'C' + i)), row);
                choice->setObjectName(QStringLiteral("Choice%1").arg(i));
                choice->setChecked(i == 1);
                choice->setEnabled(i != 2);
                letters->addWidget(choice);
            }
            layout->addWidget(row);
            if (fault.endsWith(QLatin1String(" ok"))) {
                auto *why = ui::whyOffLine(QStringLiteral("Why1"), inside);
                why->setText(QStringLiteral("E: is a hard disk."));
                why->setWordWrap(false);
                layout->addWidget(why);
            }
        } else if (fault.startsWith(QLatin1String("dark box"))) {
            window->setPalette(mvtest::darkDesktopPalette());
            auto *box = new QCheckBox(QStringLiteral("A choice"), inside);
            box->setObjectName(QStringLiteral("Box1"));
            // Disabled where the name says so, which draws the box fainter and makes it harder to
            // see on a dark ground.
            box->setEnabled(!fault.contains(QLatin1String("disabled")));
            layout->addWidget(box);
            // A disabled one among choices that can be made.
            if (!box->isEnabled()) {
                auto *other = new QCheckBox(QStringLiteral("Another choice"), inside);
                other->setObjectName(QStringLiteral("Box2"));
                other->setChecked(true);
                layout->addWidget(other);
            }
            // The platform's own style, without the program's.
            if (!fault.endsWith(QLatin1String(" ok"))) {
                // setStyle does not take the style over. As a child of the box it lives as long as
                // the box draws with it and is deleted with it.
                auto *plain = new QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")));
                plain->setParent(box);
                box->setStyle(plain);
            }
        } else if (fault.startsWith(QLatin1String("dark picture"))) {
            const QPalette &palette = inside->palette();
            // In the screen's pixels, as the program's pictures are.
            const qreal ratio = inside->devicePixelRatio();
            const auto face = [ratio](const QColor &ink) {
                // As many pixels as the screen needs: 24 logical px at a ratio of 1.25 are 30.
                // With the ratio set on the pixmap the painting below goes on in logical units.
                QPixmap picture((QSizeF(24, 24) * ratio).toSize());
                picture.setDevicePixelRatio(ratio);
                picture.fill(Qt::transparent);
                QPainter painter(&picture);
                painter.setPen(QPen(ink, 3));
                painter.drawRect(4, 4, 16, 16);
                return picture;
            };
            QIcon icon(face(Qt::black));
            // Gives the icon a picture of its own for the disabled state, in the grey the disabled
            // captions have. Without one the style makes it from the black picture, and that comes
            // out in another shade.
            if (fault.endsWith(QLatin1String(" ok")))
                icon.addPixmap(face(palette.color(QPalette::Disabled, QPalette::ButtonText)),
                               QIcon::Disabled);
            auto *picture = new QToolButton(inside);
            picture->setObjectName(QStringLiteral("Picture1"));
            picture->setIcon(icon);
            picture->setIconSize(QSize(24, 24));
            picture->setEnabled(false);
            layout->addWidget(picture);
        } else if (fault.startsWith(QLatin1String("unscaled picture"))) {
            // At a ratio of 1 a picture of the logical size is the right one, so there is no fault
            // to find. Skipping is done before something is built that would have to be judged.
            if (inside->devicePixelRatio() <= 1.0)
                QSKIP("judged on a scaled screen");
            // A picture drawn into a pixmap of its logical size, as one made without the screen's
            // pixel ratio is.
            const qreal ratio
                = fault.endsWith(QLatin1String(" ok")) ? inside->devicePixelRatio() : 1.0;
            // With a ratio of 1 the picture has 24x24 pixels whatever the screen has, and Qt
            // stretches it when it is drawn; with the screen's ratio it has one pixel for each of
            // the screen's.
            QPixmap face((QSizeF(24, 24) * ratio).toSize());
            face.setDevicePixelRatio(ratio);
            face.fill(Qt::transparent);
            {
                // In a block of its own so that the painter is gone before the pixmap is used
                // below; a pixmap should not be copied while it is being painted on.
                QPainter painter(&face);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setPen(QPen(Qt::darkBlue, 2));
                painter.drawEllipse(QRectF(3, 3, 18, 18));
            }
            // The label is left out for the row on the icon, and the button below for the row on
            // the label, so that each fault has one place. The sound row gets both.
            if (!fault.endsWith(QLatin1String(" icon"))) {
                auto *picture = new QLabel(inside);
                picture->setObjectName(QStringLiteral("Picture1"));
                picture->setPixmap(face);
                layout->addWidget(picture);
            }
            if (fault != QLatin1String("unscaled picture")) {
                auto *button = new QToolButton(inside);
                button->setObjectName(QStringLiteral("Picture2"));
                button->setIcon(QIcon(face));
                button->setIconSize(QSize(24, 24));
                button->setToolTip(QStringLiteral("A picture"));
                layout->addWidget(button);
            }
        } else if (fault.startsWith(QLatin1String("slider value"))) {
            auto *grid = new QGridLayout;
            auto *slider = new QSlider(Qt::Horizontal, inside);
            slider->setObjectName(QStringLiteral("Slider1"));
            slider->setMinimumWidth(240);
            auto *value = new QLabel(QStringLiteral("12"), inside);
            value->setObjectName(QStringLiteral("Value1"));
            // The slider takes two columns, so that the labels of its ends can stand under it, one
            // in each, while the third column is for the value.
            grid->addWidget(slider, 0, 0, 1, 2);
            if (fault.endsWith(QLatin1String(" ok"))) {
                // The text "100" is the widest value the label has to hold, so its width need not
                // change while the slider moves.
                ui::showAsSliderValue(value, QStringLiteral("100"));
                grid->addWidget(value, 0, 2);
                auto *low = new QLabel(QStringLiteral("0"), inside);
                low->setObjectName(QStringLiteral("Low1"));
                auto *high = new QLabel(QStringLiteral("100"), inside);
                high->setObjectName(QStringLiteral("High1"));
                high->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                grid->addWidget(low, 1, 0);
                grid->addWidget(high, 1, 1);
            } else if (fault.endsWith(QLatin1String(" none"))) {
                // What the value allows, as a sentence under the slider, and no value.
                value->setText(QStringLiteral("What the amount allows."));
                grid->addWidget(value, 1, 0, 1, 2);
            } else {
                // The value is there but under the middle of the slider and not at its end.
                value->setAlignment(Qt::AlignCenter);
                grid->addWidget(value, 1, 0, 1, 2);
            }
            layout->addLayout(grid);
        } else if (fault.startsWith(QLatin1String("bare choice"))) {
            auto *row = new QHBoxLayout;
            auto *choice = new QRadioButton(
                fault.endsWith(QLatin1String(" ok")) ? QStringLiteral("Custom folder:") : QString(),
                inside);
            choice->setObjectName(QStringLiteral("Choice1"));
            choice->setChecked(true);
            auto *field = new QLineEdit(QStringLiteral("~/DOS/Captures"), inside);
            field->setObjectName(QStringLiteral("Field1"));
            row->addWidget(choice);
            row->addWidget(field);
            layout->addLayout(row);
        } else if (fault.startsWith(QLatin1String("text size"))) {
            auto *slider = new QSlider(Qt::Horizontal, inside);
            slider->setObjectName(QStringLiteral("Slider1"));
            // One step for each entry of kTextSizes, so the slider's value is a place in that list
            // and not a size in points.
            slider->setRange(0, int(core::kTextSizes.size()) - 1);
            slider->setTracking(false);
            slider->setAccessibleName(QStringLiteral("Text size"));
            layout->addWidget(slider);
            if (fault.endsWith(QLatin1String(" ok"))) {
                // The accessible name above is for a screen reader; the caption is what can be
                // seen, and it is tied to the slider as its buddy.
                auto *caption = new QLabel(QStringLiteral("Text size"), inside);
                caption->setObjectName(QStringLiteral("SizeLabel"));
                caption->setBuddy(slider);
                layout->addWidget(caption);
            }
        } else if (fault.startsWith(QLatin1String("close buttons"))) {
            auto *row = new QHBoxLayout;
            // Two px in place of the style's own spacing, which the sound row keeps by not setting
            // one.
            if (!fault.endsWith(QLatin1String(" ok")))
                row->setSpacing(2);
            for (const QString &caption : {QStringLiteral("Apply"), QStringLiteral("Clear")}) {
                auto *button = new QPushButton(caption, inside);
                // Numbered by how many items the row already has, so the first button is Button1
                // and the second Button2. The stretch is added after the loop and does not count.
                button->setObjectName(QStringLiteral("Button%1").arg(row->count() + 1));
                row->addWidget(button);
            }
            row->addStretch();
            layout->addLayout(row);
        } else if (fault.startsWith(QLatin1String("centred note"))) {
            auto *first = new QLabel(QStringLiteral("The screen shows the game in a window of its "
                                                    "own."),
                                     inside);
            first->setObjectName(QStringLiteral("Note1"));
            layout->addWidget(first);
            if (fault == QLatin1String("centred note row")
                || fault == QLatin1String("centred note under ok")) {
                auto *row = new QHBoxLayout;
                // Three buttons with the note under the middle of the row, or one button with the
                // note under it. Under a single control a centred note belongs to that control;
                // under several it is merely out of line with the note above.
                const int count = fault == QLatin1String("centred note row") ? 3 : 1;
                row->addStretch();
                for (int i = 1; i <= count; ++i) {
                    auto *button = new QPushButton(QStringLiteral("Mode %1").arg(i), inside);
                    button->setObjectName(QStringLiteral("Mode%1").arg(i));
                    button->setCheckable(true);
                    row->addWidget(button);
                }
                row->addStretch();
                layout->addLayout(row);
            }
            auto *second
                = new QLabel(QStringLiteral("Press Alt-F11 to cycle through the colours."), inside);
            second->setObjectName(QStringLiteral("Note2"));
            // The label fills the width and centres its text inside itself. The other centred rows
            // keep the label as narrow as its text and let the layout centre it. Both look the
            // same and have to be found.
            if (fault == QLatin1String("centred note aligned"))
                second->setAlignment(Qt::AlignCenter);
            // An empty alignment lets the label fill the whole width, which puts the text at the
            // left, or in its middle where the label itself says so.
            layout->addWidget(second, 0,
                              fault == QLatin1String("centred note ok")
                                      || fault == QLatin1String("centred note aligned")
                                  ? Qt::Alignment()
                                  : Qt::AlignHCenter);
            // Wide enough that a centred note stands clearly away from the left edge; in a window
            // as narrow as the note nothing would show.
            window->setMinimumWidth(600);
        } else if (fault.startsWith(QLatin1String("stack column"))) {
            // Two columns of a caption over a list, the second one a stack's page.
            auto *columns = new QHBoxLayout;
            auto *left = new QVBoxLayout;
            auto *caption = new QLabel(QStringLiteral("Output:"), inside);
            caption->setObjectName(QStringLiteral("Caption1"));
            auto *list = new QListWidget(inside);
            list->setObjectName(QStringLiteral("List1"));
            left->addWidget(caption);
            left->addWidget(list);
            columns->addLayout(left);
            auto *stack = new QStackedWidget(inside);
            stack->setObjectName(QStringLiteral("Stack1"));
            auto *page = new QWidget(stack);
            page->setObjectName(QStringLiteral("Page1"));
            auto *pageLayout = new QVBoxLayout(page);
            // The margins push the caption on the page 9 px down, while the one in the left column
            // starts at the top. The two lists then start at different heights as well. The sound
            // row takes the margins away.
            pageLayout->setContentsMargins(QMargins(9, 9, 9, 9));
            if (fault == QLatin1String("stack column ok"))
                pageLayout->setContentsMargins(0, 0, 0, 0);
            auto *pageCaption = new QLabel(QStringLiteral("Renderer:"), page);
            pageCaption->setObjectName(QStringLiteral("Caption2"));
            auto *pageList = new QListWidget(page);
            pageList->setObjectName(QStringLiteral("List2"));
            pageLayout->addWidget(pageCaption);
            pageLayout->addWidget(pageList);
            stack->addWidget(page);
            columns->addWidget(stack);
            layout->addLayout(columns);
        } else if (fault.startsWith(QLatin1String("question "))
                   || fault == QLatin1String("question")) {
            // The fault called "question" is the one without a sign. The faults about the answer
            // have theirs, so that the sign is not reported in their place.
            if (fault != QLatin1String("question"))
                layout->addWidget(ui::createSheetIcon(inside, core::MessageSign::Question));
            label->setText(fault == QLatin1String("question to show")
                               ? QStringLiteral("Show the line numbers too?")
                               : QStringLiteral("Remove the language file?"));
            auto *buttons = new QDialogButtonBox(inside);
            buttons->setObjectName(QStringLiteral("Buttons1"));
            // True for the rows whose button says "OK" instead of what it does. The text and the
            // sign are right in them.
            const bool byOk
                = fault != QLatin1String("question") && fault != QLatin1String("question ok");
            buttons
                ->addButton(byOk ? QStringLiteral("OK") : QStringLiteral("Remove"),
                            QDialogButtonBox::AcceptRole)
                ->setObjectName(QStringLiteral("RemoveButton"));
            // For a question that removes nothing OK may do, but with no second button there is no
            // way to say no.
            if (fault != QLatin1String("question to show"))
                buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole)
                    ->setObjectName(QStringLiteral("CancelButton"));
            layout->addWidget(buttons);
        } else if (fault.startsWith(QLatin1String("editor"))) {
            // A description's rows, the first one long enough to wrap onto several lines.
            auto *list = new QListWidget(inside);
            list->setObjectName(QStringLiteral("List1"));
            list->setFixedSize(220, 200);
            list->setWordWrap(true);
            list->addItem(QStringLiteral("A long line of the description that the list wraps "
                                         "onto several lines and that ends in an ellipsis."));
            list->addItems({QStringLiteral("Two"), QStringLiteral("Three")});
            // Just the first row can be edited, the one long enough to wrap.
            list->item(0)->setFlags(list->item(0)->flags() | Qt::ItemIsEditable);
            // Gives the list the program's own editor, which wraps like the row it covers. The
            // list's own editor is a single line, in which the text has to be scrolled.
            if (fault == QLatin1String("editor ok"))
                ui::keepCutRowToolTips(list, ui::RowWrap::AsText);
            list->setCurrentRow(0);
            layout->addWidget(list);
            // Run from the event loop once the window is up: an editor is laid over its row, and
            // the row has no place before the list has been laid out.
            QTimer::singleShot(0, list, [list] { list->editItem(list->item(0)); });
        } else if (fault.startsWith(QLatin1String("opens")) || fault == QLatin1String("runs")
                   || fault == QLatin1String("asks") || fault == QLatin1String("acts")) {
            // "asks" and "acts" have captions of their own. The rows that are in order with regard
            // to dots, and the one whose fault is the title of the window it opens, get
            // "Settings…", the rest "Settings".
            const QString caption = fault == QLatin1String("asks")
                ? QStringLiteral("Set values to default")
                : fault == QLatin1String("acts") ? QStringLiteral("Apply")
                : fault.endsWith(QLatin1String(" ok")) || fault == QLatin1String("opens titled")
                ? QStringLiteral("Settings\u2026")
                : QStringLiteral("Settings");
            auto *button = new QPushButton(caption, inside);
            button->setObjectName(QStringLiteral("Button1"));
            layout->addWidget(button);
            QWidget *parent = window.get();
            // What a press does depends on the fault: ask, change the label at once, or open a
            // window. The check has to press the button to learn which, as the caption does not
            // tell.
            connect(button, &QPushButton::clicked, button, [fault, parent, label] {
                if (fault == QLatin1String("asks")) {
                    core::askUser(QStringLiteral("Set every value to its default?"), {},
                                  {QStringLiteral("Set"), QStringLiteral("Cancel")}, 0, 1);
                } else if (fault == QLatin1String("acts")) {
                    // Something happens, but no window opens, so the caption is right without an
                    // ellipsis.
                    label->setText(QStringLiteral("Applied"));
                } else {
                    // Made on the heap because open() returns at once and the lambda ends while
                    // the window is still there; it deletes itself when it is closed.
                    auto *dialog = new QDialog(parent);
                    dialog->setObjectName(QStringLiteral("Opened"));
                    dialog->setAttribute(Qt::WA_DeleteOnClose);
                    if (fault == QLatin1String("opens titled"))
                        dialog->setWindowTitle(QStringLiteral("Select a CPU type to be emulated:"));
                    // exec() holds the press up until the window is closed, while open() does not.
                    // The check has to notice the window in both cases and close it.
                    if (fault == QLatin1String("runs"))
                        dialog->exec();
                    else
                        dialog->open();
                }
            });
        }
        if (fault.startsWith(QLatin1String("tiles"))) {
            // A tile drawn as the picture tiles were: its chosen caption black on the highlight.
            class DarkCaptionTile : public ui::MachineTile
            {
            public:
                using ui::MachineTile::MachineTile;

            protected:
                void paintEvent(QPaintEvent *event) override
                {
                    // Draws the tile as it is, then covers its caption with the highlight and
                    // writes it again in black, so that picture and frame stay those of a real
                    // tile.
                    ui::MachineTile::paintEvent(event);
                    QPainter p(this);
                    p.fillRect(captionRect(),
                               palette().color(QPalette::Active, QPalette::Highlight));
                    p.setPen(Qt::black);
                    p.drawText(captionRect(), Qt::AlignCenter, toolTip());
                }
            };
            auto *row = new QHBoxLayout;
            const QStringList captions = {QStringLiteral("Keine"), QStringLiteral("2-fach"),
                                          QStringLiteral("2-fach skalieren")};
            for (int i = 0; i < int(captions.size()); ++i) {
                const QString name = QStringLiteral("Tile%1").arg(i);
                // Just the tile in the middle, and just in the one row; the others are the
                // program's own tiles.
                auto *tile = fault == QLatin1String("tiles chosen dark") && i == 1
                    ? new DarkCaptionTile(name, inside)
                    : new ui::MachineTile(name, inside);
                tile->setKey(captions.at(i), {});
                // Every tile is told the captions of the whole row and can settle on the size that
                // suits the longest. Without this each goes by its own caption alone.
                if (fault.endsWith(QLatin1String(" ok")) || fault.contains(QLatin1String("chosen")))
                    tile->fitCaptions(captions);
                tile->setMarked(fault.contains(QLatin1String("chosen")) && i == 1);
                row->addWidget(tile);
            }
            layout->addLayout(row);
        }
        if (fault.startsWith(QLatin1String("asks by"))
            || fault.startsWith(QLatin1String("opens by"))) {
            auto *button = new QPushButton(QStringLiteral("Remove Language File\u2026"), inside);
            button->setObjectName(QStringLiteral("Button1"));
            layout->addWidget(button);
            // The button that answers says either what it does or "OK". The question is the same
            // in each row.
            const QString answer = fault.endsWith(QLatin1String("verb")) ? QStringLiteral("Remove")
                                                                         : QStringLiteral("OK");
            // The question comes in two forms: through core::askUser, or in a dialog built here.
            // The check has to judge what a press opens in both.
            const bool sheet = fault.startsWith(QLatin1String("opens by"));
            QWidget *over = window.get();
            connect(button, &QPushButton::clicked, over, [answer, sheet, over] {
                if (!sheet) {
                    core::askUser(QStringLiteral("Remove the language file?"), {},
                                  {answer, QStringLiteral("Cancel")}, 0, 1);
                    return;
                }
                // On the stack, since exec() returns after the dialog is closed; its parent is the
                // planted window, over which it opens.
                QDialog asked(over);
                asked.setObjectName(QStringLiteral("Asked"));
                asked.setWindowTitle(QStringLiteral("Remove language file"));
                auto *rows = new QVBoxLayout(&asked);
                auto *question = new QLabel(QStringLiteral("Remove the language file?"), &asked);
                question->setObjectName(QStringLiteral("Question1"));
                rows->addWidget(question);
                auto *buttons = new QDialogButtonBox(&asked);
                buttons->setObjectName(QStringLiteral("Buttons1"));
                buttons->addButton(answer, QDialogButtonBox::AcceptRole)
                    ->setObjectName(QStringLiteral("OkButton"));
                buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole)
                    ->setObjectName(QStringLiteral("CancelButton"));
                rows->addWidget(buttons);
                asked.exec();
            });
        }
        if (fault.startsWith(QLatin1String("title:"))) {
            // mid(6) leaves what follows "title:". It replaces the title the window had before it
            // is shown.
            window->setWindowTitle(fault.mid(6));
            // A game of the list, whose title a window may name unquoted.
            resetAppForTesting();
            // The list has to have a place 1 before a title is written there; a longer list is
            // left as long as it is.
            App.Games.resize(std::max<std::size_t>(App.Games.size(), 2));
            App.Games[1].GameTitle = QStringLiteral("Starlight Courier 4: The Hidden Oracle");
        }
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCoreApplication::processEvents();
        // Includes the check that presses buttons, so windows may open and close before this
        // returns.
        const QStringList problems = gallery::windowProblems(window.get());
        const QString all = problems.join(QLatin1Char('\n'));
        if (found.isEmpty())
            QVERIFY2(problems.isEmpty(), qPrintable(all));
        else
            QVERIFY2(all.contains(found), qPrintable(all));
    }
};

// The screen has to be set up before the application object exists, because the platform reads it
// as it starts; hence it comes before runTest.
int main(int argc, char **argv)
{
    // The screen a user has, not the offscreen platform's own square.
    QTemporaryDir screen;
    // Not a reason to stop: the tests still run, and galleryScreenIsTheOneAsked tells whether the
    // screen is the one they expect.
    if (!screen.isValid() || !gallery::useGalleryScreen(screen.path()))
        qWarning("the gallery is drawn on the platform's own screen");
    TestGallery test;
    // The result becomes the program's exit code, which is how a test runner sees a failure.
    return mvtest::runTest(&test, argc, argv);
}
#include "tst_gallery.moc"
