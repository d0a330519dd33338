/*
 * Checks how a file, folder or volume is matched to the entries of the file type table, and that
 * the table itself keeps the form the matching relies on. Names from a data table become real,
 * empty files in a temporary folder, and each is put through the full list of matches, the one
 * reported type and the main window's drop test. Folders and volume roots are tested apart, since
 * there the kind of item decides and not its name. The remaining tests cover the clean-up of a raw
 * extension and the filter text built from a type's extensions.
 */
#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>
#include <QTemporaryDir>

#include "common/TestMain.h"
#include "core/DocumentTypes.h"

using core::FileTypeId;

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
    // Table entries must already be in the form normalisedExtension returns: one leading dot and
    // small letters. The underscore is allowed for extensions such as .mv_games_x64.
    const QRegularExpression form(QStringLiteral("^\\.[a-z0-9_]+$"));
    const QList<FileType> &types = core::allFileTypes();
    QCOMPARE(types.size(), 17);
    for (qsizetype i = 0; i < types.size(); ++i) {
        const FileType &type = types.at(i);
        // A type's id has to equal its place in the list, so a new type must go into the enum and
        // the table at the same position, and the size of 17 above must follow.
        QCOMPARE(static_cast<qsizetype>(type.id), i);
        QVERIFY2(!type.Name().isEmpty(), qPrintable(QString::number(i)));
        // A set drops repeated entries, so an extension listed twice in one type makes the two
        // sizes differ. The same extension in several types is allowed, as .img shows in
        // files_data.
        const QSet<QString> unique(type.Extensions.cbegin(), type.Extensions.cend());
        QCOMPARE(unique.size(), type.Extensions.size());
        for (const QString &extension : type.Extensions)
            QVERIFY2(form.match(extension).hasMatch(), qPrintable(extension));
    }
    QCOMPARE(core::DOSBoxCDROMImage().Extensions.size(), 60);
    QVERIFY(core::MacFolder().Extensions.isEmpty());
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
    // A dot with nothing after it gives an empty text, the same as no extension, and not a bare
    // dot.
    QTest::newRow("dot only") << "."
                              << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestDocumentTypes::normalisedExtension()
{
    QFETCH(QString, raw);
    QFETCH(QString, expected);
    QCOMPARE(core::normalisedExtension(raw), expected);
}

void TestDocumentTypes::files_data()
{
    // The order within a row counts, because the lists are compared element by element and the
    // first entry is also the type that must be reported. For c.img that is DOSBoxDiskImages,
    // ahead of the CD-ROM and floppy types.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<FileTypeId>>("types");
    // True where the main window takes the item as a drop. A known type is not enough: games
    // lists, configurations and texts are recognised yet expected to be refused.
    QTest::addColumn<bool>("dropped");

    QTest::newRow("program, upper case")
        << "GAME.EXE" << QList<FileTypeId> {FileTypeId::Pcexe} << true;
    QTest::newRow("batch file") << "Start.Bat" << QList<FileTypeId> {FileTypeId::Pcexe} << true;
    QTest::newRow("current games list")
        << "User's Games8.MvGamesX64" << QList<FileTypeId> {FileTypeId::Gameslist_x64} << false;
    QTest::newRow("previous games list")
        << "User's Games.mv_games_x64" << QList<FileTypeId> {FileTypeId::Gameslist_x64} << false;
    QTest::newRow("x86 games list, upper case")
        << "LIST.MV_GAMES_X86" << QList<FileTypeId> {FileTypeId::Gameslist_x86} << false;
    QTest::newRow("toolbox list") << "Apps.MvToolbX64"
                                  << QList<FileTypeId> {FileTypeId::ToolbAppsList} << false;
    QTest::newRow("included games")
        << "Games.MvToolbGmsX64" << QList<FileTypeId> {FileTypeId::ToolbGameslist} << false;
    QTest::newRow("configuration")
        << "dosbox-0.74-3.conf" << QList<FileTypeId> {FileTypeId::Configfile} << false;
    QTest::newRow("language") << "german.LANG" << QList<FileTypeId> {FileTypeId::Langfile} << false;
    QTest::newRow("key mapper") << "mapper-0.74.map" << QList<FileTypeId> {FileTypeId::Mapperfile}
                                << false;
    QTest::newRow("text") << "readme.txt" << QList<FileTypeId> {FileTypeId::Text} << false;
    QTest::newRow("dmg") << "disk.DMG"
                         << QList<FileTypeId> {FileTypeId::DOSBoxDiskImages,
                                               FileTypeId::DOSBoxFloppyImage}
                         << true;
    QTest::newRow("img") << "c.img"
                         << QList<FileTypeId> {FileTypeId::DOSBoxDiskImages,
                                               FileTypeId::DOSBoxCDROMImage,
                                               FileTypeId::DOSBoxFloppyImage}
                         << true;
    QTest::newRow("vcp") << "x.vcp"
                         << QList<FileTypeId> {FileTypeId::DOSBoxCDROMImage,
                                               FileTypeId::DOSBoxFloppyImage}
                         << true;
    QTest::newRow("cue") << "GAME.CUE" << QList<FileTypeId> {FileTypeId::DOSBoxCDROMImage} << true;
    QTest::newRow("floppy") << "disk1.IMA" << QList<FileTypeId> {FileTypeId::DOSBoxFloppyImage}
                            << true;
    QTest::newRow("only the last extension counts")
        << "game.exe.txt" << QList<FileTypeId> {FileTypeId::Text} << false;
    QTest::newRow("no extension") << "README" << QList<FileTypeId> {} << false;
    // The only dot starts the name, so it marks a hidden file and not an extension; otherwise this
    // would be taken for a configuration.
    QTest::newRow("hidden file") << ".conf" << QList<FileTypeId> {} << false;
    QTest::newRow("trailing dot") << "game." << QList<FileTypeId> {} << false;
    QTest::newRow("unknown") << "song.mp3" << QList<FileTypeId> {} << false;
}

