// A line read as the drive command it runs: which command, which drive, which type, and the host
// paths it opens as DOSBox resolves them. "~" is /home/ann.
#include <QtTest>

#include "common/TestMain.h"
#include "mounting/DriveCommandWords.h"

using namespace mounting;

// Lets QtTest keep the enum in a data column. The macro has to stand outside any namespace, hence
// the qualified name.
Q_DECLARE_METATYPE(mounting::CommandKind)

class TestDriveCommandWords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void driveCommand_data()
    {
        // The expected drive is a lower-case letter without its colon, however the line writes it:
        // "D:" is read as "d".
        QTest::addColumn<QString>("line");
        QTest::addColumn<CommandKind>("kind");
        QTest::addColumn<QString>("drive");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("paths"); // resolved
        const auto mount = CommandKind::Mount;
        const auto img = CommandKind::ImgMount;
        const auto none = CommandKind::None;
        QTest::newRow("mount") << "mount c /games/keen" << mount << "c"
                               << "" << QStringList {"/games/keen"};
        QTest::newRow("letter with a colon, type first")
            << "MOUNT -t cdrom D: \"/media/ann/CD\"" << mount << "d"
            << "cdrom" << QStringList {"/media/ann/CD"};
        // The folder and ".com" are dropped before the command is recognised. The doubled
        // backslash is C++ escaping for a single one.
        QTest::newRow("a program path") << "z:\\mount.com e ~/Games" << mount << "e"
                                        << "" << QStringList {"/home/ann/Games"};
        // The condition with its operand "x" is skipped, and the relative "games" is resolved
        // below the home folder.
        QTest::newRow("behind a condition") << "if exist x mount e games" << mount << "e"
                                            << "" << QStringList {"/home/ann/games"};
        QTest::newRow("a doubled percent is one") << "mount e \"/games/100%%\"" << mount << "e"
                                                  << "" << QStringList {"/games/100%"};
        // Quotes hold "b c.iso" together as one path, the images keep their order, and the switch
        // may follow them.
        QTest::newRow("images of one drive")
            << "imgmount d /games/a.iso \"/games/b c.iso\" -t iso" << img << "d"
            << "iso" << QStringList {"/games/a.iso", "/games/b c.iso"};
        // The line still counts as an image mount of drive a; it is just the list of host paths
        // that stays empty.
        QTest::newRow("an image on a DOS drive names no host path")
            << "imgmount a c:\\disk.img -t floppy" << img << "a"
            << "floppy" << QStringList {};
        // The drive comes from the "-l" switch here, not from the first word as with the mounts.
        QTest::newRow("boot of images") << "boot /games/a.img -l a" << CommandKind::Boot << "a"
                                        << "" << QStringList {"/games/a.img"};
        // "-u" unmounts the word after it; a last "-u" is no switch, and the line mounts.
        QTest::newRow("unmount") << "mount -u e" << none << ""
                                 << "" << QStringList {};
        QTest::newRow("a last unmount switch") << "mount e /etc -u" << mount << "e"
                                               << "" << QStringList {"/etc"};
        QTest::newRow("a mount without a folder lists the drives") << "mount e" << none << ""
                                                                   << "" << QStringList {};
        QTest::newRow("a remark") << "rem mount c /etc" << none << ""
                                  << "" << QStringList {};
        // The command must match as a whole word; beginning with "mount" is not enough.
        QTest::newRow("a word like mount") << "mountx c /etc" << none << ""
                                           << "" << QStringList {};
    }

    void driveCommand()
    {
        QFETCH(QString, line);
        QFETCH(CommandKind, kind);
        QFETCH(QString, drive);
        QFETCH(QString, type);
        QFETCH(QStringList, paths);
        const DriveCommand cmd = parseDriveCommand(line);
        QCOMPARE(cmd.kind, kind);
        // For a line that is no drive command the other fields are not compared, so the empty
        // values in those rows are mere fillers.
        if (kind == CommandKind::None)
            return;
        QCOMPARE(cmd.drive, drive);
        QCOMPARE(cmd.type, type);
        // Parsing takes the line alone. The home folder comes in at this second step, where
        // "~/Games" becomes "/home/ann/Games".
        QCOMPARE(hostPaths(cmd, QStringLiteral("/home/ann")), paths);
    }
};

MV_TEST_MAIN(TestDriveCommandWords)
#include "tst_drivecommandwords.moc"
