// The road of an item handed to the program, decided by its type and name; the rules of the mount
// dialog without a window; the text of a document for reading; the hand-over of a second start.

#include <QCommandLineParser>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "common/LetterForms.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/MorvalinthTexts.h"
#include "documents/DocumentQuestions.h"
#include "documents/DocumentRouting.h"
#include "documents/MountChoices.h"
#include "documents/OpenedRuns.h"
#include "settings/display/MachineChoices.h"
#include "startup/DocumentHandOver.h"
#include "startup/ProgramArguments.h"

using namespace documents;

// Test table columns keep their values by meta type, so the enum is declared as one before
// addColumn and QFETCH name it. The macro has to stand outside every namespace, which is why the
// type is spelled in full.
Q_DECLARE_METATYPE(documents::DocumentRoute)

using mvtest::decomposed;

// Qt Test runs the private slots in the order they are declared, and a slot whose name ends in
// "_data" fills the table for the slot named without that ending, which then runs once per row.
// Helpers therefore stay outside the slots section, where they would be taken for tests. Since
// Q_OBJECT stands in a .cpp file, the .moc include at the end is needed to link.
class TestRouting : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests of one run and removed with its contents when the test object goes. Each
    // test keeps to names of its own in it; "gone" and "other" must stay unmade, because tests
    // rely on their absence.
    QTemporaryDir m_dir;

    // Gives the full path of a new file of that size, or an empty string when it can't be made.
    // The size comes from resize, so no content is written; the file is closed when the local
    // QFile goes, before the caller uses the path.
    QString makeFile(const QString &name, qint64 size = 16)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
            return {};
        return path;
    }

