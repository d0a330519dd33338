/*
 * Runs the start-up sequence under a guard object that clears the start flag and calls closeDown
 * once, whether the sequence returns or throws. An exception from the sequence ends here as one
 * warning, and the caller gets a run whose completed is still false.
 */
#include "startup/StartupRun.h"

#include <exception>
#include <stdexcept>

#include "core/App.h"
#include "core/Messages.h"
#include "core/ProgramMessages.h"

namespace startup {

namespace {

// The start-up reports its own failures under this name, with a capital A unlike the routines it
// calls.
const char kSubprogram[] = "App.Open";

class ClosingDown
{
public:
    explicit ClosingDown(const std::function<void()> &closeDown)
        : m_closeDown(closeDown)
    {
    }
    ~ClosingDown() { run(); }

    void run()
    {
        if (m_done)
            return;
        // Set before the call, so that a closeDown that throws is not called again by the next
        // run() or the destructor.
        m_done = true;
        App.DasProgrammStartet = false;
        if (m_closeDown)
            m_closeDown();
    }

private:
    // A reference, not a copy: the function passed in has to outlive this object.
    const std::function<void()> &m_closeDown;
    bool m_done = false;
};

} // namespace

StartupRun runStartupClosingDown(const std::function<void()> &closeDown,
                                 const std::function<StartupResult()> &sequence)
{
    StartupRun run;
    ClosingDown closing(closeDown);
    core::FailureKind failure = core::FailureKind::NullObject;
    QString what;
    try {
        run.result = sequence();
        run.completed = true;
        closing.run();
        return run;
    } catch (const std::out_of_range &e) {
        // This handler has to stand before the one for std::exception, its base class, which would
        // otherwise take the exception first.
        failure = core::FailureKind::OutOfBounds;
        what = QString::fromLocal8Bit(e.what());
    } catch (const std::exception &e) {
        what = QString::fromLocal8Bit(e.what());
    } catch (...) {
    }
    closing.run();
    core::showWarning(core::errorMessage(failure, QLatin1String(kSubprogram)), what);
    return run;
}

} // namespace startup
