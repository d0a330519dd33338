#pragma once

// An X server of a test's own, for the few tests that must see what a real window system shows
// (the offscreen platform keeps every window's pixels and places windows where asked): Xvfb on a
// display it chooses itself, a window manager (twm) where one is wanted, and what the server
// itself holds of a window (its title, its frame, its image), read through xcb.

#include <memory>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

#ifdef MV_HAVE_XCB
#include <xcb/xcb.h>
#endif

#ifdef Q_OS_LINUX
#include <csignal>

#include <sys/prctl.h>
#include <unistd.h>
#endif

namespace mvtest {

// Has the kernel end `process` when the test ends, whatever way: a test that aborts or is killed
// runs no destructor, and a server it left behind would hold the output pipe it was started with
// (ctest's), so that ctest waits for it long after the test's own time. The kernel's signal
// follows the thread that starts the process: the tests start these from their main thread.
inline void endsWithTheTest(QProcess &process)
{
#ifdef Q_OS_LINUX
    const pid_t test = ::getpid();
    process.setChildProcessModifier([test] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The test may have ended between the fork and the request.
        if (::getppid() != test)
            ::_exit(1);
    });
#else
    Q_UNUSED(process);
#endif
}

// Why the X server could not be had; empty when the test runs on one.
inline QString &noXServer()
{
    static QString reason;
    return reason;
}

// Starts Xvfb, its screen `screen` (WIDTHxHEIGHTxDEPTH), on a display it chooses itself (it writes
// the number when it is ready) and points the xcb platform at it. The server lives as long as the
// process, and not longer, however the process ends. It never resets: an X server by default starts
// over when its last client leaves, and a client that connects in that moment (the next emulator of
// a test, a test's own window) is refused the display. `options` go to Xvfb besides
// (`-extension NAME` leaves one out).
inline std::unique_ptr<QProcess> startXServer(const QString &screen
                                              = QStringLiteral("1280x1024x24"),
                                              const QStringList &options = {})
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty()) {
        noXServer() = QStringLiteral("Xvfb is not installed (Debian: apt-get install xvfb)");
        return {};
    }
    auto server = std::make_unique<QProcess>();
    server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    endsWithTheTest(*server);
    server->start(program,
                  QStringList {QStringLiteral("-displayfd"), QStringLiteral("1"),
                               QStringLiteral("-noreset"), QStringLiteral("-nolisten"),
                               QStringLiteral("tcp"), QStringLiteral("-screen"),
                               QStringLiteral("0"), screen}
                      + options);
    QByteArray display;
    if (server->waitForStarted()) {
        while (!display.contains('\n') && server->waitForReadyRead(10000))
            display += server->readAllStandardOutput();
    }
    display = display.trimmed();
    if (display.isEmpty()) {
        server->kill();
        server->waitForFinished();
        noXServer() = QStringLiteral("Xvfb did not start");
        return {};
    }
    qputenv("DISPLAY", ":" + display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    return server;
}

#ifdef MV_HAVE_XCB
inline xcb_connection_t *xConnection()
{
    const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The title the window manager reads from the window (WM_NAME), as the server holds it.
inline QString serverTitle(const QWidget *window)
{
    xcb_connection_t *connection = xConnection();
    if (!connection)
        return {};
    const xcb_get_property_cookie_t cookie
        = xcb_get_property(connection, 0, xcb_window_t(window->winId()), XCB_ATOM_WM_NAME,
                           XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply)
        return {};
    const QString title
        = QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(reply)),
                            xcb_get_property_value_length(reply));
    free(reply);
    return title;
}

// Whether a window manager has taken the window in: it stands in a frame of the manager's, not
// on the root window.
inline bool framedByWindowManager(const QWidget *window)
{
    xcb_connection_t *connection = xConnection();
    if (!connection)
        return false;
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(
        connection, xcb_query_tree(connection, xcb_window_t(window->winId())), nullptr);
    if (!tree)
        return false;
    const bool framed = tree->parent != tree->root;
    free(tree);
    return framed;
}

// The window's own image as the server gives it (what `xwd -id` reads): its drawable, not the
// screen at its place. Null where the server gives none in a form read here.
inline QImage serverImageOf(const QWidget *window)
{
    xcb_connection_t *connection = xConnection();
    if (!connection)
        return {};
    const qreal ratio = window->devicePixelRatioF();
    const int width = int(window->width() * ratio);
    const int height = int(window->height() * ratio);
    const xcb_get_image_cookie_t cookie
        = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, xcb_drawable_t(window->winId()), 0,
                        0, uint16_t(width), uint16_t(height), ~0u);
    xcb_get_image_reply_t *reply = xcb_get_image_reply(connection, cookie, nullptr);
    if (!reply)
        return {};
    QImage image;
    // Depth 24 or 32 in 32 bits a point, the server's byte order being the machine's.
    if ((reply->depth == 24 || reply->depth == 32)
        && xcb_get_image_data_length(reply) >= width * height * 4) {
        image = QImage(xcb_get_image_data(reply), width, height, width * 4, QImage::Format_RGB32)
                    .copy();
    }
    free(reply);
    return image;
}

#endif

// The share of the window's points where the server's image of the window itself differs from
// what the window paints: 0 for a window painted whole, 1 for a black box (and where the server's
// image cannot be read).
inline double unpaintedInOwnImage(QWidget *window)
{
#ifdef MV_HAVE_XCB
    const QImage painted = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage own = serverImageOf(window);
    if (own.isNull() || own.size() != painted.size())
        return 1.0;
    qint64 points = 0;
    qint64 differing = 0;
    for (int y = 0; y < own.height(); y += 2) {
        for (int x = 0; x < own.width(); x += 2) {
            ++points;
            if ((own.pixel(x, y) & 0xffffff) != (painted.pixel(x, y) & 0xffffff))
                ++differing;
        }
    }
    return points ? double(differing) / double(points) : 1.0;
#else
    Q_UNUSED(window);
    return 1.0;
#endif
}

// A window manager of the test's own on its X server: twm, placing windows where they ask to be
// (it would wait for a click to place each one otherwise), its titles in the one font every X
// server has (it ends at once when a font it is given cannot be opened). Ends with the object, or
// with the test where the test ends without ending it.
class WindowManager
{
public:
    WindowManager()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("twm"));
        if (program.isEmpty() || !m_config.isValid())
            return;
        QFile config(m_config.filePath(QStringLiteral("twmrc")));
        if (!config.open(QIODevice::WriteOnly))
            return;
        config.write("UsePPosition \"on\"\nRandomPlacement\nNoGrabServer\n"
                     "TitleFont \"fixed\"\nMenuFont \"fixed\"\nIconFont \"fixed\"\n"
                     "ResizeFont \"fixed\"\nIconManagerFont \"fixed\"\n");
        config.close();
        // It names every character set the font lacks.
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
        endsWithTheTest(m_process);
        m_process.start(program, {QStringLiteral("-f"), config.fileName()});
        m_started = m_process.waitForStarted();
    }
    ~WindowManager()
    {
        if (!m_started)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    WindowManager(const WindowManager &) = delete;
    WindowManager &operator=(const WindowManager &) = delete;

    bool running() const { return m_started && m_process.state() == QProcess::Running; }
    qint64 processId() const { return m_process.processId(); }

private:
    QTemporaryDir m_config;
    QProcess m_process;
    bool m_started = false;
};

} // namespace mvtest
