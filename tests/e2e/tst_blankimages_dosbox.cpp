// The images the program writes, taken by the real DOSBox 0.74-3: each is mounted, a folder and a
// file are written onto it in one run and read back in the next; each batch file, called from the
// image's folder, mounts its image; a disk without a file system mounts by BIOS number.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include <cerrno>

#include "common/RealDosbox.h"
#include "common/RealForks.h"
#include "common/RecordingSink.h"
#include "common/RunModeRows.h"
#include "common/SandboxSetups.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "emulator/AuxiliaryRuns.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorSettingsHome.h"
#include "emulator/RunOutputs.h"
#include "images/BlankImageWriter.h"
#include "images/ImageMakerWizard.h"
#include "images/ImageWizardFlow.h"
#include "mounting/DosShortNames.h"
#include "platform/Sandbox.h"
#include "startup/StartupSequence.h"

using namespace images;

namespace {

struct Disk
{
    QString name; // 8.3, no extension
    BlankImageLayout target;
};

QList<Disk> everyWizardImage()
{
    QList<Disk> disks;
    for (const int kb : floppySizesKb()) {
        BlankImageLayout target;
        target.kind = ImageKind::Floppy;
        target.floppyKb = kb;
        disks.append({QStringLiteral("FD%1").arg(kb), target});
    }
    for (const qint64 mb : {20, 40, 250, 520, 1024, 2047, 3, 100}) {
        BlankImageLayout target;
        target.geometry = hardDiskGeometryForMb(mb);
        disks.append({QStringLiteral("HD%1").arg(mb), target});
    }
    BlankImageLayout chs;
    chs.geometry = {615, 4, 17};
    disks.append({QStringLiteral("CHS615"), chs});
    return disks;
}

// Runs the lines after mounting the C: folder; the report is what the guest left in C:\OUT.TXT.
QString runLines(const QString &dir, const QString &c, const QStringList &lines)
{
    QString conf = QStringLiteral("[autoexec]\nmount c \"%1\"\n").arg(c);
    for (const QString &line : lines)
        conf += line + QLatin1Char('\n');
    conf += QStringLiteral("exit\n");
    const mvtest::DosboxRun result = mvtest::runDosboxConf(conf, dir, 120000);
    if (!result.started || !result.finished)
        return QStringLiteral("no run: ") + result.output;
    const QStringList complaints = mvtest::dosboxComplaints(result.output);
    if (!complaints.isEmpty())
        return QStringLiteral("complaints: ") + complaints.join(u'\n');
    return mvtest::dosFileText(c + QStringLiteral("/OUT.TXT"));
}

// The real DOSBox-X of a build year chosen as the emulator, its images going to `images`. The
// data folder lies at the short path `support`: where the run's home holds the image, its path
// must leave room for a name.
void chooseRealDosboxX(const QString &images, const QString &support,
                       const QString &year = QStringLiteral("2021"))
{
    App.PathToAppSupport = support;
    App.PathToimages = images;
    App.CurrentDOSbName = core::EmulatorVariant::DbxExec;
    App.DosbMbStr = core::BuildTag::DosboxX;
    App.dbCreationdate = year;
    App.PathToDbx = mvtest::realFork(mvtest::Fork::DosboxX);
}

// The image maker asked, as a user asks it, for DOSBox-X's IMGMAKE to make the hard disk of the
// list's row `row` (of its sizes in GB) under `name`, with a batch file: OK pressed on the last
// page. The wizard, still open where the name was refused.
ImageMakerWizard *askImgMake(QWidget *over, emulator::AuxiliaryRun &run, const QString &name,
                             int row = 2, bool noFileSystem = false)
{
    auto *wizard = new ImageMakerWizard(EmulatorFacts::fromApp(), over, &run);
    wizard->setAttribute(Qt::WA_DeleteOnClose);
    wizard->open();
    wizard->next();
    wizard->next();
    wizard->findChild<QComboBox *>(QStringLiteral("HddSizePopupmenuDbx1"))->setCurrentIndex(1);
    wizard->findChild<QComboBox *>(QStringLiteral("HddSizePopupmenuDbx3"))->setCurrentIndex(row);
    wizard->findChild<QAbstractButton *>(QStringLiteral("NoFs_Cb1"))->setChecked(noFileSystem);
    wizard->next();
    if (wizard->currentId() != 8)
        return wizard;
    wizard->findChild<QAbstractButton *>(QStringLiteral("ImgMakeCb0"))->setChecked(true);
    wizard->findChild<QLineEdit *>(QStringLiteral("TextField3"))->setText(name);
    QTest::mouseClick(wizard->findChild<QAbstractButton *>(QStringLiteral("ImgMakeOkBtn0")),
                      Qt::LeftButton);
    return wizard;
}

} // namespace

