// The one save of the program, without root: a file-size limit of the process makes the disk refuse
// bytes as a full one does. The full and read-only disks themselves are in startup/tst_fulldisk.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/FileSizeLimit.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/SaveFile.h"

using core::SaveFile;
using core::SaveResult;
using mvtest::FileSizeLimit;

class TestSaveFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refusedBytesKeepTheOldFile_data();
    void refusedBytesKeepTheOldFile();
    void unchangedFileIsLeftAlone();
    void failuresNameTheReason();
    void nothingWrittenIsNoSave();
    void leftOverFiles_data();
    void leftOverFiles();
    void aSaveCutShortLeavesOnlyItsOwnMark_data();
    void aSaveCutShortLeavesOnlyItsOwnMark();
    void longestNamesAreSavedAgain();
    void newFileNamesCutWholeCharacters_data();
    void newFileNamesCutWholeCharacters();
    void savesKeepWhatTheFileWas_data();
    void savesKeepWhatTheFileWas();
};

// Fewer bytes than a write buffer are where a save used to report success and leave an empty file.
void TestSaveFile::refusedBytesKeepTheOldFile_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("size");
    QTest::newRow("nothing fits") << 0 << 100;
    QTest::newRow("part fits, less than a buffer") << 1000 << 3000;
    QTest::newRow("part fits, many blocks") << 100'000 << 3'000'000;
}

void TestSaveFile::refusedBytesKeepTheOldFile()
{
    QFETCH(int, limit);
    QFETCH(int, size);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Mv 8 Prefs.txt"));
    QVERIFY(SaveFile::save(path, "the old file\n").ok());

    SaveResult result;
    {
        const FileSizeLimit small {rlim_t(limit)};
        SaveFile file(path);
        QVERIFY(file.open());
        const QByteArray block(size / 3, 'n');
        for (int i = 0; i < 3; ++i)
            file.write(block);
        result = file.commit();
    }
    QCOMPARE(result.status, SaveResult::Status::WriteFailed);
    QCOMPARE(result.path, path);
    QCOMPARE(result.reason, qt_error_string(EFBIG));
    QVERIFY(result.detail().startsWith(QDir::toNativeSeparators(path) + u'\n'));
    QCOMPARE(mvtest::fileBytesOrMissing(path), QByteArray("the old file\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList {"Mv 8 Prefs.txt"});
}

void TestSaveFile::unchangedFileIsLeftAlone()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list"));
    QCOMPARE(SaveFile::saveChanged(path, "one\n").status, SaveResult::Status::Saved);
    QCOMPARE(SaveFile::saveChanged(path, "one\n").status, SaveResult::Status::Unchanged);
    QVERIFY(SaveFile::saveChanged(path, "one\n").ok());
    QCOMPARE(SaveFile::saveChanged(path, "two\n").status, SaveResult::Status::Saved);
    QCOMPARE(mvtest::fileBytesOrMissing(path), QByteArray("two\n"));
}

void TestSaveFile::failuresNameTheReason()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("no folder/file"));
    SaveResult result = SaveFile::save(missing, "x");
    QCOMPARE(result.status, SaveResult::Status::OpenFailed);
    QCOMPARE(result.reason, qt_error_string(ENOENT));

    // The folder is made when asked; a file in its way is the reason it cannot be.
    QVERIFY(SaveFile::save(missing, "x", true).ok());
    QVERIFY(SaveFile::save(dir.filePath(QStringLiteral("in the way")), "x").ok());
    result = SaveFile::save(dir.filePath(QStringLiteral("in the way/file")), "x", true);
    QCOMPARE(result.status, SaveResult::Status::FolderFailed);
    QVERIFY(!result.reason.isEmpty());
    QVERIFY(!result.reason.contains(QLatin1String("Unknown error")));
}

