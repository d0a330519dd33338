#pragma once

// What each emulator takes in its configuration file (sections in their order, keys and the form
// of their values), written down from the rules of each emulator and version, apart from the
// configuration writer, so that a golden file is checked against something it was not made from.
// Where the program knowingly writes another form than the old rules (the language path bare, the
// null-modem options as parameter:value, the device name without "/dev/", Staging 0.80's
// sensitivity in [mouse] only), the table takes the form the emulator was seen to read. The rows of
// DOSBox-X and Staging follow the settings lists and complaints of the real DOSBox-X 2023.03.31 and
// Staging 0.80.1 (their "config" dumps; the end-to-end tests hold the goldens to them as well).

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include "core/EmulatorFacts.h"

namespace keytable {

// The facts of an emulator as the rules test them.
struct Emulator
{
    QString variant;
    QString tag;
    int vv = 0; // numeric version
    int detected = 0; // the version text's leading number
    int year = 0; // build year

    explicit Emulator(const EmulatorFacts &f)
        : variant(core::variantName(f.variant).toLower())
        , tag(core::buildTagName(f.buildTag).toLower())
        , vv(int(f.vv))
        , year(f.creationDate.left(4).toInt())
    {
        static const QRegularExpression lead(QStringLiteral("^\\s*(\\d+)"));
        detected = lead.match(f.version).captured(1).toInt();
    }
    bool plain() const { return variant == QLatin1String("dosbox"); }
    bool staging() const { return variant == QLatin1String("staging"); }
    bool dbx() const { return variant.startsWith(QLatin1String("dbx")); }
    bool oldVersion() const { return vv == 65 || (vv >= 70 && vv <= 72); }
    bool tagIs(const char *t) const { return tag == QLatin1String(t); }
};

struct Key
{
    QString key; // as written, letter case included
    QRegularExpression value; // the whole value
};

// A section: its keys, with the forms their values may take.
using Section = QList<Key>;

inline Key key(const char *name, const QString &form)
{
    return {QLatin1String(name),
            QRegularExpression(QStringLiteral("\\A(?:") + form + QStringLiteral(")\\z"))};
}

const QString kBool = QStringLiteral("true|false");
const QString kCapitalBool = QStringLiteral("True|False");
const QString kInt = QStringLiteral("-?\\d+");
const QString kWord = QStringLiteral("[A-Za-z0-9_.]+");
const QString kHex = QStringLiteral("[0-9A-Fa-f]+");
const QString kPath = QStringLiteral("/\\S.*");
const QString kResolution = QStringLiteral("original|desktop|\\d+x\\d+");
const QString kPriority = QStringLiteral("lowest|lower|normal|higher|highest|pause");

// The sections, in the order an emulator reads them from this program, with their keys.
inline QList<QPair<QString, Section>> sectionsFor(const Emulator &e)
{
    QList<QPair<QString, Section>> all;

    // [sdl]
    // Staging has no "original" window size.
    Section sdl {
        key("fullscreen", kBool),
        key("fullresolution", kResolution),
        key("windowresolution",
            e.staging() ? QStringLiteral("default|desktop|\\d+x\\d+") : kResolution),
        key("output", kWord),
        key("waitonerror", QStringLiteral("true")),
        key("mapperfile", QStringLiteral("(?:/\\S.*/)?mapper[-A-Za-z0-9.]*\\.(?:map|txt)"))};
    if (!e.staging()) {
        sdl << key("fulldouble", kBool) << key("autolock", kBool) << key("usescancodes", kBool);
    }
    if (e.staging() && e.detected < 80)
        sdl << key("capture_mouse", QStringLiteral("onclick|seamless middlerelease"));
    if (e.plain() && (e.tagIs("svn") || e.tagIs("sdl2"))) {
        sdl << key("sensitivity",
                   e.year >= 2010 && e.year <= 2018 ? QStringLiteral("\\d+")
                                                    : QStringLiteral("\\d+(?:,\\d+)?"));
    } else if (e.plain() && e.tagIs("staging")) {
        if (e.detected < 80)
            sdl << key("sensitivity", QStringLiteral("\\d+,\\d+"));
    } else if (!(e.staging() && e.detected >= 80)) {
        sdl << key("sensitivity", QStringLiteral("\\d+"));
    }
    if (e.plain() && e.tagIs("sdl2"))
        sdl << key("vsync", kCapitalBool) << key("renderer", kWord);
    if (e.plain() && e.tagIs("staging"))
        sdl << key("texture_renderer", QStringLiteral(".*"));
    sdl << key("priority",
               e.staging() && e.detected >= 80 ? QStringLiteral("(?:%1) (?:%1)").arg(kPriority)
                                               : QStringLiteral("(?:%1),(?:%1)").arg(kPriority));
    // Staging 0.80 pauses in the background by a key of its own.
    if (e.staging() && e.detected >= 80)
        sdl << key("pause_when_inactive", QStringLiteral("true"));
    all.append({QStringLiteral("sdl"), sdl});

    // [dosbox]
    static const QString machines = QStringLiteral(
        "hercules|cga|cga_mono|cga_rgb|cga_composite|cga_composite2|tandy|pcjr|pcjr_composite|"
        "pcjr_composite2|ega|vgaonly|svga_s3|svga_et3000|svga_et4000|svga_paradise|vesa_nolfb|"
        "vesa_oldvbe|amstrad|pc98|pc9801|pc9821");
    Section dosbox {
        key("language", kPath),
        key("machine",
            e.oldVersion() ? QStringLiteral("hercules|cga|tandy|pcjr|vga|"
                                            "svga_s3|svga_et3000|"
                                            "svga_et4000|svga_paradise|"
                                            "vesa_nolfb|vesa_oldvbe")
                           : machines),
        key("memsize", e.dbx() ? QStringLiteral("\\d+") : QStringLiteral("[1-9]|[1-5]\\d|6[0-3]")),
        key("captures", kPath + QStringLiteral("|capture"))};
    const bool allVideoMemory = (e.plain() && e.tagIs("dbox-x")) || e.dbx();
    if (allVideoMemory)
        dosbox << key("vmemdelay", kInt) << key("vga palette update on full load", kCapitalBool);
    if (allVideoMemory || e.variant == QLatin1String("vadi")) {
        dosbox << key("vmemsize", kInt) << key("vga bios size override", kInt)
               << key("enable vga resize delay", kCapitalBool)
               << key("resize only on vga active display width increase", kCapitalBool);
    }
    if (e.dbx())
        dosbox << key("weitek", QStringLiteral("True|False|false"));
    // DOSBox-X reads the CGA snow in [dosbox] as well as in [video].
    if (e.dbx() || (e.plain() && e.tagIs("dbox-x")))
        dosbox << key("cgasnow", kBool);
    all.append({QStringLiteral("dosbox"), dosbox});

    // [render]
    // Staging 0.80 no longer reads the frame skip and the software scalers.
    Section render {key("aspect", kBool)};
    if (!(e.staging() && e.detected >= 80)) {
        render << key("frameskip", kInt)
               << key("scaler",
                      e.vv == 65 || e.vv == 70 ? kWord : kWord + QStringLiteral("(?: forced)?"));
    }
    if (e.tagIs("staging") || (e.tagIs("svn") && e.year > 2019))
        render << key("glshader", QStringLiteral(".*"));
    all.append({QStringLiteral("render"), render});

    // [cpu]
    Section cpu {
        key("core", kWord), key("cycleup", kInt), key("cycledown", kInt),
        key("cycles",
            QStringLiteral("(?:max|auto)(?: \\d+)?(?: \\d+%)?(?: limit \\d+)?|")
                + (e.oldVersion() ? QStringLiteral("\\d+") : QStringLiteral("fixed \\d+")))};
    if (e.vv > 72)
        cpu << key("cputype", e.dbx() ? QStringLiteral("(?!pentium_slow\\z)") + kWord : kWord);
    all.append({QStringLiteral("cpu"), cpu});

    // [mouse]: DOSBox Staging from 0.80 on.
    if (e.staging() && e.detected >= 80) {
        all.append({QStringLiteral("mouse"),
                    {key("mouse_capture", QStringLiteral("onclick|seamless")),
                     key("mouse_sensitivity", QStringLiteral("\\d+(?:,\\d+)?"))}});
    }

    // [mixer]
    all.append({QStringLiteral("mixer"),
                {key("Nosound", QStringLiteral("false")), key("nosound", QStringLiteral("true")),
                 key("rate", QStringLiteral("\\d+")), key("blocksize", QStringLiteral("\\d+")),
                 key("prebuffer", QStringLiteral("\\d+"))}});

    // [midi]
    Section midi {key("mpu401", QStringLiteral("(?!coreaudio\\z)") + kWord)};
    if (e.oldVersion())
        midi << key("device", kWord) << key("config", QStringLiteral(".*"));
    else if (e.vv == 73 || e.vv == 74)
        midi << key("mididevice", kWord) << key("midiconfig", QStringLiteral(".*"));
    else if (e.staging()) // "default" is "auto" there; delaysysex goes into the configuration
        midi << key("mididevice", QStringLiteral("(?!default\\b)") + kWord)
             << key("midiconfig", QStringLiteral(".*"));
    else if (e.dbx())
        midi << key("mididevice", kWord) << key("midiconfig", QStringLiteral(".*"));
    else
        midi << key("mididevice", kWord + QStringLiteral("(?: delaysysex)?"))
             << key("midiconfig", QStringLiteral(".*"));
    all.append({QStringLiteral("midi"), midi});

    // [sblaster], [gus], [speaker]
    const bool stagingRates = e.staging() && e.detected >= 80;
    Section sblaster {
        key("sbtype", e.vv >= 65 && e.vv <= 73 ? QStringLiteral("(?!gb\\z)") + kWord : kWord),
        key("sbbase", kHex),
        key("irq", kInt),
        key("dma", kInt),
        key("hdma", kInt),
        key(e.oldVersion() ? "mixer" : "sbmixer", kBool),
        key("oplmode",
            e.vv >= 65 && e.vv <= 74 ? QStringLiteral("(?!opl3gold\\z)") + kWord : kWord)};
    if (e.vv > 72 && !stagingRates)
        sblaster << key("oplemu", kWord);
    if (!stagingRates)
        sblaster << key("oplrate", QStringLiteral("\\d+"));
    all.append({QStringLiteral("sblaster"), sblaster});

    Section gus {key("gus", kBool), key("gusbase", QStringLiteral("(?!0\\z)") + kHex),
                 key("ultradir", QStringLiteral(".*"))};
    if (e.oldVersion())
        gus << key("irq1", kInt) << key("irq2", kInt) << key("dma1", kInt) << key("dma2", kInt);
    else
        gus << key("gusirq", kInt) << key("gusdma", kInt);
    if (!stagingRates)
        gus << key("gusrate", QStringLiteral("(?!41000\\z)\\d+"));
    all.append({QStringLiteral("gus"), gus});

    // Staging 0.79 dropped the speaker's rate; 0.80 chooses the speaker's model and has the Disney
    // Sound Source as a parallel-port DAC.
    Section speaker {
        key("pcspeaker", stagingRates ? QStringLiteral("discrete|impulse|none|off") : kWord),
        key("tandy", kWord)};
    if (!(e.staging() && e.detected >= 79))
        speaker << key("pcrate", QStringLiteral("\\d+"));
    if (stagingRates)
        speaker << key("lpt_dac", QStringLiteral("disney|none"));
    else
        speaker << key("disney", kBool);
    if (!stagingRates)
        speaker << key("tandyrate", QStringLiteral("\\d+"));
    all.append({QStringLiteral("speaker"), speaker});

    // [joystick]: the version text decides here, not the numeric version.
    Section joystick {
        key("joysticktype", e.staging() ? QStringLiteral("(?!none\\z)") + kWord : kWord)};
    if (e.detected > 65) {
        joystick << key("timed", kBool) << key("autofire", kBool) << key("swap34", kBool)
                 << key("buttonwrap", kBool);
    }
    // DOSBox-X has dead zones per axis, not these.
    if (e.detected > 74 && (e.year < 2010 || e.year > 2017) && !e.dbx())
        joystick << key("circularinput", kBool) << key("deadzone", QStringLiteral("\\d+"));
    all.append({QStringLiteral("joystick"), joystick});

    // [serial]
    const QString option = QStringLiteral("(?: %1)?");
    const QString nullmodem = QStringLiteral("nullmodem") + option.arg("server:\\S+")
        + option.arg("rxdelay:\\d+") + option.arg("txdelay:\\d+") + option.arg("telnet:1")
        + option.arg("usedtr:1") + option.arg("transparent:1") + option.arg("port:\\d+")
        + option.arg("inhsocket:1");
    // Staging 0.80 names a port on a host device "direct".
    const QString direct
        = e.staging() && e.vv >= 80 ? QStringLiteral("direct") : QStringLiteral("directserial");
    QString modes = QStringLiteral("disabled|dummy|") + direct
        + QStringLiteral(" realport:(?!/dev/)\\S+(?: rxdelay:\\d+)?|modem(?: listenport:\\d+)?|")
        + nullmodem;
    // Plain DOSBox 0.74 has no serial mouse; Staging 0.80 calls it "mouse".
    if (e.staging() && e.vv >= 80)
        modes += QStringLiteral("|mouse");
    else if (!e.staging() && !(e.plain() && e.vv <= 74))
        modes += QStringLiteral("|serialmouse");
    Section serial;
    for (const char *port : {"serial1", "serial2", "serial3", "serial4"})
        serial << key(port, modes);
    all.append({QStringLiteral("serial"), serial});

    // [glide] or [voodoo]
    if (e.plain() && e.tagIs("glide")) {
        all.append({QStringLiteral("glide"),
                    {key("glide", kBool), key("grport", kHex),
                     key("lfb", QStringLiteral("full|read|write|none"))}});
    } else if (e.variant == QLatin1String("dblv")) {
        all.append({QStringLiteral("glide"),
                    {key("glide", kBool), key("lfb", kWord), key("splash", kBool)}});
    } else if ((e.variant == QLatin1String("dbxapp") || e.variant == QLatin1String("dbxexec"))
               && e.year > 2020) {
        all.append({QStringLiteral("voodoo"),
                    {key("voodoo_card", kWord), key("glide", kBool), key("splash", kBool)}});
    }

    // [dos], [ipx], [ne2000]
    Section dos {key("xms", kBool), key("umb", kBool),
                 key("ems", e.vv == 65 || (e.vv >= 70 && e.vv <= 74) ? kBool : kWord)};
    if (e.vv > 65) {
        // A layout code is never empty: DOSBox cannot load a layout of no name.
        dos << key("Keyboardlayout", QStringLiteral("none"))
            << key("keyboardlayout",
                   (e.vv >= 70 && e.vv <= 72 ? QString() : QStringLiteral("auto|"))
                       + QStringLiteral("[a-z]{2}[a-z0-9]*"));
    }
    all.append({QStringLiteral("dos"), dos});
    all.append({QStringLiteral("ipx"), {key("ipx", QStringLiteral("true|False"))}});
    if (e.variant == QLatin1String("vadi") || e.variant == QLatin1String("dbxapp")
        || e.variant == QLatin1String("dbxexec")
        || (e.plain() && (e.tagIs("dbox-x") || e.tagIs("ne2k")))) {
        all.append(
            {QStringLiteral("ne2000"),
             {key("ne2000", kBool), key("nicbase", kHex), key("nicirq", QStringLiteral("\\d+")),
              key("macaddr", QStringLiteral("(?:[0-9A-Fa-f]{2}:){5}[0-9A-Fa-f]{2}")),
              key("realnic", QStringLiteral("\\S+"))}});
    }
    all.append({QStringLiteral("autoexec"), {}});
    return all;
}

// The forms of the [autoexec] lines this program writes, by what the emulator's shell takes. The
// golden games' own lines are DOSBox shell commands (echo, set, loadfix).
inline QList<QRegularExpression> autoexecForms(const Emulator &e)
{
    QStringList forms {
        QStringLiteral("mount [a-y] \"/[^\"]*\"(?: -t (?:cdrom|floppy|dir|overlay))?(?: -label "
                       "\"?[^-\"][^\"]*\"?)?(?: .*)?"),
        QStringLiteral("imgmount [a-y] \"/[^\"]*\"(?: \"/[^\"]*\")* .*"),
        QStringLiteral("boot .*"),
        QStringLiteral("[A-Za-z]:/?"),
        QStringLiteral("cd [^ ]+"),
        QStringLiteral("cd/"),
        QStringLiteral(
            "call (?!exit\\z)[A-Z0-9_~!#$%&'()@^{}-]{1,8}(?:\\.(?:EXE|COM|BAT))?(?: .*)?"),
        QStringLiteral("call exit"),
        QStringLiteral("echo .*"),
        QStringLiteral("mixer .*"),
        QStringLiteral("pause"),
        QStringLiteral("REM .*"),
        QStringLiteral("PATH=%PATH%;.*"),
        QStringLiteral("ultramid\\.exe"),
        QStringLiteral("mount"), // the test mount's ending: list the drives,
        QStringLiteral("exit"), // and leave
        QStringLiteral("SET \\S+=.*"),
        QStringLiteral("loadfix(?: .*)?"),
    };
    if (e.vv > 65) {
        forms << QStringLiteral("keyb [a-z]{2}[a-z0-9]* \\d+")
              << QStringLiteral("ver set \\d \\d\\d");
    }
    // DOSBox-X keeps CONFIG.COM in its drive's SYSTEM folder (checked on 2023.03.31: the root's
    // is "Bad command or filename").
    if (e.vv > 72) {
        if (e.dbx() || e.tagIs("dbox-x"))
            forms << QStringLiteral("[a-z]:\\\\system\\\\config\\.com -securemode");
        else
            forms << QStringLiteral("[a-z]:\\\\config\\.com -securemode");
    }
    // On a game's drive the program's own drive commands name DOSBox's programs by their path,
    // which DOSBox-X keeps in its SYSTEM folder (checked on 0.74-3, DOSBox-X 2023.03.31 and
    // Staging 0.80.1).
    const QString folder = e.dbx() || e.tagIs("dbox-x") ? QStringLiteral("system\\\\") : QString();
    forms << QStringLiteral("[a-z]:\\\\") + folder
            + QStringLiteral("(?:mount|imgmount|boot)\\.com(?: .*)?");
    if (e.vv > 74) {
        forms << QStringLiteral("mount -z [A-Ya-y]");
        // The development builds of DOSBox take dashes; the forks the form of the DOS country,
        // by default the United States'.
        if (e.plain() && !e.tagIs("dbox-x") && !e.tagIs("staging"))
            forms << QStringLiteral("date (?:[1-9]|1[0-2])-(?:[1-9]|[12]\\d|3[01])-\\d{4}");
        else
            forms << QStringLiteral("date (?:[1-9]|1[0-2])/(?:[1-9]|[12]\\d|3[01])/\\d{4}");
    }
    QList<QRegularExpression> result;
    for (const QString &form : forms)
        result << QRegularExpression(QStringLiteral("\\A(?:") + form + QStringLiteral(")\\z"));
    return result;
}

// Every line of a configuration text that the emulator would not take as this program means it,
// each with its line number. `autoexecOnly`: the text is the lines of an [autoexec] section.
inline QStringList findings(const QString &text, const EmulatorFacts &facts,
                            bool autoexecOnly = false)
{
    const Emulator e(facts);
    const QList<QPair<QString, Section>> sections = sectionsFor(e);
    const QList<QRegularExpression> commands = autoexecForms(e);
    QStringList found;
    QStringList headersSeen;
    QString current = autoexecOnly ? QStringLiteral("autoexec") : QString();
    QSet<QString> keysSeen;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString &line = lines.at(n);
        auto report = [&](const QString &what) {
            found << QStringLiteral("line %1 \"%2\": %3").arg(n + 1).arg(line, what);
        };
        if (line.isEmpty())
            continue;
        if (current == QLatin1String("autoexec")) {
            bool known = false;
            for (const QRegularExpression &form : commands)
                known = known || form.match(line).hasMatch();
            if (!known)
                report(QStringLiteral("not a command this emulator takes"));
            continue;
        }
        if (line.startsWith(QLatin1Char('['))) {
            current = line.mid(1, line.size() - 2);
            headersSeen << current;
            keysSeen.clear();
            continue;
        }
        if (line.startsWith(QLatin1Char('#'))) {
            const bool title = n == 0 && line.startsWith(QLatin1String("#Morvalinth ("));
            const bool noLanguage
                = current == QLatin1String("dosbox") && line == QLatin1String("#language=");
            if (!title && !noLanguage)
                report(QStringLiteral("a comment out of place"));
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const QString name = line.left(eq);
        const QString value = line.mid(eq + 1);
        const Section *section = nullptr;
        for (const auto &[title, keys] : sections) {
            if (title == current)
                section = &keys;
        }
        if (eq <= 0 || !section) {
            report(QStringLiteral("outside a section this emulator has"));
            continue;
        }
        const Key *rule = nullptr;
        for (const Key &k : *section) {
            if (k.key == name)
                rule = &k;
        }
        if (!rule)
            report(QStringLiteral("no key of [%1] for this emulator").arg(current));
        else if (!rule->value.match(value).hasMatch())
            report(QStringLiteral("a value of a form the key does not take"));
        if (keysSeen.contains(name.toLower()))
            report(QStringLiteral("the key is written twice"));
        keysSeen.insert(name.toLower());
    }
    if (!autoexecOnly) {
        QStringList expected;
        for (const auto &[title, keys] : sections)
            expected << title;
        if (headersSeen != expected)
            found << QStringLiteral("sections %1, expected %2")
                         .arg(headersSeen.join(QLatin1Char(' ')), expected.join(QLatin1Char(' ')));
    }
    return found;
}

} // namespace keytable
