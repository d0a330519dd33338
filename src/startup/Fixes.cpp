#include "startup/Fixes.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Dialect.h"
#include "core/Messages.h"
#include "core/StartupProgress.h"
#include "core/TextCleanup.h"
#include "data/SlotRepairs.h"
#include "platform/ByteText.h"
#include "platform/PathForms.h"
#include "platform/SpecialFolders.h"
#include "platform/TextCompare.h"
#include "settings/sound/MixerChoices.h"
#include "startup/FixesTexts.h"

using core::EmulatorVariant;

namespace startup {

namespace {

using platform::sameText;
using platform::sameTextAny;

template<typename T, typename V> bool assign(T &field, const V &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

template<class Text> bool clear(Text &field)
{
    return assign(field, Text());
}

using data::lastRepairableSlot;
using data::repairPickedSlots;
using data::repairSlots;

GameSlot &slot(qint64 s)
{
    return App.Games[static_cast<std::size_t>(s)];
}

qint64 lastSlot(qint64 bound)
{
    return lastRepairableSlot(bound);
}

QStringList components(const QString &path)
{
    return core::collapseSlashes(path).split(QLatin1Char('/'));
}

// The index of the first folder name in `parts` that directly follows `first` and that `second`
// accepts; -1 when there is none.
qsizetype findPair(const QStringList &parts, QStringView first,
                   const std::function<bool(const QString &)> &second)
{
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (sameText(parts[i - 1], first) && second(parts[i]))
            return i;
    }
    return -1;
}

QString cleanCapturesFolder(const QString &folder)
{
    return platform::shortenOwnerHome(core::removeSlashBeforeTilde(core::collapseSlashes(folder)),
                                      App.Ownername);
}

// Older versions stored the key-mapper file itself where its folder belongs.
QString mapperFolderFor(const QString &capturesFolder)
{
    QString folder = capturesFolder;
    constexpr QLatin1String file("mapper.txt");
    if (sameText(folder, file))
        folder.clear();
    else if (folder.endsWith(QLatin1String("/mapper.txt"), Qt::CaseInsensitive))
        folder.chop(file.size());
    return core::collapseSlashes(folder);
}

bool repairMapperFolders(GameSlot &g)
{
    bool changed = assign(g.capturesfldr, cleanCapturesFolder(g.capturesfldr.toString()));
    changed |= assign(g.PathToMapper, mapperFolderFor(g.capturesfldr.toString()));
    return changed;
}

// Whether repairMapperFolders could change the game's folders. A captures folder that is not rooted
// and holds no doubled slash is in its stored form already, and the key-mapper folder is then that
// folder itself unless it names a mapper.txt. Answered on the bytes of ASCII texts; any other text
// takes the whole road.
bool mapperFoldersMayChange(const GameSlot &g)
{
    const QByteArrayView captures = g.capturesfldr.bytes();
    if (!platform::isAsciiBytes(captures) || captures.startsWith('/')
        || platform::bytesContain(captures, "//")
        || g.capturesfldr.endsWith(QLatin1String("mapper.txt"), Qt::CaseInsensitive))
        return true;
    // The same text, as a kept library has it, answers without comparing the bytes.
    return g.PathToMapper != g.capturesfldr;
}

// Whether a captures folder may name the folder "Application Support" (as inOlderDataFolder asks).
bool mayNameApplicationSupport(const SlotText &folder)
{
    const QByteArrayView bytes = folder.bytes();
    return !platform::isAsciiBytes(bytes)
        || platform::asciiContainsNoCase(bytes, QLatin1String("application support"));
}

// Whether a captures folder may name the folder "Configurations" or hold a doubled slash (as
// the captures folder repair asks).
bool capturesFolderMayChange(const GameSlot &g)
{
    const QByteArrayView bytes = g.capturesfldr.bytes();
    if (bytes.isEmpty())
        return false;
    return !platform::isAsciiBytes(bytes) || platform::bytesContain(bytes, "//")
        || (!g.ProfilShortname.isEmpty()
            && platform::asciiContainsNoCase(bytes, QLatin1String("configurations")));
}

// Whether a captures folder lies in the program's data folder, or in an Application Support folder
// as lists written on macOS name it.
bool inProgramData(const QString &folder)
{
    if (folder.contains(u"Application Support", Qt::CaseInsensitive)) {
        const QStringList parts = components(folder);
        if (std::any_of(parts.begin(), parts.end(),
                        [](const QString &part) { return sameText(part, u"Application Support"); }))
            return true;
    }
    return !App.PathToAppSupport.isEmpty()
        && platform::isInsideFolder(core::collapseSlashes(platform::fullHostPath(folder)),
                                    core::collapseSlashes(App.PathToAppSupport));
}

bool inOlderDataFolder(const QString &folder)
{
    // Checked for every game at every start: a folder that does not name the folder at all is
    // not split into its parts.
    if (!folder.contains(u"Application Support", Qt::CaseInsensitive))
        return false;
    return findPair(components(folder), u"Application Support",
                    [](const QString &name) {
                        return std::any_of(std::begin(OlderDataFolders), std::end(OlderDataFolders),
                                           [&name](const char *older) {
                                               return sameText(name, QLatin1String(older));
                                           });
                    })
        >= 0;
}

} // namespace

// ---- Toolbox programs and included games ----

bool repairToolboxEntries(const ToolboxEntryTexts &texts)
{
    core::advanceStartupProgress(core::StartupStep::RepairToolboxEntries);

    bool changed = repairSlots(0, App.MaxNumberOfGames, [](GameSlot &g) {
        if (g.GameTitle.isEmpty())
            return false;
        bool c = false;
        if (g.GameDeveloper == QLatin1String("14"))
            c |= clear(g.GameDeveloper);
        if (g.GamePublisher == QLatin1String("14"))
            c |= clear(g.GamePublisher);
        // Drives A: to D:; the further CD-ROM drives never held these leftovers.
        for (std::size_t d = 0; d <= 3; ++d) {
            if (sameTextAny(g.Drivelabels[d], {u"0", u"1"}))
                c |= clear(g.Drivelabels[d]);
            if (sameTextAny(g.Drivepathes[d], {u"true", u"false"}))
                c |= clear(g.Drivepathes[d]);
        }
        return c;
    });
    // The S3 and Sound Blaster driver entries are slots 3 and 4: their titles are translated
    // and would be missed in another language.
    changed |= repairSlots(3, 3, [&texts](GameSlot &g) {
        if (g.GameTitle.isEmpty())
            return false;
        bool c = assign(g.GameDescrCount, qint64(texts.s3DriverDescription.size()));
        for (std::size_t line = 0; line < texts.s3DriverDescription.size(); ++line)
            c |= assign(g.GameDescription[line], texts.s3DriverDescription[line]);
        return c;
    });
    changed |= repairSlots(4, 4, [](GameSlot &g) {
        return !g.GameTitle.isEmpty() && sameText(g.GameParamsText[0], u"README.COM")
            && clear(g.GameParamsText[0]);
    });

    // The built-in entries never use disk images, whatever a list file says.
    changed |= repairSlots(core::kFirstToolboxSlot, core::kLastIncludedSlot, [](GameSlot &g) {
        // Lists written before the entries got their mixer levels hold every level at 0, which
        // no run can be heard at: they get the mixer page's own levels, 100 on every channel.
        const auto silent = [](const auto &levels) {
            return std::all_of(levels.begin(), levels.end(), [](qint64 v) { return v == 0; });
        };
        bool c = false;
        if (!g.GameTitle.isEmpty() && silent(g.MixerLeftCrnt) && silent(g.MixerRightCrnt)) {
            settings::resetMixerVolumes(g, 0, true);
            c = true;
        }
        c |= clear(g.ImgBoot);
        for (auto &name : g.ImgMntFloppy)
            c |= clear(name);
        for (auto &drive : g.ImgMntCD)
            for (auto &name : drive)
                c |= clear(name);
        for (auto &name : g.ImgMntHdd)
            c |= clear(name);
        for (std::size_t d = 0; d < GameSlot::kDrives; ++d) {
            c |= assign(g.UseSizeParamsimg[d], false);
            c |= assign(g.UseSizeParamsFldr[d], false);
            c |= clear(g.ImgBps[d]);
            c |= clear(g.ImgSectors[d]);
            c |= clear(g.ImgHeads[d]);
            c |= clear(g.ImgCylinders[d]);
            c |= assign(g.ImgMntCount[d], qint64(0));
            c |= assign(g.ImgFSys[d], qint64(0));
            c |= clear(g.FldrBps[d]);
            c |= clear(g.FldrSectors[d]);
            c |= clear(g.FldrHeads[d]);
            c |= clear(g.FldrCylinders[d]);
            c |= clear(g.ImgMntPathname[d]);
            if (d <= 3)
                c |= clear(g.ImgMntType[d]);
        }
        return c;
    });
    return changed;
}

// ---- Full-screen removal offer ----

bool fullScreenOfferDue(const EmulatorFacts &facts)
{
    const QString version = facts.version.trimmed();
    return data::repairState().fix_lion_ask
        && sameTextAny(version, {u"65", u"70", u"71", u"72", u"73", u"74"});
}

int fullScreenOfferRow()
{
    return data::repairState().fix_lion_ask ? 1 : 0;
}

bool applyFullScreenOffer(bool confirmed, int row)
{
    if (!confirmed)
        return false;
    if (row == 0)
        data::repairState().fix_lion_ask = false;
    else if (row == 1)
        data::repairState().fix_lion_ask = true;
    return repairSlots(0, App.MaxNumberOfGames,
                       [](GameSlot &g) { return assign(g.fullscreen, false); });
}

// ---- Key mapper ----

bool repairMapperFoldersOfGames(const std::function<void()> &setShortname)
{
    const bool changed
        = repairPickedSlots(0, App.NumberOfGames,
                            data::readingAhead<&GameSlot::capturesfldr, &GameSlot::PathToMapper>(
                                &mapperFoldersMayChange),
                            &repairMapperFolders);
    if (setShortname)
        setShortname();
    return changed;
}

bool repairMapperFoldersOfToolbox(const std::function<void()> &setShortname)
{
    const bool changed
        = repairSlots(core::kFirstToolboxSlot, core::kLastIncludedSlot, [](GameSlot &g) {
              if (g.GameTitle.isEmpty())
                  return false;
              bool c = repairMapperFolders(g);
              c |= assign(g.gus, false);
              c |= assign(g.GusInstalledTo, qint64(1));
              return c;
          });
    if (setShortname)
        setShortname();
    return changed;
}

// ---- Values after loading ----

namespace {

bool anyDriveGeometryMissing(const GameSlot &g)
{
    for (std::size_t d = 0; d <= 3; ++d) {
        for (const SlotText *value :
             {&g.ImgBps[d], &g.FldrBps[d], &g.ImgSectors[d], &g.ImgHeads[d], &g.ImgCylinders[d],
              &g.FldrSectors[d], &g.FldrHeads[d], &g.FldrCylinders[d]}) {
            if (value->isEmpty())
                return true;
        }
    }
    return false;
}

bool fillDriveGeometry(GameSlot &g)
{
    bool c = false;
    const auto fill = [&c](SlotText &value, const char *standard) {
        if (value.isEmpty())
            c |= assign(value, QString::fromLatin1(standard));
    };
    for (std::size_t d = 0; d <= 3; ++d) {
        const char *bytesPerSector = d == 3 ? "2048" : "512";
        fill(g.ImgBps[d], bytesPerSector);
        fill(g.FldrBps[d], bytesPerSector);
        fill(g.ImgSectors[d], "63");
        fill(g.ImgHeads[d], "16");
        fill(g.ImgCylinders[d], "142");
        fill(g.FldrSectors[d], "63");
        fill(g.FldrHeads[d], "16");
        fill(g.FldrCylinders[d], "142");
    }
    return c;
}

bool emptyScaler(const GameSlot &g)
{
    return g.Scalertype.isEmpty();
}

bool repairEmptyScaler(GameSlot &g)
{
    return g.Scalertype.isEmpty() && assign(g.Scalertype, QStringLiteral("none"));
}

} // namespace

bool repairEmptyScalersAndDriveGeometry()
{
    // Neither repair changes what the other looks at, so both pick their slots in one walk.
    const auto [scalers, geometry] = data::pickSlotsOfEach(
        0, App.NumberOfGames, data::readingAhead<&GameSlot::Scalertype>(&emptyScaler),
        data::readingAhead<&GameSlot::ImgBps, &GameSlot::ImgSectors, &GameSlot::ImgHeads,
                           &GameSlot::ImgCylinders, &GameSlot::FldrBps, &GameSlot::FldrSectors,
                           &GameSlot::FldrHeads, &GameSlot::FldrCylinders>(
            &anyDriveGeometryMissing));
    bool changed = data::repairEachSlot(scalers, &repairEmptyScaler);
    changed |= data::repairEachSlot(geometry, &fillDriveGeometry);
    return changed;
}

void resetCdDriveLetters(qint64 s)
{
    if (!hasSlot(s))
        return;
    slot(s).cddrive = {QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f")};
}

bool repairOutOfRangeValues()
{
    return data::repairOutOfRangeValues(0, App.MaxNumberOfGames);
}

// ---- Captures folders ----

bool moveCapturesFoldersToProfiles(const std::function<void()> &setShortname,
                                   const std::function<void()> &saveGamesCurrent)
{
    const auto mayBeOlder
        = [](const GameSlot &g) { return mayNameApplicationSupport(g.capturesfldr); };
    bool changed = repairPickedSlots(0, App.NumberOfGames,
                                     data::readingAhead<&GameSlot::capturesfldr>(mayBeOlder),
                                     [](GameSlot &g) {
                                         return inOlderDataFolder(g.capturesfldr.toString())
                                             && assign(g.capturesfldr,
                                                       App.PathToConfigurations + QLatin1Char('/')
                                                           + g.ProfilShortname.toString());
                                     });
    changed |= repairMapperFoldersOfGames(setShortname);
    // Only a list that a repair of this start changed is written: rewriting an unchanged one would
    // cost a big library a full write at every start.
    if (saveGamesCurrent && !App.DontSaveGames && App.NumberOfGames > 0 && !App.GamesHasBeenSaved)
        saveGamesCurrent();
    return changed;
}

namespace {

bool repairCapturesFolder(GameSlot &g)
{
    if (g.capturesfldr.isEmpty())
        return false;
    QString folder = core::collapseSlashes(g.capturesfldr.toString());
    bool cut = false;
    if (!g.ProfilShortname.isEmpty() && inProgramData(folder)) {
        const QStringList parts = folder.split(QLatin1Char('/'));
        const qsizetype at = findPair(parts, u"Configurations", [&g](const QString &name) {
            return sameText(name, g.ProfilShortname);
        });
        if (at >= 0) {
            folder = parts.mid(0, at + 1).join(QLatin1Char('/'));
            cut = true;
        }
    }
    bool c = assign(g.capturesfldr, folder);
    if (cut)
        c |= assign(g.PathToMapper, folder);
    return c;
}

} // namespace

bool repairOutOfRangeValuesAndCapturesFolders()
{
    core::advanceStartupProgress(core::StartupStep::RepairMaxValues);
    // Neither repair changes what the other looks at, so both pick their slots in one walk.
    const auto [outOfRange, captures] = data::pickSlotsOfEach(
        0, App.MaxNumberOfGames,
        data::readingAhead<&GameSlot::MixerLeftCrnt, &GameSlot::MixerRightCrnt, &GameSlot::OplEmu>(
            &data::mayBeOutOfRange),
        data::readingAhead<&GameSlot::capturesfldr, &GameSlot::ProfilShortname>(
            &capturesFolderMayChange));
    bool changed = data::repairEachSlot(outOfRange, &data::repairOutOfRangeValuesOf);
    core::advanceStartupProgress(core::StartupStep::RepairCapturesFolder);
    changed |= data::repairEachSlot(captures, &repairCapturesFolder);
    return changed;
}

// ---- Program settings ----

bool clearFalsePaths(QString &pathtoGame)
{
    core::advanceStartupProgress(core::StartupStep::CheckGamePaths);
    bool changed = sameText(pathtoGame, u"false") && clear(pathtoGame);
    changed |= repairSlots(core::kStandardProfileSlot, core::kStandardProfileSlot, [](GameSlot &g) {
        bool c = sameText(g.PathToGameFldr, u"false") && clear(g.PathToGameFldr);
        c |= sameText(g.GameParamsText[0], u"false") && clear(g.GameParamsText[0]);
        return c;
    });
    return changed;
}

QString recordProgramFolder()
{
    core::advanceStartupProgress(core::StartupStep::ProgramLocation);
    App.PathToMorvalinth = QDir::toNativeSeparators(platform::applicationFolder());
    return App.PathToMorvalinth;
}

bool repairEmulatorVariant()
{
    if (App.PathToDosbox.isEmpty() || App.CurrentDOSbName != EmulatorVariant::None)
        return false;
    App.CurrentDOSbName = EmulatorVariant::DOSBox;
    return true;
}

// ---- Drives and disk images ----

bool repairCdDrives()
{
    return repairSlots(0, App.NumberOfGames, [](GameSlot &g) {
        bool c = false;
        for (std::size_t d = 3; d < GameSlot::kDrives; ++d) {
            const std::size_t cd = d - 3;
            if (g.ImgMntPathname[d].isEmpty()) {
                c |= clear(g.ImgMntType[d]);
                c |= assign(g.ImgMntCount[d], qint64(0));
                for (auto &name : g.ImgMntCD[cd])
                    c |= clear(name);
                // An image mount without images would only give DOSBox a broken line; a folder
                // mounted as a CD-ROM drive (kind 1) stays.
                if (g.DrivesMntType[d] == 2)
                    c |= assign(g.DrivesMntType[d], qint64(0));
            }
            if (g.Drivepathes[d].isEmpty()) {
                c |= clear(g.Drivelabels[d]);
                c |= assign(g.UsecdNmbr[cd], qint64(0));
                c |= assign(g.cdlowlevel[cd], false);
            }
        }
        return c;
    });
}

bool removeImagesFromDriveC()
{
    const bool changed = repairSlots(0, App.MaxNumberOfGames, [](GameSlot &g) {
        return g.DrivesMntType[1] == 2 && assign(g.DrivesMntType[1], qint64(0));
    });
    if (changed)
        core::showMessage(RmvimageFromCMsgText());
    return changed;
}

bool limitDriveCParentLevels()
{
    return repairSlots(0, App.NumberOfGames, [](GameSlot &g) {
        return assign(g.Mntnumber, std::clamp<qint64>(g.Mntnumber, 0, 3));
    });
}

// ---- Machine, shader, CPU ----

void keepStoredMachineTypes()
{
    core::advanceStartupProgress(core::StartupStep::RepairMachines);
}

bool repairEmptyShaders()
{
    bool changed = false;
    for (qint64 s = 0; s <= lastSlot(App.NumberOfGames); ++s) {
        if (slot(s).GLShader.isEmpty())
            changed |= assign(slot(s).GLShader, QStringLiteral("none"));
    }
    return changed;
}

// ---- Sound and MIDI ----

bool repairMidiValues()
{
    return data::repairMidiValues(0, App.NumberOfGames);
}

// ---- Keyboard and mouse ----

bool repairKeyboardMode(const EmulatorFacts &facts)
{
    // The old versions write automatic as no layout anyway.
    const qint64 replacement = core::before073(facts.vv) ? 0 : 1;
    const bool changed = repairSlots(0, App.NumberOfGames, [replacement](GameSlot &g) {
        return g.KbdLayoutlistindex == 3 && assign(g.KbdLayoutlistindex, replacement);
    });
    if (changed)
        core::showMessage(FixKbdMsgText());
    return changed;
}

} // namespace startup
