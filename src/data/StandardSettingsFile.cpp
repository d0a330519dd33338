#include "data/StandardSettingsFile.h"

#include <algorithm>

#include "core/App.h"
#include "core/Messages.h"
#include "core/StartupProgress.h"
#include "startup/RamDiskLetter.h"

namespace data {

namespace {

// The highest AUTOEXEC line index; a count line never exceeds it.
constexpr qint64 kLastAutoexecLine = qint64(GameSlot::kAutoexecLines) - 1;

// The file's lines, described once as a walk over slot 0's values in file order. The writer walks
// with an Io that appends lines, the readers with one that takes lines; where the previous format
// has lines of its own, or a line is read differently there, the walk asks the Io which format it
// is on. A stretch of the game record that the file leaves out simply does not appear here.
template<class Io> void profileLines(Io &io, GameSlot &s)
{
    // Drives. The mount-point lines follow every drive with a path, all of them the same values.
    for (std::size_t j = 0; j < GameSlot::kDrives; ++j) {
        const QString number = QString::number(j);
        io.integer(s.DrivesMntType[j]);
        if (io.placeholder(s.Drivepathes[j], QStringLiteral("No Drive ") + number)) {
            io.text(s.MntMinPath);
            io.integer(s.Mntnumber);
            for (QString &level : s.Mntpath)
                io.text(level);
            io.text(s.Mntpnt1);
            io.text(s.Mntpnt2);
        }
        io.placeholder(s.Drivelabels[j], QStringLiteral("No Label ") + number);
    }
    // Without an old path of its own, the line keeps drive C's path.
    io.placeholder(s.OldDrivePath, QStringLiteral("No OldDrivePath"),
                   s.OldDrivePath.isEmpty() ? s.Drivepathes[1] : s.OldDrivePath);
    io.integer(s.MntFldrOrFileAsDriveC);
    for (std::size_t j = 0; j < GameSlot::kFreesizeDrives; ++j) {
        io.boolean(s.UseFreesize[j]);
        io.text(s.Freesize[j]);
    }
    for (std::size_t c = 0; c < GameSlot::kCdDrives; ++c) {
        io.boolean(s.cdlowlevel[c]);
        io.cdNumber(s.UsecdNmbr[c]);
    }
    io.boolean(App.CDioctl);
    io.boolean(s.MountToolboxDoit);

    // Display
    io.boolean(s.fullscreen);
    io.boolean(s.Fulldouble);
    io.boolean(s.aspect);
    io.boolean(s.ForceScaler);
    io.text(s.Scalertype);
    io.text(s.Fullresolution);
    io.text(s.Fensterresolution);
    io.text(s.machinetype);
    io.integer(s.VMemSize);
    io.integer(s.VMemDelay);
    io.integer(s.VgaBiosSizeOvrRide);
    io.boolean(s.VgaResizeDelay);
    io.boolean(s.VgaResizeActiveDisplay);
    io.boolean(s.VgaPaletteUpd);
    io.boolean(s.CgaSnow);
    io.text(s.SdlOutput);
    for (qint64 &kind : s.KindOfDisplay)
        io.integer(kind);
    io.integer(s.GraphicsZeroToZero);
    io.boolean(s.UseVsync);
    io.text(s.SDL2Renderer);
    io.text(s.StagingRenderer);

    // CPU
    io.integer(s.frameskip);
    io.text(s.CpuCore);
    io.text(s.CpuCyclType);
    io.integer(s.cpucycling);
    io.integer(s.cycledown);
    io.integer(s.cycleup);
    for (QString &priority : s.Priority)
        io.text(priority);
    io.maxCycles(s.MaxCpuCycles, s.cpucycling);
    io.text(s.CpuType);
    io.boolean(s.CpuWeitekVar);
    io.text(s.CpuCyclRmDef);
    io.integer(s.CpuCyclPmDef);
    io.text(s.CpuCyclLimit);
    io.boolean(s.UseCyclLimit);
    io.boolean(s.UseCyclRmDef);
    io.boolean(s.UseCyclPmDef);

    // Memory
    io.integer(s.Memsize);
    io.text(s.MemEmsStr);
    for (bool &memorySwitch : s.MemVar)
        io.boolean(memorySwitch);
    // Files of old versions kept no EMS text, only the switch.
    io.whenRead([&s] {
        if (s.MemEmsStr.isEmpty())
            s.MemEmsStr = s.MemVar[1] ? QStringLiteral("true") : QStringLiteral("false");
    });
    if (io.previousFormat())
        io.skip();

    // MIDI
    io.text(s.MidiMpu401);
    io.text(s.MidiDevice);
    io.text(s.MidiConfig);
    io.boolean(s.MidiDelaysysex);

    // Sound and mixer
    io.text(s.SndBase);
    io.text(s.SndCard);
    io.integer(s.SndDMA);
    io.integer(s.SndHDMA);
    io.integer(s.Sndirq);
    io.boolean(s.gus);
    io.text(s.gusbase);
    io.integer(s.gusdma1);
    io.integer(s.gusirq1);
    io.integer(s.gusrate);
    io.integer(s.GusInstalledTo);
    io.text(s.Ultradir);
    io.integer(s.MixerRate);
    for (std::size_t c = 0; c < GameSlot::kMixerChannels; ++c) {
        io.boolean(s.MixerSimultan[c]);
        io.boolean(s.MixerMute[c]);
        io.integer(s.MixerLeftCrnt[c]);
        io.integer(s.MixerRightCrnt[c]);
    }
    io.integer(s.MixerBuffersize);
    io.integer(s.MixerPrebuffer);
    io.integer(s.OplRate);
    io.text(s.OplEmu);
    io.text(s.OplMode);
    io.boolean(s.SetGlobalRate);
    io.boolean(s.Nosound);
    io.pcSpeaker(s.PCSpeakerStr);
    io.integer(s.pcrate);
    io.boolean(s.disney);
    io.text(s.tandysound);
    io.integer(s.tandyrate);
    io.boolean(s.SbMixer);

    // Keyboard and input devices
    io.keyboardLayout(s.kbdlayout);
    io.boolean(s.KbdUseCodepage);
    io.integer(s.KbdCodpage);
    io.text(s.KbdCodpageString);
    io.integer(s.KbdLayoutlistindex);
    if (io.previousFormat())
        io.skip();
    io.boolean(s.KbdNoLayout);
    io.integer(s.KbdLayoutNmbr);
    io.boolean(s.startmapper);
    io.boolean(s.UseScanCodes);
    io.boolean(s.Joystickautofire);
    io.boolean(s.Joystickbuttonwrap);
    io.boolean(s.Joystickswap34);
    io.boolean(s.Joysticktimed);
    io.text(s.Joysticktype);
    io.integer(s.MouseSensH);
    io.boolean(s.UseMouseSensV);
    io.integer(s.MouseSensV);
    io.boolean(s.Autolock);
    if (io.previousFormat()) {
        // Four single lines and six pairs that the current format no longer keeps.
        for (int i = 0; i < 4 + 2 * 6; ++i)
            io.skip();
    }

    // IPX and serial ports
    io.boolean(s.NetipxEnabled);
    io.text(s.NetipxAdress);
    io.boolean(s.NetipxStartServer);
    io.boolean(s.NetipxConnect);
    io.integer(s.NetipxPort);
    for (std::size_t p = 0; p < GameSlot::kSerialPorts; ++p) {
        io.text(s.Netserial[p]);
        if (io.previousFormat())
            io.skip();
        io.boolean(s.NetUseListenport[p]);
        io.boolean(s.NetUseServer[p]);
        io.boolean(s.NetUsePort[p]);
        io.boolean(s.NetUseNmRX[p]);
        io.boolean(s.NetUseTX[p]);
        io.boolean(s.NetUseDTR[p]);
        io.integer(s.NetNmRXDelay[p]);
        io.integer(s.NetTXDelay[p]);
        io.text(s.NetServer[p]);
        io.boolean(s.NetTelnet[p]);
        io.boolean(s.NetTransparent[p]);
        io.boolean(s.NetInhSocket[p]);
        io.integer(s.NetPort[p]);
        io.text(s.NetRealport[p]);
        io.integer(s.NetListenport[p]);
        io.integer(s.NetStartbps[p]);
        io.integer(s.NetBytesize[p]);
        io.text(s.NetParity[p]);
        io.integer(s.NetStopbit[p]);
    }
    for (QString &device : App.Directserialname)
        io.placeholder(device, QStringLiteral("No Directserialname"));
    for (std::size_t p = 0; p < GameSlot::kSerialPorts; ++p) {
        io.integer(s.NetDsRxDelay[p]);
        io.boolean(s.NetUseDsRx[p]);
        io.integer(s.DsChoosen[p]);
        io.text(s.DsSelectedName[p]);
    }
    io.integer(App.DirectSerialAll);

    // Glide
    io.boolean(s.GlideEnabled);
    io.text(s.GlideLfbStr);
    io.boolean(s.GlideSplash);
    io.text(s.GlideGrPortStr);

    // AUTOEXEC and other DOS settings
    io.boolean(s.RunAutoexec);
    io.autoexec(s.Autoexec);
    io.ramDiskLetter(s.MountRamdiskAsDrive);
    io.boolean(s.MountRamdiskDoIt);
    io.integer(s.MountRamdiskAsType);
    io.text(s.DrivesLttrSysFiles);
    io.integer(s.DbDateYear);
    io.integer(s.DbDateMonth);
    io.integer(s.DbDateDay);
    io.integer(s.DbDateWhichToUse);
    io.text(s.Pathline);
    io.boolean(s.DosVerCustom);
    io.text(s.DosVerMajor);
    io.text(s.DosVerMinor);
    io.text(s.DosVerBug);
}

class ProfileWriter
{
public:
    bool previousFormat() const { return false; }
    void text(const QString &value) { lines << singleLine(value); }
    void integer(qint64 value) { lines << integerLine(value); }
    void boolean(bool value) { lines << boolLine(value); }
    void skip() { }
    template<class Fn> void whenRead(Fn &&) { }

