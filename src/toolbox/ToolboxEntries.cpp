/*
 * Holds the fixed table of the built-in entries and writes it into their slots in App.Games. The
 * table is built on first use, and both the identity pass (setEntries) and the path pass
 * (setToolboxEntryPaths) read it. Each pass copies a slot before touching it, compares afterwards
 * and hands the numbers of the slots that differ to markSlotsChanged. Identities have to be
 * written before paths, because the path pass gives a captures folder only to a slot that has a
 * title. DOSBox settings are written only when no Toolbox list existed at this start, so later
 * starts leave the user's own settings alone.
 */
#include "toolbox/ToolboxEntries.h"
#include "core/ProgramMessages.h"

#include <QDir>
#include <QFileInfo>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/GameSlot.h"
#include "core/MorvalinthTexts.h"
#include "core/NumericVersion.h"
#include "core/VersionAbilities.h"
#include "data/GameRecordLayout.h"
#include "mounting/ToolboxDrive.h"
#include "platform/PathForms.h"
#include "platform/TextCompare.h"
#include "toolbox/ToolboxTexts.h"

namespace toolbox {

namespace {

// Gives the table a blank description line that still counts: the entry in slot 2 has two lines,
// the second one empty.
QString emptyLine()
{
    return {};
}

// Fills the placeholder when the line is asked for. Being a function without arguments, it fits
// the table's description list like the plain texts do.
QString svgaPatchThirdLine()
{
    return core::replacePlaceholder(ToolbGame6Text3(), u"#HelpSVGAPatchText",
                                    core::HelpSVGAPatchText());
}

// The description of our information program, written for it.
QString informationProgramLine()
{
    return ToolbDescr2Text();
}

// The rows are positional, so their values follow the field order of EntryIdentity; a field added
// in the middle shifts everything behind it. They must also stay in slot order without gaps,
// because entryIdentity finds a row by its position. Texts are stored as functions, not strings:
// the table is built once, but the wording is fetched anew each time an entry is written.
std::vector<EntryIdentity> makeIdentities()
{
    std::vector<EntryIdentity> list;
    const auto add = [&list](EntryIdentity e) { list.push_back(std::move(e)); };
    // Genre 14 is "Tool Application", 1 "Arcade Game", 3 "Board Game", 8 "Racing Game".
    // Developers and publishers of programs that are not ours stay empty.
    add({1,
         QStringLiteral("asciitab.exe"),
         nullptr,
         14,
         true,
         {},
         true,
         {},
         {},
         {&ToolbAppAscitabDescrText},
         {},
         QStringLiteral("asciitab.exe"),
         {},
         QStringLiteral("asciitab"),
         0});
    add({2,
         QStringLiteral("db-info.bat"),
         nullptr,
         14,
         true,
         QStringLiteral("Morvalinth"),
         true,
         QStringLiteral("Morvalinth"),
         QStringLiteral("2026"),
         {&informationProgramLine, &emptyLine},
         {},
         QStringLiteral("DB-INFO.BAT"),
         {},
         QStringLiteral("dbinfo"),
         0});
    // The only row without a program: expectedFile then answers with the folder, "S3DRVRS", and
    // writeIdentity stores an empty GameExefile.
    add({3,
         {},
         &Toolb4GametitleText,
         14,
         false,
         {},
         true,
         {},
         QStringLiteral("1992"),
         {&ToolbDescr13Text1, &ToolbDescr13Text2, &ToolbDescr13Text3, &ToolbGame4ExeText},
         QStringLiteral("S3DRVRS"),
         {},
         QStringLiteral("S3DRVRS"),
         QStringLiteral("S3DRVRS"),
         0});
    add({4,
         {},
         &Toolb5GametitleText,
         14,
         false,
         {},
         true,
         {},
         QStringLiteral("1994"),
         {&ToolbDescr8Text1, &ToolbDescr8Text2, &ToolbDescr9Text},
         QStringLiteral("SB16INST"),
         QStringLiteral("README.COM"),
         QStringLiteral("SB16INST"),
         QStringLiteral("SB16INST"),
         1});
    add({5,
         QStringLiteral("SVGAPatch"),
         nullptr,
         14,
         false,
         {},
         false,
         {},
         QStringLiteral("2004"),
         {&ToolbGame6Text1, &ToolbGame6Text2, &svgaPatchThirdLine},
         QStringLiteral("SVGAPTCH"),
         QStringLiteral("svgaptch.exe"),
         QStringLiteral("SVGAPTCH"),
         QStringLiteral("SVGAPTCH"),
         1});
    add({6,
         QStringLiteral("Airlift Rescue"),
         nullptr,
         1,
         true,
         {},
         false,
         {},
         QStringLiteral("1995"),
         {&ToolbGame1Text},
         QStringLiteral("Airlift"),
         QStringLiteral("AIRLIFT.EXE"),
         QStringLiteral("Airlift"),
         QStringLiteral("Airlift"),
         1});
    add({7,
         QStringLiteral("Invaders 1978"),
         nullptr,
         1,
         true,
         {},
         false,
         {},
         QStringLiteral("1996"),
         {&ToolbGmsInvText1, &ToolbGmsInvText2, &ToolbGmsInvText3, &ToolbGmsInvText4,
          &ToolbGmsInvText5, &ToolbGmsInvText6, &ToolbGmsInvText7, &ToolbGmsInvText8,
          &ToolbGmsInvText9, &ToolbGmsInvText10, &ToolbGmsInvText11, &ToolbGmsInvText12},
         QStringLiteral("inv78-02"),
         QStringLiteral("inv78-02.exe"),
         QStringLiteral("inv78-02"),
         QStringLiteral("inv78-02"),
         1});
    add({8,
         QStringLiteral("Mah Jongg V-G-A"),
         nullptr,
         3,
         true,
         {},
         false,
         {},
         QStringLiteral("1988"),
         {&ToolbGame4Text1, &ToolbGame4Text2},
         QStringLiteral("MJVGA"),
         QStringLiteral("MJVGA.EXE"),
         QStringLiteral("MJVGA"),
         QStringLiteral("MJVGA"),
         1});
    // hasFixedProgram and offeredPrograms fetch this row by its slot number, 9, to compare its
    // title and take its program; moving it to another slot means changing both.
    add({9,
         QStringLiteral("Paratrooper"),
         nullptr,
         1,
         true,
         {},
         false,
         {},
         QStringLiteral("1982"),
         {&ToolbGmsPtroopText1, &ToolbGmsPtroopText2, &ToolbGmsPtroopText3, &ToolbGmsPtroopText4},
         {},
         QStringLiteral("ptrooper.com"),
         {},
         QStringLiteral("ptrooper"),
         0});
    // The profile name differs from the folder here: the game lies in "turbo", while its captures
    // folder ends in "Turbo_car".
    add({10,
         QStringLiteral("Turbo Car"),
         nullptr,
         8,
         true,
         {},
         false,
         {},
         QStringLiteral("1987"),
         {&ToolbGmsTurbocarText1, &ToolbGmsTurbocarText2, &ToolbGmsTurbocarText3,
          &ToolbGmsTurbocarText4, &ToolbGmsTurbocarText5, &ToolbGmsTurbocarText6,
          &ToolbGmsTurbocarText7, &ToolbGmsTurbocarText8},
         QStringLiteral("turbo"),
         QStringLiteral("TURBO.EXE"),
         QStringLiteral("turbo"),
         QStringLiteral("Turbo_car"),
         1});
    add({11,
         QStringLiteral("MJVGA for Windows"),
         nullptr,
         3,
         true,
         {},
         false,
         {},
         QStringLiteral("1992"),
         {&ToolbGmsMjWinText1, &ToolbGmsMjWinText2, &ToolbGmsMjWinText3},
         QStringLiteral("MJVGAWIN"),
         QStringLiteral("MJWIN.EXE"),
         QStringLiteral("MJVGAWIN"),
         QStringLiteral("MJVGAWIN"),
         1});
    add({12,
         QStringLiteral("Atomic for Windows"),
         nullptr,
         3,
         true,
         {},
         false,
         {},
         QStringLiteral("2000"),
         {&ToolbGmsAtmsText1, &ToolbGmsAtmsText2, &ToolbGmsAtmsText3, &ToolbGmsAtmsText4},
         QStringLiteral("atomic"),
         QStringLiteral("ATOMIC.EXE"),
         QStringLiteral("atomic"),
         QStringLiteral("Atomic"),
         1});
    add({13,
         QStringLiteral("SHALMA for Windows"),
         nullptr,
         3,
         true,
         {},
         true,
         {},
         QStringLiteral("1993"),
         {&ToolbGmsShalmaText1, &ToolbGmsShalmaText2, &ToolbGmsShalmaText3, &ToolbGmsShalmaText4,
          &ToolbGmsShalmaText5, &ToolbGmsShalmaText6, &ToolbGmsShalmaText7, &ToolbGmsShalmaText8},
         QStringLiteral("SHALMA"),
         QStringLiteral("SHALMA.EXE"),
         QStringLiteral("SHALMA"),
         QStringLiteral("SHALMA"),
         1});
    return list;
}

// Overwrites the slot's title, genre, year, description, folder and program with the table's
// values each time it runs, so edits to these fields do not last. Description lines at or beyond
// GameDescrCount are not touched.
void writeIdentity(GameSlot &g, const EntryIdentity &e)
{
    // A text function takes precedence over the fixed title; rows 3 and 4 have one and leave
    // `title` empty.
    g.GameTitle = e.titleText ? e.titleText() : e.title;
    g.GameGenre = e.genre;
    // The flag separates "store this value, even an empty one" from "leave the slot's value
    // alone". Slot 1 sets an empty developer and so clears the field; slot 5 has both flags off
    // and keeps whatever developer and publisher are stored.
    if (e.setsDeveloper)
        g.GameDeveloper = e.developer;
    if (e.setsPublisher)
        g.GamePublisher = e.publisher;
    g.GameYear = e.year;
    g.GameDescrCount = qint64(e.description.size());
    for (std::size_t line = 0; line < e.description.size(); ++line)
        g.GameDescription[line] = e.description[line]();
    g.Gamefolder = e.dosFolder;
    g.GameExefile = e.program;
    // Start parameters of their own: the SVGA patch's in use, Airlift's offered.
    if (e.slot == 5) {
        g.GameParamsUse[0] = true;
        g.GameParamsText[0] = QStringLiteral("-p");
    } else if (e.slot == 6) {
        // The use flag is left as stored, so the user's choice to pass the parameter or not
        // survives while its text is renewed.
        g.GameParamsText[0] = QStringLiteral("/NOSOUND");
    }
}

// Values every start renews: the user's layout and the Toolbox drive. The list files store the
// drive flag as "true", so it is on from the first start. A label "TOOLBOX" on drive C was the
// drive's own name in older versions.
void writeOpeningValues(GameSlot &g)
{
    g.kbdlayout = App.kbdStandard;
    g.MountToolboxDoit = true;
    // The whole label must match, in any letter case: "Toolbox" is cleared, "TOOLBOX2" stays.
    if (g.Drivelabels[1].compare(QLatin1String("TOOLBOX"), Qt::CaseInsensitive) == 0)
        g.Drivelabels[1].clear();
}

// Works on `first` to `last`, both included. Slot 0 is the standard profile, so a last slot of 13
// needs at least 14 elements in App.Games; with fewer, nothing is written and the list comes back
// empty.
QList<qint64> setEntries(qint64 first, qint64 last)
{
    QList<qint64> changed;
    if (qint64(App.Games.size()) <= last)
        return changed;
    core::updateNumericVersion();
    // Must be settled before the loop, since applyBuiltInSettings builds a path from the letter:
    // "T:" gives "T:/ULTRASND", an empty one would give "/ULTRASND".
    if (App.MountToolboxasdrive.isEmpty())
        App.MountToolboxasdrive = QStringLiteral("T:");
    for (qint64 slot = first; slot <= last; ++slot) {
        GameSlot &g = App.Games[std::size_t(slot)];
        const GameSlot before = g;
        writeOpeningValues(g);
        // The dereference relies on the callers' ranges lying within the built-in slots; for any
        // other slot entryIdentity returns null.
        writeIdentity(g, *entryIdentity(slot));
        if (!App.TbExistedBefore)
            applyBuiltInSettings(g, App.Games[0], App.vv, App.MountToolboxasdrive);
        // Only a real difference is reported, so a start that writes the same values again names
        // no slot.
        if (!(before == g))
            changed << slot;
    }
    return changed;
}

void adjustIncludedGames()
{
    GameSlot &airlift = App.Games[6];
    airlift.frameskip = 0;
    airlift.Joystickautofire = true;
    airlift.Joysticktype = QStringLiteral("auto");
    // "intelligent" and a MIDI device the emulator knows on every system: the host default.
    airlift.MidiMpu401 = QStringLiteral("intelligent");
    airlift.MidiDevice = QStringLiteral("default");
    airlift.MidiConfig.clear();
    GameSlot &invaders = App.Games[7];
    invaders.frameskip = 0;
    invaders.Joystickautofire = true;
    invaders.Joysticktype = QStringLiteral("auto");
    GameSlot &mahJongg = App.Games[8];
    mahJongg.Autolock = true;
    mahJongg.frameskip = 10;
    mahJongg.Joystickautofire = false;
    GameSlot &paratrooper = App.Games[9];
    paratrooper.frameskip = 0;
    paratrooper.Joystickautofire = true;
    paratrooper.Joysticktype = QStringLiteral("auto");
    paratrooper.machinetype = QStringLiteral("cga");
}

// Keeps the form `toolbox` comes in and ends with a slash: "~/Toolbox" and "Airlift" give
// "~/Toolbox/Airlift/".
QString withFolder(const QString &toolbox, const QString &folder)
{
    return toolbox + QLatin1Char('/') + folder + QLatin1Char('/');
}

// The entry's folder as the Toolbox copy spells it: the user may have put it there in any letter
// case, as the READMEs allow, and the host's name is the one DOSBox mounts and DOS changes into.
QString folderAsSpelt(const QString &toolbox, const QString &folder)
{
    // The stored Toolbox path may be in the "~/" form, which file lookups do not understand, so it
    // is expanded for the search only.
    const QString found = mounting::findInFolder(platform::fullHostPath(toolbox), folder);
    // When nothing is found, or a plain file bears the name, the table's spelling is returned, so
    // the entry still points to where its folder is expected.
    return found.isEmpty() || !QFileInfo(found).isDir() ? folder : QFileInfo(found).fileName();
}

} // namespace

const std::vector<EntryIdentity> &entryIdentities()
{
    // Built once, on the first call, and constant from then on, so references to the list and the
    // pointers entryIdentity hands out stay valid while the program runs.
    static const std::vector<EntryIdentity> list = makeIdentities();
    return list;
}

const EntryIdentity *entryIdentity(qint64 slot)
{
    if (slot < core::kFirstToolboxSlot || slot > core::kLastIncludedSlot)
        return nullptr;
    // Slot 1 is element 0 and slot 13 element 12; the range test above keeps out slot 0, the
    // standard profile.
    return &entryIdentities()[std::size_t(slot - core::kFirstToolboxSlot)];
}

// Goes by the title, not by the slot. The first three names are spelt out here, while the fourth
// comes from the table and follows a change there.
bool hasFixedProgram(const QString &title)
{
    const EntryIdentity *comProgramGame = entryIdentity(9);
    return platform::sameTextAny(title, {"asciitab.exe", "db-info.bat", "Tolbrek"})
        || (comProgramGame && platform::sameText(title, comProgramGame->title));
}

QStringList offeredPrograms(const QStringList &programs, const QString &title)
{
    if (!hasFixedProgram(title))
        return programs;
    // The file is the entry's own, whatever program the entry has stored.
    const EntryIdentity *comProgramGame = entryIdentity(9);
    // For "asciitab.exe" and "db-info.bat" the title is already the file name. The other two are
    // translated: "Tolbrek" to "TOLBREK.EXE" and "Paratrooper" to "ptrooper.com".
    QString fixed = title;
    if (platform::sameText(title, QStringLiteral("Tolbrek")))
        fixed = QStringLiteral("TOLBREK.EXE");
    else if (comProgramGame && platform::sameText(title, comProgramGame->title))
        fixed = comProgramGame->program;
    QStringList offered;
    for (const QString &name : programs) {
        // The name is passed on as `programs` spells it. `programs` has to hold bare file names,
        // as a path would not match.
        if (platform::sameText(name, fixed))
            offered << name;
    }
    return offered;
}

// Built from the table alone, in its spelling: neither the disk nor the slot's stored program is
// consulted. Slot 9 has no folder and gives "ptrooper.com"; a slot outside the table gives an
// empty string.
QString expectedFile(qint64 slot)
{
    const EntryIdentity *e = entryIdentity(slot);
    if (!e)
        return {};
    if (e->program.isEmpty())
        return e->hostFolder;
    return e->hostFolder.isEmpty() ? e->program : e->hostFolder + QLatin1Char('/') + e->program;
}

// Mixes two sources: values taken from `s` follow the user's standard profile, the literals are
// the same for every entry. Title, description and game folder are not touched, so it can run
// before or after those are written.
void applyBuiltInSettings(GameSlot &g, const GameSlot &s, qint64 vv, const QString &toolboxDrive)
{
    g.aspect = false;
    for (SlotText &line : g.Autoexec)
        line.clear();
    g.DosVerMajor = QStringLiteral("5");
    g.DosVerMinor = QStringLiteral("0");
    g.DosVerBug = QStringLiteral("0");
    g.Autolock = false;
    g.cddrive = s.cddrive;
    g.cdlowlevel = {};
    g.CpuCore = QStringLiteral("normal");
    g.cpucycling = s.cpucycling;
    // What the list reader makes of the maximum, so that a list written from these reads back
    // the same.
    data::completeMaxCpuCycles(g);
    // Set after the call above, so "auto" and the cleared limits below hold whatever that call
    // left in these fields.
    g.CpuCyclType = QStringLiteral("auto");
    g.cycledown = 20;
    g.cycleup = 500;
    g.CpuCyclLimit.clear();
    g.CpuCyclPmDef = 0;
    g.CpuCyclRmDef.clear();
    g.UseCyclLimit = false;
    g.UseCyclPmDef = false;
    g.UseCyclRmDef = false;
    g.disney = false;
    g.DrivesMntType = {};
    g.Drivepathes = {};
    g.Fensterresolution = QStringLiteral("640x480");
    g.Fullresolution = QStringLiteral("640x480");
    g.fullscreen = false;
    g.Fulldouble = false;
    g.KindOfDisplay = {};
    g.gus = false;
    g.gusbase = s.gusbase;
    g.gusdma1 = s.gusdma1;
    g.gusirq1 = s.gusirq1;
    g.gusrate = s.gusrate;
    g.GusInstalledTo = 1;
    // The drive letter becomes part of the stored string here, so the path names the drive that
    // was chosen when the settings were applied.
    g.Ultradir = toolboxDrive + QStringLiteral("/ULTRASND");
    g.Joystickbuttonwrap = false;
    g.Joystickswap34 = false;
    g.Joysticktimed = false;
    g.Joysticktype = QStringLiteral("none");
    g.Loadfix = 64;
    // Depends on the emulator version: one that takes the EGA and SVGA machines gets "svga_s3",
    // the rest plain "vga".
    g.machinetype
        = core::takesEgaAndSvgaMachines(vv) ? QStringLiteral("svga_s3") : QStringLiteral("vga");
    g.MemVar = {true, true, true};
    g.Memsize = 16;
    g.MidiConfig.clear();
    g.MidiDevice = QStringLiteral("none");
    g.MidiMpu401 = QStringLiteral("none");
    g.SbMixer = false;
    // The levels of a game of the user's own, which starts from the standard profile.
    g.MixerLeftCrnt = s.MixerLeftCrnt;
    g.MixerRightCrnt = s.MixerRightCrnt;
    g.MixerMute = s.MixerMute;
    g.MixerSimultan = s.MixerSimultan;
    g.MixerBuffersize = s.MixerBuffersize;
    g.MixerPrebuffer = s.MixerPrebuffer;
    g.NetBytesize = s.NetBytesize;
    g.NetInhSocket = s.NetInhSocket;
    g.NetListenport = s.NetListenport;
    g.NetParity = s.NetParity;
    g.NetPort = s.NetPort;
    g.NetRealport = s.NetRealport;
    g.NetNmRXDelay = s.NetNmRXDelay;
    g.NetServer = s.NetServer;
    g.NetStartbps = s.NetStartbps;
    g.NetStopbit = s.NetStopbit;
    g.NetTelnet = s.NetTelnet;
    g.NetTransparent = s.NetTransparent;
    g.NetTXDelay = s.NetTXDelay;
    g.NetUseDTR = s.NetUseDTR;
    g.NetUseListenport = s.NetUseListenport;
    g.NetUsePort = s.NetUsePort;
    g.NetUseNmRX = s.NetUseNmRX;
    g.NetUseServer = s.NetUseServer;
    g.NetUseTX = s.NetUseTX;
    // With "dummy" ports the serial values copied above have no effect yet; they are ready for
    // when the user gives a port another type. The IPX values below are likewise copied with IPX
    // switched off.
    for (SlotText &port : g.Netserial)
        port = QStringLiteral("dummy");
    g.NetipxConnect = s.NetipxConnect;
    g.NetipxPort = s.NetipxPort;
    g.NetipxStartServer = s.NetipxStartServer;
    g.NetipxEnabled = false;
    g.Nosound = false;
    g.pcrate = s.pcrate;
    g.PCSpeakerStr = QStringLiteral("true");
    g.Priority = s.Priority;
    g.RunAutoexec = false;
    g.startmapper = false;
    g.UseLoadfix = false;
    g.Scalertype = QStringLiteral("normal2x");
    g.SdlOutput = QStringLiteral("surface");
    g.MouseSensH = s.MouseSensH;
    g.MouseSensV = s.MouseSensV;
    g.SetGlobalRate = true;
    g.SndBase = s.SndBase;
    g.SndDMA = s.SndDMA;
    g.SndHDMA = s.SndHDMA;
    g.Sndirq = s.Sndirq;
    g.SndCard = QStringLiteral("sb1");
    g.tandyrate = s.tandyrate;
    g.tandysound = QStringLiteral("off");
}

QList<qint64> setToolboxPrograms()
{
    const QList<qint64> changed = setEntries(core::kFirstToolboxSlot, core::kLastToolboxSlot);
    markSlotsChanged(changed);
    return changed;
}

QList<qint64> setIncludedGames()
{
    QList<qint64> changed = setEntries(core::kFirstIncludedSlot, core::kLastIncludedSlot);
    // The size is tested again because an empty list from setEntries can mean either too few slots
    // or nothing changed.
    if (!App.TbExistedBefore && qint64(App.Games.size()) > core::kLastIncludedSlot)
        adjustIncludedGames();
    markSlotsChanged(changed);
    return changed;
}

// Works in two passes with the mapper repair between them: the first writes folders, mount data
// and captures folders from the table, the second normalises the captures and mapper paths. A slot
// changed in both is returned once. If App.Games lacks the last built-in slot, nothing is done at
// all.
QList<qint64> setToolboxEntryPaths(const std::function<void()> &repairMappers)
{
    QList<qint64> changed;
    if (qint64(App.Games.size()) <= core::kLastIncludedSlot)
        return changed;
    // Looked up every time: a stored path may name a copy that has gone since.
    mounting::refreshToolboxCopy();
    const QString toolbox = App.PathToToolbox[1];

    for (const EntryIdentity &e : entryIdentities()) {
        GameSlot &g = App.Games[std::size_t(e.slot)];
        const GameSlot before = g;
        g.ProfilShortname = e.profileName;
        g.Mntpnt2.clear();
        g.Mntnumber = e.mountLevel;
        if (toolbox.isEmpty()) {
            // No copy: nothing to mount. Never the host's root.
            g.PathToGameFldr.clear();
            g.MntMinPath.clear();
            g.Mntpnt1.clear();
            g.Mntpath[0] = e.hostFolder;
        } else if (e.hostFolder.isEmpty()) {
            g.PathToGameFldr = toolbox;
            g.MntMinPath = toolbox;
            g.Mntpnt1 = toolbox;
            g.Mntpath[0].clear();
        } else {
            // With the copy at "~/Toolbox" and a folder spelt "AIRLIFT" on disk, the game folder
            // and mount point become "~/Toolbox/AIRLIFT/", and the path parts "AIRLIFT" and
            // "Toolbox".
            const QString folder = folderAsSpelt(toolbox, e.hostFolder);
            g.PathToGameFldr = withFolder(toolbox, folder);
            g.MntMinPath = g.PathToGameFldr;
            g.Mntpnt1 = g.PathToGameFldr;
            g.Mntpath[0] = folder;
            g.Mntpath[1] = QStringLiteral("Toolbox");
        }
        // The built-in entries take drive C from their mount point, never from a folder of
        // their own.
        g.MntFldrOrFileAsDriveC = 0;
        // Without the test for an empty configurations path, the slash added below would place the
        // captures folder directly under the host's root, as "/asciitab".
        if (!g.GameTitle.isEmpty() && !App.PathToConfigurations.isEmpty()) {
            QString folder = App.PathToConfigurations;
            if (!folder.endsWith(QLatin1Char('/')))
                folder += QLatin1Char('/');
            // In the form the start-up's captures-folder repair leaves it, so that the lists of
            // the built-in entries are not changed back and forth at every start.
            g.capturesfldr = folder + g.ProfilShortname.toString();
        }
        if (!(before == g))
            changed << e.slot;
    }
    // Runs before the second pass, so that mapper paths it writes are normalised too. The test is
    // needed because calling an empty std::function throws.
    if (repairMappers)
        repairMappers();
    for (qint64 slot = core::kFirstToolboxSlot; slot <= core::kLastIncludedSlot; ++slot) {
        GameSlot &g = App.Games[std::size_t(slot)];
        if (g.GameTitle.isEmpty())
            continue;
        const GameSlot before = g;
        // Colons go first: ":caps" becomes "/caps" and needs no further slash, whereas adding the
        // slash first would end in "//caps".
        g.capturesfldr.replace(QLatin1Char(':'), QLatin1Char('/'));
        g.PathToMapper.replace(QLatin1Char(':'), QLatin1Char('/'));
        for (SlotText *path : {&g.capturesfldr, &g.PathToMapper}) {
            // A relative path gets a leading slash, "caps/x" becoming "/caps/x"; home and absolute
            // forms stay. An empty path has to stay empty, as the slash alone would name the
            // host's root.
            if (!path->isEmpty() && !path->startsWith(QLatin1String("~/"))
                && !path->startsWith(QLatin1Char('/')))
                path->prepend(u"/");
        }
        if (!(before == g) && !changed.contains(slot))
            changed << slot;
    }
    markSlotsChanged(changed);
    return changed;
}

} // namespace toolbox
