// The drive pages of the main window: showing a game stores nothing; each user's change stores
// its one value at once and marks the list unsaved; refused or cancelled choices store nothing.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include "common/FactsFixtures.h"
#include "common/RecordingSink.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "mainwindow/drives/DrivePageRules.h"
#include "mainwindow/drives/FloppyCdDrivePage.h"
#include "mounting/DriveFolderChoice.h"

namespace {

constexpr qint64 kGame = 15;
using Page = mainwindow::FloppyCdDrivePage;

EmulatorFacts dosbox074()
{
    return mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74);
}

template<class Control> Control *control(QWidget *page, const QString &name)
{
    auto *found = page->findChild<Control *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

void writeFile(const QString &path, qint64 size = 1474560)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.resize(size);
}

} // namespace

class TestDrivePages : public QObject
{
    Q_OBJECT

private:
    QString m_images;
    QString m_folder;

    void setUpGames()
    {
        resetApp();
        App.Games.resize(30);
        App.NumberOfGames = 20;
        GameSlot &game = slotAt(kGame);
        game.GameTitle = QStringLiteral("Alpha");
        game.ImgBoot = QStringLiteral("n");
        App.GamesHasBeenSaved = true;
        App.NowSaveToolbox = false;
        const QString home = mvtest::homePath();
        m_images = home + QStringLiteral("/floppies");
        m_folder = home + QStringLiteral("/Games/My Game Folder");
        QDir().mkpath(m_images);
        QDir().mkpath(m_folder);
        for (int i = 1; i <= 8; ++i)
            writeFile(m_images + QStringLiteral("/disk%1.img").arg(i));
    }

private Q_SLOTS:
    void init() { setUpGames(); }
    void cleanup() { mounting::setFolderDialog({}); }

