#include "toolbox/ToolboxListChoice.h"

#include <QDir>

#include "core/App.h"
#include "core/Messages.h"
#include "core/SavesHeld.h"
#include "core/StartupProgress.h"
#include "data/SlotRepairs.h"
#include "toolbox/ToolboxEntries.h"
#include "toolbox/ToolboxListsV7.h"
#include "toolbox/ToolboxTexts.h"

namespace toolbox {

namespace {

using ReadStatus = ToolboxListReadResult::Status;

bool blocked(const QString &path)
{
    return App.SettingsFilesNotToWrite.contains(path);
}

void setAvailability(ToolboxList list)
{
    // The main window's list numbers: 0 the included games, 2 the Toolbox programs.
    const std::size_t element = list == ToolboxList::Programs ? 2 : 0;
    const ToolboxListShape &shape = toolboxListShape(list);
    bool icon = false;
    for (qint64 s = shape.firstSlot; s <= shape.lastSlot && hasSlot(s); ++s)
        icon |= !slotAt(s).Gameicofile.isEmpty();
    App.GameIcoisAvailable[element] = icon;
}

} // namespace

QString refusedToolboxListOlderUsedMessage(const ToolboxListReadResult &result,
                                           const ToolboxListReadResult &older)
{
    return ToolboxListOlderUsedText().arg(QDir::toNativeSeparators(result.filePath),
                                          QDir::toNativeSeparators(older.filePath));
}

ToolboxListChoice chooseToolboxList(ToolboxList list, bool write)
{
    const core::SavesHeld held;
    core::advanceStartupProgress(list == ToolboxList::Programs
                                     ? core::StartupStep::ChooseToolboxPrograms
                                     : core::StartupStep::ChooseIncludedGames);
    const ToolboxListShape &shape = toolboxListShape(list);
    ToolboxListChoice choice;
    choice.list = list;
    choice.read = commitToolboxList(readToolboxList(list));
    if (choice.read.status != ReadStatus::NotFound)
        App.TbExistedBefore = true;
    if (choice.read.ok()) {
        choice.source = 2;
    } else {
        // Where the current list is missing or refused, the previous format's list, which is
        // read but never written.
        choice.previous = commitToolboxList7(list, readToolboxList7(list));
        if (choice.previous.ok()) {
            choice.source = 1;
            if (choice.read.status != ReadStatus::NotFound && !blocked(choice.read.filePath)) {
                App.SettingsFilesNotToWrite.append(choice.read.filePath);
                core::showWarning(refusedToolboxListOlderUsedMessage(choice.read, choice.previous),
                                  choice.read.reason);
            }
        } else {
            refuseToolboxList(choice.read);
            refuseToolboxList7(list, choice.previous);
            // The whole built-in entries, their DOSBox settings included, also when another list
            // was found: an entry without them could not run.
            const bool existed = App.TbExistedBefore;
            App.TbExistedBefore = false;
            if (list == ToolboxList::Programs) {
                setToolboxPrograms();
            } else {
                core::advanceStartupProgress(core::StartupStep::BuiltInIncludedGames);
                setIncludedGames();
            }
            App.TbExistedBefore = existed;
            choice.source = 0;
        }
        // Entries taken over from the previous format or from the program are not on disk yet.
        App.NowSaveToolbox = true;
    }
    App.ReadOldPrefs = choice.source;

    // The repairs each source needs, over the list's own slots only.
    const qint64 first = shape.firstSlot;
    const qint64 last = shape.lastSlot;
    if (list == ToolboxList::Programs) {
        if (choice.source == 0)
            data::repairOutOfRangeValues(first, last);
        if (choice.source <= 1)
            data::repairCpuCore(first, last);
    } else {
        if (choice.source == 0)
            data::repairOutOfRangeValues(first, last);
        else
            data::repairCpuCore(first, last);
        // A list of the previous format from before the Windows games gets their built-in
        // entries.
        if (choice.source == 1 && hasSlot(11) && slotAt(11).GameTitle.isEmpty())
            setIncludedGames();
    }
    data::repairMidiValues(first, last);

    setAvailability(list);
    if (write && App.NowSaveToolbox) {
        choice.save = writeToolboxList(list);
        choice.written = choice.save.saved();
    }
    return choice;
}

void chooseToolboxLists()
{
    chooseToolboxList(ToolboxList::Programs, false);
    chooseToolboxList(ToolboxList::IncludedGames, false);
}

} // namespace toolbox
