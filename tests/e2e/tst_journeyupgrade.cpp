// A user who comes from an earlier version of the program: the home holds the games list and the
// two lists of the built-in entries in the previous format, the current ones are not there yet.
// The program starts offscreen on it with the real DOSBox 0.74-3 on the search path, takes every
// list over and writes the current ones; nothing the user had is lost (each value the old files
// held is compared in the slots, a few on the pages), the game runs from its row and leaves its
// marker without a complaint from DOSBox, the old files stay as they were, and a restart reads
// the same values back from the current files. The Toolbox copy the earlier version made holds an
// older information program: the start asks, and OK puts the shipped one in its place.

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTest>

#include "common/GamesList7Fixtures.h"
#include "common/ProgramFixture.h"
#include "common/RealDosbox.h"
#include "common/RunWaits.h"
#include "common/SlotMembers.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "common/ToolboxList7Fixtures.h"
#include "core/App.h"
#include "data/GamesList7Reader.h"
#include "data/GamesListReader.h"
#include "e2e/ProgramRoad.h"
#include "emulator/EmulatorRun.h"
#include "mainwindow/GamesFilter.h"
#include "mainwindow/GamesListRules.h"
#include "mainwindow/GamesListWidget.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ShellPageTable.h"
#include "platform/EmulatorLocations.h"
#include "platform/ModifierKeys.h"
#include "startup/StartupSequence.h"
#include "toolbox/ToolboxFolders.h"
#include "toolbox/ToolboxLists.h"
#include "toolbox/ToolboxListsV7.h"

using namespace mvtest;
using emulator::EmulatorRun;
using toolbox::ToolboxList;

