// The menu bar's shortcuts, its menu keys and its access keys as users of other keyboard layouts
// type them (German, Swiss, French, Belgian, Czech besides US): real key presses of the layout's
// physical keys (XTest) through an X server of the test's own whose keymap setxkbmap sets, read by
// the program on the xcb platform as a user's keyboard is. A key needing Shift on the layout (the
// digits on AZERTY) is typed with Shift, as that user types it; AltGr is the layout's third level,
// never Ctrl+Alt.

#include <memory>
#include <optional>

#include <QAbstractItemView>
#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QShortcutEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include "common/MenuItems.h"
#include "common/ProgramFixture.h"
#include "common/TestMain.h"
#include "common/XDesktop.h"
#include "core/App.h"
#include "core/EmulatorVariant.h"
#include "core/Translations.h"
#include "mainwindow/GamesListWidget.h"
#include "menus/MainMenuBar.h"
#include "menus/MenuActions.h"
#include "ui/Mnemonics.h"

#ifdef MV_HAVE_XTEST
#include <xcb/xtest.h>
#endif

using namespace mvtest;

namespace {

// X keysyms of the keys the shortcuts use besides the printable ones (which are their Latin-1
// codes).
constexpr quint32 kShiftL = 0xffe1;
constexpr quint32 kControlL = 0xffe3;
constexpr quint32 kAltL = 0xffe9;
constexpr quint32 kAltGr = 0xfe03; // ISO_Level3_Shift
constexpr quint32 kF1 = 0xffbe;
// A key no shortcut of the menus takes: its press, seen by the window, says the presses before it
// were all handled.
constexpr quint32 kF12 = 0xffc9;

// "Strategy (board)": in German, a genre of the letters the other genres took.
constexpr int kBoardGenre = 12;

// A physical key and whether the layout gives its keysym with Shift.
struct PhysicalKey
{
    quint8 keycode = 0;
    bool shift = false;
};

#ifdef MV_HAVE_XTEST
// Where the server's keymap puts `keysym`: on its own (level 1) before with Shift (level 2), in the
// first group, as a user of the layout finds it on the keyboard. With `altGr`, where AltGr alone
// gives it (level 3).
std::optional<PhysicalKey> findKey(quint32 keysym, bool altGr = false)
{
    xcb_connection_t *connection = xConnection();
    const xcb_setup_t *setup = xcb_get_setup(connection);
    const int first = setup->min_keycode;
    const int count = setup->max_keycode - first + 1;
    xcb_get_keyboard_mapping_reply_t *mapping = xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, xcb_keycode_t(first), quint8(count)),
        nullptr);
    if (!mapping)
        return std::nullopt;
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(mapping);
    const int perKey = mapping->keysyms_per_keycode;
    std::optional<PhysicalKey> found;
    // The core protocol's columns: the first group's two levels, the second group's, then the
    // first group's third level.
    const int levelThree = 4;
    if (altGr) {
        for (int key = 0; key < count && perKey > levelThree; ++key) {
            if (syms[key * perKey + levelThree] == keysym) {
                found = PhysicalKey {quint8(first + key), false};
                break;
            }
        }
        free(mapping);
        return found;
    }
    for (int level = 0; level < 2 && !found && level < perKey; ++level) {
        for (int key = 0; key < count; ++key) {
            if (syms[key * perKey + level] == keysym) {
                found = PhysicalKey {quint8(first + key), level == 1};
                break;
            }
        }
    }
    free(mapping);
    return found;
}

// The keysym the layout gives `keycode` on its own.
quint32 keysymAt(quint8 keycode)
{
    xcb_connection_t *connection = xConnection();
    xcb_get_keyboard_mapping_reply_t *mapping = xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, keycode, 1), nullptr);
    if (!mapping)
        return 0;
    const quint32 keysym
        = mapping->keysyms_per_keycode > 0 ? xcb_get_keyboard_mapping_keysyms(mapping)[0] : 0;
    free(mapping);
    return keysym;
}

