/*
 * Answers which keyboard layouts and code pages the emulator in use can load, from tables for
 * DOSBox-X and Staging and from a list of absent pages for plain DOSBox. The questions about
 * layouts and pages first look for the layout's row in the table of the emulator's family. No row
 * means that nothing is known and the layout is taken as present, while a row without pages means
 * that the layout cannot be loaded. The tables are constant, so the functions can be called in any
 * order.
 */
#include "core/KeybLayoutTable.h"

#include <QList>

#include "core/Dialect.h"
#include "platform/TextCompare.h"

namespace core {

using platform::sameText;

namespace {

// The code pages "keyb <layout> <code page>" loads as asked, per layout, as the real builds
// answered when every layout was tried with every code page of the lists: a page missing here
// is refused or, on Staging, reported as loaded while another one is ("keyb sq448 437" gives
// 852). A layout with no page is one the build has no file for.
struct KeybLayoutPages
{
    // Compared as a whole, so "gr" and "gr453" are separate layouts with separate rows.
    const char *layout;
    QList<qint64> pages;
};

// A numbered layout often takes the same pages as its plain one ("gk220" and "gk"), but not in
// every case: "fr120" has 30007 where "fr" has 30021, so neither row can stand for the other.
const KeybLayoutPages kDosboxXKeyb[] = {
    {"sq", {437, 850, 852, 853, 858}},
    {"sq448", {437, 850, 852, 853, 858}},
    {"be", {437, 850, 853, 858, 859, 30007}},
    {"br", {437, 850, 853, 858, 860}},
    {"br274", {437, 850, 853, 858, 860}},
    {"bg", {808, 850, 853, 855, 858, 866, 872}},
    {"bg241", {808, 850, 853, 855, 858, 866, 872}},
    {"cf", {850, 853, 858, 859, 863, 30022}},
    {"cf445", {850, 852, 853, 857, 858, 859, 863, 30001, 30007, 30020, 30022}},
    {"cz", {850, 852, 853, 858, 867}},
    {"cz243", {850, 852, 853, 858, 867}},
    {"dk", {850, 853, 858, 865, 30004}},
    {"fo", {850, 853, 858, 861}},
    {"su", {437, 808, 850, 853, 858, 859, 30000}},
    {"fr", {437, 850, 853, 858, 859, 30021}},
    {"fr120", {437, 850, 853, 858, 859, 30007}},
    {"gk", {737, 850, 851, 853, 858, 869}},
    {"gk220", {737, 850, 851, 853, 858, 869}},
    {"gk459", {737, 850, 851, 853, 858, 869}},
    {"gr", {437, 850, 852, 853, 858, 859, 30009, 30020}},
    {"gr453", {437, 850, 852, 853, 858, 859, 30009, 30020}},
    {"hr", {113, 850, 852, 853, 858}},
    {"hu", {850, 852, 853, 858}},
    {"hu208", {850, 852, 853, 858}},
    {"is", {850, 853, 858, 861}},
    {"is161", {850, 853, 858, 861}},
    {"it", {437, 850, 852, 853, 858, 869, 30007}},
    {"it142", {437, 850, 852, 853, 858, 869, 30007}},
    {"la", {437, 850, 853, 858, 30003, 30029, 30030}},
    {"mk", {850, 853, 855, 858, 872, 30009}},
    {"ml", {853}},
    {"nl", {437, 850, 853, 858, 30020}},
    {"no", {850, 853, 858, 865, 30000}},
    {"ph", {437, 850, 853, 858}},
    {"po", {850, 853, 858, 860}},
    {"pl", {667, 668, 790, 848, 849, 850, 852, 853, 858, 991, 58335}},
    {"pl214", {667, 668, 790, 848, 849, 850, 852, 853, 858, 991, 58335}},
    {"ro", {848, 850, 852, 853, 858, 30009, 30010}},
    {"ro446", {848, 850, 852, 853, 858, 30009, 30010}},
    {"ru", {437, 808, 850, 853, 855, 858, 866, 872}},
    {"ru443", {437, 808, 850, 853, 855, 858, 866, 872}},
    {"sk", {850, 852, 853, 858, 867}},
    {"sp", {437, 850, 853, 858, 30007}},
    {"sv", {437, 808, 850, 853, 858, 859, 30000}},
    {"sf", {437, 850, 853, 858, 859}},
    {"sg", {437, 850, 853, 858}},
    {"tr", {850, 853, 857, 858}},
    {"tr440", {850, 853, 857, 858}},
    {"tm", {852, 853, 59234}},
    {"uk", {437, 850, 852, 853, 858, 859, 30001}},
    {"uk168", {437, 850, 852, 853, 858, 859, 30001}},
    {"us", {437, 850, 853, 858, 859, 30021, 30023}},
    {"ux", {437, 850, 853, 858, 859, 30021, 30023, 30024, 30025, 30026}},
    {"dv", {437, 850, 853, 858}},
    {"lh", {437, 850, 853, 858}},
    {"rh", {437, 850, 853, 858}},
    {"yu", {113, 850, 852, 853, 858}},
    {"yc", {848, 850, 853, 855, 858, 872}},
    {"yc450", {848, 850, 853, 855, 858, 872}},
    {"cf501", {}},
    {"ml47", {}},
    {"tr179", {850, 853, 857, 858}},
};

// The unnumbered layouts have the same pages as on DOSBox-X. The numbered ones load a single page,
// or none for "cf501" and "ml47"; that single page is the one kDosboxXLayoutPage gives for the
// same layout. "gr453" thus takes only 858 here, against eight pages on DOSBox-X.
const KeybLayoutPages kStagingKeyb[] = {
    {"sq", {437, 850, 852, 853, 858}},
    {"sq448", {852}},
    {"be", {437, 850, 853, 858, 859, 30007}},
    {"br", {437, 850, 853, 858, 860}},
    {"br274", {858}},
    {"bg", {808, 850, 853, 855, 858, 866, 872}},
    {"bg241", {872}},
    {"cf", {850, 853, 858, 859, 863, 30022}},
    {"cf445", {858}},
    {"cz", {850, 852, 853, 858, 867}},
    {"cz243", {852}},
    {"dk", {850, 853, 858, 865, 30004}},
    {"fo", {850, 853, 858, 861}},
    {"su", {437, 808, 850, 853, 858, 859, 30000}},
    {"fr", {437, 850, 853, 858, 859, 30021}},
    {"fr120", {859}},
    {"gk", {737, 850, 851, 853, 858, 869}},
    {"gk220", {869}},
    {"gk459", {869}},
    {"gr", {437, 850, 852, 853, 858, 859, 30009, 30020}},
    {"gr453", {858}},
    {"hr", {113, 850, 852, 853, 858}},
    {"hu", {850, 852, 853, 858}},
    {"hu208", {852}},
    {"is", {850, 853, 858, 861}},
    {"is161", {858}},
    {"it", {437, 850, 852, 853, 858, 869, 30007}},
    {"it142", {858}},
    {"la", {437, 850, 853, 858, 30003, 30029, 30030}},
    {"mk", {850, 853, 855, 858, 872, 30009}},
    {"ml", {853}},
    {"nl", {437, 850, 853, 858, 30020}},
    {"no", {850, 853, 858, 865, 30000}},
    {"ph", {437, 850, 853, 858}},
    {"po", {850, 853, 858, 860}},
    {"pl", {667, 668, 790, 848, 849, 850, 852, 853, 858, 991, 58335}},
    {"pl214", {852}},
    {"ro", {848, 850, 852, 853, 858, 30009, 30010}},
    {"ro446", {852}},
    {"ru", {437, 808, 850, 853, 855, 858, 866, 872}},
    {"ru443", {808}},
    {"sk", {850, 852, 853, 858, 867}},
    {"sp", {437, 850, 853, 858, 30007}},
    {"sv", {437, 808, 850, 853, 858, 859, 30000}},
    {"sf", {437, 850, 853, 858, 859}},
    {"sg", {437, 850, 853, 858}},
    {"tr", {850, 853, 857, 858}},
    {"tr440", {857}},
    {"tm", {852, 853, 59234}},
    {"uk", {437, 850, 852, 853, 858, 859, 30001}},
    {"uk168", {858}},
    {"ux", {437, 850, 853, 858, 859, 30021, 30023, 30024, 30025, 30026}},
    {"dv", {437, 850, 853, 858}},
    {"lh", {437, 850, 853, 858}},
    {"rh", {437, 850, 853, 858}},
    {"yu", {113, 850, 852, 853, 858}},
    {"yc", {848, 850, 853, 855, 858, 872}},
    {"yc450", {872}},
    {"cf501", {}},
    {"ml47", {}},
    {"us", {437, 850, 853, 858, 859, 30021, 30023}},
    {"tr179", {857}},
};

// The code page DOSBox-X 2023.03.31 loads each layout with when no code page is asked for.
struct LayoutCodePage
{
    const char *layout;
    qint64 page;
};

// "cf501" and "ml47" have a page here although their rows in kDosboxXKeyb are empty, so finding a
// page does not show that the layout can be loaded; keybHasLayout tells that.
const LayoutCodePage kDosboxXLayoutPage[] = {
    {"sq", 852},    {"sq448", 852}, {"be", 859},    {"br", 858},    {"br274", 858}, {"bg", 872},
    {"bg241", 872}, {"cf", 858},    {"cf445", 858}, {"cz", 852},    {"cz243", 852}, {"dk", 858},
    {"fo", 850},    {"su", 858},    {"fr", 859},    {"fr120", 859}, {"gk", 869},    {"gk220", 869},
    {"gk459", 869}, {"gr", 858},    {"gr453", 858}, {"hr", 852},    {"hu", 852},    {"hu208", 852},
    {"is", 858},    {"is161", 858}, {"it", 858},    {"it142", 858}, {"la", 858},    {"mk", 872},
    {"ml", 853},    {"nl", 858},    {"no", 858},    {"ph", 858},    {"po", 858},    {"pl", 852},
    {"pl214", 852}, {"ro", 852},    {"ro446", 852}, {"ru", 808},    {"ru443", 808}, {"sk", 852},
    {"sp", 858},    {"sv", 858},    {"sf", 858},    {"sg", 858},    {"tr", 857},    {"tr440", 857},
    {"tm", 852},    {"uk", 858},    {"uk168", 858}, {"us", 437},    {"ux", 437},    {"dv", 858},
    {"lh", 858},    {"rh", 858},    {"yu", 852},    {"yc", 872},    {"yc450", 872}, {"cf501", 437},
    {"ml47", 437},  {"tr179", 857}, {"none", 437},
};

// The layouts Staging 0.80's "keyb" loads only with a code page: alone they give "No layout in fo
// for codepage -1" (or "Keyboard file fr120 not found") and US stays.
const char *const kStagingNeedsCodePage[] = {"fo", "ml", "yu", "fr120", "tr179"};

// Finds the layout's row for DOSBox-X or Staging. The result points into a constant table, so it
// stays valid and is not to be freed. It is null on plain DOSBox and for a layout the table does
// not list; callers must keep this apart from a row with no pages.
const KeybLayoutPages *forkKeybRow(const EmulatorFacts &facts, const QString &layout)
{
    const QString code = layout.trimmed();
    // Taking the table by reference keeps its array type, which the loop needs to know where the
    // rows end.
    auto find = [&code](const auto &rows) -> const KeybLayoutPages * {
        for (const KeybLayoutPages &row : rows) {
            if (sameText(code, row.layout))
                return &row;
        }
        return nullptr;
    };
    switch (familyOf(facts)) {
    case EmulatorFamily::DOSBoxX:
        return find(kDosboxXKeyb);
    case EmulatorFamily::Staging:
        return find(kStagingKeyb);
    case EmulatorFamily::PlainDOSBox:
        break;
    }
    return nullptr;
}

} // namespace

// Only a row that is there and empty says no. "ml47" is refused on both forks, while a layout
// without a row, or any layout on plain DOSBox, passes.
bool keybHasLayout(const EmulatorFacts &facts, const QString &layout)
{
    const KeybLayoutPages *row = forkKeybRow(facts, layout);
    return !row || !row->pages.isEmpty();
}

// Whether "keyb" with the layout and no code page loads it. On Staging "fr120" has a row with 859
// and so passes the first check, but is then refused by the list; on DOSBox-X the same layout is
// accepted.
bool keybLoadsLayoutAlone(const EmulatorFacts &facts, const QString &layout)
{
    if (!keybHasLayout(facts, layout))
        return false;
    if (familyOf(facts) != EmulatorFamily::Staging)
        return true;
    for (const char *code : kStagingNeedsCodePage) {
        if (sameText(layout.trimmed(), code))
            return false;
    }
    return true;
}

// This is about the layout setting, not the "keyb" command, and the two differ on Staging: "nl" is
// refused here but accepted by keybLoadsLayoutAlone, while "fo" is the other way round.
bool layoutSettingLoadsLayout(const EmulatorFacts &facts, const QString &layout)
{
    if (!keybHasLayout(facts, layout))
        return false;
    return familyOf(facts) != EmulatorFamily::Staging || !sameText(layout.trimmed(), "nl");
}

bool keybMayReplaceSettingLayout(const EmulatorFacts &facts)
{
    return familyOf(facts) != EmulatorFamily::PlainDOSBox;
}

// On the forks the row decides alone: with "sq448" on Staging, "852" gives true and "437" false.
// Without a row the checks for plain DOSBox below apply, also to an unlisted layout on a fork.
bool keybCodePageLoads(const EmulatorFacts &facts, const QString &layout, const QString &codePage)
{
    if (const KeybLayoutPages *row = forkKeybRow(facts, layout)) {
        bool number = false;
        const qint64 page = codePage.trimmed().toLongLong(&number);
        // Text that is not a number, an empty one included, is refused before its page of 0 is
        // looked up.
        return number && row->pages.contains(page);
    }
    // For a build that is not a checked release nothing is ruled out, not even text that is no
    // number. The list of missing pages below therefore speaks for checked releases only.
    if (!isCheckedRelease(facts))
        return true;
    bool ok = false;
    const qint64 page = codePage.trimmed().toLongLong(&ok);
    if (!ok)
        return false;
    static const QList<qint64> missing
        = {113, 667, 668, 790, 848, 849, 859, 860, 861, 863, 865, 867, 991, 57781, 58335, 59234};
    // These pages are refused whatever the layout: 30021 falls in the range and 865 is in the
    // list, while 437 and 850 go on to the Maltese check.
    if (missing.contains(page) || (page >= 30000 && page <= 30099))
        return false;
    // Both Maltese layouts lack 858 ("No layout in ml47 for codepage 858" on 0.74-3).
    const QString code = layout.trimmed();
    // Only the pair is refused: "ml" with 850 passes, and so does "gr" with 858.
    return !((sameText(code, "ml") || sameText(code, "ml47")) && page == 858);
}

// Gives 0 for another family and for a layout not in the table, so callers must take 0 as no known
// page and not as a code page. On DOSBox-X "ru" gives 808, and "none" gives 437.
qint64 dosboxXLayoutCodePage(const EmulatorFacts &facts, const QString &layout)
{
    if (familyOf(facts) != EmulatorFamily::DOSBoxX)
        return 0;
    for (const LayoutCodePage &row : kDosboxXLayoutPage) {
        if (sameText(layout.trimmed(), row.layout))
            return row.page;
    }
    return 0;
}

} // namespace core