namespace {

constexpr int kDosboxRunMs = 60000;
const QByteArray kShippedInformation = "@echo off\r\nrem the information program shipped now\r\n";
const QByteArray kOlderInformation = "@echo off\r\nrem an older information program\r\n";

// The ":" form in which the old systems stored the absolute folder `path`.
QByteArray colonForm(const QString &path)
{
    return path.mid(1).replace(u'/', u':').toUtf8();
}

// Members a start derives anew (kept in memory only), and stored members every list read brings
// to their usable form.
const QStringList kDerivedAtStart {
    QStringLiteral("cddrive"), QStringLiteral("ImgDrvNmbr"), QStringLiteral("MaxCpuCycles"),
    QStringLiteral("MountRamdiskAsDrive"), QStringLiteral("GLShader")};

// The stored members that differ between two slots, each with its two values, but for those
// derived at start.
QString differences(const GameSlot &before, const GameSlot &after)
{
    return slotDifferences(before, after, kDerivedAtStart);
}

using Expected = QList<std::pair<QString, QString>>;

// The values of `g` that differ from those expected, each named.
QStringList mismatches(const GameSlot &g, const Expected &expected)
{
    QStringList out;
    for (const auto &[name, value] : expected) {
        const QString actual = slotMember(name).valueText(g);
        if (actual != value)
            out << QStringLiteral("%1: \"%2\", expected \"%3\"").arg(name, actual, value);
    }
    return out;
}

// What the Toolbox entries keep in the old lists (the fixture's values, which are not the
// built-in ones), slot by slot. The program renews only what says where an entry lives: its
// profile name, captures and key-mapper folders, its folder in the Toolbox and mount points, and
// the S3 driver entry's description.
ToolboxEntry7 oldEntry()
{
    ToolboxEntry7 e;
    // Values no repair has to touch: whatever the start changes is lost.
    e.cpuCore = "dynamic";
    e.oplEmu = "default";
    e.midiConfig = "";
    e.masterLeft = 180;
    return e;
}

QList<ToolboxEntry7> oldEntries(int count)
{
    QList<ToolboxEntry7> entries = toolboxEntries7(count);
    for (ToolboxEntry7 &e : entries) {
        const ToolboxEntry7 kept = e;
        e = oldEntry();
        e.descriptionCount = kept.descriptionCount;
        e.autoexecCount = kept.autoexecCount;
        e.speaker = kept.speaker;
    }
    return entries;
}

Expected expectedEntry(qint64 s, qint64 first)
{
    const QString n = QString::number(s);
    const qint64 k = s - first; // 0: 31 description lines, 1: none and no AUTOEXEC, 2: 31 lines
    Expected e = {
        {"isfavorite[0]", s % 2 ? "true" : "false"},
        {"DrivesMntType[1]", "1"},
        {"DrivesMntType[3]", "1"},
        {"Drivepathes[0]", ""},
        {"Drivepathes[1]", "/HD/Toolbox/Entry" + n},
        {"Drivepathes[3]", "/HD/CDs/Disc" + n},
        {"Drivelabels[1]", "LABEL" + n},
        {"Drivelabels[3]", ""},
        // The list's "No OldDrivePath" is the empty text; only the writer puts drive C's folder in.
        {"OldDrivePath[0]", ""},
        {"UseFreesize[1]", "true"},
        {"Freesize[2]", "502" + n},
        {"DrivesOverlay[0]", "ovl0" + n},
        {"cdlowlevel[0]", "true"},
        {"UsecdNmbr[0]", "2"},
        {"MountToolboxDoit[0]", "true"},
        {"fullscreen[0]", "true"},
        {"Fulldouble[0]", "false"},
        {"aspect[0]", "true"},
        {"ForceScaler[0]", "true"},
        {"Scalertype[0]", "hq2x"},
        {"Fullresolution[0]", "1024x768"},
        {"Fensterresolution[0]", "800x600"},
        {"machinetype[0]", "vgaonly"},
        {"VMemSize[0]", "4"},
        {"VMemDelay[0]", "2"},
        {"VgaBiosSizeOvrRide[0]", "1"},
        {"VgaResizeDelay[0]", "true"},
        {"VgaResizeActiveDisplay[0]", "false"},
        {"VgaPaletteUpd[0]", "true"},
        {"SdlOutput[0]", "opengl"},
        {"KindOfDisplay[0]", "1"},
        {"KindOfDisplay[1]", "0"},
        {"GraphicsZeroToZero[0]", "1"},
        {"UseVsync[0]", "true"},
        {"SDL2Renderer[0]", "direct3d"},
        {"StagingRenderer[0]", "opengles2"},
        {"GlideEnabled[0]", "true"},
        {"GlideLfbStr[0]", "full_ram"},
        {"GlideGrPortStr[0]", "600"},
        {"frameskip[0]", "1"},
        {"CpuCore[0]", "dynamic"},
        {"CpuCyclType[0]", "fixed"},
        {"cpucycling[0]", "40" + n},
        {"cycledown[0]", "10"},
        {"cycleup[0]", "20"},
        {"Priority[0]", "higher"},
        {"Priority[1]", "pause"},
        {"CpuType[0]", "486_slow"},
        {"CpuCyclRmDef[0]", "3000"},
        {"CpuCyclPmDef[0]", "50"},
        {"CpuCyclLimit[0]", "10000"},
        {"UseCyclLimit[0]", "true"},
        {"UseCyclPmDef[0]", "true"},
        {"Memsize[0]", "32"},
        {"MemVar[0]", "true"},
        {"MemVar[1]", "false"},
        {"UseLoadfix[0]", "true"},
        {"Loadfix[0]", "64"},
        {"MidiMpu401[0]", "intelligent"},
        {"MidiDevice[0]", "default"},
        {"SndCard[0]", "sb16"},
        {"Sndirq[0]", "7"},
        {"gusbase[0]", "240"},
        {"gusirq1[0]", "5"},
        {"gusrate[0]", "44100"},
        {"Ultradir[0]", "C:\\ULTRASND"},
        {"MixerRate[0]", "22050"},
        {"MixerSimultan[2]", "false"},
        {"MixerMute[4]", "true"},
        {"MixerLeftCrnt[0]", "180"},
        {"MixerLeftCrnt[3]", "103"},
        {"MixerRightCrnt[5]", "155"},
        {"SbMixer[0]", "true"},
        {"MixerBuffersize[0]", "1024"},
        {"MixerPrebuffer[0]", "25"},
        {"OplRate[0]", "49716"},
        {"OplEmu[0]", "default"},
        {"PCSpeakerStr[0]", k == 2 ? "impulse" : "true"},
        {"pcrate[0]", "22050"},
        {"disney[0]", "true"},
        {"tandyrate[0]", "22050"},
        {"KbdUseCodepage[0]", "true"},
        {"KbdCodpage[0]", "850"},
        {"KbdCodpageString[0]", "cp850"},
        {"KbdLayoutlistindex[0]", "2"},
        {"KbdLayoutNmbr[0]", "5"},
        {"UseScanCodes[0]", "true"},
        {"Joystickswap34[0]", "true"},
        {"Joysticktype[0]", "4axis"},
        {"JoystickDeadzoneVar[0]", "12"},
        {"MouseSensH[0]", "90"},
        {"UseMouseSensV[0]", "true"},
        {"MouseSensV[0]", "70"},
        {"Autolock[0]", "true"},
        {"GameTitle[0]", "Old entry " + n},
        {"GameicoCount[0]", "1"},
        {"Gameicofile[0]", "icon" + n + ".png"},
        {"GameGenre[0]", "7"},
        {"GameDeveloper[0]", "Dev" + n},
        {"GamePublisher[0]", "Pub" + n},
        {"GameYear[0]", "1993"},
        {"Gamefolder[0]", "ENTRY"},
        {"GameExefile[0]", "ENTRY" + n + ".EXE"},
        {"GameParamsUse[0]", "true"},
        {"GameParamsText[0]", "-p" + n},
        {"GameParamsText[1]", ""},
        {"NicBase[0]", "300"},
        {"NicMacAdr[0]", "AC:DE:48:00:00:" + n},
        {"NicReal[0]", "list"},
        {"RunAutoexec[0]", "true"},
        {"Autoexec[0]", k == 1 ? "" : "echo 0 of " + n},
        {"Autoexec[1]", ""},
        {"Autoexec[3]", k == 1 ? "" : "echo 3 of " + n},
        {"Autoexec[30]", k == 2 ? "echo 30 of " + n : ""},
        {"Pathline[0]", "C:\\UTIL"},
        {"DosVerCustom[0]", "true"},
        {"DosVerMajor[0]", "6"},
        {"DosVerMinor[0]", "22"},
        {"DosVerBug[0]", n},
    };
    // The S3 driver entry always shows its own description.
    if (s != 3) {
        e.append(std::pair<QString, QString>("GameDescrCount[0]",
                                             k == 0       ? "30"
                                                 : k == 1 ? "-1"
                                                          : "2"));
        e.append(std::pair<QString, QString>("GameDescription[0]",
                                             k == 1 ? "" : "Description 0 of " + n));
        e.append(std::pair<QString, QString>("GameDescription[30]",
                                             k == 0 ? "Description 30 of " + n : ""));
    }
    return e;
}

// The game of the old games list (its folders in the ":" form), with the values the list held.
Expected expectedGame()
{
    return {
        {"GameTitle[0]", "Quest"},
        {"isfavorite[0]", "true"},
        {"Drivepathes[1]", "~/DOS/QUEST"},
        {"Drivepathes[3]", "~/CD3"},
        {"PathToGameFldr[0]", "~/DOS/QUEST"},
        {"GameExefile[0]", "QUEST.BAT"},
        {"cdlowlevel[0]", "true"},
        {"UsecdNmbr[0]", "1"},
        {"KindOfDisplay[0]", "2"},
        {"GraphicsZeroToZero[0]", "1"},
        {"GlideGrPortStr[0]", "600"},
        {"Priority[1]", "pause"},
        {"MemEmsStr[0]", "true"},
        {"Loadfix[0]", "64"},
        {"MixerLeftCrnt[5]", "105"},
        {"KbdLayoutNmbr[0]", "129"},
        {"GameGenre[0]", "3"},
        {"GameDescrCount[0]", "2"},
        {"GameDescription[2]", "line 2"},
        {"GameParamsText[0]", "-s"},
        {"GameParamsText[1]", ""},
        {"NetRealport[4]", "ttyS4"},
        {"NicReal[0]", "list"},
        {"Autoexec[0]", "echo a"},
        {"Autoexec[1]", ""},
        {"Autoexec[3]", "echo d"},
        {"DosVerMajor[0]", "6"},
    };
}

} // namespace

class JourneyUpgradeTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFixture> m_program;
    QMap<QString, QByteArray> m_oldFiles; // path -> bytes
    std::vector<GameSlot> m_upgraded; // slots 0 to 14 after the upgrade
    QMap<QString, QByteArray> m_currentFiles;

    MainWindow *window() const { return m_program->window.get(); }
    QTableView *list() const
    {
        return window()->findChild<QTableView *>(QStringLiteral("GametitleLb"));
    }

    QString shownPublisher(qint64 listNumber, qint64 slot)
    {
        mainwindow::GamesListWidget *games = window()->parts().games;
        games->showList(listNumber);
        if (!games->selectSlot(slot))
            return QStringLiteral("<slot %1 not listed>").arg(slot);
        window()->showToolbarPage(mainwindow::ShellPage::GameInfo);
        auto *field = window()->findChild<QLineEdit *>(QStringLiteral("GameInfoField1"));
        return field ? field->text() : QStringLiteral("<no field>");
    }

    QString runByDoubleClick(qint64 slot)
    {
        window()->parts().games->showList(mainwindow::UsersGamesList);
        return road::outputOfRunFromItsRow(window(), slot, m_program->sink.messages, kDosboxRunMs);
    }

    static QString copiedInformationProgram()
    {
        return QFileInfo(toolbox::internalGamesFolder()).path()
            + QStringLiteral("/Toolbox/DB-INFO.BAT");
    }

    void checkOldFilesUntouched()
    {
        for (auto it = m_oldFiles.cbegin(); it != m_oldFiles.cend(); ++it)
            QVERIFY2(fileBytes(it.key()) == it.value(), qPrintable(it.key()));
    }

