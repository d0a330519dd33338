#include "settings/keyboard/KeyboardLayoutCodes.h"

#include <QCoreApplication>
#include <QHash>

#include "core/App.h"
#include "core/StartupProgress.h"
#include "core/VersionAbilities.h"
#include "data/GameRecordLayout.h"

namespace settings {

namespace {

struct DisplayName
{
    const char *constant; // the text constant of the keyboard panel
    const char *english;
    // The name the list files store for the layout when it is not `english`, and an older stored
    // name still read.
    const char *stored = nullptr;
    const char *older = nullptr;

    const char *storedName() const { return stored ? stored : english; }
};

struct LayoutRow
{
    DisplayName names[4];
    const char *oldCode; // a code older lists stored instead of a name
    const char *code; // "TURKEY": the Turkish Qwerty code depends on the version
};

// In the order the layouts are tested: the first row that names the text decides. With the
// English texts "Croatia" stands in two rows, and the first gives "hr".
const LayoutRow kLayouts[] = {
    {{{"KeybAlbaniaNDName", "Albania (No deadkeys)"}}, nullptr, "sq"},
    {{{"KeybAlbaniaName", "Albania (Deadkeys)"}}, nullptr, "sq448"},
    {{{"KeybBeName", "Belgium"}}, nullptr, "be"},
    {{{"KeybBrAbntName", "Brazil (ABNT layout)"}}, nullptr, "br"},
    {{{"KeybBRUSName", "Brazil (US layout)"}}, nullptr, "br274"},
    {{{"KeybBGName", "Bulgaria (101-key)", "Bulgaria  (101-key)"}}, "bg", "bg"},
    {{{"KeybBG102Name", "Bulgaria (102-key)", "Bulgaria  (102-key)"}}, nullptr, "bg241"},
    {{{"KeybCANstdName", "Canada (Standard)"}}, nullptr, "cf"},
    {{{"KeybCANDLName", "Canada (Dual-layer)", "Kanada (Dual-layer)"}}, nullptr, "cf445"},
    {{{"KeybCANLegacyName", "Canada (Legacy)"}}, nullptr, "cf501"},
    {{{"KeybCZName", "Czech Republic (101-key)", "Chech Republic (101-key)"}}, "cz243", "cz"},
    {{{"KeybCZStdName", "Czech Republic (Standard)", "Chech Republic (Standard)"}},
     nullptr,
     "cz243"},
    {{{"KeybDKname", "Denmark"}}, nullptr, "dk"},
    {{{"KeybFOName", "Faeroe Islands"}}, nullptr, "fo"},
    {{{"KeybSUName", "Finland"}}, "su", "su"},
    {{{"KeybFRName", "France"}}, "fr", "fr"},
    {{{"KeybFRCommaName", "France (Comma on Numeric Pad)"}}, nullptr, "fr120"},
    {{{"KeybGKName", "Greece (319)"}}, "gk", "gk"},
    {{{"KeybGK220Name", "Greece (220)"}}, nullptr, "gk220"},
    {{{"KeybGK101Name", "Greece (101-key)"}}, nullptr, "gk459"},
    {{{"KeybGRName", "Germany (Standard)", nullptr, "Germany"},
      {"KeybAustriaName", "Austria (Standard)", nullptr, "Austria"}},
     "gr",
     "gr"},
    {{{"KeybGRDLName", "Germany (Dual-layer)"}, {"KeybAustriaDLName", "Austria (Dual-layer)"}},
     nullptr,
     "gr453"},
    {{{"KeybHRName", "Croatia"}}, "hr", "hr"},
    {{{"KeybHUName", "Hungary (101-key)"}}, "hu", "hu"},
    {{{"KeybHU102Name", "Hungary (102-key)"}}, nullptr, "hu208"},
    {{{"KeybISName", "Iceland (101-key)"}}, nullptr, "is"},
    {{{"KeybIS102Name", "Iceland (102-key)"}}, nullptr, "is161"},
    {{{"KeybITName", "Italy"}}, "it", "it"},
    {{{"KeybITCommaName", "Italy (Comma on Numeric Pad)"}}, nullptr, "it142"},
    {{{"KeybLatAmName", "Latin America"}}, nullptr, "la"},
    {{{"KeybMKName", "Macedonia (FYROM)"}}, nullptr, "mk"},
    {{{"KeybMLName", "Malta (48-key)"}}, nullptr, "ml"},
    {{{"KeybML47Name", "Malta (47-key)"}}, nullptr, "ml47"},
    {{{"KeybNLName", "Netherlands (102-key)"}}, "nl", "nl"},
    {{{"KeybNOName", "Norway"}}, "no", "no"},
    {{{"KeybPHName", "Philippines"}}, nullptr, "ph"},
    {{{"KeybPOName", "Portugal"}}, nullptr, "po"},
    {{{"KeybPLName", "Poland (101-key, prog.)"}}, "pl", "pl"},
    {{{"KeybPL102Name", "Poland (102-key)"}}, nullptr, "pl214"},
    {{{"KeybROName", "Romania (Standard)"}}, nullptr, "ro"},
    {{{"KeybROQuertyName", "Romania (Qwerty)"}}, nullptr, "ro446"},
    {{{"KeybRUName", "Russian Federation (Standard layout)", "Russian Federation (Standard)"}},
     "ru",
     "ru"},
    {{{"KeybRUTWName", "Russian Federation (Typewriter)"}}, nullptr, "ru443"},
    {{{"KeybSKName", "Slovakia"}}, "sk", "sk"},
    {{{"KeybSPName", "Spain"}}, "sp", "sp"},
    {{{"KeybSVName", "Sweden"}}, "sv", "sv"},
    {{{"KeybSFName", "Switzerland (French)"}}, nullptr, "sf"},
    {{{"KeybSGName", "Switzerland (German)"}}, nullptr, "sg"},
    {{{"KeybTRQuertyName", "Turkey (Qwerty)"}}, nullptr, "TURKEY"},
    {{{"KeybTRNonStdName", "Turkey (Non-Standard)"}}, nullptr, "tr440"},
    {{{"KeybTMName", "Turkmenistan"}}, nullptr, "tm"},
    {{{"KeybUKName", "United Kingdom (Standard)"}, {"KeybirlandName", "Ireland (Standard)"}},
     nullptr,
     "uk"},
    {{{"KeybUKaltName", "United Kingdom (Alternate)"}, {"KeybIRAltName", "Ireland (Alternate)"}},
     nullptr,
     "uk168"},
    {{{"KeybUSstdName", "USA (Standard)"},
      {"KeybNZName", "New Zealand"},
      {"KeybAustralName", "Australia"},
      {"KeybSouthAfrName", "South Africa"}},
     "us",
     "us"},
    {{{"KeybUSintlName", "USA (International)"}}, nullptr, "ux"},
    {{{"KeybUSdvName", "USA (Dvorak)"}}, nullptr, "dv"},
    {{{"KeybUSdvlhName", "USA (Left-Hand Dvorak)"}}, nullptr, "lh"},
    {{{"KeybUSdvrhName", "USA (Right-Hand Dvorak)"}}, nullptr, "rh"},
    {{{"KeybBOSName", "Bosnia and Herzegowina", "Bosnia & Herzegowina"},
      {"KeybCroaName", "Croatia"},
      {"KeybSloName", "Slovenia"}},
     nullptr,
     "yu"},
    {{{"KeybSerbName", "Serbia and Montenegro", "Serbia & Montenegro"}}, nullptr, "yc"},
    {{{"KeybSerbNDName", "Serbia & Montenegro (No deadkey)"}}, nullptr, "yc450"},
};

QString displayName(const DisplayName &name)
{
    return QCoreApplication::translate("KbdModul", name.english, name.constant);
}

QString codeOf(const LayoutRow &row, qint64 vv)
{
    if (qstrcmp(row.code, "TURKEY") == 0)
        return core::namesTurkishLayoutTr(vv) ? QStringLiteral("tr") : QStringLiteral("tr179");
    return QLatin1String(row.code);
}

} // namespace

QString keyboardLayoutName(const char *key)
{
    for (const LayoutRow &row : kLayouts) {
        for (const DisplayName &name : row.names) {
            if (name.constant && qstrcmp(name.constant, key) == 0)
                return displayName(name);
        }
    }
    return QString();
}

bool namesKeyboardLayout(const char *key, const QString &text)
{
    if (!key || text.isEmpty())
        return false;
    for (const LayoutRow &row : kLayouts) {
        for (const DisplayName &name : row.names) {
            if (!name.constant || qstrcmp(name.constant, key) != 0)
                continue;
            return text.compare(displayName(name), Qt::CaseInsensitive) == 0
                || text.compare(QLatin1String(name.storedName()), Qt::CaseInsensitive) == 0
                || (name.older
                    && text.compare(QLatin1String(name.older), Qt::CaseInsensitive) == 0);
        }
    }
    return false;
}

QString keyboardLayoutCodeFor(const QString &layout, qint64 vv)
{
    for (const LayoutRow &row : kLayouts) {
        bool named
            = row.oldCode && layout.compare(QLatin1String(row.oldCode), Qt::CaseInsensitive) == 0;
        for (const DisplayName &name : row.names) {
            if (named || !name.constant)
                break;
            named = namesKeyboardLayout(name.constant, layout);
        }
        if (named)
            return codeOf(row, vv);
    }
    return QStringLiteral("us");
}

QString keyboardLayoutCodeOfKey(const char *key, qint64 vv)
{
    if (!key)
        return {};
    for (const LayoutRow &row : kLayouts) {
        for (const DisplayName &name : row.names) {
            if (name.constant && qstrcmp(name.constant, key) == 0)
                return codeOf(row, vv);
        }
    }
    return {};
}

QString storedLayoutName(const QString &layout)
{
    // The first row whose text is the name decides: in English "Croatia" stands twice, and both
    // are stored as "Croatia".
    for (const LayoutRow &row : kLayouts) {
        for (const DisplayName &name : row.names) {
            if (!name.constant)
                break;
            if (layout.compare(displayName(name), Qt::CaseInsensitive) == 0)
                return QLatin1String(name.storedName());
        }
    }
    return layout;
}

QString layoutFromStoredName(const QString &stored)
{
    if (stored.isEmpty())
        return stored;
    // "hr" is the old code of the second "Croatia" only; a stored "Croatia" is the first one, the
    // Croatian layout of the shared Yugoslav code.
    if (stored.compare(QLatin1String("Croatia"), Qt::CaseInsensitive) == 0)
        return QCoreApplication::translate("KbdModul", "Croatia", "KeybCroaName");
    for (const LayoutRow &row : kLayouts) {
        if (row.oldCode && stored.compare(QLatin1String(row.oldCode), Qt::CaseInsensitive) == 0)
            return displayName(row.names[0]);
        for (const DisplayName &name : row.names) {
            if (!name.constant)
                break;
            const bool isStored
                = stored.compare(QLatin1String(name.storedName()), Qt::CaseInsensitive) == 0;
            const bool isOlder
                = name.older && stored.compare(QLatin1String(name.older), Qt::CaseInsensitive) == 0;
            if (isStored || isOlder)
                return displayName(name);
        }
    }
    return stored;
}

void convertStoredLayoutNames()
{
    core::advanceStartupProgress(core::StartupStep::KeyboardNamesAfterLoad);
    const qint64 last = std::min<qint64>(App.NumberOfGames, qint64(App.Games.size()) - 1);
    // A library uses a handful of layouts: each is looked up once in the table of this pass.
    QHash<SlotText, SlotText> shown;
    for (qint64 slot = 0; slot <= last; ++slot) {
        SlotText &layout = App.Games[std::size_t(slot)].kbdlayout;
        auto found = shown.constFind(layout);
        if (found == shown.constEnd())
            found = shown.insert(layout, layoutFromStoredName(layout.toString()));
        layout = *found;
    }
}

void installStoredLayoutNames()
{
    data::setKeyboardNameForSaving(&storedLayoutName);
    data::setKeyboardNameAfterReading(&layoutFromStoredName);
}

} // namespace settings
