// The CPU and memory pages and the CPU dialogs, driven like a user drives them, through every
// choice they offer under Debian's DOSBox 0.74-3: the file the writer makes from what they stored
// is read by the real emulator without a complaint, and "config -writeconf" reports each key as
// written. Values chosen under DOSBox-X stay stored under 0.74, are written as 0.74 takes them, and
// show as chosen when DOSBox-X is chosen again. Loadfix reaches the game's run.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "common/ConfValues.h"
#include "common/PlainDosbox.h"
#include "common/RealDosbox.h"
#include "common/RecordingSink.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Dialect.h"
#include "e2e/UserGameRun.h"
#include "emulator/ConfFixtures.h"
#include "emulator/ConfigWriter.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/RunGame.h"
#include "mainwindow/PageHostWidget.h"
#include "mounting/MountInputs.h"
#include "mounting/MountState.h"
#include "settings/cpu/AdvancedCyclesDialog.h"
#include "settings/cpu/CpuTypeDialog.h"
#include "settings/cpu/CycleStepsDialog.h"
#include "settings/cpu/CyclesDialog.h"
#include "settings/cpu/CyclesMaximumDialog.h"
#include "settings/memory/MemoryChoices.h"
#include "ui/GamePage.h"
#include "ui/SegmentedWidget.h"

using mvtest::fileText;

using mvtest::parseConf;

namespace {

// Puts the five emulator fields of App in place by hand, as the counterpart of
// mvtest::useDosbox074(). It announces nothing: pages that are already open follow only after
// AppEvents::emulatorChanged is emitted, as dosboxXChoicesUnder074() does.
void useDosboxX2022()
{
    App.CurrentDOSbName = core::EmulatorVariant::DbxExec;
    App.dosboxversion = {QStringLiteral("2022.12.26"), QStringLiteral("84.2")};
    App.DosbMbStr = core::BuildTag::DosboxX;
    App.dbCreationdate = QStringLiteral("2022");
    App.vv = 84;
}

// Searches the whole tree below parent by object name and type. A control that is missing, or is
// there under another type, gives null and leaves its name in the log.
template<class T> T *child(QWidget &parent, const QString &name)
{
    T *found = parent.findChild<T *>(name);
    if (!found)
        qWarning("no control %s", qPrintable(name));
    return found;
}

// Clicks with the mouse instead of calling click() on the button, so a disabled button stays as it
// is. A missing button makes this a no-op after the warning from child().
void click(QWidget &parent, const QString &name)
{
    QAbstractButton *button = child<QAbstractButton>(parent, name);
    if (!button)
        return;
    // QTest clicks the centre of a widget by default. A check box or radio button reacts on its
    // indicator and label only, and in a wide layout the centre can lie beyond both, so the click
    // goes 6 pixels from the left edge at half the height.
    if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button))
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    else
        QTest::mouseClick(button, Qt::LeftButton);
}

// Segments count from 0, left to the SegmentedWidget's own numbering; the same numbers index the
// lists of expected values in the tests.
void press(QWidget &page, const char *row, int segment)
{
    auto *segments = child<ui::SegmentedWidget>(page, QLatin1String(row));
    QTest::mouseClick(segments->segment(segment), Qt::LeftButton);
}

// Selecting everything first makes the typed keys replace the old text. Key clicks without Return
// or a change of focus do not raise editingFinished, so it is emitted by hand for pages that store
// on that signal.
void typeInto(QLineEdit *field, const QString &text)
{
    field->selectAll();
    QTest::keyClicks(field, text);
    Q_EMIT field->editingFinished();
}