// A result of a file that was never opened must not read as a save that went through.
void TestSaveFile::nothingWrittenIsNoSave()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Mv 8 Prefs.txt"));
    QVERIFY(!SaveResult().ok());
    QVERIFY(!SaveResult().failed());
    {
        SaveFile file(path);
        QVERIFY(!file.failed());
        QVERIFY(!file.write("never opened"));
        const SaveResult result = file.commit();
        QCOMPARE(result.status, SaveResult::Status::NotWritten);
        QVERIFY(!result.ok());
    }
    QVERIFY(!QFile::exists(path));
    // Opened, written and put in place: saved.
    SaveFile file(path);
    QVERIFY(file.open());
    QVERIFY(file.write("x"));
    QVERIFY(!file.result().ok());
    QCOMPARE(file.commit().status, SaveResult::Status::Saved);
    QCOMPARE(mvtest::fileBytesOrMissing(path), QByteArray("x"));
}

void TestSaveFile::leftOverFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("leftOver");
    // The new files of saves bear the program's mark, whatever the kind of file.
    QTest::newRow("games list") << SaveFile::newFileNameOf("User's Games8.MvGamesX64") << true;
    QTest::newRow("preferences") << SaveFile::newFileNameOf("Mv 8 Prefs.txt") << true;
    QTest::newRow("a game's file") << SaveFile::newFileNameOf("AUTOEXEC.BAT") << true;
    QTest::newRow("mark, all one case") << "Keen.conf.morvalinth-new-qwerty" << true;
    // The user's own copies, however they are named, are not taken for a save's.
    QTest::newRow("user's copy") << "Keen.conf.Backup" << false;
    QTest::newRow("user's copy of six letters") << "AUTOEXEC.BAT.OldOne" << false;
    QTest::newRow("random letters alone") << "User's Games8.MvGamesX64.qWeRtY" << false;
    QTest::newRow("mark with digits") << "Keen.conf.morvalinth-new-Ab3dEf" << false;
    QTest::newRow("mark too short") << "Keen.conf.morvalinth-new-AbcDe" << false;
    QTest::newRow("the file itself") << "Keen.conf" << false;
}

void TestSaveFile::leftOverFiles()
{
    QFETCH(QString, name);
    QFETCH(bool, leftOver);
    QTemporaryDir dir;
    QVERIFY(SaveFile::save(dir.filePath(name), "x").ok());
    const QStringList found = SaveFile::leftOverFiles(dir.path());
    QCOMPARE(found, leftOver ? QStringList {dir.filePath(name)} : QStringList {});
    if (leftOver)
        QCOMPARE(SaveFile::savedFileOf(found.first()), dir.filePath(name).section(u'.', 0, -2));
}

// A save cut short (the process killed while it writes) leaves the old file as it was and, beside
// it, nothing (where the new file is nameless while it is written) or only a new file bearing the
// mark; a save that ends leaves nothing.
void TestSaveFile::aSaveCutShortLeavesOnlyItsOwnMark_data()
{
    QTest::addColumn<bool>("nameless");
    QTest::newRow("nameless new file") << true;
    QTest::newRow("named new file") << false;
}

void TestSaveFile::aSaveCutShortLeavesOnlyItsOwnMark()
{
    QFETCH(bool, nameless);
    SaveFile::useNamelessFilesForTesting(nameless);
    const auto usual = qScopeGuard([] { SaveFile::useNamelessFilesForTesting(true); });
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Keen.conf"));
    QVERIFY(SaveFile::save(path, "old").ok());
    const pid_t child = fork();
    if (child == 0) {
        SaveFile file(path);
        if (file.open())
            file.write(QByteArray(100000, 'n'));
        _exit(0); // no commit, no destructor
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QCOMPARE(mvtest::fileBytesOrMissing(path), QByteArray("old"));
    QStringList others = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    others.removeOne(QStringLiteral("Keen.conf"));
    if (!nameless)
        QCOMPARE(others.size(), 1);
    for (const QString &other : std::as_const(others))
        QVERIFY2(SaveFile::leftOverFiles(dir.path()).contains(dir.filePath(other))
                     && SaveFile::savedFileOf(dir.filePath(other)) == path,
                 qPrintable(other));

    // While a save is being written, only names with the mark stand beside the old file.
    SaveFile file(path);
    QVERIFY(file.open());
    QVERIFY(file.write("new"));
    QStringList whileWritten = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : std::as_const(whileWritten))
        QVERIFY2(name == QLatin1String("Keen.conf") || others.contains(name)
                     || SaveFile::leftOverFiles(dir.path()).contains(dir.filePath(name)),
                 qPrintable(name));
    QVERIFY(file.commit().ok());
    QCOMPARE(mvtest::fileBytesOrMissing(path), QByteArray("new"));
    QStringList after = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    for (const QString &other : std::as_const(others))
        after.removeOne(other);
    QCOMPARE(after, QStringList {QStringLiteral("Keen.conf")});
}

