/*
 * Puts together what a folder dialog needs to ask for a slot's captures folder: two translated
 * texts and a start folder worked out from the slot's short name and the disk. Nothing is stored
 * or created here.
 */
#include "entries/CapturesFolder.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "core/App.h"
#include "core/GameSlot.h"
#include "entries/ProfileNames.h"
#include "platform/SpecialFolders.h"

namespace entries {

namespace {

// The preferences' own texts, under their translation key.
QString CapturesTitleText()
{
    return QCoreApplication::translate("PreferencesModul", "Select the 'Captures' folder",
                                       "CapturesTitleText");
}

QString CapturesPromptText()
{
    return QCoreApplication::translate("PreferencesModul",
                                       "Select the folder where you want to save the DOSBox "
                                       "captures",
                                       "CapturesPromptText");
}

} // namespace

QString capturesStartFolder(qint64 slot, const QString &workingCopy)
{
    // hasSlot comes first because slotAt reads the slot; a slot that fails it ends at Documents.
    if (workingCopy.isEmpty() && hasSlot(slot)) {
        const QString shortName = slotAt(slot).ProfilShortname.toString();
        if (isUsableShortName(shortName)) {
            const QString profile = profileFolderPath(shortName);
            // A profile folder not yet on the disk, or a plain file of that name, is passed over
            // for Documents.
            if (QFileInfo(profile).isDir())
                return profile;
        }
    }
    return platform::documentsFolder();
}

CapturesRequest capturesRequest(qint64 slot, const QString &workingCopy)
{
    return {CapturesTitleText(), CapturesPromptText(), capturesStartFolder(slot, workingCopy)};
}

} // namespace entries
