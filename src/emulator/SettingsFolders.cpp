/*
 * Builds the paths of the settings folders by joining strings; no folder is created here. One
 * mapping of family names serves both directions: emulatorSettingsHome() goes from a variant to
 * its folder, and familyOfRunHome() goes from a run home back to a family. The remaining functions
 * append fixed subfolders to the home they are given.
 */
#include "emulator/SettingsFolders.h"

#include <QFileInfo>

#include "core/AppSupportFolders.h"
#include "data/SettingsLines.h"

namespace emulator {

namespace {

// The name of the settings folder of the family of `variant`.
QString familyFolderName(core::EmulatorVariant variant)
{
    using core::EmulatorVariant;
    if (core::isDosboxX(variant))
        return QStringLiteral("DOSBox-X");
    if (variant == EmulatorVariant::Staging)
        return QStringLiteral("DOSBox Staging");
    if (variant == EmulatorVariant::None)
        return QStringLiteral("DOSBox");
    // A variant with a folder of its own name here is read back as None by familyOfRunHome().
    return core::variantName(variant);
}

} // namespace

QString emulatorSettingsHome(std::optional<core::EmulatorVariant> variant)
{
    const QString data = data::programFolderPath();
    if (data.isEmpty())
        return {};
    return data + QLatin1Char('/') + QLatin1String(core::EmulatorSettingsSubfolder)
        + QLatin1Char('/') + familyFolderName(variant.value_or(core::EmulatorVariant::None));
}

core::EmulatorVariant familyOfRunHome(const QString &runHome)
{
    using core::EmulatorVariant;
    // The parent folder's name decides: "/d/DOSBox Staging/run1" gives "DOSBox Staging". With a
    // slash at the end, the run home's own name would be compared instead.
    const QString family = QFileInfo(QFileInfo(runHome).absolutePath()).fileName();
    for (const EmulatorVariant fork : {EmulatorVariant::DbxApp, EmulatorVariant::Staging}) {
        if (!runHome.isEmpty() && family == familyFolderName(fork))
            return fork;
    }
    return EmulatorVariant::None;
}

QString settingsConfig(const QString &settingsHome)
{
    return settingsHome + QStringLiteral("/.config");
}

QString settingsData(const QString &settingsHome)
{
    return settingsHome + QStringLiteral("/.local/share");
}

QString settingsCache(const QString &settingsHome)
{
    return settingsHome + QStringLiteral("/.cache");
}

QString settingsDosbox(const QString &settingsHome)
{
    return settingsHome + QStringLiteral("/.dosbox");
}

} // namespace emulator
