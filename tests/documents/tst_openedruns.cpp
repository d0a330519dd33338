// The roads of items handed to the program, from the route to the emulator's argument list: each
// run is started with the fake emulator, which records its arguments. The dialogs are scripted
// stand-ins; questions go to a recording sink. Slot 0, the preferences and the selection are the
// same afterwards, but for what the mount dialog's OK stores.

#include <fcntl.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "common/ConfValues.h"
#include "common/DocumentProbe.h"
#include "common/LetterForms.h"
#include "common/RecordingSink.h"
#include "common/RunWaits.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/MorvalinthTexts.h"
#include "data/Defaults.h"
#include "data/PreferencesFile.h"
#include "data/SettingsLines.h"
#include "data/StandardSettingsFile.h"
#include "documents/DocumentQuestions.h"
#include "documents/OpenedRuns.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "mounting/MountState.h"
#include "mounting/MountTexts.h"

using namespace documents;
using mvtest::waitForEnd;
using mvtest::writeFile;

namespace {

// Filled by readRecord(). The default value, ok false and no arguments, also stands for "nothing
// was started", so a test checks ok first where it would otherwise blame a wrong argument list.
struct Recorded
{
    bool ok = false;
    QStringList args;
};

// ok only says that the file held a JSON object with something in it. Text that does not parse
// gives a null document, whose object is empty, so it ends as ok false and not as a run without
// arguments. A run that really got no arguments has ok true and an empty args, which
// folderRunOfTheVadiBuild() depends on.
Recorded readRecord(const QString &path)
{
    Recorded r;
    const QJsonObject object = QJsonDocument::fromJson(mvtest::fileBytes(path)).object();
    r.ok = !object.isEmpty();
    for (const QJsonValue &v : object.value(QStringLiteral("args")).toArray())
        r.args << v.toString();
    return r;
}

// The commands of a plain run of the standard profile in this fixture, before the item's own.
QStringList plainStart(const QString &machine = QStringLiteral("svga_s3"))
{
    // The default gives -c, keyboardlayout=auto, -machine, svga_s3. The tests compare whole lists
    // with QCOMPARE, so the order counts as much as the words, and the values have to agree with
    // those init() gives slot 0.
    return {"-c", "keyboardlayout=auto", "-machine", machine};
}

// Puts a -c before each DOS command, as DOSBox takes them: {"a:", "dir /p"} becomes -c, a:, -c,
// dir /p. An empty list adds nothing.
QStringList commands(const QStringList &dos)
{
    QStringList list;
    for (const QString &c : dos)
        list << "-c" << c;
    return list;
}

} // namespace

using mvtest::decomposed;

class TestOpenedRuns : public QObject
{
    Q_OBJECT

private:
    // Holds the record file and the support folder. A new one for each row deletes the one before
    // with its contents. The items the tests open lie under home() instead, so they are not
    // removed with it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Questions and messages end up here instead of on the screen. A test fills answers before it
    // opens the item; the numbers are the positions of the buttons, 0 being the first.
    std::unique_ptr<mvtest::RecordingSink> m_sink;
    // The file the fake emulator writes its arguments to. It is deleted before a run is started,
    // so that an older record cannot pass for the new one.
    QString m_record;
    // The scripted dialogs: the choice the mount dialog gives (nothing: Cancel), what it was
    // opened with, the batch answer.
    std::optional<MountChoice> m_mountAnswer;
    // Changes the proposed choice before OK is given, as a user would in the window. When it is
    // empty, OK is given to the proposal as it stands.
    std::function<void(MountChoice &)> m_edit;
    // One entry for each time the mount window was asked for. An empty list therefore proves that
    // an item was started or refused without that window.
    QList<MountRequest> m_mountRequests;
    QList<MountChoice> m_mountInitial;
    // Cancel unless a test says otherwise, so a batch file opened without a scripted answer starts
    // nothing.
    int m_batchAnswer = BatchCancel;
    // Comparing this with {true} checks two things at once: that the batch dialog came exactly
    // once, and that it offered to add the file.
    QList<bool> m_batchAddOffered;
    QList<bool> m_batchDropped;
    QStringList m_added;
    QStringList m_shown;

    QString home() const { return QDir::homePath(); }
    QString support() const { return m_dir->filePath(QStringLiteral("support")); }

    // Gives the default Recorded when no run is there or it does not end in time. The record is
    // read only after the run has ended, so a half-written file is not parsed.
    Recorded waitForRecord()
    {
        emulator::EmulatorRun *run = emulator::Runs::instance().current();
        if (!run || !waitForEnd(run))
            return {};
        return readRecord(m_record);
    }

    // The old record and the old runs go before the item is opened. Otherwise, when nothing is
    // started, current() or the record could still be those of an earlier run, and the test would
    // pass on them. Whether openDocument() succeeded is not looked at here; a run that did not
    // start shows as ok false.
    Recorded openAndRecord(const QString &path)
    {
        QFile::remove(m_record);
        emulator::Runs::instance().clear();
        openDocument(path);
        return waitForRecord();
    }

    void installDialogs()
    {
        DocumentDialogs dialogs;
        dialogs.askMount = [this](const MountRequest &request, const MountChoice &initial,
                                  std::function<void(std::optional<MountChoice>)> done) {
            m_mountRequests << request;
            m_mountInitial << initial;
            // Only whether m_mountAnswer holds a value counts; its contents are not passed on. For
            // OK the answer is a copy of initial, changed by m_edit, so the fields a test does not
            // touch keep what the program proposed.
            if (!m_mountAnswer) {
                done(std::nullopt);
                return;
            }
            MountChoice choice = initial;
            if (m_edit)
                m_edit(choice);
            done(choice);
        };
        dialogs.askBatch = [this](const QString &, bool addOffered, bool dropped,
                                  std::function<void(int)> done) {
            m_batchAddOffered << addOffered;
            m_batchDropped << dropped;
            done(m_batchAnswer);
        };
        // done() is called at once, as if the window for the new game had been closed; without it
        // the item would stay in hand and hold back the next one.
        dialogs.addProgram = [this](const QString &path, std::function<void()> done) {
            m_added << path;
            done();
        };
        dialogs.showText = [this](const QString &path) { m_shown << path; };
        setDocumentDialogs(std::move(dialogs));
    }

