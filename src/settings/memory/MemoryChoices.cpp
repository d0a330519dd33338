/*
 * Turns a game's memory settings into what the memory page shows, and the user's moves back into
 * values to store. Sizes travel as positions in one ascending list, so slider, arrows and the
 * emulator's limit are compared by index. memoryPageState() only reads its game, while the store
 * and reset functions write to the one they are given and keep the EMS switch and word together.
 */
#include "settings/memory/MemoryChoices.h"

#include <algorithm>

#include "core/Dialect.h"
#include "core/GameSlot.h"
#include "settings/memory/MemTexts.h"

namespace settings {

const QList<qint64> &memsizeSteps()
{
    // Keep the list ascending: largestMemsizePosition() and the arrows rely on it. Position 6 is
    // 63 MB, the default.
    static const QList<qint64> steps = {1, 2, 4, 8, 16, 32, 63, 96, 128, 256, 384, 512};
    return steps;
}

int memsizePosition(qint64 size)
{
    return int(memsizeSteps().indexOf(size));
}

int largestMemsizePosition(const EmulatorFacts &facts)
{
    const qint64 largest = core::largestMemsize(facts);
    int position = 0;
    // The last step that fits wins: a limit of 63 gives position 6, one of 512 gives 11.
    for (int i = 0; i < memsizeSteps().size(); ++i) {
        if (memsizeSteps().at(i) <= largest)
            position = i;
    }
    return position;
}

int sliderPositionFor(qint64 size, const EmulatorFacts &facts)
{
    int position = memsizePosition(size);
    if (position < 0)
        position = memsizePosition(kDefaultMemsize);
    // 100 MB is no step and stands at 6; 512 MB, position 11, is cut to 6 where 63 MB is the
    // limit.
    return std::min(position, largestMemsizePosition(facts));
}

std::optional<qint64> memsizeAfterArrow(int position, bool up, const EmulatorFacts &facts)
{
    const int next = std::clamp(position + (up ? 1 : -1), 0, largestMemsizePosition(facts));
    // At an end the clamp gives the same position back, so nothing is stored.
    if (next == position || next < 0 || next >= memsizeSteps().size())
        return std::nullopt;
    return memsizeSteps().at(next);
}

QString memsizeText(qint64 size)
{
    return QString::number(size) + QLatin1Char(' ') + MegabyteText();
}

QString memsizeNote(const EmulatorFacts &facts)
{
    return core::largestMemsize(facts) > kDefaultMemsize ? MemDbxText() : QString();
}

qint64 loadfixAfterArrow(qint64 shown, bool up)
{
    if (up)
        return std::clamp<qint64>(shown + 1, 1, kLargestLoadfix);
    return shown > 1 ? std::min(shown - 1, kLargestLoadfix) : 1;
}

std::optional<qint64> typedLoadfix(const QString &text)
{
    const QString digits = text.trimmed();
    if (digits.isEmpty()
        || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    // Many digits are many kilobytes: more than the largest amount, whatever their number.
    bool ok = false;
    // Twelve digits fit in 64 bits, so the conversion cannot overflow; longer input skips it and
    // is cut to the largest amount below.
    const qint64 amount = digits.size() > 12 ? kLargestLoadfix + 1 : digits.toLongLong(&ok);
    if (digits.size() <= 12 && !ok)
        return std::nullopt;
    if (amount < 1)
        return std::nullopt;
    return std::min(amount, kLargestLoadfix);
}

QString emsWordOfRow(int row)
{
    switch (row) {
    case 0:
        return QStringLiteral("true");
    case 1:
        return QStringLiteral("emsboard");
    case 2:
        return QStringLiteral("emm386");
    case 4:
        return QStringLiteral("false");
    default:
        return {};
    }
}

int emsRowOf(const QString &word)
{
    // Row 3 is left out because its empty word would match an empty setting, which has to give -1
    // for memoryPageState().
    for (const int row : {0, 1, 2, 4}) {
        if (word.compare(emsWordOfRow(row), Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

MemoryPageState memoryPageState(const GameSlot &shown, const EmulatorFacts &facts,
                                const QString &cvsVersion)
{
    MemoryPageState state;
    // No size at all is 16 MB in the configuration file.
    state.size = shown.Memsize > 0 ? std::min(shown.Memsize, core::largestMemsize(facts)) : 16;
    state.largestPosition = largestMemsizePosition(facts);
    // The text keeps a size between the steps: 100 MB reads "100 MB" with the slider at 63 MB's
    // position.
    state.sizePosition = sliderPositionFor(state.size, facts);
    state.sizeText = memsizeText(state.size);
    state.sizeNote = memsizeNote(facts);
    state.loadfix = shown.UseLoadfix;
    state.loadfixAmount
        = std::clamp<qint64>(shown.Loadfix > 0 ? shown.Loadfix : 64, 1, kLargestLoadfix);
    state.emsWordForm = core::emsTakesWord(facts, cvsVersion);
    // An empty word is "emsboard" where the file takes the word, as the writer has it.
    const int row = emsRowOf(shown.MemEmsStr.toString());
    // An unknown word shows as "false", row 4, and so does an empty one where the emulator takes
    // no word.
    state.emsRow = row >= 0 ? row : (shown.MemEmsStr.isEmpty() && state.emsWordForm ? 1 : 4);
    state.switches = {shown.MemVar[0], shown.MemVar[1], shown.MemVar[2]};
    return state;
}

void storeEmsSwitch(GameSlot &game, bool on)
{
    game.MemVar[1] = on;
    if (!on)
        game.MemEmsStr = QStringLiteral("false");
    else if (game.MemEmsStr.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        game.MemEmsStr = QStringLiteral("true");
}

void storeEmsRow(GameSlot &game, int row)
{
    const QString word = emsWordOfRow(row);
    // The separator row has no word and leaves the game as it was.
    if (word.isEmpty())
        return;
    game.MemEmsStr = word;
    game.MemVar[1] = row != 4;
}

void resetMemoryChoices(GameSlot &game, const EmulatorFacts &facts)
{
    game.UseLoadfix = false;
    game.Loadfix = 64;
    game.Memsize = kDefaultMemsize;
    game.MemVar = {true, true, true};
    game.MemEmsStr
        = core::takesEmsWord(facts.vv) ? QStringLiteral("emsboard") : QStringLiteral("true");
}

} // namespace settings
