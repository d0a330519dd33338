#include "data/PreferencesFile.h"

#include <QStringList>

#include "core/App.h"
#include "core/Messages.h"
#include "core/StartupProgress.h"
#include "data/StandardSettingsFile.h"

namespace data {

namespace {

// The file's lines are described once, as a walk over the values in file order. The writer walks
// with an Io that appends each value as a line, the readers with one that takes the next line into
// the value; so the reader and the writer cannot drift apart. The previous format holds the same
// values in the same order with a few extra lines between the stretches, so it walks the same
// stretches.

// Lines 2 to 19.
template<class Io> void headerStretch(Io &io)
{
    GameSlot &standard = slotAt(Slots::StandardProfile);
    io.integer(App.FixNumberofGames);
    io.text(App.dbCreationdate);
    // The writer keeps the Toolbox folder in use. The Toolbox look-up at start-up sets both folder
    // elements anew, so the value read serves only until then; reading it back into the same
    // element keeps a save made before that look-up identical to the file it came from.
    io.text(App.PathToToolbox[1]);
    io.text(App.Configfilename);
    io.text(App.kbdStandard);
    io.text(standard.capturesfldr);
    io.text(standard.PathToMapper);
    io.text(App.PathToimages);
    io.text(App.BaseDrivecName);
    for (qint64 &page : App.LastPrefsTbVar)
        io.integer(page);
    for (qint64 &recent : App.Remember)
        io.integer(recent);
    io.boolean(App.mvminimize);
}

// Format 8 lines 20 to 29.
template<class Io> void optionsStretch(Io &io)
{
    io.integer(App.DosbVersionLatest);
    io.boolean(App.AddTerminalLayer[0]);
    io.boolean(App.CloseConsoleWndw);
    io.boolean(App.DosbHelpAllVar);
    io.boolean(App.ListFavsOnly);
    io.boolean(App.ListIcosOnly);
    io.boolean(App.AddPauseAfterMountVar);
    io.boolean(App.ShowKbdShortcuts);
    io.integer(App.Wndw2Width);
    io.integer(App.Wndw2Heigth);
}

// Format 8 lines 30 to 55.
template<class Io> void windowsAndEmulatorsStretch(Io &io)
{
    for (std::size_t w = 0; w < App.WndwPosH.size(); ++w) {
        io.integer(App.WndwPosH[w]);
        io.integer(App.WndwPosV[w]);
        io.integer(App.WndwHeight[w]);
        io.integer(App.WndwWidth[w]);
    }
    for (qint64 &size : App.ShTSize)
        io.integer(size);
    io.text(App.PathToDosbox);
    io.boolean(App.Dosboxisanapp);
    io.text(App.CurrentDOSbName);
    io.text(App.PathToBoxer);
    io.text(App.Boxerappstring);
    io.text(App.PathToDbgl);
    io.text(App.PathToVadi);
    io.text(App.VadiVersion);
    io.text(App.PathToDbLv);
    io.text(App.PathToDbx);
}

// Format 8 lines 57 to 67.
template<class Io> void runOptionsStretch(Io &io)
{
    io.text(App.PathToLang);
    io.boolean(App.UseLanguageFile);
    io.boolean(App.QuitDbwhengquits);
    io.boolean(App.Rungwauto);
    io.integer(App.RunDelay);
    io.boolean(slotAt(Slots::StandardProfile).MountToolboxDoit);
    io.text(App.MountToolboxasdrive);
    io.boolean(App.Securemode);
    io.boolean(App.IncludeCinPlainDOSbox);
    io.boolean(App.fix_lion_ask);
    io.boolean(App.ShowMntDebugVar);
}

// Format 8 lines 68 and 69, from revision 2 on.
template<class Io> void tolbrekStretch(Io &io)
{
    io.boolean(App.DontAskTolbrekDate);
    io.text(App.TolbrekDate);
}

class LineWriter
{
public:
    void text(const QString &value) { lines << singleLine(value); }
    void integer(qint64 value) { lines << integerLine(value); }
    void boolean(bool value) { lines << boolLine(value); }
    QStringList lines;
};

class LineReader
{
public:
    explicit LineReader(LineSource &source)
        : m_source(source)
    {
    }

    void text(QString &value)
    {
        if (const auto line = m_source.next())
            value = *line;
    }
    void integer(qint64 &value)
    {
        if (const auto line = m_source.next()) {
            bool isNumber = false;
            const qint64 read = integerFromLine(*line, &isNumber);
            if (isNumber)
                value = read;
            else
                ++malformedLines;
        }
    }
    void boolean(bool &value)
    {
        if (const auto line = m_source.next())
            value = boolFromLine(*line);
    }
    void skip() { m_source.next(); }