    // Writes the placeholder in place of an empty value; tells whether a value was written.
    bool placeholder(const QString &value, const QString &placeholderText)
    {
        return placeholder(value, placeholderText, value);
    }
    bool placeholder(const QString &, const QString &placeholderText, const QString &written)
    {
        text(written.isEmpty() ? placeholderText : written);
        return !written.isEmpty();
    }

    void cdNumber(qint64 &number)
    {
        // Only the host's CD drives 0 to 2 can be named; anything above is a leftover.
        if (number > 2)
            number = 0;
        integer(number);
    }
    void maxCycles(qint64 value, qint64) { integer(value); }
    void pcSpeaker(const QString &value) { text(value); }
    void keyboardLayout(const QString &) { text(App.KeybEnglName); }

    void autoexec(const std::array<QString, GameSlot::kAutoexecLines> &entries)
    {
        // The count covers every line up to the last one in use, so that an empty line between two
        // used ones is kept; with the lines packed, as the editor keeps them, it is the number of
        // lines in use. The lines 0 to count follow it.
        qint64 count = 0;
        for (qint64 i = kLastAutoexecLine; i >= 0; --i) {
            if (!entries[std::size_t(i)].isEmpty()) {
                count = i + 1;
                break;
            }
        }
        count = std::min(count, kLastAutoexecLine);
        integer(count);
        if (count > 0) {
            for (qint64 i = 0; i <= count; ++i)
                text(entries[std::size_t(i)]);
        }
    }

