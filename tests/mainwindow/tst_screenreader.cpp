// The started program as a screen reader on Linux hears it: read through the accessibility bus of
// a desktop of the test's own, as Qt's bridge passes it to AT-SPI, with the keys a user presses.
// Run in English, and in German (MV_READER_LANGUAGE=de) from the catalogue the program ships.

#include <algorithm>
#include <optional>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWizard>

#include "common/CountSerialPortsOpener.h"
#include "common/FactsFixtures.h"
#include "common/FileDialogs.h"
#include "common/ProgramFixture.h"
#include "common/ProgramMessageBoxes.h"
#include "common/ScreenReader.h"
#include "common/TestMain.h"
#include "core/AppEvents.h"
#include "core/BuildTag.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/Translations.h"
#include "emulator/ConsoleWindow.h"
#include "gamefiles/GameInfoDialog.h"
#include "gamefiles/GameInfoTexts.h"
#include "gamefiles/ToolboxEntrySheet.h"
#include "images/ImageMakerWizard.h"
#include "mainwindow/GamesListModel.h"
#include "mainwindow/GamesListWidget.h"
#include "mainwindow/PageHostWidget.h"
#include "mainwindow/ShellPageTable.h"
#include "mounting/DriveTexts.h"
#include "mounting/ToolboxDrive.h"
#include "preferences/PreferencesTexts.h"
#include "preferences/PreferencesWindow.h"
#include "settings/autoexec/AutoexecEditorDialog.h"
#include "settings/cpu/AdvancedCyclesDialog.h"
#include "settings/cpu/CyclesDialog.h"
#include "settings/keyboard/CodePageSheet.h"
#include "settings/memory/MemTexts.h"
#include "settings/network/CountSerialPortsWindow.h"
#include "settings/network/NetworkPage.h"
#include "settings/network/NetworkTexts.h"
#include "ui/EveryWindow.h"
#include "ui/KeyboardTexts.h"
#include "ui/MachineTile.h"
#include "ui/MessageDialog.h"
#include "ui/MountKindTiles.h"
#include "ui/SegmentedWidget.h"
#include "ui/TextSizeControl.h"
#include "ui/UpDownArrows.h"
#include "windows/ContentViewerDialog.h"
#include "windows/MountCommandsWindow.h"
#include "windows/ShortcutsWindow.h"

using namespace mvtest;
using mainwindow::ShellPage;

namespace {

constexpr qint64 kGame = core::kFirstUserGameSlot;

QWidget *focused()
{
    return QApplication::focusWidget();
}

// A key pressed and let go where the keyboard is.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focus = focused();
    QVERIFY(focus);
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(focus, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(focus, &up);
    QApplication::processEvents();
}

// Preferences open over the main window, closed again as this ends.
class OpenPreferences
{
public:
    explicit OpenPreferences(QWidget *main)
        : m_window(preferences::openPreferencesWindow(main))
    {
        // With no window manager, the X server may keep the keyboard in the main window.
        if (m_window)
            QApplication::setActiveWindow(m_window);
    }
    ~OpenPreferences()
    {
        if (m_window)
            m_window->reject();
    }
    OpenPreferences(const OpenPreferences &) = delete;
    OpenPreferences &operator=(const OpenPreferences &) = delete;

    // Whether it is open and has the keyboard.
    bool ready() const
    {
        return m_window
            && QTest::qWaitFor([this] { return QApplication::activeWindow() == m_window; });
    }
    preferences::PreferencesWindow *operator->() const { return m_window; }

private:
    QPointer<preferences::PreferencesWindow> m_window;
};

template<class W> W *child(const QObject *in, const char *name)
{
    return in->findChild<W *>(QLatin1String(name));
}

// A window of its own, shown with the keyboard in it, closed again as this ends.
template<class W> class Shown
{
public:
    explicit Shown(std::unique_ptr<W> window)
        : m_window(std::move(window))
    {
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
    }
    bool ready() const { return QTest::qWaitForWindowExposed(m_window.get()); }
    W *operator->() const { return m_window.get(); }
    W *get() const { return m_window.get(); }

private:
    std::unique_ptr<W> m_window;
};

// Without the colon or the ellipsis of a caption: the name a reader hears alike.
QString heardAlike(QString text)
{
    text = text.simplified().remove(QLatin1Char('&'));
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QChar(0x2026)))
        text.chop(1);
    return text.toLower();
}

// The Display page's strip of machine tiles made to scroll while this lives: under a DOSBox-X
// build, as narrow as the window goes, it holds fewer tiles than the emulator offers families
// (DOSBox's seven all stand on tiles of their own widths). The build and the window's size come
// back as it ends.
class ScrollingMachineStrip
{
public:
    explicit ScrollingMachineStrip(QWidget *window)
        : m_window(window)
        , m_tag(App.DosbMbStr)
        , m_built(App.dbCreationdate)
        , m_size(window->size())
    {
        App.DosbMbStr = core::parseBuildTag(QStringLiteral("DBox-X"));
        App.dbCreationdate = QStringLiteral("2020");
        Q_EMIT AppEvents::instance().emulatorChanged();
        window->resize(window->minimumSize().width(), window->height());
    }
    ~ScrollingMachineStrip()
    {
        App.DosbMbStr = m_tag;
        App.dbCreationdate = m_built;
        Q_EMIT AppEvents::instance().emulatorChanged();
        m_window->resize(m_size);
    }
    ScrollingMachineStrip(const ScrollingMachineStrip &) = delete;
    ScrollingMachineStrip &operator=(const ScrollingMachineStrip &) = delete;

    // The strip's scroll bar once it scrolls; null where it does not.
    QScrollBar *scrollBar() const
    {
        auto *scroll = m_window->findChild<QScrollBar *>(QStringLiteral("GraphicsScrollBar"));
        return scroll && QTest::qWaitFor([scroll] { return scroll->maximum() > 0; }) ? scroll
                                                                                     : nullptr;
    }

private:
    QWidget *m_window;
    core::BuildTag m_tag;
    QString m_built;
    QSize m_size;
};

// The add-games wizard opened from the main window's "+", closed again as this ends.
class OpenWizard
{
public:
    explicit OpenWizard(QWidget *main)
    {
        main->findChild<QAbstractButton *>(QStringLiteral("AddGmsBtn"))->click();
        (void)QTest::qWaitFor([this] {
            m_wizard = qobject_cast<QWizard *>(QApplication::activeModalWidget());
            return !m_wizard.isNull();
        });
    }
    ~OpenWizard()
    {
        if (m_wizard)
            m_wizard->reject();
    }
    OpenWizard(const OpenWizard &) = delete;
    OpenWizard &operator=(const OpenWizard &) = delete;

    // Whether it is open and shows the floppy disk's page, which Next leads to from its first.
    bool onFloppyPage() const
    {
        if (!m_wizard || !QTest::qWaitForWindowExposed(m_wizard))
            return false;
        m_wizard->findChild<QAbstractButton *>(QStringLiteral("PgPnl0Radio0"))->click();
        m_wizard->button(QWizard::NextButton)->click();
        return QTest::qWaitFor([this] { return m_wizard->currentId() == 1; });
    }
    QWizard *get() const { return m_wizard; }
    QWizard *operator->() const { return m_wizard; }

private:
    QPointer<QWizard> m_wizard;
};

// Whether the test reads the program in a language of its catalogue, not in its own English.
bool translated()
{
    return !qEnvironmentVariableIsEmpty("MV_READER_LANGUAGE");
}

// What Qt's bridge says of the actions of a control in English, which Qt's catalogue of the
// user's language translates.
const QStringList &englishActionTexts()
{
    static const QStringList texts {
        QStringLiteral("Press"),    QStringLiteral("Triggers the action"),
        QStringLiteral("Toggle"),   QStringLiteral("Toggles the state"),
        QStringLiteral("ShowMenu"), QStringLiteral("Shows the menu"),
        QStringLiteral("SetFocus"), QStringLiteral("Sets the focus"),
        QStringLiteral("Increase"), QStringLiteral("Increase the value"),
        QStringLiteral("Decrease"), QStringLiteral("Decrease the value")};
    return texts;
}

// The window of the program on screen named `name`, if one is.
QWidget *shownWindowNamed(const char *name)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String(name) && top->isVisible())
            return top;
    }
    return nullptr;
}

