// Every stored path may be kept in the home-relative form "~/...": each place that reads one
// reaches the folder or file in the home folder, never a path that starts with "~" (which names
// nothing on the host) or the working folder.
#include <QDir>
#include <QFile>
#include <QTest>

#include "common/RecordingSink.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/EmulatorFacts.h"
#include "emulator/CommandLine.h"
#include "emulator/ConfFixtures.h"
#include "emulator/ConfigWriter.h"
#include "emulator/RunExecutable.h"
#include "gamefiles/FileIdDiz.h"
#include "gamefiles/ReadmeOpening.h"
#include "images/ImageMakerWizard.h"
#include "mounting/DriveCommands.h"
#include "mounting/DrivePageValues.h"
#include "mounting/MountInputs.h"
#include "mounting/MountPaths.h"
#include "mounting/MountState.h"
#include "platform/FileManager.h"
#include "platform/PathForms.h"
#include "platform/StoredPaths.h"
#include "settings/keyboard/KeyMapperRules.h"
#include "windows/NonListedChoice.h"
#include "windows/ToolboxCopy.h"

namespace {

// Index into App.Games that gameState, the store functions and the readers share, so a stored
// value and the read after it meet in the same slot. It has to stay below the 20 slots gameState
// assigns.
constexpr qint64 kGame = 14;

QString inHome(const QString &relative)
{
    return QDir::homePath() + QLatin1Char('/') + relative;
}

// Runs after the reset in init, so no row sees a path that an earlier row stored in a game.
void gameState()
{
    const GameSlot standard = conftest::standardSlot(conftest::dosbox074());
    // Replaces the whole list. The indices 0 to 19 cover both slots the table writes: kGame, and
    // slot 0 for the base drive.
    App.Games.assign(20, standard);
    App.NumberOfGames = kGame;
    // Given in full, so the value under test is the one home-relative path in this setup.
    App.PathToConfigurations = inHome(QStringLiteral("Data/Configurations"));
    App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
    App.vv = 74;
    App.dosboxversion = {QStringLiteral("0.74-3"), QStringLiteral("74")};
    App.DosbMbStr = core::BuildTag::MB6;
    App.Games[kGame].GameTitle = QStringLiteral("Keen");
    App.Games[kGame].ProfilShortname = QStringLiteral("Keen");
    App.CurrentSelGame = kGame;
}

// The value of `key` in the configuration written for the game.
QString configurationValue(const QString &key)
{
    // The configuration is written anew on each call, after the row has stored its value, so the
    // line read back reflects that value.
    const emulator::ConfWriteResult written = emulator::writeConfiguration();
    // A helper that returns text cannot fail the test itself. The error goes back as the value,
    // and the comparison in eachReader then shows it beside the expected path.
    if (!written.ok())
        return QStringLiteral("not written: ") + written.errorText;
    const QString text = QString::fromUtf8(mvtest::fileBytes(written.path));
    // The "=" belongs to the match, so a longer key with the same beginning is passed over. For
    // "captures=/x/Shots" the key has 8 characters and mid(9) gives "/x/Shots". The first matching
    // line wins.
    for (const QString &line : text.split(u'\n')) {
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    }
    return QStringLiteral("no line ") + key;
}

// One place that reads a stored path: `store` puts the "~/..." text into App, and `hostPath` then
// runs the real reader and returns what it reached. eachReader calls them in that order, after
// making the file or folder.
struct StoredPathUse
{
    const char *name;
    // The relative path under the home folder the value names; the field gets "~/" + it.
    const char *relative;
    bool file; // a file is made there, else a folder
    // Plain function pointers, so the lambdas of the table can capture nothing and have to work
    // through App and the constants above.
    void (*store)(const QString &stored);
    QString (*hostPath)(); // the path the place reaches
};

// To cover another reader, add a row: eachReader_data makes a test row of each entry and finds it
// by its index. The value `hostPath` returns must equal the home folder, a slash and `relative`,
// with no slash at the end.
const StoredPathUse kUses[] = {
    {"images folder: the image wizard's folder", "Stored/Imgs", false,
     [](const QString &s) { App.PathToimages = s; },
     [] {
         images::ImageMakerWizard wizard(EmulatorFacts::fromApp());
         return wizard.request().folder;
     }},
    {"images folder: where the disk image chooser starts", "Stored/Imgs", false,
     [](const QString &s) { App.PathToimages = s; },
     [] {
         return mounting::diskImageRequest(mounting::DrivePageValues(), 0, false, App.PathToimages)
             .startFolder;
     }},
    {"Toolbox of the installation: the copy's source", "Stored/Toolbox", false,
     [](const QString &s) { App.PathToToolbox[0] = s; }, [] { return windows::toolboxSource(); }},
    {"captures folder: the configuration", "Stored/Shots", false,
     [](const QString &s) { App.Games[kGame].capturesfldr = s; },
     [] { return configurationValue(QStringLiteral("captures")); }},
    {"key-mapper folder: the configuration", "Stored/Keys", false,
     [](const QString &s) { App.Games[kGame].PathToMapper = s; },
     [] { return QFileInfo(configurationValue(QStringLiteral("mapperfile"))).path(); }},
    {"key-mapper folder: the key-mapper sheet", "Stored/Keys", false,
     [](const QString &s) { App.Games[kGame].PathToMapper = s; },
     [] { return settings::fullMapperFolder(App.Games[kGame].PathToMapper.toString()); }},
    {"language file: the configuration", "Stored/german.lng", true,
     [](const QString &s) {
         App.PathToLang = s;
         App.UseLanguageFile = true;
     },
     [] { return configurationValue(QStringLiteral("language")); }},
    {"drive C folder: the mount command", "Stored/Game", false,
     [](const QString &s) { App.Games[kGame].Drivepathes[1] = s; },
     [] {
         // The emulator facts are the one input filled in; the drive letter and the path come as
         // arguments, and the mount state starts out empty.
         mounting::MountInputs in;
         in.emulator = EmulatorFacts::fromApp();
         mounting::MountState state;
         QString quoted
             = mounting::quotedPath(App.Games[kGame].Drivepathes[1].toString(),
                                    mounting::PathUse::Folder, QStringLiteral("C:"), in, state);
         // The comparison is with a bare path, so the double quotes meant for the mount command
         // are taken out.
         return quoted.remove(u'"');
     }},
    {"game folder: a readme", "Stored/Game", false,
     [](const QString &s) { App.Games[kGame].PathToGameFldr = s; },
     [] {
         QFile file(inHome(QStringLiteral("Stored/Game/README")));
         file.open(QIODevice::WriteOnly);
         file.close();
         QString opened;
         // The handler takes the path in place of a real opening, and returns true to report
         // success.
         platform::setOpenHandlerForTesting([&opened](const QString &path) {
             opened = path;
             return true;
         });
         gamefiles::openReadme(App.Games[kGame].PathToGameFldr.toString(),
                               QStringLiteral("README"));
         // The handler refers to the local `opened`, so it must be taken out before this function
         // returns.
         platform::setOpenHandlerForTesting({});
         // Had the handler not been called, `opened` would be empty and its folder would not match
         // the expected one.
         return QFileInfo(opened).path();
     }},
    {"game folder: its FILE_ID.DIZ", "Stored/Game", false,
     [](const QString &s) { App.Games[kGame].PathToGameFldr = s; },
     [] {
         mvtest::writeFile(inHome(QStringLiteral("Stored/Game/FILE_ID.DIZ")), "Keen\r\n");
         return QFileInfo(gamefiles::findFileIdDiz(App.Games[kGame])).path();
     }},
    {"base drive C: where a program is looked for", "Stored/Base", false,
     [](const QString &s) {
         // The base drive's path is kept in slot 0, not in the slot of the game under test.
         App.BaseDrivecName = QStringLiteral("Base");
         App.Games[0].OldDrivePath = s;
     },
     [] { return windows::firstBrowseFolder(); }},
    {"emulator: the program started", "Stored/bin/dosbox", true,
     [](const QString &s) { App.PathToDosbox = s; },
     [] { return emulator::executableForCurrentVariant().program; }},
};

} // namespace