    void ramDiskLetter(const QString &letter)
    {
        if (FixesModul::ramDiskLetterNeedsRepair(letter))
            FixesModul::FixRamdiskDrvLttrMethod();
        text(letter);
    }

    QStringList lines;
};

class ProfileReader
{
public:
    ProfileReader(LineSource &source, bool previous)
        : m_source(source)
        , m_previous(previous)
    {
    }

    bool previousFormat() const { return m_previous; }

    void text(QString &value)
    {
        if (const auto line = m_source.next())
            value = *line;
    }
    void integer(qint64 &value)
    {
        if (const auto line = m_source.next())
            takeNumber(*line, value);
    }
    void boolean(bool &value)
    {
        if (const auto line = m_source.next())
            value = boolFromLine(*line);
    }
    bool skip() { return m_source.next().has_value(); }
    template<class Fn> void whenRead(Fn &&repair) { repair(); }

    // The placeholder gives an empty value; tells whether the line held a value of its own.
    bool placeholder(QString &value, const QString &placeholderText, const QString & = {})
    {
        const auto line = m_source.next();
        if (!line)
            return false;
        const bool isPlaceholder = line->compare(placeholderText, Qt::CaseInsensitive) == 0;
        value = isPlaceholder ? QString() : *line;
        return !isPlaceholder;
    }

    void cdNumber(qint64 &number) { integer(number); }

    void maxCycles(qint64 &value, qint64 cpucycling)
    {
        if (m_previous) {
            // The previous format's line is not taken over; the slider starts from its lowest end.
            if (skip())
                value = 3;
            return;
        }
        const auto line = m_source.next();
        if (!line)
            return;
        qint64 read = value;
        takeNumber(*line, read);
        // The slider's upper end is at least 3 and never below the fixed cycle count.
        value = std::max({read, qint64(3), cpucycling});
    }

    void pcSpeaker(QString &value)
    {
        const auto line = m_source.next();
        if (!line)
            return;
        if (m_previous || boolFromLine(*line) || line->isEmpty()
            || line->compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
            // The previous format kept an on/off switch here; so do the plain emulators.
            value = boolFromLine(*line) ? QStringLiteral("true") : QStringLiteral("false");
        } else {
            // A speaker model of the emulators that have several ("discrete", "impulse", ...).
            value = *line;
        }
    }

