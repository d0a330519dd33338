// Version rules of the emulator checks, over fabricated Info.plist files and captured version
// answers.

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include "EmulatorFixtures.h"
#include "common/RecordingSink.h"
#include "common/SandboxSetups.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/EmulatorFacts.h"
#include "core/NumericVersion.h"
#include "core/VersionNumbers.h"
#include "emulator/BoxerCheck.h"
#include "emulator/DbglCheck.h"
#include "emulator/DbxExecVersion.h"
#include "emulator/EmulatorCheckTexts.h"
#include "emulator/EmulatorExamination.h"
#include "emulator/FoundEmulatorFacts.h"
#include "emulator/InfoPlist.h"
#include "emulator/PlainDosboxCheck.h"
#include "emulator/VadiVersion.h"
#include "emulator/VariantRevalidation.h"
#include "emulator/VersionQuery.h"
#include "emulator/VersionReaders.h"

using core::leadingInteger;
using core::leadingReal;
using core::updateNumericVersion;

using namespace emulator;
using mvtest::PlistEntries;

// Most tests here follow one pattern: fill fields of the global App, build a bundle or a version
// script inside an EmulatorWorld, run one check and compare what it left in App. A recognised
// emulator keeps its path and gets its variant in CurrentDOSbName; a rejected one loses both, so
// that nothing later starts it. The remaining tests feed text straight to the parsers those checks
// rely on. Cases live in the _data functions, whose columns are fetched by name in the test of the
// same name.
class TestVersions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What holds the runs is found once, here on the system's search path, before a test puts
    // its own there.
    void initTestCase() { (void)platform::SandboxDetection::ofThisComputer(); }
    // App is shared by all tests, and Qt Test calls init() before each data row as well, so a
    // variant or path left by one row cannot decide the next.
    void init() { resetAppForTesting(); }

    // Both readers take the number a text starts with and ignore the rest: "74-2" gives 74, and
    // "83.15" gives 83 as an integer and 83.15 as a real. A text that starts with no number gives
    // 0 and not an error, so a caller cannot tell "SVN" from "0" by the result alone.
    void leadingNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("integer");
        QTest::addColumn<double>("real");
        QTest::newRow("plain") << "74" << qint64(74) << 74.0;
        QTest::newRow("with suffix") << "74-2" << qint64(74) << 74.0;
        QTest::newRow("decimal") << "83.15" << qint64(83) << 83.15;
        QTest::newRow("tag") << "SVN" << qint64(0) << 0.0;
        QTest::newRow("empty") << "" << qint64(0) << 0.0;
        QTest::newRow("fraction only") << ".0" << qint64(0) << 0.0;
        // The sign belongs to the number, and the letter after it ends the reading.
        QTest::newRow("negative") << "-3x" << qint64(-3) << -3.0;
        QTest::newRow("huge") << "99999999999999999999999999" << qint64(0) << 0.0;
    }
    void leadingNumbers()
    {
        QFETCH(QString, text);
        QFETCH(qint64, integer);
        QFETCH(double, real);
        // The 26 digits go far beyond what a qint64 can hold (about 9.2e18), so no exact value is
        // asked for, just a positive one. The zeros in that row are not compared.
        if (QTest::currentDataTag() != QLatin1String("huge"))
            QCOMPARE(leadingInteger(text), integer);
        else
            QVERIFY(leadingInteger(text) > 0); // no overflow into a negative or a crash
        if (QTest::currentDataTag() != QLatin1String("huge"))
            QCOMPARE(leadingReal(text), real);
    }

    // The stored date comes in several shapes, and the year is found at the start or at the end of
    // the text. Months and days may lack a leading zero, as in "2014-1-25". An empty text gives 0,
    // which stands for no known year.
    void buildYear_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("year");
        QTest::newRow("year") << "2022" << 2022;
        QTest::newRow("known Vadi build") << "2014-1-25" << 2014;
        QTest::newRow("Vadi build date") << "2013-05-02 12:00:00" << 2013;
        // The year is read from the end here, since the text starts with a month name.
        QTest::newRow("older text ending with the year") << "Jan 5, 2016" << 2016;
        QTest::newRow("empty") << "" << 0;
    }
    void buildYear()
    {
        QFETCH(QString, stored);
        QFETCH(int, year);
        // buildYear() works from creationDate alone, so no other field of the facts needs to be
        // filled.
        EmulatorFacts facts;
        facts.creationDate = stored;
        QCOMPARE(facts.buildYear(), year);
    }

    // infoPlistKeyName() strips key tags from the two ends of a line, whatever their case and
    // however often they are repeated, and drops blanks outside them. What stands between the tags
    // is left as it is, including a leading space.
    void plistLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("key");
        QTest::newRow("usual") << "\t<key>CFBundleExecutable</key>"
                               << "CFBundleExecutable";
        QTest::newRow("upper-case tags") << "<KEY>Name</KEY>  "
                                         << "Name";
        QTest::newRow("repeated tags") << "<key><key>Name</key></key>"
                                       << "Name";
        QTest::newRow("space inside tags stays") << "<key> Name</key>"
                                                 << " Name";
        // The line does not end in a closing key tag, so just the opening one goes and the rest
        // stays in the result. Such a result equals no real key name, so a lookup passes over the
        // line. checkversionKeyAndValueOnOneLine() shows what that means for a whole bundle.
        QTest::newRow("key and value on one line") << "<key>Name</key><string>x</string>"
                                                   << "Name</key><string>x</string>";
    }
    void plistLines()
    {
        QFETCH(QString, line);
        QFETCH(QString, key);
        QCOMPARE(emulator::infoPlistKeyName(line), key);
    }

    void plistReaderConsumesValueLines()
    {
        // A value that happens to spell a key name is never taken for the key.
        const QStringList lines = {"<key>A</key>", "<string>B</string>", "<key>B</key>",
                                   "<string>found</string>", "<key>B</key>"};
        emulator::InfoPlistReader reader(lines);
        // The search ignores case. It steps over A together with its value line,
        // "<string>B</string>", and stops at the third line, whose value follows on the fourth.
        // The reader then stands behind that value, so the next search for B finds the fifth line
        // and not the same key again.
        QCOMPARE(reader.next("b").value(), QString("found"));
        QCOMPARE(reader.next("B").value(), QString()); // key on the last line: empty value
        // Nothing is left to read, so the result is an empty optional. That differs from the line
        // above, where the key was found but no value line followed it: there the optional holds
        // an empty string.
        QVERIFY(!reader.next("B"));
        // A fresh reader is needed, since the first one has moved past A and does not go back.
        QCOMPARE(emulator::InfoPlistReader(lines).last("A").value(), QString("B"));
    }

    void versionAnswers_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("copyright");
        QTest::newRow("Debian dosbox")
            << mvtest::debianDosboxAnswer() << int(VersionAnswer::Family::Plain) << "0.74-3"
            << "DOSBox"
            << "copyright 2002-2019 DOSBox Team.";
        QTest::newRow("DOSBox-X") << mvtest::dosboxXAnswer() << int(VersionAnswer::Family::DosboxX)
                                  << "2022.08.0"
                                  << "dosbox-x"
                                  << "copyright 2011-2022 The DOSBox-X Team.";
        // Staging names its team on a line of its own, below the version.
        QTest::newRow("Staging") << mvtest::stagingAnswer() << int(VersionAnswer::Family::Staging)
                                 << "0.80.1"
                                 << "dosbox"
                                 << "Copyright (C) 2020-2022  The DOSBox Staging Team";
        QTest::newRow("Staging, later wording")
            << "DOSBox Staging version 0.82.0" << int(VersionAnswer::Family::Staging) << "0.82.0"
            << "dosbox"
            << "";
        // A build of the development line answers with "SVN" in place of a number.
        QTest::newRow("DOSBox SVN")
            << "\nDOSBox version SVN, copyright 2002-2021 DOSBox Team.\n\nDOSBox is written by"
            << int(VersionAnswer::Family::Plain) << "SVN"
            << "DOSBox"
            << "copyright 2002-2021 DOSBox Team.";
        QTest::newRow("DOSBox SVN with its revision")
            << "DOSBox version SVN-r4494, copyright 2002-2021 DOSBox Team."
            << int(VersionAnswer::Family::Plain) << "SVN-r4494"
            << "DOSBox"
            << "copyright 2002-2021 DOSBox Team.";
        QTest::newRow("something else") << "usage: frobnicate [-h]\ncopyright nobody"
                                        << int(VersionAnswer::Family::Unknown) << ""
                                        << "usage:"
                                        << "";
    }
    void versionAnswers()
    {
        QFETCH(QString, output);
        QFETCH(int, family);
        QFETCH(QString, version);
        QFETCH(QString, executable);
        QFETCH(QString, copyright);
        const VersionAnswer answer = parseVersionAnswer(output);
        QCOMPARE(int(answer.family), family);
        QCOMPARE(answer.version, version);
        QCOMPARE(answer.copyright, copyright);
        // With the answer turned into plist lines, a program on the search path can go through the
        // same reader as a bundle with an Info.plist.
        emulator::InfoPlistReader reader(emulator::infoPlistLinesFromVersionOutput(output));
        // The "?" keeps a missing key apart from a key whose value is empty or wrong.
        QCOMPARE(reader.next("CFBundleExecutable").value_or("?"), executable);
    }

    // The version shown by a plain DOSBox becomes the short text kept in dosboxversion[1]: "0.74"
    // turns into "74". The build tag comes out beside it. Year, bundle name and full date matter
    // for the SVN builds, whose own number stays at 0.74 whatever they contain; most other rows
    // give a year of 0 and no date.
    void plainVersionText_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("bundle");
        QTest::addColumn<qint64>("year");
        QTest::addColumn<QString>("cvs");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("tag");
        QTest::newRow("0.74") << "0.74"
                              << "DOSBox.app" << qint64(2010) << ""
                              << "74"
                              << "";
        // The suffix -3 is dropped, while -2 in the next row is kept as "74-2". Code that compares
        // version texts has to expect both forms.
        QTest::newRow("0.74-3") << "0.74-3"
                                << "DOSBox.app" << qint64(0) << ""
                                << "74"
                                << "";
        QTest::newRow("0.74-2") << "0.74-2"
                                << "DOSBox.app" << qint64(0) << ""
                                << "74-2"
                                << "";
        // A version below 0.65 comes out as "65", the same text as 0.65 itself in the next row.
        QTest::newRow("0.63-1") << "0.63-1"
                                << "DOSBox.app" << qint64(0) << ""
                                << "65"
                                << "";
        QTest::newRow("0.65") << "0.65"
                              << "DOSBox.app" << qint64(0) << ""
                              << "65"
                              << "";
        QTest::newRow("0.73") << "0.73"
                              << "DOSBox.app" << qint64(0) << ""
                              << "73"
                              << "";
        QTest::newRow("MB5") << "0.73 MB5"
                             << "x.app" << qint64(0) << ""
                             << "73"
                             << "MB5";
        // The tag alone is enough for a version: MB6 gives 74 with no number in the text at all.
        QTest::newRow("MB6 without 0.") << "MB6"
                                        << "x.app" << qint64(0) << ""
                                        << "74"
                                        << "MB6";
        // For an SVN build the year picks the version: 2011 gives 74 here, and 2016 gives 75
        // further down.
        QTest::newRow("SVN 2011") << "0.74 SVN"
                                  << "DOSBoxSVN.app" << qint64(2011) << ""
                                  << "74"
                                  << "SVN";
        // One exact build time is known and goes before the rule by year. With "2018-08-28
        // 23:33:05" the result is 74-2; another date in the same year, as in the next row, gives
        // 75.
        QTest::newRow("SVN 2018 known date")
            << "0.74 SVN"
            << "DOSBoxSVN.app" << qint64(2018) << "2018-08-28 23:33:05"
            << "74-2"
            << "SVN";
        QTest::newRow("SVN 2018 other") << "0.74 SVN"
                                        << "DOSBoxSVN.app" << qint64(2018) << "2018-01-01 00:00:00"
                                        << "75"
                                        << "SVN";
        QTest::newRow("SVN 2016") << "0.74 SVN"
                                  << "DOSBoxSVN.app" << qint64(2016) << ""
                                  << "75"
                                  << "SVN";
        // The bundle's name, in upper case here, outweighs the year. A build of 2011 would be 74
        // as in the row "SVN 2011", but the sdl2 bundle gets 75, and its tag replaces SVN.
        QTest::newRow("SVN in sdl2 bundle") << "0.74 SVN"
                                            << "DOSBOXSDL2.app" << qint64(2011) << ""
                                            << "75"
                                            << "sdl2";
        // This number belongs to another numbering and is mapped as a whole: version 74 with the
        // tag DBox-X.
        QTest::newRow("0.48.2") << "0.48.2"
                                << "x.app" << qint64(0) << ""
                                << "74"
                                << "DBox-X";
        QTest::newRow("NE2k") << "0.74 NE2k"
                              << "x.app" << qint64(0) << ""
                              << "74"
                              << "Ne2k";
        QTest::newRow("Glide") << "0.74 Glide"
                               << "x.app" << qint64(0) << ""
                               << "74"
                               << "Glide";
        // The text "1.0" contains neither "0." nor ".7", so no version is read. The result is
        // empty and not "0", which callers can tell apart.
        QTest::newRow("no 0. or .7") << "1.0"
                                     << "x.app" << qint64(0) << ""
                                     << ""
                                     << "";
    }
    void plainVersionText()
    {
        QFETCH(QString, value);
        QFETCH(QString, bundle);
        QFETCH(qint64, year);
        QFETCH(QString, cvs);
        QFETCH(QString, version);
        QFETCH(QString, tag);
        // The tag is an output argument. Starting from None shows that rows without a tag leave it
        // alone.
        core::BuildTag buildTag = core::BuildTag::None;
        QCOMPARE(plainDosboxVersionText(value, bundle, year, cvs, buildTag), version);
        // The expected tag goes through parseBuildTag() because the column holds text, which also
        // keeps row output readable.
        QCOMPARE(buildTag, core::parseBuildTag(tag));
    }

    // There are two ways to be rejected, and they leave different traces. A foreign executable
    // name gives version "0" and a message; a DOSBox whose version cannot be read gives an empty
    // version and no message. The path is dropped in both cases.
    void checkversionOfBundles_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("versionText");
        QTest::addColumn<bool>("pathKept");
        QTest::addColumn<bool>("notDosboxMessage");
        QTest::newRow("DOSBox 0.74") << "DOSBox"
                                     << "0.74"
                                     << "DOSBox"
                                     << "74" << true << false;
        QTest::newRow("lower-case executable") << "dosbox"
                                               << "0.74-3"
                                               << "DOSBox"
                                               << "74" << true << false;
        // A wrapper script named in the plist is accepted as DOSBox too, and the path inside the
        // bundle still leads to the DOSBox file.
        QTest::newRow("Glide wrapper") << "glide.sh"
                                       << "0.74 Glide"
                                       << "DOSBox"
                                       << "74" << true << false;
        QTest::newRow("another application") << "Calculator"
                                             << "0.74"
                                             << ""
                                             << "0" << false << true;
        QTest::newRow("no version") << "DOSBox"
                                    << "1.0"
                                    << ""
                                    << "" << false << false;
    }
    void checkversionOfBundles()
    {
        QFETCH(QString, executable);
        QFETCH(QString, version);
        QFETCH(QString, variant);
        QFETCH(QString, versionText);
        QFETCH(bool, pathKept);
        QFETCH(bool, notDosboxMessage);
        mvtest::EmulatorWorld world;
        mvtest::RecordingSink sink;
        const QString bundle
            = mvtest::makeBundle(world.system(), "DOSBox.app",
                                 {{"CFBundleExecutable", executable},
                                  {"CFBundleShortVersionString", version},
                                  {"NSHumanReadableCopyright", "first"},
                                  {"NSHumanReadableCopyright", "Copyright 2002-2010 DOSBox Team"}},
                                 {"DOSBox"});
        App.PathToDosbox = bundle;
        App.CopyrString = "before";
        checkPlainDosboxVersion();
        QCOMPARE(core::variantName(App.CurrentDOSbName), variant);
        QCOMPARE(App.dosboxversion[1], versionText);
        QCOMPARE(App.PathToDosbox, pathKept ? bundle : QString());
        QCOMPARE(sink.messages.size(), notDosboxMessage ? 1 : 0);
        if (notDosboxMessage) {
            QVERIFY(sink.messages.first().startsWith(emulator::NotDosbinaryText()));
            QCOMPARE(App.CopyrString, QString("before"));
        } else if (!variant.isEmpty()) {
            QCOMPARE(App.CopyrString, QString("Copyright 2002-2010 DOSBox Team"));
            // The expected path is the same for the rows "dosbox" and "glide.sh", so it does not
            // simply repeat CFBundleExecutable. It names the file that lies in the bundle.
            QCOMPARE(App.Dosboxisanappstring, QString("/Contents/MacOS/DOSBox"));
            QVERIFY(App.Dosboxisanapp);
        }
    }

    void checkversionWithoutInfoPlistForgets()
    {
        mvtest::EmulatorWorld world;
        const QString bundle = world.system() + "/DOSBox.app";
        // The folder is there but holds no Info.plist, so it is the missing plist, and not a
        // missing bundle, that makes the check forget the choice.
        QDir().mkpath(bundle + "/Contents/MacOS");
        App.PathToDosbox = bundle;
        App.Dosboxisanappstring = "/Contents/MacOS/DOSBox";
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        checkPlainDosboxVersion();
        QCOMPARE(App.dosboxversion[1], QString("0"));
        QVERIFY((App.CurrentDOSbName == core::EmulatorVariant::None));
        QVERIFY(App.PathToDosbox.isEmpty());
    }

    // The start's check of the chosen emulator: one whose version query runs out of time (a busy
    // machine, a cold disk) may only be slow, and one the sandbox cannot start gave no answer of
    // its own: either stays chosen as stored, whichever emulator it is, and the sandbox's words
    // are shown. One that answers nothing, or is gone, is forgotten.
    void chosenEmulatorThatAnswersLate_data()
    {
        // The column "happens" selects how the query goes wrong, and "stays" says whether the
        // choice survives it. Three emulators with four outcomes each give twelve rows, and the
        // DbxExec variant adds two more.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("happens");
        QTest::addColumn<bool>("stays");
        const QString plain = "DOSBox version 0.74-3, copyright 2002-2019 DOSBox Team.";
        const QString staging = "dosbox-staging, version 0.80.1";
        const QString dbx
            = "DOSBox-X version 2023.03.31 SDL2, copyright 2011-2023 The DOSBox-X Team.";
        struct Chosen
        {
            QString name, answer, variant;
        };
        for (const Chosen &chosen :
             {Chosen {"dosbox", plain, "DOSBox"}, Chosen {"dosbox-staging", staging, "Staging"},
              Chosen {"dosbox-x", dbx, "DbxApp"}}) {
            // The name is kept in a QByteArray because addRow() formats from a char pointer, which
            // must stay valid while the lambda below uses it.
            const QByteArray row = (chosen.name + ' ' + chosen.variant).toUtf8();
            const auto add = [&](const char *what, const char *happens, bool stays) {
                QTest::addRow("%s %s", row.constData(), what)
                    << chosen.name << chosen.answer << chosen.variant << happens << stays;
            };
            add("answers late", "late", true);
            add("the sandbox cannot start", "sandbox", true);
            add("answers nothing", "silent", false);
            add("is gone", "gone", false);
        }
        // The executable is taken by its name without an answer; it keeps its stored version.
        QTest::addRow("dosbox-x DbxExec answers late") << "dosbox-x" << dbx << "DbxExec"
                                                       << "late" << true;
        QTest::addRow("dosbox-x DbxExec the sandbox cannot start") << "dosbox-x" << dbx << "DbxExec"
                                                                   << "sandbox" << true;
    }
    void chosenEmulatorThatAnswersLate()
    {
        QFETCH(QString, name);
        QFETCH(QString, answer);
        QFETCH(QString, variant);
        QFETCH(QString, happens);
        QFETCH(bool, stays);
        mvtest::EmulatorWorld world;
        mvtest::RecordingSink sink;
        const QString path = world.bin() + u'/' + name;
        // A silent program ends at once without a word. The other one sleeps 30 seconds, far
        // beyond the 2000 ms allowed below, and exec makes the sleep take the shell's place, so
        // that ending the process ends the wait too.
        const QByteArray asleep = happens == "silent" ? "exit 0" : "exec /bin/sleep 30";
        QByteArray interpreter = "/bin/sh";
        // Started through a link into a folder the namespace binds nothing of: bubblewrap
        // cannot start it.
        QTemporaryDir outside(QDir::tempPath() + QStringLiteral("/outside-XXXXXX"));
        if (happens == "sandbox") {
            MV_REQUIRE_RUN_MODE(platform::SandboxMode::Namespace);
            mvtest::holdRunsIn(platform::SandboxMode::Namespace);
            // The link goes into the script's first line, so the script itself can be found while
            // its interpreter cannot be started from inside the sandbox.
            interpreter = QFile::encodeName(outside.filePath(QStringLiteral("sh")));
            QVERIFY(QFile::link(QStringLiteral("/bin/sh"), outside.filePath(QStringLiteral("sh"))));
        }
        // The guard runs on every way out, including the early return of a failed QVERIFY.
        // Otherwise the next rows would still be held in the namespace mode.
        const auto unheld = qScopeGuard([] { mvtest::holdRunsIn(std::nullopt); });
        // With MV_STANDIN_AWAKE set, the script skips the waiting part and answers. For the
        // sandbox rows that part is just "true", so a script that did start would answer in time
        // and the row would fail: the missing interpreter is the one thing that stops it.
        QVERIFY(mvtest::writeFile(path,
                                  "#!" + interpreter + "\n[ -n \"$MV_STANDIN_AWAKE\" ] || "
                                      + (happens == "sandbox" ? QByteArray("true") : asleep)
                                      + "\necho '" + answer.toUtf8() + "'\n",
                                  true));
        if (happens == "gone")
            QVERIFY(QFile::remove(path));
        // A timeout of 2 seconds keeps the late rows short. The guard below sets it back to 0 when
        // the test leaves.
        setVersionQueryTimeoutForTesting(2000);
        const auto restore = qScopeGuard([] { setVersionQueryTimeoutForTesting(0); });

        using core::EmulatorVariant;
        const EmulatorVariant chosen = core::parseVariant(variant);
        // The path to compare lives in a different App field for each family. DbxApp and DbxExec
        // share PathToDbx, so the name is enough to choose the field and the variant column tells
        // those two apart.
        QString *stored = &App.PathToDosbox;
        if (name == "dosbox-staging")
            stored = &App.PathToStaging;
        else if (name == "dosbox-x")
            stored = &App.PathToDbx;
        *stored = path;
        App.CurrentDOSbName = chosen;
        // This is the version an earlier check stored. Where the emulator stays chosen it has to
        // survive, since no new answer came to replace it.
        App.dosboxversion[1] = "74";
        recheckChosenEmulator();
        QCOMPARE(*stored, stays ? path : QString());
        QCOMPARE(core::variantName(App.CurrentDOSbName),
                 core::variantName(stays ? chosen : EmulatorVariant::None));
        if (stays)
            QCOMPARE(App.dosboxversion[1], QString("74"));
        if (happens == "sandbox") {
            QCOMPARE(sink.messages.size(), 1);
            // The message must open with the first line of the program's own text, with the path
            // filled in, and must also carry the sandbox's words. "execvp" is the call that failed
            // inside it.
            QVERIFY2(sink.messages.first().startsWith(
                         SandboxCannotStartText().arg(path).section(u'\n', 0, 0))
                         && sink.messages.first().contains(QStringLiteral("execvp")),
                     qPrintable(sink.messages.first()));
        }
    }

    void checkversionKeyAndValueOnOneLine()
    {
        mvtest::EmulatorWorld world;
        mvtest::RecordingSink sink;
        const QString bundle = world.system() + "/DOSBox.app";
        // Both tags on one line hide the key from the reader, as the last row of plistLines_data()
        // shows. The executable counts as unknown, so the bundle is turned away with a message
        // although it names DOSBox.
        mvtest::writeFile(bundle + "/Contents/Info.plist",
                          "<key>CFBundleExecutable</key><string>DOSBox</string>\n");
        App.PathToDosbox = bundle;
        App.Dosboxisanappstring = "/Contents/MacOS/DOSBox";
        checkPlainDosboxVersion();
        QCOMPARE(sink.messages.size(), 1);
        QVERIFY(App.PathToDosbox.isEmpty());
    }

    void checkversionWithOptionKeyKeepsTheChoice()
    {
        mvtest::EmulatorWorld world;
        // The bundle says 0.73 while App holds 74 and MB6. Had the check read the plist, the
        // version would change to 73 and the tag would go, so unchanged values prove that the
        // option key stopped it first.
        const QString bundle = mvtest::makeBundle(
            world.system(), "DOSBox.app",
            {{"CFBundleExecutable", "DOSBox"}, {"CFBundleShortVersionString", "0.73"}});
        App.PathToDosbox = bundle;
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        App.dosboxversion[1] = "74";
        App.DosbMbStr = core::BuildTag::MB6;
        platform::setOptionKeyForTesting(true);
        checkPlainDosboxVersion();
        QCOMPARE(core::variantName(App.CurrentDOSbName), QString("DOSBox"));
        QCOMPARE(App.PathToDosbox, bundle);
        QCOMPARE(App.dosboxversion[1], QString("74"));
        QCOMPARE(App.DosbMbStr, core::BuildTag::MB6);
    }

    void checkversionOfAnExecutable()
    {
        mvtest::EmulatorWorld world;
        const QString exe
            = mvtest::makeVersionScript(world.bin(), "dosbox", mvtest::debianDosboxAnswer());
        App.PathToDosbox = exe;
        // This path is left over from a bundle. A plain executable has no inner path, so the check
        // must clear it as well as the flag, or a later start would append it to the program's
        // name.
        App.Dosboxisanappstring = "/Contents/MacOS/DOSBox";
        checkPlainDosboxVersion();
        QCOMPARE(core::variantName(App.CurrentDOSbName), QString("DOSBox"));
        QCOMPARE(App.dosboxversion[1], QString("74"));
        QCOMPARE(App.DosbMbStr, core::BuildTag::None);
        QVERIFY(!App.Dosboxisanapp);
        QVERIFY(App.Dosboxisanappstring.isEmpty());
        QCOMPARE(App.CopyrString, QString("copyright 2002-2019 DOSBox Team."));
        // The number is derived from dosboxversion[1], so it has to be refreshed after the check
        // has stored the text. "0.74-3" became "74" and gives 74.
        updateNumericVersion();
        QCOMPARE(App.vv, qint64(74));
    }

    // A build of the development line installed as a program: read as an SVN build of its year,
    // the way its bundles are, at the start, in the preferences and for a run.
    void checkversionOfADevelopmentBuild_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("SVN") << "\nDOSBox version SVN, copyright 2002-2021 DOSBox Team.\n";
        QTest::newRow("SVN with its revision")
            << "DOSBox version SVN-r4494, copyright 2002-2021 DOSBox Team.";
    }
    void checkversionOfADevelopmentBuild()
    {
        QFETCH(QString, answer);
        mvtest::EmulatorWorld world;
        // The file is dated 2021 because the answer holds no number to go by. As with bundles, the
        // year then decides: an SVN build of 2021 is taken as 75.
        const QString exe = mvtest::makeVersionScript(world.bin(), "dosbox", answer, 2021);
        App.PathToDosbox = exe;
        App.dbCreationdate = "2021";
        checkPlainDosboxVersion();
        QCOMPARE(core::variantName(App.CurrentDOSbName), QString("DOSBox"));
        QCOMPARE(App.PathToDosbox, exe);
        QCOMPARE(App.DosbMbStr, core::BuildTag::SVN);
        QCOMPARE(App.dosboxversion[1], QString("75"));
        QCOMPARE(App.CopyrString, QString("copyright 2002-2021 DOSBox Team."));

        // The examination returns its findings as a value, and its result must agree with what the
        // check above wrote into App.
        const EmulatorExamination found = examineEmulator(exe);
        QVERIFY(found.known());
        QCOMPARE(core::variantName(found.variant), QString("DOSBox"));
        QCOMPARE(found.buildTag, core::BuildTag::SVN);
        QVERIFY(!found.has(ExaminationNotice::NotAnEmulator));

        EmulatorFacts stored;
        // The stored facts name the variant and the year but no version or tag. Both must
        // therefore come from reading the executable again.
        stored.variant = core::EmulatorVariant::DOSBox;
        stored.creationDate = "2021";
        const EmulatorFacts run = factsOfEmulatorAt(exe, stored);
        QCOMPARE(run.buildTag, core::BuildTag::SVN);
        QCOMPARE(run.version, QString("75"));
    }

    void checkversionOfAnExecutableThatIsSomethingElse()
    {
        mvtest::EmulatorWorld world;
        mvtest::RecordingSink sink;
        // The file is named dosbox, but its answer is not DOSBox's. The answer counts, so the
        // earlier choice is dropped with a message.
        App.PathToDosbox = mvtest::makeVersionScript(world.bin(), "dosbox", "frobnicate 1.0");
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        checkPlainDosboxVersion();
        QCOMPARE(sink.messages.size(), 1);
        QVERIFY((App.CurrentDOSbName == core::EmulatorVariant::None));
        QVERIFY(App.PathToDosbox.isEmpty());
    }

    void checkversionOfAPathThatIsNoBundle()
    {
        // Neither a bundle nor a program: nothing is read, the version text from before decides.
        mvtest::EmulatorWorld world;
        const QString file = world.root() + "/DOSBox";
        mvtest::writeFile(file, "not a program");
        App.PathToDosbox = file;
        App.dosboxversion[1] = "74";
        checkPlainDosboxVersion();
        QCOMPARE(core::variantName(App.CurrentDOSbName), QString("DOSBox"));
        // The path is the same as before and just the text has changed. "74" was enough to keep
        // DOSBox chosen, and "0" is enough to drop both the variant and the path.
        App.dosboxversion[1] = "0";
        checkPlainDosboxVersion();
        QVERIFY((App.CurrentDOSbName == core::EmulatorVariant::None));
        QVERIFY(App.PathToDosbox.isEmpty());
    }

    void checkversionWithEmptyPathNeverChooses()
    {
        // A version text left over from before would be enough for a path that can't be read, as
        // the previous test shows. With no path at all it must not choose anything.
        App.dosboxversion[1] = "74";
        checkPlainDosboxVersion();
        QVERIFY((App.CurrentDOSbName == core::EmulatorVariant::None));
    }

    void checkDosbforApp()
    {
        mvtest::EmulatorWorld world;
        // The upper-case extension has to count as a bundle too. The plist has no entries, so the
        // executable can be found only by looking at the file names.
        const QString bundle = mvtest::makeBundle(world.system(), "Odd.APP", {},
                                                  {"readme.txt", "dosbox", "Setup.box"});
        App.PathToDosbox = bundle;
        App.Dosboxisanappstring = "/Contents/MacOS/DOSBox";
        checkPlainDosboxBundle();
        QVERIFY(App.Dosboxisanapp);
        // Both names end in "ox"; the one listed last (by name) is taken.
        QCOMPARE(App.Dosboxisanappstring, QString("/Contents/MacOS/Setup.box"));

        // A bundle that is gone leaves the stored inner path alone, "kept" here, and does not turn
        // the flag on. There is nothing to read that could replace it.
        App.PathToDosbox = world.system() + "/Gone.app";
        App.Dosboxisanapp = false;
        App.Dosboxisanappstring = "kept";
        checkPlainDosboxBundle();
        QVERIFY(!App.Dosboxisanapp);
        QCOMPARE(App.Dosboxisanappstring, QString("kept"));

        // A path without the bundle extension clears both fields, so the flag and the inner path
        // cannot disagree.
        App.PathToDosbox = "/usr/bin/dosbox";
        App.Dosboxisanapp = true;
        checkPlainDosboxBundle();
        QVERIFY(!App.Dosboxisanapp);
        QVERIFY(App.Dosboxisanappstring.isEmpty());
    }

    // App.vv is the whole number that other code compares against, and its source depends on the
    // variant. DOSBox, its wrappers, DBGL, DbxExec and Staging read dosboxversion[1]; DbLv and
    // Vadi look at fields of their own; Dbx keeps what was there. The column "before" holds the vv
    // left by an earlier variant, which shows where an old value may survive.
    void numericVersion_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<qint64>("before");
        QTest::addColumn<qint64>("vv");
        QTest::newRow("DOSBox 74-2") << "DOSBox"
                                     << "74-2"
                                     << "" << qint64(0) << qint64(74);
        // The text "1" means that the version is not known and the latest is assumed. It must not
        // come out as version 1.
        QTest::newRow("DOSBox 1 is the latest") << "DOSBox"
                                                << "1"
                                                << "" << qint64(0) << qint64(74);
        // A version text that holds no number was not read: the latest, as the preferences
        // window takes it.
        QTest::newRow("DOSBox empty") << "DOSBox"
                                      << ""
                                      << "" << qint64(65) << qint64(74);
        QTest::newRow("DOSBox a bare build tag") << "DOSBox"
                                                 << "SVN"
                                                 << "" << qint64(0) << qint64(74);
        // "0" is a number that was read, so it stays 0 and does not become the latest. That is the
        // difference from the empty text two rows above, which gives 74.
        QTest::newRow("DOSBox older than 0.65, not sure") << "DOSBox"
                                                          << "0"
                                                          << "" << qint64(74) << qint64(0);
        QTest::newRow("wrapper in lower case") << "dosboxwrapper"
                                               << "74-1"
                                               << "" << qint64(0) << qint64(74);
        QTest::newRow("DBGL") << "DBGL"
                              << "74"
                              << "" << qint64(0) << qint64(74);
        // The fraction is cut off, not rounded: 83.15 gives 83.
        QTest::newRow("DbxExec") << "DbxExec"
                                 << "83.15"
                                 << "" << qint64(0) << qint64(83);
        // The 65 in dosboxversion[1] is ignored, and the 74 in DbLvVersion counts.
        QTest::newRow("DbLv reads its own") << "DbLv"
                                            << "65"
                                            << "74" << qint64(0) << qint64(74);
        // This date names a known build, which is taken as 74. An unknown build keeps the number
        // already in vv, 70 in the next row, unless that number is 1, which again means the
        // latest.
        QTest::newRow("Vadi known") << "Vadi"
                                    << ""
                                    << "2014-1-25" << qint64(0) << qint64(74);
        QTest::newRow("Vadi other keeps") << "Vadi"
                                          << ""
                                          << "2016-3-1" << qint64(70) << qint64(70);
        QTest::newRow("Vadi other, 1 left") << "Vadi"
                                            << ""
                                            << "2016-3-1" << qint64(1) << qint64(74);
        // Staging reads its own version: whatever another variant left would write its files
        // as for an old DOSBox (no keyboard layout, no secure mode).
        QTest::newRow("Staging 0.80.1") << "Staging"
                                        << "80.1"
                                        << "" << qint64(65) << qint64(80);
        QTest::newRow("Staging unread is the latest") << "Staging"
                                                      << "1"
                                                      << "" << qint64(0) << qint64(74);
        // The text holds 80, yet vv stays at 72: this variant does not read the text at all.
        QTest::newRow("Dbx keeps") << "Dbx"
                                   << "80"
                                   << "" << qint64(72) << qint64(72);
        QTest::newRow("none, 1 left") << ""
                                      << ""
                                      << "" << qint64(1) << qint64(74);
    }
    void numericVersion()
    {
        QFETCH(QString, variant);
        QFETCH(QString, version);
        QFETCH(QString, extra);
        QFETCH(qint64, before);
        QFETCH(qint64, vv);
        // The rows that expect "the latest" get their 74 from here, so the value has to be set
        // before the update.
        App.DosbVersionLatest = 74;
        App.CurrentDOSbName = core::parseVariant(variant);
        App.dosboxversion[1] = version;
        // One column feeds both fields. Just one of them is read for a given variant, so the other
        // does no harm to the row.
        App.DbLvVersion = extra;
        App.VadiVersion = extra;
        App.vv = before;
        updateNumericVersion();
        QCOMPARE(App.vv, vv);
    }

    // Boxer brings a DOSBox of its own, whose version follows from Boxer's: 85 and 86 give 72, 88
    // and 90 give 73, and 91 gives 74. An empty text is taken as the latest.
    void numericVersionForBoxer_data()
    {
        QTest::addColumn<QString>("boxer");
        QTest::addColumn<qint64>("vv");
        QTest::newRow("85") << "85" << qint64(72);
        QTest::newRow("86") << "86" << qint64(72);
        QTest::newRow("88") << "88" << qint64(73);
        QTest::newRow("90") << "90" << qint64(73);
        QTest::newRow("91") << "91" << qint64(74);
        QTest::newRow("empty") << "" << qint64(74);
    }
    void numericVersionForBoxer()
    {
        QFETCH(QString, boxer);
        QFETCH(qint64, vv);
        App.CurrentDOSbName = core::EmulatorVariant::Boxer;
        App.BoxerVersion[1] = boxer;
        updateNumericVersion();
        QCOMPARE(App.vv, vv);
        // For Boxer the derived number is also written back as text. The two fields must match,
        // since other code reads dosboxversion[1] and not vv.
        QCOMPARE(App.dosboxversion[1], QString::number(vv));
    }

    // Versions from 1.0 on become three digits with missing parts filled by 0: 1.1 gives 110 and
    // 1.3.1 gives 131. Below 1.0 the leading "0." goes, so 0.85 gives 85. This keeps the numbers
    // in rising order across the change, 90 before 100.
    void boxerNumberText_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("number");
        // The input doubles as the row's name, which is why the pairs hold plain char pointers:
        // newRow() wants one.
        for (const auto &[value, number] :
             std::initializer_list<std::pair<const char *, const char *>> {{"0.85", "85"},
                                                                           {"0.90", "90"},
                                                                           {"1.0", "100"},
                                                                           {"1.1", "110"},
                                                                           {"1.3.1", "131"},
                                                                           {"1.4.0", "140"},
                                                                           {"2.0", "200"},
                                                                           {"2.1.0", "210"},
                                                                           {"1.2.3", "123"},
                                                                           {"1.0.1", "0.1"}})
            QTest::newRow(value) << QString(value) << QString(number);
    }
    void boxerNumberText()
    {
        QFETCH(QString, value);
        QFETCH(QString, number);
        QCOMPARE(boxerVersionNumberText(value), number);
    }

    // Where Boxer's DOSBox lies depends on the version. 0.85 has it in a bundle named "DOSBox
    // Session", 0.88 in one named "DOS Session", both under Contents/Resources, and 1.3.1 runs
    // Boxer's own executable.
    void boxerBundles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("session");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("executable");
        QTest::addColumn<qint64>("vv");
        QTest::addColumn<int>("messages");
        const QString dosboxSession = "Boxer (DOSBox Session).app";
        const QString dosSession = "Boxer (DOS Session).app";
        QTest::newRow("0.85") << "Boxer"
                              << "0.85" << dosboxSession << "Boxer"
                              << "/Contents/Resources/" + dosboxSession + "/Contents/MacOS/DOSBox"
                              << qint64(72) << 0;
        // An older Boxer is still chosen, but the user gets a message and vv is 74, not the 72
        // that 0.85 gives.
        QTest::newRow("0.80 is older")
            << "Boxer"
            << "0.80" << dosboxSession << "Boxer"
            << "/Contents/Resources/" + dosboxSession + "/Contents/MacOS/DOSBox" << qint64(74) << 1;
        QTest::newRow("0.88") << "Boxer"
                              << "0.88" << dosSession << "Boxer"
                              << "/Contents/Resources/" + dosSession + "/Contents/MacOS/DOSBox"
                              << qint64(73) << 0;
        QTest::newRow("1.3.1") << "Boxer"
                               << "1.3.1"
                               << ""
                               << "Boxer"
                               << "/Contents/MacOS/Boxer" << qint64(74) << 0;
        // The session bundle is missing, so the inner path is not replaced and "before" stays. The
        // version was still read, so Boxer remains chosen with 72.
        QTest::newRow("0.85 without session keeps executable") << "Boxer"
                                                               << "0.85"
                                                               << ""
                                                               << "Boxer"
                                                               << "before" << qint64(72) << 0;
        // boxerVersionNumberText() turns 1.0.1 into "0.1", which counts as 0, and a version of 0
        // is not accepted. No message is shown for it.
        QTest::newRow("1.0.1 gives 0") << "Boxer"
                                       << "1.0.1"
                                       << ""
                                       << ""
                                       << "before" << qint64(0) << 0;
        // The bundle's folder is called Boxer.app in this row too. What counts is CFBundleName
        // inside it.
        QTest::newRow("not named Boxer") << "Other"
                                         << "1.3.1"
                                         << ""
                                         << ""
                                         << "before" << qint64(0) << 0;
    }
    void boxerBundles()
    {
        QFETCH(QString, name);
        QFETCH(QString, version);
        QFETCH(QString, session);
        QFETCH(QString, variant);
        QFETCH(QString, executable);
        QFETCH(qint64, vv);
        QFETCH(int, messages);
        mvtest::EmulatorWorld world;
        mvtest::RecordingSink sink;
        QString title;
        QObject listener;
        // The listener is the connection's context object, so the connection ends with it and the
        // lambda cannot write to a title that no longer exists.
        connect(&AppEvents::instance(), &AppEvents::dosboxMenuTitleChanged, &listener,
                [&title](const QString &t) { title = t; });
        const QString bundle = mvtest::makeBundle(world.system(), "Boxer.app",
                                                  {{"CFBundleName", name},
                                                   {"CFBundleShortVersionString", version},
                                                   {"NSHumanReadableCopyright", "own"}});
        if (!session.isEmpty())
            mvtest::makeBundle(
                bundle + "/Contents/Resources", session,
                {{"NSHumanReadableCopyright", "a"}, {"NSHumanReadableCopyright", "inner"}});
        App.PathToBoxer = bundle;
        App.BoxerVersion[0] = "85";
        App.Boxerappstring = "before";
        checkBoxer();
        QCOMPARE(core::variantName(App.CurrentDOSbName), variant);
        QCOMPARE(App.Boxerappstring, executable);
        QCOMPARE(sink.messages.size(), messages);
        if (!variant.isEmpty()) {
            // The number is compared just for rows that choose Boxer. The 0 in the rejected rows
            // is not checked.
            QCOMPARE(App.vv, vv);
            QCOMPARE(title, QString("Boxer"));
            QCOMPARE(App.PathToBoxer, bundle);
            if (!session.isEmpty())
                QCOMPARE(App.CopyrString, QString("inner"));
        } else {
            QVERIFY(App.PathToBoxer.isEmpty());
        }
    }

    void boxerNoticeAbove199()
    {
        mvtest::RecordingSink sink;
        App.CurrentDOSbName = core::parseVariant(u"boxer");
        // 199 is the highest number without the notice and 200, which is Boxer 2.0, the first with
        // it.
        App.BoxerVersion[1] = "199";
        warnAboutBoxerToolbox();
        QVERIFY(sink.messages.isEmpty());
        App.BoxerVersion[1] = "200";
        warnAboutBoxerToolbox();
        QCOMPARE(sink.messages.size(), 1);
        // The text must not stay behind in ErrMsgVar, where a later message could pick it up.
        QVERIFY(App.ErrMsgVar.isEmpty());
    }

    // Both versions come out of one line of text. DBGL's is taken by position, and DOSBox's is
    // what follows "DOSBox 0.", so the wording before those places matters to the result.
    void dbglBundles_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("dbgl");
        QTest::addColumn<QString>("dosbox");
        // Characters 24 and 25 are the DBGL version.
        QTest::newRow("DBGL") << "DBGL"
                              << "DBGL 0.81, Copyright 2081 DOSBox 0.74"
                              << "DBGL"
                              << "81"
                              << "74";
        QTest::newRow("lower-case executable") << "dbgl"
                                               << "DBGL 0.81, Copyright 2081 DOSBox 0.74"
                                               << "DBGL"
                                               << "81"
                                               << "74";
        // Without "DOSBox 0." in the text the version falls back to a fixed place. Counting from
        // 1, characters 9 and 10 of "DBGL 0.81," are the 1 and the comma.
        QTest::newRow("no DOSBox 0.") << "DBGL"
                                      << "DBGL 0.81, Copyright 2081 others"
                                      << "DBGL"
                                      << "81"
                                      << "1,"; // characters 9 and 10
        // Characters 24 and 25 are the last two digits of the year-like number, so 2081 gave 81
        // above and 2000 gives 00. That counts as no version and the bundle is dropped, although
        // "DBGL 0.81" still stands at the front.
        QTest::newRow("version 00") << "DBGL"
                                    << "DBGL 0.81, Copyright 2000 DOSBox 0.74"
                                    << ""
                                    << "00"
                                    << "74";
        // With another executable name the text is not read at all, so both versions are empty.
        QTest::newRow("not DBGL") << "Other"
                                  << "DBGL 0.81, Copyright 2081 DOSBox 0.74"
                                  << ""
                                  << ""
                                  << "";
    }
    void dbglBundles()
    {
        QFETCH(QString, executable);
        QFETCH(QString, info);
        QFETCH(QString, variant);
        QFETCH(QString, dbgl);
        QFETCH(QString, dosbox);
        mvtest::EmulatorWorld world;
        const QString bundle = mvtest::makeBundle(
            world.system(), "DBGL.app",
            {{"CFBundleExecutable", executable}, {"CFBundleGetInfoString", info}});
        mvtest::makeBundle(
            bundle + "/Contents/Resources", "DOSBox.app",
            {{"NSHumanReadableCopyright", "x"}, {"NSHumanReadableCopyright", "inner"}});
        App.PathToDbgl = bundle;
        // Another variant is chosen beforehand, so the rejected rows show that the check really
        // clears it.
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        checkDbgl();
        QCOMPARE(core::variantName(App.CurrentDOSbName), variant);
        QCOMPARE(App.DbglVersion[1], dbgl);
        QCOMPARE(App.dosboxversion[1], dosbox);
        QCOMPARE(App.PathToDbgl, variant.isEmpty() ? QString() : bundle);
        if (!variant.isEmpty())
            QCOMPARE(App.CopyrString, QString("inner"));
    }

    void dbglInfoBeforeExecutable()
    {
        mvtest::EmulatorWorld world;
        // The keys stand in the opposite order here. The executable is looked up first and the
        // reader moves only forward, so the info text is already behind it and is not found. The
        // DOSBox version is therefore cleared, while the 81 from before stays.
        const QString bundle = mvtest::makeBundle(
            world.system(), "DBGL.app",
            {{"CFBundleGetInfoString", "DBGL 0.81, Copyright 2081 DOSBox 0.74"},
             {"CFBundleExecutable", "DBGL"}});
        App.PathToDbgl = bundle;
        App.DbglVersion[1] = "81";
        App.dosboxversion[1] = "73";
        checkDbgl();
        QVERIFY(App.dosboxversion[1].isEmpty());
        QCOMPARE(core::variantName(App.CurrentDOSbName),
                 QString("DBGL")); // the version of the earlier check counts
    }

    // The version text also tells the two kinds of wrapper apart: 0.74.1 belongs to
    // AppleScriptWrapper and an SVN build, in either case, to DOSBoxWrapper. A readable version
    // that fits neither leaves the text empty, while a foreign executable leaves "0".
    void wrapperVersions_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("versionText");
        QTest::newRow("0.74.1") << "DOSBox"
                                << "0.74.1"
                                << "AppleScriptWrapper"
                                << "74-1";
        QTest::newRow("0.74 SVN") << "DOSBox"
                                  << "0.74 svn"
                                  << "DOSBoxWrapper"
                                  << "74";
        // The text is matched by its beginning, so 0.74.10 is taken as 0.74.1.
        QTest::newRow("0.74.10 is 74-1") << "dosbox"
                                         << "0.74.10"
                                         << "AppleScriptWrapper"
                                         << "74-1";
        QTest::newRow("0.74 gives nothing") << "DOSBox"
                                            << "0.74-3"
                                            << ""
                                            << "";
        QTest::newRow("not DOSBox") << "Other"
                                    << "0.74.1"
                                    << ""
                                    << "0";
    }
    void wrapperVersions()
    {
        QFETCH(QString, executable);
        QFETCH(QString, version);
        QFETCH(QString, variant);
        QFETCH(QString, versionText);
        mvtest::EmulatorWorld world;
        // The DOSBox that gets examined lies inside the wrapper, under Contents/Resources/Files.
        // The path stored in App is still the wrapper's own, since that is what is started.
        const QString bundle = world.system() + "/DOSBoxWrapper.app";
        mvtest::makeBundle(
            bundle + "/Contents/Resources/Files", "DOSBox.app",
            {{"CFBundleExecutable", executable}, {"CFBundleShortVersionString", version}});
        App.PathToDosbox = bundle;
        checkDosboxWrapper();
        QCOMPARE(core::variantName(App.CurrentDOSbName), variant);
        QCOMPARE(App.dosboxversion[1], versionText);
        if (executable == QLatin1String("Other"))
            QVERIFY(App.PathToDosbox.isEmpty());
    }

    void wrapperWithEmptyPathChoosesNothing()
    {
        App.dosboxversion[1] = "74";
        checkDosboxWrapper();
        QVERIFY((App.CurrentDOSbName == core::EmulatorVariant::None));
        // The 74 left from before is replaced by "0", so that it can't pass for the version of a
        // wrapper that isn't there.
        QCOMPARE(App.dosboxversion[1], QString("0"));
    }

    // The leading "0." and any ending such as -beta or -RC1 are removed: "0.81.0-beta" gives
    // "81.0".
    void stagingVersions_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("versionText");
        QTest::newRow("0.78.0") << "0.78.0"
                                << "Staging"
                                << "78.0";
        // A number this low is not believed. The build stays chosen with "1", which
        // updateNumericVersion() later reads as the latest.
        QTest::newRow("0.74.0 is older") << "0.74.0"
                                         << "Staging"
                                         << "1";
        QTest::newRow("beta") << "0.81.0-beta"
                              << "Staging"
                              << "81.0";
        QTest::newRow("alpha") << "0.82.0-alpha"
                               << "Staging"
                               << "82.0";
        QTest::newRow("release candidate") << "0.83.0-RC1"
                                           << "Staging"
                                           << "83.0";
        // The text is "1" here as well, but no variant is chosen. The version text alone does not
        // say whether the check succeeded.
        QTest::newRow("no number") << "beta"
                                   << ""
                                   << "1";
    }
    void stagingVersions()
    {
        QFETCH(QString, version);
        QFETCH(QString, variant);
        QFETCH(QString, versionText);
        mvtest::EmulatorWorld world;
        App.PathToStaging = mvtest::makeBundle(
            world.system(), "DOSBox Staging.app",
            {{"CFBundleExecutable", "dosbox"}, {"CFBundleShortVersionString", version}});
        App.Dosboxisanappstring = "/Contents/MacOS/dosbox";
        checkStaging();
        QCOMPARE(core::variantName(App.CurrentDOSbName), variant);
        QCOMPARE(App.dosboxversion[1], versionText);
        // The tag is compared just where a real version was read. The row that ends with "1" is
        // left out.
        if (variant == QLatin1String("Staging") && versionText != QLatin1String("1"))
            QCOMPARE(App.DosbMbStr, core::BuildTag::Staging);
    }

    void dbLvVersions()
    {
        mvtest::EmulatorWorld world;
        const QString bundle = mvtest::makeBundle(
            world.system(), "DOSBoxLOVE.app",
            {{"CFBundleExecutable", "dosboxlove"}, {"CFBundleShortVersionString", "0.74"}});
        App.PathToDbLv = bundle;
        checkDosboxLove();
        QCOMPARE(App.DbLvVersion, QString("74"));
        QCOMPARE(core::variantName(App.CurrentDOSbName), QString("DbLv"));
        // The version goes into DbLvVersion alone, and dosboxversion[1] stays empty.
        // updateNumericVersion() relies on this when it reads DbLv's own field.
        QVERIFY(App.dosboxversion[1].isEmpty());

        // The same bundle gets a new plist, and App still holds the accepted result of the first
        // check. "1.0" is cut to ".0", which reads as 0, so the earlier choice and path have to be
        // withdrawn.
        mvtest::makeBundle(
            world.system(), "DOSBoxLOVE.app",
            {{"CFBundleExecutable", "DOSBoxLOVE"}, {"CFBundleShortVersionString", "1.0"}});
        checkDosboxLove();
        QCOMPARE(App.DbLvVersion, QString(".0"));
        QVERIFY((App.CurrentDOSbName == core::EmulatorVariant::None));
        QVERIFY(App.PathToDbLv.isEmpty());
    }

    // The version text is kept as written, unlike for plain DOSBox. Version and year together
    // decide which file inside the bundle is started: 84.1 of 2022 gives dosbox-x, while 83.1 of
    // 2022 and 84.1 of 2019 give DosBox.
    void dbxAppVersions_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("inside");
        QTest::newRow("2022.08.0") << "dosbox-x"
                                   << "2022.08.0"
                                   << "2023"
                                   << "DbxApp"
                                   << "/Contents/MacOS/dosbox-x";
        // A text starting with "0." reads as 0 and is rejected. No message is shown, since the
        // executable's name was right.
        QTest::newRow("0.83.25 gives 0") << "dosbox-x"
                                         << "0.83.25"
                                         << "2022"
                                         << ""
                                         << "";
        QTest::newRow("84.1 in 2022") << "dosbox-x"
                                      << "84.1"
                                      << "2022"
                                      << "DbxApp"
                                      << "/Contents/MacOS/dosbox-x";
        QTest::newRow("83.1 in 2022") << "DOSBox"
                                      << "83.1"
                                      << "2022"
                                      << "DbxApp"
                                      << "/Contents/MacOS/DosBox";
        // The plist names dosbox-x, yet the older build is started as DosBox. The inner path is
        // chosen by age and not copied from CFBundleExecutable.
        QTest::newRow("2019") << "dosbox-x"
                              << "84.1"
                              << "2019"
                              << "DbxApp"
                              << "/Contents/MacOS/DosBox";
        QTest::newRow("not DOSBox") << "Other"
                                    << "84.1"
                                    << "2019"
                                    << ""
                                    << "";
    }
    void dbxAppVersions()
    {
        QFETCH(QString, executable);
        QFETCH(QString, version);
        QFETCH(QString, year);
        QFETCH(QString, variant);
        QFETCH(QString, inside);
        mvtest::EmulatorWorld world;
        mvtest::RecordingSink sink;
        // The version stands before the executable in this plist. The check must find both in that
        // order too, which a single forward search for the executable first would not do.
        App.PathToDbx = mvtest::makeBundle(
            world.system(), "dosbox-x.app",
            {{"CFBundleShortVersionString", version}, {"CFBundleExecutable", executable}});
        App.dbCreationdate = year;
        checkDosboxXBundle();
        QCOMPARE(core::variantName(App.CurrentDOSbName), variant);
        if (!variant.isEmpty()) {
            QCOMPARE(App.dosboxversion[1], version);
            QCOMPARE(App.DosbMbStr, core::BuildTag::DosboxX);
            QCOMPARE(App.Dosboxisanappstring, inside);
        } else {
            QVERIFY(App.PathToDbx.isEmpty());
        }
        QCOMPARE(sink.messages.size(), executable == QLatin1String("Other") ? 1 : 0);
    }

    // Releases named by their day are mapped to the older numbering, so that versions can be
    // compared as numbers: 2022.08.0 gives 84.2 and 2021.11.03 gives 83.19. Later ones such as
    // 2023.10.06 are kept as they are. An empty result means that the answer says nothing usable.
    void dbxExecVersions_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("version");
        QTest::newRow("0.83.15") << "0.83.15"
                                 << "83.15";
        QTest::newRow("2022.08.0") << "2022.08.0"
                                   << "84.2";
        QTest::newRow("2021.11.03") << "2021.11.03"
                                    << "83.19";
        QTest::newRow("2021.11.15 unchanged") << "2021.11.15"
                                              << "";
        QTest::newRow("2021.06") << "2021.06.01"
                                 << "84";
        QTest::newRow("2023.10.06") << "2023.10.06"
                                    << "2023.10.06";
        QTest::newRow("unknown form") << "abc"
                                      << "";
    }
    void dbxExecVersions()
    {
        QFETCH(QString, answer);
        QFETCH(QString, version);
        QCOMPARE(dbxVersionFromAnswer(answer), version);
    }

    // When the answer gives no version, the date of the build can. The rows cover one date per
    // version, and an empty result again means that nothing is known.
    void dbxExecVersionsByDate_data()
    {
        QTest::addColumn<QDateTime>("made");
        QTest::addColumn<QString>("version");
        QTest::newRow("2021-07-20") << QDateTime(QDate(2021, 7, 20), QTime(9, 0)) << "83.15";
        QTest::newRow("2023-02-01") << QDateTime(QDate(2023, 2, 1), QTime(9, 0)) << "84.6";
        QTest::newRow("2022-12-26") << QDateTime(QDate(2022, 12, 26), QTime(9, 0)) << "84.4";
        QTest::newRow("2021-11-30") << QDateTime(QDate(2021, 11, 30), QTime(9, 0)) << "83.20";
        // Three dates share a day and differ just in the hour, which decides: 13 gives 83.22, 14
        // gives 83.23, and 9 gives nothing. A date without its time would not be enough here.
        QTest::newRow("2022-02 13h") << QDateTime(QDate(2022, 2, 5), QTime(13, 10)) << "83.22";
        QTest::newRow("2022-02 14h") << QDateTime(QDate(2022, 2, 5), QTime(14, 10)) << "83.23";
        QTest::newRow("2022-02 other") << QDateTime(QDate(2022, 2, 5), QTime(9, 10)) << "";
        QTest::newRow("2022-04") << QDateTime(QDate(2022, 4, 5), QTime(9, 10)) << "84";
    }
    void dbxExecVersionsByDate()
    {
        QFETCH(QDateTime, made);
        QFETCH(QString, version);
        QCOMPARE(dbxVersionFromDate(made), version);
    }

    void dbxExecCheck()
    {
        mvtest::EmulatorWorld world;
        App.PathToDbx
            = mvtest::makeVersionScript(world.bin(), "dosbox-x", mvtest::dosboxXAnswer(), 2022);
        checkDosboxXExecutable();
        QCOMPARE(core::variantName(App.CurrentDOSbName), QString("DbxExec"));
        QCOMPARE(App.DosbMbStr, core::BuildTag::DosboxX);
        QCOMPARE(App.dosboxversion[1], QString("84.2"));
        QCOMPARE(App.CopyrString, QString("SDL2, copyright 2011-2022 The DOSBox-X Team."));
        updateNumericVersion();
        // "84.2" is cut to its whole part.
        QCOMPARE(App.vv, qint64(84));

        // Without the reset the variant and version of the first half would still be set, and the
        // second half could not show what the check does on its own.
        resetAppForTesting();
        App.PathToDbx = world.bin() + "/gone";
        App.dosboxversion[1] = "x";
        checkDosboxXExecutable();
        QVERIFY((App.CurrentDOSbName == core::EmulatorVariant::None));
        // A missing file loses the variant, but its version text stays untouched, because no
        // answer came to replace it.
        QCOMPARE(App.dosboxversion[1], QString("x"));
    }

    // The year of a DOSBox-X executable decides what its configuration, drives and short names
    // get; its file's date is when it was put there (an install, or a package store that dates
    // every file 1970), so the year comes from what the build says of itself, on every road a
    // build is read: the start's search, the choice in Preferences, a build put in its place.
    void dbxExecYearIsTheBuildsOwn_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("fileYear");
        QTest::addColumn<QString>("year");
        QTest::newRow("a release named by its day, the file dated 1970")
            << "DOSBox-X version 2023.03.31 SDL2, copyright 2011-2023 The DOSBox-X Team.\n"
            << 1970 << "2023";
        QTest::newRow("an older release installed years later")
            << "DOSBox-X version 0.83.3 (Linux SDL2), copyright 2011-2020 The DOSBox-X Team.\n"
            << 2026 << "2020";
        QTest::newRow("a release by its day without a copyright")
            << "DOSBox-X version 2022.08.0 SDL2\n"
            << 1970 << "2022";
        QTest::newRow("an answer naming no year") << "DOSBox-X version 0.83.3 SDL2\n"
                                                  << 2021 << "2021";
    }
    void dbxExecYearIsTheBuildsOwn()
    {
        QFETCH(QString, answer);
        QFETCH(int, fileYear);
        QFETCH(QString, year);
        mvtest::EmulatorWorld world;
        const QString path = mvtest::makeVersionScript(world.bin(), "dosbox-x", answer, fileYear);

        QCOMPARE(examineEmulator(path).buildYear, year);

        App.PathToDbx = path;
        // The file's year is stored first, as a search would leave it. In the first three rows it
        // is wrong, so the check has to overwrite it.
        App.dbCreationdate = QString::number(fileYear);
        checkDosboxXExecutable();
        QCOMPARE(App.dbCreationdate, year);
        QVERIFY2(App.CopyrString.endsWith(QStringLiteral("copyright 2011-") + year
                                          + QStringLiteral(" The DOSBox-X Team.")),
                 qPrintable(App.CopyrString));

        EmulatorFacts stored;
        stored.variant = core::EmulatorVariant::DbxExec;
        // The stored year is the file's, and the facts returned for a run must still carry the
        // build's own.
        stored.creationDate = QString::number(fileYear);
        stored.version = "0";
        QCOMPARE(factsOfEmulatorAt(path, stored).buildYear(), year.toInt());
    }

    // A Vadi build is told by its file date alone. The known days are written without leading
    // zeros and count as version 74; another day is stored in full with its time and does not. The
    // build of 2013 also brings a warning.
    void vadiBuilds_data()
    {
        QTest::addColumn<QDate>("made");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("as74");
        QTest::addColumn<int>("warnings");
        QTest::newRow("2014-1-25") << QDate(2014, 1, 25) << "2014-1-25" << true << 0;
        QTest::newRow("2015-1-4") << QDate(2015, 1, 4) << "2015-1-4" << true << 0;
        // One day after a known build is already an unknown one, so the day has to match exactly.
        QTest::newRow("2014-1-26") << QDate(2014, 1, 26) << "2014-01-26 12:00:00" << false << 0;
        QTest::newRow("2013") << QDate(2013, 5, 2) << "2013-05-02 12:00:00" << false << 1;
    }
    void vadiBuilds()
    {
        QFETCH(QDate, made);
        QFETCH(QString, version);
        QFETCH(bool, as74);
        QFETCH(int, warnings);
        mvtest::EmulatorWorld world;
        mvtest::RecordingSink sink;
        const QString path = world.root() + "/Vadi_i386/dosbox";
        // The content is a single letter and no program, which shows that the file is neither
        // started nor read for its version.
        mvtest::writeFile(path, "x");
        mvtest::setItemDate(path, made.year(), made.month(), made.day());
        App.PathToVadi = path;
        checkVadi(path);
        QCOMPARE(App.VadiVersion, version);
        QCOMPARE(App.dbCreationdate, version);
        QCOMPARE(App.dosboxversion[1] == QLatin1String("74"), as74);
        QCOMPARE(sink.messages.size(), warnings);
        // An unknown or old build stays chosen all the same. The warning does not reject it.
        QCOMPARE(core::variantName(App.CurrentDOSbName), QString("Vadi"));
        QCOMPARE(App.DosbMbStr, core::BuildTag::Vadi);
    }

    void vadiBuildGoneIsForgotten()
    {
        App.PathToVadi = "/nonexistent/dosbox";
        // The date of a known build is set beforehand. It must not make a file that is missing
        // count as that build.
        App.dbCreationdate = "2014-1-25";
        App.CurrentDOSbName = core::EmulatorVariant::Vadi;
        checkVadi(App.PathToVadi);
        // "1" marks the version as unknown, in the same sense as for dosboxversion[1].
        QCOMPARE(App.VadiVersion, QString("1"));
        QVERIFY((App.CurrentDOSbName == core::EmulatorVariant::None));
        QVERIFY(App.PathToVadi.isEmpty());
    }

    void optionKeyLeavesEveryCheckAlone()
    {
        mvtest::EmulatorWorld world;
        // The key stays down for all three checks below. None of the bundles they point at is
        // created, so a check that looked at the disk would clear variant and path; finding them
        // unchanged shows that each one returned before that.
        platform::setOptionKeyForTesting(true);
        App.CurrentDOSbName = core::EmulatorVariant::Boxer;
        App.PathToBoxer = world.system() + "/Boxer.app";
        App.BoxerVersion[1] = "131";
        checkBoxer();
        QCOMPARE(core::variantName(App.CurrentDOSbName), QString("Boxer"));
        QCOMPARE(App.BoxerVersion[1], QString("131"));
        App.CurrentDOSbName = core::EmulatorVariant::DBGL;
        App.PathToDbgl = world.system() + "/DBGL.app";
        checkDbgl();
        QCOMPARE(core::variantName(App.CurrentDOSbName), QString("DBGL"));
        QVERIFY(!App.PathToDbgl.isEmpty());
        App.CurrentDOSbName = core::EmulatorVariant::DbxApp;
        App.PathToDbx = world.system() + "/dosbox-x.app";
        checkDosboxXBundle();
        QCOMPARE(core::variantName(App.CurrentDOSbName), QString("DbxApp"));
    }
};

MV_TEST_MAIN(TestVersions)
#include "tst_versions.moc"
