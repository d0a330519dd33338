// The shipped Toolbox folder and the user's copy: finding them, copying without overwriting the
// user's files, keeping the copy's information program current, and the texts the About sheet and
// the document windows show from the copy.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/FileSizeLimit.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "common/ToolboxCopyReport.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/GameSlot.h"
#include "core/SaveFile.h"
#include "mounting/MountState.h"
#include "mounting/SelectedGameInputs.h"
#include "mounting/ToolboxDrive.h"
#include "platform/PathForms.h"
#include "toolbox/ToolboxAbout.h"
#include "toolbox/ToolboxEntries.h"
#include "toolbox/ToolboxFolders.h"
#include "windows/ToolboxCopy.h"

using namespace toolbox;
using mvtest::writeFile;

namespace {

// Differs from the "old" that tests put into the copy, so the bytes alone tell whether the program
// was replaced. The line ends are those of DOS, and comparisons are made byte for byte.
const QByteArray kShippedProgram = "@echo off\r\necho new\r\n";

} // namespace

// The complete text expected after a copy in which nothing failed. It is compared as a whole, so a
// change of its wording has to be made in the shared helper.
const QString &kCopiedReport = mvtest::kToolboxCopiedReport;

// Each test works in a temporary folder laid out like a real setup: bin/Toolbox is the shipped
// folder beside the program and support/Toolbox the user's copy. Looks at the disk store their
// result in App.PathToToolbox and App.Toolboxispresent, where index 0 is the shipped folder and
// index 1 the copy. Copying and answering the question about the information program change the
// disk, and a further look or check then has to agree with it.
class TestToolboxFolders : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // The shipped folder, filled with three files by init(). Tests may change or remove it, since
    // it is made anew for the next one.
    QString m_shipped;
    // Only a path after init(): nothing exists there until a test creates it, and several tests
    // depend on starting without a copy.
    QString m_copy;