class TestBlankImagesDosbox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mountedWrittenAndReadBack();
    void batchFilesMountTheirImages();
    void batchFileOfANameWithAPercentSign();
    void emulatorImgMakeWritesTheNamedFile();
    void batchFileOfTheEmulatorsImage_data();
    void batchFileOfTheEmulatorsImage();
    void batchFileFollowsTheImageToALaterStart_data();
    void batchFileFollowsTheImageToALaterStart();
    void noImageOfTheEmulatorIsTold_data();
    void noImageOfTheEmulatorIsTold();
    void namesTakenDuringTheRunStayTheUsers_data();
    void namesTakenDuringTheRunStayTheUsers();
    void imageKeptForLaterIsNotToldAsNone_data();
    void imageKeptForLaterIsNotToldAsNone();
    void nameTooLongForTheEmulatorIsRefused_data();
    void nameTooLongForTheEmulatorIsRefused();
    void bareDisksMountByNumber();
    void wizardImageInHomeImagesFolder();
};

void TestBlankImagesDosbox::mountedWrittenAndReadBack()
{
    MV_REQUIRE_DOSBOX();
    QTemporaryDir dir;
    const QString c = dir.filePath(QStringLiteral("c"));
    const QString imagesFolder = dir.filePath(QStringLiteral("images"));
    QVERIFY(QDir().mkpath(c));
    QVERIFY(QDir().mkpath(imagesFolder));
    const QList<Disk> disks = everyWizardImage();
    QStringList mounts;
    QStringList writes;
    QStringList reads;
    // Drive letters from E: on: the floppies as drives of their own, the hard disks as partitions.
    for (int i = 0; i < disks.size(); ++i) {
        const Disk &disk = disks[i];
        const WriteResult result
            = writeBlankImage(disk.target, imagesFolder, disk.name, false, false);
        QVERIFY2(result.written, qPrintable(result.failure));
        const QChar letter = QChar(u'e' + i);
        QString mount = QStringLiteral("imgmount %1 \"%2\" -t %3")
                            .arg(letter, result.imagePath,
                                 disk.target.kind == ImageKind::Floppy ? QStringLiteral("floppy")
                                                                       : QStringLiteral("hdd"));
        const QString size = sizeOptionOf(disk.target);
        if (!size.isEmpty())
            mount += QStringLiteral(" -size ") + size;
        mounts << mount;
        writes << QStringLiteral("md %1:\\SUB").arg(letter)
               << QStringLiteral("echo %1 >%2:\\SUB\\NOTE.TXT").arg(disk.name, letter);
        reads << QStringLiteral("type %1:\\SUB\\NOTE.TXT >>c:\\OUT.TXT").arg(letter);
    }
    QString out = runLines(
        dir.path(), c, mounts + writes + QStringList {QStringLiteral("echo written >c:\\OUT.TXT")});
    QVERIFY2(out.startsWith(QLatin1String("written")), qPrintable(out));
    QVERIFY(QFile::remove(c + QStringLiteral("/OUT.TXT")));

    out = runLines(dir.path(), c,
                   mounts + QStringList {QStringLiteral("echo read >c:\\OUT.TXT")} + reads);
    for (const Disk &disk : disks)
        QVERIFY2(out.contains(disk.name + QLatin1Char('\r')), qPrintable(disk.name + ": " + out));
}

void TestBlankImagesDosbox::batchFilesMountTheirImages()
{
    MV_REQUIRE_DOSBOX();
    QTemporaryDir dir;
    const QString c = dir.filePath(QStringLiteral("c"));
    const QString imagesFolder = dir.filePath(QStringLiteral("My Images"));
    QVERIFY(QDir().mkpath(c));
    QVERIFY(QDir().mkpath(imagesFolder));
    QStringList lines {QStringLiteral("mount y \"%1\"").arg(imagesFolder), QStringLiteral("y:")};
    QStringList names;
    for (const Disk &disk : everyWizardImage()) {
        // A name in lower case with a blank: the batch file names it as DOS sees it.
        const QString name = disk.name == QStringLiteral("CHS615") ? QStringLiteral("chs 615")
                                                                   : disk.name.toLower();
        const WriteResult result = writeBlankImage(disk.target, imagesFolder, name, true, false);
        QVERIFY2(result.written && !result.batchPath.isEmpty(), qPrintable(result.failure));
        const QString batch = QFileInfo(result.batchPath).fileName();
        const QString dosBatch = mounting::enterableShortName(imagesFolder, batch, {});
        const QChar letter = disk.target.kind == ImageKind::Floppy ? u'a' : u'd';
        lines << QStringLiteral("call %1").arg(dosBatch)
              << QStringLiteral("md %1:\\%2").arg(letter).arg(disk.name.left(8))
              << QStringLiteral("if exist %1:\\%2\\nul echo %3 >>c:\\OUT.TXT")
                     .arg(letter)
                     .arg(disk.name.left(8), disk.name)
              << QStringLiteral("mount -u %1").arg(letter);
        names << disk.name;
    }
    const QString out = runLines(dir.path(), c, lines);
    for (const QString &name : names)
        QVERIFY2(out.contains(name + QLatin1Char('\r')), qPrintable(name + ": " + out));
}

