/*
 * Works out which DOSBox-X release a bare executable is and stores the result in App.
 * checkDosboxXExecutable passes the stored path to readDosboxXExecutable, which asks the
 * executable for its version answer and falls back on the file's creation date when it gets no
 * version from it. Both ways use the month table in versionForMonth. An empty version text means
 * that the release could not be told, and the version already in App is then kept.
 */
#include "emulator/DbxExecVersion.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "core/App.h"
#include "core/StartupProgress.h"
#include "emulator/VersionQuery.h"
#include "emulator/VersionReaders.h"
#include "platform/FileDates.h"
#include "platform/StoredPaths.h"

using core::EmulatorVariant;

namespace emulator {

namespace {

// Release months of DOSBox-X and the internal release number each brought. Two months held two
// releases: November 2021 (by day) and February 2022 (by hour, as the builds were told apart).
QString versionForMonth(int year, int month, int day, int hour, bool *known)
{
    *known = true;
    // Year and month become one number: August 2022 is 2022 * 100 + 8 = 202208, which gives
    // "84.2".
    const int key = year * 100 + month;
    switch (key) {
    case 202107:
        return QStringLiteral("83.15");
    case 202108:
        return QStringLiteral("83.16");
    case 202109:
        return QStringLiteral("83.17");
    case 202110:
        return QStringLiteral("83.18");
    case 202111:
        // In a month with two releases, a day or hour that fits neither gives an empty text while
        // `known` stays true. The callers then return that empty text instead of their own
        // fallback: 4 November 2021 has no version, not "84".
        if (day == 3)
            return QStringLiteral("83.19");
        if (day == 30)
            return QStringLiteral("83.20");
        return {};
    case 202201:
        return QStringLiteral("83.21");
    case 202202:
        // dbxVersionFromAnswer has no hour and passes -1, so for February 2022 it gets the empty
        // text; only a file date can tell these two releases apart.
        if (hour == 13)
            return QStringLiteral("83.22");
        if (hour == 14)
            return QStringLiteral("83.23");
        return {};
    case 202203:
        return QStringLiteral("83.24");
    case 202205:
        return QStringLiteral("83.25");
    case 202206:
        return QStringLiteral("84.0");
    case 202207:
        return QStringLiteral("84.1");
    case 202208:
        return QStringLiteral("84.2");
    case 202209:
        return QStringLiteral("84.3");
    case 202212:
        return QStringLiteral("84.4");
    case 202301:
        return QStringLiteral("84.5");
    case 202302:
        return QStringLiteral("84.6");
    default:
        *known = false;
        return {};
    }
}

} // namespace

QString dbxVersionFromAnswer(const QString &version)
{
    static const QRegularExpression oldForm(QStringLiteral("^0\\.(\\d+(?:\\.\\d+)*)"));
    static const QRegularExpression dateForm(
        QStringLiteral("^(\\d{4})\\.(\\d{1,2})(?:\\.(\\d{1,2}))?"));
    // The old form is tried first and only loses its leading "0.": "0.83.15" gives "83.15" without
    // a look at the table.
    if (const QRegularExpressionMatch m = oldForm.match(version); m.hasMatch())
        return m.captured(1);
    const QRegularExpressionMatch m = dateForm.match(version);
    if (!m.hasMatch())
        return {};
    const int year = m.captured(1).toInt();
    const int month = m.captured(2).toInt();
    // The day is optional in the pattern. A missing one is an empty capture, which toInt turns
    // into 0, a day that fits neither release of November 2021.
    const int day = m.captured(3).toInt();
    bool known = false;
    const QString fromTable = versionForMonth(year, month, day, -1, &known);
    // The table goes before the release's own name: "2022.08.0" becomes "84.2", while
    // "2023.10.06", which the table lacks, is kept as it is, all ten characters.
    if (known)
        return fromTable;
    // Releases named by their date from 2022 on keep their own name as the version.
    if (year >= 2022 && year <= 2025)
        return version.left(10);
    return QStringLiteral("84");
}

namespace {

QString dbxYearFromAnswer(const VersionAnswer &answer)
{
    // A release named by its day names its year; an older one names it last in its copyright
    // ("copyright 2011-2020 The DOSBox-X Team."). The file's date is only when it was put there:
    // an install, or a package store that dates every file 1970.
    static const QRegularExpression dateForm(QStringLiteral("^(\\d{4})\\.\\d{1,2}"));
    if (const QRegularExpressionMatch m = dateForm.match(answer.version); m.hasMatch())
        return m.captured(1);
    static const QRegularExpression copyrightYears(
        QStringLiteral("^copyright\\s+(?:\\d{4}\\s*-\\s*)?(\\d{4})\\b"),
        QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = copyrightYears.match(answer.copyright); m.hasMatch())
        return m.captured(1);
    return {};
}

} // namespace

QString dbxVersionFromDate(const QDateTime &made)
{
    if (!made.isValid())
        return {};
    bool known = false;
    // A file date has an hour, so a build made in February 2022 at 13:40 gives "83.22", and one
    // made at 15:10 gives the empty text. A month outside the table gives "84".
    const QString fromTable = versionForMonth(made.date().year(), made.date().month(),
                                              made.date().day(), made.time().hour(), &known);
    return known ? fromTable : QStringLiteral("84");
}

EmulatorExamination readDosboxXExecutable(const QString &path)
{
    EmulatorExamination found;
    found.path = path;
    const QFileInfo item(path);
    if (path.isEmpty() || !item.exists())
        return found;
    // The year of the file is a first value, needed for the notice line when there is no answer; a
    // year found in a DOSBox-X answer replaces it below.
    const QDateTime made = platform::creationDate(path);
    found.buildYear = made.isValid() ? QString::number(made.date().year()) : QString();
    const std::optional<VersionAnswer> answer = queryVersion(path);
    if (answer && answer->family == VersionAnswer::Family::DosboxX) {
        if (const QString year = dbxYearFromAnswer(*answer); !year.isEmpty())
            found.buildYear = year;
    }
    // At first any answer counts as Read and none as Missing. The block for other families
    // corrects this afterwards, and it has to come before the variant is set, as only Read and
    // Missing lead to DbxExec.
    found.source
        = answer ? EmulatorExamination::Source::Read : EmulatorExamination::Source::Missing;
    if (!answer) {
        found.notInTime = versionQueryRanOutOfTime(path);
        found.sandboxFailure = versionQuerySandboxFailure(path);
    }
    if (answer && answer->family != VersionAnswer::Family::DosboxX) {
        found.source = answer->family == VersionAnswer::Family::Unknown
            ? EmulatorExamination::Source::OtherProgram
            : EmulatorExamination::Source::OtherEmulator;
    }
    QString version;
    if (answer && !answer->version.isEmpty())
        version = dbxVersionFromAnswer(answer->version);
    else
        version = dbxVersionFromDate(made);
    // Left unset when the release is unknown, so that checkDosboxXExecutable does not replace the
    // stored version with an empty text.
    if (!version.isEmpty())
        found.ownVersion = version;
    found.buildTag = core::BuildTag::DosboxX;
    QString sdl;
    // The notice line puts its own "SDL" before the number, so the first three characters of the
    // answer's text are dropped. Without that text the last digit of the file name serves:
    // "dosbox-x-sdl2" gives "2", while "dosbox-x" leaves the number empty.
    if (answer && !answer->sdl.isEmpty())
        sdl = answer->sdl.mid(3);
    else if (const QString name = item.fileName(); !name.isEmpty() && name.back().isDigit())
        sdl = name.back();
    found.copyright
        = QStringLiteral("SDL%1, copyright 2011-%2 The DOSBox-X Team.").arg(sdl, found.buildYear);
    // An executable that answers as DOSBox-X; a build that gives no answer is taken by its name.
    if (item.isFile() && item.isExecutable()
        && (found.source == EmulatorExamination::Source::Read
            || found.source == EmulatorExamination::Source::Missing))
        found.variant = EmulatorVariant::DbxExec;
    return found;
}

void checkDosboxXExecutable()
{
    core::advanceStartupProgress(core::StartupStep::ForkVersion);
    const EmulatorExamination found
        = readDosboxXExecutable(platform::fullEmulatorPath(App.PathToDbx));
    // An empty path or a missing file comes back before its source is set. Returning here, ahead
    // of the first assignment, keeps version, year, variant, tag and notice line in App as one
    // consistent set.
    if (found.source == EmulatorExamination::Source::NotRead
        || keepsChoiceUnanswered(found, App.PathToDbx))
        return;
    if (found.ownVersion)
        App.dosboxversion[1] = *found.ownVersion;
    // The finder took the year from the file's date; the build's own answer knows better.
    if (!found.buildYear.isEmpty())
        App.dbCreationdate = found.buildYear;
    App.CurrentDOSbName = EmulatorVariant::DbxExec;
    App.DosbMbStr = found.buildTag;
    App.CopyrString = found.copyright;
}

} // namespace emulator