void TestDocumentTypes::files()
{
    QFETCH(QString, name);
    QFETCH(QList<FileTypeId>, types);
    QFETCH(bool, dropped);

    // The file exists, so it is classified as a file and not only by its name.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    const QFileInfo item(path);
    QCOMPARE(core::matchingFileTypes(item), types);
    // Files without a type must report no value. The test for an empty list comes first because
    // first() needs at least one element.
    QCOMPARE(core::reportedFileType(item),
             types.isEmpty() ? std::nullopt : std::optional<FileTypeId>(types.first()));
    QCOMPARE(core::isOfAnyFileType(item, core::mainWindowDropTypes()), dropped);
}

void TestDocumentTypes::foldersAndVolumes()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A folder whose name looks like an image is still a folder.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("DISK.IMG")));
    // By name alone this would match the three image types of c.img; as a folder it must match
    // MacFolder and nothing else.
    const QFileInfo folder(dir.filePath(QStringLiteral("DISK.IMG")));
    QCOMPARE(core::matchingFileTypes(folder), QList<FileTypeId> {FileTypeId::MacFolder});
    QVERIFY(core::isOfAnyFileType(folder, core::mainWindowDropTypes()));

    // The root of the volume that holds the temporary folder serves as the volume, so none has to
    // be mounted for the test.
    const QString root = QStorageInfo(dir.path()).rootPath();
    QVERIFY(!root.isEmpty());
    const QFileInfo volume(root);
    // A volume's root is a directory as well, yet the type reported must be MacDisk and not
    // MacFolder.
    QCOMPARE(core::reportedFileType(volume), std::optional<FileTypeId>(FileTypeId::MacDisk));
    QVERIFY(core::isOfAnyFileType(volume, core::mainWindowDropTypes()));
}

void TestDocumentTypes::nameFilterListsExtensions()
{
    const QString filter = core::fileTypeNameFilter(FileTypeId::DOSBoxFloppyImage);
    QVERIFY(filter.startsWith(core::DOSBoxFloppyImage().Name() + QLatin1String(" (")));
    QVERIFY(filter.endsWith(u')'));
    // The blank after *.img and the bracket after *.dsk are part of the check: patterns are parted
    // by blanks, and *.dsk must come last. Reordering the floppy extensions in the table can
    // therefore fail this test.
    QVERIFY(filter.contains(QLatin1String("*.img ")));
    QVERIFY(filter.contains(QLatin1String("*.dsk)")));
}

MV_TEST_MAIN(TestDocumentTypes)
#include "tst_documenttypes.moc"
