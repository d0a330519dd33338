/*
 * Turns the command line into documents to open and sorts out those that cannot be opened.
 * withoutQtOwnOptions() strips the options meant for Qt, readProgramArguments() parses a list and
 * makes its names absolute, and documentsThere() then checks such paths on the disk. The functions
 * show and print nothing themselves: they hand back lists, flags and translated texts for the
 * caller to use.
 */
#include "startup/ProgramArguments.h"

#include <algorithm>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/DocumentTypes.h"
#include "platform/PathForms.h"

namespace startup {

// The result takes one of three forms: a refusal text, the onlyPrints flag, or the document lists.
// The first two return early, so both lists are then empty. As QCommandLineParser expects, the
// first entry of `arguments` is the program's name and is not taken as a document.
ProgramArguments readProgramArguments(QCommandLineParser &parser, const QStringList &arguments,
                                      const QString &workingFolder)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "ProgramArguments", "Keep a library of DOS games and play them in DOSBox."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QString documents = QCoreApplication::translate(
        "ProgramArguments", "documents", "the name of the program's arguments in its --help");
    parser.addPositionalArgument(
        documents,
        QCoreApplication::translate(
            "ProgramArguments",
            "DOS programs, batch files, disk images or folders to open; a second start "
            "hands them to the copy that runs. A name that begins with \"-\" goes after "
            "\"--\"."),
        QStringLiteral("[%1...]").arg(documents));
    // "-setup.bat" is one unknown option, not the letters s, e, t and u.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);

    ProgramArguments result;
    // parse() only reports an error, whereas process() would print it and end the program here.
    if (!parser.parse(arguments)) {
        result.refusal = parser.errorText() + QLatin1Char('\n')
            + QCoreApplication::translate("ProgramArguments", "See \"morvalinth --help\".");
        return result;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))
        || parser.isSet(QStringLiteral("version"))) {
        result.onlyPrints = true;
        return result;
    }
    const QDir base(workingFolder);
    // An empty working folder counts as not absolute, so relative names then go to `unplaced`,
    // while absolute ones still open.
    const bool placed = QDir::isAbsolutePath(workingFolder);
    for (const QString &argument : parser.positionalArguments()) {
        // An empty name would otherwise resolve to the working folder itself.
        if (argument.isEmpty())
            continue;
        // Qt would take a relative name from the root then.
        if (!placed && QDir::isRelativePath(argument))
            result.unplaced << argument;
        else
            result.documents << platform::cleanPathAsTheSystemReadsIt(
                base.absoluteFilePath(argument));
    }
    return result;
}

QString unplacedDocumentsText()
{
    return QCoreApplication::translate(
        "ProgramArguments",
        "These documents cannot be opened: they are named from the folder the program was "
        "started in, and that folder no longer exists. Open them by their full path, or start "
        "the program again from a folder that exists.");
}

// Splits the documents into three groups, each in the order given. The two output lists are
// appended to, not cleared, so entries the caller already has in them stay.
QStringList documentsThere(const QStringList &documents, QStringList &notThere,
                           QStringList &unreadable)
{
    QStringList there;
    for (const QString &document : documents) {
        const QFileInfo item(document);
        // QFileInfo follows symbolic links, so a link whose target is gone counts as not there.
        if (!item.exists())
            notThere << document;
        else if (!core::isReadableFileOrFolder(item))
            unreadable << document;
        else
            there << document;
    }
    return there;
}

QString missingDocumentsText()
{
    return QCoreApplication::translate(
        "ProgramArguments",
        "These documents cannot be opened: nothing bears their names. Check the names, and "
        "open them once more.");
}

QString unreadableDocumentsText()
{
    return QCoreApplication::translate(
        "ProgramArguments",
        "These documents cannot be opened: they cannot be read, or they are neither a file nor "
        "a folder (a pipe or a device). Check them, and open them once more.");
}

// Removes what is meant for Qt, since an option the parser does not know makes
// readProgramArguments() refuse the whole list. Unknown options are kept, so that a mistyped one
// still gets that refusal.
QStringList withoutQtOwnOptions(const QStringList &arguments)
{
    // The options of Qt's application and its platforms that are followed by a value, and those
    // that stand alone; each may be written with one dash or two.
    static const QStringList withValue {
        QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"), QStringLiteral("geometry"),
        QStringLiteral("qwindowtitle"),    QStringLiteral("title"),
        QStringLiteral("qwindowicon"),     QStringLiteral("icon"),
        QStringLiteral("display"),         QStringLiteral("session"),
        QStringLiteral("style"),           QStringLiteral("stylesheet"),
    };
    static const QStringList alone {
        QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
        QStringLiteral("dograb"),  QStringLiteral("testability"),
    };
    // These carry their value in the same argument and are matched by their start, as in
    // "-style=fusion". "stylesheet=" needs its own entry because it does not begin with "style=".
    static const QStringList joined {
        QStringLiteral("style="),
        QStringLiteral("stylesheet="),
        QStringLiteral("qmljsdebugger="),
    };
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // Everything after "--" is a document.
        if (argument == QLatin1String("--")) {
            // The "--" itself is kept too: without it the parser would read a following
            // "-setup.bat" as an option.
            kept << arguments.mid(i);
            break;
        }
        QString name = argument;
        // Brings both spellings to one dash: "--platform" becomes "-platform", and the removal
        // further down leaves "platform" for the lookup.
        if (name.startsWith(QLatin1String("--")))
            name.remove(0, 1);
        // The program's own name comes first.
        if (i == 0 || !name.startsWith(QLatin1Char('-'))) {
            kept << argument;
            continue;
        }
        name.remove(0, 1);
        if (withValue.contains(name)) {
            // Skips the value as well, which would otherwise be left behind as a document:
            // "-platform offscreen game.exe" keeps only "game.exe". When the option comes last,
            // the loop simply ends.
            ++i;
            continue;
        }
        if (alone.contains(name)
            || std::any_of(joined.cbegin(), joined.cend(),
                           [&name](const QString &start) { return name.startsWith(start); }))
            continue;
        kept << argument;
    }
    return kept;
}

} // namespace startup
