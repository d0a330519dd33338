#include "emulator/ConfigSections.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFileInfo>

#include "core/Adaptation.h"
#include "core/Dialect.h"
#include "core/KeybLayoutTable.h"
#include "core/TextCleanup.h"
#include "emulator/RunCommands.h"
#include "emulator/RunReach.h"
#include "mounting/AutoexecLineKinds.h"
#include "platform/PathForms.h"
#include "platform/SerialDevices.h"
#include "settings/cpu/CyclesRules.h"

using core::ConfSetting;
using core::EmulatorVariant;
using core::languageFileChosen;

namespace emulator::conf {

// ---------------------------------------------------------------------------------------------
// Line sink

void Lines::header(const QString &section)
{
    m_section = section;
    m_text += QLatin1Char('[') + section + QLatin1String("]\n");
}

void Lines::blank()
{
    m_text += QLatin1Char('\n');
}

void Lines::key(const QString &key, const QString &value)
{
    QString written = core::toSingleLine(value);
    if (m_check && !m_check(m_section, key, written))
        return;
    m_text += key + QLatin1Char('=') + core::toSingleLine(written) + QLatin1Char('\n');
}

void Lines::key(core::ConfSetting setting, const QString &value)
{
    const core::ConfSettingRow &row = core::confSetting(setting);
    Q_ASSERT(sameText(m_section, row.section));
    key(row.keyText(), value);
}

void Lines::boolKey(core::ConfSetting setting, bool value)
{
    key(setting, trueFalse(value));
}

void Lines::text(const QString &line)
{
    m_text += core::toSingleLine(line) + QLatin1Char('\n');
}

// ---------------------------------------------------------------------------------------------
// Context and text helpers

bool startsWith(const QString &text, const char *prefix)
{
    return text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

QString trueFalse(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString capitalTrueFalse(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

bool Context::tagIs(core::BuildTag tag) const
{
    return facts.buildTag == tag;
}

// ---------------------------------------------------------------------------------------------
// [sdl]

namespace {

// A DOSBox-X or DOSBox Staging build chosen as plain DOSBox, by its build tag.
bool plainDosboxOf(const Context &c, core::EmulatorFamily family)
{
    return c.plainDosbox() && core::familyOf(c.facts) == family;
}

void writeResolutions(Context &c)
{
    const ScreenSize &screen = c.env.screen;
    switch (c.w.KindOfDisplay[0]) {
    case 0:
        c.out.key(ConfSetting::Fullresolution, QStringLiteral("original"));
        break;
    case 1:
        if (c.w.GraphicsZeroToZero == 0)
            c.out.key(ConfSetting::Fullresolution,
                      QStringLiteral("%1x%2").arg(screen.width).arg(screen.height));
        else if (c.w.GraphicsZeroToZero == 1)
            c.out.key(ConfSetting::Fullresolution, QStringLiteral("0x0"));
        break;
    case 2:
        c.writeSetting<ConfSetting::Fullresolution>();
        break;
    default:
        break;
    }

    switch (c.w.KindOfDisplay[1]) {
    case 0:
        // Staging refuses "original" ("Requested windowresolution 'original' is invalid"); its
        // "default" is the window that fits the game's picture.
        c.out.key(ConfSetting::Windowresolution,
                  c.staging() ? QStringLiteral("default") : QStringLiteral("original"));
        break;
    case 1:
        // Leave room for the window's title bar.
        c.out.key(ConfSetting::Windowresolution,
                  QStringLiteral("%1x%2")
                      .arg(screen.availableWidth)
                      .arg(screen.availableHeight - screen.titleBarHeight));
        break;
    case 2:
        c.writeSetting<ConfSetting::Windowresolution>();
        break;
    default:
        break;
    }
}

void writeSensitivity(Context &c)
{
    const QString h = QString::number(c.setting<ConfSetting::Sensitivity>());
    const QString hv = h + QLatin1Char(',') + QString::number(c.w.MouseSensV);
    if (c.plainDosbox() && (c.tagIs(core::BuildTag::SVN) || c.tagIs(core::BuildTag::Sdl2))) {
        // Builds of those years read one value only.
        if (c.year >= 2010 && c.year <= 2018)
            c.out.key(ConfSetting::Sensitivity, h);
        else
            c.out.key(ConfSetting::Sensitivity, c.w.UseMouseSensV ? hv : h);
    } else if (plainDosboxOf(c, core::EmulatorFamily::Staging)) {
        if (c.detected < 80)
            c.out.key(ConfSetting::Sensitivity, hv);
        // From 80 on the sensitivity lives in [mouse].
    } else if (c.staging() && c.detected >= 80) {
        // Staging 80 moved the key to [mouse] (mouse_sensitivity), where [mouse] writes it: one
        // setting, one key.
    } else {
        c.out.key(ConfSetting::Sensitivity, h);
    }
}

QString joinFolderAndFile(const QString &folder, const QString &file)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder + file;
    return folder + QLatin1Char('/') + file;
}

void writeMapperfile(Context &c)
{
    const QString name = c.env.MapperfileNameStr.isEmpty() ? core::mapperfileName(c.facts)
                                                           : c.env.MapperfileNameStr;
    const SlotText &folder = c.setting<ConfSetting::Mapperfile>();
    if (!folder.isEmpty()) {
        c.repair<ConfSetting::Mapperfile>(fixDoubleSlashes);
        const QString path
            = platform::fullHostPath(joinFolderAndFile(folder.toString(), name), c.env.home);
        // Also while the file is not there yet: the emulator saves the user's bindings to the
        // file it was named (Staging says at each start until then that it found none).
        c.out.key(ConfSetting::Mapperfile, path);
    } else if (!core::takesVersionedMapperFile(c.vv)) {
        c.out.key(ConfSetting::Mapperfile, QStringLiteral("mapper.txt"));
    } else {
        c.out.key(ConfSetting::Mapperfile, name);
    }
}

} // namespace

void writeSdl(Context &c)
{
    c.out.header(QStringLiteral("sdl"));
    c.writeSetting<ConfSetting::Fullscreen>();
    if (!c.staging())
        c.writeSetting<ConfSetting::Fulldouble>();
    writeResolutions(c);
    c.writeSetting<ConfSetting::Output>();

    if (c.staging()) {
        if (c.detected < 80)
            c.out.key(ConfSetting::CaptureMouse,
                      c.setting<ConfSetting::CaptureMouse>()
                          ? QStringLiteral("onclick")
                          : QStringLiteral("seamless middlerelease"));
    } else {
        c.writeSetting<ConfSetting::Autolock>();
    }

    writeSensitivity(c);

    if (c.plainDosbox() && c.tagIs(core::BuildTag::Sdl2)) {
        c.out.key(ConfSetting::Vsync, capitalTrueFalse(c.setting<ConfSetting::Vsync>()));
        c.writeSetting<ConfSetting::Renderer>();
    } else if (plainDosboxOf(c, core::EmulatorFamily::Staging) || c.staging()) {
        // The render sheet offers Staging's renderers for its texture outputs.
        if (!c.setting<ConfSetting::TextureRenderer>().isEmpty())
            c.writeSetting<ConfSetting::TextureRenderer>();
    }

    c.out.key(ConfSetting::Waitonerror, QStringLiteral("true"));

    const QString active = c.setting<ConfSetting::Priority>().toLower();
    const QString inactive = c.setting<ConfSetting::PauseWhenInactive>().toLower();
    if (c.staging() && c.detected >= 80) {
        // 0.80 has no "pause" priority: pausing in the background is a key of its own, and the
        // priority while paused is left to the system.
        const bool pause = inactive == QLatin1String("pause");
        c.out.key(ConfSetting::Priority,
                  active + QLatin1Char(' ') + (pause ? QStringLiteral("auto") : inactive));
        if (pause)
            c.out.key(ConfSetting::PauseWhenInactive, QStringLiteral("true"));
    } else
        c.out.key(ConfSetting::Priority, active + QLatin1Char(',') + inactive);

    writeMapperfile(c);

    if (!c.staging())
        c.writeSetting<ConfSetting::Usescancodes>();
    c.out.blank();
}

// ---------------------------------------------------------------------------------------------
// [dosbox]

namespace {

void writeMachine(Context &c)
{
    SlotText &written = c.setting<ConfSetting::Machine>();
    const SlotText machine = written;
    if (c.oldVersion()) {
        // Before 0.73 there is one VGA machine and neither EGA nor the CGA and PCjr variants. The
        // stored machine stays as chosen; only this file gets the older name.
        if (sameTextAny(machine, {"vgaonly", "svga_s3"})) {
            c.out.key(ConfSetting::Machine, QStringLiteral("vga"));
        } else if (sameTextAny(machine,
                               {"cga_mono", "cga_rgb", "cga_composite", "cga_composite2"})) {
            c.out.key(ConfSetting::Machine, QStringLiteral("cga"));
        } else if (sameText(machine, "ega")) {
            written = QStringLiteral("vga");
            c.writeSetting<ConfSetting::Machine>();
        } else if (sameTextAny(machine, {"pcjr_composite", "pcjr_composite2"})) {
            written = QStringLiteral("pcjr");
            c.writeSetting<ConfSetting::Machine>();
        } else {
            c.writeSetting<ConfSetting::Machine>();
        }
    } else {
        // The display adaptation has given plain VGA the name of this version.
        c.writeSetting<ConfSetting::Machine>();
    }
}

void writeVideoMemory(Context &c)
{
    if (!sameText(c.setting<ConfSetting::Machine>(), "svga_s3"))
        return;
    bool all = false;
    bool vadi = false;
    if (c.plainDosbox())
        all = plainDosboxOf(c, core::EmulatorFamily::DOSBoxX);
    else if (c.variantIsAny({EmulatorVariant::DbxApp, EmulatorVariant::DbxExec}))
        all = true;
    else if (c.variantIs(EmulatorVariant::Vadi))
        vadi = true;
    if (core::stagingRelease(c.facts) >= 80) {
        // Staging's only video memory setting: megabytes, kilobytes below one, or its own choice.
        const qint64 size = c.setting<ConfSetting::Vmemsize>();
        c.out.key(ConfSetting::Vmemsize,
                  size == -1      ? QStringLiteral("auto")
                      : size == 0 ? QStringLiteral("512")
                                  : QString::number(size));
        return;
    }
    if (!all && !vadi)
        return;

    if (all) {
        // Stored in units of 100 ns; -1 is the emulator's own default and stays -1.
        const qint64 stored = c.setting<ConfSetting::Vmemdelay>();
        const qint64 delay = stored == -1 ? -1 : stored * 100;
        c.out.key(ConfSetting::Vmemdelay, delay);
    }
    c.writeSetting<ConfSetting::Vmemsize>();
    c.writeSetting<ConfSetting::VgaBiosSizeOverride>();
    c.out.key(ConfSetting::EnableVgaResizeDelay,
              capitalTrueFalse(c.setting<ConfSetting::EnableVgaResizeDelay>()));
    c.out.key(ConfSetting::ResizeOnVgaWidthIncrease,
              capitalTrueFalse(c.setting<ConfSetting::ResizeOnVgaWidthIncrease>()));
    if (all)
        c.out.key(ConfSetting::VgaPaletteUpdate,
                  capitalTrueFalse(c.setting<ConfSetting::VgaPaletteUpdate>()));
}

// The translation of its own Staging shows where the run names no language: the one of the
// language LANG names (by its first two letters), if it carries one; empty for its English.
QString stagingSystemTranslation(const Context &c)
{
    const QString language = c.env.hostLanguage;
    return language != QLatin1String("en") && core::stagingLanguageNames().contains(language)
        ? language
        : QString();
}

} // namespace

void writeDosbox(Context &c)
{
    c.out.header(QStringLiteral("dosbox"));

    if (c.env.UseLanguageFile && languageFileChosen(c.env.PathToLang)
        && core::takesOnlyOwnLanguages(c.facts)) {
        // Staging takes a language by its name alone and looks for it in its own resources
        // first: a file of the user's, even one of the same name, is never read.
        const QString name = core::stagingLanguageName(c.facts, c.env.PathToLang);
        const QString file = QFileInfo(c.env.PathToLang).fileName();
        if (!name.isEmpty()) {
            c.out.key(ConfSetting::Language, name);
            c.out.blank();
            if (!c.env.langexists) {
                c.changes << QCoreApplication::translate(
                                 "ConfigWriter",
                                 "DOSBox Staging reads only its own translations, by their "
                                 "language name: the game runs in its own \"%1\" translation. "
                                 "The language file \"%2\" is not there.")
                                 .arg(name, file);
            } else {
                c.changes << QCoreApplication::translate(
                                 "ConfigWriter",
                                 "DOSBox Staging reads only its own translations, by their "
                                 "language name: the game runs in its own \"%1\" translation, "
                                 "not in the text of the language file \"%2\".")
                                 .arg(name, file);
            }
        } else if (const QString system = stagingSystemTranslation(c); !system.isEmpty()) {
            // Given no language, Staging takes the one LANG names, as it does without a file.
            if (!c.env.langexists) {
                c.changes << QCoreApplication::translate(
                                 "ConfigWriter",
                                 "The language file \"%2\" is not there, and DOSBox Staging "
                                 "reads only its own translations, by their language name (%1): "
                                 "the game runs in its own \"%3\" translation, the one of the "
                                 "system's language.")
                                 .arg(core::stagingLanguageNames().join(QStringLiteral(", ")), file,
                                      system);
            } else {
                c.changes << QCoreApplication::translate(
                                 "ConfigWriter",
                                 "DOSBox Staging reads only its own translations, by their "
                                 "language name (%1), and never a language file itself: the game "
                                 "runs in its own \"%3\" translation, the one of the system's "
                                 "language, not in the text of the language file \"%2\". A file "
                                 "named after one of them, such as \"de.lng\", gives Staging's "
                                 "own translation of that language.")
                                 .arg(core::stagingLanguageNames().join(QStringLiteral(", ")), file,
                                      system);
            }
        } else if (!c.env.langexists) {
            c.changes << QCoreApplication::translate(
                             "ConfigWriter",
                             "The language file \"%2\" is not there, and DOSBox Staging reads "
                             "only its own translations, by their language name (%1): the game "
                             "runs in English.")
                             .arg(core::stagingLanguageNames().join(QStringLiteral(", ")), file);
        } else {
            c.changes << QCoreApplication::translate(
                             "ConfigWriter",
                             "DOSBox Staging reads only its own translations, by their language "
                             "name (%1), and never a language file itself: the game runs in "
                             "English, not in the text of the language file \"%2\". A file "
                             "named after one of them, such as \"de.lng\", gives Staging's own "
                             "translation of that language.")
                             .arg(core::stagingLanguageNames().join(QStringLiteral(", ")), file);
        }
    } else if (c.env.UseLanguageFile && languageFileChosen(c.env.PathToLang)) {
        // Written bare: DOSBox takes the quotes as part of the file name and stops.
        if (c.env.langexists) {
            c.out.key(ConfSetting::Language, platform::fullHostPath(c.env.PathToLang, c.env.home));
        } else {
            c.out.text(QStringLiteral("#language="));
            c.problems << core::languageFileGoneText(c.env.PathToLang);
        }
        c.out.blank();
    }

    writeMachine(c);
    // DOSBox-X takes the key here as well as in its [video] section, and snows by default.
    if (core::takesCgaSnow(c.facts)
        && c.setting<ConfSetting::Machine>().contains(QLatin1String("cga"), Qt::CaseInsensitive))
        c.out.key(ConfSetting::Cgasnow,
                  c.setting<ConfSetting::Cgasnow>() ? QStringLiteral("true")
                                                    : QStringLiteral("false"));
    writeVideoMemory(c);

    c.repair<ConfSetting::Memsize>([](qint64 size) { return size == 0 ? qint64(16) : size; });
    // Only DOSBox-X takes more than 63 MB; the stored size stays for it.
    qint64 &memsize = c.setting<ConfSetting::Memsize>();
    memsize = std::min(memsize, core::largestMemsize(c.facts));
    c.writeSetting<ConfSetting::Memsize>();

    const SlotText &captures = c.setting<ConfSetting::Captures>();
    if (!captures.isEmpty()) {
        c.repair<ConfSetting::Captures>(fixDoubleSlashes);
        c.out.key(
            ConfSetting::Captures,
            core::folderAsSettingValue(platform::fullHostPath(captures.toString(), c.env.home)));
    } else {
        c.out.key(ConfSetting::Captures, QStringLiteral("capture"));
    }

    if (isDosboxX(c.facts.variant)) {
        // The Weitek coprocessor only goes with a 386 or 486.
        const SlotText &cpu = c.setting<ConfSetting::Cputype>();
        if (cpu.contains(QLatin1String("386")) || cpu.contains(QLatin1String("486")))
            c.out.key(ConfSetting::Weitek, capitalTrueFalse(c.setting<ConfSetting::Weitek>()));
        else
            c.out.key(ConfSetting::Weitek, QStringLiteral("false"));
    }
    c.out.blank();
}

// ---------------------------------------------------------------------------------------------
// [render] and [cpu]

void writeRender(Context &c)
{
    c.out.header(QStringLiteral("render"));
    c.writeSetting<ConfSetting::Frameskip>();
    c.writeSetting<ConfSetting::Aspect>();

    c.repair<ConfSetting::Scaler>(
        [](const SlotText &scaler) { return scaler.isEmpty() ? SlotText("normal2x") : scaler; });
    if (core::takesForcedScaler(c.vv) && c.w.ForceScaler)
        c.out.key(ConfSetting::Scaler,
                  c.setting<ConfSetting::Scaler>().toString() + QStringLiteral(" forced"));
    else
        c.writeSetting<ConfSetting::Scaler>();

    if (c.tagIs(core::BuildTag::Staging) || (c.tagIs(core::BuildTag::SVN) && c.year > 2019))
        c.out.key(ConfSetting::Glshader,
                  core::glShaderFileName(c.facts, c.setting<ConfSetting::Glshader>().toString()));
    c.out.blank();
}

namespace {

int protectedModePercent(qint64 step)
{
    if (step >= 1 && step <= 9)
        return 100 - int(step) * 10;
    return 100;
}

QString cyclesValue(Context &c)
{
    const SlotText mode = c.setting<ConfSetting::Cycles>();
    if (sameText(mode, "max") || sameText(mode, "auto")) {
        const bool automatic = sameText(mode, "auto");
        QString value = automatic ? QStringLiteral("auto") : QStringLiteral("max");
        if (automatic && c.w.UseCyclRmDef) {
            c.repair(&GameSlot::CpuCyclRmDef, [](const SlotText &cycles) {
                return cycles.isEmpty() ? SlotText("3000") : cycles;
            });
            value += QLatin1Char(' ') + c.w.CpuCyclRmDef.toString();
        }
        if (c.w.UseCyclPmDef) {
            value += QLatin1Char(' ') + QString::number(protectedModePercent(c.w.CpuCyclPmDef))
                + QLatin1Char('%');
            if (c.w.UseCyclLimit && !c.w.CpuCyclLimit.isEmpty())
                value += QStringLiteral(" limit ") + c.w.CpuCyclLimit.toString();
        }
        return value;
    }
    if (sameText(mode, "value")) {
        // The count is kept in thousands. One past the most cycles the program takes, or below
        // none, is what a spoilt list leaves: it is written as that most, or as none, so that
        // the cycles cannot overflow.
        const qint64 thousands = std::clamp<qint64>(
            c.w.cpucycling, 0, settings::largestTypedCycles() / settings::kCyclesPerCount);
        const QString count = QString::number(thousands * settings::kCyclesPerCount);
        if (!core::takesFixedCycles(c.vv))
            return count;
        return QStringLiteral("fixed ") + count;
    }
    return QStringLiteral("max");
}

} // namespace

void writeCpu(Context &c)
{
    c.out.header(QStringLiteral("cpu"));
    if (core::takesCpuType(c.vv)) {
        if (c.variantIsAny({EmulatorVariant::DbxApp, EmulatorVariant::DbxExec})
            && sameText(c.setting<ConfSetting::Cputype>(), "pentium_slow"))
            c.out.key(ConfSetting::Cputype, QStringLiteral("ppro_slow"));
        else
            c.writeSetting<ConfSetting::Cputype>();
    }
    c.writeSetting<ConfSetting::Core>();
    c.out.key(ConfSetting::Cycles, cyclesValue(c));
    c.writeSetting<ConfSetting::Cycleup>();
    c.writeSetting<ConfSetting::Cycledown>();
}

// ---------------------------------------------------------------------------------------------
// [mouse], [mixer] and [midi]

void writeMouse(Context &c)
{
    if (!(c.staging() && c.detected > 79))
        return;
    c.out.blank();
    c.out.header(QStringLiteral("mouse"));
    // 0.80 takes the capture mode alone; the middle button releases the mouse by default.
    c.out.key(ConfSetting::MouseCapture,
              c.setting<ConfSetting::MouseCapture>() ? QStringLiteral("onclick")
                                                     : QStringLiteral("seamless"));
    QString sensitivity = QString::number(c.setting<ConfSetting::MouseSensitivity>());
    if (c.w.UseMouseSensV)
        sensitivity += QLatin1Char(',') + QString::number(c.w.MouseSensV);
    c.out.key(ConfSetting::MouseSensitivity, sensitivity);
}

void writeMixer(Context &c)
{
    c.out.blank();
    c.out.header(QStringLiteral("mixer"));
    if (c.setting<ConfSetting::Nosound>())
        c.out.key(ConfSetting::Nosound, QStringLiteral("true"));
    else
        c.out.key(ConfSetting::NosoundOff, QStringLiteral("false"));
    c.writeSetting<ConfSetting::MixerRate>();
    c.writeSetting<ConfSetting::Blocksize>();
    c.writeSetting<ConfSetting::Prebuffer>();
}

void writeMidi(Context &c)
{
    c.out.blank();
    c.out.header(QStringLiteral("midi"));

    c.repair<ConfSetting::Mpu401>([](const SlotText &mode) {
        return mode.isEmpty() || sameText(mode, "coreaudio") ? SlotText("none") : mode;
    });
    c.writeSetting<ConfSetting::Mpu401>();

    c.repair<ConfSetting::Mididevice>(
        [](const SlotText &device) { return device.isEmpty() ? SlotText("none") : device; });
    // The MIDI page offers the box by the same rule.
    const bool delay = c.w.MidiDelaysysex && core::readsDelaysysex(c.facts);
    const bool delayInConfig = delay && core::delaysysexInMidiconfig(c.facts);
    if (c.oldVersion()) {
        c.writeSetting<ConfSetting::Device>();
    } else {
        const QString device = c.setting<ConfSetting::Mididevice>().toString();
        c.out.key(ConfSetting::Mididevice,
                  delay && !delayInConfig ? device + QStringLiteral(" delaysysex") : device);
    }

    if (!c.setting<ConfSetting::Midiconfig>().isEmpty()) {
        // A device or MPU-401 word slipped into the configuration text is no configuration.
        c.repair<ConfSetting::Midiconfig>([](const SlotText &config) {
            return sameTextAny(config, {"none", "uart", "intelligent", "coremidi", "coreaudio"})
                ? SlotText()
                : config;
        });
    }
    QString config = c.setting<ConfSetting::Midiconfig>().toString();
    if (delayInConfig)
        config = (config + QStringLiteral(" delaysysex")).trimmed();
    if (!config.isEmpty())
        c.out.key(c.oldVersion() ? ConfSetting::Config : ConfSetting::Midiconfig, config);
    c.out.blank();
}

// ---------------------------------------------------------------------------------------------
// [sblaster], [gus] and [speaker]

namespace {

// DOSBox Staging from 80 on sets the device rates itself.
bool writesDeviceRates(const Context &c)
{
    return !(c.staging() && c.detected >= 80);
}

} // namespace

void writeSblaster(Context &c)
{
    c.out.header(QStringLiteral("sblaster"));
    // The sound adaptation has replaced a card the version lacks (the Game Blaster before 0.74).
    c.writeSetting<ConfSetting::Sbtype>();
    c.writeSetting<ConfSetting::Sbbase>();
    c.writeSetting<ConfSetting::Irq>();
    c.writeSetting<ConfSetting::Dma>();
    c.writeSetting<ConfSetting::Hdma>();
    if (c.oldVersion())
        c.writeSetting<ConfSetting::Mixer>();
    else
        c.writeSetting<ConfSetting::Sbmixer>();
    if (!core::takesOpl3Gold(c.vv) && sameText(c.setting<ConfSetting::Oplmode>(), "opl3gold"))
        c.out.key(ConfSetting::Oplmode, QStringLiteral("auto"));
    else
        c.writeSetting<ConfSetting::Oplmode>();
    if (core::takesOplEmu(c.vv))
        c.writeSetting<ConfSetting::Oplemu>();
    if (writesDeviceRates(c))
        c.writeSetting<ConfSetting::Oplrate>();
    c.out.blank();
}

void writeGus(Context &c)
{
    c.out.header(QStringLiteral("gus"));
    c.writeSetting<ConfSetting::Gus>();
    // 41000 was never a GUS rate; 44100 is what was meant.
    c.repair<ConfSetting::Gusrate>(
        [](qint64 rate) { return rate == 41000 ? qint64(44100) : rate; });
    if (writesDeviceRates(c))
        c.out.key(ConfSetting::Gusrate,
                  c.w.SetGlobalRate ? c.w.pcrate : c.setting<ConfSetting::Gusrate>());
    c.repair<ConfSetting::Gusbase>(
        [](const SlotText &base) { return sameText(base, "0") ? SlotText("240") : base; });
    c.writeSetting<ConfSetting::Gusbase>();
    // One IRQ and one DMA channel are stored; older versions ask for two of each.
    if (c.oldVersion()) {
        c.writeSetting<ConfSetting::Irq1>();
        c.writeSetting<ConfSetting::Irq2>();
        c.writeSetting<ConfSetting::Dma1>();
        c.writeSetting<ConfSetting::Dma2>();
    } else {
        c.writeSetting<ConfSetting::Gusirq>();
        c.writeSetting<ConfSetting::Gusdma>();
    }
    c.writeSetting<ConfSetting::Ultradir>();
    c.out.blank();
}

void writeSpeaker(Context &c)
{
    c.out.header(QStringLiteral("speaker"));
    c.writeSetting<ConfSetting::Pcspeaker>();
    c.writeSetting<ConfSetting::Pcrate>();
    c.writeSetting<ConfSetting::Tandy>();
    if (writesDeviceRates(c))
        c.out.key(ConfSetting::Tandyrate,
                  c.w.SetGlobalRate ? c.w.pcrate : c.setting<ConfSetting::Tandyrate>());
    // Staging 0.80 emulates the Disney Sound Source as one of its parallel-port DACs and ignores
    // the old switch.
    if (core::familyOf(c.facts) == core::EmulatorFamily::Staging && c.detected >= 80)
        c.out.key(ConfSetting::LptDac,
                  c.setting<ConfSetting::LptDac>() ? QStringLiteral("disney")
                                                   : QStringLiteral("none"));
    else
        c.writeSetting<ConfSetting::Disney>();
    c.out.blank();
}

// ---------------------------------------------------------------------------------------------
// [joystick]

void writeJoystick(Context &c)
{
    c.out.header(QStringLiteral("joystick"));
    c.out.key(ConfSetting::Joysticktype,
              core::joystickTypeFor(c.facts, c.setting<ConfSetting::Joysticktype>().toString()));
    if (c.detected > 65) {
        c.writeSetting<ConfSetting::Timed>();
        c.writeSetting<ConfSetting::Autofire>();
        c.writeSetting<ConfSetting::Swap34>();
        c.writeSetting<ConfSetting::Buttonwrap>();
        // The page offers the two newer keys by the same rule.
        if (core::readsJoystickDeadzone(c.facts, c.env.CvsVersion)) {
            c.writeSetting<ConfSetting::Circularinput>();
            c.writeSetting<ConfSetting::Deadzone>();
        }
    }
    c.out.blank();
}

// ---------------------------------------------------------------------------------------------
// [serial]

namespace {

QString nullmodemValue(Context &c, std::size_t n)
{
    const GameSlot &s = c.w;
    QString value = QStringLiteral("nullmodem");
    if (s.NetUseServer[n]) {
        // DOSBox splits the serial options at blanks, so a server name holding one would spill
        // into options of its own; no quoting exists for it there.
        const QString server = s.NetServer[n].trimmed();
        bool splits = false;
        for (const QChar ch : server)
            splits = splits || ch.isSpace() || ch.category() == QChar::Other_Control;
        if (splits)
            c.changes << QCoreApplication::translate(
                             "ConfigWriter",
                             "The server name \"%1\" of serial port %2 holds blanks, which "
                             "DOSBox cannot take; the port is set up without a server.")
                             .arg(server.simplified(), QString::number(n));
        else
            value += QStringLiteral(" server:") + server;
        // A pasted zero-width character or soft hyphen shows nothing, yet DOSBox looks up the
        // name with its bytes and connects nowhere. Told, not rewritten: the name is the user's.
        if (const char32_t hidden = mounting::hiddenCharacterOfLine(server); !splits && hidden != 0)
            c.problems << QCoreApplication::translate(
                              "ConfigWriter",
                              "The server name \"%1\" of serial port %2 holds a character that "
                              "looks like a blank or shows nothing (%3), which DOSBox reads as "
                              "other letters: the port finds no such server. Type the name "
                              "again without it.")
                              .arg(server, QString::number(n), core::codePointName(hidden));
    }
    if (s.NetUseNmRX[n])
        value += QStringLiteral(" rxdelay:") + QString::number(s.NetNmRXDelay[n]);
    if (s.NetUseTX[n])
        value += QStringLiteral(" txdelay:") + QString::number(s.NetTXDelay[n]);
    // The switches are parameters with a value; a bare word is ignored.
    if (s.NetTelnet[n])
        value += QStringLiteral(" telnet:1");
    if (s.NetUseDTR[n])
        value += QStringLiteral(" usedtr:1");
    if (s.NetTransparent[n])
        value += QStringLiteral(" transparent:1");
    if (s.NetUsePort[n])
        value += QStringLiteral(" port:") + QString::number(s.NetPort[n]);
    if (s.NetInhSocket[n])
        value += QStringLiteral(" inhsocket:1");
    return value;
}

bool isSerialMode(const SlotText &mode)
{
    return mode.isEmpty()
        || sameTextAny(mode,
                       {"disabled", "dummy", "directserial", "modem", "nullmodem", "serialmouse"});
}

// The value of serial port n, the port of the key `S`, empty for no line.
template<ConfSetting S> QString serialValue(Context &c, std::size_t n)
{
    // A mode no emulator knows: the port is switched off for good.
    c.repair<S>(
        [](const SlotText &mode) { return isSerialMode(mode) ? mode : SlotText("disabled"); });
    const SlotText mode = c.setting<S>();
    if (sameText(mode, "disabled"))
        return QStringLiteral("disabled");
    if (mode.isEmpty() || sameText(mode, "dummy"))
        return QStringLiteral("dummy");
    if (sameText(mode, "directserial")) {
        const QString device = c.w.DsSelectedName[n].toString();
        if (device.isEmpty())
            return QStringLiteral("disabled");
        // Only a serial line of /dev: DOSBox opens any file, FIFO, folder or disk it is named.
        const QString port = platform::realportName(device);
        if (port.contains(QLatin1Char('/')) || port.startsWith(QLatin1Char('.'))
            || !isSerialDevice(QStringLiteral("/dev/") + port)) {
            c.changes << QCoreApplication::translate(
                             "ConfigWriter",
                             "Serial port %1 was switched off for this run: \"%2\" is no serial "
                             "device of this computer (a device under /dev such as ttyS0 or "
                             "ttyUSB0). Choose the device again in the port's options.")
                             .arg(n)
                             .arg(device);
            return QStringLiteral("disabled");
        }
        QString value = core::directSerialWord(c.facts) + QStringLiteral(" realport:") + port;
        if (c.w.NetUseDsRx[n])
            value += QStringLiteral(" rxdelay:") + QString::number(c.w.NetDsRxDelay[n]);
        return value;
    }
    if (sameText(mode, "modem")) {
        QString value = QStringLiteral("modem");
        if (c.w.NetUseListenport[n])
            value += QStringLiteral(" listenport:") + QString::number(c.w.NetListenport[n]);
        return value;
    }
    if (sameText(mode, "nullmodem"))
        return nullmodemValue(c, n);
    if (sameText(mode, "serialmouse")) {
        // The page and the serial-port dialog offer the serial mouse by the same rule.
        if (core::offersSerialMouse(c.facts))
            return core::serialMouseWord(c.facts);
        return c.plainDosbox() ? QStringLiteral("dummy") : QString();
    }
    return QStringLiteral("disabled");
}

template<ConfSetting S> void writeSerialPort(Context &c, std::size_t n)
{
    const QString value = serialValue<S>(c, n);
    if (!value.isEmpty())
        c.out.key(S, value);
}

} // namespace

void writeSerial(Context &c)
{
    c.out.header(QStringLiteral("serial"));
    writeSerialPort<ConfSetting::Serial1>(c, 1);
    writeSerialPort<ConfSetting::Serial2>(c, 2);
    writeSerialPort<ConfSetting::Serial3>(c, 3);
    writeSerialPort<ConfSetting::Serial4>(c, 4);
}

// ---------------------------------------------------------------------------------------------
// [glide] and [voodoo]

void writeGlideOrVoodoo(Context &c)
{
    if (c.plainDosbox()) {
        if (!c.tagIs(core::BuildTag::Glide))
            return;
        // The Glide wrapper knows four frame-buffer modes and no "_noaux" forms.
        QString lfb = QStringLiteral("none");
        const SlotText &mode = c.setting<ConfSetting::Lfb>();
        if (sameTextAny(mode, {"full", "full_noaux"}))
            lfb = QStringLiteral("full");
        else if (sameTextAny(mode, {"read", "read_noaux"}))
            lfb = QStringLiteral("read");
        else if (sameTextAny(mode, {"write", "write_noaux"}))
            lfb = QStringLiteral("write");
        c.out.blank();
        c.out.header(QStringLiteral("glide"));
        c.writeSetting<ConfSetting::Glide>();
        c.writeSetting<ConfSetting::Grport>();
        c.out.key(ConfSetting::Lfb, lfb);
    } else if (c.variantIs(EmulatorVariant::DbLv)) {
        c.out.blank();
        c.out.header(QStringLiteral("glide"));
        c.writeSetting<ConfSetting::Glide>();
        c.writeSetting<ConfSetting::Lfb>();
        c.writeSetting<ConfSetting::Splash>();
    } else if (c.variantIsAny({EmulatorVariant::DbxApp, EmulatorVariant::DbxExec})
               && c.year > 2020) {
        c.out.blank();
        c.out.header(QStringLiteral("voodoo"));
        c.writeSetting<ConfSetting::VoodooCard>();
        c.writeSetting<ConfSetting::VoodooGlide>();
        c.writeSetting<ConfSetting::VoodooSplash>();
    }
}

// ---------------------------------------------------------------------------------------------
// [dos], [ipx] and [ne2000]

void writeDos(Context &c)
{
    c.out.blank();
    c.out.header(QStringLiteral("dos"));
    c.writeSetting<ConfSetting::Xms>();
    if (!core::emsTakesWord(c.facts, c.env.CvsVersion)) {
        c.out.boolKey(ConfSetting::Ems, c.w.MemVar[1]);
    } else {
        c.repair<ConfSetting::Ems>(
            [](const SlotText &ems) { return ems.isEmpty() ? SlotText("emsboard") : ems; });
        c.writeSetting<ConfSetting::Ems>();
    }
    c.writeSetting<ConfSetting::Umb>();

    if (core::takesKeyboardLayout(c.vv)) {
        const qint64 mode = c.setting<ConfSetting::Keyboardlayout>();
        QString value = emulator::keyboardLayoutSetting(mode, c.facts, c.env.KbdShortname);
        // The layout then comes with the keyb line alone, where a layout replaced by it would
        // crash the emulator as it quits.
        if (mode == 2 && !core::keybMayReplaceSettingLayout(c.facts) && !gameKeybLine(c).isEmpty())
            value = QStringLiteral("none");
        // The key is spelt as the versions without an automatic layout have always had it.
        const bool capital = mode == 1 || (mode == 0 && core::keyboardLayoutLacksAuto(c.vv));
        if (!value.isEmpty())
            c.out.key(capital ? ConfSetting::KeyboardlayoutCapital : ConfSetting::Keyboardlayout,
                      value);
    }
}

void writeIpx(Context &c)
{
    c.out.blank();
    c.out.header(QStringLiteral("ipx"));
    if (c.setting<ConfSetting::Ipx>())
        c.out.key(ConfSetting::Ipx, QStringLiteral("true"));
    else
        c.out.key(ConfSetting::Ipx, QStringLiteral("False"));
}

void writeNe2000(Context &c)
{
    const bool hasCard
        = c.variantIsAny({EmulatorVariant::Vadi, EmulatorVariant::DbxApp, EmulatorVariant::DbxExec})
        || plainDosboxOf(c, core::EmulatorFamily::DOSBoxX)
        || (c.plainDosbox() && c.tagIs(core::BuildTag::Ne2k));
    if (!hasCard)
        return;
    c.out.blank();
    c.out.header(QStringLiteral("ne2000"));
    c.writeSetting<ConfSetting::Ne2000>();
    c.writeSetting<ConfSetting::Nicbase>();
    c.writeSetting<ConfSetting::Nicirq>();
    c.writeSetting<ConfSetting::Macaddr>();
    c.writeSetting<ConfSetting::Realnic>();
}

} // namespace emulator::conf
