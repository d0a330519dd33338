#pragma once

// The program as a screen reader on Linux meets it: not its QAccessible objects, but what Qt's
// bridge passes to AT-SPI over the session's accessibility bus. `AccessibilityBus` gives the test
// process a desktop of its own before its QApplication is made: an X server (Xvfb; the offscreen
// platform has no accessibility bridge), a session bus, and at-spi2-core's bus launcher, which
// starts the accessibility bus and its registry. All of them run in one process group that ends
// with the object, and with the test process should it be killed. `ScreenReader` is a client on
// that bus (tests/common/screen_reader.py, through libatspi) that reads the test's own windows:
// roles, names, states, relations, interfaces, values, actions, and the events it is sent.

#include <algorithm>
#include <cmath>
#include <optional>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// In a test's initTestCase: skips the test where the bus's packages are missing, fails it where
// the bus did not start. CI installs the bus (scripts/setup, MORVALINTH_REQUIRE_DOSBOX set): there
// it runs.
#define MV_REQUIRE_ACCESSIBILITY_BUS(bus)                                                          \
    do {                                                                                           \
        if (!(bus).ready()) {                                                                      \
            if (!(bus).missing().isEmpty()                                                         \
                && !qEnvironmentVariableIntValue("MORVALINTH_REQUIRE_DOSBOX"))                     \
                QSKIP(qPrintable((bus).missing()));                                                \
            QFAIL(qPrintable((bus).failure().isEmpty() ? (bus).missing() : (bus).failure()));      \
        }                                                                                          \
    } while (false)

namespace mvtest {

class AccessibilityBus
{
public:
    AccessibilityBus()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString busDaemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        const QString busSend = QStandardPaths::findExecutable(QStringLiteral("dbus-send"));
        if (xvfb.isEmpty() || busDaemon.isEmpty() || busSend.isEmpty()
            || !QFileInfo::exists(QString::fromLatin1(kLauncher))
            || !QFileInfo::exists(QString::fromLatin1(kPython))) {
            m_missing = QStringLiteral(
                "the accessibility bus is not installed (Debian: apt-get install xvfb dbus "
                "at-spi2-core python3-gi gir1.2-atspi-2.0)");
            return;
        }
        if (QProcess::execute(QString::fromLatin1(kPython),
                              {QStringLiteral("-c"),
                               QStringLiteral("import gi; gi.require_version('Atspi', '2.0')")})
            != 0) {
            m_missing = QStringLiteral(
                "libatspi's Python binding is not installed (Debian: apt-get install python3-gi "
                "gir1.2-atspi-2.0)");
            return;
        }
        // The daemons the bus launcher starts are left to this process when the launcher ends,
        // so that it reaps them, not an init of a container that may never.
        prctl(PR_SET_CHILD_SUBREAPER, 1);
        const QByteArray display = startReading(
            {xvfb, QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
             QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
             QStringLiteral("0"), QStringLiteral("1366x768x24")});
        if (display.isEmpty()) {
            m_failure = QStringLiteral("Xvfb did not start");
            return;
        }
        qputenv("DISPLAY", ":" + display);
        const QByteArray address
            = startReading({busDaemon, QStringLiteral("--session"), QStringLiteral("--nofork"),
                            QStringLiteral("--print-address=1")});
        if (address.isEmpty()) {
            m_failure = QStringLiteral("the session bus did not start");
            return;
        }
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        // No other bus of the machine's may answer for ours.
        qunsetenv("AT_SPI_BUS_ADDRESS");
        startReading({QString::fromLatin1(kLauncher), QStringLiteral("--launch-immediately")},
                     false);
        QElapsedTimer waited;
        waited.start();
        while (!launcherOnBus(busSend)) {
            if (waited.elapsed() > 20000) {
                m_failure = QStringLiteral("at-spi-bus-launcher did not come on the session bus");
                return;
            }
            usleep(100000);
        }
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        qputenv("QT_QPA_PLATFORM", "xcb");
        m_ready = true;
    }