// A file whose name is of the system's longest is saved again, its new file's name cut to fit.
void TestSaveFile::longestNamesAreSavedAgain()
{
    QTemporaryDir dir;
    for (const QString &name : {QString(251, u'a') + QStringLiteral(".txt"),
                                QString(125, QChar(0x00e9)) + QStringLiteral(".conf")}) {
        const QString path = dir.filePath(name);
        QVERIFY(QFile::encodeName(name).size() <= 255);
        for (const bool nameless : {true, false}) {
            SaveFile::useNamelessFilesForTesting(nameless);
            QVERIFY(SaveFile::save(path, "old").ok());
            const SaveResult again = SaveFile::save(path, "new");
            SaveFile::useNamelessFilesForTesting(true);
            QVERIFY2(again.ok(), qPrintable(again.detail()));
            QCOMPARE(mvtest::fileBytesOrMissing(path), QByteArray("new"));
        }
        const QString leftOver = SaveFile::newFileNameOf(path);
        QVERIFY(QFile::encodeName(QFileInfo(leftOver).fileName()).size() <= 255);
        QVERIFY(SaveFile::save(leftOver, "cut").ok());
        QCOMPARE(SaveFile::leftOverFiles(dir.path()), QStringList {leftOver});
        QVERIFY(QFile::remove(leftOver));
    }
}

// The new file's name gives up characters of its end whole: a letter with its mark, an emoji with
// its skin tone.
void TestSaveFile::newFileNamesCutWholeCharacters_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kept");
    // 233 bytes of the name stay beside the mark and its letters.
    QTest::newRow("letter and mark")
        << QString(232, u'a') + QStringLiteral("x\u0332") << QString(232, u'a');
    QTest::newRow("emoji and tone")
        << QString(226, u'a') + QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD")
        << QString(226, u'a');
    QTest::newRow("emoji of two halves")
        << QString(230, u'a') + QString::fromUtf8("\xF0\x9F\x98\x80") << QString(230, u'a');
}

void TestSaveFile::newFileNamesCutWholeCharacters()
{
    QFETCH(QString, name);
    QFETCH(QString, kept);
    const QString leftOver
        = QFileInfo(SaveFile::newFileNameOf(QStringLiteral("/d/") + name)).fileName();
    QCOMPARE(leftOver.left(leftOver.indexOf(QLatin1String(".morvalinth-new-"))), kept);
}

// A save writes the file as an editor does: through a link to the file it leads to, with the
// access rights the file had, a new file with the usual ones; a folder or a file its owner made
// read-only is not replaced.
void TestSaveFile::savesKeepWhatTheFileWas_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("nameless");
    for (const bool nameless : {true, false}) {
        const char *how = nameless ? "nameless" : "named";
        QTest::addRow("new file, %s", how) << "new" << nameless;
        QTest::addRow("private file, %s", how) << "private" << nameless;
        QTest::addRow("link, %s", how) << "link" << nameless;
        QTest::addRow("link to a link, %s", how) << "link to a link" << nameless;
        QTest::addRow("dangling link, %s", how) << "dangling link" << nameless;
        QTest::addRow("link climbing from a linked folder, %s", how)
            << "link climbing from a linked folder" << nameless;
        QTest::addRow("read-only file, %s", how) << "read-only" << nameless;
        QTest::addRow("folder, %s", how) << "folder" << nameless;
    }
}