// A batch file reads "%" as the start of a variable: the name must still reach the image.
void TestBlankImagesDosbox::batchFileOfANameWithAPercentSign()
{
    MV_REQUIRE_DOSBOX();
    QTemporaryDir dir;
    const QString c = dir.filePath(QStringLiteral("c"));
    QVERIFY(QDir().mkpath(c));
    BlankImageLayout fd;
    fd.kind = ImageKind::Floppy;
    const WriteResult result = writeBlankImage(fd, dir.path(), QStringLiteral("100%"), true, false);
    QVERIFY2(result.written && !result.batchPath.isEmpty(), qPrintable(result.failure));
    // [autoexec] reads "%" as a batch file does.
    const QString out
        = runLines(dir.path(), c,
                   {QStringLiteral("mount y \"%1\"").arg(dir.path()), QStringLiteral("y:"),
                    QStringLiteral("call 100%%.BAT"), QStringLiteral("md a:\\P"),
                    QStringLiteral("if exist a:\\P\\nul echo mounted >c:\\OUT.TXT")});
    QVERIFY2(out.startsWith(QLatin1String("mounted")), qPrintable(out));
}

// DOSBox-X makes its large disks with its own IMGMAKE, from the program's command line: the file
// is the one the user named, in the folder chosen, "%" and all.
void TestBlankImagesDosbox::emulatorImgMakeWritesTheNamedFile()
{
    MV_REQUIRE_FORK(mvtest::Fork::DosboxX);
    QTemporaryDir dir;
    QTemporaryDir home;
    const QString folder = dir.filePath(QStringLiteral("100% Images"));
    QVERIFY(QDir().mkpath(folder));
    ImageRequest request;
    request.TypeToCreate = QStringLiteral("fd");
    request.fd_size = 8;
    request.NameOfTheFile = QStringLiteral("Disk%1");
    request.folder = folder;
    QProcess process;
    process.setProcessEnvironment(mvtest::forkEnvironment(home.path()));
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(mvtest::realFork(mvtest::Fork::DosboxX),
                  QStringList {QStringLiteral("-nogui"), QStringLiteral("-nomenu"),
                               QStringLiteral("-fastlaunch"), QStringLiteral("-time-limit"),
                               QStringLiteral("60")}
                      + imgMakeArguments(request, WizardEmulator {})
                      + QStringList {QStringLiteral("-c"), QStringLiteral("exit")});
    QVERIFY(process.waitForFinished(70000));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList {QStringLiteral("Disk%1.img")});
    QCOMPARE(QFileInfo(folder + QStringLiteral("/Disk%1.img")).size(), 1440 * 1024);
}

// DOSBox-X's 4 and 8 GB disks, made by its own IMGMAKE in the program's run, held each way: the
// batch file beside the delivered image, called from the user's folder in a fresh DOSBox-X, mounts
// it.
void TestBlankImagesDosbox::batchFileOfTheEmulatorsImage_data()
{
    mvtest::addRunModeColumn();
    QTest::addColumn<int>("row"); // of the list of DOSBox-X's sizes in GB from 2020
    QTest::addColumn<bool>("noFileSystem");
    // "#": the number of the short name, which DOSBox counts over the folder's names.
    QTest::addColumn<QString>("line");
    // The images folder chosen through a link (one on another disk, linked into the home).
    QTest::addColumn<bool>("throughALink");
    mvtest::forEveryRunMode([](const mvtest::RunModeRow &row) {
        row.add("4 GB") << 2 << false << "imgmount d BIGDIS~#.IMG -t hdd -size 512,63,130,1023"
                        << false;
        row.add("8 GB") << 3 << false << "imgmount d BIGDIS~#.IMG -t hdd -size 512,63,255,1023"
                        << false;
        row.add("4 GB without file system")
            << 2 << true << "imgmount 2 BIGDIS~#.IMG -t hdd -size 512,63,130,1023 -fs none"
            << false;
        row.add("8 GB without file system")
            << 3 << true << "imgmount 2 BIGDIS~#.IMG -t hdd -size 512,63,255,1023 -fs none"
            << false;
        row.add("4 GB, into a folder chosen through a link")
            << 2 << false << "imgmount d BIGDIS~#.IMG -t hdd -size 512,63,130,1023" << true;
    });
}

