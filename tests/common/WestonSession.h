#pragma once

// A Wayland session of the test's own: Weston on its headless output, with Xwayland for the X
// clients or without, its socket in a runtime folder of its own. The compositor lives as long as
// the process, and not longer, however the process ends (XDesktop.h's endsWithTheTest).

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

#include "common/XDesktop.h"
#include "platform/DisplayReach.h"

namespace mvtest {

class WestonSession
{
public:
    static constexpr const char *kSocket = "mv-wayland-test";

    // Starts Weston, with Xwayland when `withX`; false, with why() telling why, when it cannot.
    // Its headless output has no seat, on which SDL 2's Wayland video crashes as it starts:
    // `withSeat` shows the compositor in a window of an Xvfb of its own, whose keyboard and mouse
    // are the seat.
    bool start(bool withX, bool withSeat = false)
    {
        const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
        if (weston.isEmpty()) {
            m_why = QStringLiteral("weston is not installed (Debian: apt-get install weston)");
            return false;
        }
        if (withX && QStandardPaths::findExecutable(QStringLiteral("Xwayland")).isEmpty()) {
            m_why = QStringLiteral("Xwayland is not installed (Debian: apt-get install xwayland)");
            return false;
        }
        // Xwayland's socket goes where every X client looks for it; the folder is the system's,
        // made by the first X server of the computer.
        const QString xSockets = QStringLiteral("/tmp/.X11-unix");
        if (withX && !QFileInfo(xSockets).isDir()
            && !(QDir().mkpath(xSockets)
                 && ::chmod(QFile::encodeName(xSockets).constData(), 01777) == 0)) {
            m_why = QStringLiteral("/tmp/.X11-unix is not there for Xwayland's socket");
            return false;
        }
        if (!m_runtime.isValid()
            || !QFile::setPermissions(m_runtime.path(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ExeOwner)) {
            m_why = QStringLiteral("no runtime folder for Weston");
            return false;
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        if (withSeat) {
            const QByteArray screen = startScreen();
            if (screen.isEmpty())
                return false;
            env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(screen));
        }
        m_process = std::make_unique<QProcess>();
        m_process->setProcessEnvironment(env);
        // Into a file: a pipe nobody reads once the session is up would stop the compositor, and
        // Xwayland with it, when it is full.
        const QString log = m_runtime.filePath(QStringLiteral("weston.log"));
        m_process->setProcessChannelMode(QProcess::MergedChannels);
        m_process->setStandardOutputFile(log);
        m_process->setStandardInputFile(QProcess::nullDevice());
        endsWithTheTest(*m_process);
        QStringList arguments {withSeat ? QStringLiteral("--backend=x11-backend.so")
                                        : QStringLiteral("--backend=headless-backend.so"),
                               QStringLiteral("--no-config"),
                               QStringLiteral("--socket=") + QLatin1String(kSocket),
                               QStringLiteral("--width=1024"), QStringLiteral("--height=768")};
        // Drawn by the processor: the machine may have no graphics of its own.
        if (withSeat)
            arguments << QStringLiteral("--use-pixman");
        if (withX)
            arguments << QStringLiteral("--xwayland");
        m_process->start(weston, arguments);
        if (!m_process->waitForStarted(10000)) {
            m_why = QStringLiteral("weston did not start");
            return false;
        }
        // Xwayland's display is told once its socket listens, the compositor's once it runs.
        static const QRegularExpression listening(QStringLiteral("display (:[0-9]+)"));
        QString said;
        const bool ready = QTest::qWaitFor(
            [&] {
                QFile file(log);
                if (file.open(QIODevice::ReadOnly))
                    said = QString::fromLocal8Bit(file.readAll());
                if (withX && m_xDisplay.isEmpty()) {
                    const QRegularExpressionMatch match = listening.match(said);
                    if (match.hasMatch())
                        m_xDisplay = match.captured(1).toLatin1();
                }
                return m_process->state() != QProcess::Running
                    || (platform::waylandCompositorAnswers(QFile::encodeName(socketPath()))
                        && (!withX || !m_xDisplay.isEmpty()));
            },
            30000);
        if (!ready || m_process->state() != QProcess::Running) {
            m_why = QStringLiteral("weston did not come up:\n") + said.right(2000);
            return false;
        }
        return true;
    }

    ~WestonSession()
    {
        for (const auto *process : {&m_xwayland, &m_process, &m_screen}) {
            if (*process) {
                (*process)->kill();
                (*process)->waitForFinished(5000);
            }
        }
    }

    // Starts an Xwayland of the test's own on the session, as GNOME's compositor starts it: it
    // takes only the clients that show the key of an authority file in the runtime folder, which
    // XAUTHORITY names. Its display, or empty when it cannot.
    QByteArray startGuardedXwayland()
    {
        const QString xwayland = QStandardPaths::findExecutable(QStringLiteral("Xwayland"));
        const QString xauth = QStandardPaths::findExecutable(QStringLiteral("xauth"));
        if (xwayland.isEmpty() || xauth.isEmpty()) {
            m_why = QStringLiteral("Xwayland or xauth is not installed (Debian: apt-get install "
                                   "xwayland xauth)");
            return {};
        }
        m_authority = m_runtime.filePath(QStringLiteral(".mutter-Xwaylandauth.TEST01"));
        const QByteArray key
            = QByteArray::number(quint64(QRandomGenerator::system()->generate64()), 16)
                  .rightJustified(16, '0')
            + QByteArray::number(quint64(QRandomGenerator::system()->generate64()), 16)
                  .rightJustified(16, '0');
        // The server takes every key of the file; a client the one of its display, known once
        // the server has chosen it.
        const auto addKey = [&](const QString &display) {
            return QProcess::execute(xauth,
                                     {QStringLiteral("-q"), QStringLiteral("-f"), m_authority,
                                      QStringLiteral("add"), display,
                                      QStringLiteral("MIT-MAGIC-COOKIE-1"),
                                      QString::fromLatin1(key)})
                == 0;
        };
        if (!addKey(QStringLiteral(":9999"))) {
            m_why = QStringLiteral("xauth could not write the authority file");
            return {};
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), QLatin1String(kSocket));
        env.remove(QStringLiteral("DISPLAY"));
        m_xwayland = std::make_unique<QProcess>();
        m_xwayland->setProcessEnvironment(env);
        m_xwayland->setStandardInputFile(QProcess::nullDevice());
        m_xwayland->setStandardErrorFile(m_runtime.filePath(QStringLiteral("xwayland.log")));
        endsWithTheTest(*m_xwayland);
        m_xwayland->start(xwayland,
                          {QStringLiteral("-auth"), m_authority, QStringLiteral("-noreset"),
                           QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                           QStringLiteral("-displayfd"), QStringLiteral("1")});
        QByteArray display;
        if (m_xwayland->waitForStarted()) {
            while (!display.contains('\n') && m_xwayland->waitForReadyRead(20000))
                display += m_xwayland->readAllStandardOutput();
        }
        display = display.trimmed();
        if (display.isEmpty() || !addKey(QStringLiteral(":") + QString::fromLatin1(display))) {
            m_why = QStringLiteral("Xwayland did not start");
            return {};
        }
        m_xDisplay = ":" + display;
        return m_xDisplay;
    }