    ~AccessibilityBus()
    {
        if (m_group <= 0)
            return;
        ::kill(-m_group, SIGTERM);
        for (int i = 0; i < 30 && reapAll(); ++i)
            usleep(100000);
        ::kill(-m_group, SIGKILL);
        while (reapAll(0)) { }
        while (waitpid(-m_group, nullptr, 0) > 0) { }
    }

    AccessibilityBus(const AccessibilityBus &) = delete;
    AccessibilityBus &operator=(const AccessibilityBus &) = delete;

    bool ready() const { return m_ready; }
    // Why the bus cannot be had on this machine (its packages are missing); empty otherwise.
    QString missing() const { return m_missing; }
    // Why the bus did not start although its packages are there.
    QString failure() const { return m_failure; }

    static constexpr const char *kPython = "/usr/bin/python3";

private:
    static constexpr const char *kLauncher = "/usr/libexec/at-spi-bus-launcher";

    // Starts `argv` in the process group and returns the first line it writes (when `read`), or
    // nothing after 20 seconds.
    QByteArray startReading(const QStringList &argv, bool read = true)
    {
        int out[2];
        if (pipe2(out, O_CLOEXEC) != 0)
            return {};
        QList<QByteArray> words;
        for (const QString &arg : argv)
            words << arg.toLocal8Bit();
        std::vector<char *> args;
        for (QByteArray &word : words)
            args.push_back(word.data());
        args.push_back(nullptr);
        const pid_t parent = getpid();
        const pid_t child = fork();
        if (child == 0) {
            setpgid(0, m_group > 0 ? m_group : 0);
            // A test killed for its time takes its desktop with it.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != parent)
                _exit(1);
            const int none = open("/dev/null", O_RDWR);
            dup2(none, 0);
            dup2(read ? out[1] : none, 1);
            dup2(none, 2);
            execv(args[0], args.data());
            _exit(127);
        }
        close(out[1]);
        if (child < 0) {
            close(out[0]);
            return {};
        }
        if (m_group <= 0)
            m_group = child;
        setpgid(child, m_group);
        m_children << child;
        QByteArray line;
        if (read) {
            QElapsedTimer waited;
            waited.start();
            while (!line.contains('\n') && waited.elapsed() < 20000) {
                pollfd ready {out[0], POLLIN, 0};
                if (poll(&ready, 1, 500) <= 0)
                    continue;
                char buffer[512];
                const ssize_t got = ::read(out[0], buffer, sizeof buffer);
                if (got <= 0)
                    break;
                line.append(buffer, got);
            }
        }
        close(out[0]);
        return line.contains('\n') ? line.left(line.indexOf('\n')).trimmed() : QByteArray();
    }

    static bool launcherOnBus(const QString &busSend)
    {
        QProcess ask;
        ask.start(busSend,
                  {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                   QStringLiteral("--dest=org.freedesktop.DBus"),
                   QStringLiteral("/org/freedesktop/DBus"),
                   QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
                   QStringLiteral("string:org.a11y.Bus")});
        if (!ask.waitForFinished(5000)) {
            ask.kill();
            ask.waitForFinished();
            return false;
        }
        return ask.readAllStandardOutput().contains("boolean true");
    }

    // Reaps the children that ended, and what the launcher left; whether any is still running.
    bool reapAll(int flags = WNOHANG)
    {
        while (waitpid(-m_group, nullptr, WNOHANG) > 0) { }
        for (qsizetype i = m_children.size() - 1; i >= 0; --i) {
            const pid_t ended = waitpid(m_children.at(i), nullptr, flags);
            if (ended == m_children.at(i) || (ended < 0 && errno == ECHILD))
                m_children.removeAt(i);
        }
        return !m_children.isEmpty();
    }

