/*
 * Turns the chosen emulator's stored path into a program that can be started, or into an error.
 * The public builders differ only in which path and which inside part they hand to executableAt(),
 * which does the checking. Paths and inside parts come from App at the time of the call, so the
 * examination of the emulator has to have filled them in before. Showing the emulator in the file
 * manager uses the stored item itself, not the executable inside.
 */
#include "emulator/CommandLine.h"

#include <QFileInfo>

#include "core/App.h"
#include "core/DesktopOpening.h"
#include "core/Dialect.h"
#include "core/EmulatorFacts.h"
#include "core/Messages.h"
#include "core/VersionNumbers.h"
#include "emulator/EmulatorCheckTexts.h"
#include "platform/StoredPaths.h"

using core::EmulatorVariant;

namespace emulator {

namespace {

// The executable for a stored path: the path itself when it is an executable file, else the
// bundle's inside part appended.
CommandLine executableAt(const QString &stored, const QString &inside)
{
    // The two parts are joined without a separator, so `inside` has to begin with a slash:
    // "/Applications/DOSBox.app" and "/Contents/MacOS/DOSBox" give the full path. With an empty
    // `inside` only a path that is itself an executable file passes.
    CommandLine line;
    const QString path = platform::fullEmulatorPath(stored);
    if (path.isEmpty()) {
        line.error = emulator::CantFindDosbText();
        return line;
    }
    const QFileInfo item(path);
    line.program = item.isFile() ? path : path + inside;
    const QFileInfo executable(line.program);
    // `program` keeps the path that failed; only an empty stored path leaves it empty.
    if (!executable.isFile() || !executable.isExecutable())
        line.error = emulator::CantFindDosbText();
    return line;
}

} // namespace

CommandLine dosboxCommandLine()
{
    const EmulatorVariant variant = App.CurrentDOSbName;
    // A wrapper always holds its DOSBox at the same place inside.
    if (isWrapperVariant(variant))
        return executableAt(App.PathToDosbox, wrapperDosboxInside());
    if (variant == EmulatorVariant::DOSBox)
        return executableAt(App.PathToDosbox, App.Dosboxisanappstring);
    if (variant == EmulatorVariant::DbLv)
        return executableAt(App.PathToDbLv, App.Dosboxisanappstring);
    if (isAnyOf(variant, {EmulatorVariant::Dbx, EmulatorVariant::DbxApp}))
        return executableAt(App.PathToDbx, App.Dosboxisanappstring);
    // The path is the executable itself here, so nothing is appended, whatever
    // App.Dosboxisanappstring holds.
    if (variant == EmulatorVariant::DbxExec)
        return executableAt(App.PathToDbx, QString());
    // Reached by variants with a builder of their own, such as Boxer or Staging, and when no
    // variant is chosen.
    CommandLine none;
    none.error = emulator::CantFindDosbText();
    return none;
}

// checkBoxer() sets both values; after it has rejected a bundle the path is empty and the result
// is an error.
CommandLine boxerCommandLine()
{
    return executableAt(App.PathToBoxer, App.Boxerappstring);
}

CommandLine dbglCommandLine()
{
    return executableAt(App.PathToDbgl,
                        QStringLiteral("/Contents/Resources/DOSBox.app/Contents/MacOS/DOSBox"));
}

CommandLine stagingCommandLine()
{
    return executableAt(App.PathToStaging, QStringLiteral("/Contents/MacOS/dosbox"));
}

CommandLine vadiCommandLine()
{
    // dosboxCommandLine() appends this same string, so it has to be set again before a bundle is
    // started that way. The wrappers do not depend on it.
    App.Dosboxisanappstring.clear();
    return executableAt(App.PathToVadi, QString());
}

bool isWrapperVariant(EmulatorVariant variant)
{
    return isAnyOf(variant, {EmulatorVariant::DOSBoxWrapper, EmulatorVariant::AppleScriptWrapper});
}

QString wrapperDosboxInside()
{
    return QStringLiteral("/Contents/Resources/Files/DOSBox.app/Contents/MacOS/DOSBox");
}

void showEmulatorInFileManager()
{
    const EmulatorVariant variant = App.CurrentDOSbName;
    // Stays in force for plain DOSBox, the wrappers and any variant not named below.
    QString stored = App.PathToDosbox;
    if (variant == EmulatorVariant::Boxer)
        stored = App.PathToBoxer;
    else if (variant == EmulatorVariant::DBGL)
        stored = App.PathToDbgl;
    else if (variant == EmulatorVariant::Vadi)
        stored = App.PathToVadi;
    else if (variant == EmulatorVariant::DbLv)
        stored = App.PathToDbLv;
    else if (isDosboxX(variant))
        stored = App.PathToDbx;
    else if (variant == EmulatorVariant::Staging)
        stored = App.PathToStaging;

    const QString path = platform::fullEmulatorPath(stored);
    // The stored item is tested as a whole, so a bundle is shown even when the executable inside
    // it is missing.
    const QFileInfo item(path);
    if (path.isEmpty() || !item.exists())
        return;
    if (!item.isReadable()) {
        core::showWarning(emulator::CantFindDosbText(), path);
        return;
    }
    core::showInFileManager(path);
}

} // namespace emulator
