// A run is written for the emulator found at the chosen variant's path, whatever the variant the
// preferences keep: a DOSBox-X or Staging build installed where the plain DOSBox was, or a plain
// DOSBox where DOSBox-X was. Each run goes the program's whole way from the double click, on the
// real emulators, with a game whose own batch file tries to mount /etc: secure mode must go on
// in the emulator's own form, so that the emulator refuses the mount, and DOSBox-X must get the
// switch that keeps it from asking for a working folder.

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "common/RealDosbox.h"
#include "common/RealForks.h"
#include "common/RecordingSink.h"
#include "common/RunWaits.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/Adaptation.h"
#include "core/App.h"
#include "core/Dialect.h"
#include "core/EmulatorPrograms.h"
#include "core/MorvalinthTexts.h"
#include "core/NumericVersion.h"
#include "data/Defaults.h"
#include "emulator/AuxiliaryRuns.h"
#include "emulator/ConsoleWindow.h"
#include "emulator/DbxExecVersion.h"
#include "emulator/EmulatorExamination.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/FoundEmulatorFacts.h"
#include "emulator/NonListedRun.h"
#include "emulator/PlainDosboxCheck.h"
#include "emulator/RunCommands.h"
#include "emulator/RunExecutable.h"
#include "emulator/RunGame.h"
#include "emulator/VersionQuery.h"
#include "emulator/VersionReaders.h"
#include "mounting/MountPaths.h"
#include "windows/NonListedChoice.h"

using namespace emulator;

namespace {

enum class Found { Plain, DosboxX, Staging };

QString executableOf(Found found)
{
    switch (found) {
    case Found::Plain:
        return mvtest::realDosbox();
    case Found::DosboxX:
        return mvtest::realFork(mvtest::Fork::DosboxX);
    case Found::Staging:
        return mvtest::realFork(mvtest::Fork::Staging);
    }
    return {};
}

} // namespace