    pid_t m_group = 0;
    QList<pid_t> m_children;
    bool m_ready = false;
    QString m_missing;
    QString m_failure;
};

// An action of an object as a reader speaks it.
struct SpokenAction
{
    // In the user's language ("Drücken" for "Press").
    QString name;
    QString description;
    // The keys that do it, as the reader announces them ("Strg+O").
    QString keys;
};

// One object as the screen reader reads it.
struct ReadObject
{
    QJsonArray path;
    // The object's path on the bus.
    QString id;
    QString role;
    QString name;
    QString description;
    QStringList states;
    QStringList interfaces;
    QStringList actions;
    // Only as treeSpoken() reads them.
    QList<SpokenAction> spokenActions;
    QHash<QString, QStringList> relations;
    // The same relations, by the bus paths of their targets.
    QHash<QString, QStringList> relationIds;
    std::optional<double> value;
    std::optional<double> minimum;
    std::optional<double> maximum;
    // The least step of its value, which a reader's spoken number takes its decimals from.
    std::optional<double> step;
    QString text;

    bool has(const char *state) const { return states.contains(QLatin1String(state)); }
    // Its value as a reader speaks the number: with as many decimals as its least step needs
    // (one below 1 where it gives no step), in no language's forms ("3000", "16").
    QString spokenValue() const
    {
        if (!value)
            return {};
        int decimals = std::abs(*value) < 1 ? 1 : 0;
        if (step && *step != 0)
            decimals = int(std::ceil(std::max(0.0, -std::log10(std::abs(*step)))));
        return QString::number(*value, 'f', decimals);
    }
    // "role 'name' (description)", as a test's message shows it.
    QString said() const
    {
        QString line = role + QStringLiteral(" '") + name + QLatin1Char('\'');
        if (!description.isEmpty())
            line += QStringLiteral(" (") + description + QLatin1Char(')');
        return line;
    }
};

// An event the screen reader was sent, with its object as read when it came.
struct ReadEvent
{
    QString type;
    QString id;
    int detail1 = 0;
    QString role;
    QString name;
    QString description;
    QString data;
    // The text of a focus event's editor.
    QString text;

    QString said() const
    {
        return type + QLatin1Char(' ') + QString::number(detail1) + QLatin1Char(' ') + role
            + QStringLiteral(" '") + name + QLatin1Char('\'');
    }
};