private Q_SLOTS:
    // The files hold nothing but zero bytes, so a row can only be decided by name, type and size.
    // Letter case is mixed on purpose: a rule that compares endings exactly would fail here.
    void routes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("size"); // -1: a folder; -2: not there
        QTest::addColumn<DocumentRoute>("route");
        // Compared for Image rows alone; the 0 in the other rows is a filler.
        QTest::addColumn<int>("kind");
        using R = DocumentRoute;
        QTest::newRow("iWork pages") << "Report.PAGES" << qint64(10) << R::Refused << 0;
        QTest::newRow("iWork numbers") << "Sheet.Numbers" << qint64(10) << R::Refused << 0;
        QTest::newRow("iWork keynote") << "Talk.key" << qint64(10) << R::Refused << 0;
        QTest::newRow("application file") << "Tool.APP" << qint64(10) << R::Refused << 0;
        // A folder ending in ".app" is refused like a file of that name, while the folder
        // GAMES.EXE further down is opened as a folder. The application rule therefore has to come
        // before the folder rule, and the program rule after it.
        QTest::newRow("application bundle") << "Other.app" << qint64(-1) << R::Refused << 0;
        QTest::newRow("GAME.EXE") << "GAME.EXE" << qint64(10) << R::ProgramQuestion << 0;
        QTest::newRow("setup.com") << "setup.com" << qint64(10) << R::ProgramQuestion << 0;
        QTest::newRow("INSTALL.BAT") << "INSTALL.BAT" << qint64(10) << R::BatchQuestion << 0;
        QTest::newRow("a folder named like a program")
            << "GAMES.EXE" << qint64(-1) << R::Folder << 0;
        QTest::newRow("text") << "readme.txt" << qint64(10) << R::Nothing << 0;
        // Configuration and language files lead to a question, but a plain .txt, though just as
        // readable, leads to nothing.
        QTest::newRow("configuration") << "dosbox.conf" << qint64(10) << R::TextQuestion << 0;
        QTest::newRow("language") << "german.lng" << qint64(10) << R::TextQuestion << 0;
        QTest::newRow("iso") << "game.iso" << qint64(4096) << R::Image << int(CdImage);
        QTest::newRow("vhd") << "disk.vhd" << qint64(4096) << R::Image << int(FloppyImage);
        // The limit is 2949120 bytes, which is 2880 * 1024, and it belongs to the floppy side:
        // this size is still a floppy, and the next row with one byte more is a hard disk.
        QTest::newRow("img at the floppy limit")
            << "a.img" << qint64(2949120) << R::Image << int(FloppyImage);
        QTest::newRow("img one byte over")
            << "b.img" << qint64(2949121) << R::Image << int(HardDiskImage);
        QTest::newRow("IMG in upper case")
            << "C.IMG" << qint64(2949121) << R::Image << int(HardDiskImage);
        // 20 * 1024 * 1024 is 20971520 bytes, far past the limit for .img, and the answer is still
        // a floppy: for .ima the size is not asked.
        QTest::newRow("20 MB ima is a floppy by its type")
            << "big.ima" << qint64(20 * 1024 * 1024) << R::Image << int(FloppyImage);
        QTest::newRow("folder") << "Some Folder" << qint64(-1) << R::Folder << 0;
        // The parent folder is made but the item is not, so a program's name alone does not raise
        // the question; the item has to exist.
        QTest::newRow("vanished") << "gone.exe" << qint64(-2) << R::Nothing << 0;
        QTest::newRow("games list") << "Backup.mv_games" << qint64(10) << R::ReadGamesList << 0;
        QTest::newRow("games list x64") << "Mine.MvGamesX64" << qint64(10) << R::ReadGamesList << 0;
        // The same ending as an ordinary games list, but the name before it sends the file
        // elsewhere. The whole name has to be looked at before the ending alone decides.
        QTest::newRow("Toolbox programs as games list")
            << "Morvalinth (Toolbox).mv_games" << qint64(10) << R::ReadToolboxPrograms << 0;
        QTest::newRow("included games as games list")
            << "Morvalinth (Games included).mv_games" << qint64(10) << R::ReadIncludedGames << 0;
        QTest::newRow("Toolbox list")
            << "Morvalinth8 (Toolbox).MvToolbX64" << qint64(10) << R::ReadBothToolboxLists << 0;
        QTest::newRow("Toolbox list x64 name")
            << "Morvalinth (Toolbox).mv_toolbox_x64" << qint64(10) << R::ReadBothToolboxLists << 0;
        QTest::newRow("included games list") << "Morvalinth8 (Gms included).MvToolbGmsX64"
                                             << qint64(10) << R::ReadBothToolboxLists << 0;
        QTest::newRow("included games incl 64") << "Morvalinth (Games included).mv_games_incl_64"
                                                << qint64(10) << R::ReadBothToolboxLists << 0;
        // The reverse of the rows above: the ending is that of a Toolbox list, but the name is not
        // one of the known ones, so the file is left alone.
        QTest::newRow("other Toolbox list") << "Other.MvToolbX64" << qint64(10) << R::Nothing << 0;
        QTest::newRow("Toolbox2 prefs has no list type")
            << "Morvalinth (Toolbox2).prefs" << qint64(10) << R::Nothing << 0;
        // A line break is legal in a Linux file name. Routing still has to see the ending after
        // it, so a pattern that stops at the first line would miss this program.
        QTest::newRow("name with a line break")
            << "two\nlines.exe" << qint64(10) << R::ProgramQuestion << 0;
        QTest::newRow("name with a quote")
            << "say \"hi\".bat" << qint64(10) << R::BatchQuestion << 0;
    }

    void routes()
    {
        QFETCH(QString, name);
        QFETCH(qint64, size);
        QFETCH(DocumentRoute, route);
        QFETCH(int, kind);
        // Each row gets a folder named by the hash of its name, so the item itself can carry
        // exactly the name under test without meeting the items of other rows.
        QString path
            = m_dir.filePath(QStringLiteral("r-") + QString::number(qHash(name)) + "/" + name);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        // A size of -2 matches neither branch, so nothing is made and the path stays empty.
        if (size == -1) {
            QVERIFY(QDir().mkpath(path));
        } else if (size >= 0) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(size));
        }
        const RouteDecision decision = routeDocument(QFileInfo(path));
        QCOMPARE(decision.route, route);
        if (route == DocumentRoute::Image)
            QCOMPARE(decision.imageKind, kind);
        // Either of the two refusal texts passes, so a row does not tell whether the iWork text or
        // the application text was given.
        if (route == DocumentRoute::Refused)
            QVERIFY(decision.message == core::CantHandleiWorkFilesText()
                    || decision.message == core::CantHandleAppFilesText());
    }

    void unreadableItemIsIgnored()
    {
        const QString path = makeFile(QStringLiteral("LOCKED.EXE"));
        // Leaves write permission for the owner and no read permission. With its name the file
        // would otherwise lead to the program question, so Nothing can only come from its being
        // unreadable.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        // The super user reads files whatever their permissions, so under that account the case
        // can't be set up and the test is skipped rather than failed.
        if (QFileInfo(path).isReadable())
            QSKIP("running with rights that read everything");
        QCOMPARE(routeDocument(QFileInfo(path)).route, DocumentRoute::Nothing);
    }

    // The four fields stand in the order bytes per sector, sectors, heads, cylinders, and "bad" is
    // the index of the field that is refused: 1 is sectors, 3 is cylinders.
    void geometryFieldRule_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<int>("bad"); // -1: none
        QTest::newRow("defaults") << QStringList {"512", "63", "16", "142"} << -1;
        QTest::newRow("zero") << QStringList {"512", "0", "16", "142"} << 1;
        QTest::newRow("letters") << QStringList {"512", "63", "1x", "142"} << 2;
        QTest::newRow("empty") << QStringList {"512", "63", "16", ""} << 3;
        // The check does not clean its input: "51\n2" is refused here, although geometryFieldText
        // would turn it into a good "512". Text has to pass through the cleaning first if stray
        // characters are to be forgiven.
        QTest::newRow("line break") << QStringList {"51\n2", "63", "16", "142"} << 0;
        // Five digits are as many as geometryFieldText lets through, so a number of allowed length
        // can still be out of range and has to be caught by value.
        QTest::newRow("too big") << QStringList {"512", "63", "16", "99999"} << 3;
        // Qt's number parsing reads "+512" as 512, so a check that only converts the text would
        // let the sign through into the command.
        QTest::newRow("sign") << QStringList {"+512", "63", "16", "142"} << 0;
    }

    void geometryFieldRule()
    {
        QFETCH(QStringList, fields);
        QFETCH(int, bad);
        ImageGeometry geometry;
        geometry.bytesPerSector = fields[0];
        geometry.sectors = fields[1];
        geometry.heads = fields[2];
        geometry.cylinders = fields[3];
        // No bad field comes back as an empty optional, which value_or turns into the -1 of the
        // table.
        QCOMPARE(badGeometryField(geometry).value_or(-1), bad);
        // Cleaning keeps the digits in their order and drops everything else, then cuts at five:
        // "1234567" becomes "12345". These two lines do not depend on the row.
        QCOMPARE(geometryFieldText(QStringLiteral("5\r\n1a2 ")), QStringLiteral("512"));
        QCOMPARE(geometryFieldText(QStringLiteral("1234567")), QStringLiteral("12345"));
    }

    // "vv" is the version without its point, so 0.74 is 74. The columns follow two changes between
    // versions: the EGA tile is usable from 73 on, and the VGA tile stores "svga_s3" from 74 on.
    void machineTilesByVersion_data()
    {
        QTest::addColumn<qint64>("vv");
        QTest::addColumn<QString>("last");
        QTest::addColumn<bool>("ega");
        QTest::addColumn<QString>("storedEga"); // what a stored "ega" becomes
        // With the EGA tile disabled, a stored "ega" would point at a tile nobody can choose, so
        // it becomes "vga" for 0.65 and 0.72.
        QTest::newRow("0.65") << qint64(65) << "vga" << false << "vga";
        QTest::newRow("0.72") << qint64(72) << "vga" << false << "vga";
        QTest::newRow("0.73") << qint64(73) << "vga" << true << "ega";
        QTest::newRow("0.74") << qint64(74) << "svga_s3" << true << "ega";
    }

    void machineTilesByVersion()
    {
        QFETCH(qint64, vv);
        QFETCH(QString, last);
        QFETCH(bool, ega);
        QFETCH(QString, storedEga);
        const auto tiles = settings::machineTiles(vv);
        // Captioned as the display page names the families; the last stores the version's VGA.
        QStringList captions;
        for (const settings::MachineTileEntry &tile : tiles)
            captions << tile.caption;
        // The list has the same six captions for each version. A tile the version can't use is
        // disabled, not removed, which is what makes the fixed indexes 4 and 5 below right.
        QCOMPARE(captions, (QStringList {"Hercules", "Tandy", "PCjr", "CGA", "EGA", "VGA"}));
        QCOMPARE(tiles[5].value, last);
        QCOMPARE(tiles[4].enabled, ega);
        // The stored word is given in capitals and expected back in small letters, so it has to be
        // matched whatever its case.
        QCOMPARE(machineForTiles(QStringLiteral("EGA"), vv), storedEga);
        // The machine for Windows changes one version earlier than the VGA tile: for 73 it is
        // already "svga_s3", while the tile still stores "vga".
        QCOMPARE(windowsMachine(vv), vv <= 72 ? QStringLiteral("vga") : QStringLiteral("svga_s3"));
    }

    // One choice is changed step by step and passed through applyMountRules again, so what an
    // earlier step set is still there in the next unless it is overwritten. The adjusted copy goes
    // to "checked", and "choice" keeps what was asked for.
    void bootAndDriveCRules()
    {
        MountChoice choice;
        choice.kind = CdImage;
        choice.boot = true;
        choice.mode = RunProgram;
        choice.includeDriveC = true;
        MountChoice checked = applyMountRules(choice, true);
        QVERIFY(!checked.boot); // a CD-ROM is never booted
        QCOMPARE(checked.mode, int(MountOnly)); // images run no program of theirs
        QVERIFY(checked.includeDriveC);

        // Boot and drive C are still asked for from the first step. A floppy may boot, and booting
        // then drops drive C, the Toolbox and the geometry, although all three were requested.
        choice.kind = FloppyImage;
        choice.toolbox = true;
        choice.geometry.use = true;
        checked = applyMountRules(choice, true);
        QVERIFY(checked.boot);
        QVERIFY(!checked.includeDriveC && !checked.toolbox && !checked.geometry.use);

        // Without booting, the hard disk keeps the Toolbox and the geometry; only drive C is
        // dropped.
        choice.boot = false;
        choice.kind = HardDiskImage;
        checked = applyMountRules(choice, true);
        QVERIFY(!checked.includeDriveC); // the hard disk is drive C itself
        QVERIFY(checked.toolbox && checked.geometry.use);

        // The same hard disk choice with the second argument false: the geometry that was kept a
        // moment ago now goes too.
        checked = applyMountRules(choice, false);
        QVERIFY(!checked.includeDriveC && !checked.boot && !checked.geometry.use);
        // RunProgram survives in just one of these combinations, with the third argument true and
        // the others false; otherwise the mode falls back to MountOnly.
        QCOMPARE(allowedMode(RunProgram, false, false, false), int(MountOnly));
        QCOMPARE(allowedMode(RunProgram, false, true, true), int(MountOnly));
        QCOMPARE(allowedMode(RunProgram, false, true, false), int(RunProgram));
        // 7 is no mode at all. An unknown number, as a stored setting could hold, ends as
        // MountOnly instead of being passed on.
        QCOMPARE(allowedMode(7, false, true, false), int(MountOnly));
        // The sector size depends on the kind of image: 2048 bytes for a CD-ROM, 512 for a hard
        // disk.
        QCOMPARE(defaultGeometry(CdImage).bytesPerSector, QStringLiteral("2048"));
        QCOMPARE(defaultGeometry(HardDiskImage).bytesPerSector, QStringLiteral("512"));
    }

    void rowPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("small");
        QTest::newRow("SETUP.EXE") << "SETUP.EXE" << false << "PCExe8_16";
        QTest::newRow("setup.exe") << "setup.exe" << false << "PCExe8_16";
        // Here the ending wins over being a folder, the opposite of routeDocument, which treats a
        // folder of such a name as a folder. The picture says nothing about how the row is opened.
        QTest::newRow("folder named .EXE") << "OLD.EXE" << true << "PCExe8_16";
        QTest::newRow("help") << "GAME.HLP" << false << "HelpFileHLP16";
        // The whole ending has to match: ".HTML" is not taken for ".HTM" and falls back to the
        // picture for other files.
        QTest::newRow("html is no htm") << "MANUAL.HTML" << false << "HelpfileTXT16";
        QTest::newRow("folder") << "DATA" << true << "Folder16mv";
        // A name shorter than an ending with its point must not be cut as if it had one; it gets
        // the picture for other files.
        QTest::newRow("short name") << "A" << false << "HelpfileTXT16";
    }

    void rowPictures()
    {
        QFETCH(QString, name);
        QFETCH(bool, folder);
        QFETCH(QString, small);
        QCOMPARE(folderRowPicture(name, folder, false), small);
        // Only the ending of the large name is checked. The folder picture needs its own
        // comparison because its number stands before "mv": "folder32mv".
        const QString large = folderRowPicture(name, folder, true);
        QVERIFY(large.endsWith(QLatin1String("32")) || large == QLatin1String("folder32mv"));
    }

    // The result tells where WIN.COM was found: 1 in the folder itself, 2 in a WINDOWS folder
    // inside it, 0 not at all.
    void windowsFoundInAnyCase()
    {
        const QString root = m_dir.filePath(QStringLiteral("win"));
        // Neither the folder nor the file is in capitals, so on a file system that tells cases
        // apart a lookup of the fixed name "WINDOWS/WIN.COM" would miss them.
        QVERIFY(mvtest::writeFile(root + QStringLiteral("/windows/Win.com"), "x"));
        QCOMPARE(windowsFinding(root), 2);
        QCOMPARE(windowsFinding(root + QStringLiteral("/windows")), 1);
        const QString without = m_dir.filePath(QStringLiteral("nowin"));
        // A folder with the right name but without the program in it counts for nothing, looked at
        // from above or from inside.
        QVERIFY(QDir().mkpath(without + QStringLiteral("/WINDOWS")));
        QCOMPARE(windowsFinding(without), 0);
        QCOMPARE(windowsFinding(without + QStringLiteral("/WINDOWS")), 0);
        // An empty path must not fall back to the working folder, which is what an empty QDir path
        // means to Qt.
        QCOMPARE(windowsFinding(QString()), 0);
        QCOMPARE(windowsFinding(m_dir.filePath(QStringLiteral("gone"))), 0);
    }

    // A dropped folder offers the DOS programs of its top level, in any letter case, files only.
    void programsOfADroppedFolder_data()
    {
        QTest::addColumn<QStringList>("items"); // a trailing "/" makes a folder
        QTest::addColumn<QStringList>("programs");
        QTest::newRow("empty") << QStringList {} << QStringList {};
        QTest::newRow("program in capitals")
            << QStringList {"GAME.EXE", "readme.txt"} << QStringList {"GAME.EXE"};
        // The items are given in the opposite order to the one expected, so the result can't pass
        // by keeping the order of creation.
        QTest::newRow("batch file and command file")
            << QStringList {"start.bat", "Go.Com"} << QStringList {"Go.Com", "start.bat"};
        // Only the top level is searched; a program one level down is not offered.
        QTest::newRow("programs only in subfolders")
            << QStringList {"sub/GAME.EXE"} << QStringList {};
        QTest::newRow("folder named like a program")
            << QStringList {"setup.exe/"} << QStringList {};
        // In the order of their names as the program reads them: a name from a Mac (decomposed)
        // beside its twin typed on Linux (composed), whose "Ä" comes among the A's, as the
        // alphabet of the program's texts has it (English here, as on a system that names no
        // language).
        QTest::newRow("decomposed names beside composed ones")
            << QStringList {"Zork.exe", decomposed("Ärger.exe"), "Apfel.bat", "Ärger.com"}
            << QStringList {"Apfel.bat", "Ärger.com", decomposed("Ärger.exe"), "Zork.exe"};
        // Ordered by character code, "Install.bat" and "SETUP.EXE" would come before "game.exe",
        // and "ÖL.COM" after them all. The expected list has G, I, Ö, S instead, with the Ö in the
        // place of an O.
        QTest::newRow("letter case does not split the list")
            << QStringList {"SETUP.EXE", "game.exe", "Install.bat", "ÖL.COM"}
            << QStringList {"game.exe", "Install.bat", "ÖL.COM", "SETUP.EXE"};
    }

    void programsOfADroppedFolder()
    {
        QFETCH(QStringList, items);
        QFETCH(QStringList, programs);
        // The row's tag names the folder, so the rows don't see each other's files. A new row
        // needs a tag that can stand as a file name and is not used for a folder by another test.
        const QString folder = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        for (const QString &item : items) {
            if (item.endsWith(QLatin1Char('/')))
                QVERIFY(QDir(folder).mkpath(item));
            else
                QVERIFY(mvtest::writeFile(folder + QLatin1Char('/') + item, "x"));
        }
        // QString compares code unit by code unit, so a composed and a decomposed "Ä" differ here.
        // The list has to return each name as it stands on the disk, or the program could not be
        // opened by it.
        QCOMPARE(folderPrograms(folder), programs);
    }

    // The listing of a dropped folder: its folders first, then its files, each in the order of
    // the alphabet whatever the letter case, an "Ä" among the A's.
    void rowsOfADroppedFolder()
    {
        const QString folder = m_dir.filePath(QStringLiteral("rows"));
        QVERIFY(QDir().mkpath(folder));
        for (const char *item :
             {"Zork/", "Äpfel/", "alpha/", "readme.txt", "Ärger.exe", "MAP.DAT"}) {
            // The names hold umlauts, so their bytes are read as UTF-8.
            const QString name = QString::fromUtf8(item);
            if (name.endsWith(QLatin1Char('/')))
                QVERIFY(QDir(folder).mkpath(name));
            else
                QVERIFY(mvtest::writeFile(folder + QLatin1Char('/') + name, "x"));
        }
        // The folder flag is folded into the text as a trailing "/", so one comparison covers
        // names, order and kind. "Zork/" before "Ärger.exe" shows that the two groups are not
        // mixed.
        QStringList shown;
        for (const FolderRow &row : folderRows(folder))
            shown << row.name + (row.folder ? QStringLiteral("/") : QString());
        QCOMPARE(shown,
                 (QStringList {"alpha/", "Äpfel/", "Zork/", "Ärger.exe", "MAP.DAT", "readme.txt"}));
    }

    void folderOfTenThousandEntries()
    {
        const QString folder = m_dir.filePath(QStringLiteral("many"));
        QVERIFY(QDir().mkpath(folder));
        // Every tenth file is a program, 1000 in all. A complete reading would give 10000 rows and
        // 1000 programs, well past the bounds of 4096 and 4096 / 10 + 1 = 410, so a lost limit
        // shows up at once.
        for (int i = 0; i < 10000; ++i) {
            QFile file(folder + QStringLiteral("/F%1.%2").arg(i).arg(i % 10 == 0 ? "EXE" : "DAT"));
            // Opening is enough to create the file. It is closed at the end of each round, so ten
            // thousand handles never stand open together.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // The lists are bounded: a huge folder is looked at only so far.
        QVERIFY(folderPrograms(folder).size() <= 4096 / 10 + 1);
        QVERIFY(folderRows(folder).size() <= 4096);
        // The search for Windows also has to come to an end in such a folder, with the answer that
        // there is none.
        QCOMPARE(windowsFinding(folder), 0);
    }

    void dosPaths()
    {
        QString problem;
        // The path becomes part of a batch line, where "%" begins a variable, so "100%" is written
        // as "100%%"; the quotes hold the blank in "/a b" together.
        QCOMPARE(quotedDosPath(QStringLiteral("/a b/100%/x"), &problem),
                 QStringLiteral("\"/a b/100%%/x\""));
        QVERIFY(problem.isEmpty());
        // A quote inside the path would end the quoted part early, and a line break would end the
        // command. Such a path gives an empty result and a reason in "problem", so callers have to
        // look at one of the two before using the text.
        QVERIFY(quotedDosPath(QStringLiteral("/say \"hi\""), &problem).isEmpty());
        QVERIFY(!problem.isEmpty());
        // Cleared so that the next check can't pass on the message left by the path with the
        // quote.
        problem.clear();
        QVERIFY(quotedDosPath(QStringLiteral("/two\nlines"), &problem).isEmpty());
        QVERIFY(!problem.isEmpty());
    }

    // The kinds are 0 floppy, 1 hard disk and 2 CD-ROM; mode 0 only mounts, and mode 1 adds a
    // listing with "dir /p". The column "size" says whether the geometry is used.
    void commandsOfImages_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("boot");
        QTest::addColumn<bool>("size");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("expected");
        const QString p = QStringLiteral("\"/i/d.img\"");
        QTest::newRow("floppy") << 0 << false << false << 0
                                << QStringList {"imgmount a " + p + " -t floppy", "a:"};
        QTest::newRow("floppy listed")
            << 0 << false << true << 1
            << QStringList {"imgmount a " + p + " -t floppy -size 512,63,16,142", "a:", "dir /p"};
        // A booted floppy needs no mount: the image is named in the boot command itself, and no
        // drive change follows.
        QTest::newRow("floppy booted")
            << 0 << true << false << 0 << QStringList {"boot " + p + " -l a"};
        QTest::newRow("hard disk")
            << 1 << false << true << 0
            << QStringList {"imgmount c " + p + " -t hdd -size 512,63,16,142", "c:"};
        // To boot from a hard disk, it is mounted by drive number, 2, with "-fs none", so that
        // DOSBox leaves the file system to the booted system; the boot itself then names the
        // letter c.
        QTest::newRow("hard disk booted")
            << 1 << true << true << 0
            << QStringList {"imgmount 2 " + p + " -t hdd -fs none -size 512,63,16,142",
                            "boot -l c"};
        // The letter d comes from the argument the test passes. The same argument is passed in the
        // other rows, where the floppy goes to a and the hard disk to c regardless.
        QTest::newRow("CD") << 2 << false << false << 1
                            << QStringList {"imgmount d " + p + " -t iso", "d:", "dir /p"};
    }

    void commandsOfImages()
    {
        QFETCH(int, kind);
        QFETCH(bool, boot);
        QFETCH(bool, size);
        QFETCH(int, mode);
        QFETCH(QStringList, expected);
        // The geometry fields are not set here, so the 512,63,16,142 in the table are the values a
        // new MountChoice starts with.
        MountChoice choice;
        choice.kind = kind;
        choice.boot = boot;
        choice.geometry.use = size;
        choice.mode = mode;
        QString problem;
        QCOMPARE(
            imageRunCommands(QStringLiteral("/i/d.img"), choice, QStringLiteral("d"), &problem),
            expected);
        // A bad geometry is left out rather than handed to DOSBox.
        choice.geometry.sectors = QStringLiteral("0");
        // Sectors of "0" is a value badGeometryField refuses. Commands are still expected, just
        // without "-size"; rows that use no geometry have nothing to leave out.
        const QStringList bad
            = imageRunCommands(QStringLiteral("/i/d.img"), choice, QStringLiteral("d"), &problem);
        QVERIFY(!bad.join(' ').contains(QLatin1String("-size")));
    }

    // The first flag picks the drive: true mounts the folder as c, false mounts it as a CD-ROM
    // under the letter passed. The second flag asks for the Windows start.
    void commandsOfFolders()
    {
        MountChoice choice;
        choice.mode = RunProgram;
        choice.program = QStringLiteral("100%.EXE");
        QString problem;
        QCOMPARE(folderRunCommands(QStringLiteral("/g/x"), true, false, choice, "d", &problem),
                 (QStringList {"mount c \"/g/x\"", "c:", "call 100%%.EXE"}));
        // The program's name is a batch line like every other command: one line, "%" doubled.
        choice.program = QStringLiteral("100%.exe\r\nexit");
        // The line break turns into one blank, so "exit" becomes an argument of the program. Kept
        // as a break, it would be a command of its own in the batch file.
        QCOMPARE(folderRunCommands(QStringLiteral("/g/x"), true, false, choice, "d", &problem),
                 (QStringList {"mount c \"/g/x\"", "c:", "call 100%%.exe exit"}));
        choice.program = QStringLiteral("100%.EXE");
        // The Windows start takes the place of the chosen program: "100%.EXE" is still set in the
        // choice and does not appear in the commands.
        QCOMPARE(folderRunCommands(QStringLiteral("/g/x"), true, true, choice, "d", &problem),
                 (QStringList {"mount c \"/g/x\"", "c:", "cd WINDOWS", "WIN.COM"}));
        choice.mode = ListDirectory;
        // A listing wins over the Windows flag, which is true here too: no "cd WINDOWS" and no
        // WIN.COM, just the drive's directory.
        QCOMPARE(folderRunCommands(QStringLiteral("/g/x"), false, true, choice, "e", &problem),
                 (QStringList {"mount e \"/g/x\" -t cdrom", "e:", "dir /p"}));
    }

    // Secure mode goes on right before the opened program starts: the program's own batch file
    // could mount anything before it.
    void secureModeBeforeTheOpenedProgram()
    {
        // In secure mode DOSBox refuses further mounts, so the line may not come before the mount
        // it would block, nor after the program it is meant to bind.
        const QString secure = QStringLiteral("z:\\config.com -securemode");
        MountChoice choice;
        choice.mode = RunProgram;
        choice.program = QStringLiteral("SETUP.BAT");
        QString problem;
        QCOMPARE(
            folderRunCommands(QStringLiteral("/g/x"), true, false, choice, "d", &problem, secure),
            (QStringList {"mount c \"/g/x\"", "c:", secure, "call SETUP.BAT"}));
        QCOMPARE(
            folderRunCommands(QStringLiteral("/g/x"), false, false, choice, "e", &problem, secure),
            (QStringList {"mount e \"/g/x\" -t cdrom", "e:", secure, "call SETUP.BAT"}));
        // With Windows the change of folder still comes first, and the secure line stands directly
        // before WIN.COM.
        QCOMPARE(
            folderRunCommands(QStringLiteral("/g/x"), true, true, choice, "d", &problem, secure),
            (QStringList {"mount c \"/g/x\"", "c:", "cd WINDOWS", secure, "WIN.COM"}));
        // From an image the program is started by its bare name, without the "call" that folders
        // get; the secure line keeps the same place before it.
        QCOMPARE(imageRunCommands(QStringLiteral("/i/d.img"), choice, "d", &problem, secure),
                 (QStringList {"imgmount a \"/i/d.img\" -t floppy", "a:", secure, "SETUP.BAT"}));
        // A listing starts nothing; a boot needs its drive commands and never returns.
        choice.mode = ListDirectory;
        QCOMPARE(
            folderRunCommands(QStringLiteral("/g/x"), true, false, choice, "d", &problem, secure),
            (QStringList {"mount c \"/g/x\"", "c:", "dir /p"}));
        choice.mode = RunProgram;
        choice.boot = true;
        // The check looks for the secure line as a whole entry of the list. Boot is set while the
        // mode is still RunProgram, so booting decides here and not the mode.
        QVERIFY(!imageRunCommands(QStringLiteral("/i/d.img"), choice, "d", &problem, secure)
                     .contains(secure));
    }

    // A second start's hand-over: its documents and its launcher's token, as sent and as an
    // earlier build sent documents alone; anything else, cut short or too big is not one.
    void handOverMessages()
    {
        // The second path holds an umlaut, a blank and characters a shell would treat specially;
        // they have to arrive unchanged.
        const QStringList paths {QStringLiteral("/a/GAME.EXE"), QStringLiteral("/b/ü c/$x'%")};
        const auto read
            = [](const QByteArray &message) { return startup::readHandOverMessage(message); };
        const QByteArray token("launcher/Morvalinth/4-0-host_TIME123");
        // All four combinations go there and back, including the empty one: a hand-over without
        // documents and token is valid and must not be confused with an unreadable message.
        for (const startup::HandOver &sent :
             {startup::HandOver {paths, token}, startup::HandOver {paths, {}},
              startup::HandOver {{}, token}, startup::HandOver {}}) {
            const std::optional<startup::HandOver> got = read(startup::handOverMessage(sent));
            QVERIFY(got.has_value());
            QCOMPARE(got->paths, sent.paths);
            QCOMPARE(got->token, sent.token);
        }
        // An earlier build's message: its documents, no token.
        QByteArray earlier;
        {
            QDataStream out(&earlier, QIODevice::WriteOnly);
            // The layout QDataStream writes depends on its version, so the version is fixed here;
            // with the library's own default, the bytes could change with a newer Qt.
            out.setVersion(QDataStream::Qt_6_4);
            out << QByteArray("MORVALINTH-OPEN-1") << paths;
        }
        QCOMPARE(read(earlier).value().paths, paths);
        QVERIFY(read(earlier).value().token.isEmpty());

        QVERIFY(!read("garbage").has_value());
        QVERIFY(!read(QByteArray()).has_value());
        // The message loses its last three bytes, so its final path is incomplete. It has to be
        // refused whole, not read as a shorter list.
        QByteArray cut = startup::handOverMessage({paths, token});
        cut.chop(3);
        QVERIFY(!read(cut).has_value());
        QVERIFY(!read(QByteArray(2 * 1024 * 1024, 'x')).has_value());
        // A count of four thousand million allocates nothing.
        QByteArray huge = startup::handOverMessage({});
        // An empty hand-over ends in the four bytes that count its paths. They are replaced by
        // 0xfffffff0, a count of 4294967280 with nothing behind it, so a reader that reserves room
        // by the count would ask for gigabytes.
        huge.chop(4);
        huge += QByteArray("\xff\xff\xff\xf0", 4);
        QVERIFY(!read(huge).has_value());
        // Nor does a token that long, and one longer than any launcher's is no hand-over.
        QByteArray longToken;
        {
            QDataStream out(&longToken, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_6_4);
            // In the newer form the token follows the opening mark, and a byte array begins with
            // its length in 32 bits. Only the length is written here, without any bytes after it;
            // 0xffffffff is avoided because QDataStream uses it for a null array.
            out << QByteArray("MORVALINTH-OPEN-2") << quint32(0xfffffff0U);
        }
        QVERIFY(!read(longToken).has_value());
        // This message is well formed and complete; it is refused for the 1001 bytes of its token
        // alone.
        QVERIFY(!read(startup::handOverMessage({paths, QByteArray(1001, 'a')})).has_value());
    }

    // The command line: its documents as full paths in the working folder, the help and the
    // version, and options it does not know, which are refused rather than dropped.
    void programArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("documents");
        QTest::addColumn<bool>("onlyPrints");
        QTest::addColumn<QString>("refused"); // a word of the refusal; empty when understood
        // The first argument is the program's own name, as in argv, and must not turn up among the
        // documents.
        const QString m = QStringLiteral("morvalinth");
        // Relative names are placed in /work/here, "a/.." is folded away, the full path stays as
        // it is and the empty argument is dropped.
        QTest::newRow("documents")
            << QStringList {m, "GAME.EXE", "/x/y", "a/../b c.bat", ""}
            << QStringList {"/work/here/GAME.EXE", "/x/y", "/work/here/b c.bat"} << false
            << QString();
        QTest::newRow("nothing") << QStringList {m} << QStringList() << false << QString();
        // After "--" each word is a name, even "--help", so nothing is printed and nothing
        // refused.
        QTest::newRow("dash name after --")
            << QStringList {m, "GAME.EXE", "--", "-setup.bat", "--help"}
            << QStringList {"/work/here/GAME.EXE", "/work/here/-setup.bat", "/work/here/--help"}
            << false << QString();
        // When only a text is to be printed, the documents are left out of the result, so GAME.EXE
        // is not opened beside the help.
        QTest::newRow("--help") << QStringList {m, "--help", "GAME.EXE"} << QStringList() << true
                                << QString();
        QTest::newRow("-h") << QStringList {m, "-h"} << QStringList() << true << QString();
        QTest::newRow("--help-all")
            << QStringList {m, "--help-all"} << QStringList() << true << QString();
        QTest::newRow("--version")
            << QStringList {m, "--version"} << QStringList() << true << QString();
        QTest::newRow("-v") << QStringList {m, "-v"} << QStringList() << true << QString();
        // One unknown option refuses the whole line: GAME.EXE is not returned either.
        QTest::newRow("unknown option")
            << QStringList {m, "GAME.EXE", "--bogus"} << QStringList() << false << "bogus";
        // A single dash and a word is one option, not a row of letters.
        QTest::newRow("dash name without --")
            << QStringList {m, "-setup.bat"} << QStringList() << false << "setup.bat";
        // The refusal goes before the help, so onlyPrints stays false although "--help" was given.
        QTest::newRow("unknown beside --help")
            << QStringList {m, "--help", "--bogus"} << QStringList() << false << "bogus";
    }

    void programArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, documents);
        QFETCH(bool, onlyPrints);
        QFETCH(QString, refused);
        // readProgramArguments sets up this parser as well as using it, which is why the help text
        // can be asked of it afterwards.
        QCommandLineParser parser;
        const startup::ProgramArguments read
            = startup::readProgramArguments(parser, arguments, QStringLiteral("/work/here"));
        QCOMPARE(read.documents, documents);
        // With a working folder at hand each name can be placed, so nothing may be left over here.
        QCOMPARE(read.unplaced, QStringList());
        QCOMPARE(read.onlyPrints, onlyPrints);
        QCOMPARE(read.refusal.isEmpty(), refused.isEmpty());
        // For rows without a refusal "refused" is empty, and each text contains an empty one, so
        // there the comparison above does the work.
        QVERIFY2(read.refusal.contains(refused), qPrintable(read.refusal));
        // The help tells how to open a document whose name begins with a dash.
        QVERIFY(parser.helpText().contains(QStringLiteral("\"--\"")));
    }

    // A name with ".." after a link names what the system opens by it: the folder above the one
    // the link leads to, not the link's own folder.
    void programArgumentsBackOutOfALink()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("far/inner"))));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("here"))));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("far/inner")),
                            dir.filePath(QStringLiteral("here/LINK"))));
        // The temporary folder may itself lie behind a link. The expected paths are built on the
        // resolved one, since following LINK leads there.
        const QString far = QFileInfo(dir.filePath(QStringLiteral("far"))).canonicalFilePath();
        QCommandLineParser parser;
        // LINK leads to far/inner, so "LINK/.." is far and not here, also with a "./" in between.
        // In the third name the ".." only takes back the "x" before it, so the link stays in the
        // path as typed.
        const startup::ProgramArguments read = startup::readProgramArguments(
            parser,
            {"morvalinth", "LINK/../GAME.EXE", dir.filePath(QStringLiteral("here/LINK/./../A.BAT")),
             "LINK/x/../B.BAT"},
            dir.filePath(QStringLiteral("here")));
        QCOMPARE(read.documents,
                 QStringList({far + QStringLiteral("/GAME.EXE"), far + QStringLiteral("/A.BAT"),
                              dir.filePath(QStringLiteral("here/LINK/B.BAT"))}));
    }

    // Started in a folder deleted under its shell, the program gets no working folder from the
    // system: a name relative to it is none Qt's root may stand for ("." is not the whole disk),
    // and a full path still opens.
    void programArgumentsWithoutAWorkingFolder()
    {
        QCommandLineParser parser;
        const startup::ProgramArguments read = startup::readProgramArguments(
            parser, {"morvalinth", "GAME.EXE", "/x/y", ".", "sub/A.BAT", "--", "-b.bat"},
            QString());
        QCOMPARE(read.documents, QStringList {"/x/y"});
        // Names that can't be placed are kept as typed and in their order, so they can be
        // reported; the "--" itself is not among them. It is no refusal either: the command line
        // was understood.
        QCOMPARE(read.unplaced, QStringList({"GAME.EXE", ".", "sub/A.BAT", "-b.bat"}));
        QVERIFY(read.refusal.isEmpty());
    }

    void handOverBetweenCopies()
    {
        const QString data = m_dir.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(data));
        startup::DocumentReceiver receiver;
        // The result of listen comes later, and get waits for it. Without this wait a sender could
        // start before there is anything to connect to.
        QVERIFY(receiver.listen(data).get());
        // What the copy hears, in order: "forward <token>" and the documents.
        QStringList heard;
        // Both signals append to the same list, so a comparison with it checks their order too:
        // the request to come forward before the documents.
        connect(&receiver, &startup::DocumentReceiver::comeForwardAsked, this,
                [&heard](const QByteArray &token) {
                    heard << QStringLiteral("forward ") + QString::fromLatin1(token);
                });
        connect(&receiver, &startup::DocumentReceiver::documentsReceived, this,
                [&heard](const QStringList &paths) { heard << paths; });

        // Garbage and a huge message are dropped; the receiver still takes the next one.
        QLocalSocket rogue;
        rogue.connectToServer(startup::handOverServerName(data));
        QVERIFY(rogue.waitForConnected(3000));
        rogue.write("this is not a hand-over");
        // 1100 * 1024 is 1126400 bytes, more than a mebibyte, and none of it begins with a
        // hand-over's opening mark.
        rogue.write(QByteArray(1100 * 1024, 'z'));
        rogue.flush();
        QTRY_VERIFY(rogue.state() == QLocalSocket::UnconnectedState || heard.isEmpty());

        // The sender waits for the answer, so it runs on a thread of its own.
        const auto handOver = [&data](const startup::HandOver &handed) {
            std::atomic<bool> taken = false;
            // The receiver answers from the event loop of the test's thread. If the sender blocked
            // that thread, no answer could be given and each hand-over would run into its time
            // limit.
            std::thread sender([&] { taken = startup::handDocumentsOver(handed, data, 5000); });
            QElapsedTimer waited;
            waited.start();
            // The 8000 ms here are longer than the sender's 5000, so even a failed hand-over has
            // finished by the time of the join.
            while (!taken && waited.elapsed() < 8000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            // The thread holds references to the locals of this function, so it has to be joined
            // before they go. The events processed after it deliver signals still waiting.
            sender.join();
            QCoreApplication::processEvents();
            return bool(taken);
        };
        const QStringList paths {QStringLiteral("/games/GAME.EXE")};
        QVERIFY(handOver({paths, "start-1_TIME77"}));
        QCOMPARE(heard, QStringList({QStringLiteral("forward start-1_TIME77"), paths.first()}));
        // A second start without documents only asks the window to come forward.
        heard.clear();
        QVERIFY(handOver({{}, {}}));
        // The request comes with an empty token, so nothing follows the blank after "forward".
        QCOMPARE(heard, QStringList({QStringLiteral("forward ")}));

        // While the copy is still starting, both wait; the last start's token is the one used.
        heard.clear();
        // While held, the receiver still takes hand-overs, so the senders get their answer and can
        // end; only the signals wait for release.
        receiver.hold();
        QVERIFY(handOver({paths, "start-2"}));
        QVERIFY(handOver({{}, "start-3"}));
        QVERIFY(heard.isEmpty());
        receiver.release();
        // Two requests became one: "start-3" replaced "start-2", while the documents of the first
        // start are kept although the second brought none. No events are processed after release,
        // so it has to send the signals before it returns.
        QCOMPARE(heard, QStringList({QStringLiteral("forward start-3"), paths.first()}));

        // No copy listens for another data folder.
        QVERIFY(
            !startup::handDocumentsOver({paths, {}}, m_dir.filePath(QStringLiteral("other")), 500));
    }

    // A copy of an earlier build still running after an update takes documents in its own form
    // alone: they reach it all the same, without the token.
    void handOverToAnEarlierBuild()
    {
        const QString data = m_dir.filePath(QStringLiteral("earlier"));
        QVERIFY(QDir().mkpath(data));
        // Plays the earlier build with a bare local server under the name the program itself works
        // out for this data folder.
        QLocalServer earlier;
        QVERIFY(earlier.listen(startup::handOverServerName(data)));
        QStringList received;
        connect(&earlier, &QLocalServer::newConnection, this, [&earlier, &received] {
            QLocalSocket *socket = earlier.nextPendingConnection();
            // The socket is also the context of the connection, so the lambda that uses its
            // pointer is disconnected when the socket goes.
            connect(socket, &QLocalSocket::readyRead, socket, [socket, &received] {
                QDataStream in(socket->readAll());
                in.setVersion(QDataStream::Qt_6_4);
                QByteArray magic;
                QStringList paths;
                in >> magic >> paths;
                // A message with the newer mark gets no answer, so the sender can only succeed by
                // also sending the documents in the older form.
                if (magic != "MORVALINTH-OPEN-1" || in.status() != QDataStream::Ok)
                    return; // waits for more, as the earlier build did
                received << paths;
                socket->write("OK");
                socket->flush();
            });
        });
        const auto handOver = [&data](const startup::HandOver &handed) {
            std::atomic<bool> taken = false;
            std::atomic<bool> done = false;
            // Unlike the test before, success is not the only end waited for: the last call is
            // meant to fail, and "done" ends the loop then without running out the 8000 ms.
            std::thread sender([&] {
                taken = startup::handDocumentsOver(handed, data, 1000);
                done = true;
            });
            QElapsedTimer waited;
            waited.start();
            while (!done && waited.elapsed() < 8000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            sender.join();
            return bool(taken);
        };
        const QStringList paths {QStringLiteral("/games/GAME.EXE")};
        QVERIFY(handOver({paths, "start-1"}));
        // The documents have to arrive exactly once, however many forms the sender tried.
        QCOMPARE(received, paths);
        // Nothing to bring it: an earlier build knows no request to come forward.
        QVERIFY(!handOver({{}, "start-2"}));
    }

    // A data folder whose path is too long for a socket beside it: the copy listens in a folder
    // of the user's own, the session's runtime folder where it is one, else one of the user's
    // own in the temporary folder; never in the folder all accounts share, where another account
    // could listen under the name first and take the documents (and tell every start that a
    // copy runs, so that none would start). A folder another account made or could write, or a
    // link, is no such folder; without one there is no hand-over. Each row fails on a build that
    // named the socket in the shared temporary folder.
    void handOverListensOnlyInTheUsersOwnFolder_data()
    {
        QTest::addColumn<QString>("runtime"); // what XDG_RUNTIME_DIR names
        QTest::addColumn<QString>("temporary"); // what stands at the temporary folder's own place
        QTest::addColumn<QString>("listens"); // "runtime", "temporary" or "nowhere"
        // "free" means that nothing stands at the temporary folder's place beforehand, so the
        // program has to make the folder itself.
        QTest::newRow("runtime folder of the user's own") << "own"
                                                          << "free"
                                                          << "runtime";
        QTest::newRow("runtime folder unset") << "unset"
                                              << "free"
                                              << "temporary";
        QTest::newRow("runtime folder named relative") << "relative"
                                                       << "free"
                                                       << "temporary";
        QTest::newRow("runtime folder missing") << "missing"
                                                << "free"
                                                << "temporary";
        // With 0755 others can't write to the folder, only enter and read it, and that is already
        // enough to pass it over.
        QTest::newRow("runtime folder open to all (0755)") << "open"
                                                           << "free"
                                                           << "temporary";
        QTest::newRow("runtime folder a link") << "link"
                                               << "free"
                                               << "temporary";
        QTest::newRow("runtime folder another account's") << "another's"
                                                          << "free"
                                                          << "temporary";
        // The temporary folder is the last resort: when it is unfit there is no third place to
        // fall back to, and the hand-over is given up.
        QTest::newRow("own temporary folder made by another account") << "unset"
                                                                      << "another's"
                                                                      << "nowhere";
        QTest::newRow("own temporary folder a planted link") << "unset"
                                                             << "link"
                                                             << "nowhere";
        QTest::newRow("own temporary folder open to all") << "unset"
                                                          << "open"
                                                          << "nowhere";
    }

    void handOverListensOnlyInTheUsersOwnFolder()
    {
        QFETCH(QString, runtime);
        QFETCH(QString, temporary);
        QFETCH(QString, listens);
        const bool anotherAccount
            = runtime == QLatin1String("another's") || temporary == QLatin1String("another's");
        if (anotherAccount && ::geteuid() != 0)
            QSKIP("only the super user can make a folder another account owns");
        // The number that Linux systems customarily give to "nobody"; any account other than the
        // one running the test would do.
        constexpr uid_t nobody = 65534;
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        // A Unix socket's path has room for about 108 bytes on Linux. The 110 letters of the one
        // folder already exceed that, so a socket beside the data is ruled out.
        const QString data
            = scratch.filePath(QString(110, u'd') + QStringLiteral("/org.morvalinth.morvalinth"));
        QVERIFY(QDir().mkpath(data));
        QVERIFY(QFile::encodeName(data).size() > 110);

        const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
        // qgetenv gives an empty array both for an unset variable and for one set to nothing; the
        // flag tells them apart, so the variable can be put back as it was.
        const bool runtimeWasSet = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        // This is the real place in the temporary folder, not one below "scratch", so whatever
        // stands there is deleted before and after each row.
        const QString ownTemporary = QDir::tempPath() + QStringLiteral("/morvalinth-")
            + QString::number(qulonglong(::getuid()));
        // A failed QVERIFY or QCOMPARE returns from the function at once; the guard restores the
        // environment and removes the planted item on those ways out as well.
        const auto restore = qScopeGuard([&] {
            if (runtimeWasSet)
                qputenv("XDG_RUNTIME_DIR", runtimeBefore);
            else
                qunsetenv("XDG_RUNTIME_DIR");
            QFile::remove(ownTemporary);
            QDir(ownTemporary).removeRecursively();
        });
        // The order matters: remove takes away a link itself and does nothing to a folder.
        // removeRecursively alone could follow a link and empty the folder it leads to.
        QFile::remove(ownTemporary);
        QDir(ownTemporary).removeRecursively();

        // Only the path so far. The row "missing" counts on nothing being made there.
        const QByteArray session = QFile::encodeName(scratch.filePath(QStringLiteral("run")));
        const QByteArray open = QFile::encodeName(scratch.filePath(QStringLiteral("open")));
        QCOMPARE(::mkdir(open.constData(), 0777), 0);
        // mkdir takes the bits of the umask away from the mode it is given, so chmod is needed to
        // get the full 0777.
        QCOMPARE(::chmod(open.constData(), 0777), 0);
        if (runtime == QLatin1String("unset")) {
            qunsetenv("XDG_RUNTIME_DIR");
        } else if (runtime == QLatin1String("relative")) {
            qputenv("XDG_RUNTIME_DIR", "run");
        } else if (runtime == QLatin1String("missing")) {
            qputenv("XDG_RUNTIME_DIR", session);
        } else if (runtime == QLatin1String("link")) {
            const QByteArray real = session + "-real";
            // The link's target is itself a proper folder with 0700, so the row can only be
            // decided by the link.
            QCOMPARE(::mkdir(real.constData(), 0700), 0);
            QCOMPARE(::symlink(real.constData(), session.constData()), 0);
            qputenv("XDG_RUNTIME_DIR", session);
        } else {
            // "own", "open" and "another's" start from the same good folder, and the last two then
            // spoil just one thing each: the permissions or the owner.
            QCOMPARE(::mkdir(session.constData(), 0700), 0);
            if (runtime == QLatin1String("open"))
                QCOMPARE(::chmod(session.constData(), 0755), 0);
            if (runtime == QLatin1String("another's"))
                QCOMPARE(::chown(session.constData(), nobody, nobody), 0);
            qputenv("XDG_RUNTIME_DIR", session);
        }
        const QByteArray planted = QFile::encodeName(ownTemporary);
        if (temporary == QLatin1String("another's")) {
            QCOMPARE(::mkdir(planted.constData(), 0700), 0);
            QCOMPARE(::chown(planted.constData(), nobody, nobody), 0);
        } else if (temporary == QLatin1String("link")) {
            // The planted link leads to a folder anyone may write to; following it would put the
            // socket within everyone's reach.
            QCOMPARE(::symlink(open.constData(), planted.constData()), 0);
        } else if (temporary == QLatin1String("open")) {
            QCOMPARE(::mkdir(planted.constData(), 0777), 0);
            QCOMPARE(::chmod(planted.constData(), 0777), 0);
        }

        // Another account listening first where a name in the shared folder would lie.
        const QByteArray hash = QCryptographicHash::hash(QFile::encodeName(QDir::cleanPath(data)),
                                                         QCryptographicHash::Sha1)
                                    .toHex()
                                    .left(16);
        const QString shared
            = QDir::tempPath() + QStringLiteral("/morvalinth-") + QString::fromLatin1(hash);
        // A socket file left by an aborted run would make listen fail, so it is removed first.
        QLocalServer::removeServer(shared);
        QLocalServer intruder;
        QVERIFY(intruder.listen(shared));
        QStringList stolen;
        connect(&intruder, &QLocalServer::newConnection, this, [&intruder, &stolen] {
            QLocalSocket *socket = intruder.nextPendingConnection();
            connect(socket, &QLocalSocket::readyRead, socket, [socket, &stolen] {
                // The message is binary, so it is kept as hex.
                stolen << QString::fromLatin1(socket->readAll().toHex());
                // The intruder answers as a real copy would, so a sender that reached it would
                // report success and the documents would be lost unnoticed.
                socket->write("OK");
                socket->flush();
            });
        });
        // Guards run in reverse order, so the intruder is closed and its socket file removed
        // before the environment is restored.
        const auto unplant = qScopeGuard([&] {
            intruder.close();
            QLocalServer::removeServer(shared);
        });

        // Asked for only now, because the name depends on the environment and on the folders
        // planted above.
        const QString name = startup::handOverServerName(data);
        startup::DocumentReceiver receiver;
        const bool listening = receiver.listen(data).get();
        QStringList received;
        connect(&receiver, &startup::DocumentReceiver::documentsReceived, this,
                [&received](const QStringList &paths) { received << paths; });
        const QStringList paths {QStringLiteral("/games/GAME.EXE")};
        std::atomic<bool> taken = false;
        std::atomic<bool> done = false;
        // From here to the join no check may stand: a failing one would return and destroy a
        // running std::thread, which ends the whole program.
        std::thread sender([&] {
            taken = startup::handDocumentsOver({paths, "start"}, data, 2000);
            done = true;
        });
        QElapsedTimer waited;
        waited.start();
        // Serves the receiver and the intruder alike, since both live on this thread; whichever
        // the sender reaches can answer.
        while (!done && waited.elapsed() < 8000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        sender.join();
        QCoreApplication::processEvents();

        QVERIFY2(stolen.isEmpty(), qPrintable(name));
        // Without a fit folder the name is empty, listening fails and so does handing over. The
        // checks of the folder below need a name, so the row ends here.
        if (listens == QLatin1String("nowhere")) {
            QVERIFY2(name.isEmpty(), qPrintable(name));
            QVERIFY(!listening);
            QVERIFY(!taken);
            return;
        }
        const QString folder
            = listens == QLatin1String("runtime") ? QFile::decodeName(session) : ownTemporary;
        // The server name is a full path, so its folder shows where the socket lies.
        QVERIFY2(QFileInfo(name).absolutePath() == folder, qPrintable(name));
        QVERIFY(listening);
        QVERIFY(taken);
        QCOMPARE(received, paths);
        struct stat info
        {
        };
        // lstat looks at the item itself. With stat a link to a good folder would pass for a
        // folder.
        QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &info), 0);
        QVERIFY(S_ISDIR(info.st_mode));
        QCOMPARE(info.st_uid, ::getuid());
        // 077 covers the bits of group and others: 0700 leaves 0, while 0755 would leave 055 and
        // fail.
        QCOMPARE(info.st_mode & 077, 0U);
    }
};

int main(int argc, char *argv[])
{
    // The object lives on the stack of main, so its temporary folder is removed when the run is
    // over, after the result has been worked out.
    TestRouting test;
    return mvtest::runTest(&test, argc, argv);
}

#include "tst_routing.moc"
