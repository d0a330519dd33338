// The program as its users live with it, started offscreen in an empty temporary home with the
// real DOSBox 0.74-3 on the search path. The first start finds DOSBox by itself and saves the
// standard profile and an empty list at quit; a restart shows the same. Then a user adds three
// games through "+" and the add-game wizard (a folder game, a game on a floppy image, a game on a
// CD image), sets a long row of values for one of them on the pages and in the dialogs they open,
// runs each from its row (each game leaves its marker and DOSBox prints no complaint), quits and
// starts again: every stored value is back, the pages and dialogs show them, and the configuration
// each next run writes is the same bytes as before the restart. The library saved as a named copy
// brings two games back after "-" removed them, with every value, and they run as before. Every
// window, page and dialog the user meets on the way shows its controls whole.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "common/DiskImages.h"
#include "common/FileDialogs.h"
#include "common/MenuItems.h"
#include "common/ProgramFixture.h"
#include "common/RealDosbox.h"
#include "common/RunWaits.h"
#include "common/SlotMembers.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "data/GamesListCopies.h"
#include "data/GamesListReader.h"
#include "data/PreferencesFile.h"
#include "e2e/LibraryFixture.h"
#include "e2e/ProgramRoad.h"
#include "emulator/EmulatorRun.h"
#include "entries/AddGamesWizard.h"
#include "entries/ProfileNames.h"
#include "entries/ProgramEntry.h"
#include "gallery/Gallery.h"
#include "gamefiles/GameInfoDialog.h"
#include "gamefiles/GameParamsDialog.h"
#include "mainwindow/GamesFilter.h"
#include "mainwindow/GamesListWidget.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageHostWidget.h"
#include "mainwindow/ShellPageTable.h"
#include "menus/MenuActions.h"
#include "platform/EmulatorLocations.h"
#include "platform/ModifierKeys.h"
#include "settings/autoexec/AutoexecEditorDialog.h"
#include "settings/cpu/CyclesDialog.h"
#include "settings/display/ScalerChoices.h"
#include "settings/display/ScalerDialog.h"
#include "settings/network/SerialChoices.h"
#include "settings/network/SerialPortDialog.h"
#include "startup/StartupFiles.h"
#include "ui/GamePage.h"
#include "ui/MachineTile.h"
#include "ui/SegmentedWidget.h"
#include "windows/GamesListCopiesWindow.h"

using namespace mvtest;
using namespace mvtest::library;
using emulator::EmulatorRun;

namespace {

constexpr int kDosboxRunMs = 60000;

// Members a start derives anew (kept in memory only), and stored members every list read
// brings to their usable form: the cycles slider ends at 3 at the least, an empty RAM-disk letter
// is "R", a game without a saved former drive-C path takes its drive C folder as that path.
const QStringList kDerivedAtStart {
    QStringLiteral("cddrive"), QStringLiteral("ImgDrvNmbr"), QStringLiteral("MaxCpuCycles"),
    QStringLiteral("MountRamdiskAsDrive"), QStringLiteral("OldDrivePath")};

// The stored members that differ between two slots, each with its two values, but for those
// derived at start.
QString differences(const GameSlot &before, const GameSlot &after)
{
    return slotDifferences(before, after, kDerivedAtStart);
}

QString preferencesPath()
{
    return data::prefs80Path();
}

// The three games of the journey: where the user keeps them and what each is called.
struct JourneyGame
{
    const char *folder; // below the home folder; the game's program GAME.BAT lies in it
    const char *title;
    QString shortName; // the profile name the program gave it: its key across restarts
    QByteArray conf; // the configuration its last run wrote
};

enum GameIndex { FolderGame = 0, FloppyGame = 1, CdGame = 2, GameCount = 3 };

// What the user sets on the pages for the folder game.
const QString kTypedPublisher = QStringLiteral("Rocket Works");
constexpr int kMemoryPosition = 3;
constexpr int kCpuCore = 2;
constexpr int kFixedCycles = 2; // the slider of the cycles dialog, in thousands
const QString kScaler = QStringLiteral("advinterp2x");
constexpr int kMasterLevel = 80;
constexpr int kMouseSensitivity = 150;
constexpr int kNullModemPort = 23745; // listens; a run does not wait for a partner
const QString kLayoutRow = QStringLiteral("Germany (Standard)");
const QStringList kOwnLines = {QStringLiteral("echo first-own-line> OWN.TXT"),
                               QStringLiteral("echo second-own-line>> OWN.TXT")};
const QString kParameter = QStringLiteral("/fast");
const QString kDescriptionLine = QStringLiteral("Rockets race through the asteroid belt.");
constexpr int kGenreRow = 4;

} // namespace

class JourneysTest : public QObject
{
    Q_OBJECT

    QString m_dosbox;
    std::unique_ptr<ProgramFixture> m_program;
    // What the program-file, folder and image dialogs answer next.
    QStringList m_folders;
    // The answers to the file dialogs, the programs' and the disk images', in the order asked.
    QStringList m_files;
    // Answers the drive folder dialogs from m_folders and the file dialogs from m_files.
    std::unique_ptr<mvtest::FileDialogAnswers> m_dialogs;
    std::array<JourneyGame, GameCount> m_games {{{"DOS/ROCKET", "ROCKET", {}, {}},
                                                 {"DOS/FLOPPYGM", "Floppy Quest", {}, {}},
                                                 {"DOS/CDGAME", "Disc Quest", {}, {}}}};
    QByteArray m_emptyList;

