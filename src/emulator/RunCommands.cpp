/*
 * Turns a run's settings into the DOS commands and switches its emulator understands, and reads
 * such commands back. An empty text or list stands for "nothing to add", and addCommand drops it,
 * so callers can pass results on without testing them. The facts about the emulator choose the
 * form: DOSBox-X takes the keyboard layout as a setting and other settings through "config -set",
 * the rest take plain commands. The name readings follow the same keyboard decisions to work out
 * which code page a DOSBox-X run ends up with, so a change to the keyboard commands has to be
 * carried over there.
 */
#include "emulator/RunCommands.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/Dialect.h"
#include "core/GameSlot.h"
#include "core/KeybLayoutTable.h"
#include "core/TextCleanup.h"
#include "core/VersionNumbers.h"
#include "mounting/AutoexecLineKinds.h"
#include "mounting/MountInputs.h"
#include "mounting/MountPaths.h"
#include "mounting/MountState.h"
#include "mounting/SystemLocationGuard.h"
#include "platform/SpecialFolders.h"
#include "settings/keyboard/KeyboardLayouts.h"

using platform::sameText;

namespace emulator {

namespace {

// Written by addCommand and looked for by dosCommands; both must use the same switch.
const QString kCommandSwitch = QStringLiteral("-c");

} // namespace

// The switch and its command are two arguments and go in together. An empty command is dropped
// with its switch, as a lone "-c" would take the next argument for its command.
void addCommand(CommandLine &line, const QString &command)
{
    if (command.isEmpty())
        return;
    line.arguments << kCommandSwitch << command;
}

void addCommands(CommandLine &line, const QStringList &commands)
{
    for (const QString &command : commands)
        addCommand(line, command);
}

// The reverse of addCommand: the arguments -machine, vga, -c, c: give just "c:". A "-c" at the
// very end has no command and is passed over.
QStringList dosCommands(const CommandLine &line)
{
    QStringList commands;
    for (qsizetype i = 0; i + 1 < line.arguments.size(); ++i) {
        if (line.arguments.at(i) == kCommandSwitch) {
            commands << line.arguments.at(i + 1);
            // Steps over the command, so that its text is not itself looked at as a switch.
            ++i;
        }
    }
    return commands;
}

// The text ends up in a DOS command line, where a line break would end the command and a single
// "%" would start a variable. "50%" becomes "50%%", which DOS turns back into one sign.
QString dosText(const QString &text)
{
    QString clean = core::toSingleLine(text);
    clean.replace(QLatin1Char('%'), QLatin1String("%%"));
    return clean;
}

// Every parameter brings its own leading blank, so the result can be set directly behind a program
// name: "/a" and "/b" give " /a /b". Entries that are switched off or empty leave no gap.
QString startParameters(const GameSlot &game)
{
    QString parameters;
    for (std::size_t j = 0; j < GameSlot::kStartParams; ++j) {
        if (game.GameParamsUse[j] && !game.GameParamsText[j].isEmpty())
            parameters += QLatin1Char(' ') + dosText(game.GameParamsText[j].toString());
    }
    return parameters;
}

QString cutParametersText(const QString &program, const QString &parameters)
{
    // Only names ending in .com or .exe are measured; a batch file or a name without its ending
    // gives no message.
    const bool dosProgram = program.endsWith(QLatin1String(".com"), Qt::CaseInsensitive)
        || program.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive);
    // DOS counts the bytes the program gets: a doubled "%" is one of them.
    QString tail = parameters;
    tail.replace(QLatin1String("%%"), QLatin1String("%"));
    // Counts bytes, not characters: an "ä" takes two in UTF-8.
    if (!dosProgram || tail.toUtf8().size() <= kCommandTailBytes)
        return {};
    // The blank startParameters puts in front is counted in the limit, so the number told to the
    // user is one less.
    return QCoreApplication::translate("RunCommands",
                                       "The parameters of \"%1\" are longer than the %2 "
                                       "characters DOS hands a program: it gets only the first of "
                                       "them.")
        .arg(program, QString::number(kCommandTailBytes - 1));
}

QString hiddenParametersText(const QString &program, const QString &parameters)
{
    // Quotes are the program's to read: it gets the character in them too.
    QString unquoted = parameters;
    unquoted.remove(QLatin1Char('"'));
    const char32_t hidden = mounting::hiddenCharacterOfLine(unquoted);
    if (hidden == 0)
        return {};
    return QCoreApplication::translate("RunCommands",
                                       "The parameters of \"%1\" hold a character that looks like "
                                       "a blank or shows nothing (%2), which DOS hands the program "
                                       "as other letters. Type a plain blank in its place, or take "
                                       "the character out.")
        .arg(program, core::codePointName(hidden));
}

