// The places the line guard keeps DOS away from in every run, by a line and through a link, and
// the places a game's own lines keep to where the guard alone holds the run. "~" is /home/ann,
// whose XDG folders the environment moves out of the usual places, as a user may.
#include <QtTest>

#include "common/MountFixtures.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/GameSlot.h"
#include "mounting/MountState.h"
#include "mounting/RefusedPlaces.h"
#include "mounting/SystemLocationGuard.h"

using namespace mounting;

namespace {

// The tests that use this home make no files in it, so their rows must come out the same whether
// or not such a folder is on the disk.
const QString kHome = QStringLiteral("/home/ann");

// The XDG folders of the user, set for one test and put back after it.
class XdgFolders
{
public:
    // Sets the variables in the order given. An empty value is set as empty, not removed, and the
    // XDG rules treat an empty folder variable like one that is not set, so the usual places
    // apply. List a name once only: the values are put back in list order, and a repeated name
    // would end with the value of its first entry.
    explicit XdgFolders(const QList<QPair<const char *, QString>> &values)
    {
        for (const auto &[name, value] : values) {
            // The old value must be read before qputenv replaces it. Whether the variable was set
            // is kept apart, because qgetenv returns an empty array both for an empty variable and
            // for one that is not set.
            m_before.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            qputenv(name, value.toLocal8Bit());
        }
    }
    // A variable that did not exist is removed rather than set to empty, so code that tells the
    // two apart sees the old environment again.
    ~XdgFolders()
    {
        for (const auto &[name, value, set] : m_before) {
            if (set)
                qputenv(name, value);
            else
                qunsetenv(name);
        }
    }
    // A copy would put the old values back when it goes, while the first object is still in use,
    // so copying is ruled out.
    XdgFolders(const XdgFolders &) = delete;
    XdgFolders &operator=(const XdgFolders &) = delete;

private:
    struct Before
    {
        // Only the pointer is kept, so the name has to outlive the object. The string literals
        // passed in this file do.
        const char *name;
        QByteArray value;
        bool set;
    };
    QList<Before> m_before;
};

// The program's data folder for one test.
class DataFolder
{
public:
    // The member is initialised before the body runs, so it holds the old folder when App gets the
    // new one.
    explicit DataFolder(const QString &folder)
        : m_before(App.PathToAppSupport)
    {
        App.PathToAppSupport = folder;
    }
    // Runs also when a failed check leaves the test early, so the folder does not carry over into
    // the next row.
    ~DataFolder() { App.PathToAppSupport = m_before; }
    DataFolder(const DataFolder &) = delete;
    DataFolder &operator=(const DataFolder &) = delete;

private:
    QString m_before;
};

// Settings and data go to other folders inside the home, the cache, the runtime folder and the
// display's key to /data outside it. With this the rows can tell a place known by its usual name
// from one known only through the environment.
XdgFolders moved()
{
    // The object is built directly in the caller's variable, which is why it can be returned
    // although it cannot be copied. The destructor runs once, at the end of the caller's scope.
    return XdgFolders({{"XDG_CONFIG_HOME", QStringLiteral("/home/ann/conf")},
                       {"XDG_CACHE_HOME", QStringLiteral("/data/ann-cache")},
                       {"XDG_DATA_HOME", QStringLiteral("/home/ann/share")},
                       {"XDG_RUNTIME_DIR", QStringLiteral("/data/run-ann")},
                       {"XAUTHORITY", QStringLiteral("/data/xauth-ann")}});
}

} // namespace

// Lets the enum travel through a table: addColumn and QFETCH keep values in Qt's meta-type system.
// The macro has to stand outside any namespace and before the type's first use there.
Q_DECLARE_METATYPE(mounting::PlaceKind)
Q_DECLARE_METATYPE(mounting::SandboxHolds)

