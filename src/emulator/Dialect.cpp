/*
 * Gives the values that DOSBox settings can take in a given emulator. Where emulators differ, the
 * facts are reduced by familyOf to plain DOSBox, DOSBox-X or Staging, and for plain DOSBox by
 * generationOf to a range of versions; the result is often the 0.74 list with entries added or
 * removed. Settings with the same values everywhere ignore the facts. Nothing is kept between
 * calls except constant lists.
 */
#include "emulator/Dialect.h"

namespace Dialect {

namespace {

bool same(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The values plain DOSBox 0.74 lists for its settings (the end-to-end tests hold the real 0.74-3
// to them).
const QStringList &plainCores()
{
    // Built on the first call and handed out by constant reference. Methods that add or remove
    // entries work on a copy, so a change for one emulator cannot reach the others.
    static const QStringList values = {"auto", "dynamic", "normal", "simple"};
    return values;
}
const QStringList &plainCpuTypes()
{
    static const QStringList values
        = {"auto", "386", "386_slow", "486_slow", "pentium_slow", "386_prefetch"};
    return values;
}
const QStringList &plainSbTypes()
{
    static const QStringList values = {"sb1", "sb2", "sbpro1", "sbpro2", "sb16", "gb", "none"};
    return values;
}
const QStringList &plainOplModes()
{
    static const QStringList values = {"auto", "cms", "opl2", "dualopl2", "opl3", "none"};
    return values;
}
const QStringList &plainOplEmus()
{
    static const QStringList values = {"default", "compat", "fast"};
    return values;
}
const QList<qint64> &plainBlockSizes()
{
    static const QList<qint64> values = {256, 512, 1024, 2048, 4096, 8192};
    return values;
}

// Block sizes the program offers for emulators it has not been checked against.
const QList<qint64> &offeredBlockSizes()
{
    // The plain list with 3072 added.
    static const QList<qint64> values = {256, 512, 1024, 2048, 3072, 4096, 8192};
    return values;
}

bool isDOSBoxXIdentifier(const QString &variant)
{
    return same(variant, "Dbx") || same(variant, "DbxApp") || same(variant, "DbxExec");
}

} // namespace

Family familyOf(const EmulatorFacts &facts)
{
    // The build tag counts only for the variant "DOSBox": with the tag "Staging" it is Staging,
    // while a tag beside another variant is ignored. Whatever matches neither fork, an empty
    // variant included, is treated as plain DOSBox.
    if (isDOSBoxXIdentifier(facts.variant)
        || (same(facts.variant, "DOSBox") && same(facts.buildTag, "DBox-X")))
        return Family::DOSBoxX;
    if (same(facts.variant, "Staging")
        || (same(facts.variant, "DOSBox") && same(facts.buildTag, "Staging")))
        return Family::Staging;
    return Family::PlainDOSBox;
}

Generation generationOf(qint64 vv)
{
    // Only the listed numbers count as old. Every other one, 74 as well as 0, falls to the
    // default, so an unknown version gets the value lists of 0.74.
    switch (vv) {
    case 65:
    case 70:
    case 71:
    case 72:
        return Generation::Before073;
    case 73:
        return Generation::V073;
    default:
        return Generation::V074OrLater;
    }
}

namespace {
bool plainBefore073(const EmulatorFacts &facts)
{
    // False for DOSBox-X and Staging whatever their version number is, since generations are told
    // apart for plain DOSBox only.
    return familyOf(facts) == Family::PlainDOSBox
        && generationOf(facts.vv) == Generation::Before073;
}
bool plainBefore074(const EmulatorFacts &facts)
{
    return familyOf(facts) == Family::PlainDOSBox
        && generationOf(facts.vv) != Generation::V074OrLater;
}
} // namespace

QStringList cpuCores(const EmulatorFacts &facts)
{
    // Before 0.73 there was a "full" core and no "auto".
    if (plainBefore073(facts))
        return {"dynamic", "full", "normal", "simple"};
    return plainCores();
}

QStringList cpuTypes(const EmulatorFacts &facts)
{
    switch (familyOf(facts)) {
    case Family::DOSBoxX:
        return {"auto",     "386",     "386_prefetch", "386_slow",    "486",        "486_prefetch",
                "486_slow", "pentium", "pentium_slow", "pentium_mmx", "pentium_ii", "pentium_iii"};
    case Family::Staging:
        return plainCpuTypes();
    case Family::PlainDOSBox:
        break;
    }
    // An empty list means there is no CPU type to choose; prefetchNeedsNormalCore relies on it to
    // answer false for these versions.
    if (generationOf(facts.vv) == Generation::Before073)
        return {};
    return plainCpuTypes();
}

bool prefetchNeedsNormalCore(const EmulatorFacts &facts)
{
    // Comes down to plain DOSBox from 0.73 on, as cpuTypes is empty for it before that.
    return familyOf(facts) == Family::PlainDOSBox && !cpuTypes(facts).isEmpty();
}

bool isPrefetchCpuType(const QString &cpuType)
{
    // Compares the end of the name, so both "386_prefetch" and "486_prefetch" pass and "386_slow"
    // does not.
    return cpuType.endsWith(QLatin1String("_prefetch"), Qt::CaseInsensitive);
}

QStringList sbTypes(const EmulatorFacts &facts)
{
    switch (familyOf(facts)) {
    case Family::DOSBoxX: {
        QStringList values = plainSbTypes();
        // The Vibra model came with the later DOSBox-X builds, not with the older "Dbx" one.
        if (!same(facts.variant, "Dbx"))
            values << "sb16vibra";
        return values;
    }
    case Family::Staging:
        return plainSbTypes();
    case Family::PlainDOSBox:
        break;
    }
    // The Game Blaster came with 0.74.
    if (plainBefore074(facts)) {
        // Taking "gb" out of the copy leaves six types, in the same order.
        QStringList values = plainSbTypes();
        values.removeAll(QStringLiteral("gb"));
        return values;
    }
    return plainSbTypes();
}

QStringList soundBases(const EmulatorFacts &)
{
    return {"220", "240", "260", "280", "300", "2a0", "2c0", "2e0"};
}

QList<qint64> soundIrqs(const EmulatorFacts &)
{
    return {3, 5, 7, 9, 10, 11, 12};
}

QList<qint64> soundDmas(const EmulatorFacts &)
{
    return {0, 1, 3, 5, 6, 7};
}

QStringList oplModes(const EmulatorFacts &facts)
{
    if (familyOf(facts) != Family::PlainDOSBox) {
        QStringList values = plainOplModes();
        // Inserting at the last index keeps "none" at the end: the six plain modes become "auto",
        // "cms", "opl2", "dualopl2", "opl3", "opl3gold", "none".
        values.insert(values.size() - 1, QStringLiteral("opl3gold"));
        return values;
    }
    if (plainBefore073(facts))
        return {"auto", "cms", "opl2", "dualopl2", "opl3"};
    return plainOplModes();
}

QStringList oplEmus(const EmulatorFacts &facts)
{
    const Family family = familyOf(facts);
    if (family == Family::PlainDOSBox)
        return plainBefore073(facts) ? QStringList {} : plainOplEmus();
    QStringList values = plainOplEmus();
    // The two year tests are independent. DOSBox-X of 2015 gets neither extra, of 2018 "mame"
    // alone, of 2019 both; Staging gets "nuked" in any year. A year of 0 counts as before 2010 and
    // so adds "mame".
    const int year = facts.buildYear();
    // The MAME emulator was missing from the builds of 2010 to 2017; the Nuked one came to DOSBox-X
    // in 2019 and is Staging's own.
    if (year < 2010 || year > 2017)
        values << "mame";
    if (family == Family::Staging || year >= 2019)
        values << "nuked";
    return values;
}

QList<qint64> deviceRates(const EmulatorFacts &)
{
    return {8000, 11025, 16000, 22050, 32000, 44100, 48000, 49716};
}

QStringList tandyModes(const EmulatorFacts &)
{
    return {"auto", "on", "off"};
}

QList<qint64> mixerBlockSizes(const EmulatorFacts &facts)
{
    // Plain DOSBox before 0.73 gets the wider list, as the two forks do.
    if (familyOf(facts) == Family::PlainDOSBox && generationOf(facts.vv) != Generation::Before073)
        return plainBlockSizes();
    return offeredBlockSizes();
}

Range mixerPrebuffer(const EmulatorFacts &)
{
    return {1, 100};
}

bool accepts(const QStringList &values, const QString &value)
{
    // The whole entry must match, apart from case. An empty list accepts nothing, so no CPU type
    // passes for plain DOSBox before 0.73.
    return values.contains(value, Qt::CaseInsensitive);
}

} // namespace Dialect
