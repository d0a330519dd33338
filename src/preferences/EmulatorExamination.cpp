/*
 * Turns emulator paths into examinations, and examinations into what the preferences window shows:
 * a version line, a version number, a picture and the list of installed emulators. A stored path
 * goes through examineStoredEmulator, which answers for an empty or vanished path itself and hands
 * the others to the emulator functions. The number from examinedVersionNumber is the kind
 * secureModeOffered expects. installedEmulators first gathers candidates, then examines each
 * distinct file once.
 */
#include "preferences/EmulatorExamination.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/App.h"
#include "core/NumericVersion.h"
#include "core/VersionAbilities.h"
#include "core/VersionNumbers.h"
#include "emulator/EmulatorCheckTexts.h"
#include "emulator/VersionQuery.h"
#include "platform/EmulatorLocations.h"
#include "platform/FileDates.h"
#include "platform/StoredPaths.h"
#include "preferences/PreferencesTexts.h"

using core::EmulatorVariant;

namespace preferences {

EmulatorExamination examineStoredEmulator(EmulatorVariant variant, const QString &path)
{
    const QString full = platform::fullEmulatorPath(path);
    // Neither case is examined: apart from the path and the line to show, the result keeps its
    // default values.
    if (path.isEmpty() || !QFileInfo::exists(full)) {
        EmulatorExamination none;
        none.path = path;
        none.versionLine = path.isEmpty() ? ExternalSubText() : emulator::PrevSelDbnotfndText();
        return none;
    }
    // A stored executable is what it answers; a bundle is read as the variant stored with it.
    EmulatorExamination found = QFileInfo(full).isFile()
        ? emulator::examineEmulator(full)
        : emulator::examineEmulatorAs(variant, full, platform::creationYearText(full));
    // The examination was given the full path; the caller gets back the form it passed in.
    found.path = path;
    found.versionLine = emulator::versionLineOf(found);
    return found;
}

QString versionLineFor(EmulatorVariant variant, const QString &path)
{
    return examineStoredEmulator(variant, path).versionLine;
}

qint64 examinedVersionNumber(const EmulatorExamination &found)
{
    QString text = found.versionText();
    if (isAnyOf(found.variant, {EmulatorVariant::DbLv, EmulatorVariant::DbxExec}))
        text = found.ownVersionText();
    // App.DosbVersionLatest counts only when above 0; otherwise 74 stands in, so the number for an
    // unreadable version is never zero.
    return core::numericVersionOfText(text, App.DosbVersionLatest > 0 ? App.DosbVersionLatest : 74);
}

bool secureModeOffered(qint64 vv)
{
    return core::offersSecureMode(vv);
}

// The variant decides first and the build tag only for what is left: Staging tagged DosboxX still
// gets DbStagingIcon. The result is a picture's name, not a loaded picture.
QString emulatorPictureFor(EmulatorVariant variant, core::BuildTag buildTag)
{
    using platform::sameText;
    if (isAnyOf(variant, {EmulatorVariant::DOSBoxWrapper, EmulatorVariant::AppleScriptWrapper}))
        return QStringLiteral("dbWrap32");
    if (variant == EmulatorVariant::Boxer)
        return QStringLiteral("boxer32");
    if (variant == EmulatorVariant::DBGL)
        return QStringLiteral("dbgl32");
    if (isAnyOf(variant, {EmulatorVariant::DbxApp, EmulatorVariant::DbxExec}))
        return QStringLiteral("DbxIcon");
    if (variant == EmulatorVariant::Staging)
        return QStringLiteral("DbStagingIcon");
    return buildTag == core::BuildTag::DosboxX ? QStringLiteral("DbxIcon") : QStringLiteral("db32");
}

QList<EmulatorExamination> installedEmulators(QMap<QString, QString> *notAsked)
{
    // The list is a fresh look: a program that did not answer in time at the start is asked again.
    emulator::askAgainWhereNoAnswerCameInTime();
    // The order of gathering matters: of several paths to one file, the first is the one listed,
    // so the search path wins over the Applications folders.
    QStringList candidates;
    for (const char *name : {"dosbox", "dosbox-x", "dosbox-staging"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            candidates << path;
    }
    // Without a stored owner the home folder's name is used: /home/user gives "user".
    const QString owner = App.Ownername.isEmpty() ? QDir::home().dirName() : App.Ownername;
    for (const QString &folder :
         {platform::systemApplicationsFolder(), platform::userApplicationsFolder(owner)}) {
        // QDir takes an empty path as the current directory, whose items would then be listed as
        // installed.
        if (folder.isEmpty())
            continue;
        // Folders are listed beside files because a bundle is a folder; subfolders are not
        // searched.
        const QFileInfoList items = QDir(folder).entryInfoList(
            QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo &item : items) {
            if (emulator::variantForItemName(item.absoluteFilePath()) != EmulatorVariant::None)
                candidates << item.absoluteFilePath();
        }
    }
    QList<EmulatorExamination> found;
    QStringList seen;
    for (const QString &path : candidates) {
        // The canonical path resolves links, so two links to one program count as one.
        const QString canonical = QFileInfo(path).canonicalFilePath();
        if (seen.contains(canonical))
            continue;
        // Noted before the examination, so a program that fails is not asked again through another
        // link.
        seen << canonical;
        const EmulatorExamination examined = emulator::examineEmulator(path);
        // An unknown candidate is dropped without a word unless the sandbox gave a reason and the
        // caller passed a map for it.
        if (examined.known())
            found << examined;
        else if (notAsked && !examined.sandboxFailure.isEmpty())
            notAsked->insert(path, examined.sandboxFailure);
    }
    return found;
}

} // namespace preferences
