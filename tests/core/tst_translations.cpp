// The translation catalogue of the system's language: found in the data folder or beside the
// program, it gives the windows its texts and the program its language word; a catalogue of
// another language is not loaded. The German catalogue is a small one of these tests
// (core/data/morvalinth_de.ts), built beside the test program as the program's are beside it.

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

#include "common/Controls.h"
#include "common/FactsFixtures.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "core/Translations.h"
#include "data/ArraySizing.h"
#include "data/GamesListCommit.h"
#include "data/GamesListCopies.h"
#include "data/GamesListMessages.h"
#include "data/GamesListReadAhead.h"
#include "data/GamesListWriter.h"
#include "menus/HelpPage.h"
#include "platform/SpecialFolders.h"
#include "settings/display/ResolutionDialog.h"
#include "settings/keyboard/KeyboardLayoutCodes.h"
#include "settings/keyboard/KeyboardLayouts.h"
#include "settings/keyboard/KeyboardPage.h"
#include "settings/network/NetworkPage.h"
#include "startup/ResetQuestionTexts.h"
#include "startup/ShutdownSequence.h"
#include "startup/StartupFiles.h"
#include "toolbox/ToolboxLists.h"
#include "ui/FolderWalkWindow.h"
#include "windows/ToolboxCopy.h"

using core::TextLanguage;
using mvtest::child;

Q_DECLARE_METATYPE(TextLanguage)

namespace {

const QString kCatalogue = QStringLiteral("morvalinth_de.qm");

QString dataFolder()
{
    return QDir(platform::applicationSupportFolder())
        .filePath(QLatin1String(platform::BundleIdentifier));
}

// The catalogue the start would load for `locale`, uninstalled again when the test ends.
std::unique_ptr<QTranslator> startWith(const QLocale &locale)
{
    return std::unique_ptr<QTranslator>(
        core::installTranslation(locale, core::translationFolders()));
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void catalogueOfTheSystemsLanguage_data();
    void catalogueOfTheSystemsLanguage();
    void germanCatalogueChangesThePagesTexts();
    void shippedGermanCatalogue();
    void germanLayoutNamesOfTheLists();
    void badNumberLinesInEitherLanguage_data();
    void badNumberLinesInEitherLanguage();
    void countedTextsInEitherLanguage_data();
    void countedTextsInEitherLanguage();
    void tooManyGamesNamesTheLargestCountInTheLanguagesForms_data();
    void tooManyGamesNamesTheLargestCountInTheLanguagesForms();
    void layoutListsInTheLanguagesOrder_data();
    void layoutListsInTheLanguagesOrder();
    void qtsCatalogueFollowsTheLanguage_data();
    void qtsCatalogueFollowsTheLanguage();
    void numbersKeepTheirUnits_data();
    void numbersKeepTheirUnits();
};

void TestTranslations::init()
{
    QVERIFY2(QFileInfo::exists(QDir(QCoreApplication::applicationDirPath()).filePath(kCatalogue)),
             "the German test catalogue is built beside the test program");
}

void TestTranslations::cleanup()
{
    QFile::remove(QDir(dataFolder()).filePath(kCatalogue));
}

void TestTranslations::catalogueOfTheSystemsLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("inDataFolder");
    QTest::addColumn<QString>("loadedFrom"); // "data", "program" or "" for none
    QTest::addColumn<TextLanguage>("language");

    QTest::newRow("German, beside the program")
        << "de_DE" << false << "program" << TextLanguage::German;
    // A catalogue the user put into the data folder comes before the program's own.
    QTest::newRow("German, in the data folder")
        << "de_DE" << true << "data" << TextLanguage::German;
    QTest::newRow("Austrian German takes German")
        << "de_AT" << false << "program" << TextLanguage::German;
    QTest::newRow("English keeps the English texts")
        << "en_US" << true << "" << TextLanguage::English;
    QTest::newRow("French without a catalogue") << "fr_FR" << true << "" << TextLanguage::English;
}

