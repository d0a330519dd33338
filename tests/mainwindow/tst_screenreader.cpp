// The started program as a screen reader on Linux hears it: read through the accessibility bus of
// a desktop of the test's own, as Qt's bridge passes it to AT-SPI, with the keys a user presses.
// Run in English, and in German (MV_READER_LANGUAGE=de) from the catalogue the program ships.

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include "common/ProgramFixture.h"
#include "common/ScreenReader.h"
#include "common/TestMain.h"
#include "core/Translations.h"
#include "mainwindow/ShellPageTable.h"
#include "preferences/PreferencesTexts.h"
#include "preferences/PreferencesWindow.h"
#include "ui/AccessibleNames.h"
#include "ui/FocusFrameStyle.h"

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

    ReadObject read(QWidget *widget) { return reader().read(widget); }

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

private slots:
    void initTestCase()
    {
        if (!m_bus.ready()) {
            // CI installs the bus (scripts/setup, MORVALINTH_REQUIRE_DOSBOX set): there it runs.
            if (!m_bus.missing().isEmpty()
                && !qEnvironmentVariableIntValue("MORVALINTH_REQUIRE_DOSBOX"))
                QSKIP(qPrintable(m_bus.missing()));
            QFAIL(qPrintable(m_bus.failure().isEmpty() ? m_bus.missing() : m_bus.failure()));
        }
        if (const QString language = qEnvironmentVariable("MV_READER_LANGUAGE");
            !language.isEmpty()) {
            QVERIFY(core::installTranslation(
                QLocale(language), {QFileInfo(QStringLiteral(MV_PROGRAM)).absolutePath()}));
        }
        // As main() does.
        ui::nameControlsByTheirCaptions();
        ui::useFocusFrameStyle();
        QVERIFY(m_program.startWithTwoGames());
        m_reader = std::make_unique<ScreenReader>();
        QVERIFY(reader().ready());
    }
    void cleanupTestCase()
    {
        m_reader.reset();
        m_program.window.reset();
    }

    // A closed drop-down says its value as its name, its caption through the label it is labelled
    // by (here a sentence the check box above it must not stand in for), and a value chosen with
    // the arrow keys as a change of its name.
    void dropDownSaysItsValueAndItsCaption()
    {
        start(ShellPage::GameInfo);
        QPointer<preferences::PreferencesWindow> prefs
            = preferences::openPreferencesWindow(&window());
        QVERIFY(prefs);
        const auto closed = qScopeGuard([prefs] {
            if (prefs)
                prefs->reject();
        });
        prefs->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(prefs));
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

    // A slider says the value it shows ("16 MB"), not its position, and tells a change of it.
    void sliderSaysTheValueItShows()
    {
        start(ShellPage::Memory);
        auto *slider = window().findChild<QSlider *>(QStringLiteral("MemSlider"));
        QVERIFY(slider && slider->isVisible());
        auto *shown = window().findChild<QLabel *>(QStringLiteral("MemSubLabel0"));
        QVERIFY(shown);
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
    }
};

int main(int argc, char **argv)
{
    AccessibilityBus bus;
    ScreenReaderTest test(bus);
    return mvtest::runTest(&test, argc, argv);
}

#include "tst_screenreader.moc"
