/*
 * Builds the tables that say which line of a record holds which slot member, and supplies
 * conversions for the text on those lines. Sections are function-local statics, filled on first
 * call by add calls in file order, so moving one shifts the lines after it. The full record is a
 * joined copy of the sections, while gated lines are reached through spans into tables that live
 * as long as the program. Other layouts are assembled by pick, skip, gate and the like, which copy
 * lines and leave the shared tables unchanged.
 */
#include "data/GameRecordLayout.h"
#include "data/TextLineReader.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <type_traits>

namespace data {

namespace {

// Reaches a member of the slot, or an element of an array member, as a plain function pointer.
#define MV_ONE(member)                                                                             \
#member, [](GameSlot & g, int) -> auto &                                                       \
    {                                                                                              \
        return g.member;                                                                           \
    }
// Expands to two arguments, the member's name and the lambda, so the element index follows as a
// third. The index is not checked against the array's size.
#define MV_AT(member)                                                                              \
#member, [](GameSlot & g, int i) -> auto &                                                     \
    {                                                                                              \
        return g.member[static_cast<std::size_t>(i)];                                              \
    }

// Appends lines to a layout owned by the caller. The reference that add returns points into the
// vector, so it holds only until the next line is appended; finish setting up a line before adding
// another.
class LayoutBuilder
{
public:
    explicit LayoutBuilder(RecordLayout &layout)
        : m_layout(layout)
    {
    }

    void title(const char16_t *text)
    {
        RecordLine line;
        line.kind = LineKind::Title;
        line.literal = QString::fromUtf16(text);
        m_layout.push_back(std::move(line));
    }

    // A value whose kind follows from the member's type: bool, qint64 or QString.
    template<class Access> RecordLine &add(const char *member, Access access, int index = 0)
    {
        // valueLine calls the access once on the probe slot to learn the offset, so the index must
        // be in range already while the table is built.
        m_layout.push_back(valueLine(member, access, index));
        return m_layout.back();
    }

    // The same with a kind of its own; the member type stays as above.
    template<class Access>
    RecordLine &add(LineKind kind, const char *member, Access access, int index = 0)
    {
        // Only the kind changes. The access pointer and the slot offset stay those chosen by the
        // member's type, so a DriveFolder line still reaches its value through the text access.
        RecordLine &line = add(member, access, index);
        line.kind = kind;
        return line;
    }

    // Appends a step that takes up no line in the file. Its place in the table decides when it
    // runs, so it must come after the lines whose values it uses.
    void complete(const char *member, CompleteAccess access)
    {
        RecordLine line;
        line.kind = LineKind::Completion;
        line.member = member;
        line.complete = access;
        m_layout.push_back(std::move(line));
    }

