// The base-address and the IRQ and DMA dialogs of the Sound Blaster and the GUS: what they offer
// and show, their resets and warnings, that only OK stores (into the card's own values), and that
// the sound page's buttons open them over the main window.

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QtTest>

#include "common/Controls.h"
#include "common/FactsFixtures.h"
#include "common/RecordingSink.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/Dialect.h"
#include "core/Messages.h"
#include "data/GamesListWriter.h"
#include "mainwindow/PageHostWidget.h"
#include "menus/IndicationWindow.h"
#include "settings/sound/MidiPage.h"
#include "settings/sound/MixerPage.h"
#include "settings/sound/MixerSettingsDialog.h"
#include "settings/sound/SampleRateDialog.h"
#include "settings/sound/SoundBaseAddressDialog.h"
#include "settings/sound/SoundDevicesPage.h"
#include "settings/sound/SoundIrqDmaDialog.h"
#include "settings/sound/SoundResourceChoices.h"
#include "settings/sound/SoundTexts.h"
#include "ui/CountCdSheet.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/SegmentedWidget.h"

using namespace settings;

namespace {

// Drives the sound dialogs as a user would, through their named sliders, segments and buttons, and
// compares the game slots before and after. Each test starts from one game slot whose two cards
// hold different values, so a store into the wrong card shows up. The dialogs are opened for a
// slot number; a cancel is checked by composing the whole games list again and comparing its
// bytes, an OK by reading the slot's fields. The slider tests work in positions, which are indexes
// into the emulator's list of IRQs or DMAs, not the numbers themselves. The last test goes through
// the pages' own buttons instead of opening the dialogs directly.
constexpr qint64 kGame = 15;

EmulatorFacts dosbox074()
{
    return mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74);
}

// The two cards differ in every value they share: base 220 against 240, IRQ 7 against 5, DMA 1
// against 3. Later checks that the other card was left alone rely on these numbers, so changing
// one here means changing the expectations too.
void setUpGames()
{
    resetAppForTesting();
    App.Games.resize(30);
    App.NumberOfGames = 20;
    GameSlot &g = slotAt(kGame);
    g.GameTitle = QStringLiteral("Doom");
    g.SndBase = QStringLiteral("220");
    g.Sndirq = 7;
    g.SndDMA = 1;
    g.SndHDMA = 5;
    g.gusbase = QStringLiteral("240");
    g.gusirq1 = 5;
    g.gusdma1 = 3;
    App.GamesHasBeenSaved = true;
}

using mvtest::child;

} // namespace

