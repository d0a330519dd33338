// The tasks that wait for another program, as a window paints meanwhile on a computer of one
// processor: Qt's painting hands the pieces of a large fill to the one thread of Qt's own pool
// and waits for them there. Each stand-in program waits until the test lets it answer, and gives
// up after a few seconds: a paint held behind it would let it answer only after it gave up.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QThreadPool>

#include "EmulatorFixtures.h"
#include "common/SandboxSetups.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "emulator/VersionQuery.h"
#include "platform/Sandbox.h"

namespace {

// A stand-in at `path` that waits until `letGo` exists, then does `answer`; gives up with
// nothing after about four seconds. Whether it could be written.
bool writeWaitingProgram(const QString &path, const QString &letGo, const QByteArray &answer)
{
    return mvtest::writeFile(path,
                             "#!/bin/sh\ni=0\nwhile [ ! -e '" + letGo.toUtf8()
                                 + "' ]; do\n  i=$((i + 1))\n  [ $i -gt 40 ] && exit 1\n"
                                   "  /bin/sleep 0.1\ndone\n"
                                 + answer + '\n',
                             true);
}

// Paints as a window paints a translucent panel: a fill Qt's raster engine cuts into pieces for
// its pool. Whether the picture came out as asked.
bool paintLargeFill()
{
    QImage picture(300, 1200, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.fillRect(picture.rect(), QColor(0, 0, 255, 128));
    }
    const QColor middle = picture.pixelColor(150, 600);
    return middle.blue() == 255 && middle.red() < 130 && middle.red() > 120;
}

} // namespace

class TestWaitsAndPainting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_threads = QThreadPool::globalInstance()->maxThreadCount();
        QThreadPool::globalInstance()->setMaxThreadCount(1);
    }
    void cleanupTestCase() { QThreadPool::globalInstance()->setMaxThreadCount(m_threads); }
    void init() { resetAppForTesting(); }

    // The try of bubblewrap made ahead at the start. First here: it is made once per process.
    void sandboxTryLeavesPaintingFree()
    {
        mvtest::EmulatorWorld world;
        qputenv("PATH", (world.bin() + QStringLiteral(":/usr/bin:/bin")).toLocal8Bit());
        const QString letGo = world.bin() + QStringLiteral("/../let-go");
        QVERIFY(writeWaitingProgram(world.bin() + QStringLiteral("/bwrap"), letGo, "exit 0"));
        platform::SandboxDetection::findAhead();
        QVERIFY(paintLargeFill());
        mvtest::writeFile(letGo, "");
        QCOMPARE(platform::SandboxDetection::ofThisComputer().bestMode(),
                 platform::SandboxMode::Namespace);
    }

    // The emulator's version asked ahead while the games are read.
    void versionQueryLeavesPaintingFree()
    {
        mvtest::holdRunsIn(platform::SandboxMode::None);
        mvtest::EmulatorWorld world;
        const QString path = world.bin() + QStringLiteral("/dosbox");
        const QString letGo = world.bin() + QStringLiteral("/../let-go");
        QVERIFY(writeWaitingProgram(
            path, letGo,
            "printf '%s\\n' 'DOSBox version 0.74-3, copyright 2002-2019 DOSBox Team.'"));
        emulator::askVersionAhead(path);
        QVERIFY(paintLargeFill());
        mvtest::writeFile(letGo, "");
        const std::optional<emulator::VersionAnswer> answer = emulator::queryVersion(path);
        QVERIFY(answer);
        QCOMPARE(answer->version, QStringLiteral("0.74-3"));
    }

private:
    int m_threads = 0;
};

MV_TEST_MAIN(TestWaitsAndPainting)
#include "tst_waitsandpainting.moc"
