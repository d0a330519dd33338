#pragma once

// The rows a test's table gives each mode a run can be held in. The table's "mode" column comes
// first; the test names only its own columns and cases, and each case is a row of every mode.

#include <QTest>

#include "common/SandboxSetups.h"

namespace mvtest {

// Starts a test's table with the column of the mode its run is held in, before its own columns.
inline void addRunModeColumn()
{
    QTest::addColumn<platform::SandboxMode>("mode");
}

// One mode a test's table gives its rows, each row begun with the mode.
struct RunModeRow
{
    const char *modeName;
    platform::SandboxMode mode;

    // The row of the mode alone, named after it.
    QTestData &add() const { return QTest::newRow(modeName) << mode; }
    // The row of the test's case `own` in this mode: "<mode>, <own>".
    QTestData &add(const char *own) const { return QTest::addRow("%s, %s", modeName, own) << mode; }
    // The same row named the other way round: "<own>, <mode>".
    QTestData &addModeLast(const char *own) const
    {
        return QTest::addRow("%s, %s", own, modeName) << mode;
    }
};

// Has `addRows` give the test's rows of each mode in turn, through the RunModeRow it is handed.
template<typename AddRows> void forEveryRunMode(AddRows &&addRows)
{
    for (const auto &[name, mode] : everyRunMode())
        addRows(RunModeRow {name, mode});
}

// As forEveryRunMode, for the modes that hold the run in a sandbox (every mode but none).
template<typename AddRows> void forEveryHoldingMode(AddRows &&addRows)
{
    forEveryRunMode([&addRows](const RunModeRow &row) {
        if (row.mode != platform::SandboxMode::None)
            addRows(row);
    });
}

// The table of a test whose only column is the mode: one row of each mode, named after it.
inline void addRunModeRows()
{
    addRunModeColumn();
    forEveryRunMode([](const RunModeRow &row) { row.add(); });
}

// The table of a test whose only column is the mode, for the modes that hold the run: one row of
// each, named after it.
inline void addHoldingModeRows()
{
    addRunModeColumn();
    forEveryHoldingMode([](const RunModeRow &row) { row.add(); });
}

} // namespace mvtest
