/*
 * Checks the listing and removal of profile folders and their files against real items on disk.
 * Each test that touches the disk builds its own tree in a QTemporaryDir, calls the functions
 * under test there and then compares both the returned value and what is left on the disk, so the
 * tests share no state and may run in any order. The removal tests put a folder beside
 * Configurations to show that links and parent paths do not reach it. Tests that take permissions
 * away give them back before the temporary tree is deleted, and skip where permissions do not bind
 * the user.
 */
#include <cerrno>

#include <QtTest>

#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "windows/ProfileFolders.h"

using windows::ProfileFileKind;
// Qt Test finds the type of a table column through the metatype system. The macro specialises a Qt
// template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(ProfileFileKind)

namespace {

// Applied to both sides of a comparison, so the order of a listing is not asserted. Duplicates
// survive the sort, so a name listed twice still fails.
QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

} // namespace

class TestProfileFolders : public QObject
{
    Q_OBJECT

private slots:
    // Marks in three spellings, the fallback file in another letter case, hidden items; a mark
    // at the very start does not list an item, but offers the filter.
    void listsFolders()
    {
        QTemporaryDir dir;
        const QString conf = dir.path();
        for (const char *name : {"PLAIN", "OLD (deactivated)", "ALT (DEAKTIVIERT)",
                                 " (deactivated)", ".hidden (deactivated)"})
            QVERIFY(QDir(conf).mkdir(QString::fromUtf8(name)));
        mvtest::putFile(conf + QStringLiteral("/MORVALINTH.CONF"), "x");
        mvtest::putFile(conf + QStringLiteral("/Morvalinth.conf.bak"), "x");
        mvtest::putFile(conf + QStringLiteral("/.DS_Store"), "x");

        windows::ProfileFolderList all = windows::listProfileFolders(conf, false);
        QVERIFY(all.folderFound);
        QVERIFY(all.anyMarked);
        // Eight items were made and five are listed: the two starting with a dot and
        // MORVALINTH.CONF are left out. Morvalinth.conf.bak stays, so sharing the start of the
        // fallback file's name is not enough to be dropped.
        QCOMPARE(sorted(all.names),
                 sorted({" (deactivated)", "ALT (DEAKTIVIERT)", "Morvalinth.conf.bak",
                         "OLD (deactivated)", "PLAIN"}));
        const windows::ProfileFolderList marked = windows::listProfileFolders(conf, true);
        // The hidden folder carries a mark as well, yet the filter does not bring it back.
        QCOMPARE(sorted(marked.names), sorted({"ALT (DEAKTIVIERT)", "OLD (deactivated)"}));

        // With these three gone, the only mark left is on .hidden (deactivated), so the check
        // below shows that a hidden item does not offer the filter.
        QDir(conf + QStringLiteral("/OLD (deactivated)")).removeRecursively();
        QDir(conf + QStringLiteral("/ALT (DEAKTIVIERT)")).removeRecursively();
        QDir(conf + QStringLiteral("/ (deactivated)")).removeRecursively();
        QVERIFY(!windows::listProfileFolders(conf, false).anyMarked);

        const windows::ProfileFolderList missing
            = windows::listProfileFolders(conf + QStringLiteral("/none"), false);
        // folderFound is what tells a missing folder from one that exists and is empty.
        QVERIFY(!missing.folderFound);
        QVERIFY(missing.names.isEmpty());
        QVERIFY(!missing.anyMarked);
    }