    void showingEveryDriveStoresNothing_data()
    {
        QTest::addColumn<qint64>("mountType");
        QTest::addColumn<QString>("imgBoot");
        QTest::addColumn<qint64>("usecd");
        QTest::newRow("none") << qint64(0) << "n" << qint64(0);
        QTest::newRow("folder") << qint64(1) << "0" << qint64(2);
        QTest::newRow("images") << qint64(2) << "3" << qint64(1);
        QTest::newRow("bad values") << qint64(7) << "x9" << qint64(12);
    }
    void showingEveryDriveStoresNothing()
    {
        QFETCH(qint64, mountType);
        QFETCH(QString, imgBoot);
        QFETCH(qint64, usecd);
        GameSlot &game = slotAt(kGame);
        for (auto &type : game.DrivesMntType)
            type = mountType;
        game.ImgBoot = imgBoot;
        game.UsecdNmbr = {usecd, usecd, usecd};
        game.Drivelabels[0] = QStringLiteral("AVERYLONGLABEL");
        game.ImgMntPathname[0] = m_images;
        game.ImgMntPathname[3] = mvtest::homePath() + QStringLiteral("/missing");
        game.ImgMntFloppy[0] = QStringLiteral("disk2.img");
        const GameSlot before = game;
        QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);
        for (Page::Kind kind : {Page::Kind::Floppy, Page::Kind::CdRom}) {
            Page page(kind);
            page.show();
            page.showSlot(kGame, dosbox074());
            if (kind == Page::Kind::CdRom) {
                for (int d = 3; d <= 5; ++d)
                    page.showDrive(d);
            }
        }
        QVERIFY(slotAt(kGame) == before);
        QCOMPARE(changed.count(), 0);
        QVERIFY(App.GamesHasBeenSaved);
    }

    void tilesStoreTheMountType()
    {
        Page page(Page::Kind::Floppy);
        page.show();
        page.showSlot(kGame, dosbox074());
        auto *pages = control<QStackedWidget>(&page, QStringLiteral("FloppyPgPnl"));
        QTest::mouseClick(control<QToolButton>(&page, QStringLiteral("DrvFloppyImgCanvas")),
                          Qt::LeftButton);
        QCOMPARE(slotAt(kGame).DrivesMntType[0], 2);
        QCOMPARE(pages->currentIndex(), 1);
        QVERIFY(!App.GamesHasBeenSaved);
        QTest::mouseClick(control<QToolButton>(&page, QStringLiteral("DrvFloppyFldrCanvas")),
                          Qt::LeftButton);
        QCOMPARE(slotAt(kGame).DrivesMntType[0], 1);
        QCOMPARE(pages->currentIndex(), 0);
        QVERIFY(control<QLineEdit>(&page, QStringLiteral("DrvFloppyLabel"))->isVisible());
    }

    void imageTileOnlyForTheUsersGames()
    {
        Page page(Page::Kind::Floppy);
        page.show();
        page.showSlot(7, dosbox074());
        QVERIFY(!control<QToolButton>(&page, QStringLiteral("DrvFloppyImgCanvas"))->isVisible());
        page.showSlot(kGame, dosbox074());
        QVERIFY(control<QToolButton>(&page, QStringLiteral("DrvFloppyImgCanvas"))->isVisible());
    }

    void labelsTypedAndPasted_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("short") << "GAME"
                               << "GAME";
        QTest::newRow("pasted with breaks") << "GAME\r\n\t"
                                            << "GAME";
        QTest::newRow("14 characters") << "ABCDEFGHIJKLMN"
                                       << "ABCDEFGHIJK";
    }
    void labelsTypedAndPasted()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        slotAt(kGame).DrivesMntType[0] = 1;
        Page page(Page::Kind::Floppy);
        page.show();
        page.showSlot(kGame, dosbox074());
        auto *label = control<QLineEdit>(&page, QStringLiteral("DrvFloppyLabel"));
        label->setFocus();
        label->insert(typed);
        QCOMPARE(slotAt(kGame).Drivelabels[0], stored);
        QCOMPARE(label->text(), stored);
        QVERIFY(!App.GamesHasBeenSaved);
    }

    void ticksStoreTheImagesAndRefuseASeventh()
    {
        GameSlot &game = slotAt(kGame);
        game.DrivesMntType[0] = 2;
        game.ImgMntPathname[0] = m_images;
        mvtest::RecordingSink sink;
        Page page(Page::Kind::Floppy);
        page.show();
        page.showSlot(kGame, dosbox074());
        auto *list = control<QListWidget>(&page, QStringLiteral("DrvImgLb"));
        QCOMPARE(list->count(), 8); // every image of the folder, not only six
        auto *boot = control<QCheckBox>(&page, QStringLiteral("ImgMntCheckboxFloppy"));
        QVERIFY(!boot->isEnabled());
        list->item(1)->setCheckState(Qt::Checked);
        QCOMPARE(game.ImgMntCount[0], 1);
        QCOMPARE(game.ImgMntFloppy[0], QStringLiteral("disk2.img"));
        QCOMPARE(game.ImgMntType[0], QStringLiteral("file"));
        QVERIFY(boot->isEnabled());
        for (int i = 2; i < 6; ++i)
            list->item(i)->setCheckState(Qt::Checked);
        list->item(0)->setCheckState(Qt::Checked);
        QCOMPARE(game.ImgMntCount[0], 6);
        QCOMPARE(game.ImgMntFloppy[0], QStringLiteral("disk1.img"));
        QCOMPARE(game.ImgMntFloppy[5], QStringLiteral("disk6.img"));
        QVERIFY(sink.messages.isEmpty());
        list->item(7)->setCheckState(Qt::Checked);
        QCOMPARE(sink.messages.size(), 1);
        QCOMPARE(list->item(7)->checkState(), Qt::Unchecked);
        QCOMPARE(game.ImgMntCount[0], 6);
        QVERIFY(!game.ImgMntFloppy.end()[-1].isEmpty());

        QTest::mouseClick(boot, Qt::LeftButton);
        QCOMPARE(game.ImgBoot, QStringLiteral("0"));
        QTest::mouseClick(boot, Qt::LeftButton);
        QCOMPARE(game.ImgBoot, QStringLiteral("n"));
    }

    void folderBrowse_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("messages");
        QTest::newRow("accepted") << "folder" << true << 0;
        QTest::newRow("cancelled") << "" << false << 0;
        QTest::newRow("missing") << "missing" << false << 0;
        QTest::newRow("application bundle") << "bundle" << false << 1;
        QTest::newRow("double quote") << "quote" << false << 1;
    }
    void folderBrowse()
    {
        QFETCH(QString, answer);
        QFETCH(bool, taken);
        QFETCH(int, messages);
        const QString home = mvtest::homePath();
        QDir().mkpath(home + QStringLiteral("/Tools.app"));
        QDir().mkpath(home + QStringLiteral("/say \"hi\""));
        const QHash<QString, QString> answers {
            {QStringLiteral("folder"), m_folder},
            {QStringLiteral("missing"), home + QStringLiteral("/nowhere")},
            {QStringLiteral("bundle"), home + QStringLiteral("/Tools.app")},
            {QStringLiteral("quote"), home + QStringLiteral("/say \"hi\"")}};
        mounting::setFolderDialog(
            [&](const mounting::FolderRequest &) { return answers.value(answer); });
        GameSlot &game = slotAt(kGame);
        game.DrivesMntType[3] = 1;
        game.Drivelabels[3] = QStringLiteral("GAMECD");
        mvtest::RecordingSink sink;
        Page page(Page::Kind::CdRom);
        page.show();
        page.showSlot(kGame, dosbox074());
        QTest::mouseClick(control<QPushButton>(&page, QStringLiteral("DriveBrowseFldrBtn0")),
                          Qt::LeftButton);
        QCOMPARE(game.Drivepathes[3], taken ? QStringLiteral("~/Games/My Game Folder") : QString());
        QCOMPARE(game.Drivelabels[3], QStringLiteral("GAMECD"));
        QCOMPARE(App.GamesHasBeenSaved, !taken);
        QCOMPARE(sink.messages.size(), messages);
    }

    void ejectsConfirmedAndCancelled()
    {
        GameSlot &game = slotAt(kGame);
        game.DrivesMntType[0] = 2;
        game.ImgMntPathname[0] = m_images;
        game.ImgMntType[0] = QStringLiteral("file");
        game.ImgMntFloppy[0] = QStringLiteral("disk1.img");
        game.ImgMntCount[0] = 1;
        game.ImgBoot = QStringLiteral("0");
        mvtest::RecordingSink sink;
        Page page(Page::Kind::Floppy);
        page.show();
        page.showSlot(kGame, dosbox074());
        auto *eject = control<QToolButton>(&page, QStringLiteral("EjectCanvasImgFloppy"));
        sink.answers = {1};
        QTest::mouseClick(eject, Qt::LeftButton);
        QCOMPARE(sink.questions.size(), 1);
        QCOMPARE(game.ImgMntPathname[0], m_images);
        QVERIFY(App.GamesHasBeenSaved);
        sink.answers = {0};
        QTest::mouseClick(eject, Qt::LeftButton);
        QVERIFY(game.ImgMntPathname[0].isEmpty());
        QCOMPARE(game.ImgMntCount[0], 0);
        QCOMPARE(game.DrivesMntType[0], 0);
        QCOMPARE(game.ImgBoot, QStringLiteral("n"));
    }

    void cdOptionsAndLetters()
    {
        GameSlot &game = slotAt(kGame);
        game.DrivesMntType[2] = 1; // hard disk D: in use
        game.Drivepathes[2] = m_folder;
        game.DrivesMntType[4] = 1;
        game.UsecdNmbr[1] = 7;
        Page page(Page::Kind::CdRom);
        page.show();
        page.showSlot(kGame, dosbox074());
        QCOMPARE(page.drive(), 4);
        QVERIFY(!control<QToolButton>(&page, QStringLiteral("DrvLtrCDSegment0"))->isEnabled());
        auto *popup = control<QComboBox>(&page, QStringLiteral("DrvFldrCDPopup"));
        QCOMPARE(popup->currentText(), QStringLiteral("7"));
        QVERIFY(App.GamesHasBeenSaved);
        popup->setFocus();
        QTest::keyClick(popup, Qt::Key_Up);
        QCOMPARE(game.UsecdNmbr[1], 2);
        QTest::mouseClick(control<QCheckBox>(&page, QStringLiteral("LowLevelCheckbox")),
                          Qt::LeftButton);
        QVERIFY(game.cdlowlevel[1]);
        QVERIFY(!control<QPushButton>(&page, QStringLiteral("FldrCDBtn"))->isEnabled());
    }

    void rules_data()
    {
        QTest::addColumn<int>("drive");
        QTest::addColumn<qint64>("type");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("folderRow");
        QTest::addColumn<bool>("cdOptions");
        QTest::addColumn<bool>("emptyOption");
        QTest::newRow("A none") << 0 << qint64(0) << "DOSBox" << 0 << false << false << false;
        QTest::newRow("A folder") << 0 << qint64(1) << "DOSBox" << 0 << true << false << false;
        QTest::newRow("A images") << 0 << qint64(2) << "DOSBox" << 1 << true << false << false;
        QTest::newRow("A bad") << 0 << qint64(9) << "DOSBox" << 0 << false << false << false;
        QTest::newRow("CD none") << 3 << qint64(0) << "DOSBox" << 0 << false << false << false;
        QTest::newRow("CD folder") << 4 << qint64(1) << "DOSBox" << 0 << true << true << false;
        QTest::newRow("CD images") << 5 << qint64(2) << "DOSBox" << 1 << true << true << false;
    }
    void rules()
    {
        QFETCH(int, drive);
        QFETCH(qint64, type);
        QFETCH(QString, variant);
        QFETCH(int, page);
        QFETCH(bool, folderRow);
        QFETCH(bool, cdOptions);
        QFETCH(bool, emptyOption);
        const auto state
            = mainwindow::floppyCdPageState(drive, type, mvtest::emulatorFacts(variant, 74));
        QCOMPARE(state.innerPage, page);
        QCOMPARE(state.folderRow, folderRow);
        QCOMPARE(state.cdOptions, cdOptions);
        QCOMPARE(state.emptyOption, emptyOption);
        QVERIFY(!state.overlayRow); // never for 0.74-3
    }

    void bootDrives_data()
    {
        QTest::addColumn<QString>("imgBoot");
        QTest::addColumn<int>("drive");
        QTest::newRow("n") << "n" << -1;
        QTest::newRow("A:") << "0" << 0;
        QTest::newRow("F:") << "5" << 5;
        QTest::newRow("six") << "6" << -1;
        QTest::newRow("text") << "x" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void bootDrives()
    {
        QFETCH(QString, imgBoot);
        QFETCH(int, drive);
        QCOMPARE(mainwindow::bootDrive(imgBoot), drive);
    }

    void folderChoiceRules_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("refused");
        QTest::newRow("113") << 113 << false;
        QTest::newRow("114") << 114 << true;
    }
    void folderChoiceRules()
    {
        QFETCH(int, length);
        QFETCH(bool, refused);
        QString path = QStringLiteral("/g");
        path += QString(length - path.size(), QLatin1Char('x'));
        QCOMPARE(path.size(), length);
        QCOMPARE(!mounting::folderRefusal(path).isEmpty(), refused);
        QCOMPARE(mounting::labelFromFolderName(QStringLiteral("My Game Folder")),
                 QStringLiteral("MYGAMEFOL"));
        QVERIFY(!mounting::folderRefusal(QStringLiteral("/a/Letter.pages")).isEmpty());
    }
};

int main(int argc, char **argv)
{
    TestDrivePages test;
    return mvtest::runTest(&test, argc, argv);
}

#include "tst_drivepages.moc"