QString saidAll(const QList<ReadEvent> &events)
{
    QStringList lines;
    for (const ReadEvent &event : events)
        lines << event.said();
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class ScreenReaderTest : public QObject
{
    Q_OBJECT

public:
    explicit ScreenReaderTest(const AccessibilityBus &bus)
        : m_bus(bus)
    {
    }

private:
    const AccessibilityBus &m_bus;
    ProgramFixture m_program;
    std::unique_ptr<ScreenReader> m_reader;

    MainWindow &window() { return *m_program.window; }
    ScreenReader &reader() { return *m_reader; }
    // Waits until the window's one-second tick has come `count` times more; whether it has.
    bool ticksCame(int count)
    {
        auto *tick = window().findChild<QTimer *>(QStringLiteral("Timer1"));
        if (!tick)
            return false;
        QSignalSpy ticks(tick, &QTimer::timeout);
        while (ticks.size() < count) {
            if (!ticks.wait(5000))
                return false;
        }
        return true;
    }

    ReadObject read(QWidget *widget) { return reader().read(widget); }

    // Checks that the reader is told `control`, which has the keyboard, is now described by
    // `note`, and that it has `own` description back once Tab takes the keyboard on.
    void describedByNoteWhileItStays(QWidget *control, const QString &note, const QString &own)
    {
        const QString path = ScreenReader::busPathOf(control);
        const auto describedByNote = [&] {
            const QList<ReadEvent> told = reader().takeEvents();
            return std::any_of(told.cbegin(), told.cend(), [&](const ReadEvent &event) {
                return event.type == QLatin1String("object:property-change:accessible-description")
                    && event.id == path && event.description == note;
            });
        };
        QVERIFY2(QTest::qWaitFor(describedByNote), qPrintable(read(control).said()));
        QCOMPARE(read(control).description, note);
        press(Qt::Key_Tab);
        QTRY_VERIFY(!control->hasFocus());
        QTRY_COMPARE(read(control).description, own);
    }

    // Checks that of the main window only `control` claims the focus, with the one part of it
    // (its tab or cell) named `current` if one is given, and gives that part.
    void claimsOnlyWithItsPart(QWidget *control, const QString &current = QString(),
                               ReadObject *part = nullptr)
    {
        const ReadObject own = read(control);
        QVERIFY2(own.has("focused"), qPrintable(own.said()));
        QList<ReadObject> parts;
        QStringList others;
        for (const ReadObject &object : reader().focused(&window())) {
            if (object.id == own.id)
                continue;
            if (object.path.size() == own.path.size() + 1
                && std::equal(own.path.begin(), own.path.end(), object.path.begin()))
                parts << object;
            else
                others << object.said();
        }
        QVERIFY2(others.isEmpty(), qPrintable(others.join(u'\n')));
        if (current.isEmpty()) {
            QCOMPARE(parts.size(), 0);
            return;
        }
        QCOMPARE(parts.size(), 1);
        QCOMPARE(parts.first().name, current);
        if (part)
            *part = parts.first();
    }

    // The main window shown with the keyboard in it, `page` on show.
    void start(ShellPage page)
    {
        window().show();
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        window().parts().games->showList(1);
        QVERIFY(window().parts().games->selectSlot(kGame));
        window().showToolbarPage(page);
        QApplication::processEvents();
        reader().takeEvents();
    }

    // The main window shown as start() shows it, with the keyboard in the game's title field,
    // which `field` is set to.
    void startInTheTitleField(QLineEdit **field)
    {
        start(ShellPage::GameInfo);
        auto *title = window().findChild<QLineEdit *>(QStringLiteral("GameInfoField0"));
        QVERIFY(title && title->isVisible());
        title->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(title->hasFocus());
        *field = title;
    }

private slots:
    void initTestCase()
    {
        MV_REQUIRE_ACCESSIBILITY_BUS(m_bus);
        if (const QString language = qEnvironmentVariable("MV_READER_LANGUAGE");
            !language.isEmpty()) {
            const QTranslator *program = core::installTranslation(
                QLocale(language), {QFileInfo(QStringLiteral(MV_PROGRAM)).absolutePath()});
            QVERIFY(program);
            // And Qt's own beside it, as main() loads them: the words of Qt's bridge.
            QVERIFY(core::installQtTranslation(program, QLocale(language)));
        }
        // As main() does.
        ui::installWhatEveryWindowShares();
        QVERIFY(m_program.startWithTwoGames());
        m_reader = std::make_unique<ScreenReader>();
        QVERIFY(reader().ready());
    }
    void cleanupTestCase()
    {
        m_reader.reset();
        m_program.window.reset();
    }

    // The cycles slider's scale is the counts its positions show, written as the program shows
    // numbers: in the forms of the locale its texts speak, which is the system's own where the
    // program has no catalogue of its language or speaks the system's language. A reader gets the
    // count shown, its ends and, setting a count, the position that shows it, whatever the forms.
    // Swiss, Indian and Arabic-Indic forms were read as 120, 1.2 and 0.
    void cyclesSliderReadsTheCountItShowsInEveryForm_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char *name : {"en_US", "de_DE", "de_CH", "en_IN", "ar_EG", "fa_IR"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void cyclesSliderReadsTheCountItShowsInEveryForm()
    {
        QFETCH(QString, locale);
        const QLocale before;
        const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        QLocale::setDefault(QLocale(locale));
        GameSlot game = App.Games[kGame];
        game.CpuCyclType = QStringLiteral("fixed");
        game.cpucycling = 120;
        game.MaxCpuCycles = 200;
        Shown dialog(std::make_unique<settings::CyclesDialog>(game));
        QVERIFY(dialog.ready());
        auto *slider = child<QSlider>(dialog.get(), "Slider1");
        QCOMPARE(slider->value(), 120);
        const ReadObject read = reader().read(slider);
        QVERIFY2(read.value && read.minimum && read.maximum, qPrintable(read.said()));
        QCOMPARE(*read.value, 120000.0);
        QCOMPARE(*read.minimum, 1000.0);
        QCOMPARE(*read.maximum, 200000.0);
        QVERIFY(reader().setValue(read, 150000));
        QTRY_COMPARE(slider->value(), 150);
    }

    // The count field beside the slider shows plain digits whatever the locale, as the program's
    // other number fields do; a reader reads those digits and the field's value, and a count it
    // types in plain digits is taken.
    void cyclesFieldReadsThePlainDigitsItShows_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char *name : {"en_US", "de_DE", "ar_EG", "fa_IR"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void cyclesFieldReadsThePlainDigitsItShows()
    {
        QFETCH(QString, locale);
        const QLocale before;
        const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        QLocale::setDefault(QLocale(locale));
        GameSlot game = App.Games[kGame];
        game.CpuCyclType = QStringLiteral("fixed");
        game.cpucycling = 120;
        game.MaxCpuCycles = 200;
        Shown dialog(std::make_unique<settings::CyclesDialog>(game));
        QVERIFY(dialog.ready());
        auto *field = child<QSpinBox>(dialog.get(), "SliderLabel");
        QCOMPARE(field->text(), QStringLiteral("120000"));
        const ReadObject read = reader().read(field);
        QCOMPARE(read.text, QStringLiteral("120000"));
        QVERIFY2(read.value, qPrintable(read.said()));
        QCOMPARE(*read.value, 120000.0);
    }

    // A closed drop-down says its value as its name, its caption through the label it is labelled
    // by (here a sentence the check box above it must not stand in for), and a value chosen with
    // the arrow keys as a change of its name.
    void dropDownSaysItsValueAndItsCaption()
    {
        start(ShellPage::GameInfo);
        OpenPreferences prefs(&window());
        QVERIFY(prefs.ready());
        auto *tile
            = prefs->findChild<QToolButton *>(QStringLiteral("PrefsToolitemMvSettingsButton"));
        QVERIFY(tile);
        tile->click();
        auto *letter = prefs->findChild<QComboBox *>(QStringLiteral("PrefsPopupMenu1"));
        QVERIFY(letter && letter->isVisible());
        const ReadObject drop = read(letter);
        QCOMPARE(drop.role, QStringLiteral("combo box"));
        QCOMPARE(drop.name, letter->currentText());
        QCOMPARE(drop.relations.value(QStringLiteral("labelled-by")),
                 QStringList {preferences::MountToolbToDrive1Text().trimmed()});
        QVERIFY2(!drop.description.contains(preferences::PrefsMinimizeText())
                     && !drop.name.contains(preferences::PrefsMinimizeText()),
                 qPrintable(drop.said()));

        // The run delay beside it, changed by the arrow keys (Toolbox letters in use are not
        // offered).
        auto *delay = prefs->findChild<QComboBox *>(QStringLiteral("PrefsPopupMenu2"));
        QVERIFY(delay && delay->count() > 1);
        QCOMPARE(read(delay).relations.value(QStringLiteral("labelled-by")),
                 QStringList {preferences::PrefsDelay1Text()});
        delay->setFocus(Qt::TabFocusReason);
        QCOMPARE(focused(), delay);
        reader().takeEvents();
        const QString before = delay->currentText();
        press(delay->currentIndex() + 1 < delay->count() ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY(delay->currentText() != before);
        const QList<ReadEvent> events = reader().takeEvents();
        const bool told = std::any_of(events.cbegin(), events.cend(), [&](const ReadEvent &e) {
            return e.type == QLatin1String("object:property-change:accessible-name")
                && e.name == delay->currentText();
        });
        QVERIFY2(told, qPrintable(saidAll(events)));
        QCOMPARE(read(delay).name, delay->currentText());
    }

    // A slider says the value it shows ("16 MB"), not its position, and tells a change of it; its
    // value and range are in megabytes.
    void sliderSaysTheValueItShows()
    {
        start(ShellPage::Memory);
        auto *slider = window().findChild<QSlider *>(QStringLiteral("MemSlider"));
        QVERIFY(slider && slider->isVisible());
        auto *shown = window().findChild<QLabel *>(QStringLiteral("MemSubLabel0"));
        QVERIFY(shown);
        // The size it shows, not its position.
        QVERIFY2(shown->text().contains(QLatin1String("MB")), qPrintable(shown->text()));
        slider->setFocus(Qt::TabFocusReason);
        const ReadObject before = read(slider);
        QCOMPARE(before.role, QStringLiteral("slider"));
        QVERIFY2(before.description.contains(shown->text()), qPrintable(before.said()));
        reader().takeEvents();
        press(slider->value() < slider->maximum() ? Qt::Key_Right : Qt::Key_Left);
        const QList<ReadEvent> events = reader().takeEvents();
        const bool told = std::any_of(events.cbegin(), events.cend(), [&](const ReadEvent &e) {
            return e.type == QLatin1String("object:property-change:accessible-description")
                && e.description.contains(shown->text());
        });
        QVERIFY2(told, qPrintable(saidAll(events) + QLatin1Char('\n') + shown->text()));
        // Its value is the size in megabytes, and one set by the reader moves it to that size.
        const ReadObject after = read(slider);
        QVERIFY(after.value && after.minimum && after.maximum);
        QCOMPARE(*after.value, shown->text().section(QLatin1Char(' '), 0, 0).toDouble());
        QCOMPARE(*after.minimum, 1.0);
        QVERIFY(*after.maximum > *after.value);
    }

    // An arrow beside a slider or a field steps its value while the keyboard stays on the arrow,
    // where a reader is and speaks what changes: the arrow is described by the value it stepped
    // to (the text shown beside the slider, the field's number), and as it loses the keyboard, by
    // what it was before. A reader used to hear nothing of the new value.
    void arrowTellsTheValueItStepsTo_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("arrow");
        QTest::addColumn<QString>("stepped");
        QTest::newRow("memory size") << int(ShellPage::Memory) << QStringLiteral("MemUpDown0Up")
                                     << QStringLiteral("MemSlider");
        QTest::newRow("mouse sensitivity")
            << int(ShellPage::InputDevices) << QStringLiteral("UpDownMouse0Down")
            << QStringLiteral("MouseSlider0");
        QTest::newRow("mixer") << int(ShellPage::Mixer) << QStringLiteral("UpDownArrowMxr0Up")
                               << QStringLiteral("MixerSlider0");
        QTest::newRow("loadfix field") << int(ShellPage::Memory) << QStringLiteral("MemUpDown1Up")
                                       << QStringLiteral("MemField");
    }
    void arrowTellsTheValueItStepsTo()
    {
        QFETCH(int, page);
        QFETCH(QString, arrow);
        QFETCH(QString, stepped);
        start(ShellPage(page));
        // The field's arrows step only while the box above them is on.
        auto *loadfix = window().findChild<QCheckBox *>(QStringLiteral("MemLfCb"));
        const bool loadfixWasOn = loadfix && loadfix->isChecked();
        if (stepped == QLatin1String("MemField") && loadfix && !loadfixWasOn)
            loadfix->click();
        const auto loadfixBack = qScopeGuard([&] {
            if (loadfix && loadfix->isChecked() != loadfixWasOn)
                loadfix->click();
        });
        auto *button = window().findChild<QToolButton *>(arrow);
        QWidget *control = window().findChild<QWidget *>(stepped);
        QVERIFY(button && button->isVisible() && button->isEnabled() && control);
        const auto valueOf = [this, control] {
            const ReadObject shown = read(control);
            // A slider is described by the text shown beside it where that says more than its
            // value's number; a field reads its own.
            if (qobject_cast<QAbstractSlider *>(control))
                return shown.description.isEmpty() ? shown.spokenValue() : shown.description;
            return shown.text;
        };
        auto *other = button->parentWidget()->findChild<QToolButton *>(
            arrow.endsWith(QLatin1String("Up")) ? arrow.chopped(2) + QStringLiteral("Down")
                                                : arrow.chopped(4) + QStringLiteral("Up"));
        QVERIFY(other);
        const auto back = qScopeGuard([other] { other->click(); });
        button->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(button->hasFocus());
        const QString before = read(button).description;
        const QString was = valueOf();
        reader().takeEvents();
        QVERIFY(ScreenReader::keyClick(button, Qt::Key_Space));
        const QString value = valueOf();
        QVERIFY(!value.isEmpty() && value != was);
        const QList<ReadEvent> events = reader().takeEvents();
        const QString id = ScreenReader::busPathOf(button);
        const bool told = std::any_of(events.cbegin(), events.cend(), [&](const ReadEvent &e) {
            return e.type == QLatin1String("object:property-change:accessible-description")
                && e.id == id && e.description.contains(value);
        });
        QVERIFY2(told, qPrintable(saidAll(events) + QStringLiteral("\nnot told: ") + value));
        QVERIFY2(read(button).description.contains(value), qPrintable(read(button).said()));
        control->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(control->hasFocus());
        QCOMPARE(read(button).description, before);
    }

    // A run asked for from a field (Ctrl+R while typing), here refused for its missing folders,
    // shows the same game again: the page's fields keep their text and the user's cursor, and a
    // reader is told of no text that went and came back. Each field of the pages was emptied and
    // filled again, the cursor put at an end.
    void fieldsKeepTheirTextAsTheGameIsShownAgain_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("field");
        QTest::newRow("game information")
            << int(ShellPage::GameInfo) << QStringLiteral("GameInfoField1");
        QTest::newRow("hard disk")
            << int(ShellPage::HardDisk) << QStringLiteral("DriveFieldExeFldr2");
        QTest::newRow("CD-ROM") << int(ShellPage::CdRom) << QStringLiteral("DrvFloppyLabel");
        QTest::newRow("MIDI") << int(ShellPage::Midi) << QStringLiteral("TextField1");
    }
    void fieldsKeepTheirTextAsTheGameIsShownAgain()
    {
        QFETCH(int, page);
        QFETCH(QString, field);
        const QString emulatorBefore = App.PathToDosbox;
        App.PathToDosbox = QStringLiteral(MV_FAKE_EMULATOR);
        const auto back = qScopeGuard([emulatorBefore] { App.PathToDosbox = emulatorBefore; });
        start(ShellPage(page));
        // The floppy and CD-ROM pages name their fields alike: the one on screen.
        QLineEdit *edit = nullptr;
        for (QLineEdit *named : window().findChildren<QLineEdit *>(field)) {
            if (named->isVisible())
                edit = named;
        }
        QVERIFY(edit && edit->isVisible() && edit->isEnabled() && edit->text().size() > 1);
        auto *run = window().findChild<QAction *>(QStringLiteral("RunMenu"));
        QVERIFY(run && run->isEnabled());
        edit->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(edit->hasFocus());
        edit->setCursorPosition(1);
        const qsizetype warned = m_program.sink.warnings.size();
        reader().takeEvents();
        run->trigger();
        QTRY_VERIFY(m_program.sink.warnings.size() > warned);
        QTest::qWait(100);
        QStringList told;
        for (const ReadEvent &event : reader().takeEvents()) {
            if (event.type.startsWith(QLatin1String("object:text-changed")))
                told << event.said() + QStringLiteral(": ") + event.data;
        }
        QVERIFY2(told.isEmpty(), qPrintable(told.join(u'\n')));
        QVERIFY(edit->hasFocus());
        QCOMPARE(edit->cursorPosition(), 1);
    }

    // Moving in the area list tells a reader of its own rows only, not of the rows the genre
    // list and the games list come to stand on; only the list with the keyboard claims it.
    void focusTellsOnlyWhereTheKeyboardIs()
    {
        start(ShellPage::GameInfo);
        auto *area = window().findChild<QAbstractItemView *>(QStringLiteral("ListboxArea"));
        QVERIFY(area);
        area->setFocus(Qt::TabFocusReason);
        reader().takeEvents();
        for (int i = 0; i < 2; ++i) {
            press(Qt::Key_Down);
            const QList<ReadEvent> focus = ScreenReader::focusEvents(reader().takeEvents());
            QVERIFY(!focus.isEmpty());
            for (const ReadEvent &event : focus)
                QVERIFY2(event.role == QLatin1String("table cell")
                             && event.name == area->currentIndex().data().toString(),
                         qPrintable(saidAll(focus)));
        }
        QStringList claims;
        for (const ReadObject &object : reader().focused(&window())) {
            if (object.id != ScreenReader::busPathOf(area)
                && object.name != area->currentIndex().data().toString())
                claims << object.said();
        }
        QVERIFY2(claims.isEmpty(), qPrintable(claims.join(u'\n')));
    }

    // Only the control with the keyboard claims the focus, with the one tab or cell it stands on:
    // in the area list, in the games list Tab leads to, on a tab bar and on the button Tab leads
    // to from it. The current rows of the other lists and the current tab of a bar without the
    // keyboard claim nothing. The focus event is sent for the tab or cell that claims it, which is
    // the same object through the table, and a cell's action selects its row.
    void onlyTheControlWithTheKeyboardClaimsFocus()
    {
        start(ShellPage::GameInfo);
        auto *area = window().findChild<QAbstractItemView *>(QStringLiteral("ListboxArea"));
        auto *genres = window().findChild<QAbstractItemView *>(QStringLiteral("GenreListbox"));
        auto *games = window().findChild<QAbstractItemView *>(QStringLiteral("GametitleLb"));
        QVERIFY(area && genres && games);
        // Every list stands on a row a reader could be told of.
        if (!genres->currentIndex().isValid())
            genres->setCurrentIndex(genres->model()->index(0, 0));
        QVERIFY(genres->currentIndex().isValid() && games->currentIndex().isValid());
        area->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Down);
        claimsOnlyWithItsPart(area, area->currentIndex().data().toString());
        if (QTest::currentTestFailed())
            return;
        for (int i = 0; i < 6 && focused() != games; ++i)
            press(Qt::Key_Tab);
        QCOMPARE(focused(), games);
        QVERIFY(area->currentIndex().isValid());
        reader().takeEvents();
        press(games->currentIndex().row() > 0 ? Qt::Key_Up : Qt::Key_Down);
        const QList<ReadEvent> toCell = ScreenReader::focusEvents(reader().takeEvents());
        const QModelIndex current = games->currentIndex();
        ReadObject claimed;
        claimsOnlyWithItsPart(games, current.data().toString(), &claimed);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(!toCell.isEmpty() && toCell.last().id == claimed.id, qPrintable(saidAll(toCell)));
        const ReadObject cell = reader().cellAt(games, current.row(), current.column());
        QCOMPARE(cell.id, claimed.id);
        QVERIFY2(cell.has("focused") && cell.has("selected"), qPrintable(cell.states.join(u',')));
        const int other = current.row() > 0 ? 0 : 1;
        QVERIFY(games->model()->rowCount() > other);
        const ReadObject otherCell = reader().cellAt(games, other, current.column());
        QCOMPARE(otherCell.name, current.siblingAtRow(other).data().toString());
        QVERIFY(!otherCell.has("focused") && !otherCell.has("selected"));
        QVERIFY(reader().act(otherCell, QStringLiteral("Toggle")));
        QTRY_VERIFY(games->selectionModel()->isRowSelected(other, QModelIndex()));

        start(ShellPage::InputDevices);
        auto *tabs = window().findChild<QTabWidget *>(QStringLiteral("TabPanel1"));
        QVERIFY(tabs && tabs->isVisible());
        QTabBar *bar = tabs->tabBar();
        bar->setFocus(Qt::TabFocusReason);
        reader().takeEvents();
        press(bar->currentIndex() + 1 < bar->count() ? Qt::Key_Right : Qt::Key_Left);
        const QList<ReadEvent> toTab = ScreenReader::focusEvents(reader().takeEvents());
        ReadObject tab;
        claimsOnlyWithItsPart(bar, bar->tabText(bar->currentIndex()).remove(QLatin1Char('&')),
                              &tab);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(!toTab.isEmpty() && toTab.last().id == tab.id, qPrintable(saidAll(toTab)));
        press(Qt::Key_Tab);
        QVERIFY(focused() != bar && !qobject_cast<QAbstractItemView *>(focused()));
        claimsOnlyWithItsPart(focused());
    }

    // The games list's columns' header over the bus: each column's header is pressed as it is
    // clicked, which sorts the list by it, again the other way; and the keyboard on the header
    // is heard on the column's header it stands on, as it goes from column to column. Qt's
    // header cells had no action and the header took no keys, so a reader could not sort; the
    // icons' column's header was heard as a blank.
    void columnHeadersSortAsClicked()
    {
        start(ShellPage::GameInfo);
        auto *games = window().findChild<QTableView *>(QStringLiteral("GametitleLb"));
        QVERIFY(games);
        QHeaderView *header = games->horizontalHeader();
        const auto unsorted = qScopeGuard([header] {
            header->setSortIndicator(-1, Qt::AscendingOrder);
            QApplication::processEvents();
        });
        const int title = mainwindow::GamesListModel::TitleColumn;
        const QString titleCaption = games->model()->headerData(title, Qt::Horizontal).toString();
        const int listDepth = int(read(games).path.size());
        // The columns' headers as the reader finds them now (a sort makes the list's parts anew).
        const auto columnHeaders = [&] {
            QList<ReadObject> found;
            for (const ReadObject &object : reader().tree(games)) {
                if (object.path.size() == listDepth + 1 && object.role == "table column header")
                    found << object;
            }
            return found;
        };
        const auto titleHeaderOf = [&](const QList<ReadObject> &found) {
            const auto at = std::find_if(found.cbegin(), found.cend(), [&](const ReadObject &o) {
                return o.name == titleCaption;
            });
            return at == found.cend() ? ReadObject() : *at;
        };
        QList<ReadObject> headers = columnHeaders();
        QCOMPARE(headers.size(), games->model()->columnCount());
        ReadObject titleHeader = titleHeaderOf(headers);
        QVERIFY(!titleHeader.id.isEmpty());
        for (const ReadObject &column : std::as_const(headers)) {
            // Named by what the column shows, the icons' column too, whose caption is blank.
            QVERIFY2(!column.name.trimmed().isEmpty(), qPrintable(column.said()));
            QVERIFY2(column.actions.contains(QStringLiteral("Press")), qPrintable(column.said()));
            QVERIFY2(column.has("focusable"), qPrintable(column.said()));
        }
        const auto firstTitle
            = [games] { return games->model()->index(0, title).data().toString(); };
        QStringList titles;
        for (int row = 0; row < games->model()->rowCount(); ++row)
            titles << games->model()->index(row, title).data().toString();
        QVERIFY(titles.size() > 1);
        QVERIFY(reader().act(titleHeader, QStringLiteral("Press")));
        QTRY_COMPARE(header->sortIndicatorSection(), title);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        titles.sort(Qt::CaseInsensitive);
        QCOMPARE(firstTitle(), titles.first());
        titleHeader = titleHeaderOf(columnHeaders());
        QVERIFY(reader().act(titleHeader, QStringLiteral("Press")));
        QTRY_COMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        QCOMPARE(firstTitle(), titles.last());
        headers = columnHeaders();
        titleHeader = titleHeaderOf(headers);

        // The keyboard: Shift+Tab from the list back onto the header above it is heard on the
        // column sorted by.
        games->setFocus(Qt::TabFocusReason);
        reader().takeEvents();
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focused(), header);
        QList<ReadEvent> heard = ScreenReader::focusEvents(reader().takeEvents());
        QVERIFY2(!heard.isEmpty(), "no focus event");
        QCOMPARE(heard.last().role, QStringLiteral("table column header"));
        QCOMPARE(heard.last().name, titleCaption);
        QCOMPARE(heard.last().id, titleHeader.id);
        QVERIFY(!reader().read(games).has("focused"));
        // Left goes to the column before, heard by its own header, which alone is focused.
        press(Qt::Key_Left);
        heard = ScreenReader::focusEvents(reader().takeEvents());
        QVERIFY2(!heard.isEmpty(), "no focus event");
        QCOMPARE(heard.last().role, QStringLiteral("table column header"));
        QVERIFY(heard.last().id != titleHeader.id);
        for (const ReadObject &column : std::as_const(headers)) {
            const ReadObject now = reader().readAgain(column);
            QCOMPARE(now.has("focused"), column.id == heard.last().id);
        }
        press(Qt::Key_Right);
        press(Qt::Key_Space);
        QTRY_COMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        QVERIFY(titleHeaderOf(columnHeaders()).has("focused"));
    }

    // The handle between the lists and the pages over the bus: a separator named by what it
    // changes, whose value is the lists' width; a reader sets the value to move it, and the
    // keyboard on it is heard by its name. Qt's handle was an unnamed object of no role and no
    // value, which the keyboard could not reach.
    void splitterHandleReadsTheListsWidth()
    {
        start(ShellPage::GameInfo);
        const QSize size = window().size();
        const auto back = qScopeGuard([this, size] {
            window().resize(size);
            QApplication::processEvents();
        });
        window().resize(1360, 740);
        QApplication::processEvents();
        QSplitter *splitter = window().splitter();
        const int total = splitter->sizes().value(0) + splitter->sizes().value(1);
        splitter->setSizes({total / 2, total - total / 2});
        QApplication::processEvents();
        QSplitterHandle *handle = splitter->handle(1);
        const ReadObject read = reader().read(handle);
        QCOMPARE(read.role, QStringLiteral("separator"));
        QCOMPARE(read.name, ui::ListsWidthText());
        QVERIFY2(read.has("focusable"), qPrintable(read.states.join(u',')));
        QVERIFY(read.value && read.minimum && read.maximum);
        const int lists = splitter->sizes().value(0);
        QCOMPARE(int(*read.value), lists);
        QVERIFY(*read.minimum < lists && lists < *read.maximum);
        const int wanted = lists - 3 * handle->fontMetrics().height();
        QVERIFY(reader().setValue(read, wanted));
        QTRY_COMPARE(splitter->sizes().value(0), wanted);
        QTRY_COMPARE(int(*reader().readAgain(read).value), wanted);

        reader().takeEvents();
        handle->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QList<ReadEvent> heard = ScreenReader::focusEvents(reader().takeEvents());
        QVERIFY2(!heard.isEmpty(), "no focus event");
        QCOMPARE(heard.last().role, QStringLiteral("separator"));
        QCOMPARE(heard.last().name, ui::ListsWidthText());
        press(Qt::Key_Right);
        QCOMPARE(splitter->sizes().value(0), wanted + handle->fontMetrics().height());
    }

    // The menu key opens the games list's menu on its first item, which a reader says.
    void gamesMenuOpensOnItsFirstItem()
    {
        start(ShellPage::GameInfo);
        QWidget *games = window().findChild<QWidget *>(QStringLiteral("GametitleLb"));
        QVERIFY(games);
        games->setFocus(Qt::TabFocusReason);
        reader().takeEvents();
        press(Qt::Key_Menu);
        QPointer<QMenu> menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        const auto closed = qScopeGuard([menu] {
            if (menu)
                menu->close();
        });
        QVERIFY(menu->activeAction());
        const QList<ReadEvent> focus = ScreenReader::focusEvents(reader().takeEvents());
        QVERIFY2(!focus.isEmpty(), "no focus event");
        QCOMPARE(focus.last().role, QStringLiteral("menu item"));
        QCOMPARE(focus.last().name, menu->activeAction()->text().remove(QLatin1Char('&')));
    }

    // Back to the wizard's first page hides the button that had the keyboard: the keyboard goes
    // to a control of the page, and the reader is told where.
    void backInTheWizardLeavesTheKeyboardOnAControl()
    {
        start(ShellPage::GameInfo);
        auto *add = window().findChild<QAbstractButton *>(QStringLiteral("AddGmsBtn"));
        QVERIFY(add);
        add->click();
        QPointer<QWizard> wizard;
        QTRY_VERIFY((wizard = qobject_cast<QWizard *>(QApplication::activeModalWidget())));
        const auto closed = qScopeGuard([wizard] {
            if (wizard)
                wizard->reject();
        });
        wizard->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(wizard));
        const int first = wizard->currentId();
        wizard->button(QWizard::NextButton)->click();
        QVERIFY(wizard->currentId() != first);
        // With no window manager, the X server may hand the keyboard back to the main window.
        QApplication::setActiveWindow(wizard);
        QTRY_COMPARE(QApplication::activeWindow(), wizard.data());
        QAbstractButton *back = wizard->button(QWizard::BackButton);
        back->setFocus(Qt::TabFocusReason);
        QCOMPARE(focused(), back);
        reader().takeEvents();
        press(Qt::Key_Space);
        QCOMPARE(wizard->currentId(), first);
        QTRY_VERIFY(focused() && focused()->isVisible() && focused()->isEnabled());
        QCOMPARE(focused()->window(), wizard.data());
        const QList<ReadEvent> focus = ScreenReader::focusEvents(reader().takeEvents());
        QVERIFY2(!focus.isEmpty(), "no focus event");
        QCOMPARE(focus.last().id, ScreenReader::busPathOf(focused()));
    }

    // A page tile's Toggle action, as switch and voice control call it, shows its page as a
    // click does.
    void tileToggledOverTheBusShowsItsPage()
    {
        start(ShellPage::GameInfo);
        OpenPreferences prefs(&window());
        QVERIFY(prefs.ready());
        auto *pages = prefs->findChild<QStackedWidget *>(QStringLiteral("PagePanel1"));
        auto *tile = prefs->findChild<QToolButton *>(QStringLiteral("PrefsToolitemKbdButton"));
        QVERIFY(pages && tile && tile->isEnabled() && !tile->isChecked());
        const ReadObject read = reader().read(tile);
        QVERIFY2(read.actions.contains(QStringLiteral("Toggle")),
                 qPrintable(read.actions.join(u',')));
        QVERIFY(reader().act(read, QStringLiteral("Toggle")));
        QTRY_VERIFY(tile->isChecked());
        QCOMPARE(pages->currentIndex(), 3);
        QVERIFY(prefs->findChild<QWidget *>(QStringLiteral("RestKbdLayoutBtn"))->isVisible());
    }

    // A field that comes on screen after a choice is named from the start: on the floppy page,
    // None and then Folder brings the drive's label field, read by its caption (and renamed with
    // it), and the folder's path, read by what it holds, not by the tile above it.
    void fieldShownAfterAChoiceIsNamed()
    {
        start(ShellPage::Floppy);
        QWidget *page = window().findChild<QWidget *>(QStringLiteral("DrvFloppy"));
        QVERIFY(page && page->isVisible());
        auto *tiles = page->findChild<ui::MountKindTiles *>();
        QVERIFY(tiles);
        tiles->tile(0)->click();
        tiles->tile(1)->click();
        QApplication::processEvents();
        auto *label = page->findChild<QLineEdit *>(QStringLiteral("DrvFloppyLabel"));
        auto *folder = page->findChild<QLineEdit *>(QStringLiteral("DriveFieldFloppyFldr0"));
        QVERIFY(label && label->isVisible() && folder && folder->isVisible());
        QCOMPARE(read(label).name, mounting::Labeldriveatext());
        // Its caption set anew renames it.
        auto *caption = page->findChild<QLabel *>(QStringLiteral("DriveLabelFloppyFldr1"));
        QVERIFY(caption);
        reader().takeEvents();
        caption->setText(QStringLiteral("Volume label:"));
        const QList<ReadEvent> events = reader().takeEvents();
        const bool told = std::any_of(events.cbegin(), events.cend(), [&](const ReadEvent &e) {
            return e.type == QLatin1String("object:property-change:accessible-name")
                && e.id == ScreenReader::busPathOf(label) && e.name == caption->text();
        });
        QVERIFY2(told, qPrintable(saidAll(events)));
        caption->setText(mounting::Labeldriveatext());
        const ReadObject path = read(folder);
        QCOMPARE(path.name, ui::FolderPathText());
        QVERIFY(path.name != tiles->tile(1)->text());
    }

    // The key mapper's custom folder is a choice of its own caption, and its field is read as
    // the path it holds: not by the default folder's path, the choice above it.
    void keyMapperCustomFolderIsNamed()
    {
        start(ShellPage::Keyboard);
        auto *open = window().findChild<QAbstractButton *>(QStringLiteral("KbdPushBtn2"));
        QVERIFY(open && open->isVisible());
        open->click();
        QPointer<QDialog> sheet;
        QTRY_VERIFY((sheet = window().findChild<QDialog *>(QStringLiteral("KeymapperWndw"))));
        const auto closed = qScopeGuard([sheet] {
            if (sheet)
                sheet->reject();
        });
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        auto *byDefault = sheet->findChild<QRadioButton *>(QStringLiteral("KbdMapperRadio0"));
        auto *custom = sheet->findChild<QRadioButton *>(QStringLiteral("KbdMapperRadio1"));
        auto *field = sheet->findChild<QLineEdit *>(QStringLiteral("Keymapperfield0"));
        QVERIFY(byDefault && custom && field);
        custom->click();
        QApplication::processEvents();
        QCOMPARE(read(custom).name, core::CustomFolderText());
        const ReadObject path = read(field);
        QCOMPARE(path.name, ui::FolderPathText());
        QVERIFY2(!path.name.contains(byDefault->text())
                     && !path.description.contains(byDefault->text()),
                 qPrintable(path.said()));
    }

    // A page that Next brings has its fields named by what they hold: not by its heading, nor
    // by the choice above each.
    void wizardPageAfterNextIsNamed()
    {
        start(ShellPage::GameInfo);
        OpenWizard wizard(&window());
        QVERIFY(wizard.onFloppyPage());
        const QStringList heard
            = {read(wizard->findChild<QLineEdit *>(QStringLiteral("TextField10"))).name,
               read(wizard->findChild<QLineEdit *>(QStringLiteral("TextField11"))).name};
        QCOMPARE(heard, (QStringList {ui::FolderPathText(), ui::ImagePathText()}));
    }

    // Nothing is renamed while nothing changes: not by the window's one-second tick, not the
    // eject buttons of a drive page as a tile is chosen.
    void nothingRenamedWithoutAChange()
    {
        start(ShellPage::Floppy);
        QWidget *page = window().findChild<QWidget *>(QStringLiteral("DrvFloppy"));
        QVERIFY(page);
        auto *tiles = page->findChild<ui::MountKindTiles *>();
        QVERIFY(tiles);
        tiles->tile(1)->click();
        // The first tick names the remove button after the chosen game; the next two find
        // nothing to change.
        QVERIFY(ticksCame(1));
        reader().takeEvents();
        QVERIFY(ticksCame(2));
        tiles->tile(2)->click();
        tiles->tile(1)->click();
        QStringList renamed;
        for (const ReadEvent &event : reader().takeEvents()) {
            if (event.type.startsWith(QLatin1String("object:property-change:accessible-name"))
                || event.type.startsWith(
                    QLatin1String("object:property-change:accessible-description")))
                renamed << event.said();
        }
        QVERIFY2(renamed.isEmpty(), qPrintable(renamed.join(u'\n')));
    }

    // A text viewer is read by what it shows, not as a nameless text before its whole text.
    void textViewerIsNamedByWhatItShows()
    {
        start(ShellPage::GameInfo);
        QTemporaryDir dir;
        QFile readme(dir.filePath(QStringLiteral("README.TXT")));
        QVERIFY(readme.open(QIODevice::WriteOnly));
        readme.write("Press F1 for help.\r\n");
        readme.close();
        windows::ContentViewerDialog viewer(
            {QStringLiteral("README.TXT"), QString(), readme.fileName()}, &window());
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        auto *text = viewer.findChild<QPlainTextEdit *>(QStringLiteral("MntField"));
        QVERIFY(text);
        const ReadObject read = reader().read(text);
        QCOMPARE(read.name, QStringLiteral("README.TXT"));
        QVERIFY2(read.text.contains(QStringLiteral("Press F1")), qPrintable(read.text));
    }

    // On the keyboard page Tab goes as the button row reads: "Set all games…" at its left end,
    // then OK and Cancel; the reader is told each in turn.
    void keyboardPageTabsAsItReads()
    {
        start(ShellPage::GameInfo);
        OpenPreferences prefs(&window());
        QVERIFY(prefs.ready());
        auto *tile = prefs->findChild<QToolButton *>(QStringLiteral("PrefsToolitemKbdButton"));
        QVERIFY(tile && tile->isEnabled());
        tile->click();
        auto *setAll = prefs->findChild<QWidget *>(QStringLiteral("RestKbdLayoutBtn"));
        QVERIFY(setAll && setAll->isVisible());
        // From the last control of the page on.
        QWidget *page
            = prefs->findChild<QStackedWidget *>(QStringLiteral("PagePanel1"))->currentWidget();
        QWidget *last = nullptr;
        for (QWidget *w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain()) {
            if (page->isAncestorOf(w) && w->isVisible() && w->isEnabled()
                && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
                last = w;
        }
        QVERIFY(last);
        last->setFocus(Qt::TabFocusReason);
        reader().takeEvents();
        QStringList walked;
        QStringList told;
        for (int i = 0; i < 3; ++i) {
            press(Qt::Key_Tab);
            walked << focused()->objectName();
            const QList<ReadEvent> focus = ScreenReader::focusEvents(reader().takeEvents());
            told << (focus.isEmpty() ? QString() : focus.last().id);
            QCOMPARE(told.last(), ScreenReader::busPathOf(focused()));
        }
        QCOMPARE(walked,
                 (QStringList {QStringLiteral("RestKbdLayoutBtn"), QStringLiteral("OKButton0"),
                               QStringLiteral("OKButton1")}));
    }

    // A machine tile the scrolled strip gives another family tells the reader its new name, and
    // one that keeps its family tells nothing; its tip, which says the name again, is no
    // description a reader would say after it.
    void scrolledMachineTileTellsWhatItShows()
    {
        start(ShellPage::Display);
        const ScrollingMachineStrip strip(&window());
        QScrollBar *scroll = strip.scrollBar();
        QVERIFY(scroll);
        reader().takeEvents();
        scroll->setValue(scroll->value() == 0 ? scroll->maximum() : 0);
        const QStringList families
            = {"Hercules", "Tandy", "PCjr", "CGA", "EGA", "VGA", "VESA", "Amstrad", "PC-98"};
        QStringList renamed;
        for (const ReadEvent &event : reader().takeEvents()) {
            if (!families.contains(event.name))
                continue;
            if (event.type.startsWith(QLatin1String("object:property-change:accessible-name")))
                renamed << event.name;
            if (event.type.startsWith(
                    QLatin1String("object:property-change:accessible-description")))
                QVERIFY2(event.description != event.name,
                         qPrintable(event.name + QStringLiteral(" is described by its name")));
        }
        QVERIFY2(!renamed.isEmpty(), "no tile told its new name");
    }

    // Every field is named by what it holds, not by the caption of another control: the memory
    // slider's caption above the Loadfix amount, the row's label before the modem's check box,
    // the check box before a field, the caption two controls stand under, the list a line is
    // edited in. No other control of its window is heard by the same name.
    void eachControlIsNamedByItsOwnCaption_data()
    {
        QTest::addColumn<QString>("part");
        for (const char *part : {"loadfix", "modem port", "advanced cpu", "autoexec line",
                                 "description row", "hard disk"})
            QTest::newRow(part) << QString::fromLatin1(part);
    }
    void eachControlIsNamedByItsOwnCaption()
    {
        QFETCH(QString, part);
        const auto heardOnlyAs = [this](QWidget *control, const QString &expected) {
            QVERIFY2(control && control->isVisible(), qPrintable(expected));
            const ReadObject read = reader().read(control);
            QCOMPARE(read.name, expected);
            QStringList alike;
            for (const ReadObject &other : reader().tree(control->window())) {
                if (other.id != read.id && other.role != QLatin1String("label")
                    && heardAlike(other.name) == heardAlike(read.name))
                    alike << other.said();
            }
            QVERIFY2(alike.isEmpty(), qPrintable(read.said() + u'\n' + alike.join(u'\n')));
        };
        const EmulatorFacts facts = mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74);
        if (part == QLatin1String("loadfix")) {
            start(ShellPage::Memory);
            heardOnlyAs(child<QLineEdit>(&window(), "MemField"), ui::LoadfixAmountText());
        } else if (part == QLatin1String("modem port")) {
            App.Games[kGame].Netserial[1] = QStringLiteral("modem");
            App.Games[kGame].NetUseListenport[1] = true;
            start(ShellPage::Network);
            auto *network = window().findChild<settings::NetworkPage *>();
            QVERIFY(network);
            network->choosePort(1);
            QApplication::processEvents();
            heardOnlyAs(child<QLineEdit>(network, "NetworkField0"), ui::PortNumberText());
        } else if (part == QLatin1String("advanced cpu")) {
            GameSlot cycles = App.Games[kGame];
            cycles.CpuCyclType = QStringLiteral("auto");
            Shown sheet(std::make_unique<settings::AdvancedCyclesDialog>(cycles, facts));
            QVERIFY(sheet.ready());
            heardOnlyAs(child<QCheckBox>(sheet.get(), "AdvancedCpuCheckbox0"),
                        ui::UseRealModeValueText());
            heardOnlyAs(child<QCheckBox>(sheet.get(), "AdvancedCpuCheckbox1"),
                        ui::UseProtectedModeValueText());
            auto *limit = child<QCheckBox>(sheet.get(), "AdvancedCpuCheckbox2");
            heardOnlyAs(limit, limit->text());
            heardOnlyAs(child<QLineEdit>(sheet.get(), "AdvancedCpuEditfield1"),
                        ui::CyclesLimitText());
        } else if (part == QLatin1String("autoexec line")) {
            App.Games[kGame].Autoexec[0] = QStringLiteral("echo one");
            App.Games[kGame].Autoexec[1] = QStringLiteral("echo two");
            Shown editor(std::make_unique<settings::AutoexecEditorDialog>());
            editor->showFor(kGame, facts);
            QVERIFY(editor.ready());
            auto *lines = child<QListWidget>(editor.get(), "AutoeListbox");
            QVERIFY(lines && lines->count() > 1);
            lines->setFocus(Qt::TabFocusReason);
            lines->setCurrentRow(1);
            reader().takeEvents();
            lines->editItem(lines->item(1));
            QTRY_VERIFY(focused() && focused() != lines && lines->isAncestorOf(focused()));
            // The editor stands outside the list's rows: a reader meets it by its focus.
            const QList<ReadEvent> focus = ScreenReader::focusEvents(reader().takeEvents());
            QVERIFY2(!focus.isEmpty(), "no focus event");
            QCOMPARE(focus.last().id, ScreenReader::busPathOf(focused()));
            QCOMPARE(focus.last().name, ui::EditedLineText().arg(2));
            QCOMPARE(focus.last().text, QStringLiteral("echo two"));
        } else if (part == QLatin1String("description row")) {
            // The description's rows open in an editor of many lines that wraps as the row does;
            // a reader meets it as a line editor, named by its row, and reads the row's text.
            App.Games[kGame].GameDescription[0] = QStringLiteral("The first line");
            App.Games[kGame].GameDescription[1] = QStringLiteral("The second line");
            App.Games[kGame].GameDescrCount = 1;
            QPointer<gamefiles::GameInfoDialog> dialog
                = gamefiles::GameInfoDialog::openFor(nullptr, kGame, 1);
            QVERIFY(dialog);
            const auto closeIt = qScopeGuard([&dialog] {
                if (dialog)
                    dialog->reject();
            });
            QApplication::setActiveWindow(dialog);
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            auto *rows = child<QListWidget>(dialog.data(), "GameDescrListbox");
            QVERIFY(rows && rows->count() == 2);
            rows->setFocus(Qt::TabFocusReason);
            rows->setCurrentRow(1);
            reader().takeEvents();
            QTest::keyClick(rows, Qt::Key_F2);
            QTRY_VERIFY(focused() && focused() != rows && rows->isAncestorOf(focused()));
            const QList<ReadEvent> focus = ScreenReader::focusEvents(reader().takeEvents());
            QVERIFY2(!focus.isEmpty(), "no focus event");
            QCOMPARE(focus.last().id, ScreenReader::busPathOf(focused()));
            QCOMPARE(focus.last().name, ui::EditedLineText().arg(2));
            QCOMPARE(focus.last().text, QStringLiteral("The second line"));
        } else if (part == QLatin1String("hard disk")) {
            GameSlot &game = App.Games[kGame];
            game.DrivesMntType[1] = 1;
            game.MntFldrOrFileAsDriveC = 0;
            game.PathToGameFldr = QDir::tempPath();
            game.Drivepathes[1] = QDir::tempPath();
            start(ShellPage::HardDisk);
            QWidget *disk = child<QWidget>(&window(), "DrvHdd");
            QVERIFY(disk && child<QWidget>(disk, "HddPgPnlGameC")->isVisible());
            heardOnlyAs(child<QLineEdit>(disk, "DriveFieldExeFldr0"), ui::FolderPathText());
            auto *other = child<QRadioButton>(disk, "DrivesRadio_C1");
            heardOnlyAs(other, ui::OtherFolderAsDriveCText());
            const ReadObject choice = read(other);
            QVERIFY2(!choice.description.contains(gamefiles::ReadmefilesText().chopped(1)),
                     qPrintable(choice.said()));
        }
    }

    // A window of its own open beside the main window (the serial ports counted, opened from
    // its menu item) lends the main window's controls none of its words, wherever the user puts
    // it: its caption ending just before the CPU core's segments in their line, they are still
    // described by the page's own caption as the page comes on screen again ("Number of serial
    // ports of this computer" was heard); its field standing just after the lists' text size
    // slider, the slider is still read with the size it shows ("1" was heard, not "12 pt").
    void aWindowBesideLendsTheMainWindowNoWords_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("before");
        QTest::newRow("cpu core segments, the caption before")
            << int(ShellPage::Cpu) << QStringLiteral("StaticText1") << true;
        QTest::newRow("text size slider, the field after")
            << int(ShellPage::GameInfo) << QStringLiteral("EditField1") << false;
    }
    void aWindowBesideLendsTheMainWindowNoWords()
    {
        QFETCH(int, page);
        QFETCH(QString, part);
        QFETCH(bool, before);
        start(ShellPage(page));
        window().move(0, 0);
        QApplication::processEvents();
        QWidget *control = nullptr;
        if (before) {
            for (ui::SegmentedWidget *row : window().findChildren<ui::SegmentedWidget *>()) {
                if (!control && row->isVisible() && row->count() > 0
                    && !row->segment(0)->accessibleDescription().isEmpty())
                    control = row->segment(0);
            }
            control = control ? control->parentWidget() : nullptr;
        } else {
            control = window().parts().games->textSizeControl()->slider();
        }
        QVERIFY(control && control->isVisible());
        QWidget *read = before ? static_cast<ui::SegmentedWidget *>(control)->segment(0) : control;
        const QString described = this->read(read).description;
        QVERIFY2(!described.isEmpty(), qPrintable(this->read(read).said()));
        const QRect controlOnScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
        window().showToolbarPage(ShellPage::Floppy);
        QPointer<QWidget> ports = openCountSerialPorts(window());
        QVERIFY(ports);
        const auto closePorts = qScopeGuard([&] {
            if (ports)
                ports->close();
        });
        auto *lent = ports->findChild<QWidget *>(part);
        QVERIFY(lent && lent->isVisible());
        // It has words to lend.
        QVERIFY(qobject_cast<QLabel *>(lent) ? !qobject_cast<QLabel *>(lent)->text().isEmpty()
                                             : !qobject_cast<QLineEdit *>(lent)->text().isEmpty());
        // The user moves the window so that the part stands in the control's line, just before
        // it or just after it.
        const QPoint wanted = before
            ? QPoint(controlOnScreen.left() - lent->width() - 4, controlOnScreen.top())
            : QPoint(controlOnScreen.right() + 8, controlOnScreen.top());
        ports->move(ports->pos() + wanted - lent->mapToGlobal(QPoint(0, 0)));
        QTRY_COMPARE(lent->mapToGlobal(QPoint(0, 0)), wanted);
        const int middle = lent->mapToGlobal(lent->rect().center()).y();
        QVERIFY(middle >= controlOnScreen.top() && middle <= controlOnScreen.bottom());
        QCOMPARE(QRect(control->mapToGlobal(QPoint(0, 0)), control->size()), controlOnScreen);
        window().showToolbarPage(ShellPage(page));
        QApplication::processEvents();
        QCOMPARE(this->read(read).description, described);
    }

    // A description tells what it describes as it is now: the games list's "i" button its tool
    // tip on every page, the CPU core's segments the game shown, not the one shown before, the
    // MIDI rows what they choose, not the stored words of their tool tips, a built-in entry's
    // cells which file it waits for (the tool tip a pointer shows), and nothing once it is there,
    // a button its row: by the name its choice is read by, a step arrow the value it steps.
    void descriptionsTellWhatIsShown_data()
    {
        QTest::addColumn<QString>("part");
        for (const char *part : {"info button", "cpu cores", "midi", "waiting entry",
                                 "row of a choice", "step arrows"})
            QTest::newRow(part) << QString::fromLatin1(part);
    }
    void descriptionsTellWhatIsShown()
    {
        QFETCH(QString, part);
        if (part == QLatin1String("info button")) {
            start(ShellPage::GameInfo);
            auto *info = child<QToolButton>(&window(), "GmsinfoBtn0");
            QVERIFY(info && info->isVisible() && !info->toolTip().isEmpty());
            for (const ShellPage page :
                 {ShellPage::GameInfo, ShellPage::Memory, ShellPage::Sound}) {
                start(page);
                // On a loaded machine the first read differed from the tool tip twice in about
                // a hundred runs: the reader must hear it when it asks again a moment later.
                QTRY_COMPARE_WITH_TIMEOUT(reader().read(info).description, info->toolTip(), 3000);
            }
        } else if (part == QLatin1String("cpu cores")) {
            start(ShellPage::Cpu);
            auto *cores = child<ui::SegmentedWidget>(&window(), "SegCtrlCpuCore");
            QVERIFY(cores && cores->isVisible());
            const qint64 other = kGame + 1;
            QVERIFY(App.NumberOfGames >= other);
            const QString first = App.Games[kGame].GameTitle.toString();
            const QString second = App.Games[other].GameTitle.toString();
            QVERIFY(!first.contains(second) && !second.contains(first));
            QVERIFY2(read(cores->segment(0)).description.contains(first),
                     qPrintable(read(cores->segment(0)).said()));
            const auto back = qScopeGuard([this] { window().parts().games->selectSlot(kGame); });
            QVERIFY(window().parts().games->selectSlot(other));
            QApplication::processEvents();
            reader().takeEvents();
            for (int i = 0; i < cores->count(); ++i) {
                const ReadObject segment = read(cores->segment(i));
                QVERIFY2(segment.description.contains(second)
                             && !segment.description.contains(first),
                         qPrintable(segment.said()));
            }
        } else if (part == QLatin1String("midi")) {
            start(ShellPage::Midi);
            QStringList tokens;
            int tiles = 0;
            for (const auto &[prefix, what] :
                 {std::pair {QStringLiteral("CanvasMpu"), ui::MpuTypeText()},
                  std::pair {QStringLiteral("CanvasMIDI"), ui::MidiOutputDeviceText()}}) {
                for (QPushButton *tile : window().findChildren<QPushButton *>()) {
                    if (!tile->objectName().startsWith(prefix) || !tile->isVisible())
                        continue;
                    ++tiles;
                    const ReadObject read = reader().read(tile);
                    if (read.description != what)
                        tokens << read.said();
                }
            }
            QVERIFY(tiles >= 4);
            QVERIFY2(tokens.isEmpty(), qPrintable(tokens.join(u'\n')));
        } else if (part == QLatin1String("row of a choice")) {
            // The buttons of the hard disk's other folder row are told apart by the choice they
            // stand beside: by the name it is read by, not its caption "Or:", which says nothing.
            start(ShellPage::HardDisk);
            QStringList saysNothing;
            for (QAbstractButton *choice : window().findChildren<QAbstractButton *>()) {
                const QString caption = QString(choice->text()).remove(u'&').simplified();
                if ((qobject_cast<QRadioButton *>(choice) || qobject_cast<QCheckBox *>(choice))
                    && choice->isVisible() && !caption.isEmpty()
                    && !choice->accessibleName().isEmpty() && choice->accessibleName() != caption)
                    saysNothing << caption;
            }
            QVERIFY(saysNothing.contains(mounting::DriveCsubtext2()));
            QStringList wrong;
            for (const ReadObject &object : reader().tree(&window())) {
                if (saysNothing.contains(object.description))
                    wrong << object.said();
            }
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
        } else if (part == QLatin1String("step arrows")) {
            // "One step up" does not say what it steps: on every page, alone or beside another
            // pair, an arrow is described by the name of the slider or field it steps.
            QStringList wrong;
            int arrows = 0;
            for (const mainwindow::ShellPageEntry &entry : mainwindow::shellPages()) {
                start(entry.page);
                QStringList values;
                for (QWidget *value : window().findChildren<QWidget *>()) {
                    if ((qobject_cast<QSlider *>(value) || qobject_cast<QAbstractSpinBox *>(value)
                         || qobject_cast<QLineEdit *>(value))
                        && value->isVisible())
                        values << reader().read(value).name;
                }
                for (ui::UpDownArrows *pair : window().findChildren<ui::UpDownArrows *>()) {
                    if (!pair->isVisible())
                        continue;
                    for (QToolButton *arrow : pair->findChildren<QToolButton *>()) {
                        ++arrows;
                        const ReadObject read = reader().read(arrow);
                        if (!values.contains(read.description))
                            wrong << QString::fromLatin1(entry.item) + QStringLiteral(": ")
                                    + read.said();
                    }
                }
            }
            QVERIFY(arrows >= 8);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
        } else if (part == QLatin1String("waiting entry")) {
            start(ShellPage::GameInfo);
            QVERIFY(!App.PathToAppSupport.isEmpty());
            const QDir toolbox(QDir(App.PathToAppSupport).filePath(QStringLiteral("Toolbox")));
            QVERIFY(!toolbox.exists());
            const auto back = qScopeGuard([this, toolbox] {
                QDir(toolbox).removeRecursively();
                mounting::refreshToolboxCopy();
                window().parts().games->showList(1);
            });
            // No Toolbox copy yet: every built-in entry waits for its program.
            QVERIFY(mounting::refreshToolboxCopy().isEmpty());
            window().parts().games->showList(0);
            QApplication::processEvents();
            auto *games = child<QAbstractItemView>(&window(), "GametitleLb");
            QVERIFY(games && games->isVisible() && games->model()->rowCount() > 0);
            const QModelIndex first = games->model()->index(0, 0);
            QVERIFY(!first.data(Qt::ToolTipRole).toString().isEmpty());
            for (int column = 0; column < games->model()->columnCount(); ++column) {
                const QModelIndex cell = first.siblingAtColumn(column);
                QCOMPARE(reader().cellAt(games, 0, column).description,
                         cell.data(Qt::ToolTipRole).toString());
            }
            // Its program put into the Toolbox copy, the entry waits for nothing more.
            const qint64 slot = first.data(mainwindow::GamesListModel::SlotRole).toLongLong();
            const QString program
                = toolbox.filePath(mounting::toolboxEntryState(slot).expectedPath);
            QVERIFY(QDir().mkpath(QFileInfo(program).path()));
            QFile file(program);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            QVERIFY(!mounting::refreshToolboxCopy().isEmpty());
            QApplication::processEvents();
            const QModelIndex title
                = games->model()->index(0, mainwindow::GamesListModel::TitleColumn);
            QCOMPARE(title.data(mainwindow::GamesListModel::SlotRole).toLongLong(), slot);
            QVERIFY(title.data(Qt::ToolTipRole).toString().isEmpty());
            QCOMPARE(reader().cellAt(games, 0, title.column()).description, QString());
        }
    }

    // A game's title is told as it is written where a caption holding it describes controls:
    // its "&" stays, and what looks like markup is not read as markup.
    void descriptionsTellTitlesAsWritten_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("ampersand") << QStringLiteral("Tom & Jerry");
        QTest::newRow("markup") << QStringLiteral("<b>Zork</b> &lt;II&gt;");
    }
    void descriptionsTellTitlesAsWritten()
    {
        QFETCH(QString, title);
        const QString before = App.Games[kGame].GameTitle.toString();
        const auto back = qScopeGuard([this, before] {
            editSlot(kGame, [&before](GameSlot &g) { g.GameTitle = before; });
            window().parts().games->selectSlot(kGame);
        });
        QVERIFY(editSlot(kGame, [&title](GameSlot &g) { g.GameTitle = title; }));
        QVERIFY(window().parts().games->selectSlot(kGame + 1));
        start(ShellPage::Cpu);
        auto *cores = child<ui::SegmentedWidget>(&window(), "SegCtrlCpuCore");
        QVERIFY(cores && cores->isVisible());
        QTRY_VERIFY2_WITH_TIMEOUT(read(cores->segment(0)).description.contains(title),
                                  qPrintable(read(cores->segment(0)).said()), 3000);
    }

    // What claims the focus names something: beside the text of a viewer nothing else claims it,
    // the list a drop-down opens is named, a list with no current row frames its first as the
    // keyboard comes, Back in the wizard takes the keyboard to a control on screen.
    void whatClaimsTheFocusHasAName_data()
    {
        QTest::addColumn<QString>("part");
        for (const char *part : {"viewers", "drop-down list", "shortcuts", "wizard back"})
            QTest::newRow(part) << QString::fromLatin1(part);
    }
    void whatClaimsTheFocusHasAName()
    {
        QFETCH(QString, part);
        start(ShellPage::GameInfo);
        const auto onlyNamedClaims = [this](QWidget *window) {
            QStringList nameless;
            int claims = 0;
            for (const ReadObject &object : reader().focused(window)) {
                ++claims;
                if (object.name.trimmed().isEmpty())
                    nameless << object.said();
            }
            QVERIFY2(claims > 0 && nameless.isEmpty(),
                     qPrintable(window->objectName() + u'\n' + nameless.join(u'\n')));
        };
        if (part == QLatin1String("viewers")) {
            QTemporaryDir dir;
            QFile readme(dir.filePath(QStringLiteral("README.TXT")));
            QVERIFY(readme.open(QIODevice::WriteOnly));
            readme.write("Press F1 for help.\r\n");
            readme.close();
            {
                Shown viewer(std::make_unique<windows::ContentViewerDialog>(windows::ViewerContent {
                    QStringLiteral("README.TXT"), QString(), readme.fileName()}));
                QVERIFY(viewer.ready());
                child<QWidget>(viewer.get(), "MntField")->setFocus(Qt::TabFocusReason);
                onlyNamedClaims(viewer.get());
            }
            {
                Shown mounts(std::make_unique<windows::MountCommandsWindow>(kGame));
                QVERIFY(mounts.ready());
                child<QWidget>(mounts.get(), "MntField")->setFocus(Qt::TabFocusReason);
                onlyNamedClaims(mounts.get());
            }
            Shown console(std::make_unique<emulator::ConsoleWindow>());
            QVERIFY(console.ready());
            QVERIFY(QTest::qWaitForWindowActive(console.get()));
            if (QWidget *text = console->findChild<QPlainTextEdit *>())
                text->setFocus(Qt::TabFocusReason);
            onlyNamedClaims(console.get());
        } else if (part == QLatin1String("drop-down list")) {
            GameSlot pages = App.Games[kGame];
            pages.kbdlayout = QStringLiteral("Germany (Standard)");
            pages.KbdUseCodepage = true;
            Shown sheet(std::make_unique<settings::CodePageSheet>(
                pages, mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74)));
            QVERIFY(sheet.ready());
            QVERIFY(QTest::qWaitForWindowActive(sheet.get()));
            auto *combo = child<QComboBox>(sheet.get(), "KbdPopupMenu");
            QVERIFY(combo && combo->isEnabled() && combo->count() > 1);
            combo->setFocus(Qt::TabFocusReason);
            reader().takeEvents();
            press(combo->currentIndex() + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up);
            // One change, told once.
            QStringList renamed;
            for (const ReadEvent &event : reader().takeEvents()) {
                if (event.type == QLatin1String("object:property-change:accessible-name")
                    && event.id == ScreenReader::busPathOf(combo))
                    renamed << event.said();
            }
            QVERIFY2(renamed.size() == 1, qPrintable(renamed.join(u'\n')));
            press(Qt::Key_Down, Qt::AltModifier);
            QTRY_VERIFY(combo->view()->isVisible());
            const auto closed = qScopeGuard([combo] { combo->hidePopup(); });
            QTRY_COMPARE(focused(), combo->view());
            QCOMPARE(read(combo->view()).name, ui::CodePageText());
            for (const ReadEvent &event : ScreenReader::focusEvents(reader().takeEvents()))
                QVERIFY2(!event.name.trimmed().isEmpty(), qPrintable(event.said()));
        } else if (part == QLatin1String("shortcuts")) {
            Shown shortcuts(std::make_unique<windows::ShortcutsWindow>());
            QVERIFY(shortcuts.ready());
            QVERIFY(QTest::qWaitForWindowActive(shortcuts.get()));
            auto *list = child<QAbstractItemView>(shortcuts.get(), "ListBox1");
            QVERIFY(list);
            // Its first control, the list takes the keyboard as the window opens; then again
            // from the text size.
            list->setFocus(Qt::TabFocusReason);
            QVERIFY(list->currentIndex().isValid());
            auto *size = shortcuts->findChild<QSlider *>();
            QVERIFY(size);
            size->setFocus(Qt::TabFocusReason);
            reader().takeEvents();
            list->setFocus(Qt::BacktabFocusReason);
            const QList<ReadEvent> focus = ScreenReader::focusEvents(reader().takeEvents());
            QVERIFY2(!focus.isEmpty() && !focus.last().name.trimmed().isEmpty(),
                     qPrintable(saidAll(focus)));
            // The row it stands on claims the focus with it.
            const QString row = list->currentIndex().data().toString();
            QStringList claims;
            for (const ReadObject &object : reader().focused(shortcuts.get()))
                claims << object.said();
            QVERIFY2(std::any_of(claims.cbegin(), claims.cend(),
                                 [&](const QString &claim) { return claim.contains(row); }),
                     qPrintable(claims.join(u'\n')));
        } else if (part == QLatin1String("wizard back")) {
            OpenWizard wizard(&window());
            QVERIFY(wizard.onFloppyPage());
            QApplication::setActiveWindow(wizard.get());
            QTRY_COMPARE(QApplication::activeWindow(), wizard.get());
            auto *field = wizard->findChild<QLineEdit *>(QStringLiteral("TextField10"));
            QVERIFY(field && field->isVisible());
            field->setFocus(Qt::TabFocusReason);
            QCOMPARE(focused(), field);
            reader().takeEvents();
            wizard->back();
            QTRY_VERIFY(focused() && focused()->isVisible());
            QCOMPARE(focused()->window(), wizard.get());
            const QList<ReadEvent> focus = ScreenReader::focusEvents(reader().takeEvents());
            QVERIFY2(!focus.isEmpty(), "no focus event");
            QCOMPARE(focus.last().id, ScreenReader::busPathOf(focused()));
        }
    }

    // Events tell of a change only: no renaming while nothing changes on any page (the hidden
    // CPU page's heading fitted on each tick), and a tab chosen is told as selected.
    void eventsTellOnlyWhatChanges_data()
    {
        QTest::addColumn<QString>("part");
        for (const char *part : {"quiet pages", "tab chosen"})
            QTest::newRow(part) << QString::fromLatin1(part);
    }
    void eventsTellOnlyWhatChanges()
    {
        QFETCH(QString, part);
        if (part == QLatin1String("quiet pages")) {
            start(ShellPage::Cpu);
            start(ShellPage::Memory);
            // What the first tick puts right is told; the next two find nothing to change.
            QVERIFY(ticksCame(1));
            reader().takeEvents();
            QVERIFY(ticksCame(2));
            QStringList renamed;
            for (const ReadEvent &event : reader().takeEvents()) {
                if (event.type.startsWith(QLatin1String("object:property-change:accessible-name"))
                    || event.type.startsWith(
                        QLatin1String("object:property-change:accessible-description")))
                    renamed << event.said();
            }
            QVERIFY2(renamed.isEmpty(), qPrintable(renamed.join(u'\n')));
        } else if (part == QLatin1String("tab chosen")) {
            start(ShellPage::InputDevices);
            auto *tabs = window().findChild<QTabWidget *>(QStringLiteral("TabPanel1"));
            QVERIFY(tabs && tabs->isVisible());
            QTabBar *bar = tabs->tabBar();
            bar->setFocus(Qt::TabFocusReason);
            reader().takeEvents();
            press(bar->currentIndex() + 1 < bar->count() ? Qt::Key_Right : Qt::Key_Left);
            const QString chosen = bar->tabText(bar->currentIndex()).remove(QLatin1Char('&'));
            QStringList told;
            bool selected = false;
            for (const ReadEvent &event : reader().takeEvents()) {
                if (event.type != QLatin1String("object:state-changed:selected"))
                    continue;
                told << event.said();
                if (event.name == chosen) {
                    QVERIFY2(event.detail1 == 1, qPrintable(event.said()));
                    selected = true;
                }
            }
            QVERIFY2(selected, qPrintable(told.join(u'\n')));
        }
    }

    // Each item of the menus is named, by its whole caption where the menu shows it shortened
    // (a game's long title), says the keys its menu shows beside it in the words of the user's
    // language ("Strg+O" in German, not Qt's portable "Ctrl+O"), and says what its actions do in
    // that language. A submenu is read as it opens from its item.
    void menuItemsSayTheirKeysAsTheMenuShows_data()
    {
        QTest::addColumn<int>("index");
        const QList<QAction *> tops = window().menuBar()->actions();
        for (int i = 0; i < tops.size(); ++i) {
            if (tops.at(i)->menu())
                QTest::newRow(qPrintable(tops.at(i)->menu()->objectName())) << i;
        }
    }
    void menuItemsSayTheirKeysAsTheMenuShows()
    {
        QFETCH(int, index);
        // A title too long for the menus' items, which show it shortened.
        const QString title
            = QStringLiteral("Tom & Jerry: The Long Chase Through Every Room of the "
                             "House, Garden, Cellar, Attic and Shed Too");
        const QString before = App.Games[kGame].GameTitle.toString();
        App.Games[kGame].GameTitle = title;
        const auto back = qScopeGuard([before] { App.Games[kGame].GameTitle = before; });
        start(ShellPage::GameInfo);
        QList<QPointer<QMenu>> menus {window().menuBar()->actions().at(index)->menu()};
        QStringList wrong;
        for (qsizetype next = 0; next < menus.size(); ++next) {
            QMenu *menu = menus.at(next);
            if (!menu)
                continue;
            menu->popup(window().mapToGlobal(QPoint(20, 20)));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            QApplication::processEvents();
            const QList<ReadObject> items = reader().treeSpoken(menu);
            // The items' interfaces are made as the reader first asks for them.
            QHash<QString, QAction *> actions;
            for (QAction *action : menu->actions()) {
                actions.insert(ScreenReader::busPathOf(action), action);
                if (action->menu() && action->isVisible() && action->isEnabled())
                    menus << action->menu();
            }
            for (const ReadObject &item : items) {
                QAction *action = actions.value(item.id);
                if (item.role != QLatin1String("menu item"))
                    continue;
                if (!action) {
                    wrong << menu->objectName()
                            + QStringLiteral(": '%1' is no item of it at %2")
                                  .arg(item.name, item.id);
                    continue;
                }
                const QString who
                    = menu->objectName() + u'/' + action->objectName() + QStringLiteral(": ");
                if (item.name.trimmed().isEmpty())
                    wrong << who + QStringLiteral("no name");
                // The title its menu shows shortened is read whole.
                if (action->toolTip().contains(title) && !item.name.contains(title))
                    wrong << who
                            + QStringLiteral("read as '%1', its whole caption is '%2'")
                                  .arg(item.name, action->toolTip());
                for (const SpokenAction &spoken : item.spokenActions) {
                    if (translated() && englishActionTexts().contains(spoken.description))
                        wrong << who + QStringLiteral("its action is described in English: ")
                                + spoken.description;
                }
                if (action->shortcut().isEmpty())
                    continue;
                const QString shown = action->shortcut().toString(QKeySequence::NativeText);
                const QString said
                    = item.spokenActions.isEmpty() ? QString() : item.spokenActions.first().keys;
                if (said != shown)
                    wrong << who
                            + QStringLiteral("says the keys '%1', its menu shows '%2'")
                                  .arg(said, shown);
            }
            menu->close();
            QApplication::processEvents();
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // A wizard's Back and Next are read by their words, not by the arrows their captions draw in
    // letters ("< Zurück", "Weiter >"), which a reader says as "kleiner als" and "größer als".
    void wizardButtonsAreReadByTheirWords_data()
    {
        QTest::addColumn<QString>("wizard");
        for (const char *wizard : {"add games", "disk image"})
            QTest::newRow(wizard) << QString::fromLatin1(wizard);
    }
    void wizardButtonsAreReadByTheirWords()
    {
        QFETCH(QString, wizard);
        start(ShellPage::GameInfo);
        const auto check = [this](QWizard *shown) {
            QStringList wrong;
            for (const QWizard::WizardButton which : {QWizard::BackButton, QWizard::NextButton}) {
                QAbstractButton *button = shown->button(which);
                if (!button->isVisible()) {
                    wrong << button->objectName() + QStringLiteral(": not shown");
                    continue;
                }
                static const QRegularExpression arrows(QStringLiteral("^[<\\s]+|[>\\s]+$"));
                const QString words = button->text().remove(QLatin1Char('&')).remove(arrows);
                const QString heard = read(button).name;
                if (heard != words)
                    wrong << button->objectName()
                            + QStringLiteral(": read as '%1', its words are '%2'")
                                  .arg(heard, words);
            }
            return wrong;
        };
        QStringList wrong;
        if (wizard == QLatin1String("add games")) {
            OpenWizard opened(&window());
            QVERIFY(opened.onFloppyPage());
            wrong = check(opened.get());
        } else {
            Shown<images::ImageMakerWizard> shown(
                std::make_unique<images::ImageMakerWizard>(EmulatorFacts::fromApp()));
            QVERIFY(shown.ready());
            shown->restart();
            shown->next();
            QApplication::processEvents();
            wrong = check(shown.get());
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // As a window opens over the games list, a reader is told where the keyboard lands in it,
    // on an object that claims the focus with a name; as it closes, the keyboard is back on the
    // list, and the reader is told so. A message box and a question block while they are
    // open: they are read from within.
    void focusIsToldAsAWindowOpensAndClosesAgain_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"message", "warning", "question", "preferences",
                                 "add games wizard", "games menu", "autoexec editor"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void focusIsToldAsAWindowOpensAndClosesAgain()
    {
        QFETCH(QString, kind);
        const mvtest::ProgramMessageBoxes boxes;
        start(ShellPage::GameInfo);
        auto *games = window().findChild<QAbstractItemView *>(QStringLiteral("GametitleLb"));
        QVERIFY(games && games->currentIndex().isValid());
        games->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(games->hasFocus());
        reader().takeEvents();
        QStringList wrong;
        // What the reader was told as the window opened, and what claims the focus there.
        const auto readOpened = [&](QWidget *opened) {
            if (!opened) {
                wrong << QStringLiteral("no window opened");
                return;
            }
            if (!QTest::qWaitFor([opened] {
                    QWidget *focus = QApplication::focusWidget();
                    return opened->isVisible() && focus && opened->isAncestorOf(focus);
                })) {
                wrong << QStringLiteral("the keyboard is not in the window opened");
                return;
            }
            const QList<ReadEvent> told = ScreenReader::focusEvents(reader().takeEvents());
            QStringList claiming;
            for (const ReadObject &object : reader().focused(opened))
                claiming << object.id;
            if (told.isEmpty())
                wrong << QStringLiteral("opened: no focus event");
            else if (!claiming.contains(told.last().id) || told.last().name.trimmed().isEmpty())
                wrong << QStringLiteral("opened: told of %1, which claims no focus among %2")
                             .arg(told.last().said(), claiming.join(u','));
        };
        if (kind == QLatin1String("preferences")) {
            QPointer<preferences::PreferencesWindow> prefs
                = preferences::openPreferencesWindow(&window());
            if (prefs)
                QApplication::setActiveWindow(prefs);
            readOpened(prefs);
            if (prefs)
                prefs->reject();
        } else if (kind == QLatin1String("add games wizard")) {
            OpenWizard wizard(&window());
            if (wizard.get())
                QApplication::setActiveWindow(wizard.get());
            readOpened(wizard.get());
        } else if (kind == QLatin1String("autoexec editor")) {
            auto *edit = window().findChild<QAction *>(QStringLiteral("EditAutoeMenu"));
            QVERIFY(edit && edit->isEnabled());
            edit->trigger();
            QPointer<QDialog> editor;
            (void)QTest::qWaitFor([&editor] {
                editor = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                return !editor.isNull();
            });
            if (editor)
                QApplication::setActiveWindow(editor);
            readOpened(editor);
            if (editor)
                editor->reject();
        } else if (kind == QLatin1String("games menu")) {
            press(Qt::Key_Menu);
            QPointer<QMenu> menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            // A menu keeps the keyboard itself: the reader is told of its item.
            if (!menu) {
                wrong << QStringLiteral("no menu opened");
            } else {
                const QList<ReadEvent> told = ScreenReader::focusEvents(reader().takeEvents());
                if (told.isEmpty() || told.last().role != QLatin1String("menu item")
                    || told.last().name.trimmed().isEmpty())
                    wrong << QStringLiteral("opened: told of %1")
                                 .arg(told.isEmpty() ? QStringLiteral("nothing")
                                                     : told.last().said());
                menu->close();
            }
        } else {
            QTimer::singleShot(0, &window(), [&] {
                QTimer::singleShot(0, &window(), [&] {
                    QPointer<QWidget> box = QApplication::activeModalWidget();
                    if (!box)
                        (void)QTest::qWaitFor([&box] {
                            box = QApplication::activeModalWidget();
                            return !box.isNull();
                        });
                    readOpened(box);
                    if (auto *dialog = qobject_cast<QDialog *>(box.data()))
                        dialog->reject();
                });
                const QString text = QStringLiteral("Ein Satz");
                if (kind == QLatin1String("message"))
                    core::showMessage(text);
                else if (kind == QLatin1String("warning"))
                    core::showWarning(text);
                else
                    core::askUser(text, {}, {QStringLiteral("Ja"), QStringLiteral("Nein")}, 0, 1);
            });
            QTest::qWait(0);
        }
        QApplication::setActiveWindow(&window());
        if (!QTest::qWaitFor([games] { return games->hasFocus(); }))
            wrong << QStringLiteral("closed: the keyboard is not back on the list but on %1")
                         .arg(QApplication::focusWidget()
                                  ? QApplication::focusWidget()->objectName()
                                  : QStringLiteral("nothing"));
        const QList<ReadEvent> back = ScreenReader::focusEvents(reader().takeEvents());
        // Told as Tab tells it: of the list, or of its row.
        const QString list = read(games).name;
        const QString row = games->currentIndex().data().toString();
        QStringList claiming;
        for (const ReadObject &object : reader().focused(&window()))
            claiming << object.id;
        if (back.isEmpty())
            wrong << QStringLiteral("closed: no focus event");
        else if (!claiming.contains(back.last().id)
                 || (back.last().name != list && back.last().name != row))
            wrong << QStringLiteral("closed: told of %1, not of the list '%2' or its row '%3'")
                         .arg(back.last().said(), list, row);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // A drop-down's list closed gives the drop-down the keyboard back, and a reader is told so,
    // with the value it shows.
    void focusIsToldBackAsADropDownListCloses()
    {
        start(ShellPage::GameInfo);
        OpenPreferences prefs(&window());
        QVERIFY(prefs.ready());
        auto *tile
            = prefs->findChild<QToolButton *>(QStringLiteral("PrefsToolitemMvSettingsButton"));
        QVERIFY(tile);
        tile->click();
        auto *combo = prefs->findChild<QComboBox *>(QStringLiteral("PrefsPopupMenu1"));
        QVERIFY(combo && combo->isVisible());
        combo->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(combo->hasFocus());
        combo->showPopup();
        QTRY_VERIFY(QApplication::activePopupWidget());
        reader().takeEvents();
        combo->hidePopup();
        QTRY_VERIFY(!QApplication::activePopupWidget() && combo->hasFocus());
        const QList<ReadEvent> back = ScreenReader::focusEvents(reader().takeEvents());
        QVERIFY2(!back.isEmpty(), "no focus event");
        QCOMPARE(back.last().id, ScreenReader::busPathOf(combo));
        QCOMPARE(back.last().name, combo->currentText());
    }

    // A joystick tile is described by what it chooses, not by the stored word of its tool tip.
    void joystickTileDescribedByWhatItChooses()
    {
        start(ShellPage::InputDevices);
        auto *tile = window().findChild<QAbstractButton *>(QStringLiteral("CanvasJoystick1"));
        QVERIFY(tile && tile->isVisible());
        const ReadObject read = reader().read(tile);
        QCOMPARE(read.name, tile->text());
        QCOMPARE(read.description, ui::JoystickTypeText());
    }

    // The tile of the stored machine tells a reader it is the chosen one, by its checked state,
    // and only it, wherever the scrolled strip stands; every tile is read as a choice.
    void chosenMachineTileIsHeardChecked()
    {
        const GameSlot kept = App.Games[kGame];
        const auto putBack = qScopeGuard([&] { App.Games[kGame] = kept; });
        App.Games[kGame].machinetype = QStringLiteral("svga_s3");
        start(ShellPage::Display);
        const ScrollingMachineStrip strip(&window());
        QScrollBar *scroll = strip.scrollBar();
        QVERIFY(scroll);
        const QStringList choiceRoles
            = {QStringLiteral("check box"), QStringLiteral("radio button"),
               QStringLiteral("toggle button")};
        int chosen = 0;
        for (int position = scroll->minimum(); position <= scroll->maximum(); ++position) {
            scroll->setValue(position);
            QApplication::processEvents();
            int shown = 0;
            for (ui::MachineTile *tile : window().findChildren<ui::MachineTile *>()) {
                if (!tile->isVisible())
                    continue;
                ++shown;
                const ReadObject read = reader().read(tile);
                // Qt's bridge passes no checkable state: a reader knows a choice by its role.
                QVERIFY2(choiceRoles.contains(read.role), qPrintable(read.said()));
                const bool stored = tile->key() == QLatin1String("VGA");
                QVERIFY2(read.has("checked") == stored,
                         qPrintable(QString::number(position) + u' ' + read.said()));
                chosen += stored ? 1 : 0;
            }
            QVERIFY(shown > 1);
        }
        // On the strip at one position at least.
        QVERIFY(chosen > 0);
    }

    // A page chosen while the keyboard is in the page shown (by the tool bar's item, as its menu
    // item does, or by its keys) takes the keyboard into the page that comes, and a reader is
    // told of the control it went to. The page that went dropped it as it was disabled: the
    // keyboard was in no control, and the reader left on a field no longer shown.
    void pageChosenTakesTheKeyboardAlong()
    {
        QLineEdit *title = nullptr;
        startInTheTitleField(&title);
        QVERIFY(title);
        // What is wrong with where the keyboard went and what the reader was told of it.
        const auto wrongIn = [this](const char *how) -> QString {
            QWidget *focus = focused();
            if (!focus || !window().pageHost()->currentWidget()->isAncestorOf(focus))
                return QStringLiteral("%1: the keyboard is in %2")
                    .arg(QLatin1String(how),
                         focus ? focus->objectName() : QStringLiteral("nothing"));
            const QList<ReadEvent> told = ScreenReader::focusEvents(reader().takeEvents());
            if (told.isEmpty())
                return QStringLiteral("%1: no focus event").arg(QLatin1String(how));
            if (told.last().id != ScreenReader::busPathOf(focus)
                || told.last().name.trimmed().isEmpty())
                return QStringLiteral("%1: told of %2, not of %3")
                    .arg(QLatin1String(how), told.last().said(), focus->objectName());
            return {};
        };
        reader().takeEvents();
        int shown = 0;
        for (const mainwindow::ShellPageEntry &entry : mainwindow::shellPages()) {
            auto *item = window().findChild<QAction *>(QLatin1String(entry.item));
            QVERIFY2(item, entry.item);
            if (!item->isEnabled() || item->isChecked())
                continue;
            item->trigger();
            QTRY_COMPARE(window().pageHost()->shownPage(), std::optional<ShellPage>(entry.page));
            const QString wrong = wrongIn(entry.item);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
            ++shown;
        }
        QVERIFY(shown >= 5);
        // Its shortcut takes the key before the control has it; the reader's bus holds it a while.
        QTest::keyClick(focused(), Qt::Key_I, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(window().pageHost()->shownPage(),
                                  std::optional<ShellPage>(ShellPage::GameInfo), 30000);
        const QString wrong = wrongIn("Ctrl+I");
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // A note that arises while the user works (an IRQ another device takes) opens a window beside
    // the work and leaves the keyboard where it is: a reader speaks it as a notification shows,
    // and a note in the place of another in the window open already as well. It was a window that
    // showed and said nothing, heard by no reader.
    void noteBesideTheWorkIsHeardAsItShows()
    {
        QLineEdit *field = nullptr;
        startInTheTitleField(&field);
        QVERIFY(field);
        const QString showing = QStringLiteral("object:state-changed:showing");
        QVERIFY(reader().listen(showing));
        QPointer<QWidget> note;
        const auto cleanup = qScopeGuard([&] {
            reader().listen(showing, false);
            if (note)
                note->close();
        });
        reader().takeEvents();
        for (const QString &text : {QStringLiteral("IRQ 7 is taken by the printer port."),
                                    QStringLiteral("DMA 1 is taken by the sound card.")}) {
            core::showNote(text);
            QTRY_VERIFY(note = shownWindowNamed("ErrMsgWindow"));
            QVERIFY(field->hasFocus());
            const QString id = ScreenReader::busPathOf(note);
            QList<ReadEvent> heard;
            const auto shownAsNotification = [&] {
                heard += reader().takeEvents();
                return std::any_of(heard.cbegin(), heard.cend(), [&](const ReadEvent &event) {
                    return event.type == showing && event.detail1 == 1 && event.id == id;
                });
            };
            QVERIFY2(QTest::qWaitFor(shownAsNotification),
                     qPrintable(text + QStringLiteral(": not told as shown\n") + saidAll(heard)));
            const QList<ReadObject> read = reader().tree(note);
            QVERIFY(!read.isEmpty());
            QCOMPARE(read.first().role, QStringLiteral("notification"));
            QVERIFY2(std::any_of(read.cbegin(), read.cend(),
                                 [&](const ReadObject &object) { return object.name == text; }),
                     qPrintable(text));
        }
    }

    // A line saying why settings are off, come with the choice the user just made while the
    // keyboard stays on it, is heard: the control with the keyboard is described by the line
    // (a reader speaks the new description) until the keyboard moves on. It stood beside the
    // work, heard by no reader.
    void whyOffLineIsHeardWhereTheKeyboardStays()
    {
        start(ShellPage::GameInfo);
        OpenPreferences prefs(&window());
        QVERIFY(prefs.ready());
        auto *tile = prefs->findChild<QToolButton *>(QStringLiteral("PrefsToolitemKbdButton"));
        QVERIFY(tile);
        tile->click();
        auto *internal = prefs->findChild<QAbstractButton *>(QStringLiteral("KbdSegmCtrlSegment2"));
        auto *none = prefs->findChild<QAbstractButton *>(QStringLiteral("KbdSegmCtrlSegment1"));
        auto *why = prefs->findChild<QLabel *>(QStringLiteral("PrefsKbdWhyLabel"));
        QVERIFY(internal && none && why && none->isVisible());
        internal->click();
        const QString before = why->isVisible() ? why->text() : QString();
        none->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(none->hasFocus());
        const QString own = read(none).description;
        reader().takeEvents();
        press(Qt::Key_Space);
        QTRY_VERIFY(none->isChecked() && why->isVisible() && why->text() != before);
        const QString note = why->text().simplified();
        describedByNoteWhileItStays(none, note, own);
    }

    // A why-off line of a page that changes while the keyboard is in the games list beside the
    // page (as another game fills it) says nothing of the list: the list keeps its description.
    void pageNoteLeavesTheListBesideItAlone()
    {
        start(ShellPage::Keyboard);
        auto *games = window().findChild<QAbstractItemView *>(QStringLiteral("GametitleLb"));
        auto *why = window().findChild<QLabel *>(QStringLiteral("KbdNoteLabel"));
        QVERIFY(games && why && why->isVisible());
        games->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(games->hasFocus());
        const QString own = read(games).description;
        const QString shown = why->text();
        const auto putBack = qScopeGuard([&] { why->setText(shown); });
        reader().takeEvents();
        // What a refill for another game does to it.
        why->setText(shown + QStringLiteral(" (2)"));
        QTest::qWait(0);
        const QList<ReadEvent> told = reader().takeEvents();
        const QString list = ScreenReader::busPathOf(games);
        QVERIFY2(std::none_of(told.cbegin(), told.cend(),
                              [&](const ReadEvent &event) {
                                  return event.id == list
                                      && event.type
                                      == QLatin1String(
                                             "object:property-change:accessible-description");
                              }),
                 qPrintable(saidAll(told)));
        QCOMPARE(read(games).description, own);
    }

    // The CD-ROM drive page of the game on a folder of `cds` holding one cue sheet and its track,
    // the sheet the current row of `images` and not ticked; `tracks` the line of the tracks of a
    // ticked sheet.
    void showCueSheetNotTicked(const QTemporaryDir &cds, QListWidget *&images, QLabel *&tracks)
    {
        QVERIFY(cds.isValid());
        QFile track(cds.filePath(QStringLiteral("GAME.BIN")));
        QFile sheet(cds.filePath(QStringLiteral("GAME.CUE")));
        QVERIFY(track.open(QIODevice::WriteOnly) && sheet.open(QIODevice::WriteOnly));
        track.write(QByteArray(2352, '\0'));
        sheet.write("FILE \"GAME.BIN\" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n");
        track.close();
        sheet.close();
        GameSlot &game = App.Games[kGame];
        game.DrivesMntType[3] = 2;
        game.ImgMntPathname[3] = cds.path();
        game.ImgMntType[3] = QStringLiteral("file");
        game.ImgMntCD[0][0].clear();
        game.ImgMntCount[3] = 0;
        start(ShellPage::CdRom);
        QCOMPARE(window().pageHost()->editedDrive(), 3);
        window().pageHost()->showSlot(kGame);
        // The floppy page has lists of the same names.
        QWidget *cdPage = window().pageHost()->currentPage();
        QVERIFY(cdPage);
        images = child<QListWidget>(cdPage, "DrvImgLb");
        tracks = child<QLabel>(cdPage, "DrvImgCueTracksLabel");
        QVERIFY(images && tracks && images->count() == 1);
        images->setCurrentRow(0);
    }

    // A note that comes or changes beside the control the user just changed is heard there: the
    // date as DOS reads it (which tells of a day put back into a shorter month, a change the day
    // list makes without the keyboard), a mixer channel the run does not get, the serial ports
    // Count finds (a read-only field, heard with its caption), and that Count found as many again.
    // A step of a slider whose line beside shows only its number is heard once, as the change of
    // its value: its description said the same number again after every step. Where the line says
    // more ("32 MB" at a position of the memory slider), its description keeps it and follows it.
    void sliderStepIsHeardOnce_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("slider");
        QTest::addColumn<bool>("described");
        QTest::newRow("mouse sensitivity")
            << int(ShellPage::InputDevices) << QStringLiteral("MouseSlider0") << false;
        QTest::newRow("mixer's left channel")
            << int(ShellPage::Mixer) << QStringLiteral("MixerSlider0") << false;
        QTest::newRow("memory size")
            << int(ShellPage::Memory) << QStringLiteral("MemSlider") << true;
    }
    void sliderStepIsHeardOnce()
    {
        QFETCH(int, page);
        QFETCH(QString, slider);
        QFETCH(bool, described);
        const GameSlot kept = App.Games[kGame];
        const auto putBack = qScopeGuard([&] { App.Games[kGame] = kept; });
        start(ShellPage(page));
        auto *stepped = window().findChild<QAbstractSlider *>(slider);
        QVERIFY(stepped);
        QTRY_VERIFY(stepped->isVisible() && stepped->isEnabled());
        stepped->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(stepped->hasFocus());
        if (stepped->value() == stepped->maximum())
            stepped->setValue(stepped->minimum());
        QTest::qWait(200);
        reader().takeEvents();
        const int before = stepped->value();
        press(Qt::Key_Right);
        QTRY_VERIFY(stepped->value() != before);
        const QString path = ScreenReader::busPathOf(stepped);
        QStringList values;
        QStringList descriptions;
        const auto tell = [&] {
            for (const ReadEvent &event : reader().takeEvents()) {
                if (event.id != path)
                    continue;
                if (event.type == QLatin1String("object:property-change:accessible-value"))
                    values << event.type;
                if (event.type == QLatin1String("object:property-change:accessible-description"))
                    descriptions << event.description;
            }
            return !values.isEmpty() && (!described || !descriptions.isEmpty());
        };
        QVERIFY(QTest::qWaitFor(tell, 5000));
        // What is not told comes by now, or never.
        QTest::qWait(300);
        tell();
        QCOMPARE(values.size(), 1);
        const ReadObject read = this->read(stepped);
        QVERIFY2(read.value, qPrintable(read.said()));
        const QString number = QString::number(*read.value);
        if (described) {
            QCOMPARE(descriptions.size(), 1);
            QVERIFY2(descriptions.first() != number && descriptions.first().contains(number),
                     qPrintable(descriptions.first()));
            QCOMPARE(read.description, descriptions.first());
        } else {
            QVERIFY2(descriptions.isEmpty(), qPrintable(descriptions.join(u'\n')));
            QVERIFY2(read.description != number, qPrintable(read.said()));
        }
    }

    // The date editor opened on its date page, the custom date chosen.
    std::unique_ptr<settings::AutoexecEditorDialog> openDateEditor()
    {
        start(ShellPage::GameInfo);
        App.LastPrefsTbVar[1] = 3;
        auto editor = std::make_unique<settings::AutoexecEditorDialog>();
        editor->showFor(kGame,
                        mvtest::emulatorFacts(QStringLiteral("DbxApp"), 83,
                                              QStringLiteral("DBox-X"), QStringLiteral("2023")));
        editor->show();
        QApplication::setActiveWindow(editor.get());
        if (!QTest::qWaitForWindowExposed(editor.get()))
            return nullptr;
        if (auto *custom = child<QRadioButton>(editor.get(), "DosVerDateRadio1"))
            custom->click();
        return editor;
    }

    // A reader hears each list of the date by what it holds: the years' list was named "Day" and
    // the days' "Year".
    void dateListsAreNamedByWhatTheyHold_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("first");
        QTest::newRow("years") << QStringLiteral("ListboxDate0") << ui::YearText()
                               << QString::number(settings::kFirstYear);
        QTest::newRow("months") << QStringLiteral("ListboxDate1") << ui::MonthText() << QString();
        QTest::newRow("days") << QStringLiteral("ListboxDate2") << ui::DayText()
                              << QStringLiteral("1");
    }
    void dateListsAreNamedByWhatTheyHold()
    {
        QFETCH(QString, list);
        QFETCH(QString, name);
        QFETCH(QString, first);
        const auto editor = openDateEditor();
        QVERIFY(editor);
        auto *shown = editor->findChild<QListWidget *>(list);
        QVERIFY(shown && shown->count() > 0);
        if (!first.isEmpty())
            QCOMPARE(shown->item(0)->text(), first);
        QTRY_VERIFY(shown->isVisible());
        QCOMPARE(read(shown).name, name);
    }

    // The date as DOS reads it describes the list the keyboard is on only where the step put the
    // day back (the 31st into February): else a reader heard the whole note again after every
    // year, month or day it stepped to, which the list's row had just said.
    void dateNoteIsHeardOnlyWhereItSaysMore_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<bool>("heard");
        QTest::newRow("a year on") << QStringLiteral("ListboxDate0") << 1992 << 1 << 14 << false;
        QTest::newRow("a month on") << QStringLiteral("ListboxDate1") << 1992 << 1 << 14 << false;
        QTest::newRow("a day on") << QStringLiteral("ListboxDate2") << 1992 << 1 << 14 << false;
        QTest::newRow("the 31st into February")
            << QStringLiteral("ListboxDate1") << 1992 << 1 << 31 << true;
        QTest::newRow("29 February into 1993")
            << QStringLiteral("ListboxDate0") << 1992 << 2 << 29 << true;
    }
    void dateNoteIsHeardOnlyWhereItSaysMore()
    {
        QFETCH(QString, list);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(bool, heard);
        const auto editor = openDateEditor();
        QVERIFY(editor);
        auto *years = child<QListWidget>(editor.get(), "ListboxDate0");
        auto *months = child<QListWidget>(editor.get(), "ListboxDate1");
        auto *days = child<QListWidget>(editor.get(), "ListboxDate2");
        auto *stepped = editor->findChild<QListWidget *>(list);
        auto *note = child<QLabel>(editor.get(), "AutoeSubtext3");
        QVERIFY(years && months && days && stepped && note);
        years->setCurrentRow(year - settings::kFirstYear);
        months->setCurrentRow(month - 1);
        days->setCurrentRow(day - 1);
        QTRY_VERIFY(stepped->isVisible() && stepped->isEnabled());
        stepped->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(stepped->hasFocus());
        const QString own = read(stepped).description;
        const QString before = note->text();
        QTest::qWait(200);
        reader().takeEvents();
        press(Qt::Key_Down);
        QTRY_VERIFY(note->text() != before);
        const QString path = ScreenReader::busPathOf(stepped);
        QStringList described;
        const auto tell = [&] {
            for (const ReadEvent &event : reader().takeEvents()) {
                if (event.type == QLatin1String("object:property-change:accessible-description")
                    && event.id == path)
                    described << event.description;
            }
            return !described.isEmpty();
        };
        // What is not told comes by now, or never.
        if (!QTest::qWaitFor(tell, 1000))
            tell();
        if (heard) {
            QCOMPARE(described, QStringList {note->text().simplified()});
            QCOMPARE(read(stepped).description, note->text().simplified());
        } else {
            QVERIFY2(described.isEmpty(), qPrintable(described.join(u'\n')));
            QCOMPARE(read(stepped).description, own);
        }
    }

    void noteOfAChangeIsHeardWhereTheKeyboardStays_data()
    {
        QTest::addColumn<QString>("part");
        QTest::newRow("date as DOS reads it") << QStringLiteral("date");
        QTest::newRow("mixer channel the run does not get") << QStringLiteral("mixer");
        QTest::newRow("tracks of the cue sheet ticked") << QStringLiteral("cue");
        QTest::newRow("serial ports counted") << QStringLiteral("count");
        QTest::newRow("serial ports counted again, as many") << QStringLiteral("same count");
        QTest::newRow("game folder looked in again") << QStringLiteral("look 1");
        QTest::newRow("folder levels looked at again") << QStringLiteral("look 0");
        QTest::newRow("Toolbox entry's folder looked in again") << QStringLiteral("look sheet");
    }
    void noteOfAChangeIsHeardWhereTheKeyboardStays()
    {
        QFETCH(QString, part);
        std::unique_ptr<settings::AutoexecEditorDialog> editor;
        std::unique_ptr<settings::CountSerialPortsWindow> counter;
        QPointer<gamefiles::ToolboxEntrySheet> sheet;
        const auto closeSheet = qScopeGuard([&] {
            if (sheet)
                sheet->close();
        });
        QWidget *control = nullptr;
        QLabel *note = nullptr;
        QLineEdit *count = nullptr;
        Qt::Key step = Qt::Key_Space;
        const GameSlot kept = App.Games[kGame];
        const auto putBack = qScopeGuard([&] { App.Games[kGame] = kept; });
        QTemporaryDir cds;
        if (part == QLatin1String("date")) {
            start(ShellPage::GameInfo);
            App.LastPrefsTbVar[1] = 3;
            editor = std::make_unique<settings::AutoexecEditorDialog>();
            editor->showFor(kGame,
                            mvtest::emulatorFacts(QStringLiteral("DbxApp"), 83,
                                                  QStringLiteral("DBox-X"),
                                                  QStringLiteral("2023")));
            editor->show();
            QApplication::setActiveWindow(editor.get());
            QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
            auto *custom = child<QRadioButton>(editor.get(), "DosVerDateRadio1");
            auto *months = child<QListWidget>(editor.get(), "ListboxDate1");
            note = child<QLabel>(editor.get(), "AutoeSubtext3");
            QVERIFY(custom && months && note);
            custom->click();
            // January the 31st, a step to February puts the day back to its last.
            auto *days = child<QListWidget>(editor.get(), "ListboxDate2");
            QVERIFY(days);
            months->setCurrentRow(0);
            days->setCurrentRow(30);
            step = Qt::Key_Down;
            control = months;
        } else if (part == QLatin1String("cue")) {
            QListWidget *images = nullptr;
            showCueSheetNotTicked(cds, images, note);
            QVERIFY(images && note);
            control = images;
        } else if (part.startsWith(QLatin1String("look"))) {
            // A folder that holds the same files at every look.
            QVERIFY(cds.isValid());
            QFile program(cds.filePath(QStringLiteral("GAME.EXE")));
            QVERIFY(program.open(QIODevice::WriteOnly));
            program.close();
            if (part == QLatin1String("look sheet")) {
                start(ShellPage::GameInfo);
                const qint64 entry = core::kFirstIncludedSlot;
                const GameSlot entryKept = App.Games[entry];
                App.Games[entry].PathToGameFldr = cds.path();
                App.Games[entry].GameExefile = QStringLiteral("GAME.EXE");
                sheet = gamefiles::ToolboxEntrySheet::openFor(&window(), entry);
                App.Games[entry] = entryKept;
                QVERIFY(sheet && QTest::qWaitForWindowExposed(sheet.data()));
                QApplication::setActiveWindow(sheet.data());
                control = child<QToolButton>(sheet.data(), "ReloadCanvas");
                note = child<QLabel>(sheet.data(), "ToolbGmsLookedAgain");
            } else {
                GameSlot &game = App.Games[kGame];
                game.DrivesMntType[1] = 1;
                game.MntFldrOrFileAsDriveC = 0;
                game.PathToGameFldr = cds.path();
                game.Drivepathes[1] = cds.path();
                game.GameExefile = QStringLiteral("GAME.EXE");
                start(ShellPage::HardDisk);
                window().pageHost()->showSlot(kGame);
                QWidget *page = window().pageHost()->currentPage();
                QVERIFY(page);
                control = child<QToolButton>(
                    page, part == QLatin1String("look 0") ? "DrvCExeCanvas0" : "DrvCExeCanvas1");
                note = child<QLabel>(page, "DrvLookedAgain");
            }
            QVERIFY(control && note && !note->isVisible());
        } else if (part.endsWith(QLatin1String("count"))) {
            // A port more comes each time Count lists them, or the same one each time.
            const bool same = part == QLatin1String("same count");
            counter = std::make_unique<settings::CountSerialPortsWindow>(
                [same, ports = QStringList()]() mutable {
                    if (!same || ports.isEmpty())
                        ports << QStringLiteral("/dev/ttyS%1").arg(ports.size());
                    return ports;
                });
            counter->show();
            QApplication::setActiveWindow(counter.get());
            QVERIFY(QTest::qWaitForWindowExposed(counter.get()));
            control = child<QPushButton>(counter.get(), "CountButton1");
            count = child<QLineEdit>(counter.get(), "EditField1");
            QVERIFY(control && count && count->text() == QLatin1String("1"));
            if (same) {
                note = child<QLabel>(counter.get(), "CountedAgainLine");
                QVERIFY(note && !note->isVisible());
            }
        } else {
            App.Games[kGame].SndCard = QStringLiteral("none");
            start(ShellPage::Mixer);
            control = window().findChild<QAbstractButton *>(QStringLiteral("CanvasMixer1"));
            note = window().findChild<QLabel *>(QStringLiteral("MixerChannelNote"));
            QVERIFY(control && note && !static_cast<QAbstractButton *>(control)->isChecked());
        }
        QTRY_VERIFY(control->isVisible() && control->isEnabled());
        control->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(control->hasFocus());
        const QString own = read(control).description;
        const QString before = !note ? QString() : note->isVisible() ? note->text() : QString();
        reader().takeEvents();
        press(step);
        if (note)
            QTRY_VERIFY(note->isVisible() && note->text() != before);
        else
            QTRY_COMPARE(count->text(), QStringLiteral("2"));
        // A count is heard with its caption, as it is read beside it.
        const QString heard = note ? note->text().simplified()
                                   : settings::CountSerDescrText() + QStringLiteral(" 2");
        describedByNoteWhileItStays(control, heard, own);
    }

    // A note that goes as the user changes the control back (the cue sheet ticked off, its tracks
    // line emptied as it hides) takes its words from the control, which keeps the keyboard: a
    // reader would go on hearing tracks that the run no longer gets.
    void noteThatGoesLeavesTheControlItDescribed()
    {
        const GameSlot kept = App.Games[kGame];
        const auto putBack = qScopeGuard([&] { App.Games[kGame] = kept; });
        QTemporaryDir cds;
        QListWidget *images = nullptr;
        QLabel *tracks = nullptr;
        showCueSheetNotTicked(cds, images, tracks);
        QVERIFY(images && tracks);
        QTRY_VERIFY(images->isVisible() && images->isEnabled());
        images->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(images->hasFocus());
        const QString own = read(images).description;
        press(Qt::Key_Space);
        QTRY_VERIFY(tracks->isVisible() && !tracks->text().isEmpty());
        QTRY_COMPARE(read(images).description, tracks->text().simplified());
        press(Qt::Key_Space);
        QTRY_VERIFY(!tracks->isVisible());
        QTRY_COMPARE(read(images).description, own);
        QVERIFY(images->hasFocus());
    }

    // Browse… fills its field while the keyboard stays on the button (or comes back to it as the
    // dialog closes): a reader hears the field's caption and its new path there, and the button's
    // own description once the keyboard moves on.
    void pathChosenByBrowseIsHeard_data()
    {
        // The Preferences page's tile (none: the key mapper sheet), the button and the field; the
        // name of a file chosen in the folder, or none where the folder is chosen.
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("browse");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("chosen");
        const auto row = [](const char *name, const char *tile, const char *browse,
                            const char *field, const char *chosen) {
            QTest::newRow(name) << QString::fromLatin1(tile) << QString::fromLatin1(browse)
                                << QString::fromLatin1(field) << QString::fromLatin1(chosen);
        };
        row("disk images folder", "PrefsToolitemDbPathesButton", "PrefsButton1", "PrefsEditfield1",
            "");
        row("language file", "PrefsToolitemDbOptionsButton", "LangButton", "PrefsEditfield2",
            "german.lng");
        row("drive C folder", "PrefsToolitemBaseCButton", "PrefsButton0", "PrefsEditfield0", "");
        row("key map folder", "", "KeymapperPathBtn", "Keymapperfield0", "");
    }
    void pathChosenByBrowseIsHeard()
    {
        QFETCH(QString, tile);
        QFETCH(QString, browse);
        QFETCH(QString, field);
        QFETCH(QString, chosen);
        std::optional<OpenPreferences> prefs;
        QPointer<QDialog> sheet;
        const auto closed = qScopeGuard([&sheet] {
            if (sheet)
                sheet->reject();
        });
        QWidget *in = nullptr;
        if (tile.isEmpty()) {
            // The key mapper sheet of the keyboard page, with a folder of the user's own.
            start(ShellPage::Keyboard);
            auto *open = window().findChild<QAbstractButton *>(QStringLiteral("KbdPushBtn2"));
            QVERIFY(open && open->isVisible());
            open->click();
            QTRY_VERIFY((sheet = window().findChild<QDialog *>(QStringLiteral("KeymapperWndw"))));
            QVERIFY(QTest::qWaitForWindowExposed(sheet));
            QApplication::setActiveWindow(sheet);
            auto *custom = sheet->findChild<QRadioButton *>(QStringLiteral("KbdMapperRadio1"));
            QVERIFY(custom);
            custom->click();
            in = sheet;
        } else {
            prefs.emplace(&window());
            QVERIFY(prefs->ready());
            auto *pageTile = (*prefs)->findChild<QToolButton *>(tile);
            QVERIFY(pageTile);
            pageTile->click();
            auto *pages = (*prefs)->findChild<QStackedWidget *>(QStringLiteral("PagePanel1"));
            QVERIFY(pages && pages->currentWidget());
            in = pages->currentWidget();
            // The language file is chosen once the emulator is to use one.
            if (auto *use = in->findChild<QCheckBox *>(QStringLiteral("PrefCheckbox0"));
                use && field == QLatin1String("PrefsEditfield2") && !use->isChecked())
                use->click();
        }
        auto *button = in->findChild<QPushButton *>(browse);
        auto *path = in->findChild<QLineEdit *>(field);
        QVERIFY(button && path);
        QTRY_VERIFY(button->isVisible() && button->isEnabled());
        button->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(button->hasFocus());
        // A line the page showed as the keyboard came describes the button until it leaves.
        press(Qt::Key_Tab);
        QTRY_VERIFY(!button->hasFocus());
        button->setFocus(Qt::BacktabFocusReason);
        QTRY_VERIFY(button->hasFocus());
        const QString own = read(button).description;
        QTemporaryDir folder;
        QString answer = folder.path();
        if (!chosen.isEmpty()) {
            answer = folder.filePath(chosen);
            QFile file(answer);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        mvtest::FileDialogAnswers answers;
        answers.answer(answer);
        reader().takeEvents();
        press(Qt::Key_Space);
        const QString name = QFileInfo(answer).fileName();
        QTRY_VERIFY2(path->text().endsWith(name), qPrintable(path->text()));
        QTRY_VERIFY(button->hasFocus());
        describedByNoteWhileItStays(button, read(path).name.simplified() + u' ' + path->text(),
                                    own);
    }

    // A box's sign is heard by its name: an alert alone does not say whether it warns, tells or
    // asks.
    void boxSignIsHeard_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("sign");
        QTest::newRow("message") << 0 << QStringLiteral("Information");
        QTest::newRow("warning") << 1 << QStringLiteral("Warning");
        QTest::newRow("question") << 2 << QStringLiteral("Question");
        QTest::newRow("question before a loss") << 3 << QStringLiteral("Warning");
    }
    void boxSignIsHeard()
    {
        QFETCH(int, kind);
        QFETCH(QString, sign);
        const QStringList answers {QStringLiteral("Yes"), QStringLiteral("No")};
        std::unique_ptr<QMessageBox> box = kind < 2
            ? ui::makeMessageBox(nullptr, QStringLiteral("Text"), QStringLiteral("Detail"),
                                 kind == 1)
            : ui::makeQuestionBox(nullptr, QStringLiteral("Text"), QStringLiteral("Detail"),
                                  answers, 0, 1, kind == 3);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        auto *drawn = child<QLabel>(box.get(), "qt_msgboxex_icon_label");
        QVERIFY(drawn && drawn->isVisible());
        // In the language the test runs in.
        QCOMPARE(read(drawn).name, QCoreApplication::translate("MessageDialog", qPrintable(sign)));
    }

    // A drop-down stepped to its next row is named once, by that row: the game folder's level
    // on drive C was filled again after each pick, and a reader heard the caption, the first
    // row and the pick over again.
    void dropDownStepIsHeardOnce_data()
    {
        QTest::addColumn<QString>("part");
        QTest::newRow("drive C folder level") << QStringLiteral("level");
        QTest::newRow("drive C program") << QStringLiteral("program");
        QTest::newRow("CD-ROM drive number") << QStringLiteral("cd number");
        QTest::newRow("code page") << QStringLiteral("code page");
        QTest::newRow("cycles of protected mode") << QStringLiteral("advanced cpu");
    }
    void dropDownStepIsHeardOnce()
    {
        QFETCH(QString, part);
        const GameSlot kept = App.Games[kGame];
        const auto putBack = qScopeGuard([&] { App.Games[kGame] = kept; });
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        std::unique_ptr<QWidget> sheet;
        QComboBox *stepped = nullptr;
        if (part == QLatin1String("level") || part == QLatin1String("program")) {
            const QString game = folder.filePath(QStringLiteral("GAMES/KEEN"));
            QVERIFY(QDir().mkpath(game));
            for (const char *name : {"/KEEN.EXE", "/SETUP.EXE"}) {
                QFile program(game + QLatin1String(name));
                QVERIFY(program.open(QIODevice::WriteOnly));
            }
            GameSlot &slot = App.Games[kGame];
            slot.DrivesMntType[1] = 1;
            slot.MntFldrOrFileAsDriveC = 0;
            slot.PathToGameFldr = game;
            slot.Drivepathes[1] = game;
            slot.GameExefile = QStringLiteral("KEEN.EXE");
            slot.Mntnumber = 0;
            start(ShellPage::HardDisk);
            window().pageHost()->showSlot(kGame);
            QWidget *page = window().pageHost()->currentPage();
            QVERIFY(page);
            stepped = part == QLatin1String("level") ? child<QComboBox>(page, "DriveC_Popup")
                                                     : child<QComboBox>(page, "GameExePopup");
        } else if (part == QLatin1String("cd number")) {
            GameSlot &slot = App.Games[kGame];
            slot.DrivesMntType[3] = 1;
            slot.Drivepathes[3] = folder.path();
            slot.UsecdNmbr[0] = 0;
            slot.cdlowlevel[0] = true;
            start(ShellPage::CdRom);
            window().pageHost()->showSlot(kGame);
            QWidget *page = window().pageHost()->currentPage();
            QVERIFY(page);
            stepped = child<QComboBox>(page, "DrvFldrCDPopup");
        } else if (part == QLatin1String("code page")) {
            start(ShellPage::Keyboard);
            sheet = std::make_unique<settings::CodePageSheet>(
                App.Games[kGame], mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74));
            stepped = child<QComboBox>(sheet.get(), "KbdPopupMenu");
        } else {
            start(ShellPage::GameInfo);
            GameSlot cycles = App.Games[kGame];
            cycles.CpuCyclType = QStringLiteral("auto");
            sheet = std::make_unique<settings::AdvancedCyclesDialog>(cycles,
                                                                     EmulatorFacts::fromApp());
            stepped = child<QComboBox>(sheet.get(), "PopupMenu10");
        }
        if (sheet) {
            sheet->show();
            QApplication::setActiveWindow(sheet.get());
            QVERIFY(QTest::qWaitForWindowExposed(sheet.get()));
        }
        QVERIFY(stepped);
        QTRY_VERIFY(stepped->isVisible() && stepped->isEnabled() && stepped->count() > 1);
        stepped->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(stepped->hasFocus());
        if (stepped->currentIndex() == stepped->count() - 1)
            stepped->setCurrentIndex(0);
        QTest::qWait(200);
        reader().takeEvents();
        const int before = stepped->currentIndex();
        press(Qt::Key_Down);
        QTRY_VERIFY(stepped->currentIndex() != before);
        // What is not told comes by now, or never.
        QTest::qWait(300);
        const QString path = ScreenReader::busPathOf(stepped);
        QStringList named;
        for (const ReadEvent &event : reader().takeEvents()) {
            if (event.id == path
                && event.type == QLatin1String("object:property-change:accessible-name"))
                named << event.data;
        }
        QCOMPARE(named, QStringList {stepped->currentText()});
    }

    // Each tile of the main window's tool bar shows its page by its Toggle, as the Preferences
    // tiles do, and the Toggle of the tile already checked keeps its page, as Space on it does.
    // Last: the pages it shows stay made for the rest of the run.
    void mainWindowTileToggledShowsItsPage()
    {
        start(ShellPage::GameInfo);
        int tried = 0;
        for (const mainwindow::ShellPageEntry &entry : mainwindow::shellPages()) {
            const char *name = entry.item;
            const ShellPage page = entry.page;
            auto *tile = window().findChild<QToolButton *>(QLatin1String(name));
            QVERIFY2(tile, name);
            if (!tile->isVisible() || !tile->isEnabled() || tile->isChecked())
                continue;
            ++tried;
            QVERIFY(reader().act(reader().read(tile), QStringLiteral("Toggle")));
            QTRY_VERIFY2(tile->isChecked(), name);
            QCOMPARE(window().pageHost()->shownPage(), std::optional<ShellPage>(page));
            QVERIFY(reader().act(reader().read(tile), QStringLiteral("Toggle")));
            QApplication::processEvents();
            QVERIFY2(tile->isChecked(), name);
            QCOMPARE(window().pageHost()->shownPage(), std::optional<ShellPage>(page));
        }
        QVERIFY(tried >= 5);
    }
};

int main(int argc, char **argv)
{
    AccessibilityBus bus;
    ScreenReaderTest test(bus);
    return mvtest::runTest(&test, argc, argv);
}

#include "tst_screenreader.moc"
