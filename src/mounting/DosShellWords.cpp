/*
 * Takes a line apart in the steps DOSBox's shell uses, each a single pass over the text. "%" words
 * are expanded first, then redirections are removed, and only then is the command word split from
 * its arguments. That order matters, since shellCommand() does not stop at ">" and would read
 * "cls>x" as one name. No state is kept between calls. The two expansion functions set `unknown`
 * to true but never reset it, so the caller has to start it at false and may collect the answer
 * over several calls.
 */
#include "mounting/DosShellWords.h"

#include <QRegularExpression>

namespace mounting {

namespace {

// The shell's own commands of DOSBox 0.74 (a program of that name is never run in their place).
const QStringList &internalCommands()
{
    // shellCommand() uses this list to decide whether "." or "\" ends a name, so a new entry
    // changes how lines are split: "echo.exe" is read as "echo" with ".exe" as its arguments.
    static const QStringList names
        = {QStringLiteral("attrib"), QStringLiteral("call"),   QStringLiteral("cd"),
           QStringLiteral("chdir"),  QStringLiteral("choice"), QStringLiteral("cls"),
           QStringLiteral("copy"),   QStringLiteral("del"),    QStringLiteral("delete"),
           QStringLiteral("dir"),    QStringLiteral("echo"),   QStringLiteral("erase"),
           QStringLiteral("exit"),   QStringLiteral("goto"),   QStringLiteral("help"),
           QStringLiteral("if"),     QStringLiteral("lh"),     QStringLiteral("loadhigh"),
           QStringLiteral("md"),     QStringLiteral("mkdir"),  QStringLiteral("path"),
           QStringLiteral("pause"),  QStringLiteral("rd"),     QStringLiteral("rem"),
           QStringLiteral("ren"),    QStringLiteral("rename"), QStringLiteral("rmdir"),
           QStringLiteral("set"),    QStringLiteral("shift"),  QStringLiteral("subst"),
           QStringLiteral("type"),   QStringLiteral("ver")};
    return names;
}

} // namespace

// A quote opens a quoted word only between words, and its closing quote ends the word even without
// a blank after it. The text a "b c"d e"f therefore gives four words: a, b c, d and e"f. Tabs do
// not separate words.
QStringList dosboxArguments(const QString &text)
{
    QStringList result;
    QString word;
    bool inWord = false;
    bool inQuote = false;
    for (const QChar ch : text) {
        if (inQuote) {
            if (ch != QLatin1Char('"')) {
                word += ch;
            } else {
                inQuote = false;
                result << word;
                word.clear();
            }
        } else if (inWord) {
            if (ch != QLatin1Char(' ')) {
                word += ch;
            } else {
                inWord = false;
                result << word;
                word.clear();
            }
        } else if (ch == QLatin1Char('"')) {
            inQuote = true;
        } else if (ch != QLatin1Char(' ')) {
            word += ch;
            inWord = true;
        }
    }
    // A word still open at the end counts too, so a last quote with nothing after it gives an
    // empty word.
    if (inWord || inQuote)
        result << word;
    return result;
}

QString batchExpanded(const QString &line, const ShellVariables &env, bool &unknown)
{
    QString out;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar ch = line.at(i);
        if (ch != QLatin1Char('%')) {
            out += ch;
            continue;
        }
        // At the end of the line this is a null character, which fails the tests below, so a final
        // "%" is dropped as unclosed.
        const QChar next = i + 1 < line.size() ? line.at(i + 1) : QChar();
        // Has to come before the search for a name, or "%%" would be read as a variable with an
        // empty name.
        if (next == QLatin1Char('%')) {
            out += QLatin1Char('%');
            ++i;
            continue;
        }
        if (next == QLatin1Char('0')) {
            unknown = true;
            ++i;
            continue;
        }
        // A digit wins over a variable name: "%1ST%" loses "%1", keeps "ST" and drops the last
        // "%".
        if (next >= QLatin1Char('1') && next <= QLatin1Char('9')) {
            ++i;
            continue;
        }
        const qsizetype end = line.indexOf(QLatin1Char('%'), i + 1);
        // Only the sign goes and the text after it stays: "50% off" becomes "50 off".
        if (end < 0)
            continue;
        // Names are looked up in capitals, so the keys of `values` and `unknown` must be in
        // capitals as well.
        const QString name = line.mid(i + 1, end - i - 1).toUpper();
        const auto value = env.values.constFind(name);
        // A name listed in `unknown` is not used even if it has a value. The limit counts the text
        // built so far plus this value: 65000 and 1000 characters exceed 65536, so the value is
        // left out. Inserted text is not scanned again for "%".
        if (value != env.values.constEnd() && !env.unknown.contains(name)
            && out.size() + value->size() <= kLongestExpansion)
            out += *value;
        else
            unknown = true;
        // Moves to the closing "%", which would otherwise open another name.
        i = end;
    }
    return out;
}