void TestTranslations::catalogueOfTheSystemsLanguage()
{
    QFETCH(QString, locale);
    QFETCH(bool, inDataFolder);
    QFETCH(QString, loadedFrom);
    QFETCH(TextLanguage, language);
    if (inDataFolder) {
        QVERIFY(QDir().mkpath(dataFolder()));
        QVERIFY(QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(kCatalogue),
                            QDir(dataFolder()).filePath(kCatalogue)));
    }

    const auto translator = startWith(QLocale(locale));
    QCOMPARE(translator != nullptr, !loadedFrom.isEmpty());
    if (translator) {
        const QString folder = loadedFrom == QLatin1String("data")
            ? dataFolder()
            : QCoreApplication::applicationDirPath();
        QCOMPARE(QFileInfo(translator->filePath()).canonicalPath(),
                 QFileInfo(folder).canonicalFilePath());
    }
    QCOMPARE(core::textLanguage(), language);
    const bool german = language == TextLanguage::German;
    QCOMPARE(startup::quitAnywayText(),
             german ? QStringLiteral("Trotzdem beenden") : QStringLiteral("Quit anyway"));
    // A layout's name comes from the table of layouts; the lists keep storing the English one.
    const QString belgium = german ? QStringLiteral("Belgien") : QStringLiteral("Belgium");
    QCOMPARE(settings::keyboardLayoutName("KeybBeName"), belgium);
    QCOMPARE(settings::layoutNamesInUse().stored(belgium), QStringLiteral("Belgium"));
    QCOMPARE(settings::layoutNamesInUse().shown(QStringLiteral("Belgium")), belgium);
}

