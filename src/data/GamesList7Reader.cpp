/*
 * Describes a format 7 record as a variant of the current record's layout and hands that to the
 * shared list readers. The layout is assembled from the same line tables as the current record,
 * then kept for the life of the program. A chosen file goes through readChosenList back into
 * readGamesList7File, which passes the shape on with convertColonPaths as its per-record step. A
 * change to one of the shared tables therefore also changes what is expected of format 7 files.
 */
#include "data/GamesList7Reader.h"

#include <QFileInfo>

#include "core/GameSlot.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "core/TextCleanup.h"

namespace data {

namespace {

// The order of the calls is the order of the lines in a record, so moving one shifts every line
// after it. gate() works on entries already added, so it has to follow them directly.
RecordLayout buildGamesList7RecordLayout()
{
    RecordLayout out;
    pickAllBut(out, recordHeadLines());
    skip(out);

    const RecordLayout &drives = driveSettingsLines();
    pick(out, drives,
         {"DrivesMntType", "Drivepathes", "Drivelabels", "OldDrivePath", "MntFldrOrFileAsDriveC"});
    // The lines alternate drive by drive, so the four entries of drive 0 precede those of drive 1;
    // one pass per member would give another order.
    for (int j = 0; j < int(GameSlot::kFreesizeDrives); ++j) {
        pickOne(out, drives, "UseFreesize", j);
        pickOne(out, drives, "Freesize", j);
        skip(out);
        gate(out, out.size() - 1, 2, 4);
        pickOne(out, drives, "DrivesOverlay", j);
        gate(out, out.size() - 1, 2);
    }
    for (int c = 0; c < int(GameSlot::kCdDrives); ++c) {
        pickOne(out, drives, "cdlowlevel", c);
        pickOne(out, drives, "UsecdNmbr", c);
    }
    // Names picked above are listed again so that they don't enter the layout twice.
    // MntEmptyFloppyVar and MntEmptyCDVar are picked nowhere: a format 7 record has no line for
    // them.
    pickAllBut(out, drives,
               {"DrivesMntType", "Drivepathes", "Drivelabels", "OldDrivePath",
                "MntFldrOrFileAsDriveC", "MntEmptyFloppyVar", "UseFreesize", "Freesize",
                "DrivesOverlay", "cdlowlevel", "UsecdNmbr", "MntEmptyCDVar"});

    // The Glide lines come before the vertical sync, and there is no Voodoo card line.
    const RecordLayout &display = displaySettingsLines();
    pick(out, display,
         {"fullscreen", "Fulldouble", "aspect", "ForceScaler", "Scalertype", "Fullresolution",
          "Fensterresolution", "machinetype", "VMemSize", "VMemDelay"});
    // Remembers where the group starts, so that the gate covers all four lines and not just the
    // last.
    std::size_t from = out.size();
    pick(out, display,
         {"VgaBiosSizeOvrRide", "VgaResizeDelay", "VgaResizeActiveDisplay", "VgaPaletteUpd"});
    gate(out, from, 2);
    pick(out, display, {"CgaSnow", "SdlOutput", "KindOfDisplay", "GraphicsZeroToZero"});
    pick(out, display, {"GlideEnabled", "GlideLfbStr", "GlideSplash", "GlideGrPortStr"});
    from = out.size();
    pick(out, display, {"UseVsync", "SDL2Renderer"});
    gate(out, from, 3);
    from = out.size();
    pick(out, display, {"StagingRenderer"});
    gate(out, from, 4);

    pickAllBut(out, cpuSettingsLines());

    pick(out, memSettingsLines(), {"Memsize", "MemEmsStr", "MemVar"});
    skip(out);
    pickAllBut(out, memSettingsLines(), {"Memsize", "MemEmsStr", "MemVar"});

    for (const RecordLine &line : sndBlasterSettingsLines()) {
        if (line.kind == LineKind::Title)
            continue;
        // speakerSwitch() stands in for the current line, which must not be added as well.
        if (line.kind == LineKind::Speaker) {
            speakerSwitch(out, line);
            continue;
        }
        out.push_back(line);
        if (qstrcmp(line.member, "gusdma1") == 0 || qstrcmp(line.member, "gusirq1") == 0
            || qstrcmp(line.member, "MixerRate") == 0) {
            skip(out);
            gate(out, out.size() - 1, 0, 3);
        }
    }

    for (const RecordLine &line : inpDevSettingsLines()) {
        if (line.kind == LineKind::Title)
            continue;
        out.push_back(line);
        if (qstrcmp(line.member, "UseMouseSensV") == 0 || qstrcmp(line.member, "MouseSensV") == 0)
            gate(out, out.size() - 1, 2);
        if (qstrcmp(line.member, "KbdLayoutlistindex") == 0)
            skip(out);
    }
    for (const RecordLine &line : gameSettingsLines()) {
        if (line.kind == LineKind::Title)
            continue;
        out.push_back(line);
        if (qstrcmp(line.member, "Gameicofile") == 0)
            skip(out);
    }
    for (const RecordLine &line : networkSettingsLines()) {
        if (line.kind == LineKind::Title)
            continue;
        out.push_back(line);
        if (qstrcmp(line.member, "Netserial") == 0)
            skip(out);
    }
    pickAllBut(out, autoexecSettingsLines());
    pickAllBut(out, otherSettingsLines());
    return out;
}

void convertColonPath(SlotText &path)
{
    if (!path.isEmpty())
        path = colonPathToSlashes(path.toString());
}

} // namespace

const RecordLayout &gamesList7RecordLayout()
{
    static const RecordLayout layout = buildGamesList7RecordLayout();
    return layout;
}

QString colonPathToSlashes(const QString &path)
{
    // Without this an empty path would become "/", the root folder, instead of staying unset.
    if (path.isEmpty())
        return path;
    QString converted = path;
    converted.replace(u':', u'/');
    // "Disk:Games" has become "Disk/Games" here and gets its slash, while "~:Games" is now
    // "~/Games" and stays relative to the home folder. A lone "~" becomes "/~".
    if (!converted.startsWith(u'/') && !converted.startsWith(QLatin1String("~/")))
        converted.prepend(u'/');
    return core::collapseSlashes(converted);
}

void convertColonPaths(GameSlot &g)
{
    convertColonPath(g.Drivepathes[1]);
    // The saved drive-C path puts drive C back after a temporary mount; it must be in the same
    // form as the path it stands for.
    convertColonPath(g.OldDrivePath);
    convertColonPath(g.PathToGameFldr);
    convertColonPath(g.Mntpnt1);
    convertColonPath(g.MntMinPath);
}

GamesListRead readGamesList7File(const QString &filePath)
{
    // Holds the layout's address, which stays valid because the layout is a static too.
    static const GamesListShape previous {&gamesList7RecordLayout(), kGamesList7Revision,
                                          GamesListShape::Count::LastSlot, &convertColonPaths};
    return readGamesListFile(filePath, previous);
}

GamesListRead readChosenGamesList7(GamesListFile which)
{
    return readChosenList(which, QString::fromUtf16(kGamesList7FileName), &readGamesList7File);
}

} // namespace data