class TestFoundEmulatorDosbox : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<mvtest::RecordingSink> m_sink;
    std::unique_ptr<ConsoleWindowOwner> m_console;

    // The program before its start: its state reset, no run, no version asked, and a fresh data
    // folder.
    void freshProgram()
    {
        resetAppForTesting();
        emulator::forgetAllEmulatorProcessesForTesting();
        emulator::clearVersionQueryCacheForTesting();
        Runs::instance().clear();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        App.PathToAppSupport = m_dir->filePath(QStringLiteral("support"));
        App.PathToConfigurations = m_dir->filePath(QStringLiteral("support/Configurations"));
        QVERIFY(QDir().mkpath(App.PathToConfigurations));
    }

    // The program as a start left it with the variant `stored` kept, as it was last checked, and
    // the emulator `found` at that variant's path; its data folder is a fresh one.
    void programWithEmulatorAt(core::EmulatorVariant stored, Found found)
    {
        // What it runs is there (MV_REQUIRE_DOSBOX, MV_REQUIRE_FORK): the caller has seen to it.
        freshProgram();
        if (QTest::currentTestFailed())
            return;
        App.CurrentDOSbName = stored;
        if (stored == core::EmulatorVariant::DOSBox) {
            App.PathToDosbox = executableOf(found);
            App.dosboxversion[1] = QStringLiteral("74");
            App.DosbMbStr = core::BuildTag::None;
        } else {
            App.PathToDbx = executableOf(found);
            App.dosboxversion[1] = QStringLiteral("84.2");
            App.DosbMbStr = core::BuildTag::DosboxX;
        }
        App.DosbVersionLatest = 74;
        // The start names the key map after the emulator it examined.
        core::updateNumericVersion();
        core::storeMapperfileName(EmulatorFacts::fromApp());
        App.Games.resize(30);
        App.NumberOfGames = 20;
        data::applyStandardSettings(0);
        App.Games[0].KbdLayoutlistindex = 0;
        App.QuitDbwhengquits = true;
        App.AddTerminalLayer[0] = true;
        App.CloseConsoleWndw = false;
        m_sink.reset();
        m_sink = std::make_unique<mvtest::RecordingSink>();
    }

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
        m_console = std::make_unique<ConsoleWindowOwner>();
    }

    void cleanupTestCase() { m_console.reset(); }

    void cleanup()
    {
        mvtest::quitRunningEmulators();
        if (ConsoleWindow *w = m_console->window())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Runs::instance().clear();
        m_sink.reset();
    }

    void secureModeOfTheFoundEmulator_data()
    {
        QTest::addColumn<int>("stored_"); // the variant the preferences keep
        QTest::addColumn<int>("found_"); // the emulator at its path
        QTest::newRow("DOSBox-X at the plain DOSBox's path")
            << int(core::EmulatorVariant::DOSBox) << int(Found::DosboxX);
        QTest::newRow("Staging at the plain DOSBox's path")
            << int(core::EmulatorVariant::DOSBox) << int(Found::Staging);
        QTest::newRow("0.74-3 at DOSBox-X's path")
            << int(core::EmulatorVariant::DbxExec) << int(Found::Plain);
        QTest::newRow("0.74-3 where it is chosen")
            << int(core::EmulatorVariant::DOSBox) << int(Found::Plain);
    }

    void secureModeOfTheFoundEmulator()
    {
        QFETCH(int, stored_);
        QFETCH(int, found_);
        const auto stored = core::EmulatorVariant(stored_);
        const auto found = Found(found_);
        MV_REQUIRE_DOSBOX();
        if (found == Found::DosboxX)
            MV_REQUIRE_FORK(mvtest::Fork::DosboxX);
        if (found == Found::Staging)
            MV_REQUIRE_FORK(mvtest::Fork::Staging);
        programWithEmulatorAt(stored, found);
        if (QTest::currentTestFailed())
            return;
        App.CurrentSelList = core::LeftBarList::UsersGames;
        data::applyStandardSettings(20);
        App.Securemode = true;

        const QString folder = QDir::homePath() + QStringLiteral("/Games/KEEN");
        QVERIFY(QDir(folder).removeRecursively() || !QFileInfo::exists(folder));
        const EmulatorFacts facts
            = factsOfEmulatorAt(executableOf(found), EmulatorFacts::fromApp());
        const QString mount
            = core::systemProgramPath(facts, QStringLiteral("z"), QStringLiteral("mount"));
        QVERIFY(mvtest::writeFile(folder + QStringLiteral("/GAME.BAT"),
                                  "@echo off\r\n" + mount.toLatin1()
                                      + " e /etc\r\ntype e:\\passwd > c:\\E.TXT\r\n"
                                        "echo ran> c:\\RAN.TXT\r\n"));
        GameSlot &game = App.Games[20];
        game.GameTitle = QStringLiteral("Keen");
        game.ProfilShortname = QStringLiteral("Keen");
        game.PathToGameFldr = QStringLiteral("~/Games/KEEN/");
        game.GameExefile = QStringLiteral("GAME.BAT");
        game.DrivesMntType[1] = 1;
        game.Mntnumber = 0;
        App.CurrentSelGame = 20;

        QPointer<EmulatorRun> run
            = runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
        QVERIFY2(run, qPrintable(m_sink->messages.join('\n')));
        // DOSBox-X asks for no working folder, wherever it is installed.
        QCOMPARE(run->commandLine().arguments.contains(QStringLiteral("-nopromptfolder")),
                 found == Found::DosboxX);
        QVERIFY2(mvtest::waitForEnd(run, 60000), qPrintable(run->output()));
        const QString output = run->output();
        const QString conf = mvtest::dosFileText(
            QDir(App.PathToConfigurations).filePath(QStringLiteral("Keen/Keen.conf")));

        // The game ran, and its batch file's mount was refused.
        QVERIFY2(mvtest::readDosFile(folder, QStringLiteral("RAN.TXT")).contains(u"ran"),
                 qPrintable(output));
        QVERIFY2(!mvtest::readDosFile(folder, QStringLiteral("E.TXT")).contains(u"root:"),
                 qPrintable(output));
        // The file switches the found emulator's secure mode on, and the emulator takes it all.
        QVERIFY2(conf.contains(core::secureModeCommand(facts, QStringLiteral("z")) + u'\n'),
                 qPrintable(conf));
        QVERIFY2(mvtest::forkComplaints(output).isEmpty(), qPrintable(output));
        QVERIFY2(mvtest::dosboxComplaints(output).isEmpty(), qPrintable(output));
        // Its key map goes by the found emulator's name too, that of the key maps it saves.
        const QRegularExpression mapper(
            QStringLiteral("^mapperfile=(.*/)?")
                + QRegularExpression::escape(core::mapperfileName(facts)) + u'$',
            QRegularExpression::MultilineOption);
        QVERIFY2(mapper.match(conf).hasMatch(), qPrintable(conf));
    }

    // The program stays open while the emulator is upgraded where it is installed: the next run
    // is written for the build now at the path, not for the one the start-up examined, whose
    // keys the newer build calls deprecated or unknown.
    void anotherBuildOfTheSameFamilyAtThePath_data()
    {
        QTest::addColumn<int>("found_");
        QTest::addColumn<QByteArray>("before"); // the answer of the build the start-up examined
        QTest::newRow("Staging 0.79.1 upgraded to 0.80.1")
            << int(Found::Staging) << QByteArray("dosbox-staging, version 0.79.1");
        QTest::newRow("DOSBox 0.73 upgraded to 0.74-3")
            << int(Found::Plain)
            << QByteArray("DOSBox version 0.73, copyright 2002-2009 DOSBox Team.");
        QTest::newRow("DOSBox-X 2022.08.0 upgraded to 2023.03.31")
            << int(Found::DosboxX)
            << QByteArray(
                   "DOSBox-X version 2022.08.0 SDL2, copyright 2011-2022 The DOSBox-X Team.");
    }

    void anotherBuildOfTheSameFamilyAtThePath()
    {
        QFETCH(int, found_);
        QFETCH(QByteArray, before);
        const auto found = Found(found_);
        MV_REQUIRE_DOSBOX();
        if (found == Found::DosboxX)
            MV_REQUIRE_FORK(mvtest::Fork::DosboxX);
        if (found == Found::Staging)
            MV_REQUIRE_FORK(mvtest::Fork::Staging);

        freshProgram();
        if (QTest::currentTestFailed())
            return;
        App.DosbVersionLatest = 74;
        m_sink.reset();
        m_sink = std::make_unique<mvtest::RecordingSink>();

        // The older build stands at the path when the program starts, and its check keeps its
        // facts.
        const QString path = m_dir->filePath(QStringLiteral("bin/emulator"));
        QVERIFY(mvtest::writeFile(path, "#!/bin/sh\necho '" + before + "'\n", true));
        const auto examine = [&] {
            switch (found) {
            case Found::Plain:
                App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
                App.PathToDosbox = path;
                checkPlainDosboxVersion();
                break;
            case Found::DosboxX:
                App.CurrentDOSbName = core::EmulatorVariant::DbxExec;
                App.PathToDbx = path;
                checkDosboxXExecutable();
                break;
            case Found::Staging:
                App.CurrentDOSbName = core::EmulatorVariant::Staging;
                App.PathToStaging = path;
                App.Dosboxisanappstring = QStringLiteral("/Contents/MacOS/dosbox");
                checkStaging();
                break;
            }
            core::updateNumericVersion();
            return EmulatorFacts::fromApp();
        };
        const EmulatorFacts older = examine();
        // The upgrade puts the new build in the old one's place, as a package manager does.
        const QString unpacked = path + QStringLiteral(".new");
        QVERIFY(QFile::copy(executableOf(found), unpacked));
        QVERIFY(QFile::setPermissions(
            unpacked, QFile::permissions(unpacked) | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(
            ::rename(QFile::encodeName(unpacked).constData(), QFile::encodeName(path).constData())
            == 0);
        // Staging reads its shaders from the folder beside it.
        if (found == Found::Staging) {
            std::error_code error;
            std::filesystem::copy(
                QFile::encodeName(QFileInfo(executableOf(found)).path()
                                  + QStringLiteral("/resources"))
                    .toStdString(),
                QFile::encodeName(m_dir->filePath(QStringLiteral("bin/resources"))).toStdString(),
                std::filesystem::copy_options::recursive, error);
            QVERIFY2(!error, error.message().c_str());
        }
        // A run while the older build's facts are kept, through the program's whole way.
        App.CurrentSelList = core::LeftBarList::UsersGames;
        App.Games.resize(30);
        App.NumberOfGames = 20;
        data::applyStandardSettings(0);
        data::applyStandardSettings(20);
        App.Games[0].KbdLayoutlistindex = 0;
        App.QuitDbwhengquits = true;
        App.AddTerminalLayer[0] = true;
        App.CloseConsoleWndw = false;
        const QString folder = m_dir->filePath(QStringLiteral("KEEN"));
        QVERIFY(mvtest::writeFile(folder + QStringLiteral("/GAME.BAT"),
                                  "@echo off\r\necho ran> c:\\RAN.TXT\r\n"));
        GameSlot &game = App.Games[20];
        game.GameTitle = QStringLiteral("Keen");
        game.ProfilShortname = QStringLiteral("Keen");
        game.PathToGameFldr = folder + QLatin1Char('/');
        game.GameExefile = QStringLiteral("GAME.BAT");
        game.DrivesMntType[1] = 1;
        game.Mntnumber = 0;
        App.CurrentSelGame = 20;
        QPointer<EmulatorRun> run
            = runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
        QVERIFY2(run, qPrintable(m_sink->messages.join('\n')));
        QVERIFY2(mvtest::waitForEnd(run, 60000), qPrintable(run->output()));
        const QString output = run->output();
        QVERIFY2(mvtest::readDosFile(folder, QStringLiteral("RAN.TXT")).contains(u"ran"),
                 qPrintable(output));
        const QStringList complaints
            = mvtest::forkComplaints(output) + mvtest::dosboxComplaints(output);
        QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join(u'\n')));

        // The facts the run was written for are those the new build's check gives.
        const EmulatorFacts newer = factsOfEmulatorAt(path, older);
        // What a start with the new build in place would have found.
        const EmulatorFacts atStart = examine();
        QVERIFY2(older.version != atStart.version, qPrintable(older.version));
        QCOMPARE(newer.version, atStart.version);
        QCOMPARE(newer.vv, atStart.vv);
        QCOMPARE(core::familyOf(newer), core::familyOf(atStart));
        // Unchanged, the file keeps the facts its check gave.
        const EmulatorFacts again = factsOfEmulatorAt(path, atStart);
        QCOMPARE(again.version, atStart.version);
        QCOMPARE(int(again.variant), int(atStart.variant));
        QCOMPARE(int(again.buildTag), int(atStart.buildTag));
        QCOMPARE(again.creationDate, atStart.creationDate);
    }
    // The run window takes a program the way the run of the emulator at the path reads its
    // folder, also where another one stands there than the start-up examined: DOSBox-X does not
    // list a name with a letter its code page lacks, which plain DOSBox starts by its short name.
    // The real DOSBox-X 2023.03.31 with the file date a package store gives every file (1970):
    // its year is the one it names itself, as Preferences read it and as the start does.
    void dosboxXDatedByItsInstallKeepsItsOwnYear()
    {
        MV_REQUIRE_FORK(mvtest::Fork::DosboxX);
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("dosbox-x"));
        QVERIFY(QFile::copy(mvtest::realFork(mvtest::Fork::DosboxX), copy));
        QVERIFY(
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        struct timespec times[2] = {{1, 0}, {1, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(copy).constData(), times, 0), 0);

        QCOMPARE(examineEmulator(copy).buildYear, QStringLiteral("2023"));
        App.PathToDbx = copy;
        App.dbCreationdate = QStringLiteral("1970");
        checkDosboxXExecutable();
        QCOMPARE(App.dbCreationdate, QStringLiteral("2023"));
        QCOMPARE(App.CopyrString, QStringLiteral("SDL2, copyright 2011-2023 The DOSBox-X Team."));
        // A build of 1970 would get no overlay of drive C: the game's writes would go into the
        // game's own folder.
        QVERIFY(mounting::overlayAllowed(EmulatorFacts::fromApp()));
    }

    void programChosenForTheEmulatorAtThePath_data()
    {
        QTest::addColumn<int>("stored_"); // the variant the preferences keep
        QTest::addColumn<int>("found_"); // the emulator at its path
        QTest::addColumn<bool>("taken");
        QTest::newRow("DOSBox-X at the plain DOSBox's path")
            << int(core::EmulatorVariant::DOSBox) << int(Found::DosboxX) << false;
        QTest::newRow("0.74-3 at DOSBox-X's path")
            << int(core::EmulatorVariant::DbxExec) << int(Found::Plain) << true;
        QTest::newRow("0.74-3 where it is chosen")
            << int(core::EmulatorVariant::DOSBox) << int(Found::Plain) << true;
        QTest::newRow("DOSBox-X where it is chosen")
            << int(core::EmulatorVariant::DbxExec) << int(Found::DosboxX) << false;
    }

    void programChosenForTheEmulatorAtThePath()
    {
        QFETCH(int, stored_);
        QFETCH(int, found_);
        QFETCH(bool, taken);
        const auto stored = core::EmulatorVariant(stored_);
        const auto found = Found(found_);
        MV_REQUIRE_DOSBOX();
        if (found == Found::DosboxX || stored == core::EmulatorVariant::DbxExec)
            MV_REQUIRE_FORK(mvtest::Fork::DosboxX);

        freshProgram();
        if (QTest::currentTestFailed())
            return;
        App.DosbVersionLatest = 74;
        // The start-up examined the variant the preferences keep where it was installed then.
        App.CurrentDOSbName = stored;
        if (stored == core::EmulatorVariant::DOSBox) {
            App.PathToDosbox = mvtest::realDosbox();
            checkPlainDosboxVersion();
        } else {
            App.PathToDbx = mvtest::realFork(mvtest::Fork::DosboxX);
            checkDosboxXExecutable();
        }
        core::updateNumericVersion();
        // Another emulator has been put at that path since.
        if (stored == core::EmulatorVariant::DOSBox)
            App.PathToDosbox = executableOf(found);
        else
            App.PathToDbx = executableOf(found);
        App.Games.resize(30);
        App.NumberOfGames = 20;
        data::applyStandardSettings(0);
        App.Games[0].KbdLayoutlistindex = 0;
        App.QuitDbwhengquits = true;
        App.AddTerminalLayer[0] = true;
        App.CloseConsoleWndw = false;
        m_sink.reset();
        m_sink = std::make_unique<mvtest::RecordingSink>();

        const QString folder = QDir::homePath() + QStringLiteral("/Games/Odd");
        QVERIFY(QDir(folder).removeRecursively() || !QFileInfo::exists(folder));
        const QString name = QStringLiteral("Long Game \u0416.bat"); // a Cyrillic letter
        QVERIFY(mvtest::writeFile(folder + u'/' + name,
                                  "@echo off\r\necho ran> c:\\RAN.TXT\r\nexit\r\n"));
        const windows::ProgramChoice choice = windows::chooseProgram(
            windows::storedNonListedValue(EmulatorFacts::fromApp()), folder + u'/' + name);
        QCOMPARE(choice.taken, taken);
        QCOMPARE(choice.message, taken ? QString() : core::NotaDosNameText());

        // The run of that program, chosen as it is, agrees.
        windows::NonListedValue value = choice.value;
        value.folder = QStringLiteral("~/Games/Odd");
        value.exeFile = name;
        windows::storeNonListedValue(value);
        QPointer<EmulatorRun> run = emulator::runUnlistedProgram();
        if (!taken) {
            QVERIFY(!run);
            QCOMPARE(m_sink->messages, QStringList {core::NotaDosNameText()});
            return;
        }
        QVERIFY2(run, qPrintable(m_sink->messages.join('\n')));
        QVERIFY2(mvtest::waitForEnd(run, 60000), qPrintable(run->output()));
        QVERIFY2(mvtest::readDosFile(folder, QStringLiteral("RAN.TXT")).contains(u"ran"),
                 qPrintable(run->output()));
    }

    // A run with no configuration file of the program's (a DOS program not in the list, a small
    // job such as the list of CD-ROM drives) reads the user's own settings of the emulator found
    // at the path, as it would started by hand: those of its family are copied into its home,
    // not those of the variant the preferences keep, which it would not read. Each family's file
    // sets cycles of its own; the run reports the cycles in effect.
    void userSettingsOfTheEmulatorAtThePath_data()
    {
        QTest::addColumn<int>("stored_"); // the variant the preferences keep
        QTest::addColumn<int>("found_"); // the emulator at its path
        QTest::addColumn<QString>("cycles"); // those its own settings file sets
        QTest::addColumn<bool>("job"); // a small job's run, else a program not in the list
        const struct
        {
            const char *name;
            core::EmulatorVariant stored;
            Found found;
            const char *cycles;
        } rows[] = {
            {"DOSBox-X at the plain DOSBox's path", core::EmulatorVariant::DOSBox, Found::DosboxX,
             "fixed 2222"},
            {"Staging at the plain DOSBox's path", core::EmulatorVariant::DOSBox, Found::Staging,
             "fixed 3333"},
            {"0.74-3 at DOSBox-X's path", core::EmulatorVariant::DbxExec, Found::Plain,
             "fixed 1111"},
            {"0.74-3 where it is chosen", core::EmulatorVariant::DOSBox, Found::Plain,
             "fixed 1111"},
        };
        for (const bool job : {false, true}) {
            for (const auto &row : rows)
                QTest::addRow("%s, %s", row.name, job ? "small job" : "program not in the list")
                    << int(row.stored) << int(row.found) << QString::fromLatin1(row.cycles) << job;
        }
    }

    void userSettingsOfTheEmulatorAtThePath()
    {
        QFETCH(int, stored_);
        QFETCH(int, found_);
        QFETCH(QString, cycles);
        QFETCH(bool, job);
        const auto stored = core::EmulatorVariant(stored_);
        const auto found = Found(found_);
        MV_REQUIRE_DOSBOX();
        if (found == Found::DosboxX)
            MV_REQUIRE_FORK(mvtest::Fork::DosboxX);
        if (found == Found::Staging)
            MV_REQUIRE_FORK(mvtest::Fork::Staging);
        programWithEmulatorAt(stored, found);
        if (QTest::currentTestFailed())
            return;

        // The user's own settings of each family, as each emulator names its file.
        const QString home = QDir::homePath();
        const QList<std::pair<QString, QByteArray>> settings {
            {QStringLiteral("/.dosbox/dosbox-0.74-3.conf"), "fixed 1111"},
            {QStringLiteral("/.config/dosbox-x/dosbox-x-2023.03.31.conf"), "fixed 2222"},
            {QStringLiteral("/.config/dosbox/dosbox-staging.conf"), "fixed 3333"}};
        const auto noSettings = qScopeGuard([&] {
            for (const auto &[file, value] : settings)
                QFile::remove(home + file);
        });
        for (const auto &[file, value] : settings)
            QVERIFY(mvtest::writeFile(home + file, "[cpu]\ncycles=" + value + '\n'));

        const QString folder = QDir::homePath() + QStringLiteral("/Games/Cycles");
        QVERIFY(QDir(folder).removeRecursively() || !QFileInfo::exists(folder));
        QVERIFY(mvtest::writeFile(folder + QStringLiteral("/GET.BAT"),
                                  "@echo off\r\nconfig -get cpu cycles > c:\\GOT.TXT\r\n"
                                  "exit\r\n"));
        QString output;
        if (job) {
            // The job's own commands, on the command line every small job starts from.
            CommandLine line = executableForCurrentVariant();
            line.arguments << QStringLiteral("-c") << QStringLiteral("mount c \"%1\"").arg(folder)
                           << QStringLiteral("-c") << QStringLiteral("c:") << QStringLiteral("-c")
                           << QStringLiteral("GET.BAT");
            AuxiliaryRun run;
            QSignalSpy finished(&run, &AuxiliaryRun::finished);
            QVERIFY2(run.start(line), qPrintable(m_sink->messages.join('\n')));
            QVERIFY(finished.wait(60000));
            output = finished.constFirst().at(2).toString();
        } else {
            windows::NonListedValue value = windows::storedNonListedValue(EmulatorFacts::fromApp());
            value.folder = QStringLiteral("~/Games/Cycles");
            value.exeFile = QStringLiteral("GET.BAT");
            windows::storeNonListedValue(value);
            QPointer<EmulatorRun> run = emulator::runUnlistedProgram();
            QVERIFY2(run, qPrintable(m_sink->messages.join('\n')));
            QVERIFY2(mvtest::waitForEnd(run, 60000), qPrintable(run->output()));
            output = run->output();
        }
        const QString got = mvtest::readDosFile(folder, QStringLiteral("GOT.TXT"));
        QVERIFY2(got.trimmed() == cycles, qPrintable(got + u'\n' + output));
    }
};

MV_TEST_MAIN(TestFoundEmulatorDosbox)
#include "tst_foundemulator_dosbox.moc"
