// The entries of the gallery, and the factories of those that need a state to show.

#include <fcntl.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QProcessEnvironment>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include "common/DiskImages.h"
#include "common/FactsFixtures.h"
#include "common/GamesList7Fixtures.h"
#include "common/MixerControls.h"
#include "common/TestFiles.h"
#include "common/TestPalette.h"
#include "core/App.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "core/TextCleanup.h"
#include "core/TextSizes.h"
#include "data/ArraySizing.h"
#include "data/GamesListCopies.h"
#include "data/GamesListReader.h"
#include "data/GamesListWriter.h"
#include "documents/BatchFileDialog.h"
#include "documents/DocumentQuestions.h"
#include "documents/MountDocumentDialog.h"
#include "emulator/ConsoleWindow.h"
#include "emulator/EmulatorRun.h"
#include "emulator/RunCommands.h"
#include "entries/AddGamesWizard.h"
#include "entries/RemoveRequestSheet.h"
#include "gallery/Gallery.h"
#include "gamefiles/CapturesFolderDialog.h"
#include "gamefiles/GameIconDialog.h"
#include "gamefiles/GameInfoDialog.h"
#include "gamefiles/GameParamsDialog.h"
#include "gamefiles/ToolboxEntrySheet.h"
#include "images/DriveSizeDialog.h"
#include "images/FreeSizeDialog.h"
#include "images/ImageFileSystemDialog.h"
#include "images/ImageMakerWizard.h"
#include "mainwindow/AppSupportPage.h"
#include "mainwindow/GamesListWidget.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageHostWidget.h"
#include "mainwindow/ShellRules.h"
#include "mainwindow/WindowPartsActions.h"
#include "mainwindow/drives/FloppyCdDrivePage.h"
#include "mainwindow/drives/HardDiskDrivePage.h"
#include "menus/AboutWindow.h"
#include "menus/IndicationWindow.h"
#include "menus/MainMenuBar.h"
#include "menus/MenuActions.h"
#include "menus/MenuRules.h"
#include "settings/sound/MidiPage.h"
#include "settings/sound/MixerPage.h"
#include "settings/sound/MixerSettingsDialog.h"
#include "settings/sound/SampleRateDialog.h"
#include "settings/sound/SoundBaseAddressDialog.h"
#include "settings/sound/SoundDevicesPage.h"
#include "settings/sound/SoundIrqDmaDialog.h"
#include "settings/sound/SoundTexts.h"
#include <QTabWidget>

#include "mounting/MountTexts.h"
#include "platform/ModifierKeys.h"
#include "platform/SpecialFolders.h"
#include "preferences/EmulatorPathsPage.h"
#include "preferences/PreferencesWindow.h"
#include "preferences/RemoveLanguageFileDialog.h"
#include "settings/autoexec/AutoexecEditorDialog.h"
#include "settings/cpu/AdvancedCyclesDialog.h"
#include "settings/cpu/CpuPage.h"
#include "settings/cpu/CpuTypeDialog.h"
#include "settings/cpu/CycleStepsDialog.h"
#include "settings/cpu/CyclesDialog.h"
#include "settings/cpu/CyclesMaximumDialog.h"
#include "settings/display/DisplayPage.h"
#include "settings/display/FrameskipDialog.h"
#include "settings/display/GlideDialog.h"
#include "settings/display/MachineOptionDialog.h"
#include "settings/display/RenderOptionsSheet.h"
#include "settings/display/ResolutionDialog.h"
#include "settings/display/RunDosboxWindow.h"
#include "settings/display/ScalerDialog.h"
#include "settings/display/ScreenSizeListDialog.h"
#include "settings/display/VgaOptionsDialog.h"
#include "settings/input/InputDevicesPage.h"
#include "settings/input/MouseSensitivitySheet.h"
#include "settings/keyboard/CodePageSheet.h"
#include "settings/keyboard/KeyMapperSheet.h"
#include "settings/keyboard/KeyboardLayouts.h"
#include "settings/keyboard/KeyboardOptionsSheet.h"
#include "settings/keyboard/KeyboardPage.h"
#include "settings/memory/MemoryPage.h"
#include "settings/memory/MemsizeSheet.h"
#include "settings/network/CountSerialPortsWindow.h"
#include "settings/network/NetworkPage.h"
#include "settings/network/SerialPortDialog.h"
#include "settings/sound/MidiPage.h"
#include "settings/sound/MixerPage.h"
#include "settings/sound/MixerSettingsDialog.h"
#include "settings/sound/SampleRateDialog.h"
#include "settings/sound/SoundBaseAddressDialog.h"
#include "settings/sound/SoundDevicesPage.h"
#include "settings/sound/SoundIrqDmaDialog.h"
#include "settings/sound/SoundTexts.h"
#include "startup/FullScreenOfferDialog.h"
#include "startup/StartupProgressWindow.h"
#include "startup/StartupTexts.h"
#include "toolbox/ToolboxAboutSheet.h"
#include "toolbox/ToolboxDocumentWindow.h"
#include "toolbox/ToolboxDriveDialog.h"
#include "toolbox/ToolboxEntries.h"
#include "ui/CountCdSheet.h"
#include "ui/FolderWalkWindow.h"
#include "ui/MessageDialog.h"
#include "ui/MirroredSplitter.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/RunOutputsWindow.h"
#include "ui/SmallMessageSheet.h"
#include "ui/VersionQueryWindow.h"
#include "ui/WindowFit.h"
#include "windows/AppSupportConfirmDialog.h"
#include "windows/ContentViewerDialog.h"
#include "windows/CopyToolboxSheet.h"
#include "windows/GamesListCopiesWindow.h"
#include "windows/MountCommandsWindow.h"
#include "windows/RamDiskDialog.h"
#include "windows/RunDosbHelpWindow.h"
#include "windows/RunGameWindow.h"
#include "windows/ShortcutsWindow.h"
#include "windows/TextFileWindow.h"
#include "windows/ViewerTexts.h"

