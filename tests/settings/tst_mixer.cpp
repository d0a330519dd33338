// The mixer page and its further settings dialog: the channel rules, what a move, a step or a
// click stores, the resets, the block-size steps, and that showing a game or cancelling a dialog
// stores nothing.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

#include "common/Controls.h"
#include "common/FactsFixtures.h"
#include "common/MixerControls.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Dialect.h"
#include "data/GamesListWriter.h"
#include "settings/sound/MixerChoices.h"
#include "settings/sound/MixerPage.h"
#include "settings/sound/MixerSettingsDialog.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/TileButton.h"
#include "ui/TileStrip.h"

using namespace settings;

// Checks the mixer on three levels: the functions that change a GameSlot's volumes or step a block
// size, the page that shows one channel at a time through a strip of cells, and the dialog that
// keeps its edits to itself until OK. Tests fill two games through init, show a slot for a chosen
// emulator, work the controls by object name and compare the slot, the saved flag or the whole
// composed list. Many checks rest on the difference between a cell's position and the channel it
// currently holds, which part once the strip scrolls.
Q_DECLARE_METATYPE(EmulatorFacts)

namespace {

// The next slot is filled as well, as the second game that several tests switch to.
constexpr qint64 kGame = 15;

EmulatorFacts dosbox074()
{
    return mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74);
}
EmulatorFacts dosbox073()
{
    return mvtest::emulatorFacts(QStringLiteral("DOSBox"), 73);
}
EmulatorFacts dosbox070()
{
    return mvtest::emulatorFacts(QStringLiteral("DOSBox"), 70);
}
// Same version number as dosbox074 but with the SVN mark and a year, so a rule that looks at the
// number alone treats both alike.
EmulatorFacts svn2019()
{
    return mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74, QStringLiteral("SVN"), "2019");
}
EmulatorFacts dbxApp()
{
    return mvtest::emulatorFacts(QStringLiteral("DbxApp"), 74, {}, "2020");
}
// Takes number and year as a pair because the rows need two releases, 80 with 2023 and 81 with
// 2024.
EmulatorFacts staging(qint64 vv, const QString &year)
{
    return mvtest::emulatorFacts(QStringLiteral("Staging"), vv, {}, year);
}

// The width of the mixer's cells side by side, each at its least.
int leastCellsWidth(QWidget &page)
{
    // A strip one pixel narrower than this sum cannot hold all six cells, which is how the tests
    // force it to scroll.
    int width = 0;
    for (int i = 0; i < kMixerChannelCount; ++i) {
        const auto name = QStringLiteral("CanvasMixer%1").arg(i);
        width += page.findChild<ui::TileButton *>(name)->minimumSizeHint().width();
    }
    return width;
}

void setUpGames()
{
    resetAppForTesting();
    App.Games.resize(30);
    App.NumberOfGames = 20;
    // Both games start with every channel at 100 and linked, with the block size 1024 and
    // prebuffer 20 that 0.74 has as defaults. A test that needs an odd or out-of-range value
    // writes it itself.
    for (qint64 slot : {kGame, kGame + 1}) {
        GameSlot &g = slotAt(slot);
        g.GameTitle = QStringLiteral("Keen");
        g.MixerLeftCrnt.fill(100);
        g.MixerRightCrnt.fill(100);
        g.MixerSimultan.fill(true);
        g.MixerBuffersize = 1024;
        g.MixerPrebuffer = 20;
        g.MixerRate = 44100;
    }
    // Cleared by the first stored change, so tests read it as "nothing stored yet"; it has to come
    // after the slots are filled.
    App.GamesHasBeenSaved = true;
}

using mvtest::child;

