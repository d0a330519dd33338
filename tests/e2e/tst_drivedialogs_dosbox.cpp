// What the -size, free-size and file-system dialogs store reaches the real DOSBox 0.74-3 through
// the mount builder: the free bytes "dir" reports for C: and A:, and image drives mounted without
// a file system by BIOS number.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "common/MountFixtures.h"
#include "common/RealDosbox.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "images/BlankImageWriter.h"
#include "images/DriveSizeDialog.h"
#include "images/FreeSizeDialog.h"
#include "images/ImageFileSystemDialog.h"
#include "mounting/MountInputs.h"
#include "mounting/MountSequence.h"
#include "mounting/MountState.h"

using namespace images;

namespace {

constexpr qint64 kGame = 15;

template<class T> T *child(QWidget *parent, const QString &name)
{
    return parent->findChild<T *>(name);
}

void ok(QWidget *dialog, const char *name = "ImgMntBtn0")
{
    QTest::mouseClick(child<QPushButton>(dialog, QLatin1String(name)), Qt::LeftButton);
}

// The game's drives from App as the mount builder sees them, run with a batch program; the text
// the guest wrote to C:\OUT.TXT, or why there is none.
QString runGame(const QString &dir, const QString &c, const QByteArray &report,
                QStringList *linesOut = nullptr)
{
    GameSlot game = App.Games[kGame];
    GameSlot standard;
    mounting::MountInputs in;
    mounting::MountState state;
    mvtest::pointInputsAt(in, game, standard);
    mvtest::prepareForRun(in);
    mounting::buildMountLines(state, in);
    if (!state.problems.isEmpty())
        return QStringLiteral("problems: ") + state.problems.join(u'\n');
    const QStringList lines = state.allLines();
    if (linesOut)
        *linesOut = lines;
    mvtest::writeFile(c + QStringLiteral("/REPORT.BAT"), "@echo off\r\n" + report);
    QString conf = QStringLiteral("[autoexec]\n");
    if (lines.filter(QRegularExpression(QStringLiteral("^mount c "))).isEmpty())
        conf += QStringLiteral("mount c \"") + c + QStringLiteral("\"\n");
    for (const QString &line : lines)
        conf += line + QLatin1Char('\n');
    conf += QStringLiteral("call c:\\REPORT.BAT\nexit\n");
    QFile::remove(c + QStringLiteral("/OUT.TXT"));
    const mvtest::DosboxRun result = mvtest::runDosboxConf(conf, dir);
    if (!result.started || !result.finished)
        return QStringLiteral("no run: ") + result.output;
    if (!mvtest::dosboxComplaints(result.output).isEmpty())
        return QStringLiteral("complaints: ") + result.output;
    return mvtest::dosFileText(c + QStringLiteral("/OUT.TXT"));
}

} // namespace

class TestDriveDialogsDosbox : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    QTemporaryDir m_dir;
    QString m_c;