// Builds the command in two steps, each of which can refuse: the folder is quoted for DOSBox, then
// the finished line is tested for a folder that is not there. Either way the result is empty and
// the reason goes to `problem`, which may be null and is left untouched on success. For letter "D"
// the messages speak of "D:" and the command begins with "mount d".
QString folderMountCommand(const QString &letter, const QString &storedFolder,
                           const EmulatorFacts &facts, QString *problem)
{
    mounting::MountInputs in;
    in.emulator = facts;
    // A fresh state, used just to collect the problems of this one path; the drives of a run are
    // not known to it.
    mounting::MountState state;
    const QString drive = letter.toUpper() + QLatin1Char(':');
    const QString quoted
        = mounting::quotedPath(storedFolder, mounting::PathUse::Folder, drive, in, state);
    if (quoted.isEmpty()) {
        if (problem)
            *problem = state.problems.join(QLatin1Char('\n'));
        return {};
    }
    const QString command = QStringLiteral("mount ") + letter.toLower() + QLatin1Char(' ') + quoted;
    const QStringList missing = mounting::missingHostPaths({command});
    if (!missing.isEmpty()) {
        if (problem)
            *problem = missing.join(QLatin1Char('\n'));
        return {};
    }
    return command;
}

// Mode 0 asks for the automatic layout, 1 for none, 2 for the given code; another mode gives no
// command. The spelling of "keyboardlayout" varies between the branches, so callers have to
// compare it without regard to case.
QString keyboardCommand(qint64 mode, qint64 vv, const QString &code, bool vadiLine)
{
    if (!core::takesKeyboardLayout(vv))
        return {};
    const bool noAutomaticLayout = core::keyboardLayoutLacksAuto(vv);
    switch (mode) {
    case 0:
        if (noAutomaticLayout)
            return QStringLiteral("Keyboardlayout=none");
        return QStringLiteral("keyboardlayout=auto");
    case 1:
        return vadiLine ? QStringLiteral("keyboardlayout=none")
                        : QStringLiteral("Keyboardlayout=none");
    case 2: {
        // A layout code is a short word; anything else would be more than one command.
        QString clean = core::toSingleLine(code).trimmed();
        // "de" gives "keyb de", but "de 850" holds a blank and gives "keyb us", as an empty code
        // does.
        if (clean.isEmpty() || clean.contains(QLatin1Char(' ')))
            clean = QStringLiteral("us");
        return QStringLiteral("keyb ") + dosText(clean);
    }
    default:
        return {};
    }
}

// The bare value for the setting, where keyboardCommand gives a whole command. An empty result
// means the mode is unknown and no setting is to be written, which is not the same as "none".
QString keyboardLayoutSetting(qint64 mode, const EmulatorFacts &facts, const QString &code)
{
    switch (mode) {
    case 0:
        // "auto" is given only when both the version and the emulator itself accept it.
        if (core::keyboardLayoutLacksAuto(facts.vv) || !core::takesAutomaticKeyboardLayout(facts))
            return QStringLiteral("none");
        return QStringLiteral("auto");
    case 1:
        return QStringLiteral("none");
    case 2:
        // A layout the emulator has no file for stays stored (the keyboard page tells it); the
        // emulator gets the US layout it would fall back to, without its complaint.
        return core::keybHasLayout(facts, code) ? code : QStringLiteral("us");
    default:
        return {};
    }
}

namespace {

// Asked by keyboardSettingArguments and keyboardCommand alike, so that the two agree on which of
// them carries the layout.
bool keyboardBySetting(const EmulatorFacts &facts)
{
    return core::familyOf(facts) == core::EmulatorFamily::DOSBoxX;
}

QString runLayoutCode(const GameSlot &standard, const EmulatorFacts &facts)
{
    const QString code = settings::keyboardLayoutCodeInList(standard.kbdlayout.toString(), facts.vv,
                                                            standard.KbdLayoutNmbr);
    // The emulator would fall back to US for a layout it has no file for, with a complaint.
    return core::keybHasLayout(facts, code) ? code : QStringLiteral("us");
}

} // namespace

