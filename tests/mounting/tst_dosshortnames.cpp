// The short name of one entry, looked up alone, is the name DOSBox's directory cache gives it when
// it reads the whole folder: also for names DOS takes as they are, which the look-up answers
// without working through the folder.
#include <QtTest>

#include <sys/time.h>

#include "common/TestMain.h"
#include "common/UnseenNames.h"
#include "mounting/DosShortNames.h"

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
        QCOMPARE(mounting::enterableShortName(dir.path(), seen), expected);
        QCOMPARE(mounting::startableDosName(dir.path(), seen), expected);
        // The same from the names kept of the folder.
        QVERIFY(setModified(dir.path(), 3600));
        QCOMPARE(mounting::dosShortNameForTesting(dir.path(), seen), expected);
        QCOMPARE(mounting::enterableShortName(dir.path(), seen), expected);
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
