#include "core/NumericVersion.h"

#include "core/App.h"
#include "core/VersionAbilities.h"
#include "core/VersionNumbers.h"

namespace core {

void updateNumericVersionForBoxer()
{
    const QString boxer = App.BoxerVersion[1];
    auto isOneOf = [&boxer](std::initializer_list<const char *> values) {
        for (const char *value : values) {
            if (sameText(boxer, QLatin1String(value)))
                return true;
        }
        return false;
    };
    if (isOneOf({"85", "86"})) {
        App.dosboxversion[1] = QStringLiteral("72");
        App.vv = 72;
    } else if (isOneOf({"87", "88", "89", "90"})) {
        App.dosboxversion[1] = QStringLiteral("73");
        App.vv = 73;
    } else {
        App.dosboxversion[1] = QStringLiteral("74");
        App.vv = 74;
    }
}

qint64 numericVersionOfText(const QString &text, qint64 latest)
{
    const QString trimmed = text.trimmed();
    const bool number = !trimmed.isEmpty()
        && (trimmed.front().isDigit()
            || (trimmed.size() > 1 && trimmed.front() == QLatin1Char('-')
                && trimmed.at(1).isDigit()));
    const qint64 value = leadingInteger(trimmed);
    return !number || isUnreadVersion(value) ? latest : value;
}

void updateNumericVersion()
{
    const EmulatorVariant name = App.CurrentDOSbName;
    if (name == EmulatorVariant::DOSBox || name == EmulatorVariant::DOSBoxWrapper
        || name == EmulatorVariant::AppleScriptWrapper || name == EmulatorVariant::DBGL
        || name == EmulatorVariant::DbxApp || name == EmulatorVariant::DbxExec
        || name == EmulatorVariant::Staging) {
        // Staging too: a value left by another variant (0 on a fresh start) would write its
        // files as for a DOSBox older than 0.65, without keyboard layout, CPU type or secure mode.
        App.vv = numericVersionOfText(App.dosboxversion[1], App.DosbVersionLatest);
    } else if (name == EmulatorVariant::Boxer) {
        updateNumericVersionForBoxer();
    } else if (name == EmulatorVariant::Vadi) {
        if (App.VadiVersion == QLatin1String("2014-1-25")
            || App.VadiVersion == QLatin1String("2014-1-27"))
            App.vv = 74;
    } else if (name == EmulatorVariant::DbLv) {
        App.vv = numericVersionOfText(App.DbLvVersion, App.DosbVersionLatest);
    }
    if (isUnreadVersion(App.vv))
        App.vv = App.DosbVersionLatest;
}

} // namespace core
