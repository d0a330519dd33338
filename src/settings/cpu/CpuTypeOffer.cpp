/*
 * Matches an emulator's CPU types against three fixed type lists to decide what the CPU type
 * dialog shows. cpuTypeOffer fills a fresh value from the facts it is given. The order of the
 * lists is a contract: their positions are the indexes of the offer's arrays and the case numbers
 * in pentiumRowText.
 */
#include "settings/cpu/CpuTypeOffer.h"

#include "core/Dialect.h"
#include "core/ProgramMessages.h"
#include "settings/cpu/CpuTexts.h"

using core::EmulatorVariant;

namespace settings {

// The slow type has to stay at index 2, because cpuTypeOffer reads offered386[2] for the slow
// note.
const QStringList &types386()
{
    static const QStringList types = {"386", "386_prefetch", "386_slow"};
    return types;
}

const QStringList &types486()
{
    static const QStringList types = {"486", "486_prefetch", "486_slow"};
    return types;
}

const QStringList &pentiumTypes()
{
    static const QStringList types
        = {"pentium", "pentium_mmx", "pentium_slow", "pentium_ii", "pentium_iii"};
    return types;
}

CpuTypeOffer cpuTypeOffer(const EmulatorFacts &facts)
{
    CpuTypeOffer offer;
    const QStringList offered = core::cpuTypes(facts);
    offer.supported = !offered.isEmpty();
    offer.note = offer.supported ? CpuTypeSubNoFurtherText() : CpuTypeSubNotSupportedText();
    const auto has = [&offered](const QString &type) { return core::acceptsValue(offered, type); };
    for (std::size_t i = 0; i < 3; ++i) {
        offer.offered386[i] = has(types386().at(qsizetype(i)));
        offer.offered486[i] = has(types486().at(qsizetype(i)));
    }
    // Compares the whole array: an emulator taking just "486_slow" gives {false, false, true} and
    // true here, while one that also takes "486" gives {true, false, true} and false.
    offer.only486Slow = offer.offered486 == std::array<bool, 3> {false, false, true};
    // Rows follow the order of pentiumTypes(), whatever order the emulator's own list has.
    for (const QString &type : pentiumTypes()) {
        if (has(type))
            offer.pentiumRows << type;
    }
    offer.onlyPentiumSlow = offer.pentiumRows == QStringList {QStringLiteral("pentium_slow")};
    offer.slowNote = {offer.offered386[2], offer.offered486[2],
                      offer.pentiumRows.contains(QStringLiteral("pentium_slow"))};
    offer.weitek
        = facts.variant == EmulatorVariant::DbxApp || facts.variant == EmulatorVariant::DbxExec;
    return offer;
}

int cpuTypePage(const QString &cpuType)
{
    const QString family = core::cpuTypeFamily(cpuType);
    if (family == QLatin1String("386"))
        return 1;
    if (family == QLatin1String("486"))
        return 2;
    if (family == QLatin1String("pentium"))
        return 3;
    return 0;
}

QString pentiumRowText(const QString &cpuType)
{
    // "Pentium_MMX" is lowered, found at index 1 and captioned "Pentium MMX". A type not in the
    // list gives -1 and comes back as it was passed, case included.
    switch (pentiumTypes().indexOf(cpuType.toLower())) {
    case 0:
        return QStringLiteral("Pentium");
    case 1:
        return QStringLiteral("Pentium MMX");
    case 2:
        return core::replacePlaceholder(CpuTypeNmbrSlowText(), u"#CPU", QStringLiteral("Pentium"));
    case 3:
        return QStringLiteral("Pentium II");
    case 4:
        return QStringLiteral("Pentium III");
    default:
        return cpuType;
    }
}

} // namespace settings