    qint64 malformedLines = 0;

private:
    LineSource &m_source;
};

// Only "T:" and "Y:" are Toolbox drives; a letter of another case is kept as it was written.
void checkToolboxDriveLetter()
{
    const QString &letter = App.MountToolboxasdrive;
    if (letter.compare(QLatin1String("T:"), Qt::CaseInsensitive) != 0
        && letter.compare(QLatin1String("Y:"), Qt::CaseInsensitive) != 0)
        App.MountToolboxasdrive = QStringLiteral("T:");
}

// Opens a preferences file and takes its revision line. Returns false when there is nothing to
// read.
bool openPrefs(const QString &path, LineSource &source, SettingsFileResult &result)
{
    if (!preferencesFolderReadable()) {
        result.status = SettingsFileStatus::FolderMissing;
        return false;
    }
    SettingsFileLines file = readSettingsFile(path);
    if (file.status != SettingsFileStatus::Done) {
        result.status = file.status;
        return false;
    }
    source = LineSource(std::move(file.lines));
    const auto first = source.next();
    if (!first) {
        result.status = SettingsFileStatus::Truncated;
        return false;
    }
    bool isNumber = false;
    result.revision = integerFromLine(*first, &isNumber);
    if (!isNumber) {
        // Not a preferences file at all; reading it as one would fill every setting with rubbish.
        result.status = SettingsFileStatus::Unreadable;
        return false;
    }
    if (result.revision > kPrefs80Revision) {
        result.status = SettingsFileStatus::NewerRevision;
        return false;
    }
    return true;
}

template<class ReadLines>
SettingsFileResult readPrefs(const char *stepName, const QString &path, ReadLines readLines)
{
    App.LastMethod = QLatin1String(stepName);
    core::MvStartVorgangMethod();
    SettingsFileResult result;
    if (App.Games.empty()) {
        result.status = SettingsFileStatus::NoProfile;
        return result;
    }
    App.ReadingPrefs = true;
    LineSource source;
    if (openPrefs(path, source, result)) {
        LineReader reader(source);
        readLines(reader, result.revision);
        checkToolboxDriveLetter();
        result.malformedLines = reader.malformedLines;
        result.status
            = source.endedEarly() ? SettingsFileStatus::Truncated : SettingsFileStatus::Done;
    }
    App.ReadingPrefs = false;
    return result;
}

} // namespace

QString prefs80Path()
{
    return preferencesFolderPath() + u'/' + QLatin1String(Prefs80FileName);
}

QString prefs70Path()
{
    return preferencesFolderPath() + u'/' + QLatin1String(Prefs70FileName);
}

SettingsFileResult SavePrefs80()
{
    App.LastMethod = QStringLiteral("app.SavePrefs80");
    SettingsFileResult result;
    result.revision = kPrefs80Revision;
    if (!preferencesFolderWritable()) {
        result.status = SettingsFileStatus::FolderMissing;
        return result;
    }
    if (App.Games.empty()) {
        result.status = SettingsFileStatus::NoProfile;
        return result;
    }
    const QString path = prefs80Path();
    // The settings of a newer program stay where they are rather than being replaced by ours.
    if (const auto onDisk = revisionOnDisk(path); onDisk && *onDisk > kPrefs80Revision) {
        result.status = SettingsFileStatus::NewerRevision;
        return result;
    }
    LineWriter writer;
    writer.integer(kPrefs80Revision);
    headerStretch(writer);
    optionsStretch(writer);
    windowsAndEmulatorsStretch(writer);
    writer.text(App.PathToStaging);
    runOptionsStretch(writer);
    tolbrekStretch(writer);
    if (!writeSettingsFile(path, writer.lines)) {
        Messages::showMessage(ioExceptionMessage(QStringLiteral("app.SavePrefs80")), path);
        result.status = SettingsFileStatus::WriteFailed;
    }
    return result;
}

SettingsFileResult ReadPrefs80()
{
    return readPrefs("app.ReadPrefs80", prefs80Path(), [](LineReader &reader, qint64 revision) {
        headerStretch(reader);
        optionsStretch(reader);
        windowsAndEmulatorsStretch(reader);
        reader.text(App.PathToStaging);
        runOptionsStretch(reader);
        // Revisions are signed: 0 and below read like revision 1, which ends after line 67.
        if (revision > 1)
            tolbrekStretch(reader);
    });
}

SettingsFileResult ReadPrefs70()
{
    return readPrefs("app.ReadPrefs70", prefs70Path(), [](LineReader &reader, qint64 revision) {
        headerStretch(reader);
        reader.skip();
        optionsStretch(reader);
        for (int i = 0; i < 5; ++i)
            reader.skip();
        windowsAndEmulatorsStretch(reader);
        if (revision > 1)
            reader.text(App.PathToStaging);
        runOptionsStretch(reader);
    });
}

void SavePrefsPreMethod()
{
    if (App.DasProgrammStartet) {
        App.PrefsSaveDeferred = true;
        return;
    }
    // The standard-settings file keeps the keyboard layout of the standard profile by its fixed
    // English name. Until the layout tables are there to translate a localised display name, the
    // name held is the English one.
    App.Currentnumber = Slots::StandardProfile;
    if (!App.Games.empty())
        App.KeybEnglName = slotAt(Slots::StandardProfile).kbdlayout;
    SavePrefs80();
    SaveDOSbPrefs();
}

bool SavePrefsAfterStartup()
{
    if (!App.PrefsSaveDeferred || App.DasProgrammStartet)
        return false;
    App.PrefsSaveDeferred = false;
    SavePrefsPreMethod();
    return true;
}

} // namespace data
