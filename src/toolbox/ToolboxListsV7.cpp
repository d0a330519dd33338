/*
 * Reads the previous format's lists of built-in entries and brings their values into the form the
 * program uses now. It describes that format's lines in a layout of its own and hands it to the
 * shared readToolboxListFile, which converts the paths of each record as it goes.
 * commitToolboxList7 then takes the reading into App and completes lists of older revisions. The
 * old files are not written here; App.NowSaveToolbox is set so that completed entries reach the
 * current list.
 */
#include "toolbox/ToolboxListsV7.h"

#include <initializer_list>

#include "core/App.h"
#include "core/StartupProgress.h"
#include "data/GamesList7Reader.h"
#include "data/SlotRepairs.h"
#include "toolbox/ToolboxEntries.h"

namespace toolbox {

namespace {

using data::gate;
using data::isOneOf;
using data::LineKind;
using data::pickOne;
using data::RecordLayout;
using data::RecordLine;

// The order of the calls is the order of the lines in the old file. data::skip adds an entry for a
// line whose value is not kept, and gate limits entries to certain revisions. Leaving out either
// would shift every value after it.
RecordLayout buildToolboxList7Record()
{
    RecordLayout out;
    data::pickAllBut(out, data::recordHeadLines());
    data::skip(out);

    const RecordLayout &drives = data::driveSettingsLines();
    data::pickWithoutMountPoints(
        out, drives,
        {"DrivesMntType", "Drivepathes", "Drivelabels", "OldDrivePath", "MntFldrOrFileAsDriveC"});
    // The lines are grouped by drive: all those of drive 0, then all those of drive 1. Picking one
    // index at a time gives that order.
    for (int j = 0; j < int(GameSlot::kFreesizeDrives); ++j) {
        pickOne(out, drives, "UseFreesize", j);
        pickOne(out, drives, "Freesize", j);
        data::skip(out);
        // Aimed at the last entry alone, the skipped line just added, so it must follow at once.
        gate(out, out.size() - 1, 2, 5);
        pickOne(out, drives, "DrivesOverlay", j);
        gate(out, out.size() - 1, 2);
    }
    // The two values alternate by drive as well: cdlowlevel 0, UsecdNmbr 0, cdlowlevel 1 and so
    // on.
    for (int c = 0; c < int(GameSlot::kCdDrives); ++c) {
        pickOne(out, drives, "cdlowlevel", c);
        pickOne(out, drives, "UsecdNmbr", c);
    }
    data::pick(out, drives, {"CDioctl"});
    // The fixed Toolbox-drive switch and the drive letter, as in the current format.
    data::pick(out, toolboxRecordLayout(), {"MountToolboxDoit", "MountToolboxasdrive"});

    const RecordLayout &display = data::displaySettingsLines();
    data::pick(out, display, {"fullscreen", "Fulldouble", "aspect"});
    data::skip(out);
    data::pick(out, display,
               {"ForceScaler", "Scalertype", "Fullresolution", "Fensterresolution", "machinetype",
                "VMemSize", "VMemDelay"});
    // Remembers where the group starts, so that one gate covers all four lines picked next.
    std::size_t from = out.size();
    data::pick(out, display,
               {"VgaBiosSizeOvrRide", "VgaResizeDelay", "VgaResizeActiveDisplay", "VgaPaletteUpd"});
    gate(out, from, 2);
    data::pick(out, display, {"CgaSnow", "SdlOutput", "KindOfDisplay", "GraphicsZeroToZero"});
    // Taken anew for each group; with the old start, the next gate would also reach lines that
    // have another limit or none.
    from = out.size();
    data::pick(out, display, {"UseVsync", "SDL2Renderer"});
    gate(out, from, 3);
    from = out.size();
    data::pick(out, display, {"StagingRenderer"});
    gate(out, from, 4);
    data::pick(out, display, {"GlideEnabled", "GlideLfbStr", "GlideSplash", "GlideGrPortStr"});

    data::pickAllBut(out, data::cpuSettingsLines());

    const RecordLayout &memory = data::memSettingsLines();
    data::pick(out, memory, {"Memsize", "MemVar"});
    data::skip(out);
    data::pick(out, memory, {"UseLoadfix", "Loadfix", "MidiMpu401", "MidiDevice", "MidiConfig"});

    // The mixer switch stands right after the channels; the PC-speaker line keeps its word, as the
    // current format does.
    RecordLine sbMixer;
    for (const RecordLine &line : data::sndBlasterSettingsLines()) {
        if (qstrcmp(line.member, "SbMixer") == 0)
            sbMixer = line;
    }
    for (const RecordLine &line : data::sndBlasterSettingsLines()) {
        if (line.kind == LineKind::Title || isOneOf(line.member, {"GusInstalledTo", "SbMixer"}))
            continue;
        out.push_back(line);
        // One more line follows each of these two members in early lists, so each gets its own
        // skipped entry.
        if (isOneOf(line.member, {"gusdma1", "gusirq1"})) {
            data::skip(out);
            gate(out, out.size() - 1, 0, 3);
        }
        if (qstrcmp(line.member, "MixerRightCrnt") == 0
            && line.index == int(GameSlot::kMixerChannels) - 1)
            out.push_back(sbMixer);
    }

    // Copied line by line, because single lines need a gate and a skipped line must stand directly
    // after KbdLayoutlistindex.
    for (const RecordLine &line : data::inpDevSettingsLines()) {
        if (line.kind == LineKind::Title)
            continue;
        out.push_back(line);
        if (isOneOf(line.member, {"UseMouseSensV", "MouseSensV"}))
            gate(out, out.size() - 1, 2);
        if (qstrcmp(line.member, "KbdLayoutlistindex") == 0)
            data::skip(out);
    }
    for (const RecordLine &line : data::gameSettingsLines()) {
        if (line.kind == LineKind::Title)
            continue;
        out.push_back(line);
        // The old format has a further line right after the icon file, which is passed over.
        if (qstrcmp(line.member, "Gameicofile") == 0)
            data::skip(out);
    }
    data::pick(out, data::networkSettingsLines(), {"NicEnable", "NicBase", "NicMacAdr", "NicReal"});
    data::pick(out, data::autoexecSettingsLines(), {"RunAutoexec", "Autoexec"});
    data::pick(out, data::otherSettingsLines(), {"Pathline"});
    data::pick(out, data::autoexecSettingsLines(), {"DosVerCustom"});
    data::pick(out, data::otherSettingsLines(), {"DosVerMajor", "DosVerMinor", "DosVerBug"});
    return out;
}

void convertColonPath(SlotText &path)
{
    // An empty path stays empty and never reaches the conversion.
    if (!path.isEmpty())
        path = data::colonPathToSlashes(path.toString());
}

// Older lists lack the later identities of the entries and can hold values this program no
// longer takes. Only the list's own slots are touched.
void completeOlderList(ToolboxList list)
{
    // App.TbExistedBefore must be set by now, or the built-in entries would replace the DOSBox
    // settings just read. The included games are repaired before their identities are set and
    // again afterwards; the Toolbox programs only afterwards.
    const ToolboxListShape &shape = toolboxListShape(list);
    if (list == ToolboxList::Programs) {
        setToolboxPrograms();
        data::repairOutOfRangeValues(shape.firstSlot, shape.lastSlot);
    } else {
        data::repairOutOfRangeValues(shape.firstSlot, shape.lastSlot);
        setIncludedGames();
        data::repairOutOfRangeValues(shape.firstSlot, shape.lastSlot);
    }
    // The completed entries exist only in memory, so the current list has to be written.
    App.NowSaveToolbox = true;
}

} // namespace

// The counts match those of the current lists, 5 and 8, because the shared reader reads one record
// for each slot. The Toolbox programs have 7 both as newest revision and as completeBelow:
// revision 8 is refused, 7 is taken as it is, and 6 is completed.
const ToolboxList7Shape &toolboxList7Shape(ToolboxList list)
{
    static const ToolboxList7Shape programs {7, 5, 7, u"Morvalinth (Toolbox).mv_toolbox_x64"};
    static const ToolboxList7Shape included {6, 8, 5,
                                             u"Morvalinth (Games included).mv_games_incl_64"};
    return list == ToolboxList::Programs ? programs : included;
}

QString toolboxList7Path(ToolboxList list)
{
    return internalGamesFolder() + u'/' + QString::fromUtf16(toolboxList7Shape(list).fileName);
}

const data::RecordLayout &toolboxList7RecordLayout()
{
    static const RecordLayout layout = buildToolboxList7Record();
    return layout;
}

// Run by the reader on each record in the copy, before anything reaches App, so the rest of the
// program meets only slash paths.
void convertToolboxColonPaths(GameSlot &g)
{
    for (SlotText &path : g.Drivepathes)
        convertColonPath(path);
    // The saved drive-C path puts drive C back after a temporary mount; it must be in the same
    // form as the path it stands for.
    convertColonPath(g.OldDrivePath);
    convertColonPath(g.PathToGameFldr);
}

ToolboxListRead readToolboxList7(ToolboxList list, const QString &filePath)
{
    core::advanceStartupProgress(list == ToolboxList::Programs
                                     ? core::StartupStep::ReadToolboxPrograms
                                     : core::StartupStep::ReadIncludedGames);
    const ToolboxList7Shape &shape = toolboxList7Shape(list);
    // The shape of the current list still gives the slots to fill; only the layout, newest
    // revision, count and path conversion differ.
    return readToolboxListFile(list, filePath.isEmpty() ? toolboxList7Path(list) : filePath,
                               {&toolboxList7RecordLayout(), shape.newestRevision, shape.count,
                                &convertToolboxColonPaths});
}

ToolboxListReadResult commitToolboxList7(ToolboxList list, ToolboxListRead read)
{
    // Must come first: completeOlderList works on the slots in App, not on the reading.
    const ToolboxListReadResult result = commitToolboxList(std::move(read));
    // Also holds for a refused list. chooseToolboxList clears the flag itself while it fills in
    // the whole built-in entries, then puts it back.
    if (result.status != ToolboxListReadResult::Status::NotFound)
        // The settings read stay with their entries: the built-in identities come without the
        // built-in DOSBox settings from here on.
        App.TbExistedBefore = true;
    // The file's own revision decides, and only for a list read whole.
    if (result.ok() && result.revision < toolboxList7Shape(list).completeBelow)
        completeOlderList(list);
    return result;
}

void refuseToolboxList7(ToolboxList list, const ToolboxListReadResult &result)
{
    refuseToolboxList(result);
    if (result.ok() || result.status == ToolboxListReadResult::Status::NotFound)
        return;
    // The current list's path is closed too. Were the built-in entries written there, the next
    // start would find that list first and no longer look at the refused one.
    const QString current = toolboxListPath(list);
    // The path may be there already, if the current list was itself refused.
    if (!App.SettingsFilesNotToWrite.contains(current))
        App.SettingsFilesNotToWrite.append(current);
}

} // namespace toolbox
