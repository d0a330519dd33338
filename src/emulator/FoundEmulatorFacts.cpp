#include "emulator/FoundEmulatorFacts.h"

#include <QFileInfo>

#include "core/App.h"
#include "core/Dialect.h"
#include "core/NumericVersion.h"
#include "emulator/DbxExecVersion.h"
#include "emulator/PlainDosboxCheck.h"
#include "emulator/VersionQuery.h"
#include "emulator/VersionReaders.h"

using core::EmulatorFamily;
using core::EmulatorVariant;

namespace emulator {

EmulatorFacts factsOfEmulatorAt(const QString &executable, const EmulatorFacts &stored)
{
    switch (stored.variant) {
    case EmulatorVariant::DOSBox:
    case EmulatorVariant::DbxExec:
    case EmulatorVariant::Staging:
        break;
    default:
        return stored;
    }
    const QFileInfo file(executable);
    if (!file.isFile() || !file.isExecutable())
        return stored;
    // Kept for the file while it does not change: the start-up asked it already.
    const std::optional<VersionAnswer> answer = queryVersion(executable);
    if (!answer)
        return stored;
    EmulatorFacts facts = stored;
    const EmulatorFamily family = core::familyOf(stored);
    EmulatorFamily found = EmulatorFamily::PlainDOSBox;
    switch (answer->family) {
    case VersionAnswer::Family::Unknown:
        return stored;
    case VersionAnswer::Family::Plain: {
        const EmulatorExamination read
            = readPlainDosbox(executable, QString(), stored.creationDate);
        facts.variant = EmulatorVariant::DOSBox;
        facts.buildTag = read.buildTag;
        facts.version = read.versionText();
        break;
    }
    case VersionAnswer::Family::DosboxX: {
        found = EmulatorFamily::DOSBoxX;
        const EmulatorExamination read = readDosboxXExecutable(executable);
        facts.variant = EmulatorVariant::DbxExec;
        facts.buildTag = read.buildTag;
        facts.version = read.ownVersionText();
        if (!read.buildYear.isEmpty())
            facts.creationDate = read.buildYear;
        break;
    }
    case VersionAnswer::Family::Staging: {
        found = EmulatorFamily::Staging;
        const EmulatorExamination read = readStaging(executable);
        facts.variant = EmulatorVariant::Staging;
        facts.buildTag = read.buildTag;
        facts.version = read.versionText();
        break;
    }
    }
    // The kept facts hold while the file is the build they were read from. A build of the same
    // family put in its place while the program is open (an upgrade) reads another version, and
    // takes other settings than the one examined at the start.
    if (found == family && facts.version == stored.version)
        return stored;
    facts.vv = core::numericVersionOfText(facts.version, App.DosbVersionLatest);
    return facts;
}

} // namespace emulator
