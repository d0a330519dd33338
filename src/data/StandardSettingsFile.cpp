#include "data/StandardSettingsFile.h"

#include <algorithm>
#include <initializer_list>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Messages.h"
#include "core/StartupProgress.h"
#include "data/StandardOverlayFile.h"

namespace data {

namespace {

// The file stores part of a game record: whole stretches of the record's sections, in their order,
// with the section titles and the values it does not keep left out, and a few lines of its own
// (the host's serial devices). Its layout is therefore built from the games list's record layout,
// and it is read and written by the same code as a record. The previous format has some lines of
// its own and reads three lines differently; its layout is built the same way.

// A number stored where a letter belongs, read as its leading decimal number; text that does not
// begin with one reads as 0.
bool readsAsNonZeroNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        ++i;
    bool pointSeen = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('.') && !pointSeen) {
            pointSeen = true;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        if (c != QLatin1Char('0'))
            return true;
    }
    return false;
}

// A RAM-disk letter that can name no drive: not empty, and not a letter (with or without its
// colon).
bool ramDiskLetterNeedsRepair(const QString &letter)
{
    if (letter.isEmpty())
        return false;
    const QChar first = letter.at(0);
    const bool isLetter = first.unicode() < 0x80 && first.isLetter();
    if (letter.size() == 1)
        return !isLetter;
    return !(letter.size() == 2 && isLetter && letter.at(1) == u':');
}

enum class Format { Current, Previous };

RecordLayout standardProfileLines(Format format)
{
    const bool previous = format == Format::Previous;
    RecordLayout out;

    pick(out, driveSettingsLines(),
         {"DrivesMntType", "Drivepathes", "Drivelabels", "OldDrivePath", "MntFldrOrFileAsDriveC",
          "UseFreesize", "Freesize", "cdlowlevel", "UsecdNmbr", "CDioctl", "MountToolboxDoit"});
    pickAllBut(out, displaySettingsLines(),
               {"VdCard", "GlideEnabled", "GlideLfbStr", "GlideSplash", "GlideGrPortStr"});

    for (const RecordLine &line : cpuSettingsLines()) {
        if (line.kind == LineKind::Title)
            continue;
        if (qstrcmp(line.member, "MaxCpuCycles") == 0) {
            // The standard profile's maximum cycles are kept as written, never below the
            // slider's lowest end, 3; unlike a game's they are not raised to the fixed cycles,
            // so that reading and saving the file gives the same file. The previous format's
            // line is not taken over: the slider starts from its lowest end.
            if (line.kind != LineKind::Completion && previous)
                skip(out);
            else if (line.kind != LineKind::Completion)
                out.push_back(line);
            else if (previous)
                complete(out, "MaxCpuCycles", [](GameSlot &g) { g.MaxCpuCycles = 3; });
            else
                complete(out, "MaxCpuCycles",
                         [](GameSlot &g) { g.MaxCpuCycles = std::max(g.MaxCpuCycles, qint64(3)); });
            continue;
        }
        out.push_back(line);
    }

    pick(out, memSettingsLines(), {"Memsize", "MemEmsStr", "MemVar"});
    if (previous)
        skip(out);
    pick(out, memSettingsLines(), {"MidiMpu401", "MidiDevice", "MidiConfig", "MidiDelaysysex"});

    for (const RecordLine &line : sndBlasterSettingsLines()) {
        if (line.kind == LineKind::Title)
            continue;
        if (previous && line.kind == LineKind::Speaker) {
            speakerSwitch(out, line);
            continue;
        }
        out.push_back(line);
    }

    const std::initializer_list<const char *> notKept
        = {"PathToMapper", "JoystickCircularVar", "JoystickDeadzoneVar"};
    for (const RecordLine &line : inpDevSettingsLines()) {
        if (line.kind == LineKind::Title || isOneOf(line.member, notKept))
            continue;
        out.push_back(line);
        if (previous && qstrcmp(line.member, "KbdLayoutlistindex") == 0)
            skip(out);
    }
    if (previous)
        skip(out, 4 + 2 * 6);

    // IPX, then the serial ports without their direct-serial lines, the host's devices, the
    // direct-serial lines of every port, and the device count.
    pick(out, networkSettingsLines(),
         {"NetipxEnabled", "NetipxAdress", "NetipxStartServer", "NetipxConnect", "NetipxPort"});
    for (const RecordLine &line : networkSettingsLines()) {
        if (!isOneOf(line.member,
                     {"Netserial",    "NetUseListenport", "NetUseServer", "NetUsePort",
                      "NetUseNmRX",   "NetUseTX",         "NetUseDTR",    "NetNmRXDelay",
                      "NetTXDelay",   "NetServer",        "NetTelnet",    "NetTransparent",
                      "NetInhSocket", "NetPort",          "NetRealport",  "NetListenport",
                      "NetStartbps",  "NetBytesize",      "NetParity",    "NetStopbit"}))
            continue;
        out.push_back(line);
        if (previous && qstrcmp(line.member, "Netserial") == 0)
            skip(out);
    }
    for (int d = 0; d < int(App.Directserialname.size()); ++d) {
        RecordLine device;
        device.kind = LineKind::Placeholder;
        device.member = "Directserialname";
        device.index = d;
        device.literal = QStringLiteral("No Directserialname");
        device.text = textAccess(
            [](GameSlot &, int i) -> QString & { return App.Directserialname[std::size_t(i)]; });
        out.push_back(device);
    }
    pick(out, networkSettingsLines(),
         {"NetDsRxDelay", "NetUseDsRx", "DsChoosen", "DsSelectedName"});
    RecordLine deviceCount;
    deviceCount.kind = LineKind::Integer;
    deviceCount.member = "DirectSerialAll";
    deviceCount.integer = [](GameSlot &, int) -> qint64 & { return App.DirectSerialAll; };
    out.push_back(deviceCount);

    pick(out, displaySettingsLines(),
         {"GlideEnabled", "GlideLfbStr", "GlideSplash", "GlideGrPortStr"});
    pick(out, autoexecSettingsLines(), {"RunAutoexec", "Autoexec"});

    for (const RecordLine &line : otherSettingsLines()) {
        if (line.kind == LineKind::Title)
            continue;
        if (qstrcmp(line.member, "DosVerMajor") == 0)
            pick(out, autoexecSettingsLines(), {"DosVerCustom"});
        out.push_back(line);
        if (line.kind == LineKind::RamdiskLetter) {
            // Whatever is not a drive letter cannot name the RAM disk's drive.
            complete(out, "MountRamdiskAsDrive", [](GameSlot &g) {
                if (ramDiskLetterNeedsRepair(g.MountRamdiskAsDrive.toString()))
                    g.MountRamdiskAsDrive = QStringLiteral("R");
            });
        }
    }
    return out;
}

