#include "emulator/EmulatorSettingsHome.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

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
    // there only when it is started without a configuration file of the run. Where it finds no
    // file there it reads ~/.dosbox instead, or no settings file at all: a file of its settings,
    // with nothing set, keeps it to its own folder.
    const QString staging = settingsConfig(settingsHome) + QStringLiteral("/dosbox");
    const QString file = staging + QStringLiteral("/dosbox-staging.conf");
    if (QDir().mkpath(staging) && !QFileInfo::exists(file))
        writeRunHomeFile(file, "# DOSBox Staging's own settings for the runs of this program.\n");
}

bool writeRunHomeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size() && file.flush();
}

namespace {

const QLatin1String kRunHomePrefix("run-");

// A home older than this is no running emulator's: a program that ended abruptly left it.
constexpr qint64 kLeftBehindSeconds = 7 * 24 * 3600;

// A line of /etc/passwd for `entry`, and one of /etc/group for `group`.
QByteArray passwdLine(const struct passwd *entry)
{
    if (!entry)
        return {};
    return QByteArray(entry->pw_name) + ":x:" + QByteArray::number(entry->pw_uid) + ':'
        + QByteArray::number(entry->pw_gid) + ':' + QByteArray(entry->pw_gecos) + ':'
        + QByteArray(entry->pw_dir) + ':' + QByteArray(entry->pw_shell) + '\n';
}

QByteArray groupLine(const struct group *entry)
{
    if (!entry)
        return {};
    return QByteArray(entry->gr_name) + ":x:" + QByteArray::number(entry->gr_gid) + ":\n";
}

// The files of /etc a run is given from its own home: the accounts it needs to name its files
// (root and the user running it, each with its group), and a machine identity of this run alone,
// which the sound and bus clients read where the computer's own would tell who runs the game.
void makeEtcFiles(const QString &runHome)
{
    if (!QDir().mkpath(runHome + QStringLiteral("/.etc")))
        return;
    QByteArray users = passwdLine(::getpwuid(0));
    QByteArray groups = groupLine(::getgrgid(0));
    if (::getuid() != 0)
        users += passwdLine(::getpwuid(::getuid()));
    if (::getgid() != 0)
        groups += groupLine(::getgrgid(::getgid()));
    writeRunHomeFile(runHome + QStringLiteral("/.etc/passwd"), users);
    writeRunHomeFile(runHome + QStringLiteral("/.etc/group"), groups);
    // 128 random bits in the 32 lower-case hex digits the format asks for.
    QRandomGenerator *random = QRandomGenerator::system();
    QByteArray id;
    for (int i = 0; i < 4; ++i)
        id += QByteArray::number(random->generate(), 16).rightJustified(8, '0');
    writeRunHomeFile(runHome + QStringLiteral("/.etc/machine-id"), id + '\n');
}

} // namespace

QString runEtcFile(const QString &runHome, const char *name)
{
    const QString file = runHome + QStringLiteral("/.etc/") + QLatin1String(name);
    return !runHome.isEmpty() && QFileInfo(file).isFile() ? file : QString();
}

QString makeRunSettingsHome(const QString &familyHome)
{
    if (familyHome.isEmpty() || !QDir().mkpath(familyHome))
        return {};
    const QDir family(familyHome);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QFileInfo &old : family.entryInfoList({kRunHomePrefix + QLatin1Char('*')},
                                                     QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (old.lastModified().secsTo(now) > kLeftBehindSeconds)
            removeRunSettingsHome(old.absoluteFilePath());
    }
    QRandomGenerator *random = QRandomGenerator::system();
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString name
            = kRunHomePrefix + QString::number(random->generate64(), 36).rightJustified(13, u'0');
        // Made here and nowhere else: a home of that name that is there already is not ours.
        if (family.mkdir(name)) {
            const QString home = family.filePath(name);
            makeSettingsFolders(home);
            makeEtcFiles(home);
            return home;
        }
    }
    return {};
}

void removeRunSettingsHome(const QString &runHome)
{
    const QFileInfo home(runHome);
    if (runHome.isEmpty() || !home.fileName().startsWith(kRunHomePrefix) || home.isSymLink())
        return;
    QDir(runHome).removeRecursively();
}

} // namespace emulator
