#include "emulator/CommandLine.h"

#include <QFileInfo>

#include "core/App.h"
#include "core/DesktopOpening.h"
#include "core/Messages.h"
#include "core/VersionNumbers.h"
#include "emulator/EmulatorCheckTexts.h"
#include "platform/StoredPaths.h"

using platform::sameText;
using platform::sameTextAny;

namespace emulator {

namespace {

// The executable for a stored path: the path itself when it is an executable file, else the
// bundle's inside part appended.
CommandLine executableAt(const QString &stored, const QString &inside)
{
    CommandLine line;
    const QString path = platform::fullEmulatorPath(stored);
    if (path.isEmpty()) {
        line.error = emulator::CantFindDosbText();
        return line;
    }
    const QFileInfo item(path);
    line.program = item.isFile() ? path : path + inside;
    const QFileInfo executable(line.program);
    if (!executable.isFile() || !executable.isExecutable())
        line.error = emulator::CantFindDosbText();
    return line;
}

QString quotedForReading(const QString &item)
{
    if (!item.isEmpty() && !item.contains(QLatin1Char(' ')) && !item.contains(QLatin1Char('"'))
        && !item.contains(QLatin1Char('\t')) && !item.contains(QLatin1Char('\'')))
        return item;
    QString text = item;
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

QString CommandLine::displayText() const
{
    QStringList items;
    items << quotedForReading(program);
    for (const QString &argument : arguments)
        items << quotedForReading(argument);
    return items.join(QLatin1Char(' '));
}

CommandLine dosboxCommandLine()
{
    const QString variant = App.CurrentDOSbName;
    if (sameTextAny(variant, {"DOSBox", "DOSBoxWrapper", "AppleScriptWrapper"}))
        return executableAt(App.PathToDosbox, App.Dosboxisanappstring);
    if (sameText(variant, "DbLv"))
        return executableAt(App.PathToDbLv, App.Dosboxisanappstring);
    if (sameTextAny(variant, {"Dbx", "DbxApp"}))
        return executableAt(App.PathToDbx, App.Dosboxisanappstring);
    if (sameText(variant, "DbxExec"))
        return executableAt(App.PathToDbx, QString());
    CommandLine none;
    none.error = emulator::CantFindDosbText();
    return none;
}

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
    App.Dosboxisanappstring.clear();
    return executableAt(App.PathToVadi, QString());
}

CommandLine executableForCurrentVariant()
{
    const QString variant = App.CurrentDOSbName;
    if (sameText(variant, "Boxer"))
        return boxerCommandLine();
    if (sameText(variant, "DBGL"))
        return dbglCommandLine();
    if (sameText(variant, "Vadi"))
        return vadiCommandLine();
    if (sameText(variant, "Staging"))
        return stagingCommandLine();
    return dosboxCommandLine();
}

bool isWrapperVariant(const QString &variant)
{
    return sameTextAny(variant, {"DOSBoxWrapper", "AppleScriptWrapper"});
}

QString wrapperDosboxInside()
{
    return QStringLiteral("/Contents/Resources/Files/DOSBox.app/Contents/MacOS/DOSBox");
}

void showEmulatorInFileManager()
{
    const QString variant = App.CurrentDOSbName;
    QString stored = App.PathToDosbox;
    if (sameText(variant, "Boxer"))
        stored = App.PathToBoxer;
    else if (sameText(variant, "DBGL"))
        stored = App.PathToDbgl;
    else if (sameText(variant, "Vadi"))
        stored = App.PathToVadi;
    else if (sameText(variant, "DbLv"))
        stored = App.PathToDbLv;
    else if (sameTextAny(variant, {"Dbx", "DbxApp", "DbxExec"}))
        stored = App.PathToDbx;
    else if (sameText(variant, "Staging"))
        stored = App.PathToStaging;

    const QString path = platform::fullEmulatorPath(stored);
    const QFileInfo item(path);
    if (path.isEmpty() || !item.exists())
        return;
    if (!item.isReadable()) {
        core::showMessage(emulator::CantFindDosbText(), path);
        return;
    }
    core::showInFileManager(path);
}

} // namespace emulator
