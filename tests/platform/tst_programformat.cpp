// Whether the system can execute a file, read from its bytes: each verdict is checked against
// the kernel's own answer to an exec of the file (QProcess executes it without the shell's
// fallback that the run's helpers have), and the real emulators are programs of this computer.
#include <QtTest>

#include "common/RealForks.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "platform/ProgramFormat.h"

using platform::ExecRefusal;

Q_DECLARE_METATYPE(platform::ExecRefusal)

namespace {

// A small program of this computer, to be changed into the cases.
QByteArray ownProgram()
{
    return mvtest::fileBytes(QStandardPaths::findExecutable(QStringLiteral("true")));
}

// The program with the machine its header names changed to one this computer does not run.
QByteArray forOtherProcessor()
{
    QByteArray bytes = ownProgram();
    const bool onX86 = quint8(bytes.at(18)) == 62 || quint8(bytes.at(18)) == 3;
    // AArch64 on an x86 computer, x86-64 on any other.
    bytes[18] = char(onX86 ? 183 : 62);
    bytes[19] = 0;
    return bytes;
}

// The program naming a loader that is not there.
QByteArray withMissingLoader()
{
    QByteArray bytes = ownProgram();
    const qsizetype at = bytes.indexOf("/ld-");
    if (at < 0 || at > 4096)
        return {};
    bytes[at + 2] = 'x';
    return bytes;
}

// The program as a file to be linked, which is no program to run.
QByteArray objectFile()
{
    QByteArray bytes = ownProgram();
    bytes[16] = 1;
    bytes[17] = 0;
    return bytes;
}

} // namespace

class TestProgramFormat : public QObject
{
    Q_OBJECT

private slots:
    void verdictIsTheKernels_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<ExecRefusal>("refusal");
        QTest::addColumn<QString>("loader");
        QTest::newRow("program of this computer") << ownProgram() << ExecRefusal::None << "";
        QTest::newRow("script") << QByteArray("#!/bin/sh\nexit 0\n") << ExecRefusal::None << "";
        QTest::newRow("script, interpreter after blanks")
            << QByteArray("#! \t/bin/sh -e\nexit 0\n") << ExecRefusal::None << "";
        QTest::newRow("another processor")
            << forOtherProcessor() << ExecRefusal::OtherProcessor << "";
        QTest::newRow("text") << QByteArray("DOSBox (not a program)\n") << ExecRefusal::NotAProgram
                              << "";
        QTest::newRow("empty") << QByteArray() << ExecRefusal::NotAProgram << "";
        QTest::newRow("script naming nothing")
            << QByteArray("#!\nexit 0\n") << ExecRefusal::NotAProgram << "";
        QTest::newRow("file to be linked") << objectFile() << ExecRefusal::NotAProgram << "";
        QTest::newRow("interpreter missing")
            << QByteArray("#!/usr/bin/mv-no-such-shell -e\nexit 0\n") << ExecRefusal::MissingLoader
            << "/usr/bin/mv-no-such-shell";
        const QByteArray missingLoader = withMissingLoader();
        if (!missingLoader.isEmpty()) {
            const qsizetype at = missingLoader.indexOf("/lx-");
            const qsizetype start = missingLoader.lastIndexOf('\0', at) + 1;
            const QByteArray loader
                = missingLoader.mid(start, missingLoader.indexOf('\0', at) - start);
            QTest::newRow("loader missing")
                << missingLoader << ExecRefusal::MissingLoader << QString::fromLatin1(loader);
        }
    }

    void verdictIsTheKernels()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(ExecRefusal, refusal);
        QFETCH(QString, loader);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("dosbox"));
        QVERIFY(mvtest::writeFile(path, bytes, true));
        const platform::ExecCheck check = platform::execCheckOf(path);
        QCOMPARE(check.refusal, refusal);
        QCOMPARE(check.loader, loader);

        QProcess process;
        process.setProgram(path);
        process.setStandardInputFile(QProcess::nullDevice());
        process.start();
        const bool started = process.waitForStarted(10000);
        if (started)
            QVERIFY(process.waitForFinished(10000));
        QCOMPARE(started, refusal == ExecRefusal::None);
    }

    void realEmulatorsArePrograms()
    {
        QStringList emulators;
        for (const auto &[name, path] : mvtest::realEmulators()) {
            if (!path.isEmpty())
                emulators << path;
        }
        if (emulators.isEmpty())
            QSKIP("No real emulator on this computer.");
        for (const QString &emulator : std::as_const(emulators))
            QCOMPARE(platform::execCheckOf(emulator).refusal, ExecRefusal::None);
    }
};

MV_TEST_MAIN(TestProgramFormat)
#include "tst_programformat.moc"
