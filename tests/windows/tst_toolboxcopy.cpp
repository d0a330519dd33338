#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/FileSizeLimit.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "common/ToolboxCopyReport.h"
#include "core/SaveFile.h"
#include "windows/ToolboxCopy.h"

const QString &kCopiedReport = mvtest::kToolboxCopiedReport;

class TestToolboxCopy : public QObject
{
    Q_OBJECT

private slots:
    // Every file of the Toolbox arrives whole; the user's own files stay; links inside the
    // Toolbox are not followed out of it.
    void copiesWithoutReplacing()
    {
        QTemporaryDir dir;
        const QString from = dir.filePath(QStringLiteral("Toolbox"));
        const QString to = dir.filePath(QStringLiteral("Data/Toolbox"));
        mvtest::putFile(from + QStringLiteral("/GAMES/KEEN/KEEN.EXE"), QByteArray(70000, 'k'));
        mvtest::putFile(from + QStringLiteral("/TOOLS/TOOL.COM"), "tool");
        mvtest::putFile(dir.filePath(QStringLiteral("secret.txt")), "outside");
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("secret.txt")),
                            from + QStringLiteral("/TOOLS/link.txt")));
        mvtest::putFile(to + QStringLiteral("/TOOLS/TOOL.COM"), "mine");

        const windows::ToolboxCopyResult result = windows::copyToolboxFiles(from, to);
        QVERIFY(result.complete());
        QCOMPARE(result.copied, 1);
        QCOMPARE(result.keptExisting, 1);
        QCOMPARE(mvtest::fileBytes(to + QStringLiteral("/GAMES/KEEN/KEEN.EXE")),
                 QByteArray(70000, 'k'));
        QCOMPARE(mvtest::fileBytes(to + QStringLiteral("/TOOLS/TOOL.COM")), QByteArray("mine"));
        QVERIFY(!QFileInfo::exists(to + QStringLiteral("/TOOLS/link.txt")));
        QCOMPARE(windows::toolboxCopyReport(result), kCopiedReport);
    }

    // A copy that could not make a folder is reported with what failed, never as complete.
    void partialCopyIsReported()
    {
        QTemporaryDir dir;
        const QString from = dir.filePath(QStringLiteral("Toolbox"));
        const QString to = dir.filePath(QStringLiteral("Data/Toolbox"));
        mvtest::putFile(from + QStringLiteral("/GAMES/KEEN.EXE"), "keen");
        mvtest::putFile(from + QStringLiteral("/TOOLS/TOOL.COM"), "tool");
        mvtest::putFile(to + QStringLiteral("/GAMES"), "a file where a folder belongs");

        const windows::ToolboxCopyResult result = windows::copyToolboxFiles(from, to);
        QVERIFY(!result.complete());
        QCOMPARE(result.copied, 1);
        QVERIFY(!result.failed.isEmpty());
        const QString report = windows::toolboxCopyReport(result);
        QVERIFY2(report.contains(QStringLiteral("Only part of the Toolbox was copied")),
                 qPrintable(report));
        QVERIFY2(report.contains(QStringLiteral("GAMES")), qPrintable(report));
        QCOMPARE(mvtest::fileBytes(to + QStringLiteral("/GAMES")),
                 QByteArray("a file where a folder belongs"));
    }

    // Where the data folder's disk has no nameless files (a home on a network share), each file
    // bears a name of its own while it is copied: a copy cut half way (the program killed, the
    // session's end) left that half file in the Toolbox copy, where DOS lists it. Copying again,
    // as the unfinished copy asks, finished the copy and left the half file there for good.
    void copyCutHalfWayLeavesNoHalfFileOnceCopiedAgain()
    {
        QTemporaryDir dir;
        const QString from = dir.filePath(QStringLiteral("Toolbox"));
        const QString to = dir.filePath(QStringLiteral("Data/Toolbox"));
        constexpr rlim_t kDiskTakes = 4 * 1024;
        const QMap<QString, QByteArray> shipped {
            {QStringLiteral("GAMES/KEEN/KEEN.EXE"), QByteArray(int(kDiskTakes) * 4, 'k')},
            {QStringLiteral("TOOLS/TOOL.COM"), "tool"}};
        for (auto file = shipped.cbegin(); file != shipped.cend(); ++file)
            mvtest::putFile(from + u'/' + file.key(), file.value());

        // Cut at a byte of the large file, as a kill cuts it: the process ends there.
        QVERIFY2(mvtest::cutAtByte(kDiskTakes, [&] { windows::copyToolboxFiles(from, to); }),
                 "the copy was not cut");
        QCOMPARE(core::SaveFile::leftOverFiles(to + QStringLiteral("/GAMES/KEEN")).size(), 1);

        QVERIFY(windows::copyToolboxFiles(from, to).complete());
        QMap<QString, QByteArray> copied;
        for (QDirIterator it(to, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString path = it.next();
            copied.insert(QDir(to).relativeFilePath(path), mvtest::fileBytes(path));
        }
        QCOMPARE(copied.keys(), shipped.keys());
        QCOMPARE(copied, shipped);
    }

    void missingToolbox()
    {
        QTemporaryDir dir;
        const windows::ToolboxCopyResult result = windows::copyToolboxFiles(
            dir.filePath(QStringLiteral("none")), dir.filePath(QStringLiteral("to")));
        QVERIFY(result.sourceMissing);
        QVERIFY(!result.complete());
        QVERIFY(windows::toolboxCopyReport(result).startsWith(
            QStringLiteral("Something went wrong, the files have not been copied.")));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("to"))));
    }
};

MV_TEST_MAIN(TestToolboxCopy)
#include "tst_toolboxcopy.moc"