namespace gallery {

namespace {

// The console window after a short run of the stand-in emulator that ended well.
std::unique_ptr<QWidget> consoleWindow()
{
    // App is one object shared by the factories, so the state this window depends on is written
    // here, before the window is constructed, and does not hang on which entry ran earlier. Index
    // 2 of the position, size and text-size arrays belongs to this window; the shortcuts window
    // uses index 1 of the same arrays.
    App.WndwPosH[2] = 40;
    App.WndwPosV[2] = 40;
    App.WndwWidth[2] = 560;
    App.WndwHeight[2] = 300;
    App.ShTSize[2] = 12;
    App.CloseConsoleWndw = false;
    auto window = std::make_unique<emulator::ConsoleWindow>();
    // The unique_ptr returned to the caller owns the window. With WA_DeleteOnClose on, closing it
    // would make Qt delete it as well, and the pointer would then free the same object a second
    // time.
    window->setAttribute(Qt::WA_DeleteOnClose, false);

    emulator::CommandLine line;
    line.program = QStringLiteral(MV_FAKE_EMULATOR);
    // The run is created with the window as its parent, so Qt frees it together with the window
    // and nothing here deletes it. It has to live that long, since the window is still showing it
    // after this function has returned.
    auto *run = new emulator::EmulatorRun(line, window.get());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The variable is added to a copy of the process's own environment, so the started program
    // keeps PATH, the locale and the like. The text in it is what the program is to print, which
    // makes the console's content the same on each machine.
    environment.insert(QStringLiteral("MV_FAKE_OUTPUT"),
                       QStringLiteral("DOSBox version 0.74-3\n"
                                      "Copyright 2002-2019 DOSBox Team, published under GNU GPL.\n"
                                      "---\n"
                                      "CONFIG:Loading primary settings from config file "
                                      "/home/player/.dosbox/dosbox-0.74-3.conf\n"
                                      "MIDI:Opened device:none\n"));
    // A child process gets its environment at the moment it is started, so this has to come before
    // start().
    run->setEnvironment(environment);
    // The spy is attached before start(), because a short run may end at once, and a signal
    // emitted before the spy listens would not be counted.
    QSignalSpy ended(run, &emulator::EmulatorRun::ended);
    // Three outcomes are covered. If start() fails there is nothing to wait for; if the run has
    // already ended, waiting for one more signal would use up the full ten seconds; otherwise
    // wait() runs the event loop until the signal comes or 10000 ms have passed. Its result is not
    // looked at, so the window is built in each case.
    if (run->start() && !run->hasEnded())
        ended.wait(10000);
    window->showRun(run);
    App.activateVar = 0;
    window->checkEmulator();
    return window;
}

// The width of the main window's page area at its natural size and the standard font: a drive
// page is pictured that wide, and as tall as it needs.
constexpr int kPageAreaWidth = 530;

// A drive page showing a game whose drives are set up as `setUp` leaves them.
std::unique_ptr<QWidget> drivePage(mainwindow::FloppyCdDrivePage::Kind kind,
                                   const std::function<void(GameSlot &)> &setUp)
{
    constexpr qint64 kGame = 15;
    // The list is grown, never shrunk: index 15 needs 16 slots, so a list of 10 becomes 16 while
    // one of 24 stays as it is. This must come before the reference to the slot is taken, because
    // resizing may move the slots.
    if (App.Games.size() <= std::size_t(kGame))
        App.Games.resize(std::size_t(kGame) + 1);
    GameSlot &game = slotAt(kGame);
    // The slot may still hold the drives another entry set up. Assigning a fresh GameSlot clears
    // them, so setUp starts from the defaults and has to write just the fields its picture is
    // about. It runs after the title and ImgBoot are stored and could therefore change those too.
    game = GameSlot {};
    game.GameTitle = QStringLiteral("Starlight Courier 4: The Hidden Oracle");
    game.ImgBoot = QStringLiteral("n");
    setUp(game);
    auto page = std::make_unique<mainwindow::FloppyCdDrivePage>(kind);
    // As in the main window, whose sheets the page's buttons open.
    const auto sheet = [](qint64, int) {};
    page->setSheets(sheet, sheet, sheet);
    // showSlot() reads the slot, so it comes after setUp. The facts say which emulator the page is
    // for; 74 stands for version 0.74.
    page->showSlot(kGame, mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74));
    // The hint is asked for after showSlot(), since what the page shows decides how tall it must
    // be. expandedTo() takes the larger value in each direction: a hint of 480 by 300 gives 530 by
    // 300, and one of 560 by 300 stays as it is, because the 0 never raises the height.
    page->resize(page->sizeHint().expandedTo(QSize(kPageAreaWidth, 0)));
    return page;
}

// The folder of disk images the drive pages show, "~/DOS/Courier4/Disks", holding `names`.
QString imagesFolder(const QStringList &names)
{
    // The folder is created under the real home path, while the function returns the same place
    // written with "~". That short form is what gets stored in the game, so the two spellings have
    // to be changed together.
    const QString folder = QDir::homePath() + QStringLiteral("/DOS/Courier4/Disks");
    QDir().mkpath(folder);
    // The page lists only files whose bytes are images of its drive's kind.
    for (const QString &name : names) {
        const QString path = folder + QLatin1Char('/') + name;
        // The extension picks the content, without regard to case: "COURIER4.ISO" is written as an
        // ISO 9660 image and "DISK1.IMG" as a FAT12 floppy. Each gets a small README.TXT, so it is
        // an image with a file in it and not an empty file with a fitting name.
        if (name.endsWith(QLatin1String(".ISO"), Qt::CaseInsensitive))
            mvtest::makeIso9660(path, {{"README.TXT", "x"}});
        else
            mvtest::makeFat12Floppy(path, {{"README.TXT", "x"}});
    }
    return QStringLiteral("~/DOS/Courier4/Disks");
}

// A game's folder "~/DOS/Unlisted" with a program and a readme named as any name, and two of each
// whose names, written in a DOS code page, are not UTF-8: the lists leave those out and say so.
QString folderWithNamesNotUtf8()
{
    const QString folder = QDir::homePath() + QStringLiteral("/DOS/Unlisted");
    QDir().mkpath(folder);
    // The path is put together as bytes from here on. A QString would have to decode the names,
    // and a lone byte such as 0x81 has no meaning in UTF-8, so it could not be carried through
    // unchanged.
    const QByteArray bytes = QFile::encodeName(folder) + '/';
    // A hex escape in a C++ literal swallows as many hex digits as follow it. These work because
    // the next letter is L, H or S, none of which is a hex digit; a name with A to F straight
    // after the escape would need its literal split in two.
    for (const QByteArray &name :
         {QByteArray("GAME.EXE"), QByteArray("README.TXT"), QByteArray("M\x81LL.EXE"),
          QByteArray("H\xf6HLE.COM"), QByteArray("L\x94SUNG.TXT")}) {
        // The system call takes the bytes as they stand, where QFile would want a QString. O_CREAT
        // without O_TRUNC leaves a file of an earlier call alone, 0644 is further narrowed by the
        // umask, and O_CLOEXEC keeps the descriptor out of child processes. The files stay empty,
        // since here it is the names that count.
        const int fd = ::open((bytes + name).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        // A file system that refuses such a name gives -1. The name is then skipped and the loop
        // goes on, so the folder simply holds fewer files.
        if (fd >= 0)
            ::close(fd);
    }
    return QStringLiteral("~/DOS/Unlisted");
}

// Writes `bytes` as the file `name` of the game's CD folder `folder` in "~/DOS/Courier4".
void writeCdFile(const QString &folder, const QString &name, const QByteArray &bytes)
{
    // With an empty `folder` the file lands in the game's folder itself: the path becomes
    // ".../Courier4/" plus "/KEEN4E.EXE", and the doubled slash counts as one. WriteOnly truncates
    // an existing file, so calling this again with the same arguments gives the same result. A
    // file that cannot be opened is skipped without a message.
    const QString path = QDir::homePath() + QStringLiteral("/DOS/Courier4/") + folder;
    QDir().mkpath(path);
    QFile file(path + QLatin1Char('/') + name);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// The game's folder "~/DOS/Courier4" holding its program and readme, as a look again finds it.
QString courierFolderWithItsProgram()
{
    // The empty folder argument puts both files directly into the game's folder and not into a
    // subfolder. KEEN4E.EXE has to match the GameExefile stored by the entry that uses this
    // helper.
    for (const char *name : {"KEEN4E.EXE", "README.TXT"})
        writeCdFile(QString(), QString::fromLatin1(name), "x");
    return QStringLiteral("~/DOS/Courier4");
}

// A folder of two cue sheets, the first of which names a track outside it, as
// "~/DOS/Courier4/CDs".
QString cueSheetFolder()
{
    // Binds the subfolder, so that the calls below name just the file and its content.
    const auto write = [](const QString &name, const QByteArray &bytes) {
        writeCdFile(QStringLiteral("CDs"), name, bytes);
    };
    // The tracks are created so that the FILE lines of the sheets below lead to files that exist.
    // One byte in each is enough to have them there; there is no audio or disc data in them.
    for (const char *track : {"COURIER4.BIN", "TRACK02.WAV", "BONUS.BIN"})
        write(QString::fromLatin1(track), "x");
    // File names in a cue sheet are relative to the sheet. The third one therefore leads from
    // ".../Courier4/CDs" up to ".../Courier4/REPORT.DOC", which lies outside the folder and which
    // none of the helpers here create.
    write(QStringLiteral("COURIER4.CUE"),
          "FILE \"COURIER4.BIN\" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n"
          "FILE \"TRACK02.WAV\" WAVE\n  TRACK 02 AUDIO\n    INDEX 01 00:00:00\n"
          "FILE \"../REPORT.DOC\" BINARY\n  TRACK 03 MODE1/2352\n    INDEX 01 00:00:00\n");
    // A second, complete sheet with one track, so that the folder offers a choice of sheets beside
    // the one the game has ticked.
    write(QStringLiteral("BONUS.CUE"),
          "FILE \"BONUS.BIN\" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n");
    return QStringLiteral("~/DOS/Courier4/CDs");
}

// A folder of four cue sheets of a CD collection, fifteen tracks each, as
// "~/DOS/Courier4/Collection": ticked together, their tracks would outgrow the page.
QString cueSheetsFolder()
{
    const auto write = [](const QString &name, const QByteArray &bytes) {
        writeCdFile(QStringLiteral("Collection"), name, bytes);
    };
    // Four discs with fifteen tracks each make 60 track files and 4 sheets, 64 files in all. The
    // length matters: with fewer tracks the ticked sheets might fit on the page, and the entry
    // would no longer show the case it is there for.
    for (int disc = 1; disc <= 4; ++disc) {
        QByteArray sheet;
        for (int track = 1; track <= 15; ++track) {
            // Builds the track's name from disc, zero-padded track number and extension. Disc 1
            // gives "DISC1-01.BIN" for its first track and "DISC1-02.WAV" for its second, up to
            // "DISC1-15.WAV".
            const QString name
                = QStringLiteral("DISC%1-%2.%3")
                      .arg(disc)
                      .arg(track, 2, 10, QLatin1Char('0'))
                      .arg(track == 1 ? QStringLiteral("BIN") : QStringLiteral("WAV"));
            write(name, "x");
            // Adds the three lines of one track with the name just written, so sheet and files
            // cannot drift apart. Track 1 is the data track (BINARY, MODE1/2352) and the rest are
            // sound (WAVE, AUDIO). The conditional needs its parentheses, because + binds more
            // tightly than ?: does.
            sheet += "FILE \"" + name.toLatin1() + (track == 1 ? "\" BINARY\n" : "\" WAVE\n")
                + QStringLiteral("  TRACK %1 %2\n    INDEX 01 00:00:00\n")
                      .arg(track, 2, 10, QLatin1Char('0'))
                      .arg(track == 1 ? QStringLiteral("MODE1/2352") : QStringLiteral("AUDIO"))
                      .toLatin1();
        }
        // The sheet is written once its track loop is done. The entry that ticks these sheets
        // builds the names "DISC1.CUE" to "DISC4.CUE" by itself, so a change of the pattern here
        // has to be made there too.
        write(QStringLiteral("DISC%1.CUE").arg(disc), sheet);
    }
    return QStringLiteral("~/DOS/Courier4/Collection");
}

// The hard-disk page showing drive `drive` of the game in `slot` (a user's game at 15, an
// included game at 7), set up as `setUp` leaves it.
std::unique_ptr<QWidget> hardDiskPage(qint64 slot, int drive,
                                      const std::function<void(GameSlot &)> &setUp)
{
    // Grows the list if needed and never shrinks it: slot 7 asks for at least 8 slots, slot 15 for
    // at least 16. The reference to the slot is taken afterwards, since growing may move the
    // slots.
    if (App.Games.size() <= std::size_t(slot))
        App.Games.resize(std::size_t(slot) + 1);
    GameSlot &game = slotAt(slot);
    game = GameSlot {};
    game.GameTitle = QStringLiteral("Starlight Courier 4: The Hidden Oracle");
    game.ImgBoot = QStringLiteral("n");
    // This name lives in App and not in the slot, so clearing the slot does not reset it. It is
    // written here each time, before setUp and before the page reads it.
    App.BaseDrivecName = QStringLiteral("dosbase");
    setUp(game);
    auto page = std::make_unique<mainwindow::HardDiskDrivePage>();
    // As in the main window, whose sheets the page's buttons open.
    const auto sheet = [](qint64, int) {};
    page->setSheets(sheet, sheet);
    // First the slot and the facts, then the drive: showDrive() chooses among the drives of the
    // slot already shown. The number is the index used by the slot's drive arrays, where the
    // entries below use 1 for C: and 2 for D:.
    page->showSlot(slot, mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74));
    page->showDrive(drive);
    // What a look again says holds the time of the press: a picture, or two presses a second
    // apart, would differ by it.
    page->setClockForTesting([] { return QTime(14, 5, 30); });
    page->resize(page->sizeHint().expandedTo(QSize(kPageAreaWidth, 0)));
    return page;
}

// A game with sound set up, as the sound devices page shows it on `tab` under `facts`.
std::unique_ptr<QWidget> soundDevicesPage(int tab, const EmulatorFacts &facts)
{
    // Gives the list exactly 20 slots, so a longer list left by another entry is cut. Slot 15 is
    // then valid, and NumberOfGames names it as the last game.
    App.Games.resize(20);
    App.NumberOfGames = 15;
    GameSlot &g = App.Games[15];
    g.GameTitle = QStringLiteral("Starlight Courier 4");
    g.SndCard = QStringLiteral("sbpro2");
    g.SbMixer = true;
    g.gus = true;
    g.GusInstalledTo = 1;
    g.tandysound = QStringLiteral("auto");
    g.PCSpeakerStr = QStringLiteral("impulse");
    g.disney = true;
    g.OplMode = QStringLiteral("opl3");
    g.OplEmu = QStringLiteral("nuked");
    App.MountToolboxasdrive = QStringLiteral("T:");
    auto page = std::make_unique<settings::SoundDevicesPage>();
    // findChild() looks the tab widget up by its object name and gives null if there is none, so
    // the name here has to follow the page's. The entries use tab 0 for Sound Blaster, 1 for the
    // Gravis UltraSound, 2 for Tandy, 3 for the other devices and 4 for OPL. The tab is chosen
    // before the slot is shown.
    page->findChild<QTabWidget *>(QStringLiteral("TabPanelSnd"))->setCurrentIndex(tab);
    page->showSlot(15, facts);
    return page;
}

// Declared ahead of its definition further down, because the mixer page and the memory page call
// it before the compiler has reached that definition.
EmulatorFacts galleryFacts(const char *variant, qint64 vv, const char *year);

// The mixer page on a game whose Gravis UltraSound channel is muted, showing that channel.
std::unique_ptr<QWidget> mixerPage()
{
    App.Games.resize(20);
    App.NumberOfGames = 15;
    GameSlot &g = App.Games[15];
    g.GameTitle = QStringLiteral("Starlight Courier 4");
    // The four lists run in parallel, one position for each channel. Position 2 shows a channel
    // whose sides differ (120 and 90) and are not moved together; position 3 has 60 on both sides,
    // moves them together and is the muted one.
    g.MixerLeftCrnt = {100, 80, 120, 60, 100, 100};
    g.MixerRightCrnt = {100, 80, 90, 60, 100, 100};
    g.MixerSimultan = {true, true, false, true, true, true};
    g.MixerMute = {false, false, false, true, false, false};
    auto page = std::make_unique<settings::MixerPage>();
    page->showSlot(15, galleryFacts("DOSBox", 74, "2019"));
    // The channel is picked after showSlot(), once the page has the game's values. The 3 is the
    // position that MixerMute above marks as true, so the two must stay in step.
    mvtest::pickMixerChannel(page.get(), 3);
    return page;
}

// The MIDI page on a game with an MPU-401 in UART mode and a configuration, under `facts`.
std::unique_ptr<QWidget> midiPage(const EmulatorFacts &facts)
{
    // The same slot and list length as the sound page uses. Both MIDI entries store the same game,
    // so what differs between their pictures comes from the facts passed in.
    App.Games.resize(20);
    App.NumberOfGames = 15;
    GameSlot &g = App.Games[15];
    g.GameTitle = QStringLiteral("Parrot Cove");
    g.MidiDevice = QStringLiteral("alsa");
    g.MidiMpu401 = QStringLiteral("uart");
    // "128:0" is an address as the ALSA sequencer writes it, client number and port number, and so
    // fits the "alsa" device chosen above.
    g.MidiConfig = QStringLiteral("128:0");
    g.MidiDelaysysex = true;
    auto page = std::make_unique<settings::MidiPage>();
    page->showSlot(15, facts);
    return page;
}

// The CPU page on a game set up for DOSBox-X, shown under `facts`.
std::unique_ptr<QWidget> cpuPage(const EmulatorFacts &facts)
{
    // The reset must stay the first step, since it would throw away whatever had been written to
    // App before it. After it the slot holds nothing but defaults, so the fields below are the
    // whole difference from a new game.
    resetAppForTesting();
    App.Games.resize(20);
    GameSlot &game = App.Games[15];
    game.GameTitle = QStringLiteral("Palace of Sand");
    game.CpuCore = QStringLiteral("dynamic");
    game.CpuType = QStringLiteral("pentium_mmx");
    game.Priority = {QStringLiteral("Higher"), QStringLiteral("Pause")};
    game.CpuCyclType = QStringLiteral("auto");
    auto page = std::make_unique<settings::CpuPage>();
    page->showSlot(15, facts);
    return page;
}

// A game with its cycles set up, for the cycles dialogs.
GameSlot cyclesGame()
{
    // The game is built as a value and never stored in App. Each caller gets a copy of its own,
    // which is why the entry for "max" can change CpuCyclType on its copy without the other cycles
    // dialogs seeing it.
    GameSlot game;
    game.GameTitle = QStringLiteral("Wing Commander II: Vengeance of the Kilrathi");
    // "auto" goes with both a real-mode default ("3000") and a protected-mode part, each with its
    // own flag switched on below, so that the dialogs have a value in each of those places.
    game.CpuCyclType = QStringLiteral("auto");
    game.cpucycling = 24;
    game.MaxCpuCycles = 80;
    game.cycleup = 10;
    game.cycledown = 20;
    game.CpuCyclRmDef = QStringLiteral("3000");
    game.UseCyclRmDef = true;
    game.CpuCyclPmDef = 1;
    game.UseCyclPmDef = true;
    game.CpuCyclLimit = QStringLiteral("20000");
    return game;
}

// The memory page on a game with loadfix on, shown under `facts`; with Alt held the memory-size
// button stands in the slider's place.
std::unique_ptr<QWidget> memoryPage(const EmulatorFacts &facts, bool altHeld)
{
    // Reset first, then the list, then the slot: the reset would wipe the game if it came later,
    // and the reference to slot 15 is valid just after the list has been sized.
    resetAppForTesting();
    App.Games.resize(20);
    GameSlot &game = App.Games[15];
    game.GameTitle = QStringLiteral("Ultima VII: The Black Gate");
    game.Memsize = 32;
    game.UseLoadfix = true;
    game.Loadfix = 64;
    game.MemVar = {true, true, false};
    game.MemEmsStr = QStringLiteral("emm386");
    auto page = std::make_unique<settings::MemoryPage>();
    page->showSlot(15, facts);
    // The override stands in for the real keyboard, and followOptionKey() makes the page look at
    // it now, so the page is in its final state when it is returned. Both calls are made for
    // either value of altHeld: with false, a key that someone really holds down does not get into
    // the picture.
    platform::setOptionKeyForTesting(altHeld);
    page->followOptionKey();
    // The key stays held while the page is there: the page looks at it again every second it is
    // shown, and a check that takes longer (a loaded machine's, a screen reader's) found the
    // key let go and the page changed under it.
    if (altHeld) {
        // The override belongs to the whole process, so it has to end with the page or the next
        // page would find the key held. The lambda captures nothing and so touches no part of the
        // page, which is already being destroyed when this signal comes. std::nullopt hands the
        // question back to the real keyboard.
        QObject::connect(page.get(), &QObject::destroyed,
                         [] { platform::setOptionKeyForTesting(std::nullopt); });
    } else {
        platform::setOptionKeyForTesting(std::nullopt);
    }
    return page;
}

// The memory page opened with the Option key held, let go once the page is on screen: the row of
// the size comes on screen then.
std::unique_ptr<QWidget> memoryPageWithOptionKeyLetGo()
{
    // Built with the key held, this page also carries the hook that clears the override when it is
    // destroyed. Clearing it earlier, as done below, does no harm, since setting std::nullopt
    // twice has the same result.
    std::unique_ptr<QWidget> page = memoryPage(galleryFacts("DOSBox", 74, "2019"), true);
    // The page has to be on screen before the key is let go, as this entry is about rows that
    // appear in a visible page. If they were switched before the first showing, they would be laid
    // out together with the rest.
    page->show();
    (void)QTest::qWaitForWindowExposed(page.get());
    // false says that the key is not held, whatever the keyboard says; std::nullopt would ask the
    // keyboard. The page is made to look while that answer stands, and then the override is
    // removed.
    platform::setOptionKeyForTesting(false);
    // The cast is sound because memoryPage() creates a MemoryPage and nothing else; it hands it
    // back as a QWidget, which has no followOptionKey().
    static_cast<settings::MemoryPage *>(page.get())->followOptionKey();
    platform::setOptionKeyForTesting(std::nullopt);
    return page;
}

// The keyboard page on a game with the layout `layout` in mode `mode`, shown under `vv`.
std::unique_ptr<QWidget> keyboardPage(qint64 vv, qint64 mode, const QString &layout)
{
    resetAppForTesting();
    App.Games.resize(20);
    // Slot 0 is the standard profile, and its layout differs from the game's in slot 15, so a page
    // that took the wrong one would show it.
    App.Games[0].kbdlayout = QStringLiteral("USA (Standard)");
    GameSlot &game = App.Games[15];
    game.GameTitle = QStringLiteral("Palace of Sand");
    // The mode as the entries use it: 0 is automatic, 1 no layout and 2 a layout chosen in the
    // program. KbdLayoutlistindex holds this mode and not a position among the layouts.
    game.KbdLayoutlistindex = mode;
    game.kbdlayout = layout;
    auto page = std::make_unique<settings::KeyboardPage>();
    // A fixed size instead of the size hint, set before the slot is shown, so that this page is
    // pictured at the same size for each version and layout.
    page->resize(503, 480);
    page->showSlot(15, mvtest::emulatorFacts(QStringLiteral("DOSBox"), vv));
    return page;
}

// A game with a German layout and the code page `codePage`, for the keyboard sheets.
GameSlot keyboardGame(const QString &codePage, const QString &mapperFolder)
{
    // This writes App although it returns a game. The entries call it inside the argument list of
    // the sheet's constructor, and arguments are evaluated before the constructor runs, so the
    // sheet finds the reset App with the two paths below.
    resetAppForTesting();
    // The key-mapper file's default folder is the game's folder in the program's data folder.
    App.PathToAppSupport = QDir(platform::applicationSupportFolder())
                               .filePath(QLatin1String(platform::BundleIdentifier));
    // Derived from the line above, so it has to follow it: the configurations are the subfolder
    // "Configurations" of the program's data folder. Both have to be set after the reset.
    App.PathToConfigurations = App.PathToAppSupport + QStringLiteral("/Configurations");
    GameSlot game;
    game.GameTitle = QStringLiteral("Palace of Sand");
    game.ProfilShortname = QStringLiteral("PalaceofSand");
    game.kbdlayout = QStringLiteral("Germany (Standard)");
    game.KbdLayoutlistindex = 2;
    game.KbdUseCodepage = true;
    game.KbdCodpageString = codePage;
    // An empty folder means that the game uses the default place; the entry for a folder of its
    // own passes a path in which a space and a letter beyond ASCII occur.
    game.PathToMapper = mapperFolder;
    game.startmapper = true;
    return game;
}

EmulatorFacts galleryFacts(const char *variant, qint64 vv, const char *year)
{
    // The third argument, the build tag, is left empty here. Builds that need a tag, such as the
    // SVN one, call emulatorFacts() themselves or have a helper of their own further down.
    return mvtest::emulatorFacts(QLatin1String(variant), vv, {}, QLatin1String(year));
}

std::unique_ptr<QWidget> scalerDialog(const EmulatorFacts &facts, const char *scaler)
{
    // App is not touched: the dialog gets its facts and its choice as arguments, and the entries
    // therefore do not depend on each other. The scaler is given by its stored name, for example
    // "hq2x", or "hardware2x", which the entries use with the facts of DbxApp.
    return std::make_unique<settings::ScalerDialog>(
        QStringLiteral("Palace of Sand"), facts,
        settings::ScalerChoice {QLatin1String(scaler), true});
}

std::unique_ptr<QWidget> renderSheet(const EmulatorFacts &facts, bool shaderStep)
{
    // All the entries of this sheet pass the same stored values, so whatever differs between their
    // pictures is due to the facts or to the shader step.
    auto sheet = std::make_unique<settings::RenderOptionsSheet>(
        facts,
        settings::RenderValues {QStringLiteral("texture"), true, QStringLiteral("opengl"),
                                QStringLiteral("opengles2"), QStringLiteral("sharp")});
    // The second step is opened on the finished sheet, as a user would reach it, and the sheet is
    // returned with that step already showing.
    if (shaderStep)
        sheet->openShaderStep();
    return sheet;
}

std::unique_ptr<QWidget> glideDialog(const EmulatorFacts &facts)
{
    // One set of stored values serves the four Glide entries, from the build made for it to the
    // one called "None". The facts alone decide what each of them shows.
    return std::make_unique<settings::GlideDialog>(
        QStringLiteral("Tomb Raider"), facts, true,
        settings::GlideValues {true, QStringLiteral("read_noaux"), true, QStringLiteral("600"),
                               QStringLiteral("opengl")});
}

EmulatorFacts gallerySvn2019()
{
    // Version 0.74 with the tag SVN. It differs from galleryFacts("DOSBox", 74, "2019") in that
    // tag alone, so two entries that use one and the other show what the tag changes.
    return mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74, QStringLiteral("SVN"),
                                 QStringLiteral("2019"));
}

// A game whose joystick and mouse were set up under DOSBox SVN: second joystick, a dead zone, a
// negative and a vertical sensitivity.
GameSlot inputDevicesGame()
{
    GameSlot game;
    game.GameTitle = QStringLiteral("Wing Commander");
    game.Joysticktype = QStringLiteral("4axis_2");
    game.Joysticktimed = game.Joystickbuttonwrap = true;
    game.JoystickCircularVar = true;
    game.JoystickDeadzoneVar = 30;
    // The sign is part of the case: the horizontal value lies below zero and the vertical one
    // above it, and UseMouseSensV is on so that the vertical value has its own flag set.
    game.MouseSensH = -500;
    game.MouseSensV = 50;
    game.UseMouseSensV = true;
    game.Autolock = true;
    return game;
}

// A game with a port of every kind: 1 a modem that listens, 2 a null-modem client, 3 a direct
// serial port on a device no longer connected, 4 a serial mouse.
GameSlot networkGame()
{
    GameSlot game;
    game.GameTitle = QStringLiteral("Iron Corridors");
    // Position 0 is a filler, so that the position equals the number of the port: Netserial[1] is
    // port 1 and Netserial[4] port 4. The other Net arrays below are indexed in the same way, and
    // none of them writes position 0.
    game.Netserial = {QStringLiteral("dummy"), QStringLiteral("modem"), QStringLiteral("nullmodem"),
                      QStringLiteral("directserial"), QStringLiteral("serialmouse")};
    game.NetUseListenport[1] = true;
    game.NetListenport[1] = 2300;
    game.NetUseServer[2] = true;
    game.NetServer[2] = QStringLiteral("doom.example.org");
    game.NetUsePort[2] = true;
    game.NetPort[2] = 23;
    game.NetUseNmRX[2] = true;
    game.NetNmRXDelay[2] = 100;
    game.NetTelnet[2] = true;
    // This name is missing from the list that galleryDevices() returns, which has ttyUSB0 as its
    // one USB port. That difference is what makes the device of port 3 count as no longer
    // connected.
    game.DsSelectedName[3] = QStringLiteral("ttyUSB3");
    game.NetUseDsRx[3] = true;
    game.NetDsRxDelay[3] = 50;
    game.NetipxEnabled = true;
    return game;
}

QStringList galleryDevices()
{
    // A fixed answer in place of a look at the machine's ports. It is passed on as a function and
    // not as a list, so a window can ask again, and it gets the same three names each time.
    return {QStringLiteral("ttyS0"), QStringLiteral("ttyS1"), QStringLiteral("ttyUSB0")};
}

// The window that counts those ports, on a clock that stands still: Count's line names the time of
// the press, and the pictures and the walks' two presses, a second apart or not, show one line.
std::unique_ptr<settings::CountSerialPortsWindow> countSerialPortsWindow()
{
    // The return type is the window's own class and not QWidget, because an entry further down
    // calls countAgain() on it. The clock is set before the window is handed out, so that call
    // already uses it.
    auto window = std::make_unique<settings::CountSerialPortsWindow>(galleryDevices);
    window->setClockForTesting([] { return QTime(14, 5, 30); });
    return window;
}

// The network page on that game under `facts`, showing `port`.
std::unique_ptr<QWidget> networkPage(const EmulatorFacts &facts, qint64 port)
{
    resetAppForTesting();
    App.Games.resize(20);
    // The whole slot is replaced by the game above, so nothing from an earlier entry is left in
    // its ports.
    App.Games[15] = networkGame();
    auto page = std::make_unique<settings::NetworkPage>();
    page->showSlot(15, facts);
    // The port is chosen after the slot is shown, since it is one of that slot's ports. Port 4 is
    // stored as "serialmouse" and serves two entries: one shows it under DOSBox 0.74, named for
    // "dummy", and the other under DbxApp, named for the serial mouse.
    page->choosePort(port);
    return page;
}

std::unique_ptr<QWidget> serialPortDialog(qint64 port)
{
    resetAppForTesting();
    // The game goes straight to the dialog and not through App, which is merely reset. The device
    // list is again the fixed function, so what the dialog offers does not depend on the computer.
    return std::make_unique<settings::SerialPortDialog>(
        networkGame(), port, galleryFacts("DOSBox", 74, "2019"), galleryDevices);
}

// The input-devices page on that game under `facts`, on tab `tab`; with the sheet button in place
// of the sensitivity rows where `sheetButton`.
std::unique_ptr<QWidget> inputDevicesPage(const EmulatorFacts &facts, int tab, bool sheetButton)
{
    resetAppForTesting();
    App.Games.resize(20);
    App.Games[15] = inputDevicesGame();
    auto page = std::make_unique<settings::InputDevicesPage>();
    // The entries use tab 0 for the mouse, 1 for the joystick and 2 for the dead zone. The tab is
    // in front before the slot is shown, and the name has to match the page's tab widget, because
    // findChild() gives null for an unknown one.
    page->findChild<QTabWidget *>(QStringLiteral("TabPanel1"))->setCurrentIndex(tab);
    page->showSlot(15, facts);
    page->setSensitivitySheetOpen(sheetButton);
    return page;
}

// The input devices page opened while the sheet of the mouse's sensitivity is open, which closes
// once the page is on screen: the rows of the sensitivity come on screen then.
std::unique_ptr<QWidget> inputDevicesPageWithSheetClosed()
{
    // Starts from the state with the sheet open. Building the page with false from the start would
    // give a page whose rows were never hidden, which another entry already shows.
    std::unique_ptr<QWidget> page = inputDevicesPage(gallerySvn2019(), 0, true);
    page->show();
    (void)QTest::qWaitForWindowExposed(page.get());
    // This comes after the page has been exposed, so that the rows have to find their room in a
    // page that is already laid out and visible. The cast holds because inputDevicesPage() always
    // creates this class.
    static_cast<settings::InputDevicesPage *>(page.get())->setSensitivitySheetOpen(false);
    return page;
}

std::unique_ptr<QWidget> sampleRateDialog(settings::RateType type)
{
    return std::make_unique<settings::SampleRateDialog>(type, QStringLiteral("Starlight Courier 4"),
                                                        settings::SampleRateChoice {32000, true},
                                                        galleryFacts("DOSBox", 74, "2019"));
}

// A small library: four games of the user's, three included games.
void fillLibrary(bool longDescription)
{
    // 24 slots are numbered 0 to 23, and MaxNumberOfGames is the last of those numbers.
    // NumberOfGames is a slot number too and not a count of the user's games: 17 is the last of
    // the four slots 14 to 17 filled below.
    App.Games.resize(24);
    App.MaxNumberOfGames = 23;
    App.NumberOfGames = 17;
    App.ShTSize[0] = 16;
    const char *titles[] = {"Starlight Courier 4: The Hidden Oracle", "Iron Corridors",
                            "Palace of Sand", "The Secret of Parrot Cove"};
    for (int i = 0; i < 4; ++i) {
        GameSlot &game = slotAt(14 + i);
        game.GameTitle = QString::fromUtf8(titles[i]);
        // The genres run from 3 to 6, a different one for each game. The snapshot in menuOfBar()
        // lists the same four as the genres on show, so the two have to be changed together.
        game.GameGenre = 3 + i;
        game.GamePublisher = QStringLiteral("Northwind Games");
        game.GameDeveloper = QStringLiteral("Blue Lantern Studio");
        game.GameYear = QStringLiteral("1991");
        // The description follows the language of the gallery while the titles do not, as the
        // title of a game is a name. It goes into the first line; the long description below
        // overwrites that line for the first game.
        game.GameDescription[0] = gallery::galleryTranslated()
            ? QStringLiteral("Ein Geschicklichkeitsspiel in Episoden.")
            : QStringLiteral("A platform game in episodes.");
    }
    // One favourite among the four, in the second slot, so that the list shows the mark beside
    // games without it.
    slotAt(15).isfavorite = true;
    // Two of the games have icon files of their own; the others show the built-in picture.
    static QTemporaryDir iconFolders;
    const QColor faces[] = {QColor(0x2e, 0x7d, 0x32), QColor(0xc6, 0x28, 0x28)};
    for (int i = 0; i < 2; ++i) {
        // i = 0 gives slot 14 and i = 1 gives slot 16, so games with an icon of their own
        // alternate with games without one. The static folder that holds the files lasts until the
        // process ends: the slots keep paths into it that are read after this function has
        // returned.
        const qint64 slot = 14 + 2 * i;
        const QString folder = iconFolders.filePath(QStringLiteral("Game%1").arg(slot));
        QDir().mkpath(folder);
        QImage icon(32, 32, QImage::Format_ARGB32);
        // A new QImage has undefined pixels, so it is cleared before anything is drawn. The
        // corners outside the circle stay transparent.
        icon.fill(Qt::transparent);
        QPainter painter(&icon);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(faces[i]);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(2, 2, 28, 28));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(10, 10, 12, 12));
        // Painting is finished before the image is saved; while a painter is active on it, the
        // image is still being worked on.
        painter.end();
        // The format is named outright, and writing it needs Qt's ICO plugin. The slot below keeps
        // the folder with its closing slash and the name of the file in separate fields.
        icon.save(folder + QStringLiteral("/GAME.ICO"), "ICO");
        slotAt(slot).PathToGameFldr = folder + QLatin1Char('/');
        slotAt(slot).Gameicofile = QStringLiteral("GAME.ICO");
    }
    if (longDescription) {
        // Twelve lines go into positions 0 to 11 and are numbered 1 to 12, hence line + 1. The
        // conditional stands in parentheses so that arg() fills the number into whichever language
        // was chosen.
        for (int line = 0; line < 12; ++line)
            slotAt(14).GameDescription[static_cast<std::size_t>(line)]
                = (gallery::galleryTranslated()
                       ? QStringLiteral("Zeile %1 einer langen Beschreibung, die breiter ist als "
                                        "die Liste, in der sie steht, und daher mit \u2026 endet.")
                       : QStringLiteral("Line %1 of a long description that runs wider than the "
                                        "list it is shown in, so that it ends in an ellipsis."))
                      .arg(line + 1);
    }
    const char *included[] = {"Alley Cat", "Digger", "Paratrooper"};
    for (int i = 0; i < 3; ++i) {
        // The included games sit in slots 6, 7 and 8, below the user's, and share genre 1. Slot 7
        // is therefore "Digger", which the Toolbox-entry sheet relies on.
        slotAt(6 + i).GameTitle = QString::fromUtf8(included[i]);
        slotAt(6 + i).GameGenre = 1;
    }
}

