// The add-game wizard offscreen, opened by "+" as the main window opens it: every route driven
// through its pages with the folder, image and program dialogs answering, Back and Next, the
// title, Esc on every page, refusals that keep a page's answer, and the opening for a dropped
// program.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSplitter>
#include <QTest>

#include "common/DiskImages.h"
#include "common/FileDialogs.h"
#include "common/OffscreenScreen.h"
#include "common/ProgramStyle.h"
#include "common/RecordingSink.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "common/WindowReports.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/AppSupportFolders.h"
#include "core/GameSlot.h"
#include "data/ArraySizing.h"
#include "data/Defaults.h"
#include "data/GameRecordLayout.h"
#include "data/GamesListCommit.h"
#include "data/GamesListReader.h"
#include "data/GamesListWriter.h"
#include "data/PreferencesFile.h"
#include "data/RecordComposer.h"
#include "data/RepairState.h"
#include "entries/AddGamesWizard.h"
#include "entries/EntryActions.h"
#include "entries/GameEntries.h"
#include "entries/ProfileNames.h"
#include "entries/ProgramEntry.h"
#include "mainwindow/GamesFilter.h"
#include "mainwindow/GamesListRules.h"
#include "mainwindow/GamesListWidget.h"
#include "mainwindow/PageHostWidget.h"
#include "mainwindow/WindowPartsActions.h"
#include "mounting/MountPaths.h"
#include "ui/WindowFit.h"

using namespace entries;
using namespace mainwindow;

namespace {

// Every file under the home folder with its size.
QStringList homeListing()
{
    QStringList lines;
    QDirIterator it(mvtest::homePath(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo item(it.next());
        // Qt's file dialog keeps the folders it visited in a settings file of its own.
        if (item.fileName() == QLatin1String("QtProject.conf"))
            continue;
        lines << item.filePath() + u' ' + QString::number(item.isDir() ? -1 : item.size());
    }
    lines.sort();
    return lines;
}

} // namespace

class AddGamesWizardTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QSplitter> m_window;
    MainWindowParts m_parts;
    std::unique_ptr<mvtest::RecordingSink> m_sink;
    // What the dialogs answer next, one answer each time they are asked.
    QStringList m_folders;
    // The answers to the file dialogs, the images' and the programs', in the order they are asked.
    QStringList m_files;
    // Answers the folder dialogs from m_folders and the file dialogs from m_files.
    std::unique_ptr<mvtest::FileDialogAnswers> m_dialogs;