class ScreenReader
{
public:
    ScreenReader()
    {
        m_client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&m_client, &QProcess::readyReadStandardOutput,
                         [this] { m_lines += m_client.readAllStandardOutput(); });
        m_client.start(QString::fromLatin1(AccessibilityBus::kPython),
                       {QStringLiteral(MV_SOURCE_DIR "/tests/common/screen_reader.py"),
                        QString::number(QCoreApplication::applicationPid())});
        m_ready = m_client.waitForStarted() && !next("ready").isEmpty();
    }
    ~ScreenReader()
    {
        m_client.closeWriteChannel();
        if (!m_client.waitForFinished(3000)) {
            m_client.kill();
            m_client.waitForFinished();
        }
    }
    ScreenReader(const ScreenReader &) = delete;
    ScreenReader &operator=(const ScreenReader &) = delete;

    bool ready() const { return m_ready; }

    // Every object on screen of `window` (of the program when none), in the order a reader walks
    // them.
    QList<ReadObject> tree(QObject *window = nullptr) { return walk("tree", window); }
    // As tree(), with each object's actions as a reader speaks them (ReadObject::spokenActions).
    QList<ReadObject> treeSpoken(QObject *window) { return walk("tree", window, true); }

    // `object` as the reader reads it now.
    ReadObject read(QObject *object)
    {
        const QJsonObject reply = ask(QJsonObject {{QStringLiteral("cmd"), QStringLiteral("read")},
                                                   {QStringLiteral("path"), pathOf(object)}});
        const QJsonArray nodes = reply.value(QStringLiteral("nodes")).toArray();
        ReadObject read = nodes.isEmpty() ? ReadObject() : readObject(nodes.first().toObject());
        if (read.id != busPathOf(object))
            qWarning() << "screen reader: read" << read.id << "for" << object;
        return read;
    }

    // `object` read again at its path, as it is now.
    ReadObject readAgain(const ReadObject &object)
    {
        const QJsonObject reply = ask(QJsonObject {{QStringLiteral("cmd"), QStringLiteral("read")},
                                                   {QStringLiteral("path"), object.path}});
        const QJsonArray nodes = reply.value(QStringLiteral("nodes")).toArray();
        return nodes.isEmpty() ? ReadObject() : readObject(nodes.first().toObject());
    }

    // The cell at `row` and `column` of `table`, as the reader finds it through the table.
    ReadObject cellAt(QObject *table, int row, int column)
    {
        const QJsonObject reply = ask(QJsonObject {{QStringLiteral("cmd"), QStringLiteral("cell")},
                                                   {QStringLiteral("path"), pathOf(table)},
                                                   {QStringLiteral("row"), row},
                                                   {QStringLiteral("column"), column}});
        const QJsonArray nodes = reply.value(QStringLiteral("nodes")).toArray();
        return nodes.isEmpty() ? ReadObject() : readObject(nodes.first().toObject());
    }

    // The path of the bus's object of `object`, as Qt's bridge names it.
    static QString busPathOf(QObject *object)
    {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
        return face
            ? QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(face))
            : QString();
    }

    // The objects on screen of `window` that claim the focus.
    QList<ReadObject> focused(QObject *window = nullptr) { return walk("focused", window); }

    // Does the action named `action` of `object`, as a switch or voice control does.
    bool act(const ReadObject &object, const QString &action)
    {
        return ask(QJsonObject {{QStringLiteral("cmd"), QStringLiteral("act")},
                                {QStringLiteral("path"), object.path},
                                {QStringLiteral("action"), action}})
            .value(QStringLiteral("done"))
            .toBool();
    }

    // Sets the text of `object` as a reader's "set the text" does (EditableText).
    bool setText(const ReadObject &object, const QString &text)
    {
        return done(QJsonObject {{QStringLiteral("cmd"), QStringLiteral("settext")},
                                 {QStringLiteral("path"), object.path},
                                 {QStringLiteral("text"), text}});
    }
    // Sets the value of `object`, as a reader's slider or number field does (Value).
    bool setValue(const ReadObject &object, double value)
    {
        return done(QJsonObject {{QStringLiteral("cmd"), QStringLiteral("setvalue")},
                                 {QStringLiteral("path"), object.path},
                                 {QStringLiteral("value"), value}});
    }

    // Presses and lets go of `key` on `widget` as the user's keyboard does, and waits until the
    // widget has had both. With a reader on the bus, Qt's bridge holds every key the window
    // system gives (QTest's keys count as such) until the bus's registry says no reader took it,
    // and only then passes it on: the key lands some time after QTest::keyClick returns, later
    // still on a busy machine.
    static bool keyClick(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        class Arrival : public QObject
        {
        public:
            explicit Arrival(Qt::Key key)
                : m_key(key)
            {
            }
            bool pressed = false;
            bool released = false;

        protected:
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
                    if (static_cast<QKeyEvent *>(event)->key() == m_key)
                        (event->type() == QEvent::KeyPress ? pressed : released) = true;
                }
                return false;
            }

        private:
            Qt::Key m_key;
        };
        QPointer<QWidget> target(widget);
        Arrival arrival(key);
        widget->installEventFilter(&arrival);
        QTest::keyClick(widget, key, modifiers);
        // Handled, the press may well close or delete the widget: then it had it.
        const bool landed = QTest::qWaitFor(
            [&] { return !target || (arrival.pressed && arrival.released); }, 30000);
        if (target)
            target->removeEventFilter(&arrival);
        return landed;
    }

    // Follows the events of `kind` too from now on ("object:state-changed:showing": a window or
    // control that comes on screen, which every bus test need not hear), or no longer.
    bool listen(const QString &kind, bool on = true)
    {
        return done(QJsonObject {{QStringLiteral("cmd"), QStringLiteral("listen")},
                                 {QStringLiteral("event"), kind},
                                 {QStringLiteral("on"), on}});
    }

    // The events sent since the last call, once every one the program sent so far has come.
    QList<ReadEvent> takeEvents()
    {
        QApplication::processEvents();
        ask(QJsonObject {{QStringLiteral("cmd"), QStringLiteral("sync")}});
        QList<ReadEvent> taken;
        std::swap(taken, m_events);
        return taken;
    }

    // The focus events among `events`: what a reader speaks as the place of the keyboard.
    static QList<ReadEvent> focusEvents(const QList<ReadEvent> &events)
    {
        QList<ReadEvent> focus;
        for (const ReadEvent &event : events) {
            if (event.type == QLatin1String("object:state-changed:focused") && event.detail1 == 1)
                focus << event;
        }
        return focus;
    }

    // The object at `relative`, the indexes of the children that lead from `window` to it, as
    // the reader reads it now.
    ReadObject readBelow(QObject *window, const QJsonArray &relative)
    {
        QJsonArray path = pathOf(window);
        for (const QJsonValue &index : relative)
            path.append(index);
        const QJsonObject reply = ask(QJsonObject {{QStringLiteral("cmd"), QStringLiteral("read")},
                                                   {QStringLiteral("path"), path}});
        const QJsonArray nodes = reply.value(QStringLiteral("nodes")).toArray();
        return nodes.isEmpty() ? ReadObject() : readObject(nodes.first().toObject());
    }

    // The indexes of the children that lead from the program to `object`, as the bridge counts
    // them.
    static QJsonArray pathOf(QObject *object)
    {
        QList<int> indexes;
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
        while (face && face->role() != QAccessible::Application) {
            QAccessibleInterface *parent = face->parent();
            if (!parent)
                break;
            indexes.prepend(parent->indexOfChild(face));
            face = parent;
        }
        QJsonArray path;
        for (int index : std::as_const(indexes))
            path.append(index);
        return path;
    }