const RecordLayout &currentLines()
{
    static const RecordLayout layout = standardProfileLines(Format::Current);
    return layout;
}

const RecordLayout &previousLines()
{
    static const RecordLayout layout = standardProfileLines(Format::Previous);
    return layout;
}

SettingsFileResult readProfileFile(Format format, const QString &path, SettingsReading reading)
{
    const bool previous = format == Format::Previous;
    core::advanceStartupProgress(core::StartupStep::ReadStandardProfile);
    return readSettingsFile(
        path,
        [previous](qint64 revision) {
            LayoutChoice choice;
            // A later revision only added lines at the end: its lines are read as those of the
            // revision the layout knows, however high its number (the lines' own revision marks
            // end at 127, past which no line would be read at all).
            const qint64 known = previous ? kDOSbPrefs70FirstRevision : kDOSbPrefs80Revision;
            choice.lineRevision = std::min(revision, known);
            if (revision < (previous ? kDOSbPrefs70FirstRevision : 1))
                choice.refusal = SettingsFileStatus::OlderRevision;
            else
                choice.layout = previous ? &previousLines() : &currentLines();
            return choice;
        },
        // The routine names itself without the "app." of the others.
        previous ? QStringLiteral("ReadDOSbPrefs70") : QStringLiteral("ReadDOSbPrefs80"), reading);
}

SettingsFileResult readProfile(Format format, const QString &path)
{
    App.ReadingPrefs = true;
    const SettingsFileResult result = readProfileFile(format, path, SettingsReading::Keep);
    App.ReadingPrefs = false;
    if (result.tookValues())
        emit AppEvents::instance().slotChanged(core::kStandardProfileSlot);
    return result;
}

} // namespace

QString dosbPrefs80Path()
{
    return preferencesFolderPath() + u'/' + QLatin1String(DOSbPrefs80FileName);
}

QString dosbPrefs70Path()
{
    return preferencesFolderPath() + u'/' + QLatin1String(DOSbPrefs70FileName);
}

bool repairRamdiskLetters()
{
    QList<qint64> changed;
    for (qint64 s = 0; s <= App.MaxNumberOfGames && hasSlot(s); ++s) {
        SlotText &letter = slotAt(s).MountRamdiskAsDrive;
        if (readsAsNonZeroNumber(letter.toString())) {
            letter = QStringLiteral("R");
            changed.append(s);
        }
    }
    markSlotsChanged(changed);
    return !changed.isEmpty();
}

SettingsFileResult writeStandardSettings()
{
    if (!App.Games.empty()) {
        // A standard profile whose RAM-disk letter names no drive has the numbers left by older
        // versions repaired in every slot, and gets the standard letter itself whatever it held.
        SlotText &letter = slotAt(core::kStandardProfileSlot).MountRamdiskAsDrive;
        if (ramDiskLetterNeedsRepair(letter.toString())) {
            repairRamdiskLetters();
            letter = QStringLiteral("R");
        }
    }
    SettingsFileResult result
        = writeSettingsFile(dosbPrefs80Path(), kDOSbPrefs80Revision, currentLines(),
                            QStringLiteral("app.SaveDosbPrefs"));
    // Beside the file, only when it was written (a newer or damaged one stays whole with it).
    if (result.status == SettingsFileStatus::Done) {
        if (const core::SaveResult overlay = writeStandardOverlay(); !overlay.ok()) {
            core::showWarning(ioExceptionMessage(QStringLiteral("app.SaveDosbPrefs")),
                              overlay.detail());
            result.status = SettingsFileStatus::WriteFailed;
            result.filePath = overlay.path;
            result.error = overlay.reason;
        }
    }
    return result;
}

SettingsFileResult readStandardSettings()
{
    const SettingsFileResult result = readProfile(Format::Current, dosbPrefs80Path());
    readStandardOverlay();
    return result;
}

SettingsFileResult readPreviousStandardSettings()
{
    const SettingsFileResult result = readProfile(Format::Previous, dosbPrefs70Path());
    readStandardOverlay();
    return result;
}

SettingsFileResult readStandardSettingsFrom(const QString &path)
{
    return readProfile(Format::Current, path);
}

SettingsFileResult checkStandardSettingsFile(const QString &path)
{
    return readProfileFile(Format::Current, path, SettingsReading::CheckOnly);
}

} // namespace data