void fakeKey(quint8 keycode, bool press)
{
    xcb_connection_t *connection = xConnection();
    xcb_test_fake_input(connection, press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, keycode,
                        XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection);
}
#else
std::optional<PhysicalKey> findKey(quint32, bool = false)
{
    return std::nullopt;
}

void fakeKey(quint8, bool) { }
#endif

// The keysym of a key Qt names, for the keys the menus use; on the keypad where asked.
quint32 keysymOf(Qt::Key key, bool keypad)
{
    if (keypad && key == Qt::Key_Plus)
        return 0xffab; // KP_Add
    if (keypad && key == Qt::Key_Minus)
        return 0xffad; // KP_Subtract
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return quint32(key - Qt::Key_A + 'a');
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return kF1 + quint32(key - Qt::Key_F1);
    // Digits and signs: their Latin-1 codes.
    return quint32(key);
}

// Records what the window's keys reached: the shortcut events sent to the menus' actions (eaten, so
// that no command runs) and the key presses the window itself got.
class KeyRecorder : public QObject
{
public:
    struct Shortcut
    {
        QString action;
        QKeySequence keys;
        bool ambiguous;
    };
    QList<Shortcut> shortcuts;
    QList<int> presses;
    QStringList texts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Shortcut) {
            const auto *shortcut = static_cast<QShortcutEvent *>(event);
            shortcuts.append({watched->objectName(), shortcut->key(), shortcut->isAmbiguous()});
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            presses << key->key();
            texts << key->text();
        }
        return false;
    }
};

// The layout of the test's X server, as setxkbmap set it last.
QString &currentLayout()
{
    static QString layout;
    return layout;
}

} // namespace

class TestKeyLayouts : public QObject
{
    Q_OBJECT

    std::unique_ptr<menus::MenuActions> m_actions;
    std::unique_ptr<QMainWindow> m_window;
    QWidget *m_focus = nullptr;
    KeyRecorder m_recorder;

    // The X server's keymap set to `layout`, and the window's keyboard reading it: the keys around
    // the letters give the characters the server's keymap gives them (two layouts differ in some
    // of them: "-" on US keyboards, "ß" on German ones, ")" on French ones right of the digits).
    bool setLayout(const QString &layout)
    {
        if (currentLayout() == layout)
            return true;
        QProcess setxkbmap;
        setxkbmap.start(QStringLiteral("setxkbmap"),
                        {QStringLiteral("-display"), qEnvironmentVariable("DISPLAY"),
                         QStringLiteral("-layout"), layout});
        if (!setxkbmap.waitForFinished(10000) || setxkbmap.exitCode() != 0)
            return false;
        currentLayout() = layout;
#ifdef MV_HAVE_XTEST
        // The keys right of the digits and of the letters' rows, and left of the digits.
        QList<quint8> probes;
        QStringList expected;
        for (const quint8 keycode : {20, 21, 34, 35, 47, 48, 51, 49, 59, 60, 61}) {
            // A Latin-1 keysym is its character's code; a dead key types nothing alone.
            const quint32 keysym = keysymAt(keycode);
            if (keysym >= 0x20 && keysym < 0x100 && keysym != 0x7f) {
                probes << keycode;
                expected << QString(QChar(char16_t(keysym)));
            }
        }
        for (int attempt = 0; attempt < 50; ++attempt) {
            m_recorder.texts.clear();
            for (const quint8 probe : std::as_const(probes)) {
                fakeKey(probe, true);
                fakeKey(probe, false);
            }
            if (QTest::qWaitFor([&] { return m_recorder.texts.size() >= probes.size(); }, 2000)
                && m_recorder.texts == expected)
                return true;
            // A moment for the server before the next try: it may still be taking the key map.
            QTest::qWait(20);
        }
#endif
        return false;
    }

