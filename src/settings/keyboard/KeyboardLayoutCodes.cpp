#include "settings/keyboard/KeyboardLayoutCodes.h"

#include <QCoreApplication>
#include <QHash>

#include "core/App.h"
#include "core/StartupProgress.h"
#include "core/VersionAbilities.h"
#include "data/GameRecordLayout.h"
#include "data/SlotRepairs.h"

namespace settings {

namespace {

struct DisplayName
{
    // The English name and the text constant of the keyboard panel, its translation's
    // disambiguation.
    struct
    {
        const char *english;
        const char *constant;
    } text;
    // The name the list files store for the layout when it is not `text.english`, and an older
    // stored name still read.
    const char *stored = nullptr;
    const char *older = nullptr;

    const char *storedName() const { return stored ? stored : text.english; }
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
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Albania (No deadkeys)", "KeybAlbaniaNDName")}},
     nullptr,
     "sq"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Albania (Deadkeys)", "KeybAlbaniaName")}}, nullptr, "sq448"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Belgium", "KeybBeName")}}, nullptr, "be"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Brazil (ABNT layout)", "KeybBrAbntName")}}, nullptr, "br"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Brazil (US layout)", "KeybBRUSName")}}, nullptr, "br274"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Bulgaria (101-key)", "KeybBGName"), "Bulgaria  (101-key)"}},
     "bg",
     "bg"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Bulgaria (102-key)", "KeybBG102Name"),
       "Bulgaria  (102-key)"}},
     nullptr,
     "bg241"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Canada (Standard)", "KeybCANstdName")}}, nullptr, "cf"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Canada (Dual-layer)", "KeybCANDLName"),
       "Kanada (Dual-layer)"}},
     nullptr,
     "cf445"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Canada (Legacy)", "KeybCANLegacyName")}}, nullptr, "cf501"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Czech Republic (101-key)", "KeybCZName"),
       "Chech Republic (101-key)"}},
     "cz243",
     "cz"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Czech Republic (Standard)", "KeybCZStdName"),
       "Chech Republic (Standard)"}},
     nullptr,
     "cz243"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Denmark", "KeybDKname")}}, nullptr, "dk"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Faeroe Islands", "KeybFOName")}}, nullptr, "fo"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Finland", "KeybSUName")}}, "su", "su"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "France", "KeybFRName")}}, "fr", "fr"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "France (Comma on Numeric Pad)", "KeybFRCommaName")}},
     nullptr,
     "fr120"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Greece (319)", "KeybGKName")}}, "gk", "gk"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Greece (220)", "KeybGK220Name")}}, nullptr, "gk220"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Greece (101-key)", "KeybGK101Name")}}, nullptr, "gk459"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Germany (Standard)", "KeybGRName"), nullptr, "Germany"},
      {QT_TRANSLATE_NOOP3("KbdModul", "Austria (Standard)", "KeybAustriaName"), nullptr,
       "Austria"}},
     "gr",
     "gr"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Germany (Dual-layer)", "KeybGRDLName")},
      {QT_TRANSLATE_NOOP3("KbdModul", "Austria (Dual-layer)", "KeybAustriaDLName")}},
     nullptr,
     "gr453"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Croatia", "KeybHRName")}}, "hr", "hr"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Hungary (101-key)", "KeybHUName")}}, "hu", "hu"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Hungary (102-key)", "KeybHU102Name")}}, nullptr, "hu208"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Iceland (101-key)", "KeybISName")}}, nullptr, "is"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Iceland (102-key)", "KeybIS102Name")}}, nullptr, "is161"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Italy", "KeybITName")}}, "it", "it"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Italy (Comma on Numeric Pad)", "KeybITCommaName")}},
     nullptr,
     "it142"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Latin America", "KeybLatAmName")}}, nullptr, "la"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Macedonia (FYROM)", "KeybMKName")}}, nullptr, "mk"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Malta (48-key)", "KeybMLName")}}, nullptr, "ml"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Malta (47-key)", "KeybML47Name")}}, nullptr, "ml47"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Netherlands (102-key)", "KeybNLName")}}, "nl", "nl"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Norway", "KeybNOName")}}, "no", "no"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Philippines", "KeybPHName")}}, nullptr, "ph"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Portugal", "KeybPOName")}}, nullptr, "po"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Poland (101-key, prog.)", "KeybPLName")}}, "pl", "pl"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Poland (102-key)", "KeybPL102Name")}}, nullptr, "pl214"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Romania (Standard)", "KeybROName")}}, nullptr, "ro"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Romania (Qwerty)", "KeybROQuertyName")}}, nullptr, "ro446"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Russian Federation (Standard layout)", "KeybRUName"),
       "Russian Federation (Standard)"}},
     "ru",
     "ru"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Russian Federation (Typewriter)", "KeybRUTWName")}},
     nullptr,
     "ru443"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Slovakia", "KeybSKName")}}, "sk", "sk"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Spain", "KeybSPName")}}, "sp", "sp"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Sweden", "KeybSVName")}}, "sv", "sv"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Switzerland (French)", "KeybSFName")}}, nullptr, "sf"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Switzerland (German)", "KeybSGName")}}, nullptr, "sg"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Turkey (Qwerty)", "KeybTRQuertyName")}}, nullptr, "TURKEY"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Turkey (Non-Standard)", "KeybTRNonStdName")}},
     nullptr,
     "tr440"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Turkmenistan", "KeybTMName")}}, nullptr, "tm"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "United Kingdom (Standard)", "KeybUKName")},
      {QT_TRANSLATE_NOOP3("KbdModul", "Ireland (Standard)", "KeybirlandName")}},
     nullptr,
     "uk"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "United Kingdom (Alternate)", "KeybUKaltName")},
      {QT_TRANSLATE_NOOP3("KbdModul", "Ireland (Alternate)", "KeybIRAltName")}},
     nullptr,
     "uk168"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "USA (Standard)", "KeybUSstdName")},
      {QT_TRANSLATE_NOOP3("KbdModul", "New Zealand", "KeybNZName")},
      {QT_TRANSLATE_NOOP3("KbdModul", "Australia", "KeybAustralName")},
      {QT_TRANSLATE_NOOP3("KbdModul", "South Africa", "KeybSouthAfrName")}},
     "us",
     "us"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "USA (International)", "KeybUSintlName")}}, nullptr, "ux"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "USA (Dvorak)", "KeybUSdvName")}}, nullptr, "dv"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "USA (Left-Hand Dvorak)", "KeybUSdvlhName")}}, nullptr, "lh"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "USA (Right-Hand Dvorak)", "KeybUSdvrhName")}},
     nullptr,
     "rh"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Bosnia and Herzegowina", "KeybBOSName"),
       "Bosnia & Herzegowina"},
      {QT_TRANSLATE_NOOP3("KbdModul", "Croatia", "KeybCroaName")},
      {QT_TRANSLATE_NOOP3("KbdModul", "Slovenia", "KeybSloName")}},
     nullptr,
     "yu"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Serbia and Montenegro", "KeybSerbName"),
       "Serbia & Montenegro"}},
     nullptr,
     "yc"},
    {{{QT_TRANSLATE_NOOP3("KbdModul", "Serbia & Montenegro (No deadkey)", "KeybSerbNDName")}},
     nullptr,
     "yc450"},
};

