// A user at the real program, for the tests that start it as a child process. Qt loads this
// generic plugin into the program when the environment names it (QT_QPA_GENERIC_PLUGINS and
// QT_PLUGIN_PATH), as it loads an input driver; nothing in the program knows of it. From inside the
// program's own process it clicks and types on the windows by their object names, step by step
// from the program's event loop, and writes what it did and saw into the JSON file named by
// MV_DRIVER_REPORT.
//
// MV_DRIVER_SCENARIO:
//   "change"  the text size of the lists one step larger, the main window larger, the run delay
//             of the preferences one step on, then one game added through the wizard for each
//             folder of MV_DRIVER_FOLDERS (separated by
//             '|'), each given a setting of its own on the memory or the mixer page.
//   "report"  only what the program shows once it has started.
//   "edit"    the first game of the user's list chosen and its publisher typed over with
//             MV_DRIVER_TEXT in the game's information page.
//   "run"     the emulator MV_DRIVER_EMULATOR chosen as DOSBox 0.74 (as Preferences stores it),
//             the folders of the first game of the user's list made, and that game run by the
//             Run menu's item; done once the emulator runs ("running": its process's id), and
//             with MV_DRIVER_TEXT then that game's publisher typed over as in "edit".
//   "imgmake" the emulator MV_DRIVER_EMULATOR chosen as DOSBox-X, and the image maker made to
//             have its IMGMAKE make a 4 GB disk "Big Disk" with a batch file in the folder
//             MV_DRIVER_FOLDERS; done once the emulator runs ("running": its process's id) and
//             the image is in the run's own outputs.
//   "message" the same, and every message box shown on the way is read into "messages" (its
//             buttons' captions into "messageButtons", the window it stands over into
//             "messageOwners") and closed with its OK.
//   "wheel"   the first game of the user's list chosen, in a window as small as it goes and the
//             program's texts twice their size, as a user with a large system font has them, so
//             that the pages scroll; on each of MV_DRIVER_CONTROLS ("page:control", separated by
//             '|') one notch of the wheel, the keyboard in the games list, handed to the window as
//             the platform hands it: what the control, the game's record and the page were before
//             and after go into "wheel", one object each.
//   "language" as "message", and the texts a user reads first: the menu bar's titles ("menus"),
//             the toolbar's captions ("toolbar"), and the system's folder dialog the add-games
//             wizard opens ("folderDialog": its title, labels and buttons), closed with Cancel;
//             and whether the main window is laid out from right to left ("mirrored").
// MV_DRIVER_QUERY_LIMIT sets the time limit of a version query, in milliseconds, before the start;
// MV_DRIVER_QUIET_TICK, when set, waits after the scenario's steps for the main window's own timer
// to fire twice with no box open (what it tells, such as the notice of no emulator, is then told).
// MV_DRIVER_SETENV ("NAME=value") is put into the program's environment after the scenario's steps.
// MV_DRIVER_OPEN, after the scenario's steps, leaves a box open as a user at it does, and is done
// while it waits: "question" a question through the program's own boxes, "preferences" the
// Preferences window (the emulators it lists as installed into "installed"), "quit" the question
// the main window's close button asks, "toolboxcopy" the sheet that copies the Toolbox into the
// data folder, its Copy pressed and the copy under way (its first file there), "walk" the window
// of a walk through a drive's folder as the Run menu's item prepares the run of the first game of
// the user's list with MV_DRIVER_EMULATOR as its DOSBox (each walk lasts a minute unless it is
// stopped, and makes the file of the report's name with ".walking" added as it begins),
// "versionquery" the window of the version question the same run asks a DOSBox slow to answer.
// Either ends with "done" true and what the program holds: the titles the user's list shows, each
// game's record as the games list stores it ("written"), the settings the scenario changes, the
// preferences and the main window's icon.

#include <functional>
#include <memory>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGenericPlugin>
#include <QIcon>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QWizard>