void TestBlankImagesDosbox::batchFileOfTheEmulatorsImage()
{
    QFETCH(platform::SandboxMode, mode);
    QFETCH(int, row);
    QFETCH(bool, noFileSystem);
    QFETCH(QString, line);
    QFETCH(bool, throughALink);
    MV_REQUIRE_FORK(mvtest::Fork::DosboxX);
    mvtest::holdRunsIn(mode);
    const auto back = qScopeGuard([] { mvtest::holdRunsIn(std::nullopt); });
    resetAppForTesting();
    mvtest::RecordingSink sink;
    QTemporaryDir dir;
    QString chosen = dir.path();
    QTemporaryDir linking;
    if (throughALink) {
        chosen = linking.filePath(QStringLiteral("Images"));
        QVERIFY(QFile::link(dir.path(), chosen));
    }
    // Held by the kernel's ruleset, IMGMAKE writes into the run's home: at a short path, for the
    // name to fit.
    QTemporaryDir support(QStringLiteral("/tmp/mvs-XXXXXX"));
    chooseRealDosboxX(chosen, support.path());
    // As in the program, whose hooks write the batch file where the image is delivered.
    const auto unhooked = qScopeGuard([] { startup::resetStartupHooks(); });
    startup::installProgramHooks();
    emulator::AuxiliaryRun run;
    run.setEnvironment(mvtest::forkEnvironment(QDir::homePath()));

    QWidget window;
    ImageMakerWizard *wizard
        = askImgMake(&window, run, QStringLiteral("Big Disk"), row, noFileSystem);
    QCOMPARE(wizard->currentId(), 8);
    QTRY_VERIFY2(run.isRunning(), qPrintable(sink.messages.join(u'\n')));
    // DOSBox-X waits at its prompt once IMGMAKE is done: it is quit as the program quits it, once
    // the image is in the user's folder (without a sandbox) or in the run's own outputs.
    const QString runs = emulator::emulatorSettingsHome(App.CurrentDOSbName);
    const auto made = [&runs, &dir] {
        QDirIterator it(runs, {QStringLiteral("Big Disk.img")}, QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        return it.hasNext() || QFileInfo::exists(dir.filePath(QStringLiteral("Big Disk.img")));
    };
    QTRY_VERIFY_WITH_TIMEOUT(made(), 60000);
    QVERIFY(emulator::quitAllEmulators(20000));
    QTRY_VERIFY(!run.isRunning());
    QVERIFY2(QFileInfo::exists(dir.filePath(QStringLiteral("Big Disk.img"))),
             qPrintable(sink.messages.join(u'\n')));
    const QString batch
        = QString::fromLatin1(mvtest::fileBytes(dir.filePath(QStringLiteral("Big Disk.bat"))));
    const QStringList around = line.split(u'#');
    QVERIFY2(batch.size() == line.size() + 2 && batch.startsWith(around[0])
                 && batch.at(around[0].size()).isDigit()
                 && batch.endsWith(around[1] + QStringLiteral("\r\n")),
             qPrintable(batch));
    // Written once, as the image came: nothing is told of a batch file that is there.
    QVERIFY2(sink.warnings.filter(QStringLiteral("Big Disk")).isEmpty(),
             qPrintable(sink.warnings.join(u'\n')));
    // The folder told by the path it was chosen by, not the one the link leads to.
    if (throughALink)
        QVERIFY2(!sink.messages.join(u'\n').contains(dir.path()),
                 qPrintable(sink.messages.join(u'\n')));

    // Reported as DOS 7.10, which FAT32 needs, DOSBox-X asks no question before it mounts one.
    QTemporaryDir c;
    const QString conf = c.filePath(QStringLiteral("run.conf"));
    QVERIFY(mvtest::writeFile(
        conf,
        QStringLiteral("[dos]\nver=7.1\n[autoexec]\nmount c \"%1\"\nmount y \"%2\"\ny:\n"
                       "call \"Big Disk.bat\"\nimgmount >c:\\OUT.TXT\n"
                       "if exist d:\\nul echo D >>c:\\OUT.TXT\nexit\n")
            .arg(c.path(), dir.path())
            .toUtf8()));
    const mvtest::ForkRun fresh = mvtest::runFork(mvtest::Fork::DosboxX, conf, dir.path());
    QVERIFY2(fresh.finished, qPrintable(fresh.output.right(2000)));
    const QString out = mvtest::dosFileText(c.filePath(QStringLiteral("OUT.TXT")));
    if (!noFileSystem) {
        QVERIFY2(out.trimmed().endsWith(QLatin1String("\nD")), qPrintable(out));
        return;
    }
    QVERIFY2(out.contains(QRegularExpression(QStringLiteral("\n2 {3,}\\S"))), qPrintable(out));
    // 0.74-3 reads no FAT32, but mounts the bare disk by its number from the same line; it tells
    // no more than its answer to the line itself.
    if (mvtest::realDosbox().isEmpty())
        return;
    const mvtest::DosboxRun plain = mvtest::runDosboxConf(
        QStringLiteral("[autoexec]\nmount c \"%1\"\nmount y \"%2\"\ny:\n%3 >c:\\OUT.TXT\nexit\n")
            .arg(c.path(), dir.path(), batch.trimmed()),
        c.path(), 60000);
    QVERIFY2(plain.finished, qPrintable(plain.output));
    const QString told = mvtest::dosFileText(c.filePath(QStringLiteral("OUT.TXT")));
    QVERIFY2(told.startsWith(QLatin1String("Drive number 2 mounted as")), qPrintable(told));
}

// The image of DOSBox-X's IMGMAKE reaches the user's folder only at a later start: the folder was
// gone when the run ended (a USB stick taken out meanwhile), or the program was killed during the
// run, and its outputs waited in its home. The batch file asked for comes with it then, as at a
// run's end. Before, the next start put the image there without its batch file.
void TestBlankImagesDosbox::batchFileFollowsTheImageToALaterStart_data()
{
    // Without a sandbox IMGMAKE writes into the user's folder itself: nothing waits.
    mvtest::addHoldingModeRows();
}

void TestBlankImagesDosbox::batchFileFollowsTheImageToALaterStart()
{
    QFETCH(platform::SandboxMode, mode);
    MV_REQUIRE_FORK(mvtest::Fork::DosboxX);
    mvtest::holdRunsIn(mode);
    const auto back = qScopeGuard([] {
        mvtest::holdRunsIn(std::nullopt);
        startup::resetStartupHooks();
    });
    resetAppForTesting();
    startup::installProgramHooks();
    mvtest::RecordingSink sink;
    QTemporaryDir dir;
    const QString images = dir.filePath(QStringLiteral("Images"));
    QVERIFY(QDir().mkpath(images));
    QTemporaryDir support(QStringLiteral("/tmp/mvs-XXXXXX"));
    chooseRealDosboxX(images, support.path());
    emulator::AuxiliaryRun run;
    run.setEnvironment(mvtest::forkEnvironment(QDir::homePath()));

    QWidget window;
    ImageMakerWizard *wizard = askImgMake(&window, run, QStringLiteral("Big Disk"));
    QCOMPARE(wizard->currentId(), 8);
    QTRY_VERIFY2(run.isRunning(), qPrintable(sink.messages.join(u'\n')));
    const QString runs = emulator::emulatorSettingsHome(App.CurrentDOSbName);
    QTRY_VERIFY_WITH_TIMEOUT(QDirIterator(runs, {QStringLiteral("Big Disk.img")},
                                          QDir::Files | QDir::Hidden, QDirIterator::Subdirectories)
                                 .hasNext(),
                             60000);
    // The folder goes while the run goes on; a file of the user's stands in its place.
    const QString away = dir.filePath(QStringLiteral("Away"));
    QVERIFY(QDir().rename(images, away));
    QVERIFY(mvtest::writeFile(images, "not a folder"));
    QVERIFY(emulator::quitAllEmulators(20000));
    QTRY_VERIFY(!run.isRunning());
    QVERIFY(!QFileInfo::exists(away + QStringLiteral("/Big Disk.img")));

    // The folder is back for the next start, which puts what waited in its place.
    QVERIFY(QFile::remove(images) && QDir().rename(away, images));
    emulator::removeLeftRunHomes();
    const QFileInfo image(images + QStringLiteral("/Big Disk.img"));
    QVERIFY(image.isFile());
    const QString batch
        = QString::fromLatin1(mvtest::fileBytes(images + QStringLiteral("/Big Disk.bat")));
    QVERIFY2(batch.startsWith(QLatin1String("imgmount d BIGDIS~"))
                 && batch.endsWith(QLatin1String(".IMG -t hdd -size 512,63,130,1023\r\n")),
             qPrintable(batch));
}

// A run that ends before IMGMAKE has made the image (here DOSBox-X cannot start its video, and
// quits at once), held each way: the user is told that no image came.
void TestBlankImagesDosbox::noImageOfTheEmulatorIsTold_data()
{
    mvtest::addRunModeRows();
}

void TestBlankImagesDosbox::noImageOfTheEmulatorIsTold()
{
    QFETCH(platform::SandboxMode, mode);
    MV_REQUIRE_FORK(mvtest::Fork::DosboxX);
    mvtest::holdRunsIn(mode);
    const auto back = qScopeGuard([] { mvtest::holdRunsIn(std::nullopt); });
    resetAppForTesting();
    mvtest::RecordingSink sink;
    QTemporaryDir dir;
    const QString images = dir.path();
    const QString name = QStringLiteral("Big Disk");
    // In the kernel's ruleset the run's home holds the image: at a short path, for the name to fit.
    QTemporaryDir support(QStringLiteral("/tmp/mvs-XXXXXX"));
    chooseRealDosboxX(images, support.path());
    emulator::AuxiliaryRun run;
    QProcessEnvironment environment = mvtest::forkEnvironment(QDir::homePath());
    environment.insert(QStringLiteral("SDL_VIDEODRIVER"), QStringLiteral("nosuchdriver"));
    run.setEnvironment(environment);

    QWidget window;
    ImageMakerWizard *wizard = askImgMake(&window, run, name);
    QCOMPARE(wizard->currentId(), 8);
    QTRY_VERIFY_WITH_TIMEOUT(!run.isRunning(), 60000);
    const QString image = QDir(images).filePath(name + QStringLiteral(".img"));
    QVERIFY(!QFileInfo::exists(image));
    QVERIFY(!QFileInfo::exists(QDir(images).filePath(name + QStringLiteral(".bat"))));
    // Told besides how DOSBox-X ended, and that a run without a sandbox has none.
    const QString told
        = QStringLiteral("DOSBox-X made no disk image \"%1\".\nIts IMGMAKE command makes none, "
                         "and says nothing of it, when the path it is given for the image has "
                         "113 bytes or more; a shorter name helps. The run may also have "
                         "ended before IMGMAKE ran.")
              .arg(image);
    QTRY_VERIFY2(sink.warnings.contains(told), qPrintable(sink.warnings.join(u'\n')));
    QCOMPARE(sink.warnings.filter(QStringLiteral("IMGMAKE")).size(), 1);
}

// While DOSBox-X waits at its prompt after IMGMAKE, files of the image's and the batch file's
// names come into the folder (the user's own, or another image of that name made meanwhile): they
// are not the run's. The run's image is put beside them under a free name, with its batch file;
// the user's stay as they are. The program took the user's image for the run's: it wrote its
// batch file over the user's, or told that no image was made.
void TestBlankImagesDosbox::namesTakenDuringTheRunStayTheUsers_data()
{
    mvtest::addRunModeColumn();
    QTest::addColumn<bool>("image"); // an image of the name comes, besides the batch file
    QTest::addColumn<bool>("sameSize"); // the user's image as large as the run's
    // Without a sandbox IMGMAKE writes into the user's folder itself, over nothing.
    mvtest::forEveryHoldingMode([](const mvtest::RunModeRow &row) {
        row.add("image of the same size") << true << true;
        row.add("image of another size") << true << false;
        row.add("batch file alone") << false << false;
    });
}

void TestBlankImagesDosbox::namesTakenDuringTheRunStayTheUsers()
{
    QFETCH(platform::SandboxMode, mode);
    QFETCH(bool, image);
    QFETCH(bool, sameSize);
    MV_REQUIRE_FORK(mvtest::Fork::DosboxX);
    mvtest::holdRunsIn(mode);
    const auto back = qScopeGuard([] { mvtest::holdRunsIn(std::nullopt); });
    resetAppForTesting();
    mvtest::RecordingSink sink;
    QTemporaryDir dir;
    QTemporaryDir support(QStringLiteral("/tmp/mvs-XXXXXX"));
    chooseRealDosboxX(dir.path(), support.path());
    // As in the program, whose hooks write the batch file where the image is delivered.
    const auto unhooked = qScopeGuard([] { startup::resetStartupHooks(); });
    startup::installProgramHooks();
    emulator::AuxiliaryRun run;
    run.setEnvironment(mvtest::forkEnvironment(QDir::homePath()));

    QWidget window;
    ImageMakerWizard *wizard = askImgMake(&window, run, QStringLiteral("Big Disk"));
    QCOMPARE(wizard->currentId(), 8);
    QTRY_VERIFY2(run.isRunning(), qPrintable(sink.messages.join(u'\n')));
    const QString runs = emulator::emulatorSettingsHome(App.CurrentDOSbName);
    QString made;
    const auto inItsOutputs = [&runs, &made] {
        QDirIterator it(runs, {QStringLiteral("Big Disk.img")}, QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        made = it.hasNext() ? it.next() : QString();
        return !made.isEmpty();
    };
    QTRY_VERIFY_WITH_TIMEOUT(inItsOutputs(), 60000);
    // IMGMAKE has written the whole image before DOSBox-X's prompt.
    QTest::qWait(1000);
    const qint64 size = QFileInfo(made).size();
    QVERIFY(size > 0);
    const QString users = dir.filePath(QStringLiteral("Big Disk.img"));
    const QString batch = dir.filePath(QStringLiteral("Big Disk.bat"));
    QVERIFY(mvtest::writeFile(batch, "echo the user's\r\n"));
    if (image) {
        QFile file(users);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(sameSize ? size : 1000));
    }

    QVERIFY(emulator::quitAllEmulators(20000));
    QTRY_VERIFY(!run.isRunning());
    QCOMPARE(mvtest::fileBytes(batch), "echo the user's\r\n");
    if (!image) {
        // The image keeps its name; its batch file's is the user's now, and the user is told.
        QCOMPARE(QFileInfo(users).size(), size);
        QTRY_COMPARE(sink.warnings,
                     QStringList {QStringLiteral("The batch file \"%1\" could not be written: %2")
                                      .arg(batch, qt_error_string(EEXIST))});
        return;
    }
    QCOMPARE(QFileInfo(users).size(), sameSize ? size : 1000);
    QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("Big Disk-2.img"))).size(), size);
    const QByteArray line = mvtest::fileBytes(dir.filePath(QStringLiteral("Big Disk-2.bat")));
    QVERIFY2(line.startsWith("imgmount d BIGDIS~") && line.endsWith("\r\n"), line.constData());
    QVERIFY2(sink.warnings.isEmpty(), qPrintable(sink.warnings.join(u'\n')));
}

