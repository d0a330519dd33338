#pragma once

// Test entry point shared by every test executable: each test runs on the offscreen platform in a
// temporary home with Qt's test locations, so nothing ever touches the user's own folders.

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include "TestDisplay.h"
#include "TestFonts.h"
#include "TestLocale.h"
#include "TestSessionBus.h"
#include "TestTemporaryRoot.h"
#include "WholeRemoval.h"

// From core/App.h, declared alone so that a test that never reads `App` does not rebuild when a
// member is added to it.
void resetAppForTesting();
// Lets the tests' runs write where the tests read what they did (common/SandboxTestGrants.cpp).
void installSandboxTestGrants();

namespace mvtest {

// The temporary home of the running test executable.
inline QString &homePath()
{
    static QString path;
    return path;
}

// The path `relative` names inside that home.
inline QString inHome(const QString &relative)
{
    return homePath() + QLatin1Char('/') + relative;
}

// The system's requests to end a program as a program a terminal runs in its foreground finds
// them: the program keeps a hang-up or an interrupt ignored as its starter left it (nohup, a
// script's background job), and the tests that raise them would find nothing to catch them.
inline void pinTerminationSignals()
{
#ifdef Q_OS_LINUX
    sigset_t requests;
    sigemptyset(&requests);
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        std::signal(signalNumber, SIG_DFL);
        sigaddset(&requests, signalNumber);
    }
    sigprocmask(SIG_UNBLOCK, &requests, nullptr);
#endif
}

// Pinned as the test program starts, before its main makes the test object.
inline const bool temporaryRootPinned = (pinTemporaryRoot(), true);

inline int runTest(QObject *test, int argc, char **argv)
{
    pinTerminationSignals();
    // In /tmp, whatever TMPDIR names (see temporaryRoot).
    QTemporaryDir home(temporaryHomeTemplate());
    if (!home.isValid())
        return 1;
    homePath() = home.path();
    // The scratch folders the test makes from here on lie in one of its own, apart from its home
    // and from every other test's.
    QTemporaryDir scratch(temporaryRoot() + QStringLiteral("/morvalinth-test-XXXXXX"));
    if (!scratch.isValid())
        return 1;
    qputenv("TMPDIR", scratch.path().toLocal8Bit());
    if (!pinFonts(scratch.path()))
        return 1;
    pinLocale();
    pinDisplay();
    pinSessionBus(scratch.path());
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", QByteArray());
    qputenv("XDG_CONFIG_HOME", QByteArray());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (const QString missing = pinnedFontMissing(); !missing.isEmpty()) {
        qCritical("%s", qPrintable(missing));
        return 1;
    }
    if (const QString missing = displayScaleMissing(); !missing.isEmpty()) {
        qCritical("%s", qPrintable(missing));
        return 1;
    }
    if (const QString missing = styleMissing(); !missing.isEmpty()) {
        qCritical("%s", qPrintable(missing));
        return 1;
    }
    resetAppForTesting();
    installSandboxTestGrants();
    QTEST_SET_MAIN_SOURCE_PATH
    const int result = QTest::qExec(test, argc, argv);
    removeWhole(scratch.path());
    removeWhole(home.path());
    return result;
}

} // namespace mvtest

#define MV_TEST_MAIN(TestObject)                                                                   \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        TestObject tc;                                                                             \
        return mvtest::runTest(&tc, argc, argv);                                                   \
    }