    AddGamesWizard *wizard() const
    {
        return m_window->findChild<AddGamesWizard *>(QStringLiteral("AddGamesWndw"));
    }
    template<typename T = QWidget> T *control(const QString &name) const
    {
        AddGamesWizard *w = wizard();
        return w ? w->findChild<T *>(name) : nullptr;
    }
    QString field(const QString &name) const
    {
        auto *edit = control<QLineEdit>(name);
        return edit ? edit->text() : QStringLiteral("<none>");
    }
    void press(const QString &name)
    {
        auto *button = control<QAbstractButton>(name);
        QVERIFY2(button, qPrintable(name));
        QVERIFY2(button->isVisible(), qPrintable(name));
        QVERIFY2(button->isEnabled(), qPrintable(name));
        // Near the left edge: a radio button or check box takes clicks on its mark and text only.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }
    void next() { press(QStringLiteral("AddGmsSwitchBtn1")); }
    void back() { press(QStringLiteral("AddGmsSwitchBtn0")); }
    bool enabled(const QString &name) const
    {
        auto *w = control(name);
        return w && w->isVisible() && w->isEnabled();
    }
    void openWizard()
    {
        auto *add = m_window->findChild<QAbstractButton *>(QStringLiteral("AddGmsBtn"));
        QVERIFY(add && add->isEnabled());
        QTest::mouseClick(add, Qt::LeftButton);
        QVERIFY(wizard());
        QVERIFY(QTest::qWaitForWindowExposed(wizard()));
    }
    void ok()
    {
        press(QStringLiteral("AddGmsOkBtn0"));
        QTRY_VERIFY(!wizard());
    }
    void typeTitle(const QString &text)
    {
        auto *title = control<QLineEdit>(QStringLiteral("TextField6"));
        QVERIFY(title);
        title->selectAll();
        title->del();
        title->insert(text);
    }

private slots:
    void initTestCase() { m_sink = std::make_unique<mvtest::RecordingSink>(); }

    void init()
    {
        resetAppForTesting();
        QVERIFY(core::prepareDataFolders());
        App.NumberOfGames = 13;
        QVERIFY(data::sizeGameSlots());
        data::applyStandardSettings(0);
        App.kbdStandard = QStringLiteral("us");
        m_sink->messages.clear();
        m_folders.clear();
        m_files.clear();
        m_dialogs = std::make_unique<mvtest::FileDialogAnswers>();
        m_dialogs->answerApart(&m_folders, &m_files);
        setNewGameWizard({});
        installAddGamesWizard();

        QDir(mvtest::inHome(QStringLiteral("Games"))).removeRecursively();
        mvtest::writeFile(mvtest::inHome(QStringLiteral("Games/ROCKET/PLAY.BAT")), "@echo off\r\n");
        mvtest::writeFile(mvtest::inHome(QStringLiteral("Games/ROCKET/FILE_ID.DIZ")),
                          "Rocket Race\r\nA fast game\r\n");
        mvtest::writeFile(mvtest::inHome(QStringLiteral("Games/OTHER/GO.EXE")), "MZ");
        mvtest::writeFile(mvtest::inHome(QStringLiteral("Games/OTHER/README.TXT")), "text");
        QVERIFY(QDir().mkpath(mvtest::inHome(QStringLiteral("Games/disks"))));
        QVERIFY(mvtest::makeFat12Floppy(mvtest::inHome(QStringLiteral("Games/disks/disk1.img")),
                                        {{"A.TXT", "a\r\n"}}));
        QVERIFY(mvtest::makeIso9660(mvtest::inHome(QStringLiteral("Games/disks/game.iso")),
                                    {{"E.TXT", "e\r\n"}}));
        QVERIFY(
            mvtest::makeFat16HardDisk(mvtest::inHome(QStringLiteral("Games/disks/hd.img")), {}));
        // A ".." after it leads out of the folder it leads to, as the system reads a path.
        QVERIFY(QFile::link(mvtest::inHome(QStringLiteral("Games/OTHER")),
                            mvtest::inHome(QStringLiteral("Games/disks/TO_OTHER"))));

        m_window = std::make_unique<QSplitter>();
        m_window->addWidget(new QWidget);
        auto *pages = new PageHostWidget;
        m_window->addWidget(pages);
        m_parts = installMainWindowParts(m_window.get(), pages);
        QWidget *window = m_window.get();
        GamesListWidget *list = m_parts.games;
        list->setEntryActions(
            [window, list] { addGameWithWizard(window, list); },
            [window, list](qint64 slot) { removeGameWithQuestion(window, list, slot); });
        m_window->resize(900, 500);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_parts.games->showList(UsersGamesList);
    }

    void cleanup()
    {
        m_window.reset();
        QVERIFY(m_dialogs->refused.isEmpty());
        m_dialogs.reset();
        setNewGameWizard({});
    }

    // The wizard as it opens: the hard-disk choice, Next to the folder page, Back to page 0.
    void opening()
    {
        slotAt(0).Drivepathes[1].clear();
        openWizard();
        QCOMPARE(wizard()->currentId(), 0);
        // Titled as the button that opens it; the last step says "Finish", as desktop wizards do.
        QCOMPARE(wizard()->windowTitle(), QStringLiteral("Add Game"));
        QCOMPARE(control<QAbstractButton>(QStringLiteral("AddGmsOkBtn0"))->text(),
                 QStringLiteral("&Finish"));
        QVERIFY(control<QRadioButton>(QStringLiteral("PgPnl0Radio1"))->isChecked());
        QVERIFY(!enabled(QStringLiteral("AddGmsSwitchBtn0")));
        QVERIFY(!enabled(QStringLiteral("AddGmsOkBtn0")));
        QCOMPARE(App.NumberOfGames, 14);
        next();
        QCOMPARE(wizard()->currentId(), 2);
        // Without a base drive C the folder page waits for a folder.
        QVERIFY(!enabled(QStringLiteral("AddGmsSwitchBtn1")));
        QVERIFY(control<QRadioButton>(QStringLiteral("PgPnl2Radio0"))->isChecked());
        QVERIFY(enabled(QStringLiteral("BrowseFldrButton1")));
        QVERIFY(!enabled(QStringLiteral("BrowseAppBtn")));
        back();
        QCOMPARE(wizard()->currentId(), 0);
        // The hidden image choice of page 4 stays hidden.
        for (const char *hidden : {"PgPnl4Radio2", "Canvas41", "TextField41", "BrowseImgButton1"})
            QVERIFY(!control(QLatin1String(hidden))->isVisibleTo(wizard()));
    }

    // The wizard names its own frames as it shows, not the parts of a dialog open over it, also
    // once it shows again (restored after it was minimised with the dialog open).
    void framesOfADialogOverItAreLeftUnnamed()
    {
        openWizard();
        auto *over = new QDialog(wizard());
        auto *frame = new QFrame(over);
        over->open();
        QVERIFY(QTest::qWaitForWindowExposed(over));
        wizard()->setWindowState(Qt::WindowMinimized);
        wizard()->setWindowState(Qt::WindowNoState);
        QCOMPARE(frame->objectName(), QString());
        over->reject();
        wizard()->reject();
        QTRY_VERIFY(!wizard());
    }

    // The game folder typed instead of chosen with Browse…: it is checked when Next leaves the
    // page; a folder that is not there, a path DOSBox cannot mount and a path without its start
    // keep the page and say why, a folder that is there is taken as Browse… takes it.
    void typedGameFolder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        QTest::newRow("in the home folder") << "~/Games/ROCKET" << true;
        QTest::newRow("in full, with a slash at its end")
            << mvtest::inHome("Games/ROCKET/") << true;
        QTest::newRow("back out of a link") << "~/Games/disks/TO_OTHER/../ROCKET" << true;
        QTest::newRow("not there") << "~/Games/NOWHERE" << false;
        QTest::newRow("a file") << "~/Games/OTHER/GO.EXE" << false;
        QTest::newRow("without its start") << "Games/ROCKET" << false;
        QTest::newRow("a double quote") << "~/Games/RO\"CKET" << false;
    }
    void typedGameFolder()
    {
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        QDir().mkpath(mvtest::inHome(QStringLiteral("Games/RO\"CKET")));
        openWizard();
        next();
        QCOMPARE(wizard()->currentId(), 2);
        auto *folder = control<QLineEdit>(QStringLiteral("TextField20"));
        QVERIFY(!folder->isReadOnly());
        folder->setFocus();
        QTest::keyClicks(folder, typed);
        // Next is offered as soon as something is typed; leaving the page checks it.
        QVERIFY(enabled(QStringLiteral("AddGmsSwitchBtn1")));
        next();
        if (!taken) {
            QCOMPARE(wizard()->currentId(), 2);
            QCOMPARE(m_sink->messages.size(), 1);
            QVERIFY(m_folders.isEmpty());
            return;
        }
        QVERIFY2(m_sink->messages.isEmpty(), qPrintable(m_sink->messages.join(u'\n')));
        QCOMPARE(wizard()->currentId(), 6);
        QCOMPARE(field(QStringLiteral("TextField6")), QStringLiteral("ROCKET"));
        back();
        QCOMPARE(field(QStringLiteral("TextField20")),
                 mvtest::inHome(QStringLiteral("Games/ROCKET")));
        next();
        const qint64 slot = wizard()->slot();
        ok();
        QCOMPARE(slotAt(slot).Drivepathes[1], QStringLiteral("~/Games/ROCKET"));
    }

