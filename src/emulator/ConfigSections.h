#pragma once

// Inside the configuration writer: the line sink every section writes to, and the context of one
// text being built. Only the configuration writer's own files (Config*.cpp) use it.

#include <functional>
#include <initializer_list>
#include <type_traits>

#include <QString>
#include <QStringList>

#include "core/ConfSettings.h"
#include "core/VersionAbilities.h"
#include "emulator/ConfInputs.h"
#include "platform/TextCompare.h"

namespace emulator::conf {

// Collects the lines of the file. Every line ends with one LF. Key lines pass through the dialect
// check, which may replace a value the emulator does not take or drop a key it does not know.
class Lines
{
public:
    // Returns false to leave the key out; may change `value`.
    using KeyCheck
        = std::function<bool(const QString &section, const QString &key, QString &value)>;

    void setKeyCheck(KeyCheck check) { m_check = std::move(check); }

    void header(const QString &section);
    void blank();
    // A key line, by the key's row (core/ConfSettings.h), which spells the key.
    void key(core::ConfSetting setting, const QString &value);
    void key(core::ConfSetting setting, qint64 value)
    {
        this->key(setting, QString::number(value));
    }
    void boolKey(core::ConfSetting setting, bool value);
    // A line written as it is (comments, DOS commands), cleaned of control characters.
    void text(const QString &line);

    const QString &section() const { return m_section; }
    QString take() { return std::move(m_text); }

private:
    void key(const QString &key, const QString &value);

    QString m_text;
    QString m_section;
    KeyCheck m_check;
};

// One configuration text being built.
struct Context
{
    GameSlot &w; // the values as written: the adapted copy of the game's settings
    GameSlot &stored; // the stored settings, receiving only the lasting repairs
    const EmulatorFacts &facts;
    const ConfEnvironment &env;
    const ConfRunFlags &flags;
    Lines &out;

    // What the user is to be told about the text: the lines left out, and apart from them what
    // the run gets otherwise than the settings say (a setting changed, a letter kept).
    QStringList problems {};
    QStringList changes {};
    // Lines moved out of the [autoexec] section into a batch file, CR LF line ends.
    QString batchFile {};
    // The drive commands among the game's own lines that the file keeps.
    QStringList gameDriveLines {};

    qint64 vv = 0; // numeric version of the variant
    int detected = 0; // the detected version number (the version text as an integer)
    int year = 0; // build year

    bool variantIs(core::EmulatorVariant variant) const { return facts.variant == variant; }
    bool variantIsAny(std::initializer_list<core::EmulatorVariant> variants) const
    {
        return core::isAnyOf(facts.variant, variants);
    }
    bool tagIs(core::BuildTag tag) const;

    // Plain DOSBox: the variant "DOSBox" (any build); DOSBox Staging: the variant "Staging".
    bool plainDosbox() const { return variantIs(core::EmulatorVariant::DOSBox); }
    bool staging() const { return variantIs(core::EmulatorVariant::Staging); }
    // Versions before 0.73 name several keys differently.
    bool oldVersion() const { return core::before073(vv); }

    // The setting the key of `S` is written from, as its row names it, in the values as written.
    template<core::ConfSetting S> auto &setting() { return settingIn<S>(w); }
    template<core::ConfSetting S> static auto &settingIn(GameSlot &slot)
    {
        constexpr core::ConfMember member = core::confSetting(S).member;
        using Type = core::ConfMember::Type;
        static_assert(member.type != Type::None, "the key's row names no setting");
        if constexpr (member.type == Type::Flag)
            return *member.flag(slot);
        else if constexpr (member.type == Type::Number)
            return *member.number(slot);
        else
            return *member.text(slot);
    }
    // The key of `S` with its setting as it is.
    template<core::ConfSetting S> void writeSetting()
    {
        const auto &value = setting<S>();
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, bool>)
            out.boolKey(S, value);
        else if constexpr (std::is_same_v<std::decay_t<decltype(value)>, qint64>)
            out.key(S, value);
        else
            out.key(S, value.toString());
    }

    // A repair that stays with the game: `fix` maps a value to its repaired form and is applied to
    // the written value and to the stored one alike (each may differ, the written one adapted).
    // A text fix that works on QStrings gets the texts as QStrings.
    template<typename T, typename Fix> static void repairOne(T &value, Fix fix)
    {
        if constexpr (std::is_same_v<T, SlotText> && !std::is_invocable_v<Fix, const SlotText &>)
            value = fix(value.toString());
        else
            value = fix(value);
    }
    template<typename T, typename Fix> void repair(T GameSlot::*member, Fix fix)
    {
        repairOne(w.*member, fix);
        repairOne(stored.*member, fix);
    }
    // The repair of the setting the key of `S` is written from.
    template<core::ConfSetting S, typename Fix> void repair(Fix fix)
    {
        repairOne(settingIn<S>(w), fix);
        repairOne(settingIn<S>(stored), fix);
    }
};

// Text helpers; every comparison with a fixed word ignores letter case.
using platform::sameText;
using platform::sameTextAny;
bool startsWith(const QString &text, const char *prefix);
QString trueFalse(bool value); // "true" / "false"
QString capitalTrueFalse(bool value); // "True" / "False"

// The sections, in the order of the file.
void writeSdl(Context &c);
void writeDosbox(Context &c);
void writeRender(Context &c);
void writeCpu(Context &c);
void writeMouse(Context &c);
void writeMixer(Context &c);
void writeMidi(Context &c);
void writeSblaster(Context &c);
void writeGus(Context &c);
void writeSpeaker(Context &c);
void writeJoystick(Context &c);
void writeSerial(Context &c);
void writeGlideOrVoodoo(Context &c);
void writeDos(Context &c);
void writeIpx(Context &c);
void writeNe2000(Context &c);
// The lines after the "[autoexec]" header: mounts, drive change, the game's own lines and its
// start.
void writeAutoexecBody(Context &c);
// The "keyb" line [autoexec] gets for the game's layout chosen by the setting (mode 2), with its
// code page; empty when the [dos] setting alone loads what was chosen.
QString gameKeybLine(const Context &c);

} // namespace emulator::conf