private slots:
    void initTestCase()
    {
        MV_REQUIRE_DOSBOX();
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
        platform::setOptionKeyForTesting(false);
        platform::setApplicationFoldersForTesting(inHome(QStringLiteral("none/system")),
                                                  inHome(QStringLiteral("none/user")));

        // The game, and the CD-ROM folder its record mounts.
        const QString folder = inHome(QStringLiteral("DOS/QUEST"));
        QVERIFY(writeFile(folder + QStringLiteral("/QUEST.BAT"),
                          "@echo off\r\necho ran-after-upgrade %1> c:\\MARKER.TXT\r\nexit\r\n"));
        QVERIFY(QDir().mkpath(inHome(QStringLiteral("CD3"))));
        Game game {"Quest", true};
        game.driveC = colonForm(folder);
        game.mountPoint = colonForm(inHome(QStringLiteral("DOS")));
        game.program = "QUEST.BAT";
        QList<QByteArray> record = record7(6, game);
        // Serial ports off: a modem would listen on a TCP port while the game runs.
        for (QByteArray &line : record) {
            if (line == "modem")
                line = "disabled";
        }
        const QString games7
            = data::gamesListFolder() + u'/' + QString::fromUtf16(data::kGamesList7FileName);
        m_oldFiles.insert(games7, list7(6, {record}));
        m_oldFiles.insert(toolbox::toolboxList7Path(ToolboxList::Programs),
                          toolboxList7(7, 1, oldEntries(5)));
        m_oldFiles.insert(toolbox::toolboxList7Path(ToolboxList::IncludedGames),
                          toolboxList7(6, 6, oldEntries(8)));
        for (auto it = m_oldFiles.cbegin(); it != m_oldFiles.cend(); ++it)
            QVERIFY(writeFile(it.key(), it.value()));
        QVERIFY(!QFileInfo::exists(ProgramFixture::gamesListPath()));
        QVERIFY(!QFileInfo::exists(toolbox::toolboxListPath(ToolboxList::Programs)));

        // The Toolbox that comes with the program, and the copy the earlier version made.
        QVERIFY(
            writeFile(inHome(QStringLiteral("Program/Toolbox/DB-INFO.BAT")), kShippedInformation));
        QVERIFY(writeFile(copiedInformationProgram(), kOlderInformation));
    }

    void cleanupTestCase()
    {
        quitRunningEmulators();
        emulator::Runs::instance().clear();
        if (m_program && window() && !window()->hasQuit())
            m_program->quitByCloseButton();
        m_program.reset();
        platform::setOptionKeyForTesting(std::nullopt);
        platform::setApplicationFoldersForTesting(std::nullopt, std::nullopt);
    }

    // The first start takes every list over and writes the current ones at once; every value
    // of the old files is in the slots.
    void upgradesEveryList()
    {
        m_program = std::make_unique<ProgramFixture>();
        // The program's own folder is the one that holds the shipped Toolbox.
        m_program->standIns = [] {
            startup::startupHooks().checkToolbox
                = [] { toolbox::checkToolboxFolders(inHome(QStringLiteral("Program"))); };
        };
        QCOMPARE(m_program->start(), MainWindow::StartOutcome::Started);
        // Later starts check the Toolbox as the program does.
        m_program->standIns = {};
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        // The one message: the old games list's keyboard mode that is gone (the game's record
        // holds it), repaired once.
        QCOMPARE(m_program->sink.messages.size(), 1);
        QVERIFY2(m_program->sink.messages.constFirst().contains(QLatin1String("KEYB.EXE")),
                 qPrintable(m_program->sink.messages.join(u'\n')));
        m_program->sink.messages.clear();
        QCOMPARE(App.PathToDosbox, realDosbox());
        QCOMPARE(App.MountToolboxasdrive, QStringLiteral("Y:"));
        QVERIFY(QFileInfo::exists(ProgramFixture::gamesListPath()));
        QVERIFY(QFileInfo::exists(toolbox::toolboxListPath(ToolboxList::Programs)));
        QVERIFY(QFileInfo::exists(toolbox::toolboxListPath(ToolboxList::IncludedGames)));

        QStringList lost;
        for (qint64 s = 1; s <= 13; ++s) {
            for (const QString &m : mismatches(slotAt(s), expectedEntry(s, s <= 5 ? 1 : 6)))
                lost << QStringLiteral("slot %1 %2").arg(s).arg(m);
        }
        const qint64 game = core::kFirstUserGameSlot;
        QVERIFY(App.NumberOfGames >= game);
        for (const QString &m : mismatches(slotAt(game), expectedGame()))
            lost << QStringLiteral("game %1").arg(m);
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(u'\n')));

        m_upgraded.assign(App.Games.begin(), App.Games.begin() + game + 1);
    }

    // The start asked whether the copy's older information program is to be replaced; OK takes
    // the shipped one.
    void olderInformationProgramReplaced()
    {
        QWidget *sheet = window()->findChild<QWidget *>(QStringLiteral("ResetSettingsWndw"));
        QVERIFY(sheet && sheet->isVisible());
        auto *ok = sheet->findChild<QAbstractButton *>(QStringLiteral("ResetSettingsBtn0"));
        QVERIFY(ok);
        ok->click();
        QTRY_VERIFY(!window()->findChild<QWidget *>(QStringLiteral("ResetSettingsWndw")));
        QCOMPARE(fileBytes(copiedInformationProgram()), kShippedInformation);
        QVERIFY2(m_program->sink.messages.isEmpty(),
                 qPrintable(m_program->sink.messages.join(u'\n')));
    }

    // A few of them on the pages.
    void pagesShowThem()
    {
        QVERIFY(m_upgraded.size() > std::size_t(core::kFirstUserGameSlot));
        QCOMPARE(shownPublisher(mainwindow::UsersGamesList, core::kFirstUserGameSlot),
                 QStringLiteral("Pub"));
        QCOMPARE(shownPublisher(mainwindow::ToolboxList, 4), QStringLiteral("Pub4"));
        QCOMPARE(shownPublisher(mainwindow::IncludedGamesList, 12), QStringLiteral("Pub12"));
        // Showing stored nothing.
        for (qint64 s : {qint64(4), qint64(12), core::kFirstUserGameSlot}) {
            const QString changed = differences(m_upgraded[std::size_t(s)], slotAt(s));
            QVERIFY2(changed.isEmpty(), qPrintable(changed));
        }
    }

    // The game runs from its row on the real DOSBox, from the folder its old "/" path names.
    void upgradedGameRuns()
    {
        const QString markerPath = inHome(QStringLiteral("DOS/QUEST/MARKER.TXT"));
        QFile::remove(markerPath);
        const QString output = runByDoubleClick(core::kFirstUserGameSlot);
        const QString marker
            = readDosFile(inHome(QStringLiteral("DOS/QUEST")), QStringLiteral("MARKER.TXT"));
        const QString context = QStringLiteral("marker:\n") + marker + QStringLiteral("\noutput:\n")
            + output + QStringLiteral("\nmessages:\n") + m_program->sink.messages.join(u'\n');
        QVERIFY2(!output.startsWith(u'<'), qPrintable(context));
        QVERIFY2(marker.contains(QLatin1String("ran-after-upgrade -s")), qPrintable(context));
        QVERIFY2(dosboxComplaints(output).isEmpty(), qPrintable(context));
    }

    // The quit leaves the old files as they were; the restart reads every value back from the
    // current files, and the next quit has nothing to write.
    void restartReadsTheCurrentFiles()
    {
        QVERIFY(m_upgraded.size() > std::size_t(core::kFirstUserGameSlot));
        QVERIFY(m_program->quitByCloseButton());
        checkOldFilesUntouched();
        for (const QString &path :
             {ProgramFixture::gamesListPath(), toolbox::toolboxListPath(ToolboxList::Programs),
              toolbox::toolboxListPath(ToolboxList::IncludedGames)})
            m_currentFiles.insert(path, fileBytes(path));

        QCOMPARE(m_program->restart(), MainWindow::StartOutcome::Started);
        QVERIFY2(m_program->sink.messages.isEmpty(),
                 qPrintable(m_program->sink.messages.join(u'\n')));
        for (qint64 s = 1; s <= core::kFirstUserGameSlot; ++s) {
            GameSlot upgraded = m_upgraded[std::size_t(s)];
            // A list holds no empty saved drive-C path beside a drive-C folder: the writer puts
            // the folder in its place, and the reader takes the line as it stands.
            if (s <= core::kLastIncludedSlot && upgraded.OldDrivePath.isEmpty())
                upgraded.OldDrivePath = upgraded.Drivepathes[1];
            const QString changed = differences(upgraded, slotAt(s));
            QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("slot %1:\n").arg(s) + changed));
        }
        QVERIFY(m_program->quitByCloseButton());
        for (auto it = m_currentFiles.cbegin(); it != m_currentFiles.cend(); ++it)
            QVERIFY2(fileBytes(it.key()) == it.value(), qPrintable(it.key()));
        checkOldFilesUntouched();
    }
};

MV_TEST_MAIN(JourneyUpgradeTest)
#include "tst_journeyupgrade.moc"