    MainWindow *window() const { return m_program->window.get(); }
    template<typename T = QWidget> T *control(QWidget *in, const QString &name) const
    {
        return in ? in->findChild<T *>(name) : nullptr;
    }
    void press(QWidget *in, const QString &name)
    {
        auto *button = control<QAbstractButton>(in, name);
        QVERIFY2(button && button->isVisible() && button->isEnabled(), qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    // A row of a list clicked as the user clicks it.
    void clickRow(QListWidget *list, QListWidgetItem *item)
    {
        QVERIFY(list && item);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
    }
    // A window or page the user sees shows every control whole and named.
    void verifyWhole(QWidget *shown, const QString &where)
    {
        QVERIFY2(shown, qPrintable(where));
        const QStringList problems = gallery::layoutProblems(shown);
        QVERIFY2(problems.isEmpty(), qPrintable(where + u'\n' + problems.join(u'\n')));
    }
    QTableView *list() const
    {
        return control<QTableView>(window(), QStringLiteral("GametitleLb"));
    }
    int rowOf(qint64 slot) const { return window()->parts().games->filter()->rowOfSlot(slot); }
    QStringList shownTitles() const
    {
        QStringList titles;
        mainwindow::GamesFilter *filter = window()->parts().games->filter();
        for (int row = 0; row < filter->rowCount(); ++row)
            titles << slotAt(filter->slotOfRow(row)).GameTitle.toString();
        return titles;
    }
    // The slot of the game by its profile name, which stays the same across restarts; -1 for
    // none.
    qint64 slotOf(const JourneyGame &game) const
    {
        for (qint64 slot = core::kFirstUserGameSlot; slot <= App.NumberOfGames; ++slot) {
            if (hasSlot(slot) && !game.shortName.isEmpty() && !slotAt(slot).GameHasBeenDeleted
                && slotAt(slot).ProfilShortname == game.shortName)
                return slot;
        }
        return -1;
    }
    QString confPath(qint64 slot) const
    {
        const QString name = slotAt(slot).ProfilShortname.toString();
        return entries::profileFolderPath(name) + u'/' + name + QStringLiteral(".conf");
    }
    entries::AddGamesWizard *wizard() const
    {
        return window()->findChild<entries::AddGamesWizard *>(QStringLiteral("AddGamesWndw"));
    }

    void showProgram()
    {
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        m_dialogs = std::make_unique<mvtest::FileDialogAnswers>();
        m_dialogs->answerApart(&m_folders, &m_files);
    }

    // The toolbar item of `page` pressed; returns the page on screen, checked whole.
    ui::GamePage *showPage(mainwindow::ShellPage page)
    {
        const QString item = QLatin1String(mainwindow::shellPageEntry(page).item);
        QWidget *button = window()->toolbar()->findChild<QWidget *>(item);
        if (button && button->isVisible())
            QTest::mouseClick(button, Qt::LeftButton);
        else
            window()->showToolbarPage(page);
        QCoreApplication::processEvents();
        ui::GamePage *shown = window()->pageHost()->currentPage();
        if (!shown || window()->pageHost()->shownPage() != page)
            return nullptr;
        // A page taller or wider than the window scrolls (the scroll area's own bars are Qt's
        // parts); the page itself must have the room its controls need.
        QStringList problems;
        for (const QString &line : gallery::layoutProblems(window())) {
            if (!line.contains(QLatin1String("/RightPane/")))
                problems << line;
        }
        problems << gallery::layoutProblems(shown);
        if (!problems.isEmpty()) {
            qWarning("%s: %s", qPrintable(item), qPrintable(problems.join(u'\n')));
            return nullptr;
        }
        return shown;
    }

    // A menu item chosen as the user chooses it.
    bool chooseMenuItem(const char *key)
    {
        auto *actions = window()->findChild<menus::MenuActions *>(QStringLiteral("MenuActions"));
        if (!actions)
            return false;
        actions->refresh();
        QAction *action = actions->action(mvtest::menuItemNamed(QString::fromLatin1(key)));
        if (!action || !action->isEnabled())
            return false;
        action->trigger();
        return true;
    }

    // The dialog of type D the last action opened over the window, shown and whole.
    template<class D> D *openedDialog(const QString &what)
    {
        D *dialog = nullptr;
        for (D *each : window()->findChildren<D *>()) {
            if (each->isVisible())
                dialog = each;
        }
        if (!dialog) {
            qWarning("%s did not open", qPrintable(what));
            return nullptr;
        }
        if (!QTest::qWaitForWindowExposed(dialog))
            return nullptr;
        const QStringList problems = gallery::layoutProblems(dialog);
        if (!problems.isEmpty()) {
            qWarning("%s: %s", qPrintable(what), qPrintable(problems.join(u'\n')));
            return nullptr;
        }
        return dialog;
    }

    // Closes a dialog with its button `name` and waits until it is gone.
    template<class D> void closeWith(D *dialog, const QString &name)
    {
        QPointer<D> open(dialog);
        press(dialog, name);
        QTRY_VERIFY(open.isNull() || !open->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The user's own list chosen in the lists on the left, where new games go.
    void chooseUsersList()
    {
        auto *lists = control<QTreeWidget>(window(), QStringLiteral("ListboxArea"));
        QVERIFY(lists);
        QTreeWidgetItem *users = nullptr;
        for (QTreeWidgetItemIterator it(lists); *it; ++it) {
            if ((*it)->data(0, Qt::UserRole).toLongLong() == 1)
                users = *it;
        }
        QVERIFY(users);
        const QRect row = lists->visualItemRect(users);
        QTest::mouseClick(lists->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(core::listNumber(App.CurrentSelList), qint64(1));
    }

    // "+" pressed: the wizard opens, whole, on its first page. Returns its game's slot.
    qint64 openWizard()
    {
        press(window(), QStringLiteral("AddGmsBtn"));
        entries::AddGamesWizard *w = wizard();
        if (!w || !QTest::qWaitForWindowExposed(w))
            return -1;
        return w->slot();
    }

    // Next on the wizard; it must show `page`, whole.
    void next(int page)
    {
        entries::AddGamesWizard *w = wizard();
        press(w, QStringLiteral("AddGmsSwitchBtn1"));
        QCOMPARE(w->currentId(), page);
        verifyWhole(w, QStringLiteral("wizard page %1").arg(page));
    }

    // The title page: the title typed where the wizard proposes none of the game's own, OK.
    void finishWizard(qint64 slot, const QString &title, int gamesBefore)
    {
        entries::AddGamesWizard *w = wizard();
        auto *field = control<QLineEdit>(w, QStringLiteral("TextField6"));
        QVERIFY(field);
        if (field->text() != title) {
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, title);
        }
        QCOMPARE(field->text(), title);
        press(w, QStringLiteral("AddGmsOkBtn0"));
        QTRY_VERIFY(!wizard());
        QCOMPARE(App.NumberOfGames,
                 std::max<qint64>(gamesBefore, core::kFirstUserGameSlot - 1) + 1);
        QCOMPARE(slot, App.NumberOfGames);
        QVERIFY(rowOf(slot) >= 0);
        QCOMPARE(slotAt(slot).GameTitle, title);
        QCOMPARE(slotAt(slot).GameExefile, QStringLiteral("GAME.BAT"));
    }

    // A double click on the game's row; returns DOSBox's output once it has ended, or a text in
    // angle brackets that says why not.
    QString runByDoubleClick(qint64 slot)
    {
        return road::outputOfRunFromItsRow(window(), slot, m_program->sink.messages, kDosboxRunMs);
    }

    // Runs the game from its row: its marker appears with `markerHas`, DOSBox complains about
    // nothing, and the program tells the user nothing. Keeps the configuration the run wrote.
    void runGame(JourneyGame &game, const QStringList &markerHas)
    {
        const qint64 slot = slotOf(game);
        QVERIFY(slot >= 0);
        const QString folder = inHome(QLatin1String(game.folder));
        const QString markerPath = folder + QStringLiteral("/MARKER.TXT");
        QFile::remove(markerPath);
        QFile::remove(folder + QStringLiteral("/OWN.TXT"));
        m_program->sink.messages.clear();
        const QString output = runByDoubleClick(slot);
        const QString conf = QString::fromUtf8(fileBytes(confPath(slot)));
        const QString marker = readDosFile(markerPath);
        const QString context = QLatin1String(game.title) + QStringLiteral("\nmarker:\n") + marker
            + QStringLiteral("\noutput:\n") + output + QStringLiteral("\nconf:\n") + conf;
        QVERIFY2(!output.startsWith(u'<'), qPrintable(context));
        QVERIFY2(marker.contains(QLatin1String("RAN")), qPrintable(context));
        for (const QString &part : markerHas)
            QVERIFY2(marker.contains(part, Qt::CaseInsensitive),
                     qPrintable(part + u'\n' + context));
        QVERIFY2(dosboxComplaints(output).isEmpty(), qPrintable(context));
        QVERIFY2(m_program->sink.messages.isEmpty(),
                 qPrintable(m_program->sink.messages.join(u'\n') + u'\n' + context));
        game.conf = fileBytes(confPath(slot));
    }

    // What the pages and the dialogs they open show for the folder game, one line each; the
    // dialogs are closed with Cancel. Empty when a page or dialog could not be shown whole.
    QStringList shownValues(qint64 slot)
    {
        QStringList shown;
        if (!window()->parts().games->selectSlot(slot))
            return {};
        auto *page = showPage(mainwindow::ShellPage::GameInfo);
        if (!page)
            return {};
        shown << QStringLiteral("publisher ")
                + control<QLineEdit>(page, QStringLiteral("GameInfoField1"))->text();
        shown << QStringLiteral("genre ")
                + control<QLineEdit>(page, QStringLiteral("GameInfoField4"))->text();
        shown << QStringLiteral("favourite %1")
                     .arg(control<QCheckBox>(page, QStringLiteral("GameInfoCb"))->isChecked());
        auto *description = control<QListWidget>(page, QStringLiteral("GameDescrListbox"));
        for (int row = 0; row < description->count(); ++row)
            shown << QStringLiteral("description ") + description->item(row)->text();

        if (!(page = showPage(mainwindow::ShellPage::Memory)))
            return {};
        shown << QStringLiteral("memory %1")
                     .arg(control<QSlider>(page, QStringLiteral("MemSlider"))->value());
        shown << QStringLiteral("ems %1").arg(
            control<QCheckBox>(page, QStringLiteral("MemCb1"))->isChecked());

        if (!(page = showPage(mainwindow::ShellPage::Cpu)))
            return {};
        shown << QStringLiteral("core %1").arg(
            control<ui::SegmentedWidget>(page, QStringLiteral("SegCtrlCpuCore"))->selected());
        shown << QStringLiteral("cycles %1")
                     .arg(control<ui::SegmentedWidget>(page, QStringLiteral("SegCtrlCpuCycles"))
                              ->selected());
        press(page, QStringLiteral("CpuPushBtn2"));
        auto *cycles = openedDialog<settings::CyclesDialog>(QStringLiteral("cycles dialog"));
        if (!cycles)
            return {};
        shown << QStringLiteral("fixed cycles %1")
                     .arg(control<QSlider>(cycles, QStringLiteral("Slider1"))->value());
        closeWith(cycles, QStringLiteral("OK_Btn1"));

        if (!(page = showPage(mainwindow::ShellPage::Display)))
            return {};
        for (auto *tile : page->findChildren<ui::MachineTile *>()) {
            if (tile->isVisible() && tile->isMarkedForTesting())
                shown << QStringLiteral("machine ") + tile->key();
        }
        shown << QStringLiteral("vga %1").arg(
            control<ui::SegmentedWidget>(page, QStringLiteral("SegCtrlMachineVGA"))->selected());
        press(page, QStringLiteral("GraphicsBtn0"));
        auto *scaler = openedDialog<settings::ScalerDialog>(QStringLiteral("scaler dialog"));
        if (!scaler)
            return {};
        // The scaler shown is the row selected in the list the dialog shows.
        QString scalerShown;
        for (auto *rowsOfPage : scaler->findChildren<QListWidget *>()) {
            if (rowsOfPage->isVisible() && !rowsOfPage->selectedItems().isEmpty())
                scalerShown = rowsOfPage->selectedItems().first()->text();
        }
        shown << QStringLiteral("scaler ") + scalerShown;
        closeWith(scaler, QStringLiteral("ScalerPushBtn1"));

        if (!(page = showPage(mainwindow::ShellPage::Sound)))
            return {};
        for (int tile = 0; tile < 5; ++tile) {
            if (control<QPushButton>(page, QStringLiteral("BlasterCanvas%1").arg(tile))
                    ->isChecked())
                shown << QStringLiteral("sound blaster %1").arg(tile);
        }
        if (!(page = showPage(mainwindow::ShellPage::Mixer)))
            return {};
        press(page, QStringLiteral("CanvasMixer0"));
        shown << QStringLiteral("master %1:%2")
                     .arg(control<QSlider>(page, QStringLiteral("MixerSlider0"))->value())
                     .arg(control<QSlider>(page, QStringLiteral("MixerSlider1"))->value());
        if (!(page = showPage(mainwindow::ShellPage::Midi)))
            return {};
        for (const char *tiles : {"CanvasMIDI%1", "CanvasMpu%1"}) {
            for (int tile = 0; tile < 3; ++tile) {
                auto *button = control<QPushButton>(page, QString::fromLatin1(tiles).arg(tile));
                if (button && button->isChecked())
                    shown << QString::fromLatin1(tiles).arg(tile);
            }
        }
        if (!(page = showPage(mainwindow::ShellPage::InputDevices)))
            return {};
        for (int tile = 0; tile < 6; ++tile) {
            auto *button = control<QPushButton>(page, QStringLiteral("CanvasJoystick%1").arg(tile));
            if (button && button->isVisible() && button->isChecked())
                shown << QStringLiteral("joystick ") + button->text();
        }
        shown << QStringLiteral("mouse %1, lock %2")
                     .arg(control<QSlider>(page, QStringLiteral("MouseSlider0"))->value())
                     .arg(control<QCheckBox>(page, QStringLiteral("MouesChb0"))->isChecked());
        if (!(page = showPage(mainwindow::ShellPage::Network)))
            return {};
        for (int tile = 0; tile < settings::kSerialModes; ++tile) {
            auto *button = control<QPushButton>(page, QStringLiteral("CanvasNetwork%1").arg(tile));
            if (button && button->isVisible() && button->isChecked())
                shown << QStringLiteral("serial 1 ") + button->text();
        }
        press(page, QStringLiteral("EditSerialBtn"));
        auto *serial = openedDialog<settings::SerialPortDialog>(QStringLiteral("serial dialog"));
        if (!serial)
            return {};
        shown << QStringLiteral("null modem server %1, port %2 %3")
                     .arg(control<QAbstractButton>(serial, QStringLiteral("NmRadio1"))->isChecked())
                     .arg(control<QCheckBox>(serial, QStringLiteral("NmCheckbox1"))->isChecked())
                     .arg(control<QLineEdit>(serial, QStringLiteral("NmEditfield1"))->text());
        closeWith(serial, QStringLiteral("NmBtn0"));
        if (!(page = showPage(mainwindow::ShellPage::Keyboard)))
            return {};
        shown << QStringLiteral("layout mode %1")
                     .arg(control<ui::SegmentedWidget>(page, QStringLiteral("KbdSegmCtrl"))
                              ->selected());
        auto *layouts = control<QListWidget>(page, QStringLiteral("KbdLb"));
        shown << QStringLiteral("layout ")
                + (layouts->currentItem() ? layouts->currentItem()->text() : QString());

        if (!chooseMenuItem("EditAutoeMenu"))
            return {};
        auto *editor
            = openedDialog<settings::AutoexecEditorDialog>(QStringLiteral("AUTOEXEC editor"));
        if (!editor)
            return {};
        shown << QStringLiteral("own lines run %1")
                     .arg(control<QCheckBox>(editor, QStringLiteral("AeCb"))->isChecked());
        auto *lines = control<QListWidget>(editor, QStringLiteral("AutoeListbox"));
        for (int row = 0; row < lines->count(); ++row)
            shown << QStringLiteral("own line ") + lines->item(row)->text();
        closeWith(editor, QStringLiteral("AutoButton1"));

        if (!chooseMenuItem("GamesParametersMenu"))
            return {};
        auto *params = openedDialog<gamefiles::GameParamsDialog>(QStringLiteral("parameters"));
        if (!params)
            return {};
        for (int p = 0; p < 6; ++p) {
            shown << QStringLiteral("parameter %1: %2 %3")
                         .arg(p)
                         .arg(control<QCheckBox>(params, QStringLiteral("GpChkBox%1").arg(p))
                                  ->isChecked())
                         .arg(control<QLineEdit>(params, QStringLiteral("GpTxtField%1").arg(p))
                                  ->text());
        }
        closeWith(params, QStringLiteral("GameParamBtn1"));
        return shown;
    }

    // The image rows a drive page ticks for the game: what it mounts there. Empty (with a
    // warning) when the page could not be shown whole.
    QStringList tickedImages(qint64 slot, mainwindow::ShellPage drives)
    {
        if (!window()->parts().games->selectSlot(slot))
            return {};
        ui::GamePage *page = showPage(drives);
        auto *images = page ? control<QListWidget>(page, QStringLiteral("DrvImgLb")) : nullptr;
        if (!images)
            return {};
        QStringList ticked;
        for (int row = 0; row < images->count(); ++row) {
            if (images->item(row)->checkState() == Qt::Checked)
                ticked << images->item(row)->text();
        }
        return ticked;
    }

private slots:
    void initTestCase()
    {
        m_dosbox = realDosbox();
        MV_REQUIRE_DOSBOX();
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
        platform::setOptionKeyForTesting(false);
        // A Linux machine has no Applications folders: DOSBox is found on the search path.
        platform::setApplicationFoldersForTesting(inHome(QStringLiteral("none/system")),
                                                  inHome(QStringLiteral("none/user")));
        // Each game's program leaves its marker: its parameters, the folder, the drives, and
        // what it finds on its own drives; the folder game also the keyboard layout and the
        // mixer levels DOSBox has.
        QVERIFY(writeFile(inHome(QStringLiteral("DOS/ROCKET/GAME.BAT")),
                          gameProgram("keyb>> MARKER.TXT\r\nmixer>> MARKER.TXT\r\nexit\r\n")));
        QVERIFY(writeFile(inHome(QStringLiteral("DOS/ROCKET/ROCKET.DAT")), "data\r\n"));
        QVERIFY(writeFile(inHome(QStringLiteral("DOS/FLOPPYGM/GAME.BAT")),
                          gameProgram("type A:\\FLOPPY.TXT>> MARKER.TXT\r\nexit\r\n")));
        QVERIFY(writeFile(inHome(QStringLiteral("DOS/CDGAME/GAME.BAT")),
                          gameProgram("type D:\\DISC.TXT>> MARKER.TXT\r\nexit\r\n")));
        QVERIFY(QDir().mkpath(inHome(QStringLiteral("DOS/Disks"))));
        QVERIFY(makeFat12Floppy(inHome(QStringLiteral("DOS/Disks/FLOPPY.IMG")),
                                {{"FLOPPY.TXT", "from-the-floppy\r\n"}}));
        QVERIFY(QDir().mkpath(inHome(QStringLiteral("DOS/CD"))));
        QVERIFY(makeIso9660(inHome(QStringLiteral("DOS/CD/QUEST.ISO")),
                            {{"DISC.TXT", "from-the-cd\r\n"}}));
    }

    void cleanupTestCase()
    {
        mvtest::quitRunningEmulators();
        emulator::Runs::instance().clear();
        if (m_program && window() && !window()->hasQuit())
            m_program->quitByCloseButton();
        m_program.reset();
        m_dialogs.reset();
        platform::setOptionKeyForTesting(std::nullopt);
        platform::setApplicationFoldersForTesting(std::nullopt, std::nullopt);
    }

    // The first start on an empty home: no typing finds DOSBox; the quit saves the standard
    // profile and the empty list; a restart shows the same and saves the same list again.
    void firstStartOnAnEmptyHome()
    {
        QVERIFY(!QFileInfo::exists(ProgramFixture::gamesListPath()));
        // The windows shown, by name, in the order they appear.
        struct ShownWindows : QObject
        {
            QStringList names;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (event->type() == QEvent::Show && watched->isWidgetType()
                    && static_cast<QWidget *>(watched)->isWindow())
                    names << watched->objectName();
                return false;
            }
        } shown;
        qApp->installEventFilter(&shown);
        m_program = std::make_unique<ProgramFixture>();
        QCOMPARE(m_program->start(), MainWindow::StartOutcome::Started);
        showProgram();
        qApp->removeEventFilter(&shown);
        // The progress window first, gone once the main window shows.
        const qsizetype progressAt = shown.names.indexOf(QStringLiteral("MvStartWndw"));
        QVERIFY2(progressAt >= 0 && progressAt < shown.names.indexOf(QStringLiteral("Window2")),
                 qPrintable(shown.names.join(u',')));
        for (QWidget *top : QApplication::topLevelWidgets())
            QVERIFY(top->objectName() != QStringLiteral("MvStartWndw") || !top->isVisible());
        verifyWhole(window(), QStringLiteral("the main window at the first start"));
        QCOMPARE(core::variantName(App.CurrentDOSbName), QStringLiteral("DOSBox"));
        QCOMPARE(App.PathToDosbox, m_dosbox);
        QCOMPARE(App.dosboxversion[1], QStringLiteral("74"));
        const QStringList titles = shownTitles();
        const qint64 count = App.NumberOfGames;
        const GameSlot standard = slotAt(0);
        QVERIFY(m_program->quitByCloseButton());
        QVERIFY(QFileInfo::exists(preferencesPath()));
        // Without a Toolbox no entry is in use: there is no list to write yet.
        m_emptyList = fileBytesOrMissing(ProgramFixture::gamesListPath());

        QCOMPARE(m_program->restart(), MainWindow::StartOutcome::Started);
        showProgram();
        QCOMPARE(App.PathToDosbox, m_dosbox);
        QCOMPARE(App.NumberOfGames, count);
        QCOMPARE(shownTitles(), titles);
        const QString standardChanged = differences(standard, slotAt(0));
        QVERIFY2(standardChanged.isEmpty(), qPrintable(standardChanged));
        QVERIFY2(m_program->sink.messages.isEmpty(),
                 qPrintable(m_program->sink.messages.join(u'\n')));
        QVERIFY(m_program->quitByCloseButton());
        QCOMPARE(fileBytesOrMissing(ProgramFixture::gamesListPath()), m_emptyList);
        QCOMPARE(m_program->restart(), MainWindow::StartOutcome::Started);
        showProgram();
    }

    // "+", a game in a folder chosen by its program, the title the wizard proposes.
    void addsAFolderGameThroughTheWizard()
    {
        const qint64 count = App.NumberOfGames;
        // The first start shows the games included; the user's own list takes new games.
        chooseUsersList();
        const qint64 slot = openWizard();
        QVERIFY(slot > 0);
        verifyWhole(wizard(), QStringLiteral("wizard page 0"));
        press(wizard(), QStringLiteral("PgPnl0Radio1"));
        next(2);
        press(wizard(), QStringLiteral("PgPnl2Radio1"));
        m_files << inHome(QStringLiteral("DOS/ROCKET/GAME.BAT"));
        press(wizard(), QStringLiteral("BrowseAppBtn"));
        next(6);
        QCOMPARE(control<QLineEdit>(wizard(), QStringLiteral("TextField6"))->text(),
                 QStringLiteral("ROCKET"));
        finishWizard(slot, QLatin1String(m_games[FolderGame].title), int(count));
        m_games[FolderGame].shortName = slotAt(slot).ProfilShortname.toString();
    }

    // "+", a game that comes on a floppy: drive A: its image, drive C: a folder of its own.
    void addsAFloppyImageGameThroughTheWizard()
    {
        const qint64 count = App.NumberOfGames;
        const qint64 slot = openWizard();
        QVERIFY(slot > 0);
        press(wizard(), QStringLiteral("PgPnl0Radio0"));
        next(1);
        press(wizard(), QStringLiteral("PgPnl1Radio1"));
        m_files << inHome(QStringLiteral("DOS/Disks/FLOPPY.IMG"));
        press(wizard(), QStringLiteral("BrowseImgButton0"));
        next(4);
        press(wizard(), QStringLiteral("PgPnl4Radio0"));
        m_folders << inHome(QLatin1String(m_games[FloppyGame].folder));
        press(wizard(), QStringLiteral("BrowseFldrButton2"));
        next(6);
        finishWizard(slot, QLatin1String(m_games[FloppyGame].title), int(count));
        const GameSlot &g = slotAt(slot);
        QCOMPARE(g.DrivesMntType[0], 2);
        QCOMPARE(g.ImgMntFloppy[0], QStringLiteral("FLOPPY.IMG"));
        QCOMPARE(g.DrivesMntType[1], 1);
        m_games[FloppyGame].shortName = g.ProfilShortname.toString();
    }

    // "+", a game that comes on a CD: drive D: its image, drive C: a folder of its own.
    void addsACdImageGameThroughTheWizard()
    {
        const qint64 count = App.NumberOfGames;
        const qint64 slot = openWizard();
        QVERIFY(slot > 0);
        press(wizard(), QStringLiteral("PgPnl0Radio2"));
        next(3);
        press(wizard(), QStringLiteral("PgPnl3Radio1"));
        QCOMPARE(control<QComboBox>(wizard(), QStringLiteral("PgPnl3Popup"))->currentText(),
                 QStringLiteral("D:"));
        m_files << inHome(QStringLiteral("DOS/CD/QUEST.ISO"));
        press(wizard(), QStringLiteral("BrowseImgButton3"));
        next(4);
        press(wizard(), QStringLiteral("PgPnl4Radio0"));
        m_folders << inHome(QLatin1String(m_games[CdGame].folder));
        press(wizard(), QStringLiteral("BrowseFldrButton2"));
        next(6);
        finishWizard(slot, QLatin1String(m_games[CdGame].title), int(count));
        const GameSlot &g = slotAt(slot);
        QCOMPARE(g.DrivesMntType[3], 2);
        QCOMPARE(g.ImgMntCD[0][0], QStringLiteral("QUEST.ISO"));
        m_games[CdGame].shortName = g.ProfilShortname.toString();
    }

    // The folder game set up on the pages and in their dialogs, as a user clicks and types.
    void setsValuesOnThePages()
    {
        const qint64 slot = slotOf(m_games[FolderGame]);
        QVERIFY(slot > 0);
        QVERIFY(window()->parts().games->selectSlot(slot));
        const GameSlot before = slotAt(slot);

        // Game information: publisher, favourite, genre and a line of description.
        ui::GamePage *page = showPage(mainwindow::ShellPage::GameInfo);
        QVERIFY(page);
        auto *publisher = control<QLineEdit>(page, QStringLiteral("GameInfoField1"));
        QVERIFY(publisher && publisher->isVisible());
        publisher->setFocus();
        publisher->selectAll();
        QTest::keyClicks(publisher, kTypedPublisher);
        press(page, QStringLiteral("GameInfoCb"));
        press(page, QStringLiteral("GmsinfoBtn1"));
        auto *genre = openedDialog<gamefiles::GameInfoDialog>(QStringLiteral("genre dialog"));
        QVERIFY(genre);
        auto *genres = control<QListWidget>(genre, QStringLiteral("GameInfoListbox"));
        clickRow(genres, genres->item(kGenreRow));
        closeWith(genre, QStringLiteral("GameInfoBtn0"));
        press(page, QStringLiteral("GmsinfoBtn2"));
        auto *description
            = openedDialog<gamefiles::GameInfoDialog>(QStringLiteral("description dialog"));
        QVERIFY(description);
        press(description, QStringLiteral("DescrEditBtn0"));
        auto *rows = control<QListWidget>(description, QStringLiteral("GameDescrListbox"));
        QCOMPARE(rows->count(), 1);
        rows->item(0)->setText(kDescriptionLine);
        closeWith(description, QStringLiteral("GameInfoBtn0"));

        // Memory: a size and EMS off.
        QVERIFY((page = showPage(mainwindow::ShellPage::Memory)));
        auto *memory = control<QSlider>(page, QStringLiteral("MemSlider"));
        QVERIFY(memory && memory->isVisible());
        QVERIFY(memory->value() != kMemoryPosition);
        memory->setValue(kMemoryPosition);
        QVERIFY(control<QCheckBox>(page, QStringLiteral("MemCb1"))->isChecked());
        press(page, QStringLiteral("MemCb1"));

        // CPU: a core and a fixed count of cycles.
        QVERIFY((page = showPage(mainwindow::ShellPage::Cpu)));
        auto *core = control<ui::SegmentedWidget>(page, QStringLiteral("SegCtrlCpuCore"));
        QVERIFY(core && core->isVisible() && core->selected() != kCpuCore);
        QTest::mouseClick(core->segment(kCpuCore), Qt::LeftButton);
        auto *cycleKind = control<ui::SegmentedWidget>(page, QStringLiteral("SegCtrlCpuCycles"));
        QVERIFY(cycleKind->selected() != 2);
        QTest::mouseClick(cycleKind->segment(2), Qt::LeftButton);
        press(page, QStringLiteral("CpuPushBtn2"));
        auto *cycles = openedDialog<settings::CyclesDialog>(QStringLiteral("cycles dialog"));
        QVERIFY(cycles);
        control<QSlider>(cycles, QStringLiteral("Slider1"))->setValue(kFixedCycles);
        closeWith(cycles, QStringLiteral("OK_Btn0"));

        // Display: another VGA machine and a scaler.
        QVERIFY((page = showPage(mainwindow::ShellPage::Display)));
        ui::MachineTile *vgaTile = nullptr;
        for (auto *tile : page->findChildren<ui::MachineTile *>()) {
            if (tile->isVisible() && tile->isEnabled() && tile->key() == QLatin1String("VGA"))
                vgaTile = tile;
        }
        QVERIFY(vgaTile);
        QTest::mouseClick(vgaTile, Qt::LeftButton);
        auto *vga = control<ui::SegmentedWidget>(page, QStringLiteral("SegCtrlMachineVGA"));
        QVERIFY(vga && vga->isVisible());
        QTest::mouseClick(vga->segment(vga->selected() == 1 ? 2 : 1), Qt::LeftButton);
        press(page, QStringLiteral("GraphicsBtn0"));
        auto *scaler = openedDialog<settings::ScalerDialog>(QStringLiteral("scaler dialog"));
        QVERIFY(scaler);
        const std::optional<int> scalerPage = settings::scalerPageOf(kScaler);
        QVERIFY(scalerPage);
        QTest::mouseClick(
            control<ui::MachineTile>(scaler, QStringLiteral("ScalerCanvas%1").arg(*scalerPage + 1)),
            Qt::LeftButton);
        QListWidgetItem *scalerRow = nullptr;
        for (auto *rowsOfPage : scaler->findChildren<QListWidget *>()) {
            if (!rowsOfPage->isVisible())
                continue;
            const auto found = rowsOfPage->findItems(kScaler, Qt::MatchFixedString);
            if (!found.isEmpty()) {
                scalerRow = found.first();
                clickRow(rowsOfPage, scalerRow);
            }
        }
        QVERIFY(scalerRow);
        QVERIFY(scalerRow->isSelected());
        closeWith(scaler, QStringLiteral("ScalerPushBtn0"));

        // Sound: another Sound Blaster, the master level, other MIDI choices.
        QVERIFY((page = showPage(mainwindow::ShellPage::Sound)));
        const bool secondChecked
            = control<QPushButton>(page, QStringLiteral("BlasterCanvas2"))->isChecked();
        press(page, QStringLiteral("BlasterCanvas%1").arg(secondChecked ? 3 : 2));
        QVERIFY((page = showPage(mainwindow::ShellPage::Mixer)));
        press(page, QStringLiteral("CanvasMixer0"));
        // Both sides, whether or not the page links them.
        control<QSlider>(page, QStringLiteral("MixerSlider0"))->setValue(kMasterLevel);
        control<QSlider>(page, QStringLiteral("MixerSlider1"))->setValue(kMasterLevel);
        QVERIFY((page = showPage(mainwindow::ShellPage::Midi)));
        for (const char *tiles : {"CanvasMIDI%1", "CanvasMpu%1"}) {
            for (int tile = 0; tile < 3; ++tile) {
                auto *button = control<QPushButton>(page, QString::fromLatin1(tiles).arg(tile));
                if (button && button->isVisible() && button->isEnabled() && !button->isChecked()) {
                    press(page, button->objectName());
                    break;
                }
            }
        }

        // Input devices: a two-axis joystick, the mouse's sensitivity and its lock.
        QVERIFY((page = showPage(mainwindow::ShellPage::InputDevices)));
        press(page, QStringLiteral("CanvasJoystick1"));
        control<QSlider>(page, QStringLiteral("MouseSlider0"))->setValue(kMouseSensitivity);
        press(page, QStringLiteral("MouesChb0"));

        // Network: serial port 1 a null modem that listens on a port of its own.
        QVERIFY((page = showPage(mainwindow::ShellPage::Network)));
        QTest::mouseClick(
            control<ui::SegmentedWidget>(page, QStringLiteral("SegCtrlNetwork"))->segment(0),
            Qt::LeftButton);
        QPushButton *nullModem = nullptr;
        for (int position = 0; !nullModem && position <= 1; ++position) {
            control<QScrollBar>(page, QStringLiteral("NetworkScrollBar"))->setValue(position);
            for (int tile = 0; tile < settings::kSerialModes; ++tile) {
                auto *button
                    = control<QPushButton>(page, QStringLiteral("CanvasNetwork%1").arg(tile));
                if (button && button->isVisible() && button->text() == QLatin1String("Nullmodem"))
                    nullModem = button;
            }
        }
        QVERIFY(nullModem);
        press(page, nullModem->objectName());
        press(page, QStringLiteral("EditSerialBtn"));
        auto *serial = openedDialog<settings::SerialPortDialog>(QStringLiteral("serial dialog"));
        QVERIFY(serial);
        press(serial, QStringLiteral("NmRadio1"));
        press(serial, QStringLiteral("NmCheckbox1"));
        auto *port = control<QLineEdit>(serial, QStringLiteral("NmEditfield1"));
        port->setFocus();
        port->selectAll();
        QTest::keyClicks(port, QString::number(kNullModemPort));
        closeWith(serial, QStringLiteral("NmBtn1"));

        // Keyboard: DOSBox's own German layout.
        QVERIFY((page = showPage(mainwindow::ShellPage::Keyboard)));
        QTest::mouseClick(
            control<ui::SegmentedWidget>(page, QStringLiteral("KbdSegmCtrl"))->segment(2),
            Qt::LeftButton);
        auto *layouts = control<QListWidget>(page, QStringLiteral("KbdLb"));
        const auto layoutRows = layouts->findItems(kLayoutRow, Qt::MatchExactly);
        QVERIFY(!layoutRows.isEmpty());
        clickRow(layouts, layoutRows.first());

        // Two own AUTOEXEC lines in the editor of the Edit menu.
        QVERIFY(chooseMenuItem("EditAutoeMenu"));
        auto *editor
            = openedDialog<settings::AutoexecEditorDialog>(QStringLiteral("AUTOEXEC editor"));
        QVERIFY(editor);
        if (!control<QCheckBox>(editor, QStringLiteral("AeCb"))->isChecked())
            press(editor, QStringLiteral("AeCb"));
        auto *lines = control<QListWidget>(editor, QStringLiteral("AutoeListbox"));
        for (const QString &line : kOwnLines) {
            press(editor, QStringLiteral("AddLineBtn0"));
            lines->item(lines->count() - 1)->setText(line);
        }
        closeWith(editor, QStringLiteral("AutoButton0"));

        // A start parameter in the dialog of the Games menu.
        QVERIFY(chooseMenuItem("GamesParametersMenu"));
        auto *params = openedDialog<gamefiles::GameParamsDialog>(QStringLiteral("parameters"));
        QVERIFY(params);
        press(params, QStringLiteral("GpChkBox0"));
        auto *parameter = control<QLineEdit>(params, QStringLiteral("GpTxtField0"));
        parameter->setFocus();
        QTest::keyClicks(parameter, kParameter);
        closeWith(params, QStringLiteral("GameParamBtn0"));

        // Every value is stored as set.
        const GameSlot &g = slotAt(slot);
        QCOMPARE(g.GamePublisher, kTypedPublisher);
        QVERIFY(g.isfavorite);
        QCOMPARE(g.GameGenre, qint64(kGenreRow));
        QCOMPARE(g.GameDescription[0], kDescriptionLine);
        QCOMPARE(g.Scalertype, kScaler);
        QVERIFY(g.machinetype != before.machinetype);
        QVERIFY(g.SndCard != before.SndCard);
        QCOMPARE(g.MixerLeftCrnt[0], qint64(kMasterLevel));
        QCOMPARE(g.MixerRightCrnt[0], qint64(kMasterLevel));
        QVERIFY(g.MidiDevice != before.MidiDevice);
        QVERIFY(g.MidiMpu401 != before.MidiMpu401);
        QCOMPARE(g.Joysticktype, QStringLiteral("2axis"));
        QCOMPARE(g.MouseSensH, qint64(kMouseSensitivity));
        QVERIFY(g.Autolock != before.Autolock);
        QCOMPARE(g.Netserial[1], QStringLiteral("nullmodem"));
        QCOMPARE(g.NetPort[1], qint64(kNullModemPort));
        QCOMPARE(g.kbdlayout, kLayoutRow);
        QVERIFY(g.RunAutoexec);
        QCOMPARE(g.Autoexec[0], kOwnLines[0]);
        QCOMPARE(g.Autoexec[1], kOwnLines[1]);
        QVERIFY(g.GameParamsUse[0]);
        QCOMPARE(g.GameParamsText[0], kParameter);
    }

    // Each game run from its row: its marker, no complaint. The folder game shows that its values
    // reached DOSBox.
    void runsEachGameFromItsRow()
    {
        runGame(m_games[FolderGame],
                {QStringLiteral("RAN ") + kParameter, QStringLiteral("layout gr"),
                 QStringLiteral("%1:%1").arg(kMasterLevel)});
        if (QTest::currentTestFailed())
            return;
        const QString own = readDosFile(inHome(QLatin1String(m_games[FolderGame].folder))
                                        + QStringLiteral("/OWN.TXT"));
        QCOMPARE(own, QStringLiteral("first-own-line\r\nsecond-own-line\r\n"));
        const QString conf = QString::fromUtf8(m_games[FolderGame].conf);
        for (const QString &line :
             {QStringLiteral("core=normal"), QStringLiteral("ems=false"),
              QStringLiteral("cycles=fixed %1000").arg(kFixedCycles),
              QStringLiteral("scaler=") + kScaler, QStringLiteral("joysticktype=2axis"),
              QStringLiteral("sensitivity=%1").arg(kMouseSensitivity),
              QStringLiteral("serial1=nullmodem port:%1").arg(kNullModemPort),
              QStringLiteral("keyboardlayout=gr")})
            QVERIFY2(conf.contains(line), qPrintable(line + u'\n' + conf));
        runGame(m_games[FloppyGame], {QStringLiteral("from-the-floppy")});
        runGame(m_games[CdGame], {QStringLiteral("from-the-cd")});
    }

    // Quit and start again: every stored value of every game is back, the pages and dialogs show
    // the folder game's as before and the drive pages the image games' images (and showing
    // stores nothing), and each next run writes its configuration byte for byte as before.
    void restartBringsEverythingBack()
    {
        std::array<GameSlot, GameCount> before;
        for (int i = 0; i < GameCount; ++i) {
            const qint64 slot = slotOf(m_games[i]);
            QVERIFY(slot >= 0);
            before[i] = slotAt(slot);
        }
        // The drive pages of the image games tick their images.
        const QStringList floppyImages
            = tickedImages(slotOf(m_games[FloppyGame]), mainwindow::ShellPage::Floppy);
        QCOMPARE(floppyImages, QStringList {QStringLiteral("FLOPPY.IMG")});
        const QStringList cdImages
            = tickedImages(slotOf(m_games[CdGame]), mainwindow::ShellPage::CdRom);
        QCOMPARE(cdImages, QStringList {QStringLiteral("QUEST.ISO")});
        const QStringList shown = shownValues(slotOf(m_games[FolderGame]));
        QVERIFY(!shown.isEmpty());
        // The pages and dialogs show what the user set.
        for (const QString &line :
             {QStringLiteral("publisher ") + kTypedPublisher, QStringLiteral("favourite 1"),
              QStringLiteral("description ") + kDescriptionLine,
              QStringLiteral("memory %1").arg(kMemoryPosition), QStringLiteral("ems 0"),
              QStringLiteral("core %1").arg(kCpuCore), QStringLiteral("cycles 2"),
              QStringLiteral("fixed cycles %1").arg(kFixedCycles), QStringLiteral("machine VGA"),
              QStringLiteral("scaler ") + kScaler, QStringLiteral("master %1:%1").arg(kMasterLevel),
              QStringLiteral("serial 1 Nullmodem"),
              QStringLiteral("null modem server 1, port 1 %1").arg(kNullModemPort),
              QStringLiteral("layout mode 2"), QStringLiteral("layout ") + kLayoutRow,
              QStringLiteral("own lines run 1"), QStringLiteral("own line ") + kOwnLines[0],
              QStringLiteral("own line ") + kOwnLines[1],
              QStringLiteral("parameter 0: 1 ") + kParameter})
            QVERIFY2(shown.contains(line), qPrintable(line + u'\n' + shown.join(u'\n')));
        QVERIFY(m_program->quitByCloseButton());
        QCOMPARE(m_program->restart(), MainWindow::StartOutcome::Started);
        showProgram();
        verifyWhole(window(), QStringLiteral("the main window after the restart"));
        for (int i = 0; i < GameCount; ++i) {
            const qint64 slot = slotOf(m_games[i]);
            QVERIFY2(slot >= 0, m_games[i].title);
            QVERIFY(rowOf(slot) >= 0);
            const QString changed = differences(before[i], slotAt(slot));
            QVERIFY2(changed.isEmpty(),
                     qPrintable(QLatin1String(m_games[i].title) + u'\n' + changed));
        }
        QCOMPARE(tickedImages(slotOf(m_games[FloppyGame]), mainwindow::ShellPage::Floppy),
                 floppyImages);
        QCOMPARE(tickedImages(slotOf(m_games[CdGame]), mainwindow::ShellPage::CdRom), cdImages);
        const qint64 folderSlot = slotOf(m_games[FolderGame]);
        QCOMPARE(shownValues(folderSlot), shown);
        for (int i = 0; i < GameCount; ++i) {
            const QString changedByShowing = differences(before[i], slotAt(slotOf(m_games[i])));
            QVERIFY2(changedByShowing.isEmpty(),
                     qPrintable(QLatin1String(m_games[i].title) + u'\n' + changedByShowing));
        }

        for (JourneyGame &game : m_games) {
            const QByteArray confBefore = game.conf;
            runGame(game, {});
            if (QTest::currentTestFailed())
                return;
            if (game.conf != confBefore)
                QFAIL(qPrintable(QLatin1String(game.title) + u'\n'
                                 + lineDifferences(confBefore, game.conf, QStringLiteral("before"),
                                                   QStringLiteral("after"))));
        }
    }

    // The library saved as a named copy, two games removed with "-", the copy restored: both
    // games are back in the list with every stored value, and the third is as it was.
    void restoredCopyBringsTwoRemovedGamesBack()
    {
        std::array<GameSlot, GameCount> before;
        for (int i = 0; i < GameCount; ++i) {
            const qint64 slot = slotOf(m_games[i]);
            QVERIFY(slot >= 0);
            before[i] = slotAt(slot);
        }
        // File menu: save a copy of the games list.
        QVERIFY(chooseMenuItem("FileRestoreGmsListMenuitem0"));
        auto *save = openedDialog<windows::GamesListCopiesWindow>(QStringLiteral("saving a copy"));
        QVERIFY(save);
        press(save, QStringLiteral("SaveGmsBtn1"));
        QVERIFY(QFileInfo::exists(data::gamesListFolder() + u'/' + data::gamesListCopyFileName()));
        press(save, QStringLiteral("SaveGmsBtn0"));
        QTRY_VERIFY(!window()->findChild<windows::GamesListCopiesWindow *>());

        for (const int removed : {FolderGame, FloppyGame}) {
            const qint64 slot = slotOf(m_games[removed]);
            QVERIFY(slot >= 0);
            const QModelIndex row = list()->model()->index(rowOf(slot), 1);
            list()->scrollTo(row);
            QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                              list()->visualRect(row).center());
            QCOMPARE(App.CurrentSelGame, slot);
            press(window(), QStringLiteral("RemoveGmsBtn"));
            QWidget *sheet = window()->findChild<QWidget *>(QStringLiteral("RemoveRequestWindow"));
            QVERIFY(sheet);
            verifyWhole(sheet, QStringLiteral("removing a game"));
            press(sheet, QStringLiteral("RemoveButton1"));
            QTRY_VERIFY(!window()->findChild<QWidget *>(QStringLiteral("RemoveRequestWindow")));
            QCOMPARE(slotOf(m_games[removed]), -1);
            QCOMPARE(rowOf(slot), -1);
        }

        // File menu: restore the copy.
        QVERIFY(chooseMenuItem("FileRestoreGmsListMenuitem1"));
        auto *restore
            = openedDialog<windows::GamesListCopiesWindow>(QStringLiteral("restoring a copy"));
        QVERIFY(restore);
        const qsizetype told = m_program->sink.messages.size();
        press(restore, QStringLiteral("SaveGmsBtn1"));
        QCOMPARE(m_program->sink.messages.mid(told).size(), 1);
        QVERIFY(m_program->sink.messages.constLast().startsWith(
            startup::gamesListRestoredText()
            + QStringLiteral("\nThe games list it replaced is kept as")));
        press(restore, QStringLiteral("SaveGmsBtn0"));
        QTRY_VERIFY(!window()->findChild<windows::GamesListCopiesWindow *>());

        for (int i = 0; i < GameCount; ++i) {
            const qint64 slot = slotOf(m_games[i]);
            QVERIFY2(slot >= 0, m_games[i].title);
            const QString changed = differences(before[i], slotAt(slot));
            QVERIFY2(changed.isEmpty(),
                     qPrintable(QLatin1String(m_games[i].title) + u'\n' + changed));
            QVERIFY2(rowOf(slot) >= 0, m_games[i].title);
        }
        // The restored games run as before the removal, with the same configuration.
        for (const int removed : {FolderGame, FloppyGame}) {
            JourneyGame &game = m_games[removed];
            const QByteArray confBefore = game.conf;
            runGame(game,
                    {removed == FolderGame ? QStringLiteral("RAN ") + kParameter
                                           : QStringLiteral("from-the-floppy")});
            if (QTest::currentTestFailed())
                return;
            if (game.conf != confBefore)
                QFAIL(qPrintable(QLatin1String(game.title) + u'\n'
                                 + lineDifferences(confBefore, game.conf, QStringLiteral("before"),
                                                   QStringLiteral("after"))));
        }
    }
};

// The journeys run on a screen of a usual desktop, where the main window takes the size its
// pages ask for; the offscreen platform's own screen is smaller than any a user has.
int main(int argc, char **argv)
{
    QTemporaryDir screen;
    const QString config = screen.filePath(QStringLiteral("screen.json"));
    if (!screen.isValid()
        || !writeFile(config, R"({"screens": [{"name": "Desktop", "x": 0, "y": 0, "width": 1600,
                                  "height": 1000, "logicalDpi": 96, "logicalBaseDpi": 96,
                                  "dpr": 1}]})"))
        return 1;
    if (qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen"))
        == QLatin1String("offscreen"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    JourneysTest test;
    return mvtest::runTest(&test, argc, argv);
}
#include "tst_journeys.moc"
