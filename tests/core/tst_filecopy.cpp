#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <sys/stat.h>

#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/FileCopy.h"

using core::copyFileSafely;
using Status = core::FileCopyResult::Status;

class TestFileCopy : public QObject
{
    Q_OBJECT

private slots:
    void copiesAndReplacesWhole();
    void failuresLeaveTheTargetAsItWas_data();
    void failuresLeaveTheTargetAsItWas();
    void ownReasonIsTranslated();
    void sparseFileKeepsItsHoles();
};

namespace {

void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

void TestFileCopy::copiesAndReplacesWhole()
{
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("list"));
    const QString to = dir.filePath(QStringLiteral("list.damaged"));
    // Larger than one read, with bytes that are not text.
    QByteArray bytes;
    for (int i = 0; i < 200'000; ++i)
        bytes.append(char(i * 7));
    put(from, bytes);
    put(to, QByteArray(300'000, 'x'));
    QVERIFY(copyFileSafely(from, to).ok());
    QCOMPARE(mvtest::fileBytes(to), bytes);
    QCOMPARE(mvtest::fileBytes(from), bytes);

    put(from, QByteArray());
    QVERIFY(copyFileSafely(from, to).ok());
    QVERIFY(QFile::exists(to));
    QCOMPARE(mvtest::fileBytes(to), QByteArray());
}

void TestFileCopy::failuresLeaveTheTargetAsItWas_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<int>("status");

    QTest::newRow("missing source") << "missing"
                                    << "target" << qint64(-1) << int(Status::ReadFailed);
    QTest::newRow("source too large") << "source"
                                      << "target" << qint64(3) << int(Status::ReadFailed);
    QTest::newRow("no such target folder")
        << "source"
        << "nowhere/target" << qint64(-1) << int(Status::WriteFailed);
}

void TestFileCopy::failuresLeaveTheTargetAsItWas()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(qint64, maxBytes);
    QFETCH(int, status);
    QTemporaryDir dir;
    put(dir.filePath(QStringLiteral("source")), "new bytes");
    put(dir.filePath(QStringLiteral("target")), "old bytes");
    const core::FileCopyResult result
        = copyFileSafely(dir.filePath(from), dir.filePath(to), maxBytes);
    QCOMPARE(int(result.status), status);
    QVERIFY(!result.errorText.isEmpty());
    QCOMPARE(mvtest::fileBytes(dir.filePath(QStringLiteral("target"))), QByteArray("old bytes"));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("nowhere"))));
}

namespace {

// Gives every text of the copy's own a form of its own, as a language file would.
class MarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "FileCopy") != 0)
            return {};
        return QStringLiteral("<") + QString::fromUtf8(source) + QStringLiteral(">");
    }
};

} // namespace

// The reason the copy gives of its own reaches the user in the user's language.
void TestFileCopy::ownReasonIsTranslated()
{
    QTemporaryDir dir;
    put(dir.filePath(QStringLiteral("source")), "new bytes");
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const core::FileCopyResult result = copyFileSafely(dir.filePath(QStringLiteral("source")),
                                                       dir.filePath(QStringLiteral("target")), 3);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(result.status, Status::ReadFailed);
    QCOMPARE(result.errorText, QStringLiteral("<The file is too large.>"));
}

namespace {

// The bytes the disk holds for `path`, whatever its length.
qint64 bytesAllocated(const QString &path)
{
    struct stat info
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? qint64(info.st_blocks) * 512
                                                                   : -1;
}

} // namespace

// A disk image an emulator wrote as a sparse file of 5 GB keeps its holes when copied (as a run's
// outputs are onto another disk): the copy holds the same bytes, past 2 GB and 4 GB too, and
// takes a few kilobytes of the disk, as the original does, not 5 GB.
void TestFileCopy::sparseFileKeepsItsHoles()
{
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("HD.IMG"));
    const QString to = dir.filePath(QStringLiteral("copy/HD.IMG"));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("copy"))));
    constexpr qint64 kSize = (qint64(5) << 30) + 123;
    const QList<std::pair<qint64, QByteArray>> parts {
        {0, QByteArray(512, 'b')},
        {(qint64(2) << 30) - 3, "across 2 GB"},
        {(qint64(4) << 30) - 5, "across 4 GB"},
        {kSize - 4, "last"},
    };
    {
        QFile image(from);
        QVERIFY(image.open(QIODevice::WriteOnly));
        for (const auto &[offset, bytes] : parts)
            QVERIFY(image.seek(offset) && image.write(bytes) == bytes.size());
    }
    QCOMPARE(QFileInfo(from).size(), kSize);
    if (bytesAllocated(from) > (qint64(1) << 20))
        QSKIP("the temporary folder's file system keeps no holes");

    QVERIFY(copyFileSafely(from, to).ok());
    QCOMPARE(QFileInfo(to).size(), kSize);
    QVERIFY2(bytesAllocated(to) <= (qint64(1) << 20), QByteArray::number(bytesAllocated(to)));
    QFile copy(to);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    for (const auto &[offset, bytes] : parts) {
        QVERIFY(copy.seek(offset));
        QCOMPARE(copy.read(bytes.size()), bytes);
    }
    // Between them, zeros.
    QVERIFY(copy.seek(qint64(3) << 30));
    QCOMPARE(copy.read(4096), QByteArray(4096, '\0'));
}

MV_TEST_MAIN(TestFileCopy)
#include "tst_filecopy.moc"
