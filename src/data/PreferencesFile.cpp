#include "data/PreferencesFile.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/App.h"
#include "core/StartupProgress.h"
#include "core/ToolboxDriveLetter.h"
#include "data/RecentGames.h"
#include "data/RepairState.h"
#include "data/StandardSettingsFile.h"

namespace data {

namespace {

// The preferences file holds App's program-wide values and three of the standard profile, so its
// lines are a record layout whose values are reached through App; the layouts are read and written
// like a games-list record. The previous format holds the same values in the same order with a few
// lines of its own between the stretches.

// clang-format off
#define MV_APP(member) #member, [](GameSlot &, int) -> auto & { return App.member; }
#define MV_APP_AT(member) #member, [](GameSlot &, int i) -> auto & { return App.member[std::size_t(i)]; }
#define MV_SLOT(member) #member, [](GameSlot &g, int) -> auto & { return g.member; }
#define MV_FIXES(member) #member, [](GameSlot &, int) -> auto & { return data::repairState().member; }
// clang-format on

class PrefsBuilder
{
public:
    explicit PrefsBuilder(RecordLayout &layout)
        : m_layout(layout)
    {
    }

    // A line whose kind follows from the value's type: bool, qint64 or QString.
    template<class Access> void add(const char *member, Access access, int index = 0)
    {
        RecordLine line = valueLine(member, access, index);
        line.minRevision = m_minRevision;
        m_layout.push_back(std::move(line));
    }

    // A line of the previous format with no counterpart: read and dropped.
    void skip(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            RecordLine line;
            line.kind = LineKind::Title;
            line.member = "(no counterpart)";
            m_layout.push_back(std::move(line));
        }
    }