QStringList keyboardSettingArguments(const GameSlot &standard, const EmulatorFacts &facts)
{
    if (!keyboardBySetting(facts) || !core::takesKeyboardLayout(facts.vv))
        return {};
    const QString value
        = keyboardLayoutSetting(standard.KbdLayoutlistindex, facts, runLayoutCode(standard, facts));
    if (value.isEmpty())
        return {};
    // The section, key and value form one argument, blank included: "dos keyboardlayout=de"
    // follows "-set".
    return {QStringLiteral("-set"), QStringLiteral("dos keyboardlayout=") + value};
}

// For emulators other than DOSBox-X the mode is first turned into a simple command, and only a
// "keyb" with the profile's own code is then exchanged for the fuller loading command.
QString keyboardCommand(const GameSlot &standard, const EmulatorFacts &facts, bool vadiLine)
{
    const QString code = runLayoutCode(standard, facts);
    if (keyboardBySetting(facts)) {
        // The layout comes with the setting; "keyb" only where that alone does not load it, as
        // in a game's own file, and never on the PC-98 machine, which has no keyb.
        if (standard.KbdLayoutlistindex != 2
            || core::pc98OnDosboxX(standard.machinetype.toString(), facts))
            return {};
        return settings::keybCommandForLayout(standard.kbdlayout.toString(), standard.KbdLayoutNmbr,
                                              code, {}, true, facts);
    }
    const QString command = keyboardCommand(standard.KbdLayoutlistindex, facts.vv, code, vadiLine);
    if (command.startsWith(QLatin1String("keyboardlayout="), Qt::CaseInsensitive))
        return vadiLine ? command : settingCommand(facts, QStringLiteral("dos"), command);
    // Differs when there is no command for the mode, or when the code was cleaned or replaced by
    // "us"; the fuller command below would bring the rejected code back.
    if (command != QStringLiteral("keyb ") + code)
        return command;
    const QString loading = settings::keybCommandForLayout(
        standard.kbdlayout.toString(), standard.KbdLayoutNmbr, code, {}, false, facts);
    // Where no fuller command exists, the simple "keyb" still loads the layout.
    return loading.isEmpty() ? command : loading;
}

namespace {

// Whether a line of the game's own may change the code page: "keyb", "chcp" or "mode", typed by
// name or by path.
bool mayChangeCodePage(const QString &line)
{
    // "@c:\dos\keyb.com de" is cut to its first word, then to "keyb.com" behind the last
    // backslash, then to "keyb". In a word without a path both searches give -1, so the whole word
    // stays and its "@" is removed next.
    QString word = line.trimmed().section(QLatin1Char(' '), 0, 0).toLower();
    word = word.mid(
        std::max(word.lastIndexOf(QLatin1Char('\\')), word.lastIndexOf(QLatin1Char(':'))) + 1);
    if (word.startsWith(QLatin1Char('@')))
        word.remove(0, 1);
    for (const char *suffix : {".com", ".exe"}) {
        if (word.endsWith(QLatin1String(suffix)))
            word.chop(4);
    }
    return word == QLatin1String("keyb") || word == QLatin1String("chcp")
        || word == QLatin1String("mode");
}

} // namespace

// Follows the run's keyboard steps to find the code page in use afterwards. It returns early, with
// the emulator filled in but no code page set, when the emulator is not DOSBox-X, the machine is a
// PC-98, or a line of the game's own may change the page. `gameCodePage` lets the game's chosen
// page count, `ownLines` its autoexec lines.
mounting::NameReading runNameReading(const GameSlot &game, const EmulatorFacts &facts,
                                     const QString &layoutCode, bool gameCodePage, bool ownLines)
{
    mounting::NameReading reading;
    reading.emulator = facts;
    if (core::familyOf(facts) != core::EmulatorFamily::DOSBoxX)
        return reading;
    if (core::pc98OnDosboxX(game.machinetype.toString(), facts))
        return reading;
    if (ownLines && game.RunAutoexec) {
        for (const SlotText &line : game.Autoexec) {
            if (mayChangeCodePage(line.toString()))
                return reading;
        }
    }
    const qint64 mode = game.KbdLayoutlistindex;
    const QString code = core::takesKeyboardLayout(facts.vv)
        ? keyboardLayoutSetting(mode, facts, layoutCode)
        : QStringLiteral("none");
    // The page the setting alone brings; it stands unless a "keyb" command below replaces it.
    qint64 page = core::dosboxXLayoutCodePage(facts, code);
    if (mode == 2 && core::takesKeyboardLayout(facts.vv)) {
        // As the run writes it: by the layout's own code, which the setting replaces with "us"
        // where the emulator has no file for it, and "keyb" then loads nothing.
        const QString keyb = settings::keybCommandForLayout(
            game.kbdlayout.toString(), game.KbdLayoutNmbr, layoutCode,
            gameCodePage && game.KbdUseCodepage ? game.KbdCodpageString.toString() : QString(),
            true, facts);
        const QStringList words = keyb.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // "keyb de 858" names its page, giving 858. "keyb de" leaves it to the layout, and an
        // empty command keeps the page of the setting.
        if (words.size() == 3)
            page = words.at(2).toLongLong();
        else if (words.size() == 2)
            page = core::dosboxXLayoutCodePage(facts, words.at(1));
    }
    // Limited before the cast, so a negative or huge number cannot wrap around in the int.
    reading.codePage = int(std::clamp<qint64>(page, 0, 99999));
    return reading;
}

