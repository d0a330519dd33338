// Checks the harness the end-to-end tests stand on: the real DOSBox runs headless, runs an
// [autoexec], writes into a mounted folder and exits.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "common/RealDosbox.h"
#include "common/TestMain.h"

class TestDosboxHarness : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void guestWritesMarker()
    {
        MV_REQUIRE_DOSBOX();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString conf
            = QStringLiteral("[autoexec]\nmount c \"%1\"\nc:\necho ran>MARKER.TXT\nexit\n")
                  .arg(dir.path());
        const mvtest::DosboxRun run = mvtest::runDosboxConf(conf, dir.path());
        QVERIFY2(run.started && run.finished, qPrintable(run.output));
        QFile marker(dir.filePath(QStringLiteral("MARKER.TXT")));
        QVERIFY2(marker.open(QIODevice::ReadOnly), qPrintable(run.output));
        QCOMPARE(marker.readAll().trimmed(), QByteArray("ran"));
        QVERIFY2(mvtest::dosboxComplaints(run.output).isEmpty(), qPrintable(run.output));
    }
};

MV_TEST_MAIN(TestDosboxHarness)
#include "tst_dosboxharness.moc"
