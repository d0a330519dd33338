#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>
#include <QTemporaryDir>

#include "common/TestMain.h"
#include "core/DocumentTypes.h"

using FileTypes1::Id;

class TestDocumentTypes : public QObject
{
    Q_OBJECT

private slots:
    void tableIsWellFormed();
    void normalisedExtension_data();
    void normalisedExtension();
    void files_data();
    void files();
    void foldersAndVolumes();
    void nameFilterListsExtensions();
};

void TestDocumentTypes::tableIsWellFormed()
{
    const QRegularExpression form(QStringLiteral("^\\.[a-z0-9_]+$"));
    const QList<FileType> &types = FileTypes1::all();
    QCOMPARE(types.size(), 17);
    for (qsizetype i = 0; i < types.size(); ++i) {
        const FileType &type = types.at(i);
        QCOMPARE(static_cast<qsizetype>(type.id), i);
        QVERIFY2(!type.Name().isEmpty(), qPrintable(QString::number(i)));
        const QSet<QString> unique(type.Extensions.cbegin(), type.Extensions.cend());
        QCOMPARE(unique.size(), type.Extensions.size());
        for (const QString &extension : type.Extensions)
            QVERIFY2(form.match(extension).hasMatch(), qPrintable(extension));
    }
    QCOMPARE(FileTypes1::DOSBoxCDROMImage().Extensions.size(), 60);
    QVERIFY(FileTypes1::MacFolder().Extensions.isEmpty());
}

void TestDocumentTypes::normalisedExtension_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("expected");

    QTest::newRow("as kept") << ".img"
                             << ".img";
    QTest::newRow("mixed case") << ".MvGamesX64"
                                << ".mvgamesx64";
    QTest::newRow("no dot") << "ISO"
                            << ".iso";
    QTest::newRow("spaces") << "  .conf "
                            << ".conf";
    QTest::newRow("two dots") << "..lng"
                              << ".lng";
    QTest::newRow("dot only") << "."
                              << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestDocumentTypes::normalisedExtension()
{
    QFETCH(QString, raw);
    QFETCH(QString, expected);
    QCOMPARE(FileTypes1::normalisedExtension(raw), expected);
}

void TestDocumentTypes::files_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<Id>>("types");
    QTest::addColumn<bool>("dropped");

    QTest::newRow("program, upper case") << "GAME.EXE" << QList<Id> {Id::Pcexe} << true;
    QTest::newRow("batch file") << "Start.Bat" << QList<Id> {Id::Pcexe} << true;
    QTest::newRow("current games list")
        << "User's Games8.MvGamesX64" << QList<Id> {Id::Gameslist_x64} << false;
    QTest::newRow("previous games list")
        << "User's Games.mv_games_x64" << QList<Id> {Id::Gameslist_x64} << false;
    QTest::newRow("x86 games list, upper case")
        << "LIST.MV_GAMES_X86" << QList<Id> {Id::Gameslist_x86} << false;
    QTest::newRow("toolbox list") << "Apps.MvToolbX64" << QList<Id> {Id::ToolbAppsList} << false;
    QTest::newRow("included games")
        << "Games.MvToolbGmsX64" << QList<Id> {Id::ToolbGameslist} << false;
    QTest::newRow("configuration") << "dosbox-0.74-3.conf" << QList<Id> {Id::Configfile} << false;
    QTest::newRow("language") << "german.LANG" << QList<Id> {Id::Langfile} << false;
    QTest::newRow("key mapper") << "mapper-0.74.map" << QList<Id> {Id::Mapperfile} << false;
    QTest::newRow("text") << "readme.txt" << QList<Id> {Id::Text} << false;
    QTest::newRow("dmg") << "disk.DMG" << QList<Id> {Id::DOSBoxDiskImages, Id::DOSBoxFloppyImage}
                         << true;
    QTest::newRow("img") << "c.img"
                         << QList<Id> {Id::DOSBoxDiskImages, Id::DOSBoxCDROMImage,
                                       Id::DOSBoxFloppyImage}
                         << true;
    QTest::newRow("vcp") << "x.vcp" << QList<Id> {Id::DOSBoxCDROMImage, Id::DOSBoxFloppyImage}
                         << true;
    QTest::newRow("cue") << "GAME.CUE" << QList<Id> {Id::DOSBoxCDROMImage} << true;
    QTest::newRow("floppy") << "disk1.IMA" << QList<Id> {Id::DOSBoxFloppyImage} << true;
    QTest::newRow("only the last extension counts")
        << "game.exe.txt" << QList<Id> {Id::Text} << false;
    QTest::newRow("no extension") << "README" << QList<Id> {} << false;
    QTest::newRow("hidden file") << ".conf" << QList<Id> {} << false;
    QTest::newRow("trailing dot") << "game." << QList<Id> {} << false;
    QTest::newRow("unknown") << "song.mp3" << QList<Id> {} << false;
}

void TestDocumentTypes::files()
{
    QFETCH(QString, name);
    QFETCH(QList<Id>, types);
    QFETCH(bool, dropped);

    // The file exists, so it is classified as a file and not only by its name.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    const QFileInfo item(path);
    QCOMPARE(FileTypes1::matchingTypes(item), types);
    QCOMPARE(FileTypes1::reportedType(item),
             types.isEmpty() ? std::nullopt : std::optional<Id>(types.first()));
    QCOMPARE(FileTypes1::isOfAnyType(item, FileTypes1::mainWindowDropTypes()), dropped);
}

void TestDocumentTypes::foldersAndVolumes()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A folder whose name looks like an image is still a folder.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("DISK.IMG")));
    const QFileInfo folder(dir.filePath(QStringLiteral("DISK.IMG")));
    QCOMPARE(FileTypes1::matchingTypes(folder), QList<Id> {Id::MacFolder});
    QVERIFY(FileTypes1::isOfAnyType(folder, FileTypes1::mainWindowDropTypes()));

    const QString root = QStorageInfo(dir.path()).rootPath();
    QVERIFY(!root.isEmpty());
    const QFileInfo volume(root);
    QCOMPARE(FileTypes1::reportedType(volume), std::optional<Id>(Id::MacDisk));
    QVERIFY(FileTypes1::isOfAnyType(volume, FileTypes1::mainWindowDropTypes()));
}

void TestDocumentTypes::nameFilterListsExtensions()
{
    const QString filter = FileTypes1::nameFilter(Id::DOSBoxFloppyImage);
    QVERIFY(filter.startsWith(FileTypes1::DOSBoxFloppyImage().Name() + QLatin1String(" (")));
    QVERIFY(filter.endsWith(u')'));
    QVERIFY(filter.contains(QLatin1String("*.img ")));
    QVERIFY(filter.contains(QLatin1String("*.dsk)")));
}

MV_TEST_MAIN(TestDocumentTypes)
#include "tst_documenttypes.moc"