QString displayName(const DisplayName &name)
{
    return QCoreApplication::translate("KbdModul", name.text.english, name.text.constant);
}

// The first name of the table with the text constant `key`, and its row; none for a key the
// table does not have. Looked up by the keys' index, made once: the pages ask for every layout
// by its key, and each question would otherwise go through the whole table.
struct KeyedName
{
    const LayoutRow *row = nullptr;
    const DisplayName *name = nullptr;
};

KeyedName nameOfKey(const char *key)
{
    static const QHash<QByteArrayView, KeyedName> byKey = [] {
        QHash<QByteArrayView, KeyedName> index;
        for (const LayoutRow &row : kLayouts) {
            for (const DisplayName &name : row.names) {
                if (name.text.constant && !index.contains(QByteArrayView(name.text.constant)))
                    index.insert(QByteArrayView(name.text.constant), {&row, &name});
            }
        }
        return index;
    }();
    return key ? byKey.value(QByteArrayView(key)) : KeyedName {};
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
    const KeyedName keyed = nameOfKey(key);
    return keyed.name ? displayName(*keyed.name) : QString();
}

bool namesKeyboardLayout(const char *key, const QString &text)
{
    if (text.isEmpty())
        return false;
    const KeyedName keyed = nameOfKey(key);
    if (!keyed.name)
        return false;
    const DisplayName &name = *keyed.name;
    // The name shown in the language in use, the name stored, and the English name shown: a
    // layout chosen under another language or none is still the same layout.
    return text.compare(displayName(name), Qt::CaseInsensitive) == 0
        || text.compare(QLatin1String(name.storedName()), Qt::CaseInsensitive) == 0
        || text.compare(QString::fromUtf8(name.text.english), Qt::CaseInsensitive) == 0
        || (name.older && text.compare(QLatin1String(name.older), Qt::CaseInsensitive) == 0);
}