// The game info dialog of the first game of the small library on `page`, with a FILE_ID.DIZ to
// read and the long description, its lists at `textSize` points.
std::unique_ptr<QWidget> gameInfoDialog(int page, qint64 textSize)
{
    // The library comes first, as the title and the lines are read from slot 14. The text size is
    // stored before the dialog is built. `game` is a reference into the list and stays valid
    // because nothing below resizes it.
    fillLibrary(true);
    App.ShTSize[1] = textSize;
    const GameSlot &game = slotAt(14);
    // The entries use page 0 for the genre, 1 for the description and 2 for the title. The path of
    // the FILE_ID.DIZ is just a text here; the file is not created by this function.
    auto dialog = std::make_unique<gamefiles::GameInfoDialog>(
        page, game.GameTitle.toString(), true, QStringLiteral("/games/keen/FILE_ID.DIZ"));
    gamefiles::GameInfoValue value;
    value.genre = game.GameGenre;
    // Empty lines are left out, so the list gets exactly as many rows as there are lines with
    // text: twelve after fillLibrary(true), however many places the slot has beyond them.
    for (const SlotText &line : game.GameDescription) {
        if (!line.isEmpty())
            value.description << line.toString();
    }
    value.title = game.GameTitle.toString();
    dialog->setValue(value);
    return dialog;
}

// The description at the largest text size, its first row open for editing as a double click
// opens it once the dialog shows.
std::unique_ptr<QWidget> descriptionBeingEdited()
{
    std::unique_ptr<QWidget> dialog = gameInfoDialog(1, 36);
    auto *rows = dialog->findChild<QListWidget *>(QStringLiteral("GameDescrListbox"));
    // Row 0 exists because the long description has filled the list; without any line, item(0)
    // below would be null.
    rows->setCurrentRow(0);
    // The editor can open only in a dialog that is being shown, and that is done by the caller
    // later. A timer of 0 ms waits until the event loop runs again. With `rows` as its context the
    // call is dropped if the dialog is deleted before that, so the captured pointer is not used
    // after its end.
    QTimer::singleShot(0, rows, [rows] { rows->editItem(rows->item(0)); });
    return dialog;
}

std::unique_ptr<QWidget> gameParamsDialog()
{
    auto dialog = std::make_unique<gamefiles::GameParamsDialog>();
    gamefiles::GameParams params;
    // `use` and `text` are parallel lists of six. Position 1 holds "-ega" but is switched off,
    // which shows that a parameter keeps its text while unused; positions 3 to 5 are off and
    // empty.
    params.use = {true, false, true, false, false, false};
    params.text
        = {QStringLiteral("/nosound"), QStringLiteral("-ega"), QStringLiteral("100%"), {}, {}, {}};
    dialog->setValue(params);
    return dialog;
}

std::unique_ptr<QWidget> capturesDialog(bool useDefault)
{
    fillLibrary(false);
    // The slot gets its short name before the dialog for slot 14 is made. This name has spaces in
    // it, unlike the short names the other factories use.
    slotAt(14).ProfilShortname = QStringLiteral("Starlight Courier 4");
    // A folder the user chose is there to be shown.
    if (!useDefault)
        QDir().mkpath(QDir::homePath() + QStringLiteral("/DOS Games/Captures/Courier"));
    // The folder has been created by now if the user's own one is to be shown, so a dialog that
    // looks for it finds it. The text passed to setValue() is that same folder written with "~",
    // and it is left empty when the default is in use.
    auto dialog = std::make_unique<gamefiles::CapturesFolderDialog>(14);
    dialog->setValue(
        {useDefault, useDefault ? QString() : QStringLiteral("~/DOS Games/Captures/Courier")});
    return dialog;
}

// The icon chooser over a folder of three icons, one of them no picture at all.
std::unique_ptr<QWidget> gameIconDialog()
{
    const QString folder = QDir::homePath() + QStringLiteral("/gallery-icons");
    QDir().mkpath(folder);
    QImage picture(32, 32, QImage::Format_ARGB32);
    // One image is filled and saved twice with different colours, so the two icons can be told
    // apart in the list. The second name is long on purpose and shows how the chooser copes with
    // it.
    picture.fill(QColor(0x30, 0x70, 0xc0));
    picture.save(folder + QStringLiteral("/KEEN.ICO"), "ICO");
    picture.fill(QColor(0xc0, 0x50, 0x30));
    picture.save(folder + QStringLiteral("/keen-episode-four-with-a-long-name.ico"), "ICO");
    QFile garbage(folder + QStringLiteral("/broken.ico"));
    if (garbage.open(QIODevice::WriteOnly))
        garbage.write("not a picture");
    // Closing writes the buffered bytes to the disk before the chooser is built and reads the
    // folder's files.
    garbage.close();
    auto dialog = std::make_unique<gamefiles::GameIconDialog>(
        folder,
        QStringList {QStringLiteral("broken.ico"), QStringLiteral("KEEN.ICO"),
                     QStringLiteral("keen-episode-four-with-a-long-name.ico")});
    // The stored name is in lower case, while the file and the list say "KEEN.ICO". DOS names have
    // no case, so the two mean the same icon.
    dialog->setValue({QStringLiteral("keen.ico"), 3});
    return dialog;
}

// The Toolbox-entry sheet of an included game whose folder holds two programs and two readmes.
std::unique_ptr<QWidget> toolboxEntrySheet()
{
    fillLibrary(false);
    const QString folder = QDir::homePath() + QStringLiteral("/gallery-digger");
    QDir().mkpath(folder);
    // Two programs and two documents, with mixed case in "Manual.pdf". One byte each will do, as
    // the sheet is about their names.
    for (const char *name : {"DIGGER.COM", "SETUP.BAT", "README.TXT", "Manual.pdf"}) {
        QFile file(folder + QLatin1Char('/') + QString::fromLatin1(name));
        if (file.open(QIODevice::WriteOnly))
            file.write("x");
    }
    // The path and the program are stored before the sheet for slot 7 is made, since the sheet
    // works on that slot. They replace nothing but these two fields of the library's "Digger",
    // which keeps its title.
    slotAt(7).PathToGameFldr = folder;
    slotAt(7).GameExefile = QStringLiteral("DIGGER.COM");
    auto sheet = std::make_unique<gamefiles::ToolboxEntrySheet>(7, false);
    sheet->setValue(slotAt(7).GameExefile.toString());
    // As the hard-disk page's (hardDiskPage).
    sheet->setClockForTesting([] { return QTime(14, 5, 30); });
    return sheet;
}

// The left column and the right pages of the main window over a small library, showing `list`,
// in a window that keeps them on its screen as the main window does.
std::unique_ptr<QWidget> gamesColumn(qint64 list, bool longDescription)
{
    // The entries pass 1 for the user's games, 0 for the included ones, 3 for the Application
    // Support list and 4 for the drag-and-drop list. The library has to be there before the column
    // is built over it.
    fillLibrary(longDescription);
    auto window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("GamesColumnHost"));
    auto *layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    // The plain QWidget below is the owner of everything: splitter, column and pages hang under it
    // by Qt's parent rule, which is why the raw pointers need no deleting here.
    auto *splitter = new ui::MirroredSplitter(Qt::Horizontal, window.get());
    splitter->setObjectName(QStringLiteral("MainSplitter"));
    splitter->setChildrenCollapsible(false);
    layout->addWidget(splitter);
    // The splitter gets an empty first place and the pages as its second before
    // installMainWindowParts() is called, which is given both the splitter and the pages.
    splitter->addWidget(new QWidget);
    auto *pages = new mainwindow::PageHostWidget;
    splitter->addWidget(pages);
    const mainwindow::MainWindowParts parts = mainwindow::installMainWindowParts(splitter, pages);
    // Every page of the toolbar, as the main window has them: the widest sets the pages' width.
    for (const mainwindow::ShellPageEntry &entry : mainwindow::shellPages()) {
        // A null from createShellPage() means that there is no page for that entry, and the place
        // is then skipped. The others are filed under the same key the toolbar uses, so it finds
        // them by it.
        if (ui::GamePage *page = mainwindow::createShellPage(entry.page, window.get()))
            pages->setPage(entry.page, page);
    }
    parts.games->setEntryActions([] {}, [](qint64) {});
    // The text-size slider sizes every list of the column, as in the main window.
    mainwindow::GamesListWidget *games = parts.games;
    QWidget *host = window.get();
    // `host` is the context of the connection, so it ends when the window does. The lambda holds
    // plain pointers to the window and to the list inside it, and both are alive as long as the
    // connection is.
    QObject::connect(
        games, &mainwindow::GamesListWidget::textSizeChosen, host,
        [host, games](qint64 points) { mainwindow::applyListTextSize(host, games, points); });
    // The lists at the stored text size, as the program starts them.
    mainwindow::applyListTextSize(host, games, core::storedTextSize(App.ShTSize[0]));
    // As the main window offers it: the included games show the Toolbox copy button.
    parts.games->setToolboxCopyAvailable(true);
    // The list is shown after the text size and the copy button have been settled, so it comes up
    // in its final form once and need not change afterwards.
    parts.games->showList(list);
    ui::keepTextsWholeOnItsScreen(host);
    // As wide as the column and the pages ask for with the splitter's handle between them, as
    // far as the screen allows, as the main window opens.
    ui::resizeWithinScreen(
        host, (host->sizeHint() + QSize(splitter->handleWidth(), 0)).expandedTo(QSize(860, 480)));
    return window;
}

// The whole main window over the small library with `page` of the toolbar shown, in the dark
// palette or the system's; for a DOSBox 0.74 SVN build, which reads more settings, or the
// gallery's plain emulator.
std::unique_ptr<QWidget> mainWindow(mainwindow::ShellPage page, bool dark = false,
                                    bool svnBuild = false, bool oneGame = false)
{
    // The state in App is complete before the window is constructed: library, single game and
    // build all have to be in place when it first looks at them.
    fillLibrary(false);
    if (oneGame) {
        // A newcomer's list: one game of a short title.
        App.NumberOfGames = core::kFirstUserGameSlot;
        slotAt(core::kFirstUserGameSlot).GameTitle = QStringLiteral("Iron Corridors");
    }
    if (svnBuild) {
        // Four fields together describe the emulator: its variant, the version, the build tag and
        // the year. Leaving one of them out would describe a different build from the one
        // gallerySvn2019() stands for.
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        App.dosboxversion[1] = QStringLiteral("74");
        App.DosbMbStr = core::BuildTag::SVN;
        App.dbCreationdate = QStringLiteral("2019");
    }
    auto window = std::make_unique<MainWindow>();
    // The palette is set before the lists are filled and the page is shown, so what takes colours
    // from it at that point gets the dark ones.
    if (dark)
        window->setPalette(mvtest::darkDesktopPalette());
    // The actions are empty functions: the buttons have something to call, and nothing happens
    // when a walk through the window presses them.
    window->parts().games->setEntryActions([] {}, [](qint64) {});
    // The lists at the stored text size, as the program starts them.
    window->applyListTextSize(core::storedTextSize(App.ShTSize[0]));
    window->parts().games->showList(1);
    window->showToolbarPage(page);
    // At the size the program opens it with no stored size.
    window->applyStoredSize();
    // The size is applied last, when the list, its text size and the page are settled. The entry
    // for a larger screen stores its width and height in App before calling this function, and
    // nothing above writes those two fields, so they are still there at this point.
    return window;
}

// The CPU page, whose heading names the game on one line, shown for the first game; then the user
// chooses a game of a long title in the list beside it.
std::unique_ptr<QWidget> longTitleChosenOnTheCpuPage()
{
    std::unique_ptr<QWidget> window = mainWindow(mainwindow::ShellPage::Cpu);
    // The title is changed after the window has been built, so the list still shows the old one
    // until refill() below reads the slots again. The "&" in it would be taken for a shortcut mark
    // in a Qt label or menu that did not escape it.
    slotAt(17).GameTitle
        = QStringLiteral("Tom & Jerry: The Long Chase Through Every Room of the House");
    auto *main = static_cast<MainWindow *>(window.get());
    main->parts().games->refill();
    main->parts().games->selectSlot(14);
    const auto settle = [] {
        // One pass may post new events, such as a layout request after a changed text, and these
        // wait for the next pass. Three rounds let such a chain run out without waiting for a
        // fixed time.
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
    };
    window->show();
    settle();
    // The order is what this entry is about: the page is first laid out and settled with a short
    // heading, and the long title arrives afterwards in a window whose size is already fixed.
    main->parts().games->selectSlot(17);
    settle();
    return window;
}

// The main window as it starts after the program last ran on a desktop's 1920x1080 screen, at
// the size the user had left it there.
std::unique_ptr<QWidget> mainWindowFromLargerScreen()
{
    // Set before mainWindow() is called, because that function ends by applying the stored size.
    // The screen the gallery runs on may well be smaller than 1904 by 1000, which is the case to
    // be shown.
    App.Wndw2Width = 1904;
    App.Wndw2Heigth = 1000;
    return mainWindow(mainwindow::ShellPage::GameInfo);
}

