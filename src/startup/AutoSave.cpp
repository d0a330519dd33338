#include "startup/AutoSave.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QThread>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Messages.h"

namespace startup {

namespace {

// A question asked in the middle of some work (a list being read, a restore) waits in an event
// loop of its own: the values in memory may be half-way then, and are not written.
bool insideNestedWork()
{
    return QThread::currentThread()->loopLevel() > 1;
}

} // namespace

AutoSave::AutoSave(AutoSaveWaits waits, QObject *parent)
    : QObject(parent)
    , m_waits(waits)
{
    m_quiet.setSingleShot(true);
    m_retry.setSingleShot(true);
    connect(&m_quiet, &QTimer::timeout, this, &AutoSave::quietEnded);
    connect(&m_retry, &QTimer::timeout, this, [this] { saveNow(); });
    connect(&AppEvents::instance(), &AppEvents::changesToSave, this, &AutoSave::noteChange);
}

void AutoSave::noteChange()
{
    if (!m_firstChange.isValid())
        m_firstChange.start();
    const qint64 untilLongest = m_waits.longestMilliseconds - m_firstChange.elapsed();
    m_quiet.start(int(std::clamp<qint64>(untilLongest, 0, m_waits.quietMilliseconds)));
}

void AutoSave::stop()
{
    m_quiet.stop();
    m_retry.stop();
    m_firstChange.invalidate();
}

bool AutoSave::isPending() const
{
    return m_quiet.isActive() || m_retry.isActive();
}

void AutoSave::quietEnded()
{
    saveNow();
}

QList<SaveFailure> AutoSave::saveNow()
{
    // While the message of a failure waits for the user, changes wait for the next save.
    if (m_saving || App.DasProgrammStartet || insideNestedWork()) {
        m_quiet.start(m_waits.quietMilliseconds);
        return {};
    }
    m_quiet.stop();
    m_retry.stop();
    m_firstChange.invalidate();
    m_saving = true;
    if (beforeSave)
        beforeSave();
    const QList<SaveFailure> failures = saveChangedFiles();
    if (failures.isEmpty()) {
        m_told = false;
    } else {
        m_retry.start(m_waits.retryMilliseconds);
        if (!std::exchange(m_told, true))
            core::showMessage(failureText(), failureDetail(failures));
    }
    m_saving = false;
    Q_EMIT saved(failures);
    return failures;
}

QString AutoSave::failureText()
{
    return QCoreApplication::translate("AutoSave", "Your changes could not be saved.");
}

QString AutoSave::failureDetail(const QList<SaveFailure> &failures)
{
    return saveFailureList(failures) + QStringLiteral("\n\n")
        + QCoreApplication::translate(
               "AutoSave",
               "Morvalinth keeps them and saves them as soon as the disk takes them again; "
               "until then, quitting tries once more.");
}

} // namespace startup