void TestSaveFile::savesKeepWhatTheFileWas()
{
    QFETCH(QString, kind);
    QFETCH(bool, nameless);
    SaveFile::useNamelessFilesForTesting(nameless);
    const auto usual = qScopeGuard([] { SaveFile::useNamelessFilesForTesting(true); });
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Keen.conf"));
    const QString target = dir.filePath(QStringLiteral("Elsewhere/Keen.conf"));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("Elsewhere"))));
    const auto modeOf = [](const QString &file) {
        struct stat info = {};
        return lstat(QFile::encodeName(file).constData(), &info) == 0 ? int(info.st_mode & 07777)
                                                                      : -1;
    };
    const mode_t mask = umask(022);
    int expectedMode = 0644;
    QString written = path;
    bool refused = false;
    if (kind == QLatin1String("private")) {
        QVERIFY(SaveFile::save(path, "old").ok());
        QVERIFY(chmod(QFile::encodeName(path).constData(), 0600) == 0);
        expectedMode = 0600;
    } else if (kind == QLatin1String("link climbing from a linked folder")) {
        // The settings folder is a link, as a dotfile manager makes it; the file in it leads to
        // "../Elsewhere", which the system takes from Deep/Real, where the link lies. Beside the
        // linked folder stands another Elsewhere, with a file of the same name.
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("Deep/Real"))));
        written = dir.filePath(QStringLiteral("Deep/Elsewhere/Keen.conf"));
        QVERIFY(SaveFile::save(written, "old", true).ok());
        QVERIFY(chmod(QFile::encodeName(written).constData(), 0640) == 0);
        expectedMode = 0640;
        QVERIFY(SaveFile::save(target, "another").ok());
        QVERIFY(QFile::link(QStringLiteral("Deep/Real"), dir.filePath(QStringLiteral("Linked"))));
        QVERIFY(QFile::link(QStringLiteral("../Elsewhere/Keen.conf"),
                            dir.filePath(QStringLiteral("Deep/Real/Keen.conf"))));
        path = dir.filePath(QStringLiteral("Linked/Keen.conf"));
        QCOMPARE(mvtest::fileBytesOrMissing(path), QByteArray("old"));
    } else if (kind.contains(QLatin1String("link"))) {
        if (kind != QLatin1String("dangling link")) {
            QVERIFY(SaveFile::save(target, "old").ok());
            QVERIFY(chmod(QFile::encodeName(target).constData(), 0640) == 0);
            expectedMode = 0640;
        }
        if (kind == QLatin1String("link to a link")) {
            QVERIFY(QFile::link(QStringLiteral("Elsewhere/Keen.conf"),
                                dir.filePath(QStringLiteral("middle.conf"))));
            QVERIFY(QFile::link(QStringLiteral("middle.conf"), path));
        } else {
            QVERIFY(QFile::link(QStringLiteral("Elsewhere/Keen.conf"), path));
        }
        written = target;
    } else if (kind == QLatin1String("read-only")) {
        if (geteuid() == 0)
            QSKIP("Access rights do not stop root.");
        QVERIFY(SaveFile::save(path, "old").ok());
        QVERIFY(chmod(QFile::encodeName(path).constData(), 0444) == 0);
        refused = true;
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
        refused = true;
    }
    const SaveResult result = SaveFile::save(path, "new");
    umask(mask);
    if (refused) {
        QCOMPARE(result.status, SaveResult::Status::OpenFailed);
        QVERIFY(!result.reason.isEmpty());
        if (kind == QLatin1String("read-only"))
            QCOMPARE(mvtest::fileBytesOrMissing(path), QByteArray("old"));
        QVERIFY(SaveFile::leftOverFiles(dir.path()).isEmpty());
        return;
    }
    QVERIFY2(result.ok(), qPrintable(result.detail()));
    QCOMPARE(mvtest::fileBytesOrMissing(written), QByteArray("new"));
    QCOMPARE(modeOf(written), expectedMode);
    if (written != path)
        QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(mvtest::fileBytesOrMissing(path), QByteArray("new"));
    if (kind == QLatin1String("link climbing from a linked folder"))
        QCOMPARE(mvtest::fileBytesOrMissing(target), QByteArray("another"));
    QVERIFY(SaveFile::leftOverFiles(dir.path()).isEmpty());
    QVERIFY(SaveFile::leftOverFiles(dir.filePath(QStringLiteral("Elsewhere"))).isEmpty());
    QVERIFY(SaveFile::leftOverFiles(QFileInfo(written).absolutePath()).isEmpty());
}

MV_TEST_MAIN(TestSaveFile)

#include "tst_savefile.moc"
