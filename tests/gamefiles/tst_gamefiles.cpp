// A game's files and information: the readme routes, the folder reveal, the captures choice, the
// description rows, the FILE_ID.DIZ code page and the icon files as core rules; then the game info,
// start parameters, captures folder and icon dialogs offscreen, driven by object name.

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTime>
#include <QToolButton>
#include <QTreeWidget>

#include "common/FileDialogs.h"
#include "common/IconFiles.h"
#include "common/RecordingSink.h"
#include "common/RowEdits.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/GameSlot.h"
#include "core/TextCleanup.h"
#include "data/GameRecordLayout.h"
#include "data/GamesListWriter.h"
#include "emulator/RunCommands.h"
#include "entries/CapturesFolder.h"
#include "entries/ProfileNames.h"
#include "gamefiles/CapturesChoice.h"
#include "gamefiles/CapturesFolderDialog.h"
#include "gamefiles/DescriptionEdit.h"
#include "gamefiles/FileIdDiz.h"
#include "gamefiles/GameFolderFiles.h"
#include "gamefiles/GameIconDialog.h"
#include "gamefiles/GameIconFiles.h"
#include "gamefiles/GameInfoDialog.h"
#include "gamefiles/GameParamsDialog.h"
#include "gamefiles/ReadmeOpening.h"
#include "gamefiles/ToolboxEntrySheet.h"
#include "platform/FileManager.h"
#include "startup/Fixes.h"
#include "windows/ContentViewerDialog.h"

using namespace gamefiles;

Q_DECLARE_METATYPE(gamefiles::ReadmeRoute)

namespace {

constexpr qint64 kUserGame = core::kFirstUserGameSlot;
constexpr qint64 kTwinGame = core::kFirstUserGameSlot + 1;
constexpr qint64 kIncludedGame = core::kFirstIncludedSlot;

void setUpGames()
{
    resetAppForTesting();
    App.Games.resize(30);
    App.NumberOfGames = kTwinGame;
    for (qint64 slot = 1; slot <= kTwinGame; ++slot) {
        GameSlot &g = slotAt(slot);
        g.GameTitle = QStringLiteral("Game %1").arg(slot);
        g.ProfilShortname = QStringLiteral("Game%1").arg(slot);
        g.GameGenre = slot % 15;
    }
    slotAt(kTwinGame).GameTitle = slotAt(kUserGame).GameTitle = QStringLiteral("Keen");
    slotAt(kUserGame).GameDescription[0] = QStringLiteral("First line");
    slotAt(kUserGame).GameDescription[1] = QStringLiteral("Second line");
    slotAt(kUserGame).GameDescrCount = 1;
    App.ShTSize[1] = 16;
    App.GamesHasBeenSaved = true;
}

template<class W> W *child(QWidget *parent, const QString &name)
{
    auto *found = parent->findChild<W *>(name);
    if (!found)
        qWarning("no control %s", qPrintable(name));
    return found;
}

QPushButton *button(QWidget *dialog, const QString &name)
{
    return child<QPushButton>(dialog, name);
}

// Types `text` into `field` as a user would, each character raising the edit signal.
void typeInto(QLineEdit *field, const QString &text)
{
    field->setFocus();
    QTest::keyClicks(field, text);
}

// Pastes `text` at the cursor of `field`, as the clipboard would.
void pasteInto(QLineEdit *field, const QString &text)
{
    field->insert(text);
    Q_EMIT field->textEdited(field->text());
}

} // namespace

class TestGameFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        setUpGames();
        platform::setOpenHandlerForTesting({});
        platform::setRevealHandlerForTesting({});
    }

    void readmeRoutes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("withTextEditor");
        QTest::addColumn<ReadmeRoute>("route");
        QTest::newRow("Manual.PDF") << "Manual.PDF" << false << ReadmeRoute::DefaultApplication;
        QTest::newRow("index.HTML") << "index.HTML" << false << ReadmeRoute::DefaultApplication;
        QTest::newRow("notes.htm") << "notes.htm" << false << ReadmeRoute::DefaultApplication;
        QTest::newRow("readme.pdf.txt") << "readme.pdf.txt" << false << ReadmeRoute::ContentViewer;
        QTest::newRow("README") << "README" << false << ReadmeRoute::ContentViewer;
        QTest::newRow("text editor") << "Manual.PDF" << true << ReadmeRoute::TextEditor;
    }
    void readmeRoutes()
    {
        QFETCH(QString, name);
        QFETCH(bool, withTextEditor);
        QFETCH(ReadmeRoute, route);
        QCOMPARE(readmeRoute(name, withTextEditor), route);
    }

    // The readmes of a folder in the folder's own order, a subfolder named like one among them.
    void readmeDiscovery()
    {
        const QString folder = mvtest::inHome(QStringLiteral("readmes"));
        for (const char *name : {"README", "readme.txt", "Manual.PDF", "setup.exe", "._README.TXT",
                                 "WHATSNEW.TXT", "WhatsNew", "README.md", "notes.me", "LISEZMOI",
                                 "Léame", "Readme-Deutsch", "txt", "zz.doc", "aa.nfo"})
            QVERIFY(mvtest::writeFile(folder + "/" + QString::fromUtf8(name), "x"));
        QVERIFY(QDir().mkpath(folder + "/Docs.txt"));
        QVERIFY(QDir().mkpath(folder + "/Saves"));
        const QStringList readmes {"README",   "readme.txt", "Manual.PDF", "WHATSNEW.TXT",
                                   "WhatsNew", "notes.me",   "LISEZMOI",   QStringLiteral("Léame"),
                                   "zz.doc",   "aa.nfo",     "Docs.txt"};
        QStringList inFolderOrder
            = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Unsorted);
        inFolderOrder.removeIf([&readmes](const QString &n) { return !readmes.contains(n); });
        QCOMPARE(inFolderOrder.size(), readmes.size());
        QCOMPARE(readmeFiles(folder), inFolderOrder);
    }

    // The file opened is the one listed, from its folder; a file gone or a folder of that name
    // is reported with the file and the reason, and nothing is opened.
    void readmesOpenFromTheirFolder()
    {
        mvtest::writeFile(mvtest::inHome("game/README"), "hello");
        QDir().mkpath(mvtest::inHome("game/DOCS.TXT"));
        QStringList opened;
        platform::setOpenHandlerForTesting([&opened](const QString &path) {
            opened << path;
            return true;
        });
        mvtest::RecordingSink sink;
        QVERIFY(openReadme(QStringLiteral("~/game"), QStringLiteral("README")));
        QCOMPARE(opened, QStringList {mvtest::inHome("game/README")});
        for (const char *name : {"GONE.TXT", "DOCS.TXT"}) {
            QVERIFY(!openReadme(mvtest::inHome("game"), QString::fromLatin1(name), true));
            QCOMPARE(opened.size(), 1);
            QVERIFY(sink.messages.constLast().contains(mvtest::inHome("game/")
                                                       + QString::fromLatin1(name)));
        }
        QVERIFY(!sink.messages.constLast().contains(QLatin1String("author")));
        // The name it could not open is named as the program shows names.
        QVERIFY(
            !openReadme(mvtest::inHome("game"), QString::fromUtf16(u"GONE\u202Etxt.exe"), true));
        QVERIFY2(sink.messages.constLast().contains(mvtest::inHome("game/")
                                                    + QString::fromUtf16(u"GONE<U+202E>txt.exe")),
                 qPrintable(sink.messages.constLast()));
    }

    void capturesShortForms_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("shortForm");
        QTest::newRow("inside home") << "/home/s/Caps"
                                     << "~/Caps";
        QTest::newRow("home itself") << "/home/s"
                                     << "~";
        QTest::newRow("doubled slashes") << "/home/s//Caps//x"
                                         << "~/Caps/x";
        QTest::newRow("longer owner") << "/home/sam/Caps"
                                      << "/home/sam/Caps";
        QTest::newRow("owner elsewhere") << "/media/s/Caps"
                                         << "/media/s/Caps";
        QTest::newRow("no owner substring") << "/Users/s/x"
                                            << "/Users/s/x";
        QTest::newRow("other volume") << "/mnt/Ext//Caps"
                                      << "/mnt/Ext/Caps";
    }
    void capturesShortForms()
    {
        QFETCH(QString, path);
        QFETCH(QString, shortForm);
        QCOMPARE(capturesShortForm(path, QStringLiteral("/home/s")), shortForm);
    }

    void capturesDefaultTest_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("isDefault");
        const QString profile = entries::profileFolderPath(QStringLiteral("Game14"));
        QTest::newRow("full path") << profile << true;
        QTest::newRow("trailing slash") << profile + "/" << true;
        QTest::newRow("home form") << capturesShortForm(profile) + "/" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("another profile") << entries::profileFolderPath("Game15") << false;
        QTest::newRow("named like the default")
            << mvtest::inHome("Library/Application Support/x") << false;
        QTest::newRow("own folder") << "~/Caps" << false;
    }
    void capturesDefaultTest()
    {
        QFETCH(QString, stored);
        QFETCH(bool, isDefault);
        slotAt(kUserGame).capturesfldr = stored;
        QCOMPARE(isDefaultCaptures(slotAt(kUserGame)), isDefault);
        const CapturesValue value = capturesValueOf(slotAt(kUserGame));
        QCOMPARE(value.useDefault, isDefault);
        QCOMPARE(storedCaptures(slotAt(kUserGame), {true, {}}),
                 capturesShortForm(entries::profileFolderPath("Game14")));
        QVERIFY(storedCaptures(slotAt(kUserGame), {false, {}}).isEmpty());
        QVERIFY(isRefusedCapturesFolder(QStringLiteral("/home/s/a\"b")));
        QVERIFY(!isRefusedCapturesFolder(QStringLiteral("/home/s/a b/ü")));
        // The configuration's line would hold a blank in place of the break: another folder.
        QVERIFY(isRefusedCapturesFolder(QStringLiteral("/home/s/a\nb")));
        QVERIFY(isRefusedCapturesFolder(QStringLiteral("/home/s/a\u2028b")));
        QVERIFY(isRefusedCapturesFolder(QStringLiteral("/home/s/a\u2029b")));
    }

    // OK with the default stores the folder as the start-up repairs leave it: a start after it
    // changes nothing, so the games list is not written again for it.
    void capturesDefaultStableAcrossStarts()
    {
        App.PathToAppSupport = QFileInfo(emulator::configurationsFolder()).path();
        const QString stored = storedCaptures(slotAt(kUserGame), {true, {}});
        QVERIFY(!stored.isEmpty());
        slotAt(kUserGame).capturesfldr = stored;
        slotAt(kUserGame).PathToMapper = stored;
        QVERIFY(!startup::repairOutOfRangeValuesAndCapturesFolders());
        QVERIFY(!startup::repairMapperFoldersOfGames());
        QCOMPARE(slotAt(kUserGame).capturesfldr, stored);
        QVERIFY(isDefaultCaptures(slotAt(kUserGame)));
        QCOMPARE(storedCaptures(slotAt(kUserGame), capturesValueOf(slotAt(kUserGame))), stored);
    }

    void descriptionRows_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("gaps close up") << QStringList {"a", "", "", "b", "", "", "", "c"} << 7LL
                                       << QStringList {"a", "b", "c"};
        QTest::newRow("count below the last line")
            << QStringList {"a", "b", "c"} << 0LL << QStringList {"a", "b", "c"};
        QTest::newRow("count 99") << QStringList {"a"} << 99LL << QStringList {"a"};
        QTest::newRow("count -5") << QStringList {"a", "b"} << -5LL << QStringList {"a", "b"};
        QTest::newRow("none") << QStringList {} << 0LL << QStringList {};
        QTest::newRow("control characters")
            << QStringList {"a\r\nb\tc"} << 0LL << QStringList {"a b c"};
    }
    void descriptionRows()
    {
        QFETCH(QStringList, lines);
        QFETCH(qint64, count);
        QFETCH(QStringList, rows);
        GameSlot game;
        for (qsizetype i = 0; i < lines.size(); ++i)
            game.GameDescription[std::size_t(i)] = lines.at(i);
        game.GameDescrCount = count;
        const GameSlot before = game;
        QCOMPARE(gamefiles::descriptionRows(game), rows);
        QCOMPARE(game, before);
    }

    // Row i becomes line i; the count is the index of the last line; nothing past line 30.
    void descriptionWriteBack()
    {
        GameSlot game;
        game.GameDescription.fill(QStringLiteral("old"));
        storeDescriptionRows(game, {"a", "", "c\td"});
        QCOMPARE(game.GameDescription[0], QStringLiteral("a"));
        QCOMPARE(game.GameDescription[1], QString());
        QCOMPARE(game.GameDescription[2], QStringLiteral("c d"));
        QCOMPARE(game.GameDescription[3], QString());
        QCOMPARE(game.GameDescrCount, 2);
        storeDescriptionRows(game, {});
        QCOMPARE(game.GameDescrCount, 0);
        QVERIFY(std::all_of(game.GameDescription.begin(), game.GameDescription.end(),
                            [](const SlotText &l) { return l.isEmpty(); }));
        QStringList many;
        for (int i = 0; i < 40; ++i)
            many << QString::number(i);
        storeDescriptionRows(game, many);
        QCOMPARE(game.GameDescrCount, 30);
        QCOMPARE(game.GameDescription[30], QStringLiteral("30"));
    }

    // DOS wrote FILE_ID.DIZ in code page 437: its frames and accents survive; UTF-8 stays UTF-8.
    void fileIdDizCodePages()
    {
        mvtest::writeFile(mvtest::inHome("diz/FILE_ID.DIZ"),
                          "\xC9\xCD\xBB Caf\x82\r\n\xBA \x9B \xBA\r\nUTF-8 caf\xC3\xA9\r\n");
        QCOMPARE(readFileIdDiz(mvtest::inHome("diz/FILE_ID.DIZ")),
                 (QStringList {QStringLiteral("╔═╗ Café"), QStringLiteral("║ ¢ ║"),
                               QStringLiteral("UTF-8 café")}));
        QByteArray binary(1024 * 1024, '\0');
        for (int i = 0; i < binary.size(); ++i)
            binary[i] = char(i * 7);
        mvtest::writeFile(mvtest::inHome("bin/FILE_ID.DIZ"), binary);
        QVERIFY(readFileIdDiz(mvtest::inHome("bin/FILE_ID.DIZ")).size() <= 31);
    }

    // A FILE_ID.DIZ drawn for a mailbox: its ANSI colours are no words of the description, and
    // its text ends at its Ctrl+Z, where the SAUCE record of the drawing begins.
    void fileIdDizAnsiAndEnd_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("colours") << QByteArray("\x1B[1;33mSUPER GAME\x1B[0m v1.0\r\n(c) 1993")
                                 << QStringList {"SUPER GAME v1.0", "(c) 1993"};
        QTest::newRow("colours in code page 437")
            << QByteArray("\x1B[0;44m\xC9\xCD\xBB \x1B[1mM\x81ll\x1B[0m\r\n")
            << QStringList {QStringLiteral("╔═╗ Müll")};
        QTest::newRow("cursor moves of a drawing") << QByteArray("\x1B[2J\x1B[1;1H\x1B[5CTITLE\r\n")
                                                   << QStringList {QStringLiteral("     TITLE")};
        QTest::newRow("SAUCE record after Ctrl+Z") << QByteArray(
            "A GAME\r\nfor DOS\r\n\x1ASAUCE00Game                     Author\0\0\0", 56)
                                                   << QStringList {"A GAME", "for DOS"};
        QTest::newRow("Ctrl+Z inside the last line")
            << QByteArray("A GAME\r\nlast\x1Ajunk") << QStringList {"A GAME", "last"};
        QTest::newRow("Ctrl+Z first") << QByteArray("\x1A\r\nno text") << QStringList {};
    }
    void fileIdDizAnsiAndEnd()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        mvtest::writeFile(mvtest::inHome("ansi/FILE_ID.DIZ"), bytes);
        QCOMPARE(readFileIdDiz(mvtest::inHome("ansi/FILE_ID.DIZ")), lines);
    }

    // A line far longer than the games list keeps is cut to what it keeps, whatever its length,
    // and the lines after it are read; a UTF-8 line is not cut inside a character, nor does the cut
    // turn it into code page 437. Line ends of every kind end a line.
    void fileIdDizLongLinesAreCut_data()
    {
        QTest::addColumn<qsizetype>("length");
        QTest::addColumn<QByteArray>("unit");
        QTest::addColumn<QString>("character");
        QTest::newRow("400,000 characters") << qsizetype(400000) << QByteArray("x") << "x";
        QTest::newRow("2 MiB") << qsizetype(2 << 20) << QByteArray("x") << "x";
        QTest::newRow("2 MiB of UTF-8")
            << qsizetype(1 << 20) << QByteArray("\xC3\xA9") << QStringLiteral("\u00e9");
        // Characters of two units are kept whole, the last one that does not fit left out.
        QTest::newRow("emoji") << qsizetype(1 << 19) << QByteArray("\xF0\x9F\x98\x80")
                               << QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::newRow("letter and mark")
            << qsizetype(1 << 19) << QByteArray("e\xCC\x81") << QStringLiteral("e\u0301");
    }
    void fileIdDizLongLinesAreCut()
    {
        QFETCH(qsizetype, length);
        QFETCH(QByteArray, unit);
        QFETCH(QString, character);
        QByteArray bytes = "\xEF\xBB\xBF"
                           "A GAME\r\n";
        bytes += unit.repeated(length);
        bytes += "\rsecond\n\nlast";
        mvtest::writeFile(mvtest::inHome("long/FILE_ID.DIZ"), bytes);
        const QStringList lines = readFileIdDiz(mvtest::inHome("long/FILE_ID.DIZ"));
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.at(0), QStringLiteral("A GAME"));
        const qsizetype fits = std::min(length * character.size(), data::kLongestTextThatFits);
        QCOMPARE(lines.at(1).size(), fits - fits % character.size());
        QCOMPARE(lines.at(1), character.repeated(lines.at(1).size() / character.size()));
        QCOMPARE(lines.mid(2),
                 (QStringList {QStringLiteral("second"), QString(), QStringLiteral("last")}));
    }

    // A file of gigabytes under the name is no description: what lies past the first 16 MiB is
    // not read at all.
    void fileIdDizReadsNoFurtherThanADescription()
    {
        const QString path = mvtest::inHome("huge/FILE_ID.DIZ");
        mvtest::writeFile(path, "A GAME\r\n");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(qint64(8) << 30));
        QVERIFY(file.write("\nsecond\r\n") > 0);
        file.close();
        const QStringList lines = readFileIdDiz(path);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0), QStringLiteral("A GAME"));
    }

    void iconFiles()
    {
        const QString folder = mvtest::inHome("icons");
        for (const char *name : {"A.ICO", "b.ico", "._x.ico", "garbage.ico", "readme.txt"})
            mvtest::writeFile(folder + "/" + QString::fromLatin1(name), "not a picture");
        QDir().mkpath(folder + "/y.ico");
        slotAt(kUserGame).PathToGameFldr = QStringLiteral("~/icons");
        QCOMPARE(iconFilesOf(kUserGame), (QStringList {"A.ICO", "b.ico", "garbage.ico"}));
        slotAt(kUserGame).PathToGameFldr = QStringLiteral("~/missing");
        QVERIFY(iconFilesOf(kUserGame).isEmpty());
    }

    // The icon chooser lists its files as the program's other lists of names: by the alphabet
    // of the texts' language, in English and German alike and in English where the system names
    // none, letter case aside; a list cut short keeps the first of that order.
    void iconFilesInTheAlphabetsOrder_data()
    {
        QTest::addColumn<QLocale>("language");
        QTest::newRow("English") << QLocale(QLocale::English);
        QTest::newRow("German") << QLocale(QLocale::German);
        QTest::newRow("no language") << QLocale::c();
    }
    void iconFilesInTheAlphabetsOrder()
    {
        QFETCH(QLocale, language);
        const QLocale before;
        const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        QLocale::setDefault(language);
        const QString folder = mvtest::inHome("alphabet");
        for (const char *name : {"Zork.ico", "Äpfel.ico", "apfel.ICO", "b.ico"})
            mvtest::writeFile(folder + "/" + QString::fromUtf8(name), "not a picture");
        slotAt(kUserGame).PathToGameFldr = QStringLiteral("~/alphabet");
        QCOMPARE(iconFilesOf(kUserGame),
                 (QStringList {"apfel.ICO", "Äpfel.ico", "b.ico", "Zork.ico"}));
        QCOMPARE(iconFilesOf(kUserGame, 2), (QStringList {"apfel.ICO", "Äpfel.ico"}));
    }

    // Each page for a user's game and an included game: what may be edited and what OK stores.
    void gameInfoPages_data()
    {
        QTest::addColumn<qint64>("slot");
        QTest::addColumn<int>("page");
        for (const qint64 slot : {kUserGame, kIncludedGame}) {
            for (int page = 0; page <= 3; ++page)
                QTest::addRow("slot %lld page %d", slot, page) << slot << page;
        }
    }
    void gameInfoPages()
    {
        QFETCH(qint64, slot);
        QFETCH(int, page);
        QWidget window;
        GameInfoDialog *dialog = GameInfoDialog::openFor(&window, slot, page);
        QVERIFY(dialog);
        QCOMPARE(dialog->page(), std::min(page, 2));
        const bool users = slot == kUserGame;
        QCOMPARE(child<QLineEdit>(dialog, "GameInfoField0")->isEnabled(), users);
        QCOMPARE(child<QListWidget>(dialog, "GameDescrListbox")->isEnabled(), users);
        QCOMPARE(button(dialog, "DescrEditBtn0")->isEnabled(), users);
        QVERIFY(child<QListWidget>(dialog, "GameInfoListbox")->isEnabled());
        QCOMPARE(child<QListWidget>(dialog, "GameInfoListbox")->count(), 15);
        QCOMPARE(child<QLineEdit>(dialog, "GameInfoField0")->text(), slotAt(slot).GameTitle);
        QVERIFY(dialog->windowTitle().contains(slotAt(slot).GameTitle.toString()));
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);

        // Whatever the page, OK without a change stores nothing.
        const GameSlot before = slotAt(slot);
        button(dialog, "GameInfoBtn0")->click();
        QCOMPARE(slotAt(slot), before);
    }

    // A genre outside 0 to 14 shows no row and is kept; a row picked is stored.
    void genreChoice()
    {
        slotAt(kIncludedGame).GameGenre = 17;
        QWidget window;
        GameInfoDialog *dialog = GameInfoDialog::openFor(&window, kIncludedGame, 0);
        auto *genres = child<QListWidget>(dialog, "GameInfoListbox");
        QVERIFY(genres->selectedItems().isEmpty());
        button(dialog, "GameInfoBtn0")->click();
        QCOMPARE(slotAt(kIncludedGame).GameGenre, 17);

        dialog = GameInfoDialog::openFor(&window, kIncludedGame, 0);
        genres = child<QListWidget>(dialog, "GameInfoListbox");
        genres->setCurrentRow(3);
        button(dialog, "GameInfoBtn0")->click();
        QCOMPARE(slotAt(kIncludedGame).GameGenre, 3);

        dialog = GameInfoDialog::openFor(&window, kIncludedGame, 0);
        child<QListWidget>(dialog, "GameInfoListbox")->setCurrentRow(9);
        button(dialog, "GameInfoBtn1")->click();
        QCOMPARE(slotAt(kIncludedGame).GameGenre, 3);
    }

    void descriptionEditing()
    {
        QWidget window;
        GameInfoDialog *dialog = GameInfoDialog::openFor(&window, kUserGame, 1);
        auto *rows = child<QListWidget>(dialog, "GameDescrListbox");
        QPushButton *add = button(dialog, "DescrEditBtn0");
        QPushButton *remove = button(dialog, "DescrEditBtn1");
        QCOMPARE(rows->count(), 2);
        QVERIFY(!remove->isEnabled());
        while (add->isEnabled())
            add->click();
        QCOMPARE(rows->count(), 31);
        QVERIFY(remove->isEnabled());
        remove->click();
        QCOMPARE(rows->count(), 30);
        rows->setCurrentRow(0);
        remove->click();
        rows->item(0)->setText(QStringLiteral("a\r\nb\tc"));
        QCOMPARE(rows->item(0)->text(), QStringLiteral("a b c"));
        button(dialog, "GameInfoBtn0")->click();
        const GameSlot &g = slotAt(kUserGame);
        QCOMPARE(g.GameDescription[0], QStringLiteral("a b c"));
        QCOMPARE(g.GameDescription[1], QString());
        // The rows added and never typed in are no lines of the description.
        QCOMPARE(g.GameDescrCount, 0);
        QCOMPARE(slotAt(kTwinGame).GameDescription[0], QString());
    }

    // A row opens for editing when asked, not as it becomes current, and its editor shows it
    // whole at the largest text size: wrapped at the row's width, never a scrolled piece of it;
    // Return ends the edit and keeps what was typed.
    void descriptionRowIsEditedWhole()
    {
        const QString line = QStringLiteral("A long line of the description that the list wraps "
                                            "onto several lines at the largest text size.");
        slotAt(kUserGame).GameDescription[0] = line;
        slotAt(kUserGame).GameDescrCount = 0;
        App.ShTSize[1] = 36;
        QWidget window;
        GameInfoDialog *dialog = GameInfoDialog::openFor(&window, kUserGame, 1);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto *rows = child<QListWidget>(dialog, "GameDescrListbox");
        const auto editor = [rows] { return rows->viewport()->findChild<QWidget *>(); };
        rows->setCurrentRow(0);
        QCoreApplication::processEvents();
        QVERIFY(!editor() || !editor()->isVisible());
        const QRect row = rows->visualItemRect(rows->item(0));
        QVERIFY2(row.height() > 2 * rows->fontMetrics().lineSpacing(), "the row wraps");
        QTest::keyClick(rows, Qt::Key_F2);
        auto *text = qobject_cast<QPlainTextEdit *>(editor());
        QVERIFY(text && text->isVisible());
        QCOMPARE(text->toPlainText(), line);
        QVERIFY(text->geometry().contains(row.adjusted(1, 1, -1, -1)));
        QCOMPARE(text->verticalScrollBar()->maximum(), 0);
        text->moveCursor(QTextCursor::End);
        QTest::keyClicks(text, QStringLiteral(" Typed."));
        QTest::keyClick(text, Qt::Key_Return);
        QCOMPARE(rows->item(0)->text(), line + QStringLiteral(" Typed."));
        QTRY_VERIFY(!editor() || !editor()->isVisible());
        button(dialog, "GameInfoBtn0")->click();
        QCOMPARE(slotAt(kUserGame).GameDescription[0], line + QStringLiteral(" Typed."));
    }

    // An edit of a description row ends every way a user ends it: Return, the keypad's Enter,
    // Tab and Shift+Tab, a click on another row or on the add button keep what was typed, and OK
    // stores it; Esc gives the old row back and leaves the window open; Cancel and closing store
    // nothing.
    void descriptionEditEndsAsTheUserEndsIt_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("open"); // the window is still open after the ending
        QTest::newRow("Return") << QStringLiteral("Return") << true << true;
        QTest::newRow("keypad Enter") << QStringLiteral("Enter") << true << true;
        QTest::newRow("Tab") << QStringLiteral("Tab") << true << true;
        QTest::newRow("Shift+Tab") << QStringLiteral("Backtab") << true << true;
        QTest::newRow("Esc") << QStringLiteral("Escape") << false << true;
        QTest::newRow("a click on another row") << QStringLiteral("row") << true << true;
        QTest::newRow("a click on the add button") << QStringLiteral("add") << true << true;
        QTest::newRow("a click on OK") << QStringLiteral("ok") << true << false;
        QTest::newRow("a click on Cancel") << QStringLiteral("cancel") << false << false;
        QTest::newRow("the window closed") << QStringLiteral("close") << false << false;
    }
    void descriptionEditEndsAsTheUserEndsIt()
    {
        QFETCH(QString, ending);
        QFETCH(bool, kept);
        QFETCH(bool, open);
        slotAt(kUserGame).GameDescription[0] = QStringLiteral("one");
        slotAt(kUserGame).GameDescription[1] = QStringLiteral("two");
        slotAt(kUserGame).GameDescrCount = 1;
        QWidget window;
        GameInfoDialog *dialog = GameInfoDialog::openFor(&window, kUserGame, 1);
        QPointer<GameInfoDialog> guard(dialog);
        QApplication::setActiveWindow(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        auto *rows = child<QListWidget>(dialog, "GameDescrListbox");
        rows->setFocus(Qt::TabFocusReason);
        rows->setCurrentRow(0);
        QTest::keyClick(rows, Qt::Key_F2);
        auto *editor = rows->viewport()->findChild<QWidget *>();
        QVERIFY(editor && editor->isVisible());
        QTRY_VERIFY(editor->hasFocus());
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("typed"));
        using mvtest::clickOn;
        if (mvtest::endRowEdit(editor, rows, ending)) {
            // Ended in the list itself.
        } else if (ending == QLatin1String("add")) {
            clickOn(button(dialog, "DescrEditBtn0"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        } else if (ending == QLatin1String("ok"))
            clickOn(button(dialog, "GameInfoBtn0"));
        else if (ending == QLatin1String("cancel"))
            clickOn(button(dialog, "GameInfoBtn1"));
        else
            dialog->close();
        QCoreApplication::processEvents();
        QCOMPARE(!guard.isNull() && guard->isVisible(), open);
        if (open) {
            QCOMPARE(rows->item(0)->text(), kept ? QStringLiteral("typed") : QStringLiteral("one"));
            QCOMPARE(rows->item(1)->text(), QStringLiteral("two"));
            clickOn(button(dialog, "GameInfoBtn0"));
        }
        QTRY_VERIFY(guard.isNull() || !guard->isVisible());
        QCOMPARE(slotAt(kUserGame).GameDescription[0],
                 kept ? QStringLiteral("typed") : QStringLiteral("one"));
        QCOMPARE(slotAt(kUserGame).GameDescription[1], QStringLiteral("two"));
    }

    // A row added with + and left before anything was typed in it, or one whose text was all
    // taken out, goes as its edit ends, however it ends, and is not stored as an empty line. A
    // click that ends the edit does what it was aimed at: "-" takes the row it was pressed for,
    // not the one after. A row of blanks stays a line.
    void descriptionRowLeftEmptyGoes_data() { mvtest::rowsLeftEmptyTable(); }
    void descriptionRowLeftEmptyGoes()
    {
        QFETCH(QStringList, stored);
        slotAt(kUserGame).GameDescription[0] = QStringLiteral("one");
        slotAt(kUserGame).GameDescription[1] = QStringLiteral("two");
        slotAt(kUserGame).GameDescription[2] = QStringLiteral("three");
        slotAt(kUserGame).GameDescrCount = 2;
        QWidget window;
        GameInfoDialog *dialog = GameInfoDialog::openFor(&window, kUserGame, 1);
        QApplication::setActiveWindow(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        mvtest::leaveARowEmpty(dialog, child<QListWidget>(dialog, "GameDescrListbox"),
                               {button(dialog, "DescrEditBtn0"), button(dialog, "DescrEditBtn1"),
                                button(dialog, "GameInfoBtn0"), button(dialog, "GameInfoBtn1")});
        if (QTest::currentTestFailed())
            return;
        const GameSlot &g = slotAt(kUserGame);
        QStringList lines;
        for (const SlotText &line : g.GameDescription)
            lines << line.toString();
        while (!lines.isEmpty() && lines.constLast().isEmpty())
            lines.removeLast();
        QCOMPARE(lines, stored);
        QCOMPARE(g.GameDescrCount, stored.size() - 1);
    }

    // A row added and left takes none of the 31 rows a description holds: + stays for the last.
    void descriptionRowLeftEmptyLeavesTheLastRow()
    {
        for (std::size_t i = 0; i < 30; ++i)
            slotAt(kUserGame).GameDescription[i] = QStringLiteral("line %1").arg(i);
        slotAt(kUserGame).GameDescrCount = 29;
        QWidget window;
        GameInfoDialog *dialog = GameInfoDialog::openFor(&window, kUserGame, 1);
        QPointer<GameInfoDialog> guard(dialog);
        QApplication::setActiveWindow(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        auto *rows = child<QListWidget>(dialog, "GameDescrListbox");
        QPushButton *add = button(dialog, "DescrEditBtn0");
        mvtest::clickThroughWindow(add);
        QTRY_VERIFY(mvtest::openRowEditor(rows));
        QVERIFY(!add->isEnabled());
        QTest::keyClick(mvtest::openRowEditor(rows), Qt::Key_Escape);
        QCOMPARE(rows->count(), 30);
        QVERIFY(add->isEnabled());
        mvtest::clickThroughWindow(add);
        QTRY_VERIFY(mvtest::openRowEditor(rows));
        QTest::keyClicks(mvtest::openRowEditor(rows), QStringLiteral("the last"));
        QTest::keyClick(mvtest::openRowEditor(rows), Qt::Key_Return);
        // Return ends the edit once the editor has taken the key, not the click on OK.
        QTRY_VERIFY(!mvtest::openRowEditor(rows));
        QCOMPARE(rows->item(30)->text(), QStringLiteral("the last"));
        mvtest::clickThroughWindow(button(dialog, "GameInfoBtn0"));
        QTRY_VERIFY(guard.isNull() || !guard->isVisible());
        QCOMPARE(slotAt(kUserGame).GameDescription[30], QStringLiteral("the last"));
        QCOMPARE(slotAt(kUserGame).GameDescrCount, 30);
    }

    // The import fills the working copy, replacing every row; Cancel throws it away, OK stores
    // the file's lines and the index of the last one.
    void fileIdDizImport()
    {
        QByteArray text = "\xC9\xCD\xBB Keen \xBA\r\n";
        for (int i = 1; i < 5; ++i)
            text += "line " + QByteArray::number(i) + "\r\n";
        mvtest::writeFile(mvtest::inHome("keen/FILE_ID.DIZ"), text);
        slotAt(kUserGame).Drivepathes[1] = QStringLiteral("~/keen");
        for (int i = 2; i < 10; ++i)
            slotAt(kUserGame).GameDescription[std::size_t(i)] = QStringLiteral("old %1").arg(i);
        slotAt(kUserGame).GameDescrCount = 9;
        const GameSlot before = slotAt(kUserGame);
        QWidget window;
        for (const bool confirm : {false, true}) {
            GameInfoDialog *dialog = GameInfoDialog::openFor(&window, kUserGame, 1);
            QPushButton *read = button(dialog, "ReadFileBtn");
            QVERIFY(read->isEnabled());
            read->click();
            QVERIFY(!read->isEnabled());
            QVERIFY(button(dialog, "GameInfoBtn1")->isEnabled());
            QCOMPARE(child<QListWidget>(dialog, "GameDescrListbox")->count(), 5);
            QCOMPARE(slotAt(kUserGame), before);
            button(dialog, confirm ? "GameInfoBtn0" : "GameInfoBtn1")->click();
        }
        const GameSlot &g = slotAt(kUserGame);
        QCOMPARE(g.GameDescription[0], QStringLiteral("╔═╗ Keen ║"));
        QCOMPARE(g.GameDescription[4], QStringLiteral("line 4"));
        QCOMPARE(g.GameDescription[5], QString());
        QCOMPARE(g.GameDescrCount, 4);
    }

    // A row of the description shows only the start of a line of hundreds of thousands of
    // characters; OK keeps the whole line as read, and a row edited keeps what it then reads.
    // A row too long for the list gets its whole line as a tool tip as the list is laid out or
    // resized: that is no edit, and OK then stores nothing (here the empty line among the
    // description's lines would go).
    void cutRowsAreNoEdit()
    {
        GameSlot &game = slotAt(kUserGame);
        game.GameDescription[0] = QStringLiteral("a long line ").repeated(30);
        game.GameDescription[1] = QString();
        game.GameDescription[2] = QStringLiteral("end");
        game.GameDescrCount = 2;
        const GameSlot before = game;
        App.GamesHasBeenSaved = true;
        QWidget window;
        GameInfoDialog *dialog = GameInfoDialog::openFor(&window, kUserGame, 1);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        dialog->resize(dialog->width() / 2 + 1, dialog->height());
        QApplication::processEvents();
        auto *rows = child<QListWidget>(dialog, "GameDescrListbox");
        QVERIFY(!rows->item(0)->toolTip().isEmpty());
        QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);
        button(dialog, "GameInfoBtn0")->click();
        QCOMPARE(slotAt(kUserGame), before);
        QCOMPARE(changed.count(), 0);
        QVERIFY(App.GamesHasBeenSaved);
    }

    void longDescriptionLineIsKeptWhole()
    {
        const QByteArray longLine(400000, 'x');
        mvtest::writeFile(mvtest::inHome("long/FILE_ID.DIZ"),
                          "A GAME\r\n" + longLine + "\r\nend\r\n");
        slotAt(kUserGame).Drivepathes[1] = QStringLiteral("~/long");
        QWidget window;
        GameInfoDialog *dialog = GameInfoDialog::openFor(&window, kUserGame, 1);
        button(dialog, "ReadFileBtn")->click();
        auto *rows = child<QListWidget>(dialog, "GameDescrListbox");
        QCOMPARE(rows->count(), 3);
        QVERIFY(rows->item(1)->text().size() < 10000);
        QVERIFY(QString::fromLatin1(longLine).startsWith(rows->item(1)->text()));
        button(dialog, "GameInfoBtn0")->click();
        QCOMPARE(slotAt(kUserGame).GameDescription[1].toString(),
                 QString::fromLatin1(longLine.left(data::kLongestTextThatFits)));
        QCOMPARE(slotAt(kUserGame).GameDescription[2], QStringLiteral("end"));

        dialog = GameInfoDialog::openFor(&window, kUserGame, 1);
        rows = child<QListWidget>(dialog, "GameDescrListbox");
        rows->item(1)->setText(QStringLiteral("short now"));
        button(dialog, "GameInfoBtn0")->click();
        QCOMPARE(slotAt(kUserGame).GameDescription[1], QStringLiteral("short now"));
    }

    // Which FILE_ID.DIZ the description takes. Files are "folder/NAME" with a first line, or
    // "folder/NAME:" with an empty one; drives are "A", "C", "D" (hard disk), "CD3" to "CD5"
    // (folders) and "CD3img" (an image); "game" is the game folder.
    void fileIdDizChosen_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("drives");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("chosen"); // the folder of the file taken, or ""
        const QString up = QStringLiteral("FILE_ID.DIZ");
        QTest::newRow("CD-ROM folder only")
            << QStringList {"cd3/" + up} << QStringList {"CD3"} << ""
            << "cd3";
        QTest::newRow("CD-ROM image not searched")
            << QStringList {"cd3/" + up} << QStringList {"CD3img"} << ""
            << "";
        QTest::newRow("game folder only") << QStringList {"game/" + up} << QStringList {} << ""
                                          << "game";
        QTest::newRow("game folder, lower case")
            << QStringList {"game/file_id.diz"} << QStringList {} << ""
            << "game";
        QTest::newRow("game folder, a description already")
            << QStringList {"game/" + up} << QStringList {} << "Mine"
            << "";
        QTest::newRow("hard disk D: not searched")
            << QStringList {"d/" + up} << QStringList {"D"} << ""
            << "";
        QTest::newRow("A: and C: give C:'s")
            << QStringList {"a/" + up, "c/" + up} << QStringList {"A", "C"} << ""
            << "c";
        QTest::newRow("C: read even with a description")
            << QStringList {"c/" + up} << QStringList {"C"} << "Mine"
            << "c";
        QTest::newRow("A: with a first line ends the search")
            << QStringList {"a/" + up, "cd3/" + up, "game/" + up} << QStringList {"A", "CD3"} << ""
            << "a";
        QTest::newRow("C: with an empty first line goes on")
            << QStringList {"c/" + up + ":", "cd3/" + up} << QStringList {"C", "CD3"} << ""
            << "cd3";
        QTest::newRow("first CD-ROM with a first line")
            << QStringList {"cd3/" + up, "cd4/" + up} << QStringList {"CD3", "CD4"} << ""
            << "cd3";
        QTest::newRow("upper case on a later CD-ROM first")
            << QStringList {"cd3/file_id.diz", "cd4/" + up} << QStringList {"CD3", "CD4"} << ""
            << "cd4";
        QTest::newRow("CD-ROM before the game folder")
            << QStringList {"cd5/" + up, "game/" + up} << QStringList {"CD5"} << ""
            << "cd5";
    }
    void fileIdDizChosen()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, drives);
        QFETCH(QString, description);
        QFETCH(QString, chosen);
        const QString root = QStringLiteral("diz-") + QTest::currentDataTag();
        for (QString file : files) {
            const bool emptyFirst = file.endsWith(u':');
            file.remove(u':');
            QVERIFY(mvtest::writeFile(mvtest::inHome(root + "/" + file),
                                      emptyFirst ? "\r\nsecond\r\n" : "first\r\nsecond\r\n"));
        }
        GameSlot &g = slotAt(kTwinGame);
        const QHash<QString, int> driveNumbers {{"A", 0},   {"C", 1},   {"D", 2},     {"CD3", 3},
                                                {"CD4", 4}, {"CD5", 5}, {"CD3img", 3}};
        for (const QString &drive : drives) {
            const auto d = std::size_t(driveNumbers.value(drive));
            QString folder = drive.toLower();
            folder.remove(QLatin1String("img"));
            g.Drivepathes[d] = "~/" + root + "/" + folder;
            g.DrivesMntType[d] = drive.endsWith(QLatin1String("img")) ? 2 : 1;
        }
        g.PathToGameFldr = "~/" + root + "/game";
        g.GameDescription[0] = description;
        const QString found = findFileIdDiz(g);
        QCOMPARE(found.isEmpty() ? QString() : QFileInfo(QFileInfo(found).path()).fileName(),
                 chosen);
    }

    // A FILE_ID.DIZ only in the game folder of a game without description: the dialog offers it
    // and reads it.
    void fileIdDizInGameFolder()
    {
        mvtest::writeFile(mvtest::inHome("dig/FILE_ID.DIZ"), "The Dig\r\nAn adventure\r\n");
        slotAt(kTwinGame).PathToGameFldr = QStringLiteral("~/dig");
        QWidget window;
        GameInfoDialog *dialog = GameInfoDialog::openFor(&window, kTwinGame, 1);
        QPushButton *read = button(dialog, "ReadFileBtn");
        QVERIFY(read->isVisibleTo(dialog));
        read->click();
        button(dialog, "GameInfoBtn0")->click();
        QCOMPARE(slotAt(kTwinGame).GameDescription[0], QStringLiteral("The Dig"));
        QCOMPARE(slotAt(kTwinGame).GameDescription[1], QStringLiteral("An adventure"));
        QCOMPARE(slotAt(kTwinGame).GameDescrCount, 1);
    }

    void noFileIdDizNoButton()
    {
        QWidget window;
        GameInfoDialog *dialog = GameInfoDialog::openFor(&window, kUserGame, 1);
        QVERIFY(!button(dialog, "ReadFileBtn")->isVisibleTo(dialog));
    }

    // Two games of one title: the one edited is renamed, the other keeps its title.
    void titleEditing()
    {
        QWidget window;
        GameInfoDialog *dialog = GameInfoDialog::openFor(&window, kTwinGame, 2);
        auto *field = child<QLineEdit>(dialog, "GameInfoField0");
        QPushButton *ok = button(dialog, "GameInfoBtn0");
        field->clear();
        // Blanks, or characters that show nothing, would leave the games list an empty row.
        for (const QString &nothing :
             {QStringLiteral("   "), QStringLiteral(u"\u200B\u2060"),
              QStringLiteral(u"\U000E0041\U000E007F"), QStringLiteral(u"\u00A0\u3000")}) {
            field->clear();
            pasteInto(field, nothing);
            QVERIFY2(!ok->isEnabled(), qPrintable(core::shownName(field->text())));
        }
        field->clear();
        typeInto(field, QStringLiteral("Keen2"));
        QVERIFY(ok->isEnabled());
        // The cursor stays where the user pastes, not at the end.
        field->setCursorPosition(4);
        pasteInto(field, QStringLiteral("\x01\r\n"));
        QCOMPARE(field->text(), QStringLiteral("Keen 2"));
        QVERIFY(field->cursorPosition() < 6);
        ok->click();
        QCOMPARE(slotAt(kTwinGame).GameTitle, QStringLiteral("Keen 2"));
        QCOMPARE(slotAt(kUserGame).GameTitle, QStringLiteral("Keen"));

        const QString longTitle(10000, u'x');
        slotAt(kUserGame).GameTitle = longTitle;
        dialog = GameInfoDialog::openFor(&window, kUserGame, 2);
        QCOMPARE(child<QLineEdit>(dialog, "GameInfoField0")->text(), longTitle);
        button(dialog, "GameInfoBtn1")->click();
    }

    void startParameters()
    {
        QWidget window;
        GameParamsDialog *dialog = GameParamsDialog::openFor(&window, kIncludedGame);
        QVERIFY(dialog);
        const QStringList texts {"/a", " -b c ", "100%", "x", "", "/f"};
        for (int p = 0; p < 6; ++p) {
            child<QCheckBox>(dialog, QStringLiteral("GpChkBox%1").arg(p))->setChecked(p != 4);
            auto *field = child<QLineEdit>(dialog, QStringLiteral("GpTxtField%1").arg(p));
            field->setText(texts.at(p));
        }
        pasteInto(child<QLineEdit>(dialog, "GpTxtField3"), QStringLiteral("\r\ndel *.*"));
        QTest::keyClick(dialog, Qt::Key_Escape);
        QCOMPARE(slotAt(kIncludedGame).GameParamsText[0], QString());

        dialog = GameParamsDialog::openFor(&window, kIncludedGame);
        for (int p = 0; p < 6; ++p) {
            child<QCheckBox>(dialog, QStringLiteral("GpChkBox%1").arg(p))->setChecked(p != 4);
            child<QLineEdit>(dialog, QStringLiteral("GpTxtField%1").arg(p))->setText(texts.at(p));
        }
        pasteInto(child<QLineEdit>(dialog, "GpTxtField3"), QStringLiteral("\r\ndel *.*"));
        button(dialog, "GameParamBtn0")->click();
        const GameSlot &g = slotAt(kIncludedGame);
        QCOMPARE(g.GameParamsText[1], QStringLiteral(" -b c "));
        QCOMPARE(g.GameParamsText[2], QStringLiteral("100%"));
        QCOMPARE(g.GameParamsText[3], QStringLiteral("x del *.*"));
        QVERIFY(!g.GameParamsUse[4]);
        QVERIFY(g.GameParamsUse[5]);
    }

    // Parameters pasted longer than DOS hands a .COM or .EXE (126 bytes, the blank before them
    // included) are kept, and OK says the program gets only their start, as every run says.
    void startParametersLongerThanDosHandsOver_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("length"); // of the one parameter
        QTest::addColumn<bool>("told");
        QTest::newRow("125 characters") << "GAME.EXE" << 125 << false;
        QTest::newRow("126 characters") << "GAME.EXE" << 126 << true;
        QTest::newRow("a pasted page") << "game.com" << 32767 << true;
        QTest::newRow("batch file") << "GAME.BAT" << 300 << false;
    }
    void startParametersLongerThanDosHandsOver()
    {
        QFETCH(QString, program);
        QFETCH(int, length);
        QFETCH(bool, told);
        editSlot(kIncludedGame, [&program](GameSlot &g) { g.GameExefile = program; });
        mvtest::RecordingSink sink;
        QWidget window;
        GameParamsDialog *dialog = GameParamsDialog::openFor(&window, kIncludedGame);
        QVERIFY(dialog);
        child<QCheckBox>(dialog, "GpChkBox0")->setChecked(true);
        pasteInto(child<QLineEdit>(dialog, "GpTxtField0"), QString(length, u'x'));
        button(dialog, "GameParamBtn0")->click();
        QCOMPARE(slotAt(kIncludedGame).GameParamsText[0].toString(), QString(length, u'x'));
        QCOMPARE(sink.messages.size(), told ? 1 : 0);
        if (told)
            QVERIFY2(sink.messages.at(0).contains(program), qPrintable(sink.messages.at(0)));
    }

    // A pasted non-breaking space looks like a blank, yet DOS hands the program its UTF-8 bytes as
    // other letters: OK says so, as every run says, and keeps the text.
    void startParametersWithAHiddenBlank_data()
    {
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("told"); // the character's name, or empty
        QTest::newRow("plain blanks") << "-level 5"
                                      << "";
        QTest::newRow("an accent") << QStringLiteral(u"caf\u00E9") << "";
        QTest::newRow("a non-breaking space") << QStringLiteral(u"-level\u00A05") << "U+00A0";
        QTest::newRow("a zero-width space, quoted")
            << QStringLiteral(u"\"MY\u200BSAVE\"") << "U+200B";
    }
    void startParametersWithAHiddenBlank()
    {
        QFETCH(QString, parameter);
        QFETCH(QString, told);
        editSlot(kIncludedGame, [](GameSlot &g) { g.GameExefile = QStringLiteral("GAME.EXE"); });
        mvtest::RecordingSink sink;
        QWidget window;
        GameParamsDialog *dialog = GameParamsDialog::openFor(&window, kIncludedGame);
        QVERIFY(dialog);
        child<QCheckBox>(dialog, "GpChkBox0")->setChecked(true);
        pasteInto(child<QLineEdit>(dialog, "GpTxtField0"), parameter);
        button(dialog, "GameParamBtn0")->click();
        QCOMPARE(slotAt(kIncludedGame).GameParamsText[0].toString(), parameter);
        QCOMPARE(sink.messages.size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty())
            QVERIFY2(sink.messages.at(0).contains(QStringLiteral("GAME.EXE"))
                         && sink.messages.at(0).contains(told),
                     qPrintable(sink.messages.at(0)));
    }

    // Opened from the keyboard, the dialog takes the keys: Space ticks the first switch, Tab goes
    // to its text and on through the rows, Return is OK.
    void startParametersFromTheKeyboard()
    {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        GameParamsDialog *dialog = GameParamsDialog::openFor(&window, kIncludedGame);
        QVERIFY(dialog);
        // A window manager makes the new dialog the active window.
        dialog->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        QPointer<GameParamsDialog> open(dialog);
        auto *first = child<QCheckBox>(dialog, "GpChkBox0");
        QCOMPARE(QApplication::focusWidget(), first);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(first->isChecked());
        QVERIFY(open && dialog->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(dialog, "GpTxtField0"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("/s"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child<QCheckBox>(dialog, "GpChkBox1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!open);
        QVERIFY(slotAt(kIncludedGame).GameParamsUse[0]);
        QCOMPARE(slotAt(kIncludedGame).GameParamsText[0], QStringLiteral("/s"));
        QVERIFY(!slotAt(kIncludedGame).GameParamsUse[1]);
    }

    void capturesDialog()
    {
        const QString profile = entries::profileFolderPath(QStringLiteral("Game14"));
        slotAt(kUserGame).capturesfldr = capturesShortForm(profile) + "/";
        QWidget window;
        CapturesFolderDialog *dialog = CapturesFolderDialog::openFor(&window, kUserGame);
        auto *byDefault = child<QRadioButton>(dialog, "CapturesRadioBtn0");
        auto *own = child<QRadioButton>(dialog, "CapturesRadioBtn1");
        auto *field = child<QLineEdit>(dialog, "TextField1");
        QPushButton *ok = button(dialog, "CapturesBtn0");
        QVERIFY(byDefault->isChecked());
        QVERIFY(!own->isChecked());
        QCOMPARE(byDefault->text(), capturesShortForm(profile));

        // Own folder without one chosen: OK and Open wait for Browse.
        own->click();
        QVERIFY(!byDefault->isChecked());
        QVERIFY(!ok->isEnabled());
        QVERIFY(!button(dialog, "OpeninFndrBtn")->isEnabled());

        // Browse: a folder holding a control character is refused, one with a blank and "ü" is
        // taken in its short form.
        const QString refused = mvtest::inHome("bad\tname");
        const QString answer = mvtest::inHome("My Caps ü");
        QDir().mkpath(refused);
        QDir().mkpath(answer);
        mvtest::FileDialogAnswers dialogs;
        for (const QString &folder : {refused, answer, answer})
            dialogs.answer(folder);
        mvtest::RecordingSink sink;
        button(dialog, "PushButton1")->click();
        QVERIFY(field->text().isEmpty());
        QCOMPARE(sink.messages.size(), 1);
        button(dialog, "PushButton1")->click();
        QCOMPARE(dialogs.titles.constLast(), entries::capturesRequest(kUserGame, {}).title);
        QCOMPARE(field->text(), QStringLiteral("~/My Caps ü"));
        QVERIFY(ok->isEnabled());

        QStringList revealed;
        platform::setRevealHandlerForTesting([&revealed](const QString &path) {
            revealed << path;
            return true;
        });
        button(dialog, "OpeninFndrBtn")->click();
        QCOMPARE(revealed, QStringList {answer});

        // The eject takes the own folder away and goes back to the default.
        child<QWidget>(dialog, "EjectCapturesCanvas")->metaObject();
        dialog->eject();
        QVERIFY(byDefault->isChecked());
        QVERIFY(field->text().isEmpty());
        // A missing default folder is made when it is to be shown.
        button(dialog, "OpeninFndrBtn")->click();
        QVERIFY(QFileInfo(profile).isDir());
        QCOMPARE(revealed.constLast(), profile);

        own->click();
        button(dialog, "PushButton1")->click();
        ok->click();
        QCOMPARE(slotAt(kUserGame).capturesfldr, QStringLiteral("~/My Caps ü"));

        dialog = CapturesFolderDialog::openFor(&window, kUserGame);
        QVERIFY(child<QRadioButton>(dialog, "CapturesRadioBtn1")->isChecked());
        child<QRadioButton>(dialog, "CapturesRadioBtn0")->click();
        button(dialog, "CapturesBtn1")->click();
        QCOMPARE(slotAt(kUserGame).capturesfldr, QStringLiteral("~/My Caps ü"));
        dialog = CapturesFolderDialog::openFor(&window, kUserGame);
        child<QRadioButton>(dialog, "CapturesRadioBtn0")->click();
        button(dialog, "CapturesBtn0")->click();
        // The default as its caption shows it, without the trailing "/" a start would cut.
        QCOMPARE(slotAt(kUserGame).capturesfldr, capturesShortForm(profile));
    }

    void iconDialog()
    {
        const QString folder = mvtest::inHome("icons2");
        for (const char *name : {"A.ICO", "b.ico", "._x.ico", "garbage.ico"})
            mvtest::writeFile(folder + "/" + QString::fromLatin1(name), "not a picture");
        QDir().mkpath(folder + "/y.ico");
        GameSlot &g = slotAt(kUserGame);
        g.PathToGameFldr = QStringLiteral("~/icons2");
        g.Gameicofile = QStringLiteral("a.ico");
        g.GameicoCount = 1;
        QWidget window;
        GameIconDialog *dialog = GameIconDialog::openFor(&window, kUserGame);
        QCOMPARE(g.GameicoCount, 1);
        auto *list = child<QTreeWidget>(dialog, "Listbox1");
        QCOMPARE(list->topLevelItemCount(), 3);
        QCOMPARE(list->currentItem()->text(1), QStringLiteral("A.ICO"));
        QVERIFY(list->currentItem()->isSelected());
        list->setCurrentItem(list->topLevelItem(1));
        button(dialog, "PushBtn_Ico1")->click();
        QCOMPARE(g.Gameicofile, QStringLiteral("a.ico"));
        QCOMPARE(g.GameicoCount, 1);

        dialog = GameIconDialog::openFor(&window, kUserGame);
        list = child<QTreeWidget>(dialog, "Listbox1");
        // A double click on empty space chooses nothing.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                           QPoint(5, list->viewport()->height() - 2));
        QVERIFY(dialog->isVisible());
        list->setCurrentItem(list->topLevelItem(2));
        button(dialog, "PushBtn_Ico0")->click();
        QCOMPARE(g.Gameicofile, QStringLiteral("garbage.ico"));
        QCOMPARE(g.GameicoCount, 3);
    }

    // The rows of the icon dialog and of the Toolbox-entry sheet show a file's name as the drive
    // pages do, the characters that draw nothing written out; what is chosen or opened is the
    // file of that name.
    void namesThatHideCharactersInLists_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char *what, const char16_t *stem, const char16_t *shown) {
            QTest::newRow(what) << QString::fromUtf16(stem) << QString::fromUtf16(shown);
        };
        row("right-to-left override", u"pic_\u202Eexe", u"pic_<U+202E>exe");
        row("isolate", u"\u2066pic", u"<U+2066>pic");
        row("zero-width blank", u"p\u200Bic", u"p<U+200B>ic");
        row("escape", u"p\x1b[1mic", u"p\u241B[1mic");
        row("plain name", u"pic", u"pic");
    }
    void namesThatHideCharactersInLists()
    {
        QFETCH(QString, stem);
        QFETCH(QString, shown);
        const QString folder = mvtest::inHome("hidden");
        QDir(folder).removeRecursively();
        for (const QString &suffix :
             {QStringLiteral(".ico"), QStringLiteral(".EXE"), QStringLiteral(".TXT")})
            mvtest::writeFile(folder + u'/' + stem + suffix, "the file itself");
        QWidget window;

        GameSlot &g = slotAt(kUserGame);
        g.PathToGameFldr = QStringLiteral("~/hidden");
        g.DrivesMntType[1] = 0;
        g.Gameicofile = stem + QStringLiteral(".ico");
        GameIconDialog *dialog = GameIconDialog::openFor(&window, kUserGame);
        auto *icons = child<QTreeWidget>(dialog, "Listbox1");
        QCOMPARE(icons->topLevelItemCount(), 1);
        QCOMPARE(icons->currentItem()->text(1), shown + QStringLiteral(".ico"));
        button(dialog, "PushBtn_Ico0")->click();
        QCOMPARE(g.Gameicofile.toString(), stem + QStringLiteral(".ico"));

        GameSlot &t = slotAt(kIncludedGame);
        const GameSlot before = t;
        t.PathToGameFldr = QStringLiteral("~/hidden");
        t.GameTitle = QStringLiteral("Hidden");
        t.GameExefile.clear();
        ToolboxEntrySheet *sheet = ToolboxEntrySheet::openFor(&window, kIncludedGame);
        auto *programs = child<QComboBox>(sheet, "GameExePopup");
        QCOMPARE(programs->count(), 1);
        QCOMPARE(programs->itemText(0), shown + QStringLiteral(".EXE"));
        Q_EMIT programs->activated(0);
        auto *readmes = child<QComboBox>(sheet, "ReadmePopup");
        QCOMPARE(readmes->count(), 1);
        QCOMPARE(readmes->itemText(0), shown + QStringLiteral(".TXT"));
        button(sheet, "ReadmefileOpenBtn")->click();
        auto *viewer = sheet->findChild<windows::ContentViewerDialog *>();
        QVERIFY(viewer);
        QCOMPARE(viewer->findChild<QPlainTextEdit *>()->toPlainText(),
                 QStringLiteral("the file itself"));
        delete viewer;
        button(sheet, "OkBtn0")->click();
        QCOMPARE(t.GameExefile.toString(), stem + QStringLiteral(".EXE"));
        t = before;
        g.Gameicofile.clear();
        QDir(folder).removeRecursively();
    }

    // Names that are not UTF-8 (CP437 or Latin-1 bytes of a DOS archive): Qt lists none of them,
    // and nothing read from one names the file again. The icon dialog and the entry sheet leave
    // them out of their lists and say so, for a user's game and a built-in entry alike; an entry
    // that starts its own program alone tells no other program.
    void namesNotUtf8InLists_data()
    {
        QTest::addColumn<qint64>("slot");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("iconsTold");
        QTest::addColumn<QStringList>("sheetTold");
        const QString r = QString(QChar::ReplacementCharacter);
        const QStringList icon {QStringLiteral("B%1SE.ICO").arg(r)};
        const QStringList files {QStringLiteral("M%1LL.EXE").arg(r),
                                 QStringLiteral("M%1LL.TXT").arg(r)};
        QTest::newRow("a user's game") << kUserGame << QStringLiteral("Mine") << icon << files;
        QTest::newRow("an included game")
            << kIncludedGame << QStringLiteral("Archive") << icon << files;
        QTest::newRow("an entry of its own program")
            << kIncludedGame << QStringLiteral("Tolbrek") << icon
            << QStringList {QStringLiteral("M%1LL.TXT").arg(r)};
        QTest::newRow("readmes in the HELP folder")
            << kIncludedGame << QStringLiteral("Atomic") << icon << files;
    }
    void namesNotUtf8InLists()
    {
        QFETCH(qint64, slot);
        QFETCH(QString, title);
        QFETCH(QStringList, iconsTold);
        QFETCH(QStringList, sheetTold);
        const QString folder = mvtest::inHome("archive");
        QDir(folder).removeRecursively();
        mvtest::writeFile(folder + QStringLiteral("/GAME.ICO"), "not a picture");
        mvtest::writeFile(folder + QStringLiteral("/GAME.EXE"), "x");
        const QByteArray raw = QFile::encodeName(folder) + '/';
        const QByteArrayList odd {"B\x94SE.ICO", "M\x81LL.EXE", "M\x81LL.TXT", "D\x81T.DAT"};
        for (const QByteArray &name : odd) {
            const int fd = ::open((raw + name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            QVERIFY(fd >= 0);
            ::close(fd);
        }
        // "Atomic" keeps its readmes in its HELP folder.
        if (title == QLatin1String("Atomic")) {
            QVERIFY(QDir().mkpath(folder + QStringLiteral("/HELP")));
            QCOMPARE(
                ::rename((raw + "M\x81LL.TXT").constData(), (raw + "HELP/M\x81LL.TXT").constData()),
                0);
        }
        GameSlot &g = slotAt(slot);
        const GameSlot before = g;
        g.PathToGameFldr = QStringLiteral("~/archive");
        g.DrivesMntType[1] = 0;
        g.Drivepathes[1].clear();
        g.GameTitle = title;
        g.GameExefile.clear();
        QWidget window;
        const auto told = [](QDialog *dialog, const char *name, const QStringList &names) {
            auto *line = dialog->findChild<QLabel *>(QLatin1String(name));
            QVERIFY(line);
            QVERIFY(!line->isHidden());
            QVERIFY2(line->text().contains(u"(UTF-8)"), qPrintable(line->text()));
            QCOMPARE(line->text().section(QStringLiteral(": "), -1),
                     names.join(QStringLiteral(", ")));
        };

        GameIconDialog *dialog = GameIconDialog::openFor(&window, slot);
        QCOMPARE(child<QTreeWidget>(dialog, "Listbox1")->topLevelItemCount(), 1);
        told(dialog, "IcoNotListed", iconsTold);
        dialog->reject();

        ToolboxEntrySheet *sheet = ToolboxEntrySheet::openFor(&window, slot);
        told(sheet, "ToolbGmsNotListed", sheetTold);
        sheet->reject();
        g = before;
        for (const QByteArray &name : odd) {
            ::unlink((raw + name).constData());
            ::unlink((raw + "HELP/" + name).constData());
        }
        QDir(folder).removeRecursively();
    }

    // A folder of names Qt lists tells nothing more.
    void namesNotListedOnlyWhereThere()
    {
        const QString folder = mvtest::inHome("plain");
        QDir(folder).removeRecursively();
        mvtest::writeFile(folder + QStringLiteral("/GAME.ICO"), "not a picture");
        mvtest::writeFile(folder + QStringLiteral("/GAME.EXE"), "x");
        GameSlot &g = slotAt(kUserGame);
        const GameSlot before = g;
        g.PathToGameFldr = QStringLiteral("~/plain");
        g.DrivesMntType[1] = 0;
        QWidget window;
        GameIconDialog *dialog = GameIconDialog::openFor(&window, kUserGame);
        const auto *iconsLine = dialog->findChild<QLabel *>(QStringLiteral("IcoNotListed"));
        QVERIFY(iconsLine && iconsLine->isHidden());
        dialog->reject();
        ToolboxEntrySheet *sheet = ToolboxEntrySheet::openFor(&window, kUserGame);
        const auto *sheetLine = sheet->findChild<QLabel *>(QStringLiteral("ToolbGmsNotListed"));
        QVERIFY(sheetLine && sheetLine->isHidden());
        sheet->reject();
        g = before;
        QDir(folder).removeRecursively();
    }

    // A user's game whose drive C mounts another folder than the game folder lists that folder's
    // icons, and the games list then finds the chosen one there; an icon chosen in the game
    // folder before still shows.
    // The chooser shows of an .ico's sizes the one drawn for its rows' pixels, not the first
    // one enlarged or shrunk.
    void iconDialogTakesTheSharpestSize()
    {
        const QString folder = mvtest::inHome("sizes");
        QDir().mkpath(folder);
        const QList<int> sides {8, 16, 24, 32, 48, 64, 128};
        mvtest::writeFile(folder + "/game.ico", mvtest::sizesIcoFile(sides));
        slotAt(kUserGame).PathToGameFldr = folder;
        slotAt(kUserGame).Gameicofile = QStringLiteral("game.ico");
        QWidget window;
        GameIconDialog *dialog = GameIconDialog::openFor(&window, kUserGame);
        auto *list = child<QTreeWidget>(dialog, "Listbox1");
        dialog->decodeVisibleIcons();
        const int pixels = qRound(list->iconSize().height() * list->devicePixelRatio());
        const int expected = *std::find_if(sides.cbegin(), sides.cend(),
                                           [pixels](int side) { return side >= pixels; });
        const QImage shown = list->currentItem()
                                 ->icon(0)
                                 .pixmap(list->iconSize(), list->devicePixelRatio())
                                 .toImage();
        QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2).rgb(),
                 mvtest::colourOfSide(expected).rgb());
        dialog->reject();
        QDir(folder).removeRecursively();
    }

    void iconDialogListsDriveCFolder()
    {
        const QString gameFolder = mvtest::inHome("icongame");
        const QString driveC = mvtest::inHome("icondrivec");
        mvtest::writeFile(gameFolder + "/old.ico", "not a picture");
        mvtest::writeFile(driveC + "/c.ico", "not a picture");
        GameSlot &g = slotAt(kUserGame);
        g.PathToGameFldr = QStringLiteral("~/icongame");
        g.DrivesMntType[1] = 1;
        g.Drivepathes[1] = QStringLiteral("~/icondrivec");
        g.Gameicofile = QStringLiteral("old.ico");
        QCOMPARE(mainwindow::gameIconPath(g), gameFolder + "/old.ico");
        App.CurrentSelList = core::LeftBarList::UsersGames;
        QWidget window;
        GameIconDialog *dialog = GameIconDialog::openFor(&window, kUserGame);
        auto *list = child<QTreeWidget>(dialog, "Listbox1");
        QCOMPARE(list->topLevelItemCount(), 1);
        list->setCurrentItem(list->topLevelItem(0));
        button(dialog, "PushBtn_Ico0")->click();
        QCOMPARE(g.Gameicofile, QStringLiteral("c.ico"));
        QCOMPARE(mainwindow::gameIconPath(g), driveC + "/c.ico");
        // Drive C as a disk image has no folder: the game folder is listed.
        g.DrivesMntType[1] = 2;
        QCOMPARE(iconFilesOf(kUserGame), QStringList {"old.ico"});
        g.DrivesMntType[1] = 1;
        g.Drivepathes[1].clear();
        g.Gameicofile.clear();
    }

    // GAME.EXE and game.exe side by side (a folder unpacked on Linux) are two files; DOSBox runs
    // each by its own short name. The entry sheet and the icon dialog show the stored one and OK
    // keeps it, where they showed and then stored its twin; a stored name the disk holds in
    // other letter case alone is that file.
    void namesDifferingInCase_data()
    {
        QTest::addColumn<QStringList>("stems");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("kept");
        const QStringList twins {"GAME", "Game", "game"};
        for (const QString &stem : twins)
            QTest::addRow("%s of three", qPrintable(stem)) << twins << stem << stem;
        QTest::newRow("stored upper, disk lower")
            << QStringList {"game", "setup"} << QStringLiteral("GAME") << QStringLiteral("game");
    }
    void namesDifferingInCase()
    {
        QFETCH(QStringList, stems);
        QFETCH(QString, stored);
        QFETCH(QString, kept);
        const QString folder = mvtest::inHome("twins");
        QDir(folder).removeRecursively();
        const auto exe = [](const QString &stem) { return stem + QStringLiteral(".exe"); };
        const auto ico = [](const QString &stem) { return stem + QStringLiteral(".ico"); };
        for (const QString &stem : stems) {
            mvtest::writeFile(folder + u'/' + exe(stem), "x");
            mvtest::writeFile(folder + u'/' + ico(stem), "not a picture");
        }
        QWidget window;

        GameSlot &t = slotAt(kIncludedGame);
        const GameSlot entryBefore = t;
        t.PathToGameFldr = QStringLiteral("~/twins");
        t.GameTitle = QStringLiteral("Twins");
        t.GameExefile = exe(stored);
        ToolboxEntrySheet *sheet = ToolboxEntrySheet::openFor(&window, kIncludedGame);
        auto *programs = child<QComboBox>(sheet, "GameExePopup");
        QCOMPARE(programs->count(), stems.size());
        QCOMPARE(programs->currentText(), exe(kept));
        button(sheet, "OkBtn0")->click();
        QCOMPARE(t.GameExefile.toString(), exe(kept));
        t = entryBefore;

        GameSlot &g = slotAt(kUserGame);
        const GameSlot gameBefore = g;
        g.PathToGameFldr = QStringLiteral("~/twins");
        g.Gameicofile = ico(stored);
        g.GameicoCount = stems.size();
        GameIconDialog *dialog = GameIconDialog::openFor(&window, kUserGame);
        auto *icons = child<QTreeWidget>(dialog, "Listbox1");
        QCOMPARE(icons->topLevelItemCount(), stems.size());
        QVERIFY(icons->currentItem());
        QCOMPARE(icons->currentItem()->text(1), ico(kept));
        button(dialog, "PushBtn_Ico0")->click();
        QCOMPARE(g.Gameicofile.toString(), ico(kept));
        g = gameBefore;
        QDir(folder).removeRecursively();
    }

    // The Toolbox-entry sheet: the program popup, Cancel and OK (which stores only the program),
    // an entry whose program is fixed, the parameters of its own slot, the readme routes.
    void toolboxEntrySheet()
    {
        const QString folder = mvtest::inHome("tb");
        for (const char *name : {"GAME.EXE", "SETUP.BAT", "README.TXT", "manual.pdf"})
            mvtest::writeFile(folder + "/" + QString::fromLatin1(name), "x");
        GameSlot &g = slotAt(kIncludedGame);
        g.PathToGameFldr = QStringLiteral("~/tb");
        g.GameExefile = QStringLiteral("setup.bat");
        const GameSlot before = g;
        QWidget window;
        for (const bool confirm : {false, true}) {
            ToolboxEntrySheet *sheet = ToolboxEntrySheet::openFor(&window, kIncludedGame);
            auto *programs = child<QComboBox>(sheet, "GameExePopup");
            QCOMPARE(programs->count(), 2);
            QCOMPARE(programs->currentText(), QStringLiteral("SETUP.BAT"));
            QVERIFY(programs->isEnabled());
            const int row = programs->findText(QStringLiteral("GAME.EXE"));
            programs->setCurrentIndex(row);
            Q_EMIT programs->activated(row);
            child<QWidget>(sheet, "ReloadCanvas");
            sheet->reload();
            QCOMPARE(programs->currentText(), QStringLiteral("GAME.EXE"));
            QCOMPARE(g, before);
            button(sheet, confirm ? "OkBtn0" : "OkBtn1")->click();
        }
        GameSlot expected = before;
        expected.GameExefile = QStringLiteral("GAME.EXE");
        QCOMPARE(g, expected);

        // Entries running a program of their own, by whole title in any case, keep it, and
        // their popup lists that file alone among the other programs of the folder.
        const QString title = g.GameTitle.toString();
        const QStringList ownPrograms {"asciitab.exe", "DB-INFO.BAT", "TOLBREK.EXE",
                                       "ptrooper.com"};
        for (const QString &name : ownPrograms)
            mvtest::writeFile(folder + u'/' + name, "x");
        for (const auto &[entryTitle, listed] : {std::pair {"ASCIITAB.EXE", "asciitab.exe"},
                                                 {"db-info.bat", "DB-INFO.BAT"},
                                                 {"tolbrek", "TOLBREK.EXE"},
                                                 {"PARATROOPER", "ptrooper.com"},
                                                 {"Tolbrek.EXE", ""},
                                                 {"Paratrooper 2", ""}}) {
            const bool fixedProgram = *listed != 0;
            g.GameTitle = QString::fromLatin1(entryTitle);
            ToolboxEntrySheet *sheet = ToolboxEntrySheet::openFor(&window, kIncludedGame);
            auto *programs = child<QComboBox>(sheet, "GameExePopup");
            QStringList rows;
            for (int i = 0; i < programs->count(); ++i)
                rows << programs->itemText(i);
            if (fixedProgram)
                QCOMPARE(rows, QStringList {QString::fromLatin1(listed)});
            else
                QCOMPARE(rows.size(), 2 + ownPrograms.size());
            QCOMPARE(programs->isEnabled(), !fixedProgram);
            QCOMPARE(child<QWidget>(sheet, "ReloadCanvas")->isEnabled(), !fixedProgram);
            button(sheet, "OkBtn0")->click();
        }
        for (const QString &name : ownPrograms)
            QFile::remove(folder + u'/' + name);
        g.GameTitle = title;
        QCOMPARE(g, expected);

        // The entry titled "Atomic" keeps its documents in the subfolder HELP; a title that only
        // begins so does not.
        mvtest::writeFile(folder + "/HELP/GAME.TXT", "x");
        QString openedReadme;
        platform::setOpenHandlerForTesting([&openedReadme](const QString &path) {
            openedReadme = path;
            return true;
        });
        for (const auto &[entryTitle, readme] :
             {std::pair {"ATOMIC", "HELP/GAME.TXT"}, {"Atomic for Windows", "README.TXT"}}) {
            g.GameTitle = QString::fromLatin1(entryTitle);
            ToolboxEntrySheet *sheet = ToolboxEntrySheet::openFor(&window, kIncludedGame);
            auto *readmes = child<QComboBox>(sheet, "ReadmePopup");
            readmes->setCurrentIndex(
                readmes->findText(QString::fromLatin1(readme).section(u'/', -1)));
            button(sheet, "ReadmefileOpenBtn")->click();
            // A plain text is read in the program's viewer, over the sheet it was chosen in.
            auto *viewer = sheet->findChild<windows::ContentViewerDialog *>();
            QVERIFY(viewer);
            QFile file(folder + "/" + QString::fromLatin1(readme));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(viewer->findChild<QPlainTextEdit *>()->toPlainText(),
                     QString::fromLatin1(file.readAll()));
            QVERIFY(openedReadme.isEmpty());
            delete viewer;
            button(sheet, "OkBtn1")->click();
        }
        QDir(folder + "/HELP").removeRecursively();
        // The folder put into the copy in small letters, as the Toolbox's README allows.
        mvtest::writeFile(folder + "/help/GAME.TXT", "x");
        {
            g.GameTitle = QStringLiteral("Atomic");
            ToolboxEntrySheet *sheet = ToolboxEntrySheet::openFor(&window, kIncludedGame);
            auto *readmes = child<QComboBox>(sheet, "ReadmePopup");
            QCOMPARE(readmes->count(), 1);
            QCOMPARE(readmes->currentText(), QStringLiteral("GAME.TXT"));
            button(sheet, "ReadmefileOpenBtn")->click();
            auto *viewer = sheet->findChild<windows::ContentViewerDialog *>();
            QVERIFY(viewer);
            QVERIFY(viewer->windowTitle().contains(u"GAME.TXT"));
            delete viewer;
            button(sheet, "OkBtn1")->click();
        }
        platform::setOpenHandlerForTesting({});
        g.GameTitle = title;
        QDir(folder + "/help").removeRecursively();

        // The parameters open over the sheet for the entry's own slot.
        ToolboxEntrySheet *sheet = ToolboxEntrySheet::openFor(&window, kIncludedGame);
        button(sheet, "ToolbPbtn")->click();
        auto *params = sheet->findChild<GameParamsDialog *>(QStringLiteral("GameParamsWndw"));
        QVERIFY(params && params->isVisible());
        child<QLineEdit>(params, "GpTxtField0")->setText(QStringLiteral("/s"));
        button(params, "GameParamBtn0")->click();
        QCOMPARE(g.GameParamsText[0], QStringLiteral("/s"));
        QCOMPARE(slotAt(kUserGame).GameParamsText[0], QString());

        QStringList opened;
        platform::setOpenHandlerForTesting([&opened](const QString &path) {
            opened << path;
            return true;
        });
        // A plain text is read in the program's viewer over the sheet, any other readme by the
        // desktop's application.
        auto *readmes = child<QComboBox>(sheet, "ReadmePopup");
        readmes->setCurrentIndex(readmes->findText(QStringLiteral("README.TXT")));
        button(sheet, "ReadmefileOpenBtn")->click();
        auto *viewer = sheet->findChild<windows::ContentViewerDialog *>();
        QVERIFY(viewer && viewer->windowTitle().contains(u"README.TXT"));
        delete viewer;
        readmes->setCurrentIndex(readmes->findText(QStringLiteral("manual.pdf")));
        button(sheet, "ReadmefileOpenBtn")->click();
        QCOMPARE(opened, QStringList {folder + "/manual.pdf"});
        button(sheet, "OkBtn1")->click();

        // A folder gone: nothing is listed and OK keeps the stored program.
        g.PathToGameFldr = QStringLiteral("~/gone");
        sheet = ToolboxEntrySheet::openFor(&window, kIncludedGame);
        QCOMPARE(child<QComboBox>(sheet, "GameExePopup")->count(), 0);
        QVERIFY(!button(sheet, "ReadmefileOpenBtn")->isEnabled());
        button(sheet, "OkBtn0")->click();
        QCOMPARE(g.GameExefile, QStringLiteral("GAME.EXE"));
    }

    // The sheet's reload button looks in the entry's folder again. Finding the files it lists,
    // it changed nothing a user could see; a line says when it looked and what it found, its
    // words changing with the time of each press.
    void toolboxEntrySheetLooksAgain()
    {
        const QString folder = mvtest::inHome("tblook");
        QDir(folder).removeRecursively();
        for (const char *name : {"GAME.EXE", "README.TXT"})
            mvtest::writeFile(folder + "/" + QString::fromLatin1(name), "x");
        GameSlot &g = slotAt(kIncludedGame);
        g.PathToGameFldr = QStringLiteral("~/tblook");
        g.GameExefile = QStringLiteral("GAME.EXE");
        QWidget window;
        ToolboxEntrySheet *sheet = ToolboxEntrySheet::openFor(&window, kIncludedGame);
        QTime clock(9, 41, 7);
        sheet->setClockForTesting([&clock] { return clock; });
        auto *programs = child<QComboBox>(sheet, "GameExePopup");
        auto *line = child<QLabel>(sheet, "ToolbGmsLookedAgain");
        auto *look = child<QToolButton>(sheet, "ReloadCanvas");
        QVERIFY(!line->isVisible());
        QTest::mouseClick(look, Qt::LeftButton);
        QVERIFY(line->isVisible());
        QVERIFY2(line->text().endsWith(QStringLiteral(": the same programs and readme files.")),
                 qPrintable(line->text()));
        QCOMPARE(programs->count(), 1);
        // The sheet grows for the line, which it shows whole.
        QTRY_VERIFY(line->height() >= line->heightForWidth(line->width())
                    && sheet->rect().contains(line->geometry()));
        const QString first = line->text();
        clock = clock.addSecs(1);
        QTest::mouseClick(look, Qt::LeftButton);
        QVERIFY2(line->text() != first, qPrintable(first));

        mvtest::writeFile(folder + "/SETUP.BAT", "x");
        QTest::mouseClick(look, Qt::LeftButton);
        QCOMPARE(programs->count(), 2);
        QCOMPARE(programs->currentText(), QStringLiteral("GAME.EXE"));
        QVERIFY2(line->text().endsWith(QStringLiteral(": other programs or readme files found.")),
                 qPrintable(line->text()));
        button(sheet, "OkBtn1")->click();
        QDir(folder).removeRecursively();
    }

    // A folder of 5,000 icon files is listed whole; a 50 MB one is not decoded and shows a blank
    // picture, its row still there.
    void manyAndHugeIcons()
    {
        const QString folder = mvtest::inHome("many");
        QDir().mkpath(folder);
        for (int i = 0; i < 5000; ++i)
            mvtest::writeFile(folder + QStringLiteral("/i%1.ico").arg(i, 4, 10, QLatin1Char('0')),
                              "");
        QFile huge(folder + QStringLiteral("/huge.ico"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(50LL * 1024 * 1024));
        huge.close();
        slotAt(kUserGame).PathToGameFldr = folder;
        slotAt(kUserGame).Gameicofile = QStringLiteral("huge.ico");
        QWidget window;
        GameIconDialog *dialog = GameIconDialog::openFor(&window, kUserGame);
        auto *list = child<QTreeWidget>(dialog, "Listbox1");
        QCOMPARE(list->topLevelItemCount(), 5001);
        QCOMPARE(list->currentItem()->text(1), QStringLiteral("huge.ico"));
        dialog->decodeVisibleIcons();
        QVERIFY(!list->currentItem()->icon(0).isNull());
        button(dialog, "PushBtn_Ico0")->click();
        QCOMPARE(slotAt(kUserGame).GameicoCount, 5001);
        QDir(folder).removeRecursively();
    }

    // Every dialog shown for every game and cancelled leaves the composed games list as it was.
    void cancelStoresNothing()
    {
        const QByteArray before = data::composeGamesList();
        QWidget window;
        for (qint64 slot = 0; slot <= kTwinGame; ++slot) {
            for (int page = 0; page < 3; ++page)
                GameInfoDialog::openFor(&window, slot, page)->reject();
            GameParamsDialog::openFor(&window, slot)->reject();
            CapturesFolderDialog::openFor(&window, slot)->reject();
            GameIconDialog::openFor(&window, slot)->reject();
            ToolboxEntrySheet::openFor(&window, slot)->reject();
        }
        QCOMPARE(data::composeGamesList(), before);
        QVERIFY(App.GamesHasBeenSaved);
    }
};

MV_TEST_MAIN(TestGameFiles)
#include "tst_gamefiles.moc"
