#include <algorithm>
#include <tuple>

#include <QtTest>

#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>

#include "common/OffscreenScreen.h"
#include "common/ProgramFixture.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/TextSizes.h"
#include "data/ArraySizing.h"
#include "data/GamesListCopies.h"
#include "data/GamesListReader.h"
#include "data/GamesListWriter.h"
#include "data/PreferencesFile.h"
#include "emulator/RunCommands.h"
#include "gamefiles/GameIconDialog.h"
#include "mainwindow/AppSupportPage.h"
#include "mainwindow/GamesListWidget.h"
#include "mounting/MountInputs.h"
#include "platform/FileManager.h"
#include "platform/PathForms.h"
#include "startup/FullScreenOfferDialog.h"
#include "startup/StartupFiles.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/SegmentedWidget.h"
#include "ui/WindowFit.h"
#include "ui/WindowPlacement.h"
#include "windows/AppSupportConfirmDialog.h"
#include "windows/ContentViewerDialog.h"
#include "windows/CopyToolboxSheet.h"
#include "windows/GamesListCopiesWindow.h"
#include "windows/GamesListCopyActions.h"
#include "windows/MountCommandsWindow.h"
#include "windows/ShortcutsWindow.h"
#include "windows/TextFileWindow.h"
#include "windows/ViewerContent.h"

using Kind = windows::AppSupportRequest::Kind;
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(core::MessageSign)

namespace {

// A window's frame as a failed check tells it.
QString frameText(const QRect &frame)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height());
}

template<class T> T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qWarning("no child %s", name);
    return found;
}

QPushButton *button(QObject *parent, const char *name)
{
    return child<QPushButton>(parent, name);
}

// A user's game in slot 14 whose drive C is a folder with its program.
qint64 addGame(const QString &folder)
{
    QDir().mkpath(folder);
    mvtest::putFile(folder + QStringLiteral("/QUEST.BAT"), "@echo off\r\n");
    if (App.NumberOfGames < 14)
        App.NumberOfGames = 14;
    GameSlot &g = slotAt(14);
    g.GameTitle = QStringLiteral("Quest for Glory");
    g.ProfilShortname = QStringLiteral("QUEST");
    g.GameHasBeenDeleted = false;
    g.DrivesMntType[1] = 1;
    g.Drivepathes[1] = folder;
    g.PathToGameFldr = folder;
    g.GameExefile = QStringLiteral("QUEST.BAT");
    App.CurrentSelList = core::LeftBarList::UsersGames;
    return 14;
}

} // namespace

class TestViewerWindows : public QObject
{
    Q_OBJECT

    std::unique_ptr<mvtest::ProgramFixture> m_program;
    QTemporaryDir m_dir;
    QStringList m_revealed;
    QStringList m_opened;

private slots:
    void initTestCase()
    {
        m_program = std::make_unique<mvtest::ProgramFixture>();
        QCOMPARE(m_program->start(), MainWindow::StartOutcome::Started);
        platform::setRevealHandlerForTesting([this](const QString &path) {
            m_revealed << path;
            return true;
        });
        platform::setOpenHandlerForTesting([this](const QString &path) {
            m_opened << path;
            return true;
        });
    }
    void cleanupTestCase()
    {
        platform::setRevealHandlerForTesting({});
        platform::setOpenHandlerForTesting({});
        m_program.reset();
    }
    void init()
    {
        m_program->sink.messages.clear();
        m_program->sink.questions.clear();
        m_program->sink.answers.clear();
    }

    // A game folder deep in a user's home gives a line longer than the area: it wraps at the
    // area's edge, with no sideways bar, and the text copied keeps it one line.
    void mountCommandsOfADeepFolderWrap()
    {
        const QString deep = m_dir.filePath(
            QStringLiteral("home/alexandra.montgomery-whitfield/Documents/DOS Games/Sierra "
                           "On-Line/Adventures/Quest for Glory I - So You Want to Be a Hero"));
        const qint64 slot = addGame(deep);
        windows::MountCommandsWindow window(slot);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *area = child<QPlainTextEdit>(&window, "MntField");
        const QStringList lines = area->toPlainText().split(QLatin1Char('\n'));
        QVERIFY(std::any_of(lines.begin(), lines.end(), [&deep](const QString &line) {
            return line.contains(deep) && line.size() > 80;
        }));
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
    }

    // The commands a run gets, the pause box stored at once, the text size shared with the
    // other viewers and the width following it.
    void mountCommandsWindow()
    {
        const qint64 slot = addGame(m_dir.filePath(QStringLiteral("Quest")));
        App.ShTSize[2] = 12;
        App.AddPauseAfterMountVar = false;
        const auto widths = App.WndwWidth;
        windows::MountCommandsWindow window(slot);
        QCOMPARE(window.objectName(), QStringLiteral("ShowMntWndw"));
        QCOMPARE(child<QLabel>(&window, "StaticTitleText")->text(),
                 QStringLiteral("Mount commands for 'Quest for Glory':"));
        const QString text = child<QPlainTextEdit>(&window, "MntField")->toPlainText();
        QCOMPARE(text, windows::mountCommandsText(slot).text);
        QVERIFY(text.contains(QStringLiteral("QUEST.BAT")));
        auto *pause = child<QCheckBox>(&window, "ShowMntCheckbox");
        QVERIFY(!pause->isChecked());
        pause->click();
        QVERIFY(App.AddPauseAfterMountVar);
        QCOMPARE(child<QPlainTextEdit>(&window, "MntField")->toPlainText(), text);
        pause->click();
        QVERIFY(!App.AddPauseAfterMountVar);

        auto *slider = child<QSlider>(&window, "Slider1");
        slider->setValue(3);
        slider->triggerAction(QAbstractSlider::SliderMove);
        Q_EMIT slider->sliderReleased();
        QTRY_COMPARE(App.ShTSize[2], 24);
        // As wide as the text size asks, as far as the screen allows.
        QVERIFY(window.frameGeometry().width()
                >= qMin(950, window.screen()->availableGeometry().width()));
        QVERIFY(window.frameGeometry().width() <= window.screen()->availableGeometry().width());
        QCOMPARE(child<QPlainTextEdit>(&window, "MntField")->font().pointSize(), 24);
        QCOMPARE(App.WndwWidth, widths);

        // The next viewer opens with the size chosen here.
        windows::ViewerContent content {QStringLiteral("t"), QStringLiteral("c"), QString(), {}};
        windows::ContentViewerDialog viewer(content);
        QCOMPARE(child<QSlider>(&viewer, "Slider1")->value(), 3);
        QCOMPARE(child<QPlainTextEdit>(&viewer, "MntField")->font().pointSize(), 24);
        App.ShTSize[2] = 12;
    }