// Works on text batchExpanded() has been through: "%%B%%" arrives as "%B%" and becomes the value
// of B here. Digits have no special meaning, so "%1%" is a variable called "1".
QString setExpanded(const QString &value, const ShellVariables &env, bool &unknown)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar ch = value.at(i);
        if (ch != QLatin1Char('%')) {
            out += ch;
            continue;
        }
        if (i + 1 < value.size() && value.at(i + 1) == QLatin1Char('%')) {
            out += QLatin1Char('%');
            ++i;
            continue;
        }
        const qsizetype end = value.indexOf(QLatin1Char('%'), i + 1);
        if (end < 0)
            continue;
        const QString name = value.mid(i + 1, end - i - 1).toUpper();
        const auto known = env.values.constFind(name);
        if (known != env.values.constEnd() && !env.unknown.contains(name)
            && out.size() + known->size() <= kLongestExpansion)
            out += *known;
        else
            unknown = true;
        i = end;
    }
    return out;
}

ShellLine withoutRedirections(const QString &line)
{
    ShellLine result;
    bool quote = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar ch = line.at(i);
        // Inside quotes "<", ">" and "|" are ordinary text.
        if (quote && ch != QLatin1Char('"')) {
            result.command += ch;
            continue;
        }
        if (ch == QLatin1Char('"')) {
            quote = !quote;
            result.command += ch;
            continue;
        }
        if (ch == QLatin1Char('>') || ch == QLatin1Char('<')) {
            if (ch == QLatin1Char('>')) {
                result.writesFile = true;
                if (i + 1 < line.size() && line.at(i + 1) == QLatin1Char('>'))
                    ++i;
            }
            ++i;
            while (i < line.size() && line.at(i).isSpace())
                ++i;
            while (i < line.size() && line.at(i) != QLatin1Char(' ')
                   && line.at(i) != QLatin1Char('<') && line.at(i) != QLatin1Char('>')
                   && line.at(i) != QLatin1Char('|'))
                ++i;
            // The scan stopped on the character after the file name. Stepping back lets the loop
            // read that one next; in "a>b|c" the "|" would otherwise be missed.
            --i;
            continue;
        }
        if (ch == QLatin1Char('|')) {
            result.piped = true;
            // The rest is handed over as written, with its own redirections and pipes still in it.
            result.afterPipe = line.mid(i + 1);
            break;
        }
        result.command += ch;
    }
    return result;
}

ShellCommandWords shellCommand(const QString &text)
{
    qsizetype i = 0;
    // LOADHIGH runs the command that follows it, which is read on from where it ends: a line of
    // "LH LH LH ..." is read in one pass, without a copy of the rest of the line for each of them
    // (a long one asked for gigabytes).
    while (true) {
        // Runs again after each LOADHIGH, so "LH @mount" also gives "mount".
        while (i < text.size() && (text.at(i).isSpace() || text.at(i) == QLatin1Char('@')))
            ++i;
        if (i < text.size() && text.at(i) == QLatin1Char(':'))
            return {QStringLiteral(":"), text.mid(i + 1)};
        QString name;
        for (; i < text.size(); ++i) {
            const QChar ch = text.at(i);
            if (ch == QLatin1Char(' ') || ch == QLatin1Char('\t') || ch == QLatin1Char('/')
                || ch == QLatin1Char('='))
                break;
            // "cd\games" splits into "cd" and "\games", but "game.exe" stays whole because "game"
            // is no shell command.
            if ((ch == QLatin1Char('.') || ch == QLatin1Char('\\'))
                && internalCommands().contains(name, Qt::CaseInsensitive))
                break;
            name += ch;
        }
        name = name.toLower();
        // The loop ends because each further round has used up an "lh" or "loadhigh"; a bare "LH"
        // ends with an empty name. The character that ended the name stays at the front of the
        // arguments.
        if (name != QLatin1String("lh") && name != QLatin1String("loadhigh"))
            return {name, text.mid(i)};
    }
}

bool isDriveChange(const QString &name)
{
    // Testing the length first keeps both at() calls in range and rules out "d:game.exe".
    return name.size() == 2 && name.at(0).isLetter() && name.at(1) == QLatin1Char(':');
}

QStringList nameWords(const QString &text)
{
    // Quotes do not hold words together here: "my game.exe" gives "my" and "game.exe". Colons,
    // dots and slashes stay inside a word, so a path remains whole.
    static const QRegularExpression separators(QStringLiteral("[\\s\"<>|,;=+()]+"));
    return text.split(separators, Qt::SkipEmptyParts);
}

} // namespace mounting
