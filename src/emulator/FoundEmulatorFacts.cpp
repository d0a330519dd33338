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
    switch (answer->family) {
    case VersionAnswer::Family::Unknown:
        return stored;
    case VersionAnswer::Family::Plain: {
        if (family == EmulatorFamily::PlainDOSBox)
            return stored;
        const EmulatorExamination found
            = readPlainDosbox(executable, QString(), stored.creationDate);
        facts.variant = EmulatorVariant::DOSBox;
        facts.buildTag = found.buildTag;
        facts.version = found.versionText();
        break;
    }
    case VersionAnswer::Family::DosboxX: {
        if (family == EmulatorFamily::DOSBoxX)
            return stored;
        const EmulatorExamination found = readDosboxXExecutable(executable);
        facts.variant = EmulatorVariant::DbxExec;
        facts.buildTag = found.buildTag;
        facts.version = found.ownVersionText();
        if (!found.buildYear.isEmpty())
            facts.creationDate = found.buildYear;
        break;
    }
    case VersionAnswer::Family::Staging: {
        if (family == EmulatorFamily::Staging)
            return stored;
        const EmulatorExamination found = readStaging(executable);
        facts.variant = EmulatorVariant::Staging;
        facts.buildTag = found.buildTag;
        facts.version = found.versionText();
        break;
    }
    }
    facts.vv = core::numericVersionOfText(facts.version, App.DosbVersionLatest);
    return facts;
}

} // namespace emulator