void TestTranslations::germanCatalogueChangesThePagesTexts()
{
    resetAppForTesting();
    App.Games.resize(20);
    App.NumberOfGames = 16;
    GameSlot &game = slotAt(15);
    game.GameTitle = QStringLiteral("Sample Game");
    game.Netserial = {QStringLiteral("dummy"), QStringLiteral("dummy"), QStringLiteral("dummy"),
                      QStringLiteral("disabled"), QStringLiteral("disabled")};
    settings::NetworkPage page;
    page.show();
    page.showSlot(15, mvtest::facts("DOSBox", 74, "MB6", "2019"));
    auto *ipxTitle = child<QLabel>(&page, "NetworkLabel2");
    auto *ipxBox = child<QCheckBox>(&page, "NetworkCb1");
    auto *title = child<QLabel>(&page, "Networktitle");
    QCOMPARE(ipxTitle->text(), QStringLiteral("To enable IPX network, tick the box below."));
    QCOMPARE(ipxBox->text(), QStringLiteral("Enable IPX"));
    QCOMPARE(title->text(), QStringLiteral("Run Serial1 as Dummy."));

    {
        const auto german = startWith(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(german);
        page.retranslate();
        QCOMPARE(
            ipxTitle->text(),
            QStringLiteral("Um das IPX-Netzwerk einzuschalten, kreuzen Sie das Feld unten an."));
        QCOMPARE(ipxBox->text(), QStringLiteral("IPX einschalten"));
        // The placeholder of the translated text is filled in as in the English one.
        QCOMPARE(title->text(), QStringLiteral("Serial1 als Dummy betreiben."));
        // A text the catalogue does not hold keeps its English default.
        QCOMPARE(child<QPushButton>(&page, "ListenportBtn")->text(),
                 QStringLiteral("Clear entry\u2026"));
    }
    page.retranslate();
    QCOMPARE(ipxBox->text(), QStringLiteral("Enable IPX"));
}

// The German catalogue the program ships gives the language word "deutsch", and with it the
// German name of a restored copy of the games list and the captions German words differently.
void TestTranslations::shippedGermanCatalogue()
{
    const std::unique_ptr<QTranslator> german(core::installTranslation(
        QLocale(QStringLiteral("de_DE")), {QStringLiteral(MV_PROGRAM_CATALOGUES)}));
    QVERIFY(german);
    QCOMPARE(german->language(), QStringLiteral("de"));
    QCOMPARE(core::mvlanguage(), QStringLiteral("deutsch"));
    QCOMPARE(core::textLanguage(), TextLanguage::German);
    QCOMPARE(core::gamesListCopyName(core::GamesListFormat::Current, core::textLanguage()),
             QStringLiteral("Kopie von User's Games8.MvGamesX64"));
    QCOMPARE(core::gamesListCopyName(core::GamesListFormat::Previous, core::textLanguage()),
             QStringLiteral("Kopie von User's Games.mv_games_x64"));
    // The help names the menus as the German menu bar shows them.
    const QByteArray help = menus::helpPageHtml();
    QVERIFY(help.contains("<html lang=\"de\">"));
    QVERIFY2(help.contains("<b>Datei</b> &gt; <b>Dieses Spiel jetzt starten</b>"),
             help.constData());
    QVERIFY(!help.contains("<b>File</b>"));
    // The copies window saves under that name, and a restore takes it before the English one.
    QCOMPARE(data::gamesListCopyFileName(), QStringLiteral("Kopie von User's Games8.MvGamesX64"));
    QCOMPARE(data::backupCopiesInRestoreOrder({{QStringLiteral("User's Games8 Copy.MvGamesX64"), 2},
                                               {data::gamesListCopyFileName(), 3}},
                                              core::GamesListFormat::Current),
             QStringList(
                 {data::gamesListCopyFileName(), QStringLiteral("User's Games8 Copy.MvGamesX64")}));
    // The Sound Blaster's reset names the card in German words, as the other cards' do.
    QCOMPARE(startup::resetSheetWording(startup::ResetQuestion::SoundBlaster).title,
             QStringLiteral("M\u00f6chten Sie die Einstellungen von Sound-Blaster-Karte "
                            "zur\u00fccksetzen?"));
    // A game's name in a question is quoted in German marks, not in the straight ones.
    startup::ResetQuestionInputs keen;
    keen.gameTitle = QStringLiteral("Keen 4");
    QCOMPARE(startup::resetSheetWording(startup::ResetQuestion::CpuCycles, keen).title,
             QStringLiteral("M\u00f6chten Sie die Einstellungen f\u00fcr \u201eKeen 4\u201c "
                            "zur\u00fccksetzen?"));
    // The choice to fit the window into the screen names the screen's size in German: that of
    // the screen the line under it reads, not another.
    {
        settings::ResolutionDialog dialog(QStringLiteral("Doom"), false,
                                          settings::ResolutionValues {},
                                          [] { return QSize(1920, 1080); });
        QCOMPARE(child<QRadioButton>(&dialog, "FensterRadio1")->text(),
                 QStringLiteral("An aktuelle Bildschirmeinstellung anpassen (1920x1080)"));
        QVERIFY(child<QLabel>(&dialog, "DisplaySubtext3")->text().contains(u"1920"));
    }
    // Qt's own German comes with it from Debian's catalogues.
    const std::unique_ptr<QTranslator> qt(
        core::installQtTranslation(german.get(), QLocale(QStringLiteral("de_DE"))));
    QVERIFY2(qt, "qtbase_de.qm of qt6-translations-l10n");
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    // Numbers read as the German texts around them do, in the system's own German where it has
    // one; the system's forms where the program speaks no language of its own.
    QCOMPARE(core::textsLocale(german.get(), QLocale(QStringLiteral("fr_FR"))).toString(1000),
             QStringLiteral("1.000"));
    QCOMPARE(core::textsLocale(german.get(), QLocale(QStringLiteral("de_CH"))),
             QLocale(QStringLiteral("de_CH")));
    QCOMPARE(core::textsLocale(nullptr, QLocale(QStringLiteral("fr_FR"))),
             QLocale(QStringLiteral("fr_FR")));
}

// Qt's own catalogue is loaded from Qt's folder of catalogues (here the test program's folder,
// which holds a German stand-in) in the language of the program's catalogue; where the program
// has no catalogue of the system's languages, in the system's own: a German system gets Qt's
// German buttons even without the program's German, and a system Qt has no catalogue for keeps
// Qt's English.
// A German program holds a list's layouts by their German names and stores the English ones; a
// reading ahead whose records were read while the program still spoke English is not taken.
void TestTranslations::germanLayoutNamesOfTheLists()
{
    resetAppForTesting();
    QVERIFY(data::sizeGameSlots());
    const QString list
        = data::gamesListFolder() + u'/' + QString::fromUtf16(data::kGamesListFileName);
    QVERIFY(QDir().mkpath(data::gamesListFolder()));
    QFile::remove(list);
    QVERIFY(QFile::copy(
        QStringLiteral(MV_SOURCE_DIR "/tests/data/data/gameslist-two-games.MvGamesX64"), list));
    const auto layoutsOfTheList = [] {
        QStringList layouts;
        for (qint64 s = core::kFirstUserGameSlot; s <= App.NumberOfGames; ++s)
            layouts << slotAt(s).kbdlayout.toString();
        return layouts;
    };

    data::readGamesListAheadOfItsNames();
    data::letReadAheadReadRecords(settings::layoutNamesInUse());
    const std::unique_ptr<QTranslator> german(core::installTranslation(
        QLocale(QStringLiteral("de_DE")), {QStringLiteral(MV_PROGRAM_CATALOGUES)}));
    QVERIFY(german);
    App.KeyboardLayoutNames = settings::layoutNamesInUse();
    QVERIFY(!data::takeGamesListReadAhead(App.KeyboardLayoutNames));
    QVERIFY(data::commitGamesList(data::readChosenGamesList()).ok());
    QVERIFY(layoutsOfTheList().contains(QStringLiteral("Deutschland (Standard)")));
    QVERIFY(!layoutsOfTheList().contains(QStringLiteral("Germany (Standard)")));

    QVERIFY(data::writeGamesList().saved());
    QFile written(list);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    QVERIFY(bytes.contains("\nGermany (Standard)\n"));
    QVERIFY(!bytes.contains("Deutschland"));
}

// The line of the damaged-settings message that names the bad lines takes the grammatical number
// of how many there are, with the shipped catalogue of each language.
void TestTranslations::badNumberLinesInEitherLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QList<qint64>>("lines");
    QTest::addColumn<QString>("text");
    QTest::newRow("English, one") << "en_GB" << QList<qint64> {28}
                                  << "1 line should hold a number: line 28.";
    QTest::newRow("English, two") << "en_GB" << QList<qint64> {3, 7}
                                  << "2 lines should hold a number: lines 3, 7.";
    QTest::newRow("English, three")
        << "en_US" << QList<qint64> {3, 7, 12} << "3 lines should hold a number: lines 3, 7, 12.";
    QTest::newRow("German, one") << "de_DE" << QList<qint64> {28}
                                 << "1 Zeile sollte eine Zahl enthalten: Zeile 28.";
    QTest::newRow("German, two") << "de_DE" << QList<qint64> {3, 7}
                                 << "2 Zeilen sollten eine Zahl enthalten: Zeilen 3, 7.";
}

