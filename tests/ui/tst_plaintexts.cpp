// Names the program did not write (a game's title, a folder's, a batch file's) read in its
// windows' labels and tool tips as they were written: a title that looks like markup
// ("<b>Games</b>", "A<br>B", "&lt;tag&gt;") shows neither bold, nor broken in two, nor changed,
// to the eye or to a reader.

#include <functional>
#include <memory>

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <QWindow>

#include <fcntl.h>
#include <unistd.h>

#include "common/FactsFixtures.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "documents/BatchFileDialog.h"
#include "documents/MountChoices.h"
#include "documents/MountDocumentDialog.h"
#include "entries/RemoveRequestSheet.h"
#include "gamefiles/CapturesFolderDialog.h"
#include "gamefiles/GameIconDialog.h"
#include "gamefiles/GameInfoDialog.h"
#include "gamefiles/ToolboxEntrySheet.h"
#include "images/DriveSizeDialog.h"
#include "images/FreeSizeDialog.h"
#include "mainwindow/AppSupportPage.h"
#include "mainwindow/drives/FloppyCdDrivePage.h"
#include "mainwindow/drives/HardDiskDrivePage.h"
#include "mounting/LinkWalk.h"
#include "preferences/PreferencesWindow.h"
#include "settings/autoexec/AutoexecEditorDialog.h"
#include "settings/cpu/AdvancedCyclesDialog.h"
#include "settings/cpu/CpuPage.h"
#include "settings/display/GlideDialog.h"
#include "settings/display/ResolutionDialog.h"
#include "settings/keyboard/KeyboardPage.h"
#include "settings/network/CountSerialPortsWindow.h"
#include "settings/network/SerialPortDialog.h"
#include "ui/AccessibleNames.h"
#include "ui/CaptionMarks.h"
#include "ui/CutOffToolTipDelegate.h"
#include "ui/FolderWalkWindow.h"
#include "ui/ListToolTips.h"
#include "ui/RunOutputsWindow.h"
#include "ui/VersionQueryWindow.h"
#include "windows/ContentViewerDialog.h"
#include "windows/MountCommandsWindow.h"
#include "windows/RamDiskDialog.h"
#include "windows/TextFileWindow.h"

using Build = std::function<std::unique_ptr<QWidget>(const QString &name)>;
// QTest::addColumn and QFETCH carry a column's values by metatype, so the alias must be declared
// one before a data function uses it. The macro specialises a template of Qt's own and so has to
// stand outside the anonymous namespace below.
Q_DECLARE_METATYPE(Build)
// The tool tip a list shows over its first row, cut by the list's width.
using CutRowTip = std::function<QString(QListWidget *list)>;
Q_DECLARE_METATYPE(CutRowTip)

namespace {

// Serves both as the index into App.Games and as the value of App.NumberOfGames, so a window told
// of the game by either way comes to the same slot.
constexpr qint64 kGame = 14;

// Looks the slot up anew on each call and makes room for it first, so it can be called straight
// after resetAppForTesting(). The reference may dangle once App.Games is resized or reset, which
// is why the builders call game() again instead of keeping it.
GameSlot &game()
{
    // An array of 14 slots ends at index 13, so a size equal to kGame is too small as well: it
    // grows to 15. A larger one, such as the 20 slots some builders make, is left as it is.
    if (App.Games.size() <= std::size_t(kGame))
        App.Games.resize(std::size_t(kGame) + 1);
    return App.Games[std::size_t(kGame)];
}

// What a label reads as, to the eye and to a screen reader alike: Qt reads a text that looks like
// markup as markup, and tells a reader what that markup shows.
QString labelReads(QLabel *label)
{
    // Qt answers null for an object it has no interface for. The text returned then holds none of
    // the tested names, so the label fails the check with a message that tells why.
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(label);
    return reader ? reader->text(QAccessible::Name) : QStringLiteral("(no reader)");
}

// Every label of `window` that shows `name` reads it as written; at least one shows it.
void checkLabelsShow(const QWidget &window, const QString &name)
{
    // QVERIFY2 returns from this helper alone, not from the test that called it. A caller that
    // goes on to another name must ask QTest::currentTestFailed() first.
    int showing = 0;
    // The search goes through children at any depth and takes in hidden labels, so a window need
    // not be shown before it is checked.
    for (QLabel *label : window.findChildren<QLabel *>()) {
        // text() gives the label's source, not what it shows. A label that escapes the name,
        // holding "&lt;b&gt;Games&lt;/b&gt;" for "<b>Games</b>", is passed over here and does not
        // count as showing it.
        if (!label->text().contains(name))
            continue;
        ++showing;
        // A label that takes "<b>Games</b>" for markup has the name in its source but reads as
        // "Games", which fails here. "contains" lets a label hold more than the name, such as the
        // folder before it.
        QVERIFY2(labelReads(label).contains(name),
                 qPrintable(label->objectName() + QStringLiteral(" reads \"") + labelReads(label)
                            + QStringLiteral("\" for ") + name));
    }
    // Without the count a window that stopped showing the name would pass, as the loop would have
    // found nothing to check.
    QVERIFY2(showing > 0, qPrintable(QStringLiteral("no label shows ") + name));
}

// The hard disk page of a user's game whose drive C is `folder`.
std::unique_ptr<QWidget> hardDiskPage(const QString &folder, const QString &program = {})
{
    // The reset comes first, or it could undo the values set below; the page comes last, so that
    // it is shown a slot already filled. Index 1 is drive C in both arrays and in showDrive(). An
    // empty `program` stands for a game with no stored program.
    resetAppForTesting();
    App.NumberOfGames = kGame;
    game().GameTitle = QStringLiteral("Keen");
    game().DrivesMntType[1] = 1;
    game().Drivepathes[1] = folder;
    game().GameExefile = program;
    auto page = std::make_unique<mainwindow::HardDiskDrivePage>();
    page->showSlot(kGame, mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74));
    page->showDrive(1);
    return page;
}

