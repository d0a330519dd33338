#pragma once

// The sandbox the runs of a test are held in: a mode the test chooses, and, beyond each run's own
// places, the folders where the tests read what their runs did (common/SandboxTestGrants.cpp).

#include <optional>
#include <utility>

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/Sandbox.h"

namespace mvtest {

// Every run from now on is held in `mode` (empty: the best this computer offers).
void holdRunsIn(std::optional<platform::SandboxMode> mode);

// The setup holdRunsIn() gives, for a test that puts a process into its sandbox itself.
platform::SandboxSetup testSandbox(std::optional<platform::SandboxMode> mode);

// The run homes in the program's emulator settings folders (each run's own, which goes with it):
// none is left once every run has ended.
QStringList runHomesLeft();

// Every mode a run can be held in, each with the name a test's row gives it.
inline QList<std::pair<const char *, platform::SandboxMode>> everyRunMode()
{
    return {{"namespace", platform::SandboxMode::Namespace},
            {"kernel ruleset", platform::SandboxMode::KernelRuleset},
            {"none", platform::SandboxMode::None}};
}

// Why this computer cannot hold a run in `mode` (empty: the best it offers); empty where it can.
inline QString whyModeIsNotOffered(std::optional<platform::SandboxMode> mode)
{
    if (mode == platform::SandboxMode::Namespace
        && platform::SandboxDetection::ofThisComputer().bestMode()
            != platform::SandboxMode::Namespace)
        return QStringLiteral("the computer offers no namespace");
    if (mode == platform::SandboxMode::KernelRuleset && !platform::sandboxAvailable())
        return QStringLiteral("the computer offers no kernel ruleset");
    return {};
}

// Whether this computer can hold a run in `mode` (empty: the best it offers).
inline bool modeOffered(std::optional<platform::SandboxMode> mode)
{
    return whyModeIsNotOffered(mode).isEmpty();
}

} // namespace mvtest

// Skips the test where this computer cannot hold a run in `mode`.
#define MV_REQUIRE_RUN_MODE(mode)                                                                  \
    do {                                                                                           \
        if (const QString whyNot = mvtest::whyModeIsNotOffered(mode); !whyNot.isEmpty())           \
            QSKIP(qPrintable(whyNot));                                                             \
    } while (false)

// The same, but fails the test where the emulators' tests must run whole.
#define MV_REQUIRE_OFFERED_RUN_MODE(mode)                                                          \
    do {                                                                                           \
        if (!mvtest::modeOffered(mode)) {                                                          \
            if (qEnvironmentVariableIntValue("MORVALINTH_REQUIRE_DOSBOX"))                         \
                QFAIL("the computer offers no such sandbox");                                      \
            QSKIP("the computer offers no such sandbox");                                          \
        }                                                                                          \
    } while (false)