#include "common/Wheel.h"
#include "core/App.h"
#include "core/GameSlot.h"
#include "core/Messages.h"
#include "data/GameRecordLayout.h"
#include "data/RecordComposer.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/VersionQuery.h"
#include "mainwindow/GamesFilter.h"
#include "mounting/LinkWalk.h"
#include "platform/PathForms.h"

namespace {

QWidget *mainWindow()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("Window2") && top->isVisible())
            return top;
    }
    return nullptr;
}

template<typename T = QWidget> T *shown(const char *name)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        if (top->objectName() == QLatin1String(name))
            if (auto *found = qobject_cast<T *>(top))
                return found;
        for (T *found : top->findChildren<T *>(QLatin1String(name))) {
            if (found->isVisible())
                return found;
        }
    }
    return nullptr;
}

QAction *action(const char *name)
{
    QWidget *window = mainWindow();
    return window ? window->findChild<QAction *>(QLatin1String(name)) : nullptr;
}

// A click posted to the event loop: a click that opens a question or a file dialog waits in the
// dialog's own loop, from which the next steps go on.
void click(QWidget *widget)
{
    QPointer<QWidget> target(widget);
    QTimer::singleShot(0, target, [target] {
        if (!target)
            return;
        // Near the left edge: a check box takes clicks on its mark and text only.
        const QPoint at = qobject_cast<QAbstractButton *>(target.data())
                && !target->inherits("QPushButton") && !target->inherits("QToolButton")
            ? QPoint(8, target->height() / 2)
            : target->rect().center();
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
    });
}

bool clickable(QWidget *widget)
{
    return widget && widget->isVisible() && widget->isEnabled();
}

class Driver : public QObject
{
public:
    Driver()
    {
        m_report = qEnvironmentVariable("MV_DRIVER_REPORT");
        const QString scenario = qEnvironmentVariable("MV_DRIVER_SCENARIO");
        m_answersMessages = scenario == QLatin1String("message")
            || scenario == QLatin1String("language") || scenario == QLatin1String("run");
        if (qEnvironmentVariableIsSet("MV_DRIVER_QUERY_LIMIT"))
            emulator::setVersionQueryTimeoutForTesting(
                qEnvironmentVariableIntValue("MV_DRIVER_QUERY_LIMIT"));
        waitForStart();
        if (scenario == QLatin1String("change"))
            change(qEnvironmentVariable("MV_DRIVER_FOLDERS").split(u'|', Qt::SkipEmptyParts));
        if (scenario == QLatin1String("language"))
            readTexts();
        if (scenario == QLatin1String("run")) {
            runFirstGame(qEnvironmentVariable("MV_DRIVER_EMULATOR"));
            if (qEnvironmentVariableIsSet("MV_DRIVER_TEXT"))
                editPublisher(qEnvironmentVariable("MV_DRIVER_TEXT"));
        }
        if (scenario == QLatin1String("edit"))
            editPublisher(qEnvironmentVariable("MV_DRIVER_TEXT"));
        if (scenario == QLatin1String("remove"))
            removeFirstGame();
        if (scenario == QLatin1String("imgmake"))
            makeImageWithImgMake(qEnvironmentVariable("MV_DRIVER_EMULATOR"),
                                 qEnvironmentVariable("MV_DRIVER_FOLDERS"));
        if (scenario == QLatin1String("wheel"))
            turnWheel(qEnvironmentVariable("MV_DRIVER_CONTROLS").split(u'|', Qt::SkipEmptyParts));
        if (qEnvironmentVariableIsSet("MV_DRIVER_QUIET_TICK"))
            waitForQuietTick();
        if (qEnvironmentVariableIsSet("MV_DRIVER_SETENV"))
            setEnvironment(qEnvironmentVariable("MV_DRIVER_SETENV"));
        if (qEnvironmentVariableIsSet("MV_DRIVER_OPEN"))
            leaveOpen(qEnvironmentVariable("MV_DRIVER_OPEN"));
        m_steps.push_back([this] {
            describe();
            m_state[QStringLiteral("done")] = true;
            write();
            return true;
        });
        m_tick.setInterval(40);
        connect(&m_tick, &QTimer::timeout, this, &Driver::tick);
        m_tick.start();
        m_stepTime.start();
    }

private:
    using Step = std::function<bool()>;