    // With Alt held the debug question comes first; the window opens after its OK.
    void mountCommandsFromTheMenu()
    {
        const qint64 slot = addGame(m_dir.filePath(QStringLiteral("Quest")));
        QWidget parent;
        windows::showMountCommands(&parent, slot, false);
        auto *window = parent.findChild<windows::MountCommandsWindow *>();
        QVERIFY(window);
        window->close();
        QTRY_VERIFY(!parent.findChild<windows::MountCommandsWindow *>());

        App.ShowMntDebugVar = false;
        windows::showMountCommands(&parent, slot, true);
        QVERIFY(!parent.findChild<windows::MountCommandsWindow *>());
        auto *sheet = parent.findChild<ui::ResetSettingsSheet *>();
        QVERIFY(sheet);
        child<QCheckBox>(sheet, "ResetCheckbox")->click();
        button(sheet, "ResetSettingsBtn0")->click();
        QVERIFY(App.ShowMntDebugVar);
        QTRY_VERIFY(parent.findChild<windows::MountCommandsWindow *>());
        App.ShowMntDebugVar = false;
    }

    // The configuration shown is the file written for a run, byte for byte.
    void configurationViewer()
    {
        const qint64 slot = addGame(m_dir.filePath(QStringLiteral("Quest")));
        windows::ContentViewerDialog *viewer
            = windows::openConfigurationViewer(m_program->window.get(), slot);
        QVERIFY(viewer);
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Configuration file of 'Quest for Glory'"));
        const QString path = App.PathToConfigurations + QStringLiteral("/QUEST/QUEST.conf");
        QCOMPARE(child<QPlainTextEdit>(viewer, "MntField")->toPlainText().toUtf8(),
                 mvtest::fileBytes(path));
        QVERIFY(mvtest::fileText(path).contains(QStringLiteral("QUEST.BAT")));
        QCOMPARE(child<QLabel>(viewer, "ShowConfText")->text(),
                 QStringLiteral("In DOSBox forums, if you've been asked for your config file "
                                "content, just copy these lines to the forum:"));
        button(viewer, "PushButton1")->click();
        QTRY_VERIFY(!m_program->window->findChild<windows::ContentViewerDialog *>());
    }