// What a tool tip shows: Qt shows one that looks like markup as markup.
QString toolTipShows(const QString &tip)
{
    // The same test by which Qt chooses how to show a tool tip. Given raw, "<b>Zork</b>" counts as
    // markup and comes back as "Zork"; escaped to "&lt;b&gt;Zork&lt;/b&gt;" it counts as markup
    // too and comes back as "<b>Zork</b>", the name as written. A tip that Qt takes for plain text
    // is returned untouched.
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument shown;
    shown.setHtml(tip);
    return shown.toPlainText();
}

// Every tool tip of `window` that shows a part of `name`, a widget's or a row's, shows it whole
// as written; at least one shows it. `part` is a word of the name.
void checkToolTipsShow(const QWidget &window, const QString &name, const QString &part)
{
    // Gathers the sources of the tips first, from widgets and from the rows of their models, and
    // judges them together below. The window's own tool tip is not among them, since
    // findChildren() leaves out the object it is called on.
    QStringList tips;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        tips << widget->toolTip();
        // A screen reader reads a widget's tool tip as its description: the name as written.
        if (toolTipShows(widget->toolTip()).contains(part)) {
            // With no interface the description stays empty, and an empty text holds no name, so
            // the check below fails and does not pass the widget over.
            QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(widget);
            const QString read = reader ? reader->text(QAccessible::Description) : QString();
            // The tip may be escaped for the eye, but the description has to be the bare name:
            // "&lt;b&gt;Zork&lt;/b&gt;" read out as it stands fails here, though it shows rightly
            // as a tool tip.
            QVERIFY2(
                read.contains(name),
                qPrintable(widget->objectName() + QStringLiteral(" is read as \"") + read + u'"'));
        }
        // A drop-down's rows are in no view until it first opens.
        auto *view = qobject_cast<QAbstractItemView *>(widget);
        auto *dropDown = qobject_cast<QComboBox *>(widget);
        // A widget that is neither a view nor a drop-down has no model here, and a view may have
        // none set; the loop's condition passes over both. Once a drop-down has opened, its rows
        // may be gathered twice, which does no harm, as the count below need only be above zero.
        const QAbstractItemModel *model
            = view ? view->model() : (dropDown ? dropDown->model() : nullptr);
        // Goes through the top rows of the model in all their columns; rows nested under another
        // are not visited.
        for (int row = 0; model && row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column)
                tips << model->index(row, column).data(Qt::ToolTipRole).toString();
        }
    }
    // Counts the tips that have to do with the name, so that a window without one fails and does
    // not pass unchecked.
    int showing = 0;
    for (const QString &tip : std::as_const(tips)) {
        const QString shown = toolTipShows(tip);
        // The word is looked for in the source and in what is shown. A tip whose markup swallows
        // the word still counts by its source, and then fails below; looking at the shown text
        // alone would let it go by.
        if (!tip.contains(part) && !shown.contains(part))
            continue;
        ++showing;
        // Compared in its shown form, so a tip may hold the name plain or escaped, as long as the
        // reader of the tip sees it as written. "A<br>Zork" left raw shows as two lines and fails.
        QVERIFY2(shown.contains(name),
                 qPrintable(QStringLiteral("a tool tip shows \"") + shown
                            + QStringLiteral("\" for ") + name));
    }
    QVERIFY2(showing > 0, qPrintable(QStringLiteral("no tool tip shows ") + name));
}

// Makes a file in `folder` whose name is `name` followed by a byte that is no UTF-8, so that the
// lists leave it out and tell it in their line of names not listed.
bool makeNotUtf8File(const QString &folder, const QByteArray &name)
{
    // The path is joined as bytes and opened by the system call, because a QString cannot carry a
    // byte that is no UTF-8 unchanged to the file system.
    const QByteArray path = QFile::encodeName(folder) + '/' + name;
    // An existing file of that name is emptied and used. A file system that refuses such names
    // makes the open fail; the function then answers false, and the caller's QVERIFY stops the
    // test there.
    const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    return fd >= 0 && ::close(fd) == 0;
}

} // namespace