// What a user does in one round, on the CPU page and its dialogs and on the memory page.
struct Round
{
    // 0 auto, 1 dynamic, 2 normal, 3 simple: everyChoiceOf074() looks the expected cpu.core up in
    // that order.
    int core = 0; // segments
    int type = 0;
    QString dialogType; // a button of the CPU type dialog to press, if any
    int active = 0;
    int inactive = 0;
    // 0 auto, 1 max, 2 fixed. The advanced options below count for 0 and 1 only; count, raises and
    // typedCycles for 2 only.
    int cycles = 0;
    // Advanced options: -1 leaves a box alone, 0 unticks it, 1 ticks it.
    int realMode = -1;
    // Row 1 stands for 90% and row 3 for 70%. Unlike the two boxes beside it, -1 here unticks the
    // percentage once the dialog is open, because playRound() passes 0 for it.
    int percentRow = -1; // ticks the percentage and chooses the row
    int limit = -1;
    // The fixed count: the count the slider is put at, or the number of raises of the maximum
    // followed by the count put at the new maximum.
    int count = 0;
    // Above 0 it overrides count: the slider then goes to its new maximum. Two raises are expected
    // to give 3 + 2 = 5 thousand, written as "fixed 5000".
    int raises = 0;
    // Also decides whether the steps dialog is opened at all, so stepDown has no effect while this
    // is 0.
    int stepUp = 0; // cycle steps typed, 0 for none
    int stepDown = 0;
    // An index into settings::memsizeSteps(), not megabytes. Under 0.74 the positions 0 to 6 are
    // 1, 2, 4, 8, 16, 32 and 63 MB.
    int sizePosition = 6;
    std::array<bool, 3> memory {true, true, true}; // XMS, EMS, UMB
    // Cycles typed into the fixed count's field, as DOSBox counts them; empty for none.
    QString typedCycles;
};

} // namespace

// Lets Round be a column type for addColumn and QFETCH. The macro has to stand at global scope,
// which is why the unnamed namespace closes before it and opens again after it.
Q_DECLARE_METATYPE(Round)

namespace {

// Holds the CPU and the memory page in one window. The constructor already shows slot 0 with the
// current emulator's facts, so App has to hold the profile and the emulator before a Pages is
// made.
class Pages
{
public:
    Pages()
    {
        m_cpu = mainwindow::createShellPage(mainwindow::ShellPage::Cpu, &m_window);
        m_memory = mainwindow::createShellPage(mainwindow::ShellPage::Memory, &m_window);
        // As children of m_window the pages are deleted with it, and dialogs that belong to them
        // are within reach of the search in open().
        m_cpu->setParent(&m_window);
        m_memory->setParent(&m_window);
        m_window.show();
        m_cpu->show();
        m_memory->show();
        show();
    }
    void show()
    {
        m_cpu->showSlot(0, core::currentEmulatorFacts());
        m_memory->showSlot(0, core::currentEmulatorFacts());
    }
    QWidget &window() { return m_window; }
    ui::GamePage &cpu() { return *m_cpu; }
    ui::GamePage &memory() { return *m_memory; }