    // Creates the folder under home(), parents included, and returns its plain path without
    // quotes. Every file gets the same batch line, KEEN.EXE too: the tests need programs that are
    // known by their names, not ones that could run.
    QString folderWith(const QString &name, const QStringList &files)
    {
        const QString folder = home() + QLatin1Char('/') + name;
        QDir().mkpath(folder);
        for (const QString &file : files)
            writeFile(folder + QLatin1Char('/') + file, "@echo off\r\n");
        return folder;
    }

    // Writes both settings files from the values in memory and returns their bytes. Taken before
    // and after a run, it also shows a change to slot 0 or the preferences that the run made in
    // memory and never saved. Since it writes, call it when the test's own changes to App are
    // done, or these would look like the run's.
    QByteArray settingsTexts()
    {
        data::writeStandardSettings();
        data::writePreferences();
        return mvtest::fileBytes(data::dosbPrefs80Path()) + "\n----\n"
            + mvtest::fileBytes(data::prefs80Path());
    }

private Q_SLOTS:
    // The order matters. The reset comes first, or it would undo the values set below it; the
    // temporary folder comes before the paths made from it; the game list gets its size before
    // slots 0 and 20 are filled.
    void init()
    {
        resetAppForTesting();
        emulator::forgetAllEmulatorProcessesForTesting();
        emulator::Runs::instance().clear();
        clearDocuments();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_record = m_dir->filePath(QStringLiteral("record.json"));
        // The emulator is a child process and inherits the environment, so the variable has to be
        // set before a run is started.
        qputenv("MV_FAKE_RECORD", m_record.toLocal8Bit());
        App.PathToAppSupport = support();
        App.PathToConfigurations = support() + QStringLiteral("/Configurations");
        QVERIFY(QDir().mkpath(App.PathToConfigurations));
        QVERIFY(QDir().mkpath(data::preferencesFolderPath()));
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        App.PathToDosbox = QStringLiteral(MV_FAKE_EMULATOR);
        App.DosbVersionLatest = 74;
        // The version decides on the commands a run gets: with 74 Windows starts after a line for
        // secure mode, with 72 without it. windowsFolders() changes this value and the expected
        // list together.
        App.dosboxversion[1] = QStringLiteral("74");
        App.vv = 0;
        App.MountToolboxasdrive = QStringLiteral("T:");
        App.CurrentSelList = core::LeftBarList::UsersGames;
        // Slots 0 to 29: slot 0 is the standard profile, which leaves 29 for games, the maximum
        // set below. With 20 games, slot 20 is the last one in the list, and the tests use it as
        // the user's own game.
        App.Games.resize(30);
        App.MaxNumberOfGames = 29;
        App.NumberOfGames = 20;
        data::applyStandardSettings(0);
        data::applyStandardSettings(20);
        // These values of slot 0 belong with plainStart(). A change here that adds an option to a
        // plain run breaks the tests that compare whole argument lists.
        App.Games[0].KbdLayoutlistindex = 0;
        App.Games[0].machinetype = QStringLiteral("svga_s3");
        App.Games[0].frameskip = 0;
        App.Games[0].startmapper = false;
        App.Games[20].GameTitle = QStringLiteral("Keen");
        // Not 0, so that a run which borrows slot 0 and leaves the selection there is noticed.
        App.CurrentSelGame = 20;
        m_sink = std::make_unique<mvtest::RecordingSink>();
        // Any value means OK. Tests of Cancel call reset() on it.
        m_mountAnswer = MountChoice {};
        m_edit = {};
        m_mountRequests.clear();
        m_mountInitial.clear();
        m_batchAnswer = BatchCancel;
        m_batchAddOffered.clear();
        m_batchDropped.clear();
        m_added.clear();
        m_shown.clear();
        installDialogs();
    }

    // A failed QVERIFY returns from the test at once, but QtTest still calls this. Runs are
    // therefore ended here and not in the tests, or a fake emulator of a failed row could write
    // its record during the next one.
    void cleanup()
    {
        for (emulator::EmulatorRun *run : emulator::Runs::instance().running()) {
            run->quit(100);
            waitForEnd(run, 5000);
        }
        emulator::Runs::instance().clear();
        setDocumentDialogs({});
        clearDocuments();
        m_sink.reset();
    }

