/*
 * Turns stored settings into values the chosen emulator understands. Questions about the dialect
 * go to Dialect; the conversions branch on its answers or on the variant, build tag and version in
 * the facts. No state is kept and the stored value is not changed, so each call depends on its
 * arguments alone.
 */
#include "startup/Adaptations.h"

#include <algorithm>

#include "core/TextCompare.h"
#include "emulator/Dialect.h"

namespace FixesModul {

namespace {

using core::sameText;
using core::sameTextAny;

bool yearIn(const EmulatorFacts &facts, int first, int last)
{
    const int year = facts.buildYear();
    return year >= first && year <= last;
}

} // namespace

bool isDosboxX(const EmulatorFacts &facts)
{
    return Dialect::familyOf(facts) == Dialect::Family::DOSBoxX;
}

bool usesStagingValueSets(const EmulatorFacts &facts)
{
    return Dialect::usesStagingValueSets(facts);
}

QString machineTypeFor(const QString &stored, const EmulatorFacts &facts)
{
    if (!isDosboxX(facts) && sameTextAny(stored, {u"pc9801", u"pc9821", u"pc98", u"amstrad"}))
        return QStringLiteral("svga_s3");
    return stored;
}

QString glShaderFor(const QString &stored, const EmulatorFacts &facts)
{
    if (stored.isEmpty())
        return QStringLiteral("none");
    if (usesStagingValueSets(facts)
        && sameTextAny(stored,
                       {u"advinterp2x", u"advinterp3x", u"advmame2x", u"advmame3x", u"rgb2x",
                        u"rgb3x", u"scan2x", u"scan3x", u"tv2x", u"tv3x", u"sharp"}))
        return QStringLiteral("crt-auto");
    return stored;
}

QString pcSpeakerFor(const QString &stored, const EmulatorFacts &facts)
{
    if (usesStagingValueSets(facts)) {
        if (sameText(stored, u"true"))
            return QStringLiteral("discrete");
        if (sameText(stored, u"false"))
            return QStringLiteral("off");
        // "impulse" passes unchanged, as does a word not known here.
        return stored;
    }
    // The finer words collapse: "impulse" gives "true", while "off", "none" and an empty value
    // give "false".
    return sameTextAny(stored, {u"true", u"discrete", u"impulse"}) ? QStringLiteral("true")
                                                                   : QStringLiteral("false");
}

MouseSensitivity mouseSensitivityFor(qint64 horizontal, qint64 vertical, const EmulatorFacts &facts)
{
    constexpr qint64 highest = 1000;
    const bool svn
        = sameText(facts.variant, u"DOSBox") && sameTextAny(facts.buildTag, {u"SVN", u"sdl2"});
    if (!svn)
        return {std::clamp<qint64>(horizontal, 1, highest), vertical};
    // A horizontal value of -50 becomes 1 for a 2015 build and stays -50 for a 2020 one.
    const qint64 lowest = yearIn(facts, 2010, 2018) ? 1 : -highest;
    return {std::clamp(horizontal, lowest, highest), std::clamp(vertical, lowest, highest)};
}

QString mapperfileName(const EmulatorFacts &facts)
{
    // The order decides: the variant goes before version and tag, and an old version before the
    // SVN tag.
    if (sameText(facts.variant, u"Vadi"))
        return QStringLiteral("mapper-SVN-Vadi.map");
    if (Dialect::before074(facts.vv))
        return QStringLiteral("mapper.txt");
    if (sameText(facts.buildTag, u"SVN"))
        return QStringLiteral("mapper-SVN.map");
    return QStringLiteral("mapper-0.%1.map").arg(facts.vv);
}

} // namespace FixesModul