private Q_SLOTS:
    // Runs before each test and each data row. Replacing m_dir deletes the temporary folder of the
    // run before, and resetting App forgets paths that pointed into it.
    void init()
    {
        resetAppForTesting();
        m_dir = std::make_unique<QTemporaryDir>();
        m_shipped = m_dir->filePath(QStringLiteral("bin/Toolbox"));
        m_copy = m_dir->filePath(QStringLiteral("support/Toolbox"));
        QVERIFY(writeFile(m_shipped + QStringLiteral("/DB-INFO.BAT"), kShippedProgram));
        QVERIFY(writeFile(m_shipped + QStringLiteral("/README.TXT"), "readme\r\n"));
        // The only file in a subfolder, so a copy that stays at the top level is noticed. With it
        // the shipped folder holds three files, the number the copy tests count on.
        QVERIFY(writeFile(m_shipped + QStringLiteral("/SUB/NOTE.TXT"), "note\r\n"));
    }

    // Given the program's folder, the search knows two places: "Toolbox" beside the program, and
    // "../share/morvalinth/Toolbox" as an installation has it. From prefix/bin the second leads to
    // prefix/share/morvalinth/Toolbox.
    void shippedFolderBesideTheProgramOrInstalled()
    {
        QCOMPARE(shippedToolboxFolder(m_dir->filePath(QStringLiteral("bin"))), m_shipped);
        const QString installed
            = m_dir->filePath(QStringLiteral("prefix/share/morvalinth/Toolbox"));
        QVERIFY(QDir().mkpath(installed));
        QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("prefix/bin"))));
        QCOMPARE(shippedToolboxFolder(m_dir->filePath(QStringLiteral("prefix/bin"))), installed);
        // A folder with neither place gives an empty path. This works with "support" only because
        // no copy exists yet; support/Toolbox would otherwise be found as the one beside the
        // program.
        QCOMPARE(shippedToolboxFolder(m_dir->filePath(QStringLiteral("support"))), QString());
        // The one in the source tree holds what is installed and copied.
        QVERIFY(QFileInfo::exists(QStringLiteral(MV_SOURCE_DIR "/resources/toolbox/DB-INFO.BAT")));
    }

    void installedAndBuildTreeFoldersAreFound()
    {
        // The build tree holds the Toolbox beside the program; an installation under share/.
        const QString build = QDir::cleanPath(QStringLiteral(QT_TESTCASE_BUILDDIR "/.."));
        const QString buildToolbox = shippedToolboxFolder(build);
        QCOMPARE(buildToolbox, build + QStringLiteral("/Toolbox"));
        QVERIFY(QFileInfo::exists(buildToolbox + QStringLiteral("/DB-INFO.BAT")));
        QVERIFY(QFileInfo::exists(buildToolbox + QStringLiteral("/README.TXT")));
        const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
        // The build tree has been checked by now, so a skip gives up only the installation half,
        // which needs both the tool and a built program.
        if (cmake.isEmpty() || !QFileInfo::exists(build + QStringLiteral("/morvalinth")))
            QSKIP("no cmake or no program built to install");
        const QString prefix = m_dir->filePath(QStringLiteral("prefix"));
        QProcess install;
        // Joins the error output to the normal output, so that the message of a failed
        // installation below shows both.
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(cmake,
                      {QStringLiteral("--install"), build, QStringLiteral("--prefix"), prefix});
        // Two minutes, given in milliseconds, well above the default wait of QProcess, because an
        // installation may copy many files.
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitCode() == 0, install.readAll().constData());
        const QString installed = shippedToolboxFolder(prefix + QStringLiteral("/bin"));
        QCOMPARE(installed, prefix + QStringLiteral("/share/morvalinth/Toolbox"));
        // Compared with the source tree and not with the build tree, so an outdated file in the
        // build tree cannot pass unnoticed.
        QCOMPARE(mvtest::fileBytes(installed + QStringLiteral("/DB-INFO.BAT")),
                 mvtest::fileBytes(QStringLiteral(MV_SOURCE_DIR "/resources/toolbox/DB-INFO.BAT")));
    }

    void checkingTellsTheWindows()
    {
        // The copy is looked for as "Toolbox" below this folder, which makes it m_copy. It must be
        // set before the look.
        App.PathToAppSupport = m_dir->filePath(QStringLiteral("support"));
        // Has to be connected before the look, since a spy records only signals sent after it was
        // made.
        QSignalSpy changed(&AppEvents::instance(), &AppEvents::toolboxChanged);
        checkToolboxFolders(m_dir->filePath(QStringLiteral("bin")));
        // One look sends one signal, although it updates two paths and two flags.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(App.PathToToolbox[0], m_shipped);
        QVERIFY(App.Toolboxispresent[0]);
        // init() creates no copy, so path and flag of index 1 are both unset while index 0 is
        // filled.
        QCOMPARE(App.PathToToolbox[1], QString());
        QVERIFY(!App.Toolboxispresent[1]);
        // A copy that is a file is no copy.
        QVERIFY(writeFile(m_copy, "not a folder"));
        checkToolboxFolders(m_dir->filePath(QStringLiteral("bin")));
        QCOMPARE(App.PathToToolbox[1], QString());
    }

    // The copy sheet's routine (windows/ToolboxCopy.h) fills the copy the built-in entries then
    // point into.
    void copyIntoAnEmptyDataFolder()
    {
        const windows::ToolboxCopyResult report = windows::copyToolboxFiles(m_shipped, m_copy);
        QVERIFY2(report.complete(), qPrintable(report.failed.join('\n')));
        // The three files from init(), the one in SUB included. Folders are not part of the count.
        QCOMPARE(report.copied, qint64(3));
        QCOMPARE(mvtest::fileBytes(m_copy + QStringLiteral("/DB-INFO.BAT")), kShippedProgram);
        QCOMPARE(mvtest::fileBytes(m_copy + QStringLiteral("/SUB/NOTE.TXT")),
                 QByteArray("note\r\n"));
        QCOMPARE(windows::toolboxCopyReport(report), kCopiedReport);
        App.PathToAppSupport = m_dir->filePath(QStringLiteral("support"));
        // The slots must exist before the copy is taken, because taking it writes paths into the
        // built-in entries.
        App.Games.resize(20);
        App.MaxNumberOfGames = 19;
        takeToolboxCopy();
        QVERIFY(App.Toolboxispresent[1]);
        // The copy has no Airlift folder, yet the path names it: an entry keeps its own folder
        // name until the user puts the program there. Only the end is compared, since the
        // beginning depends on where the temporary folder lies.
        QVERIFY(App.Games[6].PathToGameFldr.endsWith(QLatin1String("/Toolbox/Airlift/")));
    }

    // A copy the program's end cut off (its mark still beside it) is no copy: the games are not
    // given a Toolbox that lacks files. Copied again, it is finished and taken. A copy that was
    // whole before stays in use while files are added to it, and is left without a mark.
    void aCopyCutOffIsNoCopyUntilFinished_data()
    {
        // Both rows begin with a copy that lacks files; only the mark tells a cut-off copy from
        // one in use.
        QTest::addColumn<bool>("cutOff");
        QTest::newRow("cut off") << true;
        QTest::newRow("whole before") << false;
    }
    void aCopyCutOffIsNoCopyUntilFinished()
    {
        QFETCH(bool, cutOff);
        QVERIFY(!QFileInfo(m_copy).isFile() || QFile::remove(m_copy));
        QVERIFY(writeFile(m_copy + QStringLiteral("/README.TXT"), "readme\r\n"));
        // Stands beside the folder and not inside it: support/Toolbox gets
        // support/Toolbox.unfinished. Its presence decides, not what it contains.
        const QString mark = m_copy + QStringLiteral(".unfinished");
        if (cutOff)
            QVERIFY(writeFile(mark, "unfinished\n"));
        App.PathToAppSupport = m_dir->filePath(QStringLiteral("support"));
        App.Games.resize(20);
        App.MaxNumberOfGames = 19;
        takeToolboxCopy();
        // Both rows in one line: with the mark the path stays empty, without it the incomplete
        // folder is taken as the copy.
        QCOMPARE(App.PathToToolbox[1].isEmpty(), cutOff);
        // Comparing the list of failures, and not just complete(), makes the test print the files
        // that failed.
        QCOMPARE(windows::copyToolboxFiles(m_shipped, m_copy).failed, QStringList());
        // Holds for both rows: an old mark is removed once copying has finished, and a mark set
        // during copying does not stay either.
        QVERIFY(!QFileInfo::exists(mark));
        takeToolboxCopy();
        // The stored path may be in the short form with "~", so it is expanded before it is
        // compared.
        QCOMPARE(platform::fullHostPath(App.PathToToolbox[1]), QDir::cleanPath(m_copy));
        QVERIFY(App.Toolboxispresent[1]);
        QCOMPARE(mvtest::fileBytes(m_copy + QStringLiteral("/SUB/NOTE.TXT")),
                 QByteArray("note\r\n"));
    }

    // Each look follows the disk both ways: a copy (or the shipped folder) found before and
    // removed or cut off since is taken as gone, its flag with its path.
    void aLookFollowsTheDisk_data()
    {
        // The two result columns are separate because the copy and the shipped folder are judged
        // independently: losing one must not clear the other.
        QTest::addColumn<QString>("change"); // what happens between the two looks
        QTest::addColumn<bool>("copyAfter");
        QTest::addColumn<bool>("shippedAfter");
        QTest::newRow("nothing") << QString() << true << true;
        QTest::newRow("copy removed") << QStringLiteral("remove copy") << false << true;
        // Nothing is deleted in this row. The files are still there, and the mark alone makes the
        // copy count as gone.
        QTest::newRow("copy left unfinished") << QStringLiteral("mark copy") << false << true;
        QTest::newRow("shipped folder removed")
            << QStringLiteral("remove shipped") << true << false;
    }
    void aLookFollowsTheDisk()
    {
        QFETCH(QString, change);
        QFETCH(bool, copyAfter);
        QFETCH(bool, shippedAfter);
        QVERIFY(writeFile(m_copy + QStringLiteral("/README.TXT"), "readme\r\n"));
        App.PathToAppSupport = m_dir->filePath(QStringLiteral("support"));
        const QString bin = m_dir->filePath(QStringLiteral("bin"));
        checkToolboxFolders(bin);
        // Both must be found first, or the second look would have nothing to take back and would
        // pass without clearing anything.
        QVERIFY(App.Toolboxispresent[0] && App.Toolboxispresent[1]);
        if (change == QLatin1String("remove copy"))
            QVERIFY(QDir(m_copy).removeRecursively());
        else if (change == QLatin1String("mark copy"))
            QVERIFY(writeFile(m_copy + QStringLiteral(".unfinished"), "unfinished\n"));
        else if (change == QLatin1String("remove shipped"))
            QVERIFY(QDir(m_shipped).removeRecursively());
        // Looks again from the same program folder. The row without a change matches none of the
        // branches above and checks that a repeated look keeps what it found.
        checkToolboxFolders(bin);
        QCOMPARE(App.Toolboxispresent[1], copyAfter);
        QCOMPARE(App.PathToToolbox[1].isEmpty(), !copyAfter);
        QCOMPARE(App.Toolboxispresent[0], shippedAfter);
        QCOMPARE(App.PathToToolbox[0].isEmpty(), !shippedAfter);
        // A game's run mounts the copy as T: only while it is there, and says so otherwise.
        App.Games.resize(20);
        App.MaxNumberOfGames = 19;
        // A slot behind the thirteen built-in ones and the fourteenth, so the drive is tested for
        // a game of the user's that asks for the Toolbox by its own switch.
        App.Games[15].MountToolboxDoit = true;
        mounting::MountState state;
        mounting::addToolboxDrive(state, mounting::gameInputs(15));
        const QString mount = QStringLiteral("mount t \"%1\"").arg(QDir::cleanPath(m_copy));
        // Depends on the copy alone: when only the shipped folder was removed, the mount line is
        // still written, because games use the copy.
        QCOMPARE(state.lines, copyAfter ? QStringList {mount} : QStringList {});
        // Exactly one of the two results appears: a mount line, or a problem that tells why there
        // is none.
        QCOMPARE(state.problems.isEmpty(), copyAfter);
    }

    void theUsersFilesStay()
    {
        // Has the name of a shipped file but other contents, so overwriting it would show in the
        // bytes. The file after it has no counterpart among the shipped ones and checks that
        // copying does not remove extras.
        QVERIFY(writeFile(m_copy + QStringLiteral("/README.TXT"), "mine"));
        QVERIFY(writeFile(m_copy + QStringLiteral("/AIRLIFT/AIRLIFT.EXE"), "game"));
        const windows::ToolboxCopyResult report = windows::copyToolboxFiles(m_shipped, m_copy);
        QVERIFY(report.complete());
        // Three shipped files less README.TXT, which exists already. A file left alone is not
        // counted as copied, and it is no failure either, as the report is still complete.
        QCOMPARE(report.copied, qint64(2));
        QCOMPARE(mvtest::fileBytes(m_copy + QStringLiteral("/README.TXT")), QByteArray("mine"));
        QCOMPARE(mvtest::fileBytes(m_copy + QStringLiteral("/AIRLIFT/AIRLIFT.EXE")),
                 QByteArray("game"));
    }

    void whatCannotBeCopiedIsReported()
    {
        // A link to a parent folder once recursed forever: it is not followed. An unreadable file
        // stops nothing else.
        QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("bin")),
                            m_shipped + QStringLiteral("/SUB/UP")));
        // Fails to be read for an ordinary user, while the files around it must still arrive.
        const QString locked = m_shipped + QStringLiteral("/LOCKED.TXT");
        QVERIFY(writeFile(locked, "secret"));
        QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));
        // Asks the system instead of assuming, and does so before copying, while the permissions
        // are removed. The expectations below turn on the answer, so the test holds for root and
        // for ordinary users.
        const bool readable = QFile(locked).open(QIODevice::ReadOnly); // as root it still is
        const windows::ToolboxCopyResult report = windows::copyToolboxFiles(m_shipped, m_copy);
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // With a readable file the report is complete although the link was left out, so a link
        // that is not followed does not count as a failure.
        QCOMPARE(report.complete(), readable);
        QCOMPARE(report.failed.join('\n').contains(QLatin1String("LOCKED.TXT")), !readable);
        QVERIFY(QFileInfo::exists(m_copy + QStringLiteral("/SUB/NOTE.TXT")));
        QVERIFY(!QFileInfo::exists(m_copy + QStringLiteral("/SUB/UP")));
        // Never "copied" when something was not.
        if (!readable)
            QVERIFY(windows::toolboxCopyReport(report).startsWith(
                QLatin1String("Only part of the Toolbox was copied")));

        // Where the copy's folder is a file, nothing is copied and that is said.
        QTemporaryDir other;
        // In a second temporary folder, since m_copy has been filled by now and is a real folder.
        QVERIFY(writeFile(other.filePath(QStringLiteral("Toolbox")), "file"));
        const windows::ToolboxCopyResult blocked
            = windows::copyToolboxFiles(m_shipped, other.filePath(QStringLiteral("Toolbox")));
        QVERIFY(!blocked.complete());
        QCOMPARE(blocked.copied, qint64(0));
        // Nothing to copy from.
        QVERIFY(!windows::copyToolboxFiles(QString(), other.path()).complete());
    }

    // The source of the copy's program, from the shipped Toolbox in the forms it is stored in.
    void shippedInformationProgram_data()
    {
        QTest::addColumn<QString>("toolbox");
        QTest::addColumn<QString>("path");
        // The home folder differs from one machine to the next, so the expected path carries
        // "$HOME", which the test replaces before comparing. The stored "~" has to come out
        // expanded.
        QTest::newRow("home-relative") << "~/Apps/Morvalinth/Toolbox"
                                       << "$HOME/Apps/Morvalinth/Toolbox/DB-INFO.BAT";
        QTest::newRow("application folder") << "/Applications/Morvalinth.app/Toolbox"
                                            << "/Applications/Morvalinth.app/Toolbox/DB-INFO.BAT";
        // The slash at the end must not be doubled in the result.
        QTest::newRow("trailing slash") << "/opt/morvalinth/Toolbox/"
                                        << "/opt/morvalinth/Toolbox/DB-INFO.BAT";
        // An unknown folder gives an empty path. Joining blindly would give "/DB-INFO.BAT", a file
        // at the root of the disk.
        QTest::newRow("unknown") << ""
                                 << "";
    }
    void shippedInformationProgram()
    {
        QFETCH(QString, toolbox);
        QFETCH(QString, path);
        path.replace(QLatin1String("$HOME"), QDir::homePath());
        QCOMPARE(shippedInformationProgramPath(toolbox), path);
    }

    void informationProgram_data()
    {
        QTest::addColumn<QByteArray>("inCopy"); // empty: none
        QTest::addColumn<QString>("nameInCopy");
        // The expected value of the enum, carried as an int; the test casts the result the same
        // way before comparing.
        QTest::addColumn<int>("check");
        QTest::newRow("equal") << kShippedProgram << "DB-INFO.BAT"
                               << int(InformationProgramCheck::Equal);
        QTest::newRow("equal, lower case")
            << kShippedProgram << "db-info.bat" << int(InformationProgramCheck::Equal);
        QTest::newRow("different")
            << QByteArray("old") << "DB-INFO.BAT" << int(InformationProgramCheck::Different);
        // A copy without the program is treated like one with an old program, so the user is asked
        // and can have it put in.
        QTest::newRow("missing in the copy")
            << QByteArray() << "" << int(InformationProgramCheck::Different);
    }

    void informationProgram()
    {
        QFETCH(QByteArray, inCopy);
        QFETCH(QString, nameInCopy);
        QFETCH(int, check);
        // Needed for the row without a file: if the folder itself were absent, the result would be
        // NoCopy instead of Different.
        QVERIFY(QDir().mkpath(m_copy));
        if (!nameInCopy.isEmpty())
            QVERIFY(writeFile(m_copy + QLatin1Char('/') + nameInCopy, inCopy));
        QCOMPARE(int(checkInformationProgram(m_shipped, m_copy)), check);
        // The question is due for Different alone. App was reset, so no earlier answer holds it
        // back here.
        QCOMPARE(informationProgramQuestionDue(m_shipped, m_copy),
                 check == int(InformationProgramCheck::Different));
    }

    // A FIFO of a file's name in the copy is none: the start and the document windows would wait
    // at its open for a writer that never comes.
    void aFifoIsNoFileOfTheCopy()
    {
        // Also creates the copy's own folder above it, in which the first FIFO is placed.
        QVERIFY(QDir().mkpath(m_copy + QStringLiteral("/SB16INST")));
        for (const char *name : {"DB-INFO.BAT", "SB16INST/README.TXT"})
            QVERIFY(
                ::mkfifo(QFile::encodeName(m_copy + u'/' + QLatin1String(name)).constData(), 0600)
                == 0);
        // The same result as for a program that is absent. A check that opened the FIFO would hang
        // here and not fail, so the type must be looked at before the opening.
        QCOMPARE(checkInformationProgram(m_shipped, m_copy), InformationProgramCheck::Different);
        QVERIFY(informationProgramQuestionDue(m_shipped, m_copy));
        const DocumentText text = documentText(ToolboxDocument::SoundBlasterReadme, m_copy);
        QVERIFY(!text.found);
        QVERIFY2(text.text.startsWith(QLatin1String("This document is not")),
                 qPrintable(text.text));
    }

    void informationProgramWithoutCopyOrShipped()
    {
        QCOMPARE(checkInformationProgram(m_shipped, m_copy), InformationProgramCheck::NoCopy);
        // Neither folder exists in this call, and the absent shipped program is what gets
        // reported.
        QCOMPARE(checkInformationProgram(m_dir->filePath(QStringLiteral("none")), m_copy),
                 InformationProgramCheck::NoShipped);
        QVERIFY(!informationProgramQuestionDue(m_shipped, m_copy));
    }

    // The two answers are independent. OK decides about the file, the box about later questions,
    // so all four combinations are listed.
    void informationProgramAnswers_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<bool>("boxTicked");
        QTest::newRow("OK replaces") << true << false;
        QTest::newRow("OK with the box") << true << true;
        QTest::newRow("Cancel keeps") << false << false;
        QTest::newRow("Cancel with the box records the version") << false << true;
    }

    void informationProgramAnswers()
    {
        QFETCH(bool, confirmed);
        QFETCH(bool, boxTicked);
        // In lower case, unlike the shipped DB-INFO.BAT, so replacing has to find the existing
        // file by its name without regard to case.
        const QString old = m_copy + QStringLiteral("/db-info.bat");
        QVERIFY(writeFile(old, "old"));
        // True in all four rows: leaving the file alone after Cancel is a success, and false is
        // kept for a replacement that failed.
        QVERIFY(applyInformationProgramAnswer(confirmed, boxTicked, m_shipped, m_copy));
        QCOMPARE(mvtest::fileBytes(old), confirmed ? kShippedProgram : QByteArray("old"));
        // The copy's own file is replaced, no second one put beside it.
        QCOMPARE(QDir(m_copy).entryList(QDir::Files).size(), 1);
        QCOMPARE(App.DontAskTolbrekDate, boxTicked);
        // The recorded version is that of the shipped program, also when the user kept the old
        // one. Without the box nothing is recorded.
        QCOMPARE(App.TolbrekDate, boxTicked ? informationProgramVersion(m_shipped) : QString());
        // After OK the programs are equal, and after the box the version is recorded; either is
        // enough to end the question. Only Cancel without the box leaves it due.
        QCOMPARE(informationProgramQuestionDue(m_shipped, m_copy), !confirmed && !boxTicked);
        // A new version is asked about again.
        QVERIFY(writeFile(m_shipped + QStringLiteral("/DB-INFO.BAT"), "newer"));
        // True in each row: after OK the copy differs again, and a version recorded through the
        // box belongs to the program before this one.
        QVERIFY(informationProgramQuestionDue(m_shipped, m_copy));
    }

    // Where the disk has no nameless files, the program replacing the copy's information program
    // bears a name of its own while it is written: cut half way, it stayed beside the old one in
    // the Toolbox copy for good, where DOS lists it, however often the question was answered again.
    void informationProgramCutHalfWayGoesWhenReplacedAgain()
    {
        constexpr rlim_t kDiskTakes = 4 * 1024;
        // Four times the limit, 16384 bytes against 4096, so the write is sure to be cut in the
        // middle and not just at its end.
        const QByteArray newer(int(kDiskTakes) * 4, 'n');
        QVERIFY(writeFile(m_shipped + QStringLiteral("/DB-INFO.BAT"), newer));
        const QString old = m_copy + QStringLiteral("/DB-INFO.BAT");
        QVERIFY(writeFile(old, "old"));
        // If the write were not cut, the checks after it would say nothing about left-over files,
        // so this is verified first.
        QVERIFY2(
            mvtest::cutAtByte(
                kDiskTakes, [&] { applyInformationProgramAnswer(true, false, m_shipped, m_copy); }),
            "the copy was not cut");
        // The new program is written under another name and takes the old one's place only when it
        // is whole. A cut therefore leaves one extra file, and the old program keeps its bytes.
        QCOMPARE(core::SaveFile::leftOverFiles(m_copy).size(), 1);
        QCOMPARE(mvtest::fileBytes(old), QByteArray("old"));

        // The same answer without the limit. It has to clear away the left-over file as well as
        // replace the program.
        QVERIFY(applyInformationProgramAnswer(true, false, m_shipped, m_copy));
        QCOMPARE(mvtest::fileBytes(old), newer);
        // Hidden files are listed too, since a left-over file with a hidden name would otherwise
        // go unseen. The list must hold the program and nothing else.
        QCOMPARE(QDir(m_copy).entryList(QDir::Files | QDir::Hidden), QStringList {"DB-INFO.BAT"});
    }

    void informationProgramWriteFails()
    {
        // What stands where the program belongs cannot be replaced by a file: a folder of that
        // name (a write-protected folder is no test for a user who may write anywhere).
        const QString old = m_copy + QStringLiteral("/DB-INFO.BAT");
        // The file inside makes it a folder with contents, so the test also shows that a failed
        // replacement deletes nothing in it.
        QVERIFY(writeFile(old + QStringLiteral("/KEEP.TXT"), "old"));
        QVERIFY(!applyInformationProgramAnswer(true, false, m_shipped, m_copy));
        QCOMPARE(mvtest::fileBytes(old + QStringLiteral("/KEEP.TXT")), QByteArray("old"));
    }

    void aboutText()
    {
        // The setters below write slots 1 to 13, so the slots have to exist before they are
        // called.
        App.Games.resize(20);
        App.MaxNumberOfGames = 19;
        // Lies in the copy in lower case, while the expected line shows the entry's own
        // "Airlift/AIRLIFT.EXE": the text names the entry's spelling and only the search ignores
        // case.
        QVERIFY(writeFile(m_copy + QStringLiteral("/airlift/airlift.exe"), "x"));
        App.PathToAppSupport = m_dir->filePath(QStringLiteral("support"));
        // The order matters: the setters name the entries, the paths are then looked up for those
        // names, and the text reports what was found.
        setToolboxPrograms();
        setIncludedGames();
        setToolboxEntryPaths();
        const QStringList lines = toolbox::aboutText().split(QLatin1Char('\n'));
        QVERIFY(!toolbox::aboutText().contains(QLatin1String("http")));
        QVERIFY(lines.contains(QStringLiteral("Airlift Rescue: Airlift/AIRLIFT.EXE (found)")));
        QVERIFY(lines.contains(QStringLiteral("Turbo Car: turbo/TURBO.EXE (missing)")));
        QVERIFY(lines.contains(QStringLiteral("db-info.bat: DB-INFO.BAT (missing)")));
        // One line for each of the thirteen entries and 22 others, 35 in all. A line added to or
        // taken from the text has to be counted here.
        QCOMPARE(lines.size(), 22 + 13);
    }

    // A letter that can be used is shown in upper case, so "y:" becomes "Y:". With "D:" or nothing
    // stored, the text falls back to "T:".
    void aboutDriveLetter_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("T:") << "T:"
                            << "T:";
        QTest::newRow("y:") << "y:"
                            << "Y:";
        QTest::newRow("D:") << "D:"
                            << "T:";
        QTest::newRow("empty") << ""
                               << "T:";
    }

    void aboutDriveLetter()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QCOMPARE(toolbox::aboutDriveLetter(stored), shown);
    }

    // "found" tells whether the file exists, not whether it can be shown: the row that is no text
    // is found, yet yields a message in place of its contents. The last column holds only the
    // beginning of the expected text.
    void documents_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("starts");
        QTest::newRow("none") << "" << QByteArray() << false << "This document is not";
        // DOS text is converted on reading: "\r\n" becomes "\n" and byte 0x81 becomes the letter
        // it stands for in the DOS character set. 0x1A is the old end mark of such files. The
        // literal is divided after \x81 because a hexadecimal escape runs on through "be", which
        // are digits to it.
        QTest::newRow("DOS text") << "sb16inst/readme.txt"
                                  << QByteArray("Line 1\r\n\x81"
                                                "ber\r\n\x1A")
                                  << true << QString::fromUtf8("Line 1\n\u00FCber\n");
        // The length 5 is given because the data contains zero bytes, at the first of which a
        // plain literal would end.
        QTest::newRow("not text") << "SB16INST/README.TXT" << QByteArray("MZ\0\0\x90", 5) << true
                                  << "The file ";
    }

    void documents()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, found);
        QFETCH(QString, starts);
        // In the row without a file the folder still exists, so it is the document that is absent
        // and not the whole copy.
        QVERIFY(QDir().mkpath(m_copy));
        if (!name.isEmpty())
            QVERIFY(writeFile(m_copy + QLatin1Char('/') + name, bytes));
        const DocumentText text = documentText(ToolboxDocument::SoundBlasterReadme, m_copy);
        QCOMPARE(text.found, found);
        QVERIFY2(text.text.startsWith(starts), qPrintable(text.text));
        // The message for an absent document has to tell the user which folder of the copy it
        // belongs in.
        if (!found)
            QVERIFY(text.text.contains(QLatin1String("SB16INST")));
    }

    void hugeDocumentIsCut()
    {
        // Twice the limit. Plain letters turn into one character each, so the length of the text
        // can be compared with the number of bytes read.
        QVERIFY(writeFile(m_copy + QStringLiteral("/SVGAPTCH/README.TXT"),
                          QByteArray(MaxDocumentBytes * 2, 'a')));
        const DocumentText text = documentText(ToolboxDocument::SvgaPatchReadme, m_copy);
        QVERIFY(text.found);
        // The 200 leaves room for the notice that follows the part shown. The whole document would
        // be twice the limit and fail here.
        QVERIFY(text.text.size() < MaxDocumentBytes + 200);
        QVERIFY(text.text.endsWith(QLatin1String("only its beginning is shown.]")));
    }
};

MV_TEST_MAIN(TestToolboxFolders)
#include "tst_toolboxfolders.moc"