    // The kind is the program's own finding when -1 is given; otherwise the scripted dialog
    // overrides it. Mode 0 ends with the change to the drive, mode 1 adds dir /p. The geometry is
    // four numbers separated by commas, which imageRuns() splits without checking their count.
    void imageRuns_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("kind"); // -1: as found
        QTest::addColumn<bool>("boot");
        QTest::addColumn<QString>("geometry"); // empty: off
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("dos"); // <P> the image's quoted path
        QTest::newRow("floppy") << "disk.ima" << qint64(1474560) << -1 << false << "" << 0
                                << QStringList {"imgmount a <P> -t floppy", "a:"};
        // The same image size as in the row above, now with the geometry switched on: 512,18,2,80
        // goes into -size unchanged, and dir /p follows the change to a:.
        QTest::newRow("floppy listed, geometry on")
            << "disk.img" << qint64(1474560) << -1 << false << "512,18,2,80" << 1
            << QStringList {"imgmount a <P> -t floppy -size 512,18,2,80", "a:", "dir /p"};
        // A zero among the four numbers makes the geometry unusable. The run still starts, only
        // without -size.
        QTest::newRow("geometry bad is left out")
            << "disk.img" << qint64(1474560) << -1 << false << "512,0,2,80" << 0
            << QStringList {"imgmount a <P> -t floppy", "a:"};
        // A booted floppy is passed to boot directly, so neither imgmount nor a: is expected.
        QTest::newRow("floppy booted, follow-up kept")
            << "boot.ima" << qint64(1474560) << -1 << true << "" << 1
            << QStringList {"boot <P> -l a", "dir /p"};
        // The ending is .img as in the floppy rows, so the size has to decide: 1474560 bytes gave
        // a floppy on a, 2949121 bytes, one more than twice that, give a hard disk on c.
        QTest::newRow("hard disk by size")
            << "hd.img" << qint64(2949121) << -1 << false << "512,63,16,142" << 0
            << QStringList {"imgmount c <P> -t hdd -size 512,63,16,142", "c:"};
        // To boot from a hard disk, DOSBox 0.74 wants the image attached by drive number, 2 being
        // the first hard disk, with -fs none, and only then boot -l c. That is why the image's
        // path is in the first command and not in the second.
        QTest::newRow("hard disk booted the 0.74 way")
            << "hd.img" << qint64(2949121) << -1 << true << "512,63,16,142" << 0
            << QStringList {"imgmount 2 <P> -t hdd -fs none -size 512,63,16,142", "boot -l c"};
        QTest::newRow("CD") << "game.iso" << qint64(4096) << -1 << false << "" << 1
                            << QStringList {"imgmount d <P> -t iso", "d:", "dir /p"};
        // Kind 2 is the CD. boot is true in this row, yet no boot command is expected: once the
        // image is a CD, that choice has no effect.
        QTest::newRow("switched to CD in the dialog")
            << "disk.vhd" << qint64(4096) << 2 << true << "" << 0
            << QStringList {"imgmount d <P> -t iso", "d:"};
    }

    // Opens an image with the row's choices and compares the complete argument list, so a surplus
    // command fails as well as a missing one.
    void imageRuns()
    {
        QFETCH(QString, name);
        QFETCH(qint64, size);
        QFETCH(int, kind);
        QFETCH(bool, boot);
        QFETCH(QString, geometry);
        QFETCH(int, mode);
        QFETCH(QStringList, dos);
        // A blank, $, single quotes, % and a letter outside ASCII: characters a shell or a DOS
        // batch line could change. They have to arrive inside the double quotes, with only the %
        // written differently.
        const QString folder = home() + QStringLiteral("/Images $x 'q' 100% ü");
        QVERIFY(QDir().mkpath(folder));
        const QString image = folder + QLatin1Char('/') + name;
        QFile file(image);
        // resize() fills the file with zeros, so nothing in it tells what it is: the kind can come
        // only from the name and the size.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(size));
        file.close();
        // The row's values are captured by reference. This holds because the dialog is asked and
        // answered inside openAndRecord(), while they still exist.
        m_edit = [&](MountChoice &c) {
            if (kind >= 0)
                c.kind = kind;
            c.boot = boot;
            c.mode = mode;
            // Set in both cases, so that an empty geometry means off even if the dialog proposed
            // one.
            c.geometry.use = !geometry.isEmpty();
            if (!geometry.isEmpty()) {
                const QStringList g = geometry.split(',');
                c.geometry = {true, g[0], g[1], g[2], g[3]};
            }
        };
        const QByteArray before = settingsTexts();
        const Recorded r = openAndRecord(image);
        QVERIFY2(r.ok, qPrintable(m_sink->messages.join('\n')));
        QString quoted = '"' + image + '"';
        // The emulator reads %% as a single percent sign, so the folder's "100% ü" is expected as
        // "100%% ü". Only the path is changed, not the commands around it.
        quoted.replace("%", "%%");
        for (QString &c : dos)
            c.replace("<P>", quoted);
        QCOMPARE(r.args, plainStart() + commands(dos));
        QVERIFY(m_sink->messages.isEmpty());
        // Kind, boot and geometry are values of the run: nothing of them is kept.
        QCOMPARE(settingsTexts(), before);
        QCOMPARE(App.CurrentSelGame, qint64(20));
        QCOMPARE(m_mountRequests.size(), 1);
        QVERIFY(m_mountRequests.first().image);
    }

    // Here OK is given with a machine, drive C and the Toolbox switched on. The run has to use
    // them, and they have to be stored; putting the old values back must then give the old
    // settings files again.
    void imageOkStoresItsThreeValues()
    {
        const QString base = home() + QStringLiteral("/Base C");
        const QString toolbox = support() + QStringLiteral("/Toolbox");
        QVERIFY(QDir().mkpath(base) && QDir().mkpath(toolbox));
        // Entry 1 of the drive lists is drive C, as the expected mount c shows.
        App.Games[0].DrivesMntType[1] = 1;
        App.Games[0].Drivepathes[1] = base;
        App.BaseDrivecName = QStringLiteral("Base C");
        // Where the Toolbox copy is, as every run finds it.
        App.PathToToolbox[1] = toolbox;
        const QString image = home() + QStringLiteral("/d.ima");
        QVERIFY(writeFile(image, QByteArray(1024, 0)));
        const QByteArray before = settingsTexts();
        const GameSlot standard = App.Games[0];
        m_edit = [](MountChoice &c) {
            c.machine = QStringLiteral("tandy");
            c.includeDriveC = true;
            c.toolbox = true;
        };
        const Recorded r = openAndRecord(image);
        QVERIFY2(r.ok, qPrintable(m_sink->messages.join('\n')));
        // Drives of the profile come first, then the keyboard layout and the machine, then c:. The
        // image's own commands are last, so the run ends on a: and not on the base drive.
        QCOMPARE(r.args,
                 QStringList({"-c", "mount c \"" + base + "\"", "-c", "mount t \"" + toolbox + "\"",
                              "-c", "keyboardlayout=auto", "-machine", "tandy", "-c", "c:"})
                     + commands({"imgmount a \"" + image + "\" -t floppy", "a:"}));
        QVERIFY(settingsTexts() != before);
        // Only the machine, the Toolbox drive and the drive C choice changed.
        GameSlot expected = standard;
        expected.machinetype = QStringLiteral("tandy");
        expected.MountToolboxDoit = true;
        QVERIFY(App.Games[0] == expected);
        QVERIFY(App.IncludeCinPlainDOSbox);
        // Once slot 0 and the drive C choice are back, both texts must be equal. Anything else
        // that OK had stored would remain and show up as a difference.
        App.Games[0] = standard;
        App.IncludeCinPlainDOSbox = false;
        const QByteArray after = settingsTexts();
        const QList<QByteArray> a = after.split('\n'), b = before.split('\n');
        // Names the first line that differs, with its number, which a comparison of the whole
        // texts would hardly show. Lines that only one text has are outside this loop and are
        // caught by the QCOMPARE after it.
        for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
            QVERIFY2(a[i] == b[i], qPrintable(QString::number(i) + ": " + a[i] + " / " + b[i]));
        QCOMPARE(after, before);
    }

    // Cancel still makes openDocument() return true: the item was accepted and is done with. The
    // last check proves that it does not stay in hand and block the items after it.
    void cancelledDialogStartsNothing()
    {
        const QString image = home() + QStringLiteral("/c.iso");
        QVERIFY(writeFile(image, QByteArray(4096, 0)));
        m_mountAnswer.reset();
        const QByteArray before = settingsTexts();
        QFile::remove(m_record);
        QVERIFY(openDocument(image));
        QVERIFY(!emulator::Runs::instance().current());
        QVERIFY(!QFile::exists(m_record));
        QCOMPARE(settingsTexts(), before);
        QVERIFY(mvtest::nothingInHand(*m_sink));
    }

    // Whether the folder can be written to decides on the mount: as drive c if it can, as a CD-ROM
    // on d if not. Mode 2 runs the folder's program, and for this the line for secure mode has to
    // stand before the call, or the program would start without it.
    void folderRuns_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("dos"); // <F> the quoted folder
        QTest::newRow("writable, mount only")
            << "Game dir" << true << 0 << QStringList {"mount c <F>", "c:"};
        QTest::newRow("writable, listed")
            << "it's $HOME 100% für" << true << 1 << QStringList {"mount c <F>", "c:", "dir /p"};
        QTest::newRow("writable, program")
            << "Keen" << true << 2
            << QStringList {"mount c <F>", "c:", "z:\\config.com -securemode", "call KEEN.EXE"};
        QTest::newRow("read-only as CD-ROM")
            << "CD copy" << false << 1 << QStringList {"mount d <F> -t cdrom", "d:", "dir /p"};
    }

    // Opens the folder with a base drive C configured and expects none of it in the arguments,
    // while the saved choice stays on.
    void folderRuns()
    {
        QFETCH(QString, name);
        QFETCH(bool, writable);
        QFETCH(int, mode);
        QFETCH(QStringList, dos);
        const QString folder = folderWith(name, {"KEEN.EXE", "readme.txt"});
        if (!writable)
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // For root the permission bits do not stop writing, so the folder would be mounted as c
        // and the row would fail for no reason of the program's.
        if (!writable && QFileInfo(folder).isWritable())
            QSKIP("running with rights that write everywhere");
        App.IncludeCinPlainDOSbox = true; // the saved setting: a folder run adds no base drive C
        App.BaseDrivecName = QStringLiteral("Base");
        App.Games[0].DrivesMntType[1] = 1;
        App.Games[0].Drivepathes[1] = home();
        m_edit = [mode](MountChoice &c) { c.mode = mode; };
        const QByteArray before = settingsTexts();
        const Recorded r = openAndRecord(folder);
        // Before the checks, because a failed check returns at once and would leave behind a
        // folder whose files cannot be deleted.
        QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY2(r.ok, qPrintable(m_sink->messages.join('\n')));
        QString quoted = '"' + folder + '"';
        quoted.replace("%", "%%");
        for (QString &c : dos)
            c.replace("<F>", quoted);
        QCOMPARE(r.args, plainStart() + commands(dos));
        QCOMPARE(settingsTexts(), before);
        QVERIFY(App.IncludeCinPlainDOSbox);
        QCOMPARE(App.CurrentSelGame, qint64(20));
        QCOMPARE(m_mountRequests.size(), 1);
        // readme.txt is in the folder too, but only what DOS can run is offered.
        QCOMPARE(m_mountRequests.first().programs, QStringList {"KEEN.EXE"});
        QCOMPARE(m_mountRequests.first().path, folder);
    }

    // The Vadi build takes no command line: the folder's mount, the change to it and the chosen
    // follow-up are lines of its own configuration file.
    void folderRunOfTheVadiBuild_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("followUp");
        QTest::newRow("listed") << int(ListDirectory) << "dir /p";
        QTest::newRow("program") << int(RunProgram) << "call KEEN.EXE";
        QTest::newRow("mount only") << int(MountOnly) << "";
    }

    // Since the arguments stay empty, the proof is in the configuration file. Its autoexec lines
    // must end with the expected ones: for "listed" these are the last three, mount, c: and dir
    // /p.
    void folderRunOfTheVadiBuild()
    {
        QFETCH(int, mode);
        QFETCH(QString, followUp);
        QVERIFY(QDir().mkpath(home() + QStringLiteral("/.dosbox")));
        App.CurrentDOSbName = core::EmulatorVariant::Vadi;
        App.PathToVadi = QStringLiteral(MV_FAKE_EMULATOR);
        App.VadiVersion = QStringLiteral("2014-1-25");
        const QString folder = folderWith(QStringLiteral("Keen"), {"KEEN.EXE"});
        m_edit = [mode](MountChoice &c) { c.mode = mode; };
        const Recorded r = openAndRecord(folder);
        QVERIFY2(r.ok, qPrintable(m_sink->messages.join('\n')));
        // r.ok is true at this point, so the emulator was started and did record; it simply was
        // given no arguments.
        QVERIFY(r.args.isEmpty());
        QStringList expected {"mount c \"" + folder + "\"", "c:"};
        if (!followUp.isEmpty())
            expected << followUp;
        // The run's drive commands are those of the file it wrote.
        const QString conf = QString::fromUtf8(
            mvtest::fileBytes(home() + QStringLiteral("/.dosbox/dosbox-SVN-Vadi.conf")));
        const QStringList lines = mvtest::autoexecLines(conf);
        QCOMPARE(lines.mid(lines.size() - expected.size()), expected);
        // The lines must also follow one another directly in the file. For the program row this
        // means that the call comes right after c:, without a line for secure mode as in
        // folderRuns().
        QVERIFY2(conf.contains(expected.join(QLatin1Char('\n'))), qPrintable(conf));
    }

    // GAME.EXE lies one folder deeper and does not count: only programs in the opened folder
    // itself bring up the mount window.
    void folderWithoutProgramsMountsAtOnce()
    {
        const QString folder = folderWith(QStringLiteral("Data only"), {"readme.txt"});
        QVERIFY(writeFile(folder + QStringLiteral("/sub/GAME.EXE"), "x"));
        const Recorded r = openAndRecord(folder);
        QVERIFY(r.ok);
        QCOMPARE(r.args, plainStart() + commands({"mount c \"" + folder + "\"", "c:"}));
        QVERIFY(m_mountRequests.isEmpty());
        QVERIFY(m_sink->questions.isEmpty());
    }

    // A folder whose only program bears a name that is not UTF-8 (a CP437 byte of a DOS archive)
    // is no folder without programs: the mount window is asked, so that it can tell the program
    // it cannot list.
    void folderOfProgramsNotUtf8IsAsked()
    {
        const QString folder = folderWith(QStringLiteral("Archive"), {"readme.txt"});
        // Built as bytes, because a lone 0x81 is not valid UTF-8 and would not survive a QString.
        // For the same reason the file is created with ::open() and not with QFile.
        const QByteArray odd = QFile::encodeName(folder) + "/M\x81LL.EXE";
        const int fd = ::open(odd.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
        m_mountAnswer.reset();
        openDocument(folder);
        // Waits for the request instead of expecting it right after openDocument(). The answer is
        // Cancel, so no run has to be waited for.
        QTRY_COMPARE(m_mountRequests.size(), 1);
        QVERIFY(m_mountRequests.first().programs.isEmpty());
        // Removed by the same bytes. If it stayed, O_EXCL would make the next run of this test in
        // the same home folder fail.
        QCOMPARE(::unlink(odd.constData()), 0);
    }

    // The expected machine depends on the version alone: vga for 0.72, svga_s3 for 0.74. Slot 0
    // has tandy, so neither value can come from there by chance.
    void windowsFolders_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("machine");
        QTest::addColumn<bool>("openWindowsItself");
        QTest::newRow("0.72") << "72"
                              << "vga" << false;
        QTest::newRow("0.74") << "74"
                              << "svga_s3" << false;
        QTest::newRow("0.74, the WINDOWS folder itself") << "74"
                                                         << "svga_s3" << true;
    }

    // The folder also holds SETUP.EXE, which would otherwise bring up the mount window; the one
    // question about Windows takes its place. On the disk the names are "windows" and "Win.com",
    // in the commands WINDOWS and WIN.COM, so letter case must not matter in the search.
    void windowsFolders()
    {
        QFETCH(QString, version);
        QFETCH(QString, machine);
        QFETCH(bool, openWindowsItself);
        App.dosboxversion[1] = version;
        App.Games[0].machinetype = QStringLiteral("tandy");
        const QString folder = folderWith(QStringLiteral("Win31"), {"SETUP.EXE"});
        QVERIFY(writeFile(folder + QStringLiteral("/windows/Win.com"), "x"));
        m_sink->answers = {0}; // Run Windows
        const QByteArray before = settingsTexts();
        // If the WINDOWS folder itself is opened, its parent is still what gets mounted. Both
        // cases therefore share the list below: mount, c:, cd WINDOWS, WIN.COM.
        const Recorded r
            = openAndRecord(openWindowsItself ? folder + QStringLiteral("/windows") : folder);
        QVERIFY2(r.ok, qPrintable(m_sink->messages.join('\n')));
        QCOMPARE(m_sink->questions.size(), 1);
        QVERIFY(m_sink->questions.first().startsWith(
            openWindowsItself ? mounting::MntWndwDir1Text() : mounting::MntWndwDir2OpenedText()));
        const QStringList keyboard = version == "72" ? QStringList {"-c", "Keyboardlayout=none"}
                                                     : QStringList {"-c", "keyboardlayout=auto"};
        // Secure mode goes on before Windows starts, where the emulator has it.
        QStringList dos = {"mount c \"" + folder + "\"", "c:", "cd WINDOWS", "WIN.COM"};
        // Position 3 is that of WIN.COM, which moves to 4: the line for secure mode ends up
        // between cd WINDOWS and the start.
        if (version != QLatin1String("72"))
            dos.insert(3, QStringLiteral("z:\\config.com -securemode"));
        const QStringList expected = keyboard + QStringList {"-machine", machine} + commands(dos);
        QCOMPARE(r.args, expected);
        // The Windows machine is the run's: the standard profile keeps its own.
        QCOMPARE(App.Games[0].machinetype, QStringLiteral("tandy"));
        QCOMPARE(settingsTexts(), before);
    }

    // Cancel ends the matter: the mount window does not come instead, and no message is given.
    void windowsQuestionCancelled()
    {
        const QString folder = folderWith(QStringLiteral("Win311"), {});
        QVERIFY(writeFile(folder + QStringLiteral("/WINDOWS/WIN.COM"), "x"));
        m_sink->answers = {2};
        QFile::remove(m_record);
        openDocument(folder);
        QVERIFY(!emulator::Runs::instance().current());
        QVERIFY(m_mountRequests.isEmpty());
        QVERIFY(m_sink->messages.isEmpty());
    }

    // The refusal is a message and not a return value: openDocument() gives true for /usr as well.
    // The folder named System holds no programs, so it starts without a dialog.
    void systemLocationsRefusedBeforeAnyQuestion()
    {
        QVERIFY(openDocument(QStringLiteral("/usr")));
        QCOMPARE(m_sink->messages, QStringList {bootDriveWarning()});
        QVERIFY(m_sink->questions.isEmpty());
        QVERIFY(m_mountRequests.isEmpty());
        QVERIFY(!emulator::Runs::instance().current());
        // A folder is never refused for its name alone.
        const QString system = folderWith(QStringLiteral("System"), {});
        const Recorded r = openAndRecord(system);
        QVERIFY(r.ok);
    }

    // What DOSBox cannot read in a drive command starts nothing, and the message names what it
    // is; a tab it reads inside the quotes, so that folder starts.
    void unreadablePathIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("named"); // empty: the folder starts
        QTest::newRow("double quote") << "say \"cheese\""
                                      << "a double quote";
        QTest::newRow("line break") << "say\ncheese"
                                    << "a line break";
        QTest::newRow("control character") << "say\x01cheese"
                                           << "a control character";
        QTest::newRow("tab") << "say\tcheese" << QString();
    }

    // For the rows that are refused, no run may exist and exactly one message must be there. The
    // tab row goes the other way and leaves early, once the path is found in the mount command
    // with the tab unchanged.
    void unreadablePathIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, named);
        const QString folder = folderWith(name, {});
        if (named.isEmpty()) {
            const Recorded r = openAndRecord(folder);
            QVERIFY2(r.ok, qPrintable(m_sink->messages.join(u'\n')));
            QVERIFY2(r.args.contains("mount c \"" + folder + "\""), qPrintable(r.args.join(' ')));
            return;
        }
        QFile::remove(m_record);
        openDocument(folder);
        QVERIFY(!emulator::Runs::instance().current());
        QCOMPARE(m_sink->messages.size(), 1);
        const QString told = m_sink->messages.first();
        // The colon belongs to the search, so the message has to name this one thing and nothing
        // after it.
        QVERIFY2(told.contains("holds " + named + ':'), qPrintable(told));
        // Only the character that is there is named.
        for (const char *other : {"a double quote", "a line break", "a control character"})
            if (named != QLatin1String(other))
                QVERIFY2(!told.contains(QLatin1String(other)), qPrintable(told));
    }

    void programQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("runs");
        QTest::addColumn<bool>("adds");
        QTest::newRow("Run") << 0 << true << false;
        QTest::newRow("Add") << 1 << false << true;
        QTest::newRow("Cancel") << 2 << false << false;
    }

    // The program is in no list, so the question is the one that offers to add it. Only Run starts
    // the emulator, with the folder mounted and the program called by its bare name. The checks at
    // the end apply to all three answers.
    void programQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, runs);
        QFETCH(bool, adds);
        const QString folder = folderWith(QStringLiteral("Opened $ 'x' 100%"), {"GAME.EXE"});
        m_sink->answers = {answer};
        const QByteArray before = settingsTexts();
        const GameSlot standard = App.Games[0];
        QFile::remove(m_record);
        QVERIFY(openDocument(folder + QStringLiteral("/GAME.EXE")));
        QCOMPARE(m_sink->questions.size(), 1);
        QVERIFY(m_sink->questions.first().contains(mounting::WantToRunDOSappAddText()));
        QCOMPARE(m_added.size(), adds ? 1 : 0);
        if (runs) {
            const Recorded r = waitForRecord();
            QVERIFY2(r.ok, qPrintable(m_sink->messages.join('\n')));
            QString quoted = folder;
            quoted.replace("%", "%%");
            QVERIFY2(r.args.contains("mount c \"" + quoted + "\""), qPrintable(r.args.join(' ')));
            QVERIFY(r.args.contains("call GAME.EXE"));
        } else {
            QVERIFY(!emulator::Runs::instance().current());
        }
        // Slot 0 is borrowed, never rewritten; the selection is the one before.
        QVERIFY(App.Games[0] == standard);
        QCOMPARE(settingsTexts(), before);
        QCOMPARE(App.CurrentSelGame, qint64(20));
    }

    // The same game is opened twice, from its own folder and as a copy in another. Both times the
    // listed game must run, which -conf shows: a plain run in this fixture has no such argument.
    void listedProgramRunsItsGame()
    {
        const QString folder = folderWith(QStringLiteral("Keen"), {"KEEN.EXE"});
        const QString other = folderWith(QStringLiteral("Other"), {"KEEN.EXE"});
        App.Games[20].PathToGameFldr = folder;
        App.Games[20].GameExefile = QStringLiteral("KEEN.EXE");
        App.Games[20].ProfilShortname = QStringLiteral("Keen");
        // Another slot than the game's 20, so that a run which leaves its game selected is
        // noticed.
        App.CurrentSelGame = 3;
        // Listed: no Add… offered, and the listed game runs with its own configuration.
        m_sink->answers = {0};
        QCOMPARE(listedGameOfProgram(folder + QStringLiteral("/KEEN.EXE")), qint64(20));
        // The folder and the letter case are both different here and the game is still found: the
        // file name decides. KEEN2.EXE in the next line shows that the whole name must match, not
        // its beginning.
        QCOMPARE(listedGameOfProgram(other + QStringLiteral("/keen.exe")), qint64(20));
        QCOMPARE(listedGameOfProgram(other + QStringLiteral("/KEEN2.EXE")), qint64(-1));
        QVERIFY(openDocument(folder + QStringLiteral("/KEEN.EXE")));
        QVERIFY(m_sink->questions.first().contains(mounting::WantToRunDOSappExplText()));
        const Recorded r = waitForRecord();
        QVERIFY2(r.ok, qPrintable(m_sink->messages.join('\n')));
        QVERIFY(r.args.contains("-conf"));
        QCOMPARE(App.CurrentSelGame, qint64(3));
        // A copy of it elsewhere: no Add…, and, as the question says, the listed game runs with
        // its settings.
        m_sink->answers = {0};
        // Two runs in one test: without this the second check could read the first run's record.
        QFile::remove(m_record);
        emulator::Runs::instance().clear();
        QVERIFY(openDocument(other + QStringLiteral("/KEEN.EXE")));
        QVERIFY(m_sink->questions.last().contains(mounting::WantToRunDOSappExplText()));
        const Recorded r2 = waitForRecord();
        QVERIFY2(r2.ok, qPrintable(m_sink->messages.join('\n')));
        QVERIFY(r2.args.contains("-conf"));
        // The copy's folder must not be mounted, since the game runs with the folder it has in the
        // list.
        QVERIFY(!r2.args.contains("mount c \"" + other + "\""));
        QCOMPARE(App.CurrentSelGame, qint64(3));
    }

    // An opened program is the listed game's by its name, letter case aside and whatever form
    // the name's accented letters have: a list from a Mac keeps them decomposed, a file on Linux
    // mostly composed. Such a program is run as the game's and offers no "Add…".
    void listedProgramInEitherForm_data()
    {
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<bool>("isListed");
        QTest::newRow("decomposed in the list") << decomposed("ÄRGER.EXE") << "ärger.exe" << true;
        QTest::newRow("decomposed on the disk") << "ÄRGER.EXE" << decomposed("Ärger.exe") << true;
        QTest::newRow("the same form") << "ÄRGER.EXE"
                                       << "ärger.exe" << true;
        // Letter case and form are passed over, but not the accent itself: a plain A does not
        // match ä, so this program counts as new and can be added.
        QTest::newRow("another letter") << "ARGER.EXE"
                                        << "ärger.exe" << false;
    }
    void listedProgramInEitherForm()
    {
        QFETCH(QString, listed);
        QFETCH(QString, opened);
        QFETCH(bool, isListed);
        App.Games[20].GameExefile = listed;
        // The path does not exist. Only its last part is compared, so no file is needed for this
        // test.
        QCOMPARE(listedGameOfProgram(QStringLiteral("/elsewhere/") + opened),
                 isListed ? qint64(20) : qint64(-1));
        QCOMPARE(addOffered(opened), !isListed);
    }

    // A game removed this session keeps its values in its slot until the list is read again, and
    // the standard profile keeps the program last run outside the lists: neither is a listed
    // game. Their program is run from its folder, and can be added.
    void onlyListedGamesClaimTheirProgram_data()
    {
        QTest::addColumn<qint64>("slot");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<bool>("isListed");
        QTest::newRow("a game of the user's") << qint64(20) << false << true;
        QTest::newRow("a game removed") << qint64(20) << true << false;
        QTest::newRow("an included game") << qint64(7) << false << true;
        QTest::newRow("the standard profile") << qint64(0) << false << false;
    }
    // Both functions must agree: a program that belongs to a listed game is not offered for
    // adding, any other is. For the removed game, slot 20 still holds GAME.EXE, yet the result is
    // -1 and adding is offered.
    void onlyListedGamesClaimTheirProgram()
    {
        QFETCH(qint64, slot);
        QFETCH(bool, removed);
        QFETCH(bool, isListed);
        App.Games[std::size_t(slot)].GameExefile = QStringLiteral("GAME.EXE");
        App.Games[std::size_t(slot)].GameHasBeenDeleted = removed;
        QCOMPARE(listedGameOfProgram(QStringLiteral("/elsewhere/game.exe")),
                 isListed ? slot : qint64(-1));
        QCOMPARE(addOffered(QStringLiteral("game.exe")), !isListed);
    }

    // The offer ends before the list is quite full. With a maximum of 29, 26 games still allow
    // another, 27 do not.
    void addNotOfferedWhenFull()
    {
        App.NumberOfGames = App.MaxNumberOfGames - 3;
        QVERIFY(addOffered(QStringLiteral("NEW.EXE")));
        App.NumberOfGames = App.MaxNumberOfGames - 2;
        QVERIFY(!addOffered(QStringLiteral("NEW.EXE")));
        // Back to 20 games, so that the refusal that follows can only come from the name, which
        // slot 7 has in capitals.
        App.NumberOfGames = 20;
        App.Games[7].GameExefile = QStringLiteral("GAME.EXE");
        QVERIFY(!addOffered(QStringLiteral("game.exe")));
    }

    void batchAnswers_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("runs");
        QTest::addColumn<bool>("adds");
        QTest::newRow("Cancel") << int(BatchCancel) << false << false << false;
        QTest::newRow("Read") << int(BatchRead) << true << false << false;
        QTest::newRow("Execute") << int(BatchExecute) << false << true << false;
        QTest::newRow("Add") << int(BatchAdd) << false << false << true;
    }

    // A batch file has a dialog of its own with four answers, and the sink is asked nothing. Each
    // answer must have its one effect and none of the others: show the text, run the file, or pass
    // it on for adding.
    void batchAnswers()
    {
        QFETCH(int, answer);
        QFETCH(bool, shown);
        QFETCH(bool, runs);
        QFETCH(bool, adds);
        const QString folder = folderWith(QStringLiteral("Batch"), {});
        // The byte 0xFC alone is not valid UTF-8, as in files written under DOS or Windows; the
        // file must be accepted all the same.
        QVERIFY(writeFile(folder + QStringLiteral("/INSTALL.BAT"), "@echo f\xfcr\r\n"));
        m_batchAnswer = answer;
        QFile::remove(m_record);
        QVERIFY(openDocument(folder + QStringLiteral("/INSTALL.BAT")));
        QCOMPARE(m_batchAddOffered, (QList<bool> {true}));
        QCOMPARE(m_shown.size(), shown ? 1 : 0);
        if (shown)
            QCOMPARE(m_shown.first(), folder + QStringLiteral("/INSTALL.BAT"));
        QCOMPARE(m_added.size(), adds ? 1 : 0);
        if (runs)
            QVERIFY(waitForRecord().args.contains("call INSTALL.BAT"));
        else
            QVERIFY(!emulator::Runs::instance().current());
        QVERIFY(m_sink->questions.isEmpty());
    }

    // The questions say how the item came: dropped on the window, or opened with the program (the
    // file manager, the command line), which is not a drag.
    void questionsSayHowTheItemCame_data()
    {
        QTest::addColumn<bool>("dropped");
        QTest::newRow("opened") << false;
        QTest::newRow("dropped") << true;
    }
    // One item of each kind whose question depends on the arrival: the batch dialog gets it as a
    // flag, the Windows question as its first words. Both are cancelled, so the second item finds
    // nothing in hand and no run is left.
    void questionsSayHowTheItemCame()
    {
        QFETCH(bool, dropped);
        const auto arrival
            = dropped ? core::DocumentArrival::Dropped : core::DocumentArrival::Opened;
        const QString folder = folderWith(QStringLiteral("Came"), {});
        QVERIFY(writeFile(folder + QStringLiteral("/RUN ME NOW.BAT"), "@echo x\r\n"));
        m_batchAnswer = BatchCancel;
        QVERIFY(openDocument(folder + QStringLiteral("/RUN ME NOW.BAT"), arrival));
        QCOMPARE(m_batchDropped, QList<bool> {dropped});

        const QString windows = folderWith(QStringLiteral("Win31Came"), {"SETUP.EXE"});
        QVERIFY(writeFile(windows + QStringLiteral("/WINDOWS/WIN.COM"), "x"));
        m_sink->answers = {2}; // Cancel
        QVERIFY(openDocument(windows, arrival));
        QCOMPARE(m_sink->questions.size(), 1);
        const QString question = m_sink->questions.first();
        QVERIFY2(question.startsWith(dropped ? QStringLiteral("The folder dragged")
                                             : QStringLiteral("The folder opened")),
                 qPrintable(question));
        QVERIFY(!emulator::Runs::instance().current());
    }

    // A batch file of a name some game's program has can still be added as a game of its own.
    void batchOfListedNameCanBeAdded()
    {
        const QString folder = folderWith(QStringLiteral("Setup"), {});
        QVERIFY(writeFile(folder + QStringLiteral("/SETUP.BAT"), "@echo setup\r\n"));
        App.Games[7].GameExefile = QStringLiteral("setup.bat");
        QVERIFY(!addOffered(QStringLiteral("SETUP.BAT")));
        m_batchAnswer = BatchAdd;
        QVERIFY(openDocument(folder + QStringLiteral("/SETUP.BAT")));
        QCOMPARE(m_batchAddOffered, (QList<bool> {true}));
        QCOMPARE(m_added.size(), 1);
    }

    // Answer 1 declines and answer 0 shows the file. Declining is not remembered: the same file is
    // asked about again when it is opened a second time.
    void textFilesAfterAQuestion()
    {
        const QString conf = home() + QStringLiteral("/my.conf");
        QVERIFY(writeFile(conf, "[cpu]\ncycles=max\n"));
        m_sink->answers = {1};
        QVERIFY(openDocument(conf));
        QVERIFY(m_shown.isEmpty());
        m_sink->answers = {0};
        QVERIFY(openDocument(conf));
        QCOMPARE(m_shown, QStringList {conf});
        QVERIFY(m_sink->questions.last().contains(conf));
    }

    void itemsWaitForTheOneInHand()
    {
        // A mount dialog left open holds the next item back until it closes.
        std::function<void(std::optional<MountChoice>)> pending;
        DocumentDialogs dialogs = documentDialogs();
        dialogs.askMount = [&pending](const MountRequest &, const MountChoice &,
                                      std::function<void(std::optional<MountChoice>)> done) {
            // Keeps done without calling it, which is what an open window looks like to the
            // program.
            pending = std::move(done);
        };
        setDocumentDialogs(dialogs);
        const QString image = home() + QStringLiteral("/w.iso");
        QVERIFY(writeFile(image, QByteArray(4096, 0)));
        const QString conf = home() + QStringLiteral("/w.conf");
        QVERIFY(writeFile(conf, "x"));
        m_sink->answers = {0};
        QVERIFY(openDocument(image));
        // True although nothing happens yet: the item was accepted and waits in the queue.
        QVERIFY(openDocument(conf));
        mvtest::handOverRefusedFolder();
        QVERIFY(m_shown.isEmpty());
        // The refusal has to wait as well. A message about another item would otherwise come up
        // over the open window.
        QCOMPARE(mvtest::takeRefusals(*m_sink), 0);
        // Closes the window with Cancel. That must be enough to bring on all that waited: the text
        // file is shown once, the refusal is told once, and nothing remains in hand.
        pending(std::nullopt);
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(mvtest::takeRefusals(*m_sink), 1);
        QVERIFY(mvtest::nothingInHand(*m_sink));
        // A file that does not exist is not accepted at all, the one case here in which
        // openDocument() returns false.
        QVERIFY(!openDocument(home() + QStringLiteral("/gone.exe")));
    }
};

int main(int argc, char *argv[])
{
    TestOpenedRuns test;
    return mvtest::runTest(&test, argc, argv);
}

#include "tst_openedruns.moc"
