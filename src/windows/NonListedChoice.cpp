#include "windows/NonListedChoice.h"

#include <QDir>
#include <QFileInfo>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/GameSlot.h"
#include "core/MorvalinthTexts.h"
#include "core/TextCleanup.h"
#include "core/TextCuts.h"
#include "emulator/RunCommands.h"
#include "emulator/RunExecutable.h"
#include "mounting/DosShortNames.h"
#include "platform/PathForms.h"
#include "platform/SpecialFolders.h"
#include "settings/display/MachineChoices.h"

namespace windows {

namespace {

// How the run of the standard profile, which starts the chosen program, reads its folder: the
// emulator at the path reads it, which may be another one than the start-up examined.
mounting::NameReading standardReading()
{
    const EmulatorFacts facts = emulator::factsOfRunEmulator();
    if (!hasSlot(core::kStandardProfileSlot))
        return {facts, 0};
    return emulator::standardRunNameReading(slotAt(core::kStandardProfileSlot), facts);
}

} // namespace

NonListedValue storedNonListedValue(const EmulatorFacts &facts)
{
    NonListedValue value;
    if (App.Games.empty())
        return value;
    const GameSlot &standard = App.Games[0];
    value.folder = standard.PathToGameFldr.toString();
    value.exeFile = standard.GameExefile.toString();
    // The program is the one the run starts: the standard profile's, in its folder.
    if (!value.folder.isEmpty() && !value.exeFile.isEmpty())
        value.program = QDir(value.folder).filePath(value.exeFile);
    value.gameFolder = standard.Gamefolder.toString();
    value.parameter = cleanParameter(standard.GameParamsText[0].toString());
    value.machine = settings::runWindowMachine(standard.machinetype.toString(), facts);
    value.frameskip = settings::frameskipShown(standard.frameskip);
    return value;
}

void storeNonListedValue(const NonListedValue &value)
{
    if (App.Games.empty())
        return;
    const GameSlot &s = App.Games[0];
    const QString parameter = cleanParameter(value.parameter);
    if (s.PathToGameFldr == value.folder && s.GameExefile == value.exeFile
        && s.Gamefolder == value.gameFolder && s.GameParamsText[0] == parameter
        && s.machinetype == value.machine && s.frameskip == value.frameskip)
        return;
    editSlot(0, [&](GameSlot &g) {
        g.PathToGameFldr = value.folder;
        g.GameExefile = value.exeFile;
        g.Gamefolder = value.gameFolder;
        g.GameParamsText[0] = parameter;
        g.machinetype = value.machine;
        g.frameskip = value.frameskip;
    });
}

QString cleanParameter(const QString &text)
{
    QString clean;
    clean.reserve(text.size());
    for (const QChar c : text) {
        // The line and paragraph separators break a line as a line feed does: the run would
        // write a blank for them, so the field shows and keeps that blank.
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')
            || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            clean += QLatin1Char(' ');
        else if (!c.isNonCharacter() && c.category() != QChar::Other_Control)
            clean += c;
    }
    return core::leftWholeCharactersInUtf8(clean, kParameterLength);
}

bool hasDosProgramExtension(const QString &fileName)
{
    for (const char *extension : {".bat", ".com", ".exe"}) {
        if (fileName.endsWith(QLatin1String(extension), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

ProgramChoice chooseProgram(const NonListedValue &current, const QString &path, const QString &home)
{
    ProgramChoice choice;
    choice.value = current;
    if (path.isEmpty())
        return choice;
    const QFileInfo file(path);
    if (!file.isFile())
        return choice;
    const QString name = file.fileName();
    if (!hasDosProgramExtension(name)) {
        choice.message = core::NoExeFileTitle() + QStringLiteral("\n\n") + core::NotaExeFileText();
        return choice;
    }
    // A long name or one with blanks is called by the short name DOSBox gives it; a name whose
    // short form DOS cannot type back cannot be started at all.
    const QString folder = file.absolutePath();
    if (!mounting::isEnterableDosName(name)
        && mounting::enterableShortName(folder, name, standardReading()).isEmpty()) {
        choice.message = core::NotaDosNameText();
        return choice;
    }
    choice.taken = true;
    choice.value.program = platform::shortenHome(QDir::cleanPath(file.absoluteFilePath()), home);
    choice.value.folder = platform::shortenHome(QDir::cleanPath(folder), home);
    choice.value.exeFile = name;
    choice.value.gameFolder = QFileInfo(folder).fileName();
    return choice;
}

QString firstBrowseFolder(const QString &home)
{
    const QString documents = platform::documentsFolder();
    if (App.BaseDrivecName.isEmpty() || App.Games.empty())
        return documents;
    const QString old = App.Games[0].OldDrivePath.trimmed();
    const QString homeFolder = home.isEmpty() ? QDir::homePath() : home;
    const QString full = platform::fullHostPath(old, homeFolder);
    if (full.isEmpty())
        return documents;
    if (platform::isInsideFolder(full, homeFolder)
        || old.startsWith(QLatin1String("/Volumes"), Qt::CaseInsensitive)
        || old.startsWith(QLatin1String("/media/")) || old.startsWith(QLatin1String("/mnt/")))
        return full;
    return documents;
}

} // namespace windows