    void cdIoctl()
    {
        RecordLine line;
        line.kind = LineKind::CdIoctl;
        // Here the member is only a name for messages and for pick: the line has no access
        // pointers, and its slot offset stays -1.
        line.member = "CDioctl";
        m_layout.push_back(std::move(line));
    }

private:
    RecordLayout &m_layout;
};

// Fills a fresh layout through a builder and hands it over by value. The builder refers to the
// local layout, so it must not outlive this call.
template<class Fill> RecordLayout build(Fill fill)
{
    RecordLayout layout;
    LayoutBuilder b(layout);
    fill(b);
    return layout;
}

// The image of a hard disk, present only when its image count is exactly 1.
const RecordLayout &hardDiskImageLines(int disk)
{
    // Static because the HardDiskImage lines keep spans into these tables. Entry 0 pairs path 1
    // with hard disk image 0, entry 1 pairs path 2 with image 1. The argument is used as an index
    // without a check.
    static const RecordLayout lines[GameSlot::kHddImageDrives] = {
        build([](LayoutBuilder &b) {
            b.add(MV_AT(ImgMntPathname), 1);
            b.add(MV_AT(ImgMntHdd), 0);
        }),
        build([](LayoutBuilder &b) {
            b.add(MV_AT(ImgMntPathname), 2);
            b.add(MV_AT(ImgMntHdd), 1);
        }),
    };
    return lines[disk];
}

} // namespace

GameSlot &layoutProbeSlot()
{
    // One slot shared by the whole program, made on first use. The tables need its addresses, not
    // its values: an access applied to it shows where the member lies in any slot.
    static GameSlot probe;
    return probe;
}

qint32 offsetInProbeSlot(const void *member)
{
    const char *slot = reinterpret_cast<const char *>(&layoutProbeSlot());
    const char *at = static_cast<const char *>(member);
    // An access may reach something outside the slot, such as application state or elements a
    // container keeps on the heap. Those addresses give -1, and so does the one just past the
    // slot's end.
    if (at < slot || at >= slot + sizeof(GameSlot))
        return -1;
    return qint32(at - slot);
}

void completeMaxCpuCycles(GameSlot &g)
{
    // The largest of the three wins: a maximum of 0 with 3000 fixed cycles becomes 3000, and with
    // 0 fixed cycles it becomes 3. A maximum that is already high enough stays.
    g.MaxCpuCycles = std::max({g.MaxCpuCycles, qint64(3), g.cpucycling});
}

QString noDrivePlaceholder(int drive)
{
    // Drives count from 0, so the first one gives "No Drive 0". The words are stored in the file,
    // which makes them part of its format.
    return QStringLiteral("No Drive ") + QString::number(drive);
}

QString noLabelPlaceholder(int drive)
{
    return QStringLiteral("No Label ") + QString::number(drive);
}

const RecordLayout &recordHeadLines()
{
    static const RecordLayout lines = build([](LayoutBuilder &b) {
        b.add(MV_ONE(ProfilShortname));
        b.add(MV_ONE(capturesfldr));
        b.add(MV_ONE(isfavorite));
    });
    return lines;
}

const RecordLayout &mountPointLines()
{
    // Kept out of the joined record: these lines are reached only through the span of a
    // DriveFolder line. The table has to be static, as those spans refer to its elements and do
    // not own them.
    static const RecordLayout lines = build([](LayoutBuilder &b) {
        b.add(MV_ONE(MntMinPath));
        b.add(MV_ONE(Mntnumber));
        for (int n = 0; n < int(GameSlot::kMountPathLevels); ++n)
            b.add(MV_AT(Mntpath), n);
        b.add(MV_ONE(Mntpnt1));
        b.add(MV_ONE(Mntpnt2));
    });
    return lines;
}

const RecordLayout &driveSettingsLines()
{
    static const RecordLayout lines = build([](LayoutBuilder &b) {
        b.title(u"Drive settings");
        for (int d = 0; d < int(GameSlot::kDrives); ++d) {
            b.add(MV_AT(DrivesMntType), d);
            // The literal and the span are set before the label line is added below, since that
            // append may move the vector's elements and leave this reference dangling.
            RecordLine &folder = b.add(LineKind::DriveFolder, MV_AT(Drivepathes), d);
            folder.literal = noDrivePlaceholder(d);
            folder.gated = mountPointLines();
            b.add(LineKind::Placeholder, MV_AT(Drivelabels), d).literal = noLabelPlaceholder(d);
        }
        b.add(LineKind::OldDrivePath, MV_ONE(OldDrivePath)).literal
            = QString::fromUtf16(kNoOldDrivePath);
        b.add(MV_ONE(MntFldrOrFileAsDriveC));
        // Lists of revision 0 or 1 go straight from the line before to the one after. Without the
        // mark, reading them would take the next value for this one and be a line off from there
        // on.
        b.add(MV_ONE(MntEmptyFloppyVar)).minRevision = 2;
        for (int j = 0; j < int(GameSlot::kFreesizeDrives); ++j) {
            b.add(MV_AT(UseFreesize), j);
            b.add(MV_AT(Freesize), j);
            b.add(MV_AT(DrivesOverlay), j);
        }
        for (int c = 0; c < int(GameSlot::kCdDrives); ++c) {
            b.add(MV_AT(cdlowlevel), c);
            b.add(LineKind::CdNumber, MV_AT(UsecdNmbr), c);
            // The revision mark applies inside the loop, so an older list lacks one line for each
            // CD drive, not a block at the end.
            b.add(MV_AT(MntEmptyCDVar), c).minRevision = 2;
        }
        b.cdIoctl();
        b.add(MV_ONE(ImgBoot));
        // Stored drive by drive: the whole set of image and folder geometry for drive 0 comes
        // before that of drive 1.
        for (int d = 0; d < int(GameSlot::kDrives); ++d) {
            b.add(MV_AT(UseSizeParamsimg), d);
            b.add(MV_AT(UseSizeParamsFldr), d);
            b.add(MV_AT(ImgBps), d);
            b.add(MV_AT(ImgSectors), d);
            b.add(MV_AT(ImgHeads), d);
            b.add(MV_AT(ImgCylinders), d);
            b.add(MV_AT(ImgMntCount), d);
            b.add(MV_AT(ImgFSys), d);
            b.add(MV_AT(FldrBps), d);
            b.add(MV_AT(FldrSectors), d);
            b.add(MV_AT(FldrHeads), d);
            b.add(MV_AT(FldrCylinders), d);
            b.add(MV_AT(ImgMntType), d);
        }
        // The count was already stored for every drive in the loop above and appears again here,
        // ahead of the image names. Both lines reach the same member, so on reading the later one
        // stands. Drive 0's path and floppy names are unconditional.
        b.add(MV_AT(ImgMntCount), 0);
        b.add(MV_AT(ImgMntPathname), 0);
        for (int n = 0; n < int(GameSlot::kImagesPerDrive); ++n)
            b.add(MV_AT(ImgMntFloppy), n);
        // Hard disk h is drive h + 1, so the tables 0 and 1 go with the counts of drives 1 and 2.
        // Those counts also appear twice, but only this second line has the image lines gated
        // behind it.
        for (int h = 0; h < int(GameSlot::kHddImageDrives); ++h)
            b.add(LineKind::HardDiskImage, MV_AT(ImgMntCount), h + 1).gated = hardDiskImageLines(h);
        for (int d = 3; d < int(GameSlot::kDrives); ++d) {
            b.add(MV_AT(ImgMntCount), d);
            b.add(MV_AT(ImgMntPathname), d);
            for (int n = 0; n < int(GameSlot::kImagesPerDrive); ++n) {
                // CD-ROM drive c is drive number c + 3; the index packs drive and image.
                b.add(
                    "ImgMntCD", [](GameSlot & g, int i) -> auto & {
                        // A line carries a single index, so the two-dimensional array is addressed
                        // through one number. With N images per drive, image 1 of drive 4 gets (4
                        // - 3) * N + 1; division gives row 1 and the remainder gives column 1.
                        return g.ImgMntCD[std::size_t(i) / GameSlot::kImagesPerDrive]
                                         [std::size_t(i) % GameSlot::kImagesPerDrive];
                    },
                    (d - 3) * int(GameSlot::kImagesPerDrive) + n);
            }
        }
        b.add(MV_ONE(MountToolboxDoit));
    });
    return lines;
}

const RecordLayout &displaySettingsLines()
{
    // Plain value lines without gates, completions or revision marks: their kinds follow from the
    // member types, and only their order matters.
    static const RecordLayout lines = build([](LayoutBuilder &b) {
        b.title(u"Display settings");
        b.add(MV_ONE(fullscreen));
        b.add(MV_ONE(Fulldouble));
        b.add(MV_ONE(aspect));
        b.add(MV_ONE(ForceScaler));
        b.add(MV_ONE(Scalertype));
        b.add(MV_ONE(Fullresolution));
        b.add(MV_ONE(Fensterresolution));
        b.add(MV_ONE(machinetype));
        b.add(MV_ONE(VMemSize));
        b.add(MV_ONE(VMemDelay));
        b.add(MV_ONE(VgaBiosSizeOvrRide));
        b.add(MV_ONE(VgaResizeDelay));
        b.add(MV_ONE(VgaResizeActiveDisplay));
        b.add(MV_ONE(VgaPaletteUpd));
        b.add(MV_ONE(CgaSnow));
        b.add(MV_ONE(SdlOutput));
        for (int k = 0; k < int(GameSlot::kDisplayKinds); ++k)
            b.add(MV_AT(KindOfDisplay), k);
        b.add(MV_ONE(GraphicsZeroToZero));
        b.add(MV_ONE(UseVsync));
        b.add(MV_ONE(SDL2Renderer));
        b.add(MV_ONE(StagingRenderer));
        b.add(MV_ONE(VdCard));
        b.add(MV_ONE(GlideEnabled));
        b.add(MV_ONE(GlideLfbStr));
        b.add(MV_ONE(GlideSplash));
        b.add(MV_ONE(GlideGrPortStr));
    });
    return lines;
}

const RecordLayout &cpuSettingsLines()
{
    static const RecordLayout lines = build([](LayoutBuilder &b) {
        b.title(u"CPU settings");
        b.add(MV_ONE(frameskip));
        b.add(MV_ONE(CpuCore));
        b.add(MV_ONE(CpuCyclType));
        b.add(MV_ONE(cpucycling));
        b.add(MV_ONE(cycledown));
        b.add(MV_ONE(cycleup));
        for (int k = 0; k < int(GameSlot::kPriorities); ++k)
            b.add(MV_AT(Priority), k);
        b.add(MV_ONE(MaxCpuCycles));
        // Runs after both cpucycling and MaxCpuCycles have been read. Placed before the
        // MaxCpuCycles line, its result would be overwritten by the stored value.
        b.complete("MaxCpuCycles", &completeMaxCpuCycles);
        b.add(MV_ONE(CpuType));
        b.add(MV_ONE(CpuWeitekVar));
        b.add(MV_ONE(CpuCyclRmDef));
        b.add(MV_ONE(CpuCyclPmDef));
        b.add(MV_ONE(CpuCyclLimit));
        b.add(MV_ONE(UseCyclLimit));
        b.add(MV_ONE(UseCyclRmDef));
        b.add(MV_ONE(UseCyclPmDef));
    });
    return lines;
}

const RecordLayout &memSettingsLines()
{
    static const RecordLayout lines = build([](LayoutBuilder &b) {
        b.title(u"Mem settings");
        b.add(MV_ONE(Memsize));
        b.add(MV_ONE(MemEmsStr));
        for (int k = 0; k < int(GameSlot::kMemSwitches); ++k)
            b.add(MV_AT(MemVar), k);
        // Lists from before the EMS word carry only the switch; the word follows it.
        b.complete("MemEmsStr", [](GameSlot &g) {
            // A word that was read wins over the switch; only an empty one is filled in. The step
            // stands after the MemVar lines because the word's own line comes before them, when
            // MemVar[1] is not yet known.
            if (g.MemEmsStr.isEmpty())
                g.MemEmsStr = g.MemVar[1] ? QStringLiteral("true") : QStringLiteral("false");
        });
        b.add(MV_ONE(UseLoadfix));
        b.add(MV_ONE(Loadfix));
        b.add(MV_ONE(MidiMpu401));
        b.add(MV_ONE(MidiDevice));
        b.add(MV_ONE(MidiConfig));
        b.add(MV_ONE(MidiDelaysysex));
    });
    return lines;
}

const RecordLayout &sndBlasterSettingsLines()
{
    static const RecordLayout lines = build([](LayoutBuilder &b) {
        b.title(u"SndBlaster settings");
        b.add(MV_ONE(SndBase));
        b.add(MV_ONE(SndCard));
        b.add(MV_ONE(SndDMA));
        b.add(MV_ONE(SndHDMA));
        b.add(MV_ONE(Sndirq));
        b.add(MV_ONE(gus));
        b.add(MV_ONE(gusbase));
        b.add(MV_ONE(gusdma1));
        b.add(MV_ONE(gusirq1));
        b.add(MV_ONE(gusrate));
        b.add(MV_ONE(GusInstalledTo));
        b.add(MV_ONE(Ultradir));
        b.add(MV_ONE(MixerRate));
        // The four values of a channel stand together, so the file holds channel 0 complete before
        // channel 1 begins.
        for (int ch = 0; ch < int(GameSlot::kMixerChannels); ++ch) {
            b.add(MV_AT(MixerSimultan), ch);
            b.add(MV_AT(MixerMute), ch);
            b.add(MV_AT(MixerLeftCrnt), ch);
            b.add(MV_AT(MixerRightCrnt), ch);
        }
        b.add(MV_ONE(MixerBuffersize));
        b.add(MV_ONE(MixerPrebuffer));
        b.add(MV_ONE(OplRate));
        b.add(MV_ONE(OplEmu));
        b.add(MV_ONE(OplMode));
        b.add(MV_ONE(SetGlobalRate));
        b.add(MV_ONE(Nosound));
        // Speaker keeps the model words that an on/off switch could not hold. Files that store
        // only the switch take this line through speakerSwitch instead.
        b.add(LineKind::Speaker, MV_ONE(PCSpeakerStr));
        b.add(MV_ONE(pcrate));
        b.add(MV_ONE(disney));
        b.add(MV_ONE(tandysound));
        b.add(MV_ONE(tandyrate));
        b.add(MV_ONE(SbMixer));
    });
    return lines;
}

const RecordLayout &inpDevSettingsLines()
{
    static const RecordLayout lines = build([](LayoutBuilder &b) {
        b.title(u"InpDev settings");
        b.add(LineKind::KeyboardLayout, MV_ONE(kbdlayout));
        b.add(MV_ONE(KbdUseCodepage));
        b.add(MV_ONE(KbdCodpage));
        b.add(MV_ONE(KbdCodpageString));
        b.add(MV_ONE(KbdLayoutlistindex));
        b.add(MV_ONE(KbdNoLayout));
        b.add(MV_ONE(KbdLayoutNmbr));
        b.add(MV_ONE(startmapper));
        b.add(MV_ONE(PathToMapper));
        b.add(MV_ONE(UseScanCodes));
        b.add(MV_ONE(Joystickautofire));
        b.add(MV_ONE(Joystickbuttonwrap));
        b.add(MV_ONE(Joystickswap34));
        b.add(MV_ONE(Joysticktimed));
        b.add(MV_ONE(Joysticktype));
        b.add(MV_ONE(JoystickCircularVar));
        b.add(MV_ONE(JoystickDeadzoneVar));
        b.add(MV_ONE(MouseSensH));
        b.add(MV_ONE(UseMouseSensV));
        b.add(MV_ONE(MouseSensV));
        b.add(MV_ONE(Autolock));
    });
    return lines;
}

const RecordLayout &gameSettingsLines()
{
    static const RecordLayout lines = build([](LayoutBuilder &b) {
        b.title(u"Game settings");
        b.add(MV_ONE(GameTitle));
        b.add(MV_ONE(GameicoCount));
        b.add(MV_ONE(Gameicofile));
        b.add(MV_ONE(GameGenre));
        b.add(MV_ONE(GameDeveloper));
        b.add(MV_ONE(GamePublisher));
        b.add(MV_ONE(GameYear));
        // The count comes first; the lines themselves are reached by index.
        RecordLine &count = b.add(LineKind::DescriptionLines, MV_ONE(GameDescrCount));
        // This one entry stands for a varying number of file lines and needs two accesses: the one
        // add set for the count, and this one for the lines, called with the line number. The slot
        // offset belongs to the count alone.
        count.text = textAccess([](GameSlot &g, int i) -> SlotText & {
            return g.GameDescription[static_cast<std::size_t>(i)];
        });
        b.add(MV_ONE(PathToGameFldr));
        b.add(MV_ONE(Gamefolder));
        b.add(MV_ONE(GameExefile));
        for (int p = 0; p < int(GameSlot::kStartParams); ++p) {
            b.add(MV_AT(GameParamsUse), p);
            b.add(LineKind::Placeholder, MV_AT(GameParamsText), p).literal
                = QString::fromUtf16(kNoGameExeParameter);
        }
    });
    return lines;
}

const RecordLayout &networkSettingsLines()
{
    static const RecordLayout lines = build([](LayoutBuilder &b) {
        b.title(u"Network settings");
        b.add(MV_ONE(NetipxEnabled));
        b.add(MV_ONE(NetipxAdress));
        b.add(MV_ONE(NetipxStartServer));
        b.add(MV_ONE(NetipxConnect));
        b.add(MV_ONE(NetipxPort));
        // All 24 values of one port are stored before the next port begins. The port number is the
        // line's index, so pickOne can take a single port's value.
        for (int p = 0; p < int(GameSlot::kSerialPorts); ++p) {
            b.add(MV_AT(Netserial), p);
            b.add(MV_AT(NetUseListenport), p);
            b.add(MV_AT(NetUseServer), p);
            b.add(MV_AT(NetUsePort), p);
            b.add(MV_AT(NetUseNmRX), p);
            b.add(MV_AT(NetUseTX), p);
            b.add(MV_AT(NetUseDTR), p);
            b.add(MV_AT(NetNmRXDelay), p);
            b.add(MV_AT(NetTXDelay), p);
            b.add(MV_AT(NetServer), p);
            b.add(MV_AT(NetTelnet), p);
            b.add(MV_AT(NetTransparent), p);
            b.add(MV_AT(NetInhSocket), p);
            b.add(MV_AT(NetPort), p);
            b.add(MV_AT(NetRealport), p);
            b.add(MV_AT(NetListenport), p);
            b.add(MV_AT(NetStartbps), p);
            b.add(MV_AT(NetBytesize), p);
            b.add(MV_AT(NetParity), p);
            b.add(MV_AT(NetStopbit), p);
            b.add(MV_AT(NetDsRxDelay), p);
            b.add(MV_AT(NetUseDsRx), p);
            b.add(MV_AT(DsChoosen), p);
            b.add(MV_AT(DsSelectedName), p);
        }
        b.add(MV_ONE(NicEnable));
        b.add(MV_ONE(NicBase));
        b.add(MV_ONE(NicMacAdr));
        b.add(MV_ONE(NicReal));
    });
    return lines;
}

const RecordLayout &autoexecSettingsLines()
{
    static const RecordLayout lines = build([](LayoutBuilder &b) {
        b.title(u"AUTOEXEC settings");
        b.add(MV_ONE(DosVerCustom));
        b.add(MV_ONE(RunAutoexec));
        // The count on the file line is no slot member, so this entry has only a text access,
        // called with the line number. Its index stays 0, and the slot offset is therefore that of
        // the first AUTOEXEC line alone.
        b.add(LineKind::AutoexecLines, MV_AT(Autoexec));
    });
    return lines;
}

const RecordLayout &otherSettingsLines()
{
    static const RecordLayout lines = build([](LayoutBuilder &b) {
        b.title(u"Other settings");
        b.add(LineKind::RamdiskLetter, MV_ONE(MountRamdiskAsDrive));
        b.add(MV_ONE(MountRamdiskDoIt));
        b.add(MV_ONE(MountRamdiskAsType));
        b.add(MV_ONE(DrivesLttrSysFiles));
        b.add(MV_ONE(DbDateYear));
        b.add(MV_ONE(DbDateMonth));
        b.add(MV_ONE(DbDateDay));
        b.add(MV_ONE(DbDateWhichToUse));
        b.add(MV_ONE(Pathline));
        b.add(MV_ONE(DosVerMajor));
        b.add(MV_ONE(DosVerMinor));
        b.add(MV_ONE(DosVerBug));
    });
    return lines;
}

const RecordLayout &gamesListRecordLayout()
{
    // The first call builds the sections as well, as their functions are called for the list. The
    // lines are copied, but the spans inside them still point to the static mount-point and hard
    // disk tables.
    static const RecordLayout lines = joinLayouts({
        &recordHeadLines(),
        &driveSettingsLines(),
        &displaySettingsLines(),
        &cpuSettingsLines(),
        &memSettingsLines(),
        &sndBlasterSettingsLines(),
        &inpDevSettingsLines(),
        &gameSettingsLines(),
        &networkSettingsLines(),
        &autoexecSettingsLines(),
        &otherSettingsLines(),
    });
    return lines;
}

// Copies lines in the order of the parts, titles included. The pointers are followed without a
// check, so none may be null; an empty part adds nothing.
RecordLayout joinLayouts(std::initializer_list<const RecordLayout *> parts)
{
    RecordLayout joined;
    for (const RecordLayout *part : parts)
        joined.insert(joined.end(), part->begin(), part->end());
    return joined;
}

// Compares the text and not the pointers, since equal string literals need not share an address.
// Letter case counts, and an empty list gives false.
bool isOneOf(const char *member, std::initializer_list<const char *> members)
{
    return std::any_of(members.begin(), members.end(),
                       [member](const char *m) { return qstrcmp(member, m) == 0; });
}

// The order of the names has no effect, and a name the section lacks adds nothing without notice.
// Repeated lines are all taken: "ImgMntCount" brings both the geometry lines and the later image
// counts. A completion carries its member's name, so "MaxCpuCycles" brings the value and the step
// that raises it.
void pick(RecordLayout &out, const RecordLayout &section,
          std::initializer_list<const char *> members)
{
    for (const RecordLine &line : section) {
        if (line.kind != LineKind::Title && isOneOf(line.member, members))
            out.push_back(line);
    }
}

// Naming a member leaves out its completion too, as both carry the same name. With no names given,
// isOneOf is false throughout and the section comes over whole, without its title.
void pickAllBut(RecordLayout &out, const RecordLayout &section,
                std::initializer_list<const char *> members)
{
    for (const RecordLine &line : section) {
        if (line.kind != LineKind::Title && !isOneOf(line.member, members))
            out.push_back(line);
    }
}

void pickWithoutMountPoints(RecordLayout &out, const RecordLayout &section,
                            std::initializer_list<const char *> members)
{
    // Taken by value because the line is altered below, while the section is a table shared with
    // the games list.
    for (RecordLine line : section) {
        if (line.kind == LineKind::Title || !isOneOf(line.member, members))
            continue;
        // As a Placeholder the line keeps its "No Drive <d>" text for an empty folder but no
        // longer announces further lines. HardDiskImage lines pass through with their gate intact.
        if (line.kind == LineKind::DriveFolder) {
            line.kind = LineKind::Placeholder;
            line.gated = {};
        }
        out.push_back(line);
    }
}

// For a packed member such as ImgMntCD the index is the packed one. A member that stands twice at
// one index gives both lines: "ImgMntCount" with index 1 yields the plain count and then the
// HardDiskImage line.
void pickOne(RecordLayout &out, const RecordLayout &section, const char *member, int index)
{
    for (const RecordLine &line : section) {
        if (line.kind != LineKind::Title && line.index == index
            && qstrcmp(line.member, member) == 0)
            out.push_back(line);
    }
}

// Take out.size() before appending and pass it as the start. Both bounds are inclusive and replace
// what the lines had, so a minimum of 2 copied from a section is lost unless it is given again
// here.
void gate(RecordLayout &out, std::size_t from, qint8 minRevision, qint8 maxRevision)
{
    for (std::size_t i = from; i < out.size(); ++i) {
        out[i].minRevision = minRevision;
        out[i].maxRevision = maxRevision;
    }
}

// A Title line is read without being compared, which is what drops the value; its literal is
// empty. The member text serves only to name the line in messages. A count of 0 or less adds
// nothing.
void skip(RecordLayout &out, int count)
{
    for (int i = 0; i < count; ++i) {
        RecordLine line;
        line.kind = LineKind::Title;
        line.member = "(no counterpart)";
        out.push_back(line);
    }
}

// The counterpart of the builder's method for layouts put together by hand. Append it after the
// lines the step reads, or it works on values not yet read.
void complete(RecordLayout &out, const char *member, CompleteAccess access)
{
    RecordLine line;
    line.kind = LineKind::Completion;
    line.member = member;
    line.complete = access;
    out.push_back(line);
}

// Reads the word as plain text and then reduces it: "TRUE" becomes "true", while an empty line or
// any other word becomes "false". The completion always works on PCSpeakerStr, so the line passed
// in must be the one for that member. It comes by value, which leaves the section's own line
// unchanged.
void speakerSwitch(RecordLayout &out, RecordLine speaker)
{
    speaker.kind = LineKind::Text;
    out.push_back(speaker);
    complete(out, speaker.member, [](GameSlot &g) {
        g.PCSpeakerStr = g.PCSpeakerStr.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
            ? QStringLiteral("true")
            : QStringLiteral("false");
    });
}

QByteArrayView booleanLine(bool value)
{
    // The views refer to string literals, so the result stays valid without an owner.
    return value ? QByteArrayView("True") : QByteArrayView("False");
}

bool readBooleanLine(QByteArrayView line)
{
    // The size test comes first and keeps the four reads in range. Setting bit 0x20 turns a
    // capital ASCII letter into its small one, so "TRUE" matches; "true" followed by a blank has
    // five bytes and does not.
    return line.size() == 4 && (line[0] | 0x20) == 't' && (line[1] | 0x20) == 'r'
        && (line[2] | 0x20) == 'u' && (line[3] | 0x20) == 'e';
}

std::optional<qint64> readAnyIntegerLine(QByteArrayView line)
{
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && isBlank(line[begin]))
        ++begin;
    while (end > begin && isBlank(line[end - 1]))
        --end;
    // A blank line is a valid 0, whereas a sign with no digits after it is refused further down.
    if (begin == end)
        return qint64(0);
    bool negative = false;
    if (line[begin] == '-' || line[begin] == '+') {
        negative = line[begin] == '-';
        ++begin;
    }
    if (begin == end)
        return std::nullopt;
    // Accumulated as a negative number, which reaches the full range of qint64.
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    qint64 value = 0;
    for (qsizetype i = begin; i < end; ++i) {
        const char c = line[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        const int digit = c - '0';
        // Tests before multiplying, so the step itself cannot overflow. At value
        // -922337203685477580 the digit 8 gives a bound of the same number and passes, reaching
        // the lowest qint64 exactly; the digit 9 gives a bound ending in 579 and is refused.
        if (value < (lowest + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    // The lowest value has no positive counterpart: 9223372036854775808 is accepted with a minus
    // sign and refused without one.
    if (value == lowest)
        return std::nullopt;
    return -value;
}

// Reads like a lenient prefix parser and never fails: " 12a" gives 12, "-5" gives -5 and "R" gives
// 0. Only spaces are skipped at the front, not tabs.
qint64 ramdiskLetterNumber(QAnyStringView letter)
{
    return letter.visit([](auto text) {
        // Only ASCII decides, so every kind of view is read by its code units.
        const auto at = [&text](qsizetype i) -> char32_t {
            // The casts to uchar keep bytes above 127 from turning into negative values. In UTF-8
            // such bytes belong to longer characters and cannot be mistaken for a digit, sign or
            // space.
            if constexpr (std::is_same_v<decltype(text), QStringView>)
                return text[i].unicode();
            else if constexpr (std::is_same_v<decltype(text), QLatin1StringView>)
                return uchar(text[i].toLatin1());
            else
                return uchar(text[i]);
        };
        const qsizetype size = text.size();
        qsizetype i = 0;
        while (i < size && at(i) == U' ')
            ++i;
        bool negative = false;
        if (i < size && (at(i) == U'-' || at(i) == U'+')) {
            negative = at(i) == U'-';
            ++i;
        }
        // The cap applies after each digit, so the next step computes at most 10,000,000,009,
        // which cannot overflow.
        qint64 value = 0;
        // Only whether the number is 0 matters, so a long digit run need not be exact.
        for (; i < size && at(i) >= U'0' && at(i) <= U'9'; ++i)
            value = std::min<qint64>(value * 10 + (at(i) - U'0'), 1'000'000'000);
        return negative ? -value : value;
    });
}

// Looks first at the name of the previous call, then in the hash, and turns a name only when both
// lack it. The call changes these caches, so one object must not be used from two threads at once.
SlotText KeyboardNamesShown::shown(SlotText stored)
{
    // m_any marks that a previous name exists. Without it, an empty name on the first call would
    // equal the still empty m_lastStored and skip the lookup.
    if (!m_any || stored.bytes() != m_lastStored.bytes()) {
        auto found = m_shown.constFind(stored);
        if (found == m_shown.constEnd())
            found = m_shown.insert(
                stored, m_names.isEmpty() ? stored : SlotText(m_names.shown(stored.toString())));
        m_any = true;
        m_lastStored = stored;
        // Kept as a copy and not as an iterator, since a later insert may rehash the table.
        m_lastShown = *found;
    }
    if (stored.bytes() == m_lastShown.bytes())
        return stored;
    return m_lastShown;
}

// Stops the build when the writers' limit and the readers' limit are changed apart from each
// other.
static_assert(kLongestFileLine == TextLineReader::kDefaultMaxLineLength);

// The length leaves out the line feed but counts a carriage return before it. A line of exactly
// kLongestFileLine bytes passes, one byte more fails, and empty input passes.
bool linesFitReaders(QByteArrayView bytes)
{
    const char *from = bytes.data();
    const char *end = from + bytes.size();
    while (from < end) {
        const void *lf = std::memchr(from, '\n', std::size_t(end - from));
        // A last line without a line feed runs to the end of the data and is measured like the
        // others.
        const char *lineEnd = lf ? static_cast<const char *>(lf) : end;
        if (lineEnd - from > kLongestFileLine)
            return false;
        from = lineEnd + 1;
    }
    return true;
}

} // namespace data