    void tick()
    {
        if (m_answersMessages)
            answerMessage();
        if (m_busy || m_step >= m_steps.size())
            return;
        m_busy = true;
        if (m_steps[m_step]()) {
            ++m_step;
            m_stepTime.restart();
        } else if (m_stepTime.elapsed() > 30000) {
            m_state[QStringLiteral("error")]
                = QStringLiteral("step %1 waited in vain (list %2, game %3, modal %4)")
                      .arg(m_step)
                      .arg(core::listNumber(App.CurrentSelList))
                      .arg(App.CurrentSelGame)
                      .arg(QApplication::activeModalWidget()
                               ? QApplication::activeModalWidget()->objectName()
                               : QString());
            write();
            m_step = m_steps.size();
        }
        m_busy = false;
    }

    // Reads the message box shown, if one is, and closes it as its OK does.
    void answerMessage()
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(top);
            if (!box || !box->isVisible() || box->objectName() != QLatin1String("MessageBox"))
                continue;
            QJsonArray messages = m_state.value(QStringLiteral("messages")).toArray();
            messages.append(box->text() + u'\n' + box->informativeText());
            m_state[QStringLiteral("messages")] = messages;
            // The window the box stands over.
            QJsonArray owners = m_state.value(QStringLiteral("messageOwners")).toArray();
            owners.append(box->parentWidget() ? box->parentWidget()->window()->objectName()
                                              : QString());
            m_state[QStringLiteral("messageOwners")] = owners;
            QJsonArray captions = m_state.value(QStringLiteral("messageButtons")).toArray();
            for (QAbstractButton *button : box->buttons())
                captions.append(button->text());
            m_state[QStringLiteral("messageButtons")] = captions;
            write();
            box->done(QMessageBox::Ok);
        }
    }

    void write()
    {
        QSaveFile file(m_report);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QJsonDocument(m_state).toJson());
            file.commit();
        }
    }

    void note(const QString &key, const QJsonValue &value)
    {
        m_state[key] = value;
        write();
    }

    void waitForStart()
    {
        m_steps.push_back([] { return mainWindow() && !App.DasProgrammStartet; });
    }

    // Waits until the main window's own timer has fired twice with no window holding its input,
    // as it does within two seconds of a quiet start: whatever the first of them told (a box
    // that shows at once, or on a later turn of the event loop) has been shown and answered
    // before the second finds no box open.
    void waitForQuietTick()
    {
        m_steps.push_back([this] {
            if (!m_quietTicks) {
                QWidget *window = mainWindow();
                auto *timer
                    = window ? window->findChild<QTimer *>(QStringLiteral("Timer1")) : nullptr;
                if (!timer)
                    return false;
                m_quietTicks = std::make_shared<int>(0);
                connect(timer, &QTimer::timeout, this, [ticks = m_quietTicks] {
                    if (!QApplication::activeModalWidget())
                        ++*ticks;
                });
            }
            return *m_quietTicks > 1;
        });
    }

    // Clicks the control once it can be clicked.
    void press(const char *name)
    {
        m_steps.push_back([name] {
            QWidget *widget = shown(name);
            if (!clickable(widget))
                return false;
            click(widget);
            return true;
        });
    }
    void trigger(const char *name)
    {
        m_steps.push_back([name] {
            QAction *item = action(name);
            if (!item || !item->isEnabled())
                return false;
            QTimer::singleShot(0, item, &QAction::trigger);
            return true;
        });
    }
    // A click on the row of the left bar's list `list`.
    void showList(int list)
    {
        m_steps.push_back([list] {
            auto *lists = shown<QTreeWidget>("ListboxArea");
            if (!lists || lists->topLevelItemCount() <= list)
                return false;
            const QModelIndex row = lists->model()->index(list, 0);
            QTest::mouseClick(lists->viewport(), Qt::LeftButton, {},
                              lists->visualRect(row).center());
            return core::listNumber(App.CurrentSelList) == list;
        });
    }
    void waitFor(Step condition) { m_steps.push_back(std::move(condition)); }
    void keys(const char *name, Qt::Key key, int times)
    {
        m_steps.push_back([name, key, times] {
            QWidget *widget = shown(name);
            if (!clickable(widget))
                return false;
            widget->setFocus();
            for (int i = 0; i < times; ++i)
                QTest::keyClick(widget, key);
            return true;
        });
    }

    void readTexts()
    {
        m_steps.push_back([this] {
            QWidget *window = mainWindow();
            QJsonArray menus;
            for (QMenuBar *bar : window->findChildren<QMenuBar *>()) {
                for (QAction *item : bar->actions())
                    menus.append(item->text());
            }
            QJsonArray toolbar;
            for (QToolBar *bar : window->findChildren<QToolBar *>()) {
                for (QAction *item : bar->actions())
                    toolbar.append(item->text());
            }
            note(QStringLiteral("menus"), menus);
            note(QStringLiteral("toolbar"), toolbar);
            note(QStringLiteral("mirrored"), window->isRightToLeft());
            return true;
        });
        showList(1);
        press("AddGmsBtn");
        press("AddGmsSwitchBtn1");
        press("BrowseFldrButton1");
        m_steps.push_back([this] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return false;
            QJsonArray texts {dialog->windowTitle()};
            for (QLabel *label : dialog->findChildren<QLabel *>())
                texts.append(label->text());
            for (QAbstractButton *button : dialog->findChildren<QPushButton *>())
                texts.append(button->text());
            note(QStringLiteral("folderDialog"), texts);
            QTimer::singleShot(0, dialog, &QDialog::reject);
            return true;
        });
        m_steps.push_back([] {
            auto *wizard = shown<QWizard>("AddGamesWndw");
            if (!wizard || QApplication::activeModalWidget() != wizard)
                return false;
            QTimer::singleShot(0, wizard, &QDialog::reject);
            return true;
        });
        waitFor([] { return !shown("AddGamesWndw"); });
    }

    void change(const QStringList &folders)
    {
        // The preferences: the lists' text size, the window's size and the run delay.
        m_steps.push_back([this] {
            m_before = App.ShTSize[0];
            return true;
        });
        press("SizeCanvas1");
        waitFor([this] { return App.ShTSize[0] != m_before; });
        m_steps.push_back([] {
            QWidget *window = mainWindow();
            window->resize(window->width() + 120, window->height() + 40);
            return true;
        });
        trigger("PreferencesMenu");
        press("PrefsToolitemMvSettingsButton");
        m_steps.push_back([this] {
            auto *delay = shown<QComboBox>("PrefsPopupMenu2");
            if (!clickable(delay))
                return false;
            m_before = App.RunDelay;
            delay->setFocus();
            QTest::keyClick(delay,
                            delay->currentIndex() + 1 < delay->count() ? Qt::Key_Down : Qt::Key_Up);
            return true;
        });
        press("OKButton0");
        waitFor([this] { return !shown("PrefsWindow") && App.RunDelay != m_before; });

        showList(1);

        for (int i = 0; i < folders.size(); ++i)
            addGame(folders.at(i), QStringLiteral("Driven Game %1").arg(i + 1), i);
    }

    void addGame(const QString &folder, const QString &title, int which)
    {
        press("AddGmsBtn");
        press("AddGmsSwitchBtn1");
        press("BrowseFldrButton1");
        // The system's folder dialog, as the user fills it in.
        m_steps.push_back([folder] {
            QWidget *modal = QApplication::activeModalWidget();
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog || !dialog->isVisible())
                return false;
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (name) {
                name->setFocus();
                name->selectAll();
                QTest::keyClicks(name, folder);
            } else {
                dialog->selectFile(folder);
            }
            QPointer<QFileDialog> guarded(dialog);
            QTimer::singleShot(0, dialog, [guarded] {
                if (!guarded)
                    return;
                // The dialog's own button that takes the folder.
                auto *buttons = guarded->findChild<QDialogButtonBox *>();
                QPushButton *take = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
                if (take && take->isEnabled())
                    take->click();
                else
                    QMetaObject::invokeMethod(guarded, "accept");
            });
            return true;
        });
        waitFor([] {
            auto *field = shown<QLineEdit>("TextField20");
            return field && !field->text().isEmpty();
        });
        press("AddGmsSwitchBtn1");
        m_steps.push_back([title] {
            auto *wizard = shown<QWizard>("AddGamesWndw");
            auto *field = shown<QLineEdit>("TextField6");
            if (!wizard || wizard->currentId() != 6 || !field)
                return false;
            field->setFocus();
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Backspace);
            QTest::keyClicks(field, title);
            return true;
        });
        press("AddGmsOkBtn0");
        waitFor([title] {
            return !shown("AddGamesWndw") && hasSlot(App.CurrentSelGame)
                && slotAt(App.CurrentSelGame).GameTitle == title;
        });
        // A setting of its own on the game's pages.
        switch (which % 3) {
        case 0:
            trigger("TbMemMenu");
            press("MemLfCb");
            waitFor([] { return slotAt(App.CurrentSelGame).UseLoadfix; });
            break;
        case 1:
            trigger("TbMemMenu");
            keys("MemSlider", Qt::Key_Left, 2);
            break;
        default:
            trigger("TbMixerMenu");
            keys("MixerSlider0", Qt::Key_Down, 3);
            break;
        }
    }

    void editPublisher(const QString &publisher)
    {
        showList(1);
        chooseFirstGame();
        trigger("Tb_Gameinfo");
        m_steps.push_back([publisher] {
            auto *field = shown<QLineEdit>("GameInfoField1");
            if (!clickable(field))
                return false;
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, publisher);
            return hasSlot(App.CurrentSelGame)
                && slotAt(App.CurrentSelGame).GamePublisher == publisher;
        });
    }

    // Removes the first game of the user's list by "-" and the sheet's Remove, and notes the
    // short name of its profile folder.
    void removeFirstGame()
    {
        showList(1);
        chooseFirstGame();
        m_steps.push_back([this] {
            note(QStringLiteral("removed"), slotAt(App.CurrentSelGame).ProfilShortname.toString());
            m_removing = App.CurrentSelGame;
            return true;
        });
        press("RemoveGmsBtn");
        press("RemoveButton1");
        m_steps.push_back([this] { return slotAt(m_removing).GameHasBeenDeleted; });
    }

    void makeImageWithImgMake(const QString &emulator, const QString &folder)
    {
        m_steps.push_back([emulator, folder] {
            App.CurrentDOSbName = core::EmulatorVariant::DbxExec;
            App.DosbMbStr = core::BuildTag::DosboxX;
            App.dbCreationdate = QStringLiteral("2021");
            App.PathToDbx = emulator;
            App.PathtoimgMakeimage = folder;
            return true;
        });
        trigger("DosbImgMakeGuiMenuitem");
        m_steps.push_back([] {
            auto *wizard = shown<QWizard>("ImgMakeGuiWndw");
            if (!wizard || QApplication::activeModalWidget() != wizard)
                return false;
            wizard->next();
            wizard->next();
            wizard->findChild<QComboBox *>(QStringLiteral("HddSizePopupmenuDbx1"))
                ->setCurrentIndex(1);
            wizard->findChild<QComboBox *>(QStringLiteral("HddSizePopupmenuDbx3"))
                ->setCurrentIndex(2);
            wizard->next();
            wizard->findChild<QAbstractButton *>(QStringLiteral("ImgMakeCb0"))->setChecked(true);
            wizard->findChild<QLineEdit *>(QStringLiteral("TextField3"))
                ->setText(QStringLiteral("Big Disk"));
            click(wizard->findChild<QAbstractButton *>(QStringLiteral("ImgMakeOkBtn0")));
            return true;
        });
        m_steps.push_back([this] {
            const QList<QProcess *> running = emulator::runningEmulatorProcesses();
            QDirIterator made(platform::fullHostPath(App.PathToAppSupport),
                              {QStringLiteral("Big Disk.img")}, QDir::Files | QDir::Hidden,
                              QDirIterator::Subdirectories);
            if (running.isEmpty() || running.first()->processId() <= 0 || !made.hasNext())
                return false;
            note(QStringLiteral("running"), running.first()->processId());
            return true;
        });
    }

    // The first game of the user's list chosen, with its folders, and `emulator` as its DOSBox.
    void readyToRunFirstGame(const QString &emulator)
    {
        showList(1);
        chooseFirstGame();
        m_steps.push_back([emulator] {
            App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
            App.PathToDosbox = emulator;
            for (const SlotText &folder : slotAt(App.CurrentSelGame).Drivepathes) {
                if (!folder.isEmpty())
                    QDir().mkpath(platform::expandHome(folder.toString()));
            }
            return true;
        });
    }

    void runFirstGame(const QString &emulator)
    {
        readyToRunFirstGame(emulator);
        trigger("RunMenu");
        m_steps.push_back([this] {
            const QList<QProcess *> running = emulator::runningEmulatorProcesses();
            if (running.isEmpty() || running.first()->processId() <= 0)
                return false;
            note(QStringLiteral("running"), running.first()->processId());
            return true;
        });
    }

    // `assignment` ("NAME=value") into the program's environment, which the programs it starts
    // from then on inherit.
    void setEnvironment(const QString &assignment)
    {
        m_steps.push_back([assignment] {
            const qsizetype equals = assignment.indexOf(u'=');
            return qputenv(assignment.left(equals).toLocal8Bit().constData(),
                           assignment.mid(equals + 1).toLocal8Bit());
        });
    }

    void leaveOpen(const QString &box)
    {
        if (box == QLatin1String("question")) {
            // A question the program asks through its own boxes, which wait in a loop of their
            // own until they are answered.
            m_steps.push_back([] {
                QTimer::singleShot(0, qApp, [] {
                    core::askUser(QStringLiteral("Driven question"), {},
                                  {QStringLiteral("No"), QStringLiteral("Yes")}, 0, 0);
                });
                return true;
            });
        } else if (box == QLatin1String("preferences")) {
            trigger("PreferencesMenu");
        } else if (box == QLatin1String("walk")) {
            // Each walk through a folder of the run's drives lasts as long as a walk through a
            // big tree, until it is asked to stop.
            readyToRunFirstGame(qEnvironmentVariable("MV_DRIVER_EMULATOR"));
            m_steps.push_back([this] {
                mounting::setWalkPauseForTesting([walking = m_report + QStringLiteral(".walking")](
                                                     const mounting::WalkProgress &progress) {
                    QFile(walking).open(QIODevice::WriteOnly);
                    for (int waited = 0; waited < 60000 && !progress.stop.load(); waited += 10)
                        QThread::msleep(10);
                });
                return true;
            });
            trigger("RunMenu");
        } else if (box == QLatin1String("versionquery")) {
            readyToRunFirstGame(qEnvironmentVariable("MV_DRIVER_EMULATOR"));
            trigger("RunMenu");
        } else if (box == QLatin1String("toolboxcopy")) {
            trigger("FileCopyFilesMenuitem");
            press("CopyBtn");
            m_steps.push_back([] {
                QWidget *copy = shown("CopyBtn");
                if (!copy || copy->isEnabled())
                    return false;
                QDirIterator files(platform::fullHostPath(App.PathToAppSupport)
                                       + QStringLiteral("/Toolbox"),
                                   QDir::Files, QDirIterator::Subdirectories);
                return files.hasNext();
            });
        } else {
            m_steps.push_back([] {
                QWidget *window = mainWindow();
                if (!window)
                    return false;
                QTimer::singleShot(0, window, &QWidget::close);
                return true;
            });
        }
        const char *name = box == QLatin1String("preferences") ? "PrefsWindow"
            : box == QLatin1String("toolboxcopy")              ? "ToolbCopyFilesWndw"
            : box == QLatin1String("walk")                     ? "FolderWalkWndw"
            : box == QLatin1String("versionquery")             ? "VersionQueryWndw"
                                                               : "QuestionBox";
        m_steps.push_back([this, name] {
            QWidget *open = shown(name);
            if (!open || QApplication::activeModalWidget() != open)
                return false;
            // The emulators the Preferences window lists as installed.
            if (const auto *installed = open->findChild<QComboBox *>("PrefsEmulatorPopup")) {
                QJsonArray paths;
                for (int row = 0; row < installed->count(); ++row)
                    paths.append(installed->itemData(row).toString());
                m_state[QStringLiteral("installed")] = paths;
            }
            note(QStringLiteral("open"), QString::fromLatin1(name));
            return true;
        });
    }

    void chooseFirstGame()
    {
        m_steps.push_back([] {
            auto *games = shown<QTableView>("GametitleLb");
            if (!games || games->model()->rowCount() == 0)
                return false;
            games->setCurrentIndex(games->model()->index(0, 1));
            return App.CurrentSelGame >= core::kFirstUserGameSlot;
        });
    }

    static QByteArray recordOf(qint64 slot)
    {
        QByteArray stored;
        if (hasSlot(slot))
            data::writeRecord(stored, data::gamesListRecordLayout(), slotAt(slot));
        return stored;
    }

    static QJsonValue valueOf(const QWidget *control)
    {
        if (const auto *slider = qobject_cast<const QAbstractSlider *>(control))
            return slider->value();
        if (const auto *combo = qobject_cast<const QComboBox *>(control))
            return combo->currentIndex();
        if (const auto *tabs = qobject_cast<const QTabBar *>(control))
            return tabs->currentIndex();
        return {};
    }

    void turnWheel(const QStringList &controls)
    {
        showList(1);
        chooseFirstGame();
        m_steps.push_back([] {
            QFont font = QApplication::font();
            font.setPointSizeF(font.pointSizeF() * 2);
            QApplication::setFont(font);
            QWidget *window = mainWindow();
            window->resize(window->minimumSize());
            return true;
        });
        for (const QString &entry : controls) {
            const QString page = entry.section(u':', 0, 0);
            const QString name = entry.section(u':', 1);
            m_steps.push_back([page] {
                QAction *item = action(qPrintable(page));
                if (!item || !item->isEnabled())
                    return false;
                item->trigger();
                return true;
            });
            m_steps.push_back([this, page, name] {
                auto *area = shown<QScrollArea>(qPrintable(page + QLatin1String("Area")));
                auto *games = shown<QTableView>("GametitleLb");
                if (!area || !games)
                    return false;
                QScrollBar *bar = area->verticalScrollBar();
                QWidget *control = nullptr;
                for (QWidget *found : area->findChildren<QWidget *>(name)) {
                    if (found->isVisible())
                        control = found;
                }
                if (!control || bar->maximum() <= bar->minimum())
                    return false;
                area->ensureWidgetVisible(
                    control, 0, qMax(0, (area->viewport()->height() - control->height()) / 2));
                games->setFocus(Qt::TabFocusReason);
                QJsonObject turn {{QStringLiteral("control"), name},
                                  {QStringLiteral("valueBefore"), valueOf(control)},
                                  {QStringLiteral("pageBefore"), bar->value()},
                                  {QStringLiteral("recordBefore"),
                                   QString::fromUtf8(recordOf(App.CurrentSelGame))}};
                const bool down = bar->value() < bar->maximum();
                mvtest::turnWheelOver(control, down ? mvtest::notchDown() : mvtest::notchUp());
                turn[QStringLiteral("down")] = down;
                turn[QStringLiteral("valueAfter")] = valueOf(control);
                turn[QStringLiteral("pageAfter")] = bar->value();
                turn[QStringLiteral("recordAfter")]
                    = QString::fromUtf8(recordOf(App.CurrentSelGame));
                turn[QStringLiteral("keyboardStayed")] = games->hasFocus();
                QJsonArray turns = m_state.value(QStringLiteral("wheel")).toArray();
                turns.append(turn);
                note(QStringLiteral("wheel"), turns);
                return true;
            });
        }
    }

    // What the program holds and shows.
    void describe()
    {
        QJsonArray titles;
        if (auto *games = shown<QTableView>("GametitleLb")) {
            for (int row = 0; row < games->model()->rowCount(); ++row)
                titles.append(games->model()->index(row, 1).data().toString());
        }
        m_state[QStringLiteral("listShown")] = qint64(core::listNumber(App.CurrentSelList));
        m_state[QStringLiteral("titlesShown")] = titles;
        QJsonObject written;
        QJsonObject settings;
        const qint64 last = std::min<qint64>(App.NumberOfGames, qint64(App.Games.size()) - 1);
        for (qint64 s = core::kFirstUserGameSlot; s <= last; ++s) {
            GameSlot &game = slotAt(s);
            if (game.GameHasBeenDeleted)
                continue;
            QJsonArray mixer;
            for (const qint64 volume : game.MixerLeftCrnt)
                mixer.append(volume);
            settings[game.GameTitle.toString()] = QJsonObject {
                {QStringLiteral("loadfix"), game.UseLoadfix},
                {QStringLiteral("memsize"), game.Memsize},
                {QStringLiteral("mixer"), mixer},
                {QStringLiteral("driveC"), game.Drivepathes[1].toString()},
                {QStringLiteral("profile"), game.ProfilShortname.toString()},
            };
            QByteArray stored;
            data::writeRecord(stored, data::gamesListRecordLayout(), game);
            written[game.GameTitle.toString()] = QString::fromUtf8(stored);
        }
        m_state[QStringLiteral("written")] = written;
        m_state[QStringLiteral("settings")] = settings;
        m_state[QStringLiteral("textSize")] = qint64(App.ShTSize[0]);
        m_state[QStringLiteral("runDelay")] = qint64(App.RunDelay);
        // The Toolbox copy the games are given, empty without one.
        m_state[QStringLiteral("toolboxCopy")] = platform::fullHostPath(App.PathToToolbox[1]);
        m_state[QStringLiteral("storedWidth")] = qint64(App.Wndw2Width);
        m_state[QStringLiteral("storedHeight")] = qint64(App.Wndw2Heigth);
        if (QWidget *window = mainWindow()) {
            m_state[QStringLiteral("width")] = window->width();
            m_state[QStringLiteral("height")] = window->height();
            // The icon the window gives the task bar and the window switcher: its sizes, and
            // its 64 px picture as PNG.
            const QIcon icon = window->windowIcon();
            QJsonArray sizes;
            for (const QSize &size : icon.availableSizes())
                sizes.append(size.width());
            m_state[QStringLiteral("iconSizes")] = sizes;
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            icon.pixmap(QSize(64, 64), 1.0).toImage().save(&buffer, "PNG");
            m_state[QStringLiteral("icon64")] = QString::fromLatin1(png.toBase64());
        }
    }

    QString m_report;
    QJsonObject m_state;
    std::vector<Step> m_steps;
    std::size_t m_step = 0;
    QTimer m_tick;
    QElapsedTimer m_stepTime;
    qint64 m_before = 0;
    bool m_busy = false;
    bool m_answersMessages = false;
    std::shared_ptr<int> m_quietTicks; // the main window's ticks with no window holding its input
    qint64 m_removing = 0; // the slot of the game being removed
};

} // namespace

class ProgramDriverPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "ProgramDriver.json")

public:
    QObject *create(const QString &key, const QString &) override
    {
        if (key.compare(QLatin1String("morvalinthdriver"), Qt::CaseInsensitive) != 0)
            return nullptr;
        return new Driver;
    }
};

#include "ProgramDriver.moc"
