#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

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
};

namespace {

void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
    QCOMPARE(bytesOf(to), bytes);
    QCOMPARE(bytesOf(from), bytes);

    put(from, QByteArray());
    QVERIFY(copyFileSafely(from, to).ok());
    QVERIFY(QFile::exists(to));
    QCOMPARE(bytesOf(to), QByteArray());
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
    QCOMPARE(bytesOf(dir.filePath(QStringLiteral("target"))), QByteArray("old bytes"));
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

MV_TEST_MAIN(TestFileCopy)
#include "tst_filecopy.moc"
