// The games list without a window: which rows each list holds under its filters, the slot of every
// row, the icons, and the rules of the left bar and the selection.

#include <algorithm>

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "common/IconFiles.h"
#include "common/ListNames.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "mainwindow/GameIcons.h"
#include "mainwindow/GamesFilter.h"
#include "mainwindow/GamesListModel.h"
#include "mainwindow/GamesListRules.h"

using namespace mainwindow;

namespace {

// Three Toolbox programs, two included games, and user's games 14-19: two of one title, one
// removed, one favourite, one with an icon, genres 3 and 5.
void fillLibrary()
{
    resetAppForTesting();
    App.Games.resize(30);
    App.MaxNumberOfGames = 29;
    App.NumberOfGames = 19;
    for (qint64 slot = 1; slot <= 3; ++slot)
        slotAt(slot).GameTitle = QStringLiteral("Tool %1").arg(slot);
    slotAt(1).GameGenre = 14;
    slotAt(6).GameTitle = QStringLiteral("Included A");
    slotAt(7).GameTitle = QStringLiteral("Included B");
    slotAt(7).GameGenre = 3;
    const char *titles[] = {"Keen", "Keen", "Doom", "Gone", "Zork", "Line\nBreak"};
    for (qint64 i = 0; i < 6; ++i) {
        slotAt(14 + i).GameTitle = QString::fromUtf8(titles[i]);
        slotAt(14 + i).GameGenre = i % 2 ? 3 : 5;
    }
    slotAt(17).GameHasBeenDeleted = true;
    slotAt(16).isfavorite = true;
    slotAt(18).Gameicofile = QStringLiteral("ZORK.ICO");
}

QList<qint64> shownSlots(qint64 list, qint64 genre = -1)
{
    GamesListModel model;
    QAbstractItemModelTester tester(&model);
    model.setList(list);
    GamesFilter filter;
    filter.setSourceModel(&model);
    filter.setGenre(genre);
    QList<qint64> listed;
    for (int row = 0; row < filter.rowCount(); ++row)
        listed.append(filter.index(row, 1).data(GamesListModel::SlotRole).toLongLong());
    return listed;
}

} // namespace

class GamesListTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { fillLibrary(); }

    void rowsOfEachList_data()
    {
        QTest::addColumn<qint64>("list");
        QTest::addColumn<qint64>("genre");
        QTest::addColumn<bool>("favourites");
        QTest::addColumn<bool>("icons");
        QTest::addColumn<QList<qint64>>("listed");
        using L = QList<qint64>;
        QTest::newRow("user's, duplicates both, removed left out")
            << qint64(UsersGamesList) << qint64(-1) << false << false << L {14, 15, 16, 18, 19};
        QTest::newRow("user's, genre 3")
            << qint64(UsersGamesList) << qint64(3) << false << false << L {15, 19};
        QTest::newRow("user's, favourites")
            << qint64(UsersGamesList) << qint64(-1) << true << false << L {16};
        QTest::newRow("user's, icons")
            << qint64(UsersGamesList) << qint64(-1) << false << true << L {18};
        QTest::newRow("included, untitled slots left out")
            << qint64(IncludedGamesList) << qint64(-1) << false << false << L {6, 7};
        QTest::newRow("included, no favourite: favourites-only does not empty it")
            << qint64(IncludedGamesList) << qint64(-1) << true << false << L {6, 7};
        QTest::newRow("included, icons-only is for the user's list")
            << qint64(IncludedGamesList) << qint64(-1) << false << true << L {6, 7};
        QTest::newRow("Toolbox, genre 14")
            << qint64(ToolboxList) << qint64(14) << false << false << L {1};
        QTest::newRow("Application Support: none")
            << qint64(AppSupportList) << qint64(-1) << false << false << L {};
    }
    void rowsOfEachList()
    {
        QFETCH(qint64, list);
        QFETCH(qint64, genre);
        QFETCH(bool, favourites);
        QFETCH(bool, icons);
        App.ListFavsOnly = favourites;
        App.ListIcosOnly = icons;
        QFETCH(QList<qint64>, listed);
        QCOMPARE(shownSlots(list, genre), listed);
        // Browsing leaves the preferences as they were.
        QCOMPARE(App.ListFavsOnly, favourites);
        QCOMPARE(App.ListIcosOnly, icons);
    }

    void usersListWithoutGamesIsEmpty()
    {
        App.NumberOfGames = 0;
        QVERIFY(shownSlots(UsersGamesList).isEmpty());
    }

    // Another list put into the model is filtered by its own rules at once; choosing the genre
    // it is already filtered for keeps its rows, and a changed preference still counts.
    void rowsFollowTheListPutIntoTheModel()
    {
        GamesListModel model;
        model.setList(UsersGamesList);
        GamesFilter filter;
        filter.setSourceModel(&model);
        filter.setGenre(-1);
        const auto shown = [&filter] {
            QList<qint64> listed;
            for (int row = 0; row < filter.rowCount(); ++row)
                listed.append(filter.slotOfRow(row));
            return listed;
        };
        QCOMPARE(shown(), (QList<qint64> {14, 15, 16, 18, 19}));
        model.setList(IncludedGamesList);
        QCOMPARE(shown(), (QList<qint64> {6, 7}));
        filter.setGenre(-1);
        QCOMPARE(shown(), (QList<qint64> {6, 7}));
        model.setList(UsersGamesList);
        App.ListFavsOnly = true;
        filter.setGenre(-1);
        QCOMPARE(shown(), QList<qint64> {16});
        filter.setGenre(3);
        QVERIFY(shown().isEmpty());
    }

    void titlesShowOnOneLine()
    {
        GamesListModel model;
        model.setList(UsersGamesList);
        const QModelIndex last = model.index(model.rowOfSlot(19), GamesListModel::TitleColumn);
        QVERIFY(!last.data().toString().contains(u'\n'));
        QVERIFY(last.data().toString().contains(u"Line"));
        // The list shows a title as a tool tip only where it cuts it.
        QVERIFY(!last.data(Qt::ToolTipRole).isValid());
    }

    // A built-in entry whose program is not in the Toolbox copy shows greyed and says where the
    // file belongs; it follows the copy when it is looked up again.
    void unavailableBuiltInEntriesAreGreyed()
    {
        QTemporaryDir support;
        QVERIFY(support.isValid());
        const QString copy = support.filePath(QStringLiteral("Toolbox"));
        QVERIFY(QDir().mkpath(copy + QStringLiteral("/A")));
        App.PathToToolbox[1] = copy;
        slotAt(6).Mntpath[0] = QStringLiteral("A");
        slotAt(6).GameExefile = QStringLiteral("A.EXE");
        slotAt(7).GameExefile = QStringLiteral("B.EXE");
        GamesListModel model;
        model.setList(IncludedGamesList);
        const QModelIndex a = model.index(model.rowOfSlot(6), GamesListModel::TitleColumn);
        QVERIFY(a.data(Qt::ToolTipRole).toString().contains(copy + QStringLiteral("/A/A.EXE")));
        QVERIFY(a.data(Qt::FontRole).value<QFont>().italic());
        // The picture says it as well: a pointer may rest on either.
        QCOMPARE(model.index(a.row(), GamesListModel::IconColumn).data(Qt::ToolTipRole),
                 a.data(Qt::ToolTipRole));
        // A screen reader, shown neither, is told it as each cell's description.
        for (const int column : {GamesListModel::IconColumn, GamesListModel::TitleColumn})
            QCOMPARE(model.index(a.row(), column).data(Qt::AccessibleDescriptionRole),
                     a.data(Qt::ToolTipRole));
        // Found in any letter case, as DOS finds it.
        QFile program(copy + QStringLiteral("/A/a.exe"));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.close();
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        emit AppEvents::instance().toolboxChanged();
        QCOMPARE(changed.count(), 1);
        QVERIFY(!a.data(Qt::ToolTipRole).isValid());
        QVERIFY(!a.data(Qt::AccessibleDescriptionRole).isValid());
        QVERIFY(!a.data(Qt::FontRole).isValid());
        // Without a copy every entry says so; a user's game is never marked.
        App.PathToToolbox[1].clear();
        QVERIFY(a.data(Qt::ToolTipRole).toString().contains(QLatin1String("A/A.EXE")));
        model.setList(UsersGamesList);
        QVERIFY(!model.index(model.rowOfSlot(14), GamesListModel::TitleColumn)
                     .data(Qt::FontRole)
                     .isValid());
    }

    void newGameAppendsItsRow()
    {
        GamesListModel model;
        QAbstractItemModelTester tester(&model);
        model.setList(UsersGamesList);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        App.NumberOfGames = 20;
        slotAt(20).Gamefolder = QStringLiteral("GAMES");
        QVERIFY(fillEmptyTitle(20));
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(model.rowOfSlot(20), 6);
        QCOMPARE(slotAt(20).GameTitle, QStringLiteral("GAMES"));
    }

    void emptyTitleFilledFromFolderThenProgram_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("title");
        QTest::newRow("folder") << "GAMES"
                                << "START.BAT"
                                << "GAMES";
        QTest::newRow("program") << ""
                                 << "START.BAT"
                                 << "START.BAT";
        QTest::newRow("neither") << ""
                                 << ""
                                 << "";
    }
    void emptyTitleFilledFromFolderThenProgram()
    {
        QFETCH(QString, folder);
        QFETCH(QString, program);
        QFETCH(QString, title);
        slotAt(20).Gamefolder = folder;
        slotAt(20).GameExefile = program;
        QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);
        QCOMPARE(fillEmptyTitle(20), !title.isEmpty());
        QCOMPARE(slotAt(20).GameTitle, title);
        QCOMPARE(changed.count(), title.isEmpty() ? 0 : 1);
    }

    void leftBarTools_data()
    {
        QTest::addColumn<qint64>("list");
        QTest::addColumn<qint64>("games");
        QTest::addColumn<bool>("add");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<bool>("info");
        QTest::newRow("included") << qint64(0) << qint64(19) << false << false << true;
        QTest::newRow("user's") << qint64(1) << qint64(19) << true << true << true;
        QTest::newRow("user's, full") << qint64(1) << qint64(29) << false << true << true;
        QTest::newRow("user's, none") << qint64(1) << qint64(0) << true << false << true;
        QTest::newRow("Toolbox") << qint64(2) << qint64(19) << false << false << true;
        QTest::newRow("Application Support") << qint64(3) << qint64(19) << false << false << false;
        QTest::newRow("drop area") << qint64(4) << qint64(19) << false << false << false;
    }
    void leftBarTools()
    {
        QFETCH(qint64, list);
        QFETCH(qint64, games);
        App.NumberOfGames = games;
        const ListTools tools = listTools(list);
        QTEST(tools.add, "add");
        QTEST(tools.remove, "remove");
        QTEST(tools.info, "info");
    }

    // Each list is written as its fixed name and read back from it, letter case ignored; its
    // number is the left bar's row. Any other text, the empty one included, names no list.
    void listNamesReadBack_data()
    {
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::newRow("included games") << qint64(0) << "Games included"
                                        << "GAMES INCLUDED";
        QTest::newRow("user's games") << qint64(1) << "User's Games"
                                      << "user's games";
        QTest::newRow("Toolbox") << qint64(2) << "Toolbox"
                                 << "toolbox";
        QTest::newRow("data folder") << qint64(3) << "Application Support"
                                     << "application support";
        QTest::newRow("drop area") << qint64(4) << "Drag/Drop"
                                   << "drag/drop";
        QTest::newRow("no list") << qint64(-1) << ""
                                 << "User's Games list";
        QTest::newRow("empty text") << qint64(-1) << ""
                                    << "";
    }

    void listNamesReadBack()
    {
        QFETCH(qint64, number);
        QFETCH(QString, name);
        QFETCH(QString, typed);
        const core::LeftBarList list = core::listNumbered(number);
        QCOMPARE(core::listNumber(list), number);
        QCOMPARE(mvtest::listName(list), name);
        QCOMPARE(mvtest::listNamed(name), list);
        QCOMPARE(mvtest::listNamed(typed), list);
        QCOMPARE(core::listNumbered(core::kLeftBarListCount), core::LeftBarList::None);
    }

    void listNamesAndGenres()
    {
        QCOMPARE(mvtest::listName(core::listNumbered(1)), QStringLiteral("User's Games"));
        QCOMPARE(core::listNumber(mvtest::listNamed(u"games INCLUDED")), qint64(0));
        QCOMPARE(genreRows(IncludedGamesList), (QList<qint64> {1, 3, 8, 9}));
        QCOMPARE(genreRows(UsersGamesList).size(), 15);
        QCOMPARE(genreRowOf(IncludedGamesList, 9), 4);
        QCOMPARE(genreRowOf(IncludedGamesList, 2), 0);
        QCOMPARE(genreRowOf(ToolboxList, 14), 1);
        showList(AppSupportList);
        QCOMPARE(App.CurrentSelList, core::LeftBarList::AppSupport);
        QCOMPARE(App.CurrentSelGame, qint64(0));
    }

    void iconChoice_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("one, resource fork and folder ignored")
            << QStringList {"KEEN.ICO", "._KEEN.ICO", "readme.txt", "old.ico/"} << qint64(1)
            << "KEEN.ICO";
        QTest::newRow("two, last by name")
            << QStringList {"b.Ico", "a.ico"} << qint64(2) << "b.Ico";
        QTest::newRow("none") << QStringList {"game.exe"} << qint64(0) << "";
    }
    void iconChoice()
    {
        QFETCH(QStringList, files);
        QTemporaryDir folder;
        for (const QString &name : files) {
            if (name.endsWith(u'/')) {
                QVERIFY(QDir(folder.path()).mkdir(name.chopped(1)));
                continue;
            }
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
        slotAt(20).PathToGameFldr = folder.path();
        QTEST(addGameIcon(20), "count");
        QTEST(slotAt(20).Gameicofile.toString(), "chosen");
        // An icon already chosen is kept and not counted again.
        slotAt(20).Gameicofile = QStringLiteral("mine.ico");
        const qint64 count = slotAt(20).GameicoCount;
        QCOMPARE(addGameIcon(20), qint64(0));
        QCOMPARE(slotAt(20).GameicoCount, count);
    }

    void badIconFilesGiveTheBuiltInPicture_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("folder");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("garbage") << QByteArray("not a picture at all") << false;
        QTest::newRow("too large") << QByteArray(int(kMaxIconFileBytes) + 1, 'x') << false;
        QTest::newRow("folder named x.ico") << QByteArray() << true;
        // 24 KB whose header claims 16 x 16 pixels, decoding to 5000 x 5000.
        QTest::newRow("small header over a huge picture") << mvtest::icoFile(
            {mvtest::filledSquare(5000, Qt::black, QImage::Format_Grayscale8)}, {{16, 16}})
                                                          << false;
    }
    void badIconFilesGiveTheBuiltInPicture()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, folder);
        QTemporaryDir dir;
        if (folder)
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("x.ico")));
        else if (!content.isEmpty()) {
            QFile file(dir.filePath(QStringLiteral("x.ico")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        slotAt(14).PathToGameFldr = dir.path();
        slotAt(14).Gameicofile = QStringLiteral("x.ico");
        GamesListModel model;
        model.setTextSize(16);
        model.setList(UsersGamesList);
        const QImage picture
            = model.index(0, GamesListModel::IconColumn).data(Qt::DecorationRole).value<QImage>();
        QCOMPARE(picture, builtInProgramPicture(16));
    }

    // Of an .ico's sizes the list shows the one drawn for its pixels, on a scaled screen too
    // (tst_gameslist_scaled), never a smaller one enlarged; a size too large to keep is passed by.
    void iconTakesTheSharpestSize_data()
    {
        QTest::addColumn<QList<int>>("sides"); // in the file's order
        QTest::addColumn<qint64>("textSize");
        QTest::newRow("16 pt, smallest first") << QList<int> {16, 32, 64} << qint64(16);
        QTest::newRow("30 pt, smallest first") << QList<int> {16, 32, 64} << qint64(30);
        QTest::newRow("30 pt, largest first") << QList<int> {64, 32, 16} << qint64(30);
        QTest::newRow("30 pt, only smaller ones") << QList<int> {8, 16} << qint64(30);
        QTest::newRow("16 pt, one too large") << QList<int> {16, 1024, 48} << qint64(16);
    }
    void iconTakesTheSharpestSize()
    {
        QFETCH(QList<int>, sides);
        QFETCH(qint64, textSize);
        // Each size its own colour; the expected one is the smallest of at least the pixels
        // shown, else the largest kept.
        const int pixels = qRound(builtInPictureSide(textSize) * qApp->devicePixelRatio());
        QList<QImage> pictures;
        QList<int> kept;
        for (const int side : sides) {
            pictures << mvtest::filledSquare(side, QColor::fromHsv(side * 37 % 360, 255, 255));
            if (side <= kMaxIconSide)
                kept << side;
        }
        std::sort(kept.begin(), kept.end());
        const auto fitting = std::find_if(kept.cbegin(), kept.cend(),
                                          [pixels](int side) { return side >= pixels; });
        const int expected = fitting == kept.cend() ? kept.constLast() : *fitting;
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("game.ico")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(mvtest::icoFile(pictures));
        file.close();
        slotAt(14).PathToGameFldr = dir.path();
        slotAt(14).Gameicofile = QStringLiteral("game.ico");
        GamesListModel model;
        model.setTextSize(textSize);
        model.setList(UsersGamesList);
        const QImage picture
            = model.index(0, GamesListModel::IconColumn).data(Qt::DecorationRole).value<QImage>();
        QCOMPARE(picture.size(), QSize(pixels, pixels));
        QCOMPARE(picture.pixelColor(pixels / 2, pixels / 2).rgb(),
                 QColor::fromHsv(expected * 37 % 360, 255, 255).rgb());
    }

    // Of the sizes no row draws, only the smallest is kept in memory for each game.
    void largeSizesAreNotAllKept()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("game.ico"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(mvtest::icoFile({mvtest::filledSquare(256, Qt::red),
                                    mvtest::filledSquare(16, Qt::green),
                                    mvtest::filledSquare(128, Qt::blue)}));
        file.close();
        IconCache icons;
        QCOMPARE(icons.picture(path).width(), 128);
        QCOMPARE(icons.picture(path, 16).width(), 16);
        QCOMPARE(icons.picture(path, 200).width(), 128);
    }

    void builtInPictureBySize()
    {
        QCOMPARE(builtInProgramPicture(12).width(), 16);
        QCOMPARE(builtInProgramPicture(18).width(), 16);
        QCOMPARE(builtInProgramPicture(30).width(), 32);
        QVERIFY(builtInProgramPicture(14).isNull());
    }

    void ownIconIsShown()
    {
        QTemporaryDir dir;
        QImage red(8, 8, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(dir.filePath(QStringLiteral("game.png")), "PNG"));
        slotAt(14).PathToGameFldr = dir.path();
        slotAt(14).Gameicofile = QStringLiteral("game.png");
        GamesListModel model;
        model.setTextSize(16);
        model.setList(UsersGamesList);
        const QImage picture
            = model.index(0, GamesListModel::IconColumn).data(Qt::DecorationRole).value<QImage>();
        QCOMPARE(picture.width(), 16);
        QCOMPARE(picture.pixelColor(4, 4), QColor(Qt::red));
    }

    // A stored icon name the folder holds only in another letter case (A.ICO beside a.ico, as
    // the icon dialog chooses it) is that file, in the game folder or drive C's; a file of the
    // name as stored is taken before its twin.
    void iconInAnotherLetterCaseIsShown_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("files"); // in the folder, each a picture of its own colour
        QTest::addColumn<bool>("inDriveC");
        QTest::addColumn<int>("shown"); // index into files, -1 for the built-in picture
        QTest::newRow("upper stored, lower on disk")
            << "A.ICO" << QStringList {"a.ico"} << false << 0;
        QTest::newRow("lower stored, upper on disk")
            << "game.ico" << QStringList {"GAME.ICO"} << false << 0;
        QTest::newRow("in drive C's folder") << "A.ICO" << QStringList {"a.Ico"} << true << 0;
        QTest::newRow("the name as stored first")
            << "A.ICO" << QStringList {"a.ico", "A.ICO"} << false << 1;
        QTest::newRow("no twin") << "A.ICO" << QStringList {"b.ico"} << false << -1;
    }
    void iconInAnotherLetterCaseIsShown()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, files);
        QFETCH(bool, inDriveC);
        QFETCH(int, shown);
        const QList<QColor> colours {Qt::red, Qt::blue};
        QTemporaryDir dir;
        for (int i = 0; i < files.size(); ++i) {
            QImage picture(8, 8, QImage::Format_ARGB32);
            picture.fill(colours.at(i));
            QVERIFY(picture.save(dir.filePath(files.at(i)), "PNG"));
        }
        QTemporaryDir gameFolder;
        GameSlot &game = slotAt(14);
        game.PathToGameFldr = inDriveC ? gameFolder.path() : dir.path();
        if (inDriveC) {
            App.CurrentSelList = core::LeftBarList::UsersGames;
            game.DrivesMntType[1] = 1;
            game.Drivepathes[1] = dir.path();
        }
        game.Gameicofile = stored;
        GamesListModel model;
        model.setTextSize(16);
        model.setList(UsersGamesList);
        const QImage picture
            = model.index(0, GamesListModel::IconColumn).data(Qt::DecorationRole).value<QImage>();
        if (shown < 0)
            QCOMPARE(picture, builtInProgramPicture(16));
        else
            QCOMPARE(picture.pixelColor(4, 4), colours.at(shown));
    }

    // The folder's names are read once for the rows' many paintings, and again when the game
    // changes or the list is read again: a twin renamed meanwhile is found under its new name.
    void iconTwinFollowsTheFolder()
    {
        QTemporaryDir dir;
        QImage red(8, 8, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(dir.filePath(QStringLiteral("a.ico")), "PNG"));
        slotAt(14).PathToGameFldr = dir.path();
        slotAt(14).Gameicofile = QStringLiteral("A.ICO");
        GamesListModel model;
        model.setTextSize(16);
        model.setList(UsersGamesList);
        const auto pictureOfRow = [&model] {
            return model.index(0, GamesListModel::IconColumn)
                .data(Qt::DecorationRole)
                .value<QImage>();
        };
        QCOMPARE(pictureOfRow().pixelColor(4, 4), QColor(Qt::red));

        // Renamed to another twin; the game changes.
        QVERIFY(QFile::rename(dir.filePath(QStringLiteral("a.ico")),
                              dir.filePath(QStringLiteral("A.ico"))));
        editSlot(14, [](GameSlot &g) { g.GameTitle = QStringLiteral("Renamed"); });
        QCOMPARE(pictureOfRow().pixelColor(4, 4), QColor(Qt::red));

        // Renamed again; the list is read again.
        QVERIFY(QFile::rename(dir.filePath(QStringLiteral("A.ico")),
                              dir.filePath(QStringLiteral("a.Ico"))));
        emit AppEvents::instance().gamesListReset();
        QCOMPARE(pictureOfRow().pixelColor(4, 4), QColor(Qt::red));
    }

    // A game's picture, its own or the built-in one, is given in the pixels of a scaled screen
    // (mainwindow/tst_gameslist_scaled runs this at 200 %): the list shows it at its size in
    // logical pixels, where a picture of that many pixels would be enlarged and blurred.
    void picturesTakeTheScreensPixels_data()
    {
        QTest::addColumn<bool>("own");
        QTest::addColumn<qint64>("textSize");
        QTest::addColumn<int>("side");
        for (const bool own : {false, true}) {
            QTest::addRow("%s, 16 pt", own ? "own" : "built-in") << own << qint64(16) << 16;
            QTest::addRow("%s, 30 pt", own ? "own" : "built-in") << own << qint64(30) << 32;
        }
    }
    void picturesTakeTheScreensPixels()
    {
        QFETCH(bool, own);
        QFETCH(qint64, textSize);
        QFETCH(int, side);
        QTemporaryDir dir;
        QImage red(128, 128, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(dir.filePath(QStringLiteral("game.png")), "PNG"));
        slotAt(14).PathToGameFldr = dir.path();
        slotAt(14).Gameicofile = own ? QStringLiteral("game.png") : QString();
        GamesListModel model;
        model.setTextSize(textSize);
        model.setList(UsersGamesList);
        const QImage picture
            = model.index(0, GamesListModel::IconColumn).data(Qt::DecorationRole).value<QImage>();
        const qreal ratio = qApp->devicePixelRatio();
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(side, side));
        QCOMPARE(picture.size(), QSize(qRound(side * ratio), qRound(side * ratio)));
    }
};

MV_TEST_MAIN(GamesListTest)
#include "tst_gameslist.moc"
