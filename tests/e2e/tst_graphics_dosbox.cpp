// What the graphics output dialogs choose, as Debian's DOSBox 0.74-3 takes it: "none" and every
// 2x and 3x scaler, each forced and not; each output of the plain list; the full-screen
// resolution as the game asks, the display's size, "0x0" and each of the sixteen sizes; the window
// resolution as the game asks, fitted to the display and fixed. Each is set by driving the
// dialogs, written by the configuration writer and read back with "config -writeconf"; DOSBox
// complains about none. Another emulator's scaler and output are written as 0.74 takes them and
// stay stored.

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

#include "common/PlainDosbox.h"
#include "common/RealDosbox.h"
#include "common/ScalerDialogRows.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "data/Defaults.h"
#include "emulator/ConfFixtures.h"
#include "emulator/ConfInputs.h"
#include "emulator/ConfigWriter.h"
#include "settings/display/RenderOptionsSheet.h"
#include "settings/display/ResolutionDialog.h"
#include "settings/display/ScalerDialog.h"
#include "settings/display/ScreenSizeListDialog.h"
#include "ui/MachineTile.h"

using namespace emulator;
using namespace settings;
using conftest::facts;

namespace {

// The slot the dialogs, the writer and the comparisons share; init() makes 30 slots, so the index
// has to stay below 30.
constexpr qint64 kGame = 20;

// Flattens a configuration into "section.key" entries in lower case: "[SDL]" followed by "Output =
// Surface" becomes "sdl.output" with the value "surface". Expected values must therefore be lower
// case too, and a key that comes twice keeps its last value.
QHash<QString, QString> parseConf(const QString &text)
{
    QHash<QString, QString> values;
    QString section;
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            section = line.mid(1, line.indexOf(QLatin1Char(']')) - 1).toLower();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Autoexec lines are commands that may hold a "=" of their own, so that section is left
        // out. The second test drops lines with no "=" or with nothing before it.
        if (section == QLatin1String("autoexec") || eq <= 0)
            continue;
        values.insert(section + QLatin1Char('.') + line.left(eq).trimmed().toLower(),
                      line.mid(eq + 1).trimmed().toLower());
    }
    return values;
}

template<class T> T *child(const QWidget *parent, const QString &name)
{
    T *found = parent->findChild<T *>(name);
    // A missing control ends the test program with its name, so callers use the result without a
    // null check.
    if (!found)
        qFatal("no child %s", qPrintable(name));
    return found;
}

