// The system's requests to end the program reach it as a Qt signal on the main thread.

#include <QSignalSpy>
#include <QtTest>

#include <csignal>

#include "common/TestMain.h"
#include "platform/TerminationSignals.h"

using platform::TerminationSignals;

class TestTerminationSignals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row raises one signal whose default action would end the process.
    void signalsArriveAsRequests_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("termination") << int(SIGTERM);
        QTest::newRow("hang-up") << int(SIGHUP);
        QTest::newRow("interrupt") << int(SIGINT);
    }
    void signalsArriveAsRequests()
    {
        QFETCH(int, signalNumber);
#ifndef Q_OS_LINUX
        QSKIP("The system's requests to end arrive as signals on Linux only.");
#endif
        // Fetched before the raise, so that the object which turns signals into requests is there
        // when the signal comes.
        TerminationSignals &requests = TerminationSignals::instance();
        QSignalSpy spy(&requests, &TerminationSignals::terminationRequested);
        // Without the handler the test itself would end here.
        QCOMPARE(std::raise(signalNumber), 0);
        // The request comes through the event loop, which wait() runs; without it the spy would
        // stay empty.
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().first().toInt(), signalNumber);
    }

    void severalSignalsAreEachDelivered()
    {
#ifndef Q_OS_LINUX
        QSKIP("The system's requests to end arrive as signals on Linux only.");
#endif
        QSignalSpy spy(&TerminationSignals::instance(), &TerminationSignals::terminationRequested);
        // Nothing runs the event loop between the two raises, so both signals are pending before
        // either request is delivered. They must not merge into one, and they must keep their
        // order.
        std::raise(SIGTERM);
        std::raise(SIGHUP);
        QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 2, 5000);
        QCOMPARE(spy.at(0).first().toInt(), int(SIGTERM));
        QCOMPARE(spy.at(1).first().toInt(), int(SIGHUP));
    }
};

MV_TEST_MAIN(TestTerminationSignals)
#include "tst_terminationsignals.moc"
