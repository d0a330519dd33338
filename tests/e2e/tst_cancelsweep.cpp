// Leaving a window without taking what was done in it changes nothing, in every window a page's
// button, a menu item or the preferences open: the started program on the two-game list, each
// window opened as a user opens it, a change made in each of its controls (every field typed
// into, every box flipped, a new row chosen, every slider moved, every button pressed, every window
// it opens worked and OK'd), and the window left by Cancel, by Esc and by its close box. The
// program then holds what it held (the games, the standard profile, the preferences, the lists'
// marks) and the home folder has the same files with the same bytes and dates. A question an item
// asks first is answered Cancel, which changes nothing either. OK on a window with nothing changed
// writes nothing and marks nothing as changed. A file chooser a window opens is answered with a
// file of a small game's folder (its program, its disk images, an icon); a wizard is taken on each
// road its first page offers, its path fields typed into on the way. So with the other kinds of
// emulator, and with the entries of the program's own lists (the Toolbox to copy and copied).
//
// Runs go to the test emulator, which ends at once. With MV_FULL_SWEEP=1 each control is worked
// through every choice it offers, and each window of a button through each of its own.

#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWizard>

#include "common/MenuItems.h"
#include "common/ProgramFixture.h"
#include "common/RecordingSink.h"
#include "common/RunWaits.h"
#include "common/SlotMembers.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "data/GamesListComposer.h"
#include "data/PreferencesFile.h"
#include "e2e/ChoiceWalkers.h"
#include "mainwindow/AppSupportPage.h"
#include "mainwindow/GamesListWidget.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageHostWidget.h"
#include "mainwindow/ShellPageTable.h"
#include "menus/MenuActions.h"
#include "mounting/ToolboxDrive.h"
#include "platform/ModifierKeys.h"
#include "preferences/PreferencesValues.h"
#include "preferences/PreferencesWindow.h"
#include "startup/AutoSave.h"
#include "ui/AccessibleNames.h"
#include "ui/GamePage.h"

using namespace mvtest;
using mainwindow::ShellPage;

namespace {

constexpr qint64 kGame = core::kFirstUserGameSlot;

enum class Way { Cancel, Escape, CloseBox };

// A file of the home folder as the disk holds it.
struct FileState
{
    qint64 size = 0;
    QDateTime modified;
    QByteArray sum;
    QByteArray text; // the bytes of a small file, to name the line that changed
    bool operator==(const FileState &other) const
    {
        return size == other.size && modified == other.modified && sum == other.sum;
    }
};

QMap<QString, FileState> homeFiles()
{
    QMap<QString, FileState> files;
    QDirIterator it(QDir::homePath(), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Qt's file chooser keeps the folder it was last left in, whatever the program does; a
        // run makes a home of its own and takes it away as it ends.
        static const QRegularExpression runHome(QStringLiteral("/Emulator Settings/[^/]+/run-"));
        if (path.endsWith(QLatin1String("/QtProject.conf")) || path.contains(runHome))
            continue;
        const QFileInfo info = it.fileInfo();
        FileState state {info.size(), info.lastModified(), {}, {}};
        if (QFile file(path); file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            state.sum = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
            if (bytes.size() < 64 * 1024)
                state.text = bytes;
        }
        files.insert(path.mid(QDir::homePath().size()), state);
    }
    return files;
}

QList<qint64> framesNow()
{
    QList<qint64> all;
    for (const auto *sizes : {&App.WndwPosH, &App.WndwPosV, &App.WndwWidth, &App.WndwHeight})
        all.append(QList<qint64>(sizes->cbegin(), sizes->cend()));
    all.append(QList<qint64>(App.ShTSize.cbegin(), App.ShTSize.cend()));
    return all;
}

// What the program holds and the disk keeps.
struct Held
{
    std::vector<GameSlot> games;
    QByteArray list;
    preferences::PreferencesValues preferences;
    bool gamesSaved = false;
    bool toolboxToSave = false;
    // The frames and text sizes of the windows, remembered however a window is left.
    QList<qint64> frames;
    QMap<QString, FileState> disk;
};

Held heldNow()
{
    return {App.Games,
            data::composeGamesList(),
            preferences::loadPreferencesValues(),
            App.GamesHasBeenSaved,
            App.NowSaveToolbox,
            framesNow(),
            homeFiles()};
}

// The first line that differs between two texts, in words; "same bytes" where none does.
QString changedLine(const QByteArray &was, const QByteArray &now)
{
    if (was == now)
        return QStringLiteral(" (same bytes)");
    const QList<QByteArray> before = was.split('\n');
    const QList<QByteArray> after = now.split('\n');
    for (qsizetype i = 0; i < std::min(before.size(), after.size()); ++i) {
        if (before[i] != after[i])
            return QStringLiteral(" (line %1: %2 -> %3)")
                .arg(i + 1)
                .arg(QString::fromUtf8(before[i].left(80)), QString::fromUtf8(after[i].left(80)));
    }
    return QStringLiteral(" (%1 lines -> %2)").arg(before.size()).arg(after.size());
}

// The games that differ between `was` and `now`, in words.
QStringList gameDifferences(const std::vector<GameSlot> &was, const std::vector<GameSlot> &now)
{
    QStringList found;
    for (std::size_t s = 0; s < std::min(was.size(), now.size()); ++s) {
        if (!(was[s] == now[s]))
            found << QStringLiteral("game slot %1 (%2)")
                         .arg(s)
                         .arg(slotDifferences(was[s], now[s]).replace(u'\n', u' '));
    }
    if (was.size() != now.size())
        found << QStringLiteral("the number of slots");
    return found;
}

// What differs between `was` and `now`, in words.
QStringList differences(const Held &was, const Held &now)
{
    QStringList found = gameDifferences(was.games, now.games);
    if (was.list != now.list)
        found << QStringLiteral("the games list's bytes");
    if (!(was.preferences == now.preferences))
        found << QStringLiteral("the preferences");
    if (was.gamesSaved != now.gamesSaved)
        found << QStringLiteral("the games list's unsaved mark");
    if (was.toolboxToSave != now.toolboxToSave)
        found << QStringLiteral("the Toolbox lists' unsaved mark");
    QStringList paths = was.disk.keys() + now.disk.keys();
    paths.removeDuplicates();
    for (const QString &path : std::as_const(paths)) {
        // A window's new frame or text size is written with the preferences; what else they hold
        // is compared above.
        if (was.frames != now.frames && path.endsWith(QLatin1String(data::Prefs80FileName)))
            continue;
        if (!was.disk.contains(path))
            found << QStringLiteral("new file ") + path;
        else if (!now.disk.contains(path))
            found << QStringLiteral("file gone ") + path;
        else if (!(was.disk[path] == now.disk[path]))
            found << QStringLiteral("file written ") + path
                    + changedLine(was.disk[path].text, now.disk[path].text);
    }
    return found;
}

// The fields of `in` a user types into.
QList<QWidget *> textFields(QWidget *in)
{
    QList<QWidget *> found;
    for (QWidget *w : in->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(in->window()) || !w->isEnabled())
            continue;
        if (auto *line = qobject_cast<QLineEdit *>(w); line && !line->isReadOnly())
            found << w;
        else if (auto *plain = qobject_cast<QPlainTextEdit *>(w); plain && !plain->isReadOnly())
            found << w;
        else if (auto *rich = qobject_cast<QTextEdit *>(w); rich && !rich->isReadOnly())
            found << w;
    }
    return found;
}

