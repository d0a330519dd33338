// Names the program did not write (a game's title, a folder's, a batch file's) read in its
// windows' labels as they were written: a title that looks like markup ("<b>Games</b>", "A<br>B",
// "&lt;tag&gt;") shows neither bold, nor broken in two, nor changed, to the eye or to a reader.

#include <functional>
#include <memory>

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

#include "common/FactsFixtures.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "documents/BatchFileDialog.h"
#include "documents/MountChoices.h"
#include "documents/MountDocumentDialog.h"
#include "gamefiles/CapturesFolderDialog.h"
#include "gamefiles/GameIconDialog.h"
#include "gamefiles/GameInfoDialog.h"
#include "gamefiles/ToolboxEntrySheet.h"
#include "mainwindow/drives/FloppyCdDrivePage.h"
#include "mainwindow/drives/HardDiskDrivePage.h"
#include "mounting/LinkWalk.h"
#include "preferences/PreferencesWindow.h"
#include "settings/autoexec/AutoexecEditorDialog.h"
#include "settings/display/ResolutionDialog.h"
#include "settings/keyboard/KeyboardPage.h"
#include "ui/AccessibleNames.h"
#include "ui/FolderWalkWindow.h"
#include "ui/RunOutputsWindow.h"
#include "windows/MountCommandsWindow.h"
#include "windows/RamDiskDialog.h"

using Build = std::function<std::unique_ptr<QWidget>(const QString &name)>;
Q_DECLARE_METATYPE(Build)
namespace {

constexpr qint64 kGame = 14;

GameSlot &game()
{
    if (App.Games.size() <= std::size_t(kGame))
        App.Games.resize(std::size_t(kGame) + 1);
    return App.Games[std::size_t(kGame)];
}

// What a label reads as, to the eye and to a screen reader alike: Qt reads a text that looks like
// markup as markup, and tells a reader what that markup shows.
QString labelReads(QLabel *label)
{
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(label);
    return reader ? reader->text(QAccessible::Name) : QStringLiteral("(no reader)");
}

// Every label of `window` that shows `name` reads it as written; at least one shows it.
void checkLabelsShow(const QWidget &window, const QString &name)
{
    int showing = 0;
    for (QLabel *label : window.findChildren<QLabel *>()) {
        if (!label->text().contains(name))
            continue;
        ++showing;
        QVERIFY2(labelReads(label).contains(name),
                 qPrintable(label->objectName() + QStringLiteral(" reads \"") + labelReads(label)
                            + QStringLiteral("\" for ") + name));
    }
    QVERIFY2(showing > 0, qPrintable(QStringLiteral("no label shows ") + name));
}

// The hard disk page of a user's game whose drive C is `folder`.
std::unique_ptr<QWidget> hardDiskPage(const QString &folder, const QString &program = {})
{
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

// Makes a file in `folder` whose name is `name` followed by a byte that is no UTF-8, so that the
// lists leave it out and tell it in their line of names not listed.
bool makeNotUtf8File(const QString &folder, const QByteArray &name)
{
    const QByteArray path = QFile::encodeName(folder) + '/' + name;
    const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    return fd >= 0 && ::close(fd) == 0;
}

} // namespace

class TestPlainTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ui::nameControlsByTheirCaptions(); }

    void labelsShowNamesAsWritten_data()
    {
        QTest::addColumn<Build>("build");
        QTest::newRow("game information")
            << Build([](const QString &name) -> std::unique_ptr<QWidget> {
                   return std::make_unique<gamefiles::GameInfoDialog>(0, name, true, QString());
               });
        QTest::newRow("mount commands")
            << Build([](const QString &name) -> std::unique_ptr<QWidget> {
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
            return std::make_unique<ui::FolderWalkWindow>(
                QStringLiteral("/home/ann/") + name, std::make_shared<mounting::WalkProgress>());
        });
        // A default layout and code page the user wrote into the preferences file.
        QTest::newRow("keyboard defaults")
            << Build([](const QString &name) -> std::unique_ptr<QWidget> {
                   resetAppForTesting();
                   App.Games.resize(20);
                   App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
                   App.PathToDosbox = QStringLiteral("/usr/bin/dosbox");
                   App.vv = 74;
                   App.dosboxversion[1] = QStringLiteral("74");
                   App.kbdStandard = name;
                   App.Games[0].kbdlayout = name;
                   App.Games[0].KbdUseCodepage = true;
                   App.Games[0].KbdCodpageString = name;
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
        QTest::newRow("run outputs") << Build([](const QString &name) -> std::unique_ptr<QWidget> {
            return std::make_unique<ui::RunOutputsWindow>(
                QStringList {QStringLiteral("/home/ann/") + name});
        });
    }

    void labelsShowNamesAsWritten()
    {
        QFETCH(Build, build);
        for (const QString &name : {QStringLiteral("<b>Games</b>"), QStringLiteral("A<br>B"),
                                    QStringLiteral("&lt;tag&gt;")}) {
            const std::unique_ptr<QWidget> window = build(name);
            checkLabelsShow(*window, name);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Shown, the window's controls take their names from its captions: whatever a screen reader
    // reads of the name, it reads whole, without markup read as such or an "&" taken as a key.
    void readerNamesHoldNamesWhole_data()
    {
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
        QTest::newRow("resolution") << Build([](const QString &name) -> std::unique_ptr<QWidget> {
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
        for (const QString &name : {QStringLiteral("Tom & Jerry"), QStringLiteral("<b>Zork</b>"),
                                    QStringLiteral("Lure & Rhyme")}) {
            const std::unique_ptr<QWidget> window = build(name);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            QCoreApplication::processEvents();
            // A word of the name that the program's own texts do not hold.
            const QString part = name.section(u' ', -1)
                                     .remove(QStringLiteral("</b>"))
                                     .remove(QStringLiteral("<b>"));
            for (QWidget *widget : window->findChildren<QWidget *>()) {
                QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(widget);
                for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description}) {
                    const QString read = reader ? reader->text(kind) : QString();
                    QVERIFY2(!read.contains(part) || read.contains(name),
                             qPrintable(widget->objectName() + QStringLiteral(" reads \"") + read
                                        + QStringLiteral("\" for ") + name));
                }
            }
        }
    }

    // The names of files that are not UTF-8 are told in a line below the lists that leave them
    // out; such a name may look like markup as well.
    void namesNotListedShowAsWritten_data()
    {
        QTest::addColumn<Build>("build");
        QTest::addColumn<QByteArray>("file");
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
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(makeNotUtf8File(folder.path(), file));
        const std::unique_ptr<QWidget> window = build(folder.path());
        checkLabelsShow(*window, QStringLiteral("<i>Doom"));
    }
};

MV_TEST_MAIN(TestPlainTexts)
#include "tst_plaintexts.moc"