// A sandboxed run's image that cannot be put into the user's folder at the run's end (the folder
// gone meanwhile, a stick pulled out) is kept for later, and the user is told so and where: it is
// not told as an image DOSBox-X never made, with a reason of names too long.
void TestBlankImagesDosbox::imageKeptForLaterIsNotToldAsNone_data()
{
    mvtest::addRunModeColumn();
    // Whether only the folder goes (a stick pulled out), not made again where it was; else a file
    // of its name takes its place.
    QTest::addColumn<bool>("folderOnlyGone");
    mvtest::forEveryHoldingMode([](const mvtest::RunModeRow &row) {
        row.add() << false;
        row.add("the folder gone") << true;
    });
}

void TestBlankImagesDosbox::imageKeptForLaterIsNotToldAsNone()
{
    QFETCH(platform::SandboxMode, mode);
    QFETCH(bool, folderOnlyGone);
    MV_REQUIRE_FORK(mvtest::Fork::DosboxX);
    MV_REQUIRE_RUN_MODE(mode);
    mvtest::holdRunsIn(mode);
    const auto back = qScopeGuard([] { mvtest::holdRunsIn(std::nullopt); });
    resetAppForTesting();
    mvtest::RecordingSink sink;
    QTemporaryDir dir;
    const QString images = dir.filePath(QStringLiteral("Stick"));
    QVERIFY(QDir().mkpath(images));
    const QString name = QStringLiteral("D");
    QTemporaryDir support(QStringLiteral("/tmp/mvs-XXXXXX"));
    chooseRealDosboxX(images, support.path(), QStringLiteral("2023"));
    // The folder is gone as the run ends, a file of its name in its place.
    const auto unhook = qScopeGuard([] { emulator::setDeliveryPauseForTesting({}); });
    emulator::setDeliveryPauseForTesting([images, folderOnlyGone] {
        QDir(images).removeRecursively();
        if (!folderOnlyGone)
            mvtest::writeFile(images, "not a folder");
    });
    emulator::AuxiliaryRun run;
    run.setEnvironment(mvtest::forkEnvironment(QDir::homePath()));

    QWidget window;
    ImageMakerWizard *wizard = askImgMake(&window, run, name);
    QCOMPARE(wizard->currentId(), 8);
    QTRY_VERIFY2(run.isRunning(), qPrintable(sink.messages.join(u'\n')));
    // DOSBox-X waits at its prompt once IMGMAKE is done: it is quit once the image is in the
    // run's own outputs.
    const QString runs = emulator::emulatorSettingsHome(App.CurrentDOSbName);
    const auto made = [&runs, &name] {
        QDirIterator it(runs, {name + QStringLiteral(".img")}, QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        return it.hasNext();
    };
    QTRY_VERIFY_WITH_TIMEOUT(made(), 60000);
    QVERIFY(emulator::quitAllEmulators(20000));
    QTRY_VERIFY(!run.isRunning());
    QTRY_VERIFY2(!sink.warnings
                      .filter(QStringLiteral("What this run wrote could not all be put in ")
                              + images + QStringLiteral(". It is kept in "))
                      .isEmpty(),
                 qPrintable(sink.warnings.join(u'\n')));
    QTest::qWait(200);
    QVERIFY2(sink.warnings.filter(QStringLiteral("made no disk image")).isEmpty(),
             qPrintable(sink.warnings.join(u'\n')));
    if (folderOnlyGone)
        QVERIFY(!QFileInfo::exists(images));
}

// Before the run, the wizard refuses a name whose image's path would be too long for IMGMAKE as
// the run names it, and keeps the user on the page: the longest name it takes makes the image.
void TestBlankImagesDosbox::nameTooLongForTheEmulatorIsRefused_data()
{
    mvtest::addRunModeColumn();
    QTest::addColumn<bool>("oneByteMore");
    QTest::addColumn<bool>("outsideAscii"); // the name ends in "ü", two bytes of UTF-8
    mvtest::forEveryRunMode([](const mvtest::RunModeRow &row) {
        row.add("longest name") << false << false;
        row.add("one byte more") << true << false;
        row.add("one byte more, outside ASCII") << true << true;
    });
}

void TestBlankImagesDosbox::nameTooLongForTheEmulatorIsRefused()
{
    QFETCH(platform::SandboxMode, mode);
    QFETCH(bool, oneByteMore);
    QFETCH(bool, outsideAscii);
    MV_REQUIRE_FORK(mvtest::Fork::DosboxX);
    mvtest::holdRunsIn(mode);
    const auto back = qScopeGuard([] { mvtest::holdRunsIn(std::nullopt); });
    resetAppForTesting();
    mvtest::RecordingSink sink;
    QTemporaryDir dir;
    // In the kernel's ruleset the run's home holds the image: at a short path, to leave room for
    // a name.
    QTemporaryDir support(QStringLiteral("/tmp/mvs-XXXXXX"));
    chooseRealDosboxX(dir.path(), support.path());
    emulator::AuxiliaryRun run;
    run.setEnvironment(mvtest::forkEnvironment(QDir::homePath()));
    // DOSBox-X makes the image from a path of 112 bytes, and none from one of 113.
    const qsizetype around
        = emulator::longestRunPathOf(dir.path(), QStringLiteral(".img")).toUtf8().size();
    const qsizetype bytes = 112 - around + (oneByteMore ? 1 : 0);
    if (bytes < 3)
        QSKIP("The run's home lies at too long a path here for any name.");
    const QString name
        = outsideAscii ? QString(bytes - 2, u'D') + QChar(0xfc) : QString(bytes, u'D');

    QWidget window;
    ImageMakerWizard *wizard = askImgMake(&window, run, name);
    QCOMPARE(wizard->currentId(), 8);
    auto *nameField = wizard->findChild<QLineEdit *>(QStringLiteral("TextField3"));
    const QString image = dir.filePath(name + QStringLiteral(".img"));
    if (oneByteMore) {
        QVERIFY(!run.isRunning());
        QVERIFY(wizard->isVisible());
        QCOMPARE(wizard->currentId(), 8);
        QCOMPARE(nameField->selectedText(), name);
        QCOMPARE(sink.warnings.filter(QStringLiteral("IMGMAKE")),
                 QStringList {QStringLiteral("The path is too long.\nThe disk image's path is too "
                                             "long for the IMGMAKE command of DOSBox-X (113 bytes "
                                             "as the run names it; it takes fewer than 113). "
                                             "Enter a shorter name.")});
        return;
    }
    QTRY_VERIFY2(run.isRunning(), qPrintable(sink.messages.join(u'\n')));
    const QString runs = emulator::emulatorSettingsHome(App.CurrentDOSbName);
    const auto made = [&runs, &name, &image] {
        QDirIterator it(runs, {name + QStringLiteral(".img")}, QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        return it.hasNext() || QFileInfo::exists(image);
    };
    QTRY_VERIFY_WITH_TIMEOUT(made(), 60000);
    QVERIFY(emulator::quitAllEmulators(20000));
    QTRY_VERIFY(!run.isRunning());
    QCOMPARE(QFileInfo(image).size(), qint64(1023) * 130 * 63 * 512);
    QVERIFY2(sink.warnings.filter(QStringLiteral("IMGMAKE")).isEmpty(),
             qPrintable(sink.warnings.join(u'\n')));
}

void TestBlankImagesDosbox::bareDisksMountByNumber()
{
    MV_REQUIRE_DOSBOX();
    QTemporaryDir dir;
    const QString c = dir.filePath(QStringLiteral("c"));
    QVERIFY(QDir().mkpath(c));
    BlankImageLayout hd;
    hd.geometry = hardDiskGeometryForMb(10);
    hd.fileSystem = false;
    BlankImageLayout fd;
    fd.kind = ImageKind::Floppy;
    fd.fileSystem = false;
    const WriteResult hdResult
        = writeBlankImage(hd, dir.path(), QStringLiteral("bare"), true, false);
    const WriteResult fdResult
        = writeBlankImage(fd, dir.path(), QStringLiteral("barefd"), true, false);
    QVERIFY(hdResult.written && fdResult.written);
    QCOMPARE(mvtest::fileBytes(hdResult.batchPath),
             QByteArray("imgmount 2 BARE.IMG -t hdd -size 512,63,16,20 -fs none\r\n"));
    // Mounted by number, the disk takes no letter; the lines after it still run.
    const QString out
        = runLines(dir.path(), c,
                   {QStringLiteral("imgmount 2 \"%1\" -size %2 -fs none")
                        .arg(hdResult.imagePath, sizeOptionOf(hd)),
                    QStringLiteral("mount y \"%1\"").arg(dir.path()), QStringLiteral("y:"),
                    QStringLiteral("call BAREFD.BAT"), QStringLiteral("echo done >c:\\OUT.TXT")});
    QVERIFY2(out.startsWith(QLatin1String("done")), qPrintable(out));
}

MV_TEST_MAIN(TestBlankImagesDosbox)

// The images folder chosen in the preferences inside the home folder is stored as "~/Imgs": the
// wizard writes its image there, and DOSBox mounts it, writes on it and reads it back.
void TestBlankImagesDosbox::wizardImageInHomeImagesFolder()
{
    MV_REQUIRE_DOSBOX();
    resetAppForTesting();
    mvtest::RecordingSink sink;
    const QString imagesFolder = QDir::homePath() + QStringLiteral("/Imgs");
    QVERIFY(QDir().mkpath(imagesFolder));
    App.PathToimages = QStringLiteral("~/Imgs");
    App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
    App.dosboxversion = {QStringLiteral("0.74-3"), QStringLiteral("74")};
    App.vv = 74;

    QWidget window;
    auto *wizard = new ImageMakerWizard(EmulatorFacts::fromApp(), &window);
    wizard->setAttribute(Qt::WA_DeleteOnClose);
    wizard->open();
    QCOMPARE(wizard->request().folder, imagesFolder);
    wizard->findChild<QRadioButton *>(QStringLiteral("TypeCb1"))->click();
    wizard->next();
    wizard->findChild<QComboBox *>(QStringLiteral("FloppysizePopupmenu"))
        ->setCurrentIndex(int(floppySizesKb().indexOf(1440)));
    wizard->next();
    QCOMPARE(wizard->currentId(), 8);
    wizard->findChild<QLineEdit *>(QStringLiteral("TextField3"))->setText(QStringLiteral("HOMEFD"));
    QTest::mouseClick(wizard->findChild<QAbstractButton *>(QStringLiteral("ImgMakeOkBtn0")),
                      Qt::LeftButton);
    QTRY_VERIFY(!wizard->isVisible());
    const QString image = imagesFolder + QStringLiteral("/HOMEFD.img");
    QVERIFY2(QFileInfo(image).isFile(), qPrintable(sink.messages.join(u'\n')));
    QVERIFY(QFileInfo(image).size() >= 1440 * 1024);

    QTemporaryDir dir;
    const QString c = dir.filePath(QStringLiteral("c"));
    QVERIFY(QDir().mkpath(c));
    const QString mount = QStringLiteral("imgmount a \"%1\" -t floppy").arg(image);
    const QString written
        = runLines(dir.path(), c, {mount, QStringLiteral("echo saved>a:\\HOME.TXT")});
    QVERIFY2(!written.startsWith(QStringLiteral("no run"))
                 && !written.startsWith(QStringLiteral("complaints")),
             qPrintable(written));
    const QString out
        = runLines(dir.path(), c,
                   {mount, QStringLiteral("if exist a:\\HOME.TXT type a:\\HOME.TXT >c:\\OUT.TXT")});
    QVERIFY2(out.startsWith(QStringLiteral("saved")), qPrintable(out));
}

#include "tst_blankimages_dosbox.moc"
