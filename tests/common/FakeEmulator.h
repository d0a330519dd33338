#pragma once

// The tests' stand-in emulator (common/fake_emulator.cpp) started as a process of the test's own.

#include <memory>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include "core/App.h"
#include "data/Defaults.h"

namespace mvtest {

// The stand-in, asleep for `sleepMs`, started or not (its state tells). With `ignoreTerm` it
// ignores the polite request to quit, and is handed back once it does (it tells its start after
// it has set that), so that nobody asks it to quit before; one that never tells is ended.
inline std::unique_ptr<QProcess> startFakeEmulator(int sleepMs, bool ignoreTerm = false)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MV_FAKE_SLEEP_MS"), QString::number(sleepMs));
    const QTemporaryDir scratch;
    const QString started = scratch.filePath(QStringLiteral("started.log"));
    if (ignoreTerm) {
        env.insert(QStringLiteral("MV_FAKE_IGNORE_TERM"), QStringLiteral("1"));
        env.insert(QStringLiteral("MV_FAKE_LOG"), started);
    }
    process->setProcessEnvironment(env);
    process->start(QStringLiteral(MV_FAKE_EMULATOR), {});
    if (process->waitForStarted(-1) && ignoreTerm
        && !QTest::qWaitFor([&started] { return QFileInfo::exists(started); }, 10000)) {
        // Never ready: no run at all, rather than one that may take the request after all.
        process->kill();
        process->waitForFinished(-1);
    }
    return process;
}

// The program set up to run at the stand-in as at DOSBox 0.74: its support folder inside `dir`,
// 20 games in 30 slots, the standard profile at its standard settings; the stand-in records what
// it was started with in `record`. False where the configurations folder cannot be made.
inline bool runAtFakeEmulator(const QTemporaryDir &dir, const QString &record)
{
    qputenv("MV_FAKE_RECORD", record.toLocal8Bit());
    App.PathToAppSupport = dir.filePath(QStringLiteral("support"));
    App.PathToConfigurations = App.PathToAppSupport + QStringLiteral("/Configurations");
    if (!QDir().mkpath(App.PathToConfigurations))
        return false;
    App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
    App.PathToDosbox = QStringLiteral(MV_FAKE_EMULATOR);
    App.DosbVersionLatest = 74;
    App.dosboxversion[1] = QStringLiteral("74");
    App.vv = 0;
    App.Games.resize(30);
    App.NumberOfGames = 20;
    data::applyStandardSettings(0);
    App.Games[0].KbdLayoutlistindex = 0;
    return true;
}

} // namespace mvtest
