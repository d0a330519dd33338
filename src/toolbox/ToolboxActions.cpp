/*
 * Opens the Toolbox dialogs without blocking and stores their answers from signal handlers. Each
 * function reads the state it needs, shows its dialog with open() and returns before the user has
 * answered. The handlers use the dialog as their context object, so they end with it. The dialogs
 * delete themselves on close, so a caller must not keep a returned pointer beyond that.
 */
#include "toolbox/ToolboxActions.h"

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/GameSlot.h"
#include "core/Messages.h"
#include "mounting/ToolboxDrive.h"
#include "platform/PathForms.h"
#include "settings/sound/SoundChoices.h"
#include "toolbox/ToolboxAboutSheet.h"
#include "toolbox/ToolboxDriveDialog.h"
#include "toolbox/ToolboxFolders.h"
#include "toolbox/ToolboxTexts.h"
#include "ui/ResetSettingsSheet.h"

namespace toolbox {

ToolboxDriveDialog *openToolboxDriveDialog(QWidget *window)
{
    const qint64 slot = App.CurrentSelGame;
    // No game selected, or a selection beyond the list, opens nothing, and the caller gets a null
    // pointer.
    if (slot < 0 || slot >= qint64(App.Games.size()))
        return nullptr;
    const bool stored = App.Games[std::size_t(slot)].MountToolboxDoit;
    // The sheet says whether there is a copy to mount: it looks again, as the run will, since the
    // copy may have been removed (or left unfinished) since the last look.
    const bool copyPresent = !mounting::refreshToolboxCopy().isEmpty();
    auto *dialog = new ToolboxDriveDialog(
        stored, App.MountToolboxasdrive.isEmpty() ? QStringLiteral("T:") : App.MountToolboxasdrive,
        copyPresent, window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The list may have shrunk while the dialog was open, so the slot is tested again: with slot 4
    // and only 4 games left the answer is dropped. An unchanged answer does not reach editSlot.
    QObject::connect(dialog, &ToolboxDriveDialog::chosen, dialog, [slot](bool mounted) {
        if (slot < qint64(App.Games.size())
            && App.Games[std::size_t(slot)].MountToolboxDoit != mounted)
            editSlot(slot, [mounted](GameSlot &g) { g.MountToolboxDoit = mounted; });
    });
    dialog->open();
    return dialog;
}

ToolboxAboutSheet *openToolboxAboutSheet(QWidget *window)
{
    // The stored letter goes in as it is and the sheet reduces it. With no letter stored the sheet
    // shows "T:", and OK then stores "T:", since the two differ.
    auto *sheet = new ToolboxAboutSheet(App.MountToolboxasdrive, window);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(sheet, &ToolboxAboutSheet::chosen, sheet, [](const QString &letter) {
        // OK on the letter in use changes nothing: the games' GUS folders stay as they are.
        if (letter == App.MountToolboxasdrive)
            return;
        App.MountToolboxasdrive = letter;
        settings::setUltradirAll(letter);
    });
    sheet->open();
    return sheet;
}

void askInformationProgramUpdate(QWidget *window)
{
    const QString shipped = platform::fullHostPath(App.PathToToolbox[0]);
    const QString copy = platform::fullHostPath(App.PathToToolbox[1]);
    // Tested before a sheet is made, so a start with nothing to ask shows no window.
    if (!informationProgramQuestionDue(shipped, copy))
        return;
    auto *sheet = new ui::ResetSettingsSheet(startup::ResetQuestion::CopyTolbrek, {}, window);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(
        sheet, &ui::ResetSettingsSheet::answered, sheet,
        [shipped, copy](const startup::ResetSheetAnswer &answer) {
            // A refusal goes through here too, with the state of the box, and not just a
            // confirmation. The paths are captured by value because the function has returned by
            // the time the answer comes.
            if (!applyInformationProgramAnswer(answer.confirmed, answer.boxTicked, shipped, copy))
                core::showWarning(InformationProgramFailedText());
        });
    sheet->open();
}

} // namespace toolbox
