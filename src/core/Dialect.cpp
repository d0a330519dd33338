/*
 * Answers what one emulator build takes: the values of a setting, the keys it reads, the commands
 * and words it knows. Most answers sort the build into plain DOSBox, DOSBox-X or Staging first and
 * then narrow by version, build year or tag. The value lists serve callers directly and also feed
 * confKey, which turns the row of a key into a rule; fitConfValue applies that rule to a value in
 * place. Nothing is kept between calls but constant lists, so the answers depend on the facts
 * passed in and, for MIDI devices and some video outputs, on the host.
 */
#include "core/Dialect.h"

#include <QFileInfo>

#include "core/ConfSettings.h"
#include "platform/HostMidi.h"
#include "platform/HostVideo.h"
#include "platform/TextCompare.h"

namespace core {

namespace {

using platform::sameText;
using platform::sameTextAny;

// The values plain DOSBox 0.74 lists for its settings (the end-to-end tests hold the real 0.74-3
// to them).
const QStringList &plainCores()
{
    // Built on the first call and handed out by reference, like the lists below; a function that
    // changes a list, as sbTypes does, works on its own copy.
    static const QStringList values = {"auto", "dynamic", "normal", "simple"};
    return values;
}
const QStringList &plainCpuTypes()
{
    static const QStringList values
        = {"auto", "386", "386_slow", "486_slow", "pentium_slow", "386_prefetch"};
    return values;
}
// The types of the DOSBox build tagged as DOSBox-X and of the Vadi build.
const QStringList &dosboxXBuildCpuTypes()
{
    static const QStringList values
        = {"auto", "386", "386_prefetch", "486", "pentium", "pentium_mmx"};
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
    static const QList<qint64> values = {256, 512, 1024, 2048, 3072, 4096, 8192};
    return values;
}

// The leading number of the detected version text ("83.15" gives 83, no number 0).
qint64 detectedVersion(const EmulatorFacts &facts)
{
    // Counting stops at the first character that is no digit, so "74.3" gives 74 but "0.74" gives
    // 0: the text has to start with the number the release tests compare.
    qsizetype digits = 0;
    const QString text = facts.version.trimmed();
    while (digits < text.size() && text.at(digits).isDigit())
        ++digits;
    // At most nine digits are converted, which keeps an overlong run of digits from overflowing
    // and coming back as 0.
    return digits == 0 ? 0 : text.left(std::min<qsizetype>(digits, 9)).toLongLong();
}

} // namespace

// The variant decides first; a build tag counts only where the variant is DOSBox. Whatever matches
// neither fork is plain DOSBox, so the plain branches below also serve builds that were not
// recognised.
EmulatorFamily familyOf(const EmulatorFacts &facts)
{
    if (isDosboxX(facts.variant)
        || (facts.variant == EmulatorVariant::DOSBox && facts.buildTag == core::BuildTag::DosboxX))
        return EmulatorFamily::DOSBoxX;
    if (facts.variant == EmulatorVariant::Staging
        || (facts.variant == EmulatorVariant::DOSBox && facts.buildTag == core::BuildTag::Staging))
        return EmulatorFamily::Staging;
    return EmulatorFamily::PlainDOSBox;
}

// Plain DOSBox keeps quotes as part of the value. The other two families drop one matching pair
// and trim once more, so a quoted " D:\Games " is read as D:\Games.
QString settingValueAsRead(const QString &value, EmulatorFamily family)
{
    const QString read = value.trimmed();
    // A lone quote is both the first and the last character; without the length test it would pass
    // for a pair and the value would become empty.
    if (family == EmulatorFamily::PlainDOSBox || read.size() < 2)
        return read;
    const QChar first = read.front();
    if ((first == u'"' || first == u'\'') && read.back() == first)
        return read.mid(1, read.size() - 2).trimmed();
    return read;
}

QString folderAsSettingValue(const QString &folder)
{
    // A blank at the end would be lost to the trimming in settingValueAsRead. With the slash
    // behind it, "Old Games " becomes "Old Games /" and the blank is kept.
    return folder.endsWith(u' ') ? folder + u'/' : folder;
}

// Zero stands both for another family and for a Staging whose release is not known, so a test such
// as ">= 80" fails for both. A caller that must tell the two apart asks familyOf as well, as
// usesStagingValueSets does.
int stagingRelease(const EmulatorFacts &facts)
{
    if (familyOf(facts) != EmulatorFamily::Staging)
        return 0;
    // Staging numbers its releases from 0.75 on; the version check stores "1" when it read none.
    const qint64 release = detectedVersion(facts);
    return release >= 75 ? int(std::min<qint64>(release, 100000)) : 0;
}

bool takesOnlyOwnLanguages(const EmulatorFacts &facts)
{
    return stagingRelease(facts) >= 80;
}

bool takesCgaSnow(const EmulatorFacts &facts)
{
    return familyOf(facts) == EmulatorFamily::DOSBoxX;
}

CueTrackNames cueTrackNames(const EmulatorFacts &facts)
{
    return familyOf(facts) == EmulatorFamily::Staging ? CueTrackNames::AsciiCaseFolded
                                                      : CueTrackNames::Exact;
}

QString stagingLanguageName(const EmulatorFacts &facts, const QString &path)
{
    if (!takesOnlyOwnLanguages(facts))
        return {};
    // Only the last suffix is cut off: "DE.lng" gives "de", which is in the list, while
    // "de.old.lng" gives "de.old" and so an empty result. Empty is also the answer for a build
    // that is not limited to its own languages.
    const QString name = QFileInfo(path).completeBaseName().toLower();
    return stagingLanguageNames().contains(name) ? name : QString();
}

const QStringList &stagingLanguageNames()
{
    // The translations Staging 0.80.1 carries in resources/translations.
    static const QStringList names
        = {QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("fr"),
           QStringLiteral("it"), QStringLiteral("nl"), QStringLiteral("pl"), QStringLiteral("ru")};
    return names;
}

bool usesStagingValueSets(const EmulatorFacts &facts)
{
    if (familyOf(facts) != EmulatorFamily::Staging)
        return false;
    const int release = stagingRelease(facts);
    // A known release settles it alone. Without one the build year decides: 2007 to 2023 means the
    // older sets, and any other year, 0 included, means the newer ones.
    if (release > 0)
        return release >= 81;
    const int year = facts.buildYear();
    return year < 2007 || year > 2023;
}

QString glShaderFileName(const EmulatorFacts &facts, const QString &shader)
{
    // Both tests together leave a known release of exactly 80 to be translated: 79 stops at the
    // first, 81 at the second. There "tv2x" becomes "scaler/tv2x", and a name in neither list
    // below goes out unchanged.
    if (stagingRelease(facts) < 80 || usesStagingValueSets(facts))
        return shader;
    if (sameText(shader, "sharp"))
        return QStringLiteral("interpolation/sharp");
    if (sameTextAny(shader,
                    {"advinterp2x", "advinterp3x", "advmame2x", "advmame3x", "rgb2x", "rgb3x",
                     "scan2x", "scan3x", "tv2x", "tv3x"}))
        return QStringLiteral("scaler/") + shader.toLower();
    return shader;
}

bool mixerUsesDeviceNames(const EmulatorFacts &facts)
{
    return stagingRelease(facts) >= 80;
}

bool takesAutomaticKeyboardLayout(const EmulatorFacts &facts)
{
    return familyOf(facts) != EmulatorFamily::DOSBoxX;
}

QString emulatorOwnDriveLetters(const EmulatorFacts &facts)
{
    return stagingRelease(facts) >= 80 ? QStringLiteral("Y") : QString();
}

bool takesSpeakerModels(const EmulatorFacts &facts)
{
    // Release 80 takes the models although usesStagingValueSets starts at 81, hence the second
    // test. A Staging without a known release is settled by its build year in the first.
    return usesStagingValueSets(facts)
        || (familyOf(facts) == EmulatorFamily::Staging && detectedVersion(facts) >= 80);
}

namespace {
// Holds for plain DOSBox alone: a fork gets false whatever its vv says, so the lists shortened by
// this test and the next stay whole for the forks.
bool plainBefore073(const EmulatorFacts &facts)
{
    return familyOf(facts) == EmulatorFamily::PlainDOSBox
        && generationOf(facts.vv) == VersionGeneration::Before073;
}
// Asks for anything but V074OrLater, so it also holds for each build that plainBefore073 holds
// for.
bool plainBefore074(const EmulatorFacts &facts)
{
    return familyOf(facts) == EmulatorFamily::PlainDOSBox
        && generationOf(facts.vv) != VersionGeneration::V074OrLater;
}
} // namespace

QStringList cpuCores(const EmulatorFacts &facts)
{
    // Before 0.73 there was a "full" core and no "auto".
    if (plainBefore073(facts))
        return {"dynamic", "full", "normal", "simple"};
    return plainCores();
}

// A type belongs to a family when it is the family's name or continues it with an underscore:
// "486" and "486_slow" both give "486". "auto" and unknown words give an empty string, which
// offeredCpuType takes as no family.
QString cpuTypeFamily(const QString &cpuType)
{
    const QString type = cpuType.toLower();
    // The Pentium Pro of some DOSBox-X builds belongs with the Pentiums.
    if (type == QLatin1String("ppro_slow"))
        return QStringLiteral("pentium");
    for (const char *family : {"386", "486", "pentium"}) {
        const QString name = QString::fromLatin1(family);
        if (type == name || type.startsWith(name + QLatin1Char('_')))
            return name;
    }
    return {};
}

// Finds the closest type in three steps: the stored one if it is offered, else the first offered
// type of the same family, else "auto". With the plain list, "pentium_mmx" becomes "pentium_slow"
// and "486_prefetch" becomes "486_slow".
QString offeredCpuType(const EmulatorFacts &facts, const QString &cpuType)
{
    const QStringList offered = cpuTypes(facts);
    // An empty list means the build has no types to choose from, so the stored value passes
    // through instead of turning into "auto".
    if (offered.isEmpty() || acceptsValue(offered, cpuType))
        return cpuType;
    const QString family = cpuTypeFamily(cpuType);
    if (!family.isEmpty()) {
        for (const QString &type : offered) {
            if (cpuTypeFamily(type) == family)
                return type;
        }
    }
    return QStringLiteral("auto");
}

qint64 largestMemsize(const EmulatorFacts &facts)
{
    // The 63 is also the upper end of the range releaseKey sets for memory sizes; the two numbers
    // are written separately and have to agree.
    return familyOf(facts) == EmulatorFamily::DOSBoxX ? 512 : 63;
}

bool emsTakesWord(const EmulatorFacts &facts, const QString &cvsVersion)
{
    switch (familyOf(facts)) {
    case EmulatorFamily::DOSBoxX:
    case EmulatorFamily::Staging:
        return true;
    case EmulatorFamily::PlainDOSBox:
        break;
    }
    // For an SVN build the build stamp alone decides and the version is not asked: the one stamp
    // compared here answers false, any other true.
    if (facts.variant == EmulatorVariant::DOSBox && facts.buildTag == core::BuildTag::SVN)
        return cvsVersion != QLatin1String("2018-08-28 23:33:05");
    // The versions that had the switch; every later one takes the word.
    return takesEmsWord(facts.vv);
}

// An empty result means there is no CPU type to set, which offeredCpuType and
// prefetchNeedsNormalCore rely on. The order matters too, since offeredCpuType takes the first
// type of a family as its replacement.
QStringList cpuTypes(const EmulatorFacts &facts)
{
    switch (familyOf(facts)) {
    case EmulatorFamily::DOSBoxX:
        // The DOSBox-X builds differ in what they took over: the front end's own build of the
        // type names, the DOSBox build tagged as DOSBox-X, and the applications, which gained
        // the later Pentium types in 2022 (the configuration file of an older or undated build
        // gets them as Pentium slow).
        if (facts.variant == EmulatorVariant::Dbx)
            return {"auto", "386", "386_prefetch", "486_slow", "pentium_slow"};
        if (facts.variant == EmulatorVariant::DbxApp || facts.variant == EmulatorVariant::DbxExec) {
            const int year = facts.buildYear();
            QStringList types = {"auto",         "386",     "386_prefetch", "486",
                                 "486_prefetch", "pentium", "pentium_mmx",  "pentium_slow"};
            // A build year of 0 is below the limit, so an undated build does not get these two
            // types; machineTypes treats a year of 0 the other way round.
            if (year >= 2022)
                types << QStringLiteral("pentium_ii") << QStringLiteral("pentium_iii");
            return types;
        }
        return dosboxXBuildCpuTypes();
    case EmulatorFamily::Staging:
        return plainCpuTypes();
    case EmulatorFamily::PlainDOSBox:
        break;
    }
    // Tested before the variant, so a Vadi build of that generation has no types either.
    if (generationOf(facts.vv) == VersionGeneration::Before073)
        return {};
    if (facts.variant == EmulatorVariant::Vadi)
        return dosboxXBuildCpuTypes();
    return plainCpuTypes();
}

bool prefetchNeedsNormalCore(const EmulatorFacts &facts)
{
    // Each list that is not empty holds a prefetch type, so having types at all is enough; a build
    // without them has no prefetch type to keep from another core.
    return !cpuTypes(facts).isEmpty();
}

bool isPrefetchCpuType(const QString &cpuType)
{
    return cpuType.endsWith(QLatin1String("_prefetch"), Qt::CaseInsensitive);
}

QStringList sbTypes(const EmulatorFacts &facts)
{
    switch (familyOf(facts)) {
    case EmulatorFamily::DOSBoxX: {
        QStringList values = plainSbTypes();
        // The Vibra model came with the later DOSBox-X builds, not with the older "Dbx" one.
        if (facts.variant != EmulatorVariant::Dbx)
            values << "sb16vibra";
        return values;
    }
    case EmulatorFamily::Staging:
        return plainSbTypes();
    case EmulatorFamily::PlainDOSBox:
        break;
    }
    // The Game Blaster came with 0.74.
    if (plainBefore074(facts)) {
        // The change is made on a copy, so the shared list keeps "gb" for the builds that take it.
        QStringList values = plainSbTypes();
        values.removeAll(QStringLiteral("gb"));
        return values;
    }
    return plainSbTypes();
}

QStringList soundBases(const EmulatorFacts &)
{
    // The addresses are hexadecimal and kept as text, so they are compared as words; "2a0" would
    // fail the whole number test that IRQs and DMA channels go through.
    return {"220", "240", "260", "280", "300", "2a0", "2c0", "2e0"};
}

QStringList sbBases(const EmulatorFacts &facts)
{
    QStringList bases = soundBases(facts);
    // Only the Sound Blaster loses this base; soundBases still offers it for the Gravis Ultrasound
    // in the same family.
    if (familyOf(facts) == EmulatorFamily::DOSBoxX)
        bases.removeAll(QStringLiteral("300"));
    return bases;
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
    if (familyOf(facts) != EmulatorFamily::PlainDOSBox) {
        QStringList values = plainOplModes();
        // Put in just before the last entry, so the list ends "opl3", "opl3gold", "none" and
        // "none" stays at the end.
        values.insert(values.size() - 1, QStringLiteral("opl3gold"));
        return values;
    }
    if (plainBefore073(facts))
        return {"auto", "cms", "opl2", "dualopl2", "opl3"};
    return plainOplModes();
}

QStringList oplEmus(const EmulatorFacts &facts)
{
    const EmulatorFamily family = familyOf(facts);
    // Staging 0.80 emulates the OPL with Nuked alone and reads no choice of emulator.
    if (stagingRelease(facts) >= 80)
        return {};
    if (family == EmulatorFamily::PlainDOSBox)
        return plainBefore073(facts) ? QStringList {} : plainOplEmus();
    QStringList values = plainOplEmus();
    // A year of 0 falls outside 2010 to 2017 but below 2019, so an undated DOSBox-X is offered
    // "mame" and not "nuked". One built in 2015 gets neither, one from 2019 both.
    const int year = facts.buildYear();
    // The MAME emulator was missing from the builds of 2010 to 2017; the Nuked one came to DOSBox-X
    // in 2019 and is Staging's own.
    if (year < 2010 || year > 2017)
        values << "mame";
    if (family == EmulatorFamily::Staging || year >= 2019)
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
    // Only plain DOSBox from before 0.73 fails both tests and gets the list with 3072 in it; a
    // fork gets the plain list whatever its vv says.
    if (familyOf(facts) != EmulatorFamily::PlainDOSBox
        || generationOf(facts.vv) != VersionGeneration::Before073)
        return plainBlockSizes();
    return offeredBlockSizes();
}

bool mixerTakesOplRate(const EmulatorFacts &facts)
{
    return !before073(facts.vv) && familyOf(facts) != EmulatorFamily::Staging;
}

ValueRange mixerPrebuffer(const EmulatorFacts &)
{
    // 0 is a valid prebuffer (none on top of the block size); DOSBox takes it as it stands.
    return {0, 100};
}

QStringList mpu401Modes(const EmulatorFacts &)
{
    return {"none", "uart", "intelligent"};
}

QStringList midiDevices(const EmulatorFacts &)
{
    return platform::hostMidiDevices();
}

bool readsDelaysysex(const EmulatorFacts &facts)
{
    return !before075(facts.vv);
}

bool delaysysexInMidiconfig(const EmulatorFacts &facts)
{
    return familyOf(facts) != EmulatorFamily::PlainDOSBox;
}

QStringList videoOutputs(const EmulatorFacts &facts)
{
    // The build tag alone decides here, not the family: a build whose variant is Staging but whose
    // tag is none of these three gets the SDL 1 outputs of the host.
    if (facts.buildTag == core::BuildTag::Sdl2)
        return {"opengl", "openglnb", "texture", "texturenb", "surface"};
    if (facts.buildTag == core::BuildTag::Staging)
        return {"opengl", "openglnb", "texture", "texturenb"};
    // DOSBox-X dropped the overlay output: it names it removed and switches to OpenGL.
    if (facts.buildTag == core::BuildTag::DosboxX)
        return {"opengl", "openglnb", "openglhq", "openglpp", "ttf", "surface", "default"};
    return platform::sdl1VideoOutputs();
}

QString offeredVideoOutput(const EmulatorFacts &facts, const QString &stored)
{
    const QStringList outputs = videoOutputs(facts);
    if (acceptsValue(outputs, stored))
        return stored;
    // "texture" marks the lists of the SDL2 and Staging builds. The Staging list has no "surface",
    // so the replacement must be "opengl" there: a stored "ddraw" becomes "opengl" for Staging.
    if (outputs.contains(QLatin1String("texture")) || facts.buildTag == core::BuildTag::DosboxX)
        return QStringLiteral("opengl");
    return QStringLiteral("surface");
}

// The whole word has to match, in any letter case. An empty list accepts nothing, so with one a
// word rule replaces whatever value it is given.
bool acceptsValue(const QStringList &values, const QString &value)
{
    return values.contains(value, Qt::CaseInsensitive);
}

// ---------------------------------------------------------------------------------------------
// [dosbox]: the emulated machine

QStringList machineTypes(const EmulatorFacts &facts)
{
    // Only vv is asked here, before the variant, so a fork with a vv before 0.73 gets this short
    // list too. Its "vga" is called "vgaonly" in the longer one, and offeredMachineType translates
    // between them.
    if (before073(facts.vv))
        return {"hercules", "cga", "tandy", "pcjr", "vga"};
    QStringList types
        = {"hercules", "cga",         "tandy",       "pcjr",          "ega",        "vgaonly",
           "svga_s3",  "svga_et3000", "svga_et4000", "svga_paradise", "vesa_nolfb", "vesa_oldvbe"};
    const QStringList cgaSubTypes = {"cga_mono", "cga_rgb", "cga_composite", "cga_composite2"};
    if (isAnyOf(facts.variant, {EmulatorVariant::DbxApp, EmulatorVariant::DbxExec})) {
        types << cgaSubTypes;
        const int year = facts.buildYear();
        // Here a build year of 0 counts as recent, so an undated application is offered both
        // composite types.
        if (year == 0 || year >= 2022)
            types << QStringLiteral("pcjr_composite") << QStringLiteral("pcjr_composite2");
        types << QStringLiteral("amstrad") << QStringLiteral("pc98") << QStringLiteral("pc9801")
              << QStringLiteral("pc9821");
    } else if (facts.variant == EmulatorVariant::DOSBox
               && facts.buildTag == core::BuildTag::DosboxX) {
        types << cgaSubTypes << QStringLiteral("amstrad") << QStringLiteral("pc98");
    } else if (isAnyOf(facts.variant, {EmulatorVariant::Vadi, EmulatorVariant::Staging})) {
        types << QStringLiteral("cga_mono");
    }
    return types;
}

// Returns the stored type, trimmed and in its own spelling, when the build lists it. Otherwise a
// special model falls back to the general one: "pcjr_composite" becomes "pcjr" for 0.74. What has
// no relative in the list becomes "svga_s3", or "vga" before 0.73.
QString offeredMachineType(const EmulatorFacts &facts, const QString &stored)
{
    const QStringList types = machineTypes(facts);
    const QString value = stored.trimmed();
    for (const QString &type : types) {
        if (sameText(type, value))
            return value;
    }
    const bool old = before073(facts.vv);
    if (sameTextAny(value, {"vga", "vgaonly"}))
        return old ? QStringLiteral("vga") : QStringLiteral("vgaonly");
    // "cga" and "pcjr" stand in both the short and the long list, so these two replacements need
    // no look at the version.
    if (sameTextAny(value, {"cga_mono", "cga_rgb", "cga_composite", "cga_composite2"}))
        return QStringLiteral("cga");
    if (sameTextAny(value, {"pcjr_composite", "pcjr_composite2"}))
        return QStringLiteral("pcjr");
    // Replaced only where the build lists "pc98", as the DOSBox build tagged as DOSBox-X does.
    // Elsewhere these types go on to the default below.
    if (sameTextAny(value, {"pc9801", "pc9821"}) && types.contains(QStringLiteral("pc98")))
        return QStringLiteral("pc98");
    return old ? QStringLiteral("vga") : QStringLiteral("svga_s3");
}

// ---------------------------------------------------------------------------------------------
// The configuration file

bool isCheckedRelease(const EmulatorFacts &facts)
{
    // This answer picks the strictness of the whole check. With true, a key without a row is left
    // out and values are held to releaseKey; with false, unknown keys pass and forkKey checks only
    // a few kinds. Builds tagged DOSBox-X or Staging already fail the family test.
    return facts.variant == EmulatorVariant::DOSBox
        && familyOf(facts) == EmulatorFamily::PlainDOSBox
        && generationOf(facts.vv) == VersionGeneration::V074OrLater
        && facts.buildTag != core::BuildTag::SVN && facts.buildTag != core::BuildTag::Sdl2
        && facts.buildTag != core::BuildTag::Glide && facts.buildTag != core::BuildTag::Ne2k;
}

namespace {

// The fallback is not tested against the words: fitConfValue puts it in as it stands, so it has to
// be a value the emulator takes.
ConfKey word(const QStringList &words, const char *fallback)
{
    ConfKey k;
    k.form = ConfKey::Form::Word;
    k.words = words;
    k.fallback = QString::fromLatin1(fallback);
    return k;
}

ConfKey number(const QList<qint64> &numbers, qint64 fallback)
{
    ConfKey k;
    k.form = ConfKey::Form::Number;
    k.numbers = numbers;
    k.fallback = QString::number(fallback);
    return k;
}

ConfKey boolean(const char *fallback)
{
    ConfKey k;
    k.form = ConfKey::Form::Bool;
    k.fallback = QString::fromLatin1(fallback);
    return k;
}

// The list of numbers stays empty, which fits reads as any whole number unless the caller sets a
// range afterwards.
ConfKey numberFrom(qint64 fallback)
{
    ConfKey k;
    k.form = ConfKey::Form::Number;
    k.fallback = QString::number(fallback);
    return k;
}

// What the checked release takes for the row's value.
ConfKey releaseKey(const EmulatorFacts &facts, const ConfSettingRow &row)
{
    switch (row.value) {
    // Only Any gets this far for the checked release: the rows of the other four kinds are marked
    // as not read by it, and confKey turns those keys away first.
    case ConfValue::Any:
    case ConfValue::TextureRenderers:
    case ConfValue::MouseCaptures:
    case ConfValue::VoodooCards:
    case ConfValue::NicSettings:
        return {};
    case ConfValue::BoolOff:
        return boolean("false");
    case ConfValue::BoolOn:
    case ConfValue::Speaker:
        return boolean("true");
    case ConfValue::Number:
        return numberFrom(0);
    case ConfValue::VideoOutputs:
        return word(platform::sdl1VideoOutputs(), "surface");
    case ConfValue::Priorities: {
        ConfKey k
            = word({"lowest", "lower", "normal", "higher", "highest", "pause"}, "higher,normal");
        // The fallback is a whole pair, so one wrong half replaces both: "lowest,idle" becomes
        // "higher,normal".
        k.form = ConfKey::Form::WordPair;
        return k;
    }
    case ConfValue::Machines:
        return word({"hercules", "cga", "tandy", "pcjr", "ega", "vgaonly", "svga_s3", "svga_et3000",
                     "svga_et4000", "svga_paradise", "vesa_nolfb", "vesa_oldvbe"},
                    "svga_s3");
    case ConfValue::MemorySize: {
        // A size outside the range becomes the fallback and not the nearest limit: "128" is
        // replaced by "16", not by "63".
        ConfKey k = numberFrom(16);
        k.ranged = true;
        k.range = {1, 63};
        return k;
    }
    case ConfValue::Scalers: {
        ConfKey k = word({"none", "normal2x", "normal3x", "advmame2x", "advmame3x", "advinterp2x",
                          "advinterp3x", "hq2x", "hq3x", "2xsai", "super2xsai", "supereagle",
                          "tv2x", "tv3x", "rgb2x", "rgb3x", "scan2x", "scan3x"},
                         "normal2x");
        k.form = ConfKey::Form::WordForced;
        return k;
    }
    case ConfValue::CpuCores:
        return word(cpuCores(facts), "auto");
    case ConfValue::CpuTypes:
        return word(cpuTypes(facts), "auto");
    case ConfValue::SoundRates:
        return number(deviceRates(facts), 44100);
    case ConfValue::BlockSizes:
        return number(mixerBlockSizes(facts), 1024);
    case ConfValue::Mpu401Modes:
        return word(mpu401Modes(facts), "intelligent");
    case ConfValue::MidiDevices:
        return word(midiDevices(facts), "default");
    case ConfValue::SbTypes:
        return word(sbTypes(facts), "sb16");
    case ConfValue::SbBases:
        return word(sbBases(facts), "220");
    // Both cards share the lists of bases, IRQs and DMA channels but have different fallbacks (220
    // and 240, 7 and 5, 1 and 3), so replaced values do not put them on the same resources.
    case ConfValue::GusBases:
        return word(soundBases(facts), "240");
    case ConfValue::SbIrqs:
        return number(soundIrqs(facts), 7);
    case ConfValue::GusIrqs:
        return number(soundIrqs(facts), 5);
    case ConfValue::SbDmas:
        return number(soundDmas(facts), 1);
    case ConfValue::SbHdmas:
        return number(soundDmas(facts), 5);
    case ConfValue::GusDmas:
        return number(soundDmas(facts), 3);
    case ConfValue::OplModes:
        return word(oplModes(facts), "auto");
    case ConfValue::OplEmus:
        return word(oplEmus(facts), "default");
    case ConfValue::TandyModes:
        return word(tandyModes(facts), "auto");
    case ConfValue::JoystickTypes:
        return word({"auto", "2axis", "4axis", "4axis_2", "fcs", "ch", "none"}, "auto");
    case ConfValue::SerialPorts: {
        // "serialmouse" is no value of 0.74.
        ConfKey k = word({"dummy", "disabled", "modem", "nullmodem", "directserial"}, "disabled");
        k.form = ConfKey::Form::LeadingWord;
        return k;
    }
    }
    return {};
}

// On text that is no number, or one too large for 64 bits, `value` is set to 0, so only the return
// value tells a failure from a real 0. The pointer may be null.
bool isWholeNumber(const QString &text, qint64 *value)
{
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    if (value)
        *value = n;
    return ok;
}

// Only judges the value and leaves the replacing to fitConfValue. Words are compared without
// regard to letter case, and an accepted value keeps its spelling.
bool fits(const ConfKey &k, const QString &value)
{
    switch (k.form) {
    case ConfKey::Form::Any:
        return true;
    case ConfKey::Form::Word:
        return acceptsValue(k.words, value);
    case ConfKey::Form::Bool:
        return sameText(value, "true") || sameText(value, "false");
    case ConfKey::Form::Number: {
        qint64 n = 0;
        if (!isWholeNumber(value, &n))
            return false;
        // A list takes precedence over a range: with the device rates 44100 passes and 44000 does
        // not, however close it is.
        if (!k.numbers.isEmpty())
            return k.numbers.contains(n);
        return !k.ranged || k.range.contains(n);
    }
    case ConfKey::Form::WordForced: {
        QString name = value;
        // The seven characters cut off are the blank and "forced", so "hq2x forced" is looked up
        // as "hq2x".
        if (name.endsWith(QLatin1String(" forced"), Qt::CaseInsensitive))
            name.chop(7);
        return acceptsValue(k.words, name);
    }
    case ConfKey::Form::WordPair: {
        // The parts are not trimmed: "higher,normal" passes, while "higher, normal" fails on the
        // blank before its second word.
        const QStringList parts = value.split(QLatin1Char(','));
        return parts.size() == 2 && acceptsValue(k.words, parts.at(0))
            && acceptsValue(k.words, parts.at(1));
    }
    case ConfKey::Form::LeadingWord:
        // Only the text up to the first blank is checked, so "modem listenport:5000" passes for
        // its "modem" and the parameters are not looked at. When the kind is refused, the
        // parameters go with it.
        return acceptsValue(k.words, value.section(QLatin1Char(' '), 0, 0));
    }
    return true;
}

} // namespace

namespace {

// What the forks' releases the program knows check against a fixed list, among the keys the
// program writes and they read (the keys they no longer read are left out by their rows in
// core/ConfSettings.h). Everything else passes as written.
ConfKey forkKey(const EmulatorFacts &facts, const ConfSettingRow &row)
{
    const EmulatorFamily family = familyOf(facts);
    const bool staging = family == EmulatorFamily::Staging;
    const bool dosboxX = family == EmulatorFamily::DOSBoxX;
    switch (row.value) {
    case ConfValue::MidiDevices:
        if (staging) {
            // Staging calls the first device it finds "auto" (since 0.76) and refuses
            // "default", which the MIDI page stores for every emulator.
            QStringList devices = midiDevices(facts);
            devices.removeAll(QStringLiteral("default"));
            devices.prepend(QStringLiteral("auto"));
            // With "default" gone from the list, a stored "default" no longer fits and
            // fitConfValue writes "auto" in its place.
            return word(devices, "auto");
        }
        if (dosboxX)
            return word(midiDevices(facts), "default");
        return {};
    case ConfValue::JoystickTypes:
        // Staging's list says "disabled" and not "none", so a stored "none" that reaches this rule
        // becomes "auto". It has to go through joystickTypeFor first if the joystick is to stay
        // off.
        return staging ? word(joystickTypes(facts), "auto") : ConfKey {};
    case ConfValue::TextureRenderers:
        return staging ? word({"auto", "opengl", "opengles2", "software"}, "auto") : ConfKey {};
    case ConfValue::MouseCaptures:
        return staging ? word({"onclick", "onstart", "seamless", "nomouse"}, "onclick")
                       : ConfKey {};
    case ConfValue::Speaker:
        // "true" and "false" are not in this list, so either becomes "discrete"; a silent speaker
        // has to arrive here as "none" or "off".
        return staging && takesSpeakerModels(facts)
            ? word({"discrete", "impulse", "none", "off"}, "discrete")
            : ConfKey {};
    case ConfValue::VoodooCards:
        // An empty card is refused at every start ("is not a valid value for variable").
        return dosboxX ? word({"false", "software", "opengl", "auto"}, "auto") : ConfKey {};
    case ConfValue::NicSettings: {
        ConfKey k;
        // The form is left alone, so a filled value passes as written; only an empty one makes
        // fitConfValue drop the key, and only for DOSBox-X.
        k.emptyLeftOut = dosboxX;
        return k;
    }
    default:
        return {};
    }
}

// Whether the emulator reads the key, by the key's row.
bool readsConfKey(const EmulatorFacts &facts, const QString &section, const QString &key)
{
    const ConfSettingRow *row = findConfSetting(section, key);
    // For the checked release a key must have a row and be marked in it; the exceptions by fork
    // below are not looked at.
    if (isCheckedRelease(facts))
        return row && row->readByRelease;
    // The forks' releases left out what they no longer read; every other key passes as written.
    if (!row)
        return true;
    const EmulatorFamily family = familyOf(facts);
    switch (row->leftOutBy) {
    case LeftOutBy::None:
        return true;
    case LeftOutBy::StagingFrom079:
        // Release 79 loses "pcrate" here but still reads "scaler", which goes with 80. A Staging
        // whose version was not detected gives a low number and keeps both keys.
        return !(family == EmulatorFamily::Staging && detectedVersion(facts) >= 79);
    case LeftOutBy::StagingFrom080:
        return !(family == EmulatorFamily::Staging && detectedVersion(facts) >= 80);
    case LeftOutBy::DosboxX:
        return family != EmulatorFamily::DOSBoxX;
    }
    return true;
}

} // namespace

// Gives one of two answers that look alike but differ: `known` set to false means the key is to be
// left out, while an untouched ConfKey lets the value pass as written.
ConfKey confKey(const EmulatorFacts &facts, const QString &section, const QString &key)
{
    const QString s = section.toLower();
    const QString k = key.toLower();
    if (!readsConfKey(facts, s, k)) {
        ConfKey unknown;
        unknown.known = false;
        return unknown;
    }
    // A key no row has passes as written (readsConfKey left it out of the checked release).
    const ConfSettingRow *row = findConfSetting(s, k);
    if (!row)
        return {};
    return isCheckedRelease(facts) ? releaseKey(facts, *row) : forkKey(facts, *row);
}

// False means the key is not to be written, and `value` is then unchanged. True means `value` can
// be written, perhaps after being replaced: for the checked release "hq4x forced" becomes
// "normal2x forced". The return value does not tell whether it was replaced.
bool fitConfValue(const EmulatorFacts &facts, const QString &section, const QString &key,
                  QString &value)
{
    const ConfKey k = confKey(facts, section, key);
    if (!k.known || (k.emptyLeftOut && value.isEmpty()))
        return false;
    if (!fits(k, value)) {
        // A forced scaler stays forced when only its name is replaced.
        const bool forced = k.form == ConfKey::Form::WordForced
            && value.endsWith(QLatin1String(" forced"), Qt::CaseInsensitive);
        value = forced ? k.fallback + QStringLiteral(" forced") : k.fallback;
    }
    return true;
}

bool knowsShellCommand(const EmulatorFacts &facts, ShellCommand command)
{
    switch (command) {
    case ShellCommand::MountZ:
        // DOSBox 0.74-3 moves its own drive as the development builds and newer emulators do.
        return familyOf(facts) != EmulatorFamily::PlainDOSBox || movesOwnDrive(facts.vv)
            || facts.buildTag == core::BuildTag::SVN || facts.buildTag == core::BuildTag::Sdl2;
    case ShellCommand::Date:
        // Only the development builds and the newer emulators have it: 0.74-3 calls it an
        // illegal command.
        return familyOf(facts) != EmulatorFamily::PlainDOSBox
            || facts.buildTag == core::BuildTag::SVN || facts.buildTag == core::BuildTag::Sdl2;
    }
    return false;
}

qint64 autoexecCapacity(const EmulatorFacts &facts)
{
    Q_UNUSED(facts);
    return 4096;
}

// The first entry is the word for no joystick, which differs for Staging. forkKey checks Staging
// values against this list, while releaseKey spells out its own.
QStringList joystickTypes(const EmulatorFacts &facts)
{
    const bool staging = familyOf(facts) == EmulatorFamily::Staging;
    return {staging ? QStringLiteral("disabled") : QStringLiteral("none"),
            QStringLiteral("auto"),
            QStringLiteral("2axis"),
            QStringLiteral("4axis"),
            QStringLiteral("4axis_2"),
            QStringLiteral("fcs"),
            QStringLiteral("ch")};
}

QString joystickTypeFor(const EmulatorFacts &facts, const QString &stored)
{
    if (familyOf(facts) == EmulatorFamily::Staging && sameText(stored, "none"))
        return QStringLiteral("disabled");
    return stored;
}

bool offersSecondJoystick(const EmulatorFacts &facts)
{
    return takesSecondJoystick(facts.vv);
}

bool readsJoystickDeadzone(const EmulatorFacts &facts, const QString &cvsVersion)
{
    // An undetected version counts as 0, and the "1" stored when none was read is below the limit
    // too, so such builds are taken not to read the keys.
    if (familyOf(facts) == EmulatorFamily::DOSBoxX || detectedVersion(facts) <= 74)
        return false;
    const int year = facts.buildYear();
    if (year >= 2010 && year <= 2017)
        return false;
    // Of the plain DOSBox 0.75 builds of 2018, only the SVN builds made after 2018-08-28 know them.
    if (detectedVersion(facts) == 75 && year == 2018 && facts.variant == EmulatorVariant::DOSBox)
        return facts.buildTag == core::BuildTag::SVN
            && cvsVersion != QLatin1String("2018-08-28 23:33:05");
    return true;
}

bool readsVerticalSensitivity(const EmulatorFacts &facts)
{
    // The same condition as the range of core::mouseSensitivityFor.
    const int year = facts.buildYear();
    // A build year of 0 lies outside 2010 to 2018, so an undated SVN or SDL2 build counts as
    // reading it.
    return facts.variant == EmulatorVariant::DOSBox
        && (facts.buildTag == core::BuildTag::SVN || facts.buildTag == core::BuildTag::Sdl2)
        && (year < 2010 || year > 2018);
}

bool offersSerialMouse(const EmulatorFacts &facts)
{
    if (facts.variant == EmulatorVariant::DbxApp || facts.variant == EmulatorVariant::DbxExec)
        return true;
    if (stagingRelease(facts) >= 80)
        return true;
    // Reaches true for the DOSBox variant tagged as DOSBox-X. A Dbx build gets false, as does a
    // Staging whose release is not known.
    return facts.variant == EmulatorVariant::DOSBox && familyOf(facts) == EmulatorFamily::DOSBoxX;
}

// Gives a word even for a build without a serial mouse, so offersSerialMouse has to be asked
// first.
QString serialMouseWord(const EmulatorFacts &facts)
{
    return stagingRelease(facts) >= 80 ? QStringLiteral("mouse") : QStringLiteral("serialmouse");
}

bool offersDirectSerial(const EmulatorFacts &facts)
{
    return takesDirectSerial(facts.vv);
}

QString directSerialWord(const EmulatorFacts &facts)
{
    // The word changes at the same release as that of the serial mouse, and here too
    // offersDirectSerial tells whether the port kind may be offered.
    return stagingRelease(facts) >= 80 ? QStringLiteral("direct") : QStringLiteral("directserial");
}

qsizetype commandLineCommandLimit(const EmulatorFacts &facts)
{
    return familyOf(facts) == EmulatorFamily::PlainDOSBox ? 11 : 0;
}

} // namespace core
