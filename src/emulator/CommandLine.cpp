#include "emulator/CommandLine.h"

#include <QFileInfo>

#include "core/App.h"
#include "core/Messages.h"
#include "emulator/VersionNumbers.h"
#include "platform/FileManager.h"
#include "platform/StoredPaths.h"
#include "preferences/PreferencesModul.h"

namespace emulator {

namespace {

bool isOneOf(const QString &text, std::initializer_list<const char *> values)
{
    for (const char *value : values) {
        if (sameText(text, QLatin1String(value)))
            return true;
    }
    return false;
}

// The executable for a stored path: the path itself when it is an executable file, else the
// bundle's inside part appended.
CommandLine executableAt(const QString &stored, const QString &inside)
{
    CommandLine line;
    const QString path = StoredPaths::fullPath(stored);
    if (path.isEmpty()) {
        line.error = PreferencesModul::CantFindDosbText();
        return line;
    }
    const QFileInfo item(path);
    line.program = item.isFile() ? path : path + inside;
    const QFileInfo executable(line.program);
    if (!executable.isFile() || !executable.isExecutable())
        line.error = PreferencesModul::CantFindDosbText();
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

CommandLine SetAusfuehrenDb()
{
    const QString variant = App.CurrentDOSbName;
    if (isOneOf(variant, {"DOSBox", "DOSBoxWrapper", "AppleScriptWrapper"}))
        return executableAt(App.PathToDosbox, App.Dosboxisanappstring);
    if (isOneOf(variant, {"DbLv"}))
        return executableAt(App.PathToDbLv, App.Dosboxisanappstring);
    if (isOneOf(variant, {"Dbx", "DbxApp"}))
        return executableAt(App.PathToDbx, App.Dosboxisanappstring);
    if (isOneOf(variant, {"DbxExec"}))
        return executableAt(App.PathToDbx, QString());
    CommandLine none;
    none.error = PreferencesModul::CantFindDosbText();
    return none;
}

CommandLine SetAusfuehrenBoxer()
{
    return executableAt(App.PathToBoxer, App.Boxerappstring);
}

CommandLine SetAusfuehrenDBGL()
{
    return executableAt(App.PathToDbgl,
                        QStringLiteral("/Contents/Resources/DOSBox.app/Contents/MacOS/DOSBox"));
}

CommandLine SetAusfuehrenStaging()
{
    return executableAt(App.PathToStaging, QStringLiteral("/Contents/MacOS/dosbox"));
}

CommandLine SetAusfuehrenVadi()
{
    App.Dosboxisanappstring.clear();
    return executableAt(App.PathToVadi, QString());
}

CommandLine executableForCurrentVariant()
{
    const QString variant = App.CurrentDOSbName;
    if (isOneOf(variant, {"Boxer"}))
        return SetAusfuehrenBoxer();
    if (isOneOf(variant, {"DBGL"}))
        return SetAusfuehrenDBGL();
    if (isOneOf(variant, {"Vadi"}))
        return SetAusfuehrenVadi();
    if (isOneOf(variant, {"Staging"}))
        return SetAusfuehrenStaging();
    return SetAusfuehrenDb();
}

void OpenDbInFndrMethod()
{
    const QString variant = App.CurrentDOSbName;
    QString stored = App.PathToDosbox;
    if (isOneOf(variant, {"Boxer"}))
        stored = App.PathToBoxer;
    else if (isOneOf(variant, {"DBGL"}))
        stored = App.PathToDbgl;
    else if (isOneOf(variant, {"Vadi"}))
        stored = App.PathToVadi;
    else if (isOneOf(variant, {"DbLv"}))
        stored = App.PathToDbLv;
    else if (isOneOf(variant, {"Dbx", "DbxApp", "DbxExec"}))
        stored = App.PathToDbx;
    else if (isOneOf(variant, {"Staging"}))
        stored = App.PathToStaging;

    const QString path = StoredPaths::fullPath(stored);
    const QFileInfo item(path);
    if (path.isEmpty() || !item.exists())
        return;
    if (!item.isReadable()) {
        Messages::showMessage(PreferencesModul::CantFindDosbText(), path);
        return;
    }
    FileManager::reveal(path);
}

} // namespace emulator