    // The title the wizard offers from a folder's name shows the name as it is: an override in
    // it would turn around every text the title goes into. The folder stays the one chosen.
    void folderNameAsTitle_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        const auto row = [](const char *what, const char16_t *name, const char16_t *title) {
            QTest::newRow(what) << QString::fromUtf16(name) << QString::fromUtf16(title);
        };
        row("right-to-left override", u"ROCKET\u202E2", u"ROCKET<U+202E>2");
        row("isolate", u"\u2068ROCKET", u"<U+2068>ROCKET");
        row("zero-width blank", u"ROC\u200BKET", u"ROC<U+200B>KET");
        row("umlauts", u"R\u00D6CKET", u"R\u00D6CKET");
    }
    void folderNameAsTitle()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QDir().mkpath(mvtest::inHome(QStringLiteral("Games/") + name));
        openWizard();
        next();
        auto *folder = control<QLineEdit>(QStringLiteral("TextField20"));
        folder->setFocus();
        // Typed as a paste types it: the keyboard of a test writes ASCII only.
        folder->insert(QStringLiteral("~/Games/") + name);
        next();
        QVERIFY2(m_sink->messages.isEmpty(), qPrintable(m_sink->messages.join(u'\n')));
        QCOMPARE(wizard()->currentId(), 6);
        QCOMPARE(field(QStringLiteral("TextField6")), title);
        const qint64 slot = wizard()->slot();
        ok();
        QCOMPARE(slotAt(slot).GameTitle.toString(), title);
        QCOMPARE(slotAt(slot).Drivepathes[1].toString(), QStringLiteral("~/Games/") + name);
    }

    // The wizard left while a path is being typed (Cancel, Esc, its close button, or the program
    // going at the end of the desktop session, which takes the wizard with it): nothing is
    // checked, said or stored on the way. A refusal shown on the way would have swallowed the
    // click on Cancel.
    void typedPathGoesWithTheWizard_data()
    {
        QTest::addColumn<QString>("way");
        for (const char *way : {"deleted", "Cancel clicked", "Esc", "close button"})
            QTest::addRow("%s", way) << QString::fromLatin1(way);
    }
    void typedPathGoesWithTheWizard()
    {
        QFETCH(QString, way);
        openWizard();
        next();
        auto *folder = control<QLineEdit>(QStringLiteral("TextField20"));
        folder->setFocus();
        QTest::keyClicks(folder, QStringLiteral("~/Games/NOWHERE"));
        QVERIFY(folder->hasFocus());
        const std::vector<GameSlot> before = App.Games;
        const qint64 slot = wizard()->slot();
        if (way == QLatin1String("deleted"))
            delete wizard();
        else if (way == QLatin1String("Cancel clicked"))
            QTest::mouseClick(control<QAbstractButton>(QStringLiteral("AddGmsOkBtn1")),
                              Qt::LeftButton);
        else if (way == QLatin1String("Esc"))
            QTest::keyClick(folder, Qt::Key_Escape);
        else
            wizard()->close();
        QTRY_VERIFY(!wizard() || !wizard()->isVisible());
        // The user left the path: it is not checked, and nothing tells of it.
        QVERIFY2(m_sink->messages.isEmpty(), qPrintable(m_sink->messages.join(u'\n')));
        QVERIFY(m_folders.isEmpty());
        // Cancelled, the new game's slot is emptied as ever; taken away, it is left as it was.
        if (way == QLatin1String("deleted")) {
            QVERIFY(App.Games == before);
        } else {
            QCOMPARE(App.NumberOfGames, 13);
            QVERIFY(slotAt(slot) == GameSlot {});
        }
    }

    // An image or the program typed instead of chosen: it is checked as the field is left and
    // on Next; a file that is not there, not of the drive's kind or not a DOS program keeps the
    // page, says why once and gives the field back what it held.
    void typedImagesAndProgram_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("takenName");
        QTest::addColumn<QString>("shown"); // in the home folder; empty: as typed
        const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        row("a floppy image") << 0 << "PgPnl1Radio1"
                              << "TextField11"
                              << "~/Games/disks/disk1.img"
                              << "disk1.img"
                              << "";
        row("no floppy image there") << 0 << "PgPnl1Radio1"
                                     << "TextField11"
                                     << "~/Games/disks/none.img"
                                     << ""
                                     << "";
        row("a CD image for the floppy") << 0 << "PgPnl1Radio1"
                                         << "TextField11"
                                         << "~/Games/disks/game.iso"
                                         << ""
                                         << "";
        row("a CD image") << 2 << "PgPnl3Radio1"
                          << "TextField31"
                          << "~/Games/disks/game.iso"
                          << "game.iso"
                          << "";
        row("a CD image without its start") << 2 << "PgPnl3Radio1"
                                            << "TextField31"
                                            << "Games/disks/game.iso"
                                            << ""
                                            << "";
        row("a program") << 1 << "PgPnl2Radio1"
                         << "TextField21"
                         << "~/Games/OTHER/GO.EXE"
                         << "GO.EXE"
                         << "";
        row("no DOS program") << 1 << "PgPnl2Radio1"
                              << "TextField21"
                              << "~/Games/OTHER/README.TXT"
                              << ""
                              << "";
        row("no program there") << 1 << "PgPnl2Radio1"
                                << "TextField21"
                                << "~/Games/OTHER/NONE.EXE"
                                << ""
                                << "";
        row("a floppy image back out of a link") << 0 << "PgPnl1Radio1"
                                                 << "TextField11"
                                                 << "~/Games/disks/TO_OTHER/../disks/disk1.img"
                                                 << "disk1.img"
                                                 << "Games/disks/disk1.img";
        row("a program back out of a link") << 1 << "PgPnl2Radio1"
                                            << "TextField21"
                                            << "~/Games/disks/TO_OTHER/../OTHER/GO.EXE"
                                            << "GO.EXE"
                                            << "Games/OTHER/GO.EXE";
    }

    void typedImagesAndProgram()
    {
        QFETCH(int, source);
        QFETCH(QString, choice);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, takenName);
        QFETCH(QString, shown);
        openWizard();
        press(QStringLiteral("PgPnl0Radio%1").arg(source));
        next();
        const int page = wizard()->currentId();
        press(choice);
        auto *edit = control<QLineEdit>(field);
        QVERIFY(edit && !edit->isReadOnly() && edit->isEnabled());
        edit->setFocus();
        QTest::keyClicks(edit, typed);
        // Leaving the field takes it, or says why not.
        control(QStringLiteral("AddGmsSwitchBtn0"))->setFocus();
        const NewGameAnswers &a = wizard()->answers();
        const QString name
            = source == 1 ? a.programName : a.imageName[source == 0 ? FloppyKind : CdRomKind];
        if (takenName.isEmpty()) {
            QCOMPARE(m_sink->messages.size(), 1);
            QCOMPARE(edit->text(), QString());
            QVERIFY(name.isEmpty());
            QVERIFY(!enabled(QStringLiteral("AddGmsSwitchBtn1")));
            QCOMPARE(wizard()->currentId(), page);
            return;
        }
        QVERIFY2(m_sink->messages.isEmpty(), qPrintable(m_sink->messages.join(u'\n')));
        QCOMPARE(name, takenName);
        QCOMPARE(edit->text(), mvtest::inHome(shown.isEmpty() ? typed.mid(2) : shown));
        next();
        QVERIFY(wizard()->currentId() != page);
        QVERIFY(m_sink->messages.isEmpty());
    }

    // Each route through the dialog, the dialogs answering; OK lists the game, selected.
    void routes_data()
    {
        QTest::addColumn<int>("route");
        QTest::newRow("floppy image, drive C folder") << 0;
        QTest::newRow("hard-disk folder") << 1;
        QTest::newRow("DOS program") << 2;
        QTest::newRow("CD image on E:, no drive C") << 3;
        QTest::newRow("hard-disk image with boot") << 4;
        QTest::newRow("CD folder, no drive C") << 5;
    }
    void routes()
    {
        QFETCH(int, route);
        const QString rocket = mvtest::inHome(QStringLiteral("Games/ROCKET"));
        const QString disks = mvtest::inHome(QStringLiteral("Games/disks"));
        openWizard();
        const qint64 slot = wizard()->slot();
        QCOMPARE(slot, 14);
        switch (route) {
        case 0:
            press(QStringLiteral("PgPnl0Radio0"));
            next();
            QCOMPARE(wizard()->currentId(), 1);
            press(QStringLiteral("PgPnl1Radio1"));
            QVERIFY(!enabled(QStringLiteral("AddGmsSwitchBtn1")));
            m_files << disks + QStringLiteral("/disk1.img");
            press(QStringLiteral("BrowseImgButton0"));
            QCOMPARE(field(QStringLiteral("TextField11")), disks + QStringLiteral("/disk1.img"));
            next();
            QCOMPARE(wizard()->currentId(), 4);
            QVERIFY(control<QRadioButton>(QStringLiteral("PgPnl4Radio3"))->isChecked());
            press(QStringLiteral("PgPnl4Radio0"));
            m_folders << rocket;
            press(QStringLiteral("BrowseFldrButton2"));
            QCOMPARE(field(QStringLiteral("TextField40")), rocket);
            next();
            break;
        case 1:
            next();
            m_folders << rocket;
            press(QStringLiteral("BrowseFldrButton1"));
            QCOMPARE(field(QStringLiteral("TextField20")), rocket);
            next();
            break;
        case 2:
            next();
            press(QStringLiteral("PgPnl2Radio1"));
            QVERIFY(!enabled(QStringLiteral("BrowseFldrButton1")));
            m_files << rocket + QStringLiteral("/PLAY.BAT");
            press(QStringLiteral("BrowseAppBtn"));
            QCOMPARE(field(QStringLiteral("TextField21")), rocket + QStringLiteral("/PLAY.BAT"));
            next();
            break;
        case 3:
            press(QStringLiteral("PgPnl0Radio2"));
            next();
            QCOMPARE(wizard()->currentId(), 3);
            press(QStringLiteral("PgPnl3Radio1"));
            control<QComboBox>(QStringLiteral("PgPnl3Popup"))->setCurrentIndex(1);
            m_files << disks + QStringLiteral("/game.iso");
            press(QStringLiteral("BrowseImgButton3"));
            next();
            QCOMPARE(wizard()->currentId(), 4);
            next();
            break;
        case 4:
            press(QStringLiteral("PgPnl0Radio3"));
            next();
            QCOMPARE(wizard()->currentId(), 5);
            m_files << disks + QStringLiteral("/hd.img");
            press(QStringLiteral("BrowseImgButton2"));
            QCOMPARE(field(QStringLiteral("TextField5")), disks + QStringLiteral("/hd.img"));
            press(QStringLiteral("PgPnl5ChBox"));
            next();
            break;
        case 5:
            press(QStringLiteral("PgPnl0Radio2"));
            next();
            QCOMPARE(wizard()->currentId(), 3);
            press(QStringLiteral("PgPnl3Radio0"));
            m_folders << rocket;
            press(QStringLiteral("BrowseFldrButton3"));
            next();
            QCOMPARE(wizard()->currentId(), 4);
            next();
            break;
        }
        QCOMPARE(wizard()->currentId(), 6);
        // Back retraces the pages of the route to the first, and Next walks it again with every
        // answer kept.
        const QList<int> visited[]
            = {{0, 1, 4, 6}, {0, 2, 6}, {0, 2, 6}, {0, 3, 4, 6}, {0, 5, 6}, {0, 3, 4, 6}};
        const QList<int> &pages = visited[route];
        for (qsizetype i = pages.size() - 1; i > 0; --i) {
            back();
            QCOMPARE(wizard()->currentId(), pages[i - 1]);
        }
        for (qsizetype i = 1; i < pages.size(); ++i) {
            next();
            QCOMPARE(wizard()->currentId(), pages[i]);
        }
        auto *description = control<QCheckBox>(QStringLiteral("PgPnl6ChBox0"));
        // The game was named after what was chosen; the description box follows ROCKET's file.
        const bool fromRocket = route <= 2 || route == 5;
        QCOMPARE(description->isEnabled(), fromRocket);
        QCOMPARE(description->isChecked(), fromRocket);
        const char *named[] = {"disk1.img", "ROCKET", "ROCKET", "game.iso", "hd.img", "ROCKET"};
        QCOMPARE(field(QStringLiteral("TextField6")), QLatin1String(named[route]));
        typeTitle(QStringLiteral("Rocket Räce '95"));
        ok();

        QCOMPARE(App.NumberOfGames, 14);
        const GameSlot &g = slotAt(slot);
        QVERIFY(!g.GameHasBeenDeleted);
        QCOMPARE(g.GameTitle, QStringLiteral("Rocket Räce '95"));
        QVERIFY(!g.ProfilShortname.isEmpty());
        QCOMPARE(g.kbdlayout, QStringLiteral("us"));
        QCOMPARE(m_parts.games->filter()->slotOfRow(0), slot);
        QCOMPARE(App.CurrentSelGame, slot);
        QCOMPARE(g.GameDescription[0], fromRocket ? QStringLiteral("Rocket Race") : QString());
        switch (route) {
        case 0:
            QCOMPARE(g.DrivesMntType[0], 2);
            QCOMPARE(g.ImgMntFloppy[0], QStringLiteral("disk1.img"));
            QCOMPARE(g.Drivepathes[1], QStringLiteral("~/Games/ROCKET"));
            QCOMPARE(g.GameExefile, QStringLiteral("PLAY.BAT"));
            break;
        case 1:
        case 2:
            QCOMPARE(g.DrivesMntType[0], 0);
            QCOMPARE(g.DrivesMntType[1], 1);
            QCOMPARE(mounting::fullHostPath(g.Drivepathes[1].toString()), rocket);
            QCOMPARE(g.GameExefile, QStringLiteral("PLAY.BAT"));
            break;
        case 3:
            QCOMPARE(g.DrivesMntType[4], 2);
            QCOMPARE(g.ImgMntCD[1][0], QStringLiteral("game.iso"));
            QCOMPARE(g.DrivesMntType[1], 0);
            QCOMPARE(g.DrivesMntType[3], 0);
            break;
        case 4:
            QCOMPARE(g.DrivesMntType[1], 2);
            QCOMPARE(g.ImgMntHdd[0], QStringLiteral("hd.img"));
            QCOMPARE(g.ImgBoot, QStringLiteral("1"));
            break;
        case 5:
            QCOMPARE(g.DrivesMntType[3], 1);
            QCOMPARE(g.Drivepathes[3], QStringLiteral("~/Games/ROCKET"));
            QCOMPARE(g.DrivesMntType[1], 0);
            break;
        }
        QVERIFY(m_sink->messages.isEmpty());

        // The next start reads back what was stored, the read's repairs having nothing to mend.
        GameSlot stored = g;
        QVERIFY(data::saveGamesList().saved());
        const data::GamesListReadResult read = data::commitGamesList(data::readChosenGamesList());
        QCOMPARE(read.status, data::GamesListReadResult::Status::Read);
        QByteArray before;
        QByteArray after;
        QVERIFY(data::writeRecord(before, data::gamesListRecordLayout(), stored));
        QVERIFY(data::writeRecord(after, data::gamesListRecordLayout(), slotAt(slot)));
        QCOMPARE(after, before);
    }

    // Esc on every page of every route: the slot is given back empty, the count is what it was and
    // nothing is written.
    void escapeOnEveryPage()
    {
        const QStringList before = homeListing();
        for (int source = 0; source < 4; ++source) {
            for (int steps = 0; steps < 4; ++steps) {
                openWizard();
                const qint64 slot = wizard()->slot();
                press(QStringLiteral("PgPnl0Radio%1").arg(source));
                m_folders = QStringList(8, mvtest::inHome(QStringLiteral("Games/ROCKET")));
                m_files = {mvtest::inHome(QStringLiteral("Games/disks/disk1.img")),
                           mvtest::inHome(QStringLiteral("Games/disks/game.iso")),
                           mvtest::inHome(QStringLiteral("Games/disks/hd.img"))};
                for (int step = 0; step < steps && wizard()->currentId() != 6; ++step) {
                    const int page = wizard()->currentId();
                    const QString browse = page == 1 ? QStringLiteral("BrowseFldrButton0")
                        : page == 2                  ? QStringLiteral("BrowseFldrButton1")
                        : page == 3                  ? QStringLiteral("BrowseFldrButton3")
                        : page == 5                  ? QStringLiteral("BrowseImgButton2")
                                                     : QString();
                    if (page == 5)
                        m_files = {mvtest::inHome(QStringLiteral("Games/disks/hd.img"))};
                    if (!browse.isEmpty())
                        press(browse);
                    next();
                }
                if (wizard()->currentId() == 6)
                    typeTitle(QStringLiteral("Left"));
                QTest::keyClick(wizard(), Qt::Key_Escape);
                QTRY_VERIFY(!wizard());
                QCOMPARE(App.NumberOfGames, 13);
                QVERIFY(slotAt(slot) == GameSlot {});
                QCOMPARE(data::repairState().FixNumberofGames, 14);
                QCOMPARE(m_parts.games->filter()->rowCount(), 0);
            }
        }
        QCOMPARE(homeListing(), before);
        QVERIFY(m_sink->messages.isEmpty());
    }

    // The close button is Cancel too.
    void closeButtonCancels()
    {
        openWizard();
        const qint64 slot = wizard()->slot();
        wizard()->close();
        QTRY_VERIFY(!wizard());
        QCOMPARE(App.NumberOfGames, 13);
        QVERIFY(slotAt(slot) == GameSlot {});
    }

    // Left after the new game's slot took a program (chosen in the wizard, or dropped on the
    // window), the wizard leaves the list as saved and announces nothing to save: the slot it
    // filled is in no file.
    void leavingAfterAProgramLeavesNothingToSave_data()
    {
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<bool>("byEscape");
        for (const bool dropped : {false, true}) {
            for (const bool byEscape : {false, true})
                QTest::addRow("%s, %s", dropped ? "dropped" : "chosen", byEscape ? "Esc" : "Cancel")
                    << dropped << byEscape;
        }
    }
    void leavingAfterAProgramLeavesNothingToSave()
    {
        QFETCH(bool, dropped);
        QFETCH(bool, byEscape);
        const QString program = mvtest::inHome(QStringLiteral("Games/ROCKET/PLAY.BAT"));
        App.GamesHasBeenSaved = true;
        int announced = 0;
        const QMetaObject::Connection counting = connect(
            &AppEvents::instance(), &AppEvents::changesToSave, this, [&announced] { ++announced; });
        if (dropped) {
            addDroppedProgram(m_window.get(), m_parts.games, program, {});
            QVERIFY(wizard());
        } else {
            openWizard();
            next();
            press(QStringLiteral("PgPnl2Radio1"));
            m_files << program;
            press(QStringLiteral("BrowseAppBtn"));
        }
        const qint64 slot = wizard()->slot();
        QCOMPARE(slotAt(slot).GameExefile, QStringLiteral("PLAY.BAT"));
        if (byEscape)
            QTest::keyClick(wizard(), Qt::Key_Escape);
        else
            press(QStringLiteral("AddGmsOkBtn1"));
        QTRY_VERIFY(!wizard());
        disconnect(counting);
        QVERIFY(slotAt(slot) == GameSlot {});
        QVERIFY(App.GamesHasBeenSaved);
        QCOMPARE(announced, 0);
    }

    // The preferences saved while the wizard is open (a save after a run's end) keep the count of
    // the games there are: a Cancel leaves the file as it was, and OK counts the new game.
    void countSavedWhileOpenLeavesOutTheUnfinishedGame_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("Cancel") << false;
        QTest::newRow("OK") << true;
    }
    void countSavedWhileOpenLeavesOutTheUnfinishedGame()
    {
        QFETCH(bool, accepted);
        const auto storedCount = [] {
            QFile file(data::prefs80Path());
            if (!file.open(QIODevice::ReadOnly))
                return QByteArray();
            file.readLine();
            return file.readLine().trimmed();
        };
        data::repairState().FixNumberofGames = App.NumberOfGames + 1;
        data::savePreferences();
        const QByteArray before = storedCount();
        openWizard();
        data::savePreferences();
        QCOMPARE(storedCount(), before);
        if (accepted) {
            next();
            m_folders << mvtest::inHome(QStringLiteral("Games/OTHER"));
            press(QStringLiteral("BrowseFldrButton1"));
            next();
            ok();
        } else {
            press(QStringLiteral("AddGmsOkBtn1"));
            QTRY_VERIFY(!wizard());
        }
        data::savePreferences();
        QCOMPARE(storedCount(), QByteArray::number(App.NumberOfGames + 1));
        QCOMPARE(storedCount() == before, !accepted);
    }

    // A title with a pasted line break is one line; OK waits for a visible character.
    void title()
    {
        openWizard();
        next();
        m_folders << mvtest::inHome(QStringLiteral("Games/OTHER"));
        press(QStringLiteral("BrowseFldrButton1"));
        next();
        QCOMPARE(field(QStringLiteral("TextField6")), QStringLiteral("OTHER"));
        QVERIFY(!control<QCheckBox>(QStringLiteral("PgPnl6ChBox0"))->isEnabled());
        typeTitle(QStringLiteral(" \t "));
        QVERIFY(!enabled(QStringLiteral("AddGmsOkBtn0")));
        QTest::keyClick(control(QStringLiteral("TextField6")), Qt::Key_Return);
        QVERIFY(wizard());
        typeTitle(QStringLiteral("Rocket\nRace\r"));
        QCOMPARE(field(QStringLiteral("TextField6")).contains(u'\n'), false);
        QVERIFY(enabled(QStringLiteral("AddGmsOkBtn0")));
        const qint64 slot = wizard()->slot();
        ok();
        QVERIFY(!slotAt(slot).GameTitle.contains(u'\n'));
        QVERIFY(!slotAt(slot).GameTitle.contains(u'\r'));
        QVERIFY(slotAt(slot).GameTitle.startsWith(QStringLiteral("Rocket")));
        QCOMPARE(slotAt(slot).GameExefile, QStringLiteral("GO.EXE"));
    }

    // Typed titles: control characters go, blanks alone are no title, long and non-ASCII titles
    // are kept and still give a usable profile name.
    void typedTitles_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("stored");
        QTest::newRow("control characters") << QString("Zo\x01rk\x7f II\t") << true << "Zork II";
        QTest::newRow("only blanks") << "    " << false << "";
        QTest::newRow("300 characters") << QString(300, u'W') << true << QString(300, u'W');
        QTest::newRow("non-ASCII letters") << QString::fromUtf8("Ärger über Ölfässer ✈") << true
                                           << QString::fromUtf8("Ärger über Ölfässer ✈");
    }
    void typedTitles()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, stored);
        openWizard();
        const qint64 slot = wizard()->slot();
        next();
        m_folders << mvtest::inHome(QStringLiteral("Games/OTHER"));
        press(QStringLiteral("BrowseFldrButton1"));
        next();
        typeTitle(typed);
        QCOMPARE(enabled(QStringLiteral("AddGmsOkBtn0")), accepted);
        if (!accepted) {
            QTest::keyClick(wizard(), Qt::Key_Escape);
            QTRY_VERIFY(!wizard());
            QVERIFY(slotAt(slot) == GameSlot {});
            return;
        }
        ok();
        QCOMPARE(slotAt(slot).GameTitle.trimmed(), stored);
        const QString shortName = slotAt(slot).ProfilShortname.toString();
        QVERIFY(!shortName.isEmpty() && shortName.size() < 200);
        QVERIFY(QFileInfo(entries::profileFolderPath(shortName)).isDir());
    }

    // A choice made with the keyboard counts as a click.
    void keyboardChoice()
    {
        openWizard();
        auto *hardDisk = control<QRadioButton>(QStringLiteral("PgPnl0Radio1"));
        hardDisk->setFocus();
        QTest::keyClick(hardDisk, Qt::Key_Down);
        QVERIFY(control<QRadioButton>(QStringLiteral("PgPnl0Radio2"))->isChecked());
        next();
        QCOMPARE(wizard()->currentId(), 3);
        auto *folder = control<QRadioButton>(QStringLiteral("PgPnl3Radio0"));
        folder->setFocus();
        QTest::keyClick(folder, Qt::Key_Down);
        QVERIFY(enabled(QStringLiteral("BrowseImgButton3")));
        QVERIFY(!enabled(QStringLiteral("BrowseFldrButton3")));
        QTest::keyClick(wizard(), Qt::Key_Escape);
        QTRY_VERIFY(!wizard());
    }

    // Refused choices keep the page's earlier answer, and the message says why.
    void refusalsKeepTheAnswer()
    {
        const QString rocket = mvtest::inHome(QStringLiteral("Games/ROCKET"));
        openWizard();
        next();
        m_folders << rocket;
        press(QStringLiteral("BrowseFldrButton1"));
        QDir().mkpath(mvtest::inHome(QStringLiteral("Games/Tools.app")));
        m_folders << mvtest::inHome(QStringLiteral("Games/Tools.app"));
        press(QStringLiteral("BrowseFldrButton1"));
        QCOMPARE(m_sink->messages.size(), 1);
        QCOMPARE(field(QStringLiteral("TextField20")), rocket);
        m_folders << QString(); // cancelled
        press(QStringLiteral("BrowseFldrButton1"));
        QCOMPARE(field(QStringLiteral("TextField20")), rocket);

        press(QStringLiteral("PgPnl2Radio1"));
        m_files << rocket + QStringLiteral("/PLAY.BAT");
        press(QStringLiteral("BrowseAppBtn"));
        m_files << mvtest::inHome(QStringLiteral("Games/OTHER/README.TXT"));
        press(QStringLiteral("BrowseAppBtn"));
        QCOMPARE(m_sink->messages.size(), 2);
        QCOMPARE(field(QStringLiteral("TextField21")), rocket + QStringLiteral("/PLAY.BAT"));
        back();

        press(QStringLiteral("PgPnl0Radio3"));
        next();
        m_files << mvtest::inHome(QStringLiteral("Games/disks/hd.img"));
        press(QStringLiteral("BrowseImgButton2"));
        // A floppy-sized ".img" is no hard disk.
        m_files << mvtest::inHome(QStringLiteral("Games/disks/disk1.img"));
        press(QStringLiteral("BrowseImgButton2"));
        QCOMPARE(m_sink->messages.size(), 3);
        QCOMPARE(field(QStringLiteral("TextField5")),
                 mvtest::inHome(QStringLiteral("Games/disks/hd.img")));
        QTest::keyClick(wizard(), Qt::Key_Escape);
        QTRY_VERIFY(!wizard());
    }

    // A route left for another: OK takes only the answers of the route chosen last.
    void abandonedRouteIsDropped()
    {
        openWizard();
        press(QStringLiteral("PgPnl0Radio0"));
        next();
        m_folders << mvtest::inHome(QStringLiteral("Games/OTHER"));
        press(QStringLiteral("BrowseFldrButton0"));
        back();
        press(QStringLiteral("PgPnl0Radio1"));
        next();
        QCOMPARE(wizard()->currentId(), 2);
        m_folders << mvtest::inHome(QStringLiteral("Games/ROCKET"));
        press(QStringLiteral("BrowseFldrButton1"));
        next();
        const qint64 slot = wizard()->slot();
        ok();
        QCOMPARE(slotAt(slot).DrivesMntType[0], 0);
        QVERIFY(slotAt(slot).Drivepathes[0].isEmpty());
        QCOMPARE(slotAt(slot).GameTitle, QStringLiteral("OTHER"));
    }

    // Opened for a dropped program: the program and its title shown, page 2 on the program
    // choice.
    void droppedProgram()
    {
        const QString program = mvtest::inHome(QStringLiteral("Games/ROCKET/PLAY.BAT"));
        const qint64 slot = reserveNewGameSlot();
        QCOMPARE(slot, 14);
        slotAt(slot).Drivepathes[1] = program;
        QCOMPARE(fillSlotFromProgram(slot, program), ProgramOutcome::Taken);
        slotAt(slot).GameTitle = QStringLiteral("ROCKET");
        bool answered = false;
        bool accepted = false;
        openAddGamesWizard(m_window.get(), slot, [&](bool okPressed) {
            answered = true;
            accepted = okPressed;
        });
        QVERIFY(wizard());
        QCOMPARE(field(QStringLiteral("TextField6")), QStringLiteral("ROCKET"));
        next();
        QCOMPARE(wizard()->currentId(), 2);
        QVERIFY(control<QRadioButton>(QStringLiteral("PgPnl2Radio1"))->isChecked());
        QCOMPARE(field(QStringLiteral("TextField21")), program);
        QVERIFY(enabled(QStringLiteral("BrowseAppBtn")));
        next();
        QVERIFY(control<QCheckBox>(QStringLiteral("PgPnl6ChBox0"))->isChecked());
        ok();
        QVERIFY(answered && accepted);
        QCOMPARE(slotAt(slot).GameExefile, QStringLiteral("PLAY.BAT"));
        QCOMPARE(slotAt(slot).GameDescription[1], QStringLiteral("A fast game"));
    }

    // Told by the window system of the size it was made with, below its least size, the wizard
    // asks for nothing: its pages' least height at that width would have held it tall ever after.
    void staleSizeReportAsksNothing()
    {
        openWizard();
        QWizard *shown = wizard();
        QCoreApplication::processEvents();
        const QString answer = mvtest::answerToAStaleSize(shown);
        QVERIFY2(answer.isEmpty(), qPrintable(answer));
        shown->reject();
        QTRY_VERIFY(!wizard());
    }

    // A screen whose resolution drops under the wizard: its least height, the one its page needs
    // as far as the screen allows, follows the smaller screen, and the wizard stands whole on it.
    void followsASmallerResolution()
    {
        openWizard();
        AddGamesWizard *shown = wizard();
        QCoreApplication::processEvents();
        mvtest::ScreenGeometryOver screen(shown->screen());
        const QRect usual = screen.usual();
        const QRect smaller(0, 0, usual.width(), shown->minimumHeight() * 2 / 3);
        screen.change(smaller);
        QTest::qWait(20);
        QVERIFY2(shown->minimumHeight() <= ui::roomOnItsScreen(shown).height(),
                 qPrintable(QString::number(shown->minimumHeight())));
        QVERIFY2(smaller.contains(shown->frameGeometry()),
                 qPrintable(QStringLiteral("%1x%2").arg(shown->width()).arg(shown->height())));
        shown->reject();
        QTRY_VERIFY(!wizard());
    }

    // Made as narrow as it lets itself, the wizard keeps its page as wide as the page needs, in
    // Qt's styles on Linux: in the Windows style QWizard let itself be narrower, and the page's
    // choices were cut and its wrapped note measured too short for its text.
    void pageKeepsItsLeastWidth_data()
    {
        QTest::addColumn<QString>("style");
        QTest::newRow("Fusion") << QStringLiteral("Fusion");
        QTest::newRow("Windows") << QStringLiteral("Windows");
    }
    void pageKeepsItsLeastWidth()
    {
        QFETCH(QString, style);
        const mvtest::ProgramStyleOver styled(style);
        openWizard();
        AddGamesWizard *shown = wizard();
        shown->resize(1, shown->height());
        QCoreApplication::processEvents();
        const QWidget *page = shown->currentPage();
        QVERIFY(page);
        QVERIFY2(page->width() >= page->minimumSizeHint().width(),
                 qPrintable(QStringLiteral("%1 px wide, it needs %2")
                                .arg(page->width())
                                .arg(page->minimumSizeHint().width())));
        shown->close();
        QTRY_VERIFY(!wizard() || !wizard()->isVisible());
    }
};

MV_TEST_MAIN(AddGamesWizardTest)
#include "tst_addgameswizard.moc"
