#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppSupportFolders.h"
#include "core/SlotText.h"
#include "platform/MemoryAdvice.h"
#include "platform/PathForms.h"
#include "platform/SpecialFolders.h"
#include "platform/TextCompare.h"
#include "platform/WindowActivation.h"
#include "startup/SingleInstance.h"

#include <algorithm>

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

class TestPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { resetAppForTesting(); }

    // Names compare letter case aside and, since a Mac keeps its names decomposed ("A" and the
    // combining diaeresis) where Linux has the one letter, in either form of a letter: every
    // comparison of names (sameText, for views, literals and slot texts alike), the order of the
    // lists (compareText) and the letters typed into a list (startsWithText). A name's spelling
    // still counts: "ß" is not "ss", nor "Ä" an "A".
    void namesMatchInEitherForm_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::addColumn<bool>("aStartsWithB");

        QTest::newRow("composed and decomposed")
            << u"\u00c4rger"_qs << u"A\u0308rger"_qs << true << true;
        QTest::newRow("decomposed and composed")
            << u"A\u0308rger"_qs << u"\u00c4rger"_qs << true << true;
        QTest::newRow("letter case and form")
            << u"\u00c4RGER"_qs << u"a\u0308rger"_qs << true << true;
        QTest::newRow("two marks in another order")
            << u"q\u0307\u0323"_qs << u"q\u0323\u0307"_qs << true << true;
        QTest::newRow("Hangul syllable and its letters")
            << u"\ud55c"_qs << u"\u1112\u1161\u11ab"_qs << true << true;
        QTest::newRow("decomposed inside a path")
            << u"~/Spiele/Ra\u0308tsel/R\u00c4TSEL.EXE"_qs
            << u"~/spiele/r\u00e4tsel/ra\u0308tsel.exe"_qs << true << true;
        QTest::newRow("decomposed against a Latin-1 word")
            << u"Cafe\u0301"_qs << u"CAF\u00c9"_qs << true << true;
        QTest::newRow("prefix in the other form")
            << u"A\u0308rger im Paradies"_qs << u"\u00e4rger"_qs << false << true;
        QTest::newRow("accented letter is no plain one")
            << u"A\u0308rger"_qs << u"A"_qs << false << false;
        QTest::newRow("plain letter is no accented one")
            << u"Arger"_qs << u"\u00c4rger"_qs << false << false;
        QTest::newRow("sharp s is not ss") << u"Stra\u00dfe"_qs << u"STRASSE"_qs << false << false;
        QTest::newRow("letter case alone") << u"DOOM"_qs << u"doom"_qs << true << true;
        QTest::newRow("different names") << u"Doom"_qs << u"Keen"_qs << false << false;
    }
    void namesMatchInEitherForm()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QFETCH(bool, aStartsWithB);
        QCOMPARE(platform::sameText(QStringView(a), QStringView(b)), same);
        QCOMPARE(platform::sameText(QStringView(b), QStringView(a)), same);
        QCOMPARE(platform::sameTextAny(QStringView(a), {QStringView(u"none"), QStringView(b)}),
                 same);
        QCOMPARE(platform::sameText(SlotText(a), b), same);
        QCOMPARE(platform::sameText(QStringView(a), SlotText(b)), same);
        QCOMPARE(platform::sameText(SlotText(a), SlotText(b)), same);
        QCOMPARE(platform::sameText(SlotText(a), QUtf8StringView(b.toUtf8())), same);
        if (std::all_of(b.cbegin(), b.cend(), [](QChar c) { return c.unicode() < 0x100; })) {
            const QByteArray latin1 = b.toLatin1();
            QCOMPARE(platform::sameText(QStringView(a), QLatin1String(latin1)), same);
            QCOMPARE(platform::sameText(SlotText(a), QLatin1String(latin1)), same);
        }
        QCOMPARE(platform::compareText(a, b) == 0, same);
        QCOMPARE(platform::startsWithText(a, b), aStartsWithB);
    }

    // Names in a list come in the alphabet's order of the program's language (the default
    // locale), English and German alike, and English on a system that names no language (C): an
    // accented letter among its base letter's names, not after "Z"; letter case and form aside.
    // Names the alphabet takes for one but the program tells apart ("Straße", "STRASSE") still have
    // one order, the same both ways round.
    void namesOrderAlphabetically_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QLocale>("language");
        for (const QLocale::Language language : {QLocale::English, QLocale::German, QLocale::C}) {
            const QLocale locale(language);
            const auto row = [language](const char *name) -> QTestData & {
                return QTest::addRow("%s, %s", name,
                                     qPrintable(QLocale::languageToString(language)));
            };
            row("umlaut among the A's") << u"\u00c4pfel"_qs << u"Zork"_qs << locale;
            row("small umlaut among the a's") << u"\u00e4pfel"_qs << u"Banane"_qs << locale;
            row("decomposed umlaut among the A's") << u"A\u0308pfel"_qs << u"zork"_qs << locale;
            row("plain letter before its accented twin")
                << u"Apfel"_qs << u"\u00c4pfel"_qs << locale;
            row("accented letter before the next letters")
                << u"\u00c4pfel"_qs << u"Apfelkuchen"_qs << locale;
            row("letter case does not split") << u"doom"_qs << u"Doom II"_qs << locale;
            row("capital after small of an earlier word") << u"alpha"_qs << u"Beta"_qs << locale;
            row("sharp s and ss kept apart") << u"STRASSE"_qs << u"Stra\u00dfe"_qs << locale;
            row("o with a stroke among the o's") << u"\u00d8resund"_qs << u"Pac"_qs << locale;
        }
    }
    void namesOrderAlphabetically()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QLocale, language);
        const QLocale was;
        const auto restore = qScopeGuard([&was] { QLocale::setDefault(was); });
        QLocale::setDefault(language);
        QVERIFY2(platform::compareText(before, after) < 0,
                 qPrintable(before + QLatin1String(" < ") + after));
        QVERIFY2(platform::compareText(after, before) > 0,
                 qPrintable(after + QLatin1String(" > ") + before));
    }

    // A full path named in the other form of its accented letters than the disk has is the
    // disk's: each name that names nothing as it stands is its one twin in its folder, the same
    // letters in the same case. A path the disk has as it stands, one whose missing name has no
    // such twin or several, and an ASCII path stay as they are.
    void pathsAsTheDiskSpellsThem_data()
    {
        QTest::addColumn<QStringList>("onDisk"); // below the folder of the case
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("found"); // empty: `asked` as it stands

        const QString ae = QStringLiteral("\u00c4rger");
        const QString aeDecomposed = QStringLiteral("A\u0308rger");
        QTest::newRow("decomposed asked, composed on the disk")
            << QStringList {ae + QStringLiteral("/GAME.BAT")} << aeDecomposed << ae;
        QTest::newRow("composed asked, decomposed on the disk")
            << QStringList {aeDecomposed + QStringLiteral("/GAME.BAT")} << ae << aeDecomposed;
        QTest::newRow("a file below a folder of the other form")
            << QStringList {aeDecomposed + QStringLiteral("/B\u00fcro/SPIEL.EXE")}
            << ae + QStringLiteral("/Bu\u0308ro/SPIEL.EXE")
            << aeDecomposed + QStringLiteral("/B\u00fcro/SPIEL.EXE");
        QTest::newRow("as it stands") << QStringList {ae + QStringLiteral("/GAME.BAT"),
                                                      aeDecomposed + QStringLiteral("/GAME.BAT")}
                                      << aeDecomposed << QString();
        QTest::newRow("another letter case is another name")
            << QStringList {ae + QStringLiteral("/GAME.BAT")} << QStringLiteral("a\u0308rger")
            << QString();
        QTest::newRow("not there in either form") << QStringList {ae + QStringLiteral("/GAME.BAT")}
                                                  << ae + QStringLiteral("/GONE.BAT") << QString();
        // Two marks in either order and the composed letters: two twins, none chosen.
        QTest::newRow("more than one twin")
            << QStringList {QStringLiteral("\u1e0b\u0323/x"), QStringLiteral("d\u0307\u0323/x")}
            << QStringLiteral("\u1e0d\u0307") << QString();
        QTest::newRow("ASCII") << QStringList {QStringLiteral("Keen/GAME.BAT")}
                               << QStringLiteral("keen") << QString();
    }
    void pathsAsTheDiskSpellsThem()
    {
        QFETCH(QStringList, onDisk);
        QFETCH(QString, asked);
        QFETCH(QString, found);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString root = QFileInfo(dir.path()).canonicalFilePath();
        for (const QString &file : onDisk) {
            QVERIFY(QDir().mkpath(QFileInfo(root + u'/' + file).absolutePath()));
            QFile made(root + u'/' + file);
            QVERIFY(made.open(QIODevice::WriteOnly));
        }
        const QString expected = root + u'/' + (found.isEmpty() ? asked : found);
        QCOMPARE(platform::pathAsOnDisk(root + u'/' + asked), expected);
        // The stored path of the same place comes to the disk's the same way.
        QCOMPARE(platform::fullHostPath(root + u'/' + asked + u'/'), expected);
    }

    void expandAndShorten_data()
    {
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("full");

        QTest::newRow("home itself") << "/home/ann"
                                     << "~"
                                     << "/home/ann";
        QTest::newRow("home with slash") << "/home/ann"
                                         << "~/"
                                         << "/home/ann/";
        QTest::newRow("inside home") << "/home/ann"
                                     << "~/DOS Games/Doom"
                                     << "/home/ann/DOS Games/Doom";
        QTest::newRow("sibling starting like home") << "/home/ann"
                                                    << "/home/anna/games"
                                                    << "/home/anna/games";
        QTest::newRow("outside home") << "/home/ann"
                                      << "/mnt/usb/games"
                                      << "/mnt/usb/games";
        QTest::newRow("home given with slash") << "/home/ann/"
                                               << "~/x"
                                               << "/home/ann/x";
        QTest::newRow("relative stays") << "/home/ann"
                                        << "games/x"
                                        << "games/x";
        QTest::newRow("tilde user form stays") << "/home/ann"
                                               << "~bob/x"
                                               << "~bob/x";
    }

    void expandAndShorten()
    {
        QFETCH(QString, home);
        QFETCH(QString, stored);
        QFETCH(QString, full);
        QCOMPARE(platform::expandHome(stored, home), full);
        // The stored forms that name something inside home come back as they were stored.
        QCOMPARE(platform::shortenHome(full, home), stored);
    }

    // "." and ".." as the system reads them: a ".." after a link leads out of the folder the
    // link leads to; a link with no ".." after it keeps its name.
    void cleansAPathAsTheSystemReadsIt_data()
    {
        QTest::addColumn<QString>("path"); // "@" stands for the scratch folder
        QTest::addColumn<QString>("cleaned"); // "@" as above, "#" for the real folder "far"
        QTest::newRow("no link") << "@/plain/../x"
                                 << "@/x";
        QTest::newRow("back out of a link") << "@/link/../x"
                                            << "#/x";
        QTest::newRow("twice") << "@/link/sub/../../x"
                               << "#/x";
        QTest::newRow("a link kept") << "@/link/./sub/"
                                     << "@/link/sub";
        QTest::newRow("after a folder that is not there") << "@/link/gone/../x"
                                                          << "@/link/x";
        QTest::newRow("above the root") << "/../.."
                                        << "/";
        QTest::newRow("relative, by its text") << "a/../b/./c"
                                               << "b/c";
    }
    void cleansAPathAsTheSystemReadsIt()
    {
        QFETCH(QString, path);
        QFETCH(QString, cleaned);
        QTemporaryDir dir;
        const QString scratch = QFileInfo(dir.path()).canonicalFilePath();
        QVERIFY(QDir().mkpath(scratch + QStringLiteral("/far/inner/sub")));
        QVERIFY(QDir().mkpath(scratch + QStringLiteral("/plain")));
        QVERIFY(
            QFile::link(scratch + QStringLiteral("/far/inner"), scratch + QStringLiteral("/link")));
        const auto placed = [&](QString text) {
            return text.replace(u'@', scratch).replace(u'#', scratch + QStringLiteral("/far"));
        };
        QCOMPARE(platform::cleanPathAsTheSystemReadsIt(placed(path)), placed(cleaned));
    }

    void defaultHomeIsTheUsersHome()
    {
        QCOMPARE(platform::expandHome(QStringLiteral("~/a")), QDir::homePath() + "/a");
        QCOMPARE(platform::shortenHome(QDir::homePath() + "/a"), QStringLiteral("~/a"));
    }

    // File dialogs start in the documents folder; a fresh home has none, and a dialog started in
    // a folder that is not there shows its name typed in: they start in the home then.
    void documentsFolderOrTheHome()
    {
        const QString documents
            = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QDir(documents).removeRecursively();
        QCOMPARE(platform::documentsFolder(), QDir::homePath());
        QVERIFY(QDir().mkpath(documents));
        QCOMPARE(platform::documentsFolder(), documents);
        QVERIFY(QDir(documents).removeRecursively());
    }

    void foldersAreCreatedOnFirstStart()
    {
        const QString support = platform::applicationSupportFolder();
        QVERIFY(support.startsWith(QDir::homePath()));
        const QString ours = support + "/" + platform::BundleIdentifier;
        QDir(ours).removeRecursively();

        QVERIFY(core::prepareDataFolders());
        QCOMPARE(App.PathToAppSupport, ours);
        QCOMPARE(App.PathToConfigurations, ours + "/Configurations");
        for (const char *name : core::AppSupportSubfolders)
            QVERIFY2(QFileInfo(ours + "/" + name).isDir(), name);
        QVERIFY(!App.Ownername.isEmpty());
    }

    void existingFoldersAreLeftAlone()
    {
        QVERIFY(core::prepareDataFolders());
        const QString list = App.PathToAppSupport + "/Games List/User's Games8.MvGamesX64";
        QFile file(list);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("8\n");
        file.close();
        // A subfolder deleted while the program runs comes back; what was there stays.
        QVERIFY(QDir(App.PathToAppSupport + "/Internal Games").removeRecursively());

        QVERIFY(core::prepareDataFolders());
        QVERIFY(QFileInfo(App.PathToAppSupport + "/Internal Games").isDir());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("8\n"));
    }

    // A plain file or a link to nothing in the data folder's place stops even the super user.
    void supportFolderBlockedIsReported_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("plain file in its place") << false;
        QTest::newRow("link to nothing in its place") << true;
    }
    void supportFolderBlockedIsReported()
    {
        QFETCH(bool, link);
        const QString support = platform::applicationSupportFolder();
        QDir(support).removeRecursively();
        QFile::remove(support);
        QVERIFY(QDir().mkpath(QFileInfo(support).absolutePath()));
        if (link) {
            QVERIFY(QFile::link(support + QStringLiteral(".gone/nowhere"), support));
        } else {
            QFile file(support);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const bool ok = core::prepareDataFolders();
        QFile::remove(support);
        QVERIFY(!ok);
        QVERIFY(App.PathToConfigurations.isEmpty());
    }

    void unwritableSupportFolderIsReported()
    {
        const QString support = platform::applicationSupportFolder();
        QDir(support).removeRecursively();
        QDir().mkpath(support);
        QFile::setPermissions(support, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (QFileInfo(support).isWritable()) {
            QFile::setPermissions(
                support, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QSKIP("running with rights that ignore folder permissions");
        }
        const bool ok = core::prepareDataFolders();
        QFile::setPermissions(
            support, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!ok);
        QVERIFY(App.PathToConfigurations.isEmpty());
    }

    // The user's folders as the environment names them, settled before the program reads them:
    // a home named by no absolute path is the account's; an XDG folder named relative, or by
    // nothing, is ignored as the XDG rules say; a TMPDIR that names no folder is ignored as the C
    // library ignores it. A plain name stays, a folder not there yet too. Where nothing settled
    // them Qt took each as it was: the data folder was made in the current folder (a relative
    // home or XDG_DATA_HOME) or at the root (no home), temporary folders at the root (TMPDIR
    // gone); the real program's start in each is in mainwindow/tst_program.
    void userFoldersSettled_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value"); // a null array: unset
        QTest::addColumn<QByteArray>("settled"); // "<account>": the account's home; null: unset
        const QByteArray unset;
        const QByteArray account("<account>");
        QTest::newRow("home unset is the account's") << QByteArray("HOME") << unset << account;
        QTest::newRow("home empty is the account's")
            << QByteArray("HOME") << QByteArray("") << account;
        QTest::newRow("home relative is the account's")
            << QByteArray("HOME") << QByteArray("games/home") << account;
        QTest::newRow("home named plainly stays")
            << QByteArray("HOME") << QByteArray("/srv/ann home %s")
            << QByteArray("/srv/ann home %s");
        QTest::newRow("home the root stays")
            << QByteArray("HOME") << QByteArray("/") << QByteArray("/");
        for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                                 "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
            const QByteArray variable(name);
            QTest::addRow("%s relative is ignored", name) << variable << QByteArray("rel") << unset;
            QTest::addRow("%s dot is ignored", name) << variable << QByteArray(".") << unset;
            QTest::addRow("%s empty is ignored", name) << variable << QByteArray("") << unset;
            QTest::addRow("%s missing folder stays", name)
                << variable << QByteArray("/nowhere/at all") << QByteArray("/nowhere/at all");
        }
        QTest::newRow("TMPDIR relative is ignored")
            << QByteArray("TMPDIR") << QByteArray("tmp") << unset;
        QTest::newRow("TMPDIR missing folder is ignored")
            << QByteArray("TMPDIR") << QByteArray("/nowhere/tmp") << unset;
        QTest::newRow("TMPDIR a file is ignored")
            << QByteArray("TMPDIR") << QByteArray("/etc/passwd") << unset;
        QTest::newRow("TMPDIR a folder stays")
            << QByteArray("TMPDIR") << QByteArray("/usr") << QByteArray("/usr");
    }

    void userFoldersSettled()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, settled);
        const char *name = variable.constData();
        const bool wasSet = qEnvironmentVariableIsSet(name);
        const QByteArray before = qgetenv(name);
        const auto restore = qScopeGuard([&] {
            if (wasSet)
                qputenv(name, before);
            else
                qunsetenv(name);
        });
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
        platform::settleUserFolders();
        if (settled == "<account>") {
            const passwd *entry = ::getpwuid(::getuid());
            QVERIFY(entry != nullptr && entry->pw_dir != nullptr);
            settled = entry->pw_dir;
        }
        QCOMPARE(qEnvironmentVariableIsSet(name), !settled.isNull());
        QCOMPARE(qgetenv(name), settled);
        // As Qt names the places by them.
        if (variable == "HOME")
            QCOMPARE(QDir::homePath(), QDir::cleanPath(QFile::decodeName(settled)));
        if (variable == "TMPDIR" && settled.isNull())
            QCOMPARE(QDir::tempPath(), QStringLiteral("/tmp"));
    }

    // PATH as users and systems have it. <a> is a folder holding the program "mvtool", <c> the
    // current folder, which holds one too, as does its folder "sub".
    void searchPathSettled_data()
    {
        QTest::addColumn<QByteArray>("path"); // null: unset
        QTest::addColumn<QByteArray>("settled"); // null: unset
        QTest::addColumn<QByteArray>("finds"); // the folder whose mvtool is found; empty: none
        const QByteArray unset;
        QTest::newRow("dot first") << QByteArray(".:<a>") << QByteArray("<a>") << QByteArray("<a>");
        QTest::newRow("dot last") << QByteArray("/nowhere:.") << QByteArray("/nowhere")
                                  << QByteArray();
        QTest::newRow("relative first")
            << QByteArray("sub:<a>") << QByteArray("<a>") << QByteArray("<a>");
        QTest::newRow("dot-slash relative")
            << QByteArray("./sub:<a>") << QByteArray("<a>") << QByteArray("<a>");
        QTest::newRow("parent relative")
            << QByteArray("../<cn>:<a>") << QByteArray("<a>") << QByteArray("<a>");
        QTest::newRow("current folder by name")
            << QByteArray("<c>:<a>") << QByteArray("<c>:<a>") << QByteArray("<c>");
        QTest::newRow("empty first")
            << QByteArray(":<a>") << QByteArray("<a>") << QByteArray("<a>");
        QTest::newRow("empty between")
            << QByteArray("/nowhere::<a>") << QByteArray("/nowhere:<a>") << QByteArray("<a>");
        QTest::newRow("trailing colon")
            << QByteArray("/nowhere:") << QByteArray("/nowhere") << QByteArray();
        QTest::newRow("only a dot") << QByteArray(".") << unset << QByteArray();
        QTest::newRow("only relative ones") << QByteArray("sub:.::") << unset << QByteArray();
        QTest::newRow("empty") << QByteArray("") << unset << QByteArray();
        QTest::newRow("absolute ones stay")
            << QByteArray("/etc/passwd:<a>:/my programs:<a>")
            << QByteArray("/etc/passwd:<a>:/my programs:<a>") << QByteArray("<a>");
        QTest::newRow("unset stays unset") << unset << unset << QByteArray();
    }

    void searchPathSettled()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, settled);
        QFETCH(QByteArray, finds);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString current = scratch.filePath(QStringLiteral("current"));
        const QString programs = scratch.filePath(QStringLiteral("programs"));
        for (const QString &folder : {current + QStringLiteral("/sub"), programs}) {
            QVERIFY(QDir().mkpath(folder));
            QFile tool(folder + QStringLiteral("/mvtool"));
            QVERIFY(tool.open(QIODevice::WriteOnly));
            tool.write("#!/bin/sh\n");
            tool.close();
            QVERIFY(tool.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
        }
        QVERIFY(QFile::copy(current + QStringLiteral("/sub/mvtool"),
                            current + QStringLiteral("/mvtool")));
        const QByteArray before = qgetenv("PATH");
        const QString working = QDir::currentPath();
        const auto restore = qScopeGuard([&] {
            qputenv("PATH", before);
            QDir::setCurrent(working);
        });
        QVERIFY(QDir::setCurrent(current));
        const auto named = [&](QByteArray value) {
            return value.replace("<a>", QFile::encodeName(programs))
                .replace("<cn>", "current")
                .replace("<c>", QFile::encodeName(current));
        };
        if (path.isNull())
            qunsetenv("PATH");
        else
            qputenv("PATH", named(path));
        platform::settleSearchPath();
        QCOMPARE(qEnvironmentVariableIsSet("PATH"), !settled.isNull());
        QCOMPARE(qgetenv("PATH"), named(settled));
        // As Qt's searches find programs, its opener's among them.
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("mvtool"));
        QCOMPARE(tool, finds.isEmpty() ? QString() : QFile::decodeName(named(finds)) + "/mvtool");
    }

    // A home named by bytes that are not UTF-8 names a folder the program cannot name to the
    // system again: the data folder is told as one that cannot be used, and nothing is made (on
    // a build that took the name, a folder of another name was made and filled: the name with the
    // bytes given as U+FFFD).
    void dataFolderNamedOutsideUtf8IsTold()
    {
        const QByteArray home = qgetenv("HOME");
        const auto restore = qScopeGuard([&home] { qputenv("HOME", home); });
        const QByteArray odd = home
            + "/Spiele\xDC"
              "ber";
        QCOMPARE(::mkdir(odd.constData(), 0700), 0);
        qputenv("HOME", odd);
        const QString support = platform::applicationSupportFolder();
        const core::DataFolderCheck check = core::checkDataFolders();
        QVERIFY(!check.complete);
        QVERIFY2(check.reason.contains(QLatin1String("UTF-8")), qPrintable(check.reason));
        QVERIFY2(check.reason.contains(QLatin1String("HOME")), qPrintable(check.reason));
        QCOMPARE(check.folder, QDir::toNativeSeparators(support));
        QVERIFY(App.PathToAppSupport.isEmpty());
        startup::SingleInstance instance;
        QCOMPARE(instance.acquire(startup::SingleInstance::defaultDataFolder()),
                 startup::SingleInstance::Status::Unavailable);
        // Neither the folder named nor one of another name was made: the names as the system
        // lists them, which Qt would not list.
        const auto names = [](const QByteArray &folder) {
            QList<QByteArray> found;
            if (DIR *dir = ::opendir(folder.constData())) {
                while (const dirent *entry = ::readdir(dir)) {
                    const QByteArray name(entry->d_name);
                    if (name != "." && name != "..")
                        found << name;
                }
                ::closedir(dir);
            }
            std::sort(found.begin(), found.end());
            return found;
        };
        QCOMPARE(names(odd), QList<QByteArray>());
        QList<QByteArray> spiele;
        for (const QByteArray &name : names(home))
            if (name.startsWith("Spiele"))
                spiele << name;
        QCOMPARE(spiele,
                 QList<QByteArray>({QByteArray("Spiele\xDC"
                                               "ber")}));
        QCOMPARE(::rmdir(odd.constData()), 0);
    }

    // A data folder that another account made first, or whose folder another account owns (where
    // XDG_DATA_HOME names a shared folder, one a local user can foresee), is not used: that account
    // could change the games list and plant lines in the configurations the runs read. The start
    // says so. A shared folder of the super user with the sticky bit (as /tmp) holds the user's
    // own data folder as any other. The rows of another account's folder fail on the old code,
    // which took the folder.
    void dataFolderOfAnotherAccountIsTold_data()
    {
        QTest::addColumn<QString>("ours"); // "own", "another's" or "a link to another's"
        QTest::addColumn<QString>("holder"); // "own", "another's" or "shared, sticky"
        QTest::addColumn<bool>("used");
        QTest::newRow("data folder another account's") << "another's"
                                                       << "own" << false;
        QTest::newRow("data folder a link to another account's") << "a link to another's"
                                                                 << "own" << false;
        QTest::newRow("folder that holds it another account's") << "own"
                                                                << "another's" << false;
        QTest::newRow("own data folder in a shared sticky folder") << "own"
                                                                   << "shared, sticky" << true;
        QTest::newRow("own data folder in an own folder") << "own"
                                                          << "own" << true;
    }

    void dataFolderOfAnotherAccountIsTold()
    {
        QFETCH(QString, ours);
        QFETCH(QString, holder);
        QFETCH(bool, used);
        if (::geteuid() != 0)
            QSKIP("only the super user can make a folder another account owns");
        constexpr uid_t nobody = 65534;
        const QString support = platform::applicationSupportFolder();
        const QString data = support + u'/' + QLatin1String(platform::BundleIdentifier);
        QDir(QFileInfo(support).absolutePath()).removeRecursively();
        const auto clean = qScopeGuard(
            [&support] { QDir(QFileInfo(support).absolutePath()).removeRecursively(); });
        QVERIFY(QDir().mkpath(support));
        const QByteArray holderName = QFile::encodeName(support);
        if (holder == QLatin1String("another's"))
            QCOMPARE(::chown(holderName.constData(), nobody, nobody), 0);
        if (holder == QLatin1String("shared, sticky"))
            QCOMPARE(::chmod(holderName.constData(), 01777), 0);
        const QByteArray dataName = QFile::encodeName(data);
        if (ours == QLatin1String("a link to another's")) {
            const QByteArray elsewhere = holderName + ".elsewhere";
            QCOMPARE(::mkdir(elsewhere.constData(), 0777), 0);
            QCOMPARE(::chown(elsewhere.constData(), nobody, nobody), 0);
            QCOMPARE(::symlink(elsewhere.constData(), dataName.constData()), 0);
        } else {
            QCOMPARE(::mkdir(dataName.constData(), 0700), 0);
            if (ours == QLatin1String("another's"))
                QCOMPARE(::chown(dataName.constData(), nobody, nobody), 0);
        }
        const core::DataFolderCheck check = core::checkDataFolders();
        QCOMPARE(check.complete, used);
        if (used) {
            QCOMPARE(App.PathToAppSupport, data);
            return;
        }
        QVERIFY(App.PathToAppSupport.isEmpty());
        QCOMPARE(check.folder, QDir::toNativeSeparators(data));
        QVERIFY2(check.reason.contains(QLatin1String("another account")), qPrintable(check.reason));
        startup::SingleInstance instance;
        QCOMPARE(instance.acquire(startup::SingleInstance::defaultDataFolder()),
                 startup::SingleInstance::Status::Unavailable);
        // Nothing was made in it, not even the lock.
        QCOMPARE(QDir(data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }

    // The folders the start makes of the data folder's path are the user's alone, as the XDG rules
    // ask of the folders they name; one already there keeps its mode. (A build that made them
    // with the process's mask left them open to every account, 0755.)
    void madeDataFoldersAreTheUsersAlone()
    {
        const QString support = platform::applicationSupportFolder();
        const QString above = QFileInfo(support).absolutePath();
        QDir(above).removeRecursively();
        const mode_t mask = ::umask(022);
        const auto back = qScopeGuard([mask] { ::umask(mask); });
        QVERIFY(core::prepareDataFolders());
        const QString ours = support + u'/' + QLatin1String(platform::BundleIdentifier);
        const auto mode = [](const QString &folder) {
            struct stat info
            {
            };
            return ::stat(QFile::encodeName(folder).constData(), &info) == 0
                ? int(info.st_mode & 07777)
                : -1;
        };
        for (const QString &folder : {above, support, ours})
            QVERIFY2(mode(folder) == 0700, qPrintable(folder));
        QCOMPARE(::chmod(QFile::encodeName(ours).constData(), 0750), 0);
        QVERIFY(core::prepareDataFolders());
        QCOMPARE(mode(ours), 0750);
    }

    // A launcher's token for a start, as another start of the program hands it over: what is
    // passed on to the window system, what tells an X11 launcher the start is done, and the time
    // the window manager weighs the activation by.
    void startTokens_data()
    {
        QTest::addColumn<QByteArray>("token");
        QTest::addColumn<QByteArray>("usable");
        QTest::addColumn<QByteArray>("doneMessage");
        QTest::addColumn<uint>("time");
        QTest::newRow("GNOME's X11 id")
            << QByteArray("gnome-shell/Morvalinth/2731-3-host_TIME93484")
            << QByteArray("gnome-shell/Morvalinth/2731-3-host_TIME93484")
            << QByteArray("remove: ID=gnome-shell/Morvalinth/2731-3-host_TIME93484") << 93484U;
        QTest::newRow("a Wayland token")
            << QByteArray("e1a2b3c4-0d9f") << QByteArray("e1a2b3c4-0d9f")
            << QByteArray("remove: ID=e1a2b3c4-0d9f") << 0U;
        QTest::newRow("the last _TIME counts")
            << QByteArray("a_TIME1-b_TIME42") << QByteArray("a_TIME1-b_TIME42")
            << QByteArray("remove: ID=a_TIME1-b_TIME42") << 42U;
        QTest::newRow("no number after _TIME") << QByteArray("x_TIMEnow") << QByteArray("x_TIMEnow")
                                               << QByteArray("remove: ID=x_TIMEnow") << 0U;
        QTest::newRow("a space and a quote are quoted")
            << QByteArray("my launcher \"1\"_TIME5") << QByteArray("my launcher \"1\"_TIME5")
            << QByteArray("remove: ID=\"my launcher \\\"1\\\"_TIME5\"") << 5U;
        QTest::newRow("a line break is not passed on")
            << QByteArray("id\nremove: ID=other") << QByteArray() << QByteArray() << 0U;
        QTest::newRow("too long") << QByteArray(1001, 'a') << QByteArray() << QByteArray() << 0U;
    }

    void startTokens()
    {
        QFETCH(QByteArray, token);
        QFETCH(QByteArray, usable);
        QFETCH(QByteArray, doneMessage);
        QFETCH(uint, time);
        QCOMPARE(platform::usableActivationToken(token), usable);
        if (!usable.isEmpty()) {
            QCOMPARE(platform::startupDoneMessage(usable), doneMessage);
            QCOMPARE(platform::startupTimeOf(usable), time);
        }
        // Without a usable token the caller activates the window as it always does.
        if (usable.isEmpty())
            QVERIFY(!platform::activateForStart(nullptr, token));
    }

    // A virtual machine takes back the memory its system frees when one of its balloon devices
    // offers free page reporting, the sixth of the feature bits the device's folder shows.
    void freedMemoryGoesToHostByTheBalloonsFeatures_data()
    {
        // One entry for each device: its features, or none for a device without the file.
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<bool>("goesToHost");
        QTest::newRow("no balloon device") << QStringList {} << false;
        QTest::newRow("a device that reports free pages")
            << QStringList {QStringLiteral("0110010100000000000000000000000010000000\n")} << true;
        QTest::newRow("a device without the report")
            << QStringList {QStringLiteral("0111100100000000000000000000000010000000\n")} << false;
        QTest::newRow("the second device reports")
            << QStringList {QStringLiteral("0110000000\n"), QStringLiteral("0000010000\n")} << true;
        QTest::newRow("features cut short") << QStringList {QStringLiteral("01100")} << false;
        QTest::newRow("a device without features") << QStringList {QString()} << false;
    }

    void freedMemoryGoesToHostByTheBalloonsFeatures()
    {
        QFETCH(QStringList, devices);
        QFETCH(bool, goesToHost);
        QTemporaryDir driver;
        QVERIFY(driver.isValid());
        // Beside the devices, what else the driver's folder holds.
        QVERIFY(QDir(driver.path()).mkpath(QStringLiteral("module")));
        for (qsizetype i = 0; i < devices.size(); ++i) {
            const QString device = driver.filePath(QStringLiteral("virtio%1").arg(i));
            QVERIFY(QDir().mkpath(device));
            if (devices.at(i).isNull())
                continue;
            QFile features(device + QStringLiteral("/features"));
            QVERIFY(features.open(QIODevice::WriteOnly));
            features.write(devices.at(i).toLatin1());
        }
        QCOMPARE(platform::freedMemoryGoesToHost(driver.path()), goesToHost);
        // A system without the driver at all.
        QVERIFY(!platform::freedMemoryGoesToHost(driver.filePath(QStringLiteral("none"))));
    }
};

MV_TEST_MAIN(TestPlatform)
#include "tst_platform.moc"