private Q_SLOTS:
    void initTestCase()
    {
        m_window = std::make_unique<QWidget>();
        m_window->show();
    }
    void cleanupTestCase() { m_window.reset(); }
    void init()
    {
        resetAppForTesting();
        App.Games.resize(30);
        App.NumberOfGames = 20;
        GameSlot &g = App.Games[kGame];
        g.GameTitle = QStringLiteral("Free Space");
        m_c = m_dir.filePath(QStringLiteral("c"));
        QDir().mkpath(m_c);
        g.DrivesMntType[1] = 1;
        g.Mntpnt1 = m_c;
        g.ImgBoot = QStringLiteral("n");
    }

    void freeBytes()
    {
        MV_REQUIRE_DOSBOX();
        GameSlot &g = App.Games[kGame];
        const QString a = m_dir.filePath(QStringLiteral("a"));
        QVERIFY(QDir().mkpath(a));
        g.DrivesMntType[0] = 1;
        g.Drivepathes[0] = a;

        // C: a folder of 1000 clusters of 32 sectors, 500 of them free: 8,192,000 bytes.
        auto *size = DriveSizeDialog::openFor(m_window.get(), kGame, 1, SizeSet::Folder);
        child<QCheckBox>(size, QStringLiteral("ImgMntCheckbox"))->setChecked(true);
        const QStringList values {"512", "32", "1000", "500"};
        for (int i = 0; i < 4; ++i)
            child<QLineEdit>(size, QStringLiteral("SizeEditfield%1").arg(i))->setText(values[i]);
        ok(size);
        // A: 720 kB free.
        auto *free = FreeSizeDialog::openFor(m_window.get(), kGame, 0, 74);
        child<QCheckBox>(free, QStringLiteral("ImgMntCheckbox"))->setChecked(true);
        child<QLineEdit>(free, QStringLiteral("SizeEditfield"))->setText(QStringLiteral("720"));
        ok(free);
        QString out
            = runGame(m_dir.path(), m_c, "dir c:\\ >c:\\OUT.TXT\r\ndir a:\\ >>c:\\OUT.TXT\r\n");
        QVERIFY2(out.contains(QLatin1String("8,192,000 Bytes free")), qPrintable(out));
        QVERIFY2(out.contains(QLatin1String("737,280 Bytes free")), qPrintable(out));

        // C: 10 MB free, the geometry switched off again. DOSBox counts a hard disk's free space in
        // clusters of 127 sectors: 161 of them, a little below 10 MB.
        size = DriveSizeDialog::openFor(m_window.get(), kGame, 1, SizeSet::Folder);
        child<QCheckBox>(size, QStringLiteral("ImgMntCheckbox"))->setChecked(false);
        ok(size);
        free = FreeSizeDialog::openFor(m_window.get(), kGame, 1, 74);
        child<QCheckBox>(free, QStringLiteral("ImgMntCheckbox"))->setChecked(true);
        child<QLineEdit>(free, QStringLiteral("SizeEditfield"))->setText(QStringLiteral("10"));
        ok(free);
        out = runGame(m_dir.path(), m_c, "dir c:\\ >c:\\OUT.TXT\r\n");
        QVERIFY2(out.contains(QLatin1String("10,468,864 Bytes free")), qPrintable(out));

        // C: 4096 MB, which DOSBox counts in 32 bits to 0 bytes free: the drive gets the 2 GB DOS
        // holds.
        free = FreeSizeDialog::openFor(m_window.get(), kGame, 1, 74);
        child<QLineEdit>(free, QStringLiteral("SizeEditfield"))->setText(QStringLiteral("4096"));
        ok(free);
        QCOMPARE(g.Freesize[1].toString(), QStringLiteral("4096"));
        out = runGame(m_dir.path(), m_c, "dir c:\\ >c:\\OUT.TXT\r\n");
        QVERIFY2(out.contains(QLatin1String("2,147,482,624 Bytes free")), qPrintable(out));
    }

    void noFileSystemByNumber()
    {
        MV_REQUIRE_DOSBOX();
        GameSlot &g = App.Games[kGame];
        const QString images = m_dir.filePath(QStringLiteral("images"));
        QVERIFY(QDir().mkpath(images));
        BlankImageLayout fd;
        fd.kind = ImageKind::Floppy;
        BlankImageLayout hd;
        hd.geometry = hardDiskGeometryForMb(10);
        QVERIFY(writeBlankImage(fd, images, QStringLiteral("fd"), false, true).written);
        QVERIFY(writeBlankImage(hd, images, QStringLiteral("hd"), false, true).written);
        g.DrivesMntType[0] = 2;
        g.ImgMntPathname[0] = images;
        g.ImgMntType[0] = QStringLiteral("file");
        g.ImgMntFloppy[0] = QStringLiteral("fd.img");
        g.DrivesMntType[2] = 2;
        g.ImgMntPathname[2] = images;
        g.ImgMntType[2] = QStringLiteral("file");
        g.ImgMntHdd[1] = QStringLiteral("hd.img");
        for (const int drive : {0, 2}) {
            auto *dialog = ImageFileSystemDialog::openFor(m_window.get(), kGame, drive);
            child<QComboBox>(dialog, QStringLiteral("ImgMntPopup0"))->setCurrentIndex(1);
            ok(dialog, "ImgMntFsBtn0");
        }
        QCOMPARE(g.ImgFSys[0], 1);
        QCOMPARE(g.ImgFSys[2], 1);
        QStringList lines;
        const QString out = runGame(m_dir.path(), m_c, "echo ran >c:\\OUT.TXT\r\n", &lines);
        QVERIFY2(out.startsWith(QLatin1String("ran")), qPrintable(out));
        const QString all = lines.join(u'\n');
        QVERIFY2(
            all.contains(QRegularExpression(QStringLiteral("imgmount 0 .*fd\\.img.* -fs none"))),
            qPrintable(all));
        QVERIFY2(
            all.contains(QRegularExpression(QStringLiteral("imgmount 2 .*hd\\.img.* -fs none"))),
            qPrintable(all));
    }
};

MV_TEST_MAIN(TestDriveDialogsDosbox)

#include "tst_drivedialogs_dosbox.moc"
