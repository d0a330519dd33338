// The fonts are looked up ahead while the program is set up, and a start may end at once after
// its application is made (a second start hands its documents over and ends): the application
// must go only after the lookup, which asks it for the font database.

#include <QApplication>
#include <QProcess>
#include <QtTest>

#include <cstring>

#include "common/TestMain.h"
#include "ui/FontsAhead.h"

namespace {

constexpr char kEndAtOnce[] = "--end-at-once";

} // namespace

class TestFontsAhead : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startThatEndsAtOnceEndsWell()
    {
        // The lookup takes longer than making the application and taking it apart again, so each
        // start ends while the lookup runs.
        for (int start = 0; start < 5; ++start) {
            QProcess child;
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(QCoreApplication::applicationFilePath(), {QLatin1String(kEndAtOnce)});
            QVERIFY(child.waitForFinished(30000));
            const QByteArray output = child.readAll();
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QVERIFY2(child.exitCode() == 0, output.constData());
        }
    }
};

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], kEndAtOnce) == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        const ui::FontsLookedUpAhead fontsAhead;
        return 0;
    }
    TestFontsAhead test;
    return mvtest::runTest(&test, argc, argv);
}

#include "tst_fontsahead.moc"
