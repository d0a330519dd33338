#include "emulator/RunSupport.h"

#include <QCoreApplication>

#include "core/App.h"
#include "core/Messages.h"
#include "core/ProgramMessages.h"

namespace emulator {

SelectionGuard::SelectionGuard(qint64 slot)
    : m_previous(App.CurrentSelGame)
{
    App.CurrentSelPrevgame = App.CurrentSelGame;
    App.CurrentSelGame = slot;
    App.csg = slot;
}

SelectionGuard::~SelectionGuard()
{
    App.CurrentSelPrevgame = m_previous;
    App.CurrentSelGame = m_previous;
    App.csg = m_previous;
}

bool takeMountLines(ConfRunFlags &flags, const QStringList &lines, const QString &subprogram)
{
    const qsizetype room = qsizetype(flags.Mountlinestr.size());
    if (lines.size() > room) {
        Messages::showMessage(
            ProgramMessages::errorMessage(ProgramMessages::Failure::OutOfBounds, subprogram),
            QCoreApplication::translate("MountModul",
                                        "The run needs %1 drive commands; at most %2 fit.")
                .arg(lines.size())
                .arg(room));
        return false;
    }
    for (qsizetype i = 0; i < room; ++i)
        flags.Mountlinestr[std::size_t(i)] = i < lines.size() ? lines.at(i) : QString();
    return true;
}

void tellMountProblems(const QStringList &problems)
{
    if (problems.isEmpty())
        return;
    QStringList unique = problems;
    unique.removeDuplicates();
    Messages::showMessage(
        QCoreApplication::translate("MountModul", "Not every drive could be given to DOSBox."),
        unique.join(QLatin1Char('\n')));
}

} // namespace emulator
