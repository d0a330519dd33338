/*
 * Turns the text an emulator prints about its version into fields, and keeps such texts in memory
 * by full path. An entry counts only while the file's date and size equal those stored with it; a
 * changed file is treated as never asked. The raw output is what is kept, and keptVersionAnswer
 * parses it anew at each call. Each access to the table holds one lock, which is not recursive, so
 * these functions must not call one another while holding it.
 */
#include "emulator/VersionAnswers.h"

#include <QHash>
#include <QMutex>
#include <QRegularExpression>

namespace emulator {

namespace {

struct KeptAnswer
{
    QDateTime modified;
    // No real file has this size, so an entry left at its defaults matches none.
    qint64 size = -1;
    KeptVersionOutput kept;
};

// Guards the kept answers: a query asked for ahead ends on a thread of its own.
QMutex &keptLock()
{
    static QMutex lock;
    return lock;
}

QHash<QString, KeptAnswer> &keptAnswers()
{
    static QHash<QString, KeptAnswer> answers;
    return answers;
}

} // namespace

VersionAnswer parseVersionAnswer(const QString &output)
{
    VersionAnswer answer;
    const QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A build of DOSBox's development line names itself "SVN" where a release has its number
    // ("DOSBox version SVN, copyright ..."), as its bundles do ("0.74 SVN").
    static const QRegularExpression versionRe(
        QStringLiteral("\\bversion\\s*:?\\s+v?([0-9][0-9A-Za-z.+_~-]*|SVN\\b[0-9A-Za-z.+_~-]*)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression sdlRe(QStringLiteral("\\bSDL\\s?([12])\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    // The comma ends a word too: "dosbox-staging, version 0.80.1" gives "dosbox-staging".
    static const QRegularExpression wordEnd(QStringLiteral("[\\s,]+"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        if (answer.firstWord.isEmpty())
            answer.firstWord = line.section(wordEnd, 0, 0);
        const QRegularExpressionMatch m = versionRe.match(line);
        if (!m.hasMatch())
            continue;
        answer.version = m.captured(1);
        // The pattern lets dots and hyphens into the number, so one that ends a sentence, as in
        // "version 0.80.1.", comes along and is cut here.
        while (answer.version.endsWith(QLatin1Char('.'))
               || answer.version.endsWith(QLatin1Char('-')))
            answer.version.chop(1);
        // The family is read only from the words before "version", so a name in the credit cannot
        // decide it. Plain needs exactly "dosbox" there; other names stay Unknown.
        const QString head = line.left(m.capturedStart()).toLower();
        if (head.contains(QLatin1String("staging")))
            answer.family = VersionAnswer::Family::Staging;
        else if (head.contains(QLatin1String("dosbox-x"))
                 || head.contains(QLatin1String("dosbox x")))
            answer.family = VersionAnswer::Family::DosboxX;
        else if (head.trimmed() == QLatin1String("dosbox"))
            answer.family = VersionAnswer::Family::Plain;
        // The credit follows the version on its line, or, as Staging prints it, on a line of its
        // own below.
        for (qsizetype j = i; j < lines.size() && answer.copyright.isEmpty(); ++j) {
            const QString below = lines.at(j).trimmed();
            const qsizetype c = below.indexOf(QLatin1String("copyright"), 0, Qt::CaseInsensitive);
            if (c >= 0)
                answer.copyright = below.mid(c).trimmed();
        }
        const QRegularExpressionMatch s = sdlRe.match(line);
        if (s.hasMatch())
            answer.sdl = QStringLiteral("SDL") + s.captured(1);
        // The first line with a version settles the answer; later ones are searched for the credit
        // alone.
        break;
    }
    return answer;
}

std::optional<KeptVersionOutput> keptVersionOutput(const QFileInfo &info)
{
    const QMutexLocker locker(&keptLock());
    const auto found = keptAnswers().constFind(info.absoluteFilePath());
    // A differing entry is passed over but stays in the table until a new answer replaces it or it
    // is forgotten.
    if (found == keptAnswers().constEnd() || found->modified != info.lastModified()
        || found->size != info.size())
        return std::nullopt;
    return found->kept;
}

void keepVersionOutput(const QString &key, const QDateTime &modified, qint64 size,
                       const KeptVersionOutput &kept)
{
    const QMutexLocker locker(&keptLock());
    // queryVersionOutput takes date and size before it asks, so a file replaced meanwhile does not
    // match this entry.
    keptAnswers().insert(key, {modified, size, kept});
}

QStringList versionOutputsNotInTime()
{
    const QMutexLocker locker(&keptLock());
    QStringList late;
    for (auto kept = keptAnswers().cbegin(); kept != keptAnswers().cend(); ++kept) {
        if (!kept->kept.inTime)
            late << kept.key();
    }
    // The hash has no order of its own; sorting makes the list the same at each call.
    late.sort();
    return late;
}

void forgetVersionOutputsNotInTime()
{
    const QMutexLocker locker(&keptLock());
    keptAnswers().removeIf([](const auto &kept) { return !kept.value().kept.inTime; });
}

void forgetVersionOutputs()
{
    const QMutexLocker locker(&keptLock());
    keptAnswers().clear();
}

std::optional<VersionAnswer> keptVersionAnswer(const QString &executable)
{
    const QFileInfo info(executable);
    if (executable.isEmpty() || !info.isFile())
        return std::nullopt;
    const std::optional<KeptVersionOutput> kept = keptVersionOutput(info);
    // An entry without output means the program was asked and printed nothing, which gives no
    // answer here either.
    if (!kept || !kept->output)
        return std::nullopt;
    return parseVersionAnswer(*kept->output);
}

} // namespace emulator
