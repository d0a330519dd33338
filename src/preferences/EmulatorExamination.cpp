#include "preferences/EmulatorExamination.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/App.h"
#include "emulator/EmulatorCheckTexts.h"
#include "emulator/VersionQuery.h"
#include "platform/PathForms.h"
#include "preferences/PreferencesTexts.h"

namespace preferences {

namespace {

// "0.74-3" is shown as "0.74": the Debian revision is no DOSBox version.
QString shownVersion(const QString &version)
{
    const qsizetype dash = version.indexOf(QLatin1Char('-'));
    return dash > 0 ? version.left(dash) : version;
}

QString notEmulatorText(const QString &path)
{
    return QCoreApplication::translate("PreferencesModul",
                                       "\"%1\" is no DOSBox, DOSBox-X or DOSBox Staging: the "
                                       "emulator was not changed.")
        .arg(path);
}

} // namespace

EmulatorExamination examineEmulator(const QString &path)
{
    EmulatorExamination result;
    result.path = path;
    const QString full = platform::expandHome(path);
    const QFileInfo info(full);
    if (!info.isFile() || !info.isExecutable()) {
        result.notice = notEmulatorText(path);
        return result;
    }
    const std::optional<emulator::VersionAnswer> answer = emulator::queryVersion(full);
    if (!answer || answer->family == emulator::VersionAnswer::Family::Unknown) {
        result.notice = notEmulatorText(path);
        return result;
    }
    result.known = true;
    result.version = answer->version;
    const QString version = shownVersion(answer->version);
    switch (answer->family) {
    case emulator::VersionAnswer::Family::Plain:
        result.variant = QStringLiteral("DOSBox");
        result.versionLine = DbVersionText() + version;
        break;
    case emulator::VersionAnswer::Family::DosboxX:
        result.variant = QStringLiteral("DbxExec");
        result.versionLine = DbVersionText() + version + QStringLiteral(" (DOSBox-X)");
        break;
    case emulator::VersionAnswer::Family::Staging:
        result.variant = QStringLiteral("Staging");
        result.versionLine = DbVersionText() + version + QStringLiteral(" (Staging)");
        break;
    case emulator::VersionAnswer::Family::Unknown:
        break;
    }
    if (version.isEmpty())
        result.versionLine = NotCheckedText();
    return result;
}

QString versionLineFor(const QString &variant, const QString &path)
{
    if (path.isEmpty())
        return ExternalSubText();
    const QString full = platform::expandHome(path);
    if (!QFileInfo::exists(full))
        return emulator::PrevSelDbnotfndText();
    if (QFileInfo(full).isFile()) {
        const EmulatorExamination found = examineEmulator(path);
        if (found.known)
            return found.versionLine;
    }
    if (variant.compare(App.CurrentDOSbName, Qt::CaseInsensitive) == 0
        && !App.dosboxversion[1].isEmpty())
        return DbVersionText() + QStringLiteral("0.") + App.dosboxversion[1];
    return NotCheckedText();
}

QList<EmulatorExamination> installedEmulators()
{
    QList<EmulatorExamination> found;
    for (const char *name : {"dosbox", "dosbox-x", "dosbox-staging"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (path.isEmpty())
            continue;
        const EmulatorExamination examined = examineEmulator(path);
        if (examined.known)
            found << examined;
    }
    return found;
}

} // namespace preferences