private:
    // The objects on screen of `window` (of the program when none) that the client's walk of
    // `kind` gives.
    QList<ReadObject> walk(const char *kind, QObject *window, bool spoken = false)
    {
        QList<ReadObject> objects;
        QJsonObject command {{QStringLiteral("cmd"), QLatin1String(kind)}};
        if (spoken)
            command.insert(QStringLiteral("spoken"), true);
        if (window)
            command.insert(QStringLiteral("path"), pathOf(window));
        const QJsonObject reply = ask(command);
        for (const QJsonValue &value : reply.value(QStringLiteral("nodes")).toArray())
            objects << readObject(value.toObject());
        return objects;
    }

    bool done(const QJsonObject &command)
    {
        return ask(command).value(QStringLiteral("done")).toBool();
    }

    QJsonObject ask(const QJsonObject &command)
    {
        const QString kind = command.value(QStringLiteral("cmd")).toString();
        m_client.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
        const QJsonObject reply = next(kind);
        if (reply.contains(QStringLiteral("error")))
            qWarning() << "screen reader:" << reply.value(QStringLiteral("error")).toString();
        return reply;
    }

    // The next answer of `kind` ("ready" for the first line), keeping the events before it; the
    // test's own event loop runs meanwhile, as the program must answer the reader's calls.
    QJsonObject next(const QString &kind)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 30000 && m_client.state() == QProcess::Running) {
            while (m_lines.contains('\n')) {
                const qsizetype end = m_lines.indexOf('\n');
                const QJsonObject line = QJsonDocument::fromJson(m_lines.left(end)).object();
                m_lines.remove(0, end + 1);
                // What the client did not hear back it could not read: the test has not seen
                // what it asked about.
                if (line.contains(QStringLiteral("no_reply"))) {
                    QTest::qFail(qPrintable(QStringLiteral("screen reader: a call the program "
                                                           "did not answer in time: ")
                                            + line.value(QStringLiteral("no_reply")).toString()),
                                 __FILE__, __LINE__);
                    continue;
                }
                if (line.contains(QStringLiteral("event"))) {
                    m_events << readEvent(line);
                    continue;
                }
                if (line.value(QStringLiteral("reply")).toString() == kind
                    || (kind == QLatin1String("ready") && line.contains(QStringLiteral("ready"))))
                    return line;
            }
            // The program answers the reader's calls meanwhile: each call is handled as it comes,
            // not after a pause of the test's (a walk of a window makes hundreds of them).
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        qWarning() << "screen reader: no answer to" << kind;
        return {};
    }

    static ReadObject readObject(const QJsonObject &node)
    {
        ReadObject object;
        object.path = node.value(QStringLiteral("path")).toArray();
        object.id = node.value(QStringLiteral("id")).toString();
        object.role = node.value(QStringLiteral("role")).toString();
        object.name = node.value(QStringLiteral("name")).toString();
        object.description = node.value(QStringLiteral("description")).toString();
        for (const QJsonValue &state : node.value(QStringLiteral("states")).toArray())
            object.states << state.toString();
        for (const QJsonValue &face : node.value(QStringLiteral("interfaces")).toArray())
            object.interfaces << face.toString();
        for (const QJsonValue &action : node.value(QStringLiteral("actions")).toArray())
            object.actions << action.toString();
        for (const QJsonValue &value : node.value(QStringLiteral("spoken_actions")).toArray()) {
            const QJsonObject action = value.toObject();
            object.spokenActions << SpokenAction {
                action.value(QStringLiteral("name")).toString(),
                action.value(QStringLiteral("description")).toString(),
                action.value(QStringLiteral("keys")).toString()};
        }
        const QJsonObject relations = node.value(QStringLiteral("relations")).toObject();
        for (auto it = relations.begin(); it != relations.end(); ++it) {
            for (const QJsonValue &target : it.value().toArray())
                object.relations[it.key()] << target.toString();
        }
        const QJsonObject ids = node.value(QStringLiteral("relation_ids")).toObject();
        for (auto it = ids.begin(); it != ids.end(); ++it) {
            for (const QJsonValue &target : it.value().toArray())
                object.relationIds[it.key()] << target.toString();
        }
        if (node.contains(QStringLiteral("value"))) {
            const QJsonObject value = node.value(QStringLiteral("value")).toObject();
            object.value = value.value(QStringLiteral("current")).toDouble();
            object.minimum = value.value(QStringLiteral("minimum")).toDouble();
            object.maximum = value.value(QStringLiteral("maximum")).toDouble();
            object.step = value.value(QStringLiteral("step")).toDouble();
        }
        object.text = node.value(QStringLiteral("text")).toString();
        return object;
    }

    static ReadEvent readEvent(const QJsonObject &line)
    {
        ReadEvent event;
        event.type = line.value(QStringLiteral("event")).toString();
        event.id = line.value(QStringLiteral("id")).toString();
        event.detail1 = line.value(QStringLiteral("detail1")).toInt();
        event.role = line.value(QStringLiteral("role")).toString();
        event.name = line.value(QStringLiteral("name")).toString();
        event.description = line.value(QStringLiteral("description")).toString();
        event.data = line.value(QStringLiteral("data")).toString();
        event.text = line.value(QStringLiteral("text")).toString();
        return event;
    }

    QProcess m_client;
    QByteArray m_lines;
    QList<ReadEvent> m_events;
    bool m_ready = false;
};

} // namespace mvtest
