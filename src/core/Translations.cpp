/*
 * Lists the folders to search, loads the program's catalogue from the first that yields one, then
 * picks a matching language for Qt's own texts. The program's catalogue has to be loaded first,
 * because installQtTranslation and textsLocale read the language from its translator. Both loaders
 * delete a translator that could not be loaded or installed.
 */
#include "core/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/SpecialFolders.h"

namespace core {

QStringList translationFolders()
{
    QStringList folders;
    const QString support = platform::applicationSupportFolder();
    if (!support.isEmpty())
        folders << QDir(support).filePath(QLatin1String(platform::BundleIdentifier));
    const QString program = platform::applicationFolder();
    if (!program.isEmpty()) {
        folders << program;
        // From a program in /usr/bin this leads to /usr/share/morvalinth/translations; it is
        // listed only when it is a folder, with the ".." resolved.
        const QString installed
            = QDir(program).filePath(QStringLiteral("../share/morvalinth/translations"));
        if (QFileInfo(installed).isDir())
            folders << QDir::cleanPath(QFileInfo(installed).absoluteFilePath());
    }
    return folders;
}

QLocale systemTextsLocale()
{
    QByteArray messages;
    // The first variable that is not empty decides, so LC_ALL=C wins over LANG=de_DE.UTF-8, and an
    // empty LC_ALL counts as unset.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qgetenv(name);
        if (!messages.isEmpty())
            break;
    }
    if (messages.isEmpty() || messages == "C" || messages == "POSIX")
        return QLocale::c();
    return QLocale::system();
}

QTranslator *installTranslation(const QLocale &locale, const QStringList &folders)
{
    for (const QString &folder : folders) {
        auto *translator = new QTranslator(QCoreApplication::instance());
        // Tries "morvalinth_de_DE.qm", then "morvalinth_de.qm", for each language the locale
        // names.
        if (translator->load(locale, QLatin1String(TranslationFileBase), QStringLiteral("_"),
                             folder)
            && QCoreApplication::installTranslator(translator))
            return translator;
        // Its parent, the application object, would otherwise keep the failed translator until the
        // program ends.
        delete translator;
    }
    return nullptr;
}

QString qtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QTranslator *installQtTranslation(const QTranslator *program, const QLocale &system,
                                  const QString &folder)
{
    if (folder.isEmpty())
        return nullptr;
    // The program's language where it has one; else the system's, as far as Qt speaks it.
    const QLocale language = textsLocale(program, system);
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(language, QStringLiteral("qtbase"), QStringLiteral("_"), folder)
        && QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

QLocale textsLocale(const QTranslator *program, const QLocale &system)
{
    if (!program || program->language().isEmpty())
        return system;
    const QLocale language(program->language());
    // With a German catalogue, a system set to de_AT keeps its Austrian forms; a system set to
    // fr_FR gets the catalogue's German ones.
    return language.language() == system.language() ? system : language;
}

} // namespace core