// The choice of `control` that differs from what it shows: the next row, the other end, the
// other state.
int otherChoice(QWidget *control)
{
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return combo->count() > 1 ? (combo->currentIndex() + 1) % combo->count() : -1;
    if (auto *list = qobject_cast<QListWidget *>(control))
        return list->count() > 1 ? (list->currentRow() + 1) % list->count() : -1;
    if (auto *slider = qobject_cast<QAbstractSlider *>(control))
        return slider->value() == slider->maximum() ? 0 : 1;
    if (auto *spin = qobject_cast<QSpinBox *>(control))
        return spin->value() == spin->maximum() ? 0 : 1;
    return 0;
}

// A folder of a small game: a DOS program, a batch file, disk images of each kind and an icon,
// for the file choosers and the fields that take a path.
QString &gameFolder()
{
    static QString folder;
    return folder;
}

const char *const gameFiles[]
    = {"GAME.EXE", "GAME.BAT", "DISK.IMA", "CD.ISO", "HDD.IMG", "ICON.PNG"};

bool makeGameFolder(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return false;
    // A hard disk's partition table, empty, under its boot mark.
    QByteArray hardDisk(4 * 1024 * 1024, '\0');
    hardDisk[510] = char(0x55);
    hardDisk[511] = char(0xAA);
    const std::pair<const char *, QByteArray> files[] = {
        {"GAME.EXE", QByteArray("MZ") + QByteArray(510, '\0')},
        {"GAME.BAT", "@echo off\r\nGAME.EXE\r\n"},
        {"DISK.IMA", QByteArray(1474560, '\0')},
        {"CD.ISO", QByteArray(64 * 2048, '\0')},
        {"HDD.IMG", hardDisk},
    };
    for (const auto &[name, bytes] : files) {
        QFile file(folder + u'/' + QLatin1String(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::darkCyan);
    gameFolder() = folder;
    return icon.save(folder + QStringLiteral("/ICON.PNG"));
}

// The file of the game folder a chooser offers first; the folder itself for a folder chooser.
QString offeredPath(const QFileDialog *chooser)
{
    const QDir folder(gameFolder());
    if (chooser->fileMode() == QFileDialog::Directory)
        return folder.path();
    static const QRegularExpression patterns(QStringLiteral("\\(([^)]*)\\)"));
    QStringList wanted;
    for (const QString &filter : chooser->nameFilters()) {
        const QRegularExpressionMatch match = patterns.match(filter);
        wanted << (match.hasMatch() ? match.captured(1) : filter).split(u' ', Qt::SkipEmptyParts);
    }
    // The program first, for a chooser that takes any file.
    for (const char *name : gameFiles) {
        if (wanted.isEmpty() || QDir::match(wanted, QLatin1String(name)))
            return folder.filePath(QLatin1String(name));
    }
    return {};
}

// While it lives, a file chooser a window opens is answered with what the game folder offers
// it, as a user who chose a file there.
class ChoosingFiles
{
public:
    ChoosingFiles()
    {
        m_timer.setInterval(30);
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!chooser || chooser->property("answered").toBool())
                return;
            chooser->setProperty("answered", true);
            const QString path = offeredPath(chooser);
            qInfo("chosen in %s: %s", qPrintable(chooser->windowTitle()), qPrintable(path));
            if (path.isEmpty()) {
                chooser->reject();
                return;
            }
            chooser->setDirectory(QFileInfo(path).absolutePath());
            chooser->selectFile(path);
            static_cast<QDialog *>(chooser)->accept();
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

// The paths the add-games wizard's fields take, by field: the game folder, or a file of it.
const std::pair<const char *, const char *> wizardPaths[] = {
    {"TextField10", ""},         {"TextField11", "DISK.IMA"}, {"TextField20", ""},
    {"TextField21", "GAME.EXE"}, {"TextField30", ""},         {"TextField31", "CD.ISO"},
    {"TextField40", ""},         {"TextField5", "HDD.IMG"},
};

// The page `page` taken on the way as a user takes it: its `route`-th round button chosen where
// it is the first page (false where it has none such), each empty path field of it typed into.
bool takeOnTheWay(QWizard *wizard, QWidget *page, int step, int route)
{
    if (step == 0 && route >= 0) {
        QList<QAbstractButton *> rounds;
        for (QAbstractButton *b : page->findChildren<QAbstractButton *>()) {
            if (b->isCheckable() && b->autoExclusive() && b->isVisibleTo(wizard) && b->isEnabled())
                rounds << b;
        }
        if (route >= rounds.size())
            return false;
        rounds[route]->click();
        QApplication::processEvents();
    }
    for (QLineEdit *field : page->findChildren<QLineEdit *>()) {
        if (!field->isVisibleTo(wizard) || !field->isEnabled() || field->isReadOnly()
            || !field->text().isEmpty())
            continue;
        for (const auto &[name, file] : wizardPaths) {
            if (field->objectName() != QLatin1String(name))
                continue;
            field->setFocus();
            QTest::keyClicks(field, QDir(gameFolder()).filePath(QLatin1String(file)));
            QTest::keyClick(field, Qt::Key_Tab);
        }
    }
    QApplication::processEvents();
    return true;
}

// The buttons that set values back to the standard or empty them, after a question.
bool setsBack(const QAbstractButton *button)
{
    const QString text = button->text();
    return button->objectName().contains(QLatin1String("Reset"))
        || text.contains(QLatin1String("Reset"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("Clear"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("Default"), Qt::CaseInsensitive);
}

// What the sweep leaves alone, and why.
struct LeftAlone
{
    const char *name;
    const char *why;
};

// Items the walk does not try.
const LeftAlone unwalkedItems[] = {
    {"FileQuit", "ends the program"},
};

// Items whose window's OK is the item's work, done with nothing chosen.
const LeftAlone okIsTheWork[] = {
    {"AddGamesMenu1", "the removal's question: OK removes the game"},
    {"FileCopyFilesMenuitem", "the copy's sheet: OK copies the Toolbox"},
};

// Buttons in a window whose press is the window's work, done at once.
const LeftAlone actingButtons[] = {
    {"SaveGmsBtn1", "saves, restores or deletes a copy of the games list"},
};

// Files an item writes as it opens its window, by design.
struct OwnWrite
{
    const char *item;
    const char *fileEnd;
    const char *why;
};
const OwnWrite ownWrites[] = {
    {"DosbMountMenu2", ".conf",
     "the configuration viewer shows the file a run would get, written afresh"},
};

template<std::size_t N> bool named(const LeftAlone (&table)[N], const QString &name)
{
    return std::any_of(std::begin(table), std::end(table),
                       [&name](const LeftAlone &a) { return name == QLatin1String(a.name); });
}

// The buttons that leave a window.
bool leaves(QWidget *control)
{
    static const QStringList words = {QStringLiteral("OK"), QStringLiteral("Cancel"),
                                      QStringLiteral("Close"), QStringLiteral("Done")};
    auto *push = qobject_cast<QPushButton *>(control);
    if (auto *wizard = qobject_cast<QWizard *>(control->window())) {
        // A wizard's own buttons go from page to page; the sweep goes itself.
        for (const auto which : {QWizard::BackButton, QWizard::NextButton, QWizard::CommitButton,
                                 QWizard::FinishButton}) {
            if (wizard->button(which) == control)
                return true;
        }
    }
    return push && (push->isDefault() || words.contains(push->text().remove(u'&')));
}

// A change made in each control of `scope` in `window` as a user makes it; the controls by name.
QStringList changeEverything(QWidget *scope, QDialog *window)
{
    const bool full = qEnvironmentVariableIntValue("MV_FULL_SWEEP") != 0;
    QPointer<QDialog> open(window);
    QPointer<QWidget> within(scope);
    QStringList changed;
    const ChoosingFiles choosing;
    const auto controlsNow = [scope] {
        QList<QWidget *> controls = choiceControls(scope, true);
        controls.removeIf(leaves);
        controls.removeIf([](const QWidget *w) { return named(actingButtons, nameOf(w)); });
        return controls;
    };
    for (qsizetype c = 0; open && within; ++c) {
        const QList<QWidget *> controls = controlsNow();
        if (c >= controls.size())
            break;
        QWidget *control = controls[c];
        const int k = otherChoice(control);
        if (k < 0)
            continue;
        const QString name = nameOf(control);
        const bool pressed = qobject_cast<QPushButton *>(control) != nullptr;
        if (!choose(control, k).isEmpty() || pressed)
            changed << name;
        QApplication::processEvents();
        closeOpenedDialogs(window);
        // The full sweep makes every choice of the control, each window of a button worked
        // for each of its own.
        const QList<QWidget *> again = full && open && within ? controlsNow() : QList<QWidget *>();
        const int count = c < again.size() ? choiceCount(again[c]) : 0;
        for (int each = 0; each < count && open && within; ++each) {
            const QList<QWidget *> now = controlsNow();
            if (c >= now.size() || nameOf(now[c]) != name)
                break;
            choose(now[c], each);
            QApplication::processEvents();
            closeOpenedDialogs(window);
        }
    }
    for (qsizetype t = 0; open && within; ++t) {
        const QList<QWidget *> fields = textFields(scope);
        if (t >= fields.size())
            break;
        fields[t]->setFocus();
        QTest::keyClicks(fields[t], QStringLiteral("Zq7"));
        changed << nameOf(fields[t]);
    }
    return changed;
}

// The Cancel button of `window`; none where it has none.
QAbstractButton *cancelButton(QDialog *window)
{
    QAbstractButton *cancel = nullptr;
    if (auto *box = window->findChild<QDialogButtonBox *>())
        cancel = box->button(QDialogButtonBox::Cancel);
    for (QPushButton *push : window->findChildren<QPushButton *>()) {
        if (!cancel && push->text().remove(u'&') == QLatin1String("Cancel"))
            cancel = push;
    }
    return cancel && cancel->isVisibleTo(window) ? cancel : nullptr;
}

// Leaves `window` the way `way`; false where the window has no such way.
bool leave(QDialog *window, Way way)
{
    switch (way) {
    case Way::Cancel: {
        QAbstractButton *cancel = cancelButton(window);
        if (!cancel)
            return false;
        cancel->click();
        break;
    }
    case Way::Escape: {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus && window->isAncestorOf(focus) ? focus : window, Qt::Key_Escape);
        break;
    }
    case Way::CloseBox:
        window->close();
        break;
    }
    QApplication::processEvents();
    return true;
}

// Answers every question with its Cancel.
class CancellingSink : public RecordingSink
{
public:
    int ask(const QString &text, const QString &detail, const QStringList &buttons, int,
            int cancelIndex) override
    {
        RecordingSink::ask(text, detail, buttons, cancelIndex, cancelIndex);
        return cancelIndex;
    }
};

// The kinds of emulator the sweep takes, the first the one it starts with.
struct EmulatorKind
{
    const char *file;
    core::EmulatorVariant variant;
    QString AppState::*path;
    const char *answer;
};
const EmulatorKind emulatorKinds[] = {
    {"dosbox-x", core::EmulatorVariant::DbxApp, &AppState::PathToDbx,
     "DOSBox-X version 2023.05.01 SDL2\n"},
    {"dosbox-staging", core::EmulatorVariant::Staging, &AppState::PathToStaging,
     "dosbox-staging, version 0.80.1\n\nCopyright (C) 2020-2022  The DOSBox Staging Team\n"},
    {"dosbox", core::EmulatorVariant::DOSBox, &AppState::PathToDosbox,
     "DOSBox version 0.74-3, copyright 2002-2019 DOSBox Team.\n"},
};

} // namespace

// What is done with a window, in words (empty where it was closed unanswered, not having the way
// asked for), and the part of it worked.
using Leaving = std::function<QString(QDialog *, QWidget *)>;

class CancelSweepTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFixture> m_program;
    QTemporaryDir m_bin;
    int m_changesToSave = 0;
    // The windows opened, by name.
    QSet<QString> m_opened;
    // The list shown and the entry of it chosen.
    qint64 m_list = qint64(core::LeftBarList::UsersGames);
    qint64 m_slot = kGame;
    // How the last wizard was left.
    QString m_lastDone;
    // What the last window left.
    std::optional<Held> m_lastLeft;

    MainWindow &window() { return *m_program->window; }

    // The game's page `page` shown, its tab `tab` of the row of tabs `tabs` chosen.
    QWidget *showPage(ShellPage page, int tabs, int tab)
    {
        window().showToolbarPage(page);
        window().pageHost()->showPage(page, m_slot);
        QApplication::processEvents();
        QWidget *shown = window().pageHost()->currentPage();
        if (shown && tabs >= 0) {
            const QList<QTabWidget *> all = shown->findChildren<QTabWidget *>();
            if (tabs < all.size())
                all[tabs]->setCurrentIndex(tab);
            QApplication::processEvents();
        }
        return shown;
    }

    // Puts back what a finding left, so that the next window starts from the same place.
    void putBack(const Held &was)
    {
        App.Games = was.games;
        App.GamesHasBeenSaved = was.gamesSaved;
        App.NowSaveToolbox = was.toolboxToSave;
        // Applied again, the preferences would examine the emulator anew: only where they differ.
        if (!(preferences::loadPreferencesValues() == was.preferences))
            preferences::applyPreferencesValues(was.preferences);
        emit AppEvents::instance().gamesListReset();
        QApplication::processEvents();
    }

    // `open` opens a window; `leaving` is done with it. What the program holds and the disk
    // keeps after are compared with what they were before; the findings, named by `where`.
    QStringList tryWindow(const QString &where, const std::function<QDialog *()> &open,
                          const Leaving &leaving,
                          const std::function<QWidget *(QDialog *)> &scopeOf = {},
                          const std::function<bool()> &questionCancelled = {},
                          QString *how = nullptr)
    {
        // From the place a save leaves, with no run on its way.
        quitRunningEmulators();
        QStringList found;
        if (m_lastLeft && !(m_lastLeft->games == App.Games))
            found << QStringLiteral("on the way to it: ")
                    + gameDifferences(m_lastLeft->games, App.Games).join(QStringLiteral(", "));
        // A save still waiting for a quiet moment runs now, not in the middle of the window.
        if (auto *saver = window().findChild<startup::AutoSave *>()) {
            saver->saveNow();
            saver->finishWriting();
        }
        App.GamesHasBeenSaved = true;
        App.NowSaveToolbox = false;
        data::savePreferences();
        const Held before = heldNow();
        const int changesBefore = m_changesToSave;
        QDialog *dialog = open();
        if (!dialog && questionCancelled && questionCancelled()) {
            // The item asked first and took Cancel for an answer.
            closeOpenedDialogs(&window());
            quitRunningEmulators();
            QStringList cancelled = differences(before, heldNow());
            if (m_changesToSave != changesBefore)
                cancelled << QStringLiteral("a change to save was announced");
            putBack(before);
            m_lastLeft = heldNow();
            if (cancelled.isEmpty())
                return {};
            return {where + QStringLiteral(" with its question answered Cancel: ")
                    + cancelled.join(QStringLiteral(", "))};
        }
        if (!dialog) {
            // What the item did at once is its own to do.
            closeOpenedDialogs(&window());
            quitRunningEmulators();
            putBack(before);
            m_lastLeft = heldNow();
            return {};
        }
        m_opened.insert(dialog->objectName());
        QPointer<QDialog> alive(dialog);
        QString done = leaving(dialog, scopeOf ? scopeOf(dialog) : dialog);
        if (done.isEmpty())
            done = QStringLiteral("closed unanswered");
        if (how)
            *how = done;
        if (!QTest::qWaitFor([&alive] { return !alive || !alive->isVisible(); }, 2000))
            return {where + QStringLiteral(" stayed open after ") + done};
        closeOpenedDialogs(&window());
        quitRunningEmulators();
        const Held after = heldNow();
        m_lastLeft = after;
        for (const QString &difference : differences(before, after)) {
            if (std::none_of(std::begin(ownWrites), std::end(ownWrites), [&](const OwnWrite &w) {
                    return where == QLatin1String(w.item)
                        && difference.contains(QLatin1String(w.fileEnd));
                }))
                found << difference;
        }
        if (m_changesToSave != changesBefore)
            found << QStringLiteral("a change to save was announced");
        if (found.isEmpty())
            return {};
        putBack(before);
        m_lastLeft = heldNow();
        return {where + u' ' + done + QStringLiteral(": ") + found.join(QStringLiteral(", "))};
    }

    // The windows the buttons of every page of the game open, each once, by page item, view and
    // button: each left by `leaving`; without `resets` the questions of a reset are left out.
    QStringList everyPageWindow(const Leaving &leaving, bool resets = true)
    {
        QStringList findings;
        QStringList seen;
        for (const mainwindow::ShellPageEntry &entry : mainwindow::shellPages()) {
            QWidget *shown = showPage(entry.page, -1, 0);
            if (!shown)
                continue;
            QList<std::pair<int, int>> views = {{-1, 0}};
            const QList<QTabWidget *> tabWidgets = shown->findChildren<QTabWidget *>();
            for (int t = 0; t < tabWidgets.size(); ++t) {
                for (int i = 0; i < tabWidgets[t]->count(); ++i)
                    views.append({t, i});
            }
            for (const auto &[tabs, tab] : std::as_const(views)) {
                for (qsizetype c = 0;; ++c) {
                    shown = showPage(entry.page, tabs, tab);
                    QList<QPushButton *> buttons;
                    for (QWidget *w : choiceControls(shown, true)) {
                        if (auto *push = qobject_cast<QPushButton *>(w);
                            push && !push->isCheckable())
                            buttons << push;
                    }
                    if (c >= buttons.size())
                        break;
                    const QString where = QLatin1String(entry.item) + u' ' + nameOf(buttons[c]);
                    if (seen.contains(where) || (!resets && setsBack(buttons[c])))
                        continue;
                    seen << where;
                    QPointer<QPushButton> button(buttons[c]);
                    findings << tryWindow(
                        where, [button] { return button ? dialogOpenedBy(button, true) : nullptr; },
                        leaving);
                }
            }
        }
        qInfo("%d page buttons tried", int(seen.size()));
        showPage(ShellPage::Cpu, -1, 0);
        return findings;
    }

    // The windows the menu items open, each left by `leaving` (a wizard on the page so many pages
    // on, and on each of its pages in turn); the items that ask a question
    // first have it answered Cancel, which changes nothing either. The items that act at once
    // are put back after.
    QStringList everyMenuWindow(const std::function<Leaving(int, int)> &leaving, bool resets = true)
    {
        QStringList findings;
        auto *actions = window().findChild<menus::MenuActions *>(QStringLiteral("MenuActions"));
        if (!actions)
            return {QStringLiteral("no menu actions")};
        CancellingSink cancelling;
        int tried = 0;
        for (const menus::MenuItemEntry &entry : menus::menuItems()) {
            if (entry.kind == menus::ItemKind::Separator || entry.kind == menus::ItemKind::Submenu)
                continue;
            const QString key = menus::objectNameOf({entry.item, entry.index});
            if (named(unwalkedItems, key) || (!resets && named(okIsTheWork, key)))
                continue;
            closeOpenedDialogs(&window());
            window().parts().games->showList(m_list);
            window().parts().games->selectSlot(m_slot);
            showPage(ShellPage::Cpu, -1, 0);
            QAction *action = actions->action(menuItemNamed(key));
            for (QMenu *menu : window().menuBar()->findChildren<QMenu *>()) {
                if (menu->actions().contains(action)) {
                    emit menu->aboutToShow();
                    break;
                }
            }
            if (!action || !action->isEnabled() || !action->isVisible())
                continue;
            ++tried;
            const qsizetype asked = cancelling.questions.size();
            bool wizard = false;
            const auto open = [action, &wizard] {
                QDialog *opened = dialogOpenedBy([action] { action->trigger(); }, true);
                wizard = qobject_cast<QWizard *>(opened) != nullptr;
                return opened;
            };
            findings << tryWindow(key, open, leaving(0, -1), {}, [&cancelling, asked] {
                return cancelling.questions.size() > asked;
            });
            // A wizard is left on each of its pages (its OK is the work of its last), on each
            // road its first page's round buttons choose.
            for (int route = 0; wizard && resets; ++route) {
                int reached = 0;
                for (int page = 1; page < 10; ++page) {
                    const QString where = QStringLiteral("%1 road %2 page %3").arg(key).arg(route);
                    findings << tryWindow(where.arg(page), open, leaving(page, route), {}, {},
                                          &m_lastDone);
                    if (m_lastDone.startsWith(QLatin1String("closed unanswered")))
                        break;
                    reached = page;
                }
                if (m_lastDone.contains(QLatin1String("no round button")))
                    break;
                qInfo("%s road %d: left on its pages up to %d", qPrintable(key), route, reached);
            }
        }
        qInfo("%d menu items tried", tried);
        closeOpenedDialogs(&window());
        return findings;
    }

    // Every page of the preferences window, each left by `leaving`.
    QStringList everyPreferencesPage(const Leaving &leaving)
    {
        QStringList findings;
        // The window remembers the page it showed last, even when it is cancelled: it opens on
        // the page it remembers.
        for (const auto page :
             {preferences::Page::EmulatorPaths, preferences::Page::EmulatorOptions,
              preferences::Page::ProgramSettings, preferences::Page::Keyboard,
              preferences::Page::BaseDriveC}) {
            App.LastPrefsTbVar[0] = qint64(page);
            data::savePreferences();
            findings << tryWindow(
                QStringLiteral("preferences page %1").arg(int(page)),
                [this, page]() -> QDialog * {
                    preferences::PreferencesWindow *prefs
                        = preferences::openPreferencesWindow(&window(), page);
                    return prefs && QTest::qWaitForWindowExposed(prefs) ? prefs : nullptr;
                },
                leaving,
                [](QDialog *prefs) -> QWidget * {
                    auto *panel = prefs->findChild<QStackedWidget *>(QStringLiteral("PagePanel1"));
                    return panel ? panel->currentWidget() : nullptr;
                });
        }
        return findings;
    }

    static QString wayName(Way way)
    {
        switch (way) {
        case Way::Cancel:
            return QStringLiteral("Cancel");
        case Way::Escape:
            return QStringLiteral("Esc");
        case Way::CloseBox:
            return QStringLiteral("the close box");
        }
        return {};
    }

    // Everything changed, then the window left `way`; empty where it has no such way. A wizard
    // is left on the page `pagesAhead` pages on, gone to by Next alone; it is closed unanswered
    // where it does not go that far.
    static Leaving changedThenLeft(Way way, int pagesAhead = 0, int route = -1)
    {
        return [way, pagesAhead, route](QDialog *dialog, QWidget *scope) {
            if (way == Way::Cancel && !cancelButton(dialog)) {
                dialog->reject();
                return QString();
            }
            QPointer<QDialog> open(dialog);
            QStringList changed;
            if (auto *wizard = qobject_cast<QWizard *>(dialog)) {
                // The pages on the way are taken as they come, so that Next goes on.
                for (int page = 0; page < pagesAhead; ++page) {
                    const bool taken = takeOnTheWay(wizard, wizard->currentPage(), page, route);
                    QAbstractButton *next = open ? wizard->button(QWizard::NextButton) : nullptr;
                    if (!taken) {
                        dialog->reject();
                        return QStringLiteral("closed unanswered, no round button %1").arg(route);
                    }
                    if (!next || !next->isVisible() || !next->isEnabled()) {
                        if (open)
                            dialog->reject();
                        return QStringLiteral("closed unanswered on page %1 after changing %2")
                            .arg(page)
                            .arg(changed.join(u' '));
                    }
                    next->click();
                    QApplication::processEvents();
                    changed << QStringLiteral("Next");
                }
                scope = wizard->currentPage();
            }
            changed << changeEverything(scope, dialog);
            if (!open || !open->isVisible())
                return QStringLiteral("a change that closed it (%1)").arg(changed.join(u' '));
            if (!leave(dialog, way))
                return QString();
            return wayName(way) + QStringLiteral(" after changing ") + changed.join(u' ');
        };
    }

    // The test emulator under the name of `kind`, telling its version as that kind does, taken
    // as a user who chose it in the preferences window takes it: the window examines the
    // emulator it shows, and the emulator's menus offer their items.
    bool takeEmulator(const EmulatorKind &kind)
    {
        const QString emulator = m_bin.filePath(QLatin1String(kind.file));
        if (!QFile::exists(emulator) && !QFile::link(QStringLiteral(MV_FAKE_EMULATOR), emulator))
            return false;
        qputenv("MV_FAKE_OUTPUT", kind.answer);
        App.CurrentDOSbName = kind.variant;
        App.*kind.path = emulator;
        App.dbCreationdate = QStringLiteral("2023");
        App.EnableDOSMenus = true;
        emit AppEvents::instance().emulatorChanged();
        data::savePreferences();
        preferences::PreferencesWindow *prefs
            = preferences::openPreferencesWindow(&window(), preferences::Page::EmulatorPaths);
        if (!prefs || !QTest::qWaitForWindowExposed(prefs))
            return false;
        accept(prefs);
        data::savePreferences();
        window().parts().games->showList(m_list);
        const bool selected = window().parts().games->selectSlot(m_slot);
        QApplication::processEvents();
        m_lastLeft.reset();
        return selected && App.CurrentDOSbName == kind.variant;
    }

    // Every window, each with everything changed, then left `way`: the findings.
    QStringList sweepLeaving(Way way)
    {
        QStringList findings = everyPageWindow(changedThenLeft(way));
        findings << everyPreferencesPage(changedThenLeft(way));
        findings << everyMenuWindow(
            [way](int pages, int route) { return changedThenLeft(way, pages, route); });
        QStringList opened(m_opened.cbegin(), m_opened.cend());
        opened.sort();
        qInfo("%d windows: %s", int(opened.size()), qPrintable(opened.join(u' ')));
        for (const QString &f : std::as_const(findings))
            qWarning("%s", qPrintable(f));
        return findings;
    }

    // Every window, left by OK as it opened: the findings.
    QStringList sweepUnchangedOk()
    {
        const auto ok = [](QDialog *dialog, QWidget *) {
            QPointer<QDialog> open(dialog);
            accept(dialog);
            if (!open || !open->isVisible())
                return QStringLiteral("OK with nothing changed");
            // A window that offers OK only once something is chosen.
            dialog->reject();
            return QStringLiteral("closed, OK not offered");
        };
        // The OK of a reset's question is the change.
        QStringList findings = everyPageWindow(ok, false);
        findings << everyPreferencesPage(ok);
        findings << everyMenuWindow([&ok](int, int) -> Leaving { return ok; }, false);
        for (const QString &f : std::as_const(findings))
            qWarning("%s", qPrintable(f));
        return findings;
    }

private slots:
    void initTestCase()
    {
        platform::setOptionKeyForTesting(false);
        ui::nameControlsByTheirCaptions();
        m_program = std::make_unique<ProgramFixture>();
        QVERIFY(m_program->startWithTwoGames());
        connect(&AppEvents::instance(), &AppEvents::changesToSave, this,
                [this] { ++m_changesToSave; });
        window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
        QVERIFY(m_bin.isValid());
        QVERIFY(makeGameFolder(m_bin.filePath(QStringLiteral("GAME"))));
        QVERIFY(takeEmulator(emulatorKinds[0]));
    }

    void cleanupTestCase()
    {
        closeOpenedDialogs(nullptr);
        m_program.reset();
        platform::setOptionKeyForTesting(std::nullopt);
    }

    void leavingChangesNothing_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Cancel") << int(Way::Cancel);
        QTest::newRow("Esc") << int(Way::Escape);
        QTest::newRow("close box") << int(Way::CloseBox);
    }
    void leavingChangesNothing()
    {
        QFETCH(int, way);
        const QStringList findings = sweepLeaving(Way(way));
        QVERIFY2(findings.isEmpty(), qPrintable(findings.value(0)));
    }

    // OK on a window as it opened.
    void unchangedOkWritesNothing()
    {
        const QStringList findings = sweepUnchangedOk();
        QVERIFY2(findings.isEmpty(), qPrintable(findings.value(0)));
    }

    // The other kinds of emulator have pages, sheets and menu items of their own: left by
    // Cancel and by an unchanged OK (with MV_FULL_SWEEP=1 by Esc and the close box too).
    void otherEmulatorsChangeNothing_data()
    {
        QTest::addColumn<int>("kind");
        for (int k = 1; k < int(std::size(emulatorKinds)); ++k)
            QTest::newRow(emulatorKinds[k].file) << k;
    }
    void otherEmulatorsChangeNothing()
    {
        QFETCH(int, kind);
        const auto back = qScopeGuard([this] { QVERIFY(takeEmulator(emulatorKinds[0])); });
        QVERIFY(takeEmulator(emulatorKinds[kind]));
        const bool full = qEnvironmentVariableIntValue("MV_FULL_SWEEP") != 0;
        QStringList findings;
        for (const Way way : {Way::Cancel, Way::Escape, Way::CloseBox}) {
            if (way == Way::Cancel || full)
                findings << sweepLeaving(way);
        }
        findings << sweepUnchangedOk();
        QVERIFY2(findings.isEmpty(), qPrintable(findings.value(0)));
    }

    // The data folder's page asks before it deletes a folder of game settings or a file of one:
    // the question left by Cancel, Esc or its close box deletes nothing.
    void dataFolderQuestionsChangeNothing()
    {
        const QString configurations = QDir::fromNativeSeparators(App.PathToConfigurations);
        const QString empty = QDir(configurations).filePath(QStringLiteral("Sweep Empty"));
        const QString full = QDir(configurations).filePath(QStringLiteral("Sweep Full"));
        const auto back = qScopeGuard([this, empty, full] {
            QDir(empty).removeRecursively();
            QDir(full).removeRecursively();
            window().parts().games->showList(m_list);
            window().parts().games->selectSlot(m_slot);
        });
        QVERIFY(QDir().mkpath(empty) && QDir().mkpath(full));
        QFile file(full + QStringLiteral("/dosbox.conf"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("[sdl]\n") == 6);
        file.close();
        window().parts().games->showList(qint64(core::LeftBarList::AppSupport));
        QApplication::processEvents();
        auto *page = window().findChild<mainwindow::AppSupportPage *>();
        QVERIFY(page && page->isVisible());
        const QList<QListWidget *> lists = page->findChildren<QListWidget *>();
        QCOMPARE(lists.size(), 2);
        QStringList findings;
        int asked = 0;
        for (const Way way : {Way::Cancel, Way::Escape, Way::CloseBox}) {
            for (int row = 0; row < lists[0]->count(); ++row) {
                for (int b = 0; b < 2; ++b) {
                    lists[0]->setCurrentRow(row);
                    lists[1]->setCurrentRow(0);
                    QApplication::processEvents();
                    auto *button
                        = page->findChild<QPushButton *>(QStringLiteral("AppSprtBtn%1").arg(b));
                    if (!button || !button->isEnabled())
                        continue;
                    ++asked;
                    const QString where = QStringLiteral("data folder %1 button %2")
                                              .arg(lists[0]->item(row)->text())
                                              .arg(b);
                    findings << tryWindow(
                        where, [button] { return dialogOpenedBy(button, true); },
                        changedThenLeft(way));
                }
            }
        }
        qInfo("%d questions of the data folder left", asked);
        QVERIFY(asked > 0);
        QVERIFY(QFileInfo::exists(empty) && file.exists());
        for (const QString &f : std::as_const(findings))
            qWarning("%s", qPrintable(f));
        QVERIFY2(findings.isEmpty(), qPrintable(findings.value(0)));
    }

    // The entries of the program's own lists have windows of their own (the Toolbox entry's
    // program, among others): left by Cancel and by an unchanged OK.
    void ownListsChangeNothing_data()
    {
        QTest::addColumn<qint64>("list");
        QTest::addColumn<qint64>("slot");
        QTest::addColumn<bool>("copied");
        const auto toolbox = qint64(core::LeftBarList::Toolbox);
        // The Toolbox the program ships, to be copied (the copy's sheet) or copied already
        // into the data folder (the Toolbox drive's entry sheet).
        QTest::newRow("Toolbox to copy") << toolbox << core::kFirstToolboxSlot << false;
        QTest::newRow("Toolbox copied") << toolbox << core::kFirstToolboxSlot << true;
        // The included games show the copied Toolbox's windows again.
        if (qEnvironmentVariableIntValue("MV_FULL_SWEEP") != 0)
            QTest::newRow("included games")
                << qint64(core::LeftBarList::IncludedGames) << core::kFirstIncludedSlot << true;
    }
    void ownListsChangeNothing()
    {
        QFETCH(qint64, list);
        QFETCH(qint64, slot);
        QFETCH(bool, copied);
        const QString shipped = m_bin.filePath(QStringLiteral("Toolbox"));
        const QString copy = QDir(App.PathToAppSupport).filePath(QStringLiteral("Toolbox"));
        const auto back = qScopeGuard([this, copy] {
            m_list = qint64(core::LeftBarList::UsersGames);
            m_slot = kGame;
            QDir(copy).removeRecursively();
            App.PathToToolbox[0].clear();
            mounting::refreshToolboxCopy();
            emit AppEvents::instance().toolboxChanged();
            window().parts().games->showList(m_list);
            window().parts().games->selectSlot(m_slot);
        });
        QVERIFY(QDir().mkpath(shipped) && QDir().mkpath(copy));
        for (const QString &folder : {shipped, copy}) {
            QFile tool(folder + QStringLiteral("/TOOL.COM"));
            QVERIFY(tool.open(QIODevice::WriteOnly) && tool.write("\xC3") == 1);
        }
        if (!copied)
            QVERIFY(QDir(copy).removeRecursively());
        App.PathToToolbox[0] = shipped;
        QCOMPARE(mounting::refreshToolboxCopy().isEmpty(), !copied);
        emit AppEvents::instance().toolboxChanged();
        m_list = list;
        m_slot = slot;
        window().parts().games->showList(m_list);
        QVERIFY(window().parts().games->selectSlot(m_slot));
        m_opened.clear();
        QStringList findings = sweepLeaving(Way::Cancel);
        findings << sweepUnchangedOk();
        QVERIFY2(findings.isEmpty(), qPrintable(findings.value(0)));
    }
};

MV_TEST_MAIN(CancelSweepTest)
#include "tst_cancelsweep.moc"
