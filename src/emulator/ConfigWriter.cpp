#include "emulator/ConfigWriter.h"
#include "core/EmulatorFacts.h"
#include "emulator/RunCommands.h"

#include <optional>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Dialect.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/SaveFile.h"
#include "core/TextCleanup.h"
#include "core/VersionNumbers.h"
#include "emulator/ConfigSections.h"
#include "emulator/VadiConfigFile.h"
#include "mounting/MountPoint.h"
#include "platform/PathForms.h"
#include "platform/SpecialFolders.h"
#include "settings/keyboard/KeyboardLayouts.h"

using core::adaptedSettings;
using core::currentEmulatorFacts;
using core::leadingInteger;
using core::settingsForConfigFile;

namespace emulator {

// ---------------------------------------------------------------------------------------------
// The text

namespace {

// A home-relative path once appended to a folder ("/some/folder/~/Games") means the home-relative
// part; nothing else can be meant by it.
QString homeRelativeTail(const QString &path)
{
    const qsizetype at = path.indexOf(QLatin1String("/~/"));
    return at < 0 ? path : path.mid(at + 1);
}

void repairHomeRelativePaths(GameSlot &slot)
{
    if (!slot.PathToMapper.contains(QLatin1String("/~/")))
        return;
    slot.PathToMapper = homeRelativeTail(slot.PathToMapper.toString());
    slot.capturesfldr = homeRelativeTail(slot.capturesfldr.toString());
    slot.PathToGameFldr = homeRelativeTail(slot.PathToGameFldr.toString());
    for (SlotText &path : slot.Drivepathes)
        path = homeRelativeTail(path.toString());
}

// The game's settings as the chosen emulator can take them: what the panels show, then the rules of
// the variant and build. The stored settings are not touched.
GameSlot adaptForEmulator(const GameSlot &stored, const EmulatorFacts &facts,
                          const ConfEnvironment &env)
{
    const GameSlot shown = adaptedSettings(stored, facts, env.MountToolboxasdrive);
    GameSlot written = settingsForConfigFile(shown, facts, env.standardProfile);
    // Drive C is mounted at the level the run can change down from.
    written.Mntnumber = mounting::enterableMountLevel(
        written, runNameReading(written, facts, env.KbdShortname, true, false), env.home);
    return written;
}

} // namespace

ConfText buildConfText(const GameSlot &slot, const EmulatorFacts &facts,
                       const ConfEnvironment &given, const ConfRunFlags &flags)
{
    // A layout chosen without its code worked out would give "keyboardlayout=" with no value,
    // which DOSBox cannot load: the code follows from the game's layout.
    ConfEnvironment env = given;
    if (env.KbdShortname.trimmed().isEmpty())
        env.KbdShortname = settings::keyboardLayoutCodeInList(slot.kbdlayout.toString(), facts.vv,
                                                              slot.KbdLayoutNmbr);
    ConfText result;
    result.stored = slot;
    repairHomeRelativePaths(result.stored);
    GameSlot working = adaptForEmulator(result.stored, facts, env);

    conf::Lines out;
    // Whatever the sections chose, only what the emulator reads reaches its file.
    out.setKeyCheck([&facts](const QString &section, const QString &key, QString &value) {
        return core::fitConfValue(facts, section, key, value);
    });
    conf::Context c {working, result.stored, facts, env, flags, out};
    c.vv = facts.vv;
    // Staging's version text keeps the minor number ("80.1"): the number is the integer it starts
    // with.
    c.detected = int(leadingInteger(facts.version.trimmed()));
    c.year = facts.buildYear();

    out.text(QStringLiteral("#Morvalinth (") + env.gameTitleLabel + QStringLiteral("): ")
             + working.GameTitle.toString());
    conf::writeSdl(c);
    conf::writeDosbox(c);
    conf::writeRender(c);
    conf::writeCpu(c);
    conf::writeMouse(c);
    conf::writeMixer(c);
    conf::writeMidi(c);
    conf::writeSblaster(c);
    conf::writeGus(c);
    conf::writeSpeaker(c);
    conf::writeJoystick(c);
    conf::writeSerial(c);
    conf::writeGlideOrVoodoo(c);
    conf::writeDos(c);
    conf::writeIpx(c);
    conf::writeNe2000(c);
    out.blank();
    out.header(QStringLiteral("autoexec"));
    conf::writeAutoexecBody(c);

    result.text = out.take();
    result.batchFile = c.batchFile;
    result.problems = c.problems;
    result.problems.removeDuplicates();
    result.changes = c.changes;
    result.changes.removeDuplicates();
    result.gameDriveLines = c.gameDriveLines;
    return result;
}

// ---------------------------------------------------------------------------------------------
// The file

ConfWriteResult writeConfFile(const QString &path, const QString &text)
{
    ConfWriteResult result;
    result.path = path;
    const core::SaveResult saved = core::SaveFile::save(path, text.toUtf8(), true);
    if (saved.ok())
        result.status = ConfWriteStatus::Written;
    else
        result.errorText = saved.reason;
    return result;
}

namespace {

// A short name is a folder and a file name inside Configurations, never a way out of it.
bool usableShortname(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

} // namespace

GameSlot preparedStandardProfile(const GameSlot &standard)
{
    GameSlot slot = standard;
    slot.GameTitle = QStringLiteral("DOSGame1");
    slot.ProfilShortname = QStringLiteral("DOSGame1");
    const QString profile = QDir(configurationsFolder()).filePath(QStringLiteral("DOSGame1"));
    slot.capturesfldr = platform::shortenHome(profile, platform::homeFolder()) + QLatin1Char('/');
    // The key mapper's folder is the captures folder, as the next start makes it.
    if (slot.PathToMapper.isEmpty())
        slot.PathToMapper = slot.capturesfldr;
    return slot;
}

void prepareStandardProfile()
{
    if (!hasSlot(0))
        return;
    const EmulatorFacts facts = currentEmulatorFacts();
    slotAt(0) = preparedStandardProfile(slotAt(0));
    // The emulator's own name, also for the Vadi and SVN builds, whose files differ.
    core::storeMapperfileName(facts);
}

namespace {

ConfWriteResult failure(const QString &path, const QString &why)
{
    ConfWriteResult result;
    result.status = ConfWriteStatus::Failed;
    result.path = path;
    result.errorText = why;
    return result;
}

} // namespace

ConfWriteResult writeConfiguration(const ConfRunFlags &flags)
{
    return writeConfiguration(App.CurrentSelGame, flags);
}

namespace {

// The file of the slot `game` written from its stored settings, or from `copy`, a working copy of
// the slot for this file alone: nothing of a copy's file is kept, neither in the slot nor in the
// program's state.
ConfWriteResult writeFrom(qint64 game, const GameSlot *copy, const ConfRunFlags &flags,
                          ConfFile file)
{
    if (game < 0 || game >= qint64(App.Games.size())) {
        core::showWarning(core::BoundsFehlermeldungText(),
                          QStringLiteral("Subprogram: 'app.WriteConfChr'"));
        ConfWriteResult result;
        result.status = ConfWriteStatus::BadSlot;
        return result;
    }

    const EmulatorFacts facts = flags.emulator.value_or(currentEmulatorFacts());
    if (!copy && App.MapperfileNameStr.isEmpty())
        core::storeMapperfileName(facts);
    // A copy of the standard profile is prepared as the slot itself would be.
    std::optional<GameSlot> prepared;
    if (copy) {
        prepared = game == 0 ? preparedStandardProfile(*copy) : *copy;
        copy = &*prepared;
    }

    const QString configurations = configurationsFolder();
    QString fileName;
    QString path;
    bool vadiFile = false;
    if (file == ConfFile::Fallback) {
        fileName = QStringLiteral("Morvalinth.conf");
        path = QDir(configurations).filePath(fileName);
    } else {
        if (game == 0 && !copy)
            prepareStandardProfile();
        if (core::vadiInUse()) {
            fileName = QStringLiteral("dosbox-SVN-Vadi.conf");
            const QFileInfo folder(vadiConfigFolder());
            if (!folder.isDir() || !folder.isReadable()) {
                ConfWriteResult result;
                result.status = ConfWriteStatus::NoFileChosen;
                result.fileName = fileName;
                result.errorText
                    = QCoreApplication::translate("ConfigWriter", "The folder %1 does not exist.")
                          .arg(QDir::toNativeSeparators(folder.filePath()));
                return result;
            }
            path = vadiConfigFile();
            vadiFile = true;
        } else {
            const QString shortname
                = (copy ? *copy : App.Games[std::size_t(game)]).ProfilShortname.toString();
            fileName = shortname + QStringLiteral(".conf");
            if (!usableShortname(shortname)) {
                ConfWriteResult result
                    = failure(QString(),
                              QCoreApplication::translate(
                                  "ConfigWriter", "The game has no usable profile name: \"%1\".")
                                  .arg(core::toSingleLine(shortname)));
                result.fileName = fileName;
                result.fallbackHelps = true;
                return result;
            }
            path = QDir(configurations).filePath(shortname + QLatin1Char('/') + fileName);
        }
    }

    const GameSlot &slot = copy ? *copy : App.Games[std::size_t(game)];
    ConfEnvironment env = ConfEnvironment::fromApp();
    // The key-mapper name a stored write would have kept for the emulator; a copy of the standard
    // profile is the standard profile of its own file.
    if (copy && (game == 0 || env.MapperfileNameStr.isEmpty()))
        env.MapperfileNameStr = core::mapperfileName(facts);
    // A run of another emulator at the path than the one examined at the start saves its key map
    // under that emulator's own name, as it takes that emulator's settings; a name the user gave
    // the file stays.
    if (flags.emulator && env.MapperfileNameStr == core::mapperfileName(EmulatorFacts::fromApp()))
        env.MapperfileNameStr = core::mapperfileName(facts);
    if (copy && game == 0)
        env.standardProfile = *copy;
    // The keyboard code follows the game's layout; it is not stored, so it is worked out anew.
    env.KbdShortname = settings::keyboardLayoutCodeInList(slot.kbdlayout.toString(), facts.vv,
                                                          slot.KbdLayoutNmbr);
    env.batchFolder = QFileInfo(path).absolutePath();
    const ConfText conf = buildConfText(slot, facts, env, flags);
    // A run keeps the writer's repairs, also when the file cannot be written; like every change of
    // a game they are announced and make its list unsaved. Showing the file changes nothing.
    if (!copy && !flags.showsOnly && !(conf.stored == slot))
        editSlot(game, [&conf](GameSlot &g) { g = conf.stored; });

    // The user's own Vadi file is kept before the program first writes over it; without that copy
    // it is not written over. No fallback file is tried then: the Vadi build reads only its own.
    if (vadiFile && !backUpVadiConfig()) {
        ConfWriteResult result
            = failure(path,
                      QCoreApplication::translate("ConfigWriter",
                                                  "Your own configuration file could not "
                                                  "be copied, so it was not replaced."));
        result.fileName = fileName;
        return result;
    }
    ConfWriteResult result;
    // The batch file first: a configuration that calls it must not exist without it.
    if (!conf.batchFile.isEmpty()) {
        result = writeConfFile(QDir(env.batchFolder).filePath(QLatin1String(AutoexecBatchName)),
                               conf.batchFile);
        if (result.ok())
            result = writeConfFile(path, conf.text);
        else
            result.path = path;
    } else {
        result = writeConfFile(path, conf.text);
    }
    result.fileName = fileName;
    result.problems = conf.problems;
    result.changes = conf.changes;
    result.gameDriveLines = conf.gameDriveLines;
    result.notice = core::soundCardNotice(slot, facts);
    result.fallbackHelps = !result.ok() && file == ConfFile::Own;
    return result;
}

} // namespace

ConfWriteResult writeConfiguration(qint64 game, const ConfRunFlags &flags, ConfFile file)
{
    return writeFrom(game, nullptr, flags, file);
}

ConfWriteResult writeConfForRun(const ConfRunFlags &flags)
{
    return writeConfForRun(App.CurrentSelGame, flags);
}

namespace {

ConfWriteResult writeConfForRunFrom(qint64 game, const GameSlot *copy, const ConfRunFlags &flags)
{
    ConfWriteResult result = writeFrom(game, copy, flags, ConfFile::Own);
    ConfWriteResult first;
    if (result.status == ConfWriteStatus::Failed && result.fallbackHelps) {
        first = result;
        result = writeFrom(game, copy, flags, ConfFile::Fallback);
    }
    // The file of a run is remembered; a file written to be shown is not one.
    if (!result.fileName.isEmpty() && !flags.showsOnly)
        App.Configfilename = result.fileName;
    // The heading of lines left out stands only over them; what the run gets otherwise than
    // the settings say has a heading of its own.
    if (result.ok() && (!result.problems.isEmpty() || !result.changes.isEmpty())) {
        const QString changed = QCoreApplication::translate(
            "ConfigWriter", "This run gets some settings otherwise than they are set.");
        if (result.problems.isEmpty()) {
            core::showWarning(changed, result.changes.join(QLatin1Char('\n')));
        } else {
            QString detail = result.problems.join(QLatin1Char('\n'));
            if (!result.changes.isEmpty())
                detail += QStringLiteral("\n\n") + changed + QLatin1Char('\n')
                    + result.changes.join(QLatin1Char('\n'));
            core::showWarning(QCoreApplication::translate(
                                  "ConfigWriter", "Not every line could be given to DOSBox."),
                              detail);
        }
    }
    // The file is written either way; the user learns why the chosen card will stay silent.
    if (result.ok() && !result.notice.isEmpty())
        core::showWarning(result.notice);
    if (result.ok() || result.status == ConfWriteStatus::BadSlot)
        return result;
    // Both files tried are named, each with the system's reason.
    QStringList detail;
    for (const ConfWriteResult *tried : {&first, &result}) {
        if (tried->status != ConfWriteStatus::Failed || tried->errorText.isEmpty())
            continue;
        if (!tried->path.isEmpty())
            detail << QDir::toNativeSeparators(tried->path);
        detail << tried->errorText;
    }
    core::showWarning(QCoreApplication::translate(
                          "ConfigWriter",
                          "The DOSBox configuration file could not be written, so DOSBox was not "
                          "started."),
                      detail.join(QLatin1Char('\n')));
    return result;
}

} // namespace

ConfWriteResult writeConfForRun(qint64 game, const ConfRunFlags &flags)
{
    return writeConfForRunFrom(game, nullptr, flags);
}

ConfWriteResult writeConfForRun(qint64 game, const GameSlot &copy, const ConfRunFlags &flags)
{
    return writeConfForRunFrom(game, &copy, flags);
}

} // namespace emulator