// The tests come in pairs: a function ending in _data fills the table, and the test of the same
// name runs once for each row. Most rows hold a function that builds a window, not a window, since
// one row is tried with several names and the state in App has to be set afresh before each window
// is made.
class TestPlainTexts : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this once before the first test, so the naming of controls by their captions is
    // in force for the windows built later. readerNamesHoldNamesWhole() checks the names that come
    // of it.
    void initTestCase() { ui::nameControlsByTheirCaptions(); }

    // readerNamesHoldNamesWhole_data() takes these rows over, so a row added here is also shown on
    // screen there and tried with that test's names. Its builder must therefore give a window that
    // can be shown.
    void labelsShowNamesAsWritten_data()
    {
        QTest::addColumn<Build>("build");
        QTest::newRow("game information")
            << Build([](const QString &name) -> std::unique_ptr<QWidget> {
                   return std::make_unique<gamefiles::GameInfoDialog>(0, name, true, QString());
               });
        QTest::newRow("mount commands")
            << Build([](const QString &name) -> std::unique_ptr<QWidget> {
                   // Where a constructor is given the slot's number and not the title, the title
                   // has to be stored in the slot before the window is made.
                   game().GameTitle = name;
                   return std::make_unique<windows::MountCommandsWindow>(kGame);
               });
        QTest::newRow("RAM disk") << Build([](const QString &name) -> std::unique_ptr<QWidget> {
            game().GameTitle = name;
            return std::make_unique<windows::RamDiskDialog>(kGame, game(), true);
        });
        QTest::newRow("batch file") << Build([](const QString &name) -> std::unique_ptr<QWidget> {
            return std::make_unique<documents::BatchFileDialog>(name + QStringLiteral(".BAT"),
                                                                true);
        });
        QTest::newRow("folder walk") << Build([](const QString &name) -> std::unique_ptr<QWidget> {
            // The name is made the tail of a path; checkLabelsShow() looks for it within the
            // label's text, so the folder before it does not matter.
            return std::make_unique<ui::FolderWalkWindow>(
                QStringLiteral("/home/ann/") + name, std::make_shared<mounting::WalkProgress>());
        });
        // A default layout and code page the user wrote into the preferences file.
        QTest::newRow("keyboard defaults")
            << Build([](const QString &name) -> std::unique_ptr<QWidget> {
                   resetAppForTesting();
                   // Games[0] is written directly below, not through game(), so the array must be
                   // given its slots after the reset and before those lines.
                   App.Games.resize(20);
                   App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
                   App.PathToDosbox = QStringLiteral("/usr/bin/dosbox");
                   App.vv = 74;
                   App.dosboxversion[1] = QStringLiteral("74");
                   App.kbdStandard = name;
                   App.Games[0].kbdlayout = name;
                   App.Games[0].KbdUseCodepage = true;
                   App.Games[0].KbdCodpageString = name;
                   // The constructor is given no page, so the Keyboard page is asked for through
                   // App, and that has to be set before the window is made.
                   App.LastPrefsTbVar[0] = static_cast<qint64>(preferences::Page::Keyboard);
                   return std::make_unique<preferences::PreferencesWindow>();
               });
        QTest::newRow("game's keyboard layout")
            << Build([](const QString &name) -> std::unique_ptr<QWidget> {
                   resetAppForTesting();
                   App.Games.resize(20);
                   game().GameTitle = QStringLiteral("Keen");
                   game().kbdlayout = name;
                   auto page = std::make_unique<settings::KeyboardPage>();
                   page->showSlot(kGame, mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74));
                   return page;
               });
        QTest::newRow("CPU page") << Build([](const QString &name) -> std::unique_ptr<QWidget> {
            resetAppForTesting();
            game().GameTitle = name;
            auto page = std::make_unique<settings::CpuPage>();
            // The page reads its heading's title from the slot it is shown, so the title is stored
            // first and showSlot() called after it.
            page->showSlot(kGame, mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74));
            return page;
        });
        QTest::newRow("run outputs") << Build([](const QString &name) -> std::unique_ptr<QWidget> {
            return std::make_unique<ui::RunOutputsWindow>(
                QStringList {QStringLiteral("/home/ann/") + name});
        });
        QTest::newRow("version query")
            << Build([](const QString &name) -> std::unique_ptr<QWidget> {
                   return std::make_unique<ui::VersionQueryWindow>(
                       QStringLiteral("/home/ann/") + name,
                       std::make_shared<std::atomic<bool>>(false));
               });
    }

    void labelsShowNamesAsWritten()
    {
        QFETCH(Build, build);
        // Three ways a text is taken for markup: a pair of tags that would vanish, a break that
        // would split the name in two lines, and entities with no tag at all, which would turn
        // into "<tag>".
        for (const QString &name : {QStringLiteral("<b>Games</b>"), QStringLiteral("A<br>B"),
                                    QStringLiteral("&lt;tag&gt;")}) {
            // The window lives for one turn of the loop, so it is gone before the next build
            // resets or changes the state in App.
            const std::unique_ptr<QWidget> window = build(name);
            checkLabelsShow(*window, name);
            // A failed check inside the helper has only left the helper. Without this the loop
            // would go on to the next name in a test that has already failed.
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Shown, the window's controls take their names from its captions: whatever a screen reader
    // reads of the name, it reads whole, without markup read as such or an "&" taken as a key.
    void readerNamesHoldNamesWhole_data()
    {
        // Takes the rows of the label test, with their "build" column, before adding more. The
        // column must not be added a second time here.
        labelsShowNamesAsWritten_data();
        QTest::newRow("AUTOEXEC editor")
            << Build([](const QString &name) -> std::unique_ptr<QWidget> {
                   resetAppForTesting();
                   game().GameTitle = name;
                   App.NumberOfGames = kGame;
                   auto editor = std::make_unique<settings::AutoexecEditorDialog>();
                   editor->showFor(kGame, mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74));
                   return editor;
               });
        QTest::newRow("hard disk page")
            << Build([](const QString &name) -> std::unique_ptr<QWidget> {
                   // hardDiskPage() resets App and titles the game "Keen", so the tested name can
                   // be stored only after it, and the page is then shown the slot a second time to
                   // take it up.
                   std::unique_ptr<QWidget> page = hardDiskPage(QStringLiteral("/home/ann/Keen"));
                   game().GameTitle = name;
                   // The cast holds because hardDiskPage() makes a HardDiskDrivePage and returns
                   // it by its base class. It has to be kept in step with that function.
                   static_cast<mainwindow::HardDiskDrivePage *>(page.get())
                       ->showSlot(kGame, mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74));
                   return page;
               });
        QTest::newRow("floppy page") << Build([](const QString &name) -> std::unique_ptr<QWidget> {
            resetAppForTesting();
            game().GameTitle = name;
            game().ImgBoot = QStringLiteral("n");
            game().DrivesMntType[0] = 1;
            game().Drivepathes[0] = QStringLiteral("/home/ann/Floppy");
            auto page = std::make_unique<mainwindow::FloppyCdDrivePage>(
                mainwindow::FloppyCdDrivePage::Kind::Floppy);
            // The page is handed three functions to call for its sheets. These do nothing, as the
            // test opens no sheet and looks only at what the page's controls read.
            const auto sheet = [](qint64, int) {};
            page->setSheets(sheet, sheet, sheet);
            page->showSlot(kGame, mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74));
            return page;
        });
        QTest::newRow("resolution") << Build([](const QString &name) -> std::unique_ptr<QWidget> {
            // The screen's size is given as a fixed one, so that the dialog does not depend on the
            // screen the tests run on.
            return std::make_unique<settings::ResolutionDialog>(
                name, true, settings::ResolutionValues {}, [] { return QSize(1920, 1080); });
        });
        QTest::newRow("captures folder")
            << Build([](const QString &name) -> std::unique_ptr<QWidget> {
                   resetAppForTesting();
                   game().GameTitle = name;
                   App.NumberOfGames = kGame;
                   return std::make_unique<gamefiles::CapturesFolderDialog>(kGame);
               });
    }

    void readerNamesHoldNamesWhole()
    {
        QFETCH(Build, build);
        // An "&" in a caption marks the next character as the access key unless it is doubled, so
        // "Tom & Jerry" put raw into a button loses it. The words looked for below come out as
        // "Jerry", "Zork" and "Rhyme": the piece after the last space, with the bold tags taken
        // off.
        for (const QString &name : {QStringLiteral("Tom & Jerry"), QStringLiteral("<b>Zork</b>"),
                                    QStringLiteral("Lure & Rhyme")}) {
            const std::unique_ptr<QWidget> window = build(name);
            // The names are read only after the window is exposed and the events still waiting
            // have been handled, since the controls take them from the captions when the window is
            // shown.
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            QCoreApplication::processEvents();
            // A word of the name that the program's own texts do not hold.
            const QString part = name.section(u' ', -1)
                                     .remove(QStringLiteral("</b>"))
                                     .remove(QStringLiteral("<b>"));
            // Goes through the children of any kind, not labels alone, because a button, a field
            // or a list may have taken its name from a caption that holds the game's title.
            for (QWidget *widget : window->findChildren<QWidget *>()) {
                QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(widget);
                for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description}) {
                    const QString read = reader ? reader->text(kind) : QString();
                    // A text that does not mention the name passes; one that holds the word must
                    // hold the whole name. "Tom  Jerry", with the "&" taken as a key, has "Jerry"
                    // but not "Tom & Jerry" and fails. An absent interface reads as empty and
                    // passes.
                    QVERIFY2(!read.contains(part) || read.contains(name),
                             qPrintable(widget->objectName() + QStringLiteral(" reads \"") + read
                                        + QStringLiteral("\" for ") + name));
                }
            }
        }
    }

    // Tool tips that show a name whole: a long title, a folder, a file, a line of the user's.
    void toolTipsShowNamesAsWritten_data()
    {
        QTest::addColumn<Build>("build");
        // Makes the title too long for the place it is shown in, so that the tool tip has to give
        // it whole. The name stands at the front, where its markup is the first thing Qt comes to
        // when it judges the text.
        const auto longTitle = [](const QString &name) {
            return name
                + QStringLiteral(": The Long Chase Through Every Room of the House and the Garden");
        };
        QTest::newRow("game information")
            << Build([longTitle](const QString &name) -> std::unique_ptr<QWidget> {
                   return std::make_unique<gamefiles::GameInfoDialog>(0, longTitle(name), true,
                                                                      QString());
               });
        QTest::newRow("captures folder")
            << Build([](const QString &name) -> std::unique_ptr<QWidget> {
                   resetAppForTesting();
                   App.NumberOfGames = kGame;
                   game().GameTitle = QStringLiteral("Keen");
                   auto dialog = std::make_unique<gamefiles::CapturesFolderDialog>(kGame);
                   gamefiles::CapturesValue value;
                   // The own folder counts only with the default switched off, so both are set
                   // before the value is handed to the dialog.
                   value.useDefault = false;
                   value.ownFolder = QStringLiteral("/home/ann/") + name;
                   dialog->setValue(value);
                   return dialog;
               });
        QTest::newRow("AUTOEXEC lines")
            << Build([](const QString &name) -> std::unique_ptr<QWidget> {
                   resetAppForTesting();
                   App.NumberOfGames = kGame;
                   game().GameTitle = QStringLiteral("Keen");
                   // One stored line, for instance "echo <b>Zork</b>", so that the editor has a
                   // row whose tool tip holds the name.
                   game().Autoexec = {SlotText(QStringLiteral("echo ") + name)};
                   auto editor = std::make_unique<settings::AutoexecEditorDialog>();
                   editor->showFor(kGame, mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74));
                   return editor;
               });
        QTest::newRow("game icons") << Build([](const QString &name) -> std::unique_ptr<QWidget> {
            return std::make_unique<gamefiles::GameIconDialog>(
                QStringLiteral("/home/ann"), QStringList {name + QStringLiteral(".ico")});
        });
        QTest::newRow("mount programs")
            << Build([](const QString &name) -> std::unique_ptr<QWidget> {
                   // The program's name is given in the request, so the row needs no file on the
                   // disk, and the name may hold a slash, as "<b>Zork</b>" does.
                   documents::MountRequest request;
                   request.path = QStringLiteral("/home/ann/nowhere");
                   request.programs = {name + QStringLiteral(".EXE")};
                   const documents::MountChoice initial = documents::initialMountChoice(
                       request, QStringLiteral("svga_s3"), true, true, 74);
                   return std::make_unique<documents::MountDocumentDialog>(request, initial, 74,
                                                                           QStringLiteral("C"));
               });
        QTest::newRow("missing program") << Build([](const QString &name) {
            // A folder without the stored program.
            static const QTemporaryDir empty;
            // The folder is static so that it still exists when the returned page is checked. It
            // stays empty, so one folder serves for all the names, and the program stored in the
            // slot is not found in it.
            return hardDiskPage(empty.path(), name + QStringLiteral(".EXE"));
        });
        // A folder of the program's data folder, named by the user.
        QTest::newRow("data folder") << Build([](const QString &name) -> std::unique_ptr<QWidget> {
            // No folder is named with a slash.
            if (name.contains(u'/'))
                return nullptr;
            // Removed again when this builder returns, so the page has to have read the folder in
            // enterPane(); anything it looked up later would find nothing. Of the test's four
            // names, "A<br>Zork" and "&lt;Zork&gt;" get this far, as the other two hold a slash,
            // which mkpath() would take for a folder within a folder.
            const QTemporaryDir data;
            resetAppForTesting();
            App.PathToConfigurations = data.path();
            QDir(data.path()).mkpath(name);
            auto page = std::make_unique<mainwindow::AppSupportPage>();
            page->enterPane();
            return page;
        });
        // The host's serial devices, as the system names them.
        QTest::newRow("serial devices counted")
            << Build([](const QString &name) -> std::unique_ptr<QWidget> {
                   // The list of devices is handed in as a function, so the outcome does not hang
                   // on the ports of the machine. It holds its own copy of the name and can be
                   // called at any time in the window's life.
                   auto window = std::make_unique<settings::CountSerialPortsWindow>(
                       [name] { return QStringList {QStringLiteral("/dev/") + name}; });
                   // Counted before the window is returned, since the check reads the tool tips at
                   // once and does not wait for events.
                   window->countNow();
                   return window;
               });
        QTest::newRow("serial device chosen")
            << Build([](const QString &name) -> std::unique_ptr<QWidget> {
                   // Counted afresh for each name.
                   resetAppForTesting();
                   return std::make_unique<settings::SerialPortDialog>(
                       GameSlot {}, 1, mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74),
                       [name] { return QStringList {QStringLiteral("/dev/") + name}; });
               });
        // A page too narrow for its heading, which names the game: the tool tip holds it whole.
        QTest::newRow("CPU page heading cut")
            << Build([longTitle](const QString &name) -> std::unique_ptr<QWidget> {
                   resetAppForTesting();
                   game().GameTitle = longTitle(name);
                   auto page = std::make_unique<settings::CpuPage>();
                   page->showSlot(kGame, mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74));
                   // Set before the page is shown, so that the first layout already has the narrow
                   // width. The height stays the one the page asks for, and so the width alone
                   // does the cutting.
                   page->resize(360, page->sizeHint().height());
                   page->show();
                   // A null window makes the test pass over this name and go on to the next, as
                   // for a name that cannot be a folder's.
                   if (!QTest::qWaitForWindowExposed(page.get()))
                       return nullptr;
                   // Lets the events still waiting from the showing and resizing run, so that the
                   // heading has its final width, and its tool tip, before the page is checked.
                   QCoreApplication::processEvents();
                   return page;
               });
        QTest::newRow("free size folder")
            << Build([](const QString &name) -> std::unique_ptr<QWidget> {
                   return std::make_unique<images::FreeSizeDialog>(
                       1, 74, QStringLiteral("Keen"), QStringLiteral("/home/ann/") + name,
                       images::FreeSizeValues {});
               });
    }

    void toolTipsShowNamesAsWritten()
    {
        QFETCH(Build, build);
        // All four hold the word "Zork", by which checkToolTipsShow() finds the tips that matter.
        // The last one, read as markup, would stand for a picture: its tag and the path in it
        // would be gone from the text shown.
        for (const QString &name :
             {QStringLiteral("<b>Zork</b>"), QStringLiteral("A<br>Zork"),
              QStringLiteral("&lt;Zork&gt;"), QStringLiteral("<img src=\"/tmp/x.png\">Zork")}) {
            const std::unique_ptr<QWidget> window = build(name);
            // A builder answers null where the name cannot be tried, such as one with a slash for
            // a folder. That is no failure here, unlike in windowTitlesShowNamesAsWritten(), where
            // a null window fails the test.
            if (!window)
                continue;
            checkToolTipsShow(*window, name, QStringLiteral("Zork"));
            if (QTest::currentTestFailed())
                return;
        }
    }

    // A row cut by its list's width (a game's long title, a name of a folder) shows its whole
    // text as its tool tip.
    void cutRowsShowNamesAsWritten_data()
    {
        QTest::addColumn<CutRowTip>("tipOf");
        QTest::newRow("titles of the games list") << CutRowTip([](QListWidget *list) {
            // The games list's rows are as wide as its column: far narrower than this title.
            ui::CutOffToolTipDelegate delegate;
            // The delegate is handed the row as a view would hand it, but 100 pixels wide and one
            // line of text high, so the title is cut whatever width the list's own rows have.
            QStyleOptionViewItem option;
            option.initFrom(list->viewport());
            option.widget = list;
            option.rect = QRect(0, 0, 100, list->fontMetrics().height() + 4);
            const QPoint at = option.rect.center();
            // A help event carries the same point twice, in the viewport's coordinates and in the
            // screen's. Both are made from the middle of the row, so the event falls inside the
            // row's rectangle.
            QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
            // Called directly, so that no mouse has to move or rest over the row. The delegate
            // shows the tip through QToolTip, whose text() is empty when no tip is visible; a row
            // not taken as cut would then fail the comparison in the test.
            delegate.helpEvent(&help, list, option, list->model()->index(0, 0));
            return QToolTip::text();
        });
        QTest::newRow("rows of a list") << CutRowTip([](QListWidget *list) {
            // Here the tip is stored in the item and not shown, so it is read back from the row
            // itself. The call measures the rows as they are laid out, which is why the test shows
            // the list first.
            ui::updateCutRowToolTips(list);
            return list->item(0)->toolTip();
        });
    }

    void cutRowsShowNamesAsWritten()
    {
        QFETCH(CutRowTip, tipOf);
        for (const QString &name : {QStringLiteral("<b>Zork</b>"), QStringLiteral("A<br>Zork"),
                                    QStringLiteral("&lt;Zork&gt;")}) {
            const QString row
                = name + QStringLiteral(": The Long Chase Through Every Room of the House");
            QListWidget list;
            // At 120 pixels the list is far narrower than the row's text, so the row is cut. It
            // has to be shown with this size before either way of making the tip is tried.
            list.setFixedSize(120, 100);
            list.addItem(row);
            list.show();
            QVERIFY(QTest::qWaitForWindowExposed(&list));
            // Compares the whole row and not just the name in it, so a tip that is shortened, or
            // has anything added, fails as well.
            QCOMPARE(toolTipShows(tipOf(&list)), row);
            // The tool tip belongs to the application and not to the list, so it is told to hide
            // before the list it was shown for is destroyed.
            QToolTip::hideText();
        }
    }

    // A window titled by a game's title or a file's name shows it whole in its title bar and to a
    // screen reader: Qt reads "[*]" in a title as the place of the mark of unsaved changes.
    void windowTitlesShowNamesAsWritten_data()
    {
        QTest::addColumn<Build>("build");
        // Holds nothing of its own, so the builders below can keep a copy of it and call it after
        // this function has returned.
        const auto facts = [] { return mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74); };
        QTest::newRow("game information")
            << Build([](const QString &name) -> std::unique_ptr<QWidget> {
                   return std::make_unique<gamefiles::GameInfoDialog>(0, name, true, QString());
               });
        QTest::newRow("RAM disk") << Build([](const QString &name) -> std::unique_ptr<QWidget> {
            game().GameTitle = name;
            return std::make_unique<windows::RamDiskDialog>(kGame, game(), true);
        });
        QTest::newRow("AUTOEXEC editor")
            << Build([facts](const QString &name) -> std::unique_ptr<QWidget> {
                   resetAppForTesting();
                   App.NumberOfGames = kGame;
                   game().GameTitle = name;
                   auto editor = std::make_unique<settings::AutoexecEditorDialog>();
                   editor->showFor(kGame, facts());
                   return editor;
               });
        QTest::newRow("free size") << Build([](const QString &name) -> std::unique_ptr<QWidget> {
            return std::make_unique<images::FreeSizeDialog>(
                1, 74, name, QStringLiteral("/home/ann"), images::FreeSizeValues {});
        });
        QTest::newRow("drive size") << Build([](const QString &name) -> std::unique_ptr<QWidget> {
            return std::make_unique<images::DriveSizeDialog>(1, images::SizeSet::Folder, name,
                                                             images::DriveSizeValues {});
        });
        QTest::newRow("Glide") << Build([facts](const QString &name) -> std::unique_ptr<QWidget> {
            return std::make_unique<settings::GlideDialog>(name, facts(), true,
                                                           settings::GlideValues {});
        });
        QTest::newRow("advanced cycles")
            << Build([facts](const QString &name) -> std::unique_ptr<QWidget> {
                   GameSlot stored;
                   stored.GameTitle = name;
                   return std::make_unique<settings::AdvancedCyclesDialog>(stored, facts());
               });
        QTest::newRow("serial port")
            << Build([facts](const QString &name) -> std::unique_ptr<QWidget> {
                   GameSlot stored;
                   stored.GameTitle = name;
                   return std::make_unique<settings::SerialPortDialog>(
                       stored, 1, facts(), [] { return QStringList(); });
               });
        QTest::newRow("removal") << Build([](const QString &name) -> std::unique_ptr<QWidget> {
            resetAppForTesting();
            App.NumberOfGames = kGame;
            game().GameTitle = name;
            return std::make_unique<entries::RemoveRequestSheet>(kGame);
        });
        QTest::newRow("content viewer")
            << Build([](const QString &name) -> std::unique_ptr<QWidget> {
                   // Static, so that the file is still there when the window is checked. Both
                   // names use the same file, which opening for writing empties and fills again;
                   // the tested name is in the title alone.
                   static QTemporaryDir folder;
                   QFile file(folder.filePath(QStringLiteral("README.TXT")));
                   // A file that cannot be written gives a null window, which the test reports as
                   // a failure and does not pass over.
                   if (!file.open(QIODevice::WriteOnly) || file.write("Read me.\r\n") < 0)
                       return nullptr;
                   // Closed before the dialog is made, so that the text has left QFile's buffer
                   // and stands in the file when it is read.
                   file.close();
                   return std::make_unique<windows::ContentViewerDialog>(windows::ViewerContent {
                       QStringLiteral("README.TXT of ") + name, QString(), file.fileName()});
               });
        QTest::newRow("text file") << Build([](const QString &name) -> std::unique_ptr<QWidget> {
            static QTemporaryDir folder;
            // The title comes from the file's name here, so the name goes into the file itself, as
            // in "Doom [*] Edition.TXT". The two names make two files in the one static folder.
            QFile file(folder.filePath(name + QStringLiteral(".TXT")));
            if (!file.open(QIODevice::WriteOnly) || file.write("Read me.\r\n") < 0)
                return nullptr;
            file.close();
            auto window = std::make_unique<windows::TextFileWindow>();
            window->showFile(file.fileName());
            return window;
        });
    }

    void windowTitlesShowNamesAsWritten()
    {
        // Qt drops a lone "[*]" from the title of an unchanged window and turns a doubled one into
        // a single one. Set raw, "Doom [*] Edition" would show as "Doom  Edition", and "Doom
        // [*][*] Edition" as "Doom [*] Edition". The second name catches a title that guards a
        // lone mark but not one that is already doubled.
        QFETCH(Build, build);
        for (const QString &name :
             {QStringLiteral("Doom [*] Edition"), QStringLiteral("Doom [*][*] Edition")}) {
            const std::unique_ptr<QWidget> window = build(name);
            QVERIFY(window);
            // Asking for the id makes Qt create the native window, without which windowHandle() is
            // null for a window not yet shown.
            window->winId();
            // The title is read from the QWindow, where Qt has already dealt with the marks.
            // windowTitle() would give back the text as it was set, and the test would not see
            // what the title bar shows.
            QVERIFY2(window->windowHandle()->title().contains(name),
                     qPrintable(window->windowHandle()->title()));
            QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(window.get());
            QVERIFY(reader);
            QVERIFY2(reader->text(QAccessible::Name).contains(name),
                     qPrintable(reader->text(QAccessible::Name)));
        }
    }

    // What a screen reader reads of a caption that names a control: a button's caption without
    // its access key, and a name in it as it is written.
    void buttonCaptionsReadAsShown_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("read");
        QTest::newRow("access key") << QStringLiteral("&Run") << QStringLiteral("Run");
        // A doubled "&" in a caption stands for one that is shown, so "&&" reads as "&" and no
        // letter after it is taken for a key.
        QTest::newRow("ampersand of a name")
            << QStringLiteral("Run Tom && Jerry") << QStringLiteral("Run Tom & Jerry");
        // Taken pair by pair, four become two. Undoing the doubling twice over would leave one and
        // fail.
        QTest::newRow("two of a name")
            << QStringLiteral("Lure &&&& Rhyme") << QStringLiteral("Lure && Rhyme");
        // A button shows its caption as plain text, so the tags are part of what is read and must
        // stay.
        QTest::newRow("markup of a name")
            << QStringLiteral("Run <b>Zork</b>") << QStringLiteral("Run <b>Zork</b>");
        // The doubled "&" is undone and nothing more: "&&lt;" becomes "&lt;" and must not go on to
        // become "<", since the button shows the entity as written.
        QTest::newRow("written entities")
            << QStringLiteral("Run &&lt;Zork&&gt;") << QStringLiteral("Run &lt;Zork&gt;");
    }

    void buttonCaptionsReadAsShown()
    {
        QFETCH(QString, caption);
        QFETCH(QString, read);
        // Tries the function on the text alone, with no window made, so a failure here points to
        // the reading of captions and not to a window.
        QCOMPARE(ui::naming::plainCaption(caption), read);
    }

    // The names of files that are not UTF-8 are told in a line below the lists that leave them
    // out; such a name may look like markup as well.
    void namesNotListedShowAsWritten_data()
    {
        // The builders of this table are given a folder's path where those of the other tables are
        // given a name. The second column is the file to be made in that folder before the window
        // is built, with an ending that the window's list looks for.
        QTest::addColumn<Build>("build");
        QTest::addColumn<QByteArray>("file");
        // In the file's name the escape "\xff" ends at the dot. A letter from a to f or a digit
        // straight after it would be taken into the number, so the ending must keep its dot there.
        QTest::newRow("game icon") << Build([](const QString &folder) -> std::unique_ptr<QWidget> {
            return std::make_unique<gamefiles::GameIconDialog>(folder, QStringList());
        }) << QByteArray("<i>Doom\xff.ico");
        QTest::newRow("mount folder")
            << Build([](const QString &folder) -> std::unique_ptr<QWidget> {
                   documents::MountRequest request;
                   request.path = folder;
                   const documents::MountChoice initial = documents::initialMountChoice(
                       request, QStringLiteral("svga_s3"), true, true, 74);
                   return std::make_unique<documents::MountDocumentDialog>(request, initial, 74,
                                                                           QStringLiteral("C"));
               })
            << QByteArray("<i>Doom\xff.exe");
        QTest::newRow("entry sheet")
            << Build([](const QString &folder) -> std::unique_ptr<QWidget> {
                   // The whole slot is replaced, so that nothing an earlier row stored, such as a
                   // program or a mounted drive, reaches this sheet.
                   game() = GameSlot {};
                   game().PathToGameFldr = folder;
                   game().Drivepathes[1] = folder;
                   auto sheet = std::make_unique<gamefiles::ToolboxEntrySheet>(kGame, false);
                   sheet->setValue(QString());
                   return sheet;
               })
            << QByteArray("<i>Doom\xff.exe");
        QTest::newRow("hard disk programs")
            << Build([](const QString &folder) { return hardDiskPage(folder); })
            << QByteArray("<i>Doom\xff.exe");
        QTest::newRow("floppy images")
            << Build([](const QString &folder) -> std::unique_ptr<QWidget> {
                   game() = GameSlot {};
                   game().ImgBoot = QStringLiteral("n");
                   // With type 2 the drive's path is taken from ImgMntPathname, where the rows
                   // with type 1 store it in Drivepathes; the type and the array have to be
                   // changed together.
                   game().DrivesMntType[0] = 2;
                   game().ImgMntPathname[0] = folder;
                   auto page = std::make_unique<mainwindow::FloppyCdDrivePage>(
                       mainwindow::FloppyCdDrivePage::Kind::Floppy);
                   const auto sheet = [](qint64, int) {};
                   page->setSheets(sheet, sheet, sheet);
                   page->showSlot(kGame, mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74));
                   return page;
               })
            << QByteArray("<i>Doom\xff.img");
    }

    void namesNotListedShowAsWritten()
    {
        QFETCH(Build, build);
        QFETCH(QByteArray, file);
        // A new folder for each row, so the one file made below is the only name in it. It is
        // declared before the window and so is removed after the window is gone.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The file has to be there before the window is built, since the window reads the folder
        // as it is built.
        QVERIFY(makeNotUtf8File(folder.path(), file));
        const std::unique_ptr<QWidget> window = build(folder.path());
        // Looks for the part before the byte that is no UTF-8, because that byte has no text of
        // its own to compare with. The "<i>" is left open on purpose of the check: read as markup
        // it would vanish and leave "Doom".
        checkLabelsShow(*window, QStringLiteral("<i>Doom"));
    }
};

// The class is defined in a source file and not a header, so its moc output has to be included
// here, after the class. It holds the list of private slots by which QtTest finds the tests and
// their data functions.
MV_TEST_MAIN(TestPlainTexts)
#include "tst_plaintexts.moc"
