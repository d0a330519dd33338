// The short name of one entry, looked up alone, is the name DOSBox's directory cache gives it when
// it reads the whole folder: also for names DOS takes as they are, which the look-up answers
// without working through the folder.
#include <QtTest>

#include <sys/time.h>

#include "common/TestMain.h"
#include "common/UnseenNames.h"
#include "emulator/ConfFixtures.h"
#include "mounting/DosShortNames.h"

namespace {

// DOSBox-X 2023.03.31 as the version check finds it, and a DOSBox-X from before the releases the
// program knows.
EmulatorFacts dosboxX2023()
{
    return conftest::facts("DbxExec", 84, "84.2", "DBox-X", "2023");
}
EmulatorFacts dosboxX2020()
{
    return conftest::facts("DbxExec", 83, "83.9", "DBox-X", "2020");
}

} // namespace

Q_DECLARE_METATYPE(EmulatorFacts)

class TestDosShortNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneEntryAsInTheWholeFolder_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("plain names") << QStringList {"GAME1", "KEEN", "SETUP.EXE"};
        QTest::newRow("same name in other letter case")
            << QStringList {"game1", "GAME1", "Game1", "GAME1.", "game1."};
        QTest::newRow("a blank makes a short name that a plain one meets")
            << QStringList {"Game 1", "GAME1", "GAME1~1", "Long Folder Name", "LONGFO~1"};
        QTest::newRow("extensions and dots")
            << QStringList {"a.b",     "A.B.", "ABCDEFGH.TXT", "ABCDEFGHI", "x.long",
                            ".hidden", "..x",  "README",       "readme.1"};
        QTest::newRow("many games") << [] {
            QStringList names;
            for (int i = 0; i < 150; ++i)
                names << QStringLiteral("G%1").arg(i, 4, 10, QLatin1Char('0'))
                      << QStringLiteral("Game number %1").arg(i);
            names << "g0007"
                  << "G0007.";
            return names;
        }();
    }

    void oneEntryAsInTheWholeFolder()
    {
        QFETCH(QStringList, entries);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const QString &entry : entries)
            QVERIFY(QDir().mkpath(dir.filePath(entry)));
        const QStringList listed = mounting::hostFolderEntriesForTesting(dir.path());
        const QStringList whole = mounting::dosShortNamesForTesting(listed);
        QCOMPARE(whole.size(), listed.size());
        for (qsizetype i = 0; i < listed.size(); ++i)
            QCOMPARE(mounting::dosShortNameForTesting(dir.path(), listed.at(i)), whole.at(i));

        // The same from the names kept of a folder that has not changed for a while.
        QVERIFY(setModified(dir.path(), 3600));
        for (qsizetype i = 0; i < listed.size(); ++i)
            QCOMPARE(mounting::dosShortNameForTesting(dir.path(), listed.at(i)), whole.at(i));
        QVERIFY(
            mounting::dosShortNameForTesting(dir.path(), QStringLiteral("not there")).isEmpty());
    }

    void keptNamesFollowTheFolder()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("Long Folder B"))));
        QVERIFY(setModified(dir.path(), 3600));
        QCOMPARE(mounting::dosShortNameForTesting(dir.path(), QStringLiteral("Long Folder B")),
                 QStringLiteral("LONGFO~1"));

        // A folder added takes a number; one taken away gives its number back.
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("Long Folder A"))));
        QVERIFY(setModified(dir.path(), 1800));
        const QStringList listed = mounting::hostFolderEntriesForTesting(dir.path());
        const QStringList whole = mounting::dosShortNamesForTesting(listed);
        for (qsizetype i = 0; i < listed.size(); ++i)
            QCOMPARE(mounting::dosShortNameForTesting(dir.path(), listed.at(i)), whole.at(i));
        QVERIFY(QDir().rmdir(dir.filePath(QStringLiteral("Long Folder B"))));
        QVERIFY(setModified(dir.path(), 900));
        QCOMPARE(mounting::dosShortNameForTesting(dir.path(), QStringLiteral("Long Folder A")),
                 QStringLiteral("LONGFO~1"));
        QVERIFY(mounting::dosShortNameForTesting(dir.path(), QStringLiteral("Long Folder B"))
                    .isEmpty());

        // A folder that has only just changed is read again, whatever was kept of it.
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("Long Folder C"))));
        QCOMPARE(
            mounting::dosShortNameForTesting(dir.path(), QStringLiteral("Long Folder C")),
            mounting::dosShortNamesForTesting(mounting::hostFolderEntriesForTesting(dir.path()))
                .at(mounting::hostFolderEntriesForTesting(dir.path())
                        .indexOf(QStringLiteral("Long Folder C"))));
    }

    // Qt does not list a name that is not UTF-8 (a Latin-1 or code page 437 name from an old
    // archive). DOSBox and Staging see it and number it with the other long names of its
    // beginning; DOSBox-X does not see it either. Where the two would give an entry different
    // names, the entry has none: DOS would start another file in one of them.
    void namesQtDoesNotSee_data()
    {
        QTest::addColumn<QByteArray>("unseen"); // %1 is replaced by the number of the entry
        QTest::addColumn<bool>("unseenFirst");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a long name of the same beginning listed before")
            << QByteArray("LONGNAME\xc9%1.BAT") << true << QString();
        QTest::newRow("a long name of the same beginning listed after")
            << QByteArray("LONGNAME\xc9%1.BAT") << false << QStringLiteral("LONGNA~1.BAT");
        QTest::newRow("a long name of another beginning")
            << QByteArray("OTHERLONG\xc9%1.BAT") << true << QStringLiteral("LONGNA~1.BAT");
        QTest::newRow("a name DOS takes as it is")
            << QByteArray("SPI\xc9%1.EXE") << true << QStringLiteral("LONGNA~1.BAT");
    }

    void namesQtDoesNotSee()
    {
        QFETCH(QByteArray, unseen);
        QFETCH(bool, unseenFirst);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const auto removeUnseen = qScopeGuard([&dir] { mvtest::removeRawEntries(dir.path()); });
        const QString seen = mvtest::arrangeUnseenNames(
            dir.path(), QStringLiteral("LongName%1B.bat"), unseen, unseenFirst);
        QVERIFY2(!seen.isEmpty(), "the system never listed the names in the order needed");
        // Qt's listing as it was: ".", ".." and the seen file.
        QCOMPARE(mounting::hostFolderEntriesForTesting(dir.path()).size(), 3);
        QCOMPARE(mounting::dosShortNameForTesting(dir.path(), seen), expected);
        QCOMPARE(mounting::enterableShortName(dir.path(), seen, {}), expected);
        QCOMPARE(mounting::startableDosName(dir.path(), seen, {}), expected);
        // The same from the names kept of the folder.
        QVERIFY(setModified(dir.path(), 3600));
        QCOMPARE(mounting::dosShortNameForTesting(dir.path(), seen), expected);
        QCOMPARE(mounting::enterableShortName(dir.path(), seen, {}), expected);
    }

    // Which names each emulator lists decides the numbers of the long names after them. DOSBox
    // 0.74-3 and Staging 0.80.1 list every name byte for byte; DOSBox-X 2023.03.31 turns UTF-8
    // names into the code page DOS is in and leaves out those it cannot turn, or that are not
    // UTF-8. Six files named by `others` (%1 a digit) are listed before the game's
    // "LongName?B.bat" (or `seenPattern`); `expected` is the game file's short name, empty where
    // the program cannot know which one the emulator gives.
    // A stored program the folder holds in other letter case alone (an unpacker wrote
    // RUN ME NOW.BAT for "Run Me Now.bat") is started by that file's short name; typed as it
    // stands, a long name is no command. The file of the very name wins over its twins.
    void storedProgramInOtherLetterCase_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("long name, disk in capitals")
            << QStringList {"RUN ME NOW.BAT"} << QStringLiteral("Run Me Now.bat")
            << QStringLiteral("RUNMEN~1.BAT");
        QTest::newRow("long name, disk in small letters")
            << QStringList {"run me now.bat", "SETUP.EXE"} << QStringLiteral("Run Me Now.bat")
            << QStringLiteral("RUNMEN~1.BAT");
        QTest::newRow("DOS name, disk in small letters")
            << QStringList {"keen.exe"} << QStringLiteral("KEEN.EXE") << QStringLiteral("KEEN.EXE");
        QTest::newRow("not in the folder: typed as it stands")
            << QStringList {"KEEN.EXE"} << QStringLiteral("mem.exe") << QStringLiteral("mem.exe");
    }
    void storedProgramInOtherLetterCase()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const QString &name : files) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(mounting::startableDosName(dir.path(), stored, {}), expected);
    }

    void namesEachEmulatorLists_data()
    {
        QTest::addColumn<EmulatorFacts>("emulator");
        QTest::addColumn<int>("codePage");
        QTest::addColumn<QByteArray>("others");
        QTest::addColumn<QString>("seenPattern");
        QTest::addColumn<QString>("expected");
        const QString longName = QStringLiteral("LongName%1B.bat");
        const QByteArray macron = QByteArrayLiteral("LONGNAME\xc4\x80%1.BAT"); // U+0100
        const QByteArray acute = QByteArrayLiteral("LONGNAME\xc3\xa9%1.BAT"); // U+00E9
        const QByteArray slashed = QByteArrayLiteral("LONGNAME\xc3\x98%1.BAT"); // U+00D8
        const QByteArray zhe = QByteArrayLiteral("LONGNAME\xd0\x96%1.BAT"); // U+0416
        const QByteArray smiley = QByteArrayLiteral("LONGNAME\xe2\x98\xba%1.BAT"); // U+263A
        const QByteArray latin1 = QByteArrayLiteral("LONGNAME\xc9%1.BAT");
        // The others are counted (the number follows those listed before the game's file), not
        // counted (the game's file is the first of its beginning), or the program cannot know.
        const QString counted = QStringLiteral("counted");
        const QString first = QStringLiteral("first");
        const EmulatorFacts dosbox = conftest::dosbox074();
        const EmulatorFacts staging = conftest::staging080();
        const EmulatorFacts x = dosboxX2023();
        QTest::newRow("DOSBox 0.74: a letter no code page of DOS has")
            << dosbox << 437 << macron << longName << counted;
        QTest::newRow("DOSBox 0.74: a name that is not UTF-8")
            << dosbox << 437 << latin1 << longName << counted;
        QTest::newRow("Staging 0.80: a letter code page 437 lacks")
            << staging << 437 << macron << longName << counted;
        QTest::newRow("Staging 0.80: a name that is not UTF-8")
            << staging << 437 << latin1 << longName << counted;
        QTest::newRow("DOSBox-X 437: a letter code page 437 lacks")
            << x << 437 << macron << longName << first;
        QTest::newRow("DOSBox-X 437: a letter of code page 437")
            << x << 437 << acute << longName << counted;
        QTest::newRow("DOSBox-X 437: a name that is not UTF-8")
            << x << 437 << latin1 << longName << first;
        QTest::newRow("DOSBox-X 437: a letter of code page 850 alone")
            << x << 437 << slashed << longName << first;
        QTest::newRow("DOSBox-X 850: a letter of code page 850")
            << x << 850 << slashed << longName << counted;
        QTest::newRow("DOSBox-X 850: a letter code page 850 lacks")
            << x << 850 << zhe << longName << first;
        QTest::newRow("DOSBox-X 866: a Cyrillic letter") << x << 866 << zhe << longName << counted;
        QTest::newRow("DOSBox-X 808: a Cyrillic letter") << x << 808 << zhe << longName << counted;
        QTest::newRow("DOSBox-X 113: no letter beyond ASCII")
            << x << 113 << acute << longName << first;
        QTest::newRow("DOSBox-X 30000: the letters of code page 437")
            << x << 30000 << acute << longName << counted;
        QTest::newRow("DOSBox-X 437: a sign of a control byte")
            << x << 437 << smiley << longName << counted;
        QTest::newRow("DOSBox-X 850: a sign of a control byte it lacks")
            << x << 850 << QByteArrayLiteral("LONGNAME\xe2\x96\xb2%1.BAT") // U+25B2
            << longName << counted;
        // "ABCDEF\xc3\xa90" is nine bytes long, and DOSBox makes up a short name for it; in code
        // page 437 it is eight, a name DOS takes as it is.
        QTest::newRow("DOSBox-X 437: a name the code page makes short enough")
            << x << 437 << QByteArrayLiteral("ABCDEF\xc3\xa9%1.BAT")
            << QStringLiteral("Abcdefgh%1B.bat") << first;
        QTest::newRow("DOSBox 0.74: the same name made short")
            << dosbox << 437 << QByteArrayLiteral("ABCDEF\xc3\xa9%1.BAT")
            << QStringLiteral("Abcdefgh%1B.bat") << counted;
        QTest::newRow("DOSBox-X in a code page it was not seen in")
            << x << 0 << acute << longName << QString();
        QTest::newRow("DOSBox-X in an unknown code page, a name it never lists")
            << x << 0 << latin1 << longName << first;
        QTest::newRow("a DOSBox-X older than the known ones")
            << dosboxX2020() << 437 << acute << longName << QString();
        QTest::newRow("an emulator not known")
            << EmulatorFacts() << 437 << acute << longName << QString();
        QTest::newRow("an emulator not known, ASCII names")
            << EmulatorFacts() << 437 << QByteArray("OTHERLONG%1.BAT") << longName << first;
    }

    void namesEachEmulatorLists()
    {
        QFETCH(EmulatorFacts, emulator);
        QFETCH(int, codePage);
        QFETCH(QByteArray, others);
        QFETCH(QString, seenPattern);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const auto removeOthers = qScopeGuard([&dir] { mvtest::removeRawEntries(dir.path()); });
        const QString seen = mvtest::arrangeUnseenNames(dir.path(), seenPattern, others, true);
        QVERIFY2(!seen.isEmpty(), "the system never listed the names in the order needed");
        if (expected == QLatin1String("first") || expected == QLatin1String("counted")) {
            qsizetype before = 1;
            if (expected == QLatin1String("counted")) {
                const QList<QByteArray> order = mvtest::rawEntries(dir.path());
                const qsizetype at = order.indexOf(QFile::encodeName(seen));
                for (qsizetype i = 0; i < at; ++i)
                    before += order.at(i) != "." && order.at(i) != ".." ? 1 : 0;
            }
            expected = seen.left(6).toUpper() + QStringLiteral("~%1.BAT").arg(before);
        }
        const mounting::NameReading reading {emulator, codePage};
        QCOMPARE(mounting::dosShortNameForTesting(dir.path(), seen, reading), expected);
        QCOMPARE(mounting::enterableShortName(dir.path(), seen, reading), expected);
        QCOMPARE(mounting::startableDosName(dir.path(), seen, reading), expected);
        // The same from the names kept of the folder, for each way of reading it in turn.
        QVERIFY(setModified(dir.path(), 3600));
        // Another way of reading the folder is kept beside it.
        mounting::enterableShortName(dir.path(), seen, {});
        QCOMPARE(mounting::enterableShortName(dir.path(), seen, reading), expected);
        QCOMPARE(mounting::dosShortNameForTesting(dir.path(), seen, reading), expected);
    }

private:
    // Dates the folder's last change `secondsAgo` back, as if nothing had happened to it since.
    static bool setModified(const QString &folder, int secondsAgo)
    {
        timeval times[2];
        gettimeofday(&times[0], nullptr);
        times[0].tv_sec -= secondsAgo;
        times[1] = times[0];
        return utimes(QFile::encodeName(folder).constData(), times) == 0;
    }
};

MV_TEST_MAIN(TestDosShortNames)
#include "tst_dosshortnames.moc"