void clickRow(QListWidget *list, int row)
{
    // visualItemRect() answers in viewport coordinates, so the click goes to the viewport and not
    // to the list. The row must exist, as item() gives null otherwise.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

QString selectedText(const QListWidget *list)
{
    // A null list counts as no selection, so callers can pass the result of shownList() as it is.
    const QList<QListWidgetItem *> selected
        = list ? list->selectedItems() : QList<QListWidgetItem *>();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void press(QWidget *dialog, const char *button)
{
    QTest::mouseClick(child<QPushButton>(dialog, QLatin1String(button)), Qt::LeftButton);
}

QListWidget *shownList(const QWidget *dialog)
{
    const QWidget *page
        = child<QStackedWidget>(dialog, QStringLiteral("PagePanel1"))->currentWidget();
    for (QListWidget *list : page->findChildren<QListWidget *>()) {
        // isVisibleTo() asks whether the list is hidden relative to its parent, not whether it is
        // on the screen, so it also works in a window that was not shown.
        if (list->isVisibleTo(list->parentWidget()))
            return list;
    }
    return nullptr;
}

// Chooses `scaler` in the dialog as a user does: the force box (on a page that shows it), the
// magnification picture, then the row.
void chooseScaler(const EmulatorFacts &facts, const QString &scaler, bool forced)
{
    QWidget window;
    ScalerDialog *dialog = ScalerDialog::openFor(&window, kGame, facts);
    // The canvas numbers are the page numbers plus one: this opens page 2 to set the force box
    // there, before the scaler's own page is opened below.
    QTest::mouseClick(child<ui::MachineTile>(dialog, QStringLiteral("ScalerCanvas3")),
                      Qt::LeftButton);
    auto *force = child<QCheckBox>(dialog, QStringLiteral("CheckBox1"));
    // A click flips the box, so it is made just when the box differs from what is asked for.
    if (force->isChecked() != forced)
        QTest::mouseClick(force, Qt::LeftButton);
    const int page = scalerPageOf(scaler).value_or(0);
    QTest::mouseClick(
        child<ui::MachineTile>(dialog, QStringLiteral("ScalerCanvas%1").arg(page + 1)),
        Qt::LeftButton);
    if (QListWidget *list = shownList(dialog)) {
        // MatchFixedString compares the whole text without regard to case. A name missing from the
        // list is not clicked, and the comparison below then fails.
        const QList<QListWidgetItem *> rows = list->findItems(scaler, Qt::MatchFixedString);
        if (!rows.isEmpty())
            clickRow(list, list->row(rows.first()));
    }
    // The name chosen is the row the dialog shows selected (the original size has no list).
    if (QListWidget *list = shownList(dialog))
        QCOMPARE(selectedText(list), scaler);
    press(dialog, "ScalerPushBtn0");
}

void chooseOutput(const EmulatorFacts &facts, const QString &output)
{
    QWidget window;
    RenderOptionsSheet *sheet = RenderOptionsSheet::openFor(&window, kGame, facts);
    auto *list = child<QListWidget>(sheet, outputListName(outputListFor(facts)));
    for (int row = 0; row < list->count(); ++row) {
        // The row is found by the value in its UserRole data, not by its text. Without a match
        // nothing is clicked and the slot keeps its old output, which the caller's comparison
        // brings out.
        if (list->item(row)->data(Qt::UserRole).toString() == output)
            clickRow(list, row);
    }
    press(sheet, "GrOptBtn0");
}

// Sets a kind of both modes in the resolution dialog; a fixed size is picked in the size list.
void chooseResolutions(qint64 fullKind, qint64 zeroToZero, const QString &fullSize,
                       qint64 windowKind, const QString &windowSize)
{
    QWidget window;
    // The dialog is handed a fixed 1920x1200 here, while the test takes the display size it
    // expects from ScreenSize::primary().
    ResolutionDialog *dialog
        = ResolutionDialog::openFor(&window, kGame, [] { return QSize(1920, 1200); });
    // The radio buttons end in the kind: 0 is as the game asks, 1 follows the display and 2 is a
    // fixed size from the list.
    child<QRadioButton>(dialog, QStringLiteral("FullRadio%1").arg(fullKind))->click();
    child<QRadioButton>(dialog, QStringLiteral("FensterRadio%1").arg(windowKind))->click();
    if (fullKind == 1) {
        auto *popup = child<QComboBox>(dialog, QStringLiteral("PopupMenu1"));
        popup->setCurrentIndex(int(zeroToZero));
        // setCurrentIndex() does not emit activated(), which Qt keeps for a user's choice, so the
        // signal is sent by hand.
        Q_EMIT popup->activated(int(zeroToZero));
    }
    // The size has to be a row of the list, as first() is taken without a check for an empty
    // result.
    const auto pick = [dialog](ResolutionMode mode, const QString &size) {
        ScreenSizeListDialog *list = dialog->openSizeList(mode);
        auto *rows = child<QListWidget>(list, QStringLiteral("DisplayListbox"));
        clickRow(rows, rows->row(rows->findItems(size, Qt::MatchFixedString).first()));
        press(list, "GrpScrOkBtn0");
    };
    if (fullKind == 2)
        pick(ResolutionMode::FullScreen, fullSize);
    if (windowKind == 2)
        pick(ResolutionMode::Window, windowSize);
    press(dialog, "OK_Btn0");
}

} // namespace

// The tests share the global App and m_dir, and init() sets up both afresh before each test
// function.
class TestGraphicsDosbox : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    // Returns what DOSBox holds after reading the written file, not what the writer wrote, so a
    // value DOSBox changed or dropped shows up. An empty hash means that the writing or the run
    // failed; callers check for it first.
    QHash<QString, QString> writtenAndReadBack()
    {
        App.CurrentSelGame = kGame;
        const ConfWriteResult result = writeConfForRun();
        if (!result.ok()) {
            qWarning() << result.errorText;
            return {};
        }
        const QString reportPath = m_dir->filePath(QStringLiteral("reported.conf"));
        // The rounds use one folder and one report name. Were the old report left, a run that
        // wrote none would be judged by the round before.
        QFile::remove(reportPath);
        const mvtest::DosboxRun run
            = mvtest::runDosbox({QStringLiteral("-conf"), result.path, QStringLiteral("-c"),
                                 QStringLiteral("config -writeconf ") + reportPath,
                                 QStringLiteral("-c"), QStringLiteral("exit")},
                                m_dir->path());
        if (!run.started || !run.finished || !mvtest::dosboxComplaints(run.output).isEmpty()) {
            qWarning() << run.output;
            return {};
        }
        return parseConf(mvtest::fileText(reportPath));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // DOSBox inherits these variables, so it runs without a screen or a sound device; they
        // must be set before the first start.
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
    }

    void init()
    {
        MV_REQUIRE_DOSBOX();
        // Comes before the assignments to App below, which it would otherwise undo.
        resetAppForTesting();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QVERIFY(mvtest::useRealDosboxWithDataFolder(m_dir->filePath(QStringLiteral("support")),
                                                    QStringLiteral("Configurations")));
        App.CurrentSelList = core::LeftBarList::UsersGames;
        // Indexes 0 to 29 must exist before the standard settings are applied to slots 0 and 20.
        App.Games.resize(30);
        App.NumberOfGames = 20;
        data::applyStandardSettings(0);
        data::applyStandardSettings(kGame);
        App.Games[0].KbdLayoutlistindex = 3;
        App.Games[kGame].GameTitle = QStringLiteral("Graphics");
        App.Games[kGame].ProfilShortname = QStringLiteral("Graphics");
    }

    // One round per scaler and forced flag; the outputs and resolutions take turns in the same
    // rounds, so that every one of them is run as well.
    void dialogChoicesThroughTheWriter()
    {
        const EmulatorFacts f = conftest::dosbox074();
        const QStringList scalers = mvtest::scalersTheDialogOffers(f);
        QCOMPARE(scalers.size(), 16); // "none", nine 2x and six 3x scalers
        QStringList outputs;
        for (const ListRow &row : outputRows(f, QString()))
            outputs << row.value;
        QCOMPARE(outputs, (QStringList {"opengl", "openglnb", "surface"}));
        const ScreenSize screen = ScreenSize::primary();
        const QString display = QStringLiteral("%1x%2").arg(screen.width).arg(screen.height);
        // Full screen: as the game asks, the display's size, "0x0", then each fixed size.
        struct Full
        {
            // Number of the full-screen radio button; `zero` counts for kind 1 alone and `size`
            // for kind 2 alone.
            qint64 kind;
            qint64 zero;
            QString size;
            // The text DOSBox has to report for this choice.
            QString written;
        };
        QList<Full> fulls = {{0, 0, {}, "original"}, {1, 0, {}, display}, {1, 1, {}, "0x0"}};
        for (const QString &size : settings::screenSizes())
            fulls.append({2, 0, size, size});
        // An available area of 1920 by 1170 gives "1920x1140", for example.
        const QString fitted
            = QStringLiteral("%1x%2").arg(screen.availableWidth).arg(screen.availableHeight - 30);
        const QStringList windowSizes = {"640x480", "1024x768", "1920x1200", "800x500"};

        int round = 0;
        for (const QString &scaler : scalers) {
            for (bool forced : {false, true}) {
                // With sixteen fixed sizes there are 19 choices for 32 rounds: rounds 0 to 18 take
                // each once, and rounds 19 to 31 repeat the first 13.
                const Full &full = fulls.at(round % fulls.size());
                const qint64 windowKind = round % 3;
                // A fixed window size is used when round % 3 is 2. Rounds 2, 5, 8 and 11 pick the
                // entries 2, 1, 0 and 3, so all four sizes get their turn.
                const QString windowSize = windowSizes.at(round % windowSizes.size());
                const QString output = outputs.at(round % outputs.size());
                chooseScaler(f, scaler, forced);
                chooseOutput(f, output);
                chooseResolutions(full.kind, full.zero, full.size, windowKind, windowSize);
                const GameSlot &g = App.Games[kGame];
                // The slot is checked before DOSBox runs, which tells a fault in the dialogs from
                // one in the writer.
                QCOMPARE(g.Scalertype, scaler);
                QCOMPARE(g.ForceScaler, forced);
                QCOMPARE(g.SdlOutput, output);

                const QHash<QString, QString> reported = writtenAndReadBack();
                QVERIFY2(!reported.isEmpty(), qPrintable(scaler));
                // The slot keeps the name and the flag apart and the file joins them: "normal2x"
                // with the flag set is reported as "normal2x forced".
                QCOMPARE(reported.value(QStringLiteral("render.scaler")),
                         forced ? scaler + QStringLiteral(" forced") : scaler);
                QCOMPARE(reported.value(QStringLiteral("sdl.output")), output);
                QCOMPARE(reported.value(QStringLiteral("sdl.fullresolution")), full.written);
                QCOMPARE(reported.value(QStringLiteral("sdl.windowresolution")),
                         windowKind == 0 ? QStringLiteral("original")
                                         : (windowKind == 1 ? fitted : windowSize));
                ++round;
            }
        }
        // Every full-screen choice was run.
        QVERIFY(round >= fulls.size());
    }

    // A scaler and an output chosen under DOSBox-X and an SDL 2 build: 0.74 shows and writes its
    // own, the game keeps them, and their emulators show them again.
    void anotherEmulatorsValues()
    {
        const EmulatorFacts dbx = facts("DbxApp", 84, "84", "", "2023");
        const EmulatorFacts sdl2 = facts("DOSBox", 74, "74", "sdl2", "2020");
        chooseScaler(dbx, QStringLiteral("hardware3x"), false);
        chooseOutput(sdl2, QStringLiteral("texture"));
        GameSlot &g = App.Games[kGame];
        QCOMPARE(g.Scalertype, QStringLiteral("hardware3x"));
        QCOMPARE(g.SdlOutput, QStringLiteral("texture"));

        QWidget window;
        ScalerDialog *scaler = ScalerDialog::openFor(&window, kGame, conftest::dosbox074());
        // 0.74 does not offer hardware3x, so the dialog shows normal2x on page 1, the 2x page, in
        // its place.
        QCOMPARE(scaler->shownPage(), 1);
        QCOMPARE(selectedText(shownList(scaler)), QStringLiteral("normal2x"));
        // Confirmed without a choice being made: the substitute shown must not replace the stored
        // hardware3x. The output sheet below is put to the same test.
        press(scaler, "ScalerPushBtn0");
        RenderOptionsSheet *render
            = RenderOptionsSheet::openFor(&window, kGame, conftest::dosbox074());
        QCOMPARE(render->shownValues().output, QStringLiteral("surface"));
        press(render, "GrOptBtn0");

        const QHash<QString, QString> reported = writtenAndReadBack();
        QVERIFY(!reported.isEmpty());
        QCOMPARE(reported.value(QStringLiteral("render.scaler")), QStringLiteral("normal2x"));
        QCOMPARE(reported.value(QStringLiteral("sdl.output")), QStringLiteral("surface"));
        // `g` refers to the slot itself, so this sees what the two confirmed dialogs and the
        // writer left there.
        QCOMPARE(g.Scalertype, QStringLiteral("hardware3x"));
        QCOMPARE(g.SdlOutput, QStringLiteral("texture"));

        ScalerDialog *again = ScalerDialog::openFor(&window, kGame, dbx);
        QCOMPARE(again->shownPage(), 2);
        // Rows count from 0, so hardware3x is the seventh row of this list.
        QCOMPARE(again->list(ScalerList::DosboxX3x)->currentRow(), 6);
        press(again, "ScalerPushBtn1");
        RenderOptionsSheet *sdl2Sheet = RenderOptionsSheet::openFor(&window, kGame, sdl2);
        QCOMPARE(sdl2Sheet->shownValues().output, QStringLiteral("texture"));
        press(sdl2Sheet, "GrOptBtn1");
    }

    // 0.74 refuses what only DOSBox-X offers; the dialog never gives it to 0.74.
    void largerScalersRefused()
    {
        const QString path = m_dir->filePath(QStringLiteral("larger.conf"));
        // The file is written by hand because the dialog has no such row for 0.74.
        QVERIFY(mvtest::writeFile(path, "[render]\nscaler=normal4x\n"));
        const mvtest::DosboxRun run = mvtest::runDosbox(
            {QStringLiteral("-conf"), path, QStringLiteral("-c"), QStringLiteral("exit")},
            m_dir->path());
        QVERIFY(run.finished);
        // Here a complaint is required. It also shows that dosboxComplaints() notices a refused
        // scaler, on which the empty results asked for in the other tests rest.
        QVERIFY(!mvtest::dosboxComplaints(run.output).isEmpty());
        QVERIFY(!mvtest::scalersTheDialogOffers(conftest::dosbox074())
                     .contains(QStringLiteral("normal4x")));
    }
};

MV_TEST_MAIN(TestGraphicsDosbox)
#include "tst_graphics_dosbox.moc"
