/*
 * Checks the text that the viewer windows show: how bytes become text, which title and width a
 * window gets, and whether the commands and configuration on show match what a run would use. Qt
 * Test calls a slot whose name ends in _data first and then runs the slot of the same name once
 * per row. The decoding, title and width checks need no running program, while the two that
 * compare with a run start one through ProgramFixture and must quit it at the end. Those two share
 * the global App and its game slots, so they copy a slot before the call under test and compare it
 * afterwards.
 */
#include <QtTest>

#include "common/OneTranslation.h"
#include "common/ProgramFixture.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "emulator/ConfInputs.h"
#include "emulator/ConfigWriter.h"
#include "emulator/RunRequest.h"
#include "mainwindow/ConfigFileForViewing.h"
#include "mounting/DriveTexts.h"
#include "mounting/MountInputs.h"
#include "mounting/MountState.h"
#include "windows/ViewerContent.h"

using windows::TextFallback;
// QTest::addColumn and QFETCH pass values by their meta type, so the enum has to be known to it
// before it can be a column.
Q_DECLARE_METATYPE(TextFallback)

class TestViewerContent : public QObject
{
    Q_OBJECT

private slots:
    // The fallback of a row counts for the character set only when its bytes are not valid UTF-8.
    // It also chooses the treatment of control characters: the CodePage437 rows get the DOS one,
    // the last Latin1 row does not.
    void decodes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TextFallback>("fallback");
        QTest::addColumn<QString>("text");
        QTest::addRow("ascii") << QByteArray("a\r\n\r\nb") << TextFallback::CodePage437
                               << QStringLiteral("a\r\n\r\nb");
        // Valid UTF-8 wins over the fallback: read as code page 437, the same bytes would give two
        // wrong characters for each umlaut or sharp s.
        QTest::addRow("utf-8") << QByteArray("Gr\xC3\xBC\xC3\x9F") << TextFallback::CodePage437
                               << QStringLiteral("Grüß");
        // The three bytes of the mark are dropped, so the text starts at its first real character.
        QTest::addRow("utf-8 with mark")
            << QByteArray("\xEF\xBB\xBFok") << TextFallback::Latin1 << QStringLiteral("ok");
        // 0x81 cannot start a UTF-8 character, so the whole text goes to the fallback, where the
        // five bytes give five characters.
        QTest::addRow("code page 437") << QByteArray("\x81\xE1\xC9\xCD\xBB")
                                       << TextFallback::CodePage437 << QStringLiteral("üß╔═╗");
        // The same word needs the other table here: 0xFC and 0xDF are ü and ß in Latin-1 but
        // different signs in code page 437.
        QTest::addRow("latin-1 language file")
            << QByteArray("Gr\xFC\xDF") << TextFallback::Latin1 << QStringLiteral("Grüß");
        // 0xC3 opens a two-byte character, but "(" cannot continue it. The text is then decoded by
        // the fallback instead of showing a replacement character.
        QTest::addRow("invalid utf-8 in 437")
            << QByteArray("\xC3(") << TextFallback::CodePage437 << QStringLiteral("├(");
        // A DOS text as TYPE shows it: to its Ctrl+Z, without the colours of ANSI.SYS; a
        // cursor move forward keeps the columns of a drawing.
        QTest::addRow("ends at Ctrl+Z")
            << QByteArray("READ ME\r\n\x1ASAUCE00Title\0\0", 21) << TextFallback::CodePage437
            << QStringLiteral("READ ME\r\n");
        // The text stops at 0x1A in the fallback decoding too, so the ü that 0x81 would give does
        // not appear.
        QTest::addRow("ends at Ctrl+Z in 437")
            << QByteArray("\x94l\x1A\x81") << TextFallback::CodePage437 << QStringLiteral("öl");
        // A sequence ends at its first letter. In "\x1B[mend" that is the m, without any number
        // before it, and "end" has to survive.
        QTest::addRow("colours") << QByteArray("\x1B[1;33mGOLD\x1B[0m \x1B[mend")
                                 << TextFallback::CodePage437 << QStringLiteral("GOLD end");
        QTest::addRow("colours in 437") << QByteArray("\x1B[44m\xC9\xCD\xBB\x1B[0m")
                                        << TextFallback::CodePage437 << QStringLiteral("╔═╗");
        // The number before the C is the count of blanks: 3 gives three, and a missing number
        // gives one.
        QTest::addRow("cursor forward keeps the columns")
            << QByteArray("a\x1B[3Cb\x1B[Cc") << TextFallback::CodePage437
            << QStringLiteral("a   b c");
        // Clearing the screen, placing the cursor, a mode with a question mark and saving the
        // position all vanish without leaving blanks, so only the x remains.
        QTest::addRow("other sequences go") << QByteArray("\x1B[2J\x1B[1;1H\x1B[?7hx\x1B[s")
                                            << TextFallback::CodePage437 << QStringLiteral("x");
        // Control characters show as the glyphs DOS draws for them; tab and line ends lay the
        // text out.
        QTest::addRow("an escape of no sequence is drawn")
            << QByteArray("a\x1B"
                          "b\x1B[")
            << TextFallback::CodePage437 << QString::fromUtf16(u"a\u2190b\u2190[");
        // 0x18, 0x19, 0x07, 0x0C and 0x7F turn into their glyphs, while tab, carriage return and
        // line feed pass unchanged.
        QTest::addRow("arrows, bell, form feed and DEL")
            << QByteArray("\x18 up \x19 down \x07 bell\x0C\x7F\t\r\n") << TextFallback::CodePage437
            << QString::fromUtf16(u"\u2191 up \u2193 down \u2022 bell\u2640\u2302\t\r\n");
        // The length of 4 is needed because QByteArray would otherwise stop at the NUL and hold
        // only the "a".
        QTest::addRow("NUL is a blank") << QByteArray("a\0b\x01", 4) << TextFallback::CodePage437
                                        << QString::fromUtf16(u"a b\u263A");
        // The glyphs do not depend on the fallback being used for decoding: these bytes are valid
        // UTF-8, and 0x10 still becomes its arrow.
        QTest::addRow("control characters of a UTF-8 text")
            << QByteArray("\x10 Gr\xC3\xBC\xC3\x9F") << TextFallback::CodePage437
            << QString::fromUtf16(u"\u25BA Gr\u00FC\u00DF");
        // With Latin1 neither the colour sequence is removed nor the text ended at 0x1A; both
        // characters come through as they are.
        QTest::addRow("a language file keeps its escapes")
            << QByteArray("\x1B[33;1mGelb\x1A") << TextFallback::Latin1
            << QStringLiteral("\x1B[33;1mGelb\x1A");
    }
    void decodes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(TextFallback, fallback);
        QFETCH(QString, text);
        QCOMPARE(windows::decodeForViewing(bytes, fallback), text);
    }

    // Missing, unreadable and folder paths are reported and create nothing; a long file shows its
    // start without cutting a character; binary bytes come out as text.
    void readsForViewing()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("Profile/none.conf"));
        windows::ViewedText viewed = windows::readTextForViewing(missing);
        QVERIFY(!viewed.readOk);
        QVERIFY(!viewed.problem.isEmpty());
        // Looking at the parent folder rather than the file shows that not even the path to a
        // missing file is made.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("Profile"))));

        viewed = windows::readTextForViewing(dir.path());
        QVERIFY(!viewed.readOk);
        QVERIFY(!viewed.problem.isEmpty());

        const QString unreadable = dir.filePath(QStringLiteral("locked.txt"));
        mvtest::putFile(unreadable, "secret");
        QFile::setPermissions(unreadable, QFileDevice::Permissions());
        // Removing the permissions does not lock out every account or system; an administrator may
        // still read the file. The check therefore runs only where opening it really fails.
        if (!QFile(unreadable).open(QIODevice::ReadOnly)) {
            viewed = windows::readTextForViewing(unreadable);
            QVERIFY(!viewed.readOk);
            QVERIFY(!viewed.problem.isEmpty());
        }

        const QString big = dir.filePath(QStringLiteral("big.txt"));
        // Nine bytes of x put the two bytes of the ü at places 10 and 11, so a limit of 10 falls
        // between them.
        QByteArray bytes(9, 'x');
        bytes += "\xC3\xBC"; // ü across the limit of 10
        bytes += QByteArray(50, 'y');
        mvtest::putFile(big, bytes);
        viewed = windows::readTextForViewing(big, TextFallback::CodePage437, 10);
        QVERIFY(viewed.readOk);
        QVERIFY(viewed.truncated);
        // The first half of the ü is left out, which gives nine characters from ten bytes. Kept,
        // the lone 0xC3 would make the whole text invalid UTF-8.
        QCOMPARE(viewed.text, QStringLiteral("xxxxxxxxx"));
        // The note about the cut is added by viewerText; the text field itself holds nothing but
        // the file's content.
        QVERIFY(windows::viewerText(viewed).endsWith(windows::truncatedTextNote()));

        const QString binary = dir.filePath(QStringLiteral("game.exe"));
        // The length is given because of the NUL in the data. 0xFF is not valid in UTF-8, so a
        // single-byte table applies and six bytes must give six characters, with the NUL not
        // ending the text.
        mvtest::putFile(binary, QByteArray("MZ\x00\x01\xFF\xFE", 6));
        viewed = windows::readTextForViewing(binary);
        QVERIFY(viewed.readOk);
        QCOMPARE(viewed.text.size(), 6);
    }

    // A readme of 50 MB opens with its first 4 MB.
    void hugeReadme()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("README.TXT"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 1023 letters and a line feed make 1024 bytes, and 50 * 1024 such lines make 50 MB.
        const QByteArray line(1023, 'r');
        for (int i = 0; i < 50 * 1024; ++i)
            file.write(line + '\n');
        // Closing writes out what QFile still buffers, so that the read below sees the full file.
        file.close();
        const windows::ViewedText viewed = windows::readTextForViewing(path);
        QVERIFY(viewed.truncated);
        // Characters can be compared with a byte limit here because each character of this file
        // takes one byte and line feeds are kept.
        QCOMPARE(viewed.text.size(), windows::kViewerByteLimit);
    }

    // The extension decides both title and fallback, in upper or lower case. Language and
    // configuration files are titled by their name alone, other files by their full path.
    void titlesAndFallbacks()
    {
        QCOMPARE(windows::textFileWindowTitle(QStringLiteral("/x/GERMAN.LNG")),
                 QStringLiteral("Language file \"GERMAN.LNG\""));
        QCOMPARE(windows::textFileWindowTitle(QStringLiteral("/x/a.Conf")),
                 QStringLiteral("Showing Config File \"a.Conf\""));
        QCOMPARE(windows::textFileWindowTitle(QStringLiteral("/x/RUN.BAT")),
                 QStringLiteral("/x/RUN.BAT"));
        // A name that hides characters shows them in every title, as the file lists show it.
        QCOMPARE(windows::textFileWindowTitle(QString::fromUtf16(u"/x/GERMAN\u202Egnl.LNG")),
                 QString::fromUtf16(u"Language file \"GERMAN<U+202E>gnl.LNG\""));
        QCOMPARE(windows::textFileWindowTitle(QString::fromUtf16(u"/x/a\u200B.conf")),
                 QString::fromUtf16(u"Showing Config File \"a<U+200B>.conf\""));
        // With the full path as title, the folder part is marked as well. The escape character
        // gets its visible symbol U+241B instead of a code in angle brackets.
        QCOMPARE(windows::textFileWindowTitle(QString::fromUtf16(u"/x\u2067/RUN\x1b.BAT")),
                 QString::fromUtf16(u"/x<U+2067>/RUN\u241B.BAT"));
        QCOMPARE(windows::fallbackForFile(QStringLiteral("x.lang")), TextFallback::Latin1);
        // The earlier dot in "0.74" must not be taken for the start of the extension.
        QCOMPARE(windows::fallbackForFile(QStringLiteral("dosbox-0.74.CONF")),
                 TextFallback::Latin1);
        QCOMPARE(windows::fallbackForFile(QStringLiteral("INSTALL.BAT")),
                 TextFallback::CodePage437);
        QCOMPARE(windows::fallbackForFile(QStringLiteral("README.TXT")), TextFallback::CodePage437);
    }

    void widthRule_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("width");
        // Sizes up to 18 share the width 650; 24 gives 950, and 30 and 36 add 100 each.
        for (const auto &[size, width] : std::initializer_list<std::pair<qint64, int>> {
                 {12, 650}, {16, 650}, {18, 650}, {24, 950}, {30, 1050}, {36, 1150}, {14, 650}})
            QTest::addRow("%lld", size) << size << width;
    }
    // The rule sets the window's width and stores nothing.
    void widthRule()
    {
        QFETCH(qint64, size);
        QFETCH(int, width);
        resetAppForTesting();
        // Taken before both calls and compared after them, so a width stored by either one would
        // show.
        const auto widths = App.WndwWidth;
        QCOMPARE(windows::mountCommandsWindowWidth(size), width);
        QCOMPARE(windows::contentViewerWidth(size), width);
        QCOMPARE(App.WndwWidth, widths);
    }

    // The section's commands without comments; the lines of a batch file the section calls come
    // in place of the call.
    void autoexecCommands()
    {
        // The first section shows that only lines below [autoexec] count; its comment and its
        // empty line have to disappear.
        const QString conf = QStringLiteral("[sdl]\nfullscreen=false\n[autoexec]\n# Lines\n"
                                            "mount c \"/g\"\n\nC:\ncall MVAUTOEX.BAT\nexit\n");
        QCOMPARE(windows::autoexecCommands(conf),
                 QStringList({"mount c \"/g\"", "C:", "call MVAUTOEX.BAT", "exit"}));
        // The call line gives way to the two commands of the batch file, without their line ends
        // and the empty line between them, and "exit" still follows.
        QCOMPARE(windows::autoexecCommands(conf, QStringLiteral("cd GAME\r\n\r\nGAME.EXE\r\n")),
                 QStringList({"mount c \"/g\"", "C:", "cd GAME", "GAME.EXE", "exit"}));
    }

    // The levels count the folders between drive C and the game: "GAMES/QUEST" is two below it,
    // and an empty name puts the game in the drive's root.
    void mountCommandsAreTheRunsCommands_data()
    {
        QTest::addColumn<QString>("gameFolder"); // below the drive C folder
        QTest::addColumn<bool>("image");
        QTest::addColumn<bool>("cd");
        QTest::addColumn<bool>("toolbox");
        QTest::addRow("drive C at level 0") << "" << false << false << false;
        QTest::addRow("drive C at level 1") << "QUEST" << false << false << false;
        QTest::addRow("drive C at level 2") << "GAMES/QUEST" << false << false << false;
        QTest::addRow("floppy image and CD") << "QUEST" << true << true << false;
        QTest::addRow("Toolbox entry") << "" << false << false << true;
    }
    // The text after the comment line is what the configuration a run writes holds in its
    // [autoexec] section; showing it writes no file and leaves the game as stored.
    void mountCommandsAreTheRunsCommands()
    {
        QFETCH(QString, gameFolder);
        QFETCH(bool, image);
        QFETCH(bool, cd);
        QFETCH(bool, toolbox);
        mvtest::ProgramFixture program;
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        QTemporaryDir dir;
        const QString driveC = dir.filePath(QStringLiteral("DOS"));
        const QString folder = gameFolder.isEmpty() ? driveC : driveC + u'/' + gameFolder;
        QVERIFY(QDir().mkpath(folder));
        mvtest::putFile(folder + QStringLiteral("/QUEST.BAT"), "@echo off\r\n");

        qint64 slot = core::kFirstUserGameSlot;
        if (toolbox) {
            slot = core::kFirstToolboxSlot;
            const QString copy = App.PathToAppSupport + QStringLiteral("/Toolbox/TOOL");
            QVERIFY(QDir().mkpath(copy));
            mvtest::putFile(copy + QStringLiteral("/TOOL.BAT"), "@echo off\r\n");
        }
        // The count is only raised, so that the slot lies within the games in use and entries
        // already there are not cut off.
        if (App.NumberOfGames < slot)
            App.NumberOfGames = slot;
        GameSlot &g = slotAt(slot);
        g.GameTitle = QStringLiteral("Quest");
        g.ProfilShortname = QStringLiteral("QUEST");
        g.GameHasBeenDeleted = false;
        if (toolbox) {
            g.PathToGameFldr = App.PathToAppSupport + QStringLiteral("/Toolbox/TOOL");
            g.GameExefile = QStringLiteral("TOOL.BAT");
            g.MountToolboxDoit = true;
        } else {
            // Index 1 is drive C, and type 1 mounts a folder; type 2, used for the floppy below,
            // mounts an image file.
            g.DrivesMntType[1] = 1;
            g.Drivepathes[1] = driveC;
            g.PathToGameFldr = folder;
            g.GameExefile = QStringLiteral("QUEST.BAT");
        }
        if (image) {
            const QString floppy = dir.filePath(QStringLiteral("disk.img"));
            mvtest::putFile(floppy, QByteArray(1474560, '\0'));
            g.DrivesMntType[0] = 2;
            g.Drivepathes[0] = floppy;
        }
        if (cd) {
            QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("CD"))));
            g.DrivesMntType[3] = 1;
            g.Drivepathes[3] = dir.filePath(QStringLiteral("CD"));
        }
        // Set to a value other than the slot shown, so the check after the call would notice if
        // showing a game also selected it.
        App.CurrentSelGame = 0;
        App.CurrentSelList = toolbox ? core::LeftBarList::Toolbox : core::LeftBarList::UsersGames;
        // A copy, not a reference: g goes on pointing into the live slot and could not reveal a
        // change.
        const GameSlot stored = slotAt(slot);
        const QString profile = App.PathToConfigurations + QStringLiteral("/QUEST");
        // The folder has to be gone before the commands are shown, because the check that nothing
        // was written looks for its existence.
        QDir(profile).removeRecursively();

        const windows::MountCommands shown = windows::mountCommandsText(slot);
        QVERIFY(shown.ok);
        QCOMPARE(App.CurrentSelGame, 0);
        QVERIFY2(!QFileInfo::exists(profile), "showing the commands wrote a file");
        QCOMPARE(slotAt(slot), stored);
        // The first line is the comment and is taken off, which leaves just the commands to
        // compare with the configuration.
        QStringList lines = shown.text.split(u'\n');
        const QString comment = lines.takeFirst();
        if (toolbox)
            QVERIFY2(comment.startsWith(u'#') && comment.endsWith(g.PathToGameFldr.toString()),
                     qPrintable(comment));
        else
            QCOMPARE(comment, u'#' + mounting::DriveCsubtext() + u' ' + driveC);

        // This call does write files, so it has to come after the check that showing the commands
        // wrote none.
        const QString written = mainwindow::writeConfigurationForViewing(slot);
        QVERIFY(QFileInfo::exists(written));
        QString batch;
        const QString batchPath = QFileInfo(written).dir().filePath(QStringLiteral("MVAUTOEX.BAT"));
        // A configuration may hold its commands directly or call the batch file beside it. If
        // there is none, the batch text stays empty and the section is compared as it stands.
        if (QFileInfo::exists(batchPath))
            batch = mvtest::fileText(batchPath);
        QCOMPARE(lines, windows::autoexecCommands(mvtest::fileText(written), batch));
        // Two empty lists would also be equal, so the commands must name the game or tool as well.
        QVERIFY2(
            lines.join(u'\n').contains(toolbox ? QStringLiteral("TOOL") : QStringLiteral("QUEST")),
            qPrintable(lines.join(u'\n')));
        QVERIFY(program.quitByCloseButton());
    }

    // Showing the configuration of a game writes the file a run would get, its repairs in the
    // lines, and changes nothing of the game; a run keeps the lasting repairs, announced and with
    // the list marked unsaved.
    void showingTheConfigurationStoresNothing()
    {
        mvtest::ProgramFixture program;
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        QTemporaryDir dir;
        const QString driveC = dir.filePath(QStringLiteral("DOS"));
        QVERIFY(QDir().mkpath(driveC));
        mvtest::putFile(driveC + QStringLiteral("/QUEST.BAT"), "@echo off\r\n");
        const qint64 slot = core::kFirstUserGameSlot;
        if (App.NumberOfGames < slot)
            App.NumberOfGames = slot;
        GameSlot &g = slotAt(slot);
        g.GameTitle = QStringLiteral("Quest");
        g.ProfilShortname = QStringLiteral("QUEST");
        g.GameHasBeenDeleted = false;
        g.DrivesMntType[1] = 1;
        g.Drivepathes[1] = driveC;
        g.PathToGameFldr = driveC;
        g.GameExefile = QStringLiteral("QUEST.BAT");
        // Two values that a run repairs: memory 0 becomes 16 and the rate 41000 becomes 44100.
        // Showing may put the repairs into the file but not into the slot.
        g.Memsize = 0;
        g.gusrate = 41000;
        App.CurrentSelList = core::LeftBarList::UsersGames;
        App.GamesHasBeenSaved = true;
        const GameSlot stored = slotAt(slot);
        // Created after the slot is filled in, so it counts only signals from the calls below.
        QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);
        App.Configfilename = QStringLiteral("Morvalinth.conf");
        App.MountToolboxasdrive = QStringLiteral("Q:");

        const QString written = mainwindow::writeConfigurationForViewing(slot);
        QVERIFY(QFileInfo::exists(written));
        // The line feeds on both sides make this match a whole line, so "memsize=160" would not
        // pass.
        QVERIFY(mvtest::fileText(written).contains(QStringLiteral("\nmemsize=16\n")));
        QCOMPARE(slotAt(slot), stored);
        QCOMPARE(changed.count(), 0);
        QVERIFY(App.GamesHasBeenSaved);
        // Nor anything of the program: the run's file name and the Toolbox letter stay.
        QCOMPARE(App.Configfilename, QStringLiteral("Morvalinth.conf"));
        QCOMPARE(App.MountToolboxasdrive, QStringLiteral("Q:"));

        const emulator::ConfRunFlags flags = emulator::ConfRunFlags::forRun(
            emulator::RunRequest::game(slot, App.CurrentSelList), mounting::MountState());
        QVERIFY(emulator::writeConfForRun(slot, flags).ok());
        // The run does set the program's file name, to the same name as the file written for
        // viewing.
        QCOMPARE(App.Configfilename, QFileInfo(written).fileName());
        QCOMPARE(slotAt(slot).Memsize, qint64(16));
        QCOMPARE(slotAt(slot).gusrate, qint64(44100));
        // Two repaired values are announced by one signal, whose argument is the slot.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.constFirst().constFirst().toLongLong(), slot);
        QVERIFY(!App.GamesHasBeenSaved);
        // Repaired once, a run has nothing more to keep.
        App.GamesHasBeenSaved = true;
        // The slot now holds 16 and 44100, so this second run finds nothing to repair: the signal
        // count stays at 1 and the list stays marked as saved.
        QVERIFY(emulator::writeConfForRun(slot, flags).ok());
        QCOMPARE(changed.count(), 1);
        QVERIFY(App.GamesHasBeenSaved);
        QVERIFY(program.quitByCloseButton());
    }

    // The comment line names the folder of drive C. An image has no such folder, and slot 99 lies
    // beyond the 20 entries, so both give an empty text; for slot 99 the commands also report
    // failure.
    void noCommentLine()
    {
        resetAppForTesting();
        App.Games.resize(20);
        App.NumberOfGames = 14;
        slotAt(14).DrivesMntType[1] = 2; // an image as drive C
        QVERIFY(windows::mountCommandsComment(14).isEmpty());
        QVERIFY(windows::mountCommandsComment(99).isEmpty());
        QVERIFY(!windows::mountCommandsText(99).ok);
    }

    // A Toolbox entry's comment line is its note without the sentence's full stop, however the
    // language writes the note: one written without it keeps its last letter.
    void toolboxCommentKeepsItsNoteWhole_data()
    {
        // Both notes must give the same comment line. Cutting the last character without looking
        // at it would turn the second into "#MntToolbAsDr", which is no longer the placeholder.
        QTest::addColumn<QString>("note");
        QTest::newRow("full stop") << "Mounts the Toolbox as #MntToolbAsDrv.";
        QTest::newRow("none") << "Mounts the Toolbox as #MntToolbAsDrv";
    }
    void toolboxCommentKeepsItsNoteWhole()
    {
        QFETCH(QString, note);
        resetAppForTesting();
        // One entry more than the slot's number, so that the first Toolbox slot exists after the
        // reset.
        App.Games.resize(std::size_t(core::kFirstToolboxSlot) + 1);
        App.MountToolboxasdrive = QStringLiteral("T:");
        slotAt(core::kFirstToolboxSlot).PathToGameFldr = QStringLiteral("/tb/Tool");
        // Kept in a named variable so that it lives until the end of the function and covers the
        // comparison below.
        const mvtest::OneTranslation language(
            "Drivestexts", "This will mount a Toolbox folder as drive #MntToolbAsDrv in DOSBox.",
            note);
        // The double colon is right: "T:" replaces the placeholder with its own colon, and a colon
        // and a blank then lead to the folder.
        QCOMPARE(windows::mountCommandsComment(core::kFirstToolboxSlot),
                 QStringLiteral("#Mounts the Toolbox as T:: /tb/Tool"));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included here,
// after the class, for its slots to be found.
MV_TEST_MAIN(TestViewerContent)
#include "tst_viewercontent.moc"