    // Lines added from now on exist only from this revision of the file on.
    void fromRevision(qint8 revision) { m_minRevision = revision; }

private:
    RecordLayout &m_layout;
    qint8 m_minRevision = 0;
};

// Lines 2 to 19.
void headerLines(PrefsBuilder &b)
{
    b.add(MV_FIXES(FixNumberofGames));
    b.add(MV_APP(dbCreationdate));
    // The writer keeps the Toolbox folder in use. The Toolbox look-up at start-up sets both folder
    // elements anew, so the value read serves only until then; reading it back into the same
    // element keeps a save made before that look-up identical to the file it came from.
    b.add(MV_APP_AT(PathToToolbox), 1);
    b.add(MV_APP(Configfilename));
    b.add(MV_APP(kbdStandard));
    b.add(MV_SLOT(capturesfldr));
    b.add(MV_SLOT(PathToMapper));
    b.add(MV_APP(PathToimages));
    b.add(MV_APP(BaseDrivecName));
    for (int i = 0; i < int(App.LastPrefsTbVar.size()); ++i)
        b.add(MV_APP_AT(LastPrefsTbVar), i);
    for (int i = 0; i < int(App.Remember.size()); ++i)
        b.add(MV_APP_AT(Remember), i);
    b.add(MV_APP(mvminimize));
}

// Format 8 lines 20 to 29.
void optionLines(PrefsBuilder &b)
{
    b.add(MV_APP(DosbVersionLatest));
    b.add(MV_APP_AT(AddTerminalLayer), 0);
    b.add(MV_APP(CloseConsoleWndw));
    b.add(MV_APP(DosbHelpAllVar));
    b.add(MV_APP(ListFavsOnly));
    b.add(MV_APP(ListIcosOnly));
    b.add(MV_APP(AddPauseAfterMountVar));
    b.add(MV_APP(ShowKbdShortcuts));
    b.add(MV_APP(Wndw2Width));
    b.add(MV_APP(Wndw2Heigth));
}

// Format 8 lines 30 to 55.
void windowAndEmulatorLines(PrefsBuilder &b)
{
    for (int w = 0; w < int(App.WndwPosH.size()); ++w) {
        b.add(MV_APP_AT(WndwPosH), w);
        b.add(MV_APP_AT(WndwPosV), w);
        b.add(MV_APP_AT(WndwHeight), w);
        b.add(MV_APP_AT(WndwWidth), w);
    }
    for (int i = 0; i < int(App.ShTSize.size()); ++i)
        b.add(MV_APP_AT(ShTSize), i);
    b.add(MV_APP(PathToDosbox));
    b.add(MV_APP(Dosboxisanapp));
    b.add(MV_APP(CurrentDOSbName));
    b.add(MV_APP(PathToBoxer));
    b.add(MV_APP(Boxerappstring));
    b.add(MV_APP(PathToDbgl));
    b.add(MV_APP(PathToVadi));
    b.add(MV_APP(VadiVersion));
    b.add(MV_APP(PathToDbLv));
    b.add(MV_APP(PathToDbx));
}

// Format 8 lines 57 to 67.
void runOptionLines(PrefsBuilder &b)
{
    b.add(MV_APP(PathToLang));
    b.add(MV_APP(UseLanguageFile));
    b.add(MV_APP(QuitDbwhengquits));
    b.add(MV_APP(Rungwauto));
    b.add(MV_APP(RunDelay));
    b.add(MV_SLOT(MountToolboxDoit));
    b.add(MV_APP(MountToolboxasdrive));
    b.add(MV_APP(Securemode));
    b.add(MV_APP(IncludeCinPlainDOSbox));
    b.add(MV_FIXES(fix_lion_ask));
    b.add(MV_APP(ShowMntDebugVar));
}

const RecordLayout &prefs80Lines()
{
    static const RecordLayout layout = [] {
        RecordLayout lines;
        PrefsBuilder b(lines);
        headerLines(b);
        optionLines(b);
        windowAndEmulatorLines(b);
        b.add(MV_APP(PathToStaging));
        runOptionLines(b);
        // Revision 1 ends after line 67.
        b.fromRevision(2);
        b.add(MV_APP(DontAskTolbrekDate));
        b.add(MV_APP(TolbrekDate));
        return lines;
    }();
    return layout;
}

const RecordLayout &prefs70Lines()
{
    static const RecordLayout layout = [] {
        RecordLayout lines;
        PrefsBuilder b(lines);
        headerLines(b);
        b.skip();
        optionLines(b);
        b.skip(5);
        windowAndEmulatorLines(b);
        b.fromRevision(2);
        b.add(MV_APP(PathToStaging));
        b.fromRevision(0);
        runOptionLines(b);
        return lines;
    }();
    return layout;
}

#undef MV_APP
#undef MV_APP_AT
#undef MV_SLOT
#undef MV_FIXES

// Both formats: revisions 1 and 2 are read (0 and below like 1, which lacks the last lines); a
// newer one is not read at all.
std::function<LayoutChoice(qint64)> prefsLayoutFor(const RecordLayout &layout)
{
    return [&layout](qint64 revision) {
        LayoutChoice choice;
        if (revision > kPrefs80Revision) {
            choice.refusal = SettingsFileStatus::NewerRevision;
            return choice;
        }
        choice.layout = &layout;
        // Revisions are signed: 0 and below read like revision 1.
        choice.lineRevision = std::max(revision, qint64(1));
        return choice;
    };
}

SettingsFileResult readPrefs(const char *subprogram, const QString &path,
                             const RecordLayout &layout)
{
    core::advanceStartupProgress(core::StartupStep::ReadPreferences);
    App.ReadingPrefs = true;
    SettingsFileResult result
        = readSettingsFile(path, prefsLayoutFor(layout), QLatin1String(subprogram));
    if (result.revision <= kPrefs80Revision && result.tookValues())
        core::checkToolboxDriveLetter();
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

SettingsFileResult writePreferences()
{
    // The recent games are stored by the places the next start reads their games at; the
    // session's own slots stay as they are.
    const std::array<qint64, 6> inSession = std::exchange(App.Remember, recentGamesAsSaved());
    SettingsFileResult written = writeSettingsFile(prefs80Path(), kPrefs80Revision, prefs80Lines(),
                                                   QStringLiteral("app.SavePrefs80"));
    App.Remember = inSession;
    return written;
}

SettingsFileResult readPreferences()
{
    return readPreferencesFrom(prefs80Path());
}

SettingsFileResult readPreferencesFrom(const QString &path)
{
    return readPrefs("app.ReadPrefs80", path, prefs80Lines());
}

SettingsFileResult checkPreferencesFile(const QString &path)
{
    core::advanceStartupProgress(core::StartupStep::ReadPreferences);
    return readSettingsFile(path, prefsLayoutFor(prefs80Lines()), QStringLiteral("app.ReadPrefs80"),
                            SettingsReading::CheckOnly);
}

SettingsFileResult readPreviousPreferences()
{
    return readPrefs("app.ReadPrefs70", prefs70Path(), prefs70Lines());
}

PreferencesSaveResult savePreferences()
{
    PreferencesSaveResult result;
    if (App.DasProgrammStartet) {
        App.PrefsSaveDeferred = true;
        result.preferences.status = SettingsFileStatus::Deferred;
        result.standardProfile.status = SettingsFileStatus::Deferred;
        return result;
    }
    // The standard-settings file keeps the keyboard layout of the standard profile by its fixed
    // English name.
    if (!App.Games.empty())
        App.KeybEnglName = App.KeyboardLayoutNames.stored(
            slotAt(core::kStandardProfileSlot).kbdlayout.toString());
    result.preferences = writePreferences();
    result.standardProfile = writeStandardSettings();
    return result;
}

bool runDeferredPreferencesSave()
{
    if (!App.PrefsSaveDeferred || App.DasProgrammStartet)
        return false;
    App.PrefsSaveDeferred = false;
    savePreferences();
    return true;
}

} // namespace data
