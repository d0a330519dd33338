#include "core/StartupProgress.h"

#include <QHash>

#include "core/App.h"

namespace core {

namespace {

// Steps whose position depends on where the bar stands or on the games read; all others have one
// fixed position.
enum class Rule { Fixed, ArraySize, ReadPreferences, FixMaxVal, FixMidi, SetMouseSens };

struct Step
{
    Rule rule = Rule::Fixed;
    qint64 value = 0;
};

struct NamedStep
{
    QStringView name;
    Step step;
};

struct FixedStep
{
    QStringView name;
    qint64 value;
};

// The names are the ones the routines report, irregular spellings and missing prefixes included.
// The Toolbox programs readers, the first emulator search and the SVN and DOSBoxLove searches
// report names of their own besides those of their rows; both spellings count, so that these steps
// move the bar as well.
const QHash<QString, Step> &steps()
{
    static const QHash<QString, Step> table = [] {
        // clang-format off
        const FixedStep fixed[] = {
            {u"app.CheckSpecialfolders", 0},
            {u"app.ReadPrefs70", 30},
            {u"app.ReadPrefs80", 30},
            {u"app.ReadDOSbPrefs70", 50},
            {u"app.ReadDOSbPrefs80", 50},
            {u"FixesModul.CheckPathtoGameMethod", 51},
            {u"app.SetDisplayStandard", 60},
            {u"app.SetDrivesStandard", 61},
            {u"app.SetFreesizeOptions", 61},
            {u"SetDriveCylindersStandard", 62},
            {u"app.SetCpuStandard", 63},
            {u"app.SetMemStandard", 64},
            {u"app.SetSoundStandard", 65},
            {u"app.SetMidiStandard", 66},
            {u"app.SetinputDevStandard", 67},
            {u"app.SetNetworkstandard", 68},
            {u"app.SetOtherStandard", 69},
            {u"MountModul.SetBaseDrivecNameMethod", 70},
            {u"FixesMdul.FixDblSlashMethod", 71},
            {u"FixesModul.SetPathToMorvalinthMethod", 80},
            {u"app.ReadToolbAppsPre", 90},
            {u"app.ReadToolbApps70", 91},
            {u"app.ReadToolbApps80", 91},
            {u"app.ReadToolbGamesPre", 100},
            {u"app.SetToolbGames", 101},
            {u"app.ReadToolbGames70", 103},
            {u"app.ReadToolbGames80", 103},
            {u"app.SetToolbPathes", 105},
            {u"FixesModul.Fourteen", 106},
            {u"FixesModul.FixCapturesFldr", 109},
            {u"FixesModul.FixMachineMethod", 110},
            {u"app.SetKeybAfterLoadfile", 111},
            {u"app.ReplaceDPwithSlash", 112},
            {u"app.CheckforDOSBoxOpen", 113},
            {u"app.FillCurrentCodepages", 121},
            {u"app.CountDirectSerial", 124},
            {u"app.CheckDosbforApp", 125},
            {u"app.Checkversion", 126},
            {u"CheckVersionDbWrapper", 126},
            {u"app.CheckBoxerversion", 126},
            {u"app.CheckForDOSBoxPre", 127},
            {u"app.CheckforDosbMB5", 128},
            {u"app.CheckforDosbMB6", 128},
            {u"CheckForDosbSVN", 128},
            {u"app.CheckForDOSBoxWrapper", 128},
            {u"app.CheckForDOSBWrapAS", 128},
            {u"CheckforDbLv", 128},
            {u"app.CheckForDbxApp", 129},
            {u"app.CheckForDbxExec", 129},
            {u"app.CheckForDOSBoxSDL2", 129},
            {u"app.CheckForDBGL", 130},
            {u"app.CheckforStaging", 132},
            {u"app.CheckDbglVersion", 133},
            {u"CheckDaumversion_app", 134},
            {u"CheckDbLvVersion", 134},
            {u"app.CheckDbxVersion", 134},
            {u"CheckDbxExecVersion", 134},
            {u"app.CheckStagingVersion", 135},
            {u"app.CheckforToolboxInPackageMethod", 136},
            {u"app.CheckforToolboxInAppSpprtMethod", 137},
            {u"Window2.FillGamesListbox", 138},
            {u"app.CheckForRamDiskMethod", 139},
            {u"CheckForGmsListCopy", 140},
            {u"app.CheckforTolbrekCurrent", 141},
        };
        // clang-format on
        const NamedStep ruled[] = {
            {u"App.SetArraySizeMethod", {Rule::ArraySize, 0}},
            {u"app.ReadPrefencesPre", {Rule::ReadPreferences, 0}},
            {u"FixesModul.FixMaxValMethod", {Rule::FixMaxVal, 0}},
            {u"FixesModul.FixMidiMethod", {Rule::FixMidi, 0}},
            {u"FixesModul.SetMouseSensMethod", {Rule::SetMouseSens, 0}},
            {u"app.ReadToolbGamesApps70", {Rule::Fixed, 91}},
            {u"app.ReadToolbGamesApps80", {Rule::Fixed, 91}},
            {u"app.CheckForDOSBox", {Rule::Fixed, 127}},
            {u"app.CheckforDosbSVN", {Rule::Fixed, 128}},
            {u"app.CheckforDbLv", {Rule::Fixed, 128}},
        };
        QHash<QString, Step> hash;
        for (const FixedStep &entry : fixed)
            hash.insert(entry.name.toString().toLower(), Step {Rule::Fixed, entry.value});
        for (const NamedStep &entry : ruled)
            hash.insert(entry.name.toString().toLower(), entry.step);
        return hash;
    }();
    return table;
}

StartProgressRefresh &refreshHook()
{
    static StartProgressRefresh hook;
    return hook;
}

} // namespace

StartProgress &startProgress()
{
    static StartProgress progress;
    return progress;
}

void resetStartProgress()
{
    startProgress() = StartProgress {};
}

void setStartProgressRefresh(StartProgressRefresh refresh)
{
    refreshHook() = std::move(refresh);
}

std::optional<qint64> startProgressValue(const QString &stepName, qint64 previous,
                                         qint64 numberOfGames)
{
    const auto found = steps().constFind(stepName.toLower());
    if (found == steps().constEnd())
        return std::nullopt;

    // The repairs and the mouse-sensitivity step run more than once during start-up; their later
    // runs show a later position.
    const qint64 v = previous;
    switch (found->rule) {
    case Rule::Fixed:
        return found->value;
    case Rule::ArraySize:
        return numberOfGames == 0 ? 1 : 104;
    case Rule::ReadPreferences:
        return v >= 1 && v <= 19 ? 20 : 40;
    case Rule::FixMaxVal:
        if (v < 92)
            return 92;
        return v >= 93 && v <= 101 ? 102 : 108;
    case Rule::FixMidi:
        return v < 93 ? 93 : 107;
    case Rule::SetMouseSens:
        return v < 120 ? 120 : 131;
    }
    return std::nullopt;
}

void advanceStartupProgress()
{
    if (!App.DasProgrammStartet)
        return;
    qint64 &counter = startProgress().MvStartVorgangCounter;
    if (const auto value = startProgressValue(App.LastMethod, counter, App.NumberOfGames))
        counter = *value;
    if (refreshHook())
        refreshHook()(counter);
}

} // namespace core