    void keyboardLayout(QString &value) { text(value); }

    void autoexec(std::array<QString, GameSlot::kAutoexecLines> &entries)
    {
        const auto line = m_source.next();
        if (!line)
            return;
        qint64 count = 0;
        takeNumber(*line, count);
        if (count > kLastAutoexecLine) {
            // Only the lines the slot has room for are read, as the games list does.
            ++malformedLines;
            count = kLastAutoexecLine;
        }
        if (count == 0) {
            for (QString &entry : entries)
                entry.clear();
            return;
        }
        for (qint64 i = 0; i <= count; ++i)
            text(entries[std::size_t(i)]);
    }

    void ramDiskLetter(QString &letter)
    {
        text(letter);
        if (FixesModul::ramDiskLetterNeedsRepair(letter))
            letter = QStringLiteral("R");
    }

    qint64 malformedLines = 0;

private:
    void takeNumber(const QString &line, qint64 &value)
    {
        bool isNumber = false;
        const qint64 read = integerFromLine(line, &isNumber);
        if (isNumber)
            value = read;
        else
            ++malformedLines;
    }

    LineSource &m_source;
    bool m_previous;
};

enum class Format { Current, Previous };

SettingsFileResult readProfile(Format format)
{
    const bool previous = format == Format::Previous;
    App.LastMethod
        = previous ? QStringLiteral("app.ReadDOSbPrefs70") : QStringLiteral("app.ReadDOSbPrefs80");
    core::MvStartVorgangMethod();
    SettingsFileResult result;
    if (App.Games.empty()) {
        result.status = SettingsFileStatus::NoProfile;
        return result;
    }
    App.ReadingPrefs = true;
    if (!preferencesFolderReadable()) {
        result.status = SettingsFileStatus::FolderMissing;
        App.ReadingPrefs = false;
        return result;
    }
    SettingsFileLines file = readSettingsFile(previous ? dosbPrefs70Path() : dosbPrefs80Path());
    if (file.status != SettingsFileStatus::Done) {
        result.status = file.status;
        App.ReadingPrefs = false;
        return result;
    }
    LineSource source(std::move(file.lines));
    const auto first = source.next();
    bool isNumber = false;
    if (first)
        result.revision = integerFromLine(*first, &isNumber);
    if (!first) {
        result.status = SettingsFileStatus::Truncated;
    } else if (!isNumber) {
        // Not a standard-settings file at all; reading it as one would fill the profile with
        // rubbish.
        result.status = SettingsFileStatus::Unreadable;
    } else if (result.revision < (previous ? kDOSbPrefs70FirstRevision : 1)) {
        result.status = SettingsFileStatus::OlderRevision;
    } else {
        ProfileReader reader(source, previous);
        profileLines(reader, slotAt(Slots::StandardProfile));
        result.malformedLines = reader.malformedLines;
        result.status
            = source.endedEarly() ? SettingsFileStatus::Truncated : SettingsFileStatus::Done;
    }
    App.ReadingPrefs = false;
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

SettingsFileResult SaveDOSbPrefs()
{
    App.LastMethod = QStringLiteral("app.SaveDOSbPrefs");
    SettingsFileResult result;
    result.revision = kDOSbPrefs80Revision;
    if (!preferencesFolderWritable()) {
        result.status = SettingsFileStatus::FolderMissing;
        return result;
    }
    if (App.Games.empty()) {
        result.status = SettingsFileStatus::NoProfile;
        return result;
    }
    const QString path = dosbPrefs80Path();
    // A newer program's standard profile holds lines this one does not know; they stay.
    if (const auto onDisk = revisionOnDisk(path); onDisk && *onDisk > kDOSbPrefs80Revision) {
        result.status = SettingsFileStatus::NewerRevision;
        return result;
    }
    ProfileWriter writer;
    writer.integer(kDOSbPrefs80Revision);
    profileLines(writer, slotAt(Slots::StandardProfile));
    if (!writeSettingsFile(path, writer.lines)) {
        Messages::showMessage(ioExceptionMessage(QStringLiteral("app.SaveDosbPrefs")), path);
        result.status = SettingsFileStatus::WriteFailed;
    }
    return result;
}

SettingsFileResult ReadDosbPrefs80()
{
    return readProfile(Format::Current);
}

SettingsFileResult ReadDosbPrefs70()
{
    return readProfile(Format::Previous);
}

} // namespace data