    // Qt Test pairs this slot with kinds() by the _data suffix and runs kinds() once for each row.
    void kinds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<ProfileFileKind>("kind");
        QTest::addRow("conf") << "GAME.conf" << ProfileFileKind::Configuration;
        QTest::addRow("CONF") << "GAME.CONF" << ProfileFileKind::Configuration;
        // Only the last extension counts, here bak.
        QTest::addRow("conf inside") << "old.conf.bak" << ProfileFileKind::Other;
        QTest::addRow("no dot") << "gameconf" << ProfileFileKind::Other;
        QTest::addRow("map") << "mapper.MAP" << ProfileFileKind::KeyMapper;
        // The whole name decides here: notes.txt has the same extension and is Other.
        QTest::addRow("key map of DOSBox 0.65 to 0.73")
            << "mapper.txt" << ProfileFileKind::KeyMapper;
        QTest::addRow("text") << "notes.txt" << ProfileFileKind::Other;
    }
    void kinds()
    {
        QFETCH(QString, name);
        QFETCH(ProfileFileKind, kind);
        // No file is created for any row, so the kind has to follow from the name alone.
        QCOMPARE(windows::profileFileKind(name), kind);
    }

    void listsFiles()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("GAME"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub")));
        for (const char *name : {"GAME.conf", "x.MAP", "notes.txt", ".DS_Store", ".conf"})
            mvtest::putFile(folder + u'/' + QString::fromUtf8(name), "x");
        // The subfolder is listed among the files, although removesFiles() shows that it cannot be
        // removed as one. The name .conf is left out as hidden, whatever its ending.
        QCOMPARE(sorted(windows::listProfileFiles(dir.path(), QStringLiteral("GAME"))),
                 sorted({"GAME.conf", "notes.txt", "sub", "x.MAP"}));
        // Joined to the path, this name leads to the directory that holds the temporary one and so
        // is not empty. The empty list therefore means the name was refused.
        QVERIFY(windows::listProfileFiles(dir.path(), QStringLiteral("../")).isEmpty());
        QVERIFY(windows::listProfileFiles(dir.path(), QStringLiteral("NONE")).isEmpty());
    }

    // Only the folder's hidden files and the folder go; a folder with files, a file listed among
    // the folders and anything outside stay; links go themselves, their targets stay.
    void removesFolders()
    {
        QTemporaryDir dir;
        const QString conf = dir.filePath(QStringLiteral("Configurations"));
        const QString outside = dir.filePath(QStringLiteral("Outside"));
        QVERIFY(QDir().mkpath(conf + QStringLiteral("/EMPTY (deactivated)")));
        QVERIFY(QDir().mkpath(conf + QStringLiteral("/FULL")));
        QVERIFY(QDir().mkpath(outside));
        mvtest::putFile(conf + QStringLiteral("/EMPTY (deactivated)/.DS_Store"), "x");
        mvtest::putFile(conf + QStringLiteral("/FULL/FULL.conf"), "x");
        mvtest::putFile(conf + QStringLiteral("/Loose file"), "x");
        mvtest::putFile(outside + QStringLiteral("/keep.txt"), "keep");
        QVERIFY(QFile::link(outside, conf + QStringLiteral("/LINKED")));
        QVERIFY(
            QFile::link(outside + QStringLiteral("/keep.txt"), conf + QStringLiteral("/FILELINK")));

        windows::RemovalResult r
            = windows::removeProfileFolder(conf, QStringLiteral("EMPTY (deactivated)"));
        QVERIFY2(r.removed, qPrintable(r.problem));
        QVERIFY(!QFileInfo::exists(conf + QStringLiteral("/EMPTY (deactivated)")));

        r = windows::removeProfileFolder(conf, QStringLiteral("FULL"));
        QVERIFY(!r.removed);
        QVERIFY(!r.problem.isEmpty());
        QVERIFY(QFileInfo::exists(conf + QStringLiteral("/FULL/FULL.conf")));

        r = windows::removeProfileFolder(conf, QStringLiteral("Loose file"));
        QVERIFY(!r.removed);
        QVERIFY(QFileInfo::exists(conf + QStringLiteral("/Loose file")));

        for (const char *name : {"LINKED", "FILELINK"}) {
            r = windows::removeProfileFolder(conf, QString::fromUtf8(name));
            QVERIFY2(r.removed, qPrintable(r.problem));
            // Asks about the link itself; exists() would follow it and answer for the target.
            QVERIFY(!QFileInfo(conf + u'/' + QString::fromUtf8(name)).isSymLink());
        }
        QVERIFY(QFileInfo::exists(outside + QStringLiteral("/keep.txt")));

        // Joined to conf, these names lead to its parent, to the existing folder Outside and to
        // conf itself, hence the check at the end that conf is still there.
        for (const char *name : {"..", "../Outside", ""}) {
            r = windows::removeProfileFolder(conf, QString::fromUtf8(name));
            QVERIFY(!r.removed);
        }
        QVERIFY(QFileInfo::exists(outside + QStringLiteral("/keep.txt")));
        QVERIFY(QFileInfo::exists(conf));
    }

    void removesFiles()
    {
        QTemporaryDir dir;
        const QString conf = dir.filePath(QStringLiteral("Configurations"));
        const QString outside = dir.filePath(QStringLiteral("Outside"));
        QVERIFY(QDir().mkpath(conf + QStringLiteral("/GAME/sub")));
        QVERIFY(QDir().mkpath(outside));
        mvtest::putFile(conf + QStringLiteral("/GAME/GAME.conf"), "x");
        mvtest::putFile(outside + QStringLiteral("/keep.txt"), "keep");
        QVERIFY(QFile::link(outside + QStringLiteral("/keep.txt"),
                            conf + QStringLiteral("/GAME/link.txt")));
        QVERIFY(QFile::link(outside, conf + QStringLiteral("/LINKED")));

        windows::RemovalResult r
            = windows::removeProfileFile(conf, QStringLiteral("GAME"), QStringLiteral("GAME.conf"));
        QVERIFY2(r.removed, qPrintable(r.problem));
        r = windows::removeProfileFile(conf, QStringLiteral("GAME"), QStringLiteral("link.txt"));
        QVERIFY2(r.removed, qPrintable(r.problem));
        QVERIFY(QFileInfo::exists(outside + QStringLiteral("/keep.txt")));
        // Even an empty subfolder is refused.
        r = windows::removeProfileFile(conf, QStringLiteral("GAME"), QStringLiteral("sub"));
        QVERIFY(!r.removed);
        QVERIFY(QFileInfo(conf + QStringLiteral("/GAME/sub")).isDir());
        // Through a linked folder the file is not inside Configurations.
        r = windows::removeProfileFile(conf, QStringLiteral("LINKED"), QStringLiteral("keep.txt"));
        QVERIFY(!r.removed);
        // This leads from GAME back to GAME itself, a name with a path in it that still ends
        // inside Configurations.
        r = windows::removeProfileFile(conf, QStringLiteral("GAME"), QStringLiteral("../GAME"));
        QVERIFY(!r.removed);
        QVERIFY(QFileInfo::exists(outside + QStringLiteral("/keep.txt")));
    }

    // A removal the system refuses says why, in the system's words, for every item the pane
    // removes: a file, a hidden file of a folder, a link, the folder itself.
    void failedRemovalsTellWhy_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("file"); // empty: the folder is removed
        // Removing an item needs write permission on the folder that holds it, not on the item. A
        // file is therefore protected by locking GAME, a link or a profile folder by locking
        // Configurations, written as a dot.
        QTest::addColumn<QString>("readOnly"); // the folder made read-only, in Configurations
        QTest::newRow("a file") << "GAME"
                                << "GAME.conf"
                                << "GAME";
        QTest::newRow("a hidden file") << "HIDDEN"
                                       << ""
                                       << "HIDDEN";
        QTest::newRow("a link") << "LINKED"
                                << ""
                                << ".";
        QTest::newRow("the folder") << "EMPTY"
                                    << ""
                                    << ".";
    }
    void failedRemovalsTellWhy()
    {
        QFETCH(QString, folder);
        QFETCH(QString, file);
        QFETCH(QString, readOnly);
        QTemporaryDir dir;
        const QString conf = dir.filePath(QStringLiteral("Configurations"));
        QVERIFY(QDir().mkpath(conf + QStringLiteral("/EMPTY")));
        mvtest::putFile(conf + QStringLiteral("/GAME/GAME.conf"), "x");
        mvtest::putFile(conf + QStringLiteral("/HIDDEN/.DS_Store"), "x");
        QVERIFY(QFile::link(dir.path(), conf + QStringLiteral("/LINKED")));
        const QString locked = QDir(conf).filePath(readOnly);
        // Reading and entering stay allowed, so the items can still be found and only their
        // removal fails.
        QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // A failed check or a skip returns early, so the unlocking is tied to the scope. Declared
        // after dir, the guard runs before dir's destructor, which could not empty a locked
        // folder.
        const auto unlock = qScopeGuard([&] {
            QFile::setPermissions(
                locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });
        // Root is not held back by permission bits, so a probe file that can be created means the
        // removal would succeed and the row could prove nothing.
        if (QFile(locked + QStringLiteral("/probe")).open(QIODevice::WriteOnly))
            QSKIP("running as root: every folder is writable");

        const windows::RemovalResult r = file.isEmpty()
            ? windows::removeProfileFolder(conf, folder)
            : windows::removeProfileFile(conf, folder, file);
        QVERIFY(!r.removed);
        // The expected text is asked of the system instead of written out, so the check holds in
        // any system language.
        QVERIFY2(r.problem.contains(qt_error_string(EACCES)), qPrintable(r.problem));
        // For LINKED this follows the link to dir, which exists, so it is true only while the link
        // is still there.
        QVERIFY(QFileInfo::exists(QDir(conf).filePath(folder)));
    }

    // An unreadable Configurations folder lists nothing and removes nothing.
    void unreadableFolder()
    {
        QTemporaryDir dir;
        const QString conf = dir.filePath(QStringLiteral("Configurations"));
        QVERIFY(QDir().mkpath(conf + QStringLiteral("/GAME")));
        QFile::setPermissions(conf, QFileDevice::Permissions());
        // Has to be read while the folder is locked: seeing GAME now means that the permissions do
        // not bind this user.
        const bool rootReadsEverything
            = !QDir(conf).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty();
        const windows::ProfileFolderList list = windows::listProfileFolders(conf, false);
        // Restored before any check can leave the function, or the temporary tree could not be
        // deleted.
        QFile::setPermissions(
            conf, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (rootReadsEverything)
            QSKIP("running as root: every folder is readable");
        QVERIFY(list.names.isEmpty());
    }

    // Ten thousand profile folders are listed, each once.
    void manyFolders()
    {
        QTemporaryDir dir;
        for (int i = 0; i < 10000; ++i)
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("GAME%1").arg(i)));
        const windows::ProfileFolderList list = windows::listProfileFolders(dir.path(), false);
        QCOMPARE(list.names.size(), 10000);
        // The count alone would miss one name listed twice in place of another: that gives 10000
        // entries but only 9999 different ones.
        QCOMPARE(QSet<QString>(list.names.begin(), list.names.end()).size(), 10000);
    }
};

MV_TEST_MAIN(TestProfileFolders)
#include "tst_profilefolders.moc"