    // The authority file of startGuardedXwayland.
    QString authorityFile() const { return m_authority; }

    // The compositor ends on the spot, as one that crashes: its clients lose their connection.
    void endCompositor()
    {
        if (m_process) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }

    QString why() const { return m_why; }
    QString runtimeFolder() const { return m_runtime.path(); }
    QString socketPath() const { return m_runtime.filePath(QLatin1String(kSocket)); }
    // Xwayland's display (":1"); empty in a session without it.
    QByteArray xDisplay() const { return m_xDisplay; }

    // The session's variables, as a desktop session hands them to its programs: the socket by
    // its name in the runtime folder, or (`absolute`) by its full path.
    void enter(bool absolute = false) const
    {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        qputenv("WAYLAND_DISPLAY",
                absolute ? QFile::encodeName(socketPath()) : QByteArray(kSocket));
        if (m_xDisplay.isEmpty())
            qunsetenv("DISPLAY");
        else
            qputenv("DISPLAY", m_xDisplay);
        if (m_authority.isEmpty())
            qunsetenv("XAUTHORITY");
        else
            qputenv("XAUTHORITY", QFile::encodeName(m_authority));
    }

private:
    // The Xvfb the compositor's window is on; its display (":5"), empty when it did not start.
    QByteArray startScreen()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) {
            m_why = QStringLiteral("Xvfb is not installed (Debian: apt-get install xvfb)");
            return {};
        }
        m_screen = std::make_unique<QProcess>();
        m_screen->setStandardInputFile(QProcess::nullDevice());
        m_screen->setStandardErrorFile(QProcess::nullDevice());
        endsWithTheTest(*m_screen);
        m_screen->start(xvfb,
                        {QStringLiteral("-displayfd"), QStringLiteral("1"),
                         QStringLiteral("-noreset"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                         QStringLiteral("1280x1024x24")});
        QByteArray display;
        if (m_screen->waitForStarted()) {
            while (!display.contains('\n') && m_screen->waitForReadyRead(10000))
                display += m_screen->readAllStandardOutput();
        }
        display = display.trimmed();
        if (display.isEmpty())
            m_why = QStringLiteral("Xvfb did not start");
        return display.isEmpty() ? QByteArray() : ":" + display;
    }

    // Not named as the test's scratch folders are, which the tests' sandbox grants every run
    // (SandboxSetups.h): a run reaches the session's sockets and keys by what the program gives
    // it alone, as in a desktop session.
    QTemporaryDir m_runtime {QDir::tempPath() + QStringLiteral("/session-runtime-XXXXXX")};
    std::unique_ptr<QProcess> m_process;
    std::unique_ptr<QProcess> m_screen;
    std::unique_ptr<QProcess> m_xwayland;
    QString m_authority;
    QByteArray m_xDisplay;
    QString m_why;
};

// Why the tests cannot open windows on Wayland here: Qt's platform for it is missing; empty when
// it is installed.
inline QString waylandPlatformMissing()
{
    const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    if (QFileInfo::exists(plugins + QStringLiteral("/platforms/libqwayland-generic.so")))
        return {};
    return QStringLiteral("Qt's Wayland platform is not installed (Debian: apt-get install "
                          "qt6-wayland)");
}

// Starts `session` without Xwayland and enters it with Qt's Wayland platform, before the test's
// application is made, which connects to it as it is made. Empty, or why there is no session.
inline QString enterWaylandSession(WestonSession &session)
{
    if (const QString missing = waylandPlatformMissing(); !missing.isEmpty())
        return missing;
    if (!session.start(false))
        return session.why();
    session.enter();
    qputenv("QT_QPA_PLATFORM", "wayland");
    return {};
}

} // namespace mvtest