// Uses the same layout code as keyboardCommand for the standard profile. That command passes no
// code page of its own and the profile's lines are not considered, hence the two false values.
mounting::NameReading standardRunNameReading(const GameSlot &standard, const EmulatorFacts &facts)
{
    return runNameReading(standard, facts, runLayoutCode(standard, facts), false, false);
}

// Takes the emulator's facts from App and the layout code straight from the list, without the
// change to "us" that runLayoutCode makes. The game's own code page counts, its autoexec lines do
// not.
mounting::NameReading previewNameReading(const GameSlot &game)
{
    const EmulatorFacts facts = EmulatorFacts::fromApp();
    return runNameReading(
        game, facts,
        settings::keyboardLayoutCodeInList(game.kbdlayout.toString(), facts.vv, game.KbdLayoutNmbr),
        true, false);
}

// "Frameskip=2" for the section "render" stays as it is for most emulators and becomes "config
// -set render frameskip=2" for DOSBox-X. The value is put in lower case along with the key, so
// this form does not suit values whose case matters.
QString settingCommand(const EmulatorFacts &facts, const QString &section,
                       const QString &assignment)
{
    if (assignment.isEmpty())
        return {};
    if (core::familyOf(facts) != core::EmulatorFamily::DOSBoxX)
        return assignment;
    return QStringLiteral("config -set ") + section + QLatin1Char(' ') + assignment.toLower();
}

bool takesFrameskip(const EmulatorFacts &facts)
{
    return core::confKey(facts, QStringLiteral("render"), QStringLiteral("frameskip")).known;
}

QString frameskipCommand(const EmulatorFacts &facts, qint64 frameskip)
{
    // Zero or less adds no command, which leaves the emulator's own value in force.
    if (frameskip <= 0 || !takesFrameskip(facts))
        return {};
    // Values above 10 are cut to it: 15 gives "Frameskip=10".
    return settingCommand(facts, QStringLiteral("render"),
                          QStringLiteral("Frameskip=")
                              + QString::number(std::min<qint64>(frameskip, 10)));
}

// Empty for a blank machine, on which the caller leaves out the "-machine" switch as well.
QString machineArgument(const QString &machine, const EmulatorFacts &facts)
{
    if (machine.trimmed().isEmpty())
        return {};
    // The machine the display page shows and the configuration file gets; the dialect's fallback
    // below would make any sub-type an S3 card.
    QString value = core::offeredMachineType(facts, machine);
    if (core::generationOf(facts.vv) == core::VersionGeneration::Before073) {
        // For versions before 0.73 these three names all come down to "vga"; other names go out
        // unchanged, without the fitting below.
        if (sameText(value, "vga") || sameText(value, "vgaonly") || sameText(value, "svga_s3"))
            return QStringLiteral("vga");
        return value;
    }
    // Done before the fitting, so that fitConfValue gets the newer name to check.
    if (sameText(value, "vga"))
        value = QStringLiteral("vgaonly");
    core::fitConfValue(facts, QStringLiteral("dosbox"), QStringLiteral("machine"), value);
    return value;
}

// Drops lines of blanks alone, which addCommand would let through because it tests only for empty
// text. The other lines keep their order and exact wording.
QStringList mountCommands(const QStringList &lines)
{
    QStringList commands;
    for (const QString &line : lines) {
        if (!line.trimmed().isEmpty())
            commands << line;
    }
    return commands;
}

// The stored folder comes first, with its separators turned to "/"; without one a fixed place in
// the application support folder is named. Nothing is created or looked up here, so the folder may
// not exist yet.
QString configurationsFolder()
{
    if (!App.PathToConfigurations.isEmpty())
        return QDir::fromNativeSeparators(App.PathToConfigurations);
    return QDir(platform::applicationSupportFolder())
        .filePath(QLatin1String(platform::BundleIdentifier) + QStringLiteral("/Configurations"));
}

} // namespace emulator