QString keyboardLayoutCodeFor(const QString &layout, qint64 vv)
{
    for (const LayoutRow &row : kLayouts) {
        bool named
            = row.oldCode && layout.compare(QLatin1String(row.oldCode), Qt::CaseInsensitive) == 0;
        for (const DisplayName &name : row.names) {
            if (named || !name.text.constant)
                break;
            named = namesKeyboardLayout(name.text.constant, layout);
        }
        if (named)
            return codeOf(row, vv);
    }
    return QStringLiteral("us");
}

QString keyboardLayoutCodeOfKey(const char *key, qint64 vv)
{
    const KeyedName keyed = nameOfKey(key);
    return keyed.row ? codeOf(*keyed.row, vv) : QString();
}

core::KeyboardLayoutNames layoutNamesInUse()
{
    core::KeyboardLayoutNames names;
    // "hr" is the old code of the second "Croatia" only; a stored "Croatia" is the first one, the
    // Croatian layout of the shared Yugoslav code.
    names.addShown(QStringLiteral("Croatia"),
                   QCoreApplication::translate("KbdModul", "Croatia", "KeybCroaName"));
    // In the order of the table, as the first row that names a text decides: in English
    // "Croatia" stands twice, and both are stored as "Croatia".
    for (const LayoutRow &row : kLayouts) {
        if (row.oldCode)
            names.addShown(QLatin1String(row.oldCode), displayName(row.names[0]));
        for (const DisplayName &name : row.names) {
            if (!name.text.constant)
                break;
            const QString shown = displayName(name);
            names.addStored(shown, QLatin1String(name.storedName()));
            names.addShown(QLatin1String(name.storedName()), shown);
            if (name.older)
                names.addShown(QLatin1String(name.older), shown);
        }
    }
    return names;
}

QString keyboardLayoutShownName(const QString &layout)
{
    return layoutNamesInUse().shown(layout);
}

void convertStoredLayoutNames()
{
    core::advanceStartupProgress(core::StartupStep::KeyboardNamesAfterLoad);
    const qint64 last = std::min<qint64>(App.NumberOfGames, qint64(App.Games.size()) - 1);
    // A big library's slots are turned in ranges side by side; each range keeps the names it
    // turned.
    data::forSlotRanges(0, last, [](qint64, qint64 from, qint64 to) {
        data::KeyboardNamesShown names(App.KeyboardLayoutNames);
        for (qint64 slot = from; slot <= to; ++slot) {
            // Each name is waited for twice, for the slot and for its bytes: both are asked for
            // ahead.
            data::readSlotsAhead(slot, to, data::ValuesAhead<&GameSlot::kbdlayout> {});
            SlotText &layout = App.Games[std::size_t(slot)].kbdlayout;
            layout = names.shown(std::move(layout));
        }
    });
}

} // namespace settings