class TestRefusedPlaces : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each place by a line, with a case on each side of its edge: whole path components count,
    // and a folder that holds the place gives DOS the place too.
    void placesByALine_data()
    {
        QTest::addColumn<QString>("line");
        // The refused place itself and not the path in the line: "~/.dosbox/a.img" is answered
        // with "/home/ann/.dosbox". Empty means that the line is kept.
        QTest::addColumn<QString>("location");
        QTest::addColumn<PlaceKind>("kind");
        const auto settings = PlaceKind::EmulatorSettings;
        const auto cache = PlaceKind::Cache;
        const auto session = PlaceKind::DesktopSession;
        const auto shm = PlaceKind::SharedMemory;
        const auto system = PlaceKind::System;
        // Only fills the column for lines that are kept; the test does not compare the kind when
        // the location is empty.
        const PlaceKind none = PlaceKind::System;
        QTest::newRow("DOSBox's settings") << "mount e ~/.dosbox"
                                           << "/home/ann/.dosbox" << settings;
        QTest::newRow("below DOSBox's settings") << "imgmount a \"~/.dosbox/a.img\" -t floppy"
                                                 << "/home/ann/.dosbox" << settings;
        // The text begins with "~/.dosbox", but the component is ".dosboxgames". A plain
        // comparison of prefixes would refuse this folder wrongly.
        QTest::newRow("a name that begins like DOSBox's settings") << "mount e ~/.dosboxgames"
                                                                   << "" << none;
        // Quotes and a slash at the end make no difference; the answer has neither.
        QTest::newRow("written out") << "mount e \"/home/ann/.dosbox/\""
                                     << "/home/ann/.dosbox" << settings;
        // DOSBox takes a relative path in its working folder, the home folder.
        QTest::newRow("relative: Staging's and 0.74's settings")
            << "mount e .config/dosbox"
            << "/home/ann/.config/dosbox" << settings;
        QTest::newRow("relative: DOSBox-X's settings") << "mount e .config/dosbox-x"
                                                       << "/home/ann/.config/dosbox-x" << settings;
        QTest::newRow("relative: Staging's newer settings")
            << "mount e .config/dosbox-staging"
            << "/home/ann/.config/dosbox-staging" << settings;
        QTest::newRow("relative: a name beside them") << "mount e .config/dosboxes"
                                                      << "" << none;
        // ~/.config also holds the pulse folder, which is of another kind. One place is told for a
        // line, and here it is DOSBox's settings.
        QTest::newRow("the folder that holds them") << "mount e ~/.config"
                                                    << "/home/ann/.config/dosbox" << settings;
        // The ".." is resolved before the comparison, so the way through Games does not hide the
        // target.
        QTest::newRow("through a parent reference") << "mount e ~/Games/../.config/dosbox"
                                                    << "/home/ann/.config/dosbox" << settings;
        // The environment's folder counts in addition to the usual one: ~/.config/dosbox is
        // refused in this same table although XDG_CONFIG_HOME points to ~/conf.
        QTest::newRow("the settings the XDG folder names") << "mount e ~/conf/dosbox"
                                                           << "/home/ann/conf/dosbox" << settings;
        QTest::newRow("the XDG folder of settings itself") << "mount e ~/conf"
                                                           << "/home/ann/conf/dosbox" << settings;
        QTest::newRow("a name beside the XDG folder") << "mount e ~/confx"
                                                      << "" << none;
        QTest::newRow("DOSBox-X's data folder") << "mount e ~/share/dosbox-x"
                                                << "/home/ann/share/dosbox-x" << settings;
        // Refused although XDG_CACHE_HOME now points to /data/ann-cache, since programs that
        // ignore the variable still use the usual folder.
        QTest::newRow("the caches") << "mount e ~/.cache"
                                    << "/home/ann/.cache" << cache;
        QTest::newRow("below the caches") << "mount e ~/.cache/fontconfig"
                                          << "/home/ann/.cache" << cache;
        QTest::newRow("a name like the caches'") << "mount e ~/.cachegames"
                                                 << "" << none;
        QTest::newRow("the caches the XDG folder names") << "mount e /data/ann-cache/mesa"
                                                         << "/data/ann-cache" << cache;
        // /data holds the cache, the runtime folder and the display's key of this environment. The
        // cache is the one told.
        QTest::newRow("a folder that holds them") << "mount e /data"
                                                  << "/data/ann-cache" << cache;
        QTest::newRow("a name beside them") << "mount e /data/ann-cache2"
                                            << "" << none;
        QTest::newRow("the sound cookie's folder") << "mount e ~/.config/pulse"
                                                   << "/home/ann/.config/pulse" << session;
        QTest::newRow("the sound cookie's XDG folder") << "mount e ~/conf/pulse"
                                                       << "/home/ann/conf/pulse" << session;
        QTest::newRow("a name like the sound's") << "mount e ~/conf/pulsegames"
                                                 << "" << none;
        // The place is a file here, not a folder, and the line mounts it as an image. The file
        // counts like a folder: by its whole name.
        QTest::newRow("the display's key as an image") << "imgmount a ~/.Xauthority -t floppy"
                                                       << "/home/ann/.Xauthority" << session;
        QTest::newRow("a name like the display's key") << "imgmount a ~/.Xauthority2 -t floppy"
                                                       << "" << none;
        // A boot line names an image without any drive, and it is judged like the mounts.
        QTest::newRow("the display's key the environment names") << "boot /data/xauth-ann"
                                                                 << "/data/xauth-ann" << session;
        QTest::newRow("the session's runtime folder") << "mount e /data/run-ann"
                                                      << "/data/run-ann" << session;
        QTest::newRow("the sound server's sockets in it") << "mount e /data/run-ann/pulse"
                                                          << "/data/run-ann" << session;
        QTest::newRow("a name beside the runtime folder") << "mount e /data/run-annex"
                                                          << "" << none;
        QTest::newRow("the display's sockets") << "mount e /tmp/.X11-unix"
                                               << "/tmp/.X11-unix" << session;
        QTest::newRow("a name like the display's sockets") << "mount e /tmp/.X11-unixx"
                                                           << "" << none;
        QTest::newRow("shared memory") << "mount e /dev/shm"
                                       << "/dev/shm" << shm;
        QTest::newRow("below shared memory") << "mount e /dev/shm/x"
                                             << "/dev/shm" << shm;
        // It is no longer shared memory but still lies in /dev, so the answer changes from one
        // place to the wider one instead of becoming empty.
        QTest::newRow("a name like shared memory's, a device all the same") << "mount e /dev/shmx"
                                                                            << "/dev" << system;
        QTest::newRow("the emulators' settings of the program's runs")
            << "mount e \"/home/ann/.local/share/mv/Emulator Settings/DOSBox\""
            << "/home/ann/.local/share/mv/Emulator Settings" << settings;
        QTest::newRow("the folder of them all")
            << "mount e \"/home/ann/.local/share/mv/Emulator Settings\""
            << "/home/ann/.local/share/mv/Emulator Settings" << settings;
        // A folder beside the emulators' settings is kept here, though it lies in the program's
        // data folder: a line is refused for the places inside that folder or for a folder holding
        // them.
        QTest::newRow("a name like theirs")
            << "mount e \"/home/ann/.local/share/mv/Emulator Settingsx\""
            << "" << none;
        // The home holds several of the places above, yet it is told as itself and as a system
        // place, not as the first place found in it.
        QTest::newRow("the home folder itself") << "mount e ~"
                                                << "/home/ann" << system;
        QTest::newRow("a game in the home folder") << "mount e ~/Games/keen"
                                                   << "" << none;
    }

    void placesByALine()
    {
        QFETCH(QString, line);
        QFETCH(QString, location);
        QFETCH(PlaceKind, kind);
        // Both objects need a name. An unnamed one would be destroyed at the end of its own
        // statement, and the checks would then run against the real environment.
        const XdgFolders xdg = moved();
        const DataFolder data(QStringLiteral("/home/ann/.local/share/mv"));
        QCOMPARE(refusedMountLine(line, kHome), location);
        // The same verdict is asked twice, first for the bare location and here with its reason
        // and kind. No game places are passed, so a line can only be left out for what it reaches.
        const QList<LeftOutLine> out = ownLinesLeftOut({line}, kHome, {}, SandboxHolds::Yes);
        QCOMPARE(out.size(), location.isEmpty() ? 0 : 1);
        // A failed QCOMPARE leaves the function, so with a location the list has exactly one entry
        // by the time first() is called.
        if (!location.isEmpty()) {
            QCOMPARE(out.first().reason, LeftOutReason::SystemLocation);
            QCOMPARE(out.first().location, location);
            QCOMPARE(out.first().place, kind);
        }
    }

    // A link in a folder DOS gets leads DOS wherever it points: to the places no game needs the
    // guard follows it whatever holds the run; to the system's folders where the guard alone does.
    void placesThroughALink_data()
    {
        QTest::addColumn<QString>("target"); // below the test's home, or absolute
        QTest::addColumn<SandboxHolds>("holds");
        QTest::addColumn<bool>("refused");
        // Each place gets two rows, one for a sandboxed run and one where the guard alone holds
        // it. Most answers are the same in both; /etc is the one that differs.
        for (const auto &[holds, name] : {std::pair {SandboxHolds::Yes, "sandboxed"},
                                          std::pair {SandboxHolds::No, "guard alone"}}) {
            // The name is copied into the lambda under its own name because a structured binding
            // cannot be captured directly before C++20. The return type is spelled out as a
            // reference: the values streamed after the call must go into the table's row and not
            // into a copy.
            const auto row = [name = name](const char *what) -> QTestData & {
                return QTest::addRow("%s, %s", what, name);
            };
            row("DOSBox's settings") << ".dosbox" << holds << true;
            row("Staging's settings file") << ".config/dosbox/dosbox-staging.conf" << holds << true;
            row("the folder above the settings") << ".config" << holds << true;
            row("the sound cookie") << ".config/pulse/cookie" << holds << true;
            row("the display's key") << ".Xauthority" << holds << true;
            row("the caches") << ".cache" << holds << true;
            row("shared memory") << "/dev/shm" << holds << true;
            // The sandbox gives the run its own emulator's settings and configuration file.
            row("the runs' emulator settings")
                << ".local/share/mv/Emulator Settings/DOSBox Staging" << holds << true;
            row("the runs' configurations") << ".local/share/mv/Configurations" << holds << true;
            row("the program's data folder") << ".local/share/mv" << holds << true;
            // Judged by where it leads, also before that is there: a profile folder made later,
            // DOSBox-X's settings before its first run, the game's captures folder.
            row("a profile folder made later")
                << ".local/share/mv/Configurations/LATER" << holds << true;
            // The test makes .config/dosbox but not .config/dosbox-x, so this link points at
            // nothing and can only be judged by its path.
            row("an emulator's settings before its first run")
                << ".config/dosbox-x" << holds << true;
            // No rule knows this folder by itself. It is refused because the test hands the guard
            // ~/Pictures as the game's captures folder, and Shots lies below it.
            row("the captures folder") << "Pictures/Shots" << holds << true;
            // Kept when the line is judged alone, without the game's places. The whole guard
            // further down still drops the drive when it holds the run by itself.
            row("another game") << "Games/other" << holds << false;
            row("a name like DOSBox's settings") << ".dosboxgames" << holds << false;
            // The sandbox keeps the system's folders away on its own, so a link to /etc matters
            // only without it.
            row("a system folder") << "/etc" << holds << (holds == SandboxHolds::No);
            // A folder that holds one of them leads DOS there too.
            row("the root folder") << "/" << holds << true;
            row("the devices, with shared memory") << "/dev" << holds << true;
            // An empty target stands for the home folder itself, which holds most of the places
            // above.
            row("the home folder") << "" << holds << true;
        }
    }

    // Makes a home on disk with one link inside a game's folder and judges the same drive twice:
    // as the game's own line through ownLinesLeftOut, then as the program's drive through
    // guardSystemLocations. Links have to be real files, so unlike the table of lines this test
    // cannot use /home/ann.
    void placesThroughALink()
    {
        QFETCH(QString, target);
        QFETCH(SandboxHolds, holds);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString home = dir.filePath(QStringLiteral("home"));
        // Only part of the targets is made. Rows such as Configurations/LATER and Pictures/Shots
        // depend on their folder being absent.
        for (const char *folder :
             {".dosbox", ".dosboxgames", ".config/dosbox", ".config/pulse", ".cache", "Games/other",
              "Games/keen/DATA", ".local/share/mv/Emulator Settings/DOSBox Staging",
              ".local/share/mv/Configurations"})
            QVERIFY(QDir().mkpath(home + QLatin1Char('/') + QLatin1String(folder)));
        for (const char *file :
             {".Xauthority", ".config/pulse/cookie", ".config/dosbox/dosbox-staging.conf"}) {
            QFile f(home + QLatin1Char('/') + QLatin1String(file));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QString game = home + QStringLiteral("/Games/keen");
        const QString to = target.startsWith(QLatin1Char('/')) ? target
            : target.isEmpty()                                 ? home
                                                               : home + u'/' + target;
        // The link lies one folder below the mounted one, so the guard has to look into DATA to
        // find it. Creating it succeeds even when the target does not exist.
        QVERIFY(QFile::link(to, game + QStringLiteral("/DATA/LNK")));
        // Empty values bring back the usual places below the test's home. Without this, a
        // developer's own XDG settings could move them and change the result.
        const XdgFolders xdg({{"XDG_CONFIG_HOME", QString()}, {"XDG_CACHE_HOME", QString()}});
        const DataFolder data(home + QStringLiteral("/.local/share/mv"));

        // The game's own line and the program's drive, alike.
        const QString line = QStringLiteral("mount e \"") + game + u'"';
        const QString captures = home + QStringLiteral("/Pictures");
        // nullopt means that the game's places are unknown, so a link is not refused merely for
        // leaving the game. The last argument adds the captures folder to the places DOS is kept
        // from.
        const QList<LeftOutLine> out
            = ownLinesLeftOut({line}, home, {}, holds, std::nullopt, {captures});
        QCOMPARE(out.size(), refused ? 1 : 0);
        if (refused)
            QCOMPARE(out.first().link, game + QStringLiteral("/DATA/LNK"));
        mvtest::MountWorld w(home);
        // The guard takes the game's places from here and from the drives in the state, which is
        // why a link to Games/other now counts as leading out.
        w.game.PathToGameFldr = game;
        w.game.capturesfldr = captures;
        // The line stands among the program's own mounts this time, not in the game's Autoexec,
        // and must be dropped from this very list.
        w.state.lines = {line};
        guardSystemLocations(w.state, w.game, home, holds);
        // In a run the guard knows the game's places: where it alone holds the run, every link
        // that leads out of them (none of these stays in the game) takes the drive out.
        const bool leftInRun = refused || holds == SandboxHolds::No;
        // For Games/other this gives false in a sandbox and true with the guard alone, while the
        // check on the single line above gave false for both.
        QCOMPARE(w.state.lines.isEmpty(), leftInRun);
        const QString reason = w.state.problems.join(u'\n');
        if (leftInRun)
            QVERIFY2(reason.contains(QLatin1String("LNK")), qPrintable(reason));
        // The reason names the link and where it leads, not a place beside it.
        if (refused) {
            const QString quoted = u'"' + QFileInfo(to).canonicalFilePath() + u'"';
            QVERIFY2(reason.contains(quoted), qPrintable(reason));
        }
    }

    // A link that leads nowhere yet is judged where the system will take it: its ".." climbs from
    // where the game's folder really lies, here on another disk that the home's Games links to.
    void aLinkClimbsFromWhereTheGameLies_data()
    {
        QTest::addColumn<QString>("dataFolder"); // below the test's folder
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("refused");
        // The game really lies in disk/Games/keen, so "../.." reaches disk and the link ends in
        // disk/mv/Configurations/LATER, inside the data folder. Counted from home/Games/keen it
        // would seem to lead to home/mv and be missed.
        QTest::newRow("to a profile folder made later on the game's disk")
            << "disk/mv"
            << "../../mv/Configurations/LATER" << true;
        // The reverse case: the link really ends in disk/.local/share/mv, which is nobody's data
        // folder here. Counted from the written path it would hit home/.local/share/mv and the
        // line would be refused for nothing.
        QTest::newRow("to a like-named place on the game's disk, beside the data folder")
            << "home/.local/share/mv"
            << "../../.local/share/mv/Configurations/LATER" << false;
    }

    void aLinkClimbsFromWhereTheGameLies()
    {
        QFETCH(QString, dataFolder);
        QFETCH(QString, target);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString home = dir.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("disk/Games/keen"))));
        QVERIFY(QDir().mkpath(dir.filePath(dataFolder + QStringLiteral("/Configurations"))));
        QVERIFY(QDir().mkpath(home));
        // With this link the written path home/Games/keen and the real one, disk/Games/keen,
        // differ, and the two rows depend on that difference.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("disk/Games")),
                            home + QStringLiteral("/Games")));
        const QString game = home + QStringLiteral("/Games/keen");
        // The target is stored as written, relative, and LATER is never made. The path can
        // therefore not be looked up as a whole and has to be worked out step by step.
        QVERIFY(QFile::link(target, game + QStringLiteral("/LNK")));
        const XdgFolders xdg({{"XDG_CONFIG_HOME", QString()}, {"XDG_CACHE_HOME", QString()}});
        const DataFolder data(dir.filePath(dataFolder));
        const QString line = QStringLiteral("mount c \"") + game + u'"';
        // The data folder is refused in both modes, and without game places a link elsewhere is
        // kept in both, so one expectation serves the two.
        for (const SandboxHolds holds : {SandboxHolds::Yes, SandboxHolds::No}) {
            const QList<LeftOutLine> out = ownLinesLeftOut({line}, home, {}, holds);
            QCOMPARE(out.size(), refused ? 1 : 0);
            // The link is told by the path the user knows, through the home's Games folder, not by
            // its real place on the other disk.
            if (refused)
                QCOMPARE(out.first().link, game + QStringLiteral("/LNK"));
        }
    }

    // In every mode a game's own drive lines keep to the folders its drive pages name, and to the
    // images they mount: an image beside one of those is none of the game's.
    void gamePlacesWhereTheGuardAloneHolds_data()
    {
        QTest::addColumn<QStringList>("drives");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("outside"); // the path told, empty when the line is kept
        // What the drive pages gave: the folder /games/keen and one image. "C:" only changes the
        // DOS drive and adds no place.
        const QStringList keen = {"mount c \"/games/keen\"",
                                  "imgmount a \"/games/disks/FLOPPY1.IMG\" -t floppy", "C:"};
        QTest::newRow("a folder of the game") << keen << "mount e /games/keen/cd"
                                              << "";
        QTest::newRow("the game folder again") << keen << "mount e \"/games/keen/\""
                                               << "";
        // Choosing FLOPPY1.IMG opens that file and not its folder, since the other files in
        // /games/disks were never chosen.
        QTest::newRow("the folder of the images as a drive") << keen << "mount e /games/disks"
                                                             << "/games/disks";
        QTest::newRow("a folder beside the images") << keen << "mount e /games/disks/saves"
                                                    << "/games/disks/saves";
        // The path is a DOS path on drive C, which the game already has. It names nothing on the
        // host that could lie outside.
        QTest::newRow("an image on a DOS drive") << keen << "imgmount d c:\\cd.iso -t iso"
                                                 << "";
        // An unmount takes a drive away and reaches no new folder, so there is no path to compare.
        QTest::newRow("an unmount") << keen << "mount -u e"
                                    << "";
        QTest::newRow("the documents") << keen << "mount e ~/Documents"
                                       << "/home/ann/Documents";
        QTest::newRow("the documents, relative") << keen << "mount e Documents"
                                                 << "/home/ann/Documents";
        QTest::newRow("another game") << keen << "mount e /games/other"
                                      << "/games/other";
        QTest::newRow("a name that begins like the game's") << keen << "mount e /games/keenx"
                                                            << "/games/keenx";
        // Resolved first, the path is /games/other. Compared as written it would seem to lie in
        // /games/keen.
        QTest::newRow("out of the game by a parent reference")
            << keen << "mount e /games/keen/../other"
            << "/games/other";
        // Holding one of the game's places does not make a folder one of them; this one would open
        // the other games too.
        QTest::newRow("the folder that holds the games") << keen << "mount e /games"
                                                         << "/games";
        QTest::newRow("a stick") << keen << "mount e /media/ann/STICK"
                                 << "/media/ann/STICK";
        QTest::newRow("another user's home") << keen << "mount e /home/bob"
                                             << "/home/bob";
        QTest::newRow("an image elsewhere") << keen << "imgmount d /srv2/cd.iso -t iso"
                                            << "/srv2/cd.iso";
        QTest::newRow("a booter elsewhere") << keen << "boot /games/other/a.img"
                                            << "/games/other/a.img";
        // An image kept in the home folder itself gives only itself.
        const QStringList inHome = {"imgmount a ~/floppy.img -t floppy"};
        // The same file on another drive letter is still the chosen image.
        QTest::newRow("the image in the home folder")
            << inHome << "imgmount b ~/floppy.img -t floppy"
            << "";
        QTest::newRow("another image in the home folder")
            << inHome << "imgmount b ~/floppy2.img -t floppy"
            << "/home/ann/floppy2.img";
    }

    void gamePlacesWhereTheGuardAloneHolds()
    {
        QFETCH(QStringList, drives);
        QFETCH(QString, line);
        QFETCH(QString, outside);
        // Turns the drive lines into the places the single line must stay in. The relative path
        // and "~" in the rows are read from kHome.
        const QList<LeftOutLine> alone
            = ownLinesLeftOut({line}, kHome, {}, SandboxHolds::No, gamePlaces(drives, {}, kHome));
        QCOMPARE(alone.size(), outside.isEmpty() ? 0 : 1);
        // A folder outside is told as such, an image the user did not choose as not chosen.
        const LeftOutReason why = line.startsWith(QLatin1String("mount"))
            ? LeftOutReason::OutsideGamePlaces
            : LeftOutReason::NotChosen;
        // A folder or image in the game's places gives an empty list, so there is no first entry
        // to look at.
        if (!outside.isEmpty()) {
            QCOMPARE(alone.first().reason, why);
            QCOMPARE(alone.first().location, outside);
        }
        // One rule, whatever holds the run.
        QCOMPARE(
            ownLinesLeftOut({line}, kHome, {}, SandboxHolds::Yes, gamePlaces(drives, {}, kHome))
                .size(),
            alone.size());

        // The whole guard of a run: the game's drives are its places, the line is told.
        mvtest::MountWorld w(kHome);
        // The line under test is the game's own and goes into Autoexec, while the drives that
        // define its places go into the state. Swapped, the line would count as a place itself.
        w.game.Autoexec[0] = line;
        w.state.lines = drives;
        for (const SandboxHolds holds : {SandboxHolds::No, SandboxHolds::Yes}) {
            // The guard adds to the state's problems, so each mode starts from a fresh copy;
            // otherwise the second round would count the first one's message too.
            mounting::MountState state = w.state;
            const QStringList kept = guardSystemLocations(state, w.game, kHome, holds);
            const bool left = !outside.isEmpty();
            // A line left out becomes empty but keeps its slot, so the other Autoexec lines stay
            // at their positions.
            QCOMPARE(kept.at(0), left ? QString() : line);
            QCOMPARE(state.problems.size(), left ? 1 : 0);
            // With the way out: the drive page to choose it on, or the image to name.
            const QString cdPage
                = line.contains(QLatin1String("-t iso")) ? "CD-ROM page" : "floppy page";
            const QString wayOut
                = why == LeftOutReason::OutsideGamePlaces ? QStringLiteral("drive pages") : cdPage;
            // An image beside a chosen one is named by its name, as its page lists it.
            const QString named
                = why == LeftOutReason::NotChosen ? QFileInfo(outside).fileName() : outside;
            // The message must name both what was refused and what to do about it. For
            // "/srv2/cd.iso" these are "cd.iso" and "CD-ROM page"; for "/games/other" the whole
            // path and "drive pages".
            if (left)
                QVERIFY2(state.problems.first().contains(named)
                             && state.problems.first().contains(wayOut),
                         qPrintable(state.problems.first()));
        }
    }

    // Each kind of place is told as what it is to the user.
    void toldAsWhatTheyAre_data()
    {
        QTest::addColumn<QString>("line");
        // A part of the message and not all of it, so the sentence around it may change. Rows that
        // quote a path also fix which place is named.
        QTest::addColumn<QString>("words");
        QTest::newRow("settings") << "mount e ~/.dosbox"
                                  << "settings folder";
        QTest::newRow("caches") << "mount e ~/.cache"
                                << "caches";
        QTest::newRow("desktop session") << "mount e ~/.config/pulse"
                                         << "desktop session";
        QTest::newRow("shared memory") << "mount e /dev/shm"
                                       << "memory your programs share";
        QTest::newRow("system") << "mount e /etc"
                                << "the system folder \"/etc\"";
        // The same /etc as in the row above, but the line names a file in it, and the message must
        // then say file and give the file's own path.
        QTest::newRow("a system file") << "imgmount a /etc/passwd -t floppy"
                                       << "the system file \"/etc/passwd\"";
        QTest::newRow("the home folder") << "mount e ~"
                                         << "your home folder \"/home/ann\"";
        QTest::newRow("the data folder")
            << "mount e ~/.local/share/mv"
            << "Morvalinth's data folder \"/home/ann/.local/share/mv\"";
        // The line names one profile, Keen, and the message names the folder of all profiles,
        // since that is the place that is kept from DOS.
        QTest::newRow("a profile folder")
            << "mount e ~/.local/share/mv/Configurations/Keen"
            << "a game's profile folder \"/home/ann/.local/share/mv/Configurations\"";
    }

    void toldAsWhatTheyAre()
    {
        QFETCH(QString, line);
        QFETCH(QString, words);
        // Only the data folder is set here. The other rows use the usual places, which stay
        // refused wherever the XDG variables point.
        const DataFolder data(QStringLiteral("/home/ann/.local/share/mv"));
        mvtest::MountWorld w(kHome);
        // Given as the game's own line, without any drives in the state.
        w.game.Autoexec[0] = line;
        guardSystemLocations(w.state, w.game, kHome, SandboxHolds::Yes);
        // One line gives one message, even for the home folder or the data folder, which hold
        // several refused places at once.
        QCOMPARE(w.state.problems.size(), 1);
        QVERIFY2(w.state.problems.first().contains(words), qPrintable(w.state.problems.first()));
        // Only a folder of the system is one.
        if (!words.contains(QLatin1String("system folder")))
            QVERIFY2(!w.state.problems.first().contains(QLatin1String("system folder")),
                     qPrintable(w.state.problems.first()));
    }
};

// The moc file follows for the same reason as in any test whose Q_OBJECT class is declared in its
// source file: without it the class's meta-object has no definition and the program does not link.
MV_TEST_MAIN(TestRefusedPlaces)
#include "tst_refusedplaces.moc"