void TestTranslations::badNumberLinesInEitherLanguage()
{
    QFETCH(QString, language);
    QFETCH(QList<qint64>, lines);
    QFETCH(QString, text);
    const std::unique_ptr<QTranslator> catalogue(
        core::installTranslation(QLocale(language), {QStringLiteral(MV_PROGRAM_CATALOGUES)}));
    QVERIFY(catalogue);
    QCOMPARE(startup::badNumberLinesText(lines), text);
}

// The texts that carry a count of games, files or entries, as the program shows them.
enum class CountedText { GamesRead, ToolboxCopied, ToolboxNotCopied, ToolboxListSays, FolderWalk };

namespace {

QString countedText(CountedText kind, qint64 count)
{
    switch (kind) {
    case CountedText::GamesRead: {
        data::GamesListReadResult result;
        result.status = data::GamesListReadResult::Status::Damaged;
        result.problem = data::GamesListReadResult::Problem::ReadFailed;
        result.recordsRead = count;
        return data::damagedGamesListMessage(result);
    }
    case CountedText::ToolboxCopied:
    case CountedText::ToolboxNotCopied: {
        // The other count is one, so that each row shows the form of its own count only.
        const bool copiedCounted = kind == CountedText::ToolboxCopied;
        windows::ToolboxCopyResult result;
        result.copied = copiedCounted ? count : 1;
        for (qint64 i = 0; i < (copiedCounted ? 1 : count); ++i)
            result.failed << QStringLiteral("GAMES/FILE%1.EXE").arg(i);
        return windows::toolboxCopyReport(result).section(u'\n', 0, 0);
    }
    case CountedText::ToolboxListSays: {
        // A programs list whose second line gives another count than its five entries.
        const QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.txt"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        const toolbox::ToolboxListShape &shape
            = toolbox::toolboxListShape(toolbox::ToolboxList::Programs);
        file.write(QByteArray::number(shape.revision) + "\r\n" + QByteArray::number(count)
                   + "\r\n");
        file.close();
        return toolbox::readToolboxList(toolbox::ToolboxList::Programs, path).result.reason;
    }
    case CountedText::FolderWalk: {
        const auto progress = std::make_shared<mounting::WalkProgress>();
        progress->entries = count;
        const ui::FolderWalkWindow window(QStringLiteral("/home/ann/Games"), progress);
        const auto *label = window.findChild<QLabel *>(QStringLiteral("FolderWalkCount"));
        return label ? label->text() : QString();
    }
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(CountedText)

// Every text with a count takes the grammatical number of its count, one or several, with the
// shipped catalogue of each language, and shows a large count with the language's thousands sign.
void TestTranslations::countedTextsInEitherLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<CountedText>("kind");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("shown"); // a part of the text the count is in

    const struct
    {
        const char *name;
        CountedText kind;
        qint64 count;
        const char *english;
        const char *german;
    } rows[] = {
        {"games read, one", CountedText::GamesRead, 1, "\n1 game before that point has been read. ",
         "\n1 Spiel vor dieser Stelle wurde gelesen. "},
        {"games read, two", CountedText::GamesRead, 2,
         "\n2 games before that point have been read. ",
         "\n2 Spiele vor dieser Stelle wurden gelesen. "},
        {"games read, many", CountedText::GamesRead, 1234,
         "\n1,234 games before that point have been read. ",
         "\n1.234 Spiele vor dieser Stelle wurden gelesen. "},
        {"files copied, none", CountedText::ToolboxCopied, 0,
         "was copied: 0 files copied, 1 could not be copied.",
         "kopiert: 0 Dateien kopiert, 1 konnte nicht kopiert werden."},
        {"files copied, one", CountedText::ToolboxCopied, 1,
         "was copied: 1 file copied, 1 could not be copied.",
         "kopiert: 1 Datei kopiert, 1 konnte nicht kopiert werden."},
        {"files copied, two", CountedText::ToolboxCopied, 2,
         "was copied: 2 files copied, 1 could not be copied.",
         "kopiert: 2 Dateien kopiert, 1 konnte nicht kopiert werden."},
        {"files copied, many", CountedText::ToolboxCopied, 1234,
         "was copied: 1,234 files copied, 1 could not be copied.",
         "kopiert: 1.234 Dateien kopiert, 1 konnte nicht kopiert werden."},
        {"files not copied, two", CountedText::ToolboxNotCopied, 2,
         "was copied: 1 file copied, 2 could not be copied.",
         "kopiert: 1 Datei kopiert, 2 konnten nicht kopiert werden."},
        {"list says one", CountedText::ToolboxListSays, 1,
         "Its second line says 1 entry; this list holds 5.",
         "Ihre zweite Zeile nennt 1 Eintrag; diese Liste enthält 5."},
        {"list says two", CountedText::ToolboxListSays, 2,
         "Its second line says 2 entries; this list holds 5.",
         "Ihre zweite Zeile nennt 2 Einträge; diese Liste enthält 5."},
        {"folder walk, none", CountedText::FolderWalk, 0, "0 entries read so far.",
         "Bisher 0 Einträge gelesen."},
        {"folder walk, one", CountedText::FolderWalk, 1, "1 entry read so far.",
         "Bisher 1 Eintrag gelesen."},
        {"folder walk, two", CountedText::FolderWalk, 2, "2 entries read so far.",
         "Bisher 2 Einträge gelesen."},
        {"folder walk, many", CountedText::FolderWalk, 12345, "12,345 entries read so far.",
         "Bisher 12.345 Einträge gelesen."},
        // Past what an int holds the count still takes the form of many.
        {"folder walk, huge", CountedText::FolderWalk, 4294967297LL,
         "4,294,967,297 entries read so far.", "Bisher 4.294.967.297 Einträge gelesen."},
    };
    for (const auto &row : rows) {
        QTest::addRow("English, %s", row.name)
            << "en_US" << row.kind << row.count << QString::fromUtf8(row.english);
        QTest::addRow("German, %s", row.name)
            << "de_DE" << row.kind << row.count << QString::fromUtf8(row.german);
    }
}

void TestTranslations::countedTextsInEitherLanguage()
{
    QFETCH(QString, language);
    QFETCH(CountedText, kind);
    QFETCH(qint64, count);
    QFETCH(QString, shown);
    const QLocale before;
    QLocale::setDefault(QLocale(language));
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    const std::unique_ptr<QTranslator> catalogue(
        core::installTranslation(QLocale(language), {QStringLiteral(MV_PROGRAM_CATALOGUES)}));
    QVERIFY(catalogue);
    const QString text = countedText(kind, count);
    QVERIFY2(text.contains(shown), qPrintable(text));
}

// The layout lists show their names as the language sorts them, each row still standing for its
// own layout: in German Austria's layouts stand among the O's, and the two rows that read
// "Kroatien" stand together.
// A list of more games than the program takes is told the largest count it takes, written as the
// program writes its other counts.
void TestTranslations::tooManyGamesNamesTheLargestCountInTheLanguagesForms_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shown");
    QTest::newRow("English") << "en_US"
                             << "It holds more games than the program can take (19,987).";
    QTest::newRow("German") << "de_DE"
                            << "Sie enthält mehr Spiele, als das Programm aufnehmen kann (19.987).";
}

void TestTranslations::tooManyGamesNamesTheLargestCountInTheLanguagesForms()
{
    QFETCH(QString, language);
    QFETCH(QString, shown);
    const QLocale before;
    QLocale::setDefault(QLocale(language));
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    const std::unique_ptr<QTranslator> catalogue(
        core::installTranslation(QLocale(language), {QStringLiteral(MV_PROGRAM_CATALOGUES)}));
    QVERIFY(catalogue);
    data::GamesListReadResult result;
    result.status = data::GamesListReadResult::Status::Damaged;
    result.problem = data::GamesListReadResult::Problem::TooManyGames;
    const QString text = data::damagedGamesListMessage(result);
    QVERIFY2(text.contains(shown), qPrintable(text));
}

void TestTranslations::layoutListsInTheLanguagesOrder_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("inOrder");
    QTest::newRow("English") << "en_GB"
                             << QStringList {QStringLiteral("Australia"),
                                             QStringLiteral("Austria (Standard)"),
                                             QStringLiteral("Belgium")};
    QTest::newRow("German") << "de_DE"
                            << QStringList {QStringLiteral("Australien"), QStringLiteral("Belgien"),
                                            QStringLiteral("Norwegen"),
                                            QStringLiteral("\u00d6sterreich (Standard)"),
                                            QStringLiteral("Philippinen")};
}

