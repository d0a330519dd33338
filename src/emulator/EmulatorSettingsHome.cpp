#include "emulator/EmulatorSettingsHome.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "core/AppSupportFolders.h"
#include "data/SettingsLines.h"

namespace emulator {

QString emulatorSettingsHome(std::optional<core::EmulatorVariant> variant)
{
    const QString data = data::programFolderPath();
    if (data.isEmpty())
        return {};
    using core::EmulatorVariant;
    const EmulatorVariant v = variant.value_or(EmulatorVariant::None);
    QString name;
    if (core::isDosboxX(v))
        name = QStringLiteral("DOSBox-X");
    else if (v == EmulatorVariant::Staging)
        name = QStringLiteral("DOSBox Staging");
    else if (v == EmulatorVariant::None)
        name = QStringLiteral("DOSBox");
    else
        name = core::variantName(v);
    return data + QLatin1Char('/') + QLatin1String(core::EmulatorSettingsSubfolder)
        + QLatin1Char('/') + name;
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

void makeSettingsFolders(const QString &settingsHome)
{
    if (settingsHome.isEmpty())
        return;
    for (const QString &folder : {settingsDosbox(settingsHome), settingsConfig(settingsHome),
                                  settingsData(settingsHome), settingsCache(settingsHome)})
        QDir().mkpath(folder);
    // DOSBox Staging makes its settings folder at its first start but writes its settings file
    // there only when it is started without a configuration file of the run. At a later start
    // it finds the folder without the file, takes the folder for one it cannot make, and reads
    // ~/.dosbox instead: a file of its settings, with nothing set, keeps it to its own folder.
    const QString staging = settingsConfig(settingsHome) + QStringLiteral("/dosbox");
    const QString file = staging + QStringLiteral("/dosbox-staging.conf");
    if (QFileInfo(staging).isDir() && !QFileInfo::exists(file)) {
        QSaveFile settings(file);
        if (settings.open(QIODevice::WriteOnly)) {
            settings.write("# DOSBox Staging's own settings for the runs of this program.\n");
            settings.commit();
        }
    }
}

} // namespace emulator
