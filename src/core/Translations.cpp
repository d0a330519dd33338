#include "core/Translations.h"

#include <QCoreApplication>
#include <QDir>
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
    if (!program.isEmpty())
        folders << program;
    return folders;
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
        delete translator;
    }
    return nullptr;
}

QString qtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QTranslator *installQtTranslation(const QTranslator *program, const QString &folder)
{
    if (!program || program->language().isEmpty() || folder.isEmpty())
        return nullptr;
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(program->language()), QStringLiteral("qtbase"),
                         QStringLiteral("_"), folder)
        && QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

} // namespace core
