#include "startup/ProgramArguments.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

namespace startup {

ProgramArguments readProgramArguments(QCommandLineParser &parser, const QStringList &arguments,
                                      const QString &workingFolder)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "ProgramArguments", "Keep a library of DOS games and play them in DOSBox."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("documents"),
        QCoreApplication::translate(
            "ProgramArguments",
            "DOS programs, batch files, disk images or folders to open; a second start "
            "hands them to the copy that runs. A name that begins with \"-\" goes after "
            "\"--\"."),
        QStringLiteral("[documents...]"));
    // "-setup.bat" is one unknown option, not the letters s, e, t and u.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);

    ProgramArguments result;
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
    for (const QString &argument : parser.positionalArguments()) {
        if (!argument.isEmpty())
            result.documents << QDir::cleanPath(base.absoluteFilePath(argument));
    }
    return result;
}

} // namespace startup