// One menu of the bar, opened over a game whose title holds "&" and runs long, with a run going
// for it and a recent list, so that every inserted title shows.
std::unique_ptr<QWidget> menuOfBar(int index,
                                   const QString &title
                                   = QStringLiteral("Tom & Jerry: The Long Chase Through Every "
                                                    "Room of the House, Garden and Cellar"))
{
    fillLibrary(false);
    // The title is changed after fillLibrary(), which would overwrite it. Selection, variant and
    // switches go into App as well, since menuStates() below is worked out from App and the
    // snapshot together.
    slotAt(14).GameTitle = title;
    App.CurrentSelList = core::LeftBarList::UsersGames;
    App.CurrentSelGame = 14;
    App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
    App.EnableDOSMenus = true;
    // The run item as the program titles it, in the gallery's language.
    mainwindow::setRunMenuText();
    // The recent list holds three games, slots 14 to 16; the zeros are places not in use. The
    // first is the game with the long title, so that title shows in this list too.
    App.Remember = {14, 15, 16, 0, 0, 0};
    App.DisplayVgaMenuVar = {true, true, true, true};
    App.RamDiskAvailable = true;
    auto menu = std::make_unique<QMenu>();
    menu->setObjectName(QString::fromLatin1(menus::topMenus().at(std::size_t(index)).name));
    // There is no main window to act on, hence the null pointer. The menu is the parent, so the
    // actions end with it.
    auto *actions = new menus::MenuActions(nullptr, menu.get());
    menus::MainMenuBar::fillMenu(menu.get(), index, actions);
    // The snapshot supplies by hand what is otherwise read from the main window. It has to agree
    // with the library: four rows for the slots 14 to 17, and the genres 3 to 6 they were given.
    // runSlot equals selectedSlot, so the run belongs to the selected game.
    menus::MenuSnapshot view;
    view.selectedSlot = 14;
    view.listRows = 4;
    view.shownGenres = {3, 4, 5, 6};
    view.removeButtonEnabled = true;
    view.windowSize = QSize(900, 600);
    view.emulatorRunning = true;
    view.runSlot = 14;
    view.altHeld = true;
    view.readmeRows = 1;
    view.readmeSelected = QStringLiteral("README & HINTS.TXT");
    const menus::MenuStates states = menus::menuStates(App, view);
    actions->applyStates(states);
    // The menu's window taking the focus applies the states again, as the program does on
    // opening a menu, of this view (read again they would come from a main window the gallery has
    // not built: no rows, no genres), and the menu takes the size its items need.
    QObject::disconnect(qApp, &QGuiApplication::focusWindowChanged, actions, nullptr);
    // The states are captured by value, as the local ones are gone when the signal comes.
    // `actions` is the context and a child of the menu, so the connection ends before the captured
    // menu pointer can go stale. The menu is resized after the states are applied, since new
    // titles change its hint.
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, actions,
                     [actions, states, shown = menu.get()] {
                         actions->applyStates(states);
                         shown->resize(shown->sizeHint());
                     });
    return menu;
}

std::unique_ptr<QWidget> aboutWindow(menus::AboutWindow::Page page)
{
    App.mvVersion = QStringLiteral("1.0.0");
    App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
    App.CopyrString = QStringLiteral("copyright 2002-2019 DOSBox Team.");
    App.dosboxversion[1] = QStringLiteral("74-3");
    return std::make_unique<menus::AboutWindow>(page);
}

std::unique_ptr<QWidget> indicationWindow()
{
    App.ShTSize[2] = 16;
    // The message is left in App first, and takePendingMessage() fetches it from there. With the
    // two swapped the window would have no message to show.
    App.ErrMsgVar = settings::SndGbWarnText();
    auto window = std::make_unique<menus::IndicationWindow>();
    // The returned unique_ptr is the window's owner. Without this line a close would delete the
    // window as well, and it would then be freed twice.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->takePendingMessage();
    return window;
}

// The boxes of the program's messages and questions: the refused boot drive, and the question
// of a dropped DOS program with its three answers.
std::unique_ptr<QWidget> messageBox()
{
    // As the program shows it: the warning names no folder.
    return ui::makeMessageBox(nullptr, documents::bootDriveWarning(), {}, true);
}

std::unique_ptr<QWidget> questionBox()
{
    return ui::makeQuestionBox(nullptr, mounting::WantToRunDOSappText(),
                               mounting::WantToRunDOSappAddText(),
                               {core::TbRunText(), core::AdditemText(), core::CancelText()}, 0, 2);
}

std::unique_ptr<QWidget> progressWindow()
{
    // The step texts are loaded before the window is made, because the window takes its captions
    // from them.
    startup::loadStartupStepTexts();
    auto window = std::make_unique<startup::StartupProgressWindow>();
    window->fillCounter(71);
    return window;
}

std::unique_ptr<QWidget> resetSheet(startup::ResetQuestion question)
{
    // Both names are filled in for each question, whether it uses them or not. This keeps one
    // function for all the questions: the sheet takes the ones its text needs.
    startup::ResetQuestionInputs inputs;
    inputs.gameTitle = QStringLiteral("Starlight Courier 4");
    inputs.mixerChannel = QStringLiteral("Gravis Ultrasound");
    return std::make_unique<ui::ResetSettingsSheet>(question, inputs);
}

// The removal question about a game with the given title.
std::unique_ptr<QWidget> removeRequestSheet(const QString &title, bool withKeyMaps = false)
{
    constexpr qint64 kGame = 15;
    // The list is grown if it is too short to have slot 15 and otherwise left as it is, since this
    // question needs just the one slot.
    if (App.Games.size() <= std::size_t(kGame))
        App.Games.resize(std::size_t(kGame) + 1);
    slotAt(kGame).GameTitle = title;
    // The short name is what links a game to its profile folder. It is cleared here, so a name
    // left by the key-map entry does not make a plain question list files.
    slotAt(kGame).ProfilShortname.clear();
    if (withKeyMaps) {
        // The game's profile folder holds the key maps two emulators saved: the question names
        // them, as the removal takes them.
        const QString shortName = QStringLiteral("StarlightCourier4");
        const QDir folder(emulator::configurationsFolder());
        // mkpath() works relative to `folder`, so this makes the game's own folder inside the
        // configurations folder and any missing parents with it. The paths of the two maps below
        // are relative in the same way.
        folder.mkpath(shortName);
        for (const char *name : {"mapper-0.74.map", "mapper-0.84.map"}) {
            QFile map(folder.filePath(shortName + u'/' + QLatin1String(name)));
            if (map.open(QIODevice::WriteOnly))
                map.write("key_esc \"key 27\"\n");
        }
        // The name is stored once the files are there, and the sheet is built after that, so it
        // finds both maps through the slot.
        slotAt(kGame).ProfilShortname = shortName;
    }
    return std::make_unique<entries::RemoveRequestSheet>(kGame);
}

// The add-game wizard on `page`, reached along the route that passes it.
std::unique_ptr<QWidget> addGamesWizard(int page)
{
    constexpr qint64 kGame = 16;
    if (App.Games.size() <= std::size_t(kGame))
        App.Games.resize(std::size_t(kGame) + 1);
    // The slot is cleared before the title is set, so the wizard starts with a game that has
    // nothing but a title. The base drive C: is taken from slot 0, the standard profile, and its
    // name from App; the two have to agree.
    slotAt(kGame) = GameSlot {};
    slotAt(kGame).GameTitle = QStringLiteral("Starlight Courier 4");
    slotAt(0).Drivepathes[1] = QStringLiteral("~/DOSBox C");
    App.BaseDrivecName = QStringLiteral("DOSBox C");
    auto wizard = std::make_unique<entries::AddGamesWizard>(kGame);
    // Picks the answer on the first page that leads to the wanted one: page 1 needs answer 0,
    // pages 3 and 4 need 2, page 5 needs 3, and 0, 2 and 6 go with 1. For page 4, radio button
    // "PgPnl0Radio2" is checked and the wizard then passes page 3 on its way.
    const int source = page == 1 ? 0 : page == 3 || page == 4 ? 2 : page == 5 ? 3 : 1;
    wizard->findChild<QRadioButton *>(QStringLiteral("PgPnl0Radio%1").arg(source))
        ->setChecked(true);
    // A QWizard that has not been shown yet has no current page and reports -1. restart() puts it
    // on its first page, without which the loop below would end at once.
    wizard->restart();
    // Walks on until the page is reached. The other two conditions end the walk when there is no
    // current page or no next one, so a page off the route leaves the wizard at the last page it
    // came to. For page 0 the loop body does not run. Each page on the route has to let next()
    // through as it stands.
    while (wizard->currentId() != page && wizard->currentId() >= 0 && wizard->nextId() >= 0)
        wizard->next();
    return wizard;
}

std::unique_ptr<QWidget> smallSheet(QString (*token)())
{
    // The token is a function that is called here, when the entry is shown, and not when the list
    // of entries is built, so its text is in the language set at that moment. The sheet has no
    // parent, and the unique_ptr takes over its ownership.
    return std::unique_ptr<QWidget>(ui::SmallMessageSheet::forToken(token(), nullptr));
}

// View > Reset window size's question as the main window asks it at this font: it names the size
// the reset gives the window, which the reset pictures show.
std::unique_ptr<QWidget> resetSizeSheet()
{
    QSize size;
    {
        // The window lives in a block of its own, so it is gone before the sheet is made and just
        // the size is carried out. It is shown and its events are handled first, because
        // resetSize() is to answer for a window that has been laid out.
        const std::unique_ptr<QWidget> window = mainWindow(mainwindow::ShellPage::GameInfo);
        window->show();
        QCoreApplication::processEvents();
        size = static_cast<MainWindow *>(window.get())->resetSize();
    }
    return std::make_unique<ui::SmallMessageSheet>(
        core::resetWindowSizeSheet(size.width(), size.height()));
}

// The AUTOEXEC editor on one page, for a game with a few lines, under 0.74-3 or DOSBox-X.
std::function<std::unique_ptr<QWidget>()> autoexecEditor(int page, bool dosboxX, qint64 textSize,
                                                         qint64 slot = 14)
{
    // This returns a factory and does not build the editor yet. Nothing in App changes until that
    // factory is called. The arguments are captured by value, since they no longer exist by then;
    // a capture by reference would read dead variables.
    return [=] {
        // 15 slots are enough for the slot numbers used, 14 for a game and 0 for the standard
        // profile. A longer list is kept.
        if (App.Games.size() < 15)
            App.Games.resize(15);
        GameSlot &game = App.Games[slot];
        game.GameTitle = slot == 0 ? QStringLiteral("Standard") : QStringLiteral("Quest for Glory");
        game.Autoexec[0] = gallery::galleryTranslated()
            ? QStringLiteral("echo Das Abenteuer beginnt")
            : QStringLiteral("echo Starting the quest");
        game.Autoexec[1] = QStringLiteral("ver > C:\\VER.TXT");
        game.Autoexec[3] = QStringLiteral("call SETUP.BAT");
        game.RunAutoexec = true;
        game.Pathline = QStringLiteral("C:\\UTIL");
        game.DrivesLttrSysFiles = QStringLiteral("Y");
        game.DosVerCustom = true;
        game.DosVerMajor = QStringLiteral("6");
        game.DosVerMinor = QStringLiteral("2");
        game.DosVerBug = QStringLiteral("2");
        // Date and version are stored for each page, not just for the one being shown, so the four
        // pages show one and the same game. The date is 7 March 1990.
        game.DbDateWhichToUse = 1;
        game.DbDateYear = 1990;
        game.DbDateMonth = 3;
        game.DbDateDay = 7;
        App.ShTSize[1] = textSize;
        // The dialog opens on the tab remembered in App. Position 1 belongs to this editor and
        // position 0 to the preferences window, and it has to be written before the dialog is
        // made.
        App.LastPrefsTbVar[1] = page;
        const EmulatorFacts facts = dosboxX
            ? mvtest::emulatorFacts(QStringLiteral("DbxApp"), 83, QStringLiteral("DBox-X"),
                                    QStringLiteral("2023"))
            : mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74, QStringLiteral("MB6"));
        auto dialog = std::make_unique<settings::AutoexecEditorDialog>();
        dialog->showFor(slot, facts);
        return dialog;
    };
}

// The preferences window on `page`, with Debian's dosbox chosen or with no emulator set at all.
std::unique_ptr<QWidget> preferencesWindow(preferences::Page page, bool withDosbox)
{
    App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
    // Without an emulator each path is set to an empty text and not just left alone; otherwise an
    // entry shown earlier with paths would show through in the pictures that are to have none.
    App.PathToDosbox = withDosbox ? QStringLiteral("/usr/bin/dosbox") : QString();
    App.UseLanguageFile = withDosbox;
    // The user's own files lie in the home folder, which the window shows as "~/".
    const QString home = QDir::homePath();
    App.PathToLang = withDosbox ? home + QStringLiteral("/dosbox/german.lng") : QString();
    App.MountToolboxasdrive = QStringLiteral("T:");
    App.PathToimages = withDosbox ? home + QStringLiteral("/disk images") : QString();
    if (App.Games.empty())
        App.Games.resize(1);
    // Position 1 is drive C: of slot 0, the standard profile. The check above makes sure there is
    // such a slot and leaves a longer list untouched.
    App.Games[0].Drivepathes[1] = withDosbox ? home + QStringLiteral("/dos") : QString();
    App.Games[0].DrivesOverlay[1] = withDosbox ? home + QStringLiteral("/dos overlay") : QString();
    // The window takes its page from this remembered value, stored as a number, so it is set
    // before the window is constructed.
    App.LastPrefsTbVar[0] = static_cast<qint64>(page);
    return std::make_unique<preferences::PreferencesWindow>();
}

template<preferences::Page page, bool withDosbox> std::unique_ptr<QWidget> preferencesPage()
{
    // The template parameters turn a page and a flag into a function without parameters. Each
    // combination can so stand in the list of entries directly, without a lambda around it.
    return preferencesWindow(page, withDosbox);
}

// The paths page while a run of the emulator is going: no Browse, the request to quit it.
std::unique_ptr<QWidget> preferencesWhileRunning()
{
    auto window = preferencesWindow(preferences::Page::EmulatorPaths, true);
    // The page is told about a run directly, so no emulator has to be started. It is looked up by
    // its type, which finds it without an object name.
    window->findChild<preferences::EmulatorPathsPage *>()->setEmulatorRunning(true);
    return window;
}

// The preferences window's keyboard page under `vv`: the standard profile in `mode` with the
// default layout `layout` and code page `codePage`, the list at `textSize` points.
std::unique_ptr<QWidget> keyboardDefaultsWindow(qint64 vv, qint64 mode, const QString &layout,
                                                const QString &codePage, qint64 textSize)
{
    resetAppForTesting();
    App.Games.resize(20);
    App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
    App.PathToDosbox = QStringLiteral("/usr/bin/dosbox");
    // The version is kept in two fields, as a number and as text, and both are made from the same
    // argument: 74 gives 74 and "74". Setting one of them alone would leave App describing two
    // versions at once.
    App.vv = vv;
    App.dosboxversion[1] = QString::number(vv);
    App.kbdStandard = layout;
    GameSlot &standard = App.Games[0];
    standard.kbdlayout = layout;
    standard.KbdLayoutlistindex = mode;
    // The group follows from the layout. For a text that belongs to no group keyboardLayoutGroup()
    // has no value, and 43 is used in its place, so a layout that is not listed still leaves a
    // valid number in the slot.
    standard.KbdLayoutNmbr = settings::keyboardLayoutGroup(layout).value_or(43);
    // The code page is in use exactly when one is given: "850" switches it on, and an empty text
    // switches it off, as in the entries for the automatic and the missing layout.
    standard.KbdUseCodepage = !codePage.isEmpty();
    standard.KbdCodpageString = codePage;
    App.ShTSize[1] = textSize;
    App.LastPrefsTbVar[0] = static_cast<qint64>(preferences::Page::Keyboard);
    return std::make_unique<preferences::PreferencesWindow>();
}

EmulatorFacts galleryDbxExec()
{
    EmulatorFacts facts = mvtest::emulatorFacts(QStringLiteral("DbxExec"), 84,
                                                QStringLiteral("DBox-X"), QStringLiteral("2022"));
    // emulatorFacts() is given the whole number 84, and the version text is then replaced by the
    // finer "84.2". The number and the text therefore have to be changed together.
    facts.version = QStringLiteral("84.2");
    return facts;
}

// The display page on a game stored as `machine`, shown under `facts`.
std::unique_ptr<QWidget> displayPage(const EmulatorFacts &facts, const char *machine,
                                     bool dark = false)
{
    resetAppForTesting();
    App.Games.resize(20);
    GameSlot &game = App.Games[15];
    game.GameTitle = QStringLiteral("Palace of Sand");
    // The stored name need not be one that the emulator shown knows. The entry for version 0.70
    // uses "hercules" as well, so the page has to bring the stored name and the facts together.
    game.machinetype = QString::fromLatin1(machine);
    game.aspect = true;
    auto page = std::make_unique<settings::DisplayPage>();
    if (dark) {
        // The dark palette is set before the slot is shown, and the page is told to fill its own
        // background, as it is pictured without the main window that would otherwise lie behind
        // it.
        page->setPalette(mvtest::darkDesktopPalette());
        page->setAutoFillBackground(true);
    }
    page->showSlot(15, facts);
    return page;
}

// A folder of fixture files for the viewers and the Application Support pane, kept for the run.
QString viewerFixtures()
{
    // A game folder where a user keeps it, several levels below a home of a long user name.
    static const QDir dir(gallery::gamesFolder() + QStringLiteral("/Quest for Glory"));
    // The fixtures are written once in a process; later calls just return the path. The flag is
    // set before the work begins, so a write that fails is not tried again by the next call.
    static bool made = false;
    if (!made) {
        made = true;
        QDir().mkpath(dir.path());
        // As long as a configuration file is: taller than its viewer, which shows its scroll bar.
        QByteArray settings;
        // Each section gives 14 lines: its header, six notes, six settings and an empty line. Six
        // sections make 84, and the [autoexec] part below adds six more, 90 in all.
        for (const char *section : {"sdl", "dosbox", "render", "cpu", "mixer", "midi"}) {
            settings += QByteArray("[") + section + "]\n";
            for (int line = 0; line < 6; ++line)
                settings += "# A note on the setting below: what it does, its values, and when to "
                            "change it.\n"
                            "setting"
                    + QByteArray::number(line) + "=auto\n";
            settings += "\n";
        }
        settings += "[autoexec]\n# Lines in this section will be run at startup.\n"
                    "mount c \"/home/player/DOS/Quest\"\nC:\ncall QUEST.EXE\ncall exit\n";
        mvtest::putFile(dir.filePath(QStringLiteral("QUEST.conf")), settings);
        // A text as DOS programs left it: the lines end in CR and LF, and the frame is made of
        // bytes beyond ASCII that are not valid UTF-8. In the middle line a space ends the hex
        // escape, so the Q of the title is in no danger of being read as part of it.
        mvtest::putFile(
            dir.filePath(QStringLiteral("README.TXT")),
            "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB\r\n"
            "\xBA Quest for Glory \xBA\r\n"
            "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC\r\n\r\n"
            "Type QUEST to start the game. Sound Blaster at 220, IRQ 7, DMA 1.\r\n");
        // The one byte beyond ASCII here is followed by a "t", which is no hex digit and so ends
        // the escape. The file is in the form of the emulator's language files: a name after a
        // colon, the text, and a line with a single dot.
        mvtest::putFile(dir.filePath(QStringLiteral("GERMAN.LNG")),
                        ":SHELL_CMD_HELP\nGibt eine Liste aller unterst\xFCtzten Befehle aus.\n.\n"
                        ":SHELL_CMD_ECHO_ON\nECHO ist eingeschaltet.\n.\n");
        const QString conf = dir.filePath(QStringLiteral("Configurations"));
        // Four profile folders, two of them marked as deactivated, one in English and one in
        // German, so both spellings can be seen whichever language the gallery runs in. KEEN4 and
        // WOLF3D stay empty; the other two get the files below.
        for (const char *folder : {"QUEST", "KEEN4", "DOOM (deactivated)", "WOLF3D (deaktiviert)"})
            QDir().mkpath(conf + u'/' + QString::fromUtf8(folder));
        mvtest::putFile(conf + QStringLiteral("/QUEST/QUEST.conf"), "[sdl]\n");
        mvtest::putFile(conf + QStringLiteral("/QUEST/mapper-0.74.map"), "x");
        mvtest::putFile(conf + QStringLiteral("/QUEST/notes.txt"), "x");
        mvtest::putFile(conf + QStringLiteral("/DOOM (deactivated)/DOOM_000.png"), "x");
    }
    return dir.path();
}