class TestStoredHomePaths : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        resetAppForTesting();
        gameState();
    }

    // The rows carry an index, since an int passes through QFETCH without registering the struct
    // as a metatype.
    void eachReader_data()
    {
        QTest::addColumn<int>("use");
        for (int i = 0; i < int(std::size(kUses)); ++i)
            QTest::newRow(kUses[i].name) << i;
    }
    void eachReader()
    {
        QFETCH(int, use);
        mvtest::RecordingSink sink;
        const StoredPathUse &u = kUses[use];
        const QString relative = QString::fromLatin1(u.relative);
        const QString full = inHome(relative);
        // The item exists before the value is stored and read, so a reader that looks for it on
        // disk finds it.
        if (u.file)
            QVERIFY(mvtest::writeFile(full, "x", true));
        else
            QVERIFY(QDir().mkpath(full));
        // For "Stored/Imgs" the field gets "~/Stored/Imgs" and the reader must return the home
        // folder followed by "/Stored/Imgs". Both the stored text handed back unchanged and a path
        // under the working folder fail.
        u.store(QStringLiteral("~/") + relative);
        QCOMPARE(u.hostPath(), full);
    }

    // The one reading of a stored path: the forms a list may hold.
    void forms_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("host");
        // A made-up home, handed to the function as an argument in forms, so the expected paths do
        // not depend on who runs the test.
        const QString home = QStringLiteral("/home/ann");
        QTest::newRow("home-relative") << "~/Games/Keen" << home + "/Games/Keen";
        QTest::newRow("home itself") << "~" << home;
        QTest::newRow("home with slash") << "~/" << home;
        QTest::newRow("older form with a slash before") << "/~/Games" << home + "/Games";
        QTest::newRow("doubled and trailing slashes") << "~//Games//Keen/" << home + "/Games/Keen";
        // The slash at the end goes from full paths too, not just from home-relative ones.
        QTest::newRow("full path") << "/srv/games/Keen/"
                                   << "/srv/games/Keen";
        QTest::newRow("tilde inside a name") << "/srv/~keen"
                                             << "/srv/~keen";
        // A "~" followed by a name is not read as the home folder: the result is empty, not a
        // guess at another user's folder.
        QTest::newRow("a user's home") << "~ann/Games"
                                       << "";
        // A relative path is refused with an empty result, as joining it to the working folder
        // would make its meaning depend on where the program was started.
        QTest::newRow("relative") << "Games/Keen"
                                  << "";
        QTest::newRow("old colon form") << "Macintosh HD:Games"
                                        << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void forms()
    {
        QFETCH(QString, stored);
        QFETCH(QString, host);
        QCOMPARE(platform::fullHostPath(stored, QStringLiteral("/home/ann"), false), host);
    }
};

MV_TEST_MAIN(TestStoredHomePaths)
#include "tst_storedhomepaths.moc"
