// The lists a game folder gives, read by their names alone among the folder's other files: the
// programs, the CD images (by their cue sheets), the FILE_ID.DIZ and the icons, each in any letter
// case and in the order the lists have always shown.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "common/TestMain.h"
#include "core/App.h"
#include "core/GameSlot.h"
#include "gamefiles/FileIdDiz.h"
#include "gamefiles/GameFolderFiles.h"
#include "mainwindow/GameIcons.h"
#include "mounting/ImageScan.h"

// Each data row names a lister, the files to create and the list expected. listsOfAFolder makes
// those files in a fresh temporary folder and hands it to the matching function: as a path,
// through a local GameSlot, or for the icons through the global App, which init resets before each
// row.
class TestFolderLists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { resetAppForTesting(); }

    void listsOfAFolder_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("expected");
        // Two of these hold a wanted ending in mid-name, so a search that did not insist on the
        // end of the name would list them.
        const QStringList others {"DATA.DAT", "readme.txt", "game.exe.bak", "GAME.ICO.OLD"};
        QTest::newRow("programs") << "programs"
                                  << others
                + QStringList {"setup.COM", "Game.Exe", "PLAY.bat", "._GAME.EXE"}
                                  << QStringList {"Game.Exe", "PLAY.bat", "setup.COM"};
        // Letter case is ignored in the order: by character code C.Cue would come before b.cue.
        QTest::newRow("CD images by their cue sheets")
            << "cd" << others + QStringList {"b.cue", "A.CUE", "C.Cue", "track.dat"}
            << QStringList {"A.CUE", "b.cue", "C.Cue"};
        QTest::newRow("FILE_ID.DIZ in another letter case")
            << "diz" << others + QStringList {"File_Id.Diz"} << QStringList {"File_Id.Diz"};
        // The second value is the returned count as text: A.ICO and b.ico make 2, ._C.ICO is not
        // counted.
        QTest::newRow("the last of the icons by name")
            << "icon" << others + QStringList {"b.ico", "A.ICO", "._C.ICO"}
            << QStringList {"b.ico", "2"};
    }

    void listsOfAFolder()
    {
        QFETCH(QString, list);
        QFETCH(QStringList, files);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const QString &name : files) {
            // Opening for writing creates the file, and it stays empty, so no lister can depend on
            // contents.
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QStringList got;
        if (list == QLatin1String("programs")) {
            got = gamefiles::programFiles(dir.path());
        } else if (list == QLatin1String("cd")) {
            got = mounting::allImageFilesInFolder(dir.path(), 3);
        } else if (list == QLatin1String("diz")) {
            GameSlot game;
            game.PathToGameFldr = dir.path();
            // Finding nothing would still add one empty name, which fails the comparison.
            got << QFileInfo(gamefiles::findFileIdDiz(game)).fileName();
        } else {
            // Slot 20 must exist before its folder is set.
            App.Games.resize(30);
            App.Games[20].PathToGameFldr = dir.path();
            const qint64 count = mainwindow::addGameIcon(20);
            got << App.Games[20].Gameicofile.toString() << QString::number(count);
        }
        QCOMPARE(got, expected);
    }
};

MV_TEST_MAIN(TestFolderLists)
#include "tst_folderlists.moc"
