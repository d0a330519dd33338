/*
 * Holds the keyboard layout lists of the emulator versions and turns a game's stored layout, group
 * and code page into rows, codes and a "keyb" command. A version number picks one of three
 * constant tables; a stored text is matched against that table's rows by name or old code, and the
 * layout group settles which row is meant where two read the same. The group is also the index
 * into the code page table, whose pages are then filtered by what the emulator loads. Nothing here
 * changes a game or keeps state: names are built anew in the running language on each call, so row
 * numbers hold only for the version they were asked for.
 */
#include "settings/keyboard/KeyboardLayouts.h"

#include <algorithm>
#include <numeric>

#include <QCollator>

#include "core/Dialect.h"
#include "core/KeybLayoutTable.h"
#include "core/MorvalinthTexts.h"
#include "core/NumericVersion.h"
#include "core/VersionNumbers.h"
#include "settings/keyboard/KeyboardLayoutCodes.h"

namespace settings {

namespace {

// The 17 layouts of 0.70 and 0.71, each also chosen by its old DOS code.
const KeyboardLayoutRow kList71[] = {
    {"KeybUSstdName", "us"}, {"KeybBGName", "bg"}, {"KeybCZName", "cz243"}, {"KeybSUName", "su"},
    {"KeybFRName", "fr"},    {"KeybGKName", "gk"}, {"KeybGRName", "gr"},    {"KeybHRName", "hr"},
    {"KeybHUName", "hu"},    {"KeybITName", "it"}, {"KeybNLName", "nl"},    {"KeybNOName", "no"},
    {"KeybPLName", "pl"},    {"KeybRUName", "ru"}, {"KeybSKName", "sk"},    {"KeybSPName", "sp"},
    {"KeybSVName", "sv"},
};

// The 48 layouts of 0.72.
const KeyboardLayoutRow kList72[] = {
    {"KeybAlbaniaNDName", nullptr}, {"KeybAustralName", nullptr},  {"KeybAustriaName", nullptr},
    {"KeybBeName", nullptr},        {"KeybBOSName", nullptr},      {"KeybBrAbntName", nullptr},
    {"KeybBGName", "bg"},           {"KeybCANstdName", nullptr},   {"KeybCZName", "cz243"},
    {"KeybCroaName", nullptr},      {"KeybDKname", nullptr},       {"KeybFOName", nullptr},
    {"KeybSUName", "su"},           {"KeybFRName", "fr"},          {"KeybGKName", "gk"},
    {"KeybGRName", "gr"},           {"KeybHRName", "hr"},          {"KeybHUName", "hu"},
    {"KeybirlandName", nullptr},    {"KeybISName", nullptr},       {"KeybITName", "it"},
    {"KeybLatAmName", nullptr},     {"KeybMKName", nullptr},       {"KeybMLName", nullptr},
    {"KeybNLName", "nl"},           {"KeybNZName", nullptr},       {"KeybNOName", "no"},
    {"KeybPHName", nullptr},        {"KeybPOName", nullptr},       {"KeybPLName", "pl"},
    {"KeybROName", nullptr},        {"KeybRUName", "ru"},          {"KeybSerbName", nullptr},
    {"KeybSKName", "sk"},           {"KeybSloName", nullptr},      {"KeybSouthAfrName", nullptr},
    {"KeybSPName", "sp"},           {"KeybSVName", "sv"},          {"KeybSFName", nullptr},
    {"KeybSGName", nullptr},        {"KeybTRQuertyName", nullptr}, {"KeybTMName", nullptr},
    {"KeybUKName", nullptr},        {"KeybUSstdName", "us"},       {"KeybUSintlName", nullptr},
    {"KeybUSdvName", nullptr},      {"KeybUSdvlhName", nullptr},   {"KeybUSdvrhName", nullptr},
};

// All 70 layouts, for every other version.
const KeyboardLayoutRow kListAll[] = {
    {"KeybAlbaniaNDName", nullptr}, {"KeybAlbaniaName", nullptr},   {"KeybAustralName", nullptr},
    {"KeybAustriaName", nullptr},   {"KeybAustriaDLName", nullptr}, {"KeybBeName", nullptr},
    {"KeybBOSName", nullptr},       {"KeybBrAbntName", nullptr},    {"KeybBRUSName", nullptr},
    {"KeybBGName", "bg"},           {"KeybBG102Name", nullptr},     {"KeybCANstdName", nullptr},
    {"KeybCANDLName", nullptr},     {"KeybCANLegacyName", nullptr}, {"KeybCZName", "cz243"},
    {"KeybCZStdName", nullptr},     {"KeybCroaName", nullptr},      {"KeybDKname", nullptr},
    {"KeybFOName", nullptr},        {"KeybSUName", "su"},           {"KeybFRName", "fr"},
    {"KeybFRCommaName", nullptr},   {"KeybGKName", "gk"},           {"KeybGK220Name", nullptr},
    {"KeybGK101Name", nullptr},     {"KeybGRName", "gr"},           {"KeybGRDLName", nullptr},
    {"KeybHRName", "hr"},           {"KeybHUName", "hu"},           {"KeybHU102Name", nullptr},
    {"KeybirlandName", nullptr},    {"KeybIRAltName", nullptr},     {"KeybISName", nullptr},
    {"KeybIS102Name", nullptr},     {"KeybITName", "it"},           {"KeybITCommaName", nullptr},
    {"KeybLatAmName", nullptr},     {"KeybMKName", nullptr},        {"KeybML47Name", nullptr},
    {"KeybMLName", nullptr},        {"KeybNLName", "nl"},           {"KeybNZName", nullptr},
    {"KeybNOName", "no"},           {"KeybPHName", nullptr},        {"KeybPOName", nullptr},
    {"KeybPLName", "pl"},           {"KeybPL102Name", nullptr},     {"KeybROName", nullptr},
    {"KeybROQuertyName", nullptr},  {"KeybRUName", "ru"},           {"KeybRUTWName", nullptr},
    {"KeybSerbName", nullptr},      {"KeybSerbNDName", nullptr},    {"KeybSKName", "sk"},
    {"KeybSloName", nullptr},       {"KeybSouthAfrName", nullptr},  {"KeybSPName", "sp"},
    {"KeybSVName", "sv"},           {"KeybSFName", nullptr},        {"KeybSGName", nullptr},
    {"KeybTRQuertyName", nullptr},  {"KeybTRNonStdName", nullptr},  {"KeybTMName", nullptr},
    {"KeybUKName", nullptr},        {"KeybUKaltName", nullptr},     {"KeybUSstdName", "us"},
    {"KeybUSintlName", nullptr},    {"KeybUSdvName", nullptr},      {"KeybUSdvlhName", nullptr},
    {"KeybUSdvrhName", nullptr},
};

// Ties a layout's text key to its group. Variants of one layout share a group and with it their
// code pages: "KeybGKName", "KeybGK220Name" and "KeybGK101Name" are all 14.
struct GroupRow
{
    const char *key;
    // Also the index into kCodePages, so it must stay within 0 to 47.
    qint64 group;
};

// In the order they are tested: the first equal name decides.
const GroupRow kGroups[] = {
    {"KeybAlbaniaNDName", 0}, {"KeybAlbaniaName", 0},   {"KeybAustralName", 1},
    {"KeybAustriaName", 2},   {"KeybAustriaDLName", 2}, {"KeybBeName", 3},
    {"KeybBOSName", 4},       {"KeybBrAbntName", 5},    {"KeybBRUSName", 5},
    {"KeybBGName", 6},        {"KeybBG102Name", 6},     {"KeybCANstdName", 7},
    {"KeybCANDLName", 7},     {"KeybCANLegacyName", 7}, {"KeybCZName", 8},
    {"KeybCZStdName", 8},     {"KeybCroaName", 9},      {"KeybDKname", 10},
    {"KeybFOName", 11},       {"KeybSUName", 12},       {"KeybFRName", 13},
    {"KeybFRCommaName", 13},  {"KeybGKName", 14},       {"KeybGK220Name", 14},
    {"KeybGK101Name", 14},    {"KeybGRName", 15},       {"KeybGRDLName", 15},
    {"KeybHRName", 16},       {"KeybHUName", 17},       {"KeybHU102Name", 17},
    {"KeybirlandName", 18},   {"KeybIRAltName", 18},    {"KeybISName", 19},
    {"KeybIS102Name", 19},    {"KeybITName", 20},       {"KeybITCommaName", 20},
    {"KeybLatAmName", 21},    {"KeybMKName", 22},       {"KeybMLName", 23},
    {"KeybML47Name", 23},     {"KeybNLName", 24},       {"KeybNZName", 25},
    {"KeybNOName", 26},       {"KeybPHName", 27},       {"KeybPOName", 28},
    {"KeybPLName", 29},       {"KeybPL102Name", 29},    {"KeybROName", 30},
    {"KeybROQuertyName", 30}, {"KeybRUName", 31},       {"KeybRUTWName", 31},
    {"KeybSerbName", 32},     {"KeybSerbNDName", 32},   {"KeybSKName", 33},
    {"KeybSloName", 34},      {"KeybSouthAfrName", 35}, {"KeybSPName", 36},
    {"KeybSVName", 37},       {"KeybSFName", 38},       {"KeybSGName", 39},
    {"KeybTRQuertyName", 40}, {"KeybTRNonStdName", 40}, {"KeybTMName", 41},
    {"KeybUKName", 42},       {"KeybUKaltName", 42},    {"KeybUSstdName", 43},
    {"KeybUSintlName", 44},   {"KeybUSdvName", 45},     {"KeybUSdvlhName", 46},
    {"KeybUSdvrhName", 47},
};

// The code pages of one group. An initializer_list only refers to its numbers; they last as long
// as the constant table built from them, and codePagesOfGroup copies them out.
struct CodePageRow
{
    // The order counts: where a layout needs a code page and the stored one does not load,
    // keybCommandForLayout takes the first of these that does.
    std::initializer_list<qint64> pages;
    // Appended for versions above 72.
    std::initializer_list<qint64> newer;
};

// The position of a row is its group number, so a row put in the middle would shift the pages of
// every group after it. Repeated pages, such as 30000 in row 12, are kept because codePageRowIndex
// counts them.
const CodePageRow kCodePages[48] = {
    {{852, 858, 850, 437}, {}},
    {{858, 859, 853, 850, 437, 30021, 30023}, {}},
    {{858, 850, 859, 437, 852, 853, 30009, 30020}, {}},
    {{858, 859, 850, 437, 30007}, {}},
    {{852, 113, 858, 850}, {}},
    {{858, 850, 437}, {}},
    {{872, 855, 858, 850}, {}},
    {{858, 850, 863, 859, 30022}, {}},
    {{852, 858, 850, 867}, {}},
    {{852, 113, 858, 850}, {}},
    {{858, 850, 865, 30004}, {}},
    {{850, 858}, {861}},
    {{858, 859, 850, 437, 30000, 30000}, {}},
    {{858, 859, 850, 437, 30021}, {}},
    {{869, 737, 851, 858, 850}, {}},
    {{858, 850, 859, 437, 852, 853, 30009, 30020}, {}},
    {{852, 113, 858, 850}, {}},
    {{852, 858, 850, 57781}, {}},
    {{858, 850, 437, 30001, 859, 853, 852}, {}},
    {{858}, {861, 850}},
    {{858, 850, 437, 852, 869, 869, 30007}, {}},
    {{858, 850, 437, 30003, 30029, 30030}, {}},
    {{872, 855, 858, 850}, {30009}},
    {{853}, {858}},
    {{858, 850, 437, 30020}, {}},
    {{858, 859, 853, 850, 437, 30021, 30023}, {}},
    {{858, 850, 865, 30000, 30000}, {}},
    {{858, 850, 437}, {}},
    {{858, 850, 860}, {}},
    {{852, 668, 991, 790, 667, 848, 848, 849, 849, 858, 850, 58335}, {}},
    {{852, 858, 850}, {848, 30010, 30009}},
    {{808, 866, 872, 855, 858, 850, 437}, {}},
    {{872, 855}, {848, 858, 850}},
    {{852, 858, 850, 867}, {}},
    {{852, 113, 858, 850}, {}},
    {{858, 859, 853, 850, 437, 30021, 30023}, {}},
    {{858, 850, 437, 30007}, {}},
    {{858, 859, 850, 437, 30000, 30000}, {}},
    {{858, 850, 437, 859}, {}},
    {{858, 850, 437}, {}},
    {{857, 858, 850, 853}, {}},
    {{852}, {59234}},
    {{858, 850, 437, 30001, 859, 853, 852}, {}},
    {{858, 859, 853, 850, 437, 30021, 30023}, {}},
    {{858, 850, 437}, {858, 30021, 30023, 30024, 30025, 30026}},
    {{858, 850, 437}, {}},
    {{858, 850, 437}, {}},
    {{858, 850, 437}, {}},
};

// Takes the array by reference so that the compiler deduces its length N; as a plain pointer the
// length would be lost.
template<std::size_t N> QList<KeyboardLayoutRow> rowsOf(const KeyboardLayoutRow (&rows)[N])
{
    return QList<KeyboardLayoutRow>(std::begin(rows), std::end(rows));
}

bool isVersionWithoutAuto(qint64 vv)
{
    return !core::offersAutomaticKeyboardLayout(vv);
}

// Whether `stored` names the layout of `row`: by its name or its old DOS code.
bool rowNamed(const KeyboardLayoutRow &row, const QString &stored)
{
    // The old code is tested apart from the names, and only where the row has one, as most rows of
    // the longer lists hold nullptr.
    return namesKeyboardLayout(row.key, stored)
        || (row.oldCode && stored.compare(QLatin1String(row.oldCode), Qt::CaseInsensitive) == 0);
}

// keyboardLayoutRowOf in `rows`, the list of a version.
int rowOf(const QString &stored, const QList<KeyboardLayoutRow> &rows)
{
    if (stored.isEmpty())
        return -1;
    for (int r = 0; r < rows.size(); ++r) {
        if (rowNamed(rows[r], stored))
            return r;
    }
    return -1;
}

// Finds the first row that matches, then goes on from there for one that also has the wanted
// group. With "Croatia" in English, group 16 passes over "KeybCroaName" (9) and ends at
// "KeybHRName" (16). A group that no matching row has, such as -1, gives the first match, so a
// wrong group never loses a layout that the name alone finds.
int rowOf(const QString &stored, const QList<KeyboardLayoutRow> &rows, qint64 group)
{
    const int first = rowOf(stored, rows);
    if (first < 0)
        return first;
    for (int r = first; r < rows.size(); ++r) {
        if (rowNamed(rows[r], stored) && keyboardLayoutGroupOfKey(rows[r].key) == group)
            return r;
    }
    return first;
}

// keyboardLayoutCodeInList in the list of `vv`, its `rows` and their `names`.
QString codeInList(const QString &layout, qint64 vv, qint64 group,
                   const QList<KeyboardLayoutRow> &rows, const QStringList &names)
{
    // `names` must be the names of `rows` in the same order, since the row found in one indexes
    // the other.
    const int row = rowOf(layout, rows, group);
    if (row < 0)
        return QStringLiteral("us");
    // A name that stands for one row has one code; of two rows that read the same, each has its
    // own.
    if (names.count(names.at(row)) > 1) {
        // The text alone can't tell the two rows apart here, so the code is taken from the key of
        // the row the group chose: for "Croatia" group 9 gives "yu" and group 16 gives "hr".
        const QString own = keyboardLayoutCodeOfKey(rows.at(row).key, vv);
        if (!own.isEmpty())
            return own;
    }
    return keyboardLayoutCodeFor(layout, vv);
}

} // namespace

// Copies the table of the version into a new list. The key and code pointers in it refer to string
// literals and stay valid after the list is gone. Version numbers the first two tests don't claim,
// older ones included, get the full list.
QList<KeyboardLayoutRow> keyboardLayoutRows(qint64 vv)
{
    if (core::takesOnly071KeyboardLayouts(vv))
        return rowsOf(kList71);
    if (core::takesOnly072KeyboardLayouts(vv))
        return rowsOf(kList72);
    return rowsOf(kListAll);
}

// These figures are written out, not counted from the tables: 17 rows give 16, 48 give 47 and 70
// give 69. A row added to a table needs its figure changed here too.
int keyboardLayoutCount(const QString &version)
{
    switch (core::leadingInteger(version)) {
    case 70:
    case 71:
        return 16;
    case 72:
        return 47;
    case 73:
    case 74:
        return 69;
    default:
        return 0;
    }
}

// Going from 74 to 72 compares 47 with 69 and warns; 72 to 74 does not. A new version without a
// count gives 0 and is ruled out first, and an old one without a count gives 0, which no count is
// below, so neither warns.
bool offersFewerKeyboardLayouts(const QString &chosen, const QString &before)
{
    const int count = keyboardLayoutCount(chosen);
    return count != 0 && count < keyboardLayoutCount(before);
}

QStringList keyboardLayoutNames(qint64 vv)
{
    QStringList names;
    for (const KeyboardLayoutRow &row : keyboardLayoutRows(vv))
        names << keyboardLayoutName(row.key);
    return names;
}

QStringList keyboardLayoutListTexts(qint64 vv)
{
    const QList<KeyboardLayoutRow> rows = keyboardLayoutRows(vv);
    QStringList texts = keyboardLayoutNames(vv);
    // The names are counted in an unchanged copy. If the changed texts were counted, the first
    // "Croatia" would already read "Croatia (yu)", and the second would look unique and stay
    // without its code.
    const QStringList names = texts;
    for (int r = 0; r < names.size(); ++r) {
        if (names.count(names[r]) > 1)
            texts[r] += QStringLiteral(" (%1)").arg(keyboardLayoutCodeOfKey(rows[r].key, vv));
    }
    return texts;
}

// Sorts row numbers and not the texts: the result holds at each place shown the table row that
// stands there. For the texts "B", "C", "A" it is 2, 0, 1. The caller needs it to turn a chosen
// place back into a row.
QList<int> keyboardLayoutShownOrder(const QStringList &texts)
{
    QList<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    QCollator collator(core::textLanguageLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // A stable sort keeps texts that compare equal, also those that differ only in letter case, in
    // table order.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return collator.compare(texts.at(a), texts.at(b)) < 0; });
    return order;
}

int keyboardLayoutRowOf(const QString &stored, qint64 vv)
{
    return rowOf(stored, keyboardLayoutRows(vv));
}

int keyboardLayoutRowOf(const QString &stored, qint64 vv, qint64 group)
{
    return rowOf(stored, keyboardLayoutRows(vv), group);
}

// Compares the key's characters, with regard to letter case, so the pointer need not come from the
// tables above.
std::optional<qint64> keyboardLayoutGroupOfKey(const char *key)
{
    if (!key)
        return std::nullopt;
    for (const GroupRow &row : kGroups) {
        if (qstrcmp(row.key, key) == 0)
            return row.group;
    }
    return std::nullopt;
}

// Unlike the row search, this does not try the old DOS codes of the layout tables; it relies on
// namesKeyboardLayout alone. Each call may compare the name with every entry of kGroups.
std::optional<qint64> keyboardLayoutGroup(const QString &name)
{
    if (name.isEmpty())
        return std::nullopt;
    for (const GroupRow &row : kGroups) {
        if (namesKeyboardLayout(row.key, name))
            return row.group;
    }
    return std::nullopt;
}

bool keyboardAutoOffered(qint64 vv)
{
    return !isVersionWithoutAuto(vv);
}

qint64 shownKeyboardMode(qint64 mode, qint64 vv)
{
    // Only mode 0 is changed, and only for display: 0 under version 72 shows as 1, while 2 stays 2
    // under every version.
    return mode == 0 && isVersionWithoutAuto(vv) ? 1 : mode;
}

// Group 11 gives 850 and 858 for version 72, and 850, 858 and 861 for 74. Newer pages go to the
// end so that the places of the others are the same for every version.
QList<qint64> codePagesOfGroup(qint64 group, qint64 version)
{
    QList<qint64> pages;
    // The signed comparison comes before the indexing; callers pass -1 for "no group" and get an
    // empty list.
    if (group < 0 || group >= qint64(std::size(kCodePages)))
        return pages;
    const CodePageRow &row = kCodePages[group];
    pages << QList<qint64>(row.pages);
    if (version > 72)
        pages << QList<qint64>(row.newer);
    return pages;
}

CodePageOffer codePageOffer(qint64 group, const QString &layoutCode, const QString &stored,
                            const EmulatorFacts &facts)
{
    CodePageOffer offer;
    // A page that stands twice in the group is offered once, at its first place. Pages the
    // emulator can't load with this layout are left out, so the offer may be empty.
    for (const qint64 page : codePagesOfGroup(group, facts.vv)) {
        if (!offer.offered.contains(page)
            && core::keybCodePageLoads(facts, layoutCode, QString::number(page)))
            offer.offered << page;
    }
    if (stored.trimmed().isEmpty())
        return offer;
    bool number = false;
    // A text that is no number yields 0 with `number` false. It is then reported as unavailable,
    // just like a number that is not offered, and `selected` stays 0.
    const qint64 page = stored.trimmed().toLongLong(&number);
    if (number && offer.offered.contains(page))
        offer.selected = page;
    else
        offer.storedUnavailable = true;
    return offer;
}

// Counts in the group's full list, repeats included, and not in what codePageOffer offers. In
// group 20, 869 stands twice, so 30007 has index 6 although it is at most the sixth choice
// offered, index 5.
qint64 codePageRowIndex(qint64 group, qint64 version, qint64 codePage, qint64 fallback)
{
    const qsizetype at = codePagesOfGroup(group, version).indexOf(codePage);
    return at < 0 ? fallback : qint64(at);
}

// The name goes before the stored group, which may belong to a layout chosen earlier. "Croatia" in
// English thus gives 9 even with 16 stored; rows 9 and 16 of kCodePages hold the same pages, so
// the offer is the same.
std::optional<qint64> groupForCodePages(const QString &layout, qint64 storedGroup)
{
    if (const std::optional<qint64> group = keyboardLayoutGroup(layout))
        return group;
    if (storedGroup >= 0 && storedGroup <= 47)
        return storedGroup;
    return std::nullopt;
}

// Decides in steps: no command without a layout file, then the stored code page if the pair loads,
// then a substitute page if the layout needs one, and last whether a command without a page is
// needed at all. A stored page that doesn't load is dropped silently where the layout loads alone.
QString keybCommandForLayout(const QString &layout, qint64 storedGroup, const QString &layoutCode,
                             const QString &codePage, bool layoutSettingWritten,
                             const EmulatorFacts &facts)
{
    const QString code = layoutCode.trimmed();
    if (code.isEmpty() || !core::keybHasLayout(facts, code))
        return {};
    QString page;
    if (!codePage.trimmed().isEmpty() && core::keybCodePageLoads(facts, code, codePage))
        page = codePage.trimmed();
    else if (!core::keybLoadsLayoutAlone(facts, code)) {
        // No stored page is passed, as only the offered list matters here. For the code "gk" in
        // group 14 the first candidate is 869, giving "keyb gk 869" if the emulator loads that
        // pair. Without a group, -1 leaves the list empty and `page` unset.
        const QList<qint64> loads
            = codePageOffer(groupForCodePages(layout, storedGroup).value_or(-1), code, {}, facts)
                  .offered;
        if (!loads.isEmpty())
            page = QString::number(loads.first());
    }
    if (!page.isEmpty())
        return QStringLiteral("keyb ") + code + QLatin1Char(' ') + page;
    // Reached only without a page. The command is left out only when the setting is written and
    // also loads this layout by itself; if either fails, "keyb" has to do it.
    if (!layoutSettingWritten || !core::layoutSettingLoadsLayout(facts, code))
        return QStringLiteral("keyb ") + code;
    return {};
}

QString keyboardLayoutCodeInList(const QString &layout, qint64 vv, qint64 group)
{
    return codeInList(layout, vv, group, keyboardLayoutRows(vv), keyboardLayoutNames(vv));
}

// Rows and names are fetched once and handed to codeInList for each row, which would otherwise
// rebuild both lists up to 70 times. Each row passes its own group, so that rows with the same
// name still get their own codes.
QStringList keyboardLayoutCodesInList(qint64 vv)
{
    const QList<KeyboardLayoutRow> rows = keyboardLayoutRows(vv);
    const QStringList names = keyboardLayoutNames(vv);
    QStringList codes;
    codes.reserve(rows.size());
    for (int r = 0; r < rows.size(); ++r)
        codes << codeInList(names.at(r), vv, keyboardLayoutGroupOfKey(rows.at(r).key).value_or(-1),
                            rows, names);
    return codes;
}

// A text of blanks counts as empty. Any other layout is returned as it is, untrimmed and
// unchecked, even if no list has it.
QString layoutOfRun(const QString &layout)
{
    if (!layout.trimmed().isEmpty())
        return layout;
    return keyboardLayoutName("KeybUSstdName");
}

} // namespace settings
