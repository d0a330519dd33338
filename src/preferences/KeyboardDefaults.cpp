/*
 * Turns a working copy of the preferences into what the keyboard page shows, and writes that copy
 * into App and the game slots. A layout row gives a layout group, the group gives the code pages
 * on offer, and a choice goes back into the working copy as text and index. That part leaves App
 * alone; only the OK and "Set all" paths write to it. Both compare a slot with the values first,
 * so a slot that already matches is not written again.
 */
#include "preferences/KeyboardDefaults.h"
#include "core/ProgramMessages.h"

#include <algorithm>

#include <QLocale>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/VersionAbilities.h"
#include "preferences/PreferencesTexts.h"
#include "settings/input/InputDevTexts.h"
#include "settings/keyboard/KeyboardLayoutCodes.h"
#include "settings/keyboard/KeyboardLayouts.h"

namespace preferences {

namespace {

// The seven values "Set all" and OK give a game, as one change.
void giveKeyboard(GameSlot &g, const PreferencesValues &v, qint64 mode)
{
    g.kbdlayout = v.kbdStandard;
    g.KbdUseCodepage = v.KbdUseCodepage;
    g.KbdCodpage = v.KbdCodpage;
    g.KbdCodpageString = v.KbdCodpageString;
    g.KbdNoLayout = v.KbdNoLayout;
    g.KbdLayoutNmbr = v.KbdLayoutNmbr;
    // The mode comes in separately instead of from v.KbdLayoutlistindex, since modeForAllGames may
    // have replaced the stored one.
    g.KbdLayoutlistindex = mode;
}

// Compares the same seven values giveKeyboard writes. The two must stay in step: a value missing
// here would let a slot that differs only in it be skipped.
bool hasKeyboard(const GameSlot &g, const PreferencesValues &v, qint64 mode)
{
    return g.kbdlayout == v.kbdStandard && g.KbdUseCodepage == v.KbdUseCodepage
        && g.KbdCodpage == v.KbdCodpage && g.KbdCodpageString == v.KbdCodpageString
        && g.KbdNoLayout == v.KbdNoLayout && g.KbdLayoutNmbr == v.KbdLayoutNmbr
        && g.KbdLayoutlistindex == mode;
}

} // namespace

int shownDefaultKeyboardMode(qint64 mode, qint64 vv)
{
    if (mode == 3)
        return settings::keyboardAutoOffered(vv) ? 0 : 1;
    const qint64 shown = settings::shownKeyboardMode(mode, vv);
    // The range is checked before narrowing, so int() cannot cut a huge stored number down to a
    // valid segment.
    return shown >= 0 && shown <= 2 ? int(shown) : -1;
}

bool keyboardPageOffered(qint64 vv)
{
    return core::offersKeyboardAndNetworkSettings(vv);
}

KeyboardControlsEnabled keyboardControlsEnabled(int shownMode, qint64 vv, bool useCodePage)
{
    // Only 0 and 1 switch everything off; -1 falls through and is treated like 2.
    if (shownMode == 0 || shownMode == 1)
        return {false, false};
    return {true, core::takesKeyboardLayout(vv) && useCodePage};
}

int defaultLayoutRow(const PreferencesValues &values, qint64 vv)
{
    return settings::keyboardLayoutRowOf(values.kbdStandard, vv, values.KbdLayoutNmbr);
}

std::optional<qint64> codePageGroup(const char *rowKey, qint64 storedGroup)
{
    if (const std::optional<qint64> group = settings::keyboardLayoutGroupOfKey(rowKey))
        return group;
    // Reached only when the row's key gives no group. Both ends count: 0 and 47 pass, while -1 and
    // 48 give none.
    if (storedGroup >= 0 && storedGroup <= 47)
        return storedGroup;
    return std::nullopt;
}

CodePagePopup codePagePopup(const PreferencesValues &values, std::optional<qint64> group,
                            const EmulatorFacts &facts)
{
    // No group is handed on as -1. The layout is read from `values`, so a newly chosen one must be
    // stored there before this call.
    const settings::CodePageOffer offer = settings::codePageOffer(
        group.value_or(-1),
        settings::keyboardLayoutCodeInList(values.kbdStandard, facts.vv, values.KbdLayoutNmbr),
        values.KbdCodpageString, facts);
    CodePagePopup popup;
    popup.offered = offer.offered;
    popup.selected = offer.selected;
    if (offer.storedUnavailable)
        popup.unavailable = values.KbdCodpageString;
    return popup;
}

void chooseCodePage(PreferencesValues &values, qint64 page, std::optional<qint64> group,
                    const EmulatorFacts &facts)
{
    values.KbdCodpageString = QString::number(page);
    values.KbdCodpage
        = settings::codePageRowIndex(group.value_or(-1), facts.vv, page, values.KbdCodpage);
}

void chooseLayoutRow(PreferencesValues &values, int row, const EmulatorFacts &facts)
{
    const QList<settings::KeyboardLayoutRow> rows = settings::keyboardLayoutRows(facts.vv);
    // `row` counts in the unsorted table, not in the order on screen. One outside it, such as the
    // page's -1 for no match, changes nothing.
    if (row < 0 || row >= rows.size())
        return;
    const char *key = rows[row].key;
    values.kbdStandard = settings::keyboardLayoutName(key);
    const std::optional<qint64> group = settings::keyboardLayoutGroupOfKey(key);
    // A row without a group keeps the old number, but the steps below use `group` and so do not
    // fall back on it.
    if (group)
        values.KbdLayoutNmbr = *group;
    // No code page chosen: none is made up.
    if (values.KbdCodpageString.trimmed().isEmpty())
        return;
    const CodePagePopup popup = codePagePopup(values, group, facts);
    // Chosen again even when the page number stays the same, because its index depends on the
    // group and has to be worked out for the new one.
    if (popup.selected != 0)
        chooseCodePage(values, popup.selected, group, facts);
    else if (!popup.offered.isEmpty())
        chooseCodePage(values, popup.offered.first(), group, facts);
}

void applyKeyboardDefaults(const PreferencesValues &v)
{
    // Must be worked out before the next line overwrites App.kbdStandard, or it would always be
    // false.
    const bool newLayout = v.kbdStandard != App.kbdStandard;
    App.kbdStandard = v.kbdStandard;
    if (App.Games.empty())
        return;
    const GameSlot &standard = App.Games[0];
    // Slot 0's own layout counts only when the default changed. With the default still "de" and
    // slot 0 on "fr", OK leaves "fr" in place even if another value is written.
    const bool changed = (newLayout && standard.kbdlayout != v.kbdStandard)
        || standard.KbdLayoutlistindex != v.KbdLayoutlistindex
        || standard.KbdLayoutNmbr != v.KbdLayoutNmbr || standard.KbdNoLayout != v.KbdNoLayout
        || standard.KbdUseCodepage != v.KbdUseCodepage || standard.KbdCodpage != v.KbdCodpage
        || standard.KbdCodpageString != v.KbdCodpageString;
    if (!changed)
        return;
    editSlot(0, [&v, newLayout](GameSlot &g) {
        if (newLayout)
            g.kbdlayout = v.kbdStandard;
        g.KbdLayoutlistindex = v.KbdLayoutlistindex;
        g.KbdLayoutNmbr = v.KbdLayoutNmbr;
        g.KbdNoLayout = v.KbdNoLayout;
        g.KbdUseCodepage = v.KbdUseCodepage;
        g.KbdCodpage = v.KbdCodpage;
        g.KbdCodpageString = v.KbdCodpageString;
    });
}

qint64 modeForAllGames(qint64 mode, qint64 vv)
{
    // Other modes pass through as stored: a 5 reaches the games as 5, not as the -1 that stands
    // for no segment.
    return mode == 3 ? shownDefaultKeyboardMode(mode, vv) : mode;
}

QList<qint64> slotsForAllGames()
{
    QList<qint64> written;
    // The smaller bound keeps the index inside App.Games: with NumberOfGames 10 and 8 slots, last
    // is 7. With no slots it is -1 and the loop does not run.
    const qint64 last = std::min<qint64>(App.NumberOfGames, qint64(App.Games.size()) - 1);
    for (qint64 slot = 0; slot <= last; ++slot) {
        // Slot 0 is taken whatever its deleted flag says.
        if (slot == 0 || !App.Games[std::size_t(slot)].GameHasBeenDeleted)
            written << slot;
    }
    return written;
}

QString allGamesKeyboardWord(qint64 mode, const QString &layout)
{
    switch (mode) {
    case 0:
        return QStringLiteral("auto");
    case 1:
        return QStringLiteral("none");
    case 2:
        return layout;
    default:
        return {};
    }
}

bool setAllGamesKeyboard(const PreferencesValues &values, qint64 vv)
{
    const QList<qint64> written = slotsForAllGames();
    // The question names the user's games: the built-in slots are written too, but the detail
    // says so rather than the count.
    const qint64 usersGames = std::count_if(written.cbegin(), written.cend(), [](qint64 slot) {
        return slot >= core::kFirstUserGameSlot;
    });
    const QString question = PrefsSetAllGmsQuestionText(usersGames)
                                 .replace(QStringLiteral("#Count"), QLocale().toString(usersGames));
    // Only answer 0, the first button, goes on; any other returns before a slot is touched.
    if (core::askUser(question, PrefsSetAllGmsDetailText(),
                      {PrefsSetAllGmsToKbdText(), core::CancelText()}, 1, 1)
        != 0)
        return false;
    const qint64 mode = modeForAllGames(values.KbdLayoutlistindex, vv);
    // One pass over the slots, then one notice for all of them: a long list is not redrawn per
    // game.
    QList<qint64> changed;
    for (const qint64 slot : written) {
        GameSlot &game = slotAt(slot);
        if (hasKeyboard(game, values, mode))
            continue;
        giveKeyboard(game, values, mode);
        changed << slot;
    }
    // The loop changes the slots directly through slotAt rather than editSlot, so the changes are
    // reported here.
    markSlotsChanged(changed);
    const QString word = allGamesKeyboardWord(mode, values.kbdStandard);
    if (!word.isEmpty()) {
        core::showMessage(
            core::replacePlaceholder(settings::SetKbdToDefaultOKText(), u"#kbdLayout", word));
    }
    // Also true when every slot already matched, or when the mode has no word and no message was
    // shown; false only means the question was not confirmed.
    return true;
}

} // namespace preferences