    // The click returns while the dialog is still up, so the caller can go on to drive it. The
    // first dialog of the type found in the window is returned, so a closed one must have been
    // deleted before the same type is opened again; null means that none appeared.
    template<class Dialog> Dialog *open(const char *button)
    {
        click(*m_cpu, QLatin1String(button));
        return m_window.findChild<Dialog *>();
    }

private:
    QWidget m_window;
    ui::GamePage *m_cpu;
    ui::GamePage *m_memory;
};

// Plays the CPU page first, segments before the dialogs that refine them, then the memory page. A
// failing QVERIFY marks the test as failed but returns from this function only; the caller still
// runs on.
void playRound(Pages &pages, const Round &r)
{
    QWidget &cpu = pages.cpu();
    press(cpu, "SegCtrlCpuCore", r.core);
    press(cpu, "SegCtrlCpuType", r.type);
    // The rows that name a button press type segment 1 beforehand, the 386 family to which their
    // Cpu386Radio buttons belong.
    if (!r.dialogType.isEmpty()) {
        auto *dialog = pages.open<settings::CpuTypeDialog>("CpuPushBtn0");
        QVERIFY(dialog);
        click(*dialog, r.dialogType);
        click(*dialog, QStringLiteral("KbdBtn0"));
        // deleteLater() takes effect when control returns to the event loop, which does not happen
        // within a round. Delivering the deferred deletes here removes the closed dialog, so that
        // a later findChild() cannot pick it up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    press(cpu, "SegCtrlActive", r.active);
    press(cpu, "SegCtrlinactive", r.inactive);
    press(cpu, "SegCtrlCpuCycles", r.cycles);
    // The dialog stays shut when all three options are -1. A 0 does open it, as in the pentium
    // row, where the boxes are to be found unticked and plain "auto" is expected.
    if (r.cycles < 2 && (r.realMode >= 0 || r.percentRow >= 0 || r.limit >= 0)) {
        auto *dialog = pages.open<settings::AdvancedCyclesDialog>("CpuPushBtn1");
        QVERIFY(dialog);
        // A click toggles, so it is sent only when the box differs from the wanted state. -1 never
        // clicks, and a disabled box is left as it is without a failure.
        const auto setBox = [dialog](int box, int want) {
            auto *check
                = child<QCheckBox>(*dialog, QStringLiteral("AdvancedCpuCheckbox%1").arg(box));
            if (want >= 0 && check->isEnabled() && check->isChecked() != bool(want))
                click(*dialog, check->objectName());
        };
        // The boxes are set before any value is entered. Box 0 brings the count after "auto", box
        // 1 the percentage and box 2 the limit, so all three together give "auto 2500 90% limit
        // 25000".
        setBox(0, r.realMode);
        setBox(1, r.percentRow >= 0 ? 1 : 0);
        setBox(2, r.limit);
        if (r.realMode > 0)
            typeInto(child<QLineEdit>(*dialog, QStringLiteral("AdvancedCpuEditfield0")),
                     QStringLiteral("2500"));
        if (r.percentRow >= 0) {
            auto *list = child<QComboBox>(*dialog, QStringLiteral("PopupMenu10"));
            list->setCurrentIndex(r.percentRow);
            // A combo box emits activated for a user's choice only, not for setCurrentIndex(), so
            // the signal is sent by hand to stand for the user.
            Q_EMIT list->activated(r.percentRow);
        }
        if (r.limit > 0)
            typeInto(child<QLineEdit>(*dialog, QStringLiteral("AdvancedCpuEditfield1")),
                     QStringLiteral("25000"));
        click(*dialog, QStringLiteral("AdvBtn0"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (r.cycles == 2) {
        auto *dialog = pages.open<settings::CyclesDialog>("CpuPushBtn2");
        QVERIFY(dialog);
        // Every raise opens a question of its own. The accepted one is deleted before the next
        // turn, or findChild() could return it again instead of the new question.
        for (int i = 0; i < r.raises; ++i) {
            click(*dialog, QStringLiteral("AddCyclesBtn0"));
            auto *question = dialog->findChild<settings::CyclesMaximumDialog *>();
            QVERIFY(question);
            question->accept();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        auto *slider = child<QSlider>(*dialog, QStringLiteral("Slider1"));
        // The slider counts in thousands: count 1 becomes "fixed 1000".
        slider->setValue(r.raises > 0 ? slider->maximum() : r.count);
        // This field takes cycles themselves, not thousands: "7000" must come out as "fixed 7000".
        // The slider was already put at 1, so the row also shows that the typed number replaces
        // the slider's.
        if (!r.typedCycles.isEmpty()) {
            auto *field = child<QSpinBox>(*dialog, QStringLiteral("SliderLabel"));
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, r.typedCycles);
        }
        click(*dialog, QStringLiteral("OK_Btn0"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (r.stepUp > 0) {
        auto *dialog = pages.open<settings::CycleStepsDialog>("CpuPushBtn3");
        QVERIFY(dialog);
        typeInto(child<QLineEdit>(*dialog, QStringLiteral("CpuCyclesField0")),
                 QString::number(r.stepUp));
        typeInto(child<QLineEdit>(*dialog, QStringLiteral("CpuCyclesField1")),
                 QString::number(r.stepDown));
        click(*dialog, QStringLiteral("CpuCylesBtn0"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QWidget &memory = pages.memory();
    child<QSlider>(memory, QStringLiteral("MemSlider"))->setValue(r.sizePosition);
    // MemCb0, MemCb1 and MemCb2 follow the order of Round::memory. Only a box that differs is
    // clicked, since a click would flip one that is already right.
    for (int i = 0; i < 3; ++i) {
        auto *box = child<QCheckBox>(memory, QStringLiteral("MemCb%1").arg(i));
        if (box->isChecked() != r.memory[std::size_t(i)])
            click(memory, box->objectName());
    }
}

} // namespace

// QTest calls the slots in the order they are declared, and one object serves all rows.
// everyChoiceReachedDosbox() relies on both: it reads what the rows of everyChoiceOf074() gathered
// in m_written and has to stay after them.
class TestCpuMemoryDosbox : public QObject
{
    Q_OBJECT

private:
    // Replaced in init() before each test function and each data row, so no configuration or
    // report carries over from one to the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Maps a key such as "cpu.core" to the lower-cased values that DOSBox reported back unchanged.
    // It is not cleared between tests.
    QHash<QString, QSet<QString>> m_written;

    // The standard profile as a fresh installation has it, edited in slot 0 and written for a
    // plain DOSBox run.
    void setUpStandardProfile()
    {
        // The reset comes first, as it would undo what follows. A test that wants another emulator
        // calls useDosboxX2022() after this function, because the last line chooses 0.74.
        resetAppForTesting();
        App.Games.assign(1, conftest::standardSlot(conftest::dosbox074()));
        App.PathToConfigurations = m_dir->filePath(QStringLiteral("Configurations"));
        App.MountToolboxasdrive = QStringLiteral("T:");
        App.CurrentSelGame = 0;
        mvtest::useDosbox074();
    }

    // Writes slot 0 through the writer for a run; DOSBox takes every key and reports it back as
    // written. Returns what was written.
    QHash<QString, QString> writeAndCheck()
    {
        // Each failure on the way logs its reason and returns an empty hash, so callers check for
        // emptiness before they look at single keys.
        const emulator::ConfWriteResult result = emulator::writeConfForRun();
        if (!result.ok()) {
            qWarning("%s", qPrintable(result.errorText));
            return {};
        }
        const QString report = m_dir->filePath(QStringLiteral("reported.conf"));
        // With an older report gone, a run that writes none cannot be mistaken for one that did:
        // the missing file then fails the comparison.
        QFile::remove(report);
        // DOSBox carries out the -c commands in order: it loads the file, writes its settings out
        // as it understood them, and exits by itself.
        const mvtest::DosboxRun run
            = mvtest::runDosbox({QStringLiteral("-conf"), result.path, QStringLiteral("-c"),
                                 QStringLiteral("config -writeconf ") + report,
                                 QStringLiteral("-c"), QStringLiteral("exit")},
                                m_dir->path());
        // A clean exit is not enough. DOSBox goes on with a default when it rejects a value and
        // merely prints a message, so its output is searched as well.
        if (!run.started || !run.finished || !mvtest::dosboxComplaints(run.output).isEmpty()) {
            qWarning("%s", qPrintable(run.output));
            return {};
        }
        const QHash<QString, QString> written = parseConf(fileText(result.path));
        const QHash<QString, QString> reported = parseConf(fileText(report));
        // Goes through the written keys only, so further settings that DOSBox reports do not
        // matter. A key it does not report comes back empty and fails against any written value
        // that is not empty.
        for (auto it = written.cbegin(); it != written.cend(); ++it) {
            const QString back = reported.value(it.key());
            const bool same = it.value().compare(back, Qt::CaseInsensitive) == 0;
            if (!same) {
                qWarning("%s: wrote \"%s\", DOSBox has \"%s\"", qPrintable(it.key()),
                         qPrintable(it.value()), qPrintable(back));
                return {};
            }
            m_written[it.key()].insert(it.value().toLower());
        }
        return written;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // SDL reads these variables from the environment that the started DOSBox inherits, so it
        // needs neither a display nor a sound device. They are set once, before the first run.
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
    }
    void init()
    {
        MV_REQUIRE_DOSBOX();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void everyChoiceOf074_data()
    {
        QTest::addColumn<Round>("round");
        auto row = [](const char *name, Round r) { QTest::newRow(name) << r; };
        Round r;
        // The values follow the order of Round's fields, so a field inserted there shifts all the
        // rows. Here cycles 0 with 1, 1, 1 gives "auto 2500 90% limit 25000", and position 0 gives
        // memsize 1.
        r = {0, 0, {}, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, {false, true, true}, {}};
        row("auto core, auto type, lowest, pause, auto with every option, 1 MB, no XMS", r);
        // Cycles 1 with percentage row 3 and the limit gives "max 70% limit 25000"; the real-mode
        // count is left alone.
        r = {1, 1, "Cpu386Radio2", 1, 1, 1, -1, 3, 1, 0, 0, 0, 0, 1, {true, false, true}, {}};
        row("dynamic, 386 slow, lower, max with percentage and limit, 2 MB, no EMS", r);
        r = {2, 1, "Cpu386Radio1", 2, 2, 2, -1, -1, -1, 1, 0, 0, 0, 2, {true, true, false}, {}};
        row("normal, 386 prefetch, normal, fixed count 1, 4 MB, no UMB", r);
        // Count 0 is not used, because the two raises put the slider at the new maximum. 250 and 5
        // have to arrive as cycleup and cycledown.
        r = {3, 2, {}, 3, 3, 2, -1, -1, -1, 0, 2, 250, 5, 3, {false, false, false}, {}};
        row("simple, 486, higher, raised maximum, cycle steps, 8 MB, nothing", r);
        r = {0, 3, {}, 4, 4, 0, 0, -1, 0, 0, 0, 0, 0, 4, {true, true, true}, {}};
        row("auto, pentium, highest, auto without options, 16 MB", r);
        r = {1, 1, "Cpu386Radio0", 0, 5, 1, -1, -1, 0, 0, 0, 9999, 9999, 5, {true, true, true}, {}};
        row("dynamic, 386 from the dialog, highest inactive, max without options, 32 MB", r);
        r = {2, 0, {}, 2, 3, 0, 1, -1, -1, 0, 0, 1, 1, 6, {true, true, true}, {}};
        row("normal, auto, auto with the real-mode count only, 63 MB", r);
        r = {1, 0, {}, 2, 2, 2, -1, -1, -1, 1, 0, 0, 0, 2, {true, true, true}, "7000"};
        row("dynamic, fixed count typed as DOSBox counts it", r);
    }
    void everyChoiceOf074()
    {
        QFETCH(Round, round);
        setUpStandardProfile();
        Pages pages;
        playRound(pages, round);
        // Taken before the writer runs, so that a change the writer makes to the slot shows up in
        // the comparison below.
        const GameSlot stored = App.Games[0];
        const QHash<QString, QString> written = writeAndCheck();
        QVERIFY(!written.isEmpty());
        // Writing keeps what the pages stored.
        QCOMPARE(App.Games[0].CpuType, stored.CpuType);
        QCOMPARE(written.value(QStringLiteral("dosbox.memsize")).toLongLong(),
                 settings::memsizeSteps().at(round.sizePosition));
        QCOMPARE(written.value(QStringLiteral("dos.xms")), round.memory[0] ? "true" : "false");
        QCOMPARE(written.value(QStringLiteral("dos.ems")), round.memory[1] ? "true" : "false");
        QCOMPARE(written.value(QStringLiteral("dos.umb")), round.memory[2] ? "true" : "false");
        QCOMPARE(written.value(QStringLiteral("cpu.core")),
                 QStringList({"auto", "dynamic", "normal", "simple"}).at(round.core));
        if (round.stepUp > 0) {
            QCOMPARE(written.value(QStringLiteral("cpu.cycleup")), QString::number(round.stepUp));
            QCOMPARE(written.value(QStringLiteral("cpu.cycledown")),
                     QString::number(round.stepDown));
        }
        // Checks the fixed counts and the one full "auto" line here. The "max" lines and the plain
        // ones are checked over all rows together in everyChoiceReachedDosbox().
        const QString cycles = written.value(QStringLiteral("cpu.cycles"));
        if (round.cycles == 2 && !round.typedCycles.isEmpty())
            QCOMPARE(cycles, QStringLiteral("fixed ") + round.typedCycles);
        else if (round.cycles == 2)
            QCOMPARE(
                cycles,
                QStringLiteral("fixed ")
                    + QString::number((round.raises > 0 ? 3 + round.raises : round.count) * 1000));
        if (round.cycles == 0 && round.realMode == 1 && round.limit == 1)
            QCOMPARE(cycles, QStringLiteral("auto 2500 90% limit 25000"));
    }

    // Over the rounds every core, type, priority and size that 0.74 is offered reached DOSBox.
    void everyChoiceReachedDosbox()
    {
        MV_REQUIRE_DOSBOX();
        // Happens when this function is run by itself: there is nothing to judge then, so it skips
        // instead of failing.
        if (m_written.isEmpty())
            QSKIP("the rounds did not run");
        QCOMPARE(m_written.value(QStringLiteral("cpu.core")),
                 (QSet<QString> {"auto", "dynamic", "normal", "simple"}));
        // The expected set comes from the program's own list for 0.74, so a type added there fails
        // this test until a row chooses it.
        QSet<QString> types;
        for (const QString &type : core::cpuTypes(conftest::dosbox074()))
            types.insert(type);
        QCOMPARE(m_written.value(QStringLiteral("cpu.cputype")), types);
        QSet<QString> active, inactive;
        // The value is a pair: "lowest,pause" adds "lowest" to the active set and "pause" to the
        // inactive one. The rows cover each half completely, not all combinations.
        for (const QString &pair : m_written.value(QStringLiteral("sdl.priority"))) {
            active.insert(pair.section(QLatin1Char(','), 0, 0));
            inactive.insert(pair.section(QLatin1Char(','), 1, 1));
        }
        QCOMPARE(active, (QSet<QString> {"lowest", "lower", "normal", "higher", "highest"}));
        QCOMPARE(inactive,
                 (QSet<QString> {"pause", "lowest", "lower", "normal", "higher", "highest"}));
        QCOMPARE(m_written.value(QStringLiteral("dosbox.memsize")),
                 (QSet<QString> {"1", "2", "4", "8", "16", "32", "63"}));
        const QSet<QString> cycles = m_written.value(QStringLiteral("cpu.cycles"));
        // Only containment is asked for, so rows may add other cycle lines without breaking this
        // check.
        for (const char *line : {"auto 2500 90% limit 25000", "max 70% limit 25000", "fixed 1000",
                                 "fixed 5000", "fixed 7000", "auto", "max", "auto 2500"})
            QVERIFY2(cycles.contains(QLatin1String(line)),
                     qPrintable(QStringList(cycles.values()).join(QStringLiteral(" | "))));
        for (const char *key : {"dos.xms", "dos.ems", "dos.umb"})
            QCOMPARE(m_written.value(QLatin1String(key)), (QSet<QString> {"true", "false"}));
    }

    // Loadfix, switched on and set on the memory page, holds its kilobytes back below the game:
    // the game's own "mem" finds that much less free conventional memory.
    void loadfixReachesTheGame()
    {
        const QString games = QDir::home().filePath(QStringLiteral("Games"));
        QVERIFY(QDir().mkpath(games + QStringLiteral("/MEMTEST")));
        // The batch file writes to the root of C:, and the marker is looked for in Games itself,
        // so Games has to be what the run mounts as C:.
        QVERIFY(mvtest::writeFile(games + QStringLiteral("/MEMTEST/MEMTEST.BAT"),
                                  "@echo off\r\nmem > c:\\MEM.TXT\r\n"));
        const QString marker = games + QStringLiteral("/MEM.TXT");

        // Returns the free conventional memory in KB, or a negative number for the step that
        // failed: -1 loadfix not stored as asked, -2 no run, -3 DOSBox complained, -4 no figure in
        // mem's text.
        const auto freeMemory = [&](bool loadfix, const QString &amount) -> qint64 {
            // The lambda runs three times in one process. Dropping the earlier processes and runs
            // lets each call start anew, and removing the marker keeps it from reading the
            // previous figure.
            emulator::forgetAllEmulatorProcessesForTesting();
            emulator::Runs::instance().clear();
            QFile::remove(marker);
            // The fixture of the standard profile starts from a fresh state itself.
            GameSlot game = conftest::standardSlot(conftest::dosbox074());
            game.GameTitle = QStringLiteral("Memtest");
            game.ProfilShortname = QStringLiteral("Memtest");
            game.PathToGameFldr = QStringLiteral("~/Games/MEMTEST");
            game.MntFldrOrFileAsDriveC = 0;
            game.DrivesMntType[1] = 1;
            game.Mntnumber = 1;
            game.GameExefile = QStringLiteral("MEMTEST.BAT");
            mvtest::setUpUserGameRun(game, m_dir->filePath(QStringLiteral("Configurations")));

            QWidget window;
            ui::GamePage *page
                = mainwindow::createShellPage(mainwindow::ShellPage::Memory, &window);
            page->setParent(&window);
            window.show();
            page->show();
            // Slot 14 is where the game is looked up again below, after the page has stored its
            // choices.
            page->showSlot(14, core::currentEmulatorFacts());
            if (loadfix) {
                click(*page, QStringLiteral("MemLfCb"));
                typeInto(child<QLineEdit>(*page, QStringLiteral("MemField")), amount);
            }
            if (App.Games[14].UseLoadfix != loadfix)
                return -1;

            mvtest::RecordingSink sink;
            // A QPointer turns null if the run object is deleted, so it does not dangle while the
            // test waits.
            QPointer<emulator::EmulatorRun> run = emulator::runGame(
                emulator::RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
            if (!run)
                return -2;
            // A run that has already ended will not emit the signal again, and waiting for it
            // would use up the whole 30 seconds.
            if (!run->hasEnded()) {
                QSignalSpy ended(run, &emulator::EmulatorRun::ended);
                ended.wait(30000);
            }
            if (!mvtest::dosboxComplaints(run->output()).isEmpty()) {
                qWarning("%s", qPrintable(run->output()));
                return -3;
            }
            const QString text = fileText(marker);
            // From a line such as "632 Kb free conventional memory" it captures 632. The b is
            // optional and case is ignored.
            const QRegularExpressionMatch match
                = QRegularExpression(QStringLiteral("(\\d+)\\s*Kb?\\s+free\\s+conventional"),
                                     QRegularExpression::CaseInsensitiveOption)
                      .match(text);
            if (!match.hasMatch())
                qWarning("mem said: %s\n%s", qPrintable(text), qPrintable(run->output()));
            return match.hasMatch() ? match.captured(1).toLongLong() : -4;
        };

        const qint64 without = freeMemory(false, {});
        const qint64 with64 = freeMemory(true, QStringLiteral("64"));
        const qint64 with200 = freeMemory(true, QStringLiteral("200"));
        // Also rules out the negative failure codes for the first run. A failure code in the later
        // runs breaks the bounds below: 632 - (-1) = 633 is far above 66 or 202.
        QVERIFY2(without > 500, qPrintable(QString::number(without)));
        // DOSBox holds back the amount and the block's own header: 632 KB free become 567 KB.
        QVERIFY2(without - with64 >= 64 && without - with64 <= 66,
                 qPrintable(QStringLiteral("%1 %2").arg(without).arg(with64)));
        QVERIFY2(without - with200 >= 200 && without - with200 <= 202,
                 qPrintable(QStringLiteral("%1 %2").arg(without).arg(with200)));
        // The file is from the last call, hence 200. loadfix has to stand directly before the call
        // of the game.
        const QString conf = fileText(
            QDir(App.PathToConfigurations).filePath(QStringLiteral("Memtest/Memtest.conf")));
        QVERIFY2(conf.contains(QStringLiteral("loadfix -200\ncall MEMTEST.BAT")), qPrintable(conf));
    }

    // Chosen under DOSBox-X, shown and written as 0.74 takes it, kept, and shown as chosen again.
    void dosboxXChoicesUnder074_data()
    {
        QTest::addColumn<QString>("typeButton");
        QTest::addColumn<int>("typeSegment");
        QTest::addColumn<QString>("chosenType");
        QTest::addColumn<QString>("writtenType");
        QTest::addColumn<QString>("writtenCore");
        // 0.74 does not offer this type, so another one is written while the dynamic core stays.
        // In the next row the type is kept and the core gives way instead.
        QTest::newRow("pentium_mmx") << "PentiumDbx2" << 3 << "pentium_mmx"
                                     << "pentium_slow"
                                     << "dynamic";
        QTest::newRow("dynamic with 386_prefetch") << "Cpu386Radio1" << 1 << "386_prefetch"
                                                   << "386_prefetch"
                                                   << "normal";
    }
    void dosboxXChoicesUnder074()
    {
        QFETCH(QString, typeButton);
        QFETCH(int, typeSegment);
        QFETCH(QString, chosenType);
        QFETCH(QString, writtenType);
        QFETCH(QString, writtenCore);
        setUpStandardProfile();
        useDosboxX2022();
        Pages pages;
        press(pages.cpu(), "SegCtrlCpuCore", 1);
        press(pages.cpu(), "SegCtrlCpuType", typeSegment);
        auto *dialog = pages.open<settings::CpuTypeDialog>("CpuPushBtn0");
        QVERIFY(dialog);
        // The PentiumDbx controls are lists, where the entry is found by the type stored as its
        // data; the others are plain buttons.
        if (typeButton.startsWith(QLatin1String("PentiumDbx"))) {
            auto *list = child<QComboBox>(*dialog, typeButton);
            list->setCurrentIndex(list->findData(chosenType));
            Q_EMIT list->activated(list->currentIndex());
        } else {
            click(*dialog, typeButton);
        }
        click(*dialog, QStringLiteral("KbdBtn0"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Position 9 is 256 MB, beyond 0.74's last position, 6, so the size has to be adapted
        // after the switch.
        child<QSlider>(pages.memory(), QStringLiteral("MemSlider"))->setValue(9);
        auto *ems = child<QComboBox>(pages.memory(), QStringLiteral("MemPopup"));
        QVERIFY(ems->isVisible());
        ems->setCurrentIndex(2);
        Q_EMIT ems->activated(2);
        // A copy of the whole slot. Comparing against it after the switch shows that adapting the
        // pages' display wrote nothing back.
        const GameSlot chosen = App.Games[0];
        QCOMPARE(chosen.CpuType, chosenType);
        QCOMPARE(chosen.CpuCore, QStringLiteral("dynamic"));
        QCOMPARE(chosen.Memsize, qint64(256));
        QCOMPARE(chosen.MemEmsStr, QStringLiteral("emm386"));

        // The emulator becomes 0.74: both pages show again, adapted, and store nothing.
        mvtest::useDosbox074();
        // Both pages are still open and update on this signal. Their widgets must outlive the
        // update, as the pointers taken here are used again after the switch back.
        Q_EMIT AppEvents::instance().emulatorChanged();
        auto *sizes = child<QSlider>(pages.memory(), QStringLiteral("MemSlider"));
        QCOMPARE(sizes->maximum(), 6);
        QCOMPARE(sizes->value(), 6);
        QVERIFY(child<QCheckBox>(pages.memory(), QStringLiteral("MemCb1"))->isVisible());
        QVERIFY(child<QCheckBox>(pages.memory(), QStringLiteral("MemCb1"))->isChecked());
        auto *cores = child<ui::SegmentedWidget>(pages.cpu(), QStringLiteral("SegCtrlCpuCore"));
        // Segment 2 is normal and segment 1 dynamic. For the prefetch type the dynamic segment
        // must also be disabled, so that the user cannot choose the pair again.
        QCOMPARE(cores->selected(), writtenCore == QLatin1String("normal") ? 2 : 1);
        QCOMPARE(cores->segment(1)->isEnabled(), writtenCore != QLatin1String("normal"));
        QCOMPARE(App.Games[0], chosen);

        const QHash<QString, QString> written = writeAndCheck();
        QVERIFY(!written.isEmpty());
        QCOMPARE(written.value(QStringLiteral("cpu.cputype")), writtenType);
        QCOMPARE(written.value(QStringLiteral("cpu.core")), writtenCore);
        QCOMPARE(written.value(QStringLiteral("dosbox.memsize")), QStringLiteral("63"));
        QCOMPARE(written.value(QStringLiteral("dos.ems")), QStringLiteral("true"));
        // The file got 63 and "true", yet the slot still holds 256 and "emm386": adaptation
        // applies to what is written, not to what is stored.
        QCOMPARE(App.Games[0].CpuType, chosenType);
        QCOMPARE(App.Games[0].Memsize, qint64(256));
        QCOMPARE(App.Games[0].MemEmsStr, QStringLiteral("emm386"));

        // DOSBox-X again: everything shows as chosen, but for a prefetch type's core, which
        // DOSBox-X too takes with the normal core only.
        useDosboxX2022();
        Q_EMIT AppEvents::instance().emulatorChanged();
        QCOMPARE(sizes->value(), 9);
        QCOMPARE(ems->currentIndex(), 2);
        QCOMPARE(cores->selected(), writtenCore == QLatin1String("normal") ? 2 : 1);
        QCOMPARE(cores->segment(1)->isEnabled(), writtenCore != QLatin1String("normal"));
        // The first dialog was deleted after its confirmation, so this one is new and its value
        // comes from the slot. Rejecting it closes it without confirming anything.
        auto *again = pages.open<settings::CpuTypeDialog>("CpuPushBtn0");
        QVERIFY(again);
        QCOMPARE(again->value().type, chosenType);
        again->reject();
    }
};

MV_TEST_MAIN(TestCpuMemoryDosbox)
#include "tst_cpumemory_dosbox.moc"