    void readmeViewer_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::addRow("code page 437") << QByteArray("\xC9\xCD\xBB Gr\x81\xE1\r\n\r\nend")
                                       << QStringLiteral("╔═╗ Grüß\n\nend");
        QTest::addRow("utf-8") << QByteArray("caf\xC3\xA9\n") << QStringLiteral("café\n");
    }
    void readmeViewer()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        const QString path = m_dir.filePath(QStringLiteral("README.TXT"));
        mvtest::putFile(path, bytes);
        const qint64 slot = addGame(m_dir.filePath(QStringLiteral("Quest")));
        std::unique_ptr<windows::ContentViewerDialog> viewer(
            windows::openReadmeViewer(nullptr, path, slot));
        viewer->setAttribute(Qt::WA_DeleteOnClose, false);
        QCOMPARE(viewer->windowTitle(),
                 QStringLiteral("Readme file 'README.TXT' of 'Quest for Glory'"));
        QString text = child<QPlainTextEdit>(viewer.get(), "MntField")->toPlainText();
        text.remove(u'\r');
        QCOMPARE(text, shown);
        // DOS drew its boxes and columns in a fixed pitch: every letter and box-drawing
        // character as wide as the others, as measured (a font's own flag may say otherwise).
        const QFontMetricsF metrics(child<QPlainTextEdit>(viewer.get(), "MntField")->font());
        for (const QChar c : QStringLiteral("\u2554\u2550\u2557\u2551 GrüßWil.1"))
            QCOMPARE(metrics.horizontalAdvance(QString(c)), metrics.horizontalAdvance(u'W'));

        std::unique_ptr<windows::ContentViewerDialog> missing(
            windows::openReadmeViewer(nullptr, m_dir.filePath(QStringLiteral("GONE.TXT")), slot));
        missing->setAttribute(Qt::WA_DeleteOnClose, false);
        // The text area says why there is no text.
        QCOMPARE(child<QPlainTextEdit>(missing.get(), "MntField")->toPlainText(),
                 windows::readTextForViewing(m_dir.filePath(QStringLiteral("GONE.TXT"))).problem);
        QVERIFY(child<QPlainTextEdit>(missing.get(), "MntField")
                    ->toPlainText()
                    .contains(QStringLiteral("GONE.TXT")));
    }

    // One window at a time: a second document replaces text and title in place; an empty one
    // leaves an empty window that the opener closes; the frame is kept at closing.
    void textFileWindow()
    {
        const QString lng = m_dir.filePath(QStringLiteral("GERMAN.LNG"));
        mvtest::putFile(lng, QByteArray(":MSG\nGr\xFC\xDF\n."));
        windows::TextFileWindow *window = windows::TextFileWindow::instance();
        QCOMPARE(window->objectName(), QStringLiteral("ShowLngWindow"));
        QVERIFY(window->showFile(lng));
        QCOMPARE(window->windowTitle(), QStringLiteral("Language file \"GERMAN.LNG\""));
        QVERIFY(child<QPlainTextEdit>(window, "EditField1")
                    ->toPlainText()
                    .contains(QStringLiteral("Grüß")));
        const QString conf = m_dir.filePath(QStringLiteral("other.conf"));
        mvtest::putFile(conf, "[dos]\nkeyboardlayout=gr # f\xFCr\n");
        QCOMPARE(windows::TextFileWindow::instance(), window);
        QVERIFY(window->showFile(conf));
        QCOMPARE(window->windowTitle(), QStringLiteral("Showing Config File \"other.conf\""));
        QVERIFY(child<QPlainTextEdit>(window, "EditField1")->toPlainText().contains(u"# für"));
        // A batch file chosen for reading is a DOS file: titled by its path, in the DOS code page.
        const QString batch = m_dir.filePath(QStringLiteral("INSTALL.BAT"));
        mvtest::putFile(batch, "@echo f\x81r\r\n");
        QVERIFY(window->showFile(batch));
        QCOMPARE(window->windowTitle(), QDir::toNativeSeparators(batch));
        QVERIFY(child<QPlainTextEdit>(window, "EditField1")->toPlainText().contains(u"@echo für"));
        // A file that cannot be read is told, and leaves no text behind.
        m_program->sink.messages.clear();
        QVERIFY(!window->showFile(m_dir.filePath(QStringLiteral("GONE.LNG"))));
        QCOMPARE(
            m_program->sink.messages,
            QStringList {
                windows::readTextForViewing(m_dir.filePath(QStringLiteral("GONE.LNG"))).problem});
        QVERIFY(window->isEmpty());
        QVERIFY(window->showFile(conf));
        window->move(70, 80);
        const QString empty = m_dir.filePath(QStringLiteral("EMPTY.LNG"));
        mvtest::putFile(empty, "\n\n");
        QVERIFY(!window->showFile(empty));
        windows::closeTextFileWindowWhenEmpty();
        QTRY_VERIFY(!windows::TextFileWindow::openWindow());
        QCOMPARE(App.WndwPosH[0], 70);
        QCOMPARE(App.WndwPosV[0], 80);
    }

    // A frame stored on a larger screen, or at a smaller display scale: the text file window
    // comes up cut to this screen, and keeps the stored size for the screen it came from until
    // the user gives it another.
    void textFileWindowKeepsTheSizeOfALargerScreen()
    {
        const QString conf = m_dir.filePath(QStringLiteral("other.conf"));
        mvtest::putFile(conf, "[dos]\nkeyboardlayout=gr\n");
        const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize stored = work.size() + QSize(300, 200);
        const auto frameBack
            = qScopeGuard([frame = std::tuple(App.WndwPosH[0], App.WndwPosV[0], App.WndwWidth[0],
                                              App.WndwHeight[0])] {
                  std::tie(App.WndwPosH[0], App.WndwPosV[0], App.WndwWidth[0], App.WndwHeight[0])
                      = frame;
              });
        App.WndwPosH[0] = work.left();
        App.WndwPosV[0] = work.top();
        App.WndwWidth[0] = stored.width();
        App.WndwHeight[0] = stored.height();
        windows::TextFileWindow *window = windows::TextFileWindow::instance();
        QVERIFY(window->showFile(conf));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(work.contains(window->frameGeometry()));
        window->close();
        QTRY_VERIFY(!windows::TextFileWindow::openWindow());
        QCOMPARE(QSize(int(App.WndwWidth[0]), int(App.WndwHeight[0])), stored);

        // Made smaller by hand on this screen, it keeps that.
        window = windows::TextFileWindow::instance();
        QVERIFY(window->showFile(conf));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QSize own = window->size() - QSize(60, 40);
        window->resize(own);
        QTRY_COMPARE(window->size(), own);
        window->close();
        QTRY_VERIFY(!windows::TextFileWindow::openWindow());
        QCOMPARE(QSize(int(App.WndwWidth[0]), int(App.WndwHeight[0])), own);
    }

    // Closed maximised, the text file window keeps the frame it comes back to.
    void textFileWindowClosedMaximised()
    {
        const QString conf = m_dir.filePath(QStringLiteral("other.conf"));
        mvtest::putFile(conf, "[dos]\nkeyboardlayout=gr\n");
        windows::TextFileWindow *window = windows::TextFileWindow::instance();
        QVERIFY(window->showFile(conf));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->move(70, 80);
        QTRY_COMPARE(window->pos(), QPoint(70, 80));
        const QSize own = window->size();
        window->showMaximized();
        QTRY_VERIFY(window->isMaximized());
        QTRY_VERIFY(window->size() != own);
        window->close();
        QTRY_VERIFY(!windows::TextFileWindow::openWindow());
        QCOMPARE(QPoint(int(App.WndwPosH[0]), int(App.WndwPosV[0])), QPoint(70, 80));
        QCOMPARE(QSize(int(App.WndwWidth[0]), int(App.WndwHeight[0])), own);

        // View > Reset window size while it stands maximised: the window system is told it is
        // maximised no more.
        window = windows::TextFileWindow::instance();
        QVERIFY(window->showFile(conf));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->showMaximized();
        QTRY_VERIFY(window->isMaximized());
        m_program->window->resetWindowSize();
        QVERIFY(!(window->windowHandle()->windowStates() & Qt::WindowMaximized));
        // Nor does the window system, which answers on the event loop, give the state back.
        QTest::qWait(50);
        QVERIFY(!window->isMaximized());
        window->close();
        QTRY_VERIFY(!windows::TextFileWindow::openWindow());
    }

    void confirmationWording_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("third");
        QTest::addColumn<core::MessageSign>("sign");
        // The title bar names the question in short; the window asks it whole.
        QTest::addColumn<QString>("title");
        QTest::addRow("folder") << Kind::DeleteFolder << "Do you want to delete the folder 'GAME1'?"
                                << "You can't delete folders which still contain some files."
                                << core::MessageSign::Warning << "Delete folder";
        QTest::addRow("file")
            << Kind::DeleteFile << "Do you want to delete the file 'GAME1.conf'?"
            << "To do so, click the button 'Open marked folder in the file manager' first."
            << core::MessageSign::Warning << "Delete file";
        QTest::addRow("open") << Kind::OpenFile
                              << "Do you want to try to open the file 'GAME1.conf'?"
                              << "If no default application is known, the system will ask you to "
                                 "choose one."
                              << core::MessageSign::Question << "Open file";
    }
    // Each mode words its question; only OK hands the request back.
    void confirmationWording()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, first);
        QFETCH(QString, third);
        QFETCH(core::MessageSign, sign);
        QFETCH(QString, title);
        const windows::AppSupportRequest request {kind, QStringLiteral("GAME1"),
                                                  QStringLiteral("GAME1.conf")};
        QCOMPARE(windows::AppSupportConfirmDialog::sign(request), sign);
        for (const bool ok : {false, true}) {
            windows::AppSupportConfirmDialog dialog(request);
            QSignalSpy chosen(&dialog, &windows::AppSupportConfirmDialog::chosen);
            QCOMPARE(dialog.windowTitle(), title);
            QCOMPARE(child<QLabel>(&dialog, "AppSprtLabel0")->text(), first);
            QCOMPARE(child<QLabel>(&dialog, "AppSprtLabel2")->text(), third);
            dialog.open();
            button(&dialog, ok ? "AppSprtBtn0" : "AppSprtBtn1")->click();
            QCOMPARE(chosen.count(), ok ? 1 : 0);
            if (ok)
                QCOMPARE(chosen.at(0).at(0).value<windows::AppSupportRequest>(), request);
        }
    }

    // Button states follow the lists; Cancel deletes nothing; OK deletes the marked item only.
    void appSupportPane()
    {
        const QString conf = m_dir.filePath(QStringLiteral("Configurations"));
        QDir(conf).removeRecursively();
        QVERIFY(QDir().mkpath(conf + QStringLiteral("/EMPTY (deactivated)")));
        QVERIFY(QDir().mkpath(conf + QStringLiteral("/FULL")));
        mvtest::putFile(conf + QStringLiteral("/EMPTY (deactivated)/.DS_Store"), "x");
        mvtest::putFile(conf + QStringLiteral("/FULL/FULL.conf"), "[sdl]\n\n[autoexec]\nmine\n");
        mvtest::putFile(conf + QStringLiteral("/FULL/mapper.map"), "x");
        App.PathToConfigurations = conf;

        QWidget host;
        auto *page = new mainwindow::AppSupportPage(&host);
        page->enterPane();
        auto *folders = child<QListWidget>(page, "AppSpprtListbox0");
        auto *files = child<QListWidget>(page, "AppSpprtListbox1");
        auto *filter = child<QCheckBox>(page, "ApSprtDeactivedChBox");
        QCOMPARE(folders->count(), 2);
        QVERIFY(filter->isEnabled());
        const auto select = [folders](const QString &name) {
            folders->setCurrentItem(folders->findItems(name, Qt::MatchExactly).value(0));
        };
        select(QStringLiteral("FULL"));
        QCOMPARE(files->count(), 2);
        QVERIFY(!button(page, "AppSprtBtn0")->isEnabled());
        QVERIFY(button(page, "AppSprtBtn1")->isEnabled());
        QVERIFY(button(page, "AppSprtBtn2")->isEnabled());

        // Delete a file: Cancel keeps it.
        files->setCurrentItem(files->findItems(QStringLiteral("mapper.map"), Qt::MatchExactly)[0]);
        button(page, "AppSprtBtn1")->click();
        auto *ask = page->findChild<windows::AppSupportConfirmDialog *>();
        QVERIFY(ask);
        button(ask, "AppSprtBtn1")->click();
        QVERIFY(QFileInfo::exists(conf + QStringLiteral("/FULL/mapper.map")));
        QTRY_VERIFY(!page->findChild<windows::AppSupportConfirmDialog *>());

        // A double click on a configuration file shows it as it stands, empty lines kept.
        const QByteArray before = mvtest::fileBytes(conf + QStringLiteral("/FULL/FULL.conf"));
        QListWidgetItem *confItem
            = files->findItems(QStringLiteral("FULL.conf"), Qt::MatchExactly)[0];
        Q_EMIT files->itemDoubleClicked(confItem);
        auto *viewer = host.findChild<windows::ContentViewerDialog *>();
        QVERIFY(viewer);
        QCOMPARE(child<QPlainTextEdit>(viewer, "MntField")->toPlainText().toUtf8(), before);
        QCOMPARE(mvtest::fileBytes(conf + QStringLiteral("/FULL/FULL.conf")), before);
        viewer->close();
        // Another file asks before the desktop opens it.
        m_opened.clear();
        Q_EMIT files->itemDoubleClicked(
            files->findItems(QStringLiteral("mapper.map"), Qt::MatchExactly)[0]);
        ask = page->findChild<windows::AppSupportConfirmDialog *>();
        QVERIFY(ask);
        QVERIFY(m_opened.isEmpty());
        button(ask, "AppSprtBtn0")->click();
        QCOMPARE(m_opened, QStringList({conf + QStringLiteral("/FULL/mapper.map")}));
        QTRY_VERIFY(!page->findChild<windows::AppSupportConfirmDialog *>());

        // Reveal asks nothing and removes nothing.
        m_revealed.clear();
        button(page, "AppSprtBtn2")->click();
        QCOMPARE(m_revealed, QStringList({conf + QStringLiteral("/FULL")}));

        // The filter lists marked folders only.
        filter->click();
        QVERIFY(filter->isChecked());
        QCOMPARE(folders->count(), 1);
        QCOMPARE(page->markedFolder(), QStringLiteral("EMPTY (deactivated)"));
        QCOMPARE(files->count(), 0);
        QVERIFY(button(page, "AppSprtBtn0")->isEnabled());
        QVERIFY(!button(page, "AppSprtBtn1")->isEnabled());

        // Delete the folder: Cancel keeps it, OK removes it with its hidden file.
        button(page, "AppSprtBtn0")->click();
        button(page->findChild<windows::AppSupportConfirmDialog *>(), "AppSprtBtn1")->click();
        QVERIFY(QFileInfo::exists(conf + QStringLiteral("/EMPTY (deactivated)")));
        QTRY_VERIFY(!page->findChild<windows::AppSupportConfirmDialog *>());
        button(page, "AppSprtBtn0")->click();
        button(page->findChild<windows::AppSupportConfirmDialog *>(), "AppSprtBtn0")->click();
        QVERIFY(!QFileInfo::exists(conf + QStringLiteral("/EMPTY (deactivated)")));
        QCOMPARE(folders->count(), 0);
        QVERIFY(QFileInfo::exists(conf + QStringLiteral("/FULL/FULL.conf")));

        // Entering the pane again clears the filter.
        page->enterPane();
        QVERIFY(!filter->isChecked());
        QCOMPARE(folders->count(), 1);
        QVERIFY(!filter->isEnabled());
    }

    // What a double click on a profile's file does, Return does from the keys: a configuration
    // file is shown, another file is asked about before the desktop opens it.
    void appSupportFilesOpenByReturn_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("the keypad's Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }

    void appSupportFilesOpenByReturn()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const QString conf = m_dir.filePath(QStringLiteral("Configurations"));
        QDir(conf).removeRecursively();
        QVERIFY(QDir().mkpath(conf + QStringLiteral("/FULL")));
        mvtest::putFile(conf + QStringLiteral("/FULL/FULL.conf"), "[sdl]\n\n[autoexec]\nmine\n");
        mvtest::putFile(conf + QStringLiteral("/FULL/mapper.map"), "x");
        App.PathToConfigurations = conf;

        QWidget host;
        auto *page = new mainwindow::AppSupportPage(&host);
        new QVBoxLayout(&host);
        host.layout()->addWidget(page);
        host.show();
        QApplication::setActiveWindow(&host);
        QVERIFY(QTest::qWaitForWindowActive(&host));
        page->enterPane();
        auto *folders = child<QListWidget>(page, "AppSpprtListbox0");
        auto *files = child<QListWidget>(page, "AppSpprtListbox1");
        folders->setCurrentItem(folders->findItems(QStringLiteral("FULL"), Qt::MatchExactly)[0]);
        files->setFocus(Qt::TabFocusReason);
        QVERIFY(files->hasFocus());
        files->setCurrentItem(files->findItems(QStringLiteral("FULL.conf"), Qt::MatchExactly)[0]);
        QTest::keyClick(files, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        auto *viewer = host.findChild<windows::ContentViewerDialog *>();
        QVERIFY(viewer);
        QVERIFY(child<QPlainTextEdit>(viewer, "MntField")->toPlainText().contains(u"mine"));
        viewer->close();
        delete viewer;

        m_opened.clear();
        files->setFocus(Qt::TabFocusReason);
        files->setCurrentItem(files->findItems(QStringLiteral("mapper.map"), Qt::MatchExactly)[0]);
        QTest::keyClick(files, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        auto *ask = page->findChild<windows::AppSupportConfirmDialog *>();
        QVERIFY(ask);
        button(ask, "AppSprtBtn0")->click();
        QCOMPARE(m_opened, QStringList({conf + QStringLiteral("/FULL/mapper.map")}));
        QTRY_VERIFY(!page->findChild<windows::AppSupportConfirmDialog *>());
    }

    // The rows' pictures follow the lists' text size, which the pane never writes.
    void appSupportTextSize()
    {
        App.ShTSize[0] = 20;
        mainwindow::AppSupportPage page;
        page.applyTextSize(30);
        QCOMPARE(child<QListWidget>(&page, "AppSpprtListbox0")->iconSize(), QSize(32, 32));
        page.applyTextSize(16);
        QCOMPARE(child<QListWidget>(&page, "AppSpprtListbox1")->iconSize(), QSize(16, 16));
        QCOMPARE(App.ShTSize[0], 20);
        App.ShTSize[0] = 12;
    }

    // The copies windows open centred on the main window and whole inside the screen's work area,
    // also with the main window at the top of the screen: their title bars can be reached.
    void copiesWindowsOpenInsideTheWorkArea_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("title");
        QTest::newRow("save") << int(windows::GamesListCopiesWindow::Mode::Save)
                              << "Save games list copy";
        QTest::newRow("restore") << int(windows::GamesListCopiesWindow::Mode::Restore)
                                 << "Restore games list";
    }
    void copiesWindowsOpenInsideTheWorkArea()
    {
        QFETCH(int, mode);
        QFETCH(QString, title);
        addGame(m_dir.filePath(QStringLiteral("Quest")));
        QVERIFY(data::saveGamesList().saved());
        QWidget main;
        const QRect work = main.screen()->availableGeometry();
        main.setGeometry(work.left(), work.top(), work.width() * 3 / 4, work.height() / 2);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        auto *window = windows::openGamesListCopiesWindow(
            &main, static_cast<windows::GamesListCopiesWindow::Mode>(mode));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Each mode has its own title.
        QCOMPARE(window->windowTitle(), title);
        // With the frame a desktop draws, its title bar included.
        const QRect frame = window->geometry().marginsAdded(ui::frameOf(window));
        QVERIFY2(work.contains(frame), qPrintable(frameText(frame)));
        // Centred on the main window as far as the work area lets it be.
        const QRect mainFrame = main.geometry().marginsAdded(ui::frameOf(&main));
        QCOMPARE(frame.center().x(), mainFrame.center().x());
        if (frame.top() > work.top())
            QVERIFY(qAbs(frame.center().y() - mainFrame.center().y()) <= 1);
        window->close();
    }

    // A window whose list asks for the width of its rows as far as the screen allows, opened at
    // the largest text size on a large screen, comes within a smaller resolution: it stood as
    // wide as the larger one had let it be, its right part past the screen's edge.
    void windowsWithWideListsFollowASmallerResolution_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("shortcuts") << "shortcuts";
        QTest::newRow("games list copies") << "copies";
        QTest::newRow("game icon") << "icon";
        QTest::newRow("full-screen question") << "full screen";
    }
    void windowsWithWideListsFollowASmallerResolution()
    {
        QFETCH(QString, window);
        const QString longName = QStringLiteral("Quest for a name that goes on and on and on");
        addGame(m_dir.filePath(longName));
        QVERIFY(data::saveGamesList().saved());
        App.ShTSize[1] = 36;
        QScreen *screen = QGuiApplication::primaryScreen();
        const QRect whole = screen->geometry();
        const QRect available = screen->availableGeometry();
        const auto back = qScopeGuard([&] {
            mvtest::changeScreenGeometry(screen, whole, available);
            App.ShTSize[1] = 12;
        });
        const QRect large(0, 0, 1920, 1080);
        mvtest::changeScreenGeometry(screen, large, large);
        QWidget main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        std::unique_ptr<QWidget> owned;
        QWidget *shown = nullptr;
        if (window == "copies") {
            shown = windows::openGamesListCopiesWindow(&main,
                                                       windows::GamesListCopiesWindow::Mode::Save);
        } else if (window == "shortcuts") {
            owned = std::make_unique<windows::ShortcutsWindow>();
        } else if (window == "full screen") {
            owned = std::make_unique<startup::FullScreenOfferDialog>();
        } else {
            QStringList files;
            for (int i = 0; i < 3; ++i)
                files << longName + QStringLiteral(" %1.png").arg(i);
            owned = std::make_unique<gamefiles::GameIconDialog>(m_dir.path(), files);
        }
        if (owned)
            shown = owned.get();
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        // Wide on the large screen: the smaller one leaves it less than it stood at there (the
        // full-screen question, whose sentence has a row of its own, is narrower than 640 px).
        QTRY_VERIFY2(shown->frameGeometry().width() > 400,
                     qPrintable(frameText(shown->frameGeometry())));
        const QRect small(0, 0, qMin(640, shown->frameGeometry().width() - 80), 480);
        mvtest::changeScreenGeometry(screen, small, small);
        const auto frame = [shown] { return shown->geometry().marginsAdded(ui::frameOf(shown)); };
        QTRY_VERIFY2(small.contains(frame()), qPrintable(frameText(frame())));
        shown->close();
    }

    // The rule itself, with a frame the window system adds around the window.
    void placementKeepsTheTitleBarOnTheScreen_data()
    {
        QTest::addColumn<QRect>("parent");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("centred") << QRect(100, 100, 800, 600) << QSize(400, 300)
                                 << QRect(300, 262, 400, 300);
        QTest::newRow("parent at the top")
            << QRect(0, 24, 1280, 300) << QSize(600, 500) << QRect(340, 52, 600, 500);
        QTest::newRow("parent off the right edge")
            << QRect(1000, 300, 800, 400) << QSize(600, 300) << QRect(678, 362, 600, 300);
        QTest::newRow("taller than the work area")
            << QRect(0, 24, 1280, 776) << QSize(500, 900) << QRect(390, 52, 500, 744);
    }
    void placementKeepsTheTitleBarOnTheScreen()
    {
        QFETCH(QRect, parent);
        QFETCH(QSize, size);
        QFETCH(QRect, placed);
        const QMargins frame(2, 28, 2, 4);
        const QRect work(0, 24, 1280, 776);
        const QRect got = ui::placedGeometry(parent, size, frame, work);
        QCOMPARE(got, placed);
        QVERIFY(work.contains(got.marginsAdded(frame)));
    }

    // The copies window saves the pending changes first; where another program has put a list on
    // the disk since, and the user chooses that list, the window reads it before it lists
    // anything, and this session's list is not written.
    void copiesWindowReadsTheListChosenOnTheDisk()
    {
        QDir(data::gamesListFolder()).removeRecursively();
        QDir().mkpath(data::gamesListFolder());
        addGame(m_dir.filePath(QStringLiteral("Quest")));
        QVERIFY(data::saveGamesList().saved());
        const QString path = windows::gamesListFilePath(core::GamesListFormat::Current);
        const QByteArray restored = mvtest::fileBytes(path).replace(
            QByteArrayLiteral("Quest for Glory"), QByteArrayLiteral("Restored game"));
        QVERIFY(QFile::remove(path));
        mvtest::putFile(path, restored);
        slotAt(14).GameTitle = QStringLiteral("This session's");
        App.GamesHasBeenSaved = false;
        m_program->sink.questions.clear();
        m_program->sink.answers = {0}; // read the list on the disk

        windows::GamesListCopiesWindow save(windows::GamesListCopiesWindow::Mode::Save);
        QCOMPARE(m_program->sink.questions.size(), 1);
        QCOMPARE(slotAt(14).GameTitle, QStringLiteral("Restored game"));
        QVERIFY(!mvtest::fileBytes(path).contains("This session's"));
    }

    // The games a list holds are shown as the program shows numbers: a thousand games with the
    // thousands sign of the language.
    void copiesWindowCountsInTheLanguagesForms_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("shown");
        QTest::newRow("English") << "en_US"
                                 << "1,234";
        QTest::newRow("German") << "de_DE"
                                << "1.234";
    }
    void copiesWindowCountsInTheLanguagesForms()
    {
        QFETCH(QString, locale);
        QFETCH(QString, shown);
        const QLocale before;
        const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        QLocale::setDefault(QLocale(locale));
        QDir(data::gamesListFolder()).removeRecursively();
        QDir().mkpath(data::gamesListFolder());
        // Only its count line is read for the window: 1,234 games and the 13 built-in entries.
        mvtest::putFile(windows::gamesListFilePath(core::GamesListFormat::Current),
                        "8\r\n1247\r\n");
        windows::GamesListCopiesWindow copies(windows::GamesListCopiesWindow::Mode::Restore);
        auto *list = child<QTreeWidget>(&copies, "Listbox20");
        QCOMPARE(list->topLevelItemCount(), 1);
        QCOMPARE(list->topLevelItem(0)->text(1), shown);
    }

    // The copies window reads the list again when another program put one on the disk while it
    // was open. The recent games follow their games to their new places, in memory and in the
    // preferences: the program killed after the window closed starts again with each recent
    // place naming the game that was run there.
    void listReadAgainTakesTheRecentGamesAlong()
    {
        QDir(data::gamesListFolder()).removeRecursively();
        QDir().mkpath(data::gamesListFolder());
        addGame(m_dir.filePath(QStringLiteral("Quest")));
        const GameSlot quest = slotAt(14);
        App.NumberOfGames = 16;
        QVERIFY(data::growForNumberOfGames());
        const auto place = [](const QStringList &titles) {
            for (qsizetype i = 0; i < titles.size(); ++i) {
                GameSlot &g = slotAt(14 + i);
                g = GameSlot {};
                g.GameTitle = titles.at(i);
                g.ProfilShortname = titles.at(i).left(5).toUpper();
            }
        };
        const QString path = windows::gamesListFilePath(core::GamesListFormat::Current);
        place({QStringLiteral("Cruise"), QStringLiteral("Blade"), QStringLiteral("Axe")});
        QVERIFY(data::saveGamesList().saved());
        const QByteArray otherOrder = mvtest::fileBytes(path);
        place({QStringLiteral("Axe"), QStringLiteral("Blade"), QStringLiteral("Cruise")});
        QVERIFY(data::saveGamesList().saved());
        App.Remember = {16, 0, 0, 0, 0, 0};
        QCOMPARE(data::writePreferences().status, data::SettingsFileStatus::Done);

        {
            windows::GamesListCopiesWindow restore(windows::GamesListCopiesWindow::Mode::Restore);
            // Another program puts its list there, a file of its own.
            mvtest::putFile(path + QStringLiteral(".other"), otherOrder);
            QVERIFY(QFile::rename(path + QStringLiteral(".other"), path + QStringLiteral(".new")));
            QVERIFY(QFile::remove(path) && QFile::rename(path + QStringLiteral(".new"), path));
            restore.done(QDialog::Rejected);
        }
        QCOMPARE(slotAt(14).GameTitle, QStringLiteral("Cruise"));
        QCOMPARE(App.Remember[0], 14);

        // Killed now: the next start reads what is on the disk.
        const AppState inSession = App;
        QCOMPARE(data::readPreferences().status, data::SettingsFileStatus::Done);
        data::GamesListRead read = data::readGamesList();
        QVERIFY(read.ok());
        data::takeGamesLibrary(std::move(read.library));
        const QString named = slotAt(App.Remember[0]).GameTitle.toString();
        App = inSession;
        slotAt(14) = quest;
        App.NumberOfGames = 14;
        QVERIFY(data::saveGamesList().saved());
        QCOMPARE(named, QStringLiteral("Cruise"));
    }

    // Squeezed by its wrapped texts on a small screen, each list of copies still shows a row
    // under its header at the largest text size: the copy a restore takes stays in sight.
    void copiesListsKeepARowInSight()
    {
        QDir(data::gamesListFolder()).removeRecursively();
        QDir().mkpath(data::gamesListFolder());
        addGame(m_dir.filePath(QStringLiteral("Quest")));
        QVERIFY(data::saveGamesList().saved());
        const qint64 before = App.ShTSize[1];
        App.ShTSize[1] = core::kTextSizes.back();
        windows::GamesListCopiesWindow restore(windows::GamesListCopiesWindow::Mode::Restore);
        for (const char *name : {"Listbox10", "Listbox11", "Listbox20", "Listbox21"}) {
            const auto *list = child<QTreeWidget>(&restore, name);
            const int row = list->fontMetrics().height();
            QVERIFY2(list->minimumHeight() >= list->header()->sizeHint().height() + row, name);
        }
        App.ShTSize[1] = before;
    }

    void copiesWindowModes()
    {
        QDir(data::gamesListFolder()).removeRecursively();
        QDir().mkpath(data::gamesListFolder());
        addGame(m_dir.filePath(QStringLiteral("Quest")));
        QVERIFY(data::saveGamesList().saved());

        windows::GamesListCopiesWindow save(windows::GamesListCopiesWindow::Mode::Save);
        QCOMPARE(save.objectName(), QStringLiteral("SaveGmsCopyWndw"));
        QVERIFY(!child<ui::SegmentedWidget>(&save, "SaveGmsSC")->isVisibleTo(&save));
        QCOMPARE(save.page(), 1);
        QVERIFY(!child<QTreeWidget>(&save, "Listbox21")->isEnabled());
        QVERIFY(!button(&save, "DelBtn1")->isEnabled());
        QCOMPARE(button(&save, "SaveGmsBtn1")->text(), QStringLiteral("Save…"));
        QVERIFY(!child<QLabel>(&save, "SaveGmsLabel1")->text().contains(u'#'));
        button(&save, "SaveGmsBtn1")->click();
        const QString copy = data::gamesListFolder() + u'/' + data::gamesListCopyFileName();
        QVERIFY(QFileInfo::exists(copy));
        QCOMPARE(child<QTreeWidget>(&save, "Listbox21")->topLevelItemCount(), 1);
        // Saving over the copy asks; declined, the copy stays as it was.
        const QByteArray saved = mvtest::fileBytes(copy);
        slotAt(14).GameTitle = QStringLiteral("Changed");
        m_program->sink.answers = {1};
        button(&save, "SaveGmsBtn1")->click();
        QCOMPARE(m_program->sink.questions.size(), 1);
        QCOMPARE(mvtest::fileBytes(copy), saved);
        slotAt(14).GameTitle = QStringLiteral("Quest for Glory");

        windows::GamesListCopiesWindow restore(windows::GamesListCopiesWindow::Mode::Restore);
        auto *segments = child<ui::SegmentedWidget>(&restore, "SaveGmsSC");
        QVERIFY(segments->isVisibleTo(&restore));
        QCOMPARE(restore.page(), 1);
        QCOMPARE(segments->selected(), 1);
        QVERIFY(!segments->segment(0)->isEnabled()); // no copy of the previous format
        QVERIFY(!button(&restore, "TmV7Btn")->isVisibleTo(&restore));
        segments->segment(2)->click();
        QCOMPARE(restore.page(), 2);
        QVERIFY(!button(&restore, "SaveGmsBtn1")->isVisibleTo(&restore));
        // No word of a list below or a Restore button on the page that has neither.
        QVERIFY(!child<QLabel>(&restore, "SaveGmsLabel1")->isVisibleTo(&restore));
        m_revealed.clear();
        button(&restore, "TmV8Btn")->click();
        QCOMPARE(m_revealed.size(), 1);
        segments->segment(1)->click();
        QCOMPARE(restore.page(), 1);
        QVERIFY(child<QLabel>(&restore, "SaveGmsLabel1")->isVisibleTo(&restore));
        QVERIFY(button(&restore, "DelBtn1")->isEnabled());

        // Delete: Cancel keeps the copy.
        button(&restore, "DelBtn1")->click();
        auto *sheet = restore.findChild<ui::ResetSettingsSheet *>();
        QVERIFY(sheet);
        QVERIFY(sheet->wording().text.contains(data::gamesListCopyFileName()));
        button(sheet, "ResetSettingsBtn1")->click();
        QVERIFY(QFileInfo::exists(copy));

        // Restore: the copy's games come back and the window says so.
        slotAt(14).GameTitle = QStringLiteral("Renamed");
        App.GamesHasBeenSaved = false;
        QSignalSpy listReset(&AppEvents::instance(), &AppEvents::gamesListReset);
        const QString list = windows::gamesListFilePath(core::GamesListFormat::Current);
        const QByteArray replaced = mvtest::fileBytes(list);
        button(&restore, "SaveGmsBtn1")->click();
        QCOMPARE(listReset.count(), 1); // the main window shows the restored list
        QCOMPARE(slotAt(14).GameTitle, QStringLiteral("Quest for Glory"));
        // It says where the list it replaced is kept, which holds that list.
        const QString kept = list + QStringLiteral(".before-restore");
        QCOMPARE(m_program->sink.messages,
                 QStringList {startup::gamesListRestoredText()
                              + QStringLiteral("\nThe games list it replaced is kept as \"%1\".")
                                    .arg(QDir::toNativeSeparators(kept))});
        QCOMPARE(mvtest::fileBytes(kept), replaced);

        // Delete, confirmed.
        QTRY_VERIFY(!restore.findChild<ui::ResetSettingsSheet *>());
        button(&restore, "DelBtn1")->click();
        button(restore.findChild<ui::ResetSettingsSheet *>(), "ResetSettingsBtn0")->click();
        QVERIFY(!QFileInfo::exists(copy));
        QCOMPARE(child<QTreeWidget>(&restore, "Listbox21")->topLevelItemCount(), 0);
        QVERIFY(!button(&restore, "DelBtn1")->isEnabled());
    }

    // A restore that leaves profile folders no game of the restored list uses names them; they
    // stay, or go as a removed game's folder goes: the program's files, and the folder itself
    // only when nothing of the user's is left in it.
    void restoreNamesProfileFoldersItDoesNotKnow_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("kept") << 0;
        QTest::newRow("removed") << 1;
    }
    void restoreNamesProfileFoldersItDoesNotKnow()
    {
        QFETCH(int, answer);
        QDir(data::gamesListFolder()).removeRecursively();
        QDir().mkpath(data::gamesListFolder());
        const QString configurations = emulator::configurationsFolder();
        QDir(configurations).removeRecursively();
        addGame(m_dir.filePath(QStringLiteral("Quest")));
        App.NumberOfGames = 14;
        QVERIFY(data::saveGamesList().saved());
        QCOMPARE(windows::saveGamesListCopy(), windows::CopySaveStatus::Saved);
        // Two games added since the copy, each with its profile folder; one holds a capture.
        for (const char *name : {"NEWER", "CAPTURED"}) {
            const qint64 slot = ++App.NumberOfGames;
            QVERIFY(data::makeRoomForAddedGame());
            slotAt(slot) = slotAt(14);
            slotAt(slot).GameTitle = QLatin1String(name);
            slotAt(slot).ProfilShortname = QLatin1String(name);
            mvtest::putFile(configurations + u'/' + QLatin1String(name) + u'/' + QLatin1String(name)
                                + QStringLiteral(".conf"),
                            "[autoexec]\n");
        }
        mvtest::putFile(configurations + QStringLiteral("/CAPTURED/capture1.png"), "png");
        mvtest::putFile(configurations + QStringLiteral("/QUEST/QUEST.conf"), "[autoexec]\n");
        QVERIFY(QDir().mkpath(configurations + QStringLiteral("/OLD (deactivated)")));
        App.GamesHasBeenSaved = false;

        windows::GamesListCopiesWindow restore(windows::GamesListCopiesWindow::Mode::Restore);
        m_program->sink.answers = {answer};
        button(&restore, "SaveGmsBtn1")->click();
        QCOMPARE(slotAt(14).GameTitle, QStringLiteral("Quest for Glory"));
        QCOMPARE(m_program->sink.questions.size(), 1);
        const QString asked = m_program->sink.questions.constFirst();
        QVERIFY2(asked.contains(QStringLiteral("NEWER"))
                     && asked.contains(QStringLiteral("CAPTURED")),
                 qPrintable(asked));
        // The restored list's own folder and one marked already are not asked about.
        QVERIFY(!asked.contains(QStringLiteral("QUEST")));
        QVERIFY(!asked.contains(QStringLiteral("OLD")));

        QStringList left = QDir(configurations).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        left.sort();
        if (answer == 0) {
            QCOMPARE(left, QStringList({"CAPTURED", "NEWER", "OLD (deactivated)", "QUEST"}));
        } else {
            QCOMPARE(left, QStringList({"CAPTURED (deactivated)", "OLD (deactivated)", "QUEST"}));
            QCOMPARE(QDir(configurations + QStringLiteral("/CAPTURED (deactivated)"))
                         .entryList(QDir::Files),
                     QStringList {"capture1.png"});
        }
        QVERIFY(QFileInfo::exists(configurations + QStringLiteral("/QUEST/QUEST.conf")));
    }

    // A game of the restored list that keeps its captures and key map in the profile folder of a
    // game the list does not know uses that folder: it is not offered for removal, and its
    // captures, key map and name stay where the game looks for them.
    void restoreLeavesTheFolderAGameKeepsCapturesIn()
    {
        QDir(data::gamesListFolder()).removeRecursively();
        QDir().mkpath(data::gamesListFolder());
        const QString configurations = emulator::configurationsFolder();
        QDir(configurations).removeRecursively();
        const QString shared = configurations + QStringLiteral("/EXTRA");
        addGame(m_dir.filePath(QStringLiteral("Quest")));
        slotAt(14).capturesfldr = platform::shortenHome(shared);
        slotAt(14).PathToMapper = slotAt(14).capturesfldr;
        App.NumberOfGames = 14;
        QVERIFY(data::saveGamesList().saved());
        QCOMPARE(windows::saveGamesListCopy(), windows::CopySaveStatus::Saved);
        // The game added since the copy whose folder the first one was pointed at.
        const qint64 slot = ++App.NumberOfGames;
        QVERIFY(data::makeRoomForAddedGame());
        slotAt(slot) = slotAt(14);
        slotAt(slot).GameTitle = QStringLiteral("Quest with Staging");
        slotAt(slot).ProfilShortname = QStringLiteral("EXTRA");
        for (const char *name : {"EXTRA.conf", "mapper-0.74.map", "quest_000.png"})
            mvtest::putFile(shared + u'/' + QLatin1String(name), name);
        App.GamesHasBeenSaved = false;

        windows::GamesListCopiesWindow restore(windows::GamesListCopiesWindow::Mode::Restore);
        m_program->sink.answers = {1};
        button(&restore, "SaveGmsBtn1")->click();
        QCOMPARE(slotAt(14).GameTitle, QStringLiteral("Quest for Glory"));
        QCOMPARE(slotAt(14).capturesfldr, platform::shortenHome(shared));
        QCOMPARE(m_program->sink.questions, QStringList {});
        QStringList left = QDir(shared).entryList(QDir::Files);
        left.sort();
        QCOMPARE(left, QStringList({"EXTRA.conf", "mapper-0.74.map", "quest_000.png"}));
    }

    // The copy runs off the window's thread; the user's own files stay; closing looks for the
    // copy again. The main window's copy button opens the sheet.
    void copyToolbox()
    {
        const QString toolbox = m_dir.filePath(QStringLiteral("Package/Toolbox"));
        QVERIFY(QDir().mkpath(toolbox + QStringLiteral("/TOOLS")));
        mvtest::putFile(toolbox + QStringLiteral("/TOOLS/TOOL.COM"), "tool");
        mvtest::putFile(toolbox + QStringLiteral("/README.TXT"), "toolbox");
        App.PathToToolbox[0] = toolbox;
        const QString target = windows::toolboxCopyTarget();
        QDir(target).removeRecursively();
        mvtest::putFile(target + QStringLiteral("/README.TXT"), "mine");

        windows::CopyToolboxSheet sheet;
        QCOMPARE(sheet.objectName(), QStringLiteral("ToolbCopyFilesWndw"));
        QSignalSpy checked(&sheet, &windows::CopyToolboxSheet::toolboxChecked);
        sheet.open();
        button(&sheet, "CopyBtn")->click();
        QVERIFY(child<QWidget>(&sheet, "ProgressWheel1")->isVisibleTo(&sheet));
        QVERIFY(!button(&sheet, "CopyBtn")->isEnabled());
        QVERIFY(!button(&sheet, "OkBtn")->isEnabled());
        // While the copy runs, Esc waits for it as the Close button does.
        QTest::keyClick(&sheet, Qt::Key_Escape);
        QVERIFY(sheet.isVisible());
        QCOMPARE(checked.count(), 0);
        // The end is told to the user: the whole Toolbox is there, the user's own file kept.
        QTRY_COMPARE(m_program->sink.messages.size(), 1);
        QCOMPARE(m_program->sink.messages.at(0), windows::toolboxCopyReport({1, 1, {}, false}));
        // The included games point into the new copy at once.
        QVERIFY(App.Toolboxispresent[1]);
        QVERIFY2(App.Games[core::kFirstIncludedSlot].PathToGameFldr.startsWith(
                     platform::shortenHome(target) + u'/'),
                 qPrintable(App.Games[core::kFirstIncludedSlot].PathToGameFldr.toString()));
        QCOMPARE(mvtest::fileBytes(target + QStringLiteral("/TOOLS/TOOL.COM")), QByteArray("tool"));
        QCOMPARE(mvtest::fileBytes(target + QStringLiteral("/README.TXT")), QByteArray("mine"));
        QVERIFY(!child<QWidget>(&sheet, "ProgressWheel1")->isVisibleTo(&sheet));
        QVERIFY(button(&sheet, "OkBtn")->isEnabled());
        button(&sheet, "OkBtn")->click();
        QCOMPARE(checked.count(), 1);
        QCOMPARE(checked.at(0).at(0).toBool(), true);

        auto *games = m_program->window->findChild<mainwindow::GamesListWidget *>();
        Q_EMIT games->toolboxCopyRequested();
        auto *opened = m_program->window->findChild<windows::CopyToolboxSheet *>();
        QVERIFY(opened);
        opened->reject();
    }

    // A Toolbox that is missing is reported, never as a complete copy.
    void toolboxMissing()
    {
        App.PathToToolbox[0] = m_dir.filePath(QStringLiteral("None"));
        windows::CopyToolboxSheet sheet;
        sheet.startCopy();
        QTRY_COMPARE(m_program->sink.messages.size(), 1);
        QVERIFY(
            m_program->sink.messages.value(0).startsWith(QStringLiteral("Something went wrong")));
        QVERIFY(m_program->sink.messages.value(0).contains(QStringLiteral("was not found")));
    }
};

MV_TEST_MAIN(TestViewerWindows)
#include "tst_viewerwindows.moc"