    // Presses `keys` (one combination) as a user of the layout does, then F12, and waits for the
    // window to see F12: every shortcut event the press brought has been sent by then.
    bool type(const QKeySequence &keys, QString *problem)
    {
#ifdef MV_HAVE_XTEST
        const QKeyCombination combination = keys[0];
        const std::optional<PhysicalKey> key = findKey(
            keysymOf(combination.key(), combination.keyboardModifiers() & Qt::KeypadModifier));
        if (!key) {
            *problem = QStringLiteral("no key of the layout gives %1")
                           .arg(QKeySequence(combination.key()).toString());
            return false;
        }
        const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
        QList<quint8> held;
        if (modifiers & Qt::ControlModifier)
            held << findKey(kControlL)->keycode;
        if ((modifiers & Qt::ShiftModifier) || key->shift)
            held << findKey(kShiftL)->keycode;
        if (modifiers & Qt::AltModifier)
            held << findKey(kAltL)->keycode;
        m_recorder.shortcuts.clear();
        m_recorder.presses.clear();
        for (quint8 modifier : held)
            fakeKey(modifier, true);
        fakeKey(key->keycode, true);
        fakeKey(key->keycode, false);
        for (auto it = held.crbegin(); it != held.crend(); ++it)
            fakeKey(*it, false);
        const quint8 sentinel = findKey(kF12)->keycode;
        fakeKey(sentinel, true);
        fakeKey(sentinel, false);
        if (!QTest::qWaitFor([this] { return m_recorder.presses.contains(Qt::Key_F12); }, 5000)) {
            *problem = QStringLiteral("the window did not get the keys");
            return false;
        }
        return true;
#else
        Q_UNUSED(keys);
        *problem = QStringLiteral("built without XTest");
        return false;
#endif
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!noXServer().isEmpty())
            QSKIP(qPrintable(noXServer()));
        if (QStandardPaths::findExecutable(QStringLiteral("setxkbmap")).isEmpty())
            QSKIP("setxkbmap is not installed (Debian: apt-get install x11-xkb-utils)");
#ifndef MV_HAVE_XTEST
        QSKIP("built without XTest (Debian: apt-get install libxcb-xtest0-dev)");
#endif
        resetAppForTesting();
        m_window = std::make_unique<QMainWindow>();
        m_actions = std::make_unique<menus::MenuActions>(nullptr);
        // The rules would hold back most items without a main window's list: every shortcut
        // is to act here.
        QObject::disconnect(qApp, nullptr, m_actions.get(), nullptr);
        auto *bar = new menus::MainMenuBar(m_actions.get(), m_window.get());
        m_window->setMenuBar(bar);
        m_focus = new QWidget(m_window.get());
        m_focus->setFocusPolicy(Qt::StrongFocus);
        m_window->setCentralWidget(m_focus);
        m_focus->installEventFilter(&m_recorder);
        for (QAction *action : m_actions->actions()) {
            action->setEnabled(true);
            action->installEventFilter(&m_recorder);
        }
        m_window->resize(800, 600);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // No window manager gives it the focus: it takes it itself.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_focus->setFocus();
        QTRY_VERIFY(m_focus->hasFocus());
    }

    // The tests with a program of their own leave its window active.
    void init()
    {
        if (!m_window || m_window->isActiveWindow())
            return;
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_focus->setFocus();
    }

    void cleanupTestCase()
    {
        m_window.reset();
        m_actions.reset();
    }

    // Every menu item's shortcut, typed on each layout as its user types it, reaches that item
    // alone.
    void eachShortcutReachesItsItem_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QKeySequence>("keys");
        for (const char *layout : {"us", "de", "ch", "fr", "be", "cz"}) {
            for (const menus::MenuItemEntry &entry : menus::menuItems()) {
                if (!entry.shortcut || !*entry.shortcut)
                    continue;
                const QString name = menus::objectNameOf({entry.item, entry.index});
                const QKeySequence keys(QString::fromLatin1(entry.shortcut),
                                        QKeySequence::PortableText);
                QTest::addRow("%s %s %s", layout, entry.shortcut, qPrintable(name))
                    << QString::fromLatin1(layout) << name << keys;
            }
            // Help answers F1 besides its own keys.
            QTest::addRow("%s F1 help", layout)
                << QString::fromLatin1(layout) << QStringLiteral("MvHelpMenuitem0")
                << QKeySequence(Qt::Key_F1);
            // Plus and minus are on the keypad of every layout too.
            QTest::addRow("%s Ctrl+keypad plus", layout)
                << QString::fromLatin1(layout) << QStringLiteral("AddGamesMenu0")
                << QKeySequence(
                       QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus));
            QTest::addRow("%s Ctrl+keypad minus", layout)
                << QString::fromLatin1(layout) << QStringLiteral("AddGamesMenu1")
                << QKeySequence(
                       QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus));
        }
    }

    void eachShortcutReachesItsItem()
    {
        QFETCH(QString, layout);
        QFETCH(QString, item);
        QFETCH(QKeySequence, keys);
        QVERIFY2(setLayout(layout), qPrintable(QStringLiteral("layout %1 not set").arg(layout)));
        QString problem;
        QVERIFY2(type(keys, &problem), qPrintable(problem));
        // Where the layout gives the key with Shift alone (the digits on AZERTY and Czech
        // keyboards), Shift and the key are the key itself to Qt, and a shortcut that holds Shift
        // besides is the one without Shift: Ctrl+Shift+Alt+0 chooses Ctrl+Alt+0's genre there.
        const QKeyCombination combination = keys[0];
        const std::optional<PhysicalKey> key = findKey(
            keysymOf(combination.key(), combination.keyboardModifiers() & Qt::KeypadModifier));
        if (key && key->shift && (combination.keyboardModifiers() & Qt::ShiftModifier))
            QEXPECT_FAIL("", "no keys of this layout give the shortcut: Shift makes the key",
                         Continue);
        QStringList reached;
        for (const KeyRecorder::Shortcut &shortcut : std::as_const(m_recorder.shortcuts))
            reached << QStringLiteral("%1 (%2%3)")
                           .arg(shortcut.action, shortcut.keys.toString(),
                                shortcut.ambiguous ? QStringLiteral(", ambiguous") : QString());
        QVERIFY2(m_recorder.shortcuts.size() == 1 && !m_recorder.shortcuts.constFirst().ambiguous
                     && m_recorder.shortcuts.constFirst().action == item,
                 qPrintable(QStringLiteral("reached: ") + reached.join(QStringLiteral(", "))));
    }

    // AltGr and a key types the layout's third character of the key (the German "@" on Q, "€" on
    // E, the braces on 7 and 0): no shortcut of Ctrl+Alt takes it, as Ctrl+Alt+E would on a
    // system that reads AltGr as Ctrl+Alt.
    void altGrTypesItsCharacterAndNoShortcut_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("character");
        for (const char *layout : {"de", "fr"}) {
            for (const char16_t c : u"@€{[]}\\~|") {
                if (c)
                    QTest::addRow("%s %s", layout, qPrintable(QString(QChar(c))))
                        << QString::fromLatin1(layout) << QString(QChar(c));
            }
        }
    }

    void altGrTypesItsCharacterAndNoShortcut()
    {
        QFETCH(QString, layout);
        QFETCH(QString, character);
        QVERIFY2(setLayout(layout), qPrintable(QStringLiteral("layout %1 not set").arg(layout)));
        // X names the euro sign apart; the others are their Latin-1 codes.
        const quint32 keysym
            = character == QStringLiteral("€") ? 0x20ac : character.at(0).unicode();
        const std::optional<PhysicalKey> key = findKey(keysym, true);
        if (!key)
            QSKIP("AltGr gives no such character on this layout");
        const std::optional<PhysicalKey> altGr = findKey(kAltGr);
        QVERIFY(altGr);
        m_recorder.shortcuts.clear();
        m_recorder.presses.clear();
        m_recorder.texts.clear();
        fakeKey(altGr->keycode, true);
        fakeKey(key->keycode, true);
        fakeKey(key->keycode, false);
        fakeKey(altGr->keycode, false);
        const quint8 sentinel = findKey(kF12)->keycode;
        fakeKey(sentinel, true);
        fakeKey(sentinel, false);
        QTRY_VERIFY(m_recorder.presses.contains(Qt::Key_F12));
        QStringList taken;
        for (const KeyRecorder::Shortcut &shortcut : std::as_const(m_recorder.shortcuts))
            taken << shortcut.action;
        QVERIFY2(taken.isEmpty(), qPrintable(QStringLiteral("taken by ") + taken.join(u',')));
        QVERIFY(m_recorder.texts.contains(character));
    }

    // F10 opens the first menu from anywhere in the main window, and the menu key and Shift+F10
    // open the Games menu from the games list, on every layout.
    void menuKeysOpenTheirMenus_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<int>("menu");
        for (const char *layout : {"us", "de", "fr"}) {
            QTest::addRow("%s F10", layout)
                << QString::fromLatin1(layout) << 0xffc7 << false << int(menus::TopMenu::File);
            QTest::addRow("%s Shift+F10", layout)
                << QString::fromLatin1(layout) << 0xffc7 << true << int(menus::TopMenu::Games);
            QTest::addRow("%s menu key", layout)
                << QString::fromLatin1(layout) << 0xff67 << false << int(menus::TopMenu::Games);
        }
    }

    void menuKeysOpenTheirMenus()
    {
        QFETCH(QString, layout);
        QFETCH(int, key);
        QFETCH(bool, shift);
        QFETCH(int, menu);
        QVERIFY2(setLayout(layout), qPrintable(QStringLiteral("layout %1 not set").arg(layout)));
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        MainWindow &window = *program.window;
        auto *bar = qobject_cast<menus::MainMenuBar *>(window.menuBar());
        QVERIFY(bar);
        auto *list = window.findChild<QAbstractItemView *>(QStringLiteral("GametitleLb"));
        QVERIFY(list);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        const std::optional<PhysicalKey> pressed = findKey(quint32(key));
        QVERIFY(pressed);
        const quint8 shiftKey = findKey(kShiftL)->keycode;
        if (shift)
            fakeKey(shiftKey, true);
        fakeKey(pressed->keycode, true);
        fakeKey(pressed->keycode, false);
        if (shift)
            fakeKey(shiftKey, false);
        QMenu *opened = bar->menu(menus::TopMenu(menu));
        QTRY_VERIFY(opened->isVisible());
        QTest::keyClick(opened, Qt::Key_Escape);
        QTRY_VERIFY(!opened->isVisible());
    }

    // A German access key on an umlaut or "ß" is reached as any letter is: Alt and the key of
    // the German keyboard open a menu so titled, and the key alone chooses such an item of an
    // open menu (Qt reads both as the upper-case letter, "ß" as itself).
    void umlautAccessKeysAreReached_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("item");
        QTest::newRow("Ä") << "de"
                           << "&Ärger"
                           << "&Äpfel";
        QTest::newRow("Ö") << "de"
                           << "&Öl"
                           << "&Öfen";
        QTest::newRow("Ü") << "de"
                           << "&Über"
                           << "&Übung";
        QTest::newRow("ß") << "de"
                           << "Fu&ß"
                           << "Ma&ße";
        QTest::newRow("Ü, Swiss") << "ch"
                                  << "&Über"
                                  << "&Übung";
    }

    void umlautAccessKeysAreReached()
    {
        QFETCH(QString, layout);
        QFETCH(QString, title);
        QFETCH(QString, item);
        QVERIFY2(setLayout(layout), qPrintable(QStringLiteral("layout %1 not set").arg(layout)));
        QMainWindow window;
        auto *bar = window.menuBar();
        bar->addMenu(QStringLiteral("&Datei"))->addAction(QStringLiteral("&Neu"));
        QMenu *menu = bar->addMenu(title);
        menu->addAction(QStringLiteral("&Andere"));
        QAction *chosen = menu->addAction(item);
        QSignalSpy triggered(chosen, &QAction::triggered);
        window.setCentralWidget(new QWidget(&window));
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const auto press = [](QChar letter, bool alt) {
            const std::optional<PhysicalKey> key = findKey(letter.toLower().unicode());
            if (!key)
                return false;
            const quint8 altKey = findKey(kAltL)->keycode;
            const quint8 shiftKey = findKey(kShiftL)->keycode;
            if (alt)
                fakeKey(altKey, true);
            if (key->shift)
                fakeKey(shiftKey, true);
            fakeKey(key->keycode, true);
            fakeKey(key->keycode, false);
            if (key->shift)
                fakeKey(shiftKey, false);
            if (alt)
                fakeKey(altKey, false);
            return true;
        };
        QVERIFY2(press(ui::mnemonicOf(title), true), "no key of the layout gives it");
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(press(ui::mnemonicOf(item), false));
        QTRY_COMPARE(triggered.count(), 1);
    }

    // Alt and each top menu's letter opens that menu, and each item's letter in the open menu
    // chooses that item, typed on the keyboard of the menus' language (umlauts on the German
    // one's own keys), also on the narrow screen's short titles.
    void eachAccessKeyReachesItsMenuAndItem_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("screenWidth");
        // The genre of the first of the user's two games (the menu offers the genres listed);
        // -1 keeps the fixture's.
        QTest::addColumn<int>("genre");
        QTest::newRow("German on a German keyboard") << "de"
                                                     << "de" << 1600 << -1;
        QTest::newRow("German on a German keyboard, a board game") << "de"
                                                                   << "de" << 1600 << kBoardGenre;
        QTest::newRow("German on a German keyboard, short titles") << "de"
                                                                   << "de" << 800 << -1;
        QTest::newRow("German on a Swiss keyboard") << "de"
                                                    << "ch" << 1600 << -1;
        QTest::newRow("English on a French keyboard") << "en"
                                                      << "fr" << 1600 << -1;
        QTest::newRow("English on a French keyboard, a board game") << "en"
                                                                    << "fr" << 1600 << kBoardGenre;
        QTest::newRow("English on a US keyboard") << "en"
                                                  << "us" << 1600 << -1;
    }

    void eachAccessKeyReachesItsMenuAndItem()
    {
        QFETCH(QString, language);
        QFETCH(QString, layout);
        QFETCH(int, screenWidth);
        QFETCH(int, genre);
        QVERIFY2(setLayout(layout), qPrintable(QStringLiteral("layout %1 not set").arg(layout)));
        std::unique_ptr<QTranslator> texts;
        std::unique_ptr<QTranslator> qt;
        if (language != QLatin1String("en")) {
            texts.reset(core::installTranslation(QLocale(language),
                                                 {QStringLiteral(MV_PROGRAM_CATALOGUES)}));
            QVERIFY(texts);
            qt.reset(core::installQtTranslation(texts.get(), QLocale(language)));
        }
        // The program with two games of the user's and an emulator, so that the items of a game
        // and of DOSBox are offered.
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        App.PathToDosbox = QStringLiteral(MV_FAKE_EMULATOR);
        App.EnableDOSMenus = true;
        App.ShowRunMenuVar = true;
        if (genre >= 0)
            App.Games[std::size_t(core::kFirstUserGameSlot)].GameGenre = genre;
        MainWindow &window = *program.window;
        // The list read afresh, with the genre.
        window.parts().games->showList(1);
        auto *bar = qobject_cast<menus::MainMenuBar *>(window.menuBar());
        QVERIFY(bar);
        bar->fitTitles(screenWidth);
        auto *actions = window.findChild<menus::MenuActions *>(QStringLiteral("MenuActions"));
        QVERIFY(actions);
        // The items' commands are not run: each choice is only recorded.
        QStringList chosen;
        for (QAction *action : actions->actions()) {
            QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
            QObject::connect(action, &QAction::triggered, &window,
                             [&chosen, action] { chosen << action->objectName(); });
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QStringList problems;
        // Presses the key of `letter` on the layout, Alt held where asked.
        const auto press = [&](QChar letter, bool alt) {
            const std::optional<PhysicalKey> key = findKey(letter.toLower().unicode());
            if (!key) {
                problems << QStringLiteral("no key of the layout gives \"%1\"").arg(letter);
                return false;
            }
            const quint8 altKey = findKey(kAltL)->keycode;
            const quint8 shiftKey = findKey(kShiftL)->keycode;
            if (alt)
                fakeKey(altKey, true);
            if (key->shift)
                fakeKey(shiftKey, true);
            fakeKey(key->keycode, true);
            fakeKey(key->keycode, false);
            if (key->shift)
                fakeKey(shiftKey, false);
            if (alt)
                fakeKey(altKey, false);
            return true;
        };
        const auto openMenu = [&](QAction *title) {
            const QChar letter = ui::mnemonicOf(title->text());
            if (letter.isNull()) {
                problems << QStringLiteral("\"%1\" has no access key").arg(title->text());
                return false;
            }
            if (!press(letter, true))
                return false;
            if (!QTest::qWaitFor([&] { return title->menu()->isVisible(); }, 3000)) {
                problems << QStringLiteral("Alt+%1 did not open \"%2\"").arg(letter, title->text());
                return false;
            }
            return true;
        };
        const auto closeMenus = [&] {
            for (int i = 0; i < 4 && QApplication::activePopupWidget(); ++i) {
                QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
                QCoreApplication::processEvents();
            }
            if (!QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 2000))
                problems << QStringLiteral("Esc did not close the menus");
            // Esc leaves the bar itself active; a click elsewhere would too.
            bar->setActiveAction(nullptr);
            window.activateWindow();
            if (!QTest::qWaitFor([&] { return window.isActiveWindow(); }, 2000))
                problems << QStringLiteral("the window did not take the focus back");
        };
        for (QAction *title : bar->actions()) {
            if (!title->isVisible() || !title->menu())
                continue;
            if (!openMenu(title)) {
                closeMenus();
                continue;
            }
            QList<QAction *> items;
            for (QAction *item : title->menu()->actions()) {
                if (item->isVisible() && item->isEnabled() && !item->isSeparator())
                    items << item;
            }
            closeMenus();
            for (QAction *item : std::as_const(items)) {
                if (!openMenu(title))
                    break;
                const QChar letter = ui::mnemonicOf(item->text());
                if (letter.isNull()) {
                    problems << QStringLiteral("\"%1\" has no access key").arg(item->text());
                } else {
                    chosen.clear();
                    if (press(letter, false)) {
                        const bool reached = QTest::qWaitFor(
                            [&] {
                                return item->menu() ? item->menu()->isVisible()
                                                    : chosen.contains(item->objectName());
                            },
                            3000);
                        if (!reached)
                            problems << QStringLiteral("%1 in \"%2\" did not choose \"%3\"")
                                            .arg(letter, title->text(), item->text());
                    }
                }
                closeMenus();
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

int main(int argc, char **argv)
{
    const std::unique_ptr<QProcess> server = mvtest::startXServer();
    TestKeyLayouts test;
    return mvtest::runTest(&test, argc, argv);
}

#include "tst_keylayouts.moc"
