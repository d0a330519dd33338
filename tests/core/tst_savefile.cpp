// The one save of the program, without root: a file-size limit of the process makes the disk refuse
// bytes as a full one does. The full and read-only disks themselves are in startup/tst_fulldisk.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

#include "common/TestMain.h"
#include "core/SaveFile.h"

using core::SaveFile;
using core::SaveResult;

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Files larger than `bytes` cannot be written while it lives; the write fails with EFBIG instead
// of the signal that would end the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_before); }

private:
    rlimit m_before {};
};

} // namespace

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
    QCOMPARE(bytesOf(path), QByteArray("the old file\n"));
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
    QCOMPARE(bytesOf(path), QByteArray("two\n"));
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
    QCOMPARE(bytesOf(path), QByteArray("x"));
}

void TestSaveFile::leftOverFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("leftOver");
    QTest::newRow("games list") << "User's Games8.MvGamesX64.qWeRtY" << true;
    QTest::newRow("preferences") << "Mv 8 Prefs.txt.AbcDef" << true;
    QTest::newRow("configuration") << "Keen.conf.XYZabc" << true;
    // The six letters are random: now and then all of one case.
    QTest::newRow("lower case only") << "User's Games8.MvGamesX64.backup" << true;
    QTest::newRow("upper case only") << "Morvalinth8 (Toolbox).MvToolbX64.QWERTY" << true;
    QTest::newRow("digits") << "Keen.conf.Ab3dEf" << false;
    QTest::newRow("kept damaged list") << "User's Games8.MvGamesX64.damaged" << false;
    QTest::newRow("not a kind of ours") << "notes.doc.AbcDef" << false;
    QTest::newRow("the file itself") << "Keen.conf" << false;
}

void TestSaveFile::leftOverFiles()
{
    QFETCH(QString, name);
    QFETCH(bool, leftOver);
    QTemporaryDir dir;
    QVERIFY(SaveFile::save(dir.filePath(name), "x").ok());
    QCOMPARE(SaveFile::leftOverFiles(dir.path()),
             leftOver ? QStringList {dir.filePath(name)} : QStringList {});
}

MV_TEST_MAIN(TestSaveFile)

#include "tst_savefile.moc"