void viewerGame()
{
    // After the reset, slot 14 is the one user's game, and NumberOfGames says so by naming it as
    // the last slot.
    resetAppForTesting();
    App.Games.resize(20);
    App.NumberOfGames = 14;
    GameSlot &g = App.Games[14];
    g.GameTitle = QStringLiteral("Quest for Glory");
    g.ProfilShortname = QStringLiteral("QUEST");
    // Type 1 at position 1 means a folder mounted as drive C:, and the path beside it is the
    // fixture folder, which the first call creates. The game's own folder is the same one.
    g.DrivesMntType[1] = 1;
    g.Drivepathes[1] = viewerFixtures();
    g.PathToGameFldr = viewerFixtures();
    g.GameExefile = QStringLiteral("QUEST.BAT");
    App.CurrentSelList = core::LeftBarList::UsersGames;
}

std::unique_ptr<QWidget> mountCommandsWindow()
{
    // The window is built from slot 14, so the game has to be stored there first; both take the
    // slot number 14 for granted.
    viewerGame();
    return std::make_unique<windows::MountCommandsWindow>(14);
}

std::unique_ptr<QWidget> contentViewer(bool readme)
{
    viewerGame();
    // viewerFixtures() writes the files if that has not happened yet, so the path names a file
    // that exists by the time the viewer opens it.
    const QString file = viewerFixtures()
        + (readme ? QStringLiteral("/README.TXT") : QStringLiteral("/QUEST.conf"));
    windows::ViewerContent content;
    content.path = file;
    if (readme) {
        // The title comes in two translated pieces, each with its own placeholder: the first
        // receives the name of the file, the second the title of the game. Written this way, each
        // language can word both pieces as it likes.
        content.title = core::replacePlaceholder(windows::ShowReadmefileTitletext1(), u"#PopupText",
                                                 QStringLiteral("README.TXT"))
            + core::replacePlaceholder(windows::ShowReadmefileTitletext2(), u"#GameTitle",
                                       QStringLiteral("Quest for Glory"));
        content.caption = windows::ShowReadmeGamesubtext();
    } else {
        content.title = core::replacePlaceholder(windows::ShowConfTitleText(), u"#GameTitle",
                                                 QStringLiteral("Quest for Glory"));
        content.caption = windows::ShowConfSubtext();
    }
    return std::make_unique<windows::ContentViewerDialog>(content);
}

std::unique_ptr<QWidget> textFileWindow()
{
    resetAppForTesting();
    auto window = std::make_unique<windows::TextFileWindow>();
    // As in the other windows that are made to delete themselves: the unique_ptr has to remain the
    // one owner.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->showFile(viewerFixtures() + QStringLiteral("/GERMAN.LNG"));
    return window;
}

std::unique_ptr<QWidget> appSupportPage()
{
    resetAppForTesting();
    // Set between the reset, which would clear it, and enterPane(), which brings the pane up over
    // this folder.
    App.PathToConfigurations = viewerFixtures() + QStringLiteral("/Configurations");
    auto page = std::make_unique<mainwindow::AppSupportPage>();
    page->enterPane();
    return page;
}

std::unique_ptr<QWidget> appSupportQuestion(windows::AppSupportRequest::Kind kind)
{
    // The question is built from two names and no more. No folder is looked up here and nothing is
    // deleted, so it need not match the fixtures on the disk.
    return std::make_unique<windows::AppSupportConfirmDialog>(windows::AppSupportRequest {
        kind, QStringLiteral("DOOM (deactivated)"), QStringLiteral("mapper-0.74.map")});
}

// A games list of three games with a copy, and (unless `withPrevious` is false) a copy of a
// format 7 list.
void copiesFixtures(bool withPrevious = true)
{
    resetAppForTesting();
    data::sizeGameSlots();
    // Deletes the games-list folder with everything in it, so that copies and backups from an
    // earlier entry do not turn up in the window. The process therefore has to run with a home of
    // its own, never with that of a person who uses the program.
    QDir(data::gamesListFolder()).removeRecursively();
    QDir().mkpath(data::gamesListFolder());
    // Slot numbers again: the last game is in slot 16, and with the user's games beginning at 14
    // that makes three of them. The loop also gives the slots below a title, so no slot up to the
    // last is without one.
    App.NumberOfGames = 16;
    for (qint64 s = 1; s <= 16; ++s)
        App.Games[std::size_t(s)].GameTitle = QStringLiteral("Game %1").arg(s);
    // The copy and the list itself are saved from the same state, so both hold the same three
    // games. The folder has to exist already, which the mkpath() above takes care of.
    data::saveGamesList(data::GamesListFile::ChosenCopy);
    data::saveGamesList();
    // The older file is put in after the folder has been emptied and the new list saved. It is
    // made from bytes in the old format, since the program's own writer is not used for it.
    if (withPrevious)
        mvtest::putFile(data::gamesListFolder() + QStringLiteral("/User's Games Copy.mv_games_x64"),
                        mvtest::list7(6, {mvtest::record7(6, {"Old game", true})}));
    App.GamesHasBeenSaved = true;
}

std::unique_ptr<QWidget> copiesWindow(windows::GamesListCopiesWindow::Mode mode, int page,
                                      bool withPrevious = true)
{
    // The files are laid out before the window is made, because it is a view of what that folder
    // holds. The entries use page 0 for the format 7 copy, 1 for the current format and 2 for the
    // backups.
    copiesFixtures(withPrevious);
    auto window = std::make_unique<windows::GamesListCopiesWindow>(mode);
    window->showPage(page);
    return window;
}

std::unique_ptr<QWidget> copyToolboxSheet()
{
    resetAppForTesting();
    auto sheet = std::make_unique<windows::CopyToolboxSheet>();
    // The sheet is put into its busy state by hand. No copying is started, so it stays in that
    // state for as long as it is being pictured.
    sheet->showBusy(true);
    return sheet;
}

// A Toolbox copy the user has partly filled, with a driver readme of our own making.
QString galleryToolboxCopy()
{
    // The folder lies in the system's temporary folder under a fixed name, so each call finds and
    // rewrites the same one, and other factories can name it without being told. The part above
    // "Toolbox" is what they use as the program's data folder.
    const QString copy = QDir::temp().filePath(QStringLiteral("mv-gallery-toolbox/Toolbox"));
    QDir().mkpath(copy + QStringLiteral("/Airlift"));
    QDir().mkpath(copy + QStringLiteral("/SB16INST"));
    QFile program(copy + QStringLiteral("/Airlift/AIRLIFT.EXE"));
    // "MZ" are the first two bytes of a DOS program file. That is enough for something that is
    // listed and never started.
    if (program.open(QIODevice::WriteOnly))
        program.write("MZ");
    QFile readme(copy + QStringLiteral("/SB16INST/README.TXT"));
    if (readme.open(QIODevice::WriteOnly)) {
        QByteArray text = "SOUND CARD DRIVERS\r\n==================\r\n\r\n";
        // Forty numbered lines follow the three of the heading. With numbers in them, a picture
        // shows which part of the text is in view and whether it has been scrolled.
        for (int i = 1; i <= 40; ++i)
            text += "Line " + QByteArray::number(i)
                + " of a driver readme: where the files go and how to install them.\r\n";
        readme.write(text);
    }
    return copy;
}

std::unique_ptr<QWidget> toolboxAboutSheet(const QString &letter)
{
    if (App.Games.size() < 20)
        App.Games.resize(20);
    // Raised if it is lower and otherwise kept, so a larger library from another entry is not cut.
    // 19 is the last of the 20 slots ensured above; the type is spelled out because std::max needs
    // both arguments to have the same one.
    App.MaxNumberOfGames = std::max<qint64>(App.MaxNumberOfGames, 19);
    // The data folder is the parent of the "Toolbox" folder that the next call creates, so the
    // copy is found in its default place. The other path, PathToToolbox[1], is then cleared, as
    // the mount dialog's entries leave a value in it.
    App.PathToAppSupport = QDir::temp().filePath(QStringLiteral("mv-gallery-toolbox"));
    galleryToolboxCopy();
    App.PathToToolbox[1].clear();
    toolbox::setToolboxPrograms();
    toolbox::setIncludedGames();
    // This comes after the programs and the included games have been set up, since it gives those
    // entries their paths within the copy.
    toolbox::setToolboxEntryPaths();
    App.ShTSize[2] = 14;
    return std::make_unique<toolbox::ToolboxAboutSheet>(letter);
}
// The image wizard on `page`, reached by the route that leads there.
std::unique_ptr<QWidget> imageWizardAt(const EmulatorFacts &facts, int page)
{
    App.PathtoimgMakeimage = QDir::homePath() + QStringLiteral("/DOS/Disk Images");
    auto wizard = std::make_unique<images::ImageMakerWizard>(facts);
    // Puts the wizard on its first page. An unshown QWizard has none, and next() would have
    // nothing to go on from.
    wizard->restart();
    // Presses a button by its object name, so the wizard goes through the same steps as for a
    // user. The name has to exist in the wizard, because findChild() gives null for an unknown
    // one.
    const auto click = [&wizard](const char *name) {
        wizard->findChild<QAbstractButton *>(QLatin1String(name))->click();
    };
    // Pages 1 and 8 lie on the other branch from the first page, which "TypeCb1" opens: one next()
    // leads to 1, a second one to 8. These pages return here and so never reach the steps below.
    if (page == 1 || page == 8) {
        click("TypeCb1");
        wizard->next();
        if (page == 8)
            wizard->next();
        return wizard;
    }
    if (page == 0)
        return wizard;
    wizard->next();
    if (page == 2)
        return wizard;
    // From page 2 the first button leads to page 3, the second to page 4, and it is also the way
    // on to 5, 6 and 7. That is why the test asks for 3 and everything else takes the second
    // button.
    click(page == 3 ? "Hdd_Cb0" : "Hdd_Cb1");
    wizard->next();
    if (page <= 4)
        return wizard;
    // Page 5 takes the first button, 6 and 7 the second. For page 7 the whole route is: next,
    // "Hdd_Cb1", next, "Hdd_Cstm_Cb1", next, the three numbers, next.
    click(page == 5 ? "Hdd_Cstm_Cb0" : "Hdd_Cstm_Cb1");
    wizard->next();
    if (page >= 6) {
        // The numbers are entered on page 6 and before the last next(), so page 7 comes up with
        // them. Page 6 itself is pictured with these values and not with the wizard's own.
        wizard->findChild<QSpinBox *>(QStringLiteral("UpDownArrows10"))->setValue(615);
        wizard->findChild<QSpinBox *>(QStringLiteral("UpDownArrows11"))->setValue(4);
        wizard->findChild<QSpinBox *>(QStringLiteral("UpDownArrows12"))->setValue(17);
    }
    if (page == 7)
        wizard->next();
    return wizard;
}

std::unique_ptr<QWidget> fileSystemDialog(int drive, qint64 fileSystem)
{
    return std::make_unique<images::ImageFileSystemDialog>(
        drive, images::FileSystemChoice {fileSystem, 1});
}

std::unique_ptr<QWidget> driveSizeDialog(int drive, images::SizeSet set)
{
    // The values come from resetSizeValues(), so the dialog opens with what a reset gives for this
    // drive and this set, and the pictures follow when those defaults change. The long title shows
    // how the heading copes with it.
    return std::make_unique<images::DriveSizeDialog>(
        drive, set, QStringLiteral("Wing Commander II: Vengeance of the Kilrathi"),
        images::resetSizeValues(drive, set, images::DriveSizeValues {true, {}}));
}

std::unique_ptr<QWidget> freeSizeDialog(int drive, qint64 vv)
{
    // Drive 0 gets a plain number, while the others get "12ab", which is not a number, so the
    // dialog is also seen with a text it cannot take as a size. The path is long on purpose.
    return std::make_unique<images::FreeSizeDialog>(
        drive, vv, QStringLiteral("Wing Commander II: Vengeance of the Kilrathi"),
        QDir::homePath() + QStringLiteral("/DOS/Wing Commander II/Speech Accessory Pack/Drive"),
        images::FreeSizeValues {true, drive == 0 ? QStringLiteral("720") : QStringLiteral("12ab")});
}

// The mount dialog of an opened item: a folder of a few DOS files made once for the gallery, or
// an image of the given kind (0 floppy, 1 hard disk, 2 CD-ROM).
std::unique_ptr<QWidget> mountDocumentDialog(int kind, int mode, bool programs, bool windows,
                                             qint64 vv = 74)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Starlight Courier 4"));
    // The static folder lasts for the process, and its content is made by the first call alone.
    // The path is handed to the dialog and has to stay valid after this function returns, which a
    // local temporary folder would not allow.
    if (!QDir(path).exists()) {
        QDir().mkpath(path + QStringLiteral("/SAVES"));
        for (const char *name :
             {"KEEN4E.EXE", "SETUP.EXE", "INSTALL.BAT", "README.TXT", "ORDER.DOC", "HELP.HLP"}) {
            // Three of the names are DOS programs (two EXE files and a BAT) and three are
            // documents, so a list of programs has something to leave out. The files are empty,
            // since they are found by name.
            QFile file(path + QLatin1Char('/') + QLatin1String(name));
            file.open(QIODevice::WriteOnly);
        }
    }
    documents::MountRequest request;
    // A negative kind stands for a folder: -1 gives image = false and kind 0. Kinds 0 to 2 are
    // images, and their path is only a text here, as no such file is created.
    request.image = kind >= 0;
    request.kind = std::max(kind, 0);
    request.path = request.image ? QStringLiteral("/home/player/Disks/keen.img") : path;
    request.windows = windows;
    if (programs)
        request.programs = documents::folderPrograms(path);
    // The program's own function works out the starting choice, and after that just the mode and
    // the geometry switch are replaced. The other fields so stay as a user would find them. The
    // switch is on for a hard-disk image alone, kind 1.
    documents::MountChoice initial
        = documents::initialMountChoice(request, QStringLiteral("svga_s3"), true, true, vv);
    initial.mode = mode;
    initial.geometry.use = kind == 1;
    // With a Toolbox copy, so that its tick is shown too.
    App.PathToToolbox[1] = QDir::temp().filePath(QStringLiteral("mv-gallery-toolbox"));
    return std::make_unique<documents::MountDocumentDialog>(request, initial, vv,
                                                            QStringLiteral("DOS Games"));
}

} // namespace

// The run window of a program outside the games list, a long-named program chosen.
std::unique_ptr<QWidget> runGameWindow(const EmulatorFacts &facts, const char *machine,
                                       bool ramDisk)
{
    // The fields describe one program and have to agree: the program is the folder, a slash and
    // the file, and gameFolder is the last part of the folder. The spaces and the "ü" are there
    // because such paths are harder to show and to pass on than plain ones.
    windows::NonListedValue value;
    value.program = QStringLiteral("~/DOS Games/My Game ü/Play The Game.bat");
    value.folder = QStringLiteral("~/DOS Games/My Game ü");
    value.exeFile = QStringLiteral("Play The Game.bat");
    value.gameFolder = QStringLiteral("My Game ü");
    value.parameter = QStringLiteral("/nosound -level 3");
    value.machine = QLatin1String(machine);
    value.frameskip = 3;
    return std::make_unique<windows::RunGameWindow>(facts, value, ramDisk);
}

// The shortcuts window at a text size, listing the keys of the emulator `variant`.
std::unique_ptr<QWidget>
shortcutsWindow(qint64 points, core::EmulatorVariant variant = core::EmulatorVariant::DOSBox)
{
    // The window takes no arguments, so the variant, the text size and the position go through App
    // and have to be there before it is constructed. The variant decides whose keys are listed.
    App.CurrentDOSbName = variant;
    App.ShTSize[1] = points;
    App.WndwPosH[1] = 40;
    App.WndwPosV[1] = 40;
    return std::make_unique<windows::ShortcutsWindow>();
}

// The RAM-disk dialog for a game with a floppy drive A:, a CD-ROM folder as D: and an image as F:.
std::unique_ptr<QWidget> ramDiskDialog(qint64 slot, qint64 type, bool available)
{
    GameSlot game;
    game.GameTitle = QStringLiteral("Palace of Sand");
    game.MountRamdiskDoIt = true;
    // A floppy RAM disk goes to B, as the game already has a drive A:; the other types go to R,
    // which no drive of this game uses.
    game.MountRamdiskAsDrive
        = type == windows::RamDiskFloppy ? QStringLiteral("B") : QStringLiteral("R");
    game.MountRamdiskAsType = type;
    // One position for each drive, where 0 means none, 1 a folder and 2 an image. Position 3 is
    // the CD-ROM folder and position 5 the image, and each has its path in the array that belongs
    // to its type. The game is passed by value and not stored in App.
    game.DrivesMntType = {1, 1, 0, 1, 0, 2};
    game.Drivepathes[0] = QStringLiteral("~/DOS/Floppy");
    game.Drivepathes[3] = QStringLiteral("~/DOS/CD");
    game.ImgMntPathname[5] = QStringLiteral("~/DOS/disc.iso");
    return std::make_unique<windows::RamDiskDialog>(slot, game, available);
}