// The reset sheet a page or dialog opened over `window`, answered.
void answerResetSheet(QWidget *window, bool ok, bool box)
{
    auto *sheet = window->findChild<ui::ResetSettingsSheet *>();
    // A failing QVERIFY returns from this helper only. The calling test carries on, with the
    // failure recorded.
    QVERIFY(sheet);
    // The box is optional on the sheet; on the mixer page it widens the reset to all channels. A
    // sheet without one ignores `box`.
    if (auto *boxControl = sheet->findChild<QCheckBox *>())
        boxControl->setChecked(box);
    sheet->done(ok ? QDialog::Accepted : QDialog::Rejected);
    // The sheet deletes itself once answered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestMixer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each data row too, so rows may spoil the slots freely.
    void init()
    {
        setUpGames();
        // The numbers' plain digits, whatever the machine's locale groups.
        QLocale::setDefault(QLocale::c());
    }

    // Fixes the channel order that the bare indexes in the other tests stand for: 0 is the master,
    // 2 FM, 3 the GUS, 5 the CD. A cell may carry a shorter caption than the channel's name, as
    // "GUS" does.
    void channelsAndCells()
    {
        const QStringList names
            = {"Master Vol.", "Sound Blaster", "FM", "Gravis Ultrasound", "PC speaker", "CD Audio"};
        for (int c = 0; c < kMixerChannelCount; ++c)
            QCOMPARE(mixerChannelName(c), names.at(c));
        QCOMPARE(mixerCellCaption(3), QStringLiteral("GUS"));
    }

    // One side moved or stepped, linked and unlinked, at the bounds.
    void volumes_data()
    {
        // Side 0 is left and 1 is right, and volumes run from 0 to 200. `to` counts only in rows
        // with step 0, and `step` only in the others.
        QTest::addColumn<bool>("linked");
        QTest::addColumn<qint64>("left");
        QTest::addColumn<qint64>("right");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("step"); // 0: a slider move to `to`
        QTest::addColumn<qint64>("to");
        QTest::addColumn<qint64>("newLeft");
        QTest::addColumn<qint64>("newRight");
        QTest::newRow("move unlinked") << false << qint64(80) << qint64(120) << 0 << 0
                                       << qint64(150) << qint64(150) << qint64(120);
        // A linked move sets both sides to the new value: 80 and 120 become 90 and 90, so the old
        // gap is lost.
        QTest::newRow("move linked") << true << qint64(80) << qint64(120) << 1 << 0 << qint64(90)
                                     << qint64(90) << qint64(90);
        QTest::newRow("step up to the top")
            << false << qint64(199) << qint64(5) << 0 << 1 << qint64(0) << qint64(200) << qint64(5);
        // At either bound a step leaves the value as it is rather than wrapping or passing it: 200
        // stays 200 here, and 0 stays 0 in the next row.
        QTest::newRow("step up at the top")
            << false << qint64(200) << qint64(5) << 0 << 1 << qint64(0) << qint64(200) << qint64(5);
        QTest::newRow("step down at zero")
            << false << qint64(7) << qint64(0) << 1 << -1 << qint64(0) << qint64(7) << qint64(0);
        QTest::newRow("step linked") << true << qint64(120) << qint64(120) << 1 << 1 << qint64(0)
                                     << qint64(121) << qint64(121);
        // Unlike a linked move, a linked step shifts each side by one and keeps the gap: 120 and
        // 100 become 119 and 99.
        QTest::newRow("step linked down") << true << qint64(120) << qint64(100) << 0 << -1
                                          << qint64(0) << qint64(119) << qint64(99);
        QTest::newRow("step linked at the top") << true << qint64(200) << qint64(200) << 0 << 1
                                                << qint64(0) << qint64(200) << qint64(200);
        QTest::newRow("step linked at zero")
            << true << qint64(0) << qint64(0) << 1 << -1 << qint64(0) << qint64(0) << qint64(0);
    }
    void volumes()
    {
        QFETCH(bool, linked);
        QFETCH(qint64, left);
        QFETCH(qint64, right);
        QFETCH(int, side);
        QFETCH(int, step);
        QFETCH(qint64, to);
        QFETCH(qint64, newLeft);
        QFETCH(qint64, newRight);
        // A bare GameSlot has zero volumes, so the last check, channel 1 still at 0, shows that
        // only channel 2 was written.
        GameSlot g;
        g.MixerSimultan[2] = linked;
        g.MixerLeftCrnt[2] = left;
        g.MixerRightCrnt[2] = right;
        if (step == 0)
            setMixerVolume(g, 2, side, to);
        else
            stepMixerVolume(g, 2, side, step);
        QCOMPARE(g.MixerLeftCrnt[2], newLeft);
        QCOMPARE(g.MixerRightCrnt[2], newRight);
        QCOMPARE(g.MixerLeftCrnt[1], qint64(0));
    }

    void resets()
    {
        // Only the left side is set to 30, yet both sides must come back as 100, unmuted and
        // linked. Channel 5 keeps its 30 until the second call.
        GameSlot g;
        g.MixerLeftCrnt.fill(30);
        g.MixerMute.fill(true);
        resetMixerVolumes(g, 1, false);
        QCOMPARE(g.MixerLeftCrnt[1], qint64(100));
        QCOMPARE(g.MixerRightCrnt[1], qint64(100));
        QVERIFY(!g.MixerMute[1]);
        QVERIFY(g.MixerSimultan[1]);
        QCOMPARE(g.MixerLeftCrnt[5], qint64(30));
        // With true as the last argument the channel number no longer limits the reset, so
        // channels other than 1 are covered too.
        resetMixerVolumes(g, 1, true);
        for (int c = 0; c < kMixerChannelCount; ++c) {
            QCOMPARE(g.MixerLeftCrnt[std::size_t(c)], qint64(100));
            QVERIFY(!g.MixerMute[std::size_t(c)]);
        }
    }

    void blockSizes_data()
    {
        // Entry i of `up` and `down` belongs to entry i of the sizes the emulator offers, so the
        // lists must be as long as that one and in the same order.
        QTest::addColumn<EmulatorFacts>("facts");
        QTest::addColumn<QList<qint64>>("up");
        QTest::addColumn<QList<qint64>>("down");
        QTest::addColumn<qint64>("defaultSize");
        QTest::addColumn<qint64>("defaultPrebuffer");
        // For each offered size in turn, what each arrow gives.
        QTest::newRow("0.70") << dosbox070()
                              << QList<qint64> {512, 1024, 2048, 4096, 4096, 8192, 8192}
                              << QList<qint64> {256, 256, 512, 1024, 2048, 2048, 4096}
                              << qint64(2048) << qint64(10);
        // 0.73 has the six sizes of the later rows but still the defaults of 0.70, 2048 and 10;
        // from 0.74 on they are 1024 and 20.
        QTest::newRow("0.73") << dosbox073() << QList<qint64> {512, 1024, 2048, 4096, 8192, 8192}
                              << QList<qint64> {256, 256, 512, 1024, 2048, 4096} << qint64(2048)
                              << qint64(10);
        QTest::newRow("0.74") << dosbox074() << QList<qint64> {512, 1024, 2048, 4096, 8192, 8192}
                              << QList<qint64> {256, 256, 512, 1024, 2048, 4096} << qint64(1024)
                              << qint64(20);
        QTest::newRow("SVN 2019") << svn2019() << QList<qint64> {512, 1024, 2048, 4096, 8192, 8192}
                                  << QList<qint64> {256, 256, 512, 1024, 2048, 4096} << qint64(1024)
                                  << qint64(20);
        QTest::newRow("DbxApp 2020")
            << dbxApp() << QList<qint64> {512, 1024, 2048, 4096, 8192, 8192}
            << QList<qint64> {256, 256, 512, 1024, 2048, 4096} << qint64(1024) << qint64(20);
        QTest::newRow("Staging 2023")
            << staging(80, "2023") << QList<qint64> {512, 1024, 2048, 4096, 8192, 8192}
            << QList<qint64> {256, 256, 512, 1024, 2048, 4096} << qint64(1024) << qint64(20);
        QTest::newRow("Staging 2024")
            << staging(81, "2024") << QList<qint64> {512, 1024, 2048, 4096, 8192, 8192}
            << QList<qint64> {256, 256, 512, 1024, 2048, 4096} << qint64(1024) << qint64(20);
    }
    void blockSizes()
    {
        QFETCH(EmulatorFacts, facts);
        QFETCH(QList<qint64>, up);
        QFETCH(QList<qint64>, down);
        QFETCH(qint64, defaultSize);
        QFETCH(qint64, defaultPrebuffer);
        const QList<qint64> sizes = core::mixerBlockSizes(facts);
        // Compared before the loop, because a failed QCOMPARE leaves the test and so keeps the
        // index inside the lists.
        QCOMPARE(sizes.size(), up.size());
        for (int i = 0; i < sizes.size(); ++i) {
            QCOMPARE(steppedBlockSize(sizes.at(i), true, facts), up.at(i));
            QCOMPARE(steppedBlockSize(sizes.at(i), false, facts), down.at(i));
        }
        const MixerOtherSettings defaults = defaultMixerOtherSettings(facts);
        QCOMPARE(defaults.blockSize, defaultSize);
        QCOMPARE(defaults.prebuffer, defaultPrebuffer);
        QVERIFY(!defaults.nosound);
        // The prebuffer goes in steps of one and stops at the ends of the emulator's own range, so
        // the ends are asked for rather than written out.
        const core::ValueRange range = core::mixerPrebuffer(facts);
        QCOMPARE(steppedPrebuffer(range.highest, true, facts), range.highest);
        QCOMPARE(steppedPrebuffer(range.lowest, false, facts), range.lowest);
        QCOMPARE(steppedPrebuffer(50, true, facts), qint64(51));

        // The dialog's slider walks exactly the sizes offered.
        MixerSettingsDialog dialog(shownMixerOtherSettings(slotAt(kGame), facts), facts);
        // This slider's position is an index into the sizes, not a size: six sizes give positions
        // 0 to 5. The prebuffer slider holds the value itself.
        auto *slider = child<QSlider>(&dialog, "MxrOtherSlider0");
        QCOMPARE(slider->maximum() + 1, sizes.size());
        QCOMPARE(child<QSlider>(&dialog, "MxrOtherSlider1")->minimum(), int(range.lowest));
        QCOMPARE(child<QSlider>(&dialog, "MxrOtherSlider1")->maximum(), int(range.highest));
    }

    // Values only other emulators take, and values outside every range: showing the page and
    // cancelling the dialogs stores nothing.
    void showingStoresNothing_data()
    {
        QTest::addColumn<EmulatorFacts>("facts");
        QTest::newRow("0.70") << dosbox070();
        QTest::newRow("0.74") << dosbox074();
        QTest::newRow("DbxApp") << dbxApp();
        QTest::newRow("Staging 2024") << staging(81, "2024");
    }
    void showingStoresNothing()
    {
        QFETCH(EmulatorFacts, facts);
        GameSlot &g = slotAt(kGame);
        // Out of range on both sides and unlinked, so the page has to show 200 and 0 while the
        // slot keeps 250 and -5.
        g.MixerLeftCrnt[0] = 250;
        g.MixerRightCrnt[0] = -5;
        g.MixerSimultan[0] = false;
        // 3072 is offered by 0.70 alone, so one row shows it as stored and the others must fall
        // back to their default.
        g.MixerBuffersize = 3072;
        // Shown as the emulator's default, not pulled to the nearest bound as a volume is.
        g.MixerPrebuffer = 150;
        g.MixerRate = 0;
        // Taken once all the odd values are in the slot; the list composed at the end must match
        // it byte for byte.
        const QByteArray before = data::composeGamesList();
        QWidget window;
        MixerPage page(&window);
        page.showSlot(kGame, facts);
        QCOMPARE(child<QSlider>(&page, "MixerSlider0")->value(), 200);
        QCOMPARE(child<QLabel>(&page, "SldrText0")->text(), QStringLiteral("200"));
        QCOMPARE(child<QLabel>(&page, "SldrText1")->text(), QStringLiteral("0"));
        // Each click picks another channel and refills the sliders, and a refill must not be taken
        // for a move by the user.
        for (int cell = 0; cell < kMixerChannelCount; ++cell)
            QTest::mouseClick(child<QPushButton>(&page, QStringLiteral("CanvasMixer%1").arg(cell)),
                              Qt::LeftButton);
        auto *dialog = MixerSettingsDialog::openFor(&window, kGame, facts);
        QVERIFY(dialog);
        // For 0.70 this is 3072 itself; the 0.74 row, for one, gets 1024.
        const qint64 shownSize = core::mixerBlockSizes(facts).contains(3072)
            ? 3072
            : defaultMixerOtherSettings(facts).blockSize;
        QCOMPARE(dialog->value().blockSize, shownSize);
        QCOMPARE(dialog->value().prebuffer, defaultMixerOtherSettings(facts).prebuffer);
        // Real edits made before cancelling, so the test also covers a dialog that was changed and
        // not just opened.
        child<QToolButton>(dialog, "UpDownArrows10Up")->click();
        child<QCheckBox>(dialog, "CheckBox1")->setChecked(true);
        dialog->reject();
        QCOMPARE(data::composeGamesList(), before);
        QVERIFY(App.GamesHasBeenSaved);
    }

    // A channel whose level reaches nothing in a run of the game says why beside its volumes,
    // and the level is kept: the Game Blaster's Sound Blaster channel, the GUS of a machine
    // without one, the switched-off PC speaker; a channel the run has says nothing.
    void channelsTheRunLacksSayWhy_data()
    {
        // An empty `said` means that no note may show. The "Sound Blaster 16" and "GUS on VGA"
        // rows use the same cells as the rows with a note, and so tie the note to the card or the
        // machine rather than to the channel.
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("card");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("said");
        QTest::newRow("Game Blaster, Sound Blaster") << "svga_s3"
                                                     << "gb" << 1 << "Game Blaster";
        QTest::newRow("Sound Blaster 16") << "svga_s3"
                                          << "sb16" << 1 << "";
        QTest::newRow("GUS on Tandy") << "tandy"
                                      << "sb16" << 3 << "on the tandy machine";
        QTest::newRow("GUS on VGA") << "vgaonly"
                                    << "sb16" << 3 << "";
        QTest::newRow("speaker off") << "svga_s3"
                                     << "sb16" << 4 << "PC speaker is switched off";
    }
    void channelsTheRunLacksSayWhy()
    {
        QFETCH(QString, machine);
        QFETCH(QString, card);
        QFETCH(int, cell);
        QFETCH(QString, said);
        GameSlot &g = slotAt(kGame);
        g.machinetype = machine;
        g.SndCard = card;
        g.OplMode = QStringLiteral("auto");
        // The GUS is on and the speaker off in every row, so the Tandy note must come from the
        // machine, and the speaker's note must appear only when cell 4 is picked.
        g.gus = true;
        g.PCSpeakerStr = QStringLiteral("false");
        // A level other than the 100 of the setup, so a slider reading 60 has taken it from the
        // picked channel.
        g.MixerLeftCrnt[std::size_t(cell)] = g.MixerRightCrnt[std::size_t(cell)] = 60;
        const QByteArray before = data::composeGamesList();
        QWidget window;
        MixerPage page(&window);
        // The note's isVisible() needs a shown window; otherwise every row would find it hidden.
        window.show();
        page.showSlot(kGame, dosbox074());
        QTest::mouseClick(child<QPushButton>(&page, QStringLiteral("CanvasMixer%1").arg(cell)),
                          Qt::LeftButton);
        auto *note = child<QLabel>(&page, "MixerChannelNote");
        QCOMPARE(note->isVisible(), !said.isEmpty());
        // Looks for a fragment only, so the rest of the wording may change; a failure prints the
        // whole note.
        if (!said.isEmpty())
            QVERIFY2(note->text().contains(said), qPrintable(note->text()));
        QCOMPARE(child<QSlider>(&page, "MixerSlider0")->value(), 60);
        QCOMPARE(data::composeGamesList(), before);
    }

    void movesAndClicksStoreTheShownChannel()
    {
        QWidget window;
        MixerPage page(&window);
        page.showSlot(kGame, dosbox074());
        // Set up after showSlot, so filling the page does not count.
        QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);
        // Picks the FM channel: the cells are the channels, not stored values.
        QTest::mouseClick(child<QPushButton>(&page, "CanvasMixer2"), Qt::LeftButton);
        // resetChannelName() tells which channel is picked. The pick belongs to the page, so there
        // is no signal and the saved flag stays.
        QCOMPARE(page.resetChannelName(), mixerChannelName(2));
        QCOMPARE(changed.count(), 0);
        QVERIFY(App.GamesHasBeenSaved);

        auto *left = child<QSlider>(&page, "MixerSlider0");
        auto *right = child<QSlider>(&page, "MixerSlider1");
        // The channel is linked from the setup, so one move writes both sides and drags the right
        // slider along. The single signal counted below shows that the dragged slider did not
        // store a second time.
        left->setValue(150);
        QCOMPARE(slotAt(kGame).MixerLeftCrnt[2], qint64(150));
        QCOMPARE(slotAt(kGame).MixerRightCrnt[2], qint64(150));
        QCOMPARE(right->value(), 150);
        QCOMPARE(child<QLabel>(&page, "SldrText1")->text(), QStringLiteral("150"));
        QVERIFY(!App.GamesHasBeenSaved);
        QCOMPARE(changed.count(), 1);

        // Unlinked from here on: the right side goes to 90 and by its arrow to 91, while the left
        // stays at 150.
        child<QCheckBox>(&page, "MxrCheckbox0")->click();
        QVERIFY(!slotAt(kGame).MixerSimultan[2]);
        right->setValue(90);
        QCOMPARE(slotAt(kGame).MixerLeftCrnt[2], qint64(150));
        QCOMPARE(slotAt(kGame).MixerRightCrnt[2], qint64(90));
        child<QToolButton>(&page, "UpDownArrowMxr1Up")->click();
        QCOMPARE(slotAt(kGame).MixerRightCrnt[2], qint64(91));
        QCOMPARE(child<QLabel>(&page, "SldrText1")->text(), QStringLiteral("91"));

        // Muting keeps the volumes and leaves only the mute box at hand.
        child<QCheckBox>(&page, "MxrCheckbox1")->click();
        QVERIFY(slotAt(kGame).MixerMute[2]);
        QVERIFY(!child<QGroupBox>(&page, "GroupBox1")->isEnabled());
        QVERIFY(!child<QToolButton>(&page, "UpDownArrowMxr0Up")->isEnabled());
        QVERIFY(child<QCheckBox>(&page, "MxrCheckbox1")->isEnabled());
        QCOMPARE(slotAt(kGame).MixerRightCrnt[2], qint64(91));
        // After all these edits the other five channels still hold the 100 of the setup; only FM
        // was written.
        for (int c : {0, 1, 3, 4, 5})
            QCOMPARE(slotAt(kGame).MixerLeftCrnt[std::size_t(c)], qint64(100));

        // In a strip too narrow for every cell's least width the scroll bar moves the cells: a
        // step on, cell 0 is the Sound Blaster, and the cells out of sight hold the channels
        // out of sight (the master and the CD), so that the cells keep their widths.
        window.show();
        auto *strip = child<ui::TileStrip>(&page, "MixerStrip");
        strip->setFixedWidth(leastCellsWidth(page) - 1);
        // The new width reaches the strip through a later layout pass, so the count is waited for
        // rather than read at once.
        QTRY_COMPARE(strip->shownTiles(), 4);
        auto *scroll = child<QScrollBar>(&page, "MixerScrollBar");
        // The scroll value is the first channel in sight: at 1, cells 0 to 3 hold channels 1 to 4.
        scroll->setValue(1);
        const QStringList held
            = {"Sound Blaster", "FM", "Gravis Ultrasound", "PC speaker", "Master Vol.", "CD Audio"};
        for (int i = 0; i < kMixerChannelCount; ++i)
            QCOMPARE(child<QPushButton>(&page, QStringLiteral("CanvasMixer%1").arg(i))->toolTip(),
                     held.at(i));
        // Scrolling moves the cells, not the pick. FM stays picked and its check mark goes from
        // cell 2 to cell 1. A click on cell 0 then picks channel 1, since it counts by the channel
        // held and not by the cell's number.
        QCOMPARE(page.resetChannelName(), mixerChannelName(2));
        QVERIFY(child<QPushButton>(&page, "CanvasMixer1")->isChecked());
        QTest::mouseClick(child<QPushButton>(&page, "CanvasMixer0"), Qt::LeftButton);
        QCOMPARE(page.resetChannelName(), mixerChannelName(1));

        // The same game filled again keeps the channel; another game starts on the master.
        page.showSlot(kGame, dosbox074());
        QCOMPARE(page.resetChannelName(), mixerChannelName(1));
        // Written before the other game is shown, unlike the first game in level and link, so the
        // page cannot pass by keeping what it displayed.
        slotAt(kGame + 1).MixerLeftCrnt[0] = 40;
        slotAt(kGame + 1).MixerSimultan[0] = false;
        page.showSlot(kGame + 1, dosbox074());
        QCOMPARE(page.resetChannelName(), mixerChannelName(0));
        QCOMPARE(left->value(), 40);
        QVERIFY(!child<QCheckBox>(&page, "MxrCheckbox0")->isChecked());
        QVERIFY(child<QGroupBox>(&page, "GroupBox1")->isEnabled());
        // The slider now writes to the newly shown slot; the first game's master has to stay at
        // 100.
        left->setValue(41);
        QCOMPARE(slotAt(kGame + 1).MixerLeftCrnt[0], qint64(41));
        QCOMPARE(slotAt(kGame).MixerLeftCrnt[0], qint64(100));

        // Shown again after another page, it starts on the master, the strip where it was.
        window.show();
        // Another channel is picked first, so ending on the master must come from hiding and
        // showing; filling the same game again keeps the pick, as checked above.
        mvtest::pickMixerChannel(&page, 3);
        page.hide();
        page.show();
        page.showSlot(kGame + 1, dosbox074());
        QCOMPARE(page.resetChannelName(), mixerChannelName(0));
        QCOMPARE(scroll->value(), 1);
        // The master is picked but out of sight at scroll 1, where cell 0 holds the Sound Blaster,
        // so that cell must not look picked.
        QVERIFY(!child<QPushButton>(&page, "CanvasMixer0")->isChecked());

        // The arrow keys go on past the last cell shown, the strip scrolling under the focus;
        // Space picks the channel the focused cell shows, and the sliders store it.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *last = child<QPushButton>(&page, "CanvasMixer3");
        last->setFocus(Qt::TabFocusReason);
        QCOMPARE(last->toolTip(), QStringLiteral("PC speaker"));
        // At scroll 1 the last cell in sight holds channel 4. The key scrolls to 2, so cells 0 to
        // 3 hold channels 2 to 5 and the focus lands on the CD.
        QTest::keyClick(last, Qt::Key_Right);
        QCOMPARE(scroll->value(), 2);
        // Asked from the application rather than assumed, since the test cares about the channel
        // under the focus and not about which button has it.
        auto *focused = qobject_cast<QPushButton *>(QApplication::focusWidget());
        QVERIFY(focused);
        QCOMPARE(focused->toolTip(), QStringLiteral("CD Audio"));
        QTest::keyClick(focused, Qt::Key_Space);
        QCOMPARE(page.resetChannelName(), mixerChannelName(5));
        left->setValue(77);
        QCOMPARE(slotAt(kGame + 1).MixerLeftCrnt[5], qint64(77));
        // Channel 4 is what the last cell held before scrolling; 77 there would mean the pick went
        // by the old position.
        QCOMPARE(slotAt(kGame + 1).MixerLeftCrnt[4], qint64(100));
    }

    // Every cell as wide as its own caption, rather than every cell as wide as the widest, where
    // that shows all six; a strip a little short of their own widths narrows them, each caption
    // drawn whole in a smaller size, rather than hide a channel; with the room they keep the
    // page's font, and short of every cell's least width it scrolls.
    void stripNarrowsCellsRatherThanHideOne_data()
    {
        // `measure` names the width to start from and `share` multiplies it, except for "least",
        // which ignores the share and takes the least widths less one pixel.
        QTest::addColumn<QString>("measure");
        QTest::addColumn<double>("share");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("smaller");
        QTest::newRow("room for their own widths") << "own" << 1.0 << kMixerChannelCount << false;
        // Cells all as wide as the widest would show only five here. Six must fit, at the page's
        // font, because each takes just its own width.
        QTest::newRow("room for five of the widest")
            << "widest" << 5.0 << kMixerChannelCount << false;
        QTest::newRow("a little short of their own widths")
            << "own" << 0.95 << kMixerChannelCount << true;
        QTest::newRow("short of their least widths") << "least" << 1.0 << 4 << true;
    }
    void stripNarrowsCellsRatherThanHideOne()
    {
        QFETCH(QString, measure);
        QFETCH(double, share);
        QFETCH(int, shown);
        QFETCH(bool, smaller);
        QWidget window;
        QFont font = window.font();
        // Set in points and before the page is made: the page inherits it, and the comparison
        // further down uses point sizes, which Qt reports as -1 for a font set in pixels.
        font.setPointSize(14);
        window.setFont(font);
        MixerPage page(&window);
        page.showSlot(kGame, dosbox074());
        auto *strip = child<ui::TileStrip>(&page, "MixerStrip");
        // Measured from the cells' own size hints, so the widths follow whatever font the machine
        // provides.
        int own = 0;
        int widest = 0;
        for (int i = 0; i < kMixerChannelCount; ++i) {
            const int width = child<ui::TileButton>(&page, "CanvasMixer" + QByteArray::number(i))
                                  ->sizeHint()
                                  .width();
            own += width;
            widest = std::max(widest, width);
        }
        const int width = measure == QLatin1String("own") ? int(own * share)
            : measure == QLatin1String("widest")          ? int(widest * share)
                                                          : leastCellsWidth(page) - 1;
        window.show();
        // Resized after the window is shown, so the strip gets its resize event at once and the
        // counts can be compared without waiting.
        strip->resize(width, strip->height());
        QCOMPARE(strip->shownTiles(), shown);
        // Asks whether the bar would show inside the page, whatever the window's state. It belongs
        // there exactly when a channel is out of sight.
        QCOMPARE(child<QScrollBar>(&page, "MixerScrollBar")->isVisibleTo(&page),
                 shown < kMixerChannelCount);
        // Counts the visible cells drawn smaller than the page's font. One is enough for
        // `smaller`, since a short caption may fit without shrinking.
        int shrunk = 0;
        for (int i = 0; i < shown; ++i) {
            const auto *cell = child<ui::TileButton>(&page, "CanvasMixer" + QByteArray::number(i));
            const QFont caption = cell->captionFont();
            shrunk += caption.pointSizeF() < font.pointSizeF() ? 1 : 0;
            // The caption is measured in the font it is drawn with and must leave 12 pixels of the
            // cell free, so a cut-off text fails even if the cell is shown.
            QVERIFY2(QFontMetrics(caption).horizontalAdvance(cell->text()) <= cell->width() - 12,
                     qPrintable(cell->text()));
        }
        QCOMPARE(shrunk > 0, smaller);
    }

    void resetAsksFirst_data()
    {
        // `all` stands for the sheet's check box; it is left unset in the cancelled row.
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("all");
        QTest::newRow("cancelled") << false << false;
        QTest::newRow("shown channel") << true << false;
        QTest::newRow("all channels") << true << true;
    }
    void resetAsksFirst()
    {
        QFETCH(bool, ok);
        QFETCH(bool, all);
        GameSlot &g = slotAt(kGame);
        // All channels start at 30, muted and unlinked, the opposite of what a reset gives, so
        // each of the three fields shows on its own whether it was reset.
        g.MixerLeftCrnt.fill(30);
        g.MixerMute.fill(true);
        g.MixerSimultan.fill(false);
        QWidget window;
        MixerPage page(&window);
        page.showSlot(kGame, dosbox074());
        mvtest::pickMixerChannel(&page, 3);
        QTest::mouseClick(child<QPushButton>(&page, "MixerBtn2"), Qt::LeftButton);
        auto *sheet = window.findChild<ui::ResetSettingsSheet *>();
        QVERIFY(sheet);
        // The title names the picked channel, so the question is about channel 3 and not the
        // master the page starts on.
        QCOMPARE(sheet->wording().title,
                 QStringLiteral("Reset loudness amount of Gravis Ultrasound."));
        QCOMPARE(g.MixerLeftCrnt[3], qint64(30));
        answerResetSheet(&window, ok, all);
        for (int c = 0; c < kMixerChannelCount; ++c) {
            // Cancelled resets none, accepted without the box only channel 3, and accepted with it
            // all six.
            const bool reset = ok && (all || c == 3);
            QCOMPARE(g.MixerLeftCrnt[std::size_t(c)], reset ? qint64(100) : qint64(30));
            QCOMPARE(g.MixerMute[std::size_t(c)], !reset);
            QCOMPARE(g.MixerSimultan[std::size_t(c)], reset);
        }
        // The reset keeps the pick and refills the sliders at once: 100 after OK, still 30 after
        // cancelling.
        QCOMPARE(page.resetChannelName(), mixerChannelName(3));
        QCOMPARE(child<QSlider>(&page, "MixerSlider0")->value(), ok ? 100 : 30);
    }

    void buttonsAskForTheDialogs()
    {
        QWidget window;
        MixerPage page(&window);
        // Uses the second game, so the slot number in the signal must come from the page and
        // cannot match the usual one by chance.
        page.showSlot(kGame + 1, dosbox074());
        QSignalSpy settingsAsked(&page, &MixerPage::mixerSettingsRequested);
        QSignalSpy rateAsked(&page, &MixerPage::mixerRateRequested);
        // The page opens no dialog itself in this check; each button is expected to emit its own
        // signal once.
        QTest::mouseClick(child<QPushButton>(&page, "MixerBtn0"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(&page, "MixerBtn1"), Qt::LeftButton);
        QCOMPARE(settingsAsked.count(), 1);
        QCOMPARE(settingsAsked.at(0).at(0).toLongLong(), kGame + 1);
        QCOMPARE(rateAsked.count(), 1);
        QCOMPARE(child<QPushButton>(&page, "MixerBtn0")->text(),
                 QStringLiteral("Further Mixer settings…"));
        QCOMPARE(child<QPushButton>(&page, "MixerBtn2")->text(),
                 QStringLiteral("Reset loudness amount…"));
        QCOMPARE(MixerSettingsDialog::resetMenuTitle(), QStringLiteral("Reset Mixer settings…"));
    }

    void settingsDialogStoresOnOkOnly()
    {
        GameSlot &g = slotAt(kGame);
        // 1000 is in no emulator's list, so the dialog has to show a default: 1024 for 0.74, then
        // 2048 for 0.70.
        g.MixerBuffersize = 1000;
        g.MixerPrebuffer = 20;
        QWidget window;
        // A block size no emulator takes shows the default and stays stored until OK.
        auto *dialog = MixerSettingsDialog::openFor(&window, kGame, dosbox074());
        QCOMPARE(child<QLabel>(dialog, "SldrText0")->text(), QStringLiteral("1024"));
        dialog->reject();
        QCOMPARE(g.MixerBuffersize, qint64(1000));

        dialog = MixerSettingsDialog::openFor(&window, kGame, dosbox070());
        QCOMPARE(child<QLabel>(dialog, "SldrText0")->text(), QStringLiteral("2048"));
        // From the default shown, not from the stored 1000: one step up from 2048 gives 4096, past
        // 3072. The prebuffer of 20 is valid for 0.70 and goes down to 19.
        child<QToolButton>(dialog, "UpDownArrows10Up")->click();
        QCOMPARE(child<QLabel>(dialog, "SldrText0")->text(), QStringLiteral("4096"));
        child<QToolButton>(dialog, "UpDownArrows11Down")->click();
        QCOMPARE(child<QLabel>(dialog, "SldrText1")->text(), QStringLiteral("19"));
        child<QCheckBox>(dialog, "CheckBox1")->setChecked(true);
        // Called directly, so no sheet asks. It puts back 2048, 10 and an unchecked box in the
        // dialog alone, while the slot still holds 1000.
        dialog->resetValues();
        QCOMPARE(child<QLabel>(dialog, "SldrText0")->text(), QStringLiteral("2048"));
        QCOMPARE(child<QLabel>(dialog, "SldrText1")->text(), QStringLiteral("10"));
        QVERIFY(!child<QCheckBox>(dialog, "CheckBox1")->isChecked());
        QCOMPARE(g.MixerBuffersize, qint64(1000));
        child<QSlider>(dialog, "MxrOtherSlider0")->setValue(4); // 3072 under 0.70's list
        child<QSlider>(dialog, "MxrOtherSlider1")->setValue(0);
        child<QCheckBox>(dialog, "CheckBox1")->setChecked(true);
        // The OK button: only now do block size, prebuffer and the box reach the slot, together,
        // and the list counts as unsaved.
        child<QPushButton>(dialog, "MxrOtherBtn0")->click();
        QCOMPARE(g.MixerBuffersize, qint64(3072));
        QCOMPARE(g.MixerPrebuffer, qint64(0));
        QVERIFY(g.Nosound);
        QVERIFY(!App.GamesHasBeenSaved);

        // The reset button asks first.
        dialog = MixerSettingsDialog::openFor(&window, kGame, dosbox074());
        child<QPushButton>(dialog, "ResetBtn")->click();
        // The sheet is looked up under the dialog that opened it, not under the window. Answered
        // with no, it leaves the box checked as stored.
        answerResetSheet(dialog, false, false);
        QVERIFY(child<QCheckBox>(dialog, "CheckBox1")->isChecked());
        child<QPushButton>(dialog, "ResetBtn")->click();
        answerResetSheet(dialog, true, false);
        QVERIFY(!child<QCheckBox>(dialog, "CheckBox1")->isChecked());
        // The accepted reset cleared the box in the dialog, yet the slot keeps its value: a reset
        // there still waits for OK.
        QVERIFY(g.Nosound);
        dialog->reject();
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this .cpp file.
MV_TEST_MAIN(TestMixer)
#include "tst_mixer.moc"
