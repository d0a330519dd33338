// The readers of the program's own stored lists, fed any bytes as a file copied from another
// machine or an older version: the games list of the current format and of format 7, and the two
// Toolbox lists of both formats. The first byte chooses the reader.

#include <QDirIterator>

#include "FuzzCommon.h"
#include "common/GamesList7Fixtures.h"
#include "common/ToolboxList7Fixtures.h"
#include "core/App.h"
#include "data/GamesList7Reader.h"
#include "data/GamesListCommit.h"
#include "data/GamesListReader.h"
#include "toolbox/ToolboxLists.h"
#include "toolbox/ToolboxListsV7.h"

// The selector given to each seed has to match the case of the switch in LLVMFuzzerTestOneInput
// that reads its format. All of them are below 0x80, so a seed as written is read but not
// committed.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    mvfuzz::start(argc, argv);
    if (!mvfuzz::seedsFolder().isEmpty()) {
        // The games lists the tests read, format 7 lists of every revision, both Toolbox lists
        // as the program writes them and in format 7.
        QDirIterator lists(QStringLiteral(MV_SOURCE_DIR "/tests/data/data"));
        // The iterator also returns folders, so the entry just passed is checked with isFile()
        // before its bytes are taken. It does not descend into subfolders.
        while (lists.hasNext()) {
            const QString path = lists.next();
            if (lists.fileInfo().isFile())
                mvfuzz::putSeed(lists.fileName(), 0, mvfuzz::fileBytes(path));
        }
        // Each revision gives three seeds, 18 in all, with the revision in the name so that none
        // overwrites another.
        for (int revision = 1; revision <= 6; ++revision) {
            // The second record of the list is made from this full game, the first from a default
            // one, so each seed holds both shapes.
            mvtest::Game full;
            full.full = true;
            mvfuzz::putSeed(QStringLiteral("list7-%1").arg(revision), 1,
                            mvtest::list7(revision,
                                          {mvtest::record7(revision, {}),
                                           mvtest::record7(revision, full, "~/Images")}));
            mvfuzz::putSeed(QStringLiteral("toolbox7-programs-%1").arg(revision), 4,
                            mvtest::toolboxList7(revision, 1, mvtest::toolboxEntries7(5)));
            mvfuzz::putSeed(QStringLiteral("toolbox7-games-%1").arg(revision), 5,
                            mvtest::toolboxList7(revision, 6, mvtest::toolboxEntries7(8)));
        }
        // Composed from the state mvfuzz::start left, as nothing has been read or committed yet.
        mvfuzz::putSeed(QStringLiteral("toolbox-programs"), 2,
                        toolbox::composeToolboxList(toolbox::ToolboxList::Programs));
        mvfuzz::putSeed(QStringLiteral("toolbox-games"), 3,
                        toolbox::composeToolboxList(toolbox::ToolboxList::IncludedGames));
        std::exit(0);
    }
    return 0;
}

// Stores the input as a file, reads it with the chosen reader and, if the top bit of the first
// byte is set, commits the result to the application's state, which is then reset.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // The same path serves every input; putFile truncates it, so no bytes of a longer earlier
    // input remain.
    const QString path = mvfuzz::home() + QStringLiteral("/list");
    mvfuzz::putFile(path, data + 1, size - 1);
    // The top bit is free for this because 128 is a multiple of 8 and leaves the choice of reader
    // alone: 0x01 and 0x81 both reach case 1, but only 0x81 commits.
    const bool commit = data[0] & 0x80;
    switch (data[0] % 8) {
    case 0: {
        // The callback hands over default layout names at once.
        data::GamesListRead read = data::readGamesListFileSilently(path, [] {
            return std::optional<core::KeyboardLayoutNames>(core::KeyboardLayoutNames());
        });
        if (commit)
            data::commitGamesList(std::move(read));
        break;
    }
    case 1: {
        data::GamesListRead read = data::readGamesList7File(path);
        if (commit)
            data::commitGamesList(std::move(read));
        break;
    }
    // Both lists share one reader, told by its argument which list the file is: 2 means Programs,
    // 3 IncludedGames.
    case 2:
    case 3: {
        const auto list = data[0] % 8 == 2 ? toolbox::ToolboxList::Programs
                                           : toolbox::ToolboxList::IncludedGames;
        toolbox::ToolboxListRead read = toolbox::readToolboxList(list, path);
        if (commit)
            toolbox::commitToolboxList(std::move(read));
        break;
    }
    // Selectors 4 and 5 pair up in the same way for format 7, but here the commit has to be told
    // the list as well.
    case 4:
    case 5: {
        const auto list = data[0] % 8 == 4 ? toolbox::ToolboxList::Programs
                                           : toolbox::ToolboxList::IncludedGames;
        toolbox::ToolboxListRead read = toolbox::readToolboxList7(list, path);
        if (commit)
            toolbox::commitToolboxList7(list, std::move(read));
        break;
    }
    // Remainders 6 and 7 land here, on the reader that takes no callback for the layout names.
    default: {
        data::GamesListRead read = data::readGamesListFile(path);
        if (commit)
            data::commitGamesList(std::move(read));
        break;
    }
    }
    // A commit changes state that outlives this call. The same two calls, in the same order, as at
    // the end of mvfuzz::start keep the next input from depending on this one, so that a failure
    // can be repeated from its input alone.
    if (commit) {
        resetAppForTesting();
        data::sizeGameSlots();
    }
    return 0;
}