const std::vector<Entry> &entries()
{
    // Built on the first call and kept for the process, so the reference returned stays valid.
    // Each entry pairs a name with a function that makes the widget, and most lines just store
    // that function; autoexecEditor() is called while the list is built, but it returns a factory
    // and sets up nothing yet.
    static const std::vector<Entry> all {
        {QStringLiteral("ShowMntWndw"), mountCommandsWindow},
        {QStringLiteral("ShowConfContentWndwModal-config"), [] { return contentViewer(false); }},
        {QStringLiteral("ShowConfContentWndwModal-readme"), [] { return contentViewer(true); }},
        {QStringLiteral("ShowLngWindow"), textFileWindow},
        {QStringLiteral("AppSupportPage-marked"), appSupportPage},
        {QStringLiteral("AppSprtAskWndw-folder"),
         [] { return appSupportQuestion(windows::AppSupportRequest::Kind::DeleteFolder); }},
        {QStringLiteral("AppSprtAskWndw-file"),
         [] { return appSupportQuestion(windows::AppSupportRequest::Kind::DeleteFile); }},
        {QStringLiteral("AppSprtAskWndw-open"),
         [] { return appSupportQuestion(windows::AppSupportRequest::Kind::OpenFile); }},
        {QStringLiteral("SaveGmsCopyWndw-save"),
         [] { return copiesWindow(windows::GamesListCopiesWindow::Mode::Save, 1); }},
        {QStringLiteral("SaveGmsCopyWndw-restore-7"),
         [] { return copiesWindow(windows::GamesListCopiesWindow::Mode::Restore, 0); }},
        {QStringLiteral("SaveGmsCopyWndw-restore-8"),
         [] { return copiesWindow(windows::GamesListCopiesWindow::Mode::Restore, 1); }},
        {QStringLiteral("SaveGmsCopyWndw-restore-no7"),
         [] { return copiesWindow(windows::GamesListCopiesWindow::Mode::Restore, 1, false); }},
        {QStringLiteral("SaveGmsCopyWndw-restore-backups"),
         [] { return copiesWindow(windows::GamesListCopiesWindow::Mode::Restore, 2); }},
        {QStringLiteral("ToolbCopyFilesWndw-copying"), copyToolboxSheet},
        {QStringLiteral("ConsoleWndw"), consoleWindow},
        {QStringLiteral("DrvFloppyNone"),
         [] { return drivePage(mainwindow::FloppyCdDrivePage::Kind::Floppy, [](GameSlot &) {}); }},
        {QStringLiteral("DrvFloppyFolder"),
         [] {
             return drivePage(mainwindow::FloppyCdDrivePage::Kind::Floppy, [](GameSlot &g) {
                 // Type 1 means a folder, so the path and the label at the same position are what
                 // counts. The folder is not created here.
                 g.DrivesMntType[0] = 1;
                 g.Drivepathes[0] = QStringLiteral("~/DOS/Courier4/Floppy");
                 g.Drivelabels[0] = QStringLiteral("KEEN4");
             });
         }},
        {QStringLiteral("DrvFloppyImages"),
         [] {
             return drivePage(mainwindow::FloppyCdDrivePage::Kind::Floppy, [](GameSlot &g) {
                 // Type 2 means images: ImgMntPathname names the folder and ImgMntFloppy the
                 // chosen files. Two of the three images in the folder are chosen, so the page
                 // shows ticked and unticked rows together.
                 g.DrivesMntType[0] = 2;
                 g.ImgMntPathname[0]
                     = imagesFolder({QStringLiteral("DISK1.IMG"), QStringLiteral("DISK2.IMG"),
                                     QStringLiteral("DISK3.IMG")});
                 g.ImgMntFloppy[0] = QStringLiteral("DISK1.IMG");
                 g.ImgMntFloppy[1] = QStringLiteral("DISK2.IMG");
             });
         }},
        {QStringLiteral("DrvCDROM"),
         [] {
             return drivePage(mainwindow::FloppyCdDrivePage::Kind::CdRom, [](GameSlot &g) {
                 // Drive arrays use position 3 for the CD-ROM drive, whereas the arrays that exist
                 // just for CD drives, here UsecdNmbr and cdlowlevel, begin at 0 with it.
                 g.DrivesMntType[3] = 1;
                 g.Drivepathes[3] = QStringLiteral("~/DOS/Courier4/CD");
                 g.Drivelabels[3] = QStringLiteral("KEENCD");
                 g.UsecdNmbr[0] = 2;
                 g.cdlowlevel[0] = true;
             });
         }},
        {QStringLiteral("DrvCDROMImages"),
         [] {
             return drivePage(mainwindow::FloppyCdDrivePage::Kind::CdRom, [](GameSlot &g) {
                 g.DrivesMntType[3] = 2;
                 g.ImgMntPathname[3]
                     = imagesFolder({QStringLiteral("COURIER4.ISO"), QStringLiteral("BONUS.ISO")});
                 // The first index is the CD drive, the second the place among its images. One of
                 // the two images is chosen, so the other one appears without a tick.
                 g.ImgMntCD[0][0] = QStringLiteral("COURIER4.ISO");
                 g.ImgMntType[3] = QStringLiteral("file");
             });
         }},
        {QStringLiteral("DrvCDROMCueSheet"),
         [] {
             return drivePage(mainwindow::FloppyCdDrivePage::Kind::CdRom, [](GameSlot &g) {
                 g.DrivesMntType[3] = 2;
                 // The call creates the sheets and their tracks, so it has to run before the page
                 // looks at the folder. It does, because setUp is called ahead of showSlot().
                 g.ImgMntPathname[3] = cueSheetFolder();
                 g.ImgMntCD[0][0] = QStringLiteral("COURIER4.CUE");
                 g.ImgMntCount[3] = 1;
                 g.ImgMntType[3] = QStringLiteral("file");
             });
         }},
        {QStringLiteral("DrvHddNoneD"),
         [] { return hardDiskPage(15, 2, [](GameSlot &g) { g.DrivesMntType[2] = 0; }); }},
        {QStringLiteral("DrvCDROMCueSheets"),
         [] {
             return drivePage(mainwindow::FloppyCdDrivePage::Kind::CdRom, [](GameSlot &g) {
                 g.DrivesMntType[3] = 2;
                 g.ImgMntPathname[3] = cueSheetsFolder();
                 // disc runs from 0 to 3 and gives "DISC1.CUE" to "DISC4.CUE", the names
                 // cueSheetsFolder() wrote. ImgMntCount below has to be the number of places
                 // filled here.
                 for (std::size_t disc = 0; disc < 4; ++disc)
                     g.ImgMntCD[0][disc] = QStringLiteral("DISC%1.CUE").arg(disc + 1);
                 g.ImgMntCount[3] = 4;
                 g.ImgMntType[3] = QStringLiteral("file");
             });
         }},
        {QStringLiteral("DrvHddFolderD"),
         [] {
             return hardDiskPage(15, 2, [](GameSlot &g) {
                 g.DrivesMntType[2] = 1;
                 g.Drivepathes[2] = QStringLiteral("~/DOS/Courier4/Data");
                 g.Drivelabels[2] = QStringLiteral("DATA");
             });
         }},
        {QStringLiteral("DrvHddImageD"),
         [] {
             return hardDiskPage(15, 2, [](GameSlot &g) {
                 g.DrivesMntType[2] = 2;
                 g.ImgMntPathname[2] = QStringLiteral("~/DOS/Courier4/Disks/");
                 // The hard-disk images have a count of their own: position 1 goes with drive 2,
                 // which is D:. The other arrays in this entry use the drive's number itself.
                 g.ImgMntHdd[1] = QStringLiteral("hdd-d.img");
                 g.ImgMntType[2] = QStringLiteral("file");
                 g.ImgMntCount[2] = 1;
             });
         }},
        {QStringLiteral("DrvHddListsC"),
         [] {
             // An included game in slot 7 with drive C: shown. It is the one hard-disk entry with
             // a slot other than 15, since the page treats the included games as a case of their
             // own.
             return hardDiskPage(7, 1, [](GameSlot &g) {
                 g.DrivesMntType[1] = 1;
                 g.MntFldrOrFileAsDriveC = 1;
                 g.Drivepathes[1] = QStringLiteral("~/DOS/Tools");
                 g.Drivelabels[1] = QStringLiteral("TOOLS");
             });
         }},
        {QStringLiteral("DrvHddGameC"),
         [] {
             return hardDiskPage(15, 1, [](GameSlot &g) {
                 g.DrivesMntType[1] = 1;
                 // The game's folder and the folder of drive C: are the same, and Mntpath[0] is
                 // its last part. All three have to agree for the program to lie on the mounted
                 // drive.
                 g.PathToGameFldr = QStringLiteral("~/DOS/Courier4");
                 g.Drivepathes[1] = QStringLiteral("~/DOS/Courier4");
                 g.Drivelabels[1] = QStringLiteral("KEEN4");
                 g.Mntpath[0] = QStringLiteral("Courier4");
                 g.GameExefile = QStringLiteral("KEEN4E.EXE");
             });
         }},
        {QStringLiteral("DrvHddGameC-LookedAgain"),
         [] {
             auto page = hardDiskPage(15, 1, [](GameSlot &g) {
                 g.DrivesMntType[1] = 1;
                 // Creates the program and the readme before the page is made, so that the look
                 // again below finds them. Apart from this, the game is the one of the entry
                 // before.
                 g.PathToGameFldr = courierFolderWithItsProgram();
                 g.Drivepathes[1] = QStringLiteral("~/DOS/Courier4");
                 g.Drivelabels[1] = QStringLiteral("KEEN4");
                 g.Mntpath[0] = QStringLiteral("Courier4");
                 g.GameExefile = QStringLiteral("KEEN4E.EXE");
             });
             // The button is pressed on the finished page. By then the page has its fixed clock,
             // so the time in the line that appears is the same in each picture.
             page->findChild<QToolButton *>(QStringLiteral("DrvCExeCanvas1"))->click();
             return page;
         }},
        {QStringLiteral("DrvHddGameC-NamesNotUtf8"),
         [] {
             return hardDiskPage(15, 1, [](GameSlot &g) {
                 g.DrivesMntType[1] = 1;
                 // The path returned by the helper is stored first and then copied to the drive,
                 // so the files are made once and both fields hold the same text.
                 g.PathToGameFldr = folderWithNamesNotUtf8();
                 g.Drivepathes[1] = g.PathToGameFldr;
                 g.Drivelabels[1] = QStringLiteral("UNLISTED");
                 g.GameExefile = QStringLiteral("GAME.EXE");
             });
         }},
        {QStringLiteral("ContainerSound1-SB-074"),
         [] { return soundDevicesPage(0, galleryFacts("DOSBox", 74, "2019")); }},
        {QStringLiteral("ContainerSound1-SB-DbxApp"),
         [] { return soundDevicesPage(0, galleryFacts("DbxApp", 74, "2020")); }},
        {QStringLiteral("ContainerSound1-GUS-074"),
         [] { return soundDevicesPage(1, galleryFacts("DOSBox", 74, "2019")); }},
        {QStringLiteral("ContainerSound1-Tandy-074"),
         [] { return soundDevicesPage(2, galleryFacts("DOSBox", 74, "2019")); }},
        {QStringLiteral("ContainerSound1-Other-074"),
         [] { return soundDevicesPage(3, galleryFacts("DOSBox", 74, "2019")); }},
        {QStringLiteral("ContainerSound1-Other-Staging2024"),
         [] { return soundDevicesPage(3, galleryFacts("Staging", 81, "2024")); }},
        {QStringLiteral("ContainerSound1-OPL-Staging2024"),
         [] { return soundDevicesPage(4, galleryFacts("Staging", 81, "2024")); }},
        {QStringLiteral("SndSamplerateWndwModal-Mixer"),
         [] { return sampleRateDialog(settings::RateType::Mixer); }},
        {QStringLiteral("SndSamplerateWndwModal-GUS"),
         [] { return sampleRateDialog(settings::RateType::Gus); }},
        {QStringLiteral("ContainerSound1-GUS-DbxApp"),
         [] { return soundDevicesPage(1, galleryFacts("DbxApp", 74, "2020")); }},
        {QStringLiteral("ContainerSound1-SB-Staging2024"),
         [] { return soundDevicesPage(0, galleryFacts("Staging", 81, "2024")); }},
        {QStringLiteral("ContainerSound1-OPL-074"),
         [] { return soundDevicesPage(4, galleryFacts("DOSBox", 74, "2019")); }},
        {QStringLiteral("ContainerMixer1-muted"), mixerPage},
        {QStringLiteral("MixerOtherWndw-074"),
         [] {
             return std::make_unique<settings::MixerSettingsDialog>(
                 settings::MixerOtherSettings {2048, 20, true}, galleryFacts("DOSBox", 74, "2019"));
         }},
        {QStringLiteral("MixerOtherWndw-DbxApp"),
         [] {
             return std::make_unique<settings::MixerSettingsDialog>(
                 settings::MixerOtherSettings {3072, 0, false}, galleryFacts("DbxApp", 74, "2020"));
         }},
        {QStringLiteral("SndBaseAdressWndw-SB"),
         [] {
             return std::make_unique<settings::SoundBaseAddressDialog>(
                 settings::SoundCard::SoundBlaster, QStringLiteral("Starlight Courier 4"),
                 QStringLiteral("2a0"), galleryFacts("DOSBox", 74, "2019"));
         }},
        {QStringLiteral("SndBaseAdressWndw-GUS"),
         [] {
             return std::make_unique<settings::SoundBaseAddressDialog>(
                 settings::SoundCard::Gus, QStringLiteral("Starlight Courier 4"),
                 QStringLiteral("240"), galleryFacts("DOSBox", 74, "2019"));
         }},
        {QStringLiteral("SndDmaWndw73-SB"),
         [] {
             return std::make_unique<settings::SoundIrqDmaDialog>(
                 settings::SoundCard::SoundBlaster, settings::SoundIrqDma {7, 1, 5},
                 galleryFacts("DOSBox", 74, "2019"));
         }},
        {QStringLiteral("SndDmaWndw73-GUS"),
         [] {
             return std::make_unique<settings::SoundIrqDmaDialog>(
                 settings::SoundCard::Gus, settings::SoundIrqDma {5, 3, 5},
                 galleryFacts("DOSBox", 74, "2019"));
         }},
        {QStringLiteral("ContainerMIDI1-074"),
         [] { return midiPage(galleryFacts("DOSBox", 74, "2019")); }},
        {QStringLiteral("ContainerMIDI1-delaysysex"),
         [] { return midiPage(galleryFacts("DbxApp", 75, "2020")); }},
        {QStringLiteral("GamesListUsers"), [] { return gamesColumn(1, false); }},
        {QStringLiteral("GamesListIncluded"), [] { return gamesColumn(0, false); }},
        {QStringLiteral("GamesListAppSupport"), [] { return gamesColumn(3, false); }},
        {QStringLiteral("GamesListDragDrop"), [] { return gamesColumn(4, false); }},
        {QStringLiteral("GameInfoLongDescription"), [] { return gamesColumn(1, true); }},
        {QStringLiteral("MvStartWndw"), progressWindow},
        {QStringLiteral("MessageBox"), messageBox},
        {QStringLiteral("QuestionBox"), questionBox},
        {QStringLiteral("AboutWindow-program"),
         [] { return aboutWindow(menus::AboutWindow::Page::Program); }},
        {QStringLiteral("AboutWindow-emulator"),
         [] { return aboutWindow(menus::AboutWindow::Page::Emulator); }},
        {QStringLiteral("ErrMsgWindow"), indicationWindow},
        {QStringLiteral("MenuBar1-FileMenu"), [] { return menuOfBar(0); }},
        {QStringLiteral("MenuBar1-EditMenu"), [] { return menuOfBar(1); }},
        {QStringLiteral("MenuBar1-ViewMenuitem"), [] { return menuOfBar(2); }},
        {QStringLiteral("MenuBar1-GenreMenuitem"), [] { return menuOfBar(3); }},
        {QStringLiteral("MenuBar1-GamesMenuitem"), [] { return menuOfBar(4); }},
        // A title longer than an item's caption takes, its letters decomposed as a Mac writes
        // them and an emoji where the caption cuts it: the caption gives up whole characters.
        {QStringLiteral("MenuBar1-GamesMenuitem-letters"),
         [] {
             // Decomposed, one letter may take several QChars: "ề" is an "e" with two marks, three
             // in place of one. The emoji takes two as a surrogate pair. A caption cut after a
             // fixed number of QChars could so fall inside a character, which is what this title
             // is there to try.
             return menuOfBar(4,
                              QStringLiteral("Truyền thuyết Lạc Long Quân, Âu Cơ: cuộc phiêu lưu "
                                             "của trăm người con ở đất Việt! \U0001F409 Bản "
                                             "đặc biệt")
                                  .normalized(QString::NormalizationForm_D));
         }},
        {QStringLiteral("MenuBar1-DrivesMenu"), [] { return menuOfBar(5); }},
        {QStringLiteral("MenuBar1-GraphicsMenu"), [] { return menuOfBar(6); }},
        {QStringLiteral("MenuBar1-DOSBoxMenu"), [] { return menuOfBar(7); }},
        {QStringLiteral("MenuBar1-WndwMenu"), [] { return menuOfBar(8); }},
        {QStringLiteral("MenuBar1-HelpMenuItem"), [] { return menuOfBar(9); }},
        {QStringLiteral("Window2-dark"),
         [] { return mainWindow(mainwindow::ShellPage::GameInfo, true); }},
        {QStringLiteral("Window2-Tb_Gameinfo"),
         [] { return mainWindow(mainwindow::ShellPage::GameInfo); }},
        {QStringLiteral("Window2-StoredOnLargerScreen"), mainWindowFromLargerScreen},
        {QStringLiteral("Window2-OneGame"),
         [] { return mainWindow(mainwindow::ShellPage::GameInfo, false, false, true); }},
        {QStringLiteral("Window2-TbFloppyItem"),
         [] { return mainWindow(mainwindow::ShellPage::Floppy); }},
        {QStringLiteral("Window2-TbHdd"),
         [] { return mainWindow(mainwindow::ShellPage::HardDisk); }},
        {QStringLiteral("Window2-TbCDROM"),
         [] { return mainWindow(mainwindow::ShellPage::CdRom); }},
        {QStringLiteral("Window2-Tb_Display"),
         [] { return mainWindow(mainwindow::ShellPage::Display); }},
        {QStringLiteral("Window2-TbCPU"), [] { return mainWindow(mainwindow::ShellPage::Cpu); }},
        {QStringLiteral("Window2-TbCPU-LongTitleChosen"), longTitleChosenOnTheCpuPage},
        {QStringLiteral("Window2-TbKbd"),
         [] { return mainWindow(mainwindow::ShellPage::Keyboard); }},
        {QStringLiteral("Window2-TbInpDevs"),
         [] { return mainWindow(mainwindow::ShellPage::InputDevices); }},
        {QStringLiteral("Window2-TbInpDevs-svn"),
         [] { return mainWindow(mainwindow::ShellPage::InputDevices, false, true); }},
        {QStringLiteral("Window2-Tb_Sndmenu"),
         [] { return mainWindow(mainwindow::ShellPage::Sound); }},
        {QStringLiteral("Window2-TbMixerMenu"),
         [] { return mainWindow(mainwindow::ShellPage::Mixer); }},
        {QStringLiteral("Window2-Tb_Midi_Menu"),
         [] { return mainWindow(mainwindow::ShellPage::Midi); }},
        {QStringLiteral("Window2-TbMemMenu"),
         [] { return mainWindow(mainwindow::ShellPage::Memory); }},
        {QStringLiteral("Window2-TbNetwork"),
         [] { return mainWindow(mainwindow::ShellPage::Network); }},
        {QStringLiteral("ResetSettingsWndw"),
         [] { return resetSheet(startup::ResetQuestion::Scaler); }},
        {QStringLiteral("ResetSettingsWndw-box"),
         [] { return resetSheet(startup::ResetQuestion::MixerChannel); }},
        {QStringLiteral("ResetSettingsWndw-eject"),
         [] { return resetSheet(startup::ResetQuestion::EjectDrive); }},
        {QStringLiteral("ResetSettingsWndw-okonly"),
         [] { return resetSheet(startup::ResetQuestion::MountDisplay); }},
        {QStringLiteral("AddGamesWndw-page0"), [] { return addGamesWizard(0); }},
        {QStringLiteral("AddGamesWndw-page1"), [] { return addGamesWizard(1); }},
        {QStringLiteral("AddGamesWndw-page2"), [] { return addGamesWizard(2); }},
        {QStringLiteral("AddGamesWndw-page3"), [] { return addGamesWizard(3); }},
        {QStringLiteral("AddGamesWndw-page4"), [] { return addGamesWizard(4); }},
        {QStringLiteral("AddGamesWndw-page5"), [] { return addGamesWizard(5); }},
        {QStringLiteral("AddGamesWndw-page6"), [] { return addGamesWizard(6); }},
        {QStringLiteral("RemoveRequestWindow"),
         [] { return removeRequestSheet(QStringLiteral("Iron Corridors")); }},
        {QStringLiteral("RemoveRequestWindow-long"),
         [] {
             return removeRequestSheet(QStringLiteral("Starlight Courier 4: The Hidden Oracle"));
         }},
        {QStringLiteral("RemoveRequestWindow-keymaps"),
         [] {
             return removeRequestSheet(QStringLiteral("Starlight Courier 4: The Hidden Oracle"),
                                       true);
         }},
        {QStringLiteral("FolderWalkWndw"),
         [] {
             // The progress is shared with the window, which reads it. Here no walk is running, so
             // the count is written once before the window is made and then stands still for the
             // picture.
             auto progress = std::make_shared<mounting::WalkProgress>();
             progress->entries = 48213;
             return std::make_unique<ui::FolderWalkWindow>(
                 QStringLiteral("/home/player/DOS Games/Starlight Courier 4/DATA"), progress);
         }},
        {QStringLiteral("RunOutputsWndw"),
         [] {
             return std::make_unique<ui::RunOutputsWindow>(
                 QStringList {QStringLiteral("/media/player/USB DISK/DOS Captures")});
         }},
        {QStringLiteral("VersionQueryWndw"),
         [] {
             // The path is a text and no query is started. The flag is held by a shared_ptr, so it
             // lasts as long as anyone who uses it, and here it keeps its value false.
             return std::make_unique<ui::VersionQueryWindow>(
                 QStringLiteral("/home/player/Emulators/DOSBox Staging/dosbox"),
                 std::make_shared<std::atomic<bool>>(false));
         }},
        {QStringLiteral("SmallMsgWndw-running"),
         [] { return smallSheet(core::DosbisCurrentlyRunningTitleText); }},
        {QStringLiteral("SmallMsgWndw-resetsize"), resetSizeSheet},
        {QStringLiteral("SmallMsgWndw-vadi"),
         [] { return smallSheet(core::VadiConfFldrDescrText); }},
        {QStringLiteral("SmallMsgWndw-boxer"),
         [] { return smallSheet(core::DbCantExecuteTitleText); }},
        {QStringLiteral("CountCDWndw-cd"),
         [] { return std::make_unique<ui::CountCdSheet>(ui::CountCdSheet::Task::CountCd); }},
        {QStringLiteral("CountCDWndw-midi"),
         [] { return std::make_unique<ui::CountCdSheet>(ui::CountCdSheet::Task::ListMidi); }},
        {QStringLiteral("AskFullScreenWndw"),
         [] { return std::make_unique<startup::FullScreenOfferDialog>(); }},
        {QStringLiteral("EditAutoexeGame-lines-074"), autoexecEditor(0, false, 16)},
        {QStringLiteral("EditAutoexeGame-lines-standard-36"), autoexecEditor(0, true, 36, 0)},
        {QStringLiteral("EditAutoexeGame-path-074"), autoexecEditor(1, false, 16)},
        {QStringLiteral("EditAutoexeGame-path-dbx"), autoexecEditor(1, true, 16)},
        {QStringLiteral("EditAutoexeGame-version-074"), autoexecEditor(2, false, 16)},
        {QStringLiteral("EditAutoexeGame-version-dbx"), autoexecEditor(2, true, 16)},
        {QStringLiteral("EditAutoexeGame-date-dbx-12"), autoexecEditor(3, true, 12)},
        {QStringLiteral("EditAutoexeGame-date-dbx-36"), autoexecEditor(3, true, 36)},
        {QStringLiteral("PrefsWindowPathsDosbox"),
         preferencesPage<preferences::Page::EmulatorPaths, true>},
        {QStringLiteral("PrefsWindowPathsNone"),
         preferencesPage<preferences::Page::EmulatorPaths, false>},
        {QStringLiteral("PrefsWindowOptionsDosbox"),
         preferencesPage<preferences::Page::EmulatorOptions, true>},
        {QStringLiteral("PrefsWindowOptionsNone"),
         preferencesPage<preferences::Page::EmulatorOptions, false>},
        {QStringLiteral("PrefsWindowSettingsDosbox"),
         preferencesPage<preferences::Page::ProgramSettings, true>},
        {QStringLiteral("PrefsWindowSettingsNone"),
         preferencesPage<preferences::Page::ProgramSettings, false>},
        {QStringLiteral("PrefsWindowBaseCDosbox"),
         preferencesPage<preferences::Page::BaseDriveC, true>},
        {QStringLiteral("PrefsWindowBaseCNone"),
         preferencesPage<preferences::Page::BaseDriveC, false>},
        {QStringLiteral("PrefsWindowPathsRunning"), preferencesWhileRunning},
        {QStringLiteral("PrefsRemoveLangWndw"),
         [] { return std::make_unique<preferences::RemoveLanguageFileDialog>(); }},
        {QStringLiteral("ResetSettingsWndw-removeEmulator"),
         [] { return resetSheet(startup::ResetQuestion::RemoveEmulator); }},
        {QStringLiteral("ResetSettingsWndw-removeFolder"),
         [] { return resetSheet(startup::ResetQuestion::RemoveFolder); }},
        {QStringLiteral("PrefsWindowKbd-070-NoLayout"),
         [] { return keyboardDefaultsWindow(70, 1, QStringLiteral("gr"), {}, 12); }},
        {QStringLiteral("PrefsWindowKbd-072-Auto"),
         [] { return keyboardDefaultsWindow(72, 0, QStringLiteral("Croatia"), {}, 16); }},
        {QStringLiteral("PrefsWindowKbd-072-Internal"),
         [] {
             return keyboardDefaultsWindow(72, 2, QStringLiteral("Germany (Standard)"),
                                           QStringLiteral("850"), 16);
         }},
        {QStringLiteral("PrefsWindowKbd-074-Auto"),
         [] { return keyboardDefaultsWindow(74, 0, QStringLiteral("Italy"), {}, 12); }},
        {QStringLiteral("PrefsWindowKbd-074-NoLayout"),
         [] { return keyboardDefaultsWindow(74, 1, QStringLiteral("Italy"), {}, 12); }},
        {QStringLiteral("PrefsWindowKbd-074-Internal"),
         [] {
             return keyboardDefaultsWindow(74, 2, QStringLiteral("Germany (Standard)"),
                                           QStringLiteral("850"), 12);
         }},
        {QStringLiteral("PrefsWindowKbd-074-TextSize36"),
         [] {
             // The largest text size together with a long layout name: the case in which the list
             // has the least room.
             return keyboardDefaultsWindow(74, 2,
                                           QStringLiteral("Russian Federation (Standard layout)"),
                                           QStringLiteral("866"), 36);
         }},
        {QStringLiteral("PrefsWindowKbd-074-Unlisted"),
         [] {
             // Neither value is taken from the program's own lists, so this shows the page with a
             // stored layout and code page that it does not offer.
             return keyboardDefaultsWindow(74, 2, QStringLiteral("Deutschland"),
                                           QStringLiteral("999"), 12);
         }},
        {QStringLiteral("ContainerCtrlCpu-074"),
         [] { return cpuPage(galleryFacts("DOSBox", 74, "2019")); }},
        {QStringLiteral("ContainerCtrlCpu-DbxExec"), [] { return cpuPage(galleryDbxExec()); }},
        {QStringLiteral("CpuTypeWndw-074-auto"),
         [] {
             return std::make_unique<settings::CpuTypeDialog>(QStringLiteral("auto"), false,
                                                              galleryFacts("DOSBox", 74, "2019"));
         }},
        {QStringLiteral("CpuTypeWndw-072"),
         [] {
             return std::make_unique<settings::CpuTypeDialog>(QStringLiteral("386"), false,
                                                              galleryFacts("DOSBox", 72, "2008"));
         }},
        {QStringLiteral("CpuTypeWndw-074-386"),
         [] {
             return std::make_unique<settings::CpuTypeDialog>(QStringLiteral("386_prefetch"), false,
                                                              galleryFacts("DOSBox", 74, "2019"));
         }},
        {QStringLiteral("CpuTypeWndw-074-486"),
         [] {
             return std::make_unique<settings::CpuTypeDialog>(QStringLiteral("486"), false,
                                                              galleryFacts("DOSBox", 74, "2019"));
         }},
        {QStringLiteral("CpuTypeWndw-074-pentium"),
         [] {
             return std::make_unique<settings::CpuTypeDialog>(QStringLiteral("pentium"), false,
                                                              galleryFacts("DOSBox", 74, "2019"));
         }},
        {QStringLiteral("CpuTypeWndw-DbxExec-386"),
         [] {
             return std::make_unique<settings::CpuTypeDialog>(QStringLiteral("386"), true,
                                                              galleryDbxExec());
         }},
        {QStringLiteral("CpuTypeWndw-DbxExec-486"),
         [] {
             return std::make_unique<settings::CpuTypeDialog>(QStringLiteral("486_prefetch"), false,
                                                              galleryDbxExec());
         }},
        {QStringLiteral("CpuTypeWndw-DbxExec-pentium"),
         [] {
             return std::make_unique<settings::CpuTypeDialog>(QStringLiteral("pentium_ii"), true,
                                                              galleryDbxExec());
         }},
        {QStringLiteral("CpuCyclesMainWndw"),
         [] { return std::make_unique<settings::CyclesDialog>(cyclesGame()); }},
        {QStringLiteral("CpuCyclesMaxvalueWndw-raise"),
         [] { return std::make_unique<settings::CyclesMaximumDialog>(true); }},
        {QStringLiteral("CpuCyclesMaxvalueWndw-lower"),
         [] { return std::make_unique<settings::CyclesMaximumDialog>(false); }},
        {QStringLiteral("AdvancedCpuWndw-auto"),
         [] {
             return std::make_unique<settings::AdvancedCyclesDialog>(
                 cyclesGame(), galleryFacts("DOSBox", 74, "2019"));
         }},
        {QStringLiteral("AdvancedCpuWndw-max"),
         [] {
             // This changes a copy that belongs to the entry. cyclesGame() builds a new game at
             // each call, so the entry for "auto" is not affected.
             GameSlot game = cyclesGame();
             game.CpuCyclType = QStringLiteral("max");
             return std::make_unique<settings::AdvancedCyclesDialog>(
                 game, galleryFacts("DOSBox", 74, "2019"));
         }},
        {QStringLiteral("CpuCyclesUpDownWndw"),
         [] {
             return std::make_unique<settings::CycleStepsDialog>(
                 cyclesGame(), galleryFacts("DOSBox", 74, "2019"));
         }},
        // DOSBox-X names its own keys for the steps.
        {QStringLiteral("CpuCyclesUpDownWndw-DbxExec"),
         [] {
             return std::make_unique<settings::CycleStepsDialog>(cyclesGame(), galleryDbxExec());
         }},
        {QStringLiteral("CpuCyclesUpDownWndw-refused"),
         []() -> std::unique_ptr<QWidget> {
             auto dialog = std::make_unique<settings::CycleStepsDialog>(
                 cyclesGame(), galleryFacts("DOSBox", 74, "2019"));
             // The text is put into the finished dialog, as if it had been typed over the stored
             // value. setText() emits textChanged but not textEdited, so a dialog that checks its
             // input has to listen to the former for this picture to show the refusal.
             dialog->findChild<QLineEdit *>(QStringLiteral("CpuCyclesField1"))
                 ->setText(QStringLiteral("-5"));
             return dialog;
         }},
        {QStringLiteral("ContainerMem1-074"),
         [] { return memoryPage(galleryFacts("DOSBox", 74, "2019"), false); }},
        {QStringLiteral("ContainerMem1-DbxExec"),
         [] { return memoryPage(galleryDbxExec(), false); }},
        {QStringLiteral("ContainerMem1-074-alt"),
         [] { return memoryPage(galleryFacts("DOSBox", 74, "2019"), true); }},
        {QStringLiteral("ContainerMem1-074-alt-let-go"), memoryPageWithOptionKeyLetGo},
        {QStringLiteral("MemsizeWndw-074"),
         [] {
             return std::make_unique<settings::MemsizeSheet>(
                 QStringLiteral("Ultima VII: The Black Gate"), 32,
                 galleryFacts("DOSBox", 74, "2019"));
         }},
        {QStringLiteral("MemsizeWndw-DbxExec"),
         [] {
             // The size is larger than in the entry for 0.74, 256 against 32, as the two emulators
             // are not shown with the same range.
             return std::make_unique<settings::MemsizeSheet>(
                 QStringLiteral("Ultima VII: The Black Gate"), 256, galleryDbxExec());
         }},
        {QStringLiteral("ContainerInpDev1-074"),
         [] { return inputDevicesPage(galleryFacts("DOSBox", 74, "2019"), 0, false); }},
        {QStringLiteral("ContainerInpDev1-Lever-074"),
         [] { return inputDevicesPage(galleryFacts("DOSBox", 74, "2019"), 1, false); }},
        {QStringLiteral("ContainerInpDev1-Deadzone-SVN2019"),
         [] { return inputDevicesPage(gallerySvn2019(), 2, false); }},
        {QStringLiteral("ContainerInpDev1-SVN2019-sheetbutton"),
         [] { return inputDevicesPage(gallerySvn2019(), 0, true); }},
        {QStringLiteral("ContainerInpDev1-SVN2019-sheet-closed"), inputDevicesPageWithSheetClosed},
        {QStringLiteral("ContainerInpDev1-DbxApp"),
         [] { return inputDevicesPage(galleryFacts("DbxApp", 83, "2022"), 2, false); }},
        {QStringLiteral("InpDevMouseWndw-vertical"),
         [] {
             return std::make_unique<settings::MouseSensitivitySheet>(inputDevicesGame(),
                                                                      gallerySvn2019());
         }},
        {QStringLiteral("ContainerNetwork1-dummy-074"),
         [] { return networkPage(galleryFacts("DOSBox", 74, "2019"), 4); }},
        {QStringLiteral("ContainerNetwork1-modem-074"),
         [] { return networkPage(galleryFacts("DOSBox", 74, "2019"), 1); }},
        {QStringLiteral("ContainerNetwork1-nullmodem-SVN2019"),
         [] { return networkPage(gallerySvn2019(), 2); }},
        {QStringLiteral("ContainerNetwork1-serialmouse-DbxApp"),
         [] { return networkPage(galleryFacts("DbxApp", 83, "2022"), 4); }},
        {QStringLiteral("Networksettings3-nullmodem"), [] { return serialPortDialog(2); }},
        {QStringLiteral("Networksettings3-directserial"), [] { return serialPortDialog(3); }},
        {QStringLiteral("CountSerWindow"), [] { return countSerialPortsWindow(); }},
        {QStringLiteral("CountSerWindow-counted-again"),
         [] {
             auto window = countSerialPortsWindow();
             // Called on the concrete class that the helper returns. The list of ports is the same
             // at the second count, so what is new in the window comes from the count itself.
             window->countAgain();
             return window;
         }},
        {QStringLiteral("InpDevMouseWndw-074"),
         [] {
             return std::make_unique<settings::MouseSensitivitySheet>(
                 inputDevicesGame(), galleryFacts("DOSBox", 74, "2019"));
         }},
        {QStringLiteral("ContainerGraphics1-074-Hercules"),
         [] { return displayPage(galleryFacts("DOSBox", 74, "2019"), "hercules"); }},
        {QStringLiteral("ContainerGraphics1-074-Tandy"),
         [] { return displayPage(galleryFacts("DOSBox", 74, "2019"), "tandy"); }},
        {QStringLiteral("ContainerGraphics1-074-VGA"),
         [] { return displayPage(galleryFacts("DOSBox", 74, "2019"), "svga_s3"); }},
        {QStringLiteral("ContainerGraphics1-074-VGA-Dark"),
         [] { return displayPage(galleryFacts("DOSBox", 74, "2019"), "svga_s3", true); }},
        {QStringLiteral("ContainerGraphics1-074-VESA"),
         [] { return displayPage(galleryFacts("DOSBox", 74, "2019"), "vesa_oldvbe"); }},
        {QStringLiteral("ContainerGraphics1-070-EGA"),
         [] { return displayPage(galleryFacts("DOSBox", 70, "2007"), "hercules"); }},
        {QStringLiteral("ContainerGraphics1-DbxExec-CGA"),
         [] { return displayPage(galleryDbxExec(), "cga_composite"); }},
        {QStringLiteral("ContainerGraphics1-DbxExec-CGA-Dark"),
         [] { return displayPage(galleryDbxExec(), "cga_composite", true); }},
        {QStringLiteral("ContainerGraphics1-DbxExec-PC98"),
         [] { return displayPage(galleryDbxExec(), "pc9821"); }},
        {QStringLiteral("ContainerGraphics1-DbxExec-PCjr"),
         [] { return displayPage(galleryDbxExec(), "pcjr_composite"); }},
        {QStringLiteral("ContainerGraphics1-DbxExec-Hercules-Dark"),
         [] { return displayPage(galleryDbxExec(), "hercules", true); }},
        {QStringLiteral("MachineOptionWndw-CGA"),
         [] {
             return std::make_unique<settings::MachineOptionDialog>(
                 QStringLiteral("cga_mono"), galleryDbxExec(),
                 settings::MachineOptions {true, 2, 7});
         }},
        {QStringLiteral("MachineOptionWndw-VGA"),
         [] {
             return std::make_unique<settings::MachineOptionDialog>(
                 QStringLiteral("svga_s3"), galleryDbxExec(),
                 settings::MachineOptions {false, 2, 7});
         }},
        {QStringLiteral("GraphicsVgaDbxWndw"),
         [] {
             return std::make_unique<settings::VgaOptionsDialog>(
                 galleryFacts("DOSBox", 74, "2019"), settings::VgaOptions {12, true, false, true});
         }},
        {QStringLiteral("RunDOSbWndw-DriveC"),
         [] {
             return std::make_unique<settings::RunDosboxWindow>(
                 galleryFacts("DOSBox", 74, "2019"),
                 emulator::PlainRunChoice {QStringLiteral("svga_s3"), 3, true, true, false},
                 QStringLiteral("DOS Games"), QStringLiteral("T:"));
         }},
        {QStringLiteral("RunDOSbWndw-NoDriveC"),
         [] {
             // An older version with its choices switched off and an empty name for drive C:, set
             // against the entry before, which has a name and most choices on.
             return std::make_unique<settings::RunDosboxWindow>(
                 galleryFacts("DOSBox", 70, "2007"),
                 emulator::PlainRunChoice {QStringLiteral("cga"), 0, false, false, false},
                 QString(), QStringLiteral("Y:"));
         }},
        // The Toolbox asked for with no copy to mount: the choice off, and why.
        {QStringLiteral("RunDOSbWndw-NoToolboxCopy"),
         [] {
             auto window = std::make_unique<settings::RunDosboxWindow>(
                 galleryFacts("DOSBox", 74, "2019"),
                 emulator::PlainRunChoice {QStringLiteral("svga_s3"), 3, false, true, false},
                 QStringLiteral("DOS Games"), QStringLiteral("T:"));
             // The window is told of the missing copy after it has been built, on top of a choice
             // that asks for the Toolbox. The two together make this state.
             window->showToolboxCopyMissing(true);
             return window;
         }},
        {QStringLiteral("MntFldrAskExeWndw-Folder"),
         [] { return mountDocumentDialog(-1, 0, false, false); }},
        {QStringLiteral("MntFldrAskExeWndw-FolderList"),
         [] { return mountDocumentDialog(-1, 1, true, false); }},
        {QStringLiteral("MntFldrAskExeWndw-FolderRun"),
         [] { return mountDocumentDialog(-1, 2, true, false, 72); }},
        // A folder of Windows programs lists them, with no mode to run one of them.
        {QStringLiteral("MntFldrAskExeWndw-Windows"),
         [] { return mountDocumentDialog(-1, 1, true, true); }},
        {QStringLiteral("MntFldrAskExeWndw-Floppy"),
         [] { return mountDocumentDialog(0, 0, false, false); }},
        {QStringLiteral("MntFldrAskExeWndw-HardDisk"),
         [] { return mountDocumentDialog(1, 1, false, false); }},
        {QStringLiteral("MntFldrAskExeWndw-CD"),
         [] { return mountDocumentDialog(2, 0, false, false); }},
        {QStringLiteral("AttemptToOpenBatfileWndw"),
         [] {
             return std::make_unique<documents::BatchFileDialog>(QStringLiteral("INSTALL.BAT"),
                                                                 true);
         }},
        {QStringLiteral("FrameskipWndw"),
         [] {
             return std::make_unique<settings::FrameskipDialog>(QStringLiteral("Palace of Sand"),
                                                                7);
         }},
        {QStringLiteral("ScalerWndw3-074-Original"),
         [] { return scalerDialog(galleryFacts("DOSBox", 74, "2019"), "none"); }},
        {QStringLiteral("ScalerWndw3-074-2x"),
         [] { return scalerDialog(galleryFacts("DOSBox", 74, "2019"), "hq2x"); }},
        {QStringLiteral("ScalerWndw3-074-3x"),
         [] { return scalerDialog(galleryFacts("DOSBox", 74, "2019"), "tv3x"); }},
        {QStringLiteral("ScalerWndw3-DbxApp-Original"),
         [] { return scalerDialog(galleryFacts("DbxApp", 84, "2023"), "hardware_none"); }},
        {QStringLiteral("ScalerWndw3-DbxApp-2x"),
         [] { return scalerDialog(galleryFacts("DbxApp", 84, "2023"), "hardware2x"); }},
        {QStringLiteral("ScalerWndw3-DbxApp-3x"),
         [] { return scalerDialog(galleryFacts("DbxApp", 84, "2023"), "hardware3x"); }},
        {QStringLiteral("ScalerWndw3-DbxApp-Larger"),
         [] { return scalerDialog(galleryFacts("DbxApp", 84, "2023"), "normal5x"); }},
        {QStringLiteral("GraphicsFullScrWndw-FullScreen"),
         [] {
             return std::make_unique<settings::ResolutionDialog>(
                 QStringLiteral("Palace of Sand"), true,
                 settings::ResolutionValues {
                     {1, 2}, QStringLiteral("800x600"), QStringLiteral("1024x768"), 0},
                 [] { return QSize(1920, 1080); });
         }},
        {QStringLiteral("GraphicsFullScrWndw-Window"),
         [] {
             return std::make_unique<settings::ResolutionDialog>(
                 QStringLiteral("Palace of Sand"), false,
                 settings::ResolutionValues {
                     {1, 2}, QStringLiteral("800x600"), QStringLiteral("1024x768"), 0},
                 [] { return QSize(1920, 1080); });
         }},
        {QStringLiteral("GraphicsScreensizeWndwLeo"),
         [] {
             return std::make_unique<settings::ScreenSizeListDialog>(
                 QStringLiteral("Palace of Sand"), settings::ResolutionMode::FullScreen,
                 QStringLiteral("1024x768"), [] { return QSize(1920, 1080); });
         }},
        {QStringLiteral("RenderWndw-074"),
         [] { return renderSheet(galleryFacts("DOSBox", 74, "2019"), false); }},
        {QStringLiteral("RenderWndw-sdl2"),
         [] {
             return renderSheet(mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74,
                                                      QStringLiteral("sdl2"),
                                                      QStringLiteral("2020")),
                                false);
         }},
        {QStringLiteral("RenderWndw-Staging"),
         [] {
             return renderSheet(mvtest::emulatorFacts(QStringLiteral("Staging"), 80,
                                                      QStringLiteral("Staging"),
                                                      QStringLiteral("2023")),
                                false);
         }},
        {QStringLiteral("RenderWndw-DBox-X"),
         [] {
             return renderSheet(mvtest::emulatorFacts(QStringLiteral("DbxExec"), 84,
                                                      QStringLiteral("DBox-X"),
                                                      QStringLiteral("2023")),
                                false);
         }},
        {QStringLiteral("RenderWndw-ShaderStep"),
         [] {
             // The same emulator as in the Staging entry, one version later, and the one call that
             // passes true, so the shader step is open when the sheet appears.
             return renderSheet(mvtest::emulatorFacts(QStringLiteral("Staging"), 81,
                                                      QStringLiteral("Staging"),
                                                      QStringLiteral("2024")),
                                true);
         }},
        {QStringLiteral("GlideWndw-GlideBuild"),
         [] {
             return glideDialog(mvtest::emulatorFacts(
                 QStringLiteral("DOSBox"), 74, QStringLiteral("Glide"), QStringLiteral("2012")));
         }},
        {QStringLiteral("GlideWndw-Love"),
         [] { return glideDialog(galleryFacts("DbLv", 74, "2015")); }},
        {QStringLiteral("GlideWndw-DOSBox-X"),
         [] { return glideDialog(galleryFacts("DbxApp", 84, "2023")); }},
        {QStringLiteral("GlideWndw-None"),
         [] { return glideDialog(galleryFacts("DOSBox", 74, "2019")); }},
        {QStringLiteral("KeyboardPage-074"),
         [] { return keyboardPage(74, 2, QStringLiteral("Germany (Standard)")); }},
        {QStringLiteral("KeyboardPage-070-unlisted"),
         [] { return keyboardPage(70, 2, QStringLiteral("Switzerland (German)")); }},
        {QStringLiteral("KeybOptionsWndw"),
         [] { return std::make_unique<settings::KeyboardOptionsSheet>(true); }},
        {QStringLiteral("KbdCdPgWndw"),
         [] {
             return std::make_unique<settings::CodePageSheet>(
                 keyboardGame(QStringLiteral("850"), {}),
                 mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74));
         }},
        {QStringLiteral("KbdCdPgWndw-unavailable"),
         [] {
             // A code page that this version does not offer, with the rest of the game as in the
             // entry before. The game is made inside the argument list, so App has been reset by
             // the time the sheet is constructed.
             return std::make_unique<settings::CodePageSheet>(
                 keyboardGame(QStringLiteral("30009"), {}),
                 mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74));
         }},
        {QStringLiteral("KeymapperWndw-default"),
         [] {
             return std::make_unique<settings::KeyMapperSheet>(keyboardGame({}, {}),
                                                               QStringLiteral("mapper-0.74.map"),
                                                               QStringLiteral("mapper-0.74.map"));
         }},
        {QStringLiteral("KeymapperWndw-own"),
         [] {
             // The game has a folder of its own for the map, and the file name holds a step up and
             // out of that folder. The default name is given beside it, so the sheet knows both.
             return std::make_unique<settings::KeyMapperSheet>(
                 keyboardGame({}, QStringLiteral("~/Games/Key maps ü")), QStringLiteral("../x.map"),
                 QStringLiteral("mapper-0.74.map"));
         }},
        {QStringLiteral("KeyboardPage-072-Auto"),
         [] { return keyboardPage(72, 0, QStringLiteral("Belgium")); }},
        {QStringLiteral("RunGameWindow-074-RamDisk"),
         [] { return runGameWindow(galleryFacts("DOSBox", 74, "2019"), "svga_s3", true); }},
        {QStringLiteral("RunGameWindow-072"),
         [] { return runGameWindow(galleryFacts("DOSBox", 72, "2008"), "ega", false); }},
        {QStringLiteral("RunDOSbWndw-RamDisk"),
         [] {
             auto window = std::make_unique<settings::RunDosboxWindow>(
                 galleryFacts("DOSBox", 74, "2019"),
                 emulator::PlainRunChoice {QStringLiteral("vga"), 0, false, false, false},
                 QStringLiteral("DOS Games"), QStringLiteral("T:"));
             // Shown on the finished window, which otherwise has its choices off, so the button is
             // what sets this picture apart.
             window->showRamDiskButton(true);
             return window;
         }},
        {QStringLiteral("RunDosbHelpWndw"),
         [] { return std::make_unique<windows::RunDosbHelpWindow>(true); }},
        {QStringLiteral("ShortCutWndw-12"), [] { return shortcutsWindow(12); }},
        {QStringLiteral("ShortCutWndw-36"), [] { return shortcutsWindow(36); }},
        {QStringLiteral("ShortCutWndw-DOSBox-X"),
         [] { return shortcutsWindow(12, core::EmulatorVariant::DbxExec); }},
        {QStringLiteral("ShortCutWndw-Staging"),
         [] { return shortcutsWindow(12, core::EmulatorVariant::Staging); }},
        {QStringLiteral("DrivesRamdiskWndwModal-floppy"),
         [] { return ramDiskDialog(0, windows::RamDiskFloppy, true); }},
        {QStringLiteral("DrivesRamdiskWndwSheet-harddisk"),
         [] { return ramDiskDialog(15, windows::RamDiskHardDisk, true); }},
        {QStringLiteral("DrivesRamdiskWndwSheet-cdrom"),
         [] { return ramDiskDialog(15, windows::RamDiskCdrom, true); }},
        {QStringLiteral("DrivesRamdiskWndwModal-gone"),
         [] { return ramDiskDialog(0, windows::RamDiskHardDisk, false); }},
        {QStringLiteral("DrivesMntToolboxWndw-copy"),
         [] {
             return std::make_unique<toolbox::ToolboxDriveDialog>(true, QStringLiteral("T:"), true);
         }},
        {QStringLiteral("DrivesMntToolboxWndw-nocopy"),
         [] {
             return std::make_unique<toolbox::ToolboxDriveDialog>(false, QStringLiteral("Y:"),
                                                                  false);
         }},
        {QStringLiteral("AboutToolboxWndw-T"),
         [] { return toolboxAboutSheet(QStringLiteral("T:")); }},
        {QStringLiteral("AboutToolboxWndw-Y"),
         [] { return toolboxAboutSheet(QStringLiteral("Y:")); }},
        {QStringLiteral("SndBlasterReadmeWindow-found"),
         [] {
             // The call in the argument creates the copy with its driver readme, so the document
             // is there when the window looks for it.
             return std::make_unique<toolbox::ToolboxDocumentWindow>(
                 toolbox::ToolboxDocument::SoundBlasterReadme, galleryToolboxCopy());
         }},
        {QStringLiteral("SndBlasterLicenseWindow-missing"),
         [] {
             // The same copy is used, but it holds one program and the readme and no licence, so
             // the window has a copy to look in and does not find the document.
             return std::make_unique<toolbox::ToolboxDocumentWindow>(
                 toolbox::ToolboxDocument::SoundBlasterLicense, galleryToolboxCopy());
         }},
        {QStringLiteral("SVGAPatchReadmeWindow-nocopy"),
         [] {
             return std::make_unique<toolbox::ToolboxDocumentWindow>(
                 toolbox::ToolboxDocument::SvgaPatchReadme, QString());
         }},
        {QStringLiteral("ImgMakeGuiWndw-074-Page0"),
         [] { return imageWizardAt(galleryFacts("DOSBox", 74, "2019"), 0); }},
        {QStringLiteral("ImgMakeGuiWndw-074-Page1"),
         [] { return imageWizardAt(galleryFacts("DOSBox", 74, "2019"), 1); }},
        {QStringLiteral("ImgMakeGuiWndw-074-Page2"),
         [] { return imageWizardAt(galleryFacts("DOSBox", 74, "2019"), 2); }},
        {QStringLiteral("ImgMakeGuiWndw-074-Page3"),
         [] { return imageWizardAt(galleryFacts("DOSBox", 74, "2019"), 3); }},
        {QStringLiteral("ImgMakeGuiWndw-074-Page4"),
         [] { return imageWizardAt(galleryFacts("DOSBox", 74, "2019"), 4); }},
        {QStringLiteral("ImgMakeGuiWndw-074-Page5"),
         [] { return imageWizardAt(galleryFacts("DOSBox", 74, "2019"), 5); }},
        {QStringLiteral("ImgMakeGuiWndw-074-Page6"),
         [] { return imageWizardAt(galleryFacts("DOSBox", 74, "2019"), 6); }},
        {QStringLiteral("ImgMakeGuiWndw-074-Page7"),
         [] { return imageWizardAt(galleryFacts("DOSBox", 74, "2019"), 7); }},
        {QStringLiteral("ImgMakeGuiWndw-074-Page8"),
         [] { return imageWizardAt(galleryFacts("DOSBox", 74, "2019"), 8); }},
        {QStringLiteral("ImgMakeGuiWndw-DbxExec-Page0"),
         [] { return imageWizardAt(galleryDbxExec(), 0); }},
        {QStringLiteral("ImgMakeGuiWndw-DbxExec-Page1"),
         [] { return imageWizardAt(galleryDbxExec(), 1); }},
        {QStringLiteral("ImgMakeGuiWndw-DbxExec-Page2"),
         [] { return imageWizardAt(galleryDbxExec(), 2); }},
        {QStringLiteral("ImgMakeGuiWndw-DbxExec-Page3"),
         [] { return imageWizardAt(galleryDbxExec(), 3); }},
        {QStringLiteral("ImgMakeGuiWndw-DbxExec-Page4"),
         [] { return imageWizardAt(galleryDbxExec(), 4); }},
        {QStringLiteral("ImgMakeGuiWndw-DbxExec-Page5"),
         [] { return imageWizardAt(galleryDbxExec(), 5); }},
        {QStringLiteral("ImgMakeGuiWndw-DbxExec-Page6"),
         [] { return imageWizardAt(galleryDbxExec(), 6); }},
        {QStringLiteral("ImgMakeGuiWndw-DbxExec-Page7"),
         [] { return imageWizardAt(galleryDbxExec(), 7); }},
        {QStringLiteral("ImgMakeGuiWndw-DbxExec-Page8"),
         [] { return imageWizardAt(galleryDbxExec(), 8); }},
        {QStringLiteral("ImgMntFileSystemWndw-A"), [] { return fileSystemDialog(0, 1); }},
        {QStringLiteral("ImgMntFileSystemWndw-C"), [] { return fileSystemDialog(1, 1); }},
        {QStringLiteral("ImgMntFileSystemWndw-E"), [] { return fileSystemDialog(4, 1); }},
        {QStringLiteral("SetSizeWndwBig-A-Folder"),
         [] { return driveSizeDialog(0, images::SizeSet::Folder); }},
        {QStringLiteral("SetSizeWndwBig-A-Image"),
         [] { return driveSizeDialog(0, images::SizeSet::Image); }},
        {QStringLiteral("SetSizeWndwBig-D-Folder"),
         [] { return driveSizeDialog(2, images::SizeSet::Folder); }},
        {QStringLiteral("SetSizeWndwBig-D-Image"),
         [] { return driveSizeDialog(2, images::SizeSet::Image); }},
        {QStringLiteral("SetSizeWndwBig-CD-Folder"),
         [] { return driveSizeDialog(3, images::SizeSet::Folder); }},
        {QStringLiteral("SetSizeWndwBig-CD-Image"),
         [] { return driveSizeDialog(3, images::SizeSet::Image); }},
        {QStringLiteral("FreeSizeWndw-A-74"), [] { return freeSizeDialog(0, 74); }},
        {QStringLiteral("FreeSizeWndw-C-74"), [] { return freeSizeDialog(1, 74); }},
        {QStringLiteral("FreeSizeWndw-D-70"), [] { return freeSizeDialog(2, 70); }},
        {QStringLiteral("GameInfoWndw-Genre"), [] { return gameInfoDialog(0, 16); }},
        {QStringLiteral("GameInfoWndw-Description-36"), [] { return gameInfoDialog(1, 36); }},
        {QStringLiteral("GameInfoWndw-Description-Editing"), descriptionBeingEdited},
        {QStringLiteral("GameInfoWndw-Title"), [] { return gameInfoDialog(2, 16); }},
        {QStringLiteral("GameParamsWndw"), [] { return gameParamsDialog(); }},
        {QStringLiteral("CapturesPathWndw-Default"), [] { return capturesDialog(true); }},
        {QStringLiteral("CapturesPathWndw-Own"), [] { return capturesDialog(false); }},
        {QStringLiteral("IcoWndwModal"), [] { return gameIconDialog(); }},
        {QStringLiteral("ToolbGmsWndw"), [] { return toolboxEntrySheet(); }},
        {QStringLiteral("ToolbGmsWndw-LookedAgain"),
         [] {
             auto sheet = toolboxEntrySheet();
             // The factory returns a QWidget, hence the cast back to the class it always creates.
             // It has also set the fixed clock, so the line that names the time of the look is the
             // same in each picture.
             static_cast<gamefiles::ToolboxEntrySheet *>(sheet.get())->lookAgain();
             return sheet;
         }},
    };
    return all;
}

} // namespace gallery