void TestTranslations::layoutListsInTheLanguagesOrder()
{
    QFETCH(QString, language);
    QFETCH(QStringList, inOrder);
    const std::unique_ptr<QTranslator> catalogue(
        core::installTranslation(QLocale(language), {QStringLiteral(MV_PROGRAM_CATALOGUES)}));
    QVERIFY(catalogue);
    const QStringList texts = settings::keyboardLayoutListTexts(74);
    QStringList shown;
    for (const int row : settings::keyboardLayoutShownOrder(texts))
        shown << texts.at(row);
    qsizetype before = -1;
    for (const QString &name : inOrder) {
        const qsizetype at = shown.indexOf(name);
        QVERIFY2(at > before, qPrintable(name + QStringLiteral(" in ") + shown.join(u", ")));
        before = at;
    }
    const QStringList croatia = shown.filter(QRegularExpression(QStringLiteral("^Kroatien")));
    if (!croatia.isEmpty()) {
        QCOMPARE(croatia.size(), 2);
        QCOMPARE(shown.indexOf(croatia.at(1)), shown.indexOf(croatia.at(0)) + 1);
    }

    // The game's page shows that order, and a row chosen stores the layout it shows.
    resetAppForTesting();
    App.Games.resize(20);
    App.Games[0].kbdlayout = QStringLiteral("USA (Standard)");
    slotAt(15).KbdLayoutlistindex = 2;
    slotAt(15).kbdlayout = settings::keyboardLayoutName("KeybBeName");
    settings::KeyboardPage page;
    page.showSlot(15, mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74));
    auto *list = page.findChild<QListWidget *>();
    QVERIFY(list);
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    QStringList offered = shown;
    offered.removeIf([&rows](const QString &name) { return !rows.contains(name); });
    QCOMPARE(rows, offered);
    QCOMPARE(list->currentItem()->text(), settings::keyboardLayoutName("KeybBeName"));
    const QString austria = settings::keyboardLayoutName("KeybAustriaName");
    list->setCurrentRow(int(rows.indexOf(austria)));
    QCOMPARE(slotAt(15).kbdlayout.toString(), austria);
    QCOMPARE(slotAt(15).KbdLayoutNmbr, *settings::keyboardLayoutGroupOfKey("KeybAustriaName"));
}