class TestSoundResources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every data row as well as every plain test, so what one row stores
    // is gone when the next begins.
    void init() { setUpGames(); }

    // Card 0 is the Sound Blaster and 1 the GUS, as in SoundCard. `segment` is the button expected
    // to be selected on opening, `storedOnOk` what an OK without any press leaves in the slot.
    void baseAddress_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("segment");
        QTest::addColumn<QString>("storedOnOk");
        QTest::newRow("2c0") << 0 << "2c0" << 6 << "2c0";
        QTest::newRow("300 is the fifth") << 0 << "300" << 4 << "300";
        QTest::newRow("capitals kept") << 0 << "2A0" << 5 << "2A0";
        // An address without a segment selects the card's default, and OK then stores that
        // default: 330 opens on segment 0 and becomes 220.
        QTest::newRow("330 not offered") << 0 << "330" << 0 << "220";
        // Nothing stored counts as the card's default too, which for the GUS is segment 1, address
        // 240.
        QTest::newRow("GUS empty") << 1 << "" << 1 << "240";
        QTest::newRow("GUS 260") << 1 << "260" << 2 << "260";
    }
    // Opens the dialog three times on the same slot: to cancel, to press OK untouched, and to
    // press OK after choosing another address. The order matters, since the cancelled round must
    // find the slot as the row stored it.
    void baseAddress()
    {
        QFETCH(int, card);
        QFETCH(QString, stored);
        QFETCH(int, segment);
        QFETCH(QString, storedOnOk);
        const SoundCard which = SoundCard(card);
        storeSoundBase(slotAt(kGame), which, stored);
        QCOMPARE(soundBaseAddresses(dosbox074(), SoundCard::SoundBlaster),
                 core::soundBases(dosbox074()));
        // A snapshot of the composed list rather than of one field, so a change to any other value
        // that the list holds would be noticed as well.
        const QByteArray before = data::composeGamesList();
        QWidget window;
        auto *dialog = SoundBaseAddressDialog::openFor(&window, kGame, which, dosbox074());
        auto *segments = child<ui::SegmentedWidget>(dialog, "SegCtrlBase");
        QCOMPARE(segments->selected(), segment);
        // Pressing, resetting and cancelling stores nothing.
        segments->segment(7)->click();
        dialog->resetAddress();
        // The reset goes to the card's default, not back to the stored address: in the first row
        // the selection moves from 6 to 7 by the press and then to 0.
        QCOMPARE(segments->selected(), card == 0 ? 0 : 1);
        dialog->reject();
        QCOMPARE(data::composeGamesList(), before);

        dialog = SoundBaseAddressDialog::openFor(&window, kGame, which, dosbox074());
        child<QPushButton>(dialog, "BaseBtn0")->click();
        // For the row with 2A0 this also shows that an untouched OK keeps the stored spelling,
        // although the segment was found regardless of capitals.
        QCOMPARE(storedSoundBase(slotAt(kGame), which), storedOnOk);
        dialog = SoundBaseAddressDialog::openFor(&window, kGame, which, dosbox074());
        child<ui::SegmentedWidget>(dialog, "SegCtrlBase")->segment(7)->click();
        child<QPushButton>(dialog, "BaseBtn0")->click();
        QCOMPARE(storedSoundBase(slotAt(kGame), which), QStringLiteral("2e0"));
        // The other card keeps its address.
        QCOMPARE(storedSoundBase(slotAt(kGame), SoundCard(1 - card)),
                 card == 0 ? QStringLiteral("240") : QStringLiteral("220"));
    }

    void baseAddressTexts()
    {
        // Built straight from a title and an address, without a slot, because just the wording is
        // of interest here.
        SoundBaseAddressDialog sb(SoundCard::SoundBlaster, "Doom", "220", dosbox074());
        QCOMPARE(child<QLabel>(&sb, "BaseLabel1")->text(),
                 QStringLiteral("Select a value for the Base address of game entry 'Doom'."));
        SoundBaseAddressDialog gus(SoundCard::Gus, "Doom", "240", dosbox074());
        QVERIFY(child<QLabel>(&gus, "BaseLabel1")->text().contains("Gravis Ultrasound"));
    }

    // The positions are those expected for the IRQ, the DMA and the high DMA slider, in that
    // order. The -1 of the GUS row stands for a slider that card does not show; it is not
    // compared.
    void irqDmaShowsWhatTheEmulatorTakes_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<qint64>("irq");
        QTest::addColumn<qint64>("dma");
        QTest::addColumn<qint64>("hdma");
        QTest::addColumn<QList<int>>("positions");
        QTest::newRow("SB 7 1 5") << 0 << qint64(7) << qint64(1) << qint64(5)
                                  << QList<int> {2, 1, 3};
        // None of these three numbers is on offer, so each slider stands at a neighbour or
        // default: IRQ 4 at position 1, which is IRQ 5, DMA 2 at position 2, which is DMA 3, and
        // high DMA 9 at position 3, which is 5.
        QTest::newRow("SB 4 2 9") << 0 << qint64(4) << qint64(2) << qint64(9)
                                  << QList<int> {1, 2, 3};
        QTest::newRow("GUS 5 3") << 1 << qint64(5) << qint64(3) << qint64(0)
                                 << QList<int> {1, 2, -1};
    }
    void irqDmaShowsWhatTheEmulatorTakes()
    {
        QFETCH(int, card);
        QFETCH(qint64, irq);
        QFETCH(qint64, dma);
        QFETCH(qint64, hdma);
        QFETCH(QList<int>, positions);
        const SoundCard which = SoundCard(card);
        storeIrqDma(slotAt(kGame), which, {irq, dma, hdma});
        // The GUS has no high DMA of its own. A 6 here, unlike the 5 of the set-up, lets the end
        // of the test tell that an OK for the GUS did not touch the Sound Blaster's value.
        if (which == SoundCard::Gus)
            slotAt(kGame).SndHDMA = 6;
        const QByteArray before = data::composeGamesList();
        QWidget window;
        window.show();
        auto *dialog = SoundIrqDmaDialog::openFor(&window, kGame, which, dosbox074());
        // Positions count from 0, so a list of n numbers needs a slider that ends at n - 1.
        QCOMPARE(child<QSlider>(dialog, "IrqSlider")->maximum() + 1,
                 core::soundIrqs(dosbox074()).size());
        QCOMPARE(child<QSlider>(dialog, "DmaSlider0")->maximum() + 1,
                 core::soundDmas(dosbox074()).size());
        QCOMPARE(child<QSlider>(dialog, "IrqSlider")->value(), positions.at(0));
        QCOMPARE(child<QSlider>(dialog, "DmaSlider0")->value(), positions.at(1));
        const bool sb = which == SoundCard::SoundBlaster;
        QCOMPARE(child<QSlider>(dialog, "DmaSlider1")->isVisible(), sb);
        QCOMPARE(child<QLabel>(dialog, "SndDmaLabel3")->isVisible(), sb);
        // Either card's values go back to their defaults by the same button.
        QVERIFY(child<QPushButton>(dialog, "ResetBtn")->isVisible());
        if (sb)
            QCOMPARE(child<QSlider>(dialog, "DmaSlider1")->value(), positions.at(2));
        child<QSlider>(dialog, "IrqSlider")->setValue(6);
        dialog->reject();
        QCOMPARE(data::composeGamesList(), before);

        // OK stores the card's own values only.
        dialog = SoundIrqDmaDialog::openFor(&window, kGame, which, dosbox074());
        // Positions again, not numbers: 4 is IRQ 10, 5 is DMA 7 and 0 is DMA 0.
        child<QSlider>(dialog, "IrqSlider")->setValue(4);
        child<QSlider>(dialog, "DmaSlider0")->setValue(5);
        // Moved for the GUS too, where the slider is hidden: its 0 must not reach the slot, which
        // keeps the 6 set above.
        child<QSlider>(dialog, "DmaSlider1")->setValue(0);
        child<QPushButton>(dialog, "SndDmaBtn0")->click();
        const GameSlot &g = slotAt(kGame);
        if (sb) {
            QCOMPARE(g.Sndirq, qint64(10));
            QCOMPARE(g.SndDMA, qint64(7));
            QCOMPARE(g.SndHDMA, qint64(0));
            // Still the GUS IRQ from setUpGames().
            QCOMPARE(g.gusirq1, qint64(5));
        } else {
            QCOMPARE(g.gusirq1, qint64(10));
            QCOMPARE(g.gusdma1, qint64(7));
            QCOMPARE(g.SndHDMA, qint64(6));
            QCOMPARE(g.Sndirq, qint64(7));
        }
    }

    // DOSBox-X's PCjr machines have no IRQ 10 to 12: the Sound Blaster's slider ends at IRQ 9
    // there and shows a stored IRQ 11 as the IRQ 7 the run gets; the GUS keeps every IRQ, and
    // another machine the Sound Blaster too.
    void irqsOfTheGamesMachine_data()
    {
        // `last` is the number written at the slider's end, `shown` the IRQ the dialog holds after
        // opening on a stored 11.
        QTest::addColumn<QString>("machine");
        QTest::addColumn<int>("card");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("shown");
        QTest::newRow("PCjr, Sound Blaster") << "pcjr" << 0 << 9 << 7;
        QTest::newRow("PCjr composite, Sound Blaster") << "pcjr_composite" << 0 << 9 << 7;
        QTest::newRow("PCjr, GUS") << "pcjr" << 1 << 12 << 11;
        QTest::newRow("Tandy, Sound Blaster") << "tandy" << 0 << 12 << 11;
    }
    void irqsOfTheGamesMachine()
    {
        QFETCH(QString, machine);
        QFETCH(int, card);
        QFETCH(int, last);
        QFETCH(int, shown);
        const EmulatorFacts x = mvtest::emulatorFacts(
            QStringLiteral("DbxApp"), 83, QStringLiteral("DBox-X"), QStringLiteral("2023"));
        slotAt(kGame).machinetype = machine;
        // Both cards get 11, so a row needs no field of its own for the card. It lies beyond a
        // list ending at 9 but inside one ending at 12, which makes the two cases tell apart.
        slotAt(kGame).Sndirq = slotAt(kGame).gusirq1 = 11;
        const QByteArray before = data::composeGamesList();
        QWidget window;
        window.show();
        auto *dialog = SoundIrqDmaDialog::openFor(&window, kGame, SoundCard(card), x);
        QVERIFY(dialog);
        QCOMPARE(child<QLabel>(dialog, "SndDmaSubLabel1")->text(), QString::number(last));
        // value() gives the IRQ number itself, not the slider's position.
        QCOMPARE(dialog->value().irq, qint64(shown));
        dialog->reject();
        // Showing 7 in place of a stored 11 must not write the 7 back when the dialog is
        // cancelled.
        QCOMPARE(data::composeGamesList(), before);
    }

    // With the program's notes going to the indication window, as in the main window, the IRQ
    // numbers that collide with the network functions are told there: a floating window, not a
    // question, that closes as soon as the thumb moves on to a number without a note.
    void irqNoteFloatsAndLeavesWithTheThumb()
    {
        // Catches whatever goes the ordinary message way; it has to stay empty to the end, as the
        // handler installed below takes the notes over.
        mvtest::RecordingSink sink;
        QWidget window;
        window.show();
        // The handler is a pair: the first function shows a note, the second takes it away again.
        core::installNoteHandler({[&window](const QString &text) {
                                      App.ErrMsgVar = text;
                                      menus::showPendingIndication(&window);
                                  },
                                  &menus::withdrawIndication});
        // The handler refers to `window`, so it has to go first. The guard is declared after the
        // window and therefore runs before its destruction, also when a failed check leaves the
        // test early.
        const auto removeHandler = qScopeGuard([] { core::installNoteHandler({}); });
        // IRQ 5 carries no note, so opening the dialog shows no window and the one found later
        // comes from the slider.
        slotAt(kGame).Sndirq = 5;
        auto *dialog
            = SoundIrqDmaDialog::openFor(&window, kGame, SoundCard::SoundBlaster, dosbox074());
        QVERIFY(!menus::IndicationWindow::openWindow());
        auto *irq = child<QSlider>(dialog, "IrqSlider");
        irq->setValue(5);
        // A QPointer turns null when the window is deleted, which is how the test sees the note go
        // without touching a dead object.
        QPointer<menus::IndicationWindow> note = menus::IndicationWindow::openWindow();
        QVERIFY(note);
        QVERIFY(note->isVisible());
        QVERIFY(!note->isModal());
        QCOMPARE(note->text(), Sndirqwarn11text());
        QVERIFY(Sndirqwarn11text().contains(QLatin1String("IPX network function (see Network "
                                                          "settings)")));
        irq->setValue(1);
        // Retried, because the deletion may need a turn of the event loop.
        QTRY_VERIFY(!note);
        irq->setValue(0);
        QTRY_VERIFY(menus::IndicationWindow::openWindow());
        QCOMPARE(menus::IndicationWindow::openWindow()->text(), Sndirqwarn34text());
        QVERIFY(sink.messages.isEmpty());
        QVERIFY(sink.questions.isEmpty());
        dialog->reject();
        // The last note is still open here and would otherwise remain for the next test to find.
        if (menus::IndicationWindow *left = menus::IndicationWindow::openWindow())
            left->close();
    }

    // No note handler is installed in this test, so the warnings arrive in the sink as messages
    // and can be counted.
    void irqDmaResetAndWarnings()
    {
        mvtest::RecordingSink sink;
        // IRQ 3 has a warning of its own, which the dialog gives on opening, before the slider is
        // moved.
        slotAt(kGame).Sndirq = 3;
        QWidget window;
        window.show();
        auto *dialog
            = SoundIrqDmaDialog::openFor(&window, kGame, SoundCard::SoundBlaster, dosbox074());
        QCOMPARE(sink.messages, QStringList {Sndirqwarn34text()});
        // Dragging past 11 warns only about the IRQ the slider stops on.
        auto *irq = child<QSlider>(dialog, "IrqSlider");
        // While the slider is held down its moves count as a drag. It passes IRQ 11 at position 5
        // and is let go at position 6, IRQ 12, which has no warning, so the count stays at 1.
        irq->setSliderDown(true);
        for (int position = 0; position <= 6; ++position)
            irq->setValue(position);
        irq->setSliderDown(false);
        QCOMPARE(sink.messages.size(), 1);
        irq->setValue(5);
        QCOMPARE(sink.messages, (QStringList {Sndirqwarn34text(), Sndirqwarn11text()}));
        // Setting the value it already has is no change to a QSlider, so the same warning is not
        // repeated.
        irq->setValue(5);
        QCOMPARE(sink.messages.size(), 2);

        // The reset asks first and stores nothing.
        child<QPushButton>(dialog, "ResetBtn")->click();
        auto *sheet = dialog->findChild<ui::ResetSettingsSheet *>();
        QVERIFY(sheet);
        sheet->done(QDialog::Accepted);
        // The sliders stood at IRQ 11 and DMA 1; the reset brings IRQ 5, at position 1, and DMA 3,
        // while the slot keeps its IRQ 3 until an OK.
        QCOMPARE(dialog->value(), (SoundIrqDma {5, 3, 5}));
        QCOMPARE(irq->value(), 1);
        QCOMPARE(slotAt(kGame).Sndirq, qint64(3));
        dialog->reject();
        QCOMPARE(slotAt(kGame).Sndirq, qint64(3));

        // For the GUS the third number passes through unchanged: {9, 0, 6} becomes {5, 3, 6}.
        SoundIrqDma gus {9, 0, 6};
        QCOMPARE(defaultIrqDma(SoundCard::Gus, gus), (SoundIrqDma {5, 3, 6}));
        QVERIFY(irqWarning(5).isEmpty());
    }

    // The sound, mixer and MIDI pages' buttons open their dialogs over the window, each for the
    // game shown.
    void pagesOpenTheirDialogs()
    {
        QWidget window;
        auto *sound = qobject_cast<SoundDevicesPage *>(
            mainwindow::createShellPage(mainwindow::ShellPage::Sound, &window));
        sound->setParent(&window);
        sound->showSlot(kGame, dosbox074());
        // The second tab is the GUS's; both buttons pressed below must open their dialog for that
        // card.
        child<QTabWidget>(sound, "TabPanelSnd")->setCurrentIndex(1);
        QTest::mouseClick(child<QPushButton>(sound, "SndPushBtn1"), Qt::LeftButton);
        auto *base = window.findChild<SoundBaseAddressDialog *>();
        QVERIFY(base);
        QCOMPARE(base->card(), SoundCard::Gus);
        QVERIFY(base->isVisible());
        // The parent has to be the window and not the page, which findChild alone would not tell,
        // as it also searches the page's children.
        QCOMPARE(base->parentWidget(), &window);
        QTest::mouseClick(child<QPushButton>(sound, "SndPushBtn3"), Qt::LeftButton);
        auto *irq = window.findChild<SoundIrqDmaDialog *>();
        QVERIFY(irq);
        QCOMPARE(irq->card(), SoundCard::Gus);

        auto *mixer = qobject_cast<MixerPage *>(
            mainwindow::createShellPage(mainwindow::ShellPage::Mixer, &window));
        mixer->setParent(&window);
        mixer->showSlot(kGame, dosbox074());
        QTest::mouseClick(child<QPushButton>(mixer, "MixerBtn0"), Qt::LeftButton);
        QVERIFY(window.findChild<MixerSettingsDialog *>());
        QTest::mouseClick(child<QPushButton>(mixer, "MixerBtn1"), Qt::LeftButton);
        auto *rate = window.findChild<SampleRateDialog *>();
        QVERIFY(rate);
        // The mixer's rate: only it offers one rate for every device.
        QVERIFY(rate->findChild<QCheckBox *>(QStringLiteral("SampleCb")));

        auto *midi = qobject_cast<MidiPage *>(
            mainwindow::createShellPage(mainwindow::ShellPage::Midi, &window));
        midi->setParent(&window);
        midi->showSlot(kGame, dosbox074());
        QTest::mouseClick(child<QPushButton>(midi, "ListMidiBtn"), Qt::LeftButton);
        auto *list = window.findChild<ui::CountCdSheet *>();
        QVERIFY(list);
        // The sheet serves more than one task, so finding it is not enough.
        QCOMPARE(list->task(), ui::CountCdSheet::Task::ListMidi);
        // Set by setUpGames(); opening the dialogs must not mark the list as changed.
        QVERIFY(App.GamesHasBeenSaved);

        // OK in the rate dialog stores the game's mixer rate.
        auto *first = child<QPushButton>(rate, "SegCtrlSample0");
        // Makes sure the first rate differs from the stored one, or the final comparison would
        // pass without anything being stored.
        QVERIFY(slotAt(kGame).MixerRate != first->text().toLongLong());
        first->click();
        rate->accept();
        QCOMPARE(slotAt(kGame).MixerRate, first->text().toLongLong());
    }
};

// The moc output included after this is needed because the Q_OBJECT class is declared in a source
// file, and it must follow the class definition.
MV_TEST_MAIN(TestSoundResources)
#include "tst_soundresources.moc"
