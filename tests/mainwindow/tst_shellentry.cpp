// The desktop's shell ties the program's windows to its desktop entry, whose name, icon and place
// in the dash they share, in a Wayland session of the test's own (Weston, with Xwayland). On Qt's
// Wayland platform the window's application id is the entry's name. Where Qt has no Wayland
// platform (qt6-wayland is not installed) it shows the windows on Xwayland, and on an X server the
// shell knows a window by its WM_CLASS: "morvalinth", "Morvalinth", which named no entry, so the
// windows stood apart from the entry with an icon of their own. The entry names that class now
// (StartupWMClass), as GNOME Shell and KDE Plasma read it.
#include <QRegularExpression>
#include <QtTest>

#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "common/WestonSession.h"
#include "platform/WindowClose.h"

namespace {

const QString kEntryName = QStringLiteral("org.morvalinth.morvalinth");

QString entryValue(const QString &key)
{
    const QString text = mvtest::fileText(QStringLiteral(MV_SOURCE_DIR "/resources/desktop/")
                                          + kEntryName + QStringLiteral(".desktop"));
    const QRegularExpression line(QStringLiteral("(?m)^") + key + QStringLiteral("=(.*)$"));
    return line.match(text).captured(1).trimmed();
}

// The program, started in a home of its own on the session's display through Qt's `platform`.
class StartedProgram
{
public:
    explicit StartedProgram(const QString &platform, bool protocolLog = false)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.remove(QStringLiteral("XDG_DATA_HOME"));
        env.remove(QStringLiteral("XDG_CONFIG_HOME"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        if (protocolLog)
            env.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
        m_process.setProcessEnvironment(env);
        m_process.setWorkingDirectory(m_home.path());
        m_process.setStandardInputFile(QProcess::nullDevice());
        mvtest::endsWithTheTest(m_process);
        m_process.start(QStringLiteral(MV_PROGRAM), QStringList());
    }

    ~StartedProgram()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    QProcess &process() { return m_process; }

private:
    QTemporaryDir m_home;
    QProcess m_process;
};

} // namespace

class TestShellEntry : public QObject
{
    Q_OBJECT

private:
    mvtest::WestonSession m_session;

private Q_SLOTS:
    void initTestCase()
    {
        if (!m_session.start(true))
            QSKIP(qPrintable(m_session.why()));
        m_session.enter();
    }

    // The class Qt gives every window of the program on an X server, which the entry names.
    void windowsOnXwaylandNameTheEntry()
    {
        const QString windowClass = entryValue(QStringLiteral("StartupWMClass"));
        StartedProgram program(QStringLiteral("xcb"));
        QVERIFY(program.process().waitForStarted(10000));
        // The shell also takes a class that is the entry's own name.
        const auto tied = [&] {
            return (!windowClass.isEmpty() && platform::hasWindowsMarked(windowClass))
                || platform::hasWindowsMarked(kEntryName);
        };
        QVERIFY2(
            QTest::qWaitFor(
                [&] { return tied() || program.process().state() != QProcess::Running; }, 30000),
            qPrintable(QStringLiteral("the entry's StartupWMClass: \"%1\"").arg(windowClass)));
        QVERIFY2(program.process().state() == QProcess::Running,
                 program.process().readAllStandardError().constData());
    }

    // On Wayland the window's application id is the entry's name.
    void windowsOnWaylandNameTheEntry()
    {
        if (const QString missing = mvtest::waylandPlatformMissing(); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        StartedProgram program(QStringLiteral("wayland"), true);
        QProcess &process = program.process();
        QVERIFY(process.waitForStarted(10000));
        QByteArray said;
        static const QRegularExpression appId(QStringLiteral("set_app_id\\(\"([^\"]*)\"\\)"));
        QString named;
        QVERIFY(QTest::qWaitFor(
            [&] {
                said += process.readAllStandardError();
                named = appId.match(QString::fromUtf8(said)).captured(1);
                return !named.isEmpty() || process.state() != QProcess::Running;
            },
            30000));
        QCOMPARE(named, kEntryName);
    }
};

MV_TEST_MAIN(TestShellEntry)
#include "tst_shellentry.moc"