void TestTranslations::qtsCatalogueFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<bool>("programCatalogue");
    QTest::addColumn<QString>("cancel");

    QTest::newRow("German program") << "de_AT" << true << "Abbrechen";
    QTest::newRow("German system, no program catalogue") << "de_DE" << false << "Abbrechen";
    QTest::newRow("French system") << "fr_FR" << false << "Cancel";
    QTest::newRow("English system") << "en_US" << false << "Cancel";
}

void TestTranslations::qtsCatalogueFollowsTheLanguage()
{
    QFETCH(QString, system);
    QFETCH(bool, programCatalogue);
    QFETCH(QString, cancel);
    const QString folder = QCoreApplication::applicationDirPath();
    const auto cancelText = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    QVERIFY(!core::qtTranslationsFolder().isEmpty());
    {
        const auto program
            = programCatalogue ? startWith(QLocale(system)) : std::unique_ptr<QTranslator>();
        QCOMPARE(program != nullptr, programCatalogue);
        const std::unique_ptr<QTranslator> qt(
            core::installQtTranslation(program.get(), QLocale(system), folder));
        QCOMPARE(qt != nullptr, cancel != QLatin1String("Cancel"));
        if (qt)
            QCOMPARE(QFileInfo(qt->filePath()).fileName(), QStringLiteral("qtbase_de.qm"));
        QCOMPARE(cancelText(), cancel);
        // A folder without Qt's catalogue of that language leaves Qt's texts English.
        QVERIFY(!core::installQtTranslation(program.get(), QLocale(system), dataFolder()));
    }
    QCOMPARE(cancelText(), QStringLiteral("Cancel"));
}

// A number and its unit read as one ("512 MB", "%1 Hz"): every text of either catalogue that
// gives a size or a rate holds a space that does not break between them, so that a wrapped line
// (a note, a message box) never ends with the number alone.
void TestTranslations::numbersKeepTheirUnits_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("element");
    QTest::newRow("English") << QStringLiteral("morvalinth_en.ts") << QStringLiteral("source");
    QTest::newRow("German") << QStringLiteral("morvalinth_de.ts") << QStringLiteral("translation");
}

void TestTranslations::numbersKeepTheirUnits()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, element);
    QFile file(QStringLiteral(MV_SOURCE_DIR "/translations/") + catalogue);
    QVERIFY(file.open(QIODevice::ReadOnly));
    static const QRegularExpression parted(
        QStringLiteral("(?:\\d|%\\d|%n) (?:[kKMGT]i?B|k?Hz)\\b"));
    QStringList parting;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != element)
            continue;
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        if (text.contains(parted))
            parting << text;
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY2(parting.isEmpty(), qPrintable(parting.join(u'\n')));
}

MV_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
